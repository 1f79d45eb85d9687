/*
 * Works out the binding state from the stored data and the password in memory, and carries out the
 * moves between states. An entry passes through openRecord, which does the slow derivation, and
 * then entryOpened, which unlocks or counts; checkEntry runs both in turn. The session store, the
 * user defaults and the binding cipher hold what is shared, so nothing is kept here between calls.
 */
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"

#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "platform/SecureStore.h"

#include <algorithm>

namespace qorv {

namespace {
auto store()
{
    return TradeManager_MemoryData::getInstance();
}
} // namespace

TradeManager_BindingState TradeManager_BindingModel::state()
{
    const auto s = store();
    const bool held = !s->bindingPassword().isEmpty();
    if (s->isOpenBinding()) return held ? TradeManager_BindingState::Unlocked : TradeManager_BindingState::Locked;
    return held ? TradeManager_BindingState::BeingSetUp : TradeManager_BindingState::Off;
}

void TradeManager_BindingModel::protectionPasswordSet(const QString& protection)
{
    // No trader is bound yet: whatever cipher the user had goes with the new password.
    TradeManager_BindingCipher::setUp(store()->userName, protection);
    store()->setBindingPassword(protection);
}

void TradeManager_BindingModel::setUpCancelled()
{
    // Asked before the flag is cleared below, since the cipher is to go only if binding was not
    // already open.
    if (!store()->isOpenBinding()) TradeManager_BindingCipher::forget(store()->userName);
    store()->setBindingPassword(QString());
    store()->setIsOpenBinding(false);
}

// Does no checking of its own: call it only with a password that has just opened a record, as
// entryOpened does.
void TradeManager_BindingModel::unlocked(const QString& protection)
{
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(0);
    store()->setBindingPassword(protection);
}

void TradeManager_BindingModel::locked()
{
    store()->setBindingPassword(QString());
}

void TradeManager_BindingModel::allBoundRemoved()
{
    // The cache tools reset the wrong-entry count with the files.
    TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    store()->setIsOpenBinding(false);
}

bool TradeManager_BindingModel::keepTradePassword(const TradeManager_BaseTraderInfoVO& trader, const QString& password,
                                                  const QString& protection)
{
    const auto bound = store()->bindingTradersArray();
    // Matched by the trader ID alone; null entries in the list are passed over.
    const bool isBound =
        std::any_of(bound.begin(), bound.end(), [&trader](const auto& r) { return r && r->traderID == trader.traderID; });
    if (!isBound || protection.isEmpty() || password.isEmpty()) return false;
    // A new record rather than a change to the listed one, which is shared: if enciphering fails
    // below, the bound list is still as it was.
    auto record = std::make_shared<TradeManager_BindingTraderInfoVO>();
    record->marketID = trader.marketID;
    record->memberID = trader.memberID;
    record->traderID = trader.traderID;
    record->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(trader.traderID, password, protection);
    // Not enciphered: the stored record is kept rather than replaced by one that opens to
    // nothing.
    if (record->traderPWD.isNull()) return false;
    TradeManager_MemoryDataCacheTools::replaceBindingTraderVO(record);
    return true;
}

void TradeManager_BindingModel::closed()
{
    allBoundRemoved();
    store()->setBindingPassword(QString());
}

const char* TradeManager_BindingModel::storeClosedTextKey()
{
    // Any reason other than a missing keyring gets the text for a locked one, even when the store
    // is open, so ask only once the store is known to be closed.
    return SecureStore::closedBy() == SecureStore::ClosedBy::NoKeyring ? "keyringAbsentForBinding"
                                                                        : "keyringLockedForBinding";
}

bool TradeManager_BindingModel::storeClosedFor(const TradeManager_BindingTraderInfoVO& record)
{
    // A record of the earlier form opens with the password alone, so for it the answer is false
    // even while the store is closed.
    return TradeManager_BindingCipher::isCurrentForm(record.traderPWD) && TradeManager_BindingCipher::isStoreClosed();
}

qint64 TradeManager_BindingModel::wrongEntries()
{
    return TraderManager_NSUserDefaultTools::checkBindingPasswordCount();
}

TradeManager_BindingModel::Entry TradeManager_BindingModel::checkEntry(const TradeManager_BindingTraderInfoVO& record,
                                                                       const QString& entry)
{
    // Both halves run on the calling thread, which therefore bears the slow derivation as well.
    return entryOpened(entry, openRecord(store()->userName, record, entry));
}

// For a record of the earlier form the result of check is not used: a match stays in the cipher's
// memory, so the same check during the upgrade needs no second derivation. The user is passed in,
// not read from the session store, because this may run on a worker thread.
QString TradeManager_BindingModel::openRecord(const QString& user, const TradeManager_BindingTraderInfoVO& record,
                                              const QString& entry)
{
    const QString password = record.tradePassword(user, entry);
    if (password.isNull() || TradeManager_BindingCipher::isCurrentForm(record.traderPWD)) return password;
    // The upgrade that follows on the GUI thread checks the entry against the user's hash,
    // or sets one up when the file is all of the earlier form: derive either here.
    if (TradeManager_BindingCipher::isSetUp(user))
        TradeManager_BindingCipher::check(user, entry);
    else
        TradeManager_BindingCipher::prepareSetUp(user, entry);
    return password;
}

TradeManager_BindingModel::Entry TradeManager_BindingModel::entryOpened(const QString& entry, const QString& tradePassword)
{
    Entry out;
    out.tradePassword = tradePassword;
    // Null alone means the record did not open; an empty text counts as opened.
    if (!out.tradePassword.isNull()) {
        out.outcome = Entry::Outcome::Opened;
        unlocked(entry);
        // A file of an earlier version is read with the entry this once, then kept in
        // the current form.
        TradeManager_MemoryDataCacheTools::upgradeEarlierBindings(entry);
        return out;
    }
    // Stored at once, so leaving the screen or the application keeps the count.
    const qint64 before = wrongEntries();
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(before + 1);
    // The entry just made is included: with 0 stored before, 9 remain; with 8 before, 1 remains.
    // With 9 before, the count becomes 10, none remain and the outcome is LimitReached. If the
    // bindings are not removed then, further wrong entries answer LimitReached again, and qMax
    // keeps the remainder from going below 0.
    out.remaining = qMax<qint64>(0, kWrongEntryLimit - (before + 1));
    out.outcome = before >= kWrongEntryLimit - 1 ? Entry::Outcome::LimitReached : Entry::Outcome::Wrong;
    return out;
}

QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>> TradeManager_BindingModel::dropLoggedOnTraders()
{
    const auto s = store();
    // The list is taken before the table is emptied, and its shared pointers keep the traders
    // alive for the caller to log off.
    const auto kept = s->logonTradersWithServerDic().values();
    s->removeAllLogonTraders();
    return kept;
}

QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>> TradeManager_BindingModel::completedFromLogonList()
{
    const auto s = store();
    s->setCurrentTraderInfo(TradeManager_CurrentTraderInfoVO());
    s->setBindingPassword(QString());
    const auto kept = dropLoggedOnTraders();
    // None or one bound trader closes binding, and the state becomes Off. With two or more the
    // records stay, and as the password was forgotten above, the state is Locked.
    if (TradeManager_MemoryDataCacheTools::getBindingTradesArray().size() <= 1) closed();
    return kept;
}

} // namespace qorv
