#pragma once
// Quotation's memory data as far as the start record and the user's stored settings
// fill it. The quotation socket, its tables and threads join it with the quotation data
// service.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "Quotation/Quotation_DataModel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <atomic>
#include <memory>

namespace qorv {

class Quotation_MemoryData {
public:
    static std::shared_ptr<Quotation_MemoryData> getInstance();
    static void dispose();

    QString httpType;
    QString fileServerUrl;
    QString pinsCode;
    QString sessionID;
    QString userName;
    QString fsUrl;
    QString commentUrl;
    QList<TradeModel> tradeModuleArray;
    QColor navigationColor;
    QList<Quotation_MarketInformation> allMarketInfoArray;
    QString signalMarketID;
    QString quotationType;
    bool showF10 = false;
    QString shareUrl;

    QString ip;
    int port = 0;
    int httpPort = 0;

    // Quotation markets named by the markets' codes, all and by group.
    QSet<QString> allHQMarkets;
    QSet<QString> issueMarkets;        // mode 1
    QSet<QString> quoteMarkets;        // mode 3
    QSet<QString> timebargainMarkets;  // mode 4

    std::weak_ptr<ProtocolFrameWorkCommunicate> frameWorkCommunicate;

    std::atomic<bool> isConnectSuccessful{false};
    std::atomic<bool> inCommodityDetailVC{false};

    // Files every two-part "mode|market" entry of a market's codes under its group.
    void readMarketCodes(const QString& hqi);

    // The platform user whose stored settings are read and written. Set from the main
    // thread while the receiving thread reads settings, so it is guarded.
    QString userID() const;
    void setUserID(const QString& userID);

    // Takes the stored refresh interval, page style and own-commodity lists of the
    // current user into the running module.
    void initializeData();

    // Refresh interval of the quote pages in whole seconds; -1 refreshes only on request.
    // Page refresh threads started after a change use the new value.
    std::atomic<qint64> askforDataTimeSpace{3};
    // Page style (0..5) whose chart colour scheme later paints use.
    std::atomic<int> rhColorStyle{0};

    // The user's own commodities per trade type ("1", "3", "4"). Screens iterate while
    // the facade replaces them, so readers get copies.
    QList<Quotation_MyCommodityQuote> myCommodityArray(Quotation_TradeType type) const;
    void setMyCommodityArray(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list);
    QList<Quotation_MyCommodityQuote> myIssueCommodityArray() const { return myCommodityArray(Quotation_TradeType::Issue); }
    QList<Quotation_MyCommodityQuote> myQuoteCommodityArray() const { return myCommodityArray(Quotation_TradeType::Quote); }
    QList<Quotation_MyCommodityQuote> myTimebargainCommodityArray() const
    {
        return myCommodityArray(Quotation_TradeType::Timebargain);
    }

    // Commodity properties as the server sends them, by commodity.
    std::shared_ptr<const Quotation_CommodityProperty> commodityProperty(const Quotation_CommodityInfo& key) const;
    void setCommodityProperty(const Quotation_CommodityInfo& key,
                              std::shared_ptr<const Quotation_CommodityProperty> property);

private:
    mutable QMutex userMutex_;
    QString userID_;
    mutable QMutex myCommodityMutex_;
    QList<Quotation_MyCommodityQuote> myCommodity_[3];   // by Quotation_TradeType
    mutable QMutex propertyMutex_;
    QHash<Quotation_CommodityInfo, std::shared_ptr<const Quotation_CommodityProperty>> commodityPropertyTable_;
};

} // namespace qorv
