// The user's quotation settings: the facade's operations for the shell's settings
// screens and the per-user store behind them.
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace qorv;
using Tools = Quotation_NSUserDefaultsTools;

namespace {

// Drives the settings facade and the per-user store behind it together, and checks a change in up
// to three places: the stored value, the app group's copy and the live memory data. Settings go
// out as the object from getSyncToServerVO and come back through parseSyncFromServerWithVO, so
// several tests build such an object by hand and others compare one. The named user decides which
// keys are read and written, so a body that changes the user sees another set of settings. Each
// test starts as user U1 with the memory data disposed of, and several depend on the store holding
// nothing for that user yet.
class QuotationSettingsTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        Quotation_MemoryData::dispose();
        // The literal keys in the tests end in _U1, so this user has to be named before a body
        // runs. It comes after the dispose, because a dispose ends the session the user was named
        // in.
        QuotationCommunicate::setUserID(QStringLiteral("U1"));
    }
    // Undoes the set-up in reverse: the memory data goes while the base fixture is still in place.
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
    static UserDefaults& standard() { return UserDefaults::standard(); }
    // The app group's store. It holds the own-commodity lists under the same keys as the standard
    // one, so a test can look up one key in both.
    static UserDefaults& group() { return UserDefaults::suite(QStringLiteral("group.quilvarhan")); }
    static std::shared_ptr<Quotation_MemoryData> memory() { return Quotation_MemoryData::getInstance(); }
    // Expected and actual JSON are compared as parsed documents, so line breaks, indentation and
    // the order of members in an object do not matter; the order of array elements does.
    static QJsonDocument json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)); }
    // Builds an own commodity from UTF-8 literals. Without a name the commodityName stays as
    // constructed, for tests in which only the presence of an entry counts.
    static Quotation_MyCommodityQuote own(const char* market, const char* commodity, const char* name = nullptr)
    {
        Quotation_MyCommodityQuote q;
        q.marketID = QString::fromUtf8(market);
        q.commodityID = QString::fromUtf8(commodity);
        if (name) q.commodityName = QString::fromUtf8(name);
        return q;
    }
    // Flattens a list to texts such as 31/C1/铜, so that one comparison covers market, commodity,
    // name and the order of the entries, and a failure prints readable values.
    static QStringList keysOf(const QList<Quotation_MyCommodityQuote>& list)
    {
        QStringList out;
        for (const auto& q : list) out << q.marketID + QLatin1Char('/') + q.commodityID + QLatin1Char('/') + q.commodityName;
        return out;
    }
};

// Holds only while nothing is stored for U1. The two refresh values agree: the interval is 3
// seconds, and 2 is the code that 3 seconds is saved as.
TEST_F(QuotationSettingsTest, NewUserReadsTheDefaults)
{
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 3);
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 0);
    EXPECT_EQ(QuotationCommunicate::getRefreshTimeFromSandbox(), QStringLiteral("2"));
    EXPECT_TRUE(Tools::issueDisplayMarket().isEmpty());
    EXPECT_TRUE(Tools::myTimebargainCommodity().isEmpty());
    EXPECT_EQ(Tools::getKLineCycle(), 1u);
    EXPECT_EQ(Tools::getKLineIndicator(), 22u);
    EXPECT_EQ(Tools::getKLineType(), 0u);
    EXPECT_FALSE(Tools::firstGuidePageTapped());
    EXPECT_TRUE(Tools::historySearchCommodityArray().isEmpty());
    EXPECT_FALSE(Tools::getDisplayBreed().isValid());
    EXPECT_FALSE(Tools::getIndexFlag());
    // With no displayed markets stored there is nothing to send, so the result is empty rather
    // than an object full of defaults.
    EXPECT_FALSE(QuotationCommunicate::getSyncToServerVO().has_value());
}

