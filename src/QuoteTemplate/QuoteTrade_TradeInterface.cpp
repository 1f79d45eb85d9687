/*
 * Opens and ends a quote module's session for trade management and hands out its screens. The two
 * goto methods first run isAllowLogin(), which checks the arguments, fills the module's shared
 * memory with a new session and starts it; only on success is a main screen made. A failed start
 * is shown by initDataException(), whose confirm button leaves trade management and calls
 * logout(). The quick order screen and the fund query bypass this sequence.
 */
#include "platform/Errors.h"
#include "QuoteTemplate/QuoteTrade_TradeInterface.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"
#include "QuoteTemplate/QuoteTrade_Fund.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

QuoteTrade_TradeInterface::QuoteTrade_TradeInterface(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

bool QuoteTrade_TradeInterface::isLogonAgainWithRetCode(qint64 retCode) const
{
    return profile_.isReLogonCode(retCode);
}

void QuoteTrade_TradeInterface::logout()
{
    // existingFor() is tested for null, so logging out without a session is allowed; the item
    // lists are dropped in either case.
    if (const auto memory = QuoteTrade_MemoryData::existingFor(profile_)) memory->dispose();
    QuoteTrade_SelectItemsTool(profile_).dispose();
}

// Returns true only when the session has started and is still alive. False means the trader or
// trade management has been told; with entryRecordAlerts off, refused arguments leave as an
// exception instead.
bool QuoteTrade_TradeInterface::isAllowLogin(const TraderVO& trader, const QString& url,
                                             ProtocolTradeManagerCommunicate* facade)
{
    // The entry class's checks, in their order; a refusal reaches the caller as raised.
    static const EntryClassInfo fallback{"", EntryShape::Quote, "交易员代码不能为空", false, {}};
    // An entry class name that is not found is checked by the fallback's rules.
    const EntryClassInfo* info = entryClassInfo(profile_.entryClassName);
    try {
        checkEntryArguments(info ? *info : fallback, trader, url);
    } catch (const QorvException& e) {
        if (!profile_.entryRecordAlerts) throw;
        // The session as it was stays; the trader sees why nothing opens.
        initDataException(e.reason());
        return false;
    }

    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    memory->initializeData();
    QuoteTradeSession session;
    session.tradeModelID = profile_.module.tradeModeID;
    session.marketID = trader.marketID;
    session.traderID = trader.traderID;
    session.tradeName = trader.traderName;
    // A session text that is no number is kept as 0, and the start then refuses it.
    session.sessionID = trader.sessionID.toLongLong(); // not a reply figure: session identifier
    session.communicateURL = url;
    session.marketName = trader.marketName;
    session.httpTrade = std::make_shared<HttpTrade>(url);
    // The second connection is optional: without a URL function in the profile, secondHttpTrade
    // stays empty.
    if (profile_.secondTransportURL) session.secondHttpTrade = std::make_shared<HttpTrade>(profile_.secondTransportURL(url));
    session.tradeManagerCommunicate = facade;
    // The session has to be in place before initData(), which works with it, and before any
    // failure, because initDataException() takes the host from it.
    memory->setSession(session);
    try {
        memory->initData();
        // A re-logon code during the start ended the session; trade management has been told.
        return !memory->isDisposed();
    } catch (const QuoteTradeRefusal& e) {
        // Handlers are tried in order, so the refusal, which carries a code, is caught ahead of
        // the general kinds.
        if (profile_.presenterEndsSession(e.code())) {
            // Trade management asks the trader to log on again; an alert here would be a
            // second one.
            if (facade) facade->exitTradeManagerwithTradeError(e.reason());
            memory->dispose();
            return false;
        }
        // The memory is not disposed on this path: the alert still needs its host, and the confirm
        // button ends the session through logout().
        initDataException(e.reason());
    } catch (const QorvException& e) {
        initDataException(e.reason());
    } catch (const std::exception& e) {
        initDataException(QString::fromUtf8(e.what()));
    }
    return false;
}

void QuoteTrade_TradeInterface::initDataException(const QString& reason)
{
    const QuoteTrade_ProcessErrorTool tool(profile_);
    const auto memory = QuoteTrade_MemoryData::existingFor(profile_);
    // The host is the one of the session in memory, not necessarily the facade of the current
    // call: after refused arguments it belongs to the earlier session, and it is null when there
    // is none.
    ProtocolTradeManagerCommunicate* host = memory ? memory->session()->tradeManagerCommunicate : nullptr;
    // The button may be pressed after this object is gone, so the action captures copies of the
    // profile, reason and host pointer and builds a fresh interface for the logout.
    const QuoteTradeProfile profile = profile_;
    MainQueue::sync([&] {
        // not a confirmation: the set-up failed; its confirm hands the trader back to trade management
        ModuleAlerts::present(profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("set-up")), [&] {
            auto* alert = new AlertController(tool.text(QStringLiteral("promptInfo")), reason);
            alert->addAction(tool.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                             [host, reason, profile](AlertAction*) {
                                 if (host) host->exitTradeManagerwithTradeError(reason);
                                 QuoteTrade_TradeInterface(profile).logout();
                             });
            // Cancel has no action: it closes the alert and leaves the session memory in place.
            alert->addAction(tool.text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Cancel);
            return alert;
        });
    });
}

