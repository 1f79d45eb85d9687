#pragma once
// The bars of every K-line period, built from the three kinds the server and the history
// files deliver (day, month and 5-minute bars) and the live quote: today's day bar, the
// current month's bar, weeks from days and 15, 30 and 60-minute bars from 5-minute bars.
// Plain functions over copies: the stored lists are never changed here.
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DataModel.h"

#include <QList>

namespace qorv {

namespace Quotation_KLinePeriods {

// The bar's balance price becomes its traded value per unit traded; a bar without trades,
// or a commodity of unit 0, keeps the one it has.
void finishBar(Quotation_KLineData& bar, const Quotation_CommodityProperty* property);

// The stored day bars with today's bar from the quote: appended on a traded day after
// the last stored bar, replacing a stored bar of today, or nothing.
QList<Quotation_KLineData> makeTodayDayLine(const Quotation_CommodityData& data, const Quotation_MarketData* market);

// The stored month bars with the current month's bar updated from the quote, or a new one.
QList<Quotation_KLineData> makeMonthLine(const Quotation_CommodityData& data,
                                         const Quotation_CommodityProperty* property);

// Week bars (Sunday to Saturday) from day bars, each dated by its last day.
QList<Quotation_KLineData> makeWeek(const QList<Quotation_KLineData>& days,
                                    const Quotation_CommodityProperty* property);

// The stamp (yyyyMMddHHmm) of the n-minute bar that holds the 5-minute bar stamped
// stamp, counted in trading minutes from the start of the trading day.
qint64 getCurrentDateTime(qint64 stamp, qint64 minutes, const Quotation_TradeSectionList& sections);

// 15, 30 or 60-minute bars from 5-minute bars: today's by trading-minute interval, history
// bars by count within runs of one history file.
QList<Quotation_KLineData> makeMinCycle(const QList<Quotation_KLineData>& bars, qint64 minutes,
                                        const Quotation_TradeSectionList& sections,
                                        const Quotation_CommodityProperty* property);

} // namespace Quotation_KLinePeriods

} // namespace qorv
