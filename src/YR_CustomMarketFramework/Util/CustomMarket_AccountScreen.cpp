#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace qorv {

DispatchQueue& platformRequestQueue()
{
    static DispatchQueue queue(QStringLiteral("platform account requests"), 1);
    return queue;
}

namespace PlatformActionRoad {

void failed(const QString& sender, const QorvError& error, const QString& unknownKey)
{
    if (!HttpTrade::requestWasSent(error)) {
        // Never went out whole: nothing was done, and the form keeps its texts.
        const QString text = HttpTrade::errorTextForCode(error.code);
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        CustomMarket_SystemTools::processNSError(&error, text);
        return;
    }
    const QString text = accountText(unknownKey.isEmpty() ? QStringLiteral("accountOutcomeUnknown") : unknownKey);
    QORV_LOG_ERROR("%@ occur error=%@", sender, text);
    CustomMarket_SystemTools::showErrorAlert(text);
}

void tell(const PlatformSuccess& success)
{
    if (success.message.isEmpty()) {
        if (success.closed) success.closed();
        return;
    }
    // Over whatever the window shows: the screen that sent may be gone.
    presentPrompt(nullptr, success.message, success.closed);
}

} // namespace PlatformActionRoad

CustomMarket_LogonUserInfoVO loggedOnUser()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    return memory->logonUserInfo ? *memory->logonUserInfo : CustomMarket_LogonUserInfoVO{};
}

void fillSession(QString& userCode, QString& sessionID)
{
    const CustomMarket_LogonUserInfoVO user = loggedOnUser();
    userCode = user.pinsCode;
    sessionID = user.sessionID;
}

CustomMarket_AccountScreen::CustomMarket_AccountScreen(QWidget* parent)
    : CustomMarket_BaseViewController(parent), form_(new QVBoxLayout(this))
{
    setBackgroundColor(QColor(242, 242, 242));
    form_->setContentsMargins(20, 20, 20, 20);
    form_->setSpacing(12);
    form_->setAlignment(Qt::AlignTop);
    actionLock_.setOnChange([this](bool acting) { showActing(acting); });
}

void CustomMarket_AccountScreen::showActing(bool acting)
{
    if (acting) {
        actingIndicator_ = ProgressHUD::showLoading(this);
        showActivityIndicatorView();
        return;
    }
    if (actingIndicator_) actingIndicator_->dismiss();
    hideActivityIndicatorView();
}

void CustomMarket_AccountScreen::setLocked(QWidget* field, bool locked)
{
    const QColor colour = locked ? QColor(Qt::lightGray) : QColor(Qt::white);
    View::setBackgroundColor(field, colour);
    if (auto* text = qobject_cast<TextField*>(field)) {
        text->setReadOnly(locked);
        // A text field fills itself with its own base colour over whatever lies behind it,
        // so the grey a locked field shows must be that colour too.
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, colour);
        text->setPalette(palette);
    } else {
        field->setEnabled(!locked);
    }
}

bool CustomMarket_AccountScreen::isLocked(const QWidget* field)
{
    if (auto* text = qobject_cast<const TextField*>(field)) return text->isReadOnly();
    return !field->isEnabled();
}

TextField* CustomMarket_AccountScreen::addField(const QString& placeholderKey, bool secret, QBoxLayout* into)
{
    auto* field = new TextField(this);
    field->setPlaceholderText(accountText(placeholderKey));
    field->setFixedHeight(40);
    if (secret) field->setEchoMode(QLineEdit::Password);
    View::setBackgroundColor(field, Qt::white);
    (into ? into : form_)->addWidget(field);
    return field;
}

void CustomMarket_AccountScreen::styleButton(Button* button, const QColor& colour, qreal radius)
{
    button->setBackgroundColor(colour);
    button->setTitleColor(colour == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white));
    Layer::of(button)->setCornerRadius(radius);
}

Button* CustomMarket_AccountScreen::addButton(const QString& titleKey, const QColor& colour, QBoxLayout* into)
{
    auto* button = new Button(accountText(titleKey), this);
    button->setFixedHeight(44);
    styleButton(button, colour, 5);
    (into ? into : form_)->addWidget(button);
    return button;
}

Label* CustomMarket_AccountScreen::addLabel(const QString& text, QBoxLayout* into)
{
    auto* label = new Label(text, this);
    label->setFixedHeight(24);
    (into ? into : form_)->addWidget(label);
    return label;
}

QWidget* CustomMarket_AccountScreen::addPanel(QVBoxLayout** layout, QBoxLayout* into)
{
    auto* panel = new QWidget(this);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    (into ? into : form_)->addWidget(panel);
    *layout = inner;
    return panel;
}

