#pragma once
// What makes the issue module for M3 trade servers (trade modes "1" and "8") out of the
// issue/sale template's M3 generation: its names, its one communicate servlet, its three
// containers and keys, its heartbeat and its re-logon codes.
#include "IssueSaleTemplate/IssueSaleProfile.h"

namespace qorv {

const IssueSaleProfile& issueM3Profile();

// The containers in the profile's table order.
namespace IssueM3Containers {
enum : int { Trade = 0, Query = 1, Bill = 2 };
}

} // namespace qorv
