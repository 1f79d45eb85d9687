#include "KioskBoard.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "ListingTestExchange.h"
#include "HttpTrade/NetworkProbe.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/TestSupport.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kBoard = QStringLiteral("commodity_bid_query");
const QString kListings = QStringLiteral("pending_order_query");
const QString kOrder = QStringLiteral("order");

QString boardRow(const char* id, const char* name, const char* slp)
{
    return QStringLiteral("<REC><COI>%1</COI><CON>%2</CON><MQ>10</MQ><SLP>%3</SLP><SHP>12</SHP><SLPC>2</SLPC><SQ>40</SQ>"
                          "<BLP>0</BLP><BHP></BHP><BHPC>1</BHPC><BQ>10</BQ></REC>")
        .arg(QLatin1String(id), QString::fromUtf8(name), QLatin1String(slp));
}

QByteArray boardReply(const char* counter, const QString& rows)
{
    return protocolReply(kBoard, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>%1</C></RESULT>"
                                                "<RESULTLIST>%2</RESULTLIST>")
                                     .arg(QLatin1String(counter), rows));
}

bool isPage(const ListingTestExchange::Elements& e)
{
    return e.value(QStringLiteral("EN")).toLongLong() - e.value(QStringLiteral("SN")).toLongLong() == 19;
}

QStringList idsOf(const Listing_BoardListVC* list);

class ListingScreensTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        store = SessionStore::forProfile(profile.module);
        session = kioskSession(exchange, store, &log, &mode);
        // The whole board first; each later poll moves C1's lowest sell price and brings C2.
        exchange.answer(kBoard, [this](const ListingTestExchange::Elements& e) {
            if (e.value(QStringLiteral("C")) == QLatin1String("0"))
                return boardReply("5", boardRow("C1", "一号", "10.5") + boardRow("C3", "三号", "7"));
            return boardReply("6", boardRow("C1", "一号", "9.25") + boardRow("C2", "二号", "20"));
        });
        exchange.answer(QStringLiteral("commodity_hisprice_query"), [](const ListingTestExchange::Elements&) {
            return protocolReply(QStringLiteral("commodity_hisprice_query"),
                                 QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                "<REC><D>2026-12-01 00:00:00</D><P>10</P><Q>5</Q></REC>"
                                                "<REC><D>2026-12-10 00:00:00</D><P>12</P><Q>9</Q></REC></RESULTLIST>"));
        });
        // A page answers the commodity's listings 1 to listingCount; a poll the positions asked.
        exchange.answer(kListings, [this](const ListingTestExchange::Elements& e) {
            const QString coi = e.value(QStringLiteral("COI"));
            const qint64 sn = e.value(QStringLiteral("SN")).toLongLong();
            const qint64 en = qMin<qint64>(e.value(QStringLiteral("EN")).toLongLong(), listingCount);
            const QString rows = sn <= en ? listingRows(coi, static_cast<int>(sn), static_cast<int>(en), listingPrice) : QStringLiteral("[]");
            return listingReply("1", listingCount, sn, qMax(sn, en), rows, QStringLiteral("ST%1").arg(sn));
        });
    }
    void TearDown() override
    {
        window.reset();
        settle();
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
        SessionStore::disposeProfile(profile.module);
        NetworkProbe::setCurrent(nullptr);
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    void show(ViewController* root)
    {
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    // The board of the given profile shown on its whole-board page, once C1, its one
    // listed and quoted commodity, is in; null when it never came.
    Listing_BoardListVC* showBoardWithC1(const Listing_BoardProfile& shown, Listing_BoardFrameVC** frameShown = nullptr)
    {
        auto* frame = new Listing_BoardFrameVC(shown, session);
        show(frame);
        if (frameShown) *frameShown = frame;
        Listing_BoardListVC* all = frame->listPage(0);
        return all && pumpUntil([&] { return all->rows().size() == 1; }) ? all : nullptr;
    }
    Listing_BoardListVC* showBoardWithC1(Listing_BoardFrameVC** frameShown = nullptr)
    {
        return showBoardWithC1(profile, frameShown);
    }
    // The row a page shows first.
    static Listing_CommodityCell* firstCell(Listing_BoardListVC* page)
    {
        return qobject_cast<Listing_CommodityCell*>(page->contentTabelView()->cellForRowAtIndexPath({0, 0}));
    }
    // The whole-board page of a board of K1 to Kn, every one quoted alike.
    Listing_BoardListVC* showLongBoard(int n)
    {
        QList<Listing_Commodity> list;
        QString whole;
        for (int i = 1; i <= n; ++i) {
            const QByteArray id = QStringLiteral("K%1").arg(i).toLatin1();
            list.append({QLatin1String(id), QStringLiteral("商品"), QStringLiteral("0"), QStringLiteral("B1"), QStringLiteral("0")});
            whole += boardRow(id.constData(), "商品", "10");
        }
        session.commodities = [list] { return list; };
        exchange.answer(kBoard, [whole](const ListingTestExchange::Elements&) { return boardReply("5", whole); });
        auto* frame = new Listing_BoardFrameVC(profile, session);
        show(frame);
        return frame->listPage(0);
    }
    // The custom page's rows (C2 and C1 marked, C2 quoted from the second poll on) after a
    // commodity reload request and the broadcast that follows it.
    QStringList rowsAfterReloadRequest(bool rebuilds)
    {
        Listing_CustomCommodities::store(profile, {QStringLiteral("C2"), QStringLiteral("C1")});
        Listing_BoardProfile own = profile;
        own.reloadRebuildsBoardRows = rebuilds;
        auto* frame = new Listing_BoardFrameVC(own, session);
        frame->setFirstPageIndex(1);
        show(frame);
        Listing_BoardListVC* custom = frame->listPage(1);
        if (!custom || !pumpUntil([&] { return custom->rows().size() == 1; })) return {QStringLiteral("no first rows")};
        // Once C2 is quoted, a broadcast alone keeps the rows.
        const bool quoted = pumpUntil([&] {
            if (Listing_QuoteTable::snapshot(*store)->quote(QStringLiteral("C2"))) return true;
            clock->advance(1000);
            return false;
        });
        if (!quoted) return {QStringLiteral("C2 never quoted")};
        ModuleNotifications::post(profile.module, profile.quoteNotification);
        pumpFor(50);
        if (idsOf(custom) != QStringList{QStringLiteral("C1")}) return {QStringLiteral("rebuilt by a broadcast alone")};
        ModuleNotifications::post(profile.module, profile.reloadCommoditiesNotification);
        pumpFor(50);
        ModuleNotifications::post(profile.module, profile.quoteNotification);
        // A rebuild is waited for as long as a loaded machine needs; rows left as they were
        // are only given a moment to change (nothing shows that they will not).
        pumpUntil([&] { return custom->rows().size() == 2; }, rebuilds ? 20000 : 500);
        return idsOf(custom);
    }
    void observe(const QString& name)
    {
        observers.append(ModuleNotifications::observe(profile.module, name, nullptr,
                                                      [this](const Notification& n) { events.append(n.name); }));
    }
    int pageQueries() const
    {
        int n = 0;
        for (int i = 0; i < exchange.count(kListings); ++i) n += isPage(exchange.request(kListings, i));
        return n;
    }
    int polls() const { return exchange.count(kListings) - pageQueries(); }
    // The n-th page query (the poll goes out beside it, in either order).
    ListingTestExchange::Elements pageQuery(int n) const
    {
        for (int i = 0; i < exchange.count(kListings); ++i) {
            const auto e = exchange.request(kListings, i);
            if (isPage(e) && n-- == 0) return e;
        }
        return {};
    }
    // Lets the GUI thread run its timers for a moment (for what must not happen).
    static void pumpFor(int ms) { pumpUntil([] { return false; }, ms); }
    // One tick of the injected clock, and the page seeing it (and its poll's reply).
    void tickOnce(const Listing_ListingsVC* page)
    {
        const int seen = page->ticksRun();
        clock->advance(Listing_ListingsVC::kTickMs);
        ASSERT_TRUE(pumpUntil([&] { return page->ticksRun() == seen + 1; }));
        pumpFor(30);
    }

    Listing_DetailFrameVC* showDetail(const char* commodity, int page)
    {
        auto* frame = new Listing_DetailFrameVC(profile, session);
        frame->setFirstPageIndex(page);
        frame->setCommodityQuote(Listing_Board::quoteFor(profile, session, QLatin1String(commodity)));
        show(frame);
        return frame;
    }

    const Listing_BoardProfile profile = kioskScreensProfile();
    std::shared_ptr<ManualClock> clock;
    ListingTestExchange exchange;
    std::shared_ptr<SessionStore> store;
    Listing_BoardSession session;
    SessionLog log;
    QString mode = QStringLiteral("0");
    int listingCount = 7;
    // Every listing's price text, as the server writes it.
    QString listingPrice = QStringLiteral("12.345");
    QStringList events;
    QList<NotificationCenter::ObserverId> observers;
    std::unique_ptr<MainWindow> window;
    QPointer<NavigationController> nav;
};

QStringList idsOf(const Listing_BoardListVC* list)
{
    QStringList out;
    for (const auto& r : list->rows()) out.append(r->commodityID);
    return out;
}

// ---------------------------------------------------------------- board

TEST_F(ListingScreensTest, EachShownPageRunsOnePollerOfItsOwn)
{
    auto* frame = new Listing_BoardFrameVC(profile, session);
    show(frame);
    Listing_BoardListVC* all = frame->listPage(0);
    ASSERT_NE(all, nullptr);
    EXPECT_NE(all->poller(), nullptr);
    EXPECT_EQ(frame->listPage(1), nullptr);
    frame->goToTargetPageWithIndex(1);
    settle();
    EXPECT_EQ(all->poller(), nullptr);
    ASSERT_NE(frame->listPage(1), nullptr);
    EXPECT_NE(frame->listPage(1)->poller(), nullptr);
    EXPECT_FALSE(frame->listPage(1)->isAllCommodityVC());
    frame->goToTargetPageWithIndex(0);
    settle();
    EXPECT_NE(all->poller(), nullptr);
    EXPECT_EQ(frame->listPage(1)->poller(), nullptr);
}

TEST_F(ListingScreensTest, TheFirstBroadcastRebuildsLaterOnesRefreshTheRows)
{
    // C2 is marked but has no quote until the second poll.
    Listing_CustomCommodities::store(profile, {QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C1")});
    auto* frame = new Listing_BoardFrameVC(profile, session);
    frame->setFirstPageIndex(1);
    show(frame);
    Listing_BoardListVC* custom = frame->listPage(1);
    ASSERT_NE(custom, nullptr);
    // The whole board: C3 is suspended and C2 not quoted, so C1 alone.
    ASSERT_TRUE(pumpUntil([&] { return custom->rows().size() == 1; }));
    EXPECT_EQ(idsOf(custom), QStringList{"C1"});
    EXPECT_FALSE(custom->isActivityIndicatorShown());
    auto* cell = firstCell(custom);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->figureLabel(1)->text(), "10.5");
    EXPECT_TRUE(cell->addToCustomButton()->isSelected());
    // A zero, an empty and a missing figure show dashes.
    EXPECT_EQ(cell->figureLabel(4)->text(), "--");
    EXPECT_EQ(cell->figureLabel(5)->text(), "--");
    // The next poll brings C2 and a new price for C1: the rows stay, the row shows the price.
    ASSERT_TRUE(pumpUntil([&] {
        if (cell->figureLabel(1)->text() == QLatin1String("9.25")) return true;
        clock->advance(1000);
        return false;
    }));
    EXPECT_EQ(idsOf(custom), QStringList{"C1"});
    // A trade-day change rebuilds from the merged table, in the commodity list's order.
    ModuleNotifications::post(profile.module, profile.tradeDayNotification);
    ASSERT_TRUE(pumpUntil([&] { return custom->rows().size() == 2; }));
    EXPECT_EQ(idsOf(custom), (QStringList{"C1", "C2"}));
}

// A module whose commodity reload request restarts the board has its screen rebuild the rows
// from the next broadcast, as after the first; otherwise the request leaves the rows alone.
TEST_F(ListingScreensTest, ACommodityReloadRequestRebuildsAtTheNextBroadcastWhenTheModuleAsks)
{
    // The kit rebuilds in the commodity list's order.
    EXPECT_EQ(rowsAfterReloadRequest(true), (QStringList{"C1", "C2"}));
}

TEST_F(ListingScreensTest, ACommodityReloadRequestLeavesTheRowsByDefault)
{
    EXPECT_EQ(rowsAfterReloadRequest(false), QStringList{"C1"});
}

TEST_F(ListingScreensTest, ARowScrolledIntoViewShowsTheTableAsItIsNow)
{
    Listing_BoardListVC* all = showLongBoard(8);
    ASSERT_TRUE(pumpUntil([&] { return all->rows().size() == 8; }));
    auto* last = qobject_cast<Listing_CommodityCell*>(all->contentTabelView()->cellForRowAtIndexPath({7, 0}));
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(Listing_Board::cellsInView(all->contentTabelView()).contains(last));
    // K8's price moves while its row is out of sight, and the broadcast refreshes the rows in view.
    auto moved = std::make_shared<Listing_QuoteBoard::Row>();
    moved->commodityID = QStringLiteral("K8");
    moved->sellLowestPrice = QStringLiteral("8.5");
    Listing_QuoteTable::merge(*store, store->epoch(), false, {moved});
    ModuleNotifications::post(profile.module, profile.quoteNotification);
    pumpFor(50);
    // Scrolled into view, the row shows the price without waiting for another broadcast.
    QScrollBar* bar = all->contentTabelView()->findChild<QScrollArea*>()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(Listing_Board::cellsInView(all->contentTabelView()).contains(last));
    EXPECT_EQ(last->figureLabel(1)->text(), "8.5");
}

// Counts the paints each board row gets, by its commodity.
class RowPaints : public QObject {
public:
    QHash<QString, int> count;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* cell = qobject_cast<Listing_CommodityCell*>(watched); cell && cell->info())
                ++count[cell->info()->commodityID];
        return false;
    }
};

