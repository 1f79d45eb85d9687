/*
 * Moves one index past white space, a sign and leading zeros, so that a single character decides
 * the flag.
 */
#include "HttpTrade/ReplyCode.h"

namespace qorv::ReplyCode {

bool flag(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace()) ++i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    while (i < n && text.at(i) == QLatin1Char('0')) ++i;
    // Nothing significant is left, as in "+" or "000".
    if (i == n) return false;
    const char16_t c = text.at(i).unicode();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace qorv::ReplyCode
