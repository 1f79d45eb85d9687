#include "DirectSellM6/DirectSellM6_Profile.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "HttpTrade/Record.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

TEST(DirectSellM6RecordsTest, AnOrderCarriesItsModeAndThePickedListingBeforeTheSession)
{
    auto order = signedIn<DirectSellM6_OrderSubmitRequestVO>([](DirectSellM6_OrderSubmitRequestVO& r) {
        r.commodityID = QStringLiteral("G1");
        r.buySellSign = QStringLiteral("1");
        r.contractTransferSign = QStringLiteral("1");
        r.orderPrice = QStringLiteral("10.5");
        r.orderQuantity = QStringLiteral("3");
        r.warehouseBillMode = QStringLiteral("0");
        r.orderMode = QStringLiteral("2");
        r.pengdingOrderBillNum = QStringLiteral("501");
    })();
    expectRequestDocument(*order, "order",
                          "<U>T0101</U><COI>G1</COI><BS>1</BS><OC>1</OC><CM></CM><ST></ST><SP></SP><SH></SH><OP>10.5</OP>"
                          "<OQ>3</OQ><BT>0</BT><OPT>2</OPT><PN>501</PN><SI>7731</SI><TI></TI>",
                          "DirectSellM6_OrderSubmitResponseVO");
    // The module's records print no fields.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^<DirectSellM6_OrderSubmitRequestVO: 0x[0-9a-f]+>$"))
                    .match(order->description())
                    .hasMatch())
        << order->description().toStdString();
}

