// links: SharedUI
// Commodity search as the order pages run it: the keys of a market's commodity list built
// once when the search screen opens (target: 3,000 Chinese-named commodities under
// 100 ms), then one search per pause in typing over all of them (target: under 5 ms, as it
// runs while the trader types).
#include "SharedUI/SearchEngine.h"
#include "platform/ui/Pinyin.h"

#include <benchmark/benchmark.h>

using namespace qorv;

namespace {

// Names the way markets name commodities: a metal or crop, a grade, a delivery form.
QStringList market(int count)
{
    const QStringList stems{QStringLiteral("黄金"), QStringLiteral("白银"), QStringLiteral("铂金"), QStringLiteral("钯金"),
                            QStringLiteral("电解铜"), QStringLiteral("螺纹钢"), QStringLiteral("大豆"), QStringLiteral("玉米"),
                            QStringLiteral("白糖"), QStringLiteral("棉花"), QStringLiteral("原油"), QStringLiteral("橡胶")};
    const QStringList grades{QStringLiteral("一号"), QStringLiteral("精炼"), QStringLiteral("标准"), QStringLiteral("优质")};
    const QStringList forms{QStringLiteral("延期"), QStringLiteral("现货"), QStringLiteral("仓单"), QStringLiteral("远期")};
    // A commodity's search text: its ID followed by its name.
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1").arg(410000 + i) + stems[i % stems.size()] +
                   grades[(i / stems.size()) % grades.size()] + forms[i % forms.size()];
    return out;
}

void BuildKeys(benchmark::State& state)
{
    const auto commodities = market(int(state.range(0)));
    for (auto _ : state) {
        SearchEngine engine(commodities, &Pinyin::initials);
        if (!engine.waitForKeys(60000)) state.SkipWithError("keys not built");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildKeys)->Arg(3000)->Unit(benchmark::kMillisecond);

void SearchWhileTyping(benchmark::State& state)
{
    SearchEngine engine(market(int(state.range(0))), &Pinyin::initials);
    if (!engine.waitForKeys(60000)) state.SkipWithError("keys not built");
    // Two letters of pinyin initials, the usual first search.
    for (auto _ : state) benchmark::DoNotOptimize(engine.searchNow(QStringLiteral("hj")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SearchWhileTyping)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
