#pragma once
// What every bank M3 screen shares besides its base: the error tool (the bank kit's, with
// a record of the last error alert), the item tables of the funds flow, the bank names
// per market, and the module's stored settings.
#include "BankKit/BankKit_Tools.h"
#include "TradeKit/AlertCause.h"
#include "TradeKit/SelectItem.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace qorv {

// The error tool's record of the last refusal it showed in an alert.
struct Bank_Tools_alertView {
    qint64 errorCode = 0;
};

class YR_BankTools {
public:
    // A refusal: a re-logon code ends the session through trade management, any other
    // code is alerted with the message (and recorded). Any thread.
    static void processErrorResponse(const AlertCause& cause, qint64 code, const QString& message);
    // A transport failure's text in an alert. Any thread.
    static void processNSError(const AlertCause& cause, const QString& message);
    // The record of the last error alert; none before the first or after dispose().
    static std::optional<Bank_Tools_alertView> alertView();
    static void dispose();

    // The texts ascending by numeric value, read as "int", "long", "longlong" or
    // "float"; any other type name leaves them as they are (all compare equal).
    static QStringList sortArrayStringForNumber(const QStringList& numbers, const QString& fieldType);

    static BankKit_Tools tools();
};

using YR_BankSelectItemVO = SelectItem;

// The item tables of the funds flow, keyed by integer codes (a row's code text is read
// as a number), and the bank names the firm's lists gave, per market.
class YR_BankSelectItemsUtil {
public:
    static constexpr qint64 kAllItemKey = -1000;

    // Builds every table anew from the bundle.
    static void initialize();
    // Drops the all-item; the type and status tables stay until the next initialize().
    static void dispose();

    static std::optional<qint64> getAllItemKey();
    // The all-item in front of the items (a plain copy while it is dropped).
    static SelectItems addAllItemWithSelctItems(const SelectItems& items);
    // The text of the first item whose key is the code's number; empty when none is.
    static QString getSelectItemsValue(const SelectItems& items, const QString& code);
    static QString getSelectItemsValue(const SelectItems& items, qint64 code);
    static SelectItems getTransferType();
    static SelectItems getTransferStatus();

    // Merges bank ID -> name into the names stored for the market (a name given again
    // replaces the old one); an empty map changes nothing.
    static void setAllBanks(const QMap<QString, QString>& banks, const QString& marketID);
    static QMap<QString, QString> getAllBanksWithkey(const QString& marketID);
};

// The module's stored settings, under its own setting prefix.
class YR_BankNSUserDefaultsTools {
public:
    static void setFirstGotoBank(bool first);
    static bool firstGotoBank();
    // One record per trader: {"lastTradeID": trader, "lastBankName": bank}.
    static void setLastBankInfoAndTradeID(const QVariantList& records);
    static QVariantList lastBankInfoAndTradeID();
    static void cleanUp();

    // The bank the trader used last (null when none).
    static QString lastBankOf(const QString& traderID);
    // Remembers the trader's bank: the trader's earlier record goes, the new one is last.
    static void rememberLastBank(const QString& traderID, const QString& bankName);
};

} // namespace qorv
