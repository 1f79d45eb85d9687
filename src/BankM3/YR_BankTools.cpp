#include "BankM3/YR_BankTools.h"

#include "BankM3/YR_BankProfile.h"
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/ModuleSettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <optional>

namespace qorv {

namespace {
// Class-level state of the tools: written on the entry's thread and read on the GUI
// thread, so it is guarded.
QMutex& toolsMutex()
{
    static QMutex mutex;
    return mutex;
}
std::optional<Bank_Tools_alertView>& lastAlert()
{
    static std::optional<Bank_Tools_alertView> alert;
    return alert;
}

struct ItemTables {
    bool built = false;
    std::optional<SelectItem> all;
    SelectItems types;
    SelectItems statuses;
};
ItemTables& itemTables()
{
    static ItemTables tables;
    return tables;
}

ItemTables builtTables()
{
    ItemTables t;
    const BankKitProfile& p = bankM3Profile();
    const auto item = [&p](qint64 key, const char* textKey) {
        return SelectItem{QString::number(key), p.text(QString::fromLatin1(textKey))};
    };
    t.built = true;
    t.all = item(YR_BankSelectItemsUtil::kAllItemKey, "YR_Bank_allItem");
    t.types = {item(0, "YR_Bank_transferType_in"),          item(1, "YR_Bank_transferType_out"),
               item(2, "YR_Bank_transferType_in_out_fee"),  item(3, "YR_Bank_transferType_other"),
               item(4, "YR_Bank_transferType_in_reverse"),  item(5, "YR_Bank_transferType_out_reverse")};
    t.statuses = {item(0, "YR_Bank_transferStatus_ok"), item(1, "YR_Bank_transferStatus_fail"),
                  item(2, "YR_Bank_transferStatus_process")};
    // Codes 3 to 6 and 13 share one text.
    for (qint64 code : {3, 4, 5, 6, 13}) t.statuses.append(item(code, "YR_Bank_transferStatus"));
    return t;
}

// The tables, built on first use.
ItemTables tablesNow()
{
    QMutexLocker lock(&toolsMutex());
    if (!itemTables().built) itemTables() = builtTables();
    return itemTables();
}

ModuleSettings settings()
{
    return ModuleSettings(bankM3Profile().module);
}

const QString kFirstGotoBank = QStringLiteral("firstGotoBank");
const QString kLastBank = QStringLiteral("lastBankInfoAndTradeID");
const QString kLastTradeID = QStringLiteral("lastTradeID");
const QString kLastBankName = QStringLiteral("lastBankName");

template <typename T>
std::optional<T> numberOf(const QString& text);
template <>
std::optional<qint64> numberOf<qint64>(const QString& text) { return ReplyFigure::whole(text); }
template <>
std::optional<double> numberOf<double>(const QString& text) { return ReplyFigure::number(text); }

template <typename T>
QStringList sortedBy(QStringList numbers)
{
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) {
        return numberOf<T>(a).value_or(T(0)) < numberOf<T>(b).value_or(T(0));
    });
    return numbers;
}
} // namespace

// ---------------------------------------------------------------- error tool

BankKit_Tools YR_BankTools::tools()
{
    return BankKit_Tools(bankM3Profile());
}

void YR_BankTools::processErrorResponse(const AlertCause& cause, qint64 code, const QString& message)
{
    tools().processErrorResponse(cause, code, message);
}

void YR_BankTools::processNSError(const AlertCause& cause, const QString& message)
{
    tools().processNSError(cause, message);
}

std::optional<Bank_Tools_alertView> YR_BankTools::alertView()
{
    QMutexLocker lock(&toolsMutex());
    return lastAlert();
}

void YR_BankTools::dispose()
{
    QMutexLocker lock(&toolsMutex());
    lastAlert().reset();
}

// Called by the kit's error presenter for every refusal it alerts.
void yrBankRecordErrorAlert(qint64 code)
{
    QMutexLocker lock(&toolsMutex());
    lastAlert() = Bank_Tools_alertView{code};
}

QStringList YR_BankTools::sortArrayStringForNumber(const QStringList& numbers, const QString& fieldType)
{
    if (fieldType == QLatin1String("int") || fieldType == QLatin1String("long") ||
        fieldType == QLatin1String("longlong"))
        return sortedBy<qint64>(numbers);
    if (fieldType == QLatin1String("float")) return sortedBy<double>(numbers);
    return numbers;
}

