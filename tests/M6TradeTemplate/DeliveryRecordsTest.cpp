/*
 * Checks delivery records in both directions: request objects turned into documents, and reply
 * documents turned into typed objects. The first test walks a table of requests and compares
 * protocol name, body text and reply class name with literals. The later tests pass hand-written
 * RESULT and RESULTLIST fragments to replyTo for a given request type, narrow the answer with as,
 * and read the fields. Field values are compared as strings, so the wire text itself is what is
 * pinned. The pointers to the reply and its result or list are asserted before use, because a
 * failed parse would otherwise crash the run.
 */
#include "support/TradeRecordTestSupport.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "platform/KeyedArchive.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Fills what the buy and sell cases share. topCount is left unset on purpose: the buy case relies
// on that for its empty DDQTY, and the sell case sets it afterwards.
void declarationOf(M6Trade_SettlementDeclarationRequestVO& d, const char* side)
{
    d.commodityID = QStringLiteral("AU100");
    d.buySign = QString::fromLatin1(side);
    d.declarationCount = QStringLiteral("20");
    // The sign and trailing zero matter: PR is expected as -0.50, so a round trip through a
    // number, giving -0.5, would fail the case.
    d.delaySettleRisePremium = QStringLiteral("-0.50");
    d.isJoinMatchedTrade = QStringLiteral("1");
    // The line break between the brackets has to reach DPL unchanged, which shows that the JSON is
    // carried as text and not reformatted.
    d.settlementPropertyJson = QStringLiteral("[\n]");
}

} // namespace

// What the delivery servlet receives for each family: every element in table order, the
// unset ones empty.
TEST(DeliveryRecords, DocumentsOfEveryFamily)
{
    // One row per request. Because make returns the base pointer, requests of different classes
    // fit in one table, and building is put off until the loop runs with the row's trace in place.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        // Expected elements in their exact order. U and SI appear here although no lambda sets
        // them, so they come from the signed-in setup.
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"quotations: the commodity filter goes out empty", signedIn<M6Trade_SettlementInfoRequestVO>(),
         "dlvr_quotation", "<U>T0101</U><COI></COI><SI>7731</SI>", "M6Trade_SettlementInfoResponseVO"},
        {"settlement status", signedIn<M6Trade_SettlementStatusQueryRequestVO>(), "dlvrstatus_query",
         "<U>T0101</U><SI>7731</SI>", "M6Trade_SettlementStatusQueryResponseVO"},
        {"neutral-bunker delisting: quantity as typed, TI empty",
         signedIn<M6Trade_DeclarationDelistRequestVO>([](auto& r) {
             // The generic lambda receives the concrete request type, so its own fields can be set
             // before the object is handed on as a RequestVO.
             r.delistMode = QStringLiteral("2");
             r.delistedOrderNum = QStringLiteral("9001");
             // Not a number on purpose: AQTY must still read abc, so the record neither checks nor
             // converts the quantity. Such checks have to happen before the record is filled.
             r.delistCount = QStringLiteral("abc");
         }),
         "delist_order", "<U>T0101</U><DT>2</DT><OND>9001</OND><AQTY>abc</AQTY><SI>7731</SI><TI></TI>",
         "M6Trade_DeclarationDelistResponseVO"},
        {"properties of one declaration",
         signedIn<M6Trade_OrderSettlementPropertyQueryRequestVO>([](auto& r) { r.orderBillNum = QStringLiteral("77"); }),
         "order_dlvrprop_query", "<U>T0101</U><DAI>77</DAI><SI>7731</SI>",
         "M6Trade_OrderSettlementPropertyQueryResponseVO"},
        {"properties of a breed", signedIn<M6Trade_DeclarationPropertyRequestVO>([](auto& r) { r.breedID = QStringLiteral("AU"); }),
         "breed_prop_query", "<U>T0101</U><BI>AU</BI><SI>7731</SI>", "M6Trade_DeclarationPropertyResponseVO"},
        {"buy declaration: DDQTY empty",
         signedIn<M6Trade_SettlementDeclarationRequestVO>([](auto& r) { declarationOf(r, "1"); }), "dlvr_order",
         "<U>T0101</U><COI>AU100</COI><BS>1</BS><AQTY>20</AQTY><DDQTY></DDQTY><PR>-0.50</PR><IUM>1</IUM>"
         "<DPL>[\n]</DPL><SI>7731</SI><TI></TI>",
         "M6Trade_SettlementDeclarationResponseVO"},
        {"sell declaration: the top quantity exactly as typed",
         signedIn<M6Trade_SettlementDeclarationRequestVO>([](auto& r) {
             // Has to run first, since it also sets isJoinMatchedTrade and settlementPropertyJson.
             // Called last, it would put back "1" and the empty array over the values below.
             declarationOf(r, "2");
             // The leading zero is the point: DDQTY must be 05, while a conversion to a number
             // would send 5.
             r.topCount = QStringLiteral("05");
             r.isJoinMatchedTrade = QStringLiteral("2");
             // Covers escaping in element text: & becomes &amp; and < becomes &lt;, while the
             // quotes and the spaces around the colon stay as they are.
             r.settlementPropertyJson = QStringLiteral("[{\"PN\" : \"A&B<\"}]");
         }),
         "dlvr_order",
         "<U>T0101</U><COI>AU100</COI><BS>2</BS><AQTY>20</AQTY><DDQTY>05</DDQTY><PR>-0.50</PR><IUM>2</IUM>"
         "<DPL>[{\"PN\" : \"A&amp;B&lt;\"}]</DPL><SI>7731</SI><TI></TI>",
         "M6Trade_SettlementDeclarationResponseVO"},
        {"declarations", signedIn<M6Trade_DeclarationQueryRequestVO>(), "dlvr_order_query", "<U>T0101</U><SI>7731</SI>",
         "M6Trade_DeclarationQueryResponseVO"},
        {"withdrawal", signedIn<M6Trade_DeclarationWithDrawRequestVO>([](auto& r) { r.orderBillNum = QStringLiteral("10"); }),
         "dlvr_wd", "<U>T0101</U><ON>10</ON><SI>7731</SI>", "M6Trade_DeclarationWithDrawResponseVO"},
        {"settlement sessions", signedIn<M6Trade_SettlementSessionQueryRequestVO>(), "dlvr_time_query",
         "<U>T0101</U><SI>7731</SI>", "M6Trade_SettlementSessionQueryResponseVO"},
        {"warehouse-bill quantities", signedIn<M6Trade_TopWareHouseBillCountQueryRequestVO>(), "gagebill_qty_query",
         "<U>T0101</U><SI>7731</SI>", "M6Trade_TopWareHouseBillCountQueryResponseVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary shared pointer from make lives until the end of this full expression, so
        // the reference passed stays valid for the whole call.
        expectRequestDocument(*c.make(), c.protocol, c.body, c.replyClass);
    }
}

