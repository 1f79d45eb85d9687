#pragma once
// The door from trade management into the bank M6 module.
//
// Page operations run on the caller's thread (a worker for the bank card): the set-up
// (the entry class's checks, a new session with a transport that leaves unset elements
// out, then the bank catalogue and the funds pools, each waiting for its reply), then the
// page is built on the GUI thread. A refused record is alerted ("YR_Bank_" keys) and no
// page comes back. A catalogue that fails (transport, or any code but 0) is logged and
// alerted once and its list stays empty; the page still opens.
//
// Keys 0 to 4 open the five bank pages; any other key opens nothing after the set-up.
// The password change for trade management sends on a transport of its own and leaves
// the session alone.
#include "FrameworkInterface/ModuleEntries.h"

namespace qorv {

class YR_BankFundM6Interface : public BankEntry {
public:
    // The storyboard and identifier of each page, by function key (0 to 4).
    struct Page {
        const char* storyboard;
        const char* identifier;
    };
    static const QList<Page>& mainPages();
    static Page changeFundPasswordPage();

    // Registers the entry (replacing the registry's placeholder) and the module's screens.
    static void registerScreens();

    QString entryClassName() const override;
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The set-up; raises IllegalArgumentException for a refused record.
    void setMemoryDataByTraderVO(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host);
    // The refusal alert (any thread; returns once it is presented).
    void initDataException(const QString& reason);
    // The two catalogue queries of the set-up (the caller's thread).
    void queryBankInfo();
    void queryFundsPool();

    ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                           ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoChangeFundPasswordPageByTraderVO(const TraderVO& trader, const QString& url,
                                                         ProtocolTradeManagerCommunicate* facade) override;
    // The M6 bank has no funds-password gate.
    ViewController* gotoFundsSafePasswordViewTraderVO(const TraderVO& trader, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    void changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword, const QString& url,
                                         const TraderVO& trader, QObject* screen,
                                         std::function<void(const FundPasswordChange&)> done,
                                         Resendable forgetResendable) override;

private:
    // The set-up with a refusal alerted; false when refused.
    bool setUpOrAlert(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host);
    static ViewController* makePage(const Page& page);
};

} // namespace qorv
