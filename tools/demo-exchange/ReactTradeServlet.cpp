/*
 * Wraps a quotation book and reshapes its replies for react clients, adding a little state of its
 * own. A request goes to the book first; the reply is then extended, recoded or counted here. Two
 * tallies hold what traders took: one per minute, fed by accepted openings and subtracted from the
 * binary quotation, and one per twenty seconds, fed by takeListed and subtracted from the spot
 * listings. Neither has a timer: each is stamped with its period number and counts for nothing
 * once the clock has moved on. The status and both tallies are guarded by one non-recursive mutex,
 * so no method here may call another that locks while holding it.
 */
#include "ReactTradeServlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

namespace demo {

namespace {

// The open hands a quotation shows on each side before any is taken: steady per commodity
// and side, so that a trader sees exactly what a delisting took.
qint64 reactHandsOf(const QString& code, int side)
{
    // The digit sum picks 20 to 32 hands for side 0, and side 1 has 5 more. Code "1001" sums to 2,
    // which gives 22 and 27.
    int digits = 0;
    for (const QChar c : code) digits += c.isDigit() ? c.digitValue() : 0;
    return 20 + digits % 13 + 5 * side;
}

// Copies one text, a 16-bit byte count and then the bytes, and hands it out through text if asked.
// Streaming a QByteArray directly would not do, as Qt writes a 32-bit length before it.
bool reactCopyText(QDataStream& in, QDataStream& out, QByteArray* text = nullptr)
{
    quint16 size = 0;
    in >> size;
    QByteArray bytes(size, Qt::Uninitialized);
    if (size && in.readRawData(bytes.data(), size) != size) return false;
    out << size;
    out.writeRawData(bytes.constData(), size);
    if (text) *text = bytes;
    return in.status() == QDataStream::Ok;
}

} // namespace

ReactTradeServlet::ReactTradeServlet(QuoteTradeServlet& book, const TraderSessions& sessions,
                                     std::function<QList<QuoteCommodity>()> market, std::function<QDateTime()> now)
    : book_(book), sessions_(sessions), market_(std::move(market)), now_(std::move(now))
{
}

void ReactTradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The book registers first, so that react's handlers can take the place of the book's for the
    // same protocol names. The handlers capture this, so the servlet must live as long as they can
    // be called.
    book_.registerWith(registry, path);
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("sysstatus_query"), [this](const XmlRequest& r) { return systemStatus(r); });
    registry.add(path, QStringLiteral("demo_system_status"), [this](const XmlRequest& r) { return setSystemStatus(r); });
    registry.add(path, QStringLiteral("spot_pendingorder_query"), [this](const XmlRequest& r) { return spotListings(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return orders(r); });
    registry.add(path, QStringLiteral("orders"), [this](const XmlRequest& r) { return delist(r, false); });
    registry.add(path, QStringLiteral("orderx"), [this](const XmlRequest& r) { return delist(r, true); });
}

XmlReply ReactTradeServlet::delist(const XmlRequest& req, bool limit)
{
    // The book decides before anything is counted, and without the lock held. A refused order
    // (negative RETCODE) or a market order whose OS is not "1" leaves the tally alone; a limit
    // order counts as an opening whatever its OS.
    XmlReply reply = limit ? book_.limitOrder(req) : book_.marketOrder(req);
    const bool opening = limit || req.value(QStringLiteral("OS")) == QLatin1String("1");
    if (!opening || reply.resultValue(QStringLiteral("RETCODE")).toLongLong() < 0) return reply;
    const qint64 minute = now_().toSecsSinceEpoch() / 60;
    QMutexLocker lock(&mutex_);
    if (minute != takenMinute_) {
        // The hands come back each minute, as members list again.
        taken_.clear();
        takenMinute_ = minute;
    }
    const int side = req.value(QStringLiteral("BS")) == QLatin1String("1") ? 0 : 1;
    // A missing or unreadable OQ converts to 0 and a negative one is raised to 0, so an order can
    // never give hands back to the quotation.
    taken_[req.value(QStringLiteral("COI")) + QLatin1Char('|') + QString::number(side)] +=
        qMax<qint64>(0, req.value(QStringLiteral("OQ")).toLongLong());
    return reply;
}

qint64 ReactTradeServlet::takenHands(const QString& commodityID, int side) const
{
    QMutexLocker lock(&mutex_);
    // A tally from an earlier minute reads as 0 here; clearing it is left to the next accepted
    // opening in delist.
    if (takenMinute_ != now_().toSecsSinceEpoch() / 60) return 0;
    return taken_.value(commodityID + QLatin1Char('|') + QString::number(side));
}

