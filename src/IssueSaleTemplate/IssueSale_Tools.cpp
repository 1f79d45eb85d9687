/*
 * Turns an issue/sale module's codes, cells and settings into what its pages show and remember.
 * The item tables live in one process-wide map by module key behind one mutex, so all instances
 * made for the same module share them and may be used from several threads. A getter that keeps
 * its table goes through cached(), which looks it up, builds it on a miss and stores it; dispose()
 * empties the module's entry, and the next request builds anew. The column formatter and the
 * settings accessors keep nothing but the profile: the formatter follows its column rules, the
 * accessors ask ModuleSettings on each call.
 */
#include "IssueSaleTemplate/IssueSale_Tools.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleSettings.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

// The tables of each module, by module key: built on first request, kept until logout.
struct IssueSaleTables {
    // Tells whether initialize() has filled the "all" item. cached() creates an entry too, so
    // finding the module in the map does not prove that the item is there.
    bool hasAll = false;
    SelectItem all;
    QHash<QString, SelectItems> tables;
};
// QMutex is not recursive: a thread that holds it and calls allItem(), initialize(), cached() or
// dispose() would block on itself.
QMutex& issueSaleTablesMutex()
{
    static QMutex mutex;
    return mutex;
}
// Hold issueSaleTablesMutex() for as long as the returned reference, or an iterator into it, is in
// use; another thread's insert or remove invalidates iterators.
QHash<QString, IssueSaleTables>& issueSaleTables()
{
    static QHash<QString, IssueSaleTables> tables;
    return tables;
}

} // namespace

IssueSale_SelectItemsUtil::IssueSale_SelectItemsUtil(IssueSaleProfile profile) : profile_(std::move(profile)) {}

QString IssueSale_SelectItemsUtil::text(const char* key) const
{
    return profile_.module.bundle().localizedString(QLatin1String(key));
}

void IssueSale_SelectItemsUtil::initialize() const
{
    // The text is looked up before the lock is taken, so the lock covers only the map. Running
    // this again replaces the "all" item and leaves the tables already cached as they are.
    const SelectItem all{getAllItemKey(), text("allItem")};
    QMutexLocker lock(&issueSaleTablesMutex());
    IssueSaleTables& t = issueSaleTables()[profile_.module.moduleKey()];
    t.all = all;
    t.hasAll = true;
}

// Works before initialize() and after dispose() as well: it then makes the item on the spot and
// does not store it.
SelectItem IssueSale_SelectItemsUtil::allItem() const
{
    {
        QMutexLocker lock(&issueSaleTablesMutex());
        const auto it = issueSaleTables().constFind(profile_.module.moduleKey());
        if (it != issueSaleTables().constEnd() && it->hasAll) return it->all;
    }
    return {getAllItemKey(), text("allItem")};
}

SelectItems IssueSale_SelectItemsUtil::addAllItemWithSelctItems(const SelectItems& items) const
{
    SelectItems out{allItem()};
    out.append(items);
    return out;
}

QString IssueSale_SelectItemsUtil::getSelectItemsValue(const SelectItems& items, const QString& key)
{
    return SelectItemsUtil::getSelectItemsValue(items, key);
}

// Checks twice: once before building and again before storing. Two threads that miss together may
// both build, but the first to store wins and both return that same list. The name alone
// identifies a table within a module, so two builders must not share one.
SelectItems IssueSale_SelectItemsUtil::cached(const QString& name, const std::function<SelectItems()>& build) const
{
    {
        QMutexLocker lock(&issueSaleTablesMutex());
        // value() inserts nothing for an unknown module or name; it gives an empty list, which
        // reads as "not built yet".
        const SelectItems kept = issueSaleTables().value(profile_.module.moduleKey()).tables.value(name);
        if (!kept.isEmpty()) return kept;
    }
    // Built with the mutex released, since a builder reads the bundle or the store and could come
    // back to this class for another table.
    const SelectItems made = build();
    if (made.isEmpty()) return made;   // an empty table is built again next time
    QMutexLocker lock(&issueSaleTablesMutex());
    SelectItems& slot = issueSaleTables()[profile_.module.moduleKey()].tables[name];
    if (slot.isEmpty()) slot = made;
    return slot;
}

