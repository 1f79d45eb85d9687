// History K-line files: reading hand-made compressed files from the fake HTTP server,
// the counters that walk the files, the cache, and the history thread's one-slot queue.
// Fixtures: big-endian count and 52-byte records (date, open, high, low, close, balance,
// amount, money, holding), compressed with a zlib or a gzip header.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_HistoryFile.h"
#include "Quotation/Thread/Quotation_HttpThread.h"

#include "HttpTrade/NetWorkFile.h"
#include "support/FakeHttpServer.h"
#include "support/WorkerDoor.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace qorv;
using namespace qorv::test;

namespace {

// Two day bars: 20250102 open 10.5 high 11 low 10 close 10.75 balance 10.5 amount 100
// money 1050 holding 7, and 20250103 open 10.75 high 12 low 10.5 close 11.5, nothing traded.
const char* const kTwoBarsZlib =
    "78da636060606200024693bfdf1c3518181c0d80580188758058830106521c266430200176a89eef60750e10b58e160cf80007009d9009e0";
const char* const kTwoBarsGzip =
    "1f8b0800000000000203636060606200024693bfdf1c3518181c0d80580188758058830106521c266430200176a89eef60750e10b58e1"
    "60cf8000700e7fae7376c000000";
// The same two bars under a count of 3.
const char* const kCountThreeTwoBarsZlib =
    "78da636060606600024693bfdf1c3518181c0d80580188758058830106521c266430200176a89eef60750e10b58e160cf80007009df909e1";
// kTwoBarsZlib without its last six bytes (the end of the stream and the checksum).
const char* const kTruncatedZlib =
    "78da636060606200024693bfdf1c3518181c0d80580188758058830106521c266430200176a89eef60750e10b58e160cf800";
// The two bars as they are, not compressed.
const char* const kTwoBarsPlain =
    "00000002000000000134fdf6412800004130000041200000412c00004128000000000000000000644090680000000000000000000000"
    "0007000000000134fdf7412c000041400000412800004138000000000000000000000000000000000000000000000000000000000008";
// A count of 0 and 5000 zero bytes: 5004 bytes inflated from 28.
const char* const kInflates5004 = "78daedc13101000000c2a0f54f6d0b2fa000000000808701138c0001";
// Two older day bars, gzip: 20241230 (close 9.5, balance 9.5) and 20241231 (close 10).
const char* const kOlderBarsGzip =
    "1f8b0800000000000203636060606200024693db7e8e120c0c8e32402c02c412100c055c0ee1071890002b548f3f589d0254bd02443f14"
    "8838642420eb6103000f766efc6c000000";
// Three 5-minute bars without balance prices: 202501020905 close 5 nothing traded,
// 202501020910 close 6 amount 4 money 42, 202501020915 close 6 nothing traded.
const char* const kFiveMinuteZlib =
    "78da63606060666060d057638879e9b080810119e3018c503defc06a0f40f51c4051c3e2e08a55cf67b07a248ccf1e00d39710ad";

FakeReply zipReply(const char* hexBytes)
{
    FakeReply r;
    r.body = hex(hexBytes);
    r.contentType = QStringLiteral("application/zip");
    return r;
}

FakeReply notFound()
{
    FakeReply r;
    r.status = 404;
    r.body = "no such file";
    return r;
}

class QuotationHistoryFileTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->httpType = QStringLiteral("http");
        m->initDataWithIP(QStringLiteral("127.0.0.1"), 1, server.port());
        m->initializeData();   // threads made, not started
    }
    QString fileUrl(Quotation_HistoryFile::Kind kind, int n, const QString& commodity = QStringLiteral("G1")) const
    {
        return Quotation_HistoryFile::url(memory()->httpURLPath(), kind, QStringLiteral("41"), commodity, n);
    }
    static QString path(const char* kind, int n, const char* commodity = "G1")
    {
        return QStringLiteral("/41/%1/%2/%3.zip").arg(QLatin1String(commodity), QLatin1String(kind)).arg(n);
    }
    static Quotation_CommodityInfo key(const QString& commodity = QStringLiteral("G1"))
    {
        return {QStringLiteral("41"), commodity};
    }
    static void storeCounters(qint16 day, qint16 fiveMinute, const QString& commodity = QStringLiteral("G1"),
                              QList<Quotation_KLineData> dayBars = {})
    {
        Quotation_CommodityData d;
        d.commodityInfo = key(commodity);
        d.preDayKLineFileNo = day;
        d.preMin5KLineFileNo = fiveMinute;
        d.dayKLine = std::move(dayBars);
        memory()->storeCommodityData(d);
    }
    static std::shared_ptr<const Quotation_CommodityData> data(const QString& commodity = QStringLiteral("G1"))
    {
        return memory()->getCommodityDataWithCommodityInfo(key(commodity));
    }
    static std::shared_ptr<Quotation_DayLineHttpRequestVO> dayRequest(const QString& commodity = QStringLiteral("G1"))
    {
        auto r = std::make_shared<Quotation_DayLineHttpRequestVO>();
        r->marketID = QStringLiteral("41");
        r->commodityID = commodity;
        return r;
    }
    static std::shared_ptr<Quotation_FiveMinLineHttpRequestVO> fiveMinuteRequest()
    {
        auto r = std::make_shared<Quotation_FiveMinLineHttpRequestVO>();
        r->marketID = QStringLiteral("41");
        r->commodityID = QStringLiteral("G1");
        return r;
    }
    FakeHttpServer server;
};

