/*
 * Resolves what a module's profile leaves open: pages, texts, success rules, picker tables and
 * record classes each come from the module's own hook or key where it is set, and from a shared
 * default where it is not. The lookups only read the profile, while setItemTable changes it, so
 * tables belong in place before screens read their keys. The order form's success rule builds on
 * the profile's and replaces it only when positive codes count.
 */
#include "M3TradeTemplate/M3TradeProfile.h"

#include "HttpTrade/ResponseVO.h"

namespace qorv {

qint64 M3TradeProfile::mainPageForKey(quint64 functionKey) const
{
    // The key is not checked against mainPages: without a hook, key 7 yields page 7 even if the
    // module has fewer pages.
    return firstPageForKey ? firstPageForKey(functionKey) : static_cast<qint64>(functionKey);
}

QList<M3TradeProfile::Page> M3TradeProfile::mainPagesOf(const M3Trade_MemoryData* memory) const
{
    // The hook takes the memory by reference, so without a session the fixed mainPages answer even
    // when a hook is set.
    if (mainPagesFor && memory) return mainPagesFor(*memory);
    return mainPages;
}

QString M3TradeProfile::noDataText() const
{
    return module.bundle().localizedString(noDataKey.isEmpty() ? QStringLiteral("noData") : noDataKey);
}

bool M3TradeProfile::isSuccess(const ResponseResultVO* result) const
{
    // An empty RETCODE says no more than an absent one.
    if (!result || result->retCodeText.trimmed().isEmpty()) return false;
    const qint64 code = result->retCode();
    // A module's rule replaces the default instead of widening it, so it has to accept 0 itself if
    // 0 is a success.
    return successCode ? successCode(code) : code == 0;
}

bool M3TradeProfile::OrderForm::isSuccess(const M3TradeProfile& profile, const ResponseResultVO* result) const
{
    if (!acceptsPositiveCodes) return profile.isSuccess(result);
    // Here the module's successCode is not consulted: code 5 succeeds and -1 fails whatever that
    // rule says. The blank check comes first so that a missing code is not read as a number.
    return result && !result->retCodeText.trimmed().isEmpty() && result->retCode() >= 0;
}

namespace {
SelectItems itemsOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    SelectItems out;
    for (const auto& [code, key] : rows) out.append({QString::fromLatin1(code), QString::fromUtf8(key)});
    return out;
}
} // namespace

QList<M3TradeProfile::ItemTable> M3TradeProfile::commonItemTables()
{
    return {
        {QStringLiteral("bsFlag"), itemsOf({{"1", "buyFlag"}, {"2", "sellFlag"}})},
        {QStringLiteral("orderType"), itemsOf({{"1", "orderType1"}, {"2", "orderType2"}})},
        {QStringLiteral("orderConditionType"),
         itemsOf({{"1", "conditionType1"}, {"2", "conditionType2"}, {"3", "conditionType3"}})},
        {QStringLiteral("orderState"),
         itemsOf({{"1", "orderstate1"}, {"2", "orderstate2"}, {"3", "orderstate3"}, {"5", "orderstate5"},
                  {"6", "orderstate6"}})},
        {QStringLiteral("conditionPriceType"),
         itemsOf({{"1", "conditionType1"}, {"2", "conditionType2"}, {"3", "conditionType3"}})},
        // Operator signs, shown as they stand.
        {QStringLiteral("conditionType"), itemsOf({{"-1", "<"}, {"1", ">"}, {"0", "="}, {"-2", "<="}, {"2", ">="}})},
        {QStringLiteral("conditionOrderState"),
         itemsOf({{"0", "conditionState0"}, {"1", "conditionState1"}, {"2", "conditionState2"},
                  {"3", "conditionState3"}, {"4", "conditionState4"}})},
        {QStringLiteral("delayOrderType"), itemsOf({{"1", "delayOrderType1"}, {"2", "delayOrderType2"}})},
        {QStringLiteral("delayNeutralFlag"), itemsOf({{"0", "neutralFlag0"}, {"1", "neutralFlag1"}})},
    };
}

void M3TradeProfile::setItemTable(const QString& name, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    for (ItemTable& t : itemTables)
        if (t.name == name) {
            // The rows are replaced as a whole, not merged by code, and the table keeps its place
            // in the list. A new name is appended, so names set through here stay unique.
            t.items = itemsOf(rows);
            return;
        }
    itemTables.append({name, itemsOf(rows)});
}

QStringList M3TradeProfile::itemKeys(const QString& table) const
{
    QStringList keys;
    for (const auto& entry : itemTables)
        if (entry.name == table) {
            for (const auto& item : entry.items) keys.append(item.displayText);
            break;
        }
    return keys;
}

const FieldTable* M3TradeProfile::recordClass(const QString& role) const
{
    // A class that is declared but cannot make records is passed over, and the next prefix is
    // tried. With none left, role "CommodityQueryRequsetVO" is looked up as
    // "M3Trade_CommodityQueryRequsetVO"; a null result makes makeRecord build the plain C++ type.
    for (const QString& prefix : recordPrefixes)
        if (const FieldTable* own = RecordRegistry::find(prefix + role); own && own->canMake()) return own;
    const FieldTable* shared = RecordRegistry::find(QLatin1String(kTemplatePrefix) + role);
    return shared && shared->canMake() ? shared : nullptr;
}

} // namespace qorv
