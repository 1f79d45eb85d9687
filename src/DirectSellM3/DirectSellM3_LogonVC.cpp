/*
 * Runs a chained logon and then opens trading screens for the session it obtained. Each reply
 * handler starts the next request: the platform logon fills user_, the encryption request reads
 * it, and the trader logon leaves traderSessionID_, without which openDestination does nothing.
 * One pair of text fields serves both logons, and isYRLogin_ decides which of them the logon
 * button starts. Replies arrive later, so handlers hold the screen through a QPointer and carry
 * copies of any name they need again.
 */
#include "DirectSellM3/DirectSellM3_LogonVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/AccountRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/DispatchQueue.h"
#include "platform/KeychainItems.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

// The position in this table is the identity of a destination: the constructor makes one button
// per row, and that button passes its row index to openDestination. Reordering rows moves buttons
// and targets together, but changes what a fixed index passed by a caller means.
const QList<DirectSellM3_LogonVC::Destination>& DirectSellM3_LogonVC::destinations()
{
    // A functionKey has meaning only together with its frame: 4 appears under both Main and Board
    // and reaches a different entry method in each case.
    static const QList<Destination> table = {
        {"buyFlag", Frame::Main, 0},
        {"sellFlag", Frame::Main, 1},
        {"withdrawOrder", Frame::Main, 2},
        {"query", Frame::Main, 4},
        {"delayDeclaration", Frame::Delivery, 6},
        {"delayWithdraw", Frame::Delivery, 7},
        {"delayQuery", Frame::Delivery, 8},
        {"allCommodity", Frame::Board, 4},
        {"customCommodity", Frame::Board, 5},
    };
    return table;
}

DirectSellM3_LogonVC::DirectSellM3_LogonVC(QWidget* parent) : DirectSellM3_BaseVC(parent)
{
    setObjectName(QStringLiteral("DirectSellM3_LogonVC"));
    platformPanel_ = new QWidget(this);
    title_ = new Label(text("platformLogonTitle"), platformPanel_);
    account_ = new TextField(platformPanel_);
    account_->setPlaceholderText(text("logonUserName"));
    password_ = new TextField(platformPanel_);
    password_->setPlaceholderText(text("logonPassword"));
    password_->setEchoMode(QLineEdit::Password);
    logon_ = new Button(text("logonButton"), platformPanel_);
    logon_->setBackgroundColor(QColor(233, 48, 56));
    logon_->setTitleColor(Qt::white);
    connect(logon_, &Button::clicked, this, [this] { buttonQuilvaranLoginClicked(); });
    FormKeys::setSubmit(this, logon_);
    // The tag does double duty: it picks the title here and later builds the setting key through
    // traderKey, so 11 reads the setting ending in "Trader11". A further preset needs its tag in
    // this list and in the check in buttonAcocuntClicked.
    for (const int tag : {11, 12}) {
        auto* b = new Button(text(tag == 11 ? "presetTrader1" : "presetTrader2"), platformPanel_);
        b->setTitleColor(QColor(70, 145, 241));
        connect(b, &Button::clicked, this, [this, tag] { buttonAcocuntClicked(tag); });
        accountButtons_.append(b);
    }
    selectPanel_ = new QWidget(this);
    // The index is captured by value, so each button keeps its own row number after the loop ends.
    for (int i = 0; i < destinations().size(); ++i) {
        auto* b = new Button(text(destinations().at(i).titleKey), selectPanel_);
        b->setBackgroundColor(QColor(70, 145, 241));
        b->setTitleColor(Qt::white);
        connect(b, &Button::clicked, this, [this, i] { openDestination(i); });
        destinationButtons_.append(b);
    }
}

void DirectSellM3_LogonVC::viewDidLoad()
{
    DirectSellM3_BaseVC::viewDidLoad();
    // pageInitSetting
    isYRLogin_ = false;
    // platform_ stays null when no address is set, and the three platform requests each test for
    // that before sending. The address is read once here, so a setting changed later has no effect
    // on a screen already loaded.
    if (const QString address = Settings::string(platformAddressKey()); !address.isEmpty())
        platform_ = std::make_shared<HttpTrade>(address);
    account_->setText(Settings::string(platformAccountKey()));
    password_->setText(Settings::string(platformPasswordKey()));
}

void DirectSellM3_LogonVC::toast(const QString& message)
{
    DirectSellM3_Tools::showInfoFrameWithContentString(message, this);
}

