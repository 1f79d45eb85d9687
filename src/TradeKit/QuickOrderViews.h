#pragma once
// The widgets of a quick order panel and how they stand, shared by every template's
// panel: the commodity and trader line, the open and close buttons, the price field with
// the two limit buttons under it, the quantity field between minus and plus, the maximum
// quantity with its caption, and the submit and cancel buttons. The panel owns the
// behaviour (requests, checks, orders); this class builds, lays out and colours.
#include "TradeKit/TradePermission.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace qorv {

class Bundle;
class Button;
class Label;
class QuantityKeypad;
class TextField;

class QuickOrderViews {
public:
    static inline const QColor kNeutral{166, 166, 166};
    static inline const QColor kUnchosenTitle{51, 51, 51};

    // The widgets, as children of panel; nothing is set up yet.
    explicit QuickOrderViews(QWidget* panel);

    // The panel's loading: the limit buttons' look, the keypad on the quantity field (its
    // maximum 0 until the first answer), the trader line, the side's texts and colours
    // (buyOrSell 0 buy, 1 sell; another value keeps the neutral look), the field filters
    // and the caption of opening.
    void setUp(const Bundle& bundle, qint64 buyOrSell, const QString& marketName, const QString& traderID);
    // Places every widget across width.
    void layout(qreal width, const Bundle& bundle);
    // The chosen basis's button in the side's colour, the other grey; the caption.
    void changeBtnColor(bool opening, qint64 buyOrSell, const Bundle& bundle);
    // The submit button takes touches, in the side's colour, once price and quantity are typed.
    void changeSubmitBtn(qint64 buyOrSell);
    // The quantity one down (not below 1) or one up.
    void reduceQuantity();
    void addQuantity();
    // The side's colour; the neutral grey for another value.
    static QColor sideColour(qint64 buyOrSell);

    Label *nameLabel, *traderLabel, *canTradeName, *canTrade;
    QWidget *priceBox, *quantityBox;
    TextField *priceTF, *quantityTF;
    Button *rbBtn, *rotBtn, *reduceBtn, *addBtn, *lowestBtn, *highestBtn, *submitBtn, *cancelBtn;
    QuantityKeypad* keypad = nullptr;
};

} // namespace qorv
