#include "TurnDateServlet.h"

#include "DemoExchange.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "TraderSessions.h"

#include <QHash>
#include <QRegularExpression>

namespace demo {

namespace m3orders {
XmlRequest renamed(const XmlRequest& req, const QString& protocol,
                   std::initializer_list<std::pair<const char*, const char*>> names);
qint64 code(const QString& document);
XmlReply refusal(const QString& protocol, const QString& m6Document);
} // namespace m3orders

namespace {

QList<M6Commodity> turnDateCommodities();

// The declaration price test the trade server applies: a positive whole number without a
// leading zero, or a positive decimal.
bool positiveDecimal(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[1-9]\\d*$"));
    static const QRegularExpression decimal(QStringLiteral("^([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*)$"));
    return whole.match(text).hasMatch() || decimal.match(text).hasMatch();
}

// The turn-date market's own commodities, apart from the time-bargain market's.
QList<M6Commodity> turnDateCommodities()
{
    return {
        {QStringLiteral("930001"), QStringLiteral("黄金调期"), QStringLiteral("0"), true, false, 455.10, 0.05, 2, 1000},
        {QStringLiteral("930002"), QStringLiteral("白银调期"), QStringLiteral("0"), false, false, 5710, 1, 0, 15},
        {QStringLiteral("930003"), QStringLiteral("铂金调期"), QStringLiteral("1"), true, false, 221.80, 0.05, 2, 1000},
        {QStringLiteral("930004"), QStringLiteral("铜调期"), QStringLiteral("2"), false, false, 68900, 10, 0, 5},
    };
}

// The request with its kind read as the book reads it: a close of earlier holdings is the
// book's close by holding time of the earlier days.
XmlRequest asBookKind(const XmlRequest& req)
{
    XmlRequest out = req;
    if (req.value(QStringLiteral("S_B")) == QLatin1String("3")) {
        out.fields.insert(QStringLiteral("S_B"), QStringLiteral("2"));
        out.fields.insert(QStringLiteral("C_M"), QStringLiteral("2"));
        out.fields.insert(QStringLiteral("T_F"), QStringLiteral("2"));
    } else if (req.value(QStringLiteral("S_B")) == QLatin1String("2")) {
        out.fields.insert(QStringLiteral("C_M"), QStringLiteral("2"));
        out.fields.insert(QStringLiteral("T_F"), QStringLiteral("1"));
    }
    out.fields.remove(QStringLiteral("L_P"));
    return out;
}

} // namespace

TurnDateServlet::TurnDateServlet(const TraderSessions& sessions, QDate firstTradeDay)
    : sessions_(sessions),
      market_(std::make_unique<M6TradeServlet>(sessions, firstTradeDay, turnDateCommodities(), 20260909)),
      m3_(std::make_unique<M3TradeServlet>(sessions, *market_))
{
}

TurnDateServlet::~TurnDateServlet() = default;

void TurnDateServlet::startStampsAt(qint64 stamp)
{
    market_->book().startStampsAt(stamp);
    m3_->startStampsAt(stamp);
}

QList<M6Commodity> TurnDateServlet::commodities()
{
    return turnDateCommodities();
}

void TurnDateServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    m3_->registerWith(registry, path);
    // Turn-date's own answers in place of the M3 servlet's.
    registry.add(path, QStringLiteral("order_submit"), [this](const XmlRequest& r) { return submitOrder(r); });
    registry.add(path, QStringLiteral("query_buy_or_sell_quantity"),
                 [this](const XmlRequest& r) { return buyOrSellQuantity(r); });
    registry.add(path, QStringLiteral("holding_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("query_trade"), [this](const XmlRequest& r) { return trades(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("holdpositionbyprice"), [this](const XmlRequest& r) { return holdingsByPrice(r); });
    registry.add(path, QStringLiteral("order_submit_no"), [this](const XmlRequest& r) { return closeHolding(r); });
    registry.add(path, QStringLiteral("delayorder"), [this](const XmlRequest& r) { return declare(r); });
}

XmlReply TurnDateServlet::submitOrder(const XmlRequest& req)
{
    const QString kind = req.value(QStringLiteral("S_B"));
    if (kind != QLatin1String("1") && kind != QLatin1String("2") && kind != QLatin1String("3"))
        return XmlReply::failure(req.protocol, -9, QStringLiteral("不支持的委托类型"));
    return m3_->submitOrder(asBookKind(req));
}

XmlReply TurnDateServlet::buyOrSellQuantity(const XmlRequest& req)
{
    return m3_->buyOrSellQuantity(asBookKind(req));
}

XmlReply TurnDateServlet::holdings(const XmlRequest& req) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (trader.isEmpty() || sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) != trader)
        return XmlReply::failure(req.protocol, M3TradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    const QString wanted = req.value(QStringLiteral("C_I"));
    const QString today = market_->tradeDay();
    struct Line {
        QString commodityID, time;
        qint64 buy = 0, sell = 0, buyFree = 0, sellFree = 0;
        double buyMoney = 0, sellMoney = 0, margin = 0, floating = 0;
    };
    QList<QString> order;
    QHash<QString, Line> lines;
    for (const M6HoldingBill& bill : market_->book().holdingBills(trader)) {
        if (bill.holding <= 0 || (!wanted.isEmpty() && bill.commodityID != wanted)) continue;
        const QString time = bill.tradeDay == today ? QStringLiteral("1") : QStringLiteral("2");
        const QString key = bill.commodityID + u'/' + time;
        if (!lines.contains(key)) order.append(key);
        Line& line = lines[key];
        line.commodityID = bill.commodityID;
        line.time = time;
        const bool buy = bill.side == QLatin1String("1");
        (buy ? line.buy : line.sell) += bill.holding;
        (buy ? line.buyFree : line.sellFree) += bill.holding - bill.frozen;
        (buy ? line.buyMoney : line.sellMoney) += bill.price * static_cast<double>(bill.holding);
        line.margin += bill.margin;
        // Marked as the funds reply marks the same bills, so the lines add up to its
        // floating profit.
        line.floating += m3_->floatingProfit(bill);
    }
    XmlReply reply = XmlReply::success(req.protocol);
    const auto average = [](double money, qint64 n) { return n ? QString::number(money / n, 'f', 2) : QStringLiteral("0"); };
    for (const QString& key : order) {
        const Line& l = lines.value(key);
        reply.row({{QStringLiteral("CO_I"), l.commodityID},
                   {QStringLiteral("BU_H"), QString::number(l.buy)},
                   {QStringLiteral("SE_H"), QString::number(l.sell)},
                   {QStringLiteral("B_V_H"), QString::number(l.buyFree)},
                   {QStringLiteral("S_V_H"), QString::number(l.sellFree)},
                   {QStringLiteral("BU_A"), average(l.buyMoney, l.buy)},
                   {QStringLiteral("SE_A"), average(l.sellMoney, l.sell)},
                   {QStringLiteral("GO_Q"), QStringLiteral("0")},
                   {QStringLiteral("FL_P"), QString::number(l.floating, 'f', 2)},
                   {QStringLiteral("MAR"), QString::number(l.margin, 'f', 2)},
                   {QStringLiteral("NP_PF"), QString::number(l.floating, 'f', 2)},
                   {QStringLiteral("H_T"), l.time}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(order.size()));
    return reply;
}

XmlReply TurnDateServlet::trades(const XmlRequest& req) const
{
    XmlReply reply = m3_->trades(req);
    // The demo market charges a turn-date fee of nothing on a trade, or names none.
    if (!leavesFeeOut_)
        reply.extendRows([](const XmlFields&) { return XmlFields{{QStringLiteral("SWAPFEE"), QStringLiteral("0.00")}}; });
    return reply;
}

XmlReply TurnDateServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply reply = m3_->firmInfo(req);
    if (!reply.text().contains(QStringLiteral("<RETCODE>0</RETCODE>"))) return reply;
    if (!leavesFeeOut_) reply.result(QStringLiteral("SWAPFEE"), QStringLiteral("0.00"));
    reply.result(QStringLiteral("QZS"), QStringLiteral("100.00"));
    return reply;
}

XmlReply TurnDateServlet::holdingsByPrice(const XmlRequest& req) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (trader.isEmpty() || sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) != trader)
        return XmlReply::failure(req.protocol, M3TradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    const QString wanted = req.value(QStringLiteral("C_I"));
    const QString today = market_->tradeDay();
    QHash<QString, int> decimals;
    for (const M6Commodity& c : market_->commodities()) decimals.insert(c.id, c.decimals);
    XmlReply reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const M6HoldingBill& bill : market_->book().holdingBills(trader)) {
        if (bill.holding <= 0 || (!wanted.isEmpty() && bill.commodityID != wanted)) continue;
        ++rows;
        // Every third holding has no term: its dates go out empty.
        const bool dated = bill.number % 3 != 0;
        reply.row({{QStringLiteral("CO_I"), bill.commodityID},
                   {QStringLiteral("H_N"), QString::number(bill.number)},
                   {QStringLiteral("BS"), bill.side},
                   {QStringLiteral("PRC"), QString::number(bill.price, 'f', decimals.value(bill.commodityID, 2))},
                   {QStringLiteral("QTY"), QString::number(bill.holding)},
                   {QStringLiteral("GO_Q"), QStringLiteral("0")},
                   {QStringLiteral("MAR"), QString::number(bill.margin, 'f', 2)},
                   {QStringLiteral("D_L"), dated ? bill.time.date().addDays(30).toString(QStringLiteral("yyyy-MM-dd")) : QString()},
                   {QStringLiteral("O_D"), dated ? QStringLiteral("30") : QString()},
                   {QStringLiteral("H_D"), bill.time.toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("T_F"), bill.tradeDay == today ? QStringLiteral("1") : QStringLiteral("2")}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(rows));
    return reply;
}

XmlReply TurnDateServlet::closeHolding(const XmlRequest& req)
{
    const QString trader = req.value(QStringLiteral("U"));
    if (trader.isEmpty() || sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) != trader)
        return XmlReply::failure(req.protocol, M3TradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    const QString kind = req.value(QStringLiteral("S_B"));
    if (kind != QLatin1String("2") && kind != QLatin1String("3"))
        return XmlReply::failure(req.protocol, -9, QStringLiteral("不支持的委托类型"));
    const qint64 number = req.value(QStringLiteral("H_N")).toLongLong();
    const QString today = market_->tradeDay();
    for (const M6HoldingBill& bill : market_->book().holdingBills(trader)) {
        if (bill.number != number || bill.holding <= 0) continue;
        if (bill.commodityID != req.value(QStringLiteral("C_I")) || bill.side == req.value(QStringLiteral("B_S")))
            return XmlReply::failure(req.protocol, -11, QStringLiteral("持仓与委托方向或商品不符"));
        if ((bill.tradeDay == today) != (kind == QLatin1String("2")))
            return XmlReply::failure(req.protocol, -12, QStringLiteral("持仓日期与委托类型不符"));
        const qint64 quantity = req.value(QStringLiteral("Q")).toLongLong();
        if (quantity <= 0 || quantity > bill.holding - bill.frozen)
            return XmlReply::failure(req.protocol, -13, QStringLiteral("可转让持仓不足"));
        // The book closes that holding bill (close mode "4"); its limits, tick and free
        // quantity stand as for any close.
        XmlRequest close = m3orders::renamed(req, QStringLiteral("order"),
                                             {{"C_I", "COI"}, {"B_S", "BS"}, {"S_B", "OC"}, {"P", "OP"}, {"Q", "OQ"}});
        close.fields.insert(QStringLiteral("OC"), QStringLiteral("2"));
        close.fields.insert(QStringLiteral("CM"), QStringLiteral("4"));
        close.fields.insert(QStringLiteral("SH"), QString::number(bill.number));
        const QString answer = market_->placeOrder(close).text();
        if (m3orders::code(answer) != 0) return m3orders::refusal(req.protocol, answer);
        return XmlReply::success(req.protocol).result(QStringLiteral("MESSAGE"), QStringLiteral("委托成功"));
    }
    return XmlReply::failure(req.protocol, -10, QStringLiteral("持仓不存在"));
}

XmlReply TurnDateServlet::declare(const XmlRequest& req)
{
    const QString kind = req.value(QStringLiteral("S_B"));
    if ((kind == QLatin1String("1") || kind == QLatin1String("2")) && !positiveDecimal(req.value(QStringLiteral("D_P"))))
        return XmlReply::failure(req.protocol, -14, QStringLiteral("申报价格不正确"));
    return m3_->declare(req);
}

} // namespace demo
