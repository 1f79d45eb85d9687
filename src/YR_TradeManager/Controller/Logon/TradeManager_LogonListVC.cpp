/*
 * Shows the stored trader accounts in two tables, bound ones above the rest, and leads from a row
 * to a logon, a binding or a removal. initData rereads the records, lays the screen out again and
 * leaves it when no record remains; changes made here end in it. A tap on a bound row uses the
 * stored password if the memory store holds the protection password, and asks through the password
 * keyboard if not. Keyboard, alerts and background logons answer later through callbacks that hold
 * a QPointer, so they do not touch a list that is gone. A failed logon and the end of binding both
 * clear the protection password.
 */
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QScrollArea>

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
constexpr auto memory = &TradeManager_MemoryData::getInstance;

const QString kLogonStoryboard = QStringLiteral("TradeManager_LogonStoryboard");
const QString kBindingStoryboard = QStringLiteral("TradeManager_BindingStoryboard");

// Null while there is no key window, so the presenter handed to presentKeyboard may be null.
ViewController* windowRoot()
{
    MainWindow* window = MainWindow::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the row

TradeManager_TraderInfoCell::TradeManager_TraderInfoCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
{
    cellImage = new ImageView(this);
    cellName = new Label(this);
    marketNameAndTradeID = new Label(this);
    marketNameAndTradeID->setTextColor(QColor(102, 102, 102));
    bindingBtn = new Button(text("bindingTitle"), this);
    bindingBtn->setTitleColor(QColor(70, 145, 241));
}

void TradeManager_TraderInfoCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    cellImage->setGeometry(15, 10, 40, 40);
    // The name ends at width - 85, which leaves 10 before the button at width - 75.
    cellName->setGeometry(65, 8, width() - 150, 22);
    marketNameAndTradeID->setGeometry(65, 32, width() - 150, 20);
    bindingBtn->setGeometry(width() - 75, 15, 60, 30);
}

// ---------------------------------------------------------------- the list

TradeManager_LogonListVC::TradeManager_LogonListVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_LogonListVC"));
    setBackgroundColor(QColor(240, 240, 240));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("listScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Tables and buttons share one content widget, so they scroll as a whole. The scroll area
    // takes ownership of it in setWidget.
    content_ = new QWidget;
    scroll->setWidget(content_);
    bindingTableView = new TableView(content_);
    historyTableView = new TableView(content_);
    View::setTag(historyTableView, 2);
    for (TableView* t : {bindingTableView, historyTableView}) {
        t->setDataSource(this);
        // initView counts 60 for each row when it works out the table heights; the two numbers
        // have to change together.
        t->setRowHeight(60);
        // Each table gets its full height from initView, so only the outer scroll area has to
        // move.
        t->setScrollEnabled(false);
    }
    addTraderButton = new Button(text("addAccont"), content_);
    addTraderButton->setBackgroundColor(Qt::white);
    addTraderButton->setTitleColor(QColor(209, 65, 57));
    bindingBtn = new Button(text("bindingMoreTitle"), content_);
    bindingBtn->setBackgroundColor(Qt::white);
    bindingBtn->setTitleColor(QColor(70, 145, 241));
    connect(addTraderButton, &Button::clicked, this, &TradeManager_LogonListVC::addTrader);
    // This button is visible only while binding is closed, and bindingBtnClick does not use its
    // argument then; the 0 names no row.
    connect(bindingBtn, &Button::clicked, this, [this] { bindingBtnClick(0); });
}

void TradeManager_LogonListVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("tradeTitle"));
    Layer::of(bindingBtn)->setBorderWidth(0.5);
    Layer::of(bindingBtn)->setBorderColor(QColor(223, 223, 223));
    // Indexed by market ID once, so that cells can look up a name and logo directly. Null entries
    // are skipped, since their ID could not be read.
    for (const auto& market : memory()->allMarketInfoArray)
        if (market) allMarketDic.insert(market->marketID, market);
}

void TradeManager_LogonListVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    auto store = memory();
    // With either commodity set, the list stays even if a trader is logged on, and viewDidAppear
    // then checks for an account of that commodity's market.
    if (!store->issueCommodityVO() && !store->tradeCommodityVO()) isHaveLogonTrader();
    initData();
}

void TradeManager_LogonListVC::isHaveLogonTrader()
{
    auto store = memory();
    const auto logged = store->logonTradersWithServerDic();
    if (logged.isEmpty()) return;
    QORV_LOG_INFO("TradeManager_LogonListVC有账号处于登录状态切换到交易主页面");
    // Only bound traders are considered, in the order of the bound list. With A, B and C bound and
    // B and C logged on, B becomes the current trader. If no logged-on trader is bound, the list
    // stays.
    for (const auto& bound : store->bindingTradersArray()) {
        const auto it = logged.find(bound->getKey());
        if (it == logged.end()) continue;
        store->setCurrentTraderInfo(*it.value()->mutableCopy());
        gotoTraderMainPageVC();
        return;
    }
}

