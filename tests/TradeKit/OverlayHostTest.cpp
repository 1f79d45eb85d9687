// Pages laid over the whole window: where they lie, that nothing waits for them, and what
// confirm, cancel and the opener's going do with the page and its block.
#include "TradeKit/OverlayHost.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A page with a confirm and a cancel button, as the agreement and verification pages have.
class TwoButtonPage : public OverlayPage {
public:
    TwoButtonPage()
    {
        confirmButton = new Button(this);
        confirmButton->setGeometry(40, 400, 140, 44);
        connect(confirmButton, &QAbstractButton::clicked, this, &OverlayPage::confirm);
        cancelButton = new Button(this);
        cancelButton->setGeometry(210, 400, 140, 44);
        connect(cancelButton, &QAbstractButton::clicked, this, &OverlayPage::cancel);
    }
    Button* confirmButton;
    Button* cancelButton;
};

class OverlayHostTest : public ScreenInWindowTest<ViewController> {
protected:
    void SetUp() override
    {
        ScreenInWindowTest::SetUp();
        Clock::setCurrent(std::make_shared<ManualClock>());
    }
    // Lays a new page for the screen in the window, its block counting its runs; the trader
    // reads it before he answers.
    QPointer<TwoButtonPage> lay(QObject* opener)
    {
        auto* page = new TwoButtonPage;
        page->setPromiseBlock([this] { ++blockRuns; });
        EXPECT_TRUE(page->showOver(opener, window.get()));
        settle();
        readDialog();
        return page;
    }
    int blockRuns = 0;
};

} // namespace

TEST_F(OverlayHostTest, CoversTheWholeWindowAsTheRootScreensChildOnDimmedBlack)
{
    QPointer<TwoButtonPage> page = lay(screen);
    ASSERT_TRUE(page);
    ViewController* root = window->rootViewController();
    EXPECT_EQ(page->parentViewController(), root);
    EXPECT_TRUE(root->childViewControllers().contains(page.data()));
    EXPECT_EQ(page->parentWidget(), root);
    EXPECT_EQ(page->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(page->size(), window->size());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->isAppeared());
    EXPECT_EQ(View::backgroundColor(page), QColor(0, 0, 0, 102));
    // The screen below shows through, darkened.
    const QColor seen = window->grab().toImage().pixelColor(195, 300);
    EXPECT_LT(seen.lightness(), 200);
    EXPECT_GT(seen.lightness(), 60);
    // On top: a touch anywhere over the screen below lands on the page.
    EXPECT_EQ(window->childAt(QPoint(195, 100)), page.data());
    EXPECT_EQ(window->childAt(QPoint(5, 840)), page.data());

    window->resize(430, 900);
    settle();
    EXPECT_EQ(page->size(), QSize(430, 900));
}

TEST_F(OverlayHostTest, BlocksNothingWithAModalLoop)
{
    GuiHeartbeat heartbeat;
    bool returned = false;
    QTimer::singleShot(0, [&] {
        auto* page = new TwoButtonPage;
        page->showOver(screen, window.get());
        returned = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return returned; }, 30000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
    EXPECT_TRUE(heartbeat.keepsBeating());
}

TEST_F(OverlayHostTest, ConfirmRunsTheBlockOnceAndRemovesThePage)
{
    QPointer<TwoButtonPage> page = lay(screen);
    ASSERT_TRUE(page);
    int removedSignals = 0;
    QObject::connect(page, &OverlayPage::removed, [&] { ++removedSignals; });
    // The block still sees the page laid (it may read the page's fields) and runs once even
    // when a second tap comes before the page is gone.
    bool laidDuringBlock = false;
    page->setPromiseBlock([&, page] {
        ++blockRuns;
        laidDuringBlock = page && page->isLaid();
        page->confirm();
    });
    tap(page->confirmButton, QPoint(10, 10));
    EXPECT_EQ(blockRuns, 1);
    EXPECT_TRUE(laidDuringBlock);
    EXPECT_EQ(removedSignals, 1);
    if (page) page->confirm();
    EXPECT_EQ(blockRuns, 1);
    settle();
    EXPECT_FALSE(page);
    for (ViewController* child : window->rootViewController()->childViewControllers())
        EXPECT_EQ(qobject_cast<OverlayPage*>(child), nullptr);
}

TEST_F(OverlayHostTest, CancelOnlyRemovesThePage)
{
    QPointer<TwoButtonPage> page = lay(screen);
    ASSERT_TRUE(page);
    tap(page->cancelButton, QPoint(10, 10));
    EXPECT_FALSE(page->isLaid());
    EXPECT_FALSE(page->isVisible());
    settle();
    EXPECT_FALSE(page);
    EXPECT_EQ(blockRuns, 0);
}

TEST_F(OverlayHostTest, APageWhoseOpenerHasGoneRemovesItselfWithoutCallingBack)
{
    auto* opener = new QObject;
    QPointer<TwoButtonPage> page = lay(opener);
    ASSERT_TRUE(page);
    int removedSignals = 0;
    QObject::connect(page, &OverlayPage::removed, [&] { ++removedSignals; });
    delete opener;
    EXPECT_EQ(removedSignals, 1);
    EXPECT_FALSE(page->isVisible());
    // A tap already on its way reaches a page that no longer calls back.
    page->confirm();
    settle();
    EXPECT_FALSE(page);
    EXPECT_EQ(blockRuns, 0);
}

TEST_F(OverlayHostTest, GoesWithTheRootScreen)
{
    QPointer<TwoButtonPage> page = lay(screen);
    ASSERT_TRUE(page);
    window->setRootViewController(new ViewController);
    settle();
    EXPECT_FALSE(page);
    EXPECT_EQ(blockRuns, 0);
}

TEST_F(OverlayHostTest, WithoutARootScreenThePageIsDroppedAndNeverCallsBack)
{
    MainWindow empty;
    auto* page = new TwoButtonPage;
    QPointer<TwoButtonPage> guard(page);
    page->setPromiseBlock([this] { ++blockRuns; });
    EXPECT_FALSE(page->showOver(screen, &empty));
    page->confirm();
    settle();
    EXPECT_FALSE(guard);
    EXPECT_EQ(blockRuns, 0);
}

// A panel that the trader works in: its confirmation does not take it down, a press
// outside its card does, and so does its opener leaving the screen or a worker's close.
class PanelPage : public TwoButtonPage {
public:
    PanelPage()
    {
        card = new QWidget(this);
        card->setGeometry(0, 500, 390, 300);
        setPanel(card);
        setOptions({true, true, true});
    }
    QWidget* card;
};

TEST_F(OverlayHostTest, APanelStaysThroughItsConfirmAndClosesOnATapOutsideItsCard)
{
    auto* panel = new PanelPage;
    QPointer<PanelPage> page(panel);
    page->setPromiseBlock([this] { ++blockRuns; });
    ASSERT_TRUE(page->showOver(screen, window.get()));
    settle();
    readDialog();
    page->confirm();
    EXPECT_EQ(blockRuns, 1);
    EXPECT_TRUE(page->isLaid()) << "a panel's confirm leaves it up";
    page->confirm();
    EXPECT_EQ(blockRuns, 2) << "and it confirms again";

    // Inside the card: nothing happens; outside it: the page goes, without its block.
    tap(page->card, QPoint(20, 20));
    settle();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLaid());
    tap(page.data(), QPoint(195, 100));
    EXPECT_FALSE(page->isLaid());
    settle();
    EXPECT_FALSE(page);
    EXPECT_EQ(blockRuns, 2);
}

