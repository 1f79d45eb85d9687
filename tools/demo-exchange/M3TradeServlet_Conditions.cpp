// The M3 servlet's condition orders: a book of its own per market servlet, whose triggered
// orders go into the market's order book as the trader's own orders would.
#include "M3TradeServlet.h"

#include <QDateTime>
#include <QHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "DemoExchange.h"
#include "M6TradeServlet.h"

namespace demo {

// The order protocols' helpers (M3TradeServlet_Orders.cpp).
namespace m3orders {
// These are declarations only. The definitions must keep the same parameters, or the program will
// not link.
XmlRequest renamed(const XmlRequest& req, const QString& protocol,
                   std::initializer_list<std::pair<const char*, const char*>> names);
QString element(const QString& document, const char* name);
qint64 code(const QString& document);
} // namespace m3orders

// One condition order. Statuses: "1" pending, "2" triggered (its order placed), "3"
// cancelled, "4" lapsed at its expiry, "0" triggered but refused by the market.
struct M3ConditionOrder {
    qint64 number = 0;
    // Prices and quantity stay as text because they go into the market's order unchanged; conPrice
    // is turned into a number at each look.
    QString trader, side, commodityID, price, quantity, basis, conType, conOperator, conPrice;
    // The order may still fire on this day and lapses once the trade day is later.
    QDate expiry;
    QString status = QStringLiteral("1");
    QDateTime time;
    // The book's counter at the order's last change, which a query compares with the client's UT.
    qint64 stamp = 0;
};

// Orders stay in the list after they fire, lapse or are cancelled, so later queries can still
// report their final status. Users of the book lock the mutex themselves.
class M3ConditionBook {
public:
    QMutex mutex;   // guards the fields below
    QList<M3ConditionOrder> orders;
    // Numbers start well above 0, so 0 can mean "force no order" in a look.
    qint64 nextNumber = 7001;
    qint64 stamp = 0;
    // The session each trader last spoke on: a triggered order goes out on it.
    QHash<QString, QString> sessions;

    // Call with the mutex held after every change to an order; without it polling clients would
    // not see the change. If the counter goes from 4 to 5, a client with UT 4 gets the order and
    // one with UT 5 does not.
    void touch(M3ConditionOrder& o) { o.stamp = ++stamp; }
};

namespace m3conditions {

// Compares with a tolerance because decimal steps are inexact in binary: 0.3 / 0.1 comes out just
// below 3 and passes, while 0.35 / 0.1 is 3.5 and fails. A step of 0 or less accepts any value.
bool onStep(double value, double step)
{
    if (step <= 0) return true;
    const double units = value / step;
    return std::abs(units - std::round(units)) < 1e-6;
}

bool positiveNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value) && *value > 0;
}

// Whether the watched price meets the condition.
bool meets(double watched, const QString& op, double conPrice)
{
    if (watched <= 0) return false;   // no such price now: nothing to compare
    // Negative operators look for a price below, positive ones above, and a 2 includes equality.
    // Text that is no number would turn into 0, the equality case, so "conditionorder" admits only
    // the five known operators.
    const int o = op.toInt();
    // The margin absorbs rounding: against 100, operator 2 fires at 99.9999999999, while operator
    // 1 does not fire at 100.0000000001.
    const double eps = 1e-9;
    switch (o) {
    case -2: return watched <= conPrice + eps;
    case -1: return watched < conPrice - eps;
    case 0: return std::abs(watched - conPrice) < 1e-6;
    case 1: return watched > conPrice + eps;
    case 2: return watched >= conPrice - eps;
    default: return false;
    }
}

// The market's trade day as a date ("yyyy-MM-dd", or "yyyyMMdd").
QDate dayOf(const QString& text)
{
    // Text in neither form gives an invalid date; callers then leave out the comparison with the
    // trade day.
    const QDate dashed = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return dashed.isValid() ? dashed : QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

// The first number of an element inside a piece of a reply document; 0 when absent.
double firstOf(const QString& document, const char* name)
{
    // Empty or unreadable text becomes 0 as well, which meets() takes as no price, so the order
    // stays pending.
    return m3orders::element(document, name).toDouble();
}

} // namespace m3conditions

