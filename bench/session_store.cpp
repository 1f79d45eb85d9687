// links: TradeKit
// The session store under the load a module puts on it: a 5,000-row table published
// whole while four screen or poller threads take snapshots of it.
#include "TradeKit/SessionStore.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <atomic>
#include <thread>

using namespace qorv;

namespace {

struct DealRow {
    QString dealNum, commodityID, price, quantity;
};

const StoreKey<RowTable<DealRow>> kDeals("dealDetailsArray");

RowTable<DealRow> dealTable(int rows, int generation)
{
    RowTable<DealRow> table;
    table.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        table.append(std::make_shared<const DealRow>(DealRow{QString::number(generation * rows + i), QStringLiteral("AU9999"),
                                                             QStringLiteral("398.50"), QString::number(i % 50 + 1)}));
    }
    return table;
}

ModuleProfile benchProfile()
{
    return {QStringLiteral("BenchM6_"), QStringLiteral("4"), QStringLiteral("Bench_"), QStringLiteral("BenchBundle"),
            QStringLiteral("BenchM6"), QStringLiteral("BenchM6")};
}

SessionStore& sharedStore()
{
    static SessionStore store(benchProfile());
    return store;
}

// Publishing a prepared 5,000-row table (the swap, the notification and the release of
// the previous table), as a poller does after parsing a reply.
void BM_Publish5000Rows(benchmark::State& state)
{
    SessionStore store(benchProfile());
    const RowTable<DealRow> tables[2] = {dealTable(5000, 0), dealTable(5000, 1)};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.publish(kDeals, tables[++i & 1]));
}
BENCHMARK(BM_Publish5000Rows);

// 1,000,000 snapshots of a 5,000-row table, 250,000 on each of 4 threads.
void BM_Snapshot5000RowsFourReaders(benchmark::State& state)
{
    SessionStore& store = sharedStore();
    if (state.thread_index() == 0) store.publish(kDeals, dealTable(5000, 0));
    qint64 rows = 0;
    for (auto _ : state) {
        const auto snap = store.snapshot(kDeals);
        rows += snap->size();
    }
    benchmark::DoNotOptimize(rows);
    state.counters["snapshots/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Snapshot5000RowsFourReaders)->Threads(4)->Iterations(250000)->UseRealTime();

// The same while a fifth thread keeps publishing a fresh 5,000-row table.
void BM_Snapshot5000RowsFourReadersOneWriter(benchmark::State& state)
{
    SessionStore& store = sharedStore();
    const RowTable<DealRow> tables[2] = {dealTable(5000, 0), dealTable(5000, 1)};
    std::atomic<bool> stop{false};
    std::thread writer;
    if (state.thread_index() == 0) {
        store.publish(kDeals, tables[0]);
        writer = std::thread([&] {
            for (int i = 0; !stop.load(std::memory_order_relaxed); ++i) store.publish(kDeals, tables[i & 1]);
        });
    }
    qint64 rows = 0;
    for (auto _ : state) {
        const auto snap = store.snapshot(kDeals);
        rows += snap->size();
    }
    benchmark::DoNotOptimize(rows);
    if (state.thread_index() == 0) {
        stop = true;
        writer.join();
    }
    state.counters["snapshots/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Snapshot5000RowsFourReadersOneWriter)->Threads(4)->Iterations(250000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
