/*
 * Keeps react's own tables inside the quote template's session store: previous prices with their
 * cell colours, spot listings and the system status. The functions hold no state of their own;
 * fillHooks hangs them on the profile, and the template calls them when a quotation or trade-time
 * answer arrives, while the spot poller asks for listings on its own thread. Writes carry an
 * epoch, and a step whose write is refused stops there without posting or moving its mark. Screens
 * hear of spot listings and of two status values through module notifications.
 */
#include "ReactM6/ReactM6_MemoryData.h"

#include "ReactM6/ReactM6_Profile.h"
#include "TradeKit/ModuleNotifications.h"

namespace qorv {

namespace {

// ReactM6_Profile.cpp writes the same text again for the screens that observe it, so the two must
// change together.
const QString& systemFundNotification()
{
    static const QString name = QStringLiteral("broadcast_change_systemfund");
    return name;
}

const QString& spotListingsNotification()
{
    static const QString name = QStringLiteral("broadcast_zhaipaiBingJiaoshou");
    return name;
}

} // namespace

std::shared_ptr<QuoteTrade_MemoryData> ReactM6_MemoryData::GetInstance()
{
    return QuoteTrade_MemoryData::forProfile(reactM6Profile());
}

void ReactM6_MemoryData::fillHooks(QuoteTradeProfile& profile)
{
    profile.quotationAnswered = &ReactM6_MemoryData::rememberPreviousPrices;
    profile.tradeTimeAnswered = &ReactM6_MemoryData::querySystemStatus;
    profile.sessionPollers = [](std::weak_ptr<QuoteTrade_MemoryData> memory) {
        return QList<std::shared_ptr<TickPoller>>{std::make_shared<ReactM6_binaryToDateThread>(std::move(memory))};
    };
    // Works in two steps: the outer call holds the old day's three tables, and the function it
    // returns publishes them under the epoch it is given. The tables must be read in the outer
    // call, while the old day's are still in place. The weak pointer lets that function outlive
    // the store without keeping it alive; it then does nothing.
    profile.carryOverDay = [](QuoteTrade_MemoryData& memory) -> std::function<void(SessionStore::Epoch)> {
        const auto previous = memory.snapshot(kQuotationHistoryInfoDic);
        const auto listings = memory.snapshot(kTradeInfoDic);
        const auto status = memory.snapshot(kSystemSatus);
        const std::weak_ptr<QuoteTrade_MemoryData> weak = memory.weak_from_this();
        return [weak, previous, listings, status](SessionStore::Epoch epoch) {
            const auto m = weak.lock();
            if (!m) return;
            m->publish(kQuotationHistoryInfoDic, *previous, epoch);
            m->publish(kTradeInfoDic, *listings, epoch);
            m->publish(kSystemSatus, *status, epoch);
        };
    };
}

ReactM6_MemoryData::PreviousPrices ReactM6_MemoryData::quotationHistoryInfoDic(const QuoteTrade_MemoryData& memory)
{
    return *memory.snapshot(kQuotationHistoryInfoDic);
}

ReactM6_MemoryData::Listings ReactM6_MemoryData::tradeInfoDic(const QuoteTrade_MemoryData& memory)
{
    return *memory.snapshot(kTradeInfoDic);
}

quint8 ReactM6_MemoryData::systemSatus(const QuoteTrade_MemoryData& memory)
{
    return *memory.snapshot(kSystemSatus);
}

std::shared_ptr<HttpTrade> ReactM6_MemoryData::tradeHttpTrade(const QuoteTrade_MemoryData& memory)
{
    return memory.session()->secondHttpTrade;
}

void ReactM6_MemoryData::setLastColor(QuoteTrade_MemoryData& memory, const QString& commodityID, const QColor& color)
{
    setLastColors(memory, {{commodityID, color}});
}

void ReactM6_MemoryData::setLastColors(QuoteTrade_MemoryData& memory, const QHash<QString, QColor>& colors)
{
    // The function changes the table in place and returns the keys it touched, which must name
    // each changed entry. A commodity without an entry gets one here, with both prices 0 until a
    // quotation is copied.
    memory.updateKeys(kQuotationHistoryInfoDic, memory.epoch(), [&](PreviousPrices& table, bool) {
        QStringList written;
        written.reserve(colors.size());
        for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
            table[it.key()].lastColor = it.value();
            written.append(it.key());
        }
        return written;
    });
}

