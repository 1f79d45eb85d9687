// The issue M3 module's bill records: what each request writes and how each reply reads,
// against literal documents of the M3 trade server.
#include "IssueM3/IssueM3_BillRecords.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Checks the bill records in both directions of the wire. The first test fills request objects,
// many through billRequest, and compares their XML with literal documents, then looks at the
// record registry and at the masked text meant for logs. The second feeds literal reply bodies
// through replyOf and reads the typed results, including the accessors that turn raw text into
// numbers, flags and lists. The tests share nothing but the helper, so they can run in any order.
template <typename T>
std::shared_ptr<T> billRequest(const char* bill)
{
    // Works for request types that have userID, billID and sessionID members. The holdings,
    // warehouse, register and cost requests below are filled by hand instead.
    auto r = std::make_shared<T>();
    r->userID = QStringLiteral("T1");
    r->billID = QString::fromLatin1(bill);
    r->sessionID = QStringLiteral("88");
    return r;
}

} // namespace

// Every request in its wire order, the bill under the element its protocol names, unset
// elements empty, passwords and consignee data as typed.
TEST(IssueM3BillRecords, RequestsWriteTheirDocuments)
{
    auto all = billRequest<Issue_BillLoadingQueryRequestVO>("");
    // The field is null here, yet the expected document still carries a BILL_ID element: an unset
    // field is written out empty, not dropped.
    all->billID = QString();   // the list asks for every bill and every state
    auto one = billRequest<Issue_BillLoadingQueryRequestVO>("B7");
    one->billStatus = QStringLiteral("3");
    auto password = billRequest<Issue_ChangeBillPasswordRequestVO>("B7");
    // A space at each end and one in the middle: trimming or collapsing any of them on the way to
    // the wire would change the password, and the expected element keeps all three.
    password->password = QStringLiteral(" ab12 cd34 ");
    auto detail = billRequest<Issue_ChangeBillLoadingDetailRequestVO>("B9");
    // The ampersand and the less-than sign have to leave as XML entities; written raw they would
    // break the document.
    detail->password = QStringLiteral("pw9&x<");
    auto takeOver = billRequest<Issue_ChangeBillLoadingRequestVO>("B9");
    takeOver->password = QStringLiteral("pw9");
    auto holdings = std::make_shared<Issue_FirmHoldingCommodityQueryRequestVO>();
    holdings->userID = QStringLiteral("T1");
    holdings->sessionID = QStringLiteral("88");
    auto warehouses = std::make_shared<Issue_FirmHoldingWarehouseQueryRequestVO>();
    warehouses->userID = QStringLiteral("T1");
    warehouses->commodityID = QStringLiteral("1001");
    warehouses->sessionID = QStringLiteral("88");
    auto reg = std::make_shared<Issue_BillLoadingRegisterRequestVO>();
    reg->userID = QStringLiteral("T1");
    reg->commodityID = QStringLiteral("1001");
    reg->wareHouseID = QStringLiteral("W1");
    reg->deliveryRecords = QStringLiteral("6");
    reg->deliveryQuantity = QStringLiteral("60");
    reg->deliveryDate = QStringLiteral("2026-12-20");
    reg->sessionID = QStringLiteral("88");
    // Two elements have no value set here, B_I and B_S. They must still appear in their places,
    // one before the dates and one after them.
    auto costs = std::make_shared<Issue_BillLoadingCostQueryRequestVO>();
    costs->userID = QStringLiteral("T1");
    costs->startRegisterDate = QStringLiteral("2026-12-01");
    costs->endRegisterDate = QStringLiteral("2026-12-15");
    costs->sessionID = QStringLiteral("88");
    auto range = billRequest<Issue_GetIntervalNumberRequestVO>("B7");
    range->commodityID = QStringLiteral("1001");
    auto free = billRequest<Issue_GetLabelledRequestVO>("B7");
    free->commodityID = QStringLiteral("1001");
    free->startNumber = QStringLiteral("101");
    free->endNumber = QStringLiteral("201");
    // No number is chosen in this request, so its LD element goes out empty; the next one carries
    // a list.
    auto serverChooses = billRequest<Issue_SubmitLabelledRequestVO>("B7");
    auto chosen = billRequest<Issue_SubmitLabelledRequestVO>("B7");
    // Deliberately out of ascending order: the expected LD element repeats 101,105,103 as given,
    // so a record that sorted the numbers would fail.
    chosen->inputNumber = QStringLiteral("101,105,103");
    auto apply = billRequest<Issue_SubmitOnlineDistributionRequestVO>("B7");
    apply->deliveryName = QStringLiteral("张三");
    // SEX is set to an empty text, while nothing is assigned for C_E. Both are expected as empty
    // elements in their places.
    apply->sex = QStringLiteral("");
    apply->idCard = QStringLiteral("11010519491231002X");
    apply->phone = QStringLiteral("13800138000");
    apply->postCard = QStringLiteral("100000");
    apply->address = QStringLiteral("A & B");

    // The request is held by its base class, so one loop can drive unrelated record types through
    // the virtual calls.
    struct Case {
        std::shared_ptr<RequestVO> request;
        // Compared exactly as spelt, "bill_control_stauts" and "cancle_online_distribution"
        // included. Tidying the spelling in a record would change the request's name on the wire
        // and fail here.
        const char* protocol;
        // The order of elements counts as much as their content, because the whole document is
        // compared as one string. So does the element name for the bill, which is BILL_ID, B_ID or
        // B_I depending on the protocol.
        const char* elements;
    } cases[] = {
        {all, "bill_loading_query", "<U>T1</U><BILL_ID></BILL_ID><B_S></B_S><S_I>88</S_I>"},
        {one, "bill_loading_query", "<U>T1</U><BILL_ID>B7</BILL_ID><B_S>3</B_S><S_I>88</S_I>"},
        {billRequest<Issue_BillControlStatusRequestVO>("B7"), "bill_control_stauts",
         "<U>T1</U><BILL_ID>B7</BILL_ID><S_I>88</S_I>"},
        {billRequest<Issue_BillLoadingCancelRequestVO>("B7"), "bill_loading_cancel",
         "<U>T1</U><B_ID>B7</B_ID><S_I>88</S_I>"},
        {billRequest<Issue_MakesureOutBoundRequestVO>("B7"), "makesure_outbound",
         "<U>T1</U><B_ID>B7</B_ID><S_I>88</S_I>"},
        {password, "change_bill_password", "<U>T1</U><B_ID>B7</B_ID><PASSWORD> ab12 cd34 </PASSWORD><S_I>88</S_I>"},
        {detail, "change_bill_loading_detail",
         "<U>T1</U><BILL_ID>B9</BILL_ID><PASSWORD>pw9&amp;x&lt;</PASSWORD><S_I>88</S_I>"},
        {takeOver, "change_bill_loading", "<U>T1</U><BILL_ID>B9</BILL_ID><PASSWORD>pw9</PASSWORD><S_I>88</S_I>"},
        {holdings, "firm_holding_commodity_query", "<U>T1</U><S_I>88</S_I>"},
        {warehouses, "firm_holding_warehouse_query", "<U>T1</U><C_I>1001</C_I><S_I>88</S_I>"},
        {reg, "bill_loading_register",
         "<U>T1</U><C_I>1001</C_I><W_I>W1</W_I><D_R>6</D_R><D_Q>60</D_Q><D_D>2026-12-20</D_D><S_I>88</S_I>"},
        {costs, "bill_loading_cost_query",
         "<U>T1</U><B_I></B_I><S_O_D>2026-12-01</S_O_D><E_O_D>2026-12-15</E_O_D><B_S></B_S><S_I>88</S_I>"},
        {billRequest<Issue_BillLabelledQueryRequestVO>("B7"), "bill_labelled_query",
         "<U>T1</U><BILL_ID>B7</BILL_ID><S_I>88</S_I>"},
        {range, "get_interval_number", "<U>T1</U><C_I>1001</C_I><B_I>B7</B_I><S_I>88</S_I>"},
        {free, "get_labelled", "<U>T1</U><C_I>1001</C_I><SN>101</SN><EN>201</EN><B_I>B7</B_I><S_I>88</S_I>"},
        {serverChooses, "submit_labelled", "<U>T1</U><B_I>B7</B_I><LD></LD><S_I>88</S_I>"},
        {chosen, "submit_labelled", "<U>T1</U><B_I>B7</B_I><LD>101,105,103</LD><S_I>88</S_I>"},
        {apply, "submit_online_distribution",
         "<U>T1</U><B_I>B7</B_I><D_N>张三</D_N><SEX></SEX><ID>11010519491231002X</ID><P>13800138000</P>"
         "<P_C>100000</P_C><C_E></C_E><A_D>A &amp; B</A_D><S_I>88</S_I>"},
        {billRequest<Issue_MakesureOnlineDistributionRequestVO>("B7"), "makesure_online_distribution",
         "<U>T1</U><B_I>B7</B_I><S_I>88</S_I>"},
        {billRequest<Issue_CancelOnlineDistributionRequestVO>("B7"), "cancle_online_distribution",
         "<U>T1</U><B_I>B7</B_I><S_I>88</S_I>"},
        {billRequest<Issue_DeliveryOnlineDetailRequestVO>("B7"), "delivery_online_detail",
         "<U>T1</U><BILL_ID>B7</BILL_ID><S_I>88</S_I>"},
    };
    // The trace names the protocol, since a failure inside the loop would otherwise point at the
    // same line for every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        // The elements are decoded as UTF-8 because the online distribution case contains Chinese
        // text; Latin-1 would garble it.
        EXPECT_EQ(c.request->getXmlString(true), requestDocument(c.protocol, QString::fromUtf8(c.elements)));
        EXPECT_TRUE(c.request->className().startsWith(QLatin1String("Issue_"))) << c.request->className().toStdString();
    }
    // The filter keeps just the entries that contain "M3_Bill", so complaints about other records
    // do not fail this test. The failure message prints the unfiltered list.
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("M3_Bill")).isEmpty())
        << RecordRegistry::problems().join(u'\n').toStdString();

    // What a log line shows: no password, identity card, phone or session in the clear.
    struct Masked {
        std::shared_ptr<RequestVO> request;
        // Texts that must be absent from both renderings. The session is sought as ">88<", the
        // whole content of an element, so an 88 inside some other value is no match. The detail
        // password is sought by its start, "pw9", because the characters after it are escaped in
        // XML and the full text would not be found there even if it leaked.
        QStringList hidden;
    } masked[] = {
        {password, {QStringLiteral("ab12 cd34"), QStringLiteral(">88<")}},
        {detail, {QStringLiteral("pw9")}},
        {takeOver, {QStringLiteral("pw9")}},
        {apply, {QStringLiteral("11010519491231002X"), QStringLiteral("13800138000")}},
    };
    for (const auto& m : masked) {
        // The masked XML and the description are separate renderings of the same record, so a
        // field hidden in one could still show in the other; both are checked.
        const QString logged = m.request->getMaskedXmlString(true);
        const QString described = m.request->description();
        for (const QString& secret : m.hidden) {
            SCOPED_TRACE(m.request->getProtocolName().toStdString() + " " + secret.toStdString());
            EXPECT_FALSE(logged.contains(secret)) << logged.toStdString();
            EXPECT_FALSE(described.contains(secret)) << described.toStdString();
        }
    }
    // The counter-check: a mask that blanked the whole document would pass the loop above but fail
    // here, because the name has to stay readable.
    EXPECT_TRUE(apply->getMaskedXmlString(true).contains(QStringLiteral("<D_N>张三</D_N>"))) << "only the secrets are masked";
}

