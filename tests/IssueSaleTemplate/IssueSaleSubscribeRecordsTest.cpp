/*
 * Checks the subscription and allotment records in both directions without a servlet. Requests are
 * built for a signed-in trader, some with extra fields set, and their documents are compared with
 * literal XML; literal replies are parsed as the answer to a request type and cast to the expected
 * response class. Each cast and each optional list is asserted before it is used, so a wrong class
 * or an absent list ends the test instead of dereferencing null. The literals pin the element
 * names and their order, so a renamed or reordered field fails here.
 */
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "support/TradeRecordTestSupport.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// Every subscription and allotment request as the servlet receives it: elements in wire
// order (SI last in an application, the quantity before the allotment in a take-up),
// typed quantities unchanged, unset elements empty, the session never in a logged document.
TEST(IssueSaleSubscribeRecords, RequestDocuments)
{
    // Each row holds a factory rather than a request, so one table can cover many request types.
    // T0101 and 7731 come from the signed-in session and appear in each body; the optional lambda
    // sets only what the request adds.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"issue commodities", signedIn<IssueSale_IssueCommodityRequestVO>(), "issue_commodity_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueCommodityResponseVO"},
        {"maximum of a plan",
         signedIn<IssueSale_IssueCommodityDetailRequestVO>([](auto& r) { r.planID = QStringLiteral("IP9"); }),
         "issue_purchase_maxqty_query", "<U>T0101</U><IPI>IP9</IPI><SI>7731</SI>",
         "IssueSale_IssueCommodityDetailResponseVO"},
        {"application: 010 as typed, SI last",
         signedIn<IssueSale_IssueOrderRequestVO>([](auto& r) {
             // The plan goes out as IPI here, while the deletion request further down sends a
             // member of the same name as PI. The element depends on the record, not on the
             // member's name.
             r.planID = QStringLiteral("IP9");
             // The quantity is text from input to wire. A detour through a number would send 10
             // instead of 010.
             r.quantityID = QStringLiteral("010");
         }),
         "issue_apply", "<U>T0101</U><IPI>IP9</IPI><AQ>010</AQ><SI>7731</SI>", "IssueSale_IssueOrderResponseVO"},
        {"application: typed text that could change the document is escaped",
         signedIn<IssueSale_IssueOrderRequestVO>([](auto& r) { r.quantityID = QStringLiteral("1<a>"); }),
         "issue_apply", "<U>T0101</U><IPI></IPI><AQ>1&lt;a&gt;</AQ><SI>7731</SI>", "IssueSale_IssueOrderResponseVO"},
        {"applications", signedIn<IssueSale_IssueOrderQueryRequestVO>(), "issue_apply_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueOrderQueryResponseVO"},
        {"deletion: PI is the application number",
         signedIn<IssueSale_DeletePurchaseRequestVO>([](auto& r) { r.planID = QStringLiteral("2001"); }),
         "issue_deletepurchase", "<U>T0101</U><PI>2001</PI><SI>7731</SI>", "IssueSale_DeletePurchaseResponseVO"},
        {"subscription deals", signedIn<IssueSale_IssueTradeQueryRequestVO>(), "issue_trade_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueTradeQueryResponseVO"},
        {"ratio allotments", signedIn<IssueSale_IssueRatioassignQueryRequestVO>(), "issue_ratioassign_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueRatioassignQueryResponseVO"},
        {"ratio maximum: AI after the session",
         signedIn<IssueSale_IssueRatioassignMaxqtyQueryRequestVO>([](auto& r) { r.issueID = QStringLiteral("880"); }),
         "issue_ratioassign_maxqty_query", "<U>T0101</U><SI>7731</SI><AI>880</AI>",
         "IssueSale_IssueRatioassignMaxqtyQueryResponseVO"},
        {"take-up: AQ before AI",
         signedIn<IssueSale_IssueRatioassignSureRequestVO>([](auto& r) {
             // The order of these assignments does not matter. The record fixes the order on the
             // wire, here AQ and then AI, both after the session.
             r.rationQuatity = QStringLiteral("12");
             r.rationID = QStringLiteral("880");
         }),
         "issue_ratioassign_sure", "<U>T0101</U><SI>7731</SI><AQ>12</AQ><AI>880</AI>",
         "IssueSale_IssueRatioassignSureResponseVO"},
        {"ratio deals", signedIn<IssueSale_IssueRadtotradeQueryRequestVO>(), "issue_radiotrade_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueRadtotradeQueryResponseVO"},
        {"targeted allotments", signedIn<IssueSale_IssuepecassignOrderQueryRequestVO>(), "issue_specassign_order_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssuepecassignOrderQueryResponseVO"},
        {"targeted deals", signedIn<IssueSale_IssueSpecassignTradeQueryRequestVO>(), "issue_specassign_trade_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_IssueSpecassignTradeQueryResponseVO"},
    };
    for (const auto& c : cases) {
        // Names the failing row, since the same check runs for each request in the table.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        // Also checks the name of the reply class, the link by which an answer is later parsed
        // into the right type.
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
    }
}

