// The module's pictures: each container is drawn on the tab its picture is named for, with
// every page of its table, and asks no server.
#include "IssueM3/IssueM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Gallery.h"
#include "support/CaptionSweep.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Fills the gallery with this module's pictures for each test. The gallery is shared by the
// process, so it is cleared on both sides: entries left from elsewhere would fail the name checks,
// and entries left behind would reach other tests.
class IssueM3GalleryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Gallery::clear();
        registerIssueM3Gallery();
    }
    void TearDown() override
    {
        Gallery::clear();
        // Disposes the store of the module's profile, so no session state from drawing the
        // pictures carries over into the next test.
        SessionStore::disposeProfile(issueM3Profile().module);
        RetiredThreads::reapAll();
        settle();
        QorvTest::TearDown();
    }
};

} // namespace

TEST_F(IssueM3GalleryTest, EachContainerIsDrawnOnItsTab)
{
    // Maps each picture to its page count and selected tab: 5 trade pages, 3 query pages and 4
    // bill pages. A page added to a container's table changes the first number in both of its
    // rows.
    const QHash<QString, QPair<int, qint64>> expected = {
        {QStringLiteral("Issue_TradeMainViewController"), {5, 0}},
        {QStringLiteral("Issue_TradeMainViewController-cancel"), {5, 2}},
        {QStringLiteral("Issue_QueryMainViewController"), {3, 0}},
        {QStringLiteral("Issue_QueryMainViewController-placement"), {3, 1}},
        {QStringLiteral("Issue_BillMainViewController"), {4, 0}},
        {QStringLiteral("Issue_BillMainViewController-bills"), {4, 2}},
    };
    QStringList drawn;
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        // The next test skips exactly the entries kept here, so between them the two tests draw
        // every registered picture.
        if (!e.name.contains(QLatin1String("MainViewController"))) continue;
        ASSERT_TRUE(expected.contains(e.name));
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        auto* container = shot->findChild<IssueSale_MainViewController*>();
        ASSERT_TRUE(container);
        EXPECT_EQ(container->pageCount(), expected.value(e.name).first);
        EXPECT_EQ(container->selectVC(), expected.value(e.name).second);
        drawn << e.name;
    }
    // The loop can only judge pictures that exist; comparing the counts reveals an expected one
    // that was not registered.
    EXPECT_EQ(drawn.size(), expected.size());
}

// Each trading screen's picture shows that screen, named as the module names it.
TEST_F(IssueM3GalleryTest, EachTradingScreenIsDrawnUnderItsName)
{
    QStringList drawn;
    for (const GalleryEntry& e : Gallery::entries()) {
        if (e.name.contains(QLatin1String("MainViewController"))) continue;
        SCOPED_TRACE(e.name.toStdString());
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        bool found = false;
        // Looks among the descendants, since the screen sits inside the drawn widget. For
        // "Issue_ChangBillOwnerViewController-detail" the part before the dash is used, so the
        // class sought is qorv::Issue_ChangBillOwnerViewController.
        for (QWidget* w : shot->findChildren<QWidget*>())
            // A picture of a screen in a state is named "<screen>-<state>".
            if (QLatin1String(w->metaObject()->className()) == QStringLiteral("qorv::") + e.name.section(u'-', 0, 0))
                found = true;
        EXPECT_TRUE(found);
        drawn << e.name;
    }
    // These names are the minimum: a missing one fails, while further pictures are accepted as
    // long as each shows its own screen.
    for (const char* screen : {"Issue_BuyOrderVC", "Issue_SellOrderVC", "Issue_OrderCancelVC", "Issue_HoldingQueryVC",
                               "Issue_EnquiryViewController", "Issue_OrderQueryVC", "Issue_TradeQueryVC",
                               "Issue_HoldingDetailsQueryVC", "Issue_QueryCommodityVC", "Issue_FirmInfoVC",
                               "Issue_SearchViewController", "Issue_OneOrderViewController",
                               "Issue_SetBillPasswordViewController", "Issue_ChangBillOwnerViewController",
                               "Issue_ChangBillOwnerViewController-detail", "Issue_DeliveryWebViewController",
                               "Issue_DeliverOnlineViewController", "Issue_BillQueryViewController"})
        EXPECT_TRUE(drawn.contains(QLatin1String(screen))) << screen;
}

// A text the module's string table lacks shows its key: no picture shows one.
TEST_F(IssueM3GalleryTest, NoPictureShowsAStringKeyAsACaption)
{
    // Without this check an empty gallery would pass, as a sweep over no pictures finds no raw
    // keys.
    ASSERT_FALSE(Gallery::entries().isEmpty());
    const QStringList shown = rawKeyCaptionsOfGallery(QString());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}
