/*
 * Feeds reply XML to the M3Trade records and checks the typed objects that come out. The reply
 * tests name a request class to replyTo, cast the result with as to the response class they
 * expect, then read the outcome from result and the rows from resultList->recs. A thread through
 * them is the difference between a null QString, for an element the reply left out, and an empty
 * one, for an element sent without text. Two tests go on to archive rows with encodeWithCoder and
 * read them back with initWithCoder. The last one parses nothing and checks how rows order by
 * their numbers.
 */
#include "support/TradeRecordTestSupport.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "platform/KeyedArchive.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// The day's orders: rows in reply order, every field by element name, the next stamp.
TEST(M3TradeRecordsReply, OrdersWithTheirStamp)
{
    // The first row sends L_P and WD_T without text, while the second leaves out TIME, QTY, BAL
    // and others altogether, so one reply covers both kinds of absence.
    const auto reply = as<M3Trade_OrderQueryResponseVO>(replyTo<M3Trade_OrderQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC><UT>1733</UT></RESULT>"
        "<RESULTLIST><REC><OR_N>10</OR_N><TIME>2026-12-14 09:01:02</TIME><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F>"
        "<TR_I>T0101</TR_I><CO_I>CU01</CO_I><PRI>4520.5</PRI><QTY>3</QTY><BAL>2</BAL><L_P></L_P><WD_T></WD_T>"
        "<C_F>0</C_F></REC>"
        "<REC><OR_N>9</OR_N><STA>6</STA><TYPE>2</TYPE><SE_F>2</SE_F><CO_I>AL02</CO_I><PRI>0.35</PRI></REC>"
        "</RESULTLIST>"));
    // ASSERT leaves the test at once, which matters because the lines below dereference these
    // pointers.
    ASSERT_TRUE(reply && reply->result && reply->resultList);
    EXPECT_EQ(reply->result->retCode(), 0);
    EXPECT_EQ(reply->result->updateTime, QStringLiteral("1733"));
    // The count must hold before at(0) and at(1) are called, since an index past the end is not
    // allowed.
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    // A reference into an object that the reply holds, so reply has to stay alive as long as first
    // and second are used.
    const auto& first = *reply->resultList->recs.at(0);
    EXPECT_EQ(first.orderNumber, QStringLiteral("10"));
    EXPECT_EQ(first.orderTime, QStringLiteral("2026-12-14 09:01:02"));
    EXPECT_EQ(first.balance, QStringLiteral("2"));
    EXPECT_EQ(first.transferFlag, QStringLiteral("0"));
    EXPECT_EQ(first.transferPrice, QStringLiteral(""));
    // The comparison above would also pass for a missing element, because Qt counts a null and an
    // empty QString as equal. Only isNull tells that L_P was really in the reply.
    EXPECT_FALSE(first.transferPrice.isNull());
    // Order 9 stays behind order 10 as in the reply: parsing does not sort, and any ordering by
    // number is left to compare.
    const auto& second = *reply->resultList->recs.at(1);
    EXPECT_EQ(second.price, QStringLiteral("0.35"));
    // No TIME element in this row, so the field was never set and stays null.
    EXPECT_TRUE(second.orderTime.isNull());
    // Logs print the quantity and balance under their own labels.
    EXPECT_TRUE(first.description().contains(QStringLiteral("quantitiy=3,balalce=2"))) << first.description().toStdString();
}

