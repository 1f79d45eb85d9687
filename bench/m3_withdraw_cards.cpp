// links: M3TradeTemplate
// The M3 withdraw page rebuilds its cards from the whole day's order cache after every
// order reply, on the GUI thread: with 5,000 cached orders (a fifth of them still open)
// the rebuild must stay under 10 ms.
#include "M3TradeTemplate/Orders/M3WithdrawRows.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

// Rows come highest number first, from 26010505000 down to 26010500001 for 5,000 orders, and are
// held as pointers to const records.
QList<std::shared_ptr<const Record>> dayOfOrders(int count)
{
    QList<std::shared_ptr<const Record>> rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto o = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        o->orderNumber = QString::number(26010500000LL + i);
        o->orderTime = QStringLiteral("2026-01-05 10:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        // Cycles through 1 to 5, so each status gets 1,000 of 5,000 orders. Changing the cycle
        // changes the share of open orders, and with it the number of cards built.
        o->orderStatus = QString::number(1 + i % 5);
        o->bsFlag = QString::number(1 + i % 2);
        o->orderType = QString::number(1 + i / 2 % 2);
        o->traderID = QStringLiteral("t1");
        o->commodityID = QStringLiteral("C%1").arg(i % 40, 2, 10, QLatin1Char('0'));
        o->price = QStringLiteral("%1.25").arg(4000 + i % 300);
        o->quantity = QString::number(1 + i % 20);
        // One less than the quantity, so it stays between 0 and 19 and never exceeds what was
        // ordered.
        o->balance = QString::number(i % 20);
        rows.append(o);
    }
    return rows;
}

M3WithdrawRows::Texts texts()
{
    M3WithdrawRows::Texts t;
    t.bsFlags = {{QStringLiteral("1"), QStringLiteral("买入")}, {QStringLiteral("2"), QStringLiteral("卖出")}};
    t.orderTypes = {{QStringLiteral("1"), QStringLiteral("订立")}, {QStringLiteral("2"), QStringLiteral("转让")}};
    for (int s = 1; s <= 6; ++s) t.orderStates.append({QString::number(s), QStringLiteral("状态%1").arg(s)});
    // The keys must be formatted exactly as dayOfOrders formats commodityID, two digits padded
    // with zero (C00 to C39), or the names would not be found.
    for (int c = 0; c < 40; ++c) t.names.insert(QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')), QStringLiteral("商品%1").arg(c));
    return t;
}

void BM_M3WithdrawCardsFrom5000Orders(benchmark::State& state)
{
    const auto orders = dayOfOrders(5000);
    const M3WithdrawRows::Texts t = texts();
    for (auto _ : state) {
        // The orders and texts are reused unchanged, so every pass does the same full build;
        // releasing the cards is timed too, as they go out of scope inside the loop.
        auto cards = M3WithdrawRows::build(orders, t);
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_M3WithdrawCardsFrom5000Orders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
