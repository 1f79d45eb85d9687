#pragma once
// The forced password change of an M6 logon: the server demands a new trade password, a
// new fund password, or both, before the trader may trade. Each form changes its own
// password; once no error remains the suspended logon completes and the trade tab shows
// the main trade page. A screen left earlier leaves the logon unfinished.
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <functional>

namespace qorv {

class Button;
class TextField;

class TradeManager_LogonChangePasswordVC : public TradeManagerBaseVC, public TradeManager_LogonChangePasswordTaker {
    Q_OBJECT
public:
    explicit TradeManager_LogonChangePasswordVC(QWidget* parent = nullptr);

    void takeLogon(std::shared_ptr<LogonRepVO> reply, const TradeManager_CurrentTraderInfoVO& trader,
                   Completion block) override;

    std::shared_ptr<LogonRepVO> logonRepVO;
    TradeManager_CurrentTraderInfoVO currentTraderInfo;
    Completion returnChangePasswordBlock;

    QWidget* tradePwdView = nullptr;
    TextField* oldTradePWDTF = nullptr;
    TextField* tradePWDTF = nullptr;
    TextField* reNewTradePWDTF = nullptr;
    int tradePwdViewHeight = 0;
    QWidget* fundPwdView = nullptr;
    TextField* oldFundPWDTF = nullptr;
    TextField* fundPWDTF = nullptr;
    TextField* reNewFundPWDTF = nullptr;
    int fundPwdViewHeight = 0;
    Button* motifyBtn = nullptr;
    int contentVeiwHeight = 0;

    QStringList errorArray, queryErrorArray;
    bool changeTradePwdSuccess = false;
    bool changeFundPwdSuccess = false;

    // A form takes part while it is shown: not applicable or already changed, it is not.
    bool tradeFormActive() const { return tradePwdViewHeight > 0; }
    bool fundFormActive() const { return fundPwdViewHeight > 0; }

    void changePassworkBtnClick();
    // Return in one of the form's fields.
    void returnPressedIn(TextField* field);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Typed {
        QString oldTrade, newTrade, oldFund, newFund;
    };
    struct Outcome {
        bool tradeChanged = false;
        QString newTradePassword;   // set when tradeChanged
        bool fundChanged = false;
        QStringList errors;
    };
    bool validateList();
    // Run off the GUI thread, on what the fields held at the tap.
    static Outcome changePasswords(const Typed& typed, bool trade, bool fund, const LogonResponseResultVO& reply,
                                   const TradeManager_CurrentTraderInfoVO& trader);
    static QString changeTradePassword(const Typed& typed, const LogonResponseResultVO& reply,
                                       const TradeManager_CurrentTraderInfoVO& trader);
    static QString changeFundPassword(const Typed& typed, const LogonResponseResultVO& reply,
                                      const TradeManager_CurrentTraderInfoVO& trader);
    void finishChanges(const Outcome& outcome);
    void archiveTradeInfo(const QString& traderID);
    void gotoTraderMainPageVC();
    void applyForms();
    const LogonResponseResultVO& reply() const;

    PasswordChangeRules::Forms forms_;
    // The trade password the server took; the logon's block hears it.
    QString changedTradePassword_;
};

} // namespace qorv
