#pragma once
// The listing kit's rule tables for what a board profile chooses: the board's rows, the
// pick's checks, how DA is read and how the chart scales quantities. The kit's tests run
// them over its invented module; each listing module's tests run them again over its own
// profile, naming the rules its market follows, so a profile that says one thing and does
// another fails here. Each row carries what each rule makes of it.
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Board/Listing_Listing.h"
#include "ListingKit/Board/Listing_PickRules.h"
#include "ListingKit/Board/Listing_PriceHistory.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_QuoteTable.h"

#include <gtest/gtest.h>

namespace qorv::test::ListingProfileTables {

// The rules a market's board follows.
struct MarketRules {
    // The all page in the commodity list's order, or in the last whole board's order (the
    // custom page then in the order the marks were stored).
    enum class RowOrder { CommodityList, Board };
    RowOrder rows = RowOrder::CommodityList;
    Listing_DirectFirmMatch directFirm = Listing_DirectFirmMatch::CommodityOrBreed;
    // DA read as UTF-8 JSON text; otherwise a non-ASCII character voids it.
    bool utf8Listings = false;
    // The chart's quantity unit as a seventh of the largest quantity divides, not rounded up.
    bool fractionalQuantityUnit = false;
};

inline std::shared_ptr<Listing_QuoteBoard::Row> quoteRow(const QString& id)
{
    auto r = std::make_shared<Listing_QuoteBoard::Row>();
    r->commodityID = id;
    r->commodityName = QStringLiteral("品") + id;
    r->sellLowestPrice = QStringLiteral("10");
    return r;
}

// A board whose last whole list is in the order given and whose table holds the same rows.
inline Listing_QuoteBoard boardOf(const QStringList& ids)
{
    QList<std::shared_ptr<Listing_QuoteBoard::Row>> rows;
    for (const QString& id : ids) rows.append(quoteRow(id));
    return Listing_QuoteTable::merged(Listing_QuoteBoard{}, true, rows);
}

inline QStringList idsOf(const QList<Listing_BoardRows::Quote>& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r ? r->commodityID : QStringLiteral("<null>"));
    return out;
}

inline Listing_Commodity listed(const char* id, const char* status = "0")
{
    return {QLatin1String(id), QStringLiteral("名") + QLatin1String(id), QLatin1String(status), {}, {}};
}

