#include "platform/ui/Gallery.h"

#include <QMutex>

namespace qorv {

namespace {
QMutex mutex;
QList<GalleryEntry>& list()
{
    static QList<GalleryEntry> l;
    return l;
}
} // namespace

void Gallery::add(const GalleryEntry& entry)
{
    QMutexLocker l(&mutex);
    for (GalleryEntry& e : list()) {
        if (e.group == entry.group && e.name == entry.name) {
            e = entry;
            return;
        }
    }
    list().append(entry);
}

QList<GalleryEntry> Gallery::entries()
{
    QMutexLocker l(&mutex);
    return list();
}

void Gallery::clear()
{
    QMutexLocker l(&mutex);
    list().clear();
}

} // namespace qorv
