/*
 * Presents alerts, action sheets and a plain recording screen in a test window, then checks which
 * action a press reaches, where the buttons stand and in what order things leave. The fixture
 * supplies the window and the screen that presents; the static list behind presentedAlerts() and
 * topAlert() is shared by all alerts, so the tests end with their alerts pressed, dismissed or
 * deleted. A press takes effect in two steps: the handler runs with the alert already off that
 * list, while the object itself is gone only after settle(). Checks on deletion therefore follow
 * settle(), and raw alert pointers are used before it.
 */
#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace qorv;
using namespace qorv::test;

namespace {

class AlertControllerTest : public ScreenInWindowTest<ViewController> {};

TEST_F(AlertControllerTest, presentingReturnsAtOnceAndTheTestPressesAnAction)
{
    // Declared before the alert because the handler captures it by reference and writes to it
    // during the press.
    QStringList pressed;
    auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定撤单吗？"));
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [&](AlertAction* a) {
        // The alert has left the screen when the handler runs.
        pressed << a->title() + QString::number(AlertController::presentedAlerts().size());
    });
    alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel);
    // Nobody presses anything during this call, so a presentation that waited for an answer in its
    // own event loop would hang here instead of reaching the next check.
    AlertController::presentOnKeyWindow(alert, true);
    EXPECT_TRUE(pressed.isEmpty());

    ASSERT_EQ(AlertController::topAlert(), alert);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("确定撤单吗？"));
    // Two buttons side by side: cancel takes the left one.
    EXPECT_EQ(alert->displayedActionTitles(), (QStringList{"取消", "确定"}));
    // actions() keeps the order of adding (0 is 确定, 1 is 取消), unlike displayedActionTitles(),
    // which gives the order on screen. Both positions are mapped to the window, since a button's
    // own x counts from its parent.
    EXPECT_LT(alert->buttonForAction(alert->actions()[1])->mapTo(window.get(), QPoint()).x(),
              alert->buttonForAction(alert->actions()[0])->mapTo(window.get(), QPoint()).x());
    // It covers the whole window, bars included.
    EXPECT_EQ(alert->geometry(), window->rect());
    EXPECT_TRUE(alert->isVisible());

    // The raw pointer can't tell whether the alert still exists; the QPointer turns null when it
    // is destroyed.
    QPointer<AlertController> guard(alert);
    ASSERT_TRUE(alert->pressAction(QStringLiteral("确定")));
    // The 0 is the count of presented alerts inside the handler: an alert still listed at that
    // moment would give 确定1, and a handler run twice would give two entries.
    EXPECT_EQ(pressed, QStringList{"确定0"});
    // This call goes through the raw pointer, so it must stay ahead of settle(), which lets the
    // deletion happen.
    EXPECT_FALSE(alert->pressAction(QStringLiteral("确定")));   // gone: a second tap does nothing
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
}

TEST_F(AlertControllerTest, aSecondAlertStacksOnTheFirstAndTheyLeaveInTurn)
{
    auto* first = new AlertController(QStringLiteral("一"), QString());
    first->addAction(QStringLiteral("好"), AlertAction::Style::Default);
    auto* second = new AlertController(QStringLiteral("二"), QString());
    second->addAction(QStringLiteral("好"), AlertAction::Style::Default);
    screen->presentViewController(first, false);
    // Presented from the same screen as the first, yet it lands on top of the first: the chain
    // becomes screen, first, second, and presentedAlerts() lists it from the bottom up.
    screen->presentViewController(second, false);
    EXPECT_EQ(AlertController::presentedAlerts(), (QList<AlertController*>{first, second}));
    EXPECT_EQ(first->presentedViewController(), second);
    second->pressAction(0);
    settle();
    // The second alert's departure must leave the first on screen and still able to answer its own
    // press.
    EXPECT_EQ(AlertController::presentedAlerts(), (QList<AlertController*>{first}));
    first->pressAction(0);
    settle();
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

TEST_F(AlertControllerTest, disabledActionsAndMissingTitlesPressNothing)
{
    int runs = 0;
    auto* alert = new AlertController(QString(), QStringLiteral("m"));
    AlertAction* a = alert->addAction(QStringLiteral("发送"), AlertAction::Style::Default, [&](AlertAction*) { ++runs; });
    a->setEnabled(false);
    screen->presentViewController(alert, false);
    // A refused press returns false and leaves the alert up, which is what lets the same alert be
    // enabled and pressed further down.
    EXPECT_FALSE(alert->pressAction(0));
    EXPECT_FALSE(alert->pressAction(QStringLiteral("没有")));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AlertController::topAlert(), alert);
    a->setEnabled(true);
    EXPECT_TRUE(alert->pressAction(0));
    EXPECT_EQ(runs, 1);
}

