/*
 * Runs one module's record classes through both directions of the servlet protocol. Requests are
 * filled in code and compared with the exact document they turn into; reply documents written as
 * literals are parsed for a request class, cast to the matching reply type and read back through
 * fields and typed readers such as side() or orderNumber(). Further tests pass an order through an
 * archive and hand makers of the module's order and deal records to a card-text table shared with
 * the quote template. The tests share no state, and sample values like XAG1 and M009 must stay in
 * step with the expected texts beside them.
 */
#include "../QuoteTemplate/QuoteCardTextsTable.h"
#include "platform/KeyedArchive.h"
#include "QuoteM6/QuoteM6_Profile.h"
#include "QuoteM6/QuoteM6_Records.h"
#include "support/TradeRecordTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Fills what the two market order cases have in common, so the expected bodies differ just where
// the arguments or a later assignment differ. The arguments go out as BS, OS and CM. holdingID is
// left untouched on purpose of the cases: without it the document has no HN element, and a caller
// that wants one sets it afterwards.
void marketOrder(QuoteM6_OrderSSubmitRequestVO& o, const char* side, const char* basis, const char* closeMode)
{
    o.buySell = QString::fromLatin1(side);
    o.commodityID = QStringLiteral("XAG1");
    o.price = QStringLiteral("4021.5");
    o.quantity = QStringLiteral("3");
    o.settleBasis = QString::fromLatin1(basis);
    o.dotDiff = QStringLiteral("5");
    o.closeMode = QString::fromLatin1(closeMode);
    o.otherID = QStringLiteral("M009");
}

} // namespace

