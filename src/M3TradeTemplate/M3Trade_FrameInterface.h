#pragma once
// The door of an M3 trade module that trade management opens as a frame-trade module (a
// listing market): the main trade frame, the listing board and the delivery-declaration
// frame each at the page its function key names, the trade view from a quotation, the
// quick order panel and the market's listing mode. The session set-up, its failure road,
// the frames and the funds summary are the M3 entry's own (M3Trade_TradeInterface).
//
// Pages follow the session: after the set-up the profile's hooks read the market's mode
// from the module memory (mainFirstPageFor, boardFirstPage, deliveryFirstPage). A key that
// names no page of its frame opens nothing; a set-up that failed opens nothing either.
#include "M3TradeTemplate/M3Trade_TradeInterface.h"

namespace qorv {

class M3Trade_FrameInterface : public M3Trade_TradeInterface, public FrameTradeEntry {
public:
    explicit M3Trade_FrameInterface(M3TradeProfile profile);

    EntryShape shape() const override { return EntryShape::FrameTrade; }

    ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                           ProtocolTradeManagerCommunicate* facade) override;
    // The listing board (a placeholder naming it while the module registers none).
    ViewController* gotoPickBillViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                               ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoSettlementViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                 ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                            ProtocolTradeManagerCommunicate* facade) override
    {
        return M3Trade_TradeInterface::gotoTradeViewByTraderVO(order, url, facade);
    }
    ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) override
    {
        return M3Trade_TradeInterface::getQuickTradeViewByTraderVO(order, url);
    }
    // The profile's question to the market; a profile without one answers "0".
    PendingOrderMode queryPendingOrderModeWithUrl(const QString& url) override;
};

} // namespace qorv
