#include "TradeKit/QuickOrderViews.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/OrderSideTable.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qorv {

QuickOrderViews::QuickOrderViews(QWidget* panel)
    : nameLabel(new Label(panel)), traderLabel(new Label(panel)), canTradeName(new Label(panel)),
      canTrade(new Label(panel)), priceBox(new QWidget(panel)), quantityBox(new QWidget(panel)),
      priceTF(new TextField(priceBox)), quantityTF(new TextField(quantityBox)), rbBtn(new Button(panel)),
      rotBtn(new Button(panel)), reduceBtn(new Button(QStringLiteral("-"), quantityBox)),
      addBtn(new Button(QStringLiteral("+"), quantityBox)), lowestBtn(new Button(panel)), highestBtn(new Button(panel)),
      submitBtn(new Button(panel)), cancelBtn(new Button(panel))
{
}

QColor QuickOrderViews::sideColour(qint64 buyOrSell)
{
    if (buyOrSell == 0) return OrderSideTable::of(OrderSide::Buy).colour;
    if (buyOrSell == 1) return OrderSideTable::of(OrderSide::Sell).colour;
    return kNeutral;
}

void QuickOrderViews::setUp(const Bundle& bundle, qint64 buyOrSell, const QString& marketName, const QString& traderID)
{
    bundle_ = bundle;
    buyOrSell_ = buyOrSell;
    opening_ = true;
    for (Button* b : {lowestBtn, highestBtn}) {
        b->setContentAlignment(Qt::AlignLeft);
        b->setTitleLeftInset(3);
        QFont f(QStringLiteral("HelveticaNeue"));
        f.setPixelSize(11);
        b->setTitleFont(f);
    }
    keypad = new QuantityKeypad(
        quantityTF, 0, [](TextField* f) { qDebug("text   %s", qPrintable(f->text())); }, bundle);
    keypad->releaseEditingRole();
    InputViews::setInputView(quantityTF, keypad);
    // The panel sits along the bottom of the screen it is embedded in: the keypad opens above
    // the whole panel, not over its price field just above the quantity.
    InputViews::setInputClearance(quantityTF, nameLabel->parentWidget());

    traderLabel->setText(QStringLiteral("%1  %2").arg(marketName, traderID));
    traderLabel->setAlignment(Qt::AlignRight);
    traderLabel->setAdjustsFontSizeToFitWidth(true);
    priceTF->setAlignment(Qt::AlignCenter);
    quantityTF->setAlignment(Qt::AlignCenter);
    priceTF->setKeyboardType(TextField::KeyboardType::DecimalPad);
    if (buyOrSell == 0 || buyOrSell == 1) {
        const OrderSideTable& s = OrderSideTable::of(buyOrSell == 0 ? OrderSide::Buy : OrderSide::Sell);
        rbBtn->setTitle(bundle.localizedString(s.openKey));
        rotBtn->setTitle(bundle.localizedString(s.closeKey));
        priceTF->setPlaceholderText(bundle.localizedString(s.priceKey));
        quantityTF->setPlaceholderText(bundle.localizedString(s.quantityKey));
        for (QWidget* box : {priceBox, quantityBox}) {
            Layer::of(box)->setBorderWidth(1);
            Layer::of(box)->setBorderColor(s.colour);
        }
        reduceBtn->setBackgroundColor(s.colour);
        addBtn->setBackgroundColor(s.colour);
        // The steps stand on the side's colour: their signs are white on it.
        reduceBtn->setTitleColor(Qt::white);
        addBtn->setTitleColor(Qt::white);
    }
    canTradeName->setText(bundle.localizedString(QStringLiteral("ableSettleBasis1")));
    // The price field lets anything through; the quantity takes one digit at a time.
    OrderInputFilter::attach(quantityTF, OrderInputFilter::Field::Quantity);
    submitBtn->setTitle(bundle.localizedString(QStringLiteral("confirmButtonTitile")));
    submitBtn->setTitleColor(Qt::white);
    cancelBtn->setTitle(bundle.localizedString(QStringLiteral("cancelButtonTitile")));
    Layer::of(cancelBtn)->setBorderWidth(1);
    Layer::of(cancelBtn)->setBorderColor(kNeutral);
}

