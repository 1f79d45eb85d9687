// The issue module's query menu, its trading container's cancel, holdings and query tabs,
// the holdings page's sell hand-over as the container takes it, and the module's commodity
// search (its keys, one search per burst, the history).
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_QueryScreens.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryCard.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Needed for the Chinese literals, which QLatin1String would turn into one wrong character per
// byte. Commodity codes are plain ASCII and go through QLatin1String.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Runs the query screens with no server: the session gets no HTTP object, and the rows come from
// what SetUp and the tests publish into the store. Time is a manual clock, so a debounced search
// waits until a test advances it.
class IssueM6QueriesTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Installed before any screen exists, so that no screen starts its timing on the real
        // clock.
        Clock::setCurrent(clock);
        IssueM6_Trade::registerScreens();
        IssueM6_NSUserDefaultsTools().setIsGuidePageTapped(true);
        IssueM6_NSUserDefaultsTools().setIsGuidePageTappedInCommodityInfo(true);
        IssueM6_NSUserDefaultsTools().setIsGuidePageTappedTrade(true);
        IssueSaleSession s;
        s.marketID = QStringLiteral("11");
        s.marketName = QStringLiteral("示范市场");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 88;
        s.tradeManagerCommunicate = &host;
        memory = IssueM6_MemoryData::GetInstance();
        memory->refill(s);
        IssueSale_MemoryData::CommodityRows rows;
        IssueSale_MemoryData::CommodityDic dic;
        // The names and codes overlap on purpose for the search test: 90 and 91 share their first
        // digit, while 黄金 and 黄铜 share their first character and differ in the second.
        for (const auto& [id, name] : {std::pair{"88", "黄金"}, {"90", "白银"}, {"91", "黄铜"}}) {
            auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
            row->commodityID = QLatin1String(id);
            row->commodityName = t(name);
            row->status = QStringLiteral("0");
            rows.append(row);
            dic.insert(row->commodityID, row);
        }
        // The list and the dictionary hold the same row objects, and a commodity has to be in both
        // to be consistent. The history test depends on a code that is in neither.
        memory->publish(IssueSale_MemoryData::kCommodityInfoArray, rows);
        memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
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
        // The fixture holds its own reference to the store and gives it up before the profile is
        // disposed, after the window has taken its screens down. The clock is put back last, once
        // the retired threads have been reaped.
        memory.reset();
        SessionStore::disposeProfile(issueM6Profile().module);
        RetiredThreads::reapAll();
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // An id that was not published yields a null pointer, so pass one of 88, 90 or 91.
    IssueSale_MemoryData::CommodityDic::mapped_type commodity(const char* id) const
    {
        return memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QLatin1String(id));
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RecordingHost host;
    std::shared_ptr<IssueSale_MemoryData> memory;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace

// Calls the table's selection handler directly and looks at the navigation stack after each call.
// A row must push a new controller of the expected class, and popping it brings the menu back for
// the next row.
TEST_F(IssueM6QueriesTest, MenuRowsOpenTheirScreensEachTimeAnew)
{
    auto* menu = new IssueM6_EnquiryViewController;
    nav->pushViewController(menu, false);
    settle();
    // Each entry is section and row, then the class name without its namespace. Two entries lie in
    // section 0 and four in section 1, which is what the row counts below confirm, so a new menu
    // row needs both places changed.
    const struct {
        IndexPath row;
        const char* screen;
    } rows[] = {{{0, 0}, "IssueM6_QueryCommodityVC"}, {{0, 1}, "IssueM6_FirmInfoVC"},      {{1, 0}, "IssueM6_OrderQueryVC"},
                {{1, 1}, "IssueM6_TradeSumTradeVC"},  {{1, 2}, "IssueM6_TradeQueryVC"},    {{1, 3}, "IssueM6_HoldingDetailsQueryVC"}};
    EXPECT_EQ(menu->numberOfRowsInSection(menu->mainListTableView(), 0), 2);
    EXPECT_EQ(menu->numberOfRowsInSection(menu->mainListTableView(), 1), 4);
    for (const auto& r : rows) {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), r.row);
        settle();
        ViewController* top = nav->topViewController();
        ASSERT_NE(top, menu) << r.screen;
        EXPECT_STREQ(top->metaObject()->className(), (std::string("qorv::") + r.screen).c_str());
        nav->popViewController(false);
        settle();
    }
    // The same row twice: two screens, one over the other.
    menu->didSelectRowAtIndexPath(menu->mainListTableView(), {1, 0});
    // The second selection comes before any event is run, as in a quick double tap. The stack must
    // then hold four controllers: the empty root, the menu and two separate order query screens.
    menu->didSelectRowAtIndexPath(menu->mainListTableView(), {1, 0});
    settle();
    const auto stack = nav->viewControllers();
    ASSERT_EQ(stack.size(), 4);
    EXPECT_NE(stack.at(2), stack.at(3));
    EXPECT_STREQ(stack.at(3)->metaObject()->className(), "qorv::IssueM6_OrderQueryVC");
}

