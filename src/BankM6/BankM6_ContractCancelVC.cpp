#include "BankM6/BankM6_ContractCancelVC.h"

#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {
// The clearing bank of the market: its contract is not the trader's to cancel here.
const QString kCancelExcludedBankID = QStringLiteral("02500");

// The page's typing limits: no lone blank; a limit tests the length before the change.
bool cancelFieldAccepts(int limit, const QString& current, const QString& replacement)
{
    if (replacement.isEmpty()) return true;
    if (replacement == QLatin1String(" ")) return false;
    return limit <= 0 || current.size() < limit;
}
} // namespace

BankM6_ContractCancelVC::BankM6_ContractCancelVC(QWidget* parent) : BankM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("BankM6_ContractCancelVC"));
    bankTitleLabel = new Label(text(QStringLiteral("cancelContractBank")), this);
    fundPasswordTitleLabel = new Label(text(QStringLiteral("fundPassword")), this);
    bankPasswordTitleLabel = new Label(text(QStringLiteral("bankPassword")), this);
    bankPasswordTitleLabel->setAdjustsFontSizeToFitWidth(true);
    bankPasswordTitleLabel->setNumberOfLines(2);
    selectBankTF = bankM6PickerField(this, QStringLiteral("selectBankTF"));
    fundPasswordTF = bankM6FormField(this, QStringLiteral("fundPasswordTF"));
    bankPasswordTF = bankM6FormField(this, QStringLiteral("bankPasswordTF"));
    fundPasswordTF->setShouldChangeCharacters([](const QString& current, int, int, const QString& r) {
        return cancelFieldAccepts(kFundPasswordLength, current, r);
    });
    bankPasswordTF->setShouldChangeCharacters([](const QString& current, int, int, const QString& r) {
        return cancelFieldAccepts(kBankPasswordLength, current, r);
    });
    for (TextField* secret : {fundPasswordTF, bankPasswordTF}) secret->setEchoMode(QLineEdit::Password);
    bankSelectPickerView = new PickerView(this);
    bankSelectPickerView->hide();
    bankSelectPickerView->setDataSource(this);
    InputViews::setInputView(selectBankTF, bankSelectPickerView);
    connect(selectBankTF, &TextField::didBeginEditing, this, [this] {
        if (current_) return;
        current_ = unsignableBankArray_.value(0);
        setSelectedBankWithVO(current_);
        bankSelectPickerView->selectRow(0, 0);
    });
    resetButton = new Button(text(QStringLiteral("resetButtonTitle")), this);
    cancelButton = new Button(text(QStringLiteral("cancelContractButton")), this);
    resetButton->setBackgroundColor(QColor(150, 150, 150));
    cancelButton->setBackgroundColor(QColor(233, 50, 51));
    for (Button* b : {resetButton, cancelButton}) {
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
    }
    connect(resetButton, &Button::clicked, this, [this] { buttonResetClicked(); });
    connect(cancelButton, &Button::clicked, this, [this] { buttonUnsignClicked(); });
    FormKeys::setSubmit(this, cancelButton);
}

QList<BankM6_ContractCancelVC::BankRow> BankM6_ContractCancelVC::cancellableBanks(
    const BankM6_MemoryData::BankRows& catalogue)
{
    QList<BankRow> out;
    for (const BankRow& bank : catalogue)
        if (bank && bankM6FlagIs(bank->isSupportDeleteRegest, 0) && bankM6FlagIs(bank->registStatus, 1) &&
            bank->bankID != kCancelExcludedBankID)
            out.append(bank);
    return out;
}

void BankM6_ContractCancelVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    setUnsignableBankArray();
    setSelectedBankWithVO(nullptr);
    addToolbarToKeyboard();
}

void BankM6_ContractCancelVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    refreshIfBackFromBankWebPage();
}

void BankM6_ContractCancelVC::setUnsignableBankArray()
{
    unsignableBankArray_ = {std::make_shared<BankM6_BanksInfoQueryRepRecVO>()};
    if (const auto memory = BankM6_MemoryData::existing()) unsignableBankArray_.append(cancellableBanks(*memory->bankInfoArray()));
    bankSelectPickerView->reloadAllComponents();
    selectBankTF->setText(text(QStringLiteral("pleaseSelectBank")));
}

QString BankM6_ContractCancelVC::titleForRow(PickerView*, int row, int)
{
    const BankRow bank = unsignableBankArray_.value(row);
    return bank && !bank->bankID.isEmpty() ? bank->bankName : text(QStringLiteral("pleaseSelectBank"));
}

void BankM6_ContractCancelVC::selectBankRow(int row)
{
    if (row < 0 || row >= unsignableBankArray_.size()) return;
    current_ = unsignableBankArray_.at(row);
    setSelectedBankWithVO(current_);
    fundPasswordTF->clear();
    bankPasswordTF->clear();
}

