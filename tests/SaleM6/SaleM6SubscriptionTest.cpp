/*
 * Drives the subscription, allocation and custody screens of the sale module, and the senders
 * beneath them, against a scripted servlet, checking what is sent, what is shown and when a list
 * asks again. Replies are scripted by protocol before a screen is shown or a sender called,
 * because the request follows at once; the test then pumps events until the rows or the alert
 * arrive and reads the result. The servlet's request counts, the log, the navigation stack and the
 * presented alerts are shared by all steps of a test, so looped cases answer or dismiss each alert
 * before the next case starts, and repeat queries are counted from a known starting number.
 */
#include "FrameworkInterface/PlaceholderViewController.h"
#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"
#include "SaleM6FeatureFixture.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using SaleM6SubscriptionTest = SaleM6FeatureTest;

// Builds the module's request record for a role and casts it down to the type the caller wants to
// fill. The role has to name a record of type Request: the cast gives null otherwise, and the
// callers write to the fields of the result straight away.
template <typename Request>
std::shared_ptr<Request> saleRequest(const char* role)
{
    return std::dynamic_pointer_cast<Request>(IssueSale_FeatureSender::makeRequest(saleM6Profile(), QLatin1String(role)));
}

// What the subscription form is opened with: a custody offer and an issue, each of 10 to
// 500 in steps of 10.
SaleM6_TrustCommodityQueryInfo custodyOffer()
{
    // Quantities are held as text. The tests order 20, which fits these terms (at least 10, at
    // most 500, a multiple of 10) and also lies under the maximum of 300 the servlet is scripted
    // to answer.
    SaleM6_TrustCommodityQueryInfo offer;
    offer.trustplanID = QStringLiteral("16777216");
    offer.commodityID = QStringLiteral("210001");
    offer.maxQuantity = QStringLiteral("500");
    offer.minQuantity = QStringLiteral("10");
    offer.minChangeQuantity = QStringLiteral("10");
    return offer;
}

// The issue-mode counterpart of custodyOffer(), with the same limits, so that one quantity is
// valid in both modes. It is shared rather than returned by value because setIssueInfo takes the
// pointer.
std::shared_ptr<SaleM6_IssueCommodityInfo> issueOfPlan()
{
    auto issue = std::make_shared<SaleM6_IssueCommodityInfo>();
    issue->planID = QStringLiteral("SP1");
    issue->issueMaxQuantity = QStringLiteral("500");
    issue->issueMinQuantity = QStringLiteral("10");
    issue->issueMinChangeQuantity = QStringLiteral("10");
    return issue;
}

// The two ways the subscription form opens, each with the protocol its order goes out by.
struct OrderMode {
    const char* mode;
    const char* protocol;
    // Fills the form for its mode. The tests run it before show(), since showing the form is what
    // leads to the maximum being asked for, and that question depends on the mode.
    std::function<void(SaleM6_IssueOrderVC&)> give;
};
// Gives both modes as data, so a test runs the same steps for each and differs just in the
// protocol it expects. The two modes enter the form by different doors: an issue through
// setIssueInfo, a custody offer turned into terms by custodyTerms and passed to setTerms.
QList<OrderMode> orderModes()
{
    // Both records are captured by value below. The closures run after this function has returned,
    // so a capture by reference would point at locals that are gone.
    const auto issue = issueOfPlan();
    const SaleM6_TrustCommodityQueryInfo offer = custodyOffer();
    return {{"issue", "issue_apply", [issue](SaleM6_IssueOrderVC& f) { f.setIssueInfo(issue); }},
            {"custody offer", "trust_purchase",
             [offer](SaleM6_IssueOrderVC& f) { f.setTerms(SaleM6_TrustplanIssueViewController::custodyTerms(offer)); }}};
}

} // namespace

