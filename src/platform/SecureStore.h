#pragma once
#include <QString>

namespace qorv {

// Stand-in for the phone's keychain: string items by service and account, kept in one
// file under Paths::appData() that only the user can read or write (mode 0600). The
// file is replaced whole on every change; it never exists, even for a moment, with
// wider permissions. Safe from any thread.
class SecureStore {
public:
    // Nil when there is no such item.
    static QString get(const QString& service, const QString& account);
    // A nil value removes the item. False when the file could not be written.
    static bool set(const QString& service, const QString& account, const QString& value);
    static bool remove(const QString& service, const QString& account);

    static QString filePath();
};

} // namespace qorv
