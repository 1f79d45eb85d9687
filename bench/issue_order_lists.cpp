// links: IssueSaleTemplate
// The issue/sale cancel page and order query rebuild their rows from the trade day's whole
// order cache after every order reply, on the GUI thread: with 5,000 cached orders each
// rebuild, with the rows of one screen formatted, must stay under 10 ms.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

// Builds the orders with the highest number first by counting i down from count to 1. The fields
// are derived from i alone, so each run measures the same data. For i = 5000 the order is
// 26121400005000 at 10:23:20, commodity 110000, price 300.25. The minutes wrap after 3,600 orders,
// so the times do not fall steadily along the list.
IssueSaleQueryRows::Rows issueDayOfOrders(int count)
{
    IssueSaleQueryRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto o = std::make_shared<IssueSale_OrderInfo>();
        o->orderNO = QString::number(26121400000LL + i);
        o->orderTime = QStringLiteral("2026-12-14 10:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        // The states cycle through 1 to 5, so 5,000 orders hold 1,000 of each, and states 1 and 2
        // together make up 2,000.
        o->orderState = QString::number(1 + i % 5);
        o->buySell = QString::number(1 + i % 2);
        o->commodityID = QStringLiteral("1100%1").arg(i % 40, 2, 10, QLatin1Char('0'));
        o->price = QStringLiteral("%1.25").arg(100 + i % 300);
        o->quantity = QString::number(1 + i % 20);
        // The balance is one less than the quantity on every order, so it can be 0 but never the
        // whole quantity.
        o->balance = QString::number(i % 20);
        rows.append(o);
    }
    return rows;
}

IssueSaleProfile issueBenchProfile()
{
    IssueSaleProfile p;
    p.columnFormats = standardIssueSaleColumnFormats();
    return p;
}

// Rows formatted per rebuild; the filters still work from the whole cache.
constexpr int kScreenful = 10;

void BM_CancelListFromCache(benchmark::State& state)
{
    // The cache and the format tool are built before the loop, so their cost stays out of the
    // measured time.
    const auto cache = issueDayOfOrders(static_cast<int>(state.range(0)));
    const IssueSale_FormatColItemInfoTool format(issueBenchProfile());
    for (auto _ : state) {
        const auto rows = IssueSaleQueryRows::ordersInStates(cache, {1, 2});
        // The size check covers a filter that leaves fewer than ten rows. DoNotOptimize keeps the
        // compiler from dropping cells that nothing reads.
        for (int i = 0; i < kScreenful && i < rows.size(); ++i) benchmark::DoNotOptimize(IssueSaleQueryCells::orderCancel(*rows.at(i), format));
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_CancelListFromCache)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_OrderQueryRowsFromCache(benchmark::State& state)
{
    const auto cache = issueDayOfOrders(static_cast<int>(state.range(0)));
    const IssueSale_FormatColItemInfoTool format(issueBenchProfile());
    // Only states 1 and 2 have an entry here, while the orders also carry 3, 4 and 5.
    const QHash<QString, QString> states{{QStringLiteral("1"), QStringLiteral("a")}, {QStringLiteral("2"), QStringLiteral("b")}};
    for (auto _ : state) {
        // The station list, then the filter (sells) the trader chose.
        const auto station = IssueSaleQueryRows::orders(cache);
        // Works on the station list, not on the cache, so each iteration times both passes one
        // after the other.
        const auto rows = IssueSaleQueryRows::bySide(station, QStringLiteral("0"));
        for (int i = 0; i < kScreenful && i < rows.size(); ++i)
            benchmark::DoNotOptimize(IssueSaleQueryCells::orderQuery(*rows.at(i), format, states));
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OrderQueryRowsFromCache)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
