/*
 * Plays the trade server for the quote module's tests from scripted replies. QuoteBytes chains
 * big-endian fields into binary packets, and the reply helpers wrap fields in XML encoded as
 * GB18030. The server names each request's protocol, "bin" plus the packet type or the XML request
 * name, and picks the reply by how many that protocol has had. A test scripts first, may hold and
 * release a protocol, then reads back what arrived. mutex_ guards the scripts, counters and held
 * name, which the handler shares with the test.
 */
#include "QuoteTestExchange.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>

namespace qorv::test {

// The packet types 11 and 12 must agree with the envelopes written by alphaQuotations and
// alphaTradeTime and with the script names "bin11" and "bin12".
QuoteTradeProfile alphaQuoteProfile()
{
    QuoteTradeProfile p;
    p.module = {QStringLiteral("AlphaQ_"), QStringLiteral("9"), QString(), QStringLiteral("YR_AlphaQBundle"),
                QStringLiteral("AlphaQ"), QStringLiteral("AlphaQ"), {}};
    p.entryClassName = QStringLiteral("ReactM6Trade");
    p.mainScreen = {QStringLiteral("AlphaQ_Main"), QStringLiteral("AlphaQ_MainVC")};
    p.quickOrder = {QStringLiteral("AlphaQ_Quick"), QStringLiteral("AlphaQ_QuickVC")};
    p.mainTabs = {{QStringLiteral("alphaOpen"), {QStringLiteral("AlphaQ_Main"), QStringLiteral("AlphaQ_OpenVC")}},
                  {QStringLiteral("alphaClose"), {QStringLiteral("AlphaQ_Main"), QStringLiteral("AlphaQ_CloseVC")}},
                  {QStringLiteral("alphaQuery"), {QStringLiteral("AlphaQ_Main"), QStringLiteral("AlphaQ_QueryVC")}}};
    p.entryReLogonCodes = {-7001, -7002};
    p.presenterReLogonCodes = {-7001};
    p.allowBlankLabel = true;
    p.historyFilePattern = QStringLiteral("AlphaHistory_%1_%2");
    p.lastBroadcastKey = QStringLiteral("Broadcast");
    p.orderUpdateTimeKey = QStringLiteral("OrderStamp");
    p.codec.quotationType = 11;
    p.codec.tradeTimeType = 12;
    // alphaItem writes this extra double after its first six fields; the two must change together.
    p.codec.itemLayout.insert(6, QuoteItemField::ExtraDouble);
    p.quotationItemClass = QStringLiteral("AlphaQuoteItem");
    return p;
}

QuoteBytes& QuoteBytes::u8(quint8 v)
{
    data.append(static_cast<char>(v));
    return *this;
}
QuoteBytes& QuoteBytes::i16(qint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    data.append(b, 2);
    return *this;
}
QuoteBytes& QuoteBytes::i64(qint64 v)
{
    char b[8];
    qToBigEndian(v, b);
    data.append(b, 8);
    return *this;
}
// The bits are copied into an integer first, because the byte order is swapped on an integer and
// not on a floating value.
QuoteBytes& QuoteBytes::f64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToBigEndian(bits, b);
    data.append(b, 8);
    return *this;
}
// The length counts UTF-8 bytes, not characters: "银" is written with length 3. It must fit a
// qint16.
QuoteBytes& QuoteBytes::utf(const QString& text)
{
    const QByteArray t = text.toUtf8();
    i16(static_cast<qint16>(t.size()));
    data.append(t);
    return *this;
}
QuoteBytes& QuoteBytes::envelope(qint16 type, qint64 code, const QString& message)
{
    return i16(type).i64(code).utf(message);
}
QuoteBytes& QuoteBytes::item(const QString& id, double high, double low, double cur, double buy, double sell,
                             const QString& time)
{
    return utf(id).f64(high).f64(low).f64(cur).f64(buy).f64(sell).utf(time);
}
// The arguments put buy and sell first, but the packet keeps the order high, low, current, buy,
// sell. Current is the midpoint: 102 and 101 give 101.5.
QuoteBytes& QuoteBytes::alphaItem(const QString& id, double buy, double sell, double high, double low,
                                  const QString& time)
{
    return utf(id).f64(high).f64(low).f64((buy + sell) / 2).f64(buy).f64(sell).f64(0.5).utf(time);
}

QByteArray alphaTradeTime(const QString& tradeDay, qint64 code, const QString& message)
{
    QuoteBytes b;
    b.envelope(12, code, message);
    // A reply with a failing code ends after the envelope.
    if (code == 0) b.utf(QStringLiteral("10:00:00")).utf(QStringLiteral("2026-12-14")).utf(tradeDay).i64(7);
    return b.data;
}

QByteArray alphaQuotations(const QList<QuoteBytes>& items)
{
    QuoteBytes b;
    // The count is one byte, so a packet takes at most 255 items. An empty list still gives a
    // valid packet with count 0.
    b.envelope(11, 0).u8(static_cast<quint8>(items.size()));
    for (const auto& item : items) b.data.append(item.data);
    return b.data;
}

