/*
 * Takes a call from trade management through the record checks, the session start and the building
 * of a frame, in that order. The entries that open a frame go on to makeFrame only when
 * setMemoryDataByTraderVO answers true; its caught failures go to initDataException, which reports
 * them before the entry returns null. The quick panel and the fund query stay off this path: one
 * only builds a controller, the other sends two requests on a transport of its own. The session
 * itself lives in the module memory found by profile, not in this object.
 */
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "HttpTrade/ReplyFigure.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// The set-up's checks, in order; the first that fails gives the reason the trader sees.
void m3CheckTrader(const TraderVO& trader, const QString& url)
{
    if (trader.marketID.isEmpty()) throw M3TradeLoadFailure(QStringLiteral("市场代码不能为空"));
    if (trader.traderID.isEmpty()) throw M3TradeLoadFailure(QStringLiteral("交易员代码不能为空"));
    // A text that is not a whole number is refused together with zero and negatives: "abc", "0"
    // and "-5" all stop here, "12" passes.
    const std::optional<qint64> session = ReplyFigure::whole(trader.sessionID);
    if (!session || *session <= 0) throw M3TradeLoadFailure(QStringLiteral("sessionID不能小于0"));
    if (url.isEmpty()) throw M3TradeLoadFailure(QStringLiteral("通讯地址不能为空"));
}

// The sum of what the holdings are worth at their average prices.
double m3HoldingFunds(const QList<std::shared_ptr<M3Trade_HoldingQueryRepRecVO>>& rows)
{
    // Both sides add up, a sell holding does not offset a buy: 2 bought at 100 and 1 sold at 110
    // give 200 + 110 = 310. One unreadable figure is NaN and makes the whole sum NaN.
    double sum = 0.0;
    for (const auto& row : rows)
        sum += AmountFormat::readNumber(row->buyEvenPrice) * AmountFormat::readNumber(row->buyHolding) +
               AmountFormat::readNumber(row->sellEvenPrice) * AmountFormat::readNumber(row->sellHolding);
    return sum;
}

} // namespace

M3Trade_TradeInterface::M3Trade_TradeInterface(M3TradeProfile profile) : profile_(std::move(profile)) {}

bool M3Trade_TradeInterface::isLogonAgainWithRetCode(qint64 retCode) const
{
    return profile_.isReLogonCode(retCode);
}

void M3Trade_TradeInterface::logout()
{
    if (const auto memory = M3Trade_MemoryData::existingFor(profile_)) memory->dispose();
    // Runs even when no memory exists, since the recorded code is kept outside the memory.
    M3Trade_Tools::dispose();
}

bool M3Trade_TradeInterface::setMemoryDataByTraderVO(const TraderVO& trader, const QString& url,
                                                     ProtocolTradeManagerCommunicate* facade)
{
    try {
        m3CheckTrader(trader, url);
    } catch (const M3TradeLoadFailure& e) {
        // A refused record carries no return code, so it is reported by the alert whatever the
        // profile's policy is.
        initDataException(e.reason(), std::nullopt, facade);
        return false;
    }
    // The order of the steps matters: initData runs the session start against the server, so the
    // trader, the session number and the transport must already be in the memory by then.
    const auto memory = M3Trade_MemoryData::forProfile(profile_);
    memory->initializeData();
    M3TradeSession session;
    session.marketID = trader.marketID;
    session.marketName = trader.marketName;
    session.traderID = trader.traderID;
    // Checked above: a whole number above 0.
    session.sessionID = QString::number(ReplyFigure::whole(trader.sessionID).value_or(0));
    session.communicateURL = url;
    // May be null, as it is for the delivery entry; the error tool then shows a notice where it
    // would have called the host.
    session.tradeManagerCommunicate = facade;
    session.httpTrade = std::make_shared<HttpTrade>(url);
    memory->setSession(session);
    try {
        memory->initData();
    } catch (const M3TradeLoadFailure& e) {
        // This failure can bring the server's code along, and only with a code can
        // initDataException take the re-logon road.
        initDataException(e.reason(), e.retCode(), facade);
        return false;
    } catch (const QorvException& e) {
        initDataException(e.reason(), std::nullopt, facade);
        return false;
    }
    // A re-logon code during the start ended the session; nothing may open on it.
    return !memory->isDisposed();
}

