#pragma once
// Keeps the store's bound and history lists equal to their files, and offers the list
// operations of the logon, binding and switching screens. "Matching" records are the
// same account (market and trader IDs). Each operation holds the file lock from its read
// to its write, so two callers never interleave on one list.
#include "YR_TradeManager/TradeManager_TraderRecords.h"

namespace qorv {

class TradeManager_MemoryDataCacheTools {
public:
    // The store's list, or (when it is empty) the file's, which then becomes the store's.
    static QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> getHistoryTradesArray();
    static QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> getBindingTradesArray();
    // History traders that are not bound.
    static QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> getUnBindingTradesArray();
    // A repeated logon keeps the trader's place and refreshes its member ID. The first
    // time a second distinct trader enters the history, the two-trader flag is set.
    static void setTraderToHistoryFile(const std::shared_ptr<TradeManager_HistoryTraderInfoVO>& record);
    static void setTraderToBindingFile(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record);
    static void replaceBindingTraderVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record);
    // Unbinding the last bound trader turns binding off and forgets the protection password.
    static void unbindingOneTraders(const TradeManager_BaseTraderInfoVO& record);
    // Also starts the wrong protection-password entries again from 0 and drops the
    // user's binding cipher.
    static void unbindingAllTraders();
    // After the protection password was entered correctly: bound records of an earlier
    // version that it opens are enciphered again in the current form and the binding
    // file is rewritten. Nothing happens without a binding file or without such records.
    static void upgradeEarlierBindings(const QString& protection);
    // Deleting the last history trader deletes every trader file of the user.
    static void deleteOneHistoryTrader(const TradeManager_BaseTraderInfoVO& record);
    static void deleteAllTrader();
    static void deleteOneBindingTrader(const TradeManager_BaseTraderInfoVO& record);
};

} // namespace qorv
