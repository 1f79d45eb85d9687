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
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kPath = QStringLiteral("/issue_mobile/communicateServlet");
const QString kHead = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='%1'>");

template <typename Reply>
std::shared_ptr<Reply> parse(const RequestVO& request, const QString& body)
{
    auto reply = std::dynamic_pointer_cast<Reply>(request.getResponseVO());
    if (reply)
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(request.getProtocolName(), body),
                                  &request);
    return reply;
}

QString ok(const QString& more = {})
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>").arg(more);
}

QByteArray listOf(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                        "<RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

const QString kIssueRow = QStringLiteral("<REC><CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><BR>M001</BR><PRC>20.00</PRC>"
                                         "<QTY>100000</QTY><S_D>2026-12-01</S_D><E_D>2026-12-30</E_D></REC>");
const QString kDetail = QStringLiteral("<CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><PRC>20</PRC><QTY>100000.9</QTY>"
                                       "<MIN_A>10</MIN_A><MAX_A>100</MAX_A><CH_A>10</CH_A><S_D>2026-12-01</S_D>"
                                       "<E_D>2026-12-30</E_D><MAX_CA>80</MAX_CA>");

QString placementRow(const char* commodity, const char* offered, const char* money, const char* fees, const char* type)
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><RE_A>100000</RE_A><RE_P>20.00</RE_P><P_RE_Q>%2</P_RE_Q><RE_Q>0</RE_Q>"
                          "<P_RE_M>%3</P_RE_M><RE_M>0</RE_M><P_RE_FE>%4</P_RE_FE><RE_FE>0</RE_FE>"
                          "<RE_DATE>2026-12-01 08:00:00.0</RE_DATE><RE_IS_DATE>2026-12-05</RE_IS_DATE>"
                          "<RE_LI_DATE>2026-12-20</RE_LI_DATE><RE_T>%5</RE_T></REC>")
        .arg(QLatin1String(commodity), QLatin1String(offered), QLatin1String(money), QLatin1String(fees),
             QLatin1String(type));
}

} // namespace

// ---------------------------------------------------------------- records

// Every request in the M3 element names and order: an empty commodity asks for every issue
// (an empty element, not a missing one), quantities go out as typed, the register date
// byte for byte, the dates as the fields hold them.
TEST(IssueM3SubscriptionRecords, RequestsWriteTheM3Documents)
{
    auto all = std::make_shared<Issue_IssueCommodityRequestVO>();
    all->userID = QStringLiteral("T1");
    all->commodityID = QStringLiteral("");
    all->sessionID = QStringLiteral("88");
    auto one = std::make_shared<Issue_IssueCommodityRequestVO>(*all);
    one->commodityID = QStringLiteral("110101");
    auto detail = std::make_shared<Issue_IssueCommodityDetailRequestVO>();
    detail->userID = QStringLiteral("T1");
    detail->commodityID = QStringLiteral("110101");
    detail->sessionID = QStringLiteral("88");
    auto order = std::make_shared<Issue_IssueOrderRequestVO>();
    order->userID = QStringLiteral("T1");
    order->commodityID = QStringLiteral("110101");
    order->issueQTY = QStringLiteral("30abc");
    order->sessionID = QStringLiteral("88");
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
    sure->registerDate = QStringLiteral(" 2026-12-01 08:00:00.0");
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        EXPECT_EQ(c.request->getXmlString(true), kHead.arg(QLatin1String(c.protocol)) + QString::fromUtf8(c.elements) +
                                                     QStringLiteral("</REQ></DWIK_MOBILE>"));
    }
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("IssueSaleM3_")).isEmpty())
        << RecordRegistry::problems().join(u'\n').toStdString();
}

