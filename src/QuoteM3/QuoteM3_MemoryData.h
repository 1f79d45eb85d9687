#pragma once
// The quote M3 module's session is the quote template's memory (QuoteTrade_MemoryData)
// under the module's profile, with what only the M3 server tells beside the template's
// tables, each published whole like the template's:
// - the trader's trade count of the day: taken from the set-up's system-time reply (the
//   session's first request) and from every poll that finds it grown;
// - the system status: a change is stored (it carries over to a new trade day), and a
//   change to 3 posts the system-status notification, on which the template's memory
//   drops the order cache, its update time and its buffer.
// A poll on the same trade day that finds the count grown posts the module's trade
// notification once and raises one local notification listing the announced trades of
// commodities the list knows (none when no line remains).
#include "QuoteM3/QuoteM3_BinaryRecords.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"

namespace qorv {

class Quote_MemoryData {
public:
    inline static const StoreKey<quint8> kSystemSatus{"systemSatus"};
    inline static const StoreKey<qint64> kTradeCount{"tradeCount"};

    // The module's session store (one per process, a fresh one after logout).
    static std::shared_ptr<QuoteTrade_MemoryData> GetInstance();

    // The hooks of the module's profile that keep the values above.
    static void fillHooks(QuoteTradeProfile& profile);

    static quint8 systemSatus(const QuoteTrade_MemoryData& memory);
    static qint64 tradeCount(const QuoteTrade_MemoryData& memory);

    // One system-time exchange for the memory's session (setUp: the session's first).
    static QuoteTradeTimeAnswer sysTimeExchange(QuoteTrade_MemoryData& memory, bool setUp, SessionStore::Epoch epoch);
    // The most trades the notification lists: a screenful. A reply may announce millions;
    // the banner must never lay them all out on the GUI thread.
    static constexpr int kListedTrades = 10;
    // The local notification's text for the announced trades: one line per trade whose
    // commodity the list knows, in reply order, the first kListedTrades of them; the rest
    // (those kept and known past the listed ones, and those the reply announced beyond the
    // ones kept, announcedCount in all) as one counted line; empty when no trade is listed.
    static QString tradeNoticeText(const QuoteTrade_MemoryData& memory,
                                   const QList<std::shared_ptr<const Quote_BinaryTradeInfo>>& trades,
                                   qint64 announcedCount = -1);
};

} // namespace qorv
