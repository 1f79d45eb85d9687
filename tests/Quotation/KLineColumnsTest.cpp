// The K-line zoomed out, where bars outnumber pixel columns: drawn a column at a time it
// paints exactly what drawing every bar paints, at a cost that follows the pixels, and a
// tap still lands on a real bar. Texts drawn from their kept shapes paint what shaping them
// afresh paints.
#include "KLineTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_VOL.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "platform/ui/Style.h"

#include <QImage>
#include <QPainter>
#include <limits>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

// Day bars that give every mark something to do: rising, falling and unchanged bars, price
// gaps so that the bars of one column do not overlap, volumes of 0 and holdings below 0.
QList<Quotation_KLineData> mixedBars(int n)
{
    QList<Quotation_KLineData> out;
    quint32 seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    float price = 300;
    QDate d(2000, 1, 3);
    for (int i = 0; i < n; ++i, d = d.addDays(1)) {
        if (next(40) == 0) price += float(next(81) - 40);   // a gap
        price = std::max(50.0f, price + float(next(21) - 10) * 0.5f);
        const float open = price, close = next(6) == 0 ? open : price + float(next(21) - 10) * 0.4f;
        const float high = std::max(open, close) + float(next(8)) * 0.3f;
        const float low = std::min(open, close) - float(next(8)) * 0.3f;
        const qint64 volume = next(10) == 0 ? 0 : 1000 + next(9000);
        const qint64 holding = next(25) == 0 ? -next(500) : 20000 + next(5000) + i;
        out << bar(open, high, low, close, volume, holding, d.toString(QStringLiteral("yyyyMMdd")).toLongLong());
        price = close;
    }
    return out;
}

class KLineColumnsTest : public ChartFixture {
protected:
    static constexpr QSize kSize{390, 700};

    QImage render(Quotation_DrawKLine& d, bool byColumns)
    {
        d.pos().byColumns = byColumns;
        QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(memory()->rhColor()->color(Quotation_RHColor::clBackGround));
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        d.paintWithContextRef(canvas, QRectF(QPointF(0, 0), QSizeF(kSize)));
        return image;
    }

    // Per colour, the rows of column x that hold it: "ff00ff00 12-40 55".
    static QString describeColumn(const QImage& image, int x)
    {
        QMap<QRgb, QList<int>> rows;
        for (int y = 0; y < image.height(); ++y) rows[image.pixel(x, y)] << y;
        QStringList out;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            QStringList runs;
            const QList<int>& r = it.value();
            for (qsizetype i = 0; i < r.size();) {
                qsizetype j = i;
                while (j + 1 < r.size() && r[j + 1] == r[j] + 1) ++j;
                runs << (i == j ? QString::number(r[i]) : QStringLiteral("%1-%2").arg(r[i]).arg(r[j]));
                i = j + 1;
            }
            out << QString::number(it.key(), 16) + QLatin1Char(' ') + runs.join(QLatin1Char(' '));
        }
        return out.join(QStringLiteral("; "));
    }

    // The columns whose rows differ, each with what both pictures hold there.
    static QStringList differingColumns(const QImage& a, const QImage& b)
    {
        QStringList out;
        for (int x = 0; x < a.width(); ++x) {
            bool same = true;
            for (int y = 0; y < a.height() && same; ++y) same = a.pixel(x, y) == b.pixel(x, y);
            if (!same)
                out << QStringLiteral("column %1\n  by columns: %2\n  every bar:  %3")
                           .arg(x)
                           .arg(describeColumn(a, x), describeColumn(b, x));
        }
        return out;
    }

    FakeKLineHost host;
};

