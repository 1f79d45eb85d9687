// Funds of a trader: the report server's totals on M6 markets, the modules' answers added
// up on M3 markets, and the texts amounts are shown in.
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Services/TradeManager_FundAmountTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_FormatTools.h"
#include "support/FakeHttpServer.h"
#include "support/FakeModuleEntry.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

// ---------------------------------------------------------------- display texts

struct FormatCase {
    const char* name;
    QVariant value;
    qint64 type;
    const char* text;
};

TEST(TradeManagerFormatTools, FormatTypes)
{
    const FormatCase cases[] = {
        {"nothing", QVariant(), 2, "--"},
        {"a string stays as it is", QStringLiteral("12.5"), 2, "12.5"},
        {"an empty string with type 1", QStringLiteral(""), 1, "--"},
        {"an empty string with another type", QStringLiteral(""), 7, ""},
        {"yuan", 1234567.891, 2, "￥1,234,567.89"},
        {"yuan, zero hidden", 0.0, 3, "--"},
        {"yuan, non-zero shown", -1234.5, 3, "￥-1,234.50"},
        {"dollars", -1234.5, 4, "$-1,234.50"},
        {"dollars, zero hidden", 0, 5, "--"},
        {"no sign", -1234.5, 6, "-1,234.50"},
        {"two decimals", 3.14159, 7, "3.14"},
        {"two decimals, negative", -0.005, 7, "-0.01"},
        {"no decimals", 1234.56, 8, "1235"},
        {"six decimals", 1.5, 9, "1.500000"},
        {"own text of a fraction", 0.1, 10, "0.1"},
        {"own text of an integer", qint64(42), 10, "42"},
        {"own text, zero hidden", 0, 11, "--"},
        {"an unknown type", 5.0, 12, "--"},
        {"another kind of value", QVariant(QStringList{QStringLiteral("1")}), 7, "--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeManager_FormatTools::getFormatResult(c.value, c.type), QString::fromUtf8(c.text)) << c.name;
}

// Every numeric format type at the figures where rounding an exact half away from zero
// and the C library's "%.Nf" part ways: the same amount must read the same here as on
// the trading screens.
TEST(TradeManagerFormatTools, ExactHalvesRoundAsTheCLibraryInEveryType)
{
    const FormatCase cases[] = {
        {"yuan, an eighth", 0.125, 2, "￥0.12"},
        {"yuan, zero hidden, negative three eighths", -1234.375, 3, "￥-1,234.38"},
        {"dollars, a large half cent", 1234567.125, 4, "$1,234,567.12"},
        {"dollars, zero hidden, negative eighth", -0.125, 5, "$-0.12"},
        {"no sign, beyond the integers of a double", 9007199254740993.0, 6, "9,007,199,254,740,992.00"},
        {"two decimals, eighth", 0.125, 7, "0.12"},
        {"two decimals, negative eighth", -0.125, 7, "-0.12"},
        {"two decimals, rounds to negative zero", -0.001, 7, "-0.00"},
        {"no decimals, half to even below", 2.5, 8, "2"},
        {"no decimals, half to even above", 3.5, 8, "4"},
        {"no decimals, negative half", -0.5, 8, "-0"},
        {"no decimals, large", 1e20, 8, "100000000000000000000"},
        {"six decimals, a power of two", 0.0009765625, 9, "0.000977"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeManager_FormatTools::getFormatResult(c.value, c.type), QString::fromUtf8(c.text)) << c.name;
}

TEST(TradeManagerFormatTools, ThousandsSeparators)
{
    const struct {
        double number;
        const char* sign;
        const char* text;
    } cases[] = {
        {0, "￥", "￥0.00"},
        {1000, "", "1,000.00"},
        {999, "￥", "￥999.00"},
        {123456, "", "123,456.00"},
        {1234567.891, "￥", "￥1,234,567.89"},
        {-1234.5, "$", "$-1,234.50"},
        {-1234.5, "", "-1,234.50"},
        {-0.5, "", "-0.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeManager_FormatTools::stringFormatWithNumber(c.number, QString::fromUtf8(c.sign)),
                  QString::fromUtf8(c.text))
            << c.number;
}

TEST(TradeManagerFundItem, ArchivedByPropertyName)
{
    TradeManager_FundItemVO item;
    item.tradeID = QStringLiteral("T0001");
    item.marketID = QStringLiteral("3086");
    item.currentCapital = 1000.25;
    item.allProfit = -12.5;
    item.profitLossRatio = -2.5;
    item.holdfunds = 500;
    item.isJoinFund = true;
    item.isSuccess = true;
    item.sort = 3;
    KeyedArchive archive;
    item.encodeWithCoder(archive);
    EXPECT_EQ(archive.decodeString(QStringLiteral("tradeID")), QStringLiteral("T0001"));
    EXPECT_TRUE(archive.decodeString(QStringLiteral("memberID")).isNull());
    EXPECT_EQ(archive.decodeValue(QStringLiteral("currentCapital")).toDouble(), 1000.25);
    EXPECT_EQ(archive.decodeValue(QStringLiteral("isJoinFund")).typeId(), QMetaType::Bool);
    EXPECT_EQ(archive.decodeValue(QStringLiteral("sort")).typeId(), QMetaType::Int);

    TradeManager_FundItemVO back;
    back.initWithCoder(archive);
    EXPECT_EQ(back.tradeID, item.tradeID);
    EXPECT_EQ(back.marketID, item.marketID);
    EXPECT_EQ(back.allProfit, -12.5);
    EXPECT_EQ(back.profitLossRatio, -2.5);
    EXPECT_EQ(back.holdfunds, 500);
    EXPECT_TRUE(back.isSuccess);
    EXPECT_EQ(back.sort, 3);
}

// ---------------------------------------------------------------- computation

QByteArray assetReply(const char* code, const char* tc, const char* tpl, const char* tpm)
{
    return QStringLiteral("<DWIK_MOBILE><REP name='asset_data_query'><RESULT><RETCODE>%1</RETCODE><MESSAGE>m</MESSAGE>"
                          "<TC>%2</TC><CUF>1</CUF><TPL>%3</TPL><TPM>%4</TPM></RESULT></REP></DWIK_MOBILE>")
        .arg(QString::fromLatin1(code), QString::fromLatin1(tc), QString::fromLatin1(tpl), QString::fromLatin1(tpm))
        .toUtf8();
}

test::FakeReply xmlReply(const QByteArray& body)
{
    test::FakeReply reply;
    reply.body = body;
    return reply;
}

// Rows "<mode>:<pool>" of an asset list.
QByteArray assetListReply(const char* code, const QStringList& rows)
{
    QString recs;
    int n = 0;
    for (const QString& row : rows) {
        const QStringList p = row.split(QLatin1Char(':'));
        recs += QStringLiteral("<REC><BH>%1</BH><SCBH>3086</SCBH><JYMSBH>%2</JYMSBH><ZJCBH>%3</ZJCBH></REC>")
                    .arg(++n)
                    .arg(p[0], p[1]);
    }
    return QStringLiteral("<DWIK_MOBILE><REP name='wdzc'><RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE></RESULT>"
                          "<RESULTLIST>%2</RESULTLIST></REP></DWIK_MOBILE>")
        .arg(QString::fromLatin1(code), recs)
        .toUtf8();
}

FundVO funds(double realfunds, double capital, double holdfunds, double floatPL)
{
    FundVO f;
    f.realfunds = realfunds;
    f.capital = capital;
    f.holdfunds = holdfunds;
    f.floatPL = floatPL;
    return f;
}

class FundAmountTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        gate = std::make_shared<test::ScriptedSessionGate>();
        TradeManager_SessionGate::install(gate);
        auto m = TradeManager_MemoryData::getInstance();
        m->allMarketInfoArray = {test::sampleMarket("3086", "甲市场", "N")};
        m->quilvr_tradewebURL = platform.url(QStringLiteral("/platform"));
        m->pinsCode = QStringLiteral("PC9");
        m->sessionID = QStringLiteral("77");
        record.marketID = QStringLiteral("3086");
        record.traderID = QStringLiteral("T0001");
        record.sessionID = QStringLiteral("5501");
        record.entranceTradeServerURL = report.url(QStringLiteral("/issue-frontend-trade/mobileHttpServlet"));
        m->setLogonTrader(record);
        trader.marketID = record.marketID;
        trader.traderID = record.traderID;
        trader.sessionID = record.sessionID;
    }
    void TearDown() override
    {
        TradeManager_SessionGate::install(nullptr);
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        test::QorvTest::TearDown();
    }
    void makeM6() { TradeManager_MemoryData::getInstance()->allMarketInfoArray.first()->isM6 = QStringLiteral("Y"); }
    std::shared_ptr<TradeManager_FundItemVO> compute() { return runOnWorker([&] { return TradeManager_FundAmountTools().getFundItem(trader, record); }); }

    test::FakeHttpServer report, platform;
    std::shared_ptr<test::ScriptedSessionGate> gate;
    TradeManager_CurrentTraderInfoVO record;
    TraderVO trader;
};

TEST_F(FundAmountTest, M6TotalsComeFromTheReportServer)
{
    makeM6();
    report.setDefaultReply(xmlReply(assetReply("0", "100000.50", "-250", "5000")));
    auto item = compute();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->tradeID, QStringLiteral("T0001"));
    EXPECT_DOUBLE_EQ(item->currentCapital, 100000.50);
    EXPECT_DOUBLE_EQ(item->allProfit, -250);
    EXPECT_DOUBLE_EQ(item->holdfunds, 5000);
    EXPECT_DOUBLE_EQ(item->profitLossRatio, -5);
    EXPECT_TRUE(item->isSuccess);
    EXPECT_TRUE(item->isJoinFund);
    ASSERT_EQ(report.requestCount(), 1);
    EXPECT_EQ(report.lastRequest().path, QStringLiteral("/report-frontend/mobileHttpServlet"));
    const QString body = QString::fromUtf8(report.lastRequest().body);
    EXPECT_TRUE(body.contains(QStringLiteral("name='asset_data_query'")) || body.contains(QStringLiteral("name=\"asset_data_query\"")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<U>T0001</U><SI>5501</SI>"))) << body.toStdString();
    const QString reportURL = report.url(QStringLiteral("/report-frontend/mobileHttpServlet"));
    EXPECT_EQ(gate->questions(), QStringList{QStringLiteral("fundCheck %1 3086 T0001 100").arg(reportURL)});
}

TEST_F(FundAmountTest, M6HeldFundsOfZeroGiveARatioOfZero)
{
    makeM6();
    report.setDefaultReply(xmlReply(assetReply("0", "10", "35", "0")));
    auto item = compute();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->allProfit, 35);
    EXPECT_DOUBLE_EQ(item->profitLossRatio, 0);
}

// Totals that do not read are unknown, never 0: the header would show a trader without
// money or without profit; one the report leaves out still reads 0.
TEST_F(FundAmountTest, M6TotalsThatAreNoNumberAreUnknown)
{
    makeM6();
    const struct {
        const char* name;
        const char* capital;
        bool capitalKnown;
    } cases[] = {
        {"a word", "abc", false},    {"garbage", "x#", false},  {"NaN", "NaN", false},
        {"infinity", "inf", false}, {"left out", "", true},     {"a number", "12.5", true},
        {"text after a number", "12abc", false}, {"past a double", "1e400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.setDefaultReply(xmlReply(assetReply("0", c.capital, "x", "5000")));
        auto item = compute();
        ASSERT_TRUE(item);
        EXPECT_EQ(std::isnan(item->currentCapital), !c.capitalKnown) << item->currentCapital;
        EXPECT_TRUE(std::isnan(item->allProfit)) << "a profit that is a word";
        EXPECT_TRUE(std::isnan(item->profitLossRatio)) << "computed from it";
        EXPECT_DOUBLE_EQ(item->holdfunds, 5000);
    }
    // A grouped total is the amount the trader reads in it, not unknown and not its first group.
    report.setDefaultReply(xmlReply(assetReply("0", "1,200.50", "-35", "5,000")));
    auto item = compute();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->currentCapital, 1200.5);
    EXPECT_DOUBLE_EQ(item->holdfunds, 5000);
}

TEST_F(FundAmountTest, M6CheckCodesDecideWhetherTheQueryIsSent)
{
    makeM6();
    report.setDefaultReply(xmlReply(assetReply("0", "10", "1", "2")));
    const struct {
        qint64 code;
        bool proceeds;
    } cases[] = {{0, true}, {5, true}, {-8, true}, {-1009, true}, {-1, false}, {-100, false}};
    for (const auto& c : cases) {
        gate->setCode(QStringLiteral("100"), c.code);
        const int before = report.requestCount();
        auto item = compute();
        EXPECT_EQ(item != nullptr, c.proceeds) << c.code;
        EXPECT_EQ(report.requestCount() - before, c.proceeds ? 1 : 0) << c.code;
    }
}

TEST_F(FundAmountTest, M6RefusedOrUnreachableReportGivesNothing)
{
    makeM6();
    report.setDefaultReply(xmlReply(assetReply("-3", "10", "1", "2")));
    EXPECT_FALSE(compute());
    record.entranceTradeServerURL = QStringLiteral("http://127.0.0.1:%1/x").arg(test::FakeHttpServer::closedPort());
    EXPECT_FALSE(compute());
}

TEST_F(FundAmountTest, M3AddsModulesWithThePoolRuleAndTheLastAnswerPerSlot)
{
    // Modes 1 and 8 share the issue slot and pool 1; quote draws on pool 1 too.
    platform.setDefaultReply(xmlReply(assetListReply("0", {QStringLiteral("8:1"), QStringLiteral("3:1"),
                                                           QStringLiteral("1:2"), QStringLiteral("11:3")})));
    auto issue = test::FakeModuleEntry::registered(QStringLiteral("IssueTrade"));
    auto quote = test::FakeModuleEntry::registered(QStringLiteral("QuoteTrade"));
    issue->setFunds(funds(100, 1000, 300, 30));
    quote->setFunds(funds(100, 1000, 200, -10));

    auto item = compute();
    ASSERT_TRUE(item);
    // Sorted rows: 1 (pool 2), 3 (pool 1), 8 (pool 1, seen: its available funds count once), 11 passed over.
    EXPECT_DOUBLE_EQ(item->currentCapital, 1000 + 1000 + (1000 - 100));
    EXPECT_DOUBLE_EQ(item->allProfit, 30 - 10);
    EXPECT_DOUBLE_EQ(item->holdfunds, 300 + 200);
    EXPECT_DOUBLE_EQ(item->profitLossRatio, 20.0 / 500 * 100);
    EXPECT_TRUE(item->isSuccess);
    ASSERT_EQ(issue->calls().size(), 2);
    EXPECT_EQ(issue->calls()[0].operation, QStringLiteral("getFundByTrader"));
    EXPECT_EQ(issue->calls()[0].url, QStringLiteral("http://127.0.0.1:1/1"));
    EXPECT_EQ(issue->calls()[1].url, QStringLiteral("http://127.0.0.1:1/8"));
    EXPECT_EQ(issue->calls()[0].record->traderID, QStringLiteral("T0001"));
    EXPECT_FALSE(gate->questions().join(QLatin1Char('\n')).contains(QStringLiteral(" 11")));
    const QString body = QString::fromUtf8(platform.lastRequest().body);
    EXPECT_TRUE(body.contains(QStringLiteral("<SFSBM>PC9</SFSBM><SESSIONID>77</SESSIONID><SCBH>3086</SCBH>")))
        << body.toStdString();
}

TEST_F(FundAmountTest, M3SlotKeepsTheLastAnswerOfItsModes)
{
    platform.setDefaultReply(xmlReply(assetListReply("0", {QStringLiteral("10:1"), QStringLiteral("1:2")})));
    auto issue = test::FakeModuleEntry::registered(QStringLiteral("IssueTrade"));
    auto sale = test::FakeModuleEntry::registered(QStringLiteral("SaleM3_Trade"));
    issue->setFunds(funds(0, 10, 100, 50));
    sale->setFunds(funds(0, 20, 400, -40));
    auto item = compute();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->currentCapital, 30);
    // Mode 10 sorts after 1: the issue slot ends with the sale module's answer.
    EXPECT_DOUBLE_EQ(item->allProfit, -40);
    EXPECT_DOUBLE_EQ(item->holdfunds, 400);
}

TEST_F(FundAmountTest, M3RowsThatPassOverAndRowsThatFail)
{
    platform.setDefaultReply(xmlReply(assetListReply("0", {QStringLiteral("3:1"), QStringLiteral("4:2")})));
    auto quote = test::FakeModuleEntry::registered(QStringLiteral("QuoteTrade"));
    auto order = test::FakeModuleEntry::registered(QStringLiteral("Timebargain_TradeInterface"));
    quote->setFunds(funds(0, 10, 1, 1));
    order->setFunds(funds(0, 20, 2, 2));

    gate->setCode(QStringLiteral("3"), -8);
    auto item = compute();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->currentCapital, 20);
    EXPECT_TRUE(quote->calls().isEmpty());

    gate->setCode(QStringLiteral("3"), 0);
    gate->setURL(QStringLiteral("3"), QString());
    gate->setCode(QStringLiteral("3"), -1009);
    item = compute();
    ASSERT_TRUE(item) << "no address but a pass-over code";
    EXPECT_DOUBLE_EQ(item->currentCapital, 20);

    gate->setCode(QStringLiteral("3"), 0);
    EXPECT_FALSE(compute()) << "no address with a passing code";

    gate->setURL(QStringLiteral("3"), QStringLiteral("http://127.0.0.1:1/3"));
    gate->setCode(QStringLiteral("3"), -100);
    EXPECT_FALSE(compute());

    gate->setCode(QStringLiteral("3"), 0);
    quote->setFunds(std::nullopt);
    EXPECT_FALSE(compute()) << "a module without an answer";
}

TEST_F(FundAmountTest, M3AssetListIsFetchedOncePerLoggedOnRecord)
{
    platform.setDefaultReply(xmlReply(assetListReply("0", {QStringLiteral("4:1")})));
    auto order = test::FakeModuleEntry::registered(QStringLiteral("Timebargain_TradeInterface"));
    order->setFunds(funds(0, 20, 2, 2));
    ASSERT_TRUE(compute());
    ASSERT_TRUE(compute());
    EXPECT_EQ(platform.requestCount(), 1);
    const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(record.getKey());
    ASSERT_EQ(stored->fundArray.size(), 1);
    EXPECT_EQ(stored->fundArray.first()->jymsID, QStringLiteral("4"));
}

TEST_F(FundAmountTest, M3RefusedOrUnreachableAssetListGivesNothing)
{
    platform.setDefaultReply(xmlReply(assetListReply("-1", {})));
    EXPECT_FALSE(compute());
    TradeManager_MemoryData::getInstance()->quilvr_tradewebURL =
        QStringLiteral("http://127.0.0.1:%1/p").arg(test::FakeHttpServer::closedPort());
    EXPECT_FALSE(compute());
    EXPECT_EQ(platform.requestCount(), 1);
}

} // namespace
