// The K-line page: its requests, history, pickers and function bar, with the function
// bar's repeating button.
#include "KLineTestSupport.h"
#include "Quotation/Chart/Quotation_PageKLine.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/CustomView/Quotation_CustomButton.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Thread/Quotation_HttpThread.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"

#include <QListWidget>
#include <QWheelEvent>

using namespace qorv;
using namespace qorv::test;

namespace {

// Drives the K-line page from seeded commodity data and stored settings, and checks what it puts
// in the request queue, how it lays itself out and how it answers pickers and the wheel. Requests
// are turned into short strings, so a whole round can be compared as one list, order included. The
// order of setup matters: data and settings are stored first, then the page is built from them.
// The last test leaves the page aside and drives the function bar with a clock moved by hand.
QString summary(const std::shared_ptr<const Quotation_RequestVO>& r)
{
    // The requests arrive as their base type, so the casts pick the fields worth comparing. A type
    // that matches none of them shows its own description, which makes an unexpected request
    // readable in the failure.
    if (auto k = std::dynamic_pointer_cast<const Quotation_KLineRequestVO>(r))
        return QStringLiteral("bars kind=%1 from=%2").arg(k->kLintType).arg(k->startTime);
    if (auto q = std::dynamic_pointer_cast<const Quotation_QuoteRequestVO>(r)) return QStringLiteral("quote ") + q->time;
    if (auto b = std::dynamic_pointer_cast<const Quotation_BillDataRequestVO>(r))
        return QStringLiteral("ticks join=%1 %2..%3").arg(b->isJoinCalculate).arg(b->startNum).arg(b->endNum);
    return r->description();
}

class KLinePageTest : public ChartFixture {
protected:
    // Each call covers what was queued since the one before, so a test can check one step at a
    // time. Calling it without need would swallow the requests the next check waits for.
    QStringList requests()
    {
        QStringList out;
        for (const auto& r : queued()) out << summary(r);
        return out;
    }
    // The two file counters default to -1, which means no older file to ask for; 0 still counts as
    // a file, as the week case of the history test shows.
    void storeData(int days, int fives, int ticks, int months = 0, qint16 dayFile = -1, qint16 fiveFile = -1)
    {
        Quotation_CommodityData d;
        d.commodityInfo = kAU;
        d.dayKLine = dayBars(days);
        // The time is a decimal number of date, hour and minute, and adding to it does not carry
        // into the hour. Bars 0 to 10 give 09:05 to 09:55, but bar 11 would read 09:60, so keep
        // the count small.
        for (int i = 0; i < fives; ++i) d.min5KLine << bar(10, 11, 9, 10, 1, 1, 202001010905 + i * 5);
        // Months are added to the number in the same way, so four bars run from 201901 to 201904
        // and more than twelve would leave the year.
        for (int i = 0; i < months; ++i) d.monthKLine << bar(10, 11, 9, 10, 1, 1, 201901 + i);
        // The ticks are numbered from 100. With 21 of them the last is 120, which is why the cases
        // expect the next request to start at 121.
        for (int i = 0; i < ticks; ++i) d.billDataArray << tick(100 + i, 10, 1);
        d.preDayKLineFileNo = dayFile;
        d.preMin5KLineFileNo = fiveFile;
        memory()->storeCommodityData(d);
    }
};

TEST_F(KLinePageTest, FirstAndPeriodicRequests)
{
    struct Case {
        const char* name;
        quint64 cycle;
        int days, fives, ticks, months;
        QStringList first;
        QStringList timer;
    };
    // A period asks for bars only when the bars it is built from are missing: 5-minute bars for
    // the minute periods, day bars for day and week, month bars for month. The first round asks
    // bars, quote, ticks; the timer round asks ticks before the quote.
    const Case cases[] = {
        {"five minutes without bars: bars asked, ticks not folded", 5, 0, 0, 0, 0,
         {"bars kind=5 from=0", "quote 0", "ticks join=0 -1..18"}, {"ticks join=1 -1..18", "quote 0"}},
        {"five minutes with bars: ticks folded in", 4, 0, 3, 21, 0, {"quote 0", "ticks join=1 121..-1"},
         {"ticks join=1 121..-1", "quote 0"}},
        {"day bars held: no bar request", 1, 5, 0, 21, 0, {"quote 0", "ticks join=0 121..-1"},
         {"ticks join=0 121..-1", "quote 0"}},
        {"week from day bars, none held", 2, 0, 3, 0, 0, {"bars kind=0 from=0", "quote 0", "ticks join=0 -1..18"},
         {"ticks join=0 -1..18", "quote 0"}},
        {"month without month bars", 3, 5, 0, 0, 0, {"bars kind=2 from=0", "quote 0", "ticks join=0 -1..18"},
         {"ticks join=0 -1..18", "quote 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the case before has stored must go, or a count of 0 would not mean that no bars are
        // held.
        memory()->removeCommodityDataOfMarket(kAU.marketID);
        storeData(c.days, c.fives, c.ticks, c.months);
        Quotation_NSUserDefaultsTools::setKLineCycle(c.cycle);
        Quotation_PageKLine page(QRectF(0, 0, 390, 600), nullptr);
        // Empties the queue, so that anything queued while the page was built does not count as
        // part of the first round.
        queued();
        page.askForDataOnce();
        EXPECT_EQ(requests(), c.first);
        // Nothing is stored between the two rounds. In the first case the ticks still change from
        // join=0 to join=1, so that flag does not depend on the bars having arrived.
        page.askForDataOnTimer();
        EXPECT_EQ(requests(), c.timer);
    }
}

TEST_F(KLinePageTest, ChangeOfPeriodAsksFromTheNewestBarHeld)
{
    storeData(30, 0, 0, 4);
    Quotation_NSUserDefaultsTools::setKLineCycle(1);
    Quotation_PageKLine page(QRectF(0, 0, 390, 600), nullptr);
    queued();
    // The period is changed on the drawer, yet the page queues the request and its own period
    // follows. The month bars held end at 201904, so the request starts there.
    ASSERT_TRUE(page.drawer()->changeCycle(3));
    EXPECT_EQ(requests(), QStringList{"bars kind=2 from=201904"});
    ASSERT_TRUE(page.drawer()->changeCycle(2));
    // Weeks are built from day bars, so the start is the last of the 30 days held, not a week or
    // month date.
    EXPECT_EQ(requests(), QStringList{"bars kind=0 from=20200130"});
    ASSERT_TRUE(page.drawer()->changeCycle(6));
    // No 5-minute bars are stored, so this request starts from 0.
    EXPECT_EQ(requests(), QStringList{"bars kind=5 from=0"});
    EXPECT_EQ(page.kLineCycle(), 6u);
}

TEST_F(KLinePageTest, HistoryByPeriodAndFileCounter)
{
    struct Case {
        const char* name;
        quint64 cycle;
        qint16 dayFile, fiveFile;
        bool asked;
        int kind;
    };
    const Case cases[] = {
        {"day period with files left", 1, 3, -1, true, Quotation_HttpRequestVO::kDayLine},
        {"week period reads the day files", 2, 0, -1, true, Quotation_HttpRequestVO::kDayLine},
        {"day period, no file left", 1, -1, 5, false, 0},
        {"minute periods read the 5-minute files", 7, -1, 2, true, Quotation_HttpRequestVO::kFiveMinLine},
        {"minute period, no file left", 4, 5, -1, false, 0},
        {"the month period never asks", 3, 5, 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeData(10, 0, 0, 0, c.dayFile, c.fiveFile);
        Quotation_NSUserDefaultsTools::setKLineCycle(c.cycle);
        Quotation_PageKLine page(QRectF(0, 0, 390, 600), nullptr);
        const auto before = memory()->httpThread()->queuedRequests().size();
        EXPECT_EQ(page.askHistoryKLine(), c.asked);
        const auto queue = memory()->httpThread()->queuedRequests();
        // Where nothing is asked, the answer of the call is the whole check.
        if (!c.asked) continue;
        ASSERT_FALSE(queue.isEmpty());
        EXPECT_LE(before, queue.size());
        // The last entry is the one just added; the queue may already hold others from before the
        // call.
        EXPECT_EQ(queue.last()->getProtocolType(), c.kind);
        EXPECT_EQ(queue.last()->commodityID, kAU.commodityID);
    }
    // No data for the commodity at all: nothing.
    memory()->removeCommodityDataOfMarket(kAU.marketID);
    Quotation_PageKLine page(QRectF(0, 0, 390, 600), nullptr);
    EXPECT_FALSE(page.askHistoryKLine());
}

TEST_F(KLinePageTest, PickerChoiceIsStoredAndRebuildsItsPane)
{
    storeData(60, 0, 0);
    Quotation_NSUserDefaultsTools::setKLineType(0);
    Quotation_NSUserDefaultsTools::setKLineIndicator(22);
    Quotation_NSUserDefaultsTools::setKLineCycle(1);
    Quotation_PaintMainView view(QRect(0, 0, 390, 600));
    auto owned = std::make_unique<Quotation_PageKLine>(QRectF(0, 0, 390, 600), &view);
    // The view takes ownership of the page below, so this pointer is good only as long as the view
    // keeps that page.
    Quotation_PageKLine* page = owned.get();
    view.setMainGraph(std::move(owned));
    view.repaintOnMainThread();

    EXPECT_EQ(page->pickerItems(Quotation_PageKLine::CyclePicker).size(), 7);
    EXPECT_EQ(page->pickerItems(Quotation_PageKLine::IndicatorPicker).size(), 23);
    EXPECT_EQ(page->pickerItems(Quotation_PageKLine::IndicatorPicker)[22].displayText, text("Indicator_ORDER"));

    // The type picker opens on the current choice; a click on a row applies it and closes
    // the picker, so the chart it covered is in view again.
    view.show();
    page->btnClickHandle(Quotation_PageKLine::TypePicker);
    QListWidget* types = page->pickerView(Quotation_PageKLine::TypePicker);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->currentRow(), 0);
    ASSERT_FALSE(types->isHidden());
    // Kept for its address alone. The choice of a new type replaces this pane, so the pointer must
    // not be followed after the tap.
    const Quotation_IndicatorBase* slot0 = page->drawer()->indicator(0);
    // The rectangle of a row is in the viewport's coordinates, so the tap goes to the viewport and
    // not to the list itself.
    tap(types->viewport(), types->visualItemRect(types->item(1)).center());
    EXPECT_NE(page->drawer()->indicator(0), slot0);
    // The cast is unchecked and relies on slot 0 holding the price pane.
    EXPECT_EQ(static_cast<Quotation_KLine*>(page->drawer()->indicator(0))->lineType(), 1u);
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getKLineType(), 1u);
    EXPECT_TRUE(types->isHidden());

    // Opening another picker hides this one; its own button again hides it.
    page->btnClickHandle(Quotation_PageKLine::TypePicker);
    ASSERT_FALSE(types->isHidden());
    page->btnClickHandle(Quotation_PageKLine::IndicatorPicker);
    EXPECT_TRUE(types->isHidden());
    QListWidget* indicators = page->pickerView(Quotation_PageKLine::IndicatorPicker);
    ASSERT_NE(indicators, nullptr);
    EXPECT_EQ(indicators->currentRow(), 22);
    page->pickerDidSelectRow(Quotation_PageKLine::IndicatorPicker, 22);   // the current one: nothing
    EXPECT_EQ(Quotation_NSUserDefaultsTools::getKLineIndicator(), 22u);
    EXPECT_TRUE(indicators->isHidden()) << "choosing the current row closes the picker too";
    page->btnClickHandle(Quotation_PageKLine::IndicatorPicker);
    ASSERT_FALSE(indicators->isHidden());
    page->btnClickHandle(Quotation_PageKLine::IndicatorPicker);
    EXPECT_TRUE(indicators->isHidden());

    // A new page of the same user starts from the stored choices.
    Quotation_PageKLine again(QRectF(0, 0, 390, 600), nullptr);
    EXPECT_EQ(again.kLineType(), 1u);
    EXPECT_EQ(static_cast<Quotation_KLine*>(again.drawer()->indicator(0))->lineType(), 1u);
}

TEST_F(KLinePageTest, PortraitAndLandscapeLayout)
{
    storeData(60, 0, 0);
    Quotation_PageKLine page(QRectF(0, 0, 375, 500), nullptr);
    Quotation_RecordingCanvas canvas;
    page.paint(canvas);
    const qreal T = page.rcTitle().height(), Q = page.quote()->getHeight();
    // Upright, the title, the quote and the chart are stacked, with one point between quote and
    // chart. With a title of 30 and a quote of 60 the chart would start at 91 and be 409 high.
    EXPECT_EQ(page.rcKLine(), QRectF(0, T + Q + 1, 375, 500 - T - Q - 1));
    EXPECT_EQ(page.rcQuote(), QRectF(0, T, 375, Q));
    // A cursor is set before the turn so that its removal can be seen afterwards.
    page.drawer()->setCurXPos(2);
    page.setRect(QRectF(0, 0, 700, 375));
    page.paint(canvas);
    const qreal W = page.quote()->getWidth();
    // On its side, the chart takes the full height at the left, and the title moves to a column at
    // the right as wide as the quote.
    EXPECT_EQ(page.rcKLine(), QRectF(0, 0, 700 - W, 375));
    EXPECT_EQ(page.rcTitle().x(), 700 - W);
    EXPECT_EQ(page.drawer()->curXPos(), -1);   // turning removed the cursor
}

// A wheel turn over the chart, as the desktop delivers it; answers whether the chart took it.
bool wheel(QWidget* chart, int turn, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint at(chart->width() / 2, chart->height() * 3 / 4);
    // The turn is passed as the angle delta, where 120 is one notch of a common wheel; the pixel
    // delta stays empty.
    QWheelEvent e(QPointF(at), QPointF(chart->mapToGlobal(at)), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    // The event is delivered before the call returns, so its accepted flag can be read right
    // after.
    QApplication::sendEvent(chart, &e);
    return e.isAccepted();
}

TEST_F(KLinePageTest, TheWheelStepsThroughTheHistory)
{
    storeData(150, 0, 0);   // more day bars than fit, no older file to ask for
    Quotation_NSUserDefaultsTools::setKLineCycle(1);
    Quotation_PaintMainView view(QRect(0, 0, 390, 600));
    auto made = std::make_unique<Quotation_PageKLine>(view.graphRect(), &view);
    Quotation_PageKLine* page = made.get();
    view.setMainGraph(std::move(made));
    view.repaint();
    // A reference, so each check below sees the position after the latest turn without fetching it
    // again.
    const Quotation_IndicatorPos& pos = page->drawer()->pos();
    ASSERT_GT(pos.maxPos, 10) << "history to move through";
    ASSERT_EQ(pos.endPos, 0) << "the newest bars first";
    // A copy, because the value behind the reference changes when the wheel zooms.
    const qint64 zoom = pos.virtualRatio;

    // The rows build on each other and cannot be reordered: each starts from the position and the
    // zoom the row before left. The two half notches, 60 + 60 = 120, together move one bar, from 3
    // to 4.
    const struct {
        const char* name;
        int turn;
        Qt::KeyboardModifiers modifiers;
        qint64 endPos, zoom;
    } cases[] = {
        {"a notch rolled away: one bar older", 120, Qt::NoModifier, 1, zoom},
        {"two notches in one turn", 240, Qt::NoModifier, 3, zoom},
        {"half a notch waits for its other half", 60, Qt::NoModifier, 3, zoom},
        {"the other half", 60, Qt::NoModifier, 4, zoom},
        {"rolled back: one bar newer", -120, Qt::NoModifier, 3, zoom},
        {"with Ctrl the wheel zooms and keeps the place", 120, Qt::ControlModifier, 3, zoom + 1},
        {"back to the newest bars", -360, Qt::NoModifier, 0, zoom + 1},
        {"nothing newer than the newest", -120, Qt::NoModifier, 0, zoom + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(wheel(&view, c.turn, c.modifiers)) << "the chart keeps the wheel";
        EXPECT_EQ(pos.endPos, c.endPos);
        EXPECT_EQ(pos.virtualRatio, c.zoom);
    }

    // The oldest bar: the wheel goes no further and asks nothing, as the older button.
    const auto asked = memory()->httpThread()->queuedRequests().size();
    // Five notches more than the whole history, so the turn overshoots from wherever the view
    // stands and has to stop at the oldest bar. No request follows because the data was stored
    // with its file counters at -1.
    wheel(&view, 120 * int(pos.maxPos + 5));
    EXPECT_EQ(pos.endPos, pos.maxPos);
    EXPECT_EQ(pos.begin, 0);
    EXPECT_EQ(memory()->httpThread()->queuedRequests().size(), asked);
}

// Keeps each reported index in order, repeats included, so the length of the list tells how often
// a held button fired.
struct Recorder : QObject, Quotation_FuncationViewDelegate {
    void funcationViewDidSelectIndex(Quotation_FuncationView*, qint64 index) override { picked << index; }
    QList<qint64> picked;
};

TEST_F(KLinePageTest, HeldFunctionButtonsRepeatExceptTheFirst)
{
    Quotation_FuncationView bar(QRect(0, 0, 300, 40));
    Recorder recorder;
    bar.setDelegate(&recorder);
    bar.setImagesArray({"funcation_0", "funcation_1", "funcation_2", "funcation_3", "funcation_4"});
    ASSERT_EQ(bar.btnArray().size(), 5);
    for (int held : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(held);
        recorder.picked.clear();
        Quotation_CustomButton* b = bar.btnArray()[held];
        EXPECT_EQ(View::tag(b), held);
        b->touchBegan();
        // No event loop runs here: the clock moves 20 ms at a time and the button is polled by
        // hand, 20 times, 400 ms in all.
        for (int step = 0; step < 20; ++step) {
            clock->advance(20);
            b->poll();
        }
        // The release after a hold adds no further entry, for the repeating buttons as well as for
        // button 0.
        b->touchEnded();
        // 400 ms held: repeats at 320, 340 ... 400 on buttons 1 to 4, nothing on button 0.
        // (std::vector: Qt compares two empty lists through a null pointer)
        EXPECT_EQ(std::vector<qint64>(recorder.picked.begin(), recorder.picked.end()),
                  held == 0 ? std::vector<qint64>{} : std::vector<qint64>(5, held));
    }
    // A short tap on button 0 opens the bar; the bar then lays its buttons 55 points apart.
    bar.btnArray()[0]->touchBegan();
    // 100 ms ends well before the first repeat at 320, so the press counts as a tap and is
    // reported on release.
    clock->advance(100);
    bar.btnArray()[0]->touchEnded();
    EXPECT_EQ(recorder.picked.last(), 0);
    // The recorder only notes the index, so the test opens the bar itself. Button 3 then stands at
    // 3 * 55 = 165.
    bar.setIsOpen(true);
    EXPECT_EQ(bar.btnArray()[3]->x(), 165);
    EXPECT_TRUE(bar.firstMirrored());
}

} // namespace
