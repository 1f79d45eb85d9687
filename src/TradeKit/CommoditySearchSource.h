#pragma once
// The commodity search over a template's module memory: its commodities and its history
// of chosen commodities, none without a session. Every template's memory keeps both under
// the same names (kCommodityInfoArray, kCommodityHistoryArray) with its own row class, so
// the source and the typed views of the screen are written once here.
#include "TradeKit/CommoditySearchVC.h"
#include "platform/ui/Storyboard.h"

namespace qorv::CommoditySearchSource {

template <typename Row>
std::shared_ptr<const Row> typed(const CommoditySearchVC::Commodity& c)
{
    return std::static_pointer_cast<const Row>(c);
}

template <typename Row>
QList<std::shared_ptr<const Row>> typed(const CommoditySearchVC::Commodities& list)
{
    QList<std::shared_ptr<const Row>> out;
    out.reserve(list.size());
    for (const auto& c : list) out.append(typed<Row>(c));
    return out;
}

template <typename Memory, typename Row, typename Profile>
CommoditySearchVC::Source fromMemory(const Profile& profile)
{
    const auto rows = [](const typename Memory::CommodityRows& table) {
        return CommoditySearchVC::Commodities(table.cbegin(), table.cend());
    };
    CommoditySearchVC::Source source;
    source.commodities = [profile, rows] {
        const auto m = Memory::existingFor(profile);
        return m ? rows(*m->snapshot(Memory::kCommodityInfoArray)) : CommoditySearchVC::Commodities{};
    };
    source.storedHistory = [profile, rows] {
        const auto m = Memory::existingFor(profile);
        return m ? rows(*m->snapshot(Memory::kCommodityHistoryArray)) : CommoditySearchVC::Commodities{};
    };
    source.publishHistory = [profile](const CommoditySearchVC::Commodities& history) {
        if (const auto m = Memory::existingFor(profile)) {
            const auto list = typed<Row>(history);
            m->publish(Memory::kCommodityHistoryArray, typename Memory::CommodityRows(list.cbegin(), list.cend()));
        }
    };
    source.saveHistory = [profile] {
        if (const auto m = Memory::existingFor(profile)) m->saveCommodityHistoryArray();
    };
    source.commodityID = [](const Record& r) { return static_cast<const Row&>(r).commodityID; };
    source.commodityName = [](const Record& r) { return static_cast<const Row&>(r).commodityName; };
    return source;
}

// The module's search screen (its storyboard's under the identifier, else a new one)
// presented full screen over opener; finish gets the choice, or none, when it closes.
template <typename Screen>
Screen* presentOver(ViewController* opener, const QString& storyboard, const QString& identifier,
                    std::function<Screen*()> make, typename Screen::FinishBlock finish)
{
    ViewController* made =
        Storyboard::contains(storyboard, identifier) ? Storyboard::instantiate(storyboard, identifier) : nullptr;
    auto* search = qobject_cast<Screen*>(made);
    if (!search) {
        delete made;
        search = make();
    }
    search->setSearchFinishBlock(std::move(finish));
    search->setModalPresentationStyle(ViewController::PresentationStyle::FullScreen);
    opener->presentViewController(search, true);
    return search;
}

} // namespace qorv::CommoditySearchSource