// Replies: the detail's issued quantity read as a decimal and cut, codes outside their
// tables kept as read, a list without RESULTLIST giving no rows, rows of the module's
// classes; the history rows carry the thirteen placement elements.
TEST(IssueM3SubscriptionRecords, RepliesReadTheM3Elements)
{
    Issue_IssueCommodityDetailRequestVO detailRequest;
    const auto detail = parse<IssueSale_IssueCommodityDetailResponseVO>(detailRequest, ok(kDetail));
    ASSERT_TRUE(detail && detail->result);
    const auto* terms = dynamic_cast<const IssueSaleM3_IssueCommodityDetailResultVO*>(detail->result.get());
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->issueQuantityValue(), 100000);
    EXPECT_EQ(terms->maxAbleQuantityValue(), 80);
    EXPECT_EQ(terms->minChangeQuantityValue(), 10);
    EXPECT_EQ(terms->className(), QStringLiteral("Issue_IssueCommodityDetailResultVO"));

    Issue_IssueCommodityRequestVO issuesRequest;
    const auto issues = parse<IssueSale_IssueCommodityResponseVO>(issuesRequest,
                                                                  ok(QStringLiteral("<TTLREC>1</TTLREC>")) +
                                                                      QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(kIssueRow));
    ASSERT_TRUE(issues && issues->resultList && issues->resultList->issueCommodityArray.size() == 1);
    const auto& issue = *issues->resultList->issueCommodityArray.first();
    EXPECT_EQ(issue.className(), QStringLiteral("Issue_IssueCommodityInfo"));
    EXPECT_EQ(issue.issuePriceValue(), 20.0);
    EXPECT_EQ(issue.endDate, QStringLiteral("2026-12-30"));
    EXPECT_EQ(dynamic_cast<const IssueSaleM3_IssueCommodityInfo&>(issue).broker, QStringLiteral("M001"));

    Issue_IssueOrderQueryRequestVO ordersRequest;
    const auto orders = parse<IssueSaleM3_IssueOrderQueryResponseVO>(
        ordersRequest, ok() + QStringLiteral("<RESULTLIST><REC><OR_N>9</OR_N><STA>4</STA><IC>1000.5</IC><S_N>0</S_N>"
                                             "</REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList && orders->resultList->orderQueryArray.size() == 1);
    const auto& order = *orders->resultList->orderQueryArray.first();
    EXPECT_EQ(order.orderStateValue(), 4);
    EXPECT_EQ(order.icValue(), 1000.5);
    EXPECT_TRUE(order.commodityName.isNull());
    EXPECT_EQ(order.className(), QStringLiteral("Issue_IssueOrderQueryInfo"));

    Issue_IssueTradeQueryRequestVO dealsRequest;
    const auto none = parse<IssueSaleM3_IssueTradeQueryResponseVO>(dealsRequest, ok());
    ASSERT_TRUE(none && none->result);
    EXPECT_EQ(none->result->retCode(), 0);
    EXPECT_FALSE(none->resultList && !none->resultList->tradeQueryArray.isEmpty()) << "no RESULTLIST, no rows";
    const auto deals = parse<IssueSaleM3_IssueTradeQueryResponseVO>(
        dealsRequest, ok() + QStringLiteral("<RESULTLIST><REC><TR_N>5</TR_N><SE_F>2</SE_F></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList && deals->resultList->tradeQueryArray.size() == 1);
    EXPECT_EQ(deals->resultList->tradeQueryArray.first()->seCategoryValue(), 2);

    Issue_HReissueCommodityRequestVO historyRequest;
    const auto history = parse<IssueSaleM3_HReissueCommodityResponseVO>(
        historyRequest, ok() + QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(placementRow("110001", "300", "6000.00", "30.00", "1")));
    ASSERT_TRUE(history && history->resultList && history->resultList->hReissueCommodityArray.size() == 1);
    const auto& past = *history->resultList->hReissueCommodityArray.first();
    EXPECT_EQ(past.className(), QStringLiteral("Issue_HReissueCommodityInfo"));
    EXPECT_EQ(past.registerDate, QStringLiteral("2026-12-01 08:00:00.0"));
    EXPECT_EQ(past.advanceReissueQuantityValue(), 300);
    EXPECT_EQ(past.reissueTypeValue(), 1);
}

// ---------------------------------------------------------------- rules

// The form's four checks in their order (an empty field and zero share one key), each
// number read by its leading integer.
TEST(IssueM3SubscriptionRules, ChecksInTheirOrder)
{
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
        {"trailing letters check as the number", "30abc", "100", "10", "10", ""},
        {"a negative quantity fails the minimum", "-10", "100", "0", "10", "txIssueOrderQuantitybuxiaoyuzuixiao"},
        {"before the terms every limit is 0: any quantity is above", "10", "", "", "", "txIssueOrderQuantitybudayuzuida"},
        {"before the terms an empty field is zero", "", "", "", "", "txIssueOrderQuantityIsdayu0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleFailedCheck(issueSaleM3SubscriptionChecks(), QString::fromUtf8(c.quantity),
                                       QString::fromUtf8(c.max), QString::fromUtf8(c.min), QString::fromUtf8(c.step)),
                  QLatin1String(c.key));
    }
}

// Placement money and fees: unit values as six-decimal texts of the offer, amounts to the
// nearest hundredth with halves away from zero; an offer of nothing shows "--".
TEST(IssueM3SubscriptionRules, PlacementAmounts)
{
    EXPECT_EQ(issueSaleM3PlacementUnit(6000.00, 300), QStringLiteral("20.000000"));
    EXPECT_EQ(issueSaleM3PlacementUnit(30.00, 300), QStringLiteral("0.100000"));
    EXPECT_EQ(issueSaleM3PlacementUnit(100.00, 3), QStringLiteral("33.333333"));
    EXPECT_TRUE(issueSaleM3PlacementUnit(6000.00, 0).isNull());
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
        {"letters after the number", "2x", QStringLiteral("20.000000"), "40.00"},
        {"no number", "abc", QStringLiteral("20.000000"), "0.00"},
        {"an offer of nothing", "5", QString(), "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleM3PlacementAmount(QString::fromUtf8(c.quantity), c.unit), QLatin1String(c.shown));
    }
}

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
        SCOPED_TRACE(std::string(c.quantity) + " of " + c.offered);
        EXPECT_EQ(issueSaleM3PlacementCheck(QString::fromUtf8(c.quantity), QString::fromUtf8(c.offered)),
                  QLatin1String(c.key));
    }
}

