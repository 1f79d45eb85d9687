#include "Quotation/CustomView/Quotation_QuoteRowFormatter.h"

#include "Quotation/Controller/Quotation_MultiQuoteItemInfo.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "platform/ui/Bundle.h"

#include <cmath>

namespace qorv::Quotation_QuoteRowFormatter {

namespace {
using R = Quotation_RHColor;
const QString kDash = QStringLiteral("--");

QString loadingText()
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("Loading......"));
}
} // namespace

// Name is taken out because it belongs to the fixed part of the row, not to the columns that
// scroll.
QStringList valueColumns(const QString& tradeModeID)
{
    QStringList columns = Quotation_MultiQuoteItemInfo::columnsOf(tradeModeID);
    columns.removeAll(QStringLiteral("Name"));
    return columns;
}

// A NaN value against a finite reference fails both tests and ends in the fall colour, so callers
// that want "--" for it must test the value first, as priceColumn does.
QColor compareColor(float value, float reference, const Quotation_RHColor& scheme)
{
    // Nothing compares with a reference that did not read: neither rise nor fall.
    if (!std::isfinite(reference)) return scheme.color(R::clEqual);
    if (value > reference) return scheme.color(R::clIncrease);
    if (value == reference) return scheme.color(R::clEqual);
    return scheme.color(R::clDecrease);
}

Quotation_RowTexts format(const Quotation_Sort& row, const Quotation_CommodityProperty* property,
                          const QString& tradeModeID, bool twin, const Quotation_RHColor& scheme)
{
    Quotation_RowTexts out;
    const QColor equal = scheme.color(R::clEqual), volume = scheme.color(R::clVolume),
                 number = scheme.color(R::clNumber), reserve = scheme.color(R::clReserve);

    // Precision stays 0 without a property, and also when the property's name is null. An empty
    // name that is not null still counts as a real record and supplies its precision.
    int p = 0;
    QString name;
    if (property) {
        if (!property->commodityName.isNull()) p = property->getPrecision();
        name = property->commodityName;
    } else if (twin) {
        // An own-commodity row carries its own name, so it can show one before the property
        // arrives.
        name = row.commodityName.isEmpty() ? loadingText() : row.commodityName;
    } else {
        name = loadingText();
    }
    out.insert(QStringLiteral("Name"), {name, scheme.color(R::clProductName)});
    // For an ordinary row the code comes from the property, so it stays blank while the name reads
    // as loading.
    const QString code = twin ? row.commodityID : (property ? property->commodityID : QString());
    out.insert(QStringLiteral("Code"), {code, scheme.color(R::clCommodityCode)});

    const float ref = row.yesterBalancePrice;
    const float cur = row.curPrice;
    // With a reference of 50 and a price of 51 the change d is 1 and the rate r is 2 percent. The
    // rate needs both numbers above 0, which also keeps the division away from a zero reference.
    const float d = (ref == 0 || cur == 0) ? 0.0f : cur - ref;
    const float r = (ref > 0 && cur > 0) ? (cur - ref) / ref * 100.0f : 0.0f;
    // A price or reference the feed sent as no finite number makes no change and no rate:
    // they show "--", never a change of 0 or a rate of 0.00% made up from it.
    const bool changeKnown = std::isfinite(ref) && std::isfinite(cur);
    // Captures p by value, so it has to be defined after the precision is settled.
    const auto price = [p](double v) { return Quotation_CommonTools::StringWithDouble(v, p); };
    // NaN fails value > 0 as well, so an unreadable price becomes a dash and never reaches
    // compareColor.
    const auto priceColumn = [&](const char* key, float value) {
        out.insert(QLatin1String(key), value > 0 ? Quotation_CellText{price(value), compareColor(value, ref, scheme)}
                                                 : Quotation_CellText{kDash, equal});
    };
    // These amounts are written out in full, unlike the totals further down, which are shortened.
    const auto amountColumn = [&](const char* key, qint64 value) {
        out.insert(QLatin1String(key), {value >= 1 ? QString::number(value) : kDash, volume});
    };

    priceColumn("CurPrice", cur);
    // A positive price shows its change even when that is zero or negative. The d > 0 test adds
    // the case of a rise between prices that are not positive, such as -5 to -3. Only a rise gets
    // a sign added here.
    if (changeKnown && (d > 0 || cur > 0))
        out.insert(QStringLiteral("UpValue"),
                   {(d > 0 ? QStringLiteral("+") : QString()) + price(d), compareColor(d, 0, scheme)});
    else
        out.insert(QStringLiteral("UpValue"), {kDash, equal});
    if (changeKnown && cur > 0) {
        const QString rate = Quotation_CommonTools::StringWithDouble(r, 2);
        // The fixed red replaces the scheme's rise colour for the rate alone; UpValue in the same
        // row still follows the scheme.
        const QColor rise = twin && r > 0 ? QColor::fromRgbF(1, 0, 0, 1) : compareColor(r, 0, scheme);
        out.insert(QStringLiteral("UpRate"), {(r > 0 ? QStringLiteral("+") : QString()) + rate + QLatin1Char('%'), rise});
    } else {
        out.insert(QStringLiteral("UpRate"), {kDash, equal});
    }
    priceColumn("BuyPrice", row.buyPrice);
    amountColumn("BuyAmount", row.buyAmount);
    priceColumn("SellPrice", row.sellPrice);
    amountColumn("SellAmount", row.sellAmount);
    amountColumn("CurAmount", row.curAmount);
    priceColumn("OpenPrice", row.openPrice);
    priceColumn("HighPrice", row.highPrice);
    priceColumn("LowPrice", row.lowPrice);
    priceColumn("Balance", row.balancePrice);
    // This is the reference itself, so it is shown in the unchanged colour instead of being
    // compared.
    out.insert(QStringLiteral("YesterBalance"), {ref > 0 ? price(ref) : kDash, equal});
    // Money is shown from anything above 0, while the counts below need at least 1.
    out.insert(QStringLiteral("TotalMoney"),
               {row.totalMoney > 0 ? Quotation_CommonTools::numberShortDisplay(static_cast<float>(row.totalMoney)) : kDash,
                number});
    out.insert(QStringLiteral("TotalAmount"),
               {row.totalAmount >= 1 ? Quotation_CommonTools::numberShortDisplay(static_cast<float>(row.totalAmount))
                                     : kDash,
                volume});
    out.insert(QStringLiteral("ReverseCount"),
               {row.reserveCount >= 1 ? Quotation_CommonTools::numberShortDisplay(static_cast<float>(row.reserveCount))
                                      : kDash,
                reserve});
    // Whether this shows depends on the price, not on the rate: a traded row with a rate of 0
    // prints the number, a row without a price prints a dash.
    out.insert(QStringLiteral("AmountRate"),
               {cur > 0 ? Quotation_CommonTools::StringWithDouble(row.amountRate, 2) : kDash, volume});
    // Zero and negative values are real readings here, so only a value that is not finite becomes
    // a dash.
    out.insert(QStringLiteral("ConsignRate"),
               {std::isfinite(row.consignRate) ? Quotation_CommonTools::StringWithDouble(row.consignRate, 2) + QLatin1Char('%')
                                                : kDash,
                number});
    // Volume as a percentage of the reserve: 500 over 2000 gives 25. Requiring both to be at least
    // 1 rules out dividing by zero, and dividing as doubles keeps the fraction.
    if (row.reserveCount >= 1 && row.totalAmount >= 1) {
        const double turnover = static_cast<double>(row.totalAmount) / static_cast<double>(row.reserveCount) * 100.0;
        out.insert(QStringLiteral("ChangeRate"), {Quotation_CommonTools::StringWithDouble(turnover, 2) + QLatin1Char('%'), number});
    } else {
        out.insert(QStringLiteral("ChangeRate"), {kDash, number});
    }

    // Only the trade type's own columns are kept, so a row never carries a value its
    // header has no title for.
    const QStringList keep = valueColumns(tradeModeID);
    // erase returns the following entry, so the iterator is advanced by hand only when an entry is
    // kept. Name needs its own test because valueColumns leaves it out; without that test the row
    // would lose its name.
    for (auto it = out.begin(); it != out.end();) {
        if (it.key() == QLatin1String("Name") || it.key() == QLatin1String("Code") || keep.contains(it.key())) ++it;
        else it = out.erase(it);
    }
    return out;
}

