// The sale listing market on a loopback trade server (the board's rows and totals run in the
// sale twins' shared cases): the board's halves and favourites, a commodity's listings
// (what each query asks, the pick's checks and order), and the two deal lists by order type.
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6TestSession.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/UserDefaults.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "support/BoardPollFailureCases.h"
#include "support/SaleBoardCases.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::test::saleboard;

// The board's rules the sale twins share, with this module's rows and cell.
namespace qorv::test::saleboard {
struct SaleM6BoardTwin {
    static constexpr bool kM3 = false;
    using Cell = SaleM6_AllCommodityCell;
    static QList<Listing_BoardRows::Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                                bool allPage, const QStringList& favourites)
    {
        return SaleM6_Board::rows(board, commodities, allPage, favourites);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleBoardRules, SaleM6BoardTwin);
} // namespace qorv::test::saleboard

TEST(SaleM6BoardRulesTest, APicksCountIsAWholeMultipleOfTheCommoditysStep)
{
    const std::optional<QString> unknown;
    const struct {
        const char* name;
        const char* count;
        std::optional<QString> step;
        const char* refusal;   // null: the pick may go out
        const char* shown;     // the step the panel shows: the one checked
    } cases[] = {
        {"empty", "", QStringLiteral("5"), "tfQuantityIsNil", "5"},
        {"zero", "0", QStringLiteral("5"), "tfQuantityIsNil", "5"},
        {"letters", "abc", QStringLiteral("5"), "tfQuantityIsNil", "5"},
        {"not a multiple", "7", QStringLiteral("5"), "tfQuityIsErrorWithSpread", "5"},
        {"a multiple", "10", QStringLiteral("5"), nullptr, "5"},
        {"letters after the number are no number", "10x", QStringLiteral("5"), "tfQuantityIsNil", "5"},
        {"step 0 admits nothing", "10", QStringLiteral("0"), "tfQuityIsErrorWithSpread", "0"},
        {"unknown commodity reads step 0", "10", unknown, "tfQuityIsErrorWithSpread", "0"},
        {"step 1", "3", QStringLiteral("1"), nullptr, "1"},
        {"step 1 with two decimals", "3", QStringLiteral("1.00"), nullptr, "1"},
        {"step 5 in an exponent", "7", QStringLiteral("5E0"), "tfQuityIsErrorWithSpread", "5"},
        {"a step left out is 0", "10", QStringLiteral(""), "tfQuityIsErrorWithSpread", "0"},
        {"a step that does not read bounds nothing", "7", QStringLiteral("abc"), nullptr, "--"},
        {"a step with a fraction does not read", "7", QStringLiteral("2.5"), nullptr, "--"},
        {"an empty count still refused without a step", "", QStringLiteral("abc"), "tfQuantityIsNil", "--"},
        // Divided from the digits: as doubles, 2^53 + 1 would be a multiple of 2.
        {"2^53 + 1 is no multiple of 2", "9007199254740993", QStringLiteral("2"), "tfQuityIsErrorWithSpread", "2"},
        {"2^53 + 2 is", "9007199254740994", QStringLiteral("2"), nullptr, "2"},
        {"a count past qint64 is refused", "9223372036854775808", QStringLiteral("1"), "tfQuityIsErrorWithSpread", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = IssueSale_SaleBoard::pickRefusal(QLatin1String(c.count), c.step);
        if (c.refusal) { EXPECT_EQ(refusal, QLatin1String(c.refusal)); }
        else EXPECT_TRUE(refusal.isNull()) << refusal.toStdString();
        EXPECT_EQ(SaleM6_Board::stepText(c.step), QLatin1String(c.shown));
    }
}

TEST(SaleM6BoardRulesTest, AStatusOrStepThatDoesNotReadIsNoListingAndNoStep)
{
    const Listing_QuoteBoard board = boardOf({"C1", "C2", "C3", "C4", "C5", "C6"});
    // Once a word and "0x" read as 0: listed. The status is a number: "00" is 0, "01" is not;
    // a status left out is the commodity table's 0, so the board lists what the order
    // pickers offer.
    const QList<Listing_Commodity> commodities = {commodity("C1", "0"), commodity("C2", "abc"), commodity("C3", "0x"),
                                                  commodity("C4", ""),  commodity("C5", "00"),  commodity("C6", "01")};
    EXPECT_EQ(idsOf(SaleM6_Board::rows(board, commodities, true, {})), (QStringList{"C1", "C4", "C5"}));

    const struct {
        const char* step;
        const char* shown;
    } steps[] = {{"5", "5"}, {"1,000", "1000"}, {"abc", "--"}, {"5x", "--"}, {"2.5", "--"}};
    for (const auto& c : steps)
        EXPECT_EQ(SaleM6_Board::stepText(QString::fromLatin1(c.step)), QLatin1String(c.shown)) << c.step;
}

namespace {

// The sale session on the fake servlet: the commodities with their quantity steps, the
// board and a commodity's listings.
class SaleM6BoardTest : public SaleM6SessionTest {
protected:
    void SetUp() override
    {
        SaleM6SessionTest::SetUp();
        SaleM6_Trade::registerScreens();
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><COI>S3</COI><CON>白茶</CON><CS>0</CS><MQM>0</MQM></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><CS>1</CS><MQM>5</MQM></REC>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><CS>0</CS><MQM>5</MQM></REC>"
                                                     "</RESULTLIST>"))});
        servlet.script(QStringLiteral("sell_commodity_query"),
                       {protocolReply(QStringLiteral("sell_commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><C>7</C></RESULT><RESULTLIST>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><LP>9.00</LP><Q>10</Q><BQ>20</BQ></REC>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><LP>12.00</LP><Q>30</Q><BQ>40</BQ></REC>"
                                                     "<REC><COI>S8</COI><CON>新茶</CON><LP>8.00</LP><Q>5</Q><BQ>0</BQ></REC>"
                                                     "</RESULTLIST>"))});
        // S1 has no price history.
        servlet.script(QStringLiteral("commodity_hisprice_query"),
                       {protocolResult(QStringLiteral("commodity_hisprice_query"), 0, QString(), QStringLiteral("<COI>S1</COI>"))});
        // Two sell listings of S1; the member's name is Chinese, so DA is UTF-8.
        servlet.script(QStringLiteral("my_pending_order_query"),
                       {listingsReply(1, 20, "[{\"ON\":\"9001\",\"OP\":\"12.5\",\"OQ\":\"20\",\"SQ\":\"15\",\"BI\":\"华茗茶业\","
                                             "\"OT\":\"09:30\"},{\"ON\":\"9002\",\"OP\":\"12.80\",\"OQ\":\"10\",\"SQ\":\"10\","
                                             "\"BI\":\"M2\",\"OT\":\"09:31\"}]")});
    }
    void TearDown() override
    {
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
        SaleM6SessionTest::TearDown();
    }
    static QByteArray listingsReply(int sn, int en, const char* da)
    {
        return protocolResult(QStringLiteral("my_pending_order_query"), 0, QString(),
                              QStringLiteral("<COI>S1</COI><SN>%1</SN><EN>%2</EN><IC>1</IC><T>2</T><ST>0</ST><DA>%3</DA>")
                                  .arg(sn)
                                  .arg(en)
                                  .arg(QString::fromUtf8(da).toHtmlEscaped()));
    }
    // The board container of card key 5, shown on a navigation stack.
    IssueSale_MainViewController* openBoard(bool haveBuy)
    {
        TraderVO t = trader();
        t.isHaveBuy = haveBuy;
        auto* screen = qobject_cast<IssueSale_MainViewController*>(
            runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(t, 5, t.tradeURL, &host); }));
        if (!screen) return nullptr;
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return screen;
    }

    QPointer<NavigationController> nav;
    QList<NotificationCenter::ObserverId> observers;
    int orderNotices = 0;
};

} // namespace

