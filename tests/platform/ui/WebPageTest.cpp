#include "UiTestSupport.h"

#include "platform/ui/WebPage.h"
#include "support/FakeHttpServer.h"

#include <QPointer>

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

} // namespace
