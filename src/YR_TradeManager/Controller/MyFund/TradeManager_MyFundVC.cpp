#include "YR_TradeManager/Controller/MyFund/TradeManager_MyFundVC.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_FundAmountTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_FormatTools.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/PollingThread.h"
#include "platform/RetiredQueues.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"
#include "platform/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
constexpr auto memory = &TradeManager_MemoryData::getInstance;
constexpr qint64 kRefreshSpacingSeconds = 60;
// A session confirmed this recently is used without asking its server again.
constexpr double kFreshCheckSeconds = 30;
const QColor kJoinBlue(0, 122, 255);

QString twoDecimals(double value)
{
    return TradeManager_FormatTools::getFormatResult(value, 7);
}

double nowSeconds()
{
    return Clock::current()->now().toMSecsSinceEpoch() / 1000.0;
}

// A bound trader logged on with its stored password, without becoming current; the
// stored logged-on record, or nullptr when the logon failed.
std::shared_ptr<TradeManager_CurrentTraderInfoVO> logOnQuietly(const TradeManager_BindingTraderInfoVO& bound)
{
    const QString password = bound.tradePassword(memory()->bindingPassword());
    if (password.isNull()) return nullptr;
    const auto outcome = TradeManager_TraderLogon::logOn(bound.marketID, bound.traderID, password, false, false);
    if (!outcome.islogonSuccess) return nullptr;
    TradeManager_BaseTraderInfoVO key;
    key.marketID = bound.marketID;
    key.traderID = outcome.traderID.isEmpty() ? bound.traderID : outcome.traderID;
    return memory()->logonTrader(key.getKey());
}

// Renews a logged-on trader's session when it is broken or has not been confirmed for a
// while.
void makeTraderEffective(TradeManager_CurrentTraderInfoVO& record, const TradeManager_BindingTraderInfoVO& bound)
{
    const auto relogon = [&] {
        const auto renewed = logOnQuietly(bound);
        record.sessionID = renewed ? renewed->sessionID : QString();
    };
    if (!record.retMessage.isEmpty()) return relogon();
    // not a reply figure: timestamp
    const double checked = record.checkTimeDic.value(record.entranceTradeModelID).toDouble();
    // A check time after now was written before the clock went back: it says nothing of
    // how fresh the check is.
    const double age = nowSeconds() - checked;
    if (age >= 0 && age <= kFreshCheckSeconds) return;
    CheckUserReqVO request;
    request.userID = record.traderID;
    request.sessionID = record.sessionID;
    request.moduleID = record.entranceModelID;
    HttpTrade trade(record.entranceTradeServerURL);
    const auto answer = trade.sendSync<CheckUserRepVO>(&request);
    if (!answer.ok()) return;
    const qint64 code = answer->result ? answer->result->retCode() : 0;
    if (code >= 0) record.checkTimeDic.insert(record.entranceTradeModelID, fixedDecimals(nowSeconds(), 6));
    else relogon();
}

// The countdown of the refresh button, one step a second on the injected clock.
class FundCountdown : public PollingThread {
public:
    FundCountdown(qint64 secondsLeft, QPointer<TradeManager_MyFundVC> page)
        : left_(secondsLeft), page_(std::move(page))
    {
    }
    ~FundCountdown() override { stopAndWait(); }

protected:
    void tick(int) override
    {
        const qint64 left = left_--;
        const QPointer<TradeManager_MyFundVC> page = page_;
        if (left < 1) pleaseStop();
        MainQueue::post([page, left] {
            if (page) page->setRefreshState(left >= 1 ? 80 : 46, left < 1, refreshCountdownText(left));
        });
    }

private:
    qint64 left_;
    QPointer<TradeManager_MyFundVC> page_;
};

} // namespace