// GB18030 extends GBK, so the declared encoding holds for GBK characters. The body goes in
// unescaped and must already be well-formed XML.
QByteArray quoteReply(const char* protocol, const QString& body)
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
            .arg(QLatin1String(protocol), body);
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QByteArray quoteResult(const char* protocol, qint64 code, const QString& message, const QString& fields)
{
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>")
                                    .arg(code)
                                    .arg(message, fields));
}

QByteArray commodityReply(const QString& rows)
{
    return quoteReply("commodity_query",
                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                          .arg(rows));
}

QString commodityRow(const QString& id, const QString& name, const QString& spread)
{
    return QStringLiteral("<REC><COI>%1</COI><CON>%2</CON><CTS>10</CTS><MPM>%3</MPM></REC>").arg(id, name, spread);
}

namespace {
QString quoteDecoded(const QByteArray& body)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(body);
}
QString quoteProtocolOf(const RecordedRequest& request)
{
    if (request.headers.value(QStringLiteral("content-type")).startsWith(QLatin1String("application/octet-stream"))) {
        // Two bytes are needed to read the type, so a shorter body gets a name of its own.
        if (request.body.size() < 2) return QStringLiteral("bin?");
        return QStringLiteral("bin%1").arg(qFromBigEndian<qint16>(request.body.constData()));
    }
    static const QRegularExpression name(QStringLiteral("<REQ name='([^']*)'>"));
    return name.match(quoteDecoded(request.body)).captured(1);
}
} // namespace

QuoteTradeServer::QuoteTradeServer()
{
    // Requests are seen as they arrive, a held one too: a test waits for the request held.
    server.setHandler([this](const RecordedRequest& request) {
        const QString protocol = quoteProtocolOf(request);
        FakeReply reply;
        bool wait = false;
        {
            QMutexLocker lock(&mutex_);
            // The empty check matters: a request whose name is not found has an empty protocol,
            // which would otherwise equal an unset held_.
            wait = !held_.isEmpty() && protocol == held_;
        }
        // Waits without mutex_, which release() needs to end the hold. After ten seconds the
        // request is answered anyway. The script is read only afterwards, so one set during the
        // hold applies.
        if (wait) gate_.tryAcquire(1, 10000);
        QMutexLocker lock(&mutex_);
        const QList<QByteArray> script = scripts_.value(protocol);
        const int n = served_[protocol]++;
        if (script.isEmpty()) {
            if (protocol.startsWith(QLatin1String("bin"))) reply.dropConnection = true;
            else reply.body = quoteResult(protocol.toLatin1().constData(), -1, QStringLiteral("unscripted"));
        } else {
            // The last reply repeats: with two scripted, requests get replies 0, 1, 1 and so on.
            // An empty reply drops the connection.
            reply.body = script.at(qMin(n, static_cast<int>(script.size()) - 1));
            reply.dropConnection = reply.body.isEmpty();
        }
        if (protocol.startsWith(QLatin1String("bin"))) reply.contentType = QStringLiteral("application/octet-stream");
        return reply;
    }, FakeHttpServer::Recorded::OnArrival);
}

void QuoteTradeServer::hold(const QString& protocol)
{
    QMutexLocker lock(&mutex_);
    held_ = protocol;
    // What an earlier release let through and nothing took must not let this hold's
    // requests through.
    while (gate_.tryAcquire()) {
    }
}

void QuoteTradeServer::release()
{
    {
        // Clears the name before handing out permits, so requests arriving later do not wait at
        // all.
        QMutexLocker lock(&mutex_);
        held_.clear();
    }
    gate_.release(100);
}

// Replaces any earlier script and restarts its count, so the next request gets the first reply.
void QuoteTradeServer::script(const QString& protocol, const QList<QByteArray>& replies)
{
    QMutexLocker lock(&mutex_);
    scripts_.insert(protocol, replies);
    served_.insert(protocol, 0);
}

// script() takes mutex_ itself, so the lock here comes only after both calls; held earlier, it
// would deadlock.
void QuoteTradeServer::scriptStart(const QString& tradeDay, const QString& rows)
{
    script(QStringLiteral("commodity_query"), {commodityReply(rows)});
    script(QStringLiteral("bin12"), {alphaTradeTime(tradeDay)});
    // Quotations answer "none" unless a test scripted them.
    QMutexLocker lock(&mutex_);
    if (!scripts_.contains(QStringLiteral("bin11"))) scripts_.insert(QStringLiteral("bin11"), {alphaQuotations({})});
}

QStringList QuoteTradeServer::protocols() const
{
    QStringList out;
    for (const auto& r : server.requests()) out.append(quoteProtocolOf(r));
    return out;
}

int QuoteTradeServer::count(const QString& protocol) const
{
    return static_cast<int>(protocols().count(protocol));
}

// Binary bodies come back as lower-case hex, so a "bin11" body starts with "000b"; XML bodies come
// back as decoded text.
QStringList QuoteTradeServer::bodies(const QString& protocol) const
{
    QStringList out;
    for (const auto& r : server.requests())
        if (quoteProtocolOf(r) == protocol)
            out.append(protocol.startsWith(QLatin1String("bin")) ? QString::fromLatin1(r.body.toHex()) : quoteDecoded(r.body));
    return out;
}

} // namespace qorv::test
