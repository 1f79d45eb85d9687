#include "FrameworkInterface/PlaceholderViewController.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_SubscribeScreens.h"
#include "IssueM6FeatureFixture.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Style.h"
#include "TradeKit/NoDataView.h"
#include "support/FailExchange.h"
#include "support/FieldInput.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueM6SubscriptionTest : public IssueM6FeatureTest {
protected:
    static std::shared_ptr<IssueM6_IssueCommodityInfo> issueRow()
    {
        auto row = std::make_shared<IssueM6_IssueCommodityInfo>();
        row->planID = QStringLiteral("IP7");
        row->commodityID = QStringLiteral("9001");
        row->commodityName = QStringLiteral("新茶");
        row->issuePrice = QStringLiteral("12.5");
        row->issueQuantity = QStringLiteral("100000");
        row->issueMaxQuantity = QStringLiteral("500");
        row->issueMinQuantity = QStringLiteral("10");
        row->issueMinChangeQuantity = QStringLiteral("10");
        return row;
    }
};

} // namespace

// The three containers the subscription door opens (keys 6, 7 and 8) show the module's
// own screens in place of their placeholders, as the bill container does.
TEST_F(IssueM6SubscriptionTest, ContainersShowTheFeatureScreens)
{
    struct Case {
        ViewController* container;
        QStringList pages;
    } cases[] = {
        {new IssueM6_QueryMainViewController,
         {"IssueM6_IssueCommodityVC", "IssueM6_IssueOrderQueryVC", "IssueM6_IssueTradeQueryVC"}},
        {new IssueM6_IssueRadtoViewController, {"IssueM6_IssueRatioassignVC", "IssueM6_IssueRatioassignQueryVC"}},
        {new IssueM6_IssueSpecassignMainViewController,
         {"IssueM6_IssuepecassignOrderVC", "IssueM6_IssuepecassignOrderQueryVC"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ViewController> owned(c.container);
        auto* frame = qobject_cast<IssueSale_MainViewController*>(c.container);
        frame->loadViewIfNeeded();
        for (int i = 0; i < c.pages.size(); ++i)
            EXPECT_EQ(QLatin1String(frame->pageController(i)->metaObject()->className()), "qorv::" + c.pages.at(i));
    }
    IssueM6_BillMainViewController bill;
    bill.loadViewIfNeeded();
    EXPECT_FALSE(qobject_cast<PlaceholderViewController*>(bill.pageController(0))) << "the bill pages are built";
}

// The subscription form's checks in their order; the first failing one names the message.
TEST_F(IssueM6SubscriptionTest, SubscriptionChecksInTheirOrder)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* max;
        const char* min;
        const char* step;
        const char* key;   // "" passes
    } cases[] = {
        {"passes", "50", "500", "10", "10", ""},
        {"above the maximum comes first", "600", "500", "10", "7", "txIssueOrderQuantitybudayuzuida"},
        {"empty passes the maximum and stops at the second", "", "500", "10", "10", "txIssueOrderQuantityIsdayu0"},
        {"zero", "0", "500", "10", "10", "txIssueOrderQuantityIs0"},
        {"below the minimum", "5", "500", "10", "5", "txIssueOrderQuantitybuxiaoyuzuixiao"},
        {"not a multiple of the step", "25", "500", "10", "10", "txIssueOrderQuantityIszhengshubei"},
        {"a step of zero rejects every quantity", "20", "500", "10", "0", "txIssueOrderQuantityIszhengshubei"},
        {"an unreadable step bounds nothing here: the centre checks", "20", "500", "10", "abc", ""},
        {"a maximum label without a number is 0", "1", "", "0", "1", "txIssueOrderQuantitybudayuzuida"},
        {"1a2 is no number, refused as zero", "1a2", "500", "1", "1", "txIssueOrderQuantityIs0"},
        {"010 checks as 10", "010", "500", "10", "10", ""},
        {"a decimal minimum counts by its integer part", "10", "500", "10.5", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleFailedCheck(issueSaleSubscriptionChecks(), QString::fromUtf8(c.quantity),
                                       QString::fromUtf8(c.max), QString::fromUtf8(c.min), QString::fromUtf8(c.step)),
                  QLatin1String(c.key));
    }
}

