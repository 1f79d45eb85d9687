#pragma once
// Quotation's plain records: the commodity key used by every table, what the quotation
// server sends about markets, commodities, quotes, ticks and bars, the tables' records
// and the per-market grouping of own commodities exchanged with the platform. The socket
// messages fill them (each declares its wire layout once, see Quotation_Wire.h); the
// tables, the stored settings and the facade read them.
#include "Quotation/Quotation_Wire.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace qorv {

// The three trade types the quotation module knows, by their codes "1", "3" and "4".
enum class Quotation_TradeType { Issue = 0, Quote = 1, Timebargain = 2 };

// The key of a commodity everywhere in the module: equal and hashed by both IDs.
struct Quotation_CommodityInfo {
    QString marketID;
    QString commodityID;

    Quotation_CommodityInfo() = default;
    Quotation_CommodityInfo(QString market, QString commodity)
        : marketID(std::move(market)), commodityID(std::move(commodity))
    {
    }
    static Quotation_CommodityInfo initWithMarketID(const QString& market, const QString& commodity)
    {
        return Quotation_CommodityInfo(market, commodity);
    }

    bool operator==(const Quotation_CommodityInfo& o) const
    {
        return marketID == o.marketID && commodityID == o.commodityID;
    }
    bool operator!=(const Quotation_CommodityInfo& o) const { return !(*this == o); }
    QString description() const;
};

inline size_t qHash(const Quotation_CommodityInfo& key, size_t seed = 0) noexcept
{
    // The sum of both hashes, so the key hashes alike whichever way it was built.
    return ::qHash(key.marketID, seed) + ::qHash(key.commodityID, seed);
}

// What the server tells about one commodity. Only marketName is not sent by the server.
struct Quotation_CommodityProperty {
    QString marketID;
    QString marketName;
    QString commodityID;
    float unit = 0;
    QString commodityName;
    int status = 0;
    QString industry;
    QString region;
    QStringList pinyinArray;
    QList<int> tradeSecNoArray;
    double minFloat = 0;

    // Decimals shown for the commodity's prices: 2 for index commodities (status 2 or 3),
    // else the places of the price step, trailing zeros dropped.
    int getPrecision() const;

    // The commodity code travels before the market code.
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("commodityID", Wire::Utf, s.commodityID);
        v("marketID", Wire::Utf, s.marketID);
        v("unit", Wire::Float, s.unit);
        v("commodityName", Wire::Utf, s.commodityName);
        v("status", Wire::Int, s.status);
        v("industry", Wire::Utf, s.industry);
        v("region", Wire::Utf, s.region);
        v.values("pinyinArray", Wire::Int, Wire::Utf, s.pinyinArray, QuotationWireCaps::kNamesOfCommodity);
        v.values("tradeSecNoArray", Wire::Int, Wire::Int, s.tradeSecNoArray, QuotationWireCaps::kSections);
        v("minFloat", Wire::Float, s.minFloat);
    }
};

// A quote row of a commodity list: the user's own commodities (type 19) and the ranking
// of a market (type 26) send the same fields, the ranking four of them as longs.
// commodityName and hightLightTime are not sent: the screens fill them.
struct Quotation_MyCommodityQuote {
    QString marketID;
    QString commodityID;
    QString commodityName;
    float yesterBalancePrice = 0;
    float closePrice = 0;
    float openPrice = 0;
    float highPrice = 0;
    float lowPrice = 0;
    float curPrice = 0;
    qint64 totalAmount = 0;
    double totalMoney = 0;
    qint64 curAmount = 0;
    float consignRate = 0;
    float amountRate = 0;
    float balancePrice = 0;
    qint64 reserveCount = 0;
    qint64 buyAmount = 0;
    qint64 sellAmount = 0;
    float buyPrice = 0;
    float sellPrice = 0;
    QString moreStr;
    int hightLightTime = 0;
};
using Quotation_Sort = Quotation_MyCommodityQuote;

// The one declaration of a quote row; Amount is the width of the four volume fields.
template <Wire Amount>
struct Quotation_QuoteRowDecl {
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v("yesterBalancePrice", Wire::Float, s.yesterBalancePrice);
        v("closePrice", Wire::Float, s.closePrice);
        v("openPrice", Wire::Float, s.openPrice);
        v("highPrice", Wire::Float, s.highPrice);
        v("lowPrice", Wire::Float, s.lowPrice);
        v("curPrice", Wire::Float, s.curPrice);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("totalMoney", Wire::Double, s.totalMoney);
        v("curAmount", Amount, s.curAmount);
        v("consignRate", Wire::Float, s.consignRate);
        v("amountRate", Wire::Float, s.amountRate);
        v("balancePrice", Wire::Float, s.balancePrice);
        v("reserveCount", Amount, s.reserveCount);
        v("buyAmount", Amount, s.buyAmount);
        v("sellAmount", Amount, s.sellAmount);
        v("buyPrice", Wire::Float, s.buyPrice);
        v("sellPrice", Wire::Float, s.sellPrice);
        v("moreStr", Wire::Utf, s.moreStr);
    }
};
using Quotation_MyCommodityRowDecl = Quotation_QuoteRowDecl<Wire::Int>;
using Quotation_SortRowDecl = Quotation_QuoteRowDecl<Wire::Long>;

