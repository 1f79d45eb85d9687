/*
 * Forwards redraw and rebuild requests to the hook registered in the memory data, after checking
 * that the page or market concerned is the current one.
 */
#include "Quotation/Quotation_DetailScreenHook.h"

#include "Quotation/Quotation_MemoryData.h"

namespace qorv::Quotation_DetailRepaint {

void chartPages(Quotation_MemoryData& m)
{
    // Fetched once, so the null test and the calls below use the same hook.
    const auto detail = m.commodityDetailVC();
    if (!detail) return;
    const int page = detail->currentPage();
    if (page == Quotation_CommodityDetailHook::kMinLinePage || page == Quotation_CommodityDetailHook::kKLinePage)
        detail->repaint();
}

void anyPage(Quotation_MemoryData& m)
{
    if (const auto detail = m.commodityDetailVC()) detail->repaint();
}

void newTradeDate(Quotation_MemoryData& m, const QString& marketID)
{
    if (marketID != m.curMarketID()) return;
    if (const auto detail = m.commodityDetailVC()) detail->reSetView();
}

void cleared(Quotation_MemoryData& m, const QString& marketID)
{
    // Tests the current commodity's market, whereas newTradeDate tests curMarketID().
    if (marketID != m.curCommodityInfo().marketID) return;
    if (const auto detail = m.commodityDetailVC()) detail->reSetView();
}

} // namespace qorv::Quotation_DetailRepaint
