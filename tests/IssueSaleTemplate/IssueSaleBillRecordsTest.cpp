/*
 * Checks both directions of the bill exchange: the documents written by the request objects, and
 * the values the reply objects hold once a reply's text has been read. The first test walks a
 * table of signed-in requests and hands each to expectRequestDocument with its protocol name, body
 * and reply class. The other tests pass reply text through replyTo, which is told the request
 * type, and take the result as the matching reply type before looking at its fields. Each test
 * builds its own objects, so their order does not matter.
 */
#include "IssueSaleTemplate/Records/IssueSaleBillRecords.h"
#include "support/TradeRecordTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// Every bill request as the servlet receives it: elements in wire order (SI where each
// protocol puts it), counts as typed, unset elements (a verification code, the numbers
// the server is to choose) empty.
TEST(IssueSaleBillRecords, RequestDocuments)
{
    // A row holds a factory, not a finished request, so each object is built inside the loop under
    // its row's trace. No row sets T0101 or 7731, yet every body expects them as U and SI: they
    // come with signedIn, and the lambdas add only the fields particular to one request.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"deliverable holdings", signedIn<IssueSale_FirmHoldingCommodityQueryRequestVO>(), "issue_enable_delivery_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_FirmHoldingCommodityQueryResponseVO"},
        {"warehouses of a commodity",
         signedIn<IssueSale_FirmHoldingWarehouseQueryRequestVO>([](auto& r) { r.commodityID = QStringLiteral("110001"); }),
         "issue_warehouse_query", "<U>T0101</U><COI>110001</COI><SI>7731</SI>",
         "IssueSale_FirmHoldingWarehouseQueryResponseVO"},
        {"delivery fee quotation",
         signedIn<IssueSale_TreadeFundRequestVO>([](auto& r) {
             // Follows SI in this body, whereas the delivery application below puts SI after
             // everything else. One element order shared by both requests would break one of the
             // two rows.
             r.commodityID = QStringLiteral("110001");
             r.wareHouseID = QStringLiteral("WH01");
             // The leading zero matters: DQ must go out as 03, so a detour through an integer,
             // which would give 3, fails this row.
             r.waerQuerty = QStringLiteral("03");
             r.getDate = QStringLiteral("2026-12-15");
         }),
         "issue_delivery_fund_apply", "<U>T0101</U><SI>7731</SI><COI>110001</COI><WI>WH01</WI><DQ>03</DQ><DD>2026-12-15</DD>",
         "IssueSale_TreadeFundResponseVO"},
        {"delivery application: V unset goes empty, SI last",
         signedIn<IssueSale_BillLoadingRegisterRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("110001");
             r.wareHouseID = QStringLiteral("WH01");
             // Goes out as DQ, the element that waerQuerty fills in the quotation above. The two
             // requests name the field differently, so a field name alone does not tell which
             // element it becomes.
             r.deliveryRecords = QStringLiteral("3");
             r.deliveryDate = QStringLiteral("2026-12-15");
         }),
         "issue_delivery_apply",
         "<U>T0101</U><COI>110001</COI><WI>WH01</WI><DQ>3</DQ><DD>2026-12-15</DD><V></V><SI>7731</SI>",
         "IssueSale_BillLoadingRegisterResponseVO"},
        {"verification code",
         signedIn<IssueSale_SendVerificationCodeRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("110001");
             r.wareHouseID = QStringLiteral("WH01");
         }),
         "issue_verifycode_apply", "<U>T0101</U><SI>7731</SI><COI>110001</COI><WI>WH01</WI>",
         "IssueSale_SendVerificationCodeResponseVO"},
        {"delivery records", signedIn<IssueSale_BillLoadingQueryRequestVO>(), "issue_delivery_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_BillLoadingQueryResponseVO"},
        {"cancellation", signedIn<IssueSale_BillLoadingCancelRequestVO>([](auto& r) { r.billID = QStringLiteral("7001"); }),
         "issue_delivery_revoke", "<U>T0101</U><DAI>7001</DAI><SI>7731</SI>", "IssueSale_BillLoadingCancelResponseVO"},
        {"outbound confirmation",
         signedIn<IssueSale_MakesureOutBoundRequestVO>([](auto& r) { r.billID = QStringLiteral("7001"); }),
         "issue_delivery_sure", "<U>T0101</U><DAI>7001</DAI><SI>7731</SI>", "IssueSale_MakeSureOutBoundResponseVO"},
        {"chosen numbers", signedIn<IssueSale_BillLabelledQueryRequestVO>([](auto& r) { r.billID = QStringLiteral("7001"); }),
         "issueget_selectnum", "<U>T0101</U><DAI>7001</DAI><SI>7731</SI>", "IssueSale_BillLabelledQueryResponseVO"},
        {"transferable holdings", signedIn<IssueSale_SubmitApplyRequestVO>(), "issue_enable_transfer_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_SubmitApplyResponseVO"},
        {"transfer fee quotation",
         signedIn<IssueSale_SubmitFundRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("110001");
             // The transfer requests send their count as TQ, not as the DQ of the delivery
             // requests.
             r.quantity = QStringLiteral("5");
         }),
         "issue_transfer_fund_apply", "<U>T0101</U><SI>7731</SI><COI>110001</COI><TQ>5</TQ>", "IssueSale_SubmitFundResponseVO"},
        {"transfer application: ABT the empty string",
         signedIn<IssueSale_TransferApplyRequestVO>([](auto& r) {
             r.activityPeopleType = QStringLiteral("");
             // Becomes ABI, the same element that a transfer record's firmID is read from further
             // down.
             r.activityPeopleID = QStringLiteral("demo002");
             r.commodityID = QStringLiteral("110001");
             r.quantity = QStringLiteral("5");
         }),
         "issue_transfer_apply", "<U>T0101</U><SI>7731</SI><ABT></ABT><ABI>demo002</ABI><COI>110001</COI><TQ>5</TQ>",
         "IssueSale_TransferApplyResponseVO"},
        {"transfer records", signedIn<IssueSale_ChangeBillLoadingDetailRequestVO>(), "issue_transfer_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_ChangeBillLoadingDetailResponseVO"},
        {"transfer confirmation: TAI before SI",
         signedIn<IssueSale_ChangeBillLoadingRequestVO>([](auto& r) { r.billID = QStringLiteral("9"); }),
         "issue_transfer_sure", "<U>T0101</U><TAI>9</TAI><SI>7731</SI>", "IssueSale_ChangeBillLoadingResponseVO"},
        {"transfer revocation: TAI last",
         signedIn<IssueSale_TransferRevokeRequestVO>([](auto& r) { r.billID = QStringLiteral("9"); }),
         "issue_transfer_revoke", "<U>T0101</U><SI>7731</SI><TAI>9</TAI>", "IssueSale_TransferRevokeResponseVO"},
        {"number range", signedIn<IssueSale_GetIntervalNumberRequestVO>([](auto& r) { r.billID = QStringLiteral("7001"); }),
         "issueget_interval_num", "<U>T0101</U><DAI>7001</DAI><SI>7731</SI>", "IssueSale_GetIntervalNumberResponseVO"},
        {"free numbers of an interval",
         signedIn<IssueSale_GetLabelledRequestVO>([](auto& r) {
             // Written as WI, like the wareHouseID of the delivery requests, but ahead of the
             // bill's DAI.
             r.wareID = QStringLiteral("WH01");
             r.billID = QStringLiteral("7001");
             // The interval travels as two separate elements, SN for its first number and EN for
             // its last, so 11 to 20 must not be sent as one joined text.
             r.startNumber = QStringLiteral("11");
             r.endNumber = QStringLiteral("20");
         }),
         "issueget_labelled", "<U>T0101</U><WI>WH01</WI><DAI>7001</DAI><SN>11</SN><EN>20</EN><SI>7731</SI>",
         "IssueSale_GetLabelledResponseVO"},
        {"submission the server chooses: N unset goes empty",
         signedIn<IssueSale_SubmitLabelledRequestVO>([](auto& r) { r.billID = QStringLiteral("7001"); }), "submit_num",
         "<U>T0101</U><DAI>7001</DAI><N></N><SI>7731</SI>", "IssueSale_SubmitLabelledResponseVO"},
        {"submission of chosen numbers",
         signedIn<IssueSale_SubmitLabelledRequestVO>([](auto& r) {
             r.billID = QStringLiteral("7001");
             // The chosen numbers are one text with commas between them, and N carries it
             // unchanged. The row above leaves this field alone and still expects the N element to
             // be present.
             r.inputNumber = QStringLiteral("2,12");
         }),
         "submit_num", "<U>T0101</U><DAI>7001</DAI><N>2,12</N><SI>7731</SI>", "IssueSale_SubmitLabelledResponseVO"},
    };
    for (const auto& c : cases) {
        // Set before the request is made, so that a failure while building it also names the row.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
    }
}

