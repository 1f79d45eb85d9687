#include "HttpTrade/ResponseVO.h"
#include "HttpTrade/ProtocolInteger.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/ReplyFieldBound.h"
#include "HttpTrade/RequestVO.h"
#include "platform/Format.h"
#include "platform/Errors.h"
#include "platform/KeyedArchive.h"
#include "platform/Settings.h"
#include "platform/TextLimit.h"

#include <pugixml.hpp>
#include <algorithm>
#include <cstring>
#include <vector>
#include <limits>

namespace qorv {

QORV_FIELDS(ResponseVO)
QORV_FIELDS(ResponseResultVO, QORV_S("RETCODE", retCodeText), QORV_S("MESSAGE", retMessage), QORV_RESULT_FORM("retMessage"))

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

namespace {

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Lead bytes of the UTF-8 forms of the non-ASCII characters QString::trimmed() removes
// (U+0085, U+00A0, U+1680, U+2000..U+205F, U+3000). A value that starts and ends with
// anything else can be trimmed on its bytes alone.
bool mayBeUnicodeSpace(unsigned char lead)
{
    return lead == 0xC2 || lead == 0xE1 || lead == 0xE2 || lead == 0xE3;
}

// Bytes [begin, end) with ASCII blanks already cut from both ends and at least one left.
QString textOfTrimmed(const char* begin, const char* end)
{
    const char* lastLead = end - 1;
    while (lastLead > begin && (static_cast<unsigned char>(*lastLead) & 0xC0) == 0x80) --lastLead;
    if (mayBeUnicodeSpace(static_cast<unsigned char>(*begin)) || mayBeUnicodeSpace(static_cast<unsigned char>(*lastLead))) {
        QString text = QString::fromUtf8(begin, end - begin).trimmed();
        return text.isEmpty() ? QStringLiteral("") : text;
    }
    return QString::fromUtf8(begin, end - begin);
}

void trimAscii(const char*& begin, const char*& end)
{
    while (begin < end && isAsciiSpace(*begin)) ++begin;
    while (end > begin && isAsciiSpace(end[-1])) --end;
}

// The field bound of the parse under way on this thread (read once per reply), and what
// it cut: the reply's log line names the first field cut and counts the others. Only
// names and lengths are noted, never a value, so a secret that was cut stays unlogged.
struct FieldCuts {
    qint64 bound = 0;   // 0: no parse under way; the setting is read per text
    int count = 0;
    QByteArray firstName;
    qsizetype firstBytes = 0;
};
thread_local FieldCuts fieldCuts;

qint64 fieldBound()
{
    return fieldCuts.bound > 0 ? fieldCuts.bound : ReplyFieldBound::maxChars();
}

void noteCut(const char* elementName, qsizetype bytes)
{
    if (fieldCuts.count++ == 0) {
        fieldCuts.firstName = QByteArray(elementName);
        fieldCuts.firstBytes = bytes;
    }
}

// Decodes the two- or three-byte sequence at p (a lead mayBeUnicodeSpace() allows); -1
// when the bytes do not hold one.
char32_t codePointAt(const unsigned char* p, const unsigned char* end)
{
    if (*p < 0xE0) return end - p >= 2 ? char32_t(((p[0] & 0x1F) << 6) | (p[1] & 0x3F)) : char32_t(-1);
    return end - p >= 3 ? char32_t(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)) : char32_t(-1);
}

// Blanks of either kind cut from both ends of [begin, end) on the bytes, as
// QString::trimmed() would cut them from the text: a long text is not converted whole
// only to be trimmed.
void trimBlanks(const char*& begin, const char*& end)
{
    for (bool moved = true; moved && begin < end;) {
        moved = false;
        trimAscii(begin, end);
        const auto* b = reinterpret_cast<const unsigned char*>(begin);
        const auto* e = reinterpret_cast<const unsigned char*>(end);
        if (b < e && mayBeUnicodeSpace(*b)) {
            const char32_t c = codePointAt(b, e);
            if (c != char32_t(-1) && QChar::isSpace(c)) {
                begin += *b < 0xE0 ? 2 : 3;
                moved = true;
            }
        }
        const unsigned char* lead = e - 1;
        while (lead > b && (*lead & 0xC0) == 0x80) --lead;
        if (lead >= b && lead < e && mayBeUnicodeSpace(*lead) && e - lead == (*lead < 0xE0 ? 2 : 3)) {
            const char32_t c = codePointAt(lead, e);
            if (c != char32_t(-1) && QChar::isSpace(c)) {
                end = reinterpret_cast<const char*>(lead);
                moved = true;
            }
        }
    }
}

// Bytes [begin, end) with ASCII blanks already cut from both ends and at least one left,
// within the field bound: a longer text is cut, on the bytes, before anything is built.
QString boundedText(const char* begin, const char* end, const char* elementName)
{
    const qint64 bound = fieldBound();
    if (end - begin <= bound) return textOfTrimmed(begin, end);
    trimBlanks(begin, end);
    if (begin == end) return QStringLiteral("");
    bool cut = false;
    QString text = ReplyFieldBound::text(begin, end - begin, bound, &cut);
    if (cut) noteCut(elementName, end - begin);
    return text;
}

QString trimmedText(const char* value, const char* elementName)
{
    const char* begin = value;
    const char* end = value + std::strlen(value);
    trimAscii(begin, end);
    if (begin == end) return QStringLiteral("");
    return boundedText(begin, end, elementName);
}

// The last text read for one field of a list's rows. Rows of a reply repeat many values
// (firm, trader, status, flags): a row whose bytes equal the previous row's shares that
// row's string instead of building its own. The string is the previous row's own field,
// so a value that changes every row costs no extra reference counting.
struct Column {
    const char* bytes = nullptr;    // in the parsed document, alive for the whole parse
    qsizetype size = 0;
    const QString* text = nullptr;  // the field of a row already in the list
};

struct Columns {
    const FieldTable* table = nullptr;
    std::vector<Column> columns;
    void forget() { table = nullptr; }
};

// Sets *out to the element's text, sharing the column's previous string when the bytes
// repeat.
void readFieldText(const pugi::xml_node& element, QString* out, Column* column)
{
    // Children (CDATA, text after a comment, child elements) take the general path.
    if (!column || element.first_child()) {
        *out = ResponseVO::elementText(element);
        return;
    }
    const char* begin = element.value();
    const char* end = begin + std::strlen(begin);
    trimAscii(begin, end);
    if (begin == end) {
        *out = QStringLiteral("");
        return;
    }
    const qsizetype size = end - begin;
    if (column->text && size == column->size && std::memcmp(begin, column->bytes, static_cast<size_t>(size)) == 0) {
        *out = *column->text;
        return;
    }
    *out = boundedText(begin, end, element.name());
    column->bytes = begin;
    column->size = size;
    column->text = out;
}

} // namespace

