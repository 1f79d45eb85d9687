/*
 * Runs a withdrawal from the choice of a pool to the bank's answer. Choosing a pool asks for its
 * withdrawable amount, and the label showing that amount is also what the form's check reads back
 * as the limit. A valid form is copied into a Withdrawal, which then passes through the fee query,
 * the confirmation and the request, so later edits do not reach what is sent. After a movement
 * whose answer was lost, the label is emptied and the amount asked again.
 */
#include "BankM6/BankM6_OutFundVC.h"

#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include "platform/Format.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

namespace qorv {

namespace {
BankKit_PickerForm::Spec outFundSpec()
{
    BankKit_PickerForm::Spec spec;
    // Called whenever the form wants its banks, so it reads the session as it is then, not as it
    // was when the screen was made.
    spec.banks = [] { return bankM6FormBanks(BankM6FormOperation::OutMoney); };
    spec.pools = &bankM6FormPools;
    spec.amountMissingKey = QStringLiteral("pleaseInputOutFund");
    spec.amountNotPositiveKey = QStringLiteral("inputOutFundShouldMoreThan0");
    return spec;
}
} // namespace

BankM6_OutFundVC::BankM6_OutFundVC(QWidget* parent) : BankM6_MoneyForm(bankM6Profile(), outFundSpec(), parent)
{
    setObjectName(QStringLiteral("BankM6_OutFundVC"));
    shanghaiBankTipView = new Label(text(QStringLiteral("outFundTip14900")), this);
    shanghaiBankTipView->setObjectName(QStringLiteral("shanghaiBankTipView"));
    static_cast<Label*>(shanghaiBankTipView)->setNumberOfLines(0);
    static_cast<Label*>(shanghaiBankTipView)->setTextColor(QColor(233, 50, 51));
    moneyNameLabel->setText(text(QStringLiteral("outFundAmount")));
    ableMoneyNameLabel->setText(text(QStringLiteral("ableOutMoney")));
    connect(submitBtn, &Button::clicked, this, [this] { submitBtnClicked(); });
    connect(this, &BankKit_PickerForm::bankChosen, this,
            [this] { shanghaiBankTipView->setVisible(chosenBank().bankID == kTipBankID); });
    connect(this, &BankKit_PickerForm::formReset, this, [this] { shanghaiBankTipView->hide(); });
    // The signal may also come with no pool chosen, and there is then nothing to ask.
    connect(this, &BankKit_PickerForm::poolChosen, this, [this] {
        if (isPoolChosen()) availableOutMoneyQuery();
    });
}

void BankM6_OutFundVC::viewDidLoad()
{
    shanghaiBankTipView->hide();
    BankKit_PickerForm::viewDidLoad();
}

void BankM6_OutFundVC::viewWillAppear(bool animated)
{
    BankKit_PickerForm::viewWillAppear(animated);
    reloadLists();
}

QString BankM6_OutFundVC::extraAmountErrorKey(double amount) const
{
    // An amount not yet answered counts as nothing to withdraw; one that does not read
    // allows nothing either: no withdrawal is checked against an amount made up.
    const QString shown = ableMoneyLabel->text();
    // With "500.00" shown, 500 passes and 500.01 fails. With nothing shown the limit is 0, so even
    // 0.01 fails.
    const Figure available = shown.trimmed().isEmpty() ? Figure::of(0) : Figure::read(shown);
    return !available.known() || amount > available.value() ? QStringLiteral("outFundMoreThanAvailableFundError")
                                                             : QString();
}

void BankM6_OutFundVC::relayout()
{
    BankKit_PickerForm::relayout();
    shanghaiBankTipView->setGeometry(15, formBottom(), width() - 30, 60);
}

bool BankM6_OutFundVC::availableOutMoneyQuery()
{
    auto request = std::make_shared<BankM6_FundsPoolFundinfoQueryRequestVO>();
    request->affiliatedAccountQuery = QStringLiteral("0");
    request->fundsPoolID = chosenPool().poolID;
    QPointer<BankM6_OutFundVC> self(this);
    // Sent by sendQuery, apart from the locked fee request, so the trader can go on filling in the
    // form while the amount is on its way.
    return sendQuery<BankM6_FundsPoolFundinfoQueryResponseVO>(
        request, [self](TypedReply<BankM6_FundsPoolFundinfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###可出金额请求出错:%@")) return;
            QORV_LOG_INFO("%@", reply->result ? reply->result->retMessage : QString());
            // A reply without a list counts as an empty one and fails the size test below. The
            // decltype is not evaluated, so naming resultList there is harmless when it is null.
            const auto& rows = reply->resultList ? reply->resultList->RECs : decltype(reply->resultList->RECs)();
            // Only the one row of the pool chosen now: a reply for an earlier choice is dropped.
            if (rows.size() != 1 || !rows.first() || !self->isPoolChosen() ||
                rows.first()->fundsPoolID != self->chosenPool().poolID)
                return;
            // As received; a word or a text naming no finite number shows "--".
            self->ableMoneyLabel->setText(AmountFormat::figureAsReceived(rows.first()->availableOutMoney));
        });
}

void BankM6_OutFundVC::requeryOutcome()
{
    // The amount shown may predate the withdrawal: none until the pool's new answer.
    ableMoneyLabel->setText(QString());
    // With the label already empty, extraAmountErrorKey refuses every positive amount until this
    // answer arrives, so a repeat cannot be checked against the old figure.
    if (isPoolChosen()) availableOutMoneyQuery();
}

void BankM6_OutFundVC::submitBtnClicked()
{
    packUpKeyboard();
    if (validateForm()) feeQuery();
}

BankM6_OutFundVC::Withdrawal BankM6_OutFundVC::withdrawalOfForm() const
{
    // Both passwords go enciphered whether or not the bank asks for them.
    return {chosenBank().bankID, selectBankTF->text(), chosenPool().poolID, chosenPool().poolName, moneyTF->text(),
            enciphered(fundPasswordTF), enciphered(bankPasswordTF)};
}

QStringList BankM6_OutFundVC::confirmationLines(const Withdrawal& w, const QString& fee) const
{
    // Only the display is rounded: a typed "1234.5" is confirmed with two decimals as 1234.50,
    // while the request carries the text as typed. An entry that reads as no number would show as
    // 0.00.
    return {text(QStringLiteral("confirmTransferBank")).arg(w.bankName),
            text(QStringLiteral("confirmOutSystem")).arg(w.poolName),
            // not a reply figure: typed entry
            text(QStringLiteral("confirmOutAmount")).arg(fixedDecimals(AmountFormat::typedNumber(w.amount).value_or(0), 2)),
            text(QStringLiteral("confirmFee")).arg(fee)};
}

bool BankM6_OutFundVC::feeQuery()
{
    const Withdrawal withdrawal = withdrawalOfForm();
    QPointer<BankM6_OutFundVC> self(this);
    // queryFee has checked self before it calls this, so the outer use needs no test. The inner
    // one does: the trader may take any time to confirm, and the form may be gone by then.
    return queryFee(QStringLiteral("1"), withdrawal.bankID, withdrawal.amount, [self, withdrawal](const QString& fee) {
        self->confirm(self->confirmationLines(withdrawal, fee), [self, withdrawal] {
            if (self) self->queryOutMoney(withdrawal);
        });
    });
}

bool BankM6_OutFundVC::queryOutMoney(const Withdrawal& withdrawal)
{
    auto request = std::make_shared<BankM6_OutFundsRequestVO>();
    request->bankID = withdrawal.bankID;
    request->fundsPondID = withdrawal.poolID;
    request->outMoney = withdrawal.amount;
    request->fundsPassword = withdrawal.fundPassword;
    request->bankPassword = withdrawal.bankPassword;
    // The bank's name comes from the copy as well, so the bank's page is titled with the bank the
    // money went to even if another is chosen meanwhile.
    return sendMovement<BankM6_OutFundsResponseVO>(request, movementRoad("###出金请求出错:%@"),
                                          movementTold<BankM6_OutFundsResponseVO>(withdrawal.bankName, text(QStringLiteral("outFunds_success"))));
}

} // namespace qorv