// A delivery row is kept whole as received, states outside the tables included.
TEST(IssueSaleBillRecords, DeliveryRowWhole)
{
    // All 21 values in this row differ from one another, so two fields filled from each other's
    // elements cannot go unnoticed. U is the unit inside a record, though in a request it is the
    // user.
    const auto reply = as<IssueSale_BillLoadingQueryResponseVO>(replyTo<IssueSale_BillLoadingQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><DAI>7001</DAI><COI>110001</COI>"
        "<CON>青花瓷瓶</CON><WHI>WH01</WHI><WHN>景德镇一号库</WHN><DQ>3</DQ><AQ>30</AQ><U>10</U><DD>2026-12-15</DD>"
        "<DS>5</DS><IN>x</IN><FDF>60.00</FDF><FIF>15.00</FIF><FSF>9.00</FSF><FTF>6.00</FTF><DF>0</DF><IF>0.1</IF>"
        "<SF>0.2</SF><TF>0.3</TF><CT>2026-12-14 10:00:00</CT><UT>2026-12-14 11:00:00</UT></REC></RESULTLIST>"));
    // ASSERT leaves the test at once, which the lines below rely on because they dereference both
    // pointers. The reply is tested first, so its resultList is not touched when the reply is
    // null.
    ASSERT_TRUE(reply && reply->resultList);
    // The size has to be settled before at(0), which must not be called on an empty list.
    ASSERT_EQ(reply->resultList->billLoadingQueryArray.size(), 1);
    const auto& r = *reply->resultList->billLoadingQueryArray.at(0);
    // One list gives one comparison, and a failure shows the differing entry. The order here must
    // match the expected list below position by position, so a new field has to be added to both.
    const QStringList got{r.billLoadingID, r.commodityID, r.commodityName, r.warehouseID, r.warehouseName,
                          r.deliverQuantity, r.deliverNumber, r.unit, r.deliverLastDate, r.billLoadingStatue, r.isNot,
                          r.freezeTreadeFund, r.freezeInsuranceFund, r.freezeWareHouseFund, r.freezeHostingFund,
                          r.putTreadeFund, r.putInsuranceFund, r.putWareHouseFund, r.putHostingFund, r.registerDate,
                          r.updateTime};
    // Amounts stay text: 60.00 keeps its zeros. The F-prefixed elements fill the freeze fields and
    // the plain ones the put fields, so FDF gives 60.00 and DF gives 0.
    EXPECT_EQ(got, (QStringList{"7001", "110001", "青花瓷瓶", "WH01", "景德镇一号库", "3", "30", "10", "2026-12-15", "5", "x",
                                "60.00", "15.00", "9.00", "6.00", "0", "0.1", "0.2", "0.3", "2026-12-14 10:00:00",
                                "2026-12-14 11:00:00"}));
}