TEST(DirectSellM6RecordsTest, OrderAndDealRowsReadTheLongerRowsUnderTheModulesNames)
{
    const auto orders = as<M6Trade_OrderResponseVO>(replyTo<DirectSellM6_OrderRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><UT>88</UT></RESULT><RESULTLIST><REC><ON>701</ON>"
        "<OS>1</OS><COI>G1</COI><BS>2</BS><OP>10</OP><OQ>5</OQ><BAL>5</BAL><OPT>1</OPT></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList);
    EXPECT_EQ(orders->className(), QStringLiteral("DirectSellM6_OrderResponseVO"));
    EXPECT_EQ(orders->result->maxUpdateTime, QStringLiteral("88"));
    const auto* order = dynamic_cast<const DirectSellM6_OrderResponseResultListRecVO*>(orders->resultList->recs.at(0).get());
    ASSERT_TRUE(order) << orders->resultList->recs.at(0)->className().toStdString();
    EXPECT_EQ(order->orderMode, QStringLiteral("1"));
    EXPECT_EQ(order->orderBillNum, QStringLiteral("701"));

    // ATD lies between the holding's bill number and its price; OP is the holding's price.
    const auto deals = as<M6Trade_DealDetailResponseVO>(replyTo<DirectSellM6_DealDetailRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><REW>1</REW></RESULT><RESULTLIST><REC><TN>9001</TN>"
        "<ON>701</ON><TI>10:01:02</TI><COI>G1</COI><BS>2</BS><OC>2</OC><TP>10.2</TP><TQ>2</TQ><HN>H7</HN>"
        "<ATD>20261201</ATD><OP>9.8</OP><TT>1</TT><OPT>2</OPT><OB>F0032</OB><OO>655</OO></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList);
    const auto* deal = dynamic_cast<const DirectSellM6_DealDetailResponseResultListRecVO*>(deals->resultList->recs.at(0).get());
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->transferHoldingTradeday, QStringLiteral("20261201"));
    EXPECT_EQ(deal->transferHoldingPrice, QStringLiteral("9.8"));
    EXPECT_EQ(deal->orderMode, QStringLiteral("2"));
    EXPECT_EQ(deal->oppositePersonID, QStringLiteral("F0032"));
    EXPECT_EQ(deal->oppositeOrderBillNum, QStringLiteral("655"));
    EXPECT_EQ(deal->dealTime, QStringLiteral("10:01:02"));
    // Archived and read back by element name, the longer row keeps every field.
    EXPECT_EQ(deal->stringValue(QStringLiteral("ATD")), QStringLiteral("20261201"));
    const QStringList elements = [&] {
        QStringList out;
        for (const Field& f : deal->fieldTable().fields()) out << f.element;
        return out;
    }();
    EXPECT_EQ(elements.mid(elements.indexOf(QStringLiteral("HN"))),
              QStringList({"HN", "ATD", "OP", "TT", "OPT", "OB", "OO"}));
}

TEST(DirectSellM6RecordsTest, EveryFamilyOfTheModuleIsMadeUnderItsNameAndTheTablesHoldTogether)
{
    const M6TradeProfile& profile = directSellM6Profile();
    struct Row {
        const char* role;
        const char* protocol;
    } rows[] = {
        {"SystemTradeTimeRequestVO", "systime_query"},       {"CommodityInfoRequestVO", "commodity_query"},
        {"DirectTraderCommodityRequestVO", "directfirm_commodity_query"}, {"OrderRequestVO", "my_order_query"},
        {"SettlementInfoRequestVO", "dlvr_quotation"},       {"SettlementSessionQueryRequestVO", "dlvr_time_query"},
        {"TopWareHouseBillCountQueryRequestVO", "gagebill_qty_query"},
    };
    for (const Row& r : rows) {
        const FieldTable* table = profile.recordClass(QLatin1String(r.role));
        ASSERT_TRUE(table) << r.role;
        EXPECT_EQ(table->className(), QStringLiteral("DirectSellM6_") + QLatin1String(r.role));
        const auto request = std::dynamic_pointer_cast<RequestVO>(table->make());
        ASSERT_TRUE(request) << r.role;
        EXPECT_EQ(request->getProtocolName(), QLatin1String(r.protocol));
        EXPECT_TRUE(request->getResponseVO()->className().startsWith(QStringLiteral("DirectSellM6_"))) << r.role;
    }
    const Listing_BoardProfile& board = directSellM6BoardProfile();
    for (const char* role : {"ClientconfigQueryRequestVO", "CommodityQuoteQueryRequestVO",
                             "CommodityHistoryPriceQueryRequestVO", "PendingOrderQueryRequestVO"}) {
        const FieldTable* table = board.recordClass(QLatin1String(role));
        ASSERT_TRUE(table) << role;
        EXPECT_EQ(table->className(), QStringLiteral("DirectSellM6_") + QLatin1String(role));
    }
    for (const QString& problem : RecordRegistry::problems())
        EXPECT_FALSE(problem.startsWith(QStringLiteral("DirectSellM6_"))) << problem.toStdString();
}

TEST(DirectSellM6RecordsTest, TheBoardRepliesUnderTheModulesNameWithAndWithoutTheReloadMark)
{
    const auto changes = as<Listing_CommodityQuoteQueryResponseVO>(replyTo<DirectSellM6_CommodityQuoteQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>3</C><RP>Y</RP></RESULT><RESULTLIST>"
        "<REC><COI>G1</COI><SLP>10</SLP></REC></RESULTLIST>"));
    ASSERT_TRUE(changes && changes->result);
    EXPECT_EQ(changes->className(), QStringLiteral("DirectSellM6_CommodityQuoteQueryResponseVO"));
    EXPECT_EQ(changes->result->reload, QStringLiteral("Y"));
    EXPECT_EQ(changes->resultList->recs.at(0)->className(),
              QStringLiteral("DirectSellM6_CommodityQuoteQueryResponseResultListRecVO"));
    const auto plain = as<Listing_CommodityQuoteQueryResponseVO>(replyTo<DirectSellM6_CommodityQuoteQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>4</C></RESULT>"));
    ASSERT_TRUE(plain && plain->result);
    EXPECT_TRUE(plain->result->reload.isNull());
}

} // namespace
