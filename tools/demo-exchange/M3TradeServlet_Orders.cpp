// The M3 servlet's order protocols. The market, its checks and its book are the M6
// servlet's (one market spoken in two generations): an M3 request is put into the M6
// servlet's element names, and its answer read back into the M3 reply.
#include "M3TradeServlet.h"

#include <QRegularExpression>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace m3orders {

// The M6 request of an M3 one: each M3 element under its M6 name.
XmlRequest renamed(const XmlRequest& req, const QString& protocol, std::initializer_list<std::pair<const char*, const char*>> names)
{
    // The trader and the session are carried over for every request, so callers list only the
    // other elements. Each pair is the M3 name, then the M6 name; an M3 element not listed is
    // dropped.
    XmlRequest out;
    out.protocol = protocol;
    out.path = req.path;
    out.wellFormed = req.wellFormed;
    out.fields.insert(QStringLiteral("U"), req.value(QStringLiteral("U")));
    out.fields.insert(QStringLiteral("SI"), req.value(QStringLiteral("S_I")));
    for (const auto& [m3, m6] : names) out.fields.insert(QString::fromLatin1(m6), req.value(QString::fromLatin1(m3)));
    return out;
}

// The text of the first element of that name in a reply document; empty when absent.
QString element(const QString& document, const char* name)
{
    // The match is non-greedy and ends at the first closing tag of that name. The name must fill
    // the tag, so asking for Q does not find QTY, and the dot also matches line breaks, so nested
    // content spread over lines is captured whole.
    const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(name)),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(document);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The reply's RETCODE as a number. Callers take 0 as success and pass any other value on through
// refusal().
qint64 code(const QString& document)
{
    return element(document, "RETCODE").toLongLong();
}

// The M3 reply of an M6 refusal: the same code and message.
XmlReply refusal(const QString& protocol, const QString& m6Document)
{
    // element() returns the text still escaped. The ampersand is restored last, otherwise an
    // escaped ampersand followed by "lt;" would be unescaped twice and end as a less-than sign.
    QString message = element(m6Document, "MESSAGE");
    message.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    message.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return XmlReply::failure(protocol, code(m6Document), message);
}

} // namespace m3orders

// Translates a book status into its M3 code: "4" becomes "5" and "5" becomes "6", anything else
// passes through. Each case returns at once, so a "4" is not shifted a second time.
QString M3TradeServlet::m3OrderStatus(const QString& bookStatus)
{
    if (bookStatus == QLatin1String("4")) return QStringLiteral("5");
    if (bookStatus == QLatin1String("5")) return QStringLiteral("6");
    return bookStatus;
}

// Binds the order protocols to this servlet, which must outlive the registry's use of them.
// Submitting, the quantity query and the commodity data go through a renamed M6 request; listing
// and cancelling work on the book directly.
void M3TradeServlet::registerOrders(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("order_submit"), [this](const XmlRequest& r) { return submitOrder(r); });
    registry.add(path, QStringLiteral("query_buy_or_sell_quantity"), [this](const XmlRequest& r) { return buyOrSellQuantity(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return myOrders(r); });
    registry.add(path, QStringLiteral("order_cancel"), [this](const XmlRequest& r) { return cancelOrder(r); });
    registry.add(path, QStringLiteral("commodity_data_query"), [this](const XmlRequest& r) { return commodityData(r); });
}

// Refuses what M3 itself rules out, then hands the order on under its M6 names. With a step of 5,
// a quantity of 12 leaves 2 over and is refused with -12. A quantity that is not a number reads as
// 0 and passes the step check, as does an unknown commodity, so both are left to the placing code.
XmlReply M3TradeServlet::submitOrder(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    if (req.value(QStringLiteral("SO")) != QLatin1String("0"))
        return XmlReply::failure(req.protocol, -9, QStringLiteral("不支持的委托类型"));
    // A quantity off the commodity's step is refused before the book sees it.
    for (const M6Commodity& c : market_.commodities())
        if (c.id == req.value(QStringLiteral("C_I")) && c.quantityStep > 1 &&
            req.value(QStringLiteral("Q")).toLongLong() % c.quantityStep != 0)
            return XmlReply::failure(req.protocol, -12, QStringLiteral("委托数量须为%1的整数倍").arg(c.quantityStep));
    // A close by holding time names today's ("1") or earlier ("2") holdings; the book
    // reads the same codes.
    const XmlRequest order = m3orders::renamed(req, QStringLiteral("order"),
                                               {{"C_I", "COI"}, {"B_S", "BS"}, {"S_B", "OC"}, {"P", "OP"},
                                                {"Q", "OQ"}, {"C_M", "CM"}, {"T_F", "ST"}, {"L_P", "SP"},
                                                {"OPT", "OPT"}, {"PN", "PN"}});
    // When a placer is set it takes the order in place of the market's own placing. Both get the
    // same M6 request and their answer is read the same way, so nothing below depends on which one
    // ran.
    const QString answer = (placer_ ? placer_(order) : market_.placeOrder(order)).text();
    if (m3orders::code(answer) != 0) return m3orders::refusal(req.protocol, answer);
    return XmlReply::success(req.protocol).result(QStringLiteral("MESSAGE"), QStringLiteral("委托成功"));
}

