/*
 * Reads and writes a user's quotation settings by building the full key at the moment of access
 * and handing it to the standard defaults store. Setters turn values into forms the store can
 * hold, such as numbers, text lists or maps, and getters turn them back, with a fallback where a
 * number was never stored. Settings kept per trade type find their names in one table, which also
 * maps trade types to and from their codes. Own commodities are saved with the name the memory
 * data knows at that moment.
 */
#include "Quotation/Quotation_NSUserDefaultsTools.h"

#include "Quotation/Quotation_MemoryData.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"

#include <QVariantMap>

namespace qorv {

namespace {

// One row per trade type. The last two fields are bare setting names, so they must pass through
// key() before they reach a store.
struct TradeTypeKeys {
    Quotation_TradeType type;
    const char* code;
    const char* displayMarket;
    const char* myCommodity;
};

// Row order matters: keysOf falls back to the first row for a type that has none.
constexpr TradeTypeKeys kKeys[] = {
    {Quotation_TradeType::Issue, "1", "issueDisplayMarket", "myIssueCommodity"},
    {Quotation_TradeType::Quote, "3", "quoteDisplayMarket", "myQuoteCommodity"},
    {Quotation_TradeType::Timebargain, "4", "timebargainDisplayMarket", "myTimebargainCommodity"},
};

// Returns a reference into the static table, so it stays valid for the whole run. An unlisted type
// gets the Issue row, whereas tradeTypeFromCode answers an unknown code with nullopt.
const TradeTypeKeys& keysOf(Quotation_TradeType type)
{
    for (const TradeTypeKeys& k : kKeys)
        if (k.type == type) return k;
    return kKeys[0];
}

UserDefaults& store()
{
    return UserDefaults::standard();
}

QString key(const char* name)
{
    return Quotation_NSUserDefaultsTools::keyFor(QLatin1String(name));
}

void setUnsigned(const char* name, quint64 value)
{
    store().setValue(key(name), QVariant::fromValue<qulonglong>(value));
}

// The fallback covers a missing entry alone. A stored 0 is returned as 0, and a stored value that
// cannot be converted also gives 0.
quint64 unsignedOr(const char* name, quint64 fallback)
{
    const QVariant v = store().value(key(name));
    return v.isValid() ? v.toULongLong() : fallback; // not a reply figure: setting
}

// The four members of a search-history record; every one must hold a text.
const char* const kSearchMembers[] = {"marketID", "commodityID", "commodityName", "marketName"};

} // namespace

QString Quotation_NSUserDefaultsTools::tradeTypeCode(Quotation_TradeType type)
{
    return QLatin1String(keysOf(type).code);
}

// Compares the whole text, so "3" gives Quote while "03" or "2" gives nullopt.
std::optional<Quotation_TradeType> Quotation_NSUserDefaultsTools::tradeTypeFromCode(const QString& code)
{
    for (const TradeTypeKeys& k : kKeys)
        if (code == QLatin1String(k.code)) return k.type;
    return std::nullopt;
}

// For user ID 1001, "style" becomes "style_1001". A change of user therefore redirects the next
// access without moving or copying stored values.
QString Quotation_NSUserDefaultsTools::keyFor(const QString& name)
{
    return format(QStringLiteral("%@_%@"), name, Quotation_MemoryData::getInstance()->userID());
}

qint64 Quotation_NSUserDefaultsTools::style()
{
    const QVariant v = store().value(key("style"));
    // The stored number is passed on without a range check; Quotation_RHColor builds style 1 for
    // one outside 0..5.
    return v.isValid() ? v.toLongLong() : 0; // not a reply figure: setting
}

void Quotation_NSUserDefaultsTools::setStyle(qint64 style)
{
    store().setValue(key("style"), QVariant::fromValue<qlonglong>(style));
}

float Quotation_NSUserDefaultsTools::askforDataTimeSpace()
{
    const QVariant v = store().value(key("askforDataTimeSpace"));
    return v.isValid() ? v.toFloat() : 3.0f; // not a reply figure: setting
}

void Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(float seconds)
{
    // Widening float to double is exact, so toFloat in the getter gives back the same number.
    store().setValue(key("askforDataTimeSpace"), QVariant::fromValue<double>(seconds));
}

QStringList Quotation_NSUserDefaultsTools::displayMarket(Quotation_TradeType type)
{
    return store().stringList(key(keysOf(type).displayMarket));
}

// A present but empty list is stored as such, while nullopt deletes the entry.
void Quotation_NSUserDefaultsTools::setDisplayMarket(Quotation_TradeType type, const std::optional<QStringList>& markets)
{
    const QString k = key(keysOf(type).displayMarket);
    if (!markets) store().remove(k);
    else store().setValue(k, QVariant::fromValue<QStringList>(*markets));
}

// "99_A1_Gold" gives market 99, commodity A1 and name Gold. "99_A1" has no name part, so its last
// part A1 serves as ID and name alike. With further underscores, as in "99_A1_Big_Bar", the name
// is just "Bar".
QList<Quotation_MyCommodityQuote> Quotation_NSUserDefaultsTools::myCommodityFromTexts(const QStringList& texts)
{
    QList<Quotation_MyCommodityQuote> list;
    for (const QString& text : texts) {
        const QStringList parts = text.split(QLatin1Char('_'));
        // Skips texts without a commodity part, including an empty text, which splits into a
        // single part.
        if (parts.size() < 2) continue;
        Quotation_MyCommodityQuote quote;
        quote.marketID = parts.at(0);
        quote.commodityID = parts.at(1);
        quote.commodityName = parts.last();
        list.append(quote);
    }
    return list;
}

QList<Quotation_MyCommodityQuote> Quotation_NSUserDefaultsTools::myCommodity(Quotation_TradeType type)
{
    return myCommodityFromTexts(store().stringList(key(keysOf(type).myCommodity)));
}

void Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list)
{
    // One key serves both stores, so the group's copy is also separate for each user.
    const QString k = key(keysOf(type).myCommodity);
    UserDefaults& group = UserDefaults::suite(groupSuiteName());
    if (list.isEmpty()) {
        store().remove(k);
        group.remove(k);
        return;
    }
    QStringList texts;
    texts.reserve(list.size());
    for (const Quotation_MyCommodityQuote& quote : list) {
        // The name known to the memory data wins over the one in the record, so saving again
        // refreshes a changed name.
        QString name = getCommodityNameWithMarketID(quote.marketID, quote.commodityID);
        if (name.isEmpty()) name = quote.commodityName;
        // With no name known anywhere the ID stands in, which is also what a text
        // without a name part reads back as.
        if (name.isEmpty()) name = quote.commodityID;
        texts.append(format(QStringLiteral("%@_%@_%@"), quote.marketID, quote.commodityID, name));
    }
    group.setValue(k, QVariant::fromValue<QStringList>(texts));
    store().setValue(k, QVariant::fromValue<QStringList>(texts));
}

