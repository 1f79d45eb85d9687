#pragma once
// The demo exchange's control requests, posted to a trade servlet without a session, as a
// walk moves the market the way a centre's staff would.
#include <QString>

namespace qorv::test {

// "demo_next_trade_day": the market's new trade day, or an empty string when the servlet
// refused or did not answer.
QString demoNextTradeDay(const QString& url);
// "demo_broadcast": a broadcast the market's next system-time polls bring; false when the
// servlet refused it or did not answer.
bool demoBroadcast(const QString& url, const QString& text);

} // namespace qorv::test
