#pragma once
// A Secret Service of the test executable's own: a dbus-daemon with a private socket and
// no activatable services, and a gnome-keyring-daemon in it whose login keyring lives in a
// temporary home and is unlocked at start. Nothing of the user's session, another test
// executable's or another developer's is reached. Both daemons die with the test process,
// however it ends (a failed assertion, a crash, a time-out's kill).
#include <QMap>
#include <QString>

namespace qorv::test {

class PrivateKeyring {
public:
    // Starts the bus and the keyring daemon, if they are not running, and points this
    // process's session bus at them. False, with the reason in *why, when they could not
    // be started.
    static bool start(QString* why);
    // Stops the keyring daemon (the bus stays up until the process ends: the process's
    // connection to it must not be closed under it). Also run when the tests end.
    static void stopKeyring();
    // Locks the login collection, as a keyring is after an automatic logon or in a remote
    // session, and unlocks it with its password as the trader would at the unlock prompt.
    // False, with the reason in *why, when the service refused.
    static bool lockLogin(QString* why);
    static bool unlockLogin(QString* why);
    // The private bus, for a child process that must not reach it.
    static QString busAddress();

    // Runs one test of this executable, suite.childCase, in a child process that reaches
    // no keyring: its session bus is a socket nobody listens on, beside folder. The child
    // finds the case in QORV_KEYRING_CHILD, the folder in QORV_KEYRING_CHILD_FOLDER and
    // the given variables (the suite registers its cases when the first is set). It
    // reports through its exit.
    struct ChildRun {
        int exitCode = -1;
        QString output;
    };
    static ChildRun runWithoutKeyring(const QString& suite, const QString& childCase, const QString& folder,
                                      const QMap<QString, QString>& environment = {});
};

} // namespace qorv::test
