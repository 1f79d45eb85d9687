// The turn-date query screens on a session of the module (fake servlet, literal replies,
// step clock): the menu's screens under the module's names, the funds and trade figures
// of turn-date, and the holding summary's age filter with its captions and hand-offs.
#include "../M3TradeTemplate/M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

QString collect(const char* id, const char* age, const char* buy = "2")
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><BU_H>%3</BU_H><SE_H>0</SE_H><B_V_H>%3</B_V_H><S_V_H>0</S_V_H>"
                          "<BU_A>10</BU_A><SE_A>0</SE_A><GO_Q>0</GO_Q><FL_P>1.5</FL_P><MAR>30</MAR><H_T>%2</H_T></REC>")
        .arg(QLatin1String(id), QLatin1String(age), QLatin1String(buy));
}

QStringList column(const ExpandableCardList& list, const char* key)
{
    QStringList out;
    for (const CardRow& row : list.rows()) out.append(row.text(u(key)));
    return out;
}

} // namespace

class YR_TurnDateQueryTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
        memory = M3Trade_MemoryData::forProfile(turnDateProfile());
        memory->initializeData();
        memory->setSession(sessionOf(u("t1")));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first tick";
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        SessionStore::disposeProfile(turnDateProfile().module);
        M3SessionTest::TearDown();
    }
    NavigationController* show(ViewController* screen)
    {
        auto* nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return nav;
    }
    std::shared_ptr<M3Trade_MemoryData> memory;
};

// Every row of the menu opens a screen of the module, under its own title.
TEST_F(YR_TurnDateQueryTest, TheMenuOpensTheModulesScreens)
{
    YR_TurnDate_TradeInterface::registerScreens();
    const struct {
        const char* screen;
        const char* className;
        const char* title;
    } rows[] = {
        {"YR_TurnDateCommodityInfoQueryVC", "YR_TurnDate_CommodityInfoQueryVC", "YR_TurnDateCommodityInfo"},
        {"YR_TurnDateFirmInfoQueryVC", "YR_TurnDate_FirmInfoQueryVC", "YR_TurnDateFirmInfo"},
        {"YR_TurnDateTradeQueryVC", "YR_TurnDate_TradeQueryVC", "YR_TurnDateTradeQuery"},
        {"YR_TurnDateOrderQueryVC", "YR_TurnDate_OrderQueryVC", "YR_TurnDateOrderQuery"},
        {"YR_TurnDateHoldingCollectQueryVC", "YR_TurnDate_HoldingCollectQueryVC", "YR_TurnDateHoldingCollectQuery"},
        // The name the screen itself goes by opens the same screen.
        {"YR_TurnDateHoldingCollectQuery", "YR_TurnDate_HoldingCollectQueryVC", "YR_TurnDateHoldingCollectQuery"},
        {"YR_TurnDateHoldingDetailVC", "YR_TurnDate_HoldingDetailVC", "YR_TurnDateHoldingDetail"},
        {"YR_TurnDateConditionOrderQueryVC", "YR_TurnDate_ConditionOrderQueryVC", "YR_TurnDateConditionOrderQuery"},
    };
    const Bundle bundle = turnDateProfile().module.bundle();
    for (const auto& r : rows) {
        ViewController* screen = Storyboard::instantiate(u(r.screen), u(r.screen));
        ASSERT_TRUE(screen) << r.screen;
        EXPECT_EQ(screen->objectName(), u(r.className)) << r.screen;
        show(screen);
        EXPECT_EQ(screen->title(), bundle.localizedString(u(r.title))) << r.screen;
        EXPECT_NE(bundle.localizedString(u(r.title)), u(r.title)) << "the bundle knows " << r.title;
    }
    // The query page stands at key 3 of the main frame; the condition page is built for a host.
    EXPECT_EQ(turnDateProfile().mainPages.value(3).screen.identifier, u("YR_TurnDateMainListsVC"));
    EXPECT_TRUE(qobject_cast<M3Trade_MainListsVC*>(Storyboard::instantiate(u("YR_TurnDatemainVC"), u("YR_TurnDateMainListsVC"))));
    EXPECT_TRUE(qobject_cast<M3Trade_ConditionOrderVC*>(
        Storyboard::instantiate(u("YR_TurnDatemainVC"), u("YR_TurnDateConditionOrderVC"))));
}

