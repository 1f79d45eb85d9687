#include "KioskBoard.h"
#include "ListingProfileTables.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using ListingProfileTables::MarketRules;

// A profile that chooses nothing: rows in the commodity list's order, direct by ID or
// breed, ASCII listings, whole quantity units.
TEST(ListingProfileTablesTest, TheKitsOwnRules)
{
    ListingProfileTables::all(kioskBoardProfile(), MarketRules{});
}

// Each choice a profile can make, taken by the kit's roles.
TEST(ListingProfileTablesTest, EachRuleAProfileCanChoose)
{
    Listing_BoardProfile p = kioskBoardProfile();
    p.boardRows = Listing_BoardRows::rowsInBoardOrder;
    p.directFirmMatch = Listing_DirectFirmMatch::BreedOnly;
    p.listings.utf8 = true;
    p.chart.fractionalQuantityUnit = true;
    MarketRules rules;
    rules.rows = MarketRules::RowOrder::Board;
    rules.directFirm = Listing_DirectFirmMatch::BreedOnly;
    rules.utf8Listings = true;
    rules.fractionalQuantityUnit = true;
    ListingProfileTables::all(p, rules);
}
