/*
 * Runs the logger under a hand-set clock with its console output captured, then compares the bytes
 * it leaves in the daily file and on the console. The fixture swaps process-wide state
 * (application name and domain, clock, console sink, the logger's own state) before a test.
 * Records logged with true as the first argument are queued for a writer thread, so a test flushes
 * before it reads. A call to resetForTests() plays the end of a process: the next record finds its
 * file again as a fresh start would. Two tests also build the record class directly and look at
 * the text it renders.
 */
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/QorvLogMessage.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace qorv;
using qorv::test::readFile;

namespace {

// A local time with no zone given, so rendered lines carry the machine's own zone. The odd 123
// milliseconds show that the fraction is printed, and the date also fixes the file name and the
// ages in the clean-up test.
const QDateTime kStart(QDate(2026, 1, 5), QTime(9, 0, 0, 123));
// The domain set in SetUp with its labels reversed (quilvarhan.com becomes com.quilvarhan), then a
// dot, the application name, the clock's date and ".log".
const char* const kFileName = "com.quilvarhan.qorv-client2026-01-05.log";

// The device's zone as the line shows it (the machine's own, whatever it is).
QString zone(const QDateTime& t)
{
    return t.timeZoneAbbreviation();
}

// The console sink holds a pointer to this fixture and can be called from the logger's writer
// thread, so it has to be detached before the members go.
class LogTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        savedDomain_ = QCoreApplication::organizationDomain();
        savedName_ = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationDomain(QStringLiteral("quilvarhan.com"));
        QCoreApplication::setApplicationName(QStringLiteral("qorv-client"));
        clock_ = std::make_shared<ManualClock>(kStart);
        // The clock and the names must be in place before a test logs, since the file name and the
        // time stamps come from them.
        Clock::setCurrent(clock_);
        QorvLog::resetForTests();
        // The sink can run on the writer thread while a test reads console_, hence the lock here
        // and in console().
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker l(&consoleMutex_);
            console_ += bytes;
        });
    }

    void TearDown() override
    {
        // Flush comes first: queued records still go to the sink, which uses this fixture's
        // members. After that the sink can be taken away and the logger reset.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        QorvLog::resetForTests();
        QCoreApplication::setOrganizationDomain(savedDomain_);
        QCoreApplication::setApplicationName(savedName_);
        QorvTest::TearDown();
    }

    QString logsDir() const { return Paths::temporary() + QStringLiteral("/logs"); }
    QString logFile(const char* name = kFileName) const { return logsDir() + u'/' + QString::fromUtf8(name); }
    // Hands out a copy taken under the lock, so bytes arriving later do not change what a test is
    // looking at.
    QByteArray console()
    {
        QMutexLocker l(&consoleMutex_);
        return console_;
    }

    std::shared_ptr<ManualClock> clock_;
    QString savedDomain_, savedName_;
    QMutex consoleMutex_;
    QByteArray console_;
};

TEST_F(LogTest, WritesTheLineToConsoleAndDailyFile)
{
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "Trade/HTTPCommunicate.m", "-[HTTPCommunicate post:]", 12,
                 QStringLiteral("共 3 条"));
    QorvLog::flush();

    // The escapes are the UTF-8 bytes of the two Chinese characters in the message. Spelling them
    // out pins the encoding of both outputs, whatever QString does in between.
    const QByteArray expected = "2026-01-05 09:00:00.123 " + zone(kStart).toUtf8() +
                                " [INFO file=Trade/HTTPCommunicate.m function=-[HTTPCommunicate post:] lineNumber=12] "
                                "\xE5\x85\xB1 3 \xE6\x9D\xA1\n";
    EXPECT_EQ(readFile(logFile()), expected);
    EXPECT_EQ(console(), expected);
}

TEST_F(LogTest, MacroFillsFileFunctionLineAndFormat)
{
    // The macro call must stay on the line directly after this one. Anything put between them,
    // even a comment, makes the expected number wrong.
    const int line = __LINE__ + 1;
    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TimebargainM6_SystemTimeThread"), QStringLiteral("超时"));
    QorvLog::flush();

    const QString text = QString::fromUtf8(readFile(logFile()));
    // A gtest body is compiled as a method called TestBody, so that is the function name the macro
    // picks up. The check is split into tail and start, which leaves the zone between them
    // unchecked.
    const QString tail = QStringLiteral(" [ERROR file=%1 function=TestBody lineNumber=%2] "
                                        "TimebargainM6_SystemTimeThread occur error=超时\n")
                             .arg(QString::fromUtf8(__FILE__))
                             .arg(line);
    EXPECT_TRUE(text.endsWith(tail)) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("2026-01-05 09:00:00.123 "))) << text.toStdString();
}

