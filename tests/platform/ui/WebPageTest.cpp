#include "UiTestSupport.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/WebPage.h"
#include "platform/ui/WebPageDialogs.h"
#include "support/FakeHttpServer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace qorv;
using namespace qorv::test;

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
        QorvTest::TearDown();
    }
};

TEST_F(WebPageTest, engineLoadsAPageOffscreenAndReportsItsTitle)
{
    if (!WebPage::hasEngine()) GTEST_SKIP() << "built without QtWebEngine";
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
    if (!WebPage::hasEngine()) GTEST_SKIP() << "built without QtWebEngine";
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
    if (!WebPage::hasEngine()) GTEST_SKIP() << "built without QtWebEngine";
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
    if (!WebPage::hasEngine()) GTEST_SKIP() << "built without QtWebEngine";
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
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == &window; }, 5000));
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
