#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"

namespace qorv {

QTabBar* Quotation_makeTradeTypeSegments(const QList<TradeModel>& types, int selected, QObject* context,
                                         std::function<void(int)> changed)
{
    auto* segments = new QTabBar;
    segments->setObjectName(QStringLiteral("tradeModeSegmentedControl"));
    segments->setExpanding(false);
    segments->setDrawBase(false);
    for (const TradeModel& type : types) segments->addTab(type.tradeModelName);
    segments->setCurrentIndex(selected >= 0 && selected < types.size() ? selected : 0);
    QObject::connect(segments, &QTabBar::currentChanged, context, std::move(changed));
    return segments;
}

void Quotation_selectSegment(QTabBar* segments, int index)
{
    if (!segments || segments->currentIndex() == index) return;
    const QSignalBlocker quiet(segments);
    segments->setCurrentIndex(index);
}

} // namespace qorv
