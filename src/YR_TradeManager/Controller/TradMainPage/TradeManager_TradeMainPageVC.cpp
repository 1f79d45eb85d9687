/*
 * Shows the logged-on trader's main trade page: header and funds, a column of mode cards, and the
 * password and exit rows. The widgets are created once; initData reads the current trader and
 * market, and initView lays the matching cards out from a computed table. Each appearance compares
 * the trader logged on now with shownKey_, rebuilds the page if they differ, then opens parked
 * requests and fetches funds. Server work runs on workers and its results return through the main
 * queue, where they are checked against the trader shown. Without a logged-on trader the page
 * hands over to the logon screen.
 */
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_TraderSwitch.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_RealNamePrompt.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_FundAmountTools.h"
#include "YR_TradeManager/Services/TradeManager_AwayFromWindow.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/Services/TradeManager_ParkedQuickTrade.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_FormatTools.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QScrollArea>
#include <cmath>

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
// A pointer to the accessor, not to the object: memory() fetches the instance at each use.
constexpr auto memory = &TradeManager_MemoryData::getInstance;

// The facade is held weakly, so it may be gone; the modules are then logged out through the
// registry.
void cleanModules()
{
    if (auto facade = memory()->tradeManagerCommunicate.lock()) facade->cleanTradeMemoryData();
    else ModuleRegistry::logoutAll();
}

// Returns the card without a parent; the page's constructor adopts it. The switch has no default,
// so a compiler can warn about an enumerator without a card. Null comes back for a value outside
// the enumeration, and the constructor uses the result at once, so kTradeMainCardCount must not
// exceed the number of enumerators.
TradeManager_TradeMainCardView* makeCard(TradeMainCard which)
{
    switch (which) {
    case TradeMainCard::issueM6View: return new TradeManager_TradeMainIssueM6View;
    case TradeMainCard::issueView: return new TradeManager_TradeMainIssueView;
    case TradeMainCard::quoteM6View: return new TradeManager_TradeMainQuoteM6View;
    case TradeMainCard::quoteView: return new TradeManager_TradeMainQuoteView;
    case TradeMainCard::timeBargainM6View: return new TradeManager_TradeMainTimeBargainM6View;
    case TradeMainCard::timeBargain: return new TradeManager_TradeMainTimeBargainView;
    case TradeMainCard::bankM6View: return new TradeManager_TradeMainBankM6View;
    case TradeMainCard::bankView: return new TradeManager_TradeMainBankView;
    case TradeMainCard::saleM6View: return new TradeManager_TradeMainSealM6View;
    case TradeMainCard::saleM3View: return new TradeManager_TradeMainSealM3View;
    case TradeMainCard::directSellM6View: return new TradeManager_TradeMainDirectSellM6View;
    case TradeMainCard::directSellM3View: return new TradeManager_TradeMainDirectSellM3View;
    case TradeMainCard::reactM6View: return new TradeManager_TradeMainReactM6View;
    case TradeMainCard::turnDateView: return new TradeManager_TradeMainTurndateView;
    }
    return nullptr;
}

Label* makeLabel(QWidget* parent, qreal points, const QColor& color)
{
    auto* label = new Label(parent);
    QFont font = label->labelFont();
    font.setPixelSize(qRound(points));
    label->setLabelFont(font);
    label->setTextColor(color);
    return label;
}

Button* rowButton(QWidget* row, const QString& title)
{
    auto* button = new Button(title, row);
    button->setTitleColor(QColor(51, 51, 51));
    button->setContentAlignment(Qt::AlignLeft);
    button->setTitleLeftInset(15);
    View::setBackgroundColor(row, Qt::white);
    return button;
}

} // namespace

