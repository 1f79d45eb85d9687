// links: ReactM6
// React's spot board takes a quotation tick every second on the GUI thread: over a board
// of 1,000 commodities (2,000 rows, detail mode) a tick in which a tenth of the commodities
// moved must update and repaint in under 5 ms, touching only the rows whose figures changed;
// at 10,000 commodities at most 4 ms, since only a screenful of rows has row views. Boards
// of 100, 1,000 and 10,000 commodities show how the tick grows. The turning case has the
// moved prices change direction, so that the colours kept for them change too.
//
// The memory's part of a tick, at the same sizes: BM_ReplyStored is the quotation thread's
// work for a reply that moves a tenth of the commodities (the previous prices remembered,
// the reply stored), BM_ColourChange the GUI thread's write of the colours a tick changed
// (a tenth of the commodities). Both should cost the commodities that changed, not the
// table: a board of 10,000 pays for 1,000 commodities, not for 10,000.
#include "ReactM6/ReactM6_SpotScreens.h"

#include "BenchMain.h"
#include "platform/Paths.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace qorv;

namespace {

QString commodityID(int i)
{
    return QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Prices that only rise keep every colour as it was; turning ones (up at one move of a
// commodity, down at its next) change the colours kept for the commodities that moved.
std::shared_ptr<QuoteTrade_QuotationItem> quote(int i, int generation, bool turning)
{
    auto q = std::make_shared<QuoteTrade_QuotationItem>();
    const double step = turning ? ((generation / 10) % 2 ? -0.5 : 0.5) : generation * 0.5;
    q->commodtityID = commodityID(i);
    q->buyPrice = 1000 + i + step;
    q->sellPrice = 999 + i + step;
    q->time = QStringLiteral("10:00:%1").arg(generation % 60, 2, 10, QLatin1Char('0'));
    q->extras = {QVariant::fromValue<qint64>(10 + generation % 7), QVariant::fromValue<qint64>(20 + generation % 5)};
    q->extraNames = reactM6Profile().codec.extraNames;
    return q;
}

void boardTick(benchmark::State& state, bool turning)
{
    const int commodities = static_cast<int>(state.range(0));
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("11");
    session.marketID = QStringLiteral("61");
    session.traderID = QStringLiteral("bench");
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    QList<QuoteTrade_MemoryData::Quotation> all;
    for (int i = 0; i < commodities; ++i) {
        auto c = std::make_shared<ReactM6_CommodityQueryInfo>();
        c->commodityID = commodityID(i);
        c->commodityName = QStringLiteral("现货%1").arg(i);
        c->buyDeliveryDays = QStringLiteral("T+3");
        c->sellDeliveryDays = QStringLiteral("T+5");
        rows.append(c);
        all.append(quote(i, 0, turning));
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, rows);
    memory->storeQuotations(all, memory->epoch());

    MainWindow window;
    window.resize(390, 844);
    auto* board = new ReactM6_RepurchaseVC;
    window.setRootViewController(new NavigationController(board));
    window.show();
    board->loadViewIfNeeded();
    board->changeDetilView(true);
    QApplication::processEvents();

    int generation = 0;
    for (auto _ : state) {
        // The quotation thread's part, outside the GUI thread's time: a tenth of the
        // commodities moved.
        state.PauseTiming();
        ++generation;
        ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
        QList<QuoteTrade_MemoryData::Quotation> moved;
        for (int i = generation % 10; i < commodities; i += 10) moved.append(quote(i, generation, turning));
        memory->storeQuotations(moved, memory->epoch());
        state.ResumeTiming();
        board->refreshFigures();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * commodities * 2);
    memory->dispose();
}
void BM_BoardTick(benchmark::State& state)
{
    boardTick(state, false);
}
BENCHMARK(BM_BoardTick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BoardTickTurning(benchmark::State& state)
{
    boardTick(state, true);
}
BENCHMARK(BM_BoardTickTurning)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A session of `commodities` listed and quoted commodities, as the board's memory holds it.
std::shared_ptr<QuoteTrade_MemoryData> quotedMemory(int commodities)
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.traderID = QStringLiteral("bench");
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    QList<QuoteTrade_MemoryData::Quotation> all;
    for (int i = 0; i < commodities; ++i) {
        auto c = std::make_shared<ReactM6_CommodityQueryInfo>();
        c->commodityID = commodityID(i);
        rows.append(c);
        all.append(quote(i, 0, true));
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    memory->storeQuotations(all, memory->epoch());
    ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
    return memory;
}

void BM_ReplyStored(benchmark::State& state)
{
    const int commodities = static_cast<int>(state.range(0));
    const auto memory = quotedMemory(commodities);
    // Replies made beforehand, so that only the memory's work is timed; each moves a tenth.
    QList<QList<QuoteTrade_MemoryData::Quotation>> replies;
    for (int generation = 1; generation <= 20; ++generation) {
        QList<QuoteTrade_MemoryData::Quotation> moved;
        for (int i = generation % 10; i < commodities; i += 10) moved.append(quote(i, generation, true));
        replies.append(moved);
    }
    qsizetype next = 0;
    for (auto _ : state) {
        const auto& reply = replies.at(next++ % replies.size());
        ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
        benchmark::DoNotOptimize(memory->storeQuotations(reply, memory->epoch()));
    }
    state.SetItemsProcessed(state.iterations() * (commodities / 10));
    memory->dispose();
}
BENCHMARK(BM_ReplyStored)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ColourChange(benchmark::State& state)
{
    const int commodities = static_cast<int>(state.range(0));
    const auto memory = quotedMemory(commodities);
    // A tick turns a tenth of the commodities; the next turns them back.
    QList<QHash<QString, QColor>> ticks(2);
    for (int i = 0; i < commodities; i += 10) {
        ticks[0].insert(commodityID(i), QColor(Qt::red));
        ticks[1].insert(commodityID(i), QColor(Qt::green));
    }
    qsizetype next = 0;
    for (auto _ : state) ReactM6_MemoryData::setLastColors(*memory, ticks.at(next++ % 2));
    state.SetItemsProcessed(state.iterations() * (commodities / 10));
    memory->dispose();
}
BENCHMARK(BM_ColourChange)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    Paths::overrideAll(home.path());
    return qorv::bench::runBenchmarks(argc, argv);
}
