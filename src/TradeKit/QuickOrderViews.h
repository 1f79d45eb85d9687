#pragma once
// The widgets of a quick order panel and what they do on their own, shared by every
// template's panel: the commodity and trader line, the open and close buttons (the basis),
// the price field with the two limit buttons under it, the quantity field between minus
// and plus, the maximum quantity with its caption, and the submit and cancel buttons. The
// panel owns the requests, checks and orders and hands them in as actions; this class
// builds, lays out, colours, and keeps the basis and the submit state.
//
// By default the submit button places the side's order in the side's colour and the cancel
// button closes the panel. A panel whose market decides its buttons arranges them: the
// submit button's title and colour, and the cancel button turned into a second submit
// with a title and colour of its own; a submit-state hook keeps both inactive until the
// panel may send (e.g. while the market's answer is still out).
#include "TradeKit/TradePermission.h"
#include "platform/ui/Bundle.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace qorv {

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
    // The submit button (and an arranged second submit) takes touches, in its colour, once
    // price and quantity are typed and the submit-state hook allows.
    void changeSubmitBtn(qint64 buyOrSell);
    // The quantity one down (not below 1) or one up.
    void reduceQuantity();
    void addQuantity();
    // The side's colour; the neutral grey for another value.
    static QColor sideColour(qint64 buyOrSell);

    // What the panel does for the widgets.
    struct Actions {
        std::function<void()> searchQuantity;    // asks the maximum quantity for the form as typed
        std::function<void()> forgetQuantity;    // drops a maximum-quantity answer still out
        std::function<void()> submit;            // the submit button
        std::function<void()> close;             // the cancel button
        std::function<void()> priceEditingEnded; // before the quantity is asked again
        std::function<void()> secondSubmit;      // the cancel button, while arranged as a second submit
        std::function<bool()> maySubmit;         // empty or true: the buttons react once price and quantity hold text
    };
    // How the submit and cancel buttons stand (see the header's note).
    struct Arrangement {
        QString submitTitle;                 // empty: the confirm title
        std::optional<QColor> submitColour;  // when it reacts; none: the side's colour
        QString secondTitle;                 // set: the cancel button is a second submit
        QColor secondColour;
    };
    // Applies the arrangement and the submit state it leads to; the cancel button's tag is
    // 2 while it submits, 1 while it closes.
    void arrange(const Arrangement& arrangement);
    bool secondSubmits() const { return !arrangement_.secondTitle.isEmpty(); }
    // Wires the buttons and fields to the basis, the limits, the steps and the actions;
    // after setUp(), with context the panel.
    void connectActions(QObject* context, Actions actions);
    // The settle basis: "1" open, "2" close; starts open.
    QString delegateType() const { return opening_ ? QStringLiteral("1") : QStringLiteral("2"); }
    bool opening() const { return opening_; }
    // Open: the maximum is asked when the price is a valid one, else its label empties.
    void openClicked();
    // Close: the maximum is asked at once.
    void closeClicked();
    // A limit button's title into the price; the maximum is asked again.
    void takeLimit(Button* limit);
    // A tapped quotation price (the text of the number, above 0): shown padded to two
    // decimals at most, and the maximum asked when it is a valid price.
    void takeTappedPrice(const QString& price);
    void changeBtnColor();
    void changeSubmitBtn();

    Label *nameLabel, *traderLabel, *canTradeName, *canTrade;
    QWidget *priceBox, *quantityBox;
    TextField *priceTF, *quantityTF;
    Button *rbBtn, *rotBtn, *reduceBtn, *addBtn, *lowestBtn, *highestBtn, *submitBtn, *cancelBtn;
    QuantityKeypad* keypad = nullptr;

private:
    std::optional<Bundle> bundle_;
    qint64 buyOrSell_ = -1;
    bool opening_ = true;
    Actions actions_;
    Arrangement arrangement_;
};

} // namespace qorv
