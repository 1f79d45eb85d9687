#pragma once
// Funds as the demo centre reports them: "asset_data_query" on the report server (one
// trader's totals, for M6 markets) and "wdzc" on the platform server (the trade modes and
// fund pools of an M3 market, asked with or without a platform session).
#include "DemoData.h"
#include "XmlProtocol.h"

#include <functional>

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class TraderFunds {
public:
    // platformSessionAlive: whether a platform session ID is live.
    TraderFunds(const DemoData& data, const TraderSessions& sessions,
                std::function<bool(const QString&)> platformSessionAlive);

    void registerWith(ProtocolRegistry& registry);
    XmlReply assetDataQuery(const XmlRequest& req) const;
    XmlReply myAssets(const XmlRequest& req) const;

    // A trader's totals, the same on every query: equity, available, floating P/L, held.
    struct Totals {
        double capital, available, profit, held;
    };
    static Totals totalsOf(const QString& traderId);
    // On an M6 market the report server states the trader's account of the trade book
    // (the module's funds), not invented totals: the trade tab and the module agree.
    void setM6Account(std::function<Totals(const QString& traderId)> account) { m6Account_ = std::move(account); }

private:
    const DemoData& data_;
    const TraderSessions& sessions_;
    std::function<bool(const QString&)> platformSessionAlive_;
    std::function<Totals(const QString&)> m6Account_;
};

} // namespace demo
