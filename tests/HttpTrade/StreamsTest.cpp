/*
 * Checks the big-endian data streams, the binary request and reply envelopes built on them, and
 * the socket streams that carry the same bytes. A DataOutputStream gathers values and passes them
 * to its sink as one block on flush; a DataInputStream takes them from its source in the same
 * order, with no field marks, so one misread length would shift everything after it. Requests are
 * a type followed by fields, replies a type, return code and message followed by fields. Each test
 * builds its own streams, and those that may block on a socket run on a worker thread.
 */
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/Streams.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qorv;
using qorv::test::runOnWorker;

namespace {

// Adjacent string literals join into one, so callers can split the digits at field borders without
// changing the bytes.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h));
}

// Runs the writes on a fresh stream and returns the block its sink received. The flush is
// required: before it the sink holds nothing.
QByteArray written(const std::function<void(DataOutputStream&)>& write)
{
    NSDataOutputStream sink;
    DataOutputStream out(sink);
    write(out);
    out.flush();
    return sink.getData();
}

// Counts the blocks a writer hands on.
class CountingSink : public OutputStream {
public:
    // Appends as well as counts, so a second block would show in both members; NSDataOutputStream
    // keeps just its last block and could not reveal one.
    void write(const QByteArray& bytes) override
    {
        ++writes;
        all += bytes;
    }
    int writes = 0;
    QByteArray all;
};

} // namespace

// ---- value encodings --------------------------------------------------------------------

struct EncodingCase {
    const char* name;
    std::function<void(DataOutputStream&)> write;
    // The expected bytes as hex digits.
    const char* bytes;
};

