/*
 * Finds or opens the module's session store through its profile; existing() gives null when none
 * is open.
 */
#include "BankM6/BankM6_MemoryData.h"

#include "BankM6/BankM6_Profile.h"

namespace qorv {

std::shared_ptr<BankM6_MemoryData> BankM6_MemoryData::getInstance()
{
    return forBank<BankM6_MemoryData>(bankM6Profile());
}

std::shared_ptr<BankM6_MemoryData> BankM6_MemoryData::existing()
{
    return std::dynamic_pointer_cast<BankM6_MemoryData>(BankKit_MemoryData::existingFor(bankM6Profile()));
}

void BankM6_MemoryData::initializeData()
{
    // Published empty so that readers, which dereference the snapshots unchecked, find a table
    // before any reply.
    publish(kBankInfoArray, BankRows());
    publish(kFundsPoolArray, PoolRows());
    publish(kLoginUserInfo, BankM6_UserInfoVO());
}

} // namespace qorv
