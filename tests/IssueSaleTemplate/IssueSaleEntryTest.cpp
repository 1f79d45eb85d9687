/*
 * Runs the module's entry doors, its containers and its funds summary against a servlet whose
 * answers are scripted per protocol. A test scripts the answers first, then opens a door or asks
 * for the funds, and reads the outcome in four places: the screen returned, the store found
 * through IssueSale_MemoryData, the messages the host facade received and the alerts on show.
 * Variants of the module are made by copying the fixture's profile, changing a few fields and
 * building a new entry from the copy. Checks that depend on the event loop come after settle().
 */
#include "platform/Errors.h"
#include "IssueSaleSessionFixture.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "support/WorkerDoor.h"

#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueSaleEntryTest : public IssueSaleSessionTest {
protected:
    // Declared in the derived class, so it is constructed after the fixture members it works with,
    // and destroyed before them.
    IssueSale_Trade entry{omegaProfile()};
};

} // namespace

// Each door opens its container at the tab its key names.
TEST_F(IssueSaleEntryTest, DoorsAndKeysToContainers)
{
    // Three commodity rows are loaded, and the order below names C2. The answers have to be in
    // place before the first door opens, because opening one starts the load.
    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(3));
    servlet.script(QStringLiteral("sysstatus_query"), {omegaResult("sysstatus_query", 0, QString(), QStringLiteral("<SS>1</SS>"))});
    const QString trade = servlet.url(kOmegaTradePath);
    const QString offer = servlet.url(kOmegaSubscribePath);
    const QString bill = servlet.url(kOmegaBillPath);
    OneOrderVO order;
    // Assigns only the TraderVO part, so one order carries the identity the plain doors get. The
    // commodity is set afterwards.
    static_cast<TraderVO&>(order) = traderOf(QStringLiteral("t1"));
    order.commodityID = QStringLiteral("C2");
    struct Case {
        const char* name;
        // Each row's door runs inside the loop, in table order, and works on the same servlet,
        // facade and store as the rows before it.
        std::function<ViewController*()> door;
        const char* container;   // nullptr: no screen
        // The key passed to a door is not the tab number. On the trade door key 0 selects tab 2,
        // key 1 selects tab 1, and key 40 falls back to tab 0; on the bill door key 5 selects tab
        // 1.
        qint64 tab;
        // What the container still holds after opening, with nullptr for nothing. The trade
        // hand-over leaves C2 there, while the subscription hand-over is given the same order and
        // leaves none.
        const char* commodity;
    } cases[] = {
        {"trade door, key 0", [&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t1"), 0, trade, &facade); },
         "OmegaSale_TradeVC", 2, nullptr},
        {"trade door, key 1", [&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t1"), 1, trade, &facade); },
         "OmegaSale_TradeVC", 1, nullptr},
        {"trade door, a key past the table keeps the first tab",
         [&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t1"), 40, trade, &facade); }, "OmegaSale_TradeVC", 0,
         nullptr},
        {"a quotation's trade request hands the commodity over",
         [&] { return entry.gotoTradeViewByAssignTradeVO(order, 1, trade, &facade); }, "OmegaSale_TradeVC", 1, "C2"},
        {"subscription door, the key's container at its first tab",
         [&] { return entry.gotoIssueSubscribeViewByByTraderVO(traderOf("t1"), 3, offer, &facade); }, "OmegaSale_OfferVC",
         0, nullptr},
        {"subscription door, a key of no container",
         [&] { return entry.gotoIssueSubscribeViewByByTraderVO(traderOf("t1"), 2, offer, &facade); }, nullptr, 0, nullptr},
        {"subscription hand-over", [&] { return entry.gotoIssueSubscribeViewByOneOrderVO(order, offer, &facade); },
         "OmegaSale_OfferVC", 1, nullptr},
        {"bill door", [&] { return entry.gotoBillManagementViewByByTraderVO(traderOf("t1"), 5, bill, &facade); },
         "OmegaSale_BillVC", 1, nullptr},
        {"no commodity board in an issue module",
         [&] { return entry.gotoSaleCommodityByTraderVO(traderOf("t1"), 0, trade, &facade); }, nullptr, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewController* screen = open(c.door);
        // A key without a container and the commodity board must both return null; the row ends
        // here because there is no container to inspect.
        if (!c.container) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        // qobject_cast gives null both for a missing screen and for a screen of another class, so
        // the ASSERT covers the two cases.
        auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
        ASSERT_TRUE(container);
        EXPECT_EQ(container->objectName(), QLatin1String(c.container));
        EXPECT_EQ(container->selectVC(), c.tab);
        EXPECT_EQ(container->commodityID(), c.commodity ? QString::fromLatin1(c.commodity) : QString());
        EXPECT_EQ(container->thread(), qApp->thread()) << "made on the GUI thread";
    }
    // The bill door asked the trade servlet for the system status first; the subscription
    // door's store sends through the subscription servlet.
    EXPECT_EQ(servlet.count(QStringLiteral("sysstatus_query")), 1);
    // The order of rows matters here. The bill door is the last one to open a screen, and the
    // board row after it, though given the trade URL, leaves the session on the bill URL.
    EXPECT_EQ(IssueSale_MemoryData::existingFor(profile)->session()->httpTrade->communicateURL(), bill);
}

// The same request is posted twice, first under a module that differs only in its class prefix and
// then under the container's own, so that the prefix alone decides whether the container reacts.
TEST_F(IssueSaleEntryTest, ContainersLoadEveryChildAndHandOverOnlyTheirOwnModulesRequests)
{
    // Registered before the container exists, because a child whose screen is not registered is
    // filled with a placeholder, and the cast for page 1 would then give null.
    Storyboard::registerScreen(QStringLiteral("OmegaPages"), QStringLiteral("OmegaSale_BVC"), [] { return new OmegaTakingPage; });
    startSession();
    auto* container = new IssueSale_MainViewController(profile, 0);
    container->setSelectWithE_IssueM6FunctionKey(2);
    window->setRootViewController(new NavigationController(container));
    settle();
    EXPECT_EQ(container->currentPage(), 0);
    // Every child must exist once the container is on show, not just the visible page 0: a request
    // can then be handed to a page that has not been displayed yet.
    for (int i = 0; i < container->pageCount(); ++i) EXPECT_TRUE(container->pageController(i)) << "page " << i;
    EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(container->pageController(0))) << "an unbuilt page is a placeholder";
    auto* taker = dynamic_cast<OmegaTakingPage*>(container->pageController(1));
    ASSERT_TRUE(taker);

    // The page reports the two values joined, so CommodityID C3 with sellVHolding 40 is expected
    // back as "C3/40".
    const QVariantMap ask{{QStringLiteral("CommodityID"), QStringLiteral("C3")},
                          {QStringLiteral("sellVHolding"), QStringLiteral("40")},
                          {QStringLiteral("sell"), 1}};
    // A copy with one field changed; the post below still uses this profile's notification name.
    IssueSaleProfile other = profile;
    other.module.classPrefix = QStringLiteral("OtherSale_");
    ModuleNotifications::post(other.module, profile.changeChildNotification, {}, ask);
    settle();
    EXPECT_EQ(container->currentPage(), 0) << "another module's post of the same name";
    EXPECT_TRUE(taker->taken.isEmpty());

    // The same name and payload as before, now from the container's own module.
    ModuleNotifications::post(profile.module, profile.changeChildNotification, {}, ask);
    settle();
    EXPECT_EQ(container->currentPage(), 1);
    // Exactly one entry also shows that the other module's post was not stored up and delivered
    // late.
    EXPECT_EQ(taker->taken, QStringList{QStringLiteral("C3/40")});
    EXPECT_TRUE(container->commodityID().isNull()) << "consumed by the page";
}

// A commodity the door hands over on a key whose tab takes none waits until the trader
// first shows a page that takes it, by tapping its title; it is handed over once.
TEST_F(IssueSaleEntryTest, AHandedOverCommodityWaitsForTheFirstTakingPageShown)
{
    Storyboard::registerScreen(QStringLiteral("OmegaPages"), QStringLiteral("OmegaSale_BVC"), [] { return new OmegaTakingPage; });
    startSession();
    auto* container = new IssueSale_MainViewController(profile, 0);
    // Key 2 starts this container on page 0, which takes no commodity, so the values set next have
    // to wait.
    container->setSelectWithE_IssueM6FunctionKey(2);
    // Both values are set before the container is shown, so they are already waiting when the
    // first page appears.
    container->setCommodityID(QStringLiteral("C4"));
    container->setSellVHolding(QStringLiteral("9"));
    window->setRootViewController(new NavigationController(container));
    settle();
    ASSERT_EQ(container->currentPage(), 0);
    auto* taker = dynamic_cast<OmegaTakingPage*>(container->pageController(1));
    ASSERT_TRUE(taker);
    EXPECT_EQ(container->commodityID(), QStringLiteral("C4")) << "the first page takes no commodity";

    // Page 2 takes no commodity either. Showing it must neither consume nor drop the value, so C4
    // is still there for page 1.
    container->titleButton(2)->click();
    settle();
    EXPECT_EQ(container->currentPage(), 2);
    EXPECT_EQ(container->commodityID(), QStringLiteral("C4"));
    container->titleButton(1)->click();
    settle();
    EXPECT_EQ(container->currentPage(), 1);
    EXPECT_EQ(taker->taken, QStringList{QStringLiteral("C4/9")});
    // Commodity and holding are cleared together once the page has them, leaving no holding behind
    // to be joined to a later commodity.
    EXPECT_TRUE(container->commodityID().isNull());
    EXPECT_TRUE(container->sellVHolding().isNull());
    // Leaves the taking page and returns to it. With both values consumed, the second showing has
    // nothing to hand over, and the page's list stays at one entry.
    container->titleButton(0)->click();
    container->titleButton(1)->click();
    settle();
    EXPECT_EQ(taker->taken.size(), 1) << "handed over once";
}

// Three refusals in a fixed sequence: a record rejected before any request, a load refused with a
// re-logon code, and a load refused with another code. Trader t1's session comes first so that
// there is earlier data which must disappear.
TEST_F(IssueSaleEntryTest, AFailedCheckOrLoadGivesNoScreenAndNoEarlierTradersData)
{
    const QString trade = servlet.url(kOmegaTradePath);
    startSession();
    // The precondition for the isEmpty check further down: if t1 had loaded no commodities, an
    // empty dictionary later would prove nothing.
    ASSERT_FALSE(IssueSale_MemoryData::existingFor(profile)->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->isEmpty());

    // A refused record raises before anything is asked.
    TraderVO noSession = traderOf(QStringLiteral("t2"));
    // A session ID of "0" counts as no session, and the record is refused for it.
    noSession.sessionID = QStringLiteral("0");
    // Taken just before the call, so that the comparison afterwards covers only requests this door
    // would have sent.
    const int requests = servlet.server.requestCount();
    // The door is called directly here, so the exception travels straight to EXPECT_THROW.
    EXPECT_THROW(entry.gotoMainTradeViewByTraderVO(noSession, 0, trade, &facade), IllegalArgumentException);
    EXPECT_EQ(servlet.server.requestCount(), requests);

    // A load refused with a re-logon code: the host hears the server's message (its alert
    // is the one the trader answers, so the module shows none), no container, and nothing
    // of trader t1 is left to read.
    servlet.script(QStringLiteral("systime_query"), {omegaResult("systime_query", -9002, QStringLiteral("会话已失效"))});
    // The code -9002 is one of the profile's re-logon codes, which is what sends this message to
    // the host instead of to an alert.
    ViewController* screen = open([&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t2"), 0, trade, &facade); });
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("会话已失效")});
    settle();
    EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join(u' ').toStdString();
    // forProfile rather than existingFor, so that there is a store to read even if the refused
    // load left none behind.
    const auto store = IssueSale_MemoryData::forProfile(profile);
    EXPECT_TRUE(store->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->isEmpty());
    // Only t1 is ruled out; the check leaves open whether the store names the refused trader or
    // nobody.
    EXPECT_NE(store->traderID(), QStringLiteral("t1"));

    // Another refusal: an alert, no host call.
    AlertController::dismissPresentedAlerts();
    settle();
    // The code -1 is not a re-logon code, so the same failing request now takes the alert path.
    servlet.script(QStringLiteral("systime_query"), {omegaResult("systime_query", -1, QStringLiteral("系统维护"))});
    EXPECT_EQ(open([&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t3"), 0, trade, &facade); }), nullptr);
    settle();
    // The count still includes the re-logon message from the step before; staying at 1 means this
    // refusal added nothing.
    EXPECT_EQ(facade.received().size(), 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("系统维护")});
}

TEST_F(IssueSaleEntryTest, ReLogonCodesAreTheProfiles)
{
    for (qint64 code : {-9001LL, -9002LL, -9003LL}) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    // The sign counts, so 9001 is no re-logon code although -9001 is. The last value does not fit
    // in 32 bits, so the code must stay a 64-bit number all the way to the comparison.
    for (qint64 code : {9001LL, -1LL, 0LL, -102130040004LL}) EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

// Without a formula in the profile, the summary is the plain sum of the holdings' MV values, and
// both requests must succeed with code 0 before there is a summary at all.
TEST_F(IssueSaleEntryTest, FundsAddUpTheHoldingsMarketValues)
{
    const QString url = servlet.url(kOmegaTradePath);
    const QByteArray firmOk = omegaResult("firm_info", 0, QString(), QStringLiteral("<VF>100</VF>"));
    // C1 and C2 give 1.5 + 2.25 = 3.75. C3 has no MV and adds nothing, without making the sum
    // fail.
    const QByteArray holdings = omegaReply(
        "hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>C1</COI><MV>1.5</MV></REC>"
                                     "<REC><COI>C2</COI><MV>2.25</MV></REC><REC><COI>C3</COI></REC></RESULTLIST>"));
    struct Case {
        const char* name;
        QByteArray firm;
        QByteArray hold;
        // Empty means no summary at all, which differs from 0.0: a successful hold_query reply
        // without a list still yields a summary, with a market value of zero.
        std::optional<double> marketValue;
    } cases[] = {
        {"both answer", firmOk, holdings, 3.75},
        {"no holdings", firmOk, omegaResult("hold_query", 0), 0.0},
        {"funds refused", omegaResult("firm_info", -3, QStringLiteral("拒绝")), holdings, std::nullopt},
        {"a positive code fails too", omegaResult("firm_info", 1, QStringLiteral("一")), holdings, std::nullopt},
        {"holdings dropped", firmOk, QByteArray(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both protocols are scripted anew for each row, so a refusal from one row cannot leak
        // into the next.
        servlet.script(QStringLiteral("firm_info"), {c.firm});
        servlet.script(QStringLiteral("hold_query"), {c.hold});
        const auto fund = runOnWorker([&] { return entry.getFundByTrader(traderOf(QStringLiteral("t1")), url); });
        // Presence is compared first, since a row that expects no summary has no value to
        // dereference and ends at the continue.
        ASSERT_EQ(fund.has_value(), c.marketValue.has_value());
        if (!fund) continue;
        EXPECT_DOUBLE_EQ(fund->marketValue, *c.marketValue);
        // The firm answered a VF of 100, yet the other four amounts add up to 0: the default
        // summary fills in the market value alone.
        EXPECT_DOUBLE_EQ(fund->realfunds + fund->capital + fund->holdfunds + fund->floatPL, 0.0);
    }
    // The trader and the session sent with the requests come from the record passed to
    // getFundByTrader.
    EXPECT_EQ(servlet.element(QStringLiteral("hold_query"), QStringLiteral("U")), QStringLiteral("t1"));
    EXPECT_EQ(servlet.element(QStringLiteral("firm_info"), QStringLiteral("SI")), QStringLiteral("5001"));
}

// A generation whose failed load only tells the host, and whose store records the mode
// the trader record names.
TEST_F(IssueSaleEntryTest, ProfileHooksOfAnotherGeneration)
{
    // Two hooks change on one copy: where a failed load is reported, and whether the store takes
    // its mode from the record. The failing load exercises the first and the successful one the
    // second.
    IssueSaleProfile quiet = profile;
    quiet.setUpFailure = IssueSaleProfile::SetUpFailure::HostMessageOnly;
    quiet.modeFromRecord = true;
    IssueSale_Trade quietEntry(quiet);
    const QString trade = servlet.url(kOmegaTradePath);
    TraderVO trader = traderOf(QStringLiteral("t1"));
    trader.modelID = QStringLiteral("15");

    // The same code -1 leads to an alert under the fixture's own profile; here its text must reach
    // the host and no alert may appear.
    servlet.script(QStringLiteral("systime_query"), {omegaResult("systime_query", -1, QStringLiteral("系统维护"))});
    EXPECT_EQ(open([&] { return quietEntry.gotoMainTradeViewByTraderVO(trader, 0, trade, &facade); }), nullptr);
    settle();
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("系统维护")});
    EXPECT_TRUE(alertMessages().isEmpty());

    // Replaces the failing time answer with a complete load, so the same entry and trader now get
    // their screen.
    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
    EXPECT_TRUE(open([&] { return quietEntry.gotoMainTradeViewByTraderVO(trader, 0, trade, &facade); }));
    // The mode is the record's modelID, kept as text.
    EXPECT_EQ(IssueSale_MemoryData::existingFor(quiet)->session()->tradeModelID, QStringLiteral("15"));
}

// The set-up failure of a generation whose alert offers confirm and cancel: cancel leaves
// the session as it is, confirm hands the reason to the host and logs the module out.
TEST_F(IssueSaleEntryTest, ConfirmOfATwoActionFailureAlertLogsOut)
{
    IssueSaleProfile asking = profile;
    asking.setUpFailure = IssueSaleProfile::SetUpFailure::ConfirmThenLogout;
    IssueSale_Trade askingEntry(asking);
    const QString trade = servlet.url(kOmegaTradePath);

    // Cancel runs first because confirm ends the session. Each round scripts the failure again and
    // gets an alert of its own.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        // The facade keeps its messages across rounds, so each round looks only at what arrived
        // after this count.
        const qsizetype heard = facade.received().size();
        servlet.script(QStringLiteral("systime_query"), {omegaResult("systime_query", -1, QStringLiteral("系统维护"))});
        EXPECT_EQ(open([&] { return askingEntry.gotoMainTradeViewByTraderVO(traderOf("t1"), 0, trade, &facade); }),
                  nullptr);
        settle();
        ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("系统维护")});
        AlertController* alert = AlertController::topAlert();
        ASSERT_EQ(alert->actions().size(), 2);
        // A fresh store stands in for the session the confirm must end.
        const auto store = IssueSale_MemoryData::forProfile(asking);
        EXPECT_EQ(facade.received().size(), heard) << "nothing reaches the host before the trader answers";
        // Action 0 confirms and action 1 cancels. The press stands for the trader's answer, and
        // the host hears the reason only after it.
        ASSERT_TRUE(alert->pressAction(confirm ? 0 : 1));
        settle();
        EXPECT_TRUE(alertMessages().isEmpty());
        EXPECT_EQ(facade.received().mid(heard), confirm ? QStringList{QStringLiteral("系统维护")} : QStringList());
        // The store is held in a local variable so that it can still be asked after the logout.
        // Confirm must dispose of it and also stop the profile from leading to it; cancel must
        // leave both as they were.
        EXPECT_EQ(store->isDisposed(), confirm);
        EXPECT_EQ(IssueSale_MemoryData::existingFor(asking) == store, !confirm);
    }
}

// Each protocol answers by its own rule; the funds summary of a profile that has a formula
// is the formula's, read from the firm's funds and the holdings.
TEST_F(IssueSaleEntryTest, SuccessRulesAndFundsFormulaAreTheProfiles)
{
    IssueSaleProfile own = profile;
    // Only firm_info gets the lenient rule. hold_query keeps the default, under which any code
    // other than 0 fails, as the last row shows with its code 2.
    own.successRules.insert(QStringLiteral("firm_info"), IssueSaleProfile::SuccessRule::NotNegative);
    own.fundsFormula = [](const IssueSale_FirmInfoResponseResultVO& firm,
                          const QList<std::shared_ptr<IssueSale_HoldingInfo>>& rows) {
        FundVO fund;
        // The firm's VF goes to realfunds, which the default summary leaves at 0, so a non-zero
        // value can only come from the formula.
        fund.realfunds = firm.firmVirtualFund.toDouble();
        // Doubling makes the formula recognisable: one row of 1.5 gives 3.0, where the default sum
        // would give 1.5. value() relies on the row having an MV, which the scripted one does.
        for (const auto& row : rows) fund.marketValue += 2 * row->mvValue().value();
        return fund;
    };
    const IssueSale_Fund funds(own);
    const QString url = servlet.url(kOmegaTradePath);
    const QByteArray holdings = omegaReply(
        "hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>C1</COI><MV>1.5</MV></REC>"
                                     "</RESULTLIST>"));
    struct Case {
        const char* name;
        QByteArray firm, hold;
        // Empty where no summary may come back. The firm's code 3 still gives 7.0 under the
        // lenient rule, while the earlier test shows a positive code failing under the default
        // one.
        std::optional<double> realfunds;
    } cases[] = {
        {"firm answers 0", omegaResult("firm_info", 0, QString(), QStringLiteral("<VF>100</VF>")), holdings, 100.0},
        {"firm answers a positive code", omegaResult("firm_info", 3, QStringLiteral("提示"), QStringLiteral("<VF>7</VF>")),
         holdings, 7.0},
        {"firm refuses", omegaResult("firm_info", -3, QStringLiteral("拒绝")), holdings, std::nullopt},
        {"holdings keep the zero rule", omegaResult("firm_info", 0, QString(), QStringLiteral("<VF>1</VF>")),
         omegaResult("hold_query", 2, QStringLiteral("二")), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("firm_info"), {c.firm});
        servlet.script(QStringLiteral("hold_query"), {c.hold});
        const auto fund = runOnWorker([&] { return funds.getFundByTrader(traderOf(QStringLiteral("t1")), url); });
        ASSERT_EQ(fund.has_value(), c.realfunds.has_value());
        if (!fund) continue;
        EXPECT_DOUBLE_EQ(fund->realfunds, *c.realfunds);
        EXPECT_DOUBLE_EQ(fund->marketValue, 3.0);
    }

    // The load's time request takes its rule too: a positive code loads the day.
    IssueSaleProfile lenient = profile;
    lenient.successRules.insert(QStringLiteral("systime_query"), IssueSaleProfile::SuccessRule::NotNegative);
    IssueSale_Trade lenientEntry(lenient);
    // scriptLoad has to come first: the answer for systime_query set next overrides the one
    // belonging to the load, with code 1 in place of success.
    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
    servlet.script(QStringLiteral("systime_query"),
                   {omegaResult("systime_query", 1, QString(), QStringLiteral("<CUT>09:30:00</CUT><CUD>2026-12-14</CUD><TD>20261214</TD>"))});
    EXPECT_TRUE(open([&] { return lenientEntry.gotoMainTradeViewByTraderVO(traderOf("t1"), 0, url, &facade); }));
    // The trade day is TD from the reply with the positive code, so that reply was read as a
    // success and not merely tolerated.
    EXPECT_EQ(IssueSale_MemoryData::existingFor(lenient)->curTradeDay(), QStringLiteral("20261214"));
}

