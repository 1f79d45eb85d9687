// The time-bargain module's order-entry classes: each storyboard name makes the module's
// own class for its side, the entry hands the quick order panel its order and URL, and the
// gallery shows every order-entry screen.
#include "FrameworkInterface/ModuleRegistry.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "TimebargainM6/TimebargainM6_OrderEntry.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Registers the module's screens before each test, because a storyboard name can be turned into a
// class only after that, and empties the registry again afterwards.
class TimebargainM6OrderEntryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        TimebargainM6_TradeInterface::registerScreens();
    }
    void TearDown() override
    {
        // Pending events run while the registry is still filled, so late work from a screen does
        // not meet an empty one.
        settle();
        ModuleRegistry::reset();
        QorvTest::TearDown();
    }
};

} // namespace

TEST_F(TimebargainM6OrderEntryTest, StoryboardNamesMakeTheModulesClasses)
{
    // Each row pairs a storyboard and an identifier with the class expected from them. The class
    // is written with its namespace because Qt's meta-object reports it that way.
    const struct {
        const char* storyboard;
        const char* identifier;
        const char* className;
    } screens[] = {
        {"TimebargainM6_BuySellPage", "TimebargainM6_BuyOrderVC", "qorv::TimebargainM6_BuyOrderVC"},
        {"TimebargainM6_BuySellPage", "TimebargainM6_SellOrderVC", "qorv::TimebargainM6_SellOrderVC"},
        {"TimebargainM6_MainPage", "TimebargainM6_SearchVC", "qorv::TimebargainM6_SearchVC"},
        {"TimebargainM6_BuyAndSellInterfaceForQuotationVC", "TimebargainM6_BuyAndSellInterfaceForQuotationVC",
         "qorv::TimebargainM6_BuyAndSellInterfaceForQuotationVC"},
    };
    for (const auto& s : screens) {
        std::unique_ptr<ViewController> made(
            Storyboard::instantiate(QLatin1String(s.storyboard), QLatin1String(s.identifier)));
        ASSERT_TRUE(made) << s.identifier;
        // The meta-object names the class that was really made. A template base class returned in
        // its place would show its own name and fail, though it would still be a valid screen.
        EXPECT_STREQ(made->metaObject()->className(), s.className);
        EXPECT_EQ(made->objectName(), QLatin1String(s.identifier));
    }
    // The classes' own makers are tried as well as the storyboard. The sign tells the sides apart:
    // 1 for buying here, 2 for selling below.
    auto* buy = TimebargainM6_BuyOrderVC::allocAndInitFromStoryboard();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->sideTable().sign, QStringLiteral("1"));
    delete buy;
    auto* sell = TimebargainM6_SellOrderVC::allocAndInitFromStoryboard();
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->sideTable().sign, QStringLiteral("2"));
    delete sell;
}

TEST_F(TimebargainM6OrderEntryTest, TheEntryHandsThePanelItsOrderAndURL)
{
    OneOrderVO order;
    order.traderID = QStringLiteral("trader01");
    order.commodityID = QStringLiteral("AU9999");
    // Here 1 means sell, as the last check shows, whereas the sell page's sign is 2. The two
    // codings differ and must not be swapped.
    order.buyOrSell = 1;
    const QString url = QStringLiteral("http://127.0.0.1:9/timebargain-frontend-trade/mobileHttpServlet");
    // The panel comes back as a plain view controller that the caller owns, so it is held in a
    // smart pointer and cast only to look inside.
    std::unique_ptr<ViewController> panel(TimebargainM6_TradeInterface().getQuickTradeViewByTraderVO(order, url));
    auto* quick = qobject_cast<TimebargainM6_BuyAndSellInterfaceForQuotationVC*>(panel.get());
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->oneOrderVO().commodityID, QStringLiteral("AU9999"));
    EXPECT_EQ(quick->side(), M6OrderSide::Sell);
}

TEST_F(TimebargainM6OrderEntryTest, TheGalleryShowsTheOrderEntryScreens)
{
    Gallery::clear();
    registerTimebargainM6Gallery();
    QStringList names;
    for (const GalleryEntry& e : Gallery::entries()) names << e.name;
    // Only the presence of these names is checked, so the gallery may hold more pictures without
    // breaking the test.
    for (const char* name : {"TimebargainM6_BuyOrderVC", "TimebargainM6_SellOrderVC", "TimebargainM6_SearchVC",
                             "TimebargainM6_PriceNumberKeyboardView", "TimebargainM6_BuyAndSellInterfaceForQuotationVC"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // This fixture's TearDown leaves the gallery alone, so the test empties it itself.
    Gallery::clear();
}
