/*
 * Stamps a request with the running session and hands back the transport to send it on. Both send
 * templates go through prepare(), which changes the caller's request in place.
 */
#include "BankKit/BankKit_Channel.h"

#include "BankKit/BankKit_Tools.h"

namespace qorv {

void BankKit_Channel::fillSession(const BankKitProfile& profile, Record& request, const BankKitSession& session)
{
    request.setStringValue(QStringLiteral("U"), session.traderID);
    request.setStringValue(profile.sessionElement, session.sessionText());
}

std::shared_ptr<HttpTrade> BankKit_Channel::prepare(const BankKitProfile& profile, Record& request)
{
    const auto memory = BankKit_MemoryData::existingFor(profile);
    const std::shared_ptr<HttpTrade> transport = memory ? memory->transport() : nullptr;
    // A missing store and a session without a transport end alike: the trader is told and the
    // request stays unstamped.
    if (!transport) {
        reportNoChannel(profile);
        return nullptr;
    }
    fillSession(profile, request, *memory->session());
    return transport;
}

void BankKit_Channel::reportNoChannel(const BankKitProfile& profile)
{
    BankKit_Tools(profile).processNSError(AlertCause::outcome(), profile.text(profile.alertKeys.noChannel));
}

} // namespace qorv
