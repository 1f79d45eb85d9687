// links: M6TradeTemplate QuoteM6
// The withdraw page's cards and the order query's rows follow the trade day's order cache
// after every order reply, on the GUI thread: with 5,000 cached orders a whole rebuild must
// stay under 10 ms, and a rebuild after a reply changing a few orders (the screens keep
// what they built) must cost in proportion to those orders, not to the cache.
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/CacheMerge.h"
#include "QuoteM6/QuoteM6_Profile.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>

using namespace qorv;

namespace {

std::shared_ptr<M6Trade_OrderResponseResultListRecVO> orderNumbered(int i)
{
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
        return o;
}

M6Trade_QueryRows::Rows dayOfOrders(int count)
{
    M6Trade_QueryRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) rows.append(orderNumbered(i));
    return rows;
}

// The day's cache before and after a reply of `changed` orders: one new order on top, the
// others orders of the day whose status changed, spread over the cache.
std::pair<M6Trade_QueryRows::Rows, M6Trade_QueryRows::Rows> dayAndReply(int count, int changed)
{
    const auto day = dayOfOrders(count);
    M6Trade_QueryRows::Rows reply{orderNumbered(count + 1)};
    for (int k = 1; k < changed; ++k) {
        auto o = orderNumbered(count * k / changed);
        o->orderStatus = QStringLiteral("3");
        reply.append(o);
    }
    return {day, CacheMerge::mergeOrders(day, reply, CacheMerge::ElementKey(QStringLiteral("ON")))};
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
        auto rows = M6Trade_QueryRows::orderInfoRows(orders, M6Trade_QueryRows::kAll,
                                                     name, code, code);
        drawScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OrderQueryRowsFrom5000Orders)->Unit(benchmark::kMillisecond);