TEST_F(SaleM6BoardTest, TheBoardListsFromTheSharedPollerWithHalvesByBuyRightAndMarksByNotice)
{
    IssueSale_MainViewController* container = openBoard(false);
    ASSERT_TRUE(container) << alertMessages().join(u' ').toStdString();
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(all);
    ASSERT_TRUE(pumpUntil([&] { return all->rows().size() == 2; }, 10000)) << alertMessages().join(u' ').toStdString();
    // The session's one poller serves the board; S2 is suspended, S8 unknown to the day.
    EXPECT_TRUE(all->holdsSharedQuotes());
    EXPECT_EQ(all->poller(), nullptr);
    EXPECT_TRUE(SaleM6_MemoryData::issueTrade());
    EXPECT_EQ(idsOf(all->rows()), (QStringList{"S1", "S8"}));

    // Without buy right a row shows the sell half alone, 112 points high, 9 points below the
    // one above it and none above the first.
    TableView* table = all->contentTabelView();
    EXPECT_LE(table->rectForRowAtIndexPath({0, 0}).top(), 1);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 112);
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}).height(), 112);
    EXPECT_NEAR(table->rectForRowAtIndexPath({1, 0}).top() - table->rectForRowAtIndexPath({0, 0}).bottom() - 1, 9, 1);
    auto* cell = qobject_cast<Listing_CommodityCell*>(all->contentTabelView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->buyView()->isHidden());
    EXPECT_FALSE(cell->pickbuyOrderButton()->isVisibleTo(cell));
    EXPECT_FALSE(cell->sellView()->isHidden());
    EXPECT_EQ(cell->figureLabel(3)->text(), "40");

    // A mark is confirmed by a passing notice, never an alert, and stored at once under
    // the device's one favourites key.
    all->addToCustomCommodityButtonClick(1);
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    ASSERT_FALSE(ProgressHUD::indicators(all).isEmpty());
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("SaleM6_ZiXuanCommodityID")).toStringList(), QStringList{"S8"});

    // The list stores what it holds again when it leaves the screen, whatever wrote the key.
    UserDefaults::standard().setValue(QStringLiteral("SaleM6_ZiXuanCommodityID"), QStringList());
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("SaleM6_ZiXuanCommodityID")).toStringList(), QStringList{"S8"});
}

