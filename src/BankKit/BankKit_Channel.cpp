#include "BankKit/BankKit_Channel.h"

#include "BankKit/BankKit_Tools.h"

namespace qorv {

void BankKit_Channel::fillSession(Record& request, const BankKitSession& session)
{
    request.setStringValue(QStringLiteral("U"), session.traderID);
    request.setStringValue(QStringLiteral("SI"), session.sessionText());
}

void BankKit_Channel::reportNoChannel(const BankKitProfile& profile)
{
    BankKit_Tools(profile).processNSError(profile.text(profile.alertKeys.noChannel));
}

} // namespace qorv
