/*
 * Drives the quote module's entry object, QuoteTrade, from its return-code rules up to a live main
 * screen, with a scripted server giving the replies. The plain QuoteM3EntryCodes tests need no
 * session: they read constants and classify codes. The QuoteM3Entry tests script the replies
 * first, then call the entry away from the GUI thread through offGui or runOnWorker, and look at
 * what came back: a screen or none, alerts, messages handed to the facade, a funds record. The
 * replies must be in place before the call, since the entry sends its requests while the call
 * runs. Screen registration is process-wide state, so it is undone after each fixture test.
 */
#include "FrameworkInterface/ModuleRegistry.h"
#include "QuoteM3SessionFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Adds a shown window and one entry object to the session fixture, whose server and facade the
// tests use directly. The plain root controller gives the window content without any screen of the
// module, so a screen seen in a test comes from the entry.
class QuoteM3Entry : public QuoteM3SessionTest {
protected:
    void SetUp() override
    {
        // The base part runs first, so the session environment exists before the window does.
        QuoteM3SessionTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        QuoteM3SessionTest::TearDown();
        window.reset();
        // The registry is reached through static calls and outlives the fixture. Without this
        // reset a test that ran registerScreens() would leave QuoteTrade registered, and the first
        // expectation of RegistrationReplacesThePlaceholder would depend on the order of the
        // tests.
        ModuleRegistry::reset();
        settle();
    }
    // The smallest trader the entry accepts here. The ID t1 and the session 5001 come back in the
    // request body that the Funds test checks; no agency number is set, which is why that body
    // carries empty A_N and P_P elements.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m1");
        t.marketName = QStringLiteral("市场一");
        t.traderID = QStringLiteral("t1");
        t.sessionID = QStringLiteral("5001");
        return t;
    }

    QuoteTrade entry;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Trade management logs the trader on again for -1008, -201, -2001 and -7; inside the
// module -7 is an ordinary refusal.
TEST(QuoteM3EntryCodes, ReLogonSets)
{
    const QuoteTrade entry;
    // The two rules differ in the table only at -7. The codes -1007, -202 and -2000 lie next to or
    // near listed ones, so a rule written as a range instead of exact values would fail.
    const struct {
        qint64 code;
        bool entryReLogon, presenterEnds;
    } cases[] = {
        {-1008, true, true}, {-201, true, true}, {-2001, true, true}, {-7, true, false},
        {-1007, false, false}, {-202, false, false}, {-2000, false, false}, {0, false, false}, {7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(entry.isLogonAgainWithRetCode(c.code), c.entryReLogon);
        EXPECT_EQ(quoteM3Profile().presenterEndsSession(c.code), c.presenterEnds);
    }
    EXPECT_TRUE(quoteM3Profile().isSuccess(0));
    // A positive code is no success either, which the order and cancel screens rely on when they
    // treat such an answer as a refusal.
    EXPECT_FALSE(quoteM3Profile().isSuccess(1)) << "success is 0 only";
}

// The module's names and files: "Quote_" classes of trade mode "3", its bundle, buffers,
// settings and history file under "QuoteM3", blank elements on, the five tabs.
TEST(QuoteM3EntryCodes, Profile)
{
    const QuoteTradeProfile& p = quoteM3Profile();
    EXPECT_EQ(p.module.classPrefix, QStringLiteral("Quote_"));
    EXPECT_EQ(p.module.tradeModeID, QStringLiteral("3"));
    EXPECT_TRUE(p.module.notificationPrefix.isEmpty());
    EXPECT_EQ(p.module.bundleName, QStringLiteral("YR_QuoteBundle"));
    // The buffer name is the module's name and the given parts joined by dots, in the order given.
    // The history name further down uses a dot once and then underscores, so the two cannot share
    // one joining rule.
    EXPECT_EQ(p.module.bufferFileName({QStringLiteral("m1"), QStringLiteral("t1"), QStringLiteral("tradeBuffer"),
                                       QStringLiteral("20261214")}),
              QStringLiteral("QuoteM3.m1.t1.tradeBuffer.20261214"));
    EXPECT_EQ(p.historyFileName(QStringLiteral("m1"), QStringLiteral("t1")), QStringLiteral("QuoteM3.QuoteHistory_m1_t1"));
    EXPECT_EQ(p.module.settingKey(p.lastBroadcastKey), QStringLiteral("QuoteM3LastBroadcastIDKey"));
    EXPECT_TRUE(p.allowBlankLabel);
    EXPECT_EQ(p.mainScreen.storyboard, QStringLiteral("Quote_Main"));
    EXPECT_EQ(p.quickOrder.storyboard, QStringLiteral("Quote_OneOrderViewController"));
    // Compared as a list, so the order of the tabs counts as well as their identifiers.
    QStringList tabs;
    for (const auto& tab : p.mainTabs) tabs << tab.screen.identifier;
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Quote_SJJC_ViewController"), QStringLiteral("Quote_ZJJC_ViewController"),
                                 QStringLiteral("Quote_ZDPC_ViewController"), QStringLiteral("Quote_OrderCancelVC"),
                                 QStringLiteral("Query_EnquiryViewController")}));
    // Six digits pass, a leading zero included. Seven digits, five digits and an empty string
    // fail, so the text has to be checked as text: read as a number, 012345 would lose a digit.
    EXPECT_TRUE(Quote_ValidatorRulesTool::checkPostCode(QStringLiteral("100000")));
    EXPECT_TRUE(Quote_ValidatorRulesTool::checkPostCode(QStringLiteral("012345")));
    EXPECT_FALSE(Quote_ValidatorRulesTool::checkPostCode(QStringLiteral("0100000")));
    EXPECT_FALSE(Quote_ValidatorRulesTool::checkPostCode(QStringLiteral("10000")));
    EXPECT_FALSE(Quote_ValidatorRulesTool::checkPostCode(QString()));
}

