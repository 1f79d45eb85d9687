// The chart view: its picture, its pages and the gestures it turns desktop input into.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_PageMain.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "platform/MainQueue.h"

#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>
#include <atomic>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// A page that keeps what reached it.
class GesturePage : public Quotation_PageMain {
public:
    using Quotation_PageMain::Quotation_PageMain;
    void askForDataOnce() override {}
    void askForDataOnTimer() override {}
    int currentPage() const override { return number; }
    void paint(Quotation_Canvas&) override
    {
        ++paints;
        // Remembers whether the last paint ran on the GUI thread, for the test that repaints from
        // a worker.
        paintedOnGui = MainQueue::isMainThread();
    }
    // Answering false tells the view that nothing changed; the double tap below answers true,
    // which makes the view repaint.
    bool onSingleTapUp(const QPointF& p) override
    {
        taps << p;
        return false;
    }
    bool onDoubleTap(const QPointF& p) override
    {
        doubleTaps << p;
        return true;
    }
    bool onPanVelocity(const QPointF&, const QPointF& translation, const QPointF& movement, int state,
                       const QPointF& point) override
    {
        pans.append({state, point, movement, translation});
        return false;
    }
    struct Pan {
        int state;
        QPointF point, movement, translation;
    };
    int number = 1;
    // Atomic because the repaint test reads the count on its worker thread while the GUI thread
    // paints.
    std::atomic<int> paints{0};
    std::atomic<bool> paintedOnGui{false};
    QList<QPointF> taps, doubleTaps;
    QList<Pan> pans;
};

// Sends the event straight to the widget, so its handler has run by the time this returns. On a
// release the pressed buttons are empty while the button that caused the event is still the left
// one, as Qt reports it.
void mouse(QWidget* w, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class ChartViewTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Shortens the wait before a single click counts as a tap. The setting belongs to the
        // whole application, which is why TearDown sets it again for the tests that follow.
        QApplication::setDoubleClickInterval(60);
        view = std::make_unique<Quotation_PaintMainView>(QRect(0, 0, 300, 400));
        auto made = std::make_unique<GesturePage>(view->graphRect(), view.get());
        // The raw pointer is taken before the page is moved into the view. The view owns the page
        // from then on, so the pointer is good until the view is reset or gets another page.
        page = made.get();
        view->setMainGraph(std::move(made));
    }
    void TearDown() override
    {
        // The view goes first, while the memory data it paints from is still set up by the base
        // fixture.
        view.reset();
        QApplication::setDoubleClickInterval(400);
        ChartFixture::TearDown();
    }
    std::unique_ptr<Quotation_PaintMainView> view;
    GesturePage* page = nullptr;
};

TEST_F(ChartViewTest, APagelessViewShowsTheBackgroundOfTheCurrentScheme)
{
    // Checked for each colour scheme, at the centre and at a corner, so that a picture only partly
    // filled or filled with another scheme's colour is noticed.
    for (int style = 0; style < Quotation_RHColor::kStyleCount; ++style) {
        SCOPED_TRACE(style);
        memory()->setRhColor(std::make_shared<const Quotation_RHColor>(style));
        Quotation_PaintMainView bare(QRect(0, 0, 120, 80));
        const QImage picture = bare.picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(60, 40), Quotation_RHColor(style).color(Quotation_RHColor::clBackGround));
        EXPECT_EQ(picture.pixelColor(0, 0), Quotation_RHColor(style).color(Quotation_RHColor::clBackGround));
    }
}

TEST_F(ChartViewTest, AnUnknownPageNumberChangesNothing)
{
    // Paints once so that there is a picture to compare. An image's cache key changes when its
    // content is modified, so an equal key afterwards means that the picture was neither replaced
    // nor redrawn.
    view->repaint();
    const qint64 before = view->picture().cacheKey();
    const int paints = page->paints;
    view->directTOPage(3);
    EXPECT_EQ(view->mainGraph(), page);
    EXPECT_EQ(view->picture().cacheKey(), before);
    EXPECT_EQ(page->paints, paints);
}

TEST_F(ChartViewTest, TheHeaderZoneIsFilledExceptOnTheTickPage)
{
    const QColor header = role(Quotation_RHColor::clDetailHeaderBG);
    const QColor background = role(Quotation_RHColor::clBackGround);
    // If the scheme used the same colour for both, the pixel checks below could not tell a filled
    // header from an empty one.
    ASSERT_NE(header, background);
    const struct {
        int page;
        QColor expected;
    } rows[] = {{1, header}, {2, header}, {4, background}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        page->number = row.page;
        // The zone covers the top 50 rows: the point at y 25 lies inside it and the one at y 200
        // well below. This page paints nothing itself, so the pixels read are what the view filled
        // in.
        page->setScorllZoneRect(QRectF(0, 0, 300, 50));
        view->repaint();
        EXPECT_EQ(view->picture().pixelColor(150, 25), row.expected);
        EXPECT_EQ(view->picture().pixelColor(150, 200), background);
    }
}