FundTotals fundTotals(const FundItems& items)
{
    FundTotals t;
    for (const auto& item : items) {
        if (!item || !item->isJoinFund) continue;
        ++t.joined;
        t.allProfit += item->allProfit;
        t.holdfunds += item->holdfunds;
        t.currentCapital += item->currentCapital;
    }
    if (t.joined == 0) {
        t.allProfitText = t.profitLossRatioText = t.currentCapitalText = QStringLiteral("--");
        return t;
    }
    // The ratio of the totals, not an average of the traders' ratios.
    const double ratio = t.holdfunds == 0 ? 0 : t.allProfit / t.holdfunds * 100;
    t.allProfitText = twoDecimals(t.allProfit);
    t.profitLossRatioText = twoDecimals(ratio) + QStringLiteral("%");
    t.currentCapitalText = twoDecimals(t.currentCapital);
    return t;
}

QString refreshCountdownText(qint64 secondsLeft)
{
    return secondsLeft >= 1 ? QString::asprintf("剩余:%.2lld秒", static_cast<long long>(secondsLeft)) : QStringLiteral("同步");
}

// ---------------------------------------------------------------- the row

TradeManager_FundCell::TradeManager_FundCell(QWidget* parent) : TableViewCell(QStringLiteral("TradeManager_FundCell"), parent)
{
    memberImage = new ImageView(this);
    tradeID = new Label(this);
    marketName = new Label(this);
    currentCapital = new Label(this);
    allProfit = new Label(this);
    profitLossRatio = new Label(this);
    for (Label* l : {currentCapital, allProfit, profitLossRatio}) l->setAlignment(Qt::AlignHCenter);
    buttonjoinFund = new Button(this);
    Layer::of(buttonjoinFund)->setBorderColor(kJoinBlue);
    Layer::of(buttonjoinFund)->setBorderWidth(1);
    Layer::of(buttonjoinFund)->setCornerRadius(4);
}

void TradeManager_FundCell::styleJoinButton(bool joined)
{
    buttonjoinFund->setTitle(text(joined ? "exitFund" : "joinFund"));
    buttonjoinFund->setTitleColor(joined ? kJoinBlue : QColor(Qt::white));
    buttonjoinFund->setBackgroundColor(joined ? QColor(Qt::white) : kJoinBlue);
}

void TradeManager_FundCell::matchaDataWithFundItem(const TradeManager_FundItemVO& item)
{
    if (item.isSuccess) {
        currentCapital->setText(fixedDecimals(item.currentCapital, 2));
        allProfit->setText(fixedDecimals(item.allProfit, 2));
        profitLossRatio->setText(twoDecimals(item.profitLossRatio) + QStringLiteral("%"));
    } else {
        for (Label* l : {currentCapital, allProfit, profitLossRatio}) l->setText(QStringLiteral("--"));
    }
    for (Label* l : {allProfit, profitLossRatio}) l->setTextColor(TradeManager_TradeMainPageVC::profitColor(item.allProfit));
}

void TradeManager_FundCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    memberImage->setGeometry(15, 10, 30, 30);
    marketName->setGeometry(55, 8, w - 160, 18);
    tradeID->setGeometry(55, 28, w - 160, 16);
    buttonjoinFund->setGeometry(w - 85, 12, 70, 28);
    const int column = w / 3;
    currentCapital->setGeometry(0, 56, column, 24);
    allProfit->setGeometry(column, 56, column, 24);
    profitLossRatio->setGeometry(2 * column, 56, column, 24);
}

// ---------------------------------------------------------------- the page

