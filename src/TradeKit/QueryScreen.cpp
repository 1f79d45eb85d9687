#include "TradeKit/QueryScreen.h"

#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"

namespace qorv {

QueryScreen::QueryScreen(ModuleProfile module, Hooks hooks, Routes routes, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent), routes_(std::move(routes)),
      owedRequery_(this->module(), this)
{
}

void QueryScreen::refused(const ResponseVO* reply, qint64 code, const QString& message)
{
    if (routes_.refused) routes_.refused(reply, code, message);
}

void QueryScreen::failed(const QorvError& error)
{
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(metaObject()->className()), text);
    hideActivityIndicatorView();
    if (routes_.failed) routes_.failed(error, text);
    owedRequery_.failed();
}

QueryScreen::OutlivingRoad QueryScreen::outlivingRoad(const QString& requeryNotification) const
{
    return {module(), routes_, QString::fromLatin1(metaObject()->className()), requeryNotification};
}

void QueryScreen::outlivingFailed(const OutlivingRoad& road, QueryScreen* screen, const QorvError& error)
{
    if (screen) screen->hideActivityIndicatorView();
    // It went out and its answer was lost: it may have been done. What a second tap would
    // send again was emptied by the transport (the sender's forgetResendable) while the
    // screen lived; the lists that show the outcome ask again.
    const bool lost = LostAnswer::handle(error, road.module,
                                         {road.sender, [] {},
                                          [&](const QString& text) {
                                              if (road.routes.failed) road.routes.failed(error, text);
                                          },
                                          LostAnswer::postRequery(road.module, road.requeryNotification, screen)});
    if (lost) return;
    if (screen) {
        screen->failed(error);
        return;
    }
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", road.sender, text);
    if (road.routes.failed) road.routes.failed(error, text);
}

void QueryScreen::outlivingRefused(const OutlivingRoad& road, QueryScreen* screen, const ResponseVO* reply,
                                   qint64 code, const QString& message)
{
    // A screen that is still there says more of its refusals (its own log line).
    if (screen) screen->refused(reply, code, message);
    else if (road.routes.refused) road.routes.refused(reply, code, message);
}

void QueryScreen::oweRequeryOn(const QStringList& names, std::function<void()> requery)
{
    auto run = std::make_shared<std::function<void()>>(std::move(requery));
    for (const QString& name : names)
        ModuleNotifications::observe(module(), name, this, [this, run](const Notification& n) {
            if (!LostAnswer::isRequery(n)) return;
            // Posted on any thread; the debt is kept on the GUI thread, queued ahead of the
            // re-query that the list's own observer (added after this one) queues.
            MainQueue::post(this, [this, run] { owedRequery_.owe(*run); });
        });
}

void QueryScreen::useRefreshRule(const QStringList& notificationNames, bool queryOnNotification)
{
    usesRefreshRule_ = true;
    oweRequeryOn(notificationNames, [this] { query(); });
    if (queryOnNotification) refreshRule_.observe(module(), this, notificationNames, [this] { query(); });
    else refreshRule_.observe(module(), this, notificationNames);
}

void QueryScreen::viewDidAppear(bool animated)
{
    ModuleBaseVC::viewDidAppear(animated);
    if (usesRefreshRule_ && refreshRule_.viewDidAppear()) query();
}

void QueryScreen::viewDidDisappear(bool animated)
{
    ModuleBaseVC::viewDidDisappear(animated);
    if (usesRefreshRule_) refreshRule_.viewDidDisappear();
}

} // namespace qorv