// The same button serves both logons. Before the platform logon succeeds it sends the fields as
// the platform user; afterwards it takes them as the trader and begins with the encryption string.
void DirectSellM3_LogonVC::buttonQuilvaranLoginClicked()
{
    if (isYRLogin_) {
        currentUserID_ = account_->text();
        queryEncryptCode();
    } else {
        yr_queryLogin();
    }
}

// Before the platform logon this only fills the fields with the preset trader; afterwards it also
// starts the trader logon. Tags other than 11 and 12 are ignored, so no setting key is built from
// them.
void DirectSellM3_LogonVC::buttonAcocuntClicked(int tag)
{
    if (tag != 11 && tag != 12) return;
    currentUserID_ = Settings::string(traderKey(tag));
    account_->setText(currentUserID_);
    password_->setText(Settings::string(traderPasswordKey()));
    // The trader's logon needs the platform user's encryption string first.
    if (isYRLogin_) queryEncryptCode();
}

void DirectSellM3_LogonVC::yr_queryLogin()
{
    // No built-in server: without an address there is nobody to log on to.
    if (!platform_) {
        QORV_LOG_WARN("直销M3独立登录未设置平台地址");
        return;
    }
    auto request = std::make_shared<Rurariv_LogonRequestVO>();
    request->userID = account_->text();
    request->password = password_->text();
    request->logonWay = QStringLiteral("2");
    request->logonType = QStringLiteral("1");
    request->deviceID = KeychainItems::deviceIdentifier();
    // The fallback "2" is repeated in queryEncryptCode and openDestination. All of them must
    // agree, or the steps of one logon would name different markets when the setting is absent.
    request->marketID = Settings::string(marketIDKey(), QStringLiteral("2"));
    // The name is copied at sending time because the field can be edited before the reply comes.
    const QString account = request->userID;
    QPointer<DirectSellM3_LogonVC> self(this);
    platform_->sendAsync<Rurariv_LogonResponseVO>(
        std::shared_ptr<const Rurariv_LogonRequestVO>(request), LifetimeGuard(this),
        [self, account](TypedReply<Rurariv_LogonResponseVO> reply) {
            if (!self) return;
            if (!reply.ok()) {
                const QString error = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), error);
                DirectSellM3_Tools().processNSError(AlertCause::outcome(), &*reply.error, error);
                return;
            }
            const auto& result = reply.reply->result;
            DirectSellM3_UserInfoVO user;
            if (result) {
                // The braces fill the struct by position, so this order must match the member
                // order of DirectSellM3_UserInfoVO. The last value, sessionID, is the return code
                // as text: a code of 57 becomes "57".
                user = {result->userID, result->name, result->phone, result->mail, result->pinscode,
                        QString::number(result->retCode())};
            }
            user.userID = user.userID.isEmpty() ? account : user.userID;
            // A reply without a result is passed on as code 0, which platformAnswered treats as a
            // failed logon.
            self->platformAnswered(result ? result->retCode() : 0, result ? result->retMessage : QString(), user);
        });
}

// Decides what a platform reply means. Only a positive code together with a PIN code sets
// isYRLogin_ and so opens the way to the trader logon.
void DirectSellM3_LogonVC::platformAnswered(qint64 code, const QString& message, const DirectSellM3_UserInfoVO& user)
{
    // The return code is the platform session: a logon without one failed, whatever its
    // message says.
    if (code <= 0) {
        QORV_LOG_ERROR("###Quilvaran登录请求出错:%@", message);
        DirectSellM3_Tools().showMessage(AlertCause::outcome(), message);
        return;
    }
    // Must come before the branches below: both read user_, and queryLogoutYR takes the session to
    // end from it.
    user_ = user;
    if (!user_.pinscode.isEmpty()) {
        title_->setText(QStringLiteral("交易市场登录"));
        isYRLogin_ = true;
        toast(QStringLiteral("Quilvaran账号%1登录成功").arg(user_.userID));
    } else {
        toast(QStringLiteral("此为旧账号无pinscode，请换个账号登录"));
        queryLogoutYR();
    }
    account_->setText(Settings::string(traderKey(11)));
    password_->setText(Settings::string(traderPasswordKey()));
}

