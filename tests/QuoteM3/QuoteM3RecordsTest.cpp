#include "QuoteM3/QuoteM3_Records.h"
#include "platform/KeyedArchive.h"
#include "support/RecordSweep.h"
#include "support/TradeRecordTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {

// The agency elements that close most requests: never set, always sent empty.
#define AGENCY "<A_N></A_N><P_P></P_P>"
#define PAGING "<STARTNUM></STARTNUM><RECCNT></RECCNT><SORTFLD></SORTFLD><ISDESC></ISDESC>"

} // namespace

// The documents as the M3 servlet receives them: long element names, every element of a
// protocol in its order, the unset ones empty.
TEST(QuoteM3Records, RequestDocuments)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"all commodities", signedIn<Quote_CommodityQueryRequestVO>(), "commodity_query",
         "<USER_ID>T0101</USER_ID><COMMODITY_ID></COMMODITY_ID><SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_CommodityQueryResponseVO"},
        {"funds", signedIn<Quote_FirmInfoRequestVO>(), "firm_info",
         "<USER_ID>T0101</USER_ID><SESSION_ID>7731</SESSION_ID>" AGENCY, "Quote_FirmInfoResponseVO"},
        {"holdings of one commodity: paging empty, no update mark",
         signedIn<Quote_HoldingQueryRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("XAG1");
             r.updateTime = QStringLiteral("99");
         }),
         "holding_query",
         "<USER_ID>T0101</USER_ID><COMMODITY_ID>XAG1</COMMODITY_ID><SESSION_ID>7731</SESSION_ID>" PAGING AGENCY,
         "Quote_HoldingQueryResponseVO"},
        {"holding details", signedIn<Quote_HoldingDetailQueryRequestVO>(), "holding_detail_query",
         "<USER_ID>T0101</USER_ID><COMMODITY_ID></COMMODITY_ID><MARKET_ID></MARKET_ID><SESSION_ID>7731</SESSION_ID>"
         PAGING AGENCY,
         "Quote_HoldingDetailQueryResponseVO"},
        {"orders since an update time",
         signedIn<Quote_OrderQueryRequestVO>([](auto& r) { r.updateTime = QStringLiteral("1702"); }),
         "my_order_query",
         "<USER_ID>T0101</USER_ID><BUY_SELL></BUY_SELL><ORDER_NO></ORDER_NO><COMMODITY_ID></COMMODITY_ID>"
         "<SESSION_ID>7731</SESSION_ID>" PAGING "<UT>1702</UT>" AGENCY,
         "Quote_OrderQueryResponseVO"},
        {"trades refreshed with an empty cache",
         signedIn<Quote_TradeQueryRequestVO>([](auto& r) {
             r.lastTradeID = QStringLiteral("");
             r.reccnt = QStringLiteral("20");
         }),
         "tradequery",
         "<USER_ID>T0101</USER_ID><MARKET_ID></MARKET_ID><LAST_TRADE_ID></LAST_TRADE_ID><RECCNT>20</RECCNT>"
         "<SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_TradeQueryResponseVO"},
        {"counterpart", signedIn<Quote_OtherFirmQueryRequestVO>([](auto& r) { r.isAll = QStringLiteral("1"); }),
         "other_firm_query", "<USER_ID>T0101</USER_ID><IS_D>1</IS_D><SESSION_ID>7731</SESSION_ID>",
         "Quote_OtherFirmQueryResponseVO"},
        {"net positions: the trader and session alone", signedIn<Quote_FirmHoldSumRequestVO>(), "firm_holdsum",
         "<USER_ID>T0101</USER_ID><SESSION_ID>7731</SESSION_ID>", "Quote_FirmHoldSumResponseVO"},
        {"agency logon", signedIn<Quote_AgencyLogonRequestVO>(), "agency_logon",
         "<USER_ID>T0101</USER_ID><SESSION_ID>7731</SESSION_ID>" AGENCY, "Quote_AgencyLogonResponseVO"},
        {"market close of one holding",
         signedIn<Quote_OrderSSubmitRequestVO>([](auto& r) {
             r.buySell = QStringLiteral("2");
             r.commodityID = QStringLiteral("XAG1");
             r.price = QStringLiteral("3521");
             r.quantity = QStringLiteral("2");
             r.settleBasis = QStringLiteral("2");
             r.dotDiff = QStringLiteral("0");
             r.closeMode = QStringLiteral("2");
             r.holdingID = QStringLiteral("H5");
             r.otherID = QStringLiteral("M009");
         }),
         "order_s",
         "<USER_ID>T0101</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>XAG1</COMMODITY_ID><PRICE>3521</PRICE>"
         "<QTY>2</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>2</CLOSEMODE>"
         "<HOLDING_ID>H5</HOLDING_ID><OTHER_ID>M009</OTHER_ID><SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_OrderSSubmitResponseVO"},
        {"limit order without stops",
         signedIn<Quote_OrderXSubmitRequestVO>([](auto& r) {
             r.buySell = QStringLiteral("1");
             r.commodityID = QStringLiteral("XAG1");
             r.price = QStringLiteral("3500");
             r.quantity = QStringLiteral("1");
             r.stopLoss = QStringLiteral("0");
             r.stopProfit = QStringLiteral("0");
             r.validityType = QStringLiteral("0");
         }),
         "order_x",
         "<USER_ID>T0101</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>XAG1</COMMODITY_ID><PRICE>3500</PRICE>"
         "<QTY>1</QTY><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT><VALIDITY_TYPE>0</VALIDITY_TYPE>"
         "<OTHER_ID></OTHER_ID><SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_OrderXSubmitResponseVO"},
        {"withdrawal with only the trader and session set",
         [] {
             auto r = std::make_shared<Quote_OrderCancelRequestVO>();
             r->userID = QStringLiteral("T0101");
             r->sessionID = QStringLiteral("7731");
             return r;
         },
         "order_wd", "<USER_ID>T0101</USER_ID><ORDER_NO></ORDER_NO><SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_OrderCancelResponseVO"},
        {"stops of a buy holding",
         signedIn<Quote_SetLossProfitRequestVO>([](auto& r) {
             r.holdingID = QStringLiteral("H5");
             r.commodityID = QStringLiteral("XAG1");
             r.type = QStringLiteral("2");
             r.stopLoss = QStringLiteral("3400");
             r.stopProfit = QStringLiteral("0");
         }),
         "set_loss_profit",
         "<USER_ID>T0101</USER_ID><H_ID>H5</H_ID><COMMODITY_ID>XAG1</COMMODITY_ID><TY>2</TY>"
         "<STOP_LOSS>3400</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT><SESSION_ID>7731</SESSION_ID>" AGENCY,
         "Quote_SetLossProfitResponseVO"},
        {"cancel the take-profit: nine elements, the last two underscored",
         signedIn<Quote_WithDrawLossProfitRequestVO>([](auto& r) {
             r.holdingID = QStringLiteral("H5");
             r.commodityID = QStringLiteral("XAG1");
             r.type = QStringLiteral("2");
         }),
         "withdraw_loss_profit",
         "<USER_ID>T0101</USER_ID><H_ID>H5</H_ID><COMMODITY_ID>XAG1</COMMODITY_ID><TYPE>2</TYPE>"
         "<SESSION_ID>7731</SESSION_ID>" AGENCY "<_stopLoss></_stopLoss><_stopProfit></_stopProfit>",
         "Quote_WithdrawLossProfitResponseVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass, true);
        EXPECT_FALSE(request->description().contains(QStringLiteral("7731")));
    }
}

