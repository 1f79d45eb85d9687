// The issue M3 module's records: what each request writes, how each reply reads, under the
// module's names, from literal documents of the M3 trade server.
#include "IssueM3/IssueM3_Profile.h"
#include "IssueM3/IssueM3_Records.h"
#include "TradeKit/DayBuffer.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// Every request goes out in the M3 element names, in the module's order, nothing of the
// M6 family's elements besides.
TEST(IssueM3Records, RequestsWriteTheM3Documents)
{
    // Fields left unset in this test still have to appear when the M3 document names them:
    // LAST_TRADE_ID, LAST_ID and TD_CNT are not filled in below, yet the table expects each as an
    // empty element.
    auto commodities = std::make_shared<Issue_CommodityQueryRequestVO>();
    commodities->userID = QStringLiteral("T1");
    commodities->commodityID = QStringLiteral("");
    commodities->sessionID = QStringLiteral("88");
    // The copy constructor gives the second request its own user and session, so changing its
    // commodity leaves the first request, which keeps the empty one, untouched.
    auto one = std::make_shared<Issue_CommodityQueryRequestVO>(*commodities);
    one->commodityID = QStringLiteral("1001");
    auto quote = std::make_shared<Issue_CommodityDataQueryRequestVO>();
    quote->userID = QStringLiteral("T1");
    quote->commodityID = QStringLiteral("1001");
    quote->sessionID = QStringLiteral("88");
    auto firm = std::make_shared<Issue_FirmInfoRequestVO>();
    firm->userID = QStringLiteral("T1");
    firm->sessionID = QStringLiteral("88");
    auto probe = std::make_shared<Issue_DeliveryTypeRequestVO>();
    probe->userID = QStringLiteral("T1");
    probe->sessionID = QStringLiteral("88");
    auto holdings = std::make_shared<Issue_HoldingQueryRequestVO>();
    holdings->userID = QStringLiteral("T1");
    holdings->commodityID = QStringLiteral("");
    holdings->sessionID = QStringLiteral("88");
    // Setting the field proves the point: the expected holding_query text has no UT element, so
    // the case fails if the value starts to be written.
    holdings->updateTime = QStringLiteral("5");   // the M6 family's stamp has no M3 element
    auto details = std::make_shared<Issue_HoldingDetailsQueryRequestVO>();
    details->userID = QStringLiteral("T1");
    details->commodityID = QStringLiteral("1001");
    details->sessionID = QStringLiteral("88");
    auto orders = std::make_shared<Issue_OrderQueryRequestVO>();
    orders->userID = QStringLiteral("T1");
    orders->sessionID = QStringLiteral("88");
    // This setter takes a number, and zero has to come out as the digit in <UT>0</UT>, not as an
    // empty element.
    orders->setUpdateTime(0);
    auto submit = std::make_shared<Issue_OrderSubmitRequestVO>();
    submit->userID = QStringLiteral("T1");
    submit->buySell = QStringLiteral("2");
    submit->commodityID = QStringLiteral("1001");
    submit->price = QStringLiteral("12.5");
    submit->quantity = QStringLiteral("3");
    submit->sessionID = QStringLiteral("88");
    // Like the holdings' stamp, this value is filled in but expected nowhere in the order_submit
    // elements.
    submit->randomString = QStringLiteral("x");
    auto cancel = std::make_shared<Issue_OrderCancelRequestVO>();
    cancel->userID = QStringLiteral("T1");
    cancel->orderNO = QStringLiteral("77");
    cancel->sessionID = QStringLiteral("88");
    auto most = std::make_shared<Issue_QueryBSQuantityRequestVO>();
    most->userID = QStringLiteral("T1");
    most->commodityID = QStringLiteral("1001");
    most->direction = QStringLiteral("1");
    most->price = QStringLiteral("12.5");
    most->sessionID = QStringLiteral("88");
    auto trades = std::make_shared<Issue_TradeQueryRequestVO>();
    trades->userID = QStringLiteral("T1");
    // The count travels as text with its sign, so RECCNT must read -20 in the document.
    trades->recordCount = QStringLiteral("-20");
    trades->sessionID = QStringLiteral("88");
    auto time = std::make_shared<Issue_SysTimeQueryRequsetVO>();
    time->userID = QStringLiteral("T1");
    time->sessionID = QStringLiteral("88");
    time->currentLogin = QStringLiteral("1");

    // Requests are held through their base class, so one loop covers them all. The elements column
    // is the exact text in the exact order, with empty elements written out where the document has
    // them.
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* protocol;
        const char* elements;
    } cases[] = {
        {commodities, "query_commodity", "<U>T1</U><COMMODITY_ID></COMMODITY_ID><S_I>88</S_I>"},
        {one, "query_commodity", "<U>T1</U><COMMODITY_ID>1001</COMMODITY_ID><S_I>88</S_I>"},
        {quote, "commodity_data_query", "<U>T1</U><COMMODITY_ID>1001</COMMODITY_ID><S_I>88</S_I>"},
        {firm, "firm_info", "<U>T1</U><S_I>88</S_I>"},
        {probe, "get_delivery_type", "<U>T1</U><S_I>88</S_I>"},
        {holdings, "holding_query", "<U>T1</U><COMMODITY_ID></COMMODITY_ID><S_I>88</S_I>"},
        {details, "holding_details_query", "<U>T1</U><COMMODITY_ID>1001</COMMODITY_ID><S_I>88</S_I>"},
        {orders, "my_order_query", "<U>T1</U><S_I>88</S_I><UT>0</UT>"},
        {submit, "order_submit",
         "<U>T1</U><BUY_SELL>2</BUY_SELL><COMMODITY_ID>1001</COMMODITY_ID><PRICE>12.5</PRICE><QTY>3</QTY><S_I>88</S_I>"},
        {cancel, "order_cancel", "<U>T1</U><ORDER_NO>77</ORDER_NO><S_I>88</S_I>"},
        {most, "query_buy_or_sell_quantity",
         "<U>T1</U><COMMODITY_ID>1001</COMMODITY_ID><DIRECTION>1</DIRECTION><PRICE>12.5</PRICE><S_I>88</S_I>"},
        {trades, "query_trade", "<U>T1</U><LAST_TRADE_ID></LAST_TRADE_ID><RECCNT>-20</RECCNT><S_I>88</S_I>"},
        {time, "sys_time_query", "<U>T1</U><LAST_ID></LAST_ID><TD_CNT></TD_CNT><S_I>88</S_I><CU_LG>1</CU_LG>"},
    };
    // The trace adds the protocol name to a failure, since all the cases share one comparison.
    // query_commodity stands in the table twice, so there the elements in the message tell the two
    // cases apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        // Whole strings are compared, so an extra element, a missing one or two that changed
        // places all fail. Reordering a record's fields is therefore a change of the document, not
        // a cosmetic one.
        EXPECT_EQ(c.request->getXmlString(true), requestDocument(c.protocol, QLatin1String(c.elements)));
    }
    // The filter keeps only the problems that mention IssueSaleM3_, so trouble with another
    // module's records does not fail this test. The message joins the unfiltered list, which may
    // name more than the failing records.
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("IssueSaleM3_")).isEmpty())
        << RecordRegistry::problems().join(u'\n').toStdString();
    // The session never reaches a description in the clear.
    EXPECT_FALSE(firm->description().contains(QStringLiteral("88")));
}

