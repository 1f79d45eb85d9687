#include "M6TradeTemplate/M6Trade_MemoryData.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Paths.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Errors.h"

#include <QMutexLocker>
#include <QSet>
#include <algorithm>
#include <vector>

namespace qorv {

namespace {

// The session a step of the start (or a reload) belongs to, while it still runs: null once
// a logout or a newer start has moved the epoch on, as the transport then went with it.
// The epoch is read after the session, so a session read before a logout is not taken for
// the running one.
std::shared_ptr<const M6TradeSession> liveSession(const M6Trade_MemoryData& memory, SessionStore::Epoch epoch)
{
    auto s = memory.session();
    if (epoch == 0 || epoch != memory.epoch() || !s->httpTrade) return nullptr;
    return s;
}

// Commodities sorted by ID as traders read them: full-width and half-width forms of a
// character count as the same.
M6Trade_MemoryData::CommodityRows sortedByCommodityID(const M6Trade_MemoryData::CommodityRows& rows)
{
    std::vector<std::pair<QString, std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>> keyed;
    keyed.reserve(static_cast<size_t>(rows.size()));
    for (const auto& row : rows) keyed.emplace_back(row->commodityID.normalized(QString::NormalizationForm_KC), row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    M6Trade_MemoryData::CommodityRows out;
    out.reserve(rows.size());
    for (auto& k : keyed) out.append(std::move(k.second));
    return out;
}

QString transportText(const std::optional<QorvError>& error)
{
    return HttpTrade::errorTextForCode(error ? error->code : 0);
}

} // namespace

const DayBufferKeys& M6Trade_MemoryData::dealBufferKeys()
{
    static const DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    return keys;
}

const DayBufferKeys& M6Trade_MemoryData::orderBufferKeys()
{
    static const DayBufferKeys keys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")};
    return keys;
}

const DayBufferKeys& M6Trade_MemoryData::historyKeys()
{
    static const DayBufferKeys keys{QStringLiteral("historyCount"), QStringLiteral("historyInfo%d")};
    return keys;
}

M6Trade_MemoryData::M6Trade_MemoryData(M6TradeProfile profile)
    : SessionStore(profile.module), m6Profile_(std::move(profile))
{
}

M6Trade_MemoryData::~M6Trade_MemoryData()
{
    if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
    if (commodityReloadObserver_) NotificationCenter::defaultCenter().removeObserver(commodityReloadObserver_);
    if (lostOrderObserver_) NotificationCenter::defaultCenter().removeObserver(lostOrderObserver_);
    stopSystemTimeThread();
}

std::shared_ptr<M6Trade_MemoryData> M6Trade_MemoryData::forProfile(const M6TradeProfile& profile)
{
    return SessionStore::forProfile<M6Trade_MemoryData>(profile.module, [&profile]() -> std::shared_ptr<M6Trade_MemoryData> {
        if (profile.makeMemory) return profile.makeMemory();
        return std::make_shared<M6Trade_MemoryData>(profile);
    });
}

std::shared_ptr<M6Trade_MemoryData> M6Trade_MemoryData::existingFor(const M6TradeProfile& profile)
{
    return std::dynamic_pointer_cast<M6Trade_MemoryData>(SessionStore::existing(profile.module));
}

// ------------------------------------------------------------------------------ set-up

void M6Trade_MemoryData::initializeData()
{
    {
        QMutexLocker lock(&mutex_);
        if (!tradeDayObserver_) {
            // From any sender: the M3 twin posts the same name.
            tradeDayObserver_ = ModuleNotifications::observe(
                m6Profile_.module, m6Profile_.tradeDayChangedNotification(), nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    QORV_LOG_INFO("%@切换交易日通知状态变化通知%@", n.name, n.name);
                    if (const auto memory = weak.lock()) memory->recvBcast();
                });
        }
        if (!commodityReloadObserver_ && !m6Profile_.commodityReloadNotification.isEmpty()) {
            // The name is shared with the other generation's twin: only this module's own
            // pollers make this memory read its commodities again.
            commodityReloadObserver_ = NotificationCenter::defaultCenter().addObserver(
                m6Profile_.commodityReloadNotification, nullptr,
                [weak = weak_from_this(), module = m6Profile_.module.moduleKey()](const Notification& n) {
                    if (ModuleNotifications::poster(n) != module) return;
                    if (const auto memory = weak.lock()) memory->reloadCommodities();
                });
        }
        if (!lostOrderObserver_) {
            // Only the re-query of a lost answer: an accepted order's post is heard by the
            // lists that are open, which ask themselves.
            lostOrderObserver_ = ModuleNotifications::observe(
                m6Profile_.module, m6Profile_.module.notificationName(QStringLiteral("broadcast_order")), nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    if (!LostAnswer::isRequery(n)) return;
                    if (const auto memory = weak.lock()) memory->queryOrders();
                });
        }
        bufferDirectory_ = Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer"));
        documentsDirectory_ = Paths::documents();
        dealBufferPath_.clear();
        orderBufferPath_.clear();
        historyPath_.clear();
    }
    const Epoch epoch = beginSession();
    M6TradeSession placeholder;
    placeholder.httpTrade = std::make_shared<HttpTrade>(m6Profile_.defaultTradeURL);
    publish(kSession, placeholder, epoch);
    orderList.forget();
    dealList.forget();
    replaceSystemTimeThread(false);
    reLogon_.reset();
}