// Every sender of the four service classes: what goes on the wire (the session filled in,
// the arguments in their fields, a pass-through record as the caller filled it, the
// senders that take a number they have no field for sending none), and the error line of a
// refusal under the class's name, the server team's own wording and blanks included.
TEST_F(SaleM6SubscriptionTest, SendersOfTheFourClasses)
{
    // Serves as the success callback of every sender in the table. It is generic because the
    // response types differ, and it does nothing because each case is answered with a refusal.
    const auto ignore = [](const auto&) {};
    struct Case {
        const char* protocol;
        std::function<void()> call;
        // The element names in the order they are sent, not as a set. The order differs between
        // the classes: SaleM6_IssueIssueHttpTrade puts SI last, after its arguments, while the
        // other three put it right after U.
        QStringList elements;
        const char* className;
        // Has two %@ marks: the class name goes into the first, the server's message into the
        // second. The doubled blanks, the stray slash and the uneven numbering in the texts are
        // part of what is compared, so they must not be tidied.
        const char* logFormat;
    };
    // The calls are stored, not made here, so that each runs after its own refusal has been
    // scripted. Capturing by reference is enough because they run inside this function. The
    // numbers "77" (issue_apply_query) and "6001" (trust_purchaseorder_query) belong to senders
    // without a field for them, hence the bare U and SI expected there.
    const QList<Case> cases = {
        {"issue_deletepurchase", [&] { SaleM6_IssueIssueHttpTrade::senderSaleM6_DeletePurchaseRequestVOWithNumber(QStringLiteral("901"), nullptr, ignore); },
         {"U", "PI", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@ 撤销订购协议occur error=%@"},
        {"issue_purchase_maxqty_query", [&] { SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueCommodityDetailRequestVOWithPlanID(QStringLiteral("SP1"), nullptr, ignore); },
         {"U", "IPI", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@ 8.获取最大可订购量协议occur error=%@"},
        {"issue_apply",
         [&] {
             auto r = saleRequest<IssueSale_IssueOrderRequestVO>("IssueOrderRequestVO");
             r->planID = QStringLiteral("SP1");
             // The leading zero is deliberate input for the check after the loop: a sender that
             // turned the quantity into a number and back would send "50" instead of "050".
             r->quantityID = QStringLiteral("050");
             SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueOrderRequestVOWithReq(r, nullptr, ignore);
         },
         {"U", "IPI", "AQ", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@ 9.直销订购协议occur error=%@"},
        {"issue_commodity_query", [&] { SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueCommodityRequestVOResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@  7.直销商品查询协议occur error=%@"},
        {"issue_apply_query", [&] { SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueOrderQueryRequestVOWithNumber(QStringLiteral("77"), nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@  10.直销订购查询协议occur error=%@"},
        {"issue_trade_query", [&] { SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueTradeQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueIssueHttpTrade", "%@ 11.直销中签查询协议occur error=%@"},
        {"issue_ratioassign_query", [&] { SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@ 1.比例配货查询协议occur error=%@"},
        {"issue_ratioassign_maxqty_query", [&] { SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber(QStringLiteral("880"), nullptr, ignore); },
         {"U", "SI", "AI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@ 2.比例配货最大数量查询协议occur error=%@"},
        {"issue_ratioassign_sure",
         [&] {
             auto r = saleRequest<IssueSale_IssueRatioassignSureRequestVO>("IssueRatioassignSureRequestVO");
             // A fractional quantity passed as text; this case compares the element names, not the
             // value sent.
             r->rationQuatity = QStringLiteral("2.5");
             r->rationID = QStringLiteral("880");
             SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignSureRequestVOWithReq(r, nullptr, ignore);
         },
         {"U", "SI", "AQ", "AI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@  3.比例配货确认协议occur error=%@"},
        {"issue_radiotrade_query",
         [&] {
             auto r = saleRequest<IssueSale_IssueRadtotradeQueryRequestVO>("IssueRadtotradeQueryRequestVO");
             // A user other than the one logged on. The check after the loop expects U to be
             // demo001 all the same, which shows that this sender does not forward the caller's
             // record.
             r->userID = QStringLiteral("someone-else");
             SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRadtotradeQueryRequestVOWithReq(r, nullptr, ignore);
         },
         {"U", "SI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@  4.比例配货成交查询协议occur error=%@"},
        {"issue_specassign_order_query", [&] { SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssuepecassignOrderQueryRequestVOWithNResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@  5.定向配货挂单查询协议occur error=%@"},
        {"issue_specassign_trade_query", [&] { SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueSpecassignTradeQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueRatioAssignHttpTrade", "%@  6.定向配货成交查询协议occur error=%@"},
        {"issue_trustplan_query", [&] { SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustplanQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@ 1.托管计划申请协议occur error=%@"},
        {"warehouse_query", [&] { SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_WarehouseQueryRequestVOWithCommodityID(QStringLiteral("210001"), nullptr, ignore); },
         {"U", "SI", "COI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@  2.仓库查询协议occur error=%@"},
        {"issue_trust_bill_query", [&] { SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustBillQueryRequestVOWithCommodityID(QStringLiteral("210001"), QStringLiteral("W01"), nullptr, ignore); },
         {"U", "SI", "COI", "WI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@ 3可用托管申请仓单查询协议occur error=%@"},
        {"issue_trust_apply",
         [&] {
             auto r = saleRequest<IssueSale_TrustApplyRequestVO>("TrustApplyRequestVO");
             // One field is filled, yet TPI, WI, AQ and BI are all expected: fields the caller
             // leaves unset still go out as elements, so a missing value does not shorten the
             // request.
             r->trustID = QStringLiteral("9");
             SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyRequestVOWithReq(r, nullptr, ignore);
         },
         {"U", "SI", "TPI", "WI", "AQ", "BI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@ 4.托管申请协议occur error=%@"},
        {"issue_trustapply_query", [&] { SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@ /5.托管申请查询协议occur error=%@"},
        {"issue_trustapply_revoke", [&] { SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyRevokeRequestVOWithTrustID(QStringLiteral("12"), nullptr, ignore); },
         {"U", "SI", "AI"}, "SaleM6_IssueTrustPlanHttpTrade", "%@ 6.撤销托管申请协议occur error=%@"},
        {"trust_commodity_query", [&] { SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustCommodityQueryRequestVOResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 1.托管直销商品查询协议occur error=%@"},
        {"trust_purchase_maxqty_query", [&] { SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID(QStringLiteral("8"), nullptr, ignore); },
         {"U", "SI", "TPI"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 2.获取托管直销最大可订购数量查询协议occur error=%@"},
        {"trust_purchase",
         [&] {
             auto r = saleRequest<IssueSale_TrustPurchaseRequestVO>("TrustPurchaseRequestVO");
             // As with the custody application, the fields left unset here still appear among the
             // expected elements.
             r->quantity = QStringLiteral("10");
             SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustPurchaseRequestVOWithReq(r, nullptr, ignore);
         },
         {"U", "SI", "TPI", "COI", "IQ"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 3.托管直销商品订购协议occur error=%@"},
        {"trust_deletepurchase", [&] { SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustDeletepurchaseRequestVOWithNumber(QStringLiteral("6001"), nullptr, ignore); },
         {"U", "SI", "PI"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 4.撤销托管直销商品订购协议occur error=%@"},
        {"trust_purchaseorder_query", [&] { SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_PurchaseOrderQueryRequestVOWithNumber(QStringLiteral("6001"), nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 5.托管直销订购挂单查询协议occur error=%@"},
        {"trusttrade_query", [&] { SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrusttradeQueryRequestVOWithResponseVO(nullptr, ignore); },
         {"U", "SI"}, "SaleM6_IssueTrustPlanIssueHttpTrade", "%@ 6.托管直销订购中签查询协议occur error=%@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        const QString protocol = QLatin1String(c.protocol);
        // A negative result code makes the reply a refusal. That brings up the alert and writes
        // the error line, so one reply exercises both, besides the request itself.
        servlet.script(protocol, {protocolResult(protocol, -9, QStringLiteral("拒绝了"))});
        c.call();
        // The alert marks the end of the round trip: once it is up the request has been received
        // and the refusal handled, so the sent elements and the log can be read without further
        // waiting.
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), QStringLiteral("拒绝了"));
        EXPECT_EQ(sentElements(protocol), c.elements);
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("U")), QStringLiteral("demo001"));
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("SI")), QStringLiteral("5000000001"));
        QString line = QString::fromUtf8(c.logFormat);
        // The first mark has to be replaced by position. Replacing by text changes every %@ at
        // once and would put the class name in the place of the message too. After this step one
        // mark is left, and the next line fills it. The deletion case gives
        // "SaleM6_IssueIssueHttpTrade 撤销订购协议occur error=拒绝了".
        line.replace(line.indexOf(QLatin1String("%@")), 2, QLatin1String(c.className));
        line.replace(QLatin1String("%@"), QStringLiteral("拒绝了"));
        EXPECT_TRUE(logged().contains(line)) << qPrintable(line);
        // Without this the next case's waitAlert() would be satisfied by the alert of this one,
        // and its checks would run before its own reply had come.
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("AQ")), QStringLiteral("050")) << "as typed";
    EXPECT_EQ(servlet.element(QStringLiteral("issue_radiotrade_query"), QStringLiteral("U")), QStringLiteral("demo001"))
        << "a record of its own, not the one passed";
}

// The one refusal worded by the module: a second subscription by one trader. Only that code
// of "issue_apply" shows the fixed text; the error line keeps the server's message.
TEST_F(SaleM6SubscriptionTest, ASecondSubscriptionShowsTheFixedText)
{
    // Each case after the first changes one thing: the second the code, by its last digit, the
    // third the protocol. The fixed text therefore has to depend on both together. The codes are
    // far beyond 32 bits, so they need qint64.
    struct Case {
        const char* name;
        const char* protocol;
        qint64 code;
        QString shown;
    } cases[] = {
        {"that code of issue_apply", "issue_apply", -302120030102, QStringLiteral("每名用户只能订购一次")},
        {"another code of issue_apply", "issue_apply", -302120030103, QStringLiteral("服务器原文")},
        {"that code of another protocol", "issue_trade_query", -302120030102, QStringLiteral("服务器原文")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        servlet.script(protocol, {protocolResult(protocol, c.code, QStringLiteral("服务器原文"))});
        int failures = 0;
        // Uses the common send() directly instead of a service class, because the failure callback
        // has to be observed and the two protocols should take the same path.
        IssueSale_FeatureSender::Call call;
        call.requestRole = protocol == QLatin1String("issue_apply") ? QStringLiteral("IssueOrderRequestVO")
                                                                     : QStringLiteral("IssueTradeQueryRequestVO");
        // The subscription carries a record filled by its caller; the deals query is sent with its
        // role alone.
        if (protocol == QLatin1String("issue_apply")) call.request = saleRequest<IssueSale_IssueOrderRequestVO>("IssueOrderRequestVO");
        IssueSale_FeatureSender::send(saleM6Profile(), call, [](const auto&) {}, [&] { ++failures; });
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), c.shown);
        // The alert has not been answered at this point, so the failure callback cannot be waiting
        // for a button press. A caller may rely on it running while the message is still up.
        ASSERT_TRUE(pumpUntil([&] { return failures == 1; }, 10000)) << "the failure block runs after the alert";
        EXPECT_TRUE(logged().contains(QStringLiteral("occur error=服务器原文")));
        AlertController::dismissPresentedAlerts();
        settle();
    }
    // The reverse of the check in the loop: replacing the text for the trader must not reach the
    // log, where the server's own message is needed to trace a refusal.
    EXPECT_FALSE(logged().contains(QStringLiteral("error=每名用户只能订购一次")));
}

// The containers' tabs are the module's own screens, in the order and under the titles of
// the module; none is a placeholder.
TEST_F(SaleM6SubscriptionTest, ContainersShowTheFeatureScreens)
{
    // The titles and the class names run in parallel by tab index, so both lists of a case must
    // have the same length and order.
    struct Case {
        ViewController* container;
        QStringList titles;
        QStringList pages;
    } cases[] = {
        {new SaleM6_QueryMainViewController,
         {"商品订购", "订购记录", "订购成交"},
         {"SaleM6_IssueCommodityVC", "SaleM6_IssueOrderQueryVC", "SaleM6_IssueTradeQueryVC"}},
        {new SaleM6_IssueRadtoViewController, {"比例配货查询", "比例配货成交记录"},
         {"SaleM6_IssueRatioassignVC", "SaleM6_IssueRatioassignQueryVC"}},
        {new SaleM6_IssueSpecassignMainViewController, {"定向配货查询", "定向配货成交记录"},
         {"SaleM6_IssuepecassignOrderVC", "SaleM6_IssuepecassignOrderQueryVC"}},
        {new SaleM6_TrustPlanViewController, {"托管申请", "商品订购", "查询"},
         {"SaleM6_TrustplanVC", "SaleM6_TrustplanIssueViewController", "SaleM6_QueryEnquiryViewController"}},
    };
    for (const auto& c : cases) {
        // The containers are created in the table and never put on a navigation stack, so each
        // round takes ownership of its container and destroys it at the end.
        std::unique_ptr<ViewController> owned(c.container);
        auto* frame = qobject_cast<IssueSale_MainViewController*>(c.container);
        ASSERT_TRUE(frame);
        // Nothing shows these containers in a window, so the view has to be loaded by hand before
        // the tabs and their title labels are read.
        frame->loadViewIfNeeded();
        SCOPED_TRACE(frame->metaObject()->className());
        EXPECT_EQ(frame->selectVC(), 0);
        for (int i = 0; i < c.pages.size(); ++i) {
            // Compares the exact class name, which the meta-object gives with its namespace, hence
            // the prefix. A qobject_cast would also accept a subclass and so would prove less.
            EXPECT_EQ(QLatin1String(frame->pageController(i)->metaObject()->className()), "qorv::" + c.pages.at(i));
            EXPECT_EQ(frame->titleLabel(i)->text(), c.titles.at(i));
        }
    }
}

// The issue card: the price grouped with two decimals, the issued, largest and smallest
// quantities plain, the step grouped.
TEST_F(SaleM6SubscriptionTest, TheIssueCardFormats)
{
    // The values have four digits or more, so that grouping is visible where it applies and its
    // absence where it does not. The price 1234.5 becomes "1,234.50" and the step 2500 becomes
    // "2,500", while the smallest quantity 1500 stays "1500".
    servlet.script(QStringLiteral("issue_commodity_query"),
                   {saleListReply("issue_commodity_query",
                                  QStringLiteral("<REC><IPI>SP1</IPI><COI>210002</COI><CON>武夷岩茶</CON><IP>1234.5</IP>"
                                                 "<IQ>1000000</IQ><MAPQ>20000</MAPQ><MIPQ>1500</MIPQ><MIPCQ>2500</MIPCQ>"
                                                 "<ISD>2026-12-01</ISD><IED>2026-12-20</IED></REC>"))});
    auto* list = show(new SaleM6_IssueCommodityVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    const struct {
        const char* label;
        const char* shown;
    } rows[] = {{"issuePrice", "1,234.50"},     {"issueQuantity", "1000000"},  {"issueMaxQuantity", "20000"},
                {"issueMinQuantity", "1500"},   {"issueMinChangeQuantity", "2,500"}, {"planID", "SP1"},
                {"startDate", "2026-12-01"},    {"endDate", "2026-12-20"}};
    // The labels are looked up by field name, so this also ties each element of the reply to its
    // field, such as MIPCQ to issueMinChangeQuantity. Naming the label in the failure tells which
    // row broke.
    for (const auto& r : rows) EXPECT_EQ(cell->label(QLatin1String(r.label))->text(), QString::fromUtf8(r.shown)) << r.label;
}

// A subscription in either mode of the form posts the module's notice before its alert is
// answered (the orders and deals tabs are already asking again), and the list of issues
// asks nothing on it.
TEST_F(SaleM6SubscriptionTest, SuccessInBothModesPostsBeforeTheAlert)
{
    // The three lists are scripted empty: this test counts how often they ask, not what they show.
    servlet.script(QStringLiteral("issue_commodity_query"), {saleListReply("issue_commodity_query", QString())});
    servlet.script(QStringLiteral("issue_apply_query"), {saleListReply("issue_apply_query", QString())});
    servlet.script(QStringLiteral("issue_trade_query"), {saleListReply("issue_trade_query", QString())});
    servlet.script(QStringLiteral("issue_apply"), {protocolResult(QStringLiteral("issue_apply"), 0)});
    servlet.script(QStringLiteral("trust_purchase"), {protocolResult(QStringLiteral("trust_purchase"), 0)});
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    servlet.script(QStringLiteral("trust_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("trust_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    auto* container = show(new SaleM6_QueryMainViewController);
    // Opens all three tabs before any order is placed, so that the orders and deals lists exist
    // and can hear the notice, and the list of issues has its chance to react as well.
    for (int tab : {0, 1, 2}) container->getChildVC(tab);
    settle();
    // Sets the starting point for the counts: each list has asked once on opening. Ordering before
    // this holds could mix up a late first query with one caused by the notice.
    ASSERT_TRUE(pumpUntil([&] {
        return servlet.count(QStringLiteral("issue_apply_query")) == 1 && servlet.count(QStringLiteral("issue_trade_query")) == 1;
    }, 10000));

    const auto cases = orderModes();
    // The number of queries each of the two lists should have made so far. It starts at 1 for the
    // opening query and grows by one with each order, so the lists are expected at 2 after the
    // issue and at 3 after the custody offer.
    int round = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* form = new SaleM6_IssueOrderVC;
        c.give(*form);
        show(form);
        // Waits for the maximum to arrive before typing, so that the order of 20 is judged against
        // the 300 from the servlet and not against an empty label.
        ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
        form->issueQuantityTF->setText(QStringLiteral("20"));
        form->btnSubmitClick();
        ASSERT_TRUE(waitAlert());
        // Checks the beginning of the message only. The amount that follows the last label is not
        // compared.
        EXPECT_TRUE(alertText().startsWith(text("SaleM6_order_isOK") + QStringLiteral("\n订购数量：20\n订购金额："))) << alertText().toStdString();
        // Confirms the order. The request goes out after this press, and the success alert
        // replaces the confirmation.
        pressAlert(0);
        // The null check comes first because there may be no alert at all between the confirmation
        // and the answer. The message is compared so that another alert does not end the wait.
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() &&
                                          AlertController::topAlert()->message() == QStringLiteral("订购成功"); }, 10000));
        // The two protocols name the quantity differently: AQ for an issue, IQ for a custody
        // offer. One side is made a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(servlet.element(QLatin1String(c.protocol), c.protocol == std::string("issue_apply") ? QStringLiteral("AQ")
                                                                                                     : QStringLiteral("IQ")),
                  QStringLiteral("20"));
        ++round;
        // The success alert is left unanswered during this wait. If the notice were posted from
        // the alert's button, neither count could reach the new round and the wait would run out.
        EXPECT_TRUE(pumpUntil([&] {
            return servlet.count(QStringLiteral("issue_apply_query")) == round &&
                   servlet.count(QStringLiteral("issue_trade_query")) == round;
        }, 10000)) << "both lists ask again while the alert is up";
        // Taken with the check after the press, this fixes the order: notice first, then the
        // trader's answer, then the pop. After the press the form is used as an address to compare
        // with and is not dereferenced, since popping may have destroyed it.
        EXPECT_EQ(nav->topViewController(), form);
        pressAlert(0);
        EXPECT_NE(nav->topViewController(), form) << "the form pops when the alert is answered";
    }
    // The one query is from opening the tab; two successful orders have added none.
    EXPECT_EQ(servlet.count(QStringLiteral("issue_commodity_query")), 1) << "the list of issues observes nothing";
}

// A subscription or a custody purchase whose answer is lost after it went out may stand:
// the trader hears that the outcome is unknown, the form stays open with no quantity left
// that a second tap would send again.
TEST_F(SaleM6SubscriptionTest, AnOrderWhoseAnswerIsLostKeepsNoQuantity)
{
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    servlet.script(QStringLiteral("trust_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("trust_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    // An empty body gives the client nothing to read as a result, although the request itself has
    // reached the servlet, as the count of 1 further down confirms.
    servlet.script(QStringLiteral("issue_apply"), {QByteArray()});
    servlet.script(QStringLiteral("trust_purchase"), {QByteArray()});
    // The expected text is built by the same function from an error marked as already sent, so the
    // test follows the module's wording instead of repeating it. The mark matters: it tells a
    // request that went out from one that never left.
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
        saleM6Profile().module.bundle());
    const auto cases = orderModes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* form = new SaleM6_IssueOrderVC;
        c.give(*form);
        show(form);
        ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
        form->issueQuantityTF->setText(QStringLiteral("20"));
        form->btnSubmitClick();
        ASSERT_TRUE(waitAlert());
        pressAlert(0);
        // Waits for the exact text, so the confirmation just answered cannot be taken for the
        // outcome.
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == unknown; },
                              10000));
        // Each protocol belongs to one mode, so the count is 1 in both rounds. A higher number
        // would mean that the client repeated an order which may already stand.
        EXPECT_EQ(servlet.count(QLatin1String(c.protocol)), 1);
        EXPECT_TRUE(form->issueQuantityTF->text().isEmpty()) << "nothing left to send again";
        EXPECT_EQ(nav->topViewController(), form) << "the form stays open";
        // Clears the alert so that waitAlert() in the next round sees the confirmation of the new
        // form.
        pressAlert(0);
    }
}

// A take-up whose answer is lost after it went out may stand: the trader hears that the
// outcome is unknown, and the screen stays with no quantity left to send again.
TEST_F(SaleM6SubscriptionTest, ATakeUpWhoseAnswerIsLostKeepsNoQuantity)
{
    // The server still allows 60, less than the 100 the screen is opened with below, so the two
    // figures can be told apart in the quantity field.
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(), QStringLiteral("<AQ>60</AQ>"))});
    servlet.script(QStringLiteral("issue_ratioassign_sure"), {QByteArray()});
    auto* sure = new SaleM6_ReissueCommoditySureVC;
    // The bill and its quantity are set before show(), because the maximum is asked for by the
    // bill's number once the screen is up.
    sure->billID = QStringLiteral("880");
    sure->reissueQuantity = QStringLiteral("100");
    show(sure);
    // The field is filled in from the reply: 60, not the 100 passed in. Waiting for it also
    // ensures that the submission below, made without typing, has a quantity to send.
    ASSERT_TRUE(pumpUntil([&] { return sure->quantityTF->text() == QLatin1String("60"); }, 10000));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
        saleM6Profile().module.bundle());
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == unknown; },
                          10000));
    // Sent once and not repeated, for the same reason as an order: the first take-up may have been
    // carried out.
    EXPECT_EQ(servlet.count(QStringLiteral("issue_ratioassign_sure")), 1);
    EXPECT_TRUE(sure->quantityTF->text().isEmpty()) << "nothing left to send again";
    EXPECT_EQ(nav->topViewController(), sure) << "the screen stays";
    pressAlert(0);
}

// A subscription order: the module's state texts, withdrawal offered until the end of its
// last day unless it is "4", the largest number first (numbers, not text).
TEST_F(SaleM6SubscriptionTest, OrdersStatesAndWithdrawal)
{
    // The last two rows cover a state the module does not know and a missing one; both give an
    // empty text instead of an error or the raw code.
    const struct {
        const char* state;
        const char* text;
    } states[] = {{"1", "已申请"}, {"2", "部分成交"}, {"3", "全部成交"}, {"4", "全部撤单"}, {"5", ""}, {"", ""}};
    for (const auto& s : states)
        EXPECT_EQ(saleM6SubscriptionStateText(QLatin1String(s.state)), QString::fromUtf8(s.text)) << s.state;

    // One second before midnight of the end date and one second after it. The end date holds a day
    // without a time, so an order ending on 2026-12-14 can be withdrawn throughout that day and no
    // longer from the 15th.
    const QDateTime lastDay(QDate(2026, 12, 14), QTime(23, 59, 59));
    const QDateTime nextDay(QDate(2026, 12, 15), QTime(0, 0, 1));
    SaleM6_IssueOrderQueryInfo order;
    order.endDate = QStringLiteral("2026-12-14");
    order.orderState = QStringLiteral("3");
    EXPECT_TRUE(IssueSale_IssueOrderQueryVC::offersDeletion(order, lastDay)) << "a traded order until its deadline";
    EXPECT_FALSE(IssueSale_IssueOrderQueryVC::offersDeletion(order, nextDay));
    // The same moment at which state "3" was still offered withdrawal, so the refusal here comes
    // from the state alone and not from the deadline.
    order.orderState = QStringLiteral("4");
    EXPECT_FALSE(IssueSale_IssueOrderQueryVC::offersDeletion(order, lastDay));

    // The numbers arrive unsorted and differ in length, so the two ways of sorting disagree. As
    // text, largest first, they would read 9, 16777217, 10; as numbers they read 16777217, 10, 9.
    servlet.script(QStringLiteral("issue_apply_query"),
                   {saleListReply("issue_apply_query", QStringLiteral("<REC><AI>9</AI><STA>1</STA></REC>"
                                                                      "<REC><AI>16777217</AI><STA>2</STA></REC>"
                                                                      "<REC><AI>10</AI><STA>3</STA></REC>"))});
    auto* orders = show(new SaleM6_IssueOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 3; }, 10000));
    QStringList numbers;
    for (const auto& row : orders->dataArray()) numbers.append(row->issueNO);
    EXPECT_EQ(numbers, (QStringList{"16777217", "10", "9"}));
    // The top card belongs to 16777217, whose state is 2. Reading its label checks that the state
    // text reaches the card and that the cells follow the sorted order, not the order of the
    // reply.
    auto* cell = qobject_cast<IssueSale_FieldCell*>(orders->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label(QStringLiteral("orderState"))->text(), QStringLiteral("部分成交"));
}

// Allocation: the allocated texts and open heights of the ratio rows, each reply read by
// its own element names (the directed rows' plan, price and amount differ from the ratio
// rows'), and the lists ordered by their numbers.
TEST_F(SaleM6SubscriptionTest, AllocationTextsHeightsAndElementNames)
{
    // Two rows that differ in IS: "1" for the allocated one, empty for the one still open. They
    // arrive smaller number first, so the list has to turn them round.
    servlet.script(QStringLiteral("issue_ratioassign_query"),
                   {saleListReply("issue_ratioassign_query",
                                  QStringLiteral("<REC><AI>9</AI><RAI>RA9</RAI><RP>50.00</RP><IS>1</IS></REC>"
                                                 "<REC><AI>10</AI><RAI>RA10</RAI><RP>60.00</RP><IS></IS></REC>"))});
    // The element RP is a trap: ratio rows take their price from it, directed rows from IP. A
    // directed screen reading by the ratio names would show "wrong". The numbers 99 and 100 would
    // also sort the other way as text.
    servlet.script(QStringLiteral("issue_specassign_order_query"),
                   {saleListReply("issue_specassign_order_query",
                                  QStringLiteral("<REC><AI>99</AI><SAI>SA99</SAI><IP>30.00</IP><RP>wrong</RP></REC>"
                                                 "<REC><AI>100</AI><SAI>SA100</SAI><IP>31.00</IP></REC>"))});
    // The same trap for the amount of a deal: the value has to come from PM, while TPM holds
    // "wrong".
    servlet.script(QStringLiteral("issue_specassign_trade_query"),
                   {saleListReply("issue_specassign_trade_query",
                                  QStringLiteral("<REC><TN>71</TN><SAI>SA99</SAI><PM>600.00</PM><TPM>wrong</TPM></REC>"))});
    auto* ratio = show(new SaleM6_IssueRatioassignVC);
    ASSERT_TRUE(pumpUntil([&] { return ratio->dataArray().size() == 2; }, 10000));
    // After sorting, the open row 10 is first and the allocated row 9 second. This is why the
    // checks below expect 未配货 and the greater height of 300 for the first, and 已配货 and 250 for the
    // second.
    const Record& first = *ratio->dataArray().at(0);
    const Record& second = *ratio->dataArray().at(1);
    EXPECT_EQ(issueSaleFieldText(first, "rationID"), QStringLiteral("10"));
    EXPECT_EQ(ratio->cardText(first, QStringLiteral("turnType")), QStringLiteral("未配货"));
    EXPECT_EQ(ratio->cardText(second, QStringLiteral("turnType")), QStringLiteral("已配货"));
    EXPECT_EQ(ratio->member().longHeight(first), 300);
    EXPECT_EQ(ratio->member().longHeight(second), 250);

    auto* directed = show(new SaleM6_IssuepecassignOrderVC);
    ASSERT_TRUE(pumpUntil([&] { return directed->dataArray().size() == 2; }, 10000));
    EXPECT_EQ(issueSaleFieldText(*directed->dataArray().at(0), "radtionID"), QStringLiteral("100"));
    // The row with the misleading RP is 99, which is second after sorting, so the price is checked
    // there and not on the first row.
    EXPECT_EQ(issueSaleFieldText(*directed->dataArray().at(1), "radtionPlanID"), QStringLiteral("SA99"));
    EXPECT_EQ(issueSaleFieldText(*directed->dataArray().at(1), "raditionPrice"), QStringLiteral("30.00"));
    EXPECT_EQ(directed->member().longHeight(*directed->dataArray().at(0)), 180);
    auto* deals = show(new SaleM6_IssuepecassignOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(issueSaleFieldText(*deals->dataArray().at(0), "tradeFand"), QStringLiteral("600.00"));
    EXPECT_EQ(issueSaleFieldText(*deals->dataArray().at(0), "rationPlanID"), QStringLiteral("SA99"));
    EXPECT_EQ(deals->member().longHeight(*deals->dataArray().at(0)), 200);
}

// "ReissueSuccess" of this module has the ratio list ask again, never the directed lists;
// the same name posted by the issue module changes nothing here.
TEST_F(SaleM6SubscriptionTest, ReissueSuccessReloadsOnlyThisModulesRatioList)
{
    // Empty lists are enough, since the test looks at the number of queries alone.
    for (const char* p : {"issue_ratioassign_query", "issue_specassign_order_query", "issue_specassign_trade_query"})
        servlet.script(QLatin1String(p), {saleListReply(p, QString())});
    auto* radto = show(new SaleM6_IssueRadtoViewController);
    auto* specassign = show(new SaleM6_IssueSpecassignMainViewController);
    // Opens the ratio list and both directed lists, so that each could react to the notice. A list
    // never opened would keep its count for the wrong reason.
    radto->getChildVC(0);
    specassign->getChildVC(0);
    specassign->getChildVC(1);
    settle();
    ASSERT_TRUE(pumpUntil([&] {
        return servlet.count(QStringLiteral("issue_ratioassign_query")) == 1 &&
               servlet.count(QStringLiteral("issue_specassign_order_query")) == 1 &&
               servlet.count(QStringLiteral("issue_specassign_trade_query")) == 1;
    }, 10000));

    // A copy of this module's profile with its three prefixes changed, so that the notice has the
    // same name but comes from another module.
    ModuleProfile issueModule = saleM6Profile().module;
    issueModule.classPrefix = QStringLiteral("IssueM6_");
    issueModule.filePrefix = QStringLiteral("IssueM6");
    issueModule.settingPrefix = QStringLiteral("IssueM6");
    // Another module's take-up first, then this module's: only the second asks again.
    ModuleNotifications::post(issueModule, QStringLiteral("ReissueSuccess"));
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("ReissueSuccess"));
    // Waits for at least 2, not exactly 2, so that a surplus query does not turn into a timeout.
    // The exact number is checked after settling: had the other module's notice, posted first,
    // been heard as well, the count would be 3.
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_ratioassign_query")) >= 2; }, 10000));
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_ratioassign_query")), 2) << "another module's take-up asks nothing";
    EXPECT_EQ(servlet.count(QStringLiteral("issue_specassign_order_query")), 1);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_specassign_trade_query")), 1);
}

// The reissue list that nothing opens: registered, titled, empty, and it asks the server
// nothing, not on its first showing nor on the module's "ReissueSuccess".
TEST_F(SaleM6SubscriptionTest, TheReissueListIsEmptyAndSendsNothing)
{
    // Checked before instantiating, so that a missing registration is reported as such and not as
    // a failed cast.
    ASSERT_TRUE(Storyboard::contains(QStringLiteral("SaleM6_IssueRadto"), QStringLiteral("SaleM6_ReissueCommodityVC")));
    auto* list = qobject_cast<SaleM6_ReissueCommodityVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_IssueRadto"), QStringLiteral("SaleM6_ReissueCommodityVC")));
    ASSERT_TRUE(list);
    // Every way in which a list might ask is tried in turn: showing it, posting the notice it
    // could listen to, and calling query() directly.
    show(list);
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("ReissueSuccess"));
    list->query();
    settle();
    EXPECT_TRUE(list->headerView()->isVisible());
    EXPECT_EQ(list->tableView()->numberOfSections(), 0);
    // Looks at all requests the server has received, not at one protocol, so a query under an
    // unexpected name would be caught too. No reply is scripted because none should be needed.
    EXPECT_TRUE(servlet.server.requests().isEmpty());
}
