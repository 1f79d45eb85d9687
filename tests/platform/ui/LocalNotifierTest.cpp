/*
 * Sends notifications through LocalNotifier and checks the banner each becomes in the main window,
 * then checks how AppLifecycle reports a quit. Both keep their state for the whole process, so the
 * fixture resets them on either side of a test. Banners are found through the static
 * NotificationBanner::banners(), and the tests run pending events with settle() or pumpUntil()
 * before they look at deferred results.
 */
#include "UiTestSupport.h"

#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"

#include <QTextEdit>

#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

class LocalNotifierTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Later tests expect delivered() and quitCount() to be exactly 1, so counts left by an
        // earlier test have to be gone before this one starts.
        LocalNotifier::instance().reset();
        AppLifecycle::reset();
        window = std::make_unique<MainWindow>();
        window->show();
    }
    void TearDown() override
    {
        // Receivers, loggers and quit handlers in these tests capture locals of the test body by
        // reference, so nothing may call them once that body has returned. The resets therefore
        // come before the window and its pending events are dealt with.
        LocalNotifier::instance().reset();
        AppLifecycle::reset();
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    static LocalNotification note(const QString& title, const QString& body)
    {
        LocalNotification n;
        n.alertBody = body;
        n.applicationIconBadgeNumber = 1;
        // A null title leaves the key out of userInfo altogether; an empty but non-null string
        // would still be stored.
        if (!title.isNull()) n.userInfo.insert(QStringLiteral("title"), title);
        return n;
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(LocalNotifierTest, aNotificationFromAnotherThreadBecomesABannerOnTheGuiThread)
{
    std::thread poller([] { LocalNotifier::instance().presentNow(note(QStringLiteral("消息详情"), QStringLiteral("您的委托已成交"))); });
    // After the join presentNow has returned, so the empty list below shows that the call itself
    // built no widget on the poller's thread. A std::thread destroyed unjoined would also end the
    // process.
    poller.join();
    EXPECT_TRUE(NotificationBanner::banners().isEmpty());   // not before the GUI thread runs
    ASSERT_TRUE(pumpUntil([] { return !NotificationBanner::banners().isEmpty(); }));
    NotificationBanner* banner = NotificationBanner::banners().first();
    EXPECT_EQ(banner->title(), QStringLiteral("消息详情"));
    EXPECT_EQ(banner->message(), QStringLiteral("您的委托已成交"));
    EXPECT_EQ(banner->parentWidget(), window.get());
    EXPECT_TRUE(banner->isShowing());
    EXPECT_EQ(banner->geometry(), QRect(0, 0, window->width(), NotificationBanner::kHeight));
    EXPECT_EQ(AppLifecycle::applicationIconBadgeNumber(), 1);
}

TEST_F(LocalNotifierTest, bannersWaitTheirTurn)
{
    LocalNotifier::instance().presentNow(note(QStringLiteral("一"), QStringLiteral("a")));
    LocalNotifier::instance().presentNow(note(QString(), QStringLiteral("b")));
    const QList<NotificationBanner*> both = NotificationBanner::banners();
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both[0]->isShowing());
    EXPECT_FALSE(both[1]->isShowing());
    EXPECT_EQ(both[1]->title(), QString());   // no title: an empty title line
    both[0]->dismiss();
    // The second banner's turn comes through the event loop, so the list is read again here;
    // both[0] must not be used any more.
    settle();
    ASSERT_EQ(NotificationBanner::banners().size(), 1);
    EXPECT_TRUE(NotificationBanner::banners().first()->isShowing());
    EXPECT_EQ(NotificationBanner::banners().first()->message(), QStringLiteral("b"));
}

TEST_F(LocalNotifierTest, anInstalledReceiverTakesThePlaceOfTheBanner)
{
    QList<LocalNotification> received;
    LocalNotifier::instance().setReceiver([&](const LocalNotification& n) { received.append(n); });
    LocalNotifier::instance().presentNow(note(QStringLiteral("t"), QStringLiteral("c")));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().userInfo.value(QStringLiteral("title")).toString(), QStringLiteral("t"));
    EXPECT_TRUE(NotificationBanner::banners().isEmpty());
    // A notification handed to the receiver still counts as delivered.
    EXPECT_EQ(LocalNotifier::instance().delivered().size(), 1);
}

TEST_F(LocalNotifierTest, quitIsObservable)
{
    QList<int> codes;
    AppLifecycle::setQuitHandler([&](int code) { codes.append(code); });
    AppLifecycle::quit(0, QStringLiteral("the trader closed the update page"));
    EXPECT_EQ(codes, QList<int>{0});
    EXPECT_EQ(AppLifecycle::quitCount(), 1);
}

// Every self-quit says why, to the logger installed, before the handler ends anything.
TEST_F(LocalNotifierTest, aQuitLogsItsReasonBeforeItEndsAnything)
{
    QStringList said;
    AppLifecycle::setQuitLogger([&](int code, const QString& reason) { said.append(QString::number(code) + u' ' + reason); });
    AppLifecycle::setQuitHandler([&](int) { said.append(QStringLiteral("ended")); });
    AppLifecycle::quit(1, QStringLiteral("the screenshot could not be saved"));
    // Logger and handler append to the same list, so this one comparison also proves their order.
    EXPECT_EQ(said, (QStringList{QStringLiteral("1 the screenshot could not be saved"), QStringLiteral("ended")}));
    EXPECT_EQ(AppLifecycle::lastQuitReason(), QStringLiteral("the screenshot could not be saved"));
}

// A notice of megabytes makes a banner of a few screens of text: what it lays out is cut
// with "…", and the expanded banner with its button stays inside the window.
TEST_F(LocalNotifierTest, aBannerOfAHugeNoticeLaysOutAFewScreensAndKeepsItsButtonInTheWindow)
{
    window->resize(390, 844);
    // Five characters repeated 1,048,576 times make 5,242,880. message() has to return them all,
    // while the QTextEdit holds at most 10001, the "…" included.
    const QString huge = QStringLiteral("交易公告\n").repeated(1024 * 1024);
    NotificationBanner* banner = NotificationBanner::post(window.get(), QString(1024 * 1024, u'题'), huge);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->message(), huge);
    ASSERT_TRUE(pumpUntil([&] { return banner->isShowing(); }));
    auto* text = banner->findChild<QTextEdit*>();
    ASSERT_TRUE(text);
    const QString shown = text->toPlainText();
    EXPECT_LE(shown.size(), 10001);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    banner->pressDetail();
    settle();
    ASSERT_TRUE(banner->isExpanded());
    Button* detail = banner->detailButton();
    // The button sits inside the banner, so its corner is mapped to window coordinates before the
    // comparison.
    EXPECT_TRUE(window->rect().contains(QRect(detail->mapTo(window.get(), QPoint()), detail->size())));
    for (NotificationBanner* b : NotificationBanner::banners()) delete b;
    settle();
}

} // namespace
