#pragma once
// The door from trade management into the bank M3 module.
//
// Every opening runs on the caller's thread (a worker for the bank card): the set-up (the
// entry class's checks, a new session with a channel that sends unset elements empty and
// trade management's facade, then the store's own checks), then the funds-password gate:
// "init_money_pwd" for the record's own trader and session, waiting for its reply. While
// the server says a first setting is due, the first-setting page comes back whatever was
// asked for; otherwise the asked-for screen. A screen comes back only after the gate has
// answered: a refused record (its alert), a transport failure (its alert) or a refusal
// (the error tool: a re-logon code goes to trade management) gives none. Screens are made
// on the GUI thread.
#include "FrameworkInterface/ModuleEntries.h"

namespace qorv {

class YR_BankFirstSetFundsPasswordVC;

class YR_BankFundInterface : public BankEntry {
public:
    // Registers the entry (replacing the registry's placeholder) and the module's screens.
    static void registerScreens();

    QString entryClassName() const override;
    // Ends the session and drops the item tables' all-item and the error tool's record.
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The set-up; false (and the reason alerted on the GUI thread) when refused.
    bool setMemoryDataByTraderVO(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host);
    // The refusal alert (any thread; returns once it is presented).
    static void initDataException(const QString& reason);

    // What the gate found.
    struct Gate {
        enum class Outcome { FirstSettingDue, NotDue, Failed };
        Outcome outcome = Outcome::Failed;
        QString password;   // the trader's current funds password when a setting is due
    };
    // The gate on the caller's thread.
    Gate askFirstSetting(const TraderVO& trader);
    // The first-setting page when due, else nothing.
    YR_BankFirstSetFundsPasswordVC* gotoFirstSetPasswordWithTrader(const TraderVO& trader);

    ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                           ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoFundsSafePasswordViewTraderVO(const TraderVO& trader, const QString& url,
                                                      ProtocolTradeManagerCommunicate* facade) override;
    // The M3 bank has neither of these; they open nothing and change nothing.
    ViewController* gotoChangeFundPasswordPageByTraderVO(const TraderVO& trader, const QString& url,
                                                         ProtocolTradeManagerCommunicate* facade) override;
    void changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword, const QString& url,
                                         const TraderVO& trader, QObject* screen,
                                         std::function<void(const FundPasswordChange&)> done,
                                         Resendable forgetResendable) override;

private:
    // Set-up and gate; the screen to show instead of the asked-for one (the first-setting
    // page), or nothing with `open` telling whether the asked-for one may come.
    ViewController* setUpAndGate(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host,
                                 bool* open);
};

} // namespace qorv
