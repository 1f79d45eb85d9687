// The F10 profile under the detail screen's minute line: its address with escaped IDs,
// no profile when the host does not show it, the page let through only while a load of
// ours is on, the height of a finished page, the retry row of a failed one, and the
// first-use guide.
#include "ChartTestSupport.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/Controller/Quotation_DetailF10.h"
#include "Quotation/Controller/Quotation_DetailGuide.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/WebPage.h"
#include "support/UiTestSupport.h"

#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

TEST(CommodityDetailF10Address, IdsArePathSegments)
{
    // Each ID must come out as exactly one path segment. In "../x" the slash turns into %2F, so
    // the dots stay part of a longer name and do not climb a level in the path.
    const struct {
        const char* name;
        const char* market;
        const char* commodity;
        const char* address;
    } rows[] = {
        {"plain IDs", "31", "AU9999", "http://fs.example/f/commodity/F10/31/AU9999/detail.html"},
        {"a slash and dots stay inside their segment", "31", "../x", "http://fs.example/f/commodity/F10/31/..%2Fx/detail.html"},
        {"a query or fragment cannot start", "3?a=1", "A#b", "http://fs.example/f/commodity/F10/3%3Fa%3D1/A%23b/detail.html"},
        {"spaces and Chinese", "3 1", "黄金", "http://fs.example/f/commodity/F10/3%201/%E9%BB%84%E9%87%91/detail.html"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QUrl url = Quotation_DetailF10View::address(QStringLiteral("http://fs.example/f/"), QString::fromUtf8(row.market),
                                                          QString::fromUtf8(row.commodity));
        // The fully encoded form is compared because the default text form of a QUrl may show
        // characters such as 黄金 decoded, which would hide whether they were escaped.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QLatin1String(row.address));
        EXPECT_TRUE(url.query().isEmpty());
    }
}

// Swaps the web page for a fake whose loads end only when a test calls finishLoad, so the states
// before, during and after a load can be checked one by one. Both members are QPointers: they turn
// null when the object is deleted elsewhere.
class CommodityDetailF10Test : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // The factory has to be in place before open(), as the screen asks for its page while it
        // is being built.
        WebPage::setFactory([this](QWidget* parent) {
            auto* page = new FakeWebPage(parent);
            pages << page;
            return page;
        });
        memory()->fsUrl = QStringLiteral("http://fs.example/");
        memory()->setCurMarketID(QStringLiteral("31"));
    }
    void TearDown() override
    {
        // The screen goes first, while the factory and the base fixture's state still exist. If a
        // test has already deleted it, the QPointer is null and the delete does nothing.
        delete screen.data();
        // The factory captures this fixture, so it must not stay installed once the fixture is
        // gone.
        WebPage::setFactory({});
        ChartFixture::TearDown();
    }
    // Host settings such as showF10 are set before this call. It replaces the pointer without
    // deleting the previous screen, so a test that opens twice deletes the first one itself.
    void open()
    {
        screen = new Quotation_CommodityDetailVC;
        screen->resize(390, 700);
        screen->show();
        ASSERT_TRUE(pumpUntil([&] { return screen->minLineMainView() != nullptr; }));
    }
    QList<QPointer<FakeWebPage>> pages;
    QPointer<Quotation_CommodityDetailVC> screen;
};

} // namespace

TEST_F(CommodityDetailF10Test, HiddenByTheHostNothingIsAsked)
{
    memory()->showF10 = false;
    open();
    EXPECT_FALSE(screen->minLineTableView());
    EXPECT_TRUE(pages.isEmpty());
    // With no profile there is no header to make room for, and the minute line takes the full
    // page.
    EXPECT_EQ(screen->minLineMainView()->geometry(), QRect(0, 0, screen->pageWidth(), screen->pageHeight()));
}