// Asks the market for its reference quantity and returns the answer's Q as QUANTITY. The price
// travels under other names than in submitOrder: PRICE becomes P here, while there P becomes OP.
XmlReply M3TradeServlet::buyOrSellQuantity(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString answer =
        market_
            .referenceQuantity(m3orders::renamed(req, QStringLiteral("query_buyorsell_quantity"),
                                                 {{"C_I", "COI"}, {"B_S", "BS"}, {"S_B", "OC"}, {"PRICE", "P"}}))
            .text();
    if (m3orders::code(answer) != 0) return m3orders::refusal(req.protocol, answer);
    return XmlReply::success(req.protocol).result(QStringLiteral("QUANTITY"), m3orders::element(answer, "Q"));
}

XmlReply M3TradeServlet::myOrders(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // No stamp, or "0", asks for the whole day; a stamp for what changed after it.
    const qint64 since = req.value(QStringLiteral("UT")).toLongLong();
    const QString trader = req.value(QStringLiteral("U"));
    // Read before the orders, so that a change arriving in between has a later stamp than the one
    // reported and is sent again next time instead of being lost.
    const qint64 stamp = market_.book().stamp();
    reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const M6Order& o : market_.book().orders(trader)) {
        if (o.stamp <= since) continue;
        ++rows;
        // BAL is the resting quantity of a live order and 0 for one that is finished, whatever it
        // left unfilled. WD_T stays empty until the order has a valid withdrawal time.
        reply.row({{QStringLiteral("OR_N"), QString::number(o.number)},
                   {QStringLiteral("TIME"), o.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                   {QStringLiteral("STA"), m3OrderStatus(o.status)},
                   {QStringLiteral("TYPE"), o.side},
                   {QStringLiteral("SE_F"), o.openClose},
                   {QStringLiteral("TR_I"), trader},
                   {QStringLiteral("CO_I"), o.commodityID},
                   {QStringLiteral("PRI"), QString::number(o.price, 'f', 2)},
                   {QStringLiteral("QTY"), QString::number(o.quantity)},
                   {QStringLiteral("BAL"), QString::number(o.isLive() ? o.resting() : 0)},
                   {QStringLiteral("L_P"), o.assignedPrice},
                   {QStringLiteral("WD_T"), o.withdrawTime.isValid() ? o.withdrawTime.toString(QStringLiteral("HH:mm:ss")) : QString()},
                   {QStringLiteral("C_F"), o.closeMode},
                   // A listing market's orders say whether they list ("1") or pick ("2").
                   {QStringLiteral("OPT"), placer_ ? o.orderMode : QString()}});
    }
    // TTLREC counts the rows sent, not all the trader's orders, so it is 0 when nothing changed
    // since the stamp.
    reply.result(QStringLiteral("TTLREC"), QString::number(rows)).result(QStringLiteral("UT"), QString::number(stamp));
    return reply;
}

XmlReply M3TradeServlet::cancelOrder(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    bool numeric = false;
    const qint64 number = req.value(QStringLiteral("O_N")).toLongLong(&numeric);
    // The numeric test comes first because failed parsing yields 0, which must not reach the book
    // as an order number. The trader goes along with the number, and a false from the book becomes
    // -11.
    if (!numeric || !market_.book().withdraw(req.value(QStringLiteral("U")), number))
        return XmlReply::failure(req.protocol, -11, QStringLiteral("委托不存在或已不能撤销"));
    return XmlReply::success(req.protocol);
}

// Builds a one-row reply from two sources: high, low, last and levels come from the market's
// quotation, the name, settlement price and decimals from its commodity list.
XmlReply M3TradeServlet::commodityData(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString id = req.value(QStringLiteral("C_I"));
    const QString answer =
        market_.quotation(m3orders::renamed(req, QStringLiteral("commodity_data_query"), {{"C_I", "COI"}})).text();
    if (m3orders::code(answer) != 0) return m3orders::refusal(req.protocol, answer);
    const QList<M6Commodity>& all = market_.commodities();
    double settle = 0;
    QString name;
    int decimals = 2;
    for (const M6Commodity& c : all)
        if (c.id == id) {
            settle = c.settlePrice;
            name = c.name;
            decimals = c.decimals;
        }
    // The number serves only the change against settlement: a last of 105.5 over a settlement of
    // 100.25 gives 5.25 at two decimals. LAST itself is passed on as the quotation wrote it.
    const double last = m3orders::element(answer, "LAST").toDouble();
    // The market's last commodity has no book: a quotation without levels.
    const bool bookless = !all.isEmpty() && all.last().id == id;
    reply = XmlReply::success(req.protocol);
    // BSL is copied from the quotation as raw inner text that may hold elements of its own, so it
    // is declared as markup ahead of the row that carries it.
    reply.result(QStringLiteral("TTLREC"), QStringLiteral("1")).markup(QStringLiteral("BSL"));
    reply.row({{QStringLiteral("CO_I"), id},
               {QStringLiteral("CO_N"), name},
               {QStringLiteral("HIGH"), m3orders::element(answer, "HIGH")},
               {QStringLiteral("LOW"), m3orders::element(answer, "LOW")},
               {QStringLiteral("LAST"), m3orders::element(answer, "LAST")},
               {QStringLiteral("CHA"), QString::number(last - settle, 'f', decimals)},
               {QStringLiteral("BSL"), bookless ? QString() : m3orders::element(answer, "BSL")}});
    return reply;
}

} // namespace demo