// Asks for the encryption string on behalf of the trader now in the fields, identified to the
// platform by the PIN code and session kept in user_. The trader logon is started from the reply
// handler, not from here.
void DirectSellM3_LogonVC::queryEncryptCode()
{
    if (!platform_) return;
    auto request = std::make_shared<Rurariv_GetEncryptStrRequestVO>();
    request->pinsCode = user_.pinscode;
    request->sessionID = user_.sessionID;
    request->memberID = QStringLiteral("-1");
    request->marketID = Settings::string(marketIDKey(), QStringLiteral("2"));
    request->traderID = account_->text();
    request->password = password_->text();
    QPointer<DirectSellM3_LogonVC> self(this);
    platform_->sendAsync<Rurariv_GetEncryptStrResponseVO>(
        std::shared_ptr<const Rurariv_GetEncryptStrRequestVO>(request), LifetimeGuard(this),
        [self](TypedReply<Rurariv_GetEncryptStrResponseVO> reply) {
            if (!self) return;
            if (!reply.ok()) {
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), HttpTrade::errorTextForCode(reply.error->code));
                return;
            }
            const auto& result = reply.reply->result;
            // Only negative codes are refused here, so 0 passes, unlike in the two logons, where
            // the code is the session and must be above 0.
            if (result && result->retCode() < 0) {
                DirectSellM3_Tools().processErrorResponse(AlertCause::outcome(), reply.reply.get(), result->retCode(), result->retMessage);
                return;
            }
            self->queryTradeLogin(result ? result->logonEncryption : QString());
        });
}

void DirectSellM3_LogonVC::queryTradeLogin(const QString& encryption)
{
    const QString address = Settings::string(tradeAddressKey());
    if (address.isEmpty()) {
        QORV_LOG_WARN("直销M3独立登录未设置交易地址");
        return;
    }
    // Both buttons set currentUserID_ before this point, so the fallback matters only when that
    // value was empty, as with a preset that has no setting.
    if (currentUserID_.isEmpty()) currentUserID_ = account_->text();
    const DirectSellM3_NSUserDefaultsTools settings;
    auto request = std::make_shared<LogonReqVO>();
    request->userID = account_->text();
    request->password = password_->text();
    request->encryptStr = encryption;
    request->randomKey = settings.getRandomKeyWithUserID(currentUserID_);
    // The transport is local to this call, so the reply handler captures the shared pointer to
    // keep it alive until the answer has been handled.
    const auto transport = std::make_shared<HttpTrade>(address);
    QPointer<DirectSellM3_LogonVC> self(this);
    // Another button press can change currentUserID_ while the request is under way. The copy ties
    // the reply to the name whose random key was sent.
    const QString keyOwner = currentUserID_;
    transport->sendAsync<LogonRepVO>(
        std::shared_ptr<const LogonReqVO>(request), LifetimeGuard(this),
        [self, transport, keyOwner](TypedReply<LogonRepVO> reply) {
            if (!self) return;
            if (!reply.ok()) {
                const QString error = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), error);
                DirectSellM3_Tools().processNSError(AlertCause::outcome(), &*reply.error, error);
                return;
            }
            const auto& result = reply.reply->result;
            // A missing result counts as session 0 and is refused below, which is why the code
            // after that check can use result without testing it again.
            const qint64 session = result ? result->retCode() : 0;
            if (session <= 0) {
                QORV_LOG_ERROR("###市场交易登录请求出错:%@", result ? result->retMessage : QString());
                DirectSellM3_Tools().showMessage(
                    AlertCause::outcome(),
                    ModuleAlerts::refusalWords(directSellM3Profile().module, session, result ? result->retMessage : QString()));
                return;
            }
            // The session never reaches the log; only that the logon succeeded.
            QORV_LOG_INFO("直销M3独立登录成功");
            // The new key is stored under keyOwner, the name it was looked up by, not under the
            // traderID the server returned. An empty key leaves the stored one untouched.
            if (!result->randomKey.isEmpty()) DirectSellM3_NSUserDefaultsTools().setRandomKey(result->randomKey, keyOwner);
            // From here on isTraderLoggedOn is true and the destination buttons respond.
            self->traderSessionID_ = QString::number(session);
            self->currentUserID_ = result->traderID.isEmpty() ? keyOwner : result->traderID;
            // Hide first, then lay out: layoutViews asks whether this panel is hidden to decide
            // where the destinations start, and hiding a child does not resize this screen.
            self->platformPanel_->hide();
            self->layoutViews();
            self->toast(QStringLiteral("%1账号%2登录成功")
                            .arg(Settings::string(marketNameKey(), QStringLiteral("购销M3测试市场")), self->currentUserID_));
        });
}

