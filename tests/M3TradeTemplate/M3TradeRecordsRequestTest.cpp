/*
 * Checks the exact document that the M3Trade request classes produce, one table row per situation.
 * A row's make function builds a signed-in request and lets a lambda fill the fields of that
 * situation; the loop then hands it to expectRequestDocument with the protocol name, the body and
 * the reply class. The lambdas never set U or S_I, so T0101 and 7731 in the bodies come with the
 * signed-in request. Fields left unset still appear as empty elements, which is why the bodies
 * spell them out.
 */
#include "support/TradeRecordTestSupport.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An order of commodity "CU01" at 4520.5 for 3, as the order form fills it.
void m3OrderOf(M3Trade_OrderSubmitRequsetVO& o, const char* buySell, const char* settle)
{
    // Fills just the five fields that the order cases share. transferMethod, timeFlag and
    // transferPrice stay unset, so C_M, T_F and L_P come out empty unless the caller adds them.
    // The flag buySell ends up in B_S and settle in S_B.
    o.bsFlag = QString::fromLatin1(buySell);
    o.commodityID = QStringLiteral("CU01");
    o.orderPrice = QStringLiteral("4520.5");
    o.orderQuantitiy = QStringLiteral("3");
    o.orderType = QString::fromLatin1(settle);
}

} // namespace

