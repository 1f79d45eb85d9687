// The K-line drawer: layout, window, zoom, cursor, steps, end messages, time axis and
// the label panel, read back from the recording canvas.
#include "KLineTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

class KLineDrawerTest : public ChartFixture {
protected:
    // A chart whose price pane is exactly 320 points wide: 40 bars at the starting zoom.
    QRectF chartRect(const Quotation_DrawKLine& d) const { return QRectF(0, 0, 322 + 10 * d.fontWidth(), 400); }
    void paint(Quotation_DrawKLine& d)
    {
        Quotation_RecordingCanvas canvas;
        d.paintWithContextRef(canvas, chartRect(d));
    }
    int messages(const QWidget& view, const QString& text) const
    {
        int n = 0;
        for (const Label* l : view.findChildren<Label*>())
            if (l->text() == text) ++n;
        return n;
    }
    FakeKLineHost host;
};

TEST_F(KLineDrawerTest, PanesAndWindowOfTheStartingZoom)
{
    storeBars(kAU, dayBars(1000));
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    const qreal L = qreal(10 * d.fontWidth()), H = 400 - qreal(d.fontHeight());
    EXPECT_EQ(d.rcPanel(0), QRectF(L, 0, 320, H / 2));
    EXPECT_EQ(d.rcPanel(1), QRectF(L, H / 2, 320, H / 4));
    EXPECT_EQ(d.rcPanel(2), QRectF(L, 3 * H / 4, 320, H / 4));
    EXPECT_EQ(d.pos().ratio, 8);
    EXPECT_EQ(d.pos().begin, 960);
    EXPECT_EQ(d.pos().end, 999);
    EXPECT_EQ(d.rcLabel(), QRectF(1, qreal(d.fontHeight()), L - 1, qreal(25 * d.fontHeight() + 2)));
    // The three panes: moving averages over prices, volume, and the stored indicator.
    ASSERT_NE(d.indicator(2), nullptr);
    EXPECT_EQ(d.indicator(0)->name(), QStringLiteral("MA"));
    EXPECT_EQ(d.indicator(1)->name(), QStringLiteral("VOL"));
    EXPECT_EQ(d.indicator(2)->name(), QStringLiteral("ORDER"));

    // In trade mode "3" the label panel is 5/8 as high.
    memory()->setCurTradeModeID(QStringLiteral("3"));
    paint(d);
    EXPECT_EQ(d.rcLabel().height(), qreal(25 * d.fontHeight() + 2) * 5 * 0.125);
}

TEST_F(KLineDrawerTest, NoTradeSectionsShowsLoading)
{
    setMarket(2, 93000, false);
    storeBars(kAU, dayBars(10));
    Quotation_DrawKLine d(kAU, &host);
    Quotation_RecordingCanvas canvas;
    d.paintWithContextRef(canvas, QRectF(0, 100, 300, 400));
    EXPECT_EQ(canvas.texts(), QStringList{text("LoadingData")});
    EXPECT_EQ(canvas.textOps(text("LoadingData"))[0].a.y(), 300);
    EXPECT_TRUE(d.kData().isEmpty());
}