// An agency phone password is a password: masked in logged documents and descriptions.
TEST(QuoteM3Records, AgencyPasswordMasked)
{
    Quote_AgencyLogonRequestVO r;
    r.userID = QStringLiteral("T0101");
    r.sessionID = QStringLiteral("7731");
    r.agencyNo = QStringLiteral("A1");
    r.agencyPhonePassword = QStringLiteral("secret99");
    EXPECT_TRUE(r.getXmlString(true).contains(QStringLiteral("<P_P>secret99</P_P>")));
    EXPECT_FALSE(r.getMaskedXmlString(true).contains(QStringLiteral("secret99")));
    EXPECT_FALSE(r.description().contains(QStringLiteral("secret99")));
}

// The commodity row with its deferral steps read from the reply; archived and restored it
// keeps every text and loses the steps.
TEST(QuoteM3Records, CommodityRowWithStepsAndItsArchive)
{
    const auto reply = as<Quote_CommodityQueryResponseVO>(replyTo<Quote_CommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><CO_I>XAG1</CO_I><CO_N>白银</CO_N><STA>70000</STA><CT_S>15</CT_S><SPREAD>0.5</SPREAD><SP_U>9</SP_U>"
        "<P_MIN_H>1</P_MIN_H><P_M_H>200</P_M_H><U_O_D_D_DF>5</U_O_D_D_DF><B_T_M>2</B_T_M>"
        "<YARS><YAS><STEP_L>1</STEP_L><STEP_V>10</STEP_V><YA_V>0.0005</YA_V></YAS>"
        "<YAS><STEP_L>11</STEP_L><STEP_V>99</STEP_V><YA_V>1.5</YA_V></YAS></YARS></REC>"
        "<REC><CO_I>CU2</CO_I></REC><REC><CO_I>AU3</CO_I></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 3);
    const auto row = std::dynamic_pointer_cast<Quote_CommodityQueryInfo>(reply->resultList->recs[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->className(), QStringLiteral("Quote_CommodityQueryInfo"));
    EXPECT_EQ(row->commodityName, QStringLiteral("白银"));
    EXPECT_EQ(row->status, QStringLiteral("70000"));
    EXPECT_DOUBLE_EQ(row->priceStep(), 0.5);
    EXPECT_DOUBLE_EQ(row->tradingUnit(), 15);
    EXPECT_EQ(row->largestOrder(), 200);
    EXPECT_EQ(row->spreadUp, QStringLiteral("9"));
    EXPECT_EQ(row->tradeMode, QStringLiteral("2"));
    ASSERT_TRUE(row->deferAmountList);
    EXPECT_EQ(row->deferAmountList->className(), QStringLiteral("Quote_DeferAmountList"));
    ASSERT_EQ(row->deferAmountList->deferAmountArray.size(), 2);
    EXPECT_EQ(row->deferAmountList->deferAmountArray[1]->className(), QStringLiteral("Quote_DeferAmountInfo"));
    EXPECT_EQ(row->deferAmountList->deferAmountArray[1]->yanValue, QStringLiteral("1.5"));
    EXPECT_EQ(row->fieldTable().fields().size(), 48u);

    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, *row);
    EXPECT_EQ(archive.decodeString(QStringLiteral("CO_N")), QStringLiteral("白银"));
    Quote_CommodityQueryInfo restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.commodityID, QStringLiteral("XAG1"));
    EXPECT_EQ(restored.spreadUp, QStringLiteral("9"));
    EXPECT_FALSE(restored.deferAmountList) << "the steps are not archived";
}

