#pragma once
// What makes the issue module for M6 trade servers (trade mode "1") out of the issue/sale
// template: its names, servlets, containers, re-logon codes and keys.
#include "IssueSaleTemplate/IssueSaleProfile.h"

namespace qorv {

const IssueSaleProfile& issueM6Profile();

} // namespace qorv
