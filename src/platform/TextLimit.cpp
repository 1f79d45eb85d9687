/*
 * Cuts a text after a number of code points, stepping over UTF-16 units from its start.
 */
#include "platform/TextLimit.h"

namespace qorv {

QString limitedText(QStringView text, qsizetype maxChars, bool* cut)
{
    if (maxChars < 0) maxChars = 0;
    qsizetype i = 0;
    for (qsizetype chars = 0; chars < maxChars && i < text.size(); ++chars) {
        // With maxChars 2, "a", a surrogate pair and "b" take i to 1, then 3; "b" is left over, so
        // the text is cut.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    const bool more = i < text.size();
    if (cut) *cut = more;
    if (!more) return text.toString();
    QString out;
    out.reserve(i + 1);
    out.append(text.left(i));
    out.append(QChar(kCutMark));
    return out;
}

} // namespace qorv
