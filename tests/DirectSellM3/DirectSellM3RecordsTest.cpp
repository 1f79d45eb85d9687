// The direct-sell M3 records: the four families that carry the order mode, in and out as
// literal documents; descriptions that leave it out as the module prints them; the
// module's names on every reply and result; the sweep of the module's classes.
#include "DirectSellM3/DirectSellM3_Records.h"
#include "support/RecordSweep.h"
#include "support/TradeRecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// A listing (order mode "1") to open: the 13 elements in order, the transfer's elements and
// the picked listing's number empty; a pick of listing 5501 to transfer.
TEST(DirectSellM3Records, OrderSubmitDocuments)
{
    DirectSellM3_OrderSubmitRequsetVO listing;
    listing.userID = u("ds01");
    listing.sessionID = u("6601");
    listing.bsFlag = u("1");
    listing.commodityID = u("120001");
    listing.orderPrice = u("268.00");
    listing.orderQuantitiy = u("2");
    listing.orderType = u("1");
    listing.orderMode = u("1");
    expectRequestDocument(listing, "order_submit",
                          "<U>ds01</U><B_S>1</B_S><C_I>120001</C_I><P>268.00</P><Q>2</Q><S_B>1</S_B><C_M></C_M>"
                          "<T_F></T_F><L_P></L_P><S_I>6601</S_I><SO>0</SO><OPT>1</OPT><PN></PN>",
                          "DirectSellM3_OrderSubmitResponseVO");

    DirectSellM3_OrderSubmitRequsetVO pick;
    pick.userID = u("ds01");
    pick.sessionID = u("6601");
    pick.bsFlag = u("2");
    pick.commodityID = u("120001");
    pick.orderPrice = u("270");
    pick.orderQuantitiy = u("1");
    pick.orderType = u("2");
    pick.transferMethod = u("1");
    pick.orderMode = u("2");
    pick.pengdingOrderBillNum = u("5501");
    expectRequestDocument(pick, "order_submit",
                          "<U>ds01</U><B_S>2</B_S><C_I>120001</C_I><P>270</P><Q>1</Q><S_B>2</S_B><C_M>1</C_M>"
                          "<T_F></T_F><L_P></L_P><S_I>6601</S_I><SO>0</SO><OPT>2</OPT><PN>5501</PN>",
                          "DirectSellM3_OrderSubmitResponseVO");
}

// Rows with the order mode, the counterpart and the transferred holding's day read under
// the module's classes; the descriptions print the template's fields and no more.
TEST(DirectSellM3Records, OrderAndTradeRowsCarryTheirModeAndPrintWithoutIt)
{
    const auto orders = as<M3Trade_OrderQueryResponseVO>(replyTo<DirectSellM3_OrderQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><UT>88</UT></RESULT><RESULTLIST>"
        "<REC><OR_N>10</OR_N><STA>1</STA><TYPE>2</TYPE><CO_I>120001</CO_I><C_F>0</C_F><OPT>9</OPT></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList && orders->resultList->recs.size() == 1);
    const auto* order = dynamic_cast<const DirectSellM3_OrderQueryRepRecVO*>(orders->resultList->recs.at(0).get());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderMode, u("9"));
    // The template's thirteen fields in its row form; the order mode is not printed.
    const QString orderPrinted = order->description();
    EXPECT_TRUE(orderPrinted.startsWith(u("<DirectSellM3_OrderQueryRepRecVO[orderNumber")) &&
                orderPrinted.endsWith(u("transferFlag=0]>")))
        << orderPrinted.toStdString();
    EXPECT_EQ(orderPrinted.count(u(",")), 12) << orderPrinted.toStdString();
    EXPECT_FALSE(orderPrinted.contains(u("orderMode"))) << orderPrinted.toStdString();

    const auto trades = as<M3Trade_QueryTradeResponseVO>(replyTo<DirectSellM3_QueryTradeRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><REW>1</REW></RESULT><RESULTLIST>"
        "<REC><TR_N>31</TR_N><OR_N>10</OR_N><A_TR_N>7</A_TR_N><TR_T>1</TR_T><ATD>20260104</ATD><OPT>2</OPT>"
        "<OB>M009</OB><OO>5501</OO></REC></RESULTLIST>"));
    ASSERT_TRUE(trades && trades->resultList && trades->resultList->recs.size() == 1);
    const auto* trade = dynamic_cast<const DirectSellM3_QueryTradeResponseRecVO*>(trades->resultList->recs.at(0).get());
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->transferHoldingTradeday, u("20260104"));
    EXPECT_EQ(trade->orderMode, u("2"));
    EXPECT_EQ(trade->oppositePersonID, u("M009"));
    EXPECT_EQ(trade->oppositeOrderBillNum, u("5501"));
    // The template's fourteen fields; the four of this module are not printed.
    const QString printed = trade->description();
    EXPECT_TRUE(printed.startsWith(u("<DirectSellM3_QueryTradeResponseRecVO[tradeNumber=31,orderNumber=10,")))
        << printed.toStdString();
    EXPECT_TRUE(printed.endsWith(u("bringTradeNumber=7]>"))) << printed.toStdString();
    for (const char* absent : {"20260104", "M009", "5501", "orderMode"})
        EXPECT_FALSE(printed.contains(u(absent))) << absent;
}

