/*
 * Keeps one trader's session data for an issue/sale module: trade day, commodities, holdings,
 * deals, orders, history and the pollers that refresh them. The order is refill, which drops the
 * old trader and installs the session, then initData, which loads from buffers and server,
 * publishes the tables and starts the time poller. A trade-day change runs the same load again
 * through recvBcast. Tables are published under an epoch, so a load begun for one session is not
 * installed in the next. Paths, small texts and poller pointers are guarded by mutex_ instead. At
 * the end dispose saves, stops the pollers and closes the store.
 */
#include "IssueSaleTemplate/IssueSale_MemoryData.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleSettings.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/Paths.h"

#include <QFile>
#include <QMutexLocker>
#include <cmath>

namespace qorv {

namespace {

QString issueSaleTransportText(const std::optional<QorvError>& error)
{
    return HttpTrade::errorTextForCode(error ? error->code : 0);
}

// A reply is read only when it carries its result and return code; anything else failed
// as an unreadable reply.
template <typename Reply>
const auto& checkedResult(const IssueSaleProfile& profile, const QString& protocol, const TypedReply<Reply>& reply)
{
    if (!reply.ok()) throw IssueSaleLoadFailure(issueSaleTransportText(reply.error));
    const auto& result = reply->result;
    if (!result || result->retCodeText.isNull())
        throw IssueSaleLoadFailure(HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
    // The one failure here that carries a return code, which recvBcast needs to recognise a demand
    // for a new logon.
    if (!profile.isSuccess(protocol, result->retCode()))
        throw IssueSaleLoadFailure(result->retMessage, result->retCode());
    // The reference points into the reply, so the caller must keep the reply alive while it reads
    // the result.
    return result;
}

} // namespace

template <typename T>
std::shared_ptr<T> IssueSale_MemoryData::heartbeatRecord(const QString& role) const
{
    // The prefixes are tried in order and the first registered class that is a T wins. If none
    // fits, a plain T is made, so the result is never null.
    const QStringList prefixes = profile_.heartbeatRecordPrefixes.isEmpty() ? QStringList{profile_.module.classPrefix}
                                                                             : profile_.heartbeatRecordPrefixes;
    for (const QString& prefix : prefixes) {
        const FieldTable* table = RecordRegistry::find(prefix + role);
        if (auto made = table ? std::dynamic_pointer_cast<T>(table->make()) : nullptr) return made;
    }
    return std::make_shared<T>();
}

const DayBufferKeys& IssueSale_MemoryData::commodityBufferKeys()
{
    // The same keys write and read the buffer. After a change here, rows saved earlier would not
    // be found under the new names.
    static const DayBufferKeys keys{QStringLiteral("IssuecommodityCount"), QStringLiteral("IssuecommodityInfo%d")};
    return keys;
}

const DayBufferKeys& IssueSale_MemoryData::tradeBufferKeys()
{
    static const DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    return keys;
}

const DayBufferKeys& IssueSale_MemoryData::orderBufferKeys()
{
    // Holds no stamp key. The loading and saving code each add the profile's stamp key to their
    // own copy.
    static const DayBufferKeys keys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")};
    return keys;
}

const DayBufferKeys& IssueSale_MemoryData::historyKeys()
{
    static const DayBufferKeys keys{QStringLiteral("historyCount"), QStringLiteral("historyInfo%d")};
    return keys;
}

IssueSale_MemoryData::IssueSale_MemoryData(IssueSaleProfile profile)
    : SessionStore(profile.module), profile_(std::move(profile))
{
    // One key for each cache the profile declares. The extra-cache methods look names up here, so
    // an undeclared name has no table.
    for (const IssueSaleProfile::ExtraCache& cache : profile_.extraCaches)
        extraKeys_.insert(cache.name, std::make_shared<const StoreKey<Rows>>(cache.name.toLatin1().constData()));
}

IssueSale_MemoryData::~IssueSale_MemoryData()
{
    // Zero after dispose, which has then removed the observer already.
    if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
    stopThreads();
}

std::shared_ptr<IssueSale_MemoryData> IssueSale_MemoryData::forProfile(const IssueSaleProfile& profile)
{
    return SessionStore::forProfile<IssueSale_MemoryData>(
        profile.module, [&profile] { return std::make_shared<IssueSale_MemoryData>(profile); });
}

std::shared_ptr<IssueSale_MemoryData> IssueSale_MemoryData::existingFor(const IssueSaleProfile& profile)
{
    // Null when the module has no store or its store is of another class; nothing is made here.
    return std::dynamic_pointer_cast<IssueSale_MemoryData>(SessionStore::existing(profile.module));
}

// ------------------------------------------------------------------------------ refill

void IssueSale_MemoryData::refill(IssueSaleSession session)
{
    {
        QMutexLocker lock(&mutex_);
        // Registered once and kept over later refills. It cannot move to the constructor, because
        // weak_from_this gives an empty pointer until a shared_ptr owns the store.
        if (!tradeDayObserver_) {
            tradeDayObserver_ = ModuleNotifications::observe(
                profile_.module, profile_.tradeDayChangedNotification(), nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    QORV_LOG_INFO("%@切换交易日通知状态变化通知%@", n.name, n.name);
                    const auto memory = weak.lock();
                    if (!memory) return;
                    // The reload waits for the server: never on the GUI thread (a holdings
                    // screen posts a manual switch from there).
                    if (MainQueue::isMainThread())
                        DispatchQueue::global().async([weak] {
                            // Locked again on the worker: the store may have gone while the task
                            // was waiting, and the task must not keep it alive.
                            if (const auto m = weak.lock()) m->recvBcast();
                        });
                    else memory->recvBcast();
                });
        }
        bufferDirectory_ = Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer"));
        documentsDirectory_ = Paths::documents();
        // The file names contain the trade day, which is known only after load. Until then the
        // empty paths keep saveData from writing the new session's tables to the old trader's
        // files.
        commodityPath_.clear();
        tradePath_.clear();
        orderPath_.clear();
        historyPath_.clear();
        holdUpdataTime_.clear();
        lastBroadcastID_.clear();
    }
    // Locks mutex_ itself, so it is called after the block above has released it.
    stopThreads();
    // The previous trader's tables go before anything of the new one is installed.
    const Epoch epoch = beginSession();
    // The list positions, trade count, pending reload and re-logon mark belong to the previous
    // trader too and would mislead the new session's first queries.
    orderList.forget();
    tradePages.forget();
    tradeCount_.store(0);
    reloadPending_.clear();
    reLogon_.reset();
    publish(kSession, std::move(session), epoch);
}

void IssueSale_MemoryData::initData()
{
    // Read before the session, so a refill that slips in between is noticed by the comparison
    // after the load. The load waits for the server, so call this from a worker thread.
    const Epoch epoch = this->epoch();
    const auto s = session();
    if (s->traderID.isEmpty()) throw IssueSaleLoadFailure(QStringLiteral("userID is null"));
    if (s->sessionID <= 0) throw IssueSaleLoadFailure(QStringLiteral("sessionID is null"));
    const Loaded loaded = load(*s);
    // Another refill has taken over. This one ends without tables, poller or notification.
    if (epoch != this->epoch()) return;
    publishLoaded(loaded, epoch);
    // Started only once the tables are in place, so the poller's first beat finds the trade day
    // and count it compares with.
    startSystemTimeThread();
    ModuleNotifications::post(profile_.module, profile_.initDataFinishedNotification());
}

IssueSale_MemoryData::Loaded IssueSale_MemoryData::load(const IssueSaleSession& s) const
{
    // Everything is gathered in this local value and nothing is published, so a failure at any
    // step leaves the store's tables as they were.
    Loaded out;
    // Needed even when the time comes from the heartbeat, because the commodity query below goes
    // through it.
    if (!s.tradeHttpTrade) throw IssueSaleLoadFailure(HttpTrade::errorTextForCode(HttpTrade::ErrorEmptyRequest));
    // A heartbeat profile whose session has no httpTrade falls back to the trade transport's own
    // time query.
    if (profile_.systemTimeRole == IssueSaleProfile::SystemTimeRole::Heartbeat && s.httpTrade) {
        // The heartbeat's own request, marked as logging on; the broadcast ID and the trade
        // count stay empty. Its trade total starts the heartbeat's count, so the first beat
        // announces only new trades.
        auto timeRequest = heartbeatRecord<Heartbeat_SysTimeQueryRequsetVO>(QStringLiteral("SysTimeQueryRequsetVO"));
        timeRequest->userID = s.traderID;
        timeRequest->sessionID = s.sessionText();
        timeRequest->currentLogin = QStringLiteral("1");
        const auto timeReply = s.httpTrade->sendSync<Heartbeat_SysTimeQueryResponseVO>(timeRequest.get());
        const auto& time = checkedResult(profile_, timeRequest->getProtocolName(), timeReply);
        out.day = {time->tradeDay, time->currentDate};
        out.tradeCount = IssueSaleNumber::whole(time->tradeTotal);
    } else {
        auto timeRequest = profile_.makeRecord<IssueSale_SysTimeQueryRequestVO>(QStringLiteral("SysTimeQueryRequestVO"));
        timeRequest->traderID = s.traderID;
        timeRequest->sessionID = s.sessionText();
        timeRequest->curLogon = QStringLiteral("");
        const auto timeReply = s.tradeHttpTrade->sendSync<IssueSale_SysTimeQueryResponseVO>(timeRequest.get());
        const auto& time = checkedResult(profile_, timeRequest->getProtocolName(), timeReply);
        out.day = {time->tradeDay, time->currentDate};
        // A generation whose time reply counts the trader's trades (a longer result row)
        // starts the heartbeat's count there, so the first beat announces only new trades.
        if (const Field* total = time->fieldTable().findProperty(QStringLiteral("tradeTotal")))
            out.tradeCount = IssueSaleNumber::whole(total->stringOf(*time));
    }

    const QString dir = bufferDirectory();
    // Market first, then trader, as in the file names below and in exitLogout. If one place
    // changed the order, the clean-up would no longer match the files.
    const QStringList owner{s.marketID, s.traderID};
    // This module's files of this trader from other days; another module's, another
    // trader's and anything else stay.
    const QStringList removed = DayBuffer::removeOldDays(
        dir, profile_.module, owner,
        {profile_.commodityBufferKind, profile_.tradeBufferKind, profile_.orderBufferKind}, out.day.curTradeDay);
    for (const QString& name : removed) QORV_LOG_INFO("删除过期缓存%@", name);

    const ModuleProfile& m = profile_.module;
    // With the day in the name, a new trade day finds no file and starts from the server, while a
    // restart on the same day finds its buffers.
    out.commodityPath = m.bufferFilePath(dir, owner + QStringList{profile_.commodityBufferKind, out.day.curTradeDay});
    out.tradePath = m.bufferFilePath(dir, owner + QStringList{profile_.tradeBufferKind, out.day.curTradeDay});
    out.orderPath = m.bufferFilePath(dir, owner + QStringList{profile_.orderBufferKind, out.day.curTradeDay});
    QString documents;
    {
        QMutexLocker lock(&mutex_);
        documents = documentsDirectory_;
    }
    // Carries no kind and no day and lies in the documents directory, so the history outlives both
    // the trade day and the clean-up of the buffers.
    out.historyPath = m.bufferFilePath(documents, owner);

    if (const FieldTable* commodityClass = profile_.recordClass(QStringLiteral("CommodityQueryInfo")))
        out.all = DayBuffer::read<CommodityRow>(out.commodityPath, commodityBufferKeys(), *commodityClass);
    // The server is asked only when today's buffer gave no rows, or when the profile has no
    // commodity class to read them with.
    if (out.all.isEmpty()) {
        auto request = profile_.makeRecord<IssueSale_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
        request->userID = s.traderID;
        request->sessionID = s.sessionText();
        const auto reply = s.tradeHttpTrade->sendSync<IssueSale_CommodityQueryResponseVO>(request.get());
        checkedResult(profile_, request->getProtocolName(), reply);
        // A good reply without a list is not a failure. The tables just stay empty.
        if (reply->resultList) out.all = freezeRows(reply->resultList->commodityQueryArray);
    }
    for (const auto& row : out.all) {
        // If a commodity ID comes twice, the later row wins here, while the full list keeps both.
        out.dic.insert(row->commodityID, row);
        // The profile's rule comes before the status test. A row that fails stays in the full list
        // and the lookup table, so its name can still be found.
        const bool tradable = profile_.isTradable ? profile_.isTradable(*row) : (row->statusValue() && row->statusValue() != 1);
        if (tradable) out.tradable.append(row);
    }
    if (profile_.sortTradableByCode)
        std::stable_sort(out.tradable.begin(), out.tradable.end(),
                         [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });

    if (const FieldTable* tradeClass = profile_.recordClass(QStringLiteral("TradeInfo"))) {
        const DayBufferContents trades = DayBuffer::load(out.tradePath, tradeBufferKeys(), *tradeClass);
        out.trades = Rows(trades.rows.cbegin(), trades.rows.cend());
    }
    if (const FieldTable* orderClass = profile_.recordClass(QStringLiteral("OrderInfo"))) {
        DayBufferKeys keys = orderBufferKeys();
        // Must be the key that saveData writes the stamp under. Only the rows are taken from the
        // contents here.
        keys.stampKey = profile_.orderUpdateTimeKey;
        const DayBufferContents orders = DayBuffer::load(out.orderPath, keys, *orderClass);
        out.orders = Rows(orders.rows.cbegin(), orders.rows.cend());
    }
    if (const FieldTable* commodityClass = profile_.recordClass(QStringLiteral("CommodityQueryInfo"))) {
        const auto saved = DayBuffer::read<CommodityRow>(out.historyPath, historyKeys(), *commodityClass);
        // In the trader's order; commodities no longer offered and repeats go.
        out.history = DayBuffer::rebuildHistory(saved, out.tradable,
                                                [](const CommodityRow& row) { return row.commodityID; });
    }
    return out;
}

void IssueSale_MemoryData::publishLoaded(const Loaded& loaded, Epoch epoch)
{
    const auto s = session();
    {
        // Pollers and screens read these texts from other threads, so they change together under
        // the lock.
        QMutexLocker lock(&mutex_);
        commodityPath_ = loaded.commodityPath;
        tradePath_ = loaded.tradePath;
        orderPath_ = loaded.orderPath;
        historyPath_ = loaded.historyPath;
        // Must use the same name that saveData writes, which is why both go through settingName.
        lastBroadcastID_ = ModuleSettings(profile_.module).string(settingName(profile_.lastBroadcastIDKey, *s));
    }
    publish(kTradeDay, loaded.day, epoch);
    publish(kAllCommodities, loaded.all, epoch);
    publish(kCommodityInfoDic, loaded.dic, epoch);
    publish(kCommodityInfoArray, loaded.tradable, epoch);
    // Holdings are not archived. The empty table stands until the first query of the session
    // answers.
    publish(kHoldingArray, HoldingRows(), epoch);
    publish(kTradeArray, loaded.trades, epoch);
    publish(kOrderArray, loaded.orders, epoch);
    publish(kCommodityHistoryArray, loaded.history, epoch);
    // The restored orders show until the session's first answer; their stamp is not asked
    // from: it describes the centre that gave it, which may have restarted since, and the
    // session's (or the new day's) first ask is whole (StampedList). So with the deals.
    orderList.forget();
    tradePages.forget();
    // Unset when the time reply gave no total, in which case the count keeps its present value.
    if (loaded.tradeCount) tradeCount_.store(*loaded.tradeCount);
}

QString IssueSale_MemoryData::settingName(const QString& key, const IssueSaleSession& s) const
{
    // With key "k", trader "12" and market "7" the name is "k127", so traders on one device keep
    // separate values.
    return key + s.traderID + s.marketID;
}

// ------------------------------------------------------------------------------ trade day

void IssueSale_MemoryData::recvBcast()
{
    // Loads the new trade day beside the old tables and swaps them only once the load has
    // succeeded. It waits for the server, so it must not run on the GUI thread.
    if (isDisposed()) return;
    // The session the reload belongs to: a refill for another trader meanwhile drops it.
    const Epoch before = epoch();
    const auto s = session();
    Loaded loaded;
    try {
        loaded = load(*s);
    } catch (const IssueSaleLoadFailure& e) {
        const std::optional<qint64> code = e.retCode();
        // A refused session cannot be cured by asking again, so this path reports to the error
        // tool and marks no retry.
        if (code && profile_.isReLogonCode(*code)) {
            IssueSale_ProcessErrorTool(profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), nullptr, *code, e.reason());
            return;
        }
        // The old day's tables stay; the poller retries at its next poll.
        QORV_LOG_ERROR("切换交易日重新加载失败, 下次轮询重试: %@", e.reason());
        reloadPending_.mark();
        return;
    }
    // Checked before the old tables are touched: a logout or a new trader during the load makes
    // its result worthless.
    if (isDisposed() || before != epoch()) return;
    reloadPending_.clear();
    // Collected before beginSession, which drops the tables. The shared pointers keep the rows
    // alive until they are published again.
    QList<std::pair<QString, std::shared_ptr<const Rows>>> kept;
    for (const IssueSaleProfile::ExtraCache& cache : profile_.extraCaches)
        if (cache.keptOverTradeDay) kept.append({cache.name, extraCache(cache.name)});
    const Epoch epoch = beginSession();
    // Zero means that no new session was begun, so there is no epoch to publish under.
    if (epoch == 0) return;
    // The session is dropped with the other tables, so the same one is installed again before the
    // data that depends on it.
    publish(kSession, *s, epoch);
    publishLoaded(loaded, epoch);
    for (const auto& [name, rows] : kept) replaceExtraCache(name, *rows, epoch);
    // The same post as after initData, so observers treat a new day like a first load.
    ModuleNotifications::post(profile_.module, profile_.initDataFinishedNotification());
}

