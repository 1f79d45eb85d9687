// The keys on every kind of form, sheet, dialog and panel the kit lays over or into a
// screen: Escape and Alt+Left take the sheet's way back wherever the focus is inside it (a
// field being typed in, a list clicked on its blank area) and never the page behind it;
// Return walks a form's fields and in the last one presses its submit as a tap would. Keys
// reach the window as the window system delivers them, so they go wherever the focus
// really is.
#include "SharedUI/Util_PickerView.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/OverlayHost.h"
#include "TradeKit/QuickPanelBase.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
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
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// One profile serves the alert sheets and the embedded panels of these tests; it is handed to each
// as they are built.
const ModuleProfile kModule{QStringLiteral("KitM6_"), QStringLiteral("4"), QStringLiteral("Kit_"),
                            QStringLiteral("TradeKitBundle"), QStringLiteral("KitM6"), QStringLiteral("KitM6")};

// Sends one press and one release to the native window rather than to a widget, so Qt picks the
// receiver from the current focus. The window must have been shown first, because windowHandle()
// is null until the native window exists. autoRepeat marks the press alone, so a held key is acted
// out as a plain call followed by calls with autoRepeat set.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(window->windowHandle(), &press);
    // The press may already have closed a sheet or moved the focus, so the release goes through
    // the window again and lands on whatever has the focus by then.
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(window->windowHandle(), &release);
    pumpFor(0);
}

// What a sheet holds: a field to type in and a list whose blank area takes a click (and
// the focus, and arrow keys, as any list does).
struct SheetContent {
    // Plain pointers: the view is the Qt parent of the field and the list, so all three dangle
    // once the view is destroyed.
    QWidget* view;
    TextField* field;
    QListView* list;
};
// Without a parent the view belongs to nobody until the caller hands it to a sheet. With a parent
// it goes down with that parent, and the caller places it.
SheetContent makeContent(QWidget* parent = nullptr)
{
    auto* view = new QWidget(parent);
    view->resize(390, 200);
    auto* field = new TextField(view);
    field->setGeometry(10, 10, 200, 30);
    auto* list = new QListView(view);
    list->setGeometry(10, 50, 370, 140);
    // A single row keeps the lower part of the 140 high list empty, which the blank-area tap at y
    // 120 relies on. The model is a child of the list and is deleted with it.
    list->setModel(new QStringListModel({QStringLiteral("10")}, list));
    return {view, field, list};
}

// A quick order panel as a quotation screen embeds it: a child screen over the lower part
// of the page, closed through its QuickPanelBase.
class EmbeddedPanel : public ViewController {
public:
    // The base is a member, built after the ViewController part it receives through this and
    // destroyed before it.
    EmbeddedPanel() : base(this, kModule, {}, {}) {}
    QuickPanelBase base;
};

// A page laid over the window with the content in its lower half.
class ContentPage : public OverlayPage {
public:
    // The content can take this as its parent in the initializer because the OverlayPage part is
    // complete by then.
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
        // Dismissed without animation. The tap on the button and the keys share this one path, as
        // the button is what the next line names as the way back.
        connect(close, &QAbstractButton::clicked, this, [this] { dismissViewController(false); });
        // The button itself is registered, not a callback, so its enabled state counts too: while
        // it is disabled the keys are held and nothing closes.
        WayBack::set(this, close);
    }
    SheetContent content;
    Button* close;
};

// Gives each test an active window with a navigation stack of two: a plain root and the page on
// top. That count is the yardstick of the tests: 2 means no key reached the page behind, 1 means
// the page was popped.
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
        // Widgets report hasFocus() only in the active window, so the focus checks below would
        // fail without this wait. A fatal failure here makes gtest skip the test body but still
        // run TearDown.
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
        // A page with a back arrow behind every sheet: a key that went behind would pop it.
        page = new ViewController;
        nav->pushViewController(page, false);
        behind = new TextField(page);
        // At y 120 to 150 the field stays clear of an embedded panel, which starts at y 500, so it
        // can be tapped while the panel is up.
        behind->setGeometry(10, 120, 200, 30);
        behind->show();
        settle();
    }
    void TearDown() override
    {
        // Alerts go first, while the window they were presented on still exists; the base class is
        // torn down last, after the window's own clean-up has settled.
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QorvTest::TearDown();
    }

    // Lays the panel, its content made, over the page's lower part, as a quotation screen
    // embeds a quick order panel.
    void embed(ViewController* panel)
    {
        // The parent is set before the geometry, which is then in the page's coordinates. Qt hides
        // a widget when its parent changes, so the show() at the end is needed.
        panel->setParent(page);
        panel->setGeometry(0, 500, 390, 230);
        page->addChildViewController(panel);
        panel->show();
    }

    std::unique_ptr<MainWindow> window;
    // Guarded pointers: the fixture deletes the window alone, and these read null instead of
    // dangling once their objects are gone.
    QPointer<NavigationController> nav;
    QPointer<ViewController> page;
    QPointer<TextField> behind;
};

