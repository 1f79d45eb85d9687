#pragma once
// Shared by the quotation tests: a fresh memory data on a manual clock, short socket
// time-outs, hand-written byte fixtures and a way to let the service threads run.
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QThread>
#include <QElapsedTimer>
#include <functional>

namespace qorv::test {

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The server's market list: "11" 甲 (type 2, issue), "31" 乙 (type 3, quote), "41" 丙
// (type 1, time-bargain), then the interval 60.
inline QByteArray marketListFixture()
{
    return hex("01 00000003"
               " 0002 3131 0003 E794B2 00000002 00000003"
               " 0002 3331 0003 E4B999 00000003 00000002"
               " 0002 3431 0003 E4B899 00000001 00000002"
               " 0000003C");
}

class QuotationFixture : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Quotation_MemoryData::dispose();
        clock = std::make_shared<ManualClock>();
        Clock::setCurrent(clock);
        // Real-time socket limits, short so a test never waits seconds.
        Settings::setValue(QLatin1String(QuotationSettingKeys::kConnectTimeoutMs), 500);
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 400);
    }
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    static std::shared_ptr<Quotation_MemoryData> memory() { return Quotation_MemoryData::getInstance(); }

    // Moves the clock on stepMs at a time, giving the threads a moment of real time after
    // each step, until pred holds; false after 5 s of real time.
    bool advanceUntil(const std::function<bool()>& pred, qint64 stepMs = 100)
    {
        QElapsedTimer timer;
        timer.start();
        while (!pred()) {
            if (timer.elapsed() > 5000) return false;
            clock->advance(stepMs);
            QThread::msleep(2);
        }
        return true;
    }
    // Moves the clock on by ms in steps, letting the threads run.
    void advance(qint64 ms, qint64 stepMs = 100)
    {
        for (qint64 done = 0; done < ms; done += stepMs) {
            clock->advance(stepMs);
            QThread::msleep(2);
        }
    }

    // A started module connected to host:port.
    void start(const QString& host, int port)
    {
        auto m = memory();
        m->initDataWithIP(host, port, 0);
        m->initializeData();
        m->startThread();
    }

    std::shared_ptr<ManualClock> clock;
};

} // namespace qorv::test
