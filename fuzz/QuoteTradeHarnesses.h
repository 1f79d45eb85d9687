#pragma once
// Harnesses of the quote-trading modules' byte-coded replies: the quote M3 module's
// quotations since a time (type 16) and its system time with the trader's announced trades
// (type 17), and react's quotations with the open hands of each side and its member
// quotation (type 3). Each reads a reply as the module's transport hands it over and goes
// on as the polling threads and the screens do: the quotations stored into a session that
// lists two commodities, the trade announcement built, react's board figures, largest
// delisting and limit band computed. A broken property aborts.
#include "FuzzFolder.h"
#include "HttpTrade/Streams.h"
#include "QuoteM3/QuoteM3_BinaryRecords.h"
#include "QuoteM3/QuoteM3_MemoryData.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "ReactM6/ReactM6_BinaryRecords.h"
#include "ReactM6/ReactM6_MemoryData.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_SpotRules.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qorv::fuzz {

// The commodities every session of these harnesses lists: a reply may quote others.
inline const QStringList& listedCommodities()
{
    static const QStringList ids{QStringLiteral("AG100"), QStringLiteral("XAU300")};
    return ids;
}

// A fresh session of the profile's module listing the two commodities (no server, no
// thread), made per input so that nothing one input stored is seen by the next.
inline std::shared_ptr<QuoteTrade_MemoryData> twoCommoditySession(const QuoteTradeProfile& profile)
{
    auto memory = std::make_shared<QuoteTrade_MemoryData>(profile);
    memory->beginSession();
    QuoteTradeSession session;
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    for (const QString& id : listedCommodities()) {
        auto row = std::make_shared<QuoteTrade_CommodityQueryInfo>();
        row->commodityID = id;
        row->commodityName = id.left(2);
        row->spread = QStringLiteral("0.5");
        row->ctrtSize = QStringLiteral("10");
        row->pMinOrder = QStringLiteral("1");
        row->pMaxOrder = QStringLiteral("100");
        row->limitOpenBuyDotDiff = QStringLiteral("2");
        row->limitOpenSellDotDiff = QStringLiteral("2");
        row->stopLossPoint = QStringLiteral("5");
        row->stopProfitPoint = QStringLiteral("5");
        row->buyPriceDotDiff = QStringLiteral("1");
        rows.append(row);
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    return memory;
}

[[noreturn]] inline void broken(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Reads a quotation reply of the profile's layout and stores it as the quotation thread
// does: only listed commodities are kept, whatever the reply quoted. Null for a cut reply.
inline std::shared_ptr<QuoteTrade_BinaryQuotationResponseVO> storedQuotationReply(QuoteTrade_MemoryData& memory,
                                                                                   const QByteArray& body)
{
    const auto request = makeQuotationRequest(memory.quoteProfile());
    auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(request->getResponseVO());
    if (!reply) broken("the quotation request made no quotation reply");
    try {
        reply->readByData(body);
    } catch (const TruncatedDataException&) {
        return nullptr;   // a cut reply fails the exchange and is never processed
    }
    if (reply->commodityQuotaionArray.size() > qMax(0, reply->sourceLength))
        broken("a quotation reply holds more items than it announced");
    for (const auto& item : reply->commodityQuotaionArray) (void)item->description();
    if (reply->retCode != 0) return reply;
    const SessionStore::Epoch epoch = memory.epoch();
    if (memory.quoteProfile().quotationAnswered) memory.quoteProfile().quotationAnswered(memory, epoch);
    const auto announced = memory.storeQuotations(reply->commodityQuotaionArray, epoch);
    const auto held = memory.quotations();
    for (auto it = held->cbegin(); it != held->cend(); ++it)
        if (!listedCommodities().contains(it.key())) broken("a quotation of an unlisted commodity was kept");
    for (auto it = announced.cbegin(); it != announced.cend(); ++it)
        if (!listedCommodities().contains(it.key())) broken("a quotation of an unlisted commodity was announced");
    return reply;
}

// Type 16 (first byte even) or type 17 (odd); the rest is the reply body.
inline void quoteM3Binary(const uint8_t* data, size_t size)
{
    privateDataFolder();
    if (size == 0) return;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const auto memory = twoCommoditySession(quoteM3Profile());
    if ((data[0] & 1) == 0) {
        (void)storedQuotationReply(*memory, body);
        return;
    }
    Quote_BinarySysTimeRequestVO request;
    auto reply = std::dynamic_pointer_cast<Quote_BinarySysTimeResponseVO>(request.getResponseVO());
    if (!reply) broken("the system-time request made no system-time reply");
    try {
        reply->readByData(body);
    } catch (const TruncatedDataException&) {
        return;
    }
    if (reply->tradeArray.size() > Quote_BinarySysTimeResponseVO::kKeptTrades)
        broken("a system-time reply kept more trades than its cap");
    if (reply->announcedTradeCount < reply->tradeArray.size()) broken("a system-time reply kept trades it did not announce");
    for (const auto& trade : reply->tradeArray) (void)trade->description();
    // The announcement a grown trade count raises: a screenful of lines and one counted
    // line, each about a listed commodity, whatever the reply announced.
    const QString text = Quote_MemoryData::tradeNoticeText(*memory, reply->tradeArray, reply->announcedTradeCount);
    if (text.count(QStringLiteral("\n\n")) > Quote_MemoryData::kListedTrades + 1)
        broken("the trade announcement lists more than a screenful");
    constexpr qsizetype kLongestLine = 160;
    if (text.size() > (Quote_MemoryData::kListedTrades + 1) * kLongestLine)
        broken("the trade announcement is longer than a screenful of short lines");
}

// React's quotation reply (first byte even) or its member quotation (odd).
inline void reactQuotes(const uint8_t* data, size_t size)
{
    privateDataFolder();
    if (size == 0) return;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        ReactM6_BinaryMemberQuotationRequestVO request;
        auto reply = std::dynamic_pointer_cast<ReactM6_BinaryMemberQuotationResponseVO>(request.getResponseVO());
        if (!reply) broken("the member quotation request made no member quotation reply");
        try {
            reply->readByData(body);
        } catch (const TruncatedDataException&) {
            return;
        }
        if (reply->commodityQuotaionArray.size() > reply->sourceLength)
            broken("a member quotation reply holds more items than it announced");
        for (const auto& item : reply->commodityQuotaionArray) (void)item->description();
        return;
    }

    const auto memory = twoCommoditySession(reactM6Profile());
    // Two replies in a row, as two polls: the second finds the first one's prices as the
    // previous ones, so the board's colours compare prices from the wire.
    for (int poll = 0; poll < 2; ++poll)
        if (!storedQuotationReply(*memory, body)) return;

    const auto commodities = memory->commodityInfoArray();
    QList<ReactM6Spot::Commodity> listed(commodities->cbegin(), commodities->cend());
    const QList<ReactM6Spot::Commodity> rows = ReactM6Spot::boardRows(listed);
    const auto quotes = memory->quotations();
    const ReactM6Spot::BoardTick tick = ReactM6Spot::boardTick(rows, *quotes, ReactM6_MemoryData::quotationHistoryInfoDic(*memory),
                                                               QList<QColor>(rows.size(), ReactM6Spot::kNoPreviousColour));
    if (tick.rows.size() != rows.size()) broken("the board tick lost rows");
    for (const ReactM6Spot::Commodity& commodity : listed) {
        const auto quote = quotes->value(commodity->commodityID);
        for (const bool buy : {true, false}) {
            const qint64 most = ReactM6Spot::maxHands(*commodity, quote.get(), buy);
            if (most < 0 || most > commodity->largestOrder()) broken("a delisting may take more than the largest order");
            (void)ReactM6Spot::handsRange(commodity->smallestOrder(), most);
        }
        (void)ReactM6Spot::limitBand(*commodity, quote.get());
    }
}

} // namespace qorv::fuzz
