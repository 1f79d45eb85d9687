#pragma once
// The price pane: the bars of the window as candles, OHLC bars or a close line on a
// price axis, and the horizontal cursor line. The indicators that lay their lines over
// prices (the moving averages of the fixed price pane among them) derive from it.
#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"

namespace qorv {

class Quotation_KLine : public Quotation_IndicatorBase {
public:
    enum LineType : quint64 { Candles = 0, OhlcBars = 1, CloseLine = 2 };

    Quotation_KLine(std::shared_ptr<Quotation_IndicatorPos> pos, quint64 lineType, qint64 precision);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void DrawCursor(Quotation_Canvas& canvas, qint64 pos) override;
    // The price range of the window; one flat price p becomes p / 2 .. 3p / 2.
    virtual void GetMaxMin();

    quint64 lineType() const { return m_iLineType; }

protected:
    // The paint of an indicator over prices: nothing without bars; the bars are stored and
    // the lines calculated, then the prices are drawn and each line over them from its
    // first drawn bar.
    void paintOverPrices(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data,
                         const QList<qint64>& firsts);

    void drawKLine(Quotation_Canvas& canvas);
    void drawUSA(Quotation_Canvas& canvas);
    void drawPolyLine(Quotation_Canvas& canvas);

    quint64 m_iLineType;

private:
    // False when the range, the pane or the window leaves nothing to draw.
    bool canDrawPrices() const;
    qreal rowOf(float scale, double price) const;
};

} // namespace qorv