TEST_F(SaleM6BoardTest, ListingsAskTheSaleFamilyAndAPickGoesOutAsAnOrderOfTypeTwo)
{
    IssueSale_MainViewController* container = openBoard(true);
    ASSERT_TRUE(container);
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(all && pumpUntil([&] { return !all->rows().isEmpty(); }, 10000));
    // With buy right a row holds both halves: 169 points.
    EXPECT_EQ(all->contentTabelView()->rectForRowAtIndexPath({0, 0}).height(), 169);
    observers.append(ModuleNotifications::observe(saleM6Profile().module, QStringLiteral("SaleM6_broadcast_order_status"),
                                                  nullptr, [this](const Notification&) { ++orderNotices; }));

    // The sell button opens the sell listings: the first page asks rows 1-20, no stamp.
    all->pickSellOrderButtonClick(0);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->titleLabel()->text(), QStringLiteral("红茶"));
    EXPECT_EQ(frame->titleUserLabel()->text(), "S1");
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 2; }, 10000));
    const QString q = QStringLiteral("my_pending_order_query");
    EXPECT_EQ(servlet.element(q, QStringLiteral("COI"), 0), "S1");
    EXPECT_EQ(servlet.element(q, QStringLiteral("BS"), 0), "2");
    EXPECT_EQ(servlet.element(q, QStringLiteral("ST"), 0), "0");
    // The page's first poll may go out beside the first page and be answered first (the fake
    // servlet answers every query alike), so the page's own request can still be on its way.
    QStringList ranges;
    const auto askedRanges = [&] {
        ranges.clear();
        for (int i = 0; i < servlet.count(q); ++i)
            ranges << servlet.element(q, QStringLiteral("SN"), i) + u'-' + servlet.element(q, QStringLiteral("EN"), i);
        return ranges;
    };
    EXPECT_TRUE(pumpUntil([&] { return askedRanges().contains(QStringLiteral("1-20")); }, 10000))
        << ranges.join(u' ').toStdString();
    EXPECT_EQ(page->listingPage().listings.first().pengdingOrderCode, QStringLiteral("华茗茶业"));
    // The listings stand 9 points apart.
    TableView* listings = page->contentTabelView();
    EXPECT_NEAR(listings->rectForRowAtIndexPath({1, 0}).top() - listings->rectForRowAtIndexPath({0, 0}).bottom() - 1, 9, 1);

    // The pick of the first listing: checks by the step of 5, then the "order".
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_TRUE(page->pickSheet());
    // The panel lies over the whole window, not in the bottom window, and shows the step the
    // check uses: the commodity record's 5.
    ASSERT_TRUE(page->pickPanel() && page->pickPanel()->isLaid());
    EXPECT_EQ(page->bottomWindow(), nullptr);
    EXPECT_EQ(page->pickPanel()->parentViewController(), window->rootViewController());
    EXPECT_EQ(page->pickSheet()->label(QStringLiteral("minChangeQualityLabel"))->text(), "5");
    // The listing's 12.5 written with two decimals: what the panel shows is what goes out.
    EXPECT_EQ(page->pickSheet()->label(QStringLiteral("pendingOrderPriceLabel"))->text(), "12.50");
    EXPECT_FALSE(page->pickSheet()->contractButton()->isVisibleTo(page->pickSheet()));
    page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("7"));
    readDialog();   // the trader reads the sheet or its confirmation first
    tap(page->pickSheet()->submitButton(), QPoint(5, 5));
    settle();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(),
              saleM6Profile().module.bundle().localizedString(QStringLiteral("tfQuityIsErrorWithSpread")));
    AlertController::topAlert()->pressAction(saleM6Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile")));
    settle();
    ASSERT_TRUE(page->pickSheet()) << "a refused count keeps the sheet";
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0);

    // A refusal shows the server's message and keeps the sheet for another try.
    servlet.script(QStringLiteral("order"),
                   {protocolResult(QStringLiteral("order"), -1, QStringLiteral("挂单已变化")),
                    protocolResult(QStringLiteral("order"), 0, QString(), QStringLiteral("<ON>77</ON>"))});
    page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
    readDialog();
    tap(page->pickSheet()->submitButton(), QPoint(5, 5));
    settle();
    ASSERT_TRUE(page->pickConfirm()) << alertMessages().join(u' ').toStdString();
    EXPECT_EQ(page->pickConfirm()->quityButton()->title(), saleM6Profile().module.bundle().localizedString(QStringLiteral("tradeBuy")));
    EXPECT_EQ(page->pickConfirm()->content()->countLabel()->text(), "10");
    EXPECT_EQ(page->pickConfirm()->content()->priceLabel()->text(), "12.50");
    readDialog();
    tap(page->pickConfirm()->quityButton(), QPoint(5, 5));
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("挂单已变化")); }, 10000))
        << alertMessages().join(u'|').toStdString();
    AlertController::topAlert()->pressAction(saleM6Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile")));
    settle();
    ASSERT_TRUE(page->pickSheet()) << "a refused pick keeps its sheet";
    EXPECT_EQ(page->pickSheet()->pickOrderCountTF()->text(), "10");
    EXPECT_EQ(orderNotices, 0);

    readDialog();
    tap(page->pickSheet()->submitButton(), QPoint(5, 5));
    settle();
    ASSERT_TRUE(page->pickConfirm());
    readDialog();
    tap(page->pickConfirm()->quityButton(), QPoint(5, 5));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order")) == 2 && AlertController::topAlert(); }, 10000));
    EXPECT_TRUE(page->pickSheet()) << "the sheet stays under the success alert";
    const QString o = QStringLiteral("order");
    EXPECT_EQ(servlet.element(o, QStringLiteral("OPT")), "2");
    EXPECT_EQ(servlet.element(o, QStringLiteral("PN")), "9001");
    EXPECT_EQ(servlet.element(o, QStringLiteral("BS")), "1") << "a pick of a sell listing buys";
    EXPECT_EQ(servlet.element(o, QStringLiteral("OP")), "12.50") << "the listing's price with two decimals, as shown";
    EXPECT_EQ(servlet.element(o, QStringLiteral("OQ")), "10");
    EXPECT_EQ(servlet.element(o, QStringLiteral("U")), "demo001");
    EXPECT_EQ(orderNotices, 1);
    // The success alert's button takes the sheet down; the order notice reloads the
    // listings from row 1, half a second on.
    const int before = servlet.count(q);
    AlertController::topAlert()->pressAction(saleM6Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile")));
    settle();
    EXPECT_TRUE(pumpUntil([&] { return !page->pickPanel(); }));
    clock->advance(Listing_ListingsVC::kNoticeDelayMs);
    const auto reloaded = [&] {
        for (int i = before; i < servlet.count(q); ++i)
            if (servlet.element(q, QStringLiteral("SN"), i) == QLatin1String("1")) return true;
        return false;
    };
    EXPECT_TRUE(pumpUntil(reloaded, 10000));
}

// The step a commodity's record writes "1.00" is the step 1: the sheet shows it and the
// count is checked against it. A step that does not read shows "--" and bounds nothing.
TEST_F(SaleM6BoardTest, ThePickSheetShowsAndChecksTheRecordsStepInEveryWholeSpelling)
{
    IssueSale_MainViewController* container = openBoard(true);
    ASSERT_TRUE(container);
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(all && pumpUntil([&] { return !all->rows().isEmpty(); }, 10000));
    all->pickSellOrderButtonClick(0);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page && pumpUntil([&] { return page->listingPage().listings.size() == 2; }, 10000));
    const auto memory = SaleM6_MemoryData::GetInstance();

    const struct {
        const char* name;
        const char* step;
        const char* shown;
        const char* count;
        bool refused;   // with "tfQuityIsErrorWithSpread"
    } cases[] = {
        {"step 1", "1", "1", "3", false},
        {"step 1 with two decimals", "1.00", "1", "3", false},
        {"step 5 with two decimals, a count off it", "5.00", "5", "7", true},
        {"a word bounds nothing", "abc", "--", "7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dic = *memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
        ASSERT_TRUE(dic.value(QStringLiteral("S1")));
        auto row = std::make_shared<IssueSale_MemoryData::CommodityRow>(*dic.value(QStringLiteral("S1")));
        row->spreadQuerty = QString::fromLatin1(c.step);
        dic.insert(QStringLiteral("S1"), row);
        memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);

        page->pickOrderButtonClick(0);
        settle();
        ASSERT_TRUE(page->pickSheet());
        QPointer<Listing_PickPanelPage> panel(page->pickPanel());
        EXPECT_EQ(page->pickSheet()->label(QStringLiteral("minChangeQualityLabel"))->text(), QLatin1String(c.shown));
        page->pickSheet()->pickOrderCountTF()->setText(QLatin1String(c.count));
        readDialog();
        tap(page->pickSheet()->submitButton(), QPoint(5, 5));
        settle();
        if (c.refused) {
            EXPECT_FALSE(page->pickConfirm());
            EXPECT_TRUE(alertMessages().contains(
                saleM6Profile().module.bundle().localizedString(QStringLiteral("tfQuityIsErrorWithSpread"))));
        } else {
            ASSERT_TRUE(page->pickConfirm()) << alertMessages().join(u'|').toStdString();
            EXPECT_EQ(page->pickConfirm()->content()->countLabel()->text(), QLatin1String(c.count));
            page->pickConfirm()->cancel();
        }
        AlertController::dismissPresentedAlerts();
        if (panel) panel->cancel();
        settle();
    }
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0) << "nothing was confirmed";
}

