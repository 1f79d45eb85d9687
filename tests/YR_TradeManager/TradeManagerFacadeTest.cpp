// Trade management's facade as the shell starts it.
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

class RecordingFrameWork : public ProtocolFrameWorkCommunicate {
public:
    ViewController* getSelectedMemberVC() override { return nullptr; }
    ViewController* gotoQuotationView(const CommodityVO& c) override
    {
        asked.append(c);
        return nullptr;
    }
    bool gotoTradeViewByTradeVO(const TradeVO&) override { return true; }
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override { return nullptr; }
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override { return nullptr; }
    bool gotoTradeViewByNavicationController(NavigationController*) override { return true; }
    QList<CommodityVO> asked;
};

class TradeManagerFacadeTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        TradeManagerCommunicate::registerScreens();
    }
    void TearDown() override
    {
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
};

TEST_F(TradeManagerFacadeTest, StartRecordIsCopiedIntoTheMemoryData)
{
    TradeManagerStartVO start;
    start.quilvr_tradewebURL = QStringLiteral("http://127.0.0.1:1/p");
    start.quilvrh_tradeURL = QStringLiteral("http://127.0.0.1:1/h");
    start.MEMBERID = QStringLiteral("3086");
    start.tradeManagerIndex = 2;
    auto bank = std::make_shared<OpenBankInfoVO>();
    bank->bankName = QStringLiteral("甲银行");
    start.openBankList = {bank};
    auto frameWork = std::make_shared<RecordingFrameWork>();
    auto facade = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(start, frameWork);
    auto m = TradeManager_MemoryData::getInstance();
    EXPECT_EQ(m->quilvrh_tradewebURL, QStringLiteral("http://127.0.0.1:1/h"));
    EXPECT_EQ(m->tradeManagerIndex, 2);
    EXPECT_EQ(m->tradeManagerCommunicate.lock(), facade);
    ASSERT_EQ(facade->getOstravelkinOpenBankList().size(), 1);
    EXPECT_EQ(facade->getOstravelkinOpenBankList().first()->bankName, QStringLiteral("甲银行"));

    TradeVO trade;
    trade.marketID = QStringLiteral("3086");
    trade.tradeModeID = QStringLiteral("4");
    trade.commodityID = QStringLiteral("A1");
    EXPECT_EQ(facade->gotoQuotation(trade), nullptr);
    ASSERT_EQ(frameWork->asked.size(), 1);
    EXPECT_EQ(frameWork->asked[0].marketId, QStringLiteral("3086"));
    EXPECT_EQ(frameWork->asked[0].hqMarketID, QStringLiteral(""));
    EXPECT_FALSE(frameWork->asked[0].kLine);
}

TEST_F(TradeManagerFacadeTest, OneSharedRootController)
{
    TradeManagerCommunicate facade;
    NavigationController* first = facade.gotoTradeManagerVC();
    ASSERT_TRUE(first);
    EXPECT_EQ(facade.gotoTradeManagerVC(), first);
    EXPECT_EQ(facade.gotoTradeView(TradeVO{}), first);
    delete first;
    NavigationController* second = facade.gotoTradeManagerVC();
    EXPECT_TRUE(second);
    delete second;
}

} // namespace