// Subscription replies: rows in document order, numbers read from their text on each
// access (a price that is a word is unknown, a maximum of 12.7 is 12), P and IC plain data.
TEST(IssueSaleSubscribeRecords, SubscriptionReplies)
{
    // The first row is complete. The second has only a plan and a price that is a word, to show
    // how unreadable and absent values are told apart from real ones.
    const auto commodities = as<IssueSale_IssueCommodityResponseVO>(replyTo<IssueSale_IssueCommodityRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><IPI>IP1</IPI><COI>9001</COI><CON>新茶</CON><IP>12.5</IP><IQ>100000</IQ><MAPQ>500</MAPQ><MIPQ>10</MIPQ>"
        "<MIPCQ>5</MIPCQ><ISD>2026-12-01</ISD><IED>2026-12-20</IED></REC>"
        "<REC><IPI>IP2</IPI><IP>abc</IP></REC></RESULTLIST>"));
    ASSERT_TRUE(commodities && commodities->resultList);
    const auto& rows = commodities->resultList->issueCommodityArray;
    // The size is asserted because both rows are indexed below.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->planID, QStringLiteral("IP1"));
    EXPECT_EQ(rows[0]->commodityName, QStringLiteral("新茶"));
    EXPECT_DOUBLE_EQ(rows[0]->issuePriceValue().value(), 12.5);
    EXPECT_EQ(rows[0]->issueMaxQuantityValue().value(), 500);
    // MIPCQ carries 5 next to a MIPQ of 10 and a MAPQ of 500. The three values differ so that
    // reading a neighbouring element would be noticed.
    EXPECT_EQ(rows[0]->issueMinChangeQuantityValue().value(), 5);
    EXPECT_EQ(rows[0]->endDate, QStringLiteral("2026-12-20"));
    // Callers have to ask known() before they use the number; the text abc yields no value at all.
    EXPECT_FALSE(rows[1]->issuePriceValue().known()) << "a word is no price, never 0";
    EXPECT_TRUE(rows[1]->commodityID.isNull()) << "a missing element stays nil";

    const auto detail = as<IssueSale_IssueCommodityDetailResponseVO>(replyTo<IssueSale_IssueCommodityDetailRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><MAQ>12.7</MAQ></RESULT>"));
    ASSERT_TRUE(detail && detail->result);
    // The fraction is cut off, not rounded: rounding 12.7 would allow 13, more than the servlet
    // granted.
    EXPECT_EQ(detail->result->maxAbleQuantityValue().value(), 12);

    const auto applications = as<IssueSale_IssueOrderQueryResponseVO>(replyTo<IssueSale_IssueOrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
        "<REC><AI>9</AI><IPI>IP1</IPI><COI>9001</COI><CN>新茶</CN><SD>2026-12-01</SD><ED>2026-12-20</ED><STA>4</STA>"
        "<AP>12.5</AP><AQ>100</AQ><AT>2026-12-14 09:30:00</AT><FPM>1250</FPM><FF>3.75</FF><WT></WT></REC>"
        "<REC><AI>10</AI></REC></RESULTLIST>"));
    ASSERT_TRUE(applications && applications->resultList);
    // The total is read from TTLREC in the RESULT part, not counted from the rows. It agrees with
    // the row count here only because the document says 2.
    EXPECT_EQ(applications->result->totolRecordValue(), 2);
    const auto& apps = applications->resultList->orderQueryArray;
    // The second application has nothing but its number. It still counts as a row, so sparse
    // records are not dropped.
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0]->issueNO, QStringLiteral("9"));
    EXPECT_EQ(apps[0]->orderState, QStringLiteral("4"));
    EXPECT_EQ(apps[0]->quantityValue().value(), 100);
    // FF is 3.75 and FPM beside it is 1250, so a swap of the two amounts would show.
    EXPECT_DOUBLE_EQ(apps[0]->freezeHandFandValue().value(), 3.75);
    EXPECT_EQ(apps[0]->delectTime, QStringLiteral("")) << "an empty element stays empty";

    const auto deals = as<IssueSale_IssueTradeQueryResponseVO>(replyTo<IssueSale_IssueTradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><TN>31</TN><AI>9</AI><BS>65537</BS><P>12.5</P><Q>80</Q><IC>1000.5</IC><F>3</F><TI>2026-12-15</TI></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList);
    // The reference points into the list owned by the reply, which stays alive in this scope.
    // at(0) relies on the row sent above.
    const auto& deal = *deals->resultList->tradeQueryArray.at(0);
    // AI fills the order number of a deal, whereas in the application row above it fills issueNO.
    // The value 9 is the same in both documents.
    EXPECT_EQ(deal.orderNO, QStringLiteral("9"));
    EXPECT_EQ(deal.buySell, QStringLiteral("65537")) << "the code as sent; the deal cell does not show it";
    EXPECT_DOUBLE_EQ(deal.priceValue().value(), 12.5);
    EXPECT_DOUBLE_EQ(deal.icValue().value(), 1000.5);
    // The text is built once and printed on failure, because the combined condition alone would
    // not say which of the two numbers is absent.
    const QString description = deal.description();
    EXPECT_TRUE(description.contains(QStringLiteral("12.5")) && description.contains(QStringLiteral("1000.5")))
        << "a price and an amount are not masked: " << qPrintable(description);

    // A refusal and an empty list.
    const auto refused = as<IssueSale_DeletePurchaseResponseVO>(replyTo<IssueSale_DeletePurchaseRequestVO>(
        "<RESULT><RETCODE>-1</RETCODE><MESSAGE>已过撤销期</MESSAGE></RESULT>"));
    // A refusal still parses into the full response class. The caller learns of it from the code
    // and the message, not from a null reply.
    ASSERT_TRUE(refused && refused->result);
    EXPECT_EQ(refused->result->retCode(), -1);
    EXPECT_EQ(refused->result->retMessage, QStringLiteral("已过撤销期"));
    const auto none = as<IssueSale_IssueTradeQueryResponseVO>(replyTo<IssueSale_IssueTradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST></RESULTLIST>"));
    // An empty RESULTLIST gives a list object without rows. That differs from a reply with no
    // RESULTLIST, where the pointer itself is null, as the targeted allotments below show.
    ASSERT_TRUE(none && none->resultList);
    EXPECT_TRUE(none->resultList->tradeQueryArray.isEmpty());
}

