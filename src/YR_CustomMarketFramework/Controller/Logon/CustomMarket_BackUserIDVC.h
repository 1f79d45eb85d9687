#pragma once
// The user ID registered for a phone number, once the user proves the phone with an SMS
// code. Its answer reaches the trader wherever he is; a lost answer empties the code,
// which may be spent.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_BackUserIDVC : public CustomMarket_CodeFormScreen {
    Q_OBJECT
public:
    explicit CustomMarket_BackUserIDVC(QWidget* parent = nullptr);

    TextField* phoneNumTF() const { return phone_; }

    void getVerifyCodeClick() override;
    void submitClick() override;
    void clearResend() override;
    bool validateForm();
};

} // namespace qorv