// Looks the pages up by class name anywhere below the container, since findChildren searches the
// whole tree. The name comes from the object's own meta object, so a page of the template's base
// class would not match.
TEST_F(IssueM6QueriesTest, TradingContainerTabsAreTheModulesScreens)
{
    auto* container = new IssueM6_TradeMainViewController;
    nav->pushViewController(container, false);
    settle();
    const char* expected[] = {"IssueM6_OrderCancelVC", "IssueM6_HoldingQueryVC", "IssueM6_EnquiryViewController"};
    for (const char* name : expected) {
        bool found = false;
        for (ViewController* child : container->findChildren<ViewController*>())
            found = found || QLatin1String(child->metaObject()->className()) == QLatin1String("qorv::") + QLatin1String(name);
        EXPECT_TRUE(found) << name;
    }
}

// Follows one holding from the store through the holdings page to the sell form. The container has
// to switch to page 1 and fill in the commodity as well as the quantity, which is 30 - 5 - 5 = 20.
TEST_F(IssueM6QueriesTest, SellFromAHoldingCardShowsTheSellPageWithTheFreeQuantity)
{
    auto holding = std::make_shared<IssueSale_HoldingInfo>();
    holding->commodityID = QStringLiteral("90");
    holding->holdingQuerty = QStringLiteral("30");
    holding->sellHoldingQuerty = QStringLiteral("5");
    holding->limitQuerty = QStringLiteral("5");
    // Published before the container is built, because the holdings page has no server to ask and
    // takes its rows from the store.
    memory->publish(IssueSale_MemoryData::kHoldingArray, IssueSale_MemoryData::HoldingRows{holding});
    auto* container = new IssueM6_TradeMainViewController;
    nav->pushViewController(container, false);
    settle();
    IssueM6_HoldingQueryVC* page = container->findChild<IssueM6_HoldingQueryVC*>();
    ASSERT_NE(page, nullptr);
    page->loadViewIfNeeded();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; })) << "no server: the store's holdings";
    page->btnClickHandle(0);
    settle();
    auto* sell = container->findChild<IssueM6_SellOrderVC*>();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(container->currentPage(), 1) << "the sell tab";
    // The commodity may reach the form after the tab has changed, so the test waits for 90 to
    // appear before it reads quantities. The null check covers the time when the form has no
    // commodity yet.
    ASSERT_TRUE(pumpUntil([&] { return sell->buyCell()->info() && sell->buyCell()->info()->commodityID == QStringLiteral("90"); }));
    EXPECT_EQ(sell->sellVHolding(), QStringLiteral("20")) << "30 held, 5 in orders, 5 limited";
    EXPECT_EQ(sell->buyCell()->quantityTF()->text(), QStringLiteral("20"));
}