void M6Trade_MemoryData::setSession(M6TradeSession session)
{
    publish(kSession, std::move(session));
}

void M6Trade_MemoryData::initData()
{
    const Epoch epoch = this->epoch();
    const auto s = session();
    if (s->traderID.isEmpty()) throw IllegalArgumentException(QStringLiteral("userID is null"));
    if (s->sessionID.isNull()) throw IllegalArgumentException(QStringLiteral("sessionID is null"));

    // Trade management may log the module out while a card's worker is still here (its
    // main page cleans the modules as it appears): the logout takes the transport away, so
    // the start stops at the first step that finds its session gone.
    querySystemTime(epoch);
    if (epoch != this->epoch()) return;
    queryCommodityInfo(epoch);
    if (epoch != this->epoch()) return;
    if (m6Profile_.afterCommodityQuery) m6Profile_.afterCommodityQuery(*this);
    if (epoch != this->epoch()) return;
    queryDirectFirmCommodities(epoch);
    if (epoch != this->epoch()) return;

    composeFileNames(curTradeDay());
    restoreBuffers(epoch);
    restoreHistory(epoch);
    M6Trade_SelectItemsUtil(m6Profile_).initialize(*this, epoch);
    // A session that ended meanwhile (a re-logon code of one of the requests) starts no poller.
    if (epoch == this->epoch()) replaceSystemTimeThread(true);
}

void M6Trade_MemoryData::querySystemTime(Epoch epoch)
{
    const auto s = liveSession(*this, epoch);
    if (!s) return;
    auto request = m6Profile_.makeRecord<M6Trade_SystemTradeTimeRequestVO>(QStringLiteral("SystemTradeTimeRequestVO"));
    request->userID = s->traderID;
    request->encryptCode = s->logonEnryption;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M6Trade_SystemTradeTimeResponseVO>(request.get());
    if (!reply.ok()) throw IllegalArgumentException(transportText(reply.error));
    const auto& result = reply->result;
    const qint64 code = result ? result->retCode() : 0;
    if (code < 0) {
        M6Trade_SystemTools(m6Profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), reply.reply.get(), code, result->retMessage);
        return;
    }
    if (result) setTradeDay({result->tradeDate, result->currentDate}, epoch);
}

