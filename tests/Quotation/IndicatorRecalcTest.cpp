// The panes compute their lines when the bars or the parameters change, not on every
// paint: a paint that zooms or scrolls reads the lines as they stand, and a tick that
// changes the newest bar gives the lines of the new bars.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Indicators/Quotation_MA.h"
#include "Quotation/Chart/Indicators/Quotation_VOL.h"
#include "Quotation/Chart/Quotation_Canvas.h"

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

const QRectF kPane(60, 0, 320, 160);

// Bars that move both ways, with volume and holding changing from bar to bar.
QList<Quotation_KLineData> wavyBars(int n)
{
    QList<Quotation_KLineData> out;
    for (int i = 0; i < n; ++i) {
        const float c = 20 + float((i * 7) % 23) * 0.5f - float((i * 3) % 11) * 0.25f;
        out << bar(c - 0.3f, c + 0.6f, c - 0.8f, c, 1000 + (i * 37) % 500, 5000 + (i * 53) % 900, 20200101 + i);
    }
    return out;
}

// A copy in a list of its own, as the chart passes the bars again on every paint.
QList<Quotation_KLineData> deepCopy(const QList<Quotation_KLineData>& bars)
{
    QList<Quotation_KLineData> out;
    out.reserve(bars.size());
    for (const Quotation_KLineData& b : bars) out.append(b);
    return out;
}

// The moving averages over prices, counting their calculations; a test sets the periods.
class CountingMA : public Quotation_MA {
public:
    using Quotation_MA::Quotation_MA;
    void Calculate() override
    {
        ++calculations;
        Quotation_MA::Calculate();
    }
    void setPeriods(const QList<qint64>& periods) { m_iParam = periods; }
    int calculations = 0;
};

class IndicatorRecalcTest : public ChartFixture {};

TEST_F(IndicatorRecalcTest, MovingTheWindowReadsTheLinesAsTheyStand)
{
    const QList<Quotation_KLineData> bars = wavyBars(300);
    auto pos = window(18, 320, bars.size());
    CountingMA ma(pos, 0, 2);
    Quotation_RecordingCanvas canvas;
    ma.Paint(canvas, kPane, bars);
    ASSERT_EQ(ma.calculations, 1);
    const QList<Quotation_IndicatorLine> lines = ma.lines();
    ASSERT_FALSE(lines.isEmpty());

    // The same bars in other lists, zoomed out and scrolled back.
    for (const qint64 level : {qint64(2), qint64(10), qint64(60)}) {
        pos->virtualRatio = level;
        pos->endPos = 17;
        pos->getScreen(320, bars.size());
        ma.Paint(canvas, kPane, deepCopy(bars));
    }
    EXPECT_EQ(ma.calculations, 1);
    EXPECT_EQ(ma.lines(), lines);

    // What is drawn from the kept lines is what a pane computing afresh draws.
    Quotation_RecordingCanvas kept, fresh;
    ma.Paint(kept, kPane, deepCopy(bars));
    CountingMA other(pos, 0, 2);
    other.Paint(fresh, kPane, bars);
    ASSERT_FALSE(kept.ofKind(Quotation_RecordingCanvas::Kind::Line).isEmpty());
    EXPECT_EQ(kept.ops().size(), fresh.ops().size());
    bool same = kept.ops().size() == fresh.ops().size();
    for (qsizetype i = 0; same && i < kept.ops().size(); ++i)
        same = kept.ops()[i].a == fresh.ops()[i].a && kept.ops()[i].b == fresh.ops()[i].b &&
               kept.ops()[i].color == fresh.ops()[i].color && kept.ops()[i].text == fresh.ops()[i].text;
    EXPECT_TRUE(same);
}