// The colours chosen per key match those format gives the same columns when they hold no value, so
// a cell showing a dash does not change colour when its row arrives still empty. A column given a
// new colour in format needs the same change here.
Quotation_RowTexts placeholder(const QString& tradeModeID, const Quotation_RHColor& scheme)
{
    const QColor equal = scheme.color(R::clEqual), volume = scheme.color(R::clVolume),
                 number = scheme.color(R::clNumber);
    Quotation_RowTexts out;
    out.insert(QStringLiteral("Name"), {loadingText(), scheme.color(R::clProductName)});
    out.insert(QStringLiteral("Code"), {kDash, scheme.color(R::clCommodityCode)});
    for (const QString& key : valueColumns(tradeModeID)) {
        QColor color = equal;
        QString text = kDash;
        if (key == QLatin1String("BuyAmount") || key == QLatin1String("SellAmount") ||
            key == QLatin1String("CurAmount") || key == QLatin1String("TotalAmount") ||
            key == QLatin1String("AmountRate"))
            color = volume;
        else if (key == QLatin1String("TotalMoney") || key == QLatin1String("ChangeRate"))
            color = number;
        else if (key == QLatin1String("ReverseCount"))
            color = scheme.color(R::clReserve);
        else if (key == QLatin1String("ConsignRate")) {
            // The one value column that starts as a number instead of a dash.
            text = QStringLiteral("0.00%");
            color = number;
        }
        out.insert(key, {text, color});
    }
    return out;
}

} // namespace qorv::Quotation_QuoteRowFormatter