TEST_F(ChartViewTest, ATapWaitsOutTheDoubleClickAndADoubleTapIsNeverATap)
{
    mouse(view.get(), QEvent::MouseButtonPress, {40, 50});
    mouse(view.get(), QEvent::MouseButtonRelease, {40, 50});
    EXPECT_TRUE(page->taps.isEmpty()) << "a tap is held back while a second click may come";
    ASSERT_TRUE(pumpUntil([&] { return !page->taps.isEmpty(); }));
    EXPECT_EQ(page->taps, QList<QPointF>{QPointF(40, 50)});
    EXPECT_TRUE(page->doubleTaps.isEmpty());

    page->taps.clear();
    const int paints = page->paints;
    // A double click reaches a widget as four events: press, release, double click, release. The
    // first release starts the wait for a tap, the double click has to cancel it, and the last
    // release may not start another.
    mouse(view.get(), QEvent::MouseButtonPress, {70, 90});
    mouse(view.get(), QEvent::MouseButtonRelease, {70, 90});
    mouse(view.get(), QEvent::MouseButtonDblClick, {70, 90});
    mouse(view.get(), QEvent::MouseButtonRelease, {70, 90});
    EXPECT_EQ(page->doubleTaps, QList<QPointF>{QPointF(70, 90)});
    EXPECT_EQ(page->paints, paints + 1) << "the double tap answered yes: the picture is repainted";
    // Waits three intervals, 180 ms, so that a tap merely delayed by the timer would have arrived
    // by now.
    pumpFor(QApplication::doubleClickInterval() * 3);
    EXPECT_TRUE(page->taps.isEmpty());
}

TEST_F(ChartViewTest, ALongPressDragsAndEndsAtItsFinalPosition)
{
    mouse(view.get(), QEvent::MouseButtonPress, {100, 100});
    // The button is held without moving while the event loop runs; the pan starts by time alone,
    // before the first move.
    ASSERT_TRUE(pumpUntil([&] { return !page->pans.isEmpty(); }));
    mouse(view.get(), QEvent::MouseMove, {110, 104});
    mouse(view.get(), QEvent::MouseMove, {130, 90});
    mouse(view.get(), QEvent::MouseButtonRelease, {135, 95});

    ASSERT_EQ(page->pans.size(), 4);
    // Movement is the step from the previous point, not from the press: from (110, 104) to (130,
    // 90) it is (20, -14). The release lies at a new place and brings its own last step of (5, 5),
    // so the end of a drag is not lost.
    const struct {
        int state;
        QPointF point, movement;
    } expected[] = {
        {Quotation_PaintMainView::PanBegan, {100, 100}, {0, 0}},
        {Quotation_PaintMainView::PanChanged, {110, 104}, {10, 4}},
        {Quotation_PaintMainView::PanChanged, {130, 90}, {20, -14}},
        {Quotation_PaintMainView::PanEnded, {135, 95}, {5, 5}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->pans[i].state, expected[i].state);
        EXPECT_EQ(page->pans[i].point, expected[i].point);
        EXPECT_EQ(page->pans[i].translation, expected[i].point);
        EXPECT_EQ(page->pans[i].movement, expected[i].movement);
    }
    // The remembered point is cleared at the end, so the next drag does not measure its first step
    // from this one.
    EXPECT_EQ(view->prePanPoint(), QPointF(0, 0));
    EXPECT_TRUE(page->taps.isEmpty());
}

TEST_F(ChartViewTest, AWheelThePageDoesNotTakeIsLeftToTheAreaAround)
{
    // A page without a use for the wheel: the area around the chart (the pages' row) gets it.
    QWheelEvent turn(QPointF(100, 100), QPointF(view->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &turn);
    // Qt offers a wheel event to the parent widget when it is left unaccepted, so accepting it
    // here would stop the scrolling of the area around.
    EXPECT_FALSE(turn.isAccepted());
    EXPECT_EQ(page->paints.load(), 0) << "and nothing repainted";
}

TEST_F(ChartViewTest, ARepaintFromAnotherThreadReturnsOnlyAfterThePaint)
{
    const int before = page->paints;
    std::atomic<bool> done{false};
    std::atomic<int> seenOnReturn{-1};
    // The count is read on the worker directly after repaint() returns. If the call merely queued
    // the paint and came back, the worker could still see the old number.
    std::thread worker([&] {
        view->repaint();
        seenOnReturn = page->paints.load();
        done = true;
    });
    // The GUI thread has to run its event loop here, since the worker waits for a paint done on
    // this thread. Joining without pumping first would leave both waiting for each other.
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(seenOnReturn.load(), before + 1);
    EXPECT_TRUE(page->paintedOnGui);
}

TEST_F(ChartViewTest, ARepaintRacingAClosingDetailScreenIsSkipped)
{
    auto* screen = new Quotation_CommodityDetailVC;
    screen->resize(390, 700);
    screen->show();
    ASSERT_TRUE(pumpUntil([&] { return screen->minLineMainView() != nullptr; }));
    // The hook is held by shared pointer and outlives the screen, which lets the worker go on
    // calling it after the delete.
    const auto hook = memory()->commodityDetailVC();
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->currentPage(), Quotation_CommodityDetailHook::kMinLinePage);

    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::atomic<bool> finished{false};
    std::thread receive([&] {
        while (!stop) {
            hook->repaint();
            ++calls;
        }
        finished = true;
    });
    // Makes sure the worker is already repainting before the screen is deleted, so that the two
    // really overlap.
    ASSERT_TRUE(pumpUntil([&] { return calls.load() > 2; }));
    delete screen;
    const int atClose = calls.load();
    ASSERT_TRUE(pumpUntil([&] { return calls.load() > atClose + 2; })) << "repaints after the close return at once";
    // Stop, pump, then join: the worker's last repaint may still need the GUI thread, so the join
    // comes once it has reported that it is finished.
    stop = true;
    ASSERT_TRUE(pumpUntil([&] { return finished.load(); }));
    receive.join();
    // The hook now answers that there is no page, and the memory data no longer hands it out.
    EXPECT_EQ(hook->currentPage(), Quotation_CommodityDetailHook::kNoPage);
    EXPECT_EQ(memory()->commodityDetailVC(), nullptr);
}

} // namespace
