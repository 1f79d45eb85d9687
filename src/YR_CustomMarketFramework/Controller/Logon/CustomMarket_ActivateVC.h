#pragma once
// Activation of this device for the logged-on account: an activation code is sent by
// SMS to the account's phone (or to one the user types when the account has none), and
// the typed code is exchanged for the device's user code, which is kept.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_ActivateVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_ActivateVC(QWidget* parent = nullptr);

    TextField* phoneTF() const { return phoneTF_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }
    Button* getVerifyBtn() const { return getVerifyBtn_; }
    Label* countDownLabel() const { return countDownLabel_; }
    Button* submitBtn() const { return submitBtn_; }

    void getVerifyCodeClick();
    void submitClick();
    bool validateForm();
    void initView();

protected:
    void viewDidLoad() override;

private:
    TextField* phoneTF_;
    TextField* verifyCodeTF_;
    Button* getVerifyBtn_;
    Label* countDownLabel_;
    Button* submitBtn_;
};

} // namespace qorv
