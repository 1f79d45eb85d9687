#pragma once
// Texts that come from outside (a server's message, a name) can be of any length; what is
// laid out or kept of them is limited here, cut on a whole character and marked with "…",
// so that the cost of a text never grows with what a server chose to send.
#include <QString>
#include <QStringView>

namespace qorv {

// The mark a cut text ends with.
inline constexpr char16_t kCutMark = u'…';

// The first maxChars characters of text (a character is a code point: a surrogate pair is
// never split), followed by "…" when text had more; text itself when it has no more.
// *cut, when given, says whether anything was left out. Reads at most maxChars characters.
QString limitedText(QStringView text, qsizetype maxChars, bool* cut = nullptr);
inline QString limitedText(const QString& text, qsizetype maxChars, bool* cut = nullptr)
{
    if (text.size() <= maxChars) {
        if (cut) *cut = false;
        return text;   // shared, not copied
    }
    return limitedText(QStringView(text), maxChars, cut);
}

} // namespace qorv
