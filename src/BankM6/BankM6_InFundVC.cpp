#include "BankM6/BankM6_InFundVC.h"

#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "BankM6/BankM6_FormRows.h"
#include "HttpTrade/ReplyFigure.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <climits>
#include "platform/Format.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

namespace qorv {

namespace {
constexpr int kInFundCodeLength = 6;

BankKit_PickerForm::Spec inFundSpec()
{
    BankKit_PickerForm::Spec spec;
    spec.banks = [] { return bankM6FormBanks(BankM6FormOperation::InMoney); };
    spec.pools = &bankM6FormPools;
    spec.amountMissingKey = QStringLiteral("pleaseInputInFund");
    spec.amountNotPositiveKey = QStringLiteral("inputInFundShouldMoreThan0");
    spec.transferTimeKey = QStringLiteral("inFundTimeFormat");
    spec.poolAmountRow = false;
    return spec;
}
} // namespace

std::optional<int> BankM6_InFundVC::poolOfTradeMode(int tradeMode)
{
    // Each single-mode trader deposits into the pool its mode trades from.
    static const QList<QPair<int, int>> kPoolOfMode = {{1, 99}, {3, 10}, {4, 11}, {10, 99}, {11, 12}, {12, 11}};
    for (const auto& [mode, pool] : kPoolOfMode)
        if (mode == tradeMode) return pool;
    return std::nullopt;
}

std::optional<int> BankM6_InFundVC::fixedPoolRow(const QStringList& tradeModes, const QList<BankKit_Pool>& poolRows)
{
    if (tradeModes.size() != 1) return std::nullopt;
    const std::optional<qint64> mode = ReplyFigure::whole(tradeModes.first());
    const std::optional<int> pool =
        mode && *mode >= INT_MIN && *mode <= INT_MAX ? poolOfTradeMode(static_cast<int>(*mode)) : std::nullopt;
    if (!pool) return 0;
    // Row 0 is the placeholder.
    for (int row = 1; row < poolRows.size(); ++row) {
        if (ReplyFigure::whole(poolRows.at(row).poolID) == *pool) return row;
    }
    return 0;
}

BankM6_InFundVC::BankM6_InFundVC(QWidget* parent) : BankM6_MoneyForm(bankM6Profile(), inFundSpec(), parent)
{
    setObjectName(QStringLiteral("BankM6_InFundVC"));
    moneyNameLabel->setText(text(QStringLiteral("inFundAmount")));
    verificationCodeTitleLabel = new Label(text(QStringLiteral("verificationCodeCaption")), this);
    verificationCodeTitleLabel->setObjectName(QStringLiteral("verificationCodeTitleLabel"));
    verificationCodeTF = new TextField(this);
    verificationCodeTF->setObjectName(QStringLiteral("verificationCodeTF"));
    // The code takes six characters and no blank; the decimal rules are the amount's alone.
    verificationCodeTF->setShouldChangeCharacters([](const QString& current, int location, int length,
                                                     const QString& replacement) {
        if (replacement.isEmpty()) return true;
        return acceptsChange(FieldKind::Other, current, location, length, replacement) &&
               current.size() < kInFundCodeLength;
    });
    connect(verificationCodeTF, &TextField::didBeginEditing, this,
            [this] { adaptKeyboardHeightByTextField(verificationCodeTF); });
    connect(verificationCodeTF, &TextField::didEndEditing, this, [this] { recoverViewFrame(); });
    getVerificationCodeButton =
        bankM6CodeButton(this, text(QStringLiteral("getVerificationCode")), &getVerificationCodeLabel);
    connect(getVerificationCodeButton, &Button::clicked, this, [this] { buttonGetVerificationCodeClicked(); });
    connect(submitBtn, &Button::clicked, this, [this] { submitBtnClicked(); });
    connect(this, &BankKit_PickerForm::bankChosen, this, [this] { showCodeRow(chosenBank().bankID == kSmsBankID); });
    connect(this, &BankKit_PickerForm::formReset, this, [this] {
        showCodeRow(false);
        verificationCodeTF->clear();
    });
    showCodeRow(false);
}

void BankM6_InFundVC::showCodeRow(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{verificationCodeTitleLabel, verificationCodeTF,
                                                      getVerificationCodeButton, getVerificationCodeLabel})
        w->setVisible(shown);
}

void BankM6_InFundVC::viewWillAppear(bool animated)
{
    BankKit_PickerForm::viewWillAppear(animated);
    reloadLists();
    const auto memory = BankM6_MemoryData::existing();
    const auto session = memory ? memory->session() : nullptr;
    if (const std::optional<int> row = fixedPoolRow(session ? session->tradeModeArray : QStringList(), poolRows()))
        fixPool(*row);
}

QStringList BankM6_InFundVC::extraFormErrorKeys() const
{
    if (chosenBank().bankID == kSmsBankID && verificationCodeTF->text().isEmpty())
        return {QStringLiteral("pleaseInputVerificationCode")};
    return {};
}

