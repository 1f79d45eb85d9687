/*
 * Keeps the history and bound traders in step between the store's lists and the user's files. The
 * methods hold the file lock for their whole read, change and write, and call one another while
 * holding it, so that lock has to be recursive. It is taken before the store's own mutex, not
 * after. The getters read a file only when the store's list is empty, while the methods that add
 * or replace start from the file. Removing the last bound trader clears all binding data, and
 * removing the last history trader clears both kinds.
 */
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace qorv {

namespace {
using History = QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>;
using Binding = QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>;

// The list must hold no null record, as each one is dereferenced.
template <typename List>
QString describeList(const List& list)
{
    QStringList parts;
    for (const auto& r : list) parts << r->description();
    return parts.join(QStringLiteral(","));
}

// Gives the first match or -1, and skips null entries. Comparing through the base record lets a
// history record be looked up among bound ones.
template <typename List>
qsizetype indexOfAccount(const List& list, const TradeManager_BaseTraderInfoVO& record)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->isSameAccount(record)) return i;
    return -1;
}

QString user()
{
    return TradeManager_MemoryData::getInstance()->userName;
}
} // namespace

History TradeManager_MemoryDataCacheTools::getHistoryTradesArray()
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    History list = store->historyTradersArray();
    // An empty list means both "not loaded yet" and "no traders", so a user without history has
    // the file read on each call.
    if (list.isEmpty()) {
        list = TradeManager_WriteToFile::getHistoryTradersInformation();
        store->setHistoryTradersArray(list);
    }
    QORV_LOG_INFO("拿到了历史数据：%@", describeList(list));
    return list;
}

Binding TradeManager_MemoryDataCacheTools::getBindingTradesArray()
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    Binding list = store->bindingTradersArray();
    // As with the history, an empty list is taken as not loaded and the file is read again.
    if (list.isEmpty()) {
        list = TradeManager_WriteToFile::getBindingTradersInformation();
        store->setBindingTradersArray(list);
    }
    QORV_LOG_INFO("拿到了绑定数据：%@", describeList(list));
    return list;
}

History TradeManager_MemoryDataCacheTools::getUnBindingTradesArray()
{
    // Held over both getters, so the two lists belong to the same moment. With A, B and C in the
    // history and B bound, the result is A and C, in history order.
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    const Binding bound = getBindingTradesArray();
    History out;
    for (const auto& h : getHistoryTradesArray())
        if (indexOfAccount(bound, *h) < 0) out.append(h);
    QORV_LOG_INFO("拿到了未绑定数据：%@", describeList(out));
    return out;
}

void TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(const std::shared_ptr<TradeManager_HistoryTraderInfoVO>& record)
{
    if (!record) return;
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    // Without a file this record becomes the whole history, and whatever list the store held is
    // replaced.
    if (!QFileInfo::exists(TradeManager_WriteToFile::historyFilePath(user()))) {
        const History list{record};
        store->setHistoryTradersArray(list);
        QORV_LOG_INFO("第一次登录存入历史记录");
        TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(list);
        return;
    }
    History list = TradeManager_WriteToFile::getHistoryTradersInformation();
    // Noted before the list changes, to tell later whether this logon is the one that made it two.
    const bool hadTwo = list.size() == 2;
    const qsizetype at = indexOfAccount(list, *record);
    if (at >= 0) {
        QORV_LOG_INFO("信息重复,不存");
        // The record is replaced in its place: the new details are written and the order of the
        // list stays.
        list[at] = record;
    } else {
        list.append(record);
    }
    store->setHistoryTradersArray(list);
    TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(list);
    // Set only when the list grows from one account to two. A repeated logon with two accounts
    // leaves the size at 2 but hadTwo is true, and a third account makes the size 3, so neither
    // sets it.
    if (list.size() == 2 && !hadTwo) TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(true);
}

// Appends without looking for the same account, so the account must not be bound yet;
// replaceBindingTraderVO() is for one that is.
void TradeManager_MemoryDataCacheTools::setTraderToBindingFile(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record)
{
    if (!record) return;
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    Binding list = TradeManager_WriteToFile::getBindingTradersInformation();
    list.append(record);
    TradeManager_MemoryData::getInstance()->setBindingTradersArray(list);
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(list);
}

void TradeManager_MemoryDataCacheTools::replaceBindingTraderVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record)
{
    if (!record) return;
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    Binding bound = TradeManager_WriteToFile::getBindingTradersInformation();
    const qsizetype at = indexOfAccount(bound, *record);
    // An account that is not bound is not added; the list is then written back as it was read.
    if (at >= 0) bound[at] = record;
    store->setBindingTradersArray(bound);
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(bound);

    History history = TradeManager_WriteToFile::getHistoryTradersInformation();
    for (auto& h : history) {
        if (!h->isSameAccount(*record)) continue;
        // A copy is changed and put in the list, so a holder of the old record sees no change.
        // Only the member ID is carried over to the history.
        auto changed = std::make_shared<TradeManager_HistoryTraderInfoVO>(*h);
        changed->memberID = record->memberID;
        h = changed;
    }
    store->setHistoryTradersArray(history);
    TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(history);
}

