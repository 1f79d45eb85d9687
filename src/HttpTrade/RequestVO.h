#pragma once
#include "HttpTrade/ResponseVO.h"

namespace qorv {

class ProtocolRequestVO {
public:
    virtual ~ProtocolRequestVO() = default;
    virtual QString getProtocolName() const = 0;
    virtual std::shared_ptr<ResponseVO> getResponseVO() const = 0;
};

// Base of every XML request record; its delegate is the record itself unless a caller
// changes it (nullptr stands for nil).
class RequestVO : public Record, public ProtocolRequestVO {
public:
    RequestVO() : delegate_(this) {}
    RequestVO(const RequestVO&) : Record(), ProtocolRequestVO(), delegate_(this) {}
    RequestVO& operator=(const RequestVO&) { return *this; }

    const ProtocolRequestVO* delegate() const { return delegate_; }
    void setDelegate(const ProtocolRequestVO* d) { delegate_ = d; }

    // The request document. Values are XML-escaped so typed text cannot change the
    // document. Raises IllegalArgumentException for a nil delegate or protocol name.
    QString getXmlString(bool allowBlankLabel) const;
    // The same with secret values masked, for log lines and error reports.
    QString getMaskedXmlString(bool allowBlankLabel) const;

    static QString escapeXml(const QString& value);

private:
    QString build(bool allowBlankLabel, bool mask) const;
    const ProtocolRequestVO* delegate_;
};

} // namespace qorv

// A request record's protocol name and reply class (the module's twin of it, for a twin).
#define QORV_REQUEST(Protocol, ReplyClass)                                                     \
public:                                                                                        \
    QString getProtocolName() const override { return QStringLiteral(Protocol); }              \
    std::shared_ptr<::qorv::ResponseVO> getResponseVO() const override { return make<ReplyClass>(); } \
                                                                                               \
private:
