#include "platform/Errors.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_QuotationChanges.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleSettings.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Paths.h"

#include <QFile>
#include <QMutexLocker>
#include <QSet>
#include <algorithm>

namespace qorv {

namespace {

// The commodities each recent reply changed, oldest first; the last entry is reply serial.
// The origin tells one session's note from any other's, of this store or of a later one.
struct QuotationNote {
    quint64 origin = 0;
    quint64 serial = 0;
    QList<QStringList> recent;
};
const StoreKey<QuotationNote> kQuotationNote{"quotationNote"};
std::atomic<quint64> lastQuotationNoteOrigin{0};

// The session a step of the start belongs to, while it still runs: null once a logout or a
// newer start has moved the epoch on, as the transport then went with it. The epoch is read
// after the session, so a session read before a logout is not taken for the running one.
std::shared_ptr<const QuoteTradeSession> liveSession(const QuoteTrade_MemoryData& memory, SessionStore::Epoch epoch)
{
    auto s = memory.session();
    if (epoch == 0 || epoch != memory.epoch() || !s->httpTrade) return nullptr;
    return s;
}

QString quoteTransportText(const std::optional<QorvError>& error)
{
    return HttpTrade::errorTextForCode(error ? error->code : 0);
}

const QString& otherPlaceLogonText()
{
    static const QString text = QStringLiteral("您的账号在其他地方登录,若不是您本人操作,请及时修改密码");
    return text;
}

constexpr qint64 kLoggedOnElsewhere = -102130040004;

} // namespace

const DayBufferKeys& QuoteTrade_MemoryData::tradeBufferKeys()
{
    static const DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    return keys;
}

const DayBufferKeys& QuoteTrade_MemoryData::orderBufferKeys()
{
    static const DayBufferKeys keys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")};
    return keys;
}

const DayBufferKeys& QuoteTrade_MemoryData::historyKeys()
{
    static const DayBufferKeys keys{QStringLiteral("historyCount"), QStringLiteral("historyInfo%d")};
    return keys;
}

QuoteTrade_MemoryData::QuoteTrade_MemoryData(QuoteTradeProfile profile)
    : SessionStore(profile.module), quoteProfile_(std::move(profile))
{
}

QuoteTrade_MemoryData::~QuoteTrade_MemoryData()
{
    auto& center = NotificationCenter::defaultCenter();
    if (tradeDayObserver_) center.removeObserver(tradeDayObserver_);
    if (statusObserver_) center.removeObserver(statusObserver_);
    stopThreads();
    stopSessionPollers();
}

std::shared_ptr<QuoteTrade_MemoryData> QuoteTrade_MemoryData::forProfile(const QuoteTradeProfile& profile)
{
    return SessionStore::forProfile<QuoteTrade_MemoryData>(
        profile.module, [&profile] { return std::make_shared<QuoteTrade_MemoryData>(profile); });
}

std::shared_ptr<QuoteTrade_MemoryData> QuoteTrade_MemoryData::existingFor(const QuoteTradeProfile& profile)
{
    return std::dynamic_pointer_cast<QuoteTrade_MemoryData>(SessionStore::existing(profile.module));
}

// ------------------------------------------------------------------------------ set-up

void QuoteTrade_MemoryData::initializeData()
{
    stopThreads();
    stopSessionPollers();
    {
        QMutexLocker lock(&mutex_);
        // The quote modules share their notification names: each acts on its own posts.
        if (!tradeDayObserver_) {
            tradeDayObserver_ = ModuleNotifications::observe(
                quoteProfile_.module, quoteProfile_.tradeDayNotification, nullptr,
                [weak = weak_from_this()](const Notification& n) {
                    QORV_LOG_INFO("%@切换交易日通知状态变化通知%@", n.name, n.name);
                    if (const auto memory = weak.lock()) memory->recvTradeDayChange();
                });
        }
        if (!statusObserver_) {
            statusObserver_ = ModuleNotifications::observe(quoteProfile_.module,
                                                           quoteProfile_.systemStatusNotification, nullptr,
                                                           [weak = weak_from_this()](const Notification&) {
                                                               if (const auto memory = weak.lock())
                                                                   memory->recvSystemStatusChange();
                                                           });
        }
        bufferDirectory_ = Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer"));
        documentsDirectory_ = Paths::documents();
        tradeBufferPath_.clear();
        orderBufferPath_.clear();
        historyPath_.clear();
        lastBroadcastID_.clear();
        otherFirmInfo_.reset();
        held_.clear();
        // The tables a writer kept for reuse are an earlier trader's.
        recyclers_.clear();
    }
    // A new session: whatever an earlier trader's session held is gone, and its writers
    // are refused from now on.
    beginSession();
    orderList.forget();
    tradePages.forget();
    restartPending_.store(false);
    hqLastUpdateTime_.store(0);
    quotationRefetch_.store(false);
    reLogon_.reset();
}

void QuoteTrade_MemoryData::setSession(QuoteTradeSession session)
{
    if (session.httpTrade) session.httpTrade->setAllowBlankLabel(quoteProfile_.allowBlankLabel);
    if (session.secondHttpTrade) session.secondHttpTrade->setAllowBlankLabel(quoteProfile_.allowBlankLabel);
    publish(kSession, std::move(session));
}

void QuoteTrade_MemoryData::initData()
{
    const Epoch epoch = this->epoch();
    const auto s = session();
    if (s->traderID.isEmpty()) throw IllegalArgumentException(QStringLiteral("userID is null"));
    if (s->sessionID <= 0) throw IllegalArgumentException(QStringLiteral("sessionID is null"));
    if (!s->httpTrade) throw IllegalArgumentException(HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable));