void BankM6_InFundVC::relayout()
{
    BankKit_PickerForm::relayout();
    if (chosenBank().bankID != kSmsBankID) return;
    // The code row takes the buttons' place and pushes them (and the time line) down.
    const int codeTop = resetBtn->y() - 15;
    verificationCodeTitleLabel->setGeometry(15, codeTop, 90, 30);
    const int fieldW = qMax(0, width() - 105 - 15 - 110);
    verificationCodeTF->setGeometry(105, codeTop, fieldW, 30);
    getVerificationCodeButton->setGeometry(width() - 15 - 100, codeTop, 100, 30);
    getVerificationCodeLabel->setGeometry(getVerificationCodeButton->rect());
    for (QWidget* w : std::initializer_list<QWidget*>{resetBtn, submitBtn, availableTimeLabel}) w->move(w->x(), w->y() + 40);
}

void BankM6_InFundVC::clearResendExtras()
{
    verificationCodeTF->clear();
}

void BankM6_InFundVC::submitBtnClicked()
{
    packUpKeyboard();
    if (validateForm()) feeQuery();
}

BankM6_InFundVC::Deposit BankM6_InFundVC::depositOfForm() const
{
    // Both passwords go enciphered whether or not the bank asks for them.
    Deposit d{chosenBank().bankID, selectBankTF->text(), chosenPool().poolID, chosenPool().poolName,
              moneyTF->text(), enciphered(fundPasswordTF), enciphered(bankPasswordTF), QString(), QString()};
    if (d.bankID == kSmsBankID) {
        d.codeSerialID = verificationSerialID_;
        d.code = verificationCodeTF->text();
    }
    return d;
}

QStringList BankM6_InFundVC::confirmationLines(const Deposit& d, const QString& fee) const
{
    QStringList lines{text(QStringLiteral("confirmTransferBank")).arg(d.bankName)};
    if (!isOneTradeMode()) lines << text(QStringLiteral("confirmInSystem")).arg(d.poolName);
    // not a reply figure: typed entry
    lines << text(QStringLiteral("confirmInAmount")).arg(fixedDecimals(AmountFormat::typedNumber(d.amount).value_or(0), 2))
          << text(QStringLiteral("confirmFee")).arg(fee);
    return lines;
}

bool BankM6_InFundVC::buttonGetVerificationCodeClicked()
{
    packUpKeyboard();
    auto request = std::make_shared<BankM6_VerificationCodeRequestVO>();
    request->bankID = kSmsBankID;
    request->infundMoney = moneyTF->text();
    QPointer<BankM6_InFundVC> self(this);
    return sendRequest<BankM6_VerificationCodeResponseVO>(
        request, [self](TypedReply<BankM6_VerificationCodeResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###入金验证码请求出错:%@")) return;
            self->verificationSerialID_ = reply->result ? reply->result->verificationCodeSerialID : QString();
            bankM6CodeSent(self, self->verificationCodeTF, self->getVerificationCodeButton, self->getVerificationCodeLabel);
        });
}

bool BankM6_InFundVC::feeQuery()
{
    const Deposit deposit = depositOfForm();
    QPointer<BankM6_InFundVC> self(this);
    return queryFee(QStringLiteral("0"), deposit.bankID, deposit.amount, [self, deposit](const QString& fee) {
        const double amount = AmountFormat::typedNumber(deposit.amount).value_or(0); // checked by the form
        // A fee that eats the whole deposit, or one that does not read (the trader would
        // confirm a fee no one knows), is refused here; nothing is sent.
        const Figure charged = Figure::read(fee);
        if (!charged.known() || charged.value() >= amount) {
            // In its turn among the bank's alerts, never laid over a refusal or the
            // logon-again alert.
            self->tools().showAlertControlWithMessageString(
                AlertCause::outcome(),
                self->text(QStringLiteral("inFundFeeTooHigh")).arg(AmountFormat::figureOrDash(fee), fixedDecimals(amount, 2)));
            return;
        }
        self->confirm(self->confirmationLines(deposit, fee), [self, deposit] {
            if (self) self->queryInMoney(deposit);
        });
    });
}

bool BankM6_InFundVC::queryInMoney(const Deposit& deposit)
{
    auto request = std::make_shared<BankM6_InFundsRequestVO>();
    request->bankID = deposit.bankID;
    request->fundsPondID = deposit.poolID;
    request->inMoney = deposit.amount;
    request->fundsPassword = deposit.fundPassword;
    request->bankPassword = deposit.bankPassword;
    if (deposit.bankID == kSmsBankID) {
        request->messageVerificationCodeSerialID = deposit.codeSerialID;
        request->messageVerificationCode = deposit.code;
    }
    return sendMovement<BankM6_InFundsResponseVO>(request, movementRoad("###入金请求出错:%@"),
                                          movementTold<BankM6_InFundsResponseVO>(deposit.bankName, text(QStringLiteral("inFunds_success"))));
}

} // namespace qorv
