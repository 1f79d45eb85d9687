#pragma once
// Gallery samples the M3 trade modules with delivery declarations and condition orders
// share (time-bargain and turn-date): a session's delay quotations and declarations, the
// condition orders of a day, and a trade frame whose order pages got their holdings.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

#include <QStringList>
#include <memory>

class QWidget;

namespace qorv {

class M3Trade_DelayVC;

namespace m3gallery {

// The delay quotations of the profile's session's first three commodities and a day of
// declarations on them (resting, partly done, withdrawn), cached as the replies of
// "delay_hq" and "delayorder_query" would be.
void cacheDeclarations(const M3TradeProfile& profile);
// Condition orders waiting on the session's first three commodities, priced near each
// one's reference price, as the rows of a "conditionorder_query" reply.
QList<std::shared_ptr<M3Trade_ConditionOrderQueryRepRecVO>> conditionOrders(const M3TradeProfile& profile);
// The order pages of a trade frame, once the window shows, get the first commodity's
// quotation and the holdings reply the frame's first page asks for on appearing; `times`
// names each line's holding time (H_T).
void answerHoldings(QWidget* window, const M3TradeProfile& profile, const QStringList& times = {});
// The shown declaration page with the form of one row open, as the row's button and the
// trade status it asks for open it ("0": the delivery form, "1": the neutral one), and the
// quantity typed into the form.
void openDelayForm(M3Trade_DelayVC* page, int row, const char* status, const char* quantity);

} // namespace m3gallery

} // namespace qorv
