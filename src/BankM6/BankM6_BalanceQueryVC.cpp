#include "BankM6/BankM6_BalanceQueryVC.h"
#include "TradeKit/AmountFormat.h"

#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_Records.h"
#include "BankM6/BankM6_Profile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {
BankKit_PickerForm::Spec balanceSpec()
{
    BankKit_PickerForm::Spec spec;
    spec.banks = [] { return bankM6FormBanks(BankM6FormOperation::BalanceQuery); };
    spec.amountRow = false;
    return spec;
}
} // namespace

BankM6_BalanceQueryVC::BankM6_BalanceQueryVC(QWidget* parent)
    : BankKit_PickerForm(bankM6Profile(), balanceSpec(), parent)
{
    setObjectName(QStringLiteral("BankM6_BalanceQueryVC"));
    bankLabel->setNumberOfLines(2);
    bankBalanceLabel = new Label(text(QStringLiteral("bankCardBalance")), this);
    bankBalanceLabel->setObjectName(QStringLiteral("bankBalanceLabel"));
    balanceLabel = new Label(QString(), this);
    balanceLabel->setObjectName(QStringLiteral("balanceLabel"));
    balanceLabel->setText(QString());
    connect(submitBtn, &Button::clicked, this, [this] { submitBtnClicked(); });
    // The balance belongs to the bank it was asked of.
    // A query has no transfer hours to show.
    connect(this, &BankKit_PickerForm::bankChosen, this, [this] {
        balanceLabel->setText(QString());
        availableTimeLabel->hide();
    });
    connect(this, &BankKit_PickerForm::formReset, this, [this] { balanceLabel->setText(QString()); });
    // A balance from before money moved is not shown as current: asked again where the bank
    // needs no password for it, else emptied until the trader asks. Nothing shown, nothing
    // asked.
    onMoneyMoved([this] {
        if (balanceLabel->text().isEmpty()) return;
        balanceLabel->setText(QString());
        const BankKit_Bank bank = chosenBank();
        if (isBankChosen() && !asks(bank.askFund) && !asks(bank.askBank)) queryFirmBalance();
    });
}

void BankM6_BalanceQueryVC::viewWillAppear(bool animated)
{
    BankKit_PickerForm::viewWillAppear(animated);
    reloadLists();
}

void BankM6_BalanceQueryVC::relayout()
{
    BankKit_PickerForm::relayout();
    const int top = formBottom() + 5;
    bankBalanceLabel->setGeometry(15, top, 90, 30);
    balanceLabel->setGeometry(105, top, qMax(0, width() - 120), 30);
}

void BankM6_BalanceQueryVC::submitBtnClicked()
{
    packUpKeyboard();
    if (validateForm()) queryFirmBalance();
}

bool BankM6_BalanceQueryVC::queryFirmBalance()
{
    // Read here, on the GUI thread, as the trader submits: both passwords enciphered
    // whether or not the bank asks for them.
    auto request = std::make_shared<BankM6_BalanceQueryRequestVO>();
    request->bankID = chosenBank().bankID;
    request->fundsPassword = enciphered(fundPasswordTF);
    request->bankPassword = enciphered(bankPasswordTF);
    const QString bankID = request->bankID;
    QPointer<BankM6_BalanceQueryVC> self(this);
    return sendRequest<BankM6_BalanceQueryResponseVO>(
        request, [self, bankID](TypedReply<BankM6_BalanceQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###银行余额查询出错:%@")) return;
            QORV_LOG_INFO("%@", reply->result ? reply->result->retMessage : QString());
            // A balance of a bank no longer chosen is not shown against another.
            if (self->chosenBank().bankID != bankID) return;
            // As it came; "--" for a balance that does not read, never the word.
            self->balanceLabel->setText(reply->result ? AmountFormat::figureAsReceived(reply->result->bankCardBalance) : QString());
        });
}

} // namespace qorv
