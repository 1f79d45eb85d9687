#pragma once
#include <QString>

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
};

} // namespace qorv
