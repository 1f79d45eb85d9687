/*
 * Writes one JSON value as listing text by switching on its type: scalars become text directly,
 * arrays and objects are serialised again.
 */
#include "ListingKit/Listing_JsonText.h"

#include "TradeKit/Figure.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace qorv {

QString listingJsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        // QJsonValue reports whole numbers and fractions alike as Double; the CBOR value tells
        // them apart, so 12 goes through ofWhole and 5.25 through of.
        const QCborValue number = QCborValue::fromJsonValue(value);
        // not a reply figure: a JSON number, typed already by the parser
        return (number.isInteger() ? Figure::ofWhole(number.toInteger()) : Figure::of(number.toDouble())).plainText();
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Null: return QStringLiteral("<null>");
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // A null string, distinct from the visible text a JSON null gives.
    case QJsonValue::Undefined: break;
    }
    return QString();
}

} // namespace qorv
