#pragma once
// Shared test helpers: one application object per test executable (a QApplication when
// it has screens, else a QCoreApplication), fresh folders and settings per test, and a
// pump of the main queue until a condition holds.
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace qorv::test {

// Creates the application object on first call (the main of a test executable with
// screens makes a QApplication before any test runs).
void ensureApplication();

// Runs what the main queue holds, what that queues, and the deletions it asked for,
// until nothing is left (timers that are not due yet stay).
void drainMainQueue();

// Runs queued main-queue work until pred() holds or timeoutMs passes (real time). The
// default only bounds a test that fails: a sanitizer build on a loaded two-core machine
// can take seconds for what a quiet one does in milliseconds, and a passing test never
// waits for it.
bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 20000);
// Runs whatever is queued right now, and what that queues, for up to ms.
void pumpFor(int ms);

// A fixture base: the application object, Paths pointed into a fresh temporary directory,
// run-time settings cleared.
class QorvTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString tempPath() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// Reads a whole file (empty when absent).
QByteArray readFile(const QString& path);

} // namespace qorv::test
