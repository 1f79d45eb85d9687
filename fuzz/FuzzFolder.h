#pragma once
// The private folder of a fuzz process: made once, and made the client's data folder, so
// that the readers under test find their files there and nothing outside is touched.
#include "platform/Paths.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace qorv::fuzz {

inline const QString& privateDataFolder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!dir.isValid()) std::abort();
        Paths::overrideAll(dir.path());
        return dir.path();
    }();
    return path;
}

} // namespace qorv::fuzz