TEST_F(QuotationHistoryFileTest, FilesAreReadOrRefusedByTheirBytes)
{
    struct Case {
        const char* name;
        const char* bytes;
        qint64 cap;                 // 0: the default
        int records;                // -1: none (unreadable)
    };
    const Case cases[] = {
        {"zlib header", kTwoBarsZlib, 0, 2},
        {"gzip header", kTwoBarsGzip, 0, 2},
        {"count above the records present: the whole records", kCountThreeTwoBarsZlib, 0, 2},
        {"stream cut short", kTruncatedZlib, 0, -1},
        {"not compressed", kTwoBarsPlain, 0, -1},
        {"inflates past the cap", kInflates5004, 5003, -1},
        {"inflates exactly to the cap", kInflates5004, 5004, 0},
    };
    int n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setValue(QLatin1String(QuotationSettingKeys::kHistoryMaxInflatedBytes),
                           c.cap ? c.cap : QuotationSettingKeys::kHistoryMaxInflatedBytesDefault);
        server.setReply(path("day", n), zipReply(c.bytes));
        bool downloaded = false;
        const auto records = runOnWorker([&] { return Quotation_HistoryFile::getHistoryData(fileUrl(Quotation_HistoryFile::Kind::Day, n), &downloaded); });
        EXPECT_TRUE(downloaded);
        if (c.records < 0) {
            EXPECT_FALSE(records.has_value());
        } else {
            ASSERT_TRUE(records.has_value());
            EXPECT_EQ(records->size(), c.records);
        }
        if (c.records == 2) {
            const Quotation_KLineData& first = records->first();
            expectBar(first, {20250102, 10.5f, 11.0f, 10.0f, 10.75f, 10.5f, 100, 1050.0, 7});
            // The file's number, from its name.
            EXPECT_EQ(first.flag, n);
            EXPECT_EQ(records->at(1).date, 20250103);
            EXPECT_EQ(records->at(1).flag, n);
        }
        ++n;
    }
}

TEST_F(QuotationHistoryFileTest, InflatingEdges)
{
    // Empty input comes back empty; an empty stream's content holds no count.
    const auto empty = Quotation_HistoryFile::uncompressZippedData(QByteArray(), 100);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(Quotation_HistoryFile::readRecords(QByteArray(), 1).has_value());
    EXPECT_FALSE(Quotation_HistoryFile::readRecords(hex("000000"), 1).has_value());
    // A huge count over a few bytes reads no record and allocates nothing for the count.
    const auto none = Quotation_HistoryFile::readRecords(hex("7FFFFFFF 0000"), 1);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
    // A failed download: no bytes, reported as such.
    server.setReply(path("day", 9), notFound());
    bool downloaded = true;
    const auto failed = runOnWorker([&] { return Quotation_HistoryFile::getHistoryData(fileUrl(Quotation_HistoryFile::Kind::Day, 9), &downloaded); });
    EXPECT_FALSE(downloaded);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->isEmpty());
}