void TradeManager_LogonListVC::gotoTraderMainPageVC()
{
    ViewController* page = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                   QStringLiteral("TradeManager_TradeMainPageVC"));
    // The page replaces the whole stack, so the list is not left beneath it. Without a navigation
    // controller the page would have no place and is deleted.
    if (page && navigationController()) navigationController()->setViewControllers({page}, false);
    else delete page;
}

void TradeManager_LogonListVC::initData()
{
    const bool binding = memory()->isOpenBinding();
    // With binding open, the lower table gets the unbound records and the upper one the bound
    // records. With binding closed, the lower table gets the whole history and the upper one stays
    // empty.
    tradersArray = binding ? TradeManager_MemoryDataCacheTools::getUnBindingTradesArray()
                           : TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
    bindingDataArray = binding ? TradeManager_MemoryDataCacheTools::getBindingTradesArray()
                               : QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>{};
    // Binding is offered from two accounts on, in step with checkCloseBinding, which does not let
    // it simply go on with a single bound account.
    bindingBtn->setVisible(!binding && tradersArray.size() >= 2);
    if (tradersArray.isEmpty() && bindingDataArray.isEmpty()) {
        NavigationController* nav = navigationController();
        if (!nav) return;
        // As the only screen on the stack the list has nothing to go back to, so the market choice
        // takes its place; otherwise a pop shows the screen below. Either way the layout is
        // skipped, as there is no row to show.
        if (nav->viewControllers().size() == 1) {
            if (ViewController* logon = Storyboard::instantiate(kLogonStoryboard, QStringLiteral("TradeManager_SelectMarketLogonVC")))
                nav->setViewControllers({logon}, false);
        } else {
            nav->popViewController(false);
        }
        return;
    }
    initView();
}

void TradeManager_LogonListVC::initView()
{
    const int bound = static_cast<int>(bindingDataArray.size());
    const int history = static_cast<int>(tradersArray.size());
    // An empty table gets height 0, which resizeEvent takes as the sign to hide it. Two bound and
    // three history rows give 164 and 181, and a content height of 469.
    bindingTableViewHeight = bound ? bound * 60 + 44 : 0;   // +0.5 in points, a whole pixel here
    historyTableVeiwHeight = history ? history * 60 + 1 : 0;
    contentViewHeight = (bound + history) * 60 + 169;
    if (bound) bindingTableView->reloadData();
    historyTableView->reloadData();
    QStringList boundText, historyText;
    for (const auto& r : bindingDataArray) boundText << r->description();
    for (const auto& r : tradersArray) historyText << r->description();
    QORV_LOG_INFO("TradeManager_LogonListVC登录列表界面list{绑定表：[%@] 历史表：[%@]}", boundText.join(QStringLiteral(",")),
                  historyText.join(QStringLiteral(",")));
    // The heights changed without a change of size, so the layout is run by hand. The null event
    // tells resizeEvent to skip the base class, which expects a real one.
    resizeEvent(nullptr);
}

void TradeManager_LogonListVC::resizeEvent(QResizeEvent* event)
{
    if (event) TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("listScroll"))) scroll->setGeometry(0, 0, w, height());
    // The content is at least as high as the screen, so it scrolls only when the rows and buttons
    // need more room.
    content_->resize(w, qMax(contentViewHeight, height()));
    bindingTableView->setGeometry(0, 0, w, bindingTableViewHeight);
    bindingTableView->setVisible(bindingTableViewHeight > 0);
    historyTableView->setGeometry(0, bindingTableViewHeight + 10, w, historyTableVeiwHeight);
    historyTableView->setVisible(historyTableVeiwHeight > 0);
    // Without bound rows and with three history rows this is 0 + 181 + 30 = 211, so the add button
    // starts at 211 and the binding button at 265, 10 below the other's end.
    const int below = bindingTableViewHeight + historyTableVeiwHeight + 30;
    addTraderButton->setGeometry(15, below, w - 30, 44);
    bindingBtn->setGeometry(15, below + 54, w - 30, 44);
}

int TradeManager_LogonListVC::numberOfRowsInSection(TableView* table, int)
{
    // The history table is told by its pointer; another table is answered with the bound records.
    return static_cast<int>(table == historyTableView ? tradersArray.size() : bindingDataArray.size());
}

