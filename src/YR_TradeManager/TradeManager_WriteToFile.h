#pragma once
// The trader files of a platform user, in Documents/TradeManagerFile: history traders,
// bound traders, recently chosen markets, and the fund items of the funds page. Every
// name starts with the logged-on platform user's name (the session store's userName),
// so each platform user keeps a set of files; without a logged-on user the names start
// with "(null)", as they did for everyone in earlier versions. Each file is one keyed
// archive (a count and numbered records, or the fund dictionary); a file of an earlier
// version is read once and rewritten so. Files are readable by the user alone. A
// missing or undecodable file reads as empty. Operations on the files never
// interleave: one lock serialises them, and the list operations of
// TradeManager_MemoryDataCacheTools hold it across their read and write.
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <QMap>
#include <QRecursiveMutex>

namespace qorv {

class MarketVO;
class TradeManager_FundItemVO;

class TradeManager_WriteToFile {
public:
    static QString historyFilePath(const QString& userName);
    static QString bindingFilePath(const QString& userName);
    static QString fundFilePath(const QString& userName);
    static QString marketHistoryFilePath(const QString& userName);

    // Records of markets that are no longer configured are left out.
    static QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> getHistoryTradersInformation();
    // Nothing happens for a null list (an absent list is not an empty one).
    static void setHistoryTradersInformationWithTrader(
        const std::optional<QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>>& list);
    static QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> getBindingTradersInformation();
    // A null list deletes the file (binding is off); a list, empty or not, replaces it
    // atomically (an empty one keeps binding on).
    static void setBindingTradersInformationWithTrader(
        const std::optional<QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>>& list);
    static QList<std::shared_ptr<MarketVO>> getMarketHistoryArray();
    static void setMarketHistoryArray(const std::optional<QList<std::shared_ptr<MarketVO>>>& list);
    static void deleteMarketHistoryInfo();
    // The funds page's items by trader key ("<market>+<trader>"); empty without a file.
    static QMap<QString, std::shared_ptr<TradeManager_FundItemVO>> getFundItemsDic();
    static void setFundItemsArray(const QMap<QString, std::shared_ptr<TradeManager_FundItemVO>>& items);
    // False when there was nothing to delete or it could not be deleted (logged).
    static bool deleteFile(const QString& path, const char* failureFormat);

    // The lock every file operation holds.
    static QRecursiveMutex& lock();
};

} // namespace qorv
