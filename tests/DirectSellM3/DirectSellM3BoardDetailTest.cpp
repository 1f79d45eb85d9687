// The direct-sell M3 commodity detail and pick on a fake M3 trade servlet: listings read
// from DA as JSON text in any script and a malformed DA showing none; the module's order
// notice reloading the first page after its pause without holding the GUI thread; and the
// pick's "order_submit" on either listing side, its success effects in order, a refusal
// and a re-logon code; the board's rows and search.
#include "DirectSellM3Fixture.h"
#include "DirectSellM3/DirectSellM3_Board.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kListings = QStringLiteral("pending_order_query");
const QString kHistory = QStringLiteral("commodity_hisprice_query");
const QString kOrder = QStringLiteral("order_submit");

QByteArray listingReply(const QString& da, int total = 2)
{
    return protocolResult(kListings, 0, {},
                          QStringLiteral("<IC>1</IC><ST>S1</ST><T>%1</T><SN>1</SN><EN>%1</EN><DA>%2</DA>").arg(total).arg(da));
}

const char* const kTwoListings =
    "[{\"ON\":\"7100001\",\"OP\":\"12.345\",\"OQ\":\"10\",\"SQ\":\"6\",\"BI\":\"华茗茶业\",\"OT\":\"09:30\"},"
    "{\"ON\":\"7100002\",\"OP\":12.5,\"OQ\":8,\"SQ\":8,\"BI\":\"云岭\",\"OT\":\"09:31\"}]";

class DirectSellM3BoardDetailTest : public DirectSellM3Test {
protected:
    void SetUp() override
    {
        DirectSellM3Test::SetUp();
        servlet.script(kHistory, {betaRows("commodity_hisprice_query", QString())});
        DirectSellM3_TradeInterface::registerScreens();
    }
    void TearDown() override
    {
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
        DirectSellM3Test::TearDown();
    }
    // The detail of C1 on the tab given (0 sell listings, 1 buy listings), once shown.
    Listing_ListingsVC* openDetail(int tab)
    {
        memory = setUp(entry);
        if (!memory) return nullptr;
        auto* frame = new DirectSellM3_BuyOrSellCommodityDetailFrameVC;
        frame->setFirstPageIndex(tab);
        frame->setCommodityQuote(Listing_Board::quoteFor(directSellM3BoardProfile(), directSellM3BoardSession(memory),
                                                         QStringLiteral("C1")));
        window->setRootViewController(new NavigationController(frame));
        settle();
        return frame->listingsPage(tab);
    }
    int pageQueries() const
    {
        int n = 0;
        for (int i = 0; i < servlet.count(kListings); ++i)
            n += servlet.element(kListings, QStringLiteral("EN"), i).toLongLong() -
                     servlet.element(kListings, QStringLiteral("SN"), i).toLongLong() ==
                 19;
        return n;
    }
    void observe(const QString& name)
    {
        observers.append(ModuleNotifications::observe(directSellM3Profile().module, name, nullptr, [this](const Notification& n) {
            events.append(n.name + (AlertController::topAlert() ? QStringLiteral(" after the alert") : QString()));
        }));
    }
    // Opens the sheet on row 0, types the count, submits and confirms.
    static void pick(Listing_ListingsVC* page, const char* count, bool transfer)
    {
        page->pickOrderButtonClick(0);
        ASSERT_NE(page->pickSheet(), nullptr);
        if (transfer) page->pickSheet()->buttonTransferClick();
        page->pickSheet()->pickOrderCountTF()->setText(QLatin1String(count));
        page->pickSheet()->buttonSubmitClick();
        ASSERT_NE(page->affirmSheet(), nullptr) << alertMessages().join(u' ').toStdString();
        page->affirmSheet()->buttonConfirmClick();
    }

    DirectSellM3_TradeInterface entry;
    std::shared_ptr<M3Trade_MemoryData> memory;
    QStringList events;
    QList<NotificationCenter::ObserverId> observers;
};

} // namespace