// Creates and connects every widget but places none. Positions come from applyGeometry, and which
// cards and rows are visible is decided in initView.
TradeManager_TradeMainPageVC::TradeManager_TradeMainPageVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_TradeMainPageVC"));
    setBackgroundColor(QColor(240, 240, 240));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentView = new QWidget;
    scroll_->setWidget(contentView);
    // applyGeometry sets the content's size itself; a resizable widget would be fitted to the
    // viewport by the scroll area instead.
    scroll_->setWidgetResizable(false);

    // Header and funds line: the first 140 points of the content.
    header_ = new QWidget(contentView);
    View::setBackgroundColor(header_, QColor(209, 65, 57));
    marketImageView = new ImageView(QPixmap(), header_);
    marketNameLabel = makeLabel(header_, 16, Qt::white);
    traderIDLabel = makeLabel(header_, 13, Qt::white);
    moreTraderButton = new Button(text("changeTraderTitle"), header_);
    moreTraderButton->setTitleColor(Qt::white);
    connect(moreTraderButton, &Button::clicked, this, &TradeManager_TradeMainPageVC::moreTrader);
    // The funds line sits on white: profit is shown in red, which the red band would swallow.
    auto* fundsStrip = new QWidget(header_);
    // applyGeometry finds the strip by this name and uses the result without a test, so both
    // places have to change together.
    fundsStrip->setObjectName(QStringLiteral("fundsStrip"));
    View::setBackgroundColor(fundsStrip, Qt::white);
    currentCapital = makeLabel(fundsStrip, 15, QColor(51, 51, 51));
    allProfit = makeLabel(fundsStrip, 15, profitColor(0));
    profitLossRatio = makeLabel(fundsStrip, 15, profitColor(0));
    for (Label* l : {currentCapital, allProfit, profitLossRatio}) l->setAlignment(Qt::AlignHCenter);
    for (const char* caption : {"currentCapitalTitle", "allProfitTitle", "profitLossRatioTitle"}) {
        auto* c = makeLabel(fundsStrip, 12, QColor(136, 136, 136));
        // The caption's key doubles as its object name, by which applyGeometry looks it up.
        c->setObjectName(QString::fromLatin1(caption));
        c->setText(text(caption));
        c->setAlignment(Qt::AlignHCenter);
    }

    // Has no parent yet; initView attaches it, either to the content or, when the row is not
    // shown, hidden to the page.
    QRCodeAndDirectView = new QWidget;
    View::setBackgroundColor(QRCodeAndDirectView, Qt::white);
    auto* qr = new Button(text("myQRCode"), QRCodeAndDirectView);
    qr->setObjectName(QStringLiteral("btnMyQRCode"));
    auto* direct = new Button(text("myDirect"), QRCodeAndDirectView);
    direct->setObjectName(QStringLiteral("btnMyDirect"));
    for (Button* b : {qr, direct}) b->setTitleColor(QColor(51, 51, 51));
    connect(qr, &Button::clicked, this, &TradeManager_TradeMainPageVC::btnMyQRCodeClick);
    connect(direct, &Button::clicked, this, &TradeManager_TradeMainPageVC::btnMyDirectClick);

    changePasswordView = new QWidget;
    changePasswordButton = rowButton(changePasswordView, text("changeTraderPassword"));
    connect(changePasswordButton, &Button::clicked, this, &TradeManager_TradeMainPageVC::changePasswordBtnClick);
    exitTradeView = new QWidget;
    exitButton = rowButton(exitTradeView, text("exitTrade"));
    exitButton->setContentAlignment(Qt::AlignHCenter);
    exitButton->setTitleColor(QColor(209, 65, 57));
    connect(exitButton, &Button::clicked, this, &TradeManager_TradeMainPageVC::exitTradeBtnClick);

    // The cards live as long as the page; a card that is not laid out stays detached.
    for (int i = 0; i < kTradeMainCardCount; ++i) {
        cards_[i] = makeCard(static_cast<TradeMainCard>(i));
        cards_[i]->setParent(this);
        cards_[i]->hide();
    }
}

// False as well when no market has been found yet, so the page then falls back to the M3 cards.
bool TradeManager_TradeMainPageVC::isM6() const
{
    return selectedMarket && selectedMarket->isM6 == QLatin1String("Y");
}

// Red is a gain and green a loss. Zero is grey, and so is a value that is not a number, because
// both comparisons fail for it.
QColor TradeManager_TradeMainPageVC::profitColor(double profit)
{
    if (profit > 0) return QColor(231, 47, 46);
    if (profit < 0) return QColor(10, 186, 0);
    return QColor(85, 85, 85);
}