CodeRow CustomMarket_AccountScreen::addCodeRow(QBoxLayout* into, const QString& placeholderKey, const QString& idleKey,
                                               const QColor& colour)
{
    auto* row = new QHBoxLayout;
    TextField* field = addField(placeholderKey, false, row);
    auto* button = new Button(this);
    button->setFixedSize(130, 40);
    styleButton(button, colour, 4);
    auto* label = new Label(accountText(idleKey), button);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextColor(Qt::white);
    label->setGeometry(0, 0, 130, 40);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(button);
    (into ? into : form_)->addLayout(row);
    return {field, button, label};
}

void CustomMarket_AccountScreen::requestSmsCode(TextField* phone, const QString& type, Button* button,
                                                Label* countDownLabel, std::function<void()> afterSend)
{
    if (!CustomMarket_SystemTools::isValidatePhoneNumber(phone->text())) {
        presentPrompt(nullptr, accountText(QStringLiteral("txPhoneNumError")));
        return;
    }
    Rurariv_SendMessageRequestVO request;
    request.phone = phone->text();
    request.type = type;
    request.marketID = platformMarketID();
    QPointer<Button> b(button);
    QPointer<Label> l(countDownLabel);
    send<Rurariv_SendMessageResponseVO>(request, [this, b, l](Rurariv_SendMessageResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        CustomMarket_CodeCountdown::start(this, b, l, accountText(QStringLiteral("labelGetVerify")));
        presentPrompt(nullptr, accountText(QStringLiteral("send_success")));
    });
    if (afterSend) afterSend();
}

void CustomMarket_AccountScreen::popToRoot()
{
    if (NavigationController* nav = navigationController()) nav->popToRootViewController(true);
}

void CustomMarket_AccountScreen::promptThenPopToRoot(const QString& message)
{
    presentPrompt(nullptr, message, popToRootLater());
}

std::function<void()> CustomMarket_AccountScreen::popToRootLater()
{
    return [self = QPointer<CustomMarket_AccountScreen>(this)] {
        if (self) self->popToRoot();
    };
}

void CustomMarket_AccountScreen::sendBackPassword(TextField* phone, TextField* password, TextField* code,
                                                  Resendable empty, const QString& successKey)
{
    Rurariv_BackPasswordRequestVO request;
    request.phone = phone->text();
    request.password = password->text();
    request.validateCode = code->text();
    request.marketID = platformMarketID();
    // The new password may stand and the code is spent: the same form would set it again.
    PlatformAction<Rurariv_BackPasswordResponseVO> action(empty);
    action.unknownKey = QStringLiteral("backPasswordOutcomeUnknown");
    action.succeeded = [told = accountText(successKey), pop = popToRootLater()](Rurariv_BackPasswordResponseVO&) {
        return PlatformSuccess{told, pop};
    };
    action.shown = [empty](Rurariv_BackPasswordResponseVO&) { empty(); };
    sendAction(request, std::move(action));
}

void CustomMarket_AccountScreen::mousePressEvent(QMouseEvent* event)
{
    // A touch on the background ends editing.
    InputViews::endEditing(this);
    CustomMarket_BaseViewController::mousePressEvent(event);
}

// ---------------------------------------------------------------- code forms

CustomMarket_CodeFormScreen::CustomMarket_CodeFormScreen(const Texts& texts, QWidget* parent)
    : CustomMarket_AccountScreen(parent), texts_(texts)
{
    phone_ = addField(QString::fromLatin1(texts.phonePlaceholder));
    phone_->setKeyboardType(TextField::KeyboardType::NumberPad);
    code_ = addCodeRow(nullptr, QString::fromLatin1(texts.codePlaceholder), QString::fromLatin1(texts.idle), texts.codeButton);
    submit_ = addButton(QString::fromLatin1(texts.submit), blue());
    connect(code_.button, &Button::clicked, this, [this] { getVerifyCodeClick(); });
    connect(submit_, &Button::clicked, this, [this] { submitClick(); });
    FormKeys::setSubmit(this, submit_);
}

TextField* CustomMarket_CodeFormScreen::insertField(const QString& placeholderKey, bool secret)
{
    TextField* field = addField(placeholderKey, secret);
    form()->removeWidget(field);
    form()->insertWidget(1 + inserted_++, field);
    return field;
}

void CustomMarket_CodeFormScreen::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QString::fromLatin1(texts_.title)));
    styleButton(submit_, blue(), 5);
    addToolbarToKeyboard();
}

} // namespace qorv

