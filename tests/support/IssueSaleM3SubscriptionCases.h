#pragma once
// The M3 subscription and placement screens as a twin walks them, on a loopback
// communicate servlet: the container's pages, the form's terms, re-check and single
// application, a stopped issue, the list's refresh rule, the date-range lists and the
// placement take-up. Each module of the generation instantiates the suite with its twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       static const IssueSaleM3SubscriptionNames& names();
//       static void registerScreens();
//       using Container, List, Form, Placements, Sure, Orders, Deals, History = its classes;
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, IssueSaleM3SubscriptionScreens, Twin);
#include "HttpTrade/HttpTrade.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/SessionStore.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/FieldInput.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace qorv::test::m3subscription {

inline const QString kPath = QStringLiteral("/trade_mobile/communicateServlet");

inline QString ok(const QString& more = {})
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>").arg(more);
}

inline QByteArray listOf(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                        "<RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

inline const QString kIssueRow = QStringLiteral("<REC><CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><BR>M001</BR><PRC>20.00</PRC>"
                                         "<QTY>100000</QTY><S_D>2026-12-01</S_D><E_D>2026-12-30</E_D></REC>");
inline const QString kDetail = QStringLiteral("<CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><PRC>20</PRC><QTY>100000.9</QTY>"
                                       "<MIN_A>10</MIN_A><MAX_A>100</MAX_A><CH_A>10</CH_A><S_D>2026-12-01</S_D>"
                                       "<E_D>2026-12-30</E_D><MAX_CA>80</MAX_CA>");

inline QString placementRow(const char* commodity, const char* offered, const char* money, const char* fees, const char* type)
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><RE_A>100000</RE_A><RE_P>20.00</RE_P><P_RE_Q>%2</P_RE_Q><RE_Q>0</RE_Q>"
                          "<P_RE_M>%3</P_RE_M><RE_M>0</RE_M><P_RE_FE>%4</P_RE_FE><RE_FE>0</RE_FE>"
                          "<RE_DATE>2026-12-01 08:00:00.0</RE_DATE><RE_IS_DATE>2026-12-05</RE_IS_DATE>"
                          "<RE_LI_DATE>2026-12-20</RE_LI_DATE><RE_T>%5</RE_T></REC>")
        .arg(QLatin1String(commodity), QLatin1String(offered), QLatin1String(money), QLatin1String(fees),
             QLatin1String(type));
}

