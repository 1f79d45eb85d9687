/*
 * Gets a quotation screen from the host and pushes it on the stack of the given screen or its
 * parent, answering false when any of these is missing.
 */
#include "TradeKit/QuotationPush.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

bool pushQuotation(ViewController* over, ProtocolTradeManagerCommunicate* host, const TradeVO& trade)
{
    if (!over || !host) return false;
    ViewController* quotation = host->gotoQuotation(trade);
    if (!quotation) return false;
    quotation->setHidesBottomBarWhenPushed(true);
    NavigationController* nav = over->navigationController();
    if (!nav && over->parentViewController()) nav = over->parentViewController()->navigationController();
    // Nothing has taken the new screen over yet, so it must be deleted here.
    if (!nav) {
        delete quotation;
        return false;
    }
    nav->pushViewController(quotation, true);
    return true;
}

} // namespace qorv
