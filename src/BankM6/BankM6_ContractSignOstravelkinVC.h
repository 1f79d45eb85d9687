#pragma once
// The sign tab of the contract frame: the trader signs a contract with one of the
// market's clearing institutions. The page shows the trader's particulars (read from
// "regest_info_query", or from "account_info_query" when the trader is registered already,
// then the certificate types), offers the signable banks (a signed one shows a status
// panel instead of the form; "02500" never), the opening banks of the market and their
// branches found by keyword, shows the rows the chosen bank asks for, prefills what the
// server keeps of that bank's contract, checks the form in order and sends "regest_bank".
// Bank "13600" asks an SMS code, counted down for 60 seconds on the clock.
//
// The account name of the particulars is deciphered when it deciphers, used as received
// otherwise, and goes out enciphered once. Requests go out without waiting on the GUI
// thread; the contract and the SMS code lock the form until their own reply.
//
// The role serves the module's generic signing page too (BankM6_ContractSignVC), which
// has none of the clearing institution's extras: no opening bank and branch search, no
// contact row, and no signed banks listed under a status panel.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "platform/ui/PickerView.h"

#include <QScrollArea>

namespace qorv {

class Button;
class Label;
class TextField;

class BankM6_ContractSignOstravelkinVC : public BankM6_BaseVC, public BankM6_ContractPage, private PickerViewDataSource {
    Q_OBJECT
public:
    using BankRow = std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO>;
    static inline const QString kSmsBankID = QStringLiteral("13600");

    explicit BankM6_ContractSignOstravelkinVC(QWidget* parent = nullptr);

    // What the clearing institution's page has beyond the generic signing form.
    struct Extras {
        bool openBankSearch = true;    // opening bank, keyword and branch pickers, all required
        bool contactRow = true;        // a contact person for an enterprise
        bool signedBankPanel = true;   // signed banks listed; choosing one shows the status panel
        // The mobile is required for the SMS bank alone, whose code goes to it; otherwise
        // it is required for every other bank.
        bool mobileForSmsBankOnly = false;
    };
    static Extras genericExtras() { return {false, false, false, true}; }
    const Extras& extras() const { return extras_; }

    // The banks that can be signed (and, with signedToo, those signed already), in
    // catalogue order.
    static QList<BankRow> signableBanks(const BankM6_MemoryData::BankRows& catalogue, bool signedToo = true);
    // The account name of the particulars: deciphered when it deciphers, else as received.
    static QString particularsAccountName(const QString& received);
    // The longest text a field takes (0: no limit).
    int lengthLimit(const TextField* field) const;
    bool acceptsChange(const TextField* field, const QString& current, const QString& replacement) const;

    void changePageWithLastestDatasource() override;
    // Picker rows (0 the placeholder).
    void selectBankRow(int row);
    void selectOpenBankRow(int row);
    void selectBranchRow(int row);
    // The branch search after the opening bank or the keyword was edited.
    bool searchBranches();
    // The first failing check's text, nil when the form may be sent.
    QString formFailure() const;
    bool validateForm();
    void buttonSignClicked();
    bool querySignBank();
    bool buttonGetVerificationCodeClicked();
    void buttonResetClicked();
    bool queryRegestInfo();

    const QList<BankRow>& signableBankArray() const { return signableBankArray_; }
    BankRow currentSelectBankInfo() const { return current_; }
    QStringList openBankNames() const { return openBankSelectArray_; }
    int branchCount() const { return static_cast<int>(branchBankSelectArray_.size()); }
    bool accountInfoGotten() const { return accountInfoGotten_; }
    QString verificationSerialID() const { return verificationSerialID_; }
    // Which optional rows show now.
    bool branchShown() const { return branchShown_; }
    bool fundPasswordShown() const { return fundShown_; }
    bool bankPasswordShown() const { return bankShown_; }
    bool smsShown() const { return smsShown_; }
    bool fixedPhoneShown() const { return phoneShown_; }
    bool contactShown() const { return contactShown_; }

    TextField *userTypeTF, *certificateTypeTF, *certificateIDTF, *accountNameTF;
    TextField *selectBankTF, *selectOpenBankTF, *openBankKeywordTF, *selectBranchBankTF, *bankBranchIDTF;
    TextField *bankCardIDTF, *fundPasswordTF, *bankPasswordTF, *cellPhoneNumberTF, *phoneNumberTF, *emailTF;
    TextField *contactTF, *verificationCodeTF;
    Label *branchBankTitleLabel, *branchBankIDStarLabel, *bankPasswordTitleLabel, *cellPhoneStarLabel;
    Label *phoneNumTitleLabel, *phoneNumStarLabel, *getVerificationCodeLabel;
    // The keyword is always required where it is asked, and marked so.
    Label* openBankKeywordStarLabel;
    Button *getVerificationCodeButton, *resetButton, *signButton, *signYesButton;
    QWidget* signStatusBankView;
    PickerView *bankSelectPickerView, *openBankSelectPickerView, *branchBankSelectPickerView;

protected:
    BankM6_ContractSignOstravelkinVC(Extras extras, QWidget* parent);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // The particulars as a reply carries them (regest_info_query or account_info_query).
    template <typename Result>
    void fillParticulars(const Result& result);
    virtual void setSelectedBankWithVO(const BankRow& bank);
    void clearInputZone();

private:
    struct Branch {
        QString subBankID, subBankName;
    };
    int numberOfRowsInComponent(PickerView* picker, int) override;
    QString titleForRow(PickerView* picker, int row, int) override;
    void didSelectRow(PickerView* picker, int row, int) override;
    void setSignableBankArray();
    bool queryAccountInfo();
    bool queryCardType();
    void prefillFromRows(const QList<std::shared_ptr<BankM6_RegestInfoQueryRepRecVO>>& rows);
    bool isSmsBank() const { return current_ && current_->bankID == kSmsBankID; }
    bool enterpriseShown() const;
    void relayout();

    const Extras extras_;
    QScrollArea* scroll_;
    QWidget* content_;
    QList<Label*> captions_;
    QList<BankRow> signableBankArray_;
    BankRow current_;
    QStringList openBankSelectArray_;
    QList<Branch> branchBankSelectArray_;
    bool accountInfoGotten_ = false;
    QString verificationSerialID_;
    bool branchShown_ = false, fundShown_ = false, bankShown_ = false, smsShown_ = false, phoneShown_ = true,
         contactShown_ = false;
};

} // namespace qorv
