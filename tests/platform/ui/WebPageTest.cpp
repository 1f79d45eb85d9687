#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebPage.h"
#include "platform/ui/WebPageDialogs.h"
#include "support/FakeHttpServer.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace qorv;
using namespace qorv::test;

#ifndef QORV_TEST_WEBENGINE
#define QORV_TEST_WEBENGINE 0
#endif
// A build with the engine's module must load it: its tests fail rather than skip.
#define REQUIRE_ENGINE()                                                                         \
    do {                                                                                         \
        if (WebPage::hasEngine()) break;                                                         \
        if (QORV_TEST_WEBENGINE) FAIL() << "the web engine's module did not load";               \
        GTEST_SKIP() << "built without QtWebEngine";                                             \
    } while (false)

namespace {

class WebPageTest : public QorvTest {
protected:
    void SetUp() override
    {
        // The engine runs as root in the sandbox of the test machines: no Chromium sandbox,
        // no GPU. Read once, when the first page is created.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
        QorvTest::SetUp();
    }
    void TearDown() override
    {
        WebPage::setFactory({});
        WebPage::setEngineModuleForTesting({});
        QorvTest::TearDown();
    }
};

// The libraries this process has mapped.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Where a library this process has mapped lies (empty when none matches).
QString mappedPath(const QByteArray& name)
{
    for (const QByteArray& line : mappedFiles().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.indexOf(name, slash) >= 0) return QString::fromLocal8Bit(line.mid(slash));
    }
    return QString();
}

// A program that shows screens without a web page has not loaded the engine (nor the GL
// stack it asks for); its first page does. In a process of its own, since any earlier
// test of this executable may have made a page.
TEST_F(WebPageTest, theEngineLoadsWithTheFirstPageAndNotBefore)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int fault = 0;
            if (mappedFiles().contains("libQt6WebEngineCore")) fault |= 1;
            MainWindow window;
            auto* home = new ViewController;
            auto* label = new Label(home);
            label->setText(QStringLiteral("行情"));
            window.setRootViewController(new NavigationController(home));
            window.show();
            if (!pumpUntil([&] { return window.isVisible() && label->isVisible(); }, 10000)) fault |= 2;
            settle();
            const QByteArray before = mappedFiles();
            if (before.contains("libQt6WebEngineCore") || before.contains("qorv_webengine")) fault |= 4;
            WebPage* page = WebPage::create(home);
            const QByteArray after = mappedFiles();
            if (QORV_TEST_WEBENGINE) {
                if (!after.contains("libQt6WebEngineCore") || !after.contains("qorv_webengine")) fault |= 8;
                if (qobject_cast<FakeWebPage*>(page)) fault |= 16;
            }
            std::fprintf(stderr, "fault bits %d\n", fault);
            std::fflush(stderr);
            std::_Exit(fault);
        },
        ::testing::ExitedWithCode(0), "fault bits 0");
    GTEST_FLAG_SET(death_test_style, style);
}

// Without a usable module a page is the one without the engine, never a crash; the
// engine's module is found again once the usual places are looked at.
TEST_F(WebPageTest, withoutAUsableModuleAPageHasNoEngine)
{
    const QString notALibrary = tempPath() + QStringLiteral("/libqorv_webengine.so");
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    }
    const QString withoutFactory = mappedPath("libQt6Core.so");
    ASSERT_FALSE(withoutFactory.isEmpty());
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing", tempPath() + QStringLiteral("/absent/libqorv_webengine.so")},
        {"not a library", notALibrary},
        {"a library without the factory", withoutFactory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebPage::setEngineModuleForTesting(c.path);
        EXPECT_FALSE(WebPage::hasEngine());
        auto host = std::make_unique<QWidget>();
        WebPage* page = WebPage::create(host.get());
        ASSERT_NE(qobject_cast<FakeWebPage*>(page), nullptr);
        bool started = false;
        QObject::connect(page, &WebPage::loadStarted, page, [&] { started = true; });
        page->load(QUrl(QStringLiteral("http://127.0.0.1:9/notice.html")), 1000);
        EXPECT_TRUE(started);
        EXPECT_EQ(page->widget()->parentWidget(), host.get());
    }
    WebPage::setEngineModuleForTesting({});
    EXPECT_EQ(WebPage::hasEngine(), bool(QORV_TEST_WEBENGINE));
}

