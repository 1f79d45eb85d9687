/*
 * Compares the wire form of two binary requests, types 16 and 17, with expected bytes and reads
 * hand-built replies back, with no exchange running. A request is filled field by field and its
 * getData() goes through hexOf. A reply object is obtained from the request's own getResponseVO(),
 * cast to its concrete type and given a body through readByData. In the expected bytes numbers are
 * big-endian and each string follows a two-byte length, so one miscounted field shifts what comes
 * after it.
 */
#include "HttpTrade/Streams.h"
#include "QuoteM3SessionFixture.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Gives lower-case hex pairs with a space between, so the expected literals must use the same case
// and spacing.
QString hexOf(const BinaryRequestVO& request)
{
    return QString::fromLatin1(request.getData().toHex(' '));
}

} // namespace

// The request bodies byte by byte: type 16 with and without a commodity and with a
// Chinese trader ID (counted in UTF-8 bytes), type 17 for the set-up and for a poll.
TEST(QuoteM3Binary, RequestBytes)
{
    Quote_BinaryQuotationResquestVO all;
    all.userID = QStringLiteral("T1");
    all.sessionID = 5;
    EXPECT_EQ(hexOf(all), QStringLiteral("00 10 00 02 54 31 00 00 00 00 00 00 00 00 00 05 00 00 00 00 "
                                         "00 00 00 00 00 00 00 00"));
    // 2 for the type, 4 for "T1" with its length, 2 for the empty commodity, 8 for the session, 4
    // for two more empty strings and 8 for the time make 28.
    EXPECT_EQ(all.getData().size(), 28);

    Quote_BinaryQuotationResquestVO one;
    one.userID = QStringLiteral("交易");
    one.commodityID = QStringLiteral("C1");
    one.sessionID = 258;
    // Five different bytes show the byte order and, being wider than 32 bits, that the time is not
    // truncated; in decimal it is 4328719365, as the description prints it.
    one.updateTime = 0x0102030405;
    EXPECT_EQ(hexOf(one), QStringLiteral("00 10 00 06 e4 ba a4 e6 98 93 00 02 43 31 00 00 00 00 00 00 01 02 00 00 00 00 "
                                         "00 00 00 01 02 03 04 05"));
    // The session ID, 258 here, prints as asterisks, and strings left unset print as (null) though
    // they travel as a zero length.
    EXPECT_EQ(one.description(),
              QStringLiteral("<Quote_BinaryQuotationResquestVO[_userID=交易,_sessionID=******,_commodityID=C1,"
                             "_agencyNO=(null),_agencyPWD=(null),_updateTime=4328719365]>"));

    // On the wire the session follows the broadcast ID and the trade count, unlike in
    // description(), which prints it second. The flag takes a single byte, the 01 after the
    // session.
    Quote_BinarySysTimeRequestVO first;
    first.userID = QStringLiteral("T1");
    first.sessionID = 5;
    first.isLongNow = 1;
    EXPECT_EQ(hexOf(first), QStringLiteral("00 11 00 02 54 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                           "00 00 00 00 00 00 00 05 01 00 00 00 00"));
    Quote_BinarySysTimeRequestVO poll;
    poll.userID = QStringLiteral("T1");
    poll.sessionID = 5;
    poll.lastBroadcastID = 300;
    poll.tradeCount = 2;
    EXPECT_EQ(hexOf(poll), QStringLiteral("00 11 00 02 54 31 00 00 00 00 00 00 01 2c 00 00 00 00 00 00 00 02 "
                                          "00 00 00 00 00 00 00 05 00 00 00 00 00"));
    EXPECT_EQ(poll.description(),
              QStringLiteral("<Quote_BinarySysTimeRequestVO[_userID=T1,_sessionID=******,_lastBroadcastID=300,"
                             "_tradeCount=2,_isLongNow=0,_proxyUserID=(null),_proxyUserPhonePassword=(null)]>"));
}

// Type 16 replies: none (the time still read), several, the same commodity twice (both
// read in order), and a body cut inside an item.
TEST(QuoteM3Binary, QuotationReplies)
{
    // Left unfilled, as it serves only to supply the matching reply object.
    const Quote_BinaryQuotationResquestVO request;
    const struct {
        const char* name;
        QByteArray body;
        qint64 updateTime;
        QStringList ids;
    } cases[] = {
        {"none", m3Quotations(77, {}), 77, {}},
        {"several", m3Quotations(78, {m3Item(QStringLiteral("C1"), 100, 99), m3Item(QStringLiteral("C3"), 50, 49)}), 78,
         {QStringLiteral("C1"), QStringLiteral("C3")}},
        {"repeated", m3Quotations(79, {m3Item(QStringLiteral("C1"), 100, 99), m3Item(QStringLiteral("C1"), 101, 98)}),
         79, {QStringLiteral("C1"), QStringLiteral("C1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(request.getResponseVO());
        ASSERT_TRUE(reply);
        reply->readByData(c.body);
        EXPECT_EQ(reply->updateTime, c.updateTime);
        QStringList ids;
        // Collected in reading order, so merging or sorting by commodity would fail the repeated
        // case.
        for (const auto& item : reply->commodityQuotaionArray) ids << item->commodtityID;
        EXPECT_EQ(ids, c.ids);
    }
    auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(request.getResponseVO());
    reply->readByData(m3Quotations(80, {m3Item(QStringLiteral("C1"), 101, 98)}));
    ASSERT_EQ(reply->commodityQuotaionArray.size(), 1);
    EXPECT_DOUBLE_EQ(reply->commodityQuotaionArray[0]->buyPrice, 101);
    EXPECT_DOUBLE_EQ(reply->commodityQuotaionArray[0]->sellPrice, 98);
    // Only 101 and 98 are passed to m3Item; the current price is their midpoint, 99.5, and the
    // high and low lie ten beyond them, 111 and 88.
    EXPECT_EQ(reply->commodityQuotaionArray[0]->description(),
              QStringLiteral("<BinaryCommodtityQuotaion[commodtityID=C1,highPrice=111.000000,lowPrice=88.000000,"
                             "curPrice=99.500000,buyPrice=101.000000,sellPrice=98.000000,time=10:00:00]>"));

    const QByteArray whole = m3Quotations(81, {m3Item(QStringLiteral("C1"), 101, 98)});
    auto cut = request.getResponseVO();
    EXPECT_THROW(cut->readByData(whole.left(whole.size() - 4)), CommunicateException);
}

// A reply announcing far more trades than any banner lists is read whole, its status
// after the last trade, but keeps only the first of them.
TEST(QuoteM3Binary, ALongTradeListIsReadWholeAndKeptShort)
{
    const Quote_BinarySysTimeRequestVO request;
    auto reply = std::dynamic_pointer_cast<Quote_BinarySysTimeResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    QList<M3Trade> trades;
    // Consecutive order numbers tell which trades were kept.
    for (int i = 0; i < 5000; ++i) trades.append({80000 + i, "C1", 1});
    reply->readByData(m3SysTime(QStringLiteral("20261215"), 5000, 3, trades));
    EXPECT_EQ(reply->announcedTradeCount, 5000);
    ASSERT_EQ(reply->tradeArray.size(), Quote_BinarySysTimeResponseVO::kKeptTrades);
    // Keeping the first k trades ends at 80000 + k - 1, whereas keeping the latest would end at
    // 84999.
    EXPECT_EQ(reply->tradeArray.last()->orderNum, 80000 + Quote_BinarySysTimeResponseVO::kKeptTrades - 1);
    // Stopping at the kept count would leave the reader inside the list and take trade bytes for
    // the status.
    EXPECT_EQ(reply->systemSatus, 3);
}

// Type 17: trades and then the status; a negative long reads back as written; a cut body
// fails; a refusal ends after its message.
TEST(QuoteM3Binary, SysTimeReplies)
{
    const Quote_BinarySysTimeRequestVO request;
    auto reply = std::dynamic_pointer_cast<Quote_BinarySysTimeResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    // The trade count, 9, deliberately differs from the two trades listed, so neither can stand in
    // for the other.
    const QByteArray body = m3SysTime(QStringLiteral("20261215"), 9, 3, {{70001, "C1", 2}, {70002, "白银", 5}}, -1);
    reply->readByData(body);
    EXPECT_EQ(reply->tradeDay, QStringLiteral("20261215"));
    EXPECT_EQ(reply->nowDate, QStringLiteral("2026-12-14"));
    EXPECT_EQ(reply->tradecount, 9);
    EXPECT_EQ(reply->lastBroadcastID, -1);
    ASSERT_EQ(reply->tradeArray.size(), 2);
    EXPECT_EQ(reply->tradeArray[1]->orderNum, 70002);
    EXPECT_EQ(reply->tradeArray[1]->commodtityID, QStringLiteral("白银"));
    EXPECT_EQ(reply->tradeArray[1]->tradeQty, 5);
    EXPECT_EQ(reply->systemSatus, 3) << "the status comes after the trades";
    EXPECT_EQ(reply->tradeArray[0]->description(),
              QStringLiteral("<Quote_BinaryTradeInfo[orderNum=70001,commodtityID=C1,tradeQty=2,orderType=1,BSFlag=1,"
                             "tradeType=1]>"));

    auto cut = request.getResponseVO();
    // One missing byte is enough to throw; the fields already read do not make the reply
    // acceptable.
    EXPECT_THROW(cut->readByData(body.left(body.size() - 1)), CommunicateException);

    auto refused = std::dynamic_pointer_cast<Quote_BinarySysTimeResponseVO>(request.getResponseVO());
    refused->readByData(m3SysTime(QString(), 0, 0, {}, 0, -1008, QStringLiteral("请重新登录")));
    EXPECT_EQ(refused->retCode, -1008);
    EXPECT_EQ(refused->retMessage, QStringLiteral("请重新登录"));
    // Null, not merely empty: the day is never assigned when the reply is a refusal.
    EXPECT_TRUE(refused->tradeDay.isNull());
}
