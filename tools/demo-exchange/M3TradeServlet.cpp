/*
 * Turns the market's state into replies for the polls and queries on commodities, breeds, funds
 * and holdings. Each of these first passes sessionLost, then reads the market or its book and
 * formats the figures as text rows or results. The servlet keeps no copy of prices, deals or
 * holdings, so a reply shows what the market holds at that moment. Broadcasts live in the
 * heartbeat object, which the clock poll reads. registerWith has to run before requests can
 * arrive, and it also sets up the order, condition, query and delivery handlers.
 */
#include "M3TradeServlet.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// A rate as the percentage figure an algorithm "1" value is (0.0005 is "0.05").
QString percent(double rate)
{
    // Format 'g' with 10 significant digits drops trailing zeros and rounds away binary noise, so
    // a rate of 0.2 becomes "20".
    return QString::number(rate * 100.0, 'g', 10);
}

} // namespace

// Both arguments are kept as references, so the sessions and the market must outlive this servlet.
M3TradeServlet::M3TradeServlet(const TraderSessions& sessions, M6TradeServlet& market)
    : sessions_(sessions), market_(market)
{
}

void M3TradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The handlers capture this, so the servlet must stay at its address and alive for as long as
    // the registry may call them.
    registry.add(path, QStringLiteral("sys_time_query"), [this](const XmlRequest& r) { return systemTime(r); });
    registry.add(path, QStringLiteral("query_commodity"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("directfirmbreed_query"), [this](const XmlRequest& r) { return directFirmBreeds(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("holding_query"), [this](const XmlRequest& r) { return holdings(r); });
    registerOrders(registry, path);
    registerConditions(registry, path);
    registerQueries(registry, path);
    registerDelivery(registry, path);
    // The last two handlers run no session check, because control requests carry no session.
    registry.add(path, QLatin1String(broadcastProtocol()), [this](const XmlRequest& r) { return broadcast(r); });
    registry.add(path, QLatin1String(M6TradeServlet::nextTradeDayProtocol()),
                 [this](const XmlRequest& r) { return nextTradeDay(r); });
}

// True means the caller must stop and return *failure, which is written only in that case. An
// empty U is refused before the lookup, so it can never match an empty lookup result.
bool M3TradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// The breed follows from the position in the market's list: indexes 0 to 2 give "41", index 3
// onward "42", and an unknown ID an empty string. Reordering that list therefore moves commodities
// between breeds.
QString M3TradeServlet::breedOf(const QString& commodityID) const
{
    const QList<M6Commodity>& all = market_.commodities();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).id == commodityID) return i < 3 ? QStringLiteral("41") : QStringLiteral("42");
    return {};
}

XmlReply M3TradeServlet::systemTime(const XmlRequest& req) const
{
    // This first reply is only a place for sessionLost to put its failure; the real answer is
    // built once the session has passed. The other queries work the same way.
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // Oldest first: the client counts the trader's deals, so the ones past its count are new.
    QList<M6Deal> deals = market_.book().deals(req.value(QStringLiteral("U")));
    // The heartbeat uses the client's count as an index into this order. A new deal sorted before
    // an old one would be skipped, and the old one reported twice.
    std::sort(deals.begin(), deals.end(), [](const M6Deal& a, const M6Deal& b) { return a.number < b.number; });
    QList<M3Heartbeat::Deal> notices;
    for (const M6Deal& d : deals) notices.append({d.orderNumber, d.commodityID, d.quantity, d.orderMode});
    return heartbeat_.reply(req, notices, market_.tradeDay());
}