TEST_F(WebPageTest, engineLoadsAPageOffscreenAndReportsItsTitle)
{
    REQUIRE_ENGINE();
    FakeHttpServer server;
    FakeReply reply;
    reply.contentType = QStringLiteral("text/html; charset=utf-8");
    reply.body = QByteArray("<html><head><title>公告详情</title></head><body>ok</body></html>");
    server.setDefaultReply(reply);

    auto host = std::make_unique<QWidget>();
    host->resize(390, 600);
    WebPage* page = WebPage::create(host.get());
    page->widget()->resize(390, 600);
    QList<QUrl> asked;
    page->setNavigationPolicy([&](const QUrl& u) {
        asked.append(u);
        return true;
    });
    bool finished = false, ok = false;
    QObject::connect(page, &WebPage::loadFinished, page, [&](bool success) {
        finished = true;
        ok = success;
    });
    host->show();
    page->load(QUrl(server.url(QStringLiteral("/notice.html"))), 20000);
    ASSERT_TRUE(pumpUntil([&] { return finished; }, 30000));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(pumpUntil([&] { return page->title() == QStringLiteral("公告详情"); }, 30000)) << page->title().toStdString();
    // The engine may still ask for more (its "/favicon.ico") after the page.
    const QStringList paths = server.requestedPaths();
    EXPECT_TRUE(paths.contains(QStringLiteral("/notice.html"))) << paths.join(QLatin1Char(' ')).toStdString();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first().path(), QStringLiteral("/notice.html"));

    QVariant scripted;
    bool answered = false;
    page->runJavaScript(QStringLiteral("document.title"), [&](const QVariant& v) {
        scripted = v;
        answered = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return answered; }, 10000));
    EXPECT_EQ(scripted.toString(), QStringLiteral("公告详情"));
}

TEST_F(WebPageTest, engineNavigationRefusedByThePolicyIsNotFetched)
{
    REQUIRE_ENGINE();
    FakeHttpServer server;
    auto host = std::make_unique<QWidget>();
    WebPage* page = WebPage::create(host.get());
    QList<QPair<QUrl, bool>> requests;
    QObject::connect(page, &WebPage::navigationRequested, page, [&](const QUrl& u, bool allowed) { requests.append({u, allowed}); });
    page->setNavigationPolicy([](const QUrl& u) { return !u.path().contains(QStringLiteral("nosession")); });
    page->load(QUrl(server.url(QStringLiteral("/nosession.jsp"))), 20000);
    ASSERT_TRUE(pumpUntil([&] { return !requests.isEmpty(); }, 30000));
    EXPECT_FALSE(requests.first().second);
    pumpFor(200);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(WebPageTest, doubleRecordsLoadsAndPlaysThePage)
{
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    auto host = std::make_unique<QWidget>();
    auto* page = qobject_cast<FakeWebPage*>(WebPage::create(host.get()));
    ASSERT_NE(page, nullptr);
    page->setNavigationPolicy([](const QUrl& u) { return u.host() != QStringLiteral("blocked.test"); });
    QStringList titles;
    QObject::connect(page, &WebPage::titleChanged, page, [&](const QString& t) { titles.append(t); });

    page->load(QUrl(QStringLiteral("http://127.0.0.1:9/a.html")), 60000);
    EXPECT_TRUE(page->isLoading());
    EXPECT_EQ(page->lastTimeoutMs(), 60000);
    page->finishLoad(true, QStringLiteral("标题"));
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(titles, QStringList{"标题"});
    EXPECT_FALSE(page->requestNavigation(QUrl(QStringLiteral("http://blocked.test/x"))));
    EXPECT_EQ(page->loadedUrls(), QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/a.html"))});

    QVariant title;
    page->runJavaScript(QStringLiteral("document.title"), [&](const QVariant& v) { title = v; });
    EXPECT_FALSE(title.isValid());   // answered later, as a real page does
    pumpUntil([&] { return title.isValid(); }, 1000);
    EXPECT_EQ(title.toString(), QStringLiteral("标题"));
}

// Plays the trader's part while a page's script waits in a dialog: the dialog's call runs
// its own event loop, so the test acts from a timer that fires inside it.
class DialogPlayer {
public:
    using Step = std::function<void(AlertController* dialog)>;
    explicit DialogPlayer(std::function<AlertController*()> find) : find_(std::move(find))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            AlertController* dialog = find_();
            if (!dialog || dialog == last_ || steps_.isEmpty()) return;
            last_ = dialog;
            titles.append(dialog->title());
            QStringList actions;
            for (AlertAction* a : dialog->actions()) actions << a->title();
            offered.append(actions);
            const Step step = steps_.takeFirst();
            step(dialog);
        });
        timer_.start();
    }
    void then(Step step) { steps_.append(std::move(step)); }
    static Step press(const QString& title)
    {
        return [title](AlertController* d) { d->pressAction(title); };
    }

    QStringList titles;
    QList<QStringList> offered;

