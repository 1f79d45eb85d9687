/*
 * Bridges the trade kit's search screen to the module's typed commodity rows: callbacks and row
 * lists are converted on their way out, while searching stays in the base class.
 */
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TradeKit/CommoditySearchSource.h"

namespace qorv {

using M6SearchRow = M6Trade_CommodityInfoResponseRecVO;

// The base class is built first and still reads the profile; only afterwards is it moved into
// profile_.
M6Trade_SearchVC::M6Trade_SearchVC(M6TradeProfile profile, QWidget* parent)
    : CommoditySearchVC(profile.module, M6Trade_BaseVC::sessionHooks(profile),
                        CommoditySearchSource::fromMemory<M6Trade_MemoryData, M6SearchRow>(profile), parent),
      profile_(std::move(profile))
{
}

void M6Trade_SearchVC::setSearchFinishBlock(FinishBlock block)
{
    // An empty block is passed on as empty: wrapped in the lambda below it would look set, and
    // calling it would throw std::bad_function_call.
    if (!block) {
        CommoditySearchVC::setSearchFinishBlock({});
        return;
    }
    CommoditySearchVC::setSearchFinishBlock([block = std::move(block)](const CommoditySearchVC::Commodity& c) { block(CommoditySearchSource::typed<M6SearchRow>(c)); });
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::shownCommodities() const
{
    return CommoditySearchSource::typed<M6SearchRow>(CommoditySearchVC::shownCommodities());
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::history() const
{
    return CommoditySearchSource::typed<M6SearchRow>(CommoditySearchVC::history());
}

M6Trade_SearchVC* M6Trade_SearchVC::presentOver(ViewController* opener, const M6TradeProfile& profile, FinishBlock finish)
{
    return CommoditySearchSource::presentOver<M6Trade_SearchVC>(
        opener, profile.mainFrame.storyboard, profile.module.className(QStringLiteral("SearchVC")),
        [profile] { return new M6Trade_SearchVC(profile); }, std::move(finish));
}

} // namespace qorv
