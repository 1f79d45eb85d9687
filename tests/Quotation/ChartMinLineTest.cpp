// The minute-line page and its drawing, read back from the recording canvas.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_PageMinLine.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

// A request as the server would read it: its kind and the fields that differ by state.
QString summary(const std::shared_ptr<const Quotation_RequestVO>& r)
{
    // The casts are tried in turn and the first match names the request. The quote's time comes
    // along because it differs by state: "quote 0" with nothing held, "quote 20260105093000" once
    // a quote is stored.
    if (auto q = std::dynamic_pointer_cast<const Quotation_QuoteRequestVO>(r)) return QStringLiteral("quote ") + q->time;
    if (std::dynamic_pointer_cast<const Quotation_MinDataRequestVO>(r)) return QStringLiteral("minutes");
    // The join flag and the two bounds are what change between a first fetch and a continuation,
    // so they are spelled out: "ticks join=0 -1..18" against "ticks join=1 9..-1".
    if (auto b = std::dynamic_pointer_cast<const Quotation_BillDataRequestVO>(r))
        return QStringLiteral("ticks join=%1 %2..%3").arg(b->isJoinCalculate).arg(b->startNum).arg(b->endNum);
    if (auto p = std::dynamic_pointer_cast<const Quotation_CommodityPropertyRequestVO>(r))
        return QStringLiteral("property ") + p->commodityID;
    // A request of another kind still yields a line, so one that nobody expected breaks an exact
    // list comparison instead of going unnoticed.
    return r->description();
}

// Adds to the shared chart fixture a page to paint, a readable form of the queued requests, and a
// reader that picks the price axis out of the recorded texts.
class ChartMinLineTest : public ChartFixture {
protected:
    // The default rectangle is taller than wide, so a page made without arguments starts in the
    // portrait layout.
    std::unique_ptr<Quotation_PageMinLine> makePage(const QRectF& rect = QRectF(0, 0, 390, 600))
    {
        return std::make_unique<Quotation_PageMinLine>(rect, nullptr);
    }
    // Callers rely on queued() handing over what has gathered and leaving the queue empty: they
    // call it once to discard earlier requests, act, and then read only what the action asked for.
    QStringList requests()
    {
        QStringList out;
        for (const auto& r : queued()) out << summary(r);
        return out;
    }
    // Numbers of the price axis, top to bottom.
    static QList<double> priceLabels(const Quotation_RecordingCanvas& c, const Quotation_DrawMinLine& d)
    {
        QList<double> out;
        for (const auto& op : c.ofKind(Kind::Text)) {
            // Axis numbers stand left of the price area and no lower than its bottom edge. This
            // drops texts drawn inside the chart and those beside the volume area underneath.
            if (op.a.x() >= d.rcPrice().x() || op.a.y() > d.rcPrice().bottom()) continue;
            bool ok = false;
            // A text such as "0.00%" does not convert as a whole, so percentages are dropped here
            // and only plain numbers remain, in the order they were drawn.
            const double v = op.text.toDouble(&ok);
            if (ok) out << v;
        }
        return out;
    }
};

