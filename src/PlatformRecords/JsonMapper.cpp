#include "PlatformRecords/JsonMapper.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFieldBound.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/TextLimit.h"

#include <QJsonDocument>
#include <QMetaType>
#include <QVariant>
#include <cmath>

namespace qorv {

QString JsonMapper::leafText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // Integers the parser kept exact print exactly (a 64-bit build number or ID
        // must not lose its last digits to a double).
        const QVariant v = value.toVariant();
        // not a reply figure: a JSON number, typed already
        if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
        const double d = value.toDouble(); // not a reply figure: a JSON number, typed already
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e21) return QString::number(d, 'f', 0);
        // not a figure's text: a JSON fraction written back into a record for the figure reader
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return QString();
    }
}

namespace {

// The field bound of one fill and the fields it cut (named once in the log, never shown).
struct JsonCuts {
    qint64 bound = ReplyFieldBound::maxChars();
    int count = 0;
    QString firstKey;
    qsizetype firstLength = 0;
};

void fillBounded(Record& target, const QJsonObject& object, JsonCuts& cuts);

} // namespace

void JsonMapper::fill(Record& target, const QJsonObject& object)
{
    JsonCuts cuts;
    fillBounded(target, object, cuts);
    if (cuts.count > 0) {
        QORV_LOG_WARN("JSON %@: key %@ of %lld characters cut to %lld; %d field(s) cut in all", target.className(),
                      cuts.firstKey, static_cast<long long>(cuts.firstLength), static_cast<long long>(cuts.bound),
                      cuts.count);
    }
}

namespace {

void fillBounded(Record& target, const QJsonObject& object, JsonCuts& cuts)
{
    for (const Field& f : target.fieldTable().fields()) {
        const auto it = object.constFind(f.wireName);
        if (it == object.constEnd()) continue;
        const QJsonValue value = it.value();
        switch (f.kind) {
        case FieldKind::String: {
            // A value of the configuration document reaches screens and logs like a reply's.
            const QString text = JsonMapper::leafText(value);
            bool cut = false;
            *f.string(target) = limitedText(text, cuts.bound, &cut);
            if (cut && cuts.count++ == 0) {
                cuts.firstKey = f.wireName;
                cuts.firstLength = text.size();
            }
            break;
        }
        case FieldKind::Record:
            if (value.isObject()) {
                fillBounded(*f.record(target, true), value.toObject(), cuts);
            }
            break;
        case FieldKind::List:
            if (value.isArray()) {
                const QJsonArray rows = value.toArray();
                for (const QJsonValue& row : rows) {
                    // Elements that are not objects carry no row.
                    if (!row.isObject()) continue;
                    std::shared_ptr<Record> rec = f.makeRow(target);
                    fillBounded(*rec, row.toObject(), cuts);
                    f.listAppend(target, rec);
                }
            }
            break;
        }
    }
}

} // namespace

QJsonObject JsonMapper::toJsonObject(const Record& record)
{
    QJsonObject out;
    const auto* result = dynamic_cast<const ResponseResultVO*>(&record);
    for (const Field& f : record.fieldTable().fields()) {
        // A result's return code is a number in the record (0 when the key was missing).
        if (result && f.element == QLatin1String("RETCODE")) {
            out.insert(f.wireName, result->retCode());
            continue;
        }
        switch (f.kind) {
        case FieldKind::String: {
            const QString& v = f.stringOf(record);
            if (!v.isNull()) out.insert(f.wireName, v);
            break;
        }
        case FieldKind::Record: {
            const Record* r = f.record(const_cast<Record&>(record), false);
            if (r) out.insert(f.wireName, toJsonObject(*r));
            break;
        }
        case FieldKind::List: {
            const qsizetype n = f.listSize(record);
            if (n == 0) break;
            QJsonArray rows;
            for (qsizetype i = 0; i < n; ++i) {
                const Record* r = f.listAt(record, i);
                if (r) rows.append(toJsonObject(*r));
            }
            out.insert(f.wireName, rows);
            break;
        }
        }
    }
    return out;
}

QString JsonMapper::jsonText(const Record& record)
{
    return QString::fromUtf8(QJsonDocument(toJsonObject(record)).toJson(QJsonDocument::Compact));
}

bool JsonMapper::parseObject(const QByteArray& utf8, QJsonObject& object, QString* errorText)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        if (errorText) *errorText = error.errorString();
        return false;
    }
    if (!doc.isObject()) {
        if (errorText) *errorText = QStringLiteral("not a JSON object");
        return false;
    }
    object = doc.object();
    return true;
}

} // namespace qorv