    // Trade management may log the module out while a card's worker is still here (its
    // main page cleans the modules as it appears): the logout takes the transport away, so
    // the start stops at the first step that finds its session gone.
    queryCommodities(epoch);
    if (epoch != this->epoch()) return;
    queryTradeTime(epoch);
    if (epoch != this->epoch()) return;
    if (quoteProfile_.extraSetUp) quoteProfile_.extraSetUp(*this);
    if (epoch != this->epoch()) return;

    // Only this module's buffers of this trader of other days go: the folder is shared
    // with the other modules, and with this module's other traders.
    const QString today = curTradeDay();
    DayBuffer::removeOldDays(bufferDirectory(), quoteProfile_.module, {s->marketID, s->traderID},
                             {QStringLiteral("tradeBuffer"), QStringLiteral("orderBuffer")}, today);
    composeFileNames();
    restoreBuffers(epoch);
    {
        const QString id = ModuleSettings(quoteProfile_.module).string(quoteProfile_.lastBroadcastKey);
        QMutexLocker lock(&mutex_);
        lastBroadcastID_ = id;
    }
    restoreHistory(epoch);
    QuoteTrade_SelectItemsTool(quoteProfile_).initialize();
    // A session that ended meanwhile (a re-logon code) starts no thread.
    if (epoch == this->epoch()) {
        startThreads(false);
        startSessionPollers();
    }
}

