#pragma once
// The small tools every screen of a quote module shares: the list-column formatter, the
// text-field filters, the floating profit and loss, the item lists of the query filters
// and the module's stored settings. The validators are the trade kit's
// (TradeValidatorRules) and the drop-down list is its filter popup (FilterPopup).
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "TradeKit/Figure.h"
#include "TradeKit/SelectItem.h"

#include <QString>
#include <QVariant>

namespace qorv {

class QuoteTrade_FormatColItemInfo_Tools {
public:
    // A list column's text for a value of a format type: a missing value "--"; a text
    // itself ("--" for an empty one of type 1); a finite number by the type's format (2 to
    // 12), "--" for any other type, any other kind of value or a number that is not finite.
    static QString getFormatResult(const QVariant& value, qint64 formatType);
    // The same for a figure: unknown shows "--", a whole figure its exact digits.
    static QString getFormatResult(const Figure& value, qint64 formatType);
    // The amount with two decimals and thousands separated by commas, the sign in front
    // ("￥1,234.50"); a negative amount's minus goes after a one-character sign
    // ("￥-1,234.50") or in front without one ("-1,234.50"), also when it rounds to zero
    // ("-0.00"). A number that is not finite (a figure that did not read) shows "--".
    static QString stringFormatWithNumber(double number, const QString& sign);
    // "%.<decimals>f" as the C library prints it: a half of an exactly representable
    // number rounds to even ("%.0f" of 2.5 is "2", "%.1f" of 10.25 is "10.2").
    static QString fixed(double value, int decimals);
};

class QuoteTrade_TextFieldFilters {
public:
    // A query field: a lone "0" (or a lone character that is no digit) is emptied, and so
    // is a longer text that is not all digits.
    static QString textFieldQueryshouldChange(const QString& text);
    // A price field: the last character goes when the text is not digits with at most
    // two decimals.
    static QString textFieldPriceShouldChange(const QString& text);
};

class QuoteTrade_CalHoldingFloatPAndLTool {
public:
    // (first - second) x unit x quantity when all four are above 0; NaN when one of them
    // did not read (NaN); else 0, and an INFO line. A buy holding: the quotation's sell price and the average holding price; a
    // sell holding: the average price and the quotation's buy price.
    static double calBuyingFloatPAndL(double sellPrice, double averHoldingPrice, double tradingUnit, double quantity);
    static double calSellingFloatPAndL(double averHoldingPrice, double buyPrice, double tradingUnit, double quantity);
};

// The item lists of the query filters, texts from the module's bundle. Built on first use
// and kept per module until dispose(), the commodity list included (so it shows the
// commodities of the session that first asked); the trade-type list survives dispose().
class QuoteTrade_SelectItemsTool {
public:
    explicit QuoteTrade_SelectItemsTool(QuoteTradeProfile profile);

    static QString getAllItemKey() { return QString::fromLatin1(SelectItemsUtil::kAllKey); }
    // Restores the all-items entry after a dispose (the module's set-up calls it).
    void initialize() const;
    SelectItem allItem() const;
    SelectItems addAllItemWithSelctItems(const SelectItems& items) const;
    static QString getSelectItemsValue(const SelectItems& items, const QString& key)
    {
        return SelectItemsUtil::getSelectItemsValue(items, key);
    }
    // The text of a record's code in a table keyed by numbers (states, settle bases, order
    // and trade types): the code compares by its integer value, so "02" finds the key 2; a
    // code that is no integer finds nothing (the empty text).
    static QString getSelectItemsValueOfCode(const SelectItems& items, const QString& code);

    SelectItems getCommoditySelectItems() const;
    SelectItems getOrderStateSelectItems() const;
    SelectItems getSettleBasisSelectItems() const;
    SelectItems getOrderTypeSelectItems() const;
    // Keys "1" buy and "0" sell: the buy/sell flags as the records read them.
    SelectItems getBSFlagSelectItems() const;
    SelectItems getTradeTypeSelectItems() const;
    SelectItems getTradeType1SelectItems() const;
    void dispose() const;

private:
    SelectItems cached(const QString& list, const std::function<SelectItems()>& build) const;
    SelectItems fixed(const QList<QPair<const char*, const char*>>& entries) const;

    const QuoteTradeProfile profile_;
};

// The module's stored settings, under its own setting prefix (ModuleSettings).
class QuoteTrade_NSUserDefaultsTools {
public:
    explicit QuoteTrade_NSUserDefaultsTools(QuoteTradeProfile profile);

    // The commodity the main screen starts on, per market and trader (nil when none).
    QString userDefaultsCommodityID(const QString& marketID, const QString& traderID) const;
    void setUserDefaultsCommodityID(const QString& marketID, const QString& traderID, const QString& commodityID) const;
    // The last commodity chosen on the main screen, per trader and market.
    QString lastCommodityID(const QString& traderID, const QString& marketID) const;
    void setLastCommodityID(const QString& traderID, const QString& marketID, const QString& commodityID) const;
    bool isGuidePageTapped() const;
    void setIsGuidePageTapped(bool tapped) const;
    bool isGuidePageTappedInCommodityInfo() const;
    void setIsGuidePageTappedInCommodityInfo(bool tapped) const;
    bool isSJJCTappedInCommodityInfo() const;
    void setIsSJJCTappedInCommodityInfo(bool tapped) const;
    // Removes the guide flag of the main screen only.
    void cleanUp() const;

private:
    const QuoteTradeProfile profile_;
};

} // namespace qorv