QString ResponseVO::elementText(const pugi::xml_node& element)
{
    // The parse keeps the text before an element's first child in the element itself;
    // a document parsed without that keeps it as the first child. Both read the same.
    const char* own = element.value();
    pugi::xml_node first = element.first_child();
    // The common shape, one run of text, is read without an intermediate copy.
    if (!first) return trimmedText(own, element.name());
    if (!*own && !first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
        return trimmedText(first.value(), element.name());

    // Pieces of text around comments and CDATA are joined; what is joined is held to what
    // the bound can keep (no character takes more than four bytes), so a long field is
    // not copied whole.
    const qint64 bound = fieldBound();
    const qsizetype cap = static_cast<qsizetype>(std::min<qint64>(4 * (bound + 1), std::numeric_limits<qsizetype>::max() / 2));
    QByteArray raw;
    qsizetype total = 0;
    bool overflow = false;
    auto join = [&](const char* piece) {
        if (raw.isEmpty())
            while (isAsciiSpace(*piece)) ++piece;   // leading blanks take no room
        const auto n = static_cast<qsizetype>(std::strlen(piece));
        total += n;
        const qsizetype room = cap - raw.size();
        raw.append(piece, std::min(n, room));
        if (n > room) overflow = true;
    };
    join(own);
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_element:
            return QStringLiteral("");
        case pugi::node_pcdata:
        case pugi::node_cdata:
            join(child.value());
            break;
        default:
            break;
        }
    }
    const char* begin = raw.constData();
    const char* end = begin + raw.size();
    trimBlanks(begin, end);
    if (begin == end && !overflow) return QStringLiteral("");
    bool cut = false;
    QString text = ReplyFieldBound::text(begin, end - begin, bound, &cut);
    // What was left unjoined is more text: the field was longer than the bound.
    if (overflow && !cut) text.append(QChar(kCutMark));
    if (cut || overflow) noteCut(element.name(), total);
    return text;
}

