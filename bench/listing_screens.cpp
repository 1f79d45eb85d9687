// links: ListingKit
// The GUI thread's share of the listing board's screens, offscreen at phone width:
// - a quote broadcast reaching a board page whose 30 rows are all in view (both halves,
//   so every row shows eight figures), each row reading its commodity again from the table
//   just published: target under 2 ms per broadcast; the same with the page drawn after it,
//   at most 4 ms whatever the board holds (30, 300, 3,000 or 10,000 commodities), since only
//   a screenful of rows has row views;
// - the same two on a phone's screen (a page of 390 x 844 showing the five rows a phone
//   shows), at the same sizes and targets: what a trader's board costs per broadcast;
// - a trade-day broadcast rebuilding the board's rows and the page drawn after it, at the
//   same sizes: it costs what is shown, not what the board holds;
// - the price-history chart drawn over a year of 365 daily records (line, dots and bars):
//   target under 4 ms per drawing; the same with the cross-hair and its box.
#include "HttpTrade/QorvLog.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <vector>

#include "BenchMain.h"

using namespace qorv;

namespace {

constexpr int kShownRows = 30;
constexpr int kPhoneHeight = 844;

using Row = Listing_QuoteTable::Row;

Listing_BoardProfile benchProfile()
{
    Listing_BoardProfile p;
    p.module.classPrefix = QStringLiteral("BenchBoard_");
    p.module.tradeModeID = QStringLiteral("12");
    p.module.notificationPrefix = QStringLiteral("BenchBoard_");
    p.module.bundleName = QStringLiteral("BenchBundle");
    p.module.filePrefix = QStringLiteral("BenchBoard");
    p.module.settingPrefix = QStringLiteral("BenchBoard");
    p.quoteNotification = QStringLiteral("BenchBoard_hq");
    p.tradeDayNotification = QStringLiteral("BenchBoard_tradeday");
    p.customListKey = QStringLiteral("BenchBoard_Custom");
    return p;
}

QString commodityID(int i)
{
    return QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'));
}

std::shared_ptr<Row> quoteRow(int i, int generation)
{
    auto row = std::make_shared<Row>();
    row->commodityID = commodityID(i);
    row->commodityName = QStringLiteral("商品%1").arg(i);
    row->minChangeQuantity = QStringLiteral("1");
    row->sellLowestPrice = QString::number(100 + i % 97 + generation * 0.01, 'f', 2);
    row->sellHighestPrice = QString::number(120 + i % 97 + generation * 0.01, 'f', 2);
    row->sellLowestPriceCount = QString::number(i % 7 + 1 + generation % 3);
    row->sellQuantity = QString::number(i % 50 + 10 + generation);
    row->buyLowestPrice = QString::number(80 + i % 97 + generation * 0.01, 'f', 2);
    row->buyHighestPrice = QString::number(99 + i % 97 + generation * 0.01, 'f', 2);
    row->buyHighestPriceCount = QString::number(i % 5 + 1 + generation % 2);
    row->buyQuantity = QString::number(i % 40 + 5 + generation);
    return row;
}

// A board page of its own window, tall enough to show kShownRows rows at once, or as tall as a
// phone's screen.
struct BoardPage {
    explicit BoardPage(int boardRows, int pageHeight = kShownRows * Listing_BoardRows::rowHeight(QStringLiteral("0")))
        : boardRows(boardRows)
    {
        store = SessionStore::forProfile(profile.module);
        QList<std::shared_ptr<Row>> whole;
        for (int i = 0; i < boardRows; ++i) whole.append(quoteRow(i, 0));
        Listing_QuoteTable::merge(*store, store->epoch(), true, whole);
        Listing_BoardSession session;
        session.store = store;
        // The module's feed copies its stored commodity table record by record on each call;
        // the table itself is built once, as the module's memory holds it.
        auto table = std::make_shared<std::vector<Listing_Commodity>>();
        for (int i = 0; i < boardRows; ++i)
            table->push_back({commodityID(i), QStringLiteral("商品%1").arg(i), QStringLiteral("0"), QStringLiteral("B1"),
                              QStringLiteral("0")});
        session.commodities = [table] {
            QList<Listing_Commodity> list;
            list.reserve(static_cast<qsizetype>(table->size()));
            for (const Listing_Commodity& c : *table) list.append(c);
            return list;
        };
        session.listingMode = [] { return QStringLiteral("0"); };
        page = std::make_unique<Listing_BoardListVC>(profile, session);
        page->resize(390, pageHeight);
        page->show();
        QApplication::processEvents();
        // The first broadcast rebuilds the rows; later ones refresh them in place.
        broadcast();
    }
    ~BoardPage()
    {
        page.reset();
        QApplication::processEvents();
        SessionStore::disposeProfile(profile.module);
    }
    void broadcast()
    {
        ModuleNotifications::post(profile.module, profile.quoteNotification);
        QApplication::sendPostedEvents();
    }
    void tradeDayBroadcast()
    {
        ModuleNotifications::post(profile.module, profile.tradeDayNotification);
        QApplication::sendPostedEvents();
    }
    // A poller's merge: every shown row's figures move.
    void mergeChanges(int generation)
    {
        QList<std::shared_ptr<Row>> changes;
        for (int i = 0; i < kShownRows; ++i) changes.append(quoteRow(i, generation));
        Listing_QuoteTable::merge(*store, store->epoch(), false, changes);
    }
    int visibleRows() const { return static_cast<int>(Listing_Board::cellsInView(page->contentTabelView()).size()); }