enum class Kind { PresentedScreen, BottomSheet, AlertSheet, LaidPage, PickerSheet, Alert, QuickPanel };
// ScreenBehind means that no tap goes into the sheet. The picker and alert rows need it, since
// they have no content to tap.
enum class Focus { Field, ListBlankArea, ScreenBehind };

// Runs 12 rows with 2 keys each, 24 rounds on one window. Each round puts a sheet up, places the
// focus, sends the key, then checks that the sheet went and the page stayed. Every round must
// leave the bare page for the next.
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
        {"quick order panel embedded in the page, typing in its field", Kind::QuickPanel, Focus::Field},
        {"quick order panel embedded in the page, focus on the page", Kind::QuickPanel, Focus::ScreenBehind},
    };
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};

    for (const auto& s : sheets) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(s.name) + ", " + k.name);
            // A page popped in an earlier round would make the later results meaningless, so the
            // whole test stops here.
            ASSERT_EQ(nav->viewControllers().size(), 2);
            // Counts the cancel callbacks of the two alert kinds. It is local to the round and
            // captured by reference, so those alerts must be down before the round ends.
            int cancels = 0;
            // Becomes null if closing deletes the sheet, which keeps both the visibility check and
            // the final delete valid.
            QPointer<QWidget> sheet;
            // Stays all null for the picker and the alert. A new row of those kinds with
            // Focus::Field or Focus::ListBlankArea would dereference null.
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
                // The height matches the 200 that makeContent() gives the view. The view has no
                // parent until this call.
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
                // Exactly one cancel is asked for, besides the sheet being gone: a key handled
                // twice would give 2 and the wait would fail.
                closed = [&] { return cancels == 1 && !page->presentedViewController(); };
                break;
            }
            case Kind::LaidPage: {
                auto* laid = new ContentPage;
                ASSERT_TRUE(laid->showOver(page, window.get()));
                content = laid->content;
                sheet = laid;
                // The pointer is captured by value because the local ends with this case, long
                // before the check runs. A page that was deleted counts as closed, as does one
                // that is no longer laid.
                closed = [laid = QPointer<ContentPage>(laid)] { return !laid || !laid->isLaid(); };
                break;
            }
            case Kind::PickerSheet: {
                auto* picker = new Util_PickerView;
                picker->setDataArray({QStringLiteral("一"), QStringLiteral("二")});
                picker->showInView(window.get());
                sheet = picker;
                // Either outcome counts as closed: the picker deleted, or still there but hidden.
                closed = [picker = QPointer<Util_PickerView>(picker)] { return !picker || !picker->isVisible(); };
                break;
            }
            case Kind::QuickPanel: {
                auto* panel = new EmbeddedPanel;
                // The content goes in before the panel is shown; Qt shows existing children with
                // their parent, while children added later stay hidden until shown themselves.
                content = makeContent(panel);
                embed(panel);
                sheet = panel;
                closed = [panel = QPointer<EmbeddedPanel>(panel)] { return !panel || !panel->isVisible(); };
                break;
            }
            case Kind::Alert: {
                auto* alert = new AlertController(QStringLiteral("提示"), QStringLiteral("确定要撤单吗？"));
                alert->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel, [&](AlertAction*) { ++cancels; });
                alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, {});
                AlertController::presentOnKeyWindow(alert, false);
                sheet = alert;
                // Judged by the cancel action alone. Had the key pressed the other button, whose
                // handler is empty, the count would stay 0 and the round would fail.
                closed = [&] { return cancels == 1; };
                break;
            }
            }
            settle();
            ASSERT_TRUE(pumpUntil([&] { return sheet && sheet->isVisible(); }));
            switch (s.focus) {
            case Focus::Field:
                tapOnTop(content.field, content.field->rect().center());
                // Proves that the key really starts from inside the sheet; otherwise the round
                // could pass without testing its row.
                ASSERT_TRUE(content.field->hasFocus());
                break;
            case Focus::ListBlankArea:
                tapOnTop(content.list, QPoint(300, 120));   // below the one row
                ASSERT_TRUE(content.list->hasFocus());
                break;
            case Focus::ScreenBehind:
                // Moves the focus out of the panel and onto the page's field. The panel must still
                // take the key, although the focus is no longer inside it.
                if (s.kind == Kind::QuickPanel) tapOnTop(behind, behind->rect().center());
                break;
            }
            settle();
            if (s.kind == Kind::Alert) readAlert();

            typeKey(window.get(), k.key, k.mods);
            // Polls while events run, so a sheet that closes a few event loop turns after the key
            // still passes.
            EXPECT_TRUE(pumpUntil(closed)) << "the sheet is still up";
            settle();
            EXPECT_EQ(nav->viewControllers().size(), 2) << "the key went behind the sheet";

            // The checks above are EXPECTs, so a failed round gets here with its sheet still up.
            // It is taken down so that one failure does not spill into the next rounds.
            if (page->presentedViewController()) page->dismissViewController(false);
            AlertController::dismissPresentedAlerts();
            // These three were not put up through presentViewController(), so the dismissals above
            // do not cover them. If the sheet has already been deleted, the pointer is null and
            // the delete does nothing.
            if (s.kind == Kind::PickerSheet || s.kind == Kind::LaidPage || s.kind == Kind::QuickPanel) delete sheet.data();
            settle();
        }
    }
}