XmlReply M3TradeServlet::commodities(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // An empty C_I asks for every listed commodity; an ID that matches none gives a success reply
    // without rows.
    const QString wanted = req.value(QStringLiteral("C_I"));
    reply = XmlReply::success(req.protocol);
    for (const M6Commodity& c : market_.commodities()) {
        // A commodity kept back is not listed yet; a suspended one is listed as status "1".
        if (c.unlisted || (!wanted.isEmpty() && c.id != wanted)) continue;
        const auto [down, up] = market_.priceLimits(c);
        // The margin and fees the book charges (M6TradeServlet::termsOf), as percentages
        // (algorithm "1"): every close, of today's holdings, earlier ones or a forced one,
        // costs what an opening does; declarations cost nothing.
        const M6Terms terms = M6TradeServlet::termsOf(c);
        // One margin figure serves both sides and one fee figure every fee field below, so a
        // change to termsOf shows in all of them at once.
        const QString margin = percent(terms.marginRate), fee = percent(terms.feeRate);
        reply.row({{QStringLiteral("CO_I"), c.id},
                   {QStringLiteral("CO_N"), c.name},
                   {QStringLiteral("L_SET"), market_.tradeDay()},
                   {QStringLiteral("STA"), c.suspended ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("CT_S"), QString::number(c.tradeUnit)},
                   {QStringLiteral("SPREAD"), QString::number(c.tick, 'f', c.decimals)},
                   {QStringLiteral("MQ"), QString::number(c.quantityStep)},
                   {QStringLiteral("SP_U"), QString::number(up, 'f', c.decimals)},
                   {QStringLiteral("SP_D"), QString::number(down, 'f', c.decimals)},
                   {QStringLiteral("MA_A"), QStringLiteral("1")},
                   {QStringLiteral("BMA"), margin},
                   {QStringLiteral("SMA"), margin},
                   {QStringLiteral("BAS"), QStringLiteral("0")},
                   {QStringLiteral("SAS"), QStringLiteral("0")},
                   {QStringLiteral("PR_C"), QString::number(c.settlePrice, 'f', c.decimals)},
                   {QStringLiteral("FE_A"), QStringLiteral("1")},
                   {QStringLiteral("TE_T"), fee},
                   {QStringLiteral("STE_T"), fee},
                   {QStringLiteral("BCHFE"), fee},
                   {QStringLiteral("SCHFE"), fee},
                   {QStringLiteral("BCTFE"), fee},
                   {QStringLiteral("SCTFE"), fee},
                   {QStringLiteral("BCFFE"), fee},
                   {QStringLiteral("SCFFE"), fee},
                   {QStringLiteral("SFE_A"), QStringLiteral("1")},
                   {QStringLiteral("TM_SET"), QStringLiteral("0")},
                   {QStringLiteral("STM_SET"), QStringLiteral("0")},
                   {QStringLiteral("B_T_M"), c.tradeMode},
                   // Every commodity the market trades takes delivery declarations.
                   {QStringLiteral("INW"), c.suspended ? QStringLiteral("0") : QStringLiteral("1")},
                   {QStringLiteral("B_I"), breedOf(c.id)}});
    }
    return reply;
}

XmlReply M3TradeServlet::directFirmBreeds(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // Several direct-sell commodities can share a breed, but it is answered once: two of them
    // among the first three commodities give a single row "41".
    QSet<QString> seen;
    for (const M6Commodity& c : market_.commodities()) {
        const QString breed = breedOf(c.id);
        if (!c.directFirm || seen.contains(breed)) continue;
        seen.insert(breed);
        reply.row({{QStringLiteral("BRDID"), breed}});
    }
    return reply;
}

XmlReply M3TradeServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    // Floating profit, available funds and equity come from the market's account; initial funds,
    // margin, frozen money, fees and close profit come from the book. The amounts sent as money(0)
    // are fixed at "0.00".
    const M6TradeServlet::Account account = market_.account(trader);
    const M6Funds funds = market_.book().funds(trader);
    const auto money = [](double v) { return QString::number(v, 'f', 2); };
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("FI"), trader)
        .result(QStringLiteral("FN"), sessions_.traderName(trader))
        .result(QStringLiteral("IF"), money(funds.initial))
        .result(QStringLiteral("CM"), money(0))
        .result(QStringLiteral("CF"), money(0))
        .result(QStringLiteral("RF"), money(account.floating))
        .result(QStringLiteral("OT_F"), money(0))
        .result(QStringLiteral("IOF"), money(0))
        .result(QStringLiteral("OC"), money(0))
        .result(QStringLiteral("PGF"), money(0))
        .result(QStringLiteral("RM"), money(funds.margin))
        .result(QStringLiteral("OR_F"), money(funds.frozen))
        .result(QStringLiteral("UF"), money(account.available))
        .result(QStringLiteral("FEE"), money(funds.fees))
        .result(QStringLiteral("PL"), money(funds.closeProfit))
        .result(QStringLiteral("EQT"), money(account.equity))
        .result(QStringLiteral("HPF"), money(account.floating));
    return reply;
}

