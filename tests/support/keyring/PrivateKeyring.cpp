/*
 * Runs a message bus and a keyring daemon as child processes of the test executable and lets tests
 * lock, unlock and stop that keyring. All of it works on one file-wide record, daemons: start
 * fills it in the order folder, bus, keyring, because each stage needs the one before it. The
 * daemons and the command-line tools get the private address through their environment, while
 * unlockLogin connects to it directly. A last entry point reruns this executable with a bus
 * address that leads nowhere. Failures come back as false with a text in *why, or as an exit code
 * of -1 for the child run.
 */
#include "support/keyring/PrivateKeyring.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace qorv::test {

namespace {

// Used twice: startKeyring writes it to the daemon's standard input, and unlockLogin sends it
// again as the secret. Both must use the same bytes, or a locked collection would not open again.
constexpr char kLoginPassword[] = "private-test-keyring";
const QString kLoginCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");

// A secret as the Secret Service carries it: (session, parameters, value, content type).
struct WireSecret {
    // The order of the fields is the order on the wire, so the two stream operators below must
    // follow it.
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

} // namespace
} // namespace qorv::test

// The macro specialises a Qt template and has to stand at global scope, which is why the
// namespaces close above and open again below. QVariant::fromValue needs it to carry a WireSecret.
Q_DECLARE_METATYPE(qorv::test::WireSecret)

namespace qorv::test {

namespace {

// Without the begin and end of a structure the four fields would go out as four separate values
// instead of one struct.
QDBusArgument& operator<<(QDBusArgument& out, const WireSecret& s)
{
    out.beginStructure();
    out << s.session << s.parameters << s.value << s.contentType;
    out.endStructure();
    return out;
}

// Nothing here reads a secret back, but qDBusRegisterMetaType needs both operators to accept the
// type.
const QDBusArgument& operator>>(const QDBusArgument& in, WireSecret& s)
{
    in.beginStructure();
    in >> s.session >> s.parameters >> s.value >> s.contentType;
    in.endStructure();
    return in;
}

// A session bus that knows no service files: a name no daemon owns is simply absent, it is
// never started behind the test's back.
const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A null pointer means that the stage has not been started or has been taken down again; start
// decides by these pointers what is left to do.
struct Daemons {
    QTemporaryDir* dir = nullptr;
    QProcess* bus = nullptr;       // never deleted: it is ended by the process's own end
    QProcess* keyring = nullptr;
    // Empty until the bus has printed it; it stays set when only the keyring is stopped.
    QString address;
};
Daemons daemons;

// Run in the child between fork and exec: the child is killed when the test process ends.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// The XDG folders are set as well as HOME because an inherited XDG variable takes precedence over
// the default under HOME, and would lead the daemon back to the user's own files.
QProcessEnvironment daemonEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    // The daemons run plain: the sanitizers of the test executable are not theirs.
    env.remove(QStringLiteral("LD_PRELOAD"));
    return env;
}

bool startBus(QString* why)
{
    const QString root = daemons.dir->path();
    QFile config(root + QStringLiteral("/bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    config.write(QString::fromLatin1(kBusConfig).arg(root).toUtf8());
    config.close();

    auto* bus = new QProcess;
    // Must be set before start, since it runs in the forked child ahead of exec.
    bus->setChildProcessModifier(dieWithParent);
    bus->setProcessEnvironment(daemonEnvironment(root + QStringLiteral("/home")));
    // The address is read from standard output, so error messages are kept on their own channel,
    // where the failure branch below picks them up.
    bus->setProcessChannelMode(QProcess::SeparateChannels);
    // Staying in the foreground keeps the daemon the direct child of this process: state() then
    // tells about the daemon itself, and the parent-death signal, which a further fork would
    // clear, stays in force.
    bus->start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    if (!bus->waitForStarted(10000)) {
        *why = QStringLiteral("dbus-daemon did not start: ") + bus->errorString();
        delete bus;
        return false;
    }
    const QDeadlineTimer deadline(20000);
    // Waits for a whole line, so that a partly written address is not taken. It ends early if the
    // daemon exits; the line read is then empty and the start counts as failed.
    while (!bus->canReadLine() && !deadline.hasExpired() && bus->state() == QProcess::Running)
        bus->waitForReadyRead(200);
    const QString address = QString::fromUtf8(bus->readLine()).trimmed();
    if (address.isEmpty()) {
        *why = QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(bus->readAllStandardError());
        bus->kill();
        bus->waitForFinished(5000);
        delete bus;
        return false;
    }
    // Recorded only once the address is known, so after a failure the pointer is still null and a
    // later start tries again.
    daemons.bus = bus;
    daemons.address = address;
    return true;
}

// True once the keyring daemon owns the Secret Service's name on the private bus.
bool serviceOwned()
{
    // Asks through a separate dbus-send process, so this process opens no bus connection of its
    // own while start is still preparing the address. A time-out, a non-zero exit or an answer of
    // false all count as not owned yet.
    QProcess ask;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), daemons.address);
    ask.setProcessEnvironment(env);
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
               QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
               QStringLiteral("string:org.freedesktop.secrets")});
    return ask.waitForFinished(10000) && ask.exitCode() == 0 && ask.readAllStandardOutput().contains("boolean true");
}

