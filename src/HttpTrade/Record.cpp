/*
 * Drives records by tables that give each member its element name, kind and accessors; look-up by
 * element, row creation and printing work from that table. A table starts from the fields of its
 * parent or, without one, of the class it is a twin of, then applies its own items and collects
 * contradictions as texts instead of failing. Tables enter one registry under their class names.
 * When a field needs a nested record, the owner's table searches that registry for its own
 * counterpart of the declared class, so rows may be made only once the registry is filled.
 */
#include "HttpTrade/Record.h"
#include "HttpTrade/RecordTwinAliases.h"
#include "HttpTrade/ResponseVO.h"
#include "HttpTrade/ProtocolInteger.h"

#include <QHash>
#include <QSet>

namespace qorv {

// An element without kAliasSuffix is its own wire name. fieldOf() keeps both forms: find()
// compares the full element, while the secrecy test looks at the wire name.
QString wireNameOf(const QString& element)
{
    static const QString suffix = QString::fromLatin1(kAliasSuffix);
    if (element.contains(suffix) && element.size() >= suffix.size()) return element.left(element.size() - suffix.size());
    return element;
}

bool isSecretElement(const QString& wireName)
{
    // Passwords of every kind, security answers, session values and keys of both
    // generations' element names.
    static const QSet<QString> names = {
        QStringLiteral("PASSWORD"), QStringLiteral("OLD_PASSWORD"), QStringLiteral("NEW_PASSWORD"),
        QStringLiteral("PWD"), QStringLiteral("OPWD"), QStringLiteral("NPWD"), QStringLiteral("P"),
        QStringLiteral("FUNDPASSWORD"), QStringLiteral("FUND_PASSWORD"), QStringLiteral("FPWD"),
        QStringLiteral("S_I"), QStringLiteral("SI"), QStringLiteral("SESSIONID"), QStringLiteral("SESSION_ID"),
        QStringLiteral("ANSWER"), QStringLiteral("ANSWER1"), QStringLiteral("ANSWER2"), QStringLiteral("ANSWER3"),
        QStringLiteral("RANDOM_KEY"), QStringLiteral("IC"), QStringLiteral("BINDPWD"), QStringLiteral("PROTECTPWD"),
        // The user code that binds a platform account to this device.
        QStringLiteral("PINSCODE"), QStringLiteral("SFSBM"),
    };
    if (names.contains(wireName)) return true;
    // From here on case no longer matters, unlike in the list above. "CHG_PWD" leaves as a flag on
    // the next test, while "login_pwd2" contains PWD and counts as secret.
    const QString upper = wireName.toUpper();
    // Flags that say a password must be changed are not secrets.
    if (upper.startsWith(QStringLiteral("CHG_")) || upper.startsWith(QStringLiteral("IS"))) return false;
    return upper.contains(QStringLiteral("PASSWORD")) || upper.contains(QStringLiteral("PWD"));
}

// ---------------------------------------------------------------- description formats

namespace describe {
namespace {
QStringList texts(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names) out << QString::fromLatin1(n);
    return out;
}
DescriptionFormat formatOf(DescriptionFormat::Kind kind, QStringList names = {}, QString label = {})
{
    DescriptionFormat f;
    f.kind = kind;
    f.names = std::move(names);
    f.messageLabel = std::move(label);
    return f;
}
} // namespace

// The names are properties to leave out, not the ones to print. FieldTable::build() reports a name
// that a concrete class's table lacks.
DescriptionFormat bracket(std::initializer_list<const char*> skipped)
{
    return formatOf(DescriptionFormat::Kind::Bracket, texts(skipped));
}
DescriptionFormat row(std::initializer_list<const char*> skipped)
{
    return formatOf(DescriptionFormat::Kind::Row, texts(skipped));
}
// Labels are matched to fields by position, so moving a field in the table puts its value under
// another label.
DescriptionFormat labelled(std::initializer_list<const char*> labels)
{
    return formatOf(DescriptionFormat::Kind::Labelled, texts(labels));
}
DescriptionFormat result(const char* messageLabel)
{
    return formatOf(DescriptionFormat::Kind::Result, {}, QString::fromLatin1(messageLabel));
}
DescriptionFormat object()
{
    return formatOf(DescriptionFormat::Kind::Object);
}
} // namespace describe

// ---------------------------------------------------------------- tables