inline void boardRows(const Listing_BoardProfile& profile, const MarketRules& rules)
{
    const bool byBoard = rules.rows == MarketRules::RowOrder::Board;
    // C9 is suspended; C7 is on the board but not in the module's list.
    const QList<Listing_Commodity> commodities = {listed("C3"), listed("C1"), listed("C9", "1"), listed("C2")};
    // The same commodity twice in the module's list, as a server may send it.
    const QList<Listing_Commodity> twice = {listed("C1"), listed("C2"), listed("C1")};
    const struct {
        const char* name;
        QList<Listing_Commodity> commodities;
        QStringList board;
        bool allPage;
        QStringList custom;
        QStringList byCommodityList, byBoard;
    } cases[] = {
        {"all page, suspended and unknown commodities left out", commodities, {"C1", "C2", "C3", "C9", "C7"}, true, {},
         {"C3", "C1", "C2"}, {"C1", "C2", "C3"}},
        {"all page, empty board", commodities, {}, true, {"C1"}, {}, {}},
        // C5 has no quote yet.
        {"custom page, IDs without quote skipped", commodities, {"C1", "C2", "C3"}, false, {"C2", "C5", "C1"},
         {"C1", "C2"}, {"C2", "C1"}},
        {"custom page, suspended commodity dropped", commodities, {"C1", "C9"}, false, {"C9", "C1"}, {"C1"}, {"C1"}},
        {"custom page, nothing marked", commodities, {"C1", "C2"}, false, {}, {}, {}},
        {"all page, a commodity listed twice shows twice", twice, {"C2", "C1"}, true, {}, {"C1", "C2", "C1"},
         {"C2", "C1", "C1"}},
        {"custom page, a commodity listed twice shows twice", twice, {"C2", "C1"}, false, {"C1"}, {"C1", "C1"},
         {"C1", "C1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(Listing_BoardRows::rowsFor(profile, boardOf(c.board), c.commodities, c.allPage, c.custom)),
                  byBoard ? c.byBoard : c.byCommodityList);
    }
}

inline void pickChecks(const Listing_BoardProfile& profile, const MarketRules& rules)
{
    const bool breedOnly = rules.directFirm == Listing_DirectFirmMatch::BreedOnly;
    const auto none = QString();
    const auto commodity = [](const char* mode, const char* breed = "B1") {
        return std::optional<Listing_Commodity>(
            Listing_Commodity{QStringLiteral("C1"), QStringLiteral("一号"), QStringLiteral("0"), QLatin1String(breed),
                              QLatin1String(mode)});
    };
    const struct {
        const char* name;
        QString count, remaining, step;
        std::optional<Listing_Commodity> commodity;
        QStringList direct;
        OrderSide side;
        bool contract;
        QString refusal;
        // Where a market whose direct list names breeds alone decides otherwise.
        std::optional<QString> breedOnlyRefusal = std::nullopt;
    } cases[] = {
        {"empty count", "", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        // A count that is not a positive whole number never goes out.
        {"zero", "0", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"decimal", "2.5", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"signed", "-3", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"letters", "3a", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"count equal to the remaining quantity", "10", "10", "1", commodity("0"), {}, OrderSide::Buy, true, none},
        {"one more than remaining", "11", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "pickOrderCountSafety"},
        {"remaining read by its whole part", "3", "2.9", "1", commodity("0"), {}, OrderSide::Buy, true, "pickOrderCountSafety"},
        // Past 2^53 two counts one apart are one double: the count and the remainder compare exactly.
        {"2^53 + 1 against 2^53 left", "9007199254740993", "9007199254740992", "1", commodity("0"), {}, OrderSide::Buy, true,
         "pickOrderCountSafety"},
        {"2^53 + 1 against as much left", "9007199254740993", "9007199254740993", "1", commodity("0"), {}, OrderSide::Buy,
         true, none},
        {"19 digits against one less left", "1234567890123456789", "1234567890123456788", "1", commodity("0"), {},
         OrderSide::Buy, true, "pickOrderCountSafety"},
        {"a remainder past 64 bits bounds nothing", "3", "12345678901234567890", "1", commodity("0"), {}, OrderSide::Buy,
         true, "pickOrderCountSafety"},
        {"a count past 64 bits is no count", "12345678901234567890", "10", "1", commodity("0"), {}, OrderSide::Buy, true,
         "inPutPickOrderCount"},
        {"not a multiple of the step", "3", "10", "2", commodity("0"), {}, OrderSide::Buy, true, "tfQuantityIsErrorWithSpread"},
        {"7 on a step of 2", "7", "10", "2", commodity("0"), {}, OrderSide::Buy, true, "tfQuantityIsErrorWithSpread"},
        {"multiple of the step", "6", "10", "2", commodity("0"), {}, OrderSide::Buy, true, none},
        {"zero step passes", "3", "10", "0", commodity("0"), {}, OrderSide::Buy, true, none},
        {"missing step passes", "3", "10", "", commodity("0"), {}, OrderSide::Buy, true, none},
        // The step is checked before the right: a wrong count is the message even where the right fails.
        {"step before right", "3", "10", "2", commodity("9"), {}, OrderSide::Buy, true, "tfQuantityIsErrorWithSpread"},
        {"unknown commodity", "3", "10", "1", std::nullopt, {}, OrderSide::Buy, true, "unAbleTrade"},
        {"unknown trade mode", "3", "10", "1", commodity("9"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"negative trade mode", "3", "10", "1", commodity("-1"), {}, OrderSide::Sell, true, "unAbleTrade"},
        // A trade mode that does not read is no mode 0 (anyone either way): it allows nothing.
        {"trade mode that is a word", "3", "10", "1", commodity("open"), {}, OrderSide::Sell, false, "unAbleTrade"},
        {"trade mode with text after it", "3", "10", "1", commodity("0abc"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"blank trade mode", "3", "10", "1", commodity(" "), {}, OrderSide::Sell, false, "unAbleTrade"},
        {"mode 0, anyone either way", "3", "10", "1", commodity("0"), {}, OrderSide::Sell, false, none},
        {"mode 1, others buy by transfer", "3", "10", "1", commodity("1"), {}, OrderSide::Buy, false, none},
        {"mode 1, others may not buy by contract", "3", "10", "1", commodity("1"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 1, others sell by contract", "3", "10", "1", commodity("1"), {}, OrderSide::Sell, true, none},
        // The list names C1: a direct commodity where IDs count, a breed's namesake where only breeds do.
        {"mode 1, a listed commodity ID buys by contract", "3", "10", "1", commodity("1"), {"C1"}, OrderSide::Buy, true,
         none, QStringLiteral("unAbleTrade")},
        {"mode 1, the direct breed buys by contract", "3", "10", "1", commodity("1"), {"B1"}, OrderSide::Buy, true, none},
        {"mode 2, others sell by transfer", "3", "10", "1", commodity("2"), {}, OrderSide::Sell, false, none},
        {"mode 2, others may not sell by contract", "3", "10", "1", commodity("2"), {}, OrderSide::Sell, true, "unAbleTrade"},
        {"mode 2, the direct breed sells by contract", "3", "10", "1", commodity("2"), {"B1"}, OrderSide::Sell, true, none},
        {"mode 3, direct by breed buys by contract", "3", "10", "1", commodity("3", "B7"), {"B7"}, OrderSide::Buy, true, none},
        {"mode 3, direct by breed may not sell", "3", "10", "1", commodity("3", "B7"), {"B7"}, OrderSide::Sell, true, "unAbleTrade"},
        {"mode 3, others may not buy", "3", "10", "1", commodity("3"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 3, others sell by contract", "3", "10", "1", commodity("3"), {}, OrderSide::Sell, true, none},
        {"mode 3, others may not sell by transfer", "3", "10", "1", commodity("3"), {}, OrderSide::Sell, false, "unAbleTrade"},
        {"mode 4, direct firm may not buy", "3", "10", "1", commodity("4"), {"B1"}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 4, direct firm sells by contract", "3", "10", "1", commodity("4"), {"B1"}, OrderSide::Sell, true, none},
        {"mode 4, others buy by contract", "3", "10", "1", commodity("4"), {}, OrderSide::Buy, true, none},
        {"mode 4, others may not buy by transfer", "3", "10", "1", commodity("4"), {}, OrderSide::Buy, false, "unAbleTrade"},
        {"empty breed does not match an empty entry", "3", "10", "1", commodity("3", ""), {""}, OrderSide::Buy, true, "unAbleTrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_BoardSession session;
        const auto known = c.commodity;
        session.commodities = [known] { return known ? QList<Listing_Commodity>{*known} : QList<Listing_Commodity>(); };
        const QStringList direct = c.direct;
        session.directFirm = [direct] { return direct; };
        Listing_PickEntry e;
        e.count = c.count;
        e.remaining = c.remaining;
        e.minStep = c.step;
        e.commodityID = QStringLiteral("C1");
        e.side = c.side;
        e.contract = c.contract;
        EXPECT_EQ(Listing_PickRules::checkFor(profile, session, e),
                  breedOnly && c.breedOnlyRefusal ? *c.breedOnlyRefusal : c.refusal);
    }
}

inline void listingRows(const Listing_BoardProfile& profile, const MarketRules& rules)
{
    const struct {
        const char* name;
        QString da;
        int asciiRows, utf8Rows;
    } cases[] = {{"array", QStringLiteral("[{\"ON\":\"1\"},{\"ON\":\"2\"}]"), 2, 2},
                 {"empty array", QStringLiteral("[]"), 0, 0},
                 {"object", QStringLiteral("{\"ON\":\"1\"}"), 0, 0},
                 {"not JSON", QStringLiteral("ON=1"), 0, 0},
                 {"cut short", QStringLiteral("[{\"ON\":\"1\""), 0, 0},
                 {"empty", QString(), 0, 0},
                 {"non-ASCII character", QStringLiteral("[{\"ON\":\"1\",\"BI\":\"甲\"}]"), 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Listing_ListingPage::rows(c.da, profile.listings.utf8).size(),
                  rules.utf8Listings ? c.utf8Rows : c.asciiRows)
            << c.name;
}

inline void quantityScales(const Listing_BoardProfile& profile, const MarketRules& rules)
{
    const struct {
        const char* name;
        QList<double> quantities;
        double wholeUnit;
        QStringList wholeLabels;
        double fractionalUnit;
        QStringList fractionalLabels;
    } cases[] = {
        {"largest 100", {100, 3}, 15, {"120", "90", "60", "30"}, 100.0f / 7.0f, {"114", "86", "57", "29"}},
        {"largest 70", {70, 1}, 10, {"80", "60", "40", "20"}, 10, {"80", "60", "40", "20"}},
        {"largest 10", {10}, 2, {"16", "12", "8", "4"}, 10.0f / 7.0f, {"11", "9", "6", "3"}},
        {"below 7 keeps a unit of 1", {6}, 1, {"8", "6", "4", "2"}, 1, {"8", "6", "4", "2"}},
        {"no quantities", {}, 1, {"8", "6", "4", "2"}, 1, {"8", "6", "4", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = Listing_PriceHistory::quantityScale(c.quantities, profile.chart.fractionalQuantityUnit);
        EXPECT_NEAR(s.unit, rules.fractionalQuantityUnit ? c.fractionalUnit : c.wholeUnit, 1e-6);
        EXPECT_EQ(s.labels, rules.fractionalQuantityUnit ? c.fractionalLabels : c.wholeLabels);
    }
}

// Every table over one profile.
inline void all(const Listing_BoardProfile& profile, const MarketRules& rules)
{
    {
        SCOPED_TRACE("board rows");
        boardRows(profile, rules);
    }
    {
        SCOPED_TRACE("pick checks");
        pickChecks(profile, rules);
    }
    {
        SCOPED_TRACE("listing rows");
        listingRows(profile, rules);
    }
    {
        SCOPED_TRACE("quantity scales");
        quantityScales(profile, rules);
    }
}

} // namespace qorv::test::ListingProfileTables