template <typename Twin>
class IssueSaleM3SubscriptionScreens : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        Twin::registerScreens();
        memory = IssueSale_MemoryData::forProfile(Twin::profile());
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = Twin::profile().module.tradeModeID;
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
        SessionStore::disposeProfile(Twin::profile().module);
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
    static QString text(const char* key) { return Twin::profile().module.bundle().localizedString(QLatin1String(key)); }
    // A form pushed from the list for the issue row, its terms shown.
    typename Twin::Form* openForm()
    {
        servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
        servlet.script(QStringLiteral("issue_commodity_detail"),
                       {protocolResult(QStringLiteral("issue_commodity_detail"), 0, {}, kDetail)});
        auto* list = show(new typename Twin::List);
        if (!pumpUntil([&] { return list->dataArray().size() == 1; }, 10000)) return nullptr;
        list->btnClickHandle(0);
        settle();
        auto* form = qobject_cast<typename Twin::Form*>(nav->topViewController());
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

TYPED_TEST_SUITE_P(IssueSaleM3SubscriptionScreens);

// The subscription container's three tabs are the module's pages, not placeholders.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, ContainerShowsTheSubscriptionPages)
{
    typename TypeParam::Container container;
    container.loadViewIfNeeded();
    const char* pages[] = {"IssueCommodityVC", "ReissueCommodityVC", "QueryEnquiryViewController"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QLatin1String(container.pageController(i)->metaObject()->className()),
                  QStringLiteral("qorv::") + TypeParam::profile().module.classPrefix + QLatin1String(pages[i]));
}

// From the list the form gets the session's trader and the market's URL and asks the
// terms there: the labels show them, the all button copies the trader's room.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, FormShowsTheTermsOfTheDetail)
{
    auto* form = this->openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->commodityURL, this->servlet.url(kPath));
    EXPECT_EQ(form->trader.sessionID, QStringLiteral("88"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("issue_commodity"), QStringLiteral("C_I")), QString(""));
    EXPECT_EQ(this->servlet.element(QStringLiteral("issue_commodity_detail"), QStringLiteral("C_I")), QStringLiteral("110101"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("issue_commodity_detail"), QStringLiteral("U")), QStringLiteral("demo001"));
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
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, RecheckThenApplyOnce)
{
    auto* form = this->openForm();
    ASSERT_TRUE(form);
    // An entry with letters after its digits is no quantity: the check refuses it, nothing asked.
    const int listed = this->servlet.count(QStringLiteral("issue_commodity"));
    form->issueQuantityTF->setText(QStringLiteral("30abc"));
    form->btnSubmitClick();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), this->text("txIssueOrderQuantityIsdayu0"));
    this->pressAlert(0);
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("issue_commodity")), listed);

    // Refused re-check.
    this->servlet.script(QStringLiteral("issue_commodity"),
                   {protocolResult(QStringLiteral("issue_commodity"), -5, QStringLiteral("暂停申购"))});
    form->issueQuantityTF->setText(QStringLiteral("30"));
    form->btnSubmitClick();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), QStringLiteral("暂停申购"));
    this->pressAlert(0);
    EXPECT_EQ(this->servlet.count(QStringLiteral("issue_order")), 0);

    // Rows: the confirmation, then the application, which answers late.
    this->servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
    int posts = 0;
    ModuleNotifications::observe(TypeParam::profile().module, TypeParam::names().firmStatus, this->window.get(),
                                 [&](const Notification&) { ++posts; });
    form->btnSubmitClick();
    ASSERT_TRUE(this->waitAlert());
    // The question, and where the module names them, the quantity as it goes out and its
    // money at the issue price of 20.00.
    const QString question = TypeParam::profile().module.bundle().localizedString(TypeParam::names().confirmKey);
    EXPECT_EQ(this->alertText(), TypeParam::names().confirmNamesQuantityAndAmount
                                     ? question + QString::fromUtf8("\n申购数量：30\n申购金额：600.00")
                                     : question);
    EXPECT_EQ(this->servlet.element(QStringLiteral("issue_commodity"), QStringLiteral("C_I")), QStringLiteral("110101"));
    int applications = 0;
    this->servlet.server.setHandler([&](const RecordedRequest&) {
        ++applications;
        FakeReply r;
        r.delayMs = 300;
        r.body = protocolResult(QStringLiteral("issue_order"), 0);
        return r;
    });
    this->pressAlert(0);
    EXPECT_TRUE(form->isApplying());
    form->btnSubmitClick();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap while applying asks nothing";
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(applications, 1);
    EXPECT_EQ(this->alertText(), this->text("issueOrderQuantitySuccess"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(this->servlet.server.requests().last().body.contains("<I_QTY>30</I_QTY>"), true);
    this->pressAlert(0);
    EXPECT_NE(this->nav->topViewController(), form);
}

// The confirmation's money counts the whole entry as the checks read it, at the issue price
// of 20.00: a grouped or full-width quantity as the trader reads it, and an entry that is no
// number gives no money (never the money of its leading digits).
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, TheConfirmationCountsTheWholeEntry)
{
    auto* form = this->openForm();
    ASSERT_TRUE(form);
    const QString question = TypeParam::profile().module.bundle().localizedString(TypeParam::names().confirmKey);
    const struct {
        const char* typed;
        const char* amount;
    } cases[] = {
        {"30", "600.00"}, {"1,000", "20,000.00"}, {"３０", "600.00"}, {"30abc", "--"}, {"1e400", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(form->confirmationText(typed),
                  TypeParam::names().confirmNamesQuantityAndAmount
                      ? question + QString::fromUtf8("\n申购数量：") + typed + QString::fromUtf8("\n申购金额：") +
                            QString::fromUtf8(c.amount)
                      : question);
    }
}

// No rows in the re-check: the module's "issue stopped" goes out, the stop alert pops the
// form, and the list asks again when it shows; another module's post changes nothing.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, StoppedIssueClosesTheFormAndRefreshesTheList)
{
    auto* form = this->openForm();
    ASSERT_TRUE(form);
    auto* list = qobject_cast<typename TypeParam::List*>(this->nav->viewControllers().value(1));
    ASSERT_TRUE(list);
    const int listed = this->servlet.count(QStringLiteral("issue_commodity"));
    this->servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", QString())});
    form->issueQuantityTF->setText(QStringLiteral("30"));
    form->btnSubmitClick();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), this->text("issueOrderIsStop"));
    EXPECT_EQ(this->servlet.count(QStringLiteral("issue_order")), 0);
    this->pressAlert(0);
    EXPECT_EQ(this->nav->topViewController(), list);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("issue_commodity")) == listed + 2; }, 10000))
        << "the re-check, then the list's query on its return";
}

