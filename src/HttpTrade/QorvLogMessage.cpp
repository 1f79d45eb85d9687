/*
 * Splits the work of a log record in two: construction stamps the time and thread name on the
 * calling thread, and description() later turns them into text. The shorter constructor hands an
 * invalid QDateTime to the longer one, which takes that as now.
 */
#include "HttpTrade/QorvLogMessage.h"

#include "platform/Clock.h"
#include "platform/Format.h"

#include <QThread>

namespace qorv {

namespace {

qint64 nowMs()
{
    // The system clock is asked directly: building a local QDateTime on every call
    // would cost the caller more than the rest of a log call together.
    const std::shared_ptr<Clock> clock = Clock::current();
    // A Clock of another class is asked through now(), so a substituted time still reaches the
    // record.
    if (dynamic_cast<SystemClock*>(clock.get())) return QDateTime::currentMSecsSinceEpoch();
    return clock->now().toMSecsSinceEpoch();
}

QString currentThreadName()
{
    // Has to run while the record is made: asked later, on the writer thread, it would name that
    // thread instead.
    QThread* thread = QThread::currentThread();
    return thread ? thread->objectName() : QString();
}

} // namespace

QorvLogMessage::QorvLogMessage(QString logMsg, int level, int flag, const char* file, const char* function, int line)
    : QorvLogMessage(std::move(logMsg), level, flag, file, function, line, QDateTime())
{
}

QorvLogMessage::QorvLogMessage(QString logMsg, int level, int flag, const char* file, const char* function, int line,
                               const QDateTime& timestamp)
    : logMsg_(std::move(logMsg)),
      logLevel_(level),
      logFlag_(flag),
      file_(file),
      function_(function),
      lineNumber_(line),
      timestampMs_(timestamp.isValid() ? timestamp.toMSecsSinceEpoch() : nowMs()),
      threadName_(currentThreadName())
{
}

QDateTime QorvLogMessage::timestamp() const
{
    return QDateTime::fromMSecsSinceEpoch(timestampMs_, Qt::LocalTime);
}

QString QorvLogMessage::flagName(int flag)
{
    // Whole values are compared, not bits: 3, which is ERROR and WARN together, gives "NONE".
    switch (flag) {
    case 1: return QStringLiteral("ERROR");
    case 2: return QStringLiteral("WARN");
    case 4: return QStringLiteral("INFO");
    case 8: return QStringLiteral("DEBUG");
    case 16: return QStringLiteral("VERBOSE");
    default: return QStringLiteral("NONE");
    }
}

QString QorvLogMessage::description() const
{
    // Qt spells milliseconds "zzz" and the zone abbreviation "t".
    const QString time = timestamp().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz t"));
    // The level and the thread name stay in the record but are not printed.
    return format(QStringLiteral("%@ [%@ file=%s function=%s lineNumber=%d] %@"), time, flagName(logFlag_), file(), function(),
                  lineNumber_, logMsg_);
}

} // namespace qorv
