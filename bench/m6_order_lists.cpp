// links: M6TradeTemplate
// The withdraw page's cards and the order query's rows are rebuilt from the whole trade
// day's order cache on every order reply, on the GUI thread: with 5,000 cached orders each
// rebuild must stay under 10 ms.
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

M6Trade_QueryRows::Rows dayOfOrders(int count)
{
    M6Trade_QueryRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
        o->orderBillNum = QString::number(26010500000LL + i);
        o->submitOrderTime = QStringLiteral("2026-01-05 10:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        o->orderStatus = QString::number(1 + i % 5);
        o->commodityID = QStringLiteral("C%1").arg(i % 40, 2, 10, QLatin1Char('0'));
        o->buySign = QString::number(1 + i % 2);
        o->contractTransferSign = QString::number(1 + i / 2 % 2);
        o->transferMode = QString::number(1 + i % 4);
        o->orderPrice = QStringLiteral("%1.25").arg(4000 + i % 300);
        o->orderCount = QStringLiteral("%1.00").arg(1 + i % 20);
        o->surplus = QStringLiteral("%1").arg(i % 20);
        o->frozenFund = QStringLiteral("%1.50").arg(10000 + i);
        o->withDrawOrderTime = i % 5 == 3 ? QStringLiteral("2026-01-05 11:00:00") : QString();
        rows.append(o);
    }
    return rows;
}

// Lookups as screens make them: a commodity name and two code texts.
QString name(const QString& id) { return QStringLiteral("商品") + id; }
QString code(const QString& c) { return QStringLiteral("状态") + c; }

// Rows write their texts when first read: a rebuild is followed by drawing a screenful.
void drawScreenful(const QList<M6Trade_CardRow>& rows)
{
    for (qsizetype i = 0; i < qMin<qsizetype>(rows.size(), 12); ++i) {
        QString text = rows.at(i).text(QStringLiteral("commodityName"));
        benchmark::DoNotOptimize(text);
    }
}

void BM_WithdrawCardsFrom5000Orders(benchmark::State& state)
{
    const auto orders = dayOfOrders(5000);
    for (auto _ : state) {
        auto cards = M6Trade_QueryRows::withdrawCards(orders, name, code);
        drawScreenful(cards);
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_WithdrawCardsFrom5000Orders)->Unit(benchmark::kMillisecond);

void BM_OrderQueryRowsFrom5000Orders(benchmark::State& state)
{
    const auto orders = dayOfOrders(5000);
    for (auto _ : state) {
        auto rows = M6Trade_QueryRows::orderInfoRows(M6Trade_QueryRows::ordersByNumberText(orders), M6Trade_QueryRows::kAll,
                                                     name, code, code);
        drawScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OrderQueryRowsFrom5000Orders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
