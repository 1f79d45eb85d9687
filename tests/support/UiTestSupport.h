#pragma once
// What every screen test needs: running the main queue to rest, touches on a widget, and a
// phone window showing one screen in a navigation controller.
#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

namespace qorv::test {

// Runs what the main queue holds and deletes what was deleted later.
inline void settle()
{
    pumpFor(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pumpFor(0);
}

// A timer of the GUI thread standing for the window painting and answering: it fires only
// while the GUI thread serves events, so a test shows that nothing holds it (an exchange
// with a stalling server, a join of a thread stuck in a transfer).
class GuiHeartbeat {
public:
    GuiHeartbeat()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++beats_; });
        timer_.start(1);
    }
    // Whether n more beats come while the main loop runs (bounded by timeoutMs).
    bool keepsBeating(int n = 5, int timeoutMs = 30000)
    {
        const int from = beats_;
        return pumpUntil([&] { return beats_ >= from + n; }, timeoutMs);
    }

private:
    QTimer timer_;
    int beats_ = 0;
};

// The trader reads a dialog (an alert, an order card, a confirmation page) before he
// answers it: what is queued runs (its first drawing among it), then the time of the input
// guard passes (a test's manual clock is moved on, the system clock waited out), so that the
// key or tap that follows is taken as his answer to the dialog on top.
inline void readDialog()
{
    pumpFor(0);
    if (auto manual = std::dynamic_pointer_cast<ManualClock>(Clock::current())) {
        manual->advance(InputGuard::kGuardMs);
        pumpFor(0);
    } else {
        pumpFor(int(InputGuard::kGuardMs) + 20);
    }
}
inline void readAlert() { readDialog(); }

// A finger coming down at a point of a widget (no release).
inline void press(QWidget* w, const QPoint& pos)
{
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A tap (press and release) at a point of a widget.
inline void tap(QWidget* w, const QPoint& pos)
{
    press(w, pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A key as the window system delivers it: pressed and released on the widget that holds
// the window's focus, whatever that is.
inline void keyToFocus(QWidget* window, int key)
{
    QWidget* target = window->focusWidget();
    ASSERT_NE(target, nullptr) << "nothing holds the focus";
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// One mouse event at a point of a shown window as the window system delivers it: the
// window hands it to the child on top there (a press and its release may be sent apart).
inline void windowMouse(QWidget* window, QEvent::Type type, const QPoint& at)
{
    const QPointF point(at);
    QMouseEvent e(type, point, point, window->mapToGlobal(point), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &e);
}

// A tap at a point of a shown widget as the window system delivers one: press and release
// reach the window, which hands them to the child on top there and moves the focus as a
// click moves it; what the main loop runs between the two runs. Answers the child hit.
inline QWidget* tapOnTop(QWidget* w, const QPoint& pos)
{
    QWidget* top = w->window();
    const QPointF at(w->mapTo(top, pos));
    const QPointF global(top->mapToGlobal(at.toPoint()));
    QWidget* hit = top->childAt(at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &press);
    pumpFor(0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &release);
    return hit;
}

// A shown phone window (390 x 844) whose root is a navigation controller over one new
// Screen; the window goes, and what it deleted later with it, after each test.
template <typename Screen>
class ScreenInWindowTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        screen = new Screen;
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
    QPointer<Screen> screen;
    QPointer<NavigationController> nav;
};

// How readable a colour is on another: the ratio of their relative luminances (each
// plus 0.05), 1 for equal colours up to 21 for black on white. Text that a trader must
// read stands at 2.5 or more.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour drawn just inside the top-left corner of a widget (clear of a rounded
// corner), as the window shows it:
// the ground its text stands on.
inline QColor groundOf(QWidget* w)
{
    QWidget* top = w->window();
    const QImage shot = top->grab().toImage();
    const QPoint at = w->mapTo(top, QPoint(3, 3)) * shot.devicePixelRatio();
    return shot.pixelColor(at);
}

} // namespace qorv::test
