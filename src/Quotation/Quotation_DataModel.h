#pragma once
// Quotation's plain records: the commodity key used by every table, the commodity
// property, a quote row of the user's own commodities and the per-market grouping of
// own commodities exchanged with the platform. The socket messages fill them; the
// stored settings and the facade read and write them.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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
};

// The latest quote of one of the user's own commodities. commodityName is not sent by
// the server; the stored own-commodity lists carry it.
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
    int curAmount = 0;
    float consignRate = 0;
    float amountRate = 0;
    float balancePrice = 0;
    int reserveCount = 0;
    int buyAmount = 0;
    int sellAmount = 0;
};

// The user's own commodities of one market, in the order of the flat list.
struct Quotation_MyCommodity_MarketVO {
    QString marketID;
    QStringList marketCommodityArray;
};

} // namespace qorv
