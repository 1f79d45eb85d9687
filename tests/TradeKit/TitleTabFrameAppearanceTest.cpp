// A page the frame is asked for while the frame itself is coming back (a screen above it
// popped with animation asks on its way out) still appears: it asks its server and reads
// what was handed to it, and the page it replaces leaves.
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kFrameModule{QStringLiteral("FrameM3_"), QStringLiteral("4"), QStringLiteral("Frame_"),
                                 QStringLiteral("TradeKitBundle"), QStringLiteral("FrameM3"), QStringLiteral("FrameM3")};
const QString kChangePage = QStringLiteral("FrameM3_changePage");

// Counts its appearances, as a page's list counts its queries.
class AppearanceCountingPage : public ViewController {
public:
    int willAppear = 0, didAppear = 0, willDisappear = 0;

protected:
    void viewWillAppear(bool animated) override
    {
        ViewController::viewWillAppear(animated);
        ++willAppear;
    }
    void viewDidAppear(bool animated) override
    {
        ViewController::viewDidAppear(animated);
        ++didAppear;
    }
    void viewWillDisappear(bool animated) override
    {
        ViewController::viewWillDisappear(animated);
        ++willDisappear;
    }
};

// The frame over three counting pages, made at load; registering the pages first.
class AppearanceTestFrame : public TitleTabFrameVC {
public:
    AppearanceTestFrame() : TitleTabFrameVC(kFrameModule, {}, pages(), kChangePage, PageMaking::AllAtLoad) {}

private:
    static QList<Page> pages()
    {
        QList<Page> out;
        for (const char* id : {"FrameM3_BuyVC", "FrameM3_SellVC", "FrameM3_QueryVC"}) {
            Storyboard::registerScreen(QStringLiteral("FrameM3_Pages"), QLatin1String(id), [] { return new AppearanceCountingPage; });
            out.append({QLatin1String(id), QStringLiteral("FrameM3_Pages"), QLatin1String(id)});
        }
        return out;
    }
};

class TitleTabFrameAppearanceTest : public ScreenInWindowTest<AppearanceTestFrame> {
protected:
    AppearanceCountingPage* page(int i) const { return static_cast<AppearanceCountingPage*>(screen->pageController(i)); }
};

} // namespace

TEST_F(TitleTabFrameAppearanceTest, APageAskedForWhileTheFrameComesBackAppears)
{
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated pop" : "pop without animation");
        screen->buttonTitleClicked(2);
        settle();
        ASSERT_TRUE(page(2)->isAppeared());
        nav->pushViewController(new ViewController, false);
        settle();
        ASSERT_FALSE(page(2)->isAppeared()) << "covered by the pushed screen";
        const int sellBefore = page(1)->willAppear, queryLeft = page(2)->willDisappear;

        // As a holding's shortcut does: pop, then ask for the sell page in the same call.
        nav->popViewController(animated);
        ModuleNotifications::post(kFrameModule, kChangePage, QVariantMap{{QStringLiteral("buyOrSellFromHolding"), 1}});
        settle();

        EXPECT_EQ(screen->currentPage(), 1);
        EXPECT_TRUE(page(1)->isAppeared());
        EXPECT_EQ(page(1)->willAppear, sellBefore + 1) << "the sell page appears once";
        EXPECT_EQ(page(1)->didAppear, page(1)->willAppear);
        EXPECT_FALSE(page(2)->isAppeared()) << "the query page, hidden, does not stay appeared";
        EXPECT_EQ(page(2)->willDisappear, queryLeft + 1);
        EXPECT_FALSE(page(0)->isAppeared());
    }
}

TEST_F(TitleTabFrameAppearanceTest, TheFirstPageAppearsOnceWhenTheFrameFirstShows)
{
    EXPECT_EQ(screen->currentPage(), 0);
    EXPECT_TRUE(page(0)->isAppeared());
    EXPECT_EQ(page(0)->willAppear, 1);
    EXPECT_EQ(page(0)->didAppear, 1);
    EXPECT_EQ(page(1)->willAppear, 0);
}
