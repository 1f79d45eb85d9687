/*
 * Checks the module's board profile and board screens against a scripted servlet, with no exchange
 * running. Pick orders built by the profile go out through a real transport, and the servlet's
 * record of each order is then compared element by element with what was put in. The other tests
 * read user defaults back by literal key after a store through the profile, and compare the
 * classes of the screens that the storyboard makes. The fixture installs a reachable network probe
 * before each test and clears it afterwards.
 */
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "HttpTrade/NetworkProbe.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");

class DirectSellM6BoardTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The probe is shared by the whole process, not held by the fixture, so TearDown has to
        // clear it or the next test would inherit it.
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
    }
    void TearDown() override
    {
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Only the kind varies. With kind "1" it equals buySellSign, so a swap of the two would pass
    // unnoticed; the round with "2" is the one that would show it.
    Listing_BoardProfile::PickOrder pick(const char* kind) const
    {
        Listing_BoardProfile::PickOrder o;
        o.traderID = QStringLiteral("ds01");
        o.sessionID = QStringLiteral("6601");
        o.commodityID = QStringLiteral("120001");
        o.buySellSign = QStringLiteral("1");
        o.contractTransferSign = QLatin1String(kind);
        o.price = QStringLiteral("268.025");
        o.quantity = QStringLiteral("4");
        o.listingNumber = QStringLiteral("7100001");
        return o;
    }
    ProtocolServlet servlet;
};

} // namespace

TEST_F(DirectSellM6BoardTest, APickIsAnOrderOfOrderModeTwoNamingTheListing)
{
    servlet.script(QStringLiteral("order"), {protocolResult(QStringLiteral("order"), 0, QStringLiteral("委托成功"))});
    HttpTrade transport(servlet.url(kTradePath));
    const Listing_BoardProfile& profile = directSellM6BoardProfile();
    for (const char* kind : {"1", "2"}) {
        SCOPED_TRACE(kind);
        const auto request = profile.makePickOrder(pick(kind));
        // A pick is an action: it goes on the action road, as the listings' sheet sends it.
        const auto reply = runOnWorker([&] { return transport.awaitAction<ResponseVO>(std::shared_ptr<const RequestVO>(request)); });
        // Stops the test here on a failed exchange, because the next statement dereferences the
        // reply.
        ASSERT_TRUE(reply.ok());
        const ResponseResultVO* result = profile.pickOrderResult(*reply.reply);
        ASSERT_NE(result, nullptr) << "the module's order reply";
        EXPECT_EQ(result->retCode(), 0);
        // In the second round this has to read the newer order, since OC is then expected to be
        // "2".
        const auto sent = [&](const char* element) { return servlet.element(QStringLiteral("order"), QLatin1String(element)); };
        EXPECT_EQ(sent("U"), "ds01");
        EXPECT_EQ(sent("SI"), "6601");
        EXPECT_EQ(sent("COI"), "120001");
        EXPECT_EQ(sent("BS"), "1");
        EXPECT_EQ(sent("OC"), QLatin1String(kind));
        // A transfer closes by the server's choice; a contract leaves the mode empty.
        EXPECT_EQ(sent("CM"), QLatin1String(kind) == QLatin1String("2") ? QStringLiteral("1") : QString(""));
        // The price goes out as the text it came in, with all three decimals: 268.025, not 268.03.
        EXPECT_EQ(sent("OP"), "268.025");
        EXPECT_EQ(sent("OQ"), "4");
        EXPECT_EQ(sent("BT"), "0");
        EXPECT_EQ(sent("OPT"), "2");
        EXPECT_EQ(sent("PN"), "7100001");
    }
}

TEST_F(DirectSellM6BoardTest, CustomCommoditiesStayUnderTheHandOffKey)
{
    const Listing_BoardProfile& profile = directSellM6BoardProfile();
    // Stored with the higher number first, so the comparison below also proves that the list keeps
    // its order and is not sorted.
    Listing_CustomCommodities::store(profile, {QStringLiteral("120002"), QStringLiteral("120001")});
    // The direct-sell M3 module reads the list under this very name.
    EXPECT_EQ(UserDefaults::standard().list(QStringLiteral("DirectSellM6_CustomCommodityID")),
              (QVariantList{QStringLiteral("120002"), QStringLiteral("120001")}));
}

TEST_F(DirectSellM6BoardTest, TheBoardStoryboardMakesTheModulesClasses)
{
    // Registration comes before the storyboard is asked for any of these screens.
    DirectSellM6_TradeInterface::registerScreens();
    const QString board = QStringLiteral("DirectSellM6_CommodityPage");
    const struct {
        const char* identifier;
        const char* className;
    } screens[] = {{"DirectSellM6_AllOrCustomCommodityFrameVC", "qorv::DirectSellM6_AllOrCustomCommodityFrameVC"},
                   {"DirectSellM6_AllOrCustomCommodityVC", "qorv::DirectSellM6_AllOrCustomCommodityVC"},
                   {"DirectSellM6_BuyOrSellCommodityDetailFrameVC", "qorv::DirectSellM6_BuyOrSellCommodityDetailFrameVC"},
                   {"DirectSellM6_CommodityDetailVC", "qorv::DirectSellM6_CommodityDetailVC"}};
    for (const auto& s : screens) {
        std::unique_ptr<ViewController> made(Storyboard::instantiate(board, QLatin1String(s.identifier)));
        ASSERT_TRUE(made) << s.identifier;
        // className() names the most derived class that has its own meta-object, so a screen made
        // as the shared base class would fail here even though it behaves alike.
        EXPECT_STREQ(made->metaObject()->className(), s.className);
    }
    // The frame's pages are the module's list screens.
    DirectSellM6_AllOrCustomCommodityFrameVC frame;
    frame.loadViewIfNeeded();
    // Page 1 is the custom list, which is why isAllCommodityVC() must be false below; the frame's
    // view is loaded before it is told to turn pages.
    frame.goToTargetPageWithIndex(1);
    ASSERT_NE(frame.listPage(1), nullptr);
    EXPECT_STREQ(frame.listPage(1)->metaObject()->className(), "qorv::DirectSellM6_AllOrCustomCommodityVC");
    EXPECT_FALSE(frame.listPage(1)->isAllCommodityVC());
}