// The documents as the servlet receives them. The module's transport leaves unset fields
// out (an unset UT is no element at all), while an empty text still goes out empty.
TEST(QuoteM6Records, RequestDocuments)
{
    // One row per document. make builds the request when the loop calls it; protocol, body and
    // replyClass are what that request must then yield. No row sets a trader or session, yet T0101
    // and 7731 appear in the bodies: signedIn supplies them. Bodies are compared with their
    // elements in order, so a reordered field table shows up here.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"all commodities: COI empty, still sent",
         signedIn<QuoteM6_CommodityQueryRequestVO>([](auto& r) { r.commodityID = QStringLiteral(""); }),
         "commodity_query", "<U>T0101</U><COI></COI><SI>7731</SI>", "QuoteM6_CommodityQueryResponseVO"},
        {"funds", signedIn<QuoteM6_FirmInfoRequestVO>(), "firm_info", "<U>T0101</U><SI>7731</SI>",
         "QuoteM6_FirmInfoResponseVO"},
        {"holdings, UT unset: no UT element", signedIn<QuoteM6_HoldingQueryRequestVO>(), "hold_query",
         "<U>T0101</U><SI>7731</SI>", "QuoteM6_HoldingQueryResponseVO"},
        {"holdings, UT set",
         signedIn<QuoteM6_HoldingQueryRequestVO>([](auto& r) { r.updateTime = QStringLiteral("1702540000123"); }),
         "hold_query", "<U>T0101</U><SI>7731</SI><UT>1702540000123</UT>", "QuoteM6_HoldingQueryResponseVO"},
        {"holding details, UT set",
         signedIn<QuoteM6_HoldingDetailQueryRequestVO>([](auto& r) { r.updateTime = QStringLiteral("77"); }),
         "holddetail_query", "<U>T0101</U><SI>7731</SI><UT>77</UT>", "QuoteM6_HoldingDetailQueryResponseVO"},
        {"orders after a trade-day change: UT empty",
         signedIn<QuoteM6_OrderQueryRequestVO>([](auto& r) { r.updateTime = QStringLiteral(""); }), "my_order_query",
         "<U>T0101</U><SI>7731</SI><UT></UT>", "QuoteM6_OrderQueryResponseVO"},
        {"older deals",
         signedIn<QuoteM6_TradeQueryRequestVO>([](auto& r) {
             r.lastTradeID = QStringLiteral("3001");
             // The sign is part of the text and goes out unchanged, as <RECCNT>-20</RECCNT>.
             r.reccnt = QStringLiteral("-20");
         }),
         "trade_query", "<U>T0101</U><LTI>3001</LTI><RECCNT>-20</RECCNT><SI>7731</SI>",
         "QuoteM6_TradeQueryResponseVO"},
        {"cancel", signedIn<QuoteM6_OrderCancelRequestVO>([](auto& r) { r.orderNO = QStringLiteral("88"); }),
         "order_wd", "<U>T0101</U><ON>88</ON><SI>7731</SI>", "QuoteM6_OrderCancelResponseVO"},
        {"market open: no holding, TI never set",
         signedIn<QuoteM6_OrderSSubmitRequestVO>([](auto& r) { marketOrder(r, "1", "1", "1"); }), "orders",
         "<U>T0101</U><BS>1</BS><COI>XAG1</COI><OP>4021.5</OP><OQ>3</OQ><OS>1</OS><D>5</D><CM>1</CM>"
         "<OI>M009</OI><SI>7731</SI>",
         "QuoteM6_OrderSSubmitResponseVO"},
        {"market close of one holding: HN",
         signedIn<QuoteM6_OrderSSubmitRequestVO>([](auto& r) {
             marketOrder(r, "2", "2", "2");
             // Assigned after marketOrder has already set otherID, yet HN stands before OI in the
             // expected body: the place of an element does not depend on the order of assignment.
             r.holdingID = QStringLiteral("H5501");
         }),
         "orders",
         "<U>T0101</U><BS>2</BS><COI>XAG1</COI><OP>4021.5</OP><OQ>3</OQ><OS>2</OS><D>5</D><CM>2</CM>"
         "<HN>H5501</HN><OI>M009</OI><SI>7731</SI>",
         "QuoteM6_OrderSSubmitResponseVO"},
        {"limit order without stops",
         signedIn<QuoteM6_OrderXSubmitRequestVO>([](auto& r) {
             // stopLoss and stopProfit stay unset here, so ED follows OQ directly with no SL or SP
             // between them.
             r.buySell = QStringLiteral("2");
             r.commodityID = QStringLiteral("XAG1");
             r.price = QStringLiteral("4030");
             r.quantity = QStringLiteral("1");
             r.validityType = QStringLiteral("1");
         }),
         "orderx", "<U>T0101</U><BS>2</BS><COI>XAG1</COI><OP>4030</OP><OQ>1</OQ><ED>1</ED><SI>7731</SI>",
         "QuoteM6_OrderXSubmitResponseVO"},
        {"limit order with both stops",
         signedIn<QuoteM6_OrderXSubmitRequestVO>([](auto& r) {
             r.buySell = QStringLiteral("1");
             r.commodityID = QStringLiteral("XAG1");
             r.price = QStringLiteral("4010");
             r.quantity = QStringLiteral("2");
             r.stopLoss = QStringLiteral("3990");
             r.stopProfit = QStringLiteral("4050");
             // The text "0" is a value, not an absence: it still goes out as <ED>0</ED>.
             r.validityType = QStringLiteral("0");
         }),
         "orderx",
         "<U>T0101</U><BS>1</BS><COI>XAG1</COI><OP>4010</OP><OQ>2</OQ><SL>3990</SL><SP>4050</SP><ED>0</ED>"
         "<SI>7731</SI>",
         "QuoteM6_OrderXSubmitResponseVO"},
        {"take-profit alone",
         signedIn<QuoteM6_SetLossProfitRequestVO>([](auto& r) {
             r.holdingID = QStringLiteral("H1");
             r.commodityID = QStringLiteral("XAG1");
             // In this request type travels as BS, while the withdrawal in the next case sends its
             // own type as WT. With stopProfit alone set, SP appears and SL does not.
             r.type = QStringLiteral("2");
             r.stopProfit = QStringLiteral("4100");
         }),
         "set_loss_profit", "<U>T0101</U><HN>H1</HN><COI>XAG1</COI><BS>2</BS><SP>4100</SP><SI>7731</SI>",
         "QuoteM6_SetLossProfitResponseVO"},
        {"cancel the stop-loss",
         signedIn<QuoteM6_WithDrawLossProfitRequestVO>([](auto& r) {
             r.holdingID = QStringLiteral("H1");
             r.commodityID = QStringLiteral("XAG1");
             r.type = QStringLiteral("1");
         }),
         "withdraw_loss_profit", "<U>T0101</U><HN>H1</HN><COI>XAG1</COI><WT>1</WT><SI>7731</SI>",
         "QuoteM6_WithdrawLossProfitResponseVO"},
        {"counterpart member",
         signedIn<QuoteM6_OtherFirmQueryRequestVO>([](auto& r) { r.isAll = QStringLiteral("1"); }),
         "otherfirm_query", "<U>T0101</U><ISD>1</ISD><SI>7731</SI>", "QuoteM6_OtherFirmQueryResponseVO"},
        {"firm holdings: trader and session land in the second pair of elements",
         signedIn<QuoteM6_FirmHoldSumRequestVO>(), "firmhold_sum",
         "<USER_ID>T0101</USER_ID><SESSION_ID>7731</SESSION_ID>", "QuoteM6_FirmHoldSumResponseVO"},
    };
    for (const Case& c : cases) {
        // The checks run inside a shared helper, so the case name in the trace is what tells a
        // failing row from the others.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass, false);
        // Nor does the session reach a description.
        EXPECT_FALSE(request->description().contains(QStringLiteral("7731")));
    }
}