namespace {

bool nameIs(const char* name, const QByteArray& wanted)
{
    // Stops at the first difference, at the latest at the end of a shorter name (field
    // names hold no NUL), so nothing past the name is read.
    const char* w = wanted.constData();
    const qsizetype n = wanted.size();
    for (qsizetype k = 0; k < n; ++k)
        if (name[k] != w[k]) return false;
    return name[n] == '\0';
}

bool hasAlias(const Field& f)
{
    return f.kind == FieldKind::String && f.wireUtf8 != f.elementUtf8;
}

// True when every name a child can be matched by (element names, and the plain names of
// alias fields) belongs to one field only: then a child needs one match, not a search
// over every field. Tables are static, so a few per thread are remembered by address.
bool hasDistinctNames(const FieldTable& table)
{
    struct Entry {
        const FieldTable* table = nullptr;
        bool distinct = false;
    };
    thread_local Entry cache[8];
    thread_local unsigned next = 0;
    for (const Entry& e : cache)
        if (e.table == &table) return e.distinct;

    std::vector<QByteArray> names;
    for (const Field& f : table.fields()) {
        names.push_back(f.elementUtf8);
        if (hasAlias(f)) names.push_back(f.wireUtf8);
    }
    std::sort(names.begin(), names.end());
    const bool distinct = std::adjacent_find(names.begin(), names.end()) == names.end();
    cache[next++ % 8] = Entry{&table, distinct};
    return distinct;
}

void fillRecord(Record& target, const pugi::xml_node& element, Columns* columns)
{
    const FieldTable& table = target.fieldTable();
    const std::vector<Field>& fields = table.fields();
    const size_t n = fields.size();
    if (n == 0) return;
    Column* column = nullptr;
    if (columns) {
        if (columns->table != &table) {
            columns->table = &table;
            columns->columns.assign(n, Column{});
        }
        column = columns->columns.data();
    }

    // One walk over the children notes, per field, the first child of its name and (for
    // alias fields) the first child of its plain name. Children mostly come in field
    // order, so the field after the last match is tried first.
    // Raw node handles: zero-filled in one go, where an array of xml_node would call the
    // library's constructor once per slot.
    using Slot = pugi::xml_node_struct*;
    constexpr size_t kInline = 32;
    Slot inlineSlots[2 * kInline] = {};
    std::vector<Slot> heapSlots;
    Slot* exact = inlineSlots;
    if (n > kInline) {
        heapSlots.assign(2 * n, nullptr);
        exact = heapSlots.data();
    }
    Slot* alias = exact + (n > kInline ? n : kInline);
    const bool distinct = hasDistinctNames(table);
    size_t expected = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // Only elements have a name: text and CDATA children are passed over without
        // asking each its type.
        const char* name = child.name();
        if (!*name) continue;
        Slot node = child.internal_object();
        if (!distinct) {
            for (size_t i = 0; i < n; ++i) {
                const Field& f = fields[i];
                if (!exact[i] && nameIs(name, f.elementUtf8)) exact[i] = node;
                if (!alias[i] && hasAlias(f) && nameIs(name, f.wireUtf8)) alias[i] = node;
            }
            continue;
        }
        if (expected < n && nameIs(name, fields[expected].elementUtf8)) {
            if (!exact[expected]) exact[expected] = node;
            ++expected;
            continue;
        }
        for (size_t i = 0; i < n; ++i) {
            const Field& f = fields[i];
            if (nameIs(name, f.elementUtf8)) {
                if (!exact[i]) exact[i] = node;
                expected = i + 1;
                break;
            }
            if (hasAlias(f) && nameIs(name, f.wireUtf8)) {
                if (!alias[i]) alias[i] = node;
                break;
            }
        }
    }

    for (size_t i = 0; i < n; ++i) {
        const Field& f = fields[i];
        if (f.kind == FieldKind::String) {
            Slot found = exact[i] ? exact[i] : alias[i];
            if (found) readFieldText(pugi::xml_node(found), f.string(target), column ? column + i : nullptr);
            continue;
        }
        if (!exact[i]) continue;
        if (f.kind == FieldKind::List) {
            ResponseVO::setNSArray(target, f, pugi::xml_node(exact[i]));
        } else {
            Record* member = f.record(target, true);
            fillRecord(*member, pugi::xml_node(exact[i]), nullptr);
        }
    }
}

} // namespace

void ResponseVO::setValue(Record& target, const pugi::xml_node& element)
{
    fillRecord(target, element, nullptr);
}

namespace {

// The row bound of the parse under way on this thread, read once per reply rather than
// once per list (rows may hold lists of their own).
thread_local qint64 parseRowBound = 0;

struct RowBoundScope {
    qint64 saved;
    explicit RowBoundScope(qint64 bound) : saved(parseRowBound) { parseRowBound = bound; }
    ~RowBoundScope() { parseRowBound = saved; }
};

// The field bound for one parse, and a fresh tally of its cuts.
struct FieldBoundScope {
    FieldCuts saved;
    explicit FieldBoundScope(qint64 bound) : saved(std::move(fieldCuts))
    {
        fieldCuts = FieldCuts{};
        fieldCuts.bound = bound;
    }
    ~FieldBoundScope() { fieldCuts = std::move(saved); }
};

qint64 positiveSetting(const char* key, qint64 builtIn)
{
    bool ok = false;
    const qint64 value = Settings::value(QString::fromLatin1(key)).toLongLong(&ok); // not a reply figure: setting
    return ok && value > 0 ? value : builtIn;
}

} // namespace