bool IssueSale_MemoryData::retryReloadIfPending()
{
    // While it runs, recvBcast clears the mark after a good load and sets it again after a failed
    // one, so the retries go on until one works.
    return reloadPending_.retry([this] { recvBcast(); });
}

// ------------------------------------------------------------------------------ caches

void IssueSale_MemoryData::cacheOrderArray(const Rows& orders)
{
    // Merges with the rows that update passes in, not with a snapshot taken earlier. The position
    // kept in orderList is left alone, unlike in takeOrders.
    update(kOrderArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeOrders(cache, orders, CacheMerge::ElementKey(profile_.orderKeyElement));
    });
}

StampedList::Take IssueSale_MemoryData::takeOrders(const StampedList::Ask& ask, const QString& replied, const Rows& orders)
{
    // The ask must be the one the query was sent with, since takeAnswer judges the reply by it.
    // The block only says how changed rows join the cached ones, by the profile's order key.
    return takeAnswer(*this, kOrderArray, orderList, ask, replied, orders, [this](const Rows& cache, const Rows& changed) {
        return CacheMerge::mergeOrders(cache, changed, CacheMerge::ElementKey(profile_.orderKeyElement));
    });
}

void IssueSale_MemoryData::cacheTradeArray(const Rows& trades, int queryFlag)
{
    // The flag does not change the merge: deals are keyed by number like orders.
    Q_UNUSED(queryFlag);
    // An empty reply brings no new deals, so the cached ones stay and no update is made.
    if (trades.isEmpty()) return;
    update(kTradeArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeOrders(cache, trades, CacheMerge::ElementKey(profile_.tradeKeyElement));
    });
}

