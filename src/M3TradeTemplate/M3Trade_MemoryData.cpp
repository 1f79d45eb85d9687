#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "HttpTrade/ReplyFigure.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/SessionRestart.h"
#include "platform/Paths.h"

#include <QFile>
#include <QMutexLocker>
#include <algorithm>
#include <vector>

namespace qorv {

namespace {

// What the module names each buffer's rows and their number by.
struct M3BufferShape {
    const char* kind;
    const char* countKey;
    const char* itemFormat;
    const char* stampName;   // nullptr: no stamp
    const char* rowRole;
    const char* numberElement;
};

const M3BufferShape& m3Shape(M3Trade_MemoryData::Buffer buffer)
{
    static const M3BufferShape shapes[] = {
        {"tradeBuffer", "tradeCount", "tradeInfo%d", nullptr, "QueryTradeResponseRecVO", "TR_N"},
        {"orderBuffer", "orderCount", "orderInfo%d", "OrderLastUpdateTimeKey", "OrderQueryRepRecVO", "OR_N"},
        {"conditionOrderBuffer", "conditionOrderCount", "conditionOrderInfo%d", "ConditionOrderLastUpdateTimeKey",
         "ConditionOrderQueryRepRecVO", "OR_N"},
        {"delayOrderBuffer", "delayOrderCount", "delayOrderInfo%d", "DelayOrderLastUpdateTimeKey",
         "DelayOrderQueryRepRecVO", "OR_N"},
    };
    return shapes[static_cast<int>(buffer)];
}

// The broadcast ID's own small archive: no rows, the ID as its stamp.
const DayBufferKeys& m3BroadcastKeys()
{
    static const DayBufferKeys keys{QStringLiteral("broadcastCount"), QStringLiteral("broadcastInfo%d"),
                                    QStringLiteral("lastBroadcastID")};
    return keys;
}

QString m3TransportText(const std::optional<QorvError>& error)
{
    return HttpTrade::errorTextForCode(error ? error->code : 0);
}

// Rows sorted by their number read as a number, largest first, rows of equal numbers in
// list order.
M3Trade_MemoryData::Rows m3NewestNumberFirst(const M3Trade_MemoryData::Rows& rows, const CacheMerge::ElementKey& number)
{
    std::vector<std::pair<qint64, std::shared_ptr<const Record>>> keyed;
    keyed.reserve(static_cast<size_t>(rows.size()));
    for (const auto& row : rows) keyed.emplace_back(CacheMerge::identifyingNumber(number(*row)), row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    M3Trade_MemoryData::Rows out;
    out.reserve(rows.size());
    for (auto& k : keyed) out.append(std::move(k.second));
    return out;
}

// The failure of a start request that the server answered: its code and message, or, for
// a reply that says neither yes nor no, a reason of its own.
template <typename Result>
[[noreturn]] void m3RaiseRefusal(const std::shared_ptr<Result>& result)
{
    if (!result || result->retCodeText.trimmed().isEmpty())
        throw M3TradeLoadFailure(QStringLiteral("返回结果不完整"));
    throw M3TradeLoadFailure(result->retMessage, result->retCode());
}

} // namespace

QString M3Trade_MemoryData::bufferKind(Buffer buffer)
{
    return QString::fromLatin1(m3Shape(buffer).kind);
}

DayBufferKeys M3Trade_MemoryData::bufferKeys(Buffer buffer) const
{
    const M3BufferShape& shape = m3Shape(buffer);
    DayBufferKeys keys{QString::fromLatin1(shape.countKey), QString::fromLatin1(shape.itemFormat)};
    if (shape.stampName) keys.stampKey = m3Profile_.module.settingKey(QString::fromLatin1(shape.stampName));
    return keys;
}

const DayBufferKeys& M3Trade_MemoryData::historyKeys()
{
    static const DayBufferKeys keys{QStringLiteral("historyCount"), QStringLiteral("historyInfo%d")};
    return keys;
}

M3Trade_MemoryData::M3Trade_MemoryData(M3TradeProfile profile)
    : SessionStore(profile.module), m3Profile_(std::move(profile))
{
}

M3Trade_MemoryData::~M3Trade_MemoryData()
{
    if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
    if (commodityReloadObserver_) NotificationCenter::defaultCenter().removeObserver(commodityReloadObserver_);
    dropHeartbeat();
}

std::shared_ptr<M3Trade_MemoryData> M3Trade_MemoryData::forProfile(const M3TradeProfile& profile)
{
    return SessionStore::forProfile<M3Trade_MemoryData>(
        profile.module, [&profile] { return std::make_shared<M3Trade_MemoryData>(profile); });
}

std::shared_ptr<M3Trade_MemoryData> M3Trade_MemoryData::existingFor(const M3TradeProfile& profile)
{
    return std::dynamic_pointer_cast<M3Trade_MemoryData>(SessionStore::existing(profile.module));
}

// ------------------------------------------------------------------------------ set-up

void M3Trade_MemoryData::initializeData()
{
    if (isDisposed()) return;
    // The running session's caches go to its own files before its tables go: the paths
    // were composed for that session's market, trader and day.
    saveData();
    {
        QMutexLocker lock(&mutex_);
        if (!tradeDayObserver_) {
            // The M6 twin posts the same name; ModuleNotifications lets only this module's through.
            tradeDayObserver_ = ModuleNotifications::observe(
                m3Profile_.module, m3Profile_.tradeDayChangedNotification(), nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    const auto memory = weak.lock();
                    if (!memory) return;
                    // A day change another store's heartbeat saw belongs to the session
                    // before (it ended while that tick was out): restarting on it would
                    // drop what this session's start just loaded.
                    const auto* from = n.objectAs<const HeartbeatHost*>();
                    if (from && *from != static_cast<const HeartbeatHost*>(memory.get())) return;
                    QORV_LOG_INFO("%@切换交易日通知状态变化通知%@", n.name, n.name);
                    memory->recvBcast();
                });
        }
        if (!commodityReloadObserver_ && !m3Profile_.commodityReloadNotification.isEmpty()) {
            // Both direct-sell generations post this name; only this module's posts count.
            commodityReloadObserver_ = ModuleNotifications::observe(
                m3Profile_.module, m3Profile_.commodityReloadNotification, nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
                    if (const auto memory = weak.lock()) memory->reloadCommodities();
                });
        }
        bufferDirectory_ = Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer"));
        documentsDirectory_ = Paths::documents();
        for (QString& path : bufferPaths_) path.clear();
        historyPath_.clear();
        broadcastIDPath_.clear();
        lastBroadcastID_.clear();
    }
    // Delay quotations carry over to the next session of the same market (setSession);
    // their stamp does not (delayHQList).
    const auto previous = session();
    const auto delayHQ = snapshot(kDelayHQArray);

