// The own-commodity screens as a trader meets them: the quote and property requests sent
// (read from the send queue), replies merged into the shown trade type only, grouping by
// market and sorting inside it, the list pruned and stored, SetPage and polling by the
// refresh interval, and the edit screen's moves and deletions saved to both stores.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_EditMyCommodityVC.h"
#include "Quotation/Controller/Quotation_MyCommodityBaseVC.h"
#include "Quotation/Controller/Quotation_MyCommodityList.h"
#include "Quotation/Controller/Quotation_MyCommodityVC.h"
#include "Quotation/Controller/Quotation_PropertyAsker.h"
#include "Quotation/CustomView/Quotation_MyCommodityRows.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/UserDefaults.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// "market/code" or "market/code:price" or "market/code:price:name".
Quotation_MyCommodityQuote row(const QString& text)
{
    // "31/A:5:甲一" becomes market 31, code A, price 5 and that name; "31/B" leaves price and name
    // at their defaults. The slash is required, since key.at(1) is read unchecked, and a name
    // needs a price before it, if only 0.
    const QStringList parts = text.split(QLatin1Char(':'));
    const QStringList key = parts.at(0).split(QLatin1Char('/'));
    Quotation_MyCommodityQuote r;
    r.marketID = key.at(0);
    r.commodityID = key.at(1);
    if (parts.size() > 1) r.curPrice = parts.at(1).toFloat();
    if (parts.size() > 2) r.commodityName = parts.at(2);
    return r;
}

QList<Quotation_MyCommodityQuote> rows(const QStringList& texts)
{
    QList<Quotation_MyCommodityQuote> out;
    for (const QString& t : texts) out << row(t);
    return out;
}

// The reverse of row(), so expected lists can be written in the same notation. A price of 0 is
// left out unless a name follows: "31/B" stays short, but "31/A:0:甲一" keeps its 0 to hold the name
// in third place.
QStringList texts(const QList<Quotation_MyCommodityQuote>& list)
{
    QStringList out;
    for (const auto& r : list) {
        QString t = r.marketID + QLatin1Char('/') + r.commodityID;
        if (r.curPrice != 0 || !r.commodityName.isEmpty()) t += QLatin1Char(':') + QString::number(r.curPrice);
        if (!r.commodityName.isEmpty()) t += QLatin1Char(':') + r.commodityName;
        out << t;
    }
    return out;
}

// Market and code only, for tests about order and membership, where prices and names would be
// noise.
QStringList keysOf(const QList<Quotation_MyCommodityQuote>& list)
{
    QStringList out;
    for (const auto& r : list) out << r.marketID + QLatin1Char('/') + r.commodityID;
    return out;
}

