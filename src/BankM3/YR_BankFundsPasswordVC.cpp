/*
 * Collects a new funds password on one of two pages and sends it together with the current one. A
 * Kind fixes the rules, the alert texts and whether the page closes after success;
 * currentPassword() supplies the old password, either typed or handed over beforehand. submit()
 * runs validateForm(), which turns the keys from formFailures() into one alert, and sends only a
 * form with no failures. Callbacks reach the page through a QPointer, because an answer can arrive
 * after the page has been destroyed.
 */
#include "BankM3/YR_BankFundsPasswordVC.h"

#include "BankM3/YR_BankRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace qorv {

namespace {
const QString kNil = QStringLiteral("YR_Bank_tx_password_nil");
const QString kSureError = QStringLiteral("YR_Bank_tx_password_sure_error");
const QString kFormatError = QStringLiteral("YR_Bank_txPasswordError");
} // namespace

// Every call returns the same function-local static. That matters because the form stores a
// reference to its Kind, not a copy, so the object has to outlive each page.
const YR_BankPasswordFormVC::Kind& YR_BankPasswordFormVC::firstSetting()
{
    // The first-setting page's alert keys are spelt with capitals.
    static const Kind kind{false, "[0-9]{6}", "YR_Bank_PromptInfo", "YR_Bank_ConfirmButtonTitile", false};
    return kind;
}

// Letters here are ASCII only: "abc123" passes, "abc12" is one character short and "abc-123" fails
// on the hyphen. This kind also demands the current password and closes the page after success.
const YR_BankPasswordFormVC::Kind& YR_BankPasswordFormVC::change()
{
    static const Kind kind{true, "[a-zA-Z0-9]{6,32}", "YR_Bank_promptInfo", "YR_Bank_confirmButtonTitile", true};
    return kind;
}

bool YR_BankPasswordFormVC::validatePassword(const Kind& kind, const QString& password)
{
    // Anchoring makes the pattern cover the whole text. Unanchored, [0-9]{6} would accept
    // "1234567", since six digits in a row occur within it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QString::fromLatin1(kind.passwordPattern)));
    return pattern.match(password).hasMatch();
}

// Each rule is tested on its own, so one input can break several. For the first setting, an empty
// password repeated as "12345" gives all three keys; for the change, an empty old password with
// "abc123" typed twice gives only the first. Two empty fields still add that key once.
QStringList YR_BankPasswordFormVC::formFailures(const Kind& kind, const QString& oldPassword, const QString& password,
                                                const QString& surePassword)
{
    QStringList keys;
    if (password.isEmpty() || (kind.typesOldPassword && oldPassword.isEmpty())) keys << kNil;
    if (password != surePassword) keys << kSureError;
    if (!validatePassword(kind, password)) keys << kFormatError;
    return keys;
}

YR_BankPasswordFormVC::YR_BankPasswordFormVC(const Kind& kind, QWidget* parent) : YR_BankBaseVC(parent), kind_(kind)
{
    // Stays null on the first-setting page, so loops over the three fields test each pointer
    // before using it.
    if (kind_.typesOldPassword) oldPasswordTF = new TextField(this);
    passwordTF = new TextField(this);
    surePasswordTF = new TextField(this);
    submitBtn = new Button(text(QStringLiteral("YR_Bank_submitButtonTitle")), this);
}

void YR_BankPasswordFormVC::viewDidLoad()
{
    YR_BankBaseVC::viewDidLoad();
    initView();
    setLogoTitle(text(QStringLiteral("YR_Bank_setfundspasswordTitle")));
}

void YR_BankPasswordFormVC::initView()
{
    // The fields are added to the layout in this order, and a null old-password entry is skipped.
    const struct {
        TextField* field;
        const char* placeholder;
        const char* name;
    } fields[] = {{oldPasswordTF, "YR_Bank_oldPasswordPlaceholder", "oldPasswordTF"},
                  {passwordTF, "YR_Bank_passwordPlaceholder", "passwordTF"},
                  {surePasswordTF, "YR_Bank_surePasswordPlaceholder", "surePasswordTF"}};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 20, 15, 20);
    layout->setSpacing(12);
    for (const auto& f : fields) {
        if (!f.field) continue;
        TextField* field = f.field;
        field->setObjectName(QString::fromLatin1(f.name));
        field->setEchoMode(QLineEdit::Password);
        field->setPlaceholderText(text(QString::fromLatin1(f.placeholder)));
        field->setMinimumHeight(44);
        connect(field, &TextField::didBeginEditing, this, [this, field] { adaptKeyboardHeightByTextField(field); });
        layout->addWidget(field);
    }
    submitBtn->setObjectName(QStringLiteral("submitBtn"));
    submitBtn->setMinimumHeight(44);
    submitBtn->setTitleColor(Qt::white);
    submitBtn->setBackgroundColor(QColor(233, 48, 56));
    Layer::of(submitBtn)->setCornerRadius(5);
    layout->addWidget(submitBtn);
    layout->addStretch(1);
    connect(submitBtn, &Button::clicked, this, [this] { submit(); });
    // Return goes on to the next field, and in the last one sends the form as the button
    // under it does: a trader typing the passwords never has to reach for it.
    FormKeys::setSubmit(this, submitBtn);
    addToolbarToKeyboard();
}

