#pragma once
#include "HttpTrade/QorvLogMessage.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMutex>
#include <QString>

namespace qorv {

// The daily log file: "<applicationName><yyyy-MM-dd>.log" in the folder "logs" of
// Paths::temporary(), named once, when the logger is made, so a run that passes
// midnight goes on writing into the file of the day it started. Lines of earlier runs
// of the same day stay; new ones are appended.
class QorvFileLogger {
public:
    // Prepares the folder and the file. A folder or file that cannot be made leaves
    // the logger without a file: writes then do nothing, the console still gets lines.
    QorvFileLogger();
    ~QorvFileLogger();
    QorvFileLogger(const QorvFileLogger&) = delete;
    QorvFileLogger& operator=(const QorvFileLogger&) = delete;

    // Appends the record's line (UTF-8). A failed write is reported on the console.
    void writeLogToFile(const QorvLogMessage& message);
    // Appends lines already rendered, in one write; several callers never interleave.
    void writeBytes(const QByteArray& bytes);

    // The bundle identifier (reversed organisation domain, then the application name);
    // without one the process name; without that "". Worked out once per run.
    static QString applicationName();
    // Forgets the name worked out, so a test can change the application's identity.
    static void resetApplicationName();

    bool hasFile() const;
    int logFileSaveDays() const { return logFileSaveDays_; }
    const QString& fileDirectory() const { return fileDirectory_; }
    const QString& fileName() const { return fileName_; }
    const QString& filePath() const { return filePath_; }
    const QString& fileSuffix() const { return fileSuffix_; }

private:
    // Opens (creating) the day's file at filePath_, readable by the user alone.
    void openFile();
    // Removes the log files of this folder dated more than logFileSaveDays before today.
    void removeOldFiles(const QDate& today);
    void reportFailure(const QString& what);

    int logFileSaveDays_ = 7;
    QString fileDirectory_;
    QString fileName_;
    QString filePath_;
    QString fileSuffix_;
    mutable QMutex mutex_;
    QFile currentLogFileHandle_;
};

} // namespace qorv
