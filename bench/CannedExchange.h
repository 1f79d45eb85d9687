#pragma once
// An exchange that answers every request with the same body, as read off the wire: benches
// that time what a reply costs once it is in hand leave the network out.
#include "HttpTrade/HttpExchange.h"

#include <QByteArray>

class CannedExchange : public qorv::HttpExchange {
public:
    explicit CannedExchange(QByteArray body) : body_(std::move(body)) {}

protected:
    qorv::HttpResponse exchange(const qorv::HttpRequest&) override
    {
        qorv::HttpResponse r;
        r.status = 200;
        r.requestSent = true;
        r.body = body_;
        return r;
    }

private:
    QByteArray body_;
};
