#include "TradeKit/ConfirmationSession.h"

#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionStore.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace qorv {

ConfirmationSession::ConfirmationSession(ModuleProfile module) : module_(std::move(module))
{
    const auto store = SessionStore::existing(module_);
    store_ = store;
    hadStore_ = store != nullptr;
}

bool ConfirmationSession::alive() const
{
    const auto now = SessionStore::existing(module_);
    if (!hadStore_) return now == nullptr;
    const auto then = store_.lock();
    // A store that went, or another store in its place, is another session.
    return then && then == now && !then->isDisposed();
}

QString ConfirmationSession::endedText(const ModuleProfile& module)
{
    const QString own = module.bundle().localizedString(kEndedKey);
    if (own != kEndedKey) return own;
    return Bundle(QStringLiteral("TradeKitBundle")).localizedString(kEndedKey);
}

void ConfirmationSession::tellEnded() const
{
    const QString text = endedText(module_);
    QORV_LOG_ERROR("%@ confirmation of an ended session: %@", module_.moduleKey(), text);
    const Bundle bundle = module_.bundle();
    // Told once the confirmation has gone: an alert presented over the card would go with it.
    MainQueue::post([module = module_.moduleKey(), title = bundle.localizedString(QStringLiteral("promptInfo")), text,
                     button = bundle.localizedString(QStringLiteral("confirmButtonTitile"))] {
        ModuleAlerts::showMessage(module, title, text, button);
    });
}

namespace {

// Runs close once owner stands on top of whatever it presented: a confirmation closes by
// dismissing itself, and a screen that presents something dismisses that instead (the
// logon-again alert raised over the card), leaving a card behind that has spent its one
// tap and covers the whole window. While something stands over it the card cannot be
// tapped, and its confirm sends nothing anyway; it goes once what covers it has gone.
void closeWhenUncovered(QPointer<const QObject> owner, std::function<void()> close)
{
    if (!owner) return;
    const auto* screen = qobject_cast<const ViewController*>(owner.data());
    if (ViewController* above = screen ? screen->presentedViewController() : nullptr) {
        QObject::connect(above, &QObject::destroyed, owner.data(), [owner, close = std::move(close)] {
            MainQueue::post([owner, close] { closeWhenUncovered(owner, close); });
        }, Qt::SingleShotConnection);
        return;
    }
    close();
}

} // namespace

void ConfirmationSession::followEnd(const QObject* owner, const ConfirmationSession& session, std::function<void()> close)
{
    if (!owner) return;
    QPointer<const QObject> guard(owner);
    auto shared = std::make_shared<const ConfirmationSession>(session);
    auto closer = std::make_shared<std::function<void()>>(std::move(close));
    const auto attempt = [guard, shared, closer](bool ended) {
        if (!guard || !*closer) return;
        if (!ended && shared->alive()) return;
        auto run = std::move(*closer);
        *closer = nullptr;
        closeWhenUncovered(guard, std::move(run));
    };
    auto& centre = NotificationCenter::defaultCenter();
    // The store's notification comes on the thread that ended it (a poller's re-logon);
    // the close runs on the GUI thread, and only when the session really ended (a store
    // change is most often a table).
    centre.addObserver(session.module().notificationName(QString::fromLatin1(SessionStore::kStoreChangedNotification)),
                       owner, [attempt](const Notification& n) {
                           // Tables change without ending anything: only a whole-store change counts.
                           if (!n.userInfo.contains(QStringLiteral("table")))
                               MainQueue::post([attempt] { attempt(false); });
                       });
    // Trade management says so on the GUI thread just before it raises its alert: the
    // confirmation goes at once, so that the alert rises over the screen beneath it rather
    // than over the card.
    centre.addObserver(kLogonAgainAlertNotification, owner, [attempt](const Notification&) {
        if (MainQueue::isMainThread()) attempt(true);
        else MainQueue::post([attempt] { attempt(true); });
    });
}

UtilTradeOrderAlertViewController* ConfirmationSession::bind(UtilTradeOrderAlertViewController* card,
                                                             const ModuleProfile& module)
{
    if (!card) return card;
    const ConfirmationSession session(module);
    card->okBlack = [session, confirm = std::move(card->okBlack)] {
        if (!session.alive()) {
            session.tellEnded();
            return;
        }
        if (confirm) confirm();
    };
    QPointer<UtilTradeOrderAlertViewController> weak(card);
    followEnd(card, session, [weak] {
        if (weak) weak->cancelbuttonCilck();
    });
    return card;
}

} // namespace qorv
