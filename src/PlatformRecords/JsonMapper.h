#pragma once
// The JSON-to-record mapper: fills records from decoded JSON objects through their field
// tables. For a record read from JSON, the element names of its field table are the JSON
// keys; a string field takes a leaf value as text, a record field takes a JSON object and
// a list field takes an array of objects, one row per object (rows created by the list
// field's class). A key of the wrong JSON type leaves its field nil; keys the table does
// not name are ignored.
#include "HttpTrade/RecordCore.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <memory>

namespace qorv {

class JsonMapper {
public:
    // Fills target from object; fields whose key is absent stay as they are.
    static void fill(Record& target, const QJsonObject& object);

    // A new record of class T filled from object.
    template <typename T>
    static std::shared_ptr<T> modelWithDictionary(const QJsonObject& object)
    {
        auto record = std::make_shared<T>();
        fill(*record, object);
        return record;
    }

    // A new record of class T from UTF-8 JSON text; nullptr when the text is not a JSON
    // object (errorText, when given, says why).
    template <typename T>
    static std::shared_ptr<T> modelWithJSON(const QByteArray& utf8, QString* errorText = nullptr)
    {
        QJsonObject object;
        if (!parseObject(utf8, object, errorText)) return nullptr;
        return modelWithDictionary<T>(object);
    }

    // A leaf value as text: a string as it stands, a number as its decimal text (an
    // integral value without a fraction, "-1" not "-1.0"), a boolean as "1" or "0";
    // nil for null, objects and arrays.
    static QString leafText(const QJsonValue& value);

    // The record as a JSON object under its keys: nil fields and empty lists left out; a
    // result record's RETCODE as the number retCode() reads.
    static QJsonObject toJsonObject(const Record& record);
    // The same as compact JSON text (the description of records read from JSON).
    static QString jsonText(const Record& record);

    static bool parseObject(const QByteArray& utf8, QJsonObject& object, QString* errorText = nullptr);
};

} // namespace qorv
