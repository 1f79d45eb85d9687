#include "TraderFunds.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {
QString money(double v)
{
    return QString::number(v, 'f', 2);
}
} // namespace

TraderFunds::TraderFunds(const DemoData& data, const TraderSessions& sessions,
                         std::function<bool(const QString&)> platformSessionAlive)
    : data_(data), sessions_(sessions), platformSessionAlive_(std::move(platformSessionAlive))
{
}

void TraderFunds::registerWith(ProtocolRegistry& registry)
{
    registry.add(QStringLiteral("asset_data_query"), [this](const XmlRequest& r) { return assetDataQuery(r); });
    registry.add(QStringLiteral("wdzc"), [this](const XmlRequest& r) { return myAssets(r); });
}

TraderFunds::Totals TraderFunds::totalsOf(const QString& traderId)
{
    // Stable figures per trader, one in profit and the others in a small loss, so both
    // colours of the funds line can be seen.
    const uint seed = qHash(traderId) % 1000;
    const double capital = 100000 + seed * 137.5;
    const double held = 20000 + seed * 31.25;
    const double profit = traderId.endsWith(QLatin1Char('1')) ? held * 0.045 : -held * 0.012;
    return Totals{capital, capital - held, profit, held};
}

XmlReply TraderFunds::assetDataQuery(const XmlRequest& req) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (trader.isEmpty() || sessions_.traderOfSession(req.value(QStringLiteral("SI"))) != trader)
        return XmlReply::failure(req.protocol, -201, QStringLiteral("会话已失效，请重新登录"));
    const Totals t = m6Account_ && data_.market.isM6 ? m6Account_(trader) : totalsOf(trader);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TC"), money(t.capital))
        .result(QStringLiteral("CUF"), money(t.available))
        .result(QStringLiteral("TPL"), money(t.profit))
        .result(QStringLiteral("TPM"), money(t.held));
    return reply;
}

XmlReply TraderFunds::myAssets(const XmlRequest& req) const
{
    // Trade management asks without a platform session (the shell hands it none): the
    // market's modes and pools are no secret of a user. A session that is given must be live.
    const QString session = req.value(QStringLiteral("SESSIONID"));
    if (!session.isEmpty() && !platformSessionAlive_(session))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("用户未登录"));
    const QString market = req.value(QStringLiteral("SCBH"));
    if (market != data_.market.id) return XmlReply::failure(req.protocol, -2, QStringLiteral("市场不存在"));
    XmlReply reply = XmlReply::success(req.protocol);
    // M6 accounts are reported by the report server; M3 accounts list a row per mode.
    if (data_.market.isM6) return reply;
    int number = 0;
    for (const TradeMode& mode : data_.tradeModes) {
        if (mode.id == QLatin1String("6")) continue;   // the bank mode holds no pool of its own
        if (mode.id == QLatin1String("8")) continue;   // the issue entrance is mode 1's market, counted there
        // Issue and sale share pool 1, every other mode draws on pool 2.
        const bool issuePool = mode.id == QLatin1String("1") || mode.id == QLatin1String("10");
        reply.row({{QStringLiteral("BH"), QString::number(++number)},
                   {QStringLiteral("SCBH"), market},
                   {QStringLiteral("JYMSBH"), mode.id},
                   {QStringLiteral("ZJCBH"), issuePool ? QStringLiteral("1") : QStringLiteral("2")}});
    }
    return reply;
}

} // namespace demo