// ---------------------------------------------------------------- screens

namespace {

class IssueM3SubscriptionTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        IssueTrade::registerScreens();
        memory = Issue_MemoryData::GetInstance();
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = QStringLiteral("1");
        session.sessionID = 88;
        session.communicateURL = servlet.url(kPath);
        session.httpTrade = std::make_shared<HttpTrade>(servlet.url(kPath));
        session.tradeManagerCommunicate = &host;
        memory->refill(session);
        issueSaleGallery::publishDemoDay(memory, {{"110001", "青花瓷瓶", "11.00", "9.00", "10.00"}},
                                         {"110001", "青花瓷瓶", "100", "1000.00", "0.00", "1020.00"});
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->resize(390, 844);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        memory.reset();
        SessionStore::disposeProfile(issueM3Profile().module);
        RetiredThreads::reapAll();
        Clock::setCurrent(nullptr);
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    static QString alertText()
    {
        AlertController* top = AlertController::topAlert();
        return top ? top->message() : QString();
    }
    static bool waitAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000); }
    static void pressAlert(int index)
    {
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(index);
        settle();
    }
    static QString text(const char* key) { return issueM3Profile().module.bundle().localizedString(QLatin1String(key)); }
    // A form pushed from the list for the issue row, its terms shown.
    Issue_IssueOrderVC* openForm()
    {
        servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
        servlet.script(QStringLiteral("issue_commodity_detail"),
                       {protocolResult(QStringLiteral("issue_commodity_detail"), 0, {}, kDetail)});
        auto* list = show(new Issue_IssueCommodityVC);
        if (!pumpUntil([&] { return list->dataArray().size() == 1; }, 10000)) return nullptr;
        list->btnClickHandle(0);
        settle();
        auto* form = qobject_cast<Issue_IssueOrderVC*>(nav->topViewController());
        if (form) pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("80"); }, 10000);
        return form;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    ProtocolServlet servlet;
    RecordingHost host;
    std::shared_ptr<IssueSale_MemoryData> memory;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace

// The subscription container's three tabs are the module's pages, not placeholders.
TEST_F(IssueM3SubscriptionTest, ContainerShowsTheSubscriptionPages)
{
    Issue_QueryMainViewController container;
    container.loadViewIfNeeded();
    const char* pages[] = {"Issue_IssueCommodityVC", "Issue_ReissueCommodityVC", "Issue_QueryEnquiryViewController"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QLatin1String(container.pageController(i)->metaObject()->className()),
                  QStringLiteral("qorv::") + QLatin1String(pages[i]));
}

