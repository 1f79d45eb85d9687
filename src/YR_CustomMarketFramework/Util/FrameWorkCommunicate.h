#pragma once
// The shell's answer to trade management and quotation: it holds nothing and computes
// every answer from the memory data at the time of the call.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"

namespace qorv {

class TabBarItem;

class FrameWorkCommunicate : public ProtocolFrameWorkCommunicate {
public:
    ViewController* getSelectedMemberVC() override;
    ViewController* gotoQuotationView(const CommodityVO& commodity) override;
    bool gotoTradeViewByTradeVO(const TradeVO& trade) override;
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override;
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override;
    bool gotoTradeViewByNavicationController(NavigationController* controller) override;
    // Not part of the interface; answers nothing.
    ViewController* getMemberView() { return nullptr; }

    // The item a controller placed in the trade tab gets (no title font of its own).
    static TabBarItem* tradeTabItem();
};

} // namespace qorv
