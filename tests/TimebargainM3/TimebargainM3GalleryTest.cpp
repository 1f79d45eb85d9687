// The module's order pictures show what they are named for: the pages with and without
// holdings, the forms with their level counts and close modes, the withdraw cards, the
// search's match and the keypad; none leaves a loading indicator over its screen.
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TimebargainM3/TimebargainM3_OrderEntryGallery.h"
#include "TradeKit/SessionStore.h"
#include "platform/Clock.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressHUD.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Every test gets a fresh fixture object, so neither the picture table nor the clock carries over.
// The gallery itself is shared, which is why it is cleared both before the module registers its
// pictures and after the test.
class TimebargainM3GalleryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The manual clock goes in before any picture is made, so the search's typing pause ends
        // when a test advances the clock and not as real time passes.
        Clock::setCurrent(clock);
        Gallery::clear();
        registerTimebargainM3OrderEntryGallery();
        // The table is keyed by picture name, and QHash::insert replaces the value of an equal
        // key: of two entries with the same name just the later one could be reached through
        // shoot().
        for (const GalleryEntry& e : Gallery::entries()) entries.insert(e.name, e);
    }
    void TearDown() override
    {
        Gallery::clear();
        // Session data belongs to the module's profile and not to the widgets, so destroying a
        // picture does not by itself end it; it is disposed here before the base class tears down.
        SessionStore::disposeProfile(timebargainM3Profile().module);
        settle();
        QorvTest::TearDown();
    }
    // Builds the named picture, shows it at a fixed size and hands it to the caller, who owns it.
    // Pages and forms found inside are its children, so pointers to them are valid just as long as
    // the returned widget lives.
    std::unique_ptr<QWidget> shoot(const char* name)
    {
        const GalleryEntry e = entries.value(QString::fromLatin1(name));
        // An unknown name yields a default entry with an empty make, which gives a failure and a
        // null result. It has to be EXPECT: gtest's ASSERT macros return without a value, which
        // this return type does not allow.
        EXPECT_TRUE(e.make) << name;
        if (!e.make) return nullptr;
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        return shot;
    }
    QHash<QString, GalleryEntry> entries;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(TimebargainM3GalleryTest, EveryPictureIsBuiltWithoutALoadingIndicator)
{
    ASSERT_FALSE(entries.isEmpty());
    // This walks the gallery itself, so a newly registered picture is covered without being added
    // to a list here.
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        std::unique_ptr<QWidget> shot(e.make());
        ASSERT_TRUE(shot);
        shot->show();
        settle();
        // isVisible() is false for a child of a hidden window, so the picture must be shown first
        // or this check would pass whatever the page did.
        for (ProgressHUD* hud : shot->findChildren<ProgressHUD*>()) EXPECT_FALSE(hud->isVisible());
    }
}

TEST_F(TimebargainM3GalleryTest, PagesWithAndWithoutHoldings)
{
    const struct {
        const char* name;
        int rows;
        int levels;
        // The close form is expected on the sell page with holdings alone: without them that page
        // has delegateType "1", and the buy page stays at "1" even with two rows.
        bool closing;
    } cases[] = {{"YR_TimebargainBuyOrderVC-empty", 0, 5, false},
                 {"YR_TimebargainBuyOrderVC-holdings", 2, 5, false},
                 {"YR_TimebargainSellOrderVC-empty", 0, 3, false},
                 {"YR_TimebargainSellOrderVC-holdings", 2, 3, true}};
    for (const auto& c : cases) {
        auto shot = shoot(c.name);
        ASSERT_TRUE(shot);
        auto* page = shot->findChild<M3Trade_OrderPage*>();
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(page->dataArray().size(), c.rows) << c.name;
        // Tested in both directions: an empty page must have the view, and a page with rows must
        // not.
        EXPECT_EQ(page->noDataView() != nullptr, c.rows == 0) << c.name;
        ASSERT_TRUE(page->orderCell()) << c.name;
        EXPECT_EQ(page->orderCell()->buyInfoArray().size(), c.levels) << c.name;
        EXPECT_EQ(page->orderCell()->delegateType(), c.closing ? QStringLiteral("2") : QStringLiteral("1")) << c.name;
        // The commodity box's search key is a picture of the module's bundle (the font has
        // no glyph for it).
        EXPECT_FALSE(page->orderCell()->searchBtn()->image().isNull()) << c.name;
    }
}

