// The quote lists by breed: the row list's breed policy (count from the server, flagged
// whole windows by position, other replies by commodity), the tabs built from the breed
// trees with the user's hidden breeds, paging by tab, the pages' timer and server push,
// replies routed by market, and the breed choice with what it stores.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_BreedMultiQuoteVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayBreedVC.h"
#include "Quotation/Controller/Quotation_SortWindow.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// An empty row reads as "-", so an expected list can show gaps left by position as well as the
// order of the filled rows.
QStringList codes(const QList<Quotation_Sort>& rows)
{
    QStringList out;
    for (const auto& r : rows) out << (r.commodityID.isEmpty() ? QStringLiteral("-") : r.commodityID);
    return out;
}

// Builds a reply as the server would send it. startNum counts rows from 1, flag 2 marks a whole
// window and 0 any other reply, and sortType defaults to 10, the one a fresh window accepts. The
// price matters only by differing between two replies, because a row placed with new content is
// what shows up in changedRows.
std::shared_ptr<Quotation_SortResponseVO> sortReply(const QString& market, QStringList rows, qint64 startNum,
                                                    qint64 totalNum, quint8 flag, quint8 sortType = 10,
                                                    float price = 5)
{
    auto reply = std::make_shared<Quotation_SortResponseVO>();
    reply->marketID = market;
    reply->sortType = sortType;
    reply->flag = flag;
    reply->startNum = startNum;
    reply->totalNum = totalNum;
    // Date and time are the same in every reply; the time is the 93000 that the merge table looks
    // for as the window's stamp.
    reply->date = 20260105;
    reply->time = 93000;
    for (const QString& code : rows) {
        Quotation_Sort row;
        row.marketID = market;
        row.commodityID = code;
        row.curPrice = price;
        reply->sortArray << row;
    }
    // Derived from the rows, so the returned count can't disagree with the array, while totalNum
    // stays free to announce a longer or shorter list.
    reply->returnNum = reply->sortArray.size();
    return reply;
}

