#pragma once
// The built demo exchange as a test's peer: the executable started on free ports of
// loopback, its ports read from its banner, its console kept (SMS codes appear there).
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace qorv::test {

// The built demo exchange as a child process on free ports, stopped with the object.
class DemoExchangeProcess {
public:
    ~DemoExchangeProcess()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }
    // Starts it with prices stepping every tickMs in every market at any hour (a walk must not
    // depend on the hour it runs); false (and a test failure) when it does not announce its
    // ports.
    // extraArguments follow the ports (e.g. "--generation", "m3").
    bool start(int tickMs = 50, const QStringList& extraArguments = {})
    {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/demo-exchange/demo-exchange");
        if (!QFileInfo(program).isExecutable()) {
            ADD_FAILURE() << "demo exchange not built at " << program.toStdString();
            return false;
        }
        const QStringList arguments{QStringLiteral("--port"),      QStringLiteral("0"),
                                    QStringLiteral("--trade-port"), QStringLiteral("0"),
                                    QStringLiteral("--quote-port"), QStringLiteral("0"),
                                    QStringLiteral("--quote-tick-ms"), QString::number(tickMs),
                                    QStringLiteral("--trade-all-hours")};
        process_.start(program, arguments + extraArguments);
        static const QRegularExpression announced(
            QStringLiteral("servers at http://127\\.0\\.0\\.1:(\\d+), quotation at 127\\.0\\.0\\.1:(\\d+)"));
        // It needs a few seconds of processor; with the whole suite running in parallel
        // under the sanitizers it waits for a core most of the time, and its banner comes
        // many seconds later. The banner is waited for while the process lives, up to a
        // minute; a process that ends is given up on at once.
        QDeadlineTimer deadline(kBannerWaitMs);
        QByteArray out;
        while (process_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, 1000))))
                continue;
            out += process_.readAllStandardOutput();
            const auto match = announced.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                tradePort = match.captured(1).toInt();
                quotePort = match.captured(2).toInt();
                static const QRegularExpression configuration(QStringLiteral("configuration at (\\S+),"));
                configUrl = configuration.match(QString::fromUtf8(out)).captured(1);
                return true;
            }
        }
        out += process_.readAllStandardOutput();
        ADD_FAILURE() << "no port announced: " << out.toStdString() << process_.readAllStandardError().toStdString();
        return false;
    }
    // What the exchange has written to its console so far (both streams).
    QString console()
    {
        process_.waitForReadyRead(50);
        console_ += QString::fromUtf8(process_.readAllStandardOutput() + process_.readAllStandardError());
        return console_;
    }
    static constexpr int kBannerWaitMs = 60000;
    int tradePort = 0;   // HTTP: trade servers and history files
    int quotePort = 0;
    QString configUrl;   // the configuration document the client starts from

private:
    QProcess process_;
    QString console_;
};

} // namespace qorv::test
