/*
 * Turns text into pinyin one code point at a time: Han characters go through a shared ICU
 * transliterator, the rest is filtered by initials() or copied by latin(). Both ask
 * engine().reading() for each Han character, which answers from the cache or transliterates and
 * remembers the result. The lock is taken per character, not for a whole string.
 */
#include "platform/ui/Pinyin.h"

#include <QHash>
#include <QMutex>
#include <memory>

#include <unicode/translit.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

namespace qorv::Pinyin {

namespace {

// One transliterator for the process: ICU's are not safe for concurrent use, so calls
// take the lock; readings already made are remembered per character.
struct Engine {
    QMutex mutex;
    std::unique_ptr<icu::Transliterator> translit;
    QHash<char32_t, QString> cache;
    // Remembers that ICU could not build the transliterator, so it is not tried again for each new
    // character; readings are then empty and initials() drops the Han characters.
    bool failed = false;

    QString reading(char32_t c)
    {
        QMutexLocker l(&mutex);
        auto it = cache.constFind(c);
        if (it != cache.constEnd()) return *it;
        if (!translit && !failed) {
            UErrorCode status = U_ZERO_ERROR;
            translit.reset(icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
            if (U_FAILURE(status)) {
                translit.reset();
                failed = true;
            }
        }
        QString out;
        if (translit) {
            icu::UnicodeString s(static_cast<UChar32>(c));
            translit->transliterate(s);
            // The constructor copies the UTF-16 units, so the result outlives the local s.
            out = QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length()).trimmed().toLower();
        }
        cache.insert(c, out);
        return out;
    }
};

Engine& engine()
{
    static Engine e;
    return e;
}

bool isHan(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

bool isAsciiAlnum(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

QString initials(const QString& text)
{
    QString out;
    // UCS-4 keeps a character stored as a surrogate pair in one piece; as QChars it would be
    // looked up as two halves.
    for (char32_t c : text.toUcs4()) {
        if (isHan(c)) {
            const QString r = engine().reading(c);
            for (QChar ch : r) {
                if (ch.isLetter() && ch.unicode() < 128) {
                    out.append(ch.toUpper());
                    break;
                }
            }
        } else if (isAsciiAlnum(c)) {
            out.append(QChar(char16_t(c)).toUpper());
        }
    }
    return out;
}

QString latin(const QString& text)
{
    QString out;
    bool lastWasHan = false;
    for (char32_t c : text.toUcs4()) {
        if (isHan(c)) {
            if (!out.isEmpty() && !out.endsWith(u' ')) out.append(u' ');
            out.append(engine().reading(c));
            lastWasHan = true;
        } else {
            // Parts a syllable from what follows: "黄金AU" gives "huang jin AU". A blank already in
            // the text is not doubled.
            if (lastWasHan && c != ' ') out.append(u' ');
            out.append(QString::fromUcs4(&c, 1));
            lastWasHan = false;
        }
    }
    return out;
}

} // namespace qorv::Pinyin
