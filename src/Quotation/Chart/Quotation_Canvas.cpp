#include "Quotation/Chart/Quotation_Canvas.h"

#include "Quotation/Quotation_CommonTools.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <QStringList>
#include <QTransform>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

// A chart repaints mostly the texts it showed last time (the quote header, the period, the
// axis labels), and shaping them again is a good part of a repaint. A text is shaped once
// per font and resolution and drawn from the kept line afterwards: the same glyphs at the
// same places as QPainter::drawText(point, text), which walks the same shaped items.
constexpr int kShapedTexts = 1024;

struct ShapedKey {
    QString text;
    QFont font;
    int dpi;
    bool operator==(const ShapedKey& o) const { return dpi == o.dpi && text == o.text && font == o.font; }
};

size_t qHash(const ShapedKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.dpi);
}

using ShapedTexts = QCache<ShapedKey, QTextLayout>;
ShapedTexts* gShaped = nullptr;

void dropShaped()
{
    delete gShaped;
    gShaped = nullptr;
}

// The GUI thread's kept texts; a paint on another thread shapes afresh. The layouts hold
// fonts, so they go with the application.
ShapedTexts* shapedTexts()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    if (!gShaped) {
        gShaped = new ShapedTexts(kShapedTexts);
        qAddPostRoutine(dropShaped);
    }
    return gShaped;
}

// Texts a kept single line draws exactly as drawText would: left to right, no line breaks,
// tabs or length variants, and a font without decorations (drawn differently by a line).
bool keepable(const QString& text, const QFont& font)
{
    if (text.isEmpty() || text.isRightToLeft() || font.underline() || font.overline() || font.strikeOut()) return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == u'\x9c' || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    return true;
}

// The text shaped as one line in the painter's font, placed at the origin.
const QTextLayout* shaped(QPainter& painter, const QString& text)
{
    const QFont& font = painter.font();
    ShapedTexts* kept = shapedTexts();
    if (!kept || !painter.device() || painter.layoutDirection() == Qt::RightToLeft || !keepable(text, font))
        return nullptr;
    ShapedKey key{text, font, painter.device()->logicalDpiY()};
    if (const QTextLayout* found = kept->object(key)) return found;
    auto layout = std::make_unique<QTextLayout>(text, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    // Everything on one line, or the text is drawn the ordinary way.
    const bool oneLine = line.isValid() && !layout->createLine().isValid();
    layout->endLayout();
    if (!oneLine || layout->lineCount() != 1) return nullptr;
    const QTextLayout* out = layout.get();
    kept->insert(std::move(key), layout.release());
    return out;
}

} // namespace

qreal Quotation_Canvas::textWidth(const QString& text, const QFont& font)
{
    return TextLayoutCache::horizontalAdvance(font, text);
}

qreal Quotation_Canvas::textHeight(const QString& text, const QFont& font)
{
    Q_UNUSED(text);
    return QFontMetricsF(font).height();
}

void Quotation_Canvas::drawLines(const QList<QLineF>& lines)
{
    for (const QLineF& line : lines) drawLine(line.p1(), line.p2());
}

void Quotation_Canvas::drawFitted(const QString& text, qint64 x, qint64 y, qint64 border, const QFont& font,
                                  const QColor& color)
{
    const Quotation_TextFit fit = Quotation_CommonTools::fitText(text, x, y, border, font);
    drawText(text, QPointF(qreal(x), fit.y), fit.font, color);
}

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QPainterCanvas::applyPen()
{
    QPen pen(color_);
    pen.setWidthF(width_);
    pen.setCapStyle(Qt::FlatCap);
    if (!dash_.isEmpty()) {
        // Qt counts dash lengths in pen widths.
        QList<qreal> pattern;
        for (qreal d : dash_) pattern << d / (width_ > 0 ? width_ : 1);
        pen.setDashPattern(pattern);
        pen.setDashOffset(dashOffset_ / (width_ > 0 ? width_ : 1));
    }
    painter_.setPen(pen);
}

void QPainterCanvas::setStroke(const QColor& color, qreal width)
{
    color_ = color;
    width_ = width;
    applyPen();
}

void QPainterCanvas::setDash(qreal on, qreal off, qreal phase)
{
    dash_ = {on, off};
    dashOffset_ = phase;
    applyPen();
}

void QPainterCanvas::clearDash()
{
    dash_.clear();
    dashOffset_ = 0;
    applyPen();
}

void QPainterCanvas::setDifferenceBlend(bool on)
{
    painter_.setCompositionMode(on ? QPainter::CompositionMode_Difference : QPainter::CompositionMode_SourceOver);
}

void QPainterCanvas::drawLine(const QPointF& from, const QPointF& to)
{
    painter_.drawLine(from, to);
}

void QPainterCanvas::drawLines(const QList<QLineF>& lines)
{
    painter_.drawLines(lines.constData(), int(lines.size()));
}