// Each family's document as the servlet receives it: every element of its table, in table
// order, unset ones empty in their places.
TEST(M3TradeRecordsRequest, DocumentsOfEveryFamily)
{
    // The request classes differ from row to row, so make hands them back through their common
    // base RequestVO, which lets them share one array and one loop.
    struct Case {
        const char* name;
        // Held as a function, so the request is built only when the loop reaches its row, inside
        // the trace that names the case.
        std::function<std::shared_ptr<RequestVO>()> make;
        // Protocol and reply class are given as plain text, so unusual spellings such as
        // conditionorder_cancle have to match the record classes letter for letter.
        const char* protocol;
        // The elements in the order they must be sent. Moving one is a change of the document even
        // when all the values stay the same.
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"buy to open: C_M, T_F and L_P empty between S_B and S_I, SO 0",
         signedIn<M3Trade_OrderSubmitRequsetVO>([](auto& r) { m3OrderOf(r, "1", "1"); }), "order_submit",
         "<U>T0101</U><B_S>1</B_S><C_I>CU01</C_I><P>4520.5</P><Q>3</Q><S_B>1</S_B><C_M></C_M><T_F></T_F><L_P></L_P>"
         "<S_I>7731</S_I><SO>0</SO>",
         "M3Trade_OrderSubmitResponseVO"},
        {"sell to close any holding: T_F and L_P empty",
         signedIn<M3Trade_OrderSubmitRequsetVO>([](auto& r) {
             m3OrderOf(r, "2", "2");
             // Only C_M gains a value here. T_F and L_P keep their empty places between C_M and
             // S_I instead of being left out.
             r.transferMethod = QStringLiteral("1");
         }),
         "order_submit",
         "<U>T0101</U><B_S>2</B_S><C_I>CU01</C_I><P>4520.5</P><Q>3</Q><S_B>2</S_B><C_M>1</C_M><T_F></T_F><L_P></L_P>"
         "<S_I>7731</S_I><SO>0</SO>",
         "M3Trade_OrderSubmitResponseVO"},
        {"close earlier days' holdings: L_P alone empty",
         signedIn<M3Trade_OrderSubmitRequsetVO>([](auto& r) {
             m3OrderOf(r, "2", "2");
             r.transferMethod = QStringLiteral("2");
             // The time flag goes with method "2" in this case and fills T_F, leaving L_P as the
             // only empty element of the three.
             r.timeFlag = QStringLiteral("2");
         }),
         "order_submit",
         "<U>T0101</U><B_S>2</B_S><C_I>CU01</C_I><P>4520.5</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"
         "<S_I>7731</S_I><SO>0</SO>",
         "M3Trade_OrderSubmitResponseVO"},
        {"close holdings at a price: T_F alone empty",
         signedIn<M3Trade_OrderSubmitRequsetVO>([](auto& r) {
             // Here B_S is 1 while S_B is 2, so a buy can also close holdings: the side and the
             // open or close flag are set independently.
             m3OrderOf(r, "1", "2");
             r.transferMethod = QStringLiteral("3");
             // A price of its own, apart from the order price: 4410 goes to L_P while P stays
             // 4520.5.
             r.transferPrice = QStringLiteral("4410");
         }),
         "order_submit",
         "<U>T0101</U><B_S>1</B_S><C_I>CU01</C_I><P>4520.5</P><Q>3</Q><S_B>2</S_B><C_M>3</C_M><T_F></T_F>"
         "<L_P>4410</L_P><S_I>7731</S_I><SO>0</SO>",
         "M3Trade_OrderSubmitResponseVO"},
        {"typed text cannot open an element",
         signedIn<M3Trade_OrderSubmitRequsetVO>([](auto& r) {
             m3OrderOf(r, "1", "1");
             // Has to follow m3OrderOf, which sets orderPrice itself and would overwrite it.
             // Written unescaped, the text would end P early and add a second SO with value 1.
             // Escaped, it stays inside P as 1&lt;/P&gt;&lt;SO&gt;1, and the real SO at the end is
             // still 0.
             r.orderPrice = QStringLiteral("1</P><SO>1");
         }),
         "order_submit",
         "<U>T0101</U><B_S>1</B_S><C_I>CU01</C_I><P>1&lt;/P&gt;&lt;SO&gt;1</P><Q>3</Q><S_B>1</S_B><C_M></C_M>"
         "<T_F></T_F><L_P></L_P><S_I>7731</S_I><SO>0</SO>",
         "M3Trade_OrderSubmitResponseVO"},
        {"withdraw an order",
         signedIn<M3Trade_OrderCancelRequsetVO>([](auto& r) { r.orderNumber = QStringLiteral("1200"); }),
         "order_cancel", "<U>T0101</U><O_N>1200</O_N><S_I>7731</S_I>", "M3Trade_OrderCancelResppnseVO"},
        {"quantity available",
         signedIn<M3Trade_QueryBuyOrSellQuantityRequsetVO>([](auto& r) {
             // The element names are not those of an order throughout: the price travels as PRICE
             // instead of P, and C_I stands before B_S.
             r.commodityID = QStringLiteral("CU01");
             r.bsFlag = QStringLiteral("1");
             r.orderType = QStringLiteral("1");
             r.price = QStringLiteral("4520.5");
         }),
         "query_buy_or_sell_quantity",
         "<U>T0101</U><C_I>CU01</C_I><B_S>1</B_S><S_B>1</S_B><PRICE>4520.5</PRICE><S_I>7731</S_I>",
         "M3Trade_QueryBuyOrSellQuantityResponseVO"},
        {"orders changed since a stamp: UT after S_I",
         signedIn<M3Trade_OrderQueryRequsetVO>([](auto& r) { r.updateTime = QStringLiteral("1700"); }),
         "my_order_query", "<U>T0101</U><S_I>7731</S_I><UT>1700</UT>", "M3Trade_OrderQueryResponseVO"},
        {"first trade page: no trade cached",
         signedIn<M3Trade_QueryTradeRequsetVO>([](auto& r) { r.recordCount = QStringLiteral("20"); }), "query_trade",
         "<U>T0101</U><LAST_TRADE_ID></LAST_TRADE_ID><RECCNT>20</RECCNT><S_I>7731</S_I>",
         "M3Trade_QueryTradeResponseVO"},
        {"older trades",
         signedIn<M3Trade_QueryTradeRequsetVO>([](auto& r) {
             // Paging starts from the last trade held, 88, and the sign of the count gives the
             // direction: -20 asks for older trades, where the first page above sends 20 with an
             // empty LAST_TRADE_ID.
             r.lastTradeId = QStringLiteral("88");
             r.recordCount = QStringLiteral("-20");
         }),
         "query_trade", "<U>T0101</U><LAST_TRADE_ID>88</LAST_TRADE_ID><RECCNT>-20</RECCNT><S_I>7731</S_I>",
         "M3Trade_QueryTradeResponseVO"},
        {"condition order: S_I between the order and its condition",
         signedIn<M3Trade_ConditionOrderRequsetVO>([](auto& r) {
             // This family uses longer element names than a plain order: bsFlag goes to BUY_SELL,
             // quantity to QTY and settleBasis to SETTLE_BASIS.
             r.bsFlag = QStringLiteral("2");
             r.commodityID = QStringLiteral("CU01");
             r.price = QStringLiteral("4500");
             r.quantity = QStringLiteral("1");
             r.settleBasis = QStringLiteral("1");
             // The condition has a commodity and a price of its own. The order's 4500 goes to
             // PRICE before S_I and the condition's 4490 to CONPRICE after it, so the two
             // different numbers show that they were not swapped.
             r.conditionCommodityID = QStringLiteral("CU01");
             r.conType = QStringLiteral("1");
             // A signed code sent as text; the minus sign has to reach CONOPERATOR unchanged.
             r.conOperator = QStringLiteral("-2");
             r.conPrice = QStringLiteral("4490");
             r.conExpire = QStringLiteral("2026-12-31");
         }),
         "conditionorder",
         "<U>T0101</U><BUY_SELL>2</BUY_SELL><C_I>CU01</C_I><PRICE>4500</PRICE><QTY>1</QTY>"
         "<SETTLE_BASIS>1</SETTLE_BASIS><S_I>7731</S_I><CONCOMMODITYID>CU01</CONCOMMODITYID><CONTYPE>1</CONTYPE>"
         "<CONOPERATOR>-2</CONOPERATOR><CONPRICE>4490</CONPRICE><CONEXPIRE>2026-12-31</CONEXPIRE>",
         "M3Trade_ConditionOrderResponseVO"},
        {"withdraw a condition order",
         signedIn<M3Trade_ConditionOrderCancelRequsetVO>([](auto& r) { r.orderNumber = QStringLiteral("31"); }),
         "conditionorder_cancle", "<U>T0101</U><ORDER_NO>31</ORDER_NO><S_I>7731</S_I>",
         "M3Trade_ConditionOrderCancelResponseVO"},
        {"condition orders since a stamp",
         signedIn<M3Trade_ConditionOrderQueryRequsetVO>([](auto& r) { r.updateTime = QStringLiteral("0"); }),
         "conditionorder_query", "<U>T0101</U><S_I>7731</S_I><UT>0</UT>", "M3Trade_ConditionOrderQueryResponseVO"},
        {"every commodity: C_I empty", signedIn<M3Trade_CommodityQueryRequsetVO>(), "query_commodity",
         "<U>T0101</U><C_I></C_I><S_I>7731</S_I>", "M3Trade_CommodityQueryResponseVO"},
        {"one commodity's quotation",
         signedIn<M3Trade_CommodityDataQueryRequsetVO>([](auto& r) { r.commodityID = QStringLiteral("CU01"); }),
         "commodity_data_query", "<U>T0101</U><C_I>CU01</C_I><S_I>7731</S_I>",
         "M3Trade_CommodityDataQueryResponseVO"},
        {"direct-firm breeds", signedIn<M3Trade_DirectFirmBreedQueryRequsetVO>(), "directfirmbreed_query",
         "<U>T0101</U><S_I>7731</S_I>", "M3Trade_DirectFirmBreedQueryResponseVO"},
        {"funds", signedIn<M3Trade_FirmInfoRequsetVO>(), "firm_info", "<U>T0101</U><S_I>7731</S_I>",
         "M3Trade_FirmInfoResponseVO"},
        {"every holding: C_I empty", signedIn<M3Trade_HoldingQueryRequsetVO>(), "holding_query",
         "<U>T0101</U><C_I></C_I><S_I>7731</S_I>", "M3Trade_HoldingQueryResponseVO"},
        {"holdings by price",
         signedIn<M3Trade_HoldPositionByPriceRequsetVO>([](auto& r) { r.commodityID = QStringLiteral("CU01"); }),
         "holdpositionbyprice", "<U>T0101</U><C_I>CU01</C_I><S_I>7731</S_I>",
         "M3Trade_HoldPositionByPriceResponseVO"},
        {"delay quotations with no answer held: UT 0",
         signedIn<M3Trade_DelayHqQueryRequsetVO>([](auto& r) { r.updateTime = QStringLiteral("0"); }), "delay_hq",
         "<U>T0101</U><S_I>7731</S_I><UT>0</UT>", "M3Trade_DelayHqQueryResponseVO"},
        {"delay trade status of one commodity",
         signedIn<M3Trade_DelayTradeStatusQueryRequsetVO>([](auto& r) { r.commodityID = QStringLiteral("CU01"); }),
         "delay_tradestatus_query", "<U>T0101</U><C_I>CU01</C_I><S_I>7731</S_I>",
         "M3Trade_DelayTradeStatusQueryResponseVO"},
        {"neutral declaration: six elements, no price",
         signedIn<M3Trade_DelayOrderRequsetVO>([](auto& r) {
             // No price is set because this document has no element for one. That differs from an
             // unset field of the table, which would still show as an empty element.
             r.bsFlag = QStringLiteral("1");
             r.commodityID = QStringLiteral("CU01");
             r.quantity = QStringLiteral("5");
             r.orderType = QStringLiteral("2");
         }),
         "delayorder", "<U>T0101</U><B_S>1</B_S><C_I>CU01</C_I><Q>5</Q><S_B>2</S_B><S_I>7731</S_I>",
         "M3Trade_DelayOrderResponseVO"},
        {"withdraw a declaration",
         signedIn<M3Trade_DelayOrderCancelRequsetVO>([](auto& r) { r.orderNumber = QStringLiteral("77"); }),
         "delayorder_wd", "<U>T0101</U><O_N>77</O_N><S_I>7731</S_I>", "M3Trade_DelayOrderCancelResponseVO"},
        {"declarations since a stamp",
         signedIn<M3Trade_DelayOrderQueryRequsetVO>([](auto& r) { r.updateTime = QStringLiteral("9000"); }),
         "delayorder_query", "<U>T0101</U><S_I>7731</S_I><UT>9000</UT>", "M3Trade_DelayOrderQueryResponseVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new request for each row, so no field filled for one case can leak into the next.
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
    }
}