void YR_BankPasswordFormVC::mousePressEvent(QMouseEvent* event)
{
    hiddenKeyBoardAction();
    YR_BankBaseVC::mousePressEvent(event);
}

void YR_BankPasswordFormVC::hiddenKeyBoardAction()
{
    recoverViewFrame();
}

bool YR_BankPasswordFormVC::validateForm()
{
    const QStringList keys = formFailures(kind_, currentPassword(), passwordTF->text(), surePasswordTF->text());
    if (keys.isEmpty()) return true;
    QStringList lines;
    for (const QString& key : keys) lines << text(key);
    ModuleAlerts::showMessage(module().moduleKey(), AlertCause::repeating(QStringLiteral("form check")), text(QString::fromLatin1(kind_.alertTitleKey)),
                              lines.join(QLatin1Char('\n')), text(QString::fromLatin1(kind_.alertConfirmKey)),
                              AlertAction::Style::Default);
    return false;
}

bool YR_BankPasswordFormVC::submit()
{
    hiddenKeyBoardAction();
    if (!validateForm()) return false;
    auto request = std::make_shared<YR_BankChangeFundsPasswordRequestVO>();
    request->fundsPassword_old = currentPassword();
    request->fundsPassword_new = passwordTF->text();
    QPointer<YR_BankPasswordFormVC> self(this);
    // The trader hears which funds password is now his even after leaving the page.
    Movement movement([self] {
        if (self) self->clearResend();
    });
    movement.failureLog = "%@";
    movement.movesMoney = false;
    movement.unknownKey = "fundPasswordOutcomeUnknown";
    movement.answered = [self](bool succeeded) {
        // A refused change keeps the typed text here, so the trader can correct it; only success
        // clears it.
        if (self && succeeded) self->succeeded();
    };
    // The text and the flag are copied now because the reply handler may run after the page is
    // gone, when neither text() nor kind_ can be reached.
    const QString told = text(QStringLiteral("YR_Bank_setFundsPassword_ok"));
    const bool leaves = kind_.leavesOnSuccess;
    return sendMovement<YR_BankChangeFundsPasswordResponseVO>(
        request, std::move(movement), [self, told, leaves](const YR_BankChangeFundsPasswordResponseVO&) {
            if (leaves) return toldThenBack(self, told);
            MovementSuccess success;
            success.message = told;
            return success;
        });
}

void YR_BankPasswordFormVC::succeeded()
{
    // The passwords are spent: a page that stays must not offer them to a second tap.
    for (TextField* field : {passwordTF, surePasswordTF, oldPasswordTF})
        if (field) field->clear();
}

// Only the typed fields are emptied. A password held from setOldpassword() stays, so the
// first-setting page can still send it.
void YR_BankPasswordFormVC::clearResend()
{
    // The change may stand: what was typed would send it again.
    for (TextField* field : {passwordTF, surePasswordTF, oldPasswordTF})
        if (field) field->clear();
}

YR_BankFirstSetFundsPasswordVC::YR_BankFirstSetFundsPasswordVC(QWidget* parent)
    : YR_BankPasswordFormVC(firstSetting(), parent)
{
    setObjectName(QStringLiteral("YR_BankFirstSetFundsPasswordVC"));
}

// Assigning a null string makes hasOldpassword() false again; the base then clears the fields.
void YR_BankFirstSetFundsPasswordVC::succeeded()
{
    // The password the gate handed over is spent: it is no longer the trader's.
    oldpassword_ = QString();
    YR_BankPasswordFormVC::succeeded();
}

YR_BankFundsPasswordVC::YR_BankFundsPasswordVC(QWidget* parent) : YR_BankPasswordFormVC(change(), parent)
{
    setObjectName(QStringLiteral("YR_BankFundsPasswordVC"));
}

// Relies on the change() kind, whose typesOldPassword makes the constructor create this field;
// with firstSetting() the pointer would be null.
QString YR_BankFundsPasswordVC::currentPassword() const
{
    return oldPasswordTF->text();
}

} // namespace qorv
