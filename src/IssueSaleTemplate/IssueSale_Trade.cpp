/*
 * Answers the host's calls into an issue/sale module: it logs a trader on, opens the container or
 * page asked for, and ends the session. A door that needs the trader's data first runs
 * isAllowLogin(), which refills and loads the profile's shared store, and answers nullptr when
 * that fails. Pages are then made on the GUI thread through MainQueue::sync, so the calling thread
 * waits and gets a finished page. The quick panel and the funds query work without the store, each
 * from the arguments it is given.
 */
#include "IssueSaleTemplate/IssueSale_Trade.h"

#include "IssueSaleTemplate/Delivery/IssueSale_DeliveryWebVC.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebPage.h"

namespace qorv {

IssueSale_Trade::IssueSale_Trade(IssueSaleProfile profile) : profile_(std::move(profile)) {}

bool IssueSale_Trade::isLogonAgainWithRetCode(qint64 retCode) const
{
    return profile_.isReLogonCode(retCode);
}

// existingFor() only looks a store up, so a logout without a session creates none. The item tables
// are dropped in either case, since they can outlive the store or exist without one.
void IssueSale_Trade::logout()
{
    if (const auto memory = IssueSale_MemoryData::existingFor(profile_)) memory->dispose();
    IssueSale_SelectItemsUtil(profile_).dispose();
}

// Hands the exit to the store, if there is one. Unlike logout(), it does not drop the module's
// item tables itself.
void IssueSale_Trade::exitLogout()
{
    if (const auto memory = IssueSale_MemoryData::existingFor(profile_)) memory->exitLogout();
}

// Loads nothing itself: it only posts. A profile with no refresh notification of its own falls
// back on its trade notification.
void IssueSale_Trade::refresData() const
{
    ModuleNotifications::post(profile_.module, profile_.refreshNotification.isEmpty() ? profile_.tradeNotification()
                                                                                       : profile_.refreshNotification);
}

// Does the whole logon, not just a check: builds the session, replaces the store's content, loads
// it and makes the "all" item. True means a loaded store that nobody has ended meanwhile. On false
// the caller must open no page on the store; a load failure has by then gone to
// initDataException().
bool IssueSale_Trade::isAllowLogin(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    const EntryClassInfo* info = entryClassInfo(profile_.entryClassName);
    if (info) checkEntryArguments(*info, trader, url);
    IssueSaleSession session;
    session.marketID = trader.marketID;
    session.traderID = trader.traderID;
    session.traderName = trader.traderName;
    // toLongLong() gives 0 for text that is not a number. The identifier's own text stays
    // available in mainTrader.
    session.sessionID = trader.sessionID.toLongLong(); // not a reply figure: the session's identifier
    session.marketName = trader.marketName;
    session.tradeModelID = profile_.modeFromRecord ? trader.modelID : profile_.module.tradeModeID;
    session.communicateURL = url;
    session.httpTrade = std::make_shared<HttpTrade>(url);
    // With oneTransport both members point to the same HttpTrade, on the URL the host passed.
    // Otherwise trade requests go to the trader record's own tradeURL.
    session.tradeHttpTrade = profile_.oneTransport ? session.httpTrade : std::make_shared<HttpTrade>(trader.tradeURL);
    // Without a bill URL the bill transport stays unset, so its users have to test for it.
    if (const QString bill = profile_.billURL(url); !bill.isEmpty()) session.billHttpTrade = std::make_shared<HttpTrade>(bill);
    session.tradeManagerCommunicate = facade;
    session.mainTrader = trader;
    const auto memory = IssueSale_MemoryData::forProfile(profile_);
    // The previous trader's tables go first, whatever the load does.
    memory->refill(std::move(session));
    try {
        memory->initData();
    } catch (const IssueSaleLoadFailure& failure) {
        // The store is ended before the failure is told, so pages that run while the alert is
        // raised do not work on a half-loaded session.
        memory->dispose();
        initDataException(failure, facade);
        return false;
    }
    // A session ended during the load (a logout) opens nothing.
    if (memory->isDisposed()) return false;
    IssueSale_SelectItemsUtil(profile_).initialize();
    return true;
}

// Tells a failed load in one of three ways: a lost session goes to the host whatever the profile
// says; HostMessageOnly sends any other failure there too; the remaining settings raise the
// module's own alert. A null facade is allowed, and the host is then simply not told.
void IssueSale_Trade::initDataException(const IssueSaleLoadFailure& failure, ProtocolTradeManagerCommunicate* facade)
{
    // A failure that carries no return code cannot count as a lost session and is handled by the
    // profile's setting.
    const std::optional<qint64> code = failure.retCode();
    const bool reLogon = code && profile_.isReLogonCode(*code);
    const QString reason = failure.reason();
    // The block may use the locals by reference because sync returns only after it has run.
    MainQueue::sync([&] {
        if (reLogon) {
            // The lost session is the host's to report, and its alert is the one the trader
            // answers: it hears the server's message (a bare code would be shown as the
            // message), and no alert of the module's stands beside it.
            if (facade) facade->exitTradeManagerwithTradeError(reason);
            return;
        }
        if (profile_.setUpFailure == IssueSaleProfile::SetUpFailure::HostMessageOnly) {
            if (facade) facade->exitTradeManagerwithTradeError(reason);
            return;
        }
        const IssueSale_ProcessErrorTool tool(profile_);
        // With ConfirmThenLogout the alert gets a confirm button that tells the host and logs out,
        // and a cancel button. With any other setting left at this point it has one button with no
        // handler, so the host hears nothing.
        const bool confirmLogsOut = profile_.setUpFailure == IssueSaleProfile::SetUpFailure::ConfirmThenLogout;
        // not a confirmation: the set-up failed; its confirm hands the trader back to trade management
        ModuleAlerts::present(profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("set-up")), [&] {
            auto* alert = new AlertController(tool.text(QStringLiteral("promptInfo")), reason);
            if (!confirmLogsOut) {
                alert->addAction(tool.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
                return alert;
            }
            // The host pointer is the one this load was given; the alert may outlive the
            // call, so it is copied, and the entry (a registry singleton) logs out.
            alert->addAction(tool.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                             [this, facade, reason](AlertAction*) {
                                 if (facade) facade->exitTradeManagerwithTradeError(reason);
                                 logout();
                             });
            // Cancel runs neither the host call nor logout(). The store itself was already
            // disposed by isAllowLogin().
            alert->addAction(tool.text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Cancel);
            return alert;
        });
    });
}

// Makes the container at an index of the profile's list and sets its tab and commodity before the
// caller gets it. A given storyboard replaces the container's own. If the storyboard has no such
// screen, or the screen is of another class, the container is built directly, so a valid index
// always yields one.
IssueSale_MainViewController* IssueSale_Trade::makeContainer(int container, std::optional<quint64> key,
                                                             const QString& commodityID, const QString& storyboard) const
{
    // An index outside the list, such as a negative one for "none", opens nothing.
    if (container < 0 || container >= profile_.containers.size()) return nullptr;
    IssueSale_MainViewController* made = nullptr;
    MainQueue::sync([&] {
        const IssueSaleProfile::Screen& screen = profile_.containers.at(container).screen;
        const QString board = storyboard.isEmpty() ? screen.storyboard : storyboard;
        if (Storyboard::contains(board, screen.identifier))
            made = qobject_cast<IssueSale_MainViewController*>(Storyboard::instantiate(board, screen.identifier));
        if (!made) made = new IssueSale_MainViewController(profile_, container);
        if (key) made->setSelectWithE_IssueM6FunctionKey(*key);
        // Tests for null, not for empty: callers pass QString() to say "no commodity", while an
        // empty but non-null ID is still handed on.
        if (!commodityID.isNull()) made->setCommodityID(commodityID);
    });
    return made;
}

// The logon sees the order only as a trader record, so the commodity is passed to the container
// separately.
ViewController* IssueSale_Trade::gotoTradeViewByAssignTradeVO(const OneOrderVO& order, quint64 functionKey,
                                                              const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(order, url, facade)) return nullptr;
    return makeContainer(profile_.tradeContainer, functionKey, order.commodityID);
}

