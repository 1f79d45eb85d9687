#pragma once
#include "HttpTrade/RecordCore.h"
#include "platform/QorvError.h"

#include <optional>

namespace pugi {
class xml_node;
}

namespace qorv {

class KeyedArchive;
class RequestVO;

// Base of every XML reply record. The plain ResponseVO is also what the reply-returning
// synchronous send answers on failure, with `error` set.
class ResponseVO : public Record {
    QORV_RECORD(ResponseVO, Record)
public:
    std::optional<QorvError> error;

    // Parses the decoded reply text into this record; raises ParseXmlException,
    // IllegalArgumentException.
    void setValueFromXmlStr(const QString& xml, const RequestVO* request);
    // The same from UTF-8 bytes (the transport's path: no second conversion).
    void setValueFromXmlUtf8(const QByteArray& xml, const RequestVO* request);

    // Fills target's fields from the children of element (recursive).
    static void setValue(Record& target, const pugi::xml_node& element);
    // Appends one row per sibling starting at firstRow.
    static void setNSArray(Record& holder, const Field& list, const pugi::xml_node& firstRow);

    // Archiving: string fields by element name.
    static void encodeWithCoder(KeyedArchive& coder, const Record& record);
    static void initWithCoder(const KeyedArchive& coder, Record& record);

    // The text of an element as the parse reads it: trimmed, CDATA included, empty for
    // an element with child elements; entities decoded.
    static QString elementText(const pugi::xml_node& element);
};

// A result record: RETCODE and MESSAGE first, then the reply's own fields. It prints
// "<Class[retCode=%lld,retMessage=%@,field=value...]>" unless its table says otherwise.
class ResponseResultVO : public Record {
    QORV_RECORD(ResponseResultVO, Record)
public:
    QString retCodeText;  // RETCODE
    QString retMessage;   // MESSAGE
    // RETCODE read as a signed 64-bit decimal: leading blanks and a sign allowed,
    // anything else (or nothing) reads as 0.
    qint64 retCode() const;
    const QString& message() const { return retMessage; }
};

// The lenient number reading every retCode uses.
qint64 parseLenientInt64(const QString& text);

} // namespace qorv
