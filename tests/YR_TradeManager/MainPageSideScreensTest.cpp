// The main page's side screens: the trade tab's web screen (titles, retry text, the
// expired-session trap, addresses it will not load), the real-name prompt, the trader's
// QR code and the direct-client pages.
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageRecords.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyDirectVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyQRCodeVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_RealNamePrompt.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "HttpTrade/HttpTrade.h"
#include "SharedUI/QrCodeImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebPage.h"

#include "TradeManagerFixture.h"
#include "support/WorkerDoor.h"

#include <QSet>
#include <cmath>

using namespace qorv;

namespace {

using namespace test;

// Runs the side screens against local fakes and checks what they show and what they ask for. The
// fixture logs a trader on in the shared memory data, opens a window with a navigation controller
// and swaps web pages for a fake whose loads the test finishes by hand. A test sets the reply or
// the shared value first, then pushes a screen, lets it settle and reads its labels, its alerts
// and the recorded requests. The direct-client tests build on the same fixture and add a small
// paging server that notes which pages were asked for.
class MainPageSideScreensTest : public TradeManagerEngineTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the window and its screens live
        // entirely inside it.
        TradeManagerEngineTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        // Must be in place before a web screen is built. From here a new page view is a
        // FakeWebPage, which fakePage() relies on for its cast and which lets a test choose when a
        // load ends and how.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        market(true, {"4"});
        auto store = TradeManager_MemoryData::getInstance();
        store->userName = QStringLiteral("u1");
        // T0001 is the ID that the QR code text must end with and that the direct-client query
        // must send as its user.
        store->setCurrentTraderInfo(loggedOn("T0001"));
        window = std::make_unique<MainWindow>();
        root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        // The window goes first, while the fake page factory and the base fixture still exist. The
        // factory is shared by the whole process, so it is emptied afterwards, or later tests
        // would get fake pages too.
        window.reset();
        settle();
        WebPage::setFactory({});
        TradeManagerEngineTest::TearDown();
    }

    // Pushes without animation and settles, so the screen has been through its start-up when it is
    // returned. The pointer is not owned by the caller: a popped screen is destroyed, so don't use
    // it after a pop.
    template <typename Screen>
    Screen* push(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The address and the title are set before the push because the first load is expected to have
    // been asked for by the time push() returns. An empty fixedTitle leaves the title to the page.
    TradeManager_MainPageWkWebVCViewController* webScreen(const QString& address, const QString& fixedTitle = QString())
    {
        auto* web = new TradeManager_MainPageWkWebVCViewController;
        web->loadurl = address;
        web->marketName = fixedTitle;
        return push(web);
    }
    // Gives null when the screen's page is not a fake one, as after a test has emptied the
    // factory.
    static FakeWebPage* fakePage(TradeManager_MainPageWkWebVCViewController* web)
    {
        return qobject_cast<FakeWebPage*>(web->wkWebView());
    }
    // Looks for a label among the descendants of the title view. A missing view, a missing label
    // and an empty label all give an empty string, so an empty result does not tell them apart.
    static QString shownTitle(ViewController* screen)
    {
        QWidget* view = screen->navigationItem()->titleView();
        auto* label = view ? view->findChild<Label*>() : nullptr;
        return label ? label->text() : QString();
    }

    // The window is the owning pointer here. The two QPointers below it turn null by themselves
    // once their objects are destroyed.
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> root;
    QPointer<NavigationController> nav;
};

// ---------------------------------------------------------------- web screen