// Back on the list: under 21 whole seconds away nothing is asked, at 21 it asks; the
// module's "issue stopped" makes the next return ask at once; another module's post of the
// same name changes nothing.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, ListRefreshRule)
{
    this->servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", kIssueRow)});
    auto* list = this->show(new typename TypeParam::List);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("issue_commodity")) == 1; }, 10000));
    auto* cover = new ViewController;
    const auto awayFor = [&](qint64 ms) {
        this->nav->pushViewController(cover, false);
        settle();
        this->clock->advance(ms);
        this->nav->popViewController(false);
        settle();
        cover = new ViewController;
    };
    awayFor(20999);
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("issue_commodity")), 1) << "20.999 s is 20 whole seconds";
    awayFor(21000);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("issue_commodity")) == 2; }, 10000));

    ModuleProfile other = TypeParam::profile().module;
    other.classPrefix = QStringLiteral("Other_");
    this->nav->pushViewController(cover, false);
    settle();
    ModuleNotifications::post(other, TypeParam::names().changeIssueOrder);
    this->nav->popViewController(false);
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("issue_commodity")), 2) << "another module's post";
    cover = new ViewController;
    this->nav->pushViewController(cover, false);
    settle();
    ModuleNotifications::post(TypeParam::profile().module, TypeParam::names().changeIssueOrder);
    this->nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("issue_commodity")) == 3; }, 10000));
    EXPECT_EQ(this->nav->topViewController(), list);
}

