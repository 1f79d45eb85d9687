// The M3 servlet's trade and holding queries, read from the market's book.
#include "M3TradeServlet.h"

#include <algorithm>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "TraderSessions.h"

namespace demo {

// The handlers hold a pointer to this servlet, so it must outlive the registry's use of them. Both
// queries only read the book.
void M3TradeServlet::registerQueries(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("query_trade"), [this](const XmlRequest& r) { return trades(r); });
    registry.add(path, QStringLiteral("holdpositionbyprice"), [this](const XmlRequest& r) { return holdingsByPrice(r); });
}

// Returns one page of the trader's deals. LAST_TRADE_ID is the deal to page from, the sign of
// RECCNT the direction and its size the page length: positive for newer deals, negative for older
// ones.
XmlReply M3TradeServlet::trades(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QList<M6Deal> deals = market_.book().deals(trader);
    // The paging below relies on this order, highest number first. The sort works on a local list.
    std::sort(deals.begin(), deals.end(), [](const M6Deal& a, const M6Deal& b) { return a.number > b.number; });
    bool counted = false;
    qint64 count = req.value(QStringLiteral("RECCNT")).toLongLong(&counted);
    // A missing, unreadable or zero count means a page of 20.
    if (!counted || count == 0) count = 20;
    const qint64 around = req.value(QStringLiteral("LAST_TRADE_ID")).toLongLong();
    // Newest first in every page. No number (or "0") is the newest page, put in front.
    QList<M6Deal> page;
    // Without a number to page from the sign is ignored: a count of -5 then gives the newest five
    // and still reports REW as "1".
    const bool newer = around <= 0 || count > 0;
    const qsizetype wanted = qAbs(count);
    if (around <= 0) {
        page = deals.mid(0, wanted);
    } else if (count > 0) {
        // The trades just after the number: the oldest of those newer than it.
        QList<M6Deal> after;
        for (const M6Deal& d : deals)
            if (d.number > around) after.append(d);
        // The list runs newest first, so the deals closest to the number are at its end. With
        // deals 9 to 1, number 4 and count 2, the newer ones are 9, 8, 7, 6, 5 and the page is 6,
        // 5. When fewer exist than wanted, qMax holds the start at 0 and all are sent.
        page = after.mid(qMax<qsizetype>(0, after.size() - wanted));
    } else {
        // The first older deals met are the closest ones: number 4 and count -2 give 3, 2. The
        // number itself is in neither direction's page, so neighbouring pages do not overlap.
        for (const M6Deal& d : deals)
            if (d.number < around && page.size() < wanted) page.append(d);
    }
    reply = XmlReply::success(req.protocol);
    QHash<QString, int> decimals;
    for (const M6Commodity& c : market_.commodities()) decimals.insert(c.id, c.decimals);
    for (const M6Deal& d : page) {
        // A deal whose commodity is not in the market's list is shown with two decimals.
        const int places = decimals.value(d.commodityID, 2);
        const bool closes = d.openClose == QLatin1String("2");
        // O_PR carries the price of the holding that was closed, and "0" for a deal that opened
        // one.
        XmlFields row{{QStringLiteral("TR_N"), QString::number(d.number)},
                      {QStringLiteral("OR_N"), QString::number(d.orderNumber)},
                      {QStringLiteral("TI"), d.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("TY"), d.side},
                      {QStringLiteral("SE_F"), d.openClose},
                      {QStringLiteral("TR_I"), trader},
                      {QStringLiteral("CO_I"), d.commodityID},
                      {QStringLiteral("PR"), QString::number(d.price, 'f', places)},
                      {QStringLiteral("QTY"), QString::number(d.quantity)},
                      {QStringLiteral("O_PR"), closes ? QString::number(d.holdingPrice, 'f', places) : QStringLiteral("0")},
                      {QStringLiteral("LIQPL"), QString::number(d.closeProfit, 'f', 2)},
                      {QStringLiteral("COMM"), QString::number(d.fee, 'f', 2)},
                      {QStringLiteral("TR_T"), d.dealMode}};
        // A listing market's deals say whether their order listed ("1") or picked ("2"),
        // and a pick the number of the listing it took (none for the market's own).
        if (placer_) {
            row.append({QStringLiteral("OPT"), d.orderMode});
            if (d.oppositeOrder > 0) row.append({QStringLiteral("OO"), QString::number(d.oppositeOrder)});
        }
        reply.row(row);
    }
    // This is the number of all the trader's deals, not of the rows in the page, unlike TTLREC in
    // the holdings reply.
    reply.result(QStringLiteral("TTLREC"), QString::number(deals.size()))
        .result(QStringLiteral("REW"), newer ? QStringLiteral("1") : QStringLiteral("0"));
    return reply;
}

