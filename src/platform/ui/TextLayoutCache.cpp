#include "platform/ui/TextLayoutCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontInfo>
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
        for (const QString& line : lines) fits = fits && horizontalAdvance(f, line) <= box.width();
        if (fits) return pixels;
    }
    return 1;
}

} // namespace

OneLine oneLine(const QFont& font, const QString& text, const QSizeF& box, bool shrinks, qreal minScale)
{
    if (text.isEmpty() || box.width() <= 0) return {font, {text}};
    const QFont f = shrinks ? fittedFont(font, text, box.width(), minScale) : font;
    const bool fits = horizontalAdvance(f, text) <= box.width();
    const bool figure = isFigure(text);
    // A text that fits keeps its one line; a figure shrunk past half its font may read
    // larger over lines.
    if (fits && (!figure || pixelsOf(f) * 2 >= pixelsOf(font))) return {f, {text}};
    // A text that does not fit even at the smallest scale it may shrink to is elided, so
    // the cut shows rather than being clipped unseen.
    if (!figure) return {f, {elidedText(f, text, Qt::ElideRight, box.width())}};
    // One line shrunk, as far as half the font; else a pair over two lines, held over free,
    // as far as half the font; else whichever way shows the digits largest.
    const int half = (pixelsOf(font) + 1) / 2;
    QList<QStringList> ways{QStringList{text}};
    for (int lines = 2; lines <= kMostFigureLines; ++lines) ways += breaksOf(text, lines);
    OneLine best{withPixels(font, 1), {text}};
    int bestPixels = 0;
    for (qsizetype i = 0; i < ways.size(); ++i) {
        const int pixels = fittingPixels(font, ways.at(i), box);
        const bool pair = ways.at(i).size() == 2 && ways.at(i).first().endsWith(QLatin1Char('/'));
        if ((i == 0 || pair) && pixels >= half) return {withPixels(font, pixels), ways.at(i)};
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = {withPixels(font, pixels), ways.at(i)};
        }
    }
    return best;
}

void drawLines(QPainter& p, const QRectF& rect, int flags, const OneLine& shown)
{
    p.setFont(shown.font);
    if (shown.lines.size() <= 1) {
        drawText(p, rect, flags, shown.lines.value(0));
        return;
    }
    const qreal height = QFontMetricsF(shown.font).height();
    const qreal top = rect.top() + (rect.height() - height * shown.lines.size()) / 2;
    for (qsizetype i = 0; i < shown.lines.size(); ++i)
        drawText(p, QRectF(rect.left(), top + i * height, rect.width(), height), flags, shown.lines.at(i));
}

} // namespace qorv::TextLayoutCache