// Ends the platform session held in user_ and forgets the user at once, without waiting for the
// reply. The handler only logs the code, so a failed logout changes nothing on the screen.
void DirectSellM3_LogonVC::queryLogoutYR()
{
    if (!platform_) return;
    auto request = std::make_shared<Rurariv_LogoutUserRequestVO>();
    request->sessionID = user_.sessionID;
    request->userID = user_.userID;
    platform_->sendAsync<Rurariv_LogoutUserResponseVO>(
        std::shared_ptr<const Rurariv_LogoutUserRequestVO>(request), LifetimeGuard(this),
        [](TypedReply<Rurariv_LogoutUserResponseVO> reply) {
            QORV_LOG_INFO("退出Quilvaran用户登录信息%@", reply.ok() && reply.reply->result
                                                             ? QString::number(reply.reply->result->retCode())
                                                             : QString());
        });
    // Clearing comes after the request has taken its own copies of the session and user ID.
    user_ = {};
}

void DirectSellM3_LogonVC::openDestination(int index)
{
    // The index check protects the table access below, and the session check keeps a screen from
    // being opened before the trader logon.
    if (index < 0 || index >= destinations().size() || traderSessionID_.isEmpty()) return;
    // The result is null when nothing is registered under the name or the registered object has
    // another interface; the press is then ignored.
    const auto entry = std::dynamic_pointer_cast<DirectSellM3_TradeInterface>(
        ModuleRegistry::frameTrade(directSellM3Profile().entryClassName));
    if (!entry) return;
    TraderVO trader;
    trader.marketID = Settings::string(marketIDKey(), QStringLiteral("2"));
    trader.marketName = Settings::string(marketNameKey(), QStringLiteral("购销M3测试市场"));
    trader.traderID = currentUserID_;
    trader.sessionID = traderSessionID_;
    const QString url = Settings::string(tradeAddressKey());
    // The row, like the trader and the address, is copied into the task, so the worker reads no
    // member of this screen.
    const Destination d = destinations().at(index);
    QPointer<DirectSellM3_LogonVC> self(this);
    // The set-up waits for the server: off the GUI thread; the screen is pushed on it.
    DispatchQueue::global().async([self, entry, trader, url, d] {
        ViewController* screen = nullptr;
        switch (d.frame) {
        case Frame::Main: screen = entry->gotoMainViewByTraderVO(trader, url, d.functionKey, nullptr); break;
        case Frame::Delivery: screen = entry->gotoSettlementViewByTraderVO(trader, url, d.functionKey, nullptr); break;
        case Frame::Board: screen = entry->gotoPickBillViewByTraderVO(trader, url, d.functionKey, nullptr); break;
        }
        MainQueue::post([self, screen] {
            if (!screen) return;
            // The screen may have been closed or taken out of its navigation controller during the
            // set-up. Without a controller nobody takes over the new screen, so it is deleted
            // here.
            NavigationController* nav = self ? self->navigationController() : nullptr;
            if (nav) nav->pushViewController(screen, true);
            else delete screen;
        });
    });
}

void DirectSellM3_LogonVC::resizeEvent(QResizeEvent* event)
{
    DirectSellM3_BaseVC::resizeEvent(event);
    layoutViews();
}

void DirectSellM3_LogonVC::layoutViews()
{
    const qreal w = width();
    const qreal panelHeight = 300;
    View::setFrame(platformPanel_, QRectF(0, 0, w, panelHeight));
    View::setFrame(title_, QRectF(30, 20, w - 60, 30));
    View::setFrame(account_, QRectF(30, 60, w - 60, 36));
    View::setFrame(password_, QRectF(30, 110, w - 60, 36));
    View::setFrame(logon_, QRectF(30, 165, w - 60, 40));
    // The two preset buttons share the width inside the margins: with w = 390 each is 165 wide, at
    // x = 30 and x = 195.
    for (int i = 0; i < accountButtons_.size(); ++i)
        View::setFrame(accountButtons_[i], QRectF(30 + i * (w - 60) / 2, 220, (w - 60) / 2, 36));
    // The destinations move up once the platform panel is done with.
    const qreal top = platformPanel_->isHidden() ? 0 : panelHeight;
    View::setFrame(selectPanel_, QRectF(0, top, w, height() - top));
    // Three columns, with 60 for the side margins and 20 for the two gaps. With w = 390 a cell is
    // about 103.3 wide; button 4 falls in column 1 of row 1, at x of about 143.3 and y = 60 within
    // the panel.
    const qreal cell = (w - 60 - 20) / 3;
    for (int i = 0; i < destinationButtons_.size(); ++i)
        View::setFrame(destinationButtons_[i], QRectF(30 + (i % 3) * (cell + 10), 10 + (i / 3) * 50, cell, 40));
}

} // namespace qorv
