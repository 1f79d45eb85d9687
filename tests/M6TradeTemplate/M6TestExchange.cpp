/*
 * Answers trade requests with canned XML, so that session tests can run against a local HTTP
 * server. The handler set in the constructor decodes a request, reads the protocol name from its
 * REQ tag and picks the next scripted document for that name. script() and scriptStart() fill the
 * table it picks from, and a mutex guards that table. The query methods work from the other side:
 * they decode the server's recorded requests again at each call, so their answers don't depend on
 * what was scripted. Row builders and a profile supply the invented module's data.
 */
#include "M6TestExchange.h"
#include "HttpTrade/Record.h"


#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qorv::test {

QORV_FIELDS(AlphaM6_DealDetailResponseResultListRecVO, QORV_S("TN", dealNum), QORV_S("ON", orderBillNum),
            QORV_S("COI", commodityID))
QORV_FIELDS(AlphaM6_OrderResponseResultListRecVO, QORV_S("ON", orderBillNum), QORV_S("COI", commodityID),
            QORV_S("OS", status))

std::shared_ptr<AlphaM6_DealDetailResponseResultListRecVO> alphaDeal(const QString& num, const QString& commodity)
{
    // orderBillNum stays unset here, as commodityID does in alphaOrder.
    auto row = std::make_shared<AlphaM6_DealDetailResponseResultListRecVO>();
    row->dealNum = num;
    row->commodityID = commodity;
    return row;
}

std::shared_ptr<AlphaM6_OrderResponseResultListRecVO> alphaOrder(const QString& num, const QString& status)
{
    auto row = std::make_shared<AlphaM6_OrderResponseResultListRecVO>();
    row->orderBillNum = num;
    row->status = status;
    return row;
}

M6TradeProfile alphaProfile()
{
    M6TradeProfile p;
    p.module = {QStringLiteral("AlphaM6_"), QStringLiteral("7"), QStringLiteral("Alpha_"), QStringLiteral("AlphaM6Bundle"),
                QStringLiteral("AlphaM6"), QStringLiteral("AlphaM6")};
    p.entryClassName = QStringLiteral("DirectSellM6_TradeInterface");
    p.tradeServletPath = QString::fromLatin1(kAlphaTradePath);
    p.deliveryServletPath = QString::fromLatin1(kAlphaDeliveryPath);
    // Built from tradeServletPath, so that field has to be set first. The host is the local
    // machine, so a session that falls back on this default doesn't reach the network.
    p.defaultTradeURL = QStringLiteral("http://127.0.0.1:9") + p.tradeServletPath;
    p.mainFrame = {QStringLiteral("AlphaM6_Frames"), QStringLiteral("AlphaM6_MainVC")};
    p.settlementFrame = {QStringLiteral("AlphaM6_Frames"), QStringLiteral("AlphaM6_DeliveryVC")};
    p.quickPanel = {QStringLiteral("AlphaM6_Panels"), QStringLiteral("AlphaM6_QuickVC")};
    p.mainPages = {{QStringLiteral("alphaOne"), {QStringLiteral("AlphaM6_Pages"), QStringLiteral("AlphaM6_OneVC")}},
                   {QStringLiteral("alphaTwo"), {QStringLiteral("AlphaM6_Pages"), QStringLiteral("AlphaM6_TwoVC")}},
                   {QStringLiteral("alphaThree"), {QStringLiteral("AlphaM6_Pages"), QStringLiteral("AlphaM6_ThreeVC")}}};
    p.settlementPages = {{QStringLiteral("alphaDeliver"), {QStringLiteral("AlphaM6_Pages"), QStringLiteral("AlphaM6_DeliverVC")}}};
    p.changePageNotification = QStringLiteral("AlphaMain_changePage");
    // The -1 sent for an unscripted protocol is not among these, so a forgotten script doesn't
    // look like a re-logon code.
    p.reLogonCodes = {-7001, -7002};
    p.orderUpdateTimeKey = QStringLiteral("AlphaM6OrderStamp");
    p.randomKeyService = QStringLiteral("AlphaM6");
    return p;
}