namespace {

// The leading part of `name` before the part it shares with `other` at its end.
QString prefixBeforeCommonEnd(const QString& name, const QString& other)
{
    // Counts equal characters from the end. "KTLoginVO" against "ZRLoginVO" shares the 7 of
    // "LoginVO" and leaves "KT". Prefixes with the same last letter still swap correctly:
    // "KRLoginVO" and "ZRLoginVO" leave "K" and "Z", and the R stays with the rest of the name.
    qsizetype common = 0;
    while (common < name.size() && common < other.size() &&
           name.at(name.size() - 1 - common) == other.at(other.size() - 1 - common))
        ++common;
    return name.left(name.size() - common);
}

Field fieldOf(const detail::FieldDecl& d)
{
    Field f;
    f.element = QString::fromLatin1(d.element);
    f.wireName = wireNameOf(f.element);
    f.elementUtf8 = f.element.toUtf8();
    f.wireUtf8 = f.wireName.toUtf8();
    f.property = d.property;
    f.kind = d.kind;
    // A negative mark leaves the decision to the wire name; 0 forces the field to be printed
    // openly and a positive mark forces masking.
    f.secret = d.secret < 0 ? isSecretElement(f.wireName) : d.secret > 0;
    f.text = d.text;
    f.member = d.member;
    f.ops = d.ops;
    f.declared = d.declared;
    return f;
}

// The names of a format as the macro wrote them: each in double quotes, separated by
// commas ("\"retCode\", \"message\"").
DescriptionFormat formatOf(const detail::FormatDecl& d)
{
    DescriptionFormat f;
    f.kind = d.kind;
    const QString written = QString::fromLatin1(d.names);
    // Each round takes the text between two quotes and goes on behind the closing one: in "a", "b"
    // the first pair sits at 0 and 2, the next opens at 5. The comma between is never looked at,
    // and an unclosed quote ends the list.
    for (qsizetype open = written.indexOf(u'"'); open >= 0;) {
        const qsizetype close = written.indexOf(u'"', open + 1);
        if (close < 0) break;
        f.names << written.mid(open + 1, close - open - 1);
        open = written.indexOf(u'"', close + 1);
    }
    if (d.messageLabel) f.messageLabel = QString::fromLatin1(d.messageLabel);
    return f;
}

bool isResultCode(const Field& f)
{
    return f.element == QLatin1String("RETCODE");
}

} // namespace

FieldTable::FieldTable(const char* className, const FieldTable* parent, detail::Factory factory,
                       std::initializer_list<detail::TableItem> items, const FieldTable* twinOf,
                       const FieldTable* listHolder, bool whole)
    : FieldTable(QString::fromLatin1(className), parent, factory, items, twinOf, listHolder, whole)
{
}

FieldTable::FieldTable(QString className, const FieldTable* parent, detail::Factory factory,
                       std::initializer_list<detail::TableItem> items, const FieldTable* twinOf,
                       const FieldTable* listHolder, bool whole)
    : className_(std::move(className)), parent_(parent), factory_(factory), twinOf_(twinOf), listHolder_(listHolder)
{
    if (twinOf_) {
        // For the class "ZRLoginVO" as twin of "KTLoginVO" these become "KT" and "ZR", the pair
        // that resolve() exchanges in the names of other classes.
        templatePrefix_ = prefixBeforeCommonEnd(twinOf_->className(), className_);
        twinPrefix_ = prefixBeforeCommonEnd(className_, twinOf_->className());
        // A twin of a generic list reply has a holder of its own name.
        if (const FieldTable* holder = twinOf_->listHolder()) {
            QString name = holder->className();
            if (name.startsWith(templatePrefix_)) name = twinPrefix_ + name.mid(templatePrefix_.size());
            // The holder gets no items of its own and names the template's holder as its twin, so
            // build() copies that one's fields. This table owns it, and RecordRegistry::add()
            // registers it along with the table.
            ownHolder_ = std::make_unique<FieldTable>(name, holder->parent(), holder->factory_,
                                                      std::initializer_list<detail::TableItem>{}, holder);
            listHolder_ = ownHolder_.get();
        }
    }
    build(items, whole);
}

FieldTable::~FieldTable() = default;