// Reads a reply with one full row and one that carries just a code and a name. The full row nests
// a further list, REC to YARS to YAS, so this covers plain text fields, numeric readers and child
// records in one document.
TEST(QuoteM6Records, CommodityRowsAndTheirNestedSteps)
{
    const auto reply = as<QuoteM6_CommodityQueryResponseVO>(replyTo<QuoteM6_CommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS></RESULT><RESULTLIST>"
        "<REC><COI>XAG1</COI><CON>白银</CON><CS>1</CS><CTS>15</CTS><MPM>0.01</MPM><PMINH>1</PMINH><PMH>200</PMH>"
        "<MED>1,3,5</MED><BOP>0</BOP><SOP>2</SOP><UODDDF>5</UODDDF>"
        "<YARS><YAS><STEPL>1</STEPL><STEPV>10</STEPV><YAA>1</YAA><YAV>0.0005</YAV></YAS>"
        "<YAS><STEPL>11</STEPL><STEPV>99</STEPV><YAA>2</YAA><YAV>1.5</YAV></YAS></YARS></REC>"
        "<REC><COI>CU2</COI><CON>铜</CON></REC></RESULTLIST>"));
    // ASSERT returns from the test at once, so the pointers below are never followed when parsing
    // gave nothing. The && tests the reply before its list.
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    const auto& row = *reply->resultList->recs[0];
    EXPECT_EQ(row.className(), QStringLiteral("QuoteM6_CommodityQueryInfo"));
    EXPECT_EQ(row.commodityName, QStringLiteral("白银"));
    // The row keeps the server's text and these readers convert it on request: CTS "15" becomes
    // 15.0, MPM "0.01" becomes 0.01, and PMH "200" becomes the integer 200.
    EXPECT_DOUBLE_EQ(row.tradingUnit(), 15.0);
    EXPECT_DOUBLE_EQ(row.priceStep(), 0.01);
    EXPECT_EQ(row.smallestOrder(), 1);
    EXPECT_EQ(row.largestOrder(), 200);
    EXPECT_EQ(row.buyOpenP, QStringLiteral("0"));
    // A permission is kept as the server sent it.
    EXPECT_EQ(row.sellOpenP, QStringLiteral("2"));
    ASSERT_TRUE(row.deferAmountList);
    EXPECT_EQ(row.deferAmountList->className(), QStringLiteral("QuoteM6_DeferAmountList"));
    ASSERT_EQ(row.deferAmountList->deferAmountArray.size(), 2);
    // Index 1 is the second YAS, the step from 11 to 99, so document order is kept. Its YAV stays
    // the text "1.5" rather than becoming a number.
    EXPECT_EQ(row.deferAmountList->deferAmountArray[1]->yanValue, QStringLiteral("1.5"));
    // A parameter the server left out is nil, not empty.
    EXPECT_TRUE(reply->resultList->recs[1]->spread.isNull());
}

