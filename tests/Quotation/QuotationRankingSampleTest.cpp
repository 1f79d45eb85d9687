// The ranking board's gallery sample reads as a centre's rankings do: each ranking lists
// its rows in its own order, and a rise or fall shows in the colour of the row's price.
#include "Quotation/Controller/Quotation_ScreensGallery.h"
#include "Quotation/CustomView/Quotation_MarketSortCell.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

TEST(QuotationRankingSample, EachRankingIsInItsOwnOrderAndAgreesWithItsRows)
{
    const QList<Quotation_MarketSort> rows = quotationRankingSample();
    ASSERT_EQ(rows.size(), 27);
    // Rise, fall, swing, five-minute rise and fall, volume ratio, bid ratio high and low, money.
    const bool ascending[] = {false, true, false, false, true, false, false, true, false};
    for (int section = 0; section < 9; ++section) {
        SCOPED_TRACE(section);
        const QList<Quotation_MarketSort> ranked = rows.mid(section * 3, 3);
        for (int i = 1; i < 3; ++i) {
            if (ascending[section]) EXPECT_LE(ranked.at(i - 1).value, ranked.at(i).value);
            else EXPECT_GE(ranked.at(i - 1).value, ranked.at(i).value);
        }
        QSet<QString> commodities;
        for (const auto& row : ranked) commodities.insert(row.commodityID);
        EXPECT_EQ(commodities.size(), 3) << "a commodity ranks once";
    }
    // A day's rise is a price up on the day (status 0), a fall one down (status 1).
    for (int i = 0; i < 6; ++i) {
        const Quotation_MarketSort& row = rows.at(i);
        const quint8 expected = row.value > 0 ? 0 : row.value < 0 ? 1 : 2;
        EXPECT_EQ(row.status, expected) << row.commodityID.toStdString() << " " << row.value;
    }
    EXPECT_GT(rows.at(0).value, 0) << "the day has a riser";
    EXPECT_LT(rows.at(3).value, 0) << "and a faller";
    // Money: the day's volume at the price, shortened as the board shows it.
    EXPECT_FLOAT_EQ(rows.at(24).value, 12000.0f * rows.at(24).curPrice);
}

} // namespace
