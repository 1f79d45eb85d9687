// Trader records and the user's trader files: what a trader finds again after a restart.
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "platform/KeychainItems.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

std::shared_ptr<TradeManager_HistoryTraderInfoVO> history(const char* market, const char* trader, const char* member)
{
    auto r = std::make_shared<TradeManager_HistoryTraderInfoVO>();
    r->marketID = QString::fromLatin1(market);
    r->traderID = QString::fromLatin1(trader);
    r->memberID = QString::fromLatin1(member);
    return r;
}

std::shared_ptr<TradeManager_BindingTraderInfoVO> bound(const char* market, const char* trader, const QString& pwd)
{
    auto r = std::make_shared<TradeManager_BindingTraderInfoVO>();
    r->marketID = QString::fromLatin1(market);
    r->traderID = QString::fromLatin1(trader);
    r->memberID = QStringLiteral("m1");
    r->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(r->traderID, pwd, QStringLiteral("123456"));
    return r;
}

class TraderFilesTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        configure({"3086", "3087"});
    }
    void TearDown() override
    {
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
    static void configure(std::initializer_list<const char*> markets)
    {
        auto store = TradeManager_MemoryData::getInstance();
        store->allMarketInfoArray.clear();
        for (const char* id : markets) {
            auto m = std::make_shared<MarketVO>();
            m->marketID = QString::fromLatin1(id);
            store->allMarketInfoArray.append(m);
        }
    }
    // A fresh session of the same user: nothing in memory, the files stay.
    static void restart(std::initializer_list<const char*> markets = {"3086", "3087"})
    {
        TradeManager_MemoryData::dispose();
        configure(markets);
    }
    static QStringList keys(const QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>& list)
    {
        QStringList out;
        for (const auto& r : list) out << r->getKey() + QLatin1Char('/') + r->memberID;
        return out;
    }
};

TEST_F(TraderFilesTest, HistoryKeepsFirstLogonOrderAndRefreshesTheMember)
{
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    EXPECT_FALSE(TraderManager_NSUserDefaultTools::isFirstLogonTowTrader());
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3087", "2002", "m1"));
    EXPECT_TRUE(TraderManager_NSUserDefaultTools::isFirstLogonTowTrader());
    TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(false);
    // The same account again, through another member: same place, new member, no flag.
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m9"));
    EXPECT_FALSE(TraderManager_NSUserDefaultTools::isFirstLogonTowTrader());

    restart();
    EXPECT_EQ(keys(TradeManager_MemoryDataCacheTools::getHistoryTradesArray()),
              (QStringList{"3086+1001/m9", "3087+2002/m1"}));
    // Same market and trader with another member are one account.
    EXPECT_TRUE(history("3086", "1001", "a")->isSameAccount(*history("3086", "1001", "b")));
}

TEST_F(TraderFilesTest, MarketsNoLongerConfiguredDropOutAndStayOut)
{
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3087", "2002", "m1"));
    restart({"3087"});
    EXPECT_EQ(keys(TradeManager_MemoryDataCacheTools::getHistoryTradesArray()), QStringList{"3087+2002/m1"});
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3087", "2003", "m1"));
    restart();
    EXPECT_EQ(keys(TradeManager_MemoryDataCacheTools::getHistoryTradesArray()),
              (QStringList{"3087+2002/m1", "3087+2003/m1"}));
}

