// The buy and sell pages on the invented module's session: the holding list from
// "hold_query" (full load, merge, closed lines, the sell page's full replies), broadcasts
// acted on only by the page shown last, the trade day emptying the stamp, a search result
// changing the forms, and the guide shown once for both pages.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderPage.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "support/WholeText.h"
#include "support/WorkerDoor.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

QString holdRow(const char* id, const char* side, const char* quantity)
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HAP>10</HAP><HQ>%3</HQ><OFQ>1</OFQ><GQ>0</GQ><HM>20.00</HM>"
                          "<HPL>5</HPL></REC>")
        .arg(QLatin1String(id), QLatin1String(side), QLatin1String(quantity));
}

QByteArray holdReply(const QString& rows, const char* stamp)
{
    return replyDocument("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT>"
                                                      "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                           .arg(QLatin1String(stamp), rows));
}

class M6OrderPageTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        M6Trade_NSUserDefaultsTools(profile).setIsFirstGotoBuyOrSellOrder(true);
        server.script(QStringLiteral("commodity_data_query"),
                      {resultOnly("commodity_data_query", 0, QString(), QStringLiteral("<TC>0</TC>"))});
        server.script(QStringLiteral("query_buyorsell_quantity"), {resultOnly("query_buyorsell_quantity", 0, QString(), t("<Q>3</Q>"))});
        memory = startSession();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M6SessionTest::TearDown();
    }
    M6Trade_OrderPage* show(M6OrderSide side)
    {
        auto* page = new M6Trade_OrderPage(profile, side);
        window->setRootViewController(new NavigationController(page));
        settle();
        return page;
    }
    // The buy page on the trader's first visit, before the guide was ever dismissed.
    M6Trade_OrderPage* showFirstVisit()
    {
        server.script(t("hold_query"), {holdReply(QString(), "s1")});
        M6Trade_NSUserDefaultsTools(profile).setIsFirstGotoBuyOrSellOrder(false);
        return show(M6OrderSide::Buy);
    }
    QStringList lines(M6Trade_OrderPage* page) const
    {
        QStringList out;
        for (const auto& l : page->positionInfoArray()) out << l.commodityID + t(" ") + l.buySellSign + t(" ") + l.positionQuantity;
        return out;
    }
    bool answered(int n) { return waitFor([&] { return server.count(t("hold_query")) >= n; }) && (settle(), true); }

    std::shared_ptr<M6Trade_MemoryData> memory;
};

} // namespace

TEST_F(M6OrderPageTest, BuyPageLoadsThenMerges)
{
    server.script(t("hold_query"), {holdReply(holdRow("C2", "2", "4") + holdRow("C1", "1", "3") + holdRow("C2", "1", "2"), "s1"),
                                    holdReply(holdRow("C1", "1", "7"), "s2"),
                                    holdReply(holdRow("C2", "1", "0") + holdRow("C3", "2", "1"), "s3")});
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 3; }));
    EXPECT_EQ(lines(page), QStringList({t("C1 1 3"), t("C2 1 2"), t("C2 2 4")}));
    EXPECT_EQ(page->positionInfoArray().first().commodityName, t("商品1"));
    EXPECT_EQ(page->maxUpdateTime(), t("s1"));
    EXPECT_EQ(server.element(t("hold_query"), t("UT")), QString()) << "the first query asks for everything";
    EXPECT_EQ(page->gridBackgroundView()->numberOfRowsInSection(2), 3);

    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return lines(page).first() == t("C1 1 7"); }));
    EXPECT_EQ(server.element(t("hold_query"), t("UT")), t("s1"));
    EXPECT_EQ(lines(page), QStringList({t("C1 1 7"), t("C2 1 2"), t("C2 2 4")})) << "replaced in place";

    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == t("s3"); }));
    EXPECT_EQ(lines(page), QStringList({t("C1 1 7"), t("C2 2 4"), t("C3 2 1")})) << "closed line gone, new one sorted in";
}

