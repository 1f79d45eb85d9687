#pragma once
// The indicators of the K-line chart: the 23 the trader picks for the lower pane (index
// 0..22, in picker order) and the two fixed panes, each with its name, periods, line
// titles and decimals. An indicator's constructor takes its row through applySpec, so
// the table is the one place these texts live.
#include <QList>
#include <QStringList>
#include <memory>

namespace qorv {

class Quotation_IndicatorBase;
struct Quotation_IndicatorPos;

struct Quotation_IndicatorSpec {
    using Factory = std::unique_ptr<Quotation_IndicatorBase> (*)(std::shared_ptr<Quotation_IndicatorPos> pos,
                                                                 qint64 precision);
    static constexpr qint64 kCommodityPrecision = -1;

    const char* pickerKey;    // key of the picker text in the quotation bundle
    const char* name;         // bare name
    bool appended;            // the name carries the periods: BIAS(6,12)
    QList<qint64> params;     // periods, in the indicator's order
    QStringList titles;       // line titles by line; an empty title shows the bare value
    qint64 precision;         // decimals of the values, or kCommodityPrecision
    Factory create;           // nullptr while the indicator has no class

    // The name drawn at the start of the title line.
    QString displayName() const;
};

namespace Quotation_IndicatorTable {
constexpr qint64 kCount = 23;
// The index shown while the trader never chose one: "ORDER", the holding pane.
constexpr qint64 kDefaultIndex = 22;

// Row index of the picker, or nullptr outside 0..22.
const Quotation_IndicatorSpec* spec(qint64 index);
// The fixed panes: moving averages over the prices and the volume pane.
const Quotation_IndicatorSpec& priceSpec();
const Quotation_IndicatorSpec& volumeSpec();

// The indicator of index over the window, created with the commodity's decimals;
// nullptr for an index outside 0..22 or one without its class.
std::unique_ptr<Quotation_IndicatorBase> createIndicator(qint64 index, std::shared_ptr<Quotation_IndicatorPos> pos,
                                                         qint64 precision);
} // namespace Quotation_IndicatorTable

} // namespace qorv