TEST_F(MainPageSideScreensTest, TheTitleFollowsThePageUnlessAFixedOneIsSet)
{
    // Both cases finish the load with the same page title, so the fixed title is the one thing
    // that can make the results differ.
    struct Case {
        const char* name;
        QString fixed;
        QString expected;
    } cases[] = {
        {"page's own title", QString(), QStringLiteral("演示网上银行")},
        {"fixed title", QStringLiteral("实名认证"), QStringLiteral("实名认证")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString address = trade.url(QStringLiteral("/webbank/index.html?traderid=T0001"));
        auto* web = webScreen(address, c.fixed);
        FakeWebPage* page = fakePage(web);
        ASSERT_NE(page, nullptr);
        // One load and no more, with the query string still on the address.
        EXPECT_EQ(page->loadedUrls(), QList<QUrl>{QUrl(address)});
        page->finishLoad(true, QStringLiteral("演示网上银行"));
        settle();
        EXPECT_EQ(shownTitle(web), c.expected);
        // Back to the root, so the next case does not stack its screen on this one.
        nav->popViewController(false);
        settle();
    }
}

TEST_F(MainPageSideScreensTest, ARealPageServedByTheServerGivesItsTitle)
{
    // Checked before the factory is emptied, because without an engine there is no real page to
    // test. TearDown still runs after a skip.
    if (!WebPage::hasEngine()) GTEST_SKIP() << "built without QtWebEngine";
    // With no factory set, WebPage builds its real page instead of the fake.
    WebPage::setFactory({});
    FakeReply page;
    page.contentType = QStringLiteral("text/html; charset=utf-8");
    page.body = QByteArray("<html><head><title>演示网上银行</title></head><body>转账</body></html>");
    trade.setReply(QStringLiteral("/webbank/index.html"), page);
    auto* web = webScreen(trade.url(QStringLiteral("/webbank/index.html")));
    // The engine loads in its own time, so the title is polled for up to 30 seconds rather than
    // read after one settle. On a timeout the message shows the title that was there.
    EXPECT_TRUE(pumpUntil([&] { return shownTitle(web) == QStringLiteral("演示网上银行"); }, 30000))
        << shownTitle(web).toStdString();
    // The engine may still ask for more (its "/favicon.ico") after the page.
    const QStringList asked = trade.requestedPaths();
    EXPECT_TRUE(asked.contains(QStringLiteral("/webbank/index.html"))) << asked.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainPageSideScreensTest, AFailedFirstLoadShowsTheRetryTextAndCloseStillPops)
{
    auto* web = webScreen(trade.url(QStringLiteral("/webbank/index.html")));
    QPointer<TradeManager_MainPageWkWebVCViewController> guard(web);
    FakeWebPage* page = fakePage(web);
    page->finishLoad(false);
    settle();
    // The retry text is written into the page itself and the screen stays on top: a failed load
    // does not close it.
    EXPECT_EQ(page->html(), QStringLiteral("请您稍后刷新重试！"));
    EXPECT_EQ(nav->topViewController(), web);

    ASSERT_EQ(web->navigationItem()->leftBarButtonItems().size(), 1);
    ASSERT_NE(web->closeBtn(), nullptr);
    EXPECT_EQ(web->closeBtn()->currentTitle(), QStringLiteral("关闭"));
    // This presses the button directly. Whether a tap at its place in the bar reaches it is left
    // to the next test.
    web->closeBtn()->click();
    settle();
    EXPECT_EQ(nav->topViewController(), root.data());
}

TEST_F(MainPageSideScreensTest, TheCloseControlShowsInTheBarAndATapOnItClosesThePage)
{
    auto* web = webScreen(trade.url(QStringLiteral("/webbank/index.html")), QStringLiteral("网上银行"));
    // The tap below destroys the screen, so the raw pointer dangles from then on and the guard is
    // what may still be read.
    QPointer<TradeManager_MainPageWkWebVCViewController> guard(web);
    fakePage(web)->finishLoad(true, QStringLiteral("演示网上银行"));
    settle();
    NavigationBar* bar = nav->navigationBar();
    Button* close = web->closeBtn();
    ASSERT_NE(close, nullptr);
    // The only left item, in place of the back arrow, beside the page's title.
    EXPECT_EQ(bar->leftItemViews(), QList<QWidget*>{close});
    EXPECT_FALSE(bar->isBackButtonShown());
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->currentTitle(), QStringLiteral("关闭"));
    EXPECT_EQ(close->size(), QSize(50, 30));
    ASSERT_NE(bar->titleView(), nullptr);
    EXPECT_FALSE(bar->titleView()->geometry().intersects(close->geometry()));

    // The tap is aimed at a point in the bar, not at the button, and the widget that took it must
    // be the button. A view lying over the button would make this fail.
    EXPECT_EQ(tapOnTop(bar, close->geometry().center()), close);
    settle();
    EXPECT_EQ(nav->topViewController(), root.data());
    EXPECT_TRUE(guard.isNull());
    // The close control belonged to the popped screen, so the bar must not keep it for the root.
    EXPECT_TRUE(bar->leftItemViews().isEmpty());
}

