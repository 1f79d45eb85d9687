/*
 * Feeds literal reply XML through replyTo, chosen by request type, and compares the typed records
 * that come out with expected values. The first two tests look closely at one reply each: a flat
 * commodity row that is also archived and restored, and a row with a nested order book. The other
 * two run tables of cases in which a lambda parses its own XML, so no case depends on another.
 * Figures are compared as text, digit for digit, because the records keep them as strings; the
 * return code is compared as a number.
 */
#include "support/TradeRecordTestSupport.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "platform/KeyedArchive.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The first row of a list reply.
template <typename Reply>
std::shared_ptr<typename Reply::RowType> firstRow(const std::shared_ptr<ResponseVO>& reply)
{
    // A failed cast, a reply with no list record and a list with no rows all end in null, so a
    // caller needs one check. The order of the tests matters: resultList has to be known non-null
    // before recs is touched, and first() must not be reached on an empty list.
    auto typed = as<Reply>(reply);
    if (!typed || !typed->resultList || typed->resultList->recs.isEmpty()) return nullptr;
    return typed->resultList->recs.first();
}

} // namespace

TEST(M6TradeRecordsReply, CommodityRowReadByElement)
{
    // The two rows differ on purpose: the first is nearly full, the second carries COI alone,
    // which shows what fields hold when their elements never arrive.
    const auto reply = as<M6Trade_CommodityInfoResponseVO>(replyTo<M6Trade_CommodityInfoRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>2</TC></RESULT><RESULTLIST>"
        "<REC><COI>AU100</COI><CON>黄金 &amp; 白银</CON><LTD>2026-12-31 15:00:00</LTD><CS>0</CS><CTS>1000</CTS>"
        "<MPM>0.05</MPM><MQM>1</MQM><SPU>404.00</SPU><SPD>366.00</SPD><PRC>385.00</PRC><TP>2</TP><BI>AU</BI>"
        "<MAA>1</MAA><MAB>0.1</MAB><TFBCH>0.0003</TFBCH><DW>2</DW><MINP>-5</MINP><MAXP>5</MAXP></REC>"
        "<REC><COI>AG200</COI></REC></RESULTLIST>"));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->result);
    // retCode() converts to a number, while the record count from TC stays the text it was sent
    // as.
    EXPECT_EQ(reply->result->retCode(), 0);
    EXPECT_EQ(reply->result->totalRecordNum, QStringLiteral("2"));
    ASSERT_TRUE(reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    // A reference into a row owned by the reply; it stays valid because reply lives to the end of
    // the test.
    const auto& gold = *reply->resultList->recs[0];
    EXPECT_EQ(gold.className(), QStringLiteral("M6Trade_CommodityInfoResponseRecVO"));
    EXPECT_EQ(gold.commodityID, QStringLiteral("AU100"));
    // The entity in the XML has to arrive as a single ampersand, and the Chinese characters around
    // it unchanged.
    EXPECT_EQ(gold.commodityName, QStringLiteral("黄金 & 白银"));
    EXPECT_EQ(gold.lastTradeDate, QStringLiteral("2026-12-31 15:00:00"));
    EXPECT_EQ(gold.tradeUnit, QStringLiteral("1000"));
    EXPECT_EQ(gold.minChangePrice, QStringLiteral("0.05"));
    EXPECT_EQ(gold.todayUpLimitPrice, QStringLiteral("404.00"));
    EXPECT_EQ(gold.todayLowLimitPrice, QStringLiteral("366.00"));
    EXPECT_EQ(gold.yesterdaySettlePrice, QStringLiteral("385.00"));
    EXPECT_EQ(gold.tradeMode, QStringLiteral("2"));
    // MAA is 1 and MAB is 0.1 in the reply, so this value shows that the deposit is taken from
    // MAB.
    EXPECT_EQ(gold.tradeBuyDeposit, QStringLiteral("0.1"));
    EXPECT_EQ(gold.buyTransferHistoryOrderFee, QStringLiteral("0.0003"));
    EXPECT_EQ(gold.settleMethod, QStringLiteral("2"));
    EXPECT_EQ(gold.minDelaySettleRisePremium, QStringLiteral("-5"));
    EXPECT_EQ(gold.maxDelaySettleRisePremium, QStringLiteral("5"));
    // Elements the servlet left out stay nil, not empty.
    EXPECT_TRUE(gold.sellSettleFee.isNull());
    const auto& silver = *reply->resultList->recs[1];
    EXPECT_EQ(silver.commodityID, QStringLiteral("AG200"));
    // The row before this one had a CON, so a null here also proves that values don't carry over
    // from row to row.
    EXPECT_TRUE(silver.commodityName.isNull());

    // The memory archives rows by element name and restores them whole.
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, gold);
    // Starts as a fresh record, so the values found in it below can only have come out of the
    // archive.
    M6Trade_CommodityInfoResponseRecVO restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.commodityName, gold.commodityName);
    EXPECT_EQ(restored.maxDelaySettleRisePremium, QStringLiteral("5"));
    // Null has to survive the round trip too: a field that was never received must not come back
    // as an empty string.
    EXPECT_TRUE(restored.sellSettleFee.isNull());
}

