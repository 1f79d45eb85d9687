#pragma once
// Before a module opens for a logged-on trader, or the trader's funds are asked for,
// trade management needs the server URL of the wanted trade mode and a recently confirmed
// session. Both come from the trader's stored record (server map, check times), filled
// in here from the platform when a mode has no server yet and refreshed by each check.
//
// One role, two callers: dispatch and the cards (servlet paths on M6 markets, alerts,
// re-logon by entry class) and the funds computation (no servlet paths, its own bank
// split, nothing shown). Every call blocks on its exchange: callers run them off the
// GUI thread; alerts go to the GUI thread.
#include <QString>
#include <QtGlobal>

namespace qorv {

class TradeManager_PrepareTradeServerAndSessionIDTools {
public:
    // The mode's URL for the trader: the stored one, else one the platform names (stored
    // in the record). Empty after a refusal or when the platform names no usable server;
    // null after a transport failure. The member ID is not used.
    static QString prepareTradeServerWithMarketID(const QString& marketID, const QString& tradeModelID,
                                                  const QString& memberID, const QString& traderID);
    // True when the session is confirmed now or was within the last 30 seconds; false
    // after it has put the reason on screen (the logon-again alert when the mode's entry
    // class says so). The member ID is not used.
    static bool checkUserWithTradeServer(const QString& url, const QString& memberID, const QString& marketID,
                                         const QString& traderID, const QString& tradeModelID);
    // Shows nothing: 1000 inside the window, -1000 on a transport failure, else the
    // server's code. A refusal the entry class calls a lost session marks the record.
    // message (when given) receives the reply's message, or the transport's text after a
    // transport failure; it stays null inside the window.
    static qint64 quotationCheckUserWithTradeServer(const QString& url, const QString& memberID, const QString& marketID,
                                                    const QString& traderID, const QString& tradeModelID,
                                                    QString* message = nullptr);
    // The message service's check: confirms the session on its own servlet without
    // keeping URL or time in the record's per-mode maps (module identifiers may equal
    // mode identifiers there). Alerts as checkUserWithTradeServer.
    static bool checkMessageServiceUser(const QString& url, const QString& marketID, const QString& traderID,
                                        const QString& entranceModelID);

    // Seconds since 1970 on the injected clock.
    static double getCurrentTimestamp();
    // The entry class that judges a mode's re-logon codes; null for modes without one.
    static QString logonAgainEntryClass(const QString& tradeModelID, bool isM6);
    // How long a confirmed check holds, in seconds.
    static constexpr double kCheckWindowSeconds = 30.0;
};

class TradeManager_FundPrepareTradeServerAndSessionIDTools {
public:
    static QString fundPrepareTradeServerWithMarketID(const QString& marketID, const QString& tradeModelID,
                                                      const QString& traderID);
    // Logs refusals only: 1000 inside the window, -1000 on a transport failure, else the
    // server's code.
    static qint64 fundCheckUserWithTradeServer(const QString& url, const QString& marketID, const QString& traderID,
                                               const QString& tradeModelID);
};

} // namespace qorv
