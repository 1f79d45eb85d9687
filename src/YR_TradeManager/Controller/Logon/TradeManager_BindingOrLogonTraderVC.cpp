/*
 * Takes the password of the one account in trader, proves it by a logon off the main queue and
 * then stores it. isLogon picks the mode while the screen loads, and the tag put on the button
 * there tells bindingClick what to do with a successful logon. Binding mode enciphers the password
 * under the protection password in the memory store and goes back one screen. Logon mode writes
 * the account to the history file, keeps the password under the bindingPassword handed over by the
 * caller and opens the main trade page. A failed logon stores nothing and leaves the screen open.
 */
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
constexpr auto memory = &TradeManager_MemoryData::getInstance;

// The button's tag carries the mode. bindingClick compares it with kBindingTag only, so a button
// with another tag logs on.
constexpr int kLogonTag = 1;
constexpr int kBindingTag = 2;

} // namespace

TradeManager_BindingOrLogonTraderVC::TradeManager_BindingOrLogonTraderVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_BindingOrLogonTraderVC"));
    setBackgroundColor(QColor(240, 240, 240));
    marketImageView = new ImageView(this);
    marketNameLabel = new Label(this);
    traderIDlabel = new Label(this);
    traderIDlabel->setTextColor(QColor(102, 102, 102));
    traderPWDTF = new TextField(this);
    traderPWDTF->setEchoMode(QLineEdit::Password);
    traderPWDTF->setPlaceholderText(text("traderPasswordPlaceholder"));
    agreeBtn = new Button(this);
    messageLable = new Label(text("bindingAgreementLine"), this);
    messageLable->setTextColor(QColor(102, 102, 102));
    serviceAgreementBtn = new Button(text("bindingAgreementTitle"), this);
    serviceAgreementBtn->setTitleColor(QColor(70, 145, 241));
    // Title and tag wait for viewDidLoad, because isLogon is set after construction.
    bindingOrLogonBtn = new Button(this);
    bindingOrLogonBtn->setTitleColor(Qt::white);
    bindingOrLogonBtn->setBackgroundColor(QColor(0, 122, 255));
    connect(agreeBtn, &Button::clicked, this, &TradeManager_BindingOrLogonTraderVC::agreeBtnClick);
    connect(serviceAgreementBtn, &Button::clicked, this, &TradeManager_BindingOrLogonTraderVC::serviceAgreementBtnClick);
    connect(bindingOrLogonBtn, &Button::clicked, this, &TradeManager_BindingOrLogonTraderVC::bindingClick);
    // Return in the password field does what the button under it does.
    connect(traderPWDTF, &TextField::shouldReturn, this, &TradeManager_BindingOrLogonTraderVC::bindingClick);
}

// Copies just the three IDs into a new base record: later changes to the caller's account do not
// reach this screen, and what a derived record holds besides, such as a stored password, stays
// behind.
void TradeManager_BindingOrLogonTraderVC::setTrader(const TradeManager_BaseTraderInfoVO& account, bool logon)
{
    auto copy = std::make_shared<TradeManager_BaseTraderInfoVO>();
    copy->marketID = account.marketID;
    copy->memberID = account.memberID;
    copy->traderID = account.traderID;
    trader = copy;
    isLogon = logon;
}

void TradeManager_BindingOrLogonTraderVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    if (trader) {
        // A market that is not found leaves the name and logo empty, while the trader's ID is
        // still shown.
        if (auto market = TradeManager_M3M6Chooser::firstMarket(trader->marketID)) {
            marketNameLabel->setText(market->marketName);
            setImageWithImageView(marketImageView, market->logo, memory()->quilvr_fileServer);
        }
        traderIDlabel->setText(trader->traderID);
    }
    const Bundle bundle(TradeManagerCommunicate::bundleName());
    if (isLogon) {
        setNavigationItemTitle(text("logonTitle"));
        bindingOrLogonBtn->setTitle(text("logonTitle"));
        // The casts give the braced list a single element type; a mix of Button and Label pointers
        // would not compile.
        for (QWidget* w : {static_cast<QWidget*>(agreeBtn), static_cast<QWidget*>(serviceAgreementBtn),
                           static_cast<QWidget*>(messageLable)})
            w->hide();
        View::setTag(bindingOrLogonBtn, kLogonTag);
    } else {
        setNavigationItemTitle(text("pleaseInputPassword"));
        // The ticked picture matches agreed_, which starts true. Another start value would need
        // the other picture and a disabled button here.
        agreeBtn->setImage(bundle.image(QStringLiteral("signed_bg_down.png")));
        bindingOrLogonBtn->setTitle(text("bindingBtn"));
        View::setTag(bindingOrLogonBtn, kBindingTag);
    }
    addToolbarToKeyboard();
    traderPWDTF->setFocus();
}

