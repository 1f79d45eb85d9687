#include "platform/ui/Label.h"

#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"

#include <QFontInfo>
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

namespace {

// A figure breaks over at most this many lines; more would no longer read as one number.
constexpr int kMostFigureLines = 4;

// Whether the text is a figure: ASCII digits with the characters figures are written with.
bool isFigure(const QString& text)
{
    static const QString marks = QStringLiteral("+-.,/%");
    bool digit = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digit = true;
        else if (!marks.contains(c)) return false;
    }
    return digit;
}

// The ways a figure may break into so many lines: even pieces and, for a pair "a/b" on two
// lines, after its '/'.
QList<QStringList> breaksOf(const QString& text, int lines)
{
    const qsizetype n = text.size();
    if (lines > n) return {};
    QStringList even;
    qsizetype at = 0;
    for (int i = 0; i < lines; ++i) {
        const qsizetype next = n * (i + 1) / lines;
        even << text.mid(at, next - at);
        at = next;
    }
    QList<QStringList> out;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (lines == 2 && slash > 0 && slash + 1 < n) out.append(QStringList{text.left(slash + 1), text.mid(slash + 1)});
    out.append(even);
    return out;
}

int pixelsOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont withPixels(const QFont& font, int pixels)
{
    QFont f = font;
    f.setPixelSize(qMax(1, pixels));
    return f;
}

// The largest size, up to the font's own, at which every line fits the box's width and the
// lines, one under another, its height (a single line is centred as any other text).
int fittingPixels(const QFont& font, const QStringList& lines, const QSizeF& box)
{
    for (int pixels = pixelsOf(font); pixels > 1; --pixels) {
        const QFont f = withPixels(font, pixels);
        if (lines.size() > 1 && QFontMetricsF(f).height() * lines.size() > box.height()) continue;
        bool fits = true;
        for (const QString& line : lines) fits = fits && TextLayoutCache::horizontalAdvance(f, line) <= box.width();
        if (fits) return pixels;
    }
    return 1;
}

} // namespace

Label::Shown Label::shown() const
{
    if (text_.isEmpty() || lines_ != 1 || width() <= 0) return {font_, {text_}};
    const QFont f = shrink_ ? TextLayoutCache::fittedFont(font_, text_, width(), minScale_) : font_;
    const bool fits = TextLayoutCache::horizontalAdvance(f, text_) <= width();
    const bool figure = isFigure(text_);
    // A text that fits keeps its one line; a figure shrunk past half its font may read
    // larger over lines.
    if (fits && (!figure || pixelsOf(f) * 2 >= pixelsOf(font_))) return {f, {text_}};
    // A text that does not fit even at the smallest scale it may shrink to is elided, so
    // the cut shows rather than being clipped unseen.
    if (!figure) return {f, {TextLayoutCache::elidedText(f, text_, Qt::ElideRight, width())}};
    // One line shrunk, as far as half the font; else a pair over two lines, held over free,
    // as far as half the font; else whichever way shows the digits largest.
    const int half = (pixelsOf(font_) + 1) / 2;
    QList<QStringList> ways{QStringList{text_}};
    for (int lines = 2; lines <= kMostFigureLines; ++lines) ways += breaksOf(text_, lines);
    Shown best{withPixels(font_, 1), {text_}};
    int bestPixels = 0;
    for (qsizetype i = 0; i < ways.size(); ++i) {
        const int pixels = fittingPixels(font_, ways.at(i), size());
        const bool pair = ways.at(i).size() == 2 && ways.at(i).first().endsWith(QLatin1Char('/'));
        if ((i == 0 || pair) && pixels >= half) return {withPixels(font_, pixels), ways.at(i)};
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = {withPixels(font_, pixels), ways.at(i)};
        }
    }
    return best;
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
    // A figure's pieces stand one under another, centred as one block.
    const qreal lineHeight = shown.lines.size() > 1 ? QFontMetricsF(shown.font).height() : r.height();
    const qreal top = r.top() + (r.height() - lineHeight * shown.lines.size()) / 2;
    const auto draw = [&](const QPointF& offset) {
        for (qsizetype i = 0; i < shown.lines.size(); ++i)
            TextLayoutCache::drawText(p, QRectF(r.left(), top + i * lineHeight, r.width(), lineHeight).translated(offset),
                                      flags, shown.lines.at(i));
    };
    if (shadowColor_.isValid() && shadowColor_.alpha() > 0) {
        p.setPen(shadowColor_);
        draw(shadowOffset_);
    }
    p.setPen(color_);
    draw(QPointF());
}

} // namespace qorv