    const Epoch epoch = beginSession();
    if (epoch == 0) return;
    M3TradeSession placeholder;
    placeholder.marketID = previous->marketID;   // only for the carry-over test below
    publish(kSession, placeholder, epoch);
    if (!previous->marketID.isEmpty() && !delayHQ->isEmpty()) publish(kDelayHQArray, *delayHQ, epoch);
    for (StampedList* list :
         {&orderLastUpdateTime, &conditionOrderLastUpdateTime, &delayOrderLastUpdateTime, &tradePages, &delayHQList})
        list->forget();
    tradeCount_.store(0);
    reloadPending_.clear();
    replaceHeartbeat(false);
    reLogon_.reset();
}

void M3Trade_MemoryData::setSession(M3TradeSession session)
{
    const QString carriedMarket = this->session()->marketID;
    if (carriedMarket != session.marketID) {
        // Another market's delay quotations are no news for this one.
        publish(kDelayHQArray, Rows());
        delayHQList.forget();
    }
    publish(kSession, std::move(session));
}

void M3Trade_MemoryData::initData()
{
    const Epoch epoch = this->epoch();
    const auto s = session();
    if (s->traderID.isEmpty()) throw M3TradeLoadFailure(QStringLiteral("userID is null"));
    const std::optional<qint64> sessionNumber = ReplyFigure::whole(s->sessionID);
    if (!sessionNumber || *sessionNumber <= 0) throw M3TradeLoadFailure(QStringLiteral("sessionID is null"));
    if (!s->httpTrade) throw M3TradeLoadFailure(QStringLiteral("通讯地址不能为空"));

    queryCommodities(epoch);
    // A re-logon code of a reported commodity failure ended the session: it has no
    // transport left to ask the rest with.
    if (epoch != this->epoch()) return;
    if (m3Profile_.afterCommodityQuery) m3Profile_.afterCommodityQuery();
    if (m3Profile_.afterCommodities) m3Profile_.afterCommodities(*this);
    if (epoch != this->epoch()) return;
    queryDirectFirmBreeds(epoch);
    // A re-logon code of the breeds ended the session: nothing more starts on it.
    if (epoch != this->epoch()) return;
    querySystemTime(epoch);

    const QString day = curTradeDay();
    removeOldDayFiles(day);
    composeFileNames(day);
    restoreBuffers(epoch);
    restoreHistory(epoch);
    M3Trade_SelectItemsUtil(m3Profile_).initialize(*this, epoch);
    if (epoch == this->epoch()) replaceHeartbeat(true);
}

