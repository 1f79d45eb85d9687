#pragma once
// Naming of shared roles. A role that several modules share is written once, for its
// template: its class is named <TemplatePrefix>_<Role> ("M6Trade_MainFrameVC"). Each module
// that uses it names its own class <ModulePrefix>_<Role> ("TimebargainM6_MainFrameVC"): a
// thin subclass (or a registration) that adds only the module's profile below. Everything
// module-specific the role needs (names, notifications, bundle, files, settings) comes from
// that profile, never from a branch on the module inside the role.
#include <QString>
#include <QStringList>

namespace qorv {

class Bundle;

// What one trading module is called, as a plain runtime value.
struct ModuleProfile {
    QString classPrefix;          // "TimebargainM6_": prefix of the module's class names
    QString tradeModeID;          // "4"; repeats across generations, so it names nothing alone
    QString notificationPrefix;   // "Timebargain_"; twins of two generations may share it
    QString bundleName;           // "YR_TimebargainM6Bundle"
    QString filePrefix;           // "TimebargainM6": first part of the module's buffer files
    QString settingPrefix;        // "TimebargainM6": first part of its stored-setting keys
    // Stored settings that one module writes for another to read: they keep their bare
    // name on both sides (ModuleSettings), every other setting is the module's own.
    QStringList handOffSettingKeys;

    // The class prefix stands for the module: two profiles with the same class prefix are
    // the same module (one session store, one set of screens).
    const QString& moduleKey() const { return classPrefix; }

    // "TimebargainM6_" + "MainFrameVC".
    QString className(const QString& role) const { return classPrefix + role; }
    // "Timebargain_" + "broadcast_order".
    QString notificationName(const QString& name) const { return notificationPrefix + name; }
    // "TimebargainM6" + "OrderLastUpdateTimeKey".
    QString settingKey(const QString& name) const { return settingPrefix + name; }
    Bundle bundle() const;

    // The name of a buffer file: the file prefix followed by the parts (IDs, a kind such as
    // "orderBuffer", the trade day) joined without separators, as the modules name their
    // buffers. Modules share one folder, so the file prefix keeps one module's buffers
    // apart from another's (trade-mode IDs repeat across generations).
    QString bufferFileName(const QStringList& parts) const;
    // The buffer file inside dir. Parts come from servers and traders: whatever they hold
    // (separators, "..", control characters), the result names a file directly in dir.
    QString bufferFilePath(const QString& dir, const QStringList& parts) const;
};

} // namespace qorv
