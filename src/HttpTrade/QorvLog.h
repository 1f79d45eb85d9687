#pragma once
// The one logging call of the whole client. Lines go to the console and to the daily
// file "logs/<application><yyyy-MM-dd>.log" under Paths::temporary().
#include "HttpTrade/QorvLogMessage.h"
#include "platform/Format.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace qorv {

enum QorvLogFlag : int {
    QorvLogFlagError = 1,
    QorvLogFlagWarn = 2,
    QorvLogFlagInfo = 4,
    QorvLogFlagDebug = 8,
    QorvLogFlagVerbose = 16,
};
// Caller levels: masks of the flags a caller writes (recorded, never filtered on).
inline constexpr int QorvLogLevelWarn = 3;
inline constexpr int QorvLogLevelInfo = 7;

class QorvLog {
public:
    // A null message writes nothing. Every call site passes asynchronous = true: the
    // caller then only pays for formatting and handing the record to the "log.qorv"
    // writer; with false the line is written before the call returns.
    static void log(bool asynchronous, int level, int flag, const char* file, const char* function, int line,
                    const QString& message);

    template <typename... Args>
    static void logf(bool asynchronous, int level, int flag, const char* file, const char* function, int line,
                     const QString& fmt, const Args&... args)
    {
        if (fmt.isNull()) return;
        log(asynchronous, level, flag, file, function, line, format(fmt, args...));
    }

    // Hands a record to the "log.qorv" writer (console, then file).
    static void queueLogMessage(QorvLogMessage message);

    // Waits until every record queued so far has been written (tests, shutdown).
    static void flush();

    // Console output of the logger. Tests replace it to read what the console got; a
    // null sink restores standard error. A sink runs on the writer thread and must not
    // log itself.
    using ConsoleSink = std::function<void(const QByteArray&)>;
    static void setConsoleSink(ConsoleSink sink);
    static void writeToConsole(const QByteArray& bytes);

    // Writes what is queued, then forgets the file logger and the application name so
    // the next record starts a new "run" under the folders and clock in force then.
    static void resetForTests();
};

} // namespace qorv

#define QORV_LOG(flag, fmt, ...) \
    ::qorv::QorvLog::logf(true, ::qorv::QorvLogLevelInfo, (flag), __FILE__, __func__, __LINE__, QStringLiteral(fmt) __VA_OPT__(, ) __VA_ARGS__)
#define QORV_LOG_ERROR(fmt, ...) QORV_LOG(::qorv::QorvLogFlagError, fmt __VA_OPT__(, ) __VA_ARGS__)
#define QORV_LOG_WARN(fmt, ...) QORV_LOG(::qorv::QorvLogFlagWarn, fmt __VA_OPT__(, ) __VA_ARGS__)
#define QORV_LOG_INFO(fmt, ...) QORV_LOG(::qorv::QorvLogFlagInfo, fmt __VA_OPT__(, ) __VA_ARGS__)
#define QORV_LOG_DEBUG(fmt, ...) QORV_LOG(::qorv::QorvLogFlagDebug, fmt __VA_OPT__(, ) __VA_ARGS__)