void TradeManager_TradeMainPageVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    initData();
    cleanModules();
    memory()->initData();
    // Real-name queries are not sent: the page only starts the message thread here.
    if (isM6()) memory()->initMessageThread();
}

// The order matters: the market decides isM6 and the mode list decides the cards, so both are set
// before initView. An unknown market ID keeps the market chosen before.
void TradeManager_TradeMainPageVC::initData()
{
    const auto current = memory()->currentTraderInfo();
    if (auto market = TradeManager_M3M6Chooser::firstMarket(current->marketID)) selectedMarket = market;
    tradeModelArray = current->tradeModelsArray;
    initView();
    if (isM6()) checkAllTradeModel();
}

// Can run again for another trader, so it first takes all cards and the QR row out of the content;
// a card of the former trader's modes would otherwise stay visible among the new ones.
void TradeManager_TradeMainPageVC::initView()
{
    for (auto* c : cards_) {
        c->setParent(this);
        c->hide();
    }
    QRCodeAndDirectView->setParent(this);
    QRCodeAndDirectView->hide();

    const auto current = memory()->currentTraderInfo();
    QStringList modes;
    for (const auto& model : tradeModelArray)
        if (model) modes.append(model->trademodeID);
    // For an M6 market with modes "1" and "6" and no QR row, the issue card goes to 140 with
    // height 260 and the bank card to 410 with height 147. The password row follows at 567, the
    // exit row at 622, and the content is 682 high.
    layout_ = tradeMainPageLayout(modes, isM6(), memory()->isShowQRCodeAndDirec, current->traderPower);

    if (layout_.showsQRCodeRow) {
        QRCodeAndDirectView->setParent(contentView);
        // Qt hides a widget when its parent changes, so each reparented widget needs its own
        // show().
        QRCodeAndDirectView->show();
    }
    for (const TradeMainCardPlacement& p : layout_.cards) {
        TradeManager_TradeMainCardView* c = card(p.card);
        // Gives the card its size before its show operations run. applyGeometry places it again at
        // the end, since a change of parent moves a widget to the origin.
        c->setGeometry(5, p.y, cardWidth(), p.height);
        Layer::of(c)->setBorderWidth(1);
        Layer::of(c)->setBorderColor(QColor(223, 223, 223));
        Layer::of(c)->setMasksToBounds(true);
        // Operations named "before" run while the card is still outside the content, those named
        // "after" once it is attached and visible.
        if (!p.before.isEmpty()) c->showWithOperation(p.before);
        c->setParent(contentView);
        c->show();
        if (!p.after.isEmpty()) c->showWithOperation(p.after);
        c->delegate = this;
    }
    memory()->setBankTradeModelArray(layout_.bankTradeModelArray);
    changePasswordView->setParent(contentView);
    changePasswordView->show();
    exitTradeView->setParent(contentView);
    exitTradeView->show();
    contentViewHeight = layout_.contentHeight;
    applyGeometry();

    if (selectedMarket) {
        setImageWithImageView(marketImageView, selectedMarket->logo, memory()->quilvr_fileServer);
        marketNameLabel->setText(selectedMarket->marketName);
        setNavigationItemTitle(selectedMarket->marketName);
    }
    traderIDLabel->setText(current->traderID);
    // Records whose data the page displays. viewDidAppear compares against it to decide on a
    // rebuild, and fundAmount uses it to drop late answers.
    shownKey_ = current->getKey();
    // A message on the record means the session was already found lost; asking here covers a first
    // load as well as a rebuild from viewDidAppear.
    if (!current->retMessage.isEmpty())
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(current->retMessage, current->traderID);
}

void TradeManager_TradeMainPageVC::moreTrader()
{
    TradeManager_TraderSwitch::moreTrader(this);
}

void TradeManager_TradeMainPageVC::switchTrader(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader)
{
    TradeManager_TraderSwitch::switchTrader(this, trader);
}

void TradeManager_TradeMainPageVC::gotoLogon(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader)
{
    TradeManager_TraderSwitch::gotoLogon(this, trader);
}

int TradeManager_TradeMainPageVC::cardWidth() const
{
    return width() - 10;
}

