#pragma once
#include <QString>
#include <QVariant>

namespace qorv {

// Built-in keys, salts, addresses and other values an operator may need to change live
// here, never as literals in the code that uses them: each has its built-in default,
// and a value in the settings file (Paths::appData()/qorv-settings.ini) or set at run
// time wins. Tests set values through setValue() and clear them with reset().
class Settings {
public:
    static QString string(const QString& key, const QString& defaultValue = QString());
    static int integer(const QString& key, int defaultValue = 0);
    static QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
    static void setValue(const QString& key, const QVariant& value);   // in memory, for this run
    static void persist(const QString& key, const QVariant& value);    // also written to the file
    static void reset();                                               // forget run-time values, reread the file
};

// Keys of the settings the whole client shares.
namespace SettingKeys {
inline constexpr const char* kProbeUrl = "network/probeUrl";             // reachability probe of the transport
inline constexpr const char* kConfigUrl = "shell/configUrl";             // market-set configuration document
inline constexpr const char* kMessageTableKey = "crypto/messageTableKey";
inline constexpr const char* kFixedDesKey = "crypto/fixedDesKey";
inline constexpr const char* kAesVector = "crypto/aesVector";
inline constexpr const char* kChallengeSalt = "crypto/challengeSalt";
inline constexpr const char* kPasswordChangeKey = "crypto/passwordChangeKey";
// Limits of every HTTP exchange: the time to connect and the time for the whole
// exchange where the caller names none, and the largest reply body taken in (bytes).
inline constexpr const char* kConnectTimeoutMs = "network/connectTimeoutMs";
inline constexpr const char* kTransferTimeoutMs = "network/transferTimeoutMs";
inline constexpr const char* kMaxReplyBytes = "network/maxReplyBytes";
// What one XML reply may hold once it is in: its elements in all, and the rows of any one
// list. A reply beyond either is refused whole (see ResponseVO).
inline constexpr const char* kMaxReplyElements = "network/maxReplyElements";
inline constexpr const char* kMaxListRows = "network/maxListRows";
// The largest configuration document taken in (bytes).
inline constexpr const char* kConfigMaxBytes = "shell/configMaxBytes";
} // namespace SettingKeys

// Built-in values of settings that more than one layer reads.
namespace SettingDefaults {
// The centre's market-set configuration document (the shell fetches it at start; the
// transport's reachability probe asks its server).
inline constexpr const char* kConfigUrl = "http://127.0.0.1:5011/web/com.html";
} // namespace SettingDefaults

} // namespace qorv
