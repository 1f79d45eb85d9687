// The module's pictures: each container is drawn on the tab its picture is named for, with
// the tabs the pictured member's rights give, and asks no server.
#include "SaleM3/SaleM3_BillScreens.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"
#include "platform/ui/Storyboard.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/WebPage.h"
#include "support/CaptionSweep.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM3GalleryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Gallery::clear();
        // The pictures register the pages their containers make: none left by another test.
        for (const char* storyboard : {"SaleM3_IssueMain", "SaleM3_BillMain", "SaleM3_BillRegister"})
            Storyboard::remove(QLatin1String(storyboard));
        registerSaleM3Gallery();
        // The web pages' pictures draw into a recording page: no engine in this process.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    }
    void TearDown() override
    {
        Gallery::clear();
        WebPage::setFactory({});
        SessionStore::disposeProfile(saleM3Profile().module);
        RetiredThreads::reapAll();
        settle();
        QorvTest::TearDown();
    }
};

} // namespace

TEST_F(SaleM3GalleryTest, EachContainerIsDrawnOnItsTab)
{
    const QHash<QString, QPair<int, qint64>> expected = {
        {QStringLiteral("SaleM3_TradeMainViewController"), {5, 0}},
        {QStringLiteral("SaleM3_TradeMainViewController-holdings"), {5, 3}},
        {QStringLiteral("SaleM3_TradeMainViewController-SellingOnly"), {4, 1}},
        {QStringLiteral("SaleM3_AllCommodityMainViewController"), {2, 0}},
        {QStringLiteral("SaleM3_AllCommodityMainViewController-own"), {2, 1}},
        {QStringLiteral("SaleM3_QueryMainViewController"), {3, 0}},
        {QStringLiteral("SaleM3_QueryMainViewController-restock"), {3, 1}},
        {QStringLiteral("SaleM3_BillMainViewController"), {4, 0}},
        {QStringLiteral("SaleM3_BillMainViewController-costs"), {4, 3}},
        {QStringLiteral("SaleM3_BillMainViewController-bills"), {4, 2}},
    };
    QStringList drawn, screens;
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        if (!expected.contains(e.name)) {
            // A trading, query or listing-market screen: drawn under its class's name.
            const QString screen = e.name.section(QLatin1Char('-'), 0, 0);
            bool found = false;
            for (auto* vc : shot->findChildren<ViewController*>())
                found = found || QString::fromLatin1(vc->metaObject()->className()) == QStringLiteral("qorv::") + screen;
            EXPECT_TRUE(found);
            screens << screen;
            continue;
        }
        auto* container = shot->findChild<IssueSale_MainViewController*>();
        ASSERT_TRUE(container);
        EXPECT_EQ(container->pageCount(), expected.value(e.name).first);
        EXPECT_EQ(container->selectVC(), expected.value(e.name).second);
        if (e.name == QLatin1String("SaleM3_BillMainViewController-bills")) {
            EXPECT_TRUE(shot->findChild<SaleM3_BillQueryViewController*>()) << "the bill list, not a placeholder";
        }
        if (e.name == QLatin1String("SaleM3_QueryMainViewController-restock")) {
            EXPECT_TRUE(shot->findChild<SaleM3_ReissueCommodityVC*>()) << "the restock list, not a placeholder";
        }
        drawn << e.name;
    }
    EXPECT_EQ(drawn.size(), expected.size());
    // Every screen of the trading pages, the query menu, the listing market and the H5 pages
    // has a picture,
    // the ones no menu reaches included.
    for (const char* screen :
         {"SaleM3_BuyOrderVC", "SaleM3_SellOrderVC", "SaleM3_OrderCancelVC", "SaleM3_HoldingQueryVC",
          "SaleM3_EnquiryViewController", "SaleM3_FirmInfoVC", "SaleM3_QueryCommodityVC", "SaleM3_OrderQueryVC",
          "SaleM3_OrderSaleQueryVC", "SaleM3_TradeQueryVC", "SaleM3_TradeSumTradeVC", "SaleM3_GetOrderViewController",
          "SaleM3_PickTradeViewController", "SaleM3_HoldingDetailsQueryVC", "SaleM3_OneOrderViewController",
          "SaleM3_OrderListQuityVC", "SaleM3_DetilMainCommodityViewController", "SaleM3_SearchViewController",
          "SaleM3_DeliveryWebViewController",
          "SaleM3_BillRegisterViewController", "SaleM3_ChangBillOwnerViewController", "SaleM3_BillQueryViewController",
          "SaleM3_BIllLoadingCostViewController", "SaleM3_SetBillPasswordViewController",
          "SaleM3_DeliverOnlineViewController", "SaleM3_DeliverDetailViewController", "SaleM3_ChooseLabelViewController"})
        EXPECT_TRUE(screens.contains(QLatin1String(screen))) << screen;
}

// Each subscription screen's picture shows that screen, named as the module names it.
TEST_F(SaleM3GalleryTest, EachSubscriptionScreenIsDrawnUnderItsName)
{
    const QStringList subscription = {
        QStringLiteral("SaleM3_IssueCommodityVC"),         QStringLiteral("SaleM3_IssueOrderVC"),
        QStringLiteral("SaleM3_ReissueCommodityVC"),       QStringLiteral("SaleM3_ReissueCommoditySureVC"),
        QStringLiteral("SaleM3_QueryEnquiryViewController"), QStringLiteral("SaleM3_IssueOrderQueryVC"),
        QStringLiteral("SaleM3_IssueTradeQueryVC"),        QStringLiteral("SaleM3_HReissueCommodityVC")};
    QStringList drawn;
    for (const GalleryEntry& e : Gallery::entries()) {
        if (!subscription.contains(e.name)) continue;
        SCOPED_TRACE(e.name.toStdString());
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        bool found = false;
        for (QWidget* w : shot->findChildren<QWidget*>())
            if (QLatin1String(w->metaObject()->className()) == QStringLiteral("qorv::") + e.name) found = true;
        EXPECT_TRUE(found);
        drawn << e.name;
    }
    for (const QString& screen : subscription) EXPECT_TRUE(drawn.contains(screen)) << screen.toStdString();
}

// A text the module's string table lacks shows its key: no picture shows one.
TEST_F(SaleM3GalleryTest, NoPictureShowsAStringKeyAsACaption)
{
    ASSERT_FALSE(Gallery::entries().isEmpty());
    const QStringList shown = rawKeyCaptionsOfGallery(QString());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}