TEST_F(ChartMinLineTest, BlocksStackInPortraitAndFormAColumnInLandscape)
{
    // The arguments are yesterday's balance, the current price, the day's high and the day's low.
    store(quote(10, 10.1f, 10.2f, 9.9f));
    auto page = makePage();
    Quotation_RecordingCanvas canvas;
    page->paint(canvas);
    // The layout counts the title in whole pixels, so the measured text height is cut to an
    // integer before the rectangles are compared exactly.
    const qreal T = std::trunc(Quotation_Canvas::textHeight(QStringLiteral("中"), Quotation_ChartText::scaledFont(18)));
    const qreal QH = page->quote()->getHeight(), QW = page->quote()->getWidth();
    EXPECT_EQ(page->rcTitle(), QRectF(0, 0, 390, T));
    EXPECT_EQ(page->rcQuote(), QRectF(0, T, 390, QH));
    // One pixel separates the quote from the chart, and the chart's height gives it up again so
    // that the bottom stays at 600. With T = 20 and QH = 100 it would start at 121 and be 479
    // high.
    EXPECT_EQ(page->rcMinLine(), QRectF(0, T + QH + 1, 390, 600 - QH - T - 1));
    EXPECT_EQ(page->scorllZoneRect(), QRectF(0, 0, 390, T + QH));
    EXPECT_TRUE(canvas.hasText(QStringLiteral("黄金")));
    EXPECT_TRUE(canvas.hasText(QStringLiteral("AU")));

    // Puts a cursor on the chart, five pixels inside the price area, so that the turn below has
    // something to hide. The assertion that follows matters: without a cursor here, the final -1
    // would prove nothing.
    page->minLine()->computerPos(100, int(page->minLine()->rcPrice().y() + 5));
    ASSERT_GE(page->minLine()->curXPos(), 0);
    // Wider than tall, so the title and the quote move into a column of width QW at the right edge
    // and the chart takes the full height beside them. The new rectangles are read after another
    // paint.
    page->setRect(QRectF(0, 0, 800, 390));
    page->paint(canvas);
    EXPECT_EQ(page->rcMinLine(), QRectF(0, 0, 800 - QW, 390));
    EXPECT_EQ(page->rcTitle(), QRectF(800 - QW, 0, QW, T));
    EXPECT_EQ(page->rcQuote(), QRectF(800 - QW, T, QW, 390 - T));
    EXPECT_EQ(page->scorllZoneRect(), QRectF(800 - QW, 0, QW, 390));
    EXPECT_EQ(page->minLine()->curXPos(), -1) << "turning the device hides the cursor";
}

TEST_F(ChartMinLineTest, RequestsFollowWhatIsHeld)
{
    // A minute point is given as price, running total of lots, and holding.
    const QList<Quotation_MinLineData> minutes{minPoint(10, 5, 100)};
    // The ticks are numbered 7 and 8. The newest number matters, since a continuing request starts
    // one past it, at 9.
    const QList<Quotation_BillData> ticks{tick(7, 10, 5), tick(8, 10, 6)};
    // In these rows the minutes are asked for exactly when no ticks are held, whether or not
    // minute data is there. Held ticks turn the tick request into a joining one that starts after
    // the newest tick.
    const struct {
        const char* name;
        bool data;
        bool minutes;
        bool ticks;
        bool first;
        QStringList expected;
    } rows[] = {
        {"nothing held, first ask", false, false, false, true,
         {"quote 0", "minutes", "ticks join=0 -1..18"}},
        {"minute data but no ticks, first ask: minutes asked after all", true, true, false, true,
         {"quote 20260105093000", "minutes", "ticks join=0 -1..18"}},
        {"both held, first ask", true, true, true, true, {"quote 20260105093000", "ticks join=1 9..-1"}},
        {"ticks held, timer: no minute data", true, false, true, false, {"quote 20260105093000", "ticks join=1 9..-1"}},
        {"no ticks, timer: minute data first", true, true, false, false,
         {"quote 20260105093000", "minutes", "ticks join=0 -1..18"}},
    };
    auto page = makePage();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One page serves all the rows, so the state they differ by lives in the shared memory.
        // Clearing the market's data keeps one row's minutes and ticks from counting as held in
        // the next.
        memory()->removeCommodityDataOfMarket(kAU.marketID);
        if (row.data)
            store(quote(10, 10, 10, 10), row.minutes ? minutes : QList<Quotation_MinLineData>{},
                  row.ticks ? ticks : QList<Quotation_BillData>{});
        // Throws away whatever has been queued up to here, because the comparison below is for the
        // exact list and order.
        queued();
        if (row.first) page->askForDataOnce();
        else page->askForDataOnTimer();
        EXPECT_EQ(requests(), row.expected);
    }
}

