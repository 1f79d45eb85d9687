/*
 * Holds one table of all columns and, apart from it, the column order of each trade type. Pages
 * look up titles, widths and sort types by key, so a key used in an order needs an entry in the
 * table. The key also selects the title in the bundle.
 */
#include "Quotation/Controller/Quotation_MultiQuoteItemInfo.h"

#include "Quotation/QuotationCommunicate.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {
struct Column {
    const char* key;
    int width;
    // The number sent to the server for this column, unrelated to its place in the table; -1 if it
    // cannot be sorted.
    int sortID;
};
// The nine columns with a sort type are the ones the page profiles offer for sorting. A change on
// one side has to be made on the other too.
constexpr Column kColumns[] = {
    {"No", 40, -1},           {"Name", 40, -1},        {"Code", 75, 0},         {"CurPrice", 60, 1},
    {"CurAmount", 40, -1},    {"SellPrice", 40, -1},   {"SellAmount", 40, -1},  {"BuyPrice", 40, -1},
    {"BuyAmount", 40, -1},    {"TotalAmount", 75, 9},  {"UpValue", 55, 2},      {"UpRate", 60, 3},
    {"ReverseCount", 60, -1}, {"Balance", 40, -1},     {"OpenPrice", 40, -1},   {"HighPrice", 40, -1},
    {"LowPrice", 40, -1},     {"YesterBalance", 60, -1}, {"TotalMoney", 75, 6}, {"AmountRate", 60, 5},
    {"ConsignRate", 70, 7},   {"ChangeRate", 70, 11},
};

QStringList keys(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* key : list) out << QLatin1String(key);
    return out;
}
} // namespace

// Built anew on each call, so a table a caller keeps holds the titles as they were at that moment.
QHash<QString, Quotation_MultiQuoteItemInfo> Quotation_MultiQuoteItemInfo::getHTItemInfo()
{
    const Bundle bundle(QuotationCommunicate::bundleName());
    QHash<QString, Quotation_MultiQuoteItemInfo> table;
    for (const Column& c : kColumns) {
        const QString key = QLatin1String(c.key);
        table.insert(key, {bundle.localizedString(key), c.width, c.sortID});
    }
    return table;
}

QStringList Quotation_MultiQuoteItemInfo::getAllIssueMultiQuoteItem()
{
    // The call returns a fresh list, so appending ChangeRate does not touch the order of trade
    // mode 4.
    return getAllTimebargainMultiQuoteItem() << QStringLiteral("ChangeRate");
}

QStringList Quotation_MultiQuoteItemInfo::getAllTimebargainMultiQuoteItem()
{
    return keys({"Name", "CurPrice", "UpValue", "UpRate", "BuyPrice", "BuyAmount", "SellPrice", "SellAmount",
                 "CurAmount", "OpenPrice", "HighPrice", "LowPrice", "Balance", "YesterBalance", "TotalMoney",
                 "TotalAmount", "ReverseCount", "AmountRate", "ConsignRate"});
}

QStringList Quotation_MultiQuoteItemInfo::getAllQuoteMultiQuoteItem()
{
    return keys({"Name", "CurPrice", "UpValue", "UpRate", "BuyPrice", "SellPrice", "OpenPrice", "HighPrice",
                 "LowPrice", "YesterBalance"});
}

QStringList Quotation_MultiQuoteItemInfo::columnsOf(const QString& tradeModeID)
{
    if (tradeModeID == QLatin1String("1")) return getAllIssueMultiQuoteItem();
    if (tradeModeID == QLatin1String("3")) return getAllQuoteMultiQuoteItem();
    if (tradeModeID == QLatin1String("4")) return getAllTimebargainMultiQuoteItem();
    return {};
}

int Quotation_MultiQuoteItemInfo::sortTypeOf(const QHash<QString, Quotation_MultiQuoteItemInfo>& table,
                                            const QString& key)
{
    // Sort type 0 is a real one (Code), so "cannot be sorted" is tested as -1 and not as zero.
    // UpRate gives 3, Code gives 0, and Name gives kNoSort, which is 10.
    if (key.isNull()) return kNoSort;
    const auto it = table.constFind(key);
    if (it == table.constEnd() || it->sortID() == -1) return kNoSort;
    return it->sortID();
}

} // namespace qorv
