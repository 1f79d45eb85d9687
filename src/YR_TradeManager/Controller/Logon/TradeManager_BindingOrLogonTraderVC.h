#pragma once
// Asks for one trader account's password and either binds the account under the
// protection password (binding mode) or logs it on (logon mode), after which the main
// trade page is the only screen of the trade tab.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;

class TradeManager_BindingOrLogonTraderVC : public TradeManagerBaseVC, public TradeManager_BindingOrLogonTaker {
    Q_OBJECT
public:
    explicit TradeManager_BindingOrLogonTraderVC(QWidget* parent = nullptr);

    // Set by the caller before the screen loads.
    std::shared_ptr<TradeManager_BaseTraderInfoVO> trader;
    bool isLogon = false;
    QString bindingPassword;
    void setTrader(const TradeManager_BaseTraderInfoVO& account, bool logon) override;
    void setBindingPassword(const QString& protection) override { bindingPassword = protection; }

    TextField* traderPWDTF = nullptr;
    Button* agreeBtn = nullptr;
    Button* serviceAgreementBtn = nullptr;
    Label* messageLable = nullptr;
    Label* marketNameLabel = nullptr;
    Label* traderIDlabel = nullptr;
    ImageView* marketImageView = nullptr;
    Button* bindingOrLogonBtn = nullptr;
    bool isAgreed() const { return agreed_; }

    void agreeBtnClick();
    void bindingClick();
    void serviceAgreementBtnClick();
    bool validation();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // False when nothing could be bound (the password was not enciphered).
    bool archiveTradeInfo(const QString& password);
    void tellNotStored();
    void archiveBingingTradeInfo(const QString& password);

    bool agreed_ = true;
};

} // namespace qorv