void FieldTable::build(std::initializer_list<detail::TableItem> items, bool whole)
{
    // Fields and format are copied, so the base must be completely built before this table. A
    // parent takes precedence over the twin's template, the same order derivesFrom() follows.
    const FieldTable* base = parent_ ? parent_ : twinOf_;
    if (base) {
        if (!whole) fields_ = base->fields_;
        format_ = base->format_;
    }
    QStringList leftOut;
    for (const detail::TableItem& item : items) {
        // An item without an element name adds no field; it records that this property is missing
        // on purpose, which silences the check for dropped members below.
        if (item.isField && !item.field.element) leftOut << QLatin1String(item.field.property);
        else if (item.isField) fields_.push_back(fieldOf(item.field));
        else format_ = formatOf(item.format);
    }
    // A member of the base left out of a whole table would silently leave the wire, unless
    // the table says the module's wire does not carry it.
    if (whole && base)
        for (const Field& inherited : base->fields_)
            if (!findProperty(QLatin1String(inherited.property)) && !leftOut.contains(QLatin1String(inherited.property)))
                problems_ << QStringLiteral("drops \"%1\" of its base").arg(QLatin1String(inherited.property));
    // Properties are compared by text, as equal names may lie at different addresses. Inherited
    // fields are already in the list, so a table that is not whole and names a base property again
    // is reported here too.
    for (size_t i = 0; i < fields_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (qstrcmp(fields_[i].property, fields_[j].property) == 0)
                problems_ << QStringLiteral("lists \"%1\" twice").arg(QLatin1String(fields_[i].property));
    // An abstract base may name what each of its classes adds.
    if (!factory_) return;
    // The format may come from the base while the fields are this table's, so an inherited format
    // is checked again: skipping a property that a whole table has dropped is a problem.
    switch (format_.kind) {
    case DescriptionFormat::Kind::Bracket:
    case DescriptionFormat::Kind::Row:
        for (const QString& p : format_.names)
            if (!findProperty(p)) problems_ << QStringLiteral("skips \"%1\", which the table lacks").arg(p);
        break;
    case DescriptionFormat::Kind::Labelled:
        // Fewer labels than fields are accepted, and the fields beyond them are not printed: 2
        // labels on 3 fields pass, 4 on 3 are reported.
        if (static_cast<size_t>(format_.names.size()) > fields_.size())
            problems_ << QStringLiteral("labels %1 fields, the table has %2").arg(format_.names.size()).arg(fields_.size());
        break;
    case DescriptionFormat::Kind::Result:
        if (fields_.size() < 2 || !isResultCode(fields_[0]))
            problems_ << QStringLiteral("prints a result but the table does not open with RETCODE and MESSAGE");
        break;
    default:
        break;
    }
}

const Field* FieldTable::find(const QString& element) const
{
    for (const Field& f : fields_)
        if (f.element == element) return &f;
    return nullptr;
}

const Field* FieldTable::findProperty(const QString& property) const
{
    for (const Field& f : fields_)
        if (QLatin1String(f.property) == property) return &f;
    return nullptr;
}

const Field* FieldTable::firstList() const
{
    for (const Field& f : fields_)
        if (f.kind == FieldKind::List) return &f;
    return nullptr;
}

bool FieldTable::derivesFrom(const FieldTable& other) const
{
    // The table itself counts as derived. Where a table has both a parent and a template, the walk
    // goes on at the parent and does not visit the template.
    for (const FieldTable* t = this; t; t = t->parent_ ? t->parent_ : t->twinOf_)
        if (t == &other) return true;
    return false;
}

// Answers which class a record of this table should create where its template's field declares
// another. With no twin relation or no usable counterpart the declared table comes back, so the
// caller gets a table in any case.
const FieldTable& FieldTable::resolve(const FieldTable& declared) const
{
    if (!twinOf_) return declared;
    // The holder is recognised by address and needs no search by name.
    if (listHolder_ && &declared == twinOf_->listHolder()) return *listHolder_;
    // A twin of a twin (a module on a generation of a template): the class its template
    // makes first, then this twin's own name for that one.
    const FieldTable& viaTemplate = twinOf_->resolve(declared);
    // A different address means the template made its own substitution. If "QQLoginVO" is a twin
    // of "ZRLoginVO", itself a twin of "KTLoginVO", a declared "KTRowVO" first becomes "ZRRowVO"
    // and then "QQRowVO"; without a usable "QQRowVO" the result stays "ZRRowVO".
    if (&viaTemplate != &declared) {
        const QString& made = viaTemplate.className();
        if (!templatePrefix_.isEmpty() && made.startsWith(templatePrefix_)) {
            const FieldTable* twin = RecordRegistry::find(twinPrefix_ + made.mid(templatePrefix_.size()));
            if (twin && twin->canMake() && twin->derivesFrom(viaTemplate)) return *twin;
        }
        return viaTemplate;
    }
    const QString& name = declared.className();
    // An empty prefix must stop here: every name starts with it, so unrelated classes would be
    // renamed.
    if (templatePrefix_.isEmpty() || !name.startsWith(templatePrefix_)) return declared;
    const QString role = name.mid(templatePrefix_.size());
    const auto twinNamed = [&](const QString& prefix) {
        const FieldTable* twin = RecordRegistry::find(prefix + role);
        // A matching name is not enough. The class must be able to make records and derive from
        // the declared one, or a class that merely shares the name would be used.
        return twin && twin->canMake() && twin->derivesFrom(declared) ? twin : nullptr;
    };
    if (const FieldTable* twin = twinNamed(twinPrefix_)) return *twin;
    // Aliases are consulted only when the plain swap names no class.
    for (const QString& alias : twinPrefixAliases(twinPrefix_))
        if (const FieldTable* twin = twinNamed(alias)) return *twin;
    return declared;
}

// ---------------------------------------------------------------- registry

namespace {
struct Registry {
    std::vector<const FieldTable*> tables;
    QHash<QString, const FieldTable*> byName;
    QHash<QString, QStringList> prefixAliases;
};
Registry& registry()
{
    // Built on first use, because registrars in different source files run in no fixed order and
    // may come before a namespace-level object is constructed.
    static Registry r;
    return r;
}
} // namespace

bool RecordRegistry::add(const FieldTable& table)
{
    // Filled by static registrars before main; read-only afterwards.
    Registry& r = registry();
    r.tables.push_back(&table);
    // The first table of a name keeps it for find(); a later one with the same name still appears
    // in all() and problems().
    if (!r.byName.contains(table.className())) r.byName.insert(table.className(), &table);
    if (const FieldTable* holder = table.listHolder()) add(*holder);
    return true;
}

bool addTwinPrefixAlias(const QString& prefix, const QString& alias)
{
    // Aliases keep the order in which they were added, and resolve() takes the first that names a
    // usable class.
    QStringList& aliases = registry().prefixAliases[prefix];
    if (!aliases.contains(alias)) aliases << alias;
    return true;
}

QStringList twinPrefixAliases(const QString& prefix)
{
    // value() leaves the hash unchanged for an unknown prefix, where operator[] would insert an
    // empty entry during a mere look-up.
    return registry().prefixAliases.value(prefix);
}

const FieldTable* RecordRegistry::find(const QString& className)
{
    return registry().byName.value(className, nullptr);
}

std::vector<const FieldTable*> RecordRegistry::all()
{
    return registry().tables;
}

QStringList RecordRegistry::problems()
{
    QStringList out;
    for (const FieldTable* t : registry().tables)
        for (const QString& p : t->problems()) out << t->className() + QStringLiteral(": ") + p;
    return out;
}

// ---------------------------------------------------------------- fields

namespace detail {
QString listHolderNameOf(const char* replyClass)
{
    QString name = QString::fromLatin1(replyClass);
    // "LoginVO" and "Login" both give "LoginResultListVO".
    if (name.endsWith(QLatin1String("VO"))) name.chop(2);
    return name + QStringLiteral("ResultListVO");
}
} // namespace detail

std::shared_ptr<Record> Field::makeRow(const Record& owner) const
{
    const FieldTable& declaredTable = declared();
    // The owner's table decides, not the field's: the same inherited field makes different row
    // classes in a template and in its twin.
    const FieldTable& actual = owner.fieldTable().resolve(declaredTable);
    // The field's own maker builds the declared class, so it is used just when nothing was
    // substituted.
    if (&actual == &declaredTable && ops->make) return ops->make();
    return actual.make();
}

Record* Field::record(Record& owner, bool create) const
{
    Record* r = ops->get(owner, member);
    if (r || !create) return r;
    std::shared_ptr<Record> made = makeRow(owner);
    // The local share ends with this function, so the raw pointer returned depends on the share
    // handed to the owner. A record that could not be made or set gives nullptr.
    if (!made || !ops->set(owner, member, made)) return nullptr;
    return made.get();
}

// ---------------------------------------------------------------- records

QString Record::describedValue(const Field& f) const
{
    switch (f.kind) {
    case FieldKind::String: {
        const QString& v = f.stringOf(*this);
        if (v.isNull()) return QStringLiteral("(null)");
        // Null and empty secrets print as they are, which keeps "not set" and "set to nothing"
        // distinguishable in a log; other secret values are masked.
        return f.secret && !v.isEmpty() ? maskedValue() : v;
    }
    case FieldKind::Record: {
        // Casting away const changes nothing here, since create is false and a missing record is
        // not made.
        Record* r = f.record(const_cast<Record&>(*this), false);
        return r ? r->description() : QStringLiteral("(null)");
    }
    case FieldKind::List: {
        // Two rows print as "(<A x=1>,<A x=2>)" and an empty list as "()". Each row describes
        // itself in its own format and masks its own secrets.
        QString out = QStringLiteral("(");
        const qsizetype n = f.listSize(*this);
        for (qsizetype i = 0; i < n; ++i) {
            if (i) out += QStringLiteral(",");
            Record* row = f.listAt(*this, i);
            out += row ? row->description() : QStringLiteral("(null)");
        }
        return out + QStringLiteral(")");
    }
    }
    return {};
}

namespace {

QString retCodeNumber(const Record& record, const Field& f)
{
    // Used by the labelled and result formats; Bracket and Row print the code's text as stored.
    return QString::number(parseLenientInt64(f.stringOf(record)));
}

void appendPairs(QString& out, const Record& record, const QStringList& skip)
{
    // Tracks what was printed rather than the index: with the first field skipped, an index test
    // would put a comma in front of the second.
    bool first = true;
    for (const Field& f : record.fieldTable().fields()) {
        const QLatin1String property(f.property);
        if (skip.contains(property)) continue;
        if (!first) out += u',';
        first = false;
        out += property;
        out += u'=';
        out += record.describedValue(f);
    }
}

// Label i names field i of the table; RETCODE prints as the number it reads as.
QString underLabels(const Record& record, const QStringList& labels)
{
    const std::vector<Field>& fields = record.fieldTable().fields();
    QString out = QStringLiteral("<") + record.className() + QStringLiteral("[");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (i) out += u',';
        out += labels.at(i);
        out += u'=';
        const size_t index = static_cast<size_t>(i);
        // build() records surplus labels as a problem but does not stop them, so the index has to
        // be checked before the field is read.
        if (index >= fields.size()) out += QStringLiteral("(null)");
        else if (isResultCode(fields[index])) out += retCodeNumber(record, fields[index]);
        else out += record.describedValue(fields[index]);
    }
    return out + QStringLiteral("]>");
}

} // namespace