// A refused address must do two things at once: keep the page where it is and raise the alert. An
// allowed one must do neither. The last case holds "session.jsp" in its query without being a
// session-expired address, so a loose text match would wrongly trap it.
TEST_F(MainPageSideScreensTest, SessionExpiredAddressesAreRefusedAndRaiseTheLogonAgainAlert)
{
    auto* web = webScreen(trade.url(QStringLiteral("/webbank/index.html")));
    FakeWebPage* page = fakePage(web);
    // The first load is finished successfully before the cases start, so what they see comes from
    // their own navigation.
    page->finishLoad(true, QStringLiteral("网银"));
    struct Case {
        const char* address;
        bool trapped;
    } cases[] = {
        {"/webbank/nosession.jsp", true},
        {"/frontend/nosession.action?reason=timeout&tid=T0001", true},
        {"/webbank/nosession%2Ejsp", true},                  // the dot percent-encoded
        {"/webbank/nosession%2ejsp?x=%E4%B8%AD", true},
        {"/webbank/transfer.html?next=session.jsp", false},  // a page of the bank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // An alert left by the case before would hide a missing one here, and would fail the last
        // case, which expects none.
        closeAlerts();
        // The addresses are already percent-encoded, so they are parsed as such. %E4%B8%AD, for
        // instance, is one Chinese character in UTF-8.
        const QUrl url = QUrl::fromEncoded(trade.url(QString::fromLatin1(c.address)).toLatin1());
        // The fake asks the screen whether it may go to the address, and the answer is the return
        // value: false for a trapped one.
        EXPECT_EQ(page->requestNavigation(url), !c.trapped);
        settle();
        if (c.trapped) {
            ASSERT_NE(AlertController::topAlert(), nullptr);
            // The fixed text, whatever the server said.
            EXPECT_EQ(alertMessage(), QStringLiteral("您的账号已失效，请重新登录"));
            EXPECT_NE(page->url(), url);
        } else {
            EXPECT_EQ(AlertController::topAlert(), nullptr);
            EXPECT_EQ(page->url(), url);
        }
    }
    // The screen stays where it is.
    EXPECT_EQ(nav->topViewController(), web);
}

TEST_F(MainPageSideScreensTest, OnlyWebAddressesAreLoaded)
{
    // A script, a local file, another protocol, nothing at all and an address without a scheme.
    // None may reach the page. The retry text must appear although no load was started or
    // finished.
    for (const char* address : {"javascript:alert(document.cookie)", "file:///etc/passwd", "ftp://127.0.0.1/bank", "", "webbank/index.html"}) {
        SCOPED_TRACE(address);
        auto* web = webScreen(QString::fromLatin1(address));
        FakeWebPage* page = fakePage(web);
        EXPECT_TRUE(page->loadedUrls().isEmpty());
        EXPECT_EQ(page->html(), QStringLiteral("请您稍后刷新重试！"));
        nav->popViewController(false);
        settle();
    }
    // A link inside a loaded page obeys the same rule.
    auto* web = webScreen(trade.url(QStringLiteral("/webbank/index.html")));
    FakeWebPage* page = fakePage(web);
    page->finishLoad(true);
    EXPECT_FALSE(page->requestNavigation(QUrl(QStringLiteral("file:///etc/passwd"))));
    // Still the one load from opening the screen, so the refused link did not start a second.
    EXPECT_EQ(page->loadedUrls().size(), 1);
}

// ---------------------------------------------------------------- real-name reply