// Types into the search screen one character at a time under the manual clock and counts the
// searches that run. The last case leaves one row, which is then chosen to check the callback and
// the stored history.
TEST_F(IssueM6QueriesTest, SearchKeysAreTheCodeThenTheNameInitials)
{
    auto* search = new IssueM6_SearchViewController;
    IssueSale_SearchViewController::Info chosen;
    int finished = 0;
    // The callback writes to locals by reference, so it must not run after this test body has
    // ended.
    search->setSearchFinishBlock([&](IssueSale_SearchViewController::Info c) {
        chosen = c;
        ++finished;
    });
    window->rootViewController()->presentViewController(search, false);
    settle();
    // The search keys are not there as soon as the screen is, and typing earlier could search an
    // incomplete set.
    ASSERT_TRUE(pumpUntil([&] { return search->keysReady(); }));
    const auto shown = [&] {
        QStringList ids;
        for (const auto& c : search->shownCommodities())
            ids.append(std::static_pointer_cast<const IssueSale_CommodityQueryInfo>(c)->commodityID);
        return ids;
    };
    // Waits until the total number of searches since the screen opened reaches the given count. It
    // looks at the counter before moving the clock, so time stands still once the search has run;
    // otherwise each round advances one full debounce interval and lets events run.
    const auto rest = [&](int searches) {
        return pumpUntil([&] {
            if (search->searchesRun() >= searches) return true;
            clock->advance(CommoditySearchVC::kDebounceMs);
            return search->searchesRun() >= searches;
        });
    };
    // A key is the code followed by the initials, so 黄金 under 88 becomes 88hj. Case is ignored, as
    // HT finds 91, and a match may start inside the key, as hj finds 88. The character 黄 finds
    // nothing because keys hold no Chinese text. Keep a case that yields just 88 at the end, for
    // chooseRow(0) below.
    const struct {
        const char* typed;
        QStringList ids;
    } cases[] = {{"88hj", {"88"}}, {"HT", {"91"}}, {"9", {"90", "91"}}, {"黄", {}}, {"hj", {"88"}}};
    int searches = 0;
    for (const auto& c : cases) {
        search->searchBar()->clear();
        // A burst of keystrokes, one search.
        for (const QChar ch : t(c.typed)) {
            // Text and change notice are both given by hand for each character. The clock does not
            // move in between, so the four characters of 88hj fall within one debounce interval.
            search->searchBar()->setText(search->searchBar()->text() + ch);
            search->searchTextDidChange(search->searchBar()->text());
        }
        ASSERT_TRUE(rest(++searches)) << c.typed;
        // Moves well past another interval and runs events, so that a second search still pending
        // from the same burst would show up in the counter.
        clock->advance(CommoditySearchVC::kDebounceMs + 100);
        pumpFor(50);
        EXPECT_EQ(search->searchesRun(), searches) << c.typed << ": one search per burst";
        EXPECT_EQ(shown(), c.ids) << c.typed;
    }
    search->chooseRow(0);
    settle();
    EXPECT_EQ(finished, 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->commodityID, QStringLiteral("88"));
    // The history starts empty in this test, so choosing one commodity must leave exactly one
    // entry in the store.
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)->size(), 1);
    // A store without a history path is accepted; where there is a path, the file must have been
    // written.
    EXPECT_TRUE(QFileInfo::exists(memory->historyPath()) || memory->historyPath().isEmpty());
}

// Seeds the history in the store and then works through it with two screens in turn. The second
// screen is new, so the order it shows has to come from the store and not from what the first one
// remembered.
TEST_F(IssueM6QueriesTest, SearchHistoryOrderDeletionClearingAndVanishedCommodities)
{
    auto gone = std::make_shared<IssueSale_CommodityQueryInfo>();
    gone->commodityID = QStringLiteral("77");
    // Commodity 77 is placed in the middle and is missing from the commodity dictionary, so the
    // rows behind it must close the gap when it is dropped.
    memory->publish(IssueSale_MemoryData::kCommodityHistoryArray,
                    IssueSale_MemoryData::CommodityRows{commodity("90"), gone, commodity("88"), commodity("91")});
    auto* search = new IssueM6_SearchViewController;
    window->rootViewController()->presentViewController(search, false);
    settle();
    const auto history = [&] {
        QStringList ids;
        for (const auto& c : search->history()) ids.append(std::static_pointer_cast<const IssueSale_CommodityQueryInfo>(c)->commodityID);
        return ids;
    };
    EXPECT_EQ(history(), (QStringList{"90", "88", "91"})) << "77 is no longer listed";
    // With nothing typed, rows count through the history as shown. Row 1 of 90, 88, 91 is
    // therefore 88, although 77 stood at that index in the published list.
    search->chooseRow(1);   // 88 to the front
    settle();
    search = new IssueM6_SearchViewController;
    window->rootViewController()->presentViewController(search, false);
    settle();
    EXPECT_EQ(history(), (QStringList{"88", "90", "91"}));
    // Row 1 is now 90, since the choice above moved 88 to the front; 88 and 91 remain.
    search->deleteHistoryRow(1);
    EXPECT_EQ(history(), (QStringList{"88", "91"}));
    search->cleanHistory();
    EXPECT_TRUE(history().isEmpty());
    // Clearing has to reach the published array too, or the next search screen would bring the
    // entries back.
    EXPECT_TRUE(memory->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)->isEmpty());
    search->closeSearchView();
    settle();
}

