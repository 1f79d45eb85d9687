#include "DemoTrader.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <QObject>
#include <optional>

// The demo exchange's control requests for a listing market's settings, answered with a
// bare result.
namespace qorv {
class DemoControl_ResultVO : public ResponseResultVO {
    QORV_RECORD(DemoControl_ResultVO, ResponseResultVO)
};
class DemoControl_ResponseVO : public ResponseVO {
    QORV_RECORD(DemoControl_ResponseVO, ResponseVO)
public:
    std::shared_ptr<DemoControl_ResultVO> result;
};
class DemoSaleRights_RequestVO : public RequestVO {
    QORV_RECORD(DemoSaleRights_RequestVO, RequestVO)
    QORV_ACTION("demo_sale_rights", DemoControl_ResponseVO)
public:
    QString buyRight, batchGet, tradeMarket;
};
QORV_FIELDS(DemoControl_ResultVO)
QORV_FIELDS(DemoControl_ResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(DemoSaleRights_RequestVO, QORV_S("BPS", buyRight), QORV_S("PZD", batchGet), QORV_S("TS", tradeMarket))
// And the one for a direct-sell market's listing mode.
class DemoListingMode_RequestVO : public RequestVO {
    QORV_RECORD(DemoListingMode_RequestVO, RequestVO)
    QORV_ACTION("demo_listing_mode", DemoControl_ResponseVO)
public:
    QString mode, batch;
};
QORV_FIELDS(DemoListingMode_RequestVO, QORV_S("PS", mode), QORV_S("BD", batch))
} // namespace qorv

namespace qorv::test {

QString demoTraderSession(const QString& url, const QString& userID, const QString& password)
{
    HttpTrade transport(url);
    LogonReqVO request;
    request.userID = userID;
    request.password = password;
    const auto reply = runOnWorker([&] { return transport.sendSync<LogonRepVO>(&request); });
    // The servlet answers a refused logon with a code of 0 or below; a positive code is the
    // session.
    if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return QString();
    return QString::number(reply->result->retCode());
}

} // namespace qorv::test

namespace qorv::test {

namespace {

// A control request changes the demo exchange's settings: an action, sent on the action
// road and waited for here, with the main queue pumped so its answer can arrive.
template <typename Request>
bool controlDemo(const QString& url, std::shared_ptr<const Request> request)
{
    HttpTrade transport(url);
    QObject caller;
    std::optional<bool> accepted;
    transport.sendAction<DemoControl_ResponseVO>(
        std::move(request), &caller,
        std::function<void(TypedReply<DemoControl_ResponseVO>, QObject*)>(
            [&accepted](TypedReply<DemoControl_ResponseVO> reply, QObject*) {
                accepted = reply.ok() && reply->result && reply->result->retCode() == 0;
            }),
        Resendable::nothing("a test's control of the demo exchange keeps no form"));
    return pumpUntil([&] { return accepted.has_value(); }) && *accepted;
}

} // namespace

bool demoSaleRights(const QString& url, const QString& buyRight, const QString& batchGet, const QString& tradeMarket)
{
    auto request = std::make_shared<DemoSaleRights_RequestVO>();
    request->buyRight = buyRight;
    request->batchGet = batchGet;
    request->tradeMarket = tradeMarket;
    return controlDemo<DemoSaleRights_RequestVO>(url, request);
}

bool demoListingMode(const QString& url, const QString& mode, const QString& batch)
{
    auto request = std::make_shared<DemoListingMode_RequestVO>();
    request->mode = mode;
    request->batch = batch;
    return controlDemo<DemoListingMode_RequestVO>(url, request);
}

} // namespace qorv::test