StampedList::Take IssueSale_MemoryData::takeTrades(const StampedList::Ask& ask, const Rows& trades)
{
    // Deals have a position of their own in tradePages and pass an empty reply stamp, so orders
    // and deals do not disturb each other.
    return takeAnswer(*this, kTradeArray, tradePages, ask, QString(), trades, [this](const Rows& cache, const Rows& page) {
        return CacheMerge::mergeOrders(cache, page, CacheMerge::ElementKey(profile_.tradeKeyElement));
    });
}

void IssueSale_MemoryData::setHoldingArray(const HoldingRows& rows, const QString& updateTime, Epoch epoch)
{
    // Replaces the whole table and does not merge, so a holding absent from the reply disappears.
    // Pass the epoch read before the query was sent.
    HoldingRows kept;
    kept.reserve(rows.size());
    for (const auto& row : rows) {
        // A held quantity naming no finite number keeps its row: the trader holds something
        // the reply could not say, and its figures show "--". (Rows of a module whose
        // profile decides by other quantities may carry no held quantity at all.)
        const bool keep = std::isnan(AmountFormat::readNumber(row->holdingQuerty)) ||
                          (profile_.keepsHolding ? profile_.keepsHolding(*row)
                                                 : !AmountFormat::isClosedQuantity(row->holdingQuerty));
        if (keep) kept.append(row);
    }
    // Sorted by code as text; several rows of one commodity keep the reply's order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    // If the rows are refused, the time is not stored either, so it never describes rows that are
    // not shown.
    if (!publish(kHoldingArray, kept, epoch)) return;
    QMutexLocker lock(&mutex_);
    holdUpdataTime_ = updateTime;
}

