#pragma once
// What the M3 condition order form and its page compute apart from their widgets: the
// ordered checks of a typed condition order, the "conditionorder" document it fills, the
// confirmation card with the condition on a line of its own, and the pending rows of the
// page built from the module's condition-order cache.
//
// The condition is always on the ordered commodity: the server sends the order when the
// last price, the best bid or the best ask of it meets the condition price under the
// operator, until the expiry day.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/SelectItem.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class Bundle;
class M3Trade_CommodityQueryRepRecVO;
class M3Trade_ConditionOrderQueryRepRecVO;
class M3Trade_ConditionOrderRequsetVO;
class Record;
class UtilTradeOrderAlertViewController;

// One kind button of the form: its side and whether it opens.
using M3ConditionKind = M3TradeProfile::ConditionKind;

// The condition order as the form holds it when the trader presses its submit button.
struct M3ConditionTicket {
    QString commodityText;   // the commodity field
    M3ConditionKind kind;
    QString conType = QStringLiteral("1");       // price kind: "1" last, "2" best bid, "3" best ask
    QString conOperator = QStringLiteral("-1");  // "-2" <=, "-1" <, "0" =, "1" >, "2" >=
    QString conPrice;        // the condition price as typed
    QString price;
    QString quantity;
    QString expiry;          // "yyyy-MM-dd"
};

// A pending condition order as the page's list shows it.
struct M3ConditionRow {
    QString commodityName, commodityID, bsFlag, orderType, price, quantity, conditionID, conditionPriceInfo, emDate,
        orderNumber;
    // The codes behind the side and basis texts, as received ("1" buy / open, "2" sell / close).
    QString sideCode, basisCode;
};

class M3ConditionRules {
public:
    // The kinds of the profile's form; without a table of its own, in button order: buy
    // open, sell open, buy close, sell close.
    static QList<M3ConditionKind> kindsOf(const M3TradeProfile& profile);

    // The key of the first check the ticket fails, or an empty string when it passes.
    // info null (no commodity listed) fails the first check. Unlike a plain order, the
    // quantity step is judged before the quantity is found missing.
    static QString firstFailure(const M3ConditionTicket& ticket, const M3Trade_CommodityQueryRepRecVO* info,
                                const QStringList& directFirmBreeds);

    // "conditionorder" of a ticket: the texts as typed, the condition on the commodity.
    static void fillRequest(M3Trade_ConditionOrderRequsetVO& request, const M3ConditionTicket& ticket,
                            const QString& commodityID);

    // The condition as one text: the price kind's text, the operator's and the price
    // padded to two decimals; a code the tables do not know adds no text.
    static QString conditionText(const SelectItems& priceKinds, const SelectItems& operators, const QString& conType,
                                 const QString& conOperator, const QString& conPrice);

    // The confirmation card: name, ID, quantity, price, the condition alone on its line,
    // the expiry day, in the side's colour.
    static UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, const M3ConditionTicket& ticket,
                                                           const QString& commodityName, const QString& commodityID,
                                                           const QString& conditionShown,
                                                           std::function<void()> confirm);

    // The rows of the pending orders (status "1") of the cache, in its order.
    struct RowTexts {
        QMap<QString, QString> names;   // commodity ID -> name
        SelectItems bsFlags, orderTypes, priceKinds, operators;
    };
    static QList<M3ConditionRow> pendingRows(const QList<std::shared_ptr<const Record>>& cache, const RowTexts& texts);
};

} // namespace qorv