// A broadcast draws again only the rows whose figures moved; the rest of the screen stays
// as it was drawn.
TEST_F(ListingScreensTest, ABroadcastRepaintsOnlyTheRowsWhoseFiguresMoved)
{
    Listing_BoardListVC* all = showLongBoard(3);
    ASSERT_TRUE(pumpUntil([&] { return all->rows().size() == 3; }));
    settle();
    RowPaints paints;
    const QList<QWidget*> shown = Listing_Board::cellsInView(all->contentTabelView());
    ASSERT_EQ(shown.size(), 3);
    for (QWidget* cell : shown) cell->installEventFilter(&paints);
    const auto move = [&](const char* id, const char* price) {
        auto moved = std::make_shared<Listing_QuoteBoard::Row>();
        moved->commodityID = QLatin1String(id);
        moved->sellLowestPrice = QLatin1String(price);
        Listing_QuoteTable::merge(*store, store->epoch(), false, {moved});
        ModuleNotifications::post(profile.module, profile.quoteNotification);
    };
    move("K2", "9.5");
    ASSERT_TRUE(pumpUntil([&] { return paints.count.value(QStringLiteral("K2")) > 0; }));
    // A broadcast that moves nothing, then one that moves K3: once K3 is drawn, both were seen.
    ModuleNotifications::post(profile.module, profile.quoteNotification);
    move("K3", "8.25");
    ASSERT_TRUE(pumpUntil([&] { return paints.count.value(QStringLiteral("K3")) > 0; }));
    settle();
    EXPECT_EQ(paints.count.value(QStringLiteral("K1")), 0) << "K1 never moved";
    EXPECT_EQ(paints.count.value(QStringLiteral("K2")), 1) << "K2 moved once";
    for (QWidget* cell : shown) cell->removeEventFilter(&paints);
}

// The rows' heights and the gap between entries are the market's: on the sale M3 board 169
// points with the buy block, 112 with one half, 9 points between entries and none above the
// first; where a market leaves them to us, 173 and 115 without a gap.
TEST_F(ListingScreensTest, RowHeightsAndTheGapBetweenEntriesAreTheMarkets)
{
    const struct {
        const char* name;
        Listing_BoardProfile::RowGeometry geometry;
        const char* mode;
        int height;
        int gap;
    } cases[] = {
        {"169/112 with a gap, both halves", {169, 112, 9}, "0", 169, 9},
        {"169/112 with a gap, sell half only", {169, 112, 9}, "2", 112, 9},
        {"default, both halves", {}, "0", 173, 0},
        {"default, buy half only", {}, "1", 115, 0},
    };
    QList<Listing_Commodity> list;
    QString whole;
    for (const char* id : {"K1", "K2", "K3"}) {
        list.append({QLatin1String(id), QStringLiteral("商品"), QStringLiteral("0"), QStringLiteral("B1"), QStringLiteral("0")});
        whole += boardRow(id, "商品", "10");
    }
    session.commodities = [list] { return list; };
    exchange.answer(kBoard, [whole](const ListingTestExchange::Elements&) { return boardReply("5", whole); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mode = QLatin1String(c.mode);
        Listing_BoardProfile own = profile;
        own.rowGeometry = c.geometry;
        auto* frame = new Listing_BoardFrameVC(own, session);
        show(frame);
        Listing_BoardListVC* all = frame->listPage(0);
        ASSERT_TRUE(all && pumpUntil([&] { return all->rows().size() == 3; }));
        TableView* table = all->contentTabelView();
        const QRect first = table->rectForRowAtIndexPath({0, 0});
        EXPECT_LE(first.top(), 1) << "no gap above the first entry";
        for (int section = 0; section < 3; ++section)
            EXPECT_EQ(table->rectForRowAtIndexPath({section, 0}).height(), c.height) << section;
        for (int section = 1; section < 3; ++section) {
            const QRect above = table->rectForRowAtIndexPath({section - 1, 0});
            EXPECT_NEAR(table->rectForRowAtIndexPath({section, 0}).top() - (above.top() + above.height()), c.gap, 1)
                << section;
        }
        window.reset();
        settle();
    }
}

// A long board scrolled down keeps its place when a row is marked or a pick opened from it
// comes back: the tapped button's focus must not drag the list to another row.
TEST_F(ListingScreensTest, MarkingOrPickingKeepsTheBoardWhereItWasScrolled)
{
    Listing_BoardListVC* all = showLongBoard(30);
    ASSERT_TRUE(pumpUntil([&] { return all->rows().size() == 30; }));
    TableView* table = all->contentTabelView();
    QScrollBar* bar = table->findChild<QScrollArea*>()->verticalScrollBar();
    const int rowHeight = int(Listing_BoardRows::rowHeight(session.mode()));
    const int scrolled = 14 * rowHeight;
    ASSERT_GT(bar->maximum(), scrolled);
    bar->setValue(scrolled);
    settle();
    // The row at the top of the view, its commodity and where the list stands.
    const auto topRow = [&]() -> QString {
        auto* cell = qobject_cast<Listing_CommodityCell*>(table->shownCellForRowAtIndexPath({14, 0}));
        return cell && cell->info() ? cell->info()->commodityID : QString();
    };
    ASSERT_EQ(topRow(), QStringLiteral("K15"));

    // Marks rows in view, one of them twice (marked, then unmarked): each reload keeps the place.
    for (int section : {15, 16, 15}) {
        SCOPED_TRACE(section);
        auto* cell = qobject_cast<Listing_CommodityCell*>(table->shownCellForRowAtIndexPath({section, 0}));
        ASSERT_NE(cell, nullptr);
        Listing_RowButton* mark = cell->addToCustomButton();
        // A click gives the row the focus, then taps its button (the confirmation toast of
        // the mark before may lie over the row, so the tap goes to the button itself).
        ASSERT_TRUE(cell->focusPolicy() & Qt::ClickFocus);
        cell->setFocus(Qt::MouseFocusReason);
        mark->click();
        settle();
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(topRow(), QStringLiteral("K15"));
    }

    // A pick opens the commodity's detail; back on the board, the list is where it was.
    auto* cell = qobject_cast<Listing_CommodityCell*>(table->shownCellForRowAtIndexPath({16, 0}));
    ASSERT_NE(cell, nullptr);
    Listing_RowButton* pick = cell->pickbuyOrderButton();
    ASSERT_FALSE(pick->isHidden());
    cell->setFocus(Qt::MouseFocusReason);
    pick->click();
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 1; }));
    settle();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(topRow(), QStringLiteral("K15"));
}

