// links: ListingKit
// The listing board's quote table under a board poller's changes-only reply: 300 changed
// rows (a third of them carrying only their lowest sell price) merged into a board of
// 3,000 commodities and published whole, while screens keep reading snapshots. Target:
// under 2 ms per reply.
#include "ListingKit/Listing_QuoteTable.h"

#include "BenchMain.h"
#include "BenchProfile.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

using Row = Listing_QuoteTable::Row;

std::shared_ptr<Row> quoteRow(int i, int generation, bool whole)
{
    auto row = std::make_shared<Row>();
    row->commodityID = QStringLiteral("G%1").arg(i, 5, 10, QLatin1Char('0'));
    row->sellLowestPrice = QString::number(100 + i % 97 + generation * 0.01, 'f', 2);
    if (!whole) return row;
    row->commodityName = QStringLiteral("商品%1").arg(i);
    row->minChangeQuantity = QStringLiteral("1");
    row->sellHighestPrice = QString::number(120 + i % 97, 'f', 2);
    row->sellLowestPriceCount = QString::number(i % 7 + 1);
    row->sellQuantity = QString::number(i % 50 + 10);
    row->buyLowestPrice = QString::number(80 + i % 97, 'f', 2);
    row->buyHighestPrice = QString::number(99 + i % 97, 'f', 2);
    row->buyHighestPriceCount = QString::number(i % 5 + 1);
    row->buyQuantity = QString::number(i % 40 + 5);
    return row;
}

void BM_Merge300ChangesInto3000AndPublish(benchmark::State& state)
{
    SessionStore store(bench::listingModuleProfile(QStringLiteral("BenchBoard")));
    const SessionStore::Epoch epoch = store.epoch();
    QList<std::shared_ptr<Row>> board;
    for (int i = 0; i < 3000; ++i) board.append(quoteRow(i, 0, true));
    Listing_QuoteTable::merge(store, epoch, true, board);
    // Ten replies' worth of changes, replayed in turn: rows spread over the board, every
    // third one partial.
    QList<QList<std::shared_ptr<Row>>> replies;
    for (int r = 0; r < 10; ++r) {
        QList<std::shared_ptr<Row>> changes;
        for (int k = 0; k < 300; ++k) changes.append(quoteRow((k * 10 + r * 7) % 3000, r + 1, k % 3 != 0));
        replies.append(changes);
    }
    int turn = 0;
    for (auto _ : state) {
        // A screen holds the board it last drew while the poller merges.
        const auto held = Listing_QuoteTable::snapshot(store);
        Listing_QuoteTable::merge(store, epoch, false, replies.at(turn++ % replies.size()));
        benchmark::DoNotOptimize(held);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Merge300ChangesInto3000AndPublish)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
