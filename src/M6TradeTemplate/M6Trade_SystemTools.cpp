#include "M6TradeTemplate/M6Trade_SystemTools.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>

namespace qorv {

M6Trade_SystemTools::M6Trade_SystemTools(M6TradeProfile profile) : profile_(std::move(profile)) {}

QString M6Trade_SystemTools::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

AlertController* M6Trade_SystemTools::alert(const QString& message) const
{
    return new AlertController(text(QStringLiteral("promptInfo")), message);
}

void M6Trade_SystemTools::processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const
{
    Q_UNUSED(response);
    if (profile_.isReLogonCode(errorCode)) {
        const auto memory = M6Trade_MemoryData::existingFor(profile_);
        // Decided here, on the reporting thread, in one atomic step: two threads that
        // meet re-logon codes at once still make one call back.
        if (!memory || !memory->reLogonLatch().tryRaise()) return;
        ProtocolTradeManagerCommunicate* facade = memory->session()->tradeManagerCommunicate;
        if (facade) ModuleAlerts::onGuiThread([facade, errorMsg] { facade->exitTradeManagerwithTradeError(errorMsg); });
        memory->dispose();
        return;
    }
    ModuleAlerts::present(profile_.module.moduleKey(), [this_ = *this, errorMsg] {
        AlertController* a = this_.alert(errorMsg);
        a->addAction(this_.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
        return a;
    });
}

void M6Trade_SystemTools::processNSError(const QorvError* error, const QString& errorMsg) const
{
    Q_UNUSED(error);
    // Always through the queue, even from the GUI thread: the caller finishes first.
    MainQueue::post([this_ = *this, errorMsg] {
        ModuleAlerts::present(this_.profile_.module.moduleKey(), [this_, errorMsg] {
            AlertController* a = this_.alert(errorMsg);
            a->addAction(this_.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
            return a;
        });
    });
}

void M6Trade_SystemTools::showAlertControlWithMessageString(const QString& message, const QString& positiveName,
                                                            const QString& negativeName,
                                                            std::function<void()> positiveHandler,
                                                            std::function<void()> negativeHandler) const
{
    if (message.isEmpty()) return;
    ModuleAlerts::present(profile_.module.moduleKey(), [this_ = *this, message, positiveName, negativeName,
                                                        positiveHandler, negativeHandler] {
        AlertController* a = this_.alert(message);
        if (!positiveName.isNull())
            a->addAction(positiveName, AlertAction::Style::Default, [positiveHandler](AlertAction*) {
                if (positiveHandler) positiveHandler();
            });
        if (!negativeName.isNull())
            a->addAction(negativeName, AlertAction::Style::Default, [negativeHandler](AlertAction*) {
                if (negativeHandler) negativeHandler();
            });
        return a;
    });
}

void M6Trade_SystemTools::showAlertControllerWithMessageString(const QString& message) const
{
    ModuleAlerts::present(profile_.module.moduleKey(), [this_ = *this, message] {
        AlertController* a = this_.alert(message);
        a->addAction(this_.text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
        return a;
    });
}

QWidget* M6Trade_SystemTools::showInfoFrameWithContentString(const QString& text, QWidget* view) const
{
    if (!view) return nullptr;
    QWidget* window = view->window();
    const qreal w = window->width();
    const qreal h = window->height();
    auto* frame = new QWidget(view);
    frame->setObjectName(QStringLiteral("infoFrame"));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#infoFrame { background: #d3d3d3; border-radius: 25px; }"));
    const QPoint centre = view->mapFrom(window, QPoint(qRound(w / 2), qRound(h - 120)));
    frame->setGeometry(qRound(centre.x() - (w - 80) / 2), centre.y() - 25, qRound(w - 80), 50);
    auto* label = new QLabel(text, frame);
    label->setGeometry(10, 0, qRound(w - 100), 50);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 10pt;"));
    frame->show();
    frame->raise();
    auto* effect = new QGraphicsOpacityEffect(frame);
    effect->setOpacity(1.0);
    frame->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", frame);
    fade->setDuration(3000);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, frame, &QObject::deleteLater);
    fade->start();
    return frame;
}

bool M6Trade_SystemTools::canFirstNumberTimesSecondNumber(double first, double second)
{
    return TradeValidatorRules::canFirstNumberTimesSecondNumber(first, second);
}

void M6Trade_SystemTools::exitApplication()
{
    AppLifecycle::quit(0);
}

} // namespace qorv