// The heartbeat's trade messages carry the traded order's mode.
TEST(DirectSellM3Records, TradeMessagesCarryTheOrdersMode)
{
    const auto reply = replyTo<DirectSellM3_SysTimeQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><TD_TTL>2</TD_TTL><TDRP>"
        "<TDS><OR_N>9001</OR_N><CO_I>C1</CO_I><TDQTY>12</TDQTY><OPT>1</OPT></TDS>"
        "<TDS><OR_N>9002</OR_N><CO_I>C2</CO_I><TDQTY>3</TDQTY><OPT>2</OPT></TDS></TDRP><DAY>20260105</DAY></RESULT>");
    const auto typed = as<Heartbeat_SysTimeQueryResponseVO>(reply);
    ASSERT_TRUE(typed && typed->result && typed->result->tradeMessageList);
    const auto& messages = typed->result->tradeMessageList->tradeMessageArray;
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0)->className(), u("DirectSellM3_TradeMessageInfo"));
    EXPECT_EQ(messages.at(0)->stringValue(u("OPT")), u("1"));
    EXPECT_EQ(messages.at(1)->stringValue(u("OPT")), u("2"));
}

// Every family's reply and result class carries the module's prefix, the board's too.
TEST(DirectSellM3Records, EachRequestsReplyClass)
{
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* reply;
        const char* result;
    } cases[] = {
        {std::make_shared<DirectSellM3_OrderSubmitRequsetVO>(), "DirectSellM3_OrderSubmitResponseVO",
         "DirectSellM3_OrderSubmitResponseResultVO"},
        {std::make_shared<DirectSellM3_CommodityQueryRequsetVO>(), "DirectSellM3_CommodityQueryResponseVO",
         "DirectSellM3_CommodityQueryRepResultVO"},
        {std::make_shared<DirectSellM3_FirmInfoRequsetVO>(), "DirectSellM3_FirmInfoResponseVO",
         "DirectSellM3_FirmInfoResponseResultVO"},
        {std::make_shared<DirectSellM3_SysTimeQueryRequsetVO>(), "DirectSellM3_SysTimeQueryResponseVO",
         "DirectSellM3_SysTimeQueryRepResultVO"},
        {std::make_shared<DirectSellM3_DelayOrderRequsetVO>(), "DirectSellM3_DelayOrderResponseVO",
         "DirectSellM3_DelayOrderRepResultVO"},
        {std::make_shared<DirectSellM3_ClientconfigQueryRequestVO>(), "DirectSellM3_ClientconfigQueryResponseVO",
         "DirectSellM3_ClientconfigQueryResponseResultVO"},
        {std::make_shared<DirectSellM3_CommodityQuoteQueryRequestVO>(), "DirectSellM3_CommodityQuoteQueryResponseVO",
         "DirectSellM3_CommodityQuoteQueryResponseResultVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto reply = c.request->getResponseVO();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->className(), QLatin1String(c.reply));
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='") +
                                      c.request->getProtocolName() +
                                      QStringLiteral("'><RESULT><RETCODE>0</RETCODE></RESULT></REP></DWIK_MOBILE>"),
                                  c.request.get());
        const Field* resultField = reply->fieldTable().find(QStringLiteral("RESULT"));
        ASSERT_TRUE(resultField);
        const Record* result = resultField->record(*reply, false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->className(), QLatin1String(c.result));
    }
}

TEST(DirectSellM3Records, SweepOfTheModulesClasses)
{
    linkDirectSellM3Records();
    const QStringList faults = RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