TEST(M6TradeRecordsReply, NestedOrderBookKeepsLevelOrder)
{
    // The reply is a temporary that is released after this statement; row remains usable because
    // firstRow returns a shared_ptr with its own share of ownership. The third level has a buy
    // quantity of 0 and the fifth has empty sell elements, and both must still count as levels.
    const auto row = firstRow<M6Trade_CommodityQuotationResponseVO>(replyTo<M6Trade_CommodityQuotationRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
        "<COI>AU100</COI><HIGH>390.00</HIGH><LOW>381.50</LOW><LAST>386.05</LAST><YCP>385.00</YCP><BSL>"
        "<BS><BQ>5</BQ><BP>386.00</BP><SQ>3</SQ><SP>386.10</SP></BS>"
        "<BS><BQ>8</BQ><BP>385.95</BP><SQ>1</SQ><SP>386.15</SP></BS>"
        "<BS><BQ>0</BQ><BP>385.90</BP><SQ>6</SQ><SP>386.20</SP></BS>"
        "<BS><BQ>12</BQ><BP>385.85</BP><SQ>2</SQ><SP>386.25</SP></BS>"
        "<BS><BQ>4</BQ><BP>385.80</BP><SQ></SQ><SP></SP></BS>"
        "</BSL><TA>340</TA><RC>17</RC></REC></RESULTLIST>"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->currentPrice, QStringLiteral("386.05"));
    EXPECT_EQ(row->yesterdaySettlePrice, QStringLiteral("385.00"));
    // Elements after the nested book are still read into the row, not the book.
    EXPECT_EQ(row->totalDealQuantity, QStringLiteral("340"));
    EXPECT_EQ(row->orderQuantity, QStringLiteral("17"));
    ASSERT_TRUE(row->buySellPriceInfoVO);
    EXPECT_EQ(row->buySellPriceInfoVO->className(), QStringLiteral("M6Trade_CommodityQuotationResponseBslVO"));
    const auto& levels = row->buySellPriceInfoVO->buySellPriceInfoArray;
    ASSERT_EQ(levels.size(), 5);
    QStringList bids, asks;
    for (const auto& level : levels) {
        bids << level->buyQuantity + u'@' + level->buyPrice;
        asks << level->sellQuantity + u'@' + level->sellPrice;
    }
    EXPECT_EQ(bids, QStringList({"5@386.00", "8@385.95", "0@385.90", "12@385.85", "4@385.80"}));
    // The lone "@" is the fifth level, whose SQ and SP are empty. It keeps its place, so bids and
    // asks still match up by index.
    EXPECT_EQ(asks, QStringList({"3@386.10", "1@386.15", "6@386.20", "2@386.25", "@"}));
    // A new level for the book comes from the book itself.
    const auto blank = row->buySellPriceInfoVO->nsArrayMetadata();
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->className(), QStringLiteral("M6Trade_CommodityQuotationResponseBsVO"));
}