TEST_F(QuotationHistoryFileTest, IdsArePercentEncodedAsPathSegments)
{
    EXPECT_EQ(Quotation_HistoryFile::url(QStringLiteral("http://h:8"), Quotation_HistoryFile::Kind::FiveMinute,
                                         QStringLiteral("4/1"), QStringLiteral("G 1?x#"), 12),
              QStringLiteral("http://h:8/4%2F1/G%201%3Fx%23/5min/12.zip"));
    EXPECT_EQ(Quotation_HistoryFile::url(QStringLiteral("http://h:8"), Quotation_HistoryFile::Kind::Day,
                                         QStringLiteral("41"), QStringLiteral("G1"), 3),
              QStringLiteral("http://h:8/41/G1/day/3.zip"));
}

TEST_F(QuotationHistoryFileTest, DayFilesWalkDownToMinusOneAndMergeIntoTheDayLine)
{
    auto host = std::make_shared<RecordingDetailHook>(Quotation_CommodityDetailHook::kKLinePage);
    memory()->setCommodityDetailVC(host);
    memory()->setCurCommodityInfo(key());
    Quotation_KLineData held;
    held.date = 20250106;
    held.flag = -1;
    storeCounters(2, 0, QStringLiteral("G1"), {held});
    server.setReply(path("day", 2), zipReply(kTwoBarsZlib));
    server.setReply(path("day", 1), zipReply(kOlderBarsGzip));

    Quotation_HttpThread* thread = memory()->httpThread();
    runOnWorker([&] { return thread->getDayLine(*dayRequest()); });
    EXPECT_EQ(data()->preDayKLineFileNo, 1);
    EXPECT_EQ(dates(data()->dayKLine), (QList<qint64>{20250102, 20250103, 20250106}));
    runOnWorker([&] { return thread->getDayLine(*dayRequest()); });
    // The last file: the counter passes 0 and stops at -1 at once.
    EXPECT_EQ(data()->preDayKLineFileNo, -1);
    const QList<Quotation_KLineData> bars = data()->dayKLine;
    EXPECT_EQ(dates(bars), (QList<qint64>{20241230, 20241231, 20250102, 20250103, 20250106}));
    EXPECT_EQ(bars.at(0).flag, 1);
    EXPECT_EQ(bars.at(2).flag, 2);
    EXPECT_EQ(bars.at(4).flag, -1);
    EXPECT_EQ(host->repaints.load(), 2);

    // No more files: nothing is fetched.
    thread->getDayLine(*dayRequest());
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(data()->preDayKLineFileNo, -1);

    // Another commodity on screen, or no K-line page: no repaint.
    storeCounters(1, 0, QStringLiteral("G2"));
    server.setReply(path("day", 1, "G2"), zipReply(kTwoBarsZlib));
    runOnWorker([&] { return thread->getDayLine(*dayRequest(QStringLiteral("G2"))); });
    EXPECT_EQ(host->repaints.load(), 2);
}

