#pragma once
// What the funds computation, dispatch and the main page ask of trade-server preparation
// and session re-checks: a server address for a market's trade mode and whether the
// trader's session there still holds. The preparation tools answer it in the client;
// tests install a scripted gate (install(nullptr) goes back to the tools). All operations block while they ask servers: callers
// run them off the GUI thread unless the caller itself decides to wait.
#include <QString>
#include <memory>

namespace qorv {

class TradeManager_SessionGate {
public:
    virtual ~TradeManager_SessionGate() = default;

    // The trade server address for the mode, or a null or empty text when none can be had
    // (the failure has been shown).
    virtual QString prepareTradeServer(const QString& marketID, const QString& tradeModelID, const QString& memberID,
                                       const QString& traderID) = 0;
    // True when the session holds; otherwise the failure has been shown (message or
    // logon-again alert).
    virtual bool checkUser(const QString& url, const QString& memberID, const QString& marketID,
                           const QString& traderID, const QString& tradeModelID) = 0;
    // The check's return code; a code that demands a new logon is kept on the trader.
    virtual qint64 quotationCheckUser(const QString& url, const QString& memberID, const QString& marketID,
                                      const QString& traderID, const QString& tradeModelID) = 0;
    // The check's return code with the reply's message, or the transport's text after a
    // transport failure (the quick-trade panel shows it when the code is a plain
    // refusal). The default form has no message.
    struct CheckAnswer {
        qint64 code = 0;
        QString message;
    };
    virtual CheckAnswer quotationCheckUserWithMessage(const QString& url, const QString& memberID,
                                                      const QString& marketID, const QString& traderID,
                                                      const QString& tradeModelID)
    {
        return {quotationCheckUser(url, memberID, marketID, traderID, tradeModelID), QString()};
    }
    // The funds computation's quiet forms: nothing is shown.
    virtual QString fundPrepareTradeServer(const QString& marketID, const QString& tradeModelID,
                                           const QString& traderID) = 0;
    virtual qint64 fundCheckUser(const QString& url, const QString& marketID, const QString& traderID,
                                 const QString& tradeModelID) = 0;

    // The gate in use: the installed one, else the preparation tools.
    static std::shared_ptr<TradeManager_SessionGate> current();
    static void install(std::shared_ptr<TradeManager_SessionGate> gate);
};

} // namespace qorv
