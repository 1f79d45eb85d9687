#pragma once
// The drill every confirmation a trader answers goes through, whatever screen it is (an
// order card, a page laid over the window, a sheet): keys and taps as the window system
// delivers them, time on a manual clock.
// - its first moments: Return, a tap and a double tap on its confirm button, at once and
//   just before the guard time ends, send nothing; after it, one Return confirms once;
// - an outcome raised over it, closed with Return: a second Return, a double tap and a tap
//   where its confirm button lies, each at once after the outcome closed, send nothing; after
//   the guard time one tap confirms once.
//
//   drillConfirmation(window, clock, {open, confirmAt, confirmed});
#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/ViewController.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qorv::test {

// A window over a plain screen, on a manual clock the drill moves; the outcomes and sheets
// a drill leaves standing go before the window does.
class ConfirmationDrillTest : public ScreenInWindowTest<ViewController> {
protected:
    void SetUp() override
    {
        ScreenInWindowTest::SetUp();
        Clock::setCurrent(clock);
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        ScreenInWindowTest::TearDown();
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

struct ConfirmationUnderTest {
    // Opens a new confirmation on screen and answers it (settled, its focus taken).
    std::function<QWidget*()> open;
    // Where its confirm button lies, in the window's coordinates.
    std::function<QPoint(QWidget* dialog)> confirmAt;
    // How many times a confirmation went out so far (the card's block ran, a request was sent).
    std::function<int()> confirmed;
};

namespace drill {

inline void key(QWidget* window, int k)
{
    keyToFocus(window, k);
    settle();
}
inline void tapAt(QWidget* window, const QPoint& at)
{
    windowMouse(window, QEvent::MouseButtonPress, at);
    windowMouse(window, QEvent::MouseButtonRelease, at);
    settle();
}
inline void doubleTapAt(QWidget* window, const QPoint& at)
{
    windowMouse(window, QEvent::MouseButtonPress, at);
    windowMouse(window, QEvent::MouseButtonRelease, at);
    windowMouse(window, QEvent::MouseButtonDblClick, at);
    windowMouse(window, QEvent::MouseButtonRelease, at);
    settle();
}

struct Answer {
    const char* name;
    std::function<void(QWidget* window, const QPoint& confirmAt)> act;
};
inline const std::vector<Answer>& answers()
{
    static const std::vector<Answer> all = {
        {"Return", [](QWidget* w, const QPoint&) { key(w, Qt::Key_Return); }},
        {"a double tap", [](QWidget* w, const QPoint& at) { doubleTapAt(w, at); }},
        {"a tap where its confirm button lies", [](QWidget* w, const QPoint& at) { tapAt(w, at); }},
    };
    return all;
}

} // namespace drill

inline void drillConfirmation(QWidget* window, ManualClock& clock, const ConfirmationUnderTest& c)
{
    for (const drill::Answer& answer : drill::answers()) {
        SCOPED_TRACE(std::string("in its first moments, ") + answer.name);
        const int before = c.confirmed();
        QPointer<QWidget> dialog = c.open();
        ASSERT_TRUE(dialog && dialog->isVisible());
        const QPoint at = c.confirmAt(dialog);
        answer.act(window, at);
        clock.advance(InputGuard::kGuardMs - 1);
        answer.act(window, at);
        EXPECT_EQ(c.confirmed(), before) << "sent before the trader could read it";
        ASSERT_TRUE(dialog && dialog->isVisible());
        clock.advance(1);
        answer.act(window, at);
        EXPECT_EQ(c.confirmed(), before + 1) << "a deliberate answer confirms once";
        AlertController::dismissPresentedAlerts();
        settle();
    }
    for (const drill::Answer& answer : drill::answers()) {
        SCOPED_TRACE(std::string("after an outcome closed over it, ") + answer.name);
        const int before = c.confirmed();
        QPointer<QWidget> dialog = c.open();
        ASSERT_TRUE(dialog && dialog->isVisible());
        const QPoint at = c.confirmAt(dialog);
        readDialog();
        QPointer<AlertController> told = new AlertController(QString(), QStringLiteral("转账成功"));
        told->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(told, false);
        settle();
        EXPECT_TRUE(InputGuard::isCoveredNow(dialog)) << "the outcome stands over it";
        answer.act(window, at);
        EXPECT_EQ(c.confirmed(), before) << "sent while covered";
        readAlert();
        drill::key(window, Qt::Key_Return);
        ASSERT_FALSE(told) << "Return closed the outcome";
        answer.act(window, at);
        EXPECT_EQ(c.confirmed(), before) << "sent by the press after the outcome's";
        ASSERT_TRUE(dialog && dialog->isVisible());
        readDialog();
        drill::tapAt(window, at);
        EXPECT_EQ(c.confirmed(), before + 1) << "a deliberate tap confirms once";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

} // namespace qorv::test
