// The back keys on every kind of sheet, dialog and page the kit lays over a screen: Escape
// and Alt+Left take the sheet's way back wherever the focus is inside it (a field being
// typed in, a list clicked on its blank area) and never the page behind it. Keys reach the
// window as the window system delivers them, so they go wherever the focus really is.
#include "SharedUI/Util_PickerView.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/OverlayHost.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QStringListModel>
#include <QWindow>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kModule{QStringLiteral("KitM6_"), QStringLiteral("4"), QStringLiteral("Kit_"),
                            QStringLiteral("TradeKitBundle"), QStringLiteral("KitM6"), QStringLiteral("KitM6")};

void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(window->windowHandle(), &release);
    pumpFor(0);
}

// What a sheet holds: a field to type in and a list whose blank area takes a click (and
// the focus, and arrow keys, as any list does).
struct SheetContent {
    QWidget* view;
    TextField* field;
    QListView* list;
};
SheetContent makeContent(QWidget* parent = nullptr)
{
    auto* view = new QWidget(parent);
    view->resize(390, 200);
    auto* field = new TextField(view);
    field->setGeometry(10, 10, 200, 30);
    auto* list = new QListView(view);
    list->setGeometry(10, 50, 370, 140);
    list->setModel(new QStringListModel({QStringLiteral("10")}, list));
    return {view, field, list};
}

// A page laid over the window with the content in its lower half.
class ContentPage : public OverlayPage {
public:
    ContentPage() : content(makeContent(this)) { content.view->setGeometry(0, 500, 390, 200); }
    SheetContent content;
};

// A screen presented over the window with a close button as its way back.
class ClosingScreen : public ViewController {
public:
    ClosingScreen() : content(makeContent(this))
    {
        content.view->setGeometry(0, 100, 390, 200);
        close = new Button(QStringLiteral("取消"), this);
        close->setGeometry(300, 20, 60, 32);
        connect(close, &QAbstractButton::clicked, this, [this] { dismissViewController(false); });
        WayBack::set(this, close);
    }
    SheetContent content;
    Button* close;
};

class SheetKeysTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        window->activateWindow();
        settle();
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }, 5000));
        // A page with a back arrow behind every sheet: a key that went behind would pop it.
        page = new ViewController;
        nav->pushViewController(page, false);
        behind = new TextField(page);
        behind->setGeometry(10, 120, 200, 30);
        behind->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QorvTest::TearDown();
    }

    std::unique_ptr<MainWindow> window;
    QPointer<NavigationController> nav;
    QPointer<ViewController> page;
    QPointer<TextField> behind;
};

enum class Kind { PresentedScreen, BottomSheet, AlertSheet, LaidPage, PickerSheet, Alert };
enum class Focus { Field, ListBlankArea, ScreenBehind };

