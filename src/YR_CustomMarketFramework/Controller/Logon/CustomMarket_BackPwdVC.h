#pragma once
// Password recovery by phone and SMS code only. Nothing opens it; it stays registered
// with the logon screens.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_BackPwdVC : public CustomMarket_CodeFormScreen {
    Q_OBJECT
public:
    explicit CustomMarket_BackPwdVC(QWidget* parent = nullptr);

    TextField* userIDTF() const { return phone_; }   // the phone number
    TextField* passwordTF() const { return passwordTF_; }
    TextField* affirmPwdTF() const { return affirmPwdTF_; }

    void getVerifyCodeClick() override;
    void submitClick() override;
    // The phone, both passwords and the code: the new password may stand and the code is
    // spent.
    void clearResend() override;
    // Every failing check's message, in the order of the checks.
    QStringList validateForm() const;

private:
    TextField* passwordTF_;
    TextField* affirmPwdTF_;
};

} // namespace qorv