QVariant Quotation_NSUserDefaultsTools::getQuotationExtensionSkipDic()
{
    // The key is built once so that the read and the removal hit the same entry even if the
    // current user changes in between.
    const QString k = key("goQuotationWithCommodityID");
    const QVariant v = store().value(k);
    if (v.isValid()) store().remove(k);
    return v;
}

quint64 Quotation_NSUserDefaultsTools::getKLineCycle() { return unsignedOr("KLineCycle", 1); }
void Quotation_NSUserDefaultsTools::setKLineCycle(quint64 cycle) { setUnsigned("KLineCycle", cycle); }
quint64 Quotation_NSUserDefaultsTools::getKLineIndicator() { return unsignedOr("KLineIndicator", 22); }
void Quotation_NSUserDefaultsTools::setKLineIndicator(quint64 indicator) { setUnsigned("KLineIndicator", indicator); }
quint64 Quotation_NSUserDefaultsTools::getKLineType() { return unsignedOr("KLineType", 0); }
void Quotation_NSUserDefaultsTools::setKLineType(quint64 type) { setUnsigned("KLineType", type); }

bool Quotation_NSUserDefaultsTools::firstGuidePageTapped()
{
    return store().boolean(key("firstGuidePageTap"));
}

void Quotation_NSUserDefaultsTools::setGuidePageTapped(bool tapped)
{
    store().setValue(key("firstGuidePageTap"), tapped);
}