TEST_F(ChartMinLineTest, TheFirstPriceScaleComesFromTheQuote)
{
    // The scale is symmetric about yesterday's balance Y. With Y = 10, a high of 10.5 and a low of
    // 9.8 lie 0.5 and 0.2 away, and the larger distance is used on both sides: 9.5 to 10.5. In the
    // last row the high is only 0.005 away, under Y / 1000 = 0.01, so the low's 0.7 decides: 9.3
    // to 10.7. In the first row both distances are under 0.01 and the price precision sets the
    // range.
    const struct {
        const char* name;
        double step;
        float yesterday, high, low;
        float min, max;
    } rows[] = {
        {"precision 3: half-range 0.0055", 0.001, 10, 10.002f, 9.999f, 9.9945f, 10.0055f},
        {"high and low 0: 0 .. 2Y", 0.01, 10, 0, 0, 0, 20},
        {"the wider side mirrors", 0.01, 10, 10.5f, 9.8f, 9.5f, 10.5f},
        {"moves below Y / 1000 count as none", 0.01, 10, 10.005f, 9.3f, 9.3f, 10.7f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setProperty(0, row.step);
        store(quote(row.yesterday, row.yesterday, row.high, row.low));
        // A new drawer for each row, so no scale is carried over from the row before.
        Quotation_DrawMinLine drawer(kAU);
        Quotation_RecordingCanvas canvas;
        // Too small for one price row: the scale stays as the quote made it.
        drawer.paintWithContextRef(canvas, QRectF(0, 0, 300, 8));
        // The limits are floats, so they are compared within float rounding and not bit by bit.
        EXPECT_FLOAT_EQ(drawer.minPrice(), row.min);
        EXPECT_FLOAT_EQ(drawer.maxPrice(), row.max);
        // No line at all shows that the paint ended before the grid, so the limits just read were
        // not widened to fit rows.
        EXPECT_TRUE(canvas.ofKind(Kind::Line).isEmpty());
    }
}

TEST_F(ChartMinLineTest, TheScaleCentresOnTheOpeningOnlyAtNineSharp)
{
    // The balance is 10 and the opening 10.2. At 90000 the opening is the centre; one second
    // later, at 90001, it is the balance again. A current price of 0.005 also falls back to the
    // balance, even at nine.
    const struct {
        qint32 time;
        float cur;
        float centre;
    } rows[] = {{90000, 10.1f, 10.2f}, {90001, 10.1f, 10}, {90000, 0.005f, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.time);
        Quotation_Quote q = quote(10, row.cur, 10.3f, 9.9f);
        q.openPrice = 10.2f;
        q.tradeTime = row.time;
        store(q);
        Quotation_DrawMinLine drawer(kAU);
        Quotation_RecordingCanvas canvas;
        drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
        // The centre is read as the mean of both limits, which holds however far the scale was
        // widened. The tolerance absorbs float rounding.
        EXPECT_NEAR((drawer.maxPrice() + drawer.minPrice()) / 2, row.centre, 1e-4);
    }
}

TEST_F(ChartMinLineTest, PriceLabelsStepInWholeCentsRoundedToTheRows)
{
    store(quote(10, 10.2f, 10.37f, 9.9f));
    Quotation_DrawMinLine drawer(kAU);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
    const QList<double> labels = priceLabels(canvas, drawer);
    ASSERT_GE(labels.size(), 3);
    // Rows are the gaps between labels, so an even number of rows means an odd number of labels
    // and one of them exactly in the middle: with 7 labels that is index 3.
    EXPECT_EQ(labels.size() % 2, 1) << "an even number of rows puts yesterday's balance in the middle";
    EXPECT_DOUBLE_EQ(labels[labels.size() / 2], 10.0);
    // The labels were parsed from text, so a difference such as 10.4 - 10.3 is not exactly 0.1.
    // Rounding to cents recovers the step the axis was built with.
    const double step = std::round((labels[0] - labels[1]) * 100) / 100;
    EXPECT_GT(step, 0);
    for (int i = 1; i < labels.size(); ++i) EXPECT_NEAR(labels[i - 1] - labels[i], step, 1e-6) << i;
    // The scale covers the day's range: 0.37 above the balance.
    EXPECT_GE(labels.first(), 10.37 - 1e-6);
    // The percent axis is measured against the same balance, so its zero belongs to the middle
    // row.
    EXPECT_TRUE(canvas.hasText(QStringLiteral("0.00%")));
}

TEST_F(ChartMinLineTest, AFlatPriceStillGetsOneLabelPerRow)
{
    // Whole-unit and cent prices so low that a thousandth of the balance is less than one
    // price step: the scale still spans one step per row, so no two rows read alike.
    const struct {
        // A thousandth of 200 is 0.2, less than the step of 1, and a thousandth of 0.50 is 0.0005,
        // less than 0.01. In both rows the price step must win, which expectedStep repeats.
        const char* name;
        double step;
        float price;
        double expectedStep;
    } rows[] = {
        {"whole units at 200", 1, 200, 1},
        {"cents at 0.50", 0.01, 0.5f, 0.01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setProperty(0, row.step);
        // Balance, current price, high and low are the same, so the day's range is zero and
        // contributes nothing to the scale.
        store(quote(row.price, row.price, row.price, row.price));
        Quotation_DrawMinLine drawer(kAU);
        Quotation_RecordingCanvas canvas;
        drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
        const QList<double> labels = priceLabels(canvas, drawer);
        ASSERT_GE(labels.size(), 3);
        // The price equals the balance, so it must still be the middle label after the scale was
        // widened around it.
        EXPECT_NEAR(labels[labels.size() / 2], row.price, 1e-6);
        for (int i = 1; i < labels.size(); ++i) EXPECT_NEAR(labels[i - 1] - labels[i], row.expectedStep, 1e-6) << i;
    }
}

// A quote whose prices are no numbers (a server that sent words) still gets its rows: the
// scale's step count is taken as none, not from a conversion the language leaves undefined.
TEST_F(ChartMinLineTest, PricesThatAreNoNumbersStillGetTheAxisRows)
{
    // Counts the axis texts by position only, with the same bounds as priceLabels but without
    // converting them, since a label made from a price that is no number need not read as one.
    const auto axisTexts = [this](float price) {
        store(quote(price, price, price, price));
        Quotation_DrawMinLine drawer(kAU);
        Quotation_RecordingCanvas canvas;
        drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
        int n = 0;
        for (const auto& op : canvas.ofKind(Kind::Text))
            n += op.a.x() < drawer.rcPrice().x() && op.a.y() <= drawer.rcPrice().bottom();
        return n;
    };
    // A flat ordinary price on the same rectangle gives the row count to compare with. The guard
    // makes sure that there are rows, so that two empty axes cannot pass as equal.
    const int flat = axisTexts(10);
    ASSERT_GE(flat, 3);
    EXPECT_EQ(axisTexts(std::numeric_limits<float>::quiet_NaN()), flat);
}

TEST_F(ChartMinLineTest, TimeMarksJoinSectionsWithASlash)
{
    store(quote(10, 10, 10.1f, 9.9f));
    Quotation_DrawMinLine drawer(kAU);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
    // One place per traded minute: 09:00 to 11:30 gives 150 and 13:30 to 15:00 gives 90. The
    // midday break takes no room on the axis.
    EXPECT_EQ(drawer.totalMinNum(), 240);
    // Since the break has no width, the end of one section and the start of the next fall on the
    // same spot and share one text.
    for (const char* label : {"09:00", "11:30/13:30", "15:00"})
        EXPECT_TRUE(canvas.hasText(QLatin1String(label))) << label << " in " << canvas.texts().join(' ').toStdString();
    // The limit between the sections (index 150) is a solid line; marks between limits are dashed.
    const qint64 limitX = drawer.getXFromTimeIndex(149);
    bool solidLimit = false, dashedMark = false;
    for (const auto& op : canvas.ofKind(Kind::Line)) {
        // Keeps only vertical lines that start at the top of the price area, which leaves out the
        // horizontal grid and the verticals of the volume area.
        if (op.a.x() != op.b.x() || op.a.y() != drawer.rcPrice().y()) continue;
        if (op.a.x() == limitX && !op.dashed) solidLimit = true;
        if (op.dashed) dashedMark = true;
    }
    EXPECT_TRUE(solidLimit);
    EXPECT_TRUE(dashedMark);
}

TEST_F(ChartMinLineTest, ANightSessionPastMidnightLiesOnItsTradeDaysAxis)
{
    // A spot market whose day runs 09:00-11:30, 13:30-15:00 and 21:00 to 02:30 of the next
    // date, seen at 00:30: the points after midnight (dated by the calendar, as the server
    // sends them) follow the evening's on the day's axis; the price line runs from the
    // left to 00:30 and every minute has its own volume bar.
    constexpr qint32 kNext = 20260106;
    memory()->updateMarketData(QStringLiteral("31"), [&](Quotation_MarketData& d) {
        // The market clock already shows the next calendar date, and 3000 is 00:30:00 written
        // without its leading zeros.
        d.date = kNext;
        d.time = 3000;
        // Begin and end carry their own dates, with times as hours and minutes. The third section
        // ends on the next date, yet its last argument is still the chart date, which ties the
        // night to that trade day.
        d.tradeSectionArray = QList<Quotation_TradeSection>{tradeSection(1, kChartDate, 900, kChartDate, 1130, kChartDate),
                                                            tradeSection(2, kChartDate, 1330, kChartDate, 1500, kChartDate),
                                                            tradeSection(3, kChartDate, 2100, kNext, 230, kChartDate)};
    });
    // The stored property is shared and const, so it is copied, changed and put back as a new
    // object.
    Quotation_CommodityProperty p = *memory()->commodityProperty(kAU);
    // These are the numbers given as first argument to the three sections above; the night section
    // is number 3.
    p.tradeSecNoArray = {1, 2, 3};
    memory()->setCommodityProperty(kAU, std::make_shared<const Quotation_CommodityProperty>(p));
    store(quote(10, 10.1f, 10.2f, 9.8f));

    // One point a minute, five lots each, named by the minute's close.
    Quotation_MinDataResponseVO minutes;
    minutes.marketID = kAU.marketID;
    minutes.commodityID = kAU.commodityID;
    // The amount of a minute point is a running total for the day, so it carries on across the
    // sections and is never reset between the calls of add.
    qint64 total = 0;
    // Takes minutes counted from midnight, both ends included. For example 21 * 60 + 1 = 1261
    // becomes 210100, that is 21:01:00.
    const auto add = [&](qint32 date, int from, int to) {
        for (int m = from; m <= to; ++m) {
            Quotation_MinData point;
            point.tradeDate = date;
            point.tradeTime = (m / 60 % 24) * 10000 + (m % 60) * 100;
            // Odd and even minutes alternate between 10.1 and 9.9, so the price line moves at each
            // step and stays within the day's high and low.
            point.curPrice = point.averPrice = m % 2 ? 10.1f : 9.9f;
            point.totalAmount = total += 5;
            point.reserveCount = 500;
            minutes.minDataArray << point;
        }
    };
    // Points are named by the minute's close, so a section starts at one minute past its opening:
    // 09:01 to 11:30 is 150 points and 13:31 to 15:00 is 90.
    add(kChartDate, 9 * 60 + 1, 11 * 60 + 30);
    add(kChartDate, 13 * 60 + 31, 15 * 60);
    // 21:01 to 23:59 gives 179 points and 00:00 to 00:30 another 31, together the 210 of the night
    // so far.
    add(kChartDate, 21 * 60 + 1, 23 * 60 + 59);
    add(kNext, 0, 30);   // the minute closing at midnight is the next date's 00:00
    // The points go in as a server response and not straight into memory, so that the handling of
    // their calendar dates is tested along with the drawing.
    Quotation_ResponseProcessing::receiveMinLineData(*memory(), minutes);
    ASSERT_EQ(stored()->minLineArray.size(), 150 + 90 + 210);

    Quotation_DrawMinLine drawer(kAU);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
    // The axis spans the whole night, not only the part already traded: 21:00 to 02:30 is 330
    // minutes.
    EXPECT_EQ(drawer.totalMinNum(), 150 + 90 + 330);
    EXPECT_EQ(drawer.curMinLineNum(), 450) << "no flat points added: the last one is now";

    // Volume bars stand one pixel above the lower edge of their area. This height tells them from
    // other lines in the same colour.
    const qreal volumeBottom = drawer.rcVolume().bottom() - 1;
    QList<qreal> priceEnds, barTops, barXs;
    for (const auto& op : canvas.ofKind(Kind::Line)) {
        // The right-hand end of each price segment is enough to see how far the line reaches.
        if (op.color == role(Quotation_RHColor::clMinLine)) priceEnds << op.b.x();
        if (op.color == role(Quotation_RHColor::clVolume) && op.a.x() == op.b.x() && op.a.y() == volumeBottom) {
            barXs << op.a.x();
            barTops << op.b.y();
        }
    }
    ASSERT_EQ(priceEnds.size(), 450);
    // Index 449 is the 450th point, 00:30. Points after midnight sorted by clock time alone would
    // not end there.
    EXPECT_EQ(*std::max_element(priceEnds.begin(), priceEnds.end()), drawer.getXFromTimeIndex(449));
    ASSERT_EQ(barXs.size(), 450);
    EXPECT_EQ(barXs.last(), drawer.getXFromTimeIndex(449));
    // Each bar is the difference between two running totals, 5 lots throughout, so the highest and
    // the lowest top must coincide. A point out of order would give a different difference.
    EXPECT_EQ(*std::min_element(barTops.begin(), barTops.end()), *std::max_element(barTops.begin(), barTops.end()))
        << "equal volumes, equal bars: none piled up at the left edge";
    for (const char* label : {"09:00", "11:30/13:30", "15:00/21:00", "02:30"})
        EXPECT_TRUE(canvas.hasText(QLatin1String(label))) << label << " in " << canvas.texts().join(' ').toStdString();
}

TEST_F(ChartMinLineTest, TheLineRunsFlatUpToTheMarketTimeAndTheRecordKeepsIt)
{
    // With a holding of 500 now and a change of 20 since the opening, the opening holding is 480,
    // which the first point is expected to take.
    Quotation_Quote q = quote(10, 10.2f, 10.3f, 9.9f);
    q.reserveCount = 500;
    q.reserveChange = 20;
    // The first point has no trades, the second has no price, and the third is complete. It is the
    // last one received, so its values are the ones carried forward.
    store(q, {minPoint(10.1f, 0, 0), minPoint(0, 8, 470), minPoint(10.2f, 12, 490)});
    setMarket(2, 93000);
    Quotation_DrawMinLine drawer(kAU);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));

    // The sections are written out again so that the expected index is worked out apart from the
    // drawer. They have to agree with those the fixture gives the market.
    Quotation_TradeSectionList sections{tradeSection(1, kChartDate, 900, kChartDate, 1130, kChartDate),
                                        tradeSection(2, kChartDate, 1330, kChartDate, 1500, kChartDate)};
    const qint64 idx = Quotation_CommonTools::GetMinLineIndexFromDate(kChartDate, 93000, &sections, 60);
    // Points 0 to 2 came from the store, so the index must be past 3 for the loop below to look at
    // several added points.
    ASSERT_GT(idx, 3);
    // Read after the paint, because it is the paint that adds the missing points to the stored
    // record.
    const auto list = stored()->minLineArray;
    ASSERT_EQ(list.size(), idx + 1);
    EXPECT_EQ(drawer.curMinLineNum(), idx + 1);
    EXPECT_EQ(list[0].reserveCount, 480) << "an untraded opening point holds the opening holding";
    EXPECT_FLOAT_EQ(list[1].curPrice, 10) << "a point without a price takes yesterday's balance";
    // Added points repeat the last price and the running total of 12, which leaves no volume for
    // those minutes. Each of them carries the market time itself, 93000, and not the minute of its
    // own place.
    for (qint64 i = 3; i < list.size(); ++i) {
        EXPECT_FLOAT_EQ(list[i].curPrice, 10.2f);
        EXPECT_EQ(list[i].totalAmount, 12);
        EXPECT_EQ(list[i].time, 93000);
    }
}