void TradeManager_BindingOrLogonTraderVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    marketImageView->setGeometry(15, 15, 40, 40);
    marketNameLabel->setGeometry(65, 12, w - 80, 22);
    traderIDlabel->setGeometry(65, 36, w - 80, 20);
    traderPWDTF->setGeometry(15, 75, w - 30, 44);
    agreeBtn->setGeometry(15, 130, 24, 24);
    // The agreement's title follows the line it completes, each as wide as its text; where
    // the two do not fit side by side (a narrow window), the title goes whole under the line.
    const int line = messageLable->sizeHint().width();
    const int title = serviceAgreementBtn->sizeHint().width();
    messageLable->setGeometry(45, 130, qMin(line, w - 60), 24);
    // The line starts at 45 and the right margin is 15. A line of 200 and a title of 100 end at
    // 345: a window 375 wide allows 360 and keeps them side by side, one 320 wide allows 305 and
    // sends the title to the next row.
    const bool besideLine = 45 + line + title <= w - 15;
    // The title's width is capped at what is left before the right margin: w - 60 - line beside
    // the line, w - 60 under it.
    serviceAgreementBtn->setGeometry(besideLine ? 45 + line : 45, besideLine ? 130 : 154,
                                     qMin(title, w - (besideLine ? 60 + line : 60)), 24);
    // The button moves down by 24, the height of one text row, only when the title has a row of
    // its own. In logon mode the agreement is hidden, so the button stays at 170 at any width.
    bindingOrLogonBtn->setGeometry(15, besideLine || isLogon ? 170 : 194, w - 30, 44);
}

void TradeManager_BindingOrLogonTraderVC::mousePressEvent(QMouseEvent* event)
{
    // A press that reaches the screen itself, not one of its controls, takes the focus from the
    // password field.
    InputViews::resignFirstResponder(traderPWDTF);
    TradeManagerBaseVC::mousePressEvent(event);
}

void TradeManager_BindingOrLogonTraderVC::agreeBtnClick()
{
    // The flag is flipped first, since the button's state and colour and the tick picture below
    // are all derived from it. viewWillDisappear reads it again later.
    agreed_ = !agreed_;
    const Bundle bundle(TradeManagerCommunicate::bundleName());
    bindingOrLogonBtn->setEnabled(agreed_);
    bindingOrLogonBtn->setBackgroundColor(agreed_ ? QColor(0, 122, 255) : QColor(142, 142, 147));
    agreeBtn->setImage(bundle.image(agreed_ ? QStringLiteral("signed_bg_down.png") : QStringLiteral("signed_bg.png")));
    bindingOrLogonBtn->setTitle(text("bindingBtn"));
    // agreeBtn is hidden in logon mode, so a click on it comes from binding mode and this tag does
    // not change the mode.
    View::setTag(bindingOrLogonBtn, kBindingTag);
}

void TradeManager_BindingOrLogonTraderVC::serviceAgreementBtnClick()
{
    if (ViewController* agreement = Storyboard::instantiate(QStringLiteral("TradeManager_BindingStoryboard"),
                                                            QStringLiteral("TradeManager_BindingServiceProtocolContentVC")))
        navigationController()->pushViewController(agreement, true);
}

bool TradeManager_BindingOrLogonTraderVC::validation()
{
    // The text is not trimmed: a password made of blanks passes here and is left for the logon to
    // judge.
    if (!traderPWDTF->text().isEmpty()) return true;
    auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("密码不能为空"));
    alert->addAction(QStringLiteral("确  定"), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
    return false;
}

