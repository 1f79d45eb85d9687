// The best-price panel of the listing order forms over the board quote table of the kit's
// invented module: what each row shows, which areas a listing mode keeps, what a tap hands
// over, and the redraw a poller's broadcast (from its own thread) brings.
#include "KioskBoard.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

using Area = Listing_BestPriceView::Area;
using Row = Listing_QuoteTable::Row;

std::shared_ptr<Row> quoteRow(const char* id, const char* slp, const char* shp, const char* slpc, const char* sq,
                              const char* bhp, const char* blp, const char* bhpc, const char* bq)
{
    auto r = std::make_shared<Row>();
    r->commodityID = QLatin1String(id);
    r->sellLowestPrice = QLatin1String(slp);
    r->sellHighestPrice = QLatin1String(shp);
    r->sellLowestPriceCount = QLatin1String(slpc);
    r->sellQuantity = QLatin1String(sq);
    r->buyHighestPrice = QLatin1String(bhp);
    r->buyLowestPrice = QLatin1String(blp);
    r->buyHighestPriceCount = QLatin1String(bhpc);
    r->buyQuantity = QLatin1String(bq);
    return r;
}

QStringList shown(const Listing_BestPriceView& view, Area area)
{
    QStringList out;
    for (int row = 0; row < Listing_BestPriceView::kRows; ++row) out << view.shownLine(area, row).value;
    return out;
}

class ListingBestPriceViewTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        store = SessionStore::forProfile(profile.module);
        store->beginSession();
    }
    void TearDown() override
    {
        view.reset();
        SessionStore::disposeProfile(profile.module);
        QorvTest::TearDown();
    }
    void merge(bool whole, const QList<std::shared_ptr<Row>>& rows)
    {
        ASSERT_TRUE(Listing_QuoteTable::merge(*store, store->epoch(), whole, rows));
    }
    Listing_BestPriceView& make(const char* commodity)
    {
        view = std::make_unique<Listing_BestPriceView>(profile, store);
        view->resize(160, Listing_BestPriceView::kPanelHeight);
        view->setCommodityID(QLatin1String(commodity));
        return *view;
    }

    const Listing_BoardProfile profile = kioskBoardProfile();
    std::shared_ptr<SessionStore> store;
    std::unique_ptr<Listing_BestPriceView> view;
};

} // namespace

TEST_F(ListingBestPriceViewTest, RowsShowTheQuoteAsReceivedAndDashesForMissingEmptyOrZeroValues)
{
    merge(true, {quoteRow("K1", "10.05", "12.5", "3", "40", "0", "", "0.00", "7")});
    Listing_BestPriceView& v = make("K1");
    EXPECT_EQ(shown(v, Area::Ask), QStringList({"10.05", "12.5", "3", "40"}));
    EXPECT_EQ(shown(v, Area::Bid), QStringList({"--", "--", "--", "7"}));
    EXPECT_EQ(v.shownLine(Area::Ask, 0).captionKey, QStringLiteral("lowestQuotation"));
    EXPECT_EQ(v.shownLine(Area::Bid, 0).captionKey, QStringLiteral("highestQuotation"));
    EXPECT_EQ(v.shownLine(Area::Bid, 2).captionKey, QStringLiteral("highestQuotationQuantity"));
    EXPECT_EQ(v.shownLine(Area::Ask, 0).colour, QColor(0, 153, 0));
    EXPECT_EQ(v.shownLine(Area::Ask, 1).colour, QColor(233, 48, 56));

    // The table's own labels show the same texts.
    QWidget* cell = v.sellPriceInfoTableView()->dataSource()->cellForRowAtIndexPath(v.sellPriceInfoTableView(), {0, 1});
    ASSERT_TRUE(cell);
    const auto* value = static_cast<Label*>(View::viewWithTag(cell, 2));
    EXPECT_EQ(value->text(), QStringLiteral("12.5"));
    EXPECT_EQ(value->textColor(), QColor(233, 48, 56));
    delete cell;

    // A negative quote or count is no quote either, and hands no price to a tap.
    merge(true, {quoteRow("K2", "-10.05", "-0.01", "-3", "12abc", "0.001", "-1", "1", "-7")});
    v.setCommodityID(QStringLiteral("K2"));
    // "12abc" is no number: not shown as if it were one.
    EXPECT_EQ(shown(v, Area::Ask), QStringList({"--", "--", "--", "--"}));
    EXPECT_EQ(shown(v, Area::Bid), QStringList({"0.001", "--", "1", "--"}));
    EXPECT_EQ(v.shownLine(Area::Ask, 0).price, QString());

    // A commodity the board has not quoted shows dashes throughout.
    v.setCommodityID(QStringLiteral("K9"));
    EXPECT_EQ(shown(v, Area::Ask), QStringList({"--", "--", "--", "--"}));
}