void QuoteTrade_MemoryData::queryCommodities(Epoch epoch)
{
    const auto s = liveSession(*this, epoch);
    if (!s) return;
    auto request = quoteProfile_.makeRecord<QuoteTrade_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
    request->userID = s->traderID;
    request->commodityID = QStringLiteral("");   // all commodities
    request->sessionID = s->sessionText();
    const auto reply = s->httpTrade->sendSync<QuoteTrade_CommodityQueryResponseVO>(request.get());
    if (!reply.ok()) throw IllegalArgumentException(quoteTransportText(reply.error));
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    QString refusal;
    if (!quoteProfile_.isSuccess(code)) refusal = reply->result->retMessage;
    const CommodityRows rows = reply->resultList ? freezeRows(reply->resultList->recs) : CommodityRows();
    if (refusal.isNull() && rows.isEmpty()) refusal = QStringLiteral("commodity count is zero!");
    if (!refusal.isNull()) {
        // A module that alerts keeps the list it held and goes on with the set-up.
        if (!quoteProfile_.badRecordAlerts) {
            if (!quoteProfile_.isSuccess(code)) throw QuoteTradeRefusal(refusal, code);
            throw IllegalArgumentException(refusal);
        }
        QuoteTrade_ProcessErrorTool(quoteProfile_).processMessage(AlertCause::repeating(QStringLiteral("session load")), refusal);
        return;
    }
    CommodityRows sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    publish(kCommodityServerOrder, rows, epoch);
    publish(kCommodityInfoArray, sorted, epoch);
}

void QuoteTrade_MemoryData::queryTradeTime(Epoch epoch)
{
    if (quoteProfile_.tradeTimeExchange) {
        const QuoteTradeTimeAnswer answer = quoteProfile_.tradeTimeExchange(*this, true, epoch);
        if (!answer.accepted()) throw IllegalArgumentException(answer.failureText);
        setTradeDay({answer.tradeDay, answer.nowDate}, epoch);
        return;
    }
    const auto s = liveSession(*this, epoch);
    if (!s) return;
    auto request = makeTradeTimeRequest(quoteProfile_);
    request->tradeID = s->traderID;
    request->sessionID = s->sessionID;
    request->encryptStr = QStringLiteral("0");
    const auto reply = s->httpTrade->sendSync<QuoteTrade_BinaryTradeTimeResponseVO>(request.get());
    if (!reply.ok()) throw IllegalArgumentException(quoteTransportText(reply.error));
    if (reply->retCode != 0)
        throw IllegalArgumentException(reply->retCode == kLoggedOnElsewhere ? otherPlaceLogonText() : reply->retMessage);
    setTradeDay({reply->tradeDay, reply->nowDate}, epoch);
}

void QuoteTrade_MemoryData::setTradeDay(const QuoteTradeDay& day, Epoch epoch)
{
    publish(kTradeDay, day, epoch);
}

QSet<QString> QuoteTrade_MemoryData::listedCommodities(const std::shared_ptr<const CommodityRows>& rows)
{
    {
        QMutexLocker lock(&mutex_);
        if (listedRows_ == rows) return listed_;
    }
    QSet<QString> listed;
    listed.reserve(rows->size());
    for (const auto& row : *rows)
        if (row) listed.insert(row->commodityID);
    QMutexLocker lock(&mutex_);
    // Holding the list keeps its address from being taken by a later one.
    listedRows_ = rows;
    listed_ = listed;
    return listed;
}

QuoteTrade_MemoryData::Quotations QuoteTrade_MemoryData::storeQuotations(const QList<Quotation>& items, Epoch epoch)
{
    // Only the commodities the module lists are kept or announced: a server that quotes
    // ever new IDs must not grow the table, nor the screens' work, without bound.
    const auto rows = commodityInfoArray();
    QSet<QString> listed = listedCommodities(rows);
    {
        QMutexLocker lock(&mutex_);
        if (!held_.isEmpty()) listed.unite(held_);
    }
    Quotations announced;
    for (const auto& item : items)
        if (item && listed.contains(item->commodtityID)) announced.insert(item->commodtityID, item);
    if (announced.isEmpty()) return announced;
    // The table keeps the latest quotation of every listed commodity quoted in the
    // session; a commodity the list no longer names (after a reload) goes.
    QStringList changed = announced.keys();
    const bool stored = updateKeys(kQuotationInfoDic, epoch, [&](Quotations& table, bool continued) {
        // Only a table this writer has not yet cleared against the current list can hold
        // commodities it does not name.
        if (!continued || prunedAgainst_ != rows) {
            for (auto it = table.begin(); it != table.end();) {
                if (listed.contains(it.key())) {
                    ++it;
                } else {
                    changed.append(it.key());
                    it = table.erase(it);
                }
            }
            prunedAgainst_ = rows;
        }
        for (auto it = announced.cbegin(); it != announced.cend(); ++it) table.insert(it.key(), it.value());
        return changed;
    });
    if (!stored) return Quotations();
    update(kQuotationNote, epoch, [&](const QuotationNote& current) {
        QuotationNote next = current;
        if (next.origin == 0) next.origin = ++lastQuotationNoteOrigin;
        ++next.serial;
        next.recent.append(changed);
        if (next.recent.size() > kQuotationChangesKept) next.recent.removeFirst();
        return next;
    });
    return announced;
}

