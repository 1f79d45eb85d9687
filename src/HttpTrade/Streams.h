#pragma once
// Big-endian byte writers and readers over pluggable sinks and sources. The quote-trading
// modules' binary records and the quotation socket are built on them.
//
// Reading is strict: a reader that needs n bytes gets n bytes or raises. A reply that ends
// early would otherwise be read as zero prices and zero quantities, which a trader cannot
// tell from a real quote.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

namespace qorv {

// Raised when a source ends before a value is complete.
class TruncatedDataException : public CommunicateException {
public:
    explicit TruncatedDataException(QString reason)
        : CommunicateException(QStringLiteral("CommunicateException"), std::move(reason)) {}
};

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void write(const QByteArray& bytes) = 0;
};

class InputStream {
public:
    virtual ~InputStream() = default;
    // Copies up to length bytes into buffer; answers the count copied, or -1 at the end.
    virtual qint64 getBytes(char* buffer, qint64 length) = 0;
};

// Holds the last block written.
class NSDataOutputStream : public OutputStream {
public:
    void write(const QByteArray& bytes) override { data_ = bytes; }
    // Null before the first write.
    QByteArray getData() const { return data_; }

private:
    QByteArray data_;
};

class NSDataInputStream final : public InputStream {
public:
    explicit NSDataInputStream(const QByteArray& data) : data_(data) {}
    qint64 getBytes(char* buffer, qint64 length) override;
    qint64 remaining() const { return data_.size() - offset_; }
    // The next n bytes in place, advancing past them; nullptr when fewer remain. Lets a
    // reader over memory skip the copy through getBytes.
    const char* take(qint64 n)
    {
        if (n > data_.size() - offset_) return nullptr;
        const char* p = data_.constData() + offset_;
        offset_ += n;
        return p;
    }

private:
    QByteArray data_;
    qint64 offset_ = 0;
};

// A connected socket shared by the quotation module (which creates and closes it) and the
// streams over it. invalidate() marks it dead and wakes a blocked receive; the descriptor
// itself is closed once, when the last owner lets go.
class SocketHandle {
public:
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle();
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    int fd() const { return fd_; }
    bool isValid() const { return valid_.load(std::memory_order_acquire); }
    void invalidate();

private:
    int fd_;
    std::atomic<bool> valid_{true};
};

// Never owns the socket: a sender must not keep a closed connection alive.
class SocketOutputStream : public OutputStream {
public:
    explicit SocketOutputStream(const std::shared_ptr<SocketHandle>& socket) : socket_(socket) {}
    // Sends every byte, blocking; a broken connection raises no signal and no error
    // (the receiving side notices and reports it).
    void write(const QByteArray& bytes) override;
    // Whether a write did not finish: the socket was gone, the peer closed, or the socket's
    // send time-out passed with bytes left. A sender that must not block behind a stalled
    // peer gives the connection up on it.
    bool failed() const { return failed_; }

private:
    std::weak_ptr<SocketHandle> socket_;
    bool failed_ = false;
};

class SocketInputStream : public InputStream {
public:
    explicit SocketInputStream(std::shared_ptr<SocketHandle> socket) : socket_(std::move(socket)) {}
    // Blocks until length bytes have arrived. A socket that was invalidated, a peer that
    // closed or a failed receive raise IllegalArgumentException "接收数据失败！"; an
    // invalidated socket is let go here.
    qint64 getBytes(char* buffer, qint64 length) override;

private:
    std::shared_ptr<SocketHandle> socket_;
};

// SocketInputStream with a buffer: one receive takes whatever has arrived (up to the
// buffer), and later reads are served from it. The rules stay those of SocketInputStream:
// a read gets exactly its count or raises IllegalArgumentException "接收数据失败！" (the
// bytes already taken for that read are lost), and a count of 0 returns at once.
class BufferedSocketInputStream : public InputStream {
public:
    explicit BufferedSocketInputStream(std::shared_ptr<SocketHandle> socket, qsizetype capacity = 64 * 1024);
    qint64 getBytes(char* buffer, qint64 length) override;
    // The socket read from; null once it was found invalid.
    const std::shared_ptr<SocketHandle>& socket() const { return socket_; }
    qint64 buffered() const { return end_ - begin_; }

private:
    void fill();

    std::shared_ptr<SocketHandle> socket_;
    QByteArray buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
};

// Collects one message and hands it to the sink in one write on flush().
class DataOutputStream {
public:
    explicit DataOutputStream(OutputStream& sink) : sink_(&sink) {}

    void writeByte(quint8 v);
    void writeShort(qint16 v);
    void writeInt(qint64 v);      // the low 32 bits
    void writeLong(qint64 v);
    void writeFloat(float v);
    void writeDouble(double v);
    // Unsigned 16-bit byte count and the UTF-8 bytes; nil is written as "". A text of more
    // than 65535 UTF-8 bytes raises IllegalArgumentException: its count would not fit.
    void writeUTF(const QString& s);

    // Hands the buffer to the sink and ends the message: later writes are dropped.
    void flush();

private:
    void append(const char* bytes, qsizetype n);
    template <typename T>
    void appendBigEndian(T v);

    OutputStream* sink_;
    QByteArray buffer_;
    bool flushed_ = false;
};

class DataInputStream {
public:
    explicit DataInputStream(InputStream& source)
        : source_(&source), memory_(dynamic_cast<NSDataInputStream*>(&source)) {}

    quint8 readByte();
    qint8 read();
    qint16 readShort();
    qint32 readInt();
    qint64 readLong();
    float readFloat();
    double readDouble();
    // A count of bytes and that many UTF-8 bytes; bytes that are not valid UTF-8 give nil.
    QString readUTF();

    // Fills buffer with exactly n bytes or raises TruncatedDataException.
    void readFully(char* buffer, qint64 n);

private:
    // n bytes: in place from a memory source, else copied into scratch.
    const char* next(char* scratch, qint64 n);
    template <typename T>
    T takeBigEndian();

    InputStream* source_;
    NSDataInputStream* memory_;   // the same source when it is in memory
};

} // namespace qorv