// Places everything from layout_ and the current width and changes no visibility, so it can be
// called at each resize. The vertical positions do not depend on the width, which is why a resize
// needs no new layout.
void TradeManager_TradeMainPageVC::applyGeometry()
{
    const int w = width();
    scroll_->setGeometry(rect());
    contentView->resize(w, contentViewHeight);
    for (const TradeMainCardPlacement& p : layout_.cards) card(p.card)->setGeometry(5, p.y, cardWidth(), p.height);
    QRCodeAndDirectView->setGeometry(0, 140, w, 60);
    // findChildren lists the buttons in the order they were created: QR code on the left, direct
    // on the right.
    const auto buttons = QRCodeAndDirectView->findChildren<Button*>();
    for (int i = 0; i < buttons.size(); ++i) buttons[i]->setGeometry(i * w / 2, 0, w / 2, 60);
    changePasswordView->setGeometry(0, layout_.changePasswordY, w, 45);
    changePasswordButton->setGeometry(0, 0, w, 45);
    exitTradeView->setGeometry(0, layout_.exitY, w, 50);
    exitButton->setGeometry(0, 0, w, 50);

    header_->setGeometry(0, 0, w, 140);
    marketImageView->setGeometry(15, 12, 40, 40);
    marketNameLabel->setGeometry(65, 10, w - 80, 24);
    traderIDLabel->setGeometry(65, 34, w - 80, 20);
    moreTraderButton->setGeometry(w - 90, 12, 80, 30);
    // Whole-number division: at width 376 a column is 125 wide and one point stays free on the
    // right.
    const int column = w / 3;
    const QList<Label*> values{currentCapital, allProfit, profitLossRatio};
    const char* const captions[] = {"currentCapitalTitle", "allProfitTitle", "profitLossRatioTitle"};
    header_->findChild<QWidget*>(QStringLiteral("fundsStrip"))->setGeometry(0, 64, w, 76);
    for (int i = 0; i < 3; ++i) {
        values[i]->setGeometry(i * column, 10, column, 24);
        header_->findChild<Label*>(QString::fromLatin1(captions[i]))->setGeometry(i * column, 40, column, 20);
    }
}

// May come before initView has run; layout_ then holds no cards and the card loop does nothing.
void TradeManager_TradeMainPageVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    applyGeometry();
}

// Runs at first display and at each return from a screen above. On the first one viewDidLoad has
// already set shownKey_, so the page is not normally laid out twice.
void TradeManager_TradeMainPageVC::viewDidAppear(bool animated)
{
    TradeManagerBaseVC::viewDidAppear(animated);
    setEnabled(false);
    cleanModules();
    auto store = memory();
    const auto logged = store->logonTrader(store->currentTraderInfo()->getKey());
    setEnabled(true);
    if (!logged) {
        // The trader's sessions are gone (logged off elsewhere): requests would carry
        // empty identifiers, so the page gives way to the logon screen.
        leaveToLogon();
        return;
    }
    // Makes a copy of the logged-on entry the current trader. This has to happen before initData,
    // which reads the current trader for market, modes and header.
    store->setCurrentTraderInfo(*logged->mutableCopy());
    if (logged->getKey() != shownKey_) {
        // Another trader became current while a screen above was on top (each binding logs
        // its trader on as the current one, whichever way the trader leaves the binding
        // screens): the page shows that trader, or its header, funds, switch sheet and cards
        // would name two traders. The layout asks about a lost session itself.
        initData();
    } else if (!logged->retMessage.isEmpty()) {
        // Back from a module: the session check may have found the session lost while the
        // module was on top, where it does not ask; the page asks now. The check itself ends
        // after a failed transfer (the exchange away for a restart) and is started again
        // here, or a lost session would only be met by the next tap.
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(logged->retMessage, logged->traderID);
    }
    store->initData();
    // Parked requests are queued, not opened here, so the offer and the funds query below are
    // reached first.
    haveCommodityInfoGotoTrade();
    haveCommodityInfoGotoIssue();
    offerBindingOnce();
    fundAmount();
}