// Shared ground of the list and edit tests. own() sets the commodities, show() puts the screen in
// a real window, and sent() or sentByType() reads what it queued. Replies are mostly written into
// the page info and handed over by calling handleData() directly.
class QuotationOwnCommodityTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        // The user ID ends the storage keys, as in myQuoteCommodity_u1, so it must be set before
        // own() stores a list.
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();   // threads made, not started: requests stay queued
        m->tradeModeIDArray = {{QStringLiteral("3"), QStringLiteral("挂牌")}, {QStringLiteral("4"), QStringLiteral("订货")}};
        // With "-1" the list shows a header row for each market. Tests that set a market's ID here
        // get a list without headers.
        m->signalMarketID = QStringLiteral("-1");
        // At 0 no polling thread runs, so the queue holds just what a test's own steps caused.
        m->askforDataTimeSpace = 0;
        // The last field pairs trade modes with markets: "3|31;4|41" puts 31 under mode 3 and 41
        // under mode 4. Selecting a commodity of 32 therefore yields mode "3".
        m->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("3|31;4|41")},
                                 {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QStringLiteral("3|32")}});
        // These lists decide which commodities survive: a record of a market not named here, such
        // as 77, is pruned when the screen opens.
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32")});
        m->setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("41")});
        for (const auto& [id, name] : {std::pair{"31", "北方"}, {"32", "南方"}, {"41", "远期"}})
            m->updateMarketData(QLatin1String(id), [name = name](Quotation_MarketData& d) { d.marketName = QString::fromUtf8(name); });
        // Screens registered here must not outlive the test: others pick the first detail screen.
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        // A bare screen stands in for the detail screen, recognised by its object name. It is
        // registered ahead of registerScreens(), so that it is the first detail screen found.
        Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("detail"), [] {
            auto* detail = new ViewController;
            detail->setObjectName(QStringLiteral("detail"));
            return detail;
        });
        QuotationCommunicate::registerScreens();
    }
    void TearDown() override
    {
        // The window goes first, while the shared memory its screens use is still set up; settle()
        // then lets deferred deletions finish.
        window.reset();
        settle();
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        QuotationFixture::TearDown();
    }
    static void own(Quotation_TradeType type, const QStringList& list)
    {
        // Memory and the stored defaults get the same list, since the screens work with both. A
        // second call for the same trade type replaces the first list.
        memory()->setMyCommodityArray(type, rows(list));
        Quotation_NSUserDefaultsTools::setMyCommodity(type, rows(list));
    }
    static void property(const char* market, const char* code, const char* name)
    {
        // A commodity with a property counts as known: its name can be shown and no property
        // request is made for it.
        auto p = std::make_shared<Quotation_CommodityProperty>();
        p->marketID = QLatin1String(market);
        p->commodityID = QLatin1String(code);
        p->commodityName = QString::fromUtf8(name);
        memory()->setCommodityProperty({p->marketID, p->commodityID}, p);
    }
    void show(qint64 index = 0)
    {
        // The trade type index (0 quote, 1 timebargain) is set before the window shows the screen,
        // so the right page is the first one built.
        window = std::make_unique<MainWindow>();
        container = new Quotation_MyCommodityVC;
        container->setIndex(index);
        nav = new Quotation_MyCommodityNavigationVC(container);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    // Requests of one socket type queued since the last call, as bytes.
    static QList<QByteArray> sent(quint8 type)
    {
        // Taking empties the whole queue, so requests of other types are lost here. Where one step
        // must be checked for two types, use sentByType().
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests())
            if (r->getProtocolType() == type) out << r->bytes();
        return out;
    }
    // Every queued request, taken, by socket type.
    static QMap<quint8, QList<QByteArray>> sentByType()
    {
        // A type with no requests has no entry; value() then gives an empty list, so "nothing
        // sent" can be compared like any other result.
        QMap<quint8, QList<QByteArray>> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests()) out[r->getProtocolType()] << r->bytes();
        return out;
    }
    // The window keeps the screens alive. The two pointers below only watch them and turn null
    // once they are destroyed.
    std::unique_ptr<MainWindow> window;
    QPointer<Quotation_MyCommodityVC> container;
    QPointer<Quotation_MyCommodityNavigationVC> nav;
};

TEST_F(QuotationOwnCommodityTest, QuoteRequestBytesAndNoneForAnEmptyList)
{
    // An empty list gives a null request, not one with a count of 0.
    EXPECT_FALSE(Quotation_MyCommodityList::quoteRequest({}));
    const auto request = Quotation_MyCommodityList::quoteRequest(rows({"31/A", "32/BC"}));
    ASSERT_TRUE(request);
    // 13 is socket type 19 in hex, then a four-byte count of 2. Each string follows a two-byte
    // length: 0002 3331 is "31", 0001 41 is "A", 0002 4243 is "BC".
    EXPECT_EQ(request->bytes(), hex("13 00000002 0002 3331 0001 41 0002 3332 0002 4243"));

    // The screen on an empty trade type asks nothing and shows the empty note.
    show();
    EXPECT_TRUE(sent(19).isEmpty());
    EXPECT_TRUE(container->pageVC()->isListHidden());
    container->pageRefreshClickHandle();
    EXPECT_TRUE(sent(19).isEmpty());
}

// A page built before its screen first shows (its tab not in front yet) and empty: its
// list is hidden before it was ever laid out. The column captions still span the page; they
// once shrank to the unlaid list's width, a lone grey "代码" box.
TEST_F(QuotationOwnCommodityTest, AnEmptyPageBuiltOutOfSightKeepsItsCaptionsAcross)
{
    // show() is not used here, because the view has to load and settle before the window is shown.
    window = std::make_unique<MainWindow>();
    container = new Quotation_MyCommodityVC;
    nav = new Quotation_MyCommodityNavigationVC(container);
    window->setRootViewController(nav);
    container->loadViewIfNeeded();
    settle();
    ASSERT_TRUE(container->pageVC());
    EXPECT_TRUE(container->pageVC()->isListHidden());
    window->show();
    settle();
    Quotation_MyCommodityBaseVC* page = container->pageVC();
    // This guards the next check, which two widths that are equal but far too small would also
    // pass.
    EXPECT_GT(page->width(), 200);
    EXPECT_EQ(page->header()->width(), page->width());
    EXPECT_TRUE(page->noMycommodityLabel()->isVisible());
}

