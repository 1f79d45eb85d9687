#pragma once
// The forced password change of an M6 logon: the server demands a new trade password, a
// new fund password, or both, before the trader may trade. Each form changes its own
// password; once no error remains the suspended logon completes and the trade tab shows
// the main trade page. Each change is an action: one tap's changes are out at a time, their
// outcome is told wherever the trader is when it comes (a page left meanwhile still hears
// the centre's success, and its alert's button goes on with the logon), and a lost answer
// says the outcome is unknown and empties that form, whose old password may hold no more.
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <functional>

namespace qorv {

class Button;
class NavigationController;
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
    // Whether one tap's changes are out and their outcome not yet in.
    bool isChanging() const { return changing_; }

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
    // One tap's changes, from the tap until their outcome is told: what they need once the
    // page may have gone.
    struct Run;
    bool validateList();
    static void changeTradePassword(const std::shared_ptr<Run>& run);
    static void changeFundPassword(const std::shared_ptr<Run>& run);
    // Asks the bank server whether the session logging on holds there (a worker): the bank
    // address, or a null text and the failure.
    static QString prepareBank(const Run& run, QString* failure);
    static void finished(const std::shared_ptr<Run>& run);
    // The outcome told once the page has gone.
    static void tellLeft(const Run& run);
    void finishChanges(const Outcome& outcome);
    static void archiveTradeInfo(const QString& traderID, const TradeManager_CurrentTraderInfoVO& trader);
    static void gotoTraderMainPageVC(NavigationController* nav);
    void setChanging(bool out);
    void applyForms();
    const LogonResponseResultVO& reply() const;

    PasswordChangeRules::Forms forms_;
    // The trade password the server took; the logon's block hears it.
    QString changedTradePassword_;
    bool changing_ = false;
};

} // namespace qorv