TEST_F(QuotationHistoryFileTest, FiveMinuteFilesFillBalancePricesAndLeaveTheCounterAtZero)
{
    storeCounters(0, 1);
    server.setReply(path("5min", 1), zipReply(kFiveMinuteZlib));
    Quotation_HttpThread* thread = memory()->httpThread();
    runOnWorker([&] { return thread->get5MinLine(*fiveMinuteRequest()); });
    const auto d = data();
    EXPECT_EQ(d->preMin5KLineFileNo, 0);
    ASSERT_EQ(d->min5KLine.size(), 3);
    // Nothing traded in the first: its own close; traded: money over amount; nothing
    // traded after it: the balance before it.
    EXPECT_EQ(d->min5KLine.at(0).balancePrice, 5.0f);
    EXPECT_EQ(d->min5KLine.at(1).balancePrice, 10.5f);
    EXPECT_EQ(d->min5KLine.at(2).balancePrice, 10.5f);
    // The counter stays 0 (the next 5-minute message sets it); nothing more is fetched.
    thread->get5MinLine(*fiveMinuteRequest());
    EXPECT_EQ(data()->preMin5KLineFileNo, 0);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(QuotationHistoryFileTest, CountersNotYetKnownAndCommoditiesWithoutDataFetchNothing)
{
    storeCounters(0, 0);
    Quotation_HttpThread* thread = memory()->httpThread();
    thread->getDayLine(*dayRequest());
    thread->get5MinLine(*fiveMinuteRequest());
    // The day page stops asking; the 5-minute counter waits for its message.
    EXPECT_EQ(data()->preDayKLineFileNo, -1);
    EXPECT_EQ(data()->preMin5KLineFileNo, 0);
    thread->getDayLine(*dayRequest(QStringLiteral("NONE")));
    EXPECT_FALSE(data(QStringLiteral("NONE")));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(QuotationHistoryFileTest, AFailedDownloadIsAskedAgainAndAnUnreadableFileIsSkippedAndUncached)
{
    storeCounters(5, 0);
    Quotation_HttpThread* thread = memory()->httpThread();
    const QString cached = NetWorkFile::historyCachePath(fileUrl(Quotation_HistoryFile::Kind::Day, 5));
    server.setReply(path("day", 5), notFound());
    runOnWorker([&] { return thread->getDayLine(*dayRequest()); });
    EXPECT_EQ(data()->preDayKLineFileNo, 5);
    EXPECT_FALSE(QFileInfo::exists(cached));

    // Delivered but not a compressed file: skipped, and its cached copy removed so a
    // repaired file is fetched afresh.
    server.setReply(path("day", 5), zipReply(kTwoBarsPlain));
    runOnWorker([&] { return thread->getDayLine(*dayRequest()); });
    EXPECT_EQ(data()->preDayKLineFileNo, 4);
    EXPECT_FALSE(QFileInfo::exists(cached));
    EXPECT_TRUE(data()->dayKLine.isEmpty());
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(QuotationHistoryFileTest, ASecondReadComesFromTheCache)
{
    server.setReply(path("day", 3), zipReply(kTwoBarsGzip));
    const QString url = fileUrl(Quotation_HistoryFile::Kind::Day, 3);
    ASSERT_EQ(runOnWorker([&] { return Quotation_HistoryFile::getHistoryData(url); })->size(), 2);
    EXPECT_TRUE(QFileInfo::exists(NetWorkFile::historyCachePath(url)));
    server.setReply(path("day", 3), notFound());
    const auto again = Quotation_HistoryFile::getHistoryData(url);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->size(), 2);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(QuotationHistoryFileTest, RequestsDuringADownloadKeepOnlyTheNewest)
{
    for (const char* c : {"A", "B", "C", "D"}) {
        storeCounters(1, 0, QLatin1String(c));
    }
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    server.setHandler([&](const RecordedRequest& request) {
        if (request.path == path("day", 1, "A")) {
            // The first download hangs until the test has queued the others.
            std::unique_lock<std::mutex> lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
        }
        return zipReply(kTwoBarsZlib);
    }, FakeHttpServer::Recorded::OnArrival);
    Quotation_HttpThread* thread = memory()->httpThread();
    thread->start();
    thread->askForData(dayRequest(QStringLiteral("A")));
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    thread->askForData(dayRequest(QStringLiteral("B")));
    thread->askForData(dayRequest(QStringLiteral("C")));
    thread->askForData(dayRequest(QStringLiteral("D")));
    const auto waiting = thread->queuedRequests();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first()->commodityID, QStringLiteral("D"));
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    ASSERT_TRUE(pumpUntil([&] { return data(QStringLiteral("D"))->preDayKLineFileNo == -1; }));
    const QList<RecordedRequest> asked = server.requests();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(1).path, path("day", 1, "D"));
    EXPECT_EQ(data(QStringLiteral("B"))->preDayKLineFileNo, 1);
    EXPECT_EQ(data(QStringLiteral("C"))->preDayKLineFileNo, 1);
}

} // namespace