// After a reply, as the screens rebuilt before they kept their rows: every row of the cache
// built again. Each iteration is one reply (the cache alternates between the
// day before and after it).
void BM_OrderQueryAfterReplyWhole(benchmark::State& state)
{
    const auto [before, after] = dayAndReply(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool flip = false;
    for (auto _ : state) {
        const auto& cache = (flip = !flip) ? after : before;
        auto rows = M6Trade_QueryRows::orderInfoRows(cache, M6Trade_QueryRows::kAll,
                                                     name, code, code);
        drawScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
// Caches a decade apart (orders, changed orders), so growth with the cache shows.
void cacheSizes(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{500, 5000, 50000}, {1, 10}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_OrderQueryAfterReplyWhole)->Apply(cacheSizes);

// The same reply with the order kept and the cards kept between rebuilds.
void BM_OrderQueryAfterReplyKept(benchmark::State& state)
{
    const auto [before, after] = dayAndReply(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    KeptCards kept;
    const auto build = [](const M6Trade_QueryRows::Rows& rows, QList<qsizetype>* sources) {
        return M6Trade_QueryRows::orderInfoRows(rows, M6Trade_QueryRows::kAll, name, code, code, sources);
    };
    kept.rebuild(before, QString(), build);
    bool flip = false;
    for (auto _ : state) {
        const auto& cache = (flip = !flip) ? after : before;
        auto rows = kept.rebuild(cache, QString(), build);
        drawScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OrderQueryAfterReplyKept)->Apply(cacheSizes);

void BM_WithdrawCardsAfterReplyWhole(benchmark::State& state)
{
    const auto [before, after] = dayAndReply(5000, static_cast<int>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        auto cards = M6Trade_QueryRows::withdrawCards((flip = !flip) ? after : before, name, code);
        drawScreenful(cards);
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_WithdrawCardsAfterReplyWhole)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_WithdrawCardsAfterReplyKept(benchmark::State& state)
{
    const auto [before, after] = dayAndReply(5000, static_cast<int>(state.range(0)));
    KeptCards kept;
    const auto build = [](const M6Trade_QueryRows::Rows& rows, QList<qsizetype>* sources) {
        return M6Trade_QueryRows::withdrawCards(rows, name, code, sources);
    };
    kept.rebuild(before, QString(), build);
    bool flip = false;
    for (auto _ : state) {
        auto cards = kept.rebuild((flip = !flip) ? after : before, QString(), build);
        drawScreenful(cards);
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_WithdrawCardsAfterReplyKept)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// What the reply costs the session store before any screen rebuilds: merging it into the cache.
void BM_MergeReplyIntoCache(benchmark::State& state)
{
    const int changed = static_cast<int>(state.range(0));
    const auto day = dayOfOrders(5000);
    M6Trade_QueryRows::Rows reply{orderNumbered(5001)};
    for (int k = 1; k < changed; ++k) reply.append(orderNumbered(5000 * k / changed));
    for (auto _ : state) {
        auto merged = CacheMerge::mergeOrders(day, reply, CacheMerge::ElementKey(QStringLiteral("ON")));
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_MergeReplyIntoCache)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// A whole day in one reply (the first query of a day, a restore) into an empty cache:
// each new order is looked up among those already added.
void BM_MergeWholeDayIntoEmptyCache(benchmark::State& state)
{
    const auto day = dayOfOrders(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto merged = CacheMerge::mergeOrders(M6Trade_QueryRows::Rows{}, day, CacheMerge::ElementKey(QStringLiteral("ON")));
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_MergeWholeDayIntoEmptyCache)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The quote module's order query over the shared card list: after a reply its rows are
// rebuilt from the memory's whole cache (newest first) through the side filter.
KeptRows::Rows quoteDayOfOrders(int count, int changedFrom = -1)
{
    KeptRows::Rows rows;
    rows.reserve(count);
    for (int i = count; i > 0; --i) {
        auto o = std::make_shared<QuoteTrade_OrderInfo>();
        o->orderNO = QString::number(70000 + i);
        o->orderState = QString::number(i == changedFrom ? 2 : 1 + i % 3);
        o->isBuySell = QString::number(1 + i % 2);
        o->settleBasis = QString::number(1 + i / 2 % 2);
        o->orderType = QString::number(1 + i % 2);
        o->commodityID = QStringLiteral("C%1").arg(i % 40, 2, 10, QLatin1Char('0'));
        o->price = QStringLiteral("%1.25").arg(4000 + i % 300);
        o->quantity = QString::number(1 + i % 20);
        o->frozenMargin = QStringLiteral("%1.50").arg(100 + i);
        o->frozenFee = QStringLiteral("1.20");
        o->stopLoss = QStringLiteral("0");
        o->stopProfit = QStringLiteral("%1").arg(i % 7);
        o->holdingNO = QString::number(i % 3 == 0 ? 0 : 50000 + i);
        rows.append(o);
    }
    return rows;
}

void drawQuoteScreenful(const QList<CardRow>& rows)
{
    for (qsizetype i = 0; i < qMin<qsizetype>(rows.size(), 12); ++i)
        for (const char* key : {"commodityName", "price", "orderState", "number"}) {
            QString text = rows.at(i).text(QLatin1String(key));
            benchmark::DoNotOptimize(text);
        }
}

void BM_QuoteOrderQueryRowsFrom5000Orders(benchmark::State& state)
{
    const auto orders = quoteDayOfOrders(5000);
    const auto writer = QuoteTrade_OrderQueryVC::writer(quoteM6Profile());
    const auto all = [](const Record&) { return true; };
    const auto rowOf = [&writer](const std::shared_ptr<const Record>& r) {
        return CardRow(QuoteTrade_OrderQueryVC::keys(), writer, r);
    };
    for (auto _ : state) {
        auto rows = QuoteTrade_CardQueryVC::buildCards(orders, all, rowOf);
        drawQuoteScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_QuoteOrderQueryRowsFrom5000Orders)->Unit(benchmark::kMillisecond);

// After a reply that changed one order, the cards kept between rebuilds as the screen keeps them.
void BM_QuoteOrderQueryAfterReplyKept(benchmark::State& state)
{
    const auto before = quoteDayOfOrders(5000);
    auto after = before;
    after[2500] = quoteDayOfOrders(5000, 5000 - 2500).at(2500);
    const auto writer = QuoteTrade_OrderQueryVC::writer(quoteM6Profile());
    const auto build = [&writer](const KeptRows::Rows& rows, QList<qsizetype>* sources) {
        return QuoteTrade_CardQueryVC::buildCards(
            rows, [](const Record&) { return true; },
            [&writer](const std::shared_ptr<const Record>& r) { return CardRow(QuoteTrade_OrderQueryVC::keys(), writer, r); },
            sources);
    };
    KeptCards kept;
    kept.rebuild(before, QString(), build);
    bool flip = false;
    for (auto _ : state) {
        auto rows = kept.rebuild((flip = !flip) ? after : before, QString(), build);
        drawQuoteScreenful(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_QuoteOrderQueryAfterReplyKept)->Unit(benchmark::kMicrosecond);

// The card query screens hand their cards to the card list, which holds them until the next
// rebuild: held there, the kept cards are copied whole rather than edited in place. The
// screens let the list go of them first (0: held while rebuilding, 1: let go).
void BM_QuoteOrderQueryAfterReplyShownByAList(benchmark::State& state)
{
    const bool released = state.range(0) != 0;
    const auto before = quoteDayOfOrders(5000);
    auto after = before;
    after[2500] = quoteDayOfOrders(5000, 5000 - 2500).at(2500);
    const auto writer = QuoteTrade_OrderQueryVC::writer(quoteM6Profile());
    const auto build = [&writer](const KeptRows::Rows& rows, QList<qsizetype>* sources) {
        return QuoteTrade_CardQueryVC::buildCards(
            rows, [](const Record&) { return true; },
            [&writer](const std::shared_ptr<const Record>& r) { return CardRow(QuoteTrade_OrderQueryVC::keys(), writer, r); },
            sources);
    };
    KeptCards kept;
    QList<CardRow> shown = kept.rebuild(before, QString(), build);
    bool flip = false;
    for (auto _ : state) {
        if (released) shown = {};
        shown = kept.rebuild((flip = !flip) ? after : before, QString(), build);
        drawQuoteScreenful(shown);
    }
}
BENCHMARK(BM_QuoteOrderQueryAfterReplyShownByAList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