QWidget* TradeManager_LogonListVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const bool history = table == historyTableView;
    auto* cell = new TradeManager_TraderInfoCell(history ? QStringLiteral("LogonListVC_HistoryCell")
                                                         : QStringLiteral("LogonListVC_BindingCell"));
    // value() gives null for a row beyond the list, and the cell is then returned bare. The casts
    // bring both record types to their common base, so the rest of the method serves both tables.
    const std::shared_ptr<TradeManager_BaseTraderInfoVO> record =
        history ? std::static_pointer_cast<TradeManager_BaseTraderInfoVO>(tradersArray.value(indexPath.row))
                : std::static_pointer_cast<TradeManager_BaseTraderInfoVO>(bindingDataArray.value(indexPath.row));
    if (!record) return cell;
    const auto market = allMarketDic.value(record->marketID);
    cell->cellName->setText(market ? market->marketName : QString());
    cell->marketNameAndTradeID->setText(QStringLiteral("%1  %2").arg(text("tradeID"), record->traderID));
    if (market) setImageWithImageView(cell->cellImage, market->logo, memory()->quilvr_fileServer);
    if (history) {
        View::setTag(cell->bindingBtn, indexPath.row);
        // Binding a single row needs binding to be open already; until then the button under the
        // tables is the way in.
        cell->bindingBtn->setVisible(memory()->isOpenBinding());
        // The click finds its record by this row number, so the table must be reloaded whenever
        // tradersArray changes, as initView does.
        const int row = indexPath.row;
        connect(cell->bindingBtn, &Button::clicked, this, [this, row] { bindingBtnClick(row); });
    } else {
        cell->bindingBtn->hide();
    }
    return cell;
}

void TradeManager_LogonListVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (table == historyTableView) {
        table->deselectRowAtIndexPath(indexPath, true);
        // An account without a binding has no protection password to pass along, hence the null
        // string.
        if (auto record = tradersArray.value(indexPath.row)) pushBindOrLogon(record, true, QString());
        return;
    }
    const auto record = bindingDataArray.value(indexPath.row);
    if (!record) return;
    const QString protection = memory()->bindingPassword();
    if (!protection.isEmpty()) {
        // The null password tells logOnBound to open the one stored in the record.
        logOnBound(record, QString());
        return;
    }
    QPointer<TradeManager_LogonListVC> self(this);
    // The returned text is used as the trade password itself, not as the protection password. Null
    // means none was obtained: the list is still reread, but no logon follows.
    presentKeyboard(record, windowRoot(), [self, record](const QString& password) {
        if (!self) return;
        self->initData();
        if (!password.isNull()) self->logOnBound(record, password);
    });
}

void TradeManager_LogonListVC::logOnBound(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                          const QString& password)
{
    showActivityIndicatorView();
    // Read before the worker starts and captured by value. It is used only when the password
    // argument is null; a password from the keyboard goes to the logon unchanged.
    const QString protection = memory()->bindingPassword();
    QPointer<TradeManager_LogonListVC> self(this);
    DispatchQueue::global().async([self, record, password, protection] {
        // With the protection password held, the stored password is opened here; one
        // that does not open counts as a refused logon.
        const QString tradePassword = password.isNull() ? record->tradePassword(protection) : password;
        // Stays as constructed when the stored password does not open, and goes to logonOutcome
        // without a call of logOn.
        TraderLogonOutcome outcome;
        if (!tradePassword.isNull())
            outcome = TradeManager_TraderLogon::logOn(record->marketID, record->traderID, tradePassword, true);
        MainQueue::post([self, record, outcome] {
            if (self) self->logonOutcome(record, outcome);
        });
    });
}

void TradeManager_LogonListVC::logonOutcome(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                            const TraderLogonOutcome& outcome)
{
    hideActivityIndicatorView();
    // The alert's handler reads tempBindingPasswork when its button is pressed, not when the alert
    // is built.
    verfryBindingVO(record, outcome.gotoLogonVCMessage);
    if (outcome.islogonSuccess) {
        gotoTraderMainPageVC();
        return;
    }
    // The next tap on a bound row asks for the protection password again.
    tempBindingPasswork = memory()->bindingPassword();
    // The value was copied to tempBindingPasswork first, because the password screen opened from
    // the alert still needs it to keep the newly typed password for the bound record.
    memory()->setBindingPassword(QString());
}

