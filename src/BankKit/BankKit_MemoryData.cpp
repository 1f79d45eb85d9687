#include "BankKit/BankKit_MemoryData.h"

#include "FrameworkInterface/ModuleEntries.h"

namespace qorv {

BankKit_MemoryData::BankKit_MemoryData(BankKitProfile profile)
    : SessionStore(profile.module), bankProfile_(std::move(profile))
{
}

std::shared_ptr<BankKit_MemoryData> BankKit_MemoryData::existingFor(const BankKitProfile& profile)
{
    auto store = std::dynamic_pointer_cast<BankKit_MemoryData>(SessionStore::existing(profile.module));
    if (!store || store->isDisposed()) return nullptr;
    return store;
}

void checkBankEntryArguments(const BankKitProfile& profile, const TraderVO& trader, const QString& url)
{
    static const EntryClassInfo fallback{"", EntryShape::Bank, "交易员代码不能为空", false, {}};
    const EntryClassInfo* info = entryClassInfo(profile.entryClassName);
    checkEntryArguments(info ? *info : fallback, trader, url);
}

void BankKit_MemoryData::setUp(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host)
{
    checkBankEntryArguments(bankProfile_, trader, url);
    const Epoch epoch = beginSession();
    reLogon_.reset();
    BankKitSession s;
    s.marketID = trader.marketID;
    s.marketName = trader.marketName;
    s.traderID = trader.traderID;
    s.sessionID = trader.sessionID.toLongLong();
    s.url = url;
    s.httpTrade = std::make_shared<HttpTrade>(url);
    s.httpTrade->setAllowBlankLabel(bankProfile_.allowBlankLabel);
    s.tradeManagerCommunicate = host;
    s.tradeModeArray = trader.tradeModeArray;
    publish(kSession, std::move(s), epoch);
    initializeData();
}

std::shared_ptr<HttpTrade> BankKit_MemoryData::transport() const
{
    return session()->httpTrade;
}

void BankKit_MemoryData::dispose()
{
    SessionStore::dispose();
}

} // namespace qorv
