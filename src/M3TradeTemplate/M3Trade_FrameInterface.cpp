/*
 * Each opener here turns a function key into a page, sets the trade session up through the
 * inherited setMemoryDataByTraderVO and only then builds the view. It returns null when the key
 * names no page, when the profile has no listing board or when the set-up fails. Keys that the
 * profile alone can judge are refused before the set-up. A main frame whose pages follow the
 * session is judged afterwards, from the module memory.
 */
#include "M3TradeTemplate/M3Trade_FrameInterface.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

M3Trade_FrameInterface::M3Trade_FrameInterface(M3TradeProfile profile) : M3Trade_TradeInterface(std::move(profile)) {}

ViewController* M3Trade_FrameInterface::gotoMainViewByTraderVO(const TraderVO& trader, const QString& url,
                                                               quint64 functionKey,
                                                               ProtocolTradeManagerCommunicate* facade)
{
    const M3TradeProfile& p = profile();
    // Either hook makes the answer depend on the session, so the key cannot be judged yet. Without
    // them the table is fixed: with 5 pages, keys 0 to 4 go on and 5 is refused.
    const bool followsSession = p.mainPagesFor || p.mainFirstPageFor;
    // With fixed pages a key past them starts no session.
    if (!followsSession && functionKey >= static_cast<quint64>(p.mainPages.size())) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    // Read after the set-up, because the page table and the first page below are chosen from this
    // session's memory.
    const auto memory = M3Trade_MemoryData::existingFor(p);
    const qsizetype pages = p.mainPagesOf(memory.get()).size();
    const std::optional<qint64> page = p.mainFirstPageFor && memory
                                           ? p.mainFirstPageFor(*memory, functionKey)
                                           : std::optional<qint64>(p.mainPageForKey(functionKey));
    // The hook may name no page or one outside this session's table: with 3 pages, 0 to 2 pass and
    // 3 opens nothing.
    if (!page || *page < 0 || *page >= pages) return nullptr;
    return makeFrame(p.mainFrame, false, *page);
}

ViewController* M3Trade_FrameInterface::gotoPickBillViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                   quint64 functionKey,
                                                                   ProtocolTradeManagerCommunicate* facade)
{
    const M3TradeProfile& p = profile();
    if (p.boardFrame.identifier.isEmpty()) return nullptr;
    const std::optional<qint64> page =
        p.boardFirstPage ? p.boardFirstPage(functionKey) : std::optional<qint64>(static_cast<qint64>(functionKey));
    // Decided ahead of the set-up, so a key without a board page starts no session.
    if (!page) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    ViewController* board = nullptr;
    // Widgets must be made on the GUI thread, and this entry may run on a worker. The call waits
    // for the block, which lets it fill the local board by reference.
    MainQueue::sync([&] {
        if (Storyboard::contains(p.boardFrame.storyboard, p.boardFrame.identifier))
            board = Storyboard::instantiate(p.boardFrame.storyboard, p.boardFrame.identifier);
        if (auto* frame = qobject_cast<TitleTabFrameVC*>(board)) frame->setFirstPageIndex(*page);
        if (!board) board = new PlaceholderViewController(p.boardFrame.identifier, QStringLiteral("page %1").arg(*page));
    });
    return board;
}

ViewController* M3Trade_FrameInterface::gotoSettlementViewByTraderVO(const TraderVO& trader, const QString& url,
                                                                     quint64 functionKey,
                                                                     ProtocolTradeManagerCommunicate* facade)
{
    const M3TradeProfile& p = profile();
    const std::optional<qint64> page = p.deliveryFirstPage ? p.deliveryFirstPage(functionKey)
                                                           : std::optional<qint64>(p.deliveryPageForKey(functionKey));
    // deliveryPages is fixed in the profile, so the range can be checked before a session starts.
    if (!page || *page < 0 || *page >= p.deliveryPages.size()) return nullptr;
    if (!setMemoryDataByTraderVO(trader, url, facade)) return nullptr;
    return makeFrame(p.deliveryFrame, true, *page);
}

PendingOrderMode M3Trade_FrameInterface::queryPendingOrderModeWithUrl(const QString& url)
{
    if (profile().pendingOrderMode) return profile().pendingOrderMode(url);
    return {QStringLiteral("0"), QString()};
}

} // namespace qorv
