/*
 * Answers a trader's requests about orders, deals, holdings and funds, and withdraws orders. Each
 * handler first checks the session, then takes copies from the servlet's book for the trader named
 * in U, sorts, filters or sums them, and writes them as text fields; only the withdrawal changes
 * the book. Order and holding detail queries are incremental: the client sends back the UT of the
 * last reply and gets the rows stamped later. Deals are paged by deal number instead.
 */
#include "M6TradeQueries.h"

#include "DemoExchange.h"
#include "M6TradeBook.h"
#include "M6TradeServlet.h"

#include <QMap>
#include <algorithm>

namespace demo {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Two decimals for prices and averages as well as for sums, so an average of 106.666 is sent as
// 106.67.
QString money(double value)
{
    return QString::number(value, 'f', 2);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// The stamp a request names: nothing (the whole list) for an empty or unreadable one.
qint64 stampOf(const XmlRequest& req)
{
    return req.value(QStringLiteral("UT")).toLongLong();
}

} // namespace

// The handlers keep the this pointer, so this object must outlive the registry's use of them.
void M6TradeQueries::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return orderQuery(r); });
    registry.add(path, QStringLiteral("order_wd"), [this](const XmlRequest& r) { return withdrawOrder(r); });
    registry.add(path, QStringLiteral("trade_query"), [this](const XmlRequest& r) { return dealQuery(r); });
    registry.add(path, QStringLiteral("trade_sum_query"), [this](const XmlRequest& r) { return dealSummary(r); });
    registry.add(path, QStringLiteral("holddetail_query"), [this](const XmlRequest& r) { return holdingDetail(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
}

// Lists the trader's orders newest first, whatever their status, so that an update also tells the
// client of orders that were traded or withdrawn.
XmlReply M6TradeQueries::orderQuery(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const qint64 since = stampOf(req);
    const M6TradeBook& book = servlet_.book();
    // The stamp must be read before the orders. If it reads 40 and an order then changes at 41,
    // the row may be sent now and again next time, which does no harm; read afterwards, 41 could
    // be returned without that row, and the client would miss it.
    const qint64 newest = book.stamp();
    QList<M6Order> orders = book.orders(trader);
    std::sort(orders.begin(), orders.end(), [](const M6Order& a, const M6Order& b) { return a.number > b.number; });
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const M6Order& o : orders) {
        // A since of 0 lets through every order with a stamp above 0, so the whole list needs no
        // branch of its own.
        if (o.stamp <= since) continue;
        ++count;
        // BAL is what can still trade, so it is forced to 0 once the order is no longer live: an
        // order of 10 with 4 traded and the rest withdrawn still has resting() 6, yet nothing of
        // it waits. WDT stays empty until there is a withdrawal time.
        XmlFields row{{QStringLiteral("ON"), number(o.number)},
                   {QStringLiteral("OT"), o.time.toString(kTimeFormat)},
                   {QStringLiteral("OS"), o.status},
                   {QStringLiteral("COI"), o.commodityID},
                   {QStringLiteral("BS"), o.side},
                   {QStringLiteral("OC"), o.openClose},
                   {QStringLiteral("CM"), o.closeMode},
                   {QStringLiteral("ST"), o.assignedTime},
                   {QStringLiteral("SP"), o.assignedPrice},
                   {QStringLiteral("SH"), o.holdingBill},
                   {QStringLiteral("OP"), money(o.price)},
                   {QStringLiteral("OQ"), number(o.quantity)},
                   {QStringLiteral("FF"), money(o.frozenFunds)},
                   {QStringLiteral("BAL"), number(o.isLive() ? o.resting() : 0)},
                   {QStringLiteral("BT"), QStringLiteral("0")},
                   {QStringLiteral("WDT"), o.withdrawTime.isValid() ? o.withdrawTime.toString(kTimeFormat) : QString()}};
        // A listing market's order names its mode.
        if (!o.orderMode.isEmpty()) row += XmlFields{{QStringLiteral("OPT"), o.orderMode}};
        reply.row(row);
    }
    reply.result(QStringLiteral("TC"), number(count)).result(QStringLiteral("UT"), number(newest));
    return reply;
}

// The book finds the order, judges it and releases its funds or holding in one call, so there is
// no separate check here that a trade could overtake. An unreadable ON becomes 0, which is below
// the book's first order number and so ends in the failure reply.
XmlReply M6TradeQueries::withdrawOrder(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const qint64 num = req.value(QStringLiteral("ON")).toLongLong();
    // Only what still rests can be withdrawn; withdrawing it releases what it froze.
    if (!servlet_.book().withdraw(trader, num))
        return XmlReply::failure(req.protocol, kNotWithdrawable, QStringLiteral("该委托已成交或已撤单，不能撤单"));
    return XmlReply::success(req.protocol).result(QStringLiteral("EON"), number(num));
}

// Answers one page of deals. LTI is the deal number the page starts from, not included itself;
// RECCNT gives the page size, and its sign the direction.
XmlReply M6TradeQueries::dealQuery(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    QList<M6Deal> deals = servlet_.book().deals(req.value(QStringLiteral("U")));
    // Both walks below rely on this ascending order to take the deals nearest to LTI first.
    std::sort(deals.begin(), deals.end(), [](const M6Deal& a, const M6Deal& b) { return a.number < b.number; });
    const QString after = req.value(QStringLiteral("LTI"));
    bool readable = false;
    int count = req.value(QStringLiteral("RECCNT")).toInt(&readable);
    // A missing, unreadable or zero count becomes a forward page of kPageSize.
    if (!readable || count == 0) count = kPageSize;
    // An empty LTI also gives 0 here, so the loops test for emptiness separately; walking back, no
    // deal number is below 0 and the page would stay empty.
    const qint64 mark = after.toLongLong();

    // A positive count walks forward: the deals after LTI, the oldest first, so that a
    // client with no deal starts at the day's first and each page follows the last.
    // A negative one walks back from LTI to older deals.
    QList<M6Deal> page;
    if (count > 0) {
        // With deals 1 to 5, LTI 2 and RECCNT 2, the page is 3, 4 and the reply lists 4, 3.
        for (const M6Deal& d : deals)
            if ((after.isEmpty() || d.number > mark) && page.size() < count) page.append(d);
    } else {
        // With deals 1 to 5, LTI 4 and RECCNT -2, the walk meets 3 and then 2. Prepending keeps
        // the page ascending, as in the forward case, so one reversed loop can write both.
        for (auto it = deals.crbegin(); it != deals.crend(); ++it)
            if ((after.isEmpty() || it->number < mark) && page.size() < -count) page.prepend(*it);
    }
    reply = XmlReply::success(req.protocol);
    // TC counts all the trader's deals in the book, not those on this page; REW tells the
    // direction, "1" forward and "0" back.
    reply.result(QStringLiteral("TC"), number(deals.size())).result(QStringLiteral("REW"), count > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // Replies list deals newest first.
    for (auto it = page.crbegin(); it != page.crend(); ++it) {
        const M6Deal& d = *it;
        // TP is the price of this deal, while OP is the opening price of the bill in HN. For a
        // close that took several bills, HN names only the first.
        XmlFields row{{QStringLiteral("TN"), number(d.number)},
                   {QStringLiteral("ON"), number(d.orderNumber)},
                   {QStringLiteral("TI"), d.time.toString(kTimeFormat)},
                   {QStringLiteral("COI"), d.commodityID},
                   {QStringLiteral("BS"), d.side},
                   {QStringLiteral("OC"), d.openClose},
                   {QStringLiteral("TP"), money(d.price)},
                   {QStringLiteral("TQ"), number(d.quantity)},
                   {QStringLiteral("TFU"), money(d.money)},
                   {QStringLiteral("TF"), money(d.fee)},
                   {QStringLiteral("ACF"), money(0)},
                   {QStringLiteral("CPL"), money(d.closeProfit)},
                   {QStringLiteral("CAT"), money(0)},
                   {QStringLiteral("HN"), number(d.holdingBill)},
                   {QStringLiteral("OP"), money(d.holdingPrice)},
                   {QStringLiteral("TT"), d.dealMode}};
        // A listing market's deal names its order's mode and the other side.
        if (!d.orderMode.isEmpty())
            row += XmlFields{{QStringLiteral("OPT"), d.orderMode},
                             {QStringLiteral("OB"), d.oppositeTrader},
                             {QStringLiteral("OO"), d.oppositeOrder ? number(d.oppositeOrder) : QString()}};
        // A close names the trade day of the holding it transferred; an opening has none.
        if (!d.orderMode.isEmpty() && !d.holdingTradeDay.isEmpty())
            row += XmlFields{{QStringLiteral("ATD"), d.holdingTradeDay}};
        reply.row(row);
    }
    return reply;
}

// Adds up the trader's deals into one row per commodity, with openings and closes kept apart.
XmlReply M6TradeQueries::dealSummary(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    // The money sums here are price times quantity without the trade unit, so that dividing by the
    // quantity gives a price back. The deal's own money field includes the unit and would scale
    // the averages by it.
    struct Sum {
        qint64 openQty = 0, closeQty = 0;
        double openMoney = 0, closeMoney = 0, openFee = 0, closeFee = 0, profit = 0;
    };
    QMap<QString, Sum> sums;   // by commodity, in ID order
    for (const M6Deal& d : servlet_.book().deals(req.value(QStringLiteral("U")))) {
        Sum& s = sums[d.commodityID];
        // Anything other than "1" counts as a close; placeOrder lets only "1" and "2" through.
        if (d.openClose == QLatin1String("1")) {
            s.openQty += d.quantity;
            s.openMoney += d.price * static_cast<double>(d.quantity);
            s.openFee += d.fee;
        } else {
            s.closeQty += d.quantity;
            s.closeMoney += d.price * static_cast<double>(d.quantity);
            s.closeFee += d.fee;
            // Profit is taken from closes alone, as an opening realises none.
            s.profit += d.closeProfit;
        }
    }
    reply = XmlReply::success(req.protocol);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const Sum& s = it.value();
        // Openings of 2 at 100 and 3 at 110 sum to 530 and average 106. A commodity with no closes
        // has quantity 0, and its average is sent as 0 instead of dividing by zero.
        const auto average = [](double total, qint64 qty) { return qty ? total / static_cast<double>(qty) : 0.0; };
        reply.row({{QStringLiteral("COI"), it.key()},
                   {QStringLiteral("OQ"), number(s.openQty)},
                   {QStringLiteral("OF"), money(s.openFee)},
                   {QStringLiteral("OP"), money(average(s.openMoney, s.openQty))},
                   {QStringLiteral("CQ"), number(s.closeQty)},
                   {QStringLiteral("CF"), money(s.closeFee)},
                   {QStringLiteral("CP"), money(average(s.closeMoney, s.closeQty))},
                   {QStringLiteral("CPL"), money(s.profit)},
                   {QStringLiteral("CAT"), money(0)}});
    }
    return reply;
}

// Lists the single holding bills, newest first, optionally of one commodity. hold_query sums the
// same bills into lines.
XmlReply M6TradeQueries::holdingDetail(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    const QString commodity = req.value(QStringLiteral("COI"));
    const qint64 since = stampOf(req);
    const M6TradeBook& book = servlet_.book();
    // Taken before the bills are copied, for the same reason as in orderQuery: a change in between
    // is repeated rather than lost.
    const qint64 newest = book.stamp();
    QList<M6HoldingBill> bills = book.holdingBills(req.value(QStringLiteral("U")));
    std::sort(bills.begin(), bills.end(), [](const M6HoldingBill& a, const M6HoldingBill& b) { return a.number > b.number; });
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const M6HoldingBill& b : bills) {
        if (!commodity.isEmpty() && b.commodityID != commodity) continue;
        // A bill that was partly or fully closed, or had some quantity frozen, carries a newer
        // stamp and so comes back in the next update.
        if (b.stamp <= since) continue;
        // A whole list has nothing to say of closed bills; an update tells that they closed.
        if (since == 0 && b.holding == 0) continue;
        // The unit stays 1 when the commodity is not in the servlet's list, so the bill is still
        // answered, with its value not scaled.
        int unit = 1;
        for (const M6Commodity& c : servlet_.commodities())
            if (c.id == b.commodityID) unit = c.tradeUnit;
        ++count;
        // OQ keeps the quantity the deal opened while HQ falls with each close. HF values only
        // what is still open, at the opening price: 3 left at 100 with a unit of 10 give 3000.00.
        reply.row({{QStringLiteral("HN"), number(b.number)},
                   {QStringLiteral("TN"), number(b.dealNumber)},
                   {QStringLiteral("COI"), b.commodityID},
                   {QStringLiteral("BS"), b.side},
                   {QStringLiteral("P"), money(b.price)},
                   {QStringLiteral("OQ"), number(b.opened)},
                   {QStringLiteral("HQ"), number(b.holding)},
                   {QStringLiteral("GQ"), number(0)},
                   {QStringLiteral("HF"), money(b.price * static_cast<double>(b.holding) * unit)},
                   {QStringLiteral("HM"), money(b.margin)},
                   {QStringLiteral("RD"), number(0)},
                   {QStringLiteral("HT"), b.time.toString(kTimeFormat)},
                   {QStringLiteral("SFQ"), number(b.frozen)},
                   {QStringLiteral("SGQ"), number(0)}});
    }
    // TC counts the rows of this reply, unlike in dealQuery. UT is the stamp read at the start,
    // for the client to send next.
    reply.result(QStringLiteral("TC"), number(count)).result(QStringLiteral("UT"), number(newest));
    return reply;
}

