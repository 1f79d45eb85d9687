#include "PlatformRecords/PlatformRecordSupport.h"
#include "platform/Format.h"

namespace qorv {

namespace {

void appendPairs(QString& out, const Record& record, const QStringList& skip, bool skipResultHead)
{
    bool first = true;
    for (const Field& f : record.fieldTable().fields()) {
        const QString property = QLatin1String(f.property);
        if (skip.contains(property)) continue;
        if (skipResultHead && (f.element == QLatin1String("RETCODE") || f.element == QLatin1String("MESSAGE"))) continue;
        if (!first || skipResultHead) out += u',';
        first = false;
        out += property;
        out += u'=';
        out += record.describedValue(f);
    }
}

} // namespace

QString bracketDescription(const Record& record, const QStringList& skipProperties)
{
    QString out = QStringLiteral("<") + record.className() + QStringLiteral("[");
    appendPairs(out, record, skipProperties, false);
    return out + QStringLiteral("]>");
}

QString rowDescription(const Record& record, const QStringList& skipProperties)
{
    QString out = QStringLiteral("<") + record.className() + QStringLiteral(" ");
    appendPairs(out, record, skipProperties, false);
    return out + QStringLiteral(">");
}

QString resultDescription(const ResponseResultVO& result, const QString& messageLabel)
{
    QString out = format(QStringLiteral("<%@[retCode=%lld,%@=%@"), result.className(), result.retCode(), messageLabel,
                         result.retMessage);
    appendPairs(out, result, {}, true);
    return out + QStringLiteral("]>");
}

QString objectDescription(const Record& record)
{
    return QStringLiteral("<%1: %2>").arg(record.className(), QString::asprintf("%p", static_cast<const void*>(&record)));
}

void copyStringFields(const Record& from, Record& to, bool nilAsEmpty)
{
    const auto& fields = from.fieldTable().fields();
    for (const Field& f : fields) {
        if (f.kind != FieldKind::String) continue;
        const Field* target = to.fieldTable().find(f.element);
        if (!target || target->kind != FieldKind::String) continue;
        const QString& v = f.stringOf(from);
        *target->string(to) = (nilAsEmpty && v.isNull()) ? QStringLiteral("") : v;
    }
}

Field secretField(Field field)
{
    field.secret = true;
    return field;
}

} // namespace qorv
