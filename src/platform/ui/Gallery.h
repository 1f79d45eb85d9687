#pragma once
// The screen gallery: each library registers its screens with sample data, and
// tools/screenshots renders every entry offscreen to a PNG, so what a trader sees can be
// reviewed without running the client.
//
//   Gallery::add({"SharedUI", "order-card-one-column", [] {
//       auto* window = new MainWindow;            // a top-level widget to photograph
//       ...                                        // build, fill and present screens
//       return window;
//   }});
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace qorv {

struct GalleryEntry {
    QString group;                          // the library
    QString name;                           // unique within the group; the PNG's name
    std::function<QWidget*()> make;         // a top-level widget (deleted after the shot)
};

class Gallery {
public:
    static void add(const GalleryEntry& entry);
    static QList<GalleryEntry> entries();
    static void clear();
};

} // namespace qorv
