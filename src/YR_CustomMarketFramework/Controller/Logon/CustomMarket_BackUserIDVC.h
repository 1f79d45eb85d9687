#pragma once
// The user ID registered for a phone number, once the user proves the phone with an SMS
// code.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_BackUserIDVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_BackUserIDVC(QWidget* parent = nullptr);

    TextField* phoneNumTF() const { return phoneNumTF_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }
    Button* getVerifyBtn() const { return getVerifyBtn_; }
    Label* countDownLabel() const { return countDownLabel_; }
    Button* submitBtn() const { return submitBtn_; }

    void getVerifyCodeClick();
    void submitClick();
    bool validateForm();

protected:
    void viewDidLoad() override;

private:
    TextField* phoneNumTF_;
    TextField* verifyCodeTF_;
    Button* getVerifyBtn_;
    Label* countDownLabel_;
    Button* submitBtn_;
};

} // namespace qorv