TradeManager_MyFundVC::TradeManager_MyFundVC(QWidget* parent)
    : TradeManagerBaseVC(parent), refreshQueue_(std::make_unique<DispatchQueue>(QStringLiteral("MyFundRefresh"), 1))
{
    setObjectName(QStringLiteral("TradeManager_MyFundVC"));
    setBackgroundColor(QColor(240, 240, 240));
    header_ = new QWidget(this);
    View::setBackgroundColor(header_, QColor(209, 65, 57));
    // The totals stand on a white ground of their own, as the main page's funds line does:
    // the profit colours (red, green, grey) would vanish on the header's red.
    totalsGround_ = new QWidget(header_);
    totalsGround_->setObjectName(QStringLiteral("totalsGround"));
    View::setBackgroundColor(totalsGround_, Qt::white);
    Layer::of(totalsGround_)->setCornerRadius(6);
    Layer::of(totalsGround_)->setMasksToBounds(true);
    totalCurrentCapital = new Label(header_);
    allProfit = new Label(header_);
    profitLossRatio = new Label(header_);
    for (Label* l : {totalCurrentCapital, allProfit, profitLossRatio}) {
        l->setAlignment(Qt::AlignHCenter);
        l->setTextColor(QColor(51, 51, 51));
    }
    for (const char* caption : {"currentCapitalTitle", "allProfitTitle", "profitLossRatioTitle"}) {
        auto* c = new Label(text(caption), header_);
        c->setObjectName(QString::fromLatin1(caption));
        c->setAlignment(Qt::AlignHCenter);
        c->setTextColor(QColor(255, 220, 215));
    }
    refreshBtn = new Button(header_);
    Layer::of(refreshBtn)->setBorderColor(Qt::white);
    Layer::of(refreshBtn)->setBorderWidth(1);
    Layer::of(refreshBtn)->setCornerRadius(4);
    refreshLabel = new Label(refreshCountdownText(0), refreshBtn);
    refreshLabel->setTextColor(Qt::white);
    refreshLabel->setAlignment(Qt::AlignHCenter);
    refreshLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(refreshBtn, &Button::clicked, this, &TradeManager_MyFundVC::refreshBtnClick);
    tableView = new TableView(this);
    tableView->setDataSource(this);
    backgroundView = new QWidget(this);
    View::setBackgroundColor(backgroundView, Qt::white);
    auto* explanation = new Label(text("myfundNoBinding"), backgroundView);
    explanation->setObjectName(QStringLiteral("noBindingText"));
    explanation->setAlignment(Qt::AlignHCenter);
    explanation->setNumberOfLines(0);
    bindingTradeBtn = new Button(text("startBinding"), backgroundView);
    bindingTradeBtn->setTitleColor(Qt::white);
    bindingTradeBtn->setBackgroundColor(kJoinBlue);
    connect(bindingTradeBtn, &Button::clicked, this, &TradeManager_MyFundVC::bindingTradeBtnClick);
    backgroundView->hide();
}

TradeManager_MyFundVC::~TradeManager_MyFundVC()
{
    stopCountdown();
    // A refresh in progress finishes in the background (its logons and fund queries each
    // within their time-out); what it posts finds no page.
    DispatchQueue::retire(std::move(refreshQueue_), retiredQueues());
}

void TradeManager_MyFundVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("myfund"));
    timeCountdown();
}

void TradeManager_MyFundVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    initData();
    CalculatedTotalFund();
}

void TradeManager_MyFundVC::viewWillDisappear(bool animated)
{
    TradeManagerBaseVC::viewWillDisappear(animated);
    if (!fundDic.isEmpty()) TradeManager_WriteToFile::setFundItemsArray(fundDic);
    if (!memory()->isOpenBinding()) deleteFundFile(true);
}

void TradeManager_MyFundVC::deleteFundFile(bool logFailure)
{
    const QString path = TradeManager_WriteToFile::fundFilePath(memory()->userName);
    if (!QFileInfo::exists(path)) return;
    if (logFailure) TradeManager_WriteToFile::deleteFile(path, "删除文件错误，原因%@");
    else QFile::remove(path);
}