TEST_F(ListingBestPriceViewTest, ListingModeKeepsTheAreasTraderCanAct)
{
    const struct {
        const char* mode;
        bool ask, bid;
    } cases[] = {
        {"0", true, true},   // both sides list
        {"1", false, true},  // buyers list: the bid area alone
        {"2", true, false},  // sellers list: the ask area alone
        {"", true, true},    // no configuration answer counts as both
        {"7", true, true},   // unknown modes change nothing
    };
    Listing_BestPriceView& v = make("K1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        v.setListingMode(QLatin1String(c.mode));
        EXPECT_EQ(v.isAreaShown(Area::Ask), c.ask);
        EXPECT_EQ(v.isAreaShown(Area::Bid), c.bid);
        EXPECT_EQ(v.isSeparatorShown(), c.ask && c.bid);
        EXPECT_EQ(v.sellPriceInfoTableView()->parentWidget()->isVisibleTo(&v), c.ask);
        EXPECT_EQ(v.buyPriceInfoTableView()->parentWidget()->isVisibleTo(&v), c.bid);
    }
}

// Both tables caption their rows alike ("最低价", "最高价"): each area is headed by its side,
// in the module's words, above its four rows and inside the area, in every listing mode.
TEST_F(ListingBestPriceViewTest, EachAreaIsHeadedByItsSide)
{
    const Bundle bundle = profile.module.bundle();
    Listing_BestPriceView& v = make("K1");
    v.show();
    for (const char* mode : {"0", "1", "2"}) {
        SCOPED_TRACE(mode);
        v.setListingMode(QLatin1String(mode));
        for (const Area area : {Area::Ask, Area::Bid}) {
            if (!v.isAreaShown(area)) continue;
            Label* title = v.areaTitle(area);
            ASSERT_TRUE(title);
            EXPECT_TRUE(title->isVisibleTo(&v));
            EXPECT_EQ(title->text(), bundle.localizedString(Listing_BestPriceView::areaTitleKey(area)));
            TableView* table = area == Area::Ask ? v.sellPriceInfoTableView() : v.buyPriceInfoTableView();
            EXPECT_EQ(title->parentWidget(), table->parentWidget());
            EXPECT_LE(title->geometry().bottom(), table->geometry().top());
            EXPECT_LE(table->geometry().bottom(), table->parentWidget()->height());
            EXPECT_GE(title->geometry().top(), 0);
        }
    }
    EXPECT_NE(Listing_BestPriceView::areaTitleKey(Area::Ask), Listing_BestPriceView::areaTitleKey(Area::Bid));
}

TEST_F(ListingBestPriceViewTest, OnlyPriceRowsWithAPriceHandItOver)
{
    merge(true, {quoteRow("K1", "10.05", "0", "3", "40", "9.5", "9", "1", "7")});
    Listing_BestPriceView& v = make("K1");
    QStringList taps;
    v.setPriceTapped([&](const QString& price) { taps << price; });
    v.rowTapped(Area::Ask, 0);
    v.rowTapped(Area::Ask, 1);   // a zero price: handed over as none
    v.rowTapped(Area::Ask, 2);   // the count row takes no taps
    v.rowTapped(Area::Bid, 3);
    v.rowTapped(Area::Bid, 1);
    EXPECT_EQ(taps, QStringList({"10.05", "", "9"}));
}

TEST_F(ListingBestPriceViewTest, RedrawsOnItsModulesBroadcastFromAPollerThread)
{
    merge(true, {quoteRow("K1", "10", "11", "1", "5", "9", "8", "1", "5")});
    Listing_BestPriceView& v = make("K1");
    EXPECT_EQ(v.shownLine(Area::Ask, 0).value, QStringLiteral("10"));

    // A changes-only reply moves the best ask; the poller broadcasts on its own thread.
    merge(false, {quoteRow("K1", "9.9", "", "", "", "", "", "", "")});
    std::thread poller([this] { ModuleNotifications::post(profile.module, profile.quoteNotification); });
    poller.join();
    EXPECT_TRUE(pumpUntil([&] { return v.shownLine(Area::Ask, 0).value == QLatin1String("9.9"); }));
    EXPECT_EQ(v.shownLine(Area::Ask, 1).value, QStringLiteral("11"));

    // Another module's broadcast of the same name is not this panel's news.
    merge(false, {quoteRow("K1", "9.8", "", "", "", "", "", "", "")});
    ModuleProfile other = profile.module;
    other.classPrefix = QStringLiteral("Other_");
    other.filePrefix = other.settingPrefix = QStringLiteral("Other");
    ModuleNotifications::post(other, profile.quoteNotification);
    settle();
    EXPECT_EQ(v.shownLine(Area::Ask, 0).value, QStringLiteral("9.9"));
}