TEST_F(CommodityDetailF10Test, ThePageLoadsUnderTheMinuteLineAndStaysPut)
{
    memory()->showF10 = true;
    open();
    ASSERT_TRUE(screen->minLineTableView());
    ASSERT_EQ(pages.size(), 1);
    FakeWebPage* page = pages.first();
    const int h = screen->pageHeight();
    EXPECT_EQ(screen->minLineMainView()->height(), h - 30) << "room for the header";
    EXPECT_EQ(page->loadedUrls(), QList<QUrl>{QUrl(QStringLiteral("http://fs.example/commodity/F10/31/AU/detail.html"))});
    EXPECT_EQ(page->lastTimeoutMs(), 10000);

    // A redirect while our load is on goes ahead.
    EXPECT_TRUE(page->requestNavigation(QUrl(QStringLiteral("http://fs.example/commodity/F10/31/AU/index.html"))));
    // The height answer is prepared before the load finishes, because the page is measured after
    // that. The measured value arrives later, hence the wait below.
    page->setScriptResult(QStringLiteral("document.body.offsetHeight"), 2000);
    page->finishLoad(true);
    Quotation_DetailF10View* f10 = screen->f10View();
    ASSERT_TRUE(pumpUntil([&] { return f10->webHeight() == 2000; }));
    EXPECT_FALSE(f10->webShouldRequest());
    // The sum is minute line, header and profile. With h = 600 that is 570 + 30 + 2000 = 2600.
    EXPECT_EQ(screen->minLineTableView()->widget()->height(), h - 30 + 30 + 2000) << "the table scrolls the whole page";
    // A link inside the loaded profile goes nowhere.
    EXPECT_FALSE(page->requestNavigation(QUrl(QStringLiteral("http://elsewhere.example/"))));

    // A short page keeps a row of the chart page's height.
    page->setScriptResult(QStringLiteral("document.body.offsetHeight"), 100);
    f10->load(page->url());
    page->finishLoad(true);
    // The wait is on the flag because the height still holds 2000 from the first load and could
    // not show that the second one is done.
    ASSERT_TRUE(pumpUntil([&] { return !f10->webShouldRequest(); }));
    // The measured 100 is raised to h, whereas the 2000 above was kept as it was.
    EXPECT_EQ(f10->webHeight(), h);
}

TEST_F(CommodityDetailF10Test, AFailedLoadOffersARetry)
{
    memory()->showF10 = true;
    open();
    ASSERT_EQ(pages.size(), 1);
    FakeWebPage* page = pages.first();
    Quotation_DetailF10View* f10 = screen->f10View();
    // No waiting follows, so the retry row has to be up by the time finishLoad returns.
    page->finishLoad(false);
    EXPECT_EQ(f10->webHeight(), 45);
    EXPECT_TRUE(f10->retryButton()->isVisible());
    EXPECT_EQ(f10->retryButton()->title(), QStringLiteral("加载失败,请点击重试!"));
    f10->retryButton()->click();
    EXPECT_FALSE(f10->retryButton()->isVisible());
    // One address comes from opening the screen and one from the retry.
    ASSERT_EQ(page->loadedUrls().size(), 2);
    EXPECT_EQ(page->loadedUrls().last(), page->loadedUrls().first()) << "the same address again";
}

TEST_F(CommodityDetailF10Test, LandscapeShowsTheMinuteLineAlone)
{
    memory()->showF10 = true;
    open();
    ASSERT_TRUE(screen->minLineTableView());
    screen->resize(800, 390);
    settle();
    EXPECT_FALSE(screen->minLineTableView()->isVisible());
    // Turning moves the same minute line view out of the table and into the other scroll area, so
    // its parent is checked as well as its size.
    EXPECT_EQ(screen->minLineMainView()->parentWidget(), screen->allDetailScrowView()->widget());
    EXPECT_EQ(screen->minLineMainView()->geometry(), QRect(0, 0, screen->pageWidth(), screen->pageHeight()));
    EXPECT_FALSE(screen->bottomMenuView()->isVisible()) << "no bottom bar in landscape";
    // Turning back must undo the move, including the 30 kept free for the header.
    screen->resize(390, 700);
    settle();
    EXPECT_TRUE(screen->minLineTableView()->isVisible());
    EXPECT_EQ(screen->minLineMainView()->height(), screen->pageHeight() - 30);
}

