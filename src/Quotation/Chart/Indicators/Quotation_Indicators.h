#pragma once
// The 22 selectable indicators besides "ORDER". Each is one row of a rule table (how it
// calculates, where its scale starts, from which bar each line is scanned and drawn) on
// one of two shared classes: the lower-pane line indicator, and the indicator that lays
// its lines over prices. The class names of the picker are those rows; MACD (its third
// line as bars) and SAR (circle markers) add their own drawing.
//
// Names, periods, line titles and decimals come from the indicator table. Every paint
// recalculates all lines from all bars; only the window is scanned and drawn.
#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"
#include "Quotation/Chart/Indicators/Quotation_KLine.h"

namespace qorv {

// Where one drawn line starts: the first bar of its range scan (or none: drawn, but the
// scale ignores it) and the first bar drawn.
struct Quotation_LineStart {
    qint64 scanFrom;
    qint64 drawFrom;
    static constexpr qint64 kNotScanned = -1;
};

struct Quotation_LineIndicatorRule {
    // The lines of the previous paint come back as recycled (see Quotation_IndicatorCalc.h).
    Quotation_IndicatorLines (*calculate)(const Quotation_BarArrays& bars, const QList<qint64>& params,
                                          Quotation_IndicatorLines recycled);
    // One entry per drawn line; lines past these are working values, never drawn.
    QList<Quotation_LineStart> (*starts)(const QList<qint64>& params);
    double seedMax, seedMin;   // the scale before any line widens it
    qint64 axisPrecision;
    bool paintsWithoutBars;    // false: a paint without bars leaves the last lines as they were
};

class Quotation_LineIndicator : public Quotation_IndicatorBase {
public:
    Quotation_LineIndicator(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision, qint64 tableIndex);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void Calculate() override;

    // The rule of a lower-pane indicator of the table; nullptr for the others.
    static const Quotation_LineIndicatorRule* rule(qint64 tableIndex);

protected:
    virtual void drawSeries(Quotation_Canvas& canvas, qsizetype line, qint64 first);

private:
    const Quotation_LineIndicatorRule& m_rule;
};

// An indicator of the table named by its index, on the shared class that draws it.
template <class Base, qint64 Index>
class Quotation_TableIndicator final : public Base {
public:
    Quotation_TableIndicator(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
        : Base(std::move(pos), precision, Index)
    {
    }
};

using Quotation_ASI = Quotation_TableIndicator<Quotation_LineIndicator, 0>;
using Quotation_BIAS = Quotation_TableIndicator<Quotation_LineIndicator, 1>;
using Quotation_BRAR = Quotation_TableIndicator<Quotation_LineIndicator, 2>;
using Quotation_CCI = Quotation_TableIndicator<Quotation_LineIndicator, 4>;
using Quotation_CR = Quotation_TableIndicator<Quotation_LineIndicator, 5>;
using Quotation_DMA = Quotation_TableIndicator<Quotation_LineIndicator, 6>;
using Quotation_DMI = Quotation_TableIndicator<Quotation_LineIndicator, 7>;
using Quotation_EMV = Quotation_TableIndicator<Quotation_LineIndicator, 8>;
using Quotation_KDJ = Quotation_TableIndicator<Quotation_LineIndicator, 10>;
using Quotation_OBV = Quotation_TableIndicator<Quotation_LineIndicator, 13>;
using Quotation_PSY = Quotation_TableIndicator<Quotation_LineIndicator, 14>;
using Quotation_ROC = Quotation_TableIndicator<Quotation_LineIndicator, 15>;
using Quotation_RSI = Quotation_TableIndicator<Quotation_LineIndicator, 16>;
using Quotation_TRIX = Quotation_TableIndicator<Quotation_LineIndicator, 18>;
using Quotation_VR = Quotation_TableIndicator<Quotation_LineIndicator, 19>;
using Quotation_W_R = Quotation_TableIndicator<Quotation_LineIndicator, 20>;
using Quotation_WVAD = Quotation_TableIndicator<Quotation_LineIndicator, 21>;

// DIF and DEA as lines, the third line as bars from the zero level.
class Quotation_MACD final : public Quotation_LineIndicator {
public:
    Quotation_MACD(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision);

    // Vertical strokes from the zero level, in the rise colour above 0 and the fall colour
    // otherwise (0 included).
    void drawVertLine(Quotation_Canvas& canvas, const Line* line, qint64 first, const QColor& above,
                      const QColor& otherwise);

protected:
    void drawSeries(Quotation_Canvas& canvas, qsizetype line, qint64 first) override;
};

struct Quotation_PriceIndicatorRule {
    quint64 lineType;
    // The lines of the previous paint come back as recycled (see Quotation_IndicatorCalc.h).
    Quotation_IndicatorLines (*calculate)(const Quotation_BarArrays& bars, const QList<qint64>& params,
                                          Quotation_IndicatorLines recycled);
    // First bar of each line's range scan and of its drawing.
    QList<qint64> (*scanStarts)(const QList<qint64>& params);
    QList<qint64> (*drawStarts)(const QList<qint64>& params);
};

// Prices in a fixed bar form with the indicator's lines over them; the lines widen the
// price range.
class Quotation_PriceIndicator : public Quotation_KLine {
public:
    Quotation_PriceIndicator(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision, qint64 tableIndex);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void Calculate() override;
    void GetMaxMin() override;

    static const Quotation_PriceIndicatorRule* rule(qint64 tableIndex);

private:
    const Quotation_PriceIndicatorRule& m_rule;
};

using Quotation_BOLL = Quotation_TableIndicator<Quotation_PriceIndicator, 3>;
using Quotation_EXPMA = Quotation_TableIndicator<Quotation_PriceIndicator, 9>;
using Quotation_MIKE = Quotation_TableIndicator<Quotation_PriceIndicator, 12>;

// Candles with a circle marker per bar at its SAR value: filled in the fall colour while
// falling, outlined in the rise colour while rising and in the unchanged colour on a turn.
class Quotation_SAR final : public Quotation_KLine {
public:
    Quotation_SAR(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void Calculate() override;
    // The price range, widened by the SAR values and then by a marker's radius each way.
    void GetMaxMin() override;
    void DrawSAR(Quotation_Canvas& canvas, qint64 first, const Line* data, const Line* sign);
};

} // namespace qorv