void QuoteTrade_MemoryData::noteHeldCommodities(const QStringList& commodityIDs)
{
    if (!quoteProfile_.closesUnlistedHoldings) return;
    const QSet<QString> listed = listedCommodities(commodityInfoArray());
    bool unlistedNews = false;
    {
        QMutexLocker lock(&mutex_);
        // Bounded like the list itself: a server naming ever new commodities starts it again.
        if (held_.size() + commodityIDs.size() > kHeldCommoditiesKept) held_.clear();
        for (const QString& id : commodityIDs) {
            if (id.isEmpty() || held_.contains(id) || held_.size() >= kHeldCommoditiesKept) continue;
            held_.insert(id);
            unlistedNews = unlistedNews || !listed.contains(id);
        }
    }
    // Quotations come as changes since the last reply: one of a commodity dropped before it
    // was known to be held would show only when its price next moves. The next request asks
    // for every quotation again (a reply already on its way does not undo that).
    if (unlistedNews) quotationRefetch_.store(true);
}

QuoteTradeQuotationChanges quotationChangesSince(const QuoteTrade_MemoryData& memory, QuoteTradeQuotationMark since)
{
    QuoteTradeQuotationChanges changes;
    const auto note = memory.snapshot(kQuotationNote);
    changes.now = {note->origin, note->serial};
    // Before the session's first note, the table may still be filled or carried over
    // without one.
    if (note->origin == 0 || since.origin != note->origin || since.serial > note->serial) return changes;
    const quint64 missed = note->serial - since.serial;
    if (missed > quint64(note->recent.size())) return changes;
    for (qsizetype i = note->recent.size() - qsizetype(missed); i < note->recent.size(); ++i)
        changes.commodityIDs += note->recent.at(i);
    changes.complete = true;
    return changes;
}

// ------------------------------------------------------------------------------ buffers

void QuoteTrade_MemoryData::composeFileNames()
{
    const auto s = session();
    const ModuleProfile& module = quoteProfile_.module;
    const QString day = curTradeDay();
    QMutexLocker lock(&mutex_);
    tradeBufferPath_ = module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, QStringLiteral("tradeBuffer"), day});
    orderBufferPath_ = module.bufferFilePath(bufferDirectory_, {s->marketID, s->traderID, QStringLiteral("orderBuffer"), day});
    historyPath_ = Paths::safeJoin(documentsDirectory_, quoteProfile_.historyFileName(s->marketID, s->traderID));
}

const FieldTable* QuoteTrade_MemoryData::rowClass(const char* role) const
{
    return quoteProfile_.recordClass(QLatin1String(role));
}

DayBufferKeys QuoteTrade_MemoryData::orderBufferKeysWithStamp() const
{
    DayBufferKeys keys = orderBufferKeys();
    keys.stampKey = quoteProfile_.module.settingKey(quoteProfile_.orderUpdateTimeKey);
    return keys;
}

