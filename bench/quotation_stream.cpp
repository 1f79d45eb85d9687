// links: Quotation
// Reading quotation socket messages through the module's readers, from memory and over a
// loopback TCP connection, against a plain memcpy of the same bytes. 100,000 records of
// each kind: quotes with five order-book levels (type 4), ranking rows (26), ticks (7)
// and K-line bars (21).
#include "HttpTrade/Streams.h"
#include "Quotation/Quotation_Messages.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qorv;

namespace {

constexpr int kRecords = 100000;
// Must divide kRecords evenly: the list builders write kRecords / kPerMessage messages, here 1,000
// of 100 items, and integer division would drop a remainder, leaving fewer records than the
// readers' count check expects.
constexpr int kPerMessage = 100;   // list messages carry this many items each

class Sink : public OutputStream {
public:
    void write(const QByteArray& bytes) override { data += bytes; }
    QByteArray data;
};

// Writes one message as readAll takes it apart: a single type byte, then the fields in the order
// R::fields visits them. The flush comes before the stream goes out of scope, so the next message
// starts right after this one in the sink.
template <class R>
void append(Sink& sink, const R& response)
{
    DataOutputStream out(sink);
    out.writeByte(R::kType);
    WireWriter w(out);
    R::fields(response, w);
    out.flush();
}

// IDs repeat every 1,000 rows: i = 7 gives "410007", and i = 1234 gives "410234", as 1234 % 1000
// is 234 and is padded to four digits.
Quotation_Sort row(int i)
{
    Quotation_Sort s;
    s.marketID = QStringLiteral("41");
    s.commodityID = QStringLiteral("41%1").arg(i % 1000, 4, 10, QLatin1Char('0'));
    s.curPrice = 400.0f + static_cast<float>(i % 100);
    s.totalAmount = i;
    s.curAmount = i % 50;
    return s;
}

// Built on the first call and kept for the life of the process. The benchmark library may call a
// benchmark function several times while it settles on an iteration count, and later calls get the
// same bytes back. Callers fetch it before their timed loop, so building is not measured.
const QByteArray& quotes()
{
    static const QByteArray bytes = [] {
        Sink sink;
        for (int i = 0; i < kRecords; ++i) {
            Quotation_QuoteResponseVO r;
            r.quote = Quotation_Quote{};
            r.quote.marketID = QStringLiteral("41");
            r.quote.commodityID = QStringLiteral("410001");
            r.quote.tradeDate = 20260105;
            r.quote.tradeTime = 93000 + i % 3000;
            r.quote.curPrice = 452.3f + static_cast<float>(i % 10);
            // Level 1 is {451.0, 10, 453.5, 8} and level 5 is {447.0, 50, 457.5, 40}: the two
            // prices move apart as the amounts grow.
            for (int level = 1; level <= 5; ++level)
                r.quote.bsArray.append({452.0f - static_cast<float>(level), 10 * level, 452.5f + static_cast<float>(level), 8 * level});
            append(sink, r);
        }
        return sink.data;
    }();
    return bytes;
}

const QByteArray& ranking()
{
    static const QByteArray bytes = [] {
        Sink sink;
        for (int m = 0; m < kRecords / kPerMessage; ++m) {
            Quotation_SortResponseVO r;
            r.marketID = QStringLiteral("41");
            // Numbers rows on across messages, so message 12, item 34 is row 1234.
            for (int i = 0; i < kPerMessage; ++i) r.sortArray.append(row(m * kPerMessage + i));
            // Taken from the filled list, so the count sent agrees with the items sent.
            r.returnNum = r.sortArray.size();
            append(sink, r);
        }
        return sink.data;
    }();
    return bytes;
}

const QByteArray& ticks()
{
    static const QByteArray bytes = [] {
        Sink sink;
        for (int m = 0; m < kRecords / kPerMessage; ++m) {
            Quotation_BillDataResponseVO r;
            r.marketID = QStringLiteral("41");
            r.commodityID = QStringLiteral("410001");
            for (int i = 0; i < kPerMessage; ++i) {
                Quotation_BillData b;
                b.tradeDate = 20260105;
                b.tradeTime = 93000 + i;
                // Runs on across messages (message 2, item 5 is 205), while tradeTime starts over
                // in each one.
                b.num = static_cast<qint64>(m) * kPerMessage + i;
                b.curPrice = 452.3f;
                r.billDataArray.append(b);
            }
            append(sink, r);
        }
        return sink.data;
    }();
    return bytes;
}

const QByteArray& bars()
{
    static const QByteArray bytes = [] {
        Sink sink;
        for (int m = 0; m < kRecords / kPerMessage; ++m) {
            Quotation_KLineResponseVO r;
            r.commodityInfo = Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("410001"));
            r.kLineType = 1;
            for (int i = 0; i < kPerMessage; ++i) {
                Quotation_KLineData k;
                // Too large for 32 bits, so the sum is done in 64. Each message covers the same
                // range, ending in 1029.
                k.date = 202601050930ll + i;
                k.openPrice = k.closePrice = k.highPrice = k.lowPrice = 452.3f;
                r.kLineDataArray.append(k);
            }
            append(sink, r);
        }
        return sink.data;
    }();
    return bytes;
}

