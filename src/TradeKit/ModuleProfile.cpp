#include "TradeKit/ModuleProfile.h"

#include "platform/Paths.h"
#include "platform/ui/Bundle.h"

namespace qorv {

Bundle ModuleProfile::bundle() const
{
    return Bundle(bundleName);
}

namespace {
// A buffer file's name: the file prefix and the parts (IDs, a kind such as "orderBuffer",
// the trade day), each set off by a dot, with "%", dots, path separators, the drive colon
// and control characters of a part written as "%XX":
// "TimebargainM6.T01.880012.orderBuffer.20240517". Joined bare, market "1" with trader "23"
// and market "12" with trader "3" named one file and read each other's orders; escaped
// parts give every market, trader and day a name of its own. Names of older builds are
// never composed again: their files are caches and stay unread.
constexpr char16_t kFilePartSeparator = u'.';

// A part as it stands in a file name: two different parts never read alike, and none
// leaves its folder.
QString filePart(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'%' || u == kFilePartSeparator || u == u'/' || u == u'\\' || u == u':' || u < 0x20 || u == 0x7f)
            out += u'%' + QStringLiteral("%1").arg(uint(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}
} // namespace

QString ModuleProfile::bufferFileName(const QStringList& parts) const
{
    QString name = filePrefix;
    for (const QString& part : parts) name += QChar(kFilePartSeparator) + filePart(part);
    return Paths::sanitizeFileName(name);
}

QString ModuleProfile::bufferFilePath(const QString& dir, const QStringList& parts) const
{
    return Paths::safeJoin(dir, bufferFileName(parts));
}

} // namespace qorv