// Each row kind read from its reply, with its identity and its side as the screens read them.
TEST(QuoteM6Records, RowsOfEveryListReply)
{
    // Three holdings of one commodity: a buy, a sell and one with no BS element at all, which is
    // the case that must not be taken for either side.
    const auto holdings = as<QuoteM6_HoldingQueryResponseVO>(replyTo<QuoteM6_HoldingQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS><TTLREC>3</TTLREC><UT>9001</UT></RESULT>"
        "<RESULTLIST><REC><COI>XAG1</COI><BS>1</BS><HQ>3</HQ><OA>100.5</OA></REC>"
        "<REC><COI>XAG1</COI><BS>2</BS><HQ>2</HQ><OA>99</OA></REC><REC><COI>XAG1</COI><HQ>1</HQ></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(holdings && holdings->result && holdings->resultList);
    EXPECT_EQ(holdings->result->updateTime, QStringLiteral("9001"));
    // TTLREC is the server's own count and is read from RESULT, apart from the rows; the size
    // check below counts the rows actually parsed. Both are 3 here.
    EXPECT_EQ(holdings->result->totalRecordCount(), 3);
    const auto& h = holdings->resultList->recs;
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0]->className(), QStringLiteral("QuoteM6_HoldingInfo"));
    EXPECT_EQ(h[0]->side(), QuoteTradeRead::Side::Buy);
    EXPECT_EQ(h[1]->side(), QuoteTradeRead::Side::Sell);
    EXPECT_FALSE(h[2]->side()) << "a missing side is neither side";
    // Both rows are XAG1, so the commodity cannot tell them apart and the differing sides have to.
    EXPECT_FALSE(h[0]->sameHolding(*h[1]));
    EXPECT_FALSE(h[1]->sameHolding(*h[2])) << "a holding without a side is never merged into a sell holding";
    // The whole text is compared, so the order and names of the fields count too. Unset fields
    // print as (null), and the side prints as a word: BS "1" gives BUY.
    EXPECT_EQ(h[0]->description(),
              QStringLiteral("<QuoteM6_HoldingInfo[commodityID=XAG1,tradeUserID=(null),bail=(null),isBuySell=BUY,"
                             "quantity=3,openAveragePrice=100.5,averagePrice=(null),freezeQty=(null),comm=(null)]>"));

    const auto details = as<QuoteM6_HoldingDetailQueryResponseVO>(replyTo<QuoteM6_HoldingDetailQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS><TTLREC>1</TTLREC><UT>552</UT></RESULT>"
        "<RESULTLIST><REC><HN>H7</HN><COI>XAG1</COI><BS>2</BS><HQ>4</HQ><SL>3990</SL></REC></RESULTLIST>"));
    ASSERT_TRUE(details && details->result && details->resultList);
    EXPECT_EQ(details->result->updateTime, QStringLiteral("552"));
    ASSERT_EQ(details->resultList->recs.size(), 1);
    EXPECT_EQ(details->resultList->recs[0]->className(), QStringLiteral("QuoteM6_HoldingDetailsInfo"));
    EXPECT_EQ(details->resultList->recs[0]->side(), QuoteTradeRead::Side::Sell);

    // OS in an order row carries the order's state, although in the submitted market order the
    // same element carries settleBasis. The open/close mark of a row comes in OC instead.
    const auto orders = as<QuoteM6_OrderQueryResponseVO>(replyTo<QuoteM6_OrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS><TTLREC>1</TTLREC><UT>42</UT></RESULT>"
        "<RESULTLIST><REC><ON>100000000012</ON><OS>2</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>XAG1</COI>"
        "<OP>4010</OP><OQ>2</OQ></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList);
    ASSERT_EQ(orders->resultList->recs.size(), 1);
    // 100000000012 is far above 2147483647, the largest signed 32-bit value, so the number must be
    // read and compared as 64 bits.
    EXPECT_EQ(orders->resultList->recs[0]->orderNumber(), 100000000012);
    // Whether a cancel is offered depends on the state table passed in, here the module's own from
    // its profile, and not on the row alone.
    EXPECT_FALSE(orders->resultList->recs[0]->offersCancel(quoteM6Profile().orderStates)) << "state 2: dealt";

    const auto deals = as<QuoteM6_TradeQueryResponseVO>(replyTo<QuoteM6_TradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS><TC>2</TC><REW>1</REW></RESULT>"
        "<RESULTLIST><REC><TN>1000</TN><BS>2</BS><TRT>3</TRT></REC><REC><TN>999</TN></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->result && deals->resultList);
    EXPECT_EQ(deals->result->className(), QStringLiteral("QuoteM6_TradeResponseResultVO"));
    // The flag comes from REW, which is 1; TC beside it is 2, so mixing up the two elements would
    // fail here.
    EXPECT_EQ(deals->result->queryFlagValue(), 1);
    const auto& d = deals->resultList->recs;
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0]->className(), QStringLiteral("QuoteM6_TradeInfo"));
    // Trade numbers compare as numbers: 1000 is above 999 although "1000" < "999" as text.
    EXPECT_GT(d[0]->compare(*d[1]), 0);
    // The reverse comparison must change sign as well, or a sort by this order would be
    // inconsistent. The second row has nothing but its TN, so the number alone has to decide.
    EXPECT_LT(d[1]->compare(*d[0]), 0);

    const auto members = as<QuoteM6_OtherFirmQueryResponseVO>(replyTo<QuoteM6_OtherFirmQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS></RESULT>"
        "<RESULTLIST><REC><EMID>M009</EMID></REC></RESULTLIST>"));
    ASSERT_TRUE(members && members->resultList && members->resultList->recs.size() == 1);
    EXPECT_EQ(members->resultList->recs[0]->eMemberID, QStringLiteral("M009"));
}