void QuoteTrade_MemoryData::restoreBuffers(Epoch epoch)
{
    // Read on the set-up's thread, which is never the GUI thread: the entry runs on its
    // caller's worker and a trade-day restart on the trade-time thread.
    if (const FieldTable* table = rowClass("TradeInfo"))
        publish(kTradeArray, DayBuffer::read<QuoteTrade_TradeInfo>(tradeBufferPath(), tradeBufferKeys(), *table), epoch);
    if (const FieldTable* table = rowClass("OrderInfo")) {
        const DayBufferContents orders = DayBuffer::load(orderBufferPath(), orderBufferKeysWithStamp(), *table);
        OrderRows rows;
        for (const auto& row : orders.rows)
            if (auto typed = std::dynamic_pointer_cast<const QuoteTrade_OrderInfo>(row)) rows.append(typed);
        // The orders show until the session's first answer; their stamp is not asked from:
        // it describes the centre that gave it, which may have restarted since, and the
        // session's first ask is whole (StampedList).
        publish(kOrderArray, rows, epoch);
    }
}

void QuoteTrade_MemoryData::restoreHistory(Epoch epoch)
{
    const FieldTable* table = rowClass("CommodityQueryInfo");
    const auto saved = table ? DayBuffer::read<QuoteTrade_CommodityQueryInfo>(historyPath(), historyKeys(), *table)
                             : CommodityRows();
    // Rebuilt from the fresh commodity list, in the trader's order: one entry per
    // commodity, those no longer listed gone.
    publish(kCommodityHistoryArray,
            DayBuffer::rebuildHistory(saved, *snapshot(kCommodityInfoArray),
                                      [](const QuoteTrade_CommodityQueryInfo& row) { return row.commodityID; }),
            epoch);
}

QString QuoteTrade_MemoryData::bufferDirectory() const
{
    QMutexLocker lock(&mutex_);
    return bufferDirectory_;
}

QString QuoteTrade_MemoryData::tradeBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return tradeBufferPath_;
}

QString QuoteTrade_MemoryData::orderBufferPath() const
{
    QMutexLocker lock(&mutex_);
    return orderBufferPath_;
}

QString QuoteTrade_MemoryData::historyPath() const
{
    QMutexLocker lock(&mutex_);
    return historyPath_;
}

// ------------------------------------------------------------------------------ caches

void QuoteTrade_MemoryData::cacheOrderArray(const OrderRows& orders)
{
    update(kOrderArray, epoch(), [&](const OrderRows& cache) {
        return CacheMerge::mergeOrders(cache, orders, &QuoteTrade_OrderInfo::orderNO);
    });
}

StampedList::Take QuoteTrade_MemoryData::takeOrders(const StampedList::Ask& ask,
                                                   const QuoteTrade_OrderQueryResponseVO& reply)
{
    OrderRows rows;
    if (reply.resultList)
        for (const auto& r : reply.resultList->recs)
            if (r) rows.append(r);
    return takeAnswer(*this, kOrderArray, orderList, ask, reply.result ? reply.result->updateTime : QString(), rows,
                      [](const OrderRows& cache, const OrderRows& changed) {
                          return CacheMerge::mergeOrders(cache, changed, &QuoteTrade_OrderInfo::orderNO);
                      });
}

void QuoteTrade_MemoryData::noteOrderWithdrawn(const QString& orderNO)
{
    QMutexLocker lock(&mutex_);
    withdrawnOrders_.insert(orderNO);
}

bool QuoteTrade_MemoryData::isOrderWithdrawn(const QString& orderNO) const
{
    QMutexLocker lock(&mutex_);
    return withdrawnOrders_.contains(orderNO);
}

void QuoteTrade_MemoryData::noteHoldingClosed(std::shared_ptr<const QuoteTrade_HoldingInfo> holding)
{
    if (!holding) return;
    QMutexLocker lock(&mutex_);
    closedHoldings_.append(std::move(holding));
}

bool QuoteTrade_MemoryData::isHoldingClosed(const std::shared_ptr<const QuoteTrade_HoldingInfo>& holding) const
{
    QMutexLocker lock(&mutex_);
    return holding && closedHoldings_.contains(holding);
}