bool ReactTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // An empty trader name is refused before the lookup, so it can't match an empty answer for an
    // unknown session.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, QuoteTradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply ReactTradeServlet::commodities(const XmlRequest& req) const
{
    XmlReply reply = book_.commodities(req);
    int index = 0;
    // Values are chosen by row position, so the book's rows must come in market order: the index
    // here, the one in the edit below and the one given to contractSize must mean the same
    // commodity.
    reply.extendRows([&index](const XmlFields&) {
        const QString part = index == 0 ? QStringLiteral("1") : QStringLiteral("0");
        // The third commodity states no quality standard.
        const QString standard = index == 2 ? QString(QLatin1String("")) : QStringLiteral("国标一级");
        ++index;
        return XmlFields{{QStringLiteral("BSG"), QStringLiteral("3")},  {QStringLiteral("SSG"), QStringLiteral("5")},
                         {QStringLiteral("BDSP"), QStringLiteral("1")}, {QStringLiteral("SDSP"), QStringLiteral("2")},
                         {QStringLiteral("QS"), standard},             {QStringLiteral("ALPT"), part},
                         {QStringLiteral("DLPT"), part},                {QStringLiteral("AMPT"), part},
                         {QStringLiteral("DMPT"), part}};
    });
    // The first commodity's deferral fee grows with the days held; the second has a flat
    // fee and no tiers.
    int row = 0;
    reply.editRows([&row](XmlFields& fields) {
        for (auto& [element, value] : fields) {
            // Tiers are filled in only where the book left YARS empty; the second row's are
            // cleared whatever they held.
            if (row == 0 && element == QLatin1String("YARS") && value.isEmpty())
                value = QStringLiteral("<YAS><STEPL>1</STEPL><STEPV>5</STEPV><YAA>1</YAA><YAV>0.5</YAV></YAS>"
                                       "<YAS><STEPL>6</STEPL><STEPV>10</STEPV><YAA>2</YAA><YAV>100</YAV></YAS>");
            if (row == 1 && element == QLatin1String("YARS")) value.clear();
            if (row == 1 && element == QLatin1String("DFA")) value = QStringLiteral("2");
            if (row == 1 && element == QLatin1String("DFV")) value = QStringLiteral("100");
            if (element == QLatin1String("CTS")) value = QString::number(contractSize(row));
        }
        ++row;
    });
    return reply;
}

XmlReply ReactTradeServlet::holdings(const XmlRequest& req) const
{
    // React's holdings query names its trader USERID; the book reads U.
    XmlRequest asBook = req;
    // Works on a copy because the request is const and the book looks the trader up under U.
    asBook.fields.insert(QStringLiteral("U"), req.value(QStringLiteral("USERID")));
    book_.matchBook(asBook);
    return book_.holdings(asBook);
}

XmlReply ReactTradeServlet::orders(const XmlRequest& req) const
{
    book_.matchBook(req);
    XmlReply reply = book_.orderQuery(req);
    reply.editRows([](XmlFields& row) {
        // OS and TQ may come in either order within a row, so both are gathered before the state
        // is recoded. The pointer stays good because no field is added meanwhile.
        QString* state = nullptr;
        bool dealt = false;
        for (auto& [element, value] : row) {
            if (element == QLatin1String("OS")) state = &value;
            if (element == QLatin1String("TQ")) dealt = value.toLongLong() > 0;
        }
        if (!state) return;
        // The book's states: 1 resting, 2 filled, 3 withdrawn.
        if (*state == QLatin1String("1")) *state = dealt ? QStringLiteral("2") : QStringLiteral("1");
        else if (*state == QLatin1String("2")) *state = QStringLiteral("3");
        else if (*state == QLatin1String("3")) *state = dealt ? QStringLiteral("4") : QStringLiteral("5");
    });
    return reply;
}

XmlReply ReactTradeServlet::systemStatus(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    return XmlReply::success(req.protocol).result(QStringLiteral("SS"), status_);
}

XmlReply ReactTradeServlet::setSystemStatus(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    status_ = req.value(QStringLiteral("SS"));
    return XmlReply::success(req.protocol).result(QStringLiteral("SS"), status_);
}