// The list's card texts: the name, code and dates as received, "--" where the row leaves
// one empty or out.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, ListCardTexts)
{
    const struct {
        const char* name;
        QString row;
        QStringList texts; // commodityName, commodityID, startDate, endDate
    } cases[] = {
        {"a full row", kIssueRow, {"青花新瓷", "110101", "2026-12-01", "2026-12-30"}},
        {"an empty name and no dates",
         QStringLiteral("<REC><CO_I>110102</CO_I><CO_N></CO_N><PRC>20.00</PRC><QTY>100</QTY><S_D></S_D></REC>"),
         {"--", "110102", "--", "--"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->servlet.script(QStringLiteral("issue_commodity"), {listOf("issue_commodity", c.row)});
        auto* list = this->show(new typename TypeParam::List);
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
        list->tableView()->reloadData();
        auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(cell);
        QStringList shown;
        for (const char* key : {"commodityName", "commodityID", "startDate", "endDate"})
            shown << (cell->label(QLatin1String(key)) ? cell->label(QLatin1String(key))->text() : QStringLiteral("(none)"));
        EXPECT_EQ(shown, c.texts);
        this->nav->popViewController(false);
        settle();
    }
}

// The date-range lists: today to today at load, equal dates sent, a start after the end
// refused with each screen's own alert and nothing sent, one card opened at a time (100
// high, the open one as tall as its screen's fields need), and a refused reply keeping the
// rows.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, DateRangeLists)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    struct Case {
        const char* protocol;
        std::function<IssueSaleM3_DateRangeQueryVC*()> make;
        QString rows;
        QString refusal;
        QString button;
        const char* firstLabel;   // a short card's field and what it shows
        QString firstText;
        qreal openHeight;         // the open card's (a closed one is 100 high)
    } cases[] = {
        {"issue_order_query", [] { return new typename TypeParam::Orders; },
         QStringLiteral("<REC><OR_N>9</OR_N><CO_I>110101</CO_I><STA>4</STA><QTY>30</QTY><PRI>20</PRI><IC>600</IC></REC>"
                        "<REC><OR_N>8</OR_N><CO_I>110101</CO_I><CO_N>青花新瓷</CO_N><STA>1</STA></REC>"),
         QStringLiteral("结束日期不应小于开始日期，请重新选择!"), QStringLiteral("确定"), "orderState", TypeParam::names().missingOrderState,
         240},
        {"issue_trade_query", [] { return new typename TypeParam::Deals; },
         QStringLiteral("<REC><TR_N>5</TR_N><CO_I>110001</CO_I><CO_N>别名</CO_N><SE_F>2</SE_F><QTY>30</QTY></REC>"
                        "<REC><TR_N>6</TR_N><CO_I>110001</CO_I><SE_F>1</SE_F></REC>"),
         QStringLiteral("结束日期不应小于开始日期！"), this->text("confirmButtonTitile"), "seCategory", QString(""), 190},
        {"h_reissue_commodity", [] { return new typename TypeParam::History; },
         placementRow("110001", "300", "6000.00", "30.00", "1") + placementRow("110002", "0", "0", "0", "0"),
         this->text("startDate_endDate_error"), this->text("confirmButtonTitile"), "reissueMoney", QStringLiteral("0.00"),
         220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        const QString protocol = QLatin1String(c.protocol);
        this->servlet.script(protocol, {listOf(c.protocol, c.rows), protocolResult(protocol, -7, QStringLiteral("查询失败"))});
        IssueSaleM3_DateRangeQueryVC* screen = this->show(c.make());
        ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 2; }, 10000));
        EXPECT_EQ(this->servlet.element(protocol, QStringLiteral("S_D")), today);
        EXPECT_EQ(this->servlet.element(protocol, QStringLiteral("E_D")), today);
        EXPECT_EQ(screen->dateList()->startDateField()->text(), today);
        EXPECT_EQ(screen->cardList()->rows().first().text(QLatin1String(c.firstLabel)), c.firstText);
        EXPECT_FALSE(screen->dateList()->noDataView()->isVisible());

        // One card open at a time, kept by position.
        screen->cardList()->buttonShowLongCellClick(0);
        screen->cardList()->buttonShowLongCellClick(1);
        EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1);
        EXPECT_EQ(screen->cardList()->heightForRowAtIndexPath(nullptr, IndexPath{0, 0}), 100);
        EXPECT_EQ(screen->cardList()->heightForRowAtIndexPath(nullptr, IndexPath{1, 0}), c.openHeight);

        // A start after the end: the screen's alert, nothing sent.
        const int sent = this->servlet.count(protocol);
        screen->dateList()->startDateField()->setText(QStringLiteral("2026-12-02"));
        screen->dateList()->endDateField()->setText(QStringLiteral("2026-12-01"));
        EXPECT_FALSE(screen->query());
        ASSERT_TRUE(this->waitAlert());
        EXPECT_EQ(this->alertText(), c.refusal);
        ASSERT_EQ(AlertController::topAlert()->actions().size(), 1);
        EXPECT_EQ(AlertController::topAlert()->actions().first()->title(), c.button);
        this->pressAlert(0);
        EXPECT_EQ(this->servlet.count(protocol), sent);

        // Equal dates go out; the refusal keeps the rows and the open card.
        screen->dateList()->startDateField()->setText(QStringLiteral("2026-12-01"));
        EXPECT_TRUE(screen->query());
        ASSERT_TRUE(this->waitAlert());
        EXPECT_EQ(this->alertText(), QStringLiteral("查询失败"));
        this->pressAlert(0);
        EXPECT_EQ(this->servlet.element(protocol, QStringLiteral("S_D")), QStringLiteral("2026-12-01"));
        EXPECT_EQ(screen->dataArray().size(), 2);
        EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1);
        this->nav->popViewController(false);
        settle();
    }
}

// The trade list names the commodity as the day knows it; the order list shows the row's
// own name, or its code without one.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, DateRangeNames)
{
    this->servlet.script(QStringLiteral("issue_trade_query"),
                   {listOf("issue_trade_query", QStringLiteral("<REC><TR_N>5</TR_N><CO_I>110001</CO_I><CO_N>别名</CO_N></REC>"))});
    auto* deals = this->show(new typename TypeParam::Deals);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(deals->cardList()->rows().first().text(QStringLiteral("commodityName")), QStringLiteral("青花瓷瓶"));
    this->nav->popViewController(false);
    this->servlet.script(QStringLiteral("issue_order_query"),
                   {listOf("issue_order_query", QStringLiteral("<REC><OR_N>9</OR_N><CO_I>110101</CO_I></REC>"))});
    auto* orders = this->show(new typename TypeParam::Orders);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("commodityName")), QStringLiteral("110101"));
}

