#pragma once
// What differs between the buy and the sell order form and page of a trade template: the
// side's wire sign, its cell and page roles, the hand-over keys, the colours and the string
// keys of its buttons and confirmation. The M6 and M3 time-bargain forms read the same
// rows; a template whose twins differ builds a table of its own.
#include "TradeKit/TradePermission.h"

#include <QColor>
#include <QString>
#include <memory>

namespace qorv {

class ResponseVO;

struct OrderSideTable {
    OrderSide side;
    QString sign;                 // "1" buy, "2" sell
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
    // A form whose closes of earlier days' holdings are a kind of their own: its button,
    // confirmation title and confirm keys.
    QString turnKey, turnTitleKey, turnConfirmKey;

    static const OrderSideTable& of(OrderSide side);
};

// The typed order as a form holds it when the trader presses the submit button.
struct OrderTicket {
    QString commodityText;   // the commodity field
    QString price;
    QString quantity;
    QString assignedPrice;   // the appointed-price field
    bool opening = true;
    QString closeMode = QStringLiteral("1");   // "1" any holding, "2" by holding time, "3" by holding price
    int assignedTime = 1;                      // 1 today's holdings, 2 earlier ones
    // OPT on a market whose orders carry it ("1" a listing, "2" a pick); empty: not sent.
    QString orderMode;
};

// The send buttons an order form offers: the submit button (an order, or a listing on a
// listing market) and the pick button (takes listed quantity of the other side).
struct OrderFormButtons {
    bool submit = true;
    bool pick = false;
    QString submitTitleKey;   // empty: the side's own title
};

// A listing market's answer to the quick panel's set-up query: the buttons the side gets,
// or the refusal the module shows (the buttons then stay as answered).
struct QuickPanelSetUp {
    OrderFormButtons buttons;
    std::shared_ptr<const ResponseVO> refusal;
    qint64 code = 0;
    QString message;
};

} // namespace qorv