ViewController* IssueSale_Trade::gotoMainTradeViewByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                             const QString& url, ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    return makeContainer(profile_.tradeContainer, functionKey, QString());
}

// This door opens nothing: it logs nobody on and leaves the store untouched.
ViewController* IssueSale_Trade::gotoSaleCommodityByTraderVO(const TraderVO&, quint64, const QString&,
                                                             ProtocolTradeManagerCommunicate*)
{
    return nullptr;
}

ViewController* IssueSale_Trade::gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                                    ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(order, url, facade)) return nullptr;
    // Opened from the trading storyboard, at the tab its key names.
    const QString board = profile_.containers.value(profile_.tradeContainer).screen.storyboard;
    // makeContainer() falls back on the container's own storyboard when this name is empty.
    return makeContainer(profile_.subscribeHandOverContainer, profile_.subscribeHandOverKey, QString(), board);
}

// The function key plays one of two parts. With subscribeDoorContainer 2, key 7 opens container 2
// at tab key 7. With -1 and a map of 7 to 3, it opens container 3 and sets no tab.
ViewController* IssueSale_Trade::gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                    const QString& url,
                                                                    ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    if (profile_.subscribeDoorContainer >= 0) return makeContainer(profile_.subscribeDoorContainer, functionKey, QString());
    const auto container = profile_.subscribeContainers.constFind(functionKey);
    // The logon has already succeeded here, so an unknown key answers nullptr while the store
    // stays loaded.
    if (container == profile_.subscribeContainers.constEnd()) return nullptr;
    // The key chose the container; it shows its first tab.
    return makeContainer(*container, std::nullopt, QString());
}