// A holding line whose side does not read names no side: neither buy nor sell is made up
// for it, also in a row that showed a side before.
TEST_F(M6OrderPageTest, AHoldingLineWhoseSideDoesNotReadShowsNoSide)
{
    const Bundle bundle = profile.module.bundle();
    const struct {
        const char* side;
        bool shown;
        const char* key;   // the side's text, when shown
    } cases[] = {{"1", true, "buy"}, {"2", true, "sell"}, {"abc", false, nullptr}, {"2", true, "sell"},
                 {"", false, nullptr}, {"3", false, nullptr}, {"NaN", false, nullptr}, {" 1", true, "buy"}};
    M6Trade_PositionSummaryCell cell(profile, t("holdingCell"));
    for (const auto& c : cases) {
        M6Trade_BuySellPositionInfoVO line;
        line.commodityID = t("C1");
        line.buySellSign = t(c.side);
        line.positionQuantity = t("3");
        cell.matchaDataWithVO(line);
        EXPECT_EQ(cell.buySellSignLabel()->isVisibleTo(&cell), c.shown) << c.side;
        EXPECT_EQ(cell.buySellSignLabel()->text(), c.key ? bundle.localizedString(t(c.key)) : QString()) << c.side;
    }
}

// A holding line shows what it holds and what is free to close, held less frozen, with every
// digit of a whole quantity past 2^53, where doubles would take 1 from 2^53 + 1 and show
// 9007199254740991.
TEST_F(M6OrderPageTest, AHoldingLineShowsItsFreeQuantityWithEveryDigit)
{
    const struct {
        const char* held;
        const char* frozen;
        const char* shown;
    } cases[] = {
        {"3", "1", "3/2"},
        {"3", "", "3/3"},
        {"9007199254740993", "1", "9007199254740993/9007199254740992"},
        {"1234567890123456789", "1234567890123456788", "1234567890123456789/1"},
        {"3", "abc", "3/--"},
    };
    M6Trade_PositionSummaryCell cell(profile, t("holdingCell"));
    for (const auto& c : cases) {
        M6Trade_BuySellPositionInfoVO line;
        line.commodityID = t("C1");
        line.buySellSign = t("1");
        line.positionQuantity = t(c.held);
        line.frozenQuantity = t(c.frozen);
        cell.matchaDataWithVO(line);
        EXPECT_EQ(cell.contractTransferLabel()->text(), t(c.shown)) << c.held << " " << c.frozen;
    }
}

// After a centre restart its stamps start again: a reply below the page's stamp makes the
// page drop its lines and ask for the whole list, so the old centre's holdings go.
TEST_F(M6OrderPageTest, BuyPageAsksForTheWholeListWhenTheCentresStampRunsBehind)
{
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3"), "40"), holdReply(QString(), "3"),
                                    holdReply(holdRow("C2", "1", "2"), "5")});
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == t("40"); }));
    EXPECT_EQ(lines(page), QStringList{t("C1 1 3")});

    page->queryHoldings();
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(server.element(t("hold_query"), t("UT")), QString()) << "the whole list";
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == t("5"); }));
    EXPECT_EQ(lines(page), QStringList{t("C2 1 2")}) << "the old centre's holding is gone";
    EXPECT_EQ(server.count(t("hold_query")), 3);
}

TEST_F(M6OrderPageTest, SellPageAlwaysLoadsTheWholeList)
{
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3") + holdRow("C2", "2", "2"), "s1"),
                                    holdReply(holdRow("C2", "2", "2"), "s2"), holdReply(QString(), "s3")});
    M6Trade_OrderPage* page = show(M6OrderSide::Sell);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 2; }));
    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == t("s2"); }));
    EXPECT_EQ(server.element(t("hold_query"), t("UT")), QString()) << "the sell page never sends its stamp";
    EXPECT_EQ(lines(page), QStringList{t("C2 2 2")}) << "a full reply drops the closed holding";
    EXPECT_FALSE(page->noDataView());

    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == t("s3"); }));
    EXPECT_TRUE(page->positionInfoArray().isEmpty());
    ASSERT_TRUE(page->noDataView());
    EXPECT_EQ(page->noDataView()->height(), 112);
}

