#pragma once
// The one send of every bank screen. A request goes out through the module's transport of
// the running session, with the session's trader (U) and session (SI or the profile's
// element) filled in, under
// the screen's InFlightLock: the lock (and the indicator it drives) goes only with this
// request's own reply or failure. Without a channel (never set up, after logout or a
// re-logon code) the send fails at once: nothing goes out, nothing locks, and the
// trader is told in the module's transport alert that the bank session is closed.
#include "BankKit/BankKit_MemoryData.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/InFlightLock.h"

namespace qorv {

namespace BankKit_Channel {

// Writes the session's trader and session into the request's U and the profile's session
// element.
void fillSession(const BankKitProfile& profile, Record& request, const BankKitSession& session);
// The alert of a send without a channel.
void reportNoChannel(const BankKitProfile& profile);

// The running session's transport with the request's U and SI filled in; null (and the
// trader told) without a channel.
std::shared_ptr<HttpTrade> prepare(const BankKitProfile& profile, Record& request);

template <typename ReplyT, typename Request>
bool send(const BankKitProfile& profile, std::shared_ptr<Request> request, InFlightLock& lock, LifetimeGuard receiver,
          std::function<void(TypedReply<ReplyT>)> done)
{
    const std::shared_ptr<HttpTrade> transport = prepare(profile, *request);
    if (!transport) return false;
    return lock.send<ReplyT>(*transport, std::shared_ptr<const Request>(std::move(request)), std::move(receiver),
                             std::move(done));
}

// The same send without a lock: nothing is held back, and the reply releases nothing.
template <typename ReplyT, typename Request>
bool sendUnlocked(const BankKitProfile& profile, std::shared_ptr<Request> request, LifetimeGuard receiver,
                  std::function<void(TypedReply<ReplyT>)> done)
{
    const std::shared_ptr<HttpTrade> transport = prepare(profile, *request);
    if (!transport) return false;
    transport->sendAsync<ReplyT>(std::shared_ptr<const Request>(std::move(request)), std::move(receiver),
                                 std::move(done));
    return true;
}

} // namespace BankKit_Channel

} // namespace qorv
