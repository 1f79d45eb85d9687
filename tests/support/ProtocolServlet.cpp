/*
 * Decodes each request body from GB18030, takes the protocol name from its REQ element and picks
 * the reply by that name. The server's handler reads the scripted replies and counts the turns
 * under mutex_, which script also takes. The query methods work from the requests the server
 * recorded, not from those turns, so calling script again restarts a protocol's replies but leaves
 * what sent, count and element see.
 */
#include "support/ProtocolServlet.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qorv::test {

namespace {

QString servletDocument(const QByteArray& body)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(body);
}

QString servletProtocol(const QString& document)
{
    // Matches only a single-quoted name attribute; a body without one yields an empty protocol,
    // looked up like any other name.
    static const QRegularExpression name(QStringLiteral("<REQ name='([^']*)'>"));
    return name.match(document).captured(1);
}

} // namespace

QByteArray protocolReply(const QString& protocol, const QString& body)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
            .arg(protocol, body));
}

QByteArray protocolResult(const QString& protocol, qint64 code, const QString& message, const QString& fields)
{
    // The code goes in first, then message and fields in one pass, so a %2 or %3 inside either
    // text stays as written.
    return protocolReply(protocol,
                         QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>").arg(code).arg(message, fields));
}

ProtocolServlet::ProtocolServlet()
{
    server.setHandler([this](const RecordedRequest& request) {
        const QString protocol = servletProtocol(servletDocument(request.body));
        FakeReply reply;
        QMutexLocker lock(&mutex_);
        const QList<QByteArray> replies = scripts_.value(protocol);
        const int n = served_[protocol]++;
        // With two replies scripted, n runs 0, 1, 2 and picks replies 0, 1, 1.
        reply.body = replies.isEmpty() ? protocolResult(protocol, -1, QStringLiteral("unscripted"))
                                       : replies.at(qMin(n, static_cast<int>(replies.size()) - 1));
        reply.dropConnection = reply.body.isEmpty();
        return reply;
    });
}

void ProtocolServlet::script(const QString& protocol, const QList<QByteArray>& replies)
{
    QMutexLocker lock(&mutex_);
    scripts_.insert(protocol, replies);
    served_.insert(protocol, 0);
}

QList<QPair<QString, QString>> ProtocolServlet::sent() const
{
    QList<QPair<QString, QString>> out;
    for (const auto& r : server.requests()) out.append({r.path, servletProtocol(servletDocument(r.body))});
    return out;
}

int ProtocolServlet::count(const QString& protocol) const
{
    int n = 0;
    for (const auto& s : sent()) n += s.second == protocol;
    return n;
}

QString ProtocolServlet::element(const QString& protocol, const QString& element, int n) const
{
    QStringList matching;
    for (const auto& r : server.requests()) {
        const QString document = servletDocument(r.body);
        if (servletProtocol(document) == protocol) matching.append(document);
    }
    if (matching.isEmpty()) return QString();
    // An n past the last match gives an empty document and so a null result, as for a protocol
    // never sent.
    const QString document = n < 0 ? matching.last() : matching.value(n);
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(element));
    const auto m = re.match(document);
    if (!m.hasMatch()) return QString();
    // The self-closed form leaves the group unset; returning a non-null empty string lets a test
    // tell an empty element from an absent one.
    return m.captured(1).isNull() ? QStringLiteral("") : m.captured(1);
}

} // namespace qorv::test