// The page shown again and again while the centre holds its holdings answer asks once, and a
// change asked meanwhile (an accepted order's broadcast) leaves once, after it. The held
// queries failing while a screen covers the page are not told over that screen; a failure
// of the page shown is told over it.
TEST_F(M6OrderPageTest, APageShownAgainWhileItsHoldingsAreHeldAsksOnce)
{
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3"), "s1")});
    auto held = std::make_shared<FailExchange>();
    held->setUrlPrefix(server.url(QString::fromLatin1(kAlphaTradePath)));
    held->setBodyMarker("hold_query");
    held->setFault(FailExchange::Fault::StallAfterHeaders);
    const ScopedExchange scoped(held);
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(held->waitUntilFaulting(10000)) << "the holdings query never left";
    NavigationController* nav = page->navigationController();
    ASSERT_TRUE(nav);
    for (int i = 0; i < 15; ++i) {
        nav->pushViewController(new ViewController, false);
        settle();
        nav->popViewController(false);
        settle();
    }
    page->queryHoldings();
    page->queryHoldings();
    settle();
    EXPECT_EQ(server.count(t("hold_query")), 1) << "one query out";
    EXPECT_TRUE(page->isQueryingHoldings());

    nav->pushViewController(new ViewController, false);
    settle();
    held->timeOut();
    ASSERT_TRUE(waitFor([&] { return server.count(t("hold_query")) == 2 && !page->isQueryingHoldings(); }))
        << "the change asked once more after the held query";
    settle();
    EXPECT_EQ(alertMessages(), QStringList()) << "a covered page's failures rose over the screen on top";

    nav->popViewController(false);
    const QString busy = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(busy); })) << "the page shown heard nothing of its failure";
    EXPECT_EQ(server.count(t("hold_query")), 3);
    EXPECT_EQ(alertMessages(), QStringList{busy});
}

TEST_F(M6OrderPageTest, RefusedQueryChangesNothing)
{
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3"), "s1"), resultOnly("hold_query", -9, t("忙"))});
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 1; }));
    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("忙")); })) << alertMessages().join(t("|")).toStdString();
    EXPECT_EQ(lines(page), QStringList{t("C1 1 3")});
    EXPECT_EQ(page->maxUpdateTime(), t("s1"));
}

TEST_F(M6OrderPageTest, BroadcastsReachOnlyThePageShownLast)
{
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3"), "s1")});
    auto* buy = new M6Trade_OrderPage(profile, M6OrderSide::Buy);
    auto* sell = new M6Trade_OrderPage(profile, M6OrderSide::Sell);
    auto* nav = new NavigationController(buy);
    window->setRootViewController(nav);
    settle();
    nav->pushViewController(sell, false);
    settle();
    ASSERT_EQ(M6Trade_OrderPage::currentBuySellVC(profile), sell);
    ASSERT_TRUE(waitFor([&] { return buy->maxUpdateTime() == t("s1") && sell->maxUpdateTime() == t("s1"); }));

    const int before = server.count(t("hold_query"));
    NotificationCenter::defaultCenter().post(t("receiveTradeBackM6"));
    ASSERT_TRUE(waitFor([&] { return server.count(t("hold_query")) == before + 1; }));
    pumpFor(1200);
    EXPECT_EQ(server.count(t("hold_query")), before + 1) << "one page queries: the current one";

    // A new trade day empties every loaded page's stamp, the quiet one's too. The day is
    // announced by the system-time thread, off the GUI thread.
    runOnWorker([&] { return NotificationCenter::defaultCenter().post(profile.tradeDayChangedNotification()); });
    EXPECT_TRUE(waitFor([&] { return buy->maxUpdateTime().isEmpty(); }));
}

