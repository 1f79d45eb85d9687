#pragma once
// The two funds-password pages, one form: the first setting (the old password is the
// one the gate's reply gave, never shown; the new one is six digits) and the change (the
// trader types the current password; the new one is 6 to 32 letters or digits). Every
// rule that fails is listed in one alert and nothing is sent; "change_funds_password"
// goes under the page's lock. After a success the first-setting page stays as it is,
// while the change page clears its fields and leaves once its alert is closed. The outcome
// is told even once the page has gone; a lost answer empties the typed passwords and says
// which password may now be the trader's.
#include "BankM3/YR_BankBaseVC.h"

namespace qorv {

class Button;
class TextField;

class YR_BankPasswordFormVC : public YR_BankBaseVC {
    Q_OBJECT
public:
    struct Kind {
        bool typesOldPassword;          // the change page's current-password field
        const char* passwordPattern;    // the whole new password must match
        const char* alertTitleKey;      // the form check's alert
        const char* alertConfirmKey;
        bool leavesOnSuccess;
    };
    static const Kind& firstSetting();
    static const Kind& change();

    // The string keys of every failed rule, in rule order (none: the form may go).
    static QStringList formFailures(const Kind& kind, const QString& oldPassword, const QString& password,
                                    const QString& surePassword);
    static bool validatePassword(const Kind& kind, const QString& password);

    TextField* oldPasswordTF = nullptr;   // the change page only
    TextField* passwordTF = nullptr;
    TextField* surePasswordTF = nullptr;
    Button* submitBtn = nullptr;

    bool validateForm();
    void hiddenKeyBoardAction();
    // The submit action; false when nothing went out. The outcome is told whether or not
    // the page still shows.
    bool submit();
    // Empties what a second tap would send again (the typed passwords), once the answer
    // was lost after the request went out whole.
    void clearResend();

protected:
    YR_BankPasswordFormVC(const Kind& kind, QWidget* parent);
    void viewDidLoad() override;
    // A tap anywhere outside the fields puts the keyboard away.
    void mousePressEvent(QMouseEvent* event) override;
    // The current password the request carries.
    virtual QString currentPassword() const = 0;
    // The page's own part of a successful change, while it shows (the trader is told
    // by the module's alert).
    virtual void succeeded();

    const Kind& kind_;

private:
    void initView();
};

class YR_BankFirstSetFundsPasswordVC : public YR_BankPasswordFormVC {
    Q_OBJECT
public:
    explicit YR_BankFirstSetFundsPasswordVC(QWidget* parent = nullptr);
    // The trader's current funds password from the gate's reply (secret: never shown or
    // logged; it serves this page's request until the setting has succeeded).
    void setOldpassword(const QString& password) { oldpassword_ = password; }
    bool hasOldpassword() const { return !oldpassword_.isNull(); }
    void submitBtnClick() { submit(); }

protected:
    QString currentPassword() const override { return oldpassword_; }
    void succeeded() override;

private:
    QString oldpassword_;
};

class YR_BankFundsPasswordVC : public YR_BankPasswordFormVC {
    Q_OBJECT
public:
    explicit YR_BankFundsPasswordVC(QWidget* parent = nullptr);
    void subFundsPasswordClick() { submit(); }

protected:
    QString currentPassword() const override;
};

} // namespace qorv
