// Searching commodities on the quotation screen (the engine's keys and debounce are
// tested with the engine): the history of choices, own commodities added and removed
// from the results, and the screen's hand-back.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_MyCommodityStore.h"
#include "SharedUI/SearchEngine.h"
#include "Quotation/Controller/Quotation_SearchVC.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Quotation_Messages.h"
#include "platform/ui/Label.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"
#include "support/UiTestSupport.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Exercises commodity search at three levels: the history's update rule as a plain function, the
// store of own commodities, and the search screen inside a real window. The fixtures build on one
// another: the first puts a user, market records and trade-type lists into the shared memory
// object, the second adds searchable commodities and the window. A screen test calls open(), then
// type(), then acts on a row, and checks the effect in the store, the row's roles and handedBack,
// which the screen's finish block fills.
Quotation_CommodityProperty commodity(const char* market, const char* id, const char* name)
{
    Quotation_CommodityProperty c;
    c.marketID = QLatin1String(market);
    c.commodityID = QLatin1String(id);
    c.commodityName = QString::fromUtf8(name);
    return c;
}

// Keeps the list's order, so one comparison checks both content and sequence: commodity 88 of
// market 7 becomes "88@7". Names are left out and so are not compared.
QStringList codes(const QList<Quotation_CommodityProperty>& list)
{
    QStringList out;
    for (const auto& c : list) out << c.commodityID + QLatin1Char('@') + c.marketID;
    return out;
}

TEST(QuotationSearchHistory, Table)
{
    const QStringList legal = {QStringLiteral("7"), QStringLiteral("9")};
    QList<Quotation_CommodityProperty> ten;
    // commodity() copies the characters into a QString, so the temporary byte array may end with
    // the statement.
    for (int i = 0; i < 10; ++i) ten << commodity("7", QByteArray::number(i).constData(), "x");
    const Quotation_CommodityProperty c88of7 = commodity("7", "88", "黄金");
    const struct {
        const char* name;
        // Newest first. With ten entries 0 to 9 held, choosing 88 puts it in front and 9@7 falls
        // off the end, leaving ten. An entry with the chosen one's code gives way even if its
        // market differs: 88@9 goes when 88@7 is chosen.
        QList<Quotation_CommodityProperty> history;
        // Null means nothing was chosen; the update then only drops entries whose market is not in
        // legal, such as 1@3.
        const Quotation_CommodityProperty* chosen;
        QStringList after;
    } cases[] = {
        {"a first choice", {}, &c88of7, {"88@7"}},
        {"an eleventh drops the oldest", ten, &c88of7,
         {"88@7", "0@7", "1@7", "2@7", "3@7", "4@7", "5@7", "6@7", "7@7", "8@7"}},
        {"the same code of another market makes way", {commodity("9", "5", "a"), commodity("9", "88", "b")}, &c88of7,
         {"88@7", "5@9"}},
        {"markets no longer quoted go", {commodity("3", "1", "a"), commodity("9", "2", "b")}, nullptr, {"2@9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(Quotation_SearchHistory::update(c.history, c.chosen, legal)), c.after) << c.name;
}

class QuotationMyCommodityTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();
        // The last field holds mode|market pairs split by semicolons. Market 31 appears twice on
        // purpose, under mode 3 here and mode 4 in the next record, so that a first match and a
        // last match give different answers. Market 66 appears only under mode 6.
        m->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("1|11;3|31")},
                                 {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QStringLiteral("4|31;6|66")}});
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31")});
        m->setMarketList(Quotation_TradeType::Issue, {QStringLiteral("11")});
        m->setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("31")});
    }
};

TEST_F(QuotationMyCommodityTest, FiledUnderTheLastMatchingTradeTypeAndRefusedWithoutOne)
{
    using S = Quotation_MyCommodityStore::AddResult;
    EXPECT_EQ(Quotation_MyCommodityStore::add({QStringLiteral("31"), QStringLiteral("AU")}), S::Added);
    EXPECT_EQ(Quotation_MyCommodityStore::add({QStringLiteral("31"), QStringLiteral("AU")}), S::AlreadyThere);
    // Market 31 is time-bargain in the last record that names it.
    ASSERT_EQ(Quotation_NSUserDefaultsTools::myTimebargainCommodity().size(), 1);
    // Empty although market 31 is in the Quote market list too: a commodity is filed in one list,
    // not in every list its market belongs to.
    EXPECT_TRUE(Quotation_NSUserDefaultsTools::myQuoteCommodity().isEmpty());
    // The list in memory has to follow the stored one, on adding here and on removing below.
    EXPECT_EQ(memory()->myTimebargainCommodityArray().size(), 1);
    // Trade mode 6 fits no list: nothing is stored.
    EXPECT_EQ(Quotation_MyCommodityStore::add({QStringLiteral("66"), QStringLiteral("X")}), S::NoTradeType);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 1);
    Quotation_MyCommodityStore::remove({QStringLiteral("31"), QStringLiteral("AU")});
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 0);
    EXPECT_TRUE(memory()->myTimebargainCommodityArray().isEmpty());
}

