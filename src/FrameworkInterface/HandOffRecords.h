#pragma once
// Plain records that cross the borders between the shell, trade management, quotation
// and the trading modules. A new record has every text nil, every number 0 and every
// flag false. The start records are read once by the facade they are handed to, which
// copies what it needs; nobody keeps them.
#include "FrameworkInterface/HandOffTypes.h"
#include "HttpTrade/RecordCore.h"
#include "platform/KeyedArchive.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

namespace qorv {

// Rows the start record carries; their users include the records themselves.
class OpenBankInfoVO;
class ZTradeModel;
class ZTradeServerInfo;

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

} // namespace qorv
