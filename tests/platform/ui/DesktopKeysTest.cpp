// The desktop's keys and focus where the phone has a finger and a keyboard: Enter and
// Escape on alerts, Escape and Alt+Left as the back arrow, the return key of a field, the
// field that a screen opens with, and where the focus goes after an alert or a back step.
// Keys reach the window as the window system delivers them, so they go wherever the focus
// really is.
#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/InputView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

using namespace qorv;
using namespace qorv::test;

namespace {

// A key pressed and released on the keyboard of the window's system.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(window->windowHandle(), &release);
    pumpFor(0);
}

void typeText(QWidget* window, const QString& text)
{
    for (QChar c : text) typeKey(window, c.unicode(), Qt::NoModifier, QString(c));
}

// A screen with two fields, one near the top, one low, where a keypad opened for the
// first would cover it.
class FormScreen : public ViewController {
public:
    FormScreen()
    {
        first = new TextField(this);
        first->setGeometry(20, 40, 200, 30);
        second = new TextField(this);
        second->setGeometry(20, 600, 200, 30);
        auto* keypad = new QWidget;
        keypad->resize(390, 300);
        InputViews::setInputView(first, keypad);
        connect(first, &TextField::shouldReturn, this, [this] { ++returns; });
    }
    TextField* first;
    TextField* second;
    int returns = 0;
};

class DesktopKeysTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        root = new FormScreen;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        window->activateWindow();
        settle();
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }, 5000));
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    FormScreen* push()
    {
        auto* next = new FormScreen;
        nav->pushViewController(next, false);
        settle();
        return next;
    }
    std::unique_ptr<MainWindow> window;
    QPointer<FormScreen> root;
    QPointer<NavigationController> nav;
};

struct AlertKeyCase {
    const char* name;
    QList<QPair<QString, AlertAction::Style>> actions;
    int key;
    Qt::KeyboardModifiers mods;
    QString pressed;   // empty: no button, the alert stays
};

TEST_F(DesktopKeysTest, anAlertTakesEnterForItsDefaultButtonAndEscapeForCancel)
{
    using S = AlertAction::Style;
    const QList<AlertKeyCase> cases = {
        {"Enter presses the button that does not cancel", {{"取消", S::Cancel}, {"确定", S::Default}}, Qt::Key_Return, Qt::NoModifier, "确定"},
        {"the keypad's Enter as well", {{"取消", S::Cancel}, {"确定", S::Default}}, Qt::Key_Enter, Qt::KeypadModifier, "确定"},
        {"Escape presses cancel", {{"取消", S::Cancel}, {"确定", S::Default}}, Qt::Key_Escape, Qt::NoModifier, "取消"},
        {"a prompt whose one button cancels takes Enter on it", {{"确定", S::Cancel}}, Qt::Key_Return, Qt::NoModifier, "确定"},
        {"Escape without a cancel button presses nothing", {{"确定", S::Default}}, Qt::Key_Escape, Qt::NoModifier, ""},
        {"a destructive button is the default as well", {{"取消", S::Cancel}, {"删除", S::Destructive}}, Qt::Key_Return, Qt::NoModifier, "删除"},
    };
    for (const AlertKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The trader was typing in a field when the alert came.
        root->first->setFocus();
        ASSERT_TRUE(root->first->hasFocus());
        QStringList pressed;
        auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("密码不能为空"));
        for (const auto& a : c.actions) alert->addAction(a.first, a.second, [&pressed](AlertAction* x) { pressed << x->title(); });
        AlertController::presentOnKeyWindow(alert, true);
        settle();

        typeKey(window.get(), c.key, c.mods);
        settle();
        EXPECT_EQ(pressed, c.pressed.isEmpty() ? QStringList() : QStringList{c.pressed});
        EXPECT_EQ(AlertController::topAlert() != nullptr, c.pressed.isEmpty());
        // The field under the alert never saw the key.
        EXPECT_EQ(root->returns, 0);
        EXPECT_EQ(nav->viewControllers().size(), 1);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(DesktopKeysTest, afterAnAlertTheFocusIsBackInTheFieldAndAClickIntoAnotherFieldTakesTyping)
{
    root->first->setFocus();
    auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("密码不能为空"));
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Cancel);
    ASSERT_NE(InputViews::activePanel(), nullptr);
    AlertController::presentOnKeyWindow(alert, true);
    settle();
    EXPECT_EQ(InputViews::activePanel(), nullptr);   // no keypad over the alert's buttons
    typeText(window.get(), QStringLiteral("12"));   // keys for the alert, not for the field
    EXPECT_EQ(root->first->text(), QString());

    typeKey(window.get(), Qt::Key_Return);
    settle();
    ASSERT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_TRUE(root->first->hasFocus());
    typeText(window.get(), QStringLiteral("ab"));
    EXPECT_EQ(root->first->text(), QStringLiteral("ab"));

    // The keypad is back with the field; done with it, the low field takes the next click.
    InputViews::resignFirstResponder(root->first);
    settle();
    EXPECT_EQ(tapOnTop(root->second, QPoint(10, 10)), static_cast<QWidget*>(root->second));
    settle();
    EXPECT_TRUE(root->second->hasFocus());
    typeText(window.get(), QStringLiteral("7"));
    EXPECT_EQ(root->second->text(), QStringLiteral("7"));
}