// Answers the trader's funds as single result fields rather than rows. The entries written as
// money(0) are constants here and do not follow the book.
XmlReply M6TradeQueries::firmInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (servlet_.sessionLost(req, &reply)) return reply;
    // One opening with a margin of 500 and a fee of 2.50 leaves a balance of 499997.50 out of
    // 500000 and available funds of 499497.50, because the margin is held but not spent.
    const M6Funds f = servlet_.book().funds(req.value(QStringLiteral("U")));
    // The equity and the floating profit come from the servlet, since they depend on last prices,
    // which the book does not keep.
    const M6TradeServlet::Account a = servlet_.account(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    // The balance follows the book; the equity is marked to the last prices (the report
    // server's total capital is the same figure); every other figure follows the book.
    const XmlFields figures = {
        {QStringLiteral("IF"), money(f.initial)},     {QStringLiteral("IQT"), money(f.initial)},
        {QStringLiteral("EF"), money(f.balance)},     {QStringLiteral("EQT"), money(a.equity)},
        {QStringLiteral("UF"), money(f.available())}, {QStringLiteral("TI"), money(0)},
        {QStringLiteral("TO"), money(0)},             {QStringLiteral("VF"), money(0)},
        {QStringLiteral("MCD"), money(0)},            {QStringLiteral("MOD"), money(0)},
        {QStringLiteral("OFF"), money(f.frozen)},     {QStringLiteral("RM"), money(f.margin)},
        {QStringLiteral("CM"), money(0)},             {QStringLiteral("RF"), money(0)},
        {QStringLiteral("CF"), money(0)},             {QStringLiteral("TF"), money(f.fees)},
        {QStringLiteral("CPL"), money(f.closeProfit)}, {QStringLiteral("AT"), money(0)},
        {QStringLiteral("HPL"), money(a.floating)},            {QStringLiteral("DFF"), money(0)},
        {QStringLiteral("RDM"), money(0)},            {QStringLiteral("CDM"), money(0)},
        {QStringLiteral("DF"), money(0)},             {QStringLiteral("DPL"), money(0)},
        {QStringLiteral("DPI"), money(0)},            {QStringLiteral("DPO"), money(0)},
        {QStringLiteral("PF"), money(0)},             {QStringLiteral("DCF"), money(0)},
        {QStringLiteral("SF"), money(0)},
    };
    // The fields go into the reply in the order of the list above.
    for (const auto& [element, value] : figures) reply.result(element, value);
    return reply;
}

} // namespace demo
