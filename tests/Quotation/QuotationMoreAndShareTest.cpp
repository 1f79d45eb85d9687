// The detail screen's "more" menu and the share panel and texts: the menu's height by
// rows, a choice and a touch outside; the share texts with and without a price and with
// no reference price, the link's encoding, and the messages of services not installed.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_MoreActionVC.h"
#include "Quotation/Controller/Quotation_ShareTools.h"
#include "Quotation/Controller/Quotation_ShareViewController.h"
#include "Quotation/QuotationCommunicate.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Fixture for the menu and the share texts. current() writes price, name and link base into the
// shared memory(), which the share tools read when asked, so a test calls it before each text it
// checks.
class QuotationMoreAndShareTest : public QuotationFixture {
protected:
    void TearDown() override
    {
        // Alerts close and settle() runs before the base fixture comes down, so that no presented
        // alert is left for the next test.
        AlertController::dismissPresentedAlerts();
        settle();
        // Screens registered here must not outlive the test: others pick the first detail screen.
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        QuotationFixture::TearDown();
    }
    // The current commodity "31"/"AU 9" with precision 2 (price step 0.01).
    static void current(float price, float reference)
    {
        auto m = memory();
        m->shareUrl = QStringLiteral("http://share.example");
        // The updater is empty: the market gets no name here, and none of the expected texts shows
        // one.
        m->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData&) {});
        // The code holds a space and an ampersand on purpose. The title must show them as they
        // are, while the link needs %20 and %26, or the ampersand would start a new parameter.
        const Quotation_CommodityInfo key(QStringLiteral("31"), QStringLiteral("AU 9&1"));
        m->setCurCommodityInfo(key);
        auto p = std::make_shared<Quotation_CommodityProperty>();
        p->marketID = key.marketID;
        p->commodityID = key.commodityID;
        p->commodityName = QStringLiteral("黄金");
        // The step of 0.01 gives the two decimals in the texts: 12.5 is shown as 12.50.
        p->minFloat = 0.01;
        m->setCommodityProperty(key, p);
        // Each call installs a fresh quote, so a case in a loop carries nothing over from the one
        // before.
        auto quote = std::make_shared<Quotation_Quote>();
        quote->curPrice = price;
        quote->yesterBalancePrice = reference;
        m->updateCommodityData(key, [&](Quotation_CommodityData& d) { d.quote = quote; });
    }
};

TEST_F(QuotationMoreAndShareTest, MenuHeightsChoiceAndOutsideTouch)
{
    // Two rows need 111.5. Twenty would need more than the screen allows and are capped at half
    // its height: 844 / 2 = 422.
    EXPECT_EQ(Quotation_MoreActionVC::menuHeight(2, 844), 111.5);
    EXPECT_EQ(Quotation_MoreActionVC::menuHeight(20, 844), 422);
    QWidget screen;
    screen.resize(390, 844);
    // The height of 0 passed in is not kept; it comes from the two titles. The list then sits 12
    // below the given top and is 4 narrower and 3 shorter than the menu: 130 - 4 = 126, 111.5 - 3
    // = 108.5.
    auto* menu = new Quotation_MoreActionVC(QRectF(250, 64, 130, 0), {"barBtn_Refresh", "barBtn_Share"}, &screen);
    EXPECT_EQ(menu->tableViewFrame().height(), 111.5);
    EXPECT_EQ(menu->listFrame(), QRectF(250, 76, 126, 108.5));
    QList<int> chosen;
    menu->setDidSelectRow([&](int row) { chosen << row; });
    ASSERT_EQ(menu->rowButtons().size(), 2);
    menu->rowButtons().at(1)->click();
    EXPECT_EQ(chosen, QList<int>({1}));
    EXPECT_TRUE(menu->isHidden());

    // The QPointer turns null when the menu is destroyed, so the check below proves deletion and
    // not mere hiding.
    QPointer<Quotation_MoreActionVC> other = new Quotation_MoreActionVC(QRectF(250, 64, 130, 0), {"barBtn_Share"}, &screen);
    other->setDidSelectRow([&](int row) { chosen << row; });
    // The menu must cover the screen to receive the touch: (20, 600) is inside it but left of the
    // list, which starts at x 250.
    other->resize(390, 844);
    tap(other, QPoint(20, 600));
    settle();
    EXPECT_FALSE(other);
    EXPECT_EQ(chosen, QList<int>({1}));
}

