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
#include <QStringList>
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

    // What spoils a picture, read from the widget tree as it is photographed: a loading
    // spinner still turning, a network-error alert standing in for the content, or a
    // stand-in page titled with a screen's class name. One line per fault, each starting
    // with its kind ("spinner", "network alert", "placeholder"); empty for a sound picture.
    // Looks at every visible window, since alerts and some indicators are windows of their own.
    static QStringList faultsAtCapture();
};

} // namespace qorv