bool startKeyring(QString* why)
{
    const QString home = daemons.dir->path() + QStringLiteral("/home");
    for (const char* sub : {"/data", "/config", "/cache", "/run"}) QDir().mkpath(home + QLatin1String(sub));
    // A runtime folder is expected to be accessible to its owner alone, that is mode 0700.
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    auto* keyring = new QProcess;
    keyring->setChildProcessModifier(dieWithParent);
    QProcessEnvironment env = daemonEnvironment(home);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), daemons.address);
    keyring->setProcessEnvironment(env);
    keyring->start(QStringLiteral("gnome-keyring-daemon"),
                   {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
    if (!keyring->waitForStarted(10000)) {
        *why = QStringLiteral("gnome-keyring-daemon did not start: ") + keyring->errorString();
        delete keyring;
        return false;
    }
    // The login keyring's password, on standard input; it is created unlocked with it.
    keyring->write(kLoginPassword);
    keyring->waitForBytesWritten(10000);
    // End of input tells the daemon that the password is complete; with the channel left open it
    // would go on waiting for more.
    keyring->closeWriteChannel();
    // Recorded before the service has answered, so that stopKeyring can end the process if the
    // wait below fails.
    daemons.keyring = keyring;
    const QDeadlineTimer deadline(30000);
    while (!serviceOwned()) {
        if (deadline.hasExpired() || keyring->state() != QProcess::Running) {
            *why = QStringLiteral("gnome-keyring-daemon did not take the Secret Service: ")
                + QString::fromUtf8(keyring->readAllStandardError());
            // Comes after the error text has been read, because it deletes the process object. It
            // also clears the pointer, so a later start can try again.
            PrivateKeyring::stopKeyring();
            return false;
        }
        keyring->waitForReadyRead(50);   // a short pause that also drains its output
    }
    return true;
}

// Stops the keyring daemon when the tests end, failed or not.
class StopAtEnd : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The daemon goes before the folder because its home lies inside it. If no test started a
        // keyring, this call and the delete below do nothing.
        PrivateKeyring::stopKeyring();
        // The bus keeps running on its socket until the process ends; the folder goes now.
        delete daemons.dir;
        daemons.dir = nullptr;
    }
};
::testing::Environment* const stopAtEnd = ::testing::AddGlobalTestEnvironment(new StopAtEnd);

} // namespace

// Each stage is skipped if it is already there. After stopKeyring, for example, the next call
// keeps the folder and the bus and starts only a new keyring daemon, on the same home and address.
bool PrivateKeyring::start(QString* why)
{
    if (!daemons.dir) {
        daemons.dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/qorv-keyring-XXXXXX"));
        if (!daemons.dir->isValid()) {
            *why = QStringLiteral("no temporary folder");
            delete daemons.dir;
            daemons.dir = nullptr;
            return false;
        }
    }
    // The bus comes first, since the keyring daemon is given its address.
    if (!daemons.bus && !startBus(why)) return false;
    if (!daemons.keyring && !startKeyring(why)) return false;
    // The process's session bus is the private one from now on; it is set before any
    // connection is made, and the connection lasts as long as the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemons.address.toUtf8());
    qunsetenv("DISPLAY");
    return true;
}