TEST_F(KLineDrawerTest, ZoomLimitsForPinchAndButtons)
{
    storeBars(kAU, dayBars(100));
    Quotation_DrawKLine d(kAU, &host);
    struct Case {
        const char* name;
        qint64 from;
        double pinch;   // 0: the function bar's button below instead
        qint64 button;
        bool answer;
        qint64 to;
    };
    const Case cases[] = {
        {"pinch out from 59", 59, 1.3, 0, true, 60},  {"pinch out at 60", 60, 1.3, 0, false, 60},
        {"pinch in from 3", 3, 0.7, 0, true, 2},      {"pinch in at 2", 2, 0.7, 0, false, 2},
        {"a pinch of exactly 1 zooms out", 18, 1.0, 0, true, 17},
        {"zoom in from 59", 59, 0, 1, false, 60},     {"zoom in at 60", 60, 0, 1, false, 60},
        {"zoom out from 3", 3, 0, 2, false, 2},       {"zoom out at 2", 2, 0, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.pos().virtualRatio = c.from;
        if (c.pinch > 0) { EXPECT_EQ(d.onPinch(c.pinch), c.answer); }
        else d.funcationViewDidSelectIndex(nullptr, c.button);
        EXPECT_EQ(d.pos().virtualRatio, c.to);
    }
}

TEST_F(KLineDrawerTest, CursorFollowsItsBarAcrossStepsAndLeavesWithIt)
{
    storeBars(kAU, dayBars(1000));
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    const QRectF price = d.rcPanel(0);
    // A tap at the left edge of the price pane selects the first bar of the window.
    d.onSingleTapUp(QPointF(price.x(), price.y() + 10));
    EXPECT_EQ(d.curXPos(), 0);
    d.onSingleTapUp(QPointF(10, 10));   // a second tap anywhere removes it
    EXPECT_EQ(d.curXPos(), -1);
    d.onSingleTapUp(QPointF(price.x() + 5 * 8 + 3, price.bottom() + 30));   // lower panes count
    EXPECT_EQ(d.curXPos(), 5);

    // One bar older: the cursor keeps offset 5, now on the bar one older.
    d.funcationViewDidSelectIndex(nullptr, 3);
    paint(d);
    EXPECT_EQ(d.pos().begin, 959);
    EXPECT_EQ(d.curXPos(), 5);
    // One bar newer and back.
    d.funcationViewDidSelectIndex(nullptr, 4);
    paint(d);
    EXPECT_EQ(d.pos().begin, 960);
    EXPECT_EQ(d.curXPos(), 5);

    // Zooming in keeps the cursor on bar 965 while it is in the window ...
    d.pos().virtualRatio = 19;   // 9 points a bar: 35 bars, 965..999
    paint(d);
    EXPECT_EQ(d.pos().begin, 965);
    EXPECT_EQ(d.curXPos(), 0);
    // ... and the cursor on offset 0 is gone after a step older.
    d.funcationViewDidSelectIndex(nullptr, 3);
    paint(d);
    EXPECT_EQ(d.curXPos(), -1);
}

TEST_F(KLineDrawerTest, TapsOutsideTheBarsDoNothing)
{
    storeBars(kAU, dayBars(30));   // fewer bars than fit: 30 of 40 slots
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    const QRectF price = d.rcPanel(0);
    d.onSingleTapUp(QPointF(price.x() + 30 * 8 + 1, price.y() + 10));   // right of the last bar
    EXPECT_EQ(d.curXPos(), -1);
    d.onSingleTapUp(QPointF(price.x() + 8, price.y() - 1));   // above the chart
    EXPECT_EQ(d.curXPos(), -1);
    d.onSingleTapUp(QPointF(price.x() - 1, price.y() + 10));   // left of it
    EXPECT_EQ(d.curXPos(), -1);
    EXPECT_FALSE(d.onPan(QPointF(price.x() + 29 * 8 + 1, 50)));
    EXPECT_EQ(d.curXPos(), 29);
}

TEST_F(KLineDrawerTest, EndMessagesAtMostOnceEveryThreeSeconds)
{
    storeBars(kAU, dayBars(30));
    Quotation_PaintMainView view(QRect(0, 0, 390, 600));
    Quotation_DrawKLine d(kAU, &host, &view);
    paint(d);
    const QString newest = QStringLiteral("已经到最新的k线了!");
    const QString oldest = QStringLiteral("没有历史数据了!");
    d.funcationViewDidSelectIndex(nullptr, 4);
    d.funcationViewDidSelectIndex(nullptr, 4);
    EXPECT_EQ(messages(view, newest), 1);
    EXPECT_TRUE(d.isAllNew());
    // At the oldest bar with no history to ask for.
    d.funcationViewDidSelectIndex(nullptr, 3);
    d.funcationViewDidSelectIndex(nullptr, 3);
    EXPECT_EQ(messages(view, oldest), 1);
    EXPECT_EQ(host.historyAsks, 2);
    clock->advance(2999);
    d.funcationViewDidSelectIndex(nullptr, 4);
    EXPECT_EQ(messages(view, newest), 1);
    clock->advance(1);
    EXPECT_FALSE(d.isAllNew());
    d.funcationViewDidSelectIndex(nullptr, 4);
    d.funcationViewDidSelectIndex(nullptr, 3);
    EXPECT_EQ(messages(view, newest), 2);
    EXPECT_EQ(messages(view, oldest), 2);
    EXPECT_EQ(d.pos().begin, 0);
}

TEST_F(KLineDrawerTest, StepOlderAtTheOldestBarWaitsForHistory)
{
    storeBars(kAU, dayBars(100), 5);
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    d.pos().endPos = 60;   // scrolled back to the oldest bar
    paint(d);
    ASSERT_EQ(d.pos().begin, 0);
    host.historyAnswer = true;
    host.historyAsks = 0;
    d.funcationViewDidSelectIndex(nullptr, 3);
    d.funcationViewDidSelectIndex(nullptr, 3);   // a second step while one waits adds nothing
    EXPECT_EQ(host.historyAsks, 2);
    EXPECT_EQ(d.historyStepPending(), 1);
    // History arrives: 50 older bars in front; the window moves one bar older than before.
    QList<Quotation_KLineData> all = dayBars(150, 20191112);
    storeBars(kAU, all, 4);
    paint(d);
    EXPECT_EQ(d.historyStepPending(), 0);
    EXPECT_EQ(d.pos().begin, 49);
    EXPECT_EQ(d.kData().size(), 150);
}

TEST_F(KLineDrawerTest, ChoicesAreStoredAndRebuildTheirPane)
{
    storeBars(kAU, dayBars(100));
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    d.setCurXPos(3);
    d.pos().virtualRatio = 25;
    EXPECT_FALSE(d.changeKLineType(0));
    Quotation_IndicatorBase* before = d.indicator(0);
    EXPECT_TRUE(d.changeKLineType(2));
    EXPECT_NE(d.indicator(0), before);
    EXPECT_EQ(static_cast<Quotation_KLine*>(d.indicator(0))->lineType(), 2u);
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getKLineType(), 2u);

    // An index without a class leaves the pane; the stored choice still changes.
    Quotation_IndicatorBase* order = d.indicator(2);
    const bool bias = Quotation_IndicatorTable::spec(1)->create != nullptr;
    EXPECT_TRUE(d.changeIndicator(1));
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getKLineIndicator(), 1u);
    EXPECT_EQ(d.indicator(2) == order, !bias);
    EXPECT_TRUE(d.changeIndicator(22));
    EXPECT_EQ(d.indicator(2)->name(), QStringLiteral("ORDER"));

    EXPECT_FALSE(d.changeCycle(1));
    EXPECT_TRUE(d.changeCycle(5));
    EXPECT_EQ(host.cycleChanges, 1);
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getKLineCycle(), 5u);
    EXPECT_EQ(d.curXPos(), -1);
    EXPECT_EQ(d.pos().endPos, 0);
    EXPECT_EQ(d.pos().virtualRatio, 25);   // the zoom stays
}