void QPainterCanvas::drawColumnRuns(const QList<QLineF>& runs)
{
    // The aliased one-point pen paints a vertical line on whole coordinates as the column of
    // pixels from its top to the row above its bottom, which a one-pixel-wide rectangle fills
    // without the pen's stepping. Anything else (a scaled or fractional placement, a wider
    // or dashed pen, a blend other than the normal one) takes the pen's own way.
    const QTransform& t = painter_.transform();
    const bool pixelExact = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                            t.dy() == std::floor(t.dy()) && width_ == 1 && dash_.isEmpty() &&
                            !painter_.testRenderHint(QPainter::Antialiasing) &&
                            painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!pixelExact) {
        drawLines(runs);
        return;
    }
    // One call for all of them: the painter's set-up per call costs more than a short run.
    QVarLengthArray<QRect, 1024> rects;
    rects.reserve(runs.size());
    for (const QLineF& run : runs) {
        const qreal top = std::min(run.y1(), run.y2()), bottom = std::max(run.y1(), run.y2());
        rects.append(QRect(int(run.x1()), int(top), 1, int(bottom - top)));
    }
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color_);
    painter_.drawRects(rects.constData(), int(rects.size()));
    painter_.restore();
}

void QPainterCanvas::strokeRect(const QRectF& rect)
{
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
    painter_.restore();
}

void QPainterCanvas::fillRect(const QRectF& rect, const QColor& color)
{
    painter_.fillRect(rect, color);
}

void QPainterCanvas::strokeEllipse(const QRectF& rect)
{
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(rect);
    painter_.restore();
}

void QPainterCanvas::fillEllipse(const QRectF& rect, const QColor& color)
{
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawEllipse(rect);
    painter_.restore();
}

void QPainterCanvas::clearRect(const QRectF& rect)
{
    const auto mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.fillRect(rect, Qt::transparent);
    painter_.setCompositionMode(mode);
}

void QPainterCanvas::drawText(const QString& text, const QPointF& topLeft, const QFont& font, const QColor& color)
{
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(color);
    const QPointF baseline(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent());
    if (const QTextLayout* kept = keptTexts_ ? shaped(painter_, text) : nullptr) {
        // The line draws its glyphs from its own baseline: placed so that it is this one.
        const QTextLine line = kept->lineAt(0);
        line.draw(&painter_, QPointF(baseline.x(), baseline.y() - line.ascent()));
    } else {
        painter_.drawText(baseline, text);
    }
    painter_.restore();
}

void Quotation_RecordingCanvas::setStroke(const QColor& color, qreal width)
{
    color_ = color;
    width_ = width;
}

void Quotation_RecordingCanvas::setDash(qreal, qreal, qreal)
{
    dashed_ = true;
}

void Quotation_RecordingCanvas::clearDash()
{
    dashed_ = false;
}

void Quotation_RecordingCanvas::setDifferenceBlend(bool on)
{
    difference_ = on;
}

void Quotation_RecordingCanvas::drawLine(const QPointF& from, const QPointF& to)
{
    Op op{Kind::Line, from, to, {}, {}, color_};
    op.width = width_;
    op.dashed = dashed_;
    op.difference = difference_;
    ops_.append(op);
}

void Quotation_RecordingCanvas::strokeRect(const QRectF& rect)
{
    Op op{Kind::StrokeRect, {}, {}, rect, {}, color_};
    op.width = width_;
    ops_.append(op);
}

void Quotation_RecordingCanvas::fillRect(const QRectF& rect, const QColor& color)
{
    ops_.append(Op{Kind::FillRect, {}, {}, rect, {}, color});
}

void Quotation_RecordingCanvas::strokeEllipse(const QRectF& rect)
{
    Op op{Kind::StrokeEllipse, {}, {}, rect, {}, color_};
    op.width = width_;
    ops_.append(op);
}

void Quotation_RecordingCanvas::fillEllipse(const QRectF& rect, const QColor& color)
{
    ops_.append(Op{Kind::FillEllipse, {}, {}, rect, {}, color});
}

void Quotation_RecordingCanvas::clearRect(const QRectF& rect)
{
    ops_.append(Op{Kind::ClearRect, {}, {}, rect, {}, {}});
}

void Quotation_RecordingCanvas::drawText(const QString& text, const QPointF& topLeft, const QFont& font,
                                         const QColor& color)
{
    Op op{Kind::Text, topLeft, {}, {}, text, color};
    op.fontSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    ops_.append(op);
}

QList<Quotation_RecordingCanvas::Op> Quotation_RecordingCanvas::ofKind(Kind kind) const
{
    QList<Op> out;
    for (const Op& op : ops_)
        if (op.kind == kind) out.append(op);
    return out;
}

QStringList Quotation_RecordingCanvas::texts() const
{
    QStringList out;
    for (const Op& op : ops_)
        if (op.kind == Kind::Text) out.append(op.text);
    return out;
}

QList<Quotation_RecordingCanvas::Op> Quotation_RecordingCanvas::textOps(const QString& text) const
{
    QList<Op> out;
    for (const Op& op : ops_)
        if (op.kind == Kind::Text && op.text == text) out.append(op);
    return out;
}

} // namespace qorv