TEST_F(MainPageSideScreensTest, TheRealNameReplyPromptsOnlyAnUnauthenticatedTrader)
{
    // The prompt needs a code that is not negative and a state of 0. So code 3 with state 0
    // prompts, code -1 with state 0 does not, and a reply that leaves the state out is not taken
    // as unauthenticated.
    struct Case {
        const char* name;
        QByteArray result;
        bool prompts;
    } cases[] = {
        {"not authenticated", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><AID>9</AID><RST>0</RST><RN></RN>", true},
        {"positive code", "<RETCODE>3</RETCODE><MESSAGE></MESSAGE><RST>0</RST>", true},
        {"authenticated", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><RST>1</RST><RN>张三</RN>", false},
        {"failed query", "<RETCODE>-1</RETCODE><MESSAGE>查询失败</MESSAGE><RST>0</RST>", false},
        {"no state", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", false},
    };
    // The prompt takes its address from the shared memory data. It is set once, and the confirm
    // step at the end compares it with what the web screen was given.
    TradeManager_MemoryData::getInstance()->realNameURL = QStringLiteral("http://127.0.0.1:1/realname/index.html");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeAlerts();
        trade.setReply(QStringLiteral("/auth"), reply(xml("user_authinfo_query", c.result)));
        HttpTrade http(trade.url(QStringLiteral("/auth")));
        TradeManager_UserQuthinfoQueryRequestVO request;
        request.userID = QStringLiteral("T0001");
        request.sessionID = QStringLiteral("5501");
        // The call blocks until the reply is there, so it runs on a worker while this thread waits
        // for the result.
        const auto answer = runOnWorker([&] { return http.sendSynchronousRequestVO(&request); });
        EXPECT_EQ(protocolOf(trade.lastRequest()), QStringLiteral("user_authinfo_query"));
        EXPECT_EQ(element(trade.lastRequest(), "U"), QStringLiteral("T0001"));
        // The return value says whether the reply led to a prompt, and the alert looked up next
        // must agree with it.
        EXPECT_EQ(TradeManager_RealNamePrompt::handleReply(answer, nav), c.prompts);
        settle();
        AlertController* alert = AlertController::topAlert();
        EXPECT_EQ(alert != nullptr, c.prompts);
        // The checks below concern the alert, so the cases that do not prompt stop here.
        if (!alert) continue;
        EXPECT_EQ(alert->title(), QStringLiteral("提示信息"));
        EXPECT_EQ(alert->message(), QStringLiteral("请实名认证"));
        EXPECT_EQ(alert->actions().size(), 2);
        // Cancel leaves the page alone.
        alert->pressAction(QStringLiteral("取消"));
        settle();
        EXPECT_EQ(nav->topViewController(), root.data());
    }

    // Confirm opens the real-name page with its fixed title, without the tab bar.
    trade.setReply(QStringLiteral("/auth"), reply(xml("user_authinfo_query", "<RETCODE>0</RETCODE><RST>0</RST>")));
    HttpTrade http(trade.url(QStringLiteral("/auth")));
    // No user or session is filled in this time: the canned reply is chosen by path, and what
    // matters is what follows the confirm button.
    TradeManager_UserQuthinfoQueryRequestVO request;
    ASSERT_TRUE(TradeManager_RealNamePrompt::handleReply(runOnWorker([&] { return http.sendSynchronousRequestVO(&request); }), nav));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    // The screen may take a few turns to open, so the test waits until the root is no longer on
    // top before it checks which screen took its place.
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() != root.data(); }));
    auto* web = qobject_cast<TradeManager_MainPageWkWebVCViewController*>(nav->topViewController());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->loadurl, QStringLiteral("http://127.0.0.1:1/realname/index.html"));
    EXPECT_EQ(web->marketName, QStringLiteral("实名认证"));
    EXPECT_TRUE(web->hidesBottomBarWhenPushed());
    EXPECT_EQ(fakePage(web)->loadedUrls(), QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:1/realname/index.html"))});

    // Another reply class is no real-name reply.
    EXPECT_FALSE(TradeManager_RealNamePrompt::handleReply(std::make_shared<ResponseVO>(), nav));
}

// ---------------------------------------------------------------- QR code

