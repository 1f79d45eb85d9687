/*
 * Describes the module to the bank kit in one shared profile: its names, success rule, cipher and
 * alert texts, which the session store and the screens pass to the kit.
 */
#include "BankM6/BankM6_Profile.h"

#include "BankM6/BankM6_SystemTools.h"

namespace qorv {

const BankKitProfile& bankM6Profile()
{
    // Built on the first call and shared from then on; the language makes this first use
    // thread-safe.
    static const BankKitProfile profile = [] {
        BankKitProfile p;
        p.module = ModuleProfile{QStringLiteral("BankM6_"), QStringLiteral("6"), QString(),
                                 QStringLiteral("YR_BankM6Bundle"), QStringLiteral("BankM6"), QStringLiteral("BankM6"),
                                 {}};
        p.entryClassName = QStringLiteral("YR_BankFundM6Interface");
        // Codes 0 and 12 both succeed; -1 fails.
        p.isSuccess = [](qint64 code) { return code >= 0; };
        // The key is asked for at each call, not stored with the profile, so building the profile
        // early does not fix it.
        p.encipher = [](const QString& plain) {
            return BankM6_SystemTools::encryptUseDES(plain, BankM6_SystemTools::moduleKey());
        };
        p.decipher = [](const QString& cipher) {
            return BankM6_SystemTools::decryptUseDES(cipher, BankM6_SystemTools::moduleKey());
        };
        p.allowBlankLabel = false;
        p.formCheck = BankKitProfile::FormCheck::InfoFrame;
        p.alertKeys.setUpTitle = QStringLiteral("YR_Bank_promptInfo");
        p.alertKeys.setUpConfirm = QStringLiteral("YR_Bank_confirmButtonTitile");
        p.alertKeys.setUpCancel = QStringLiteral("YR_Bank_cancelButtonTitile");
        p.liftMargin = 60;
        return p;
    }();
    return profile;
}

} // namespace qorv