TEST_F(KLineDrawerTest, EveryNewRecordReachesTheNextPaint)
{
    // Paints between the changes reuse the bars they built; each change replaces a record
    // (the commodity's on a tick or on history, the market's on a new trade day, the
    // period chosen) and must show in the next paint, in the bars and in the lines.
    storeBars(kAU, dayBars(100));
    Quotation_DrawKLine d(kAU, &host);
    const auto tick = [](float price, qint64 amount) {
        memory()->updateCommodityData(kAU, [&](Quotation_CommodityData& data) {
            Quotation_Quote q = quote(10, price, 11, 9.5f);
            q.totalAmount = amount;
            data.quote = std::make_shared<const Quotation_Quote>(q);
        });
    };
    const auto moreHistory = [] {
        memory()->updateCommodityData(kAU, [](Quotation_CommodityData& data) {
            data.dayKLine = dayBars(50, 20190101) + data.dayKLine;
        });
    };
    const auto nextTradeDay = [] {
        memory()->updateMarketData(kAU.marketID, [](Quotation_MarketData& m) {
            m.tradeSectionArray = QList<Quotation_TradeSection>{tradeSection(1, 20260106, 900, 20260106, 1130, 20260106)};
        });
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        qsizetype bars;
        qint64 firstDate, lastDate;
        float lastClose;
    } steps[] = {
        {"stored bars", [] {}, 100, 20200101, 20200409, 11.01f},
        {"a zoom and a scroll alone", [&] { d.pos().virtualRatio = 12; d.pos().endPos = 3; }, 100, 20200101, 20200409, 11.01f},
        {"the first trade of the day adds today's bar", [&] { tick(10.5f, 5); }, 101, 20200101, kChartDate, 10.5f},
        {"the next tick moves its close", [&] { tick(10.7f, 8); }, 101, 20200101, kChartDate, 10.7f},
        {"older bars arrive", moreHistory, 151, 20190101, kChartDate, 10.7f},
        {"a new trade day moves the bar of the quote", nextTradeDay, 151, 20190101, 20260106, 10.7f},
    };
    // Zooming, scrolling and the cursor's label leave the bars as they stand: the panes get
    // the very list they computed from and need not compare it bar by bar.
    paint(d);
    const Quotation_KLineData* built = d.kData().constData();
    d.setCurXPos(5);
    Quotation_RecordingCanvas overlay;
    d.paintOther(overlay);
    ASSERT_FALSE(overlay.ofKind(Kind::Text).isEmpty());
    d.pos().virtualRatio = 3;
    paint(d);
    EXPECT_EQ(d.kData().constData(), built);
    d.hideCursor();
    d.pos().virtualRatio = Quotation_DrawKLine::kStartZoom;

    float lastAverage = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        paint(d);
        ASSERT_EQ(d.kData().size(), step.bars);
        EXPECT_EQ(d.kData().first().date, step.firstDate);
        EXPECT_EQ(d.kData().last().date, step.lastDate);
        EXPECT_FLOAT_EQ(d.kData().last().closePrice, step.lastClose);
        // The shortest average ends on the last close it was computed from.
        const Quotation_IndicatorBase* averages = d.indicator(0);
        ASSERT_FALSE(averages->lines().isEmpty());
        ASSERT_EQ(averages->lines()[0].size(), step.bars);
        const qint64 n = averages->params()[0];
        float sum = 0;
        for (qsizetype i = step.bars - n; i < step.bars; ++i) sum += d.kData()[i].closePrice;
        EXPECT_NEAR(averages->lines()[0].last(), sum / float(n), 1e-4);
        lastAverage = averages->lines()[0].last();
    }

    // Weeks, then days again: each period gets its own bars.
    d.changeCycle(2);
    paint(d);
    EXPECT_LT(d.kData().size(), 40);
    EXPECT_EQ(d.kData().last().date, 20260106);
    d.changeCycle(1);
    paint(d);
    EXPECT_EQ(d.kData().size(), 151);
    EXPECT_FLOAT_EQ(d.indicator(0)->lines()[0].last(), lastAverage);
}