// Whether the guide, drawn over a black screen, shows more than its dark veil: its pictures
// are white.
bool drawsPictures(Quotation_DetailGuideView* guide)
{
    QImage canvas(guide->size(), QImage::Format_ARGB32);
    // A new QImage has undefined content, so the black has to be painted first. A dark veil over
    // it stays far below the lightness limit of 200, which only the pictures pass.
    canvas.fill(Qt::black);
    guide->render(&canvas);
    // Looking at every second pixel both ways reads a quarter of the image and still hits any
    // bright patch of 2 by 2.
    for (int y = 0; y < canvas.height(); y += 2)
        for (int x = 0; x < canvas.width(); x += 2)
            if (canvas.pixelColor(x, y).lightness() > 200) return true;
    return false;
}

// The first-use guide, which lives on the same screen.
TEST_F(CommodityDetailF10Test, TheGuideTakesOneOrTwoTapsAndOnlyTheLastMarksItSeen)
{
    const struct {
        const char* name;
        const char* signalMarketID;
        int taps;
    } rows[] = {
        {"no single market: the share guide is a second step", "-1", 2},
        {"a single market: one tap", "3086", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The flag outlives a screen, and the last tap of the previous row has set it, so each row
        // starts by clearing it.
        Quotation_NSUserDefaultsTools::setGuidePageTapped(false);
        memory()->signalMarketID = QLatin1String(row.signalMarketID);
        open();
        ASSERT_TRUE(pumpUntil([&] { return screen->guidePageView() != nullptr; }));
        QPointer<Quotation_DetailGuideView> guide = screen->guidePageView();
        EXPECT_TRUE(drawsPictures(guide)) << "the veil shows what to do, not darkness alone";
        // Runs for all taps but the last: once for "-1", where taps is 2, and not at all for
        // "3086".
        for (int tap = 1; tap < row.taps; ++tap) {
            guide->advance();
            EXPECT_TRUE(guide->showsShareGuide());
            EXPECT_TRUE(drawsPictures(guide)) << "the share step";
            EXPECT_FALSE(Quotation_NSUserDefaultsTools::firstGuidePageTapped());
        }
        guide->advance();
        settle();
        // The QPointer reads null only once the guide is really deleted, which settle() leaves
        // time for.
        EXPECT_FALSE(guide);
        EXPECT_TRUE(Quotation_NSUserDefaultsTools::firstGuidePageTapped());
        delete screen.data();
        // Seen: not shown again.
        open();
        // An absence cannot be waited for, so the loop runs for a fixed time in which the guide
        // could have appeared.
        pumpFor(300);
        EXPECT_FALSE(screen->guidePageView());
        delete screen.data();
    }
}

TEST_F(CommodityDetailF10Test, LeavingBeforeTheLastTapShowsTheGuideAgain)
{
    Quotation_NSUserDefaultsTools::setGuidePageTapped(false);
    open();
    ASSERT_TRUE(pumpUntil([&] { return screen->guidePageView() != nullptr; }));
    QPointer<Quotation_DetailGuideView> guide = screen->guidePageView();
    // Turning the screen removes the guide without a tap, and the flag must stay unset.
    screen->resize(800, 390);   // turned
    settle();
    EXPECT_FALSE(guide);
    EXPECT_FALSE(Quotation_NSUserDefaultsTools::firstGuidePageTapped());
    delete screen.data();
    open();
    // A fresh screen reads the unset flag and brings the guide back.
    EXPECT_TRUE(pumpUntil([&] { return screen->guidePageView() != nullptr; }));
}