// The safety rate is a percentage figure as sent (not scaled), the turn-date fees an
// amount; both are unknown before a reply and when the reply leaves them out.
TEST_F(YR_TurnDateQueryTest, FundsShowTheTurnDateFigures)
{
    const struct {
        const char* name;
        const char* extra;   // the turn-date elements of the reply
        const char* rate;
        const char* fee;
    } cases[] = {
        {"both", "<SWAPFEE>1234.5</SWAPFEE><QZS>85.456</QZS>", "85.46%", "1,234.50"},
        {"negative", "<SWAPFEE>-1234.5</SWAPFEE><QZS>-3</QZS>", "-3.00%", "-1,234.50"},
        // Left out, they read 0 as every funds figure does.
        {"missing", "", "0.00%", "0.00"},
    };
    for (const auto& c : cases) {
        servlet.script(u("firm_info"), {protocolResult(u("firm_info"), 0, {},
                                                       u("<FI>F1</FI><FN>一号</FN><RM>100</RM><UF>50</UF><FEE>5</FEE>") +
                                                           u(c.extra) + u("<RF>1</RF>"))});
        auto* screen = new YR_TurnDateFirmInfoQueryVC;
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->figures()->label(u("turnFundsRisk"))->text(), u("--")) << "before the reply";
        EXPECT_EQ(screen->figures()->label(u("turnFuWuFee"))->text(), u("--")) << "before the reply";
        show(screen);
        ASSERT_TRUE(waitFor([&] { return screen->figures()->label(u("firmInfo"))->text() == u("F1(一号)"); })) << c.name;
        EXPECT_EQ(screen->figures()->label(u("turnFundsRisk"))->text(), u(c.rate)) << c.name;
        EXPECT_EQ(screen->figures()->label(u("turnFuWuFee"))->text(), u(c.fee)) << c.name;
        EXPECT_EQ(screen->figures()->label(u("fundsRisk"))->text(), u("150.00%")) << "the funds ratio as the model's";
        EXPECT_EQ(screen->figures()->label(u("todayFee"))->text(), u("5.00"));
        // The turn-date figures stand after the figures they belong with.
        const QStringList keys = screen->figures()->keys();
        EXPECT_EQ(keys.indexOf(u("turnFundsRisk")), keys.indexOf(u("fundsRisk")) + 1);
        EXPECT_EQ(keys.indexOf(u("turnFuWuFee")), keys.indexOf(u("todayFee")) + 1);
    }
}

// Each trade card shows the turn-date fee the trade carries, "--" where it carries none.
TEST_F(YR_TurnDateQueryTest, TradesShowTheTurnDateFee)
{
    const auto trade = [](const char* number, const char* fee) {
        return QStringLiteral("<REC><TR_N>%1</TR_N><OR_N>9%1</OR_N><TI>2026-01-05 10:00:00</TI><TY>1</TY><SE_F>1</SE_F>"
                              "<CO_I>C1</CO_I><PR>8.5</PR><QTY>1</QTY><LIQPL>0</LIQPL><COMM>0.3</COMM>%2</REC>")
            .arg(QLatin1String(number), QLatin1String(fee));
    };
    servlet.script(u("query_trade"),
                   {protocolReply(u("query_trade"), u("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>0</TTLREC>"
                                                      "<REW>1</REW></RESULT><RESULTLIST>") +
                                                        trade("3", "<SWAPFEE>12.345</SWAPFEE>") +
                                                        trade("2", "<SWAPFEE>-0.5</SWAPFEE>") + trade("1", "") +
                                                        u("</RESULTLIST>"))});
    auto* screen = new YR_TurnDateTradeQueryVC;
    show(screen);
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 3; }));
    EXPECT_EQ(column(screen->cardList(), "turnTradeFee"), QStringList({u("12.35"), u("-0.50"), u("--")}));
    EXPECT_EQ(column(screen->cardList(), "tradeFee"), QStringList({u("0.30"), u("0.30"), u("0.30")}));
    const auto hasFee = [](const ListCard::Layout& layout) {
        for (const auto& f : layout.fields)
            if (f.key == u("turnTradeFee")) return true;
        return false;
    };
    const auto spec = M3Trade_TradeQueryVC::tradeSpec(turnDateProfile());
    EXPECT_TRUE(hasFee(spec.shortLayout)) << "the short card";
    EXPECT_TRUE(hasFee(spec.longLayout)) << "the long card";
}

