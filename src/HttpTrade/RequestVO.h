#pragma once
#include "HttpTrade/RequestKind.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

class ProtocolRequestVO {
public:
    virtual ~ProtocolRequestVO() = default;
    virtual QString getProtocolName() const = 0;
    virtual std::shared_ptr<ResponseVO> getResponseVO() const = 0;
    // Every record says whether it only reads or acts (see RequestKind).
    virtual RequestKind requestKind() const = 0;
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

// A request record's protocol name and reply class (the module's twin of it, for a twin),
// with its kind: QORV_QUERY for a record that only reads, QORV_ACTION for one that
// changes something on the server. A macro that writes whole records takes the kind
// (Query or Action) and passes it to QORV_REQUEST_OF_KIND.
#define QORV_REQUEST_OF_KIND(Kind, Protocol, ReplyClass)                                       \
public:                                                                                        \
    static constexpr ::qorv::RequestKind kKind = ::qorv::RequestKind::Kind;                    \
    QString getProtocolName() const override { return QStringLiteral(Protocol); }              \
    std::shared_ptr<::qorv::ResponseVO> getResponseVO() const override { return make<ReplyClass>(); } \
    ::qorv::RequestKind requestKind() const override { return kKind; }                         \
                                                                                               \
private:

#define QORV_QUERY(Protocol, ReplyClass) QORV_REQUEST_OF_KIND(Query, Protocol, ReplyClass)
#define QORV_ACTION(Protocol, ReplyClass) QORV_REQUEST_OF_KIND(Action, Protocol, ReplyClass)