SelectItems IssueSale_SelectItemsUtil::getBSFlagSelectItems() const
{
    return cached(QStringLiteral("bsFlag"), [this] {
        return SelectItems{{QStringLiteral("1"), text("buyFlag")}, {QStringLiteral("0"), text("sellFlag")}};
    });
}

SelectItems IssueSale_SelectItemsUtil::getCommoditySelectItems(const IssueSale_MemoryData& store) const
{
    // The lambda may hold the store by reference because cached() runs it before returning, if at
    // all. The two-argument arg() fills both places in one pass, so a "%1" inside an ID is not
    // replaced again: ID "A1" with name "Tea" gives "A1(Tea)".
    return cached(QStringLiteral("commodity"), [&store] {
        SelectItems items;
        for (const auto& row : *store.snapshot(IssueSale_MemoryData::kCommodityInfoArray))
            items.append({row->commodityID, QStringLiteral("%1(%2)").arg(row->commodityID, row->commodityName)});
        return items;
    });
}

SelectItems IssueSale_SelectItemsUtil::getSeCategorySelectItems() const
{
    return cached(QStringLiteral("seCategory"), [this] { return SelectItems{{QStringLiteral("1"), text("seCategory1")}}; });
}

SelectItems IssueSale_SelectItemsUtil::getReissueTypeSelectItems() const
{
    return cached(QStringLiteral("reissueType"), [this] {
        return SelectItems{{QStringLiteral("0"), text("reissueType0")}, {QStringLiteral("1"), text("reissueType1")}};
    });
}

// Only the list is cached; the hash is made from it on each call. If the profile names a state
// code twice, the later text replaces the earlier one.
QHash<QString, QString> IssueSale_SelectItemsUtil::getOrderStateSelectItems() const
{
    const SelectItems items = cached(QStringLiteral("orderState"), [this] {
        SelectItems states;
        const Bundle bundle = profile_.module.bundle();
        for (const auto& [code, key] : profile_.orderStates) states.append({code, bundle.localizedString(key)});
        return states;
    });
    QHash<QString, QString> out;
    for (const auto& item : items) out.insert(item.key, item.displayText);
    return out;
}

namespace {
// Makes six items keyed "0" to "5", both ends included. With the prefix "billStatus", i = 3 gives
// the key "3" and the text stored under "billStatus3", so the bundle needs a text for each number
// under each prefix.
SelectItems issueSaleNumberedItems(const IssueSaleProfile& profile, const char* prefix)
{
    SelectItems items;
    const Bundle bundle = profile.module.bundle();
    for (int i = 0; i <= 5; ++i)
        items.append({QString::number(i), bundle.localizedString(QLatin1String(prefix) + QString::number(i))});
    return items;
}
} // namespace

SelectItems IssueSale_SelectItemsUtil::getBillStatusSelectItems() const
{
    return cached(QStringLiteral("billStatus"), [this] { return issueSaleNumberedItems(profile_, "billStatus"); });
}

SelectItems IssueSale_SelectItemsUtil::getBillDeliveryOnlineStatusSelectItems() const
{
    return cached(QStringLiteral("billDeliveryOnlineStatus"),
                  [this] { return issueSaleNumberedItems(profile_, "billDeliveryOnlineStatus"); });
}

SelectItems IssueSale_SelectItemsUtil::getBillCostStatusSelectItems() const
{
    return cached(QStringLiteral("billCostStatus"), [this] { return issueSaleNumberedItems(profile_, "billCostStatus"); });
}

// A control's code is its place in the array, counted from 1: 自提 is third and gets "3", the last
// row gets "9". Inserting or moving a row renumbers those after it, so a new control belongs at
// the end.
QHash<QString, QVariantMap> IssueSale_SelectItemsUtil::getBillControlsDictionary() const
{
    static const char* const controls[][2] = {
        {"注销", "bill_control_logoff.png"},          {"设置密码", "bill_control_set_password.png"},
        {"自提", "bill_control_out_house.png"},       {"在线配送", "bill_control_online_peisong.png"},
        {"确定配送", "bill_control_ok_peisong.png"},  {"取消配送", "bill_control_cancel_peisong.png"},
        {"选号", "bill_control_choose_no.png"},       {"选号信息", "bill_control_info.png"},
        {"配送信息", "bill_control_set_peisongInfo.png"},
    };
    QHash<QString, QVariantMap> out;
    int code = 1;
    for (const auto& c : controls)
        out.insert(QString::number(code++),
                   {{QStringLiteral("name"), QString::fromUtf8(c[0])}, {QStringLiteral("image"), QString::fromUtf8(c[1])}});
    return out;
}

