#pragma once
// What the market-order screens of a quote module share beside the order rules: the input
// filters of their fields, the check-box look, where a confirmation card and a result
// alert show, and the counterpart member an order names.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/AlertCause.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/InFlightLock.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"

#include <QColor>
#include <QPointer>
#include <QString>

namespace qorv {

class Button;
class TextField;
class UtilTradeOrderAlertViewController;
class ViewController;
class QuoteTrade_MemoryData;

namespace QuoteOrderSupport {

// Quantity fields take one digit per edit and never a leading zero; price and deviation
// fields take digits with at most two decimals. Full-width digits typed go in as the plain
// ones.
void filterQuantity(TextField* field);
void filterPrice(TextField* field);
void filterDeviation(TextField* field);

// A check box: ticked shows "checkbox_checked_bg" and opens its field at alpha 1; unticked
// shows "checkbox_disable_bg" and locks the field at offAlpha. Without showImage the box
// keeps its picture.
void setTicked(const QuoteTradeProfile& profile, Button* box, TextField* field, bool ticked, qreal offAlpha = 0.2,
               bool showImage = true);
// A field's transparency.
void setAlpha(QWidget* field, qreal alpha);

// Presents a confirmation card over the screen the trader sees (not animated), bound to
// the module's running session: it closes when that session ends and never sends after.
void presentCard(const QuoteTradeProfile& profile, UtilTradeOrderAlertViewController* card);
// The module's alert on its one-alert road: "promptInfo" over the message, one
// "confirmButtonTitile" button that runs done when given.
void showAlert(const QuoteTradeProfile& profile, const AlertCause& cause, const QString& message,
               std::function<void()> done = {});

// Has update run on the GUI thread after each of the module's quotations, while receiver
// lives. Quotations come on the quotation thread, which only posts the update and never
// waits for it (a log-out joins that thread).
void followQuotations(const QuoteTradeProfile& profile, QObject* receiver, std::function<void()> update);

// Runs the profile's own action of a holding-detail row (the delivery application) for
// the detail the row shows at the tap, presented by the screen the row is on. Nothing
// without a detail or an action.
// Whether the profile's extra action of holding-detail rows stands on this row.
bool offersDetailAction(const QuoteTradeProfile& profile, const QuoteTrade_HoldingDetailsInfo* detail);
void runDetailAction(const QuoteTradeProfile& profile, const std::shared_ptr<const QuoteTrade_HoldingDetailsInfo>& detail,
                     QWidget* row);

// The counterpart member ID of the module's session (asked once when none is known).
QString otherID(QuoteTrade_MemoryData& memory);

// What a failed order tells the trader: the transport's text when it never went out whole,
// else that its outcome is unknown (the order lists are then queried again).
QString orderFailureText(const QuoteTradeProfile& profile, const QorvError& error);

// Sends one request under a form's lock without the GUI thread waiting: build runs on a
// worker (it may ask the counterpart member) and the exchange follows there; done gets the
// outcome on the GUI thread, after the lock is given back while receiver (which owns the
// lock) lives. The outcome outlives the form: the trader may leave it, or a list may retire
// its row, while the order is out, and must still hear it, so done runs whatever became of
// receiver and must touch it only through a guarded pointer. forgetResendable empties what
// a second tap on the form would send again (its quantity, its prices, the receipts it
// ticked): the action road runs it, before done, when the answer was lost after the request
// went out whole and receiver still lives. It is required, as on HttpTrade::sendAction.
// False, and nothing sent, while the lock is held.
template <typename Reply, typename Request>
bool sendLocked(InFlightLock& lock, QObject* receiver, std::shared_ptr<HttpTrade> transport,
                std::function<std::shared_ptr<Request>()> build, std::function<void(TypedReply<Reply>)> done,
                Resendable forgetResendable)
{
    if (!transport) return false;
    const std::optional<InFlightLock::Ticket> ticket = lock.acquire();
    if (!ticket) return false;
    QPointer<QObject> guard(receiver);
    InFlightLock* held = &lock;
    DispatchQueue::global().async([guard, held, t = *ticket, transport, build = std::move(build),
                                   done = std::move(done), forget = std::move(forgetResendable)] {
        std::shared_ptr<const Request> request = build();
        // The request goes on the transport's action road, from the GUI thread.
        MainQueue::post([guard, held, t, transport, request, done, forget] {
            transport->template sendAction<Reply>(
                request, guard.data(),
                std::function<void(TypedReply<Reply>, QObject*)>([guard, held, t, done](TypedReply<Reply> reply, QObject*) {
                    if (guard) held->release(t);
                    if (done) done(std::move(reply));
                }),
                forget);
        });
    });
    return true;
}

using OrderReply = TypedReply<QuoteTrade_OrderSSubmitResponseVO>;
bool sendOrder(InFlightLock& lock, QObject* receiver, std::shared_ptr<HttpTrade> transport,
               std::function<std::shared_ptr<QuoteTrade_OrderSSubmitRequestVO>()> build,
               std::function<void(OrderReply)> done, Resendable forgetResendable);

// How a form's order is answered: a transport failure logged for sender and shown (once the
// order had gone out whole, the kit's lost-answer rule: the outcome is told as unknown and
// the order lists ask again; the form was emptied by its send's step), a refusal to the
// module's error presenter (re-logon codes end the session), an acceptance posted with the
// order-status notification (poster as its object) before accepted runs.
void answerOrder(const QuoteTradeProfile& profile, const QString& sender, QObject* poster, const QorvError* error,
                 qint64 code, const QString& message, const std::function<void()>& accepted);
template <typename Reply>
void answerOrder(const QuoteTradeProfile& profile, const QString& sender, QObject* poster, const TypedReply<Reply>& reply,
                 const std::function<void()>& accepted)
{
    if (!reply.ok()) {
        answerOrder(profile, sender, poster, &*reply.error, 0, QString(), accepted);
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    answerOrder(profile, sender, poster, nullptr, code, reply->result ? reply->result->retMessage : QString(), accepted);
}

// One order of the module's session from a form (the counterpart member asked on the
// worker), answered as answerOrder says (also once the form is gone: accepted must guard
// what it touches of it); forgetResendable as sendLocked says.
bool sendSessionOrder(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* form, const QString& sender,
                      QuoteMarketOrder::Order order, std::function<void()> accepted, Resendable forgetResendable);

} // namespace QuoteOrderSupport

} // namespace qorv
