#pragma once
// The plain hand-off values (no record machinery): what quotation, the shell and the
// trading modules pass each other to open a screen or start a service. A header that only
// passes these around includes this rather than HandOffRecords.h.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace qorv {

// One trade-type group of quotation: "1" issue, "3" quote, "4" order-type markets.
struct TradeModel {
    QString tradeModelID;
    QString tradeModelName;
    bool operator==(const TradeModel& o) const { return tradeModelID == o.tradeModelID && tradeModelName == o.tradeModelName; }
};

// One quotation market as the shell hands it to quotation.
struct Quotation_MarketInformation {
    QString marketID;
    QString marketName;
    QString marketLogo;
    QString hqi;   // "mode|quotationMarket;..." entries
    // hqi as the shell gave it, kept by quotation before it rewrites hqi to the trade
    // types the server's markets have.
    QString backupsHqi{};
};

struct QuotationStartVO {
    QString ip;
    QString port;
    QString httpPort;
    QString fileServerUrl;
    QList<TradeModel> tradeModuleArray;
    QList<Quotation_MarketInformation> allMarketInfoArray;
    QString userID;
    QString pinsCode;
    QString sessionID;
    QString userName;
    QString quotationType;
    QString signalMarketID;
    QColor navigationColor;
    QString shareUrl;
    QString fsUrl;
    QString commentUrl;
    QString httpType;
    bool showF10 = false;
};

// What to open for trading or quotation.
struct TradeVO {
    QString tradeModeID;
    QString marketID;
    QString commodityID;
    quint64 buyOrSell = 0;            // 0 buy, 1 sell
    quint64 buyOrSellExitedFlag = 0;  // carried, never read
    float price = 0.0f;               // carried, never read
    // A copy never carries nil texts: nil becomes "".
    TradeVO copy() const;
};

// What quotation is to show.
struct CommodityVO {
    QString marketId;
    QString hqMarketID;
    QString commodityID;
    QString tradeModeID;
    bool kLine = false;
};

// Quotation display settings as four texts (settings synchronisation).
struct QuotationSyncWithServerVO {
    QString style;
    QString refreshTime;
    QString myCommodity;
    QString selectMarket;
};

// A challenge answer inside trade management.
struct ShieldVO {
    QString protectAnswer;
    QString pinscode;
};

// Defined for the same kind of hand-off; nothing builds or reads them yet.
struct News_NoticeStartVO {
    QString sessionID, communicateURL, qvCommunicateURL, pinsCode, FileServerURL, news_noticeIdentifier,
        News_NoticeFileServerURL;
    QStringList allMarketInfo;
    QString usrName;
    bool qqShare = false, wChatShare = false, sinaShare = false;
};
struct SubscribeVO {
    QString tradeModeID, marketID, commodityID;
};
struct AddressManagerVO {
    QString name, phone, province, city, area, detailAddress, isDefault;
};

} // namespace qorv