void QuickOrderViews::layout(qreal w, const Bundle& bundle)
{
    const qreal half = (w - 30) / 2;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) { View::setFrame(v, QRectF(x, y, width, height)); };
    // The market and trader are read whole, right-aligned; the commodity takes the rest of
    // the line and shrinks its font to fit (never to less than a third of the line). Halves
    // cut a market's name short.
    const qreal line = w - 30;
    const qreal traderWidth = std::clamp<qreal>(
        std::ceil(QFontMetricsF(traderLabel->labelFont()).horizontalAdvance(traderLabel->text())) + 2, 0, line * 2 / 3);
    place(nameLabel, 10, 4, line - traderWidth, 24);
    place(traderLabel, w - 10 - traderWidth, 4, traderWidth, 24);
    place(rbBtn, 10, 32, half, 30);
    place(rotBtn, 20 + half, 32, half, 30);
    place(priceBox, 10, 70, w - 20, 32);
    place(priceTF, 0, 0, w - 20, 32);
    const QFontMetricsF metrics(lowestBtn->titleFont());
    place(lowestBtn, 10, 104, metrics.horizontalAdvance(lowestBtn->title()) + 10, 20);
    const qreal highWidth = metrics.horizontalAdvance(highestBtn->title()) + 10;
    place(highestBtn, w - 10 - highWidth, 104, highWidth, 20);
    place(quantityBox, 10, 128, w - 20, 32);
    place(reduceBtn, 0, 0, 32, 32);
    place(quantityTF, 32, 0, w - 84, 32);
    place(addBtn, w - 52, 0, 32, 32);
    // The caption switches between opening and closing and the quantity arrives later: both
    // get room for what they can hold in their own fonts, so neither is cut short.
    const QFontMetricsF captionMetrics(canTradeName->labelFont());
    const qreal captionWidth =
        std::max(captionMetrics.horizontalAdvance(bundle.localizedString(QStringLiteral("ableSettleBasis1"))),
                 captionMetrics.horizontalAdvance(bundle.localizedString(QStringLiteral("ableSettleBasis2")))) + 5;
    place(canTradeName, 10, 164, captionWidth, 20);
    place(canTrade, 10 + captionWidth, 164, std::max<qreal>(0, w - 20 - captionWidth), 20);
    place(submitBtn, 10, 190, half, 34);
    place(cancelBtn, 20 + half, 190, half, 34);
}

void QuickOrderViews::changeBtnColor(bool opening, qint64 buyOrSell, const Bundle& bundle)
{
    const QColor colour = sideColour(buyOrSell);
    (opening ? rbBtn : rotBtn)->setBackgroundColor(colour);
    (opening ? rbBtn : rotBtn)->setTitleColor(Qt::white);
    (opening ? rotBtn : rbBtn)->setBackgroundColor(kNeutral);
    // The button not chosen stands on the neutral grey: a dark title reads on it.
    (opening ? rotBtn : rbBtn)->setTitleColor(kUnchosenTitle);
    canTradeName->setText(
        bundle.localizedString(opening ? QStringLiteral("ableSettleBasis1") : QStringLiteral("ableSettleBasis2")));
}

void QuickOrderViews::changeSubmitBtn(qint64 buyOrSell)
{
    const bool ready = (!actions_.maySubmit || actions_.maySubmit()) && !quantityTF->text().isEmpty() &&
                       !priceTF->text().isEmpty();
    submitBtn->setBackgroundColor(ready ? arrangement_.submitColour.value_or(sideColour(buyOrSell)) : kNeutral);
    submitBtn->setEnabled(ready);
    // A cancel button that closes always reacts; one that submits waits like the submit.
    if (secondSubmits()) {
        cancelBtn->setBackgroundColor(ready ? arrangement_.secondColour : kNeutral);
        cancelBtn->setEnabled(ready);
    }
}

