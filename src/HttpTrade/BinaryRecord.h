#pragma once
// The binary envelope posted through the dispatcher: a request writes its protocol type
// and then its own fields; a reply reads protocol type, return code and message, then
// its own fields. Byte streams and the envelope's layout live with the streams.
#include "platform/Errors.h"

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
};

class BinaryRequestVO : public ProtocolBinaryRequestVO {
public:
    BinaryRequestVO() : delegate_(this) {}
    BinaryRequestVO(const BinaryRequestVO&) : ProtocolBinaryRequestVO(), delegate_(this) {}
    BinaryRequestVO& operator=(const BinaryRequestVO&) { return *this; }
    const ProtocolBinaryRequestVO* delegate() const { return delegate_; }
    void setDelegate(const ProtocolBinaryRequestVO* d) { delegate_ = d; }

    // The whole body: the envelope head and the subclass's fields. Raises on failure.
    QByteArray getData() const;
    qint16 getProtocolType() const override { return 0; }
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

    // Reads the envelope and the subclass's fields; raises CommunicateException when the
    // bytes end before the record does.
    void readByData(const QByteArray& data);
    void readData(DataInputStream&) override {}
};

} // namespace qorv
