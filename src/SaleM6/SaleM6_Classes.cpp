#include "SaleM6/SaleM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_Settlement.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebPage.h"

#include <QUrl>

namespace qorv {

// ------------------------------------------------------------------------------ memory

Listing_Session SaleM6_MemoryData::listingSession(IssueSale_MemoryData& memory)
{
    Listing_Session session;
    session.store = memory.weak_from_this();
    // The door's transport: the board polls the servlet the module was opened on.
    session.transport = [weak = memory.weak_from_this()]() -> std::shared_ptr<HttpTrade> {
        const auto m = weak.lock();
        return m ? m->session()->httpTrade : nullptr;
    };
    // Every refusal reaches the error tool (an alert at each poll while it lasts); a
    // transport failure is only logged.
    session.refusal = [](const ResponseVO* reply, qint64 code, const QString& message) {
        SaleM6_ProcessErrorTool().processErrorResponse(reply, code, message);
    };
    return session;
}

std::shared_ptr<const Listing_QuoteBoard> SaleM6_MemoryData::quotations()
{
    return Listing_QuoteTable::snapshot(*GetInstance());
}

Listing_SharedBoardPoller::Hold SaleM6_MemoryData::holdIssueTrade(const QString& commodityID)
{
    const auto memory = GetInstance();
    const std::weak_ptr<IssueSale_MemoryData> weak = memory;
    const auto shared = Listing_SharedBoardPoller::forStore(*memory, [weak]() -> std::shared_ptr<Listing_BoardPoller> {
        const auto m = weak.lock();
        return m ? std::make_shared<SaleM6_commodityQueryDataThread>(*m) : nullptr;
    });
    return shared ? shared->hold(commodityID) : nullptr;
}

std::shared_ptr<Listing_BoardPoller> SaleM6_MemoryData::issueTrade()
{
    const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
    if (!memory || memory->isDisposed()) return nullptr;
    const auto shared = Listing_SharedBoardPoller::existingFor(*memory);
    return shared ? shared->poller() : nullptr;
}

// ------------------------------------------------------------------------------ tools

QString SaleM6_ValidatorRulesTool::encryptUseDES(const QString& plainText, const QString& key)
{
    return DES::encryptUseDESCbc(plainText, key);
}

QString SaleM6_ValidatorRulesTool::decryptUseDES(const QString& cipherText, const QString& key)
{
    return DES::decryptUseDESCbc(cipherText, key);
}

QString SaleM6_ValidatorRulesTool::personalDataKey()
{
    return Settings::string(QLatin1String(kPersonalDataKeySetting), QLatin1String(kPersonalDataKeyDefault));
}

QString SaleM6_ValidatorRulesTool::encryptPersonalData(const QString& plainText)
{
    return encryptUseDES(plainText, personalDataKey());
}

QString SaleM6_ValidatorRulesTool::decryptPersonalData(const QString& cipherText)
{
    return decryptUseDES(cipherText, personalDataKey());
}

// ------------------------------------------------------------------------------ services

const IssueSaleServiceClass& SaleM6_HoldingCommodityInfoTrade::serviceClass()
{
    using Kind = IssueSaleSender::Kind;
    // The server team's own lines: the listing query's refusal names the message, the
    // other two name the code.
    static const IssueSaleServiceClass table = [] {
        IssueSaleServiceClass t{QStringLiteral("SaleM6_HoldingCommodityInfoTrade"),
                                QStringLiteral("SaleM6/YR_SaleM6/Services/SaleM6_HoldingCommodityInfoTrade"),
                                {
                                    {QStringLiteral("getMyPendingOrderQueryWithReq:Black:error:"),
                                     QStringLiteral("MyPendingOrderQueryRequestVO"), {}, QStringLiteral("%@ occur error=%@"),
                                     Kind::PassThrough},
                                    {QStringLiteral("getCommodityHispriceQueryRequestVO:Black:error:"),
                                     QStringLiteral("CommodityHistoryPriceQueryRequestVO"), {},
                                     QStringLiteral("%@ occur error=%@"), Kind::PassThrough},
                                    {QStringLiteral("getOrderListQueryRequestVO:Black:error:"),
                                     QStringLiteral("OrderListQueryRequestVO"), {}, QStringLiteral("%@ occur error=%@"),
                                     Kind::PassThrough},
                                }};
        for (int i = 1; i < t.senders.size(); ++i) {
            t.senders[i].refusalLogFormat = QStringLiteral("%@ occur error=%lld");
            t.senders[i].refusalLogsCode = true;
        }
        return t;
    }();
    return table;
}

namespace {

template <typename Request, typename Reply>
bool saleM6Query(const QString& role, std::shared_ptr<Request> request,
                 SaleM6_HoldingCommodityInfoTrade::Black<Reply> black, SaleM6_HoldingCommodityInfoTrade::Error error,
                 const QObject* screen)
{
    if (!request) return false;
    IssueSale_FeatureSender::Call call;
    call.requestRole = role;
    call.request = std::move(request);
    call.screen = screen;
    return IssueSale_FeatureSender::send<Reply>(saleM6Profile(), std::move(call), std::move(black), std::move(error));
}

} // namespace

bool SaleM6_HoldingCommodityInfoTrade::getMyPendingOrderQueryWithReq(
    std::shared_ptr<Listing_MyPendingOrderQueryRequestVO> req, Black<Listing_MyPendingOrderQueryResponseVO> black,
    Error error, const QObject* screen)
{
    return saleM6Query(QStringLiteral("MyPendingOrderQueryRequestVO"), std::move(req), std::move(black), std::move(error),
                       screen);
}

bool SaleM6_HoldingCommodityInfoTrade::getCommodityHispriceQueryRequestVO(
    std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> req,
    Black<Listing_CommodityHistoryPriceQueryResponseVO> black, Error error, const QObject* screen)
{
    return saleM6Query(QStringLiteral("CommodityHistoryPriceQueryRequestVO"), std::move(req), std::move(black),
                       std::move(error), screen);
}

bool SaleM6_HoldingCommodityInfoTrade::getOrderListQueryRequestVO(std::shared_ptr<Listing_OrderListQueryRequestVO> req,
                                                                  Black<Listing_OrderListQueryResponseVO> black,
                                                                  Error error, const QObject* screen)
{
    return saleM6Query(QStringLiteral("OrderListQueryRequestVO"), std::move(req), std::move(black), std::move(error),
                       screen);
}

// ------------------------------------------------------------------------------ entry

namespace {

// A screen of the module's storyboards, or a placeholder naming it until it is built.
ViewController* saleM6Screen(const QString& storyboard, const QString& identifier, const QString& explanation)
{
    ViewController* screen = nullptr;
    MainQueue::sync([&] {
        if (Storyboard::contains(storyboard, identifier)) screen = Storyboard::instantiate(storyboard, identifier);
        if (!screen) screen = new PlaceholderViewController(identifier, explanation);
    });
    return screen;
}

} // namespace

ViewController* SaleM6_Trade::gotoSaleCommodityByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                          ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    return makeContainer(SaleM6Containers::Board, functionKey, QString());
}

