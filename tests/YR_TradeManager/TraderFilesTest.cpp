// Trader records and the user's trader files: what a trader finds again after a restart.
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "platform/KeychainItems.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "support/ConsoleCapture.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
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

// The four list files of a user, as a table: where each lies, the root key that holds
// its records, how the client reads it back, and one record of it as an earlier
// version archived it (one archive per record, by the record's coding keys).
struct ListFile {
    const char* name;
    QString (*path)(const QString&);
    const char* rootKey;   // the count key, or the fund dictionary's key
    const char* idKey;     // the coding key that tells the records apart
    std::function<void()> writeTwo;              // records of 1001 at 3086 and 2002 at 3087
    std::function<QStringList()> readBack;       // the identities read, in order
    std::function<KeyedArchive(const char* market, const char* id)> earlierRecord;
};

QList<ListFile> listFiles()
{
    auto market = [](const char* id) {
        auto m = std::make_shared<MarketVO>();
        m->marketID = QString::fromLatin1(id);
        m->marketName = QStringLiteral("M") + m->marketID;
        return m;
    };
    auto fund = [](const char* market, const char* trader) {
        auto f = std::make_shared<TradeManager_FundItemVO>();
        f->marketID = QString::fromLatin1(market);
        f->tradeID = QString::fromLatin1(trader);
        f->currentCapital = 1250.5;
        return f;
    };
    auto traderRecord = [](const char* m, const char* id) {
        KeyedArchive a;
        a.encodeString(QStringLiteral("keyMarketID"), QString::fromLatin1(m));
        a.encodeString(QStringLiteral("keyTraderID"), QString::fromLatin1(id));
        a.encodeString(QStringLiteral("keyMemberID"), QStringLiteral("m1"));
        return a;
    };
    return {
        {"history", &TradeManager_WriteToFile::historyFilePath, "HistoryTradesCount", "keyTraderID",
         [] {
             TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(
                 QList{history("3086", "1001", "m1"), history("3087", "2002", "m1")});
         },
         [] {
             QStringList ids;
             for (const auto& r : TradeManager_WriteToFile::getHistoryTradersInformation()) ids << r->traderID;
             return ids;
         },
         traderRecord},
        {"binding", &TradeManager_WriteToFile::bindingFilePath, "BindingTradesCount", "keyTraderID",
         [] {
             TradeManager_WriteToFile::setBindingTradersInformationWithTrader(
                 QList{bound("3086", "1001", QStringLiteral("p")), bound("3087", "2002", QStringLiteral("p"))});
         },
         [] {
             QStringList ids;
             for (const auto& r : TradeManager_WriteToFile::getBindingTradersInformation()) ids << r->traderID;
             return ids;
         },
         traderRecord},
        {"market history", &TradeManager_WriteToFile::marketHistoryFilePath, "MarketHistoryCount", "keyMarketID",
         [market] { TradeManager_WriteToFile::setMarketHistoryArray(QList{market("3086"), market("3087")}); },
         [] {
             QStringList ids;
             for (const auto& r : TradeManager_WriteToFile::getMarketHistoryArray()) ids << r->marketID;
             return ids;
         },
         [](const char* m, const char*) {
             KeyedArchive a;
             a.encodeString(QStringLiteral("keyMarketID"), QString::fromLatin1(m));
             a.encodeString(QStringLiteral("keyMarketName"), QStringLiteral("earlier"));
             return a;
         }},
        {"funds", &TradeManager_WriteToFile::fundFilePath, "fundDicKey", "tradeID",
         [fund] {
             TradeManager_WriteToFile::setFundItemsArray(
                 {{QStringLiteral("3086+1001"), fund("3086", "1001")}, {QStringLiteral("3087+2002"), fund("3087", "2002")}});
         },
         [] {
             QStringList ids;
             const auto items = TradeManager_WriteToFile::getFundItemsDic();
             for (auto it = items.begin(); it != items.end(); ++it) ids << it.key() + QLatin1Char('=') + it.value()->tradeID;
             return ids;
         },
         [](const char* m, const char* id) {
             KeyedArchive a;
             a.encodeString(QStringLiteral("marketID"), QString::fromLatin1(m));
             a.encodeString(QStringLiteral("tradeID"), QString::fromLatin1(id));
             a.encodeValue(QStringLiteral("currentCapital"), 88.5);
             return a;
         }},
    };
}

// What each file's reader answers for the records of 1001 at 3086 and 2002 at 3087.
QStringList expectedTwo(const ListFile& file)
{
    if (QLatin1String(file.name) == QLatin1String("market history")) return {"3086", "3087"};
    if (QLatin1String(file.name) == QLatin1String("funds")) return {"3086+1001=1001", "3087+2002=2002"};
    return {"1001", "2002"};
}

