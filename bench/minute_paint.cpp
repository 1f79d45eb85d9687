// links: Quotation
// A full repaint of the minute-line page, phone-sized, with a day of 30-second points
// and 50 ticks. The receive thread waits for each such repaint (every quote it stores
// ends in one), so this bounds how long a burst of answers holds the socket: the target
// is at most 10 ms a paint.
#include "Quotation/Chart/Quotation_ChartSample.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include "BenchMain.h"

using namespace qorv;

namespace {

void paintMinuteLine(benchmark::State& state, int width, int height)
{
    auto m = Quotation_MemoryData::getInstance();
    Quotation_ChartSampleOptions sample;
    sample.minlineInterval = 30;
    sample.marketTime = 150000;   // the whole day
    sample.ticks = 50;
    Quotation_ChartSample::fill(*m, sample);
    Quotation_PaintMainView view(QRect(0, 0, width, height));
    view.directTOPage(1);
    for (auto _ : state) {
        view.repaintOnMainThread();
        benchmark::DoNotOptimize(view.picture().constBits());
    }
    state.counters["points"] = double(m->getCommodityDataWithCommodityInfo(Quotation_ChartSample::commodity())
                                          ->minLineArray.size());
    view.destory();
}

void BM_MinuteLinePortrait(benchmark::State& state)
{
    paintMinuteLine(state, 390, 700);
}
void BM_MinuteLineLandscape(benchmark::State& state)
{
    paintMinuteLine(state, 844, 390);
}

BENCHMARK(BM_MinuteLinePortrait)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinuteLineLandscape)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::installApplicationFont();
    const int status = qorv::bench::runBenchmarks(argc, argv);
    Quotation_MemoryData::dispose();
    return status;
}