bool IssueSale_MemoryData::saveData()
{
    // One failed archive does not stop the others. The result is false if any of them failed.
    bool ok = true;
    // A smaller cache is not written and its file stays as it was. With a value of 1, an empty
    // table does not replace a good archive.
    const int least = profile_.smallestSavedCache;
    const QString commodityPath = commodityBufferPath(), tradePath = tradeBufferPath(), orderPath = orderBufferPath();
    const auto commodities = snapshot(kAllCommodities);
    // The size is that of the lookup table, where an ID counts once, but the full list is what
    // gets written.
    if (snapshot(kCommodityInfoDic)->size() >= least && !commodityPath.isEmpty()
        && !DayBuffer::write(commodityPath, commodityBufferKeys(), *commodities)) {
        QORV_LOG_WARN("归档商品信息失败");
        ok = false;
    }
    const auto trades = snapshot(kTradeArray);
    if (trades->size() >= least && !tradePath.isEmpty() && !DayBuffer::write(tradePath, tradeBufferKeys(), *trades)) {
        QORV_LOG_WARN("归档成交失败");
        ok = false;
    }
    const auto orders = snapshot(kOrderArray);
    if (orders->size() >= least && !orderPath.isEmpty()) {
        // The stamp lives inside the archive of the orders it belongs to.
        DayBufferKeys keys = orderBufferKeys();
        keys.stampKey = profile_.orderUpdateTimeKey;
        if (!DayBuffer::write(orderPath, keys, *orders, orderLastUpdateTime())) {
            QORV_LOG_WARN("归档委托失败");
            ok = false;
        }
    }
    // The call stands on the left so that the history is saved even when an earlier archive
    // failed.
    ok = saveHistoryCommodity() && ok;
    const auto s = session();
    // Without a trader the setting would have a name that belongs to nobody.
    if (!s->traderID.isEmpty())
        ModuleSettings(profile_.module).setValue(settingName(profile_.lastBroadcastIDKey, *s), lastBroadcastID());
    return ok;
}