// Placement: an already placed row refuses its take-up; an open one hands the take-up its
// units and register date; money and fees follow the quantity; the checks; the
// confirmation document; the accepted take-up re-queries the list while its alert is up.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, PlacementTakeUp)
{
    this->servlet.script(QStringLiteral("reissue_commodity"),
                   {listOf("reissue_commodity", placementRow("110001", "300", "6000.00", "30.00", "0") +
                                                    placementRow("110002", "200", "10000.00", "50.00", "1") +
                                                    placementRow("110003", "0", "0", "0", "0"))});
    auto* list = this->show(new typename TypeParam::Placements);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    EXPECT_EQ(list->cardList()->rows().at(1).text(QStringLiteral("reissueType")), this->text("reissueType1"));

    list->peishouButtonCilck(1);
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), this->text("commodityIsReissue"));
    this->pressAlert(0);
    EXPECT_EQ(this->nav->topViewController(), list);

    // An offer of nothing: "--" and every quantity refused.
    list->peishouButtonCilck(2);
    auto* empty = qobject_cast<typename TypeParam::Sure*>(this->nav->topViewController());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->labelPrice->text(), QStringLiteral("--"));
    empty->quantityTF->setText(QStringLiteral("1"));
    empty->btnSubReissueMakeSureClick();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), this->text("txReissueQuantityIsUpMax"));
    this->pressAlert(0);
    this->nav->popViewController(false);
    settle();

    list->peishouButtonCilck(0);
    auto* sure = qobject_cast<typename TypeParam::Sure*>(this->nav->topViewController());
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
        ASSERT_TRUE(this->waitAlert());
        EXPECT_EQ(this->alertText(), this->text(key)) << typed;
        this->pressAlert(0);
    }
    EXPECT_EQ(this->servlet.count(QStringLiteral("reissue_commodity_sure")), 0);

    const int listed = this->servlet.count(QStringLiteral("reissue_commodity"));
    this->servlet.script(QStringLiteral("reissue_commodity_sure"), {protocolResult(QStringLiteral("reissue_commodity_sure"), 0)});
    sure->quantityTF->setText(QStringLiteral("0150"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), this->text("reissue_issue_isOK"));
    this->pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(this->alertText(), this->text("issuebudayuzuidaSuccess"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("R_D")),
              QStringLiteral("2026-12-01 08:00:00.0"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("QUANTITY")), QStringLiteral("0150"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("C_I")), QStringLiteral("110001"));
    EXPECT_TRUE(sure->quantityTF->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("reissue_commodity")) == listed + 1; }, 10000))
        << "the list asks again while the alert is up";
    this->pressAlert(0);
    EXPECT_EQ(this->nav->topViewController(), list);
}

