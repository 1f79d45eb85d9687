#pragma once
// What makes the sale module for M3 trade servers (trade mode "10") out of the issue/sale
// template's M3 generation and the listing kit: its names, its two transports, its
// containers and keys, its heartbeat and re-logon codes, and its listing board.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "ListingKit/Listing_BoardProfile.h"

namespace qorv {

const IssueSaleProfile& saleM3Profile();
const Listing_BoardProfile& saleM3BoardProfile();

// The containers of saleM3Profile(), by their place in its table.
namespace SaleM3Containers {
enum : int { Trade = 0, Board, Subscribe, Bill };
} // namespace SaleM3Containers

// The subscription door's key of the mall pick-up page.
constexpr quint64 kSaleM3MallPageKey = 14;

} // namespace qorv