TEST_F(KLineDrawerTest, TimeAxisTextsAndLabels)
{
    struct Case {
        quint64 cycle;
        qint64 date;
        const char* text;
    };
    const Case cases[] = {
        {1, 20240530, "2024-05-30"}, {2, 20240530, "2024-05-30"}, {3, 202405, "2024-05"},
        {4, 202405301435, "05-30 14:35"}, {7, 202405301435, "05-30 14:35"}, {1, 2024053, "2024053"},
        {4, 20240530, "20240530"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quotation_DrawKLine::TimeToString(c.cycle, c.date), QString::fromLatin1(c.text)) << c.cycle;

    const QFont font = Quotation_ChartText::scaledFont(8);
    const qint64 step = qint64(std::trunc(Quotation_Canvas::textWidth("2004-10-10", font) * 1.5 / 8)) + 1;
    const auto axis = [&](int bars) {
        storeBars(kAU, dayBars(bars));
        Quotation_DrawKLine d(kAU, &host);
        Quotation_RecordingCanvas canvas;
        d.paintWithContextRef(canvas, chartRect(d));
        QList<Quotation_RecordingCanvas::Op> out;
        const qreal bottom = std::trunc(d.rcPanel(2).bottom());
        for (const auto& op : canvas.ofKind(Kind::Text))
            if (op.a.y() == bottom) out << op;
        return std::pair{out, d.rcPanel(2)};
    };
    // Fewer bars than a step: the first label alone, from its tick.
    auto [few, pane] = axis(int(step) - 1);
    ASSERT_EQ(few.size(), 1);
    EXPECT_EQ(few[0].text, QStringLiteral("2020-01-01"));
    EXPECT_EQ(few[0].a.x(), std::trunc(pane.x() + 4));
    // Exactly one step: first and last; the last is moved left only when it would pass the edge.
    auto [one, pane1] = axis(int(step) + 1);
    ASSERT_EQ(one.size(), 2);
    const qreal lastTick = std::trunc(pane1.x() + std::trunc(qreal(step + 1) * 8 - 4));
    const qreal width = Quotation_Canvas::textWidth(one[1].text, font);
    EXPECT_EQ(one[1].a.x(), lastTick + width > pane1.right() ? std::trunc(lastTick - width) : lastTick);
    // Many steps: labels in between centred on their ticks (those that keep clear of their
    // neighbours), the last right-aligned.
    auto [many, paneN] = axis(40);
    const qint64 n = 39 / step;
    ASSERT_GE(many.size(), 3);
    ASSERT_LE(many.size(), n + 1);
    const qint64 midBar = QDate(2020, 1, 1).daysTo(QDate::fromString(many[1].text, QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(midBar % step, 0) << many[1].text.toStdString();
    const qreal mid = std::trunc(paneN.x() + qreal(midBar) * 8 + 4);
    EXPECT_EQ(many[1].a.x(), std::trunc(mid - Quotation_Canvas::textWidth(many[1].text, font) / 2));
    EXPECT_EQ(many.last().text, QStringLiteral("2020-02-09"));
    EXPECT_EQ(many.last().a.x(),
              std::trunc(std::trunc(paneN.x() + 40 * 8 - 4) - Quotation_Canvas::textWidth(many.last().text, font)));
}

TEST_F(KLineDrawerTest, TimeAxisLabelsNeverOverlapAndStayInThePane)
{
    // Every count of bars from one to past a screenful, at the starting zoom and two
    // closer ones, for dates and for 5-minute stamps: the labels keep a character's gap
    // between them, none passes the pane's edges, the oldest bar's label always shows and
    // the newest bar's shows whenever the axis has room for two.
    QList<Quotation_KLineData> fives;
    for (int i = 0; i < 60; ++i) fives << bar(10, 11, 9, 10, 1, 1, 202001020905 + (i / 12) * 100 + (i % 12) * 5);
    for (quint64 cycle : {1ull, 4ull}) {
        for (qint64 zoom : {18ll, 16ll, 14ll}) {
            for (int bars = 1; bars <= 60; ++bars) {
                SCOPED_TRACE(QStringLiteral("cycle %1 zoom %2 bars %3").arg(cycle).arg(zoom).arg(bars).toStdString());
                storeBars(kAU, dayBars(bars), -1, -1, fives.mid(0, bars));
                host.cycle = cycle;
                Quotation_DrawKLine d(kAU, &host);
                d.pos().virtualRatio = zoom;
                Quotation_RecordingCanvas canvas;
                d.paintWithContextRef(canvas, chartRect(d));
                const QRectF pane = d.rcPanel(2);
                const qreal bottom = std::trunc(pane.bottom());
                const QFont font = Quotation_ChartText::scaledFont(8);
                QList<QPair<qreal, qreal>> spans;
                QStringList texts;
                for (const auto& op : canvas.ofKind(Kind::Text)) {
                    if (op.a.y() != bottom) continue;
                    spans << qMakePair(op.a.x(), op.a.x() + Quotation_Canvas::textWidth(op.text, font));
                    texts << op.text;
                }
                ASSERT_FALSE(spans.isEmpty());
                const auto& shown = d.kData();
                const qint64 begin = d.pos().begin, end = d.pos().end;
                EXPECT_EQ(texts.first(), Quotation_DrawKLine::TimeToString(cycle, shown[begin].date));
                for (qsizetype i = 0; i < spans.size(); ++i) {
                    EXPECT_GE(spans[i].first, pane.x()) << texts[i].toStdString();
                    EXPECT_LE(spans[i].second, pane.right()) << texts[i].toStdString();
                    if (i > 0) {
                        EXPECT_GE(spans[i].first - spans[i - 1].second, qreal(d.fontWidth()))
                            << texts[i - 1].toStdString() << " runs into " << texts[i].toStdString();
                    }
                }
                const qreal room = pane.width();
                const qreal twoLabels = 2 * Quotation_Canvas::textWidth(texts.first(), font) + qreal(d.fontWidth());
                if (end > begin && (end - begin + 1) * d.pos().ratio >= twoLabels + d.pos().ratio && room >= twoLabels) {
                    EXPECT_EQ(texts.last(), Quotation_DrawKLine::TimeToString(cycle, shown[end].date));
                }
            }
        }
    }
}

// A bar whose prices and value the feed sent as no finite numbers: each of its value rows
// shows "--" (never "nan", "nan万亿" or "--%"), and what came whole still shows.
TEST_F(KLineDrawerTest, LabelPanelOfABarThatDidNotReadShowsDashes)
{
    setMarket(2, 93000);
    setProperty(0, 0.01);
    memory()->setCurTradeModeID(QStringLiteral("4"));
    host.cycle = 1;
    const float unread = std::numeric_limits<float>::quiet_NaN();
    Quotation_KLineData last = bar(unread, unread, unread, unread, 30, 90, 20240103);
    last.balancePrice = unread;
    last.totalMoney = std::numeric_limits<double>::quiet_NaN();
    storeBars(kAU, {bar(10, 11, 9, 10.5f, 40, 80, 20240102), last});
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    d.setCurXPos(1);
    Quotation_RecordingCanvas canvas;
    d.paintOther(canvas);
    QStringList values;
    for (const auto& op : canvas.ofKind(Kind::Text))
        if (d.rcLabel().contains(op.a) && op.color != role(Quotation_RHColor::clItem)) values << op.text;
    // Date, open, high, low, close, change, rate, average, turnover, volume, value, holding.
    EXPECT_EQ(values, (QStringList{"20240103", "--", "--", "--", "--", "--", "--", "--", "33.33%", "30", "--", "90"}));
}

TEST_F(KLineDrawerTest, LabelPanelRowsByPeriodMarketAndTradeMode)
{
    struct Case {
        const char* name;
        quint64 cycle;
        quint64 marketType;
        int status;
        const char* tradeMode;
        QStringList keys;
    };
    const QStringList prices{"Date", "OpenPrice", "HighPrice", "LowPrice", "ClosePrice", "UpValue", "UpRate"};
    const Case cases[] = {
        {"day period, market of kind 2", 1, 2, 0, "4",
         prices + QStringList{"Balance", "ChangeRate", "Volume", "TotalMoney", "Order"}},
        {"issue trading names the holding Storage", 1, 4, 0, "1", prices + QStringList{"Balance", "Volume", "TotalMoney", "Storage"}},
        {"an index has no average price", 1, 4, 2, "4", prices + QStringList{"Volume", "TotalMoney", "Order"}},
        {"quote-system markets stop after the change", 1, 3, 0, "4", prices},
        {"trade mode 3: the shorter panel drops the last rows", 1, 2, 0, "3", prices + QStringList{"Balance", "ChangeRate"}},
        {"a minute period adds the time row and still fits", 4, 2, 0, "4",
         prices + QStringList{"Balance", "ChangeRate", "Volume", "TotalMoney", "Order"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarket(c.marketType, 91000);   // today's 5-minute bars reach the clock: none filled
        setProperty(c.status, 0.01);
        memory()->setCurTradeModeID(QLatin1String(c.tradeMode));
        host.cycle = c.cycle;
        // The previous bar's balance is 0: the day period's reference is its close.
        const bool day = c.cycle == 1;
        QList<Quotation_KLineData> bars{bar(10, 11, 9, 10.5f, 40, 80, day ? 20260102 : 202601050905),
                                        bar(10.5f, 12, 10, 11, 30, 90, day ? 20260105 : 202601050910)};
        bars[0].balancePrice = 0;
        bars[1].balancePrice = 10.75f;
        storeBars(kAU, c.cycle == 1 ? bars : QList<Quotation_KLineData>{}, -1, -1, c.cycle == 1 ? QList<Quotation_KLineData>{} : bars);
        Quotation_DrawKLine d(kAU, &host);
        paint(d);
        ASSERT_EQ(d.kData().size(), 2);
        d.setCurXPos(1);
        Quotation_RecordingCanvas canvas;
        d.paintOther(canvas);
        const qreal keyX = std::trunc(d.rcLabel().x() + 1);
        QStringList keys;
        for (const auto& op : canvas.ofKind(Kind::Text))
            if (op.a.x() == keyX && op.color == role(Quotation_RHColor::clItem)) keys << op.text;
        QStringList expected;
        for (const QString& k : c.keys) expected << text(k.toLatin1().constData());
        EXPECT_EQ(keys, expected);
        EXPECT_TRUE(canvas.hasText(QStringLiteral("0.50")));     // 11 - 10.5
        EXPECT_TRUE(canvas.hasText(QStringLiteral("4.76%")));    // 0.5 / 10.5
        EXPECT_EQ(canvas.textOps(QStringLiteral("0.50"))[0].color, role(Quotation_RHColor::clIncrease));
        EXPECT_EQ(canvas.hasText(QStringLiteral("09:10")), c.cycle == 4);
    }

    // The first bar has no change: both rows show "--"; its reference is its own open.
    setMarket(2, 93000);
    setProperty(0, 0.01);
    memory()->setCurTradeModeID(QStringLiteral("4"));
    host.cycle = 1;
    storeBars(kAU, {bar(10, 11, 9, 10.5f, 40, 0, 20240102), bar(10.5f, 12, 10, 11, 30, 90, 20240103)});
    Quotation_DrawKLine d(kAU, &host);
    paint(d);
    d.setCurXPos(0);
    Quotation_RecordingCanvas canvas;
    d.paintOther(canvas);
    EXPECT_EQ(canvas.textOps(QStringLiteral("--")).size(), 3);   // change, rate, and no holding for the turnover
    EXPECT_EQ(canvas.textOps(QStringLiteral("10.50"))[0].color, role(Quotation_RHColor::clIncrease));
    EXPECT_TRUE(canvas.hasText(QStringLiteral("20240102")));
}

} // namespace
