#pragma once
// What an M6 order form computes, apart from its widgets: the side table that makes the
// buy and sell forms twins, the ordered checks of a typed order, the request it sends,
// the confirmation rows, and the look of the quotation and depth it shows.
#include "M6TradeTemplate/OrderEntry/M6TradePermission.h"
#include "TradeKit/DepthLayout.h"
#include "TradeKit/QuoteLook.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class Bundle;
class M6Trade_CommodityInfoResponseRecVO;
class M6Trade_OrderSubmitRequestVO;
class UtilTradeOrderAlertViewController;
struct M6TradeProfile;

// Everything that differs between the buy and the sell form and page.
struct M6OrderSideTable {
    M6OrderSide side;
    QString sign;                 // BS: "1" buy, "2" sell
    QString role;                 // "BuyOrderCell": the form's class role and cell identifier
    QString pageRole;             // "BuyOrderVC"
    QString quotationHandOver;    // "Trade_Buy": a quotation opened the module for this side
    QString holdingQuantityKey;   // quantity key of a holdings page's hand-over
    QString depthCellIdentifier;  // "BuyPriceCell"
    QString refreshName;          // "buy_refresh", after the module's notification prefix
    QColor colour;                // field borders and the confirm button
    QString openTitleKey, openConfirmKey, closeTitleKey, closeConfirmKey;
    QString openKey, closeKey;    // the open and close buttons' texts
    QString priceKey, quantityKey;   // placeholders of the quick panel's fields
    QString holdingCellIdentifier;   // the page's holding rows
    QString holdingTitleCellIdentifier;

    static const M6OrderSideTable& of(M6OrderSide side);
};

// The typed order as the form holds it when the trader presses the submit button.
struct M6OrderTicket {
    QString commodityText;   // the commodity field
    QString price;
    QString quantity;
    QString assignedPrice;   // the appointed-price field
    bool opening = true;
    QString closeMode = QStringLiteral("1");   // "1" normal, "2" appointed time, "3" appointed price
    int assignedTime = 1;                      // 1 today's holdings, 2 earlier ones
    // OPT on a market whose orders carry it ("1" a listing, "2" a pick); empty: not sent.
    QString orderMode;
};

class M6OrderRules {
public:
    // The string key of the first check the order fails, or an empty string when it
    // passes. info may be null (an empty commodity table): then the commodity field is
    // empty and the first check fails.
    static QString firstFailure(M6OrderSide side, const M6OrderTicket& ticket,
                                const M6Trade_CommodityInfoResponseRecVO* info, const QStringList& directFirmIDs);

    // The quick order panel's own checks: no commodity or step checks, but a sell may not
    // exceed the available quantity the panel shows.
    static QString quickPanelFailure(M6OrderSide side, bool opening, const QString& price, const QString& quantity,
                                     const QString& availableText, const M6Trade_CommodityInfoResponseRecVO& info,
                                     const QStringList& directFirmIDs);

    // The "order" request of a ticket: unused close fields stay unset (and go out empty).
    static void fillOrderRequest(M6Trade_OrderSubmitRequestVO& request, M6OrderSide side, const M6OrderTicket& ticket,
                                 const QString& commodityID);

    // The price shown in the confirmation (AmountFormat::confirmedPrice).
    static QString confirmedPrice(const QString& price);

    // Title and confirm-button keys of the confirmation.
    static QString confirmTitleKey(M6OrderSide side, bool opening);
    static QString confirmButtonKey(M6OrderSide side, bool opening);
    // The confirmation card of an order, in the side's colour: name, ID, quantity and the
    // price as it goes out; confirm runs on the confirm button (cancelling does nothing).
    static UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, M6OrderSide side, bool opening,
                                                           const M6Trade_CommodityInfoResponseRecVO& info,
                                                           const QString& quantity, const QString& price,
                                                           std::function<void()> confirm);
    // The pick button's confirmation: the same rows on either side and kind, its own
    // title and confirm keys, in the pick colour.
    static UtilTradeOrderAlertViewController* pickConfirmation(const Bundle& bundle,
                                                               const M6Trade_CommodityInfoResponseRecVO& info,
                                                               const QString& quantity, const QString& price,
                                                               std::function<void()> confirm);
    static inline const QColor kPickColour{255, 128, 0};
};

// The look of the quotation and depth a form shows.
using M6QuoteLook = QuoteLook;
using M6DepthLayout = DepthLayout;

} // namespace qorv