// Sorts a copy of the list, whose entries still point to the same rows. Rows of one commodity stay
// in the order they came, and text order puts "10" before "9". The comparison reads through the
// row pointers, so none may be null.
IssueSale_MemoryData::HoldingRows IssueSale_SelectItemsUtil::cachHoldingArray(const IssueSale_MemoryData::HoldingRows& rows)
{
    IssueSale_MemoryData::HoldingRows sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    return sorted;
}

// Other modules' tables stay. Lists already handed out are copies and remain usable.
void IssueSale_SelectItemsUtil::dispose() const
{
    QMutexLocker lock(&issueSaleTablesMutex());
    issueSaleTables().remove(profile_.module.moduleKey());
}

// ------------------------------------------------------------------------------ formats

IssueSale_FormatColItemInfoTool::IssueSale_FormatColItemInfoTool(IssueSaleProfile profile) : profile_(std::move(profile)) {}

QString IssueSale_FormatColItemInfoTool::stringFormatWithNumber(double number, const QString& prefix, int decimals)
{
    return AmountFormat::withPrefix(number, prefix, decimals);
}

QString IssueSale_FormatColItemInfoTool::getFormatResult(const QVariant& value, int formatType) const
{
    static const QString dash = QStringLiteral("--");
    if (!value.isValid() || value.isNull()) return dash;
    // Text leaves here, before the number test, so "12.5" held as a string is shown as it stands
    // and gets no prefix or decimals.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return formatType == 1 && text.isEmpty() ? dash : text;
    }
    bool number = false;
    const double x = value.toDouble(&number); // not a reply figure: a number already read, held in a variant
    // QVariant would also read a number out of a byte array of digits; such a value counts as
    // unknown here.
    const bool numeric = number && value.typeId() != QMetaType::QString && value.canConvert<double>()
                         && value.typeId() != QMetaType::QByteArray;
    // A figure that is no finite number is unknown: "--" in every column format.
    if (!numeric || !std::isfinite(x)) return dash;
    const auto rule = profile_.columnFormats.constFind(formatType);
    if (rule == profile_.columnFormats.constEnd()) return dash;
    // Looks at the value before rounding: 0.0 becomes "--", while 0.001 in a two-decimal column
    // still goes on to its format.
    if (rule->zeroDash && x == 0.0) return dash;
    using Kind = IssueSaleProfile::ColumnFormat::Kind;
    switch (rule->kind) {
    case Kind::Amount: return stringFormatWithNumber(x, rule->prefix, rule->decimals);
    case Kind::Fixed: return fixedDecimals(x, rule->decimals);
    // A whole number held as one keeps its digits; a double goes through the figure's writer
    // (2.5, 100000, never "1e+05").
    case Kind::Plain:
        return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ? Figure::of(x).plainText()
                                                                                          : value.toString();
    }
    // Reached only by a kind that has no case above.
    return dash;
}

QString IssueSale_FormatColItemInfoTool::getFormatResult(const Figure& value, int formatType) const
{
    if (!value.known()) return QStringLiteral("--");
    // A whole figure goes on as a whole number, so a plain column writes 1000000, not 1e+06,
    // and a fixed one its own digits, which a double holds only up to 2^53.
    if (value.isWhole()) {
        // A zero in a column that dashes zeros skips fixedText() and goes on as the whole number
        // 0, which the other overload turns into "--".
        const auto rule = profile_.columnFormats.constFind(formatType);
        if (rule != profile_.columnFormats.constEnd() && rule->kind == IssueSaleProfile::ColumnFormat::Kind::Fixed
            && !(rule->zeroDash && value.isZero()))
            return value.fixedText(rule->decimals);
        return getFormatResult(QVariant::fromValue<qint64>(*value.whole()), formatType);
    }
    // A figure with a fraction goes on as a double; the other overload applies the finite test and
    // the column's rule.
    return getFormatResult(QVariant(value.value()), formatType);
}

// ------------------------------------------------------------------------------ settings

