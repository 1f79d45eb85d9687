// The sale M3 module's records where they differ from the M3 generation's: what the order
// and the trade summary write, and what order rows, deal rows and trade notices read, from
// literal documents of the M3 sale server.
#include "SaleM3/SaleM3_Records.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Checks the sale M3 records in both directions without any server. The first test builds
// requests, serialises them with getXmlString and compares the whole document with a literal one,
// so a missing, extra or reordered element fails. The second feeds literal replies through
// replyOf, which takes the request that would have asked for them and hands back the shared reply
// type. It then checks that the rows inside are the module's own classes and that their fields
// come from the right elements. This helper fills the order requests of the first test, with only
// the chosen listings and the mode left to the caller.
std::shared_ptr<SaleM3_OrderSubmitRequestVO> order(const char* planNumber, const char* openType)
{
    auto o = std::make_shared<SaleM3_OrderSubmitRequestVO>();
    o->userID = QStringLiteral("T1");
    o->buySell = QStringLiteral("1");
    o->commodityID = QStringLiteral("S1");
    o->price = QStringLiteral("12.50");
    o->quantity = QStringLiteral("3");
    o->sessionID = QStringLiteral("88");
    o->randomString = QStringLiteral("x");   // the M6 order's element; none on this server
    // Null leaves planNumber unset, and the first case expects that to go out as an empty
    // <PN></PN>, not as a missing element.
    if (planNumber) o->planNumber = QLatin1String(planNumber);
    o->openType = QLatin1String(openType);
    return o;
}

} // namespace

// The order carries the chosen listings and the order mode after the session; the trade
// summary spells its session element SI.
TEST(SaleM3Records, DocumentsThatDifferFromTheGeneration)
{
    auto sum = std::make_shared<SaleM3_TradeSumQueryRequestVO>();
    sum->userID = QStringLiteral("T1");
    sum->sessionID = QStringLiteral("88");
    // The part shared by the three order cases, which then differ only in PN and OPT. It has no
    // element for randomString, so writing that field would break all three.
    const QString orderHead = QStringLiteral(
        "<U>T1</U><BUY_SELL>1</BUY_SELL><COMMODITY_ID>S1</COMMODITY_ID><PRICE>12.50</PRICE><QTY>3</QTY><S_I>88</S_I>");
    struct Case {
        const char* name;
        std::shared_ptr<RequestVO> request;
        const char* protocol;
        QString elements;
    } cases[] = {
        {"a listing without chosen listings", order(nullptr, "1"), "order_submit",
         orderHead + QStringLiteral("<PN></PN><OPT>1</OPT>")},
        {"a listing taking two chosen listings, the last chosen first", order("1003,1002,", "1"), "order_submit",
         orderHead + QStringLiteral("<PN>1003,1002,</PN><OPT>1</OPT>")},
        {"a pick of one listing", order("1002", "2"), "order_submit", orderHead + QStringLiteral("<PN>1002</PN><OPT>2</OPT>")},
        {"the trade summary", sum, "trade_sum_query", QStringLiteral("<U>T1</U><SI>88</SI>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request->getXmlString(true),
                  requestDocument(c.protocol, c.elements));
    }
    // The filter limits the check to problems naming this module's records, while the failure text
    // prints the registry's full list.
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("SaleM3_")).isEmpty())
        << RecordRegistry::problems().join(u'\n').toStdString();
}

