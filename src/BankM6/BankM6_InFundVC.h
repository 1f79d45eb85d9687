#pragma once
// The generic funds-in screen: money comes from a signed bank into a funds pool. The
// trader picks a bank (those that take deposits and are signed) and, with more than one
// trade mode, a pool; with exactly one trade mode the pool row hides and the mode's pool
// is chosen by rule (none when the mode has no pool, so the check then fails). The bank
// that confirms by SMS adds a code row whose button asks for a code and counts down on
// the injected clock. Submitting asks the fee, refuses a fee that would eat the amount,
// confirms, and sends the deposit with both passwords enciphered; the reply opens the
// bank's page (the form keeps its contents) or shows the server's message, whose button
// clears the form.
//
// The form stays locked while a request of its own (code, fee, deposit) is out, until
// that request's own reply or failure. It is rebuilt and cleared each time it comes into
// view; the last code's serial survives resets.
#include "BankM6/BankM6_MoneyForm.h"

#include <optional>

namespace qorv {

class BankM6_InFundVC : public BankM6_MoneyForm {
    Q_OBJECT
public:
    // The bank whose deposits are confirmed by an SMS code.
    static inline const QString kSmsBankID = QStringLiteral("13600");

    explicit BankM6_InFundVC(QWidget* parent = nullptr);

    // The pool a single trade mode deposits into; none for a mode without one.
    static std::optional<int> poolOfTradeMode(int tradeMode);
    // The row of poolRows() chosen for a trader of exactly these trade modes: nullopt when
    // the trader picks (not exactly one mode); 0 when the mode's pool is not offered.
    static std::optional<int> fixedPoolRow(const QStringList& tradeModes, const QList<BankKit_Pool>& poolRows);

    // What a deposit sends, taken from the form when the fee is asked: the confirmation
    // shows it and the deposit sends it, whatever the form holds by then.
    struct Deposit {
        QString bankID, bankName, poolID, poolName, amount, fundPassword, bankPassword;
        QString codeSerialID, code;   // the SMS bank only
    };
    Deposit depositOfForm() const;
    // The confirmation's lines; the pool's only while the trader picks the pool.
    QStringList confirmationLines(const Deposit& deposit, const QString& fee) const;

    void submitBtnClicked();
    // Each returns false when nothing went out.
    bool buttonGetVerificationCodeClicked();
    bool feeQuery();
    bool queryInMoney(const Deposit& deposit);

    bool isOneTradeMode() const { return isPoolFixed(); }
    QString verificationSerialID() const { return verificationSerialID_; }

    Label* verificationCodeTitleLabel;
    TextField* verificationCodeTF;
    Button* getVerificationCodeButton;
    Label* getVerificationCodeLabel;

protected:
    void viewWillAppear(bool animated) override;
    QStringList extraFormErrorKeys() const override;
    void relayout() override;
    void clearResendExtras() override;

private:
    void showCodeRow(bool shown);
    QString verificationSerialID_;
};

} // namespace qorv
