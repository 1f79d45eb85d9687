// The issue M3 module's subscription and placement: the records against literal documents
// of the M3 trade server, the subscription list and form, the date-range lists, and the
// placement list with its take-up, on a loopback communicate servlet.
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/IssueSaleM3SubscriptionCases.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/TradeRecordTestSupport.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::test::m3subscription;

// ---------------------------------------------------------------- records

// Every request in the M3 element names and order: an empty commodity asks for every issue
// (an empty element, not a missing one), quantities go out as typed, the register date
// byte for byte, the dates as the fields hold them.
TEST(IssueM3SubscriptionRecords, RequestsWriteTheM3Documents)
{
    // The subscription requests carry the commodity in C_I, whereas the module's trading requests
    // use COMMODITY_ID. The two groups of records must not share that element.
    auto all = std::make_shared<Issue_IssueCommodityRequestVO>();
    all->userID = QStringLiteral("T1");
    all->commodityID = QStringLiteral("");
    all->sessionID = QStringLiteral("88");
    // A copy with one field changed, so the two issue_commodity cases can differ in nothing but
    // C_I.
    auto one = std::make_shared<Issue_IssueCommodityRequestVO>(*all);
    one->commodityID = QStringLiteral("110101");
    auto detail = std::make_shared<Issue_IssueCommodityDetailRequestVO>();
    detail->userID = QStringLiteral("T1");
    detail->commodityID = QStringLiteral("110101");
    detail->sessionID = QStringLiteral("88");
    auto order = std::make_shared<Issue_IssueOrderRequestVO>();
    order->userID = QStringLiteral("T1");
    order->commodityID = QStringLiteral("110101");
    // The record does not validate: letters after the digits reach the document unchanged.
    // Refusing such an entry is the work of the form's checks, tested further down with this same
    // text.
    order->issueQTY = QStringLiteral("30abc");
    order->sessionID = QStringLiteral("88");
    // The three date-range requests share one base class, so one helper fills them all. It returns
    // the pointer as that base, and each request must still write its own protocol name. Start and
    // end are the same day, which shows that a range of one day is written in full.
    const auto dated = [](std::shared_ptr<IssueSaleM3_DateRangeRequestVO> r) {
        r->userID = QStringLiteral("T1");
        r->startDate = QStringLiteral("2026-12-01");
        r->endDate = QStringLiteral("2026-12-01");
        r->sessionID = QStringLiteral("88");
        return r;
    };
    auto offers = std::make_shared<Issue_ReissueCommodityRequestVO>();
    offers->userID = QStringLiteral("T1");
    offers->sessionID = QStringLiteral("88");
    auto sure = std::make_shared<Issue_ReissueCommoditySureRequestVO>();
    sure->userID = QStringLiteral("T1");
    sure->commodityID = QStringLiteral("110001");
    // The leading space and the trailing .0 are deliberate: trimming or reformatting the date
    // would change what goes back to the server, and the expected R_D below would no longer match.
    sure->registerDate = QStringLiteral(" 2026-12-01 08:00:00.0");
    // The leading zero shows that the quantity is carried as text and not turned into a number and
    // back, which would give 150.
    sure->quantity = QStringLiteral("0150");
    sure->sessionID = QStringLiteral("88");

    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* protocol;
        const char* elements;
    } cases[] = {
        {all, "issue_commodity", "<U>T1</U><C_I></C_I><S_I>88</S_I>"},
        {one, "issue_commodity", "<U>T1</U><C_I>110101</C_I><S_I>88</S_I>"},
        {detail, "issue_commodity_detail", "<U>T1</U><C_I>110101</C_I><S_I>88</S_I>"},
        {order, "issue_order", "<U>T1</U><C_I>110101</C_I><I_QTY>30abc</I_QTY><S_I>88</S_I>"},
        {dated(std::make_shared<Issue_IssueOrderQueryRequestVO>()), "issue_order_query",
         "<U>T1</U><S_D>2026-12-01</S_D><E_D>2026-12-01</E_D><S_I>88</S_I>"},
        {dated(std::make_shared<Issue_IssueTradeQueryRequestVO>()), "issue_trade_query",
         "<U>T1</U><S_D>2026-12-01</S_D><E_D>2026-12-01</E_D><S_I>88</S_I>"},
        {dated(std::make_shared<Issue_HReissueCommodityRequestVO>()), "h_reissue_commodity",
         "<U>T1</U><S_D>2026-12-01</S_D><E_D>2026-12-01</E_D><S_I>88</S_I>"},
        {offers, "reissue_commodity", "<U>T1</U><S_I>88</S_I>"},
        {sure, "reissue_commodity_sure",
         "<U>T1</U><C_I>110001</C_I><R_D> 2026-12-01 08:00:00.0</R_D><QUANTITY>0150</QUANTITY><S_I>88</S_I>"},
    };
    // The comparison covers the complete document, so the order of the elements counts as much as
    // their values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        EXPECT_EQ(c.request->getXmlString(true), requestDocument(c.protocol, QString::fromUtf8(c.elements)));
    }
    // Building the requests above is not enough to find a badly declared record; the registry's
    // own list of problems must also hold nothing about the IssueSaleM3_ records.
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("IssueSaleM3_")).isEmpty())
        << RecordRegistry::problems().join(u'\n').toStdString();
}

