// links: Quotation
// The GUI thread's share of the breed and own-commodity lists' refreshes: one Sort reply
// of 500 rows merged into a breed page with its model signals (a flagged whole window,
// and 500 changed rows; target at most 2 ms, with one offscreen paint of the phone-sized
// list at most 8 ms), and one own-commodity reply of 100 rows merged, regrouped and
// sorted (target at most 1 ms).
#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_MyCommodityList.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/TableView.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include "BenchMain.h"

using namespace qorv;

namespace {

std::shared_ptr<Quotation_SortResponseVO> reply(int rows, int generation, quint8 flag)
{
    auto r = std::make_shared<Quotation_SortResponseVO>();
    r->marketID = QStringLiteral("41");
    r->sortType = 10;
    r->flag = flag;
    r->startNum = 1;
    r->totalNum = rows;
    r->date = 20260105;
    r->time = 93000;
    r->sortArray.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        Quotation_Sort row;
        row.marketID = r->marketID;
        row.commodityID = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
        row.curPrice = 10.0f + static_cast<float>((i * 7 + generation) % 100) / 10.0f;
        row.yesterBalancePrice = 12.0f;
        row.totalAmount = 1000 + i + generation;
        r->sortArray.append(row);
    }
    r->returnNum = rows;
    return r;
}

// A breed page at phone size, sized once by a first reply.
struct BreedPage {
    explicit BreedPage(int rows)
    {
        page.setHqMarketID(QStringLiteral("41"));
        page.resize(390, 760);
        deliver(reply(rows, 0, 2));
        image = QImage(page.tableView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void deliver(std::shared_ptr<Quotation_SortResponseVO> r)
    {
        Quotation_MemoryData::getInstance()->changePageInfo([&](Quotation_PageInfo& info) { info.sortResponseVO = r; });
        page.makeDisplayData();
    }
    void paint()
    {
        page.tableView()->viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    Quotation_BreedMultiQuoteBaseVC page{QStringLiteral("4")};
    QImage image;
};

void BM_BreedWholeWindow(benchmark::State& state)
{
    const bool painted = state.range(0) != 0;
    BreedPage breed(500);
    const std::shared_ptr<Quotation_SortResponseVO> replies[] = {reply(500, 1, 2), reply(500, 2, 2)};
    int n = 0;
    for (auto _ : state) {
        // Each whole window is asked for afresh, so it is placed by position.
        breed.page.refreshData();
        breed.deliver(replies[n++ % 2]);
        if (painted) breed.paint();
    }
    state.SetLabel(painted ? "target < 8 ms with a paint" : "target < 2 ms");
}
BENCHMARK(BM_BreedWholeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BreedChangedRows(benchmark::State& state)
{
    const bool painted = state.range(0) != 0;
    BreedPage breed(500);
    const std::shared_ptr<Quotation_SortResponseVO> replies[] = {reply(500, 1, 0), reply(500, 2, 0)};
    int n = 0;
    for (auto _ : state) {
        breed.deliver(replies[n++ % 2]);
        if (painted) breed.paint();
    }
    state.SetLabel(painted ? "target < 8 ms with a paint" : "target < 2 ms");
}
BENCHMARK(BM_BreedChangedRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 100 own commodities over four markets, the reply with every price changed, sorted by rate.
void BM_OwnCommodityMergeGroupSort(benchmark::State& state)
{
    QList<Quotation_MyCommodityQuote> shown;
    for (int i = 0; i < 100; ++i) {
        Quotation_MyCommodityQuote q;
        q.marketID = QString::number(31 + i % 4);
        q.commodityID = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
        q.commodityName = QStringLiteral("商品%1").arg(i);
        shown << q;
    }
    QList<Quotation_MyCommodityQuote> replies[2] = {shown, shown};
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 100; ++i) {
            replies[g][i].curPrice = 10.0f + static_cast<float>((i * 13 + g) % 50) / 10.0f;
            replies[g][i].yesterBalancePrice = 12.0f;
        }
    int n = 0;
    for (auto _ : state) {
        shown = Quotation_MyCommodityList::merge(shown, replies[n++ % 2]);
        auto groups = Quotation_MyCommodityList::group(shown);
        Quotation_MyCommodityList::sortGroups(groups, QStringLiteral("UpRate"), true);
        shown = Quotation_MyCommodityList::flatten(groups);
        benchmark::DoNotOptimize(shown.constData());
    }
    state.SetLabel("target < 1 ms");
}
BENCHMARK(BM_OwnCommodityMergeGroupSort)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