TEST_F(OverlayHostTest, APanelClosesWhenItsOpenerLeavesTheScreen)
{
    const struct {
        const char* name;
        std::function<void(NavigationController*, ViewController*, MainWindow*)> leave;
        bool closes;
    } cases[] = {
        {"another screen pushed over it",
         [](NavigationController* n, ViewController*, MainWindow*) { n->pushViewController(new ViewController, false); }, true},
        {"opener hidden itself", [](NavigationController*, ViewController* s, MainWindow*) { s->hide(); }, true},
        {"window resized only", [](NavigationController*, ViewController*, MainWindow* w) { w->resize(400, 850); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* opener = new ViewController;
        auto* stack = new NavigationController(opener);
        window->setRootViewController(stack);
        settle();
        auto* panel = new PanelPage;
        QPointer<PanelPage> page(panel);
        page->setPromiseBlock([this] { ++blockRuns; });
        ASSERT_TRUE(page->showOver(opener, window.get()));
        settle();
        c.leave(stack, opener, window.get());
        settle();
        EXPECT_EQ(!page, c.closes);
        EXPECT_EQ(blockRuns, 0);
    }
}

TEST_F(OverlayHostTest, AWorkersCloseTakesThePageDownOnTheGuiThread)
{
    QPointer<TwoButtonPage> page = lay(screen);
    ASSERT_TRUE(page);
    std::function<void()> close = page->closer();
    std::thread worker([close] { close(); });
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return !page; }));
    EXPECT_EQ(blockRuns, 0);
    // A close of a page already gone does nothing.
    std::thread late([close] { close(); });
    late.join();
    settle();
}

TEST_F(OverlayHostTest, ThePageHoldsTheKeysAndEscapeClosesThePageNotTheScreenUnderIt)
{
    struct KeyCase {
        const char* name;
        bool keyButtons;   // the page names its confirm and cancel as the keys' buttons
        int key;
        bool stays;
        int blockRuns;
    };
    const KeyCase cases[] = {
        {"Enter confirms", true, Qt::Key_Return, false, 1},
        {"Escape cancels", true, Qt::Key_Escape, false, 0},
        {"without key buttons Escape still closes the page", false, Qt::Key_Escape, false, 0},
        {"without key buttons Enter does nothing", false, Qt::Key_Return, true, 0},
    };
    window->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    // A screen pushed over the first one: a stray Escape would take the trader back.
    auto* form = new ViewController;
    auto* field = new QLineEdit(form);
    nav->pushViewController(form, false);
    settle();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->setFocus();
        blockRuns = 0;
        QPointer<TwoButtonPage> page = lay(form);
        ASSERT_TRUE(page);
        if (c.keyButtons) DialogKeys::install(page, page->confirmButton, page->cancelButton);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &press);
        settle();
        EXPECT_EQ(page && page->isLaid(), c.stays);
        EXPECT_EQ(blockRuns, c.blockRuns);
        EXPECT_EQ(nav->viewControllers().size(), 2);
        if (!c.stays) { EXPECT_TRUE(field->hasFocus()); } // back where the trader was typing
        if (page) page->cancel();
        settle();
    }
}