// Covers replies whose data sits in RESULT itself with no row list: a funds statement, and a
// refused order whose code and message must still be readable.
TEST(QuoteM6Records, FundsAndRefusals)
{
    const auto funds = as<QuoteM6_FirmInfoResponseVO>(replyTo<QuoteM6_FirmInfoRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS></ARGS><IF>1000</IF><UF>850.25</UF><PL>-12.5</PL>"
        "<EQT>987.75</EQT><STA>65537</STA><US>N</US></RESULT>"));
    ASSERT_TRUE(funds && funds->result);
    // Funds are held as text and converted by the caller: UF "850.25" fills realFund and PL
    // "-12.5" fills transferPL, with its sign kept.
    EXPECT_DOUBLE_EQ(QuoteTradeRead::asDouble(funds->result->realFund), 850.25);
    EXPECT_DOUBLE_EQ(QuoteTradeRead::asDouble(funds->result->transferPL), -12.5);
    // The status stays text in full. Narrowed to 16 bits, 65537 would turn into 1. cStatus is a
    // separate field, filled from US.
    EXPECT_EQ(funds->result->status, QStringLiteral("65537"));
    EXPECT_EQ(funds->result->cStatus, QStringLiteral("N"));

    const auto refused = as<QuoteM6_OrderXSubmitResponseVO>(replyTo<QuoteM6_OrderXSubmitRequestVO>(
        "<RESULT><RETCODE>-102130040004</RETCODE><MESSAGE>已在别处登录</MESSAGE><ARGS></ARGS><TR>x</TR></RESULT>"));
    ASSERT_TRUE(refused && refused->result);
    // This code lies below the signed 32-bit minimum of -2147483648, so a narrower return type
    // would change it and comparisons with known codes would miss.
    EXPECT_EQ(refused->result->retCode(), -102130040004);
    EXPECT_EQ(refused->result->retMessage, QStringLiteral("已在别处登录"));
}

// The side reader: "1" buy and "2" sell, blanks around them ignored; anything else is
// neither side (a "3" once read as a sell offered a buy-close against a long holding).
TEST(QuoteM6Records, SideReader)
{
    using Side = QuoteTradeRead::Side;
    // The optional keeps "neither side" apart from both sides. The rows show that the text is
    // matched and not parsed as a number: "01" and "1.0" equal 1 in value but give no side, and
    // neither does the full-width digit. "65537" would pass for 1 if it were cut to 16 bits.
    const struct {
        const char* text;
        std::optional<Side> side;
    } cases[] = {
        {"1", Side::Buy},   {"2", Side::Sell},  {" 1 ", Side::Buy}, {"3", std::nullopt},  {"0", std::nullopt},
        {"-1", std::nullopt}, {"01", std::nullopt}, {"1.0", std::nullopt}, {"１", std::nullopt}, {"买", std::nullopt},
        {"BUY", std::nullopt}, {"", std::nullopt},  {"1abc", std::nullopt}, {"65537", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuoteTradeRead::side(QString::fromUtf8(c.text)), c.side);
        // The same text also goes through a row's own side(), which has to agree with the plain
        // reader. The row is new for each case, so no earlier side can linger.
        QuoteM6_HoldingDetailsInfo row;
        row.isBuySell = QString::fromUtf8(c.text);
        EXPECT_EQ(row.side(), c.side);
    }
}