// Each row of the table seeds a fresh window, merges one reply and checks outcome, rows, resize
// flag and changed indexes together. Refused replies must leave the rows exactly as they were, so
// their expected list equals the seeded one.
TEST(QuotationBreedWindowTest, MergeTable)
{
    struct Case {
        const char* name;
        QStringList before;   // "-" an empty row
        bool stamped;         // a whole window came before
        bool scrolling;
        QStringList reply;
        // startNum counts from 1 while the changed indexes count from 0: a window of three rows
        // starting at 3 fills indexes 2, 3 and 4.
        qint64 startNum, totalNum;
        quint8 flag, sortType;
        Quotation_SortWindow::Outcome outcome;
        QStringList after;
        // True only when the length changed and the reply brought rows: going from 2 to 4 with A
        // and B sets it, going from 2 to 3 with no rows pads the list but leaves it false.
        bool resized;
        QList<int> changed;
    };
    using O = Quotation_SortWindow::Outcome;
    // Position and commodity give different results on purpose. Starting at 2 in a list of 3, A
    // and B land on indexes 1 and 2 and C is dropped. In the stamped case C is found at index 3
    // although the reply starts at row 1, and Z, which the list doesn't hold, is ignored.
    const QList<Case> cases = {
        {"a flagged window fills from its start row", {"-", "-", "-", "-", "-"}, false, false, {"A", "B", "C"}, 3, 5, 2,
         10, O::Merged, {"-", "-", "A", "B", "C"}, false, {2, 3, 4}},
        {"a flagged window stops at the list's end", {"-", "-", "-"}, false, false, {"A", "B", "C"}, 2, 3, 2, 10,
         O::Merged, {"-", "A", "B"}, false, {1, 2}},
        {"once stamped, rows go by commodity anywhere", {"A", "B", "-", "C"}, true, false, {"C", "Z"}, 1, 4, 2, 10,
         O::Merged, {"A", "B", "-", "C"}, false, {3}},
        {"an unflagged reply goes by commodity", {"A", "B", "C"}, false, false, {"B"}, 1, 3, 0, 10, O::Merged,
         {"A", "B", "C"}, false, {1}},
        {"growth pads and asks again", {"A", "B"}, false, false, {"A", "B"}, 1, 4, 2, 10, O::Merged,
         {"A", "B", "-", "-"}, true, {0, 1}},
        {"growth without rows does not ask", {"A", "B"}, false, false, {}, 1, 3, 2, 10, O::Merged, {"A", "B", "-"},
         false, {}},
        {"shrink cuts the end", {"A", "B", "C", "D"}, true, false, {"A"}, 1, 2, 0, 10, O::Merged, {"A", "B"}, true, {0}},
        {"a negative count is refused", {"A", "B"}, false, false, {"C"}, 1, -1, 2, 10, O::NegativeCount, {"A", "B"},
         false, {}},
        {"another sort is refused", {"A", "B"}, false, false, {"C"}, 1, 2, 2, 1, O::OtherSortType, {"A", "B"}, false,
         {}},
        {"a vertical scroll refuses", {"A", "B"}, false, true, {"C"}, 1, 2, 2, 10, O::VerticalScroll, {"A", "B"}, false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_SortWindow window(Quotation_SortWindow::Policy::Breed);
        window.reset(0);
        // Seed the list through a flagged whole window from row 1.
        QStringList seeded;
        // Turns the table's "-" back into an empty commodity, the reverse of what codes() does.
        for (const QString& code : c.before) seeded << (code == QLatin1String("-") ? QString() : code);
        auto seed = sortReply(QStringLiteral("11"), seeded, 1, c.before.size(), 2);
        ASSERT_EQ(window.merge(*seed).outcome, O::Merged);
        // Seeding with a flagged reply stamps the window, and a stamped window places even flagged
        // rows by commodity. Cases that expect placement by position need the stamp removed first.
        if (!c.stamped) window.forgetWindowStamp();
        // Set after seeding, since a scrolling window would refuse the seed as well.
        window.setVerticalMoving(c.scrolling);
        // The reply's prices differ from the seed's, so every placed row counts as changed.
        const auto result =
            window.merge(*sortReply(QStringLiteral("11"), c.reply, c.startNum, c.totalNum, c.flag, c.sortType, 6));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(codes(window.rows()), c.after);
        EXPECT_EQ(result.resized, c.resized);
        EXPECT_EQ(result.changedRows, c.changed);
        if (c.outcome == O::Merged && c.flag == 2) {
            EXPECT_EQ(window.preAskDataTime(), 93000);
        }
    }
}

// A breed page and a market's quote list hold at most one bound of rows, whatever count
// the server announces.
TEST(QuotationBreedWindowTest, RowCountsAreBoundAlikeForBreedPagesAndQuoteLists)
{
    const qint64 bound = Quotation_SortWindow::kMaxRows;
    // The table below spells out 20000 and 20001, so a changed bound stops the test here instead
    // of failing in several rows.
    ASSERT_EQ(bound, 20000);
    // Announced counts and the rows that must result: up to 20000 they are equal, and from 20001
    // on the result stays at 20000. The last case starts from a qint64 because shifting a 32-bit
    // int by 40 is undefined.
    const struct {
        const char* name;
        qint64 announced;
        qint64 rows;
    } cases[] = {
        {"none", 0, 0},
        {"a usual breed", 37, 37},
        {"exactly the bound", 20000, 20000},
        {"one past the bound", 20001, 20000},
        {"a broken count of billions", 0x7fffffff, 20000},
        {"far beyond 32 bits", qint64(1) << 40, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_SortWindow breed(Quotation_SortWindow::Policy::Breed);
        EXPECT_EQ(breed.merge(*sortReply(QStringLiteral("11"), {"A"}, 1, c.announced, 2)).outcome,
                  Quotation_SortWindow::Outcome::Merged);
        EXPECT_EQ(breed.count(), c.rows);
        // With an announced count of 0 there is no first row to read, even though the reply
        // carried A.
        if (c.rows > 0) { EXPECT_EQ(breed.rowAt(0).commodityID, QStringLiteral("A")); }
        // A default-constructed window has the quote lists' policy and takes its length through
        // reset() instead of from a reply, so the bound has to hold on both paths.
        Quotation_SortWindow list;
        list.reset(c.announced);
        EXPECT_EQ(list.count(), c.rows);
    }
}

// Guards the lookup from commodity to row. It must be rebuilt when a flagged window reorders the
// rows and must lose the entries of rows that are cut off. Each later reply for A raises the
// price, so an empty changedRows means the commodity wasn't found and not that nothing differed.
TEST(QuotationBreedWindowTest, RowsByCommodityFollowWhereTheLatestFlaggedWindowPutThem)
{
    Quotation_SortWindow window(Quotation_SortWindow::Policy::Breed);
    ASSERT_EQ(window.merge(*sortReply(QStringLiteral("11"), {"A", "B", "C"}, 1, 3, 2)).changedRows,
              QList<int>({0, 1, 2}));
    EXPECT_EQ(window.merge(*sortReply(QStringLiteral("11"), {"A"}, 1, 3, 0, 10, 6)).changedRows, QList<int>({0}));
    // A refresh: the window comes whole again, in a turned order.
    window.forgetWindowStamp();
    window.merge(*sortReply(QStringLiteral("11"), {"C", "B", "A"}, 1, 3, 2, 10, 6));
    ASSERT_EQ(codes(window.rows()), QStringList({"C", "B", "A"}));
    // A moved from index 0 to index 2 with the turned window; a lookup left from the first window
    // would report 0 and overwrite C.
    EXPECT_EQ(window.merge(*sortReply(QStringLiteral("11"), {"A"}, 1, 3, 0, 10, 7)).changedRows, QList<int>({2}));
    // The breed shrank and grew back: the rows it lost are empty, their commodities nowhere.
    window.merge(*sortReply(QStringLiteral("11"), {}, 1, 1, 0));
    // The cut to one row keeps C and drops B and A; growing back to three adds empty rows, so A
    // has no place to go in the next reply.
    window.merge(*sortReply(QStringLiteral("11"), {}, 1, 3, 0));
    EXPECT_TRUE(window.merge(*sortReply(QStringLiteral("11"), {"A"}, 1, 3, 0, 10, 8)).changedRows.isEmpty());
    EXPECT_EQ(codes(window.rows()), QStringList({"C", "-", "-"}));
}

TEST(QuotationBreedWindowTest, TheRequestNamesTheBreedAndAsksAScreenWhileNoneIsShown)
{
    Quotation_SortWindow window(Quotation_SortWindow::Policy::Breed);
    window.setTypeID(7);
    const auto first = window.request(QStringLiteral("11"), -1, -1, false);
    ASSERT_TRUE(first);
    // The bytes start with type 26 (1A), then the market as a two-byte length and "11", the breed
    // 7 in four bytes and the sort type 10 (0A). The visible range -1, -1 still yields a request,
    // because a breed page learns its row count only from a reply.
    EXPECT_EQ(first->bytes(), hex("1A 0002 3131 00000007 0A 00 00000001 00000012 00000000 00000000"));
    // Without a market there is nothing to ask for, whatever breed is set.
    EXPECT_FALSE(window.request(QString(), -1, -1, false));
    // The quote lists' window asks nothing while it shows nothing.
    EXPECT_FALSE(Quotation_SortWindow().request(QStringLiteral("11"), -1, -1, false));
}

// Runs the real container in a window against the shared memory object. Tests feed replies through
// the response processing and read outgoing requests from the send queue, so no connection is
// needed. Settings and trade modes must be in place before show(), which builds the container.
class QuotationBreedTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();
        m->isConnectSuccessful = true;
        // The tests see the tree asked for as type 1 on opening and as type 3 after
        // changeTradeMode(1), so the trees they feed carry those numbers, not the "4" listed here.
        m->tradeModeIDArray = {{QStringLiteral("4"), QStringLiteral("订货")}, {QStringLiteral("3"), QStringLiteral("挂牌")}};
        m->signalMarketID = QStringLiteral("-1");
        // The first market, 41, becomes the container's own; 42 serves as the foreign one whose
        // replies must not reach the page.
        Quotation_NSUserDefaultsTools::setTimebargainDisplayMarket(QStringList{"41", "42"});
        // An interval of 0 keeps the page timers off, so queued requests come only from what a
        // test does. The timer test sets its own interval.
        Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(0);
        QuotationCommunicate::registerScreens();
    }
    void TearDown() override
    {
        // The window goes first, while the memory object its pages work with still exists; the
        // base fixture is torn down last.
        window.reset();
        settle();
        // Screens registered here must not outlive the test: others pick the first detail screen.
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        QuotationFixture::TearDown();
    }
    // Returns void because gtest's fatal assertions require it; the results are left in the
    // members.
    void show()
    {
        window = std::make_unique<MainWindow>();
        container = qobject_cast<Quotation_BreedMultiQuoteVC*>(Storyboard::instantiateInitial(QStringLiteral("Quotation_Breed")));
        ASSERT_TRUE(container);
        nav = new NavigationController(container);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    // The reply is const for the tests, so one tree can be handed to the receive thread without
    // being changed afterwards.
    static std::shared_ptr<const Quotation_BreedInfoResponseVO> tree(qint32 tradeType, QList<std::pair<qint64, const char*>> breeds)
    {
        auto reply = std::make_shared<Quotation_BreedInfoResponseVO>();
        reply->tradeType = tradeType;
        for (const auto& [id, name] : breeds) {
            Quotation_BreedInfo b;
            b.breedID = id;
            b.breedName = QString::fromUtf8(name);
            reply->breedInfoArray << b;
        }
        return reply;
    }
    // As the receive thread does: the notification on that thread, the object the reply.
    static void arriveTree(std::shared_ptr<const Quotation_BreedInfoResponseVO> reply)
    {
        std::thread receive([reply] {
            Quotation_ResponseProcessing::processResponseVO(*memory(), std::const_pointer_cast<Quotation_BreedInfoResponseVO>(reply));
        });
        receive.join();
    }
    // Empties the whole queue and keeps only the wanted type, so requests of other types are lost
    // and a second call sees only what was queued since. The order of calls within a test matters
    // for that reason.
    static QList<QByteArray> sent(quint8 type)
    {
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests())
            if (r->getProtocolType() == type) out << r->bytes();
        return out;
    }
    QStringList tabTitles() const
    {
        QStringList out;
        for (const auto& b : container->showBreedInfoArray()) out << b.breedName;
        return out;
    }
    // The window owns the screens; the two QPointers only observe them and turn null when the
    // screens are destroyed.
    std::unique_ptr<MainWindow> window;
    QPointer<Quotation_BreedMultiQuoteVC> container;
    QPointer<NavigationController> nav;
};