QList<Quotation_CommodityProperty> Quotation_NSUserDefaultsTools::historySearchCommodityArray()
{
    QList<Quotation_CommodityProperty> list;
    for (const QVariant& entry : store().list(key("searchCommodityArray"))) {
        // Without this test toMap would turn an entry of another type into a record with four
        // empty members.
        if (entry.typeId() != QMetaType::QVariantMap) continue;
        const QVariantMap m = entry.toMap();
        Quotation_CommodityProperty p;
        p.marketID = m.value(QStringLiteral("marketID")).toString();
        p.commodityID = m.value(QStringLiteral("commodityID")).toString();
        p.commodityName = m.value(QStringLiteral("commodityName")).toString();
        p.marketName = m.value(QStringLiteral("marketName")).toString();
        list.append(p);
    }
    return list;
}

void Quotation_NSUserDefaultsTools::setHistorySearchCommodityArray(
    const std::optional<QList<Quotation_CommodityProperty>>& list)
{
    // Here nullopt leaves the stored history as it is; an empty list is what clears it. This
    // differs from setDisplayMarket, where nullopt removes the entry.
    if (!list) return;
    QVariantList stored;
    for (const Quotation_CommodityProperty& p : *list) {
        // Paired with kSearchMembers by index, so both must keep the same order and length.
        const QString values[] = {p.marketID, p.commodityID, p.commodityName, p.marketName};
        QVariantMap m;
        // A member the record lacks is kept as an empty text, so the entry still has all four.
        for (int i = 0; i < 4; ++i)
            m.insert(QLatin1String(kSearchMembers[i]), values[i].isNull() ? QStringLiteral("") : values[i]);
        stored.append(m);
    }
    store().setValue(key("searchCommodityArray"), stored);
}

QVariant Quotation_NSUserDefaultsTools::getDisplayBreed()
{
    return store().value(key("displayBreedIds"));
}

void Quotation_NSUserDefaultsTools::setDisplayBreed(const QVariant& breeds)
{
    store().setValue(key("displayBreedIds"), breeds);
}

// Tests for the entry and not its value, so setIndexFlag(false) also makes this true.
// rebuildDisplayMarkets relies on it to insert the index market once.
bool Quotation_NSUserDefaultsTools::getIndexFlag()
{
    return store().contains(key("indexFlag"));
}

void Quotation_NSUserDefaultsTools::setIndexFlag(bool flag)
{
    store().setValue(key("indexFlag"), flag);
}

// Gives a null string for an unknown commodity, which setMyCommodity takes as the signal to use
// the record's own name.
QString Quotation_NSUserDefaultsTools::getCommodityNameWithMarketID(const QString& marketID, const QString& commodityID)
{
    const auto property =
        Quotation_MemoryData::getInstance()->commodityProperty(Quotation_CommodityInfo(marketID, commodityID));
    return property ? property->commodityName : QString();
}

void Quotation_NSUserDefaultsTools::cleanUp()
{
    // A new setting must be added here by hand to be removed. Dropping "indexFlag" lets
    // rebuildDisplayMarkets put the index market first again.
    static const char* const names[] = {"style",           "askforDataTimeSpace", "issueDisplayMarket",
                                        "quoteDisplayMarket", "timebargainDisplayMarket", "myIssueCommodity",
                                        "myQuoteCommodity", "myTimebargainCommodity", "KLineCycle",
                                        "KLineIndicator",  "KLineType",           "firstGuidePageTap",
                                        "searchCommodityArray", "goQuotationWithCommodityID", "indexFlag"};
    // Keys are built from the user ID current at this moment, so clean up before switching to
    // another user.
    for (const char* name : names) store().remove(key(name));
}

} // namespace qorv
