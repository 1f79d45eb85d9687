#pragma once
// The trader who is current and his logon at the centre, kept below the modules so that
// what a request leaves with can name whose it was. Trade management sets it whenever the
// current trader is set, changed or cleared; without trade management (a module on its
// own) it stays the one empty logon, so every request belongs to it.
#include <QString>

namespace qorv {

// One logon of one trader: the account's key ("<market>+<trader>"), the trader ID the
// trader knows himself by, and the session the centre gave at that logon. Empty when
// nobody is current.
struct TraderLogon {
    QString traderKey;
    QString traderID;
    QString sessionID;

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
};

} // namespace qorv
