#include "TradeKit/GalleryExchange.h"

#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QDate>
#include <QRegularExpression>

namespace qorv {

GalleryExchange::GalleryExchange(QString url, Answer answer, std::shared_ptr<HttpExchange> next)
    : url_(std::move(url)), answer_(std::move(answer)), next_(std::move(next))
{
}

HttpResponse GalleryExchange::exchange(const HttpRequest& request)
{
    if (!request.url.startsWith(url_)) return next_->perform(request);
    static const QRegularExpression name(QStringLiteral("name='([A-Za-z0-9_]+)'"));
    const QString document = decodeGB18030(request.body);
    const QString protocol = name.match(document).captured(1);
    const QString answer = answer_(protocol, document);
    // A protocol without a sample here goes on to the exchange behind.
    if (answer.isNull()) return next_->perform(request);
    HttpResponse response;
    response.status = 200;
    response.requestSent = true;
    response.body = encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                                 "<REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(protocol, answer));
    return response;
}

void GalleryExchange::install(const QString& url, Answer answer)
{
    HttpExchange::setCurrent(std::make_shared<GalleryExchange>(url, std::move(answer), HttpExchange::current()));
}

void GalleryExchange::install(const QString& url, QString (*answer)(const QString& protocol))
{
    install(url, [answer](const QString& protocol, const QString&) { return answer(protocol); });
}

namespace {

QString withDays(const QString& text)
{
    static const QRegularExpression day(QStringLiteral("\\{D([+-]\\d+)?\\}"));
    const QDate today = Clock::current()->now().date();
    QString out;
    qsizetype at = 0;
    for (auto it = day.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        // not a reply figure: gallery sample day offset
        out += today.addDays(m.captured(1).toInt()).toString(QStringLiteral("yyyy-MM-dd"));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString elements(const QString& fields)
{
    QString out;
    for (const QString& field : withDays(fields).split(u';', Qt::SkipEmptyParts)) {
        const QString name = field.section(u'=', 0, 0), value = field.section(u'=', 1);
        out += QStringLiteral("<%1>%2</%1>").arg(name, value.startsWith(u'<') ? value : value.toHtmlEscaped());
    }
    return out;
}

} // namespace

QString GalleryExchange::sampleAnswer(const QString& result, const QStringList& rows)
{
    QString reply = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>") + elements(result) +
                    QStringLiteral("</RESULT>");
    if (rows.isEmpty()) return reply;
    reply += QStringLiteral("<RESULTLIST>");
    for (const QString& row : rows) reply += QStringLiteral("<REC>") + elements(row) + QStringLiteral("</REC>");
    return reply + QStringLiteral("</RESULTLIST>");
}

QString GalleryExchange::requestValue(const QString& request, const QString& element)
{
    const QRegularExpression value(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(element)));
    return value.match(request).captured(1);
}

} // namespace qorv
