// The direct-sell M3 board on a fake trade server: a pick's "order_submit" document on both
// listing sides and kinds, the custom list shared with the M6 generation, and the board
// session read from the module's memory.
#include "DirectSellM3Fixture.h"
#include "../ListingKit/ListingProfileTables.h"
#include "DirectSellM3/DirectSellM3_Board.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "platform/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/ProgressHUD.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class DirectSellM3BoardTest : public DirectSellM3Test {
protected:
    Listing_BoardProfile::PickOrder pick(const char* side, const char* kind) const
    {
        Listing_BoardProfile::PickOrder o;
        o.traderID = u("ds01");
        o.sessionID = u("6601");
        o.commodityID = u("A1");
        o.buySellSign = QLatin1String(side);
        o.contractTransferSign = QLatin1String(kind);
        o.price = u("10.050");
        o.quantity = u("4");
        o.listingNumber = u("7100001");
        return o;
    }
};

} // namespace

// A pick goes out as an "order_submit" of order mode "2" naming the listing; only a transfer
// names the close method, and the price is the listing's own text. It goes on the action
// road, as the listings' sheet sends it.
TEST_F(DirectSellM3BoardTest, APickIsAnOrderSubmitOfOrderModeTwoNamingTheListing)
{
    const Listing_BoardProfile& profile = directSellM3BoardProfile();
    HttpTrade transport(url());
    const struct {
        const char* side;
        const char* kind;
        const char* method;
    } cases[] = {{"1", "1", ""}, {"1", "2", "1"}, {"2", "1", ""}, {"2", "2", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + "/" + c.kind);
        servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0, u("委托成功"))});
        const auto request = profile.makePickOrder(pick(c.side, c.kind));
        const auto reply = runOnWorker([&] { return transport.awaitAction<ResponseVO>(std::shared_ptr<const RequestVO>(request)); });
        ASSERT_TRUE(reply.ok());
        const ResponseResultVO* result = profile.pickOrderResult(*reply.reply);
        ASSERT_NE(result, nullptr) << "the module's order reply";
        EXPECT_EQ(result->retCode(), 0);
        const auto sent = [&](const char* element) { return servlet.element(u("order_submit"), QLatin1String(element)); };
        EXPECT_EQ(sent("U"), u("ds01"));
        EXPECT_EQ(sent("S_I"), u("6601"));
        EXPECT_EQ(sent("C_I"), u("A1"));
        EXPECT_EQ(sent("B_S"), QLatin1String(c.side));
        EXPECT_EQ(sent("S_B"), QLatin1String(c.kind));
        EXPECT_EQ(sent("C_M"), QLatin1String(c.method));
        EXPECT_EQ(sent("P"), u("10.050"));
        EXPECT_EQ(sent("Q"), u("4"));
        EXPECT_EQ(sent("OPT"), u("2"));
        EXPECT_EQ(sent("PN"), u("7100001"));
    }
    // Another protocol's reply is not the pick's.
    ResponseVO other;
    EXPECT_EQ(profile.pickOrderResult(other), nullptr);
}

// Both generations keep one list under one name: what this module marks the M6 board reads,
// and what the M6 board stored shows here.
TEST_F(DirectSellM3BoardTest, CustomMarksShareTheM6GenerationsList)
{
    const Listing_BoardProfile& profile = directSellM3BoardProfile();
    const QString key = u("DirectSellM6_CustomCommodityID");
    Listing_CustomCommodities::store(profile, {u("A3"), u("A1")});
    EXPECT_EQ(UserDefaults::standard().list(key), (QVariantList{u("A3"), u("A1")}));
    UserDefaults::standard().setValue(key, QVariantList{u("B7"), u("A1"), u("B2")});
    EXPECT_EQ(Listing_CustomCommodities::read(profile), (QStringList{u("B7"), u("A1"), u("B2")}));
}

// The board reads the module's session: its commodities with status, breed and trade mode,
// the firm's breeds, the listing mode as it acts, trader and session.
TEST_F(DirectSellM3BoardTest, TheBoardSessionReadsTheModulesMemory)
{
    servlet.script(u("query_commodity"),
                   {betaRows("query_commodity",
                             u("<REC><CO_I>A1</CO_I><CO_N>大红袍</CO_N><STA>0</STA><B_T_M>1</B_T_M><B_I>7</B_I></REC>"
                               "<REC><CO_I>A3</CO_I><CO_N>普洱</CO_N><STA>2</STA><B_T_M>0</B_T_M><B_I>9</B_I></REC>"))});
    scriptConfig(u("2"), u("0"));
    DirectSellM3_TradeInterface entry;
    const auto memory = setUp(entry);
    ASSERT_TRUE(memory);
    const Listing_BoardSession session = directSellM3BoardSession(memory);
    const QList<Listing_Commodity> commodities = session.commodities();
    ASSERT_EQ(commodities.size(), 2);
    EXPECT_EQ(commodities[0].commodityID, u("A1"));
    EXPECT_EQ(commodities[0].tradeMode, u("1"));
    EXPECT_EQ(commodities[0].breedID, u("7"));
    EXPECT_EQ(commodities[1].status, u("2"));
    EXPECT_EQ(session.directFirm(), QStringList{u("7")});
    EXPECT_EQ(session.mode(), u("2"));
    EXPECT_EQ(session.traderID(), u("ds01"));
    EXPECT_FALSE(session.commodity(u("A9")).has_value());
    // The frame's pages are this module's list screens: all, then custom.
    DirectSellM3_TradeInterface::registerScreens();
    DirectSellM3_AllOrCustomCommodityFrameVC frame;
    frame.loadViewIfNeeded();
    frame.goToTargetPageWithIndex(1);
    ASSERT_NE(frame.listPage(1), nullptr);
    EXPECT_STREQ(frame.listPage(1)->metaObject()->className(), "qorv::DirectSellM3_AllOrCustomCommodityVC");
    EXPECT_FALSE(frame.listPage(1)->isAllCommodityVC());
}

// This module confirms a mark with a passing toast on the window, in its own bundle's words.
TEST_F(DirectSellM3BoardTest, AMarkPassesAsAToastInTheModulesWords)
{
    const Listing_BoardProfile& profile = directSellM3BoardProfile();
    ASSERT_TRUE(profile.markNotice);
    profile.markNotice(profile.module.bundle().localizedString(u("addMyCommoditySuccess")));
    ProgressHUD* toast = ProgressHUD::find(nullptr);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), u("添加自选成功"));
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_EQ(profile.module.bundle().localizedString(profile.noDataKey), u("暂无数据"));
}

// The listing kit's tables under this market's rules: the all page in the last whole board's
// order and the custom page in stored order, a commodity shown once per listed record; the
// direct-firm list read as breeds; DA read as JSON text in any script; the chart's quantity
// unit as a seventh of the largest quantity divides.
TEST_F(DirectSellM3BoardTest, TheKitsTablesRunUnderThisMarketsRules)
{
    using ListingProfileTables::MarketRules;
    MarketRules rules;
    rules.rows = MarketRules::RowOrder::Board;
    rules.directFirm = Listing_DirectFirmMatch::BreedOnly;
    rules.utf8Listings = true;
    rules.fractionalQuantityUnit = true;
    ListingProfileTables::all(directSellM3BoardProfile(), rules);
}
