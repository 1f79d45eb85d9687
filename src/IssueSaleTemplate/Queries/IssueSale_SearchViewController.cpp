/*
 * Connects the trade kit's search screen to the module's store and hands the trader's choice back
 * as the module's own commodity record. The screen reads and writes through a set of callbacks,
 * which look the store up by profile at the moment they run. Rows go to the kit as its base type
 * on the way in and are cast back on the way out, both for the history and for the chosen
 * commodity. presentOver() is the way in for other screens: it gets a search screen, sets the
 * finish block and then presents it.
 */
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"

#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

using IssueSaleSearchRow = IssueSale_CommodityQueryInfo;

// A list of pointers to the module's record does not convert to a list of pointers to the kit's
// base type, so the range constructor converts element by element. The records themselves are
// shared, not copied.
CommoditySearchVC::Commodities issueSaleUntyped(const IssueSale_MemoryData::CommodityRows& rows)
{
    return CommoditySearchVC::Commodities(rows.cbegin(), rows.cend());
}

// The module's store: commodities and history; none without a session.
CommoditySearchVC::Source issueSaleSearchSource(const IssueSaleProfile& profile,
                                                IssueSale_SearchViewController::KeyFunction keyFunction)
{
    CommoditySearchVC::Source source;
    // The lambda holds a copy of the profile because it outlives this function's reference
    // parameter. It does not hold the store, so a search left open across the end of a session
    // does not keep the old store alive.
    source.commodities = [profile] {
        const auto m = IssueSale_MemoryData::existingFor(profile);
        // What snapshot() returns lives until the end of the full expression, by which time the
        // rows are already in the new list.
        return m ? issueSaleUntyped(*m->snapshot(IssueSale_MemoryData::kCommodityInfoArray)) : CommoditySearchVC::Commodities{};
    };
    source.storedHistory = [profile] {
        const auto m = IssueSale_MemoryData::existingFor(profile);
        return m ? issueSaleUntyped(*m->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)) : CommoditySearchVC::Commodities{};
    };
    source.publishHistory = [profile](const CommoditySearchVC::Commodities& history) {
        const auto m = IssueSale_MemoryData::existingFor(profile);
        // Without a store the new history is dropped silently.
        if (!m) return;
        IssueSale_MemoryData::CommodityRows rows;
        rows.reserve(history.size());
        // The cast gives null for a null entry or a record of another class, and such entries are
        // left out while the order is kept: of three entries with one foreign, two are published.
        for (const auto& c : history)
            if (auto row = std::dynamic_pointer_cast<const IssueSaleSearchRow>(c)) rows.append(std::move(row));
        m->publish(IssueSale_MemoryData::kCommodityHistoryArray, rows);
    };
    // Saving is handed no rows, so a changed history has to go through publishHistory first.
    source.saveHistory = [profile] {
        if (const auto m = IssueSale_MemoryData::existingFor(profile)) m->saveHistoryCommodity();
    };
    // The cast is unchecked: both readers may be called only with records of the module's
    // commodity class, which is what the two loading callbacks above supply.
    source.commodityID = [](const Record& r) { return static_cast<const IssueSaleSearchRow&>(r).commodityID; };
    source.commodityName = [](const Record& r) { return static_cast<const IssueSaleSearchRow&>(r).commodityName; };
    source.keyFunction = std::move(keyFunction);
    return source;
}

} // namespace

// The profile is read again in the body, so it is passed on without being moved; only the key
// function is moved.
IssueSale_SearchViewController::IssueSale_SearchViewController(IssueSaleProfile profile, KeyFunction keyFunction,
                                                               QWidget* parent)
    : CommoditySearchVC(profile.module, IssueSale_BaseViewController::sessionHooks(profile),
                        issueSaleSearchSource(profile, std::move(keyFunction)), parent)
{
    // The same name that presentOver() uses as the storyboard identifier.
    setObjectName(profile.module.className(QStringLiteral("SearchViewController")));
    Look look;
    look.header = kIssueSaleSearchBand;
    setLook(std::move(look));
}

void IssueSale_SearchViewController::setSearchFinishBlock(std::function<void(Info)> block)
{
    // An empty block is passed on as empty. Wrapped in the lambda below it would look set, and
    // calling it would throw std::bad_function_call.
    if (!block) {
        CommoditySearchVC::setSearchFinishBlock({});
        return;
    }
    // A choice of none is a null pointer, and the cast keeps it null, so the block must expect
    // that.
    CommoditySearchVC::setSearchFinishBlock([block = std::move(block)](const CommoditySearchVC::Commodity& c) {
        block(std::dynamic_pointer_cast<const IssueSaleSearchRow>(c));
    });
}

IssueSale_SearchViewController* IssueSale_SearchViewController::presentOver(ViewController* opener,
                                                                            const IssueSaleProfile& profile,
                                                                            std::function<void(Info)> finish)
{
    const QString identifier = profile.module.className(QStringLiteral("SearchViewController"));
    // An absent container key gives a default-constructed entry here, and the contains() test
    // below then decides whether a storyboard is used.
    const QString storyboard = profile.containers.value(profile.tradeContainer).screen.storyboard;
    ViewController* made = Storyboard::contains(storyboard, identifier) ? Storyboard::instantiate(storyboard, identifier) : nullptr;
    auto* search = qobject_cast<IssueSale_SearchViewController*>(made);
    // Reached when there is no storyboard entry or when the entry made a screen of another class.
    // That other screen is deleted here; deleting null does nothing.
    if (!search) {
        delete made;
        // No key function is passed, so this screen uses the default keys.
        search = new IssueSale_SearchViewController(profile);
    }
    // Set before presenting, so that no choice can be made while the block is still missing.
    search->setSearchFinishBlock(std::move(finish));
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    opener->presentViewController(search, true);
    return search;
}

} // namespace qorv
