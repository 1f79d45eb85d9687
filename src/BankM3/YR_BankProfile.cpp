#include "BankM3/YR_BankProfile.h"

namespace qorv {

const BankKitProfile& bankM3Profile()
{
    static const BankKitProfile profile = [] {
        BankKitProfile p;
        p.module = ModuleProfile{QStringLiteral("YR_Bank"), QStringLiteral("6"), QString(),
                                 QStringLiteral("YR_BankBundle"), QStringLiteral("BankM3"), QStringLiteral("BankM3"),
                                 {}};
        p.entryClassName = QStringLiteral("YR_BankFundInterface");
        // A positive code is a failure too: only 0 succeeds.
        p.isSuccess = [](qint64 code) { return code == 0; };
        p.allowBlankLabel = true;
        p.sessionElement = QStringLiteral("S_I");
        p.formCheck = BankKitProfile::FormCheck::Alert;
        p.showsEveryFormFailure = true;
        p.alertKeys.title = QStringLiteral("YR_Bank_promptInfo");
        p.alertKeys.confirm = QStringLiteral("YR_Bank_confirmButtonTitile");
        p.alertKeys.cancel = QStringLiteral("YR_Bank_cancelButtonTitile");
        p.alertKeys.setUpTitle = QStringLiteral("YR_Bank_promptInfo");
        p.alertKeys.setUpConfirm = QStringLiteral("YR_Bank_confirmButtonTitile");
        p.alertKeys.setUpCancel = QStringLiteral("YR_Bank_cancelButtonTitile");
        p.alertKeys.noChannel = QStringLiteral("YR_Bank_sessionClosed");
        p.liftMargin = 32;
        // The amount's pattern takes ".5".
        p.amountFromPoint = true;
        p.tabSelectedColour = QColor(233, 48, 56);
        p.errorAlertShown = [](qint64 code) { yrBankRecordErrorAlert(code); };
        return p;
    }();
    return profile;
}

} // namespace qorv