    const int boardRows;
    const Listing_BoardProfile profile = benchProfile();
    std::shared_ptr<SessionStore> store;
    std::unique_ptr<Listing_BoardListVC> page;
};

void refreshBoard(benchmark::State& state, bool drawn, bool phoneScreen = false)
{
    const int rowHeight = Listing_BoardRows::rowHeight(QStringLiteral("0"));
    BoardPage board(static_cast<int>(state.range(0)), phoneScreen ? kPhoneHeight : kShownRows * rowHeight);
    const int expected = phoneScreen ? kPhoneHeight / rowHeight : kShownRows;
    if (board.visibleRows() < expected) {
        state.SkipWithError("fewer rows in view than measured");
        return;
    }
    QImage canvas(board.page->size(), QImage::Format_ARGB32_Premultiplied);
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.mergeChanges(++generation);
        state.ResumeTiming();
        board.broadcast();
        if (drawn) board.page->render(&canvas);
    }
    state.counters["rows"] = board.visibleRows();
}

void BM_BroadcastRefreshes30ShownRows(benchmark::State& state)
{
    refreshBoard(state, false);
}
void BM_BroadcastRefreshes30ShownRowsAndDraws(benchmark::State& state)
{
    refreshBoard(state, true);
}
void BM_BroadcastRefreshesAPhoneScreen(benchmark::State& state)
{
    refreshBoard(state, false, true);
}
void BM_BroadcastRefreshesAPhoneScreenAndDraws(benchmark::State& state)
{
    refreshBoard(state, true, true);
}
// Board sizes a decade apart, so growth with what the board holds shows.
void boardSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(30)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BroadcastRefreshes30ShownRows)->Apply(boardSizes);
BENCHMARK(BM_BroadcastRefreshes30ShownRowsAndDraws)->Apply(boardSizes);
BENCHMARK(BM_BroadcastRefreshesAPhoneScreen)->Apply(boardSizes);
BENCHMARK(BM_BroadcastRefreshesAPhoneScreenAndDraws)->Apply(boardSizes);

// A new trade day: the board's rows are rebuilt from the table, then the page is drawn.
void BM_TradeDayRebuildAndDraw(benchmark::State& state)
{
    BoardPage board(static_cast<int>(state.range(0)));
    QImage canvas(board.page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        board.tradeDayBroadcast();
        board.page->render(&canvas);
    }
    state.counters["rows"] = board.visibleRows();
}
BENCHMARK(BM_TradeDayRebuildAndDraw)->Apply(boardSizes);

// A year of trading days, oldest first, ending today.
QList<Listing_PriceHistory::Day> yearOfDays()
{
    QList<Listing_PriceHistory::Day> days;
    const QDate today = Clock::current()->now().date();
    for (int i = 364; i >= 0; --i)
        days.append({today.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), QString::number(50 + (i * 37) % 23 + i * 0.01, 'f', 2),
                     QString::number(100 + (i * 53) % 400)});
    return days;
}

void drawChart(benchmark::State& state, bool touched, QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren)
{
    Listing_PriceHistoryView chart(benchProfile(), Listing_BoardSession{});
    chart.resize(375, Listing_PriceHistoryView::kHeight);
    chart.takeRecords(yearOfDays());
    chart.setSelectedSegment(3);
    if (chart.shownPeriod().records.size() != 365) {
        state.SkipWithError("the year's period does not hold 365 records");
        return;
    }
    QImage canvas(chart.size(), QImage::Format_ARGB32_Premultiplied);
    int x = 40;
    for (auto _ : state) {
        if (touched) {
            chart.touchAt(x);
            x = x >= 340 ? 40 : x + 3;
        }
        chart.render(&canvas, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["records"] = double(chart.shownPeriod().records.size());
}

void BM_ChartOf365Records(benchmark::State& state)
{
    drawChart(state, false);
}
void BM_ChartOf365RecordsWithCrossHair(benchmark::State& state)
{
    drawChart(state, true);
}
void BM_ChartOf365RecordsAlone(benchmark::State& state)
{
    drawChart(state, false, QWidget::DrawWindowBackground);
}
// What any white panel of the chart's size costs to draw here: the floor under the chart.
void BM_BlankPanelOfTheChartsSize(benchmark::State& state)
{
    QWidget blank;
    blank.setAutoFillBackground(true);
    blank.setPalette(QPalette(Qt::white));
    blank.resize(375, Listing_PriceHistoryView::kHeight);
    QImage canvas(blank.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        blank.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_BlankPanelOfTheChartsSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOf365Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOf365RecordsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOf365RecordsWithCrossHair)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The custom list and the log live in a folder of the run's own; each broadcast's log
    // line is still formatted and queued, as in the client, but not echoed.
    QTemporaryDir home;
    Paths::overrideAll(home.path());
    QorvLog::setConsoleSink([](const QByteArray&) {});
    Fonts::installApplicationFont();
    const int status = qorv::bench::runBenchmarks(argc, argv);
    QorvLog::flush();
    return status;
}