// An inner break is kept and does not count as the ending one: "a\nb" becomes "a\nb\n". An empty
// message still gives a line, unlike a null one, which writes nothing at all.
TEST_F(LogTest, LineBreakIsAppendedOnlyWhenMissing)
{
    struct Case {
        QString message;
        QByteArray written;
    } cases[] = {
        {QStringLiteral("abc"), "abc\n"},
        {QStringLiteral("abc\n"), "abc\n"},
        {QStringLiteral("a\nb"), "a\nb\n"},
        {QStringLiteral(""), "\n"},
    };
    for (const Case& c : cases) {
        // Reset before removing: a logger that still held the file open would go on writing to the
        // deleted one, and the read below would find nothing.
        QorvLog::resetForTests();
        QFile::remove(logFile());
        QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagWarn, "f.m", "fn", 1, c.message);
        QorvLog::flush();
        const QByteArray text = readFile(logFile());
        EXPECT_TRUE(text.endsWith("lineNumber=1] " + c.written)) << text.toStdString();
    }
}

TEST_F(LogTest, FlagNamesAndLevelNeverFilters)
{
    // Flags are single bits and are matched whole, so 3 (ERROR and WARN together) is named NONE,
    // like 0 and the unassigned 32.
    struct Case {
        int flag;
        const char* name;
    } cases[] = {{1, "ERROR"}, {2, "WARN"}, {4, "INFO"}, {8, "DEBUG"}, {16, "VERBOSE"}, {32, "NONE"}, {0, "NONE"}, {3, "NONE"}};
    for (const Case& c : cases) {
        // Level 3 (errors and warnings) still writes every flag: the level is only recorded.
        QorvLog::log(true, QorvLogLevelWarn, c.flag, "f.m", "fn", c.flag, QStringLiteral("m"));
    }
    QorvLog::flush();
    const QList<QByteArray> lines = readFile(logFile()).split('\n');
    // Eight records end in eight line breaks, so the split gives nine pieces, the last one empty.
    // The flag doubles as the line number, which ties each line to its case.
    ASSERT_EQ(lines.size(), int(std::size(cases)) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QByteArray want = QByteArray(" [") + cases[i].name + " file=f.m function=fn lineNumber=" +
                                QByteArray::number(cases[i].flag) + "] m";
        EXPECT_TRUE(lines[int(i)].endsWith(want)) << lines[int(i)].toStdString();
    }
}

TEST_F(LogTest, NilMessageOrFormatWritesNothing)
{
    // A null QString stands for a nil message. The second call shows that a null format drops the
    // record even though an argument was given.
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 3, QString());
    QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 4, QString(), QStringLiteral("x"));
    QorvLog::flush();
    EXPECT_TRUE(readFile(logFile()).isEmpty());
    EXPECT_TRUE(console().isEmpty());
}

TEST_F(LogTest, SynchronousCallHasWrittenWhenItReturns)
{
    // With false as the first argument the line is written before the call returns, so this test
    // reads the file without a flush.
    QorvLog::log(false, QorvLogLevelInfo, QorvLogFlagDebug, "f.m", "fn", 5, QStringLiteral("now"));
    EXPECT_TRUE(readFile(logFile()).endsWith("[DEBUG file=f.m function=fn lineNumber=5] now\n"));
}

TEST_F(LogTest, TwoRunsOfOneDayAppendToTheSameFile)
{
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("first run"));
    QorvLog::resetForTests();   // the process ends; a new one starts the same day
    // 3,600,000 ms is one hour: the second stamp reads 10:00:00.123 while the date, and so the
    // file name, stays the same.
    clock_->advance(3600 * 1000);
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 2, QStringLiteral("second run"));
    QorvLog::flush();

    const QList<QByteArray> lines = readFile(logFile()).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("2026-01-05 09:00:00.123 ") && lines[0].endsWith("first run"));
    EXPECT_TRUE(lines[1].startsWith("2026-01-05 10:00:00.123 ") && lines[1].endsWith("second run"));
}

