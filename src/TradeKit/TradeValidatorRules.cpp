/*
 * Tests form texts against regular expressions, with two checks that work otherwise: a price-step
 * test on a printed quotient and an emoji scan over grapheme clusters. Most text tests go through
 * one of two helpers: fullMatch, which demands that the whole text match and refuses a null one,
 * or countMatches, whose result is compared with the text's length or with one. The class holds no
 * state; patterns that never vary are in places kept as function statics and compiled once.
 */
#include "TradeKit/TradeValidatorRules.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace qorv {

namespace {

QRegularExpression pattern(const QString& re, bool caseInsensitive = false)
{
    // With Unicode properties on, \d and \w also match digits and letters beyond ASCII, while
    // spelled-out classes such as [0-9] do not.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive) options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(re, options);
}

bool fullMatch(const QString& text, const QString& re)
{
    // anchoredPattern wraps the expression in a group before anchoring it, so a pattern with
    // alternatives is bound at both ends in each of them. Its end anchor also refuses a trailing
    // line break, which a plain $ would let pass.
    return !text.isNull() && pattern(QRegularExpression::anchoredPattern(re)).match(text).hasMatch();
}

int countMatches(const QString& text, const QRegularExpression& re)
{
    int n = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace

bool TradeValidatorRules::checkIfNotEmpty(const QString& text)
{
    return !text.isEmpty();
}

bool TradeValidatorRules::checkIfPositiveInteger(const QString& text)
{
    // "0" and "007" fail on the first digit. There is no upper limit, so a text that passes may
    // still overflow an integer.
    return fullMatch(text, QStringLiteral("^[1-9]\\d*$"));
}

bool TradeValidatorRules::checkIfAlphabetical(const QString& text)
{
    static const QRegularExpression letter = pattern(QStringLiteral("[a-zA-Z]"));
    // One match per letter, so the count equals the size only if nothing else is present: "ab1"
    // gives 2 against 3 and fails, "" gives 0 against 0 and passes.
    return !text.isNull() && countMatches(text, letter) == text.size();
}

bool TradeValidatorRules::checkIfAlphaNumeric(const QString& text)
{
    static const QRegularExpression letterOrDigit = pattern(QStringLiteral("[a-zA-Z0-9]"));
    return !text.isNull() && countMatches(text, letterOrDigit) == text.size();
}

bool TradeValidatorRules::checkIfEmailId(const QString& text)
{
    // After the first domain label at least one more is required, of two or more letters, so a
    // domain without a dot fails.
    static const QRegularExpression email =
        pattern(QStringLiteral("^[+\\w\\.\\-']+@[a-zA-Z0-9-]+(\\.[a-zA-Z]{2,})+$"), true);
    return countMatches(text.isNull() ? QStringLiteral("") : text, email) == 1;
}

bool TradeValidatorRules::checkNumeric(const QString& text)
{
    // Blanks may surround the number but not separate the sign from the digits: " -5 " passes, "-
    // 5" does not.
    return fullMatch(text, QStringLiteral("\\s*[+-]?\\d+\\s*"));
}

bool TradeValidatorRules::checkPostCode(const QString& text)
{
    return fullMatch(text, QStringLiteral("[1-9]\\d{5}(?!\\d)"));
}

bool TradeValidatorRules::checkIfInRange(const QString& text, qsizetype location, qsizetype length)
{
    if (location == 0 && length == 0) return true;
    // For (2, 5) this is "^.{2,5}$", which "abc" matches and "a" does not. The dot takes a whole
    // code point, so a character stored as a surrogate pair counts once, unlike in
    // QString::size().
    const QRegularExpression range = pattern(QStringLiteral("^.{%1,%2}$").arg(location).arg(length));
    // A minimum above the maximum, such as {5,2}, does not compile and so accepts nothing.
    if (!range.isValid()) return false;
    return countMatches(text.isNull() ? QStringLiteral("") : text, range) == 1;
}

bool TradeValidatorRules::checkIfURL(const QString& text)
{
    if (text.isNull()) return false;
    // The first thing a link detector would take for a link: a scheme link, a mail
    // address (a "mailto" link), or a bare host name with a dot.
    static const QRegularExpression link = pattern(
        QStringLiteral("([a-z][a-z0-9+.-]*):(//)?[^\\s]+"
                       "|[\\w.+'-]+@[a-z0-9-]+(\\.[a-z0-9-]+)+"
                       "|(www\\.)?[a-z0-9-]+(\\.[a-z0-9-]+)*\\.[a-z]{2,}([/?#][^\\s]*)?"),
        true);
    const QRegularExpressionMatch m = link.match(text);
    if (!m.hasMatch()) return false;
    if (m.captured(0).contains(QLatin1Char('@')) && m.captured(1).isEmpty()) return false;   // mail address
    const QString scheme = m.captured(1).toLower();
    // Only the first link decides: an ftp link ahead of a web link gives false. A bare host name
    // has an empty scheme and passes.
    return scheme != QLatin1String("mailto") && scheme != QLatin1String("ftp");
}

bool TradeValidatorRules::checkIfShorthandURL(const QString& text)
{
    // Unlike checkIfURL this spans the whole text: an optional http or https, then a host with at
    // least one dot, after which only "/" or "?" may go on.
    static const QRegularExpression url =
        pattern(QStringLiteral("^((https?)://)?[a-z0-9-]+(\\.[a-z0-9-]+)+([/?].*)?$"), true);
    return !text.isNull() && countMatches(text, url) == 1;
}

bool TradeValidatorRules::isNotEqualToString(const QString& first, const QString& second)
{
    // A null first text differs from everything, even from another null; without this line QString
    // would call null and empty equal.
    if (first.isNull()) return true;
    return first != second;
}

bool TradeValidatorRules::containsString(const QString& first, const QString& second)
{
    // An empty but non-null second text is contained in any non-null first, as QString::contains
    // defines it.
    return !first.isNull() && !second.isNull() && first.contains(second);
}

bool TradeValidatorRules::isValidateMobile(const QString& text)
{
    return fullMatch(text, QStringLiteral("^1\\d{10}$"));
}

bool TradeValidatorRules::isValidatePhone(const QString& text)
{
    // A leading 0, an area code of two or three digits, then seven or eight more, without
    // separators: 10 to 12 digits in all.
    return fullMatch(text, QStringLiteral("^0(10|2[0-5789]|\\d{3})\\d{7,8}$"));
}

bool TradeValidatorRules::validateIdentityCard(const QString& text)
{
    // The text is 15 or 18 characters long: 14 or 17 digits, then a digit or an X in either case.
    return !text.isEmpty() && fullMatch(text, QStringLiteral("^(\\d{14}|\\d{17})(\\d|[xX])$"));
}

bool TradeValidatorRules::isDoubleValue(const QString& text)
{
    if (text.isEmpty()) return false;
    // "10" passes as an integer, "1.50" by the first alternative and "0.05" by the second; "0.00"
    // fits none. "12." passes too, since the first alternative needs no digit after the point.
    return checkIfPositiveInteger(text) || fullMatch(text, QStringLiteral("^[1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*$"));
}

bool TradeValidatorRules::canFirstNumberTimesSecondNumber(double first, double second)
{
    const double quotient = first / second;
    // 0.3 / 0.1 is slightly under 3 in binary but prints as "3.000000", leaving decimals of 0;
    // 0.25 / 0.1 prints as "2.500000", leaving 500000, so it is not whole.
    const QStringList parts = fixedDecimals(quotient, 6).split(QLatin1Char('.'));
    if (parts.size() < 2) return true;
    return parts.at(1).toLongLong() < 1; // not a reply figure: digits of the check's own quotient
}

bool TradeValidatorRules::stringContainsEmoji(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // At the end of the text the finder returns -1; taking the rest as the last cluster keeps
        // the loop moving forward.
        if (end <= start) end = text.size();
        const qsizetype n = end - start;
        const char16_t h = text.at(start).unicode();
        // A high surrogate starts a pair, decoded only if a second unit is there. U+1F600, stored
        // as D83D DE00, falls within the range.
        if ((h & 0xFC00) == 0xD800) {
            if (n >= 2) {
                const char32_t code = QChar::surrogateToUcs4(h, text.at(start + 1).unicode());
                if (code >= 0x1D000 && code <= 0x1F77F) return true;
            }
        } else if (n >= 2) {
            // U+20E3 is the combining keycap: "1" followed by it forms a single cluster of two
            // units.
            if (text.at(start + 1).unicode() == 0x20E3) return true;
        } else {
            switch (h) {
            case 0x00A9: case 0x00AE: case 0x2934: case 0x2935: case 0x2B05: case 0x2B06: case 0x2B07:
            case 0x2B1B: case 0x2B1C: case 0x2B50: case 0x2B55: case 0x3030: case 0x303D: case 0x3297:
            case 0x3298: case 0x3299:
                return true;
            default:
                break;
            }
        }
        start = end;
    }
    return false;
}

} // namespace qorv
