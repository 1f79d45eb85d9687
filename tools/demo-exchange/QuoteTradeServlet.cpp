/*
 * Answers a trader's requests for quotes, orders and holdings, as XML replies registered by
 * protocol name and as a byte-coded reply for quotes and server time. Orders, positions and change
 * stamps live in one Book per trader, which bookOf creates on first use and which is read and
 * changed under mutex_. Changes draw a rising number from stamp_; a query returns the latest one,
 * and a client that sends it back gets just what changed since. Quotes are fetched afresh from
 * market_ and priced by kQuoteTerms. The XML queries on a trader's book first run matchBook, so
 * the matching comes before the listing.
 */
#include "QuoteTradeServlet.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMutexLocker>
#include <cmath>

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// Used for the trade day alone; order and holding times carry their own longer format.
const QString kQuoteDayFormat = QStringLiteral("yyyyMMdd");

// Qt numbers Monday as 1 and Sunday as 7, so a Saturday moves on two days and a Sunday one, both
// to Monday. A weekday comes back unchanged, and so does an invalid date, whose day number is 0.
// Public holidays are not skipped.
QDate quoteWeekdayFrom(QDate day)
{
    while (day.dayOfWeek() > 5) day = day.addDays(1);
    return day;
}

// The servlet's own trading parameters of the socket's commodities, by code: price step,
// the longest validity of limit orders in days (none, one day, several days) and deferral
// steps.
struct QuoteTerms {
    const char* code;
    // Kept as text because it is sent to the client exactly as written here; quoteOf and
    // answerBinary convert it to a number when they price a quote.
    const char* spread;
    const char* validity;
    bool deferralSteps;
};
const QuoteTerms kQuoteTerms[] = {
    {"310001", "1", "", false},
    {"310002", "0.5", "1", true},
    {"310003", "0.01", "5", false},
};

