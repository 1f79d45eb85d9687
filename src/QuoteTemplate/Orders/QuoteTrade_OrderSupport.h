#pragma once
// What the market-order screens of a quote module share beside the order rules: the input
// filters of their fields, the check-box look, where a confirmation card and a result
// alert show, and the counterpart member an order names.
#include "HttpTrade/HttpTrade.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

#include <QColor>
#include <QString>

namespace qorv {

class Button;
class TextField;
class ViewController;
class QuoteTrade_MemoryData;
class InFlightLock;

namespace QuoteOrderSupport {

// Quantity fields take one digit per edit and never a leading zero; deviation fields take
// digits with at most two decimals.
void filterQuantity(TextField* field);
void filterDeviation(TextField* field);

// A check box: ticked shows "checkbox_checked_bg" and opens its field at alpha 1; unticked
// shows "checkbox_disable_bg" and locks the field at alpha 0.2.
void setTicked(const QuoteTradeProfile& profile, Button* box, TextField* field, bool ticked);

// Presents a confirmation card over the screen the trader sees (not animated).
void presentCard(ViewController* card);
// The module's alert: "promptInfo" over the message, one "confirmButtonTitile" button that
// runs done when given.
void showAlert(const QuoteTradeProfile& profile, const QString& message, std::function<void()> done = {});

// The counterpart member ID of the module's session (asked once when none is known).
QString otherID(QuoteTrade_MemoryData& memory);

// What a failed order tells the trader: the transport's text when it never went out whole,
// else that its outcome is unknown (the order lists are then queried again).
QString orderFailureText(const QuoteTradeProfile& profile, const QorvError& error);

using OrderReply = TypedReply<QuoteTrade_OrderSSubmitResponseVO>;
// Sends one order under the form's lock without the GUI thread waiting: build runs on a
// worker (it may ask the counterpart member) and the exchange follows there; done gets the
// outcome on the GUI thread after the lock is given back, and not at all once receiver is
// gone. False, and nothing sent, while the lock is held.
bool sendOrder(InFlightLock& lock, QObject* receiver, std::shared_ptr<HttpTrade> transport,
               std::function<std::shared_ptr<QuoteTrade_OrderSSubmitRequestVO>()> build,
               std::function<void(OrderReply)> done);

// One order of the module's session from a form (the counterpart member asked on the
// worker), answered as every such form answers: a transport failure logged for sender and
// shown (the order lists asked again once the order had gone out whole), a refusal to the
// module's error presenter (re-logon codes end the session), an acceptance posted with the
// order-status notification (form as its object) before accepted runs.
bool sendSessionOrder(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* form, const QString& sender,
                      QuoteMarketOrder::Order order, std::function<void()> accepted);

} // namespace QuoteOrderSupport

} // namespace qorv
