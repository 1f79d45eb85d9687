#include "BankM6/BankM6_ChangeFundPasswordVC.h"

#include "BankM6/BankM6_Records.h"
#include "BankM6/BankM6_SystemTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <QVBoxLayout>

namespace qorv {

BankM6_ChangeFundPasswordVC::BankM6_ChangeFundPasswordVC(QWidget* parent) : BankM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("BankM6_ChangeFundPasswordVC"));
    oldPassWordTF = new TextField(this);
    changePassWordTF = new TextField(this);
    repeatChangePassWordTF = new TextField(this);
    confirmButton = new Button(text(QStringLiteral("confirmButtonTitile")), this);
    resetButton = new Button(text(QStringLiteral("resetButtonTitle")), this);
}

QString BankM6_ChangeFundPasswordVC::validationFailureKey(const QString& oldPassword, const QString& newPassword,
                                                          const QString& repeatPassword)
{
    if (oldPassword.isEmpty()) return QStringLiteral("txOldPasswordIsNil");
    if (newPassword.isEmpty()) return QStringLiteral("txNewPasswordIsNil");
    if (repeatPassword.isEmpty()) return QStringLiteral("txRepeatPasswordIsNil");
    // The format is tested on the repetition; the next check carries it to the new one.
    if (!BankM6_SystemTools::validatePassword(repeatPassword)) return QStringLiteral("txRepeatPasswordWrongFormat");
    if (newPassword != repeatPassword) return QStringLiteral("txPasswordNotEqual");
    if (oldPassword == newPassword) return QStringLiteral("txOldNewPasswordEqual");
    return QString();
}

bool BankM6_ChangeFundPasswordVC::acceptsReplacement(const QString& current, const QString& replacement)
{
    if (replacement == QLatin1String(" ")) return false;
    if (stringContainsEmoji(replacement)) return false;
    if (replacement.isEmpty()) return true;
    return current.size() < kMaxLength;
}

void BankM6_ChangeFundPasswordVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("changeFundPassword")));
    initView();
}

void BankM6_ChangeFundPasswordVC::initView()
{
    View::setBackgroundColor(this, QColor(239, 239, 239));
    const struct {
        TextField* field;
        const char* placeholder;
    } fields[] = {{oldPassWordTF, "oldFundPasswordPlaceholder"},
                  {changePassWordTF, "newFundPasswordPlaceholder"},
                  {repeatChangePassWordTF, "repeatFundPasswordPlaceholder"}};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 20, 15, 20);
    layout->setSpacing(12);
    for (const auto& f : fields) {
        f.field->setEchoMode(QLineEdit::Password);
        f.field->setPlaceholderText(text(QString::fromLatin1(f.placeholder)));
        f.field->setMinimumHeight(44);
        TextField* field = f.field;
        field->setShouldChangeCharacters([](const QString& current, int, int, const QString& replacement) {
            return acceptsReplacement(current, replacement);
        });
        connect(field, &TextField::didBeginEditing, this, [this, field] { adaptKeyboardHeightByTextField(field); });
        connect(field, &TextField::didEndEditing, this, [this] { recoverViewFrame(); });
        layout->addWidget(field);
    }
    for (Button* b : {confirmButton, resetButton}) {
        b->setMinimumHeight(44);
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
        layout->addWidget(b);
    }
    confirmButton->setBackgroundColor(QColor(209, 65, 57));
    resetButton->setBackgroundColor(QColor(150, 150, 150));
    layout->addStretch(1);
    connect(confirmButton, &Button::clicked, this, [this] { buttonSignClicked(); });
    FormKeys::setSubmit(this, confirmButton);
    connect(resetButton, &Button::clicked, this, [this] { buttonResetClicked(); });
    addToolbarToKeyboard();
}

void BankM6_ChangeFundPasswordVC::viewWillDisappear(bool animated)
{
    BankM6_BaseVC::viewWillDisappear(animated);
    packUpKeyboard();
}

bool BankM6_ChangeFundPasswordVC::validateInputContent()
{
    const QString key =
        validationFailureKey(oldPassWordTF->text(), changePassWordTF->text(), repeatChangePassWordTF->text());
    if (key.isNull()) return true;
    tools().showFormCheckFailure(text(key), this);
    return false;
}

void BankM6_ChangeFundPasswordVC::buttonSignClicked()
{
    packUpKeyboard();
    if (validateInputContent()) changeFundPasswordQuery();
}

void BankM6_ChangeFundPasswordVC::buttonResetClicked()
{
    packUpKeyboard();
    for (TextField* f : {oldPassWordTF, changePassWordTF, repeatChangePassWordTF}) f->clear();
}

bool BankM6_ChangeFundPasswordVC::changeFundPasswordQuery()
{
    auto request = std::make_shared<BankM6_ChangeFundsPasswordRequestVO>();
    request->oPassword = bankProfile().encrypt(oldPassWordTF->text());
    request->nPassword = bankProfile().encrypt(changePassWordTF->text());
    QPointer<BankM6_ChangeFundPasswordVC> self(this);
    // The trader hears which fund password is now his even after leaving the screen.
    Movement movement([self] {
        if (self) self->clearResend();
    });
    movement.failureLog = "###修改密码请求出错:%@";
    movement.movesMoney = false;
    movement.unknownKey = "fundPasswordOutcomeUnknown";
    const QString succeeded = text(QStringLiteral("txChangePasswordSuccessEqual"));
    return sendMovement<BankM6_ChangeFundsPasswordResponseVO>(
        request, std::move(movement), [self, succeeded](const BankM6_ChangeFundsPasswordResponseVO&) {
            return toldThenBack(self, succeeded);
        });
}

void BankM6_ChangeFundPasswordVC::clearResend()
{
    // The change may stand: the old password may be his no more, and the same three fields
    // would send it again.
    for (TextField* f : {oldPassWordTF, changePassWordTF, repeatChangePassWordTF}) f->clear();
}

} // namespace qorv
