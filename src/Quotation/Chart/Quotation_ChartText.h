#pragma once
// Texts, fonts and colours the chart drawers share.
#include "Quotation/Quotation_RHColor.h"

#include <QColor>
#include <QFont>
#include <QString>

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
// The font lowered a point at a time while text is wider than maxWidth, stopping at the
// display tools' floor, where a text that still does not fit is drawn anyway: an empty
// or narrow room would otherwise shrink it forever.
QFont shrinkToWidth(const QString& text, const QFont& font, qreal maxWidth);
} // namespace Quotation_ChartText

} // namespace qorv
