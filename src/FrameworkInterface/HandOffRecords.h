#pragma once
// Plain records that cross the borders between the shell, trade management, quotation
// and the trading modules. A new record has every text nil, every number 0 and every
// flag false. The start records are read once by the facade they are handed to, which
// copies what it needs; nobody keeps them.
#include "HttpTrade/RecordCore.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "PlatformRecords/ServerListRecords.h"
#include "platform/KeyedArchive.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

namespace qorv {

// One market as trade management sees it. Archived under the coding keys of its field
// table ("keyMarketID", ...).
class MarketVO : public Record {
    QORV_RECORD(MarketVO, Record)
public:
    QString marketID, marketName, logo, marketURL, addUserURL, status, sort, hqi, isShow, isM6;
    // Prints its table's bracket form, "<MarketVO[marketID=..,marketName=..,...]>".
    void encodeWithCoder(KeyedArchive& coder) const;
    void initWithCoder(const KeyedArchive& coder);
};

// One member (broker); nothing in the client creates one yet, but archives carry them.
class AllMemberInfoVO : public Record {
    QORV_RECORD(AllMemberInfoVO, Record)
public:
    QString memberID, name, logo, status, sort, isShow, marketIDs, memeberLongName, shortName, barcodeUrl,
        publicityPicture;
    void encodeWithCoder(KeyedArchive& coder) const;
    void initWithCoder(const KeyedArchive& coder);
};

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

struct TradeManagerStartVO {
    QList<std::shared_ptr<AllMemberInfoVO>> allMemberInfoArray;
    QList<std::shared_ptr<MarketVO>> allMarketInfoArray;
    QString quilvr_tradewebURL;
    QString quilvrh_tradeURL;
    QString fileServer;
    QString quilvr_fileServer;
    QString pinsCode;
    QString sessionID;
    QString userName;
    QString MEMBERID;
    qint32 tradeManagerIndex = 0;
    QList<std::shared_ptr<ZTradeModel>> tradeModelArray;
    // Trade servers per trade mode ID, each list in document order.
    QMap<QString, QList<std::shared_ptr<ZTradeServerInfo>>> tradeServerInfoDic;
    qint32 seedA = 0;
    qint32 seedB = 0;
    bool isShowQRCodeAndDirec = false;
    QString myQRCodeString;
    bool isOneStepSettlement = false;
    QString realNameURL;
    QList<std::shared_ptr<OpenBankInfoVO>> openBankList;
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
