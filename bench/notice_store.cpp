// links: YR_CustomMarketFramework
// The notice store as the notice list uses it, a connection per operation: storing one
// "marketgn" reply of 100 notices with the placeholders for its gaps (target under
// 200 ms), and a ten-notice history walk over 10,000 stored rows (target under 10 ms).
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace qorv;

namespace {

using Notice = News_Notice_NoticeVO;

// Numbers from `top` down, every third one skipped by the server.
QList<Notice> reply(qint64 top, int rows)
{
    QList<Notice> out;
    qint64 n = top;
    for (int i = 0; i < rows; ++i, n -= (i % 3 == 0 ? 2 : 1)) {
        Notice vo;
        vo.noticeID = QString::number(n);
        vo.noticeTitle = QStringLiteral("关于调整保证金比例的公告 %1").arg(n);
        vo.createTime = QStringLiteral("2026-12-01 09:00:00");
        vo.detailURL = QStringLiteral("/notice/%1.html").arg(n);
        vo.noticetType = QString::number(n % 4);
        vo.marketID = QStringLiteral("3086");
        vo.marketName = QStringLiteral("测试市场");
        vo.number = QString::number(n);
        out << vo;
    }
    return out;
}

void BM_StoreReplyWithPlaceholders(benchmark::State& state)
{
    QTemporaryDir dir;
    Paths::overrideAll(dir.path());
    auto store = News_NoticeDBManager::getSharedInstance();
    store->recreate();   // in this benchmark's folder
    qint64 top = 1000000;
    for (auto _ : state) {
        const QList<Notice> rows = Notice_MarketViewController::rowsToStore(reply(top, 100), QStringLiteral("3086"), QStringLiteral("测试市场"));
        benchmark::DoNotOptimize(store->saveNotices(rows));
        top -= 1000;
    }
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_StoreReplyWithPlaceholders)->Unit(benchmark::kMillisecond);

void BM_HistoryWalkOverTenThousandRows(benchmark::State& state)
{
    QTemporaryDir dir;
    Paths::overrideAll(dir.path());
    auto store = News_NoticeDBManager::getSharedInstance();
    store->recreate();   // in this benchmark's folder
    QList<Notice> rows;
    for (qint64 n = 1; n <= 10000; ++n) rows << reply(n, 1);
    store->saveNotices(Notice_MarketViewController::rowsToStore(rows, QStringLiteral("3086"), QStringLiteral("测试市场")));
    Notice_MarketViewController screen;
    qint64 from = 10000;
    for (auto _ : state) {
        const auto page = screen.queryHistoryDataWithMarketID(QStringLiteral("3086"), from, 10);
        if (!page || page->size() != 10) state.SkipWithError("the walk left the store");
        from = from > 20 ? from - 10 : 10000;
    }
    state.SetLabel("target < 10 ms");
}
BENCHMARK(BM_HistoryWalkOverTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