IssueSale_NSUserDefaultsTools::IssueSale_NSUserDefaultsTools(IssueSaleProfile profile) : profile_(std::move(profile)) {}

namespace {
// These strings are the names the values are stored under. After a rename, a value saved under the
// old name is no longer found.
const QString kIssueGuideKey = QStringLiteral("issueGuidePageTapped");
const QString kIssueGuideCommodityKey = QStringLiteral("issueGuidePageTappedInCommodityInfo");
const QString kIssueGuideTradeKey = QStringLiteral("issueGuidePageTappedTrade");
const QString kIssueFromHoldingKey = QStringLiteral("isFromHoldingQuery");
} // namespace

bool IssueSale_NSUserDefaultsTools::isGuidePageTapped() const { return ModuleSettings(profile_.module).boolean(kIssueGuideKey); }
void IssueSale_NSUserDefaultsTools::setIsGuidePageTapped(bool t) const { ModuleSettings(profile_.module).setValue(kIssueGuideKey, t); }
bool IssueSale_NSUserDefaultsTools::isGuidePageTappedInCommodityInfo() const
{
    return ModuleSettings(profile_.module).boolean(kIssueGuideCommodityKey);
}
void IssueSale_NSUserDefaultsTools::setIsGuidePageTappedInCommodityInfo(bool t) const
{
    ModuleSettings(profile_.module).setValue(kIssueGuideCommodityKey, t);
}
bool IssueSale_NSUserDefaultsTools::isGuidePageTappedTrade() const
{
    return ModuleSettings(profile_.module).boolean(kIssueGuideTradeKey);
}
void IssueSale_NSUserDefaultsTools::setIsGuidePageTappedTrade(bool t) const
{
    ModuleSettings(profile_.module).setValue(kIssueGuideTradeKey, t);
}

// The session is taken once, so trader and market come from the same one even if the store
// publishes another meanwhile. The store must have a session. Trader "T1" in market "88" reads the
// name "lastCommodityIDT188"; setLastCommodityID() must compose it the same way.
QString IssueSale_NSUserDefaultsTools::lastCommodityID(const IssueSale_MemoryData& store) const
{
    const auto s = store.session();
    return ModuleSettings(profile_.module).string(QStringLiteral("lastCommodityID") + s->traderID + s->marketID);
}

void IssueSale_NSUserDefaultsTools::setLastCommodityID(const IssueSale_MemoryData& store, const QString& commodityID) const
{
    const auto s = store.session();
    ModuleSettings(profile_.module).setValue(QStringLiteral("lastCommodityID") + s->traderID + s->marketID, commodityID);
}

// Answers a null string both when nothing was stored under the key and when the commodity is not
// among the day's. The stored ID is not removed in the second case, so it is offered again once
// the commodity is listed again.
QString IssueSale_NSUserDefaultsTools::lastTradeBUYCommodityIDwithIndefinite(const IssueSale_MemoryData& store,
                                                                             const QString& key) const
{
    const QString id = ModuleSettings(profile_.module).string(key);
    if (id.isNull() || !store.snapshot(IssueSale_MemoryData::kCommodityInfoDic)->contains(id)) return QString();
    return id;
}

// Stores the ID unchecked, as the check belongs to the reading side. Reader and writer must pass
// the same key.
void IssueSale_NSUserDefaultsTools::setLastTradeBUYCommodityID(const QString& commodityID, const QString& key) const
{
    ModuleSettings(profile_.module).setValue(key, commodityID);
}

bool IssueSale_NSUserDefaultsTools::isFromHoldingQuery() const
{
    return ModuleSettings(profile_.module).boolean(kIssueFromHoldingKey);
}
void IssueSale_NSUserDefaultsTools::setIsFromHoldingQuery(bool from) const
{
    ModuleSettings(profile_.module).setValue(kIssueFromHoldingKey, from);
}
void IssueSale_NSUserDefaultsTools::removeIsFromHoldingQuery() const { ModuleSettings(profile_.module).remove(kIssueFromHoldingKey); }

// The guide-page flags and the last commodity of each trader are not named in this list.
void IssueSale_NSUserDefaultsTools::cleanUp() const
{
    ModuleSettings(profile_.module).cleanUp({QStringLiteral("lastTradeCommodityID"), kIssueFromHoldingKey});
}

} // namespace qorv