TEST_F(ListingScreensTest, HalvesAndRowHeightFollowTheMode)
{
    mode = QStringLiteral("1");
    Listing_BoardListVC* all = showBoardWithC1();
    ASSERT_NE(all, nullptr);
    auto* cell = firstCell(all);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->sellView()->isHidden());
    EXPECT_TRUE(cell->pickSellOrderButton()->isHidden());
    EXPECT_FALSE(cell->buyView()->isHidden());
    EXPECT_EQ(cell->height(), 115);
}

TEST_F(ListingScreensTest, MarksFromBothPagesAreStoredAtOnce)
{
    Listing_BoardFrameVC* frame = nullptr;
    Listing_BoardListVC* all = showBoardWithC1(&frame);
    ASSERT_NE(all, nullptr);
    all->addToCustomCommodityButtonClick(0);
    EXPECT_EQ(Listing_CustomCommodities::read(profile), QStringList{"C1"});
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), "addMyCommoditySuccess");
    AlertController::dismissPresentedAlerts();
    auto* cell = firstCell(all);
    EXPECT_TRUE(cell->addToCustomButton()->isSelected());

    frame->goToTargetPageWithIndex(1);
    settle();
    Listing_BoardListVC* custom = frame->listPage(1);
    ASSERT_TRUE(pumpUntil([&] { return custom->rows().size() == 1; }));
    EXPECT_FALSE(custom->isNoDataShown());
    // Removing the mark takes the row off at once.
    custom->addToCustomCommodityButtonClick(0);
    EXPECT_TRUE(custom->rows().isEmpty());
    EXPECT_TRUE(custom->isNoDataShown());
    EXPECT_TRUE(Listing_CustomCommodities::read(profile).isEmpty());
    EXPECT_EQ(AlertController::topAlert()->message(), "removeMyCommoditySuccess");
}

// A mark's confirmation goes on the module's road: an alert of the module on screen (here
// a refusal of a request) is closed first, never covered.
TEST_F(ListingScreensTest, AMarksConfirmationWaitsBehindTheModulesAlertOnScreen)
{
    Listing_BoardListVC* all = showBoardWithC1();
    ASSERT_NE(all, nullptr);
    ModuleAlerts::present(profile.module.moduleKey(), AlertCause::outcome(), [] {
        auto* refusal = new AlertController(QStringLiteral("promptInfo"), QStringLiteral("余量不足"));
        refusal->addAction(QStringLiteral("confirmButtonTitile"), AlertAction::Style::Cancel);
        return refusal;
    });
    const auto topSays = [](const QString& text) {
        return AlertController::topAlert() && AlertController::topAlert()->message() == text;
    };
    ASSERT_TRUE(topSays(QStringLiteral("余量不足")));
    all->addToCustomCommodityButtonClick(0);
    settle();
    EXPECT_EQ(Listing_CustomCommodities::read(profile), QStringList{"C1"}) << "marked at once";
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1) << "the confirmation is not laid over the refusal";
    EXPECT_TRUE(topSays(QStringLiteral("余量不足")));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    EXPECT_TRUE(pumpUntil([&] { return topSays(QStringLiteral("addMyCommoditySuccess")); }));
}

// A trader's tap lands on whatever lies on top at that point: the row that draws the
// buttons must be the widget there and take the tap as its button's, through the table that
// otherwise takes a press on a row as the row's.
TEST_F(ListingScreensTest, ARowsButtonsTakeTheTapsLaidOnThem)
{
    Listing_BoardListVC* all = showBoardWithC1();
    ASSERT_NE(all, nullptr);
    auto* cell = firstCell(all);
    ASSERT_NE(cell, nullptr);
    for (const Listing_RowButton* button : {cell->addToCustomButton(), cell->pickbuyOrderButton(), cell->pickSellOrderButton()}) {
        ASSERT_TRUE(button->isVisibleTo(cell)) << button->objectName().toStdString();
        const QPoint centre = cell->mapTo(window.get(), button->geometry().center());
        EXPECT_EQ(window->childAt(centre), cell) << button->objectName().toStdString();
        EXPECT_EQ(cell->buttonAt(button->geometry().center()), button);
    }
    // Between the buttons and on the texts the row has no button.
    const QRect mark = cell->addToCustomButton()->geometry();
    EXPECT_EQ(cell->buttonAt(QPoint(mark.right() + 4, mark.center().y())), nullptr);
    EXPECT_EQ(cell->buttonAt(cell->commodityNameLabel()->frame.center()), nullptr);

    const QString unmarked = cell->addToCustomButton()->currentTitle();
    EXPECT_EQ(tapOnTop(cell, mark.center()), cell);
    settle();
    EXPECT_EQ(Listing_CustomCommodities::read(profile), QStringList{"C1"});
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), "addMyCommoditySuccess");
    AlertController::dismissPresentedAlerts();
    auto* shown = firstCell(all);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->addToCustomButton()->isSelected());
    EXPECT_NE(shown->addToCustomButton()->currentTitle(), unmarked) << "the caption turns to the unmark";

    // A tap on the pick-sell button opens the commodity's sell listings.
    EXPECT_EQ(tapOnTop(shown, shown->pickSellOrderButton()->geometry().center()), shown);
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    auto* detail = qobject_cast<Listing_DetailFrameVC*>(nav->viewControllers().last());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->firstPageIndex(), 0);
}