void M6Trade_MemoryData::queryCommodityInfo(Epoch epoch)
{
    const auto s = liveSession(*this, epoch);
    if (!s) return;
    auto request = m6Profile_.makeRecord<M6Trade_CommodityInfoRequestVO>(QStringLiteral("CommodityInfoRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M6Trade_CommodityInfoResponseVO>(request.get());
    const M6Trade_SystemTools tools(m6Profile_);
    if (!reply.ok()) {
        const QString text = transportText(reply.error);
        tools.processNSError(AlertCause::repeating(QStringLiteral("session load")), reply.error ? &*reply.error : nullptr, text);
        QORV_LOG_ERROR("###获取商品信息请求出错:%@", text);
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        tools.processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), reply.reply.get(), code, reply->result->retMessage);
        return;
    }
    const CommodityRows rows = reply->resultList ? freezeRows(reply->resultList->recs) : CommodityRows();
    if (rows.isEmpty()) {
        // The lookup and the delivery list keep what they held; the list too, unless the
        // module's start empties it.
        if (m6Profile_.emptyCommodityReplyEmptiesList) publish(kCommodityInfoArray, CommodityRows(), epoch);
        tools.showAlertControllerWithMessageString(AlertCause::repeating(QStringLiteral("session load")), tools.text(QStringLiteral("commodityNilError")));
        return;
    }
    CommodityLookup lookup;
    CommodityRows listed;
    for (const auto& row : rows) {
        lookup.insert(row->commodityID, row);
        // A suspended commodity stays known by ID (names, parameters) but is not offered.
        if (m6Profile_.listsSuspendedCommodities || row->commodityStatus != QLatin1String("1")) listed.append(row);
    }
    const CommodityRows sorted = sortedByCommodityID(listed);
    CommodityRows settleable;
    for (const auto& row : sorted)
        if (row->settleMethod == QLatin1String("2")) settleable.append(row);
    publish(kCommodityInfoDic, lookup, epoch);
    publish(kCommodityInfoArray, sorted, epoch);
    publish(kCanSettlementcommodityArray, settleable, epoch);
}

void M6Trade_MemoryData::reloadCommodities()
{
    if (isDisposed()) return;
    queryCommodityInfo(epoch());
}

void M6Trade_MemoryData::queryDirectFirmCommodities(Epoch epoch)
{
    const auto s = liveSession(*this, epoch);
    if (!s) return;
    auto request =
        m6Profile_.makeRecord<M6Trade_DirectTraderCommodityRequestVO>(QStringLiteral("DirectTraderCommodityRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M6Trade_DirectTraderCommodityResponseVO>(request.get());
    if (!reply.ok()) throw IllegalArgumentException(transportText(reply.error));
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code != 0) {
        // Positive codes too: this request alone has no success above 0.
        M6Trade_SystemTools(m6Profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("session load")), reply.reply.get(), code, reply->result->retMessage);
        return;
    }
    QStringList ids;
    if (reply->resultList)
        for (const auto& row : reply->resultList->recs) ids.append(row->commodityID);
    publish(kDirectFirmBreedArray, ids, epoch);
}

void M6Trade_MemoryData::setTradeDay(const M6TradeDay& day, Epoch epoch)
{
    publish(kTradeDay, day, epoch);
}

// ------------------------------------------------------------------------------ buffers

void M6Trade_MemoryData::composeFileNames(const QString& tradeDay)
{
    const auto s = session();
    const ModuleProfile& module = m6Profile_.module;
    QMutexLocker lock(&mutex_);
    // IDs and the server's trade day are joined through safeJoin: whatever they hold, the
    // files stay in their folders.
    dealBufferPath_ = module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, QStringLiteral("tradeBuffer"), tradeDay});
    orderBufferPath_ = module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, QStringLiteral("orderBuffer"), tradeDay});
    historyPath_ = module.bufferFilePath(documentsDirectory_, {s->marketID, s->traderID});
}

const FieldTable* M6Trade_MemoryData::rowClass(const char* role) const
{
    return m6Profile_.recordClass(QLatin1String(role));
}

DayBufferKeys M6Trade_MemoryData::orderBufferKeysWithStamp() const
{
    DayBufferKeys keys = orderBufferKeys();
    keys.stampKey = m6Profile_.orderUpdateTimeKey;
    return keys;
}

