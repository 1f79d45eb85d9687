#pragma once
// The look of the quotation an order form shows: the colour of a price against the
// previous settlement, a price label and the change of the last price.
#include <QColor>
#include <QPair>
#include <QString>

namespace qorv {

struct QuoteLook {
    // Above the previous settlement red, equal black, below green.
    static QColor priceColour(double price, double settlement);
    // A price label: the text as received when it reads other than 0, else "--" in black.
    static QPair<QString, QColor> priceText(const QString& price, double settlement);
    // The change of the last price against the previous settlement (ycp of the quotation;
    // infoSettlement of the commodity row): "--" when the last price or the row's
    // settlement reads 0 or any of the three does not read as a finite number, "0" when the
    // quotation's settlement is not above 0.
    static QPair<QString, QColor> changeText(const QString& last, const QString& ycp, const QString& infoSettlement);
};

} // namespace qorv
