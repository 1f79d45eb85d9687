// links: M3TradeTemplate
// The M3 order and trade queries rebuild their rows from the whole day's cache after every
// reply and every filter choice, on the GUI thread: with 5,000 cached records each rebuild
// (with the texts of a screenful of cards read) must stay under 10 ms.
#include "M3TradeTemplate/Queries/M3QueryRows.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

// Forty commodities, C00 to C39, are spread over the day: row 5000 falls on C00 (5000 % 40 is 0)
// and row 4999 on C39.
QString commodityOf(int i)
{
    return QStringLiteral("C%1").arg(i % 40, 2, 10, QLatin1Char('0'));
}

// Counts down, so the row with the highest number comes first: 5,000 rows run from 26010505000 to
// 26010500001.
M3QueryRows::Rows dayOfOrders(int count)
{
    M3QueryRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto o = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        o->orderNumber = QString::number(26010500000LL + i);
        // Row 5000 gets 10:23:20, since 5000 / 60 % 60 is 23 and 5000 % 60 is 20. The hour is
        // fixed, so times repeat after 3,600 rows and only the number orders the whole day.
        o->orderTime = QStringLiteral("2026-01-05 10:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        o->orderStatus = QString::number(1 + i % 5);
        o->bsFlag = QString::number(1 + i % 2);
        // The division runs before the remainder, so the type changes every two rows while the
        // side changes every row; four neighbouring rows hold all four pairs.
        o->orderType = QString::number(1 + i / 2 % 2);
        o->traderID = QStringLiteral("t1");
        o->commodityID = commodityOf(i);
        o->price = QStringLiteral("%1.25").arg(4000 + i % 300);
        o->quantity = QString::number(1 + i % 20);
        o->balance = QString::number(i % 20);
        rows.append(o);
    }
    return rows;
}

M3QueryRows::Rows dayOfTrades(int count)
{
    M3QueryRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto t = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
        t->tradeNumber = QString::number(26010500000LL + i);
        t->orderNumber = QString::number(26010400000LL + i);
        t->tradeTime = QStringLiteral("2026-01-05 11:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        t->bsFlag = QString::number(1 + i % 2);
        t->orderType = QString::number(1 + i / 2 % 2);
        t->traderID = QStringLiteral("t1");
        t->commodityID = commodityOf(i);
        t->price = QStringLiteral("%1.5").arg(4000 + i % 300);
        t->quantity = QString::number(1 + i % 20);
        t->transferPrice = QStringLiteral("%1.0").arg(3990 + i % 300);
        // Runs from -125 to 125, so gains, losses and zeros all occur: row 5000 has 5000 % 21 = 2,
        // which gives -8 * 12.5 = -100.
        t->transferProfit = QString::number((i % 21 - 10) * 12.5);
        t->tradeFee = QStringLiteral("3.2");
        rows.append(t);
    }
    return rows;
}

M3QueryRows::Texts texts()
{
    M3QueryRows::Texts t;
    t.bsFlags = {{QStringLiteral("1"), QStringLiteral("买入")}, {QStringLiteral("2"), QStringLiteral("卖出")}};
    t.orderTypes = {{QStringLiteral("1"), QStringLiteral("订立")}, {QStringLiteral("2"), QStringLiteral("转让")}};
    // Must cover the statuses 1 to 5 that dayOfOrders hands out.
    for (int s = 1; s <= 6; ++s) t.orderStates.append({QString::number(s), QStringLiteral("状态%1").arg(s)});
    t.name = [](const QString& id) { return QStringLiteral("商品") + id; };
    return t;
}

// What a screen reads after a rebuild: the texts of the cards on screen.
template <typename Rows>
void readScreenful(const Rows& rows)
{
    // The bound is the smaller of the row count and 8, so an empty or short result is read without
    // running past its end.
    for (qsizetype i = 0; i < qMin<qsizetype>(rows.size(), 8); ++i)
        benchmark::DoNotOptimize(rows.at(i).text(QStringLiteral("price")));
}

void BM_M3OrderRowsFrom5000(benchmark::State& state)
{
    const auto orders = dayOfOrders(5000);
    const auto t = texts();
    // Alternately all and sell, as a reply and a filter choice would.
    int n = 0;
    for (auto _ : state) {
        const QString choice = (n++ % 2) ? QStringLiteral("2") : QStringLiteral("-1000");
        // Each pass times the making of the filter, the rebuild, the reads and the release of the
        // rows; the records and texts were built before the loop.
        const auto rows = M3QueryRows::orderRows(orders, M3QueryRows::filterTest(choice, M3QueryHooks::CardQuery::Orders, nullptr), t);
        readScreenful(rows);
    }
}
BENCHMARK(BM_M3OrderRowsFrom5000)->Unit(benchmark::kMillisecond);

void BM_M3TradeRowsFrom5000(benchmark::State& state)
{
    const auto trades = dayOfTrades(5000);
    const auto t = texts();
    int n = 0;
    for (auto _ : state) {
        // Half the trades have bsFlag 1 and half have orderType 1, so a choice of 1 on either
        // field keeps 2,500 of the 5,000.
        const QString choice = (n++ % 2) ? QStringLiteral("1") : QStringLiteral("-1000");
        const auto rows = M3QueryRows::tradeRows(trades, M3QueryRows::filterTest(choice, M3QueryHooks::CardQuery::Trades, nullptr), t);
        readScreenful(rows);
    }
}
BENCHMARK(BM_M3TradeRowsFrom5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