// A press is a tap only when it is lifted on the button it went down on: dragged off, or
// pressed beside the buttons, it taps nothing.
TEST_F(ListingScreensTest, APressLiftedOffItsButtonTapsNothing)
{
    Listing_BoardListVC* all = showBoardWithC1();
    ASSERT_NE(all, nullptr);
    auto* cell = firstCell(all);
    ASSERT_NE(cell, nullptr);
    const QRect mark = cell->addToCustomButton()->geometry();
    const auto send = [cell](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(cell->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(cell, &e);
    };
    const struct {
        const char* name;
        QPoint press, release;
    } cases[] = {
        {"pressed on the mark, lifted on the row's name", mark.center(), cell->commodityNameLabel()->frame.center()},
        {"pressed on the mark, lifted on the pick-buy button", mark.center(), cell->pickbuyOrderButton()->geometry().center()},
        {"pressed between the buttons, lifted on the mark", QPoint(mark.right() + 4, mark.center().y()), mark.center()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        send(QEvent::MouseButtonPress, c.press, Qt::LeftButton);
        EXPECT_EQ(cell->addToCustomButton()->isDown(), mark.contains(c.press));
        send(QEvent::MouseMove, c.release, Qt::LeftButton);
        EXPECT_FALSE(cell->addToCustomButton()->isDown()) << "a press dragged off shows the button up";
        send(QEvent::MouseButtonRelease, c.release, Qt::NoButton);
        settle();
        EXPECT_TRUE(Listing_CustomCommodities::read(profile).isEmpty());
        EXPECT_EQ(AlertController::topAlert(), nullptr);
        EXPECT_EQ(nav->viewControllers().size(), 1);
    }
}

// The keyboard reaches the buttons a row draws: tab steps through its shown buttons, the
// arrows move along them, and space or return taps the one with the focus.
TEST_F(ListingScreensTest, TheKeyboardStepsThroughARowsShownButtonsAndTapsThem)
{
    mode = QStringLiteral("1");   // buy half only: the pick-sell button is not shown
    // Marks are confirmed by a notice, so no alert window takes the keyboard away.
    Listing_BoardProfile own = profile;
    QStringList notices;
    own.markNotice = [&notices](const QString& text) { notices.append(text); };
    Listing_BoardListVC* all = showBoardWithC1(own);
    ASSERT_NE(all, nullptr);
    auto* cell = firstCell(all);
    ASSERT_NE(cell, nullptr);
    const auto key = [cell](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(cell, &press);
    };
    cell->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(cell->hasFocus());
    EXPECT_TRUE(cell->addToCustomButton()->hasFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(cell->pickbuyOrderButton()->hasFocus());
    EXPECT_TRUE(cell->hasFocus()) << "tab stays in the row while it has a button left";
    // A screen reader names the row by the button the keys act on, and its commodity.
    EXPECT_EQ(cell->accessibleName(), cell->pickbuyOrderButton()->currentTitle() + QStringLiteral(" 一号"));
    // The hidden pick-sell button is skipped: the arrow has nowhere further to go.
    key(Qt::Key_Right);
    EXPECT_TRUE(cell->pickbuyOrderButton()->hasFocus());
    EXPECT_FALSE(cell->pickSellOrderButton()->hasFocus());
    key(Qt::Key_Left);
    EXPECT_TRUE(cell->addToCustomButton()->hasFocus());
    key(Qt::Key_Space);
    settle();
    EXPECT_EQ(Listing_CustomCommodities::read(profile), QStringList{"C1"});
    EXPECT_EQ(notices, QStringList{"addMyCommoditySuccess"});
    // Return on the pick-buy button opens the commodity's buy listings.
    cell = firstCell(all);
    ASSERT_NE(cell, nullptr);
    cell->clearFocus();
    cell->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(cell->pickbuyOrderButton()->hasFocus()) << "back-tab enters at the last shown button";
    key(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    auto* detail = qobject_cast<Listing_DetailFrameVC*>(nav->viewControllers().last());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->firstPageIndex(), 1);
}

// A module may confirm marks its own way (no alert to dismiss) and name its empty board's text.
TEST_F(ListingScreensTest, MarkNoticeAndEmptyTextFollowTheProfile)
{
    Listing_BoardProfile own = profile;
    QStringList notices;
    own.markNotice = [&notices](const QString& text) { notices.append(text); };
    own.noDataKey = QStringLiteral("emptyBoardText");
    Listing_BoardFrameVC* frame = nullptr;
    Listing_BoardListVC* all = showBoardWithC1(own, &frame);
    ASSERT_NE(all, nullptr);
    all->addToCustomCommodityButtonClick(0);
    EXPECT_EQ(notices, QStringList{"addMyCommoditySuccess"});
    EXPECT_EQ(AlertController::topAlert(), nullptr);

    frame->goToTargetPageWithIndex(1);
    settle();
    Listing_BoardListVC* custom = frame->listPage(1);
    ASSERT_TRUE(pumpUntil([&] { return custom->rows().size() == 1; }));
    custom->addToCustomCommodityButtonClick(0);
    EXPECT_EQ(notices, (QStringList{"addMyCommoditySuccess", "removeMyCommoditySuccess"}));
    ASSERT_TRUE(custom->isNoDataShown());
    auto* empty = custom->findChild<QWidget*>(QStringLiteral("noDataView"));
    ASSERT_NE(empty, nullptr);
    auto* text = empty->findChild<Label*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "emptyBoardText");
}

TEST_F(ListingScreensTest, TheSearchMarksFoundCommoditiesAndOpensTheChosenDetail)
{
    // The invented module's search: the kit's screen over its commodity list.
    CommoditySearchVC* opened = nullptr;
    session.presentSearch = [&](ViewController* opener, std::function<void(const QString&)> chosen) {
        CommoditySearchVC::Source source;
        source.commodities = [] {
            CommoditySearchVC::Commodities out;
            for (const char* id : {"C1", "C2"}) {
                auto r = std::make_shared<Listing_QuoteBoard::Row>();
                r->commodityID = QLatin1String(id);
                r->commodityName = QLatin1String(id) + QStringLiteral("号");
                out.append(r);
            }
            return out;
        };
        source.storedHistory = [] { return CommoditySearchVC::Commodities{}; };
        source.publishHistory = [](const CommoditySearchVC::Commodities&) {};
        source.saveHistory = [] {};
        source.commodityID = [](const Record& r) { return static_cast<const Listing_QuoteBoard::Row&>(r).commodityID; };
        source.commodityName = [](const Record& r) { return static_cast<const Listing_QuoteBoard::Row&>(r).commodityName; };
        source.keyFunction = [](const QString& text) { return text; };
        auto* search = new CommoditySearchVC(profile.module, session.hooks, source);
        search->setSearchFinishBlock([chosen](CommoditySearchVC::Commodity c) {
            chosen(c ? static_cast<const Listing_QuoteBoard::Row&>(*c).commodityID : QString());
        });
        opener->presentViewController(search, false);
        opened = search;
        return search;
    };
    mode = QStringLiteral("1");
    auto* frame = new Listing_BoardFrameVC(profile, session);
    show(frame);
    frame->openSearch();
    ASSERT_NE(opened, nullptr);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return opened->keysReady(); }));
    opened->searchBar()->setText(QStringLiteral("C2"));
    opened->searchTextDidChange(QStringLiteral("C2"));
    ASSERT_TRUE(pumpUntil([&] {
        if (opened->searchesRun() > 0 && opened->shownCommodities().size() == 1) return true;
        clock->advance(CommoditySearchVC::kDebounceMs);
        return false;
    }));
    opened->historyTableView()->reloadData();
    QWidget* row = opened->historyTableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(row, nullptr);
    auto* mark = row->findChild<Button*>(QStringLiteral("addToCustomCommodityButton"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isHidden());
    mark->click();
    EXPECT_EQ(Listing_CustomCommodities::read(profile), QStringList{"C2"});
    EXPECT_TRUE(mark->isSelected());
    mark->click();
    EXPECT_TRUE(Listing_CustomCommodities::read(profile).isEmpty());
    // Choosing opens the commodity's detail, on the buy listings in a buy-only market.
    opened->chooseRow(0);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<Listing_DetailFrameVC*>(nav->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<Listing_DetailFrameVC*>(nav->topViewController());
    EXPECT_EQ(detail->commodityQuote()->commodityID, "C2");
    EXPECT_EQ(detail->firstPageIndex(), 1);
    EXPECT_TRUE(detail->isTitleBarHidden());
}

TEST_F(ListingScreensTest, APickButtonOpensTheDetailOnItsSide)
{
    Listing_BoardListVC* all = showBoardWithC1();
    ASSERT_NE(all, nullptr);
    all->pickBuyOrderButtonClick(0);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<Listing_DetailFrameVC*>(nav->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<Listing_DetailFrameVC*>(nav->topViewController());
    EXPECT_EQ(detail->currentPage(), 1);
    EXPECT_FALSE(detail->isTitleBarHidden());
    EXPECT_EQ(detail->titleLabel()->text(), "一号");
    EXPECT_EQ(detail->titleUserLabel()->text(), "C1");
    // The buy listings page asks BS "1".
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() >= 1; }));
    EXPECT_EQ(pageQuery(0).value("BS"), "1");
}

// ---------------------------------------------------------------- detail

TEST_F(ListingScreensTest, APageLoadsTwentyAtATimeFromStart)
{
    listingCount = 27;
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 20; }));
    const auto first = pageQuery(0);
    EXPECT_EQ(first.value("COI"), "C1");
    EXPECT_EQ(first.value("BS"), "2");
    EXPECT_EQ(first.value("SN"), "1");
    EXPECT_EQ(first.value("EN"), "20");
    EXPECT_EQ(first.value("ST"), "0");
    EXPECT_EQ(page->listingPage().start, 21);
    page->pullUp();
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 27; }));
    EXPECT_EQ(page->listingPage().start, 28);
    EXPECT_EQ(page->listingPage().listings.last().orderNum, "C1-27");
    EXPECT_FALSE(page->noDataView()->isVisible());
}

// The footer invites the trader to load more only under a full page: a page that came back
// shorter reached the end of the listings (two rows on the sale board offered "加载更多").
TEST_F(ListingScreensTest, OnlyAFullPageOffersMore)
{
    const struct {
        int listings;
        int firstPage;
        bool offered;
    } cases[] = {{2, 2, false}, {20, 20, true}, {27, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listings);
        listingCount = c.listings;
        Listing_DetailFrameVC* frame = showDetail("C1", 0);
        Listing_ListingsVC* page = frame->listingsPage(0);
        ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == c.firstPage; }));
        RefreshControl* more = page->contentTabelView()->refreshFooter();
        ASSERT_NE(more, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return more->isStateTextHidden() == !c.offered; }));
        EXPECT_EQ(more->displayText() == QStringLiteral("加载更多"), c.offered);
        if (c.listings == 27) {
            // The rest is shorter than a page: nothing more after it; the pull is still there.
            page->pullUp();
            ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 27; }));
            ASSERT_TRUE(pumpUntil([&] { return more->isStateTextHidden(); }));
            EXPECT_NE(more->displayText(), QStringLiteral("加载更多"));
        }
        window.reset();
        settle();
    }
}