void M3Trade_MemoryData::queryCommodities(Epoch epoch)
{
    const auto s = session();
    // A logout between the start's steps takes the transport away (the epoch is read after
    // the session, so a session read before it is not taken for the running one).
    if (!s->httpTrade || epoch != this->epoch()) return;
    auto request = m3Profile_.makeRecord<M3Trade_CommodityQueryRequsetVO>(QStringLiteral("CommodityQueryRequsetVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M3Trade_CommodityQueryResponseVO>(request.get());
    if (m3Profile_.commodityFailureReported) {
        // The module goes on without the commodities; its error tool tells the trader.
        const M3Trade_Tools tools(m3Profile_);
        if (!reply.ok()) {
            const QString text = m3TransportText(reply.error);
            tools.processNSError(AlertCause::repeating(QStringLiteral("session load")), &*reply.error, text);
            QORV_LOG_ERROR("###获取商品信息请求出错:%@", text);
            return;
        }
        const auto& result = reply->result;
        if (result && result->retCode() < 0) {
            tools.processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), reply.reply.get(), result->retCode(), result->retMessage);
            return;
        }
    } else {
        if (!reply.ok()) throw M3TradeLoadFailure(m3TransportText(reply.error));
        if (!m3Profile_.isSuccess(reply->result.get())) m3RaiseRefusal(reply->result);
    }
    CommodityRows rows;
    if (reply->resultList)
        for (const auto& row : reply->resultList->recs) {
            const bool listed = m3Profile_.listsCommodity
                                    ? m3Profile_.listsCommodity(*row)
                                    : (!m3Profile_.commodityFilter || m3Profile_.commodityFilter(row->commodityID));
            if (listed) rows.append(row);
        }
    if (rows.isEmpty() && !m3Profile_.noCommodityNoticeKey.isEmpty()) {
        const M3Trade_Tools tools(m3Profile_);
        tools.showMessage(AlertCause::repeating(QStringLiteral("session load")), tools.text(m3Profile_.noCommodityNoticeKey));
    }
    if (m3Profile_.commodityOrder)
        std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
            return m3Profile_.commodityOrder(a->commodityID, b->commodityID);
        });
    publish(kCommodityInfoArray, rows, epoch);
}

void M3Trade_MemoryData::reloadCommodities()
{
    if (isDisposed() || !session()->httpTrade) return;
    try {
        queryCommodities(epoch());
    } catch (const QorvException& e) {
        QORV_LOG_ERROR("%@", e.reason());
    }
}

