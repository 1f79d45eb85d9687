/*
 * Checks the module's records without a server: a request is filled in and its document or bytes
 * are compared with the expected text, and a handwritten reply is parsed and read back through
 * typed members. XML records go through signedIn, expectRequestDocument, replyTo and as, while
 * byte records are assembled with QuoteBytes and parsed by readByData. Parsed rows arrive behind
 * shared pointers, so each test asserts that the reply, its list and its size are there before it
 * looks inside. The tests share no records; each builds its own.
 */
#include "HttpTrade/Streams.h"
#include "platform/KeyedArchive.h"
#include "ReactM6/ReactM6_BinaryRecords.h"
#include "ReactM6/ReactM6_Classes.h"
#include "ReactM6/ReactM6_Records.h"
#include "support/TradeRecordTestSupport.h"
#include "../QuoteTemplate/QuoteTestExchange.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// The documents react's servlets receive; every element goes out, an unset one empty.
TEST(ReactM6Records, RequestDocumentsWhereReactDiffers)
{
    // One row per request. The factories return the common base type, so requests of different
    // classes fit in one table, while the lambda given to signedIn takes auto& and sets members of
    // the concrete class.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        // The elements are listed in the order the record writes them, so a moved element shows up
        // here as well as a wrong value. T0101 and 7731 come from signedIn; no row sets them
        // itself.
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"holdings name their trader USERID, UT unset goes out empty", signedIn<ReactM6_HoldingQueryRequestVO>(),
         "hold_query", "<USERID>T0101</USERID><SI>7731</SI><UT></UT>", "ReactM6_HoldingQueryResponseVO"},
        {"holding details keep U", signedIn<ReactM6_HoldingDetailQueryRequestVO>(), "holddetail_query",
         "<U>T0101</U><SI>7731</SI><UT></UT>", "ReactM6_HoldingDetailQueryResponseVO"},
        {"market open: PT unset, empty between OS and D",
         signedIn<ReactM6_OrderSSubmitRequestVO>([](auto& r) {
             // partTrans, holdingID and otherID are left unset on purpose: their elements PT, HN
             // and OI still go out, empty and in their usual places.
             r.buySell = QStringLiteral("1");
             r.commodityID = QStringLiteral("AG10");
             r.price = QStringLiteral("4021.500000");
             r.quantity = QStringLiteral("3");
             r.settleBasis = QStringLiteral("1");
             // A set "0" is not the same as an unset field: this gives <D>0</D>, where leaving it
             // out would give an empty element.
             r.dotDiff = QStringLiteral("0");
             r.closeMode = QStringLiteral("1");
         }),
         "orders",
         "<U>T0101</U><BS>1</BS><COI>AG10</COI><OP>4021.500000</OP><OQ>3</OQ><OS>1</OS><PT></PT><D>0</D><CM>1</CM>"
         "<HN></HN><OI></OI><SI>7731</SI><TI></TI>",
         "ReactM6_OrderSSubmitResponseVO"},
        {"close of one holding: PT 0",
         signedIn<ReactM6_OrderSSubmitRequestVO>([](auto& r) {
             r.buySell = QStringLiteral("2");
             r.commodityID = QStringLiteral("AG10");
             // Prices are carried as text and not reformatted: "4020" goes out as 4020, and the
             // row above sends 4021.500000 with all six decimals.
             r.price = QStringLiteral("4020");
             r.quantity = QStringLiteral("1");
             r.settleBasis = QStringLiteral("2");
             r.partTrans = QStringLiteral("0");
             r.dotDiff = QStringLiteral("5");
             r.closeMode = QStringLiteral("2");
             r.holdingID = QStringLiteral("H9");
             r.otherID = QStringLiteral("M1");
         }),
         "orders",
         "<U>T0101</U><BS>2</BS><COI>AG10</COI><OP>4020</OP><OQ>1</OQ><OS>2</OS><PT>0</PT><D>5</D><CM>2</CM>"
         "<HN>H9</HN><OI>M1</OI><SI>7731</SI><TI></TI>",
         "ReactM6_OrderSSubmitResponseVO"},
        {"limit delisting: PT 1 after the quantity",
         signedIn<ReactM6_OrderXSubmitRequestVO>([](auto& r) {
             r.buySell = QStringLiteral("1");
             r.commodityID = QStringLiteral("AG10");
             r.price = QStringLiteral("4000");
             r.quantity = QStringLiteral("2");
             // This record has no OS element, so PT directly follows OQ, unlike in the market
             // order, where it stands between OS and D. The validity is not set, which leaves ED
             // empty.
             r.partTrans = QStringLiteral("1");
             r.stopLoss = QStringLiteral("0");
             r.stopProfit = QStringLiteral("0");
         }),
         "orderx",
         "<U>T0101</U><BS>1</BS><COI>AG10</COI><OP>4000</OP><OQ>2</OQ><PT>1</PT><SL>0</SL><SP>0</SP><ED></ED><OI></OI>"
         "<SI>7731</SI><TI></TI>",
         "ReactM6_OrderXSubmitResponseVO"},
        {"member summary asks with U and SI alone", signedIn<ReactM6_FirmHoldSumRequestVO>(), "firmhold_sum",
         "<U>T0101</U><SI>7731</SI>", "ReactM6_FirmHoldSumResponseVO"},
        {"system status", signedIn<ReactM6_SystemStatusQueryRequestVO>(), "sysstatus_query",
         "<U>T0101</U><SI>7731</SI>", "ReactM6_SystemStatusQueryResponseVO"},
        {"spot listings", signedIn<ReactM6_SpotPendingOrderQueryRequestVO>(), "spot_pendingorder_query",
         "<U>T0101</U><SI>7731</SI>", "ReactM6_SpotPendingOrderQueryResponseVO"},
        {"delisting as seller with two receipts",
         signedIn<ReactM6_SpotDeliveryApplyRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("AG10");
             // The receipts travel as one string in BIS, a comma after each one. The trailing
             // comma is part of the value and must survive unchanged.
             r.tradeID = QStringLiteral("A,B,");
             r.buyOrSell = QStringLiteral("2");
             r.deListingQuantity = QStringLiteral("4");
             r.deListingPrice = QStringLiteral("4010.000000");
             r.maxInterval = QStringLiteral("0");
             r.listingMemberID = QStringLiteral("M7");
         }),
         "spot_delivery_apply",
         "<U>T0101</U><COI>AG10</COI><BIS>A,B,</BIS><BS>2</BS><DQ>4</DQ><DP>4010.000000</DP><MP>0</MP><BI>M7</BI>"
         "<SI>7731</SI>",
         "ReactM6_SpotDeliveryApplyResponseVO"},
        {"buyer's delivery application of 12 hands",
         signedIn<ReactM6_DeliveryApplyRequestVO>([](auto& r) {
             r.holdNum = QStringLiteral("H3");
             r.deliveryQuantity = QStringLiteral("12");
             r.orderNum = QStringLiteral("");
         }),
         "delivery_apply", "<U>T0101</U><SI>7731</SI><HN>H3</HN><DQ>12</DQ><BII></BII>",
         "ReactM6_DeliveryApplyResponseVO"},
        {"receipts of a seller",
         signedIn<ReactM6_DeliveryBillQueryRequestVO>([](auto& r) {
             // Here SI stands second, right after U, whereas the order documents put it near the
             // end. The position belongs to the record class and does not follow the order of
             // these assignments.
             r.deliveryQuantity = QStringLiteral("5");
             r.commodityID = QStringLiteral("AG10");
         }),
         "delivery_bill_query", "<U>T0101</U><SI>7731</SI><DQ>5</DQ><COI>AG10</COI>",
         "ReactM6_DeliveryBillQueryResponseVO"},
        {"payment of an application",
         signedIn<ReactM6_PaymentRequestVO>([](auto& r) { r.delivertyID = QStringLiteral("D1"); }), "payment",
         "<U>T0101</U><SI>7731</SI><DN>D1</DN>", "ReactM6_PaymentResponseVO"},
        {"withdrawal of an application",
         signedIn<ReactM6_DeliveryWithdrawRequestVO>([](auto& r) { r.delivertyID = QStringLiteral("D1"); }),
         "delivery_withdraw", "<U>T0101</U><SI>7731</SI><DN>D1</DN>", "ReactM6_DeliveryWithdrawResponseVO"},
        {"customer orders (never sent)", signedIn<ReactM6_CustomerOrderQueryRequestVO>(), "customer_order_query",
         "<U>T0101</U><COI></COI><SI>7731</SI>", "ReactM6_CustomerOrderQueryResponseVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is made inside the loop, so every row starts from a fresh one and nothing set
        // for one case reaches the next.
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass, true);
        // 7731 is the signed-in session ID. A description must not reveal it, though the document
        // has to carry it.
        EXPECT_FALSE(request->description().contains(QStringLiteral("7731")));
        // A react record describes itself by its own name.
        EXPECT_TRUE(request->description().startsWith(QStringLiteral("<") + request->className()));
        // The check before this one compares the description with whatever className() returns, so
        // a record still answering with an inherited template name would pass it. The prefix is
        // what catches that.
        EXPECT_TRUE(request->className().startsWith(QLatin1String("ReactM6_")));
    }
}

