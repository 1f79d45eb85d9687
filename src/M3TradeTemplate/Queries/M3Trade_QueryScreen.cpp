/*
 * Connects the trade kit's query screen to one M3 module. The constructor hands the base three
 * routes, for refused replies, for transport failures and for judging a return code, each owning a
 * copy of the profile. The helpers build quotation requests and notification names from the stored
 * profile and the session.
 */
#include "M3TradeTemplate/Queries/M3Trade_QueryScreen.h"

#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/QuotationPush.h"

namespace qorv {

namespace {

QueryScreen::Routes m3QueryRoutes(const M3TradeProfile& profile)
{
    QueryScreen::Routes routes;
    routes.refused = [profile](const ResponseVO* reply, qint64 code, const QString& message) {
        M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    };
    routes.failed = [profile](const QorvError& error, const QString& text) { M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, text); };
    // The module's own rule wins when it has one; otherwise code 0 alone counts as success.
    routes.succeeded = [profile](qint64 code) { return profile.successCode ? profile.successCode(code) : code == 0; };
    return routes;
}

} // namespace

// Bases are initialised before members, so the base still reads the intact parameter before it is
// moved into profile_.
M3Trade_QueryScreen::M3Trade_QueryScreen(M3TradeProfile profile, QWidget* parent)
    : QueryScreen(profile.module, M3Trade_BaseVC::sessionHooks(profile), m3QueryRoutes(profile), parent),
      profile_(std::move(profile))
{
}

void M3Trade_QueryScreen::goToQuotation(const QString& commodityID)
{
    const auto s = memory()->session();
    TradeVO trade;
    trade.tradeModeID = profile_.module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    pushQuotation(this, s->tradeManagerCommunicate, trade);
}

QStringList M3Trade_QueryScreen::notifications(std::initializer_list<const char*> events) const
{
    QStringList names;
    for (const char* e : events) names.append(profile_.module.notificationName(QLatin1String(e)));
    return names;
}

} // namespace qorv
