/*
 * Fits the trade kit's commodity search to the quote module by giving it functions that read and
 * write the module memory, and by opening it over another screen. The base screen works with
 * general records, so rows are widened on the way in and cast back to the quote module's row type
 * on the way out, both for the history and for the finish block. No memory is held between calls:
 * each access looks it up through the profile.
 */
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"

#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"

namespace qorv {

namespace {

using QuoteSearchRow = QuoteTrade_CommodityQueryInfo;

// Copies shared pointers, not records: the search and the memory refer to the same rows.
CommoditySearchVC::Commodities quoteSearchRows(const QuoteTrade_MemoryData::CommodityRows& rows)
{
    return CommoditySearchVC::Commodities(rows.cbegin(), rows.cend());
}

// The module memory's commodities and history; none without a session.
CommoditySearchVC::Source quoteSearchSource(const QuoteTradeProfile& profile)
{
    // The functions that reach the memory capture the profile by value and look the memory up on
    // each call, so they outlast the caller's reference and never prolong a session's memory.
    CommoditySearchVC::Source source;
    source.commodities = [profile] {
        const auto m = QuoteTrade_MemoryData::existingFor(profile);
        if (!m) return CommoditySearchVC::Commodities{};
        // The snapshot is a temporary that lives to the end of this statement, long enough for its
        // rows to be copied out.
        return quoteSearchRows(profile.queries.searchesServerOrder ? *m->snapshot(QuoteTrade_MemoryData::kCommodityServerOrder)
                                                                   : *m->commodityInfoArray());
    };
    source.storedHistory = [profile] {
        const auto m = QuoteTrade_MemoryData::existingFor(profile);
        return m ? quoteSearchRows(*m->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray))
                 : CommoditySearchVC::Commodities{};
    };
    source.publishHistory = [profile](const CommoditySearchVC::Commodities& history) {
        const auto m = QuoteTrade_MemoryData::existingFor(profile);
        if (!m) return;
        QuoteTrade_MemoryData::CommodityRows rows;
        // The cast is unchecked and relies on the history holding only rows that this source
        // supplied.
        for (const auto& c : history) rows.append(std::static_pointer_cast<const QuoteSearchRow>(c));
        m->publish(QuoteTrade_MemoryData::kCommodityHistoryArray, rows);
    };
    // Takes no list, so a new choice must have been published to the memory before this is called.
    source.saveHistory = [profile] {
        if (const auto m = QuoteTrade_MemoryData::existingFor(profile)) m->saveCommodityHistoryArray();
    };
    source.commodityID = [](const Record& r) { return static_cast<const QuoteSearchRow&>(r).commodityID; };
    source.commodityName = [](const Record& r) { return static_cast<const QuoteSearchRow&>(r).commodityName; };
    return source;
}

} // namespace

// The base is built first and gets copies; the profile is moved into the field last, so the body
// must use profile_, not the parameter.
QuoteTrade_SearchViewController::QuoteTrade_SearchViewController(QuoteTradeProfile profile, QWidget* parent)
    : CommoditySearchVC(profile.module, QuoteTrade_BaseVC::sessionHooks(profile), quoteSearchSource(profile), parent),
      profile_(std::move(profile))
{
    setObjectName(profile_.module.className(QStringLiteral("SearchViewController")));
    Look look;
    look.header = QColor(235, 37, 33);
    // Half the screen under the field; a third on the old short phones (568 points, the
    // 1136-pixel mode at their scale of 2).
    look.noResultHeight = [](int viewHeight) {
        return (Screen::height() < 568 ? viewHeight / 3 : viewHeight / 2) + 64;
    };
    setLook(std::move(look));
}

void QuoteTrade_SearchViewController::setSearchFinishBlock(FinishBlock block)
{
    // An empty block is passed on as empty; wrapped in the lambda below it would look set and
    // throw when called.
    if (!block) {
        CommoditySearchVC::setSearchFinishBlock({});
        return;
    }
    CommoditySearchVC::setSearchFinishBlock([block = std::move(block)](const CommoditySearchVC::Commodity& c) {
        // Casting an empty pointer gives an empty pointer, so closing without a choice reaches the
        // block as none.
        block(std::static_pointer_cast<const QuoteSearchRow>(c));
    });
}

QuoteTrade_SearchViewController* QuoteTrade_SearchViewController::presentOver(ViewController* opener,
                                                                              const QuoteTradeProfile& profile,
                                                                              FinishBlock finish)
{
    QuoteTradeProfile::Screen screen = profile.searchScreen;
    // The identifier alone decides: when it is empty, a storyboard name in the profile is replaced
    // too.
    if (screen.identifier.isEmpty())
        screen.storyboard = screen.identifier = profile.module.className(QStringLiteral("SearchViewController"));
    ViewController* made = Storyboard::contains(screen.storyboard, screen.identifier)
                               ? Storyboard::instantiate(screen.storyboard, screen.identifier)
                               : nullptr;
    // The cast gives null both for no screen and for one of another type, so both cases share the
    // fallback; deleting null is harmless.
    auto* search = qobject_cast<QuoteTrade_SearchViewController*>(made);
    if (!search) {
        delete made;
        search = new QuoteTrade_SearchViewController(profile);
    }
    // Set before presenting, so the screen never shows without its finish block.
    search->setSearchFinishBlock(std::move(finish));
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    opener->presentViewController(search, true);
    return search;
}

} // namespace qorv
