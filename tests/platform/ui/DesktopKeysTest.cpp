// The desktop's keys and focus where the phone has a finger and a keyboard: Enter and
// Escape on alerts, Escape and Alt+Left as the back arrow, the return key of a field, the
// field that a screen opens with, and where the focus goes after an alert or a back step.
// Keys reach the window as the window system delivers them, so they go wherever the focus
// really is.
#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/LocalNotifier.h"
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
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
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
        {"a notice's one button takes Escape (\"已加入自选\")", {{"确定", S::Default}}, Qt::Key_Escape, Qt::NoModifier, "确定"},
        {"a notice's one button takes Alt+Left as well", {{"确定", S::Default}}, Qt::Key_Left, Qt::AltModifier, "确定"},
        {"Alt+Left presses cancel", {{"取消", S::Cancel}, {"确定", S::Default}}, Qt::Key_Left, Qt::AltModifier, "取消"},
        {"Alt+Left without a cancel button among two presses nothing", {{"稍后", S::Default}, {"确定", S::Default}}, Qt::Key_Left, Qt::AltModifier, ""},
        {"Escape without a cancel button among two presses nothing", {{"稍后", S::Default}, {"确定", S::Default}}, Qt::Key_Escape, Qt::NoModifier, ""},
        {"a chord is no answer, even for a notice", {{"确定", S::Default}}, Qt::Key_Escape, Qt::ShiftModifier, ""},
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
        readAlert();   // the trader reads it before he answers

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