// Bill rows, the allowed actions, owner-change detail and numbers read as the server wrote
// them: STATUS split as it comes, a missing flag as 0, TTLREC never trusted over the rows.
TEST(IssueM3BillRecords, RepliesReadTheirElements)
{
    Issue_BillLoadingQueryRequestVO bills;
    const auto list = replyOf<IssueSaleM3_BillLoadingQueryResponseVO>(
        bills, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>9</TTLREC></RESULT><RESULTLIST>"
                              "<REC><B_ID>B7</B_ID><CO_I>1001</CO_I><CO_N>白银</CO_N><W_NAME>一号库</W_NAME>"
                              "<D_QU>60</D_QU><D_DATE>2026-12-20</D_DATE><R_DATE>2026-12-14</R_DATE><B_STA>-1</B_STA>"
                              "<D_RATE>6</D_RATE><I_N>1</I_N></REC><REC><B_ID>B8</B_ID><I_N></I_N></REC>"
                              "</RESULTLIST>"));
    // ASSERT, not EXPECT: the pointers are dereferenced right below, so a missing section has to
    // end the test here.
    ASSERT_TRUE(list && list->result && list->resultList);
    EXPECT_EQ(list->result->className(), QStringLiteral("Issue_BillLoadingQueryResponseResultVO"));
    // The header says 9 and the body holds 2 rows. The figure is read as sent, while the array
    // follows the REC elements, so code that walks the rows has to use the array's size.
    EXPECT_EQ(list->result->totolRecordValue(), 9);
    ASSERT_EQ(list->resultList->billLoadingQueryArray.size(), 2);
    const auto& first = *list->resultList->billLoadingQueryArray[0];
    EXPECT_EQ(first.className(), QStringLiteral("Issue_BillLoadingQueryInfo"));
    // The state stays text, sign included; the flag and the quantity below go through accessors
    // that convert.
    EXPECT_EQ(first.billLoadingStatue, QStringLiteral("-1"));
    EXPECT_EQ(first.isNotValue(), 1);
    EXPECT_EQ(first.deliverQuantityValue().value(), 60);
    // Pins the member names, their order and the raw values. The names are those of the record,
    // not of the wire: B_STA shows as billLoadingStatue and D_RATE as deliverRate.
    EXPECT_EQ(first.description(),
              QStringLiteral("<Issue_BillLoadingQueryInfo[billLoadingID=B7,commodityID=1001,commodityName=白银,"
                             "warehouseName=一号库,deliverQuantity=60,deliverDate=2026-12-20,registerDate=2026-12-14,"
                             "billLoadingStatue=-1,deliverRate=6,isNot=1]>"));
    EXPECT_EQ(list->resultList->billLoadingQueryArray[1]->isNotValue(), 0) << "an empty flag reads as 0";
    // The second row has no CO_N element at all, and that leaves the member null.
    EXPECT_TRUE(list->resultList->billLoadingQueryArray[1]->commodityName.isNull());

    Issue_BillControlStatusRequestVO control;
    // Shows how the STATUS text becomes a list of codes. The split neither trims nor removes
    // duplicates: "12, 3,3" gives "12", " 3" and "3", and a comparison with "3" matches just the
    // last. The final two bodies, an empty element and no element, must both give an empty list. A
    // plain QString::split of an empty text would give one empty entry instead.
    struct Status {
        const char* body;
        QStringList codes;
    } statuses[] = {
        {"<STATUS>1,2,3</STATUS>", {"1", "2", "3"}},
        {"<STATUS>5,6</STATUS>", {"5", "6"}},
        {"<STATUS>12, 3,3</STATUS>", {"12", " 3", "3"}},   // as the server lists them
        {"<STATUS></STATUS>", {}},
        {"", {}},
    };
    for (const auto& s : statuses) {
        SCOPED_TRACE(s.body);
        const auto reply = replyOf<IssueSaleM3_BillControlStatusResponseVO>(
            control, QStringLiteral("<RESULT><RETCODE>0</RETCODE>%1</RESULT>").arg(QString::fromLatin1(s.body)));
        ASSERT_TRUE(reply && reply->result);
        EXPECT_EQ(reply->result->statusCodes(), s.codes);
    }

    Issue_ChangeBillLoadingDetailRequestVO detailRequest;
    const auto detail = replyOf<IssueSaleM3_ChangeBillLoadingDetailResponseVO>(
        detailRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><B_ID>B9</B_ID><CO_I>1001</CO_I>"
                                      "<D_QU>100.50</D_QU><D_RATE>10</D_RATE><FIRMID>F2</FIRMID><FIRMNAME>二号</FIRMNAME>"
                                      "<UNIT>箱</UNIT></RESULT>"));
    ASSERT_TRUE(detail && detail->result);
    EXPECT_EQ(detail->result->className(), QStringLiteral("Issue_ChangeBillLoadingDetailResultVO"));
    // The server sent 100.50 and the accessor returns 100, so the half is dropped and not rounded
    // up to 101.
    EXPECT_EQ(detail->result->deliveryQuantityValue().value(), 100);
    EXPECT_EQ(detail->result->firmName, QStringLiteral("二号"));
    // Only the beginning is compared: the return code and message come first, then the record's
    // own fields. Later fields can change without touching this line.
    EXPECT_TRUE(detail->result->description().startsWith(
        QStringLiteral("<Issue_ChangeBillLoadingDetailResultVO[retCode=0,retMessage=ok,billID=B9,commodityID=1001,")));

    Issue_FirmHoldingWarehouseQueryRequestVO warehouseRequest;
    const auto warehouses = replyOf<IssueSaleM3_FirmHoldingWarehouseQueryResponseVO>(
        warehouseRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><WA_I>W1</WA_I>"
                                         "<WA_N>一号库</WA_N><E_QTY>80</E_QTY><HOLD>50</HOLD></REC></RESULTLIST>"));
    ASSERT_TRUE(warehouses && warehouses->resultList);
    ASSERT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray.size(), 1);
    // The two amounts differ on purpose of the check: 50 comes from HOLD and 80 from E_QTY, so
    // accessors with their elements swapped would fail.
    EXPECT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray[0]->holdingValue().value(), 50);
    EXPECT_EQ(warehouses->resultList->firmHoldingWarehouseQueryArray[0]->wareHouseQuantityValue().value(), 80);

    Issue_BillLabelledQueryRequestVO labelledRequest;
    const auto none = replyOf<IssueSaleM3_BillLabelledQueryResponseVO>(
        labelledRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>0</TTLREC></RESULT><RESULTLIST></RESULTLIST>"));
    ASSERT_TRUE(none && none->result);
    // An empty RESULTLIST may be read as a null pointer or as an empty array, and both count as no
    // numbers. The null test has to come first, as the array is reached through the pointer;
    // callers need the same guard.
    EXPECT_TRUE(!none->resultList || none->resultList->billLabelledQueryArray.isEmpty());

    Issue_GetIntervalNumberRequestVO rangeRequest;
    const auto range = replyOf<IssueSaleM3_GetIntervalNumberResponseVO>(
        rangeRequest,
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><MIN>1</MIN><MAX>100</MAX><CUT_NUMBER>30</CUT_NUMBER></RESULT>"));
    ASSERT_TRUE(range && range->result);
    EXPECT_EQ(range->result->minNumberValue(), 1);
    EXPECT_EQ(range->result->maxNumberValue(), 100);
    EXPECT_EQ(range->result->cutNumberValue(), 30);
    // The description carries just the code and message. The three numbers read above do not
    // appear in it, so a log line built from it will not show the range.
    EXPECT_EQ(range->result->description(), QStringLiteral("<Issue_GetIntervalNumberResultVO[retCode=0,retMessage=]>"));

    Issue_DeliveryOnlineDetailRequestVO onlineRequest;
    const auto online = replyOf<IssueSaleM3_DeliveryOnlineDetailResponseVO>(
        onlineRequest, QStringLiteral("<RESULT><RETCODE>0</RETCODE><D_NAME>张三</D_NAME><ID_CARD>110105194912310021</ID_CARD>"
                                      "<PHONE>13800138000</PHONE><CONSIGNEE>顺达</CONSIGNEE><FREIGHT></FREIGHT></RESULT>"));
    ASSERT_TRUE(online && online->result);
    // Hiding applies to the description and not to the data: the member keeps the full number for
    // the screen to use.
    EXPECT_EQ(online->result->phoneNum, QStringLiteral("13800138000")) << "read as sent";
    // FREIGHT was sent empty and reads as empty but not null, whereas the transport company was
    // not sent and stays null. The two cases can therefore be told apart with isNull.
    EXPECT_TRUE(online->result->freight.isEmpty() && !online->result->freight.isNull());
    EXPECT_TRUE(online->result->transCompany.isNull());
    const QString described = online->result->description();
    // The identity card and the phone must not show, while the consignee must, so hiding every
    // field would not pass either.
    EXPECT_FALSE(described.contains(QStringLiteral("110105194912310021"))) << described.toStdString();
    EXPECT_FALSE(described.contains(QStringLiteral("13800138000"))) << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("consignee=顺达")));
}