void M3Trade_TradeInterface::initDataException(const QString& reason, std::optional<qint64> retCode,
                                               ProtocolTradeManagerCommunicate* facade)
{
    const M3Trade_Tools tools(profile_);
    // All three must hold: a code was given, the profile counts it as re-logon, and its policy
    // hands re-logon to the host. Otherwise the failure is shown as the alert further down.
    const bool reLogon = retCode && profile_.isReLogonCode(*retCode) &&
                         profile_.setUpFailure == M3TradeProfile::SetUpFailure::ReLogonToHost;
    if (reLogon) {
        const auto memory = M3Trade_MemoryData::existingFor(profile_);
        std::function<void(const QString&)> host;
        if (facade) host = [facade](const QString& message) { facade->exitTradeManagerwithTradeError(message); };
        else host = [tools](const QString& message) { tools.showSessionEnded(message); };
        if (memory) {
            // Shares the latch with M3Trade_Tools::processErrorResponse, so a re-logon code
            // already reported during the start is not told a second time.
            ModuleAlerts::reportReLogon(&memory->latch(), reason, std::move(host), [&memory] { memory->dispose(); });
        } else {
            // With no memory there is neither a latch to take nor a session to dispose, so the
            // host is called directly, on the GUI thread.
            MainQueue::sync([&] { host(reason); });
        }
        // Waits for the host call or the message posted by the re-logon step.
        MainQueue::sync([] {});
        return;
    }
    // The confirm button may be pressed long after this method has returned, so its action holds
    // copies of the profile and the reason and does not reach through this object.
    const M3TradeProfile profile = profile_;
    MainQueue::sync([&] {
        // not a confirmation: the set-up failed; its confirm hands the trader back to trade management
        ModuleAlerts::present(profile.module.moduleKey(), AlertCause::repeating(QStringLiteral("set-up")), [&] {
            auto* alert = new AlertController(tools.text(QStringLiteral("promptInfo")), reason);
            // Confirming hands the trader back to trade management and ends the session.
            alert->addAction(tools.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                             [facade, reason, profile](AlertAction*) {
                                 if (facade) facade->exitTradeManagerwithTradeError(reason);
                                 // Looked up again at the press, because the session may have
                                 // ended while the alert was up.
                                 if (const auto memory = M3Trade_MemoryData::existingFor(profile)) memory->dispose();
                             });
            // Cancelling has no handler: the host is not called and the memory is not disposed
            // here.
            alert->addAction(tools.text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Cancel);
            return alert;
        });
    });
}

ViewController* M3Trade_TradeInterface::makeFrame(const M3TradeProfile::Screen& screen, bool delivery,
                                                  qint64 firstPage) const
{
    ViewController* made = nullptr;
    // The call waits for the GUI thread, which is why the lambda can fill a local by reference and
    // the pointer is set before the return.
    MainQueue::sync([&] {
        M3Trade_MainVC* frame = nullptr;
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            frame = dynamic_cast<M3Trade_MainVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
        // Null both when no screen is registered and when the registered one is not an
        // M3Trade_MainVC; either way the template's own frame is used.
        if (!frame) {
            if (delivery) frame = new M3Trade_MainQueryVC(profile_);
            else frame = new M3Trade_MainTradeVC(profile_);
        }
        frame->setFirstPageIndex(firstPage);
        made = frame;
    });
    return made;
}

ViewController* M3Trade_TradeInterface::gotoMainTradeViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                    quint64 functionKey,
                                                                    ProtocolTradeManagerCommunicate* facade)
{
    const qint64 page = profile_.mainPageForKey(functionKey);
    // A key that names no page opens nothing (and starts no session).
    if (page < 0 || page >= profile_.mainPages.size()) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    return makeFrame(profile_.mainFrame, false, page);
}

ViewController* M3Trade_TradeInterface::gotoMainDelayTradeViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                         quint64 functionKey)
{
    const qint64 page = profile_.deliveryPageForKey(functionKey);
    // Tested before the set-up, so a key without a page leaves a running session alone. With three
    // delivery pages, 0 to 2 pass, while -1 and 3 open nothing.
    if (page < 0 || page >= profile_.deliveryPages.size()) return nullptr;
    // No host: a re-logon code met in this session shows its message and ends it.
    if (!setMemoryDataByTraderVO(trader, url, nullptr)) return nullptr;
    return makeFrame(profile_.deliveryFrame, true, page);
}