// Intervals the shell may store, and the code each is saved to the server as.
TEST_F(QuotationSettingsTest, RefreshIntervalIsSavedAsItsCode)
{
    // A fraction is cut towards zero before the code is chosen: 5.9 becomes 5 and code 3, -1.5
    // becomes -1 and code 1. An interval without a code of its own, such as 0, 4, 20 or -2, is
    // kept locally as it is but saved as code 2, so it would come back from the server as 3
    // seconds.
    const struct {
        float seconds;
        qint64 whole;
        const char* code;
    } rows[] = {
        {-1, -1, "1"},      {3, 3, "2"},          {4, 4, "2"},    {5, 5, "3"},   {5.9f, 5, "3"},
        {10, 10, "4"},      {15, 15, "5"},        {86400, 86400, "6"}, {0, 0, "2"}, {20, 20, "2"},
        {-1.5f, -1, "1"},   {-2, -2, "2"},
    };
    // One displayed market is needed for getSyncToServerVO to return a value at all; without it
    // the assertion in the loop would stop the test at the first row.
    Tools::setIssueDisplayMarket(QStringList{QStringLiteral("11")});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        QuotationCommunicate::setRefreshDataTime(row.seconds);
        EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), row.whole);
        // The live value has to follow at once, since a running session takes its interval from
        // the memory data and not from the store.
        EXPECT_EQ(memory()->askforDataTimeSpace.load(), row.whole);
        const auto vo = QuotationCommunicate::getSyncToServerVO();
        ASSERT_TRUE(vo.has_value());
        EXPECT_EQ(vo->refreshTime, QString::fromLatin1(row.code));
    }
}

// Codes the server may hand back, and the interval each becomes.
TEST_F(QuotationSettingsTest, RefreshCodeFromTheServerBecomesAnInterval)
{
    // The reverse table. An unknown, empty or absent code becomes -1, not the 3 seconds a new user
    // starts with. A leading space is tolerated, so " 4" is still 10 seconds.
    const struct {
        const char* code;   // nullptr: no value downloaded
        qint64 seconds;
    } rows[] = {
        {"1", -1}, {"2", 3},  {"3", 5},   {"4", 10}, {"5", 15}, {"6", 86400}, {"7", -1},
        {"0", -1}, {"", -1},  {"abc", -1}, {" 4", 10}, {nullptr, -1},
        // A code is one of its table's texts: anything else is the default, never the
        // number it starts with.
        {"5s", -1}, {"02", -1}, {"4.0", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code ? row.code : "(none)");
        // Many rows expect -1, so a download that was ignored would pass on the value left by the
        // row before. Starting from 86400, or from 3 where 86400 is expected, means the expected
        // value can only come from this download.
        QuotationCommunicate::setRefreshDataTime(row.seconds == 86400 ? 3 : 86400);   // something else first
        QuotationSyncWithServerVO vo;
        // An empty array names no trade type and so leaves the lists alone, which keeps the row
        // about the refresh code.
        vo.selectMarket = QStringLiteral("[]");
        vo.myCommodity = QStringLiteral("[]");
        if (row.code) vo.refreshTime = QString::fromLatin1(row.code);
        QuotationCommunicate::parseSyncFromServerWithVO(vo);
        EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), row.seconds);
        EXPECT_EQ(memory()->askforDataTimeSpace.load(), row.seconds);
    }
}

TEST_F(QuotationSettingsTest, PageStyleOutsideTheSixSchemesChangesNothing)
{
    // The rows build on each other: 5 is accepted, then 6 and -1 are refused and the style stays
    // 5; 3 is accepted, then 100 is refused and it stays 3. Reordering them changes the expected
    // values.
    const struct {
        qint64 style;
        qint64 expected;
    } rows[] = {{0, 0}, {5, 5}, {6, 5}, {-1, 5}, {3, 3}, {100, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        QuotationCommunicate::setPageStyle(row.style);
        EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), row.expected);
        // The colour scheme in use must agree with the stored style, after a refused value as
        // well.
        EXPECT_EQ(memory()->rhColor()->curStyle(), row.expected);
    }
}