TEST_F(TimebargainM3GalleryTest, FormsByLevelCountAndCloseMode)
{
    // std::tuple deduces each name as const char*, so the three tuples share one type, as a braced
    // list in a range-for requires.
    for (const auto& [name, levels, rowHeight] :
         {std::tuple{"Timebargain_BuyOrderCell-levels1", 1, 30}, std::tuple{"Timebargain_BuyOrderCell-levels3", 3, 20},
          std::tuple{"Timebargain_BuyOrderCell-levels5", 5, 17}}) {
        auto shot = shoot(name);
        ASSERT_TRUE(shot);
        auto* form = shot->findChild<M3Trade_OrderCell*>();
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(form->buyInfoArray().size(), levels) << name;
        // Each level counts for two row heights, and rows get lower as levels are added: 2 * 30 *
        // 1 + 85 = 145, 2 * 20 * 3 + 85 = 205 and 2 * 17 * 5 + 85 = 255.
        EXPECT_EQ(form->priceInfoView()->height(), 2 * rowHeight * levels + 85) << name;
    }
    const struct {
        const char* name;
        const char* mode;
        bool timeBox, priceBox;
    } closes[] = {{"Timebargain_SellOrderCell-closeAny", "1", false, false},
                  {"Timebargain_SellOrderCell-closeByTime", "2", true, false},
                  {"Timebargain_SellOrderCell-closeByPrice", "3", false, true}};
    for (const auto& c : closes) {
        auto shot = shoot(c.name);
        ASSERT_TRUE(shot);
        auto* form = shot->findChild<M3Trade_OrderCell*>();
        ASSERT_TRUE(form) << c.name;
        EXPECT_EQ(form->delegateType(), QStringLiteral("2")) << c.name;
        EXPECT_EQ(form->cmType(), QString::fromLatin1(c.mode)) << c.name;
        EXPECT_EQ(form->assignTypeBackgroundView()->isVisible(), c.timeBox) << c.name;
        EXPECT_EQ(form->assignPriceBackgroundView()->isVisible(), c.priceBox) << c.name;
    }
}

TEST_F(TimebargainM3GalleryTest, WithdrawCardsSearchAndKeypad)
{
    {
        auto shot = shoot("YR_TimebargainOrderCancelVC");
        auto* page = shot->findChild<M3Trade_OrderCancelVC*>();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->dataArray().size(), 2);
        EXPECT_EQ(page->noDataView(), nullptr);
        // The cards name sides, kinds and states in the module's words, not their codes.
        const M3WithdrawRow& first = page->dataArray().first();
        EXPECT_EQ(first.orderType, timebargainM3Profile().module.bundle().localizedString(QStringLiteral("orderType1")));
        // Two empty strings would also compare equal above, so emptiness is ruled out separately.
        EXPECT_FALSE(first.orderType.isEmpty());
        EXPECT_FALSE(first.orderStatus.isEmpty());
        EXPECT_FALSE(first.bsFlag.isEmpty());
    }
    {
        auto shot = shoot("YR_TimebargainOrderCancelVC-empty");
        auto* page = shot->findChild<M3Trade_OrderCancelVC*>();
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->dataArray().isEmpty());
        EXPECT_NE(page->noDataView(), nullptr);
    }
    {
        auto shot = shoot("YR_TimebargainSearchVC");
        auto* search = shot->findChild<M3Trade_SearchVC*>();
        ASSERT_TRUE(search);
        // The search runs once the typing has paused.
        ASSERT_TRUE(pumpUntil(
            [&] {
                // Every poll moves the clock by a whole debounce period, so the search still fires
                // if its wait begins only after the first few polls.
                clock->advance(CommoditySearchVC::kDebounceMs);
                return search->shownCommodities().size() == 1;
            },
            10000));
        EXPECT_EQ(search->shownCommodities().first()->commodityID, QStringLiteral("100001"));
    }
    {
        auto shot = shoot("Timebargain_PriceNumberKeyboardView");
        auto* keypad = shot->findChild<Timebargain_PriceNumberKeyboardView*>();
        ASSERT_TRUE(keypad);
        EXPECT_TRUE(keypad->isVisible());
        // The delete key's picture comes from the module's bundle.
        auto* deleteImage = keypad->findChild<ImageView*>(QStringLiteral("keyboardDelete"));
        ASSERT_TRUE(deleteImage);
        // The image view can exist without a picture, so finding it is not enough.
        EXPECT_FALSE(deleteImage->image().isNull());
    }
}

} // namespace
