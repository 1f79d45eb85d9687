#pragma once
// How the data service reaches the commodity-detail screen without knowing it: while
// the screen exists it registers a hook with the memory data (setCommodityDetailVC), and
// the receive and history-file threads ask the hook what the screen shows and tell it to
// redraw. The screen lives on the GUI thread; every call here may come from any thread,
// so an implementation answers from values it keeps thread-safe and carries repaints to
// the GUI thread itself.
#include <QString>
#include <memory>

namespace qorv {

class Quotation_MemoryData;

class Quotation_CommodityDetailHook {
public:
    // Pages of the chart views.
    static constexpr int kMinLinePage = 1;
    static constexpr int kKLinePage = 2;
    static constexpr int kBillPage = 4;
    static constexpr int kNoPage = -100;

    virtual ~Quotation_CommodityDetailHook() = default;
    // The page of the chart view shown now, kNoPage when there is none.
    virtual int currentPage() const = 0;
    // The K-line page's cycle (1 day, 2 week, 3 month, 4 five ... 7 sixty minutes); 0
    // when the K-line page does not exist.
    virtual int kLineCycle() const = 0;
    // Redraws the chart view shown now.
    virtual void repaint() = 0;
    // Rebuilds the screen's pages after the market moved to a new trade date or was cleared.
    virtual void reSetView() = 0;
};

// The redraws the data service asks for; each does nothing without a detail screen.
namespace Quotation_DetailRepaint {
// After new quotes or properties: the chart shown now when it is the minute line or the
// K-line.
void chartPages(Quotation_MemoryData& m);
// The chart shown now, whatever its page.
void anyPage(Quotation_MemoryData& m);
// The market moved to a new trade date: the screen rebuilds its pages when it shows
// that market.
void newTradeDate(Quotation_MemoryData& m, const QString& marketID);
// The server cleared a market's data (as it does at each change of trade day): the screen
// rebuilds its pages when its commodity belongs to that market, so no chart stands on
// the quotes just dropped.
void cleared(Quotation_MemoryData& m, const QString& marketID);
} // namespace Quotation_DetailRepaint

} // namespace qorv