// One level of the order book.
struct Quotation_BSPriceAmount {
    float buyPrice = 0;
    qint32 buyAmount = 0;
    float sellPrice = 0;
    qint32 sellAmount = 0;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("buyPrice", Wire::Float, s.buyPrice);
        v("buyAmount", Wire::Int, s.buyAmount);
        v("sellPrice", Wire::Float, s.sellPrice);
        v("sellAmount", Wire::Int, s.sellAmount);
    }
};

// The full quote of one commodity with its order book, level 1 first.
struct Quotation_Quote {
    QString marketID;
    QString commodityID;
    qint32 tradeDate = 0;   // yyyyMMdd
    qint32 tradeTime = 0;   // HHmmss
    float closePrice = 0;
    float openPrice = 0;
    float highPrice = 0;
    float lowPrice = 0;
    float curPrice = 0;
    qint64 totalAmount = 0;
    double totalMoney = 0;
    qint32 curAmount = 0;
    float consignRate = 0;
    float amountRate = 0;
    float balancePrice = 0;
    qint32 reserveCount = 0;
    float yesterBalancePrice = 0;
    qint32 reserveChange = 0;
    qint32 inAmount = 0;
    qint32 outAmount = 0;
    QList<Quotation_BSPriceAmount> bsArray;
    QString moreStr;

    // The instant of tradeDate and tradeTime; invalid when they name none. Worked out
    // when asked rather than on every read: most quotes are replaced before anyone looks.
    QDateTime time() const;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v("tradeDate", Wire::Int, s.tradeDate);
        v("tradeTime", Wire::Int, s.tradeTime);
        v("closePrice", Wire::Float, s.closePrice);
        v("openPrice", Wire::Float, s.openPrice);
        v("highPrice", Wire::Float, s.highPrice);
        v("lowPrice", Wire::Float, s.lowPrice);
        v("curPrice", Wire::Float, s.curPrice);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("totalMoney", Wire::Double, s.totalMoney);
        v("curAmount", Wire::Int, s.curAmount);
        v("consignRate", Wire::Float, s.consignRate);
        v("amountRate", Wire::Float, s.amountRate);
        v("balancePrice", Wire::Float, s.balancePrice);
        v("reserveCount", Wire::Int, s.reserveCount);
        v("yesterBalancePrice", Wire::Float, s.yesterBalancePrice);
        v("reserveChange", Wire::Int, s.reserveChange);
        v("inAmount", Wire::Int, s.inAmount);
        v("outAmount", Wire::Int, s.outAmount);
        v.list("bsArray", Wire::Int, s.bsArray, SelfDeclared<Quotation_BSPriceAmount>{}, QuotationWireCaps::kBookLevels);
        v("moreStr", Wire::Utf, s.moreStr);
    }
};

// One point of minute data as the server sends it.
struct Quotation_MinData {
    qint32 tradeDate = 0;
    qint32 tradeTime = 0;   // HHmmss
    float curPrice = 0;
    qint64 totalAmount = 0;
    float averPrice = 0;
    qint32 reserveCount = 0;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("tradeDate", Wire::Int, s.tradeDate);
        v("tradeTime", Wire::Int, s.tradeTime);
        v("curPrice", Wire::Float, s.curPrice);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("averPrice", Wire::Float, s.averPrice);
        v("reserveCount", Wire::Int, s.reserveCount);
    }
};

// One tick. Its number stays 64-bit: cut to 32 bits it would wrap above 2^31 and
// "newest + 1" would then ask for the wrong ticks.
struct Quotation_BillData {
    qint32 tradeDate = 0;
    qint32 tradeTime = 0;   // HHmmss
    qint64 num = 0;
    qint32 reserveCount = 0;
    float buyPrice = 0;
    float curPrice = 0;
    float sellPrice = 0;
    qint64 totalAmount = 0;
    double totalMoney = 0;
    qint32 openAmount = 0;
    qint32 closeAmount = 0;
    float balancePrice = 0;
    QString moreStr;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("tradeDate", Wire::Int, s.tradeDate);
        v("tradeTime", Wire::Int, s.tradeTime);
        v("num", Wire::Long, s.num);
        v("reserveCount", Wire::Int, s.reserveCount);
        v("buyPrice", Wire::Float, s.buyPrice);
        v("curPrice", Wire::Float, s.curPrice);
        v("sellPrice", Wire::Float, s.sellPrice);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("totalMoney", Wire::Double, s.totalMoney);
        v("openAmount", Wire::Int, s.openAmount);
        v("closeAmount", Wire::Int, s.closeAmount);
        v("balancePrice", Wire::Float, s.balancePrice);
        v("moreStr", Wire::Utf, s.moreStr);
    }
};