// Each list reply's rows as the module's classes, read by the Part's element names; the
// funds come as a row and the summary reads the first.
TEST(QuoteM3Records, RowsOfEachListReply)
{
    const auto funds = as<Quote_FirmInfoResponseVO>(replyTo<Quote_FirmInfoRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><FI>F1</FI><UF>1000.5</UF>"
        "<PL>-3</PL><EQT>1200</EQT><HPF>55.5</HPF></REC></RESULTLIST>"));
    ASSERT_TRUE(funds && funds->funds());
    EXPECT_EQ(funds->funds()->realFund, QStringLiteral("1000.5"));
    EXPECT_EQ(funds->funds()->currentRight, QStringLiteral("1200"));
    const auto* row = dynamic_cast<const Quote_FirmInfo*>(funds->funds().get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->holdingPL, QStringLiteral("55.5"));
    EXPECT_EQ(row->firmID, QStringLiteral("F1"));
    const auto noFunds = as<Quote_FirmInfoResponseVO>(
        replyTo<Quote_FirmInfoRequestVO>("<RESULT><RETCODE>-1</RETCODE><MESSAGE>no</MESSAGE></RESULT>"));
    ASSERT_TRUE(noFunds && noFunds->result);
    EXPECT_FALSE(noFunds->funds());
    EXPECT_EQ(noFunds->result->retCode(), -1);

    const auto holdings = as<Quote_HoldingQueryResponseVO>(replyTo<Quote_HoldingQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
        "<REC><CO_I>XAG1</CO_I><FL_P>-12.5</FL_P><TY>1</TY><QTY>3</QTY><O_A>100.5</O_A></REC>"
        "<REC><CO_I>XAG1</CO_I><TY>2</TY><QTY>2</QTY></REC></RESULTLIST>"));
    ASSERT_TRUE(holdings && holdings->resultList);
    ASSERT_EQ(holdings->resultList->recs.size(), 2);
    EXPECT_EQ(holdings->result->totalRecordCount(), 2);
    EXPECT_EQ(holdings->resultList->recs[0]->className(), QStringLiteral("Quote_HoldingInfo"));
    EXPECT_EQ(holdings->resultList->recs[0]->side(), QuoteTradeRead::Side::Buy);
    EXPECT_EQ(holdings->resultList->recs[1]->side(), QuoteTradeRead::Side::Sell);
    EXPECT_EQ(holdings->resultList->recs[0]->heldQuantity(), 3);

    const auto orders = as<Quote_OrderQueryResponseVO>(replyTo<Quote_OrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC><UT>42</UT></RESULT><RESULTLIST>"
        "<REC><OR_N>10</OR_N><TIME>09:30</TIME><STA>1</STA><TYPE>1</TYPE><CO_I>XAG1</CO_I><H_NO>7</H_NO></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList && orders->result);
    EXPECT_EQ(orders->result->updateTime, QStringLiteral("42"));
    ASSERT_EQ(orders->resultList->recs.size(), 1);
    EXPECT_EQ(orders->resultList->recs[0]->className(), QStringLiteral("Quote_OrderInfo"));
    EXPECT_EQ(orders->resultList->recs[0]->side(), QuoteTradeRead::Side::Buy);
    EXPECT_EQ(orders->resultList->recs[0]->orderNumber(), 10);

    const auto trades = as<Quote_TradeQueryResponseVO>(replyTo<Quote_TradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC><REW>1</REW></RESULT><RESULTLIST>"
        "<REC><TR_N>10</TR_N><TY>2</TY><CO_I>XAG1</CO_I><LIQPL>5</LIQPL></REC><REC><TR_N>9</TR_N><TY>1</TY></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(trades && trades->resultList && trades->result);
    EXPECT_EQ(trades->result->className(), QStringLiteral("Quote_TradeResponseResultVO"));
    EXPECT_EQ(trades->result->queryFlagValue(), 1);
    ASSERT_EQ(trades->resultList->recs.size(), 2);
    const auto& deal = *trades->resultList->recs[0];
    EXPECT_EQ(deal.className(), QStringLiteral("Quote_TradeInfo"));
    EXPECT_EQ(deal.transferPL, QStringLiteral("5"));
    EXPECT_GT(deal.compare(*trades->resultList->recs[1]), 0) << "10 after 9, as numbers";
    EXPECT_TRUE(deal.description().startsWith(QStringLiteral("<QuoteTradeInfo[tradeNO=10,orderNO=(null),tradeTime=(null),"
                                                             "isBuySell=SELL,")))
        << deal.description().toStdString();

    const auto other = as<Quote_OtherFirmQueryResponseVO>(replyTo<Quote_OtherFirmQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><E_M_ID>M009</E_M_ID>"
        "<E_M_N>会员九</E_M_N></REC></RESULTLIST>"));
    ASSERT_TRUE(other && other->resultList);
    ASSERT_EQ(other->resultList->recs.size(), 1);
    EXPECT_EQ(other->resultList->recs[0]->eMemberID, QStringLiteral("M009"));
    EXPECT_EQ(other->resultList->recs[0]->description(),
              QStringLiteral("<Quote_OtherFirmQueryInfo[eMemberID=M009,eMemberName=会员九]>"));
}

