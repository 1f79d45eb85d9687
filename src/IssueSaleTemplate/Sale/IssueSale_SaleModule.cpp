/*
 * Connects a sale module to the listing kit and opens the module's screens for trade management.
 * The listing half builds the kit's session over the module's store, shares one quote poller per
 * store and describes and sends the listing queries. The door half checks the login first, then
 * returns a native container or a web page, with null meaning that the door stayed shut.
 * getBillManagementWebURL() runs apart from both on its own transport: it returns a filled copy of
 * the trader, whose web addresses the mall and bill doors read later.
 */
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "platform/ui/WebPage.h"

#include <QUrl>

namespace qorv {

// ------------------------------------------------------------------------------ listing

Listing_Session IssueSale_SaleListing::session(const IssueSaleProfile& profile, IssueSale_MemoryData& memory)
{
    Listing_Session session;
    // memory must already be owned by a shared_ptr: otherwise weak_from_this() is empty, and the
    // transport below finds no store and returns null.
    session.store = memory.weak_from_this();
    // The door's transport: the board polls the servlet the module was opened on.
    session.transport = [weak = memory.weak_from_this()]() -> std::shared_ptr<HttpTrade> {
        const auto m = weak.lock();
        return m ? m->session()->httpTrade : nullptr;
    };
    // The profile is captured by value, so the refusal handlers stay usable after the caller's
    // profile is gone. The error tool is built anew for each refusal.
    session.refusal = [profile](const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message) {
        IssueSale_ProcessErrorTool(profile).processErrorResponse(cause, reply, code, message);
    };
    session.refusalThen = [profile](const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message,
                                    std::function<void()> then) {
        // The continuation is handed to the error tool and not called here, so the tool decides
        // when it runs.
        IssueSale_ProcessErrorTool(profile).processErrorResponse(cause, reply, code, message, std::move(then));
    };
    return session;
}

std::shared_ptr<const Listing_QuoteBoard> IssueSale_SaleListing::quotations(const IssueSaleProfile& profile)
{
    return Listing_QuoteTable::snapshot(*IssueSale_MemoryData::forProfile(profile));
}

Listing_SharedBoardPoller::Hold IssueSale_SaleListing::hold(const IssueSaleProfile& profile, const MakePoller& makePoller,
                                                            const QString& commodityID)
{
    const auto memory = IssueSale_MemoryData::forProfile(profile);
    const std::weak_ptr<IssueSale_MemoryData> weak = memory;
    // The factory holds the store weakly, so a poller request kept for later does not keep the
    // store alive. It gives null when the store is gone or makePoller is empty.
    const auto shared =
        Listing_SharedBoardPoller::forStore(*memory, [weak, makePoller]() -> std::shared_ptr<Listing_BoardPoller> {
            const auto m = weak.lock();
            return m && makePoller ? makePoller(*m) : nullptr;
        });
    // The caller's interest in quotes lasts as long as the returned hold is kept; null means there
    // is no shared poller to hold.
    return shared ? shared->hold(commodityID) : nullptr;
}

std::shared_ptr<Listing_BoardPoller> IssueSale_SaleListing::running(const IssueSaleProfile& profile)
{
    // Looks up what already exists and starts nothing, so asking whether quotes are running has no
    // side effect. No store, a disposed store and a store without a shared poller all give null.
    const auto memory = IssueSale_MemoryData::existingFor(profile);
    if (!memory || memory->isDisposed()) return nullptr;
    const auto shared = Listing_SharedBoardPoller::existingFor(*memory);
    return shared ? shared->poller() : nullptr;
}

std::function<void(int, int, ViewController*)> IssueSale_SaleListing::secondTabPageMade()
{
    return [](int, int tab, ViewController* page) {
        // Tab indexes count from 0, so 1 is the second tab; pages of other tabs keep the state
        // they were made with. The page's type picks the switch: a board list turns to favourites,
        // a listings page to the buy side, and other pages are left alone.
        if (tab != 1) return;
        if (auto* board = qobject_cast<Listing_BoardListVC*>(page)) board->setIsAllCommodityVC(false);
        else if (auto* listings = qobject_cast<Listing_ListingsVC*>(page)) listings->setIsSell(false);
    };
}

IssueSaleServiceClass IssueSale_SaleListing::serviceClass(const QString& className, const QString& sourceFile)
{
    const auto passThrough = [](const char* selector, const char* requestRole) {
        IssueSaleSender row;
        row.selector = QLatin1String(selector);
        row.requestRole = QLatin1String(requestRole);
        row.logFormat = QStringLiteral("%@ occur error=%@");
        row.kind = IssueSaleSender::Kind::PassThrough;
        return row;
    };
    // The order of the rows matters: the loop below leaves row 0 as it is and changes the rows
    // after it, so a row put in front would shift the exception.
    IssueSaleServiceClass t{className,
                            sourceFile,
                            {passThrough("getMyPendingOrderQueryWithReq:Black:error:", "MyPendingOrderQueryRequestVO"),
                             passThrough("getCommodityHispriceQueryRequestVO:Black:error:",
                                         "CommodityHistoryPriceQueryRequestVO"),
                             passThrough("getOrderListQueryRequestVO:Black:error:", "OrderListQueryRequestVO")}};
    // The server team's own lines: the listing query's refusal names the message, the
    // other two name the code.
    for (int i = 1; i < t.senders.size(); ++i) {
        // The format and the flag belong together: "%lld" takes the numeric code that
        // refusalLogsCode selects, while "%@" in row 0 takes an object.
        t.senders[i].refusalLogFormat = QStringLiteral("%@ occur error=%lld");
        t.senders[i].refusalLogsCode = true;
    }
    return t;
}

bool IssueSale_SaleListing::send(const IssueSaleProfile& profile, const QString& requestRole,
                                 std::shared_ptr<RequestVO> request,
                                 std::function<void(const std::shared_ptr<ResponseVO>&)> black, std::function<void()> error,
                                 const QObject* screen)
{
    // A null request is turned down before anything is queued: the result is false and neither
    // black nor error is called, so the caller must act on the return value.
    if (!request) return false;
    IssueSale_FeatureSender::Call call;
    call.requestRole = requestRole;
    call.request = std::move(request);
    call.screen = screen;
    return IssueSale_FeatureSender::send(profile, std::move(call), std::move(black), std::move(error));
}

// ------------------------------------------------------------------------------ doors

IssueSale_SaleTrade::IssueSale_SaleTrade(IssueSaleProfile profile, Doors doors)
    : IssueSale_Trade(std::move(profile)), doors_(doors)
{
}

ViewController* IssueSale_SaleTrade::gotoSaleCommodityByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                 const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    // The login check comes before the container is made, so a refused login builds no screen.
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    return makeContainer(doors_.boardContainer, functionKey, QString());
}