TEST_F(SheetKeysTest, escapeAndAltLeftCloseEverySheetKindWhereverTheFocusIsInIt)
{
    const struct {
        const char* name;
        Kind kind;
        Focus focus;
    } sheets[] = {
        {"presented screen, typing in its field", Kind::PresentedScreen, Focus::Field},
        {"presented screen, after a click on its list's blank area", Kind::PresentedScreen, Focus::ListBlankArea},
        {"bottom sheet, typing in its field", Kind::BottomSheet, Focus::Field},
        {"bottom sheet, after a click on its list's blank area", Kind::BottomSheet, Focus::ListBlankArea},
        {"alert sheet, typing in its field", Kind::AlertSheet, Focus::Field},
        {"alert sheet, after a click on its list's blank area", Kind::AlertSheet, Focus::ListBlankArea},
        {"page laid over the window, typing in its field", Kind::LaidPage, Focus::Field},
        {"page laid over the window, after a click on its list's blank area", Kind::LaidPage, Focus::ListBlankArea},
        {"picker sheet over a field of the page", Kind::PickerSheet, Focus::ScreenBehind},
        {"alert with a cancel button", Kind::Alert, Focus::ScreenBehind},
    };
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};

    for (const auto& s : sheets) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(s.name) + ", " + k.name);
            ASSERT_EQ(nav->viewControllers().size(), 2);
            int cancels = 0;
            QPointer<QWidget> sheet;
            SheetContent content{};
            std::function<bool()> closed;
            switch (s.kind) {
            case Kind::PresentedScreen: {
                auto* screen = new ClosingScreen;
                screen->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
                page->presentViewController(screen, false);
                content = screen->content;
                sheet = screen;
                closed = [&] { return !page->presentedViewController(); };
                break;
            }
            case Kind::BottomSheet: {
                auto* bottom = new BottomWindowVC;
                page->presentViewController(bottom, false);
                content = makeContent();
                bottom->initBottomWindowWith(content.view, 200);
                bottom->showBottomWindow();
                sheet = bottom;
                closed = [&] { return !page->presentedViewController(); };
                break;
            }
            case Kind::AlertSheet: {
                auto* alert = new CustomAlertVC(kModule, {});
                page->presentViewController(alert, false);
                settle();
                content = makeContent();
                alert->initBaseViewWithTitle(QStringLiteral("交收"), QStringLiteral("确认"), QColor(233, 50, 51),
                                             QStringLiteral("取消"), content.view, 200);
                alert->cancelBlock = [&] { ++cancels; };
                sheet = alert;
                closed = [&] { return cancels == 1 && !page->presentedViewController(); };
                break;
            }
            case Kind::LaidPage: {
                auto* laid = new ContentPage;
                ASSERT_TRUE(laid->showOver(page, window.get()));
                content = laid->content;
                sheet = laid;
                closed = [laid = QPointer<ContentPage>(laid)] { return !laid || !laid->isLaid(); };
                break;
            }
            case Kind::PickerSheet: {
                auto* picker = new Util_PickerView;
                picker->setDataArray({QStringLiteral("一"), QStringLiteral("二")});
                picker->showInView(window.get());
                sheet = picker;
                closed = [picker = QPointer<Util_PickerView>(picker)] { return !picker || !picker->isVisible(); };
                break;
            }
            case Kind::Alert: {
                auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定要撤单吗？"));
                alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel, [&](AlertAction*) { ++cancels; });
                alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, {});
                AlertController::presentOnKeyWindow(alert, false);
                sheet = alert;
                closed = [&] { return cancels == 1; };
                break;
            }
            }
            settle();
            ASSERT_TRUE(pumpUntil([&] { return sheet && sheet->isVisible(); }, 3000));
            switch (s.focus) {
            case Focus::Field:
                tapOnTop(content.field, content.field->rect().center());
                ASSERT_TRUE(content.field->hasFocus());
                break;
            case Focus::ListBlankArea:
                tapOnTop(content.list, QPoint(300, 120));   // below the one row
                ASSERT_TRUE(content.list->hasFocus());
                break;
            case Focus::ScreenBehind:
                break;
            }
            settle();

            typeKey(window.get(), k.key, k.mods);
            EXPECT_TRUE(pumpUntil(closed, 3000)) << "the sheet is still up";
            settle();
            EXPECT_EQ(nav->viewControllers().size(), 2) << "the key went behind the sheet";

            if (page->presentedViewController()) page->dismissViewController(false);
            AlertController::dismissPresentedAlerts();
            if (s.kind == Kind::PickerSheet || s.kind == Kind::LaidPage) delete sheet.data();
            settle();
        }
    }
}

// A way back that is disabled for now (an order on its way) still holds the keys: they
// never go behind the sheet, and the sheet stays.
TEST_F(SheetKeysTest, aDisabledWayBackHoldsTheKeys)
{
    auto* screen = new ClosingScreen;
    screen->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
    page->presentViewController(screen, false);
    settle();
    screen->close->setEnabled(false);
    tapOnTop(screen->content.field, screen->content.field->rect().center());
    typeKey(window.get(), Qt::Key_Escape, Qt::NoModifier);
    settle();
    EXPECT_EQ(page->presentedViewController(), screen);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    screen->close->setEnabled(true);
    typeKey(window.get(), Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    // With nothing over it, the page's own arrow takes the key, from its field too.
    behind->setFocus();
    typeKey(window.get(), Qt::Key_Escape, Qt::NoModifier);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

} // namespace
