/*
 * Decodes a posted GB18030 body into an XmlRequest, and collects a reply's fields and rows in an
 * XmlReply that is turned back into GB18030 bytes. Building calls return the reply itself, so a
 * servlet can chain them, and another servlet can edit the finished reply before it is encoded.
 * Nothing is written as XML until text() runs, which is where values are escaped, so stored values
 * stay plain text throughout. success() and failure() put RETCODE and MESSAGE in first, and later
 * changes keep that order.
 */
#include "XmlProtocol.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace demo {

QByteArray toGB18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QString fromGB18030(const QByteArray& bytes, bool* ok)
{
    // Stateless makes a character cut off at the end of the bytes count as an error instead of
    // being held back for a next call.
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    QString out = decoder.decode(bytes);
    if (ok) *ok = !decoder.hasError();
    return out;
}

QString xmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the source characters, so the ampersands this adds are not escaped a second
    // time.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

XmlRequest XmlRequest::parse(const QByteArray& body)
{
    XmlRequest req;
    bool ok = false;
    QString text = fromGB18030(body, &ok);
    // Bytes that do not decode give an empty request with wellFormed false.
    if (!ok) return req;
    // The declaration names GBK; the text is already decoded, so drop it rather than let
    // the reader try to honour it.
    if (text.startsWith(QStringLiteral("<?xml"))) {
        qsizetype end = text.indexOf(QStringLiteral("?>"));
        if (end > 0) text = text.mid(end + 2);
    }
    QXmlStreamReader xml(text);
    // Depth 1 is the root, 2 the REQ, 3 its fields. The root's name is not checked, and text
    // nested deeper than a field is ignored.
    int depth = 0;
    bool inReq = false;
    QString current;
    QString value;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 2 && xml.name() == QLatin1String("REQ")) {
                inReq = true;
                req.protocol = xml.attributes().value(QLatin1String("name")).toString();
            } else if (inReq && depth == 3) {
                current = xml.name().toString();
                value.clear();
            }
        } else if (xml.isCharacters()) {
            // The reader may deliver one element's text in several pieces, so they are joined.
            if (inReq && depth == 3) value += xml.text();
        } else if (xml.isEndElement()) {
            // Runs before depth drops, so a closing field is still at 3. When an element is
            // repeated the first one wins; an empty element is stored as an empty value.
            if (inReq && depth == 3 && !req.fields.contains(current)) req.fields.insert(current, value.trimmed());
            if (depth == 2) inReq = false;
            --depth;
        }
    }
    // After a syntax error the fields read so far remain, so callers have to look at wellFormed.
    req.wellFormed = !xml.hasError() && !req.protocol.isEmpty();
    return req;
}

// Setting an element again replaces its value where it stands, so a new MESSAGE stays second.
XmlReply& XmlReply::result(const QString& element, const QString& value)
{
    for (auto& f : result_) {
        if (f.first == element) {
            f.second = value;
            return *this;
        }
    }
    result_.append({element, value});
    return *this;
}

// Works on the rows present at the time of the call; a list not yet started is left alone.
XmlReply& XmlReply::extendRows(const std::function<XmlFields(const XmlFields& row)>& more, const QString& list)
{
    for (List& l : lists_)
        if (l.name == list)
            for (XmlFields& fields : l.rows) fields += more(fields);
    return *this;
}

XmlReply& XmlReply::editRows(const std::function<void(XmlFields& row)>& edit, const QString& list)
{
    for (List& l : lists_)
        if (l.name == list)
            for (XmlFields& fields : l.rows) edit(fields);
    return *this;
}

// The first row creates the list and fixes its row name; rowName is ignored for later rows. A list
// without rows never appears in the document.
XmlReply& XmlReply::row(const XmlFields& fields, const QString& list, const QString& rowName)
{
    for (List& l : lists_) {
        if (l.name == list) {
            l.rows.append(fields);
            return *this;
        }
    }
    lists_.append(List{list, rowName, {fields}});
    return *this;
}

XmlReply& XmlReply::editResult(const std::function<void(XmlFields& result)>& edit)
{
    edit(result_);
    return *this;
}

XmlReply& XmlReply::renameProtocol(const QString& protocol)
{
    protocol_ = protocol;
    return *this;
}

// success() stores a null MESSAGE, so a null answer alone does not prove the element absent.
QString XmlReply::resultValue(const QString& element) const
{
    for (const auto& f : result_)
        if (f.first == element) return f.second;
    return QString();
}

XmlReply XmlReply::success(const QString& protocol, qint64 retCode)
{
    XmlReply r(protocol);
    r.result(QStringLiteral("RETCODE"), QString::number(retCode));
    r.result(QStringLiteral("MESSAGE"), QString());
    return r;
}

XmlReply XmlReply::failure(const QString& protocol, qint64 retCode, const QString& message)
{
    XmlReply r(protocol);
    r.result(QStringLiteral("RETCODE"), QString::number(retCode));
    r.result(QStringLiteral("MESSAGE"), message);
    return r;
}

// Matched by name when the text is written, in RESULT and in all lists, so it may be called before
// or after the values are added.
XmlReply& XmlReply::markup(const QString& element)
{
    if (!markup_.contains(element)) markup_ << element;
    return *this;
}

void XmlReply::appendFields(QString& out, const XmlFields& fields) const
{
    for (const auto& [name, value] : fields)
        out += QLatin1Char('<') + name + QLatin1Char('>') + (markup_.contains(name) ? value : xmlEscape(value)) +
               QStringLiteral("</") + name + QLatin1Char('>');
}

QString XmlReply::text() const
{
    QString out = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='");
    out += xmlEscape(protocol_) + QStringLiteral("'><RESULT>");
    appendFields(out, result_);
    out += QStringLiteral("</RESULT>");
    for (const List& l : lists_) {
        out += QLatin1Char('<') + l.name + QLatin1Char('>');
        for (const XmlFields& r : l.rows) {
            out += QLatin1Char('<') + l.rowName + QLatin1Char('>');
            appendFields(out, r);
            out += QStringLiteral("</") + l.rowName + QLatin1Char('>');
        }
        out += QStringLiteral("</") + l.name + QLatin1Char('>');
    }
    out += QStringLiteral("</REP></DWIK_MOBILE>");
    return out;
}

QByteArray XmlReply::encoded() const
{
    return toGB18030(text());
}

} // namespace demo
