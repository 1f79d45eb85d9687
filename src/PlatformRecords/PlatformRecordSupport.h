#pragma once
// Small pieces the platform records share: the description forms the platform's records
// print, field-by-field copies, and archiving of row records through the generic coding.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <QStringList>
#include <memory>

namespace qorv {

// "<Class[a=1,b=2]>": the bracket form that platform rows use (skipped properties left out).
QString bracketDescription(const Record& record, const QStringList& skipProperties = {});
// "<Class a=1,b=2>" leaving out the given properties.
QString rowDescription(const Record& record, const QStringList& skipProperties);
// "<Class[retCode=%lld,<messageLabel>=%@,further=...]>": a result whose message is
// printed under another label than "retMessage".
QString resultDescription(const ResponseResultVO& result, const QString& messageLabel);
// "<Class: 0x...>": what a record without a description of its own prints, as the plain
// object form does.
QString objectDescription(const Record& record);

// Copies every string field; with nilAsEmpty a nil field becomes "" in the copy.
void copyStringFields(const Record& from, Record& to, bool nilAsEmpty);

template <typename T>
std::shared_ptr<T> copyRecord(const T& from, bool nilAsEmpty)
{
    auto to = std::make_shared<T>();
    copyStringFields(from, *to, nilAsEmpty);
    return to;
}

// Marks a field as secret so it is masked in descriptions and logged documents even when
// its element name does not say "password".
::qorv::Field secretField(::qorv::Field field);

} // namespace qorv

// Copying (nil fields become "") and keyed archiving of a row through the generic coding.
#define QORV_ROW_COPY_ARCHIVE(Class)                                                           \
public:                                                                                        \
    std::shared_ptr<Class> copy() const { return ::qorv::copyRecord<Class>(*this, true); }     \
    void encodeWithCoder(::qorv::KeyedArchive& coder) const { ::qorv::ResponseVO::encodeWithCoder(coder, *this); } \
    void initWithCoder(const ::qorv::KeyedArchive& coder) { ::qorv::ResponseVO::initWithCoder(coder, *this); } \
                                                                                               \
private:

// The same with a copy that keeps nil fields nil.
#define QORV_ROW_PLAIN_COPY_ARCHIVE(Class)                                                     \
public:                                                                                        \
    std::shared_ptr<Class> copy() const { return ::qorv::copyRecord<Class>(*this, false); }    \
    void encodeWithCoder(::qorv::KeyedArchive& coder) const { ::qorv::ResponseVO::encodeWithCoder(coder, *this); } \
    void initWithCoder(const ::qorv::KeyedArchive& coder) { ::qorv::ResponseVO::initWithCoder(coder, *this); } \
                                                                                               \
private:

// A request record's protocol name and reply class.
#define QORV_REQUEST(Protocol, ReplyClass)                                                     \
public:                                                                                        \
    QString getProtocolName() const override { return QStringLiteral(Protocol); }              \
    std::shared_ptr<::qorv::ResponseVO> getResponseVO() const override { return std::make_shared<ReplyClass>(); } \
                                                                                               \
private:
