#include "IssueM3Servlet.h"

#include "DemoExchange.h"
#include "IssueTradeServlet.h"
#include "M3TradeServlet.h"
#include "TraderSessions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace demo {

namespace {
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// The request in the issue market's names: each M3 element under its other name.
XmlRequest inMarketNames(const XmlRequest& req, const QList<QPair<const char*, const char*>>& names)
{
    XmlRequest asked = req;
    asked.fields.insert(QStringLiteral("SI"), req.value(QStringLiteral("S_I")));
    for (const auto& [m3, market] : names) asked.fields.insert(QLatin1String(market), req.value(QLatin1String(m3)));
    return asked;
}

// Fields renamed by the table, the others left out; values pass through edit when given.
void keepRenamed(XmlFields& fields, const QList<QPair<const char*, const char*>>& names,
                 const std::function<QString(const QString& element, const QString& value)>& edit = {})
{
    XmlFields out;
    for (const auto& [market, m3] : names)
        for (const auto& [element, value] : fields)
            if (element == QLatin1String(market)) {
                out.append({QLatin1String(m3), edit ? edit(QLatin1String(m3), value) : value});
                break;
            }
    fields = out;
}

// RESULT with RETCODE and MESSAGE, then the renamed elements.
void keepResult(XmlReply& reply, const QList<QPair<const char*, const char*>>& names)
{
    reply.editResult([&](XmlFields& result) {
        QList<QPair<const char*, const char*>> all{{"RETCODE", "RETCODE"}, {"MESSAGE", "MESSAGE"}};
        all += names;
        keepRenamed(result, all);
    });
}
} // namespace

IssueM3Servlet::IssueM3Servlet(const TraderSessions& sessions, IssueTradeServlet& market,
                               std::function<QString()> deliveryPage)
    : sessions_(sessions), market_(market), deliveryPage_(std::move(deliveryPage))
{
}

