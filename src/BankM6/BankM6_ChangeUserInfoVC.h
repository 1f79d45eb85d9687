#pragma once
// Changes the particulars kept with the trader's contracts: user type (enterprise "1" or
// individual "2"), certificate type, certificate number and account name. The fields
// start from the session's user information; the certificate types come from its cache
// (an empty cache counts as none) or from "card_type_query", which fills the cache. A
// stored type that matches no row stays the one sent until another is picked.
//
// Confirming checks the number and the name, asks, and sends "change_userinfo" with both
// enciphered; the form stays locked until that request's own reply. Only a success
// changes the session's user information, and its alert pops the screen; a failure keeps
// the fields.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_Records.h"
#include "platform/ui/PickerView.h"

namespace qorv {

class Button;
class Label;
class TextField;

class BankM6_ChangeUserInfoVC : public BankM6_BaseVC, private PickerViewDataSource {
    Q_OBJECT
public:
    using CardType = std::shared_ptr<const BankM6_CardTypeQueryRepRecVO>;

    explicit BankM6_ChangeUserInfoVC(QWidget* parent = nullptr);

    // Whether a field whose text is current takes the replacement (no blank, no emoji;
    // any length).
    static bool acceptsReplacement(const QString& replacement);

    // The string key of the first failing check, or nil when the form may be sent.
    QString validationFailureKey() const;
    bool validateForm();
    void buttonConfirmClicked();
    void buttonResetClicked();
    // Sends the change; false when nothing went out.
    bool queryChangeUserInfo();
    bool queryCertificateType();
    // Picker rows.
    void selectUserTypeRow(int row);
    void selectCertificateTypeRow(int row);

    const QStringList& userTypeArray() const { return userTypeArray_; }
    const QList<CardType>& certificateTypeArray() const { return certificateTypeArray_; }
    QString currentSelectedUserType() const { return currentSelectedUserType_; }
    QString currentSelectedCertificateTypeID() const { return currentSelectedCertificateTypeID_; }

    TextField *userTypeTF, *certificateTypeTF, *certificateIDTF, *accountNameTF;
    Button *resetButton, *confirmButton;
    PickerView *userTypeSelectPickerView, *certificateTypeSelectPickerView;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInComponent(PickerView* picker, int) override;
    QString titleForRow(PickerView* picker, int row, int) override;
    void didSelectRow(PickerView* picker, int row, int) override;
    void initData();
    void matchUserSignInfoData();
    void showUserType(const QString& code);
    void showCertificateType();
    BankM6_UserInfoVO userInfo() const;

    QList<Label*> captions_;
    QStringList userTypeArray_;
    QList<CardType> certificateTypeArray_;
    QString currentSelectedUserType_;
    QString currentSelectedCertificateTypeID_;
};

} // namespace qorv
