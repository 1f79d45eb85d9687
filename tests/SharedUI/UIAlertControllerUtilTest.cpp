/*
 * Checks the kit's dialogs, toasts and loading indicators on the phone window, along with the
 * texts and images taken from its bundle. Dialogs are queued even when asked for on the GUI
 * thread, so the tests run the main queue before they read topAlert(). Toasts and indicators asked
 * for on that thread can be found as soon as the call returns, while those from a worker thread
 * wait for the queue.
 */
#include "KitTestSupport.h"

#include "SharedUI/UIAlertControllerUtil.h"
#include "SharedUI/UtilBundle.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QThread>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

class UIAlertControllerUtilTest : public KitTest {};

TEST_F(UIAlertControllerUtilTest, kitTextsComeFromItsBundleAndMissingKeysShowThemselves)
{
    EXPECT_EQ(UtilBundle::text(QStringLiteral("util_tsxx")), QStringLiteral("提示"));
    EXPECT_EQ(UtilBundle::text(QStringLiteral("util_qued")), QStringLiteral("确定"));
    EXPECT_EQ(UtilBundle::text(QStringLiteral("util_quxiao")), QStringLiteral("取消"));
    EXPECT_FALSE(UtilBundle::text(QStringLiteral("util_jiazaiz")).isEmpty());
    EXPECT_EQ(UtilBundle::text(QStringLiteral("util_no_such_key")), QStringLiteral("util_no_such_key"));
    EXPECT_FALSE(UtilBundle::image(QStringLiteral("zanwujilu")).isNull());
}

TEST_F(UIAlertControllerUtilTest, generalDialogIsPresentedLaterOverTheRootWithoutCancelWhenItsTitleIsEmpty)
{
    int confirmed = 0;
    // The cancel title is empty although a handler comes with it: the title decides whether the
    // button is shown. The null last argument leaves the choice of presenting screen to the kit.
    UIAlertControllerUtil::util_showDialogWithTitle(QStringLiteral("标题"), QStringLiteral("内容"), QStringLiteral("好"),
        [&](AlertAction*) { ++confirmed; }, QString(""), [](AlertAction*) {}, nullptr);
    EXPECT_EQ(AlertController::topAlert(), nullptr);   // not before the main queue runs
    settle();
    AlertController* alert = AlertController::topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->presentingViewController(), nav.data());   // the window's root screen
    EXPECT_EQ(alert->displayedActionTitles(), QStringList{"好"});
    alert->pressAction(QStringLiteral("好"));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(UIAlertControllerUtilTest, aDialogAskedForFromAnotherThreadShowsOnTheGuiThread)
{
    std::thread worker([] { UIAlertControllerUtil::util_showDialogWithMessage(QStringLiteral("网络异常")); });
    worker.join();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("网络异常"));
    // Without a handler the dialog has one button; the form with a handler, tested next, adds
    // cancel.
    EXPECT_EQ(alert->displayedActionTitles(), QStringList{"确定"});
}

TEST_F(UIAlertControllerUtilTest, messageFormsAndTheirNilChecks)
{
    UIAlertControllerUtil::util_showDialogWithMessage(QString(), [](AlertAction*) {});
    UIAlertControllerUtil::util_showDialogDoneWithMessage(QString(), [](AlertAction*) {});
    // Dialogs show late, so without this run of the queue topAlert() would be null even if a null
    // message had been accepted.
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);

    QStringList handled;
    UIAlertControllerUtil::util_showDialogWithMessage(QStringLiteral("确认退出？"), [&](AlertAction* a) { handled << a->title(); });
    settle();
    AlertController* alert = AlertController::topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->displayedActionTitles(), (QStringList{"取消", "确定"}));
    alert->pressAction(QStringLiteral("取消"));   // the cancel button has no handler
    EXPECT_TRUE(handled.isEmpty());
    // Lets the pressed dialog finish leaving before the next one is looked up.
    settle();

    // Over a given screen, with no check of the message.
    UIAlertControllerUtil::util_showDialogWithMessage(QString(), screen.data(), [&](AlertAction* a) { handled << a->title(); });
    settle();
    alert = AlertController::topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->presentingViewController(), screen.data());
    alert->pressAction(QStringLiteral("确定"));
    EXPECT_EQ(handled, QStringList{"确定"});
}