// A list reply without rows leaves its list empty, whether RESULTLIST is empty or absent,
// and a return code that is missing or not a number reads as 0.
TEST(M6TradeRecordsReply, ListRepliesWithoutRows)
{
    // The lambdas return the base ResponseVO pointer, which lets replies of different types share
    // one table. Parsing is deferred until the loop calls read, inside the trace that names the
    // case.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ResponseVO>()> read;
        qint64 retCode;
    } cases[] = {
        {"commodities, empty RESULTLIST",
         [] {
             return replyTo<M6Trade_CommodityInfoRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC></RESULT><RESULTLIST></RESULTLIST>");
         },
         0},
        {"commodities, no RESULTLIST, no RETCODE",
         [] { return replyTo<M6Trade_CommodityInfoRequestVO>("<RESULT><MESSAGE></MESSAGE></RESULT>"); }, 0},
        {"direct-firm list refused",
         [] {
             // A refusal carries no list at all, and its negative code must keep its sign.
             return replyTo<M6Trade_DirectTraderCommodityRequestVO>(
                 "<RESULT><RETCODE>-201</RETCODE><MESSAGE>session over</MESSAGE></RESULT>");
         },
         -201},
        {"orders, RETCODE not a number",
         [] {
             // A self-closing RESULTLIST is another spelling of an empty list and must give zero
             // rows as well.
             return replyTo<M6Trade_OrderRequestVO>(
                 "<RESULT><RETCODE>ok</RETCODE><MESSAGE></MESSAGE><UT>1733904000999</UT></RESULT><RESULTLIST/>");
         },
         0},
        {"holdings, positive code",
         [] {
             // The list holds just a blank here; whitespace must not turn into a row. The code 3
             // shows that positive values pass through unchanged.
             return replyTo<M6Trade_PositionDetailRequestVO>(
                 "<RESULT><RETCODE>3</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST> </RESULTLIST>");
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = c.read();
        // Only the base type is known here, so the result and the list are reached through the
        // field table by element name instead of through typed members.
        const Field* resultField = reply->fieldTable().find(QStringLiteral("RESULT"));
        ASSERT_TRUE(resultField);
        // A dynamic_cast of null gives null, so the assertion below catches both a missing result
        // record and one of the wrong type.
        auto* result = dynamic_cast<ResponseResultVO*>(resultField->record(*reply, false));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->retCode(), c.retCode);
        const Field* listField = reply->fieldTable().find(QStringLiteral("RESULTLIST"));
        ASSERT_TRUE(listField);
        const Record* holder = listField->record(*reply, false);
        // A null holder passes: a reply without RESULTLIST need not have a list record. If there
        // is one, its list field must report zero entries, whatever its row type.
        if (holder) {
            EXPECT_EQ(holder->fieldTable().firstList()->listSize(*holder), 0);
        }
    }
}

