// The main of every test executable. QORV_TEST_SCREENS (set by qorv_test) says whether
// the executable links the screen layer: only then does it run on a QApplication and
// have alerts to close.
#include "platform/DispatchQueue.h"
#include "platform/RetiredQueues.h"
#include "platform/ResetHooks.h"
#include "platform/SanitizerDefaults.h"
#include "support/TestSupport.h"

#if QORV_TEST_SCREENS
#include "platform/ui/AlertController.h"

#include <QApplication>
#endif

#include <QElapsedTimer>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// After each test, whatever it left behind goes before the next one starts: the work
// still queued on the main queue, the alerts it left open, the shared instances and
// the process state registered with ResetHooks. Tests of one executable share a
// process (as the application's screens do), so a leftover would otherwise show up as
// another test's failure.
class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Exchanges a test's screens handed to the shared background queue finish first
        // (on a busy machine one may not even have started): their outcome, an alert
        // included, belongs to this test, not to the next one. Bounded, so a job that
        // never ends costs a moment, not the run.
        QElapsedTimer waited;
        waited.start();
        while (!qorv::DispatchQueue::global().waitForDone(5) && waited.elapsed() < 10000)
            qorv::test::drainMainQueue();
        // So with the queues a test's screens retired: their last exchanges end first.
        while (!qorv::retiredQueues().waitForDone(5) && waited.elapsed() < 10000)
            qorv::test::drainMainQueue();
        qorv::test::drainMainQueue();
#if QORV_TEST_SCREENS
        qorv::AlertController::dismissPresentedAlerts();
        qorv::test::drainMainQueue();
#endif
        qorv::ResetHooks::runAll();
        qorv::test::drainMainQueue();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The test environment is set here rather than by the runner, so a test executable
    // started by hand behaves as under ctest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 0);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QORV_RESOURCES", QORV_TEST_RESOURCES, 0);
    ::testing::InitGoogleTest(&argc, argv);
#if QORV_TEST_SCREENS
    static int appArgc = 1;
    static char appName[] = "qorv-tests";
    static char* appArgv[] = {appName, nullptr};
    new QApplication(appArgc, appArgv);   // lives for the whole test executable
    QCoreApplication::setApplicationName(QStringLiteral("qorv-tests"));
#endif
    qorv::test::ensureApplication();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    const int status = RUN_ALL_TESTS();
    // The leak check at exit stops every thread to read its stack, and a thread that ends
    // meanwhile can crash that check (seen once on a loaded machine, after every test had
    // passed). The pools' idle threads end on their own timer, at any moment: they are
    // ended here, before the check.
    qorv::DispatchQueue::global().waitForDone(10000);
    qorv::retiredQueues().waitForDone(10000);
    QThreadPool::globalInstance()->waitForDone(10000);
    return status;
}