// The all button offers what the form takes: the server's remaining quantity as it is when
// it passes, else cut to the per-application maximum and down to the step.
TEST(IssueM6SubscriptionRules, AllButtonOffersWhatTheChecksTake)
{
    const struct {
        const char* name;
        const char* maxAble;
        const char* max;
        const char* min;
        const char* step;
        const char* filled;
    } cases[] = {
        {"the remaining quantity passes as it is", "300", "500", "10", "10", "300"},
        {"the text as received when it passes", "0300", "500", "10", "10", "0300"},
        {"above the per-application maximum", "987", "500", "10", "10", "500"},
        {"off the step", "347", "500", "10", "10", "340"},
        {"above the maximum and the maximum off the step", "900", "505", "10", "10", "500"},
        {"no reply yet", "", "500", "10", "10", ""},
        {"less than one step left", "7", "500", "10", "10", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString filled = issueSaleAllQuantity(issueSaleSubscriptionChecks(), QString::fromUtf8(c.maxAble),
                                                    QString::fromUtf8(c.max), QString::fromUtf8(c.min),
                                                    QString::fromUtf8(c.step));
        EXPECT_EQ(filled, QString::fromUtf8(c.filled));
    }
}

// The form from the list: the maximum query fills the remaining quantity (the all button
// copies it, empty before the reply), a failed check alerts without sending, a confirmed
// application goes out as typed; while it is in flight a second tap sends nothing; the
// accepted one posts the module's notification, alerts, clears the field and pops.
TEST_F(IssueM6SubscriptionTest, FormAppliesOnceAndPopsOnSuccess)
{
    servlet.script(QStringLiteral("issue_commodity_query"),
                   {listReply("issue_commodity_query",
                              QStringLiteral("<REC><IPI>IP7</IPI><COI>9001</COI><CON>新茶</CON><IP>12.5</IP><IQ>100000</IQ>"
                                             "<MAPQ>500</MAPQ><MIPQ>10</MIPQ><MIPCQ>10</MIPCQ></REC>"))});
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(),
                                   QStringLiteral("<MAQ>300</MAQ>"))});
    auto* list = show(new IssueM6_IssueCommodityVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    EXPECT_FALSE(list->headerView()->isVisible());
    list->btnClickHandle(0);
    settle();
    auto* form = qobject_cast<IssueM6_IssueOrderVC*>(nav->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->maxQuantityLabel->text(), QStringLiteral("500"));
    EXPECT_EQ(form->issuePriceLabel->text(), QStringLiteral("12.50"));
    ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_purchase_maxqty_query"), QStringLiteral("IPI")), QStringLiteral("IP7"));
    form->btnAllQuantityClick();
    EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("300"));
    // More left than one application may carry: the button offers the most the form takes.
    form->maxAbleQuantityLabel->setText(QStringLiteral("987"));
    form->btnAllQuantityClick();
    EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("500"));
    form->maxAbleQuantityLabel->setText(QStringLiteral("300"));

    // A failed check: the alert only.
    form->issueQuantityTF->setText(QStringLiteral("15"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("txIssueOrderQuantityIszhengshubei"));
    pressAlert(0);

    // The application answers late, so the second tap comes while it is in flight.
    int served = 0;
    servlet.server.setHandler([&](const RecordedRequest&) {
        ++served;
        FakeReply r;
        r.delayMs = 300;
        r.body = protocolResult(QStringLiteral("issue_apply"), 0);
        return r;
    });
    int posts = 0;
    QString poster;
    ModuleNotifications::observe(issueM6Profile().module, kIssueM6FrimStatus, window.get(), [&](const Notification& n) {
        ++posts;
        poster = ModuleNotifications::poster(n);
    });
    form->issueQuantityTF->setText(QStringLiteral("010"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    // The question names what it asks about: the quantity as typed and its money at 12.50.
    EXPECT_EQ(alertText(), text("IssueM6_order_isOK") + QStringLiteral("\n申购数量：010\n申购金额：125.00"));
    pressAlert(0);
    EXPECT_TRUE(form->isApplying());
    form->btnSubmitClick();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap while applying asks nothing";
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(served, 1);
    EXPECT_EQ(alertText(), text("issueOrderQuantitySuccess"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(poster, issueM6Profile().module.moduleKey());
    EXPECT_FALSE(form->isApplying());
    const QPointer<IssueM6_IssueOrderVC> alive(form);
    pressAlert(0);
    EXPECT_TRUE(alive.isNull() || nav->topViewController() != form) << "popped";
    EXPECT_EQ(nav->topViewController(), list);
}

// Every value of the form shows its caption on screen, on the value's line left of it,
// pushed over the list as the list opens it and at the root of a stack of its own.
TEST_F(IssueM6SubscriptionTest, EveryValueOfTheFormShowsItsCaption)
{
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>")),
                    protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    const auto captionsShown = [this](IssueM6_IssueOrderVC* form) {
        ASSERT_TRUE(form->isVisible());
        const std::pair<Label*, const char*> rows[] = {
            {form->commodityLabel, "issueCol_commodityID"},        {form->commodityNameLabel, "issueCol_commodityName"},
            {form->issuePriceLabel, "issueCol_issuePrice"},        {form->issueQuantityLabel, "issueCol_issueQuantity"},
            {form->minQuantityLabel, "issueCol_issueMinQuantity"}, {form->maxQuantityLabel, "issueCol_issueMaxQuantity"},
            {form->minChangeQuantityLabel, "issueCol_issueMinChangeQuantity"}, {form->issueStartDate, "issueCol_startDate"},
            {form->issueEndDate, "issueCol_endDate"},              {form->maxAbleQuantityLabel, "issueCol_maxAbleQuantity"}};
        for (const auto& [value, key] : rows) {
            SCOPED_TRACE(key);
            auto* caption = form->findChild<Label*>(value->objectName() + QStringLiteral("Caption"));
            ASSERT_TRUE(caption);
            EXPECT_TRUE(caption->isVisible());
            EXPECT_FALSE(caption->text().isEmpty());
            EXPECT_EQ(caption->text(), text(key));
            EXPECT_GT(caption->width(), 0);
            EXPECT_LE(caption->geometry().right(), value->geometry().left());
            EXPECT_EQ(caption->geometry().top(), value->geometry().top());
        }
    };
    auto* pushed = new IssueM6_IssueOrderVC;
    pushed->setIssueInfo(issueRow());
    show(pushed);
    captionsShown(pushed);

    auto* root = new IssueM6_IssueOrderVC;
    root->setIssueInfo(issueRow());
    MainWindow own;
    own.setRootViewController(new NavigationController(root));
    own.resize(390, 844);
    own.show();
    settle();
    captionsShown(root);
}

// A refused application keeps the typed quantity, posts nothing and stays; a failed maximum
// query leaves the label (and so the all button's copy) empty.
TEST_F(IssueM6SubscriptionTest, RefusedApplicationKeepsTheField)
{
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"), {QByteArray()});
    servlet.script(QStringLiteral("issue_apply"),
                   {protocolResult(QStringLiteral("issue_apply"), -1, QStringLiteral("资金不足"))});
    auto* form = new IssueM6_IssueOrderVC;
    form->setIssueInfo(issueRow());
    show(form);
    ASSERT_TRUE(waitAlert()) << "the failed maximum query is presented";
    EXPECT_EQ(form->maxAbleQuantityLabel->text(), QString());
    AlertController::dismissPresentedAlerts();
    settle();
    form->issueQuantityTF->setText(QStringLiteral("20"));
    form->btnAllQuantityClick();
    EXPECT_EQ(form->issueQuantityTF->text(), QString()) << "nothing to copy";
    form->issueQuantityTF->setText(QStringLiteral("20"));
    int posts = 0;
    ModuleNotifications::observe(issueM6Profile().module, kIssueM6FrimStatus, window.get(),
                                 [&](const Notification&) { ++posts; });
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(alertText(), QStringLiteral("资金不足"));
    EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("20"));
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(form->isApplying()) << "the refusal gives the form back";
    EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("AQ")), QStringLiteral("20"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("U")), QStringLiteral("demo001"));
}

// The centre restarted with the subscription form open: its confirmation goes with the
// session, nothing is sent, and the form, the trader back on it, takes no application on the
// ended session: it goes from the stack, and a tap that still reaches it says the session
// has ended, never that the network is down.
TEST_F(IssueM6SubscriptionTest, TheFormAndItsConfirmationGoWithTheirSession)
{
    const QByteArray most = protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(),
                                           QStringLiteral("<MAQ>300</MAQ>"));
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"), {most, most});
    auto* list = show(new ViewController);
    auto* form = new IssueM6_IssueOrderVC;
    form->setIssueInfo(issueRow());
    show(form);
    ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
    form->issueQuantityTF->setText(QStringLiteral("20"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    const QPointer<AlertController> confirmation = AlertController::topAlert();
    EXPECT_TRUE(alertText().startsWith(text("IssueM6_order_isOK")));

    const QString ended = ConfirmationSession::endedText(issueM6Profile().module);
    SessionStore::disposeProfile(issueM6Profile().module);
    ASSERT_TRUE(pumpUntil([&] { return !confirmation || !AlertController::presentedAlerts().contains(confirmation.data()); }))
        << "the confirmation closed by itself";
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == list; })) << "the form went with its session";
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply")), 0);

    // The trader logged on again and comes back to a form of the session before: a tap that
    // reaches it before it has gone sends nothing and says why.
    const auto logOn = [this] {
        IssueSaleSession s;
        s.marketID = QStringLiteral("11");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 88;
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSubscribe)));
        IssueM6_MemoryData::GetInstance()->refill(s);
    };
    logOn();
    auto* late = new IssueM6_IssueOrderVC;
    late->setIssueInfo(issueRow());
    show(late);
    ASSERT_TRUE(pumpUntil([&] { return late->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
    late->issueQuantityTF->setText(QStringLiteral("20"));
    SessionStore::disposeProfile(issueM6Profile().module);
    logOn();
    late->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), ended);
    EXPECT_NE(alertText(), HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply")), 0);
}

// The deletion window ends with the end date's day in local time; state "4" and an
// unreadable date offer none.
TEST(IssueM6SubscriptionRules, DeletionWindow)
{
    const QDate end(2026, 12, 14);
    struct Case {
        const char* name;
        const char* endDate;
        const char* state;
        QDateTime now;
        bool offers;
    } cases[] = {
        {"earlier", "2026-12-14", "1", QDateTime(end.addDays(-3), QTime(10, 0)), true},
        {"the last minute of the end date", "2026-12-14", "1", QDateTime(end, QTime(23, 59, 59)), true},
        {"exactly a day after its midnight", "2026-12-14", "2", QDateTime(end.addDays(1), QTime(0, 0)), true},
        {"a second later", "2026-12-14", "2", QDateTime(end.addDays(1), QTime(0, 0, 1)), false},
        {"state 4 never", "2026-12-14", "4", QDateTime(end.addDays(-3), QTime(10, 0)), false},
        // The state is a text code: read whole, blanks around it ignored; "04" is no state.
        {"state 4 with blanks around never", "2026-12-14", " 4 ", QDateTime(end.addDays(-3), QTime(10, 0)), false},
        {"a spelling outside the table keeps the date rule", "2026-12-14", "04", QDateTime(end, QTime(8, 0)), true},
        {"an unreadable end date never", "14/12/2026", "1", QDateTime(end.addDays(-3), QTime(10, 0)), false},
        {"a state outside the table keeps the date rule", "2026-12-14", "9", QDateTime(end, QTime(8, 0)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueM6_IssueOrderQueryInfo row;
        row.endDate = QLatin1String(c.endDate);
        row.orderState = QLatin1String(c.state);
        EXPECT_EQ(IssueSale_IssueOrderQueryVC::offersDeletion(row, c.now), c.offers);
    }
}

// Applications newest number first as numbers; the delete button by the window (the clock
// is the client's); a deletion deletes the application tapped, then the list asks again;
// the module's subscription notification has it ask again too.
TEST_F(IssueM6SubscriptionTest, ApplicationsSortDeleteAndRequery)
{
    auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    Clock::setCurrent(clock);
    servlet.script(QStringLiteral("issue_apply_query"),
                   {listReply("issue_apply_query",
                              QStringLiteral("<REC><AI>9</AI><ED>2026-12-20</ED><STA>1</STA></REC>"
                                             "<REC><AI>10</AI><ED>2026-12-14</ED><STA>1</STA></REC>"
                                             "<REC><AI>2</AI><ED>2026-12-20</ED><STA>4</STA></REC>"))});
    servlet.script(QStringLiteral("issue_deletepurchase"), {protocolResult(QStringLiteral("issue_deletepurchase"), 0)});
    auto* list = show(new IssueM6_IssueOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    QStringList numbers;
    for (const auto& row : list->dataArray()) numbers.append(row->issueNO);
    EXPECT_EQ(numbers, (QStringList{"10", "9", "2"}));
    const auto deletable = [&](int section) {
        auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({section, 0}));
        return cell && !cell->button(QStringLiteral("cancelButton"))->isHidden();
    };
    EXPECT_FALSE(deletable(0)) << "ended yesterday";
    EXPECT_TRUE(deletable(1));
    EXPECT_FALSE(deletable(2)) << "state 4";

    list->cancelClick(1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_purchase_isOK"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply_query")) == 2; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_deletepurchase"), QStringLiteral("PI")), QStringLiteral("9"));
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_purchase_success"));
    AlertController::dismissPresentedAlerts();

    ModuleNotifications::post(issueM6Profile().module, kIssueM6FrimStatus);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply_query")) == 3; }, 10000));
    // Another module's post of the same name asks nothing.
    IssueSaleProfile other = issueM6Profile();
    other.module.classPrefix = QStringLiteral("SaleM6_");
    ModuleNotifications::post(other.module, kIssueM6FrimStatus);
    pumpFor(100);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply_query")), 3);
}

// An application's card shows its figures whole and apart from their captions: the
// application time, a date and time, has room for all of it, and the delete button covers
// no field.
TEST_F(IssueM6SubscriptionTest, ApplicationCardShowsItsTimeWhole)
{
    auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    Clock::setCurrent(clock);
    servlet.script(QStringLiteral("issue_apply_query"),
                   {listReply("issue_apply_query",
                              QStringLiteral("<REC><AI>1000017</AI><IPI>P2026001</IPI><COI>110001</COI>"
                                             "<CN>青花瓷瓶</CN><SD>2026-12-01</SD><ED>2026-12-20</ED><STA>1</STA>"
                                             "<AP>1234567.89</AP><AQ>100000</AQ><AT>2026-12-15 08:59:58</AT>"
                                             "<FPM>1234567.89</FPM><FHF>1234.56</FHF></REC>"))});
    auto* list = show(new IssueM6_IssueOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    cell->resize(list->tableView()->width(), 200);
    const Button* remove = cell->button(QStringLiteral("cancelButton"));
    ASSERT_FALSE(remove->isHidden());
    EXPECT_LE(remove->geometry().bottom(), 200) << "the button inside the row";
    for (const char* key : {"time", "startDate", "endDate", "issueNO", "price", "freezeFand"}) {
        SCOPED_TRACE(key);
        const Label* value = cell->label(QLatin1String(key));
        const Label* caption = cell->caption(QLatin1String(key));
        ASSERT_FALSE(value->text().isEmpty());
        EXPECT_LE(Fonts::textWidth(value->text(), value->labelFont()), value->width()) << value->text().toStdString();
        EXPECT_LE(Fonts::textWidth(caption->text(), caption->labelFont()), caption->width());
        EXPECT_GE(value->x(), caption->x() + caption->width());
        EXPECT_FALSE(remove->geometry().intersects(value->geometry()));
        EXPECT_LE(value->geometry().right(), cell->width());
    }
    EXPECT_EQ(cell->label(QStringLiteral("time"))->text(), QStringLiteral("2026-12-15 08:59:58"));
}

// Subscription deals keep the reply order; one card opens at a time, opening another moves
// it, tapping the open one closes it; an empty reply shows the no-data view.
TEST_F(IssueM6SubscriptionTest, DealsExpandOneAtATime)
{
    servlet.script(QStringLiteral("issue_trade_query"),
                   {listReply("issue_trade_query",
                              QStringLiteral("<REC><TN>3</TN><P>12.5</P><Q>0</Q></REC><REC><TN>7</TN><P>0</P><Q>80</Q></REC>")),
                    listReply("issue_trade_query", QString())});
    auto* deals = show(new IssueM6_IssueTradeQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 2; }, 10000));
    ExpandableCardList* cards = deals->cardList();
    EXPECT_EQ(cards->rows().at(0).text(QStringLiteral("tradeNO")), QStringLiteral("3"));
    EXPECT_EQ(cards->rows().at(0).text(QStringLiteral("price")), QStringLiteral("12.50"));
    EXPECT_EQ(cards->rows().at(0).text(QStringLiteral("quantity")), QStringLiteral("--"));
    EXPECT_EQ(cards->rows().at(1).text(QStringLiteral("price")), QStringLiteral("--"));
    const auto height = [&](int s) { return cards->heightForRowAtIndexPath(deals->tableView(), {s, 0}); };
    EXPECT_EQ(height(0), 150);
    cards->buttonShowLongCellClick(1);
    EXPECT_EQ(height(1), 200);
    EXPECT_EQ(height(0), 150);
    cards->buttonShowLongCellClick(0);
    EXPECT_EQ(height(0), 200);
    EXPECT_EQ(height(1), 150);
    cards->buttonHideLongCellClick(0);
    EXPECT_EQ(height(0), 150);

    deals->tableView()->refreshHeader()->trigger();
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().isEmpty(); }, 10000));
    EXPECT_FALSE(deals->headerView()->isHidden());
    EXPECT_EQ(deals->tableView()->numberOfSections(), 0);
}

