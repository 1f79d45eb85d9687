#include "KioskBoard.h"
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "TradeKit/ModuleSettings.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

std::shared_ptr<Listing_QuoteBoard::Row> quote(const char* id, const char* slp = "10")
{
    auto r = std::make_shared<Listing_QuoteBoard::Row>();
    r->commodityID = QLatin1String(id);
    r->commodityName = QStringLiteral("品") + QLatin1String(id);
    r->sellLowestPrice = QLatin1String(slp);
    return r;
}

// A board whose last whole list is in the order given and whose table holds the same rows.
Listing_QuoteBoard board(const QStringList& ids)
{
    QList<std::shared_ptr<Listing_QuoteBoard::Row>> rows;
    for (const QString& id : ids) rows.append(quote(id.toLatin1().constData()));
    return Listing_QuoteTable::merged(Listing_QuoteBoard{}, true, rows);
}

QStringList idsOf(const QList<Listing_BoardRows::Quote>& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r ? r->commodityID : QStringLiteral("<null>"));
    return out;
}

} // namespace

TEST(ListingBoardRowsTest, RemovingAMarkRebuildsFromTheStoredOrderAlone)
{
    // No commodity-list order and no status filter until the next full rebuild.
    EXPECT_EQ(idsOf(Listing_BoardRows::customRowsAtOnce(board({"C1", "C2", "C9"}), {"C9", "C2", "C5"})),
              (QStringList{"C9", "C2"}));
}

TEST(ListingBoardRowsTest, FiguresAboveZeroShowAsReceivedOthersAsDashes)
{
    const struct {
        QString text;
        QString shown;
    } cases[] = {{"12.50", "12.50"}, {"0.001", "0.001"}, {"0", "--"}, {"0.00", "--"}, {"", "--"},
                 {QString(), "--"}, {"-3", "--"}, {"abc", "--"}};
    for (const auto& c : cases) EXPECT_EQ(Listing_BoardRows::figure(c.text), c.shown) << c.text.toStdString();
}

TEST(ListingBoardRowsTest, HalvesAndHeightsFollowTheListingMode)
{
    const struct {
        const char* mode;
        int height;
        bool sell, buy, line;
    } cases[] = {{"0", 173, true, true, true},
                 {"1", 115, false, true, false},
                 {"2", 115, true, false, false},
                 {"", 173, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto h = Listing_BoardRows::halves(QLatin1String(c.mode));
        EXPECT_EQ(Listing_BoardRows::rowHeight(QLatin1String(c.mode)), c.height);
        EXPECT_EQ(h.sell, c.sell);
        EXPECT_EQ(h.buy, c.buy);
        EXPECT_EQ(h.line, c.line);
    }
}

class ListingCustomCommoditiesTest : public QorvTest {};

TEST_F(ListingCustomCommoditiesTest, StoredUnderTheBareKeyThatAnotherModuleReads)
{
    const Listing_BoardProfile profile = kioskBoardProfile();
    Listing_CustomCommodities::store(profile, Listing_CustomCommodities::marked({QStringLiteral("C1")}, QStringLiteral("C2")));
    EXPECT_EQ(Listing_CustomCommodities::read(profile), (QStringList{"C1", "C2"}));
    // The twin of the other generation reads the list through its own settings, by hand-off.
    ModuleProfile twin;
    twin.classPrefix = QStringLiteral("KioskM3_");
    twin.settingPrefix = QStringLiteral("KioskM3");
    twin.handOffSettingKeys = {profile.customListKey};
    EXPECT_EQ(ModuleSettings(twin).list(profile.customListKey), (QVariantList{QStringLiteral("C1"), QStringLiteral("C2")}));
    // Not under the module's prefixed name.
    EXPECT_FALSE(UserDefaults::standard().contains(profile.module.settingKey(profile.customListKey)));
    Listing_CustomCommodities::store(profile, Listing_CustomCommodities::unmarked({"C1", "C2", "C1"}, QStringLiteral("C1")));
    EXPECT_EQ(Listing_CustomCommodities::read(profile), (QStringList{"C2"}));
}

// The all page lists each commodity's rows of the latest whole list in that list's order,
// whether the board came through merges (which carry the list's chains) or was assembled
// otherwise: a changes-only merge keeps the list, a later whole list replaces it.
TEST(ListingBoardRowsTest, TheAllPageFollowsTheLatestWholeListThroughMerges)
{
    const QList<Listing_Commodity> commodities = {{"C1", "品C1", "0", "B1", "0"}, {"C2", "品C2", "0", "B1", "0"},
                                                  {"C3", "品C3", "0", "B1", "0"}};
    // Rows as "ID@lowest sell price", so two rows of one ID tell apart.
    const auto shown = [&](const Listing_QuoteBoard& b) {
        QStringList out;
        for (const auto& r : Listing_BoardRows::rows(b, commodities, true, {}))
            out.append(r ? r->commodityID + QLatin1Char('@') + r->sellLowestPrice : QStringLiteral("<null>"));
        return out;
    };
    const QList<std::shared_ptr<Listing_QuoteBoard::Row>> whole = {quote("C2", "1"), quote("C1", "2"), quote("C2", "3")};
    const Listing_QuoteBoard first = Listing_QuoteTable::merged(Listing_QuoteBoard{}, true, whole);
    EXPECT_EQ(shown(first), (QStringList{"C1@2", "C2@1", "C2@3"}));

    // Changes only: C3 is merged into the table but is not in the whole list.
    const Listing_QuoteBoard changed = Listing_QuoteTable::merged(first, false, {quote("C3", "4"), quote("C1", "5")});
    EXPECT_EQ(shown(changed), (QStringList{"C1@2", "C2@1", "C2@3"}));

    const Listing_QuoteBoard replaced = Listing_QuoteTable::merged(changed, true, {quote("C3", "6"), quote("C2", "7")});
    EXPECT_EQ(shown(replaced), (QStringList{"C2@7", "C3@6"}));

    // The same list put on a board by hand, and one whose list was swapped after its merge.
    Listing_QuoteBoard byHand;
    for (const auto& r : whole) byHand.quotationArray.append(r);
    EXPECT_EQ(shown(byHand), (QStringList{"C1@2", "C2@1", "C2@3"}));
    Listing_QuoteBoard swapped = first;
    swapped.quotationArray = replaced.quotationArray;
    EXPECT_EQ(shown(swapped), (QStringList{"C2@7", "C3@6"}));
}
