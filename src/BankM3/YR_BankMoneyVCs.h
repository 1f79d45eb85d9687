#pragma once
// The three bank-picker tabs of the bank main page, on the bank kit's picker form: money
// in, money out (the withdrawable amount beside the bank) and the firm balance. What they
// share is one class, YR_BankPickerFormVC, told by a Kind what differs:
//
// - The firm's banks come from "firm_banks_query" with the screen's list type; the money
//   screens ask on every appearance and store each list's names for the market (the funds
//   flow names a record's bank by them), the balance screen asks once when it loads.
// - The money screens share one remembered bank per trader: read as the screen appears,
//   preselected after each list (when it is still listed), stored as the screen leaves
//   (never the placeholder).
// - A password row shows by the bank's ask flag ("0": asked) in the layout of the Kind's
//   table; a flag the table does not know leaves the rows where they were and counts as
//   not asked, so only asked passwords are required and sent (the others go empty).
// - Every failed check shows, one to a line, in one alert.
// - A transfer stays locked from its "in_out_funds" until that request's own reply; the
//   passwords are cleared after every reply, the amount after a success. A transfer whose
//   request went out but whose answer was lost has an unknown outcome: the trader is told
//   so (not invited to send again), the form is emptied and money out asks its amount anew.
//   Money moved on another screen has money out ask its amount anew too.
#include "BankKit/BankKit_PickerForm.h"
#include "BankM3/YR_BankRecords.h"

#include <optional>

namespace qorv {

class Label;
class YR_BankQorvInfoCell;

class YR_BankPickerFormVC : public BankKit_PickerForm {
    Q_OBJECT
public:
    struct Kind {
        const char* className;
        QString listType;          // TYPE of "firm_banks_query"
        bool listsAtLoad;
        bool listsOnAppear;
        bool remembersBank;        // the shared remembered bank, and the names stored
        bool hasAmount;
        bool hasBankPassword;
        QString amountErrorKey;
        // Rows and offsets by the flags (askFund, askBank); nullopt for a pair the table
        // does not know.
        std::function<RowPlacement(const QString&, const QString&)> placement;
        int fundRowTop;
    };
    static const Kind& inMoney();
    static const Kind& outMoney();
    static const Kind& firmBalance();

    // The placeholder row's name.
    static QString placeholderName();
    // The pattern an amount must match as a whole: digits, an optional point and one or two
    // decimals.
    static inline const QString kAmountPattern = QStringLiteral("\\d*[.]?\\d{1,2}");

    YR_BankPickerFormVC(const Kind& kind, QWidget* parent = nullptr);

    const Kind& kind() const { return kind_; }
    // "firm_banks_query" of the screen's type; false when nothing went out.
    bool firmBanksQueryData();
    // The bank remembered for the trader as the screen last appeared (null: none).
    QString curBankName() const { return curBankName_; }
    // The password texts a request carries: the field's text when the chosen bank asks for
    // it, nothing otherwise.
    QString askedFundPassword() const;
    QString askedBankPassword() const;

    // The submit button's action: checks, then the confirmation (or the query).
    void subBtnClick();

signals:
    // A bank list was applied (and the remembered bank preselected).
    void banksApplied();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resetBtnClick() override;
    // What the submit does once the form passed its checks.
    virtual void submitValidForm() = 0;
    // The confirmation of the transfer: the Kind's title, question and amount line.
    void confirmTransfer(const char* titleKey, const char* askKey, const char* amountKey, std::function<void()> go);
    // "in_out_funds" of the direction ("0" in, "1" out) under the form's lock, told as a
    // movement (also once the trader has left the form): a success shows successText, whose
    // button runs confirmed while the form lives.
    bool sendTransfer(const QString& direction, const QString& successText, std::function<void()> confirmed = {});
    // What the form asks again once a transfer's outcome is unknown.
    virtual void requeryAfterTransfer() {}
    void clearPasswords();

private:
    void applyBanks(const QList<std::shared_ptr<Bank_BankInfo>>& rows);

    const Kind& kind_;
    QString curBankName_;
};

class YR_BankInMoneyVC : public YR_BankPickerFormVC {
    Q_OBJECT
public:
    explicit YR_BankInMoneyVC(QWidget* parent = nullptr);
    bool queryInMoney();

protected:
    void submitValidForm() override;
};

class YR_BankOutMoneyVC : public YR_BankPickerFormVC {
    Q_OBJECT
public:
    // The withdrawable amount while none is known for the chosen bank.
    static inline const QString kNoAmount = QStringLiteral("--");

    explicit YR_BankOutMoneyVC(QWidget* parent = nullptr);
    bool queryOutMoney();
    // "firm_money_query" for the chosen bank ("--" at once; nothing sent for the placeholder).
    bool firmBankCanoutMoney();

    Label* canout_moneyNameLabel = nullptr;
    Label* canout_moneyLabel = nullptr;

protected:
    void submitValidForm() override;
    void relayout() override;
    void requeryAfterTransfer() override { firmBankCanoutMoney(); }
};

class YR_BankFirmBalanceVC : public YR_BankPickerFormVC {
    Q_OBJECT
public:
    explicit YR_BankFirmBalanceVC(QWidget* parent = nullptr);
    bool queryFirmBalance();

    QWidget* detailBackGroundView = nullptr;
    Label* avilableBalanceLabel = nullptr;
    Label* canOutBalanceLabel = nullptr;
    Label* frozenBalanceLabel = nullptr;
    Label* marketBalanceLabel = nullptr;
    Label* bankBalanceLabel = nullptr;
    Label* bankAccountLabel = nullptr;

protected:
    void submitValidForm() override;
    void relayout() override;

private:
    QList<YR_BankQorvInfoCell*> detailRows_;
};

} // namespace qorv