// Doubles as the test of whether this servlet trades a commodity: the market may hold others, and
// those give nullptr and are left out by the callers. The pointer refers to the static table, so
// it stays valid and must not be freed.
const QuoteTerms* quoteTermsOf(const QString& code)
{
    for (const QuoteTerms& t : kQuoteTerms)
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

// Big-endian writing and reading of the byte-coded protocol.
void quoteWriteText(QDataStream& out, const QString& text)
{
    // The length prefix counts UTF-8 bytes, not characters: the unit 吨 goes out as the length 3
    // followed by three bytes.
    const QByteArray bytes = text.toUtf8();
    out << static_cast<quint16>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// Returns false on a body that ends too early and leaves the caller's text alone unless all
// announced bytes were there. The 16-bit length limits the buffer to 65535 bytes whatever the
// client claims.
bool quoteReadText(QDataStream& in, QString* text)
{
    quint16 n = 0;
    in >> n;
    QByteArray bytes(n, Qt::Uninitialized);
    if (in.readRawData(bytes.data(), n) != n) return false;
    *text = QString::fromUtf8(bytes);
    // A body that ends inside the length itself leaves n at 0, and reading zero bytes then
    // succeeds; the stream status is what reveals the short input.
    return in.status() == QDataStream::Ok;
}

// Rounds to the nearest multiple of the step: 7.26 with step 0.5 is 14.52 steps, rounded to 15,
// giving 7.5. A step of zero or less returns the value as it is, which avoids a division by zero.
double onStep(double value, double step)
{
    return step > 0 ? std::round(value / step) * step : value;
}

} // namespace

// A first day on a weekend is moved to Monday here, so tradeDay_ starts on a weekday. The market
// is passed as a function, not a list, so that each use sees the quotes of that moment.
QuoteTradeServlet::QuoteTradeServlet(const TraderSessions& sessions, std::function<QList<QuoteCommodity>()> market,
                                     QDate firstTradeDay)
    : sessions_(sessions), market_(std::move(market)), tradeDay_(quoteWeekdayFrom(firstTradeDay))
{
}

// The handlers capture this, so the servlet must live as long as the registry can call them.
// Queries that show orders, trades or holdings run matchBook before they build the reply; it is a
// separate call made before the query takes mutex_, and the two are not one atomic step.
void QuoteTradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) {
        matchBook(r);
        return firmInfo(r);
    });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) {
        matchBook(r);
        return holdings(r);
    });
    registry.add(path, QStringLiteral("otherfirm_query"), [this](const XmlRequest& r) { return otherFirm(r); });
    registry.add(path, QStringLiteral("holddetail_query"), [this](const XmlRequest& r) {
        matchBook(r);
        return holdingDetails(r);
    });
    registry.add(path, QStringLiteral("orders"), [this](const XmlRequest& r) { return marketOrder(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) {
        matchBook(r);
        return orderQuery(r);
    });
    registry.add(path, QStringLiteral("order_wd"), [this](const XmlRequest& r) { return withdraw(r); });
    registry.add(path, QStringLiteral("trade_query"), [this](const XmlRequest& r) {
        matchBook(r);
        return tradeQuery(r);
    });
    registry.add(path, QStringLiteral("orderx"), [this](const XmlRequest& r) { return limitOrder(r); });
    registry.add(path, QStringLiteral("set_loss_profit"), [this](const XmlRequest& r) { return setLossProfit(r); });
    registry.add(path, QStringLiteral("withdraw_loss_profit"), [this](const XmlRequest& r) { return withdrawLossProfit(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) {
        XmlReply reply = XmlReply::success(r.protocol);
        reply.result(QStringLiteral("TD"), advanceTradeDay());
        return reply;
    });
}

QString QuoteTradeServlet::tradeDay() const
{
    QMutexLocker lock(&mutex_);
    return tradeDay_.toString(kQuoteDayFormat);
}

// Steps at least one day and then over a weekend: a Friday becomes the following Monday. The new
// day is formatted under the same lock, so the caller gets the day it set even if another request
// advances it right after.
QString QuoteTradeServlet::advanceTradeDay()
{
    QMutexLocker lock(&mutex_);
    tradeDay_ = quoteWeekdayFrom(tradeDay_.addDays(1));
    return tradeDay_.toString(kQuoteDayFormat);
}

// The binary protocol's session check. The number is turned into text because sessions are looked
// up by text, as in the XML requests. The empty-name test keeps a request without a trader from
// matching a lookup that also yields an empty name.
bool QuoteTradeServlet::sessionLive(const QString& trader, qint64 session) const
{
    return !trader.isEmpty() && sessions_.traderOfSession(QString::number(session)) == trader;
}

// True means the request must stop: failure then holds the reply to send. On false, failure is
// left untouched. Callers run this before they read or create a book, so a stale session does not
// leave a new book behind.
bool QuoteTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply QuoteTradeServlet::commodities(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString only = req.value(QStringLiteral("COI"));
    XmlReply reply = XmlReply::success(req.protocol);
    // Declared before the rows are added because YARS carries ready-made YAS elements and not
    // plain text.
    reply.markup(QStringLiteral("YARS"));
    for (const QuoteCommodity& c : market_()) {
        const QuoteTerms* terms = quoteTermsOf(c.code);
        // An empty COI lists all commodities that have terms; an unknown one gives a successful
        // reply with no rows.
        if (!terms || (!only.isEmpty() && only != c.code)) continue;
        const QString steps = terms->deferralSteps
                                  ? QStringLiteral("<YAS><STEPL>1</STEPL><STEPV>10</STEPV><YAA>1</YAA><YAV>0.0005</YAV></YAS>"
                                                   "<YAS><STEPL>11</STEPL><STEPV>99</STEPV><YAA>1</YAA><YAV>0.001</YAV></YAS>")
                                  : QString();
        reply.row({{QStringLiteral("COI"), c.code},
                   {QStringLiteral("CON"), c.name},
                   {QStringLiteral("CS"), QStringLiteral("1")},
                   {QStringLiteral("CTS"), QStringLiteral("10")},
                   {QStringLiteral("MPM"), QLatin1String(terms->spread)},
                   {QStringLiteral("MAA"), QStringLiteral("1")},
                   {QStringLiteral("MAV"), QStringLiteral("0.1")},
                   {QStringLiteral("DFA"), QStringLiteral("1")},
                   {QStringLiteral("DFV"), QStringLiteral("0.0005")},
                   {QStringLiteral("YARS"), steps},
                   {QStringLiteral("PRC"), QString::number(c.yesterday, 'f', 2)},
                   {QStringLiteral("FEA"), QStringLiteral("1")},
                   {QStringLiteral("FEEV"), QStringLiteral("0.0003")},
                   {QStringLiteral("PMINH"), QStringLiteral("1")},
                   {QStringLiteral("PMH"), QStringLiteral("100")},
                   {QStringLiteral("MH"), QStringLiteral("1000")},
                   {QStringLiteral("MED"), QLatin1String(terms->validity)},
                   {QStringLiteral("BOP"), QStringLiteral("1")},
                   {QStringLiteral("SOP"), QStringLiteral("1")},
                   {QStringLiteral("STOPLP"), QStringLiteral("5")},
                   {QStringLiteral("STOPPP"), QStringLiteral("5")},
                   {QStringLiteral("UODDMIN"), QStringLiteral("0")},
                   {QStringLiteral("UODDMAX"), QStringLiteral("10")},
                   {QStringLiteral("UODDDF"), QStringLiteral("5")},
                   {QStringLiteral("CONU"), QStringLiteral("吨")}});
    }
    return reply;
}

// Callers hold mutex_, as this may insert a book and uses up nextOrder_ and stamp_. It is const so
// that queries can call it too, which means that even a first query creates the book. The returned
// reference is for use under that same lock.
QuoteTradeServlet::Book& QuoteTradeServlet::bookOf(const QString& trader) const
{
    auto it = books_.find(trader);
    if (it != books_.end()) return *it;
    // A new trader starts with one resting limit order, so the cancel tab has a row. It is
    // there to be seen and withdrawn, not to trade: it bids the bottom of the day's band
    // (10 % under yesterday's close), which the walk never offers. Priced near the quote,
    // it filled whenever the walk happened to fall that far, and a trader's holdings grew
    // by a lot nobody had bought in the session. A market without yesterday's close has no
    // band: the order bids 20 steps under the quote.
    Book book;
    Order resting;
    resting.number = QString::number(nextOrder_++);
    resting.commodity = QString::fromLatin1(kQuoteTerms[0].code);
    resting.buy = true;
    // The codes are shared with marketOrder and withdraw: settle 1 opens and 2 closes, type 1 is a
    // market order and 2 a limit order, state 1 is resting, 2 filled and 3 withdrawn.
    resting.settle = 1;
    resting.type = 2;
    resting.state = 1;
    resting.quantity = 1;
    double buy = 0, sell = 0, step = 0;
    // Sets the fallback price first: 20 steps under the sell price, or a flat 1000 when there is
    // no quote. With a quote at 3000 and step 1, sell is 2999 and the bid 2979.
    resting.price = quoteOf(resting.commodity, &buy, &sell, &step) ? onStep(sell - 20 * step, step) : 1000;
    // Replaces the fallback when yesterday's close is known: 3000 with step 1 gives 2700. The step
    // stays 0 if quoteOf found no quote, and then the flat price remains.
    for (const QuoteCommodity& c : market_())
        if (c.code == resting.commodity && c.yesterday > 0 && step > 0) resting.price = onStep(c.yesterday * 0.9, step);
    resting.time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A fresh stamp makes the order show up in a query that sends an earlier stamp, not just in
    // the whole list.
    resting.changed = ++stamp_;
    book.orders.append(resting);
    return *books_.insert(trader, book);
}

// Puts buy one step above the walk's price and sell one step below, both rounded to the step:
// 100.2 with step 0.5 gives 100.7 and 99.7, rounded to 100.5 and 99.5. Returns false for a
// commodity without terms or without a positive price, and when sell would not be above zero. The
// outputs count only when it returns true.
bool QuoteTradeServlet::quoteOf(const QString& code, double* buy, double* sell, double* step) const
{
    const QuoteTerms* terms = quoteTermsOf(code);
    if (!terms) return false;
    for (const QuoteCommodity& c : market_()) {
        if (c.code != code || !(c.price > 0)) continue;
        *step = QString::fromLatin1(terms->spread).toDouble();
        *buy = onStep(c.price + *step, *step);
        *sell = onStep(c.price - *step, *step);
        return *sell > 0;
    }
    return false;
}

namespace {

// Builds the key of lineChanged, such as 310001|1 for buy holdings. holdings() takes the key apart
// again, so the separator and the digits must change in both places together.
QString quoteLineKey(const QString& commodity, bool buy)
{
    return commodity + (buy ? QStringLiteral("|1") : QStringLiteral("|2"));
}

QString quoteNumber(double value)
{
    return QString::number(value, 'f', 2);
}

// The stamp a query sends back: -1 for none (the whole list).
qint64 quoteSince(const XmlRequest& req)
{
    // A mark that is not a number reads as 0 and so counts as a stamp, not as a request for the
    // whole list.
    const QString mark = req.value(QStringLiteral("UT"));
    return mark.isEmpty() ? -1 : mark.toLongLong();
}

// A listed reply's count and the stamp to send next time; a whole holdings list with no
// line is the server's "no holdings".
XmlReply quoteListed(const XmlRequest& req, XmlReply reply, int rows, qint64 since, qint64 stamp, bool holdings)
{
    // Only a whole list may fail as empty. With a stamp, no rows simply means nothing has changed,
    // and the client must still receive a success with the stamp.
    if (holdings && since < 0 && rows == 0) return XmlReply::failure(req.protocol, QuoteTradeServlet::kNoHoldings, QStringLiteral("没有持仓信息"));
    reply.result(QStringLiteral("TTLREC"), QString::number(rows));
    reply.result(QStringLiteral("UT"), QString::number(stamp));
    return reply;
}

} // namespace

// Sums the trader's positions into one row per commodity and direction. It walks lineChanged
// rather than the positions, because that is where the stamp of a line is kept, including a line
// whose holdings are all closed.
XmlReply QuoteTradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    const Book& book = bookOf(req.value(QStringLiteral("U")));
    const qint64 since = quoteSince(req);
    XmlReply reply = XmlReply::success(req.protocol);
    int rows = 0;
    // A commodity asked (the M3 servlet's COMMODITY_ID) narrows the list to it.
    const QString only = req.value(QStringLiteral("COI"));
    for (auto it = book.lineChanged.cbegin(); it != book.lineChanged.cend(); ++it) {
        // A stamp equal to the client's was already covered by the reply that delivered it, so
        // only greater ones are listed.
        if (since >= 0 && it.value() <= since) continue;
        const QString commodity = it.key().section(QLatin1Char('|'), 0, 0);
        if (!only.isEmpty() && commodity != only) continue;
        const bool buy = it.key().endsWith(QLatin1String("|1"));
        qint64 held = 0;
        double cost = 0, opened = 0;
        for (const Position& p : book.positions)
            if (p.commodity == commodity && p.buy == buy && p.held > 0) {
                held += p.held;
                cost += p.price * p.held;
                opened += p.price * p.held;
            }
        // The whole list leaves closed lines out; a stamp reports them with HQ 0.
        if (since < 0 && held == 0) continue;
        // The average is weighted by quantity: 2 held at 100 and 1 at 103 give 303 / 3 = 101. MAR
        // is then 101 * 3 * 10 * 0.1 = 303.00. A closed line has nothing to divide by and reports
        // 0.
        const double average = held > 0 ? cost / held : 0;
        reply.row({{QStringLiteral("COI"), commodity},
                   {QStringLiteral("U"), req.value(QStringLiteral("U"))},
                   {QStringLiteral("MAR"), quoteNumber(average * held * 10 * 0.1)},
                   {QStringLiteral("BS"), buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("HQ"), QString::number(held)},
                   {QStringLiteral("OA"), quoteNumber(held > 0 ? opened / held : 0)},
                   {QStringLiteral("AH"), quoteNumber(average)},
                   {QStringLiteral("FQ"), QStringLiteral("0")},
                   {QStringLiteral("COMM"), QStringLiteral("0.00")}});
        ++rows;
    }
    // The stamp is read while the lock is still held, so no change can slip in between the rows
    // and the stamp that claims to cover them.
    return quoteListed(req, reply, rows, since, stamp_, true);
}

