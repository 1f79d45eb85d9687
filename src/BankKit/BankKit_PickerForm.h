#pragma once
// The form of a bank operation that moves money or changes a contract: a bank chosen on a
// picker, optionally a funds pool on a second picker, an amount, and the passwords the
// chosen bank asks for this operation; a reset and a submit button.
//
// - The bank list is a placeholder row ("pleaseSelectBank", asking no password) and the
//   banks whose support flag for the operation is "0" and whose contract is signed ("1").
// - Choosing another bank puts the pool back to its placeholder and empties the amount and
//   the passwords; choosing a pool empties them too.
// - A password row shows exactly when the bank's ask flag is "0"; any other flag is not
//   asked (row hidden, field not required), so the layout always has a row to follow.
// - The first failing check shows as the profile shows form checks; nothing is sent.
// - Typing: the amount keeps at most two decimals and never starts with "."; a fund
//   password takes at most 16 characters, a bank password 6; no field takes a blank.
//
// The operation (an M6 withdrawal, a deposit, a contract cancel) is a subclass: it maps
// its module's catalogue into BankKit_Bank rows and adds its own checks and requests.
// A module whose banks come from its own per-operation lists (setBankRows) says in its
// Spec how it differs: every listed bank offered, typed text kept across bank choices,
// no typing limits, its own check keys and amount pattern, and its own table of rows and
// offsets, in which a flag pair the table does not know leaves the rows where they were
// (such a flag still counts as not asked).
#include "BankKit/BankKit_BaseVC.h"
#include "platform/ui/PickerView.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace qorv {

class Button;
class Label;
class TextField;

// One bank as an operation's form sees it.
struct BankKit_Bank {
    QString bankID, bankName;
    QString support;        // the operation's support flag: "0" offered
    QString askFund;        // "0": the fund password is asked
    QString askBank;        // "0": the bank password is asked
    QString registStatus;   // "1": signed
    QString startTime, endTime;
    QString bankPasswordName;   // the bank's own name for its password (may be empty)
};

struct BankKit_Pool {
    QString poolID, poolName;
};

class BankKit_PickerForm : public BankKit_BaseVC, private PickerViewDataSource {
    Q_OBJECT
public:
    // Where the password rows and the buttons go below the amount row, by the bank's ask
    // flags.
    struct RowLayout {
        bool fundRow;
        bool bankRow;
        int bankRowTop;
        int buttonTop;
        int fundRowTop = 15;
    };
    // A module's own placement for a bank's flags: what is set replaces the form's current
    // layout, what is unset keeps its place (a flag the module's table does not know).
    struct RowPlacement {
        std::optional<bool> fundRow, bankRow;
        std::optional<int> bankRowTop, buttonTop;
    };

    struct Spec {
        // The module's banks, in catalogue order, mapped for this operation.
        std::function<QList<BankKit_Bank>()> banks;
        // The module's pools; unset: the form has no pool row.
        std::function<QList<BankKit_Pool>()> pools;
        // String keys of the amount field's checks.
        QString amountMissingKey;
        QString amountNotPositiveKey;
        // The available-time line's format ("%1-%2": the bank's start and end).
        QString transferTimeKey = QStringLiteral("transferTimeFormat");
        // Whether a chosen pool shows its available amount under it.
        bool poolAmountRow = true;
        // Whether the form has an amount row (a query of the bank has none).
        bool amountRow = true;

        // A module whose bank lists come from its own per-operation queries (setBankRows)
        // differs in these:
        // every listed bank is offered (no support or contract filter);
        bool offersEveryBank = false;
        // choosing a bank keeps what the trader typed;
        bool clearsOnBankChoice = true;
        // the fields take any text as typed (the checks judge it at submission);
        bool limitsTyping = true;
        // the placeholder row's name (null: the bundle's "pleaseSelectBank");
        QString placeholderBankName;
        // the check keys;
        QString selectBankKey = QStringLiteral("pleaseSelectBank");
        QString fundPasswordMissingKey = QStringLiteral("money_fundspassword_error");
        QString bankPasswordMissingKey = QStringLiteral("money_bankpassword_error");
        // whether an asked bank password must have six characters ("bankPasswordNot6DigitError");
        bool bankPasswordOfSix = true;
        // the whole amount must match this pattern (empty: any number); a mismatch fails
        // as amountNotPositiveKey;
        QString amountPattern;
        // where the rows go for a bank's flags (unset: the kit's table, fund row at 15).
        std::function<RowPlacement(const QString& askFund, const QString& askBank)> placement;
        // the fund row's top below the amount row with a placement.
        int fundRowTop = 15;
    };
    static RowLayout rowLayout(const QString& askFund, const QString& askBank);
    // The amount row's top below the pool row: lower where the pool's available amount has
    // a line (kept whether or not a pool is chosen yet).
    static int amountRowTop(bool poolAmountLine) { return poolAmountLine ? 60 : 15; }
    static bool asks(const QString& flag) { return flag == QLatin1String("0"); }