private:
    std::function<AlertController*()> find_;
    QList<Step> steps_;
    QPointer<AlertController> last_;
    QTimer timer_;
};

TEST_F(WebPageTest, aPageDialogCoversThePageAloneNamesItsHostAndMayBeSilencedFromTheSecond)
{
    QWidget window;
    window.resize(390, 700);
    auto* area = new QWidget(&window);
    area->setGeometry(0, 64, 390, 580);
    window.show();
    WebPageDialogs dialogs;
    DialogPlayer player([&] { return dialogs.currentDialog(); });
    const QUrl origin(QStringLiteral("https://bank.example:8443/pay.jsp?SESSIONID=S3CR3T"));
    const QString ok = WebPageDialogs::kConfirmTitle, cancel = WebPageDialogs::kCancelTitle,
                  silence = WebPageDialogs::kSilenceTitle;

    QPointer<AlertController> shown;
    player.then([&](AlertController* d) {
        shown = d;
        // Inside the page's area, not a window of its own over the navigation and tab bars.
        EXPECT_EQ(d->parentWidget(), area);
        EXPECT_FALSE(d->isWindow());
        EXPECT_EQ(d->geometry(), area->rect());
        d->pressAction(ok);
    });
    EXPECT_TRUE(dialogs.run(area, WebPageDialogs::Kind::Alert, origin, QStringLiteral("一")).accepted);
    EXPECT_FALSE(shown) << "the dialog goes with its answer";

    player.then(DialogPlayer::press(silence));
    EXPECT_FALSE(dialogs.run(area, WebPageDialogs::Kind::Alert, origin, QStringLiteral("二")).accepted);
    EXPECT_TRUE(dialogs.isSilenced());
    // Silenced: answered at once, nothing shown.
    EXPECT_FALSE(dialogs.run(area, WebPageDialogs::Kind::Confirm, origin, QStringLiteral("三")).accepted);
    EXPECT_EQ(dialogs.shownOnThisPage(), 2);
    EXPECT_EQ(player.titles, (QStringList{QStringLiteral("bank.example"), QStringLiteral("bank.example")}));
    EXPECT_EQ(player.offered, (QList<QStringList>{{ok}, {ok, silence}}));

    // A new page: dialogs again, the first without the silence.
    dialogs.pageChanged();
    player.then(DialogPlayer::press(cancel));
    EXPECT_FALSE(dialogs.run(area, WebPageDialogs::Kind::Confirm, origin, QStringLiteral("四")).accepted);
    player.then([&](AlertController* d) {
        ASSERT_EQ(d->textFields().size(), 1);
        EXPECT_EQ(d->textFields().first()->text(), QStringLiteral("默认"));
        d->textFields().first()->setText(QStringLiteral("答"));
        d->pressAction(ok);
    });
    const auto prompted = dialogs.run(area, WebPageDialogs::Kind::Prompt, origin, QStringLiteral("五"), QStringLiteral("默认"));
    EXPECT_TRUE(prompted.accepted);
    EXPECT_EQ(prompted.text, QStringLiteral("答"));
    EXPECT_EQ(player.offered.mid(2), (QList<QStringList>{{ok, cancel}, {ok, cancel, silence}}));

    // Leaving the page closes the open dialog unanswered; nothing shows after it.
    player.then([&](AlertController*) { dialogs.abandon(); });
    EXPECT_FALSE(dialogs.run(area, WebPageDialogs::Kind::Confirm, origin, QStringLiteral("六")).accepted);
    EXPECT_FALSE(dialogs.run(area, WebPageDialogs::Kind::Alert, origin, QStringLiteral("七")).accepted);
    EXPECT_EQ(player.titles.size(), 5);
    EXPECT_TRUE(area->findChildren<AlertController*>().isEmpty());
}