// Replies read the M3 elements: the delivery date by its alias, signed codes, thirteen-digit
// stamps without loss, missing elements as 0, and rows of the module's classes.
TEST(IssueM3Records, RepliesReadTheM3Elements)
{
    // The request stays unfilled because this test is about the reply. The first row carries a
    // full set of elements and the second only CO_I, which shows what the fields hold when their
    // elements are absent.
    Issue_CommodityQueryRequestVO commodities;
    const auto list = replyOf<IssueSale_CommodityQueryResponseVO>(
        commodities, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                                    "<REC><CO_I>1001</CO_I><CO_N>白银</CO_N><L_SET>2026-12-31</L_SET><STA>2</STA>"
                                    "<SPREAD>0.01</SPREAD><SP_U>11</SP_U><SP_D>9</SP_D><PR_C>10</PR_C><FE_A>1</FE_A>"
                                    "<QTY>1234567890123</QTY><IFR>0.5</IFR></REC><REC><CO_I>1002</CO_I></REC></RESULTLIST>"));
    // A fatal assertion is needed here, as the lines below dereference these pointers and a null
    // one would crash the test program instead of failing the test.
    ASSERT_TRUE(list && list->result && list->resultList);
    EXPECT_EQ(list->result->className(), QStringLiteral("Issue_CommodityQueryResponseResultVO"));
    EXPECT_EQ(list->result->totolRecordValue(), 2);
    ASSERT_EQ(list->resultList->commodityQueryArray.size(), 2);
    // The array hands out rows by a more general type, so the cast checks two things at once: that
    // the row was built as the module's class, and that the M3 fields read below can be reached. A
    // row of another class gives null and stops at the assertion.
    const auto* first = dynamic_cast<const Issue_CommodityQueryInfo*>(list->resultList->commodityQueryArray[0].get());
    ASSERT_TRUE(first);
    // The value comes from the element L_SET, whose name has nothing in common with the field's. A
    // change to that mapping would leave the date empty without any parse error, and this line
    // would show it.
    EXPECT_EQ(first->deliveryDate, QStringLiteral("2026-12-31"));
    EXPECT_EQ(first->statusValue(), 2);
    EXPECT_DOUBLE_EQ(first->spreadUpValue().value(), 11);
    EXPECT_EQ(first->commTypeValue(), 1);
    // 1234567890123 is far above 2147483647, the largest 32-bit signed value, so reading the
    // quantity through an int anywhere on the way would change it.
    EXPECT_EQ(first->quantityValue().value(), 1234567890123LL);
    EXPECT_DOUBLE_EQ(first->issueServiceFeesValue().value(), 0.5);
    const auto* second = dynamic_cast<const Issue_CommodityQueryInfo*>(list->resultList->commodityQueryArray[1].get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->statusValue(), 0) << "no STA reads as currently valid";
    // The check is for null, not just for empty: without a CO_N element the field must stay unset.
    EXPECT_TRUE(second->commodityName.isNull());

    Issue_FirmInfoRequestVO firmRequest;
    const auto firm = replyOf<IssueSale_FirmInfoResponseVO>(
        firmRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><FI>F1</FI><TP>-1</TP><IC>12.5</IC><UF>1000.5</UF>"
                                    "<JYSQY>2000.25</JYSQY></RESULT>"));
    ASSERT_TRUE(firm && firm->result);
    // JYSQY and the other fields read below are reached through the module's own result class, so
    // the general result has to be cast first, as with the commodity rows.
    const auto* m3 = dynamic_cast<const Issue_FirmInfoResponseResultVO*>(firm->result.get());
    ASSERT_TRUE(m3);
    EXPECT_EQ(m3->tradeCategory, QStringLiteral("-1")) << "a code outside the table stays as sent";
    EXPECT_DOUBLE_EQ(m3->realFundValue().value(), 1000.5);
    EXPECT_DOUBLE_EQ(m3->jysqyValue().value(), 2000.25);
    // The description prints fields as name=value pairs. The amount from IC must be readable
    // there, while the request test above requires that the session is not.
    EXPECT_TRUE(m3->description().contains(QStringLiteral("issueCharge=12.5"))) << "an amount, shown plain";

    Issue_OrderQueryRequestVO ordersRequest;
    // The three rows differ in TYPE: 1, 2 and an empty element. Only the first has a state and a
    // price, so the others also show that a sparse row is still kept in the list.
    const auto orders = replyOf<IssueSale_OrderQueryResponseVO>(
        ordersRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><UT>1765700000123</UT></RESULT><RESULTLIST>"
                                      "<REC><OR_N>10</OR_N><STA>5</STA><TYPE>1</TYPE><PRI>12.5</PRI></REC>"
                                      "<REC><OR_N>9</OR_N><TYPE>2</TYPE></REC><REC><OR_N>8</OR_N><TYPE></TYPE></REC>"
                                      "</RESULTLIST>"));
    ASSERT_TRUE(orders && orders->result && orders->resultList);
    // 1765700000123 does not fit in 32 bits either, so the stamp needs a 64-bit type from the
    // parser to the caller.
    EXPECT_EQ(orders->result->updateTimeValue(), 1765700000123LL);
    ASSERT_EQ(orders->resultList->orderArray.size(), 3);
    EXPECT_EQ(orders->resultList->orderArray[0]->className(), QStringLiteral("Issue_OrderInfo"));
    EXPECT_EQ(orders->resultList->orderArray[0]->orderStateValue(), 5);
    // Code 1 gives true, while 2 and the empty element both give false. A false result therefore
    // does not prove that the server sent 2.
    EXPECT_TRUE(orders->resultList->orderArray[0]->isBuySell());
    EXPECT_FALSE(orders->resultList->orderArray[1]->isBuySell());
    EXPECT_FALSE(orders->resultList->orderArray[2]->isBuySell());

    Issue_HoldingQueryRequestVO holdingsRequest;
    // The first row has zero in both SE_H and S_V_H but 3 in MAR; the second has 5 in SE_H and no
    // S_V_H at all. Together they pin down what counts as holding something.
    const auto holdings = replyOf<IssueSale_HoldingQueryResponseVO>(
        holdingsRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><CO_I>1001</CO_I>"
                                        "<SE_H>0</SE_H><S_V_H>0</S_V_H><MAR>3</MAR></REC><REC><CO_I>1002</CO_I>"
                                        "<SE_H>5</SE_H><NP_PF>-1.5</NP_PF><MV>60</MV></REC></RESULTLIST>"));
    ASSERT_TRUE(holdings && holdings->resultList);
    ASSERT_EQ(holdings->resultList->holdingArray.size(), 2);
    const auto* none = dynamic_cast<const Issue_HoldingInfo*>(holdings->resultList->holdingArray[0].get());
    const auto* held = dynamic_cast<const Issue_HoldingInfo*>(holdings->resultList->holdingArray[1].get());
    ASSERT_TRUE(none && held);
    // MAR alone does not make a holding when both quantities are zero. In the second row SE_H of 5
    // is enough, and the missing S_V_H does not stand in its way.
    EXPECT_FALSE(none->isHolding());
    EXPECT_TRUE(held->isHolding());
    // The value comes from NP_PF, and its minus sign has to survive the reading.
    EXPECT_DOUBLE_EQ(held->newPriceLPValue().value(), -1.5);

    // The heartbeat's reply without broadcasts or trade notices has empty lists.
    Issue_SysTimeQueryRequsetVO timeRequest;
    const auto time = replyOf<Heartbeat_SysTimeQueryResponseVO>(
        timeRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><CU_D>2026-12-14</CU_D><L_ID>7</L_ID>"
                                    "<TD_TTL>3</TD_TTL><DAY>20261214</DAY></RESULT>"));
    ASSERT_TRUE(time && time->result);
    EXPECT_EQ(time->result->className(), QStringLiteral("Issue_SysTimeQueryRepResultVO"));
    // Both shapes are accepted, a null list and a list with an empty array. Code that walks these
    // lists must therefore test the pointer before it touches the array.
    EXPECT_TRUE(!time->result->broadcastList || time->result->broadcastList->broadcastArray.isEmpty());
    EXPECT_TRUE(!time->result->tradeMessageList || time->result->tradeMessageList->tradeMessageArray.isEmpty());
    // DAY is compared as text, with its eight digits unchanged.
    EXPECT_EQ(time->result->tradeDay, QStringLiteral("20261214"));

    // With a broadcast and a notice, the rows are the module's classes.
    const auto news = replyOf<Heartbeat_SysTimeQueryResponseVO>(
        timeRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><BCRS><BCS><BC>休市</BC></BCS></BCRS><TDRP><TDS>"
                                    "<OR_N>5</OR_N><CO_I>1001</CO_I><TDQTY>2</TDQTY></TDS></TDRP></RESULT>"));
    // Unlike the row lists of the other replies, these two sit inside RESULT: BCRS holds BCS rows
    // and TDRP holds TDS rows. Each has one row here, so both pointers must be set.
    ASSERT_TRUE(news && news->result && news->result->broadcastList && news->result->tradeMessageList);
    ASSERT_EQ(news->result->broadcastList->broadcastArray.size(), 1);
    EXPECT_EQ(news->result->broadcastList->broadcastArray[0]->className(), QStringLiteral("Issue_BroadcastInfo"));
    EXPECT_EQ(news->result->broadcastList->broadcastArray[0]->bcContent, QStringLiteral("休市"));
    ASSERT_EQ(news->result->tradeMessageList->tradeMessageArray.size(), 1);
    EXPECT_EQ(news->result->tradeMessageList->tradeMessageArray[0]->className(), QStringLiteral("Issue_TradeMessageInfo"));
}