// Return answers the button the alert draws as its default, and only that one is drawn so:
// an alert that names its safe answer ("确定退出交易吗？") draws that one bold and Return
// takes it, never the confirmation beside it.
TEST_F(DesktopKeysTest, returnPressesTheButtonDrawnAsTheDefault)
{
    using S = AlertAction::Style;
    const struct {
        const char* name;
        QList<QPair<QString, AlertAction::Style>> actions;
        QString preferred;   // the alert names this one its default
        QString drawnDefault;
    } cases[] = {
        {"confirm beside a cancel button", {{"确定", S::Default}, {"取消", S::Cancel}}, "", "确定"},
        {"confirm beside a plain 取消", {{"取消", S::Default}, {"确定", S::Default}}, "", "确定"},
        {"the safe answer named the default", {{"确定", S::Default}, {"取消", S::Cancel}}, "取消", "取消"},
        {"a notice's one button", {{"确定", S::Default}}, "", "确定"},
        {"a prompt whose one button cancels", {{"知道了", S::Cancel}}, "", "知道了"},
        {"a destructive answer beside cancel", {{"取消", S::Cancel}, {"删除", S::Destructive}}, "", "删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList pressed;
        auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("确定退出交易吗？"));
        for (const auto& a : c.actions) {
            AlertAction* action = alert->addAction(a.first, a.second, [&pressed](AlertAction* x) { pressed << x->title(); });
            if (a.first == c.preferred) alert->setPreferredAction(action);
        }
        QStringList bold;
        for (AlertAction* a : alert->actions())
            if (alert->buttonForAction(a)->titleFont().bold()) bold << a->title();
        EXPECT_EQ(bold, QStringList{c.drawnDefault});
        AlertController::presentOnKeyWindow(alert, true);
        settle();
        readAlert();   // the trader reads it before he answers

        typeKey(window.get(), Qt::Key_Return);
        settle();
        EXPECT_EQ(pressed, QStringList{c.drawnDefault});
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
    readAlert();   // the trader reads it before he answers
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

TEST_F(DesktopKeysTest, aLeftItemStandingForTheArrowTakesTheBackKeysAndNoOtherDoes)
{
    enum class Item { Bar, Custom, CustomLabel, Space };
    struct ItemCase {
        const char* name;
        Item kind;
        bool marked;
        bool enabled;
        bool pressed;   // the key pressed the item (and nothing else left the screen)
    };
    const ItemCase cases[] = {
        {"a marked close button of the screen's own", Item::Custom, true, true, true},
        {"a marked bar item", Item::Bar, true, true, true},
        {"a marked item behind a flexible space", Item::Space, true, true, true},
        {"an unmarked bar item (edit, refresh) is never pressed", Item::Bar, false, true, false},
        {"an unmarked button of the screen's own", Item::Custom, false, true, false},
        {"a disabled marked item", Item::Bar, true, false, false},
        {"a marked view that is no button", Item::CustomLabel, true, true, false},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormScreen* next = push();
        int pressed = 0;
        BarButtonItem* item = nullptr;
        QList<BarButtonItem*> items;
        if (c.kind == Item::Custom || c.kind == Item::CustomLabel) {
            QWidget* view = nullptr;
            if (c.kind == Item::Custom) {
                auto* button = new Button(QStringLiteral("关闭"));
                QObject::connect(button, &Button::clicked, next, [&pressed] { ++pressed; });
                view = button;
            } else {
                view = new QWidget;
            }
            view->setEnabled(c.enabled);
            item = BarButtonItem::custom(view, next->navigationItem());
        } else {
            item = new BarButtonItem(QStringLiteral("〈"), BarButtonItem::Style::Plain, next);
            item->setAction([&pressed](BarButtonItem*) { ++pressed; });
            item->setEnabled(c.enabled);
            if (c.kind == Item::Space) items << BarButtonItem::flexibleSpace(next);
        }
        item->setTakesBackKey(c.marked);
        items << item;
        next->navigationItem()->setLeftBarButtonItems(items);
        settle();
        ASSERT_FALSE(nav->navigationBar()->isBackButtonShown());
        next->first->setFocus();
        typeKey(window.get(), Qt::Key_Escape);
        typeKey(window.get(), Qt::Key_Left, Qt::AltModifier);
        settle();
        EXPECT_EQ(pressed, c.pressed ? 2 : 0);
        EXPECT_EQ(nav->viewControllers().size(), 2) << "the item decides whether the screen goes";
        nav->popToRootViewController(false);
        settle();
    }
}

// A button the trader clicked keeps the focus; the back keys still go back from there (an
// arrow with Alt only moved the focus among buttons), and a plain arrow stays the button's.
TEST_F(DesktopKeysTest, theBackKeysGoBackFromAFocusedButton)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        bool back;
    } cases[] = {{"Alt+Left", Qt::Key_Left, Qt::AltModifier, true},
                 {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
                 {"Left alone", Qt::Key_Left, Qt::NoModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormScreen* next = push();
        auto* one = new Button(QStringLiteral("注册"), next);
        one->setGeometry(20, 100, 100, 40);
        auto* two = new Button(QStringLiteral("登录"), next);
        two->setGeometry(140, 100, 100, 40);
        one->show();
        two->show();
        one->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(one->hasFocus());
        typeKey(window.get(), c.key, c.mods);
        settle();
        EXPECT_EQ(nav->viewControllers().size(), c.back ? 1 : 2);
        nav->popToRootViewController(false);
        settle();
    }
}

TEST_F(DesktopKeysTest, escapeUnderAnAlertNeverGoesBackBehindIt)
{
    push();
    // Either back key answers the notice's one button, and that alone: the screen stays.
    for (const auto& [key, mods] : {std::pair{Qt::Key_Left, Qt::AltModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Alt+Left");
        int acknowledged = 0;
        auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("撤单成功"));
        alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [&acknowledged](AlertAction*) { ++acknowledged; });
        AlertController::presentOnKeyWindow(alert, true);
        settle();
        readAlert();   // the trader reads it before he answers
        typeKey(window.get(), key, mods);
        settle();
        EXPECT_EQ(acknowledged, 1);
        EXPECT_EQ(AlertController::topAlert(), nullptr);
        EXPECT_EQ(nav->viewControllers().size(), 2);
    }
    // Where two answers stand and neither cancels, a back key chooses neither and the
    // screen under the question stays.
    auto* question = new AlertController(QStringLiteral("提示"), QStringLiteral("确定撤单吗？"));
    question->addAction(QStringLiteral("稍后"), AlertAction::Style::Default);
    question->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(question, true);
    settle();
    readAlert();   // the trader reads it before he answers
    typeKey(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(AlertController::topAlert(), question);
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

// Return walks the fields the trader can type in, as drawn: a hidden field and one that
// only shows a value are passed over. A field in no form keeps its Return to itself.
TEST_F(DesktopKeysTest, returnPassesOverFieldsThatTakeNoTypingAndLeavesAFieldOutsideAFormAlone)
{
    FormScreen* screen = push();
    auto* hidden = new TextField(screen);
    hidden->setGeometry(20, 100, 200, 30);
    hidden->hide();
    auto* shown = new TextField(screen);
    shown->setGeometry(20, 200, 200, 30);
    shown->setReadOnly(true);
    shown->show();
    auto* submit = new Button(QStringLiteral("提交"), screen);
    submit->setGeometry(20, 700, 200, 40);
    submit->show();
    int submits = 0;
    QObject::connect(submit, &QAbstractButton::clicked, [&submits] { ++submits; });
    settle();

    // No form yet: the field's own return, nothing pressed, the editing stays.
    screen->first->setFocus();
    typeKey(window.get(), Qt::Key_Return);
    EXPECT_EQ(screen->returns, 1);
    EXPECT_TRUE(screen->first->hasFocus());
    EXPECT_EQ(submits, 0);

    FormKeys::setSubmit(screen, submit);
    typeKey(window.get(), Qt::Key_Return);
    EXPECT_EQ(screen->returns, 2) << "what the screen wired to the field still runs";
    EXPECT_TRUE(screen->second->hasFocus()) << "the hidden and the read-only field are passed over";
    EXPECT_EQ(submits, 0);
    typeKey(window.get(), Qt::Key_Return);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(screen->second->hasFocus());
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

// A dialog of the kind the order forms show before they send: its own card with a confirm
// and a cancel button, named as the dialog's key buttons.
class KeyDialog : public ViewController {
public:
    explicit KeyDialog(QStringList* log)
    {
        confirm = new Button(QStringLiteral("买入"), this);
        confirm->setGeometry(60, 400, 130, 45);
        cancel = new Button(QStringLiteral("取消"), this);
        cancel->setGeometry(190, 400, 130, 45);
        connect(confirm, &QAbstractButton::clicked, this, [this, log] { *log << confirm->title(); leave(); });
        connect(cancel, &QAbstractButton::clicked, this, [this, log] { *log << cancel->title(); leave(); });
        DialogKeys::install(this, confirm, cancel);
    }
    Button* confirm;
    Button* cancel;
    bool laid = false;   // laid over the root screen rather than presented

private:
    void leave()
    {
        if (!laid) {
            dismissViewController(false);
            return;
        }
        DialogKeys::of(this)->giveBackFocus();
        hide();
        deleteLater();
    }
};

enum class DialogKind { AlertCancelStyle, AlertCancelByTitle, AlertCancelByTitleLast, PresentedCard, LaidOverPage, CardWithConfirmOff };

struct DialogKeyCase {
    const char* name;
    DialogKind kind;
    int key;
    QString pressed;   // empty: nothing pressed, the dialog stays
};

TEST_F(DesktopKeysTest, everyKindOfDialogTakesEnterAndEscapeAndNoKeyGoesBehindIt)
{
    const QList<DialogKeyCase> cases = {
        {"alert, Enter on its default button", DialogKind::AlertCancelStyle, Qt::Key_Return, "确定"},
        {"alert whose 取消 is a plain button: Enter skips it", DialogKind::AlertCancelByTitle, Qt::Key_Return, "确定"},
        {"alert whose 取消 is a plain button: Escape presses it", DialogKind::AlertCancelByTitle, Qt::Key_Escape, "取消"},
        {"the same with 取消 second", DialogKind::AlertCancelByTitleLast, Qt::Key_Escape, "取消"},
        {"the same with 取消 second, Enter", DialogKind::AlertCancelByTitleLast, Qt::Key_Enter, "确定"},
        {"presented order card, Enter confirms", DialogKind::PresentedCard, Qt::Key_Return, "买入"},
        {"presented order card, keypad Enter", DialogKind::PresentedCard, Qt::Key_Enter, "买入"},
        {"presented order card, Escape cancels", DialogKind::PresentedCard, Qt::Key_Escape, "取消"},
        {"page laid over the screen, Enter confirms", DialogKind::LaidOverPage, Qt::Key_Return, "买入"},
        {"page laid over the screen, Escape closes the page alone", DialogKind::LaidOverPage, Qt::Key_Escape, "取消"},
        {"a disabled confirm takes no Enter", DialogKind::CardWithConfirmOff, Qt::Key_Return, ""},
        {"a disabled confirm leaves Escape its cancel", DialogKind::CardWithConfirmOff, Qt::Key_Escape, "取消"},
    };
    using S = AlertAction::Style;
    FormScreen* screen = push();   // a back arrow that a stray Escape would take
    for (const DialogKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen->first->setFocus();   // the trader was typing when the dialog came
        ASSERT_TRUE(screen->first->hasFocus());
        QStringList pressed;
        QPointer<QWidget> dialog;
        auto alertWith = [&](const QList<QPair<QString, S>>& actions) {
            auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定要撤单吗？"));
            for (const auto& a : actions) alert->addAction(a.first, a.second, [&pressed](AlertAction* x) { pressed << x->title(); });
            AlertController::presentOnKeyWindow(alert, true);
            dialog = alert;
        };
        switch (c.kind) {
        case DialogKind::AlertCancelStyle: alertWith({{"取消", S::Cancel}, {"确定", S::Default}}); break;
        case DialogKind::AlertCancelByTitle: alertWith({{"取消", S::Default}, {"确定", S::Default}}); break;
        case DialogKind::AlertCancelByTitleLast: alertWith({{"确定", S::Default}, {"取消", S::Default}}); break;
        case DialogKind::PresentedCard:
        case DialogKind::CardWithConfirmOff: {
            auto* card = new KeyDialog(&pressed);
            card->confirm->setEnabled(c.kind != DialogKind::CardWithConfirmOff);
            window->rootViewController()->presentViewController(card, false);
            dialog = card;
            break;
        }
        case DialogKind::LaidOverPage: {
            auto* page = new KeyDialog(&pressed);
            page->laid = true;
            ViewController* root = window->rootViewController();
            page->setParent(root);
            page->setGeometry(root->rect());
            page->show();
            page->raise();
            DialogKeys::of(page)->takeFocus();
            dialog = page;
            break;
        }
        }
        settle();
        readAlert();   // the trader reads it before he answers

        typeKey(window.get(), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        settle();
        EXPECT_EQ(pressed, c.pressed.isEmpty() ? QStringList() : QStringList{c.pressed});
        EXPECT_EQ(dialog && dialog->isVisible(), c.pressed.isEmpty());
        // Nothing went behind the dialog: no return in the field, no step back.
        EXPECT_EQ(screen->returns, 0);
        EXPECT_EQ(nav->viewControllers().size(), 2);
        if (!c.pressed.isEmpty()) {
            // The trader types on where the dialog found him.
            EXPECT_TRUE(screen->first->hasFocus());
        }
        AlertController::dismissPresentedAlerts();
        if (auto* vc = qobject_cast<ViewController*>(dialog.data()); vc && vc->presentingViewController()) vc->dismissViewController(false);
        delete dialog.data();
        screen->first->clear();
        settle();
    }
}

TEST_F(DesktopKeysTest, aBannerArrivingOverAnOpenDialogLeavesItTheKeys)
{
    for (bool alertKind : {true, false}) {
        SCOPED_TRACE(alertKind ? "alert" : "order card");
        root->first->setFocus();
        QStringList pressed;
        QPointer<ViewController> dialog;
        if (alertKind) {
            auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("委托成功"));
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [&pressed](AlertAction* a) { pressed << a->title(); });
            AlertController::presentOnKeyWindow(alert, true);
            dialog = alert;
        } else {
            dialog = new KeyDialog(&pressed);
            window->rootViewController()->presentViewController(dialog, false);
        }
        settle();
        readAlert();   // the trader reads it before he answers
        // A fill arrives: the banner ends any editing and slides in from the top.
        window->endEditing();
        NotificationBanner::post(window.get(), QStringLiteral("成交回报"), QStringLiteral("青花瓷瓶 买入 2 成交"));
        settle();
        ASSERT_FALSE(NotificationBanner::banners().isEmpty());

        typeKey(window.get(), Qt::Key_Return);
        settle();
        EXPECT_EQ(pressed, QStringList{alertKind ? QStringLiteral("确定") : QStringLiteral("买入")});
        EXPECT_FALSE(dialog && dialog->presentingViewController());
        for (NotificationBanner* b : NotificationBanner::banners()) delete b;
        settle();
    }
}

// What a form does when a field ends its editing: several of them end all editing of the
// window or of the screen then, as a phone screen sliding back down from the keyboard does.
enum class EndReaction { EndWindowEditing, EndScreenEditing, ResignTheFieldClicked };

TEST_F(DesktopKeysTest, oneClickIntoAnotherFieldWhileTypingMovesTheTypingThere)
{
    const QList<QPair<const char*, EndReaction>> cases = {
        {"the form ends every edit in the window", EndReaction::EndWindowEditing},
        {"the form ends every edit in its screen", EndReaction::EndScreenEditing},
        {"the form resigns the field just clicked", EndReaction::ResignTheFieldClicked},
    };
    for (const auto& [name, reaction] : cases) {
        SCOPED_TRACE(name);
        FormScreen* form = push();
        // The password field right under the amount, above the amount's keypad.
        form->second->setGeometry(20, 100, 200, 30);
        TextField* password = form->second;
        QObject::connect(form->first, &TextField::didEndEditing, form, [form, password, reaction = reaction] {
            switch (reaction) {
            case EndReaction::EndWindowEditing: InputViews::endEditing(form->window()); break;
            case EndReaction::EndScreenEditing: InputViews::endEditing(form); break;
            case EndReaction::ResignTheFieldClicked: InputViews::resignFirstResponder(password); break;
            }
        });
        ASSERT_EQ(tapOnTop(form->first, QPoint(10, 10)), static_cast<QWidget*>(form->first));
        settle();
        typeText(window.get(), QStringLiteral("500"));
        ASSERT_EQ(form->first->text(), QStringLiteral("500"));

        EXPECT_EQ(tapOnTop(password, QPoint(10, 10)), static_cast<QWidget*>(password));
        settle();
        EXPECT_TRUE(password->hasFocus());
        typeText(window.get(), QStringLiteral("8866"));
        EXPECT_EQ(password->text(), QStringLiteral("8866"));
        EXPECT_EQ(form->first->text(), QStringLiteral("500"));
        // The amount's keypad went with its field.
        EXPECT_NE(InputViews::activeField(), static_cast<QWidget*>(form->first));

        nav->popToRootViewController(false);
        settle();
    }
}

} // namespace