// The third transport: the communicate URL up to the profile's marker, then its servlet.
TEST_F(IssueSaleEntryTest, AThirdTransportWhenTheProfileNamesOne)
{
    IssueSaleProfile three = profile;
    three.billServletPath = QStringLiteral("/omega-addr/servlet");
    // The communicate URL is cut where this marker first occurs, and billServletPath is appended
    // to what is left.
    three.billBaseMarker = QStringLiteral("/omega");
    const struct {
        QString communicate, bill;
    } urls[] = {
        {QStringLiteral("http://h:1/omega-subscribe/servlet"), QStringLiteral("http://h:1/omega-addr/servlet")},
        {QStringLiteral("http://h:1/x/omega-trade/omega-z"), QStringLiteral("http://h:1/x/omega-addr/servlet")},
        {QStringLiteral("http://h:1/other"), QStringLiteral("http://h:1/other/omega-addr/servlet")},
    };
    for (const auto& u : urls) EXPECT_EQ(three.billURL(u.communicate), u.bill) << u.communicate.toStdString();
    // The fixture's profile names no bill servlet path, and an empty URL is how billURL says that
    // there is no third transport.
    EXPECT_TRUE(profile.billURL(QStringLiteral("http://h:1/omega-trade/servlet")).isEmpty());

    IssueSale_Trade threeEntry(three);
    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
    const QString subscribe = servlet.url(kOmegaSubscribePath);
    EXPECT_TRUE(open([&] { return threeEntry.gotoMainTradeViewByTraderVO(traderOf("t1"), 0, subscribe, &facade); }));
    const auto s = IssueSale_MemoryData::existingFor(three)->session();
    ASSERT_TRUE(s->billHttpTrade);
    // The new transport points at the same server as the subscription URL given to the door, with
    // only the path exchanged; httpTrade below keeps that URL untouched.
    EXPECT_EQ(s->billHttpTrade->communicateURL(), servlet.url("/omega-addr/servlet"));
    EXPECT_EQ(s->httpTrade->communicateURL(), subscribe);

    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
    EXPECT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(traderOf("t1"), 0, subscribe, &facade); }));
    // Without a path in the profile the session has no such transport, so code that uses
    // billHttpTrade must allow for null.
    EXPECT_FALSE(IssueSale_MemoryData::existingFor(profile)->session()->billHttpTrade);
}