// Registering replaces the registry's placeholder "QuoteTrade"; every screen a storyboard
// name reaches is the module's own class, the holdings query under its irregular
// storyboard name.
TEST_F(QuoteM3Entry, RegistrationReplacesThePlaceholder)
{
    // Must come before registerScreens(): a name that has only the registry's placeholder behind
    // it counts as not registered.
    EXPECT_FALSE(ModuleRegistry::isRegistered(QStringLiteral("QuoteTrade")));
    QuoteTrade::registerScreens();
    EXPECT_TRUE(ModuleRegistry::isRegistered(QStringLiteral("QuoteTrade")));
    // The cast tells the module's own object from the placeholder, which a check for non-null
    // alone would let through.
    EXPECT_TRUE(std::dynamic_pointer_cast<QuoteTrade>(ModuleRegistry::quote(QStringLiteral("QuoteTrade"))));
    const struct {
        const char* storyboard;
        const char* identifier;
    } screens[] = {
        {"Quote_Main", "Quote_MainViewController"},
        {"Quote_Main", "Quote_SJJC_ViewController"},
        {"Quote_Main", "Quote_ZJJC_ViewController"},
        {"Quote_Main", "Quote_ZDPC_ViewController"},
        {"Quote_Main", "Quote_OrderCancelVC"},
        {"Quote_Main", "Query_EnquiryViewController"},
        {"Quote_OneOrderViewController", "Quote_OneOrderViewController"},
        {"Quote_SearchViewController", "Quote_SearchViewController"},
        {"Quote_QueryCommodityStoryboard", "Quote_QueryCommodityVC"},
        {"Quote_FirmInfoStoryboard", "Quote_FirmInfoVC"},
        {"Quote_TradeQueryStoryboard", "Quote_TradeQueryVC"},
        {"Quote_OrderQueryStoryboard", "Quote_OrderQueryVC"},
        {"Quote_HoldingQuery", "Quote_HoldingQueryVC"},
        {"Quote_HoldingDetailsQueryStoryboard", "Quote_HoldingDetailsQueryVC"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.identifier);
        // The caller owns the instantiated screen, so the smart pointer destroys it at the end of
        // each round.
        std::unique_ptr<ViewController> screen(Storyboard::instantiate(QLatin1String(s.storyboard), QLatin1String(s.identifier)));
        ASSERT_TRUE(screen);
        // The meta-object gives the class name with its namespace. A storyboard that produced a
        // shared base class would report that class's name and fail here.
        EXPECT_EQ(QString::fromLatin1(screen->metaObject()->className()), QStringLiteral("qorv::") + QLatin1String(s.identifier));
    }
}

