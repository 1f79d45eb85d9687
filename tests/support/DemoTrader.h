#pragma once
// The demo exchange's trader logged on at a trade servlet, as trade management does before
// a card opens a module: walk tests start from the session this gives.
#include <QString>

namespace qorv::test {

// The session ID the servlet at url gives demo001 (or the named trader), or an empty
// string when the logon is refused or the exchange does not answer.
QString demoTraderSession(const QString& url, const QString& userID = QStringLiteral("demo001"),
                          const QString& password = QStringLiteral("111111"));

// Sets the sale settings the servlet at url answers a card with ("demo_sale_rights": buy
// right BPS, batch picking PZD, trade market TS); false when the exchange refuses or does
// not answer.
bool demoSaleRights(const QString& url, const QString& buyRight, const QString& batchGet, const QString& tradeMarket);

// Sets the listing mode a direct-sell servlet at url answers ("demo_listing_mode": mode PS,
// batch flag BD); false when the exchange refuses or does not answer.
bool demoListingMode(const QString& url, const QString& mode, const QString& batch);

} // namespace qorv::test
