#include "HttpTrade/Record.h"

#include <QSet>

namespace qorv {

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
    };
    if (names.contains(wireName)) return true;
    const QString upper = wireName.toUpper();
    // Flags that say a password must be changed are not secrets.
    if (upper.startsWith(QStringLiteral("CHG_")) || upper.startsWith(QStringLiteral("IS"))) return false;
    return upper.contains(QStringLiteral("PASSWORD")) || upper.contains(QStringLiteral("PWD"));
}

FieldTable::FieldTable(const char* className, std::vector<Field> fields)
    : className_(QString::fromLatin1(className)), fields_(std::move(fields))
{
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

namespace detail {
Field makeField(const char* element, const char* property, FieldKind kind)
{
    Field f;
    f.element = QString::fromLatin1(element);
    f.wireName = wireNameOf(f.element);
    f.elementUtf8 = f.element.toUtf8();
    f.wireUtf8 = f.wireName.toUtf8();
    f.property = property;
    f.kind = kind;
    f.secret = isSecretElement(f.wireName);
    return f;
}
} // namespace detail

QString Record::describedValue(const Field& f) const
{
    switch (f.kind) {
    case FieldKind::String: {
        const QString& v = f.stringOf(*this);
        if (v.isNull()) return QStringLiteral("(null)");
        return f.secret && !v.isEmpty() ? maskedValue() : v;
    }
    case FieldKind::Record: {
        Record* r = f.record(const_cast<Record&>(*this), false);
        return r ? r->description() : QStringLiteral("(null)");
    }
    case FieldKind::List: {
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

QString Record::description() const
{
    QString out = QStringLiteral("<") + className() + QStringLiteral(" ");
    bool first = true;
    for (const Field& f : fieldTable().fields()) {
        if (!first) out += QStringLiteral(",");
        first = false;
        out += QLatin1String(f.property) + QStringLiteral("=") + describedValue(f);
    }
    return out + QStringLiteral(">");
}

QString Record::stringValue(const QString& element) const
{
    const Field* f = fieldTable().find(element);
    if (!f || f->kind != FieldKind::String) return QString();
    return f->stringOf(*this);
}

bool Record::setStringValue(const QString& element, const QString& value)
{
    const Field* f = fieldTable().find(element);
    if (!f || f->kind != FieldKind::String) return false;
    *f->string(*this) = value;
    return true;
}

std::shared_ptr<Record> ListHolderVO::nsArrayMetadata() const
{
    const Field* list = fieldTable().firstList();
    return list ? list->makeRow() : nullptr;
}

} // namespace qorv