// Lists single positions where holdings() lists sums, with the same stamp rules and the same
// failure for an empty whole list.
XmlReply QuoteTradeServlet::holdingDetails(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    const Book& book = bookOf(req.value(QStringLiteral("U")));
    const qint64 since = quoteSince(req);
    XmlReply reply = XmlReply::success(req.protocol);
    int rows = 0;
    const QString only = req.value(QStringLiteral("COI"));
    for (const Position& p : book.positions) {
        // With a stamp, a position is listed if it changed later, even when it is fully closed, so
        // that the client learns of HQ 0. Without one, closed positions are left out.
        if (since >= 0 ? p.changed <= since : p.held == 0) continue;
        if (!only.isEmpty() && p.commodity != only) continue;
        // MAR needs no further factors here: the 10 and 0.1 that holdings() multiplies by cancel
        // out, so the rows of one line add up to its sum, apart from rounding.
        reply.row({{QStringLiteral("HN"), p.number},
                   {QStringLiteral("TN"), p.number},
                   {QStringLiteral("COI"), p.commodity},
                   {QStringLiteral("BS"), p.buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("OQ"), QString::number(p.opened)},
                   {QStringLiteral("HQ"), QString::number(p.held)},
                   {QStringLiteral("OP"), quoteNumber(p.price)},
                   {QStringLiteral("HP"), quoteNumber(p.price)},
                   {QStringLiteral("OT"), p.time},
                   {QStringLiteral("FLP"), QStringLiteral("0.00")},
                   {QStringLiteral("MAR"), quoteNumber(p.price * p.held)},
                   {QStringLiteral("SL"), quoteNumber(p.stopLoss)},
                   {QStringLiteral("SP"), quoteNumber(p.stopProfit)},
                   {QStringLiteral("OI"), QStringLiteral("M3086001")}});
        ++rows;
    }
    return quoteListed(req, reply, rows, since, stamp_, true);
}

