#pragma once
#include <QDateTime>
#include <QByteArray>
#include <QString>

namespace qorv {

// One log record. Everything is fixed at creation but the thread name. The record owns
// copies of the file and function names: it waits in the writer's queue, and a name
// built at run time (or a module unloaded meanwhile) must not be read after it is gone.
class QorvLogMessage {
public:
    QorvLogMessage() = default;
    // Stamped now (by the current Clock) with the creating thread's name.
    QorvLogMessage(QString logMsg, int level, int flag, const char* file, const char* function, int line);
    // A null timestamp means now.
    QorvLogMessage(QString logMsg, int level, int flag, const char* file, const char* function, int line,
                   const QDateTime& timestamp);

    const QString& logMsg() const { return logMsg_; }
    int logLevel() const { return logLevel_; }
    int logFlag() const { return logFlag_; }
    // nullptr when none was given.
    const char* file() const { return file_.isNull() ? nullptr : file_.constData(); }
    const char* function() const { return function_.isNull() ? nullptr : function_.constData(); }
    int lineNumber() const { return lineNumber_; }
    QDateTime timestamp() const;
    const QString& threadName() const { return threadName_; }
    void setThreadName(const QString& name) { threadName_ = name; }

    // "<time> [<FLAG> file=<file> function=<function> lineNumber=<line>] <message>",
    // the time as "yyyy-MM-dd HH:mm:ss.SSS zzz" in the device's time zone.
    QString description() const;

    // "ERROR", "WARN", "INFO", "DEBUG", "VERBOSE", or "NONE" for anything else.
    static QString flagName(int flag);

private:
    QString logMsg_;
    int logLevel_ = 0;
    int logFlag_ = 0;
    QByteArray file_;
    QByteArray function_;
    int lineNumber_ = 0;
    // Kept as milliseconds: the caller only reads the clock; turning that into a
    // local date and time is left to the writer thread.
    qint64 timestampMs_ = 0;
    QString threadName_;
};

} // namespace qorv
