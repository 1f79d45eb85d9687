#pragma once
// The trader who is current and his logon at the centre, kept below the modules so that
// what a request leaves with can name whose it was. Trade management sets it whenever the
// current trader is set, changed or cleared, and tells with it every trader logged on,
// current or not; without trade management (a module on its own) it stays the one empty
// logon and nobody is logged on, so every request belongs to it.
//
// A request made for a trader who is not current (a quick panel opened for him, the
// picker asking for him) carries his logon instead (madeFor(): on the transport made for
// him, or in a ForScope on the thread that asks), so that its outcome is his, whoever is
// current when it leaves or is answered.
#include "platform/SendOrigin.h"

#include <QList>
#include <QString>

namespace qorv {

// One logon of one trader: the account's key ("<market>+<trader>"), the trader ID the
// trader knows himself by, the session the centre gave at that logon, and his market.
// Empty when nobody is current.
struct TraderLogon {
    QString traderKey;
    QString traderID;
    QString sessionID;
    QString marketID;

    bool isNobody() const { return traderKey.isEmpty(); }
    // The same trader, whichever logon.
    bool sameTrader(const TraderLogon& other) const { return traderKey == other.traderKey; }
    // The same trader in the same session at the centre.
    bool operator==(const TraderLogon& other) const
    {
        return traderKey == other.traderKey && sessionID == other.sessionID;
    }
    bool operator!=(const TraderLogon& other) const { return !(*this == other); }

    // The current logon (any thread).
    static TraderLogon current();
    // Trade management's current trader is now `logon` (empty: nobody).
    static void setCurrent(const TraderLogon& logon);
    // Trade management's logged-on traders are now `logons` (the current one among them).
    static void setLoggedOn(const QList<TraderLogon>& logons);
    // The logon of the trader of the market that trade management has logged on now,
    // current or not; nobody when it has none (or there is no trade management).
    static TraderLogon loggedOn(const QString& marketID, const QString& traderID);

    // What the requests made for this logon carry (a transport's or a scope's
    // SendOrigin::For); null for nobody, so that they go with whoever is current.
    SendOrigin::ForValue madeFor() const;
    // The logon a For made by madeFor() holds; nobody for null or any other For.
    static TraderLogon ofMadeFor(const SendOrigin::ForValue& madeFor);

    // What leaves on this thread, and work queued from it, in the scope's lifetime is made
    // for `logon` (nobody: for whoever is current, as without the scope).
    class ForScope {
    public:
        explicit ForScope(const TraderLogon& logon) : scope_(logon.madeFor()) {}

    private:
        SendOrigin::ForScope scope_;
    };
};

} // namespace qorv