void QuoteTrade_MemoryData::cacheTradeArray(const TradeRows& deals, int queryFlag)
{
    if (deals.isEmpty()) return;
    QStringList repeats;
    update(kTradeArray, epoch(), [&](const TradeRows& cache) {
        return CacheMerge::mergeDealPage(cache, deals, queryFlag, &QuoteTrade_TradeInfo::tradeNO, &repeats);
    });
    for (const QString& num : repeats) QORV_LOG_INFO("重复成交号＝%@", num);
}

StampedList::Take QuoteTrade_MemoryData::takeTrades(const StampedList::Ask& ask, const TradeRows& deals, int queryFlag)
{
    QStringList repeats;
    const StampedList::Take take =
        takeAnswer(*this, kTradeArray, tradePages, ask, QString(), deals, [&](const TradeRows& cache, const TradeRows& page) {
            return CacheMerge::mergeDealPage(cache, page, queryFlag, &QuoteTrade_TradeInfo::tradeNO, &repeats);
        });
    for (const QString& num : repeats) QORV_LOG_INFO("重复成交号＝%@", num);
    return take;
}

void QuoteTrade_MemoryData::setTradeArray(const TradeRows& deals)
{
    publish(kTradeArray, deals);
}

bool QuoteTrade_MemoryData::saveData()
{
    bool ok = true;
    const auto deals = snapshot(kTradeArray);
    const QString tradePath = tradeBufferPath();
    if (deals->size() >= kSmallestSavedCache && !tradePath.isEmpty() &&
        !DayBuffer::write(tradePath, tradeBufferKeys(), *deals)) {
        QORV_LOG_WARN("归档成交失败");
        ok = false;
    }
    const auto orders = snapshot(kOrderArray);
    const QString orderPath = orderBufferPath();
    if (orders->size() >= kSmallestSavedCache && !orderPath.isEmpty()) {
        // The stamp is kept inside the archive of the orders it belongs to: another
        // trader's or market's session never asks only for changes after it.
        // not a reply figure: update stamp
        if (!DayBuffer::write(orderPath, orderBufferKeysWithStamp(), *orders, orderLastUpdateTime().toLongLong())) {
            QORV_LOG_WARN("归档委托失败");
            ok = false;
        }
    }
    if (!saveCommodityHistoryArray()) ok = false;
    ModuleSettings(quoteProfile_.module).setValue(quoteProfile_.lastBroadcastKey, lastBroadcastID());
    return ok;
}

