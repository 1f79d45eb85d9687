#include "ReactTradeServlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

namespace demo {

namespace {

// The open hands a quotation shows on each side: a small, steady function of the price.
qint64 reactHandsOf(double price, int side)
{
    return static_cast<qint64>(price) % 37 + 3 * side + 1;
}

bool reactCopyText(QDataStream& in, QDataStream& out)
{
    quint16 size = 0;
    in >> size;
    QByteArray bytes(size, Qt::Uninitialized);
    if (size && in.readRawData(bytes.data(), size) != size) return false;
    out << size;
    out.writeRawData(bytes.constData(), size);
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
    book_.registerWith(registry, path);
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("sysstatus_query"), [this](const XmlRequest& r) { return systemStatus(r); });
    registry.add(path, QStringLiteral("demo_system_status"), [this](const XmlRequest& r) { return setSystemStatus(r); });
    registry.add(path, QStringLiteral("spot_pendingorder_query"), [this](const XmlRequest& r) { return spotListings(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return orders(r); });
}

bool ReactTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, QuoteTradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply ReactTradeServlet::commodities(const XmlRequest& req) const
{
    XmlReply reply = book_.commodities(req);
    bool first = true;
    reply.extendRows([&first](const XmlFields&) {
        const QString part = first ? QStringLiteral("1") : QStringLiteral("0");
        first = false;
        return XmlFields{{QStringLiteral("BSG"), QStringLiteral("3")},  {QStringLiteral("SSG"), QStringLiteral("3")},
                         {QStringLiteral("BDSP"), QStringLiteral("1")}, {QStringLiteral("SDSP"), QStringLiteral("1")},
                         {QStringLiteral("QS"), QStringLiteral("国标一级")}, {QStringLiteral("ALPT"), part},
                         {QStringLiteral("DLPT"), part},                {QStringLiteral("AMPT"), part},
                         {QStringLiteral("DMPT"), part}};
    });
    return reply;
}

XmlReply ReactTradeServlet::holdings(const XmlRequest& req) const
{
    // React's holdings query names its trader USERID; the book reads U.
    XmlRequest asBook = req;
    asBook.fields.insert(QStringLiteral("U"), req.value(QStringLiteral("USERID")));
    book_.matchBook(asBook);
    return book_.holdings(asBook);
}

XmlReply ReactTradeServlet::orders(const XmlRequest& req) const
{
    book_.matchBook(req);
    XmlReply reply = book_.orderQuery(req);
    reply.editRows([](XmlFields& row) {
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
    const int third = now.time().second() / 20;
    int index = 0;
    for (const QuoteCommodity& c : market_()) {
        // Each commodity is listed in two thirds of every minute, each in other thirds.
        const bool listed = (index + third) % 3 != 0;
        const bool sell = index % 2 == 0;
        ++index;
        if (!listed || !(c.price > 0)) continue;
        reply.row({{QStringLiteral("COI"), c.code},
                   {QStringLiteral("BS"), sell ? QStringLiteral("2") : QStringLiteral("1")},
                   {QStringLiteral("DQ"), QStringLiteral("0")},
                   {QStringLiteral("LP"), QString::number(c.price, 'f', 2)},
                   {QStringLiteral("LQ"), QStringLiteral("20")},
                   {QStringLiteral("RDQ"), QStringLiteral("20")},
                   {QStringLiteral("SG"), QStringLiteral("3")},
                   {QStringLiteral("SP"), QStringLiteral("1")},
                   {QStringLiteral("BI"), QStringLiteral("M%1").arg(index, 3, 10, QLatin1Char('0'))},
                   {QStringLiteral("MT"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    }
    return reply;
}

QByteArray ReactTradeServlet::answerBinary(const QByteArray& body) const
{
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
        if (!reactCopyText(in, out)) return plain;
        double prices[5] = {};
        for (double& p : prices) {
            in >> p;
            out << p;
        }
        if (!reactCopyText(in, out)) return plain;
        // prices: high, low, latest, buy, sell.
        out << reactHandsOf(prices[3], 0) << reactHandsOf(prices[4], 1);
    }
    return in.status() == QDataStream::Ok ? reply : plain;
}

} // namespace demo
