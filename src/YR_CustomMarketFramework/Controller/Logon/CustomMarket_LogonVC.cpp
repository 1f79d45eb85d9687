/*
 * Logs a platform user on by name or phone number, and by WeChat or QQ. A form logon runs from
 * logonClick through validateForm to handleLogon, which stores the user and then either opens the
 * activation page or keeps the device's user code, closes the session and leaves. A social logon
 * sends a state value out with the request, accepts an answer that brings it back, and stores the
 * user code from the platform's reply. logonType_ (0 name, 1 phone), code_ and pendingState_ carry
 * what these steps share.
 */
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"

#include "Quotation/QuotationCommunicate.h"

#include "PlatformRecords/AccountRecords.h"
#include "PlatformRecords/SocialLogonRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SocialServices.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>
#include <QRandomGenerator>

namespace qorv {

namespace {
const QString kLogonStoryboard = QStringLiteral("CustomMarket_LogonStoryboard");

// Answers the social logons share: only code 0 counts, and a success without a user code
// keeps the stored one.
template <typename Reply>
void keepSocialUserCode(Reply& reply)
{
    const auto& result = *reply.result;
    // Zero is the success here, unlike in handleLogon, where a positive code is the session ID and
    // zero is a failure. The two kinds of reply cannot share one test.
    if (result.retCode() == 0) {
        CustomMarket_NSUserDefaultsTools::setActiveCode(result.userCodeToKeep(CustomMarket_NSUserDefaultsTools::activeCode()));
        return;
    }
    CustomMarket_SystemTools::processErrorResponse(&reply, result.retCode(), result.message());
}
} // namespace

CustomMarket_LogonVC::CustomMarket_LogonVC(QWidget* parent) : CustomMarket_AccountScreen(parent)
{
    auto* kinds = new QHBoxLayout;
    userNameLogonBtn_ = new Button(accountText(QStringLiteral("logonByUserName")), this);
    phoneNumLogonBtn_ = new Button(accountText(QStringLiteral("logonByPhoneNum")), this);
    // logonTypeClick tells the two buttons apart by this tag: zero is the logon by name, anything
    // else the logon by phone number.
    View::setTag(phoneNumLogonBtn_, 1);
    for (Button* b : {userNameLogonBtn_, phoneNumLogonBtn_}) {
        b->setFixedHeight(40);
        b->setTitleColor(Qt::black);
        kinds->addWidget(b);
    }
    form()->addLayout(kinds);
    userNameTF_ = addField(QStringLiteral("logonUserNamePlaceholder"));
    passwordTF_ = addField(QStringLiteral("logonPasswordPlaceholder"), true);
    auto* codeRow = new QHBoxLayout;
    verifyCodeTF_ = addField(QStringLiteral("logonVerifyCodePlaceholder"), false, codeRow);
    verifyCodeView_ = new CustomMarket_AuthCodeView(0, this);
    verifyCodeView_->setFixedSize(100, 40);
    codeRow->addWidget(verifyCodeView_);
    form()->addLayout(codeRow);
    logonBtn_ = addButton(QStringLiteral("logonButtonTitle"), blue());
    registerButton_ = addButton(QStringLiteral("registerButtonTitle"), Qt::white);
    auto* links = new QHBoxLayout;
    backPwdBtn_ = new Button(accountText(QStringLiteral("forgetPassword")), this);
    backUserIDBtn_ = new Button(accountText(QStringLiteral("forgetUserID")), this);
    for (Button* b : {backPwdBtn_, backUserIDBtn_}) {
        b->setTitleColor(blue());
        links->addWidget(b);
    }
    form()->addLayout(links);
    otherLogonView_ = new QWidget(this);
    auto* other = new QHBoxLayout(otherLogonView_);
    weixinBtn_ = new Button(accountText(QStringLiteral("weixinLogon")), otherLogonView_);
    quilvaraanBtn_ = new Button(accountText(QStringLiteral("qqLogon")), otherLogonView_);
    other->addWidget(weixinBtn_);
    other->addWidget(quilvaraanBtn_);
    form()->addWidget(otherLogonView_);

    connect(userNameLogonBtn_, &Button::clicked, this, [this] { logonTypeClick(userNameLogonBtn_); });
    connect(phoneNumLogonBtn_, &Button::clicked, this, [this] { logonTypeClick(phoneNumLogonBtn_); });
    connect(logonBtn_, &Button::clicked, this, &CustomMarket_LogonVC::logonClick);
    connect(registerButton_, &Button::clicked, this, &CustomMarket_LogonVC::registerClick);
    connect(backPwdBtn_, &Button::clicked, this, &CustomMarket_LogonVC::backPwdClick);
    connect(backUserIDBtn_, &Button::clicked, this, &CustomMarket_LogonVC::backUserIDClick);
    connect(weixinBtn_, &Button::clicked, this, &CustomMarket_LogonVC::weiXinLogonBtnClick);
    connect(quilvaraanBtn_, &Button::clicked, this, &CustomMarket_LogonVC::quilVaRanLogonBtnClick);
    // Return walks the fields and logs on from the last one.
    FormKeys::setSubmit(this, logonBtn_);
}

void CustomMarket_LogonVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("logonTitle")));
    // This screen supplies the digits of the code picture through authCodeView, and validateForm
    // later compares the typed code with them.
    verifyCodeView_->setDataSource(this);
    // Mode and button colours are set together: white marks the chosen kind and grey the other.
    // logonTypeClick keeps to the same pairing.
    logonType_ = 0;
    styleButton(logonBtn_, blue(), 5);
    Layer::of(registerButton_)->setCornerRadius(4);
    Layer::of(registerButton_)->setBorderWidth(1);
    Layer::of(registerButton_)->setBorderColor(QColor(215, 214, 214));
    userNameLogonBtn_->setBackgroundColor(Qt::white);
    phoneNumLogonBtn_->setBackgroundColor(grey());
    addToolbarToKeyboard();
    // The row is shown as a whole when at least one of the two apps is installed, so both buttons
    // appear even if just one app is there.
    otherLogonView_->setVisible(SocialServices::isWeChatInstalled() || SocialServices::isQQInstalled());
}

