#pragma once
// Whether a secret can be read from stored bytes as they are.
#include <QByteArray>
#include <QString>

namespace qorv::test {

// Every form in which a text may land in a file: as QDataStream writes it (UTF-16,
// big-endian), as UTF-8 and as UTF-16 little-endian.
inline bool holdsInClear(const QByteArray& bytes, const QString& text)
{
    QByteArray be;
    for (QChar c : text) {
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xff));
    }
    const QByteArray le(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes.contains(be) || bytes.contains(le) || bytes.contains(text.toUtf8());
}

} // namespace qorv::test
