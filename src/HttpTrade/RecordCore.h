#pragma once
// The record class, its field table and the registry: what a header declaring a record
// (QORV_RECORD, QORV_TWIN, QORV_LIST_REPLY) and every user of records needs. The table
// vocabulary a source declares its fields with (QORV_FIELDS and its field and format
// macros) is Record.h, seen only by the sources that declare tables; see its comment.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

namespace qorv {

class Record;
class FieldTable;

enum class FieldKind : unsigned char { String, Record, List };

namespace detail {
struct Opaque;
// A record or list member, erased to one type; the row type's operations cast it back.
using ErasedMember = Opaque Record::*;
using StringMember = QString Record::*;
using TableGetter = const FieldTable& (*)();

// One set per row type T: storage of shared_ptr<T> and QList<shared_ptr<T>> members.
struct RowOps {
    Record* (*get)(const Record& owner, ErasedMember m);
    bool (*set)(Record& owner, ErasedMember m, const std::shared_ptr<Record>& value);
    qsizetype (*size)(const Record& owner, ErasedMember m);
    Record* (*at)(const Record& owner, ErasedMember m, qsizetype i);
    bool (*append)(Record& owner, ErasedMember m, const std::shared_ptr<Record>& row);
    std::shared_ptr<Record> (*make)();   // a row of type T, made in one allocation
};
} // namespace detail

struct Field {
    QString element;        // the name as declared (may end in "_qorv_alias")
    QString wireName;       // the name on the wire (alias suffix removed)
    QByteArray elementUtf8; // for the parser
    QByteArray wireUtf8;
    const char* property = nullptr;
    FieldKind kind = FieldKind::String;
    bool secret = false;    // masked in every description and log line

    QString Record::*text = nullptr;                     // string fields
    detail::ErasedMember member = nullptr;               // record and list fields
    const detail::RowOps* ops = nullptr;
    detail::TableGetter declared = nullptr;              // the class a record or row is made of

    QString* string(Record& r) const { return &(r.*text); }
    const QString& stringOf(const Record& r) const { return r.*text; }
    // The record member; created when asked (as the owner's twin of the declared class).
    Record* record(Record& owner, bool create) const;
    qsizetype listSize(const Record& owner) const { return ops->size(owner, member); }
    Record* listAt(const Record& owner, qsizetype i) const { return ops->at(owner, member, i); }
    // False (and nothing appended) for a row the list's type does not take.
    bool listAppend(Record& owner, const std::shared_ptr<Record>& row) const { return ops->append(owner, member, row); }
    // A new row (or nested record) for this field of owner.
    std::shared_ptr<Record> makeRow(const Record& owner) const;
};

// How a record prints itself; see the header comment.
struct DescriptionFormat {
    enum class Kind : unsigned char { Inherited, Row, Bracket, Result, Labelled, Object };
    Kind kind = Kind::Inherited;
    QStringList names;      // skipped properties, or labels
    QString messageLabel;   // the result form's label of MESSAGE
};

namespace describe {
DescriptionFormat bracket(std::initializer_list<const char*> skipped = {});
DescriptionFormat row(std::initializer_list<const char*> skipped = {});
DescriptionFormat labelled(std::initializer_list<const char*> labels);
DescriptionFormat result(const char* messageLabel = "retMessage");
DescriptionFormat object();
} // namespace describe

namespace detail {
struct FieldDecl;
struct FormatDecl;
struct TableItem;
using Factory = std::shared_ptr<Record> (*)(const FieldTable&);
} // namespace detail

class FieldTable {
public:
    // parent: the base's table (its fields come first), or null. factory: null for a
    // class that cannot be made. twinOf: for a twin, the template's table. whole: items
    // list every field, the base's included, so the base's come first no longer.
    FieldTable(const char* className, const FieldTable* parent, detail::Factory factory,
               std::initializer_list<detail::TableItem> items, const FieldTable* twinOf = nullptr,
               const FieldTable* listHolder = nullptr, bool whole = false);
    FieldTable(QString className, const FieldTable* parent, detail::Factory factory,
               std::initializer_list<detail::TableItem> items, const FieldTable* twinOf = nullptr,
               const FieldTable* listHolder = nullptr, bool whole = false);
    ~FieldTable();
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    const QString& className() const { return className_; }
    const std::vector<Field>& fields() const { return fields_; }
    const Field* find(const QString& element) const;      // by declared element name
    const Field* findProperty(const QString& property) const;
    const Field* firstList() const;

