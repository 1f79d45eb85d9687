#pragma once
// Changing the platform password. A changed password ends the whole session: the
// account is left, the stored user code forgotten, and the application starts again
// from its welcome screen, so the user logs on with the new password. The change is an
// account action: its success (and the end of the session) reaches the trader wherever he
// is when the answer comes; a lost answer empties the three fields and says the new
// password may stand. It also leads a user who has forgotten the current password to
// recovery.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_ModifyPasswordVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_ModifyPasswordVC(QWidget* parent = nullptr);

    TextField* originalPasswordTextField() const { return original_; }
    TextField* setNewPasswordTextField() const { return newPassword_; }
    TextField* confirmNewPasswordTextField() const { return confirm_; }
    Button* confirmButton() const { return confirmButton_; }
    Button* findPasswordBtn() const { return findPasswordBtn_; }

    void confirmButtonClick();
    void findPasswordButton();
    // Empties what a second tap would send again (the three passwords), once the answer
    // was lost after the change went out whole.
    void clearResend();
    // The first failing check's message key; empty when the form is valid.
    QString validateForm() const;

    // Leaves the account and makes a new welcome screen the window's root, once the old
    // main page and everything it started are gone.
    static void restartFromWelcome();

protected:
    void viewDidLoad() override;

private:
    TextField* original_;
    TextField* newPassword_;
    TextField* confirm_;
    Button* confirmButton_;
    Button* findPasswordBtn_;
};

} // namespace qorv