void M3Trade_MemoryData::queryDirectFirmBreeds(Epoch epoch)
{
    const auto s = session();
    // A logout since the last step took the transport away.
    if (!s->httpTrade || epoch != this->epoch()) return;
    auto request =
        m3Profile_.makeRecord<M3Trade_DirectFirmBreedQueryRequsetVO>(QStringLiteral("DirectFirmBreedQueryRequsetVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M3Trade_DirectFirmBreedQueryResponseVO>(request.get());
    if (!reply.ok()) throw M3TradeLoadFailure(m3TransportText(reply.error));
    if (!m3Profile_.isSuccess(reply->result.get())) {
        // The start goes on without the breeds, unless the code ends the session.
        const auto& result = reply->result;
        M3Trade_Tools(m3Profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), reply.reply.get(), result ? result->retCode() : 0,
                                                       result ? result->retMessage : QString());
        return;
    }
    QStringList breeds;
    if (reply->resultList)
        for (const auto& row : reply->resultList->recs) breeds.append(row->breedID);
    publish(kDirectFirmBreedArray, breeds, epoch);
}

void M3Trade_MemoryData::querySystemTime(Epoch epoch)
{
    const auto s = session();
    // A logout since the last step took the transport away.
    if (!s->httpTrade || epoch != this->epoch()) return;
    const QStringList prefixes = m3Profile_.recordPrefixes;
    std::shared_ptr<Heartbeat_SysTimeQueryRequsetVO> request;
    for (const QString& prefix : prefixes) {
        const FieldTable* table = RecordRegistry::find(prefix + QStringLiteral("SysTimeQueryRequsetVO"));
        if ((request = table ? std::dynamic_pointer_cast<Heartbeat_SysTimeQueryRequsetVO>(table->make()) : nullptr)) break;
    }
    if (!request) request = std::make_shared<Heartbeat_SysTimeQueryRequsetVO>();
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    request->currentLogin = QStringLiteral("1");
    const auto reply = s->httpTrade->sendSync<Heartbeat_SysTimeQueryResponseVO>(request.get());
    if (!reply.ok()) throw M3TradeLoadFailure(m3TransportText(reply.error));
    if (!m3Profile_.isSuccess(reply->result.get())) m3RaiseRefusal(reply->result);
    const auto& result = reply->result;
    publish(kTradeDay, M3TradeDay{result->tradeDay, result->currentDate}, epoch);
    // A total that does not read leaves the count where the session started it (0): the
    // next heartbeat whose total reads tells of the day's trades, none made up meanwhile.
    if (const std::optional<qint64> total = ReplyFigure::whole(result->tradeTotal)) tradeCount_.store(*total);
}

// ------------------------------------------------------------------------------ buffers

void M3Trade_MemoryData::removeOldDayFiles(const QString& tradeDay) const
{
    const auto s = session();
    QStringList kinds;
    for (Buffer buffer : kBuffers) kinds.append(bufferKind(buffer));
    // Only this module's files of this trader: another module's or another trader's
    // buffers are theirs to clean.
    const QStringList removed =
        DayBuffer::removeOldDays(bufferDirectory(), m3Profile_.module, {s->marketID, s->traderID}, kinds, tradeDay);
    for (const QString& name : removed) QORV_LOG_INFO("删除过期缓存%@", name);
}

void M3Trade_MemoryData::composeFileNames(const QString& tradeDay)
{
    const auto s = session();
    const ModuleProfile& module = m3Profile_.module;
    QMutexLocker lock(&mutex_);
    // IDs and the server's trade day go through the module's sanitised naming: whatever
    // they hold, the files stay in their folders.
    for (Buffer buffer : kBuffers)
        bufferPaths_[static_cast<int>(buffer)] =
            module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, bufferKind(buffer), tradeDay});
    historyPath_ = module.bufferFilePath(documentsDirectory_, {s->marketID, s->traderID});
    broadcastIDPath_ = module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, QStringLiteral("broadcastID")});
}

const StoreKey<M3Trade_MemoryData::Rows>& M3Trade_MemoryData::tableOf(Buffer buffer) const
{
    switch (buffer) {
    case Buffer::Trade: return kTradeArray;
    case Buffer::Order: return kOrderArray;
    case Buffer::ConditionOrder: return kConditionOrderArray;
    case Buffer::DelayOrder: break;
    }
    return kDelayOrderArray;
}

StampedList* M3Trade_MemoryData::listOf(Buffer buffer)
{
    switch (buffer) {
    case Buffer::Trade: return &tradePages;
    case Buffer::Order: return &orderLastUpdateTime;
    case Buffer::ConditionOrder: return &conditionOrderLastUpdateTime;
    case Buffer::DelayOrder: break;
    }
    return &delayOrderLastUpdateTime;
}

