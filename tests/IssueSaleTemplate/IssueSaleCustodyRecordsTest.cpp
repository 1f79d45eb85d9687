/*
 * Checks the custody exchanges on both sides of the wire: the XML each request object writes, and
 * the fields each reply fills. The request cases sit in one table whose rows build a request and
 * hand it to expectRequestDocument. The reply tests pass a literal body through replyTo, cast the
 * result and read single fields, so an element mapped to another field shows up by its value.
 * IssueSaleCustody turns chosen bills into the application's quantity and bill list, and
 * custodyBill supplies those bills to the request table and to the quantity test at the end.
 */
#include "IssueSaleTemplate/Custody/IssueSaleCustodyRecords.h"
#include "support/TradeRecordTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A null argument leaves the field as the record constructed it, while "" assigns an empty text.
// The application case needs both forms, since a bill number can be missing or present but empty.
std::shared_ptr<IssueSale_TrustBillQueryInfo> custodyBill(const char* id, const char* quantity)
{
    auto bill = std::make_shared<IssueSale_TrustBillQueryInfo>();
    if (id) bill->billID = QString::fromUtf8(id);
    if (quantity) bill->commodityQuantury = QString::fromUtf8(quantity);
    return bill;
}

} // namespace

// Every custody request as the servlet receives it: elements in wire order, the caller's
// texts unchanged, unset elements empty.
TEST(IssueSaleCustodyRecords, RequestDocuments)
{
    struct Case {
        const char* name;
        // Held as a callable so that the request is built inside the loop, after the row's name
        // has been put on the trace.
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        // The response class that expectRequestDocument is to find for the request; it ties each
        // request type to the type its answer is parsed into.
        const char* replyClass;
    } cases[] = {
        {"plans", signedIn<IssueSale_TrustplanQueryRequestVO>(), "issue_trustplan_query", "<U>T0101</U><SI>7731</SI>",
         "IssueSale_TrustplanQueryResponseVO"},
        {"warehouses of a commodity",
         signedIn<IssueSale_WarehouseQueryRequestVO>([](auto& r) { r.commodityID = QStringLiteral("9001"); }),
         "warehouse_query", "<U>T0101</U><SI>7731</SI><COI>9001</COI>", "IssueSale_WarehouseQueryResponseVO"},
        {"bills of a warehouse",
         signedIn<IssueSale_TrustBillQueryRequestVO>([](auto& r) {
             // The commodity is written as COI and the warehouse as WI, in that order; the
             // warehouse query above sends the same COI without a WI.
             r.commodityID = QStringLiteral("9001");
             r.warehouseID = QStringLiteral("W2");
         }),
         "issue_trust_bill_query", "<U>T0101</U><SI>7731</SI><COI>9001</COI><WI>W2</WI>",
         "IssueSale_TrustBillQueryResponseVO"},
        {"application: bills chosen in order, a decimal quantity as received, an empty quantity and an empty "
         "number left out of BI but not of AQ",
         signedIn<IssueSale_TrustApplyRequestVO>([](auto& r) {
             // The two results treat these bills differently. The quantity takes them all: 50 +
             // 100 + 0 + 7 + 3 = 160, with 7.9 counting as 7. The list keeps only bills having
             // both a number and a quantity, so B3 and the last two drop out and
             // "B2:50.00;B1:100;" remains, in the order chosen, each entry closed by a semicolon.
             const QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>> chosen = {
                 custodyBill("B2", "50.00"), custodyBill("B1", "100"), custodyBill("B3", ""),
                 custodyBill("", "7.9"), custodyBill(nullptr, "3")};
             // The application writes trustID as TPI, while the revocation further down writes its
             // field of the same name as AI. The element depends on the request class, not on the
             // field name.
             r.trustID = QStringLiteral("16777217");
             r.warehouseID = QStringLiteral("W2");
             // applyQuantity returns no value when a bill cannot be read; the -1 then lands in AQ
             // and fails the comparison with a visible number. With these bills it returns 160.
             r.applyQuantary = QString::number(IssueSaleCustody::applyQuantity(chosen).value_or(-1));
             r.billIDQ = IssueSaleCustody::billList(chosen);
         }),
         "issue_trust_apply",
         "<U>T0101</U><SI>7731</SI><TPI>16777217</TPI><WI>W2</WI><AQ>160</AQ><BI>B2:50.00;B1:100;</BI>",
         "IssueSale_TrustApplyResponseVO"},
        {"application: no bill left names an empty list",
         signedIn<IssueSale_TrustApplyRequestVO>([](auto& r) {
             // The single bill has no number, so its 12.7 still gives an AQ of 12 while BI stays
             // empty. The plan and warehouse are left unset here, and their TPI and WI elements
             // are written all the same.
             r.applyQuantary = QString::number(IssueSaleCustody::applyQuantity({custodyBill("", "12.7")}).value_or(-1));
             r.billIDQ = IssueSaleCustody::billList({custodyBill("", "12.7")});
         }),
         "issue_trust_apply", "<U>T0101</U><SI>7731</SI><TPI></TPI><WI></WI><AQ>12</AQ><BI></BI>",
         "IssueSale_TrustApplyResponseVO"},
        {"applications", signedIn<IssueSale_TrustApplyQueryRequestVO>(), "issue_trustapply_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_TrustApplyQueryResponseVO"},
        {"revocation: AI is the application",
         signedIn<IssueSale_TrustApplyRevokeRequestVO>([](auto& r) { r.trustID = QStringLiteral("12"); }),
         "issue_trustapply_revoke", "<U>T0101</U><SI>7731</SI><AI>12</AI>", "IssueSale_TrustApplyRevokeResponseVO"},
        {"custody issues", signedIn<IssueSale_TrustCommodityQueryRequestVO>(), "trust_commodity_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_TrustCommodityQueryResponseVO"},
        {"custody maximum",
         signedIn<IssueSale_TrustPurchaseMaxqtyQueryRequestVO>([](auto& r) { r.trustPlanID = QStringLiteral("TP7"); }),
         "trust_purchase_maxqty_query", "<U>T0101</U><SI>7731</SI><TPI>TP7</TPI>",
         "IssueSale_TrustPurchaseMaxqtyQueryResponseVO"},
        {"purchase: the quantity as typed",
         signedIn<IssueSale_TrustPurchaseRequestVO>([](auto& r) {
             // trustIssueID goes out as TPI, the element that carries trustPlanID in the maximum
             // query above; both rows use TP7.
             r.trustIssueID = QStringLiteral("TP7");
             r.commodityID = QStringLiteral("9001");
             // The leading zero shows that the text is not turned into a number on its way out,
             // which would send 10.
             r.quantity = QStringLiteral("010");
         }),
         "trust_purchase", "<U>T0101</U><SI>7731</SI><TPI>TP7</TPI><COI>9001</COI><IQ>010</IQ>",
         "IssueSale_TrustPurchaseResponseVO"},
        {"purchase orders", signedIn<IssueSale_PurchaseOrderQueryRequestVO>(), "trust_purchaseorder_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_PurchaseOrderQueryResponseVO"},
        {"deletion: PI is the order",
         signedIn<IssueSale_TrustDeletepurchaseRequestVO>([](auto& r) { r.issueID = QStringLiteral("5001"); }),
         "trust_deletepurchase", "<U>T0101</U><SI>7731</SI><PI>5001</PI>",
         "IssueSale_TrustDeletepurchaseResponseVO"},
        {"custody deals", signedIn<IssueSale_TrusttradeQueryRequestVO>(), "trusttrade_query",
         "<U>T0101</U><SI>7731</SI>", "IssueSale_TrusttradeQueryResponseVO"},
    };
    for (const auto& c : cases) {
        // expectRequestDocument is shared by all rows, so without the trace a failure inside it
        // would not say which request it belongs to.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
    }
}