void TradeManager_MyFundVC::resizeEvent(QResizeEvent* event)
{
    if (event) TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    header_->setGeometry(0, 0, w, 110);
    const int column = w / 3;
    const QList<Label*> values{totalCurrentCapital, allProfit, profitLossRatio};
    const char* const captions[] = {"currentCapitalTitle", "allProfitTitle", "profitLossRatioTitle"};
    totalsGround_->setGeometry(8, 47, w - 16, 32);
    for (int i = 0; i < 3; ++i) {
        values[i]->setGeometry(i * column + (i == 0 ? 10 : 0), 50, column - (i == 0 || i == 2 ? 10 : 0), 26);
        values[i]->raise();
        header_->findChild<Label*>(QString::fromLatin1(captions[i]))->setGeometry(i * column, 78, column, 20);
    }
    refreshBtn->setGeometry(w - refreshBtnWidth - 12, 10, refreshBtnWidth, 28);
    refreshLabel->setGeometry(refreshBtn->rect());
    tableView->setGeometry(0, 110, w, height() - 110);
    backgroundView->setGeometry(rect());
    backgroundView->findChild<Label*>(QStringLiteral("noBindingText"))->setGeometry(20, 120, w - 40, 80);
    bindingTradeBtn->setGeometry(40, 220, w - 80, 44);
}

void TradeManager_MyFundVC::setRefreshState(int width, bool enabled, const QString& label)
{
    refreshBtnWidth = width;
    refreshBtn->setEnabled(enabled);
    refreshLabel->setText(label);
    resizeEvent(nullptr);
}