// DA is JSON text whatever script its names are in; a DA that is no JSON array leaves the
// list empty with the no-data view, and the page goes on to read the next one.
TEST_F(DirectSellM3BoardDetailTest, ListingsReadDaAsJsonTextAndAMalformedOneShowsNone)
{
    servlet.script(kListings, {listingReply(QStringLiteral("[{\"ON\":\"7100001\""))});
    Listing_ListingsVC* page = openDetail(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return pageQueries() >= 1; }));
    // The query has gone out; its reply is handled once it is back, however long that takes.
    ASSERT_NE(page->noDataView(), nullptr);
    EXPECT_TRUE(waitFor([&] { return page->noDataView()->isVisible(); }));
    settle();
    EXPECT_TRUE(page->listingPage().listings.isEmpty());
    EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join(u' ').toStdString();

    servlet.script(kListings, {listingReply(QString::fromUtf8(kTwoListings))});
    page->pullDown();
    ASSERT_TRUE(waitFor([&] { return page->listingPage().listings.size() == 2; }));
    const Listing_Listing& first = page->listingPage().listings.first();
    EXPECT_EQ(first.pengdingOrderCode, QString::fromUtf8("华茗茶业"));
    EXPECT_EQ(first.commodityName, QString::fromUtf8("白银"));
    EXPECT_EQ(page->listingPage().listings.at(1).orderPrice, QStringLiteral("12.5"));
    EXPECT_FALSE(page->noDataView()->isVisible());
    EXPECT_EQ(servlet.element(kListings, QStringLiteral("COI")), QStringLiteral("C1"));
    EXPECT_EQ(servlet.element(kListings, QStringLiteral("BS")), QStringLiteral("2")) << "the sell listings";
}

// The module's order notice reloads the first page half a second later, by a timer: the
// post returns at once with nothing sent, and another module's notice of the name is not
// this page's.
TEST_F(DirectSellM3BoardDetailTest, AnOrderNoticeReloadsTheFirstPageAfterItsPause)
{
    servlet.script(kListings, {listingReply(QString::fromUtf8(kTwoListings))});
    Listing_ListingsVC* page = openDetail(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->listingPage().listings.size() == 2; }));
    EXPECT_EQ(servlet.element(kListings, QStringLiteral("BS")), QStringLiteral("1")) << "the buy listings";
    settle();
    const int before = pageQueries();
    const QString notice = directSellM3BoardProfile().orderNotification;
    EXPECT_EQ(notice, QStringLiteral("DirectSellM3_broadcast_order"));
    ModuleNotifications::post(directSellM3Profile().module, notice);
    EXPECT_EQ(pageQueries(), before) << "nothing is sent on the posting thread";
    // The pause starts on the clock.
    pumpUntil([] { return false; }, 100);
    clock->advance(Listing_ListingsVC::kNoticeDelayMs - 1);
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(pageQueries(), before);
    clock->advance(1);
    ASSERT_TRUE(waitFor([&] { return pageQueries() == before + 1; }));
    EXPECT_EQ(servlet.element(kListings, QStringLiteral("SN")), QStringLiteral("1"));
    ModuleProfile twin = directSellM3Profile().module;
    twin.classPrefix = QStringLiteral("DirectSellM6_");
    ModuleNotifications::post(twin, notice);
    pumpUntil([] { return false; }, 100);
    clock->advance(Listing_ListingsVC::kNoticeDelayMs);
    pumpUntil([] { return false; }, 150);
    EXPECT_EQ(pageQueries(), before + 1);
}