// The age filter works on the last reply, without a request; a new reply keeps it.
TEST_F(YR_TurnDateQueryTest, HoldingSummaryFiltersByAge)
{
    servlet.script(u("holding_query"),
                   {betaRows("holding_query", collect("C2", "1") + collect("C1", "2") + collect("C1", "1", "4")),
                    betaRows("holding_query", collect("C2", "2") + collect("C1", "1"))});
    auto* summary = new YR_TurnDateHoldingCollectQueryVC;
    show(summary);
    ASSERT_TRUE(waitFor([&] { return summary->stationArray().size() == 3; }));
    ASSERT_TRUE(summary->btnItem()) << "the funnel";
    const SelectItems items = summary->filterItems();
    ASSERT_EQ(items.size(), 3);
    const Bundle bundle = turnDateProfile().module.bundle();
    EXPECT_EQ(items[1].displayText, bundle.localizedString(u("todayQuery")));
    EXPECT_EQ(items[2].displayText, bundle.localizedString(u("historyQuery")));

    const int asked = servlet.count(u("holding_query"));
    const struct {
        const char* name;
        int row;
        QStringList ages;
        QStringList ids;
    } cases[] = {
        {"today", 1, {u("1"), u("1")}, {u("C1"), u("C2")}},
        {"earlier", 2, {u("2")}, {u("C1")}},
        {"all", 0, {u("2"), u("1"), u("1")}, {u("C1"), u("C1"), u("C2")}},
        {"today again", 1, {u("1"), u("1")}, {u("C1"), u("C2")}},
    };
    // The funnel's list: 30-point rows under a 20-point strip of its picture.
    ASSERT_TRUE(summary->lcSetView());
    EXPECT_EQ(summary->lcSetView()->viewFrame().height(), 110);
    EXPECT_EQ(summary->lcSetView()->listView()->geometry(), summary->lcSetView()->viewFrame().adjusted(0, 20, 0, 0));
    for (const auto& c : cases) {
        summary->lcSetViewWithDidSelectRow(IndexPath{0, c.row});
        QStringList ages;
        for (const M3HoldingEntry& e : summary->dataArray()) ages.append(e.historyOrToday);
        std::sort(ages.begin(), ages.end(), std::greater<QString>());
        QStringList wantAges = c.ages;
        std::sort(wantAges.begin(), wantAges.end(), std::greater<QString>());
        EXPECT_EQ(ages, wantAges) << c.name;
        EXPECT_EQ(column(summary->cardList(), "commodityID"), c.ids) << c.name;
        EXPECT_EQ(summary->btnItem()->title(), QString(items[c.row].displayText).remove(QLatin1Char(' '))) << c.name;
    }
    EXPECT_EQ(servlet.count(u("holding_query")), asked) << "filtering asks nothing";

    // A new reply under the filter in force (today's).
    summary->query();
    ASSERT_TRUE(waitFor([&] { return summary->stationArray().size() == 2; }));
    EXPECT_EQ(column(summary->cardList(), "commodityID"), QStringList{u("C1")});
    EXPECT_EQ(summary->dataArray().value(0).historyOrToday, u("1"));
}

// The long card's captions follow the holding's age; an unknown age shows the template's
// captions, never the age of the row the reused card showed before.
TEST_F(YR_TurnDateQueryTest, LongCardCaptionsByAge)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    const auto t = [&](const char* key) { return bundle.localizedString(u(key)); };
    const struct {
        const char* age;
        QString buy, sell, caption;
        bool captionShown;
    } cases[] = {
        {"1", t("rotBuy"), t("rotSell"), t("todayQuery"), true},
        {"2", t("turnBuy"), t("turnSell"), t("historyQuery"), true},
        {"7", t("rotBuy"), t("rotSell"), t("historyQuery"), false},   // after "2": nothing of it kept
    };
    M3Trade_CollectCard card(bundle, u("LongCollectCell"), ListCard::Layout(), true);
    card.resize(390, 204);
    for (const auto& c : cases) {
        card.matchDataWith(CardRow::fromMap({{u("commodityID"), u("100001")}, {u("tradeMode"), u("0")},
                                             {u("isDirectFirmBreed"), u("0")}, {u("historyOrToday"), u(c.age)}}));
        EXPECT_EQ(card.rotBuyBtn()->title(), c.buy) << c.age;
        EXPECT_EQ(card.rotSellBtn()->title(), c.sell) << c.age;
        EXPECT_EQ(card.todayOrHistoryLable()->isVisibleTo(&card), c.captionShown) << c.age;
        if (c.captionShown) {
            EXPECT_EQ(card.todayOrHistoryLable()->text(), c.caption) << c.age;
            // The caption stands between the ID's text and the shortcuts, under neither.
            const QRect caption = card.todayOrHistoryLable()->geometry();
            const Label* id = card.label(u("commodityID"));
            ASSERT_TRUE(id);
            EXPECT_GE(caption.left(), id->x() + QFontMetricsF(id->labelFont()).horizontalAdvance(id->text())) << c.age;
            EXPECT_LT(caption.right(), card.goQuotationBtn()->x()) << c.age;
            EXPECT_GE(caption.width(), QFontMetricsF(card.todayOrHistoryLable()->labelFont())
                                           .horizontalAdvance(card.todayOrHistoryLable()->text())) << "room for the whole caption";
        }
    }
}