// The identities in a root archive as another reader of the layout would find them:
// record i under "rec<i>" up to the count, or the fund dictionary's entries.
QStringList rootIdentities(const QString& path, const ListFile& file)
{
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    if (!ok || archives.size() != 1) return {QStringLiteral("not one archive")};
    const KeyedArchive& root = archives.first();
    const QString key = QString::fromLatin1(file.rootKey);
    if (!root.contains(key)) return {QStringLiteral("no ") + key};
    QStringList ids;
    if (key == QLatin1String("fundDicKey")) {
        const QVariantMap items = root.decodeValue(key).toMap();
        for (auto it = items.begin(); it != items.end(); ++it)
            ids << it.key() + QLatin1Char('=') + it.value().toMap().value(QString::fromLatin1(file.idKey)).toString();
        return ids;
    }
    const int count = root.decodeValue(key).toInt();
    for (int i = 0; i < count; ++i)
        ids << root.decodeValue(QStringLiteral("rec%1").arg(i)).toMap().value(QString::fromLatin1(file.idKey)).toString();
    return ids;
}

TEST_F(TraderFilesTest, EachListFileIsOneKeyedArchiveWithACountAndNumberedRecords)
{
    for (const ListFile& file : listFiles()) {
        SCOPED_TRACE(file.name);
        file.writeTwo();
        const QString path = file.path(QString());
        EXPECT_EQ(rootIdentities(path, file), expectedTwo(file));
        restart();
        EXPECT_EQ(file.readBack(), expectedTwo(file));
    }
}

TEST_F(TraderFilesTest, FilesOfEarlierVersionsLoadAndAreRewrittenInTheKeyedLayout)
{
    for (const ListFile& file : listFiles()) {
        SCOPED_TRACE(file.name);
        const QString path = file.path(QString());
        // A third record of a market no longer configured: not returned, yet the
        // conversion keeps it in the file.
        ASSERT_TRUE(KeyedArchive::writeList(path, {file.earlierRecord("3086", "1001"), file.earlierRecord("3087", "2002"),
                                                   file.earlierRecord("9999", "3003")}));
        EXPECT_EQ(file.readBack(), expectedTwo(file));
        QStringList stored = expectedTwo(file);
        stored << (QLatin1String(file.name) == QLatin1String("market history") ? QStringLiteral("9999")
                   : QLatin1String(file.name) == QLatin1String("funds")        ? QStringLiteral("9999+3003=3003")
                                                                               : QStringLiteral("3003"));
        EXPECT_EQ(rootIdentities(path, file), stored);
        // Read again: now from the keyed layout, the same records.
        restart();
        EXPECT_EQ(file.readBack(), expectedTwo(file));
    }
    // The earlier form of the funds kept its amounts.
    EXPECT_EQ(TradeManager_WriteToFile::getFundItemsDic().value(QStringLiteral("3086+1001"))->currentCapital, 88.5);
}

TEST_F(TraderFilesTest, AnEarlierEmptyBindingListStaysAnOpenBinding)
{
    const QString path = TradeManager_WriteToFile::bindingFilePath(QString());
    ASSERT_TRUE(KeyedArchive::writeList(path, {}));
    EXPECT_TRUE(TradeManager_WriteToFile::getBindingTradersInformation().isEmpty());
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->isOpenBinding());
    const auto archives = KeyedArchive::readList(path);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(archives.first().decodeValue(QStringLiteral("BindingTradesCount")).toInt(), 0);
}

