#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/OrderInputFilter.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"

#include <QGraphicsOpacityEffect>

namespace qorv::QuoteOrderSupport {

void filterQuantity(TextField* field)
{
    field->setKeyboardType(TextField::KeyboardType::NumberPad);
    field->setShouldChangeCharacters([](const QString& current, int location, int, const QString& replacement) {
        if (replacement.isEmpty()) return true;
        // No leading zero.
        if (current.isEmpty() && replacement == QLatin1String("0")) return false;
        return OrderInputFilter::accepts(OrderInputFilter::Field::Quantity, current, location, replacement);
    });
}

void filterDeviation(TextField* field)
{
    field->setKeyboardType(TextField::KeyboardType::DecimalPad);
    field->setShouldChangeCharacters([](const QString& current, int location, int, const QString& replacement) {
        for (QChar c : replacement)
            if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.')) return false;
        return OrderInputFilter::accepts(OrderInputFilter::Field::Price, current, location, replacement);
    });
}

void setTicked(const QuoteTradeProfile& profile, Button* box, TextField* field, bool ticked)
{
    box->setSelected(ticked);
    box->setImage(profile.module.bundle().image(ticked ? QStringLiteral("checkbox_checked_bg")
                                                       : QStringLiteral("checkbox_disable_bg")));
    if (!field) return;
    field->setEnabled(ticked);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(field->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(field);
        field->setGraphicsEffect(effect);
    }
    effect->setOpacity(ticked ? 1.0 : 0.2);
}

void presentCard(ViewController* card)
{
    MainWindow* window = MainWindow::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    if (top) {
        top->presentViewController(card, false);
        return;
    }
    card->resize(int(Screen::width()), int(Screen::height()));
    card->show();
}

void showAlert(const QuoteTradeProfile& profile, const QString& message, std::function<void()> done)
{
    const Bundle bundle = profile.module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")), message);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [done = std::move(done)](AlertAction*) {
                         if (done) done();
                     });
    AlertController::presentOnKeyWindow(alert, true);
}

QString otherID(QuoteTrade_MemoryData& memory)
{
    const auto firm = memory.getOtherFirmInfo();
    return firm ? firm->eMemberID : QString();
}

QString orderFailureText(const QuoteTradeProfile& profile, const QorvError& error)
{
    return InFlightLock::failureText(error, profile.module.bundle());
}

bool sendOrder(InFlightLock& lock, QObject* receiver, std::shared_ptr<HttpTrade> transport,
               std::function<std::shared_ptr<QuoteTrade_OrderSSubmitRequestVO>()> build,
               std::function<void(OrderReply)> done)
{
    if (!transport) return false;
    const std::optional<InFlightLock::Ticket> ticket = lock.acquire();
    if (!ticket) return false;
    QPointer<QObject> guard(receiver);
    InFlightLock* held = &lock;
    DispatchQueue::global().async([guard, held, t = *ticket, transport, build = std::move(build),
                                   done = std::move(done)] {
        const auto request = build();
        auto reply = std::make_shared<OrderReply>(transport->sendSync<QuoteTrade_OrderSSubmitResponseVO>(request.get()));
        MainQueue::post([guard, held, t, reply, done] {
            // The lock lives in the receiver: nothing to give back once it is gone.
            if (!guard) return;
            held->release(t);
            if (done) done(*reply);
        });
    });
    return true;
}

bool sendSessionOrder(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* form, const QString& sender,
                      QuoteMarketOrder::Order order, std::function<void()> accepted)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile);
    const auto session = memory->session();
    const QString trader = session->traderID, sessionText = session->sessionText();
    std::weak_ptr<QuoteTrade_MemoryData> weak = memory;
    QPointer<QObject> poster(form);
    return sendOrder(
        lock, form, session->httpTrade,
        [profile, order, trader, sessionText, weak]() mutable {
            if (const auto m = weak.lock()) order.otherID = otherID(*m);
            auto r = profile.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
            QuoteMarketOrder::fill(*r, order, profile, trader, sessionText);
            return r;
        },
        [profile, sender, poster, accepted = std::move(accepted)](OrderReply reply) {
            const QuoteTrade_ProcessErrorTool tool(profile);
            if (!reply.ok()) {
                const QString message = orderFailureText(profile, *reply.error);
                QORV_LOG_ERROR("%@ occur error=%@", sender, message);
                tool.processNSError(message);
                if (HttpTrade::requestWasSent(*reply.error))
                    ModuleNotifications::post(profile.module, profile.orderStatusNotification, poster.data());
                return;
            }
            const qint64 code = reply->result ? reply->result->retCode() : 0;
            if (code < 0) {
                tool.processErrorResponse(code, reply->result->retMessage);
                return;
            }
            ModuleNotifications::post(profile.module, profile.orderStatusNotification, poster.data());
            if (accepted) accepted();
        });
}

} // namespace qorv::QuoteOrderSupport
