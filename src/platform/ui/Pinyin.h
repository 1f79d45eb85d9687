#pragma once
// Pinyin of Chinese text through ICU's Han-Latin transliteration, for searching
// commodities by the initials of their names.
#include <QString>

namespace qorv::Pinyin {

// The upper-case initial of each Han character's reading, with Latin letters and digits
// kept (upper-cased) and everything else dropped: "黄金AU" gives "HJAU", "白银 T+D" "BYTD".
QString initials(const QString& text);
// The readings in plain ASCII, one syllable per Han character, separated by blanks;
// other characters as they stand: "黄金" gives "huang jin".
QString latin(const QString& text);

} // namespace qorv::Pinyin
