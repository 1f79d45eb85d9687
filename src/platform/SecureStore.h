#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace qorv {

// Stand-in for the phone's keychain: string items by service and account, kept in one
// file under Paths::appData() that only the user can read or write (mode 0600). The
// file is replaced whole on every change; it never exists, even for a moment, with
// wider permissions. Safe from any thread.
//
// Two forms of the file: plain (the items as they are, for a machine without a keyring)
// and sealed (every item enciphered and authenticated under a master key that lives
// elsewhere, in the desktop's keyring). Once the store has been opened under a master
// key, every write of this process seals the file; until then a sealed file reads as
// empty and refuses writes, so its items are never overwritten by a store that cannot
// read them.
class SecureStore {
public:
    // Nil when there is no such item.
    static QString get(const QString& service, const QString& account);
    // A nil value removes the item. False when the file could not be written, or when it
    // is sealed under a key this process does not hold.
    static bool set(const QString& service, const QString& account, const QString& value);
    static bool remove(const QString& service, const QString& account);

    static QString filePath();

    enum class Form { Absent, Plain, Sealed, Damaged };
    struct FileState {
        Form form = Form::Absent;
        QByteArray storeId;   // the sealed file's identity: names its master key
    };
    // What lies at filePath() now (the file's head alone; nothing is deciphered).
    static FileState inspect();

    static constexpr int kStoreIdBytes = 16;
    static constexpr int kMasterKeyBytes = 32;
    // A new store identity and master key from the system's random source (empty when
    // it gave none).
    static QByteArray newStoreId();
    static QByteArray newMasterKey();

    // Posted on the default notification centre, on the opening thread, whenever
    // openWith has opened the store: a screen that told the trader the store is closed
    // takes its word back.
    static constexpr const char* kOpenedNotification = "SecureStoreOpened";

    // Opens the store under a master key. A sealed file must carry storeId and open
    // under the key (false otherwise, and nothing changes); an absent or plain file is
    // written sealed at once, keeping its items (false when that write fails, and the
    // file stays as it was). From then on this process reads and writes the file
    // sealed.
    static bool openWith(const QByteArray& storeId, const QByteArray& masterKey);
    // True while this process holds the master key of the file at filePath().
    static bool isSealed();
    // Forgets the master key (the file is left as it is).
    static void close();
    // Renames the file beside itself, out of the store's way, and returns the new path
    // (empty when there was no file or it could not be moved). Used for a sealed file
    // whose key is gone: the bytes are kept, the store starts empty.
    static QString setAside();

    // Called, outside the store's lock, whenever a read or a write meets a file sealed
    // under a key this process does not hold (its keyring was locked or silent when the
    // store was opened): whoever keeps the key asks for it again. Empty: nobody asks.
    static void setWhenLocked(std::function<void()> ask);

    // True while the file at filePath() is sealed under a key this process does not hold:
    // nothing in it can be read or changed, and an absent item proves nothing.
    static bool isLocked();
    // For a trader who waits on the store (a secret is needed now): asks whoever keeps the
    // key at once, whatever pause the asks of setWhenLocked keep. `answered` runs once,
    // later, on the GUI thread, with whether the store is open then; with nobody to ask it
    // answers with the store as it is.
    using Answered = std::function<void(bool open)>;
    static void askForKeyNow(Answered answered);
    // Who answers askForKeyNow. Empty: nobody.
    static void setAskNow(std::function<void(Answered)> ask);

    // Why a locked store stays closed, as whoever keeps its key found when last asked: a
    // keyring is there but gave no key (locked, an unlock prompt left open, silent), or no
    // keyring service runs in this session at all. A trader is told apart: the one can be
    // unlocked, the other must first be started.
    enum class ClosedBy { KeyringWithoutKey, NoKeyring };
    static ClosedBy closedBy();
    static void setClosedBy(ClosedBy why);
};

} // namespace qorv