TEST_F(TraderFilesTest, BoundPasswordRoundTripsAndSplitsAtTheFirstCommaOnly)
{
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("3086", "1001", QStringLiteral("pa,ss")));
    restart();
    const auto list = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->getKey(), QStringLiteral("3086+1001"));
    EXPECT_EQ(list[0]->memberID, QStringLiteral("m1"));
    EXPECT_EQ(list[0]->tradePassword(QStringLiteral("123456")), QStringLiteral("pa,ss"));
    EXPECT_NE(list[0]->tradePassword(QStringLiteral("654321")), QStringLiteral("pa,ss"));
    // The enciphered password never shows in a description.
    EXPECT_FALSE(list[0]->description().contains(list[0]->traderPWD));
    // Only the user may read the file.
    const auto perms = QFile::permissions(TradeManager_WriteToFile::bindingFilePath(QString()));
    EXPECT_EQ(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

TEST_F(TraderFilesTest, UnbindingTheLastTraderTurnsBindingOff)
{
    auto store = TradeManager_MemoryData::getInstance();
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("3086", "1001", QStringLiteral("p")));
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("3087", "2002", QStringLiteral("p")));
    const QString fund = TradeManager_WriteToFile::fundFilePath(QString());
    QFile(fund).open(QIODevice::WriteOnly);
    store->setBindingPassword(QStringLiteral("123456"));
    EXPECT_TRUE(store->isOpenBinding());

    TradeManager_MemoryDataCacheTools::unbindingOneTraders(*bound("3086", "1001", QStringLiteral("x")));
    EXPECT_TRUE(store->isOpenBinding());
    EXPECT_EQ(store->bindingPassword(), QStringLiteral("123456"));
    TradeManager_MemoryDataCacheTools::unbindingOneTraders(*bound("3087", "2002", QStringLiteral("x")));
    EXPECT_FALSE(store->isOpenBinding());
    EXPECT_TRUE(store->bindingPassword().isNull());
    EXPECT_FALSE(QFileInfo::exists(fund));
}

TEST_F(TraderFilesTest, NilAndEmptyBindingListsDiffer)
{
    auto store = TradeManager_MemoryData::getInstance();
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(
        QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>{});
    EXPECT_TRUE(store->isOpenBinding());
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(std::nullopt);
    EXPECT_FALSE(store->isOpenBinding());
}

TEST_F(TraderFilesTest, DeletingTheLastHistoryTraderDeletesEveryTraderFile)
{
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("3086", "1001", QStringLiteral("p")));
    TradeManager_MemoryDataCacheTools::deleteOneBindingTrader(*history("3086", "1001", "m1"));
    EXPECT_FALSE(QFileInfo::exists(TradeManager_WriteToFile::historyFilePath(QString())));
    EXPECT_FALSE(QFileInfo::exists(TradeManager_WriteToFile::bindingFilePath(QString())));
    EXPECT_TRUE(TradeManager_MemoryDataCacheTools::getHistoryTradesArray().isEmpty());
}

TEST_F(TraderFilesTest, DamagedFileReadsAsEmpty)
{
    const QString path = TradeManager_WriteToFile::historyFilePath(QString());
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\x01\x02garbage");
    file.close();
    restart();
    EXPECT_TRUE(TradeManager_MemoryDataCacheTools::getHistoryTradesArray().isEmpty());
}

TEST_F(TraderFilesTest, FileNamesStayInsideTheTraderFolder)
{
    const QString path = TradeManager_WriteToFile::historyFilePath(QStringLiteral("../../evil"));
    const QString folder = Paths::documents() + QStringLiteral("/TradeManagerFile/");
    ASSERT_TRUE(path.startsWith(folder));
    EXPECT_FALSE(path.mid(folder.size()).contains(QLatin1Char('/')));
}

TEST_F(TraderFilesTest, RandomKeyIsASecretAndRefreshTimeIsWholeSeconds)
{
    TraderManager_NSUserDefaultTools::setRandomKey(QStringLiteral("K-77"), QStringLiteral("3086"), QStringLiteral("1001"));
    EXPECT_EQ(TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(QStringLiteral("3086"), QStringLiteral("1001")),
              QStringLiteral("K-77"));
    EXPECT_TRUE(TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(QStringLiteral("3086"), QStringLiteral("1002")).isNull());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("3086_1001")));
    EXPECT_FALSE(test::readFile(UserDefaults::standard().filePath()).contains("K-77"));

    EXPECT_EQ(TraderManager_NSUserDefaultTools::getLastRefreshTime().toSecsSinceEpoch(), 0);
    TraderManager_NSUserDefaultTools::setLastRefreshTime(QDateTime::fromMSecsSinceEpoch(1'700'000'012'900));
    EXPECT_EQ(TraderManager_NSUserDefaultTools::getLastRefreshTime().toSecsSinceEpoch(), 1'700'000'012);
    TraderManager_NSUserDefaultTools::cleanUp();
    EXPECT_EQ(TraderManager_NSUserDefaultTools::getLastRefreshTime().toSecsSinceEpoch(), 0);
    EXPECT_EQ(TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(QStringLiteral("3086"), QStringLiteral("1001")),
              QStringLiteral("K-77"));
}

