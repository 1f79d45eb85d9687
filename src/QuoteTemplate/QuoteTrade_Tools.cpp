/*
 * Turns values into the texts a quote module's screens show, filters what is typed into number
 * fields, computes floating profit and loss, and serves item lists and stored settings. A Figure
 * is either answered directly or handed to the QVariant overload, which picks the layout by format
 * type. The item lists sit in one process-wide cache keyed by module, so tool objects of the same
 * module share them. The getters go through cached(), which builds a list on first request;
 * dispose() drops the module's lists except the trade types and hides the all-items entry until
 * initialize() runs.
 */
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "HttpTrade/ReplyCode.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ModuleSettings.h"
#include "platform/Format.h"
#include "platform/ResetHooks.h"
#include "platform/ui/Bundle.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <cstdio>

namespace qorv {

// ------------------------------------------------------------------------------ formatter

QString QuoteTrade_FormatColItemInfo_Tools::fixed(double value, int decimals)
{
    // The clamp keeps the count between 0 and 20, so -1 prints like 0 and 25 like 20.
    return fixedDecimals(value, qBound(0, decimals, 20));
}

QString QuoteTrade_FormatColItemInfo_Tools::stringFormatWithNumber(double number, const QString& sign)
{
    // A figure that is no finite number is unknown: "0.00" would be an amount the server
    // never sent, "nan" or "inf" no amount at all.
    if (!std::isfinite(number)) return AmountFormat::amount(number);
    // Negative zero also equals 0, so it takes this branch and shows no minus, unlike -0.001,
    // which goes on to the last line.
    if (number == 0) return sign + QStringLiteral("0.00");
    // The absolute value is formatted so that the minus can be placed by hand below: -1234.5 gives
    // "1,234.50" here, and the minus then goes between the currency sign and these digits.
    const QString grouped = groupedDecimals(std::fabs(number), 2);
    if (number > 0) return sign + grouped;
    // After a one-character sign ("￥-1,234.50"), in front without one. A loss that rounds
    // to nothing keeps its sign ("-0.00"), as the C library prints it.
    return sign.isEmpty() ? QStringLiteral("-") + grouped : sign.left(1) + QStringLiteral("-") + sign.mid(1) + grouped;
}

// The checks narrow down in order: missing value, text, kind of number, finiteness. Only a value
// that passes them reaches the switch on the format type; for a text the type matters just when it
// is 1.
QString QuoteTrade_FormatColItemInfo_Tools::getFormatResult(const QVariant& value, qint64 formatType)
{
    static const QString none = QStringLiteral("--");
    if (!value.isValid() || value.isNull()) return none;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        return formatType == 1 && text.isEmpty() ? none : text;
    }
    bool number = false;
    const double v = value.toDouble(&number); // not a reply figure: a value typed already
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool:
        break;
    default:
        return none;
    }
    if (!number || !std::isfinite(v)) return none;
    // The number's plain decimal text: a whole number held as one keeps its digits, a double
    // goes through the figure's writer (30 for 30.0, 2.5 for 2.5, 100000, never "1e+05").
    const auto plain = [&value, v] {
        // For example, the whole number 9007199254740993 keeps its last digit through toString(),
        // while v already holds 9007199254740992.
        const int type = value.metaType().id();
        return type == QMetaType::Double || type == QMetaType::Float ? Figure::of(v).plainText() : value.toString();
    };
    // Types 3, 5, 6 and 12 blank a zero. They test the unrounded number, so under type 3 a 0 gives
    // "--" but 0.001 gives "￥0.00". Types 7 and 8 both print two decimals, but 7 groups thousands:
    // 1234.5 is "1,234.50" against "1234.50". Type 1 has a meaning for texts alone, so a number
    // under it falls to the default.
    switch (formatType) {
    case 2: return stringFormatWithNumber(v, QStringLiteral("￥"));
    case 3: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("￥"));
    case 4: return stringFormatWithNumber(v, QStringLiteral("$"));
    case 5: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("$"));
    case 6: return v == 0 ? none : fixed(v, 2);
    case 7: return stringFormatWithNumber(v, QString());
    case 8: return fixed(v, 2);
    case 9: return fixed(v, 0);
    case 10: return fixed(v, 6);
    case 11: return plain();
    case 12: return v == 0 ? none : plain();
    default: return none;
    }
}

