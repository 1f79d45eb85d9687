#pragma once
// What the listing roles use of their module's session: its store, its trade transport
// and its error tool. The module fills it from its memory; the kit never names a template.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AlertCause.h"
#include "TradeKit/SessionStore.h"

#include <functional>
#include <memory>

namespace qorv {

// Every failure handler takes the cause its caller gives: the caller alone knows what kind
// of request failed. A poll's failure (the board, a listing page's refresh) is a repeating
// cause, one alert however many polls fail in a row; the answer of a request the trader
// made (a page he opened, a pick) is an outcome of its own.
struct Listing_Session {
    std::weak_ptr<SessionStore> store;
    // The module's trade transport at the time of each request (null: no request).
    std::function<std::shared_ptr<HttpTrade>()> transport;
    // A refusal (negative code): the module's error tool, which knows its re-logon codes.
    std::function<void(const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message)> refusal;
    // The same, with what runs once its alert has closed (unset: refusal alone, and the
    // follow-up is not run).
    std::function<void(const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message,
                       std::function<void()> then)>
        refusalThen;
    // A transport failure and its text.
    std::function<void(const AlertCause& cause, const QorvError& error, const QString& text)> transportFailure;
};

} // namespace qorv
