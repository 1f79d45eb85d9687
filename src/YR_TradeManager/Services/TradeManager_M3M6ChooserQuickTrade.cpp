// The quick-trade panel a quotation screen shows beside its chart, for one chosen
// logged-on trader.
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/TraderLogon.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Services/TradeManager_AwayFromWindow.h"
#include "YR_TradeManager/Services/TradeManager_ParkedQuickTrade.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/Errors.h"

namespace qorv {

namespace {

// Both literals are UTF-8 and must go through fromUtf8; fromLatin1 would garble them.
const char* const kInfoTitle = "信息提示";
// Stands in for the message when a refused check brings none, so the alert is not blank.
const char* const kNetworkText = "当前网络不可用，请检查您的网络设置";

// Looks the key up in this module's own bundle. The application's texts come from Bundle::main(),
// and showRightsAlert() uses both.
QString tmText(const char* key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(QString::fromLatin1(key));
}

// Per trade mode: the entry class that judges a refused check's code, and the entry
// class whose quick panel the mode shows, per generation; null where there is none.
struct QuickRow {
    // Compared as text with the request's mode, after "1" may have become "8".
    const char* mode;
    // The test and entry columns are independent: a null test means a refusal is shown as a plain
    // alert, a null entry means the mode has no panel.
    const char *m6Test, *m6Entry, *m3Test, *m3Entry;
};
// Mode "6" can judge a refusal but shows no panel, mode "10" is the reverse, "9" is served by M3
// alone and "11" by M6 alone.
const QuickRow kQuickRows[] = {
    {"1", "IssueM6_Trade", "IssueM6_Trade", "IssueTrade", "IssueTrade"},
    {"8", "IssueM6_Trade", "IssueM6_Trade", "IssueTrade", "IssueTrade"},
    {"3", "QuoteM6Trade", "QuoteM6Trade", "QuoteTrade", "QuoteTrade"},
    {"4", "TimebargainM6_TradeInterface", "TimebargainM6_TradeInterface", "Timebargain_TradeInterface",
     "Timebargain_TradeInterface"},
    {"6", "YR_BankFundInterface", nullptr, "YR_BankFundInterface", nullptr},
    {"9", nullptr, nullptr, "YR_TurnDate_TradeInterface", "YR_TurnDate_TradeInterface"},
    {"10", nullptr, "SaleM6_Trade", nullptr, "SaleM3_Trade"},
    {"11", "ReactM6Trade", "ReactM6Trade", nullptr, nullptr},
    {"12", "DirectSellM6_TradeInterface", "DirectSellM6_TradeInterface", "DirectSellM3_TradeInterface",
     "DirectSellM3_TradeInterface"},
};

// The pointer leads into the static table and stays valid. A mode without a row, such as "5",
// gives nullptr, which quickPath() reads as no judge and no panel.
const QuickRow* quickRow(const QString& mode)
{
    for (const QuickRow& r : kQuickRows)
        if (mode == QLatin1String(r.mode)) return &r;
    return nullptr;
}

// Changes the logged-on entry itself. Records fetched earlier through logonTrader() are not what
// this writes to, so a reader who needs the new message fetches the record again.
void setRetMessage(const QString& key, const QString& message)
{
    TradeManager_MemoryData::getInstance()->updateLogonTrader(
        key, [&message](TradeManager_CurrentTraderInfoVO& r) { r.retMessage = message; });
}

// The quick path runs on a worker (it asks the trade server); its alerts are built and
// shown on the GUI thread before the path goes on.
void showErrorAlert(const QString& traderKey, const QString& message)
{
    // Capturing by reference works because sync returns only after the block has run. The button's
    // action runs later, when the user taps, and therefore holds its own copy of the key.
    MainQueue::sync([&] {
        auto* alert = new AlertController(QString::fromUtf8(kInfoTitle),
                                          message.isEmpty() ? QString::fromUtf8(kNetworkText) : message);
        alert->addAction(tmText("confirmButtonTitile"), AlertAction::Style::Default,
                         [traderKey](AlertAction*) { setRetMessage(traderKey, QStringLiteral("")); });
        AlertController::presentOnKeyWindow(alert);
    });
}

// For refusals that come from rights and not from the session, so the button has no action and the
// trader's retMessage stays untouched.
void showRightsAlert(const char* messageKey)
{
    MainQueue::sync([&] {
        auto* alert =
            new AlertController(Bundle::main().localizedString(QStringLiteral("promptInfo")), tmText(messageKey));
        alert->addAction(Bundle::main().localizedString(QStringLiteral("confirmButtonTitile")),
                         AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert);
    });
}

ViewController* quickPanel(const QString& entryClass, const OneOrderVO& order, const QString& url)
{
    try {
        // The first registry that knows the class gives the answer, null included. A QorvException
        // from any of the four is logged and becomes "no panel", so it does not reach the caller.
        if (auto e = ModuleRegistry::issueSale(entryClass)) return e->getQuickTradeViewByTradeVO(order, url);
        if (auto e = ModuleRegistry::quote(entryClass)) return e->getQuickTradeViewByTradeVO(order, url);
        if (auto e = ModuleRegistry::frameTrade(entryClass)) return e->getQuickTradeViewByTraderVO(order, url);
        if (auto e = ModuleRegistry::m3Trade(entryClass)) return e->getQuickTradeViewByTraderVO(order, url);
    } catch (const QorvException& e) {
        QORV_LOG_ERROR("%@ %@", entryClass, e.reason());
    }
    return nullptr;
}

// The sale module's rights for the trader, asked again unless the kept ones are complete
// (the answer is kept on the trader). False when a buy is refused.
bool saleRights(OneOrderVO& order, const QString& url, const TradeManager_CurrentTraderInfoVO& trader, bool m6)
{
    std::shared_ptr<TraderVO> rights = trader.saleMainTrader;
    // The same completeness rule as on the trade path: with batchGet or tradeMarketID empty, the
    // module is asked again.
    if (!rights || rights->batchGet.isEmpty() || rights->tradeMarketID.isEmpty()) {
        auto sale = ModuleRegistry::issueSale(QLatin1String(m6 ? "SaleM6_Trade" : "SaleM3_Trade"));
        try {
            rights = sale ? sale->getBillManagementWebURL(order, url) : nullptr;
        } catch (const QorvException& e) {
            QORV_LOG_ERROR("%@", e.reason());
            rights = nullptr;
        }
        // The result is stored even when it is null or incomplete. That does no lasting harm,
        // since the completeness test above then asks again at the next request.
        TradeManager_MemoryData::getInstance()->updateLogonTrader(
            trader.getKey(), [&rights](TradeManager_CurrentTraderInfoVO& r) { r.saleMainTrader = rights; });
    }
    const bool haveBuy = rights && rights->isHaveBuy;
    // A buy is refused only on a definite answer. With batchGet "2" and isHaveBuy false, buyOrSell
    // 0 is stopped while 1 goes on; with no rights record at all, both sides go on and the order
    // carries default rights.
    if (!haveBuy && rights && rights->batchGet == QLatin1String("2") && order.buyOrSell == 0) {
        showRightsAlert("noWayToBuy");
        return false;
    }
    order.tradeURL = url;
    TradeManager_M3M6Chooser::copySaleRights(order, rights.get());
    return true;
}

// Mode "1" stops a sell (buyOrSell 1) and mode "2" stops a buy (buyOrSell 0). Any other mode lets
// both sides through, including the empty one that a failed query returns.
bool directSellRights(const char* entryClass, const QString& url, const TradeManager_CurrentTraderInfoVO& trader,
                      const OneOrderVO& order)
{
    const QString mode = TradeManager_M3M6Chooser::pendingOrderMode(QString::fromLatin1(entryClass), url, trader);
    if (mode == QLatin1String("1") && order.buyOrSell == 1) {
        showRightsAlert("noWayToSell");
        return false;
    }
    if (mode == QLatin1String("2") && order.buyOrSell == 0) {
        showRightsAlert("noWayToBuy");
        return false;
    }
    return true;
}

} // namespace

ViewController* TradeManager_M3M6Chooser::getQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                                             const TradeManager_BaseTraderInfoVO& chosen,
                                                             const ViewBlock& block)
{
    // The generation follows the request's market, while the order is later filled from the chosen
    // trader's record; an unknown market counts as M3.
    const auto market = firstMarket(trade.marketID);
    if (market && market->isM6 == QLatin1String("Y")) return M6GetQuickTraderView(trade, mainPage, chosen, block);
    return M3GetQuickTraderView(trade, mainPage, chosen, block);
}

