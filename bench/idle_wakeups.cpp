// links: Quotation platform_ui
// What the quotation side of an idle client costs: the module connected to the built demo
// exchange, the quotation tab's list of the time-bargain market on screen in a phone-sized
// window, nobody touching anything. Reported: wake-ups per second, the sum over the process's
// threads of voluntary context switches (/proc/self/task/*/status) over 10 s of real time
// after 5 s to settle (target: at most 2 a second). The demo exchange is a separate
// process and not counted; it is found beside this program's build tree or at
// QORV_DEMO_EXCHANGE. Run it with QT_QPA_PLATFORM=offscreen.
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_TradeModeScreen.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTimer>

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <cstdio>

using namespace qorv;

namespace {

// Voluntary context switches of every thread of this process so far.
qint64 wakeUps()
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;   // a thread that just ended
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) total += line.mid(24).trimmed().toLongLong();
    }
    return total;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The demo exchange on free ports; its quotation port, or 0.
int startDemo(QProcess& demo)
{
    QString program = qEnvironmentVariable("QORV_DEMO_EXCHANGE");
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/demo-exchange/demo-exchange");
    demo.start(program, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--trade-port"), QStringLiteral("0"),
                         QStringLiteral("--quote-port"), QStringLiteral("0")});
    static const QRegularExpression announced(QStringLiteral("quotation at 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray out;
    QDeadlineTimer deadline(60'000);
    while (demo.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (!demo.waitForReadyRead(1000)) continue;
        out += demo.readAllStandardOutput();
        const auto match = announced.match(QString::fromUtf8(out));
        if (match.hasMatch()) return match.captured(1).toInt();
    }
    return 0;
}

void BM_IdleQuoteList(benchmark::State& state)
{
    QProcess demo;
    const int port = startDemo(demo);
    if (port == 0) {
        state.SkipWithError("the demo exchange did not start");
        return;
    }
    QuotationStartVO start;
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QString::number(port);
    start.httpPort = QStringLiteral("0");
    start.tradeModuleArray = {{QStringLiteral("4"), QStringLiteral("订单交易")}};
    start.allMarketInfoArray = {{QStringLiteral("3086"), QStringLiteral("演示"), QString(), QStringLiteral("4|41;1|11;3|31")}};
    start.signalMarketID = QStringLiteral("-1");
    QuotationCommunicate::setUserID(QStringLiteral("demo001"));
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    runFor(3000);   // connected, the market tables in
    // The quotation tab's list on the time-bargain market, shown as the tab shows it.
    MainWindow window;
    window.resize(390, 844);
    auto* screen = new Quotation_TradeModeScreen(QStringLiteral("行情"));
    screen->setIndex(0);
    window.setRootViewController(new NavigationController(screen));
    window.show();
    runFor(5000);   // the list's first answers in
    const bool connected = Quotation_MemoryData::getInstance()->isConnectSuccessful.load();
    const auto memory = Quotation_MemoryData::getInstance();
    double perSecond = 0;
    qint64 sent = 0;
    qint64 received = 0;
    for (auto _ : state) {
        // The send and receive threads' turns show the list's refreshes did go out and
        // come back while the wake-ups were counted.
        const qint64 sentBefore = memory->sendThread()->loopTurns();
        const qint64 receivedBefore = memory->receiveThread()->loopTurns();
        QElapsedTimer elapsed;
        elapsed.start();
        const qint64 before = wakeUps();
        runFor(10'000);
        perSecond = static_cast<double>(wakeUps() - before) * 1000.0 / static_cast<double>(elapsed.elapsed());
        sent = memory->sendThread()->loopTurns() - sentBefore;
        received = memory->receiveThread()->loopTurns() - receivedBefore;
    }
    state.counters["wakeups_per_s"] = perSecond;
    state.counters["requests_sent"] = static_cast<double>(sent);
    state.counters["messages_received"] = static_cast<double>(received);
    state.counters["connected"] = connected ? 1 : 0;
    state.counters["rows"] = screen->model()->rowCount();
    std::printf("idle quote list: %.2f wake-ups per second; %lld requests sent, %lld messages received (connected: %s)\n",
                perSecond, static_cast<long long>(sent), static_cast<long long>(received), connected ? "yes" : "no");
    facade.reset();
    demo.terminate();
    demo.waitForFinished(5000);
}
BENCHMARK(BM_IdleQuoteList)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