void TradeManager_MyFundVC::initData()
{
    auto store = memory();
    const bool hasFile = QFileInfo::exists(TradeManager_WriteToFile::fundFilePath(store->userName));
    if (!hasFile) {
        stopCountdown();
        setRefreshState(46, true, refreshCountdownText(0));
    }
    if (!store->isOpenBinding()) {
        backgroundView->show();
        backgroundView->raise();
        deleteFundFile(true);
        return;
    }
    dataArray.clear();
    fundDic.clear();
    tableView->reloadData();
    backgroundView->hide();
    marketDIC.clear();
    for (const auto& market : store->allMarketInfoArray)
        if (market) marketDIC.insert(market->marketID, market);
    fundDic = TradeManager_WriteToFile::getFundItemsDic();
    if (!hasFile) {
        refreshBtnClick();
        return;
    }
    dataArray = fundDic.values();
    std::stable_sort(dataArray.begin(), dataArray.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
    tableView->reloadData();
}

void TradeManager_MyFundVC::refreshBtnClick()
{
    auto store = memory();
    if (!store->isOpenBinding()) {
        backgroundView->show();
        backgroundView->raise();
        deleteFundFile(false);
        fundDic.clear();
        return;
    }
    if (!store->bindingPassword().isEmpty()) {
        senderData();
        return;
    }
    setDefinesPresentationContext(true);
    QPointer<TradeManager_MyFundVC> self(this);
    TradeManager_BindingPWKeyboardVC::presentFor(
        TradeManager_MemoryDataCacheTools::getBindingTradesArray().value(0), TradeManager_BindingPWKeyboardVC::windowRoot(),
        [self](const QString& password) {
            if (!self) return;
            if (!password.isNull()) self->senderData();
            else if (!memory()->isOpenBinding()) self->backgroundView->show();
        });
}

void TradeManager_MyFundVC::senderData()
{
    showActivityIndicatorView();
    // The user's choices as they stand now; the refresh keeps them.
    QMap<QString, bool> joined;
    for (auto it = fundDic.begin(); it != fundDic.end(); ++it)
        if (it.value()) joined.insert(it.key(), it.value()->isJoinFund);
    QPointer<TradeManager_MyFundVC> self(this);
    refreshQueue_->async([self, joined] {
        Refreshed done;
        // An exception ends the refresh like a failing trader.
        try {
            done = refresh(joined);
        } catch (const std::exception& e) {
            QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
            done = Refreshed();
        }
        MainQueue::post([self, done] {
            if (!self) return;
            if (done.success) {
                self->fundDic = done.items;
                TradeManager_WriteToFile::setFundItemsArray(done.items);
                self->initData();
                self->tableView->reloadData();
                self->CalculatedTotalFund();
            }
            self->showAlertControlWithSuccess(done.success);
        });
    });
}

TradeManager_MyFundVC::Refreshed TradeManager_MyFundVC::refresh(const QMap<QString, bool>& joined)
{
    Refreshed out;
    const auto bound = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
    for (qsizetype i = 0; i < bound.size(); ++i) {
        const auto& b = bound[i];
        const QString key = b->getKey();
        std::shared_ptr<TradeManager_CurrentTraderInfoVO> record = memory()->logonTrader(key);
        QString memberID = b->memberID;
        if (record) {
            makeTraderEffective(*record, *b);
        } else {
            record = logOnQuietly(*b);
            if (!record) return Refreshed();
            memberID = record->memberID;
        }
        TraderVO trader;
        trader.traderID = record->traderID;
        trader.marketID = record->marketID;
        trader.sessionID = record->sessionID;
        auto item = TradeManager_FundAmountTools().getFundItem(trader, *record);
        if (!item) return Refreshed();
        item->memberID = memberID;
        item->marketID = b->marketID;
        item->sort = static_cast<qint32>(i);
        // A trader new to the page is joined; the others keep the user's choice.
        item->isJoinFund = joined.value(key, true);
        out.items.insert(key, item);
    }
    out.success = true;
    return out;
}

void TradeManager_MyFundVC::showAlertControlWithSuccess(bool success)
{
    hideActivityIndicatorView();
    if (success) {
        TraderManager_NSUserDefaultTools::setLastRefreshTime(Clock::current()->now());
        timeCountdown();
    }
    auto* alert = new AlertController(text("promptInfo"), text(success ? "refreshSuccess" : "refreshFalse"));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
}

void TradeManager_MyFundVC::CalculatedTotalFund()
{
    const FundTotals totals = fundTotals(fundDic);
    allProfit->setText(totals.allProfitText);
    profitLossRatio->setText(totals.profitLossRatioText);
    totalCurrentCapital->setText(totals.currentCapitalText);
    for (Label* l : {allProfit, profitLossRatio}) l->setTextColor(TradeManager_TradeMainPageVC::profitColor(totals.allProfit));
}

void TradeManager_MyFundVC::buttonJoinFundClick(int row)
{
    const auto item = dataArray.value(row);
    if (!item) return;
    item->isJoinFund = !item->isJoinFund;
    for (QWidget* cell : tableView->visibleCells())
        if (auto* fund = qobject_cast<TradeManager_FundCell*>(cell); fund && View::tag(fund->buttonjoinFund) == row)
            fund->styleJoinButton(item->isJoinFund);
    CalculatedTotalFund();
}

void TradeManager_MyFundVC::stopCountdown()
{
    timer_.reset();
}

void TradeManager_MyFundVC::timeCountdown()
{
    const QDateTime last = TraderManager_NSUserDefaultTools::getLastRefreshTime();
    // A refresh stored after now was made before the clock went back: it counts as just
    // made, never as a wait longer than the spacing.
    const qint64 since = qMax<qint64>(0, last.secsTo(Clock::current()->now()));
    timer_.reset();
    timer_ = std::make_unique<FundCountdown>(kRefreshSpacingSeconds - since, QPointer<TradeManager_MyFundVC>(this));
    timer_->start();
}

void TradeManager_MyFundVC::bindingTradeBtnClick()
{
    ViewController* intro = Storyboard::instantiateInitial(QStringLiteral("TradeManager_BindingStoryboard"));
    if (intro && navigationController()) navigationController()->pushViewController(intro, true);
    else delete intro;
}

QWidget* TradeManager_MyFundVC::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    auto* cell = new TradeManager_FundCell;
    const auto item = dataArray.value(indexPath.row);
    if (!item) return cell;
    View::setTag(cell->buttonjoinFund, indexPath.row);
    cell->styleJoinButton(item->isJoinFund);
    const int row = indexPath.row;
    connect(cell->buttonjoinFund, &Button::clicked, this, [this, row] { buttonJoinFundClick(row); });
    const auto market = marketDIC.value(item->marketID);
    cell->marketName->setText(market ? market->marketName : QString());
    if (market) setImageWithImageView(cell->memberImage, market->logo, memory()->quilvr_fileServer);
    cell->tradeID->setText(item->tradeID);
    cell->matchaDataWithFundItem(*item);
    return cell;
}

} // namespace qorv
