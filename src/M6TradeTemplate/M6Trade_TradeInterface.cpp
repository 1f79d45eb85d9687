/*
 * Turns a call from trade management into a screen of the trade module. The main, board,
 * settlement and trade entries choose a first page from the function key or the order, run one
 * common set-up, and build a frame only if that set-up answers true. The set-up stores the session
 * in the memory kept for the profile, and the order forms look that memory up by the same profile,
 * so it has to be filled before a frame exists. The quick panel and the pending-order question run
 * without it.
 */
#include "M6TradeTemplate/M6Trade_TradeInterface.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"
#include "platform/Errors.h"

namespace qorv {

namespace {

// The set-up's checks, in order; the first that fails gives the reason the trader sees.
void checkTrader(const TraderVO& trader, const QString& url)
{
    // The tests stop at the first failure, so a record with both an empty market code and an empty
    // url reports only the market code.
    if (trader.marketID.isEmpty()) throw IllegalArgumentException(QStringLiteral("市场代码不能为空"));
    if (trader.traderID.isEmpty()) throw IllegalArgumentException(QStringLiteral("交易员代码不能为空"));
    // Only a missing session fails; an empty one passes.
    if (trader.sessionID.isNull()) throw IllegalArgumentException(QStringLiteral("sessionID不能小于0"));
    if (url.isEmpty()) throw IllegalArgumentException(QStringLiteral("通讯地址不能为空"));
}

} // namespace

M6Trade_TradeInterface::M6Trade_TradeInterface(M6TradeProfile profile) : profile_(std::move(profile)) {}

bool M6Trade_TradeInterface::isLogonAgainWithRetCode(qint64 retCode) const
{
    return profile_.isReLogonCode(retCode);
}

void M6Trade_TradeInterface::logout()
{
    // Only memory that already exists is disposed; a module that was never set up has nothing to
    // end, and the null test lets that case pass.
    if (const auto memory = M6Trade_MemoryData::existingFor(profile_)) memory->dispose();
}

bool M6Trade_TradeInterface::setMemoryDataByTraderVO(const TraderVO& trader, const QString& url,
                                                     ProtocolTradeManagerCommunicate* facade)
{
    try {
        // This has to stay ahead of forProfile and initializeData, because a throw here must reach
        // the alert before the running session's data is touched.
        checkTrader(trader, url);
        const auto memory = M6Trade_MemoryData::forProfile(profile_);
        memory->initializeData();
        M6TradeSession session;
        session.marketID = trader.marketID;
        session.marketName = trader.marketName;
        session.traderID = trader.traderID;
        session.sessionID = trader.sessionID;
        session.traderName = trader.traderName;
        session.tradeManagerCommunicate = facade;
        // One address yields two: the first serves the trade transport, the second the settlement
        // transport. Both transports are new for each set-up, so code that keeps an old pointer
        // goes on using the earlier session's.
        const auto urls = profile_.servletURLs(url);
        session.httpTrade = std::make_shared<HttpTrade>(urls.first);
        session.settlementHttpTrade = std::make_shared<HttpTrade>(urls.second);
        // The session goes in with its identity and both transports filled before initData starts
        // it. A throw from initData lands in the catches below, after the memory has already been
        // changed.
        memory->setSession(session);
        memory->initData();
        // A re-logon code during the start ended the session; trade management has been
        // told, and nothing may open on it.
        return !memory->isDisposed();
    } catch (const QorvException& e) {
        initDataException(e.reason());
    } catch (const std::exception& e) {
        // what() gives bytes, so they are decoded as UTF-8 for the alert, while a QorvException
        // already carries its reason as a QString.
        initDataException(QString::fromUtf8(e.what()));
    }
    return false;
}

void M6Trade_TradeInterface::initDataException(const QString& reason)
{
    const M6Trade_SystemTools tools(profile_);
    MainQueue::sync([&] {
        // The alert is filed under the module's key and one repeating cause shared by all set-up
        // failures, whatever the reason text says.
        ModuleAlerts::present(profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("set-up")), [&] {
            auto* alert = new AlertController(tools.text(QStringLiteral("promptInfo")), reason);
            // Neither button is given a handler, so confirming and cancelling have the same effect
            // and the set-up is not tried again.
            alert->addAction(tools.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
            alert->addAction(tools.text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Default);
            return alert;
        });
    });
}

M6Trade_TitleTabFrameVC* M6Trade_TradeInterface::makeFrame(const M6TradeProfile::Screen& screen, bool settlement,
                                                           qint64 firstPage) const
{
    M6Trade_TitleTabFrameVC* frame = nullptr;
    // The caller waits here until the block has run, which is why the block may write to the local
    // frame and capture by reference.
    MainQueue::sync([&] {
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            frame = dynamic_cast<M6Trade_TitleTabFrameVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
        // The frame is still null when the storyboard lacks the screen or holds one of another
        // class, since the cast then gives null. The template's own frame steps in, so the callers
        // get a frame either way.
        if (!frame) {
            if (settlement) frame = new M6Trade_SettlementDeclarationFrameVC(profile_);
            else frame = new M6Trade_MainFrameVC(profile_);
        }
        frame->setFirstPageIndex(firstPage);
    });
    return frame;
}

ViewController* M6Trade_TradeInterface::makeBoardFrame(qint64 firstPage) const
{
    ViewController* board = nullptr;
    MainQueue::sync([&] {
        const M6TradeProfile::Screen& screen = profile_.boardFrame;
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            board = Storyboard::instantiate(screen.storyboard, screen.identifier);
        // The page is set only on a tab frame; a board of another class is returned without it.
        // The cast also accepts the null left when the storyboard has no such screen.
        if (auto* frame = qobject_cast<TitleTabFrameVC*>(board)) frame->setFirstPageIndex(firstPage);
        if (!board) board = new PlaceholderViewController(screen.identifier, QStringLiteral("page %1").arg(firstPage));
    });
    return board;
}

ViewController* M6Trade_TradeInterface::gotoMainViewByTraderVO(const TraderVO& trader, const QString& url,
                                                               quint64 functionKey, ProtocolTradeManagerCommunicate* facade)
{
    // With fixed pages the key can be judged before any session exists: of three pages, keys 0 to
    // 2 go on and 3 is refused. The comparison is unsigned, so a huge key cannot turn negative and
    // slip through. If the profile supplies either function, the pages or the key's meaning may
    // depend on the session, and the decision has to wait until after the set-up.
    const bool followsSession = profile_.mainPagesFor || profile_.firstPageForKey;
    // A key that names no page opens nothing; with fixed pages it starts no session either.
    if (!followsSession && functionKey >= static_cast<quint64>(profile_.mainPages.size())) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    const auto memory = M6Trade_MemoryData::existingFor(profile_);
    const qsizetype pages = profile_.mainPagesOf(memory.get()).size();
    const std::optional<qint64> page = profile_.firstPageForKey && memory
                                           ? profile_.firstPageForKey(*memory, functionKey)
                                           : std::optional<qint64>(static_cast<qint64>(functionKey));
    // Catches what the early test left open: a key the profile does not map, or a page beyond
    // those this session has. By now the session has started, and it stays started although no
    // screen opens.
    if (!page || *page < 0 || *page >= pages) return nullptr;
    return makeFrame(profile_.mainFrame, false, *page);
}

ViewController* M6Trade_TradeInterface::gotoPickBillViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                   quint64 functionKey,
                                                                   ProtocolTradeManagerCommunicate* facade)
{
    if (profile_.boardFrame.identifier.isEmpty()) return nullptr;
    // The page is settled before the set-up, so a key the profile rejects starts no session.
    // Without a boardFirstPage function the key itself is the page index.
    const std::optional<qint64> page = profile_.boardFirstPage ? profile_.boardFirstPage(functionKey)
                                                               : std::optional<qint64>(static_cast<qint64>(functionKey));
    if (!page) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    return makeBoardFrame(*page);
}