bool BankM6_ContractCancelVC::fundRowShown() const
{
    return current_ && !current_->bankID.isEmpty() && !bankM6FlagIs(current_->askFundPassword_DeleteRegest, 1);
}

bool BankM6_ContractCancelVC::bankRowShown() const
{
    return current_ && !current_->bankID.isEmpty() && !bankM6FlagIs(current_->askBankPassword_DeleteRegest, 1);
}

void BankM6_ContractCancelVC::setSelectedBankWithVO(const BankRow& bank)
{
    if (bank && !bank->bankID.isEmpty()) {
        bankPasswordTitleLabel->setText(bank->bankPasswordName);
        selectBankTF->setText(bank->bankName);
    } else {
        bankPasswordTitleLabel->setText(text(QStringLiteral("bankPassword")));
        selectBankTF->setText(text(QStringLiteral("pleaseSelectBank")));
    }
    relayout();
}

void BankM6_ContractCancelVC::changePageWithLastestDatasource()
{
    setUnsignableBankArray();
    current_.reset();
    setSelectedBankWithVO(nullptr);
    fundPasswordTF->clear();
    bankPasswordTF->clear();
}

QString BankM6_ContractCancelVC::formFailure() const
{
    const QString bankText = selectBankTF->text();
    if (bankText.isEmpty() || bankText == text(QStringLiteral("pleaseSelectBank")))
        return text(QStringLiteral("pleaseSelectBank"));
    if (fundRowShown() && fundPasswordTF->text().isEmpty()) return text(QStringLiteral("pleaseInputFundPassword"));
    if (bankRowShown()) {
        if (bankPasswordTF->text().isEmpty()) return QStringLiteral("请输入%1").arg(bankPasswordTitleLabel->text());
        if (bankPasswordTF->text().size() != kBankPasswordLength) return text(QStringLiteral("bankPasswordNot6DigitError"));
    }
    return QString();
}

bool BankM6_ContractCancelVC::validateForm()
{
    const QString failure = formFailure();
    if (failure.isNull()) return true;
    ViewController* parent = parentViewController();
    tools().showFormCheckFailure(failure, parent ? static_cast<QWidget*>(parent) : this);
    return false;
}

void BankM6_ContractCancelVC::buttonUnsignClicked()
{
    packUpKeyboard();
    if (!validateForm()) return;
    QPointer<BankM6_ContractCancelVC> self(this);
    confirmAction(text(QStringLiteral("confirmUnsign?")), [self] {
        if (self) self->queryUnsignBank();
    });
}

void BankM6_ContractCancelVC::buttonResetClicked()
{
    packUpKeyboard();
    changePageWithLastestDatasource();
}

bool BankM6_ContractCancelVC::queryUnsignBank()
{
    if (!current_ || current_->bankID.isEmpty()) return false;
    auto request = std::make_shared<BankM6_DeleteRegestBankRequestVO>();
    request->bankID = current_->bankID;
    // A password the bank does not ask stays unset and is left out of the request.
    if (bankRowShown()) request->bankPassword = bankProfile().encrypt(bankPasswordTF->text());
    if (fundRowShown()) request->fundsPassword = bankProfile().encrypt(fundPasswordTF->text());
    const QString bankName = selectBankTF->text();
    QPointer<BankM6_ContractCancelVC> self(this);
    Movement movement([self] {
        if (!self) return;
        self->fundPasswordTF->clear();
        self->bankPasswordTF->clear();
    });
    movement.failureLog = "###解约请求出错:%@";
    // The catalogue tells whether the contract is still there; the pages rebuild from it.
    movement.requery = [self] {
        if (self) self->askFrameToUpdate();
    };
    const QString succeeded = bankName + text(QStringLiteral("unsignSucceed"));
    return sendMovement<BankM6_DeleteRegestBankResponseVO>(
        request, std::move(movement), [self, bankName, succeeded](const BankM6_DeleteRegestBankResponseVO& reply) {
            return contractTold(self, succeeded, bankName,
                                reply.result ? bankM6PageAddress(*reply.result) : QString());
        });
}

void BankM6_ContractCancelVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    relayout();
}

void BankM6_ContractCancelVC::relayout()
{
    const int bottom = bankM6LayoutRows({{bankTitleLabel, selectBankTF},
                                         {fundPasswordTitleLabel, fundPasswordTF, fundRowShown()},
                                         {bankPasswordTitleLabel, bankPasswordTF, bankRowShown()}},
                                        10, width());
    const int buttonW = (width() - 45) / 2;
    resetButton->setGeometry(15, bottom + 20, buttonW, 40);
    cancelButton->setGeometry(30 + buttonW, bottom + 20, buttonW, 40);
}

} // namespace qorv
