#include "PlatformRecords/PlatformRecordSupport.h"

#include <algorithm>

namespace qorv {

namespace {

void appendPairs(QString& out, const Record& record, const QStringList& skip)
{
    bool first = true;
    for (const Field& f : record.fieldTable().fields()) {
        const QString property = QLatin1String(f.property);
        if (skip.contains(property)) continue;
        if (!first) out += u',';
        first = false;
        out += property;
        out += u'=';
        out += record.describedValue(f);
    }
}

bool isRetCode(const Field& f)
{
    return f.element == QLatin1String("RETCODE");
}

// Label i names field i of the table; RETCODE prints as the number retCode() and a label
// past the end of the table as "(null)".
QString describeUnderLabels(const ResponseResultVO& result, const QStringList& labels)
{
    const std::vector<Field>& fields = result.fieldTable().fields();
    QString out = QStringLiteral("<") + result.className() + QStringLiteral("[");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (i) out += u',';
        out += labels.at(i);
        out += u'=';
        const size_t index = static_cast<size_t>(i);
        if (index >= fields.size()) out += QStringLiteral("(null)");
        else if (isRetCode(fields[index])) out += QString::number(result.retCode());
        else out += result.describedValue(fields[index]);
    }
    return out + QStringLiteral("]>");
}

} // namespace

QString bracketDescription(const Record& record, const QStringList& skipProperties)
{
    QString out = QStringLiteral("<") + record.className() + QStringLiteral("[");
    appendPairs(out, record, skipProperties);
    return out + QStringLiteral("]>");
}

QString rowDescription(const Record& record, const QStringList& skipProperties)
{
    QString out = QStringLiteral("<") + record.className() + QStringLiteral(" ");
    appendPairs(out, record, skipProperties);
    return out + QStringLiteral(">");
}

QString resultDescription(const ResponseResultVO& result, const QString& messageLabel)
{
    // Every result table opens with RETCODE and MESSAGE; the further fields print under
    // their property names.
    QStringList labels;
    for (const Field& f : result.fieldTable().fields()) {
        if (isRetCode(f)) labels << QStringLiteral("retCode");
        else if (f.element == QLatin1String("MESSAGE")) labels << messageLabel;
        else labels << QLatin1String(f.property);
    }
    return describeUnderLabels(result, labels);
}

QString labelledResultDescription(const ResponseResultVO& result, std::initializer_list<const char*> labels)
{
    QStringList texts;
    for (const char* label : labels) texts << QLatin1String(label);
    return describeUnderLabels(result, texts);
}

QString objectDescription(const Record& record)
{
    return QStringLiteral("<%1: %2>").arg(record.className(), QString::asprintf("%p", static_cast<const void*>(&record)));
}

void copyStringFields(const Record& from, Record& to, bool nilAsEmpty, std::initializer_list<const char*> keepNil)
{
    for (const Field& f : from.fieldTable().fields()) {
        if (f.kind != FieldKind::String) continue;
        const Field* target = to.fieldTable().find(f.element);
        if (!target || target->kind != FieldKind::String) continue;
        const QString& v = f.stringOf(from);
        const bool keep = std::any_of(keepNil.begin(), keepNil.end(), [&](const char* p) { return qstrcmp(p, f.property) == 0; });
        *target->string(to) = (nilAsEmpty && !keep && v.isNull()) ? QStringLiteral("") : v;
    }
}

Field secretField(Field field)
{
    field.secret = true;
    return field;
}

} // namespace qorv