TEST_F(M6OrderPageTest, SearchResultChangesTheFormsAndRemembersIt)
{
    server.script(t("hold_query"), {holdReply(QString(), "s1")});
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(page->orderCell());
    auto c4 = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    c4->commodityID = t("C4");
    const M6Trade_NSUserDefaultsTools tools(profile);
    tools.setLastOrderArr(QVariantList{QVariantMap{{t("lastTradeID"), t("t1")}, {t("lastCommodityID"), t("C2")}}});
    page->searchFinished(c4);
    EXPECT_EQ(page->orderCell()->info()->commodityID, t("C4"));
    const QVariantList stored = tools.lastOrderArr();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toMap().value(t("lastCommodityID")).toString(), t("C4"));
    page->searchFinished(nullptr);
    EXPECT_EQ(page->orderCell()->info()->commodityID, t("C4")) << "no choice changes nothing";
}

TEST_F(M6OrderPageTest, HoldingTappedChoosesItsCommodity)
{
    server.script(t("hold_query"), {holdReply(holdRow("C3", "2", "3"), "s1")});
    M6Trade_OrderPage* page = show(M6OrderSide::Sell);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 1; }));
    page->holdingTapped(0);
    EXPECT_EQ(page->orderCell()->info()->commodityID, t("C3"));
    EXPECT_EQ(page->orderCell()->commodityTF()->text(), t("C3(商品3)"));
}

TEST_F(M6OrderPageTest, HoldingQuotationJumpCarriesTheModulesTradeMode)
{
    QuotationFacade quotations;
    M6TradeSession s = *memory->session();
    s.tradeManagerCommunicate = &quotations;
    memory->setSession(s);
    server.script(t("hold_query"), {holdReply(holdRow("C1", "1", "3") + holdRow("C3", "2", "3"), "s1")});
    M6Trade_OrderPage* page = show(M6OrderSide::Sell);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 2; }));
    auto* cell = qobject_cast<M6Trade_PositionSummaryCell*>(page->gridBackgroundView()->cellForRowAtIndexPath({2, 1}));
    ASSERT_NE(cell, nullptr);
    cell->goQuotation()->click();
    ASSERT_EQ(quotations.asked.size(), 1);
    EXPECT_EQ(quotations.asked.first().tradeModeID, profile.module.tradeModeID);
    EXPECT_NE(quotations.asked.first().tradeModeID, t("4")) << "the invented module's own mode, not the time-bargain one";
    EXPECT_EQ(quotations.asked.first().marketID, memory->session()->marketID);
    EXPECT_EQ(quotations.asked.first().commodityID, t("C3")) << "the second line's commodity";
    page->goQuotationClicked(2);
    EXPECT_EQ(quotations.asked.size(), 1) << "a row past the lines opens nothing";
}

TEST_F(M6OrderPageTest, TheGuideShowsOnceForBothPages)
{
    M6Trade_NSUserDefaultsTools tools(profile);
    M6Trade_OrderPage* buy = showFirstVisit();
    ASSERT_TRUE(buy->guideView());
    EXPECT_EQ(buy->guideView()->parentWidget(), window.get());
    buy->tapGuide();
    ASSERT_TRUE(buy->guideView()) << "the second step";
    EXPECT_FALSE(tools.isFirstGotoBuyOrSellOrder());
    buy->tapGuide();
    EXPECT_FALSE(buy->guideView());
    EXPECT_TRUE(tools.isFirstGotoBuyOrSellOrder());

    M6Trade_OrderPage* sell = show(M6OrderSide::Sell);
    EXPECT_FALSE(sell->guideView());
}

