#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

using Row = M6Trade_CommodityInfoResponseRecVO;

M6Trade_SearchVC::Commodity typed(const CommoditySearchVC::Commodity& c)
{
    return std::static_pointer_cast<const Row>(c);
}

QList<M6Trade_SearchVC::Commodity> typed(const CommoditySearchVC::Commodities& list)
{
    QList<M6Trade_SearchVC::Commodity> out;
    out.reserve(list.size());
    for (const auto& c : list) out.append(typed(c));
    return out;
}

CommoditySearchVC::Commodities untyped(const M6Trade_MemoryData::CommodityRows& rows)
{
    return CommoditySearchVC::Commodities(rows.cbegin(), rows.cend());
}

// The module memory's commodities and history; none without a session.
CommoditySearchVC::Source memorySource(const M6TradeProfile& profile)
{
    CommoditySearchVC::Source source;
    source.commodities = [profile] {
        const auto m = M6Trade_MemoryData::existingFor(profile);
        return m ? untyped(*m->snapshot(M6Trade_MemoryData::kCommodityInfoArray)) : CommoditySearchVC::Commodities{};
    };
    source.storedHistory = [profile] {
        const auto m = M6Trade_MemoryData::existingFor(profile);
        return m ? untyped(*m->snapshot(M6Trade_MemoryData::kCommodityHistoryArray)) : CommoditySearchVC::Commodities{};
    };
    source.publishHistory = [profile](const CommoditySearchVC::Commodities& history) {
        if (const auto m = M6Trade_MemoryData::existingFor(profile)) {
            const QList<M6Trade_SearchVC::Commodity> rows = typed(history);
            m->publish(M6Trade_MemoryData::kCommodityHistoryArray, M6Trade_MemoryData::CommodityRows(rows.cbegin(), rows.cend()));
        }
    };
    source.saveHistory = [profile] {
        if (const auto m = M6Trade_MemoryData::existingFor(profile)) m->saveCommodityHistoryArray();
    };
    source.commodityID = [](const Record& r) { return static_cast<const Row&>(r).commodityID; };
    source.commodityName = [](const Record& r) { return static_cast<const Row&>(r).commodityName; };
    return source;
}

} // namespace

M6Trade_SearchVC::M6Trade_SearchVC(M6TradeProfile profile, QWidget* parent)
    : CommoditySearchVC(profile.module, M6Trade_BaseVC::sessionHooks(profile), memorySource(profile), parent),
      profile_(std::move(profile))
{
}

void M6Trade_SearchVC::setSearchFinishBlock(FinishBlock block)
{
    if (!block) {
        CommoditySearchVC::setSearchFinishBlock({});
        return;
    }
    CommoditySearchVC::setSearchFinishBlock([block = std::move(block)](const CommoditySearchVC::Commodity& c) { block(typed(c)); });
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::shownCommodities() const
{
    return typed(CommoditySearchVC::shownCommodities());
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::history() const
{
    return typed(CommoditySearchVC::history());
}

M6Trade_SearchVC* M6Trade_SearchVC::presentOver(ViewController* opener, const M6TradeProfile& profile, FinishBlock finish)
{
    const QString identifier = profile.module.className(QStringLiteral("SearchVC"));
    ViewController* made = Storyboard::contains(profile.mainFrame.storyboard, identifier)
                               ? Storyboard::instantiate(profile.mainFrame.storyboard, identifier)
                               : nullptr;
    auto* search = qobject_cast<M6Trade_SearchVC*>(made);
    if (!search) {
        delete made;
        search = new M6Trade_SearchVC(profile);
    }
    search->setSearchFinishBlock(std::move(finish));
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    opener->presentViewController(search, true);
    return search;
}

} // namespace qorv
