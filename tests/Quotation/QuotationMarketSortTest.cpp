// The rankings as a trader meets them: nine sections cut from one reply, collapsed
// sections kept across the two groups, the other group's reply kept for later, the row
// texts and colours, the 3 s refresh on the clock and the detail opened from a row.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_MarketSortVC.h"
#include "Quotation/CustomView/Quotation_MarketSortCell.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Drives the ranking screen from a reply to its labels, using rows whose commodity IDs are their
// own list indexes, so an expected ID tells which index was picked. The fixture puts the screen in
// a navigation controller and window, feeds it replies through the response processing on a second
// thread, and reads its requests by emptying the send queue. A reply reaches the screen later than
// it is processed, so tests run the event loop before they look. The section arithmetic and the
// cell are tested apart from the screen.
QList<Quotation_MarketSort> ranking(int n, const char* market = "41", quint8 status = 0)
{
    QList<Quotation_MarketSort> list;
    for (int i = 0; i < n; ++i) {
        Quotation_MarketSort row;
        row.marketID = QLatin1String(market);
        row.commodityID = QString::number(i);
        row.commodotyName = QStringLiteral("品%1").arg(i);
        row.curPrice = 10.126f;
        row.status = status;
        row.value = 3.456f;
        list << row;
    }
    return list;
}

TEST(QuotationMarketSortSectionsTest, NRowsGiveNineSectionsAndLeftoversAreNotShown)
{
    using namespace Quotation_MarketSortSections;
    // 95 / 9 gives 10 rows a section, so section 8, row 9 is index 8 * 10 + 9 = 89 and rows 90 to
    // 94 fall outside. Row 10 of section 0 must be refused although index 10 exists, because that
    // is the first row of section 1.
    const auto list = ranking(95);
    EXPECT_EQ(rowsPerSection(list.size()), 10);
    ASSERT_TRUE(rowAt(list, 8, 9));
    EXPECT_EQ(rowAt(list, 8, 9)->commodityID, QStringLiteral("89"));
    EXPECT_EQ(rowAt(list, 1, 0)->commodityID, QStringLiteral("10"));
    EXPECT_FALSE(rowAt(list, 0, 10));
    EXPECT_FALSE(rowAt(ranking(8), 0, 0));   // fewer than nine rows show nothing
    // Value texts by section: rates with "%", the volume ratio plain, money shortened.
    EXPECT_EQ(valueText(0, 3.456f), QStringLiteral("3.46%"));
    EXPECT_EQ(valueText(5, 3.456f), QStringLiteral("3.46"));
    // 亿 is 10^8, so 250,000,000 becomes 2.50.
    EXPECT_EQ(valueText(8, 250000000.0f), QStringLiteral("2.50亿"));
}

class QuotationMarketSortTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();
        m->setRhColor(std::make_shared<const Quotation_RHColor>(0));
        m->updateMarketData(QStringLiteral("41"), [](Quotation_MarketData& d) { d.marketName = QStringLiteral("远期"); });
        // Screens registered here must not outlive the test: others pick the first detail screen.
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        // A plain controller takes the place of the detail screen; its object name is what the
        // row-tap test looks for at the top of the navigation stack.
        Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("detail"), [] {
            auto* detail = new ViewController;
            detail->setObjectName(QStringLiteral("detail"));
            return detail;
        });
        QuotationCommunicate::registerScreens();
        window = std::make_unique<MainWindow>();
        // The cast yields null if the storyboard built nothing or another type. The assertion then
        // ends SetUp and GoogleTest skips the test body.
        screen = qobject_cast<Quotation_MarketSortVC*>(
            Storyboard::instantiate(QStringLiteral("Quotation_MarketSortVC"), QStringLiteral("Quotation_MarketSortVC")));
        ASSERT_TRUE(screen);
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, because the screen works with that
        // fixture's memory and clock.
        window.reset();
        settle();
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        QuotationFixture::TearDown();
    }
    static void arrive(qint64 tradeMode, QList<Quotation_MarketSort> rows)
    {
        auto reply = std::make_shared<Quotation_MarketSortResponseVO>();
        reply->tradeMode = tradeMode;
        reply->num = 10;
        reply->marketSortArray = std::move(rows);
        // The join means processing has finished when this returns, but the main thread still has
        // to run its events before the screen shows the rows.
        std::thread receive([reply] { Quotation_ResponseProcessing::processResponseVO(*memory(), reply); });
        receive.join();
    }
    // Takes the whole queue, so requests of other types are dropped and a second call reports just
    // what was queued since the first.
    static QList<QByteArray> sent(quint8 type)
    {
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests())
            if (r->getProtocolType() == type) out << r->bytes();
        return out;
    }
    std::unique_ptr<MainWindow> window;
    QPointer<Quotation_MarketSortVC> screen;
    QPointer<NavigationController> nav;
};

