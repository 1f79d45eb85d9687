#pragma once
#include <QString>
#include <functional>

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
//
// A keyring that is locked (an automatic logon, a remote session) or does not answer is
// "no key this run": the sealed store stays closed and untouched, never set aside. The
// log and the trader's notice say so once; then a read or write of the store that finds
// it closed asks the keyring again, without waiting for the answer and at most once a
// minute, and the store opens as soon as the keyring gives its key. A trader who waits on
// the store (SecureStore::askForKeyNow) has it asked at once, and is answered once the
// keyring has answered. Only a keyring that answers,
// with every collection unlocked, and holds no key for the store lets the store be set
// aside.
class SecureStoreKeyring {
public:
    enum class Outcome {
        Opened,     // the sealed store opened under its key from the keyring
        Created,    // a new key was made and the store (empty or in today's plain form) sealed under it
        KeyGone,    // the keyring does not hold the sealed store's key: the file was set aside, a new store began
        NoKeyring,  // no keyring answered: the store stays in its plain form (0600), said once in the log
        Closed,     // the keyring is locked or silent and the file is sealed: the store stays closed, nothing is overwritten
        Failed,     // the keyring answered but the store could not be sealed (a write failed): it stays as it was
    };

    // Opens the store at SecureStore::filePath() under its keyring-held key, waiting up to
    // timeoutMs for the keyring.
    static Outcome open(int timeoutMs = 30000);

    // The keyring service under which master keys are kept; each key's account is its
    // store's identity in hexadecimal.
    static QString service();

    // Tells the trader, once a run, that the store stays closed (text in the client's
    // language); the application installs one that shows it on the GUI thread.
    static void setNotice(std::function<void(const QString& title, const QString& message)> notice);

    // Pause between two asks of a keyring that left the store closed.
    static constexpr qint64 kRetryPauseMs = 60000;
};

} // namespace qorv
