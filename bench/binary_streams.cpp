// links: HttpTrade
// Reading binary quote records (the quote-trading modules' quotation replies) from an
// in-memory source, against a plain memcpy of the same bytes.
#include "HttpTrade/Streams.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace qorv;

namespace {

// Each timed iteration decodes this many records, and the per-record counters divide by it, so the
// encoder loop and the reader loop must both run to it.
constexpr int kRecords = 100000;

// About the size of one commodity's quotation row.
struct Quote {
    QString commodityID, name;
    double last, open, high, low, close, preClose, buy, sell, average, change;
    qint64 volume, amount, openInterest;
    qint32 time, date;
    qint16 status;
    quint8 flag;
};

// Writes the fields untagged, one after another, so their order and widths must match readQuote
// exactly; one changed field would shift every value behind it.
void writeQuote(DataOutputStream& out, int i)
{
    // The remainder keeps the number between 1000 and 9999, so each id has six characters: i =
    // 8999 gives AG9999 and i = 9000 gives AG1000 again.
    out.writeUTF(QStringLiteral("AG%1").arg(1000 + i % 9000));
    out.writeUTF(QStringLiteral("白银T+D"));
    for (int k = 0; k < 10; ++k) out.writeDouble(4000.0 + i * 0.25 + k);
    out.writeLong(100000 + i);
    out.writeLong(4000000000LL + i);
    out.writeLong(5000 + i);
    out.writeInt(93000 + i % 60000);
    out.writeInt(20240105);
    out.writeShort(static_cast<qint16>(i % 3));
    out.writeByte(static_cast<quint8>(i & 0xff));
}

void readQuote(DataInputStream& in, Quote& q)
{
    q.commodityID = in.readUTF();
    q.name = in.readUTF();
    q.last = in.readDouble();
    q.open = in.readDouble();
    q.high = in.readDouble();
    q.low = in.readDouble();
    q.close = in.readDouble();
    q.preClose = in.readDouble();
    q.buy = in.readDouble();
    q.sell = in.readDouble();
    q.average = in.readDouble();
    q.change = in.readDouble();
    q.volume = in.readLong();
    q.amount = in.readLong();
    q.openInterest = in.readLong();
    q.time = in.readInt();
    q.date = in.readInt();
    q.status = in.readShort();
    q.flag = in.readByte();
}

// Encodes the batch once, on the first call. Both benchmarks fetch it before their loops, so
// encoding is not timed and both work on the same bytes.
const QByteArray& quoteBytes()
{
    static const QByteArray bytes = [] {
        NSDataOutputStream sink;
        DataOutputStream out(sink);
        for (int i = 0; i < kRecords; ++i) writeQuote(out, i);
        // The bytes are taken from the sink and not from out, so anything out may still hold has
        // to be passed on first.
        out.flush();
        return sink.getData();
    }();
    return bytes;
}

void BM_ReadQuoteRecords(benchmark::State& state)
{
    const QByteArray& bytes = quoteBytes();
    Quote q;
    for (auto _ : state) {
        // New streams on each iteration start again at the first byte; the record q is reused.
        NSDataInputStream source(bytes);
        DataInputStream in(source);
        for (int i = 0; i < kRecords; ++i) {
            readQuote(in, q);
            benchmark::DoNotOptimize(q);
        }
    }
    // This flag multiplies the value by the iteration count and divides by the time, so 100000
    // records in 50 ms show as 2 million per second.
    state.counters["records_per_s"] = benchmark::Counter(double(kRecords), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["record_bytes"] = double(bytes.size()) / kRecords;
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadQuoteRecords)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state)
{
    const QByteArray& bytes = quoteBytes();
    std::vector<char> target(static_cast<size_t>(bytes.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), target.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the copied bytes count as observed, so the compiler cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
