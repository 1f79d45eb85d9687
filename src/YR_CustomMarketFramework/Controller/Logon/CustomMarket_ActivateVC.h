#pragma once
// Activation of this device for the logged-on account: an activation code is sent by
// SMS to the account's phone (or to one the user types when the account has none), and
// the typed code is exchanged for the device's user code, which is kept.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_ActivateVC : public CustomMarket_CodeFormScreen {
    Q_OBJECT
public:
    explicit CustomMarket_ActivateVC(QWidget* parent = nullptr);

    TextField* phoneTF() const { return phone_; }

    void getVerifyCodeClick() override;
    void submitClick() override;
    bool validateForm();
    void initView();

protected:
    void viewDidLoad() override;
};

} // namespace qorv