// A pick is an "order_submit" of order mode "2" naming the listing, on the side opposite
// the listing's, at the listing price written with two decimals as its sheet shows it
// (12.345 is 12.35); success posts the module's order notice, then alerts, and the
// alert's button posts the buy page's refresh.
TEST_F(DirectSellM3BoardDetailTest, APickSendsTheOrderAndItsSuccessTellsInOrder)
{
    const struct {
        const char* name;
        int tab;
        bool transfer;
        const char* side;
        const char* kind;
        const char* method;
    } cases[] = {{"sell listing, bought to open", 0, false, "1", "1", ""},
                 {"buy listing, sold by transfer", 1, true, "2", "2", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(kListings, {listingReply(QString::fromUtf8(kTwoListings))});
        servlet.script(kOrder, {protocolResult(kOrder, 0, QString::fromUtf8("委托成功"))});
        events.clear();
        observe(directSellM3BoardProfile().orderNotification);
        observe(directSellM3BoardProfile().buyRefreshNotification);
        Listing_ListingsVC* page = openDetail(c.tab);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitFor([&] { return page->listingPage().listings.size() == 2; }));
        pick(page, "4", c.transfer);
        const QString success = directSellM3Profile().module.bundle().localizedString(QStringLiteral("pickOrderSuccess"));
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(success); })) << alertMessages().join(u' ').toStdString();
        const auto sent = [&](const char* element) { return servlet.element(kOrder, QLatin1String(element)); };
        EXPECT_EQ(sent("B_S"), QLatin1String(c.side));
        EXPECT_EQ(sent("S_B"), QLatin1String(c.kind));
        EXPECT_EQ(sent("C_M"), QLatin1String(c.method));
        EXPECT_EQ(sent("C_I"), QStringLiteral("C1"));
        EXPECT_EQ(sent("P"), QStringLiteral("12.35"));
        EXPECT_EQ(sent("Q"), QStringLiteral("4"));
        EXPECT_EQ(sent("OPT"), QStringLiteral("2"));
        EXPECT_EQ(sent("PN"), QStringLiteral("7100001"));
        EXPECT_EQ(events, QStringList{QStringLiteral("DirectSellM3_broadcast_order")});
        AlertController::topAlert()->pressAction(0);
        EXPECT_EQ(events, (QStringList{QStringLiteral("DirectSellM3_broadcast_order"), QStringLiteral("DirectSellM3_buy_refresh")}));
        EXPECT_FALSE(page->isPickInFlight());
        AlertController::dismissPresentedAlerts();
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
        observers.clear();
        entry.logout();
        settle();
    }
}

// A refusal shows the server's message and posts nothing; one of the module's re-logon
// codes ends the module through its host instead.
TEST_F(DirectSellM3BoardDetailTest, ARefusedPickTellsTheTraderOrEndsTheLogon)
{
    servlet.script(kListings, {listingReply(QString::fromUtf8(kTwoListings))});
    servlet.script(kOrder, {protocolResult(kOrder, -12, QString::fromUtf8("余量不足")),
                            protocolResult(kOrder, -1008, QString::fromUtf8("请重新登录"))});
    observe(directSellM3BoardProfile().orderNotification);
    Listing_ListingsVC* page = openDetail(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->listingPage().listings.size() == 2; }));
    pick(page, "4", false);
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QString::fromUtf8("余量不足")); }))
        << alertMessages().join(u' ').toStdString();
    EXPECT_FALSE(page->isPickInFlight());
    EXPECT_TRUE(events.isEmpty());
    AlertController::dismissPresentedAlerts();
    settle();
    EXPECT_TRUE(host.received().isEmpty());
    pick(page, "4", false);
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); })) << alertMessages().join(u' ').toStdString();
    EXPECT_EQ(host.received(), QStringList{QString::fromUtf8("请重新登录")});
    EXPECT_TRUE(events.isEmpty());
}

// The board's search: this module's search screen over its commodities finds a commodity by
// the pinyin initials of its name typed in lower case, marks it on the shared custom list
// from the found row, and a choice opens its detail on the buy listings of a buy-only market.
TEST_F(DirectSellM3BoardDetailTest, TheSearchFindsByInitialsMarksAndOpensTheAllowedSide)
{
    scriptConfig(QStringLiteral("1"), QStringLiteral("0"));
    memory = setUp(entry);
    ASSERT_TRUE(memory);
    auto* frame = new DirectSellM3_AllOrCustomCommodityFrameVC;
    auto* nav = new NavigationController(frame);
    window->setRootViewController(nav);
    settle();
    frame->openSearch();
    settle();
    CommoditySearchVC* search = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* s = qobject_cast<CommoditySearchVC*>(w)) search = s;
    ASSERT_NE(search, nullptr);
    EXPECT_STREQ(search->metaObject()->className(), "qorv::DirectSellM3_SearchVC");
    ASSERT_TRUE(waitFor([&] { return search->keysReady(); }));
    search->searchBar()->setText(QStringLiteral("by"));
    search->searchTextDidChange(QStringLiteral("by"));
    ASSERT_TRUE(waitFor([&] {
        if (search->searchesRun() > 0 && search->shownCommodities().size() == 1) return true;
        clock->advance(CommoditySearchVC::kDebounceMs);
        return false;
    }));
    search->historyTableView()->reloadData();
    QWidget* row = search->historyTableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(row, nullptr);
    auto* mark = row->findChild<Button*>(QStringLiteral("addToCustomCommodityButton"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isHidden());
    mark->click();
    EXPECT_EQ(UserDefaults::standard().list(QStringLiteral("DirectSellM6_CustomCommodityID")),
              QVariantList{QStringLiteral("C1")});
    search->chooseRow(0);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<Listing_DetailFrameVC*>(nav->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<DirectSellM3_BuyOrSellCommodityDetailFrameVC*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->commodityQuote()->commodityID, QStringLiteral("C1"));
    EXPECT_EQ(detail->firstPageIndex(), 1);
}