// Each allotment list by its member row: rows by their key as numbers, largest first, and
// the open card's height (a ratio allotment's by whether it is allotted).
TEST_F(IssueM6SubscriptionTest, AllotmentListsOrderAndHeights)
{
    servlet.script(QStringLiteral("issue_ratioassign_query"),
                   {listReply("issue_ratioassign_query", QStringLiteral("<REC><AI>9</AI><IS>1</IS></REC><REC><AI>10</AI>"
                                                                        "<IS>0</IS></REC><REC><AI>2</AI></REC>"))});
    servlet.script(QStringLiteral("issue_radiotrade_query"),
                   {listReply("issue_radiotrade_query", QStringLiteral("<REC><TN>9</TN></REC><REC><TN>10</TN></REC><REC><TN>2</TN></REC>"))});
    servlet.script(QStringLiteral("issue_specassign_order_query"),
                   {listReply("issue_specassign_order_query", QStringLiteral("<REC><AI>9</AI></REC><REC><AI>10</AI></REC><REC><AI>2</AI></REC>"))});
    servlet.script(QStringLiteral("issue_specassign_trade_query"),
                   {listReply("issue_specassign_trade_query", QStringLiteral("<REC><TN>9</TN></REC><REC><TN>10</TN></REC><REC><TN>2</TN></REC>"))});
    struct Case {
        IssueSale_AllotmentListVC* screen;
        const char* key;
        QList<qreal> openHeights;   // of sections 0..2 when opened
    } cases[] = {
        {new IssueM6_IssueRatioassignVC, "rationID", {300, 250, 300}},
        {new IssueM6_IssueRatioassignQueryVC, "tradeID", {230, 230, 230}},
        {new IssueM6_IssuepecassignOrderVC, "radtionID", {180, 180, 180}},
        {new IssueM6_IssuepecassignOrderQueryVC, "tradeID", {200, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen->metaObject()->className());
        show(c.screen);
        ASSERT_TRUE(pumpUntil([&] { return c.screen->dataArray().size() == 3; }, 10000));
        QStringList keys;
        for (const auto& row : c.screen->dataArray()) keys.append(issueSaleFieldText(*row, c.key));
        EXPECT_EQ(keys, (QStringList{"10", "9", "2"}));
        ExpandableCardList* cards = c.screen->cardList();
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(cards->heightForRowAtIndexPath(c.screen->tableView(), {s, 0}), 150);
            cards->buttonShowLongCellClick(s);
            EXPECT_EQ(cards->heightForRowAtIndexPath(c.screen->tableView(), {s, 0}), c.openHeights.at(s)) << s;
        }
    }
    auto* ratio = cases[0].screen;
    EXPECT_EQ(ratio->cardList()->rows().at(1).text(QStringLiteral("turnType")), text("issueRatioAllotted"));
    EXPECT_EQ(ratio->cardList()->rows().at(0).text(QStringLiteral("turnType")), text("issueRatioNotAllotted"));
}