// The guide lies on the window but goes with its page: a screen pushed over the page (trade
// management's logon again after the centre restarted) is not left under the veil, and the
// untapped guide comes back with the page.
TEST_F(M6OrderPageTest, TheGuideGoesWithItsPageWhileAnotherScreenCoversIt)
{
    M6Trade_NSUserDefaultsTools tools(profile);
    M6Trade_OrderPage* buy = showFirstVisit();
    ASSERT_TRUE(buy->guideView());
    EXPECT_TRUE(buy->guideView()->isVisible());
    NavigationController* nav = buy->navigationController();
    ASSERT_TRUE(nav);
    auto* logonAgain = new ViewController;
    nav->pushViewController(logonAgain, false);
    settle();
    ASSERT_TRUE(buy->guideView()) << "covered, not dismissed";
    EXPECT_FALSE(buy->guideView()->isVisible());
    const QPoint middle = logonAgain->mapTo(window.get(), logonAgain->rect().center());
    QWidget* under = window->childAt(middle);
    EXPECT_TRUE(under == logonAgain || logonAgain->isAncestorOf(under)) << "the covering screen takes the taps";

    nav->popViewController(false);
    settle();
    ASSERT_TRUE(buy->guideView());
    EXPECT_TRUE(buy->guideView()->isVisible());
    EXPECT_FALSE(tools.isFirstGotoBuyOrSellOrder());
    buy->tapGuide();
    buy->tapGuide();
    EXPECT_TRUE(tools.isFirstGotoBuyOrSellOrder());
}

// The close button of a holding card leads, through the frame, to the order page of the
// other side, on close in normal mode for that commodity: also when that page is made by
// this very hand-over and the trader has a remembered commodity from an earlier visit.
TEST_F(M6OrderPageTest, ClosingFromAHoldingOpensTheOtherSideOnClose)
{
    const QString pages = t("AlphaM6_Pages");
    Storyboard::registerScreen(pages, t("AlphaM6_OneVC"), [this] { return new M6Trade_OrderPage(profile, M6OrderSide::Buy); });
    Storyboard::registerScreen(pages, t("AlphaM6_TwoVC"), [this] { return new M6Trade_OrderPage(profile, M6OrderSide::Sell); });
    Storyboard::registerScreen(pages, t("AlphaM6_ThreeVC"), [this] { return new M6Trade_OrderVC(profile); });
    struct Case {
        const char* name;
        const char* side;        // of the holding
        qint64 page;             // the order page that closes it
        bool visitedBefore;      // the closing page was shown (and left) earlier
    };
    const Case cases[] = {
        {"buy holding, sell page made by the hand-over", "1", 1, false},
        {"sell holding, buy page made by the hand-over", "2", 0, false},
        {"buy holding, sell page shown before", "1", 1, true},
        {"sell holding, buy page shown before", "2", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(t("hold_query"), {holdReply(holdRow("C3", c.side, "3"), "s1")});
        // An earlier visit of an order page left a remembered commodity for the trader.
        M6Trade_NSUserDefaultsTools(profile).setLastOrderArr(
            QVariantList{QVariantMap{{t("lastTradeID"), t("t1")}, {t("lastCommodityID"), t("C1")}}});
        auto* frame = new M6Trade_MainFrameVC(profile);
        frame->setFirstPageIndex(c.visitedBefore ? c.page : 2);
        window->setRootViewController(new NavigationController(frame));
        settle();
        if (c.visitedBefore) {
            frame->buttonTitleClicked(2);
            settle();
        }
        auto* holdings = qobject_cast<M6Trade_OrderVC*>(frame->pageController(2));
        ASSERT_TRUE(holdings);
        Button* close = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (Button* b : holdings->findChildren<Button*>(t("buySellTransferButton")))
                if (b->isVisible()) close = b;
            return close != nullptr;
        }));
        close->click();
        settle();
        ASSERT_EQ(frame->currentPage(), c.page);
        auto* page = qobject_cast<M6Trade_OrderPage*>(frame->pageController(int(c.page)));
        ASSERT_TRUE(page && page->orderCell());
        EXPECT_EQ(page->orderCell()->delegateType(), t("2")) << "close, not open";
        EXPECT_EQ(page->orderCell()->cmType(), t("1")) << "normal close mode";
        ASSERT_TRUE(page->orderCell()->info());
        EXPECT_EQ(page->orderCell()->info()->commodityID, t("C3"));
        EXPECT_TRUE(M6Trade_NSUserDefaultsTools(profile).isFromHoilding().isEmpty()) << "taken once";
        window->setRootViewController(new ViewController);
        settle();
    }
    Storyboard::remove(pages);
}

