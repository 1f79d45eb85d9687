#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/FakeHttpServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>

namespace qorv::test {

void ensureApplication()
{
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    static int argc = 1;
    static char name[] = "qorv-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);   // lives for the whole test executable
    QCoreApplication::setApplicationName(QStringLiteral("qorv-tests"));
}

bool pumpUntil(const std::function<bool()>& pred, int timeoutMs)
{
    ensureApplication();
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        QThread::msleep(1);
    }
    return true;
}

void pumpFor(int ms)
{
    ensureApplication();
    QElapsedTimer timer;
    timer.start();
    do {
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