void TradeManager_TradeMainPageVC::haveCommodityInfoGotoTrade()
{
    openParkedRequest(&TradeManager_MemoryData::tradeCommodityVO, &TradeManager_MemoryData::setTradeCommodityVO,
                      &TradeManager_TradeMainPageVC::getTradeVC);
}

void TradeManager_TradeMainPageVC::haveCommodityInfoGotoIssue()
{
    openParkedRequest(&TradeManager_MemoryData::issueCommodityVO, &TradeManager_MemoryData::setIssueCommodityVO,
                      &TradeManager_TradeMainPageVC::getSubscribeVC);
}

// Shared by both kinds of parked request. take and clear are the store's accessors and open is the
// page's method that builds the screen. The work is queued on the main queue, so the page may be
// gone by the time it starts.
template <typename Take, typename Clear, typename Open>
void TradeManager_TradeMainPageVC::openParkedRequest(Take take, Clear clear, Open open)
{
    QPointer<TradeManager_TradeMainPageVC> self(this);
    MainQueue::post([self, take, clear, open] {
        if (!self) return;
        auto store = memory();
        // Taken and cleared before any check: a request for another market or another trader is
        // dropped, and does not wait to open at some later appearance.
        std::optional<TradeVO> pending = ((*store).*take)();
        ((*store).*clear)(std::nullopt);
        if (!pending || !self->selectedMarket || pending->marketID != self->selectedMarket->marketID) return;
        // A quick trade kept for one trader's new logon never opens for another.
        if (take == &TradeManager_MemoryData::tradeCommodityVO &&
            !TradeManager_ParkedQuickTrade::mayOpenFor(*pending, store->currentTraderInfo()->getKey()))
            return;
        // The module's start asks its server: on a worker, the screen pushed here.
        const TradeVO request = *pending;
        awayFromWindow<ViewController*>(
            [self, request, open]() -> ViewController* {
                // open takes its argument by reference and getTradeVC may change the mode in it,
                // while the captured request is constant here; hence the local copy.
                TradeVO asked = request;
                return self ? ((*self).*open)(asked) : nullptr;
            },
            [self](ViewController* screen) {
                // A null screen means the request was refused or could not be prepared, and
                // nothing is pushed. A screen that was built but has no navigation controller to
                // own it is deleted.
                NavigationController* nav = self ? self->navigationController() : nullptr;
                if (!screen) return;
                if (nav) nav->pushViewController(screen, true);
                else delete screen;
            });
    });
}

// Runs on the worker of openParkedRequest, because preparing the address and checking the session
// both ask a server. The mode may be changed in the caller's record, and the chooser sees the
// changed one.
ViewController* TradeManager_TradeMainPageVC::getTradeVC(TradeVO& trade)
{
    const auto current = memory()->currentTraderInfo();
    // Issue trading has two mode codes. A trader who entered through "8" with a request parked as
    // "1" is prepared and checked under "8"; a request for mode "3" is left alone.
    if (current->entranceTradeModelID == QLatin1String("8") && trade.tradeModeID == QLatin1String("1"))
        trade.tradeModeID = QStringLiteral("8");
    auto gate = TradeManager_SessionGate::current();
    if (!gate) return nullptr;
    const QString url = gate->prepareTradeServer(current->marketID, trade.tradeModeID, current->memberID, current->traderID);
    const bool valid = gate->checkUser(url, current->memberID, current->marketID, current->traderID, trade.tradeModeID);
    // An address alone is not enough: the session check has to accept it too, or the request ends
    // without a screen.
    if (url.isEmpty() || !valid) return nullptr;
    return TradeManager_M3M6Chooser().getTradeVC(trade);
}

// Passes the request on with its mode unchanged, unlike getTradeVC.
ViewController* TradeManager_TradeMainPageVC::getSubscribeVC(TradeVO& trade)
{
    return TradeManager_M3M6Chooser().getSubscribeVC(trade, TradeManager_M3M6Chooser::SubscribeRecord::MainPage);
}