// Reads lists of rows, an empty list, and a value held directly in RESULT, then sends one row
// through the archive.
TEST(DeliveryRecords, QuotationAndDeclarationRows)
{
    const auto offers = as<M6Trade_SettlementInfoResponseVO>(replyTo<M6Trade_SettlementInfoRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><ON>9001</ON><COI>AU100</COI><BS>2</BS><OQ>30</OQ><PR>1.25</PR><OT>2026-12-11 10:20:30</OT></REC>"
        "<REC><ON>9002</ON></REC></RESULTLIST>"));
    ASSERT_TRUE(offers && offers->resultList);
    // The size is asserted, not just expected, because the lines below index rows 0 and 1.
    ASSERT_EQ(offers->resultList->recs.size(), 2);
    const auto& first = *offers->resultList->recs[0];
    EXPECT_EQ(first.orderBillNum, QStringLiteral("9001"));
    EXPECT_EQ(first.buySign, QStringLiteral("2"));
    // OQ lands in declarationCount for this row class, while the declaration query further down
    // reads the same tag into orderCount. The mapping belongs to the class, not to the tag.
    EXPECT_EQ(first.declarationCount, QStringLiteral("30"));
    EXPECT_EQ(first.delaySettleRisePremium, QStringLiteral("1.25"));
    EXPECT_EQ(first.orderTime, QStringLiteral("2026-12-11 10:20:30"));
    // The second record has just ON. isNull is stricter than isEmpty: an element that is absent
    // must leave the field untouched rather than set it to an empty string.
    EXPECT_TRUE(offers->resultList->recs[1]->commodityID.isNull());

    // A RESULTLIST element without rows must still create the list object, so resultList is
    // non-null and its recs are empty.
    const auto empty = as<M6Trade_SettlementInfoResponseVO>(replyTo<M6Trade_SettlementInfoRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"));
    ASSERT_TRUE(empty && empty->resultList);
    EXPECT_TRUE(empty->resultList->recs.isEmpty());

    // The status sits in RESULT itself as SS, with no row list, and is read although RETCODE is 1
    // rather than 0.
    const auto status = as<M6Trade_SettlementStatusQueryResponseVO>(replyTo<M6Trade_SettlementStatusQueryRequestVO>(
        "<RESULT><RETCODE>1</RETCODE><MESSAGE>ok</MESSAGE><SS>4</SS></RESULT>"));
    ASSERT_TRUE(status && status->result);
    EXPECT_EQ(status->result->settlementStatus, QStringLiteral("4"));

    const auto mine = as<M6Trade_DeclarationQueryResponseVO>(replyTo<M6Trade_DeclarationQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><ON>10</ON><COI>AU100</COI><DT>1</DT>"
        "<BS>1</BS><OQ>10</OQ><OGQ>0</OGQ><OP>0</OP><PR>-1.5</PR><FF>1200.5</FF><OT>2026-12-11 09:00:01</OT><TQ>4</TQ>"
        "<TGQ>0</TGQ><OS>2</OS><OND>0</OND><IUM>2</IUM><WT></WT><WDT></WDT></REC></RESULTLIST>"));
    ASSERT_TRUE(mine && mine->resultList);
    ASSERT_EQ(mine->resultList->recs.size(), 1);
    const auto& d = *mine->resultList->recs[0];
    EXPECT_EQ(d.className(), QStringLiteral("M6Trade_DeclarationQueryResponseResultListRecVO"));
    // The members are listed in the order of the record's elements, so a single comparison covers
    // the whole row and a failure prints both lists side by side.
    const QStringList fields{d.orderBillNum, d.commodityID, d.declarationType, d.buySign, d.orderCount, d.topOrderCount,
                             d.orderPrice, d.delaySettleRisePremium, d.frozenFund, d.orderTime, d.dealCount,
                             d.topDealCount, d.orderStatus, d.delistedOrderBillNum, d.isJoinMatchedTrade, d.withdrawType,
                             d.withdrawTime};
    // The last two entries stand for the empty WT and WDT elements. QString equality treats null
    // and empty alike, so this comparison does not tell the two apart.
    EXPECT_EQ(fields, (QStringList{"10", "AU100", "1", "1", "10", "0", "0", "-1.5", "1200.5", "2026-12-11 09:00:01", "4",
                                   "0", "2", "0", "2", "", ""}));

    // The row survives the archive the module keeps it in, field by field.
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, d);
    // Starts default-constructed, so the values checked below can have come from nowhere but the
    // archive.
    M6Trade_DeclarationQueryResponseResultListRecVO back;
    ResponseVO::initWithCoder(archive, back);
    EXPECT_EQ(back.frozenFund, d.frozenFund);
    EXPECT_EQ(back.orderTime, d.orderTime);
    EXPECT_EQ(back.withdrawTime, QStringLiteral(""));
}