// A string is preceded by a 16-bit count of its UTF-8 bytes, not its characters: two Chinese
// characters take six bytes, hence 0006. A null and an empty string both become 0000, so the
// difference is lost once written.
TEST(DataOutputStreamTest, ValueEncodingsAreBigEndian)
{
    // Float and double bytes are the IEEE 754 encodings (1.5f = 0x3FC00000, -2.5 =
    // 0xC004000000000000, as in any IEEE 754 reference table).
    const EncodingCase cases[] = {
        {"byte 0xAB", [](DataOutputStream& o) { o.writeByte(0xAB); }, "ab"},
        {"short -2", [](DataOutputStream& o) { o.writeShort(-2); }, "fffe"},
        {"short 0x1234", [](DataOutputStream& o) { o.writeShort(0x1234); }, "1234"},
        {"int 2^32+1 keeps the low 32 bits", [](DataOutputStream& o) { o.writeInt((qint64(1) << 32) + 1); }, "00000001"},
        {"int -2", [](DataOutputStream& o) { o.writeInt(-2); }, "fffffffe"},
        {"int 0x01020304", [](DataOutputStream& o) { o.writeInt(0x01020304); }, "01020304"},
        {"long -2", [](DataOutputStream& o) { o.writeLong(-2); }, "fffffffffffffffe"},
        {"long 0x0102030405060708", [](DataOutputStream& o) { o.writeLong(0x0102030405060708LL); }, "0102030405060708"},
        {"float 1.5", [](DataOutputStream& o) { o.writeFloat(1.5f); }, "3fc00000"},
        {"double -2.5", [](DataOutputStream& o) { o.writeDouble(-2.5); }, "c004000000000000"},
        {"utf nil", [](DataOutputStream& o) { o.writeUTF(QString()); }, "0000"},
        {"utf empty", [](DataOutputStream& o) { o.writeUTF(QStringLiteral("")); }, "0000"},
        {"utf two Chinese characters", [](DataOutputStream& o) { o.writeUTF(QStringLiteral("中文")); }, "0006e4b8ade69687"},
        {"utf ascii", [](DataOutputStream& o) { o.writeUTF(QStringLiteral("IF01")); }, "000449463031"},
        {"values in order", [](DataOutputStream& o) { o.writeShort(7); o.writeByte(1); o.writeInt(-1); }, "000701ffffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as hex so that a failure prints readable digits.
        EXPECT_EQ(written(c.write).toHex(), hex(c.bytes).toHex());
    }
}

TEST(DataOutputStreamTest, WritesAfterFlushAreDropped)
{
    CountingSink sink;
    DataOutputStream out(sink);
    out.writeShort(1);
    out.writeInt(2);
    EXPECT_EQ(sink.writes, 0) << "nothing reaches the sink before flush";
    out.flush();
    // The stream is spent after its first flush. These values are lost without an error, and the
    // second flush hands on no block, so each message needs a stream of its own.
    out.writeLong(3);
    out.writeUTF(QStringLiteral("late"));
    out.flush();
    EXPECT_EQ(sink.writes, 1);
    EXPECT_EQ(sink.all.toHex(), QByteArray("000100000002"));
}

TEST(DataOutputStreamTest, StringLongerThanItsCountRaises)
{
    // 65535 bytes fit the 16-bit count; one more would write a wrong count and shift
    // every later field.
    const QString fits(65535, u'a');
    const QByteArray bytes = written([&](DataOutputStream& o) { o.writeUTF(fits); });
    ASSERT_EQ(bytes.size(), 2 + 65535);
    EXPECT_EQ(bytes.left(2).toHex(), QByteArray("ffff"));

    NSDataOutputStream sink;
    DataOutputStream out(sink);
    // 65535 characters again, but the last one takes three bytes: 65534 + 3 = 65537, over the
    // limit. This tells a check on bytes from a check on characters.
    EXPECT_THROW(out.writeUTF(QString(65534, u'a') + QStringLiteral("中")), IllegalArgumentException);
}

// ---- reading ---------------------------------------------------------------------------

TEST(DataInputStreamTest, ReadsTheTableEncodings)
{
    NSDataInputStream source(hex("fffe" "ff" "ff" "fffffffe" "fffffffffffffffe" "3fc00000" "c004000000000000"
                                 "0006e4b8ade69687" "0000"));
    DataInputStream in(source);
    EXPECT_EQ(in.readShort(), -2);
    // The same byte 0xff is 255 through readByte and -1 through read. Here -1 is a value and not
    // the end of the source, as the fields after it still read correctly.
    EXPECT_EQ(in.readByte(), 255);
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.readLong(), -2);
    EXPECT_EQ(in.readFloat(), 1.5f);
    EXPECT_EQ(in.readDouble(), -2.5);
    EXPECT_EQ(in.readUTF(), QStringLiteral("中文"));
    // A zero count gives an empty string that is not null; null is the answer for bytes that are
    // not UTF-8.
    const QString empty = in.readUTF();
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(DataInputStreamTest, LeadingByteOrderMarkIsKept)
{
    // The count of 6 covers the three mark bytes EF BB BF and "ABC", and the mark comes out as a
    // character, making the text four long.
    NSDataInputStream source(hex("0006efbbbf414243"));
    DataInputStream in(source);
    EXPECT_EQ(in.readUTF(), QString(QChar(0xfeff)) + QStringLiteral("ABC"));
}

TEST(DataInputStreamTest, CountAbove32767IsUnsigned)
{
    // As a signed 16-bit number 0x9c40 would be -25536, so the count has to be read unsigned.
    QByteArray bytes = hex("9c40");   // 40000
    bytes += QByteArray(40000, 'x');
    bytes += hex("0102");
    NSDataInputStream source(bytes);
    DataInputStream in(source);
    EXPECT_EQ(in.readUTF(), QString(40000, u'x'));
    EXPECT_EQ(in.readShort(), 0x0102) << "the reader stands right after the 40000 bytes";
}

TEST(DataInputStreamTest, InvalidUtf8IsNilAndReadingGoesOn)
{
    // In order: a lead byte without its continuation, a byte UTF-8 never uses, a three-byte
    // character broken off by 'A', and an overlong form.
    const char* invalid[] = {"0002c328", "0001ff", "0003e4b8" "41", "0002c0af" /* overlong */};
    for (const char* h : invalid) {
        SCOPED_TRACE(h);
        // The trailing short proves that the counted bytes are consumed even when they do not
        // decode; otherwise the next field would start inside the bad text.
        NSDataInputStream source(hex(h) + hex("0007"));
        DataInputStream in(source);
        EXPECT_TRUE(in.readUTF().isNull());
        EXPECT_EQ(in.readShort(), 7);
    }
}

TEST(DataInputStreamTest, ValueCutShortRaisesInsteadOfReadingZeros)
{
    // The cuts fall inside a number, inside a string's count and inside its bytes. In the last row
    // the short is complete and the double has two of its eight bytes, so a good first field does
    // not hide the cut.
    const struct {
        const char* name;
        const char* bytes;
        std::function<void(DataInputStream&)> read;
    } cases[] = {
        {"empty source, short", "", [](DataInputStream& i) { i.readShort(); }},
        {"three bytes of a long", "010203", [](DataInputStream& i) { i.readLong(); }},
        {"one byte of an int", "ff", [](DataInputStream& i) { i.readInt(); }},
        {"string shorter than its count", "000541", [](DataInputStream& i) { i.readUTF(); }},
        {"string count cut", "00", [](DataInputStream& i) { i.readUTF(); }},
        {"double after a whole short", "0001" "3ff0", [](DataInputStream& i) { i.readShort(); i.readDouble(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NSDataInputStream source(hex(c.bytes));
        DataInputStream in(source);
        EXPECT_THROW(c.read(in), TruncatedDataException);
    }
}

// Asking for more than is left yields what there is: of five bytes, 3 and then 2. The answer -1
// comes once nothing remains, so callers must use the returned length and not the one they asked
// for.
TEST(NSDataInputStreamTest, CopiesWhatIsLeftThenAnswersMinusOne)
{
    NSDataInputStream source(QByteArrayLiteral("abcde"));
    char buffer[8] = {};
    EXPECT_EQ(source.getBytes(buffer, 3), 3);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("abc"));
    EXPECT_EQ(source.getBytes(buffer, 8), 2);
    EXPECT_EQ(QByteArray(buffer, 2), QByteArray("de"));
    EXPECT_EQ(source.getBytes(buffer, 8), -1);
}

// A block replaces the one before it and is not appended, which suits a writer that flushes once.
// Before the first write the data is null.
TEST(NSDataOutputStreamTest, HoldsTheLastBlock)
{
    NSDataOutputStream sink;
    EXPECT_TRUE(sink.getData().isNull());
    sink.write(QByteArrayLiteral("one"));
    sink.write(QByteArrayLiteral("two"));
    EXPECT_EQ(sink.getData(), QByteArray("two"));
}

// ---- binary envelope -------------------------------------------------------------------

namespace {

class QuoteRepVO : public BinaryResponseVO {
public:
    QString commodityID;
    double price = 0;
    qint64 volume = 0;
    // The type, return code and message are already consumed when this runs, so the first read is
    // the first field of the subclass. The order of reads is the wire format.
    void readData(DataInputStream& in) override
    {
        commodityID = in.readUTF();
        price = in.readDouble();
        volume = in.readLong();
    }
};

class QuoteReqVO : public BinaryRequestVO {
public:
    QString commodityID;
    qint32 count = 0;
    // Makes writeData throw between its two fields, so a test can see what becomes of the part
    // already written.
    bool failAfterFirstField = false;
    qint16 getProtocolType() const override { return 0x0102; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override
    {
        out.writeUTF(commodityID);
        if (failAfterFirstField) throw IllegalArgumentException(QStringLiteral("count is not set"));
        out.writeInt(count);
    }
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override { return std::make_shared<QuoteRepVO>(); }
};

// Gives up on a value it cannot use (not a truncation).
class PickyRepVO : public BinaryResponseVO {
public:
    // A second left at 0 shows that reading stopped at the negative first.
    qint32 first = 0, second = 0;
    void readData(DataInputStream& in) override
    {
        first = in.readInt();
        if (first < 0) throw IllegalArgumentException(QStringLiteral("negative count"));
        second = in.readInt();
    }
};

} // namespace

TEST(BinaryEnvelopeTest, RequestIsTypeThenFields)
{
    QuoteReqVO req;
    req.commodityID = QStringLiteral("AG01");
    req.count = 3;
    // The type 0102, the count 0004, "AG01" as 41473031, then the 32-bit count field 3.
    EXPECT_EQ(req.getData().toHex(), QByteArray("0102" "00044147" "3031" "00000003"));
}

TEST(BinaryEnvelopeTest, WriteDataThatRaisesStillGivesHeadAndFieldsSoFar)
{
    QuoteReqVO req;
    req.commodityID = QStringLiteral("AG01");
    req.failAfterFirstField = true;
    // The exception does not leave getData. The caller gets eight bytes, the type and the first
    // string, instead of the twelve of a full request with this text, and no sign that a field is
    // absent.
    EXPECT_EQ(req.getData().toHex(), QByteArray("0102" "000441473031"));
}

TEST(BinaryEnvelopeTest, NilDelegateRaises)
{
    QuoteReqVO req;
    // The tests above set no delegate and still get bytes, so it is this explicit null that
    // raises.
    req.setDelegate(nullptr);
    try {
        req.getData();
        FAIL() << "no exception";
    } catch (const IllegalArgumentException& e) {
        // The trailing blank belongs to the reason text and is compared too.
        EXPECT_EQ(e.reason(), QStringLiteral("delegate is nil "));
    }
}

TEST(BinaryEnvelopeTest, ReplyReadsHeadMessageAndFields)
{
    // type 0x0102, code -1, message "无权限" (9 UTF-8 bytes), then "AG01", 4.25, 1000.
    const QByteArray body = hex("0102" "ffffffffffffffff" "0009" "e697a0e69d83e99990" "000441473031"
                                "4011000000000000" "00000000000003e8");
    // The return code is a 64-bit value, so eight ff bytes are -1. The price 0x4011000000000000
    // has exponent 2 and fraction 1.0625, which makes 4.25.
    QuoteRepVO rep;
    rep.readByData(body);
    EXPECT_EQ(rep.protocolType, 0x0102);
    EXPECT_EQ(rep.retCode, -1);
    EXPECT_EQ(rep.retMessage, QStringLiteral("无权限"));
    EXPECT_EQ(rep.commodityID, QStringLiteral("AG01"));
    EXPECT_EQ(rep.price, 4.25);
    EXPECT_EQ(rep.volume, 1000);
}

TEST(BinaryEnvelopeTest, TruncatedReplyRaises)
{
    // One cut for each stage of a reply, from an empty body to a subclass field. In the last row
    // the head, message and first string are whole, yet the reply is still refused.
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"empty body", ""},
        {"only the protocol type", "0102"},
        {"return code cut", "0102" "00000000"},
        {"message shorter than its count", "0102" "0000000000000000" "0004" "4f4b"},
        {"subclass field cut", "0102" "0000000000000000" "0000" "000441473031" "40110000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteRepVO rep;
        EXPECT_THROW(rep.readByData(hex(c.bytes)), CommunicateException);
    }
}

TEST(BinaryEnvelopeTest, SubclassThatGivesUpKeepsFieldsReadSoFar)
{
    PickyRepVO rep;
    // Type 7, code 5, an empty message, then -1 and 9. Unlike a truncation, the subclass's own
    // exception does not reach the caller: the 9 stays unread and the earlier fields keep their
    // values.
    rep.readByData(hex("0007" "0000000000000005" "0000" "ffffffff" "00000009"));
    EXPECT_EQ(rep.protocolType, 7);
    EXPECT_EQ(rep.retCode, 5);
    EXPECT_EQ(rep.first, -1);
    EXPECT_EQ(rep.second, 0);
}

// ---- socket streams --------------------------------------------------------------------

namespace {

// Two connected ends of a local stream socket. Each descriptor is handed to a SocketHandle, and
// dropping the last reference to a handle closes that end, which the tests below use to play a
// peer that leaves.
struct SocketPair {
    SocketPair()
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        a = std::make_shared<SocketHandle>(fds[0]);
        b = std::make_shared<SocketHandle>(fds[1]);
    }
    std::shared_ptr<SocketHandle> a, b;
};

} // namespace

TEST(SocketStreamsTest, MessageCrossesInPiecesAndReadsWhole)
{
    // A socket blocks its reader: the test reads on a worker, as the quotation threads do.
    runOnWorker([&] {
        SocketPair pair;
        // Larger than a socket buffer, so the reader sees it in several receives.
        const QString big(200000, u'行');
        // Sending needs its own thread: with nobody reading, a full socket buffer would block the
        // sender for good.
        std::thread writer([&] {
            SocketOutputStream sink(pair.a);
            DataOutputStream out(sink);
            out.writeShort(-2);
            out.writeLong(1234567890123LL);
            out.writeUTF(QStringLiteral("沪铜"));
            out.flush();
            // A second message of raw bytes in small sends.
            QByteArray bytes = big.toUtf8();
            // 4096 is no multiple of 3, so pieces end inside characters. The reader must therefore
            // collect all bytes before decoding.
            for (qsizetype i = 0; i < bytes.size(); i += 4096) sink.write(bytes.mid(i, 4096));
        });
        SocketInputStream source(pair.b);
        DataInputStream in(source);
        // Bytes of the second message may already be waiting behind the first. Each read takes
        // exactly its own length, so they are left for readFully.
        EXPECT_EQ(in.readShort(), -2);
        EXPECT_EQ(in.readLong(), 1234567890123LL);
        EXPECT_EQ(in.readUTF(), QStringLiteral("沪铜"));
        // The buffer can start uninitialized because readFully either fills it completely or
        // raises.
        QByteArray rest(big.toUtf8().size(), Qt::Uninitialized);
        in.readFully(rest.data(), rest.size());
        EXPECT_EQ(QString::fromUtf8(rest), big);
        // The thread uses pair and big by reference, so it must end before they go out of scope;
        // destroying a joinable std::thread would also terminate the process.
        writer.join();
    });
}

TEST(SocketStreamsTest, PeerCloseMidMessageRaises)
{
    // A socket blocks its reader: the test reads on a worker, as the quotation threads do.
    runOnWorker([&] {
        SocketPair pair;
        SocketOutputStream sink(pair.a);
        sink.write(hex("0001" "0000"));   // a short and half of an int
        // The sink still exists but does not keep the socket open, so this closes it. The four
        // bytes already sent stay readable: two serve the short, and the int finds two of its four
        // before the end.
        pair.a.reset();                   // the peer goes away
        SocketInputStream source(pair.b);
        DataInputStream in(source);
        EXPECT_EQ(in.readShort(), 1);
        try {
            in.readInt();
            FAIL() << "no exception";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.reason(), QStringLiteral("接收数据失败！"));
        }
    });
}

TEST(SocketStreamsTest, InvalidatingWakesABlockedReaderAndTheSocketIsReleasedOnce)
{
    // A socket blocks its reader: the test reads on a worker, as the quotation threads do.
    runOnWorker([&] {
        SocketPair pair;
        // Watches the handle without owning it, so it can tell when the last owner is gone.
        std::weak_ptr<SocketHandle> watch = pair.b;
        auto source = std::make_unique<SocketInputStream>(pair.b);
        // The thread holds its own reference to the handle, which goes away with the thread; the
        // expiry check at the end therefore has to come after the join.
        std::thread invalidator([socket = pair.b] {
            // Gives the reader time to block in getBytes first, though a sleep cannot guarantee
            // it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            socket->invalidate();   // the quotation module closing the connection
        });
        char c;
        // Nothing is ever sent on this pair, so only the invalidation can end this read.
        EXPECT_THROW(source->getBytes(&c, 1), IllegalArgumentException);
        invalidator.join();
        // The module gives the socket up; the source has already let it go on the next read.
        EXPECT_THROW(source->getBytes(&c, 1), IllegalArgumentException);
        // With this reference and the thread's gone, the source is the one owner left that could
        // keep the handle alive. It still exists here, so expiry means it let go by itself.
        pair.b.reset();
        EXPECT_TRUE(watch.expired()) << "the source released its reference";
    });
}

TEST(SocketStreamsTest, ZeroBytesAnswersZeroAtOnce)
{
    SocketPair pair;
    SocketInputStream source(pair.b);
    char c;
    // Nothing was sent and the peer is open, so an actual receive would wait forever. The zero
    // also differs from -1, the in-memory source's answer at its end.
    EXPECT_EQ(source.getBytes(&c, 0), 0);
}

TEST(SocketStreamsTest, WriteToAGonePeerNeitherRaisesNorSignals)
{
    // A socket blocks its reader: the test reads on a worker, as the quotation threads do.
    runOnWorker([&] {
        SocketPair pair;
        SocketOutputStream sink(pair.a);
        pair.b.reset();
        // Without protection the second send on a closed stream kills the process (SIGPIPE).
        sink.write(QByteArray(1024, 'x'));
        sink.write(QByteArray(1024, 'x'));
        // A sink whose socket was given up writes nothing.
        pair.a.reset();
        // The sink outlives its socket: with the last reference dropped, the write has no
        // destination and returns quietly.
        sink.write(QByteArrayLiteral("after"));
        // Reaching this point is the whole check, as an exception or a signal would have ended the
        // test earlier.
        SUCCEED();
    });
}