// Order rows read their mode, deal rows the member, the mode and the other order, all as
// the module's classes; the summary reads its rows; notices read the traded order's mode.
TEST(SaleM3Records, RowsReadTheSaleElements)
{
    SaleM3_OrderQueryRequestVO orders;
    const auto orderReply = replyOf<IssueSale_OrderQueryResponseVO>(
        orders, QStringLiteral("<RESULT><RETCODE>0</RETCODE><UT>1765700000123</UT></RESULT><RESULTLIST>"
                               "<REC><OR_N>7001</OR_N><STA>1</STA><TYPE>2</TYPE><CO_I>S1</CO_I><PRI>12.5</PRI>"
                               "<QTY>3</QTY><BAL>1</BAL><OPT>2</OPT></REC></RESULTLIST>"));
    ASSERT_TRUE(orderReply && orderReply->resultList);
    // first() below needs a non-empty array, so the size has to be asserted before it.
    ASSERT_EQ(orderReply->resultList->orderArray.size(), 1);
    // The array is declared in terms of a shared row type, so the cast gives null if the reply
    // built its rows as anything but the module's class.
    const auto* orderRow = dynamic_cast<const SaleM3_OrderInfo*>(orderReply->resultList->orderArray.first().get());
    ASSERT_TRUE(orderRow);
    EXPECT_EQ(orderRow->orderType, QStringLiteral("2"));
    EXPECT_FALSE(orderRow->isBuySell());
    EXPECT_DOUBLE_EQ(orderRow->priceValue().value(), 12.5);

    SaleM3_TradeQueryRequestVO trades;
    const auto tradeReply = replyOf<IssueSale_TradeQueryResponseVO>(
        trades, QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TR_N>9</TR_N><OR_N>7001</OR_N>"
                               "<TY>1</TY><CO_I>S1</CO_I><PR>12.5</PR><QTY>3</QTY><PI>880000000021</PI><OT>2</OT>"
                               "<PON>7004</PON></REC></RESULTLIST>"));
    ASSERT_TRUE(tradeReply && tradeReply->resultList);
    // value(0) gives a null pointer for an empty array, so a reply without rows fails the
    // assertion below instead of crashing.
    const auto* tradeRow = dynamic_cast<const SaleM3_TradeInfo*>(tradeReply->resultList->tradeArray.value(0).get());
    ASSERT_TRUE(tradeRow);
    // Each element has its own value, so a mix-up shows: TY is 1 and OT is 2, which proves that
    // the mode comes from OT, and 7004 from PON is kept apart from the row's own order 7001.
    EXPECT_EQ(QStringList({tradeRow->orderUserID, tradeRow->orderType, tradeRow->otherOrderID, tradeRow->orderNO}),
              QStringList({"880000000021", "2", "7004", "7001"}));

    SaleM3_TradeSumQueryRequestVO sum;
    // RETCODE is 1 here and 0 in the other replies; the rows must be read all the same.
    const auto sumReply = replyOf<IssueSale_TradeSumQueryResponseVO>(
        sum, QStringLiteral("<RESULT><RETCODE>1</RETCODE></RESULT><RESULTLIST><REC><COI>S1</COI><BQ>4</BQ><SQ>1</SQ>"
                            "<SEA>13.25</SEA></REC></RESULTLIST>"));
    ASSERT_TRUE(sumReply && sumReply->resultList && sumReply->result);
    EXPECT_EQ(sumReply->result->className(), QStringLiteral("SaleM3_TradeSumQueryResponseVOResult"));
    const auto& sumRow = sumReply->resultList->tradeSumArray.value(0);
    ASSERT_TRUE(sumRow);
    EXPECT_EQ(sumRow->className(), QStringLiteral("SaleM3_TradeSumInfo"));
    EXPECT_DOUBLE_EQ(sumRow->sellAveragePriceValue().value(), 13.25);

    SaleM3_SysTimeQueryRequsetVO time;
    const auto timeReply = replyOf<Heartbeat_SysTimeQueryResponseVO>(
        time, QStringLiteral("<RESULT><RETCODE>0</RETCODE><TD_TTL>2</TD_TTL><TDRP><TDS><OR_N>55</OR_N><CO_I>S1</CO_I>"
                             "<TDQTY>4</TDQTY><OPT>2</OPT></TDS></TDRP></RESULT>"));
    ASSERT_TRUE(timeReply && timeReply->result && timeReply->result->tradeMessageList);
    // Notices sit inside RESULT, under TDRP, not in a RESULTLIST. The raw pointer outlives the
    // temporary that value(0) returns because the array in timeReply still owns the notice.
    const auto* notice =
        dynamic_cast<const SaleM3_TradeMessageInfo*>(timeReply->result->tradeMessageList->tradeMessageArray.value(0).get());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->orderType, QStringLiteral("2"));
    EXPECT_EQ(notice->quantity, QStringLiteral("4"));
}