// Deals order by their numbers as numbers: 9 before 10.
TEST(IssueM3Records, DealsCompareByNumber)
{
    // Compared as text, "10" would come before "9" because the character 1 is lower than 9, and
    // the first two expectations would both be reversed.
    Issue_TradeInfo nine, ten, tenAgain;
    nine.tradeNO = QStringLiteral("9");
    ten.tradeNO = QStringLiteral("10");
    tenAgain.tradeNO = QStringLiteral("10");
    // The result is compared with exactly -1, 1 and 0, so a compare that returned a plain
    // difference, such as 9 - 10 for one pair and 10 - 8 for another, would not keep this
    // contract.
    EXPECT_EQ(nine.compare(ten), -1);
    EXPECT_EQ(ten.compare(nine), 1);
    EXPECT_EQ(ten.compare(tenAgain), 0);
}

// Rows archived in a day buffer come back as the module's classes with every M3 element.
TEST(IssueM3Records, ArchivedRowsComeBackWhole)
{
    // The directory and the files in it are removed when this object goes out of scope, so the
    // buffers written below do not outlive the test.
    QTemporaryDir dir;
    auto order = std::make_shared<Issue_OrderInfo>();
    order->orderNO = QStringLiteral("10");
    order->withDrawTime = QStringLiteral("10:01:02");
    auto commodity = std::make_shared<Issue_CommodityQueryInfo>();
    commodity->commodityID = QStringLiteral("1001");
    commodity->deliveryDate = QStringLiteral("2026-12-31");
    commodity->issueServiceFees = QStringLiteral("0.5");
    const QString orders = QDir(dir.path()).filePath(QStringLiteral("orders"));
    const QString commodities = QDir(dir.path()).filePath(QStringLiteral("commodities"));
    // A key pair names the entry for the row count and the pattern for the rows, with %d for the
    // row's number. The same pair has to be used for writing and for reading back, so each is
    // defined once here.
    const DayBufferKeys orderKeys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")};
    const DayBufferKeys commodityKeys{QStringLiteral("IssuecommodityCount"), QStringLiteral("IssuecommodityInfo%d")};
    // The lists hold raw pointers, while the shared pointers above own the records and keep them
    // alive through both calls.
    ASSERT_TRUE(DayBuffer::write(orders, orderKeys, QList<const Record*>{order.get()}));
    ASSERT_TRUE(DayBuffer::write(commodities, commodityKeys, QList<const Record*>{commodity.get()}));
    // The field table passed in tells the loader which class to build. The rows come back by their
    // base type, so their content is read by element name in the lines below.
    const auto backOrders = DayBuffer::load(orders, orderKeys, Issue_OrderInfo::staticFieldTable());
    ASSERT_EQ(backOrders.rows.size(), 1);
    EXPECT_EQ(backOrders.rows[0]->className(), QStringLiteral("Issue_OrderInfo"));
    // WD_T is the element behind withDrawTime, set above through the field. Reading it by element
    // name checks that the field was stored under its M3 name.
    EXPECT_EQ(backOrders.rows[0]->stringValue(QStringLiteral("WD_T")), QStringLiteral("10:01:02"));
    // The typed read returns the module's class directly, so the fields can be compared without a
    // cast or an element name.
    const auto backCommodities =
        DayBuffer::read<Issue_CommodityQueryInfo>(commodities, commodityKeys, Issue_CommodityQueryInfo::staticFieldTable());
    ASSERT_EQ(backCommodities.size(), 1);
    EXPECT_EQ(backCommodities[0]->deliveryDate, QStringLiteral("2026-12-31"));
    EXPECT_EQ(backCommodities[0]->issueServiceFees, QStringLiteral("0.5"));
}