bool IssueSale_MemoryData::saveHistoryCommodity()
{
    const QString path = historyPath();
    if (path.isEmpty()) return true;   // no load reached the history
    if (!DayBuffer::write(path, historyKeys(), *snapshot(kCommodityHistoryArray))) {
        QORV_LOG_WARN("归档最近选择商品失败");
        return false;
    }
    return true;
}

bool IssueSale_MemoryData::cleanHistoryCommodity()
{
    // No path or no file counts as done. Only the file is removed; the history held in memory is
    // unchanged.
    const QString path = historyPath();
    return path.isEmpty() || !QFile::exists(path) || QFile::remove(path);
}

QStringList IssueSale_MemoryData::exitLogout()
{
    const auto s = session();
    // Without a trader the names could not be limited to one person's files, so nothing is
    // removed.
    if (s->traderID.isEmpty()) return {};
    // Every day of this trader's deal and order buffers; the commodity buffers stay.
    return DayBuffer::removeOldDays(bufferDirectory(), profile_.module, {s->marketID, s->traderID},
                                    {profile_.tradeBufferKind, profile_.orderBufferKind}, QString());
}

void IssueSale_MemoryData::dispose()
{
    if (isDisposed()) return;
    // Comes first, while the session, tables and paths are still there to be read.
    saveData();
    {
        QMutexLocker lock(&mutex_);
        if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
        // Zero tells the destructor that there is nothing left to remove.
        tradeDayObserver_ = 0;
        // A start on another thread (a trade-day reload ending now) installs no poller
        // after the ones stopped below.
        pollersClosed_ = true;
    }
    stopThreads();
    // Last, because the saving and stopping above still use the store.
    SessionStore::dispose();
}

