#include "SaleM6TestSession.h"
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kSellBoard = QStringLiteral("sell_commodity_query");

QByteArray sellBoard(const char* counter, const QString& rows)
{
    return protocolReply(kSellBoard, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>%1</C></RESULT>"
                                                    "<RESULTLIST>%2</RESULTLIST>")
                                         .arg(QLatin1String(counter), rows));
}

QString sellRow(const char* id, const char* lowPrice, const char* quantity)
{
    return QStringLiteral("<REC><COI>%1</COI><CON>茶</CON><LP>%2</LP><HP>20</HP><Q>%3</Q><BLP>8</BLP><BHP>9</BHP>"
                          "<BQ>10</BQ><MQ>1</MQ><BHPC>1</BHPC><SLPC>2</SLPC></REC>")
        .arg(QLatin1String(id), QLatin1String(lowPrice), QLatin1String(quantity));
}

class SaleM6PollerTest : public SaleM6SessionTest {
protected:
    // The session the board door sets up (on the trade servlet), its time poller asleep
    // after its first tick. No screen is open: the clock is stepped without the GUI thread.
    void openBoard()
    {
        const int sleeps = clock->sleepsBegun();
        ASSERT_TRUE(runOnWorker([&] { return entry.isAllowLogin(trader(), servlet.url(kSaleTradePath), &host); }));
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    }
    QString lowPrice(const char* id) const
    {
        const auto row = SaleM6_MemoryData::quotations()->quote(QLatin1String(id));
        return row ? row->sellLowestPrice : QStringLiteral("(none)");
    }
};

} // namespace

// Two screens hold the quotation poller; the first to go leaves it running for the other,
// and quotes are still merged; the last stops it.
TEST_F(SaleM6PollerTest, TwoHoldersAndTheLastStopsIt)
{
    servlet.script(kSellBoard, {sellBoard("1", sellRow("S1", "10", "5") + sellRow("S3", "30", "1")),
                                sellBoard("2", QStringLiteral("<REC><COI>S1</COI><LP></LP><Q>4</Q></REC>")),
                                sellBoard("3", sellRow("S1", "12", "4"))});
    openBoard();
    EXPECT_FALSE(SaleM6_MemoryData::issueTrade()) << "nobody holds the poller yet";
    const int sleeps = clock->sleepsBegun();
    auto board = SaleM6_MemoryData::holdIssueTrade();
    ASSERT_TRUE(board);
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));   // the first poll
    auto form = SaleM6_MemoryData::holdIssueTrade(QStringLiteral("S1"));
    const auto poller = SaleM6_MemoryData::issueTrade();
    ASSERT_TRUE(poller);
    EXPECT_EQ(poller->objectName(), QStringLiteral("SaleM6_CommodityQuotationThread"));
    EXPECT_EQ(lowPrice("S1"), QStringLiteral("10"));
    EXPECT_EQ(SaleM6_MemoryData::quotations()->quotationArray.size(), 2);

    board.reset();
    EXPECT_FALSE(poller->isCancelled()) << "the order form still holds it";
    // Two pollers sleep now (the time poller and this one): each step moves both.
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(servlet.count(kSellBoard), 2);
    EXPECT_EQ(lowPrice("S1"), QStringLiteral("10")) << "an empty price keeps the held one";
    EXPECT_EQ(SaleM6_MemoryData::quotations()->quote(QStringLiteral("S1"))->sellQuantity, QStringLiteral("4"));
    EXPECT_EQ(servlet.element(kSellBoard, QStringLiteral("C")), QStringLiteral("1"));
    for (const auto& [path, protocol] : servlet.sent())
        if (protocol == kSellBoard) { EXPECT_EQ(path, kSaleTradePath) << "the board polls the door's servlet"; }

    form.reset();
    EXPECT_TRUE(poller->isCancelled()) << "the last holder stops it";
    EXPECT_FALSE(SaleM6_MemoryData::issueTrade());
}

// A lasting refusal reaches the error tool at every poll: an alert for an ordinary code,
// the host for a re-logon code.
TEST_F(SaleM6PollerTest, RefusalsReachTheErrorToolAtEveryPoll)
{
    servlet.script(kSellBoard, {protocolResult(kSellBoard, -1, QStringLiteral("行情暂停")),
                                protocolResult(kSellBoard, -1, QStringLiteral("行情暂停")),
                                protocolResult(kSellBoard, -102130040002, QStringLiteral("会话失效"))});
    openBoard();
    const int sleeps = clock->sleepsBegun();
    auto hold = SaleM6_MemoryData::holdIssueTrade();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().size() == 1; }));
    AlertController::dismissPresentedAlerts();
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().size() == 1; }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("行情暂停")});
    AlertController::dismissPresentedAlerts();
    for (int tick = 1; tick <= 2; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    // The third poll's re-logon code ends the session, and with it both pollers.
    ASSERT_TRUE(clock->waitForSleepers(2));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话失效")});
    settle();
    EXPECT_TRUE(alertMessages().isEmpty()) << "a re-logon code shows no alert";
    EXPECT_TRUE(pumpUntil([] { return !SaleM6_MemoryData::issueTrade(); })) << "the session ended";
    hold.reset();
}

// The session's end stops the poller under its holders.
TEST_F(SaleM6PollerTest, LogoutStopsThePoller)
{
    servlet.script(kSellBoard, {sellBoard("1", sellRow("S1", "10", "5"))});
    openBoard();
    auto hold = SaleM6_MemoryData::holdIssueTrade(QStringLiteral("S1"));
    const auto poller = SaleM6_MemoryData::issueTrade();
    ASSERT_TRUE(poller);
    entry.logout();
    EXPECT_TRUE(poller->isCancelled());
    hold.reset();
    EXPECT_FALSE(SaleM6_MemoryData::issueTrade());
}

// The holdings snapshot keeps a row while any of its four quantities is held, by code, and
// publishes a new list: one read before stays as it was.
TEST_F(SaleM6PollerTest, HoldingsLeaveOutRowsHeldZeroAndArePublishedAnew)
{
    servlet.script(QStringLiteral("hold_query"),
                   {protocolReply(QStringLiteral("hold_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                 "<REC><COI>S3</COI><HQ>0</HQ><OFQ>0</OFQ><LFQ>0</LFQ><DQ>2</DQ></REC>"
                                                 "<REC><COI>S2</COI><HQ>0</HQ><OFQ>0</OFQ><LFQ>0</LFQ><DQ>0</DQ></REC>"
                                                 "<REC><COI>S1</COI><HQ>5</HQ></REC></RESULTLIST>")),
                    protocolResult(QStringLiteral("hold_query"), 0)});
    openBoard();
    const auto memory = SaleM6_MemoryData::GetInstance();
    const auto ask = [] {
        std::optional<QStringList> shown;
        SaleM6_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack([&](const IssueSale_MemoryData::HoldingRows& rows) {
            QStringList ids;
            for (const auto& row : rows) ids << row->commodityID;
            shown = ids;
        });
        EXPECT_TRUE(pumpUntil([&] { return shown.has_value(); }, 10000));
        return shown.value_or(QStringList{QStringLiteral("(none)")});
    };
    EXPECT_EQ(ask(), QStringList({"S1", "S3"}));
    const auto before = memory->snapshot(IssueSale_MemoryData::kHoldingArray);
    EXPECT_EQ(ask(), QStringList()) << "a reply without rows empties the list";
    EXPECT_EQ(before->size(), 2) << "the list read before is not emptied in place";
    EXPECT_EQ(servlet.element(QStringLiteral("hold_query"), QStringLiteral("U")), QStringLiteral("demo001"));
}
