/*
 * Answers requests under one address from a callback, wrapped as a reply document, and passes the
 * rest to the exchange it was placed in front of.
 */
#include "BankKit/BankKit_GalleryExchange.h"

#include "platform/TextCodec.h"

#include <QRegularExpression>

namespace qorv {

BankKit_GalleryExchange::BankKit_GalleryExchange(QString url, Answer answer, std::shared_ptr<HttpExchange> next)
    : url_(std::move(url)), answer_(std::move(answer)), next_(std::move(next))
{
}

HttpResponse BankKit_GalleryExchange::exchange(const HttpRequest& request)
{
    // A prefix test, so longer addresses that begin with url_ are answered here too.
    if (!request.url.startsWith(url_)) return next_->perform(request);
    static const QRegularExpression name(QStringLiteral("name='([a-z_]+)'"));
    // A body containing name='bank_query' yields bank_query; without a match the protocol is empty
    // and answer_ is still asked.
    const QString protocol = name.match(decodeGB18030(request.body)).captured(1);
    HttpResponse response;
    response.status = 200;
    response.requestSent = true;
    // Both values go into one arg() call, so a "%1" inside the answer's text is not substituted
    // again.
    response.body = encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                                 "<REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(protocol, answer_(protocol)));
    return response;
}

void BankKit_GalleryExchange::install(const QString& url, Answer answer)
{
    HttpExchange::setCurrent(std::make_shared<BankKit_GalleryExchange>(url, std::move(answer), HttpExchange::current()));
}

} // namespace qorv