// A set-up refused with a presenter re-logon code reaches trade management once, without
// an alert; another refusal alerts; neither opens a screen.
TEST_F(QuoteM3Entry, FailedSetUps)
{
    // -7 is the telling case: entry.isLogonAgainWithRetCode accepts it, but the set-up follows the
    // presenter's rule, so it ends in an alert and not with the facade.
    const struct {
        const char* name;
        qint64 code;
        bool handedOver;
    } cases[] = {{"-201: log on again", -201, true}, {"-1008", -1008, true}, {"-7: an ordinary refusal", -7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The facade's list grows over the cases; mid(before) below cuts out what this case added,
        // so a message told twice would show as two entries.
        const qsizetype before = facade.reLogonMessages().size();
        server.script(QStringLiteral("commodity_query"), {m3CommodityReply(QString(), c.code, QStringLiteral("请重新登录"))});
        ViewController* screen = offGui([&] { return entry.gotoMainTradeViewByTradeVO(trader(), 0, server.url(), &facade); });
        EXPECT_FALSE(screen);
        settle();
        const auto memory = QuoteTrade_MemoryData::existingFor(quoteM3Profile());
        if (c.handedOver) {
            EXPECT_EQ(facade.reLogonMessages().mid(before), QStringList{QStringLiteral("请重新登录")});
            EXPECT_TRUE(alertMessages().isEmpty());
            // A handed-over code also removes the session memory. The refusal with -7 leaves the
            // memory in place but without a running quotation thread.
            EXPECT_FALSE(memory) << "the session ended";
        } else {
            EXPECT_EQ(facade.reLogonMessages().size(), before);
            EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请重新登录")});
            ASSERT_TRUE(memory);
            EXPECT_FALSE(memory->quotationThread());
            // Dismissed here because the alert lists are compared as a whole, so one left open
            // would count against a later check.
            AlertController::dismissPresentedAlerts();
            settle();
        }
    }
}

// The funds summary: usable funds, equity and the holdings' floating figure from the
// funds row, the money in holdings; zeros after a refused funds query; nothing after a
// refused holdings query other than -202 or a lost exchange.
TEST_F(QuoteM3Entry, Funds)
{
    // UF, EQT and HPF are the figures expected back as 850.25, 987.75 and 33.5. PL is filled with
    // another value, -12.5, so reading it for the floating figure would be noticed.
    const QByteArray firm = quoteReply(
        "firm_info", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><UF>850.25</UF>"
                                    "<PL>-12.5</PL><EQT>987.75</EQT><HPF>33.5</HPF></REC></RESULTLIST>"));
    // Money in holdings is quantity times O_A added over both sides: 3 x 100.5 + 2 x 99 = 301.5 +
    // 198 = 499.5.
    const QByteArray holdings = quoteReply(
        "holding_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                        "<REC><CO_I>C1</CO_I><TY>1</TY><QTY>3</QTY><O_A>100.5</O_A></REC>"
                                        "<REC><CO_I>C1</CO_I><TY>2</TY><QTY>2</QTY><O_A>99</O_A></REC></RESULTLIST>"));
    // An expected value of nullopt means that no fund comes back at all, which is different from a
    // fund of zeros. The empty byte array stands for a lost exchange.
    struct Case {
        const char* name;
        QList<QByteArray> firm, hold;
        std::optional<FundVO> expected;
    } cases[] = {
        {"both read", {firm}, {holdings}, FundVO{850.25, 987.75, 499.5, 33.5, 0}},
        {"refused funds, no holdings (-202): zeros", {quoteResult("firm_info", -5, QStringLiteral("拒绝"))},
         {quoteResult("holding_query", -202, QStringLiteral("无持仓"))}, FundVO{0, 0, 0, 0, 0}},
        {"refused holdings", {firm}, {quoteResult("holding_query", -5, QStringLiteral("拒绝"))}, std::nullopt},
        {"funds lost", {QByteArray()}, {holdings}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server per case keeps the recorded bodies apart, so the first firm_info body below
        // belongs to this case.
        QuoteTradeServer fresh;
        fresh.script(QStringLiteral("firm_info"), c.firm);
        fresh.script(QStringLiteral("holding_query"), c.hold);
        const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), fresh.url()); });
        // Asserted before any dereference: once both sides agree, checking fund alone is enough to
        // read c.expected too.
        ASSERT_EQ(fund.has_value(), c.expected.has_value());
        if (fund) {
            EXPECT_DOUBLE_EQ(fund->realfunds, c.expected->realfunds);
            EXPECT_DOUBLE_EQ(fund->capital, c.expected->capital);
            EXPECT_DOUBLE_EQ(fund->holdfunds, c.expected->holdfunds);
            EXPECT_DOUBLE_EQ(fund->floatPL, c.expected->floatPL);
        }
        // The funds query reaches the server in each case, also in the one where its answer is
        // lost.
        const QStringList asked = fresh.bodies(QStringLiteral("firm_info"));
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked.first().contains(QStringLiteral("<USER_ID>t1</USER_ID><SESSION_ID>5001</SESSION_ID><A_N></A_N><P_P></P_P>")));
    }
}