TEST_F(QuotationSettingsTest, DownloadedStyleIsTakenOnlyInRange)
{
    // These rows also run on from one another: "4" is taken, and "6" and "-1" leave it at 4. After
    // "5", both "3.9" and "3abc" leave 5, while " 3 " is taken because spaces around a whole
    // number are allowed. Unlike a bad refresh code, a bad style does not fall back to a default.
    const struct {
        const char* style;
        qint64 expected;
    } rows[] = {{"4", 4}, {"6", 4}, {"-1", 4}, {"0", 0}, {"2", 2}, {"x", 2}, {"", 2}, {"5", 5},
                // Not wholly a whole number: ignored, never read as the digits it starts with.
                {"3.9", 5}, {"3abc", 5}, {" 3 ", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        QuotationSyncWithServerVO vo;
        vo.style = QString::fromLatin1(row.style);
        vo.refreshTime = QStringLiteral("3");
        vo.selectMarket = QStringLiteral("[]");
        vo.myCommodity = QStringLiteral("[]");
        QuotationCommunicate::parseSyncFromServerWithVO(vo);
        EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), row.expected);
        EXPECT_EQ(memory()->rhColor()->curStyle(), row.expected);
    }
}

TEST_F(QuotationSettingsTest, SettingsBelongToTheNamedUser)
{
    QuotationCommunicate::setPageStyle(2);
    QuotationCommunicate::setRefreshDataTime(10);
    Tools::setQuoteDisplayMarket(QStringList{QStringLiteral("31")});
    Tools::setMyQuoteCommodity({own("31", "C1", "铜")});
    // The key is the setting's name, an underscore and the user's ID, which is what keeps two
    // users on one machine apart.
    EXPECT_EQ(standard().integer(QStringLiteral("style_U1")), 2);
    EXPECT_EQ(standard().stringList(QStringLiteral("quoteDisplayMarket_U1")), QStringList{QStringLiteral("31")});

    // A user not seen before gets the defaults, with nothing carried over from U1, even though the
    // memory data was not disposed of in between.
    QuotationCommunicate::setUserID(QStringLiteral("U2"));
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 0);
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 3);
    EXPECT_TRUE(Tools::quoteDisplayMarket().isEmpty());
    EXPECT_TRUE(Tools::myQuoteCommodity().isEmpty());
    EXPECT_FALSE(QuotationCommunicate::getSyncToServerVO().has_value());
    // Gives U2 a style of its own, so that the return to U1 shows neither user overwrote the
    // other: 2 for U1, 4 for U2.
    QuotationCommunicate::setPageStyle(4);

    QuotationCommunicate::setUserID(QStringLiteral("U1"));
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 2);
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 10);
    EXPECT_EQ(keysOf(Tools::myQuoteCommodity()), QStringList{QStringLiteral("31/C1/铜")});
    // What is stored outlives the module's session.
    Quotation_MemoryData::dispose();
    // The user is named again because the dispose ended the session; the 4 can then only come from
    // the store.
    QuotationCommunicate::setUserID(QStringLiteral("U2"));
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 4);
}

TEST_F(QuotationSettingsTest, NothingToSaveWithoutDisplayedMarkets)
{
    // Own commodities do not count towards having something to save; only the displayed markets
    // decide.
    Tools::setMyIssueCommodity({own("11", "A")});
    Tools::setMyQuoteCommodity({own("31", "B")});
    EXPECT_FALSE(QuotationCommunicate::getSyncToServerVO().has_value());
    // A list that is stored but empty counts the same as none.
    Tools::setTimebargainDisplayMarket(QStringList{});
    EXPECT_FALSE(QuotationCommunicate::getSyncToServerVO().has_value());
    // One market in any one of the trade types is enough, here the time bargains alone.
    Tools::setTimebargainDisplayMarket(QStringList{QStringLiteral("41")});
    EXPECT_TRUE(QuotationCommunicate::getSyncToServerVO().has_value());
}

