#pragma once
// A bank module's session store: who is logged on (market, trader, session), the
// module's transport, trade management's callback object and the trader's trade modes.
// The module's own tables (catalogues, particulars) are further StoreKeys of its subclass.
//
// Sessions: setUp() (every page operation) checks the record first and changes nothing
// when it is refused; otherwise it begins a new session over the old one (every table of
// an earlier trader dropped, the re-logon mark cleared) and installs the trader and a
// fresh transport. dispose() (logout, a re-logon code) ends the store: the module's next
// page operation gets a fresh one, and a screen still open finds no channel.
#include "BankKit/BankKitProfile.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionStore.h"

#include <QStringList>
#include <memory>

namespace qorv {

class ProtocolTradeManagerCommunicate;
class TraderVO;

struct BankKitSession {
    QString marketID, marketName, traderID;
    qint64 sessionID = 0;
    QString url;
    std::shared_ptr<HttpTrade> httpTrade;
    ProtocolTradeManagerCommunicate* tradeManagerCommunicate = nullptr;
    QStringList tradeModeArray;

    // The session as every bank request carries it.
    QString sessionText() const { return QString::number(sessionID); }
};

class BankKit_MemoryData : public SessionStore {
public:
    inline static const StoreKey<BankKitSession> kSession{"session"};

    BankKit_MemoryData(BankKitProfile profile);

    const BankKitProfile& bankProfile() const { return bankProfile_; }

    // The module's store, made as Store when it has none (or only a disposed one).
    template <typename Store>
    static std::shared_ptr<Store> forBank(const BankKitProfile& profile)
    {
        return SessionStore::forProfile<Store>(profile.module, [&profile] { return std::make_shared<Store>(profile); });
    }
    // The module's store when it has one that is still open (screens, tools).
    static std::shared_ptr<BankKit_MemoryData> existingFor(const BankKitProfile& profile);

    // The set-up of a page operation on the caller's thread: the entry class's checks
    // (IllegalArgumentException with the reason a trader sees, nothing changed), then a
    // new session with the trader and a fresh transport (blank elements by profile).
    void setUp(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host);
    // A stand-alone session (a test logon screen of the module's own): a new session on
    // the server at url with no trader yet; setTrader() names who logs on and, once the
    // logon has answered, the session it was given.
    void setUpServer(const QString& url, const QString& marketID, const QString& marketName);
    void setTrader(const QString& traderID, qint64 sessionID);

    std::shared_ptr<const BankKitSession> session() const { return snapshot(kSession); }
    // The transport of the running session, or null (never set up, disposed).
    std::shared_ptr<HttpTrade> transport() const;
    ReLogonLatch& reLogonLatch() { return reLogon_; }

    void dispose() override;

protected:
    // A subclass's fresh tables of a new session (published after the session itself).
    virtual void initializeData() {}

private:
    // A new session over the old one, with a fresh transport to url.
    void beginWith(BankKitSession s, const QString& url);

    const BankKitProfile bankProfile_;
    ReLogonLatch reLogon_;
};

// The entry class's set-up checks for a bank profile (checkEntryArguments of its class).
void checkBankEntryArguments(const BankKitProfile& profile, const TraderVO& trader, const QString& url);

} // namespace qorv
