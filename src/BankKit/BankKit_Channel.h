#pragma once
// The one send of every bank screen. A request goes out through the module's transport of
// the running session, with the session's trader (U) and session (SI) filled in, under
// the screen's InFlightLock: the lock (and the indicator it drives) goes only with this
// request's own reply or failure. Without a channel (never set up, after logout or a
// re-logon code) the send fails at once: nothing goes out, nothing locks, and the
// trader is told in the module's transport alert that the bank session is closed.
#include "BankKit/BankKit_MemoryData.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/InFlightLock.h"

namespace qorv {

namespace BankKit_Channel {

// Writes the session's trader and session into the request's U and SI.
void fillSession(Record& request, const BankKitSession& session);
// The alert of a send without a channel.
void reportNoChannel(const BankKitProfile& profile);

template <typename ReplyT, typename Request>
bool send(const BankKitProfile& profile, std::shared_ptr<Request> request, InFlightLock& lock, LifetimeGuard receiver,
          std::function<void(TypedReply<ReplyT>)> done)
{
    const auto memory = BankKit_MemoryData::existingFor(profile);
    const std::shared_ptr<HttpTrade> transport = memory ? memory->transport() : nullptr;
    if (!transport) {
        reportNoChannel(profile);
        return false;
    }
    fillSession(*request, *memory->session());
    return lock.send<ReplyT>(*transport, std::shared_ptr<const Request>(std::move(request)), std::move(receiver),
                             std::move(done));
}

} // namespace BankKit_Channel

} // namespace qorv