QString QuoteTrade_FormatColItemInfo_Tools::getFormatResult(const Figure& value, qint64 formatType)
{
    // This test has to come first, because the steps below read a number out of the figure.
    if (!value.known()) return QStringLiteral("--");
    // A whole figure goes on as the whole number, whose digits a double holds only to 2^53.
    if (value.isWhole()) return getFormatResult(QVariant::fromValue<qint64>(*value.whole()), formatType);
    // The plain text of a fraction is the figure's own, exact where it was computed exactly
    // (0.5 of a 19-digit quantity), which its double would round.
    if (formatType == 11 || (formatType == 12 && !value.isZero())) return value.plainText();
    // A fraction under the fixed-decimals types is laid out from its double by the other overload,
    // which also answers "--" for a type it does not list.
    return getFormatResult(QVariant::fromValue(value.value()), formatType);
}

// ------------------------------------------------------------------------------ filters

QString QuoteTrade_TextFieldFilters::textFieldQueryshouldChange(const QString& text)
{
    // At least one digit is required, and leading zeros pass once there are two characters: "05"
    // stays, "0" is emptied above the pattern test, and "12a" is emptied as a whole rather than
    // cut to "12". An empty text meets neither condition and comes back unchanged.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // A lone character that is no digit from 1 to 9 cannot start a count.
    if (text.size() == 1 && !(text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9')))
        return QString(QLatin1String(""));
    if (text.size() >= 2 && !digits.match(text).hasMatch()) return QString(QLatin1String(""));
    return text;
}

QString QuoteTrade_TextFieldFilters::textFieldPriceShouldChange(const QString& text)
{
    // The point may stand without decimals, otherwise "12." would be cut back while the user is on
    // the way to "12.5".
    static const QRegularExpression price(QStringLiteral("^[0-9]+([.]?[0-9]{0,2}){0,1}$"));
    if (text.isEmpty() || price.match(text).hasMatch()) return text;
    // One character goes per call: "12.345" becomes "12.34". The filter therefore fits input that
    // grows at the end by single characters.
    return text.chopped(1);
}

// ------------------------------------------------------------------------------ profit and loss

double QuoteTrade_CalHoldingFloatPAndLTool::calBuyingFloatPAndL(double sellPrice, double averHoldingPrice,
                                                                double tradingUnit, double quantity)
{
    // With prices 105 and 100, unit 10 and quantity 2 the result is 5 x 10 x 2 = 100. A comparison
    // with NaN is false, so an unread figure fails this test and is picked out by the sum below,
    // which is NaN as soon as one term is.
    if (sellPrice > 0 && averHoldingPrice > 0 && tradingUnit > 0 && quantity > 0)
        return (sellPrice - averHoldingPrice) * tradingUnit * quantity;
    // A figure that did not read leaves the profit unknown, never 0.
    if (std::isnan(sellPrice + averHoldingPrice + tradingUnit + quantity)) return std::numeric_limits<double>::quiet_NaN();
    // Reached when the figures did read but at least one is 0 or negative, as with an empty
    // holding.
    QORV_LOG_INFO("计算买入时浮动盈亏初始值有误。");
    return 0;
}

double QuoteTrade_CalHoldingFloatPAndLTool::calSellingFloatPAndL(double averHoldingPrice, double buyPrice,
                                                                 double tradingUnit, double quantity)
{
    // The subtraction is turned round compared with the buy side, because a sell holding gains
    // when the price falls: average 100, buy price 95, unit 10 and quantity 2 give +100.
    if (averHoldingPrice > 0 && buyPrice > 0 && tradingUnit > 0 && quantity > 0)
        return (averHoldingPrice - buyPrice) * tradingUnit * quantity;
    if (std::isnan(averHoldingPrice + buyPrice + tradingUnit + quantity)) return std::numeric_limits<double>::quiet_NaN();
    QORV_LOG_INFO("计算卖出时浮动盈亏初始值有误。");
    return 0;
}

// ------------------------------------------------------------------------------ item lists

namespace {

// State shared by the tool objects of all modules. Both tables are keyed by the module key and may
// be touched only while the mutex is held.
struct QuoteItemCaches {
    QMutex mutex;
    // By module, then by list.
    QHash<QString, QHash<QString, SelectItems>> lists;
    // A module without an entry counts as not disposed, since value() then returns false.
    QHash<QString, bool> disposed;
};

QuoteItemCaches& quoteItemCaches()
{
    // A function-local static is built on first use, so callers do not depend on the
    // initialization order of other globals.
    static QuoteItemCaches caches;
    return caches;
}

// The lists and the disposed marks outlive a session by design, but not a fresh start: a
// module disposed by the last run would otherwise lose its all-items entry, and a module
// started afresh would be offered the last run's commodities.
[[maybe_unused]] const bool quoteItemCachesReset = ResetHooks::add("quote item lists", [] {
    QuoteItemCaches& c = quoteItemCaches();
    QMutexLocker lock(&c.mutex);
    c.lists.clear();
    c.disposed.clear();
});

// The getter and dispose() must use the same name for this list, or dispose() would fail to find
// the one it has to keep.
const QString& quoteTradeTypeList()
{
    static const QString name = QStringLiteral("tradeType");
    return name;
}

} // namespace

QuoteTrade_SelectItemsTool::QuoteTrade_SelectItemsTool(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

// Only the mark is cleared; lists already cached stay as they are.
void QuoteTrade_SelectItemsTool::initialize() const
{
    QuoteItemCaches& c = quoteItemCaches();
    QMutexLocker lock(&c.mutex);
    c.disposed.remove(profile_.module.moduleKey());
}

SelectItem QuoteTrade_SelectItemsTool::allItem() const
{
    QuoteItemCaches& c = quoteItemCaches();
    {
        QMutexLocker lock(&c.mutex);
        // After a dispose there is no all-items entry until the next set-up.
        if (c.disposed.value(profile_.module.moduleKey())) return {};
    }
    // The text is looked up after the lock is released, so the mutex covers the table access
    // alone.
    return {getAllItemKey(), profile_.module.bundle().localizedString(QStringLiteral("allItem"))};
}

SelectItems QuoteTrade_SelectItemsTool::addAllItemWithSelctItems(const SelectItems& items) const
{
    const SelectItem all = allItem();
    SelectItems out;
    // A null key is how allItem() reports a disposed module. The list then comes back with nothing
    // in front of it.
    if (!all.key.isNull()) out.append(all);
    out.append(items);
    return out;
}

QString QuoteTrade_SelectItemsTool::getSelectItemsValueOfCode(const SelectItems& items, const QString& code)
{
    const std::optional<qint64> value = ReplyCode::integer(code);
    // Without this return, a code that is no integer would compare equal to an item whose key is
    // no integer either, since two empty optionals are equal.
    if (!value) return QStringLiteral("");
    // Keys are read as integers too, and the first match wins.
    for (const auto& item : items)
        if (ReplyCode::integer(item.key) == value) return item.displayText;
    return QStringLiteral("");
}

// Returns the module's stored list, or runs build and stores what it gives. An empty result is
// stored like any other and is not built again until dispose().
SelectItems QuoteTrade_SelectItemsTool::cached(const QString& list, const std::function<SelectItems()>& build) const
{
    QuoteItemCaches& c = quoteItemCaches();
    {
        QMutexLocker lock(&c.mutex);
        const auto module = c.lists.constFind(profile_.module.moduleKey());
        if (module != c.lists.constEnd() && module->contains(list)) return module->value(list);
    }
    // The mutex is not recursive, so build runs without it: a builder that used this cache would
    // otherwise block itself. Two threads may thus build the same list at once; the later insert
    // replaces the earlier one.
    const SelectItems built = build();
    QMutexLocker lock(&c.mutex);
    c.lists[profile_.module.moduleKey()].insert(list, built);
    return built;
}

// Pairs are key first, then the name of the text in the module's bundle. The text is resolved
// here, so a cached list keeps the wording it was built with.
SelectItems QuoteTrade_SelectItemsTool::fixed(const QList<QPair<const char*, const char*>>& entries) const
{
    const Bundle bundle = profile_.module.bundle();
    SelectItems items;
    for (const auto& e : entries)
        items.append({QString::fromLatin1(e.first), bundle.localizedString(QString::fromLatin1(e.second))});
    return items;
}

SelectItems QuoteTrade_SelectItemsTool::getCommoditySelectItems() const
{
    return cached(QStringLiteral("commodity"), [this] {
        SelectItems items;
        const auto memory = QuoteTrade_MemoryData::existingFor(profile_);
        // The empty list returned here is cached as well, so ask for commodities once the module's
        // memory is filled.
        if (!memory) return items;
        for (const auto& row : *memory->commodityInfoArray())
            items.append({row->commodityID, QStringLiteral("%1(%2)").arg(row->commodityName, row->commodityID)});
        return items;
    });
}

SelectItems QuoteTrade_SelectItemsTool::getOrderStateSelectItems() const
{
    return cached(QStringLiteral("orderState"), [this] {
        // Keys "1" to the module's last state, texts under "orderstate<key>".
        static const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const char* const texts[] = {"orderstate1", "orderstate2", "orderstate3", "orderstate4", "orderstate5",
                                            "orderstate6", "orderstate7", "orderstate8", "orderstate9"};
        QList<QPair<const char*, const char*>> entries;
        // The upper bound is the length of both arrays above; a tenth state needs an entry in each
        // and a higher bound. With orderStates 5 the keys run from "1" to "5".
        for (int i = 0; i < qBound(0, profile_.orderStates, 9); ++i) entries.append(qMakePair(keys[i], texts[i]));
        return fixed(entries);
    });
}

SelectItems QuoteTrade_SelectItemsTool::getSettleBasisSelectItems() const
{
    return cached(QStringLiteral("settleBasis"), [this] { return fixed({{"1", "settleBasis1"}, {"2", "settleBasis2"}}); });
}

SelectItems QuoteTrade_SelectItemsTool::getOrderTypeSelectItems() const
{
    return cached(QStringLiteral("orderType"), [this] { return fixed({{"1", "orderType1"}, {"2", "orderType2"}}); });
}

SelectItems QuoteTrade_SelectItemsTool::getBSFlagSelectItems() const
{
    return cached(QStringLiteral("bsFlag"), [this] { return fixed({{"1", "buyFlag"}, {"0", "sellFlag"}}); });
}

SelectItems QuoteTrade_SelectItemsTool::getTradeTypeSelectItems() const
{
    return cached(quoteTradeTypeList(), [this] {
        return fixed({{"1", "tradeType1"}, {"2", "tradeType2"}, {"3", "tradeType3"}, {"4", "tradeType4"},
                      {"5", "tradeType5"}, {"6", "tradeType6"}, {"7", "tradeType7"}});
    });
}

// Unlike the trade-type list, this one is dropped by dispose(). Its cache name equals a text name
// used in that list, but the two are looked up in different places.
SelectItems QuoteTrade_SelectItemsTool::getTradeType1SelectItems() const
{
    return cached(QStringLiteral("tradeType1"), [this] {
        return fixed({{"1", "tradeType11"}, {"2", "tradeType12"}, {"3", "tradeType13"}, {"4", "tradeType14"},
                      {"5", "tradeType15"}, {"6", "tradeType16"}, {"7", "tradeType17"}});
    });
}

void QuoteTrade_SelectItemsTool::dispose() const
{
    QuoteItemCaches& c = quoteItemCaches();
    QMutexLocker lock(&c.mutex);
    auto& lists = c.lists[profile_.module.moduleKey()];
    // Copied out before the clear, which would destroy it.
    const SelectItems tradeTypes = lists.value(quoteTradeTypeList());
    // Tells a list never built from an empty one. Putting back an empty list that was never built
    // would make cached() return it instead of building the real one.
    const bool keepTradeTypes = lists.contains(quoteTradeTypeList());
    lists.clear();
    if (keepTradeTypes) lists.insert(quoteTradeTypeList(), tradeTypes);
    c.disposed.insert(profile_.module.moduleKey(), true);
}

// ------------------------------------------------------------------------------ settings

namespace {
// These names identify values already stored on the device; changing one makes the flag saved
// under the old name unreachable.
const QString kQuoteGuideKey = QStringLiteral("quoteGuidePageTapped");
const QString kQuoteGuideInfoKey = QStringLiteral("issueGuidePageTappedInCommodityInfo");
const QString kQuoteSjjcKey = QStringLiteral("issueSJJCTappedInCommodityInfo");
} // namespace

QuoteTrade_NSUserDefaultsTools::QuoteTrade_NSUserDefaultsTools(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

QString QuoteTrade_NSUserDefaultsTools::userDefaultsCommodityID(const QString& marketID, const QString& traderID) const
{
    // The getter and setter must join the parts alike, market before trader: market "01" and
    // trader "T5" give "commodityID01T5".
    return ModuleSettings(profile_.module).string(QStringLiteral("commodityID") + marketID + traderID);
}

void QuoteTrade_NSUserDefaultsTools::setUserDefaultsCommodityID(const QString& marketID, const QString& traderID,
                                                                const QString& commodityID) const
{
    ModuleSettings(profile_.module).setValue(QStringLiteral("commodityID") + marketID + traderID, commodityID);
}

// Trader comes before market here, in the parameters and in the setting name, the reverse of
// userDefaultsCommodityID(). Both are plain strings, so the compiler does not notice a swap.
QString QuoteTrade_NSUserDefaultsTools::lastCommodityID(const QString& traderID, const QString& marketID) const
{
    return ModuleSettings(profile_.module).string(QStringLiteral("lastQuoteCommodityID") + traderID + marketID);
}

void QuoteTrade_NSUserDefaultsTools::setLastCommodityID(const QString& traderID, const QString& marketID,
                                                        const QString& commodityID) const
{
    ModuleSettings(profile_.module).setValue(QStringLiteral("lastQuoteCommodityID") + traderID + marketID, commodityID);
}

bool QuoteTrade_NSUserDefaultsTools::isGuidePageTapped() const
{
    return ModuleSettings(profile_.module).boolean(kQuoteGuideKey);
}
void QuoteTrade_NSUserDefaultsTools::setIsGuidePageTapped(bool tapped) const
{
    ModuleSettings(profile_.module).setValue(kQuoteGuideKey, tapped);
}
bool QuoteTrade_NSUserDefaultsTools::isGuidePageTappedInCommodityInfo() const
{
    return ModuleSettings(profile_.module).boolean(kQuoteGuideInfoKey);
}
void QuoteTrade_NSUserDefaultsTools::setIsGuidePageTappedInCommodityInfo(bool tapped) const
{
    ModuleSettings(profile_.module).setValue(kQuoteGuideInfoKey, tapped);
}
bool QuoteTrade_NSUserDefaultsTools::isSJJCTappedInCommodityInfo() const
{
    return ModuleSettings(profile_.module).boolean(kQuoteSjjcKey);
}
void QuoteTrade_NSUserDefaultsTools::setIsSJJCTappedInCommodityInfo(bool tapped) const
{
    ModuleSettings(profile_.module).setValue(kQuoteSjjcKey, tapped);
}

void QuoteTrade_NSUserDefaultsTools::cleanUp() const
{
    ModuleSettings(profile_.module).cleanUp({kQuoteGuideKey});
}

} // namespace qorv