ViewController* SaleM6_Trade::gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                                 ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(order, url, facade)) return nullptr;
    // The subscription container on its first tab: no key is handed over.
    return makeContainer(SaleM6Containers::Query, std::nullopt, QString());
}

ViewController* SaleM6_Trade::gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                 const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    if (functionKey != 11) return IssueSale_Trade::gotoIssueSubscribeViewByByTraderVO(trader, functionKey, url, facade);
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    // Only a web page opens: a mail, file or script address would leave the client.
    if (!WebPage::isWebAddress(QUrl(trader.supportStoreBill))) {
        QORV_LOG_INFO("未获取网页版本交收地址");
        return nullptr;
    }
    return makeWebDeliveryPage(trader.supportStoreBill, trader.tradeModelID, false);
}

ViewController* SaleM6_Trade::gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                 const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    if (!trader.tradeHaveH5.isEmpty()) {
        if (!WebPage::isWebAddress(QUrl(trader.tradeHaveH5))) {
            QORV_LOG_INFO("未获取网页版本交收地址");
            return nullptr;
        }
        return makeWebDeliveryPage(trader.tradeHaveH5, trader.tradeModelID);
    }
    if (trader.isOneStepSettlement) {
        if (functionKey == 16)
            return saleM6Screen(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddressVC"), QStringLiteral("收货地址"));
        return makeContainer(SaleM6Containers::BillOneStep, functionKey, QString());
    }
    return makeContainer(SaleM6Containers::Bill, functionKey, QString());
}

std::shared_ptr<TraderVO> SaleM6_Trade::getBillManagementWebURL(const TraderVO& trader, const QString& url)
{
    // A fresh transport: trade management asks before any session of the module exists.
    HttpTrade http(url);
    const auto request =
        profile().makeRecord<Listing_MyPendingStyleQueryRequestVO>(QStringLiteral("MyPendingStyleQueryRequestVO"));
    const auto reply = http.sendSync<Listing_MyPendingStyleQueryResponseVO>(request.get());
    if (!reply.ok()) {
        QORV_LOG_INFO("未获取买卖交易模式");
        return nullptr;
    }
    // A reply without a code answers nothing.
    const auto& result = reply->result;
    if (!result || result->retCodeText.isNull() || result->retCode() != 0) return nullptr;
    auto filled = std::make_shared<TraderVO>(trader);
    filled->isHaveBuy = parseLenientInt64(result->buyType) == 1;
    filled->tradeMarketID = result->tradeMarket;
    filled->batchGet = result->batchGet;
    filled->quotation = result->quotation;
    filled->supportStoreBill = result->supportStoreBill;
    filled->tradeHaveH5 = result->tradeHaveH5;
    return filled;
}

ViewController* SaleM6_Trade::getQuickIssueViewByOneOrderVO(const OneOrderVO&, const QString&) const
{
    return nullptr;
}

namespace {

template <typename Container>
void registerSaleM6Container(int index)
{
    const IssueSaleProfile::Screen& screen = saleM6Profile().containers.at(index).screen;
    Storyboard::registerScreen(screen.storyboard, screen.identifier, [] { return new Container; });
}

} // namespace

void SaleM6_Trade::registerScreens()
{
    registerSaleM6Container<SaleM6_TradeMainViewController>(SaleM6Containers::Trade);
    registerSaleM6Container<SaleM6_AllCommodityMainViewController>(SaleM6Containers::Board);
    registerSaleM6Container<SaleM6_TrustPlanViewController>(SaleM6Containers::TrustPlan);
    registerSaleM6Container<SaleM6_QueryMainViewController>(SaleM6Containers::Query);
    registerSaleM6Container<SaleM6_IssueRadtoViewController>(SaleM6Containers::IssueRadto);
    registerSaleM6Container<SaleM6_IssueSpecassignMainViewController>(SaleM6Containers::IssueSpecassign);
    registerSaleM6Container<SaleM6_BillMainViewController>(SaleM6Containers::Bill);
    const IssueSaleProfile::Screen& oneStep = saleM6Profile().containers.at(SaleM6Containers::BillOneStep).screen;
    Storyboard::registerScreen(oneStep.storyboard, oneStep.identifier, [] { return new SaleM6_BillMainViewController(true); });
    Storyboard::registerScreen(QStringLiteral("SaleM6"), QStringLiteral("SaleM6_OrderListQuityVC"),
                               [] { return new SaleM6_OrderListQuityVC; });
    registerSaleM6OrderScreens();
    registerSaleM6BoardScreens();
    registerSaleM6QueryScreens();
    registerSaleM6SubscriptionScreens();
    registerSaleM6CustodyScreens();
    registerSaleM6BillScreens();
    registerSaleM6SettlementScreens();
    ModuleRegistry::registerEntry(std::make_shared<SaleM6_Trade>());
}

} // namespace qorv