void QuickOrderViews::arrange(const Arrangement& arrangement)
{
    arrangement_ = arrangement;
    if (!arrangement_.submitTitle.isEmpty()) submitBtn->setTitle(arrangement_.submitTitle);
    if (secondSubmits()) {
        cancelBtn->setTitle(arrangement_.secondTitle);
        View::setTag(cancelBtn, 2);
        cancelBtn->setTitleColor(Qt::white);
        Layer::of(cancelBtn)->setBorderWidth(0);
    } else {
        View::setTag(cancelBtn, 1);
        cancelBtn->setBackgroundColor(Qt::white);
        cancelBtn->setEnabled(true);
    }
    changeSubmitBtn();
}

void QuickOrderViews::reduceQuantity()
{
    quantityTF->setText(OrderInputFilter::quantityDown(quantityTF->text()));
}

void QuickOrderViews::addQuantity()
{
    quantityTF->setText(OrderInputFilter::quantityUp(quantityTF->text()));
}

void QuickOrderViews::connectActions(QObject* context, Actions actions)
{
    actions_ = std::move(actions);
    QObject::connect(keypad, &QuantityKeypad::numberDidChange, context, [this] { changeSubmitBtn(); });
    for (TextField* f : {priceTF, quantityTF})
        QObject::connect(f, &QLineEdit::textChanged, context, [this] { changeSubmitBtn(); });
    QObject::connect(priceTF, &TextField::didEndEditing, context, [this] {
        if (actions_.priceEditingEnded) actions_.priceEditingEnded();
        if (actions_.searchQuantity) actions_.searchQuantity();
    });
    QObject::connect(rbBtn, &Button::clicked, context, [this] { openClicked(); });
    QObject::connect(rotBtn, &Button::clicked, context, [this] { closeClicked(); });
    QObject::connect(reduceBtn, &Button::clicked, context, [this] {
        reduceQuantity();
        changeSubmitBtn();
    });
    QObject::connect(addBtn, &Button::clicked, context, [this] {
        addQuantity();
        changeSubmitBtn();
    });
    QObject::connect(lowestBtn, &Button::clicked, context, [this] { takeLimit(lowestBtn); });
    QObject::connect(highestBtn, &Button::clicked, context, [this] { takeLimit(highestBtn); });
    QObject::connect(submitBtn, &Button::clicked, context, [this] {
        if (actions_.submit) actions_.submit();
    });
    QObject::connect(cancelBtn, &Button::clicked, context, [this] {
        if (secondSubmits()) {
            if (actions_.secondSubmit) actions_.secondSubmit();
        } else if (actions_.close) {
            actions_.close();
        }
    });
    changeSubmitBtn();
    changeBtnColor();
}

void QuickOrderViews::openClicked()
{
    opening_ = true;
    if (TradeValidatorRules::isDoubleValue(priceTF->text())) {
        if (actions_.searchQuantity) actions_.searchQuantity();
    } else {
        // A close's answer still out no longer fits the basis.
        if (actions_.forgetQuantity) actions_.forgetQuantity();
        canTrade->setText(QString());
    }
    changeBtnColor();
}

void QuickOrderViews::closeClicked()
{
    opening_ = false;
    if (actions_.searchQuantity) actions_.searchQuantity();
    changeBtnColor();
}

void QuickOrderViews::takeLimit(Button* limit)
{
    // The title shows the limit as the centre wrote it ("5,611.00"); the field takes the
    // number. A limit that did not read ("--") is no price to take.
    const std::optional<QString> price = limit ? FieldFigure::figure(limit->title()) : std::nullopt;
    if (!price) return;
    priceTF->setText(*price);
    if (actions_.searchQuantity) actions_.searchQuantity();
    changeSubmitBtn();
}

void QuickOrderViews::takeTappedPrice(const QString& price)
{
    // The quotation screen hands the level as it shows it, with the commodity's own
    // decimals (not a reply's text): it goes in as handed, padded to two decimals.
    if (!(AmountFormat::readNumber(price) > 0)) return;
    priceTF->setText(AmountFormat::confirmedPrice(price.trimmed()));
    if (TradeValidatorRules::isDoubleValue(priceTF->text()) && actions_.searchQuantity) actions_.searchQuantity();
}

void QuickOrderViews::changeBtnColor()
{
    if (bundle_) changeBtnColor(opening_, buyOrSell_, *bundle_);
}

void QuickOrderViews::changeSubmitBtn()
{
    changeSubmitBtn(buyOrSell_);
}

} // namespace qorv