TEST_F(ListingScreensTest, AnEmptyListShowsNoDataAndPollsPositionsOneToTwo)
{
    listingCount = 0;
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() == 1 && polls() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return page->noDataView()->isVisible(); }));
    ListingTestExchange::Elements poll;
    for (int i = 0; i < exchange.count(kListings); ++i)
        if (!isPage(exchange.request(kListings, i))) poll = exchange.request(kListings, i);
    EXPECT_EQ(poll.value("SN"), "1");
    EXPECT_EQ(poll.value("EN"), "2");
}

TEST_F(ListingScreensTest, ARefusedPageGoesToTheErrorToolAndARefusedPollOnlyWhenItEndsTheLogon)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7 && polls() == 1; }));
    qint64 refusal = -5;
    exchange.answer(kListings, [&refusal](const ListingTestExchange::Elements&) {
        return protocolReply(kListings, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>忙</MESSAGE><IC>1</IC>"
                                                       "<T>0</T><SN>1</SN><EN>1</EN><DA>[]</DA><ST>X</ST></RESULT>")
                                            .arg(refusal));
    });
    // A pull down refused: the error tool hears it and the listings stay.
    page->pullDown();
    ASSERT_TRUE(pumpUntil([&] { return !log.events.isEmpty(); }));
    EXPECT_EQ(log.events, QStringList{QStringLiteral("refused -5 忙")});
    EXPECT_EQ(page->listingPage().listings.size(), 7);
    EXPECT_FALSE(page->isActivityIndicatorShown());
    // A poll refused with another code is only logged; with a re-logon code it is handed on.
    for (int tick = 0; tick < 3; ++tick) tickOnce(page);
    ASSERT_TRUE(pumpUntil([&] { return polls() == 2; }));
    pumpFor(100);
    EXPECT_EQ(log.events.size(), 1);
    EXPECT_EQ(page->listingPage().listings.size(), 7);
    refusal = -900;
    for (int tick = 0; tick < 3; ++tick) tickOnce(page);
    ASSERT_TRUE(pumpUntil([&] { return log.events.size() == 2; }));
    EXPECT_EQ(log.events.last(), QStringLiteral("repeat: refused -900 忙")) << "a poll's refusal is a repeating cause";
}

// The page the trader asked (a pull down) is his question: its lost answer is an outcome of
// its own. The poll asks again every third tick while the cause lasts: its lost answers
// reach the error tool as one repeating cause.
TEST_F(ListingScreensTest, ALostPageIsAnOutcomeAndALostPollARepeat)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7 && polls() == 1; }));
    auto cut = std::make_shared<FailExchange>();
    cut->setBodyMarker(QStringLiteral("name='%1'").arg(kListings).toLatin1());
    cut->setFault(FailExchange::Fault::Drop);
    ScopedExchange dropping(cut);
    page->pullDown();
    ASSERT_TRUE(pumpUntil([&] { return !log.events.isEmpty(); }));
    EXPECT_TRUE(log.events.first().startsWith(QLatin1String("failed "))) << log.events.first().toStdString();
    for (int tick = 0; tick < 3; ++tick) tickOnce(page);
    ASSERT_TRUE(pumpUntil([&] { return log.events.size() == 2; }));
    EXPECT_TRUE(log.events.last().startsWith(QLatin1String("repeat: failed "))) << log.events.last().toStdString();
    EXPECT_EQ(page->listingPage().listings.size(), 7) << "the listings stay";
}

TEST_F(ListingScreensTest, ThePollRunsEveryThirdTickAndPausesWhileDragging)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7 && polls() == 1; }));
    for (int tick = 1; tick <= 2; ++tick) {
        tickOnce(page);
        EXPECT_EQ(polls(), 1) << "tick " << tick;
    }
    tickOnce(page);
    ASSERT_TRUE(pumpUntil([&] { return polls() == 2; }));
    // The poll passes the stamp of the last poll that changed the list.
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().stamp != QLatin1String("0"); }));
    const QString stamp = page->listingPage().stamp;
    page->scrollViewWillBeginDragging();
    for (int tick = 0; tick < 6; ++tick) tickOnce(page);
    EXPECT_EQ(polls(), 2);
    page->scrollViewDidEndDragging();
    for (int tick = 0; tick < 3; ++tick) tickOnce(page);
    ASSERT_TRUE(pumpUntil([&] { return polls() == 3; }));
    ListingTestExchange::Elements last = exchange.request(kListings);
    EXPECT_EQ(last.value("ST"), stamp);
}

TEST_F(ListingScreensTest, ARefreshAtRestRefreshesInPlace)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7; }));
    listingCount = 2;   // the server now holds fewer: a refresh at rest still removes none
    const int before = exchange.count(kListings);
    page->scrollViewDidEndDecelerating();
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(kListings) == before + 1; }));
    pumpFor(150);
    EXPECT_EQ(page->listingPage().listings.size(), 7);
    EXPECT_EQ(exchange.request(kListings).value("ST"), "0");
}

TEST_F(ListingScreensTest, ScrollingPausesThePollAndRefreshesTheRowsInViewOnceSettled)
{
    listingCount = 20;
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 20 && polls() == 1; }));
    QScrollBar* bar = page->contentTabelView()->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // A wheel or key scroll: the list is being dragged, so the ticks ask nothing.
    bar->setValue(bar->maximum() / 2);
    EXPECT_TRUE(page->isDragging());
    const int before = exchange.count(kListings);
    clock->advance(Listing_ListingsVC::kScrollSettleMs - 1);
    pumpFor(100);
    EXPECT_TRUE(page->isDragging());
    // Once still, the rows now in view are refreshed from the first one shown.
    clock->advance(1);
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(kListings) == before + 1; }));
    EXPECT_FALSE(page->isDragging());
    const auto rest = exchange.request(kListings);
    EXPECT_EQ(rest.value("ST"), "0");
    EXPECT_EQ(rest.value("SN").toInt(), page->visibleRows().first + 1);
    EXPECT_GT(rest.value("SN").toInt(), 1);
    // The slider held is a drag until it is let go.
    bar->setSliderDown(true);
    EXPECT_TRUE(page->isDragging());
    for (int tick = 0; tick < 3; ++tick) tickOnce(page);
    EXPECT_EQ(exchange.count(kListings), before + 1);
    bar->setSliderDown(false);
    EXPECT_FALSE(page->isDragging());
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(kListings) == before + 2; }));
}

TEST_F(ListingScreensTest, ASearchReloadsAtOnceAndALateReplyIsDropped)
{
    exchange.hold(kListings);
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return exchange.waiting(kListings) >= 1; }));
    frame->searchChose(QStringLiteral("C2"));
    EXPECT_EQ(frame->titleUserLabel()->text(), "C2");
    // The first page's poll of C1 may reach the server after C2's page (they travel on two
    // connections): C2's is among the requests, not necessarily the last.
    ASSERT_TRUE(pumpUntil([&] {
        for (int i = 0; i < exchange.count(kListings); ++i)
            if (exchange.request(kListings, i).value("COI") == QLatin1String("C2")) return true;
        return false;
    }));
    exchange.release(kListings);
    // Both replies are in once the transport's workers are idle; running what they left on the
    // main queue hands the page the late C1 reply as well as C2's, whatever the machine's load.
    ASSERT_TRUE(session.transport()->communicateAsyncQueue().waitForDone(60000));
    drainMainQueue();
    ASSERT_EQ(page->listingPage().listings.size(), 7);
    for (const auto& l : page->listingPage().listings) {
        EXPECT_EQ(l.commodityID, "C2");
        EXPECT_TRUE(l.orderNum.startsWith(QLatin1String("C2-"))) << l.orderNum.toStdString();
    }
}

TEST_F(ListingScreensTest, ANoticeReloadsTheFirstPageAfterTheTimer)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7; }));
    const int before = pageQueries();
    ModuleNotifications::post(profile.module, profile.orderNotification);
    pumpFor(100);
    clock->advance(Listing_ListingsVC::kNoticeDelayMs - 1);
    pumpFor(100);
    EXPECT_EQ(pageQueries(), before);
    clock->advance(1);
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() == before + 1; }));
    EXPECT_EQ(exchange.request(kListings).value("SN"), "1");
    // Another module's notice of the same name is not this page's.
    ModuleProfile other = profile.module;
    other.classPrefix = QStringLiteral("Other_");
    ModuleNotifications::post(other, profile.orderNotification);
    clock->advance(Listing_ListingsVC::kNoticeDelayMs);
    pumpFor(150);
    EXPECT_EQ(pageQueries(), before + 1);
}

