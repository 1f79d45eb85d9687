#pragma once
// The bank M3 session: the bank kit's session store under the module's profile. The
// module keeps no tables of its own in it; initData() checks what the set-up installed and
// rebuilds the item tables.
#include "BankKit/BankKit_MemoryData.h"

namespace qorv {

class YR_BankMemoryData : public BankKit_MemoryData {
public:
    using BankKit_MemoryData::BankKit_MemoryData;

    // The module's store (made when it has none) and the open one if there is one.
    static std::shared_ptr<YR_BankMemoryData> GetInstance();
    static std::shared_ptr<YR_BankMemoryData> existing();

    // Raises IllegalArgumentException "userID is null" without a trader and "sessionID is
    // null" for a session of 0 or less (a session text that is no number); otherwise
    // rebuilds the item tables.
    void initData() const;
};

} // namespace qorv