// One K-line bar. On the wire high and low come before open and close.
struct Quotation_KLineData {
    qint64 date = 0;
    float openPrice = 0;
    float closePrice = 0;
    float highPrice = 0;
    float lowPrice = 0;
    float balancePrice = 0;
    qint64 totalAmount = 0;
    double totalMoney = 0;
    qint64 reserveCount = 0;
    qint32 flag = 0;              // set by bar building
    bool openPriceFlag = false;   // set by bar building; a copy starts without it

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("date", Wire::Long, s.date);
        v("highPrice", Wire::Float, s.highPrice);
        v("lowPrice", Wire::Float, s.lowPrice);
        v("openPrice", Wire::Float, s.openPrice);
        v("closePrice", Wire::Float, s.closePrice);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("totalMoney", Wire::Double, s.totalMoney);
        v("balancePrice", Wire::Float, s.balancePrice);
        v("reserveCount", Wire::Long, s.reserveCount);
    }
};

// One trade section of a market. Times are HHmm.
struct Quotation_TradeSection {
    qint32 orderID = 0;
    qint32 beginDate = 0;
    qint32 beginTime = 0;
    qint32 endDate = 0;
    qint32 endTime = 0;
    qint32 tradeDate = 0;
    qint32 status = 0;   // 1 in force

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("orderID", Wire::Int, s.orderID);
        v("beginDate", Wire::Int, s.beginDate);
        v("beginTime", Wire::Int, s.beginTime);
        v("endDate", Wire::Int, s.endDate);
        v("endTime", Wire::Int, s.endTime);
        v("tradeDate", Wire::Int, s.tradeDate);
        v("status", Wire::Int, s.status);
    }
};

// One market of the server's market list.
struct Quotation_MarketInfo {
    QString marketID;
    QString marketName;
    qint32 marketType = 0;
    qint32 commodityNum = 0;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("marketName", Wire::Utf, s.marketName);
        v("marketType", Wire::Int, s.marketType);
        v("commodityNum", Wire::Int, s.commodityNum);
    }
};

struct Quotation_IndustryDict {
    QString industryCode;
    QString industryName;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("industryCode", Wire::Utf, s.industryCode);
        v("industryName", Wire::Utf, s.industryName);
    }
};

struct Quotation_RegionDict {
    QString regionCode;
    QString regionName;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("regionCode", Wire::Utf, s.regionCode);
        v("regionName", Wire::Utf, s.regionName);
    }
};

// One node of the variety tree; its children stay decoded JSON.
struct Quotation_BreedInfo {
    qint64 breedID = 0;
    qint64 parentID = 0;
    QString code;
    QString breedName;
    qint64 nodeType = 0;
    qint64 type = 0;
    QJsonArray childArray;
};

// One entry of the ranking across markets.
struct Quotation_MarketSort {
    QString marketID;
    QString commodityID;
    QString commodotyName;
    float curPrice = 0;
    quint8 status = 0;
    float value = 0;

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v("commodotyName", Wire::Utf, s.commodotyName);
        v("curPrice", Wire::Float, s.curPrice);
        v("status", Wire::Byte, s.status);
        v("value", Wire::Float, s.value);
    }
};

// The client's picture of one market. Records in the tables are replaced whole, never
// changed in place, so a screen reading one never sees it half-written.
struct Quotation_MarketData {
    QString marketID;
    QString marketName;
    quint64 marketType = 0;   // 2, 4, 10 issue; 3, 5 quote; 1, 6 time-bargain
    qint32 commodityNum = 0;
    qint32 preGetCommodityPropertyDate = 0;
    qint32 preGetCommodityPropertyTime = 0;
    // Absent (nullopt) until the sections of the current connection arrive.
    std::optional<QList<Quotation_TradeSection>> tradeSectionArray;
    qint32 tradeDate = 0;
    qint32 date = 0;
    qint32 time = 0;

    bool hasTradeSections() const { return tradeSectionArray && !tradeSectionArray->isEmpty(); }
};

// One point of a commodity's minute line.
struct Quotation_MinLineData {
    qint32 tradeDate = 0;
    qint32 time = 0;   // hhmmss
    float curPrice = 0;
    double totalMoney = 0;
    qint64 totalAmount = 0;
    float averPrice = 0;
    qint32 reserveCount = 0;
};

// The cached data of one commodity, replaced whole like the market records.
struct Quotation_CommodityData {
    Quotation_CommodityInfo commodityInfo;
    std::shared_ptr<const Quotation_Quote> quote;
    QList<Quotation_MinLineData> minLineArray;
    QList<Quotation_BillData> billDataArray;
    QList<Quotation_KLineData> monthKLine;
    qint16 preDayKLineFileNo = 0;
    QList<Quotation_KLineData> dayKLine;
    qint16 preMin5KLineFileNo = 0;
    QList<Quotation_KLineData> min5KLine;
    QDateTime lastUpdateTime;   // invalid: never stored into
};

// The user's own commodities of one market, in the order of the flat list.
struct Quotation_MyCommodity_MarketVO {
    QString marketID;
    QStringList marketCommodityArray;
};

} // namespace qorv
