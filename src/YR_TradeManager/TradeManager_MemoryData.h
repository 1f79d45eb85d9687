#pragma once
// Trade management's memory data: what the start record hands over, plus the callback
// object and the facade. Trader logon, binding and the trade screens fill the rest when
// they join the client.
#include "FrameworkInterface/FrameworkProtocols.h"

#include <QList>
#include <QMap>
#include <memory>

namespace qorv {

class TradeManagerCommunicate;

class TradeManager_MemoryData {
public:
    static std::shared_ptr<TradeManager_MemoryData> getInstance();
    static void dispose();

    QList<std::shared_ptr<AllMemberInfoVO>> allMemberInfoArray;
    QList<std::shared_ptr<MarketVO>> allMarketInfoArray;
    QString quilvr_tradewebURL;
    QString quilvrh_tradewebURL;
    QString fileServer;
    QString quilvr_fileServer;
    QString pinsCode;
    QString sessionID;
    QString userName;
    QString MEMBERID;
    qint32 tradeManagerIndex = 0;
    QList<std::shared_ptr<ZTradeModel>> tradeModelArray;
    QMap<QString, QList<std::shared_ptr<ZTradeServerInfo>>> tradeServerInfodic;
    qint32 seedA = 0;
    qint32 seedB = 0;
    bool isShowQRCodeAndDirec = false;
    QString myQRCodeString;
    bool isOneStepSettlement = false;
    QString realNameURL;
    QList<std::shared_ptr<OpenBankInfoVO>> openBankList;

    std::weak_ptr<ProtocolFrameWorkCommunicate> frameWorkCommunicate;
    std::weak_ptr<TradeManagerCommunicate> tradeManagerCommunicate;

    // The market record of an ID (the last one with it), or nullptr.
    std::shared_ptr<MarketVO> marketWithID(const QString& marketID) const;
};

} // namespace qorv
