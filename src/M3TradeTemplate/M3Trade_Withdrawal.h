#pragma once
// Withdrawing one row of an M3 list page (an open order, a delivery declaration, a
// pending condition order): the trader confirms, the request goes for the row's number
// captured at the tap, and an accepted one posts the module's notice and shows the
// success alert whose button has the page query again. The withdrawal's outcome is told
// even once the trader has left the page: a success (notice and alert), a refusal (the
// module's error tool, a re-logon code its re-logon road), and a failure after the
// request went out (the outcome is unknown, and the lists that show it ask again). Only
// what belongs to the page waits for the page: a page that has left does nothing more.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/ResponseVO.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"

#include <QPointer>
#include <functional>

namespace qorv {

namespace M3Trade_Withdrawal {

// The confirmation (the message of messageKey): confirming runs submit while the page
// lives; cancelling does nothing.
void confirm(M3Trade_BaseVC* page, const QString& messageKey, std::function<void()> submit);

// What a withdrawal tells once answered.
struct Told {
    QString event;        // the module's notification of an accepted one, and of a lost answer's re-query
    QString messageKey;   // its success message
    // The page's own query again, run by the success alert's button while the page lives,
    // and at once when the answer is lost (the row a second tap would withdraw again).
    std::function<void()> requery;
};

// An answered withdrawal: a refusal goes to the module's error tool; an accepted one posts
// the module's notice (named by told's event, the page as poster while it lives), then the
// success alert. page is null once the trader has left it.
void answered(const M3TradeProfile& profile, M3Trade_BaseVC* page, const Told& told, const ResponseVO* reply,
              const ResponseResultVO* result);
// A failed withdrawal: after it went out, its outcome is unknown and the lists ask again;
// before, the transport's text.
void failed(const M3TradeProfile& profile, const QString& sender, M3Trade_BaseVC* page, const Told& told,
            const QorvError& error);

// Sends the withdrawal of orderNumber as the module's Request record (role name
// recordName) on the session's transport, with the page's activity indicator up until
// its outcome; false, with nothing sent, without a session or a number.
template <typename Reply, typename Request>
bool send(M3Trade_BaseVC* page, const std::shared_ptr<M3Trade_MemoryData>& memory, const QString& recordName,
          const QString& orderNumber, Told told)
{
    if (!memory || !memory->session() || !memory->session()->httpTrade || orderNumber.isEmpty()) return false;
    const M3TradeProfile& profile = page->profile();
    auto request = profile.makeRecord<Request>(recordName);
    request->userID = memory->traderID();
    request->orderNumber = orderNumber;
    request->sessionID = memory->sessionID();
    // Nothing typed: what a second tap would withdraw again is the page's row, so the page
    // asks again at once and shows only what still stands.
    Resendable forgetResendable = Resendable::described(told.requery, "M3Trade_Withdrawal::send");
    memory->session()->httpTrade->template sendAction<Reply>(
        std::shared_ptr<const Request>(std::move(request)), page,
        std::function<void(TypedReply<Reply>, M3Trade_BaseVC*)>(
            [profile, sender = page->objectName(), told = std::move(told)](TypedReply<Reply> reply,
                                                                           M3Trade_BaseVC* self) {
                if (self) self->hideActivityIndicatorView();
                if (!reply.ok()) failed(profile, sender, self, told, *reply.error);
                else answered(profile, self, told, reply.reply.get(), reply.reply->result.get());
            }),
        std::move(forgetResendable));
    page->showActivityIndicatorView();
    return true;
}

} // namespace M3Trade_Withdrawal

} // namespace qorv