// What each family's result and rows read: the figures the screens and the memory use.
TEST(M6TradeRecordsReply, ResultsAndRowsOfEachFamily)
{
    // Each case flattens the fields it cares about into one string, so replies with unrelated
    // types fit one table and a mismatch shows all the values side by side.
    struct Case {
        const char* name;
        std::function<QString()> read;
        const char* expected;
    } cases[] = {
        {"trade day",
         [] {
             // The two dates are a day apart, so mixing up CUD and TD would change the result.
             auto r = as<M6Trade_SystemTradeTimeResponseVO>(replyTo<M6Trade_SystemTradeTimeRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CUT>10:15:02</CUT><CUD>2026-12-13</CUD>"
                 "<TD>2026-12-14</TD><NUM>4</NUM></RESULT>"));
             return r->result->currentDate + u'|' + r->result->tradeDate;
         },
         "2026-12-13|2026-12-14"},
        {"funds",
         [] {
             auto r = as<M6Trade_FirmInfoResponseVO>(replyTo<M6Trade_FirmInfoRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><IF>100000.00</IF><UF>61234.50</UF><TI>0</TI>"
                 "<CM>800.00</CM><DPL>-12.00</DPL><SF>3.00</SF></RESULT>"));
             const auto& f = *r->result;
             // The order in this list is the order in the expected text. Trailing zeros and the
             // minus sign of -12.00 must survive, which a conversion to a number and back could
             // lose.
             return QStringList{f.initialBalance, f.currentAvailableFund, f.inFund, f.lastDayDeposit,
                                f.todaySettlementPL, f.todayWarehouseFee}
                 .join(u'|');
         },
         "100000.00|61234.50|0|800.00|-12.00|3.00"},
        {"direct-firm commodities in reply order",
         [] {
             auto r = as<M6Trade_DirectTraderCommodityResponseVO>(replyTo<M6Trade_DirectTraderCommodityRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><COI>AG200</COI></REC>"
                 "<REC><COI>AU100</COI></REC></RESULTLIST>"));
             QStringList ids;
             for (const auto& rec : r->resultList->recs) ids << rec->commodityID;
             return ids.join(u'|');
         },
         "AG200|AU100"},
        {"accepted order",
         [] {
             auto r = as<M6Trade_OrderSubmitResponseVO>(replyTo<M6Trade_OrderSubmitRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><ON>5022</ON><OT>2026-12-13 10:15:02</OT>"
                 "<TR>77</TR></RESULT>"));
             return r->result->message() + u'|' + r->result->orderBillNum + u'|' + r->result->orderTime;
         },
         "ok|5022|2026-12-13 10:15:02"},
        {"refused withdrawal",
         [] {
             // A refused request still yields the typed result, with the code and message
             // readable. The code is a number and is turned back into text for the comparison.
             auto r = as<M6Trade_WithdrawOrderResponseVO>(replyTo<M6Trade_WithdrawOrderRequestVO>(
                 "<RESULT><RETCODE>-3</RETCODE><MESSAGE>traded</MESSAGE><EON>x</EON></RESULT>"));
             return QString::number(r->result->retCode()) + u'|' + r->result->message();
         },
         "-3|traded"},
        {"orders: next stamp and an order row",
         [] {
             auto r = as<M6Trade_OrderResponseVO>(replyTo<M6Trade_OrderRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><UT>1733904000999</UT></RESULT>"
                 "<RESULTLIST><REC><ON>5022</ON><OT>2026-12-13 10:15:02</OT><OS>2</OS><COI>AU100</COI><BS>1</BS>"
                 "<OC>1</OC><OP>385.50</OP><OQ>2</OQ><FF>154.20</FF><BAL>1</BAL><WDT></WDT></REC></RESULTLIST>"));
             const auto& o = *r->resultList->recs.at(0);
             // WDT was sent but empty, which must differ from an element left out. The two are
             // spelled out as words because join would print nothing for either.
             return QStringList{r->result->maxUpdateTime, o.orderBillNum, o.orderStatus, o.orderCount, o.surplus,
                                o.frozenFund, o.withDrawOrderTime.isNull() ? "nil" : "empty"}
                 .join(u'|');
         },
         "1733904000999|5022|2|2|1|154.20|empty"},
        {"deals: where the page goes and a deal row",
         [] {
             // Element names have meaning only within their row type: OP is the price of the
             // transferred holding here, 380.00, but the average contract price in the deal
             // summary. The deal's own price is TP, 385.50.
             auto r = as<M6Trade_DealDetailResponseVO>(replyTo<M6Trade_DealDetailRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><REW>1</REW></RESULT><RESULTLIST><REC>"
                 "<TN>880</TN><ON>5022</ON><TI>10:15:03</TI><TP>385.50</TP><TQ>1</TQ><TF>1.20</TF><ACF>0.30</ACF>"
                 "<HN>900000000012</HN><OP>380.00</OP><TT>1</TT></REC></RESULTLIST>"));
             const auto& d = *r->resultList->recs.at(0);
             return QStringList{r->result->queryMode, d.dealNum, d.dealTime, d.tradeFee, d.extraFee,
                                d.transferHoldingBillNum, d.transferHoldingPrice, d.dealMode}
                 .join(u'|');
         },
         "1|880|10:15:03|1.20|0.30|900000000012|380.00|1"},
        {"deal summary row",
         [] {
             // OQ fills contractQuantity in this row, while in an order row the same element fills
             // orderCount.
             auto r = as<M6Trade_DealSummaryResponseVO>(replyTo<M6Trade_DealSummaryRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><COI>AU100</COI>"
                 "<OQ>3</OQ><OP>385.10</OP><CQ>1</CQ><CF>0.40</CF><CP>386.00</CP></REC></RESULTLIST>"));
             const auto& s = *r->resultList->recs.at(0);
             return QStringList{s.contractQuantity, s.contractAveragePrice, s.transferQuantity, s.tranferFee,
                                s.transferAveragePrice}
                 .join(u'|');
         },
         "3|385.10|1|0.40|386.00"},
        {"holding summary: stamp and line",
         [] {
             // UT belongs to the result and not to a row, so the stamp 42 is read from r->result.
             auto r = as<M6Trade_PositionSummaryResponseVO>(replyTo<M6Trade_PositionSummaryRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><UT>42</UT></RESULT><RESULTLIST><REC>"
                 "<COI>AU100</COI><BS>2</BS><HAP>386.00</HAP><HQ>3</HQ><OFQ>1</OFQ><GQ>0</GQ><DQ>0</DQ>"
                 "<HPL>-1.50</HPL><NPL>0.90</NPL></REC></RESULTLIST>"));
             const auto& h = *r->resultList->recs.at(0);
             return QStringList{r->result->maxUpdateTime, h.buySellSign, h.positionQuantity,
                                h.traderOrderFrozenQuantity, h.positionPL, h.currentPricePL}
                 .join(u'|');
         },
         "42|2|3|1|-1.50|0.90"},
        {"one holding: opening price P is plain data",
         [] {
             auto r = as<M6Trade_PositionDetailResponseVO>(replyTo<M6Trade_PositionDetailRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>43</UT></RESULT><RESULTLIST><REC>"
                 "<HN>900000000012</HN><TN>870</TN><COI>AU100</COI><BS>2</BS><P>386.00</P><OQ>3</OQ><HQ>2</HQ>"
                 "<RD>5</RD><HT>2026-12-12 14:02:00</HT><SFQ>1</SFQ></REC></RESULTLIST>"));
             const auto& h = *r->resultList->recs.at(0);
             // Besides the parsed price, this checks the text from description(): it must contain
             // price=386.00 in clear, otherwise the last part reads "masked". OQ 3 and HQ 2
             // differ, so swapping the contract and position quantities would show.
             return QStringList{r->result->maxUpdateTime, h.positionBillNum, h.price, h.contractQuantity,
                                h.positionQuantity, h.forceTransferDaysCount, h.assignedFrozenQuantity,
                                h.description().contains(QStringLiteral("price=386.00")) ? "shown" : "masked"}
                 .join(u'|');
         },
         "43|900000000012|386.00|3|2|5|1|shown"},
        {"quantity that may be ordered",
         [] {
             // The answer is a single value inside RESULT with no list, so it is read from the
             // result record directly.
             auto r = as<M6Trade_OrderReferenceQuantityResponseVO>(replyTo<M6Trade_OrderReferenceQuantityRequestVO>(
                 "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><Q>158</Q></RESULT>"));
             return r->result->referenceQuantity;
         },
         "158"},
    };
    for (const Case& c : cases) {
        // Set before read() runs, so a failed comparison is reported with the name of its case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), QString::fromUtf8(c.expected));
    }
}
