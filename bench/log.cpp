// links: HttpTrade
// The caller's cost of one asynchronous log call: formatting the message, stamping and
// handing the record to the "log.qorv" writer. Writing (console, file) happens on the
// writer thread and is kept out of the measured time by draining the queue while the
// timer is paused.
#include "HttpTrade/QorvLog.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qorv;

namespace {

constexpr int kDrainEvery = 4096;

struct LogSetup {
    QTemporaryDir dir;
    LogSetup()
    {
        Paths::overrideAll(dir.path());
        QorvLog::resetForTests();
        QorvLog::setConsoleSink([](const QByteArray&) {});   // the terminal is not what is measured
    }
    ~LogSetup()
    {
        QorvLog::flush();
        QorvLog::resetForTests();
        QorvLog::setConsoleSink(nullptr);
        Paths::reset();
    }
};

void drain(benchmark::State& state, int64_t& n)
{
    if (++n % kDrainEvery) return;
    state.PauseTiming();
    QorvLog::flush();
    state.ResumeTiming();
}

// A typical line: the error report every screen and thread writes.
void BM_AsyncLogFormatted(benchmark::State& state)
{
    LogSetup setup;
    const QString cls = QStringLiteral("TimebargainM6_CommodityQuotationThread");
    const QString err = QStringLiteral("连接服务器超时, 请检查网络");
    int64_t n = 0;
    for (auto _ : state) {
        QORV_LOG_ERROR("%@ occur error=%@", cls, err);
        drain(state, n);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AsyncLogFormatted);

// The same with the message already formatted: the logger's own share.
void BM_AsyncLogPreformatted(benchmark::State& state)
{
    LogSetup setup;
    const QString message = QStringLiteral("POST http://127.0.0.1:8080/tradeweb/httpXmlServlet 耗时 35 ms");
    int64_t n = 0;
    for (auto _ : state) {
        QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, __FILE__, __func__, __LINE__, message);
        drain(state, n);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AsyncLogPreformatted);

} // namespace

BENCHMARK_MAIN();
