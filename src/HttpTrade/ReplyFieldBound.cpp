#include "HttpTrade/ReplyFieldBound.h"

#include "platform/Settings.h"
#include "platform/TextLimit.h"

#include <algorithm>

namespace qorv {

qint64 ReplyFieldBound::maxChars()
{
    bool ok = false;
    // not a reply figure: setting
    const qint64 value = Settings::value(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars)).toLongLong(&ok);
    if (!ok || value <= 0) return kDefaultMaxChars;
    return std::max(value, kMinimumChars);
}

namespace {
// The length of the UTF-8 sequence a byte leads; a stray continuation byte counts alone
// (the text is valid UTF-8 where it comes from a decoder; the strict readers refuse the rest).
qsizetype sequenceLength(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}
} // namespace

QString ReplyFieldBound::text(const char* begin, qsizetype size, qint64 maxChars, bool* cut)
{
    // Every character takes at least one byte: a text of no more bytes than the bound
    // cannot be over it.
    if (size <= maxChars) {
        if (cut) *cut = false;
        return QString::fromUtf8(begin, size);
    }
    const auto* p = reinterpret_cast<const unsigned char*>(begin);
    const auto* end = p + size;
    for (qint64 chars = 0; chars < maxChars && p < end; ++chars) p += sequenceLength(*p);
    if (p >= end) {
        if (cut) *cut = false;
        return QString::fromUtf8(begin, size);
    }
    if (cut) *cut = true;
    QString out = QString::fromUtf8(begin, reinterpret_cast<const char*>(p) - begin);
    out.append(QChar(kCutMark));
    return out;
}

} // namespace qorv