void CustomMarket_LogonVC::viewWillAppear(bool animated)
{
    CustomMarket_AccountScreen::viewWillAppear(animated);
    // Also runs on the way back from a pushed page such as registration or activation, and asks
    // for the code view to be drawn anew.
    verifyCodeView_->setNeedsDisplay();
}

QString CustomMarket_LogonVC::authCodeView(CustomMarket_AuthCodeView*, int type)
{
    // Type 0 is the one kind answered. The return comes before code_ is touched, so a question of
    // another type leaves the expected code as it was.
    if (type != 0) return QString();
    QString code;
    for (int i = 0; i < 4; ++i) {
        // digits_ replaces the random source when it is set, which makes the code predictable.
        // Either source is asked for a number below 10.
        const int digit = digits_ ? digits_(10) : static_cast<int>(QRandomGenerator::global()->bounded(10));
        code += QString::number(digit);
    }
    // The string handed out for drawing is also the one validateForm compares with, so both have
    // to be set in the same call. It is built as text to keep leading zeros: 0, 7, 0 and 4 give
    // "0704".
    code_ = code;
    return code;
}

void CustomMarket_LogonVC::clearFields()
{
    for (TextField* f : {userNameTF_, passwordTF_, verifyCodeTF_}) f->setText(QStringLiteral(""));
}

void CustomMarket_LogonVC::logonTypeClick(Button* sender)
{
    // What was typed as a user name makes no sense as a phone number, so a change of kind starts
    // from an empty form and a redrawn code.
    clearFields();
    for (TextField* f : {userNameTF_, passwordTF_, verifyCodeTF_}) InputViews::resignFirstResponder(f);
    verifyCodeView_->setNeedsDisplay();
    if (View::tag(sender) != 0) {
        logonType_ = 1;
        userNameLogonBtn_->setBackgroundColor(grey());
        phoneNumLogonBtn_->setBackgroundColor(Qt::white);
        // One field serves both kinds of logon. Its placeholder and keyboard change with
        // logonType_, which also decides the checks and the request type.
        userNameTF_->setPlaceholderText(accountText(QStringLiteral("logonPhoneNumPlaceholder")));
        userNameTF_->setKeyboardType(TextField::KeyboardType::NumberPad);
    } else {
        logonType_ = 0;
        phoneNumLogonBtn_->setBackgroundColor(grey());
        userNameLogonBtn_->setBackgroundColor(Qt::white);
        userNameTF_->setPlaceholderText(accountText(QStringLiteral("logonUserNamePlaceholder")));
        userNameTF_->setKeyboardType(TextField::KeyboardType::Default);
    }
}

