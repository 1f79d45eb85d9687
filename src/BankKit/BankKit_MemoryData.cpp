/*
 * Keeps a bank module's logon state as published snapshots that screens and the channel read. Both
 * set-up paths meet in beginWith(), which starts the session, builds its transport, publishes the
 * two together and then lets a subclass fill its tables. setTrader() later replaces the snapshot
 * without a new transport.
 */
#include "BankKit/BankKit_MemoryData.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

BankKit_MemoryData::BankKit_MemoryData(BankKitProfile profile)
    : SessionStore(profile.module), bankProfile_(std::move(profile))
{
}

std::shared_ptr<BankKit_MemoryData> BankKit_MemoryData::existingFor(const BankKitProfile& profile)
{
    // The cast gives null for a store of another type, so callers see that case, no store and a
    // disposed store as the same null.
    auto store = std::dynamic_pointer_cast<BankKit_MemoryData>(SessionStore::existing(profile.module));
    if (!store || store->isDisposed()) return nullptr;
    return store;
}

void checkBankEntryArguments(const BankKitProfile& profile, const TraderVO& trader, const QString& url)
{
    static const EntryClassInfo fallback{"", EntryShape::Bank, "交易员代码不能为空", false, {}};
    // A profile whose entry class is not registered is still checked, by the fallback's rules.
    const EntryClassInfo* info = entryClassInfo(profile.entryClassName);
    checkEntryArguments(info ? *info : fallback, trader, url);
}

void BankKit_MemoryData::setUp(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host)
{
    checkBankEntryArguments(bankProfile_, trader, url);
    BankKitSession s;
    s.marketID = trader.marketID;
    s.marketName = trader.marketName;
    s.traderID = trader.traderID;
    // The session is the whole number its text is; a text with anything after its number
    // ("12abc") or past the range names no session, kept as 0, which no logon hands out.
    s.sessionID = ReplyFigure::whole(trader.sessionID).value_or(0);
    s.tradeManagerCommunicate = host;
    s.tradeModeArray = trader.tradeModeArray;
    beginWith(std::move(s), url);
}

void BankKit_MemoryData::setUpServer(const QString& url, const QString& marketID, const QString& marketName)
{
    // The trader stays empty and the session 0 until setTrader() is called.
    BankKitSession s;
    s.marketID = marketID;
    s.marketName = marketName;
    beginWith(std::move(s), url);
}

void BankKit_MemoryData::beginWith(BankKitSession s, const QString& url)
{
    const Epoch epoch = beginSession();
    reLogon_.reset();
    s.url = url;
    s.httpTrade = std::make_shared<HttpTrade>(url);
    // Set before publishing, so no reader of the session gets the transport without the profile's
    // blank-element rule.
    s.httpTrade->setAllowBlankLabel(bankProfile_.allowBlankLabel);
    publish(kSession, std::move(s), epoch);
    // Runs last so that a subclass's tables can rely on the new session being readable.
    initializeData();
}

void BankKit_MemoryData::setTrader(const QString& traderID, qint64 sessionID)
{
    const auto current = session();
    if (!current) return;
    // Snapshots are shared as const, so a changed copy is published: holders of the old one keep
    // its values, and both point to the same transport.
    BankKitSession s = *current;
    s.traderID = traderID;
    s.sessionID = sessionID;
    publish(kSession, std::move(s));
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
