#pragma once
// The screen gallery's stand-in for a bank server: a request to the gallery's address is
// answered at once with the sample document the module writes for its protocol (the
// inside of REP); every other request goes on to the exchange that was in place. Nothing
// leaves the machine, and the pictures show sample data instead of transport alerts.
#include "HttpTrade/HttpExchange.h"

#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class BankKit_GalleryExchange : public HttpExchange {
public:
    using Answer = std::function<QString(const QString& protocol)>;

    BankKit_GalleryExchange(QString url, Answer answer, std::shared_ptr<HttpExchange> next);

    // Puts a gallery exchange for url in front of the current one.
    static void install(const QString& url, Answer answer);

protected:
    HttpResponse exchange(const HttpRequest& request) override;

private:
    const QString url_;
    const Answer answer_;
    const std::shared_ptr<HttpExchange> next_;
};

} // namespace qorv
