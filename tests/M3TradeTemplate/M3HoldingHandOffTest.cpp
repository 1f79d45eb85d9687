// A holding's close shortcut in the running frame: the summary pops back to the main
// trade frame, which shows the closing side's page; that page's form takes the stored
// hand-off (close, the commodity, the quantity) and clears it, even when the frame made
// the page, and its form, long before.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString hu(const char* s)
{
    return QString::fromUtf8(s);
}

class M3HoldingHandOffTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        M3Trade_NSUserDefaultsTools(profile).setIsFirstGotoBuyOrSellOrder(true);
        M3Trade_NSUserDefaultsTools(profile).setIsFirstGotoHolding(true);
        const M3TradeProfile p = profile;
        Storyboard::registerScreen(hu("BetaM3_Pages"), hu("BetaM3_BuyVC"), [p] { return new M3Trade_OrderPage(p, OrderSide::Buy); });
        Storyboard::registerScreen(hu("BetaM3_Pages"), hu("BetaM3_SellVC"), [p] { return new M3Trade_OrderPage(p, OrderSide::Sell); });
        Storyboard::registerScreen(hu("BetaM3_Pages"), hu("BetaM3_QueryVC"), [] { return new ViewController; });
        servlet.script(hu("query_commodity"),
                       {betaRows("query_commodity",
                                 hu("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><CT_S>10</CT_S><SP_U>11</SP_U><SP_D>9</SP_D></REC>"
                                    "<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><CT_S>10</CT_S><SP_U>11</SP_U><SP_D>9</SP_D></REC>"))});
        servlet.script(hu("directfirmbreed_query"), {betaRows("directfirmbreed_query", QString())});
        servlet.script(hu("sys_time_query"), {betaSysTime(hu("20260105"))});
        servlet.script(hu("commodity_data_query"), {betaRows("commodity_data_query", QString())});
        servlet.script(hu("query_buy_or_sell_quantity"), {protocolResult(hu("query_buy_or_sell_quantity"), 0)});
        // A buy holding of C2: 4 may be sold to close it, 1 bought back of a sell holding.
        servlet.script(hu("holding_query"),
                       {betaRows("holding_query",
                                 hu("<REC><CO_I>C2</CO_I><BU_H>4</BU_H><SE_H>1</SE_H><B_V_H>1</B_V_H><S_V_H>4</S_V_H>"
                                    "<BU_A>10</BU_A><SE_A>10</SE_A><FL_P>-4</FL_P><MAR>100</MAR></REC>"))});
        memory = startSession();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M3SessionTest::TearDown();
    }

    std::shared_ptr<M3Trade_MemoryData> memory;
};

} // namespace

TEST_F(M3HoldingHandOffTest, TheClosingSidesFormTakesTheHandOffWhenTheSummaryPopsBack)
{
    // The quantity each side takes is the summary's, as the hand-off names it.
    const struct {
        const char* name;
        bool buy;
        bool shownBefore;
        int page;
        const char* quantity;
    } cases[] = {{"sell, its page never shown", false, false, 1, "1"},
                 {"buy, its page never shown", true, false, 0, "4"},
                 {"sell, its page shown before", false, true, 1, "1"},
                 {"buy, its page shown before", true, true, 0, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frame = new M3Trade_MainVC(profile, profile.mainPages, profile.changePageNotification);
        // The frame opens on its query page, from whose menu the summary comes.
        frame->setFirstPageIndex(2);
        auto* nav = new NavigationController(frame);
        window->setRootViewController(nav);
        settle();
        if (c.shownBefore) {
            frame->buttonTitleClicked(c.page);
            settle();
            frame->buttonTitleClicked(2);
            settle();
        }
        auto* buyPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(0));
        auto* sellPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(1));
        ASSERT_TRUE(buyPage && sellPage && buyPage->orderCell() && sellPage->orderCell());
        // The trader's last commodity, which an appearance without a hand-off would open.
        M3Trade_NSUserDefaultsTools(profile).setLastOrderArr(
            QVariantList{QVariantMap{{hu("lastTradeID"), hu("t1")}, {hu("lastCommodityID"), hu("C1")}}});

        auto* summary = new M3Trade_HoldingCollectQueryVC(profile);
        nav->pushViewController(summary, false);
        ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 1; }));
        if (c.buy) summary->goRotBuy(0);
        else summary->goRotSell(0);
        settle();

        ASSERT_EQ(frame->currentPage(), c.page);
        M3Trade_OrderPage* shown = c.buy ? buyPage : sellPage;
        EXPECT_TRUE(shown->isAppeared());
        M3Trade_OrderCell* form = shown->orderCell();
        EXPECT_EQ(form->delegateType(), hu("2")) << "a closing order";
        ASSERT_TRUE(form->info());
        EXPECT_EQ(form->info()->commodityID, hu("C2"));
        EXPECT_EQ(form->quantityTF()->text(), hu(c.quantity));
        EXPECT_TRUE(M3Trade_NSUserDefaultsTools(profile).isFromHoilding().isEmpty()) << "taken once";
    }
}