// The three rows cover a value list with two entries, a value list that is present but empty, and
// a row with no VDL element.
TEST(DeliveryRecords, BreedPropertiesWithNestedValues)
{
    const auto reply = as<M6Trade_DeclarationPropertyResponseVO>(replyTo<M6Trade_DeclarationPropertyRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><PI>P1</PI><PN>产地</PN><HVD>1</HVD><VDL><VD><V>上海</V></VD><VD><V>深圳</V></VD></VDL><SN>1</SN>"
        "<IR>1</IR><PVT>S</PVT><PTI>7</PTI></REC>"
        "<REC><PI>P2</PI><PN>品牌</PN><HVD>1</HVD><VDL></VDL><SN>2</SN><IR>0</IR><PVT>S</PVT><PTI>8</PTI></REC>"
        "<REC><PI>P3</PI><PN>重量</PN><HVD>2</HVD><SN>3</SN><IR>1</IR><PVT>N</PVT><PTI>9</PTI></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 3);
    const auto& place = *reply->resultList->recs[0];
    EXPECT_EQ(place.propertyName, QStringLiteral("产地"));
    EXPECT_EQ(place.isHasDictionary, QStringLiteral("1"));
    ASSERT_TRUE(place.valueDictionary);
    EXPECT_EQ(place.valueDictionary->className(), QStringLiteral("M6Trade_DeclarationPropertyResponseResultListRecVDLVO"));
    // The nesting is VDL, then VD, then V: the row owns one dictionary object, which holds one
    // entry per VD in document order.
    ASSERT_EQ(place.valueDictionary->valueDictionarys.size(), 2);
    EXPECT_EQ(place.valueDictionary->valueDictionarys[0]->value, QStringLiteral("上海"));
    EXPECT_EQ(place.valueDictionary->valueDictionarys[1]->value, QStringLiteral("深圳"));
    // Elements after the nested list still land in the row.
    EXPECT_EQ(place.sortNum, QStringLiteral("1"));
    EXPECT_EQ(place.propertyTypeNum, QStringLiteral("7"));
    EXPECT_EQ(place.isRequired, QStringLiteral("1"));

    const auto& brand = *reply->resultList->recs[1];
    // HVD is still 1 although the list has no values: the flag is what the reply says and is not
    // derived from the list.
    EXPECT_EQ(brand.isHasDictionary, QStringLiteral("1"));
    // Either form is accepted for an empty VDL, a null pointer or an object without entries, so
    // code that reads a dictionary has to allow for both.
    EXPECT_TRUE(!brand.valueDictionary || brand.valueDictionary->valueDictionarys.isEmpty());
    EXPECT_EQ(brand.propertyTypeNum, QStringLiteral("8"));

    const auto& weight = *reply->resultList->recs[2];
    // With no VDL element in the record the pointer must stay null.
    EXPECT_FALSE(weight.valueDictionary);
    EXPECT_EQ(weight.propertyValueType, QStringLiteral("N"));

    const auto shown = as<M6Trade_OrderSettlementPropertyQueryResponseVO>(
        replyTo<M6Trade_OrderSettlementPropertyQueryRequestVO>(
            "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
            "<REC><PI>P1</PI><PN>产地</PN><PV>上海</PV><PTI>7</PTI><IR>1</IR></REC></RESULTLIST>"));
    ASSERT_TRUE(shown && shown->resultList);
    ASSERT_EQ(shown->resultList->recs.size(), 1);
    EXPECT_EQ(shown->resultList->recs[0]->propertyValue, QStringLiteral("上海"));
    // The PTI tag again, but in this row class it fills propertyTypeID, whereas the breed rows
    // above read it into propertyTypeNum.
    EXPECT_EQ(shown->resultList->recs[0]->propertyTypeID, QStringLiteral("7"));
}

TEST(DeliveryRecords, ResultsAndTheRowsNoScreenAsks)
{
    const auto delisted = as<M6Trade_DeclarationDelistResponseVO>(replyTo<M6Trade_DeclarationDelistRequestVO>(
        "<RESULT><RETCODE>-1</RETCODE><MESSAGE>数量不足</MESSAGE><ON>5</ON><OT>t</OT><TR>r</TR></RESULT>"));
    ASSERT_TRUE(delisted && delisted->result);
    // retCode() gives the code as a signed integer. A negative code does not stop the parse: the
    // message and TR of the same RESULT are still filled.
    EXPECT_EQ(delisted->result->retCode(), -1);
    EXPECT_EQ(delisted->result->retMessage, QStringLiteral("数量不足"));
    EXPECT_EQ(delisted->result->randomCode, QStringLiteral("r"));

    const auto declared = as<M6Trade_SettlementDeclarationResponseVO>(replyTo<M6Trade_SettlementDeclarationRequestVO>(
        "<RESULT><RETCODE>3</RETCODE><MESSAGE></MESSAGE><ON>12</ON><OT>t</OT><TR></TR></RESULT>"));
    ASSERT_TRUE(declared && declared->result);
    // The order number comes from ON inside RESULT, and it is read here with a RETCODE of 3.
    EXPECT_EQ(declared->result->orderBillNum, QStringLiteral("12"));

    const auto withdrawn = as<M6Trade_DeclarationWithDrawResponseVO>(replyTo<M6Trade_DeclarationWithDrawRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><EON>done</EON></RESULT>"));
    ASSERT_TRUE(withdrawn && withdrawn->result);
    EXPECT_EQ(withdrawn->result->withDrawResult, QStringLiteral("done"));

    // Inside a row SI is the settlement session, read as a row field.
    const auto sessions = as<M6Trade_SettlementSessionQueryResponseVO>(replyTo<M6Trade_SettlementSessionQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><SI>S3</SI><SN>午盘</SN><ST>1</ST>"
        "<BD>20261211</BD><BT>1300</BT><ED>20261211</ED><ET>1500</ET></REC></RESULTLIST>"));
    ASSERT_TRUE(sessions && sessions->resultList);
    ASSERT_EQ(sessions->resultList->recs.size(), 1);
    const auto& s = *sessions->resultList->recs[0];
    EXPECT_EQ(s.settlementSessionID, QStringLiteral("S3"));
    EXPECT_EQ(s.settlementSessionName, QStringLiteral("午盘"));
    // The end time comes from ET, not from the date in ED: 1500 rather than 20261211.
    EXPECT_EQ(s.settlementEndTime, QStringLiteral("1500"));

    const auto bills = as<M6Trade_TopWareHouseBillCountQueryResponseVO>(
        replyTo<M6Trade_TopWareHouseBillCountQueryRequestVO>(
            "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><COI>AU100</COI><BQ>8</BQ>"
            "<GFQ>2</GFQ><DFQ>1</DFQ></REC></RESULTLIST>"));
    ASSERT_TRUE(bills && bills->resultList);
    ASSERT_EQ(bills->resultList->recs.size(), 1);
    EXPECT_EQ(bills->resultList->recs[0]->BillCount, QStringLiteral("8"));
    // The three quantities differ (8, 2 and 1), so reading GFQ in place of DFQ would give 2 and
    // fail.
    EXPECT_EQ(bills->resultList->recs[0]->settelmentFrozenCount, QStringLiteral("1"));
}
