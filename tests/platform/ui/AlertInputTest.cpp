// Which taps and keys an alert takes: none before its guard time has passed on the clock,
// none while another alert covers it, and its press takes it alone off the screen.
#include "UiTestSupport.h"

#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

using namespace qorv;
using namespace qorv::test;

namespace {

class AlertInputTest : public ScreenInWindowTest<ViewController> {
protected:
    void SetUp() override
    {
        ScreenInWindowTest::SetUp();
        clock = std::make_shared<ManualClock>();
        Clock::setCurrent(clock);
    }

    // A question with two answers, each counted when its handler runs.
    AlertController* question(const QString& message)
    {
        auto* alert = new AlertController(QStringLiteral("提示"), message);
        alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [this](AlertAction*) { ++confirmed; });
        alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel, [this](AlertAction*) { ++cancelled; });
        return alert;
    }
    // An outcome with its one button.
    AlertController* outcome(const QString& message)
    {
        auto* alert = new AlertController(QString(), message);
        alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [this](AlertAction*) { ++read; });
        return alert;
    }
    // A key as the window system delivers it: to the widget holding the focus.
    void key(int k) { keyToFocus(window.get(), k); }
    // The window-relative centre of the button that shows the action titled title.
    QPoint buttonCentre(AlertController* alert, const QString& title)
    {
        for (AlertAction* a : alert->actions())
            if (a->title() == title) {
                Button* b = alert->buttonForAction(a);
                return b->mapTo(window.get(), b->rect().center());
            }
        ADD_FAILURE() << "no button " << title.toStdString();
        return {};
    }
    void mouse(QEvent::Type type, const QPoint& at) { windowMouse(window.get(), type, at); }
    void tapAt(const QPoint& at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    static bool shown(const QPointer<AlertController>& alert)
    {
        return alert && AlertController::presentedAlerts().contains(alert.data());
    }

    std::shared_ptr<ManualClock> clock;
    int confirmed = 0, cancelled = 0, read = 0;
};