TEST_F(QuotationMoreAndShareTest, ShareTexts)
{
    struct Case {
        const char* name;
        float price, reference;
        QString title, desc;
    };
    // First case: 12.5 - 12 = 0.50, and 0.5 / 12 = 4.17 %. A price of 0 counts as none and dashes
    // all three values. A reference of 0 still gives a change, 3 - 0, but no rate, as that would
    // divide by zero.
    const QList<Case> cases = {
        {"a price against a reference", 12.5f, 12.0f, QStringLiteral("黄金(AU 9&1)\n最新价:12.50 涨跌:0.50 幅度:4.17%"),
         QStringLiteral("最新价:12.50\n涨跌:0.50 \n幅度:4.17%")},
        {"no price yet", 0, 12.0f, QStringLiteral("黄金(AU 9&1)\n最新价:-- 涨跌:-- 幅度:--"),
         QStringLiteral("最新价:--\n涨跌:-- \n幅度:--")},
        {"no reference: no rate", 3.0f, 0, QStringLiteral("黄金(AU 9&1)\n最新价:3.00 涨跌:3.00 幅度:--"),
         QStringLiteral("最新价:3.00\n涨跌:3.00 \n幅度:--")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current(c.price, c.reference);
        EXPECT_EQ(Quotation_ShareTools::getTitle(), c.title);
        EXPECT_EQ(Quotation_ShareTools::getDesc(), c.desc);
        // The link is built either way, its values encoded.
        EXPECT_EQ(Quotation_ShareTools::getUrl(), QStringLiteral("http://share.example/hq.html?marketID=31&commodityID=AU%209%261"));
    }
}

TEST_F(QuotationMoreAndShareTest, ServicesNotInstalledSayWhichAndThePanelReportsLater)
{
    QuotationCommunicate::registerScreens();
    current(12.5f, 12.0f);
    struct Case {
        int type;
        QString message;
    };
    const QList<Case> cases = {{0, QStringLiteral("您还没有安装微信")}, {1, QStringLiteral("您还没有安装微信")},
                               {2, QStringLiteral("您还没有安装微博")}, {3, QStringLiteral("您还没有安装QQ")},
                               {4, QStringLiteral("您还没有安装QQ")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Quotation_ShareTools::shareWithType(c.type);
        // The alert may appear after the call returns. The ASSERT also keeps the next line from
        // using a null alert.
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), c.message);
        // Without this the next round's wait would be met at once by the old alert and its old
        // message.
        AlertController::dismissPresentedAlerts();
        settle();
    }

    auto window = std::make_unique<MainWindow>();
    auto* root = new ViewController;
    window->setRootViewController(new NavigationController(root));
    window->show();
    QPointer<Quotation_ShareViewController> panel = qobject_cast<Quotation_ShareViewController*>(
        Storyboard::instantiate(QStringLiteral("Quotation_Share"), QStringLiteral("Quotation_ShareViewController")));
    ASSERT_TRUE(panel);
    QList<int> chosen;
    panel->setShareDelegate([&](int type) { chosen << type; });
    panel->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
    root->presentViewController(panel, false);
    settle();
    // A touch on the panel keeps it; the choice closes it and is reported later.
    tap(panel, panel->shareView()->geometry().center() + QPoint(0, 60));
    settle();
    ASSERT_TRUE(panel);
    panel->targetButtons().at(2)->click();
    // This must follow the click directly: once the event loop runs, the delayed report may
    // arrive.
    EXPECT_TRUE(chosen.isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return !chosen.isEmpty(); }));
    EXPECT_EQ(chosen, QList<int>({2}));
    settle();
    EXPECT_FALSE(panel);
    window.reset();
    settle();
}

} // namespace