TEST_F(IndicatorRecalcTest, ANewPeriodRecomputesTheLines)
{
    const QList<Quotation_KLineData> bars = wavyBars(120);
    auto pos = window(18, 320, bars.size());
    CountingMA ma(pos, 0, 2);
    Quotation_RecordingCanvas canvas;
    ma.Paint(canvas, kPane, bars);
    ma.Paint(canvas, kPane, bars);
    ASSERT_EQ(ma.calculations, 1);

    ma.setPeriods({3, 7});
    ma.Paint(canvas, kPane, bars);
    EXPECT_EQ(ma.calculations, 2);
    CountingMA fresh(pos, 0, 2);
    fresh.setPeriods({3, 7});
    fresh.Paint(canvas, kPane, bars);
    ASSERT_EQ(ma.lines().size(), 2);
    EXPECT_EQ(ma.lines(), fresh.lines());
    // Back to the first periods: computed again, not left at the others.
    ma.setPeriods({5});
    ma.Paint(canvas, kPane, bars);
    EXPECT_EQ(ma.calculations, 3);
    ASSERT_EQ(ma.lines().size(), 1);
    EXPECT_FLOAT_EQ(ma.lines()[0].last(), (bars[115].closePrice + bars[116].closePrice + bars[117].closePrice +
                                           bars[118].closePrice + bars[119].closePrice) / 5);
}

TEST_F(IndicatorRecalcTest, ATickOnTheNewestBarUpdatesItsValuesAndKeepsTheEarlierOnes)
{
    using Make = std::function<std::unique_ptr<Quotation_IndicatorBase>(std::shared_ptr<Quotation_IndicatorPos>)>;
    using Tick = std::function<void(Quotation_KLineData&)>;
    const auto table = [](qint64 index) {
        return [index](std::shared_ptr<Quotation_IndicatorPos> pos) {
            return Quotation_IndicatorTable::createIndicator(index, std::move(pos), 2);
        };
    };
    const Tick newPrice = [](Quotation_KLineData& b) {
        b.closePrice += 3.5f;
        b.highPrice = std::max(b.highPrice, b.closePrice);
    };
    // Far below any bar of the series: the lowest low of every window that holds it.
    const Tick crash = [](Quotation_KLineData& b) {
        b.lowPrice = 1;
        b.closePrice = 2;
    };
    const Tick moreVolume = [](Quotation_KLineData& b) { b.totalAmount += 777; };
    const Tick moreHolding = [](Quotation_KLineData& b) { b.reserveCount += 333; };
    struct Case {
        const char* name;
        Make make;
        Tick tick;
    } cases[] = {
        {"averages over prices, a new close",
         [](std::shared_ptr<Quotation_IndicatorPos> pos) { return std::make_unique<Quotation_MA>(std::move(pos), 0, 2); },
         newPrice},
        {"volume averages, more volume",
         [](std::shared_ptr<Quotation_IndicatorPos> pos) { return std::make_unique<Quotation_VOL>(std::move(pos), 0); },
         moreVolume},
        {"holding averages, more holding", table(Quotation_IndicatorTable::kDefaultIndex), moreHolding},
        {"MACD, a new close", table(11), newPrice},
        {"KDJ, a crash", table(10), crash},
        {"CCI, a new close", table(4), newPrice},
        {"BOLL over prices, a new close", table(3), newPrice},
        {"SAR over prices, a crash", table(17), crash},
    };
    const QList<Quotation_KLineData> bars = wavyBars(200);
    QList<Quotation_KLineData> ticked = bars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ticked = deepCopy(bars);
        c.tick(ticked.last());
        auto pos = window(18, 320, bars.size());
        auto pane = c.make(pos);
        ASSERT_TRUE(pane);
        Quotation_RecordingCanvas canvas;
        pane->Paint(canvas, kPane, bars);
        const QList<Quotation_IndicatorLine> before = pane->lines();
        ASSERT_FALSE(before.isEmpty());
        pane->Paint(canvas, kPane, ticked);
        const QList<Quotation_IndicatorLine> after = pane->lines();

        auto fresh = c.make(window(18, 320, bars.size()));
        fresh->Paint(canvas, kPane, ticked);
        EXPECT_EQ(after, fresh->lines());
        // Some line's newest value moved, and every earlier value stands.
        bool lastMoved = false;
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype l = 0; l < after.size(); ++l) {
            ASSERT_EQ(after[l].size(), before[l].size());
            if (after[l].isEmpty()) continue;
            EXPECT_EQ(after[l].mid(0, after[l].size() - 1), before[l].mid(0, before[l].size() - 1)) << "line " << l;
            lastMoved = lastMoved || after[l].last() != before[l].last();
        }
        EXPECT_TRUE(lastMoved);
    }
}

} // namespace