// The header's arrows follow each side's own price: a rising buy price and a falling sell
// price show one up and one down.
TEST_F(QuoteM3Entry, ArrowsPerSide)
{
    QuoteTrade::registerScreens();   // the main screen is the module's own class
    server.script(QStringLiteral("commodity_query"), {m3CommodityReply(m3Rows())});
    server.script(QStringLiteral("bin17"), {m3SysTime(QStringLiteral("20261214"))});
    server.script(QStringLiteral("bin16"), {m3Quotations(0, {})});
    OneOrderVO order;
    // Copies the trader into the base part of the order; the commodity is set afterwards on the
    // derived part.
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("C1");
    // The cast gives null if the entry opened some other main screen class, and the assertion then
    // stops the test before the pointer is used.
    auto* screen = qobject_cast<Quote_MainViewController*>(
        offGui([&] { return entry.gotoTradeViewByTradeVO(order, 0, server.url(), &facade); }));
    ASSERT_TRUE(screen);
    screen->loadViewIfNeeded();
    screen->chooseCommodity();
    // Fetched after the set-up, because the set-up is what fills the session memory the quotations
    // go into.
    const auto memory = Quote_MemoryData::GetInstance();
    const auto quote = [&](double buy, double sell) {
        auto item = std::make_shared<QuoteTrade_QuotationItem>();
        item->commodtityID = QStringLiteral("C1");
        item->buyPrice = buy;
        item->sellPrice = sell;
        // Stored under the memory's current epoch, then pushed to the header by hand, so that each
        // quotation is compared with the one before it.
        memory->storeQuotations({item}, memory->epoch());
        screen->updataQuotation();
    };
    // The first quotation only gives the header something to compare with. The second raises the
    // buy price from 100 to 101 and lowers the sell price from 99 to 98.5.
    quote(100, 99);
    quote(101, 98.5);
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("upBuySell"));
    EXPECT_EQ(screen->sellArrow(), QStringLiteral("DownBuySell"));
    EXPECT_EQ(screen->buyBoxColor(), QuoteTrade_MainViewController::kRisingColor);
    EXPECT_EQ(screen->sellBoxColor(), QuoteTrade_MainViewController::kFallingColor);
    EXPECT_EQ(screen->labBuyPrice()->text(), QStringLiteral("101.0"));
    // The same prices again: no change is neither a rise nor a fall, and the last direction stays.
    quote(101, 98.5);
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("upBuySell")) << "an unchanged price keeps its arrow";
}