// Reads messages until the source ends; answers the records read (list items, or one per
// message). A memory source says when it is empty; a socket ends when the peer closes.
qint64 readAll(InputStream& source, qint64 (*count)(const Quotation_ResponseVO&))
{
    DataInputStream in(source);
    // Null for a socket source. The loop condition tests for that first, so remaining() is asked
    // only of a memory source, and a socket loop ends only through the break below.
    auto* memory = dynamic_cast<NSDataInputStream*>(&source);
    qint64 records = 0;
    while (!memory || memory->remaining() > 0) {
        quint8 type = 0;
        // Guards the type byte alone: a source that ends between messages ends the loop normally,
        // while an exception from inside a message's body goes on to the caller.
        try {
            type = in.readByte();
        } catch (const QorvException&) {
            break;
        }
        records += count(*Quotation_ResponseVO::getResponseVOByProtocolType(type, in));
    }
    return records;
}

qint64 one(const Quotation_ResponseVO&) { return 1; }
// The casts in these counters are unchecked, so each may be used only on a stream holding its own
// message type, as the pairs below do.
qint64 sortRows(const Quotation_ResponseVO& r) { return static_cast<const Quotation_SortResponseVO&>(r).sortArray.size(); }
qint64 tickRows(const Quotation_ResponseVO& r) { return static_cast<const Quotation_BillDataResponseVO&>(r).billDataArray.size(); }
qint64 barRows(const Quotation_ResponseVO& r) { return static_cast<const Quotation_KLineResponseVO&>(r).kLineDataArray.size(); }

void fromMemory(benchmark::State& state, const QByteArray& bytes, qint64 (*count)(const Quotation_ResponseVO&))
{
    qint64 records = 0;
    for (auto _ : state) {
        // A fresh source each time, because reading uses it up.
        NSDataInputStream source(bytes);
        records = readAll(source, count);
        benchmark::DoNotOptimize(records);
    }
    // One check fits every kind: 100,000 quotes counted as one each, or 1,000 lists of 100. It
    // looks at the last pass only.
    if (records != kRecords) state.SkipWithError("wrong record count");
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void copy(benchmark::State& state, const QByteArray& bytes)
{
    // Allocated and zero-filled before the loop, so the timing covers just the copy.
    std::vector<char> target(static_cast<size_t>(bytes.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), target.size());
        benchmark::ClobberMemory();
    }
    // Counts the same items and bytes as fromMemory, so both rates compare directly with the
    // reader's.
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadQuotes(benchmark::State& s) { fromMemory(s, quotes(), one); }
void BM_CopyQuotes(benchmark::State& s) { copy(s, quotes()); }
void BM_ReadRankingRows(benchmark::State& s) { fromMemory(s, ranking(), sortRows); }
void BM_CopyRankingRows(benchmark::State& s) { copy(s, ranking()); }
void BM_ReadTicks(benchmark::State& s) { fromMemory(s, ticks(), tickRows); }
void BM_CopyTicks(benchmark::State& s) { copy(s, ticks()); }
void BM_ReadKLineBars(benchmark::State& s) { fromMemory(s, bars(), barRows); }
void BM_CopyKLineBars(benchmark::State& s) { copy(s, bars()); }

// The bars sent by a writer thread over a TCP connection on 127.0.0.1 and read by the
// receive thread's buffered source.
void BM_ReadKLineBarsOverLoopback(benchmark::State& state)
{
    const QByteArray& bytes = bars();
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one at bind. getsockname then writes it back
    // into address, which connect uses.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    for (auto _ : state) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        // Sending needs its own thread: send blocks once the socket buffers fill, and nobody would
        // be reading. Closing the peer afterwards is what ends readAll.
        std::thread writer([&] {
            const int peer = ::accept(listener, nullptr, nullptr);
            qsizetype sent = 0;
            while (sent < bytes.size()) {
                // send may take fewer bytes than offered, so the loop resumes at sent.
                // MSG_NOSIGNAL turns a closed connection into an error return instead of a signal
                // that would end the process.
                const ssize_t n = ::send(peer, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += n;
            }
            ::close(peer);
        });
        ::connect(client, reinterpret_cast<sockaddr*>(&address), length);
        auto handle = std::make_shared<SocketHandle>(client);
        BufferedSocketInputStream source(handle);
        const qint64 records = readAll(source, barRows);
        // Must come before the thread object is destroyed, as destroying a joinable std::thread
        // terminates the program.
        writer.join();
        if (records != kRecords) state.SkipWithError("wrong record count");
    }
    ::close(listener);
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_ReadQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRankingRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRankingRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTicks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTicks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKLineBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyKLineBars)->Unit(benchmark::kMillisecond);
// Wall time, because the main thread's CPU time would leave out the writer's work and the waiting
// for data.
BENCHMARK(BM_ReadKLineBarsOverLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
