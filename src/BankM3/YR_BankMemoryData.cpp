/*
 * Finds or makes the module's session store and checks the session in it before the item tables
 * are rebuilt.
 */
#include "BankM3/YR_BankMemoryData.h"

#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankTools.h"
#include "platform/Errors.h"

namespace qorv {

std::shared_ptr<YR_BankMemoryData> YR_BankMemoryData::GetInstance()
{
    return forBank<YR_BankMemoryData>(bankM3Profile());
}

std::shared_ptr<YR_BankMemoryData> YR_BankMemoryData::existing()
{
    return std::dynamic_pointer_cast<YR_BankMemoryData>(BankKit_MemoryData::existingFor(bankM3Profile()));
}

void YR_BankMemoryData::initData() const
{
    // Both checks come before initialize(), so a refused session leaves the item tables as they
    // were.
    const auto s = session();
    if (!s || s->traderID.isEmpty()) throw IllegalArgumentException(QStringLiteral("userID is null"));
    if (s->sessionID <= 0) throw IllegalArgumentException(QStringLiteral("sessionID is null"));
    YR_BankSelectItemsUtil::initialize();
}

} // namespace qorv
