/*
 * Turns numbers and strings into big-endian bytes and back, over memory or a socket. The writer
 * gathers everything in its buffer and hands it to its sink in one write at flush(), after which
 * it takes no more. The reader gets each value through next(), which borrows the bytes from a
 * memory source or copies them from a stream. Socket streams work through a SocketHandle that
 * another thread may invalidate: a failed receive throws, a failed send only sets failed_.
 */
#include "HttpTrade/Streams.h"

#include "HttpTrade/ReplyFieldBound.h"
#include "platform/BlockingTransfer.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace qorv {

namespace {
const QString& receiveFailedReason()
{
    static const QString r = QStringLiteral("接收数据失败！");
    return r;
}
} // namespace

// ---- in-memory source ------------------------------------------------------------------

qint64 NSDataInputStream::getBytes(char* buffer, qint64 length)
{
    // The end is tested before the length, so an exhausted source answers -1 even when zero bytes
    // are asked for.
    if (offset_ >= data_.size()) return -1;
    if (length <= 0) return 0;
    const qint64 n = std::min(length, data_.size() - offset_);
    std::memcpy(buffer, data_.constData() + offset_, static_cast<size_t>(n));
    offset_ += n;
    return n;
}

// ---- socket ----------------------------------------------------------------------------

SocketHandle::~SocketHandle()
{
    if (fd_ >= 0) ::close(fd_);
}

void SocketHandle::invalidate()
{
    // The exchange lets just one caller through, so repeated or concurrent calls shut the socket
    // down once.
    if (valid_.exchange(false, std::memory_order_acq_rel)) {
        // Wakes a receive blocked in another thread; the descriptor stays open until the
        // last owner lets go, so it cannot be reused under that thread's feet.
        ::shutdown(fd_, SHUT_RDWR);
    }
}

void SocketOutputStream::write(const QByteArray& bytes)
{
    assertMayBlockOnNetwork("SocketOutputStream::write");
    // The locked share is held for the whole loop, which keeps the descriptor open until this
    // write returns.
    const std::shared_ptr<SocketHandle> socket = socket_.lock();
    if (!socket || !socket->isValid()) {
        failed_ = true;
        return;
    }
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // MSG_NOSIGNAL: a peer that went away must not kill the process with SIGPIPE.
        const ssize_t sent = ::send(socket->fd(), p, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            failed_ = true;
            return;
        }
        // send() may take part of the bytes: with 10 left and 4 sent, the next round offers the
        // remaining 6.
        p += sent;
        left -= sent;
    }
}

