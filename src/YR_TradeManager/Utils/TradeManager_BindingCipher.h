#pragma once
// The cipher of the bound traders' passwords. Each platform user who binds gets a random
// record key and a salted slow hash of the six-digit protection password, both kept in
// the secure store; the binding file holds the records enciphered under that key. The
// protection password opens nothing by itself: it is checked against the hash, which
// costs a guess as much as the setting's iteration count makes it, and is never the key.
//
// Files of earlier versions enciphered each record with DES under the MD5 of the
// protection password; such a record is recognised by its form and can still be read
// with the password, until the first correct entry rewrites the file in the new form.
#include <QString>

namespace qorv {

namespace TradeManagerSettingKeys {
// PBKDF2-HMAC-SHA256 iterations of a new protection-password hash. A hash keeps the
// count it was made with, so changing it affects new bindings only.
inline constexpr const char* kBindingHashIterations = "tradeManager/bindingHashIterations";
} // namespace TradeManagerSettingKeys

namespace TradeManagerDefaults {
inline constexpr int kBindingHashIterations = 600000;
} // namespace TradeManagerDefaults

class TradeManager_BindingCipher {
public:
    // A fresh record key, salt and hash for the user's protection password; what the
    // user had before is replaced. False when the secure store could not keep them.
    // The slow half of setUp (salt and hash), done ahead on a worker: a later setUp for
    // the same user and password takes it instead of deriving on its own caller's thread.
    // Only the latest preparation per user is kept, and only until a setUp or forget.
    static void prepareSetUp(const QString& user, const QString& protection);
    static bool setUp(const QString& user, const QString& protection);
    static bool isSetUp(const QString& user);
    // Whether the protection password matches the user's hash. A password that matched
    // once in this run is not hashed again.
    static bool check(const QString& user, const QString& protection);
    // The stored text of a record under the user's key; nil when the user has none.
    static QString encipher(const QString& user, const QString& plain);
    // The record text back; nil when it is not of this form, was not made with the
    // user's key, or was altered.
    static QString decipher(const QString& user, const QString& stored);
    // Whether a stored text is of this form (not of the earlier DES form).
    static bool isCurrentForm(const QString& stored);
    // Whether the secure store that keeps the keys and hashes is closed this run (sealed
    // under a keyring key not given yet): nothing of this form opens or changes then, and
    // a password that does not match proves nothing.
    static bool isStoreClosed();
    // The user's key, salt and hash go (binding ended).
    static void forget(const QString& user);
    // Passwords that matched in this run are forgotten: the next check hashes again.
    // Whenever trade management forgets the protection password, this forgets it too.
    static void forgetPassedChecks();
};

} // namespace qorv