TEST_F(SaleM6BoardTest, ThePickPanelClosesOnATapOutsideItAndWhenItsListingsLeave)
{
    IssueSale_MainViewController* container = openBoard(true);
    ASSERT_TRUE(container);
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(all && pumpUntil([&] { return !all->rows().isEmpty(); }, 10000));
    all->pickSellOrderButtonClick(0);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page && pumpUntil([&] { return page->listingPage().listings.size() == 2; }, 10000));

    const struct {
        const char* name;
        std::function<void(SaleM6_DetilCommodityVC*)> act;
        bool closes;
    } cases[] = {
        {"a tap on the panel", [](SaleM6_DetilCommodityVC* p) { tap(p->pickSheet(), QPoint(20, 20)); }, false},
        {"a tap above the panel", [](SaleM6_DetilCommodityVC* p) { tap(p->pickPanel(), QPoint(195, 60)); }, true},
        {"the listings leave", [this](SaleM6_DetilCommodityVC*) { nav->popViewController(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->pickOrderButtonClick(1);
        settle();
        ASSERT_TRUE(page->pickPanel() && page->pickPanel()->isLaid());
        QPointer<Listing_PickPanelPage> panel(page->pickPanel());
        auto* made = qobject_cast<SaleM6_PickOrderViewController*>(panel.data());
        EXPECT_TRUE(made) << "the module's class of the panel";
        readDialog();
        c.act(page);
        settle();
        EXPECT_EQ(!panel, c.closes);
        if (panel) panel->cancel();
        settle();
    }
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0);
}

// Where a widget lies in its window.
QRect inWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// While the count is edited the panel's sheet stands on the keyboard, so the order button
// under the count is not covered by the keyboard's bar; the done item takes it back down.
TEST_F(SaleM6BoardTest, ThePickSheetStandsOnTheKeyboardWhileTheCountIsEdited)
{
    IssueSale_MainViewController* container = openBoard(true);
    ASSERT_TRUE(container);
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(all && pumpUntil([&] { return !all->rows().isEmpty(); }, 10000));
    all->pickSellOrderButtonClick(0);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page && pumpUntil([&] { return page->listingPage().listings.size() == 2; }, 10000));
    page->pickOrderButtonClick(1);
    settle();
    ASSERT_TRUE(page->pickPanel() && page->pickSheet());
    Listing_PickSheetView* sheet = page->pickSheet();
    const int windowBottom = sheet->window()->height();
    ASSERT_EQ(inWindow(sheet).bottom() + 1, windowBottom);

    tapOnTop(sheet->pickOrderCountTF(), QPoint(10, 10));
    QWidget* keyboard = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        keyboard = InputViews::activePanel();
        return keyboard && inWindow(sheet).bottom() + 1 == inWindow(keyboard).top();
    })) << "sheet bottom " << inWindow(sheet).bottom() + 1;
    EXPECT_EQ(InputViews::activeField(), sheet->pickOrderCountTF());
    EXPECT_TRUE(keyboard->isAncestorOf(sheet->keyboardToolbar()));
    EXPECT_FALSE(inWindow(sheet->submitButton()).intersects(inWindow(keyboard)));

    sheet->keyboardToolbar()->toolbarButtonTap(sheet->keyboardToolbar()->doneItem());
    EXPECT_TRUE(pumpUntil([&] { return inWindow(sheet).bottom() + 1 == windowBottom; }));
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    page->pickPanel()->cancel();
    settle();
}

