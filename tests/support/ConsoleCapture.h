/*
 * Gathers log bytes through a sink installed for the object's lifetime and decodes them on
 * request.
 */
#pragma once
// What the logger writes to the console while this lives.
#include "HttpTrade/QorvLog.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

namespace qorv::test {

class ConsoleCapture {
public:
    ConsoleCapture()
    {
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker lock(&mutex_);
            bytes_ += bytes;
        });
    }
    ~ConsoleCapture()
    {
        QorvLog::flush();
        // The sink captured this, so it must be gone before the members are destroyed.
        QorvLog::setConsoleSink(nullptr);
    }
    QString text()
    {
        QorvLog::flush();
        QMutexLocker lock(&mutex_);
        // Decoding the whole buffer keeps a character split across two writes intact.
        return QString::fromUtf8(bytes_);
    }

private:
    QMutex mutex_;
    QByteArray bytes_;
};

} // namespace qorv::test
