#include "Quotation/CustomView/Quotation_QuoteStrip.h"

#include "platform/NotificationCenter.h"

#include <cmath>

namespace qorv {

Quotation_StripNames Quotation_StripNames::quoteList(const QString& tradeModeID)
{
    if (tradeModeID == QLatin1String("1"))
        return {QStringLiteral("syncMovingIssueScroller_cell"), QStringLiteral("syncMovingIssueScroller_title"),
                QStringLiteral("syncMovingIssueScroller")};
    const QString name = tradeModeID == QLatin1String("3") ? QStringLiteral("syncMovingQuoteScroller")
                                                            : QStringLiteral("syncMovingTimebargainScroller");
    return {name, name, name};
}

Quotation_QuoteStrip::Quotation_QuoteStrip(QString observe, QString post, QString key, QObject* parent)
    : QObject(parent), post_(std::move(post)), key_(std::move(key))
{
    // Strips move on the GUI thread, where their scroll callbacks post; delivery is
    // synchronous, so header and rows agree before the drag's next event.
    observer_ = NotificationCenter::defaultCenter().addObserver(observe, this, [this](const Notification& n) {
        const auto it = n.userInfo.constFind(key_);
        if (it != n.userInfo.constEnd()) moveTo(it->toDouble()); // not a reply figure: scroll offset
    });
}

Quotation_QuoteStrip::~Quotation_QuoteStrip()
{
    NotificationCenter::defaultCenter().removeObserver(observer_);
}

void Quotation_QuoteStrip::moveTo(qreal offset)
{
    if (offset == offset_) return;
    offset_ = offset;
    emit moved(offset);
    NotificationCenter::defaultCenter().post(post_, {}, {{key_, offset}});
}

QPointF Quotation_nearestTargetOffsetForOffset(const QPointF& offset)
{
    const qreal x = offset.x();
    const qint64 m = static_cast<qint64>(std::trunc(x)) % 80;   // C++ keeps the sign of x
    return {m >= 40 ? x - m + 80 : x - m, 0};
}

} // namespace qorv