bool QuoteTrade_MemoryData::saveCommodityHistoryArray()
{
    const QString history = historyPath();
    if (!history.isEmpty() && !DayBuffer::write(history, historyKeys(), *snapshot(kCommodityHistoryArray))) {
        QORV_LOG_WARN("归档最近选择商品失败");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------ lifecycle

void QuoteTrade_MemoryData::recvTradeDayChange()
{
    if (isDisposed()) return;
    stopThreads();
    // The trader, the transport and the quotations carry over; the day's caches go, and
    // writers of the old day are refused from now on.
    const auto carriedSession = snapshot(kSession);
    const auto carriedDay = snapshot(kTradeDay);
    const auto commodities = snapshot(kCommodityInfoArray);
    const auto serverOrder = snapshot(kCommodityServerOrder);
    const auto quotes = snapshot(kQuotationInfoDic);
    const auto chosen = snapshot(kCommodityInfo);
    const auto carryOwn = quoteProfile_.carryOverDay ? quoteProfile_.carryOverDay(*this) : std::function<void(Epoch)>();
    const Epoch epoch = beginSession();
    if (epoch == 0) return;
    if (carryOwn) carryOwn(epoch);
    publish(kSession, *carriedSession, epoch);
    publish(kTradeDay, *carriedDay, epoch);
    publish(kCommodityInfoArray, *commodities, epoch);
    publish(kCommodityServerOrder, *serverOrder, epoch);
    publish(kQuotationInfoDic, *quotes, epoch);
    publish(kCommodityInfo, *chosen, epoch);
    orderList.forget();
    tradePages.forget();
    restartPending_.store(false);
    try {
        initData();
    } catch (const QorvException& e) {
        // Nobody is alerted: the module goes on with what it holds, and a new trade-time
        // thread tries again at its next poll.
        QORV_LOG_ERROR("切换交易日重新加载失败, 下次轮询重试: %@", e.reason());
        if (epoch != this->epoch()) return;
        restartPending_.store(true);
        startThreads(true);
    }
}

bool QuoteTrade_MemoryData::retryRestartIfPending()
{
    bool pending = true;
    if (!restartPending_.compare_exchange_strong(pending, false)) return false;
    recvTradeDayChange();
    return true;
}

void QuoteTrade_MemoryData::recvSystemStatusChange()
{
    if (isDisposed()) return;
    publish(kOrderArray, OrderRows());
    // The cache is gone, so its stamp would make the next query skip the orders it held.
    orderList.forget();
    const QString path = orderBufferPath();
    if (!path.isEmpty()) QFile::remove(path);
}

void QuoteTrade_MemoryData::dispose()
{
    if (isDisposed()) return;
    stopThreads();
    stopSessionPollers();
    saveData();
    {
        QMutexLocker lock(&mutex_);
        auto& center = NotificationCenter::defaultCenter();
        if (tradeDayObserver_) center.removeObserver(tradeDayObserver_);
        if (statusObserver_) center.removeObserver(statusObserver_);
        tradeDayObserver_ = statusObserver_ = 0;
        recyclers_.clear();
    }
    SessionStore::dispose();
}

void QuoteTrade_MemoryData::startThreads(bool delayTradeTime)
{
    auto quotation = std::make_shared<QuoteTrade_QuotationThread>(quoteProfile_, weak_from_this());
    auto tradeTime = std::make_shared<QuoteTrade_TradeTimeThread>(quoteProfile_, weak_from_this());
    if (delayTradeTime) tradeTime->delayFirstPoll();
    {
        QMutexLocker lock(&mutex_);
        quotationThread_ = quotation;
        tradeTimeThread_ = tradeTime;
    }
    quotation->start();
    tradeTime->start();
}

void QuoteTrade_MemoryData::stopThreads()
{
    std::shared_ptr<QuoteTrade_QuotationThread> quotation;
    std::shared_ptr<QuoteTrade_TradeTimeThread> tradeTime;
    {
        QMutexLocker lock(&mutex_);
        quotation.swap(quotationThread_);
        tradeTime.swap(tradeTimeThread_);
    }
    RetiredThreads::retire(std::move(quotation));
    RetiredThreads::retire(std::move(tradeTime));
    RetiredThreads::reap();
}

void QuoteTrade_MemoryData::startSessionPollers()
{
    if (!quoteProfile_.sessionPollers) return;
    QList<std::shared_ptr<TickPoller>> made;
    {
        QMutexLocker lock(&mutex_);
        // Still running from before a new trade day: kept as they are.
        if (!sessionPollers_.isEmpty()) return;
        made = quoteProfile_.sessionPollers(weak_from_this());
        sessionPollers_ = made;
    }
    for (const auto& poller : made)
        if (poller) poller->start();
}

void QuoteTrade_MemoryData::stopSessionPollers()
{
    QList<std::shared_ptr<TickPoller>> pollers;
    {
        QMutexLocker lock(&mutex_);
        pollers.swap(sessionPollers_);
    }
    for (auto& poller : pollers) RetiredThreads::retire(std::move(poller));
    RetiredThreads::reap();
}

QList<std::shared_ptr<TickPoller>> QuoteTrade_MemoryData::sessionPollers() const
{
    QMutexLocker lock(&mutex_);
    return sessionPollers_;
}

std::shared_ptr<QuoteTrade_QuotationThread> QuoteTrade_MemoryData::quotationThread() const
{
    QMutexLocker lock(&mutex_);
    return quotationThread_;
}

std::shared_ptr<QuoteTrade_TradeTimeThread> QuoteTrade_MemoryData::tradeTimeThread() const
{
    QMutexLocker lock(&mutex_);
    return tradeTimeThread_;
}

// ------------------------------------------------------------------------------ reading

std::shared_ptr<const QuoteTrade_CommodityQueryInfo> QuoteTrade_MemoryData::getCommodityInfoWith(
    const QString& commodityID) const
{
    for (const auto& row : *commodityInfoArray())
        if (row->commodityID == commodityID) return row;
    return nullptr;
}

QString QuoteTrade_MemoryData::getCommodityNameWith(const QString& commodityID) const
{
    const auto row = getCommodityInfoWith(commodityID);
    if (row) return row->commodityName;
    return quoteProfile_.unknownCommodityNameNil ? QString() : commodityID;
}

QString QuoteTrade_MemoryData::commodityTitleWith(const QString& commodityID) const
{
    const auto row = getCommodityInfoWith(commodityID);
    return row && !row->commodityName.isEmpty() ? row->commodityName : commodityID;
}

void QuoteTrade_MemoryData::setHqLastUpdateTime(qint64 time, Epoch epoch)
{
    // A reply of a session that ended meanwhile would make the next one skip quotations.
    if (epoch == this->epoch()) hqLastUpdateTime_.store(time);
}

void QuoteTrade_MemoryData::setCommodityInfo(std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info)
{
    publish(kCommodityInfo, std::move(info));
}

std::shared_ptr<const QuoteTrade_OtherFirmQueryInfo> QuoteTrade_MemoryData::getOtherFirmInfo()
{
    {
        QMutexLocker lock(&mutex_);
        if (otherFirmInfo_) return otherFirmInfo_;
    }
    refreshOtherFirmInfo();
    QMutexLocker lock(&mutex_);
    return otherFirmInfo_;
}

void QuoteTrade_MemoryData::refreshOtherFirmInfo()
{
    const Epoch epoch = this->epoch();
    {
        QMutexLocker lock(&mutex_);
        otherFirmInfo_.reset();
    }
    const auto s = session();
    if (!s->httpTrade) return;
    auto request = quoteProfile_.makeRecord<QuoteTrade_OtherFirmQueryRequestVO>(QStringLiteral("OtherFirmQueryRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionText();
    request->isAll = QStringLiteral("1");
    const auto reply = s->httpTrade->sendSync<QuoteTrade_OtherFirmQueryResponseVO>(request.get());
    if (!reply.ok()) {
        const QString text = quoteTransportText(reply.error);
        QORV_LOG_ERROR("%@ occur error=%@", quoteProfile_.module.className(QStringLiteral("MemoryData")), text);
        QuoteTrade_ProcessErrorTool(quoteProfile_).processNSError(AlertCause::repeating(QStringLiteral("session load")), text);
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (!quoteProfile_.isSuccess(code) || !reply->resultList || reply->resultList->recs.isEmpty()) return;
    // A reply of a session that ended meanwhile is not kept for the next one.
    if (epoch != this->epoch()) return;
    QMutexLocker lock(&mutex_);
    otherFirmInfo_ = reply->resultList->recs.first();
}

#define QUOTE_MEMORY_STRING(getter, setter, field) \
    QString QuoteTrade_MemoryData::getter() const  \
    {                                              \
        QMutexLocker lock(&mutex_);                \
        return field;                              \
    }                                              \
    void QuoteTrade_MemoryData::setter(const QString& value) \
    {                                              \
        QMutexLocker lock(&mutex_);                \
        field = value;                             \
    }

QUOTE_MEMORY_STRING(lastBroadcastID, setLastBroadcastID, lastBroadcastID_)

#undef QUOTE_MEMORY_STRING

} // namespace qorv