TEST_F(QuotationBreedTest, TabsFromTheTreeWithHiddenBreedsLeftOut)
{
    Quotation_NSUserDefaultsTools::setDisplayBreed(QStringList{"20"});
    show();
    EXPECT_EQ(container->hqMatketID(), QStringLiteral("41"));
    EXPECT_EQ(sent(25), QList<QByteArray>({hex("19 00000001")}));
    arriveTree(tree(1, {{10, "铜"}, {20, "铝"}, {30, "锌"}}));
    // Three tabs from three breeds: breed 20 is hidden, and the container puts its own "全部" tab in
    // front.
    ASSERT_TRUE(pumpUntil([&] { return container->showBreedInfoArray().size() == 3; }));
    EXPECT_EQ(tabTitles(), QStringList({"全部", "铜", "锌"}));
    EXPECT_EQ(container->breedButtons().size(), 3);
    // The "全部" page is current and asks the whole market's first screen.
    ASSERT_TRUE(container->curMultiQuoteVC());
    EXPECT_EQ(container->curMultiQuoteVC()->breedID(), -1);
    EXPECT_EQ(container->curMultiQuoteVC()->profile().identifier, QStringLiteral("Quotation_BreedMultiQuoteTimebargainVC"));

    // Another type's tree is cached, not shown; switching to it shows it at once and asks again.
    arriveTree(tree(3, {{50, "甲"}}));
    // Nothing should change here, so there is no condition to wait for; the fixed pause gives a
    // wrong rebuild time to show itself.
    pumpFor(30);
    EXPECT_EQ(tabTitles(), QStringList({"全部", "铜", "锌"}));
    // Called only to empty the queue, so that the check after the switch sees just the request
    // made by the switch.
    sent(25);
    container->changeTradeMode(1);
    settle();
    // No reply has been fed since the switch, so these titles can only come from the cached tree.
    EXPECT_EQ(tabTitles(), QStringList({"全部", "甲"}));
    EXPECT_EQ(sent(25), QList<QByteArray>({hex("19 00000003")}));
}

