#pragma once
// The balance of the trader's card at one signed bank that answers balance queries: the
// trader picks the bank, types the passwords it asks for and submits; the balance shows as
// the server sends it. Choosing a bank or clearing the form empties the balance shown.
// The form is read and the indicator shown on the GUI thread before the query leaves, and
// the form stays locked until the query's own reply or failure. A balance shown when money
// moved on another screen is asked again where the bank asks no password, else emptied.
#include "BankKit/BankKit_PickerForm.h"

namespace qorv {

class BankM6_BalanceQueryVC : public BankKit_PickerForm {
    Q_OBJECT
public:
    explicit BankM6_BalanceQueryVC(QWidget* parent = nullptr);

    void submitBtnClicked();
    // False when nothing went out.
    bool queryFirmBalance();

    Label* bankBalanceLabel;   // the caption
    Label* balanceLabel;       // the balance received

protected:
    void viewWillAppear(bool animated) override;
    void relayout() override;
};

} // namespace qorv