bool CustomMarket_LogonVC::validateForm()
{
    // The chain stops at the first failing check, so key names one problem at most. A password of
    // 5 characters gives txPasswordLengthError, and one of 6 goes on to the code check. The phone
    // format is tested for a logon by phone number only.
    QString key;
    const QString name = userNameTF_->text();
    if (name.isEmpty()) key = logonType_ == 1 ? QStringLiteral("txPhoneNumIsNil") : QStringLiteral("txUserNameIsNil");
    else if (logonType_ == 1 && !CustomMarket_SystemTools::isValidatePhoneNumber(name)) key = QStringLiteral("txPhoneNumError");
    else if (passwordTF_->text().isEmpty()) key = QStringLiteral("txPasswordIsNil");
    else if (passwordTF_->text().size() <= 5) key = QStringLiteral("txPasswordLengthError");
    else if (verifyCodeTF_->text().isEmpty() || verifyCodeTF_->text().compare(code_, Qt::CaseInsensitive) != 0)
        key = QStringLiteral("txVerifyCodeError");
    if (key.isEmpty()) return true;
    showAlertControlWithArray({accountText(key)});
    return false;
}

void CustomMarket_LogonVC::logonClick()
{
    for (TextField* f : {userNameTF_, passwordTF_, verifyCodeTF_}) InputViews::resignFirstResponder(f);
    if (!validateForm()) return;
    Rurariv_LogonRequestVO request;
    request.userID = userNameTF_->text();
    request.password = passwordTF_->text();
    request.logonWay = QStringLiteral("2");
    // The request counts the kinds from one: logonType_ 0 goes out as "1" and 1 as "2".
    request.logonType = logonType_ == 0 ? QStringLiteral("1") : QStringLiteral("2");
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    send<Rurariv_LogonResponseVO>(request, [this](Rurariv_LogonResponseVO& reply) { handleLogon(reply); });
}

void CustomMarket_LogonVC::handleLogon(Rurariv_LogonResponseVO& reply)
{
    // Message and code are judged together. Code 52 without a message is a logon with session
    // "52"; code 52 with a message, or code 0 without one, is a failure, and the latter shows the
    // logonFailed text because it brings none of its own.
    const auto& result = *reply.result;
    // A session ID is a positive return code; an empty message with any other code is
    // no logon at all.
    if (result.message() != QLatin1String("") || result.retCode() <= 0) {
        // After a refusal the whole form is emptied and the code redrawn, so the next try does not
        // reuse the code just shown.
        clearFields();
        verifyCodeView_->setNeedsDisplay();
        const QString message = result.message().isEmpty() ? accountText(QStringLiteral("logonFailed")) : result.message();
        CustomMarket_SystemTools::processErrorResponse(&reply, result.retCode(), message);
        return;
    }
    auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
    user->userID = result.userID;
    user->name = result.name;
    user->phone = result.phone;
    user->mail = result.mail;
    user->pinsCode = result.pinscode;
    user->sessionID = QString::number(result.retCode());
    // Stored before toActive, because the activation screen asks for the logged-on user as soon as
    // it loads and sends the session ID with its requests.
    CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    // The trade tab turns to this user's bound and history traders, and quotation to this
    // user's own commodities and display settings (kept per user), so that nothing one user
    // chooses is stored under another's name.
    if (CustomMarket_MemoryData::GetInstance()->tradeManagerCommunicate) TradeManagerCommunicate::changePlatformUser(user->userID);
    if (CustomMarket_MemoryData::GetInstance()->isQuotationCommunicateInit()) QuotationCommunicate::setUserID(user->userID);
    clearFields();
    // No user code means this device is not yet bound to the account. The return skips the logout
    // below on purpose: activation still needs the session.
    if (result.pinscode.isEmpty()) {
        toActive();
        return;
    }
    // The device is known: the user code is all this logon was for, so the session is
    // closed straight away.
    auto logout = std::make_shared<Rurariv_LogoutUserRequestVO>();
    logout->sessionID = user->sessionID;
    logout->userID = user->userID;
    showActivityIndicatorView();
    CustomMarket_MemoryData::GetInstance()->quilvr_httpTrade->sendAsync<Rurariv_LogoutUserResponseVO>(
        std::shared_ptr<const Rurariv_LogoutUserRequestVO>(logout), this, [this](TypedReply<Rurariv_LogoutUserResponseVO> r) {
            // The indicator goes first, whatever the outcome. A failed logout is reported and
            // nothing more: the stored user and the user code stay.
            hideActivityIndicatorView();
            if (!r.ok()) reportTransportFailure(this, *r.error);
        });
    // Does not wait for the logout's answer, so the device keeps its user code even if closing the
    // session fails.
    CustomMarket_NSUserDefaultsTools::setActiveCode(result.pinscode);
    // The trader is logged on: the logon page, and the activation page a first logon on
    // this device passed through, give way to the page the logon was opened from. Left
    // standing, a logged-on trader would face a logon page once more.
    leaveLogon();
}