TEST_F(SaleM6BoardTest, EachDealListKeepsItsOrderTypeAndFiltersOnlyWithBuyRight)
{
    servlet.script(QStringLiteral("trade_query"),
                   {protocolReply(QStringLiteral("trade_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><REW>1</REW></RESULT><RESULTLIST>"
                                                 "<REC><TN>12</TN><ON>5</ON><TY>1</TY><COI>S1</COI><TQ>5</TQ><OT>2</OT><PON>31</PON></REC>"
                                                 "<REC><TN>11</TN><ON>4</ON><TY>2</TY><COI>S1</COI><TQ>5</TQ><OT>1</OT></REC>"
                                                 "<REC><TN>10</TN><ON>3</ON><TY>1</TY><COI>S3</COI><TQ>5</TQ><OT>2</OT></REC>"
                                                 "</RESULTLIST>"))});
    const struct {
        bool haveBuy;
        bool pickTrade;
        QStringList deals;
        bool filter;
    } cases[] = {
        {true, false, {"12", "10"}, true},
        {true, true, {"11"}, true},
        {false, false, {"12", "10"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("buy right %1, %2").arg(c.haveBuy).arg(c.pickTrade ? "picks" : "listings").toStdString());
        ASSERT_TRUE(openBoard(c.haveBuy));
        IssueSale_ListQueryVC* list = c.pickTrade ? static_cast<IssueSale_ListQueryVC*>(new SaleM6_PickTradeViewController)
                                                  : new SaleM6_GetOrderViewController;
        nav->pushViewController(list, false);
        settle();
        ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == c.deals.size(); }, 10000));
        QStringList shown;
        for (const auto& d : list->deals()) shown.append(d->tradeNO);
        EXPECT_EQ(shown, c.deals);
        EXPECT_EQ(list->filterButton() != nullptr, c.filter);
    }
}

// The board (card key 5) on the session's one quotation poller: every poll failing for a
// minute is one alert where the market tells it (a refusal; a transport failure it only
// logs), and after one press the trader leaves the board, whose hold on the poller goes.
TEST_F(SaleM6BoardTest, AMinuteOfFailingBoardPollsIsOneAlertAndThePageCanBeLeft)
{
    boardpolls::everyCaseOnANewStack(
        saleM6Profile().module.moduleKey(), QStringLiteral("sell_commodity_query"), false,
        [&]() -> ViewController* {
            TraderVO t = trader();
            t.isHaveBuy = true;
            return runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(t, 5, t.tradeURL, &host); });
        },
        servlet, *clock, *window);
}