// The board's rows on this module's session: the all page in the last whole board's order,
// the custom page in stored order; the first quote notice rebuilds them, later ones leave
// them, and this module's commodity reload request (not the M6 generation's of the same
// name) has the next notice rebuild them.
TEST_F(DirectSellM3BoardDetailTest, BoardRowsFollowTheBoardAndThisModulesReloadRequest)
{
    servlet.script(QStringLiteral("query_commodity"),
                   {betaRows("query_commodity", QString::fromUtf8("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><STA>0</STA></REC>"
                                                                  "<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><STA>0</STA></REC>"))});
    // The market's whole board: C2 before C1; later answers change nothing.
    const auto row = [](const char* id) {
        return QStringLiteral("<REC><COI>%1</COI><CON>%1</CON><MQ>1</MQ><SLP>10</SLP><SHP>12</SHP><SLPC>2</SLPC><SQ>40</SQ>"
                              "<BLP>8</BLP><BHP>9</BHP><BHPC>1</BHPC><BQ>10</BQ></REC>")
            .arg(QLatin1String(id));
    };
    const auto board = [](const QString& rows) {
        return protocolReply(QStringLiteral("commodity_bid_query"),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>5</C></RESULT>"
                                            "<RESULTLIST>%1</RESULTLIST>")
                                 .arg(rows));
    };
    servlet.script(QStringLiteral("commodity_bid_query"), {board(row("C2") + row("C1")), board(QString())});
    memory = setUp(entry);
    ASSERT_TRUE(memory);
    Listing_CustomCommodities::store(directSellM3BoardProfile(), {QStringLiteral("C2"), QStringLiteral("C1")});
    auto* frame = new DirectSellM3_AllOrCustomCommodityFrameVC;
    window->setRootViewController(new NavigationController(frame));
    settle();
    Listing_BoardListVC* all = frame->listPage(0);
    ASSERT_NE(all, nullptr);
    const auto ids = [](const Listing_BoardListVC* list) {
        QStringList out;
        for (const auto& r : list->rows()) out.append(r->commodityID);
        return out;
    };
    ASSERT_TRUE(waitFor([&] { return ids(all) == QStringList{"C2", "C1"}; })) << ids(all).join(u' ').toStdString();

    // The custom page, after its first notice.
    frame->goToTargetPageWithIndex(1);
    settle();
    Listing_BoardListVC* custom = frame->listPage(1);
    ASSERT_NE(custom, nullptr);
    const ModuleProfile& module = directSellM3Profile().module;
    const QString quotes = directSellM3BoardProfile().quoteNotification;
    ModuleNotifications::post(module, quotes);
    settle();
    ASSERT_TRUE(waitFor([&] { return ids(custom) == QStringList{"C2", "C1"}; })) << ids(custom).join(u' ').toStdString();
    // C2 unmarked elsewhere (the search, the other generation's board): the rows wait for
    // their next rebuild.
    Listing_CustomCommodities::store(directSellM3BoardProfile(), {QStringLiteral("C1")});
    const auto noticeSettles = [&] {
        ModuleNotifications::post(module, quotes);
        pumpUntil([] { return false; }, 150);
    };
    noticeSettles();
    EXPECT_EQ(ids(custom), (QStringList{"C2", "C1"})) << "a later notice leaves the rows";
    ModuleProfile twin = module;
    twin.classPrefix = QStringLiteral("DirectSellM6_");
    // The board's poller posts the reload request on its thread; the memory's reload there
    // asks the server.
    runOnWorker([&] { ModuleNotifications::post(twin, directSellM3BoardProfile().reloadCommoditiesNotification); });
    noticeSettles();
    EXPECT_EQ(ids(custom), (QStringList{"C2", "C1"})) << "the other generation's request is not this board's";
    runOnWorker([&] { ModuleNotifications::post(module, directSellM3BoardProfile().reloadCommoditiesNotification); });
    noticeSettles();
    EXPECT_EQ(ids(custom), QStringList{"C1"});
}
