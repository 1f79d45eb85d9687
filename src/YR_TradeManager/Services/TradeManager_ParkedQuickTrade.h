#pragma once
// A quick trade kept for the new logon of the trader it was asked for (his session was
// found lost when the panel was asked). It is his: the main page opens it only while he is
// the current trader, and his 退出登录 drops it, so it never opens for another trader who
// happens to be current at the next appearance. A request kept by another road (a trade
// asked with no trader of its market logged on) waits for whoever logs on next: it names
// no trader.
#include "FrameworkInterface/HandOffTypes.h"

#include <QString>

namespace qorv::TradeManager_ParkedQuickTrade {

// Keeps trade in the pending trade slot (the subscription slot cleared) for traderKey.
void park(const TradeVO& trade, const QString& traderKey);
// Whether a request taken from the pending trade slot may open while currentKey is the
// current trader: yes unless it is a quick trade kept for another trader. Forgets whose it
// was once it is taken.
bool mayOpenFor(const TradeVO& taken, const QString& currentKey);
// Drops the pending trade when it is the quick trade kept for traderKey.
void dropFor(const QString& traderKey);

} // namespace qorv::TradeManager_ParkedQuickTrade
