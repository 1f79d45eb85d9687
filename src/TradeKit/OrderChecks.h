#pragma once
// The checks an order form runs when the trader presses its submit button, in the order
// the trader meets them, and the confirmation card of an order. The M6 and M3 forms read
// their commodity rows into OrderLimits; the rules themselves exist once.
#include "TradeKit/OrderSideTable.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace qorv {

class Bundle;
class UtilTradeOrderAlertViewController;

// A commodity's figures as the checks read them (texts as received, read as doubles).
struct OrderLimits {
    QString downLim, upLim, tick;
    // The quantity step, on markets that have one.
    std::optional<QString> quantityStep;
    // Whether the trade mode lets this side open (or close) the commodity.
    bool permitted = true;
};

namespace OrderChecks {

// The string key of the first check the ticket fails, or an empty string when it passes.
// limits is null when the form has no commodity: the first check fails then.
QString firstFailure(const OrderTicket& ticket, const OrderLimits* limits);

// The price checks: a positive decimal inside the limits, on the tick.
QString priceFailure(const QString& price, const OrderLimits& limits);

// The quick order panel's checks: the price checks, then the quantity (a whole number of
// the quantity step where limits carry one, present, under ten characters); a sell may
// not exceed the available quantity the panel shows ("moneyNotEnough" opening,
// "stockNotEnough" closing) when that quantity reads ("--" or an empty label is no bound:
// the centre checks the order), a buy is left to the server; last, the trade mode. No
// commodity check.
QString quickPanelFailure(OrderSide side, bool opening, const QString& price, const QString& quantity,
                          const QString& availableText, const OrderLimits& limits);

// The close fields of an order: the close mode, the holding-time flag ("1" today's, "2"
// earlier holdings) for mode "2" and the holding price for mode "3". An open, or a mode
// that does not use a field, leaves it unset, so it goes out empty in its place.
struct CloseFields {
    QString mode, timeFlag, price;
};
CloseFields closeFields(const OrderTicket& ticket);

// The confirmation card of an order, in the side's colour: name, ID, quantity and the
// price as it goes out; confirm runs on the confirm button (cancelling does nothing).
UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, OrderSide side, bool opening,
                                                const QString& commodityName, const QString& commodityID,
                                                const QString& quantity, const QString& price,
                                                std::function<void()> confirm);

// The same with the card's title and confirm keys named (a kind of close of its own).
UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, OrderSide side, const QString& titleKey,
                                                const QString& confirmKey, const QString& commodityName,
                                                const QString& commodityID, const QString& quantity,
                                                const QString& price, std::function<void()> confirm);

// The pick button's confirmation: the same rows on either side and kind, its own title
// and confirm keys, in the pick colour.
UtilTradeOrderAlertViewController* pickConfirmation(const Bundle& bundle, const QString& commodityName,
                                                    const QString& commodityID, const QString& quantity,
                                                    const QString& price, std::function<void()> confirm);
inline const QColor kPickColour{255, 128, 0};

} // namespace OrderChecks

} // namespace qorv
