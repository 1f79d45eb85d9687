#include "support/TradeRecordTestSupport.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An order of commodity "AU100" at 385.50 for 2, as the forms fill it.
void orderOf(M6Trade_OrderSubmitRequestVO& o, const char* buySell, const char* openClose)
{
    o.commodityID = QStringLiteral("AU100");
    o.buySellSign = QString::fromLatin1(buySell);
    o.contractTransferSign = QString::fromLatin1(openClose);
    o.orderPrice = QStringLiteral("385.50");
    o.orderQuantity = QStringLiteral("2");
    o.warehouseBillMode = QStringLiteral("0");
}

} // namespace

// Each family's document as the servlet receives it: every element of the table, in table
// order, unset ones empty (the modules' transports write blank elements).
TEST(M6TradeRecordsRequest, DocumentsOfEveryFamily)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"system time: the encryption code nothing sets goes out empty", signedIn<M6Trade_SystemTradeTimeRequestVO>(),
         "systime_query", "<U>T0101</U><EC></EC><SI>7731</SI>", "M6Trade_SystemTradeTimeResponseVO"},
        {"all commodities: empty COI and UT still on the wire", signedIn<M6Trade_CommodityInfoRequestVO>(),
         "commodity_query", "<U>T0101</U><COI></COI><UT></UT><SI>7731</SI>", "M6Trade_CommodityInfoResponseVO"},
        {"one commodity",
         signedIn<M6Trade_CommodityInfoRequestVO>([](auto& r) { r.commodityID = QStringLiteral("AG200"); }),
         "commodity_query", "<U>T0101</U><COI>AG200</COI><UT></UT><SI>7731</SI>", "M6Trade_CommodityInfoResponseVO"},
        {"quotation of one commodity",
         signedIn<M6Trade_CommodityQuotationRequestVO>([](auto& r) { r.commodityID = QStringLiteral("AG200"); }),
         "commodity_data_query", "<U>T0101</U><COI>AG200</COI><SI>7731</SI>", "M6Trade_CommodityQuotationResponseVO"},
        {"directly traded commodities", signedIn<M6Trade_DirectTraderCommodityRequestVO>(),
         "directfirm_commodity_query", "<U>T0101</U><SI>7731</SI>", "M6Trade_DirectTraderCommodityResponseVO"},
        {"funds", signedIn<M6Trade_FirmInfoRequestVO>(), "firm_info", "<U>T0101</U><SI>7731</SI>",
         "M6Trade_FirmInfoResponseVO"},
        {"buy to open: no transfer fields, BT 0, TI empty",
         signedIn<M6Trade_OrderSubmitRequestVO>([](auto& r) { orderOf(r, "1", "1"); }), "order",
         "<U>T0101</U><COI>AU100</COI><BS>1</BS><OC>1</OC><CM></CM><ST></ST><SP></SP><SH></SH><OP>385.50</OP>"
         "<OQ>2</OQ><BT>0</BT><SI>7731</SI><TI></TI>",
         "M6Trade_OrderSubmitResponseVO"},
        {"sell to close by holding time: ST alone",
         signedIn<M6Trade_OrderSubmitRequestVO>([](auto& r) {
             orderOf(r, "2", "2");
             r.transferMode = QStringLiteral("2");
             r.assignedTimeTransferSign = QStringLiteral("1");
         }),
         "order",
         "<U>T0101</U><COI>AU100</COI><BS>2</BS><OC>2</OC><CM>2</CM><ST>1</ST><SP></SP><SH></SH><OP>385.50</OP>"
         "<OQ>2</OQ><BT>0</BT><SI>7731</SI><TI></TI>",
         "M6Trade_OrderSubmitResponseVO"},
        {"sell to close by holding price: SP alone",
         signedIn<M6Trade_OrderSubmitRequestVO>([](auto& r) {
             orderOf(r, "2", "2");
             r.transferMode = QStringLiteral("3");
             r.assignedTransferPrice = QStringLiteral("380.00");
         }),
         "order",
         "<U>T0101</U><COI>AU100</COI><BS>2</BS><OC>2</OC><CM>3</CM><ST></ST><SP>380.00</SP><SH></SH>"
         "<OP>385.50</OP><OQ>2</OQ><BT>0</BT><SI>7731</SI><TI></TI>",
         "M6Trade_OrderSubmitResponseVO"},
        {"closing one sell holding: buy side, SH alone",
         signedIn<M6Trade_OrderSubmitRequestVO>([](auto& r) {
             orderOf(r, "1", "2");
             r.transferMode = QStringLiteral("4");
             r.assignedTransferHoldingBillNum = QStringLiteral("900000000012");
         }),
         "order",
         "<U>T0101</U><COI>AU100</COI><BS>1</BS><OC>2</OC><CM>4</CM><ST></ST><SP></SP><SH>900000000012</SH>"
         "<OP>385.50</OP><OQ>2</OQ><BT>0</BT><SI>7731</SI><TI></TI>",
         "M6Trade_OrderSubmitResponseVO"},
        {"withdrawal", signedIn<M6Trade_WithdrawOrderRequestVO>([](auto& r) { r.orderBillNum = QStringLiteral("5021"); }),
         "order_wd", "<U>T0101</U><ON>5021</ON><SI>7731</SI>", "M6Trade_WithdrawOrderResponseVO"},
        {"all orders: SI before the empty UT", signedIn<M6Trade_OrderRequestVO>(), "my_order_query",
         "<U>T0101</U><SI>7731</SI><UT></UT>", "M6Trade_OrderResponseVO"},
        {"orders changed since a stamp",
         signedIn<M6Trade_OrderRequestVO>([](auto& r) { r.maxUpdateTime = QStringLiteral("1733904000123"); }),
         "my_order_query", "<U>T0101</U><SI>7731</SI><UT>1733904000123</UT>", "M6Trade_OrderResponseVO"},
        {"first page of deals: empty LTI",
         signedIn<M6Trade_DealDetailRequestVO>([](auto& r) { r.recordCountNum = QStringLiteral("20"); }),
         "trade_query", "<U>T0101</U><LTI></LTI><RECCNT>20</RECCNT><SI>7731</SI>", "M6Trade_DealDetailResponseVO"},
        {"older deals",
         signedIn<M6Trade_DealDetailRequestVO>([](auto& r) {
             r.lastSubmitID = QStringLiteral("880");
             r.recordCountNum = QStringLiteral("-20");
         }),
         "trade_query", "<U>T0101</U><LTI>880</LTI><RECCNT>-20</RECCNT><SI>7731</SI>", "M6Trade_DealDetailResponseVO"},
        {"deal summary", signedIn<M6Trade_DealSummaryRequestVO>(), "trade_sum_query", "<U>T0101</U><SI>7731</SI>",
         "M6Trade_DealSummaryResponseVO"},
        {"holding summary: COI before SI, UT last", signedIn<M6Trade_PositionSummaryRequestVO>(), "hold_query",
         "<U>T0101</U><COI></COI><SI>7731</SI><UT></UT>", "M6Trade_PositionSummaryResponseVO"},
        {"holdings of one commodity since a stamp",
         signedIn<M6Trade_PositionDetailRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("AU100");
             r.maxUpdateTime = QStringLiteral("17");
         }),
         "holddetail_query", "<U>T0101</U><COI>AU100</COI><SI>7731</SI><UT>17</UT>", "M6Trade_PositionDetailResponseVO"},
        {"quantity a trader may buy to open at a price",
         signedIn<M6Trade_OrderReferenceQuantityRequestVO>([](auto& r) {
             r.commodityID = QStringLiteral("AU100");
             r.buySellDirection = QStringLiteral("1");
             r.contractTransferSign = QStringLiteral("1");
             r.price = QStringLiteral("385.50");
         }),
         "query_buyorsell_quantity", "<U>T0101</U><COI>AU100</COI><BS>1</BS><OC>1</OC><P>385.50</P><SI>7731</SI>",
         "M6Trade_OrderReferenceQuantityResponseVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
        // The price typed in "P" is no secret.
        EXPECT_EQ(request->getMaskedXmlString(true).contains(QStringLiteral("385.50")), QByteArray(c.body).contains("385.50"));
    }
}