ViewController* M3Trade_TradeInterface::gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                                                ProtocolTradeManagerCommunicate* facade)
{
    if (!setMemoryDataByTraderVO(order, url, facade)) return nullptr;
    const auto memory = M3Trade_MemoryData::forProfile(profile_);
    M3TradeProfile::TradeViewOpening opening;
    // A profile with its own rule replaces the default entirely. By default 0 hands off
    // "Trade_Buy" on the opening's initial page and 1 hands off "Trade_Sell" on page 1; another
    // value keeps the initial page and hands off nothing.
    if (profile_.tradeViewOpening) {
        opening = profile_.tradeViewOpening(*memory, order.buyOrSell);
    } else if (order.buyOrSell == 0) {
        opening.handOff = QStringLiteral("Trade_Buy");
    } else if (order.buyOrSell == 1) {
        opening = {1, QStringLiteral("Trade_Sell")};
    }
    // Left null, the hand-off does not touch the stored setting. It and the commodity are written
    // before makeFrame, so the new frame can already find them.
    if (!opening.handOff.isNull()) M3Trade_NSUserDefaultsTools(profile_).setIsFromQuotation(opening.handOff);
    memory->setCommodityID(order.commodityID);
    return makeFrame(profile_.mainFrame, false, opening.page);
}

ViewController* M3Trade_TradeInterface::getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url)
{
    ViewController* made = nullptr;
    MainQueue::sync([&] {
        const M3TradeProfile::Screen& screen = profile_.quickPanel;
        M3Trade_QuickOrderVC* panel = nullptr;
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            panel = qobject_cast<M3Trade_QuickOrderVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
        // Covers a screen that is not registered as well as one of another class, for which the
        // cast gives null.
        if (!panel) panel = new M3Trade_QuickOrderVC(profile_);
        // The trader, session and commodity of the hand-over, before the panel loads.
        panel->setOneOrderVO(order);
        panel->setCommodityURL(url);
        made = panel;
    });
    return made;
}

std::optional<FundVO> M3Trade_TradeInterface::getFundByTraderVO(const TraderVO& trader, const QString& url)
{
    HttpTrade http(url);
    // Logs the text and gives the empty optional, so each failure below is a single return.
    const auto failed = [](const QString& text) {
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", text);
        return std::nullopt;
    };
    auto firm = profile_.makeRecord<M3Trade_FirmInfoRequsetVO>(QStringLiteral("FirmInfoRequsetVO"));
    // The IDs come from the trader passed in, not from the memory, so the funds can be asked for
    // without a session set up here.
    firm->userID = trader.traderID;
    firm->sessionID = trader.sessionID;
    // Blocks the calling thread until the answer is in. The holdings are asked for only after this
    // query succeeds, so a full run waits for two round trips.
    const auto firmReply = http.sendSync<M3Trade_FirmInfoResponseVO>(firm.get());
    if (!firmReply.ok()) return failed(HttpTrade::errorTextForCode(firmReply.error->code));
    // The transport worked, but the server may still have refused; a reply without a result counts
    // as a failure too and logs an empty text.
    if (!profile_.isSuccess(firmReply->result.get()))
        return failed(firmReply->result ? firmReply->result->retMessage : QString());

    auto holding = profile_.makeRecord<M3Trade_HoldingQueryRequsetVO>(QStringLiteral("HoldingQueryRequsetVO"));
    holding->userID = trader.traderID;
    holding->sessionID = trader.sessionID;
    const auto holdingReply = http.sendSync<M3Trade_HoldingQueryResponseVO>(holding.get());
    if (!holdingReply.ok()) return failed(HttpTrade::errorTextForCode(holdingReply.error->code));
    if (!profile_.isSuccess(holdingReply->result.get()))
        return failed(holdingReply->result ? holdingReply->result->retMessage : QString());

    FundVO fund;
    // Relies on the isSuccess test above having turned away a reply with no result.
    const auto& result = *firmReply->result;
    // An amount that does not read is unknown (NaN), which the main page shows as "--" and
    // keeps out of its sums, never 0.
    fund.realfunds = AmountFormat::readNumber(result.useFunds);
    fund.capital = AmountFormat::readNumber(result.right);
    fund.floatPL = AmountFormat::readNumber(result.getOrderProfit);
    // A reply with no list means no holdings and gives a true 0.0, unlike an unreadable figure in
    // a row, which gives NaN.
    fund.holdfunds = holdingReply->resultList ? m3HoldingFunds(holdingReply->resultList->recs) : 0.0;
    return fund;
}

} // namespace qorv
