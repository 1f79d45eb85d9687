#pragma once
// How a client of the newer generation sends passwords it changes: DES-CBC under an
// eight-character key that is also the vector, over the GB18030 text, in Base64.
#include <QString>

namespace demo {

inline constexpr const char* kPasswordChangeKey = "4h2c7d5x";

// The plain password, or a null text when the text does not decipher.
QString decipherChangedPassword(const QString& base64, const QString& key = QString::fromLatin1(kPasswordChangeKey));

// The same cipher the other way: Base64 of the GB18030 text enciphered (an address a
// server sends enciphered).
QString encipherPassword(const QString& plain, const QString& key = QString::fromLatin1(kPasswordChangeKey));

} // namespace demo
