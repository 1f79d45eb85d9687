// links: QuoteM3
// What quote M3's two polls cost when the server answers far more than the trader can use.
//
// BM_AnnouncedTrades: one system-time reply (type 17) announcing 20,000, 200,000 and
// 2,000,000 trades of the trader, a third of them of a commodity the list does not know.
// The poller's part (reading the reply off the wire, the notification's text) and then
// the GUI thread's part (the banner that shows the text, laid out and painted) are timed
// apart. Reported: read_ms, gui_ms (target under 100 ms at every size), the banner's text
// length, the most memory held at once above what was held before (peak_MB) and the heap
// still allocated with the reply, its text and the banner alive (held_MB).
//
// BM_UnknownQuotations: 60 quotation polls (type 16) that each quote 100,000 commodities
// the module never listed, beside the two it lists. Reported: the quotations the module
// keeps afterwards, the heap still allocated after the 60 polls above what was allocated
// before them (kept_MB), the most allocated right after a poll's store, its reply still
// alive (held_MB), the process's resident peak (peak_MB) and the time of one poll's store.
#include "QuoteM3/QuoteM3_MemoryData.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteM3/QuoteM3_Records.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "platform/ui/LocalNotifier.h"

#include "BenchMain.h"
#include "HeapPeak.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace qorv;

namespace {

// The module's list: the two commodities the trades and quotations name.
std::shared_ptr<QuoteTrade_MemoryData> listedMemory()
{
    auto memory = Quote_MemoryData::GetInstance();
    QuoteTrade_MemoryData::CommodityRows rows;
    for (const char* id : {"AG100", "XAU300"}) {
        auto row = std::make_shared<Quote_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(id);
        row->commodityName = QStringLiteral("商品") + row->commodityID;
        rows.append(row);
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    return memory;
}

void writeUtf(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out << static_cast<quint16>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// A type 17 reply as the server writes it: the envelope (type, code 0, no message), then
// time, date, microseconds, broadcast ID, has-trade, trade count, trade day, the trades,
// the status.
QByteArray sysTimeReply(qint32 trades)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint16(17) << qint64(0);
    writeUtf(out, QString());
    writeUtf(out, QStringLiteral("10:00:00"));
    writeUtf(out, QStringLiteral("2026-12-15"));
    out << qint64(123456) << qint64(300) << quint8(1) << qint64(trades);
    writeUtf(out, QStringLiteral("20261215"));
    out << trades;
    const QString ids[] = {QStringLiteral("AG100"), QStringLiteral("XAU300"), QStringLiteral("ZZ999")};
    for (qint32 i = 0; i < trades; ++i) {
        out << qint64(900000 + i);
        writeUtf(out, ids[i % 3]);
        out << qint64(1 + i % 9) << qint16(1) << qint16(1) << qint16(1);
    }
    out << quint8(1);
    return body;
}

// Bytes the allocator has handed out and not had back (under the sanitizer, its allocator
// holds them, not the C library's).
double allocatedMegabytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
#endif
}

void BM_AnnouncedTrades(benchmark::State& state)
{
    const auto trades = static_cast<qint32>(state.range(0));
    const QByteArray body = sysTimeReply(trades);
    const auto memory = listedMemory();
    QWidget window;
    window.resize(390, 844);
    window.show();
    // The first banner of the process loads fonts and styles: not what an announcement costs.
    {
        NotificationBanner* warmUp = NotificationBanner::post(&window, QStringLiteral("成交回报"), QStringLiteral("warm-up"));
        benchmark::DoNotOptimize(window.grab());
        delete warmUp;
    }
    double readMs = 0, guiMs = 0, peakMb = 0, heldMb = 0, textChars = 0, kept = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = allocatedMegabytes();
        bench::HeapPeak heap;
        QElapsedTimer poller;
        poller.start();
        Quote_BinarySysTimeResponseVO reply;
        reply.readByData(body);
        const QString text = Quote_MemoryData::tradeNoticeText(*memory, reply.tradeArray, reply.announcedTradeCount);
        readMs = static_cast<double>(poller.nsecsElapsed()) / 1e6;
        kept = reply.tradeArray.size();
        textChars = text.size();
        // What the GUI thread does with the notification: the banner, laid out and drawn.
        QElapsedTimer gui;
        gui.start();
        NotificationBanner* banner = NotificationBanner::post(&window, QStringLiteral("成交回报"), text);
        benchmark::DoNotOptimize(window.grab());
        guiMs = static_cast<double>(gui.nsecsElapsed()) / 1e6;
        peakMb = heap.megabytes();
        heldMb = allocatedMegabytes() - before;
        delete banner;
    }
    state.counters["announced"] = trades;
    state.counters["kept"] = kept;
    state.counters["text_chars"] = textChars;
    state.counters["read_ms"] = readMs;
    state.counters["gui_ms"] = guiMs;
    state.counters["peak_MB"] = peakMb;
    state.counters["held_MB"] = heldMb;
}
BENCHMARK(BM_AnnouncedTrades)
    ->ArgName("trades")
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UnknownQuotations(benchmark::State& state)
{
    constexpr int kPolls = 60;
    constexpr int kNewPerPoll = 100000;
    double keptMb = 0, peakMb = 0, heldMb = 0, kept = 0, storeMs = 0;
    for (auto _ : state) {
        const auto memory = listedMemory();
        memory->storeQuotations({}, memory->epoch());
        malloc_trim(0);
        const double before = allocatedMegabytes();
        bench::HeapPeak heap;
        qint64 storeNs = 0;
        for (int poll = 0; poll < kPolls; ++poll) {
            QList<QuoteTrade_MemoryData::Quotation> items;
            items.reserve(kNewPerPoll + 2);
            for (const char* id : {"AG100", "XAU300"}) {
                auto item = std::make_shared<QuoteTrade_QuotationItem>();
                item->commodtityID = QString::fromLatin1(id);
                item->buyPrice = 100 + poll;
                items.append(item);
            }
            for (int i = 0; i < kNewPerPoll; ++i) {
                auto item = std::make_shared<QuoteTrade_QuotationItem>();
                item->commodtityID = QStringLiteral("N%1_%2").arg(poll).arg(i);
                item->buyPrice = i;
                item->sellPrice = i + 1;
                item->time = QStringLiteral("10:00:00");
                items.append(item);
            }
            QElapsedTimer store;
            store.start();
            memory->storeQuotations(items, memory->epoch());
            storeNs += store.nsecsElapsed();
            heldMb = qMax(heldMb, allocatedMegabytes() - before);
        }
        malloc_trim(0);
        keptMb = allocatedMegabytes() - before;
        peakMb = heap.megabytes();
        kept = memory->quotations()->size();
        storeMs = static_cast<double>(storeNs) / 1e6 / kPolls;
        SessionStore::disposeProfile(quoteM3Profile().module);
    }
    state.counters["polls"] = kPolls;
    state.counters["kept_quotes"] = kept;
    state.counters["kept_MB"] = keptMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["held_MB"] = heldMb;
    state.counters["store_ms"] = storeMs;
}
BENCHMARK(BM_UnknownQuotations)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