TEST_F(ChartMinLineTest, ACursorRightOfTheLastPointSitsOnItUnlessOneIsShown)
{
    store(quote(10, 10.2f, 10.3f, 9.9f), {minPoint(10.1f, 3, 0), minPoint(10.2f, 5, 0)});
    setMarket(2, 90200);
    Quotation_DrawMinLine drawer(kAU);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
    // Asked of the drawer and not taken as 1, since flat points may have been added up to the
    // market time.
    const qint64 last = drawer.curMinLineNum() - 1;
    ASSERT_GE(last, 1);
    const int y = int(drawer.rcPrice().y() + 10);
    // Index 200 lies well beyond the few points held but still within the 240 minutes of the axis.
    const int farRight = int(drawer.getXFromMinLineIndex(200));

    drawer.onSingleTapUp(QPointF(farRight, y));
    EXPECT_EQ(drawer.curXPos(), last);
    // The cursor's height follows the price of the point it sits on, not the finger.
    EXPECT_EQ(drawer.curYPos(), drawer.getYFromPrice(stored()->minLineArray[last].curPrice));
    // With a cursor already up, a position right of the last point is ignored; only the tap that
    // first shows it falls back to the last point.
    drawer.onPan(QPointF(farRight, y));
    EXPECT_EQ(drawer.curXPos(), last) << "a shown cursor stays where it is";
    drawer.onPan(QPointF(drawer.getXFromMinLineIndex(0), y));
    EXPECT_EQ(drawer.curXPos(), 0);
    // The x would select point 1, but three pixels above the price area the move is dropped, so
    // the cursor remains on 0.
    drawer.onPan(QPointF(drawer.getXFromMinLineIndex(1), int(drawer.rcPrice().y()) - 3));
    EXPECT_EQ(drawer.curXPos(), 0) << "above the price area nothing moves";
    drawer.onSingleTapUp(QPointF(farRight, y));
    EXPECT_EQ(drawer.curXPos(), -1) << "a second tap hides it";
}

