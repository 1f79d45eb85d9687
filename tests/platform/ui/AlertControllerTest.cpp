#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

class AlertControllerTest : public ScreenInWindowTest<ViewController> {};

TEST_F(AlertControllerTest, presentingReturnsAtOnceAndTheTestPressesAnAction)
{
    QStringList pressed;
    auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定撤单吗？"));
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [&](AlertAction* a) {
        // The alert has left the screen when the handler runs.
        pressed << a->title() + QString::number(AlertController::presentedAlerts().size());
    });
    alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert, true);
    EXPECT_TRUE(pressed.isEmpty());

    ASSERT_EQ(AlertController::topAlert(), alert);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("确定撤单吗？"));
    // Two buttons side by side: cancel takes the left one.
    EXPECT_EQ(alert->displayedActionTitles(), (QStringList{"取消", "确定"}));
    EXPECT_LT(alert->buttonForAction(alert->actions()[1])->mapTo(window.get(), QPoint()).x(),
              alert->buttonForAction(alert->actions()[0])->mapTo(window.get(), QPoint()).x());
    // It covers the whole window, bars included.
    EXPECT_EQ(alert->geometry(), window->rect());
    EXPECT_TRUE(alert->isVisible());

    QPointer<AlertController> guard(alert);
    ASSERT_TRUE(alert->pressAction(QStringLiteral("确定")));
    EXPECT_EQ(pressed, QStringList{"确定0"});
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
    screen->presentViewController(second, false);
    EXPECT_EQ(AlertController::presentedAlerts(), (QList<AlertController*>{first, second}));
    EXPECT_EQ(first->presentedViewController(), second);
    second->pressAction(0);
    settle();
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
    sheet->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel);
    sheet->addAction(QStringLiteral("删除"), AlertAction::Style::Destructive);
    sheet->addAction(QStringLiteral("解绑"), AlertAction::Style::Default);
    screen->presentViewController(sheet, false);
    EXPECT_EQ(sheet->displayedActionTitles(), (QStringList{"删除", "解绑", "取消"}));
    // The sheet sits at the bottom of the window.
    const QRect cancel = sheet->buttonForAction(sheet->actions()[0])->geometry();
    const QPoint cancelBottom = sheet->buttonForAction(sheet->actions()[0])->mapTo(window.get(), QPoint(0, cancel.height()));
    EXPECT_NEAR(cancelBottom.y(), window->height() - 8, 1);
}

TEST_F(AlertControllerTest, presentAndDismissCallTheCompletionsAndAppearanceSteps)
{
    QStringList log;
    auto* page = new RecordingScreen(QStringLiteral("P"), &log);
    int completions = 0;
    screen->presentViewController(page, true, [&] { ++completions; });
    EXPECT_EQ(log, (QStringList{"P:didLoad", "P:willAppear"}));
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.last(), QStringLiteral("P:didAppear"));
    EXPECT_EQ(page->presentingViewController(), screen.data());
    EXPECT_EQ(screen->presentedViewController(), page);
    page->dismissViewController(true, [&] { ++completions; });
    settle();
    EXPECT_EQ(completions, 2);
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
    ASSERT_EQ(alert->parentWidget(), loose);
    QPointer<AlertController> guard(alert);
    delete loose;
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}