TEST_F(DesktopKeysTest, escapeAndAltLeftGoBackWhereTheBarShowsTheArrow)
{
    struct BackCase {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        bool back;
    };
    const QList<BackCase> cases = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, true},
        {"Left alone moves in a field, not back", Qt::Key_Left, Qt::NoModifier, false},
        {"Shift+Escape is not the back key", Qt::Key_Escape, Qt::ShiftModifier, false},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormScreen* next = push();
        ASSERT_EQ(nav->viewControllers().size(), 2);
        next->first->setFocus();   // keys typed in a field of the screen count too
        typeKey(window.get(), c.key, c.mods);
        settle();
        EXPECT_EQ(nav->viewControllers().size(), c.back ? 1 : 2);
        nav->popToRootViewController(false);
        settle();
    }
    // The root shows no arrow: the key does nothing.
    typeKey(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(nav->topViewController(), root.data());
    EXPECT_FALSE(window->goBack());
}

TEST_F(DesktopKeysTest, escapeUnderAnAlertNeverGoesBackBehindIt)
{
    push();
    auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定撤单吗？"));
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert, true);
    settle();
    typeKey(window.get(), Qt::Key_Escape);
    typeKey(window.get(), Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_EQ(AlertController::topAlert(), alert);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(DesktopKeysTest, aBackStepLeavesNoFieldEditedAndTheNextClickTakesTyping)
{
    FormScreen* next = push();
    next->first->setFocus();
    ASSERT_TRUE(next->first->hasFocus());
    ASSERT_NE(InputViews::activePanel(), nullptr);   // its keypad covers the lower half
    typeKey(window.get(), Qt::Key_Escape);
    settle();
    ASSERT_EQ(nav->topViewController(), root.data());
    // The focus did not wander into a field of the screen shown again, and no keypad is
    // left over it.
    EXPECT_FALSE(root->first->hasFocus());
    EXPECT_FALSE(root->second->hasFocus());
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    typeText(window.get(), QStringLiteral("9"));
    EXPECT_EQ(root->first->text() + root->second->text(), QString());

    EXPECT_EQ(tapOnTop(root->second, QPoint(10, 10)), static_cast<QWidget*>(root->second));
    settle();
    typeText(window.get(), QStringLiteral("35"));
    EXPECT_EQ(root->second->text(), QStringLiteral("35"));
}

TEST_F(DesktopKeysTest, aScreenOpensWithTheFocusInTheFieldItNames)
{
    auto* search = new FormScreen;
    search->setInitialFocusWidget(search->second);
    root->presentViewController(search, false);
    settle();
    EXPECT_TRUE(search->second->hasFocus());
    typeText(window.get(), QStringLiteral("11"));
    EXPECT_EQ(search->second->text(), QStringLiteral("11"));

    // Each appearance: back from a screen pushed over it, the field has the focus again.
    auto* opened = new FormScreen;
    auto* searchNav = new NavigationController(opened);
    opened->setInitialFocusWidget(opened->first);
    search->dismissViewController(false);
    settle();
    root->presentViewController(searchNav, false);
    settle();
    EXPECT_TRUE(opened->first->hasFocus());
    searchNav->pushViewController(new FormScreen, false);
    settle();
    EXPECT_FALSE(opened->first->hasFocus());
    typeKey(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(searchNav->topViewController(), opened);
    EXPECT_TRUE(opened->first->hasFocus());
}

TEST_F(DesktopKeysTest, theReturnKeyResignsAFieldThatAsksForIt)
{
    root->first->setFocus();
    typeKey(window.get(), Qt::Key_Return);
    EXPECT_EQ(root->returns, 1);
    EXPECT_TRUE(root->first->hasFocus());   // by default the field keeps the focus

    root->first->setResignsOnReturn(true);
    typeKey(window.get(), Qt::Key_Return);
    EXPECT_EQ(root->returns, 2);
    EXPECT_FALSE(root->first->hasFocus());
    EXPECT_EQ(InputViews::activeField(), nullptr);
}

} // namespace