// From the list the form gets the session's trader and the market's URL and asks the
// terms there: the labels show them, the all button copies the trader's room.
TEST_F(IssueM3SubscriptionTest, FormShowsTheTermsOfTheDetail)
{
    Issue_IssueOrderVC* form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->commodityURL, servlet.url(kPath));
    EXPECT_EQ(form->trader.sessionID, QStringLiteral("88"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_commodity"), QStringLiteral("C_I")), QString(""));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_commodity_detail"), QStringLiteral("C_I")), QStringLiteral("110101"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_commodity_detail"), QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(form->issuePriceLabel->text(), QStringLiteral("20.00"));
    EXPECT_EQ(form->issueQuantityLabel->text(), QStringLiteral("100000"));
    EXPECT_EQ(form->maxQuantityLabel->text(), QStringLiteral("100"));
    EXPECT_EQ(form->minChangeQuantityLabel->text(), QStringLiteral("10"));
    form->btnAllQuantityClick();
    EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("80"));
}

// The re-check's three outcomes: rows open the confirmation, none posts the module's
// "issue stopped", alerts and goes back, a refusal shows the server's message; an
// application is sent as typed once, a tap while it is out does nothing, and the
// accepted one posts the firm-status notification and goes back.
TEST_F(IssueM3SubscriptionTest, RecheckThenApplyOnce)
{
    Issue_IssueOrderVC* form = openForm();
    ASSERT_TRUE(form);
    // Refused re-check.
    servlet.script(QStringLiteral("issue_commodity"),
                   {protocolResult(QStringLiteral("issue_commodity"), -5, QStringLiteral("暂停申购"))});
    form->issueQuantityTF->setText(QStringLiteral("30abc"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("暂停申购"));
    pressAlert(0);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_order")), 0);

    // Rows: the confirmation, then the application, which answers late.
    servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
    int posts = 0;
    ModuleNotifications::observe(issueM3Profile().module, QStringLiteral("Issue_broadcast_frim_status"), window.get(),
                                 [&](const Notification&) { ++posts; });
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("issue_order_isOK"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_commodity"), QStringLiteral("C_I")), QStringLiteral("110101"));
    int applications = 0;
    servlet.server.setHandler([&](const RecordedRequest&) {
        ++applications;
        FakeReply r;
        r.delayMs = 300;
        r.body = protocolResult(QStringLiteral("issue_order"), 0);
        return r;
    });
    pressAlert(0);
    EXPECT_TRUE(form->isApplying());
    form->btnSubmitClick();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap while applying asks nothing";
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(applications, 1);
    EXPECT_EQ(alertText(), text("issueOrderQuantitySuccess"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(servlet.server.requests().last().body.contains("<I_QTY>30abc</I_QTY>"), true);
    pressAlert(0);
    EXPECT_NE(nav->topViewController(), form);
}

// No rows in the re-check: the module's "issue stopped" goes out, the stop alert pops the
// form, and the list asks again when it shows; another module's post changes nothing.
TEST_F(IssueM3SubscriptionTest, StoppedIssueClosesTheFormAndRefreshesTheList)
{
    Issue_IssueOrderVC* form = openForm();
    ASSERT_TRUE(form);
    auto* list = qobject_cast<Issue_IssueCommodityVC*>(nav->viewControllers().value(1));
    ASSERT_TRUE(list);
    const int listed = servlet.count(QStringLiteral("issue_commodity"));
    servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", QString())});
    form->issueQuantityTF->setText(QStringLiteral("30"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("issueOrderIsStop"));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_order")), 0);
    pressAlert(0);
    EXPECT_EQ(nav->topViewController(), list);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_commodity")) == listed + 2; }, 10000))
        << "the re-check, then the list's query on its return";
}

// Back on the list: under 21 whole seconds away nothing is asked, at 21 it asks; the
// module's "issue stopped" makes the next return ask at once; another module's post of the
// same name changes nothing.
TEST_F(IssueM3SubscriptionTest, ListRefreshRule)
{
    servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
    auto* list = show(new Issue_IssueCommodityVC);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_commodity")) == 1; }, 10000));
    auto* cover = new ViewController;
    const auto awayFor = [&](qint64 ms) {
        nav->pushViewController(cover, false);
        settle();
        clock->advance(ms);
        nav->popViewController(false);
        settle();
        cover = new ViewController;
    };
    awayFor(20999);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_commodity")), 1) << "20.999 s is 20 whole seconds";
    awayFor(21000);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_commodity")) == 2; }, 10000));

    ModuleProfile other = issueM3Profile().module;
    other.classPrefix = QStringLiteral("SaleM3_");
    nav->pushViewController(cover, false);
    settle();
    ModuleNotifications::post(other, QStringLiteral("Issue_broadcast_change_issueorder"));
    nav->popViewController(false);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_commodity")), 2) << "another module's post";
    cover = new ViewController;
    nav->pushViewController(cover, false);
    settle();
    ModuleNotifications::post(issueM3Profile().module, QStringLiteral("Issue_broadcast_change_issueorder"));
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_commodity")) == 3; }, 10000));
    EXPECT_EQ(nav->topViewController(), list);
}

// The date-range lists: today to today at load, equal dates sent, a start after the end
// refused with each screen's own alert and nothing sent, one card opened at a time, and a
// refused reply keeping the rows.
TEST_F(IssueM3SubscriptionTest, DateRangeLists)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    struct Case {
        const char* protocol;
        std::function<IssueSaleM3_DateRangeQueryVC*()> make;
        QString rows;
        QString refusal;
        QString button;
        const char* firstLabel;   // a short card's field and what it shows
        const char* firstText;
    } cases[] = {
        {"issue_order_query", [] { return new Issue_IssueOrderQueryVC; },
         QStringLiteral("<REC><OR_N>9</OR_N><CO_I>110101</CO_I><STA>4</STA><QTY>30</QTY><PRI>20</PRI><IC>600</IC></REC>"
                        "<REC><OR_N>8</OR_N><CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><STA>1</STA></REC>"),
         QStringLiteral("结束日期不应小于开始日期，请重新选择!"), QStringLiteral("确定"), "orderState", "--"},
        {"issue_trade_query", [] { return new Issue_IssueTradeQueryVC; },
         QStringLiteral("<REC><TR_N>5</TR_N><CO_I>110001</CO_I><CO_N>别名</CO_N><SE_F>2</SE_F><QTY>30</QTY></REC>"
                        "<REC><TR_N>6</TR_N><CO_I>110001</CO_I><SE_F>1</SE_F></REC>"),
         QStringLiteral("结束日期不应小于开始日期！"), text("confirmButtonTitile"), "seCategory", ""},
        {"h_reissue_commodity", [] { return new Issue_HReissueCommodityVC; },
         placementRow("110001", "300", "6000.00", "30.00", "1") + placementRow("110002", "0", "0", "0", "0"),
         text("startDate_endDate_error"), text("confirmButtonTitile"), "reissueMoney", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        const QString protocol = QLatin1String(c.protocol);
        servlet.script(protocol, {listOf(c.protocol, c.rows), protocolResult(protocol, -7, QStringLiteral("查询失败"))});
        IssueSaleM3_DateRangeQueryVC* screen = show(c.make());
        ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 2; }, 10000));
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("S_D")), today);
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("E_D")), today);
        EXPECT_EQ(screen->dateList()->startDateField()->text(), today);
        EXPECT_EQ(screen->cardList()->rows().first().text(QLatin1String(c.firstLabel)), QString::fromUtf8(c.firstText));
        EXPECT_FALSE(screen->dateList()->noDataView()->isVisible());

        // One card open at a time, kept by position.
        screen->cardList()->buttonShowLongCellClick(0);
        screen->cardList()->buttonShowLongCellClick(1);
        EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1);

        // A start after the end: the screen's alert, nothing sent.
        const int sent = servlet.count(protocol);
        screen->dateList()->startDateField()->setText(QStringLiteral("2026-12-02"));
        screen->dateList()->endDateField()->setText(QStringLiteral("2026-12-01"));
        EXPECT_FALSE(screen->query());
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), c.refusal);
        ASSERT_EQ(AlertController::topAlert()->actions().size(), 1);
        EXPECT_EQ(AlertController::topAlert()->actions().first()->title(), c.button);
        pressAlert(0);
        EXPECT_EQ(servlet.count(protocol), sent);

        // Equal dates go out; the refusal keeps the rows and the open card.
        screen->dateList()->startDateField()->setText(QStringLiteral("2026-12-01"));
        EXPECT_TRUE(screen->query());
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), QStringLiteral("查询失败"));
        pressAlert(0);
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("S_D")), QStringLiteral("2026-12-01"));
        EXPECT_EQ(screen->dataArray().size(), 2);
        EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1);
        nav->popViewController(false);
        settle();
    }
}

