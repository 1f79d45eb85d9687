#pragma once
// The cards of the M3 withdraw page: every order of the day's order cache that is still
// open (state "1" or "2"), in the cache's order (newest first), with its codes turned into
// the module's texts. Every reply rebuilds the cards from the whole cache.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/SelectItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace qorv {

struct M3WithdrawRow {
    QString commodityName, commodityID, orderNumber, traderID;
    QString price;      // as received, "--" when it names no finite number
    QString quantity;   // the quantity read as a number: a whole one without decimals
    QString balance;
    QString bsFlag, orderType, orderStatus;   // the items' texts, "" for an unknown code
    QString bsCode;                           // "1" buy, "2" sell (the card's mark)
    QString kindCode;                         // "1" open, "2" close, as received
    QString orderTime;  // the time of day: what follows the first space, "" without one
};

namespace M3WithdrawRows {

struct Texts {
    SelectItems bsFlags, orderTypes, orderStates;
    // Commodity names by ID; a commodity not listed shows its ID.
    QHash<QString, QString> names;
};

QList<M3WithdrawRow> build(const QList<std::shared_ptr<const Record>>& orders, const Texts& texts);
// A quantity by the figure's one writer (Figure::plainText): a whole number's own digits,
// else the shortest plain decimal that reads back the same, never an exponent; "--" for a
// text naming no finite number ("NaN", "inf", "1e400") or one past qint64's range.
QString numberText(const QString& wire);

} // namespace M3WithdrawRows

} // namespace qorv