void M3Trade_MemoryData::restoreBuffers(Epoch epoch)
{
    // Read on the set-up's own thread (a worker: the entry is called off the GUI thread),
    // so the first screen of the session finds the whole day.
    for (Buffer buffer : kBuffers) {
        const M3BufferShape& shape = m3Shape(buffer);
        const FieldTable* rowClass = m3Profile_.recordClass(QString::fromLatin1(shape.rowRole));
        if (!rowClass) continue;
        const DayBufferContents contents = DayBuffer::load(bufferPath(buffer), bufferKeys(buffer), *rowClass);
        const Rows restored(contents.rows.cbegin(), contents.rows.cend());
        const CacheMerge::ElementKey number(QString::fromLatin1(shape.numberElement));
        update(tableOf(buffer), epoch, [&](const Rows& cache) {
            if (cache.isEmpty()) {
                // Buffers hold what a merge left; one written by hand or by an older client
                // is put in number order like any reply (a sort: merging a whole day into
                // an empty cache would compare each row with every row before it).
                return buffer == Buffer::Trade ? restored : m3NewestNumberFirst(restored, number);
            }
            return buffer == Buffer::Trade ? CacheMerge::mergeDealPage(restored, cache, 1, number)
                                           : CacheMerge::mergeOrders(restored, cache, number);
        });
        // The rows show until the session's first answer; their stamp is not asked from: it
        // describes the centre that gave it, which may have restarted since, and the
        // session's first ask of each list is whole (StampedList).
    }
    // The trader's last broadcast ID, kept beside the buffers (an archive without rows).
    if (const FieldTable* anyRow = m3Profile_.recordClass(QStringLiteral("CommodityQueryRepRecVO"))) {
        const DayBufferContents broadcast = DayBuffer::load(broadcastIDPath(), m3BroadcastKeys(), *anyRow);
        if (broadcast.found && broadcast.stamp != 0) setLastBroadcastID(QString::number(broadcast.stamp));
    }
}

void M3Trade_MemoryData::restoreHistory(Epoch epoch)
{
    const FieldTable* table = m3Profile_.recordClass(QStringLiteral("CommodityQueryRepRecVO"));
    const auto saved =
        table ? DayBuffer::read<M3Trade_CommodityQueryRepRecVO>(historyPath(), historyKeys(), *table) : CommodityRows();
    // Rebuilt from the fresh commodity list in the trader's order: commodities no longer
    // listed and repeats go.
    publish(kCommodityHistoryArray,
            DayBuffer::rebuildHistory(saved, *snapshot(kCommodityInfoArray),
                                      [](const M3Trade_CommodityQueryRepRecVO& row) { return row.commodityID; }),
            epoch);
}

QString M3Trade_MemoryData::bufferDirectory() const
{
    QMutexLocker lock(&mutex_);
    return bufferDirectory_;
}

QString M3Trade_MemoryData::bufferPath(Buffer buffer) const
{
    QMutexLocker lock(&mutex_);
    return bufferPaths_[static_cast<int>(buffer)];
}

QString M3Trade_MemoryData::historyPath() const
{
    QMutexLocker lock(&mutex_);
    return historyPath_;
}

QString M3Trade_MemoryData::broadcastIDPath() const
{
    QMutexLocker lock(&mutex_);
    return broadcastIDPath_;
}

void M3Trade_MemoryData::mergeByNumber(const StoreKey<Rows>& key, const Rows& rows)
{
    // Sorted by number from the first reply on: a list that is sorted only after its
    // second reply would show the first one in the server's order.
    update(key, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeOrders(cache, rows, CacheMerge::ElementKey(QStringLiteral("OR_N")));
    });
}

void M3Trade_MemoryData::cacheOrderArray(const Rows& orders)
{
    mergeByNumber(kOrderArray, orders);
}

void M3Trade_MemoryData::cacheConditionOrderArray(const Rows& orders)
{
    mergeByNumber(kConditionOrderArray, orders);
}

void M3Trade_MemoryData::cacheDelayOrderArray(const Rows& orders)
{
    mergeByNumber(kDelayOrderArray, orders);
}

void M3Trade_MemoryData::cacheTradeArray(const Rows& trades, int queryFlag)
{
    if (trades.isEmpty()) return;
    QStringList repeats;
    update(kTradeArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeDealPage(cache, trades, queryFlag, CacheMerge::ElementKey(QStringLiteral("TR_N")), &repeats);
    });
    for (const QString& num : repeats) QORV_LOG_WARN("重复成交号＝%@", num);
}

void M3Trade_MemoryData::cacheDelayHQArray(const Rows& quotations)
{
    update(kDelayHQArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::replaceOrAppend(cache, quotations, CacheMerge::ElementKey(QStringLiteral("CO_I")));
    });
}