TEST_F(QuotationSettingsTest, SettingsAreSavedAsTheServerKeepsThem)
{
    QuotationCommunicate::setPageStyle(3);
    QuotationCommunicate::setRefreshDataTime(15);
    Tools::setIssueDisplayMarket(QStringList{QStringLiteral("11"), QStringLiteral("12")});
    Tools::setTimebargainDisplayMarket(QStringList{QStringLiteral("41")});
    // M1 stands on both sides of M2 on purpose. Saving groups by market in the order of first
    // appearance, so C1 and C3 end up together under M1, ahead of M2, and the names are left out.
    Tools::setMyIssueCommodity({own("M1", "C1", "甲"), own("M2", "C2", "乙"), own("M1", "C3", "丙")});
    Tools::setMyTimebargainCommodity({own("41", "T1", "丁")});

    const auto vo = QuotationCommunicate::getSyncToServerVO();
    ASSERT_TRUE(vo.has_value());
    EXPECT_EQ(vo->style, QStringLiteral("3"));
    EXPECT_EQ(vo->refreshTime, QStringLiteral("5"));
    // The issue, quote and time bargain lists go out under trade types 1, 3 and 4, written as
    // texts. Quote markets were never set, yet type 3 is still present with an empty list.
    EXPECT_EQ(QJsonDocument::fromJson(vo->selectMarket.toUtf8()), json(R"([
        {"tradeType": "1", "selectedMarketList": ["11", "12"]},
        {"tradeType": "3", "selectedMarketList": []},
        {"tradeType": "4", "selectedMarketList": ["41"]}])"));
    EXPECT_EQ(QJsonDocument::fromJson(vo->myCommodity.toUtf8()), json(R"([
        {"tradeType": "1", "marketList": [
            {"marketId": "M1", "commodityIdList": ["C1", "C3"]},
            {"marketId": "M2", "commodityIdList": ["C2"]}]},
        {"tradeType": "3", "marketList": []},
        {"tradeType": "4", "marketList": [{"marketId": "41", "commodityIdList": ["T1"]}]}])"));
    // Written for people to read on the server side: one member per line.
    EXPECT_GT(vo->selectMarket.count(QLatin1Char('\n')), 6);
}

TEST_F(QuotationSettingsTest, DownloadedSettingsAreApplied)
{
    QuotationSyncWithServerVO vo;
    vo.style = QStringLiteral("1");
    vo.refreshTime = QStringLiteral("4");
    // Another client writes the trade type as a number.
    vo.selectMarket = QStringLiteral(R"([
        {"tradeType": 1, "selectedMarketList": ["11"]},
        {"tradeType": "3", "selectedMarketList": ["31", "32"]},
        {"tradeType": "9", "selectedMarketList": ["99"]}])");
    // Type 2 here and type 9 among the markets are not ones the module keeps, so their entries are
    // skipped without disturbing the others.
    vo.myCommodity = QStringLiteral(R"([
        {"tradeType": 1, "marketList": [
            {"marketId": "11", "commodityIdList": ["A1", "A2"]},
            {"marketId": "12", "commodityIdList": ["B1"]}]},
        {"tradeType": "4", "marketList": [{"marketId": "41", "commodityIdList": ["T1"]}]},
        {"tradeType": "2", "marketList": [{"marketId": "21", "commodityIdList": ["X"]}]}])");
    // The server's copy holds only IDs, so names are looked up in the commodity properties. Only
    // 11/A2 has one and becomes 白银; A1, B1 and T1 fall back to their own IDs.
    auto property = std::make_shared<Quotation_CommodityProperty>();
    property->commodityName = QStringLiteral("白银");
    memory()->setCommodityProperty(Quotation_CommodityInfo(QStringLiteral("11"), QStringLiteral("A2")), property);
    // Neither downloaded commodity entry is of type 3, so this list must still be there at the
    // end, its stored name included.
    Tools::setMyQuoteCommodity({own("31", "Q1", "旧")});

    QuotationCommunicate::parseSyncFromServerWithVO(vo);

    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 1);
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 10);
    EXPECT_EQ(Tools::issueDisplayMarket(), QStringList{QStringLiteral("11")});
    EXPECT_EQ(Tools::quoteDisplayMarket(), (QStringList{QStringLiteral("31"), QStringLiteral("32")}));
    EXPECT_TRUE(Tools::timebargainDisplayMarket().isEmpty());
    // Stored under the keys the shell's tab bar counts, and mirrored for the app group.
    const QStringList issueTexts{QStringLiteral("11_A1_A1"), QStringLiteral("11_A2_白银"), QStringLiteral("12_B1_B1")};
    EXPECT_EQ(standard().stringList(QStringLiteral("myIssueCommodity_U1")), issueTexts);
    EXPECT_EQ(group().stringList(QStringLiteral("myIssueCommodity_U1")), issueTexts);
    EXPECT_EQ(standard().stringList(QStringLiteral("myTimebargainCommodity_U1")), QStringList{QStringLiteral("41_T1_T1")});
    // The live lists are replaced along with the stored ones, so an open session shows the
    // download without a restart.
    EXPECT_EQ(keysOf(memory()->myIssueCommodityArray()),
              (QStringList{QStringLiteral("11/A1/A1"), QStringLiteral("11/A2/白银"), QStringLiteral("12/B1/B1")}));
    EXPECT_EQ(keysOf(memory()->myTimebargainCommodityArray()), QStringList{QStringLiteral("41/T1/T1")});
    // A trade type the server copy does not mention keeps its list.
    EXPECT_EQ(keysOf(Tools::myQuoteCommodity()), QStringList{QStringLiteral("31/Q1/旧")});
}

