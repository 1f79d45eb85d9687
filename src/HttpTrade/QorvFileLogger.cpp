#include "HttpTrade/QorvFileLogger.h"

#include "HttpTrade/PrivateFiles.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace qorv {

namespace {

QMutex nameMutex;
bool nameKnown = false;
QString cachedName;

QString bundleIdentifier()
{
    if (!QCoreApplication::instance()) return {};
    const QString domain = QCoreApplication::organizationDomain();
    const QString app = QCoreApplication::applicationName();
    if (domain.isEmpty() || app.isEmpty()) return {};
    QStringList parts = domain.split(u'.', Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    parts.append(app);
    return parts.join(u'.');
}

QString processName()
{
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (!name.isEmpty()) return name;
    }
    return QString::fromLocal8Bit(program_invocation_short_name);
}

// "<anything><yyyy-MM-dd>.log": the date a log file was started, or an invalid date for
// anything else in the folder (which the clean-up leaves alone).
QDate dateOfLogFile(const QString& name, const QString& suffix)
{
    const QString tail = QStringLiteral(".") + suffix;
    if (!name.endsWith(tail) || name.size() < 10 + tail.size()) return {};
    return QDate::fromString(name.mid(name.size() - tail.size() - 10, 10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString QorvFileLogger::applicationName()
{
    QMutexLocker l(&nameMutex);
    if (!nameKnown) {
        QString name = bundleIdentifier();
        if (name.isEmpty()) name = processName();
        // The name becomes part of a file name: it must not lead out of the folder.
        if (!name.isEmpty()) name = Paths::sanitizeFileName(name);
        cachedName = name.isNull() ? QStringLiteral("") : name;
        nameKnown = true;
    }
    return cachedName;
}

void QorvFileLogger::resetApplicationName()
{
    QMutexLocker l(&nameMutex);
    nameKnown = false;
    cachedName.clear();
}

QorvFileLogger::QorvFileLogger()
{
    const QDate today = Clock::current()->now().date();
    logFileSaveDays_ = 7;
    fileDirectory_ = Paths::temporary() + QStringLiteral("/logs");
    fileSuffix_ = QStringLiteral("log");
    fileName_ = applicationName() + today.toString(QStringLiteral("yyyy-MM-dd")) + u'.' + fileSuffix_;
    filePath_ = fileDirectory_ + u'/' + fileName_;

    const bool existed = QFileInfo(fileDirectory_).isDir();
    if (!makePrivatePath(fileDirectory_) && !existed) return;   // no folder: console only
    if (existed) removeOldFiles(today);
    openFile();
}

void QorvFileLogger::openFile()
{
    currentLogFileHandle_.setFileName(filePath_);
    // Append-only and unbuffered: each write reaches the file at its end at once, so a
    // crash loses nothing already handed to the writer and two runs never overwrite.
    // Requests and replies are logged: the file is the trader's alone.
    if (!currentLogFileHandle_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        currentLogFileHandle_.setFileName(QString());
        return;
    }
    // A file that cannot be closed to others is not ours to change (a device, say);
    // lines still go to it, inside a folder no one else can enter.
    (void)makePrivate(currentLogFileHandle_);
}

QorvFileLogger::~QorvFileLogger()
{
    QMutexLocker l(&mutex_);
    if (currentLogFileHandle_.isOpen()) {
        currentLogFileHandle_.flush();
        currentLogFileHandle_.close();
    }
}

bool QorvFileLogger::hasFile() const
{
    QMutexLocker l(&mutex_);
    return currentLogFileHandle_.isOpen();
}

void QorvFileLogger::removeOldFiles(const QDate& today)
{
    const QDate oldestKept = today.addDays(-logFileSaveDays_);
    const QDir dir(fileDirectory_);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QDate date = dateOfLogFile(entry.fileName(), fileSuffix_);
        if (date.isValid() && date < oldestKept) QFile::remove(entry.filePath());
    }
}

void QorvFileLogger::writeLogToFile(const QorvLogMessage& message)
{
    writeBytes(message.description().toUtf8());
}

void QorvFileLogger::writeBytes(const QByteArray& bytes)
{
    QMutexLocker l(&mutex_);
    if (!currentLogFileHandle_.isOpen() || bytes.isEmpty()) return;
    // Clearing the caches deletes the folder under an open file; lines written on into
    // the unlinked file would be lost, so a new file takes its place.
    if (!QFileInfo::exists(filePath_)) {
        currentLogFileHandle_.close();
        if (!makePrivatePath(fileDirectory_)) return;
        openFile();
        if (!currentLogFileHandle_.isOpen()) return;
    }
    const qint64 written = currentLogFileHandle_.write(bytes);
    if (written != bytes.size()) {
        const QString reason = currentLogFileHandle_.errorString();
        currentLogFileHandle_.unsetError();
        l.unlock();
        reportFailure(reason);
    }
}

void QorvFileLogger::reportFailure(const QString& what)
{
    QorvLog::writeToConsole(format(QStringLiteral("exception%@\n"), what).toUtf8());
}

} // namespace qorv
