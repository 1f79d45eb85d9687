#pragma once
// Whether a secret can be read from stored bytes as they are.
#include <QByteArray>
#include <QRegularExpression>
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

// Whether a log shows the secret as a word of its own: a short numeric secret ("6601") also
// turns up inside a port or a request's timing ("用时:0.006601"), which reveals nothing.
inline bool logShows(const QString& log, const QString& secret)
{
    const QRegularExpression word(
        QStringLiteral("(?<![0-9A-Za-z-])%1(?![0-9A-Za-z-])").arg(QRegularExpression::escape(secret)));
    return log.contains(word);
}

} // namespace qorv::test