TEST_F(QuotationSettingsTest, MissingTextsClearAndBrokenOnesLeaveSettings)
{
    // Runs before every row, because a row that clears the settings would leave the next one
    // nothing to keep. The stored list is also copied into the memory data, so that its clearing
    // can be seen there too.
    auto seed = [] {
        Tools::setIssueDisplayMarket(QStringList{QStringLiteral("11")});
        Tools::setQuoteDisplayMarket(QStringList{QStringLiteral("31")});
        Tools::setTimebargainDisplayMarket(QStringList{QStringLiteral("41")});
        for (Quotation_TradeType type : Tools::kTradeTypes) {
            Tools::setMyCommodity(type, {own("M", "C", "N")});
            memory()->setMyCommodityArray(type, Tools::myCommodity(type));
        }
    };
    // A missing text clears the lists. A text that does not parse, or parses to something other
    // than an array, changes nothing, so a damaged download cannot wipe the user's lists. An empty
    // array is valid but mentions no trade type, and also changes nothing.
    const struct {
        const char* name;
        const char* selectMarket;   // nullptr: missing
        const char* myCommodity;
        bool marketsKept;
        bool commoditiesKept;
    } rows[] = {
        {"both missing", nullptr, nullptr, false, false},
        {"unparsable", "[{", "not json", true, true},
        {"not an array", R"({"tradeType":"1"})", "\"x\"", true, true},
        {"empty arrays", "[]", "[]", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        seed();
        QuotationSyncWithServerVO vo;
        vo.style = QStringLiteral("0");
        if (row.selectMarket) vo.selectMarket = QString::fromUtf8(row.selectMarket);
        if (row.myCommodity) vo.myCommodity = QString::fromUtf8(row.myCommodity);
        QuotationCommunicate::parseSyncFromServerWithVO(vo);
        EXPECT_EQ(Tools::issueDisplayMarket().isEmpty(), !row.marketsKept);
        EXPECT_EQ(Tools::quoteDisplayMarket().isEmpty(), !row.marketsKept);
        // Looks for the key itself: clearing removes the entry instead of storing an empty list.
        EXPECT_EQ(standard().contains(QStringLiteral("timebargainDisplayMarket_U1")), row.marketsKept);
        for (const char* key : {"myIssueCommodity_U1", "myQuoteCommodity_U1", "myTimebargainCommodity_U1"}) {
            // Both stores must move together, or the app group would go on showing commodities the
            // user no longer has.
            EXPECT_EQ(standard().contains(QLatin1String(key)), row.commoditiesKept) << key;
            EXPECT_EQ(group().contains(QLatin1String(key)), row.commoditiesKept) << key;
        }
        EXPECT_EQ(memory()->myQuoteCommodityArray().isEmpty(), !row.commoditiesKept);
    }
}

TEST_F(QuotationSettingsTest, EmptyMarketListClearsThatTradeType)
{
    Tools::setMyIssueCommodity({own("11", "A")});
    Tools::setMyQuoteCommodity({own("31", "B")});
    QuotationSyncWithServerVO vo;
    vo.selectMarket = QStringLiteral("[]");
    // A trade type that is mentioned is replaced by what it carries, so an empty marketList clears
    // type 1 and an absent one clears type 3. This differs from a type left out altogether, which
    // keeps its list.
    vo.myCommodity = QStringLiteral(R"([{"tradeType": "1", "marketList": []}, {"tradeType": "3"}])");
    QuotationCommunicate::parseSyncFromServerWithVO(vo);
    EXPECT_FALSE(standard().contains(QStringLiteral("myIssueCommodity_U1")));
    EXPECT_FALSE(group().contains(QStringLiteral("myQuoteCommodity_U1")));
    EXPECT_TRUE(memory()->myIssueCommodityArray().isEmpty());
}

TEST_F(QuotationSettingsTest, SavedSettingsComeBackUnchanged)
{
    QuotationCommunicate::setPageStyle(5);
    QuotationCommunicate::setRefreshDataTime(-1);
    Tools::setQuoteDisplayMarket(QStringList{QStringLiteral("31")});
    // The two entries of market 31 are split by one of 32. Grouping brings them together, so the
    // order comes back as 31/Q2, 31/Q1, 32/Q1.
    Tools::setMyQuoteCommodity({own("31", "Q2", "铝"), own("32", "Q1", "锌"), own("31", "Q1", "铜")});
    const auto saved = QuotationCommunicate::getSyncToServerVO();
    ASSERT_TRUE(saved.has_value());

    // A second user stands in for another device: it starts without settings, so whatever is read
    // afterwards came from the saved object.
    QuotationCommunicate::setUserID(QStringLiteral("other-phone"));
    QuotationCommunicate::parseSyncFromServerWithVO(*saved);
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 5);
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), -1);
    EXPECT_EQ(Tools::quoteDisplayMarket(), QStringList{QStringLiteral("31")});
    // Grouped by market on the way: the names travel no further than this phone.
    EXPECT_EQ(keysOf(Tools::myQuoteCommodity()),
              (QStringList{QStringLiteral("31/Q2/Q2"), QStringLiteral("31/Q1/Q1"), QStringLiteral("32/Q1/Q1")}));
}

