#include "DemoControl.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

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
class DemoControlRequestVO : public RequestVO {
    QORV_RECORD(DemoControlRequestVO, RequestVO)
public:
    QString protocol, text;
    QString getProtocolName() const override { return protocol; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<DemoControlResponseVO>(); }
};
QORV_FIELDS(DemoControlResultVO, QORV_S("TD", tradeDay))
QORV_FIELDS(DemoControlResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(DemoControlRequestVO, QORV_S("BC", text))

namespace {

std::shared_ptr<DemoControlResultVO> control(const QString& url, const char* protocol, const QString& text)
{
    HttpTrade transport(url);
    DemoControlRequestVO request;
    request.protocol = QLatin1String(protocol);
    request.text = text;
    const auto reply = transport.sendSync<DemoControlResponseVO>(&request);
    if (!reply.ok() || !reply->result || reply->result->retCode() != 0) return nullptr;
    return reply->result;
}

} // namespace

QString demoNextTradeDay(const QString& url)
{
    const auto result = control(url, "demo_next_trade_day", QString());
    return result ? result->tradeDay : QString();
}

bool demoBroadcast(const QString& url, const QString& text)
{
    return control(url, "demo_broadcast", text) != nullptr;
}

} // namespace qorv::test
