#pragma once
#include <QString>

class QFileDevice;

namespace qorv {

// The application's folders. Each can be overridden (tests point them into a fresh
// temporary directory). The temporary folder is private to the application, never the
// shared system temporary folder itself.
class Paths {
public:
    static QString documents();
    static QString temporary();
    static QString resources();
    static QString appData();   // user defaults, secure store and other private state

    static void setDocuments(const QString& dir);
    static void setTemporary(const QString& dir);
    static void setResources(const QString& dir);
    static void setAppData(const QString& dir);
    // Points every folder below one root (documents/, tmp/, data/); resources stay.
    static void overrideAll(const QString& root);
    static void reset();

    // Joins a folder and a single name taken from outside (an ID, a trade day, server
    // text). Separators, "..", control characters and leading dots are neutralised so
    // the result always stays inside the folder.
    static QString safeJoin(const QString& dir, const QString& name);
    static QString sanitizeFileName(const QString& name);

    // What the application keeps is the user's alone. Creates dir and every missing
    // folder above it so that only the user may enter them (0700); folders that exist
    // keep their mode. False when the folder is not there afterwards.
    static bool makePrivateFolder(const QString& dir);
    // Gives an open file (a QSaveFile right after open(), before anything is written)
    // the mode 0600, so its content never sits in a file others may read.
    static bool makePrivate(QFileDevice& file);
    // The same for a file that code of others writes and that keeps an existing file's
    // mode when it rewrites it (QSettings): creates it empty as 0600 when absent, or
    // narrows it to 0600.
    static bool makePrivateFile(const QString& path);
};

} // namespace qorv
