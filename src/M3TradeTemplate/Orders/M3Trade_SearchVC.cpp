/*
 * Gives the general commodity search screen the M3 types: the base class does the searching over
 * the module's memory, and the methods here convert its untyped rows to M3 records.
 */
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"

#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/CommoditySearchSource.h"

namespace qorv {

using M3SearchRow = M3Trade_CommodityQueryRepRecVO;

// The base arguments read the profile before it is moved into profile_, as bases are initialised
// first.
M3Trade_SearchVC::M3Trade_SearchVC(M3TradeProfile profile, QWidget* parent)
    : CommoditySearchVC(profile.module, M3Trade_BaseVC::sessionHooks(profile),
                        CommoditySearchSource::fromMemory<M3Trade_MemoryData, M3SearchRow>(profile), parent),
      profile_(std::move(profile))
{
    setObjectName(profile_.module.className(QStringLiteral("SearchVC")));
}

void M3Trade_SearchVC::setSearchFinishBlock(FinishBlock block)
{
    // An empty block is passed on as empty; wrapped, it would look set and fail when called.
    if (!block) {
        CommoditySearchVC::setSearchFinishBlock({});
        return;
    }
    CommoditySearchVC::setSearchFinishBlock([block = std::move(block)](const CommoditySearchVC::Commodity& c) {
        block(CommoditySearchSource::typed<M3SearchRow>(c));
    });
}

QList<M3Trade_SearchVC::Commodity> M3Trade_SearchVC::shownCommodities() const
{
    return CommoditySearchSource::typed<M3SearchRow>(CommoditySearchVC::shownCommodities());
}

QList<M3Trade_SearchVC::Commodity> M3Trade_SearchVC::history() const
{
    return CommoditySearchSource::typed<M3SearchRow>(CommoditySearchVC::history());
}

M3Trade_SearchVC* M3Trade_SearchVC::presentOver(ViewController* opener, const M3TradeProfile& profile, FinishBlock finish)
{
    // The factory holds its own copy of the profile, so it does not depend on the caller's.
    return CommoditySearchSource::presentOver<M3Trade_SearchVC>(
        opener, profile.searchScreen.storyboard, profile.searchScreen.identifier,
        [profile] { return new M3Trade_SearchVC(profile); }, std::move(finish));
}

} // namespace qorv
