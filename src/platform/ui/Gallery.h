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
#include <QUrl>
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

    // Web pages of the pictures, served by the program that draws the gallery on the
    // machine itself: webAddress("bill/index.html") is that page's address there (a port
    // the web engine accepts). addWebPage gives the page served at a path (without query);
    // a path with none gets a plain sample page.
    static void setWebRoot(const QUrl& root);
    static QUrl webRoot();
    static QString webAddress(const QString& path);
    static void addWebPage(const QString& path, const QString& html);
    static QString webPage(const QString& path);   // null: none given

    // What spoils a picture, read from the widget tree as it is photographed: a loading
    // spinner still turning, an alert standing over the screen (a network error or any
    // other), a stand-in page titled with a screen's class name, a list showing its no-data
    // view or no-data text instead of rows, a web page whose load failed, captions standing
    // over empty values (captionedvalue::mark), or a part of a shown screen that was never
    // shown (made after the screen came up). One line per fault, each starting with its kind
    // ("spinner", "network alert", "alert", "placeholder", "guide", "empty list",
    // "load failure", "caption without value", "never shown"); empty for a sound picture.
    // Looks at every visible window, since alerts and some indicators are windows of their own.
    static QStringList faultsAtCapture();

    // Whether the pictures show a centre whose figures are words: set by the sweep that
    // draws them so, read by every sample a gallery builds (answers and records alike, so
    // that the sweep reaches what a screen is handed as much as what it asks for).
    static void setFiguresAsWords(bool words);
    static bool figuresAsWords();
};

} // namespace qorv