// A row whose figures came as words keeps its card, each such figure showing "--" (never
// the word) while the row's own numbers and a figure it left out stay as sent.
TEST_F(IssueM6SubscriptionTest, AllotmentCardsShowADashForAFigureThatDoesNotRead)
{
    const QString word = QStringLiteral("十二点五");
    servlet.script(QStringLiteral("issue_ratioassign_query"),
                   {listReply("issue_ratioassign_query",
                              QStringLiteral("<REC><AI>9</AI><RP>%1</RP><PAQ>%1</PAQ><PAP>NaN</PAP><AQ>40</AQ></REC>").arg(word))});
    servlet.script(QStringLiteral("issue_radiotrade_query"),
                   {listReply("issue_radiotrade_query", QStringLiteral("<REC><TN>9</TN><TP>%1</TP><TQ>%1</TQ><TPM>40</TPM></REC>").arg(word))});
    servlet.script(QStringLiteral("issue_specassign_order_query"),
                   {listReply("issue_specassign_order_query", QStringLiteral("<REC><AI>9</AI><IP>%1</IP><AQ>%1</AQ></REC>").arg(word))});
    servlet.script(QStringLiteral("issue_specassign_trade_query"),
                   {listReply("issue_specassign_trade_query", QStringLiteral("<REC><TN>9</TN><TP>%1</TP><TQ>%1</TQ><PM>40</PM></REC>").arg(word))});
    struct Case {
        IssueSale_AllotmentListVC* screen;
        const char* key;
        QStringList words;          // figures sent as words
        QString figure, shownFigure; // a figure that reads, and a figure left out
        const char* leftOut;
    } cases[] = {
        {new IssueM6_IssueRatioassignVC, "rationID", {"rationPrice", "advanceRationQuantity", "advanceRationFand"},
         "relityRationQuantity", "40", "handFund"},
        {new IssueM6_IssueRatioassignQueryVC, "tradeID", {"tradePrcie", "tradeQuatity"}, "tradeFand", "40", "tradeHandFand"},
        {new IssueM6_IssuepecassignOrderVC, "radtionID", {"raditionPrice", "raditionQuatity"}, "radtionID", "9", "freezeFand"},
        {new IssueM6_IssuepecassignOrderQueryVC, "tradeID", {"tradePrcie", "tradeQuatity"}, "tradeFand", "40", "tradeHandFand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen->metaObject()->className());
        show(c.screen);
        ASSERT_TRUE(pumpUntil([&] { return c.screen->cardList()->rows().size() == 1; }, 10000));
        const Record& row = *c.screen->dataArray().at(0);
        EXPECT_EQ(c.screen->cardText(row, QLatin1String(c.key)), QStringLiteral("9"));
        for (const QString& field : c.words) EXPECT_EQ(c.screen->cardText(row, field), QStringLiteral("--")) << qPrintable(field);
        EXPECT_EQ(c.screen->cardText(row, c.figure), c.shownFigure);
        EXPECT_EQ(c.screen->cardText(row, QLatin1String(c.leftOut)), QString());
    }
}

// The take-up checks: empty, zero and no number say nil; above the offered quantity (not the
// server's maximum) says so; a decimal within the offer passes.
TEST(IssueM6SubscriptionRules, TakeUpChecks)
{
    struct Case {
        const char* quantity;
        const char* key;
    } cases[] = {
        {"", "txReissueQuantityIsNil"},   {"0", "txReissueQuantityIsNil"},  {"abc", "txReissueQuantityIsNil"},
        {"0.0", "txReissueQuantityIsNil"}, {"101", "txReissueQuantityIsUpMax"}, {"100", ""},
        {"99.9", ""},                     {"1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(IssueSale_ReissueCommoditySureVC::failedCheck(QLatin1String(c.quantity), QStringLiteral("100")),
                  QLatin1String(c.key));
    }
}

// Taking up from the ratio list: the screen opens with the row's allotment and offer, asks
// the maximum (proposed in the field), sends the take-up as typed with the quantity before
// the allotment, posts "ReissueSuccess" (the list asks again), alerts and pops.
TEST_F(IssueM6SubscriptionTest, TakeUpFromTheRatioList)
{
    const auto allotment = [](const char* taken) {
        return listReply("issue_ratioassign_query",
                         QStringLiteral("<REC><AI>880</AI><COI>9001</COI><CON>新茶</CON><SD>2026-12-10</SD>"
                                        "<ED>2026-12-18</ED><PAQ>100</PAQ><IS>%1</IS></REC>")
                             .arg(QLatin1String(taken)));
    };
    servlet.script(QStringLiteral("issue_ratioassign_query"), {allotment("0"), allotment("1")});
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(), QStringLiteral("<AQ>60</AQ>"))});
    servlet.script(QStringLiteral("issue_ratioassign_sure"), {protocolResult(QStringLiteral("issue_ratioassign_sure"), 0)});
    auto* list = show(new IssueM6_IssueRatioassignVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    // The allot button of the row, opened or not, shown while the allotment is not taken up.
    const auto allotOffered = [&] {
        QList<bool> shown;
        for (bool open : {false, true}) {
            if (open) list->cardList()->buttonShowLongCellClick(0);
            QWidget* card = list->tableView()->cellForRowAtIndexPath({0, 0});
            auto* allot = card ? card->findChild<Button*>(QStringLiteral("peishouButton")) : nullptr;
            shown.append(allot && allot->isVisibleTo(card));
            if (open) list->cardList()->buttonShowLongCellClick(0);
        }
        return shown;
    };
    EXPECT_TRUE(allotOffered().contains(true));
    list->peishouButtonCilck(0);
    settle();
    auto* sure = qobject_cast<IssueM6_ReissueCommoditySureVC*>(nav->topViewController());
    ASSERT_TRUE(sure);
    EXPECT_EQ(sure->billIDlab->text(), QStringLiteral("880"));
    EXPECT_EQ(sure->reissueQuantitylab->text(), QStringLiteral("100"));
    ASSERT_TRUE(pumpUntil([&] { return sure->quantityTF->text() == QLatin1String("60"); }, 10000));
    EXPECT_EQ(sure->maxreissueQuantitylab->text(), QStringLiteral("60"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_ratioassign_maxqty_query"), QStringLiteral("AI")), QStringLiteral("880"));

    sure->quantityTF->setText(QStringLiteral("99.9"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("reIssueM6_IssueM6_isOK"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(alertText(), text("issuebudayuzuidaSuccess"));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_ratioassign_sure")), 1);
    QByteArray sent;
    for (const auto& r : servlet.server.requests())
        if (r.body.contains("issue_ratioassign_sure")) sent = r.body;
    EXPECT_TRUE(sent.contains("<U>demo001</U><SI>88</SI><AQ>99.9</AQ><AI>880</AI>")) << sent.constData();
    EXPECT_EQ(sure->quantityTF->text(), QString());
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_ratioassign_query")) == 2; }, 10000))
        << "ReissueSuccess has the list ask again";
    pressAlert(0);
    EXPECT_EQ(nav->topViewController(), list);
    ASSERT_TRUE(pumpUntil([&] { return issueSaleFieldText(*list->dataArray().value(0), "turnType") == QLatin1String("1"); }, 10000));
    settle();
    EXPECT_EQ(allotOffered(), (QList<bool>{false, false})) << "taken up: no second take-up offered";
}

// A ratio allotment taken up in part reads as an offer and a take-up: the offered quantity
// (sent as received, and the bound of a take-up) is captioned as the offer, beside the
// quantity allotted and the state. It was captioned "可配售量" (what may still be taken up),
// so an offer of 100 taken up by 50 read as 100 more to take.
TEST_F(IssueM6SubscriptionTest, TakenUpAllotmentReadsAsOfferAndTakeUp)
{
    servlet.script(QStringLiteral("issue_ratioassign_query"),
                   {listReply("issue_ratioassign_query",
                              QStringLiteral("<REC><AI>880</AI><COI>9001</COI><CON>新茶</CON><SD>2026-12-10</SD>"
                                             "<ED>2026-12-18</ED><PAQ>100</PAQ><AQ>50</AQ><IS>1</IS></REC>"))});
    auto* list = show(new IssueM6_IssueRatioassignVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    list->cardList()->buttonShowLongCellClick(0);
    settle();
    auto* card = qobject_cast<ListCard*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(card);
    // The caption nearest left of a value, on its line.
    const auto captionOf = [&](const char* key) {
        const Label* value = card->label(QLatin1String(key));
        const Label* nearest = nullptr;
        for (const Label* c : card->captionLabels())
            if (value && c->geometry().center().y() == value->geometry().center().y() && c->x() < value->x() &&
                (!nearest || c->x() > nearest->x()))
                nearest = c;
        return nearest ? nearest->text() : QString();
    };
    EXPECT_EQ(card->label(QStringLiteral("advanceRationQuantity"))->text(), QStringLiteral("100"));
    EXPECT_EQ(captionOf("advanceRationQuantity"), QStringLiteral("预配售量"));
    EXPECT_EQ(card->label(QStringLiteral("relityRationQuantity"))->text(), QStringLiteral("50"));
    EXPECT_EQ(captionOf("relityRationQuantity"), QStringLiteral("实配数量"));
    EXPECT_EQ(card->label(QStringLiteral("turnType"))->text(), text("issueRatioAllotted"));
}

// An offer and a maximum that came as words show "--" and propose no quantity: the trader
// types one, the word is never put in the field.
TEST_F(IssueM6SubscriptionTest, TakeUpWithFiguresThatDoNotReadProposesNothing)
{
    const QString word = QStringLiteral("十二点五");
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(),
                                   QStringLiteral("<AQ>%1</AQ>").arg(word))});
    auto* sure = new IssueM6_ReissueCommoditySureVC;
    sure->billID = QStringLiteral("880");
    sure->reissueQuantity = word;
    show(sure);
    ASSERT_TRUE(pumpUntil([&] { return sure->maxreissueQuantitylab->text() == QLatin1String("--"); }, 10000));
    EXPECT_EQ(sure->reissueQuantitylab->text(), QStringLiteral("--"));
    EXPECT_EQ(sure->quantityTF->text(), QString());
    EXPECT_EQ(sure->billIDlab->text(), QStringLiteral("880"));
}

// A maximum in the spellings a centre may write proposes its whole number: the label shows
// it as received, the field holds what the take-up sends.
TEST_F(IssueM6SubscriptionTest, TakeUpProposesTheMaximumsWholeNumber)
{
    const struct {
        const char* max;
        const char* proposed;
    } cases[] = {{"1,200", "1200"}, {"６０", "60"}, {"60", "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                       {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(),
                                       QStringLiteral("<AQ>%1</AQ>").arg(QString::fromUtf8(c.max)))});
        auto* sure = new IssueM6_ReissueCommoditySureVC;
        sure->billID = QStringLiteral("880");
        sure->reissueQuantity = QStringLiteral("100");
        show(sure);
        ASSERT_TRUE(pumpUntil([&] { return !sure->quantityTF->text().isEmpty(); }, 10000));
        EXPECT_EQ(sure->quantityTF->text(), QString::fromUtf8(c.proposed));
        EXPECT_EQ(sure->maxreissueQuantitylab->text(), QString::fromUtf8(c.max));
    }
}

// A failed maximum query leaves the field and label empty; the trader may still type and
// send; a failed take-up keeps the typed quantity and posts nothing.
TEST_F(IssueM6SubscriptionTest, FailedMaximumAndRefusedTakeUp)
{
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), -1, QStringLiteral("无配售"))});
    servlet.script(QStringLiteral("issue_ratioassign_sure"),
                   {protocolResult(QStringLiteral("issue_ratioassign_sure"), -1, QStringLiteral("已过期"))});
    auto* sure = new IssueM6_ReissueCommoditySureVC;
    sure->billID = QStringLiteral("880");
    sure->reissueQuantity = QStringLiteral("100");
    show(sure);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("无配售"));
    EXPECT_EQ(sure->quantityTF->text(), QString());
    EXPECT_EQ(sure->maxreissueQuantitylab->text(), QString());
    AlertController::dismissPresentedAlerts();
    int posts = 0;
    ModuleNotifications::observe(issueM6Profile().module, QStringLiteral("ReissueSuccess"), window.get(),
                                 [&](const Notification&) { ++posts; });
    sure->quantityTF->setText(QStringLiteral("12"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(alertText(), QStringLiteral("已过期"));
    EXPECT_EQ(sure->quantityTF->text(), QStringLiteral("12"));
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(nav->topViewController(), sure);
}

// The form's hooks for the twins: terms from the module's own source, its own checks table,
// and a lookup between the checks and the confirmation that decides whether to go on.
TEST_F(IssueM6SubscriptionTest, FormHooksOfTheTwins)
{
    servlet.script(QStringLiteral("issue_apply"), {protocolResult(QStringLiteral("issue_apply"), 0)});
    IssueSale_IssueOrderVC::Hooks hooks;
    hooks.loadTerms = [](IssueSale_IssueOrderVC& form) {
        IssueSale_IssueOrderVC::Terms t;
        t.commodityID = QStringLiteral("C3");
        t.maxQuantity = QStringLiteral("30");
        t.applyRole = QStringLiteral("IssueOrderRequestVO");
        t.fillApplication = [](RequestVO& r, const QString& q) {
            auto& apply = dynamic_cast<IssueSale_IssueOrderRequestVO&>(r);
            apply.planID = QStringLiteral("DETAIL9");
            apply.quantityID = q;
        };
        form.setTerms(t);
    };
    hooks.checks = {{[](const IssueSaleQuantityCheck::Input& in) { return in.q > 20; }, QStringLiteral("tooMany")}};
    int lookups = 0;
    std::function<void()> pending;
    hooks.beforeConfirm = [&](IssueSale_IssueOrderVC&, std::function<void()> proceed) {
        ++lookups;
        pending = std::move(proceed);
    };
    auto* form = show(new IssueSale_IssueOrderVC(issueM6Profile(), hooks));
    EXPECT_EQ(form->commodityLabel->text(), QStringLiteral("C3"));
    EXPECT_EQ(form->maxQuantityLabel->text(), QStringLiteral("30"));
    form->issueQuantityTF->setText(QStringLiteral("25"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("tooMany"));
    pressAlert(0);
    EXPECT_EQ(lookups, 0) << "no lookup after a failed check";

    form->issueQuantityTF->setText(QStringLiteral("15"));
    form->btnSubmitClick();
    settle();
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "no confirmation until the lookup goes on";
    pending();
    ASSERT_TRUE(waitAlert());
    // Terms without a price: the money is not guessed.
    EXPECT_EQ(alertText(), text("IssueM6_order_isOK") + QStringLiteral("\n申购数量：15\n申购金额：--"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply")) == 1; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("IPI")), QStringLiteral("DETAIL9"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("AQ")), QStringLiteral("15"));
}

// A list of a generation that keeps the 21-second rule also asks again when it comes back
// after that long away; the first-showing rule alone does not.
TEST_F(IssueM6SubscriptionTest, RefreshRuleOfTheTwins)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    servlet.script(QStringLiteral("issue_apply_query"), {listReply("issue_apply_query", QString())});
    auto* plain = show(new IssueM6_IssueOrderQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply_query")) == 1; }, 10000));
    nav->pushViewController(new ViewController, false);
    settle();
    clock->advance(30000);
    nav->popViewController(false);
    settle();
    pumpFor(100);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply_query")), 1) << "first showing only";
    EXPECT_EQ(nav->topViewController(), plain);

    auto* ruled = new IssueM6_IssueOrderQueryVC;
    ruled->setRefreshRule(std::make_unique<RefreshRule>(clock));
    show(ruled);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply_query")) == 2; }, 10000));
    nav->pushViewController(new ViewController, false);
    settle();
    clock->advance(10000);
    nav->popViewController(false);
    settle();
    pumpFor(100);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply_query")), 2) << "ten seconds away";
    nav->pushViewController(new ViewController, false);
    settle();
    clock->advance(22000);
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply_query")) == 3; }, 10000));
}

// A take-up in flight keeps the screen locked: a second tap asks nothing and sends nothing
// until the take-up's own reply gives the screen back.
TEST_F(IssueM6SubscriptionTest, TakeUpInFlightFilesNothingTwice)
{
    int takeUps = 0;
    servlet.server.setHandler([&](const RecordedRequest& request) {
        FakeReply r;
        if (request.body.contains("issue_ratioassign_sure")) {
            ++takeUps;
            r.delayMs = 300;
            r.body = protocolResult(QStringLiteral("issue_ratioassign_sure"), -1, QStringLiteral("稍后再试"));
        } else {
            r.body = protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(), QStringLiteral("<AQ>60</AQ>"));
        }
        return r;
    });
    auto* sure = new IssueM6_ReissueCommoditySureVC;
    sure->billID = QStringLiteral("880");
    sure->reissueQuantity = QStringLiteral("100");
    show(sure);
    ASSERT_TRUE(pumpUntil([&] { return sure->quantityTF->text() == QLatin1String("60"); }, 10000));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    EXPECT_TRUE(sure->isTakingUp());
    EXPECT_FALSE(sure->submitBtn->isEnabled());
    sure->btnSubReissueMakeSureClick();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap while taking up asks nothing";
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(alertText(), QStringLiteral("稍后再试"));
    EXPECT_EQ(takeUps, 1);
    EXPECT_FALSE(sure->isTakingUp()) << "its own reply gives the screen back";
    EXPECT_TRUE(sure->submitBtn->isEnabled());
}

// The take-up's question goes with its session: a tap that lands once the session has ended
// (a re-logon under the question) takes nothing up and says the session ended, never that
// the network is unavailable.
TEST_F(IssueM6SubscriptionTest, TheTakeUpQuestionGoesWithItsSession)
{
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), -1, QStringLiteral("无配售"))});
    auto* sure = new IssueM6_ReissueCommoditySureVC;
    sure->billID = QStringLiteral("880");
    sure->reissueQuantity = QStringLiteral("100");
    show(sure);
    ASSERT_TRUE(waitAlert());
    AlertController::dismissPresentedAlerts();
    settle();
    sure->quantityTF->setText(QStringLiteral("12"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("reIssueM6_IssueM6_isOK"));
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    const QString ended = ConfirmationSession::endedText(issueM6Profile().module);
    SessionStore::disposeProfile(issueM6Profile().module);
    asked->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return alertText() == ended; })) << alertText().toStdString();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_ratioassign_sure")), 0);
    EXPECT_NE(alertText(), HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable));
}