TEST_F(AlertControllerTest, threeActionsStackWithCancelLast)
{
    auto* sheet = new AlertController(QString(), QString(), AlertController::Style::ActionSheet);
    // Cancel is added first on purpose: it has to move to the end, while the other two keep the
    // order they were added in.
    sheet->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel);
    sheet->addAction(QStringLiteral("删除"), AlertAction::Style::Destructive);
    sheet->addAction(QStringLiteral("解绑"), AlertAction::Style::Default);
    screen->presentViewController(sheet, false);
    EXPECT_EQ(sheet->displayedActionTitles(), (QStringList{"删除", "解绑", "取消"}));
    // The sheet sits at the bottom of the window.
    const QRect cancel = sheet->buttonForAction(sheet->actions()[0])->geometry();
    // QPoint(0, height) is the button's lower edge, one pixel past its last row. With a window 844
    // high the edge is expected at 836, and 835 to 837 pass.
    const QPoint cancelBottom = sheet->buttonForAction(sheet->actions()[0])->mapTo(window.get(), QPoint(0, cancel.height()));
    EXPECT_NEAR(cancelBottom.y(), window->height() - 8, 1);
}

TEST_F(AlertControllerTest, presentAndDismissCallTheCompletionsAndAppearanceSteps)
{
    // Must outlive the page, which still writes its "deleted" entry here while it is being
    // destroyed.
    QStringList log;
    auto* page = new RecordingScreen(QStringLiteral("P"), &log);
    int completions = 0;
    screen->presentViewController(page, true, [&] { ++completions; });
    // Loading and willAppear happen inside the present call; didAppear is looked for only after
    // settle(), because this presentation is animated.
    EXPECT_EQ(log, (QStringList{"P:didLoad", "P:willAppear"}));
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.last(), QStringLiteral("P:didAppear"));
    EXPECT_EQ(page->presentingViewController(), screen.data());
    EXPECT_EQ(screen->presentedViewController(), page);
    page->dismissViewController(true, [&] { ++completions; });
    settle();
    EXPECT_EQ(completions, 2);
    // mid(3) skips didLoad, willAppear and didAppear, the three entries of the presentation. The
    // page has been deleted by now, so only the log may be read, not the page.
    EXPECT_EQ(log.mid(3), (QStringList{"P:willDisappear", "P:didDisappear", "P:deleted"}));
}

} // namespace

TEST_F(AlertControllerTest, aScreenOutsideAnyWindowDeletedWithItsAlertStillShownGoesQuietly)
{
    // Outside a window the screen itself holds what it presents, so the alert is destroyed
    // with the screen's widgets, after the screen's own part is gone.
    auto* loose = new ViewController;
    loose->resize(390, 844);
    loose->show();
    auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("网络异常"));
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    loose->presentViewController(alert, false);
    // The rest of the test depends on this: as a child widget, the alert is destroyed by the
    // deletion of loose, with no dismissal first.
    ASSERT_EQ(alert->parentWidget(), loose);
    QPointer<AlertController> guard(alert);
    delete loose;
    settle();
    EXPECT_TRUE(guard.isNull());
    // The static list must have dropped the alert too, or topAlert() would hand out a pointer to a
    // destroyed object.
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}

