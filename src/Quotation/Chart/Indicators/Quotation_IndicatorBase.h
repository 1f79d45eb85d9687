#pragma once
// The panes of the K-line chart. The chart is three stacked panes (prices, volume and the
// indicator the trader picks) that share one visible window of bars; each pane is one
// indicator object that computes its lines from all bars and draws the bars of the window
// only. The lines are computed again only when the bars or the parameters differ from
// those they were computed from: a paint that scrolls, zooms or moves the cursor reads
// them as they stand.
//
// A pane draws nothing of a range that is empty or inverted (m_max <= m_min): no axis,
// no line, no bar. Values that are not finite take no part in a range and break their
// line. Runs on the GUI thread, inside the chart view's paint.
#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"
#include "Quotation/Quotation_DataModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

namespace qorv {

class Quotation_Canvas;
struct Quotation_IndicatorSpec;

// The visible window of bars, shared by the three panes and the drawer.
struct Quotation_IndicatorPos {
    qint64 virtualRatio = 18;   // zoom level, kept within 2..60 by the drawer
    double ratio = 8;           // points per bar
    qint64 screenCount = 0;     // bars that fit the pane width
    qint64 endPos = 0;          // bars hidden right of the window; 0 shows the newest
    qint64 maxPos = 0;          // the largest endPos that keeps the window full
    qint64 end = -1;
    qint64 begin = 0;
    // Where bars outnumber the pixel columns, each column is drawn once with what its bars
    // would paint (Quotation_ColumnSpans); off draws every bar, the same picture slower.
    bool byColumns = true;

    // Points per bar of a zoom level: level - 10 above 10, 1 / (12 - level) up to it.
    static double ratioOf(qint64 level);
    // Fixes ratio, screenCount, endPos, maxPos, begin and end for a pane of width points
    // and kDataLen bars.
    void getScreen(qint64 width, qint64 kDataLen);
};

class Quotation_IndicatorBase {
public:
    using Line = Quotation_IndicatorLine;

    Quotation_IndicatorBase(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision);
    virtual ~Quotation_IndicatorBase() = default;
    Quotation_IndicatorBase(const Quotation_IndicatorBase&) = delete;
    Quotation_IndicatorBase& operator=(const Quotation_IndicatorBase&) = delete;

    // Stores the pane and the bars; every pane overrides it with its paint sequence.
    virtual void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data);
    // Rebuilds m_data from m_kData, whatever it held.
    virtual void Calculate() {}
    // The name and the values of every line at bar index, as far as they fit the pane.
    virtual void DrawTitle(Quotation_Canvas& canvas, qint64 index);
    // The horizontal cursor line; only the price pane draws one.
    virtual void DrawCursor(Quotation_Canvas& canvas, qint64 pos) { Q_UNUSED(canvas); Q_UNUSED(pos); }
    // Value labels left of the pane and the dashed grid.
    virtual void DrawCoordinate(Quotation_Canvas& canvas, qint64 precision);
    // Widens m_max and m_min by the line's values from max(first, begin) to end.
    virtual void GetValueMaxMin(const Line* line, qint64 first);
    // The line over the window from first on; values outside the scale break it.
    virtual void DrawLine(Quotation_Canvas& canvas, const Line* line, qint64 first, const QColor& color);
    // Moving averages of the bars' close, high and low; entries below n - 1 stay as given.
    virtual void AverageClose(qint64 n, Line& dest);
    virtual void AverageHigh(qint64 n, Line& dest);
    virtual void AverageLow(qint64 n, Line& dest);
    // Moving average of source over first..count - 1 into dest.
    virtual void Average(qint64 first, qint64 count, qint64 n, const Line* source, Line* dest);

    // What a test or the drawer reads.
    const QString& name() const { return m_strIndicatorName; }
    const QList<qint64>& params() const { return m_iParam; }
    const QStringList& titles() const { return m_strParamName; }
    const QList<Line>& lines() const { return m_data; }
    qint64 precision() const { return m_iPrecision; }
    double maxValue() const { return m_max; }
    double minValue() const { return m_min; }
    qint64 textHeight() const { return m_iTextH; }
    qint64 fontHeightPoints() const { return fontHeight; }
    const QRectF& rect() const { return m_rc; }
    const std::shared_ptr<Quotation_IndicatorPos>& pos() const { return m_pos; }

    // Line colour i of the current scheme.
    static QColor indicatorColor(int i);
    // Half the width of a bar body at ratio points per bar: 0 below 3, else
    // trunc((ratio + 1) / 3) made odd by lowering an even value.
    static qint64 halfBodyWidth(double ratio);

protected:
    // Name, parameters, line titles and (unless it follows the commodity) precision.
    void applySpec(const Quotation_IndicatorSpec& spec);
    // The paint of a lower-pane line indicator: range seeded inverted, widened by each
    // line from its first valid bar, axis with 2 decimals, lines from their first bars.
    void paintLines(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data,
                    const QList<qint64>& firsts);
    // A range that can be drawn: anything empty or inverted draws nothing.
    bool hasRange() const { return m_max > m_min; }
    // Calculate() unless m_kData and m_iParam hold what the lines were last computed from.
    // Every paint passes the bars anew (periods other than the stored ones are built on
    // each paint), so the bars are compared by value; comparing is a small part of what
    // computing costs.
    void calculateIfChanged();

    QString m_strIndicatorName;
    QRectF m_rc;
    QList<Quotation_KLineData> m_kData;
    std::shared_ptr<Quotation_IndicatorPos> m_pos;
    double m_max = 0;
    double m_min = 0;
    qint64 m_iTextH = 0;
    QList<Line> m_data;
    QStringList m_strParamName;
    qint64 m_iPrecision = 0;
    QFont font;
    qint64 fontHeight = 0;
    QList<qint64> m_iParam;
    // The first bar each line holds a value for (a moving average of n bars starts at
    // n - 1); the title shows "--" before it instead of the zero the line is seeded with.
    QList<qint64> m_lineFirst;

private:
    bool m_calculated = false;
    QList<Quotation_KLineData> m_calculatedBars;
    QList<qint64> m_calculatedParams;
};

} // namespace qorv
