// links: Quotation
// A full repaint of the K-line page, phone-sized portrait, with the price, volume and
// holding ("ORDER") panes over 10,000 day bars: at the starting zoom and fully zoomed
// out, and the week and 60-minute periods, which are built afresh on every paint (from
// 10,000 day and 10,000 five-minute bars), at most twice the day period's time. The same
// runs follow with MACD, KDJ, CCI and DMI in the lower pane in place of "ORDER".
//
// BM_DayZoom/<level>/<indicator> covers every zoom level where bars share pixel columns
// (2 to 10) and some above (11, 18, 60), with "ORDER" and each of the other lower panes:
// target at most 4 ms at every zoom. BM_DayZoomEveryBar draws the zoomed-out levels bar
// by bar, as the chart did before it drew them a column at a time, for comparison.
// BM_DayBars/<bars>/<level>/<indicator> repaints 1,000, 10,000 and 100,000 day bars, so
// that what still grows with the bars held rather than those shown can be seen.
#include "Quotation/Chart/Quotation_ChartSample.h"
#include "Quotation/Chart/Quotation_DrawKLine.h"
#include "Quotation/Chart/Quotation_PageKLine.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include "BenchMain.h"

using namespace qorv;

namespace {

constexpr int kBars = 10000;

// Indexes of the lower pane's indicators.
constexpr quint64 kOrder = 22, kMacd = 11, kKdj = 10, kCci = 4, kDmi = 7;

void paintKLine(benchmark::State& state, quint64 cycle, qint64 zoom, quint64 indicator = kOrder, bool byColumns = true,
                int bars = kBars)
{
    auto m = Quotation_MemoryData::getInstance();
    m->setRhColor(std::make_shared<const Quotation_RHColor>(1));
    Quotation_ChartSampleOptions sample;
    sample.dayBars = bars;
    sample.min5Bars = kBars;
    Quotation_ChartSample::fill(*m, sample);
    Quotation_NSUserDefaultsTools::setKLineCycle(cycle);
    Quotation_NSUserDefaultsTools::setKLineType(0);
    Quotation_NSUserDefaultsTools::setKLineIndicator(indicator);
    Quotation_PaintMainView view(QRect(0, 0, 390, 700));
    view.setMainGraph(std::make_unique<Quotation_PageKLine>(QRectF(0, 0, 390, 700), &view));
    auto* page = static_cast<Quotation_PageKLine*>(view.mainGraph());
    page->drawer()->pos().virtualRatio = zoom;
    page->drawer()->pos().byColumns = byColumns;
    view.repaintOnMainThread();   // the first paint fills today's 5-minute bars once
    for (auto _ : state) {
        view.repaintOnMainThread();
        benchmark::DoNotOptimize(view.picture().constBits());
    }
    state.counters["bars"] = double(page->drawer()->kData().size());
    state.counters["shown"] = double(page->drawer()->pos().end - page->drawer()->pos().begin + 1);
    view.destory();
}

void BM_DayStartingZoom(benchmark::State& state)
{
    paintKLine(state, 1, Quotation_DrawKLine::kStartZoom);
}
void BM_DayZoomedOut(benchmark::State& state)
{
    paintKLine(state, 1, Quotation_DrawKLine::kMinZoom);
}
void BM_WeekStartingZoom(benchmark::State& state)
{
    paintKLine(state, 2, Quotation_DrawKLine::kStartZoom);
}
void BM_Minutes60StartingZoom(benchmark::State& state)
{
    paintKLine(state, 7, Quotation_DrawKLine::kStartZoom);
}

void BM_DayZoom(benchmark::State& state)
{
    paintKLine(state, 1, state.range(0), quint64(state.range(1)));
}
void BM_DayZoomEveryBar(benchmark::State& state)
{
    paintKLine(state, 1, state.range(0), quint64(state.range(1)), false);
}

void BM_DayBars(benchmark::State& state)
{
    paintKLine(state, 1, state.range(1), quint64(state.range(2)), true, int(state.range(0)));
}

void zoomLevels(benchmark::internal::Benchmark* b, std::initializer_list<qint64> indicators, bool above)
{
    for (qint64 indicator : indicators) {
        for (qint64 level = Quotation_DrawKLine::kMinZoom; level <= 10; ++level) b->Args({level, indicator});
        if (above)
            for (qint64 level : {qint64(11), Quotation_DrawKLine::kStartZoom, Quotation_DrawKLine::kMaxZoom})
                b->Args({level, indicator});
    }
}

BENCHMARK(BM_DayZoom)
    ->Apply([](benchmark::internal::Benchmark* b) { zoomLevels(b, {kOrder, kMacd, kKdj, kCci, kDmi}, true); })
    ->ArgNames({"zoom", "indicator"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayZoomEveryBar)
    ->Apply([](benchmark::internal::Benchmark* b) { zoomLevels(b, {kOrder, kMacd}, false); })
    ->ArgNames({"zoom", "indicator"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DayBars)
    ->ArgsProduct({{1000, kBars, 10 * kBars}, {Quotation_DrawKLine::kMinZoom, 10, Quotation_DrawKLine::kStartZoom}, {qint64(kOrder), qint64(kMacd)}})
    ->ArgNames({"bars", "zoom", "indicator"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DayStartingZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayZoomedOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekStartingZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Minutes60StartingZoom)->Unit(benchmark::kMillisecond);

// The four runs with another indicator in the lower pane.
#define LOWER_PANE(name, index)                                                                                        \
    void BM_Day##name##StartingZoom(benchmark::State& state)                                                          \
    {                                                                                                                  \
        paintKLine(state, 1, Quotation_DrawKLine::kStartZoom, index);                                                  \
    }                                                                                                                  \
    void BM_Day##name##ZoomedOut(benchmark::State& state)                                                             \
    {                                                                                                                  \
        paintKLine(state, 1, Quotation_DrawKLine::kMinZoom, index);                                                    \
    }                                                                                                                  \
    void BM_Week##name##StartingZoom(benchmark::State& state)                                                         \
    {                                                                                                                  \
        paintKLine(state, 2, Quotation_DrawKLine::kStartZoom, index);                                                  \
    }                                                                                                                  \
    void BM_Minutes60##name##StartingZoom(benchmark::State& state)                                                    \
    {                                                                                                                  \
        paintKLine(state, 7, Quotation_DrawKLine::kStartZoom, index);                                                  \
    }                                                                                                                  \
    BENCHMARK(BM_Day##name##StartingZoom)->Unit(benchmark::kMillisecond);                                              \
    BENCHMARK(BM_Day##name##ZoomedOut)->Unit(benchmark::kMillisecond);                                                 \
    BENCHMARK(BM_Week##name##StartingZoom)->Unit(benchmark::kMillisecond);                                             \
    BENCHMARK(BM_Minutes60##name##StartingZoom)->Unit(benchmark::kMillisecond)

LOWER_PANE(Macd, kMacd);
LOWER_PANE(Kdj, kKdj);
LOWER_PANE(Cci, kCci);
LOWER_PANE(Dmi, kDmi);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The week builder logs its time on every paint: not while measuring.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    Fonts::installApplicationFont();
    const int status = qorv::bench::runBenchmarks(argc, argv);
    Quotation_MemoryData::dispose();
    return status;
}
