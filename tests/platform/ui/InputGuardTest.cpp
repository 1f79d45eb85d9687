// Every dialog with keys answers only what is meant for it: a card presented over the
// window, a panel laid over the screen and an alert presented from a screen each take no
// key or tap in their first moments, none while an outcome stands over them, and none for
// the guard time after it has gone; then one deliberate key or tap confirms once.
#include "UiTestSupport.h"

#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

using namespace qorv;
using namespace qorv::test;

namespace {

// A confirmation as the screens build one: a confirm and a cancel button with DialogKeys.
// Confirming counts and takes the dialog away, as a card sending its order does.
class CardVC : public ViewController {
public:
    explicit CardVC(int* confirmed)
    {
        setModalPresentationStyle(PresentationStyle::OverFullScreen);
        confirm = new Button(QStringLiteral("确认"), this);
        cancel = new Button(QStringLiteral("取消"), this);
        confirm->setGeometry(200, 400, 120, 44);
        cancel->setGeometry(60, 400, 120, 44);
        connect(confirm, &QAbstractButton::clicked, this, [this, confirmed] {
            if (done_ || InputGuard::isCoveredNow(this)) return;
            done_ = true;
            ++*confirmed;
            dismissAlone(false);
        });
        connect(cancel, &QAbstractButton::clicked, this, [this] { dismissAlone(false); });
        DialogKeys::install(this, confirm, cancel);
    }
    Button* confirm;
    Button* cancel;

private:
    bool done_ = false;
};

struct Opened {
    QPointer<QWidget> dialog;
    // The window-relative centre of its confirm button.
    QPoint confirmAt;
};

class InputGuardTest : public ScreenInWindowTest<ViewController> {
public:
    void SetUp() override
    {
        ScreenInWindowTest::SetUp();
        clock = std::make_shared<ManualClock>();
        Clock::setCurrent(clock);
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        ScreenInWindowTest::TearDown();
    }

    QPoint centreOf(QWidget* w) { return w->mapTo(window.get(), w->rect().center()); }

