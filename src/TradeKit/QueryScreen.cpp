#include "TradeKit/QueryScreen.h"

namespace qorv {

QueryScreen::QueryScreen(ModuleProfile module, Hooks hooks, Routes routes, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent), routes_(std::move(routes))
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
}

void QueryScreen::useRefreshRule(const QStringList& notificationNames, bool queryOnNotification)
{
    usesRefreshRule_ = true;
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
