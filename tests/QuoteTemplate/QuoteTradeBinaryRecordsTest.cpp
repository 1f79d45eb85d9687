/*
 * Checks the binary quotation and trade-time records in both directions without a server. Requests
 * are made from a profile and their encoded bytes compared with hex literals; replies are
 * assembled with QuoteBytes and read into the response object that the matching request hands out.
 * The profile goes into each factory call and settles the class names in descriptions, the
 * protocol type at the head of a request and the order of the fields in an item. The reply tests
 * therefore have to write their bytes in the layout of the profile they pass.
 */
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "QuoteTestExchange.h"

#include "platform/Errors.h"


#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The codec is left at its defaults, and the expected types 1 and 2 and the seven-field item in
// these tests rest on them. The prefix and item class are set because description() prints them.
QuoteTradeProfile plainProfile()
{
    QuoteTradeProfile p;
    p.module.classPrefix = QStringLiteral("AlphaQ_");
    p.quotationItemClass = QStringLiteral("AlphaQuoteItem");
    return p;
}

std::shared_ptr<QuoteTrade_BinaryQuotationResponseVO> quotationReply(const QuoteTradeProfile& profile,
                                                                     const QByteArray& body)
{
    // The response comes from the request, so it is built with the same profile that shaped the
    // request. The cast is needed to reach the quotation fields through the general response
    // pointer.
    auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(
        makeQuotationRequest(profile)->getResponseVO());
    EXPECT_TRUE(reply);
    reply->readByData(body);
    return reply;
}

} // namespace

TEST(QuoteTradeBinaryRecords, RequestBodies)
{
    const QuoteTradeProfile profile = plainProfile();
    auto all = makeQuotationRequest(profile);
    all->userID = QStringLiteral("T0101");
    // 7731 is 0x1e33, which goes out as eight bytes with the highest first, after the two-byte
    // type and the length-prefixed user ID.
    all->sessionID = 7731;
    // No commodity: the ID goes out as a count of 0.
    EXPECT_EQ(all->getData(), QByteArray::fromHex("0001" "0005" "5430313031" "0000000000001e33" "0000"));
    all->commodityID = QStringLiteral("XAG1");
    // A text is a two-byte length followed by its characters: XAG1 becomes 0004 and 58414731.
    // Without a commodity the same place holds a bare 0000.
    EXPECT_EQ(all->getData(), QByteArray::fromHex("0001" "0005" "5430313031" "0000000000001e33" "0004" "58414731"));
    // The description masks the session ID, so 7731 must not show up in it.
    EXPECT_EQ(all->description(), QStringLiteral("<AlphaQ_BinaryQuotationResquestVO[_userID=T0101,_commodityID=XAG1,"
                                                 "_sessionID=******]>"));

    auto time = makeTradeTimeRequest(profile);
    time->tradeID = QStringLiteral("T0101");
    time->sessionID = 7731;
    time->encryptStr = QStringLiteral("0");
    EXPECT_EQ(time->getData(), QByteArray::fromHex("0002" "0005" "5430313031" "0000000000001e33" "0001" "30"));
    EXPECT_EQ(time->description(),
              QStringLiteral("<AlphaQ_BinaryTradeTimeRequestVO[_tradeID=T0101,_encryptStr=0,_sessionID=******]>"));
}