TEST_F(UIAlertControllerUtilTest, toastAndLoadingIndicator)
{
    UIAlertControllerUtil::util_showMessage(QStringLiteral("委托已提交"));
    ProgressHUD* toast = ProgressHUD::find(window.get());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->mode(), ProgressHUD::Mode::Text);
    EXPECT_EQ(toast->text(), QStringLiteral("委托已提交"));
    EXPECT_EQ(toast->hideAfterMs(), 2000);
    EXPECT_EQ(toast->geometry(), window->rect());

    // Loading first takes away what is there.
    UIAlertControllerUtil::util_showLoading();
    // The toast from above has not been removed by the test, so a single indicator here means that
    // the loading call took it away.
    QList<ProgressHUD*> huds = ProgressHUD::indicators(window.get());
    ASSERT_EQ(huds.size(), 1);
    EXPECT_EQ(huds.first()->mode(), ProgressHUD::Mode::Indeterminate);
    EXPECT_EQ(huds.first()->text(), UtilBundle::text(QStringLiteral("util_jiazaiz")));
    // Showing the indicator also paints the window's background white.
    EXPECT_EQ(View::backgroundColor(window.get()), Colors::white());
    UIAlertControllerUtil::util_hideLoading();
    EXPECT_TRUE(ProgressHUD::indicators(window.get()).isEmpty());

    // On a given view.
    UIAlertControllerUtil::util_showLoadingInView(screen.data());
    EXPECT_NE(ProgressHUD::find(screen.data()), nullptr);
    // The screen lies inside the window, yet a lookup on the window does not find the screen's
    // indicator: a lookup goes by the view the indicator was put on.
    EXPECT_EQ(ProgressHUD::find(window.get()), nullptr);
    UIAlertControllerUtil::util_hideLoadingInView(screen.data());
    EXPECT_EQ(ProgressHUD::find(screen.data()), nullptr);
}

TEST_F(UIAlertControllerUtilTest, toastsAskedForFromAnotherThreadShowOnTheGuiThread)
{
    // Read out on the GUI thread, so that the worker captures a plain pointer by value.
    QWidget* view = screen.data();
    std::thread worker([view] {
        UIAlertControllerUtil::util_showMessage(QStringLiteral("已撤单"), view);
        UIAlertControllerUtil::util_showLoading();
    });
    worker.join();
    // This thread has run no events since the worker started, so nothing can have been shown yet.
    EXPECT_EQ(ProgressHUD::find(view), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ProgressHUD::find(view) && ProgressHUD::find(window.get()); }));
    EXPECT_EQ(ProgressHUD::find(view)->text(), QStringLiteral("已撤单"));
    // A QObject belongs to the thread that created it, so this shows where the toast was built.
    EXPECT_EQ(ProgressHUD::find(view)->thread(), QThread::currentThread());
}

// A toast of a server's message of megabytes lays out a few lines of it and its box
// stays inside the window, on a tall window and on a short one.
TEST_F(UIAlertControllerUtilTest, aToastOfAHugeMessageShowsAFewLinesInsideTheWindow)
{
    // Five characters repeated 4,194,304 times, about 21 million in all.
    const QString huge = QStringLiteral("出错信息\n").repeated(4 * 1024 * 1024);
    for (int height : {844, 200}) {
        SCOPED_TRACE(height);
        window->resize(390, height);
        settle();
        UIAlertControllerUtil::util_showMessage(huge);
        ProgressHUD* toast = ProgressHUD::find(window.get());
        ASSERT_NE(toast, nullptr);
        // At most 500 characters of the message and the ellipsis. The two checks that follow
        // establish that the rest is an unchanged beginning of the message.
        EXPECT_LE(toast->text().size(), 501);
        EXPECT_TRUE(toast->text().endsWith(QStringLiteral("…")));
        EXPECT_TRUE(huge.startsWith(toast->text().chopped(1)));
        // The toast itself covers the whole window, so the box inside it is what has to be
        // measured, in window coordinates.
        auto* label = toast->findChild<QWidget*>();
        ASSERT_NE(label, nullptr);
        const QRect at(label->mapTo(window.get(), QPoint()), label->size());
        EXPECT_TRUE(window->rect().contains(at)) << at.y() << ".." << at.bottom();
        // The toast has to go before the next height, or find() could return this one again.
        toast->dismiss();
        settle();
    }
}

} // namespace