// Numbers read from their text: an absent or non-numeric one is 0.
TEST(IssueSaleBillRecords, NumbersOfRepliesReadFromText)
{
    // Three rows for three outcomes: 120 reads as a number, abc is unknown, and a missing Q reads
    // 0. Unknown and 0 must stay apart, or an unreadable stock would look like an empty one.
    const auto warehouses = as<IssueSale_FirmHoldingWarehouseQueryResponseVO>(replyTo<IssueSale_FirmHoldingWarehouseQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><WHI>A</WHI><Q>120</Q></REC><REC><WHI>B</WHI><Q>abc</Q></REC>"
        "<REC><WHI>C</WHI></REC></RESULTLIST>"));
    // The row with the unreadable quantity still counts: a bad number does not drop its record.
    ASSERT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray.size(), 3);
    EXPECT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray.at(0)->wareHouseQuantityValue().value(), 120);
    EXPECT_FALSE(warehouses->resultList->firmHoldingWarehouseQueryArray.at(1)->wareHouseQuantityValue().known())
        << "a word is no quantity, never 0";
    EXPECT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray.at(2)->wareHouseQuantityValue().value(), 0)
        << "a quantity left out reads 0";
    EXPECT_EQ(warehouses->result->retCode(), 0) << "RETCODE as sent";

    const auto range = as<IssueSale_GetIntervalNumberResponseVO>(
        replyTo<IssueSale_GetIntervalNumberRequestVO>("<RESULT><RETCODE>0</RETCODE><MN>x25</MN></RESULT>"));
    // Digits after a letter are not picked out, so the result is no value, not 25.
    EXPECT_EQ(range->result->maxNumberValue(), std::nullopt) << "x25 names no number";
    // Unlike the missing quantity above, a missing cut number has no value at all and does not
    // read as 0.
    EXPECT_EQ(range->result->cutNumberValue(), std::nullopt) << "left out";
    const auto numbers = as<IssueSale_GetLabelledResponseVO>(
        replyTo<IssueSale_GetLabelledRequestVO>("<RESULT><RETCODE>0</RETCODE><L> 1, 2 ,3</L></RESULT>"));
    // The blank before the 1 is gone, while those around the 2 remain.
    EXPECT_EQ(numbers->result->labelled, QStringLiteral("1, 2 ,3")) << "blanks inside stay for the screen to remove";
}