// A form to type in: two fields one under the other, the submit under them.
struct FormContent {
    QWidget* view = nullptr;
    TextField* first = nullptr;
    TextField* last = nullptr;
    // May lie outside the view: for an alert sheet it is the alert's own confirm button.
    Button* submit = nullptr;
};
// Draws its own submit at the foot of the view unless the caller passes one. The fields sit at y
// 10 and y 60, so first is the upper one although it is created second.
FormContent makeForm(QWidget* parent = nullptr, Button* submit = nullptr)
{
    auto* view = new QWidget(parent);
    view->resize(390, 200);
    // Made in the other order than drawn: the order the trader sees is the one that counts.
    auto* last = new TextField(view);
    last->setGeometry(10, 60, 200, 30);
    auto* first = new TextField(view);
    first->setGeometry(10, 10, 200, 30);
    if (!submit) {
        submit = new Button(QStringLiteral("确定"), view);
        submit->setGeometry(10, 110, 200, 40);
    }
    return {view, first, last, submit};
}

// A pushed page whose fields and submit lie on the page itself.
class FormPage : public ViewController {
public:
    FormPage() : form(makeForm(this))
    {
        form.view->setGeometry(0, 80, 390, 200);
        // Registered on the page, not on the form's view. An inner form with a submit of its own
        // can therefore be nested in this page, which the cell case uses.
        FormKeys::setSubmit(this, form.submit);
    }
    FormContent form;
};

// A page laid over the window that names its confirm and cancel buttons.
class ConfirmPage : public OverlayPage {
public:
    ConfirmPage() : form(makeForm(this))
    {
        form.view->setGeometry(0, 400, 390, 200);
        cancel = new Button(QStringLiteral("取消"), form.view);
        cancel->setGeometry(220, 110, 150, 40);
        // Both buttons are named in one call, the confirm for Return and the cancel as the way
        // back. Both must exist by then, so it comes last.
        DialogKeys::install(this, form.submit, cancel);
    }
    FormContent form;
    Button* cancel;
};

enum class FormKind { Page, BottomSheet, AlertSheet, LaidPage, QuickPanel, CellInPage };
// InLastWhileLocked disables the submit before the key; HeldInLast adds two repeats after the
// first press.
enum class Typed { InFirst, InLast, InLastWhileLocked, HeldInLast };