// ---------------------------------------------------------------- item tables

void YR_BankSelectItemsUtil::initialize()
{
    ItemTables fresh = builtTables();
    QMutexLocker lock(&toolsMutex());
    itemTables() = std::move(fresh);
}

void YR_BankSelectItemsUtil::dispose()
{
    tablesNow();   // the lists stay, so they must exist
    QMutexLocker lock(&toolsMutex());
    itemTables().all.reset();
}

std::optional<qint64> YR_BankSelectItemsUtil::getAllItemKey()
{
    if (!tablesNow().all) return std::nullopt;
    return kAllItemKey;
}

SelectItems YR_BankSelectItemsUtil::addAllItemWithSelctItems(const SelectItems& items)
{
    SelectItems out;
    if (const auto all = tablesNow().all) out.append(*all);
    out.append(items);
    return out;
}

QString YR_BankSelectItemsUtil::getSelectItemsValue(const SelectItems& items, qint64 code)
{
    return SelectItemsUtil::getSelectItemsValue(items, QString::number(code));
}

QString YR_BankSelectItemsUtil::getSelectItemsValue(const SelectItems& items, const QString& code)
{
    // Keys are numbers: a row's code matches by its integer value ("02" is 2); a text that
    // is no integer ("2.0", a word, a full-width digit) finds nothing.
    const std::optional<qint64> value = ReplyCode::integer(code);
    if (!value) return QStringLiteral("");
    return getSelectItemsValue(items, *value);
}

SelectItems YR_BankSelectItemsUtil::getTransferType()
{
    return tablesNow().types;
}

SelectItems YR_BankSelectItemsUtil::getTransferStatus()
{
    return tablesNow().statuses;
}

void YR_BankSelectItemsUtil::setAllBanks(const QMap<QString, QString>& banks, const QString& marketID)
{
    if (banks.isEmpty() || marketID.isEmpty()) return;
    const ModuleSettings s = settings();
    QVariantMap stored = s.map(marketID);
    for (auto it = banks.cbegin(); it != banks.cend(); ++it) stored.insert(it.key(), it.value());
    s.setValue(marketID, stored);
}

QMap<QString, QString> YR_BankSelectItemsUtil::getAllBanksWithkey(const QString& marketID)
{
    QMap<QString, QString> names;
    if (marketID.isEmpty()) return names;
    const QVariantMap stored = settings().map(marketID);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) names.insert(it.key(), it.value().toString());
    return names;
}

// ---------------------------------------------------------------- stored settings

void YR_BankNSUserDefaultsTools::setFirstGotoBank(bool first)
{
    settings().setValue(kFirstGotoBank, first);
}

bool YR_BankNSUserDefaultsTools::firstGotoBank()
{
    return settings().boolean(kFirstGotoBank);
}

void YR_BankNSUserDefaultsTools::setLastBankInfoAndTradeID(const QVariantList& records)
{
    settings().setValue(kLastBank, records);
}

QVariantList YR_BankNSUserDefaultsTools::lastBankInfoAndTradeID()
{
    return settings().list(kLastBank);
}

void YR_BankNSUserDefaultsTools::cleanUp()
{
    settings().cleanUp({kFirstGotoBank, kLastBank});
}

QString YR_BankNSUserDefaultsTools::lastBankOf(const QString& traderID)
{
    for (const QVariant& v : lastBankInfoAndTradeID()) {
        const QVariantMap record = v.toMap();
        if (record.value(kLastTradeID).toString() == traderID) return record.value(kLastBankName).toString();
    }
    return QString();
}

void YR_BankNSUserDefaultsTools::rememberLastBank(const QString& traderID, const QString& bankName)
{
    if (traderID.isEmpty() || bankName.isEmpty()) return;
    QVariantList records;
    for (const QVariant& v : lastBankInfoAndTradeID())
        if (v.toMap().value(kLastTradeID).toString() != traderID) records.append(v);
    records.append(QVariantMap{{kLastTradeID, traderID}, {kLastBankName, bankName}});
    setLastBankInfoAndTradeID(records);
}

} // namespace qorv