// A transfer row without UT has a nil update time; the fee quotation's amounts come
// by their own names.
TEST(IssueSaleBillRecords, TransferRowsAndFees)
{
    const auto list = as<IssueSale_ChangeBillLoadingDetailResponseVO>(replyTo<IssueSale_ChangeBillLoadingDetailRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TAI>9</TAI><COI>110001</COI><TQ>20</TQ><AQ>2</AQ>"
        "<STA>0</STA><TTF>1.00</TTF><ABI>demo002</ABI><CT>2026-12-14 10:00:00</CT></REC></RESULTLIST>"));
    // This reply spells its member resultlist, all in lower case, unlike the resultList of the
    // replies above.
    ASSERT_TRUE(list->resultlist);
    ASSERT_EQ(list->resultlist->transferArray.size(), 1);
    // Refers to a record held by the reply, so list has to outlive row.
    const auto& row = *list->resultlist->transferArray.at(0);
    // isNull is stricter than isEmpty: a text that is empty but was set would fail here.
    EXPECT_TRUE(row.updateTime.isNull());
    EXPECT_EQ(row.billIDValue(), 9);
    // A transfer record's hosting fee comes from TTF. In a delivery record the same field is
    // filled from TF.
    EXPECT_EQ(row.putHostingFund, QStringLiteral("1.00"));
    EXPECT_EQ(row.firmID, QStringLiteral("demo002"));

    const auto fee = as<IssueSale_SubmitFundResponseVO>(replyTo<IssueSale_SubmitFundRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TF>10.00</TF><IF>1.00</IF><SF>2.00</SF><TTF>0.50</TTF></RESULT>"));
    // Here TF is the trade fee, 10.00, and TTF the hosting fee, 0.50. Reading this reply with the
    // delivery record's element names would put 10.00 into putHostingFund.
    EXPECT_EQ((QStringList{fee->result->putTreadeFund, fee->result->putInsuranceFund, fee->result->putWareHouseFund,
                           fee->result->putHostingFund}),
              (QStringList{"10.00", "1.00", "2.00", "0.50"}));
}
