#pragma once
// Small pieces the platform records share: field-by-field copies, row equality, and
// archiving of row records through the generic coding.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <initializer_list>
#include <memory>
#include <typeinfo>

namespace qorv {

// Copies every string field; with nilAsEmpty a nil field becomes "" in the copy, except
// the fields whose property is listed in keepNil.
void copyStringFields(const Record& from, Record& to, bool nilAsEmpty, std::initializer_list<const char*> keepNil = {});

template <typename T>
std::shared_ptr<T> copyRecord(const T& from, bool nilAsEmpty)
{
    // A twin row copies into the module's own class.
    auto to = from.template make<T>();
    copyStringFields(from, *to, nilAsEmpty);
    return to;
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
