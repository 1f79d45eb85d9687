#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

M6Trade_QueryScreen::M6Trade_QueryScreen(M6TradeProfile profile, QWidget* parent) : M6Trade_BaseVC(std::move(profile), parent)
{
}

void M6Trade_QueryScreen::refused(const ResponseVO* reply, qint64 code, const QString& message)
{
    M6Trade_SystemTools(profile()).processErrorResponse(reply, code, message);
}

void M6Trade_QueryScreen::goToQuotation(const QString& commodityID)
{
    const auto s = memory()->session();
    if (!s->tradeManagerCommunicate) return;
    TradeVO trade;
    trade.tradeModeID = profile().module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    ViewController* quotation = s->tradeManagerCommunicate->gotoQuotation(trade);
    if (!quotation) return;
    quotation->setHidesBottomBarWhenPushed(true);
    if (NavigationController* nav = navigationController()) nav->pushViewController(quotation, true);
    else quotation->deleteLater();
}

void M6Trade_QueryScreen::failed(const QorvError& error)
{
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(metaObject()->className()), text);
    hideActivityIndicatorView();
    M6Trade_SystemTools(profile()).processNSError(&error, text);
}

void M6Trade_QueryScreen::useRefreshRule(const QStringList& notificationNames, bool queryOnNotification)
{
    usesRefreshRule_ = true;
    if (queryOnNotification) refreshRule_.observe(profile().module, this, notificationNames, [this] { query(); });
    else refreshRule_.observe(profile().module, this, notificationNames);
}

void M6Trade_QueryScreen::viewDidAppear(bool animated)
{
    M6Trade_BaseVC::viewDidAppear(animated);
    if (usesRefreshRule_ && refreshRule_.viewDidAppear()) query();
}

void M6Trade_QueryScreen::viewDidDisappear(bool animated)
{
    M6Trade_BaseVC::viewDidDisappear(animated);
    if (usesRefreshRule_) refreshRule_.viewDidDisappear();
}

} // namespace qorv