// Lists the trader's holding bills one row each, without merging bills of equal price. An empty
// C_I asks for every commodity.
XmlReply M3TradeServlet::holdingsByPrice(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("C_I"));
    QHash<QString, int> decimals;
    for (const M6Commodity& c : market_.commodities()) decimals.insert(c.id, c.decimals);
    reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const M6HoldingBill& bill : market_.book().holdingBills(req.value(QStringLiteral("U")))) {
        // Bills with nothing left are skipped before the count, so TTLREC matches the rows sent.
        if (bill.holding <= 0 || (!wanted.isEmpty() && bill.commodityID != wanted)) continue;
        ++rows;
        // Each kind of term in turn, so every card of the client shows: none applies
        // ("-2" both), remaining days only, an unlimited deadline, unlimited days with a date.
        QString remain, deadline;
        if (placer_) {
            // A listing market's holdings carry their remaining days alone, one in three
            // without a count.
            if (bill.number % 3 != 0) remain = QString::number(bill.number % 3 * 7);
            else remain = QStringLiteral("");
            // This row has no DEADLINE element, and the continue keeps such a bill from getting a
            // second row below.
            reply.row({{QStringLiteral("CO_I"), bill.commodityID},
                       {QStringLiteral("BS"), bill.side},
                       {QStringLiteral("PRC"), QString::number(bill.price, 'f', decimals.value(bill.commodityID, 2))},
                       {QStringLiteral("QTY"), QString::number(bill.holding)},
                       {QStringLiteral("GO_Q"), QStringLiteral("0")},
                       {QStringLiteral("MAR"), QString::number(bill.margin, 'f', 2)},
                       {QStringLiteral("REMAINDAY"), remain},
                       {QStringLiteral("HOLDDATE"), bill.time.toString(QStringLiteral("yyyy-MM-dd"))}});
            continue;
        }
        // The bill number picks the case: 8 has neither term, 5 has five days, 6 an unlimited
        // deadline, and 7 a deadline 30 days after the bill's own date.
        switch (bill.number % 4) {
        case 0: remain = deadline = QStringLiteral("-2"); break;
        case 1:
            remain = QStringLiteral("5");
            deadline = QStringLiteral("-2");
            break;
        case 2:
            remain = QStringLiteral("-2");
            deadline = QStringLiteral("-1");
            break;
        default:
            remain = QStringLiteral("-1");
            deadline = bill.time.date().addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
            break;
        }
        reply.row({{QStringLiteral("CO_I"), bill.commodityID},
                   {QStringLiteral("BS"), bill.side},
                   {QStringLiteral("PRC"), QString::number(bill.price, 'f', decimals.value(bill.commodityID, 2))},
                   {QStringLiteral("QTY"), QString::number(bill.holding)},
                   {QStringLiteral("GO_Q"), QStringLiteral("0")},
                   {QStringLiteral("MAR"), QString::number(bill.margin, 'f', 2)},
                   {QStringLiteral("DEADLINE"), deadline},
                   {QStringLiteral("REMAINDAY"), remain},
                   {QStringLiteral("HOLDDATE"), bill.time.toString(QStringLiteral("yyyy-MM-dd"))}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(rows));
    return reply;
}

} // namespace demo