// Checks the request against the current quote, then fills it at once as a new position or by
// closing held ones, and records the result as an order. The quote is read once before the lock;
// the check, the position and the order all use that same price, even if the walk moves meanwhile.
XmlReply QuoteTradeServlet::marketOrder(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString commodity = req.value(QStringLiteral("COI"));
    const bool buy = req.value(QStringLiteral("BS")) == QLatin1String("1");
    const bool open = req.value(QStringLiteral("OS")) == QLatin1String("1");
    bool ok = false;
    const qint64 quantity = req.value(QStringLiteral("OQ")).toLongLong(&ok);
    if (!ok || quantity < 1 || quantity > 100) return XmlReply::failure(req.protocol, -1, QStringLiteral("委托数量不正确"));
    if (req.value(QStringLiteral("BS")) != QLatin1String("1") && req.value(QStringLiteral("BS")) != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("买卖方向不正确"));
    double bid = 0, ask = 0, step = 0;
    if (!quoteOf(commodity, &ask, &bid, &step)) return XmlReply::failure(req.protocol, -11, QStringLiteral("该商品暂无行情"));
    // A buyer trades at the buy price, a seller at the sell price.
    const double market = buy ? ask : bid;
    bool priced = false;
    const double sent = req.value(QStringLiteral("OP")).toDouble(&priced);
    const double deviation = req.value(QStringLiteral("D")).toDouble();
    // D is a number of price steps: with step 0.5 and D 2, a sent price may be up to 1.0 away from
    // the market. A missing D reads as 0 and demands the exact price. The tiny addition absorbs
    // floating-point error at the limit, and the negated comparison also refuses a D that is not a
    // number.
    if (!priced || !(deviation >= 0) || std::fabs(sent - market) > deviation * step + 1e-9)
        return XmlReply::failure(req.protocol, -12, QStringLiteral("行情已变化，超出允许点差"));
    const QString partChoice = req.value(QStringLiteral("PT"));
    if (!partChoice.isEmpty() && partChoice != QLatin1String("0") && partChoice != QLatin1String("1"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("部分成交选项不正确"));
    // With a part-trade choice the quote stands for a limited depth only.
    qint64 fill = quantity;
    // Without a part-trade choice the whole quantity fills whatever the depth. With one, a
    // quantity over the depth is refused for choice 0 and cut to the depth for choice 1.
    if (!partChoice.isEmpty() && quantity > kPartTradeDepth) {
        if (partChoice == QLatin1String("0"))
            return XmlReply::failure(req.protocol, -14, QStringLiteral("可成交数量不足，且不允许部分成交"));
        fill = kPartTradeDepth;
    }

    QMutexLocker lock(&mutex_);
    Book& book = bookOf(req.value(QStringLiteral("U")));
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // One stamp serves the positions, the line and the order of this request, so a client's next
    // queries pick up all of them.
    const qint64 stamp = ++stamp_;
    QString touched;
    double profit = 0;
    if (open) {
        Position p;
        p.number = QString::number(nextHolding_++);
        p.commodity = commodity;
        p.buy = buy;
        p.opened = p.held = fill;
        p.price = market;
        p.time = now;
        p.changed = stamp;
        book.positions.append(p);
        book.lineChanged[quoteLineKey(commodity, buy)] = stamp;
        touched = p.number;
    } else {
        // A sell closes buy holdings and a buy sell holdings.
        const bool closesBuy = !buy;
        const QString holding = req.value(QStringLiteral("HN"));
        const bool byNumber = req.value(QStringLiteral("CM")) == QLatin1String("2");
        qint64 available = 0;
        // Adds up what can be closed before touching anything, so a refused close leaves the
        // positions as they were. With CM 2 only the holding named by HN counts.
        for (const Position& p : book.positions)
            if (p.commodity == commodity && p.buy == closesBuy && p.held > 0 && (!byNumber || p.number == holding))
                available += p.held;
        if (available < fill) {
            // Takes back the stamp drawn above, as nothing was changed under it. This works
            // because the lock has been held since, so no other request can have seen or used it.
            --stamp_;
            return XmlReply::failure(req.protocol, -13, QStringLiteral("可平仓数量不足"));
        }
        qint64 left = fill;
        // Closes in the order the positions were added: with 3 and 5 held, closing 4 takes 3 from
        // the first and 1 from the second. The check above guarantees that left reaches 0. A fully
        // closed position stays in the list with held 0, so that holdingDetails can still report
        // it.
        for (Position& p : book.positions) {
            if (left == 0) break;
            if (p.commodity != commodity || p.buy != closesBuy || p.held == 0 || (byNumber && p.number != holding)) continue;
            const qint64 take = qMin(left, p.held);
            profit += closeProfit(p, market, take);
            // Keeps the number of the first position closed, even if the order goes on to close
            // others.
            if (touched.isEmpty()) touched = p.number;
            p.held -= take;
            p.changed = stamp;
            left -= take;
        }
        book.lineChanged[quoteLineKey(commodity, closesBuy)] = stamp;
    }
    Order o;
    o.number = QString::number(nextOrder_++);
    o.commodity = commodity;
    o.buy = buy;
    o.settle = open ? 1 : 2;
    o.type = 1;
    o.dealType = open ? 1 : 2;
    o.holding = touched;
    o.closedProfit = profit;
    // The rest a part-trade order could not fill is withdrawn at once.
    o.state = fill == quantity ? 2 : 3;
    o.quantity = quantity;
    o.traded = fill;
    // Stores -1 when the client sent no choice, to tell that apart from an explicit 0.
    o.partTrade = partChoice.isEmpty() ? -1 : partChoice.toInt();
    // The order records the price it was filled at, which may differ from the sent one within the
    // allowed deviation.
    o.price = market;
    o.time = now;
    o.changed = stamp;
    book.orders.append(o);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TR"), o.number);
    return reply;
}

XmlReply QuoteTradeServlet::orderQuery(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    const Book& book = bookOf(req.value(QStringLiteral("U")));
    const qint64 since = quoteSince(req);
    XmlReply reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const Order& o : book.orders) {
        if (since >= 0 && o.changed <= since) continue;
        // FM and FF cover just the unfilled part of a resting order: price 3000, quantity 2 and
        // nothing traded give 600.00 and 1.80. Once an order is filled or withdrawn, both are 0.
        reply.row({{QStringLiteral("ON"), o.number},
                   {QStringLiteral("OT"), o.time},
                   {QStringLiteral("OS"), QString::number(o.state)},
                   {QStringLiteral("BS"), o.buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("OC"), QString::number(o.settle)},
                   {QStringLiteral("OTY"), QString::number(o.type)},
                   {QStringLiteral("COI"), o.commodity},
                   {QStringLiteral("OP"), quoteNumber(o.price)},
                   {QStringLiteral("FM"), quoteNumber(o.state == 1 ? o.price * (o.quantity - o.traded) * 0.1 : 0)},
                   {QStringLiteral("FF"), quoteNumber(o.state == 1 ? o.price * (o.quantity - o.traded) * 0.0003 : 0)},
                   {QStringLiteral("FAF"), QStringLiteral("0.00")},
                   {QStringLiteral("OQ"), QString::number(o.quantity)},
                   {QStringLiteral("TQ"), QString::number(o.traded)},
                   {QStringLiteral("WDT"), o.state == 3 ? o.time : QString()},
                   {QStringLiteral("SL"), quoteNumber(o.stopLoss)},
                   {QStringLiteral("SP"), quoteNumber(o.stopProfit)},
                   {QStringLiteral("OF"), QStringLiteral("M3086001")},
                   {QStringLiteral("HN"), QString()},
                   {QStringLiteral("OBD"), QString::number(o.validityDays)}});
        ++rows;
    }
    return quoteListed(req, reply, rows, since, stamp_, false);
}