QByteArray replyDocument(const char* protocol, const QString& body)
{
    // Both places are filled by one arg call, so a "%2" inside body stays plain text. The body
    // goes in unescaped and must already be well-formed markup.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                             .arg(QLatin1String(protocol), body);
    // GB18030 extends GBK, so text within GBK gets the bytes that the XML declaration promises.
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QByteArray resultOnly(const char* protocol, qint64 code, const QString& message, const QString& fields)
{
    return replyDocument(protocol, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>")
                                       .arg(code)
                                       .arg(message, fields));
}

namespace {
QString decoded(const QByteArray& body)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(body);
}
QString protocolOf(const QString& document)
{
    static const QRegularExpression name(QStringLiteral("<REQ name='([^']*)'>"));
    // Without a match this is a null string, and the handler then looks up an empty protocol name.
    return name.match(document).captured(1);
}
} // namespace

FakeTradeServer::FakeTradeServer()
{
    server.setHandler([this](const RecordedRequest& request) {
        const QString protocol = protocolOf(decoded(request.body));
        FakeReply reply;
        // Held until the reply is built, so a script() call from the test can't fall between
        // reading the list and counting the request.
        QMutexLocker lock(&mutex_);
        const QList<QByteArray> script = scripts_.value(protocol);
        // The count before this request is the index: with two replies, requests get 0, 1, 1, 1.
        // Unscripted protocols are counted too.
        const int n = served_[protocol]++;
        if (script.isEmpty()) reply.body = resultOnly(protocol.toLatin1().constData(), -1, QStringLiteral("unscripted"));
        else reply.body = script.at(qMin(n, static_cast<int>(script.size()) - 1));
        // An empty document stands for a connection that drops.
        reply.dropConnection = reply.body.isEmpty();
        return reply;
    });
}

void FakeTradeServer::script(const QString& protocol, const QList<QByteArray>& replies)
{
    QMutexLocker lock(&mutex_);
    scripts_.insert(protocol, replies);
    // Restarts at the first reply even if the protocol was already served. The recorded requests
    // remain, so count() still includes earlier ones.
    served_.insert(protocol, 0);
}

void FakeTradeServer::scriptStart(const QString& tradeDay, const QString& commodityRows, const QString& directRows)
{
    // Just the TD value varies; the time and date stay fixed, whatever trade day is passed.
    script(QStringLiteral("systime_query"),
           {resultOnly("systime_query", 0, QString(),
                       QStringLiteral("<CUT>10:00:00</CUT><CUD>2026-01-05</CUD><TD>%1</TD><NUM>7</NUM>").arg(tradeDay))});
    script(QStringLiteral("commodity_query"),
           {replyDocument("commodity_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>9</TC></RESULT>"
                                                            "<RESULTLIST>%1</RESULTLIST>")
                                                 .arg(commodityRows))});
    script(QStringLiteral("directfirm_commodity_query"),
           {replyDocument("directfirm_commodity_query",
                          QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                              .arg(directRows))});
}

QStringList FakeTradeServer::protocols() const
{
    QStringList out;
    for (const auto& r : server.requests()) out.append(protocolOf(decoded(r.body)));
    return out;
}

int FakeTradeServer::count(const QString& protocol) const
{
    return static_cast<int>(protocols().count(protocol));
}

QString FakeTradeServer::element(const QString& protocol, const QString& element, int n) const
{
    QStringList matching;
    for (const auto& r : server.requests()) {
        const QString doc = decoded(r.body);
        if (protocolOf(doc) == protocol) matching.append(doc);
    }
    if (matching.isEmpty()) return QString();
    // An n past the end yields an empty document, which then fails the match below.
    const QString doc = n < 0 ? matching.last() : matching.value(n);
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(element));
    const auto m = re.match(doc);
    if (!m.hasMatch()) return QString();
    // Null means the request or element was not found; an element that is present but empty gives
    // a non-null empty string, so isNull() tells them apart.
    return m.captured(1).isNull() ? QStringLiteral("") : m.captured(1);
}

QStringList FakeTradeServer::paths() const
{
    QStringList out;
    for (const auto& r : server.requests()) out.append(r.path);
    return out;
}

} // namespace qorv::test