    Opened presentedCard()
    {
        auto* card = new CardVC(&confirmed);
        window->rootViewController()->presentViewController(card, false);
        settle();
        return {card, centreOf(card->confirm)};
    }
    // A panel laid over the screen, not presented (a form's submit panel, a page over the root).
    Opened laidPanel()
    {
        auto* panel = new QWidget(window->rootViewController());
        panel->setGeometry(window->rootViewController()->rect());
        auto* confirm = new Button(QStringLiteral("提交"), panel);
        auto* cancel = new Button(QStringLiteral("关闭"), panel);
        confirm->setGeometry(200, 400, 120, 44);
        cancel->setGeometry(60, 400, 120, 44);
        QPointer<QWidget> guard(panel);
        QObject::connect(confirm, &QAbstractButton::clicked, panel, [this, guard] {
            if (InputGuard::isCoveredNow(guard)) return;
            ++confirmed;
            guard->hide();
            guard->deleteLater();
        });
        panel->show();
        panel->raise();
        DialogKeys::install(panel, confirm, cancel)->takeFocus();
        settle();
        return {panel, centreOf(confirm)};
    }
    // A notice presented from the screen itself rather than from the window's chain.
    Opened alertFromScreen()
    {
        auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("410001已加入自选"));
        alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [this](AlertAction*) { ++confirmed; });
        screen->presentViewController(alert, false);
        settle();
        return {alert, centreOf(alert->buttonForAction(alert->actions().first()))};
    }

    // An outcome raised over the window, as an earlier action's answer rises.
    QPointer<AlertController> raiseOutcome()
    {
        QPointer<AlertController> told = new AlertController(QString(), QStringLiteral("转账成功"));
        told->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [this](AlertAction*) { ++read; });
        AlertController::presentOnKeyWindow(told, false);
        settle();
        return told;
    }

    void key(int k) { keyToFocus(window.get(), k); }
    // A key sent to one widget (a button the trader reached by Tab).
    static void keyTo(QWidget* w, QEvent::Type type, int k)
    {
        QKeyEvent e(type, k, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(w, &e);
    }
    void mouse(QEvent::Type type, const QPoint& at) { windowMouse(window.get(), type, at); }
    void tapAt(const QPoint& at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    void doubleTapAt(const QPoint& at)
    {
        tapAt(at);
        mouse(QEvent::MouseButtonDblClick, at);
        mouse(QEvent::MouseButtonRelease, at);
    }

    struct Kind {
        const char* name;
        Opened (InputGuardTest::*open)();
    };
    static std::vector<Kind> kinds()
    {
        return {{"a card presented over the window", &InputGuardTest::presentedCard},
                {"a panel laid over the screen", &InputGuardTest::laidPanel},
                {"an alert presented from a screen", &InputGuardTest::alertFromScreen}};
    }
    static bool stands(const QPointer<QWidget>& dialog) { return dialog && dialog->isVisible(); }

    std::shared_ptr<ManualClock> clock;
    int confirmed = 0, read = 0;
};

// Return, a tap and a double tap on its confirm button, each as soon as the dialog shows and
// just before its guard time ends: nothing; then a deliberate key or tap confirms once.
TEST_F(InputGuardTest, ADialogTakesNoKeyOrTapInItsFirstMoments)
{
    const struct {
        const char* name;
        std::function<void(InputGuardTest*, const QPoint&)> answer;
    } answers[] = {
        {"Return", [](InputGuardTest* t, const QPoint&) { t->key(Qt::Key_Return); }},
        {"a tap", [](InputGuardTest* t, const QPoint& at) { t->tapAt(at); }},
        {"a double tap", [](InputGuardTest* t, const QPoint& at) { t->doubleTapAt(at); }},
    };
    for (const Kind& kind : kinds()) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(kind.name) + ", " + answer.name);
            confirmed = 0;
            const Opened opened = (this->*kind.open)();
            ASSERT_TRUE(stands(opened.dialog));
            answer.answer(this, opened.confirmAt);
            settle();
            clock->advance(InputGuard::kGuardMs - 1);
            answer.answer(this, opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 0);
            EXPECT_TRUE(stands(opened.dialog));
            clock->advance(1);
            answer.answer(this, opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 1) << "the deliberate answer confirms once";
            EXPECT_FALSE(stands(opened.dialog));
        }
    }
}

// An outcome rises over the dialog; the trader closes it with Return and at once presses
// again as a bounce or a double press does: the dialog beneath takes none of it until its
// own guard time has passed again.
TEST_F(InputGuardTest, ADialogUncoveredTakesNothingUntilItsGuardTimeHasPassedAgain)
{
    const struct {
        const char* name;
        std::function<void(InputGuardTest*, const QPoint&)> again;
    } seconds[] = {
        {"a second Return", [](InputGuardTest* t, const QPoint&) { t->key(Qt::Key_Return); }},
        {"a double tap", [](InputGuardTest* t, const QPoint& at) { t->doubleTapAt(at); }},
        {"a tap where its confirm button lies", [](InputGuardTest* t, const QPoint& at) { t->tapAt(at); }},
    };
    for (const Kind& kind : kinds()) {
        for (const auto& second : seconds) {
            SCOPED_TRACE(std::string(kind.name) + ", " + second.name);
            confirmed = read = 0;
            const Opened opened = (this->*kind.open)();
            readDialog();
            QPointer<AlertController> told = raiseOutcome();
            EXPECT_TRUE(InputGuard::isCoveredNow(opened.dialog)) << "the outcome stands over it";
            second.again(this, opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 0) << "covered";
            readAlert();
            key(Qt::Key_Return);
            settle();
            ASSERT_FALSE(told) << "Return closed the outcome";
            EXPECT_EQ(read, 1);
            EXPECT_FALSE(InputGuard::isCoveredNow(opened.dialog));
            second.again(this, opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 0) << "at once after the outcome closed";
            ASSERT_TRUE(stands(opened.dialog));
            clock->advance(InputGuard::kGuardMs - 1);
            second.again(this, opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 0) << "just before its guard time";
            clock->advance(1);
            tapAt(opened.confirmAt);
            settle();
            EXPECT_EQ(confirmed, 1);
            EXPECT_FALSE(stands(opened.dialog));
        }
    }
}