void CustomMarket_LogonVC::leaveLogon()
{
    NavigationController* nav = navigationController();
    if (!nav) return;
    // Looks for this page's own place instead of popping the top one, so pages above it go as
    // well. In a stack of home, market, logon the index is 2 and the target is market. At index 0
    // there is nothing beneath to return to, and -1 means the page is not in the stack; both leave
    // the stack alone.
    const QList<ViewController*> stack = nav->viewControllers();
    const qsizetype at = stack.indexOf(this);
    if (at > 0) nav->popToViewController(stack.at(at - 1), true);
}

void CustomMarket_LogonVC::push(const QString& identifier)
{
    ViewController* screen = Storyboard(kLogonStoryboard).instantiate(identifier);
    // An identifier that yields no screen leaves the user on this page.
    if (!screen) return;
    // The new screen was made without a parent. The navigation controller receives it, and with no
    // controller there is nobody to own it, so it is deleted here.
    if (NavigationController* nav = navigationController()) nav->pushViewController(screen, true);
    else delete screen;
}

void CustomMarket_LogonVC::toActive()
{
    push(QStringLiteral("CustomMarket_ActivateVC"));   // "activeSegue"
}

void CustomMarket_LogonVC::registerClick()
{
    push(QStringLiteral("CustomMarket_RegisterWithQuestionVC"));
}

void CustomMarket_LogonVC::backPwdClick()
{
    push(QStringLiteral("CustomMarket_BackPwdWithPhoneOrQuestionVC"));
}

void CustomMarket_LogonVC::backUserIDClick()
{
    push(QStringLiteral("CustomMarket_BackUserIDVC"));
}

// Makes a new random state and remembers it as the one expected. WeChat and QQ share this single
// slot: starting a second request replaces the state of the first, whose answer is then ignored.
QString CustomMarket_LogonVC::newState()
{
    // A response is only believed when it carries the state of our own request.
    pendingState_ = QString::number(QRandomGenerator::global()->generate64(), 36);
    return pendingState_;
}

void CustomMarket_LogonVC::weiXinLogonBtnClick()
{
    // newState is evaluated as an argument, so the expected state is stored before the request
    // leaves and even an immediate answer finds it.
    SocialServices::sendAuthRequest(SocialServices::Service::WeChat, QStringLiteral("snsapi_userinfo"), newState());
}

void CustomMarket_LogonVC::onResp(const QString& code, const QString& state)
{
    // The test for an empty pendingState_ matters on its own: with no request open, an answer
    // without a state would otherwise compare equal and pass.
    if (code.isEmpty() || pendingState_.isEmpty() || state != pendingState_) return;
    // A state is good for one answer. Once cleared, the same answer arriving again is dropped by
    // the check above.
    pendingState_.clear();
    FrameWork_WeiXinLoadingRequestVO request;
    request.code = code;
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    // The handler uses nothing of this screen. It stores the user code and does not set a
    // logged-on user or leave the page.
    send<FrameWork_WeiXinLoadingResponseVO>(request, [](FrameWork_WeiXinLoadingResponseVO& reply) { keepSocialUserCode(reply); });
}

void CustomMarket_LogonVC::quilVaRanLogonBtnClick()
{
    QQLogin();
}

void CustomMarket_LogonVC::QQLogin()
{
    SocialServices::sendAuthRequest(SocialServices::Service::QQ,
                                    QStringLiteral("get_user_info,get_simple_userinfo,get_info"), newState());
}

void CustomMarket_LogonVC::tencentDidLogin(const QString& accessToken, const QString& openId, const QString& state)
{
    // The same gate as in onResp, on the same pendingState_: an answer counts if it brings a token
    // and the state of the request opened last.
    if (accessToken.isEmpty() || pendingState_.isEmpty() || state != pendingState_) return;
    pendingState_.clear();
    Framework_QQLogonRequestVO request;
    // QQ hands over an access token and an open ID where WeChat gives a single code, and both
    // values go to the platform.
    request.accessToken = accessToken;
    request.openID = openId;
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    send<Framework_QQLoginResponseVO>(request, [](Framework_QQLoginResponseVO& reply) { keepSocialUserCode(reply); });
}

} // namespace qorv
