#pragma once
// Small pieces the platform records share: the description forms the platform's records
// print, field-by-field copies, row equality, and archiving of row records through the
// generic coding.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <typeinfo>

namespace qorv {

// "<Class[a=1,b=2]>": the bracket form that platform rows use (skipped properties left out).
QString bracketDescription(const Record& record, const QStringList& skipProperties = {});
// "<Class a=1,b=2>" leaving out the given properties.
QString rowDescription(const Record& record, const QStringList& skipProperties);
// "<Class[retCode=%lld,<messageLabel>=%@,further=...]>": a result whose message is
// printed under another label than "retMessage".
QString resultDescription(const ResponseResultVO& result, const QString& messageLabel);
// A result record's description under the labels it prints: labels[0] names RETCODE (its
// value printed as the number retCode()), labels[1] MESSAGE, and each further label the
// next field of the table. "<Class[retCode=0,message=...,pinscode=...]>".
QString labelledResultDescription(const ResponseResultVO& result, std::initializer_list<const char*> labels);
// "<Class: 0x...>": what a record without a description of its own prints, as the plain
// object form does.
QString objectDescription(const Record& record);

// Copies every string field; with nilAsEmpty a nil field becomes "" in the copy, except
// the fields whose property is listed in keepNil.
void copyStringFields(const Record& from, Record& to, bool nilAsEmpty, std::initializer_list<const char*> keepNil = {});

template <typename T>
std::shared_ptr<T> copyRecord(const T& from, bool nilAsEmpty)
{
    auto to = std::make_shared<T>();
    copyStringFields(from, *to, nilAsEmpty);
    return to;
}

// Marks a field as secret so it is masked in descriptions and logged documents even when
// its element name does not say "password": challenge answers "A", security answers "A1",
// SMS codes, outside-service tokens.
::qorv::Field secretField(::qorv::Field field);

// A field whose element name reads like a credential elsewhere but holds plain data here
// (the phone number "P" of the identity reply).
inline ::qorv::Field plainField(::qorv::Field f)
{
    f.secret = false;
    return f;
}

// Two rows are the same entry when their key texts are equal; a nil key matches nothing,
// as a message to nil answers NO.
inline bool sameKeyText(const QString& a, const QString& b)
{
    return !a.isNull() && !b.isNull() && a == b;
}

// Row equality: the same object, or another row of exactly the same class (or, with
// allowSubclass, of a subclass) whose key fields are all equal.
template <typename T, typename... Keys>
bool rowEquals(const T& self, const Record* other, bool allowSubclass, Keys... keys)
{
    if (other == &self) return true;
    if (!other) return false;
    const T* o = dynamic_cast<const T*>(other);
    if (!o) return false;
    if (!allowSubclass && typeid(*other) != typeid(self)) return false;
    return (sameKeyText(self.*keys, o->*keys) && ...);
}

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