ViewController* IssueSale_SaleTrade::gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                                        ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(order, url, facade)) return nullptr;
    // A hand-over container of 0 or more wins, 0 included; a negative one falls back to the
    // container of the ordinary subscribe door. For example, -1 with a door container of 3 opens
    // 3.
    const int container =
        profile().subscribeHandOverContainer >= 0 ? profile().subscribeHandOverContainer : profile().subscribeDoorContainer;
    return makeContainer(container, std::nullopt, QString());
}

ViewController* IssueSale_SaleTrade::gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                        const QString& url,
                                                                        ProtocolTradeManagerCommunicate* facade)
{
    // Just the mall key is handled here. Other keys go to the base door with the arguments
    // unchanged, before any login check in this method.
    if (functionKey != doors_.mallPageKey)
        return IssueSale_Trade::gotoIssueSubscribeViewByByTraderVO(trader, functionKey, url, facade);
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    // url serves the login check, while the page opens at the address held in supportStoreBill,
    // which is text and not a flag.
    return webPageAt(trader.supportStoreBill, trader, false);
}

ViewController* IssueSale_SaleTrade::gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                        const QString& url,
                                                                        ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    // tradeHaveH5 holds the address of the web version despite its flag-like name: text in it
    // opens the web page, and an empty one falls back to the native screen.
    if (!trader.tradeHaveH5.isEmpty()) return webPageAt(trader.tradeHaveH5, trader);
    return nativeBillScreen(trader, functionKey);
}

// The trader is not used here; the function key alone goes on to the bill container.
ViewController* IssueSale_SaleTrade::nativeBillScreen(const TraderVO&, quint64 functionKey)
{
    return makeContainer(profile().billContainer, functionKey, QString());
}

ViewController* IssueSale_SaleTrade::webPageAt(const QString& address, const TraderVO& trader, bool isTrade) const
{
    // An address that is not a web one is logged and nothing more: the page is still made with it,
    // so the log line is the trace to look for when a page stays blank.
    if (!WebPage::isWebAddress(QUrl(address))) QORV_LOG_INFO("未获取网页版本交收地址");
    return makeWebDeliveryPage(address, trader.tradeModelID, isTrade);
}

std::shared_ptr<TraderVO> IssueSale_SaleTrade::getBillManagementWebURL(const TraderVO& trader, const QString& url)
{
    // A fresh transport: trade management asks before any session of the module exists.
    HttpTrade http(url);
    const auto request =
        profile().makeRecord<Listing_MyPendingStyleQueryRequestVO>(QStringLiteral("MyPendingStyleQueryRequestVO"));
    // The call is synchronous and blocks the calling thread until the reply or a failure arrives.
    // request stays owned by this function, which outlasts the call.
    const auto reply = http.sendSync<Listing_MyPendingStyleQueryResponseVO>(request.get());
    if (!reply.ok()) {
        QORV_LOG_INFO("未获取买卖交易模式");
        return nullptr;
    }
    const auto& result = reply->result;
    // A reply without a code is treated as a failure of its own, apart from a nonzero code, so it
    // cannot pass as success. These cases return null without a log line, unlike the transport
    // failure above.
    if (!result || result->retCodeText.isNull() || result->retCode() != 0) return nullptr;
    // The caller's trader is left untouched: fields not set below keep their values in the copy,
    // among them tradeModelID, which webPageAt passes on.
    auto filled = std::make_shared<TraderVO>(trader);
    // The buy right is BPS whose integer value is 1 ("01" too); 0, 2, a blank or anything
    // else is none.
    filled->isHaveBuy = ReplyCode::isInteger(result->buyType, 1);
    filled->tradeMarketID = result->tradeMarket;
    filled->batchGet = result->batchGet;
    filled->quotation = result->quotation;
    // These two texts are the addresses that the mall and bill doors open, so the doors need the
    // trader returned here, not the one passed in.
    filled->supportStoreBill = result->supportStoreBill;
    filled->tradeHaveH5 = result->tradeHaveH5;
    return filled;
}

ViewController* IssueSale_SaleTrade::getQuickIssueViewByOneOrderVO(const OneOrderVO&, const QString&) const
{
    // No quick view is offered for an order: the result is null whatever the arguments, and no
    // login is tried.
    return nullptr;
}

} // namespace qorv
