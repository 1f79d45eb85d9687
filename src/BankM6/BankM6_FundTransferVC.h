#pragma once
// The transfer tab: money moves from one of the trader's funds pools to another. Each
// picker offers every pool but the one chosen on the other (the placeholder stays first
// in both, and choosing it gives the other picker every pool back). When the source
// field's editing ends with a pool chosen, the amount that pool may move out is asked
// and shown (only a reply of exactly one row for the pool still chosen shows). The form
// is read and the indicator shown before the transfer leaves; the form stays locked
// until that transfer's own reply, which resets it whatever it says: only code 0 is a
// success, any other code shows the server's message. The form is rebuilt from the
// session's pools each time the tab comes into view, and is that session's form: its
// confirmation is made with that session, so a form filled before a re-logon sends nothing
// on the new session.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_Records.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/ui/PickerView.h"

namespace qorv {

class Button;
class Label;
class TextField;

class BankM6_FundTransferVC : public BankM6_BaseVC, private PickerViewDataSource {
    Q_OBJECT
public:
    static constexpr int kFundPasswordLength = 16;

    explicit BankM6_FundTransferVC(QWidget* parent = nullptr);

    enum class FieldKind { Amount, FundPassword, Other };
    // Whether a field whose text is current takes replacement inserted at location.
    static bool acceptsChange(FieldKind kind, const QString& current, int location, const QString& replacement);

    // The picker rows' choices (0 the placeholder).
    void selectTransferOutRow(int row);
    void selectTransferInRow(int row);
    // The source field's editing has ended: the available amount is cleared and asked.
    void transferOutEditingEnded();
    bool availableTransferFundsQuery();

    // The string keys of every failing check, in order.
    QStringList formErrorKeys() const;
    bool validateForm();
    void submitBtn();
    void resetBtn();
    // Sends the transfer of the form as it is; false when nothing went out.
    bool fundsTransferSubmitQuery();

    const QList<BankM6_FundsPoolInfoVO>& systemQueryArray() const { return systemQueryArray_; }
    const QList<BankM6_FundsPoolInfoVO>& transferOutArray() const { return transferOutArray_; }
    const QList<BankM6_FundsPoolInfoVO>& transferInArray() const { return transferInArray_; }
    BankM6_FundsPoolInfoVO transferOutPoolInfo() const { return transferOutPoolInfo_; }
    BankM6_FundsPoolInfoVO transferInPoolInfo() const { return transferInPoolInfo_; }

    PickerView* transferOutPickerView;
    PickerView* transferInPickerView;
    TextField* transferOutFundPoolTF;
    TextField* transferInFundPoolTF;
    TextField* transferMoneyTF;
    TextField* fundPasswordTF;
    Label* ableToTransferMoneyLabel;
    Button* resetButton;
    Button* submitButton;

protected:
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInComponent(PickerView* picker, int) override;
    QString titleForRow(PickerView* picker, int row, int) override;
    void didSelectRow(PickerView* picker, int row, int) override;
    void initView();
    // The pools without `excluded` (the placeholder excludes nothing).
    QList<BankM6_FundsPoolInfoVO> poolsWithout(const BankM6_FundsPoolInfoVO& excluded) const;
    static bool isPlaceholder(const BankM6_FundsPoolInfoVO& pool) { return pool.fundsPoolID.isEmpty(); }
    void relayout();

    QList<BankM6_FundsPoolInfoVO> systemQueryArray_;
    QList<BankM6_FundsPoolInfoVO> transferOutArray_;
    QList<BankM6_FundsPoolInfoVO> transferInArray_;
    BankM6_FundsPoolInfoVO transferOutPoolInfo_;
    BankM6_FundsPoolInfoVO transferInPoolInfo_;
    QList<Label*> captions_;
    // The session whose pools the form shows, taken each time it is rebuilt from them.
    ConfirmationSession formSession_;
};

} // namespace qorv
