#pragma once
// The main trade page's side of trader switching: opening the chooser, applying its
// choice (a bound trader is logged on silently with its stored password, any other
// through the logon screen), and falling back to the trader shown before when a silent
// logon fails, and leading to the password screen when the stored password was refused.
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <memory>

namespace qorv {

class TradeManager_TradeMainPageVC;

namespace TradeManager_TraderSwitch {
void moreTrader(TradeManager_TradeMainPageVC* page);
// Null: the chooser already made a logged-on trader current.
void switchTrader(TradeManager_TradeMainPageVC* page, const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader);
// A bound trader's protection password goes with it (its stored password was refused).
void gotoLogon(TradeManager_TradeMainPageVC* page, const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader,
               const QString& bindingPassword = QString());
} // namespace TradeManager_TraderSwitch

} // namespace qorv