// A press or a Space that went down on the confirm button before the outcome rose ends
// while the outcome stands: the button comes up without a click.
TEST_F(InputGuardTest, APressBegunBeforeTheDialogWasCoveredClicksNothing)
{
    const struct {
        const char* name;
        std::function<void(InputGuardTest*, const QPoint&, QWidget*)> down, up;
    } presses[] = {
        {"a finger", [](InputGuardTest* t, const QPoint& at, QWidget*) { t->mouse(QEvent::MouseButtonPress, at); },
         [](InputGuardTest* t, const QPoint& at, QWidget*) { t->mouse(QEvent::MouseButtonRelease, at); }},
        {"Space", [](InputGuardTest*, const QPoint&, QWidget* b) { keyTo(b, QEvent::KeyPress, Qt::Key_Space); },
         [](InputGuardTest*, const QPoint&, QWidget* b) { keyTo(b, QEvent::KeyRelease, Qt::Key_Space); }},
    };
    for (const Kind& kind : kinds()) {
        for (const auto& press : presses) {
            SCOPED_TRACE(std::string(kind.name) + ", " + press.name);
            confirmed = 0;
            const Opened opened = (this->*kind.open)();
            readDialog();
            auto* button = qobject_cast<QAbstractButton*>(this->window->childAt(opened.confirmAt));
            ASSERT_NE(button, nullptr);
            press.down(this, opened.confirmAt, button);
            ASSERT_TRUE(button->isDown());
            QPointer<AlertController> told = raiseOutcome();
            press.up(this, opened.confirmAt, button);
            settle();
            EXPECT_FALSE(button->isDown());
            EXPECT_EQ(confirmed, 0);
            ASSERT_TRUE(told);
            told->pressAction(0);
            settle();
            EXPECT_TRUE(stands(opened.dialog));
            EXPECT_EQ(confirmed, 0);
            AlertController::dismissPresentedAlerts();
            if (opened.dialog) opened.dialog->hide();
            if (opened.dialog) opened.dialog->deleteLater();
            if (window->rootViewController()->presentedViewController())
                window->rootViewController()->dismissViewController(false);
            settle();
        }
    }
}

// What stands over a dialog is judged by where it lies in the window: a panel laid over the
// screen after an alert rose lies beneath it, and only what stands above covers.
TEST_F(InputGuardTest, OnlyWhatStandsAboveADialogCoversIt)
{
    QPointer<AlertController> told = raiseOutcome();
    const Opened panel = laidPanel();   // a child of the root screen: beneath the alert
    EXPECT_TRUE(InputGuard::isCoveredNow(panel.dialog));
    EXPECT_FALSE(InputGuard::isCoveredNow(told)) << "the panel lies beneath the outcome";
    told->pressAction(0);
    settle();
    EXPECT_FALSE(InputGuard::isCoveredNow(panel.dialog));
    EXPECT_FALSE(InputGuard::of(panel.dialog)->takesInput()) << "uncovered just now";
    readDialog();
    EXPECT_TRUE(InputGuard::of(panel.dialog)->takesInput());
    // A dialog is not covered by what it holds, nor by a hidden one.
    auto* inner = new QWidget(panel.dialog);
    InputGuard::attach(inner);
    inner->show();
    EXPECT_FALSE(InputGuard::isCoveredNow(panel.dialog));
    inner->hide();
    EXPECT_TRUE(InputGuard::of(panel.dialog)->takesInput());
}

} // namespace