void TradeManager_LogonListVC::verfryBindingVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                               const QString& message)
{
    // An empty message and the literal word null both mean there is nothing to tell. The offer to
    // go to the password screen is part of the alert, so it is left out too.
    if (message.isEmpty() || message == QLatin1String("null")) return;
    QPointer<TradeManager_LogonListVC> self(this);
    auto* alert = new AlertController(text("promptInfo"), QStringLiteral("%1\n%2").arg(message, text("isGoLogon")));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self, record](AlertAction*) {
        if (self) self->pushBindOrLogon(record, true, self->tempBindingPasswork);
    });
    alert->addAction(text("cancelButtonTitile"), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
}

void TradeManager_LogonListVC::pushBindOrLogon(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader,
                                               bool isLogon, const QString& bindingPassword)
{
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(
        Storyboard::instantiate(kBindingStoryboard, QStringLiteral("TradeManager_BindingOrLogonTraderVC")));
    // A screen that was made but cannot be pushed is deleted, as nothing else holds it yet.
    if (!screen || !navigationController()) {
        delete screen;
        return;
    }
    screen->trader = trader;
    // False opens the same screen for binding. bindingPassword has no effect then, because binding
    // takes the protection password from the memory store.
    screen->isLogon = isLogon;
    screen->bindingPassword = bindingPassword;
    navigationController()->pushViewController(screen, true);
}

bool TradeManager_LogonListVC::presentKeyboard(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                               ViewController* presenter, std::function<void(const QString&)> returned)
{
    setDefinesPresentationContext(true);
    // The result tells whether the keyboard was shown; checkCloseBinding refreshes the list itself
    // when it was not.
    return TradeManager_BindingPWKeyboardVC::presentFor(record, presenter, std::move(returned));
}

void TradeManager_LogonListVC::addTrader()
{
    if (ViewController* logon = Storyboard::instantiate(kLogonStoryboard, QStringLiteral("TradeManager_SelectMarketLogonVC")))
        navigationController()->pushViewController(logon, true);
}

void TradeManager_LogonListVC::bindingBtnClick(int tag)
{
    if (!memory()->isOpenBinding()) {
        startBinding();
        return;
    }
    // The keyboard works on a bound record and the tapped row is not bound, so the first bound
    // account is passed in its place.
    const auto first = bindingDataArray.value(0);
    QPointer<TradeManager_LogonListVC> self(this);
    presentKeyboard(first, windowRoot(), [self, tag](const QString& password) {
        if (!self) return;
        self->initData();
        if (password.isNull()) return;
        // The row is looked up in the list as just reread; if it no longer exists, value() gives
        // null and no screen opens.
        if (auto record = self->tradersArray.value(tag)) self->pushBindOrLogon(record, false, QString());
    });
}

void TradeManager_LogonListVC::startBinding()
{
    ViewController* intro = bindingIntroductionScreen();
    if (intro) navigationController()->pushViewController(intro, true);
}

// onConfirm runs for the confirm button only; cancel has no handler. The alert can outlast the
// list, so each onConfirm has to check for itself that the list is still there.
void TradeManager_LogonListVC::confirm(const QString& message, std::function<void()> onConfirm)
{
    auto* alert = new AlertController(text("promptInfo"), message);
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default,
                     [onConfirm](AlertAction*) { onConfirm(); });
    alert->addAction(text("cancelButtonTitile"), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
}

QList<TableRowAction> TradeManager_LogonListVC::editActionsForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    QPointer<TradeManager_LogonListVC> self(this);
    if (table == historyTableView) {
        // The handlers keep the record, not the row number, so the confirmed account is the one
        // removed even if the rows have moved meanwhile.
        const auto record = tradersArray.value(indexPath.row);
        if (!record) return {};
        return {{QStringLiteral("删除"), QColor(), [self, record](const IndexPath&) {
                     if (!self) return;
                     self->confirm(QStringLiteral("确定删除账号"), [self, record] {
                         // Carried out even if the list has gone, since the user confirmed it;
                         // only the refresh needs the list.
                         TradeManager_MemoryDataCacheTools::deleteOneHistoryTrader(*record);
                         if (self) self->initData();
                     });
                 }}};
    }
    const auto record = bindingDataArray.value(indexPath.row);
    if (!record) return {};
    // Deleting and unbinding both go through checkCloseBinding, where the flag decides whether the
    // record is removed as well.
    return {{QStringLiteral("删除"), QColor(),
             [self, record](const IndexPath&) {
                 if (!self) return;
                 self->confirm(QStringLiteral("删除并非解绑，删除账号后将需要重新输入。\n确定删除？"), [self, record] {
                     if (self) self->checkCloseBinding(record, true);
                 });
             }},
            {QStringLiteral("解绑"), QColor(255, 165, 0), [self, record](const IndexPath&) {
                 if (!self) return;
                 self->confirm(QStringLiteral("确定解除绑定吗？"), [self, record] {
                     if (self) self->checkCloseBinding(record, false);
                 });
             }}};
}