TEST_F(MainPageSideScreensTest, TheQrCodeEncodesThePrefixFollowedByTheTraderAsSharpSquares)
{
    // Set before the screen is created, because the screen puts the text together while it loads.
    // The trader's ID follows the prefix directly, with nothing in between.
    TradeManager_MemoryData::getInstance()->myQRCodeString = QStringLiteral("http://127.0.0.1/recommend?tid=");
    auto* screen = qobject_cast<TradeManager_MyQRCodeVC*>(
        Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_MyQRCodeVC")));
    ASSERT_NE(screen, nullptr);
    push(screen);
    EXPECT_EQ(shownTitle(screen), QStringLiteral("我的二维码"));
    EXPECT_EQ(screen->myQRCodeString, QStringLiteral("http://127.0.0.1/recommend?tid=T0001"));

    // In this format a pixel is one byte, so the scan lines can be indexed by x below.
    const QImage image = screen->myQRCodeImage.convertToFormat(QImage::Format_Grayscale8);
    // The expected symbol comes from the same encoder, one pixel for a module. The test therefore
    // checks the text, the level and the drawing, not the encoder itself.
    const QImage modules = QrCodeImage::modules(screen->myQRCodeString, QrCodeImage::Level::Medium);
    ASSERT_FALSE(modules.isNull());
    // A QR symbol is 21 + 4k modules, with a quiet module on each side here.
    const int n = modules.width();
    // Taking off the two quiet modules and the smallest size must leave a multiple of 4. A symbol
    // of 29 modules, for example, gives n = 31, and 31 - 2 - 21 = 8.
    EXPECT_EQ((n - 2 - 21) % 4, 0);
    EXPECT_EQ(image.width(), image.height());
    EXPECT_LE(image.width(), 180);
    // Together with the line above, the image must fill 180 pixels to within less than one pixel
    // per module. With n = 31 that allows 150 to 180, and five whole pixels a module give 155.
    EXPECT_GT(image.width(), 180 - n);
    const double scale = double(image.width()) / n;
    // Below this the inner ranges computed in the loop could be empty, and the test would pass
    // without looking at a pixel.
    ASSERT_GE(scale, 3.0);
    // Every module is one flat block: its inner pixels all take the module's colour.
    for (int my = 0; my < n; ++my) {
        for (int mx = 0; mx < n; ++mx) {
            // The module is reduced to pure black or pure white and compared exactly, so a grey
            // pixel from smooth scaling fails.
            const uchar want = modules.pixelColor(mx, my).lightness() < 128 ? 0 : 255;
            // One pixel is left out on either side of the module, in case its edge is not on a
            // whole pixel. At scale 5 module 0 covers pixels 0 to 4 and 1 to 3 are checked; at
            // scale 3 just pixel 1 is left.
            const int x0 = int(std::ceil(mx * scale)) + 1, x1 = int(std::floor((mx + 1) * scale)) - 2;
            const int y0 = int(std::ceil(my * scale)) + 1, y1 = int(std::floor((my + 1) * scale)) - 2;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    ASSERT_EQ(image.constScanLine(y)[x], want) << "module " << mx << "," << my << " pixel " << x << "," << y;
        }
    }
    // The finder pattern's top edge: seven dark modules after the quiet one.
    for (int mx = 1; mx <= 7; ++mx) EXPECT_LT(modules.pixelColor(mx, 1).lightness(), 128) << mx;
    // The same text at another level, or with a separator, would be another symbol.
    EXPECT_NE(modules, QrCodeImage::modules(screen->myQRCodeString, QrCodeImage::Level::Low));
    EXPECT_NE(modules, QrCodeImage::modules(QStringLiteral("http://127.0.0.1/recommend?tid= T0001"), QrCodeImage::Level::Medium));
    // The view is larger than the image, which is at most 180 pixels wide, so its size is checked
    // separately.
    EXPECT_EQ(screen->imageView()->geometry().size(), QSize(300, 300));
}

// ---------------------------------------------------------------- direct clients

// A report servlet holding `clients` clients ("C01".. with names, except where noted),
// answering pages of the requested size; pages listed in `failing` answer as told.
class DirectClientServer {
public:
    // The handler keeps a pointer to this object and the object a reference to the server. It must
    // therefore stay where it was built, and the server must outlive it.
    DirectClientServer(FakeHttpServer& server, int clients) : server_(server), clients_(clients)
    {
        server.setHandler([this](const RecordedRequest& r) { return answer(r); });
    }
    ~DirectClientServer()
    {
        // The replacement captures nothing, so a request that comes after this object is gone gets
        // an error reply instead of reaching freed memory.
        server_.setHandler([](const RecordedRequest&) { return reply(coded("my_recommend_query", -1, "closed")); });
    }
    // Keyed by page number. An entry is used up by the first request for its page.
    QMap<int, FakeReply> failing;
    // Indexes counted from 0, while IDs count from 1: index 12 is client C13.
    QSet<int> nameless;
    // In the order of arrival, with pages that were answered by a failure included.
    QList<int> pagesAsked;

private:
    FakeReply answer(const RecordedRequest& r)
    {
        const int page = element(r, "PN").toInt();
        const int size = element(r, "PS").toInt();
        // Noted before the checks below, so a request with the wrong path or protocol shows up
        // here as well.
        pagesAsked << page;
        if (r.path != QLatin1String("/report-frontend/mobileHttpServlet") || protocolOf(r) != QLatin1String("my_recommend_query"))
            return reply(coded("my_recommend_query", -1, "wrong servlet"));
        // Taking the entry out makes the failure happen once, so a repeated request for the same
        // page gets its rows.
        if (failing.contains(page)) return failing.take(page);
        QByteArray rows;
        // With 25 clients and a size of 10, page 3 runs from 20 to 24 and gives five rows. Page 4
        // would start at 30, past the end, and gives none.
        for (int i = (page - 1) * size; i < qMin(page * size, clients_); ++i) {
            // Padded to two digits, so index 0 becomes C01 and index 24 becomes C25.
            const QByteArray id = QStringLiteral("C%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
            rows += "<REC><UID>" + id + "</UID>" + (nameless.contains(i) ? QByteArray() : "<UN>客户" + id + "</UN>") +
                    "<RN>1</RN><FIS><FI><SI>1</SI><THMV>100.5</THMV><CF>20</CF></FI></FIS></REC>";
        }
        // The rows on this page, as against the total sent beside it. Page 3 of 25 gives 25 - 20 =
        // 5; page 4 gives 25 - 30 = -5, which is raised to 0.
        const int count = qMax(0, qMin(page * size, clients_) - (page - 1) * size);
        return reply(xml("my_recommend_query",
                         "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>" + QByteArray::number(clients_) + "</TC><RC>" +
                             QByteArray::number(count) + "</RC>",
                         "<RESULTLIST>" + rows + "</RESULTLIST>"));
    }
    FakeHttpServer& server_;
    int clients_;
};

class DirectClientsTest : public MainPageSideScreensTest {
protected:
    // Builds the screen from the storyboard and returns after its first query has ended. Since it
    // returns a value it cannot use a fatal assertion, so a failed cast is reported and null comes
    // back.
    TradeManager_MyDirectVC* open()
    {
        auto* screen = qobject_cast<TradeManager_MyDirectVC*>(
            Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_MyDirectVC")));
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        push(screen);
        answered(screen);
        return screen;
    }
    // The page asks without the GUI thread waiting: its reply comes a few turns later.
    static void answered(TradeManager_MyDirectVC* screen)
    {
        // Call this after the query has been started: a screen that is not querying yet would pass
        // at once. A timeout fails the test but lets it run on.
        EXPECT_TRUE(pumpUntil([screen] { return !screen->isQuerying(); }, 30000));
        settle();
    }
    static QStringList shownIDs(TradeManager_MyDirectVC* screen)
    {
        QStringList ids;
        // The table has one section per client with a single row in it. A missing cell adds an
        // empty string, so the list is still as long as the section count.
        for (int s = 0; s < screen->mainTableView->numberOfSections(); ++s) {
            auto* cell = qobject_cast<TradeManager_MyDirectCell*>(screen->mainTableView->cellForRowAtIndexPath({s, 0}));
            ids << (cell ? cell->traderIDLabel->text() : QString());
        }
        return ids;
    }
    static QString toast(TradeManager_MyDirectVC* screen)
    {
        // Takes the last HUD that has a text, whether or not it is visible, and gives an empty
        // string when there is none.
        ProgressHUD* hud = nullptr;
        for (ProgressHUD* h : screen->findChildren<ProgressHUD*>())
            if (!h->text().isEmpty()) hud = h;
        return hud ? hud->text() : QString();
    }
    static void loadMore(TradeManager_MyDirectVC* screen)
    {
        // Triggers the footer as a pull at the end of the list would, then waits for the reply.
        screen->mainTableView->refreshFooter()->trigger();
        answered(screen);
    }
};

TEST_F(DirectClientsTest, AnEmptyFirstPageShowsTheEmptyStateAndNoToast)
{
    // The server must exist before open(), because the screen sends its first query while it is
    // being opened.
    DirectClientServer clients(trade, 0);
    auto* screen = open();
    EXPECT_EQ(shownTitle(screen), QStringLiteral("我的直客"));
    EXPECT_EQ(clients.pagesAsked, QList<int>{1});
    const RecordedRequest asked = trade.lastRequest();
    EXPECT_EQ(element(asked, "U"), QStringLiteral("T0001"));
    EXPECT_EQ(element(asked, "SI"), QStringLiteral("5501"));
    EXPECT_EQ(element(asked, "PS"), QStringLiteral("10"));
    EXPECT_TRUE(screen->directClients.isEmpty());
    EXPECT_TRUE(screen->headerView->isVisible());
    // The "no more data" toast belongs to loading further pages. An empty first page shows the
    // header view instead.
    EXPECT_TRUE(toast(screen).isEmpty());
    EXPECT_FALSE(screen->mainTableView->refreshHeader()->isRefreshing());
}

TEST_F(DirectClientsTest, PagesAppendUntilAnEmptyOneAndPullDownStartsAgain)
{
    // Three pages of 10, 10 and 5 rows.
    DirectClientServer clients(trade, 25);
    clients.nameless = {12};
    auto* screen = open();
    EXPECT_EQ(screen->directClients.size(), 10);
    EXPECT_FALSE(screen->headerView->isVisible());
    loadMore(screen);
    loadMore(screen);
    EXPECT_EQ(screen->directClients.size(), 25);
    EXPECT_EQ(screen->currentPage, 3);
    EXPECT_TRUE(toast(screen).isEmpty());

    // The page beyond the last is empty: said so, and the list and counter stay.
    loadMore(screen);
    // Page 4 was asked for, yet the counter below stays at 3 because the page brought nothing.
    EXPECT_EQ(clients.pagesAsked, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(toast(screen), QStringLiteral("没有更多数据了"));
    EXPECT_EQ(screen->currentPage, 3);
    EXPECT_EQ(shownIDs(screen).size(), 25);
    EXPECT_EQ(shownIDs(screen).last(), QStringLiteral("C25"));
    EXPECT_FALSE(screen->mainTableView->refreshFooter()->isRefreshing());

    // A client without a name: "--" for the name, its ID as it is. Nested fund rows are kept.
    auto* cell = qobject_cast<TradeManager_MyDirectCell*>(screen->mainTableView->cellForRowAtIndexPath({12, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->traderIDLabel->text(), QStringLiteral("C13"));
    EXPECT_EQ(cell->nameLabel->text(), QStringLiteral("--"));
    ASSERT_TRUE(screen->directClients.first()->fis);
    EXPECT_EQ(screen->directClients.first()->fis->fiArray.value(0)->positionTotalValue, QStringLiteral("100.5"));

    // A pull-down replaces the list: 10 rows are left, where appending would have made 35.
    screen->mainTableView->refreshHeader()->trigger();
    answered(screen);
    EXPECT_EQ(clients.pagesAsked.last(), 1);
    EXPECT_EQ(screen->currentPage, 1);
    EXPECT_EQ(shownIDs(screen).size(), 10);
    EXPECT_EQ(shownIDs(screen).first(), QStringLiteral("C01"));
}

TEST_F(DirectClientsTest, AFailedLoadMoreIsAskedAgainByTheNext)
{
    FakeReply dropped;
    dropped.dropConnection = true;
    struct Case {
        const char* name;
        FakeReply failure;
    } cases[] = {
        {"error reply", reply(coded("my_recommend_query", -3, "查询失败"))},
        {"transport failure", dropped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case and gone at the end of it, so the recorded pages start from an
        // empty list.
        DirectClientServer clients(trade, 25);
        clients.failing.insert(2, c.failure);
        auto* screen = open();
        loadMore(screen);
        EXPECT_EQ(screen->directClients.size(), 10);
        // The counter moves on success alone. Had it gone to 2 here, the next try would ask for
        // page 3, and C11 to C20 would be missing from the list.
        EXPECT_EQ(screen->currentPage, 1);
        EXPECT_FALSE(screen->mainTableView->refreshFooter()->isRefreshing());
        loadMore(screen);
        EXPECT_EQ(clients.pagesAsked, (QList<int>{1, 2, 2}));
        EXPECT_EQ(shownIDs(screen).size(), 20);
        // Index 10 is the first row of page 2, which shows that the repeated page was added behind
        // the first.
        EXPECT_EQ(shownIDs(screen).at(10), QStringLiteral("C11"));
        closeAlerts();
        nav->popViewController(false);
        settle();
    }
}

// The scheme, host and port of the entrance address are kept, while its path is replaced as a
// whole and its query dropped.
TEST_F(DirectClientsTest, TheServletIsOnTheEntranceAddressesHost)
{
    EXPECT_EQ(TradeManager_MyDirectVC::reportServletAddress(QStringLiteral("https://trade.example:8443/issue-frontend/mobileHttpServlet?x=1")),
              QStringLiteral("https://trade.example:8443/report-frontend/mobileHttpServlet"));
    // Without a port the scheme's own.
    EXPECT_EQ(TradeManager_MyDirectVC::reportServletAddress(QStringLiteral("http://trade.example/a/b")),
              QStringLiteral("http://trade.example/report-frontend/mobileHttpServlet"));
}

} // namespace
