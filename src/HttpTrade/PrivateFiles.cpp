#include "HttpTrade/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace qorv {

bool makePrivatePath(const QString& dir)
{
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    // A folder of ours from a run before this rule is closed now.
    if (QFileInfo(clean).isDir()) return QFile::setPermissions(clean, kPrivateFolder);
    // The missing folders, outermost first: each is made with its permissions, so none
    // is ever open to others, not even for a moment.
    QStringList missing;
    for (QString at = clean; !at.isEmpty() && !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (QFileInfo(at).path() == at) break;
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder, kPrivateFolder) && !QFileInfo(folder).isDir()) return false;
    }
    return QFileInfo(clean).isDir();
}

bool makePrivate(QFileDevice& file)
{
    return file.setPermissions(kPrivateFile);
}

} // namespace qorv
