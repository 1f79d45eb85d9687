#pragma once
// Shared by the quotation tests: a fresh memory data on a manual clock, short socket
// time-outs, hand-written byte fixtures and a way to let the service threads run.
#include "FrameworkInterface/HandOffRecords.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/ui/Storyboard.h"
#include "support/DemoExchangeProcess.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <functional>

#include <gtest/gtest.h>

namespace qorv::test {

// An open trade section of the given trade date.
inline Quotation_TradeSection tradeSection(int order, qint32 beginDate, int beginTime, qint32 endDate, int endTime,
                                           qint32 tradeDate)
{
    Quotation_TradeSection s;
    s.orderID = order;
    s.beginDate = beginDate;
    s.beginTime = beginTime;
    s.endDate = endDate;
    s.endTime = endTime;
    s.tradeDate = tradeDate;
    s.status = 1;
    return s;
}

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

// A commodity-detail screen that shows a page and counts the repaints asked of it.
class RecordingDetailHook : public Quotation_CommodityDetailHook {
public:
    explicit RecordingDetailHook(int shown = kMinLinePage) : page(shown) {}
    int currentPage() const override { return page; }
    int kLineCycle() const override { return cycle; }
    void repaint() override { ++repaints; }
    void reSetView() override {}
    std::atomic<int> page;
    std::atomic<int> cycle{1};
    std::atomic<int> repaints{0};
};

inline QList<qint64> dates(const QList<Quotation_KLineData>& bars)
{
    QList<qint64> out;
    for (const auto& b : bars) out << b.date;
    return out;
}

// Every field of a bar a file or the socket delivers.
struct BarValues {
    qint64 date;
    float open, high, low, close, balance;
    qint64 amount;
    double money;
    qint64 reserve;
};
inline void expectBar(const Quotation_KLineData& b, const BarValues& v)
{
    EXPECT_EQ(b.date, v.date);
    EXPECT_EQ(b.openPrice, v.open);
    EXPECT_EQ(b.highPrice, v.high);
    EXPECT_EQ(b.lowPrice, v.low);
    EXPECT_EQ(b.closePrice, v.close);
    EXPECT_EQ(b.balancePrice, v.balance);
    EXPECT_EQ(b.totalAmount, v.amount);
    EXPECT_EQ(b.totalMoney, v.money);
    EXPECT_EQ(b.reserveCount, v.reserve);
}

// The shell's start record for the demo exchange: its time-bargain market "41" under the
// trade market 3086, for the user demo001.
inline QuotationStartVO demoStartRecord(const DemoExchangeProcess& demo)
{
    QuotationStartVO start;
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QString::number(demo.quotePort);
    start.httpPort = QString::number(demo.tradePort);
    start.httpType = QStringLiteral("http");
    start.tradeModuleArray = {{QStringLiteral("4"), QStringLiteral("订单交易")}};
    start.allMarketInfoArray = {{QStringLiteral("3086"), QStringLiteral("演示"), QString(), QStringLiteral("4|41")}};
    start.signalMarketID = QStringLiteral("-1");
    return start;
}

class QuotationFixture : public QorvTest {
protected:
    static constexpr const char* kDetailStoryboard = "Quotation_CommodityDetail";
    void SetUp() override
    {
        QorvTest::SetUp();
        Quotation_MemoryData::dispose();
        // The detail storyboard is the process's, and its first screen is the one a tap opens:
        // a double or the real screens another test registered would decide what this test sees.
        Storyboard::remove(QString::fromLatin1(kDetailStoryboard));
        clock = std::make_shared<ManualClock>();
        Clock::setCurrent(clock);
        // Real-time socket limits, short so a test never waits seconds.
        Settings::setValue(QLatin1String(QuotationSettingKeys::kConnectTimeoutMs), 500);
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 400);
    }
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        Storyboard::remove(QString::fromLatin1(kDetailStoryboard));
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
            // Only a bound for a test that fails: a loaded machine (a sanitizer build
            // reading a flood of messages beside other builds) may need far more than
            // the few milliseconds a quiet one takes.
            if (timer.elapsed() > 60000) return false;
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

// Tests against the demo exchange: a longer receive time-out (its answers are real), and
// the module stopped before the exchange.
class QuotationDemoFixture : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 5000);
        demo = std::make_unique<DemoExchangeProcess>();
    }
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        demo.reset();
        QuotationFixture::TearDown();
    }
    // Moves the clock on while the GUI thread serves the receive thread's repaints.
    bool runUntil(const std::function<bool()>& pred)
    {
        QElapsedTimer timer;
        timer.start();
        while (!pred()) {
            if (timer.elapsed() > 15000) return false;
            clock->advance(100);
            pumpFor(5);
        }
        return true;
    }
    std::unique_ptr<DemoExchangeProcess> demo;
};

} // namespace qorv::test
