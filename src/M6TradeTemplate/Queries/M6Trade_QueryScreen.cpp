/*
 * Ties the shared query screen to one M6 module: the constructor hands the base session hooks and
 * error routes built from the profile, and goToQuotation() fills a trade from the current session
 * for the quotation screen.
 */
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"

#include "TradeKit/QuotationPush.h"

namespace qorv {

namespace {

QueryScreen::Routes moduleRoutes(const M6TradeProfile& profile)
{
    QueryScreen::Routes routes;
    // Captured by value, so the route keeps its own profile after this function returns.
    routes.refused = [profile](const ResponseVO* reply, qint64 code, const QString& message) {
        M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    };
    routes.failed = [profile](const QorvError& error, const QString& text) {
        M6Trade_SystemTools(profile).processNSError(AlertCause::outcome(), &error, text);
    };
    return routes;
}

} // namespace

// Bases initialise before members, so the hooks and routes read the profile before it is moved
// into profile_.
M6Trade_QueryScreen::M6Trade_QueryScreen(M6TradeProfile profile, QWidget* parent)
    : QueryScreen(profile.module, M6Trade_BaseVC::sessionHooks(profile), moduleRoutes(profile), parent),
      profile_(std::move(profile))
{
}

void M6Trade_QueryScreen::goToQuotation(const QString& commodityID)
{
    const auto s = memory()->session();
    TradeVO trade;
    trade.tradeModeID = profile().module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    pushQuotation(this, s->tradeManagerCommunicate, trade);
}

} // namespace qorv
