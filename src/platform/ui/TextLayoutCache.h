#pragma once
// Text drawn by labels and buttons, laid out once per text, font and box and drawn from the
// kept layout on every later paint: a board of a few hundred labels repaints them all on a
// refresh, mostly with texts it has shown before, and shaping each text again on every
// paint is what such a redraw spent its time on. What is drawn is what
// QPainter::drawText(rect, flags, text) draws.
//
// The layouts live in one cache for the GUI thread, shared by every widget (a caption shown
// on thirty rows is laid out once); a paint from another thread lays out afresh.
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace qorv::TextLayoutCache {

// Draws text in the painter's current font and pen, as p.drawText(rect, flags, text) does.
// Flags: a horizontal alignment, Qt::AlignVCenter/AlignTop/AlignBottom, and either
// Qt::TextSingleLine or Qt::TextWordWrap; any other flag or text the kept layout does not
// reproduce (tabs, trailing spaces, a font with decorations) is handed to drawText itself.
void drawText(QPainter& p, const QRectF& rect, int flags, const QString& text);

// QFontMetricsF(font).horizontalAdvance(text), kept per text and font.
qreal horizontalAdvance(const QFont& font, const QString& text);

// QFontMetricsF(font).elidedText(text, mode, width), kept per text, font, mode and width.
QString elidedText(const QFont& font, const QString& text, Qt::TextElideMode mode, qreal width);

// The font a one-line text shrinking to fit is drawn in: font, or smaller in half steps
// (down to minScale of it) until text fits width.
QFont fittedFont(const QFont& font, const QString& text, qreal width, qreal minScale);

// What a one-line label draws for text in a box: the text itself in font when it fits; a
// text that may shrink, in the fitted font (down to minScale of font); any other text too
// wide, cut with an ellipsis. A figure (digits with the signs, points, commas, '/' and '%'
// figures are written with) is never cut: an ellipsis would hide the digits that tell one
// quantity from another. Too wide, it shrinks until it fits whole, and where the box is tall
// enough breaks over lines (after the '/' of a pair first) rather than shrink past half its
// font to a hairline on one line.
struct OneLine {
    QFont font;
    QStringList lines;   // top to bottom; one unless a figure breaks
};
OneLine oneLine(const QFont& font, const QString& text, const QSizeF& box, bool shrinks, qreal minScale);
// Draws them in rect with the painter's pen: one line over the whole rect, or a figure's
// lines one under another as one block centred in it. The painter's font is set to theirs.
void drawLines(QPainter& p, const QRectF& rect, int flags, const OneLine& shown);

} // namespace qorv::TextLayoutCache