namespace {

ViewController* quickPath(TradeManager_M3M6Chooser& chooser, bool m6, TradeVO& trade, ViewController* mainPage,
                          const TradeManager_BaseTraderInfoVO& chosen, const TradeManager_M3M6Chooser::ViewBlock& block)
{
    auto memory = TradeManager_MemoryData::getInstance();
    // Only the key of chosen is used, so a bound record serves as well as a logged-on one,
    // provided its account has a logged-on entry by now. Session, member and entrance mode come
    // from that entry.
    const auto trader = memory->logonTrader(chosen.getKey());
    if (!trader) {
        QORV_LOG_INFO("快捷交易：交易员%@未登录", chosen.getKey());
        return nullptr;
    }
    // The chosen trader is not made current: what the path asks the servers is his.
    const TraderLogon::ForScope forTrader(TraderLogon::loggedOn(trader->marketID, trader->traderID));
    // Must happen before mode is copied: the address, the check and the table row all use the
    // copy, and a request parked further down keeps the changed mode for its retry.
    if (trader->entranceTradeModelID == QLatin1String("8") && trade.tradeModeID == QLatin1String("1"))
        trade.tradeModeID = QStringLiteral("8");
    const QString mode = trade.tradeModeID;

    OneOrderVO order;
    order.traderID = trader->traderID;
    order.sessionID = trader->sessionID;
    order.marketID = trader->marketID;
    order.modelID = mode;
    if (auto named = TradeManager_M3M6Chooser::firstMarket(trader->marketID)) order.marketName = named->marketName;
    order.commodityID = trade.commodityID;
    order.buyOrSell = trade.buyOrSell;

    auto gate = TradeManager_SessionGate::current();
    const QString url = gate->prepareTradeServer(trader->marketID, mode, trader->memberID, trader->traderID);
    // Without an address there is no panel to give, as on the trade path.
    if (url.isEmpty()) return nullptr;
    // The check runs against the address just prepared. A negative code is a refusal; zero and
    // above let the path continue.
    const auto check =
        gate->quotationCheckUserWithMessage(url, trader->memberID, trader->marketID, trader->traderID, mode);

    const QuickRow* row = quickRow(mode);
    if (check.code < 0) {
        // Only a mode with a test class can lead to the new logon. Mode "10" has none, so there a
        // lost session appears as a plain alert with the reply's message.
        const char* test = row ? (m6 ? row->m6Test : row->m3Test) : nullptr;
        auto judge = test ? ModuleRegistry::entry(QString::fromLatin1(test)) : nullptr;
        if (judge && judge->isLogonAgainWithRetCode(check.code)) {
            // Parked before the alert is queued, so the request is already kept when the user
            // answers. The key ties it to the chosen trader, and the closing button drops it by
            // that key.
            TradeManager_ParkedQuickTrade::park(trade, chosen.getKey());
            // The check kept the server's message on the trader; the alert shows it.
            auto marked = memory->logonTrader(chosen.getKey());
            // The record is read again because trader was fetched before the check and lacks a
            // message stored since. If the entry has gone, the older copy serves, with the reply's
            // own text when its message is empty.
            TradeManager_CurrentTraderInfoVO shown = marked ? *marked : *trader;
            if (shown.retMessage.isEmpty()) shown.retMessage = check.message;
            QPointer<ViewController> page(mainPage);
            const TradeVO parked = trade;
            // Posted and not waited for: this call returns nullptr at once, and the panel may
            // reach block later, after the logon. The captures are therefore copies, and the
            // QPointer turns null if the page is destroyed meanwhile.
            MainQueue::post([page, parked, shown, block] {
                TradeManager_M3M6Chooser().showQuickTradeAlertControlMainVC(page, parked, shown, block);
            });
            return nullptr;
        }
        // A plain refusal: this reply's message, or the transport's text.
        showErrorAlert(trader->getKey(), check.message);
        return nullptr;
    }

    const char* entry = row ? (m6 ? row->m6Entry : row->m3Entry) : nullptr;
    // Reached by an accepted check for a mode without a panel, such as "6", or "11" on an M3
    // market.
    if (!entry) return nullptr;
    // The rights are asked for after the session check, since they come from the same trade
    // server. A refusal has already shown its own alert, so nullptr is enough here.
    if (mode == QLatin1String("10") && !saleRights(order, url, *trader, m6)) return nullptr;
    if (mode == QLatin1String("12")) {
        // The two calls differ only in the entry class that is asked for the pending-order mode.
        const bool allowed = m6 ? chooser.directSellPowerWithTradeSever(url, *trader, order)
                                : chooser.directSellM3PowerWithTradeSever(url, *trader, order);
        if (!allowed) return nullptr;
    }
    return quickPanel(QString::fromLatin1(entry), order, url);
}

} // namespace