namespace {

// Whatever a server puts in an alert's texts, its buttons (and fields) stand in the
// window and answer a click, Enter and Escape; the text scrolls inside the card.
TEST_F(AlertControllerTest, aHugeTextScrollsInsideTheCardAndTheButtonsStayInTheWindow)
{
    using S = AlertAction::Style;
    enum class Press { Tap, Enter, Escape };
    // 20,971,520 characters with no line break among them; QString holds two bytes for each, so
    // the text takes about 40 MB in memory.
    const QString twentyMegabytes(20 * 1024 * 1024, u'错');
    // Nine characters a line with the break, 900,000 in all: here the number of lines is the load,
    // not the length of one.
    const QString manyLines = QStringLiteral("第几行的错误信息\n").repeated(100000);
    struct Case {
        const char* name;
        QString title, message;
        AlertController::Style style;
        QList<QPair<QString, S>> actions;
        bool textField;
        int windowHeight;
        Press press;
        QString pressed;
    } cases[] = {
        {"twenty megabytes on one line, its one button clicked", QStringLiteral("提示"), twentyMegabytes,
         AlertController::Style::Alert, {{"确定", S::Cancel}}, false, 844, Press::Tap, "确定"},
        {"a megabyte of lines, Enter", QStringLiteral("提示"), manyLines, AlertController::Style::Alert,
         {{"取消", S::Cancel}, {"确定", S::Default}}, false, 844, Press::Enter, "确定"},
        {"a huge title as well, Escape", manyLines, manyLines, AlertController::Style::Alert,
         {{"取消", S::Cancel}, {"确定", S::Default}}, false, 844, Press::Escape, "取消"},
        {"a short window and a text field, the default clicked", QStringLiteral("提示"), manyLines,
         AlertController::Style::Alert, {{"取消", S::Cancel}, {"发送", S::Default}}, true, 320, Press::Tap, "发送"},
        {"three buttons in a short window", QStringLiteral("提示"), manyLines, AlertController::Style::Alert,
         {{"一", S::Default}, {"二", S::Default}, {"取消", S::Cancel}}, false, 400, Press::Tap, "取消"},
        {"an action sheet", QStringLiteral("选择"), manyLines, AlertController::Style::ActionSheet,
         {{"拍照", S::Default}, {"取消", S::Cancel}}, false, 600, Press::Tap, "取消"},
    };
    window->activateWindow();
    // Activation is up to the window system and may come later than the call, so the test waits
    // for it before it relies on focus and key presses.
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new height has to be laid out before the alert is presented, because the cases share
        // one window and differ in its size.
        window->resize(390, c.windowHeight);
        settle();
        QStringList pressed;
        auto* alert = new AlertController(c.title, c.message, c.style);
        // Every action records its own title, so the comparison after the press catches a wrong
        // button as well as a handler that ran twice or not at all.
        for (const auto& a : c.actions) alert->addAction(a.first, a.second, [&pressed](AlertAction* x) { pressed << x->title(); });
        if (c.textField) alert->addTextField();
        AlertController::presentOnKeyWindow(alert, false);
        settle();
        ASSERT_EQ(AlertController::topAlert(), alert);
        EXPECT_EQ(alert->message(), c.message) << "callers read the message as it came";

        const QRect inWindow = window->rect();
        for (AlertAction* a : alert->actions()) {
            Button* b = alert->buttonForAction(a);
            ASSERT_TRUE(b);
            // Button position and size in window coordinates. contains() wants the whole rectangle
            // inside: in the window 320 high, at.bottom() may be 319 at most, as QRect's bottom is
            // its last row.
            const QRect at(b->mapTo(window.get(), QPoint()), b->size());
            EXPECT_TRUE(b->isVisible() && inWindow.contains(at)) << a->title().toStdString() << " at " << at.y() << ".."
                                                                 << at.bottom() << " of " << inWindow.height();
        }
        for (QLineEdit* f : alert->textFields()) {
            EXPECT_TRUE(inWindow.contains(QRect(f->mapTo(window.get(), QPoint()), f->size())));
            // A field squeezed to no height by the short window would be of no use, wherever it
            // stood.
            EXPECT_GT(f->height(), 0);
        }
        // The text is there to read, scrolling down to its end.
        auto* text = alert->findChild<QScrollArea*>();
        ASSERT_TRUE(text);
        EXPECT_GT(text->height(), 0);
        // The maximum is how far the content reaches beyond the visible part, so above zero means
        // there is text to scroll to. The height check before it rules out an area that scrolls
        // but shows nothing.
        EXPECT_GT(text->verticalScrollBar()->maximum(), 0);

        readAlert();
        switch (c.press) {
        case Press::Tap: {
            Button* b = nullptr;
            for (AlertAction* a : alert->actions())
                if (a->title() == c.pressed) b = alert->buttonForAction(a);
            // Stays null when no action has the expected title, which stops the test before the
            // button is used.
            ASSERT_TRUE(b);
            EXPECT_EQ(tapOnTop(b, b->rect().center()), b) << "nothing lies over the button";
            break;
        }
        case Press::Enter:
        case Press::Escape: {
            const int key = c.press == Press::Enter ? Qt::Key_Return : Qt::Key_Escape;
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            // Sent to the native window rather than to the alert, so Qt passes the key on to the
            // widget holding focus, as with a real key press. sendEvent() returns after delivery,
            // which is why the events can live on the stack.
            QApplication::sendEvent(window->windowHandle(), &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(window->windowHandle(), &up);
            break;
        }
        }
        settle();
        EXPECT_EQ(pressed, QStringList{c.pressed});
        EXPECT_EQ(AlertController::topAlert(), nullptr);
        // Takes down an alert that a failed press left up; otherwise it would cover the next case
        // and keep a handler referring to this round's pressed list.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A text that fits shows whole, with no scroll bar beside it, whatever fraction of a pixel
// its lines come to ("提示 / 委托已提交" once showed one for its last pixel).
TEST_F(AlertControllerTest, aTextThatFitsShowsWholeWithoutAScrollBar)
{
    window->resize(390, 844);
    settle();
    for (const auto style : {AlertController::Style::Alert, AlertController::Style::ActionSheet}) {
        // Sixty lengths in two styles make 120 alerts, taking the text from one character through
        // the lengths where it wraps onto further lines. At five characters the real message,
        // itself five long, stands in for the repeated one.
        for (int n = 1; n <= 60; ++n) {
            const QString message = n == 5 ? QStringLiteral("委托已提交") : QString(n, u'委');
            SCOPED_TRACE(QStringLiteral("%1 characters, %2").arg(n).arg(style == AlertController::Style::Alert ? "alert" : "sheet").toStdString());
            auto* alert = new AlertController(QStringLiteral("提示"), message, style);
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
            AlertController::presentOnKeyWindow(alert, false);
            settle();
            auto* text = alert->findChild<QScrollArea*>();
            ASSERT_TRUE(text);
            EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
            // Content one pixel taller than the area would already give a maximum of 1. Equal
            // heights also rule out the opposite error, an area taller than its text.
            EXPECT_EQ(text->height(), text->widget()->height());
            // No action is pressed here, so the alert has to be dismissed by hand before the next
            // one is presented.
            AlertController::dismissPresentedAlerts();
            settle();
        }
    }
}

} // namespace