StampedList::Take M3Trade_MemoryData::takeAnswer(StampedList M3Trade_MemoryData::*list, const StampedList::Ask& ask,
                                                 const QString& replied, const Rows& rows, int queryFlag)
{
    if (list == &M3Trade_MemoryData::tradePages) {
        QStringList repeats;
        const auto take = qorv::takeAnswer(*this, kTradeArray, tradePages, ask, replied, rows,
                                           [&](const Rows& cache, const Rows& page) {
                                               return CacheMerge::mergeDealPage(
                                                   cache, page, queryFlag, CacheMerge::ElementKey(QStringLiteral("TR_N")),
                                                   &repeats);
                                           });
        for (const QString& num : repeats) QORV_LOG_WARN("重复成交号＝%@", num);
        return take;
    }
    if (list == &M3Trade_MemoryData::delayHQList)
        return qorv::takeAnswer(*this, kDelayHQArray, delayHQList, ask, replied, rows,
                                [](const Rows& cache, const Rows& changed) {
                                    return CacheMerge::replaceOrAppend(cache, changed,
                                                                       CacheMerge::ElementKey(QStringLiteral("CO_I")));
                                });
    const StoreKey<Rows>& table = list == &M3Trade_MemoryData::orderLastUpdateTime            ? kOrderArray
                                  : list == &M3Trade_MemoryData::conditionOrderLastUpdateTime ? kConditionOrderArray
                                                                                              : kDelayOrderArray;
    return qorv::takeAnswer(*this, table, this->*list, ask, replied, rows, [](const Rows& cache, const Rows& changed) {
        return CacheMerge::mergeOrders(cache, changed, CacheMerge::ElementKey(QStringLiteral("OR_N")));
    });
}

bool M3Trade_MemoryData::saveData()
{
    bool ok = true;
    for (Buffer buffer : kBuffers) {
        const auto rows = snapshot(tableOf(buffer));
        const QString path = bufferPath(buffer);
        if (rows->size() < kSmallestSavedCache || path.isEmpty()) continue;
        // The stamp goes inside the archive of the rows it belongs to, as the files have
        // always kept it; a session reading them back asks each list whole all the same.
        if (!DayBuffer::write(path, bufferKeys(buffer), *rows, listOf(buffer)->stamp())) {
            switch (buffer) {
            case Buffer::Trade: QORV_LOG_WARN("归档成交失败"); break;
            case Buffer::Order: QORV_LOG_WARN("归档委托失败"); break;
            case Buffer::ConditionOrder: QORV_LOG_WARN("归档条件委托失败"); break;
            case Buffer::DelayOrder: QORV_LOG_WARN("归档延期申报委托失败"); break;
            }
            ok = false;
        }
    }
    const QString idPath = broadcastIDPath();
    if (!idPath.isEmpty()) {
        const QString id = lastBroadcastID();
        const std::optional<qint64> value = ReplyFigure::whole(id);
        if (!value) QFile::remove(idPath);
        else if (!DayBuffer::write(idPath, m3BroadcastKeys(), QList<const Record*>(), *value)) ok = false;
    }
    return ok;
}