void TradeManager_MemoryDataCacheTools::unbindingOneTraders(const TradeManager_BaseTraderInfoVO& record)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    Binding list = getBindingTradesArray();
    const qsizetype at = indexOfAccount(list, record);
    if (at >= 0) list.removeAt(at);
    store->setBindingTradersArray(list);
    if (!list.isEmpty()) {
        TradeManager_WriteToFile::setBindingTradersInformationWithTrader(list);
        return;
    }
    // Reached when nobody is bound any more. The file is deleted rather than written empty,
    // because isOpenBinding() goes by its existence. Clearing the password also makes the cipher
    // forget its passed checks. With A and B bound, removing A rewrites the file with B, and
    // removing B ends here.
    store->setIsOpenBinding(false);
    store->setBindingPassword(QString());
    unbindingAllTraders();
}

void TradeManager_MemoryDataCacheTools::unbindingAllTraders()
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    // The store's list is emptied along with the file; otherwise getBindingTradesArray() would go
    // on returning the old records.
    TradeManager_MemoryData::getInstance()->setBindingTradersArray({});
    TradeManager_WriteToFile::deleteFile(TradeManager_WriteToFile::bindingFilePath(user()), "删除文件错误，原因%@");
    TradeManager_WriteToFile::deleteFile(TradeManager_WriteToFile::fundFilePath(user()), "删除资产文件错误，原因%@");
    // A new binding starts with all its protection-password entries.
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(0);
    // The records enciphered for this user went with the file, so the cipher is dropped too and
    // the next binding sets up its own.
    TradeManager_BindingCipher::forget(user());
}

// Converts records of the earlier form with the protection password just entered. Each early
// return leaves store and file untouched, so a later call can try again.
void TradeManager_MemoryDataCacheTools::upgradeEarlierBindings(const QString& protection)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    if (!QFileInfo::exists(TradeManager_WriteToFile::bindingFilePath(user()))) return;
    // The cipher lives in the secure store: while it is closed the file stays as it is,
    // readable with the password, and is converted at a later entry.
    if (TradeManager_BindingCipher::isStoreClosed()) return;
    Binding list = TradeManager_WriteToFile::getBindingTradersInformation();
    bool earlier = false;
    // One earlier record is enough to go on; a file wholly in the current form is not rewritten.
    for (const auto& r : list) earlier = earlier || !TradeManager_BindingCipher::isCurrentForm(r->traderPWD);
    if (!earlier) return;
    // The cipher the current records use stays; without one (the file is all of the
    // earlier form) the protection password that opened it sets one up.
    if (TradeManager_BindingCipher::isSetUp(user())) {
        // A password that does not fit the existing cipher stops here, before a record is touched.
        if (!TradeManager_BindingCipher::check(user(), protection)) return;
    } else if (!TradeManager_BindingCipher::setUp(user(), protection)) {
        QORV_LOG_INFO("绑定数据转换失败");
        return;
    }
    for (auto& r : list) {
        const QString plain = r->earlierFormText(protection);
        // The right password yields text that begins with the trader ID and a comma. The comma
        // matters: for trader 1001, text starting "10012," is refused, while "1001," is accepted.
        if (plain.isNull() || !plain.startsWith(r->traderID + QLatin1Char(','))) continue;   // not this password's
        const QString stored = TradeManager_BindingCipher::encipher(user(), plain);
        // A record that could not be enciphered keeps its earlier form, while the others are still
        // converted.
        if (stored.isNull()) continue;
        auto upgraded = std::make_shared<TradeManager_BindingTraderInfoVO>(*r);
        upgraded->traderPWD = stored;
        r = upgraded;
    }
    TradeManager_MemoryData::getInstance()->setBindingTradersArray(list);
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(list);
}

void TradeManager_MemoryDataCacheTools::deleteOneHistoryTrader(const TradeManager_BaseTraderInfoVO& record)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    History list = getHistoryTradesArray();
    const qsizetype at = indexOfAccount(list, record);
    if (at >= 0) list.removeAt(at);
    store->setHistoryTradersArray(list);
    if (!list.isEmpty()) {
        TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(list);
        return;
    }
    // With the history empty no binding is kept either: this removes the binding and fund files as
    // well as the history file.
    deleteAllTrader();
}

void TradeManager_MemoryDataCacheTools::deleteAllTrader()
{
    // Held until the files are gone, so no getter can find the emptied lists and load them again
    // from files about to be deleted.
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    auto store = TradeManager_MemoryData::getInstance();
    store->setBindingTradersArray({});
    store->setHistoryTradersArray({});
    unbindingAllTraders();
    TradeManager_WriteToFile::deleteFile(TradeManager_WriteToFile::historyFilePath(user()), "删除文件错误，原因%@");
}

void TradeManager_MemoryDataCacheTools::deleteOneBindingTrader(const TradeManager_BaseTraderInfoVO& record)
{
    // Held over both steps, so getUnBindingTradesArray() cannot run between them and list the
    // account as unbound but still in the history.
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    unbindingOneTraders(record);
    deleteOneHistoryTrader(record);
}

} // namespace qorv
