#include "KioskBoard.h"
#include "HttpTrade/ReplyCode.h"
#include "ListingKit/Listing_ModeRules.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/NetworkProbe.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::Listing_ModeRules;

namespace {

constexpr int kNone = -1;

struct ModeCase {
    const char* name;
    const char* mode;   // nullptr: none (a failed configuration query)
    bool batch;
    int pageCount;      // of the main frame
    int mainPage[6];    // the page each function key 0..5 opens, kNone for nothing
};

class ListingMainFrameRulesTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ListingMainFrameRulesTest, PagesAndFirstPageFollowModeBatchAndKey)
{
    const ModeCase& c = GetParam();
    const QString mode = c.mode ? QString::fromLatin1(c.mode) : QString();
    EXPECT_EQ(mainPages(mode, c.batch).size(), c.pageCount);
    for (quint64 key = 0; key < 6; ++key) {
        const auto page = mainFirstPage(mode, c.batch, key);
        EXPECT_EQ(page.value_or(kNone), c.mainPage[key]) << "key " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ListingMainFrameRulesTest,
    ::testing::Values(
        ModeCase{"both_sides", "0", false, 5, {0, 1, 2, 3, 4, kNone}},
        // Buying only: the sell page leaves the key sequence; keys 0 and 1 open the buy page.
        ModeCase{"buy_only", "1", false, 4, {0, 0, 1, 2, 3, kNone}},
        ModeCase{"sell_only", "2", false, 4, {0, 0, 1, 2, 3, kNone}},
        // Batch support offers both sides whatever the mode.
        ModeCase{"sell_only_with_batch", "2", true, 5, {0, 1, 2, 3, 4, kNone}},
        // Modes the market does not define, and none at all, count as both sides: no frame
        // is left without pages.
        ModeCase{"unknown_mode", "7", false, 5, {0, 1, 2, 3, 4, kNone}},
        ModeCase{"no_mode", nullptr, false, 5, {0, 1, 2, 3, 4, kNone}},
        // The mode is read by its integer value: "01" is mode 1; "1.0" is no mode.
        ModeCase{"mode_with_a_leading_zero", "01", false, 4, {0, 0, 1, 2, 3, kNone}},
        ModeCase{"mode_that_is_no_integer", "1.0", false, 5, {0, 1, 2, 3, 4, kNone}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The two readings of the batch flag: its integer value compared with 1 (the quick panels,
// the trade management's answer), and the memory's yes/no flag, set by a first
// significant character Y, y, T, t or 1 to 9.
TEST(ListingModeRulesTest, TheBatchFlagReadsAsTheIntegerOneOrAsAYesNoFlag)
{
    const struct {
        const char* bd;
        bool asNumber;
        bool asFlag;
    } cases[] = {
        {"1", true, true},         {" 1 ", true, true},    {"0", false, false},     {"", false, false},
        {"  007", false, true},    {"-1", false, true},    {"+0002", false, true},  {"01", true, true},
        {"+1", true, true},        {"2", false, true},     {"1abc", false, true},   {"Yes", false, true},
        {"y", false, true},        {"true", false, true},  {"T", false, true},      {"yesterday", false, true},
        {"no", false, false},      {"0.5", false, false},  {"00", false, false},    {" 10", false, true},
        {"1.0", false, true},      {"false", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bd);
        EXPECT_EQ(Listing_ModeRules::supportBatchFlag(QString::fromLatin1(c.bd)), c.asNumber);
        EXPECT_EQ(ReplyCode::flag(QString::fromLatin1(c.bd)), c.asFlag);
    }
}

TEST(ListingModeRulesTest, TheOneSidedPageSetsNameTheirOrderPage)
{
    using P = MainPage;
    EXPECT_EQ(mainPages(QStringLiteral("1"), false), QList<P>({P::Buy, P::Withdraw, P::Inventory, P::Query}));
    EXPECT_EQ(mainPages(QStringLiteral("2"), false), QList<P>({P::Sell, P::Withdraw, P::Inventory, P::Query}));
    EXPECT_TRUE(offersBuy(QStringLiteral("1"), false));
    EXPECT_FALSE(offersSell(QStringLiteral("1"), false));
    EXPECT_FALSE(offersBuy(QStringLiteral("2"), false));
    EXPECT_TRUE(offersBuy(QStringLiteral("2"), true));
}

TEST(ListingModeRulesTest, BoardAndDeliveryFramesShiftTheKeyAndRefuseKeysOutsideTheirPages)
{
    struct Row {
        quint64 key;
        int firstKey, pageCount, page;
    } rows[] = {
        {5, 5, 2, 0}, {6, 5, 2, 1}, {7, 5, 2, kNone}, {4, 5, 2, kNone},     // board: all, custom
        {7, 7, 4, 0}, {10, 7, 4, 3}, {11, 7, 4, kNone}, {0, 7, 4, kNone},  // delivery frame
    };
    for (const Row& r : rows)
        EXPECT_EQ(shiftedFirstPage(r.key, r.firstKey, r.pageCount).value_or(kNone), r.page)
            << "key " << r.key << " from " << r.firstKey;
}

TEST(ListingModeRulesTest, TheTradeViewHandsOffByModeBeforeSide)
{
    struct Row {
        const char* mode;
        bool batch;
        qint64 side;
        int page;
        const char* handOff;   // nullptr: none
    } rows[] = {
        {"0", false, 0, 0, "Trade_Buy"},   {"0", false, 1, 1, "Trade_Sell"}, {"0", false, 5, 0, nullptr},
        {"1", false, 1, 0, "Trade_Buy"},   // buying only: a sell intent still opens the buy page
        {"2", false, 0, 0, "Trade_Sell"},  {"2", true, 0, 0, "Trade_Buy"},   {"9", false, 1, 1, "Trade_Sell"},
    };
    for (const Row& r : rows) {
        const TradeViewOpening opening = tradeViewOpening(QString::fromLatin1(r.mode), r.batch, r.side);
        EXPECT_EQ(opening.page, r.page) << r.mode << "/" << r.side;
        if (r.handOff) { EXPECT_EQ(opening.handOff, QLatin1String(r.handOff)) << r.mode << "/" << r.side; }
        else EXPECT_TRUE(opening.handOff.isNull()) << r.mode << "/" << r.side;
    }
}

class ListingPendingOrderQueryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
    }
    void TearDown() override
    {
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    PendingOrderMode ask() { return runOnWorker([&] { return queryPendingOrderMode(kioskBoardProfile(), servlet.url(QStringLiteral("/kiosk"))); }); }

    ProtocolServlet servlet;
};

TEST_F(ListingPendingOrderQueryTest, AnswersTheModeBatchAwareOnAnEmptyRequest)
{
    struct Row {
        const char* fields;
        const char* mode;
    } rows[] = {
        {"<PS>2</PS><BD>1</BD>", "0"},   // one side, but batches offer both
        {"<PS>2</PS><BD>0</BD>", "2"},
        {"<PS>1</PS><BD></BD>", "1"},
        {"<PS>0</PS><BD>1</BD>", "0"},
        {"<PS>5</PS><BD>0</BD>", "0"},   // a mode the market does not define
        {"<PS>2</PS><BD>01</BD>", "0"},  // the batch flag's integer value is 1
        {"<PS>2</PS><BD>2</BD>", "2"},   // ... and 2 is not 1
        {"<PS>02</PS><BD>1</BD>", "0"},  // the mode's integer value is 2, not 0
        {"<PS>02</PS><BD>0</BD>", "2"},
        {"<PS>0</PS><BD>01</BD>", "0"},
        {"", "0"},                        // no mode at all
    };
    for (const Row& r : rows) {
        servlet.script(QStringLiteral("clientconfig_query"),
                       {protocolResult(QStringLiteral("clientconfig_query"), 0, {}, QString::fromLatin1(r.fields))});
        const PendingOrderMode answer = ask();
        EXPECT_TRUE(answer.ok()) << r.fields;
        EXPECT_EQ(answer.mode, QLatin1String(r.mode)) << r.fields;
    }
    // Blank elements off: nothing but the protocol's empty REQ, under the module's name.
    const QString body = QString::fromUtf8(servlet.server.requests().last().body);
    EXPECT_TRUE(body.contains(QStringLiteral("<REQ name='clientconfig_query'></REQ>"))) << body.toStdString();
}

TEST_F(ListingPendingOrderQueryTest, ARefusalAnswersTheServersMessageAndATransportFailureItsText)
{
    servlet.script(QStringLiteral("clientconfig_query"),
                   {protocolResult(QStringLiteral("clientconfig_query"), -30, QStringLiteral("市场未开放"))});
    PendingOrderMode answer = ask();
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure, QStringLiteral("市场未开放"));
    EXPECT_TRUE(answer.mode.isNull());

    servlet.script(QStringLiteral("clientconfig_query"), {QByteArray()});
    answer = ask();
    EXPECT_FALSE(answer.ok());
    // The network answers, so a dropped connection is the server's failure.
    EXPECT_EQ(answer.failure, HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
}

} // namespace
