#pragma once
// What the client keeps on disk (logs, cached downloads) is the trader's alone: folders
// it makes are 0700 and files it writes 0600, whatever the process's umask allows.
#include <QFileDevice>
#include <QString>

namespace qorv {

// Makes dir and every missing folder above it, each open to the user alone. dir itself
// is one of ours and is closed even when it exists; folders above it that exist keep
// their permissions. True when dir exists (and is closed) afterwards.
bool makePrivatePath(const QString& dir);

// Restricts an open (or about to be committed) file to the user.
bool makePrivate(QFileDevice& file);

inline constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser;
inline constexpr QFileDevice::Permissions kPrivateFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

} // namespace qorv
