#pragma once
// Withdrawing one row of an M3 list page (an open order, a delivery declaration, a
// pending condition order): the trader confirms, the request goes for the row's number
// captured at the tap, and an accepted one posts the module's notice and shows the
// success alert whose button has the page query again. Each step holds its page weakly:
// a page that has left by then does nothing more.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"

#include <functional>

namespace qorv {

namespace M3Trade_Withdrawal {

// The confirmation (the message of messageKey): confirming runs submit while the page
// lives; cancelling does nothing.
void confirm(M3Trade_BaseVC* page, const QString& messageKey, std::function<void()> submit);

// Sends the withdrawal of orderNumber as the module's Request record (role name
// recordName) on the session's transport; false, with nothing sent, without a session or
// a number.
template <typename Request>
bool send(const M3TradeProfile& profile, const std::shared_ptr<M3Trade_MemoryData>& memory, const QString& recordName,
          const QString& orderNumber, ResponseDelegate delegate)
{
    if (!memory || !memory->session() || !memory->session()->httpTrade || orderNumber.isEmpty()) return false;
    auto request = profile.makeRecord<Request>(recordName);
    request->userID = memory->traderID();
    request->orderNumber = orderNumber;
    request->sessionID = memory->sessionID();
    memory->session()->httpTrade->sendAsynchronousRequestVO(request, std::move(delegate));
    return true;
}

// An accepted withdrawal: the module's notice (named by its event, the page as poster),
// then the success alert (the message of messageKey), whose button runs requery while the
// page lives.
void accepted(M3Trade_BaseVC* page, const QString& event, const QString& messageKey, std::function<void()> requery);

} // namespace M3Trade_Withdrawal

} // namespace qorv