TEST_F(LogTest, RunPastMidnightKeepsTheFileOfItsFirstDay)
{
    // advance() takes a distance, so the target time is turned into milliseconds from kStart:
    // 14:59:59.377 later. The further 1000 ms below crosses midnight to 00:00:00.500.
    clock_->advance(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59, 500)).toMSecsSinceEpoch() - kStart.toMSecsSinceEpoch());
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("before"));
    clock_->advance(1000);
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 2, QStringLiteral("after"));
    QorvLog::flush();

    const QList<QByteArray> lines = readFile(logFile()).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("2026-01-05 23:59:59.500 "));
    EXPECT_TRUE(lines[1].startsWith("2026-01-06 00:00:00.500 ") && lines[1].endsWith("after"));
    // The date in the name is settled by the run's first record. Later stamps move on to the next
    // day, but no second file appears.
    EXPECT_FALSE(QFile::exists(logFile("com.quilvarhan.qorv-client2026-01-06.log")));
}

TEST_F(LogTest, ApplicationNameNamesTheFile)
{
    // The domain is reversed label by label: trade.quilvarhan.com gives com.quilvarhan.trade. With
    // an empty domain the application name is not used either, so the last case depends on the
    // name of the test executable.
    struct Case {
        const char* domain;
        const char* app;
        const char* file;
    } cases[] = {
        {"quilvarhan.com", "qorv-client", "com.quilvarhan.qorv-client2026-01-05.log"},
        {"trade.quilvarhan.com", "qorv", "com.quilvarhan.trade.qorv2026-01-05.log"},
        // No bundle identifier: the process name.
        {"", "qorv-client", "test_HttpTrade2026-01-05.log"},
    };
    for (const Case& c : cases) {
        QorvLog::resetForTests();
        QCoreApplication::setOrganizationDomain(QString::fromUtf8(c.domain));
        QCoreApplication::setApplicationName(QString::fromUtf8(c.app));
        QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("x"));
        QorvLog::flush();
        EXPECT_TRUE(readFile(logFile(c.file)).endsWith("] x\n")) << c.file;
    }
}

// Age is read from the date in the file name: the files here are all created now, so their
// modification times could not tell them apart. Against 5 January, 28 December is eight days back
// and goes, while 29 December is seven and stays. The prefix does not matter, as old-name shows,
// but the .log ending and a valid date do.
TEST_F(LogTest, StartRemovesOnlyLogFilesOlderThanSevenDays)
{
    ASSERT_TRUE(QDir().mkpath(logsDir()));
    ASSERT_TRUE(QDir().mkpath(logsDir() + QStringLiteral("/2025-01-01.log")));   // a folder, not a log
    struct Case {
        const char* name;
        bool kept;
    } cases[] = {
        {"com.quilvarhan.qorv-client2025-12-28.log", false},   // eight days old
        {"com.quilvarhan.qorv-client2025-12-29.log", true},    // seven days old
        {"com.quilvarhan.qorv-client2026-01-04.log", true},
        {"com.quilvarhan.qorv-client2026-01-05.log", true},    // today's, from an earlier run
        {"com.quilvarhan.qorv-client2026-02-01.log", true},    // dated ahead
        {"old-name2025-06-01.log", false},
        {"notes2025-06-01.txt", true},
        {"readme.log", true},
        {"2025-13-45.log", true},                               // not a date
    };
    for (const Case& c : cases) {
        QFile f(logFile(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old line\n");
    }
    // Nothing has been logged since SetUp's reset, so this is the record that starts the run and
    // triggers the clean-up. The sample files have to exist before it.
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("x"));
    QorvLog::flush();
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(logFile(c.name)), c.kept) << c.name;
    EXPECT_TRUE(QDir(logsDir() + QStringLiteral("/2025-01-01.log")).exists());
    // Today's file from the earlier run is appended to, not truncated.
    EXPECT_TRUE(readFile(logFile()).startsWith("old line\n2026-01-05 09:00:00.123 "));
}

