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
    // The same, parsing in the given bytes themselves when nobody else shares them (the
    // transport hands over its decoded reply): a large reply is not copied once more.
    void setValueFromXmlUtf8(QByteArray&& xml, const RequestVO* request);

    // What one reply may hold, so that a reply within the byte cap costs a bounded multiple
    // of its bytes: its elements in all (counted on the bytes before any is built, each
    // costs a parse node) and the rows of any one list (each costs a record and its texts).
    // A reply beyond either raises ReplyTooLargeException and yields nothing. Settings
    // (SettingKeys::kMaxReplyElements, kMaxListRows) where set above 0, else these.
    // The rows: no list of the system's replies (a market's commodities and quotes, a
    // day's orders, deals and holdings, a price history of a year) comes near ten thousand
    // rows; more is no list a trader can scroll through. The elements: ten thousand rows
    // of up to fifty fields.
    static constexpr qint64 kDefaultMaxListRows = 10000;
    static constexpr qint64 kDefaultMaxReplyElements = 500000;
    static qint64 maxListRows();
    static qint64 maxReplyElements();
    // The start tags of an XML text (elements, not declarations, comments or CDATA);
    // stops counting past limit.
    static qint64 countElements(const char* data, qsizetype size, qint64 limit);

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

} // namespace qorv