// Asks for a web address first, then logs on, then chooses: a web page when there is an address,
// the bill container when there is none. The address is kept in a local meanwhile because the
// logon refills the store, and the web page needs the session this logon creates. A failed logon
// discards the address.
ViewController* IssueSale_Trade::gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                                    const QString& url,
                                                                    ProtocolTradeManagerCommunicate* facade)
{
    // The probe goes first, before the record is checked, unless the profile checks first.
    if (profile_.recordCheckedBeforeProbe)
        if (const EntryClassInfo* info = entryClassInfo(profile_.entryClassName)) checkEntryArguments(*info, trader, url);
    // Chooses the server by the same rule as the session's trade transport in isAllowLogin(), so
    // the probe asks where later trade requests go.
    const QString address = webDeliveryAddress(trader, profile_.oneTransport ? url : trader.tradeURL);
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    if (!address.isEmpty()) return makeWebDeliveryPage(address, trader.tradeModelID);
    return makeContainer(profile_.billContainer, functionKey, QString());
}

// Needs no logon: the panel works from the order and the URL it is handed, and neither the store
// nor the trader's session is touched.
ViewController* IssueSale_Trade::getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url)
{
    ViewController* panel = nullptr;
    const QString name = profile_.module.className(QStringLiteral("OneOrderViewController"));
    const QString board = profile_.module.className(QStringLiteral("OneOrderVC"));
    MainQueue::sync([&] {
        if (Storyboard::contains(board, name)) panel = Storyboard::instantiate(board, name);
        // Only a quick-order page receives the order and the URL. A storyboard page of another
        // class is returned as it is, and the placeholder appears only when no page was made.
        if (auto* quick = qobject_cast<IssueSale_QuickOrderVC*>(panel)) {
            quick->setOneOrderVO(order);
            quick->setCommodityURL(url);
        } else if (!panel) {
            panel = new PlaceholderViewController(name, order.buyOrSell == 1 ? QStringLiteral("sell %1").arg(order.commodityID)
                                                                             : QStringLiteral("buy %1").arg(order.commodityID));
        }
    });
    return panel;
}

std::shared_ptr<TraderVO> IssueSale_Trade::getBillManagementWebURL(const TraderVO& trader, const QString& url)
{
    webDeliveryAddress(trader, url);
    // The trader record answers nothing the host would keep: the bill door asks the
    // address itself.
    return nullptr;
}

// Asks the server how delivery is done and waits for the answer on the calling thread. An empty
// string means "no web page" for every reason alike: no reply, a refusal, a module without the
// element, or an address that is not a web one. Callers therefore need just one test.
QString IssueSale_Trade::webDeliveryAddress(const TraderVO& trader, const QString& url) const
{
    // A fresh transport: the store may have none yet, or another trader's.
    HttpTrade probe(url);
    auto request = profile_.makeRecord<IssueSale_DeliveryTypeRequestVO>(QStringLiteral("DeliveryTypeRequestVO"));
    request->userID = trader.traderID;
    request->sessionID = trader.sessionID;
    const auto reply = probe.sendSync<IssueSale_DeliveryTypeResponseVO>(request.get());
    if (!reply.ok()) {
        QORV_LOG_INFO("未获取网页版本交收地址");
        return QString();
    }
    // The request has gone out by now in any case; the profile's setting only decides whether an
    // address is read from the reply.
    if (profile_.addressProbe != IssueSaleProfile::AddressProbe::DeliveryAddress) return QString();
    const auto& result = reply->result;
    // The code's text is tested apart from its number, so a reply that carries no code is not
    // taken for a success, whatever retCode() makes of it.
    if (!result || result->retCodeText.isNull() || result->retCode() != 0) return QString();
    // The address is an element of the module's longer result row; a module without it
    // has no web page to offer.
    const Field* field = result->fieldTable().findProperty(QStringLiteral("url"));
    const QString address = field ? field->stringOf(*result) : QString();
    // Only a link the validators take for one, and of that only a web page: a mail, file
    // or script address would leave the client.
    if (!TradeValidatorRules::checkIfURL(address) || !WebPage::isWebAddress(QUrl(address))) return QString();
    QORV_LOG_INFO("交收方式使用网页版本的地址:%@", address);
    return address;
}