TEST_F(QuotationMarketSortTest, AsksOnAppearingAndEveryThreeSeconds)
{
    // 1B is type 27, and the 2 after it is the trade mode of the group shown first.
    EXPECT_EQ(sent(27), QList<QByteArray>({hex("1B 00000002 0000000A")}));
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    ASSERT_TRUE(screen->askDataThread());
    // The refresh thread must already be asleep on the test clock, or the time advanced next might
    // not count towards its 3 s wait.
    ASSERT_TRUE(clock->waitForSleepers(1));
    advance(3000);
    // The condition looks at the queue without emptying it, which leaves the request for sent() to
    // take.
    ASSERT_TRUE(pumpUntil([&] { return !memory()->sendThread()->queuedRequests().isEmpty(); }));
    EXPECT_EQ(sent(27), QList<QByteArray>({hex("1B 00000002 0000000A")}));
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_FALSE(screen->askDataThread());
}

TEST_F(QuotationMarketSortTest, TheOtherGroupsReplyIsKeptAndCollapsedSectionsStay)
{
    arrive(2, ranking(90));
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 90; }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    EXPECT_EQ(screen->cells().size(), 90);
    arrive(1, ranking(18, "41", 1));
    // Gives a wrongly displayed reply time to replace the 90 rows before they are counted again.
    pumpFor(30);
    EXPECT_EQ(screen->dataArray().size(), 90);

    screen->headerClick(0);
    EXPECT_TRUE(screen->isCollapsed(0));
    // 90 / 9 = 10 rows a section, so collapsing one leaves 80 cells.
    EXPECT_EQ(screen->cells().size(), 80);
    screen->segmentClick(1);
    EXPECT_EQ(screen->tradeID(), 1);
    EXPECT_EQ(screen->dataArray().size(), 18);   // the kept reply, at once
    EXPECT_TRUE(screen->isCollapsed(0));
    // 18 / 9 = 2 rows a section; with section 0 still collapsed, 8 * 2 = 16 cells are left.
    EXPECT_EQ(screen->cells().size(), 16);
    // The request for trade mode 2 made on appearing has not been taken yet, hence last().
    EXPECT_EQ(sent(27).last(), hex("1B 00000001 0000000A"));

    // A tapped row opens its detail in the group's trade mode.
    screen->didSelectRow(1, 0);
    settle();
    // Section 1, row 0 is index 1 * 2 + 0 = 2 of the kept reply, whose commodity ID is "2".
    EXPECT_EQ(memory()->curCommodityInfo(), Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("2")));
    // The detail gets mode "4" although the group's own ID, as sent in requests, is 1; the two
    // numberings are separate.
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("4"));
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("detail"));
}

TEST_F(QuotationMarketSortTest, RowTextsAndColours)
{
    const Quotation_RHColor scheme(0);
    struct Case {
        int section;
        quint8 status;
        QColor price, value;
    };
    // Status 0 colours as a rise, 1 as a fall and 2 as unchanged. The price follows it in all five
    // cases, the value just in sections 0 to 2.
    const QList<Case> cases = {
        {0, 0, scheme.color(Quotation_RHColor::clIncrease), scheme.color(Quotation_RHColor::clIncrease)},
        {1, 1, scheme.color(Quotation_RHColor::clDecrease), scheme.color(Quotation_RHColor::clDecrease)},
        {2, 2, scheme.color(Quotation_RHColor::clEqual), scheme.color(Quotation_RHColor::clEqual)},
        // Consign rates and money never take the status colour.
        {6, 0, scheme.color(Quotation_RHColor::clIncrease), scheme.color(Quotation_RHColor::clEqual)},
        {8, 1, scheme.color(Quotation_RHColor::clDecrease), scheme.color(Quotation_RHColor::clEqual)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        Quotation_MarketSortCell cell;
        cell.sectionIndex = c.section;
        cell.setData(ranking(1, "41", c.status).first());
        EXPECT_EQ(cell.curPrice()->textColor(), c.price);
        EXPECT_EQ(cell.valueLabel()->textColor(), c.value);
        // Without a property the price takes two decimals.
        EXPECT_EQ(cell.curPrice()->text(), QStringLiteral("10.13"));
        EXPECT_EQ(cell.marketNameLabel()->text(), QStringLiteral("远期"));
    }
    // SetUp names market "41" alone, so "77" has no record and the cell falls back to its loading
    // text.
    Quotation_MarketSortCell unknown;
    unknown.setData(ranking(1, "77").first());
    EXPECT_EQ(unknown.marketNameLabel()->text(), QStringLiteral("加载中"));
}

} // namespace
