#pragma once
// The trade-type switch of the quotation screens' titles: one segment per trade type,
// calling back with the chosen index (not when the screen moves the selection itself).
#include "FrameworkInterface/HandOffRecords.h"

#include <QList>
#include <QTabBar>
#include <functional>

namespace qorv {

QTabBar* Quotation_makeTradeTypeSegments(const QList<TradeModel>& types, int selected, QObject* context,
                                         std::function<void(int)> changed);
// Moves the selection without calling back.
void Quotation_selectSegment(QTabBar* segments, int index);

} // namespace qorv