TEST_F(QuotationSettingsTest, StoredOwnCommodityTextsReadBack)
{
    // Written straight to the store to pin the text format. The parts are split at underscores:
    // the first is the market, the second the commodity and the last the name. M1_C2_a_b is
    // therefore named b, M1_C1 takes its ID as the name, and "lone", having no commodity, is
    // dropped.
    standard().setValue(QStringLiteral("myIssueCommodity_U1"),
                        QStringList{QStringLiteral("M1_C1"), QStringLiteral("M1_C2_a_b"), QStringLiteral("lone"),
                                    QStringLiteral("M2_C3_名")});
    EXPECT_EQ(keysOf(Tools::myIssueCommodity()),
              (QStringList{QStringLiteral("M1/C1/C1"), QStringLiteral("M1/C2/b"), QStringLiteral("M2/C3/名")}));
}

TEST_F(QuotationSettingsTest, StartTakesTheUsersStoredSettings)
{
    QuotationCommunicate::setUserID(QStringLiteral("trader"));
    QuotationCommunicate::setPageStyle(4);
    QuotationCommunicate::setRefreshDataTime(15);
    Tools::setMyTimebargainCommodity({own("41", "T1", "金")});
    Quotation_MemoryData::dispose();
    // A fresh session starts at the default 3 although 15 is stored, so the 15 expected further
    // down must have been loaded by the start.
    EXPECT_EQ(memory()->askforDataTimeSpace.load(), 3);

    QuotationStartVO start;
    start.userID = QStringLiteral("trader");
    // An address where nothing listens: the start goes through to the stored settings.
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QString::number(test::FakeHttpServer::closedPort());
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    // The facade is returned even though the connection cannot be made; the stored settings do not
    // wait for a server.
    ASSERT_TRUE(facade);
    EXPECT_EQ(memory()->userID(), QStringLiteral("trader"));
    EXPECT_EQ(memory()->askforDataTimeSpace.load(), 15);
    EXPECT_EQ(memory()->rhColor()->curStyle(), 4);
    EXPECT_EQ(keysOf(memory()->myTimebargainCommodityArray()), QStringList{QStringLiteral("41/T1/金")});
}

