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

QFont Label::effectiveFont() const
{
    if (!shrink_ || lines_ != 1 || text_.isEmpty() || width() <= 0) return font_;
    return TextLayoutCache::fittedFont(font_, text_, width(), minScale_);
}

QSize Label::sizeHint() const
{
    QFontMetricsF fm(font_);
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
    const QFont f = effectiveFont();
    p.setFont(f);
    const QRectF r = rect();
    int flags = int(align_) | Qt::AlignVCenter;
    QString shown = text_;
    if (lines_ == 1) {
        flags |= Qt::TextSingleLine;
        // A text that does not fit even at the smallest scale it may shrink to is elided, so
        // the cut shows rather than being clipped unseen.
        if (!shrink_ || TextLayoutCache::horizontalAdvance(f, text_) > r.width())
            shown = TextLayoutCache::elidedText(f, text_, Qt::ElideRight, r.width());
    } else {
        flags |= Qt::TextWordWrap;
    }
    if (shadowColor_.isValid() && shadowColor_.alpha() > 0) {
        p.setPen(shadowColor_);
        TextLayoutCache::drawText(p, r.translated(shadowOffset_), flags, shown);
    }
    p.setPen(color_);
    TextLayoutCache::drawText(p, r, flags, shown);
}

} // namespace qorv