// All or nothing: returns the full length or throws. Validity is checked again before each recv(),
// and a peer that closed (0 bytes) fails like an error, even after some bytes have arrived.
qint64 SocketInputStream::getBytes(char* buffer, qint64 length)
{
    if (length <= 0) return 0;
    assertMayBlockOnNetwork("SocketInputStream::getBytes");
    qint64 received = 0;
    while (received < length) {
        if (!socket_ || !socket_->isValid()) {
            std::fprintf(stderr, "SocketInputStream: socket is no longer valid\n");
            socket_.reset();
            throw IllegalArgumentException(receiveFailedReason());
        }
        const ssize_t n = ::recv(socket_->fd(), buffer + received, static_cast<size_t>(length - received), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw IllegalArgumentException(receiveFailedReason());
        received += n;
    }
    return length;
}

// At least one byte of room is kept, because recv() into an empty buffer returns 0, which fill()
// would take for a closed peer.
BufferedSocketInputStream::BufferedSocketInputStream(std::shared_ptr<SocketHandle> socket, qsizetype capacity)
    : socket_(std::move(socket)), buffer_(std::max<qsizetype>(capacity, 1), Qt::Uninitialized)
{
}

// Overwrites the buffer from its start, so it may run only when begin_ equals end_. One successful
// recv() is enough; it does not wait for a full buffer.
void BufferedSocketInputStream::fill()
{
    assertMayBlockOnNetwork("BufferedSocketInputStream::fill");
    for (;;) {
        if (!socket_ || !socket_->isValid()) {
            socket_.reset();
            throw IllegalArgumentException(receiveFailedReason());
        }
        const ssize_t n = ::recv(socket_->fd(), buffer_.data(), static_cast<size_t>(buffer_.size()), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw IllegalArgumentException(receiveFailedReason());
        begin_ = 0;
        end_ = n;
        return;
    }
}

qint64 BufferedSocketInputStream::getBytes(char* buffer, qint64 length)
{
    if (length <= 0) return 0;
    qint64 copied = 0;
    while (copied < length) {
        // With 3 bytes buffered and 10 wanted, the 3 are copied first and fill() fetches more.
        // Buffered bytes are still handed out after the socket is invalidated, since only fill()
        // checks it.
        if (begin_ == end_) fill();
        const qint64 n = std::min<qint64>(length - copied, end_ - begin_);
        std::memcpy(buffer + copied, buffer_.constData() + begin_, static_cast<size_t>(n));
        begin_ += n;
        copied += n;
    }
    return length;
}

// ---- writer ----------------------------------------------------------------------------

void DataOutputStream::append(const char* bytes, qsizetype n)
{
    // Anything written after flush() is dropped without an error.
    if (flushed_) return;
    buffer_.append(bytes, n);
}

void DataOutputStream::writeByte(quint8 v)
{
    const char c = static_cast<char>(v);
    append(&c, 1);
}

template <typename T>
void DataOutputStream::appendBigEndian(T v)
{
    char b[sizeof(T)];
    qToBigEndian<T>(v, b);
    append(b, sizeof(T));
}

void DataOutputStream::writeShort(qint16 v)
{
    appendBigEndian<qint16>(v);
}

void DataOutputStream::writeInt(qint64 v)
{
    // Keeps the low 32 bits: -1 and 4294967295 both go out as ff ff ff ff, and 4294967297 as 00 00
    // 00 01.
    appendBigEndian<quint32>(static_cast<quint32>(static_cast<quint64>(v) & 0xffffffffu));
}

void DataOutputStream::writeLong(qint64 v)
{
    appendBigEndian<qint64>(v);
}

void DataOutputStream::writeFloat(float v)
{
    // The bit pattern is sent, not a converted number: 1.0f goes out as 3f 80 00 00.
    appendBigEndian<quint32>(std::bit_cast<quint32>(v));
}

void DataOutputStream::writeDouble(double v)
{
    appendBigEndian<quint64>(std::bit_cast<quint64>(v));
}

void DataOutputStream::writeUTF(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // The count is in bytes, not characters, so "é" is written as 00 02 c3 a9. The check comes
    // before any append, so a refused string leaves the buffer as it was.
    if (utf8.size() > 0xffff) {
        throw IllegalArgumentException(QStringLiteral("string of %1 UTF-8 bytes does not fit a 16-bit count").arg(utf8.size()));
    }
    appendBigEndian<quint16>(static_cast<quint16>(utf8.size()));
    append(utf8.constData(), utf8.size());
}

void DataOutputStream::flush()
{
    if (flushed_) return;
    // Set before the write, so a sink that throws is not given the same bytes again by a second
    // flush().
    flushed_ = true;
    sink_->write(buffer_);
    buffer_ = QByteArray();
}

// ---- reader ----------------------------------------------------------------------------

[[noreturn]] static void truncated(qint64 got, qint64 n)
{
    throw TruncatedDataException(QStringLiteral("data ended after %1 of %2 bytes of a value").arg(got).arg(n));
}

void DataInputStream::readFully(char* buffer, qint64 n)
{
    qint64 got = 0;
    while (got < n) {
        const qint64 r = source_->getBytes(buffer + got, n - got);
        // Short reads are continued, but 0 and -1 both end the value; looping on 0 might never
        // finish.
        if (r <= 0) truncated(got, n);
        got += r;
    }
}

// Callers must read through the returned pointer: for a memory source it points into that source
// and scratch stays untouched. Otherwise scratch needs room for n bytes.
const char* DataInputStream::next(char* scratch, qint64 n)
{
    if (memory_) {
        const char* p = memory_->take(n);
        if (!p) truncated(memory_->remaining(), n);
        return p;
    }
    readFully(scratch, n);
    return scratch;
}

quint8 DataInputStream::readByte()
{
    char c;
    return static_cast<quint8>(*next(&c, 1));
}

qint8 DataInputStream::read()
{
    // Signed twin of readByte(): ff reads as -1 here and as 255 there.
    return static_cast<qint8>(readByte());
}

template <typename T>
T DataInputStream::takeBigEndian()
{
    char b[sizeof(T)];
    return qFromBigEndian<T>(next(b, sizeof(T)));
}

qint16 DataInputStream::readShort()
{
    return takeBigEndian<qint16>();
}

qint32 DataInputStream::readInt()
{
    return takeBigEndian<qint32>();
}

qint64 DataInputStream::readLong()
{
    return takeBigEndian<qint64>();
}

float DataInputStream::readFloat()
{
    return std::bit_cast<float>(takeBigEndian<quint32>());
}

double DataInputStream::readDouble()
{
    return std::bit_cast<double>(takeBigEndian<quint64>());
}

namespace {
// Strict: a text that is not valid UTF-8 is nil rather than a text with replacement
// characters that could pass for a real name. A leading BOM is kept as received.
QString strictUtf8(const char* p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    if (i == n) return QString::fromLatin1(p, n);
    const QByteArrayView bytes(p, n);
    if (!bytes.isValidUtf8()) return QString();
    // QString::fromUtf8() would strip a leading BOM, so such a text goes through a decoder told to
    // keep it.
    if (!bytes.startsWith("\xef\xbb\xbf")) return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A text of a binary reply within the field bound (ReplyFieldBound): checked whole, kept
// only up to the bound.
QString boundedUtf8(const char* p, qsizetype n)
{
    // n bytes decode to at most n UTF-16 units, so a text this short is returned without looking
    // up the bound.
    if (n <= ReplyFieldBound::kMinimumChars) return strictUtf8(p, n);
    const qint64 bound = ReplyFieldBound::maxChars();
    if (n <= bound) return strictUtf8(p, n);
    if (!QByteArrayView(p, n).isValidUtf8()) return QString();
    return ReplyFieldBound::text(p, n, bound);
}
} // namespace

QString DataInputStream::readUTF()
{
    const quint16 n = takeBigEndian<quint16>();
    // An empty text is non-null, which keeps it apart from the null string given for invalid
    // UTF-8.
    if (n == 0) return QStringLiteral("");
    // No scratch is needed, as next() does not use it for a memory source; the text is decoded
    // where it lies.
    if (memory_) return boundedUtf8(next(nullptr, n), n);
    QByteArray bytes(n, Qt::Uninitialized);
    // The bytes are consumed before they are checked, so after an invalid text the stream stands
    // at the next value.
    readFully(bytes.data(), n);
    return boundedUtf8(bytes.constData(), n);
}

} // namespace qorv
