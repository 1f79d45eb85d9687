// The time-bargain module's withdraw page, query menu and query screens: made under the
// module's storyboard names, as the module's classes, with the module's menu.
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_QueryClasses.h"
#include "M6TradeTemplate/Queries/M6Trade_AccountTexts.h"
#include "M6TradeTemplate/Queries/M6Trade_InfoQueryVCs.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Registration is repeated before each test, since the screens below are made purely from their
// storyboard names.
class TimebargainM6QueryScreensTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        TimebargainM6_TradeInterface::registerScreens();
    }
};

TEST_F(TimebargainM6QueryScreensTest, ScreensAreMadeUnderTheirStoryboardNames)
{
    // Several identifiers, such as FundInfoVC, carry no module prefix while the class made from
    // them does. The storyboard name is what ties such a short identifier to this module.
    const struct {
        const char* storyboard;
        const char* identifier;
        const char* className;
    } screens[] = {
        {"TimebargainM6_WithdrawOrderPage", "TimebargainM6_WithdrawOrderVC", "qorv::TimebargainM6_WithdrawOrderVC"},
        {"TimebargainM6_InfoQueryPage", "TimebargainM6_QueryListVC", "qorv::TimebargainM6_QueryListVC"},
        {"TimebargainM6_InfoQueryPage", "CommodityInfoVC", "qorv::TimebargainM6_CommodityInfoVC"},
        {"TimebargainM6_InfoQueryPage", "FundInfoVC", "qorv::TimebargainM6_FundInfoVC"},
        {"TimebargainM6_InfoQueryPage", "TimebargainM6_DealSummaryVC", "qorv::TimebargainM6_DealSummaryVC"},
        {"TimebargainM6_InfoQueryPage", "DealDetailVC", "qorv::TimebargainM6_DealDetailVC"},
        {"TimebargainM6_InfoQueryPage", "OrderInfoVC", "qorv::TimebargainM6_OrderInfoVC"},
        {"TimebargainM6_OrderPage", "TimebargainM6_OrderVC", "qorv::TimebargainM6_OrderVC"},
        {"TimebargainM6_InfoQueryPage", "TimebargainM6_OrderSummaryVC", "qorv::TimebargainM6_OrderSummaryVC"},
        {"TimebargainM6_InfoQueryPage", "TimebargainM6_OrderDetailVC", "qorv::TimebargainM6_OrderDetailVC"},
    };
    for (const auto& s : screens) {
        std::unique_ptr<ViewController> made(
            Storyboard::instantiate(QLatin1String(s.storyboard), QLatin1String(s.identifier)));
        ASSERT_NE(made, nullptr) << s.identifier;
        EXPECT_STREQ(made->metaObject()->className(), s.className);
    }
    // Made through the class's own maker this time, to show that the screen carries this module's
    // profile and not that of another module built on the same template.
    std::unique_ptr<TimebargainM6_OrderInfoVC> orders(TimebargainM6_OrderInfoVC::allocAndInitFromStoryboard());
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->profile().module.classPrefix, QStringLiteral("TimebargainM6_"));
}

TEST_F(TimebargainM6QueryScreensTest, MenuOfSevenEntriesInFourSections)
{
    const M6TradeProfile& p = timebargainM6Profile();
    ASSERT_EQ(p.queryPages.size(), 7);
    // The section sizes must add up to the number of pages: 2 + 2 + 1 + 2 = 7. The sections
    // therefore start at pages 0, 2, 4 and 5, and the last one holds pages 5 and 6.
    EXPECT_EQ(p.querySections, (QList<int>{2, 2, 1, 2}));
    // The first row of the last section opens the holding summary, the second the detail.
    EXPECT_EQ(p.queryPages.at(5).titleKey, QStringLiteral("orderSummary"));
    EXPECT_EQ(p.queryPages.at(5).screen.identifier, QStringLiteral("TimebargainM6_OrderSummaryVC"));
    EXPECT_EQ(p.queryPages.at(6).screen.identifier, QStringLiteral("TimebargainM6_OrderDetailVC"));
    for (const auto& page : p.queryPages) EXPECT_EQ(page.screen.storyboard, QStringLiteral("TimebargainM6_InfoQueryPage"));
    // The titles are keys, not text, so the key of one entry is looked up in the module's bundle
    // to show that it leads to the words a trader reads.
    EXPECT_EQ(p.module.bundle().localizedString(QStringLiteral("dealDetail")), QStringLiteral("成交明细"));
}

TEST_F(TimebargainM6QueryScreensTest, FilterPopupTakesTheModulesPictures)
{
    const M6Trade_SelectItems items = {{QStringLiteral("-1000"), QStringLiteral("全部")}, {QStringLiteral("1"), QStringLiteral("买入")}};
    TimebargainM6_LCSetView popup(QRect(305, 64, 80, 300), items);
    // The popup is offered 300 in height but takes only what its rows need: two items come to 70.
    // A longer list would need a different number here.
    EXPECT_EQ(popup.viewFrame().height(), 70);
    EXPECT_EQ(popup.listView()->numberOfRowsInSection(0), 2);
}

} // namespace

namespace {

// At the default width every caption of the commodity information's deposit and fee card
// is read whole ("买交收保证金算法", "买转让历史手续费", "交收手续费算法"), and its value keeps
// room beside it, in each module whose card shows them.
TEST_F(TimebargainM6QueryScreensTest, CommodityInfoCaptionsAreShownWholeAtTheDefaultWidth)
{
    // Both bundles are tried because each brings its own texts, and a caption that fits in one may
    // be too long in the other.
    for (const char* bundle : {"YR_TimebargainM6Bundle", "DirectSellM6Bundle"}) {
        SCOPED_TRACE(bundle);
        M6Trade_FieldGrid card(Bundle(QLatin1String(bundle)), QStringLiteral("DepositAndFeeCell"),
                               M6Trade_AccountTexts::commodityDepositAndFeeKeys(), 2, false);
        card.resize(390, 345);
        card.show();   // a hidden card is laid out only when it shows
        settle();
        // A long amount is put in one field only, as the hardest case for the room beside a
        // caption. The other fields are checked for width alone.
        card.matchDataWith({{QStringLiteral("buySettleDeposit"), QStringLiteral("1,234,567.89")}});
        for (const QString& key : M6Trade_AccountTexts::commodityDepositAndFeeKeys()) {
            const Label* caption = card.caption(key);
            ASSERT_NE(caption, nullptr) << qPrintable(key);
            // The text's width in the font the label reports as effective must not exceed the
            // label, otherwise the end of the caption would be cut off.
            EXPECT_LE(QFontMetricsF(caption->effectiveFont()).horizontalAdvance(caption->text()), caption->width())
                << qPrintable(caption->text()) << " is cut";
            EXPECT_GE(card.label(key)->width(), 60) << qPrintable(key) << ": its value keeps room";
            // A QRect's right edge is x + width - 1, so a caption at 10 that is 90 wide ends at 99
            // and a value starting at 100 passes.
            EXPECT_LE(caption->geometry().right(), card.label(key)->x()) << qPrintable(key) << ": no overlap";
        }
        // The captions could be made to fit by squeezing the values, so the long amount is
        // measured as well and must also be shown whole.
        const Label* amount = card.label(QStringLiteral("buySettleDeposit"));
        EXPECT_LE(QFontMetricsF(amount->effectiveFont()).horizontalAdvance(amount->text()), amount->width());
    }
}

} // namespace