// The holding strip under the form: its column titles whole in a phone-wide page, and its
// profit following the market while the page is shown.
TEST_F(M6OrderPageTest, HoldingStripTitlesFitAndItsProfitFollowsTheQuotation)
{
    server.script(t("hold_query"),
                  {holdReply(holdRow("C2", "1", "3"), "s1"),
                   holdReply(t("<REC><COI>C2</COI><BS>1</BS><HAP>10</HAP><HQ>3</HQ><OFQ>1</OFQ><GQ>0</GQ><HM>20.00</HM>"
                               "<HPL>9.5</HPL></REC>"),
                             "s2")});
    window->resize(390, 844);
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 1; }));

    auto* titles = qobject_cast<M6Trade_PositionTitleCell*>(page->gridBackgroundView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(titles);
    ASSERT_EQ(titles->titleLabels().size(), 5);
    for (Label* l : titles->titleLabels()) {
        EXPECT_GT(l->width(), 0);
        EXPECT_LE(QFontMetricsF(l->effectiveFont()).horizontalAdvance(l->text()), l->width() + 0.5)
            << l->text().toStdString() << " cut";
    }

    auto profit = [&] {
        auto* cell = qobject_cast<M6Trade_PositionSummaryCell*>(page->gridBackgroundView()->cellForRowAtIndexPath({2, 0}));
        return cell ? cell->orderProfit()->text() : QString();
    };
    EXPECT_EQ(profit(), t("5.00"));
    const int before = server.count(t("hold_query"));
    // The market of the held commodity moves: the page asks again and shows the new profit.
    auto quote = [&](const char* id, const char* last) {
        auto reply = std::make_shared<M6Trade_CommodityQuotationResponseVO>();
        reply->resultList = std::make_shared<RecordListVO<M6Trade_CommodityQuotationResponseRecVO>>(
            M6Trade_CommodityQuotationResponseVO::staticListTable());
        auto rec = std::make_shared<M6Trade_CommodityQuotationResponseRecVO>();
        rec->commodityID = t(id);
        rec->currentPrice = t(last);
        reply->resultList->recs.append(rec);
        NotificationCenter::defaultCenter().post(profile.commodityQuotationNotification(), reply);
    };
    quote("C2", "10.5");
    ASSERT_TRUE(waitFor([&] { return profit() == t("9.50"); }));
    EXPECT_EQ(server.count(t("hold_query")), before + 1);
    // A commodity not held, or the same price again, asks nothing.
    quote("C4", "11");
    quote("C2", "10.5");
    pumpFor(300);
    EXPECT_EQ(server.count(t("hold_query")), before + 1);
}

namespace {

// A holding line of 19 digits shows what it holds and what is free to close whole and
// readable at every phone width, never shrunk to a hairline or cut.
TEST_F(M6OrderPageTest, AHoldingLineShowsLongQuantitiesWholeAtEveryPhoneWidth)
{
    server.script(t("hold_query"), {holdReply(holdRow("C2", "1", "1234567890123456789"), "s1")});
    M6Trade_OrderPage* page = show(M6OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->positionInfoArray().size() == 1; }));
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        settle();
        auto* line = qobject_cast<M6Trade_PositionSummaryCell*>(page->gridBackgroundView()->cellForRowAtIndexPath({2, 0}));
        ASSERT_NE(line, nullptr);
        ASSERT_LE(line->width(), width);
        ASSERT_GE(line->width(), width - 20) << "the line takes the table's width";
        EXPECT_EQ(line->contractTransferLabel()->text(), t("1234567890123456789/1234567890123456788"));
        EXPECT_TRUE(test::showsWholeText(*line->contractTransferLabel()));
    }
}

} // namespace