TEST_F(QuotationSettingsTest, StoreKeepsFlagsHistoryAndOneTimeValues)
{
    Tools::setIndexFlag(false);
    EXPECT_TRUE(Tools::getIndexFlag());

    standard().setValue(QStringLiteral("goQuotationWithCommodityID_U1"), QStringLiteral("M1_C1"));
    // Reading the value also removes it, so the second read finds nothing and the jump to the
    // commodity happens once.
    EXPECT_EQ(Tools::getQuotationExtensionSkipDic().toString(), QStringLiteral("M1_C1"));
    EXPECT_FALSE(Tools::getQuotationExtensionSkipDic().isValid());

    Quotation_CommodityProperty p;
    p.marketID = QStringLiteral("M1");
    p.commodityID = QStringLiteral("C1");
    p.commodityName = QStringLiteral("铜");
    Tools::setHistorySearchCommodityArray(QList<Quotation_CommodityProperty>{p});
    Tools::setHistorySearchCommodityArray(std::nullopt);   // nothing given: nothing changes
    const auto history = Tools::historySearchCommodityArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).commodityName, QStringLiteral("铜"));
    EXPECT_TRUE(history.at(0).marketName.isEmpty());

    Tools::setKLineCycle(4);
    Tools::setDisplayBreed(QStringList{QStringLiteral("b1")});
    Tools::setMyIssueCommodity({own("M1", "C1", "铜")});
    // Not everything goes: the K-line cycle returns to its default of 1 and the flag, own
    // commodities and search history are cleared, while the displayed breeds and the app group's
    // copy of the own commodities stay.
    Tools::cleanUp();
    EXPECT_EQ(Tools::getKLineCycle(), 1u);
    EXPECT_FALSE(Tools::getIndexFlag());
    EXPECT_TRUE(Tools::myIssueCommodity().isEmpty());
    EXPECT_TRUE(Tools::historySearchCommodityArray().isEmpty());
    EXPECT_TRUE(Tools::getDisplayBreed().isValid());
    EXPECT_TRUE(group().contains(QStringLiteral("myIssueCommodity_U1")));
}

TEST_F(QuotationSettingsTest, HistoryCacheIsCleared)
{
    const QString cache = QDir(Paths::documents()).filePath(QStringLiteral("KlineHistory"));
    // No folder to remove counts as success, so a caller need not check for one first.
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());   // never downloaded

    // The file lies several folders deep, so the clearing has to remove the whole tree; removing
    // an empty directory would not be enough.
    ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/srv/41/day")));
    QFile file(cache + QStringLiteral("/srv/41/day/3.zip"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("zip");
    file.close();
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
    EXPECT_FALSE(QFileInfo::exists(cache));

    // A stray file in the folder's place goes too, so the cache can be rebuilt.
    QFile stray(cache);
    // Opening for writing works only because the folder of the same name is gone by now.
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
    EXPECT_FALSE(QFileInfo::exists(cache));
}

} // namespace
