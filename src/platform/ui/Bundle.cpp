#include "platform/ui/Bundle.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPixmapCache>
#include <QSet>
#include <QtDebug>

namespace qorv {

namespace {
// A bundle's string table, and the bundle that answers the keys it lacks. Twin modules
// show many of the same captions: the second twin's folder names the first one in
// "Localizable.fallback" and keeps only the texts that differ, so a caption one twin
// gains is never a raw key in the other.
struct StringTable {
    QHash<QString, QString> texts;
    QString fallback;   // a bundle name, empty for none
};
QMutex tableMutex;
QHash<QString, StringTable> tables;   // by bundle folder

// A chain longer than this is taken for a loop of fallbacks and ends there.
constexpr int kMaxFallbacks = 4;

StringTable loadTable(const QString& folder)
{
    StringTable out;
    QFile f(folder + QStringLiteral("/Localizable.json"));
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        const QJsonObject obj = doc.object();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (it.value().isString()) out.texts.insert(it.key(), it.value().toString());
        }
    }
    QFile link(folder + QStringLiteral("/Localizable.fallback"));
    if (link.open(QIODevice::ReadOnly)) out.fallback = QString::fromUtf8(link.readLine(256)).trimmed();
    return out;
}

bool leavesFolder(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.startsWith(u'\\')) return true;
    const QStringList parts = QString(relative).replace(u'\\', u'/').split(u'/');
    for (const QString& p : parts) {
        if (p == QStringLiteral("..")) return true;
    }
    return false;
}
} // namespace

Bundle::Bundle(const QString& name)
    : name_(name.endsWith(QStringLiteral(".bundle")) ? name : name + QStringLiteral(".bundle"))
{
}

Bundle Bundle::main()
{
    Bundle b;
    b.main_ = true;
    return b;
}

QString Bundle::directory() const
{
    if (main_) return Paths::resources();
    if (leavesFolder(name_)) return QString();
    return Paths::resources() + u'/' + name_;
}

bool Bundle::exists() const
{
    const QString dir = directory();
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

QString Bundle::localizedString(const QString& key, const QString& defaultValue) const
{
    const QString fallback = defaultValue.isEmpty() ? key : defaultValue;
    if (key.isNull()) return fallback;
    QString dir = directory();
    QMutexLocker l(&tableMutex);
    for (int hop = 0; hop <= kMaxFallbacks && !dir.isEmpty(); ++hop) {
        auto it = tables.find(dir);
        if (it == tables.end()) it = tables.insert(dir, loadTable(dir));
        const QString value = it->texts.value(key);
        if (!value.isEmpty()) return value;
        if (it->fallback.isEmpty()) break;
        // The named bundle sits beside this one; a name that would leave the resources
        // folder names nothing.
        const Bundle next(it->fallback);
        dir = next.directory();
    }
    return fallback;
}

QString Bundle::path(const QString& file) const
{
    const QString dir = directory();
    if (dir.isEmpty() || leavesFolder(file)) return QString();
    const QString p = dir + u'/' + file;
    return QFileInfo::exists(p) ? p : QString();
}

namespace {
// The picture named in one bundle folder, or none.
QPixmap imageInFolder(const QString& dir, const QString& name)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
    const bool hasExtension = suffix == QStringLiteral("png") || suffix == QStringLiteral("jpg") ||
                              suffix == QStringLiteral("jpeg") || suffix == QStringLiteral("gif");
    const QString base = hasExtension ? name.left(name.size() - suffix.size() - 1) : name;
    const QStringList extensions = hasExtension ? QStringList{name.mid(base.size())}
                                                : QStringList{QStringLiteral(".png"), QStringLiteral(".jpg")};
    // Prefer the sharpest picture; its scale keeps the logical size the screens expect.
    struct Candidate { QString suffix; qreal scale; };
    const Candidate scales[] = {{QStringLiteral("@3x"), 3}, {QStringLiteral("@2x"), 2}, {QString(), 1}};
    for (const Candidate& c : scales) {
        for (const QString& ext : extensions) {
            const QString p = dir + u'/' + base + c.suffix + ext;
            QPixmap pm;
            if (QPixmapCache::find(p, &pm)) return pm;
            if (!QFileInfo::exists(p)) continue;
            QImage img(p);
            if (img.isNull()) continue;
            img.setDevicePixelRatio(c.scale);
            pm = QPixmap::fromImage(img);
            QPixmapCache::insert(p, pm);
            return pm;
        }
    }
    return QPixmap();
}
} // namespace

namespace {
// A screen asking for a picture its bundle lacks draws nothing where the picture goes (a
// keypad key without its glyph looks like no key at all). Debug builds say so, once per
// bundle and picture, naming both.
void reportMissing(const QString& bundle, const QString& name)
{
#ifndef NDEBUG
    static QMutex reportedMutex;
    static QSet<QString> reported;
    const QString what = bundle + u'/' + name;
    {
        QMutexLocker l(&reportedMutex);
        if (reported.contains(what)) return;
        reported.insert(what);
    }
    qWarning().noquote() << QStringLiteral("bundle %1 has no image \"%2\"").arg(bundle, name);
#else
    Q_UNUSED(bundle);
    Q_UNUSED(name);
#endif
}
} // namespace

QPixmap Bundle::image(const QString& name) const
{
    const QString bundleName = main_ ? QStringLiteral("(main)") : name_;
    if (name.isEmpty() || leavesFolder(name)) {
        reportMissing(bundleName, name);
        return QPixmap();
    }
    QString dir = directory();
    // A twin's folder that names its first twin in "Localizable.fallback" shows the first
    // twin's pictures too, as it shows its captions: it keeps only what differs.
    for (int hop = 0; hop <= kMaxFallbacks && !dir.isEmpty(); ++hop) {
        const QPixmap found = imageInFolder(dir, name);
        if (!found.isNull()) return found;
        QString next;
        {
            QMutexLocker l(&tableMutex);
            auto it = tables.find(dir);
            if (it == tables.end()) it = tables.insert(dir, loadTable(dir));
            next = it->fallback;
        }
        if (next.isEmpty()) break;
        dir = Bundle(next).directory();
    }
    reportMissing(bundleName, name);
    return QPixmap();
}

void Bundle::clearCache()
{
    QMutexLocker l(&tableMutex);
    tables.clear();
    QPixmapCache::clear();
}

} // namespace qorv