// Needs a live store, so it runs after isAllowLogin(). It answers nullptr if the session has ended
// in between, for example by a logout from another thread.
ViewController* IssueSale_Trade::makeWebDeliveryPage(const QString& address, const QString& moduleID, bool isTrade) const
{
    const auto memory = IssueSale_MemoryData::existingFor(profile_);
    if (!memory || memory->isDisposed()) return nullptr;
    // Changes a copy and publishes it as the new session. Code that still holds the earlier
    // session keeps reading unchanged values.
    IssueSaleSession session = *memory->session();
    session.deliveryURL = address;
    session.moduleID = moduleID;
    // Published before the page is made: a storyboard page is not handed the address here, so it
    // has to be in the session by then.
    memory->publish(IssueSale_MemoryData::kSession, std::move(session));
    ViewController* page = nullptr;
    const IssueSaleProfile::Screen& screen = profile_.webDeliveryScreen;
    MainQueue::sync([&] {
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            page = Storyboard::instantiate(screen.storyboard, screen.identifier);
        if (auto* web = qobject_cast<IssueSale_DeliveryWebVC*>(page)) web->setIsTrade(isTrade);
        if (!page) page = new PlaceholderViewController(screen.identifier, address);
    });
    return page;
}

std::optional<FundVO> IssueSale_Trade::getFundByTrader(const TraderVO& trader, const QString& url)
{
    return IssueSale_Fund(profile_).getFundByTrader(trader, url);
}

// ------------------------------------------------------------------------------ funds

IssueSale_Fund::IssueSale_Fund(IssueSaleProfile profile) : profile_(std::move(profile)) {}

// Works beside any open session: it uses its own transport and the identifiers of the given
// trader. Firm information is asked first, and the holdings only if that succeeded; both calls
// block. A failure of either is logged and answers an empty optional, so the caller never gets
// funds from half the data.
std::optional<FundVO> IssueSale_Fund::getFundByTrader(const TraderVO& trader, const QString& url) const
{
    HttpTrade http(url);
    const auto failed = [](const QString& text) {
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", text);
        return std::nullopt;
    };
    auto firm = profile_.makeRecord<IssueSale_FirmInfoRequestVO>(QStringLiteral("FirmInfoRequestVO"));
    firm->userID = trader.traderID;
    firm->sessionID = trader.sessionID;
    const auto firmReply = http.sendSync<IssueSale_FirmInfoResponseVO>(firm.get());
    // Without a reply the log gets the transport's text for the error code; the next test handles
    // a reply that refuses, where the server's own message is logged.
    if (!firmReply.ok()) return failed(HttpTrade::errorTextForCode(firmReply.error->code));
    // Success is judged by protocol name as well as code, so the profile can accept different
    // codes for different requests.
    if (!firmReply->result || !profile_.isSuccess(firm->getProtocolName(), firmReply->result->retCode()))
        return failed(firmReply->result ? firmReply->result->retMessage : QString());

    auto holdings = profile_.makeRecord<IssueSale_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
    holdings->userID = trader.traderID;
    holdings->sessionID = trader.sessionID;
    const auto holdReply = http.sendSync<IssueSale_HoldingQueryResponseVO>(holdings.get());
    if (!holdReply.ok()) return failed(HttpTrade::errorTextForCode(holdReply.error->code));
    if (!holdReply->result || !profile_.isSuccess(holdings->getProtocolName(), holdReply->result->retCode()))
        return failed(holdReply->result ? holdReply->result->retMessage : QString());
    // A reply without a result list counts as no holdings, not as a failure.
    const QList<std::shared_ptr<IssueSale_HoldingInfo>> rows =
        holdReply->resultList ? holdReply->resultList->holdingArray : QList<std::shared_ptr<IssueSale_HoldingInfo>>();
    // A profile's formula replaces the sum below entirely and is the only user of the firm's
    // figures; without one, the firm's reply serves only as a check that the query succeeded.
    if (profile_.fundsFormula) return profile_.fundsFormula(*firmReply->result, rows);
    // One holding's value that did not read makes the sum unknown ("--").
    FundVO fund;
    // With no rows the market value stays as FundVO starts it, and so do the other fields in
    // either case.
    for (const auto& row : rows) fund.marketValue += row->mvValue().value();
    return fund;
}

} // namespace qorv