void TradeManager_BindingOrLogonTraderVC::bindingClick()
{
    InputViews::resignFirstResponder(traderPWDTF);
    // Validation comes first, so an empty field gets its alert even when no trader was set; a
    // missing trader ends the click without a message.
    if (!validation() || !trader) return;
    const bool binding = View::tag(bindingOrLogonBtn) == kBindingTag;
    // archiveTradeInfo enciphers with the protection password from the memory store. Without one
    // the result could not be kept, so no logon is started.
    if (binding && memory()->bindingPassword().isEmpty()) return;
    showActivityIndicatorView();
    // Copied out before the worker starts: the screen and its field may be destroyed while the
    // logon runs, and widgets may be read on the main thread only.
    const QString marketID = trader->marketID;
    const QString traderID = trader->traderID;
    const QString password = traderPWDTF->text();
    // A logon that asks for a forced password change finishes on that screen, after this
    // one has stopped waiting: it keeps the bound record's password with this protection
    // password (the logon list forgets its own after a refusal).
    const QString protection = binding ? QString() : bindingPassword;
    QPointer<TradeManager_BindingOrLogonTraderVC> self(this);
    DispatchQueue::global().async([self, marketID, traderID, password, binding, protection] {
        const TraderLogonOutcome outcome =
            TradeManager_TraderLogon::logOn(marketID, traderID, password, false, true, protection);
        MainQueue::post([self, outcome, password, binding] {
            // If the screen was closed during the logon, the result is dropped here and neither
            // the binding nor the history file is written.
            if (!self) return;
            self->hideActivityIndicatorView();
            if (!outcome.islogonSuccess) return;
            if (binding) {
                // Reached only after a successful logon, so a mistyped password is not bound. When
                // it cannot be kept, the screen stays open behind the alert and the user can try
                // again.
                if (!self->archiveTradeInfo(password)) {
                    self->tellNotStored();
                    return;
                }
                QORV_LOG_INFO("账号%@绑定成功", self->trader->traderID);
                self->navigationController()->popViewController(true);
                return;
            }
            // The history record gets the trader and market IDs and no password.
            auto history = std::make_shared<TradeManager_HistoryTraderInfoVO>();
            history->traderID = self->trader->traderID;
            history->marketID = self->trader->marketID;
            TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history);
            // Both stores are written before the stack is replaced, because this screen is no
            // longer on it afterwards.
            self->archiveBingingTradeInfo(password);
            ViewController* page = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                           QStringLiteral("TradeManager_TradeMainPageVC"));
            // The whole stack is replaced instead of pushing the page, so no logon screen is left
            // to go back to.
            if (page && self->navigationController()) self->navigationController()->setViewControllers({page}, false);
        });
    });
}

bool TradeManager_BindingOrLogonTraderVC::archiveTradeInfo(const QString& password)
{
    auto record = std::make_shared<TradeManager_BindingTraderInfoVO>();
    record->marketID = trader->marketID;
    record->memberID = trader->memberID;
    record->traderID = trader->traderID;
    // traderPWD holds the enciphered text, not the typed password. The trader's ID goes into the
    // enciphering as well, so the password is enciphered for this account.
    record->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(trader->traderID, password, memory()->bindingPassword());
    // A password that could not be enciphered (the secure store closed by a locked keyring,
    // or not writable) would be bound as a record nothing opens, and each try of it would
    // count towards the wipe: nothing is bound.
    if (record->traderPWD.isNull()) return false;
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(record);
    return true;
}

void TradeManager_BindingOrLogonTraderVC::tellNotStored()
{
    // A closed secure store has its own message, so the user can tell it from the other reasons
    // why nothing was stored.
    const char* key =
        TradeManager_BindingCipher::isStoreClosed() ? TradeManager_BindingModel::storeClosedTextKey() : "bindingNotStored";
    auto* alert = new AlertController(text("promptInfo"), text(key));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
}

void TradeManager_BindingOrLogonTraderVC::archiveBingingTradeInfo(const QString& password)
{
    // Uses the caller's protection password, not the one in the memory store, which may have been
    // cleared before this screen was opened.
    TradeManager_BindingModel::keepTradePassword(*trader, password, bindingPassword);
}

void TradeManager_BindingOrLogonTraderVC::viewWillDisappear(bool animated)
{
    TradeManagerBaseVC::viewWillDisappear(animated);
    NavigationController* nav = navigationController();
    // The clearing below needs all of this: binding mode, the agreement ticked and exactly one
    // screen on the stack. In other cases the protection password and the open sessions are left
    // alone as the screen goes.
    if (isLogon || !agreed_ || !nav || nav->viewControllers().size() != 1) return;
    auto store = memory();
    // Taken before removeAllLogonTraders, which would leave nothing to log off.
    const auto dropped = store->logonTradersWithServerDic();
    store->setBindingPassword(QString());
    store->removeAllLogonTraders();
    // Dropped traders would keep open sessions on their servers: log them off.
    TradeManagerCommunicate::logOffInBackground(dropped.values());
}

} // namespace qorv