// A page that calls alert() for ever: after the second the trader silences it and the
// page runs on; a page whose view goes while its dialog is open goes quietly.
TEST_F(WebPageTest, engineAPageAlertingInALoopIsSilencedAndMayBeLeftMidDialog)
{
    REQUIRE_ENGINE();
    auto host = std::make_unique<QWidget>();
    host->resize(390, 600);
    WebPage* page = WebPage::create(host.get());
    page->widget()->resize(390, 600);
    host->show();
    const auto dialogIn = [](QWidget* w) -> AlertController* {
        if (!w) return nullptr;
        for (AlertController* a : w->findChildren<AlertController*>())
            if (a->isVisible()) return a;
        return nullptr;
    };
    QPointer<QWidget> view = page->widget();
    DialogPlayer player([&] { return dialogIn(view); });
    player.then(DialogPlayer::press(WebPageDialogs::kConfirmTitle));
    player.then(DialogPlayer::press(WebPageDialogs::kSilenceTitle));
    page->loadHtml(QStringLiteral("<html><body><script>var n = 0; while (n < 500) { alert('第' + n); n++; }"
                                  " document.title = 'done' + n;</script></body></html>"),
                   QUrl(QStringLiteral("http://h5.example/settle?SESSIONID=S1")));
    ASSERT_TRUE(pumpUntil([&] { return page->title() == QStringLiteral("done500"); }, 30000)) << page->title().toStdString();
    EXPECT_EQ(player.titles, (QStringList{QStringLiteral("h5.example"), QStringLiteral("h5.example")}));

    // Another page alerts; the trader leaves while its dialog is open.
    auto host2 = std::make_unique<QWidget>();
    WebPage* page2 = WebPage::create(host2.get());
    host2->show();
    QPointer<QWidget> view2 = page2->widget();
    bool left = false;
    DialogPlayer leaver([&] { return dialogIn(view2); });
    leaver.then([&](AlertController*) {
        host2.reset();
        left = true;
    });
    page2->loadHtml(QStringLiteral("<html><body><script>alert('wait');</script></body></html>"),
                    QUrl(QStringLiteral("http://h5.example/")));
    ASSERT_TRUE(pumpUntil([&] { return left; }, 30000));
    pumpFor(300);
    EXPECT_FALSE(view2);
}

} // namespace

namespace {

// A key pressed and released on the keyboard of the window's system, so it goes wherever
// the focus really is.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(window->windowHandle(), &release);
}

// A screen that a web page fills.
class WebScreen : public ViewController {
public:
    WebScreen() { page = WebPage::create(this); }
    void resizeEvent(QResizeEvent* e) override
    {
        ViewController::resizeEvent(e);
        page->widget()->setGeometry(rect());
    }
    WebPage* page;
};

} // namespace

// A page that listens for keys (as a site's own shortcuts do) still lets the trader leave
// it by the back keys of every other screen; other keys, and Escape with a modifier, are
// the page's.
TEST_F(WebPageTest, engineBackKeysLeaveAPageThatListensForKeys)
{
    REQUIRE_ENGINE();
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool back;
        QString pageSees;   // the page's title after the key when it stays
    };
    const Case cases[] = {
        {"Escape goes back", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), true, {}},
        {"Alt+Left goes back", Qt::Key_Left, Qt::AltModifier, {}, true, {}},
        {"a letter is the page's", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, QStringLiteral("key a")},
        {"Shift+Escape is the page's", Qt::Key_Escape, Qt::ShiftModifier, QStringLiteral("\x1b"), false,
         QStringLiteral("key Escape")},
    };
    MainWindow window;
    auto* nav = new NavigationController(new ViewController);
    window.setRootViewController(nav);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == &window; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<WebScreen> screen = new WebScreen;
        nav->pushViewController(screen, false);
        settle();
        bool finished = false;
        QObject::connect(screen->page, &WebPage::loadFinished, screen, [&](bool) { finished = true; });
        screen->page->loadHtml(QStringLiteral("<html><head><title>ready</title></head><body><p>交收</p><script>"
                                              "document.addEventListener('keydown', function(e) {"
                                              " document.title = 'key ' + e.key; });</script></body></html>"),
                               QUrl(QStringLiteral("http://h5.example/")));
        ASSERT_TRUE(pumpUntil([&] { return finished; }, 30000));
        screen->page->widget()->setFocus();
        ASSERT_TRUE(pumpUntil([&] {
            QWidget* focused = QApplication::focusWidget();
            return focused && (focused == screen->page->widget() || screen->page->widget()->isAncestorOf(focused));
        }, 5000));
        // The page takes keys: a letter reaches it. The engine drops keys that come before
        // its page is ready for input, so the letter is typed again until the page saw it.
        bool pageTakesKeys = false;
        for (int tries = 0; tries < 30 && !pageTakesKeys; ++tries) {
            typeKey(&window, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
            pageTakesKeys = pumpUntil([&] { return screen->page->title() == QStringLiteral("key b"); }, 1000);
        }
        ASSERT_TRUE(pageTakesKeys) << screen->page->title().toStdString();

        typeKey(&window, c.key, c.mods, c.text);
        if (c.back) {
            EXPECT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 1; }, 30000));
        } else {
            EXPECT_TRUE(pumpUntil([&] { return screen->page->title() == c.pageSees; }, 30000))
                << screen->page->title().toStdString();
            EXPECT_EQ(nav->viewControllers().size(), 2);
            nav->popToRootViewController(false);
        }
        settle();
    }
}