void TradeManager_LogonListVC::checkCloseBinding(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                                 bool deleting)
{
    // Three or more bound accounts leave at least two after this one, so binding goes on and the
    // change is made without another question. With two, only one would be left, and the user has
    // to decide about binding as a whole.
    if (memory()->bindingTradersArray().size() > 2) {
        TradeManager_MemoryDataCacheTools::unbindingOneTraders(*record);
        if (deleting) TradeManager_MemoryDataCacheTools::deleteOneBindingTrader(*record);
        initData();
        return;
    }
    // The deletion was confirmed before and is carried out whatever the next alert brings; that
    // alert is about binding only.
    if (deleting) TradeManager_MemoryDataCacheTools::deleteOneBindingTrader(*record);
    QPointer<TradeManager_LogonListVC> self(this);
    const auto close = [self] {
        if (self) self->closeBindingAltogether();
    };
    // Counted after the deletion above. More than one account left means there are others to bind,
    // so going on is offered; otherwise the alert has a single button, and it closes binding.
    if (TradeManager_MemoryDataCacheTools::getHistoryTradesArray().size() > 1) {
        auto* alert = new AlertController(
            text("promptInfo"), QStringLiteral("当前已经绑定的只有一个账号了，是否继续绑定更多账号？如果取消，设置的保护密码将无效"));
        alert->addAction(QStringLiteral("继续绑定"), AlertAction::Style::Default, [self, record](AlertAction*) {
            if (!self) return;
            // Done on this branch only, because the cancel button leads to closeBindingAltogether,
            // which unbinds all traders anyway.
            TradeManager_MemoryDataCacheTools::unbindingOneTraders(*record);
            // With the protection password cleared, the user has to pass the keyboard for the
            // remaining bound account before the binding list opens.
            memory()->setBindingPassword(QString());
            const auto first = TradeManager_MemoryDataCacheTools::getBindingTradesArray().value(0);
            const bool shown = self->presentKeyboard(first, self, [self](const QString& password) {
                if (!self) return;
                // Leaving the keyboard without a password has the same effect as cancelling the
                // alert: binding is closed.
                if (password.isNull()) return self->closeBindingAltogether();
                // A disabled list takes no input during the 200 ms wait, so another tap cannot
                // start something before the push. It is enabled again whether or not the binding
                // screen could be made.
                self->setEnabled(false);
                MainQueue::after(200, self.data(), [self] {
                    if (!self) return;
                    if (ViewController* list = Storyboard::instantiate(kBindingStoryboard, QStringLiteral("TradeManager_BindingListVC")))
                        self->navigationController()->pushViewController(list, true);
                    self->setEnabled(true);
                });
            });
            if (!shown) self->initData();
        });
        alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel, [close](AlertAction*) { close(); });
        AlertController::presentOnKeyWindow(alert);
    } else {
        auto* alert = new AlertController(text("promptInfo"), QStringLiteral("交易账号只剩一个了，设置的保护密码将无效"));
        alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [close](AlertAction*) { close(); });
        AlertController::presentOnKeyWindow(alert);
    }
}

// Undoes all parts of binding together: the bound records, the protection password and the open
// flag. initData has to come last, because it reads the flag to decide which records go to which
// table.
void TradeManager_LogonListVC::closeBindingAltogether()
{
    TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    memory()->setBindingPassword(QString());
    memory()->setIsOpenBinding(false);
    initData();
}

void TradeManager_LogonListVC::viewDidAppear(bool animated)
{
    TradeManagerBaseVC::viewDidAppear(animated);
    auto store = memory();
    const auto subscribe = store->issueCommodityVO();
    const auto trade = store->tradeCommodityVO();
    // Without a commodity there is no market to look for and the list simply stays.
    if (!subscribe && !trade) return;
    const auto history = TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
    const auto hasTraderOf = [&history](const QString& marketID) {
        return std::any_of(history.begin(), history.end(), [&](const auto& h) { return h && h->marketID == marketID; });
    };
    // One account in either market is enough to stay. With a subscription in market A, a trade in
    // market B and a single account in B, the list remains and the user picks from it.
    if ((subscribe && hasTraderOf(subscribe->marketID)) || (trade && hasTraderOf(trade->marketID))) return;
    NavigationController* nav = navigationController();
    // Goes on to the market choice only when the bottom screen of the stack is a logon list. On an
    // empty stack value(0) is null, the cast gives null too and nothing is pushed.
    if (nav && qobject_cast<TradeManager_LogonListVC*>(nav->viewControllers().value(0))) addTrader();
}

} // namespace qorv
