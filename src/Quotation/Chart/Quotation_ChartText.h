#pragma once
// Texts, fonts and colours the chart drawers share.
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_RHColor.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace Quotation_ChartText {
// The text behind a key of the quotation bundle.
QString text(const char* key);
// The system font at a chart size scaled by the user's text size.
QFont scaledFont(float size);
// The colour of a role in the current scheme.
QColor color(Quotation_RHColor::Role role);
// The colour of a value against its reference: rise, fall or unchanged.
QColor priceColor(double value, double reference);
// A drawing position truncated toward zero to a whole point. A figure that is no number
// (a price sent as a word) or beyond any screen is 0 or the nearest bound, never a value
// the conversion leaves undefined.
inline qint64 trunc64(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double kBound = 9.0e18;   // inside qint64, which holds ±9.22e18
    return static_cast<qint64>(std::trunc(std::clamp(v, -kBound, kBound)));
}
// The size a font was made with (fonts are sized in pixels: points of the phone).
qreal sizeOf(const QFont& font);
// The width of a text laid out in the font.
qreal widthOf(const QString& text, const QFont& font);
// Index commodities (status 2 or 3) have no order book and no tick direction.
bool isIndex(const Quotation_CommodityProperty* property);
// The font lowered a point at a time while text is wider than maxWidth, stopping at the
// display tools' floor, where a text that still does not fit is drawn anyway: an empty
// or narrow room would otherwise shrink it forever.
QFont shrinkToWidth(const QString& text, const QFont& font, qreal maxWidth);
// The contrast of two opaque colours by their relative luminance: 1 for alike, 21 for
// black on white.
double contrast(const QColor& a, const QColor& b);
// A ground to lay under thin marks of a scheme colour that hardly shows on the chart's
// background (cyan on white): the mark's own hue, darkened on a light background or
// lightened on a dark one until it reads at 3:1. Invalid when the mark reads already.
QColor groundFor(const QColor& mark, const QColor& background);
} // namespace Quotation_ChartText

} // namespace qorv
