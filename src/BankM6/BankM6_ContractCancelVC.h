#pragma once
// The cancel tab of the contract frame: the trader picks one signed bank that allows
// cancelling (bank "02500" never), gives the passwords that bank asks for, confirms and
// sends "delete_regest_bank" with the asked passwords enciphered; a password the bank
// does not ask is left out of the request. Picking a bank (the same one again included)
// empties both passwords. A success opens the bank's page when the reply names one, else
// shows the bank's name and the success text, whose confirm reloads the catalogue. The
// form stays locked while its request is out; a refusal keeps what was typed.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "platform/ui/PickerView.h"

namespace qorv {

class Button;
class Label;
class TextField;

class BankM6_ContractCancelVC : public BankM6_BaseVC, public BankM6_ContractPage, private PickerViewDataSource {
    Q_OBJECT
public:
    using BankRow = std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO>;
    static constexpr int kFundPasswordLength = 16;
    static constexpr int kBankPasswordLength = 6;

    explicit BankM6_ContractCancelVC(QWidget* parent = nullptr);

    // The banks a contract can be cancelled with, in catalogue order.
    static QList<BankRow> cancellableBanks(const BankM6_MemoryData::BankRows& catalogue);

    void changePageWithLastestDatasource() override;
    // Picker row (0 the placeholder); the same row again still empties the passwords.
    void selectBankRow(int row);
    // The first failing check's text, nil when the form may be sent.
    QString formFailure() const;
    bool validateForm();
    void buttonUnsignClicked();
    void buttonResetClicked();
    // Sends the cancel; false when nothing went out.
    bool queryUnsignBank();

    const QList<BankRow>& unsignableBankArray() const { return unsignableBankArray_; }
    BankRow currentSelectBankInfo() const { return current_; }

    PickerView* bankSelectPickerView;
    TextField* selectBankTF;
    TextField* fundPasswordTF;
    TextField* bankPasswordTF;
    Label* bankTitleLabel;
    Label* fundPasswordTitleLabel;
    Label* bankPasswordTitleLabel;
    Button* resetButton;
    Button* cancelButton;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(unsignableBankArray_.size()); }
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override { selectBankRow(row); }
    void setUnsignableBankArray();
    void setSelectedBankWithVO(const BankRow& bank);
    bool fundRowShown() const;
    bool bankRowShown() const;
    void relayout();

    QList<BankRow> unsignableBankArray_;
    BankRow current_;
};

} // namespace qorv
