#include "QuoteSessionFixture.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An order tab that follows the chosen commodity.
class FollowingTab : public ViewController, public QuoteTrade_CommodityFollower {
public:
    void commodityChosen() override { ++chosen; }
    int chosen = 0;
};

class QuoteMainScreenTest : public QuoteSessionTest {
protected:
    void SetUp() override
    {
        QuoteSessionTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QuoteSessionTest::TearDown();
    }
    QuoteTrade_MainViewController* show(QuoteTrade_MainViewController* screen)
    {
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
    // A quotation reply as the quotation thread stores it.
    void quote(const std::shared_ptr<QuoteTrade_MemoryData>& memory, const QString& id, double buy, double sell,
               double high = 30, double low = 5)
    {
        auto item = std::make_shared<QuoteTrade_QuotationItem>();
        item->commodtityID = id;
        item->buyPrice = buy;
        item->sellPrice = sell;
        item->highPrice = high;
        item->lowPrice = low;
        memory->storeQuotations({item}, memory->epoch());
    }
    QString chosenID(const std::shared_ptr<QuoteTrade_MemoryData>& memory) const
    {
        const auto chosen = memory->commodityInfo();
        return chosen ? chosen->commodityID : QString();
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

// Which commodity the screen starts on.
TEST_F(QuoteMainScreenTest, CommodityChoice)
{
    auto memory = startSession();
    struct Case {
        const char* name;
        QString handedIn;
        QString stored;
        const char* chosen;
    } cases[] = {
        {"handed in", QStringLiteral("C2"), QStringLiteral("C3"), "C2"},
        {"stored for the market and trader", QString(), QStringLiteral("C3"), "C3"},
        {"handed in but not listed: the first", QStringLiteral("C9"), QString(), "C1"},
        {"stored but no longer listed: the first", QString(), QStringLiteral("C7"), "C1"},
        {"none: the first", QString(), QString(), "C1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().remove(QStringLiteral("AlphaQcommodityIDm1t1"));
        if (!c.stored.isNull())
            QuoteTrade_NSUserDefaultsTools(profile).setUserDefaultsCommodityID(QStringLiteral("m1"), QStringLiteral("t1"),
                                                                              c.stored);
        auto* screen = new QuoteTrade_MainViewController(profile);
        screen->setCommodityID(c.handedIn);
        show(screen);
        EXPECT_EQ(chosenID(memory), QLatin1String(c.chosen));
        EXPECT_TRUE(screen->txfQuoteInfoName()->text().endsWith(QStringLiteral("(%1)").arg(QLatin1String(c.chosen))));
        // Leaving stores the commodity for the next opening.
        window->setRootViewController(new ViewController);
        settle();
        EXPECT_EQ(QuoteTrade_NSUserDefaultsTools(profile).userDefaultsCommodityID(QStringLiteral("m1"), QStringLiteral("t1")),
                  QLatin1String(c.chosen));
    }
}

// The commodity handed in opens the frame once: the trader's own pick afterwards stays when
// the frame shows again over a screen it pushed (a query, the quotation).
TEST_F(QuoteMainScreenTest, ThePickOutlivesTheHandedInCommodity)
{
    auto memory = startSession();
    auto* screen = new QuoteTrade_MainViewController(profile);
    screen->setCommodityID(QStringLiteral("C2"));
    show(screen);
    ASSERT_EQ(chosenID(memory), QStringLiteral("C2"));
    screen->didSelectRow(screen->mainPickerView(), 2, 0);
    screen->confirmPickerRow();
    ASSERT_EQ(chosenID(memory), QStringLiteral("C3"));
    screen->navigationController()->pushViewController(new ViewController, false);
    settle();
    screen->navigationController()->popViewController(false);
    settle();
    EXPECT_EQ(chosenID(memory), QStringLiteral("C3"));
    EXPECT_EQ(screen->txfQuoteInfoName()->text(), screen->titleForRow(screen->mainPickerView(), 2, 0));
}

// A market without commodities: an empty line, nothing chosen, and a confirmed picker
// changes nothing.
TEST_F(QuoteMainScreenTest, NoCommodities)
{
    auto memory = startSession();
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{});
    auto* screen = show(new QuoteTrade_MainViewController(profile));
    EXPECT_TRUE(screen->txfQuoteInfoName()->text().isEmpty());
    EXPECT_FALSE(memory->commodityInfo());
    screen->didSelectRow(screen->mainPickerView(), 4, 0);
    screen->confirmPickerRow();
    EXPECT_FALSE(memory->commodityInfo());
    EXPECT_EQ(screen->mainPickerView()->numberOfRowsInComponent(0), 0);
}

// The picker: its rows are the list's; a confirmed row becomes the chosen commodity, and a
// row beyond a list that shrank is clamped to its last.
TEST_F(QuoteMainScreenTest, PickerConfirmation)
{
    auto memory = startSession();
    auto* screen = show(new QuoteTrade_MainViewController(profile));
    ASSERT_EQ(screen->mainPickerView()->numberOfRowsInComponent(0), 3);
    EXPECT_EQ(screen->titleForRow(screen->mainPickerView(), 1, 0), QStringLiteral("金 (C2)"));
    screen->didSelectRow(screen->mainPickerView(), 1, 0);
    screen->confirmPickerRow();
    EXPECT_EQ(chosenID(memory), QStringLiteral("C2"));
    EXPECT_EQ(screen->txfQuoteInfoName()->text(), QStringLiteral("金 (C2)"));
    screen->didSelectRow(screen->mainPickerView(), 2, 0);
    const auto list = *memory->commodityInfoArray();
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{list[0], list[1]});
    screen->confirmPickerRow();
    EXPECT_EQ(chosenID(memory), QStringLiteral("C2"));
}

// Only an order tab on show (the first two) is told of the new commodity.
TEST_F(QuoteMainScreenTest, OpenTabsFollowTheCommodity)
{
    QList<QPointer<FollowingTab>> made;
    for (const auto& tab : profile.mainTabs)
        Storyboard::registerScreen(tab.screen.storyboard, tab.screen.identifier, [&made] {
            auto* t = new FollowingTab;
            made.append(t);
            return t;
        });
    auto memory = startSession();
    auto* screen = new QuoteTrade_MainViewController(profile);
    screen->setSelectWithE_IssueFunctionKey(2);
    show(screen);
    ASSERT_EQ(made.size(), 3) << "every tab is made at load";
    screen->confirmPickerRow();
    for (const auto& t : made) EXPECT_EQ(t->chosen, 0);
    screen->tabs()->buttonTitleClicked(0);
    screen->confirmPickerRow();
    EXPECT_EQ(made[0]->chosen, 1);
    EXPECT_EQ(made[1]->chosen, 0);
    Storyboard::remove(profile.mainTabs.first().screen.storyboard);
}

TEST(QuoteMainScreen, DecimalsOfThePriceStep)
{
    struct Case {
        const char* spread;
        int decimals;
        const char* shown;   // 1234.5678 with that many decimals
    } cases[] = {{"0.01", 2, "1234.57"}, {"0.5", 1, "1234.6"}, {"1", 0, "1235"}, {"0.001", 3, "1234.568"},
                 {"0.10", 1, "1234.6"}, {"", 0, "1235"},
                 // A step that does not read: two decimals, never a price rounded to a whole number.
                 {"十二点五", 2, "1234.57"}, {"NaN", 2, "1234.57"}, {"inf", 2, "1234.57"}, {"1e400", 2, "1234.57"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        const int n = QuoteTrade_MainViewController::decimalsOfSpread(QString::fromLatin1(c.spread));
        EXPECT_EQ(n, c.decimals);
        EXPECT_EQ(QuoteTrade_MainViewController::StringWithDouble(1234.5678, n), QLatin1String(c.shown));
    }
}

// The header: prices with the step's decimals, and the direction of the buy price's move
// on both boxes; an unchanged buy price keeps the last direction.
TEST_F(QuoteMainScreenTest, QuoteHeaderAndArrows)
{
    auto memory = startSession();
    auto* screen = new QuoteTrade_MainViewController(profile);
    screen->setCommodityID(QStringLiteral("C1"));   // price step 0.5
    show(screen);
    EXPECT_EQ(screen->labBuyPrice()->text(), QStringLiteral("--"));
    EXPECT_TRUE(screen->buyArrow().isEmpty());

    quote(memory, QStringLiteral("C1"), 10.25, 10.75);
    screen->updataQuotation();
    EXPECT_EQ(screen->labBuyPrice()->text(), QStringLiteral("10.2"));
    EXPECT_EQ(screen->labSellPrice()->text(), QStringLiteral("10.8"));
    EXPECT_TRUE(screen->labHeightPrice()->text().endsWith(QStringLiteral("30.0")));
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("upBuySell"));
    EXPECT_EQ(screen->sellArrow(), QStringLiteral("upBuySell"));
    EXPECT_EQ(screen->buyBoxColor(), QuoteTrade_MainViewController::kRisingColor);

    quote(memory, QStringLiteral("C1"), 10.25, 11.0);   // same buy price
    screen->updataQuotation();
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("upBuySell"));

    quote(memory, QStringLiteral("C1"), 9.5, 12.0);   // buy falls while sell rises
    screen->updataQuotation();
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("DownBuySell"));
    EXPECT_EQ(screen->sellArrow(), QStringLiteral("DownBuySell"));
    EXPECT_EQ(screen->sellBoxColor(), QuoteTrade_MainViewController::kFallingColor);