ViewController* TradeManager_M3M6Chooser::M6GetQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                                               const TradeManager_BaseTraderInfoVO& chosen,
                                                               const ViewBlock& block)
{
    return quickPath(*this, true, trade, mainPage, chosen, block);
}

ViewController* TradeManager_M3M6Chooser::M3GetQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                                               const TradeManager_BaseTraderInfoVO& chosen,
                                                               const ViewBlock& block)
{
    return quickPath(*this, false, trade, mainPage, chosen, block);
}

QString TradeManager_M3M6Chooser::pendingOrderMode(const QString& entryClass, const QString& url,
                                                  const TradeManager_CurrentTraderInfoVO& trader)
{
    QString mode = trader.orderModelIdentifier;
    // A kept mode ends the call without asking a server. An empty one counts as not yet known, so
    // an empty answer is asked for again next time.
    if (!mode.isEmpty()) return mode;
    auto entry = ModuleRegistry::frameTrade(entryClass);
    PendingOrderMode asked{QString(), QStringLiteral("")};
    try {
        if (entry) asked = entry->queryPendingOrderModeWithUrl(url);
    } catch (const QorvException& e) {
        // An exception is turned into a failure text so that it takes the same way out as a failed
        // reply, and nothing is kept for it.
        asked.failure = e.reason();
    }
    if (!asked.ok()) {
        // A failed query is not the trader's mode: the next request asks again, and
        // this one goes on as for a mode that allows both sides.
        QORV_LOG_ERROR("挂单模式查询失败 %@", asked.failure);
        return QString();
    }
    mode = asked.mode;
    // Written to the logged-on entry because trader is a const record of the caller's; a caller
    // that goes on using its own record does not see the mode there.
    TradeManager_MemoryData::getInstance()->updateLogonTrader(
        trader.getKey(), [&mode](TradeManager_CurrentTraderInfoVO& r) { r.orderModelIdentifier = mode; });
    return mode;
}