// Asks at most once per set flag, and every way out clears it. If another screen is on top, the
// flag is cleared without asking.
void TradeManager_TradeMainPageVC::offerBindingOnce()
{
    if (!TraderManager_NSUserDefaultTools::isFirstLogonTowTrader()) return;
    auto* nav = navigationController();
    if (!nav || nav->topViewController() != this) {
        TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(false);
        return;
    }
    auto* alert = new AlertController(text("To open an account 'one more account'mode"),
                                      text("Do you think of a password to log in multiple trading accounts"));
    alert->addAction(text("The next time again say"), AlertAction::Style::Default,
                     [](AlertAction*) { TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(false); });
    // The alert can outlive the page, so its action tests the pointer and the navigation
    // controller before pushing.
    QPointer<TradeManager_TradeMainPageVC> self(this);
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Cancel, [self](AlertAction*) {
        TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(false);
        // The flag is cleared first, so the offer counts as answered even when the page is gone.
        if (!self || !self->navigationController()) return;
        ViewController* intro = bindingIntroductionScreen();
        if (intro) self->navigationController()->pushViewController(intro, true);
    });
    AlertController::presentOnKeyWindow(alert);
}

// Copies the identifiers on the GUI thread, asks on a worker and shows the result on the main
// queue. A failed query still posts, with a null item, so old figures are replaced by "--".
void TradeManager_TradeMainPageVC::fundAmount()
{
    const auto current = memory()->currentTraderInfo();
    TraderVO trader;
    trader.traderID = current->traderID;
    trader.sessionID = current->sessionID;
    trader.marketID = current->marketID;
    QPointer<TradeManager_TradeMainPageVC> self(this);
    DispatchQueue::global().async([self, trader, current] {
        std::shared_ptr<TradeManager_FundItemVO> item;
        // A worker must not end the application: a refused argument leaves the line at "--".
        try {
            item = TradeManager_FundAmountTools().getFundItem(trader, *current);
        } catch (const std::exception& e) {
            QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
        }
        // The key travels with the answer. If trader A's funds arrive after a switch to B, the key
        // matches neither shownKey_ nor the current trader and the answer is dropped.
        MainQueue::post([self, item, key = current->getKey()] {
            // Funds of a trader the page no longer shows (switched meanwhile) are not this
            // header's: the fetch for the trader now shown fills the line.
            if (!self || key != self->shownKey_ || key != memory()->currentTraderInfo()->getKey()) return;
            self->fundItem = item;
            self->showFunds();
        });
    });
}

// Expects fundItem to be set or null. A ratio of 1.5 gets a percent sign after its formatted text,
// while an infinite or undefined one gets none.
void TradeManager_TradeMainPageVC::showFunds()
{
    const auto two = [](double v) { return TradeManager_FormatTools::getFormatResult(v, 7); };
    if (fundItem) {
        currentCapital->setText(two(fundItem->currentCapital));
        allProfit->setText(two(fundItem->allProfit));
        // An unknown ratio is "--", not "--%".
        const double ratio = fundItem->profitLossRatio;
        profitLossRatio->setText(two(ratio) + (std::isfinite(ratio) ? QStringLiteral("%") : QString()));
    } else {
        for (Label* l : {currentCapital, allProfit, profitLossRatio}) l->setText(QStringLiteral("--"));
    }
    // The ratio takes its colour from the profit's sign, not its own, so both figures always
    // agree; without an item both are grey.
    const QColor colour = profitColor(fundItem ? fundItem->allProfit : 0);
    allProfit->setTextColor(colour);
    profitLossRatio->setTextColor(colour);
}