// Every list reply: rows in document order under their own element names, values as text.
TEST(IssueSaleCustodyRecords, ListReplies)
{
    // The template argument of replyTo is the request type, as a reply is read as the answer to a
    // given request; the cast then gives access to the concrete response.
    const auto plans = as<IssueSale_TrustplanQueryResponseVO>(replyTo<IssueSale_TrustplanQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><TPI>9</TPI><COI>9001</COI><CON>新茶</CON><SD>2026-12-01</SD><ED>2026-12-31</ED><FR>1.5</FR>"
        "<TP>1234.5</TP><TPR>80</TPR><OFR>0.1</OFR><OFD>2027-01-05</OFD></REC><REC><TPI>10</TPI></REC></RESULTLIST>"));
    // ASSERT leaves the test at once when a pointer is null, so the dereferences below are not
    // reached. It also ends the checks of the lists that follow.
    ASSERT_TRUE(plans && plans->resultList);
    ASSERT_EQ(plans->resultList->tradeArray.size(), 2);
    const auto& plan = *plans->resultList->tradeArray.at(0);
    EXPECT_EQ(plan.trustplanID, QStringLiteral("9"));
    EXPECT_EQ(plan.starData, QStringLiteral("2026-12-01"));
    EXPECT_EQ(plan.stopData, QStringLiteral("2026-12-31"));
    // FR fills listingFund here, whereas in the applications reply the field of that name comes
    // from TF.
    EXPECT_EQ(plan.listingFund, QStringLiteral("1.5"));
    EXPECT_EQ(plan.trustplanPrice, QStringLiteral("1234.5"));
    // issueScale is TPR, the 80, and not the neighbouring TP, which is the price 1234.5.
    EXPECT_EQ(plan.issueScale, QStringLiteral("80"));
    // Of the two similar elements OFR and OFD, the date in OFD fills this field.
    EXPECT_EQ(plan.overdueDate, QStringLiteral("2027-01-05"));
    // The second row holds nothing but TPI. An element that is absent leaves a null string, so a
    // sparse row is still kept as a row.
    EXPECT_TRUE(plans->resultList->tradeArray.at(1)->commodityID.isNull());

    const auto houses = as<IssueSale_WarehouseQueryResponseVO>(replyTo<IssueSale_WarehouseQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><WI>W1</WI><WN>北仓</WN></REC></RESULTLIST>"));
    ASSERT_TRUE(houses && houses->resultList);
    EXPECT_EQ(houses->resultList->tradeArray.at(0)->warehouseID, QStringLiteral("W1"));
    EXPECT_EQ(houses->resultList->tradeArray.at(0)->warehouseName, QStringLiteral("北仓"));

    const auto bills = as<IssueSale_TrustBillQueryResponseVO>(replyTo<IssueSale_TrustBillQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><BI>B1</BI><CQ>12.7</CQ><UT>吨</UT><CT>2026-11-01 10:00:00</CT></REC></RESULTLIST>"));
    ASSERT_TRUE(bills && bills->resultList);
    const auto& bill = *bills->resultList->tradeArray.at(0);
    // The decimal survives in the record; the whole part is taken later, when applyQuantity adds
    // up the bills.
    EXPECT_EQ(bill.commodityQuantury, QStringLiteral("12.7"));
    EXPECT_EQ(bill.ution, QStringLiteral("吨"));
    EXPECT_EQ(bill.creatTime, QStringLiteral("2026-11-01 10:00:00"));

    const auto apps = as<IssueSale_TrustApplyQueryResponseVO>(replyTo<IssueSale_TrustApplyQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><AI>12</AI><COI>9001</COI><AQ>150</AQ><TQ>1</TQ>"
        "<TSD>2026-12-01</TSD><TED>2026-12-31</TED><TF></TF><ODF>2</ODF><AS>0</AS><WHI>W1</WHI><WHN>北仓</WHN>"
        "<CT>2026-12-14 09:00:00</CT><AD></AD><TP>1234.5</TP><PQ>120</PQ><BPS>1</BPS><TFPD></TFPD><TFPS>0</TFPS>"
        "</REC></RESULTLIST>"));
    ASSERT_TRUE(apps && apps->resultList);
    const auto& app = *apps->resultList->tradeArray.at(0);
    // The row's AI lands in trustID, the field the revocation request writes back as AI, so an ID
    // read from this list can be sent unchanged.
    EXPECT_EQ(app.trustID, QStringLiteral("12"));
    // The row carries three quantities: AQ 150 belongs here, PQ 120 is issueQuantity below, and TQ
    // is 1. Distinct numbers make a swap visible.
    EXPECT_EQ(app.trustQuantity, QStringLiteral("150"));
    EXPECT_EQ(app.style, QStringLiteral("0"));
    EXPECT_EQ(app.warehouseName, QStringLiteral("北仓"));
    // TF is present but empty. QString's == treats null and empty alike, so telling an absent
    // element apart takes isNull(), as for the second plan above.
    EXPECT_EQ(app.listingFund, QStringLiteral(""));
    EXPECT_EQ(app.issueQuantity, QStringLiteral("120"));
    // goodStyle is BPS and payStyle is TFPS; style above is AS. The three states are separate
    // elements and are kept as text codes.
    EXPECT_EQ(app.goodStyle, QStringLiteral("1"));
    EXPECT_EQ(app.payStyle, QStringLiteral("0"));

    const auto issues = as<IssueSale_TrustCommodityQueryResponseVO>(replyTo<IssueSale_TrustCommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TPI>TP7</TPI><COI>9001</COI><CON>新茶</CON>"
        "<IP>12.5</IP><IQ>5000</IQ><MAPQ>500.9</MAPQ><MIPQ>10</MIPQ><MIPCQ>5</MIPCQ><ISD>2026-12-01</ISD>"
        "<IED>2026-12-20</IED></REC></RESULTLIST>"));
    ASSERT_TRUE(issues && issues->resultList);
    const auto& issue = *issues->resultList->tradeArray.at(0);
    EXPECT_EQ(issue.trustplanID, QStringLiteral("TP7"));
    EXPECT_EQ(issue.maxQuantity, QStringLiteral("500.9"));
    // MIPCQ, the 5, fills this field; MIPQ next to it holds 10.
    EXPECT_EQ(issue.minChangeQuantity, QStringLiteral("5"));
    EXPECT_EQ(issue.issueEndDate, QStringLiteral("2026-12-20"));

    const auto orders = as<IssueSale_PurchaseOrderQueryResponseVO>(replyTo<IssueSale_PurchaseOrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><PI>5001</PI><COI>9001</COI><CON>新茶</CON>"
        "<SD>2026-12-01</SD><ED>2026-12-20</ED><OS>1</OS><OP>12.5</OP><OQ>100</OQ><TQ>W1</TQ><FIP>北仓</FIP>"
        "<FIF>3</FIF><IP>1250</IP><IF>2</IF><OT>2026-12-14 10:00:00</OT><WT></WT></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList);
    const auto& order = *orders->resultList->tradeArray.at(0);
    // PI becomes issueID, which the deletion request sends as PI again.
    EXPECT_EQ(order.issueID, QStringLiteral("5001"));
    EXPECT_EQ(order.stay, QStringLiteral("1"));
    // Element names have no fixed meaning across replies: TQ is W1 in this row but 80 in the deals
    // row below, so each record class needs its own mapping.
    EXPECT_EQ(order.warehouseID, QStringLiteral("W1")) << "TQ fills the warehouse-ID field";
    EXPECT_EQ(order.warehouseName, QStringLiteral("北仓")) << "FIP fills the warehouse-name field";
    // IP is the amount here, 12.5 times 100 = 1250, while the custody issues row above uses IP for
    // 12.5.
    EXPECT_EQ(order.receivedFund, QStringLiteral("1250"));
    // IF, the 2, fills this field; FIF beside it is 3.
    EXPECT_EQ(order.receivedHandFund, QStringLiteral("2"));

    const auto deals = as<IssueSale_TrusttradeQueryResponseVO>(replyTo<IssueSale_TrusttradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><TN>31</TN><PI>5001</PI><COI>9001</COI><CON>新茶</CON>"
        "<SD>2026-12-01</SD><ED>2026-12-20</ED><TP>12.5</TP><TQ>80</TQ><TT>2026-12-21 09:00:00</TT><IC>1000.5</IC>"
        "<TF>3</TF></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList);
    const auto& deal = *deals->resultList->tradeArray.at(0);
    // IC is the deal's amount and TF its fee field handFand; in the applications reply TF went to
    // listingFund.
    EXPECT_EQ(deal.tradeFand, QStringLiteral("1000.5"));
    EXPECT_EQ(deal.handFand, QStringLiteral("3"));
    const QString description = deal.description();
    EXPECT_TRUE(description.contains(QStringLiteral("1000.5"))) << "the amount is not masked: " << qPrintable(description);

    const auto none = as<IssueSale_TrusttradeQueryResponseVO>(replyTo<IssueSale_TrusttradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST></RESULTLIST>"));
    // An empty RESULTLIST still produces a list object without rows, so an empty answer is told
    // from a missing list by the pointer.
    ASSERT_TRUE(none && none->resultList);
    EXPECT_TRUE(none->resultList->tradeArray.isEmpty());
}

// The single results describe themselves as their format says: the code and message, and
// the maximum's MAQ as received (empty included); ARGS is never printed.
TEST(IssueSaleCustodyRecords, SingleResultDescriptions)
{
    const auto apply = as<IssueSale_TrustApplyResponseVO>(replyTo<IssueSale_TrustApplyRequestVO>(
        "<RESULT><RETCODE>-7</RETCODE><MESSAGE>仓单不足</MESSAGE><ARGS>a</ARGS></RESULT>"));
    ASSERT_TRUE(apply && apply->result);
    // The whole text is compared, so the class name, the field order and the punctuation are all
    // part of the expectation. The negative code keeps its sign.
    EXPECT_EQ(apply->result->description(),
              QStringLiteral("<IssueSale_TrustApplyResponseVOResult[retCode=-7,retMessage=仓单不足]>"));
    const auto revoke = as<IssueSale_TrustApplyRevokeResponseVO>(
        replyTo<IssueSale_TrustApplyRevokeRequestVO>("<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE></RESULT>"));
    ASSERT_TRUE(revoke && revoke->result);
    EXPECT_EQ(revoke->result->description(),
              QStringLiteral("<IssueSale_TrustApplyRevokeResponseVOResult[retCode=0,retMessage=ok]>"));
    const auto purchase = as<IssueSale_TrustPurchaseResponseVO>(
        replyTo<IssueSale_TrustPurchaseRequestVO>("<RESULT><RETCODE>1</RETCODE><MESSAGE></MESSAGE></RESULT>"));
    ASSERT_TRUE(purchase && purchase->result);
    // An empty message leaves nothing between "retMessage=" and the bracket; no placeholder is
    // printed.
    EXPECT_EQ(purchase->result->description(), QStringLiteral("<IssueSale_TrustPurchaseResponseVOResult[retCode=1,retMessage=]>"));
    const auto deletion = as<IssueSale_TrustDeletepurchaseResponseVO>(
        replyTo<IssueSale_TrustDeletepurchaseRequestVO>("<RESULT><RETCODE>-2</RETCODE><MESSAGE>已过期</MESSAGE></RESULT>"));
    ASSERT_TRUE(deletion && deletion->result);
    EXPECT_EQ(deletion->result->description(),
              QStringLiteral("<IssueSale_TrustDeletepurchaseResponseVOResult[retCode=-2,retMessage=已过期]>"));

    const auto max = as<IssueSale_TrustPurchaseMaxqtyQueryResponseVO>(replyTo<IssueSale_TrustPurchaseMaxqtyQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>m</MESSAGE><MAQ>60.5</MAQ><ARGS>x</ARGS></RESULT>"));
    ASSERT_TRUE(max && max->result);
    EXPECT_EQ(max->result->maxQuantity, QStringLiteral("60.5"));
    // ARGS is parsed and kept in args although the description leaves it out.
    EXPECT_EQ(max->result->args, QStringLiteral("x"));
    EXPECT_EQ(max->result->description(),
              QStringLiteral("<IssueSale_TrustPurchaseMaxqtyQueryResponseVOResult[retCode=0,retMessage=m,maxQuantity=60.5]>"));
}

// AQ sums the chosen bills' whole quantities; one bill whose quantity does not read makes
// the total unknown, where a word once counted 0 and an application went for less.
TEST(IssueSaleCustodyRecords, ApplyQuantityIsUnknownWhenABillDoesNotRead)
{
    const struct {
        const char* name;
        QList<const char*> quantities;
        // An empty optional stands for an unknown total and differs from a total of 0, which the
        // row with "5" and "" comes close to: there the empty quantity simply adds nothing.
        std::optional<qint64> total;
    } cases[] = {
        {"whole and decimal quantities", {"100", "12.7"}, 112},
        {"a grouped quantity", {"1,200", "3"}, 1203},
        {"a bill without a quantity adds 0", {"5", ""}, 5},
        {"a word", {"100", "abc"}, std::nullopt},
        {"digits then letters", {"12abc"}, std::nullopt},
        {"NaN", {"NaN", "3"}, std::nullopt},
        {"past double's range", {"1e400"}, std::nullopt},
    };
    // Worked totals: 100 + 12 = 112, and "1,200" reads as 1200, plus 3 = 1203. "12abc" must not
    // pass as 12. NaN and 1e400 have no integer value, and converting such a double to an integer
    // is undefined in C++, so they too make the total unknown.
    for (const auto& c : cases) {
        QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>> chosen;
        // Every bill gets the same number "B", and each still counts; the sum does not merge bills
        // by number.
        for (const char* q : c.quantities) chosen.append(custodyBill("B", q));
        EXPECT_EQ(IssueSaleCustody::applyQuantity(chosen), c.total) << c.name;
    }
}