XmlReply ReactTradeServlet::spotListings(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    XmlReply reply = XmlReply::success(req.protocol);
    const QDateTime now = now_();
    int index = 0;
    for (const QuoteCommodity& c : market_()) {
        ++index;
        Listing listing;
        if (!listingNow(c.code, &listing)) continue;
        // LQ follows the clock alone, while RDQ also loses the hands taken and DQ is the rest of
        // 20. At second 27 with 5 hands taken, LQ is 17, RDQ 12 and DQ 8.
        const qint64 left = 20 - now.time().second() % 20 / 2;
        reply.row({{QStringLiteral("COI"), c.code},
                   {QStringLiteral("BS"), listing.buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("DQ"), QString::number(20 - listing.open)},
                   {QStringLiteral("LP"), QString::number(listing.price, 'f', 2)},
                   {QStringLiteral("LQ"), QString::number(left)},
                   {QStringLiteral("RDQ"), QString::number(listing.open)},
                   {QStringLiteral("SG"), QStringLiteral("3")},
                   {QStringLiteral("SP"), QStringLiteral("1")},
                   {QStringLiteral("BI"), listing.member},
                   {QStringLiteral("MT"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    }
    return reply;
}

bool ReactTradeServlet::listingAt(const QString& commodityID, const QDateTime& now, Listing* listing) const
{
    const int third = now.time().second() / 20;
    // The number counts from the epoch, so the same third of another minute is not mistaken for
    // this one.
    const qint64 thirdNumber = now.toSecsSinceEpoch() / 20;
    int index = 0;
    for (const QuoteCommodity& c : market_()) {
        const int at = index++;
        if (c.code != commodityID) continue;
        // Each commodity is listed in two thirds of every minute, each in other thirds.
        if ((at + third) % 3 == 0 || !(c.price > 0)) return false;
        // Members delist through each third: the quantity shrinks from 20 to 11, less what
        // delistings with delivery took in this third.
        qint64 open = 20 - now.time().second() % 20 / 2;
        {
            QMutexLocker lock(&mutex_);
            // Only one third's tally is kept. Asked about an earlier time, this subtracts what was
            // taken then only until takeListed has started a newer third.
            if (listedThird_ == thirdNumber) open -= delisted_.value(commodityID);
        }
        listing->buy = at % 2 != 0;
        listing->price = c.price;
        // More hands may have been taken than the shrinking quantity still covers, so the result
        // stops at zero; the commodity then still counts as listed, with 0 open.
        listing->open = qMax<qint64>(0, open);
        listing->member = QStringLiteral("M%1").arg(at + 1, 3, 10, QLatin1Char('0'));
        return true;
    }
    return false;
}

void ReactTradeServlet::takeListed(const QString& commodityID, qint64 hands)
{
    // The hands are charged to the third running at the time of the call, even if the caller
    // priced them from an earlier listing.
    const qint64 thirdNumber = now_().toSecsSinceEpoch() / 20;
    QMutexLocker lock(&mutex_);
    if (listedThird_ != thirdNumber) {
        delisted_.clear();
        listedThird_ = thirdNumber;
    }
    delisted_[commodityID] += hands;
}

QByteArray ReactTradeServlet::answerBinary(const QByteArray& body) const
{
    // The book's answer is parsed and rewritten item by item, since the extra hands sit inside
    // each item and can't be appended at the end. Whenever parsing fails, the book's own bytes are
    // returned instead of a half-built reply.
    const QByteArray plain = book_.answerBinary(body);
    QDataStream in(plain);
    in.setByteOrder(QDataStream::BigEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    qint16 type = 0;
    qint64 code = 0;
    in >> type >> code;
    if (type != 1 || code != 0) return plain;
    // Type 1: the book's items, each followed by its open hands.
    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << type << code;
    if (!reactCopyText(in, out)) return plain;
    quint8 count = 0;
    in >> count;
    out << count;
    for (int i = 0; i < count; ++i) {
        QByteArray code;
        if (!reactCopyText(in, out, &code)) return plain;
        double prices[5] = {};
        for (double& p : prices) {
            in >> p;
            out << p;
        }
        if (!reactCopyText(in, out)) return plain;
        const QString id = QString::fromUtf8(code);
        // Both counts go out as 64-bit integers, side 0 first. For code "1001" with 4 hands taken
        // on side 0 this minute, they are 18 and 27.
        out << qMax<qint64>(0, reactHandsOf(id, 0) - takenHands(id, 0))
            << qMax<qint64>(0, reactHandsOf(id, 1) - takenHands(id, 1));
    }
    // Reads of the count and prices are not checked one by one; a stream that ran short keeps its
    // error status, which is caught here.
    return in.status() == QDataStream::Ok ? reply : plain;
}

} // namespace demo