TEST_F(ListingScreensTest, TheChartFoldsOutOnlyWithHistory)
{
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }));
    EXPECT_EQ(exchange.request(QStringLiteral("commodity_hisprice_query")).value("CNT"), "365");
    EXPECT_EQ(exchange.request(QStringLiteral("commodity_hisprice_query")).value("SD"), "2026-12-14");
    page->showQuotationButtonClick();
    EXPECT_TRUE(page->isQuotationShown());
    EXPECT_EQ(page->quotationView()->timeLabel(0)->text(), "2026-12-10");
    EXPECT_EQ(page->quotationView()->priceLabels().first(), "9.64");
    page->quotationView()->touchAt(40);
    EXPECT_FALSE(page->quotationView()->detailBox()->isHidden());
    EXPECT_EQ(page->quotationView()->detailTexts(), (QStringList{"2026-12-10", "价格:12.00", "数量:9"}));
    page->quotationView()->touchEnded();
    EXPECT_TRUE(page->quotationView()->detailBox()->isHidden());
    EXPECT_TRUE(page->quotationView()->crossHair().isEmpty());
    page->showQuotationButtonClick();
    EXPECT_FALSE(page->isQuotationShown());
}

// A day whose price or quantity is a word has no dot and no bar, takes no part in the scale,
// and its detail shows "--" for each, never 价格:0.00.
TEST_F(ListingScreensTest, AChartDayWhoseFiguresAreWordsShowsDashes)
{
    exchange.answer(QStringLiteral("commodity_hisprice_query"), [](const ListingTestExchange::Elements&) {
        return protocolReply(QStringLiteral("commodity_hisprice_query"),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                            "<REC><D>2026-12-01 00:00:00</D><P>10</P><Q>5</Q></REC>"
                                            "<REC><D>2026-12-05 00:00:00</D><P>十二点五</P><Q>NaN</Q></REC>"
                                            "<REC><D>2026-12-10 00:00:00</D><P>12</P><Q>9</Q></REC></RESULTLIST>"));
    });
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }));
    page->showQuotationButtonClick();
    Listing_PriceHistoryView* chart = page->quotationView();
    // The scale of the two days that read, as a chart of those two alone draws it.
    EXPECT_EQ(chart->priceLabels().first(), "9.64");
    for (const QString& label : chart->priceLabels() + chart->quantityLabels())
        EXPECT_FALSE(label.contains(QLatin1String("nan")) || label.contains(QLatin1String("--"))) << qPrintable(label);
    const double width = chart->width() > 0 ? chart->width() : 375;
    const double slot = (width - 60) / 3;
    const struct {
        const char* name;
        int x;
        QStringList detail;
    } touches[] = {
        {"the word's day", int(30 + slot * 1.5), {"2026-12-05", "价格:--", "数量:--"}},
        {"a day that reads", int(30 + slot * 2.5), {"2026-12-10", "价格:12.00", "数量:9"}},
    };
    for (const auto& t : touches) {
        SCOPED_TRACE(t.name);
        chart->touchAt(t.x);
        EXPECT_FALSE(chart->detailBox()->isHidden());
        EXPECT_EQ(chart->detailTexts(), t.detail);
        chart->touchEnded();
    }
}

TEST_F(ListingScreensTest, AChartWithoutHistoryStaysFolded)
{
    exchange.answer(QStringLiteral("commodity_hisprice_query"), [](const ListingTestExchange::Elements&) {
        return protocolReply(QStringLiteral("commodity_hisprice_query"),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"));
    });
    Listing_DetailFrameVC* frame = showDetail("C1", 0);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(QStringLiteral("commodity_hisprice_query")) == 1; }));
    pumpFor(200);
    page->showQuotationButtonClick();
    EXPECT_FALSE(page->isQuotationShown());
    // A passing notice over the page, no alert to dismiss.
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    auto* notice = page->findChild<QWidget*>(QStringLiteral("infoFrame"));
    ASSERT_NE(notice, nullptr);
    auto* text = notice->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "TheCommodityNoHistoryData");
    // A touch on a chart without prices draws nothing.
    page->quotationView()->touchAt(100);
    EXPECT_TRUE(page->quotationView()->crossHair().isEmpty());
    EXPECT_TRUE(page->quotationView()->detailBox()->isHidden());
}

// ---------------------------------------------------------------- pick

class ListingPickTest : public ListingScreensTest {
protected:
    Listing_ListingsVC* loadedPage(int side = 0)
    {
        // C1 moves in steps of 10.
        auto quote = std::make_shared<Listing_QuoteBoard::Row>();
        quote->commodityID = QStringLiteral("C1");
        quote->commodityName = QStringLiteral("一号");
        quote->minChangeQuantity = QStringLiteral("10");
        Listing_QuoteTable::merge(*store, store->epoch(), true, {quote});
        Listing_DetailFrameVC* frame = showDetail("C1", side);
        Listing_ListingsVC* page = frame->listingsPage(side);
        EXPECT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7; }));
        return page;
    }
    // Opens the sheet on row, types the count and submits.
    void enter(Listing_ListingsVC* page, int row, const char* count, bool transfer = false)
    {
        page->pickOrderButtonClick(row);
        ASSERT_NE(page->pickSheet(), nullptr);
        if (transfer) page->pickSheet()->buttonTransferClick();
        page->pickSheet()->pickOrderCountTF()->setText(QLatin1String(count));
        page->pickSheet()->buttonSubmitClick();
    }
    void answerOrder(qint64 code, const char* message = "")
    {
        exchange.answer(kOrder, [code, message](const ListingTestExchange::Elements&) {
            return protocolResult(QStringLiteral("order"), code, QString::fromUtf8(message));
        });
    }
};

TEST_F(ListingPickTest, TheConfirmedPickSendsTheProfilesOrderForTheListing)
{
    answerOrder(0);
    Listing_ListingsVC* page = loadedPage(1);   // buy listings: the pick sells
    enter(page, 2, "10", true);
    ASSERT_NE(page->affirmSheet(), nullptr);
    EXPECT_EQ(page->affirmSheet()->confirmButton()->title(), "robSellOKAction");
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(kOrder) == 1; }));
    const auto sent = exchange.request(kOrder);
    EXPECT_EQ(sent.value("TR"), "T77");
    EXPECT_EQ(sent.value("SE"), "S55");
    EXPECT_EQ(sent.value("GO"), "C1");
    EXPECT_EQ(sent.value("SD"), "2");
    EXPECT_EQ(sent.value("KD"), "2");
    // The listing's price read and written with two decimals, as the sheet shows it.
    EXPECT_EQ(sent.value("PR"), "12.35");
    EXPECT_EQ(sent.value("AM"), "10");
    EXPECT_EQ(sent.value("LI"), "C1-3");
}

// The price a pick shows on its sheet and on its confirmation is the one it sends: the
// listing price read as a number and written with two decimals, whether the server grouped
// it or wrote three decimals.
struct PickPriceCase {
    const char* name;
    const char* received;
    const char* sent;
};

class ListingPickPriceTest : public ListingPickTest, public ::testing::WithParamInterface<PickPriceCase> {};

TEST_P(ListingPickPriceTest, TheSheetTheConfirmationAndTheOrderCarryOnePrice)
{
    const PickPriceCase& c = GetParam();
    listingPrice = QString::fromUtf8(c.received);
    answerOrder(0);
    Listing_ListingsVC* page = loadedPage(0);   // sell listings: the pick buys
    enter(page, 0, "10");
    ASSERT_NE(page->pickSheet(), nullptr);
    EXPECT_EQ(page->pickSheet()->label(QStringLiteral("pendingOrderPriceLabel"))->text(), c.sent);
    ASSERT_NE(page->affirmSheet(), nullptr);
    auto* affirm = page->affirmSheet()->findChild<Listing_PickAffirmView*>();
    ASSERT_NE(affirm, nullptr);
    EXPECT_EQ(affirm->priceLabel()->text(), c.sent);
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return exchange.count(kOrder) == 1; }));
    EXPECT_EQ(exchange.request(kOrder).value("PR"), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ListingPickPriceTest,
    ::testing::Values(PickPriceCase{"grouped", "1,268.03", "1268.03"},
                      PickPriceCase{"three_decimals", "268.035", "268.04"},
                      PickPriceCase{"three_decimals_whose_double_lies_below_the_half", "2.675", "2.67"},
                      PickPriceCase{"grouped_with_three_decimals", "1,268.035", "1268.04"},
                      PickPriceCase{"whole", "12", "12.00"}),
    [](const ::testing::TestParamInfo<PickPriceCase>& info) { return std::string(info.param.name); });

// A listing whose price does not read offers no pick: its row shows no button and a tap
// on it opens no sheet, so nothing goes out at a price the trader was never shown.
TEST_F(ListingPickTest, AListingPriceThatDoesNotReadOpensNoPick)
{
    listingPrice = QStringLiteral("abc");
    Listing_ListingsVC* page = loadedPage(0);
    page->pickOrderButtonClick(0);
    EXPECT_EQ(page->pickSheet(), nullptr);
    EXPECT_EQ(exchange.count(kOrder), 0);
}

// Where a widget lies in its window.
QRect inWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

