/*
 * Works out the allowed orientations on every call, so a change in quotation's state counts at the
 * next question.
 */
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"

#include "Quotation/QuotationCommunicate.h"

namespace qorv {

int Framework_MemberShareVC::supportedInterfaceOrientations() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC() ? (Portrait | LandscapeLeft | LandscapeRight) : Portrait;
}

} // namespace qorv
