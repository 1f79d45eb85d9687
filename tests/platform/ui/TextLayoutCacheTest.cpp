/*
 * Holds text painted through kept layouts to the picture QPainter itself draws, comparing whole
 * images pixel for pixel. The expected image is drawn in the same run with the same size, font,
 * colour, box and flags, so no stored pictures are involved. Text is first drawn straight from
 * TextLayoutCache, then through Label and Button, where changes of text, font, colour or width are
 * made to one widget in turn, so the order of the steps matters. The last test counts wrongly
 * coloured pixels around a view's background instead.
 */
#include "support/WholeText.h"
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

QImage blank(const QSize& size)
{
    // A new QImage holds uninitialised pixels, so without the fill two pictures of the same
    // drawing could differ where nothing was drawn.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The text drawn on a white picture by draw, with the painter set up as a label sets it up.
QImage drawnBy(const QSize& size, const QFont& font, const QColor& color,
               const std::function<void(QPainter&)>& draw)
{
    QImage image = blank(size);
    QPainter p(&image);
    // The hint changes the edge pixels of glyphs, and the pictures are compared exactly, so both
    // sides have to be drawn with it.
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(color);
    draw(p);
    return image;
}

// What QPainter draws for the text itself: the picture every kept layout must reproduce.
QImage drawnByPainter(const QSize& size, const QFont& font, const QColor& color, const QRectF& box, int flags, const QString& text)
{
    return drawnBy(size, font, color, [&](QPainter& p) { p.drawText(box, flags, text); });
}

// Differs from drawnByPainter in the one drawing call, so a differing pixel can come from nothing
// but the cache's way of drawing.
QImage drawnFromCache(const QSize& size, const QFont& font, const QColor& color, const QRectF& box, int flags, const QString& text)
{
    return drawnBy(size, font, color, [&](QPainter& p) { TextLayoutCache::drawText(p, box, flags, text); });
}

// The widget alone, over white: what a label or button paints, without a window's background.
QImage painted(QWidget& widget)
{
    QImage image = blank(widget.size());
    // Empty flags turn off both of render's defaults, the window background and the children. With
    // the background on, the white that the expected pictures start from would be painted over.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Guards the comparisons: two blank pictures are equal, so a test that drew nothing on either side
// would pass without it. The scan ends at the first pixel that is not white.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

struct TextCase {
    // Also becomes part of the test's name, so it must stay unique once its punctuation and spaces
    // are turned into underscores.
    const char* name;
    QString text;
    // In the coordinates of the 200 by 90 picture the test draws on; text placed outside that
    // picture leaves no ink and stops the case.
    QRectF box;
    int flags;
    int pixelSize;
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeptLayoutDrawing : public ::testing::TestWithParam<TextCase> {};

TEST_P(KeptLayoutDrawing, DrawsWhatThePainterDraws)
{
    const TextCase& c = GetParam();
    const QSize size(200, 90);
    const QFont font = Fonts::system(c.pixelSize);
    const QImage expected = drawnByPainter(size, font, QColor(200, 30, 30), c.box, c.flags, c.text);
    ASSERT_TRUE(hasInk(expected)) << c.name;
    // The first drawing lays the text out, the second draws the kept layout: both must match.
    EXPECT_EQ(drawnFromCache(size, font, QColor(200, 30, 30), c.box, c.flags, c.text), expected) << c.name << " (laid out)";
    // Every argument repeats the call before, since a different font, box or flag could lead to a
    // fresh layout and leave the kept one untried.
    EXPECT_EQ(drawnFromCache(size, font, QColor(200, 30, 30), c.box, c.flags, c.text), expected) << c.name << " (kept)";
}

// Neither constant holds a horizontal alignment, so each case adds its own. The bottom aligned
// case spells out its flags because this one would bring in AlignVCenter.
constexpr int kLine = Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int kWrapped = Qt::AlignVCenter | Qt::TextWordWrap;

// The boxes cover places where a kept layout could part from the painter: a fractional origin
// (10.5, 3.25), text wider or taller than its box, and a line break under TextSingleLine, which
// QPainter treats as a space.
INSTANTIATE_TEST_SUITE_P(
    Boxes, KeptLayoutDrawing,
    ::testing::Values(
        TextCase{"figure at the left", QStringLiteral("101.25"), QRectF(4, 10, 80, 22), Qt::AlignLeft | kLine, 14},
        TextCase{"figure centred at a fractional place", QStringLiteral("1,234.50"), QRectF(10.5, 3.25, 90, 21), Qt::AlignHCenter | kLine, 14},
        TextCase{"figure at the right", QStringLiteral("--"), QRectF(0, 0, 120, 30), Qt::AlignRight | kLine, 14},
        TextCase{"name in Chinese", QStringLiteral("商品名称 G0001"), QRectF(2, 2, 190, 24), Qt::AlignLeft | kLine, 15},
        TextCase{"text wider than its box is clipped to it", QStringLiteral("一段比框宽得多的文字 overflowing"), QRectF(5, 5, 60, 20),
                 Qt::AlignHCenter | kLine, 14},
        TextCase{"box lower than the line", QStringLiteral("Qgjy 低"), QRectF(5, 5, 100, 8), Qt::AlignLeft | kLine, 17},
        TextCase{"new line in a single line", QStringLiteral("first\nsecond"), QRectF(0, 0, 200, 30), Qt::AlignLeft | kLine, 13},
        TextCase{"wrapped over three lines", QStringLiteral("买入 卖出 数量 价格 挂单 成交 撤单 委托 行情"), QRectF(3, 0, 90, 90),
                 Qt::AlignHCenter | kWrapped, 13},
        TextCase{"wrapped at the right", QStringLiteral("line one\nline two is longer"), QRectF(0, 0, 150, 60), Qt::AlignRight | kWrapped, 13},
        TextCase{"wrapped in a box that cuts the lines", QStringLiteral("one two three four five six seven eight nine ten"),
                 QRectF(0, 0, 70, 30), Qt::AlignLeft | kWrapped, 14},
        TextCase{"bottom aligned", QStringLiteral("底部 bottom"), QRectF(0, 0, 150, 80), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, 14},
        TextCase{"trailing spaces are left to the painter", QStringLiteral("pad   "), QRectF(0, 0, 150, 30), Qt::AlignRight | kLine, 14}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        std::string name = info.param.name;
        // Parameter names may hold only letters, digits and underscores: "figure at the left"
        // becomes "figure_at_the_left". The cast matters because isalnum is undefined for a
        // negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(KeptLayoutMeasures, MatchTheFontsMetricsForEachFontAndWidth)
{
    const QString text = QStringLiteral("卖出最高价 123.45");
    // The same string is measured in two sizes, so a width kept for 12 pixels and handed out for
    // 17 would be caught.
    for (const int size : {12, 17}) {
        const QFont font = Fonts::system(size);
        const QFontMetricsF fm(font);
        EXPECT_EQ(TextLayoutCache::horizontalAdvance(font, text), fm.horizontalAdvance(text)) << size;
        EXPECT_EQ(TextLayoutCache::horizontalAdvance(font, text), fm.horizontalAdvance(text)) << size << " kept";
        // Widths and elide modes alternate over one text and font, so an answer kept without
        // regard to either would come back wrong. At 500 the text fits and must return uncut.
        for (const qreal width : {30.0, 60.0, 500.0}) {
            EXPECT_EQ(TextLayoutCache::elidedText(font, text, Qt::ElideRight, width), fm.elidedText(text, Qt::ElideRight, width))
                << size << " at " << width;
            EXPECT_EQ(TextLayoutCache::elidedText(font, text, Qt::ElideMiddle, width), fm.elidedText(text, Qt::ElideMiddle, width))
                << size << " at " << width << " in the middle";
        }
    }
}

// A label keeps drawing from a kept layout; every change must still reach the picture.
TEST(LabelRepaint, ShowsEachNewTextFontColourAndWidth)
{
    Label label(QStringLiteral("100.00"));
    label.setLabelFont(Fonts::system(14));
    label.setTextColor(QColor(220, 0, 0));
    label.resize(90, 22);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Reads the label's size, font and colour at the moment of the call, so it must follow the
    // change it checks. The text is passed in because an elided label shows something other than
    // its text.
    const auto expectShows = [&](const QString& shown, const char* step) {
        const QImage expected = drawnByPainter(label.size(), label.effectiveFont(), label.textColor(), QRectF(label.rect()), flags, shown);
        EXPECT_EQ(painted(label), expected) << step;
    };
    expectShows(QStringLiteral("100.00"), "first text");
    // The red 14 pixel picture, kept to prove that later pictures really differ: comparing with a
    // fresh expected image alone would not show that.
    const QImage before = painted(label);

    label.setText(QStringLiteral("100.01"));
    expectShows(QStringLiteral("100.01"), "new text");
    EXPECT_NE(painted(label), before) << "a changed figure must change the picture";

    label.setLabelFont(Fonts::boldSystem(16));
    expectShows(QStringLiteral("100.01"), "new font");

    label.setTextColor(QColor(0, 128, 0));
    expectShows(QStringLiteral("100.01"), "new colour");

    // Brings back a string already drawn in another font and colour; a layout found by its text
    // alone would show the old look here.
    label.setText(QStringLiteral("100.00"));
    expectShows(QStringLiteral("100.00"), "the first text again, now bold and green");
    EXPECT_NE(painted(label), before);

    label.resize(40, 22);
    // The expected picture takes its font from the label itself, so this separate check is what
    // proves that the figure shrank from 16 pixels.
    ASSERT_LT(label.effectiveFont().pixelSize(), 16) << "the fixture must narrow the label below the figure";
    expectShows(QStringLiteral("100.00"), "narrowed: the figure shrunk whole");

    // Chinese words are not a figure, so the label cuts them with an ellipsis. The 30 given to
    // elidedText below is the label's new width and has to change with it.
    label.setText(QStringLiteral("一百元整"));
    label.resize(30, 22);
    expectShows(QFontMetricsF(label.effectiveFont()).elidedText(QStringLiteral("一百元整"), Qt::ElideRight, 30),
                "a word narrowed: elided");
}

TEST(LabelRepaint, ShrinkingAlignedAndShadowedLabelsDrawAsThePainterDoes)
{
    Label label(QStringLiteral("一个很长的商品名称ABC"));
    label.setLabelFont(Fonts::boldSystem(15));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setAlignment(Qt::AlignHCenter);
    label.setShadow(QColor(0, 0, 255), QPointF(1, 1));
    label.resize(80, 24);
    const QFont shrunk = label.effectiveFont();
    ASSERT_LT(shrunk.pixelSize(), 15) << "the fixture must make the font shrink";
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    QImage expected = blank(label.size());
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(shrunk);
        p.setPen(QColor(0, 0, 255));
        // The shadow goes down first, one pixel right and down, and the text over it; in the other
        // order blue would cover black where the glyphs overlap.
        p.drawText(QRectF(label.rect()).translated(1, 1), flags, label.text());
        p.setPen(Qt::black);
        p.drawText(QRectF(label.rect()), flags, label.text());
    }
    EXPECT_EQ(painted(label), expected);

    label.resize(200, 24);
    EXPECT_EQ(label.effectiveFont().pixelSize(), 15) << "a wide label shows the font unshrunk";
    EXPECT_EQ(painted(label), [&] {
        QImage image = blank(label.size());
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Uses the font that was set, not the effective one, so the picture itself proves that
        // widening undid the shrinking.
        p.setFont(label.labelFont());
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRectF(label.rect()).translated(1, 1), flags, label.text());
        p.setPen(Qt::black);
        p.drawText(QRectF(label.rect()), flags, label.text());
        return image;
    }());
}

// A figure too wide for its label is shown whole: shrunk on its line, or broken over the
// lines the label's height holds where one line would take it below half its font; any
// other text too wide is cut with an ellipsis.
TEST(LabelFigure, AFigureTooWideShowsEveryDigitAndAWordIsCut)
{
    const struct {
        const char* name;
        const char* text;
        int pixels;
        // Passed to setAdjustsFontSizeToFitWidth. Figures with false here must still be shown
        // whole, while a word with true may still end up cut.
        bool shrinks;
        QSize size;
        int lines;   // 0: cut
    } cases[] = {
        {"a figure that fits stays as it is", "100", 12, false, {80, 20}, 1},
        {"a 16-digit quantity in a cell column", "1234567890123456", 12, false, {80, 20}, 1},
        {"a 19-digit quantity in a column two short lines tall", "1234567890123456789", 12, false, {44, 19}, 2},
        {"a shrinking 19-digit held/free pair in a holding column", "1234567890123456789/1234567890123456789", 12, true,
         {72, 40}, 2},
        {"a grouped amount with a sign", "-1,234,567,890.50", 14, false, {70, 24}, 1},
        {"a word", "一个很长的商品名称", 12, false, {40, 20}, 0},
        {"a word that may shrink, but not that far", "一个很长的商品名称一个很长的商品名称", 12, true, {30, 20}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label label(QString::fromUtf8(c.text));
        label.setLabelFont(Fonts::system(c.pixels));
        label.setAdjustsFontSizeToFitWidth(c.shrinks);
        label.resize(c.size);
        if (c.lines == 0) {
            // A cut text stays on one line and ends in U+2026, the single ellipsis character, not
            // three dots.
            ASSERT_EQ(label.shownLines().size(), 1);
            EXPECT_TRUE(label.shownLines().first().endsWith(QChar(0x2026))) << label.shownLines().first().toStdString();
            continue;
        }
        EXPECT_TRUE(test::showsWholeText(label));
        EXPECT_EQ(label.shownLines().size(), c.lines);
        // What is painted is what the label says it shows.
        QImage expected = blank(label.size());
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(label.effectiveFont());
            p.setPen(Qt::black);
            const QStringList lines = label.shownLines();
            // One line gets the label's full height and is centred in it by the flag; several
            // lines each get the font's height and are centred as a block. With a label 40 high
            // and two lines of 14, top is (40 - 28) / 2 = 6 and the second line starts at 20.
            const qreal height = lines.size() > 1 ? QFontMetricsF(label.effectiveFont()).height() : label.height();
            const qreal top = (label.height() - height * lines.size()) / 2;
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(QRectF(0, top + i * height, label.width(), height),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines.at(i));
        }
        EXPECT_EQ(painted(label), expected);
    }
    // The same pair and size as in the table, but without the shrink setting. The slash stays on
    // the first line, giving 20 characters there and 19 on the second.
    Label pair(QStringLiteral("1234567890123456789/1234567890123456789"));
    pair.setLabelFont(Fonts::system(12));
    pair.resize(72, 40);
    EXPECT_EQ(pair.shownLines(), (QStringList{QStringLiteral("1234567890123456789/"), QStringLiteral("1234567890123456789")}))
        << "a pair breaks after its slash";
}

TEST(ButtonRepaint, ShowsANewTitleAndTitleFont)
{
    Button button(QStringLiteral("买入"));
    button.setTitleColor(Qt::black);
    button.resize(80, 28);
    const QImage first = painted(button);
    // The later checks compare the button with its own earlier pictures, so the first one has to
    // contain a title for them to mean anything.
    ASSERT_TRUE(hasInk(first));
    button.setTitle(QStringLiteral("卖出"));
    const QImage retitled = painted(button);
    EXPECT_NE(retitled, first);
    button.setTitleFont(Fonts::boldSystem(18));
    EXPECT_NE(painted(button), retitled);
    button.setTitle(QStringLiteral("买入"));
    // No title font was set before the first picture was taken, so the match below also requires a
    // new button to start with the system font at 15 pixels.
    button.setTitleFont(Fonts::system(15));
    EXPECT_EQ(painted(button), first) << "the first title in the first font draws as it did";
}

} // namespace

namespace {

// A square background fills exactly its view's rectangle over what its parent draws,
// opaque or see-through, and a colour changed from one to the other shows over the parent
// again; a rounded one still leaves its corners to the parent.
TEST(LayerBackground, FillsExactlyTheViewsRectangle)
{
    const QColor under(200, 220, 255);
    // Lets QPainter blend one pixel in the same image format, so the expected value carries the
    // painter's own rounding. Half-clear red (255, 0, 0, 128) over the parent's colour gives about
    // (228, 110, 127).
    const auto over = [&](const QColor& colour) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(under);
        QPainter p(&pixel);
        p.fillRect(0, 0, 1, 1, colour);
        p.end();
        return pixel.pixel(0, 0);
    };
    QWidget parent;
    parent.resize(60, 300);
    View::setBackgroundColor(&parent, under);
    QWidget view(&parent);
    view.setGeometry(10, 20, 30, 250);
    const auto wrongPixels = [&](const QColor& colour) {
        QImage image = blank(parent.size());
        // DrawChildren is needed for the view to be painted at all. The window background is left
        // out, so the parent's colour has to come from the background set on it.
        parent.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int wrong = 0;
        // Walks the whole 60 by 300 picture, so a fill one pixel too large counts as wrong just as
        // one too small does. The view's geometry is in its parent's coordinates, which are also
        // the image's.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                wrong += image.pixel(x, y) != (view.geometry().contains(x, y) ? over(colour) : under.rgb());
        return wrong;
    };
    // One view takes these colours in turn, going from opaque to see-through and back, so anything
    // left from the colour before shows up as wrong pixels. The last is fully clear and must leave
    // the parent's colour everywhere.
    for (const QColor colour : {QColor(242, 242, 247), QColor(255, 0, 0, 128), QColor(20, 20, 20), QColor(0, 0, 0, 0)}) {
        View::setBackgroundColor(&view, colour);
        EXPECT_EQ(wrongPixels(colour), 0) << colour.name(QColor::HexArgb).toStdString();
    }

    // The loop ended on a clear colour, under which a corner would look right whether rounded or
    // not.
    View::setBackgroundColor(&view, QColor(20, 20, 20));
    Layer::of(&view)->setCornerRadius(8);
    QImage image = blank(parent.size());
    parent.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // (10, 20) is the view's top left pixel. The corner's arc is centred at (18, 28), and the
    // pixel's middle lies about 10.6 from it, outside the radius of 8; (25, 140) is well inside
    // the view.
    EXPECT_EQ(image.pixel(10, 20), under.rgb()) << "a rounded corner shows what is under it";
    EXPECT_EQ(image.pixel(25, 140), qRgb(20, 20, 20));
}

} // namespace