// The figure readers of a quote reply, by the one reader: the whole text is the number
// (grouped and full-width as a trader reads them), a number with text after it or a word is
// no figure, and nothing computed or bounded from it is made up. A quantity is its whole
// number; a bound or a held quantity that was left out is unknown too.
TEST(QuoteM3Records, Readers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::optional<qint64> none;
    const struct {
        const char* text;
        double asDouble, asQuantity;
        std::optional<qint64> bound;
        bool closed;
    } cases[] = {
        {"70000", 70000, 70000, 70000, false},
        {"-1", -1, -1, -1, true},
        {"0", 0, 0, 0, true},
        {" 12", 12, 12, 12, false},
        {"12.5", 12.5, 12, 12, false},
        {"1,200", 1200, 1200, 1200, false},
        {"１２", 12, 12, 12, false},
        // Left out: a figure reads 0, but a quantity or bound that was not sent is unknown.
        {"", 0, nan, none, false},
        {"Y", nan, nan, none, false},
        {"12.5abc", nan, nan, none, false},
        {"\t+7 lots", nan, nan, none, false},
        {"1,5", nan, nan, none, false},
        {"0x1A", nan, nan, none, false},
        {"nan", nan, nan, none, false},
        {"1e400", nan, nan, none, false},
        {"-1e400", nan, nan, none, false},
        {"1e3", 1000, 1000, 1000, false},
    };
    const auto same = [](double read, double expected) {
        return std::isnan(expected) ? std::isnan(read) : read == expected;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_PRED2(same, QuoteTradeRead::asDouble(text), c.asDouble);
        EXPECT_PRED2(same, QuoteTradeRead::asQuantity(text), c.asQuantity);
        EXPECT_EQ(QuoteTradeRead::asBound(text), c.bound);
        EXPECT_EQ(QuoteTradeRead::isClosedQuantity(text), c.closed);
    }
}

// Every record class of the module and those below it: documents in table order, replies
// read back field by field, archives and descriptions.
TEST(QuoteM3Records, SweepOfEveryRegisteredClass)
{
    const QStringList faults = RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(RecordRegistry::find(QStringLiteral("Quote_FirmInfo")));
    EXPECT_TRUE(RecordRegistry::find(QStringLiteral("Quote_TradeInfo")));
}