class QuotationSearchScreenTest : public QuotationMyCommodityTest {
protected:
    void SetUp() override
    {
        QuotationMyCommodityTest::SetUp();
        // Each commodity serves a case: 88 can be added and is found by its name, 77 belongs to a
        // market with another trade type, and 90 can be found but not added.
        for (const auto& c : {commodity("31", "88", "黄金"), commodity("11", "77", "白银"), commodity("66", "90", "铜")})
            memory()->setCommodityProperty({c.marketID, c.commodityID}, std::make_shared<const Quotation_CommodityProperty>(c));
        memory()->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData& d) { d.marketName = QStringLiteral("贵金属"); });
        window = std::make_unique<MainWindow>();
        host = new ViewController;
        window->setRootViewController(new NavigationController(host));
        window->show();
        settle();
    }
    // Undoes SetUp in reverse. An alert may still be up, as after the test of the limit, and the
    // window goes while the fixture that the finish block points to is still whole.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QuotationMyCommodityTest::TearDown();
    }
    // Waits for the engine's keys, so that a text typed next is searched against the commodities
    // already held. Callers keep the result in a QPointer because the screen may be deleted once
    // it closes.
    Quotation_SearchVC* open()
    {
        auto* search = new Quotation_SearchVC;
        search->searchFinishBlock = [this](const Quotation_CommodityInfo& info, const QString& mode) {
            handedBack.append({info, mode});
        };
        host->presentViewController(search, false);
        settle();
        search->engine()->waitForKeys();
        return search;
    }
    // Types text and lets the debounce pass on the clock.
    void type(Quotation_SearchVC* search, const QString& text)
    {
        int done = 0;
        // Connected before the text is set, so that the results of this text cannot slip by
        // uncounted.
        const auto connection = QObject::connect(search->engine(), &SearchEngine::resultsReady,
                                                 [&done] { ++done; });
        // Counted before typing: one sleeper more than this is the debounce that the new text
        // starts.
        const int asleep = clock->sleepers();
        search->searchBar()->setText(text);
        // The debounce rests from the moment it falls asleep on the clock: time moved on
        // before that would leave it waiting for a moment that never comes.
        EXPECT_TRUE(clock->waitForSleepers(asleep + 1));
        clock->advance(300);
        EXPECT_TRUE(pumpUntil([&] { return done > 0; }));
        // The lambda refers to the local counter, so the connection must not outlive this call.
        QObject::disconnect(connection);
    }
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> host;
    // Grows by one for each call of the finish block and is not cleared between openings, so an
    // unchanged size proves that no call was made.
    QList<QPair<Quotation_CommodityInfo, QString>> handedBack;
};

TEST_F(QuotationSearchScreenTest, ChoosingHandsBackTheFirstMatchingTradeModeAndKeepsHistory)
{
    QPointer<Quotation_SearchVC> search = open();
    // The initials of the pinyin huang jin, the name of commodity 88; neither of the other two
    // names has them.
    type(search, QStringLiteral("hj"));
    ASSERT_EQ(codes(search->shownCommodities()), QStringList({"88@31"}));
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::MarketRole).toString(), QStringLiteral("贵金属"));
    search->didSelectRow(0);
    settle();
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.first().first, Quotation_CommodityInfo(QStringLiteral("31"), QStringLiteral("88")));
    EXPECT_EQ(handedBack.first().second, QStringLiteral("3"));   // first match, unlike own commodities
    EXPECT_EQ(memory()->curMarketID(), QStringLiteral("31"));
    // Either outcome counts as closed: the screen already deleted, or still there but hidden.
    EXPECT_TRUE(search.isNull() || !search->isVisible());
    EXPECT_EQ(codes(Quotation_NSUserDefaultsTools::historySearchCommodityArray()), QStringList({"88@31"}));

    // Opened again: the history shows, without add buttons; closing hands nothing back.
    search = open();
    ASSERT_EQ(search->rows()->rowCount(), 1);
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::AddStateRole).toInt(), Quotation_SearchCell::NoButton);
    // Even a direct call for a history row must leave the store alone, not just the missing
    // button.
    search->addButtonClick(0);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 0);
    search->closeSearch();
    settle();
    EXPECT_EQ(handedBack.size(), 1);
}

