// links: Quotation
// The GUI thread's share of a quote list refresh: merging one Sort reply into a page's
// rows and announcing the changed rows to the list (targets: at most 2 ms for 500 rows,
// whole window or 500 changed rows; with one offscreen paint of the phone-sized list at
// most 8 ms; 5,000 rows at most 15 times the 500-row figure), and the commodity search
// (one search over 5,000 keys at most 5 ms; building the keys at most 1 s).
#include "SharedUI/SearchEngine.h"
#include "Quotation/Controller/Quotation_SortWindow.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/TableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include "BenchMain.h"

using namespace qorv;

namespace {

Quotation_SortResponseVO window(int rows, int generation, qint64 time)
{
    Quotation_SortResponseVO reply;
    reply.marketID = QStringLiteral("31");
    reply.sortType = 10;
    reply.startNum = 1;
    reply.date = 20260105;
    reply.time = time;
    reply.sortArray.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        Quotation_Sort row;
        row.marketID = reply.marketID;
        row.commodityID = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
        row.curPrice = 10.0f + static_cast<float>((i * 7 + generation) % 100) / 10.0f;
        row.yesterBalancePrice = 12.0f;
        row.totalAmount = 1000 + i + generation;
        reply.sortArray.append(row);
    }
    reply.returnNum = rows;
    return reply;
}

// A page's rows, model and (when painted) its list at phone size.
struct Page {
    explicit Page(int rows, bool painted)
        : strip(QStringLiteral("benchRows"), QStringLiteral("benchHeader"), QStringLiteral("bench")),
          model(&sortWindow.rows())
    {
        sortWindow.reset(rows);
        model.reloadAll();
        if (!painted) return;
        view = std::make_unique<ModelTableView>();
        view->setModel(&model);
        painter = std::make_unique<Quotation_QuoteRowPainter>(QStringLiteral("1"), false, &strip, nullptr);
        view->setItemDelegate(painter.get());
        view->setHeaderVisible(false);
        view->setRowHeight(Quotation_QuoteRowGeometry::kRowHeight);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->resize(390, 760);
        image = QImage(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void apply(const Quotation_SortResponseVO& reply)
    {
        const auto result = sortWindow.merge(reply);
        model.rowsChanged(result.changedRows);
        if (view) {
            view->viewport()->render(&image);
            benchmark::DoNotOptimize(image.bits());
        }
    }
    Quotation_SortWindow sortWindow;
    Quotation_QuoteStrip strip;
    Quotation_QuoteListModel model;
    std::unique_ptr<ModelTableView> view;
    std::unique_ptr<Quotation_QuoteRowPainter> painter;
    QImage image;   // one surface, as a window keeps its backing store
};

// A whole window placed by position (the first reply after a reset or a scroll's end).
// A merged whole window leaves its stamp, after which the same reply would be placed by
// commodity ID; the stamp is forgotten each time so every reply is placed by position.
void BM_WholeWindow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool painted = state.range(1) != 0;
    Page page(rows, painted);
    const Quotation_SortResponseVO replies[] = {window(rows, 0, 0), window(rows, 1, 0)};
    int n = 0;
    for (auto _ : state) {
        page.sortWindow.forgetWindowStamp();
        page.sortWindow.request(QStringLiteral("31"), 0, rows - 1, false);
        page.apply(replies[n++ % 2]);
    }
    state.SetLabel(painted ? "target < 8 ms with a paint" : "target < 2 ms at 500 rows");
}
BENCHMARK(BM_WholeWindow)->Args({500, 0})->Args({5000, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);

// Every row of the window changed, placed by commodity ID.
void BM_ChangedRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool painted = state.range(1) != 0;
    Page page(rows, painted);
    page.sortWindow.request(QStringLiteral("31"), 0, rows - 1, false);
    page.apply(window(rows, 0, 93000));
    Quotation_SortResponseVO changed[] = {window(rows, 1, 0), window(rows, 2, 0)};
    // One row fewer than the window: a changed-rows reply, not a whole window.
    for (auto& reply : changed) {
        reply.sortArray.removeLast();
        reply.returnNum = reply.sortArray.size();
    }
    int n = 0;
    for (auto _ : state) {
        page.sortWindow.request(QStringLiteral("31"), 0, rows - 1, false);
        page.apply(changed[n++ % 2]);
    }
    state.SetLabel(painted ? "target < 8 ms with a paint" : "target < 2 ms at 500 rows");
}
BENCHMARK(BM_ChangedRows)->Args({500, 0})->Args({5000, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);

QStringList commoditySources(int count)
{
    static const char* const names[] = {"黄金", "白银", "铂金", "钯金", "铜", "铝", "锌", "镍", "原油", "大豆"};
    QStringList sources;
    sources.reserve(count);
    for (int i = 0; i < count; ++i)
        sources << QStringLiteral("%1%2%3").arg(600000 + i).arg(QString::fromUtf8(names[i % 10])).arg(31 + i % 7);
    return sources;
}

void BM_SearchOverFiveThousandKeys(benchmark::State& state)
{
    SearchEngine engine(commoditySources(5000), &Pinyin::initials);
    engine.waitForKeys(60000);
    int n = 0;
    const QString texts[] = {QStringLiteral("hj"), QStringLiteral("6001"), QStringLiteral("by3"), QStringLiteral("yy")};
    for (auto _ : state) benchmark::DoNotOptimize(engine.searchNow(texts[n++ % 4]));
    state.SetLabel("target < 5 ms");
}
BENCHMARK(BM_SearchOverFiveThousandKeys)->Unit(benchmark::kMicrosecond);

void BM_BuildFiveThousandKeys(benchmark::State& state)
{
    const QStringList sources = commoditySources(5000);
    for (auto _ : state) {
        SearchEngine engine(sources, &Pinyin::initials);
        engine.waitForKeys(60000);
    }
    state.SetLabel("target < 1 s");
}
BENCHMARK(BM_BuildFiveThousandKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
