#include "TradeKit/ConfirmationSession.h"

#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionStore.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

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
        ModuleAlerts::showMessage(module, AlertCause::repeating(QStringLiteral("session ended")), title, text, button);
    });
}

namespace {

// What follows its session, by the step that closes it once that session has ended
// (true: ended for sure, the logon-again alert is rising). GUI thread only.
QHash<const QObject*, std::function<void(bool)>>& followers()
{
    static QHash<const QObject*, std::function<void(bool)>> all;
    return all;
}

// Runs close once owner stands on top of whatever it presented: a confirmation closes by
// dismissing itself, and a screen that presents something dismisses that instead (the
// logon-again alert raised over the card), leaving a card behind that has spent its one
// tap and covers the whole window. What stands above and follows the same ended session
// (a confirmation opened from a sheet) closes first, so the two go together, top down.
// Anything else over it (an alert) is the trader's to close: while it stands there the
// card cannot be tapped, and its confirm sends nothing anyway; it goes once that has gone.
void closeWhenUncovered(QPointer<const QObject> owner, std::function<void()> close, bool ended)
{
    if (!owner) return;
    const auto* screen = qobject_cast<const ViewController*>(owner.data());
    ViewController* above = screen ? screen->presentedViewController() : nullptr;
    if (above) {
        const auto follower = followers().constFind(above);
        if (follower != followers().constEnd()) {
            const std::function<void(bool)> closeAbove = *follower;
            closeAbove(ended);
            if (!owner) return;
            above = screen->presentedViewController();
        }
    }
    if (above) {
        QObject::connect(above, &QObject::destroyed, owner.data(), [owner, close = std::move(close), ended] {
            MainQueue::post([owner, close, ended] { closeWhenUncovered(owner, close, ended); });
        }, Qt::SingleShotConnection);
        return;
    }
    close();
}

// Taps and keys that reach a sheet once its session has ended, before its close has come
// round (the session ended on a poller's thread and the close is queued behind the tap):
// they do nothing but close the sheet at once and tell the trader, once, that nothing was
// sent. Only the sheet's own widgets are watched.
class EndedSessionTaps : public QObject {
public:
    EndedSessionTaps(QWidget* sheet, ConfirmationSession session)
        : QObject(sheet), sheet_(sheet), session_(std::move(session))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !sheet_ || (widget != sheet_ && !sheet_->isAncestorOf(widget))) return false;
        if (session_.alive()) return false;
        if (!closing_) {
            closing_ = true;
            const auto follower = followers().constFind(sheet_.data());
            if (follower != followers().constEnd()) {
                const std::function<void(bool)> close = *follower;
                MainQueue::post([close] { close(true); });
            }
        }
        // A back key only meant to leave: there is nothing to tell.
        const bool leaving = event->type() == QEvent::KeyPress &&
                             isBackKey(static_cast<QKeyEvent*>(event)->key(), static_cast<QKeyEvent*>(event)->modifiers());
        if (!told_ && !leaving && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)) {
            told_ = true;
            session_.tellEnded();
        }
        return true;
    }

private:
    QPointer<QWidget> sheet_;
    const ConfirmationSession session_;
    bool closing_ = false;
    bool told_ = false;
};

} // namespace

void ConfirmationSession::followEnd(const QObject* owner, const ConfirmationSession& session, std::function<void()> close)
{
    if (!owner) return;
    QPointer<const QObject> guard(owner);
    auto shared = std::make_shared<const ConfirmationSession>(session);
    auto closer = std::make_shared<std::function<void()>>(std::move(close));
    const std::function<void(bool)> attempt = [guard, shared, closer](bool ended) {
        if (!guard || !*closer) return;
        if (!ended && shared->alive()) return;
        auto run = std::move(*closer);
        *closer = nullptr;
        closeWhenUncovered(guard, std::move(run), ended);
    };
    followers().insert(owner, attempt);
    QObject::connect(owner, &QObject::destroyed, [owner] { followers().remove(owner); });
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
    // than over the card. The modules' notices of the ended session go first: one standing
    // over the card would keep it.
    centre.addObserver(kLogonAgainAlertNotification, owner, [attempt](const Notification&) {
        const auto now = [attempt] {
            ModuleAlerts::endSessions();
            attempt(true);
        };
        if (MainQueue::isMainThread()) now();
        else MainQueue::post(now);
    });
}

void ConfirmationSession::guardSheet(QWidget* sheet, const ConfirmationSession& session, std::function<void()> close)
{
    if (!sheet) return;
    followEnd(sheet, session, std::move(close));
    new EndedSessionTaps(sheet, session);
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

SessionConfirmation::SessionConfirmation(const ConfirmationSession& session, const QString& title,
                                         const QString& message)
    : AlertController(title, message), session_(session)
{
    QPointer<SessionConfirmation> self(this);
    ConfirmationSession::followEnd(this, session_, [self] {
        if (self) self->dismissAlone(false);
    });
}

void SessionConfirmation::addConfirm(const QString& title, std::function<void()> confirmed)
{
    addAction(title, AlertAction::Style::Default, [session = session_, confirmed = std::move(confirmed)](AlertAction*) {
        if (!session.alive()) {
            session.tellEnded();
            return;
        }
        if (confirmed) confirmed();
    });
}

void SessionConfirmation::addCancel(const QString& title)
{
    addAction(title, AlertAction::Style::Default);
}

void SessionConfirmation::ask(const ConfirmationSession& session, const QString& title, const QString& message,
                              const QString& confirm, const QString& cancel, std::function<void()> confirmed,
                              QPointer<ViewController> presenter)
{
    ModuleAlerts::present(
        session.module().moduleKey(), AlertCause::repeating(QStringLiteral("confirmation")),
        [session, title, message, confirm, cancel, confirmed = std::move(confirmed)] {
            auto* alert = new SessionConfirmation(session, title, message);
            alert->addConfirm(confirm, confirmed);
            alert->addCancel(cancel);
            return alert;
        },
        std::move(presenter));
}

} // namespace qorv