    // The banks the form offers, in the catalogue's order.
    static QList<BankKit_Bank> offeredBanks(const QList<BankKit_Bank>& catalogue);

    // An amount from its point is one that may start with it (".5").
    enum class FieldKind { Amount, AmountFromPoint, FundPassword, BankPassword, Other };
    // Whether a field of the kind whose text is current takes replacement over
    // [location, location + length).
    static bool acceptsChange(FieldKind kind, const QString& current, int location, int length,
                              const QString& replacement);
    // The amount's kind on the module's forms (BankKitProfile::amountFromPoint).
    static FieldKind amountKind(const BankKitProfile& profile)
    {
        return profile.amountFromPoint ? FieldKind::AmountFromPoint : FieldKind::Amount;
    }
    static constexpr int kFundPasswordLength = 16;
    static constexpr int kBankPasswordLength = 6;

    BankKit_PickerForm(BankKitProfile profile, Spec spec, QWidget* parent = nullptr);

    // The lists as the form offers them, placeholders first.
    const QList<BankKit_Bank>& bankRows() const { return banks_; }
    const QList<BankKit_Pool>& poolRows() const { return pools_; }
    bool hasPoolRow() const { return static_cast<bool>(spec_.pools) && !poolFixed_; }
    // The pool chosen by a rule rather than by the trader: the row hides and row stays
    // chosen through resets and bank choices (0, the placeholder: none, so the pool check
    // fails) until the lists are rebuilt.
    void fixPool(int row);
    bool isPoolFixed() const { return poolFixed_; }
    // The chosen entries (the placeholders while nothing is chosen).
    BankKit_Bank chosenBank() const { return banks_.value(bankIndex_); }
    BankKit_Pool chosenPool() const { return pools_.value(poolIndex_); }
    bool isBankChosen() const { return bankIndex_ > 0 && !chosenBank().bankID.isEmpty(); }
    bool isPoolChosen() const { return poolIndex_ > 0 && !chosenPool().poolID.isEmpty(); }

    // The picker rows' choices.
    void chooseBank(int row);
    void choosePool(int row);
    // Rebuilds the lists from the module's catalogue and clears the form.
    void reloadLists();
    // Empties the form and puts both pickers back to their placeholders.
    void resetForm();
    // Replaces the banks after the placeholder (offered by the form's Spec), reloads the
    // wheel and selects the placeholder; what was typed stays.
    void setBankRows(const QList<BankKit_Bank>& banks);
    // Makes the row the chosen bank even when it is chosen already (a module that acts on
    // every choice); the wheel is not turned.
    void selectBankRow(int row);
    // The layout the rows stand in now.
    const RowLayout& currentRowLayout() const { return layout_; }

    // The string keys of every failing check, in order (the first is shown).
    QStringList formErrorKeys() const;
    // Shows the first failure (every failure, one to a line, where the profile says so);
    // true when the form may be sent.
    bool validateForm();

    // An untitled confirmation of the lines with the confirm and cancel buttons.
    void confirm(const QStringList& lines, std::function<void()> onConfirm);
    // The field's text enciphered by the profile, whether or not the bank asks for it.
    QString enciphered(const TextField* field) const;

    PickerView* selBankPickerView;
    PickerView* selSystemPickerView;
    TextField* selectBankTF;
    TextField* selectSystemTF;
    TextField* moneyTF;
    TextField* fundPasswordTF;
    TextField* bankPasswordTF;
    Label* bankNameLabel;
    Label* systemNameLabel;
    Label* moneyNameLabel;
    Label* ableMoneyNameLabel;
    Label* ableMoneyLabel;
    Label* fundLabel;
    Label* bankLabel;
    Label* availableTimeLabel;
    QWidget* selectSystemBGView;
    Button* resetBtn;
    Button* submitBtn;

signals:
    void bankChosen();
    void poolChosen();
    void formReset();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // A further check of the amount after the form's own two (a subclass's available
    // amount, say); an empty key: it passes.
    virtual QString extraAmountErrorKey(double amount) const;
    // The string keys of a subclass's own checks, after the form's.
    virtual QStringList extraFormErrorKeys() const { return {}; }
    // Where the form's rows end (a subclass places what follows).
    int formBottom() const { return formBottom_; }
    virtual void relayout();
    // The reset button's action.
    virtual void resetBtnClick() { resetForm(); }

private:
    int numberOfRowsInComponent(PickerView* picker, int) override;
    QString titleForRow(PickerView* picker, int row, int) override;
    void didSelectRow(PickerView* picker, int row, int) override;
    void clearEntries();
    BankKit_Bank placeholderBank() const;
    QList<BankKit_Bank> offered(const QList<BankKit_Bank>& banks) const;

    const Spec spec_;
    QList<BankKit_Bank> banks_;
    QList<BankKit_Pool> pools_;
    int bankIndex_ = 0;
    int poolIndex_ = 0;
    bool poolFixed_ = false;
    int formBottom_ = 0;
    RowLayout layout_{false, false, 0, 15};
};

} // namespace qorv
