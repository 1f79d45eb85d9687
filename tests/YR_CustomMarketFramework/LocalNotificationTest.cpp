// Local notifications that arrive while the application runs.
#include "ShellFixture.h"
#include "support/UiTestSupport.h"

#include "YR_CustomMarketFramework/AppDelegate.h"
#include "platform/ui/LocalNotifier.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Launches the application delegate, presents two local notifications while it runs, and checks
// the banners' texts, parent, visibility and the cleared badge count.
class LocalNotificationTest : public ShellTest {};

TEST_F(LocalNotificationTest, APostReachesTheDelegateAndShowsABanner)
{
    // The address has to be in the settings before the launch below.
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    auto app = std::make_unique<AppDelegate>();
    ASSERT_TRUE(app->didFinishLaunching({QStringLiteral("qorv-client")}));
    // A count other than zero, set after launch, makes the final check for 0 prove that something
    // cleared it later.
    AppLifecycle::setApplicationIconBadgeNumber(3);

    LocalNotification n;
    n.alertBody = QStringLiteral("您的委托单 1002 已全部成交");
    n.userInfo.insert(QStringLiteral("title"), QStringLiteral("成交回报"));
    LocalNotifier::instance().presentNow(n);
    LocalNotification untitled;
    untitled.alertBody = QStringLiteral("第二条");
    LocalNotifier::instance().presentNow(untitled);
    // Banners are awaited by running the event loop, not expected at once.
    ASSERT_TRUE(pumpUntil([] { return NotificationBanner::banners().size() == 2; }));
    const auto banners = NotificationBanner::banners();
    EXPECT_EQ(banners.first()->title(), QStringLiteral("成交回报"));
    EXPECT_EQ(banners.first()->message(), QStringLiteral("您的委托单 1002 已全部成交"));
    EXPECT_EQ(banners.first()->parentWidget(), app->window());
    // The second waits above the screen, with an empty title line.
    EXPECT_TRUE(banners.first()->isShowing());
    EXPECT_FALSE(banners.last()->isShowing());
    EXPECT_TRUE(banners.last()->title().isEmpty());
    EXPECT_EQ(AppLifecycle::applicationIconBadgeNumber(), 0);
    // The banners go before the application: the first is a child of its window, which would
    // delete it and leave this list with a dangling pointer.
    for (NotificationBanner* b : banners) delete b;
    app.reset();
    settle();
}

} // namespace