TEST_F(QuotationOwnCommodityTest, PropertiesAreAskedOnlyForUnknownCommoditiesSpacedAndOnce)
{
    // A is known from the start, which leaves B and C to be asked for.
    property("31", "A", "甲一");
    own(Quotation_TradeType::Quote, {"31/A", "31/B", "32/C"});
    // Takes what was queued; the spacing lets one property request through per 100 ms at most
    // (a slow machine may take longer than that between two looks, or while the screen settles,
    // so the first look counts from before the screen appears).
    QElapsedTimer sinceTake;
    sinceTake.start();
    show();
    auto* asker = container->pageVC()->propertyAsker();
    QList<QByteArray> properties;
    int quotes = 0;
    const auto take = [&] {
        const auto sent = sentByType();
        quotes += static_cast<int>(sent.value(19).size());
        // One request may already be due, plus one per full 100 ms since the last take: after 250
        // ms, 1 + 2 = 3 are allowed. The time is read after the queue was taken, so a slow take
        // widens the limit and cannot break it.
        EXPECT_LE(sent.value(3).size(), 1 + sinceTake.elapsed() / 100);
        sinceTake.restart();
        properties += sent.value(3);
    };
    take();
    // The quote request goes at once (load and appearance each send one at least).
    EXPECT_GE(quotes, 2);
    // Asking again while they wait queues nothing twice, and never the known commodity.
    container->pageVC()->askForDataOnce();
    take();
    const QList<Quotation_CommodityInfo> pending = asker->pending();
    // A set drops duplicates, so equal sizes mean that no commodity waits twice.
    EXPECT_EQ(QSet<Quotation_CommodityInfo>(pending.cbegin(), pending.cend()).size(), pending.size());
    for (const auto& p : pending) EXPECT_NE(p.commodityID, QStringLiteral("A"));
    // The condition takes the queue on each look, which keeps the spacing check running while the
    // requests trickle out.
    ASSERT_TRUE(pumpUntil([&] {
        take();
        return asker->pending().isEmpty();
    }));
    // 03 is the socket type, followed by market and code in the same length-prefixed form as in
    // the quote request, and eight zero bytes.
    const QByteArray askB = hex("03 0002 3331 0001 42 00000000 00000000");
    const QByteArray askC = hex("03 0002 3332 0001 43 00000000 00000000");
    ASSERT_FALSE(properties.isEmpty());
    // B stands before C in the list and is asked for first.
    EXPECT_EQ(properties.first(), askB);
    EXPECT_TRUE(properties.contains(askC));
    for (const QByteArray& sent : properties) EXPECT_TRUE(sent == askB || sent == askC);
    EXPECT_TRUE(asker->pending().isEmpty());
}