// Orders archive and restore field by field under their element names, nil and empty apart.
TEST(QuoteM6Records, OrderRowsArchiveByElementName)
{
    // The three kinds of field a restore has to tell apart: set to a value, set to an empty text,
    // and never set, as stopLoss is here.
    QuoteM6_OrderInfo order;
    order.orderNO = QStringLiteral("88");
    order.isBuySell = QStringLiteral("2");
    order.withDrawTime = QStringLiteral("");
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, order);
    // Restoring into a second, untouched record means that what it holds afterwards came out of
    // the archive.
    QuoteM6_OrderInfo back;
    ResponseVO::initWithCoder(archive, back);
    EXPECT_EQ(back.orderNO, QStringLiteral("88"));
    EXPECT_EQ(back.isBuySell, QStringLiteral("2"));
    // Qt's == treats a null string and an empty one as equal, so a comparison with "" could not
    // tell them apart; isEmpty and isNull have to be asked together.
    EXPECT_TRUE(back.withDrawTime.isEmpty() && !back.withDrawTime.isNull());
    EXPECT_TRUE(back.stopLoss.isNull());
    EXPECT_TRUE(back.description().contains(QStringLiteral("isBuySell=SELL")));
}

// Quote M6's order and deal cards against the quote template's table of record values
// and texts, with the module's own record classes.
TEST(QuoteM6CardTexts, OrderAndDealLinesFollowTheirFormats)
{
    // The table names a field and a value, and this maker returns an order with that field set.
    // The names map to members of the template's base class while the object made is the module's
    // own class, so the cards are fed the derived record. known passes back setQuoteField's
    // result. A field that the table starts to use needs its entry in this list.
    const QuoteRecordMaker order = [](const QString& field, const QString& value, bool* known) {
        auto r = std::make_shared<QuoteM6_OrderInfo>();
        // Fixed for all orders made here and not among the fields that the table can set by name.
        r->commodityID = QStringLiteral("C1");
        *known = setQuoteField<QuoteTrade_OrderInfo>(
            *r, field, value,
            {{"price", &QuoteTrade_OrderInfo::price}, {"quantity", &QuoteTrade_OrderInfo::quantity},
             {"stopLoss", &QuoteTrade_OrderInfo::stopLoss}, {"stopProfit", &QuoteTrade_OrderInfo::stopProfit},
             {"frozenMargin", &QuoteTrade_OrderInfo::frozenMargin}, {"frozenFee", &QuoteTrade_OrderInfo::frozenFee},
             {"holdingNO", &QuoteTrade_OrderInfo::holdingNO}, {"effectiveDays", &QuoteTrade_OrderInfo::effectiveDays},
             {"orderNO", &QuoteTrade_OrderInfo::orderNO}});
        return r;
    };
    // The same arrangement for deals, with their own set of fields: transferPL, comm and otherID
    // are here, while the stops and frozen amounts of an order are not.
    const QuoteRecordMaker deal = [](const QString& field, const QString& value, bool* known) {
        auto r = std::make_shared<QuoteM6_TradeInfo>();
        *known = setQuoteField<QuoteTrade_TradeInfo>(
            *r, field, value,
            {{"price", &QuoteTrade_TradeInfo::price}, {"quantity", &QuoteTrade_TradeInfo::quantity},
             {"transferPL", &QuoteTrade_TradeInfo::transferPL}, {"comm", &QuoteTrade_TradeInfo::comm},
             {"otherID", &QuoteTrade_TradeInfo::otherID}, {"holdingNO", &QuoteTrade_TradeInfo::holdingNO}});
        return r;
    };
    // The expected texts live in the shared table; this call supplies the module's twin, its
    // profile and the two makers.
    expectQuoteCardTables(QuoteTwin::M6, quoteM6Profile(), order, deal);
}