TEST(QuoteTradeBinaryRecords, QuotationReplies)
{
    const QuoteTradeProfile profile = plainProfile();
    // No item.
    auto none = quotationReply(profile, QuoteBytes().envelope(1, 0, "").u8(0).data);
    EXPECT_EQ(none->retCode, 0);
    EXPECT_EQ(none->sourceLength, 0);
    EXPECT_TRUE(none->commodityQuotaionArray.isEmpty());

    // Two items of the same commodity: both read, in reply order.
    auto twice = quotationReply(profile, QuoteBytes()
                                             .envelope(1, 0, "ok")
                                             .u8(2)
                                             .item("XAG1", 4050, 3990, 4021.5, 4021.0, 4022.0, "10:00:01")
                                             .item("XAG1", 4050, 3990, 4023, 4022.5, 4023.5, "10:00:02")
                                             .data);
    ASSERT_EQ(twice->commodityQuotaionArray.size(), 2);
    // The second item is the one examined: a reader that merged items by commodity ID or kept the
    // first would give 4021.0 as the buy price here.
    const auto& later = *twice->commodityQuotaionArray[1];
    EXPECT_EQ(later.commodtityID, QStringLiteral("XAG1"));
    EXPECT_DOUBLE_EQ(later.buyPrice, 4022.5);
    EXPECT_DOUBLE_EQ(later.sellPrice, 4023.5);
    EXPECT_EQ(later.time, QStringLiteral("10:00:02"));
    EXPECT_EQ(later.description(),
              QStringLiteral("<AlphaQuoteItem[commodtityID=XAG1,highPrice=4050.000000,lowPrice=3990.000000,"
                             "curPrice=4023.000000,buyPrice=4022.500000,sellPrice=4023.500000,time=10:00:02]>"));

    // The count is unsigned: 200 items, not a negative count.
    QuoteBytes many;
    // 200 does not fit a signed byte, where it would read as -56 and leave the array empty.
    many.envelope(1, 0, "").u8(200);
    for (int i = 0; i < 200; ++i) many.item(QString::number(i), 2, 1, 1.5, 1.4, 1.6, "t");
    auto big = quotationReply(profile, many.data);
    EXPECT_EQ(big->sourceLength, 200);
    ASSERT_EQ(big->commodityQuotaionArray.size(), 200);
    // The last ID comes out as 199 only if the items before it were consumed to the exact byte.
    EXPECT_EQ(big->commodityQuotaionArray.last()->commodtityID, QStringLiteral("199"));

    // A refusal keeps its message; no body follows it.
    auto refused = quotationReply(profile, QuoteBytes().envelope(1, -102130040004, "other place").data);
    // This code lies outside the 32-bit range, so it has to be kept in 64 bits to compare equal.
    EXPECT_EQ(refused->retCode, -102130040004);
    EXPECT_EQ(refused->retMessage, QStringLiteral("other place"));
}

// A reply cut inside its items fails the exchange instead of reading zeros.
TEST(QuoteTradeBinaryRecords, CutReplyRaises)
{
    const QuoteTradeProfile profile = plainProfile();
    auto reply = std::dynamic_pointer_cast<QuoteTrade_BinaryQuotationResponseVO>(
        makeQuotationRequest(profile)->getResponseVO());
    ASSERT_TRUE(reply);
    // The count promises two items, but the bytes end after the second one's ID, so the read of
    // its first price runs out of data.
    const QByteArray cut = QuoteBytes().envelope(1, 0, "").u8(2).item("XAG1", 1, 1, 1, 1, 1, "t").utf("CU2").data;
    EXPECT_THROW(reply->readByData(cut), CommunicateException);
}

// Another module's layout: its protocol types and an item with one more field.
TEST(QuoteTradeBinaryRecords, ModuleCodecDrivesTypesAndItemLayout)
{
    QuoteTradeProfile profile = plainProfile();
    profile.codec.quotationType = 11;
    profile.codec.tradeTimeType = 12;
    // Index 6 is where the time stood, after the ID at 0 and the five prices at 1 to 5. The insert
    // moves the time to index 7.
    profile.codec.itemLayout.insert(6, QuoteItemField::ExtraDouble);   // after the sell price
    auto request = makeQuotationRequest(profile);
    EXPECT_EQ(request->getData().left(2), QByteArray::fromHex("000b"));
    EXPECT_EQ(makeTradeTimeRequest(profile)->getData().left(2), QByteArray::fromHex("000c"));

    auto reply = quotationReply(profile, QuoteBytes()
                                             .envelope(11, 0, "")
                                             .u8(1)
                                             .utf("XAG1")
                                             .f64(2)
                                             .f64(1)
                                             .f64(1.5)
                                             .f64(1.4)
                                             .f64(1.6)
                                             .f64(-0.25)
                                             .utf("09:30")
                                             .data);
    ASSERT_EQ(reply->commodityQuotaionArray.size(), 1);
    const auto& item = *reply->commodityQuotaionArray[0];
    EXPECT_DOUBLE_EQ(item.sellPrice, 1.6);
    ASSERT_EQ(item.extras.size(), 1);
    // The extra value is kept apart in extras; had the reader ignored the layout, its bytes would
    // have been taken for the time.
    EXPECT_DOUBLE_EQ(item.extras[0].toDouble(), -0.25);
    EXPECT_EQ(item.time, QStringLiteral("09:30"));
}

TEST(QuoteTradeBinaryRecords, TradeTimeReply)
{
    auto reply = makeTradeTimeRequest(plainProfile())->getResponseVO();
    reply->readByData(QuoteBytes().envelope(2, 0, "").utf("10:15:00").utf("20261214").utf("20261215").i64(99).data);
    const auto* time = dynamic_cast<QuoteTrade_BinaryTradeTimeResponseVO*>(reply.get());
    ASSERT_TRUE(time);
    EXPECT_EQ(time->nowTime, QStringLiteral("10:15:00"));
    EXPECT_EQ(time->nowDate, QStringLiteral("20261214"));
    EXPECT_EQ(time->tradeDay, QStringLiteral("20261215"));
    EXPECT_EQ(time->randomCode, 99);
}