TEST_F(KLineColumnsTest, ColumnsPaintWhatEveryBarPaints)
{
    struct Case {
        const char* name;
        qint64 zoom;            // 2: ten bars a column, 7: five, 10: two
        quint64 type;           // candles or OHLC bars
        quint64 indicator;      // the lower pane
        int scheme;             // 0 lays OHLC bars on a ground, 1 does not
    } cases[] = {
        {"candles over holding, ten bars a column", 2, 0, 22, 0},
        {"candles over MACD bars, five a column", 7, 0, 11, 1},
        {"candles over KDJ, two a column", 10, 0, 10, 1},
        {"OHLC bars on their ground over BOLL, ten a column", 2, 1, 3, 0},
        {"OHLC bars without ground over DMI, five a column", 7, 1, 7, 1},
        {"OHLC bars on their ground over CCI, two a column", 10, 1, 4, 0},
        {"candles over SAR on candles, seven a column", 5, 0, 17, 1},
    };
    storeBars(kAU, mixedBars(10000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memory()->setRhColor(std::make_shared<const Quotation_RHColor>(c.scheme));
        host.type = c.type;
        host.indicator = c.indicator;
        Quotation_DrawKLine d(kAU, &host);
        d.pos().virtualRatio = c.zoom;
        const QImage byColumns = render(d, true);
        const QImage everyBar = render(d, false);
        ASSERT_LT(d.pos().ratio, 1.0);
        ASSERT_GE(d.pos().end - d.pos().begin + 1, 2 * qint64(d.rcPanel(0).width()));
        const QStringList differing = differingColumns(byColumns, everyBar);
        EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                         << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(KLineColumnsTest, VolumeAndHoldingColumnsPaintWhatEveryBarPaintsWhereverThePaneLies)
{
    // Bars a few rows high, bars of nothing and holdings below 0, on panes whose bottom lies
    // on a whole row or a quarter, a half or three quarters past one: the outlines then end
    // on every fraction of a row, upwards and downwards.
    QList<Quotation_KLineData> bars;
    quint32 seed = 777;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 3000; ++i) {
        const float open = 100, close = next(3) == 0 ? open : open + 1;
        const int kind = next(4);
        const qint64 quantity = kind == 0 ? 5000 + next(5000) : kind == 1 ? next(200) : next(40);
        const qint64 holding = next(5) == 0 ? -next(2500) : quantity;
        bars << bar(open, 101, 99, close, quantity, holding, 20200101 + i);
    }
    struct Case {
        const char* name;
        QRectF pane;
    } cases[] = {
        {"bottom on a whole row", QRectF(60, 20, 320, 120)},
        {"bottom a quarter past", QRectF(60, 20, 320, 120.25)},
        {"bottom half past", QRectF(60, 20.5, 320, 120)},
        {"bottom three quarters past", QRectF(60, 20.25, 320, 120.5)},
    };
    const auto render = [&](Quotation_IndicatorBase& pane, const QRectF& rc, bool byColumns) {
        pane.pos()->byColumns = byColumns;
        QImage image(QSize(390, 160), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        pane.Paint(canvas, rc, bars);
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pos = window(Quotation_DrawKLine::kMinZoom, 320, bars.size());
        ASSERT_LT(pos->ratio, 1.0);
        Quotation_VOL volume(pos, 0);
        Quotation_Reserve holding(pos, 0);
        for (Quotation_IndicatorBase* pane : {static_cast<Quotation_IndicatorBase*>(&volume),
                                              static_cast<Quotation_IndicatorBase*>(&holding)}) {
            SCOPED_TRACE(pane == &volume ? "volume" : "holding");
            const QStringList differing = differingColumns(render(*pane, c.pane, true), render(*pane, c.pane, false));
            EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                             << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(KLineColumnsTest, ALineFilledInColumnsPaintsWhatItsEverySteppedPaints)
{
    // A line that falls steeply into a column and climbs steeply out of it, turns on its
    // lowest row or rests there, plateaus, and zigzags within a column; whole, with a gap
    // (values that are not finite break it) and out of the scale at both ends of the window.
    quint32 seed = 4242;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    Quotation_IndicatorLine values;
    float v = 50;
    for (int i = 0; i < 4000; ++i) {
        const int kind = (i / 37) % 4;
        if (kind == 0) v += float(next(41) - 20);                 // jumps of up to a fifth of the range
        else if (kind == 1) v += float(next(3) - 1) * 0.3f;       // plateaus and single-row moves
        else if (kind == 2) v = i % 2 ? v + 7.5f : v - 7.0f;      // zigzag within a column
        else v += float(next(9) - 4);
        v = std::clamp(v, 0.0f, 100.0f);
        values << v;
    }
    Quotation_IndicatorLine broken = values;
    for (int i = 1500; i < 1530; ++i) broken[i] = std::numeric_limits<float>::quiet_NaN();
    // Out of the scale before its first values in the window and after its last ones.
    Quotation_IndicatorLine cut = values;
    for (int i = 0; i < 1000; ++i) cut[i] = 150;
    for (int i = 3950; i < 4000; ++i) cut[i] = -20;
    const QList<Quotation_KLineData> bars = closes(values);
    struct Case {
        const char* name;
        qint64 zoom;
        QColor colour;
        const Quotation_IndicatorLine* line;
    } cases[] = {
        {"ten bars a column", 2, QColor(0xd0, 0x20, 0x20), &values},
        {"three bars a column", 9, QColor(0x20, 0x90, 0x20), &values},
        {"two bars a column", 10, QColor(0x20, 0x20, 0xd0), &values},
        {"with a gap", 2, QColor(0xd0, 0x20, 0x20), &broken},
        {"cut at both ends", 2, QColor(0xd0, 0x20, 0x20), &cut},
        {"cut at both ends, three bars a column", 9, QColor(0x20, 0x90, 0x20), &cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto render = [&](bool byColumns) {
            auto pos = window(c.zoom, 320, bars.size());
            pos->byColumns = byColumns;
            IndicatorProbe pane(pos, 2);
            pane.set(QRectF(60, 10, 320, 200), bars, 100, 0);
            QImage image(QSize(390, 220), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            QPainterCanvas canvas(painter);
            pane.DrawLine(canvas, c.line, 0, c.colour);
            return image;
        };
        const QImage everyStep = render(false);
        QImage blank(everyStep.size(), everyStep.format());
        blank.fill(Qt::white);
        ASSERT_NE(everyStep, blank) << "nothing drawn to compare";
        const QStringList differing = differingColumns(render(true), everyStep);
        EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                         << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(KLineColumnsTest, RunsFilledAsRectanglesPaintWhatThePenPaints)
{
    // What the collector hands over: one-row runs, two-row runs, long runs, runs at the
    // picture's edges and past them, several in one column with a row between them.
    const QList<QLineF> runs{QLineF(0, 0, 0, 1),     QLineF(1, 5, 1, 6),     QLineF(1, 7, 1, 9),
                             QLineF(2, 3, 2, 40),    QLineF(3, 10, 3, 11),   QLineF(3, 12, 3, 13),
                             QLineF(4, 38, 4, 41),   QLineF(39, -3, 39, 2),  QLineF(5, 20, 5, 60),
                             QLineF(6, 1, 6, 2),     QLineF(7, 30, 7, 31),   QLineF(8, 0, 8, 40)};
    struct Case {
        const char* name;
        QColor colour;
        QTransform transform;
        bool antialiased;
    } cases[] = {
        {"opaque, in place", QColor(0xff, 0x00, 0x00), QTransform(), false},
        {"half transparent over the ground", QColor(0x00, 0x80, 0xff, 0x80), QTransform(), false},
        {"moved by whole points", QColor(0x20, 0xc0, 0x20), QTransform::fromTranslate(3, -2), false},
        {"moved by half a point", QColor(0x20, 0xc0, 0x20), QTransform::fromTranslate(0.5, 0.5), false},
        {"scaled", QColor(0x20, 0x20, 0xc0), QTransform::fromScale(1.5, 1.5), false},
        {"antialiased", QColor(0xc0, 0x20, 0xc0), QTransform(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage ground(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        ground.fill(QColor(0xee, 0xee, 0xcc));
        const auto render = [&](bool asRuns) {
            QImage image = ground.copy();
            QPainter painter(&image);
            QPainterCanvas canvas(painter);
            painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
            painter.setTransform(c.transform);
            canvas.setStroke(c.colour, 1);
            if (asRuns) canvas.drawColumnRuns(runs);
            else canvas.drawLines(runs);
            return image;
        };
        const QImage pen = render(false);
        // The pen painted something in every case, or the comparison shows nothing.
        ASSERT_NE(pen, ground);
        const QStringList differing = differingColumns(render(true), pen);
        EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                         << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(KLineColumnsTest, ZoomedOutTheMarksFollowThePixelsNotTheBars)
{
    // Ten bars a column: drawing every bar takes a dozen marks a bar; by columns a few a
    // column for each line and pane, however many bars share it.
    storeBars(kAU, mixedBars(10000));
    Quotation_DrawKLine d(kAU, &host);
    d.pos().virtualRatio = Quotation_DrawKLine::kMinZoom;
    const auto marks = [&](bool byColumns) {
        d.pos().byColumns = byColumns;
        Quotation_RecordingCanvas canvas;
        d.paintWithContextRef(canvas, QRectF(0, 0, 390, 700));
        return canvas.ofKind(Kind::Line).size() + canvas.ofKind(Kind::StrokeRect).size() +
               canvas.ofKind(Kind::FillRect).size();
    };
    const qsizetype everyBar = marks(false);
    const qsizetype byColumns = marks(true);
    const double columns = d.rcPanel(0).width();
    const qint64 shown = d.pos().end - d.pos().begin + 1;
    EXPECT_GT(shown, 9 * columns);
    EXPECT_GT(double(everyBar), 10.0 * double(shown));
    // Candles, five averages, volume and holding with two averages each: every line
    // folds to a few steps a column, every pane of bars to a few runs.
    EXPECT_LT(double(byColumns), 48 * columns) << byColumns << " marks for " << columns << " columns";
    EXPECT_LT(3 * byColumns, everyBar);
}

TEST_F(KLineColumnsTest, ATapZoomedOutLandsOnTheBarsOfItsColumn)
{
    storeBars(kAU, mixedBars(10000));
    Quotation_DrawKLine d(kAU, &host);
    d.pos().virtualRatio = Quotation_DrawKLine::kMinZoom;
    Quotation_RecordingCanvas canvas;
    d.paintWithContextRef(canvas, QRectF(0, 0, 390, 700));
    const QRectF price = d.rcPanel(0);
    const qint64 shown = d.pos().end - d.pos().begin + 1;
    // The first, a middle and the last column of the pane: each picks a bar drawn in or
    // next to that column, never one past the window.
    for (const double dx : {0.5, 100.5, price.width() - 0.5}) {
        SCOPED_TRACE(dx);
        d.hideCursor();
        d.onSingleTapUp(QPointF(price.x() + dx, price.y() + 10));
        const qint64 offset = d.curXPos();
        ASSERT_GE(offset, 0);
        ASSERT_LT(offset, shown);
        const double barColumn = std::trunc(price.x() + d.pos().ratio / 2 + double(offset) * d.pos().ratio);
        EXPECT_NEAR(barColumn, std::trunc(price.x() + dx), 1.0);
    }
}

TEST_F(KLineColumnsTest, KeptTextShapesPaintWhatShapingEveryTimePaints)
{
    // The chart's kinds of text (prices, signed rates, Chinese names and mixed labels, a
    // date, spaces inside) in its own font and a larger bold one, at whole and fractional
    // places and partly outside the picture. Each is drawn twice, so that the second comes
    // from the kept shape.
    const QStringList texts{QStringLiteral("3,456.78"), QStringLiteral("-12.5%"), QStringLiteral("日线"),
                            QStringLiteral("成交量:12345"), QStringLiteral("MA5:10.27"), QStringLiteral("2024-10-10"),
                            QStringLiteral("a b  c")};
    QFont bold = Fonts::system(15);
    bold.setBold(true);
    const QList<QFont> fonts{Quotation_ChartText::scaledFont(8), bold};
    const QList<QPointF> places{QPointF(2, 3), QPointF(10.5, 20.25), QPointF(-4, 38), QPointF(40.75, 52.5)};
    for (const QFont& font : fonts) {
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(Quotation_ChartText::sizeOf(font)));
            QImage ground(QSize(160, 80), QImage::Format_ARGB32_Premultiplied);
            ground.fill(QColor(0xee, 0xee, 0xcc));
            const auto render = [&](bool kept) {
                QImage image = ground.copy();
                QPainter painter(&image);
                QPainterCanvas canvas(painter);
                canvas.setKeepsShapedTexts(kept);
                for (int pass = 0; pass < 2; ++pass)
                    for (const QPointF& at : places)
                        canvas.drawText(text, at + QPointF(pass * 70, 0), font, QColor(0x20, 0x40, 0xc0));
                return image;
            };
            const QImage shaped = render(false);
            ASSERT_NE(shaped, ground) << "nothing drawn to compare";
            const QStringList differing = differingColumns(render(true), shaped);
            EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                             << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(KLineColumnsTest, TheChartRepaintedFromKeptTextsIsTheChartShapedAfresh)
{
    // The whole drawer at the starting zoom and fully zoomed out, each painted twice:
    // axis labels, the period and the dates come from kept shapes the second time.
    storeBars(kAU, mixedBars(3000));
    for (const qint64 zoom : {Quotation_DrawKLine::kStartZoom, Quotation_DrawKLine::kMinZoom}) {
        SCOPED_TRACE(zoom);
        Quotation_DrawKLine d(kAU, &host);
        d.pos().virtualRatio = zoom;
        const auto render = [&](bool kept) {
            QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
            for (int pass = 0; pass < 2; ++pass) {
                image.fill(memory()->rhColor()->color(Quotation_RHColor::clBackGround));
                QPainter painter(&image);
                QPainterCanvas canvas(painter);
                canvas.setKeepsShapedTexts(kept);
                d.paintWithContextRef(canvas, QRectF(QPointF(0, 0), QSizeF(kSize)));
            }
            return image;
        };
        const QStringList differing = differingColumns(render(true), render(false));
        EXPECT_TRUE(differing.isEmpty()) << differing.size() << " columns differ, first:\n"
                                         << differing.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
