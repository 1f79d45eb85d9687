#pragma once
// The react module's session is the quote template's memory (QuoteTrade_MemoryData) under
// react's profile, with what only react keeps beside the template's tables, each table
// published whole like the template's:
// - the previous prices: before each accepted quotation reply is stored (items or none),
//   the buy and sell price of every quotation held are copied under its commodity, with
//   the colour a spot cell last showed them in. Only the quotations stored since the last
//   copy are copied again (all of them when those are not known), and the table is
//   rewritten at the cost of the commodities written, so a board of thousands pays per
//   reply and per colour change for what moved;
// - the spot listings, the latest per commodity, from the spot poller (one request a
//   second; a successful answer is posted whole, an answer without listings as an empty
//   list, and listings gone from the server stay in the table);
// - the system status, asked after every trade-time answer that keeps the day (a refusal
//   included): kept as one byte, and "broadcast_change_systemfund" posted when the text
//   is "3" or "10".
// The spot poller is one of the memory's session pollers: a new trade day leaves it
// running, and these tables carry over to the new day.
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_QuotationChanges.h"
#include "ReactM6/ReactM6_Records.h"
#include "TradeKit/TickPoller.h"

#include <QColor>
#include <QHash>

namespace qorv {

// The prices of a commodity's previous quotation, and the colour a cell last used for them.
struct ReactM6_QuotationPrice {
    double buyPrice = 0;
    double sellPrice = 0;
    QColor lastColor;
};

class ReactM6_MemoryData {
public:
    using PreviousPrices = QHash<QString, ReactM6_QuotationPrice>;
    using Listing = std::shared_ptr<const ReactM6_SpotPendingOrderQueryResponseResultListRecVO>;
    using Listings = QHash<QString, Listing>;
    using ListingList = QList<Listing>;

    inline static const StoreKey<PreviousPrices> kQuotationHistoryInfoDic{"quotationHistoryInfoDic"};
    inline static const StoreKey<Listings> kTradeInfoDic{"tradeInfoDic"};
    inline static const StoreKey<quint8> kSystemSatus{"systemSatus"};
    // The quotation changes the previous prices have taken in.
    inline static const StoreKey<QuoteTradeQuotationMark> kPreviousPricesSeen{"quotationHistorySeen"};

    // The module's session store (one per process, a fresh one after logout).
    static std::shared_ptr<QuoteTrade_MemoryData> GetInstance();

    // The hooks of react's profile that keep the tables above.
    static void fillHooks(QuoteTradeProfile& profile);

    // ---- reading (any thread)
    static PreviousPrices quotationHistoryInfoDic(const QuoteTrade_MemoryData& memory);
    static Listings tradeInfoDic(const QuoteTrade_MemoryData& memory);
    static quint8 systemSatus(const QuoteTrade_MemoryData& memory);
    // The delivery server's transport (the trade URL with "delivery" for "trade").
    static std::shared_ptr<HttpTrade> tradeHttpTrade(const QuoteTrade_MemoryData& memory);
    // A spot cell keeps the colour it showed a commodity's prices in.
    static void setLastColor(QuoteTrade_MemoryData& memory, const QString& commodityID, const QColor& color);
    // The same for several commodities in one write (a board tick).
    static void setLastColors(QuoteTrade_MemoryData& memory, const QHash<QString, QColor>& colors);

    // ---- the pollers' steps (on their threads)
    static void rememberPreviousPrices(QuoteTrade_MemoryData& memory, SessionStore::Epoch epoch);
    static void querySystemStatus(QuoteTrade_MemoryData& memory, SessionStore::Epoch epoch);
    static void querySpotListings(QuoteTrade_MemoryData& memory);
};

// The spot listings, every second (see ReactM6_MemoryData).
class ReactM6_binaryToDateThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 1;

    explicit ReactM6_binaryToDateThread(std::weak_ptr<QuoteTrade_MemoryData> memory,
                                        std::shared_ptr<Clock> clock = Clock::current());
    ~ReactM6_binaryToDateThread() override;

protected:
    void poll(const QString&) override;

private:
    const std::weak_ptr<QuoteTrade_MemoryData> memory_;
};

} // namespace qorv