// The format is passed separately from the record, so a caller can print a record in another form
// than its table names.
QString describeAs(const Record& record, const DescriptionFormat& format)
{
    using Kind = DescriptionFormat::Kind;
    switch (format.kind) {
    case Kind::Bracket: {
        QString out = QStringLiteral("<") + record.className() + QStringLiteral("[");
        appendPairs(out, record, format.names);
        return out + QStringLiteral("]>");
    }
    case Kind::Labelled:
        return underLabels(record, format.names);
    case Kind::Result: {
        // One label is made per field in table order, so underLabels() prints the whole table,
        // with the two result fields renamed and the others under their property names.
        QStringList labels;
        for (const Field& f : record.fieldTable().fields()) {
            if (isResultCode(f)) labels << QStringLiteral("retCode");
            else if (f.element == QLatin1String("MESSAGE")) labels << format.messageLabel;
            else labels << QLatin1String(f.property);
        }
        return underLabels(record, labels);
    }
    case Kind::Object:
        return QStringLiteral("<%1: %2>").arg(record.className(), QString::asprintf("%p", static_cast<const void*>(&record)));
    case Kind::Row:
    // An unresolved Inherited, left when neither the table nor a base set a format, prints like
    // Row.
    case Kind::Inherited:
        break;
    }
    QString out = QStringLiteral("<") + record.className() + QStringLiteral(" ");
    appendPairs(out, record, format.names);
    return out + QStringLiteral(">");
}

QString Record::description() const
{
    return describeAs(*this, fieldTable().format());
}

QString Record::stringValue(const QString& element) const
{
    const Field* f = fieldTable().find(element);
    // An unknown element and one that holds a record or list both give a null string, the same
    // answer as a string member that is null.
    if (!f || f->kind != FieldKind::String) return QString();
    return f->stringOf(*this);
}

bool Record::setStringValue(const QString& element, const QString& value)
{
    const Field* f = fieldTable().find(element);
    // Returns false without changing the record when the element is unknown or not a string, so
    // callers can tell an ignored value from a stored one.
    if (!f || f->kind != FieldKind::String) return false;
    *f->string(*this) = value;
    return true;
}

std::shared_ptr<Record> ListHolderVO::nsArrayMetadata() const
{
    // The row is newly made on each call and not added to the list. Its class is resolved through
    // this holder's table, so a twin's holder yields the twin's row; a table without a list gives
    // nullptr.
    const Field* list = fieldTable().firstList();
    return list ? list->makeRow(*this) : nullptr;
}

} // namespace qorv
