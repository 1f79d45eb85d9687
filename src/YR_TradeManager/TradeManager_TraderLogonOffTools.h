#pragma once
// Logs one logged-on trader off: "user_logoff" to every server URL of its record (one
// request per entry), then to the user-centre servlet of the trader's own host. Blocking.
// A transport failure ends the whole log-off at once. The store is not changed.
#include "YR_TradeManager/TradeManager_TraderRecords.h"

namespace qorv {

class TradeManager_TraderLogonOffTools {
public:
    static void logonOffWithTrader(const TradeManager_CurrentTraderInfoVO& trader);
    static QString userCentrePath() { return QStringLiteral("/uic-frontend/mobileHttpServlet"); }
};

} // namespace qorv
