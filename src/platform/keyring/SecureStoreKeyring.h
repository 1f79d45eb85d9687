#pragma once
#include <QString>

namespace qorv {

// Keeps the secure store's master key in the desktop's keyring (the Secret Service on
// Linux, the platform keychains elsewhere), so that the store's file alone opens no
// secret.
//
// The keyring answers over D-Bus, asynchronously and sometimes slowly (an unlock prompt):
// open() waits for it on a local event loop, so it is called once at start, before the
// first window, or from a worker thread that runs its own event loop; never from the GUI
// thread of a running application. After open() the store works from the key in memory
// and never asks the keyring again.
class SecureStoreKeyring {
public:
    enum class Outcome {
        Opened,     // the sealed store opened under its key from the keyring
        Created,    // a new key was made and the store (empty or in today's plain form) sealed under it
        KeyGone,    // the keyring does not hold the sealed store's key: the file was set aside, a new store began
        NoKeyring,  // no keyring answered: the store stays in its plain form (0600), said once in the log
        Closed,     // no keyring answered and the file is sealed: the store stays closed, nothing is overwritten
        Failed,     // the keyring answered but the store could not be sealed (a write failed): it stays as it was
    };

    // Opens the store at SecureStore::filePath() under its keyring-held key, waiting up to
    // timeoutMs for the keyring.
    static Outcome open(int timeoutMs = 30000);

    // The keyring service under which master keys are kept; each key's account is its
    // store's identity in hexadecimal.
    static QString service();
};

} // namespace qorv
