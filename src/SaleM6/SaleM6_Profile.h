#pragma once
// What makes the sale module for M6 trade servers (trade mode "10") out of the issue/sale
// template and the listing kit: its names, servlets, containers, re-logon codes and keys,
// and its listing board.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "ListingKit/Listing_BoardProfile.h"

namespace qorv {

const IssueSaleProfile& saleM6Profile();
const Listing_BoardProfile& saleM6BoardProfile();

// The containers of saleM6Profile(), by their place in its table.
namespace SaleM6Containers {
enum : int { Trade = 0, Board, TrustPlan, Query, IssueRadto, IssueSpecassign, Bill, BillOneStep };
} // namespace SaleM6Containers

} // namespace qorv