bool TradeManager_M3M6Chooser::directSellPowerWithTradeSever(const QString& url,
                                                             const TradeManager_CurrentTraderInfoVO& trader,
                                                             const OneOrderVO& order)
{
    return directSellRights("DirectSellM6_TradeInterface", url, trader, order);
}

bool TradeManager_M3M6Chooser::directSellM3PowerWithTradeSever(const QString& url,
                                                               const TradeManager_CurrentTraderInfoVO& trader,
                                                               const OneOrderVO& order)
{
    return directSellRights("DirectSellM3_TradeInterface", url, trader, order);
}

// Builds the alert and returns at once; the work sits in its two actions. Logging on again clears
// the trade session, then either logs a bound trader on and delivers the panel to block, or pushes
// the logon screen for one who is not bound. Closing drops the parked request. block is called
// only on the bound way, and only after a successful logon.
void TradeManager_M3M6Chooser::showQuickTradeAlertControlMainVC(ViewController* mainPage, const TradeVO& trade,
                                                                const TradeManager_CurrentTraderInfoVO& trader,
                                                                const ViewBlock& block)
{
    const QString key = trader.getKey();
    // One alert for one lost session: the session check, or a module, may have asked
    // already (a chooser tapped as the loss was found). The request stays parked.
    if (TradeManager_LogonAgainAlertTools::isAsking()) {
        QORV_LOG_INFO("重新登录提示已在处理中：%@", trader.retMessage);
        return;
    }
    // What still waits for a tap on the ended session (a confirmation, a chooser) closes
    // first, as for the logon-again alert.
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    auto* alert = new AlertController(QString::fromUtf8(kInfoTitle), trader.retMessage);
    alert->setProperty(kLogonAgainAlertProperty, true);
    QPointer<ViewController> page(mainPage);
    // The action runs long after this function has returned, so everything it needs is captured by
    // value.
    alert->addAction(tmText("logonAgain"), AlertAction::Style::Default, [page, trade, key, block](AlertAction*) {
        // Cleared before the cleanup, while the message that was just shown still belongs to this
        // session.
        setRetMessage(key, QStringLiteral(""));
        auto memory = TradeManager_MemoryData::getInstance();
        // The facade is held weakly; when it is gone, the modules are logged out directly.
        if (auto facade = memory->tradeManagerCommunicate.lock()) facade->cleanTradeMemoryData();
        else ModuleRegistry::logoutAll();
        // Null when the page was destroyed while the alert stood. The bound way can still deliver
        // its panel without it, but the logon screen further down cannot be placed.
        NavigationController* nav = page ? page->navigationController() : nullptr;
        // Without animation, so the stack is already at its root when the logon screen is pushed
        // onto it.
        if (nav) nav->popToRootViewController(false);

        std::shared_ptr<TradeManager_BindingTraderInfoVO> bound;
        for (const auto& b : TradeManager_MemoryDataCacheTools::getBindingTradesArray())
            if (b && b->getKey() == key) {
                bound = b;
                break;
            }
        if (bound) {
            // Read here on the GUI thread and handed to the worker as a copy; the worker needs it
            // to get at the bound trader's trade password.
            const QString protection = memory->bindingPassword();
            DispatchQueue::global().async([page, trade, bound, protection, block] {
                // The logon asks a server and would freeze the window if done here. It leaves the
                // current trader as it is, as the rest of the quick path does.
                const TraderLogonOutcome outcome = TradeManager_TraderLogon::logOnKeepingCurrent(
                    bound->marketID, bound->traderID, bound->tradePassword(protection));
                MainQueue::post([page, trade, bound, block, outcome] {
                    // A failed logon ends here with a log entry: block is not called, and the
                    // stored requests are not cleared.
                    if (!outcome.islogonSuccess) {
                        QORV_LOG_INFO("＃＃登录失败＃＃");
                        return;
                    }
                    auto store = TradeManager_MemoryData::getInstance();
                    // Both slots are emptied before initData() runs, because this request is
                    // served right here and must not be opened a second time by the main page.
                    store->setTradeCommodityVO(std::nullopt);
                    store->setIssueCommodityVO(std::nullopt);
                    // The cast of a destroyed page's null pointer gives null, so the call is
                    // skipped then.
                    if (auto* hooks = dynamic_cast<TradeManager_MainPageHooks*>(page.data())) hooks->initData();
                    // The panel again asks the trade server: on a worker, handed over here.
                    awayFromWindow<ViewController*>(
                        [page, trade, bound, block] {
                            // getQuickTraderView() may change the mode and needs a writable
                            // request, while a value captured by this lambda is const.
                            TradeVO again = trade;
                            return TradeManager_M3M6Chooser().getQuickTraderView(again, page, *bound, block);
                        },
                        [block](ViewController* panel) {
                            // The receiver of the panel owns it; without a block nobody would, so
                            // it is deleted.
                            if (block) block(panel);
                            else delete panel;
                        });
                });
            });
            // The logon goes on in the background; without this return the password screen would
            // open as well.
            return;
        }

        // Not bound: the trader types the password again; the main page resumes the
        // parked request after that logon.
        std::shared_ptr<TradeManager_HistoryTraderInfoVO> history;
        // Runs through the whole list, so if a key occurs twice the later entry is used.
        for (const auto& h : TradeManager_MemoryDataCacheTools::getHistoryTradesArray())
            if (h && h->getKey() == key) history = h;
        // Parked again after the cleanup above, so that the request is in place whatever the
        // cleanup removed.
        TradeManager_ParkedQuickTrade::park(trade, key);
        ViewController* screen = Storyboard::instantiate(QString::fromLatin1(TradeManagerScreens::kBindingStoryboard),
                                                         QString::fromLatin1(TradeManagerScreens::kBindingOrLogon));
        if (auto* taker = dynamic_cast<TradeManager_BindingOrLogonTaker*>(screen)) {
            // Stays empty when the history has no such trader; the screen then receives a blank
            // record and the user has to say who logs on.
            TradeManager_BaseTraderInfoVO who;
            if (history) {
                who.traderID = history->traderID;
                who.memberID = history->memberID;
                who.marketID = history->marketID;
            }
            taker->setTrader(who, true);
        }
        // Until it is pushed, the screen belongs to this code, so it is deleted when there is no
        // navigation controller to take it. Deleting a null screen does nothing.
        if (!screen || !nav) {
            delete screen;
            return;
        }
        nav->pushViewController(screen, true);
        // The request may have come from a quotation screen in another tab, so the trade tab is
        // brought forward to show the logon.
        if (TabBarController* tabs = nav->tabBarController())
            tabs->setSelectedIndex(memory->tradeManagerIndex);
    });
    // The trader declines his new logon: the trade kept for it goes too, or the main page
    // would open it for whichever trader is current at its next appearance.
    alert->addAction(tmText("closeLogout"), AlertAction::Style::Cancel, [key](AlertAction*) {
        // Needs only the key: dropFor() is told whose request to discard, and block is never
        // called on this way.
        setRetMessage(key, QStringLiteral(""));
        TradeManager_ParkedQuickTrade::dropFor(key);
    });
    // Registered before it is presented, so that a second request arriving from now on stops at
    // the isAsking() test above.
    TradeManager_LogonAgainAlertTools::askingWith(alert);
    AlertController::presentOnKeyWindow(alert);
}

} // namespace qorv
