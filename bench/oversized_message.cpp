// links: HttpTrade platform_ui
// A failed logon whose MESSAGE is 1 or 20 MB of GB18030 text, as the trader meets it: the
// reply read off the wire on the exchange's thread (a synchronous send over a canned
// exchange), then on the GUI thread the error alert that shows the message, presented in
// a phone window, laid out and painted once.
//
// Reported per message: the GUI thread's step (gui_ms: from the reply in hand to the alert
// painted; the window answers nothing meanwhile), the characters the reply kept
// (kept_chars), whether the alert's buttons lie inside the window (buttons_in_window), and
// the most heap held at once above what was held before (peak_MB).
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/TextCodec.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ViewController.h"

#include "BenchMain.h"
#include "CannedExchange.h"
#include "HeapPeak.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

using namespace qorv;

namespace {

QByteArray refusedLogon(qint64 messageBytes)
{
    const QByteArray sentence = encodeGB18030(QStringLiteral("服务器返回了一段很长很长的出错信息，"));
    QByteArray message;
    message.reserve(messageBytes);
    while (message.size() + sentence.size() <= messageBytes) message += sentence;
    return "<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name=\"user_login\"><RESULT><RETCODE>-2</RETCODE>"
           "<MESSAGE>" + message + "</MESSAGE></RESULT></REP></DWIK_MOBILE>";
}

void BM_RefusedLogonWithAnOversizedMessage(benchmark::State& state)
{
    const qint64 megabytes = state.range(0);
    const QByteArray body = refusedLogon(megabytes * 1024 * 1024);
    HttpExchange::setCurrent(std::make_shared<CannedExchange>(body));
    HttpTrade transport(QStringLiteral("http://127.0.0.1:1/bench"));
    double guiMs = 0, peakMb = 0, kept = 0, inWindow = 0;
    for (auto _ : state) {
        MainWindow window;
        window.setRootViewController(new ViewController);
        window.resize(390, 844);
        window.show();
        QApplication::processEvents();
        {
            bench::HeapPeak heap;
            LogonReqVO request;
            auto reply = transport.sendSync<LogonRepVO>(&request);
            const QString message = reply.ok() && reply->result ? reply->result->retMessage : QString();
            kept = message.size();
            reply = {};
            QElapsedTimer gui;
            gui.start();
            auto* alert = new AlertController(QStringLiteral("提示信息"), message);
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Cancel);
            AlertController::presentOnKeyWindow(alert, false);
            QApplication::processEvents();
            (void)window.grab();
            guiMs = static_cast<double>(gui.nsecsElapsed()) / 1e6;
            Button* ok = alert->buttonForAction(alert->actions().value(0));
            inWindow = ok && window.rect().contains(QRect(ok->mapTo(&window, QPoint()), ok->size())) ? 1 : 0;
            peakMb = heap.megabytes();
            AlertController::dismissPresentedAlerts();
            QApplication::processEvents();
        }
    }
    HttpExchange::setCurrent(nullptr);
    state.counters["reply_MB"] = static_cast<double>(body.size()) / (1024.0 * 1024.0);
    state.counters["kept_chars"] = kept;
    state.counters["buttons_in_window"] = inWindow;
    state.counters["gui_ms"] = guiMs;
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_RefusedLogonWithAnOversizedMessage)
    ->ArgNames({"MB"})
    ->Args({1})
    ->Args({20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
