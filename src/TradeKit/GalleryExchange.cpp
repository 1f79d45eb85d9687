#include "TradeKit/GalleryExchange.h"

#include "platform/TextCodec.h"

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
    HttpResponse response;
    response.status = 200;
    response.requestSent = true;
    response.body = encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                                 "<REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(protocol, answer_(protocol, document)));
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

} // namespace qorv
