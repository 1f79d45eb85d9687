#pragma once
// Records are plain field holders whose wire form is declared once, as data: an ordered
// table of (element name, kind, property). RequestVO builds documents and ResponseVO
// parses replies from that table; no record builds or parses its own document.
//
// Declaring a record:
//   // header
//   class LogonReqVO : public RequestVO {
//       QORV_RECORD(LogonReqVO)
//   public:
//       QString userID, password, encryptStr, randomKey;
//       QString getProtocolName() const override { return QStringLiteral("user_login"); }
//       std::shared_ptr<ResponseVO> getResponseVO() const override;
//   };
//   // source
//   QORV_FIELDS(LogonReqVO, QORV_S("U", userID), QORV_S("PASSWORD", password), ...)
//
// QORV_S is a string field, QORV_R a record field (std::shared_ptr<T>), QORV_L a list
// field (QList<std::shared_ptr<T>>). Nil and empty strings stay distinct (QString()
// vs QString("")).
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <type_traits>
#include <vector>

namespace qorv {

class Record;

enum class FieldKind { String, Record, List };

struct Field {
    QString element;        // the name as declared (may end in "_qorv_alias")
    QString wireName;       // the name on the wire (alias suffix removed)
    QByteArray elementUtf8; // for the parser
    QByteArray wireUtf8;
    const char* property = nullptr;
    FieldKind kind = FieldKind::String;
    bool secret = false;    // masked in every description and log line

    QString* (*string)(Record&) = nullptr;
    Record* (*record)(Record&, bool create) = nullptr;       // the member, created when asked
    qsizetype (*listSize)(const Record&) = nullptr;
    Record* (*listAt)(const Record&, qsizetype) = nullptr;
    bool (*listAppend)(Record&, const std::shared_ptr<Record>&) = nullptr;
    std::shared_ptr<Record> (*makeRow)() = nullptr;

    const QString& stringOf(const Record& r) const { return *string(const_cast<Record&>(r)); }
};

class FieldTable {
public:
    FieldTable(const char* className, std::vector<Field> fields);
    const QString& className() const { return className_; }
    const std::vector<Field>& fields() const { return fields_; }
    const Field* find(const QString& element) const;      // by declared element name
    const Field* findProperty(const QString& property) const;
    const Field* firstList() const;

private:
    QString className_;
    std::vector<Field> fields_;
};

// The suffix that lets a record declare an element whose plain name is taken.
inline constexpr const char* kAliasSuffix = "_qorv_alias";
QString wireNameOf(const QString& element);

// Element names whose values are passwords, answers, keys or session values.
bool isSecretElement(const QString& wireName);
inline const QString& maskedValue()
{
    static const QString m = QStringLiteral("******");
    return m;
}

class Record {
public:
    virtual ~Record() = default;
    virtual const FieldTable& fieldTable() const = 0;
    QString className() const { return fieldTable().className(); }

    // Row form: "<Class a=1,b=2>"; result records override with the bracket form.
    virtual QString description() const;

    // Generic access by declared element name (for tools, tables and tests).
    QString stringValue(const QString& element) const;
    bool setStringValue(const QString& element, const QString& value);
    // Value of a field for a description: secrets masked, nil as "(null)".
    QString describedValue(const Field& f) const;
};

class ProtocoNSArrayMetaData {
public:
    virtual ~ProtocoNSArrayMetaData() = default;
    virtual std::shared_ptr<Record> nsArrayMetadata() const = 0;
};

// A list holder: one list field named as the row element; a new row comes from the
// list field's class unless the holder says otherwise.
class ListHolderVO : public Record, public ProtocoNSArrayMetaData {
public:
    std::shared_ptr<Record> nsArrayMetadata() const override;
};

namespace detail {

template <typename T> struct MemberInfo;
template <typename C, typename T> struct MemberInfo<T C::*> {
    using Owner = C;
    using Type = T;
};
template <typename T> struct SharedOf;
template <typename T> struct SharedOf<std::shared_ptr<T>> { using Type = T; };
template <typename T> struct ListOf;
template <typename T> struct ListOf<QList<std::shared_ptr<T>>> { using Type = T; };

Field makeField(const char* element, const char* property, FieldKind kind);

template <typename Self, auto M>
Field stringField(const char* element, const char* property)
{
    static_assert(std::is_same_v<typename MemberInfo<decltype(M)>::Type, QString>, "string field must be a QString");
    Field f = makeField(element, property, FieldKind::String);
    f.string = [](Record& r) -> QString* { return &(static_cast<Self&>(r).*M); };
    return f;
}

template <typename Self, auto M>
Field recordField(const char* element, const char* property)
{
    using T = typename SharedOf<typename MemberInfo<decltype(M)>::Type>::Type;
    Field f = makeField(element, property, FieldKind::Record);
    f.record = [](Record& r, bool create) -> Record* {
        auto& member = static_cast<Self&>(r).*M;
        if (!member && create) member = std::make_shared<T>();
        return member.get();
    };
    return f;
}

template <typename Self, auto M>
Field listField(const char* element, const char* property)
{
    using T = typename ListOf<typename MemberInfo<decltype(M)>::Type>::Type;
    Field f = makeField(element, property, FieldKind::List);
    f.listSize = [](const Record& r) -> qsizetype { return (static_cast<const Self&>(r).*M).size(); };
    f.listAt = [](const Record& r, qsizetype i) -> Record* { return (static_cast<const Self&>(r).*M).at(i).get(); };
    f.listAppend = [](Record& r, const std::shared_ptr<Record>& row) -> bool {
        auto typed = std::dynamic_pointer_cast<T>(row);
        if (!typed) return false;
        (static_cast<Self&>(r).*M).append(typed);
        return true;
    };
    f.makeRow = []() -> std::shared_ptr<Record> { return std::make_shared<T>(); };
    return f;
}

} // namespace detail
} // namespace qorv

#define QORV_RECORD(Class)                                     \
public:                                                        \
    const ::qorv::FieldTable& fieldTable() const override;     \
    static const ::qorv::FieldTable& staticFieldTable();       \
                                                               \
private:

#define QORV_FIELDS(Class, ...)                                                      \
    const ::qorv::FieldTable& Class::staticFieldTable()                              \
    {                                                                                \
        using Self [[maybe_unused]] = Class;                                         \
        static const ::qorv::FieldTable table(#Class, std::vector<::qorv::Field>{__VA_ARGS__}); \
        return table;                                                                \
    }                                                                                \
    const ::qorv::FieldTable& Class::fieldTable() const { return staticFieldTable(); }

#define QORV_S(element, member) ::qorv::detail::stringField<Self, &Self::member>(element, #member)
#define QORV_R(element, member) ::qorv::detail::recordField<Self, &Self::member>(element, #member)
#define QORV_L(element, member) ::qorv::detail::listField<Self, &Self::member>(element, #member)