TEST_F(ListingPickTest, TheSheetStandsOnTheKeyboardWhileTheCountIsEdited)
{
    Listing_ListingsVC* page = loadedPage();
    page->pickOrderButtonClick(0);
    settle();
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    QWidget* bottom = page->bottomWindow()->bottomView();
    const int windowBottom = window->height();
    ASSERT_EQ(inWindow(bottom).bottom() + 1, windowBottom);
    // A tap on the count opens the keyboard with its toolbar; the sheet moves up onto it,
    // so the submit button under the count stays in sight.
    tapOnTop(sheet->pickOrderCountTF(), QPoint(10, 10));
    settle();
    QWidget* keyboard = InputViews::activePanel();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(InputViews::activeField(), sheet->pickOrderCountTF());
    EXPECT_TRUE(keyboard->isAncestorOf(sheet->keyboardToolbar()));
    EXPECT_EQ(inWindow(bottom).bottom() + 1, inWindow(keyboard).top());
    EXPECT_FALSE(inWindow(sheet->submitButton()).intersects(inWindow(keyboard)));
    // The toolbar's done item ends the editing and takes the sheet back down.
    sheet->keyboardToolbar()->toolbarButtonTap(sheet->keyboardToolbar()->doneItem());
    settle();
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    EXPECT_EQ(inWindow(bottom).bottom() + 1, windowBottom);
    // Cancelling the confirmation gives the count back to the keyboard, sheet on top of it.
    sheet->pickOrderCountTF()->setText(QStringLiteral("10"));
    sheet->buttonSubmitClick();
    ASSERT_NE(page->affirmSheet(), nullptr);
    EXPECT_EQ(inWindow(bottom).bottom() + 1, windowBottom);
    page->affirmSheet()->buttonCancelClick();
    settle();
    keyboard = InputViews::activePanel();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(inWindow(bottom).bottom() + 1, inWindow(keyboard).top());
}

// The pick count holds what the trader typed or refuses: "1e400" typed key by key stops at
// 1, never the 1400 a number pad that drops the letter would leave, and full-width digits
// are held as the plain ones.
TEST_F(ListingPickTest, TheCountTypedKeyByKeyHoldsWhatWasTyped)
{
    Listing_ListingsVC* page = loadedPage();
    page->pickOrderButtonClick(0);
    settle();
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    TextField* count = sheet->pickOrderCountTF();
    const struct {
        const char* keys;
        QString holds;
    } cases[] = {{"1e400", QStringLiteral("1")}, {"２０", QStringLiteral("20")}, {"12", QStringLiteral("12")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        count->clear();
        tapOnTop(count, QPoint(10, 10));
        settle();
        for (const QChar key : QString::fromUtf8(c.keys)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QCoreApplication::sendEvent(count, &press);
        }
        EXPECT_EQ(count->text(), c.holds);
    }
}

// Every figure of the pick sheet stands clear of its own caption and of the next column's,
// shrunk whole into its room: a listing's date and time filled its room edge to edge and
// read as one word with "挂牌单号" beside it.
TEST_F(ListingPickTest, TheSheetsFiguresStandClearOfTheCaptions)
{
    Listing_ListingsVC* page = loadedPage();
    page->pickOrderButtonClick(0);
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sheet->isVisible() && sheet->width() > 0; }));
    for (const char* name : {"pendingOrderTimeLabel", "pengdingOrderCodeLabel"})
        sheet->label(QLatin1String(name))->setText(QStringLiteral("2026-12-14 09:10:00"));
    QList<Label*> captions;
    for (Label* l : sheet->findChildren<Label*>())
        if (l->objectName().isEmpty() && !l->text().isEmpty()) captions.append(l);
    for (const char* name : {"commodityNameLabel", "commodityIDLabel", "pendingOrderPriceLabel",
                             "surplusPendingOrderCountLabel", "pendingOrderTimeLabel", "pengdingOrderNumLabel",
                             "pengdingOrderCodeLabel", "minChangeQualityLabel"}) {
        SCOPED_TRACE(name);
        const Label* value = sheet->label(QLatin1String(name));
        ASSERT_NE(value, nullptr);
        const QRect v = value->geometry();
        const Label* before = nullptr;
        const Label* after = nullptr;
        for (const Label* c : std::as_const(captions)) {
            if (c->y() != v.y()) continue;
            if (c->x() < v.x() && (!before || c->x() > before->x())) before = c;
            if (c->x() > v.x() && (!after || c->x() < after->x())) after = c;
        }
        ASSERT_NE(before, nullptr) << "a figure has its caption on its left";
        EXPECT_GE(v.left() - (before->geometry().right() + 1), 5);
        if (after) {
            EXPECT_GE(after->x() - (v.right() + 1), 5);
        } else {
            EXPECT_LE(v.right(), sheet->width());
        }
        if (!value->text().isEmpty()) {
            EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), v.width());
        }
    }
}

// A listing row shows each figure whole in its third of a phone-wide row, clear of the next
// column's: the direct-sell board's listing time carries its date and ended in "…"; a short
// time, as the sale board sends, keeps the row's font.
TEST_F(ListingScreensTest, AListingRowShowsEveryFigureWholeAndApart)
{
    const struct {
        const char* time;
        const char* number;
        bool keepsFont;
    } cases[] = {{"2026-12-14 09:10:00", "2612140000001234", false}, {"09:10:00", "880001", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        Listing_ListingCell cell(profile);
        cell.resize(390, 120);
        cell.show();
        Listing_Listing l;
        l.commodityID = QStringLiteral("C1");
        l.commodityName = QStringLiteral("一号");
        l.orderNum = QLatin1String(c.number);
        l.orderPrice = QStringLiteral("123456.78");
        l.orderCount = QStringLiteral("100000");
        l.surplusOrderCount = QStringLiteral("99999");
        l.pengdingOrderCode = QStringLiteral("M2026121400012");
        l.orderTime = QLatin1String(c.time);
        cell.matchDataWith(l);
        const QList<Label*> figures = {cell.pendingOrderPriceLabel(), cell.surplusPendingOrderCountLabel(),
                                       cell.summaryPendingOrderLabel(), cell.pengdingOrderNumLabel(),
                                       cell.pengdingOrderCodeLabel(), cell.pengdingOrderTimeLabel()};
        for (int i = 0; i < figures.size(); ++i) {
            const Label* f = figures.at(i);
            SCOPED_TRACE(f->objectName().toStdString());
            EXPECT_LE(QFontMetricsF(f->effectiveFont()).horizontalAdvance(f->text()), f->width());
            EXPECT_LE(f->geometry().right(), cell.width());
            if (i % 3 != 2) { EXPECT_GE(figures.at(i + 1)->x() - (f->geometry().right() + 1), 5); }
        }
        const Label* time = cell.pengdingOrderTimeLabel();
        EXPECT_EQ(time->text(), QLatin1String(c.time));
        if (c.keepsFont) { EXPECT_EQ(time->effectiveFont(), time->labelFont()); }
    }
}

TEST_F(ListingPickTest, ARefusedEntryStaysOnTheSheet)
{
    Listing_ListingsVC* page = loadedPage();
    const struct {
        const char* count;
        const char* refusal;
    } cases[] = {{"", "inPutPickOrderCount"}, {"0", "inPutPickOrderCount"}, {"31", "pickOrderCountSafety"},
                 {"15", "tfQuantityIsErrorWithSpread"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        enter(page, 0, c.count);
        ASSERT_NE(AlertController::topAlert(), nullptr);
        EXPECT_EQ(AlertController::topAlert()->message(), QLatin1String(c.refusal));
        EXPECT_EQ(page->affirmSheet(), nullptr);
        AlertController::dismissPresentedAlerts();
        page->bottomWindow()->dismissViewController(false);
        settle();
    }
    EXPECT_EQ(exchange.count(kOrder), 0);
}

TEST_F(ListingPickTest, ACancelledConfirmationSendsNothing)
{
    answerOrder(0);
    Listing_ListingsVC* page = loadedPage();
    enter(page, 0, "10");
    ASSERT_NE(page->affirmSheet(), nullptr);
    page->affirmSheet()->buttonCancelClick();
    pumpFor(150);
    EXPECT_EQ(exchange.count(kOrder), 0);
    EXPECT_FALSE(page->isPickInFlight());
}

TEST_F(ListingPickTest, ASecondConfirmWhileThePickIsOutSendsNothing)
{
    answerOrder(0);
    exchange.hold(kOrder);
    Listing_ListingsVC* page = loadedPage();
    enter(page, 0, "10");
    QPointer<CustomAlertVC> affirm = page->affirmSheet();
    affirm->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return exchange.waiting(kOrder) == 1; }));
    EXPECT_TRUE(page->isPickInFlight());
    if (affirm) affirm->buttonConfirmClick();
    page->pickOrderButtonClick(1);   // no second sheet while the pick is out
    pumpFor(150);
    EXPECT_EQ(exchange.count(kOrder), 1);
    exchange.release(kOrder);
    ASSERT_TRUE(pumpUntil([&] { return !page->isPickInFlight(); }));
}

TEST_F(ListingPickTest, ASuccessTellsTheModuleThenAlertsThenRefreshes)
{
    answerOrder(0);
    observe(profile.orderNotification);
    observe(profile.buyRefreshNotification);
    Listing_ListingsVC* page = loadedPage();
    enter(page, 0, "10");
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QLatin1String("pickOrderSuccess");
    }));
    EXPECT_EQ(events, QStringList{profile.orderNotification});
    const int before = pageQueries();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() == before + 1; }));
    EXPECT_EQ(events, (QStringList{profile.orderNotification, profile.buyRefreshNotification}));
    // The page's own notice reloads its first page after the pause. The notice reaches the
    // page through the main queue: it is let in before the clock moves.
    settle();
    clock->advance(Listing_ListingsVC::kNoticeDelayMs);
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() == before + 2; }));
    EXPECT_TRUE(log.events.isEmpty());
}