// ------------------------------------------------------------------------------ reading

QString IssueSale_MemoryData::getCommodityNameWith(const QString& commodityID) const
{
    // A null ID comes back as null. An unknown or nameless commodity gives its own ID, so there is
    // always something to show for a real one.
    if (commodityID.isNull()) return commodityID;
    const auto dic = snapshot(kCommodityInfoDic);
    const auto found = dic->constFind(commodityID);
    if (found != dic->constEnd() && !(*found)->commodityName.isNull()) return (*found)->commodityName;
    return commodityID;
}

QString IssueSale_MemoryData::lastBroadcastID() const
{
    // Copied out under the lock, as in the getters below, so the caller's text does not change
    // when a poller or a reload writes a new one.
    QMutexLocker lock(&mutex_);
    return lastBroadcastID_;
}

void IssueSale_MemoryData::setLastBroadcastID(const QString& id)
{
    QMutexLocker lock(&mutex_);
    lastBroadcastID_ = id;
}

QString IssueSale_MemoryData::holdUpdataTime() const
{
    QMutexLocker lock(&mutex_);
    return holdUpdataTime_;
}

QString IssueSale_MemoryData::bufferDirectory() const
{
    QMutexLocker lock(&mutex_);
    return bufferDirectory_;
}

QString IssueSale_MemoryData::commodityBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return commodityPath_;
}

