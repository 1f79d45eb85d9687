// The module's gallery pictures show their screens as a trader sees them: the frames with
// their real pages, no loading indicator left over the content (nothing answers the
// queries a picture's screens send), and a title in every bar.
#include "FrameworkInterface/PlaceholderViewController.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "TimebargainM6/TimebargainM6_OrderEntry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "support/UiTestSupport.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The gallery's entries are shared by the whole process, so they are cleared after each test and
// the next one does not find this module's pictures.
class TimebargainM6GalleryTest : public QorvTest {
protected:
    void TearDown() override
    {
        Gallery::clear();
        QorvTest::TearDown();
    }
};

TEST_F(TimebargainM6GalleryTest, EveryPictureShowsItsScreenFilledUnderATitle)
{
    Gallery::clear();
    registerTimebargainM6Gallery();
    // Counts the pictures whose title bar was really checked, since the loop passes over those
    // that have none.
    int framed = 0;
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        std::unique_ptr<QWidget> shot(e.make());
        ASSERT_TRUE(shot);
        shot->resize(390, 844);
        shot->show();
        // Lets the shown widget finish its layout and queued work. Placeholders and indicators are
        // looked for afterwards, when the pages are in place.
        settle();
        EXPECT_TRUE(shot->findChildren<PlaceholderViewController*>().isEmpty()) << "a page is a placeholder";
        for (ModuleBaseVC* screen : shot->findChildren<ModuleBaseVC*>()) {
            EXPECT_FALSE(screen->isActivityIndicatorShown()) << screen->metaObject()->className();
        }
        // A hidden progress view may stay in the tree; only a visible one would cover the content.
        for (ProgressHUD* hud : shot->findChildren<ProgressHUD*>()) EXPECT_FALSE(hud->isVisible());
        auto* window = qobject_cast<MainWindow*>(shot.get());
        auto* nav = window ? qobject_cast<NavigationController*>(window->rootViewController()) : nullptr;
        // The title check applies only to a picture that is a window with a visible navigation bar
        // and one of the module's screens on top. Single views and bare cells have no title to
        // show and are skipped here, after the checks above.
        if (!nav || nav->isNavigationBarHidden() || !qobject_cast<ModuleBaseVC*>(nav->topViewController())) continue;
        ++framed;
        NavigationBar* bar = nav->navigationBar();
        // Either kind of title will do: plain text, or a title view that is actually visible.
        EXPECT_TRUE(!bar->titleText().isEmpty() || (bar->titleView() && bar->titleView()->isVisible())) << "an empty title bar";
    }
    // Guards against a loop that skips everything and still passes: at least eleven pictures must
    // have reached the title check.
    EXPECT_GT(framed, 10);
}

TEST_F(TimebargainM6GalleryTest, TheFramesShowTheirFirstPagesFilled)
{
    Gallery::clear();
    registerTimebargainM6Gallery();
    QHash<QString, GalleryEntry> entries;
    // Keyed by name, so each block below can make one picture without depending on the order of
    // registration.
    for (const GalleryEntry& e : Gallery::entries()) entries.insert(e.name, e);
    {
        std::unique_ptr<QWidget> shot(entries.value(QStringLiteral("TimebargainM6_MainFrameVC")).make());
        shot->show();
        settle();
        // The page is looked up by the module's own class, so a placeholder or another class in
        // its place would not be found. It must also be visible, because a frame may hold pages it
        // is not showing.
        auto* buy = shot->findChild<TimebargainM6_BuyOrderVC*>();
        ASSERT_TRUE(buy);
        EXPECT_TRUE(buy->isVisible());
    }
    {
        std::unique_ptr<QWidget> shot(entries.value(QStringLiteral("TimebargainM6_SettlementDeclarationFrameVC")).make());
        shot->show();
        settle();
        auto* offers = shot->findChild<TimebargainM6_SettlementInfoVC*>();
        ASSERT_TRUE(offers);
        EXPECT_TRUE(offers->isVisible());
        // The two rows come from the gallery's own data, as no server answers here, so the number
        // has to follow that data.
        EXPECT_EQ(offers->settlementInfoDataArray().size(), 2);
    }
}

// The commodity box's search key is drawn as a picture: the application font has no
// glyph for a magnifier and drew an empty box in its place.
TEST_F(TimebargainM6GalleryTest, TheOrderFormsSearchKeyIsAPictureNotAMissingGlyph)
{
    // The demo market is set up before the forms are made, so that they have data to open with.
    timebargainM6Gallery::demoMarket();
    for (const bool buy : {true, false}) {
        // The two classes are unrelated pointer types to the conditional operator, so both sides
        // are cast to the common base.
        ViewController* page = buy ? static_cast<ViewController*>(new TimebargainM6_BuyOrderVC)
                                   : static_cast<ViewController*>(new TimebargainM6_SellOrderVC);
        std::unique_ptr<QWidget> window(timebargainM6Gallery::inWindow(page));
        // The cell exists only once the page's view has been built, so the view is loaded before
        // the search for it.
        page->loadViewIfNeeded();
        auto* cell = page->findChild<M6Trade_OrderCell*>();
        ASSERT_TRUE(cell);
        Button* search = cell->searchBtn();
        EXPECT_FALSE(search->image().isNull());
        const QFontMetrics metrics(search->titleFont());
        // Every character left in the title must have a glyph in the button's own font. An empty
        // title passes, since the picture alone is then the key.
        for (QChar c : search->title()) EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    }
}

} // namespace
