#pragma once
// The calculations of the selectable K-line indicators as plain functions over the
// bars' price and volume columns, so that tests and benchmarks call them without a pane.
//
// Every function returns one series per line, in title order. A series is either empty
// or holds one single-precision value per bar; values before a line's first computed
// bar are the warm-up placeholders the pane shows in its title but never scans or draws
// (0 unless the function says otherwise). Rounding follows the chart's rules: values and
// sums in single precision, the few sums and products noted below in double. The results
// are compared bit for bit with a plain reference in bench/indicators.cpp, so changing
// the order of an operation here is a change of behaviour.
//
// Every function takes the lines of an earlier call (recycled) and writes into their
// buffers where they are its own: a pane recalculates its lines over all bars on every
// paint, and fresh buffers of that size cost more in page faults than the arithmetic done
// in them. The values never depend on what the recycled lines held.
#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <vector>

namespace qorv {

// The columns of the bars an indicator reads, oldest first, all of one length.
struct Quotation_BarArrays {
    std::vector<float> open, high, low, close;
    std::vector<qint64> volume;

    qsizetype size() const { return qsizetype(close.size()); }
    static Quotation_BarArrays fromRecords(const QList<Quotation_KLineData>& records);
    // Refills the columns from records, keeping their buffers.
    void assign(const QList<Quotation_KLineData>& records);
};

using Quotation_IndicatorSeries = Quotation_IndicatorLine;
using Quotation_IndicatorLines = QList<Quotation_IndicatorSeries>;

namespace Quotation_IndicatorCalc {

// SAR's direction markers, stored as values of its second line.
enum SarMarker { SAR_UP = 0, SAR_DOWN = 1, SAR_CUP = 16, SAR_CDOWN = 17 };

// Trend and band indicators over the prices.
Quotation_IndicatorLines expma(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines boll(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines mike(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
// Line 0 the SAR values, line 1 the markers; no lines at all below three bars of period.
Quotation_IndicatorLines sar(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines bias(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines dma(const Quotation_BarArrays& bars, int n1, int n2,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines trix(const Quotation_BarArrays& bars, int p, int m,
                               Quotation_IndicatorLines recycled = {});

// Oscillators.
Quotation_IndicatorLines macd(const Quotation_BarArrays& bars, int shortPeriod, int longPeriod, int signalPeriod,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines kdj(const Quotation_BarArrays& bars, int n, int m1, int m2,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines rsi(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines williams(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled = {});
// Line 0 CCI, line 1 the average of the typical price (neither scanned nor drawn).
Quotation_IndicatorLines cci(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines roc(const Quotation_BarArrays& bars, int n, int m,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines psy(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled = {});

// Volume, energy and directional indicators.
Quotation_IndicatorLines obv(const Quotation_BarArrays& bars, int m,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines vr(const Quotation_BarArrays& bars, int n, int m,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines wvad(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines emv(const Quotation_BarArrays& bars, int n, int m,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines asi(const Quotation_BarArrays& bars,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines brar(const Quotation_BarArrays& bars, int n,
                               Quotation_IndicatorLines recycled = {});
Quotation_IndicatorLines cr(const Quotation_BarArrays& bars, int n, int m1, int m2, int m3,
                               Quotation_IndicatorLines recycled = {});
// Moving averages of a quantity per bar (the holding of "ORDER", the volume of the volume
// pane), one line per period, the sums in double so that quantities above 2^24 stay exact.
// A line whose period is below 1 or above the bar count stays empty.
Quotation_IndicatorLines quantityAverages(const qint64* quantity, qsizetype count, const QList<qint64>& periods,
                                          Quotation_IndicatorLines recycled = {});
// +DI, -DI, ADX, ADXR and the undrawn DX.
Quotation_IndicatorLines dmi(const Quotation_BarArrays& bars, int n, int m, int k,
                               Quotation_IndicatorLines recycled = {});

} // namespace Quotation_IndicatorCalc

} // namespace qorv