// A pick's success is told on the module's road: a check alert standing over the sheet
// when the answer comes is closed first, never covered, and the success shows after it.
TEST_F(ListingPickTest, ASuccessWaitsItsTurnBehindACheckAlertOnScreen)
{
    answerOrder(0);
    exchange.hold(kOrder);
    auto quote = std::make_shared<Listing_QuoteBoard::Row>();
    quote->commodityID = QStringLiteral("C1");
    quote->commodityName = QStringLiteral("一号");
    quote->minChangeQuantity = QStringLiteral("10");
    Listing_QuoteTable::merge(*store, store->epoch(), true, {quote});
    // The sheet stays up while the pick is out, so the trader can tap on it again.
    Listing_BoardProfile staying = profile;
    staying.pickSheetStaysUntilSuccess = true;
    auto* frame = new Listing_DetailFrameVC(staying, session);
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(Listing_Board::quoteFor(staying, session, QStringLiteral("C1")));
    show(frame);
    Listing_ListingsVC* page = frame->listingsPage(0);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7; }));
    enter(page, 0, "10");
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return exchange.waiting(kOrder) == 1; }));
    ASSERT_NE(page->pickSheet(), nullptr);
    page->pickSheet()->pickOrderCountTF()->clear();
    page->pickSheet()->buttonSubmitClick();
    const auto topSays = [](const char* text) {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QLatin1String(text);
    };
    ASSERT_TRUE(pumpUntil([&] { return topSays("inPutPickOrderCount"); }));
    exchange.release(kOrder);
    ASSERT_TRUE(pumpUntil([&] { return !page->isPickInFlight(); }));
    settle();
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1) << "the success is not laid over the check alert";
    EXPECT_TRUE(topSays("inPutPickOrderCount"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    EXPECT_TRUE(pumpUntil([&] { return topSays("pickOrderSuccess"); })) << "told once the check alert has closed";
    EXPECT_EQ(exchange.count(kOrder), 1);
}

TEST_F(ListingPickTest, ARefusalGoesToTheModulesErrorTool)
{
    answerOrder(-12, "余量不足");
    Listing_ListingsVC* page = loadedPage();
    enter(page, 0, "10");
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !log.events.isEmpty(); }));
    EXPECT_EQ(log.events, QStringList{QStringLiteral("refused -12 余量不足")});
    EXPECT_FALSE(page->isPickInFlight());
    EXPECT_TRUE(AlertController::topAlert() == nullptr ||
                AlertController::topAlert()->message() != QLatin1String("pickOrderSuccess"));
}

TEST_F(ListingPickTest, ATransportFailureAfterSendingReportsAnUnknownOutcome)
{
    exchange.answer(kOrder, [](const ListingTestExchange::Elements&) { return QByteArray(); });
    Listing_ListingsVC* page = loadedPage();
    enter(page, 0, "10");
    const int before = pageQueries();
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !log.events.isEmpty(); }));
    EXPECT_TRUE(log.events.first().startsWith(QLatin1String("failed ")));
    EXPECT_FALSE(page->isPickInFlight());
    // The listings are asked again, since the pick may have been taken.
    ASSERT_TRUE(pumpUntil([&] { return pageQueries() == before + 1; }));
}

// The trader leaves the listings while a pick is out: its outcome is still told (the
// success, a refusal, a re-logon code through the module's error tool, the unknown outcome
// of a lost answer), the module's lists hear of it, and the success message's button
// touches nothing of the gone page.
TEST_F(ListingPickTest, APickIsToldAfterItsPageHasGone)
{
    const struct {
        const char* name;
        qint64 code;
        bool lost;              // the connection drops after the server had the pick
        QStringList alerts;     // what the page's own alert says
        QString logged;         // what the module's error tool is handed (the start of it)
        QStringList events;     // the module's notifications, the message's button last
    } cases[] = {
        {"success", 0, false, {QStringLiteral("pickOrderSuccess")}, QString(),
         {profile.orderNotification, profile.buyRefreshNotification}},
        {"refusal", -12, false, {}, QStringLiteral("refused -12 拒绝"), {}},
        {"re-logon code", -900, false, {}, QStringLiteral("refused -900 拒绝"), {}},
        {"answer lost", 0, true, {}, QStringLiteral("failed "), {profile.orderNotification}},
    };
    observe(profile.orderNotification);
    observe(profile.buyRefreshNotification);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lost) exchange.answer(kOrder, [](const ListingTestExchange::Elements&) { return QByteArray(); });
        else answerOrder(c.code, "拒绝");
        exchange.hold(kOrder);
        events.clear();
        log.events.clear();
        auto quote = std::make_shared<Listing_QuoteBoard::Row>();
        quote->commodityID = QStringLiteral("C1");
        quote->commodityName = QStringLiteral("一号");
        quote->minChangeQuantity = QStringLiteral("10");
        Listing_QuoteTable::merge(*store, store->epoch(), true, {quote});
        show(new ViewController);
        QPointer<Listing_DetailFrameVC> frame = new Listing_DetailFrameVC(profile, session);
        frame->setFirstPageIndex(0);
        frame->setCommodityQuote(Listing_Board::quoteFor(profile, session, QStringLiteral("C1")));
        nav->pushViewController(frame, false);
        QPointer<Listing_ListingsVC> page = frame->listingsPage(0);
        ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 7; }));
        const int sent = exchange.count(kOrder);
        enter(page, 0, "10");
        page->affirmSheet()->buttonConfirmClick();
        ASSERT_TRUE(pumpUntil([&] { return exchange.waiting(kOrder) == 1; }));
        // The trader goes back while the pick is out.
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        ASSERT_TRUE(pumpUntil([&] { return frame.isNull() && page.isNull(); }));
        exchange.release(kOrder);
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr || !log.events.isEmpty(); }));
        settle();
        QStringList alerts;
        if (AlertController* alert = AlertController::topAlert()) alerts << alert->message();
        EXPECT_EQ(alerts, c.alerts);
        if (c.logged.isEmpty()) {
            EXPECT_TRUE(log.events.isEmpty()) << log.events.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(log.events.size(), 1);
            EXPECT_TRUE(log.events.first().startsWith(c.logged)) << log.events.first().toStdString();
        }
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(0);
        settle();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(exchange.count(kOrder), sent + 1) << "told once, never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

} // namespace

// A listing row shows a quantity that did not read as "--", never the word received, and
// offers no pick on a listing whose price or remainder did not read: the pick would go out
// at a price, or up to a count, the trader was never shown. A figure left out is no figure
// to pick at either.
TEST_F(ListingScreensTest, AListingWhoseFiguresDidNotReadShowsDashesAndOffersNoPick)
{
    const struct {
        const char* price;
        const char* remaining;
        const char* listed;
        const char* shownRemaining;
        const char* shownListed;
        bool pickable;
    } cases[] = {
        {"12.5", "30", "40", "30", "40", true},
        {"12.5", "十二点五", "十二点五", "--", "--", false},
        {"NaN", "30", "40", "30", "40", false},
        {"12.5", "inf", "abc", "--", "--", false},
        {"12.5", "", "40", "", "40", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " / " + c.remaining + " / " + c.listed);
        Listing_ListingCell cell(profile);
        cell.resize(390, 120);
        Listing_Listing l;
        l.commodityID = QStringLiteral("C1");
        l.orderPrice = QString::fromUtf8(c.price);
        l.surplusOrderCount = QString::fromUtf8(c.remaining);
        l.orderCount = QString::fromUtf8(c.listed);
        cell.matchDataWith(l);
        EXPECT_EQ(cell.surplusPendingOrderCountLabel()->text(), QString::fromUtf8(c.shownRemaining));
        EXPECT_EQ(cell.summaryPendingOrderLabel()->text(), QString::fromUtf8(c.shownListed));
        EXPECT_EQ(cell.pickOrderButton()->isVisibleTo(&cell), c.pickable);
    }
}

// "全部" fills the count with the whole number of the remainder the sheet shows, as the
// listing wrote it ("1,200" is 1200): a remainder shown "--", or one that is no whole
// number, leaves the count empty rather than put the dashes (or the word behind them) in
// the field that goes out.
TEST_F(ListingScreensTest, AllFillsTheCountOnlyWithARemainderThatReads)
{
    const struct {
        const char* shown;
        const char* count;
    } cases[] = {{"25", "25"},     {"1,200", "1200"}, {"+25", "25"}, {"２５", "25"},
                 {"--", ""},       {"十二点五", ""},  {"25手", ""},  {"2.5", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Listing_PickSheetView sheet(profile);
        sheet.pickOrderCountTF()->setText(QStringLiteral("3"));
        sheet.label(QStringLiteral("surplusPendingOrderCountLabel"))->setText(QString::fromUtf8(c.shown));
        sheet.buttonAllPickOrderClick();
        EXPECT_EQ(sheet.pickOrderCountTF()->text(), QString::fromUtf8(c.count));
    }
}