TEST_F(ChartMinLineTest, TheCursorPanelRowsFollowTradeModeAndMarketType)
{
    // The number of rows depends on both the trade mode and the market type: mode "4" is full on
    // type 1 but has four rows on type 5. A null holdingKey means that no holding row is looked
    // for.
    const struct {
        const char* name;
        const char* mode;
        quint64 marketType;
        bool full;
        const char* holdingKey;
    } rows[] = {
        {"issue mode: storage", "1", 2, true, "Storage"},
        {"time-bargain: order", "4", 1, true, "Order"},
        {"quote mode on a quote-system market: four rows", "3", 3, false, nullptr},
        {"market type 5: four rows", "4", 5, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        memory()->setCurTradeModeID(QLatin1String(row.mode));
        setMarket(row.marketType, 90300);
        store(quote(10, 10.2f, 10.3f, 9.9f), {minPoint(10.1f, 3, 40), minPoint(10.2f, 5, 42)});
        Quotation_DrawMinLine drawer(kAU);
        Quotation_RecordingCanvas canvas;
        drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400));
        // The chart is painted first, because the tap is turned into an index through its
        // geometry. One pixel right of point 1 must still select point 1.
        drawer.onSingleTapUp(QPointF(drawer.getXFromMinLineIndex(1) + 1, drawer.rcPrice().y() + 10));
        ASSERT_EQ(drawer.curXPos(), 1);
        // The cursor and its panel go to a canvas of their own, so a text found there cannot be
        // one the chart itself drew.
        Quotation_RecordingCanvas overlay;
        drawer.paintOther(overlay);
        EXPECT_TRUE(overlay.hasText(text("Time")));
        EXPECT_TRUE(overlay.hasText(QStringLiteral("10.20")));
        // The point's 10.20 against a balance of 10 is a rise of 0.20, or 2.00%.
        EXPECT_TRUE(overlay.hasText(QStringLiteral("2.00%")));
        EXPECT_EQ(overlay.hasText(text("Balance")), row.full);
        if (row.holdingKey) {
            EXPECT_TRUE(overlay.hasText(text(row.holdingKey)));
        }
        // The height of the panel follows the mode alone: the last row shows four rows but keeps
        // the 15 line heights of mode "4". It is capped at the 400 pixels of the chart.
        const qint64 K = QLatin1String(row.mode) == QLatin1String("3") ? 9 : 15;
        EXPECT_EQ(drawer.rcLabel().height(), std::min<qreal>(400, qreal(drawer.fontHeight() * K)));
        const auto cursor = overlay.ofKind(Kind::Line);
        // Two lines make up the cursor. The assertion also protects the two indexed reads that
        // follow.
        ASSERT_EQ(cursor.size(), 2);
        EXPECT_TRUE(cursor[0].difference && cursor[1].difference) << "cursor lines blend by difference";
    }
}

