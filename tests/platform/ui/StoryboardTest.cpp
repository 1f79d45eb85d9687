/*
 * Checks a registry that makes screens from a storyboard name and an identifier, and the main
 * window that shows a root screen. Screens are registered as factories, and instantiating one runs
 * its factory and hands the caller a new object. Registration goes through static calls, so the
 * fixture removes the test storyboard after each test.
 */
#include "UiTestSupport.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"

#include <QApplication>

using namespace qorv;
using namespace qorv::test;

namespace {

// Carries a name, so a test can tell which factory made the screen it received.
class Named : public ViewController {
public:
    explicit Named(const QString& name) { setObjectName(name); }
};

class StoryboardTest : public QorvTest {
protected:
    void TearDown() override
    {
        // Also drops the factory that captured a test's local counter by reference, which must not
        // be run once that test has returned.
        Storyboard::remove(QStringLiteral("Test_LogonStoryboard"));
        QorvTest::TearDown();
    }
};

TEST_F(StoryboardTest, screensAreMadeByStoryboardAndIdentifier)
{
    int made = 0;
    Storyboard::registerScreen(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("RootNAV"), [&] {
        ++made;
        return new Named(QStringLiteral("root"));
    });
    Storyboard::registerScreen(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("LogonListVC"), [] { return new Named(QStringLiteral("list")); });

    // The caller owns the returned screen, so each one goes into a unique_ptr.
    std::unique_ptr<ViewController> a(Storyboard(QStringLiteral("Test_LogonStoryboard")).instantiate(QStringLiteral("LogonListVC")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QStringLiteral("list"));
    // A new screen on every call.
    std::unique_ptr<ViewController> b(Storyboard::instantiate(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("RootNAV")));
    std::unique_ptr<ViewController> c(Storyboard::instantiate(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("RootNAV")));
    // Both screens are still alive here, so different addresses prove two separate objects.
    EXPECT_NE(b.get(), c.get());
    // Only the RootNAV factory counts: two calls so far, while the LogonListVC screen adds
    // nothing.
    EXPECT_EQ(made, 2);
    // The first registered screen is the initial one unless told otherwise.
    std::unique_ptr<ViewController> initial(Storyboard::instantiateInitial(QStringLiteral("Test_LogonStoryboard")));
    EXPECT_EQ(initial->objectName(), QStringLiteral("root"));
    Storyboard::setInitial(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("LogonListVC"));
    initial.reset(Storyboard::instantiateInitial(QStringLiteral("Test_LogonStoryboard")));
    EXPECT_EQ(initial->objectName(), QStringLiteral("list"));
    // Identifiers keep the order of registration, even after another screen was made the initial
    // one.
    EXPECT_EQ(Storyboard::identifiers(QStringLiteral("Test_LogonStoryboard")), (QStringList{"RootNAV", "LogonListVC"}));
}

TEST_F(StoryboardTest, unknownNamesAnswerNothing)
{
    EXPECT_EQ(Storyboard::instantiate(QStringLiteral("Test_LogonStoryboard"), QStringLiteral("Nope")), nullptr);
    EXPECT_EQ(Storyboard::instantiateInitial(QStringLiteral("No_Such_Storyboard")), nullptr);
    EXPECT_FALSE(Storyboard::contains(QStringLiteral("No_Such_Storyboard"), QStringLiteral("x")));
}

TEST_F(StoryboardTest, mainWindowIsPhoneSizedResizableAndKey)
{
    auto window = std::make_unique<MainWindow>();
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_EQ(window->windowTitle(), QApplication::applicationName());
    // The window is already the key window before it is shown.
    EXPECT_EQ(MainWindow::keyWindow(), window.get());
    window->resize(500, 900);
    EXPECT_EQ(window->size(), QSize(500, 900));   // resizable
    auto* root = new ViewController;
    window->setRootViewController(root);
    // The root takes the window's current size, not the 390 x 844 it started with.
    EXPECT_EQ(root->geometry(), QRect(0, 0, 500, 900));
    window.reset();
    // Destroying the window also clears the key window, so no caller is left with a dangling
    // pointer.
    EXPECT_EQ(MainWindow::keyWindow(), nullptr);
}

} // namespace