PrivateKeyring::ChildRun PrivateKeyring::runWithoutKeyring(const QString& suite, const QString& childCase,
                                                           const QString& folder, const QMap<QString, QString>& environment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces the address that start put into this process's environment, which the child would
    // otherwise inherit.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + folder + QStringLiteral("/no-bus"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QORV_KEYRING_CHILD"), childCase);
    env.insert(QStringLiteral("QORV_KEYRING_CHILD_FOLDER"), folder);
    // Inserted last, so a caller's value wins over any variable set above.
    for (auto it = environment.begin(); it != environment.end(); ++it) env.insert(it.key(), it.value());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // With suite Store and case NoBus the filter reads --gtest_filter=Store.NoBus, so the child
    // runs that one test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(suite, childCase), QStringLiteral("--gtest_color=no")});
    ChildRun run;
    // Five minutes at most. A child that could not be started also ends up here, and exitCode then
    // keeps its initial -1.
    if (!child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        run.output = QStringLiteral("the child did not finish");
        return run;
    }
    // After a crash the exit code means nothing, so -1 stands for it and cannot be mistaken for a
    // pass.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromUtf8(child.readAll());
    return run;
}

// Asks the daemon to end, and kills it if it is still there after ten seconds. A second call
// returns at once, because the pointer is cleared at the end.
void PrivateKeyring::stopKeyring()
{
    if (!daemons.keyring) return;
    daemons.keyring->terminate();
    if (!daemons.keyring->waitForFinished(10000)) {
        daemons.keyring->kill();
        daemons.keyring->waitForFinished(10000);
    }
    delete daemons.keyring;
    daemons.keyring = nullptr;
}

// Needs a start that succeeded, since the call goes to the recorded address.
bool PrivateKeyring::lockLogin(QString* why)
{
    QProcess call;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), daemons.address);
    call.setProcessEnvironment(env);
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start(QStringLiteral("gdbus"),
               {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                QStringLiteral("org.freedesktop.secrets"), QStringLiteral("--object-path"),
                QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("--method"),
                QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                QStringLiteral("['%1']").arg(kLoginCollection)});
    // The exit code alone is not enough: a reply that lists no locked object also exits with 0, so
    // the output must name the collection too.
    const bool finished = call.waitForFinished(30000);
    const QString output = QString::fromUtf8(call.readAll());
    // The reply lists the objects locked at once, and "/" for no prompt.
    if (finished && call.exitCode() == 0 && output.contains(QStringLiteral("collection/login")))
        return true;
    *why = QStringLiteral("the login collection was not locked: ") + output;
    return false;
}

bool PrivateKeyring::unlockLogin(QString* why)
{
    // Has to come before a WireSecret is put into a message; registering it again on a later call
    // does no harm.
    qDBusRegisterMetaType<WireSecret>();
    // The password goes in a plain session of this connection, as an unlock prompt's
    // answer would; the daemon's own call for it takes the collection and that secret.
    QDBusConnection bus = QDBusConnection::connectToBus(daemons.address, QStringLiteral("qorv-test-unlock"));
    QDBusMessage open = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                      QStringLiteral("/org/freedesktop/secrets"),
                                                      QStringLiteral("org.freedesktop.Secret.Service"),
                                                      QStringLiteral("OpenSession"));
    // The second argument is wrapped in a QDBusVariant because the method expects a variant there;
    // a bare QString would go out as a string and not match its signature.
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open, QDBus::Block, 30000);
    // The session path is the second value of the reply, so a shorter reply is refused before
    // at(1) is read.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2) {
        *why = QStringLiteral("no session: ") + opened.errorMessage();
        // The connection is registered under a fixed name, so each way out gives it up; a later
        // call then makes a new one.
        QDBusConnection::disconnectFromBus(QStringLiteral("qorv-test-unlock"));
        return false;
    }
    // The parameters stay empty because a plain session carries the value unencrypted.
    const WireSecret secret{opened.arguments().at(1).value<QDBusObjectPath>(), {}, QByteArray(kLoginPassword),
                            QStringLiteral("text/plain")};
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    // The path is sent as an object path and the secret as one struct, to match the types the
    // method takes.
    unlock << QVariant::fromValue(QDBusObjectPath(kLoginCollection)) << QVariant::fromValue(secret);
    const QDBusMessage unlocked = bus.call(unlock, QDBus::Block, 30000);
    // Any reply that is not an error counts as unlocked; *why is written only on failure.
    const bool ok = unlocked.type() == QDBusMessage::ReplyMessage;
    if (!ok) *why = QStringLiteral("not unlocked: ") + unlocked.errorMessage();
    QDBusConnection::disconnectFromBus(QStringLiteral("qorv-test-unlock"));
    return ok;
}

// Empty as long as no bus has been started.
QString PrivateKeyring::busAddress()
{
    return daemons.address;
}

} // namespace qorv::test