TEST_F(QuotationOwnCommodityTest, RepliesMergeIntoTheShownTradeTypeOnly)
{
    struct Case {
        const char* name;
        QStringList reply;
        QStringList expected;
    };
    // In the first case the reply arrives as C, A, yet the rows stay in list order A, B, C; A
    // takes price 5 and keeps its name, though the reply carries none. In the third and fourth
    // cases the first row alone decides: 41 is another trade type's market and 99 is unknown, so
    // the valid 31/A:3 behind it is dropped too.
    const QList<Case> cases = {
        {"matches replace the row and keep its name", {"32/C:7", "31/A:5"}, {"31/A:5:甲一", "31/B", "32/C:7"}},
        {"rows of commodities not in the list are dropped", {"31/Z:9", "31/B:4"}, {"31/A:0:甲一", "31/B:4", "32/C"}},
        {"a first row of another trade type voids the whole reply", {"41/X:1", "31/A:3"}, {"31/A:0:甲一", "31/B", "32/C"}},
        {"an unknown first market voids it too", {"99/A:1", "31/A:3"}, {"31/A:0:甲一", "31/B", "32/C"}},
        {"an empty reply changes nothing", {}, {"31/A:0:甲一", "31/B", "32/C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is set anew for each case, as the merge of the case before has changed prices.
        own(Quotation_TradeType::Quote, {"31/A:0:甲一", "31/B", "32/C"});
        show();
        // The reply is placed where handleData() looks for it, so no socket or receive thread is
        // needed.
        memory()->changePageInfo([&](Quotation_PageInfo& info) { info.myCommodityDataArray = rows(c.reply); });
        container->handleData();
        EXPECT_EQ(texts(container->pageVC()->dataList()), c.expected);
        window.reset();
        settle();
    }
}

TEST_F(QuotationOwnCommodityTest, AReplyFromTheReceiveThreadReachesTheRowsOnTheGuiThread)
{
    own(Quotation_TradeType::Quote, {"31/A", "32/C"});
    show();
    auto reply = std::make_shared<Quotation_MyCommodityResponseVO>();
    reply->myCommodityArray = rows({"32/C:12.5"});
    // The reply is processed off the GUI thread, and join() waits for that to end. What remains is
    // the hand-over to the GUI thread, which happens while pumpUntil() runs.
    std::thread receive([reply] { Quotation_ResponseProcessing::processResponseVO(*memory(), reply); });
    receive.join();
    auto* page = container->pageVC();
    // value(1) gives a default row if the list is too short, so the wait cannot read out of range.
    // 12.5 is exact in a float, which makes the comparison by equality sound.
    ASSERT_TRUE(pumpUntil([&] { return page->dataList().value(1).curPrice == 12.5f; }));
    // Rows after each market's header: 31 header, A, 32 header, C.
    EXPECT_TRUE(page->isHeaderRow(2));
    // Model rows count the headers and dataList() does not: C is row 3 here but index 1 there.
    EXPECT_EQ(page->model()->rowAt(3)->curPrice, 12.5f);

    // A tapped row opens its detail; a header row does nothing.
    page->didSelectRow(2);
    settle();
    EXPECT_EQ(nav->topViewController(), container);
    page->didSelectRow(3);
    settle();
    // Selecting a row also sets the current commodity and its trade mode in the shared memory,
    // where they are read back here.
    EXPECT_EQ(memory()->curCommodityInfo(), Quotation_CommodityInfo(QStringLiteral("32"), QStringLiteral("C")));
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("3"));
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("detail"));
}

TEST_F(QuotationOwnCommodityTest, ListsArePrunedToOfferedMarketsAndStoredInBothStores)
{
    own(Quotation_TradeType::Quote, {"32/C", "77/Q", "31/A"});
    show();
    EXPECT_EQ(keysOf(container->pageVC()->dataList()), QStringList({"32/C", "31/A"}));
    // Records are stored as market_code_name. These rows have no name, so the code stands in its
    // place: "32_C_C". Pruning 77 leaves the order of the others alone.
    const QStringList stored = {"32_C_C", "31_A_A"};
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("myQuoteCommodity_u1")).toStringList(), stored);
    EXPECT_EQ(UserDefaults::suite(QStringLiteral("group.quilvarhan")).value(QStringLiteral("myQuoteCommodity_u1")).toStringList(),
              stored);
    // The in-memory list keeps it until the module starts again.
    EXPECT_EQ(memory()->myQuoteCommodityArray().size(), 3);
}

TEST_F(QuotationOwnCommodityTest, GroupsFollowTheFirstRecordOfEachMarket)
{
    // The markets alternate on purpose: grouping must gather each market's rows, keep their order,
    // and put 32 first because its record comes first.
    own(Quotation_TradeType::Quote, {"32/C", "31/A", "32/D", "31/B"});
    show();
    auto* page = container->pageVC();
    ASSERT_EQ(page->marketCommodityNumArray().size(), 2);
    EXPECT_EQ(page->marketCommodityNumArray().at(0).marketID, QStringLiteral("32"));
    EXPECT_EQ(keysOf(page->marketCommodityNumArray().at(0).rows), QStringList({"32/C", "32/D"}));
    EXPECT_EQ(keysOf(page->marketCommodityNumArray().at(1).rows), QStringList({"31/A", "31/B"}));
    // Row 0 is the header of 32, rows 1 and 2 are C and D, so the header of 31 falls on row 3.
    EXPECT_EQ(page->marketOfHeaderRow(0), QStringLiteral("32"));
    EXPECT_EQ(page->marketOfHeaderRow(3), QStringLiteral("31"));
    EXPECT_EQ(Quotation_MyCommodityRowPainter::headerText(QStringLiteral("31")), QStringLiteral("北方"));

    // With one market quoted there are no headers; the rows stay grouped.
    memory()->signalMarketID = QStringLiteral("31");
    // The changed market setting reaches the rows with this rebuild. Without headers they read C,
    // D, A, B, so row 1 is D.
    page->reloadContent();
    EXPECT_FALSE(page->isHeaderRow(0));
    EXPECT_EQ(page->model()->rowCount(), 4);
    EXPECT_EQ(page->model()->rowAt(1)->commodityID, QStringLiteral("D"));
}