QString IssueSale_MemoryData::tradeBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return tradePath_;
}

QString IssueSale_MemoryData::orderBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return orderPath_;
}

QString IssueSale_MemoryData::historyPath() const
{
    QMutexLocker lock(&mutex_);
    return historyPath_;
}

// ------------------------------------------------------------------------------ extra caches

std::shared_ptr<const IssueSale_MemoryData::Rows> IssueSale_MemoryData::extraCache(const QString& name) const
{
    const auto key = extraKeys_.value(name);
    // An undeclared name gives an empty table and not null, so callers can read the result without
    // a test.
    if (!key) return std::make_shared<const Rows>();
    return snapshot(*key);
}

bool IssueSale_MemoryData::mergeExtraCache(const QString& name, const Rows& rows, Epoch epoch)
{
    const auto key = extraKeys_.value(name);
    // False for an undeclared name; nothing is stored.
    if (!key) return false;
    QString element;
    // The element that identifies a row of this cache comes from the profile, since each extra
    // cache may be keyed differently.
    for (const IssueSaleProfile::ExtraCache& cache : profile_.extraCaches)
        if (cache.name == name) element = cache.keyElement;
    return update(*key, epoch, [&](const Rows& cache) {
        return CacheMerge::replaceOrAppend(cache, rows, CacheMerge::ElementKey(element));
    });
}