// A holding whose time does not read has no kind to close it by (today's or an earlier
// day's): its card offers no transfer, even reused after a holding of today, and a tap
// that reaches it anyway tells why and hands nothing to the order page, which would
// otherwise open on an opening kind.
TEST_F(YR_TurnDateQueryTest, AHoldingWhoseTimeDoesNotReadIsOfferedNoTransfer)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    const char* const unread[] = {"今", "3", "", "1x", "NaN"};
    NavigationController* nav = show(new ViewController);
    const M3Trade_NSUserDefaultsTools tools(turnDateProfile());
    for (const char* age : unread) {
        SCOPED_TRACE(age);
        servlet.script(u("holding_query"), {betaRows("holding_query", collect("C1", age) + collect("C2", "1"))});
        auto* summary = new YR_TurnDateHoldingCollectQueryVC;
        nav->pushViewController(summary, false);
        settle();
        ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 2; })) << "the holding stays listed";
        const M3HoldingEntry entry = summary->dataArray().at(0);
        ASSERT_EQ(entry.commodityID, u("C1"));

        M3Trade_CollectCard card(bundle, u("LongCollectCell"), ListCard::Layout(), true);
        card.resize(390, 204);
        card.matchDataWith(CardRow::fromMap(M3Trade_HoldingCollectQueryVC::rowOf(summary->dataArray().at(1))));
        ASSERT_TRUE(card.rotSellBtn()->isVisibleTo(&card)) << "today's holding offers its transfer";
        card.matchDataWith(CardRow::fromMap(M3Trade_HoldingCollectQueryVC::rowOf(entry)));
        EXPECT_FALSE(card.rotSellBtn()->isVisibleTo(&card));
        EXPECT_FALSE(card.rotBuyBtn()->isVisibleTo(&card));
        EXPECT_TRUE(card.goQuotationBtn()->isVisibleTo(&card)) << "the quotation stays";

        AlertController::dismissPresentedAlerts();
        summary->goRotSell(0);
        settle();
        EXPECT_TRUE(tools.isFromHoilding().isEmpty()) << "nothing handed over";
        EXPECT_EQ(nav->topViewController(), summary) << "the summary stays";
        EXPECT_EQ(alertMessages(), QStringList{bundle.localizedString(u("holdingTimeUnread"))});
        AlertController::dismissPresentedAlerts();
        nav->popViewController(false);
        settle();
    }
}

// The buy and sell shortcuts hand the holding's age to the order pages.
TEST_F(YR_TurnDateQueryTest, ShortcutsHandTheAgeOver)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", collect("C1", "2") + collect("C2", "1"))});
    auto* root = new ViewController;
    NavigationController* nav = show(root);
    auto* summary = new YR_TurnDateHoldingCollectQueryVC;
    nav->pushViewController(summary, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 2; }));
    const M3Trade_NSUserDefaultsTools tools(turnDateProfile());
    summary->goRotSell(0);
    settle();
    QVariantMap handOff = tools.isFromHoilding();
    EXPECT_EQ(handOff.value(u("historyOrToday")).toString(), u("2"));
    EXPECT_EQ(handOff.value(u("buyOrSellFromHolding")).toInt(), 1);
    EXPECT_EQ(handOff.value(u("canBuyGoodsFromHolding")).toString(), u("2"));
    EXPECT_EQ(handOff.value(u("commodityIDFromHolding")).toString(), u("C1"));
}

// A row whose quantities do not read (shown "--") hands no quantity to the order form: the
// form's quantity stays empty, never a 0 the reply did not send.
TEST_F(YR_TurnDateQueryTest, ShortcutsOfARowWhoseQuantitiesDoNotReadHandNoQuantity)
{
    const struct {
        int row;
        bool buy;
        const char* key;
        const char* quantity;
    } cases[] = {
        // The sellable quantity of the first row reads (0): only the buyable one is unknown.
        {0, false, "canBuyGoodsFromHolding", ""}, {0, true, "canSellGoodsFromHolding", "0"},
        {1, false, "canBuyGoodsFromHolding", ""}, {2, false, "canBuyGoodsFromHolding", "2"},
        {2, true, "canSellGoodsFromHolding", "0"},
    };
    const QByteArray rows = betaRows("holding_query", collect("C1", "2", "abc") + collect("C2", "1", "NaN") + collect("C3", "1"));
    servlet.script(u("holding_query"), QList<QByteArray>(int(std::size(cases)), rows));
    NavigationController* nav = show(new ViewController);
    const M3Trade_NSUserDefaultsTools tools(turnDateProfile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* summary = new YR_TurnDateHoldingCollectQueryVC;
        nav->pushViewController(summary, false);
        settle();
        ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 3; })) << "every holding stays listed";
        if (c.buy) summary->goRotBuy(c.row);
        else summary->goRotSell(c.row);
        settle();
        const QVariantMap handOff = tools.isFromHoilding();
        ASSERT_TRUE(handOff.contains(u(c.key))) << c.key;
        EXPECT_EQ(handOff.value(u(c.key)).toString(), u(c.quantity)) << c.key;
        tools.setFromHoilding(QVariantMap());
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    }
}
