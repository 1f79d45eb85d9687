// Trade management's facade as the shell starts it.
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/TestSupport.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "PlatformRecords/MarketSetConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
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

TEST_F(TradeManagerFacadeTest, AFreshMemoryDataFindsTheLivingRoot)
{
    TradeManagerCommunicate facade;
    NavigationController* root = facade.gotoTradeManagerVC();
    ASSERT_TRUE(root);
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->logonRootNav.data(), root);
    TradeManager_MemoryData::dispose();
    EXPECT_EQ(facade.gotoTradeManagerVC(), root);
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->logonRootNav.data(), root);
    delete root;
    EXPECT_FALSE(TradeManager_MemoryData::getInstance()->logonRootNav);
}

namespace platformUsers {

QStringList historyIDs()
{
    QStringList ids;
    for (const auto& r : TradeManager_MemoryDataCacheTools::getHistoryTradesArray()) ids << r->traderID;
    return ids;
}

QStringList boundIDs()
{
    QStringList ids;
    for (const auto& r : TradeManager_MemoryDataCacheTools::getBindingTradesArray()) ids << r->traderID;
    return ids;
}

void logOn(const char* trader)
{
    auto h = std::make_shared<TradeManager_HistoryTraderInfoVO>();
    h->marketID = QStringLiteral("3086");
    h->traderID = QString::fromLatin1(trader);
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(h);
    TradeManager_CurrentTraderInfoVO t;
    t.marketID = h->marketID;
    t.traderID = h->traderID;
    TradeManager_MemoryData::getInstance()->setLogonTrader(t);
}

// Binding with a fresh protection password, as the set-up and binding screens do.
void bind(const char* trader, const char* protection)
{
    TradeManager_BindingModel::protectionPasswordSet(QString::fromLatin1(protection));
    auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
    b->marketID = QStringLiteral("3086");
    b->traderID = QString::fromLatin1(trader);
    b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QStringLiteral("pw-") + b->traderID,
                                                                      QString::fromLatin1(protection));
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
}

} // namespace platformUsers

TEST_F(TradeManagerFacadeTest, EachPlatformUserKeepsTheirOwnTraderFilesAndNobodysStayWhereTheyWere)
{
    using namespace platformUsers;
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    TradeManagerStartVO start;   // nobody logged on to the platform
    auto market = std::make_shared<MarketVO>();
    market->marketID = QStringLiteral("3086");
    start.allMarketInfoArray = {market};
    auto facade = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(
        start, std::make_shared<RecordingFrameWork>());
    auto store = [] { return TradeManager_MemoryData::getInstance(); };
    const QString folder = Paths::documents() + QStringLiteral("/TradeManagerFile/");

    logOn("H0");
    // Where every user's files lay in earlier versions.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("(null)HistoryTradesInfos")));

    TradeManagerCommunicate::changePlatformUser(QStringLiteral("alice"));
    EXPECT_TRUE(historyIDs().isEmpty());
    logOn("A1");
    bind("A1", "111111");
    EXPECT_EQ(store()->bindingPassword(), QStringLiteral("111111"));

    TradeManagerCommunicate::changePlatformUser(QStringLiteral("bob"));
    // Nothing of alice's: no history, no binding, no session, no protection password.
    EXPECT_TRUE(historyIDs().isEmpty());
    EXPECT_TRUE(boundIDs().isEmpty());
    EXPECT_FALSE(store()->isOpenBinding());
    EXPECT_TRUE(store()->logonTradersWithServerDic().isEmpty());
    EXPECT_TRUE(store()->bindingPassword().isEmpty());
    EXPECT_EQ(store()->allMarketInfoArray.size(), 1);   // the start values stay
    logOn("B1");
    bind("B1", "222222");

    TradeManagerCommunicate::changePlatformUser(QStringLiteral("alice"));
    EXPECT_EQ(historyIDs(), QStringList{QStringLiteral("A1")});
    ASSERT_EQ(boundIDs(), QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(store()->isOpenBinding());
    const auto aliceBound = TradeManager_MemoryDataCacheTools::getBindingTradesArray().first();
    EXPECT_TRUE(aliceBound->tradePassword(QStringLiteral("222222")).isNull());
    EXPECT_EQ(aliceBound->tradePassword(QStringLiteral("111111")), QStringLiteral("pw-A1"));

    TradeManagerCommunicate::changePlatformUser(QString());
    EXPECT_EQ(historyIDs(), QStringList{QStringLiteral("H0")});
    EXPECT_TRUE(boundIDs().isEmpty());
    TradeManagerCommunicate::changePlatformUser(QStringLiteral("bob"));
    EXPECT_EQ(historyIDs(), QStringList{QStringLiteral("B1")});
    EXPECT_EQ(boundIDs(), QStringList{QStringLiteral("B1")});
    TradeManagerCommunicate::waitForLogoffs();
}

TEST_F(TradeManagerFacadeTest, UserNamesMakeFileNamesOfTheirOwnInsideTheFolder)
{
    const QString folder = Paths::documents() + QStringLiteral("/TradeManagerFile/");
    // Names that a plain replacement of separators would send out of the folder, or
    // onto another user's (or nobody's) files.
    const QStringList names{QStringLiteral("a/b"),   QStringLiteral("a_b"),   QStringLiteral("a%2Fb"), QStringLiteral("../x"),
                            QStringLiteral("..%2Fx"), QStringLiteral("(null)"), QStringLiteral("张三"),  QStringLiteral("a\nb"),
                            QStringLiteral("~x"),     QString(300, QLatin1Char('q')), QString(301, QLatin1Char('q'))};
    QSet<QString> seen{TradeManager_WriteToFile::bindingFilePath(QString())};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = TradeManager_WriteToFile::bindingFilePath(name);
        ASSERT_TRUE(path.startsWith(folder));
        const QString file = path.mid(folder.size());
        EXPECT_FALSE(file.contains(QLatin1Char('/')));
        EXPECT_FALSE(file.startsWith(QLatin1Char('.')));
        EXPECT_LE(file.toUtf8().size(), 255);
        EXPECT_FALSE(seen.contains(path));
        seen.insert(path);
    }
    // Plain names stay readable; an empty name is nobody.
    EXPECT_EQ(TradeManager_WriteToFile::bindingFilePath(QStringLiteral("u1")), folder + QStringLiteral("u1BindingTradesInfos"));
    EXPECT_EQ(TradeManager_WriteToFile::bindingFilePath(QStringLiteral("")), TradeManager_WriteToFile::bindingFilePath(QString()));
}

} // namespace
