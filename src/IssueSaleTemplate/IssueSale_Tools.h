#pragma once
// The vocabulary an issue/sale module shows: item tables of pickers and status columns
// (kept per module until its logout), column formats by format type, and the module's few
// stored settings.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/Figure.h"
#include "TradeKit/SelectItem.h"

#include <QVariant>
#include <QVariantMap>

namespace qorv {

class IssueSale_SelectItemsUtil {
public:
    // The key of the "all" item: no restriction by that field.
    static constexpr const char* kAllKey = "-1000";

    explicit IssueSale_SelectItemsUtil(IssueSaleProfile profile);

    // (Re)makes the "all" item; each opening does.
    void initialize() const;
    static QString getAllItemKey() { return QLatin1String(kAllKey); }
    SelectItem allItem() const;
    // A new list: the "all" item, then the given ones.
    SelectItems addAllItemWithSelctItems(const SelectItems& items) const;
    // The text of the first item with the key; empty (not nil) when none has it.
    static QString getSelectItemsValue(const SelectItems& items, const QString& key);

    // Buy "1" and sell "0" as the flag items key them.
    SelectItems getBSFlagSelectItems() const;
    // One item per tradable commodity, "ID(name)"; the first non-empty list is kept until
    // dispose(), whatever a trade-day reload brings.
    SelectItems getCommoditySelectItems(const IssueSale_MemoryData& store) const;
    SelectItems getSeCategorySelectItems() const;
    SelectItems getReissueTypeSelectItems() const;
    // Server state -> text ("4" shows the text of "orderstate5", "5" that of "orderstate6").
    QHash<QString, QString> getOrderStateSelectItems() const;
    SelectItems getBillStatusSelectItems() const;
    SelectItems getBillDeliveryOnlineStatusSelectItems() const;
    SelectItems getBillCostStatusSelectItems() const;
    // Control code -> {"name", "image"}.
    QHash<QString, QVariantMap> getBillControlsDictionary() const;

    // Holding rows sorted by commodity ID (text order); empty for none.
    static IssueSale_MemoryData::HoldingRows cachHoldingArray(const IssueSale_MemoryData::HoldingRows& rows);

    // Drops the module's "all" item and every cached table.
    void dispose() const;

private:
    SelectItems cached(const QString& name, const std::function<SelectItems()>& build) const;
    QString text(const char* key) const;

    const IssueSaleProfile profile_;
};

class IssueSale_FormatColItemInfoTool {
public:
    explicit IssueSale_FormatColItemInfoTool(IssueSaleProfile profile);
    // A column's text: "--" for nothing; a string as it is (type 1 shows "--" for an empty
    // one); a number by the profile's format of the type ("--" for a type it has none for).
    QString getFormatResult(const QVariant& value, int formatType) const;
    // A figure of a reply: "--" when it did not read, else its number as above.
    QString getFormatResult(const Figure& value, int formatType) const;
    static QString stringFormatWithNumber(double number, const QString& prefix, int decimals);

private:
    const IssueSaleProfile profile_;
};

class IssueSale_NSUserDefaultsTools {
public:
    explicit IssueSale_NSUserDefaultsTools(IssueSaleProfile profile);

    bool isGuidePageTapped() const;
    void setIsGuidePageTapped(bool tapped) const;
    bool isGuidePageTappedInCommodityInfo() const;
    void setIsGuidePageTappedInCommodityInfo(bool tapped) const;
    bool isGuidePageTappedTrade() const;
    void setIsGuidePageTappedTrade(bool tapped) const;
    // Per trader and market of the store's session.
    QString lastCommodityID(const IssueSale_MemoryData& store) const;
    void setLastCommodityID(const IssueSale_MemoryData& store, const QString& commodityID) const;
    // Read back only while the day's commodities still hold it.
    QString lastTradeBUYCommodityIDwithIndefinite(const IssueSale_MemoryData& store, const QString& key) const;
    void setLastTradeBUYCommodityID(const QString& commodityID, const QString& key) const;
    bool isFromHoldingQuery() const;
    void setIsFromHoldingQuery(bool from) const;
    void removeIsFromHoldingQuery() const;
    void cleanUp() const;

private:
    const IssueSaleProfile profile_;
};

} // namespace qorv