qint64 ResponseVO::maxListRows()
{
    return positiveSetting(SettingKeys::kMaxListRows, kDefaultMaxListRows);
}

qint64 ResponseVO::maxReplyElements()
{
    return positiveSetting(SettingKeys::kMaxReplyElements, kDefaultMaxReplyElements);
}

qint64 ResponseVO::countElements(const char* data, qsizetype size, qint64 limit)
{
    qint64 count = 0;
    const char* p = data;
    const char* end = data + size;
    while (p < end && count <= limit) {
        const void* lt = std::memchr(p, '<', static_cast<size_t>(end - p));
        if (!lt) break;
        p = static_cast<const char*>(lt) + 1;
        if (p == end) break;
        // An end tag, a declaration, a comment or CDATA opens no element; text inside a
        // comment or CDATA that looks like a tag counts, which only errs towards refusing.
        const char c = *p;
        if (c != '/' && c != '?' && c != '!') ++count;
    }
    return count;
}

void ResponseVO::setNSArray(Record& holder, const Field& list, const pugi::xml_node& firstRow)
{
    auto* meta = dynamic_cast<ProtocoNSArrayMetaData*>(&holder);
    if (!meta) {
        throw ParseXmlException(QStringLiteral(" setNSArray error "),
                                QStringLiteral(" nsArrayMetaData did not conformsToProtocol ProtocoNSArrayMetaData "));
    }
    const qint64 bound = parseRowBound > 0 ? parseRowBound : maxListRows();
    qint64 rows = 0;
    Columns columns;
    for (pugi::xml_node row = firstRow; row; row = nextElementSibling(row)) {
        // Refused before the row beyond the bound is built: the reply yields nothing.
        if (++rows > bound)
            throw ReplyTooLargeException(QStringLiteral("list %1 holds more than %2 rows").arg(list.element).arg(bound));
        std::shared_ptr<Record> rec = meta->nsArrayMetadata();
        if (!rec) break;
        fillRecord(*rec, row, &columns);
        // A row the list refuses is dropped, and its strings with it.
        if (!list.listAppend(holder, rec)) columns.forget();
    }
}

void ResponseVO::setValueFromXmlStr(const QString& xml, const RequestVO* request)
{
    setValueFromXmlUtf8(xml.toUtf8(), request);
}

void ResponseVO::setValueFromXmlUtf8(const QByteArray& xml, const RequestVO* request)
{
    setValueFromXmlUtf8(QByteArray(xml), request);
}

void ResponseVO::setValueFromXmlUtf8(QByteArray&& xml, const RequestVO* request)
{
    if (!request) throw IllegalArgumentException(QStringLiteral("requestVO is nil"));
    if (!request->delegate()) throw IllegalArgumentException(QStringLiteral("protocol name is nil"));

    // Counted before the parse builds a node: a reply of many small elements would cost
    // many times its bytes in nodes alone.
    const qint64 elementBound = maxReplyElements();
    const qint64 elements = countElements(xml.constData(), xml.size(), elementBound);
    if (elements > elementBound)
        throw ReplyTooLargeException(QStringLiteral("reply holds more than %1 elements").arg(elementBound));
    const RowBoundScope rowBound(maxListRows());
    const FieldBoundScope fieldBoundScope(ReplyFieldBound::maxChars());

    // Parsed where the bytes lie (data() copies them only when another holder shares them);
    // the document points into them, so they outlive it.
    QByteArray own = std::move(xml);
    pugi::xml_document doc;
    // Entities and character references are decoded (a server that writes &amp; means &);
    // unknown entities stay as received. Line ends are normalised; nothing else changes.
    // Text before an element's first child is kept in the element itself: a reply is
    // mostly leaf elements of one text each, and this halves the nodes to build and walk.
    const unsigned flags =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_declaration | pugi::parse_embed_pcdata;
    pugi::xml_parse_result result =
        doc.load_buffer_inplace(own.data(), static_cast<size_t>(own.size()), flags, pugi::encoding_utf8);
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
    if (fieldCuts.count > 0) {
        // Said once per reply: the first field cut, by name and length, and how many more.
        QORV_LOG_WARN("reply %@: element %@ of %lld bytes cut to %lld characters; %d field(s) cut in all", replyName,
                      QString::fromUtf8(fieldCuts.firstName), static_cast<long long>(fieldCuts.firstBytes),
                      static_cast<long long>(fieldCuts.bound), fieldCuts.count);
    }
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

} // namespace qorv