// A quantity entered in full width, however it comes (keys, a paste over what the form
// proposed, an input method's commits), is the plain quantity the confirmation names and the
// request carries: the subscription and the ratio take-up once sent "２０" to a centre
// that reads ASCII digits only.
TEST_F(IssueM6SubscriptionTest, AQuantityEnteredInFullWidthGoesOutPlain)
{
    servlet.script(QStringLiteral("issue_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_purchase_maxqty_query"), 0, QString(), QStringLiteral("<MAQ>300</MAQ>"))});
    servlet.script(QStringLiteral("issue_apply"), {protocolResult(QStringLiteral("issue_apply"), 0)});
    servlet.script(QStringLiteral("issue_ratioassign_query"),
                   {listReply("issue_ratioassign_query",
                              QStringLiteral("<REC><AI>880</AI><COI>9001</COI><CON>新茶</CON><SD>2026-12-10</SD>"
                                             "<ED>2026-12-18</ED><PAQ>100</PAQ><IS>0</IS></REC>"))});
    servlet.script(QStringLiteral("issue_ratioassign_maxqty_query"),
                   {protocolResult(QStringLiteral("issue_ratioassign_maxqty_query"), 0, QString(), QStringLiteral("<AQ>60</AQ>"))});
    servlet.script(QStringLiteral("issue_ratioassign_sure"), {protocolResult(QStringLiteral("issue_ratioassign_sure"), 0)});
    for (const auto& way : fieldinput::kWays) {
        SCOPED_TRACE(way.name);
        // 申购: over the quantity the form proposes.
        auto* form = new IssueM6_IssueOrderVC;
        form->setIssueInfo(issueRow());
        show(form);
        ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("300"); }, 10000));
        form->btnAllQuantityClick();
        form->issueQuantityTF->selectAll();
        way.enter(form->issueQuantityTF, QString::fromUtf8("２０"));
        EXPECT_EQ(form->issueQuantityTF->text(), QStringLiteral("20"));
        const int applied = servlet.count(QStringLiteral("issue_apply"));
        form->btnSubmitClick();
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), text("IssueM6_order_isOK") + QStringLiteral("\n申购数量：20\n申购金额：250.00"));
        pressAlert(0);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_apply")) == applied + 1; }, 10000));
        EXPECT_EQ(servlet.element(QStringLiteral("issue_apply"), QStringLiteral("AQ")), QStringLiteral("20"));
        ASSERT_TRUE(waitAlert());
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();

        // 比例配售: over the most the trader may take up.
        auto* list = show(new IssueM6_IssueRatioassignVC);
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
        list->peishouButtonCilck(0);
        settle();
        auto* sure = qobject_cast<IssueM6_ReissueCommoditySureVC*>(nav->topViewController());
        ASSERT_TRUE(sure);
        ASSERT_TRUE(pumpUntil([&] { return sure->quantityTF->text() == QLatin1String("60"); }, 10000));
        sure->quantityTF->selectAll();
        way.enter(sure->quantityTF, QString::fromUtf8("２０"));
        EXPECT_EQ(sure->quantityTF->text(), QStringLiteral("20"));
        way.enter(sure->quantityTF, QString::fromUtf8("ａ"));
        EXPECT_EQ(sure->quantityTF->text(), QStringLiteral("20")) << "a number field takes no letter";
        const int taken = servlet.count(QStringLiteral("issue_ratioassign_sure"));
        sure->btnSubReissueMakeSureClick();
        ASSERT_TRUE(waitAlert());
        pressAlert(0);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_ratioassign_sure")) == taken + 1; }, 10000));
        EXPECT_EQ(servlet.element(QStringLiteral("issue_ratioassign_sure"), QStringLiteral("AQ")), QStringLiteral("20"));
        ASSERT_TRUE(waitAlert());
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
}