TEST_F(TraderFilesTest, LoggedOnRecordCopiesAreIndependentAndMaskTheSession)
{
    TradeManager_CurrentTraderInfoVO record;
    record.marketID = QStringLiteral("3086");
    record.traderID = QStringLiteral("1001");
    record.sessionID = QStringLiteral("99887766");
    record.checkTimeDic.insert(QStringLiteral("4"), QStringLiteral("100.000000"));
    record.saleMainTrader = std::make_shared<TraderVO>();
    record.saleMainTrader->batchGet = QStringLiteral("2");
    auto store = TradeManager_MemoryData::getInstance();
    store->setLogonTrader(record);
    auto copy = store->logonTrader(QStringLiteral("3086+1001"));
    ASSERT_TRUE(copy);
    copy->checkTimeDic.insert(QStringLiteral("4"), QStringLiteral("200.000000"));
    copy->saleMainTrader->batchGet = QStringLiteral("1");
    auto again = store->logonTrader(QStringLiteral("3086+1001"));
    EXPECT_EQ(again->checkTimeDic.value(QStringLiteral("4")), QStringLiteral("100.000000"));
    EXPECT_EQ(again->saleMainTrader->batchGet, QStringLiteral("2"));
    EXPECT_TRUE(store->updateLogonTrader(QStringLiteral("3086+1001"), [](TradeManager_CurrentTraderInfoVO& r) {
        r.retMessage = QStringLiteral("lost");
    }));
    EXPECT_EQ(store->logonTrader(QStringLiteral("3086+1001"))->retMessage, QStringLiteral("lost"));
    EXPECT_FALSE(again->description().contains(QStringLiteral("99887766")));
    EXPECT_TRUE(again->description().startsWith(QStringLiteral("marketID=3086,memberID=")));
    EXPECT_TRUE(again->description().contains(QStringLiteral(",traderID=1001,entranceTradeModelID=")));
}

} // namespace

namespace {

TEST_F(TraderFilesTest, DeviceIdentifierIsTheOneItemTheShellReadsToo)
{
    // The item as the shell leaves it: trade management answers the same identifier.
    KeychainItems::save(QStringLiteral("IKM_RGIXTTTL_KOJCMKYB"), {{QStringLiteral("KEY_PASSWORD"), QStringLiteral("iSHELL-1")}});
    EXPECT_EQ(TradeManager_SystemTools::getDevideID(), QStringLiteral("iSHELL-1"));
    // An emptied entry is replaced by a new identifier, kept from then on.
    KeychainItems::save(QStringLiteral("IKM_RGIXTTTL_KOJCMKYB"), {{QStringLiteral("KEY_PASSWORD"), QStringLiteral("")}});
    const QString made = TradeManager_SystemTools::getDevideID();
    EXPECT_TRUE(made.startsWith(QLatin1Char('i')) && made.size() == 37) << made.toStdString();
    EXPECT_EQ(TradeManager_SystemTools::getDevideID(), made);
}

TEST_F(TraderFilesTest, DeviceNamesByTradeManagementsOwnTable)
{
    struct Row {
        const char* machine;
        const char* name;
    } rows[] = {
        {"iPhone7,1", "iPhone 6p"},
        {"iPad4,8", "iPad mini 3"},
        {"x86_64", "Simulator"},
        {"iPhone8,1", "iPhone8,1"},   // newer than the table: unchanged
    };
    for (const Row& row : rows)
        EXPECT_EQ(TradeManager_SystemTools::deviceNameForMachine(QLatin1String(row.machine)), QLatin1String(row.name));
}

} // namespace
