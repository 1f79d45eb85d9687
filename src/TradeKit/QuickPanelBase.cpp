#include "TradeKit/QuickPanelBase.h"

#include "FrameworkInterface/LostSessionReport.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "FrameworkInterface/TraderLogon.h"
#include "TradeKit/ModuleAlerts.h"

#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/ViewController.h"
#include "HttpTrade/ResponseVO.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"

#include <charconv>
#include <cmath>

namespace qorv {

namespace {

// The shortest fixed-point text that reads back as exactly this value of its own type:
// a float tapped as 12.35f gives "12.35", never the "12.3500003815" its widening to
// double would show, and a double keeps every digit a long price has.
template <typename T>
QString shortestText(T value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return QString();
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

template <typename T>
std::optional<QString> positive(T value)
{
    if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
    return shortestText(value);
}

} // namespace

QuickPanelBase::QuickPanelBase(ViewController* panel, ModuleProfile module, QList<qint64> reLogonCodes, Hooks hooks)
    : panel_(panel), module_(std::move(module)), reLogonCodes_(std::move(reLogonCodes)), hooks_(std::move(hooks))
{
    // The panel lies over the screen it is embedded in: a back key closes it first, and
    // only a second one leaves that screen.
    WayBack::set(panel, [this] {
        if (closed_) return;
        if (closing_) {
            const std::function<void()> closing = closing_;   // it may take the panel, and this, away
            closing();
        } else {
            close();
        }
    });
    // The session the panel's hand-over carried has ended once trade management raises its
    // logon-again alert: the panel goes at once, so the alert rises over the screen beneath.
    QPointer<ViewController> guard = panel;
    sessionEndObserver_ = NotificationCenter::defaultCenter().addObserver(
        kLogonAgainAlertNotification, panel, [this, guard](const Notification&) {
            const auto now = [this, guard] {
                if (guard && !closed_) close();
            };
            if (MainQueue::isMainThread()) now();
            else MainQueue::post(now);
        });
}

void QuickPanelBase::setKeys(QAbstractButton* submit, std::function<void()> closing)
{
    FormKeys::setSubmit(panel_, submit);
    closing_ = std::move(closing);
}

QuickPanelBase::~QuickPanelBase()
{
    if (priceObserver_) NotificationCenter::defaultCenter().removeObserver(priceObserver_);
    if (sessionEndObserver_) NotificationCenter::defaultCenter().removeObserver(sessionEndObserver_);
}

std::optional<QString> QuickPanelBase::tappedPriceText(const Notification& n)
{
    if (const auto* f = n.objectAs<float>()) return positive(*f);
    if (const auto* d = n.objectAs<double>()) return positive(*d);
    auto fromText = [](const QString& raw) -> std::optional<QString> {
        const QString text = raw.trimmed();
        bool ok = false;
        // not a reply figure: a tapped price handed on as typed, taken whole or refused
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value) || !(value > 0)) return std::nullopt;
        return text;
    };
    if (const auto* s = n.objectAs<QString>()) return fromText(*s);
    if (const auto* v = n.objectAs<QVariant>()) {
        switch (v->typeId()) {
        case QMetaType::Float: return positive(v->toFloat()); // not a reply figure: a value typed already
        case QMetaType::Double: return positive(v->toDouble()); // not a reply figure: a value typed already
        case QMetaType::QString: return fromText(v->toString());
        default: {
            bool ok = false;
            const double value = v->toDouble(&ok); // not a reply figure: a value typed already
            return ok ? positive(value) : std::nullopt;
        }
        }
    }
    return std::nullopt;
}

void QuickPanelBase::open(const QString& url, const TraderVO& owner)
{
    ownerMarketID_ = owner.marketID;
    ownerTraderID_ = owner.traderID;
    try {
        httpTrade_ = std::make_shared<HttpTrade>(url);
        // The panel's requests are its trader's, whoever is current when they leave: his
        // order's outcome is told as his, also while another trader is current.
        httpTrade_->httpCommunicate()->setMadeFor(TraderLogon::loggedOn(owner.marketID, owner.traderID).madeFor());
    } catch (const QorvException& e) {
        // A hand-over without an address: the panel shows, sends nothing, and can close.
        QORV_LOG_ERROR("%@", e.reason());
        httpTrade_.reset();
    }
    // A panel that takes its price elsewhere (its own quotation loop) hears no taps.
    if (priceObserver_ || !hooks_.tappedPrice) return;
    QPointer<ViewController> panel = panel_;
    priceObserver_ = NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("quotationSenderPrice"), panel_, [this, panel](const Notification& n) {
            const std::optional<QString> price = tappedPriceText(n);
            if (!price || !hooks_.tappedPrice) return;
            // The observer dies with the panel, and this object with it.
            if (MainQueue::isMainThread()) {
                if (panel && !closed_) hooks_.tappedPrice(*price);
                return;
            }
            MainQueue::post(panel, [this, panel, price] {
                if (panel && !closed_) hooks_.tappedPrice(*price);
            });
        });
}

void QuickPanelBase::startOnWorker(std::function<void(HttpTrade&)> block)
{
    const std::shared_ptr<HttpTrade> transport = httpTrade_;
    if (!transport) return;
    DispatchQueue::global().async([transport, block = std::move(block)] { block(*transport); });
}

void QuickPanelBase::close()
{
    closed_ = true;
    if (!panel_) return;
    ViewController* panel = panel_;
    panel->removeFromParentViewController();
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
}

bool QuickPanelBase::mayConfirm() const
{
    if (commodityRow_) return true;
    const Bundle bundle = module_.bundle();
    ModuleAlerts::showMessage(module_.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
                              bundle.localizedString(QStringLiteral("promptInfo")),
                              Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("quickPanelCommodityMissing")),
                              bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
    return false;
}

void QuickPanelBase::refuse(const ResponseVO* reply, qint64 code, const QString& message)
{
    // The module's session is gone on a re-logon code: the panel goes with it.
    if (refusalRoad().tell(reply, code, message)) close();
}

bool QuickPanelBase::RefusalRoad::tell(const ResponseVO* reply, qint64 code, const QString& message) const
{
    const bool ended = reLogonCodes.contains(code);
    if (ended && reLogon && reLogon(reply, code, message)) return true;
    // No module session to end (no screen of the module opened since the logon): the
    // panel's session is trade management's, which asks the trader to log on again.
    if (ended && LostSessionReport::report(message, marketID, traderID)) return true;
    // On the module's road: a form check on screen keeps it waiting, never drops it.
    const Bundle bundle = module.bundle();
    ModuleAlerts::showMessage(module.moduleKey(), AlertCause::outcome(), bundle.localizedString(QStringLiteral("promptInfo")),
                              ModuleAlerts::refusalWords(module, code, message),
                              bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
    return ended;
}

} // namespace qorv
