#pragma once
// The platform logon: by user ID or by phone number, with a password and a four-digit
// picture code drawn on the device. A device the account knows gets its user code
// back, which is kept (and the platform session closed at once); any other device is
// led to activation. WeChat and QQ logons exchange an authorisation for a user code;
// their area is hidden while those services are not installed.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AuthCodeView.h"
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

class Rurariv_LogonResponseVO;

class CustomMarket_LogonVC : public CustomMarket_AccountScreen, public AuthCodeViewDataSource {
    Q_OBJECT
public:
    explicit CustomMarket_LogonVC(QWidget* parent = nullptr);

    int logonType() const { return logonType_; }   // 0 user ID, 1 phone number
    QString dentifyingCodeString() const { return code_; }
    // Digits of the picture code: a whole number in [0, bound).
    void setDigitSource(CustomMarket_AuthCodeView::RandomSource source) { digits_ = std::move(source); }

    TextField* userNameTF() const { return userNameTF_; }
    TextField* passwordTF() const { return passwordTF_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }
    CustomMarket_AuthCodeView* verifyCodeView() const { return verifyCodeView_; }
    Button* logonBtn() const { return logonBtn_; }
    Button* registerButton() const { return registerButton_; }
    Button* userNameLogonBtn() const { return userNameLogonBtn_; }
    Button* phoneNumLogonBtn() const { return phoneNumLogonBtn_; }
    Button* backPwdBtn() const { return backPwdBtn_; }
    Button* backUserIDBtn() const { return backUserIDBtn_; }
    QWidget* otherLogonView() const { return otherLogonView_; }

    void logonTypeClick(Button* sender);
    void logonClick();
    bool validateForm();
    void toActive();
    // Pops this page and what stands above it (the activation page).
    void leaveLogon();
    // The way to the other account screens.
    void registerClick();
    void backPwdClick();
    void backUserIDClick();

    // WeChat: an authorisation request with a state of its own; a response is taken only
    // with that state and a code.
    void weiXinLogonBtnClick();
    void onResp(const QString& code, const QString& state);
    // QQ: the same with an access token and an open ID.
    void quilVaRanLogonBtnClick();
    void QQLogin();
    void tencentDidLogin(const QString& accessToken, const QString& openId, const QString& state);
    QString pendingState() const { return pendingState_; }

    QString authCodeView(CustomMarket_AuthCodeView* view, int type) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void handleLogon(Rurariv_LogonResponseVO& reply);
    QString newState();
    void clearFields();
    void push(const QString& identifier);

    int logonType_ = 0;
    QString code_;
    QString pendingState_;
    CustomMarket_AuthCodeView::RandomSource digits_;
    TextField* userNameTF_;
    TextField* passwordTF_;
    TextField* verifyCodeTF_;
    CustomMarket_AuthCodeView* verifyCodeView_;
    Button* logonBtn_;
    Button* registerButton_;
    Button* userNameLogonBtn_;
    Button* phoneNumLogonBtn_;
    Button* backPwdBtn_;
    Button* backUserIDBtn_;
    QWidget* otherLogonView_;
    Button* weixinBtn_;
    Button* quilvaraanBtn_;
};

} // namespace qorv