// Allotment replies keep every value as text; the maximum's AQ stands before ARGS; the two
// deal rows read their own element names (TPM against PM, RAI against SAI).
TEST(IssueSaleSubscribeRecords, AllotmentReplies)
{
    // These rows have no numeric accessors in use here; the fields are compared as the text that
    // was sent.
    const auto ratio = as<IssueSale_IssueRatioassignQueryResponseVO>(replyTo<IssueSale_IssueRatioassignQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><AI>880</AI><RAI>R1</RAI><COI>9001</COI><CON>新茶</CON><RP>10.00</RP><PAQ>100</PAQ><AQ>0</AQ>"
        "<T>1</T><IS>1</IS><CT>2026-12-10 10:00:00</CT></REC></RESULTLIST>"));
    ASSERT_TRUE(ratio && ratio->resultList);
    const auto& row = *ratio->resultList->tradeArray.at(0);
    EXPECT_EQ(row.rationID, QStringLiteral("880"));
    EXPECT_EQ(row.CommodityName, QStringLiteral("新茶"));
    // Converting the price to a number and back could lose the two decimals and show 10.
    EXPECT_EQ(row.rationPrice, QStringLiteral("10.00")) << "shown as sent";
    EXPECT_EQ(row.advanceRationQuantity, QStringLiteral("100"));
    EXPECT_EQ(row.turnType, QStringLiteral("1"));
    // The document has no element for this field, so the string is null instead of an invented
    // "0".
    EXPECT_TRUE(row.handFund.isNull());

    const auto max = as<IssueSale_IssueRatioassignMaxqtyQueryResponseVO>(
        replyTo<IssueSale_IssueRatioassignMaxqtyQueryRequestVO>(
            "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><AQ>60</AQ><ARGS>x</ARGS></RESULT>"));
    ASSERT_TRUE(max && max->result);
    // The maximum is text here, unlike the plan's maximum above, which is read as a number.
    EXPECT_EQ(max->result->maxQuatity, QStringLiteral("60"));
    EXPECT_EQ(max->result->args, QStringLiteral("x"));

    const auto ratioDeals = as<IssueSale_IssueRadtotradeQueryResponseVO>(replyTo<IssueSale_IssueRadtotradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TN>5</TN><AID>880</AID><RAI>R1</RAI><TPM>600</TPM>"
        "<PM>wrong</PM><BS>1</BS><TD>2026-12-12 09:00:00</TD></REC></RESULTLIST>"));
    ASSERT_TRUE(ratioDeals && ratioDeals->resultList);
    const auto& rd = *ratioDeals->resultList->tradeArray.at(0);
    EXPECT_EQ(rd.rationPlanID, QStringLiteral("R1"));
    // TPM holds the amount and PM is a decoy with the text "wrong". A record that read PM would
    // fail at once.
    EXPECT_EQ(rd.tradeFand, QStringLiteral("600"));
    EXPECT_EQ(rd.tradeDateTime, QStringLiteral("2026-12-12 09:00:00"));

    // The mirror case: SAI and PM are the right elements for targeted deals, and RAI and TPM carry
    // the decoy. Together the two replies show that the records cannot share one element map.
    const auto targetedDeals = as<IssueSale_IssueSpecassignTradeQueryResponseVO>(
        replyTo<IssueSale_IssueSpecassignTradeQueryRequestVO>(
            "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TN>6</TN><AID>77</AID><SAI>S1</SAI><RAI>wrong</RAI>"
            "<PM>300</PM><TPM>wrong</TPM></REC></RESULTLIST>"));
    ASSERT_TRUE(targetedDeals && targetedDeals->resultList);
    const auto& td = *targetedDeals->resultList->tradeArray.at(0);
    EXPECT_EQ(td.rationPlanID, QStringLiteral("S1"));
    EXPECT_EQ(td.tradeFand, QStringLiteral("300"));

    const auto targeted = as<IssueSale_IssuepecassignOrderQueryResponseVO>(
        replyTo<IssueSale_IssuepecassignOrderQueryRequestVO>("<RESULT><RETCODE>0</RETCODE></RESULT>"));
    ASSERT_TRUE(targeted);
    // Callers must test the pointer before they walk the rows, even when the code is 0.
    EXPECT_FALSE(targeted->resultList) << "no RESULTLIST: no rows";

    const auto missingCode = as<IssueSale_IssueRatioassignSureResponseVO>(
        replyTo<IssueSale_IssueRatioassignSureRequestVO>("<RESULT><MESSAGE>ok</MESSAGE></RESULT>"));
    ASSERT_TRUE(missingCode && missingCode->result);
    // Without a RETCODE the accessor answers 0, the same as a stated 0. The session load is
    // stricter: its tests expect a reply without the code to count as unreadable.
    EXPECT_EQ(missingCode->result->retCode(), 0);
}