QuoteTrade_MainViewController* QuoteTrade_TradeInterface::makeMainScreen(qint64 functionKey,
                                                                         const QString& commodityID) const
{
    QuoteTrade_MainViewController* screen = nullptr;
    // Capturing by reference works because sync() returns after the block has run; screen is read
    // right afterwards.
    MainQueue::sync([&] {
        const auto& s = profile_.mainScreen;
        if (Storyboard::contains(s.storyboard, s.identifier))
            screen = qobject_cast<QuoteTrade_MainViewController*>(Storyboard::instantiate(s.storyboard, s.identifier));
        // Covers two cases: the storyboard lacks the scene, or its scene is of another class and
        // the cast gave null.
        if (!screen) screen = new QuoteTrade_MainViewController(profile_);
        screen->setSelectWithE_IssueFunctionKey(functionKey);
        screen->setCommodityID(commodityID);
    });
    return screen;
}

ViewController* QuoteTrade_TradeInterface::gotoMainTradeViewByTradeVO(const TraderVO& trader, qint64 functionKey,
                                                                      const QString& url,
                                                                      ProtocolTradeManagerCommunicate* facade)
{
    // Null tells the caller that nothing opens; the reason has already been reported.
    if (!isAllowLogin(trader, url, facade)) return nullptr;
    return makeMainScreen(functionKey, QString());
}

ViewController* QuoteTrade_TradeInterface::gotoTradeViewByTradeVO(const OneOrderVO& order, qint64 functionKey,
                                                                  const QString& url,
                                                                  ProtocolTradeManagerCommunicate* facade)
{
    if (!isAllowLogin(order, url, facade)) return nullptr;
    // Differs from the main entry in passing the order's commodity, so the screen gets it before
    // it is shown.
    return makeMainScreen(functionKey, order.commodityID);
}

ViewController* QuoteTrade_TradeInterface::getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url)
{
    // No session: the quick order screen works with its own connection.
    ViewController* screen = nullptr;
    MainQueue::sync([&] {
        const auto& s = profile_.quickOrder;
        if (Storyboard::contains(s.storyboard, s.identifier)) screen = Storyboard::instantiate(s.storyboard, s.identifier);
        // The cast also accepts a null screen. A scene of another class is returned as it is,
        // without order or URL.
        if (auto* quick = qobject_cast<QuoteTrade_OneOrderViewController*>(screen)) {
            quick->setOneOrder(order);
            quick->setCommunicateURL(url);
        }
        // The placeholder shows the commodity and URL it was asked for, so the caller gets a
        // screen even when the storyboard has none.
        if (!screen)
            screen = new PlaceholderViewController(s.identifier, QStringLiteral("%1 %2").arg(order.commodityID, url));
    });
    return screen;
}

std::optional<FundVO> QuoteTrade_TradeInterface::getFundByTrader(const TraderVO& trader, const QString& url)
{
    // Uses the trader and URL passed in, so isAllowLogin() need not have run.
    return QuoteTrade_Fund(profile_).getQuoteFundByTrader(trader, url);
}

void QuoteTrade_TradeInterface::refresData() const
{
    // Nothing is fetched here; the work is left to whoever observes the profile's refresh
    // notification.
    ModuleNotifications::post(profile_.module, profile_.refreshNotification);
}

} // namespace qorv