XmlReply QuoteTradeServlet::withdraw(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    Book& book = bookOf(req.value(QStringLiteral("U")));
    // An order the quote has crossed has filled by now and can no longer be withdrawn.
    matchBookLocked(book);
    for (Order& o : book.orders) {
        // Only the trader's own book is searched, so the number of another trader's order is
        // reported as not existing.
        if (o.number != req.value(QStringLiteral("ON"))) continue;
        if (o.state != 1) return XmlReply::failure(req.protocol, -21, QStringLiteral("该委托已成交或已撤销，不能撤单"));
        o.state = 3;
        // The new stamp lets the next incremental order query report the withdrawal.
        o.changed = ++stamp_;
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -22, QStringLiteral("委托不存在"));
}

XmlReply QuoteTradeServlet::otherFirm(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    XmlReply reply = XmlReply::success(req.protocol);
    // A single fixed row, with the same code that order and holding rows carry in OF and OI.
    reply.row({{QStringLiteral("EMID"), QStringLiteral("M3086001")}});
    return reply;
}

// Reads the request type, trader, session number and a commodity code, in that order. The reply
// repeats the type, then gives a 64-bit result code and a message, and adds data only on success,
// so a client can read the start of any reply the same way.
QByteArray QuoteTradeServlet::answerBinary(const QByteArray& body) const
{
    QDataStream in(body);
    in.setByteOrder(QDataStream::BigEndian);
    qint16 type = 0;
    in >> type;
    QString trader, last;
    qint64 session = 0;
    // The fields have no markers, so they must be read in exactly this order; the chain stops at
    // the first one that is cut short.
    const bool readable = quoteReadText(in, &trader) && (in >> session, in.status() == QDataStream::Ok) &&
                          quoteReadText(in, &last);

    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << type;
    // A body too short for the type leaves it at 0, and the trader cannot be read either, so it
    // ends here as a format error.
    if (!readable || (type != 1 && type != 2)) {
        out << qint64(-1);
        quoteWriteText(out, QStringLiteral("请求报文格式错误"));
        return reply;
    }
    if (!sessionLive(trader, session)) {
        out << kSessionLost;
        quoteWriteText(out, QStringLiteral("会话已失效，请重新登录"));
        return reply;
    }
    out << qint64(0);
    quoteWriteText(out, QString());
    const QDateTime now = QDateTime::currentDateTime();
    if (type == 2) {
        quoteWriteText(out, now.toString(QStringLiteral("HH:mm:ss")));
        quoteWriteText(out, now.toString(QStringLiteral("yyyyMMdd")));
        // This comes from the servlet's own trade day and not from the clock, so it may differ
        // from the date just before it. tradeDay() takes mutex_ itself, so it is called with no
        // lock held.
        quoteWriteText(out, tradeDay());
        out << qint64(now.toMSecsSinceEpoch() % 100000);
        return reply;
    }
    // Type 1: the market's commodities (or the one named), buy above and sell below the
    // walk's price by one step of the servlet's own price step.
    QList<QuoteCommodity> items;
    for (const QuoteCommodity& c : market_())
        if (quoteTermsOf(c.code) && (last.isEmpty() || last == c.code)) items.append(c);
    // The count is a single byte, so the list is capped at 255 here and in the loop below; the two
    // limits must agree or the client would misread what follows.
    out << static_cast<quint8>(qMin<qsizetype>(items.size(), 255));
    for (const QuoteCommodity& c : items.mid(0, 255)) {
        const double step = QString::fromLatin1(quoteTermsOf(c.code)->spread).toDouble();
        quoteWriteText(out, c.code);
        // The same rounding as in quoteOf, so a price shown here matches the one marketOrder
        // checks against while the walk stands still.
        const double buy = onStep(c.price + step, step), sell = onStep(c.price - step, step);
        out << c.high << c.low << c.price << buy << sell;
        {
            // The lock covers only this call and is taken anew for each commodity, so other
            // requests are not held up while the whole reply is written. The values handed over
            // are exactly those just sent.
            QMutexLocker lock(&mutex_);
            rememberServedLocked(c.code, buy, sell, now.toMSecsSinceEpoch());
        }
        quoteWriteText(out, now.toString(QStringLiteral("HH:mm:ss")));
    }
    return reply;
}

} // namespace demo