void M6Trade_MemoryData::restoreBuffers(Epoch epoch)
{
    // Read on a worker: a day of thousands of rows must not hold the thread that starts
    // the session (the GUI thread, when the trader enters the module). Each cache is
    // published whole once read; rows a query brought in meanwhile are newer and stay on
    // top of the restored ones.
    auto job = std::make_shared<RestoreJob>();
    {
        QMutexLocker lock(&mutex_);
        restoreJob_ = job;
    }
    const FieldTable* dealClass = rowClass("DealDetailResponseResultListRecVO");
    const FieldTable* orderClass = rowClass("OrderResponseResultListRecVO");
    const QString dealPath = dealBufferPath(), orderPath = orderBufferPath();
    const DayBufferKeys orderKeys = orderBufferKeysWithStamp();
    dayBufferQueue().async([weak = weak_from_this(), job, epoch, dealClass, orderClass, dealPath, orderPath,
                            orderKeys] {
        // The trader logged out before the read began: the buffers stay as they are.
        if (!job->begin()) return job->finish();
        DayBufferContents deals, orders;
        if (dealClass) deals = DayBuffer::load(dealPath, dealBufferKeys(), *dealClass);
        if (orderClass) orders = DayBuffer::load(orderPath, orderKeys, *orderClass);
        if (const auto memory = weak.lock()) memory->publishRestored(epoch, std::move(deals), std::move(orders));
        job->finish();
    });
}

DispatchQueue& M6Trade_MemoryData::dayBufferQueue()
{
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.M6Trade.dayBuffers"), 1);
    return *queue;
}

void M6Trade_MemoryData::publishRestored(Epoch epoch, DayBufferContents deals, DayBufferContents orders)
{
    const Rows restoredDeals(deals.rows.cbegin(), deals.rows.cend());
    const Rows restoredOrders(orders.rows.cbegin(), orders.rows.cend());
    update(kDealDetailsArray, epoch, [&](const Rows& cache) {
        if (cache.isEmpty()) return restoredDeals;
        return CacheMerge::mergeDealPage(restoredDeals, cache, 1, CacheMerge::ElementKey(QStringLiteral("TN")));
    });
    update(kOrderArray, epoch, [&](const Rows& cache) {
        if (cache.isEmpty()) return restoredOrders;
        return CacheMerge::mergeOrders(restoredOrders, cache, CacheMerge::ElementKey(QStringLiteral("ON")));
    });
    // The restored rows show until the session's first answer; their stamp is not asked
    // from: it describes the centre that gave it, which may have restarted since, and the
    // session's first ask of each list is whole (StampedList).
}

bool M6Trade_MemoryData::waitForRestore(int timeoutMs) const
{
    std::shared_ptr<RestoreJob> job;
    {
        QMutexLocker lock(&mutex_);
        job = restoreJob_;
    }
    return !job || job->wait(timeoutMs);
}

void M6Trade_MemoryData::restoreHistory(Epoch epoch)
{
    const FieldTable* table = rowClass("CommodityInfoResponseRecVO");
    const auto saved = table ? DayBuffer::read<M6Trade_CommodityInfoResponseRecVO>(historyPath(), historyKeys(), *table)
                             : CommodityRows();
    // Rebuilt from the fresh commodity list, in the trader's order: commodities no longer
    // listed and repeats go.
    publish(kCommodityHistoryArray,
            DayBuffer::rebuildHistory(saved, *snapshot(kCommodityInfoArray),
                                      [](const M6Trade_CommodityInfoResponseRecVO& row) { return row.commodityID; }),
            epoch);
}

QString M6Trade_MemoryData::bufferDirectory() const
{
    QMutexLocker lock(&mutex_);
    return bufferDirectory_;
}

QString M6Trade_MemoryData::documentsDirectory() const
{
    QMutexLocker lock(&mutex_);
    return documentsDirectory_;
}

QString M6Trade_MemoryData::dealBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return dealBufferPath_;
}

QString M6Trade_MemoryData::orderBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return orderBufferPath_;
}

QString M6Trade_MemoryData::historyPath() const
{
    QMutexLocker lock(&mutex_);
    return historyPath_;
}

void M6Trade_MemoryData::cacheDealDetailsArray(const Rows& deals, int queryFlag)
{
    if (deals.isEmpty()) return;
    QStringList repeats;
    update(kDealDetailsArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeDealPage(cache, deals, queryFlag, CacheMerge::ElementKey(QStringLiteral("TN")), &repeats);
    });
    for (const QString& num : repeats) QORV_LOG_WARN("重复成交号＝%@", num);
}

