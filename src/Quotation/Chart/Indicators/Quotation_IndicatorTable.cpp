/*
 * Holds the fixed descriptions of the chart's indicators and builds an indicator from its picker
 * index. The rows are built once, on first use, and then only read; lookup and creation both go
 * through the same bounds check. Each row carries a function pointer that constructs its class, so
 * creation needs no switch over the indexes. The descriptions of the price and volume panes stand
 * apart from the rows and have no index.
 */
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"
#include "Quotation/Chart/Indicators/Quotation_Indicators.h"
#include "Quotation/Chart/Indicators/Quotation_VOL.h"

#include <QString>
#include <array>

namespace qorv {

namespace {

// One instance per class gives each row a plain function pointer of the same Factory type, with
// the result already converted to the base class.
template <class Indicator>
std::unique_ptr<Quotation_IndicatorBase> make(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
{
    return std::make_unique<Indicator>(std::move(pos), precision);
}

constexpr qint64 kCommodity = Quotation_IndicatorSpec::kCommodityPrecision;

// Picker order. A row whose class is not built yet has no factory and creates nothing.
const std::array<Quotation_IndicatorSpec, Quotation_IndicatorTable::kCount>& table()
{
    // A row's position is its index, so inserting or moving one changes what every later index
    // means; kDefaultIndex = 22 relies on ORDER being last. Periods and titles need not match in
    // number: BOLL has one period and three titles, while CR has four of each.
    static const std::array<Quotation_IndicatorSpec, Quotation_IndicatorTable::kCount> rows{{
        {"Indicator_ASI", "ASI", false, {}, {}, 2, &make<Quotation_ASI>},
        {"Indicator_BIAS", "BIAS", true, {6, 12}, {"BIAS1", "BIAS2"}, 2, &make<Quotation_BIAS>},
        {"Indicator_BRAR", "BRAR", true, {26}, {"AR", "BR"}, 2, &make<Quotation_BRAR>},
        {"Indicator_BOLL", "BOLL", true, {10}, {"MID", "UPPER", "LOWER"}, 2, &make<Quotation_BOLL>},
        {"Indicator_CCI", "CCI", false, {21}, {}, 2, &make<Quotation_CCI>},
        {"Indicator_CR", "CR", true, {26, 10, 20, 40}, {"CR", "a", "b", "c"}, 2, &make<Quotation_CR>},
        {"Indicator_DMA", "DMA", true, {10, 50}, {"DMA", "AMA"}, 2, &make<Quotation_DMA>},
        {"Indicator_DMI", "DMI", true, {7, 6, 5}, {"+DI", "-DI", "ADX", "ADXR"}, 2, &make<Quotation_DMI>},
        {"Indicator_EMV", "EMV", true, {14, 9}, {"", "EMVMA"}, 2, &make<Quotation_EMV>},
        {"Indicator_EXPMA", "EXPMA", false, {5, 20, 50}, {"MA5", "MA20", "MA50"}, kCommodity, &make<Quotation_EXPMA>},
        {"Indicator_KDJ", "KDJ", true, {9, 3, 3}, {"K", "D", "J"}, 2, &make<Quotation_KDJ>},
        {"Indicator_MACD", "MACD", true, {12, 26, 9}, {"DIF", "DEA", "MACD"}, 2, &make<Quotation_MACD>},
        {"Indicator_MIKE", "MIKE", true, {12}, {"WR", "MR", "SR", "WS", "MS", "SS"}, kCommodity, &make<Quotation_MIKE>},
        {"Indicator_OBV", "OBV", false, {12}, {"", "MA12"}, 2, &make<Quotation_OBV>},
        {"Indicator_PSY", "PSY", false, {12, 24}, {"PSY12", "PSY24"}, 2, &make<Quotation_PSY>},
        {"Indicator_ROC", "ROC", true, {12, 6}, {"", "ROCMA"}, 2, &make<Quotation_ROC>},
        {"Indicator_RSI", "RSI", true, {6, 12, 24}, {"RSI1", "RSI2", "RSI3"}, 2, &make<Quotation_RSI>},
        {"Indicator_SAR", "SAR", true, {5}, {""}, kCommodity, &make<Quotation_SAR>},
        {"Indicator_TRIX", "TRIX", true, {12, 9}, {"", ""}, 2, &make<Quotation_TRIX>},
        {"Indicator_VR", "VR", true, {25, 5}, {"", "MA"}, 2, &make<Quotation_VR>},
        {"Indicator_WR", "W%R", true, {14, 6}, {"WR1", "WR2"}, 2, &make<Quotation_W_R>},
        {"Indicator_WVAD", "WVAD", true, {6}, {""}, 2, &make<Quotation_WVAD>},
        {"Indicator_ORDER", "ORDER", false, {5, 10}, {"MA5", "MA10"}, 0, &make<Quotation_Reserve>},
    }};
    return rows;
}

} // namespace

// The periods are joined in row order: BIAS with 6 and 12 gives "BIAS(6,12)". CCI has a period
// too, but its flag is false, so it stays "CCI".
QString Quotation_IndicatorSpec::displayName() const
{
    QString text = QString::fromLatin1(name);
    if (!appended) return text;
    QStringList periods;
    for (qint64 p : params) periods << QString::number(p);
    return text + QLatin1Char('(') + periods.join(QLatin1Char(',')) + QLatin1Char(')');
}

namespace Quotation_IndicatorTable {

const Quotation_IndicatorSpec* spec(qint64 index)
{
    if (index < 0 || index >= kCount) return nullptr;
    // The pointer leads into the static table, so it stays valid between calls and the caller must
    // not delete it.
    return &table()[std::size_t(index)];
}

const Quotation_IndicatorSpec& priceSpec()
{
    // No picker key and no factory: this row cannot be reached by index, and createIndicator never
    // builds from it.
    static const Quotation_IndicatorSpec row{nullptr, "MA", false, {5, 10, 20, 30, 60},
                                             {"MA5", "MA10", "MA20", "MA30", "MA60"}, kCommodity, nullptr};
    return row;
}

const Quotation_IndicatorSpec& volumeSpec()
{
    // Volumes are whole numbers, hence zero decimals, as in the ORDER row.
    static const Quotation_IndicatorSpec row{nullptr, "VOL", false, {5, 10}, {"MA5", "MA10"}, 0, nullptr};
    return row;
}

std::unique_ptr<Quotation_IndicatorBase> createIndicator(qint64 index, std::shared_ptr<Quotation_IndicatorPos> pos,
                                                         qint64 precision)
{
    const Quotation_IndicatorSpec* row = spec(index);
    // The null row must be tested first, since an index outside the table has no create to read.
    if (!row || !row->create) return nullptr;
    // The caller's precision is passed on as it is; the row's own precision is not consulted here.
    // Moving pos hands this function's share of the window to the factory.
    return row->create(std::move(pos), precision);
}

} // namespace Quotation_IndicatorTable

} // namespace qorv