TEST_F(LogTest, FolderThatCannotBeMadeLeavesConsoleOutput)
{
    // A folder cannot be created where a plain file already has the name. The record must still
    // reach the console, and the blocking file must be left as it was, still empty.
    QFile blocker(logsDir());   // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagError, "f.m", "fn", 9, QStringLiteral("still seen"));
    QorvLog::flush();
    EXPECT_TRUE(console().endsWith("[ERROR file=f.m function=fn lineNumber=9] still seen\n"));
    EXPECT_TRUE(QFileInfo(logsDir()).isFile());
    EXPECT_EQ(readFile(logsDir()), QByteArray());
}

TEST_F(LogTest, FailedWriteIsReportedOnTheConsoleAndLoggingGoesOn)
{
    ASSERT_TRUE(QDir().mkpath(logsDir()));
    // On Linux /dev/full can be opened but fails each write with "no space left". Linking it under
    // the log's name makes the logger fail at writing, not at opening.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), logFile()));   // every write fails: disk full
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("one"));
    // Flushing between the records keeps their writes apart, so that two failures are reported and
    // the count below is exactly 2.
    QorvLog::flush();
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 2, QStringLiteral("two"));
    QorvLog::flush();
    const QByteArray out = console();
    EXPECT_TRUE(out.contains("lineNumber=1] one\n"));
    EXPECT_TRUE(out.contains("lineNumber=2] two\n"));
    EXPECT_EQ(out.count("exception"), 2) << out.toStdString();
}

TEST_F(LogTest, RecordsFromManyThreadsStayWhole)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 250;
    // Long lines make it likelier that a record cut up or mixed with another would show. The
    // threads share the payload by reference, which holds because they are joined before it goes
    // out of scope.
    const QString payload(1500, u'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &payload] {
            for (int n = 0; n < kPerThread; ++n)
                QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", n, QStringLiteral("t%d-%d %@"), t, n,
                              payload);
        });
    }
    // Join before the flush: a record queued after it might be missing from the file when it is
    // read.
    for (auto& th : threads) th.join();
    QorvLog::flush();

    QList<QByteArray> lines = readFile(logFile()).split('\n');
    ASSERT_EQ(lines.size(), kThreads * kPerThread + 1);
    // The piece after the final line break is empty and would fail the checks in the loop, so it
    // is taken off: 2001 pieces leave 2000 records.
    EXPECT_TRUE(lines.takeLast().isEmpty());
    QSet<QByteArray> seen;
    const QByteArray tail = ' ' + payload.toUtf8();
    for (const QByteArray& line : lines) {
        ASSERT_TRUE(line.startsWith("2026-01-05 09:00:00.123 ") && line.endsWith(tail)) << line.left(200).toStdString();
        // Takes the first word after the header, such as "t3-17". As 2000 lines must give 2000
        // different words, a lost record cannot be hidden by a doubled one. The order of the
        // records is left open.
        seen.insert(line.mid(line.indexOf("] ") + 2).split(' ').first());
    }
    EXPECT_EQ(seen.size(), kThreads * kPerThread);
}

TEST(LogMessage, KeepsGivenTimeOrStampsNowAndNamesTheThread)
{
    auto clock = std::make_shared<ManualClock>(kStart);
    Clock::setCurrent(clock);
    // A summer date, whose zone abbreviation may differ from kStart's, so the expected text below
    // asks for the zone of this very time.
    const QDateTime given(QDate(2025, 7, 1), QTime(8, 30, 0, 5));
    const QorvLogMessage withTime(QStringLiteral("m\n"), 7, 1, "f.m", "fn", 3, given);
    const QorvLogMessage now(QStringLiteral("m\n"), 7, 1, "f.m", "fn", 3);
    EXPECT_EQ(withTime.timestamp(), given);
    EXPECT_EQ(now.timestamp(), kStart);
    EXPECT_EQ(withTime.description(),
              QStringLiteral("2025-07-01 08:30:00.005 %1 [ERROR file=f.m function=fn lineNumber=3] m\n").arg(zone(given)));

    QString named, unnamed;
    // The name is that of the thread which builds the record. The QThread gets its object name
    // before it starts, while a plain std::thread has none and gives an empty string. Waiting and
    // joining before the strings are read makes a lock unnecessary.
    QThread* thread = QThread::create([&] {
        named = QorvLogMessage(QStringLiteral("m"), 7, 4, "f", "g", 1).threadName();
    });
    thread->setObjectName(QStringLiteral("TimebargainM6_SystemTimeThread"));
    thread->start();
    thread->wait();
    delete thread;
    std::thread plain([&] { unnamed = QorvLogMessage(QStringLiteral("m"), 7, 4, "f", "g", 1).threadName(); });
    plain.join();
    EXPECT_EQ(named, QStringLiteral("TimebargainM6_SystemTimeThread"));
    EXPECT_TRUE(unnamed.isEmpty());
    // The clock is shared by the whole process and this test has no fixture, so it takes its
    // manual clock out itself.
    Clock::setCurrent(nullptr);
}

} // namespace