void M6Trade_MemoryData::queryOrders()
{
    const auto s = session();
    if (!s || !s->httpTrade || isDisposed()) return;
    auto request = m6Profile_.makeRecord<M6Trade_OrderRequestVO>(QStringLiteral("OrderRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    // The whole day, as the withdraw page asks: the answer replaces the cached orders.
    const StampedList::Ask ask = orderList.ask(epoch(), true);
    s->httpTrade->sendAsync<M6Trade_OrderResponseVO>(
        std::shared_ptr<const M6Trade_OrderRequestVO>(std::move(request)), LifetimeGuard(shared_from_this()),
        std::function<void(TypedReply<M6Trade_OrderResponseVO>)>(
            [weak = weak_from_this(), ask](TypedReply<M6Trade_OrderResponseVO> reply) {
                const auto memory = weak.lock();
                if (!memory || !reply.ok()) return;
                const auto& answer = *reply.reply;
                if (answer.result && answer.result->retCode() < 0) return;
                Rows rows;
                if (answer.resultList) rows = Rows(answer.resultList->recs.cbegin(), answer.resultList->recs.cend());
                memory->takeAnswer(memory->orderList, ask, answer.result ? answer.result->maxUpdateTime : QString(),
                                   rows);
            }));
}

void M6Trade_MemoryData::cacheOrderArray(const Rows& orders)
{
    update(kOrderArray, epoch(), [&](const Rows& cache) {
        return CacheMerge::mergeOrders(cache, orders, CacheMerge::ElementKey(QStringLiteral("ON")));
    });
}

StampedList::Take M6Trade_MemoryData::takeAnswer(StampedList& list, const StampedList::Ask& ask, const QString& replied,
                                                 const Rows& rows, int queryFlag)
{
    if (&list == &dealList) {
        QStringList repeats;
        const auto take = qorv::takeAnswer(*this, kDealDetailsArray, dealList, ask, replied, rows,
                                           [&](const Rows& cache, const Rows& page) {
                                               return CacheMerge::mergeDealPage(
                                                   cache, page, queryFlag, CacheMerge::ElementKey(QStringLiteral("TN")),
                                                   &repeats);
                                           });
        for (const QString& num : repeats) QORV_LOG_WARN("重复成交号＝%@", num);
        return take;
    }
    return qorv::takeAnswer(*this, kOrderArray, orderList, ask, replied, rows, [](const Rows& cache, const Rows& changed) {
        return CacheMerge::mergeOrders(cache, changed, CacheMerge::ElementKey(QStringLiteral("ON")));
    });
}

bool M6Trade_MemoryData::saveData()
{
    bool ok = true;
    const auto deals = snapshot(kDealDetailsArray);
    const QString dealPath = dealBufferPath();
    if (deals->size() >= kSmallestSavedCache && !dealPath.isEmpty()) {
        if (!DayBuffer::write(dealPath, dealBufferKeys(), *deals)) {
            QORV_LOG_WARN("归档成交失败");
            ok = false;
        }
    }
    const auto orders = snapshot(kOrderArray);
    const QString orderPath = orderBufferPath();
    if (orders->size() >= kSmallestSavedCache && !orderPath.isEmpty()) {
        // The stamp is written inside the archive of the orders it belongs to: one trader's
        // stamp never makes another trader's session skip its own orders.
        if (!DayBuffer::write(orderPath, orderBufferKeysWithStamp(), *orders, orderLastUpdateTime())) {
            QORV_LOG_WARN("归档委托失败");
            ok = false;
        }
    }
    return ok;
}

bool M6Trade_MemoryData::saveCommodityHistoryArray()
{
    const QString path = historyPath();
    if (path.isEmpty()) return true;   // the session start never reached the history
    if (!DayBuffer::write(path, historyKeys(), *snapshot(kCommodityHistoryArray))) {
        QORV_LOG_WARN("归档最近选择商品失败");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------ lifecycle

void M6Trade_MemoryData::recvBcast()
{
    if (isDisposed()) return;
    stopSystemTimeThread();
    // The trader, transports and commodity lists carry over; the day's caches and code
    // tables go, and writers of the old day are refused from now on.
    const Epoch epoch = beginSessionKeeping(*this, kSession, kTradeDay, kCommodityInfoArray, kCanSettlementcommodityArray,
                                            kCommodityInfoDic, kDirectFirmBreedArray, kCommodityHistoryArray);
    if (epoch == 0) return;
    orderList.forget();
    dealList.forget();
    reloadPending_.reload([this] { initData(); }, [this, epoch] { return epoch == this->epoch(); },
                          [this] { replaceSystemTimeThread(true, true); });
}

bool M6Trade_MemoryData::retryReloadIfPending()
{
    return reloadPending_.retry([this] { recvBcast(); });
}

void M6Trade_MemoryData::dispose()
{
    if (isDisposed()) return;
    // A cache still being restored would be written back without the rows not read yet; a
    // restore that never began leaves the day's files as they are.
    std::shared_ptr<RestoreJob> job;
    {
        QMutexLocker lock(&mutex_);
        job = restoreJob_;
    }
    if (job && job->giveUpOrWait(kRestoreWaitMs) != RestoreJob::Outcome::Read) QORV_LOG_WARN("缓存恢复未完成, 不归档");
    else saveData();
    saveCommodityHistoryArray();
    {
        QMutexLocker lock(&mutex_);
        if (tradeDayObserver_) NotificationCenter::defaultCenter().removeObserver(tradeDayObserver_);
        tradeDayObserver_ = 0;
        if (commodityReloadObserver_) NotificationCenter::defaultCenter().removeObserver(commodityReloadObserver_);
        commodityReloadObserver_ = 0;
        if (lostOrderObserver_) NotificationCenter::defaultCenter().removeObserver(lostOrderObserver_);
        lostOrderObserver_ = 0;
        pollerClosed_ = true;
    }
    stopSystemTimeThread();
    SessionStore::dispose();
}

std::shared_ptr<M6Trade_SystemTimeThread> M6Trade_MemoryData::systemTimeThread() const
{
    QMutexLocker lock(&mutex_);
    return systemTimeThread_;
}

void M6Trade_MemoryData::replaceSystemTimeThread(bool start, bool delayFirstPoll)
{
    std::shared_ptr<M6Trade_SystemTimeThread> thread;
    {
        QMutexLocker lock(&mutex_);
        if (start && systemTimeThread_ && !systemTimeThread_->isCancelled()) {
            // The set-up's thread, not yet started; or one already running.
            if (!systemTimeThread_->isRunning() && !systemTimeThread_->isFinished()) systemTimeThread_->start();
            return;
        }
        thread.swap(systemTimeThread_);
    }
    RetiredThreads::retire(std::move(thread));
    std::shared_ptr<M6Trade_SystemTimeThread> fresh =
        m6Profile_.makeSystemTimeThread ? m6Profile_.makeSystemTimeThread(weak_from_this())
                                        : std::make_shared<M6Trade_SystemTimeThread>(m6Profile_, weak_from_this());
    if (delayFirstPoll) fresh->delayFirstPoll();
    QMutexLocker lock(&mutex_);
    // A restart that ends on the poller while the trader logs out must not leave a poller
    // behind: dispose closes the poller's place under this lock before it stops the
    // poller, so one installed here is either stopped there or never started.
    if (pollerClosed_) return;
    if (start) fresh->start();
    systemTimeThread_ = std::move(fresh);
}

void M6Trade_MemoryData::stopSystemTimeThread()
{
    std::shared_ptr<M6Trade_SystemTimeThread> thread;
    {
        QMutexLocker lock(&mutex_);
        thread.swap(systemTimeThread_);
    }
    RetiredThreads::retire(std::move(thread));
    RetiredThreads::reap();
}

QString M6Trade_MemoryData::listedName(const CommodityRows& commodities, const QString& commodityID)
{
    for (const auto& c : commodities)
        if (c && c->commodityID == commodityID) return c->commodityName;
    return QString();
}

QString M6Trade_MemoryData::commodityID() const
{
    QMutexLocker lock(&mutex_);
    return commodityID_;
}

void M6Trade_MemoryData::setCommodityID(const QString& commodityID)
{
    QMutexLocker lock(&mutex_);
    commodityID_ = commodityID;
}

} // namespace qorv
