#pragma once
// The binary envelope posted through the dispatcher, big-endian:
//   request: protocol type (16-bit) | the subclass's fields
//   reply:   protocol type (16-bit) | return code (64-bit) | message count (16-bit) and
//            UTF-8 message | the subclass's fields
// A subclass declares only its own fields, through writeData()/readData().
#include "HttpTrade/RequestKind.h"
#include "platform/QorvError.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace qorv {

class DataOutputStream;
class DataInputStream;
class BinaryResponseVO;

class ProtocolBinaryRequestVO {
public:
    virtual ~ProtocolBinaryRequestVO() = default;
    virtual qint16 getProtocolType() const = 0;
    virtual void writeData(DataOutputStream& out) const = 0;
    virtual std::shared_ptr<BinaryResponseVO> getResponseVO() const = 0;
    // Every record says whether it only reads or acts (see RequestKind); a subclass that
    // says nothing does not compile.
    virtual RequestKind requestKind() const = 0;
};

class BinaryRequestVO : public ProtocolBinaryRequestVO {
public:
    BinaryRequestVO() : delegate_(this) {}
    BinaryRequestVO(const BinaryRequestVO&) : ProtocolBinaryRequestVO(), delegate_(this) {}
    BinaryRequestVO& operator=(const BinaryRequestVO&) { return *this; }
    const ProtocolBinaryRequestVO* delegate() const { return delegate_; }
    void setDelegate(const ProtocolBinaryRequestVO* d) { delegate_ = d; }

    // The whole body: the envelope head and the subclass's fields. A nil delegate raises
    // IllegalArgumentException "delegate is nil "; an exception inside writeData() ends
    // the fields there and the bytes written so far are the body.
    QByteArray getData() const;
    void writeData(DataOutputStream&) const override {}
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override { return nullptr; }

private:
    const ProtocolBinaryRequestVO* delegate_;
};

class ProtocolBinaryResponseVO {
public:
    virtual ~ProtocolBinaryResponseVO() = default;
    virtual void readData(DataInputStream& in) = 0;
};

class BinaryResponseVO : public ProtocolBinaryResponseVO {
public:
    qint16 protocolType = 0;
    qint64 retCode = 0;
    QString retMessage;
    std::optional<QorvError> error;

    // Reads the envelope and the subclass's fields; raises TruncatedDataException (a
    // CommunicateException) when the bytes end before the record does, so a cut reply
    // fails the exchange instead of reading as zeros. Any other exception inside
    // readData() ends the reading there and the fields read so far stand.
    void readByData(const QByteArray& data);
    void readData(DataInputStream&) override {}
};

} // namespace qorv