namespace {

// The owner's bits are left out: whatever remains after masking with this is access granted to
// somebody else.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

TEST_F(LogTest, LogFolderAndFileAreTheUsersAlone)
{
    struct Case {
        const char* name;
        bool folderExists;
        bool fileExists;
    } cases[] = {
        {"first run", false, false},
        {"folder and file left open by an earlier run", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QorvLog::resetForTests();
        QDir(logsDir()).removeRecursively();
        if (c.folderExists) {
            ASSERT_TRUE(QDir().mkpath(logsDir()));
            // Qt's flags use one hex digit each for owner, user, group and others, so 0x7755 still
            // lets group and others read and enter. The logger has to take that away from an
            // existing folder, and likewise from the 0x6644 file.
            ASSERT_TRUE(QFile::setPermissions(logsDir(), QFileDevice::Permissions(0x7755)));
        }
        if (c.fileExists) {
            QFile old(logFile());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_TRUE(QFile::setPermissions(logFile(), QFileDevice::Permissions(0x6644)));
        }
        QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagInfo, "f.m", "fn", 1, QStringLiteral("order 42 placed"));
        QorvLog::flush();
        ASSERT_TRUE(readFile(logFile()).endsWith("order 42 placed\n"));
        EXPECT_EQ(QFileInfo(logsDir()).permissions() & kOthers, QFileDevice::Permissions());
        EXPECT_EQ(QFileInfo(logFile()).permissions() & kOthers, QFileDevice::Permissions());
        // Tightening must not go too far: the logger still has to append to its own file.
        EXPECT_TRUE(QFileInfo(logFile()).permissions().testFlag(QFileDevice::WriteOwner));
    }
}

TEST_F(LogTest, QueuedRecordKeepsFileAndFunctionNamesWhoseTextIsGone)
{
    // Names made at run time (a module's own logging wrapper, say) are freed once the
    // call returns, long before the writer thread renders the line.
    auto file = std::make_unique<std::string>("Modules/Built/At/Run/Time.m");
    auto function = std::make_unique<std::string>("-[Built placeOrder:]");
    const QorvLogMessage record(QStringLiteral("r"), QorvLogLevelInfo, QorvLogFlagInfo, file->c_str(), function->c_str(), 5,
                                kStart);
    QorvLog::log(true, QorvLogLevelInfo, QorvLogFlagWarn, file->c_str(), function->c_str(), 6, QStringLiteral("queued"));
    // Overwriting before freeing makes a kept pointer show up as '#' characters. Freed memory
    // alone might by chance still hold the old text.
    std::fill(file->begin(), file->end(), '#');
    std::fill(function->begin(), function->end(), '#');
    file.reset();
    function.reset();

    EXPECT_STREQ(record.file(), "Modules/Built/At/Run/Time.m");
    EXPECT_STREQ(record.function(), "-[Built placeOrder:]");
    EXPECT_TRUE(record.description().contains(QStringLiteral("file=Modules/Built/At/Run/Time.m function=-[Built placeOrder:] ")));
    QorvLog::flush();
    EXPECT_TRUE(readFile(logFile()).endsWith("[WARN file=Modules/Built/At/Run/Time.m function=-[Built placeOrder:] "
                                             "lineNumber=6] queued\n"));

    // No name given stays "no name", as before.
    const QorvLogMessage anonymous(QStringLiteral("a"), QorvLogLevelInfo, QorvLogFlagInfo, nullptr, nullptr, 1, kStart);
    // A missing name stays a null pointer and does not turn into an empty string; it becomes
    // "(null)" when the line is rendered.
    EXPECT_EQ(anonymous.file(), nullptr);
    EXPECT_TRUE(anonymous.description().contains(QStringLiteral("file=(null) function=(null) ")));
}

} // namespace
