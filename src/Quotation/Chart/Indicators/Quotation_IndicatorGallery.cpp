#include "Quotation/Chart/Indicators/Quotation_IndicatorGallery.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Indicators/Quotation_MA.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Gallery.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace qorv {

namespace {

// Two hundred day bars of a drifting price with swings, gaps and volume, enough for the
// longest period of every indicator.
QList<Quotation_KLineData> sampleHistory()
{
    QList<Quotation_KLineData> bars;
    float close = 3200;
    for (int i = 0; i < 200; ++i) {
        Quotation_KLineData b;
        b.date = 20250101 + i;
        b.openPrice = close + float((i * 13) % 7) - 3.0f;
        close = b.openPrice + 18.0f * std::sin(float(i) / 9.0f) + float((i * 31) % 17) - 8.0f;
        b.closePrice = close;
        b.highPrice = std::max(b.openPrice, close) + float((i * 7) % 9);
        b.lowPrice = std::min(b.openPrice, close) - float((i * 11) % 8);
        b.totalAmount = 20000 + (i * 7919) % 45000;
        b.reserveCount = 150000 + (i * 3571) % 20000;
        bars << b;
    }
    return bars;
}

// The price pane over the indicator pane, as the K-line chart stacks them, with the
// cursor on one bar and both title rows showing its values.
class IndicatorPreview : public QWidget {
public:
    explicit IndicatorPreview(qint64 index) : index_(index), bars_(sampleHistory())
    {
        resize(390, 420);
        pos_ = std::make_shared<Quotation_IndicatorPos>();
        prices_ = std::make_unique<Quotation_MA>(pos_, Quotation_KLine::Candles, 2);
        indicator_ = Quotation_IndicatorTable::createIndicator(index_, pos_, 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Quotation_ChartText::color(Quotation_RHColor::clBackGround));
        QPainterCanvas canvas(painter);
        const qreal left = 60;
        const QRectF top(left, 4, width() - left - 4, 240);
        const QRectF bottom(left, 250, width() - left - 4, height() - 254);
        pos_->getScreen(qint64(top.width()), bars_.size());
        prices_->Paint(canvas, top, bars_);
        if (indicator_)
            indicator_->Paint(canvas, bottom, bars_);
        // The cursor ten bars from the right edge.
        const qint64 cursor = pos_->end - 10;
        const qreal x = std::trunc(left + pos_->ratio / 2 + double(cursor - pos_->begin) * pos_->ratio);
        canvas.setStroke(Quotation_ChartText::color(Quotation_RHColor::clCursor), 1);
        canvas.drawLine(QPointF(x, top.top()), QPointF(x, bottom.bottom()));
        prices_->DrawTitle(canvas, cursor);
        if (indicator_)
            indicator_->DrawTitle(canvas, cursor);
    }

private:
    qint64 index_;
    QList<Quotation_KLineData> bars_;
    std::shared_ptr<Quotation_IndicatorPos> pos_;
    std::unique_ptr<Quotation_MA> prices_;
    std::unique_ptr<Quotation_IndicatorBase> indicator_;
};

} // namespace

void registerIndicatorGallery()
{
    // Style 0 is the light scheme, style 1 the dark one.
    for (qint64 index = 0; index < Quotation_IndicatorTable::kCount; ++index) {
        const Quotation_IndicatorSpec* spec = Quotation_IndicatorTable::spec(index);
        for (int style : {0, 1}) {
            // Named after the indicator's class: W%R's is Quotation_W_R, ORDER's Quotation_Reserve.
            QString shortName = QString::fromLatin1(spec->pickerKey).mid(10);
            if (shortName == QLatin1String("WR")) shortName = QStringLiteral("W_R");
            else if (shortName == QLatin1String("ORDER")) shortName = QStringLiteral("Reserve");
            const QString name = QStringLiteral("Quotation_%1-style%2").arg(shortName).arg(style);
            Gallery::add({QStringLiteral("Quotation"), name, [index, style]() -> QWidget* {
                              Quotation_MemoryData::getInstance()->setRhColor(
                                  std::make_shared<const Quotation_RHColor>(style));
                              return new IndicatorPreview(index);
                          }});
        }
    }
}

} // namespace qorv