// An order row writes its side out on the side's colour, in the cells of the cancel and
// order lists and in the cards alike, although the module ships a red and a blue dot: a bare
// dot leaves the trader to remember which colour is which side.
TEST(IssueM6OrderRows, SideWrittenOutOnItsColour)
{
    const Bundle bundle = issueM6Profile().module.bundle();
    // Without this the test would prove little: a missing dot image would also leave no dot on the
    // card.
    ASSERT_FALSE(bundle.image(IssueSaleQueryCells::markImage(true)).isNull()) << "the module ships its dots";
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "sell");
        const QString written = bundle.localizedString(buy ? QStringLiteral("buyFlag") : QStringLiteral("sellFlag"));
        IssueSale_QueryCell cell(bundle, QStringLiteral("IssueM6_OrderCancelCell"),
                                 {QStringLiteral("priceLab"), QStringLiteral("balanceLab")}, {});
        cell.resize(390, 120);
        cell.show();
        IssueSaleCellFill fill;
        fill.texts.insert(QStringLiteral("balanceLab"), QStringLiteral("2/2"));
        fill.markImage = IssueSaleQueryCells::markImage(buy);
        cell.apply(fill);
        // Visibility is asked relative to the cell, which leaves out whether the cell itself is on
        // screen.
        EXPECT_TRUE(cell.markText()->isVisibleTo(&cell));
        EXPECT_EQ(cell.markText()->text(), written);
        // The text is measured in the label's own font and must fit its width, so that the side is
        // not cut off.
        EXPECT_LE(Fonts::textWidth(written, cell.markText()->labelFont()), cell.markText()->width());

        ListCard::Layout layout;
        layout.fields = {{QStringLiteral("priceLab"), QStringLiteral("cell_priceLab")}};
        IssueSale_QueryCard card(bundle, QStringLiteral("IssueM6_OrderQueryCell"), layout, false, false);
        card.resize(390, 123);
        card.show();
        // The card receives both the side and the dot's image name, and the written side has to
        // win over the image. Here "1" is buy and "2" is sell.
        card.matchDataWith(CardRow::fromMap({{QStringLiteral("buySign"), buy ? QStringLiteral("1") : QStringLiteral("2")},
                                             {QStringLiteral("markImage"), IssueSaleQueryCells::markImage(buy)}}));
        EXPECT_TRUE(card.signLabel()->isVisibleTo(&card));
        EXPECT_FALSE(card.signImageView()->isVisibleTo(&card));
        EXPECT_EQ(card.signLabel()->text(), written);
    }
}

// The holdings strip under the order form heads each of its row's figure columns with the
// captions of the two figures in it, in the module's words and whole, right over them.
TEST(IssueM6HoldingStrip, HeadingCaptionsEveryFigureColumn)
{
    const Bundle bundle = issueM6Profile().module.bundle();
    IssueSale_HoldingStripHeader header(bundle, bundle.localizedString(QStringLiteral("holdingTitle")));
    IssueSale_BuyMainHoldenCell row(QStringLiteral("IssueM6_BuyMainHoldenCell"));
    // Header and row get the same width of 390, because their columns are compared by x positions
    // that are each relative to the parent widget.
    header.resize(390, 35);
    row.resize(390, 55);
    header.show();
    row.show();
    EXPECT_EQ(header.title()->text(), QStringLiteral("我的持仓"));
    // Figures and keys are laid out alike, one line per column with the upper figure first. A
    // changed pair has to be changed in both tables, or captions would be checked against the
    // wrong figure.
    const Label* figures[3][2] = {{row.sellHoldingLab, row.sellVHoldingLab}, {row.BailLab, row.mvLab},
                                  {row.labnewPricelLP, row.BailProportion}};
    const char* keys[3][2] = {{"cell_sellHoldingLab", "cell_sellVHoldingLab"}, {"cell_BailLab", "cell_mvLab"},
                              {"cell_labnewPricelLP", "cell_BailProportion"}};
    // Caption columns count from 1 and the tables from 0, hence the c - 1. Caption (2, 1), for
    // example, belongs to figures[1][1], which is mvLab.
    for (int c = 1; c <= 3; ++c) {
        for (int l = 0; l < 2; ++l) {
            const Label* caption = header.caption(c, l);
            SCOPED_TRACE(keys[c - 1][l]);
            EXPECT_EQ(caption->text(), bundle.localizedString(QLatin1String(keys[c - 1][l])));
            // A text missing from the string table comes back as its key, and the comparison above
            // would then hold with the key on both sides.
            EXPECT_NE(caption->text(), QLatin1String(keys[c - 1][l])) << "a key instead of its text";
            EXPECT_LE(Fonts::textWidth(caption->text(), caption->effectiveFont()), caption->width());
            EXPECT_EQ(caption->x(), figures[c - 1][l]->x()) << "over its figure";
            EXPECT_EQ(caption->width(), figures[c - 1][l]->width());
        }
    }
    // The title stands to the left of the first caption column and must not run into it.
    EXPECT_LE(header.title()->geometry().right(), header.caption(1, 0)->x());
}