TEST_F(ChartMinLineTest, WithoutAPropertyThePageShowsThePlaceholderAndAsksForIt)
{
    memory()->setCommodityProperty(kAU, nullptr);
    // A quote is stored, so the property is the only thing the page lacks.
    store(quote(10, 10, 10, 10));
    auto page = makePage();
    // Emptied after the page is made, so that the property request found below can only come from
    // the paint.
    queued();
    Quotation_RecordingCanvas canvas;
    page->paint(canvas);
    // The dashes stand in for the name, which comes with the property. The code is known without
    // it and is shown as usual.
    EXPECT_TRUE(canvas.hasText(QStringLiteral("――――")));
    EXPECT_TRUE(canvas.hasText(QStringLiteral("AU")));
    EXPECT_TRUE(canvas.hasText(text("LoadingData")));
    EXPECT_TRUE(requests().contains(QStringLiteral("property AU")));

    setProperty(0, 0.01);
    // The canvas gathers texts across paints. Without clearing, the old loading text would still
    // be found.
    canvas.clear();
    page->paint(canvas);
    EXPECT_TRUE(canvas.hasText(QStringLiteral("黄金")));
    EXPECT_FALSE(canvas.hasText(text("LoadingData")));
}

// A commodity its market's whole list leaves out (a holding of one no longer quoted) has
// no quotation to wait for: the page says so, and still asks, should it come after all.
TEST_F(ChartMinLineTest, ACommodityItsMarketDoesNotListSaysItHasNoQuotation)
{
    memory()->setCommodityProperty(kAU, nullptr);
    auto page = makePage();
    queued();
    Quotation_RecordingCanvas canvas;
    page->paint(canvas);
    EXPECT_TRUE(canvas.hasText(text("LoadingData"))) << "the list has not come yet";

    // A date here records that the market's whole list has been received. From then on a missing
    // property means that the commodity is not listed, and the text changes from loading to no
    // quotation.
    memory()->updateMarketData(kAU.marketID, [](Quotation_MarketData& d) { d.preGetCommodityPropertyDate = 20261214; });
    canvas.clear();
    page->paint(canvas);
    EXPECT_TRUE(canvas.hasText(text("NoQuotation")));
    EXPECT_FALSE(canvas.hasText(text("LoadingData")));
    EXPECT_NE(text("NoQuotation"), QStringLiteral("NoQuotation")) << "the text is in the string table";
    // The queue was last emptied before the first paint, so this list spans both paints.
    EXPECT_TRUE(requests().contains(QStringLiteral("property AU")));

    // A property that arrives later, even after the list, takes the message away again.
    setProperty(0, 0.01);
    canvas.clear();
    page->paint(canvas);
    EXPECT_FALSE(canvas.hasText(text("NoQuotation")));
}

TEST_F(ChartMinLineTest, ALongNameShrinksTheTitleButNeverBelowTheFloor)
{
    const struct {
        const char* name;
        qreal width;
    } rows[] = {{"a name wider than the line", 120}, {"an empty line", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Thirteen full-width characters at size 18 need roughly 234 pixels, about twice the wider
        // row's 120.
        setProperty(0, 0.01, QStringLiteral("上海黄金交易所黄金现货延期"));
        auto page = makePage(QRectF(0, 0, row.width, 600));
        Quotation_RecordingCanvas canvas;
        page->paint(canvas);
        const auto title = canvas.textOps(QStringLiteral("上海黄金交易所黄金现货延期"));
        // The title is drawn exactly once even on a line of no width, so there is one font size to
        // read.
        ASSERT_EQ(title.size(), 1);
        // The size must fall below the normal title size but stay above 1, also at width 0, where
        // shrinking in proportion to the room would end at nothing.
        EXPECT_LT(title[0].fontSize, Quotation_CommonTools::GetFontSizeWithSize(18));
        EXPECT_GT(title[0].fontSize, 1);
    }
}

} // namespace