// The trade list names the commodity as the day knows it; the order list shows the row's
// own name, or its code without one.
TEST_F(IssueM3SubscriptionTest, DateRangeNames)
{
    servlet.script(QStringLiteral("issue_trade_query"),
                   {listOf("issue_trade_query", QStringLiteral("<REC><TR_N>5</TR_N><CO_I>110001</CO_I><CO_N>别名</CO_N></REC>"))});
    auto* deals = show(new Issue_IssueTradeQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(deals->cardList()->rows().first().text(QStringLiteral("commodityName")), QStringLiteral("青花瓷瓶"));
    nav->popViewController(false);
    servlet.script(QStringLiteral("issue_order_query"),
                   {listOf("issue_order_query", QStringLiteral("<REC><OR_N>9</OR_N><CO_I>110101</CO_I></REC>"))});
    auto* orders = show(new Issue_IssueOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("commodityName")), QStringLiteral("110101"));
}

// Placement: an already placed row refuses its take-up; an open one hands the take-up its
// units and register date; money and fees follow the quantity; the checks; the
// confirmation document; the accepted take-up re-queries the list while its alert is up.
TEST_F(IssueM3SubscriptionTest, PlacementTakeUp)
{
    servlet.script(QStringLiteral("reissue_commodity"),
                   {listOf("reissue_commodity", placementRow("110001", "300", "6000.00", "30.00", "0") +
                                                    placementRow("110002", "200", "10000.00", "50.00", "1") +
                                                    placementRow("110003", "0", "0", "0", "0"))});
    auto* list = show(new Issue_ReissueCommodityVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    EXPECT_EQ(list->cardList()->rows().at(1).text(QStringLiteral("reissueType")), text("reissueType1"));

    list->peishouButtonCilck(1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("commodityIsReissue"));
    pressAlert(0);
    EXPECT_EQ(nav->topViewController(), list);

    // An offer of nothing: "--" and every quantity refused.
    list->peishouButtonCilck(2);
    auto* empty = qobject_cast<Issue_ReissueCommoditySureVC*>(nav->topViewController());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->labelPrice->text(), QStringLiteral("--"));
    empty->quantityTF->setText(QStringLiteral("1"));
    empty->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("txReissueQuantityIsUpMax"));
    pressAlert(0);
    nav->popViewController(false);
    settle();

    list->peishouButtonCilck(0);
    auto* sure = qobject_cast<Issue_ReissueCommoditySureVC*>(nav->topViewController());
    ASSERT_TRUE(sure);
    EXPECT_EQ(sure->price, QStringLiteral("20.000000"));
    EXPECT_EQ(sure->fee, QStringLiteral("0.100000"));
    EXPECT_EQ(sure->quantityTF->text(), QStringLiteral("300"));
    EXPECT_EQ(sure->labelPrice->text(), QStringLiteral("6000.00"));
    EXPECT_EQ(sure->labelFee->text(), QStringLiteral("30.00"));
    sure->quantityTF->setText(QStringLiteral("150"));
    EXPECT_EQ(sure->labelPrice->text(), QStringLiteral("3000.00"));
    EXPECT_EQ(sure->labelFee->text(), QStringLiteral("15.00"));
    for (const auto& [typed, key] : {std::pair<const char*, const char*>{"301", "txReissueQuantityIsUpMax"},
                                     {"", "txReissueQuantityIsNil"}, {"abc", "txReissueQuantityIsNil"}}) {
        sure->quantityTF->setText(QString::fromUtf8(typed));
        sure->btnSubReissueMakeSureClick();
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), text(key)) << typed;
        pressAlert(0);
    }
    EXPECT_EQ(servlet.count(QStringLiteral("reissue_commodity_sure")), 0);

    const int listed = servlet.count(QStringLiteral("reissue_commodity"));
    servlet.script(QStringLiteral("reissue_commodity_sure"), {protocolResult(QStringLiteral("reissue_commodity_sure"), 0)});
    sure->quantityTF->setText(QStringLiteral("0150"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("reissue_issue_isOK"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(alertText(), text("issuebudayuzuidaSuccess"));
    EXPECT_EQ(servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("R_D")),
              QStringLiteral("2026-12-01 08:00:00.0"));
    EXPECT_EQ(servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("QUANTITY")), QStringLiteral("0150"));
    EXPECT_EQ(servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("C_I")), QStringLiteral("110001"));
    EXPECT_TRUE(sure->quantityTF->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("reissue_commodity")) == listed + 1; }, 10000))
        << "the list asks again while the alert is up";
    pressAlert(0);
    EXPECT_EQ(nav->topViewController(), list);
}