    const FieldTable* parent() const { return parent_; }
    const FieldTable* twinOf() const { return twinOf_; }
    // A generic list reply's holder table (named after the reply), or null.
    const FieldTable* listHolder() const { return listHolder_; }
    bool canMake() const { return factory_ != nullptr; }
    std::shared_ptr<Record> make() const { return factory_ ? factory_(*this) : nullptr; }
    bool derivesFrom(const FieldTable& other) const;
    const DescriptionFormat& format() const { return format_; }
    // What is wrong with the declaration (a description naming what the table lacks).
    const QStringList& problems() const { return problems_; }

    // The class a record of this class makes for a member declared as `declared`: the
    // twin of that class when this class is a twin and the module declared one.
    const FieldTable& resolve(const FieldTable& declared) const;

private:
    void build(std::initializer_list<detail::TableItem> items, bool whole);
    QString className_;
    const FieldTable* parent_ = nullptr;
    detail::Factory factory_ = nullptr;
    const FieldTable* twinOf_ = nullptr;
    const FieldTable* listHolder_ = nullptr;
    std::unique_ptr<FieldTable> ownHolder_;   // a twin's copy of its template's holder
    QString templatePrefix_, twinPrefix_;
    std::vector<Field> fields_;
    DescriptionFormat format_;
    QStringList problems_;
};

// Every record class of the linked libraries, by name.
class RecordRegistry {
public:
    // Registers the table (and a list reply's holder). Returns true, for static registrars.
    static bool add(const FieldTable& table);
    static const FieldTable* find(const QString& className);
    static std::vector<const FieldTable*> all();
    // "Class: problem" for every registered table with a faulty declaration.
    static QStringList problems();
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

    // The table's description format (the row form "<Class a=1,b=2>" by default).
    virtual QString description() const;

    // Generic access by declared element name (for tools, tables and tests).
    QString stringValue(const QString& element) const;
    bool setStringValue(const QString& element, const QString& value);
    // Value of a field for a description: secrets masked, nil as "(null)".
    QString describedValue(const Field& f) const;

    // A record of class T made as this record's kind of T: the twin when this is a twin.
    template <typename T>
    std::shared_ptr<T> make() const
    {
        return std::dynamic_pointer_cast<T>(fieldTable().resolve(T::staticFieldTable()).make());
    }

    // No table of its own: derived classes declare theirs.
    static constexpr bool kQorvHasTable = false;
};

// A record printed in the given format (what Record::description() does with its table's).
QString describeAs(const Record& record, const DescriptionFormat& format);

class ProtocoNSArrayMetaData {
public:
    virtual ~ProtocoNSArrayMetaData() = default;
    virtual std::shared_ptr<Record> nsArrayMetadata() const = 0;
};

// A list holder: one list field named as the row element; a new row comes from the
// list field's class (or its twin) unless the holder says otherwise.
class ListHolderVO : public Record, public ProtocoNSArrayMetaData {
public:
    std::shared_ptr<Record> nsArrayMetadata() const override;
};

// The holder of a generic list reply: its class (and name) is the reply's holder table.
template <typename Row>
class RecordListVO : public ListHolderVO {
public:
    explicit RecordListVO(const FieldTable& table) : table_(&table) {}
    QList<std::shared_ptr<Row>> recs;
    const FieldTable& fieldTable() const override { return *table_; }
    static std::shared_ptr<Record> make(const FieldTable& table)
    {
        return std::shared_ptr<Record>(static_cast<Record*>(new RecordListVO(table)));
    }

private:
    const FieldTable* table_;
};

// The generic "RESULT + RESULTLIST of REC rows" reply shape (see QORV_LIST_REPLY).
template <typename Reply, typename Result, typename Row>
class ListReplyShape : public Reply {
public:
    std::shared_ptr<Result> result;
    std::shared_ptr<RecordListVO<Row>> resultList;
};

} // namespace qorv

#define QORV_RECORD(Class, Base)                               \
public:                                                        \
    using RecordParent = Base;                                 \
    static constexpr bool kQorvHasTable = true;                \
    const ::qorv::FieldTable& fieldTable() const override;     \
    static const ::qorv::FieldTable& staticFieldTable();       \
                                                               \
private:

// A module's own name for a class of a shared family (its table: QORV_TWIN_FIELDS).
#define QORV_TWIN(Twin, Template)         \
    class Twin : public Template {        \
        QORV_RECORD(Twin, Template)       \
    }

// A "RESULT + RESULTLIST of REC rows" reply with a generic holder (its tables: QORV_LIST_REPLY_FIELDS).
#define QORV_LIST_REPLY(Reply, Result, Row)                                                        \
    class Reply : public ::qorv::ListReplyShape<::qorv::ResponseVO, Result, Row> {                 \
        QORV_RECORD(Reply, ::qorv::ResponseVO)                                                     \
    public:                                                                                        \
        using RowType = Row;                                                                       \
        static const ::qorv::FieldTable& staticListTable();                                        \
    }
