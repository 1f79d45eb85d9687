#pragma once
// Quotation's memory data as far as the start record fills it. The quotation socket,
// its tables and threads join it with the quotation data service.
#include "FrameworkInterface/FrameworkProtocols.h"

#include <QColor>
#include <QList>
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
    QString userID;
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
};

} // namespace qorv
