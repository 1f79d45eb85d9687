#include "DemoControl.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "support/WorkerDoor.h"

namespace qorv::test {

// Written from the demo's replies, not borrowed from a module: a walk's control must not
// break when a module's records change.
class DemoControlResultVO : public ResponseResultVO {
    QORV_RECORD(DemoControlResultVO, ResponseResultVO)
public:
    QString tradeDay;
};
class DemoControlResponseVO : public ResponseVO {
    QORV_RECORD(DemoControlResponseVO, ResponseVO)
public:
    std::shared_ptr<DemoControlResultVO> result;
};
class DemoNextTradeDayRequestVO : public RequestVO {
    QORV_RECORD(DemoNextTradeDayRequestVO, RequestVO)
    QORV_ACTION("demo_next_trade_day", DemoControlResponseVO)
};
class DemoBroadcastRequestVO : public RequestVO {
    QORV_RECORD(DemoBroadcastRequestVO, RequestVO)
    QORV_ACTION("demo_broadcast", DemoControlResponseVO)
public:
    QString text;
};
QORV_FIELDS(DemoControlResultVO, QORV_S("TD", tradeDay))
QORV_FIELDS(DemoControlResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(DemoNextTradeDayRequestVO)
QORV_FIELDS(DemoBroadcastRequestVO, QORV_S("BC", text))

namespace {

// A control moves the market, so it goes on the action road, waited for from a worker.
template <typename Request>
std::shared_ptr<DemoControlResultVO> control(const QString& url, const Request& request)
{
    HttpTrade transport(url);
    const auto reply = runOnWorker(
        [&] { return transport.awaitAction<DemoControlResponseVO>(std::make_shared<const Request>(request)); });
    if (!reply.ok() || !reply->result || reply->result->retCode() != 0) return nullptr;
    return reply->result;
}

} // namespace

QString demoNextTradeDay(const QString& url)
{
    DemoNextTradeDayRequestVO request;
    const auto result = control(url, request);
    return result ? result->tradeDay : QString();
}

bool demoBroadcast(const QString& url, const QString& text)
{
    DemoBroadcastRequestVO request;
    request.text = text;
    return control(url, request) != nullptr;
}

} // namespace qorv::test
