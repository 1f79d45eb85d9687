/*
 * Writes a request record as one XML text, walking the field table in its order and putting values
 * under their wire names. Both getters go through build and differ only in masking, so their texts
 * hold the same elements. A delegate must be set beforehand, since it supplies the protocol name.
 */
#include "HttpTrade/RequestVO.h"
#include "platform/Errors.h"

namespace qorv {

QString RequestVO::escapeXml(const QString& value)
{
    // Quotes pass unchanged: build puts escaped values between tags, not in attributes.
    if (!value.contains(u'&') && !value.contains(u'<') && !value.contains(u'>')) return value;
    QString out;
    out.reserve(value.size() + 16);
    for (QChar c : value) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString RequestVO::build(bool allowBlankLabel, bool mask) const
{
    if (!delegate_) throw IllegalArgumentException(QStringLiteral("delegate is nil "));
    const QString name = delegate_->getProtocolName();
    if (name.isNull()) throw IllegalArgumentException(QStringLiteral("protocol name is nil"));

    QString out;
    out.reserve(128 + 32 * static_cast<int>(fieldTable().fields().size()));
    out += QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='");
    out += name;
    out += QStringLiteral("'>");
    for (const Field& f : fieldTable().fields()) {
        QString value;
        switch (f.kind) {
        case FieldKind::String: value = f.stringOf(*this); break;
        case FieldKind::Record: {
            Record* r = f.record(const_cast<RequestVO&>(*this), false);
            // No record leaves value null, so the field is then treated like a null string.
            if (r) value = r->description();
            break;
        }
        case FieldKind::List: value = describedValue(f); break;
        }
        // Null is not empty: a null value drops its element unless allowBlankLabel is set, while
        // an empty one still writes both tags.
        if (value.isNull() && !allowBlankLabel) continue;
        out += u'<';
        out += f.wireName;
        out += u'>';
        // An empty secret stays empty, so the masked text still shows that it was blank.
        if (mask && f.secret && !value.isEmpty()) out += maskedValue();
        else out += escapeXml(value);
        out += QStringLiteral("</");
        out += f.wireName;
        out += u'>';
    }
    out += QStringLiteral("</REQ></DWIK_MOBILE>");
    return out;
}

QString RequestVO::getXmlString(bool allowBlankLabel) const
{
    return build(allowBlankLabel, false);
}

QString RequestVO::getMaskedXmlString(bool allowBlankLabel) const
{
    return build(allowBlankLabel, true);
}

} // namespace qorv
