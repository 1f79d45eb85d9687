#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"

#include <QFontMetricsF>
#include <QResizeEvent>

#include <cmath>

namespace qorv {

namespace {

// The smallest share of its own font a name is set in before the switch gives up shrinking.
constexpr qreal kLeastScale = 0.7;
constexpr qreal kScaleStep = 0.05;

// A switch whose names are never cut: given less room than they want at its font (a
// narrow window, wide buttons beside the title), it sets them smaller, and back again
// when the room comes back. The centre names the trade types; none may lose its end.
class FittingSegments : public QTabBar {
public:
    FittingSegments() : base_(font()) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTabBar::resizeEvent(event);
        fit();
    }

private:
    QFont scaled(qreal scale) const
    {
        QFont f = base_;
        if (base_.pixelSize() > 0) f.setPixelSize(std::max(1, int(std::floor(base_.pixelSize() * scale))));
        else f.setPointSizeF(base_.pointSizeF() * scale);
        return f;
    }
    // The width every tab needs with its names in the font: the text, plus the frame and
    // padding a tab has now around its text at the present font.
    qreal needed(const QFont& candidate) const
    {
        const QFontMetricsF now(font()), then(candidate);
        qreal total = 0;
        for (int i = 0; i < count(); ++i)
            total += tabSizeHint(i).width() - now.horizontalAdvance(tabText(i)) + then.horizontalAdvance(tabText(i));
        return total;
    }
    void fit()
    {
        if (fitting_ || count() == 0) return;
        fitting_ = true;
        QFont chosen = scaled(kLeastScale);
        for (qreal scale = 1; scale >= kLeastScale; scale -= kScaleStep) {
            const QFont candidate = scaled(scale);
            if (needed(candidate) <= width()) {
                chosen = candidate;
                break;
            }
        }
        if (chosen != font()) setFont(chosen);
        fitting_ = false;
    }

    const QFont base_;
    bool fitting_ = false;
};

} // namespace

QTabBar* Quotation_makeTradeTypeSegments(const QList<TradeModel>& types, int selected, QObject* context,
                                         std::function<void(int)> changed)
{
    auto* segments = new FittingSegments;
    segments->setObjectName(QStringLiteral("tradeModeSegmentedControl"));
    segments->setExpanding(false);
    segments->setDrawBase(false);
    for (const TradeModel& type : types) segments->addTab(type.tradeModelName);
    segments->setCurrentIndex(selected >= 0 && selected < types.size() ? selected : 0);
    // The size its names want at its own font: the bar gives it that much where it has the room.
    segments->resize(segments->sizeHint());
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