TEST_F(TraderFilesTest, MissingEmptyOrDamagedFilesReadAsNothing)
{
    auto root = [](const char* key, const QVariant& count, const QVariantMap& rec0) {
        KeyedArchive r;
        r.encodeValue(QString::fromLatin1(key), count);
        if (!rec0.isEmpty()) r.encodeValue(QStringLiteral("rec0"), rec0);
        return r;
    };
    struct Fault {
        const char* name;
        std::function<void(const QString& path, const ListFile& file)> make;
        int records;   // what the reader still finds
    };
    const Fault faults[] = {
        {"missing", [](const QString&, const ListFile&) {}, 0},
        {"empty", [](const QString& path, const ListFile&) { QFile(path).open(QIODevice::WriteOnly); }, 0},
        {"not an archive",
         [](const QString& path, const ListFile&) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("\x01\x02garbage that is no archive");
         },
         0},
        {"cut short",
         [](const QString& path, const ListFile& file) {
             file.writeTwo();
             const QByteArray whole = test::readFile(path);
             QFile f(path);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(whole.left(whole.size() / 2));
         },
         0},
        {"count without records",
         [root](const QString& path, const ListFile& file) {
             KeyedArchive::writeList(path, {root(file.rootKey, qlonglong(1) << 40, {})});
         },
         0},
        {"negative count",
         [root](const QString& path, const ListFile& file) {
             KeyedArchive::writeList(path, {root(file.rootKey, -5, {{QStringLiteral("x"), 1}})});
         },
         0},
        {"records that are not archives",
         [](const QString& path, const ListFile& file) {
             KeyedArchive r;
             r.encodeValue(QString::fromLatin1(file.rootKey), 2);
             r.encodeValue(QStringLiteral("rec0"), QStringLiteral("text"));
             r.encodeValue(QStringLiteral("rec1"), 7);
             KeyedArchive::writeList(path, {r});
         },
         0},
        {"a huge count over one record",
         [](const QString& path, const ListFile& file) {
             file.writeTwo();
             KeyedArchive r = KeyedArchive::readList(path).value(0);
             if (r.contains(QStringLiteral("fundDicKey"))) {
                 QVariantMap items = r.decodeValue(QStringLiteral("fundDicKey")).toMap();
                 items.remove(items.lastKey());
                 r.encodeValue(QStringLiteral("fundDicKey"), items);
             } else {
                 r.encodeValue(QString::fromLatin1(file.rootKey), qlonglong(1) << 40);
                 QVariantMap values = r.values();
                 values.remove(QStringLiteral("rec1"));
                 r.setValues(values);
             }
             KeyedArchive::writeList(path, {r});
         },
         1},
    };
    for (const ListFile& file : listFiles()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(file.name) + ", " + fault.name);
            const QString path = file.path(QString());
            QFile::remove(path);
            fault.make(path, file);
            restart();
            EXPECT_EQ(file.readBack().size(), fault.records);
        }
    }
}

TEST_F(TraderFilesTest, TheFolderIsPrivateAndAFailedWriteKeepsTheBoundTraders)
{
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    const auto folder = QFile::permissions(Paths::documents() + QStringLiteral("/TradeManagerFile"));
    EXPECT_EQ(folder & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther), 0);

    const QString path = TradeManager_WriteToFile::bindingFilePath(QString());
    TradeManager_WriteToFile::setBindingTradersInformationWithTrader(
        QList{bound("3086", "1001", QStringLiteral("p1")), bound("3087", "2002", QStringLiteral("p2"))});
    const QByteArray before = test::readFile(path);
    const QList one{bound("3086", "1001", QStringLiteral("p1"))};
    {
        // A disk that takes no more than a few bytes: the new list cannot be written.
        test::FileSizeLimit full(16);
        ASSERT_TRUE(full.active());
        TradeManager_WriteToFile::setBindingTradersInformationWithTrader(one);
    }
    EXPECT_EQ(test::readFile(path), before);
    restart();
    EXPECT_EQ(TradeManager_WriteToFile::getBindingTradersInformation().size(), 2);
}

TEST_F(TraderFilesTest, AFailedWriteLogsWhichFileItLost)
{
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history("3086", "1001", "m1"));
    auto fund = std::make_shared<TradeManager_FundItemVO>();
    fund->marketID = QStringLiteral("3086");
    fund->tradeID = QStringLiteral("1001");
    const auto boundTrader = bound("3086", "1001", QStringLiteral("p1"));   // its cipher set up before the disk fills
    // The binding writer says what the history writer says: one text serves both.
    const struct {
        const char* file;
        std::function<void()> write;
        const char* logged;
    } rows[] = {
        {"history",
         [] {
             TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(
                 QList{history("3086", "1001", "m1"), history("3087", "2002", "m1")});
         },
         "归档历史数据失败"},
        {"binding", [boundTrader] { TradeManager_WriteToFile::setBindingTradersInformationWithTrader(QList{boundTrader}); },
         "归档历史数据失败"},
        {"funds", [fund] { TradeManager_WriteToFile::setFundItemsArray({{QStringLiteral("3086+1001"), fund}}); },
         "归档资金数据失败"},
        {"market history",
         [] {
             auto m = std::make_shared<MarketVO>();
             m->marketID = QStringLiteral("3086");
             TradeManager_WriteToFile::setMarketHistoryArray(QList{m});
         },
         "归档市场历史数据失败"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        test::ConsoleCapture console;
        {
            test::FileSizeLimit full(16);
            ASSERT_TRUE(full.active());
            row.write();
        }
        const QString text = console.text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.logged))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("归档资产数据失败")));
    }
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