// The 61-element commodity row: the template's parameters, react's delivery days and
// part-trade permissions, the renamed deviation bounds reading the same member.
TEST(ReactM6Records, CommodityRowWithReactsElements)
{
    const auto reply = as<ReactM6_CommodityQueryResponseVO>(replyTo<ReactM6_CommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS></RESULT><RESULTLIST>"
        "<REC><COI>AG10</COI><CON>白银</CON><MPM>1</MPM><UODDMIN>1</UODDMIN><UODDMAX>9</UODDMAX><UODDDF>4</UODDDF>"
        "<YARS><YAS><STEPL>1</STEPL><YAV>0.5</YAV></YAS></YARS><BRDID>V1</BRDID><BSG>3</BSG><SSG>2</SSG>"
        "<BDSP>1</BDSP><SDSP>4</SDSP><QS>一级</QS><ALPT>1</ALPT><DLPT>0</DLPT><AMPT>0</AMPT><DMPT>1</DMPT></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    // The list holds its rows by a more general type. The cast succeeds only if the parser created
    // react's own row class, and on failure the message prints the class it did create.
    const auto row = std::dynamic_pointer_cast<ReactM6_CommodityQueryInfo>(reply->resultList->recs[0]);
    ASSERT_TRUE(row) << reply->resultList->recs[0]->className().toStdString();
    // The reply fills only some of the elements; the count comes from the class's field table and
    // does not depend on what was received.
    EXPECT_EQ(row->fieldTable().fields().size(), 61);
    EXPECT_EQ(row->buyDeliveryDays, QStringLiteral("3"));
    // BSG, SSG, BDSP and SDSP carry 3, 2, 1 and 4, all different, so a member bound to a
    // neighbouring element would read a wrong number.
    EXPECT_EQ(row->sellDeliveryPrepareDays, QStringLiteral("4"));
    EXPECT_EQ(row->quantityStand, QStringLiteral("一级"));
    EXPECT_TRUE(row->limitDelistingPartTrade());
    EXPECT_FALSE(row->marketDelistingPartTrade());
    EXPECT_EQ(row->userReactM6DotDiffMIN(), QStringLiteral("1"));
    EXPECT_EQ(row->userReactM6DotDiffDefault(), row->userQuoteDotDiffDefault);
    ASSERT_TRUE(row->deferAmountList);
    EXPECT_EQ(row->deferAmountList->className(), QStringLiteral("ReactM6_DeferAmountList"));

    // Archived and read back: every text element, and no nested steps.
    KeyedArchive archive;
    // The row is written to the archive and read into a default-constructed record, so whatever
    // back holds afterwards came from the archive alone.
    ResponseVO::encodeWithCoder(archive, *row);
    ReactM6_CommodityQueryInfo back;
    ResponseVO::initWithCoder(archive, back);
    EXPECT_EQ(back.marketSjdPartTrans, QStringLiteral("1"));
    EXPECT_EQ(back.varietyID, QStringLiteral("V1"));
    EXPECT_FALSE(back.deferAmountList);
    // PrevClear was absent from the reply. It has to come back null, not as an empty string, so
    // that unset stays distinguishable after archiving.
    EXPECT_TRUE(back.prevClear.isNull());
}

// Order rows carry the dealt quantity between the quantity and the cancel time; holdings
// and deals read as the template's rows under react's names.
TEST(ReactM6Records, OrderHoldingAndDealRows)
{
    const auto orders = as<ReactM6_OrderQueryResponseVO>(replyTo<ReactM6_OrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><UT>99</UT></RESULT><RESULTLIST><REC><ON>10</ON><OS>4</OS><BS>1</BS>"
        "<OQ>5</OQ><TQ>2.0</TQ><WDT>10:01</WDT></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList && orders->resultList->recs.size() == 1);
    const auto order = std::dynamic_pointer_cast<ReactM6_OrderInfo>(orders->resultList->recs[0]);
    ASSERT_TRUE(order);
    // The accessor turns the text "2.0" into a number, while the member keeps the received text,
    // which is why the description below still shows tradeQuantity=2.0.
    EXPECT_DOUBLE_EQ(order->dealtQuantity(), 2.0);
    EXPECT_EQ(order->withDrawTime, QStringLiteral("10:01"));
    EXPECT_TRUE(order->description().contains(QStringLiteral("tradeQuantity=2.0")));
    EXPECT_TRUE(order->description().contains(QStringLiteral("isBuySell=BUY")));

    const auto holds = as<ReactM6_HoldingQueryResponseVO>(replyTo<ReactM6_HoldingQueryRequestVO>(
        "<RESULT><RETCODE>-202</RETCODE></RESULT>"));
    ASSERT_TRUE(holds && holds->result);
    EXPECT_EQ(holds->result->retCode(), -202);
    // A reply without RESULTLIST leaves the list pointer null instead of giving an empty list, so
    // code reading a refusal must test it before use.
    EXPECT_FALSE(holds->resultList);

    const auto deals = as<ReactM6_TradeQueryResponseVO>(replyTo<ReactM6_TradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TN>9</TN></REC><REC><TN>10</TN></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList && deals->resultList->recs.size() == 2);
    EXPECT_EQ(deals->resultList->recs[0]->className(), QStringLiteral("ReactM6_TradeInfo"));
    // Deal numbers compare as numbers: 9 comes before 10, although as text "10" would sort before
    // "9".
    EXPECT_LT(deals->resultList->recs[0]->compare(*deals->resultList->recs[1]), 0);
}

// Delivery applications with and without their receipts; a spot listing's side.
TEST(ReactM6Records, DeliveryAndSpotRows)
{
    const auto reply = as<ReactM6_DeliveryQueryResponseVO>(replyTo<ReactM6_DeliveryQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE></RESULT><RESULTLIST>"
        "<REC><DN>D1</DN><BS>2</BS><DT>2</DT><DTY>1</DTY><BIS><BI><BII>R1</BII><BQ>3</BQ><WHI>W9</WHI></BI>"
        "<BI><BII>R2</BII><BQ>1</BQ></BI></BIS></REC>"
        "<REC><DN>D2</DN><BS>1</BS><DT>0</DT></REC><REC><DN>D3</DN><DT>6</DT></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList && reply->result);
    EXPECT_EQ(reply->result->message(), QStringLiteral("ok"));
    const auto& recs = reply->resultList->recs;
    ASSERT_EQ(recs.size(), 3);
    ASSERT_TRUE(recs[0]->bis);
    ASSERT_EQ(recs[0]->bis->bis.size(), 2);
    // Only the first receipt carries WHI. The second is read without it and keeps its place in the
    // list.
    EXPECT_EQ(recs[0]->bis->bis[0]->storeID, QStringLiteral("W9"));
    EXPECT_EQ(recs[0]->bis->bis[1]->orderNum, QStringLiteral("R2"));
    EXPECT_EQ(recs[0]->side(), QuoteTradeRead::Side::Sell);
    // The three records differ in DT: 2 offers payment and no withdrawal, 0 offers withdrawal, and
    // 6 offers neither.
    EXPECT_TRUE(recs[0]->offersPayment());
    EXPECT_FALSE(recs[0]->offersWithdrawal());
    // An application without a BIS element has a null receipt holder, so it must be tested before
    // its inner list is reached.
    EXPECT_FALSE(recs[1]->bis);
    EXPECT_TRUE(recs[1]->offersWithdrawal());
    EXPECT_FALSE(recs[2]->offersWithdrawal() || recs[2]->offersPayment());

    const auto spot = as<ReactM6_SpotPendingOrderQueryResponseVO>(replyTo<ReactM6_SpotPendingOrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>AG10</COI><BS>2</BS><LP>4000</LP>"
        "<RDQ>7</RDQ><BI>M7</BI></REC></RESULTLIST>"));
    ASSERT_TRUE(spot && spot->resultList && spot->resultList->recs.size() == 1);
    EXPECT_EQ(spot->resultList->recs[0]->side(), QuoteTradeRead::Side::Sell);
    EXPECT_TRUE(spot->resultList->recs[0]->description().contains(QStringLiteral("isBuySell=SELL")));

    const auto status = as<ReactM6_SystemStatusQueryResponseVO>(
        replyTo<ReactM6_SystemStatusQueryRequestVO>("<RESULT><RETCODE>0</RETCODE><SS>266</SS></RESULT>"));
    // The status sits inside RESULT itself, so this reply has no list to look for.
    ASSERT_TRUE(status && status->result);
    // Kept in one byte: 266 is 10.
    EXPECT_EQ(status->result->statusByte(), 10);
}

// Type 1 items end with the open hands of each side; a description names them.
TEST(ReactM6Records, QuotationItemsCarryOpenHands)
{
    // The item is built apart from its envelope so that the same bytes can be sent whole first and
    // cut short later.
    QuoteBytes item;
    item.item(QStringLiteral("AG10"), 4100, 3900, 4000, 4001, 3999, QStringLiteral("10:00:01")).i64(12).i64(-3);
    QuoteBytes body;
    body.envelope(1, 0).u8(1).data.append(item.data);
    ReactM6_BinaryQuotationRequestVO request;
    // The reply is the template's class. The open hands are not among its named members, so the
    // checks below fetch them through react's two helper functions.
    const auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    reply->readByData(body.data);
    ASSERT_EQ(reply->commodityQuotaionArray.size(), 1);
    const auto& quote = *reply->commodityQuotaionArray[0];
    EXPECT_DOUBLE_EQ(quote.buyPrice, 4001);
    EXPECT_EQ(reactM6BuyLastCount(quote), 12);
    // The counts are signed: a negative one is passed on as received, and limiting it is left to
    // the code that uses it.
    EXPECT_EQ(reactM6SellLastCount(quote), -3);
    EXPECT_EQ(quote.description(),
              QStringLiteral("<ReactM6_BinaryM6CommodtityQuotaion[commodtityID=AG10,highPrice=4100.000000,"
                             "lowPrice=3900.000000,curPrice=4000.000000,buyPrice=4001.000000,sellPrice=3999.000000,"
                             "time=10:00:01,buyCount=12,sellCount=-3]>"));
    // An item cut before its counts fails the reply instead of reading zeros.
    QuoteBytes cut;
    // Dropping four bytes removes half of the last eight-byte count, while the item count still
    // promises one full item, so the reader runs out of data in the middle of a field.
    cut.envelope(1, 0).u8(1).data.append(item.data.left(item.data.size() - 4));
    auto second = request.getResponseVO();
    EXPECT_ANY_THROW(second->readByData(cut.data));
}

// The member quotation (type 3) is built whole though nothing sends it.
TEST(ReactM6Records, MemberQuotationBuiltNeverSent)
{
    ReactM6_BinaryMemberQuotationRequestVO request;
    request.userID = QStringLiteral("T1");
    request.sessionID = 5;
    // In hex: the type 0003; the user ID as a two-byte length 0002 and the bytes 54 31 for "T1";
    // the session as eight bytes, highest first; and a zero length for the commodity ID, which was
    // never set.
    EXPECT_EQ(QString::fromLatin1(request.getData().toHex()),
              QStringLiteral("0003") + QStringLiteral("00025431") + QStringLiteral("0000000000000005") +
                  QStringLiteral("0000"));
    EXPECT_EQ(request.description(),
              QStringLiteral("<ReactM6_BinaryMemberQuotationRequestVO[_userID=T1,_commodityID=(null),_sessionID=******]>"));
    QuoteBytes body;
    body.envelope(3, 0).u8(1).utf(QStringLiteral("AG10"));
    // Each of the eight prices equals its position, so a value read back tells which slot it came
    // from: basePrice is the fourth and specialMemberSellPriceInterval the eighth.
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}) body.f64(v);
    body.utf(QStringLiteral("09:30")).i64(40).i64(2);
    const auto reply = std::dynamic_pointer_cast<ReactM6_BinaryMemberQuotationResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    reply->readByData(body.data);
    ASSERT_EQ(reply->commodityQuotaionArray.size(), 1);
    const auto& q = *reply->commodityQuotaionArray[0];
    EXPECT_DOUBLE_EQ(q.basePrice, 4.0);
    EXPECT_DOUBLE_EQ(q.specialMemberSellPriceInterval, 8.0);
    EXPECT_EQ(q.time, QStringLiteral("09:30"));
    // The counts are sent as 64-bit integers but kept as doubles in this record. That is why the
    // description prints buyCount=40.000000, where a type 1 item prints buyCount=12.
    EXPECT_DOUBLE_EQ(q.buyCount, 40.0);
    EXPECT_TRUE(q.description().endsWith(QStringLiteral("time=09:30,buyCount=40.000000,sellCount=2.000000]>")));
}