bool IssueSale_MemoryData::replaceExtraCache(const QString& name, Rows rows, Epoch epoch)
{
    const auto key = extraKeys_.value(name);
    // An undeclared name stops here, before the key would be used.
    return key && publish(*key, std::move(rows), epoch);
}

// ------------------------------------------------------------------------------ pollers

std::shared_ptr<TickPoller> IssueSale_MemoryData::systemTimeThread() const
{
    QMutexLocker lock(&mutex_);
    // The caller shares ownership, so the poller it holds stays valid even if stopThreads takes it
    // out meanwhile.
    return systemTimeThread_;
}

void IssueSale_MemoryData::startSystemTimeThread()
{
    QMutexLocker lock(&mutex_);
    if (pollersClosed_) return;   // logged out meanwhile: dispose() stopped the pollers
    if (systemTimeThread_ && !systemTimeThread_->isCancelled()) return;   // running
    // Both kinds get a weak pointer to the store, so a running poller does not keep a closed
    // session alive.
    if (profile_.systemTimeRole == IssueSaleProfile::SystemTimeRole::Heartbeat)
        systemTimeThread_ = std::make_shared<IssueSale_HeartbeatThread>(profile_, weak_from_this());
    else systemTimeThread_ = std::make_shared<IssueSale_SystemTimeThread>(profile_, weak_from_this());
    // Started under the lock, so stopThreads cannot take out a poller that has not started yet.
    systemTimeThread_->start();
}

std::shared_ptr<IssueSale_CommodityQuotationThread> IssueSale_MemoryData::quotationThread(const QString& commodityID)
{
    QMutexLocker lock(&mutex_);
    // Null after dispose, so callers must test the result.
    if (pollersClosed_) return nullptr;
    if (!quotationThread_ || quotationThread_->isCancelled()) {
        quotationThread_ = std::make_shared<IssueSale_CommodityQuotationThread>(profile_, weak_from_this());
        // Set before the start, so the first poll already knows its commodity.
        quotationThread_->setCommodityID(commodityID);
        quotationThread_->start();
    } else {
        // A running poller is pointed at the new commodity and not replaced, so there is one
        // quotation poller at a time.
        quotationThread_->setCommodityID(commodityID);
    }
    return quotationThread_;
}

void IssueSale_MemoryData::stopQuotationThread()
{
    std::shared_ptr<IssueSale_CommodityQuotationThread> thread;
    {
        QMutexLocker lock(&mutex_);
        // Taken out under the lock and retired after it. A poller that is just calling back into
        // the store needs mutex_ to finish.
        thread.swap(quotationThread_);
    }
    RetiredThreads::retire(std::move(thread));
    RetiredThreads::reap();
}

void IssueSale_MemoryData::stopThreads()
{
    std::shared_ptr<TickPoller> time;
    std::shared_ptr<IssueSale_CommodityQuotationThread> quotation;
    {
        // Both pointers are emptied in one step, so a later start makes fresh pollers. That is
        // what refill needs; dispose sets pollersClosed_ first to prevent it.
        QMutexLocker lock(&mutex_);
        time.swap(systemTimeThread_);
        quotation.swap(quotationThread_);
    }
    RetiredThreads::retire(std::move(time));
    RetiredThreads::retire(std::move(quotation));
    RetiredThreads::reap();
}

} // namespace qorv