void ReactM6_MemoryData::rememberPreviousPrices(QuoteTrade_MemoryData& memory, SessionStore::Epoch epoch)
{
    // The prices the screens showed until now become the previous ones, before the new
    // reply replaces them; a commodity the reply leaves out keeps both equal. The changes
    // are asked before the table is read, so none is missed (see QuoteTrade_QuotationChanges.h).
    const QuoteTradeQuotationChanges changes = quotationChangesSince(memory, *memory.snapshot(kPreviousPricesSeen));
    const auto quotations = memory.quotations();
    const bool stored = memory.updateKeys(kQuotationHistoryInfoDic, epoch, [&](PreviousPrices& table, bool continued) {
        QStringList written;
        const auto take = [&](const QuoteTrade_MemoryData::Quotation& quote) {
            if (!quote) return;
            // If the held quotation buys at 100 and the arriving reply says 101, 100 is written
            // here and 101 is stored afterwards, so a cell can compare the two. lastColor is left
            // alone, so the colour survives the copy.
            ReactM6_QuotationPrice& price = table[quote->commodtityID];
            price.buyPrice = quote->buyPrice;
            price.sellPrice = quote->sellPrice;
            written.append(quote->commodtityID);
        };
        // A table someone else published (a carried-over day) may lag behind the mark.
        if (changes.complete && continued) {
            for (const QString& id : changes.commodityIDs) take(quotations->value(id));
        } else {
            for (auto it = quotations->cbegin(); it != quotations->cend(); ++it) take(it.value());
        }
        return written;
    });
    // The mark moves only after the table took the prices. Moved earlier, a refused write would
    // lose those changes, as the next call would ask only for later ones.
    if (stored) memory.publish(kPreviousPricesSeen, changes.now, epoch);
}

void ReactM6_MemoryData::querySystemStatus(QuoteTrade_MemoryData& memory, SessionStore::Epoch epoch)
{
    const auto s = memory.session();
    if (!s->httpTrade) return;
    const QuoteTradeProfile& profile = memory.quoteProfile();
    auto request = profile.makeRecord<ReactM6_SystemStatusQueryRequestVO>(QStringLiteral("SystemStatusQueryRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionText();
    const auto reply = s->httpTrade->sendSync<ReactM6_SystemStatusQueryResponseVO>(request.get());
    // A failed status query changes nothing.
    if (!reply.ok() || !reply->result || reply->result->retCode() != 0) return;
    const QString status = reply->result->systemStatus;
    // A refused write also ends the step before the notification, so no screen is told of a status
    // the table does not hold. The post below follows each matching answer, even when the status
    // was the same before.
    if (!memory.publish(kSystemSatus, reply->result->statusByte(), epoch)) return;
    // Compared as the server wrote it: "03" is kept as 3 but announces nothing.
    if (status == QLatin1String("3") || status == QLatin1String("10"))
        ModuleNotifications::post(profile.module, systemFundNotification());
}

void ReactM6_MemoryData::querySpotListings(QuoteTrade_MemoryData& memory)
{
    // The epoch is read before the session and the blocking request, so an answer that arrives
    // after the epoch has moved on is recognised as old. Read after the reply, it would let the
    // old session's listings pass as current.
    const SessionStore::Epoch epoch = memory.epoch();
    const auto s = memory.session();
    if (!s->httpTrade) return;
    const QuoteTradeProfile& profile = memory.quoteProfile();
    auto request = profile.makeRecord<ReactM6_SpotPendingOrderQueryRequestVO>(QStringLiteral("SpotPendingOrderQueryRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionText();
    const auto reply = s->httpTrade->sendSync<ReactM6_SpotPendingOrderQueryResponseVO>(request.get());
    // An answer without a result record is accepted here; only a result with a non-zero code
    // counts as a refusal.
    if (!reply.ok() || (reply->result && reply->result->retCode() != 0)) return;
    ListingList listings;
    if (reply->resultList)
        for (const auto& row : reply->resultList->recs)
            if (row) listings.append(row);
    if (!listings.isEmpty()) {
        // New rows are merged over the current ones by commodity. Two rows for one commodity in a
        // reply leave the later one in the table, while the list posted below still holds both.
        const bool stored = memory.update(kTradeInfoDic, epoch, [&](const Listings& current) {
            Listings next = current;
            for (const auto& row : listings) next.insert(row->commodityID, row);
            return next;
        });
        if (!stored) return;
    } else if (epoch != memory.epoch()) {
        // Nothing is written for an empty answer, so there is no refused write to notice; the
        // epoch is compared directly instead.
        return;
    }
    // An answer without listings is posted as an empty list, so the spot screens see
    // that the market has none now.
    ModuleNotifications::post(profile.module, spotListingsNotification(), listings);
}

ReactM6_binaryToDateThread::ReactM6_binaryToDateThread(std::weak_ptr<QuoteTrade_MemoryData> memory,
                                                       std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), memory_(std::move(memory))
{
    setObjectName(QStringLiteral("ReactM6_binaryToDateThread"));
}

ReactM6_binaryToDateThread::~ReactM6_binaryToDateThread()
{
    // The thread has to end here, while memory_ and this class's poll still exist; by the time the
    // base destructor runs, both are gone.
    stopAndWait();
}

void ReactM6_binaryToDateThread::poll(const QString&)
{
    // The locked pointer keeps the store alive for the whole request. Once the store is gone, a
    // tick does nothing.
    if (const auto memory = memory_.lock()) ReactM6_MemoryData::querySpotListings(*memory);
}

} // namespace qorv
