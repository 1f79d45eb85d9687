/*
 * Draws text in one font and colour, fitted to the widget's current size. Setters store state and
 * ask for a repaint, while painting, effectiveFont() and shownLines() go through shown(), so what
 * is reported is what is drawn. The size hint measures the full font, so a label allowed to shrink
 * still asks its layout for the unshrunk width.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"

#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>

namespace qorv {

Label::Label(QWidget* parent) : QWidget(parent), font_(Fonts::system(17))
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent)
{
    text_ = text;
}

void Label::setText(const QString& text)
{
    // Null and empty strings compare equal in Qt, so the extra check lets a change between the two
    // through to text().
    if (text == text_ && text.isNull() == text_.isNull()) return;
    text_ = text;
    // Only a layout reads the new size hint; a label placed by hand (the rows of a long
    // board) would post its parent a layout request per changed text, and every one of
    // them is weighed against all the events still queued.
    if (const QWidget* parent = parentWidget(); parent && parent->layout()) updateGeometry();
    update();
}

void Label::setLabelFont(const QFont& font) { font_ = font; updateGeometry(); update(); }
void Label::setTextColor(const QColor& color) { color_ = color; update(); }
void Label::setAlignment(Qt::Alignment horizontal) { align_ = horizontal & Qt::AlignHorizontal_Mask; update(); }
void Label::setNumberOfLines(int lines) { lines_ = qMax(0, lines); updateGeometry(); update(); }
void Label::setAdjustsFontSizeToFitWidth(bool shrink) { shrink_ = shrink; update(); }

void Label::setShadow(const QColor& color, const QPointF& offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
    update();
}

Label::Shown Label::shown() const
{
    // Fitting needs one line and some width. Otherwise the text goes out whole in the full font,
    // and wrapping is left to the flags paintEvent() passes.
    if (text_.isEmpty() || lines_ != 1 || width() <= 0) return {font_, {text_}};
    TextLayoutCache::OneLine line = TextLayoutCache::oneLine(font_, text_, size(), shrink_, minScale_);
    return {line.font, line.lines};
}

QFont Label::effectiveFont() const
{
    return shown().font;
}

QStringList Label::shownLines() const
{
    return shown().lines;
}

QSize Label::sizeHint() const
{
    QFontMetricsF fm(font_);
    // toSize() rounds to the nearest pixel, so the added one keeps the hint from falling short: an
    // advance of 40.4 gives 40, then 41.
    if (lines_ == 1) return QSizeF(fm.horizontalAdvance(text_), fm.height()).toSize() + QSize(1, 1);
    const int w = width() > 0 ? width() : 200;
    QRectF r = fm.boundingRect(QRectF(0, 0, w, 10000), Qt::TextWordWrap, text_);
    return r.size().toSize() + QSize(1, 1);
}

void Label::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Shown shown = this->shown();
    p.setFont(shown.font);
    const QRectF r = rect();
    const int flags = int(align_) | Qt::AlignVCenter | (lines_ == 1 ? Qt::TextSingleLine : Qt::TextWordWrap);
    const TextLayoutCache::OneLine drawn{shown.font, shown.lines};
    // A shadow colour never set is invalid and skips this. The shadow is drawn first so that the
    // text covers it.
    if (shadowColor_.isValid() && shadowColor_.alpha() > 0) {
        p.setPen(shadowColor_);
        TextLayoutCache::drawLines(p, r.translated(shadowOffset_), flags, drawn);
    }
    p.setPen(color_);
    TextLayoutCache::drawLines(p, r, flags, drawn);
}

} // namespace qorv