bool M3Trade_MemoryData::saveCommodityHistoryArray()
{
    const QString path = historyPath();
    if (path.isEmpty()) return true;   // the start never reached the history
    if (!DayBuffer::write(path, historyKeys(), *snapshot(kCommodityHistoryArray))) {
        QORV_LOG_WARN("归档最近选择商品失败");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------ lifecycle

void M3Trade_MemoryData::recvBcast()
{
    if (isDisposed()) return;
    // The heartbeat that posted is told to stop; its tick ends on its own.
    dropHeartbeat();
    // Trader, transport, commodities, breeds, history and delay quotations carry over;
    // the day's four lists go unsaved (they are the old day's), and writers of the old
    // day are refused from now on.
    const Epoch epoch = beginSessionKeeping(*this, kSession, kTradeDay, kCommodityInfoArray, kDirectFirmBreedArray,
                                            kCommodityHistoryArray, kDelayHQArray);
    if (epoch == 0) return;
    for (StampedList* list :
         {&orderLastUpdateTime, &conditionOrderLastUpdateTime, &delayOrderLastUpdateTime, &tradePages, &delayHQList})
        list->forget();
    reloadPending_.reload([this] { initData(); }, [this, epoch] { return epoch == this->epoch(); },
                          [this] { replaceHeartbeat(true, true); });
}

bool M3Trade_MemoryData::retryPendingReload()
{
    return reloadPending_.retry([this] { recvBcast(); });
}

void M3Trade_MemoryData::dispose()
{
    if (isDisposed()) return;
    saveData();
    saveCommodityHistoryArray();
    {
        QMutexLocker lock(&mutex_);
        if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
        tradeDayObserver_ = 0;
        if (commodityReloadObserver_) NotificationCenter::defaultCenter().removeObserver(commodityReloadObserver_);
        commodityReloadObserver_ = 0;
        heartbeatClosed_ = true;
    }
    dropHeartbeat();
    SessionStore::dispose();
}

std::shared_ptr<TradeHeartbeat> M3Trade_MemoryData::heartbeat() const
{
    QMutexLocker lock(&mutex_);
    return heartbeat_;
}

void M3Trade_MemoryData::replaceHeartbeat(bool start, bool delayFirstPoll)
{
    std::shared_ptr<TradeHeartbeat> old;
    std::shared_ptr<TradeHeartbeat> current;
    {
        QMutexLocker lock(&mutex_);
        if (start && heartbeat_ && !heartbeat_->stoppedForReLogon()) {
            // The set-up's heartbeat, not started yet (start() leaves a running one alone).
            current = heartbeat_;
        } else {
            old.swap(heartbeat_);
        }
    }
    if (current) {
        current->start(delayFirstPoll);
        return;
    }
    old.reset();   // retired, never joined here
    TradeHeartbeat::Profile profile{m3Profile_.module, m3Profile_.reLogonCodes, kHeartbeatTicks, {},
                                    m3Profile_.recordPrefixes};
    if (m3Profile_.tradeMessageText) profile.tradeText = m3Profile_.tradeMessageText;
    else if (const auto text = m3Profile_.tradeBackText)
        profile.tradeText = [text](const TradeHeartbeat::TradeMessage& m) {
            return text(m.orderNO, m.quantityText(), m.commodityID, m.commodityName);
        };
    auto fresh = std::make_shared<TradeHeartbeat>(profile, std::weak_ptr<HeartbeatHost>(shared_from_this()));
    QMutexLocker lock(&mutex_);
    // A restart ending on the heartbeat while the trader logs out starts none: dispose
    // closes the place under this lock before it stops the heartbeat.
    if (heartbeatClosed_) return;
    if (start) fresh->start(delayFirstPoll);
    heartbeat_ = std::move(fresh);
}

void M3Trade_MemoryData::dropHeartbeat()
{
    std::shared_ptr<TradeHeartbeat> old;
    {
        QMutexLocker lock(&mutex_);
        old.swap(heartbeat_);
    }
    if (old) old->pleaseStop();
}

// ------------------------------------------------------------------------------ heartbeat host

HeartbeatHost::Session M3Trade_MemoryData::heartbeatSession() const
{
    const auto s = session();
    return {s->traderID, s->sessionID, s->httpTrade};
}

QString M3Trade_MemoryData::lastBroadcastID() const
{
    QMutexLocker lock(&mutex_);
    return lastBroadcastID_;
}

void M3Trade_MemoryData::setLastBroadcastID(const QString& id)
{
    QMutexLocker lock(&mutex_);
    lastBroadcastID_ = id;
}

void M3Trade_MemoryData::setCurTradeDay(const QString& day)
{
    M3TradeDay next = *tradeDay();
    next.curTradeDay = day;
    publish(kTradeDay, next);
}

void M3Trade_MemoryData::setNowDateStr(const QString& date)
{
    M3TradeDay next = *tradeDay();
    next.nowDateStr = date;
    publish(kTradeDay, next);
}

bool M3Trade_MemoryData::commodityName(const QString& commodityID, QString* name) const
{
    for (const auto& row : *snapshot(kCommodityInfoArray))
        if (row->commodityID == commodityID) {
            *name = row->commodityName;
            return true;
        }
    return false;
}

void M3Trade_MemoryData::endSession()
{
    {
        QMutexLocker lock(&mutex_);
        endedHost_ = session()->tradeManagerCommunicate;
        endedWithHost_ = true;
    }
    dispose();
}

void M3Trade_MemoryData::exitForReLogon(const QString& message)
{
    ProtocolTradeManagerCommunicate* facade = nullptr;
    {
        QMutexLocker lock(&mutex_);
        facade = endedWithHost_ ? endedHost_ : session()->tradeManagerCommunicate;
    }
    if (facade) facade->exitTradeManagerwithTradeError(message);
    else M3Trade_Tools(m3Profile_).showSessionEnded(message);
}

QString M3Trade_MemoryData::commodityID() const
{
    QMutexLocker lock(&mutex_);
    return commodityID_;
}

void M3Trade_MemoryData::setCommodityID(const QString& commodityID)
{
    QMutexLocker lock(&mutex_);
    commodityID_ = commodityID;
}

} // namespace qorv