// Return, Escape and a tap on either button, each as the first answer to a question just
// shown: nothing until the guard time has passed, then the answer meant.
TEST_F(AlertInputTest, AQuestionTakesNoTapOrKeyUntilItHasStoodItsGuardTime)
{
    const struct {
        const char* name;
        std::function<void(AlertController*)> answer;
        int confirmed, cancelled;
    } rows[] = {
        {"Return", [this](AlertController*) { key(Qt::Key_Return); }, 1, 0},
        {"Escape", [this](AlertController*) { key(Qt::Key_Escape); }, 0, 1},
        {"a tap on 确定", [this](AlertController* a) { tapAt(buttonCentre(a, QStringLiteral("确定"))); }, 1, 0},
        {"a tap on 取消", [this](AlertController* a) { tapAt(buttonCentre(a, QStringLiteral("取消"))); }, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        confirmed = cancelled = 0;
        QPointer<AlertController> alert = question(QStringLiteral("确定撤单吗？"));
        AlertController::presentOnKeyWindow(alert, false);
        settle();
        ASSERT_TRUE(shown(alert));
        row.answer(alert);
        settle();
        EXPECT_TRUE(shown(alert)) << "at once";
        clock->advance(AlertController::kInputGuardMs - 1);
        row.answer(alert);
        settle();
        EXPECT_TRUE(shown(alert)) << "just before the guard time";
        EXPECT_EQ(confirmed + cancelled, 0);
        EXPECT_FALSE(alert->takesInput());
        clock->advance(1);
        EXPECT_TRUE(alert->takesInput());
        row.answer(alert);
        settle();
        EXPECT_FALSE(shown(alert));
        EXPECT_EQ(confirmed, row.confirmed);
        EXPECT_EQ(cancelled, row.cancelled);
    }
}

// The trader's finger comes down on 确定 of a question as an outcome is laid over it, and
// keys he meant for the question follow: the outcome takes the focus at once, the question
// takes nothing while covered (the release ends on its button all the same), and each
// answers its own button afterwards, the question once its own guard time has passed again.
TEST_F(AlertInputTest, ACoveredQuestionTakesNothingAndTheOutcomeStandsUntilItsOwnButton)
{
    QPointer<AlertController> asked = question(QStringLiteral("确定退出交易吗？"));
    AlertController::presentOnKeyWindow(asked, false);
    settle();
    readAlert();
    const QPoint onConfirm = buttonCentre(asked, QStringLiteral("确定"));
    mouse(QEvent::MouseButtonPress, onConfirm);

    QPointer<AlertController> told = outcome(QStringLiteral("划转成功"));
    AlertController::presentOnKeyWindow(told, true);
    EXPECT_EQ(window->focusWidget(), told.data()) << "the focus moved with the outcome, not a post later";
    mouse(QEvent::MouseButtonRelease, onConfirm);
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    tapAt(onConfirm);   // the outcome's card lies there too
    settle();
    EXPECT_FALSE(asked->pressAction(QStringLiteral("确定"))) << "covered";
    settle();
    EXPECT_TRUE(shown(told));
    EXPECT_TRUE(shown(asked));
    EXPECT_EQ(told->presentingViewController(), asked.data());
    EXPECT_EQ(confirmed + cancelled + read, 0) << "no handler ran";

    readAlert();
    key(Qt::Key_Return);
    settle();
    EXPECT_FALSE(shown(told));
    EXPECT_EQ(read, 1);
    ASSERT_TRUE(shown(asked));
    QWidget* focused = window->focusWidget();
    EXPECT_TRUE(focused == asked.data() || asked->isAncestorOf(focused)) << "the focus is back on the question";
    // A second tap meant for the outcome finds the question under the finger.
    tapAt(onConfirm);
    settle();
    EXPECT_TRUE(shown(asked));
    EXPECT_EQ(confirmed, 0);
    readAlert();
    tapAt(buttonCentre(asked, QStringLiteral("取消")));
    settle();
    EXPECT_FALSE(shown(asked));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// A question whose handler or session closes it while an outcome lies over it: the outcome
// stays, presented where the question was.
TEST_F(AlertInputTest, ClosingAnAlertAloneLeavesTheOneLaidOverIt)
{
    QPointer<AlertController> check = outcome(QStringLiteral("委托价格输入有误"));
    AlertController::presentOnKeyWindow(check, false);
    QPointer<AlertController> told = outcome(QStringLiteral("网络中断，本次提交可能已被受理，结果未知"));
    AlertController::presentOnKeyWindow(told, false);
    settle();
    check->dismissAlone(false);
    settle();
    EXPECT_FALSE(check);
    ASSERT_TRUE(shown(told));
    EXPECT_EQ(told->presentingViewController(), window->rootViewController());
    EXPECT_EQ(window->rootViewController()->presentedViewController(), told.data());
    readAlert();
    ASSERT_TRUE(told->pressAction(0));
    settle();
    EXPECT_FALSE(told);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(read, 1);
}

// Every way an alert leaves the screen is heard once, with what took it: its own button, its
// presenter, the presenter's own leaving, the presenter's deletion, a new root.
TEST_F(AlertInputTest, EveryWayAnAlertLeavesIsHeardOnce)
{
    const struct {
        const char* name;
        std::function<void(AlertController*, ViewController* sheet)> take;
        const char* heard;
    } rows[] = {
        {"its own button", [](AlertController* a, ViewController*) { a->pressAction(0); }, "pressed 确定"},
        {"its presenter dismisses what it presents",
         [](AlertController*, ViewController* sheet) { sheet->dismissViewController(false); },
         ViewController::kDismissedByPresenter},
        {"its presenter is dismissed",
         [this](AlertController*, ViewController*) { window->rootViewController()->dismissViewController(false); },
         ViewController::kDismissedWithPresenter},
        {"its presenter is deleted", [](AlertController*, ViewController* sheet) { delete sheet; },
         ViewController::kDeletedWithPresenter},
        {"the root is replaced",
         [this](AlertController*, ViewController*) { window->setRootViewController(new ViewController); },
         ViewController::kDeletedWithRoot},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* sheet = new ViewController;
        sheet->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
        window->rootViewController()->presentViewController(sheet, false);
        QPointer<AlertController> alert = outcome(QStringLiteral("委托成功"));
        sheet->presentViewController(alert, false);
        settle();
        QStringList heard;
        QObject::connect(alert, &AlertController::closing, [&heard](const QString& how) { heard << how; });
        row.take(alert, sheet);
        settle();
        EXPECT_FALSE(alert);
        EXPECT_EQ(heard, QStringList{QString::fromUtf8(row.heard)});
        AlertController::dismissPresentedAlerts();
        if (ViewController* root = window->rootViewController(); root && root->presentedViewController())
            root->dismissViewController(false);
        settle();
    }
}

} // namespace
