#include "YR_CustomMarketFramework/Util/CustomMarket_StartRecords.h"

#include "platform/Settings.h"
#include "PlatformRecords/ServerListRecords.h"

namespace qorv {

qint32 CustomMarket_StartRecords::challengeSeed()
{
    // Kept with the other built-in values so an operator can change it in one place.
    return Settings::integer(QStringLiteral("shell/challengeSeed"), 0);
}

QString CustomMarket_StartRecords::singleMarketID()
{
    const QString set = Settings::value(QStringLiteral("shell/singleMarketID")).toString().trimmed();
    return set.isEmpty() ? homeMarketID() : set;
}

std::optional<TradeModel> CustomMarket_StartRecords::quotationTradeModel(const QString& id)
{
    static const TradeModel issue{QStringLiteral("1"), QStringLiteral("投资品类")};
    static const TradeModel quote{QStringLiteral("3"), QStringLiteral("报价类")};
    static const TradeModel order{QStringLiteral("4"), QStringLiteral("订单类")};
    if (id == QLatin1String("1") || id == QLatin1String("10")) return issue;
    if (id == QLatin1String("3") || id == QLatin1String("11")) return quote;
    if (id == QLatin1String("4") || id == QLatin1String("9") || id == QLatin1String("12")) return order;
    return std::nullopt;
}

QList<TradeModel> CustomMarket_StartRecords::quotationTradeModules(
    const QList<std::shared_ptr<CustomMarket_MarketSetInfoResponseMResultRecVO>>& modes)
{
    QList<TradeModel> out;
    for (const auto& m : modes) {
        if (!m) continue;
        if (auto model = quotationTradeModel(m->tradeModelID)) out.append(*model);
    }
    return out;
}

TradeManagerStartVO CustomMarket_StartRecords::tradeManagerStartVO(
    const CustomMarket_MarketJsonResp& d, const QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& markets,
    const QString& platformURL, const QString& fileServer, const QString& quilvrFileServer)
{
    TradeManagerStartVO vo;
    for (const auto& market : markets) {
        if (!market) continue;
        auto m = std::make_shared<MarketVO>();
        m->marketID = market->marketID;
        m->marketName = market->marketName;
        m->logo = market->logo;
        m->addUserURL = market->addURL;
        m->status = market->status;
        m->sort = market->sort;
        // Trade management follows the market's generation flag.
        m->hqi = market->isM6 == QLatin1String("Y") ? market->hqi_m6 : market->hqi;
        m->isShow = market->isShow;
        m->isM6 = market->isM6;
        vo.allMarketInfoArray.append(m);
    }
    for (const auto& e : d.mresultList) {
        if (!e) continue;
        auto mode = std::make_shared<ZTradeModel>();
        mode->trademodeID = e->tradeModelID;
        mode->name = e->name;
        mode->icoURL = e->icoURL;
        mode->moduleID = e->moduleID;
        vo.tradeModelArray.append(mode);
    }
    for (const auto& e : d.sresultList) {
        if (!e) continue;
        auto server = std::make_shared<ZTradeServerInfo>();
        server->tradeUrl = e->tradeURL;
        server->tradeName = e->tradeName;
        vo.tradeServerInfoDic[e->tradeModelID].append(server);
    }
    vo.quilvr_tradewebURL = platformURL.isNull() ? QStringLiteral("") : platformURL;
    // The second platform address carries the same platform server: trade management
    // sends its binding and logon reports there.
    vo.quilvrh_tradeURL = vo.quilvr_tradewebURL;
    vo.fileServer = fileServer;
    vo.quilvr_fileServer = quilvrFileServer;
    vo.MEMBERID = singleMarketID();
    vo.tradeManagerIndex = kTradeManagerIndex;
    vo.seedA = challengeSeed();
    vo.seedB = challengeSeed();
    vo.openBankList = d.openBankList;
    // The shell never turns one-step settlement on by itself: a market that settles in one
    // step is named by this setting.
    vo.isOneStepSettlement = Settings::value(QStringLiteral("shell/oneStepSettlement"), false).toBool();
    return vo;
}

std::optional<QuotationStartVO> CustomMarket_StartRecords::quotationStartVO(
    const CustomMarket_MarketJsonResp& d, const QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& markets,
    const QString& quilvrFileServer)
{
    const CustomMarket_MarketSetInfoResponseQResultRecVO* server = d.qrm6esultList.get();
    if (!server) server = d.qresultList.get();
    if (!server) return std::nullopt;

    QuotationStartVO vo;
    vo.tradeModuleArray = quotationTradeModules(d.mresultList);
    vo.ip = server->IP;
    vo.port = server->socketPort;
    vo.httpPort = server->httpPort;
    vo.httpType = server->httpType;
    for (const auto& market : markets) {
        if (!market) continue;
        // Quotation takes the M6 codes whenever there are any.
        vo.allMarketInfoArray.append(Quotation_MarketInformation{
            market->marketID, market->marketName, market->logo, market->hqi_m6.isEmpty() ? market->hqi : market->hqi_m6});
    }
    vo.navigationColor = QColor(231, 47, 46);
    vo.fileServerUrl = quilvrFileServer;
    vo.showF10 = false;
    vo.signalMarketID = singleMarketID();
    return vo;
}

} // namespace qorv
