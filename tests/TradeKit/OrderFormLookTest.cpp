// What an order form shows beside its fields: the confirmation's price, the look of the
// quotation and the depth box.
#include "TradeKit/AmountFormat.h"
#include "TradeKit/DepthLayout.h"
#include "TradeKit/QuoteLook.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(OrderFormLookTest, ConfirmedPriceIsTheTextSentPaddedToTwoDecimals)
{
    // Short decimals are filled with zeros and a bare trailing point is completed, so "5." becomes
    // "5.00". The last row is 2^24 + 1, the first whole number that single precision cannot hold.
    const struct {
        const char* typed;
        const char* shown;
    } prices[] = {
        {"10", "10.00"}, {"10.5", "10.50"}, {"10.25", "10.25"}, {"5.", "5.00"},
        // A single-precision reading would show 16777216.00 here; the server gets 16777217.
        {"16777217", "16777217.00"},
    };
    for (const auto& p : prices) EXPECT_EQ(AmountFormat::confirmedPrice(t(p.typed)), t(p.shown)) << p.typed;
}

TEST(OrderFormLookTest, QuotationLook)
{
    const QColor red(255, 0, 0), green(0, 153, 0), black(Qt::black);
    // The two unknowns read differently. A zero previous settlement in the quotation gives a plain
    // "0", while a zero last price or a zero settlement on the commodity row gives "--". A real
    // change of nothing keeps its decimals, "0.00", and so stays distinct from both.
    const struct {
        const char* name;
        const char* last;
        const char* ycp;
        const char* infoSettlement;
        const char* text;
        QColor colour;
    } changes[] = {
        {"up", "10.5", "10", "10", "0.50", red},
        {"down", "9.5", "10", "10", "-0.50", green},
        {"unchanged", "10", "10", "10", "0.00", black},
        {"no previous settlement in the quotation", "10.5", "0", "10", "0", black},
        {"no last price", "0", "10", "10", "--", black},
        {"no settlement on the commodity row", "10.5", "10", "0", "--", black},
        // A figure that does not read is unknown: the change is too, never "0".
        {"last price NaN", "NaN", "10", "10", "--", black},
        {"previous settlement NaN", "10.5", "NaN", "10", "--", black},
        {"previous settlement overflowing", "10.5", "1e400", "10", "--", black},
        {"commodity row's settlement infinite", "10.5", "10", "inf", "--", black},
        {"everything NaN", "NaN", "NaN", "NaN", "--", black},
    };
    for (const auto& c : changes) {
        const auto [text, colour] = QuoteLook::changeText(t(c.last), t(c.ycp), t(c.infoSettlement));
        EXPECT_EQ(text, t(c.text)) << c.name;
        EXPECT_EQ(colour, c.colour) << c.name;
    }
    // The price is compared with the settlement, 10, only to choose the colour; its text is shown
    // as received. A zero or empty price means no price, so "0.00" gives a black "--" and not a
    // green figure, although 0 is below 10.
    EXPECT_EQ(QuoteLook::priceText(t("10.50"), 10), qMakePair(t("10.50"), red));
    EXPECT_EQ(QuoteLook::priceText(t("9.50"), 10), qMakePair(t("9.50"), green));
    EXPECT_EQ(QuoteLook::priceText(t("0.00"), 10), qMakePair(t("--"), black));
    EXPECT_EQ(QuoteLook::priceText(QString(), 10), qMakePair(t("--"), black));
}

TEST(OrderFormLookTest, DepthCaptionsAndHeights)
{
    // The box is 85 points plus a sell row and a buy row for each level: two levels give 85 + 4 *
    // 30 = 205, and three give 85 + 6 * 20 = 205 because the rows shrink. Five levels give 85 + 10
    // * 17 = 255, and a sixth adds nothing.
    const struct {
        int levels;
        qreal row, box;
    } heights[] = {{0, 30, 85}, {1, 30, 145}, {2, 30, 205}, {3, 20, 205}, {4, 20, 245}, {5, 17, 255}, {6, 17, 255}};
    for (const auto& h : heights) {
        const DepthLayout layout = DepthLayout::forLevels(h.levels);
        EXPECT_EQ(layout.rowHeight, h.row) << h.levels;
        EXPECT_EQ(layout.boxHeight, h.box) << h.levels;
    }
    // Rows count from the top in both halves, but the levels run in opposite directions: with
    // three levels, row 0 is sell3 on the sell side and buy1 on the buy side. Level 1 is thus the
    // last sell row and the first buy row.
    QStringList sell, buy;
    for (int r = 0; r < 3; ++r) {
        sell << DepthLayout::captionKey(true, r, 3);
        buy << DepthLayout::captionKey(false, r, 3);
    }
    EXPECT_EQ(sell, QStringList({t("sell3"), t("sell2"), t("sell1")}));
    EXPECT_EQ(buy, QStringList({t("buy1"), t("buy2"), t("buy3")}));
}
