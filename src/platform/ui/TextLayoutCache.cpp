#include "platform/ui/TextLayoutCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

#include <cmath>

namespace qorv::TextLayoutCache {

namespace {

// Enough for every label of a few screens of rows at once, so one redraw of a long board
// does not push out the layouts its next redraw needs.
constexpr int kLayouts = 4096;
constexpr int kMeasures = 8192;

struct LayoutKey {
    QString text;
    QFont font;
    int dpi;
    qreal width;
    qreal height;
    int flags;
    bool operator==(const LayoutKey& o) const
    {
        return dpi == o.dpi && width == o.width && height == o.height && flags == o.flags && text == o.text && font == o.font;
    }
};

size_t qHash(const LayoutKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.dpi, k.width, k.height, k.flags);
}

struct MeasureKey {
    QString text;
    QFont font;
    int mode;   // -1: the advance; else the elide mode
    qreal width;
    bool operator==(const MeasureKey& o) const
    {
        return mode == o.mode && width == o.width && text == o.text && font == o.font;
    }
};

size_t qHash(const MeasureKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.mode, k.width);
}

// The lines of one text in one box, placed as QPainter::drawText places them: lines on
// whole pixels, separated by the font's leading, laid out no further than the box's height.
struct Laid {
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;
};

struct Caches {
    QCache<LayoutKey, Laid> layouts{kLayouts};
    QCache<MeasureKey, QString> elided{kMeasures};
    QCache<MeasureKey, qreal> advances{kMeasures};
};

Caches* gCaches = nullptr;

void dropCaches()
{
    delete gCaches;
    gCaches = nullptr;
}

// The GUI thread's caches, or none on another thread. The layouts hold fonts, so they go
// with the application rather than outlive it at exit.
Caches* caches()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    if (!gCaches) {
        gCaches = new Caches;
        qAddPostRoutine(dropCaches);
    }
    return gCaches;
}

constexpr int kHandled = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine | Qt::TextWordWrap;
// Marks a key laid out in the painter's default direction, a bit no text flag uses.
constexpr int kAuto = 0x40000000;

// Texts whose drawing the kept layout would not match: drawText widens tabs, marks
// mnemonics, counts trailing spaces in a line's width and picks among length variants.
bool plainText(const QString& text)
{
    if (text.isEmpty() || text.back().isSpace()) return false;
    for (const QChar c : text)
        if (c == u'\t' || c == u'\x9c') return false;
    return true;
}

std::unique_ptr<Laid> layOut(const QString& str, const QFont& font, Qt::LayoutDirection direction, const QRectF& r, int flags)
{
    const bool singleLine = flags & Qt::TextSingleLine;
    const bool wrap = (flags & Qt::TextWordWrap) && !singleLine;
    QString text = str;
    for (QChar& c : text) {
        if (c == u'\r' || (singleLine && c == u'\n')) c = u' ';
        else if (c == u'\n') c = QChar::LineSeparator;
    }
    auto laid = std::make_unique<Laid>();
    QTextLayout& layout = laid->layout;
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);   // the box aligns the lines, not the layout
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal lineWidth = wrap ? qMax<qreal>(0, r.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (height >= r.height()) break;
    }
    layout.endLayout();
    laid->width = width;
    laid->height = height;
    return laid;
}

void drawLaid(QPainter& p, const Laid& laid, const QRectF& r, int flags)
{
    qreal yoff = 0;
    if (flags & Qt::AlignBottom) yoff = r.height() - laid.height;
    else if (flags & Qt::AlignVCenter) yoff = (r.height() - laid.height) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight) xoff = r.width() - laid.width;
    else if (flags & Qt::AlignHCenter) xoff = (r.width() - laid.width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, laid.width, laid.height));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (flags & Qt::AlignRight) x = r.width() - advance;
        else if (flags & Qt::AlignHCenter) x = (r.width() - advance) / 2;
        line.draw(&p, QPointF(r.x() + x, r.y() + yoff));
    }
    if (clip) p.restore();
}

} // namespace

void drawText(QPainter& p, const QRectF& rect, int flags, const QString& text)
{
    if (text.isEmpty() || p.pen().style() == Qt::NoPen) return;
    const QFont& font = p.font();
    Caches* kept = caches();
    const bool kind = (flags & ~kHandled) == 0 && ((flags & Qt::TextSingleLine) || (flags & Qt::TextWordWrap));
    // A painter left to its default direction lays each text out in the text's own: left to
    // right texts alone are kept, where a line's spaces never shift its alignment.
    const Qt::LayoutDirection direction = p.layoutDirection();
    if (!kept || !kind || direction == Qt::RightToLeft || !plainText(text) || text.isRightToLeft() || font.underline()
        || font.overline() || font.strikeOut() || !p.device()) {
        p.drawText(rect, flags, text);
        return;
    }
    LayoutKey key{text, font, p.device()->logicalDpiY(), rect.width(), rect.height(), flags | (direction == Qt::LayoutDirectionAuto ? kAuto : 0)};
    const Laid* laid = kept->layouts.object(key);
    if (!laid) {
        std::unique_ptr<Laid> made = layOut(text, font, direction, rect, flags);
        laid = made.get();
        kept->layouts.insert(std::move(key), made.release());
    }
    drawLaid(p, *laid, rect, flags);
}

qreal horizontalAdvance(const QFont& font, const QString& text)
{
    Caches* kept = caches();
    if (!kept) return QFontMetricsF(font).horizontalAdvance(text);
    MeasureKey key{text, font, -1, 0};
    if (const qreal* found = kept->advances.object(key)) return *found;
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    kept->advances.insert(std::move(key), new qreal(advance));
    return advance;
}

QString elidedText(const QFont& font, const QString& text, Qt::TextElideMode mode, qreal width)
{
    Caches* kept = caches();
    if (!kept) return QFontMetricsF(font).elidedText(text, mode, width);
    MeasureKey key{text, font, int(mode), width};
    if (const QString* found = kept->elided.object(key)) return *found;
    QString shown = QFontMetricsF(font).elidedText(text, mode, width);
    kept->elided.insert(std::move(key), new QString(shown));
    return shown;
}

QFont fittedFont(const QFont& font, const QString& text, qreal width, qreal minScale)
{
    QFont f = font;
    const qreal base = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const qreal minSize = qMax<qreal>(1, base * minScale);
    qreal size = base;
    while (size > minSize && horizontalAdvance(f, text) > width) {
        size -= 0.5;
        f.setPixelSize(qMax(1, qRound(size)));
        if (qRound(size) <= qRound(minSize)) break;
    }
    return f;
}

} // namespace qorv::TextLayoutCache