// A reply without a return code cannot be read as a success: the list keeps its rows and
// the trader sees the transport's failure, not an empty list.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, AReplyWithoutReturnCodeFails)
{
    this->servlet.script(QStringLiteral("reissue_commodity"),
                         {listOf("reissue_commodity", placementRow("110001", "300", "6000.00", "30.00", "0")),
                          protocolReply(QStringLiteral("reissue_commodity"),
                                        QStringLiteral("<RESULT><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"))});
    auto* list = this->show(new typename TypeParam::Placements);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    list->query();
    ASSERT_TRUE(this->waitAlert());
    EXPECT_EQ(this->alertText(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
    EXPECT_EQ(list->dataArray().size(), 1);
    EXPECT_EQ(this->servlet.count(QStringLiteral("reissue_commodity")), 2);
}

// A placement taken up reads as an offer and a take-up: its open card offers no second
// take-up, its state reads taken up, and the offered quantity and money are captioned as
// the offer (预配), not as what may still be taken, which read as 300 more to take after
// 100 were taken. An open placement keeps its button.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, ATakenUpPlacementOffersNoSecondTakeUp)
{
    this->servlet.script(QStringLiteral("reissue_commodity"),
                   {listOf("reissue_commodity", placementRow("110001", "300", "6000.00", "30.00", "0") +
                                                    placementRow("110002", "300", "6000.00", "30.00", "1"))});
    auto* list = this->show(new typename TypeParam::Placements);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    EXPECT_EQ(list->title(), this->text("reissueQueryTitle"));
    const struct {
        int section;
        bool offered;
        const char* state;
    } cases[] = {{0, true, "reissueType0"}, {1, false, "reissueType1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        list->cardList()->buttonShowLongCellClick(c.section);
        settle();
        ListCard* card = list->cardList()->longCard();
        ASSERT_TRUE(card);
        // 220 points open (100 closed), every line of it on the card.
        EXPECT_EQ(card->height(), 220);
        for (const Label* l : card->findChildren<Label*>())
            if (l->isVisibleTo(card)) EXPECT_LE(l->geometry().bottom(), card->height()) << l->objectName().toStdString();
        auto* button = card->template findChild<Button*>(QStringLiteral("peishouButton"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isVisibleTo(card), c.offered);
        EXPECT_EQ(card->label(QStringLiteral("reissueType"))->text(), this->text(c.state));
        for (const char* key : {"advanceReissueQuantity", "advanceReissueMoney", "advanceReissueFees"}) {
            // The caption nearest left of the value, on its line.
            const Label* value = card->label(QLatin1String(key));
            ASSERT_TRUE(value) << key;
            const Label* caption = nullptr;
            for (const Label* l : card->captionLabels())
                if (l->geometry().center().y() == value->geometry().center().y() && l->x() < value->x() &&
                    (!caption || l->x() > caption->x()))
                    caption = l;
            ASSERT_TRUE(caption) << key;
            EXPECT_TRUE(caption->text().startsWith(QString::fromUtf8("预配"))) << key << ": " << caption->text().toStdString();
        }
    }
    EXPECT_NE(this->text("reissueType0"), this->text("reissueType1"));
    list->cardList()->buttonHideLongCellClick(1);
    settle();
    EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), {1, 0}), 100);
}

// A quantity entered in full width, however it comes (keys, a paste over what the form
// proposed, an input method's commits), goes out as plain digits in the subscription and
// the placement take-up: "２０" and "１０" once went out as typed, to a centre that reads
// ASCII digits only.
TYPED_TEST_P(IssueSaleM3SubscriptionScreens, AQuantityEnteredInFullWidthGoesOutPlain)
{
    this->servlet.script(QStringLiteral("issue_order"), {protocolResult(QStringLiteral("issue_order"), 0)});
    this->servlet.script(QStringLiteral("reissue_commodity_sure"),
                         {protocolResult(QStringLiteral("reissue_commodity_sure"), 0)});
    for (const auto& way : fieldinput::kWays) {
        SCOPED_TRACE(way.name);
        auto* form = this->openForm();
        ASSERT_TRUE(form);
        form->btnAllQuantityClick();
        form->issueQuantityTF->selectAll();
        way.enter(form->issueQuantityTF, QString::fromUtf8("３０"));
        EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("30"));
        const int applied = this->servlet.count(QStringLiteral("issue_order"));
        form->btnSubmitClick();
        ASSERT_TRUE(this->waitAlert());
        this->pressAlert(0);
        ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("issue_order")) == applied + 1; }, 10000));
        EXPECT_EQ(this->servlet.element(QStringLiteral("issue_order"), QStringLiteral("I_QTY")), QStringLiteral("30"));
        ASSERT_TRUE(this->waitAlert());
        AlertController::dismissPresentedAlerts();
        this->nav->popToRootViewController(false);
        settle();

        this->servlet.script(QStringLiteral("reissue_commodity"),
                             {listOf("reissue_commodity", placementRow("110001", "300", "6000.00", "30.00", "0"))});
        auto* list = this->show(new typename TypeParam::Placements);
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
        list->peishouButtonCilck(0);
        auto* sure = qobject_cast<typename TypeParam::Sure*>(this->nav->topViewController());
        ASSERT_TRUE(sure);
        sure->quantityTF->selectAll();
        way.enter(sure->quantityTF, QString::fromUtf8("１５０"));
        EXPECT_EQ(sure->quantityTF->text(), QStringLiteral("150"));
        EXPECT_EQ(sure->labelPrice->text(), QStringLiteral("3000.00"));
        const int taken = this->servlet.count(QStringLiteral("reissue_commodity_sure"));
        sure->btnSubReissueMakeSureClick();
        ASSERT_TRUE(this->waitAlert());
        this->pressAlert(0);
        ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("reissue_commodity_sure")) == taken + 1; },
                              10000));
        EXPECT_EQ(this->servlet.element(QStringLiteral("reissue_commodity_sure"), QStringLiteral("QUANTITY")),
                  QStringLiteral("150"));
        ASSERT_TRUE(this->waitAlert());
        AlertController::dismissPresentedAlerts();
        this->nav->popToRootViewController(false);
        settle();
    }
}

REGISTER_TYPED_TEST_SUITE_P(IssueSaleM3SubscriptionScreens, AReplyWithoutReturnCodeFails, ContainerShowsTheSubscriptionPages, FormShowsTheTermsOfTheDetail,
                            RecheckThenApplyOnce, TheConfirmationCountsTheWholeEntry, StoppedIssueClosesTheFormAndRefreshesTheList, ListRefreshRule, ListCardTexts,
                            DateRangeLists, DateRangeNames, PlacementTakeUp, ATakenUpPlacementOffersNoSecondTakeUp,
                            AQuantityEnteredInFullWidthGoesOutPlain);

} // namespace qorv::test::m3subscription