// Runs 6 kinds of form with 4 cases each. The expected count depends on the case and not on the
// kind, so every form has to behave alike.
TEST_F(SheetKeysTest, returnInTheLastFieldPressesTheSubmitOfEveryFormAndSheetKind)
{
    Clock::setCurrent(std::make_shared<ManualClock>());
    const struct {
        const char* name;
        FormKind kind;
    } kinds[] = {
        {"a page pushed with its form", FormKind::Page},
        {"a bottom sheet whose content names its submit", FormKind::BottomSheet},
        {"an alert sheet around a content with fields (its confirm)", FormKind::AlertSheet},
        {"a page laid over the window with a confirm button", FormKind::LaidPage},
        {"a quick order panel embedded in the page", FormKind::QuickPanel},
        {"an order form cell inside a page that has a submit of its own", FormKind::CellInPage},
    };
    const struct {
        const char* name;
        Typed typed;
        bool submitted;
    } cases[] = {
        {"Return in the first field goes on to the next", Typed::InFirst, false},
        {"Return in the last field submits", Typed::InLast, true},
        {"an order still out (its submit locked): nothing goes out twice", Typed::InLastWhileLocked, false},
        {"a held Return submits once", Typed::HeldInLast, true},
    };

    for (const auto& k : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.name) + ", " + c.name);
            ASSERT_EQ(nav->viewControllers().size(), 2);
            // outerSubmits is connected in the cell case alone; in the other kinds it stays 0 and
            // its check holds trivially.
            int submits = 0, outerSubmits = 0;
            QPointer<QWidget> sheet;
            FormContent form;
            // Tells the clean-up to pop the extra page, which brings the stack from 3 back to 2.
            bool pushed = false;
            switch (k.kind) {
            case FormKind::Page: {
                auto* formPage = new FormPage;
                nav->pushViewController(formPage, false);
                pushed = true;
                form = formPage->form;
                sheet = formPage;
                break;
            }
            case FormKind::BottomSheet: {
                auto* bottom = new BottomWindowVC;
                page->presentViewController(bottom, false);
                form = makeForm();
                FormKeys::setSubmit(form.view, form.submit);
                bottom->initBottomWindowWith(form.view, 200);
                bottom->showBottomWindow();
                sheet = bottom;
                break;
            }
            case FormKind::AlertSheet: {
                auto* alert = new CustomAlertVC(kModule, {});
                page->presentViewController(alert, false);
                settle();
                // Passing the alert's button keeps makeForm() from drawing a second submit inside
                // the content.
                form = makeForm(nullptr, alert->confirmButton());
                // A height of 120 is enough for the content, as the lower field ends at y 90 and
                // no submit is drawn under it.
                alert->initBaseViewWithTitle(QStringLiteral("交收申报摘牌"), QStringLiteral("确认"), QColor(233, 50, 51),
                                             QStringLiteral("取消"), form.view, 120);
                // Read again after the alert has been set up, so the form refers to the button the
                // alert holds from then on.
                form.submit = alert->confirmButton();
                alert->confirmBlock = [&] { ++submits; };
                sheet = alert;
                break;
            }
            case FormKind::LaidPage: {
                auto* laid = new ConfirmPage;
                ASSERT_TRUE(laid->showOver(page, window.get()));
                form = laid->form;
                sheet = laid;
                break;
            }
            case FormKind::QuickPanel: {
                auto* panel = new EmbeddedPanel;
                form = makeForm(panel);
                panel->base.setKeys(form.submit);
                embed(panel);
                sheet = panel;
                break;
            }
            case FormKind::CellInPage: {
                auto* formPage = new FormPage;
                nav->pushViewController(formPage, false);
                pushed = true;
                form = makeForm(formPage);
                form.view->setGeometry(0, 300, 390, 200);
                // The page is already on screen when the cell is added, and Qt leaves a child
                // added to a visible parent hidden until it is shown.
                form.view->show();
                // Set on the cell's view, which lies inside the page that has its own submit: the
                // nearer one has to win. One Return must give submits 1 and outerSubmits 0.
                FormKeys::setSubmit(form.view, form.submit);
                QObject::connect(formPage->form.submit, &QAbstractButton::clicked, [&] { ++outerSubmits; });
                sheet = formPage;
                break;
            }
            }
            // The alert sheet already counts through confirmBlock; connecting its button as well
            // would count one press as 2. The connection has no context object and lasts as long
            // as the button, so the button must not be clicked after the round's counters are
            // gone.
            if (k.kind != FormKind::AlertSheet) QObject::connect(form.submit, &QAbstractButton::clicked, [&] { ++submits; });
            settle();
            ASSERT_TRUE(pumpUntil([&] { return sheet && sheet->isVisible() && form.last->isVisible(); }));
            readDialog();

            TextField* typedIn = c.typed == Typed::InFirst ? form.first : form.last;
            tapOnTop(typedIn, typedIn->rect().center());
            ASSERT_TRUE(typedIn->hasFocus());
            // Locked after the tap, so the field already has the focus and the Return meets a
            // submit that is disabled at that moment.
            if (c.typed == Typed::InLastWhileLocked) form.submit->setEnabled(false);
            typeKey(window.get(), Qt::Key_Return, Qt::NoModifier);
            if (c.typed == Typed::HeldInLast) {
                // The key stays down: the repeats reach the focused widget, whichever it is now.
                typeKey(window.get(), Qt::Key_Return, Qt::NoModifier, true);
                typeKey(window.get(), Qt::Key_Return, Qt::NoModifier, true);
            }
            settle();

            // The held case sends three presses, one plain and two repeats, and still expects 1.
            EXPECT_EQ(submits, c.submitted ? 1 : 0);
            EXPECT_EQ(outerSubmits, 0) << "the page's submit answered the cell's Return";
            // The last field must give up the focus in the locked case too, even though nothing
            // was submitted.
            if (c.typed == Typed::InFirst) EXPECT_TRUE(form.last->hasFocus()) << "the editing did not move on";
            else EXPECT_FALSE(form.last->hasFocus()) << "the last field is still being edited";

            if (pushed) nav->popViewController(false);
            if (page->presentedViewController()) page->dismissViewController(false);
            // Neither of these was pushed or presented, so they are deleted by hand to bare the
            // page again.
            if (k.kind == FormKind::LaidPage || k.kind == FormKind::QuickPanel) delete sheet.data();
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
    // From here until it is enabled again, Escape must leave both counts as they are: the screen
    // still presented and the stack still at 2.
    screen->close->setEnabled(false);
    tapOnTop(screen->content.field, screen->content.field->rect().center());
    typeKey(window.get(), Qt::Key_Escape, Qt::NoModifier);
    settle();
    EXPECT_EQ(page->presentedViewController(), screen);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    screen->close->setEnabled(true);
    // Sent without a new tap, so it also shows that the sheet answers again as soon as its button
    // is enabled. The other key is used to cover both.
    typeKey(window.get(), Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    // With nothing over it, the page's own arrow takes the key, from its field too.
    behind->setFocus();
    typeKey(window.get(), Qt::Key_Escape, Qt::NoModifier);
    settle();
    // Only the root is left: the same Escape that was held while the sheet was up now pops the
    // page.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// A quick order panel carries the session of its hand-over: once trade management raises
// its logon-again alert (from the GUI thread or from its session check's worker), the panel
// goes at once, over whichever page it lies, and the page beneath stays.
TEST_F(SheetKeysTest, aQuickPanelClosesWhenTheLogonAgainAlertRises)
{
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "posted from a worker" : "posted on the GUI thread");
        auto* panel = new EmbeddedPanel;
        embed(panel);
        // The panel may be deleted when it closes, so the checks go through this guarded pointer
        // and accept a null one as closed.
        QPointer<EmbeddedPanel> kept(panel);
        settle();
        // Without this, a panel that had not come up at all would pass as one that closed.
        ASSERT_TRUE(panel->isVisible());
        if (fromWorker) {
            std::thread poster([] { NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification); });
            // The GUI thread is blocked in join() until the post returns, so a post that waited
            // for the GUI thread would hang here. Whatever closes the panel has to run on the GUI
            // thread afterwards, while the wait below pumps events.
            poster.join();
        } else {
            NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        }
        EXPECT_TRUE(pumpUntil([&] { return !kept || !kept->isVisible(); }));
        // A panel that is hidden but still alive must also report itself closed, so that its state
        // agrees with what is on screen.
        EXPECT_TRUE(!kept || kept->base.isClosed());
        settle();
        // The panel alone may go: a count of 1 would mean that the page beneath was popped with
        // it.
        EXPECT_EQ(nav->viewControllers().size(), 2);
        EXPECT_TRUE(page->isVisible());
    }
}

} // namespace
