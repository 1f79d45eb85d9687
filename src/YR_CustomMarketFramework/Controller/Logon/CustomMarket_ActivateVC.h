#pragma once
// Activation of this device for the logged-on account: an activation code is sent by
// SMS to the account's phone (or to one the user types when the account has none), and
// the typed code is exchanged for the device's user code, which is kept. The exchange is
// an account action: the user code is kept and the trader told even once the screen has
// gone; a lost answer empties the code, which may be spent.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_ActivateVC : public CustomMarket_CodeFormScreen {
    Q_OBJECT
public:
    explicit CustomMarket_ActivateVC(QWidget* parent = nullptr);

    TextField* phoneTF() const { return phone_; }

    void getVerifyCodeClick() override;
    void submitClick() override;
    void clearResend() override;
    bool validateForm();
    void initView();

protected:
    void viewDidLoad() override;
};

} // namespace qorv
