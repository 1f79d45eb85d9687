#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"
#include "FrameworkInterface/PlaceholderViewController.h"


#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A page of the invented module that counts how often it is made and shown.
class CountingPage : public ViewController {
public:
    static inline int made = 0;
    CountingPage() { ++made; }
};

class M6TradeScreensTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        CountingPage::made = 0;
        Storyboard::registerScreen(QStringLiteral("AlphaM6_Pages"), QStringLiteral("AlphaM6_TwoVC"), [] { return new CountingPage; });
    }
    void TearDown() override
    {
        Storyboard::remove(QStringLiteral("AlphaM6_Pages"));
        M6SessionTest::TearDown();
    }
    // The frame shown in the window, first page `first`.
    M6Trade_MainFrameVC* showFrame(qint64 first)
    {
        auto* frame = new M6Trade_MainFrameVC(profile);
        frame->setFirstPageIndex(first);
        window->setRootViewController(new NavigationController(frame));
        settle();
        return frame;
    }
};

} // namespace

TEST_F(M6TradeScreensTest, CodeTablesAnswerTheirLabelsAndNothingAfterDispose)
{
    auto memory = startSession();
    const M6Trade_SelectItemsUtil util(profile);
    // The invented module's bundle has no texts: a label is its key.
    EXPECT_EQ(util.getOrderStatusSelectItemWithKey(QStringLiteral("3")), QStringLiteral("allTraded"));
    EXPECT_EQ(util.getDealModeSelectItemWithKey(QStringLiteral("4")), QStringLiteral("orderTrade"));
    EXPECT_EQ(util.getCommodityStatusSelectItemWithKey(QStringLiteral("0")), QStringLiteral("commodityState_valid"));
    EXPECT_EQ(util.getIsJoinMatchedTradeSelectItemWithKey(QStringLiteral("2")), QStringLiteral("notJoin"));
    const QString none = util.getOrderStatusSelectItemWithKey(QStringLiteral("6"));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.isNull()) << "an empty text, not a missing one";

    const M6Trade_SelectItems buySell = util.getBuySignSelectItems();
    const M6Trade_SelectItems withAll = util.addAllItemWithSelctItems(buySell);
    ASSERT_EQ(withAll.size(), 3);
    EXPECT_EQ(withAll.first().key, QStringLiteral("-1000"));
    EXPECT_EQ(withAll.first().displayText, QStringLiteral("all"));
    EXPECT_EQ(withAll.at(1).key, QStringLiteral("1"));
    EXPECT_EQ(buySell.size(), 2);

    util.dispose(*memory);
    EXPECT_EQ(util.getBuySignSelectItemWithKey(QStringLiteral("1")), QStringLiteral(""));
    EXPECT_EQ(util.addAllItemWithSelctItems(buySell).size(), 2) << "a plain copy without the all entry";
    util.initialize(*memory, memory->epoch());
    EXPECT_EQ(util.getBuySignSelectItemWithKey(QStringLiteral("2")), QStringLiteral("sellFlag"));
}

TEST_F(M6TradeScreensTest, TheFrameShowsItsFirstPageOnceAndARepeatedTapDoesNothing)
{
    startSession();
    auto* frame = showFrame(1);
    EXPECT_EQ(frame->currentPage(), 1);
    ASSERT_TRUE(frame->pageController(1));
    EXPECT_EQ(CountingPage::made, 1);
    EXPECT_TRUE(frame->pageController(1)->isVisible());
    EXPECT_EQ(frame->titleLabel(1)->textColor(), M6Trade_TitleTabFrameVC::kSelectedTitleColor);
    EXPECT_EQ(frame->titleLabel(0)->textColor(), QColor(Qt::black));
    // The underline sits under the middle of title 1.
    const QRect line = frame->titleBottomLineView()->geometry();
    EXPECT_NEAR(line.x() + line.width() / 2.0, frame->width() / 2.0, 1.0);

    // A tap on the shown page: not even a reload.
    frame->buttonTitleClicked(1);
    EXPECT_EQ(CountingPage::made, 1);
    // Pages not in the client yet say so; a page keeps its controller when left.
    frame->buttonTitleClicked(0);
    settle();
    EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(frame->pageController(0)));
    EXPECT_FALSE(frame->pageController(1)->isVisible());
    frame->titleButton(1)->click();
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
    EXPECT_EQ(CountingPage::made, 1);
    // A page that does not exist changes nothing.
    frame->buttonTitleClicked(3);
    frame->buttonTitleClicked(-1);
    EXPECT_EQ(frame->currentPage(), 1);
}

TEST_F(M6TradeScreensTest, AHoldingsRequestShowsTheOrderPageItNames)
{
    startSession();
    auto* frame = showFrame(0);
    EXPECT_EQ(frame->currentPage(), 0);
    NotificationCenter::defaultCenter().post(QStringLiteral("AlphaMain_changePage"),
                                             QVariantMap{{QStringLiteral("buyOrSellFromHolding"), 1},
                                                         {QStringLiteral("commodityIDFromHolding"), QStringLiteral("C2")}});
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
    // The time-bargain module's name reaches another module's frame not at all.
    NotificationCenter::defaultCenter().post(QStringLiteral("TimebargainTradeMainVC_changeChildVC"),
                                             QVariantMap{{QStringLiteral("buyOrSellFromHolding"), 0}});
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
}

TEST_F(M6TradeScreensTest, TitleAndTextsComeFromTheSession)
{
    startSession();
    auto* screen = new M6Trade_BaseVC(profile);
    window->setRootViewController(screen);
    settle();
    EXPECT_EQ(screen->getCommodityNameWithCommodityID(QStringLiteral("C4")), QStringLiteral("商品4"));
    EXPECT_EQ(screen->getCommodityNameWithCommodityID(QStringLiteral("C8")), QStringLiteral("C8"));
    EXPECT_EQ(M6Trade_BaseVC::stringFormatWithNumber(QStringLiteral("1234567.891")), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(M6Trade_BaseVC::stringWithString(QStringLiteral("0.0005"), QStringLiteral("1")), QStringLiteral("0.05%"));
    screen->setLogoTitle(QString());
    ASSERT_TRUE(screen->traderIdLabel());
    EXPECT_TRUE(screen->traderIdLabel()->text().contains(QStringLiteral("t1")));
}

