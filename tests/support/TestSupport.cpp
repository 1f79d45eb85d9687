#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/EventWait.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/FakeHttpServer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

namespace qorv::test {

void ensureApplication()
{
    // The main of an executable with screens has made its QApplication already; the
    // others run on a QCoreApplication, as a library without screens would.
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qorv-tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);   // lives for the whole test executable
    QCoreApplication::setApplicationName(QStringLiteral("qorv-tests"));
}

void drainMainQueue()
{
    // What is queued now may queue more (a reply posts its callback, which presents an
    // alert); run until a pass finds nothing new, but never forever.
    for (int pass = 0; pass < 50; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QCoreApplication::eventDispatcher() ||
            !QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

bool pumpUntil(const std::function<bool()>& pred, int timeoutMs)
{
    ensureApplication();
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs) return pred();
        // Asleep until something falls due; a state a worker sets posts nothing, so it is
        // asked again within a millisecond all the same. Then all that is due, before the
        // next question.
        runNextOrWait(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

void pumpFor(int ms)
{
    ensureApplication();
    QElapsedTimer timer;
    timer.start();
    do {
        // Asleep until the next event rather than round again at once: a test waiting out
        // a timer leaves the core to the one beside it.
        runNextOrWait(int(ms - timer.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
    } while (timer.elapsed() < ms);
}

void QorvTest::SetUp()
{
    ensureApplication();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    Paths::overrideAll(dir_->path());
    Settings::reset();
    // A failed exchange probes the network to tell 3 from 4; tests never leave the
    // machine, so the probe points at a local port where nothing listens.
    Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl),
                       QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort()));
    Clock::setCurrent(nullptr);
}

void QorvTest::TearDown()
{
    pumpFor(0);
    Settings::reset();
    Clock::setCurrent(nullptr);
    Paths::reset();
    dir_.reset();
}

QString QorvTest::tempPath() const
{
    return dir_->path();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace qorv::test
