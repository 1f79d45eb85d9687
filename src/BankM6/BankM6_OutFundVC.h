#pragma once
// The funds-out tab: money leaves a funds pool for a signed bank. The trader picks a bank
// (those that support withdrawals and are signed) and a pool; the pool's withdrawable
// amount is asked at once and shown beside it (a reply for a pool no longer chosen is
// dropped). The amount may not exceed what was shown: until it arrives every positive
// amount fails. Submitting asks the fee, confirms it, and sends the withdrawal with both
// passwords enciphered; the reply either opens the bank's page (the form keeps its
// contents) or shows the server's message, whose confirm button clears the form.
//
// The form stays locked from the fee query to the withdrawal's own reply; the amount
// query never holds or releases it. The form is rebuilt and cleared each time the tab
// comes into view.
#include "BankM6/BankM6_MoneyForm.h"

namespace qorv {

class BankM6_OutFundVC : public BankM6_MoneyForm {
    Q_OBJECT
public:
    // The bank whose customers see a tip beside the form.
    static inline const QString kTipBankID = QStringLiteral("14900");

    explicit BankM6_OutFundVC(QWidget* parent = nullptr);

    // What a withdrawal sends, taken from the form when the fee is asked: the confirmation
    // shows it and the withdrawal sends it, whatever the form holds by then.
    struct Withdrawal {
        QString bankID, bankName, poolID, poolName, amount, fundPassword, bankPassword;
    };

    void submitBtnClicked();
    // Asks the chosen pool's withdrawable amount; false when nothing went out.
    bool availableOutMoneyQuery();
    bool feeQuery();
    bool queryOutMoney(const Withdrawal& withdrawal);

    Withdrawal withdrawalOfForm() const;
    // The confirmation's lines.
    QStringList confirmationLines(const Withdrawal& withdrawal, const QString& fee) const;

    QWidget* shanghaiBankTipView;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    QString extraAmountErrorKey(double amount) const override;
    void relayout() override;
    void requeryOutcome() override;
};

} // namespace qorv