// Replies: the detail's issued quantity read as a decimal and cut, codes outside their
// tables kept as read, a list without RESULTLIST giving no rows, rows of the module's
// classes; the history rows carry the thirteen placement elements.
TEST(IssueM3SubscriptionRecords, RepliesReadTheM3Elements)
{
    Issue_IssueCommodityDetailRequestVO detailRequest;
    const auto detail = replyOf<IssueSale_IssueCommodityDetailResponseVO>(detailRequest, ok(kDetail));
    ASSERT_TRUE(detail && detail->result);
    // The cast asks for the class shared by the M3 modules, which this module's result must be or
    // derive from. It says nothing about which module's class was built, so the class name is
    // compared separately below.
    const auto* terms = dynamic_cast<const IssueSaleM3_IssueCommodityDetailResultVO*>(detail->result.get());
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->issueQuantityValue().value(), 100000);
    EXPECT_EQ(terms->maxAbleQuantityValue().value(), 80);
    EXPECT_EQ(terms->minChangeQuantityValue().value(), 10);
    EXPECT_EQ(terms->className(), QStringLiteral("Issue_IssueCommodityDetailResultVO"));

    Issue_IssueCommodityRequestVO issuesRequest;
    const auto issues = replyOf<IssueSale_IssueCommodityResponseVO>(issuesRequest,
                                                                  ok(QStringLiteral("<TTLREC>1</TTLREC>")) +
                                                                      QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(kIssueRow));
    // The size is part of the assertion because first() on an empty list is not allowed.
    ASSERT_TRUE(issues && issues->resultList && issues->resultList->issueCommodityArray.size() == 1);
    const auto& issue = *issues->resultList->issueCommodityArray.first();
    EXPECT_EQ(issue.className(), QStringLiteral("Issue_IssueCommodityInfo"));
    EXPECT_EQ(issue.issuePriceValue().value(), 20.0);
    EXPECT_EQ(issue.endDate, QStringLiteral("2026-12-30"));
    // A cast to a reference throws std::bad_cast when the type is wrong, unlike the pointer casts
    // above, which give null. The broker can be read only through the M3 row class.
    EXPECT_EQ(dynamic_cast<const IssueSaleM3_IssueCommodityInfo&>(issue).broker, QStringLiteral("M001"));

    Issue_IssueOrderQueryRequestVO ordersRequest;
    const auto orders = replyOf<IssueSaleM3_IssueOrderQueryResponseVO>(
        ordersRequest, ok() + QStringLiteral("<RESULTLIST><REC><OR_N>9</OR_N><STA>4</STA><IC>1000.5</IC><S_N>0</S_N>"
                                             "</REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList && orders->resultList->orderQueryArray.size() == 1);
    const auto& order = *orders->resultList->orderQueryArray.first();
    // State 4 is not among the codes that the module's own order query offers, yet it must come
    // through as the text the server sent.
    EXPECT_EQ(order.orderState, QStringLiteral("4"));
    EXPECT_EQ(order.icValue().value(), 1000.5);
    // The row has no name element, so the field has to stay null instead of becoming an empty
    // text.
    EXPECT_TRUE(order.commodityName.isNull());
    EXPECT_EQ(order.className(), QStringLiteral("Issue_IssueOrderQueryInfo"));

    Issue_IssueTradeQueryRequestVO dealsRequest;
    const auto none = replyOf<IssueSaleM3_IssueTradeQueryResponseVO>(dealsRequest, ok());
    ASSERT_TRUE(none && none->result);
    EXPECT_EQ(none->result->retCode(), 0);
    // Either a null list or an empty one passes, so a screen that shows these rows has to handle
    // both. The return code of 0 checked above shows that the missing list does not make the reply
    // a failure.
    EXPECT_FALSE(none->resultList && !none->resultList->tradeQueryArray.isEmpty()) << "no RESULTLIST, no rows";
    const auto deals = replyOf<IssueSaleM3_IssueTradeQueryResponseVO>(
        dealsRequest, ok() + QStringLiteral("<RESULTLIST><REC><TR_N>5</TR_N><SE_F>2</SE_F></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList && deals->resultList->tradeQueryArray.size() == 1);
    EXPECT_EQ(deals->resultList->tradeQueryArray.first()->seCategory, QStringLiteral("2"));

    Issue_HReissueCommodityRequestVO historyRequest;
    const auto history = replyOf<IssueSaleM3_HReissueCommodityResponseVO>(
        historyRequest, ok() + QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(placementRow("110001", "300", "6000.00", "30.00", "1")));
    // History rows are built by the same helper that makes placement rows, so one row text serves
    // both lists. The values checked below are its date, the offered quantity 300 and the type 1.
    ASSERT_TRUE(history && history->resultList && history->resultList->hReissueCommodityArray.size() == 1);
    const auto& past = *history->resultList->hReissueCommodityArray.first();
    EXPECT_EQ(past.className(), QStringLiteral("Issue_HReissueCommodityInfo"));
    EXPECT_EQ(past.registerDate, QStringLiteral("2026-12-01 08:00:00.0"));
    EXPECT_EQ(past.advanceReissueQuantityValue().value(), 300);
    EXPECT_EQ(past.reissueType, QStringLiteral("1"));
}

// ---------------------------------------------------------------- rules

// The form's four checks in their order (an empty field and zero share one key), each
// entry read whole: one with letters after its digits is no number, refused as an empty one.
TEST(IssueM3SubscriptionRules, ChecksInTheirOrder)
{
    // The limits stand in the order maximum, minimum, step. All are texts, because that is how the
    // form passes them, and empty ones stand for terms that have not arrived yet.
    struct Case {
        const char* name;
        const char* quantity;
        const char* max;
        const char* min;
        const char* step;
        const char* key;   // "" passes
    } cases[] = {
        {"passes", "30", "100", "10", "10", ""},
        {"above the maximum comes first", "101", "100", "10", "7", "txIssueOrderQuantitybudayuzuida"},
        {"zero", "0", "100", "10", "10", "txIssueOrderQuantityIsdayu0"},
        {"empty shares the zero key", "", "100", "10", "10", "txIssueOrderQuantityIsdayu0"},
        {"below the minimum", "5", "100", "10", "5", "txIssueOrderQuantitybuxiaoyuzuixiao"},
        {"not a multiple of the step", "25", "100", "10", "10", "txIssueOrderQuantityIszhengshubei"},
        {"a step of zero refuses every quantity", "20", "100", "10", "0", "txIssueOrderQuantityIszhengshubei"},
        {"trailing letters are no number, refused as an empty entry", "30abc", "100", "10", "10", "txIssueOrderQuantityIsdayu0"},
        {"a negative quantity fails the minimum", "-10", "100", "0", "10", "txIssueOrderQuantitybuxiaoyuzuixiao"},
        {"before the terms every limit is 0: any quantity is above", "10", "", "", "", "txIssueOrderQuantitybudayuzuida"},
        {"before the terms an empty field is zero", "", "", "", "", "txIssueOrderQuantityIsdayu0"},
    };
    // Several cases would fail more than one check, and these fix the order. 101 is above 100 and
    // also leaves 3 when divided by 7, but the maximum is reported. Zero is also below the minimum
    // of 10, but the zero key wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of checks is handed to a shared function, which returns the key of the first
        // one that fails. 5 against a step of 5 can fail only the minimum, and 25 lies within 10
        // to 100 but leaves 5 when divided by 10. A step of zero must return a key and not divide.
        EXPECT_EQ(issueSaleFailedCheck(issueSaleM3SubscriptionChecks(), QString::fromUtf8(c.quantity),
                                       QString::fromUtf8(c.max), QString::fromUtf8(c.min), QString::fromUtf8(c.step)),
                  QLatin1String(c.key));
    }
}

// Placement money and fees: unit values as six-decimal texts of the offer, amounts to the
// nearest hundredth with halves away from zero; an offer of nothing shows "--".
TEST(IssueM3SubscriptionRules, PlacementAmounts)
{
    // The unit is the offer's total divided by its quantity: 6000 / 300 is 20, 30 / 300 is 0.1,
    // and 100 / 3 is cut short at six decimals as 33.333333.
    EXPECT_EQ(issueSaleM3PlacementUnit(Figure::of(6000.00), Figure::of(300)), QStringLiteral("20.000000"));
    EXPECT_EQ(issueSaleM3PlacementUnit(Figure::of(30.00), Figure::of(300)), QStringLiteral("0.100000"));
    EXPECT_EQ(issueSaleM3PlacementUnit(Figure::of(100.00), Figure::of(3)), QStringLiteral("33.333333"));
    // A quantity of zero gives a null text, not "--", because no division can be made. The amount
    // function turns that null into "--" itself, as the last case of the table shows.
    EXPECT_TRUE(issueSaleM3PlacementUnit(Figure::of(6000.00), Figure::of(0)).isNull());
    // An offer or an amount that is a word makes no unit up.
    EXPECT_EQ(issueSaleM3PlacementUnit(Figure::of(6000.00), Figure::read("十二点五")), QStringLiteral("--"));
    EXPECT_EQ(issueSaleM3PlacementUnit(Figure::read("abc"), Figure::of(300)), QStringLiteral("--"));
    // The unit is a QString, unlike the other columns, so that a case can pass a null one.
    struct Case {
        const char* name;
        const char* quantity;
        QString unit;
        const char* shown;
    } cases[] = {
        {"the whole offer", "300", QStringLiteral("20.000000"), "6000.00"},
        {"half of it", "150", QStringLiteral("20.000000"), "3000.00"},
        {"fees of half", "150", QStringLiteral("0.100000"), "15.00"},
        {"half a cent goes up", "1", QStringLiteral("0.125000"), "0.13"},
        {"and down below zero", "-1", QStringLiteral("0.125000"), "-0.13"},
        {"six-decimal units round back to the offer", "3", QStringLiteral("33.333333"), "100.00"},
        {"letters after the number are no number", "2x", QStringLiteral("20.000000"), "0.00"},
        {"no number", "abc", QStringLiteral("20.000000"), "0.00"},
        {"NaN typed", "NaN", QStringLiteral("20.000000"), "0.00"},
        {"a unit that is a word", "5", QStringLiteral("abc"), "--"},
        {"an offer of nothing", "5", QString(), "--"},
    };
    // 3 times 33.333333 is 99.999999, which rounds to 100.00, so taking the whole offer gives its
    // full total back. 0.125 is exact in binary, so the two cases with it are true halves. A
    // quantity that is no number counts as zero and shows 0.00, while a unit that is no number
    // shows "--".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleM3PlacementAmount(QString::fromUtf8(c.quantity), c.unit), QLatin1String(c.shown));
    }
}

// Taking up a placement has two refusals: one for an entry that is empty, zero or no number, the
// other for a quantity above the offer. An empty key means the entry passes, and exactly the
// offered quantity does. With nothing offered, 5 is above the offer, but 0 is not, so 0 gets the
// refusal for an empty entry.
TEST(IssueM3SubscriptionRules, PlacementChecks)
{
    struct Case {
        const char* quantity;
        const char* offered;
        const char* key;
    } cases[] = {
        {"150", "300", ""},         {"300", "300", ""},
        {"301", "300", "txReissueQuantityIsUpMax"},
        {"", "300", "txReissueQuantityIsNil"},  {"0", "300", "txReissueQuantityIsNil"},
        {"abc", "300", "txReissueQuantityIsNil"},
        {"-5", "300", ""},   // as the server is told: a negative quantity passes both checks
        {"5", "0", "txReissueQuantityIsUpMax"},   // an offer of nothing takes nothing
        {"0", "0", "txReissueQuantityIsNil"},
    };
    for (const auto& c : cases) {
        // The first part is made a std::string because two C strings cannot be joined with a plus
        // sign.
        SCOPED_TRACE(std::string(c.quantity) + " of " + c.offered);
        EXPECT_EQ(issueSaleM3PlacementCheck(QString::fromUtf8(c.quantity), QString::fromUtf8(c.offered)),
                  QLatin1String(c.key));
    }
}

// ---------------------------------------------------------------- screens

namespace {

// This struct is the type parameter for screen tests that are written once as a typed suite and
// run per module. It has no state: the static functions supply the module's profile, names and
// registration, and the aliases name the screen classes. Renaming a member breaks the build
// wherever the suite uses it.
struct IssueM3Twin {
    static const IssueSaleProfile& profile() { return issueM3Profile(); }
    static const IssueSaleM3SubscriptionNames& names() { return issueM3SubscriptionNames(); }
    // Registration goes through the module's entry class, so the tests work with the same set of
    // screens that the module registers for itself.
    static void registerScreens() { IssueTrade::registerScreens(); }
    using Container = Issue_QueryMainViewController;
    using List = Issue_IssueCommodityVC;
    using Form = Issue_IssueOrderVC;
    using Placements = Issue_ReissueCommodityVC;
    using Sure = Issue_ReissueCommoditySureVC;
    using Orders = Issue_IssueOrderQueryVC;
    using Deals = Issue_IssueTradeQueryVC;
    using History = Issue_HReissueCommodityVC;
};

} // namespace

// The prefix becomes part of the test names and must be unique among the instantiations of this
// suite. The test bodies live in the included support header, so changing one affects each module
// that instantiates it.
INSTANTIATE_TYPED_TEST_SUITE_P(IssueM3, IssueSaleM3SubscriptionScreens, IssueM3Twin);