    // Another commodity's quotation changes nothing on this header.
    quote(memory, QStringLiteral("C2"), 1, 2);
    screen->updataQuotation();
    EXPECT_EQ(screen->labBuyPrice()->text(), QStringLiteral("9.5"));
}

// A module whose header shows each side's own move.
TEST_F(QuoteMainScreenTest, PerSideArrows)
{
    QuoteTradeProfile sided = profile;
    sided.perSideArrows = true;
    auto memory = startSession();
    auto* screen = new QuoteTrade_MainViewController(sided);
    show(screen);
    quote(memory, QStringLiteral("C1"), 10, 11);
    screen->updataQuotation();
    quote(memory, QStringLiteral("C1"), 9, 12);
    screen->updataQuotation();
    EXPECT_EQ(screen->buyArrow(), QStringLiteral("DownBuySell"));
    EXPECT_EQ(screen->sellArrow(), QStringLiteral("upBuySell"));
    EXPECT_EQ(screen->sellBoxColor(), QuoteTrade_MainViewController::kRisingColor);
}

// The header redraws on this module's quotation posts, moved to the GUI thread.
TEST_F(QuoteMainScreenTest, HeaderFollowsThePoller)
{
    server.script(QStringLiteral("bin11"), {alphaQuotations({}), alphaQuotations({QuoteBytes().alphaItem(QStringLiteral("C1"), 20, 21)})});
    auto memory = startSession();
    auto* screen = show(new QuoteTrade_MainViewController(profile));
    ASSERT_TRUE(tick());
    EXPECT_TRUE(pumpUntil([&] { return screen->labBuyPrice()->text() == QStringLiteral("20.0"); }));
}

TEST_F(QuoteMainScreenTest, GoingToQuotation)
{
    auto memory = startSession();
    auto* screen = new QuoteTrade_MainViewController(profile);
    screen->setCommodityID(QStringLiteral("C3"));
    show(screen);
    screen->buttonGoQuotation();
    ASSERT_EQ(facade.quotations.size(), 1);
    EXPECT_EQ(facade.quotations[0].tradeModeID, QStringLiteral("9"));
    EXPECT_EQ(facade.quotations[0].marketID, QStringLiteral("m1"));
    EXPECT_EQ(facade.quotations[0].commodityID, QStringLiteral("C3"));
}

// A module without the commodity line shows its tabs from the top.
TEST_F(QuoteMainScreenTest, FrameWithoutCommodityLine)
{
    QuoteTradeProfile bare = profile;
    bare.showsCommodityLine = false;
    startSession();
    auto* screen = show(new QuoteTrade_MainViewController(bare));
    EXPECT_FALSE(screen->txfQuoteInfoName()->isVisibleTo(screen));
    EXPECT_EQ(screen->tabs()->geometry().top(), 0);
    EXPECT_EQ(screen->tabs()->pageCount(), 3);
}