void M3TradeServlet::startConditionStampsAt(qint64 stamp)
{
    // The book exists only after registerConditions, so an earlier call changes nothing.
    if (!conditions_) return;
    QMutexLocker lock(&conditions_->mutex);
    // The counter never moves back: at 12, a call with 10 leaves 12. A lower counter would hide
    // new changes from clients that already hold a higher UT.
    conditions_->stamp = std::max(conditions_->stamp, stamp);
}

void M3TradeServlet::registerConditions(ProtocolRegistry& registry, const QString& path)
{
    conditions_ = std::make_shared<M3ConditionBook>();
    // The handlers share ownership of the book through this copy. Registering again would make a
    // new, empty book for the new handlers.
    const std::shared_ptr<M3ConditionBook> book = conditions_;
    M6TradeServlet& market = market_;

    // The watched price of a commodity now: "1" last, "2" best bid, "3" best ask.
    // The quotation is the trader's own, on the session the trader last spoke on.
    const auto watched = [&market](const M3ConditionOrder& o, const QString& sessionID) {
        const QString& conType = o.conType;
        XmlRequest q;
        q.protocol = QStringLiteral("commodity_data_query");
        q.wellFormed = true;
        q.fields.insert(QStringLiteral("U"), o.trader);
        q.fields.insert(QStringLiteral("SI"), sessionID);
        q.fields.insert(QStringLiteral("COI"), o.commodityID);
        const QString answer = market.quotation(q).text();
        if (conType == QLatin1String("1")) return m3conditions::firstOf(answer, "LAST");
        // Bid and ask are read inside BSL only, and the first BP or SP found there is taken as the
        // best level.
        const QString levels = m3orders::element(answer, "BSL");
        return m3conditions::firstOf(levels, conType == QLatin1String("2") ? "BP" : "SP");
    };
    // Places a triggered order as the trader's own; true when the market took it.
    const auto place = [&market](const M3ConditionOrder& o, const QString& sessionID) {
        XmlRequest order;
        order.protocol = QStringLiteral("order");
        order.wellFormed = true;
        order.fields.insert(QStringLiteral("U"), o.trader);
        order.fields.insert(QStringLiteral("SI"), sessionID);
        order.fields.insert(QStringLiteral("COI"), o.commodityID);
        order.fields.insert(QStringLiteral("BS"), o.side);
        order.fields.insert(QStringLiteral("OC"), o.basis);
        order.fields.insert(QStringLiteral("OP"), o.price);
        order.fields.insert(QStringLiteral("OQ"), o.quantity);
        order.fields.insert(QStringLiteral("CM"), o.basis == QLatin1String("2") ? QStringLiteral("1") : QString());
        // Code 0 means the market took the order. Any other code ends it with status "0", and it
        // is not tried again.
        return m3orders::code(market.placeOrder(order).text()) == 0;
    };
    // One look at the pending orders of a trader (all traders when empty); force fires
    // the order of that number whatever the price.
    const auto look = [book, &market, watched, place](const QString& trader, qint64 force) {
        const QDate day = m3conditions::dayOf(market.tradeDay());
        // The lock is held through quotation and placing, so a cancel cannot slip in between. The
        // mutex is not recursive, so callers must release it before calling look.
        QMutexLocker lock(&book->mutex);
        int fired = 0;
        for (M3ConditionOrder& o : book->orders) {
            if (o.status != QLatin1String("1") || (!trader.isEmpty() && o.trader != trader)) continue;
            // Expiry is tested before force and price, so a forced order past its last day lapses
            // instead of firing.
            if (day.isValid() && o.expiry < day) {
                o.status = QStringLiteral("4");
                book->touch(o);
                continue;
            }
            // For the forced order the first test is enough and no quotation is requested.
            const bool due = o.number == force ||
                             m3conditions::meets(watched(o, book->sessions.value(o.trader)), o.conOperator,
                                                 o.conPrice.toDouble());
            if (!due) continue;
            o.status = place(o, book->sessions.value(o.trader)) ? QStringLiteral("2") : QStringLiteral("0");
            book->touch(o);
            // Counts orders sent to the market, including those it refused.
            ++fired;
        }
        return fired;
    };

    registry.add(path, QStringLiteral("conditionorder"), [this, book, &market](const XmlRequest& req) {
        XmlReply reply(req.protocol);
        if (sessionLost(req, &reply)) return reply;
        const auto fail = [&req](qint64 code, const char* message) {
            return XmlReply::failure(req.protocol, code, QString::fromUtf8(message));
        };
        const QString id = req.value(QStringLiteral("C_I"));
        // c points into this copy, which keeps it valid until the handler ends.
        const QList<M6Commodity> all = market.commodities();
        const M6Commodity* c = nullptr;
        for (const M6Commodity& one : all)
            if (one.id == id && !one.unlisted) c = &one;
        if (!c) return fail(-21, "商品不存在");
        // Since both commodities must match, the order stores one ID, and the query sends it as
        // both CO_I and CONCO_I.
        if (req.value(QStringLiteral("CONCOMMODITYID")) != id) return fail(-22, "条件商品须为委托商品");
        const QString side = req.value(QStringLiteral("BUY_SELL")), basis = req.value(QStringLiteral("SETTLE_BASIS"));
        if ((side != QLatin1String("1") && side != QLatin1String("2")) ||
            (basis != QLatin1String("1") && basis != QLatin1String("2")))
            return fail(-23, "买卖或开平标志错误");
        const QString conType = req.value(QStringLiteral("CONTYPE")), conOperator = req.value(QStringLiteral("CONOPERATOR"));
        if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(conType))
            return fail(-24, "条件类型错误");
        if (!QStringList{QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"),
                         QStringLiteral("2")}.contains(conOperator))
            return fail(-25, "条件运算符错误");
        double conPrice = 0, price = 0;
        if (!m3conditions::positiveNumber(req.value(QStringLiteral("CONPRICE")), &conPrice)) return fail(-26, "条件价格错误");
        if (!m3conditions::positiveNumber(req.value(QStringLiteral("PRICE")), &price)) return fail(-27, "委托价格错误");
        const auto [down, up] = market.priceLimits(*c);
        // The slack lets a price exactly on a limit pass despite rounding: with limits 95 and 105,
        // 105 is accepted and 105.01 gets -28.
        if (price < down - 1e-9 || price > up + 1e-9) return fail(-28, "委托价格超出涨跌停板");
        if (!m3conditions::onStep(price, c->tick)) return fail(-29, "委托价格不是最小变动价位的整数倍");
        bool whole = false;
        // toLongLong refuses "2.5" or "abc" through whole, so fractions are not cut down silently.
        const qint64 quantity = req.value(QStringLiteral("QTY")).toLongLong(&whole);
        if (!whole || quantity <= 0) return fail(-30, "委托数量错误");
        if (!M6TradeServlet::permits(*c, side, basis)) return fail(-31, "该商品不允许此交易");
        const QDate expiry = QDate::fromString(req.value(QStringLiteral("CONEXPIRE")), QStringLiteral("yyyy-MM-dd"));
        const QDate day = m3conditions::dayOf(market.tradeDay());
        if (!expiry.isValid() || (day.isValid() && expiry < day)) return fail(-32, "有效日期不能早于交易日");

        M3ConditionOrder o;
        o.trader = req.value(QStringLiteral("U"));
        o.side = side;
        o.basis = basis;
        o.commodityID = id;
        o.price = req.value(QStringLiteral("PRICE")).trimmed();
        o.quantity = QString::number(quantity);
        o.conType = conType;
        o.conOperator = conOperator;
        o.conPrice = req.value(QStringLiteral("CONPRICE")).trimmed();
        o.expiry = expiry;
        o.time = QDateTime::currentDateTime();
        {
            // Number, session, stamp and append share one lock, so numbers and stamps stay unique
            // and a look never meets a half-made order.
            QMutexLocker lock(&book->mutex);
            o.number = book->nextNumber++;
            book->sessions.insert(o.trader, req.value(QStringLiteral("S_I")));
            book->touch(o);
            book->orders.append(o);
        }
        return XmlReply::success(req.protocol).result(QStringLiteral("MESSAGE"), QString::fromUtf8("条件单已提交"));
    });

    registry.add(path, QStringLiteral("conditionorder_cancle"), [this, book](const XmlRequest& req) {
        XmlReply reply(req.protocol);
        if (sessionLost(req, &reply)) return reply;
        bool numeric = false;
        const qint64 number = req.value(QStringLiteral("ORDER_NO")).toLongLong(&numeric);
        // Waits for a running look to finish. An order fired by then is no longer "1" and gets
        // -33, the same answer as an unknown number or another trader's order.
        QMutexLocker lock(&book->mutex);
        for (M3ConditionOrder& o : book->orders)
            if (numeric && o.number == number && o.trader == req.value(QStringLiteral("U")) &&
                o.status == QLatin1String("1")) {
                o.status = QStringLiteral("3");
                book->touch(o);
                return XmlReply::success(req.protocol);
            }
        return XmlReply::failure(req.protocol, -33, QString::fromUtf8("条件单不存在或已不能撤销"));
    });

    registry.add(path, QStringLiteral("conditionorder_query"), [this, book, look](const XmlRequest& req) {
        XmlReply reply(req.protocol);
        if (sessionLost(req, &reply)) return reply;
        const QString trader = req.value(QStringLiteral("U"));
        {
            // The session is stored before the look, which quotes and places on it. The inner
            // block frees the mutex that look takes itself.
            QMutexLocker lock(&book->mutex);
            book->sessions.insert(trader, req.value(QStringLiteral("S_I")));
        }
        // Each look lets the moving prices fire what they meet.
        look(trader, 0);
        // A missing UT reads as 0, and stamps start at 1 or higher, so the trader's whole list is
        // answered.
        const qint64 since = req.value(QStringLiteral("UT")).toLongLong();
        reply = XmlReply::success(req.protocol);
        QMutexLocker lock(&book->mutex);
        int rows = 0;
        for (const M3ConditionOrder& o : book->orders) {
            if (o.trader != trader || o.stamp <= since) continue;
            ++rows;
            reply.row({{QStringLiteral("OR_N"), QString::number(o.number)},
                       {QStringLiteral("TIME"), o.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("STA"), o.status},
                       {QStringLiteral("TYPE"), o.side},
                       {QStringLiteral("SE_F"), o.basis},
                       {QStringLiteral("CO_I"), o.commodityID},
                       {QStringLiteral("PRI"), o.price},
                       {QStringLiteral("QTY"), o.quantity},
                       // The day the order was made, and the last day it may fire.
                       {QStringLiteral("EMDATE"), o.time.date().toString(QStringLiteral("yyyy-MM-dd"))},
                       {QStringLiteral("CONEXPIRE"), o.expiry.toString(QStringLiteral("yyyy-MM-dd"))},
                       {QStringLiteral("CONCO_I"), o.commodityID},
                       {QStringLiteral("CONPRICE"), o.conPrice},
                       {QStringLiteral("CONTYPE"), o.conType},
                       {QStringLiteral("CONOPERATOR"), o.conOperator}});
        }
        // The stamp is read under the same lock as the rows, so no change can fall between them
        // and be missed by the next poll. All traders share the counter, so it can rise without
        // new rows for this one.
        reply.result(QStringLiteral("UT"), QString::number(book->stamp)).result(QStringLiteral("TTLREC"), QString::number(rows));
        return reply;
    });

    // Control: fires what the prices meet now, or with ORDER_NO that order whatever the price.
    registry.add(path, QStringLiteral("demo_condition_trigger"), [book, look](const XmlRequest& req) {
        // Without ORDER_NO this is 0, which matches no order; trader then stays empty and the look
        // covers all traders.
        const qint64 force = req.value(QStringLiteral("ORDER_NO")).toLongLong();
        QString trader;
        {
            QMutexLocker lock(&book->mutex);
            for (const M3ConditionOrder& o : book->orders)
                if (o.number == force) trader = o.trader;
        }
        // With a known number the look covers all pending orders of that trader, so others whose
        // price is met fire too and FIRED can exceed 1.
        const int fired = look(trader, force);
        return XmlReply::success(req.protocol).result(QStringLiteral("FIRED"), QString::number(fired));
    });
}

} // namespace demo