// Adds the trader's holding bills up to one line per commodity, with buy and sell kept apart
// except for margin and floating profit, which are summed over both sides.
XmlReply M3TradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("C_I"));
    struct Line {
        qint64 buy = 0, sell = 0, buyFree = 0, sellFree = 0;
        double buyMoney = 0, sellMoney = 0, margin = 0, floating = 0;
    };
    // QHash has no fixed order, so this list keeps the commodities in the order their bills first
    // appear, and the rows follow it.
    QList<QString> order;
    QHash<QString, Line> lines;
    for (const M6HoldingBill& bill : market_.book().holdingBills(req.value(QStringLiteral("U")))) {
        // A bill with nothing left is skipped, so a commodity with only such bills gets no row.
        if (bill.holding <= 0 || (!wanted.isEmpty() && bill.commodityID != wanted)) continue;
        // This test must come before lines[...], which inserts an empty line for a new key and
        // would make contains() true.
        if (!lines.contains(bill.commodityID)) order.append(bill.commodityID);
        Line& line = lines[bill.commodityID];
        // Buy bills of 2 at 100 and 3 at 110, with 1 frozen, give buy 5, buyFree 4 and buyMoney
        // 530, hence an average of "106.00". The money leaves out the trade unit because it serves
        // only this average.
        const bool buy = bill.side == QLatin1String("1");
        (buy ? line.buy : line.sell) += bill.holding;
        (buy ? line.buyFree : line.sellFree) += bill.holding - bill.frozen;
        (buy ? line.buyMoney : line.sellMoney) += bill.price * static_cast<double>(bill.holding);
        line.margin += bill.margin;
        line.floating += floatingProfit(bill);
    }
    reply = XmlReply::success(req.protocol);
    for (const QString& id : order) {
        const Line& l = lines.value(id);
        // A side without holdings answers "0" instead of dividing by zero.
        const auto average = [](double money, qint64 n) { return n ? QString::number(money / n, 'f', 2) : QStringLiteral("0"); };
        // B_V_H is the free part of the buy holding (what a sell close may take), S_V_H
        // that of the sell holding (what a buy close may take).
        reply.row({{QStringLiteral("CO_I"), id},
                   {QStringLiteral("BU_H"), QString::number(l.buy)},
                   {QStringLiteral("SE_H"), QString::number(l.sell)},
                   {QStringLiteral("B_V_H"), QString::number(l.buyFree)},
                   {QStringLiteral("S_V_H"), QString::number(l.sellFree)},
                   {QStringLiteral("BU_A"), average(l.buyMoney, l.buy)},
                   {QStringLiteral("SE_A"), average(l.sellMoney, l.sell)},
                   {QStringLiteral("GO_Q"), QStringLiteral("0")},
                   {QStringLiteral("MAR"), QString::number(l.margin, 'f', 2)},
                   {QStringLiteral("FL_P"), QString::number(l.floating, 'f', 2)},
                   {QStringLiteral("NP_PF"), QString::number(l.floating, 'f', 2)}});
    }
    // Counts the rows, one per commodity, not the bills behind them.
    reply.result(QStringLiteral("TTLREC"), QString::number(order.size()));
    return reply;
}

XmlReply M3TradeServlet::broadcast(const XmlRequest& req)
{
    return heartbeat_.broadcast(req);
}

XmlReply M3TradeServlet::nextTradeDay(const XmlRequest& req)
{
    return market_.nextTradeDay(req);
}

} // namespace demo
