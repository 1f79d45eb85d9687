// The page opened from outside the screens, and the server-update page on the same
// web-page screen.
#include "AccountFixture.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_ServerUpdateVC.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/View/LoadFailView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebPage.h"

using namespace qorv;
using namespace qorv::test;

namespace {

using Page = Framework_MainPageRemoteNotificationVC;

// The tests run on FakeWebPage, which records the addresses asked of it and finishes a load only
// when a test calls finishLoad(), so success, failure and retry are all decided here.
class RemotePageTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // The factory has to be in place before a page is built, and TearDown puts an empty one
        // back so that later tests do not get the fake.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        CustomMarket_MemoryData::GetInstance()->quilvr_detailURL = QStringLiteral("http://127.0.0.1:9/d");
    }
    void TearDown() override
    {
        WebPage::setFactory({});
        AccountTest::TearDown();
    }
    // The page presented over a screen, as the main tab bar does.
    Page* present(const QString& link, bool presented = true)
    {
        auto* host = show(new ViewController);
        auto* page = new Page;
        // The link and the flag are set before the page is presented, so both are there when it
        // appears and settle() leaves a finished first attempt.
        page->setUrlStrFromRemote(link);
        page->setPresented(presented);
        host->presentViewController(page, false);
        settle();
        return page;
    }
    // Null when the page's view is not the fake, hence the ASSERT in the first test that uses it.
    static FakeWebPage* web(Page* page) { return qobject_cast<FakeWebPage*>(page->webView()); }
};

TEST_F(RemotePageTest, LinksLoadWholeOrOnTheDetailServer)
{
    const struct {
        const char* link;
        const char* loaded;   // empty: nothing loads and the failure view shows
    } cases[] = {
        {"https://ads.example/a?b=1", "https://ads.example/a?b=1"},
        {"/ad/1.html", "http://127.0.0.1:9/d/ad/1.html"},
        {"/ad/2.html\n", "http://127.0.0.1:9/d/ad/2.html"},
    };
    for (const auto& c : cases) {
        Page* page = present(QString::fromLatin1(c.link));
        ASSERT_TRUE(web(page));
        EXPECT_EQ(web(page)->loadedUrls(), QList<QUrl>{QUrl(QString::fromLatin1(c.loaded))}) << c.link;
        EXPECT_EQ(web(page)->lastTimeoutMs(), 60000);
        EXPECT_FALSE(page->failView()) << c.link;
        // The window takes its screens with it, so the next round's present() does not meet a page
        // of this one.
        delete window.data();
        settle();
    }
}

TEST_F(RemotePageTest, OnlyWebAddressesLoad)
{
    CustomMarket_MemoryData::GetInstance()->quilvr_detailURL = QString();
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "ftp://files.example/x"}) {
        Page* page = present(QString::fromLatin1(link));
        EXPECT_TRUE(web(page)->loadedUrls().isEmpty()) << link;
        // A refused link shows the failure view at once, without any finishLoad(false).
        EXPECT_TRUE(page->failView()) << link;
        // A link inside a loaded page is held to the same rule.
        EXPECT_FALSE(web(page)->requestNavigation(QUrl(QString::fromLatin1(link)))) << link;
        delete window.data();
        settle();
    }
}

TEST_F(RemotePageTest, EmptyAddressLoadsNothingAndShowsTheCloseButton)
{
    Page* page = present(QString());
    EXPECT_TRUE(web(page)->loadedUrls().isEmpty());
    // An empty address is not a failure: there is no retry to offer, and the close button is what
    // a presented page gives instead.
    EXPECT_FALSE(page->failView());
    EXPECT_TRUE(page->closeButton()->isVisibleTo(page));
    delete window.data();
    settle();
    // A page that was not presented has nothing to dismiss, so the same empty address shows no
    // close button.
    page = present(QString(), false);
    EXPECT_FALSE(page->closeButton()->isVisibleTo(page));
}

TEST_F(RemotePageTest, FailureOffersARetryAndTitleComesFromThePage)
{
    Page* page = present(QStringLiteral("/ad/3.html"));
    web(page)->finishLoad(false);
    settle();
    ASSERT_TRUE(page->failView());
    EXPECT_TRUE(page->failView()->isVisibleTo(page));
    page->failView()->reloadButton()->click();
    settle();
    // The list holds the first attempt and the retry; the retry must ask for the completed
    // address, not the bare "/ad/3.html".
    EXPECT_EQ(web(page)->loadedUrls().size(), 2);
    EXPECT_EQ(web(page)->loadedUrls().last(), QUrl(QStringLiteral("http://127.0.0.1:9/d/ad/3.html")));
    EXPECT_FALSE(page->failView());

    // The title is read by script once the load succeeds, so the script's result is set before
    // finishLoad(true), and the label is waited for.
    web(page)->setScriptResult(QStringLiteral("document.title"), QStringLiteral("开户活动"));
    web(page)->finishLoad(true);
    ASSERT_TRUE(pumpUntil([page] { return !page->titleLabel()->text().isEmpty(); }));
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("开户活动"));
}

TEST_F(RemotePageTest, CloseButtonDismissesThePage)
{
    // The QPointer turns null when the page is destroyed, which proves more than that it is
    // hidden. The host is fetched before the click, while the page can still be asked for it.
    QPointer<Page> page = present(QStringLiteral("/ad/4.html"));
    ViewController* host = page->presentingViewController();
    ASSERT_TRUE(host);
    page->closeButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return page.isNull(); }));
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(RemotePageTest, ServerUpdatePageLoadsOnlyWebAddresses)
{
    // The file address must leave the list empty, the web address must load exactly once.
    for (const auto& [url, loads] : {std::pair{"http://127.0.0.1:9/update.html", true}, std::pair{"file:///tmp/x.html", false}}) {
        auto* update = new CustomMarket_ServerUpdateVC;
        update->setURL(QString::fromLatin1(url));
        show(update);
        auto* page = qobject_cast<FakeWebPage*>(update->webView());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->loadedUrls().size(), loads ? 1 : 0) << url;
        delete window.data();
        settle();
    }
}

} // namespace