// A reply without the RESULTLIST element leaves resultList null instead of giving an empty list,
// so code that walks the rows must test the pointer before it reaches for recs.
TEST(M3TradeRecordsReply, ListWithoutResultListHasNoRows)
{
    const auto reply = as<M3Trade_OrderQueryResponseVO>(replyTo<M3Trade_OrderQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><UT>5</UT></RESULT>"));
    ASSERT_TRUE(reply && reply->result);
    EXPECT_FALSE(reply->resultList);
}

// A trade page says its direction; its rows print without the trade type.
TEST(M3TradeRecordsReply, TradePageAndItsDirection)
{
    // TR_T is the one value here that begins with 7, which lets the description be searched for it
    // further down.
    const auto reply = as<M3Trade_QueryTradeResponseVO>(replyTo<M3Trade_QueryTradeRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC><REW>-1</REW></RESULT>"
        "<RESULTLIST><REC><TR_N>501</TR_N><OR_N>10</OR_N><TI>09:05:00</TI><TY>1</TY><SE_F>2</SE_F><TR_I>T0101</TR_I>"
        "<CO_I>CU01</CO_I><PR>4521</PR><QTY>1</QTY><O_PR>4400</O_PR><LIQPL>121</LIQPL><COMM>2.5</COMM>"
        "<S_TR_N>3</S_TR_N><A_TR_N>4</A_TR_N><TR_T>7</TR_T></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->result && reply->resultList);
    EXPECT_EQ(reply->result->recordForward, QStringLiteral("-1"));
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    const auto& trade = *reply->resultList->recs.at(0);
    EXPECT_EQ(trade.transferProfit, QStringLiteral("121"));
    // The trade type is still parsed and kept in the row; it is only the printed text that leaves
    // it out.
    EXPECT_EQ(trade.tradeType, QStringLiteral("7"));
    const QString text = trade.description();
    EXPECT_TRUE(text.contains(QStringLiteral("quantitiy=1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tradeType"))) << text.toStdString();
    // Looks for the value as well as the label, so a trade type printed under some other name
    // would be caught too.
    EXPECT_FALSE(text.contains(QStringLiteral("=7"))) << text.toStdString();
}

// The quotation's levels sit one element deeper, best first, in reply order.
TEST(M3TradeRecordsReply, QuotationLevelsNested)
{
    // The third BS has a buy side only and the second REC has no BSL, so both a half-filled level
    // and a row without levels are covered.
    const auto reply = as<M3Trade_CommodityDataQueryResponseVO>(replyTo<M3Trade_CommodityDataQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><CO_I>CU01</CO_I><CO_N>Copper</CO_N><HIGH>4600</HIGH><LOW>4400</LOW><LAST>4521</LAST><CHA>-3.5</CHA>"
        "<BSL><BS><BQ>5</BQ><BP>4520</BP><SQ>7</SQ><SP>4522</SP></BS>"
        "<BS><BQ>6</BQ><BP>4519</BP><SQ>8</SQ><SP>4523</SP></BS>"
        "<BS><BQ>9</BQ><BP>4518</BP></BS></BSL></REC>"
        "<REC><CO_I>AL02</CO_I><LAST>0.35</LAST></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    const auto& copper = *reply->resultList->recs.at(0);
    EXPECT_EQ(copper.change, QStringLiteral("-3.5"));
    ASSERT_TRUE(copper.bsl);
    // All three levels count, the one without a sell side included: an incomplete level is not
    // dropped, and the positions of the others do not shift.
    ASSERT_EQ(copper.bsl->BSs.size(), 3);
    EXPECT_EQ(copper.bsl->BSs.at(0)->buyPrice, QStringLiteral("4520"));
    EXPECT_EQ(copper.bsl->BSs.at(1)->sellPrice, QStringLiteral("4523"));
    EXPECT_EQ(copper.bsl->BSs.at(2)->buyQuantity, QStringLiteral("9"));
    // A missing SP gives a null price rather than "0", so an absent side can be told from a price
    // of zero.
    EXPECT_TRUE(copper.bsl->BSs.at(2)->sellPrice.isNull());
    // The description prints the levels where the level holder stands.
    EXPECT_TRUE(copper.description().contains(QStringLiteral("buyPrice=4519"))) << copper.description().toStdString();
    // Without a BSL element the level holder itself is null, so it needs a test of its own before
    // BSs is read.
    EXPECT_FALSE(reply->resultList->recs.at(1)->bsl);
}

// The settle date travels as L_SET, is archived under its alias and read back from either.
TEST(M3TradeRecordsReply, CommoditySettleDateUnderItsAlias)
{
    // The second row carries the date twice, under the alias first and under L_SET after it, with
    // different values so that the winner shows.
    const auto reply = as<M3Trade_CommodityQueryResponseVO>(replyTo<M3Trade_CommodityQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><CO_I>CU01</CO_I><CO_N>Copper</CO_N><L_SET>2027-03-15</L_SET><SPREAD>0.5</SPREAD><BCHFE>1.1</BCHFE>"
        "<SCTFE>2.2</SCTFE><B_T_M>3</B_T_M><B_I>7</B_I></REC>"
        "<REC><CO_I>AL02</CO_I><L_SET_qorv_alias>2027-04-01</L_SET_qorv_alias><L_SET>1999-01-01</L_SET></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    const auto& copper = *reply->resultList->recs.at(0);
    EXPECT_EQ(copper.settleDate, QStringLiteral("2027-03-15"));
    EXPECT_EQ(copper.breedID, QStringLiteral("7"));
    // The alias wins with 2027-04-01 although L_SET comes later in the row with 1999-01-01, so the
    // choice does not go to whichever element is read last.
    EXPECT_EQ(reply->resultList->recs.at(1)->settleDate, QStringLiteral("2027-04-01"));

    // Archives the parsed row and loads it into a fresh object, so whatever restored holds can
    // only have come through the archive.
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, copper);
    // The key in the archive is the alias, not the element name L_SET that the date arrived under.
    EXPECT_EQ(archive.decodeString(QStringLiteral("L_SET_qorv_alias")), QStringLiteral("2027-03-15"));
    M3Trade_CommodityQueryRepRecVO restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.settleDate, QStringLiteral("2027-03-15"));
    EXPECT_EQ(restored.spreadPrice, QStringLiteral("0.5"));
    // The reply never set upLim, and the trip through the archive must not turn that null into an
    // empty text.
    EXPECT_TRUE(restored.upLim.isNull());

    // Logs print the closing fees under the servers' labels.
    const QString text = copper.description();
    // The labels differ from the element names: BCHFE, sent as 1.1, prints as buyTradeFeeHistory,
    // and SCTFE, sent as 2.2, as sellTradeFeeToday.
    EXPECT_TRUE(text.contains(QStringLiteral("buyTradeFeeHistory=1.1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("sellTradeFeeToday=2.2"))) << text.toStdString();
}

// Archived rows come back field for field, absent fields still absent.
TEST(M3TradeRecordsReply, ArchivedRowsKeepNilApartFromEmpty)
{
    // Three states in one row: orderNumber and noQuantity have text, orderStatus is set but empty,
    // and commodityID is never touched.
    M3Trade_DelayOrderQueryRepRecVO declaration;
    declaration.orderNumber = QStringLiteral("77");
    declaration.orderStatus = QStringLiteral("");
    declaration.noQuantity = QStringLiteral("4");
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, declaration);
    M3Trade_DelayOrderQueryRepRecVO restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.orderNumber, QStringLiteral("77"));
    EXPECT_EQ(restored.noQuantity, QStringLiteral("4"));
    // Both checks are needed: isEmpty is also true for a null string, so it alone would not show
    // that the empty status survived.
    EXPECT_FALSE(restored.orderStatus.isNull());
    EXPECT_TRUE(restored.orderStatus.isEmpty());
    EXPECT_TRUE(restored.commodityID.isNull());
}

// Replies that carry their values in RESULT itself, with no row list: funds with nothing but a
// code, funds with amounts, and a refused order.
TEST(M3TradeRecordsReply, FundsAndCodes)
{
    // A successful code promises no amounts: the fields of elements left out are null, and callers
    // have to expect that even when retCode is 0.
    const auto bare = as<M3Trade_FirmInfoResponseVO>(
        replyTo<M3Trade_FirmInfoRequsetVO>("<RESULT><RETCODE>0</RETCODE></RESULT>"));
    ASSERT_TRUE(bare && bare->result);
    EXPECT_EQ(bare->result->retCode(), 0);
    EXPECT_TRUE(bare->result->useFunds.isNull());
    EXPECT_TRUE(bare->result->right.isNull());
    EXPECT_TRUE(bare->result->pledgeFunds.isNull());

    const auto funds = as<M3Trade_FirmInfoResponseVO>(replyTo<M3Trade_FirmInfoRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><FI>F01</FI><UF>12000.50</UF><EQT>15000</EQT><HPF>-20.25</HPF></RESULT>"));
    ASSERT_TRUE(funds && funds->result);
    // Amounts stay text exactly as sent. Going through a number would lose the last zero of
    // "12000.50".
    EXPECT_EQ(funds->result->useFunds, QStringLiteral("12000.50"));
    EXPECT_EQ(funds->result->right, QStringLiteral("15000"));
    EXPECT_EQ(funds->result->getOrderProfit, QStringLiteral("-20.25"));

    // A refusal still yields the normal response object with a result, so failure is read from
    // retCode and retMessage and not from a null pointer.
    const auto refused = as<M3Trade_OrderSubmitResponseVO>(replyTo<M3Trade_OrderSubmitRequsetVO>(
        "<RESULT><RETCODE>-103</RETCODE><MESSAGE>session lost</MESSAGE></RESULT>"));
    ASSERT_TRUE(refused && refused->result);
    EXPECT_EQ(refused->result->retCode(), -103);
    EXPECT_EQ(refused->result->retMessage, QStringLiteral("session lost"));
}

// Delay quotations and the trade status.
TEST(M3TradeRecordsReply, DelayQuotationsAndStatus)
{
    // UT belongs to the whole answer and is read from result, while prices and flags belong to the
    // single row.
    const auto hq = as<M3Trade_DelayHqQueryResponseVO>(replyTo<M3Trade_DelayHqQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><UT>9000</UT></RESULT><RESULTLIST><REC><CO_I>CU01</CO_I><BQ>10</BQ><SQ>4</SQ>"
        "<TTQ>1</TTQ><TQ>2</TQ><PR>4500.125</PR><SQTY>3</SQTY><N_F>1</N_F></REC></RESULTLIST>"));
    ASSERT_TRUE(hq && hq->result && hq->resultList);
    EXPECT_EQ(hq->result->updateTime, QStringLiteral("9000"));
    ASSERT_EQ(hq->resultList->recs.size(), 1);
    EXPECT_EQ(hq->resultList->recs.at(0)->todayPrice, QStringLiteral("4500.125"));
    EXPECT_EQ(hq->resultList->recs.at(0)->neutralFlag, QStringLiteral("1"));

    // The status arrives in RESULT, unlike the quotations above, so there is no row list to look
    // into. Its "0" is kept as text and is not null.
    const auto status = as<M3Trade_DelayTradeStatusQueryResponseVO>(
        replyTo<M3Trade_DelayTradeStatusQueryRequsetVO>("<RESULT><RETCODE>0</RETCODE><STA>0</STA></RESULT>"));
    ASSERT_TRUE(status && status->result);
    EXPECT_EQ(status->result->status, QStringLiteral("0"));
}

// Numbers that identify rows compare as numbers: "9" before "10".
TEST(M3TradeRecords, RowsCompareByNumber)
{
    // The expected value is compared exactly, so compare has to return -1, 0 or 1 and not just a
    // number with the right sign. The long pair differs by 1 and fits a signed 64-bit integer, but
    // as doubles both would round to the same value and compare equal.
    struct Case {
        const char* left;
        const char* right;
        int expected;
    } cases[] = {
        {"9", "10", -1}, {"10", "9", 1}, {"42", "42", 0}, {"-5", "3", -1},
        {"9000000000000000001", "9000000000000000000", 1},   // beyond 32 bits and doubles' precision
        {"", "0", 0},                                        // nothing readable reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        // The same pair goes through four row classes, by tradeNumber here and by orderNumber in
        // the other three, so that they all keep to one ordering.
        M3Trade_QueryTradeResponseRecVO a, b;
        a.tradeNumber = QString::fromLatin1(c.left);
        b.tradeNumber = QString::fromLatin1(c.right);
        EXPECT_EQ(a.compare(b), c.expected);
        M3Trade_OrderQueryRepRecVO o1, o2;
        o1.orderNumber = a.tradeNumber;
        o2.orderNumber = b.tradeNumber;
        EXPECT_EQ(o1.compare(o2), c.expected);
        M3Trade_ConditionOrderQueryRepRecVO c1, c2;
        c1.orderNumber = a.tradeNumber;
        c2.orderNumber = b.tradeNumber;
        EXPECT_EQ(c1.compare(c2), c.expected);
        M3Trade_DelayOrderQueryRepRecVO d1, d2;
        d1.orderNumber = a.tradeNumber;
        d2.orderNumber = b.tradeNumber;
        EXPECT_EQ(d1.compare(d2), c.expected);
    }
}
