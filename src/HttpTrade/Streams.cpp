#include "HttpTrade/Streams.h"

#include <QStringDecoder>
#include <QtEndian>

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
    if (valid_.exchange(false, std::memory_order_acq_rel)) {
        // Wakes a receive blocked in another thread; the descriptor stays open until the
        // last owner lets go, so it cannot be reused under that thread's feet.
        ::shutdown(fd_, SHUT_RDWR);
    }
}

void SocketOutputStream::write(const QByteArray& bytes)
{
    const std::shared_ptr<SocketHandle> socket = socket_.lock();
    if (!socket || !socket->isValid()) return;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // MSG_NOSIGNAL: a peer that went away must not kill the process with SIGPIPE.
        const ssize_t sent = ::send(socket->fd(), p, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        p += sent;
        left -= sent;
    }
}

qint64 SocketInputStream::getBytes(char* buffer, qint64 length)
{
    if (length <= 0) return 0;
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

// ---- writer ----------------------------------------------------------------------------

void DataOutputStream::append(const char* bytes, qsizetype n)
{
    if (flushed_) return;
    buffer_.append(bytes, n);
}

void DataOutputStream::writeByte(quint8 v)
{
    const char c = static_cast<char>(v);
    append(&c, 1);
}

void DataOutputStream::writeShort(qint16 v)
{
    char b[2];
    qToBigEndian<qint16>(v, b);
    append(b, 2);
}

void DataOutputStream::writeInt(qint64 v)
{
    char b[4];
    qToBigEndian<quint32>(static_cast<quint32>(static_cast<quint64>(v) & 0xffffffffu), b);
    append(b, 4);
}

void DataOutputStream::writeLong(qint64 v)
{
    char b[8];
    qToBigEndian<qint64>(v, b);
    append(b, 8);
}

void DataOutputStream::writeFloat(float v)
{
    char b[4];
    qToBigEndian<quint32>(std::bit_cast<quint32>(v), b);
    append(b, 4);
}

void DataOutputStream::writeDouble(double v)
{
    char b[8];
    qToBigEndian<quint64>(std::bit_cast<quint64>(v), b);
    append(b, 8);
}

void DataOutputStream::writeUTF(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    if (utf8.size() > 0xffff) {
        throw IllegalArgumentException(QStringLiteral("string of %1 UTF-8 bytes does not fit a 16-bit count").arg(utf8.size()));
    }
    char b[2];
    qToBigEndian<quint16>(static_cast<quint16>(utf8.size()), b);
    append(b, 2);
    append(utf8.constData(), utf8.size());
}

void DataOutputStream::flush()
{
    if (flushed_) return;
    flushed_ = true;
    sink_->write(buffer_);
    buffer_ = QByteArray();
}

// ---- reader ----------------------------------------------------------------------------

void DataInputStream::readFully(char* buffer, qint64 n)
{
    qint64 got = 0;
    while (got < n) {
        const qint64 r = source_->getBytes(buffer + got, n - got);
        if (r <= 0) {
            throw TruncatedDataException(
                QStringLiteral("data ended after %1 of %2 bytes of a value").arg(got).arg(n));
        }
        got += r;
    }
}

quint8 DataInputStream::readByte()
{
    char c;
    readFully(&c, 1);
    return static_cast<quint8>(c);
}

qint8 DataInputStream::read()
{
    return static_cast<qint8>(readByte());
}

qint16 DataInputStream::readShort()
{
    char b[2];
    readFully(b, 2);
    return qFromBigEndian<qint16>(b);
}

qint32 DataInputStream::readInt()
{
    char b[4];
    readFully(b, 4);
    return qFromBigEndian<qint32>(b);
}

qint64 DataInputStream::readLong()
{
    char b[8];
    readFully(b, 8);
    return qFromBigEndian<qint64>(b);
}

float DataInputStream::readFloat()
{
    char b[4];
    readFully(b, 4);
    return std::bit_cast<float>(qFromBigEndian<quint32>(b));
}

double DataInputStream::readDouble()
{
    char b[8];
    readFully(b, 8);
    return std::bit_cast<double>(qFromBigEndian<quint64>(b));
}

QString DataInputStream::readUTF()
{
    char b[2];
    readFully(b, 2);
    const quint16 n = qFromBigEndian<quint16>(b);
    if (n == 0) return QStringLiteral("");
    QByteArray bytes(n, Qt::Uninitialized);
    readFully(bytes.data(), n);
    // Strict: a text that is not valid UTF-8 is nil rather than a text with replacement
    // characters that could pass for a real name. A leading BOM is kept as received.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return QString();
    return text;
}

} // namespace qorv