TEST_F(QuotationOwnCommodityTest, SortingByColumnAndDirectionInsideEachMarket)
{
    // Arguments are current price, yesterday's price, traded amount and reserve. The sort values
    // are derived from these four.
    const auto quote = [](const char* key, float price, float yesterday, qint64 amount, qint64 reserve) {
        Quotation_MyCommodityQuote r = row(QString::fromLatin1(key));
        r.curPrice = price;
        r.yesterBalancePrice = yesterday;
        r.totalAmount = amount;
        r.reserveCount = reserve;
        return r;
    };
    // B has no price (a reference only), D no reserve.
    const QList<Quotation_MyCommodityQuote> list = {quote("31/A", 11, 10, 50, 100), quote("31/B", 0, 10, 0, 0),
                                                    quote("32/C", 9, 10, 30, 10), quote("31/D", 10.5f, 10, 80, 0),
                                                    quote("32/E", 12, 10, 5, 10)};
    struct Case {
        const char* key;
        bool descend;
        QStringList expected;
    };
    // Market 31 stays ahead of 32 in both directions, as rows are sorted only inside their group.
    // UpRate: A is (11 - 10) / 10 = 10 %, D 5 %, C -10 %, E 20 %. UpValue: A 1, D 0.5, C -1, E 2.
    // Under ChangeRate B and D tie at 0 and keep their list order. Code with descend set expects
    // the list order unchanged.
    const QList<Case> cases = {
        // UpRate of B is -100 (no price against a reference), so it comes first.
        {"UpRate", false, {"31/B", "31/D", "31/A", "32/C", "32/E"}},
        {"UpRate", true, {"31/A", "31/D", "31/B", "32/E", "32/C"}},
        // UpValue of B is 0, between D's 0.5 and nothing below.
        {"UpValue", false, {"31/B", "31/D", "31/A", "32/C", "32/E"}},
        {"CurPrice", true, {"31/A", "31/D", "31/B", "32/E", "32/C"}},
        // ChangeRate: D has no reserve (0), B no amount (0); A 50 %; C 300 %, E 50 %.
        {"ChangeRate", false, {"31/B", "31/D", "31/A", "32/E", "32/C"}},
        {"TotalAmount", true, {"31/D", "31/A", "31/B", "32/C", "32/E"}},
        {"Code", true, {"31/A", "31/B", "31/D", "32/C", "32/E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.descend ? " descending" : " ascending"));
        // sortGroups() works in place, so each case starts from newly built groups.
        auto groups = Quotation_MyCommodityList::group(list);
        Quotation_MyCommodityList::sortGroups(groups, QLatin1String(c.key), c.descend);
        EXPECT_EQ(keysOf(Quotation_MyCommodityList::flatten(groups)), c.expected);
    }
}

TEST_F(QuotationOwnCommodityTest, TitleTapsSortAscendingThenToggleAndMoveTheArrow)
{
    own(Quotation_TradeType::Quote, {"31/A", "31/B"});
    show();
    auto* page = container->pageVC();
    memory()->changePageInfo([&](Quotation_PageInfo& info) { info.myCommodityDataArray = rows({"31/A:3", "31/B:2"}); });
    container->handleData();
    // No column is chosen yet, so the reply leaves the list order alone, although B is cheaper.
    EXPECT_EQ(keysOf(page->dataList()), QStringList({"31/A", "31/B"}));
    page->titleButtonClickedWithButton(QStringLiteral("CurPrice"));
    EXPECT_EQ(keysOf(page->dataList()), QStringList({"31/B", "31/A"}));
    EXPECT_TRUE(page->header()->titleOf(QStringLiteral("CurPrice")).endsWith(QStringLiteral("↑")));
    page->titleButtonClickedWithButton(QStringLiteral("CurPrice"));
    EXPECT_EQ(keysOf(page->dataList()), QStringList({"31/A", "31/B"}));
    EXPECT_TRUE(page->header()->titleOf(QStringLiteral("CurPrice")).endsWith(QStringLiteral("↓")));
    // Another column takes the arrow over from CurPrice and starts ascending again, although the
    // last direction was descending.
    page->titleButtonClickedWithButton(QStringLiteral("UpRate"));
    EXPECT_FALSE(page->header()->titleOf(QStringLiteral("CurPrice")).endsWith(QStringLiteral("↓")));
    EXPECT_FALSE(page->isDescend());
    // A later reply is merged and sorted by the chosen column.
    memory()->changePageInfo([&](Quotation_PageInfo& info) { info.myCommodityDataArray = rows({"31/A:1"}); });
    // Ascending by the old prices 3 and 2 the order would be B, A. Only with A's new price of 1
    // merged and the rows sorted again does A come before B's 2.
    page->titleButtonClickedWithButton(QStringLiteral("CurPrice"));
    container->handleData();
    EXPECT_EQ(keysOf(page->dataList()), QStringList({"31/A", "31/B"}));
}

TEST_F(QuotationOwnCommodityTest, SetPageAndPollingByInterval)
{
    // 0D is socket type 13 with a signed four-byte page number. FFFFFF9C is -100, the value sent
    // when the page is left.
    const QByteArray own7 = hex("0D 00000007");
    const QByteArray none = hex("0D FFFFFF9C");
    struct Case {
        qint64 interval;
        QList<QByteArray> onAppear;
        QList<QByteArray> onLeave;
        QList<QByteArray> onReconnect;
        bool polls;
    };
    // Intervals of -1 and 0 announce the page on appearing, withdraw it on leaving and announce it
    // again on reconnecting, with no polling. A positive interval polls instead: nothing is sent
    // on appearing or leaving, and a reconnection sends the -100.
    const QList<Case> cases = {
        {-1, {own7}, {none}, {own7}, false},
        // Pushed at 0 too, or the list would stay as its first reply left it.
        {0, {own7}, {none}, {own7}, false},
        {3, {}, {}, {none}, true},
    };
    own(Quotation_TradeType::Quote, {"31/A"});
    // With the property known no property request is queued. One would end the wait for the polled
    // quote request below too early.
    property("31", "A", "甲一");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        memory()->askforDataTimeSpace = c.interval;
        show();
        // Reading also clears the queue, so the counts after the reconnection start from nothing.
        EXPECT_EQ(sentByType().value(13), c.onAppear);
        EXPECT_EQ(container->pageVC()->askForDataThread(), c.polls);
        container->socketConnect();
        // Kept in a variable because a second read would find the queue empty, and both types 13
        // and 19 are checked.
        const auto reconnect = sentByType();
        EXPECT_EQ(reconnect.value(13), c.onReconnect);
        EXPECT_EQ(container->pageVC()->askForDataThread(), c.polls);
        if (c.polls) {
            // The new polling thread asks one interval later, on the clock.
            EXPECT_TRUE(reconnect.value(19).isEmpty());
            // The polling thread must already be asleep on the test clock before time moves;
            // otherwise the advance could pass before its sleep begins and it would go on waiting.
            ASSERT_TRUE(clock->waitForSleepers(1));
            // The interval is in seconds and the clock in milliseconds: 3 becomes 3000.
            advance(3000);
            ASSERT_TRUE(pumpUntil([&] { return !memory()->sendThread()->queuedRequests().isEmpty(); }));
            EXPECT_EQ(sentByType().value(19).size(), 1);
        } else {
            EXPECT_EQ(reconnect.value(19).size(), 1);   // the reconnection asks once
        }
        // Covering the screen with another one is what counts as leaving. The polling thread must
        // then be off, whichever interval was set.
        nav->pushViewController(new ViewController, false);
        settle();
        EXPECT_EQ(sentByType().value(13), c.onLeave);
        EXPECT_FALSE(container->pageVC()->askForDataThread());
        window.reset();
        settle();
    }
}

TEST_F(QuotationOwnCommodityTest, SwitchingTradeTypeShowsItsOwnPageAndIgnoresTheOthersReplies)
{
    own(Quotation_TradeType::Quote, {"31/A"});
    own(Quotation_TradeType::Timebargain, {"41/X"});
    show();
    auto* quotePage = container->pageVC();
    ASSERT_TRUE(container->tradeModeSegmentedControl());
    container->changeTradeMode(1);
    auto* bargainPage = container->pageVC();
    EXPECT_NE(bargainPage, quotePage);
    EXPECT_EQ(bargainPage->profile().identifier, QStringLiteral("Quotation_MyCommodityTimebargainVC"));
    // last() is needed because the queue still holds the quote page's own requests from show().
    // The bytes carry one record: 3431 is "41" and 58 is "X".
    EXPECT_EQ(sent(19).last(), hex("13 00000001 0002 3431 0001 58"));
    memory()->changePageInfo([&](Quotation_PageInfo& info) { info.myCommodityDataArray = rows({"31/A:4"}); });
    container->handleData();
    // The reply belongs to the quote page, but the bargain page is in front, so neither takes it
    // and the price stays 0.
    EXPECT_EQ(quotePage->dataList().first().curPrice, 0.0f);
    container->changeTradeMode(0);
    // The same pointer comes back: pages are kept when the trade type changes, so their rows and
    // sorting need not be built again.
    EXPECT_EQ(container->pageVC(), quotePage);
}

// ---- edit ---------------------------------------------------------------------------------

class QuotationOwnCommodityEditTest : public QuotationOwnCommodityTest {
protected:
    // The editor sits in a plain navigation controller, so nav is cleared and must not be used in
    // these tests. The index chooses the trade type shown first, as in show().
    void showEdit(qint64 first = 0)
    {
        window = std::make_unique<MainWindow>();
        edit = new Quotation_EditMyCommodityVC;
        edit->setFirstSegmentIndex(first);
        nav = nullptr;
        window->setRootViewController(new NavigationController(edit));
        window->show();
        settle();
    }
    // A missing key also reads as an empty list here, so a test that needs the key gone has to ask
    // isValid() itself.
    static QStringList stored(const char* key = "myQuoteCommodity_u1")
    {
        return UserDefaults::standard().value(QLatin1String(key)).toStringList();
    }
    static QStringList storedInGroup(const char* key = "myQuoteCommodity_u1")
    {
        return UserDefaults::suite(QStringLiteral("group.quilvarhan")).value(QLatin1String(key)).toStringList();
    }
    QPointer<Quotation_EditMyCommodityVC> edit;
};

TEST_F(QuotationOwnCommodityEditTest, MoveToTopMovesAMarketWithItsOrderAndTheFirstDoesNothing)
{
    own(Quotation_TradeType::Quote, {"31/A", "32/C", "31/B", "32/D"});
    showEdit();
    ASSERT_EQ(edit->moveToTopButtons().size(), 2);
    // The first market is already on top. Nothing is saved, which shows in the stored list still
    // alternating between markets, while a save would write it grouped.
    edit->moveToTopButtons().at(0)->click();
    settle();
    EXPECT_EQ(stored(), QStringList({"31_A_A", "32_C_C", "31_B_B", "32_D_D"}));   // unsaved: unchanged
    // The buttons are fetched again after each settle() and not held, since the rows may have been
    // rebuilt. Moving 32 up saves the whole list in its grouped order, to both stores and to
    // memory.
    edit->moveToTopButtons().at(1)->click();
    settle();
    const QStringList moved = {"32_C_C", "32_D_D", "31_A_A", "31_B_B"};
    EXPECT_EQ(stored(), moved);
    EXPECT_EQ(storedInGroup(), moved);
    EXPECT_EQ(keysOf(memory()->myQuoteCommodityArray()), QStringList({"32/C", "32/D", "31/A", "31/B"}));
}

TEST_F(QuotationOwnCommodityEditTest, ADragMovesWithinItsMarketAndSpringsBackFromAnother)
{
    own(Quotation_TradeType::Quote, {"31/A", "31/B", "31/E", "32/C"});
    showEdit();
    edit->moveRow({0, 2}, {1, 0});   // into another market: stays
    EXPECT_EQ(keysOf(Quotation_MyCommodityList::flatten(edit->marketCommodityNumArray())),
              QStringList({"31/A", "31/B", "31/E", "32/C"}));
    // Both pairs are market group and row inside it: E goes from row 2 to row 0 of the first
    // market, and A and B move down one.
    edit->moveRow({0, 2}, {0, 0});
    EXPECT_EQ(stored(), QStringList({"31_E_E", "31_A_A", "31_B_B", "32_C_C"}));
}

TEST_F(QuotationOwnCommodityEditTest, DeletingRowsSectionsAndTheLastCommodity)
{
    own(Quotation_TradeType::Quote, {"31/A", "32/C", "31/B"});
    // Market 33 has to be offered before the editor opens, or 33/F would be pruned. The list is
    // then written again with F in it.
    memory()->setMarketList(Quotation_TradeType::Quote, {"31", "32", "33"});
    own(Quotation_TradeType::Quote, {"31/A", "32/C", "31/B", "33/F"});
    showEdit();
    // The buttons follow the grouped order A, B, C, F, so index 1 is B although C stands second in
    // the list set above.
    ASSERT_EQ(edit->deleteButtons().size(), 4);
    // A row: the rest of its market stays.
    edit->deleteButtons().at(1)->click();   // 31/B
    settle();
    EXPECT_EQ(stored(), QStringList({"31_A_A", "32_C_C", "33_F_F"}));
    // A market's last row: the section goes, and the headers below still move their market.
    edit->deleteButtons().at(1)->click();   // 32/C
    settle();
    // Markets 31 and 33 are left. Index 1 must now mean 33; a button still bound to its old
    // section number would move the wrong market or none.
    ASSERT_EQ(edit->moveToTopButtons().size(), 2);
    edit->moveToTopButtons().at(1)->click();
    settle();
    EXPECT_EQ(stored(), QStringList({"33_F_F", "31_A_A"}));
    // The very last: the list hides and the key leaves both stores.
    edit->deleteButtons().at(0)->click();
    settle();
    edit->deleteButtons().at(0)->click();
    settle();
    EXPECT_TRUE(edit->isListHidden());
    // isValid() tells a removed key from a stored empty list.
    EXPECT_FALSE(UserDefaults::standard().value(QStringLiteral("myQuoteCommodity_u1")).isValid());
    EXPECT_FALSE(UserDefaults::suite(QStringLiteral("group.quilvarhan")).value(QStringLiteral("myQuoteCommodity_u1")).isValid());
    EXPECT_TRUE(memory()->myQuoteCommodityArray().isEmpty());
}

TEST_F(QuotationOwnCommodityEditTest, UnnamedRowsLoadTheirNamesAndOneMarketHasNoHeaders)
{
    // Memory and storage are filled by hand, not through own(), because own() would store the code
    // as the name. "41_X_" leaves the name empty.
    memory()->setMyCommodityArray(Quotation_TradeType::Timebargain, rows({"41/X"}));
    UserDefaults::standard().setValue(QStringLiteral("myTimebargainCommodity_u1"), QStringList{"41_X_"});
    showEdit(1);
    EXPECT_EQ(edit->currentSegmentIndex(), 1);
    const auto list = Quotation_MyCommodityList::flatten(edit->marketCommodityNumArray());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(edit->nameOf(list.first()), QStringLiteral("加载中"));
    EXPECT_EQ(edit->propertyAsker()->pending(), (QList<Quotation_CommodityInfo>{{"41", "X"}}));
    // nameOf() finds the property when it is called: the same record gives the placeholder before
    // this line and the name after it, with no reload.
    property("41", "X", "远期一");
    EXPECT_EQ(edit->nameOf(list.first()), QStringLiteral("远期一"));

    memory()->signalMarketID = QStringLiteral("41");
    // Choosing the trade type already shown rebuilds the list, which is when the single-market
    // setting takes effect. The headers go with their buttons, but the row keeps its delete
    // button.
    edit->changeTradeMode(1);
    EXPECT_TRUE(edit->moveToTopButtons().isEmpty());
    EXPECT_EQ(edit->deleteButtons().size(), 1);
}

TEST_F(QuotationOwnCommodityTest, TheEditButtonPushesTheEditorOnTheShownTradeType)
{
    own(Quotation_TradeType::Timebargain, {"41/X"});
    // The quote list is empty, so an editor that ignored the shown trade type and opened on the
    // first one would have no 41/X to show.
    show(1);
    container->editItem()->trigger();
    settle();
    // The cast gives null if some other screen is on top, and the ASSERT then stops the test
    // before the pointer is used.
    auto* edit = qobject_cast<Quotation_EditMyCommodityVC*>(nav->topViewController());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->currentSegmentIndex(), 1);
    EXPECT_EQ(keysOf(Quotation_MyCommodityList::flatten(edit->marketCommodityNumArray())), QStringList({"41/X"}));
}

} // namespace