TEST_F(QuotationBreedTest, SelectionIsClampedAndPagesAreReused)
{
    show();
    arriveTree(tree(1, {{10, "铜"}, {20, "铝"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->breedButtons().size() == 3; }));
    // Tab 0 is "全部", tab 1 breed 10 and tab 2 breed 20.
    container->changeBreed(2);
    auto* aluminium = container->curMultiQuoteVC();
    EXPECT_EQ(aluminium->breedID(), 20);
    EXPECT_TRUE(aluminium->isVisiable());
    EXPECT_FALSE(container->pageOfBreed(-1)->isVisiable());

    // Hiding the selected breed selects the last tab left.
    Quotation_NSUserDefaultsTools::setDisplayBreed(QStringList{"20"});
    // The hidden breeds are applied when a tree arrives, so the same tree is sent again. Two tabs
    // remain, and the selected index 2 is pulled back to 1, which is breed 10.
    arriveTree(tree(1, {{10, "铜"}, {20, "铝"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->breedButtons().size() == 2; }));
    EXPECT_EQ(container->curSelectBreed(), 1);
    EXPECT_EQ(container->curMultiQuoteVC()->breedID(), 10);
    EXPECT_FALSE(aluminium->isVisiable());

    // Shown again, the breed gets its old page.
    Quotation_NSUserDefaultsTools::setDisplayBreed(QStringList{});
    arriveTree(tree(1, {{10, "铜"}, {20, "铝"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->breedButtons().size() == 3; }));
    // Compares pointers: the page must be the same object, not a new one for the same breed.
    EXPECT_EQ(container->pageOfBreed(20), aluminium);
}

TEST_F(QuotationBreedTest, RepliesReachThePageOnlyForTheContainersMarket)
{
    show();
    arriveTree(tree(1, {{10, "铜"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->curMultiQuoteVC(); }));
    auto* page = container->curMultiQuoteVC();
    const auto arrive = [](std::shared_ptr<Quotation_SortResponseVO> reply) {
        std::thread receive([reply] { Quotation_ResponseProcessing::processResponseVO(*memory(), reply); });
        receive.join();
    };
    // This reply announces 3 rows for market 42; if it were let through, the model would have 3
    // rows instead of 0.
    arrive(sortReply(QStringLiteral("42"), {"X"}, 1, 3, 2));
    pumpFor(30);
    EXPECT_EQ(page->model()->rowCount(), 0);
    arrive(sortReply(QStringLiteral("41"), {"A", "B"}, 1, 2, 2));
    ASSERT_TRUE(pumpUntil([&] { return page->model()->rowCount() == 2; }));
    EXPECT_EQ(page->model()->rowAt(1)->commodityID, QStringLiteral("B"));
}

TEST_F(QuotationBreedTest, TimerOrServerPushByInterval)
{
    // Below 1 s (0.5 truncates to 0): no timer, every request followed by SetPage 0.
    Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(0.5f);
    show();
    arriveTree(tree(1, {{10, "铜"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->curMultiQuoteVC(); }));
    auto* page = container->curMultiQuoteVC();
    EXPECT_FALSE(page->isTimerRunning());
    // Drops what opening the page queued, so only the requests of refreshData() are compared,
    // including their order: type 26 first, then 13.
    memory()->sendThread()->takeQueuedRequests();
    page->refreshData();
    QList<quint8> types;
    for (const auto& r : memory()->sendThread()->takeQueuedRequests()) types << r->getProtocolType();
    EXPECT_EQ(types, QList<quint8>({26, 13}));

    // From 1 s: SetPage -100, a request at once, then the first firing 3 s on the clock.
    Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(5);
    // The page picks up the new interval when it is made visible, so this call is needed although
    // the page is already showing.
    page->setVisiable(true);
    EXPECT_TRUE(page->isTimerRunning());
    EXPECT_EQ(sent(26).size(), 1);
    // The test drives the clock by hand: 2900 ms is just short of the first firing, and the next
    // 100 ms complete the 3000. Later firings follow the interval of 5 s.
    clock->advance(2900);
    pumpFor(60);
    EXPECT_TRUE(sent(26).isEmpty());
    clock->advance(100);
    // The condition itself empties the queue, so the firing it waits for is already used up when
    // the next step starts.
    ASSERT_TRUE(pumpUntil([&] { return !sent(26).isEmpty(); }));
    clock->advance(5000);
    ASSERT_TRUE(pumpUntil([&] { return !sent(26).isEmpty(); }));
    // Hidden: SetPage -100 and no more firings.
    page->setVisiable(false);
    // FFFFFF9C is -100 as a 32-bit number. The earlier calls of sent(26) also discarded the
    // SetPage sent on showing, so the single entry left is the one from hiding.
    EXPECT_EQ(sent(13), QList<QByteArray>({hex("0D FFFFFF9C")}));
    EXPECT_FALSE(page->isTimerRunning());
}

// The stored list is shared by all trade types, while the choice screen edits only the breeds of
// the current tree. Saving must therefore merge its result with the ids it doesn't know.
TEST_F(QuotationBreedTest, ChoiceTogglesAndKeepsOtherTradeTypesHiddenBreeds)
{
    // 90 is hidden on another trade type's tree, 20 on this one.
    Quotation_NSUserDefaultsTools::setDisplayBreed(QStringList{"90", "20"});
    show();
    arriveTree(tree(1, {{10, "铜"}, {20, "铝"}, {30, "锌"}}));
    ASSERT_TRUE(pumpUntil([&] { return container->breedButtons().size() == 3; }));
    container->breedSetBtnClick();
    settle();
    auto* choice = qobject_cast<Quotation_SelectDisplayBreedVC*>(nav->topViewController());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->breedButtons().size(), 3);   // "全部" is not offered
    // Despite its name, this list holds the hidden breeds, and only those of the current tree, so
    // 90 is absent.
    EXPECT_EQ(choice->displayBreed(), QStringList({"20"}));
    // Buttons follow the tree's order. Toggling index 0 hides breed 10 and toggling index 1 shows
    // 20 again, which leaves only 10.
    choice->toggleBreedAt(0);
    choice->toggleBreedAt(1);
    EXPECT_EQ(choice->displayBreed(), QStringList({"10"}));
    // The choice is stored on leaving the screen. 90 is kept, 20 goes and 10 is added, and the
    // container rebuilds its tabs without a new tree reply.
    nav->popViewController(false);
    settle();
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getDisplayBreed().toStringList(), QStringList({"90", "10"}));
    EXPECT_EQ(tabTitles(), QStringList({"全部", "铝", "锌"}));

    // A breed toggled twice changes nothing: no rebuild is asked for.
    bool called = false;
    container->breedSetBtnClick();
    settle();
    auto* again = qobject_cast<Quotation_SelectDisplayBreedVC*>(nav->topViewController());
    ASSERT_TRUE(again);
    // Set before any toggle, so a notification at any point up to leaving the screen would be
    // noticed.
    again->setChanged([&] { called = true; });
    again->toggleBreedAt(2);
    again->toggleBreedAt(2);
    // The second toggle of breed 30 takes it out of the changed list again, and an empty list on
    // leaving means no callback and an unchanged stored list.
    EXPECT_TRUE(again->changedArray().isEmpty());
    nav->popViewController(false);
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getDisplayBreed().toStringList(), QStringList({"90", "10"}));
}

} // namespace
