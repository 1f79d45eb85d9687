#include "HttpTrade/ResponseVO.h"
#include "HttpTrade/RequestVO.h"
#include "platform/Format.h"

#include <pugixml.hpp>
#include <cstring>
#include <limits>

namespace qorv {

QORV_FIELDS(ResponseVO)

namespace {

constexpr const char* kParseErrorName = "ParseXmlException";

pugi::xml_node firstChildNamed(const pugi::xml_node& parent, const QByteArray& name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name.constData()) == 0) return child;
    }
    return {};
}

pugi::xml_node nextElementSibling(const pugi::xml_node& node)
{
    for (pugi::xml_node n = node.next_sibling(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return n;
    return {};
}

} // namespace

QString ResponseVO::elementText(const pugi::xml_node& element)
{
    QByteArray raw;
    bool onlyFirst = true;
    const char* single = nullptr;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_element:
            return QStringLiteral("");
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (onlyFirst && !single) {
                single = child.value();
            } else {
                if (single) {
                    raw += single;
                    single = nullptr;
                }
                raw += child.value();
            }
            onlyFirst = false;
            break;
        default:
            break;
        }
    }
    QString text = single ? QString::fromUtf8(single) : QString::fromUtf8(raw);
    text = text.trimmed();
    if (text.isNull()) text = QStringLiteral("");
    return text;
}

void ResponseVO::setValue(Record& target, const pugi::xml_node& element)
{
    for (const Field& f : target.fieldTable().fields()) {
        pugi::xml_node child = firstChildNamed(element, f.elementUtf8);
        if (f.kind == FieldKind::String) {
            if (!child && f.wireUtf8 != f.elementUtf8) child = firstChildNamed(element, f.wireUtf8);
            if (child) *f.string(target) = elementText(child);
            continue;
        }
        if (!child) continue;
        if (f.kind == FieldKind::List) {
            setNSArray(target, f, child);
        } else {
            Record* member = f.record(target, true);
            setValue(*member, child);
        }
    }
}

void ResponseVO::setNSArray(Record& holder, const Field& list, const pugi::xml_node& firstRow)
{
    auto* meta = dynamic_cast<ProtocoNSArrayMetaData*>(&holder);
    if (!meta) {
        throw ParseXmlException(QStringLiteral(" setNSArray error "),
                                QStringLiteral(" nsArrayMetaData did not conformsToProtocol ProtocoNSArrayMetaData "));
    }
    for (pugi::xml_node row = firstRow; row; row = nextElementSibling(row)) {
        std::shared_ptr<Record> rec = meta->nsArrayMetadata();
        if (!rec) break;
        setValue(*rec, row);
        list.listAppend(holder, rec);
    }
}

void ResponseVO::setValueFromXmlStr(const QString& xml, const RequestVO* request)
{
    setValueFromXmlUtf8(xml.toUtf8(), request);
}

void ResponseVO::setValueFromXmlUtf8(const QByteArray& xml, const RequestVO* request)
{
    if (!request) throw IllegalArgumentException(QStringLiteral("requestVO is nil"));
    if (!request->delegate()) throw IllegalArgumentException(QStringLiteral("protocol name is nil"));

    pugi::xml_document doc;
    // Entities and character references are decoded (a server that writes &amp; means &);
    // unknown entities stay as received. Line ends are normalised; nothing else changes.
    const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_declaration;
    pugi::xml_parse_result result = doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), flags, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element) {
        throw ParseXmlException(QStringLiteral(" rootXMLElement is nil "), QStringLiteral(" rootXMLElement is nil "));
    }
    if (!result) {
        throw ParseXmlException(QString::fromLatin1(kParseErrorName),
                                format(QStringLiteral("Incorrect Error Returned %@ %@"), QString::fromUtf8(result.description()),
                                       QStringLiteral("offset %1").arg(result.offset)));
    }
    pugi::xml_node root = doc.document_element();
    if (!root) throw ParseXmlException(QStringLiteral(" rootXMLElement is nil "), QStringLiteral(" rootXMLElement is nil "));

    pugi::xml_node rep = firstChildNamed(root, QByteArrayLiteral("REP"));
    if (!rep) {
        throw ParseXmlException(QString::fromLatin1(kParseErrorName),
                                format(QStringLiteral("Get REP Node Error Returned %@ %@"), QStringLiteral("no REP element"),
                                       QString::fromUtf8(root.name())));
    }
    pugi::xml_attribute nameAttr = rep.attribute("name");
    if (!nameAttr) {
        throw ParseXmlException(QString::fromLatin1(kParseErrorName),
                                format(QStringLiteral("Get name Attribute Error Returned %@ %@"), QStringLiteral("no name attribute"),
                                       QStringLiteral("REP")));
    }
    const QString replyName = QString::fromUtf8(nameAttr.value());
    const QString requestName = request->delegate()->getProtocolName();
    if (replyName != requestName) {
        throw ParseXmlException(QStringLiteral("protocolName inconsistent "),
                                format(QStringLiteral("request protocolName is %@ response protocolName is %@"), requestName, replyName));
    }
    setValue(*this, rep);
}

void ResponseVO::encodeWithCoder(KeyedArchive& coder, const Record& record)
{
    for (const Field& f : record.fieldTable().fields())
        if (f.kind == FieldKind::String) coder.encodeString(f.element, f.stringOf(record));
}

void ResponseVO::initWithCoder(const KeyedArchive& coder, Record& record)
{
    for (const Field& f : record.fieldTable().fields())
        if (f.kind == FieldKind::String) *f.string(record) = coder.decodeString(f.element);
}

qint64 parseLenientInt64(const QString& text)
{
    if (text.isEmpty()) return 0;
    const QByteArray bytes = text.toLatin1();
    const char* p = bytes.constData();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Digits up to the first non-digit, saturating like the platform's reader.
    unsigned long long value = 0;
    bool any = false;
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    while (*p >= '0' && *p <= '9') {
        any = true;
        const unsigned d = static_cast<unsigned>(*p - '0');
        if (value > (limit - d) / 10) {
            value = limit;
            while (*p >= '0' && *p <= '9') ++p;
            break;
        }
        value = value * 10 + d;
        ++p;
    }
    if (!any) return 0;
    if (negative) return value == 9223372036854775808ULL ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(value);
    return static_cast<qint64>(value);
}

qint64 ResponseResultVO::retCode() const
{
    return parseLenientInt64(retCodeText);
}

QString ResponseResultVO::description() const
{
    QString out = format(QStringLiteral("<%@[retCode=%lld,retMessage=%@"), className(), retCode(), retMessage);
    for (const Field& f : fieldTable().fields()) {
        if (f.element == QLatin1String("RETCODE") || f.element == QLatin1String("MESSAGE")) continue;
        out += u',';
        out += QLatin1String(f.property);
        out += u'=';
        out += describedValue(f);
    }
    return out + QStringLiteral("]>");
}

} // namespace qorv