TEST_F(QuotationSearchScreenTest, AddRemoveLimitAndRefusal)
{
    QPointer<Quotation_SearchVC> search = open();
    type(search, QStringLiteral("88"));
    search->addButtonClick(0);
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::AddStateRole).toInt(), Quotation_SearchCell::IsOwn);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 1);
    // The same button takes an own commodity out again.
    search->addButtonClick(0);
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::AddStateRole).toInt(), Quotation_SearchCell::CanAdd);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 0);

    // A market without trade type 1, 3 or 4: refused, no check mark, nothing stored.
    type(search, QStringLiteral("90"));
    search->addButtonClick(0);
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::AddStateRole).toInt(), Quotation_SearchCell::CanAdd);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 0);
    const auto notices = ProgressHUD::indicators(search);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last()->text(), QStringLiteral("该商品暂时不能加入自选"));

    // 100 own commodities: adding is refused with an alert; an own one still goes.
    QList<Quotation_MyCommodityQuote> full;
    // Codes 1000 to 1098 in market 11, none of them a commodity searched for here, so the next add
    // brings the count from 99 to exactly 100.
    for (int i = 0; i < 99; ++i) {
        Quotation_MyCommodityQuote q;
        q.marketID = QStringLiteral("11");
        q.commodityID = QString::number(1000 + i);
        full << q;
    }
    // Written straight to the stored list, past add().
    Quotation_NSUserDefaultsTools::setMyIssueCommodity(full);
    type(search, QStringLiteral("88"));
    search->addButtonClick(0);   // the hundredth
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 100);
    type(search, QStringLiteral("77"));
    // Market 11 has trade mode 1 and would be accepted below the limit, so only the count of 100
    // can be the reason for refusal.
    search->addButtonClick(0);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 100);
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("自选商品最多100个"));
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::AddStateRole).toInt(), Quotation_SearchCell::CanAdd);
    type(search, QStringLiteral("88"));
    search->addButtonClick(0);
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 99);
}

TEST_F(QuotationSearchScreenTest, ATapOnARowsRightEndAddsAndElsewhereChooses)
{
    QPointer<Quotation_SearchVC> search = open();
    type(search, QStringLiteral("88"));
    QWidget* rows = search->showTableView()->viewport();
    // visualRect() answers in viewport coordinates, which is why the taps go to the viewport and
    // not to the table.
    const QRect first = search->showTableView()->visualRect(search->rows()->index(0, 0));
    // Ten pixels from the right end falls on the add button's area; twenty from the left, below,
    // counts as choosing the row.
    tap(rows, QPoint(first.right() - 10, first.center().y()));
    EXPECT_EQ(Quotation_MyCommodityStore::count(), 1);
    EXPECT_TRUE(handedBack.isEmpty());
    tap(rows, QPoint(first.left() + 20, first.center().y()));
    settle();
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.first().first.commodityID, QStringLiteral("88"));
}

TEST_F(QuotationSearchScreenTest, NoResultShowsTheNoResultView)
{
    QPointer<Quotation_SearchVC> search = open();
    type(search, QStringLiteral("zz"));
    EXPECT_TRUE(search->isNoResultShown());
    // The notice is what the trader sees there, not the empty list's white rows.
    Label* notice = search->noResultView();
    EXPECT_EQ(notice->text(), QStringLiteral("没有找到相关商品"));
    // childAt() returns the topmost child at that point, so this fails if the table covers the
    // notice, even when the notice is visible.
    EXPECT_EQ(search->childAt(notice->geometry().center()), notice);
    EXPECT_EQ(search->rows()->rowCount(), 0);
    search->searchBar()->clear();
    // Checked without moving the clock: clearing the text hides the notice at once, not after the
    // debounce.
    EXPECT_FALSE(search->isNoResultShown());
}

} // namespace

namespace {

// A market whose tab the trader has not opened: its list is not held when the search opens,
// and the search finds its commodities once the list arrives, the text typed meanwhile
// searched anew.
TEST_F(QuotationSearchScreenTest, AMarketsCommoditiesJoinTheSearchWhenTheirListArrives)
{
    // Set before the screen opens, so market 41 is known by name and number of commodities while
    // the commodities themselves are not held.
    memory()->setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("31"), QStringLiteral("41")});
    memory()->updateMarketData(QStringLiteral("41"), [](Quotation_MarketData& d) {
        d.marketName = QStringLiteral("延期");
        d.commodityNum = 2;
    });
    QPointer<Quotation_SearchVC> search = open();
    type(search, QStringLiteral("410002"));
    EXPECT_TRUE(search->isNoResultShown()) << "not held yet";

    Quotation_CommodityPropertyResponseVO list;
    list.commodityPropertyArray = {commodity("41", "410001", "黄金延期"), commodity("41", "410002", "铂金延期")};
    // Takes the path of a server's answer, with no word to the screen, which has to notice the new
    // list by itself.
    Quotation_ResponseProcessing::receiveCommodityProperty(*memory(), list);
    ASSERT_TRUE(pumpUntil([&] { return codes(search->shownCommodities()) == QStringList{"410002@41"}; }));
    EXPECT_FALSE(search->isNoResultShown());
    EXPECT_EQ(search->rows()->item(0)->data(Quotation_SearchCell::MarketRole).toString(), QStringLiteral("延期"));
    // What was held before keeps being found, by its place in the search.
    type(search, QStringLiteral("hj"));
    // 410002 is missing because its name starts bo jin. The commodity held from the start stays
    // ahead of the one that joined, so row 1 below must hand back 410001 of market 41.
    EXPECT_EQ(codes(search->shownCommodities()), (QStringList{"88@31", "410001@41"}));
    search->didSelectRow(1);
    settle();
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.first().first, Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("410001")));
}

} // namespace
