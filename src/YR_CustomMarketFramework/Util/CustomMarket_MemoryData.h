#pragma once
// The shell's session store: configuration, platform connections, server addresses, the
// logged-on user, the market list, the main tab bar, the callback object and the two
// facades. One shared instance from its first use until tear-down (cleanInstance).
#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpTrade.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace qorv {

class FrameWorkCommunicate;

// The platform server URL: the document's "TRADEURL" from the moment it was read. It
// lives outside the memory data so that a fresh memory data builds its connections on it.
class PlatformServerURL {
public:
    static QString get();
    static void set(const QString& url);
};

class CustomMarket_MemoryData {
public:
    static std::shared_ptr<CustomMarket_MemoryData> GetInstance();
    // Drops the shared instance; the next GetInstance makes a fresh one.
    static void cleanInstance();
    // The instance if one exists, without creating it.
    static std::shared_ptr<CustomMarket_MemoryData> existingInstance();

    void initData() {}
    void dispose() {}

    std::shared_ptr<HTTPCommunicate> communicate;
    std::shared_ptr<HttpTrade> httpTrade;
    std::shared_ptr<HTTPCommunicate> quilvr_communicate;
    std::shared_ptr<HttpTrade> quilvr_httpTrade;

    QString fileServer;
    QString quilvr_fileServer;
    QString quilvari_detailURL;
    QString quilvari_news_notice_tradeWebUrl;
    std::shared_ptr<HTTPCommunicate> quilvari_news_notice_Communicate;
    std::shared_ptr<HttpTrade> quilvari_news_notice_httpTrade;
    QString quilvr_detailURL;
    QString quilvr_news_notice_tradewebServer;
    std::shared_ptr<HTTPCommunicate> quilvr_news_notice_communicate;
    std::shared_ptr<HttpTrade> quilvr_news_notice_httpTrade;
    QString hq_tradewebServer;
    QString adServer;
    QString custAddress;
    QString activeUrl;
    QString shareUrl;
    QString fsUrl;
    // Welcome advertisement entries: "imgurl", "time", "openType", "ijurl".
    QList<QVariantMap> welcomeADArray;
    std::shared_ptr<CustomMarket_LogonUserInfoVO> logonUserInfo;
    std::shared_ptr<CustomMarket_VersionInfoVO> versionInfo;
    std::shared_ptr<CustomMarket_AboutUSInfoVO> aboutUsInfoVO;
    QString isUserYRFrameWork;
    QString advertisementClickIdentifer;
    QPointer<CustomMarket_MainTabBarVC> mainTabBarController;
    std::shared_ptr<ProtocolQuotationCommunicate> quotationCommunicate;
    std::shared_ptr<ProtocolTradeManagerCommunicate> tradeManagerCommunicate;
    std::shared_ptr<CustomMarket_MarketJsonResp> custResponse;

    // Exactly when the quotation facade is set.
    bool isQuotationCommunicateInit() const { return quotationCommunicate != nullptr; }
    // Always empty: no store page address is ever kept.
    QString trackViewURL() const { return QString(); }
    void setTrackViewURL(const QString&) {}

    // Refilled from the archive whenever empty.
    QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& allMarketInfoArray();
    void setAllMarketInfoArray(const QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& markets) { allMarketInfoArray_ = markets; }
    QList<std::shared_ptr<AllMemberInfoVO>>& allMemeberInfoArray();

    // Look-ups of the platform server (sent synchronously on the calling thread). A
    // transport failure answers nothing but keeps an empty value, so it is not asked
    // again; a failure code keeps nothing, so the next call asks again.
    // "getsa": the file and web servers; raises IllegalArgumentException on failure.
    void queryFileServer();
    // "zquotationserverinfo": one server chosen at random, as "ip", "socketPort",
    // "httpPort", "httpType".
    std::optional<QMap<QString, QString>> quotationServerInfoDic();
    // "ztrademodelinfo": the platform's trade-mode IDs for the home market.
    std::optional<QStringList> allTradeModelArray();
    // Quotation's trade-type groups for the configured trade modes (no network).
    QList<TradeModel> quotationTradeModelIDArry();
    // "cxhyzhpf": member ID -> grading, archived for the day.
    std::optional<QMap<QString, QString>> memberGradingDic();

    // The callback object handed to both facades; made when missing.
    std::shared_ptr<FrameWorkCommunicate> frameWorkCommunicate();
    std::shared_ptr<ProtocolFrameWorkCommunicate> frameWorkCommunicateProtocol();

private:
    CustomMarket_MemoryData() = default;
    void initializeData();

    void reportTransportError(const QorvError& error);

    QList<std::shared_ptr<CustomMarket_MarketInfoVO>> allMarketInfoArray_;
    std::optional<QMap<QString, QString>> quotationServerInfoDic_;
    std::optional<QStringList> allTradeModelArray_;
    std::optional<QList<TradeModel>> quotationTradeModelIDArry_;
    std::optional<QMap<QString, QString>> memberGradingDic_;
    QList<std::shared_ptr<AllMemberInfoVO>> allMemeberInfoArray_;
    std::shared_ptr<FrameWorkCommunicate> frameWorkCommunicate_;
};

} // namespace qorv