ViewController* M6Trade_TradeInterface::gotoSettlementViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                     quint64 functionKey,
                                                                     ProtocolTradeManagerCommunicate* facade)
{
    std::optional<qint64> page;
    if (profile_.settlementFirstPage) page = profile_.settlementFirstPage(functionKey);
    else if (functionKey < static_cast<quint64>(profile_.settlementPages.size())) page = static_cast<qint64>(functionKey);
    // The settlement pages are a fixed list, so the whole check can precede the set-up. It also
    // covers the profile's own function: with two pages, an answer of 2 or -1 opens nothing.
    if (!page || *page < 0 || *page >= profile_.settlementPages.size()) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    return makeFrame(profile_.settlementFrame, true, *page);
}

ViewController* M6Trade_TradeInterface::gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                                                ProtocolTradeManagerCommunicate* facade)
{
    if (!setMemoryDataByTraderVO(order, url, facade)) return nullptr;
    const auto memory = M6Trade_MemoryData::forProfile(profile_);
    M6TradeProfile::TradeViewOpening opening;
    if (profile_.tradeViewOpening) {
        opening = profile_.tradeViewOpening(*memory, order.buyOrSell);
    } else if (order.buyOrSell == 0) {
        // Only the hand-off is set for a buy, and the page keeps its default; a sell names page 1.
        // Any other buyOrSell value leaves the hand-off null, so nothing is stored below.
        opening.handOff = QStringLiteral("Trade_Buy");
    } else if (order.buyOrSell == 1) {
        opening = {1, QStringLiteral("Trade_Sell")};
    }
    if (!opening.handOff.isNull()) M6Trade_NSUserDefaultsTools(profile_).setIsFromQuotation(opening.handOff);
    // The commodity is stored before the frame is made because the order form reads it from the
    // memory for its session.
    memory->setCommodityID(order.commodityID);
    return makeFrame(profile_.mainFrame, false, opening.page);
}

ViewController* M6Trade_TradeInterface::getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url)
{
    ViewController* panel = nullptr;
    MainQueue::sync([&] {
        const M6TradeProfile::Screen& screen = profile_.quickPanel;
        if (Storyboard::contains(screen.storyboard, screen.identifier))
            panel = Storyboard::instantiate(screen.storyboard, screen.identifier);
        // Only a real quick-order panel receives the order and the address; a null or different
        // controller skips this step.
        if (auto* quick = qobject_cast<M6Trade_QuickOrderVC*>(panel)) {
            quick->setOneOrderVO(order);
            quick->setCommodityURL(url);
        }
        // The placeholder names the order's side and commodity. Only a buyOrSell of 1 reads as a
        // sell; every other value reads as a buy.
        if (!panel)
            panel = new PlaceholderViewController(screen.identifier,
                                                  order.buyOrSell == 1 ? QStringLiteral("sell %1").arg(order.commodityID)
                                                                       : QStringLiteral("buy %1").arg(order.commodityID));
    });
    return panel;
}

PendingOrderMode M6Trade_TradeInterface::queryPendingOrderModeWithUrl(const QString& url)
{
    if (profile_.pendingOrderMode) return profile_.pendingOrderMode(url);
    return {QStringLiteral("0"), QString()};
}

} // namespace qorv
