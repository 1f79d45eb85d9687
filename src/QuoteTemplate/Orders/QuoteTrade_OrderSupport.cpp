/*
 * Restricts what can be typed into order fields, shows check boxes, cards and alerts, and carries
 * an order from the tap to its answer. sendSessionOrder captures the session's values on the
 * calling thread, then sendOrder has the request built and sent under the form's lock. The reply
 * comes back through answerOrder, which ends in one of four ways: lost answer, other transport
 * failure, refusal or acceptance. The helpers keep no state of their own; what lasts between calls
 * lives in the lock, the module memory and the widgets handed in.
 */
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "TradeKit/ModuleNotifications.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/OrderInputFilter.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "TradeKit/ModuleAlerts.h"

#include <QGraphicsOpacityEffect>

namespace qorv::QuoteOrderSupport {

void filterQuantity(TextField* field)
{
    field->setKeyboardType(TextField::KeyboardType::NumberPad);
    // No leading zero: a 0 into the empty field, or over all of its text, is refused.
    OrderInputFilter::attach(field, OrderInputFilter::Field::Quantity,
                             [](const QString& current, int location, int length, const QString& replacement) {
                                 // With "12" in the field, typing 0 over both digits (location 0,
                                 // length 2) counts as emptied and is refused; typing it over the
                                 // 2 alone (location 1, length 1) passes this rule and gives "10".
                                 const bool emptied = current.isEmpty() || (location == 0 && length >= current.size());
                                 return !(emptied && replacement == QLatin1String("0"));
                             });
}

void filterPrice(TextField* field)
{
    field->setKeyboardType(TextField::KeyboardType::DecimalPad);
    OrderInputFilter::attach(field, OrderInputFilter::Field::Price);
}

void filterDeviation(TextField* field)
{
    // Deviation shares the price rule, so a change to filterPrice changes both kinds of field.
    filterPrice(field);
}

void setTicked(const QuoteTradeProfile& profile, Button* box, TextField* field, bool ticked, qreal offAlpha,
               bool showImage)
{
    box->setSelected(ticked);
    if (showImage)
        box->setImage(profile.module.bundle().image(ticked ? QStringLiteral("checkbox_checked_bg")
                                                           : QStringLiteral("checkbox_disable_bg")));
    // A box may stand without a field; only its own look changes then.
    if (!field) return;
    field->setEnabled(ticked);
    setAlpha(field, ticked ? 1.0 : offAlpha);
}

void setAlpha(QWidget* field, qreal alpha)
{
    // The effect is reused across calls. A graphics effect of another kind fails the cast and is
    // replaced, and Qt deletes the old one when the new one is set.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(field->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(field);
        field->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

void presentCard(const QuoteTradeProfile& profile, UtilTradeOrderAlertViewController* card)
{
    // Bound before the card is shown, so both ways of showing it below are tied to the session.
    ConfirmationSession::bind(card, profile.module);
    MainWindow* window = MainWindow::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    if (top) {
        top->presentViewController(card, false);
        return;
    }
    // Without a key window or a top controller the card is shown by itself, sized to the whole
    // screen.
    card->resize(int(Screen::width()), int(Screen::height()));
    card->show();
}

void showAlert(const QuoteTradeProfile& profile, const AlertCause& cause, const QString& message, std::function<void()> done)
{
    const Bundle bundle = profile.module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")), message);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [done = std::move(done)](AlertAction*) {
                         if (done) done();
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(profile.module.moduleKey(), cause, [alert] { return alert; });
}

bool offersDetailAction(const QuoteTradeProfile& profile, const QuoteTrade_HoldingDetailsInfo* detail)
{
    const auto& action = profile.extraDetailAction;
    if (action.titleKey.isEmpty() || !action.run) return false;
    // A null detail asks only whether the profile has the action at all. An action without
    // offeredFor stands on every row.
    return !detail || !action.offeredFor || action.offeredFor(*detail);
}

void runDetailAction(const QuoteTradeProfile& profile, const std::shared_ptr<const QuoteTrade_HoldingDetailsInfo>& detail,
                     QWidget* row)
{
    // The offer is checked again at the tap, so a call for a row that does not qualify does
    // nothing.
    if (!detail || !offersDetailAction(profile, detail.get())) return;
    ViewController* host = nullptr;
    // The search starts at the row's parent and stops at the nearest ViewController. It leaves
    // host null when row is null or has no such ancestor, so run must accept a null host.
    for (QWidget* w = row ? row->parentWidget() : nullptr; w && !host; w = w->parentWidget())
        host = qobject_cast<ViewController*>(w);
    profile.extraDetailAction.run(*detail, host);
}

void followQuotations(const QuoteTradeProfile& profile, QObject* receiver, std::function<void()> update)
{
    ModuleNotifications::observe(profile.module, profile.quotationNotification, receiver,
                                 [receiver, update = std::move(update)](const Notification&) {
                                     // Each quotation posts its own copy of update; nothing here
                                     // merges a burst.
                                     MainQueue::post(receiver, update);
                                 });
}

QString otherID(QuoteTrade_MemoryData& memory)
{
    const auto firm = memory.getOtherFirmInfo();
    // No known firm gives an empty ID, not a failure.
    return firm ? firm->eMemberID : QString();
}

QString orderFailureText(const QuoteTradeProfile& profile, const QorvError& error)
{
    return InFlightLock::failureText(error, profile.module.bundle());
}

bool sendOrder(InFlightLock& lock, QObject* receiver, std::shared_ptr<HttpTrade> transport,
               std::function<std::shared_ptr<QuoteTrade_OrderSSubmitRequestVO>()> build,
               std::function<void(OrderReply)> done, Resendable forgetResendable)
{
    return sendLocked<QuoteTrade_OrderSSubmitResponseVO, QuoteTrade_OrderSSubmitRequestVO>(
        lock, receiver, std::move(transport), std::move(build), std::move(done), std::move(forgetResendable));
}

void answerOrder(const QuoteTradeProfile& profile, const QString& sender, QObject* poster, const QorvError* error,
                 qint64 code, const QString& message, const std::function<void()>& accepted)
{
    const QuoteTrade_ProcessErrorTool tool(profile);
    if (error) {
        // The form is emptied already: the action road ran its send's step before this answer.
        const auto emptiedOnTheRoad = [] {};
        // A true result means the lost-answer rule has dealt with the error, so the general
        // failure text below must not follow. The text callback borrows the local tool and is
        // valid only until this function returns.
        const bool lost = LostAnswer::handle(
            *error, profile.module,
            {sender, emptiedOnTheRoad, [&tool](const QString& text) { tool.processNSError(AlertCause::outcome(), text); },
             LostAnswer::postRequery(profile.module, profile.orderStatusNotification, poster)});
        if (lost) return;
        const QString text = orderFailureText(profile, *error);
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        tool.processNSError(AlertCause::outcome(), text);
        return;
    }
    // A reply without a result arrives from the template overload as code 0 with an empty message,
    // so isSuccess(0) decides its ending.
    if (!profile.isSuccess(code)) {
        tool.processErrorResponse(AlertCause::outcome(), code, message);
        return;
    }
    // Posted even when poster is null because the form is gone, so observers still learn of the
    // acceptance.
    ModuleNotifications::post(profile.module, profile.orderStatusNotification, poster);
    if (accepted) accepted();
}

bool sendSessionOrder(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* form, const QString& sender,
                      QuoteMarketOrder::Order order, std::function<void()> accepted, Resendable forgetResendable)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile);
    const auto session = memory->session();
    // Copied at the tap, along with the transport below, so the worker builds and sends with one
    // session's values even if the memory moves on meanwhile.
    const QString trader = session->traderID, sessionText = session->sessionText();
    // Held weakly so that a waiting order does not keep the module memory alive.
    std::weak_ptr<QuoteTrade_MemoryData> weak = memory;
    QPointer<QObject> poster(form);
    return sendOrder(
        lock, form, session->httpTrade,
        [profile, order, trader, sessionText, weak]() mutable {
            // Runs on the worker because finding the member may mean asking for it. If the memory
            // is gone, the order keeps the otherID it came with. The lambda is mutable because it
            // writes into its own copy of order.
            if (const auto m = weak.lock()) order.otherID = otherID(*m);
            auto r = profile.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
            QuoteMarketOrder::fill(*r, order, profile, trader, sessionText);
            return r;
        },
        [profile, sender, poster, accepted = std::move(accepted)](OrderReply reply) {
            // The form's pointer is read when the answer comes, so a form closed meanwhile gives
            // null.
            answerOrder(profile, sender, poster.data(), reply, accepted);
        },
        std::move(forgetResendable));
}

} // namespace qorv::QuoteOrderSupport