// Prepares and checks each of the trader's modes one after another on a worker. The worker holds
// copies and a shared gate and does not touch the page, so it needs no guarded pointer.
void TradeManager_TradeMainPageVC::checkAllTradeModel()
{
    const auto current = memory()->currentTraderInfo();
    QStringList modes;
    for (const auto& model : tradeModelArray)
        if (model) modes.append(model->trademodeID);
    auto gate = TradeManager_SessionGate::current();
    if (!gate) return;
    DispatchQueue::global().async([gate, current, modes] {
        // Only the bookkeeping of the checks matters: times and re-logon messages.
        bool refused = false;
        for (const QString& mode : modes) {
            // The try is inside the loop, so an exception for one mode does not keep the remaining
            // modes from being checked.
            try {
                const QString url = gate->prepareTradeServer(current->marketID, mode, current->memberID, current->traderID);
                // With answers 0 and -1000 refused stays false and nothing is told. With 0 and -3
                // it becomes true, and the stored record then decides whether there is a message.
                const qint64 code =
                    gate->quotationCheckUser(url, current->memberID, current->marketID, current->traderID, mode);
                // -1000 is a transport failure, not an answer about the session.
                if (code < 0 && code != -1000) refused = true;
            } catch (const std::exception& e) {
                QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
            }
        }
        if (!refused) return;
        // These answers come after the layout that shows a mark, and the session check skips
        // a record already marked lost. After a switch they often mark the trader before the
        // restarted check looks: nobody would ask, and a session the centre dropped (a
        // restart) would leave the page on "--" funds until the next tap. So the mark is
        // told here, on the same terms as the check tells its own.
        const QString key = current->getKey();
        MainQueue::post([key] {
            // The entry is looked up afresh, since the trader may have been logged off meanwhile.
            // A refusal that left no message on the entry is not reported.
            const auto logged = memory()->logonTrader(key);
            if (logged && !logged->retMessage.isEmpty())
                TradeManager_CheckTradeLogonThread::alertMessage(logged->retMessage, key, logged->traderID);
        });
    });
}

// Shared by the plain navigation buttons. The screen passes to the navigation controller when
// there is one and is deleted otherwise; deleting null does nothing.
void TradeManager_TradeMainPageVC::pushMainPageScreen(const char* identifier)
{
    ViewController* screen = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                     QString::fromLatin1(identifier));
    if (screen && navigationController()) navigationController()->pushViewController(screen, true);
    else delete screen;
}

void TradeManager_TradeMainPageVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    TradeManager_RealNamePrompt::handleReply(responseVO, navigationController());
}

void TradeManager_TradeMainPageVC::btnMyQRCodeClick()
{
    pushMainPageScreen("TradeManager_MyQRCodeVC");
}

void TradeManager_TradeMainPageVC::btnMyDirectClick()
{
    pushMainPageScreen("TradeManager_MyDirectVC");
}

void TradeManager_TradeMainPageVC::changePasswordBtnClick()
{
    pushMainPageScreen("TradeManager_ChangeTraderPasswordVC");
}

// The work happens in the confirm action, after the alert has been answered, so that action checks
// whether the page still exists.
void TradeManager_TradeMainPageVC::exitTradeBtnClick()
{
    auto* alert = new AlertController(text("promptInfo"), text("sureToExit"));
    QPointer<TradeManager_TradeMainPageVC> self(this);
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self](AlertAction*) {
        if (!self) return;
        // Blocks further taps on the page while it is being left.
        self->setEnabled(false);
        // The issue module is told before leaveToLogon removes the traders' records.
        if (auto issue = ModuleRegistry::issueSale(QStringLiteral("IssueTrade"))) issue->exitLogout();
        self->leaveToLogon();
    });
    // Confirming logs every trader off: the default, drawn so and taken by Return, is to stay.
    alert->setPreferredAction(alert->addAction(text("cancelButtonTitile"), AlertAction::Style::Cancel));
    AlertController::presentOnKeyWindow(alert);
}

// Used for a confirmed exit and for a trader found logged off. Local state is cleared and the
// logon screen set first; the servers are told last and in the background, so leaving does not
// wait for them.
void TradeManager_TradeMainPageVC::leaveToLogon()
{
    auto store = memory();
    // Has to be read before removeAllLogonTraders: the background log-off needs the traders and
    // their addresses after the store has been emptied.
    const auto kept = store->logonTradersWithServerDic();
    store->removeAllLogonTraders();
    store->setBindingPassword(QString());
    store->stopThreads();
    NavigationController* nav = navigationController();
    ViewController* logon = Storyboard::instantiate(TradeManagerCommunicate::storyboardName(),
                                                    TraderManager_LogonRootNAV::firstScreenIdentifier());
    // Replaces the whole stack, so there is no way back to this page. From here on the method uses
    // locals alone and no longer depends on the page.
    if (nav && logon) nav->setViewControllers({logon}, false);
    else delete logon;
    TradeManagerCommunicate::logOffInBackground(kept.values());
}

} // namespace qorv
