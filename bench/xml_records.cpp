// links: HttpTrade
// Cost of the XML record machinery: building and encoding a request, and decoding,
// parsing and filling a large reply, against pugixml's bare parse of the same bytes.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>

using namespace qorv;

namespace {

class TenFieldReqVO;

class BenchRowVO : public Record {
    QORV_RECORD(BenchRowVO, Record)
public:
    QString f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20;
};
QORV_FIELDS(BenchRowVO, QORV_S("ORDER_NO", f01), QORV_S("COMMODITY_ID", f02), QORV_S("COMMODITY_NAME", f03),
            QORV_S("BS_FLAG", f04), QORV_S("PRICE", f05), QORV_S("QTY", f06), QORV_S("TRADE_QTY", f07),
            QORV_S("STATUS", f08), QORV_S("ORDER_TIME", f09), QORV_S("TRADER_ID", f10), QORV_S("FIRM_ID", f11),
            QORV_S("OC_FLAG", f12), QORV_S("MARGIN", f13), QORV_S("FEE", f14), QORV_S("WITHDRAW_QTY", f15),
            QORV_S("ORDER_TYPE", f16), QORV_S("SETTLE_BASIS", f17), QORV_S("CLOSE_MODE", f18),
            QORV_S("SPEC_PRICE", f19), QORV_S("NOTE", f20))

class BenchListVO : public ListHolderVO {
    QORV_RECORD(BenchListVO, ListHolderVO)
public:
    QList<std::shared_ptr<BenchRowVO>> recs;
};
QORV_FIELDS(BenchListVO, QORV_L("REC", recs))

class BenchResultVO : public ResponseResultVO {
    QORV_RECORD(BenchResultVO, ResponseResultVO)
public:
    QString totalCount;
};
QORV_FIELDS(BenchResultVO, QORV_S("TTLREC", totalCount))

class BenchRepVO : public ResponseVO {
    QORV_RECORD(BenchRepVO, ResponseVO)
public:
    std::shared_ptr<BenchResultVO> result;
    std::shared_ptr<BenchListVO> resultList;
};
QORV_FIELDS(BenchRepVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

class BenchQueryReqVO : public RequestVO {
    QORV_RECORD(BenchQueryReqVO, RequestVO)
public:
    QString userID, sessionID;
    QString getProtocolName() const override { return QStringLiteral("order_query"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<BenchRepVO>(); }
};
QORV_FIELDS(BenchQueryReqVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

class TenFieldReqVO : public RequestVO {
    QORV_RECORD(TenFieldReqVO, RequestVO)
public:
    QString userID, sessionID, commodityID, buySell, price, quantity, openClose, orderType, closeMode, note;
    QString getProtocolName() const override { return QStringLiteral("order"); }
    RequestKind requestKind() const override { return RequestKind::Action; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return nullptr; }
};
QORV_FIELDS(TenFieldReqVO, QORV_S("U", userID), QORV_S("S_I", sessionID), QORV_S("CO_I", commodityID),
            QORV_S("TY", buySell), QORV_S("PR", price), QORV_S("QTY", quantity), QORV_S("SE_F", openClose),
            QORV_S("OT", orderType), QORV_S("CM", closeMode), QORV_S("NOTE", note))

// A reply as a trade server writes it: 1,000 order rows of 20 fields, some Chinese text.
const QByteArray& largeReply()
{
    static const QByteArray bytes = [] {
        QString xml = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='order_query'>"
                                     "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1000</TTLREC></RESULT><RESULTLIST>");
        for (int i = 0; i < 1000; ++i) {
            xml += QStringLiteral("<REC><ORDER_NO>%1</ORDER_NO><COMMODITY_ID>AG%2</COMMODITY_ID>"
                                  "<COMMODITY_NAME>白银现货%2</COMMODITY_NAME><BS_FLAG>%3</BS_FLAG><PRICE>%4.50</PRICE>"
                                  "<QTY>%5</QTY><TRADE_QTY>0</TRADE_QTY><STATUS>1</STATUS>"
                                  "<ORDER_TIME>2026-01-05 09:%6:00</ORDER_TIME><TRADER_ID>T0001</TRADER_ID>"
                                  "<FIRM_ID>F0086</FIRM_ID><OC_FLAG>O</OC_FLAG><MARGIN>1234.56</MARGIN><FEE>3.20</FEE>"
                                  "<WITHDRAW_QTY>0</WITHDRAW_QTY><ORDER_TYPE>1</ORDER_TYPE><SETTLE_BASIS>1</SETTLE_BASIS>"
                                  "<CLOSE_MODE>0</CLOSE_MODE><SPEC_PRICE></SPEC_PRICE><NOTE>委托备注 &amp; 说明</NOTE></REC>")
                       .arg(202601050000LL + i)
                       .arg(i % 12)
                       .arg(i % 2 + 1)
                       .arg(5000 + i)
                       .arg(i % 50 + 1)
                       .arg(i % 60, 2, 10, QLatin1Char('0'));
        }
        xml += QStringLiteral("</RESULTLIST></REP></DWIK_MOBILE>");
        return encodeGB18030(xml);
    }();
    return bytes;
}

void BM_BuildAndEncodeTenFieldRequest(benchmark::State& state)
{
    TenFieldReqVO req;
    req.userID = QStringLiteral("T0001");
    req.sessionID = QStringLiteral("1234567");
    req.commodityID = QStringLiteral("AG100");
    req.buySell = QStringLiteral("1");
    req.price = QStringLiteral("5123.50");
    req.quantity = QStringLiteral("10");
    req.openClose = QStringLiteral("O");
    req.orderType = QStringLiteral("1");
    req.closeMode = QStringLiteral("0");
    req.note = QStringLiteral("止盈委托");
    for (auto _ : state) {
        QByteArray body = encodeGB18030(req.getXmlString(true));
        benchmark::DoNotOptimize(body.data());
    }
}
BENCHMARK(BM_BuildAndEncodeTenFieldRequest);

// What the transport does with a reply body: decode, parse, fill, check, fill in the message.
std::shared_ptr<ResponseVO> decodeParseFill(HTTPCommunicate& transport, const BenchQueryReqVO& req, const QByteArray& bytes)
{
    auto rep = req.getResponseVO();
    transport.readReplyBody(&req, *rep, bytes);
    return rep;
}

void BM_DecodeParseFillLargeReply(benchmark::State& state)
{
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:1/"));
    BenchQueryReqVO req;
    const QByteArray& bytes = largeReply();
    // The reply is dropped inside the loop, as the bare parse below drops its document:
    // what a screen pays for a reply includes freeing it.
    for (auto _ : state) {
        auto rep = decodeParseFill(transport, req, bytes);
        benchmark::DoNotOptimize(rep.get());
    }
    auto rep = std::static_pointer_cast<BenchRepVO>(decodeParseFill(transport, req, bytes));
    if (!rep->resultList || rep->resultList->recs.size() != 1000) state.SkipWithError("reply not filled");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeParseFillLargeReply)->Unit(benchmark::kMicrosecond);

void BM_PugixmlBareParseLargeReply(benchmark::State& state)
{
    const QByteArray& bytes = largeReply();
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
        benchmark::DoNotOptimize(r.status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_PugixmlBareParseLargeReply)->Unit(benchmark::kMicrosecond);

// Both of the above in one run, reporting their ratio (target: at most 3).
void BM_LargeReplyRatioToBareParse(benchmark::State& state)
{
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:1/"));
    BenchQueryReqVO req;
    const QByteArray& bytes = largeReply();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            auto rep = decodeParseFill(transport, req, bytes);
            benchmark::DoNotOptimize(rep.get());
        }
        const auto t1 = Clock::now();
        {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())).status);
        }
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["ratio"] = static_cast<double>(ours.count()) / static_cast<double>(bare.count());
    state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / static_cast<double>(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LargeReplyRatioToBareParse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
