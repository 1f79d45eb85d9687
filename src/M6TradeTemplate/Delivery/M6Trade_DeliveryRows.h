#pragma once
// What the delivery pages show, computed from the delivery servlet's rows: the quotation
// dictionaries, the declaration row that the withdrawal page and the declaration query
// share, and the texts their cards compute. Lists are ordered by declaration number read
// as a number, smallest first, so declaration 9 stands above declaration 10.
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"

#include <QList>
#include <QVariantMap>
#include <functional>

namespace qorv {

class M6Trade_SelectItemsUtil;

namespace M6Trade_DeliveryRows {

using NameLookup = std::function<QString(const QString& commodityID)>;

using Offers = QList<std::shared_ptr<M6Trade_SettlementInfoResponseResultListRecVO>>;
using Declarations = QList<std::shared_ptr<M6Trade_DeclarationQueryResponseResultListRecVO>>;

// Whether declaration number a comes before b: by value (a text that is no number counts
// 0), ties by text so the order is total.
bool numberBefore(const QString& a, const QString& b);

// One dictionary per offer, by number: "commodityID", "commodityName", "orderBillNum",
// "buySign", "declarationCount", "delaySettleRisePremium" and "orderTime" (the time part
// of the stamp, absent without one). A field the reply lacks is absent; a figure naming no
// finite number shows "--".
QList<QVariantMap> offerRows(const Offers& offers, const NameLookup& name);

// The declaration row of one reply row: codes become the code tables' texts and the two
// times their time parts ("withdrawTime" "--" when the declaration has none).
QVariantMap declarationRow(const M6Trade_DeclarationQueryResponseResultListRecVO& row, const NameLookup& name,
                           const M6Trade_SelectItemsUtil& codes);
// The rows by number; withdrawableOnly keeps statuses "1" (ordered) and "2" (partly matched).
QList<QVariantMap> declarationRows(const Declarations& rows, bool withdrawableOnly, const NameLookup& name,
                                   const M6Trade_SelectItemsUtil& codes);

// A value read as a double with two decimals; a text that is no number shows 0.00, one
// naming no finite number ("NaN", "inf", "1e400") "--".
QString twoDecimals(const QString& value);
// A declaration's price: "--" for a price of 0 (or none), else two decimals.
QString priceText(const QString& value);
// The quantity still open: declared less matched, each read as its leading integer; "--"
// when either names no finite number.
QString openQuantity(const QString& orderCount, const QString& dealCount);
// The time part of "date time": the second piece when the stamp splits at blanks into two
// or more; null otherwise.
QString timePart(const QString& stamp);

} // namespace M6Trade_DeliveryRows

} // namespace qorv