void IssueM3Servlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("sys_time_query"), [this](const XmlRequest& r) { return systemTime(r); });
    registry.add(path, QStringLiteral("query_commodity"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("commodity_data_query"), [this](const XmlRequest& r) { return quote(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("holding_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("get_delivery_type"), [this](const XmlRequest& r) { return deliveryType(r); });
    registry.add(path, QStringLiteral("query_buy_or_sell_quantity"), [this](const XmlRequest& r) { return orderQuantity(r); });
    registry.add(path, QStringLiteral("order_submit"), [this](const XmlRequest& r) { return order(r); });
    registry.add(path, QStringLiteral("order_cancel"), [this](const XmlRequest& r) { return withdraw(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return orders(r); });
    registry.add(path, QStringLiteral("query_trade"), [this](const XmlRequest& r) { return deals(r); });
    registry.add(path, QStringLiteral("trade_sum_query"), [this](const XmlRequest& r) { return tradeSum(r); });
    registry.add(path, QStringLiteral("holding_details_query"), [this](const XmlRequest& r) { return holdingDetails(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) { return market_.nextTradeDay(r); });
    registry.add(path, QStringLiteral("demo_broadcast"), [this](const XmlRequest& r) { return heartbeat_.broadcast(r); });
    // A sale market seeds listings and picks in turn; the issue market a day of older deals.
    if (saleMarket_)
        registry.add(path, QStringLiteral("demo_issue_seed_deals"), [this](const XmlRequest& r) { return seedDeals(r); });
    else
        registry.add(path, QStringLiteral("demo_issue_seed_deals"), [this](const XmlRequest& r) { return market_.seedDealsRequest(r); });
}

XmlReply IssueM3Servlet::tradeSum(const XmlRequest& req) const
{
    XmlRequest asked = req;
    if (asked.value(QStringLiteral("SI")).isEmpty()) asked.fields.insert(QStringLiteral("SI"), req.value(QStringLiteral("S_I")));
    return market_.tradeSum(asked);
}

bool IssueM3Servlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply IssueM3Servlet::systemTime(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const IssueAccount account = market_.account(req.value(QStringLiteral("U")));
    QList<IssueDeal> deals = account.deals;
    // Oldest first: the client counts the trader's deals, so the ones past its count are new.
    std::sort(deals.begin(), deals.end(), [](const IssueDeal& a, const IssueDeal& b) { return a.number < b.number; });
    QList<M3Heartbeat::Deal> notices;
    for (const IssueDeal& d : deals) {
        QString mode;
        if (saleMarket_) {
            // A sale fill names its order's mode; an order without one was a listing.
            mode = QStringLiteral("1");
            for (const IssueOrder& o : account.orders)
                if (o.number == d.orderNumber && !o.type.isEmpty()) mode = o.type;
        }
        notices.append({d.orderNumber, d.commodityID, d.quantity, mode});
    }
    return heartbeat_.reply(req, notices, market_.tradeDay());
}

XmlReply IssueM3Servlet::commodities(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("COMMODITY_ID"));
    reply = XmlReply::success(req.protocol);
    const QDate day = QDate::fromString(market_.tradeDay(), QStringLiteral("yyyy-MM-dd"));
    int count = 0;
    for (const IssueCommodity& c : market_.commodities()) {
        if (!wanted.isEmpty() && c.id != wanted) continue;
        ++count;
        reply.row({{QStringLiteral("CO_I"), c.id},
                   {QStringLiteral("CO_N"), c.name},
                   {QStringLiteral("L_SET"), day.addYears(1).toString(QStringLiteral("yyyy-MM-dd"))},
                   // 2 is "trading suspended" on the issue server; a sale server gives
                   // the book's own status (1 suspended, 2 delisted).
                   {QStringLiteral("STA"), saleMarket_ ? QString::number(c.status)
                                           : c.status == 1 ? QStringLiteral("2") : QStringLiteral("0")},
                   {QStringLiteral("CT_S"), QStringLiteral("1")},
                   {QStringLiteral("SPREAD"), QStringLiteral("0.01")},
                   {QStringLiteral("SP_U"), money(c.prevClear * 1.1)},
                   {QStringLiteral("SP_D"), money(c.prevClear * 0.9)},
                   {QStringLiteral("PR_C"), money(c.prevClear)},
                   {QStringLiteral("FE_A"), QStringLiteral("1")},
                   {QStringLiteral("TE_T"), QStringLiteral("0.001")},
                   {QStringLiteral("SCE"), QStringLiteral("0.001")},
                   {QStringLiteral("SFE_A"), QStringLiteral("2")},
                   {QStringLiteral("BRF"), QStringLiteral("5.00")},
                   {QStringLiteral("BURF"), QStringLiteral("5.00")},
                   {QStringLiteral("QTY"), QStringLiteral("100000")},
                   {QStringLiteral("O_QTY"), QStringLiteral("20000")},
                   {QStringLiteral("IFR"), QStringLiteral("0.50")}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(count));
    return reply;
}

XmlReply IssueM3Servlet::quote(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // The book's own quote (it moves the price and fills what it crosses), in M3 names.
    XmlRequest asked = req;
    asked.fields.insert(QStringLiteral("COI"), req.value(QStringLiteral("COMMODITY_ID")));
    asked.fields.insert(QStringLiteral("SI"), req.value(QStringLiteral("S_I")));
    reply = market_.quote(asked);
    reply.editRows([](XmlFields& row) {
        for (auto& [element, value] : row) {
            if (element == QLatin1String("COI")) element = QStringLiteral("CO_I");
            else if (element == QLatin1String("CON")) element = QStringLiteral("CO_N");
        }
    });
    return reply;
}

XmlReply IssueM3Servlet::firmInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const IssueAccount a = market_.account(trader);
    double bought = 0, sold = 0, value = 0;
    for (const IssueDeal& d : a.deals) (d.side == QLatin1String("1") ? bought : sold) += d.price * double(d.quantity);
    for (const IssueCommodity& c : market_.commodities())
        if (const auto h = a.holdings.constFind(c.id); h != a.holdings.constEnd())
            value += market_.lastPrice(c) * double(h->quantity);
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("FI"), trader)
        .result(QStringLiteral("FN"), sessions_.traderName(trader))
        .result(QStringLiteral("TP"), QStringLiteral("-1"))
        .result(QStringLiteral("IF"), QStringLiteral("500000.00"))
        .result(QStringLiteral("IN_F"), QStringLiteral("0.00"))
        .result(QStringLiteral("OU_F"), QStringLiteral("0.00"))
        .result(QStringLiteral("HK_S"), money(sold))
        .result(QStringLiteral("HK_B"), money(bought))
        .result(QStringLiteral("OR_F"), money(a.frozen))
        .result(QStringLiteral("MV"), money(value))
        .result(QStringLiteral("UF"), money(a.funds - a.frozen))
        .result(QStringLiteral("JYSQY"), money(a.funds + value));
    return reply;
}

XmlReply IssueM3Servlet::holdings(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const IssueAccount a = market_.account(req.value(QStringLiteral("U")));
    const QString wanted = req.value(QStringLiteral("COMMODITY_ID"));
    reply = XmlReply::success(req.protocol);
    int count = 0;
    // Every commodity the trader has held, a sold-out one with 0 (which a client leaves out).
    for (const IssueCommodity& c : market_.commodities()) {
        const auto h = a.holdings.constFind(c.id);
        if (h == a.holdings.constEnd() || (!wanted.isEmpty() && c.id != wanted)) continue;
        ++count;
        const double price = market_.lastPrice(c);
        const double average = h->quantity > 0 ? h->cost / double(h->quantity) : 0.0;
        reply.row({{QStringLiteral("CO_I"), c.id},
                   {QStringLiteral("SE_H"), QString::number(h->quantity)},
                   {QStringLiteral("S_V_H"), QString::number(h->quantity - h->frozen)},
                   {QStringLiteral("BU_A"), money(average)},
                   // Issue holdings are paid in full: no margin.
                   {QStringLiteral("MAR"), QStringLiteral("0.00")},
                   {QStringLiteral("NP_PF"), money(price * double(h->quantity) - h->cost)},
                   {QStringLiteral("MV"), money(price * double(h->quantity))}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(count));
    return reply;
}

XmlReply IssueM3Servlet::deliveryType(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("URL"), deliveryPage_ ? deliveryPage_() : QString());
    return reply;
}

XmlReply IssueM3Servlet::seedDeals(const XmlRequest& req)
{
    bool readable = false;
    const int count = req.value(QStringLiteral("COUNT")).trimmed().toInt(&readable);
    const qint64 total = readable ? market_.seedDeals(req.value(QStringLiteral("U")).trimmed(), count,
                                                      {QStringLiteral("1"), QStringLiteral("2")})
                                  : -1;
    if (total < 0)
        return XmlReply::failure(req.protocol, IssueTradeServlet::kOrderRefused,
                                 QStringLiteral("U 为空或 COUNT 不在 1 到 %1 之间，或资金不足").arg(IssueTradeServlet::kMaxSeededDeals));
    return XmlReply::success(req.protocol).result(QStringLiteral("TTLREC"), QString::number(total));
}

} // namespace demo

namespace demo {

XmlReply IssueM3Servlet::orderQuantity(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = market_.orderQuantity(inMarketNames(req, {{"COMMODITY_ID", "COI"}, {"DIRECTION", "BS"}, {"PRICE", "P"}}));
    keepResult(reply, {{"Q", "QUANTITY"}});
    return reply;
}

XmlReply IssueM3Servlet::order(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const XmlRequest asked =
        inMarketNames(req, {{"COMMODITY_ID", "COI"}, {"BUY_SELL", "BS"}, {"PRICE", "OP"}, {"QTY", "OQ"}});
    reply = placer_ ? placer_(asked) : market_.order(asked);
    keepResult(reply, {});
    return reply;
}

XmlReply IssueM3Servlet::withdraw(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = market_.withdrawOrder(inMarketNames(req, {{"ORDER_NO", "ON"}}));
    keepResult(reply, {});
    return reply;
}

XmlReply IssueM3Servlet::orders(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = market_.orderQuery(inMarketNames(req, {}));
    reply.editRows([](XmlFields& row) {
        keepRenamed(row,
                    {{"ON", "OR_N"}, {"OT", "TIME"}, {"OS", "STA"}, {"BS", "TYPE"}, {"COI", "CO_I"}, {"OP", "PRI"},
                     {"OQ", "QTY"}, {"BAL", "BAL"}, {"WDT", "WD_T"}, {"OPT", "OPT"}},
                    [](const QString& element, const QString& value) {
                        return element == QLatin1String("STA") ? M3TradeServlet::m3OrderStatus(value) : value;
                    });
    });
    keepResult(reply, {{"TC", "TTLREC"}, {"UT", "UT"}});
    return reply;
}

XmlReply IssueM3Servlet::deals(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    XmlRequest asked = inMarketNames(req, {{"LAST_TRADE_ID", "LTI"}});
    const QString number = req.value(QStringLiteral("LAST_TRADE_ID")).trimmed();
    const bool newest = number.isEmpty() || number == QLatin1String("0");
    if (newest) {
        // No number: the newest page, walked back from the latest deal.
        bool readable = false;
        const int count = req.value(QStringLiteral("RECCNT")).toInt(&readable);
        asked.fields.insert(QStringLiteral("LTI"), QString());
        asked.fields.insert(QStringLiteral("RECCNT"), QString::number(-std::abs(readable && count != 0 ? count : 20)));
    }
    reply = market_.dealQuery(asked);
    const QString trader = req.value(QStringLiteral("U"));
    const bool sale = saleMarket_;
    reply.editRows([trader, sale](XmlFields& row) {
        keepRenamed(row, {{"TN", "TR_N"}, {"ON", "OR_N"}, {"TI", "TI"}, {"TY", "TY"}, {"COI", "CO_I"}, {"TP", "PR"},
                          {"TQ", "QTY"}, {"OP", "O_PR"}, {"CPL", "LIQPL"}, {"TRF", "COMM"}, {"OT", "OT"}});
        if (!sale) return;
        // The order was the trader's own; the other side's order is a member's listing the
        // book does not number per deal.
        row.append({QStringLiteral("PI"), trader});
        row.append({QStringLiteral("PON"), QString()});
    });
    if (newest)
        reply.editResult([](XmlFields& result) {
            for (auto& [element, value] : result)
                if (element == QLatin1String("REW")) value = QStringLiteral("1");
        });
    keepResult(reply, {{"TTLREC", "TTLREC"}, {"REW", "REW"}});
    return reply;
}

XmlReply IssueM3Servlet::holdingDetails(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = market_.holdingDetail(inMarketNames(req, {}), false);
    reply.editRows([](XmlFields& row) {
        keepRenamed(row, {{"COI", "CO_I"}, {"OQ", "SE_H"}, {"P", "BU_A"}, {"DQ", "MAR"}});
    });
    keepResult(reply, {{"TC", "TTLREC"}});
    return reply;
}

} // namespace demo
