/*
 * Checks both directions of the record classes: the XML a filled request produces, and the typed
 * values a reply gives after XML is read into it. Replies arrive through a base pointer and are
 * cast to their concrete class, then their rows are reached through a holder object. Most record
 * fields used here hold the element's text, and accessors ending in Value turn it into numbers
 * when called, so unreadable text shows up in the accessor's answer. The last test follows one row
 * further, through a buffer on disk and back.
 */
#include "HttpTrade/Record.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/DayBuffer.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An invented module's names for two of the families: rows and replies come as its twins.
QORV_TWIN(OmegaSale_TradeQueryResponseVO, IssueSale_TradeQueryResponseVO);
// Holder and row need twins of their own, because the archive test checks the class name at all
// three levels: reply, holder and row.
QORV_TWIN(OmegaSale_TradeInfoResultList, IssueSale_TradeInfoResultList);
QORV_TWIN(OmegaSale_TradeInfo, IssueSale_TradeInfo);
// The chain starts at the request: its getResponseVO is expected to make the reply twin, not the
// class it is a twin of.
QORV_TWIN(OmegaSale_TradeQueryRequestVO, IssueSale_TradeQueryRequestVO);
QORV_TWIN_FIELDS(OmegaSale_TradeQueryResponseVO)
QORV_TWIN_FIELDS(OmegaSale_TradeInfoResultList)
QORV_TWIN_FIELDS(OmegaSale_TradeInfo)
QORV_TWIN_FIELDS(OmegaSale_TradeQueryRequestVO)

template <typename T>
std::function<std::shared_ptr<RequestVO>()> made(std::function<void(T&)> fill)
{
    // The lambda keeps its own copy of fill, so the maker stays usable after this call returns.
    // Each call builds a new record.
    return [fill] {
        auto r = std::make_shared<T>();
        fill(*r);
        // std::function converts this shared_ptr<T> to shared_ptr<RequestVO>, so T must derive
        // from RequestVO.
        return r;
    };
}

} // namespace

// Each family's request as the servlet receives it: elements in wire order, unset ones
// empty, the reply of the family's class.
TEST(IssueSaleRecords, RequestDocuments)
{
    struct Case {
        const char* name;
        // Holding a maker instead of a record lets one table mix request classes, and moves
        // construction into the loop, under that row's trace.
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        // A field never set and a field set to an empty string are expected to look the same: the
        // unset sessionID gives <SI></SI> just as curLogon = "" gives <EC></EC>.
        const char* body;
        const char* replyClass;
    } cases[] = {
        {"funds", made<IssueSale_FirmInfoRequestVO>([](auto& r) { r.userID = "t1", r.sessionID = "77"; }), "firm_info",
         "<U>t1</U><SI>77</SI>", "IssueSale_FirmInfoResponseVO"},
        {"funds of all users", made<IssueSale_FirmAllUserInfoRequestVO>([](auto& r) { r.userID = "t1"; }),
         "firm_sum_info", "<U>t1</U><SI></SI>", "IssueSale_FirmAllUserInfoResponseVO"},
        {"order: TI unset goes out empty",
         made<IssueSale_OrderSubmitRequestVO>([](auto& r) {
             r.userID = "t1", r.commodityID = "A1", r.buySell = "2", r.price = "12.50", r.quantity = "3";
             r.sessionID = "77";
         }),
         "order", "<U>t1</U><COI>A1</COI><BS>2</BS><OP>12.50</OP><OQ>3</OQ><SI>77</SI><TI></TI>",
         "IssueSale_OrderSubmitResponseVO"},
        {"withdrawal", made<IssueSale_OrderCancelRequestVO>([](auto& r) { r.userID = "t1", r.orderNO = "908"; }),
         "order_wd", "<U>t1</U><ON>908</ON><SI></SI>", "IssueSale_OrderCancelResponseVO"},
        {"deals: older page",
         made<IssueSale_TradeQueryRequestVO>([](auto& r) { r.lastTradeID = "51", r.recordCount = "-20"; }),
         "trade_query", "<U></U><LTI>51</LTI><RECCNT>-20</RECCNT><SI></SI>", "IssueSale_TradeQueryResponseVO"},
        {"system time at the session start: EC empty",
         made<IssueSale_SysTimeQueryRequestVO>([](auto& r) { r.traderID = "t1", r.curLogon = ""; }), "systime_query",
         "<U>t1</U><EC></EC><SI></SI>", "IssueSale_SysTimeQueryResponseVO"},
        {"orders since a stamp", made<IssueSale_OrderQueryRequestVO>([](auto& r) { r.setUpdateTime(-5); }),
         "my_order_query", "<U></U><SI></SI><UT>-5</UT>", "IssueSale_OrderQueryResponseVO"},
        {"holdings", made<IssueSale_HoldingQueryRequestVO>([](auto& r) { r.commodityID = "", r.updateTime = ""; }),
         "hold_query", "<U></U><COI></COI><SI></SI><UT></UT>", "IssueSale_HoldingQueryResponseVO"},
        {"holding details: the commodity in COMMODITY_ID, COI unfilled",
         made<IssueSale_HoldingDetailsQueryRequestVO>([](auto& r) { r.commodityID = "1001"; }), "holddetail_query",
         "<U></U><COI></COI><SI></SI><UT></UT><COMMODITY_ID>1001</COMMODITY_ID>",
         "IssueSale_HoldingDetailsQueryResponseVO"},
        {"quotation", made<IssueSale_CommodityDataQueryRequestVO>([](auto& r) { r.commodityID = "A1"; }),
         "commodity_data_query", "<U></U><COI>A1</COI><SI></SI>", "IssueSale_CommodityDataQueryResponseVO"},
        {"all commodities: COI and UT empty", made<IssueSale_CommodityQueryRequestVO>([](auto& r) { r.userID = "t1"; }),
         "commodity_query", "<U>t1</U><COI></COI><SI></SI><UT></UT>", "IssueSale_CommodityQueryResponseVO"},
        {"quantity at a price: P is the price, not masked",
         made<IssueSale_QueryBSQuantityRequestVO>([](auto& r) { r.direction = "1", r.price = "9.9"; }),
         "query_buyorsell_quantity", "<U></U><COI></COI><BS>1</BS><P>9.9</P><SI></SI>",
         "IssueSale_QueryBSQuantityResponseVO"},
        {"trade sums", made<IssueSale_TradeSumQueryRequestVO>([](auto&) {}), "trade_sum_query", "<U></U><SI></SI>",
         "IssueSale_TradeSumQueryResponseVO"},
        {"system status", made<IssueSale_DeliveryTypeRequestVO>([](auto&) {}), "sysstatus_query", "<U></U><SI></SI>",
         "IssueSale_DeliveryTypeResponseVO"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure in this pass, including those reported inside the
        // helper.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        expectRequestDocument(*request, c.protocol, c.body, c.replyClass);
        EXPECT_EQ(request->getProtocolName(), QLatin1String(c.protocol));
    }
    // The price of a quantity query is no secret; the session is.
    IssueSale_QueryBSQuantityRequestVO quantity;
    quantity.price = QStringLiteral("9.9");
    // The value must not occur elsewhere in the document, since the check below searches the whole
    // text for it.
    quantity.sessionID = QStringLiteral("7731");
    EXPECT_TRUE(quantity.getMaskedXmlString(true).contains(QStringLiteral("<P>9.9</P>")));
    // Looks for the bare digits, not for <SI>7731</SI>, so the session fails the check under
    // whatever tag it turns up.
    EXPECT_FALSE(quantity.getMaskedXmlString(true).contains(QStringLiteral("7731")));
}

// BS means two things in this protocol: in requests it is the buy or sell side, while here it is
// one price level inside BSL. The three levels are uneven on purpose: the first has all four
// elements, the second only the two prices, the third only a buy price.
TEST(IssueSaleRecords, QuotationReplyKeepsNestedLevelsInOrder)
{
    const auto reply = std::dynamic_pointer_cast<IssueSale_CommodityDataQueryResponseVO>(replyTo<IssueSale_CommodityDataQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
        "<REC><COI>A1</COI><LAST>10.5</LAST><BSL><BS><BQ>5</BQ><BP>10.4</BP><SQ>7</SQ><SP>10.6</SP></BS>"
        "<BS><BP>10.3</BP><SP>10.7</SP></BS><BS><BP>10.2</BP></BS></BSL></REC>"
        "<REC><COI>A2</COI></REC></RESULTLIST>"));
    // ASSERT ends the test here. The cast gives null for a reply of another class, and the next
    // lines would dereference it.
    ASSERT_TRUE(reply && reply->resultList);
    const auto& rows = reply->resultList->commodityDataArray;
    ASSERT_EQ(rows.size(), 2);
    ASSERT_TRUE(rows[0]->bslInfoList);
    const auto& levels = rows[0]->bslInfoList->bslInfoArray;
    // A level with missing elements still takes its place in the array, so index 2 is the third BS
    // and its buy price is 10.2.
    ASSERT_EQ(levels.size(), 3);
    EXPECT_DOUBLE_EQ(levels[0]->buyPriceValue().value(), 10.4);
    EXPECT_DOUBLE_EQ(levels[0]->sellPriceValue().value(), 10.6);
    EXPECT_DOUBLE_EQ(levels[2]->buyPriceValue().value(), 10.2);
    // The third level has no SQ. A figure left out reads as 0, not as unknown, so value() has
    // something to return.
    EXPECT_DOUBLE_EQ(levels[2]->sellQuantityValue().value(), 0.0);
    EXPECT_DOUBLE_EQ(rows[0]->lastValue().value(), 10.5);
    // A row without BSL has no level list at all.
    EXPECT_FALSE(rows[1]->bslInfoList);
    // The total comes from TTLREC in RESULT, a number the server states separately from the rows
    // it sends.
    EXPECT_EQ(reply->result->totolRecordValue(), 2);
}

TEST(IssueSaleRecords, RepliesWithoutRowsAndNumbersReadFromText)
{
    const auto orders = std::dynamic_pointer_cast<IssueSale_OrderQueryResponseVO>(replyTo<IssueSale_OrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>1700000000123</UT></RESULT><RESULTLIST></RESULTLIST>"));
    // An empty RESULTLIST element still creates the holder, with no rows in it. A row without BSL
    // differs: there the holder itself is null.
    ASSERT_TRUE(orders && orders->resultList);
    EXPECT_TRUE(orders->resultList->orderArray.isEmpty());
    // Milliseconds need 64 bits: 1700000000123 is far above the 32-bit limit of 2147483647.
    EXPECT_EQ(orders->result->updateTimeValue(), 1700000000123LL);

    // A refusal carries RESULT alone, with no RESULTLIST, so only the result part is examined.
    const auto refused = std::dynamic_pointer_cast<IssueSale_FirmInfoResponseVO>(
        replyTo<IssueSale_FirmInfoRequestVO>("<RESULT><RETCODE>-102130040004</RETCODE><MESSAGE>重新登录</MESSAGE></RESULT>"));
    ASSERT_TRUE(refused && refused->result);
    // Return codes also go past 32 bits, and the sign has to survive.
    EXPECT_EQ(refused->result->retCode(), -102130040004LL);
    EXPECT_EQ(refused->result->retMessage, QStringLiteral("重新登录"));
    EXPECT_TRUE(refused->result->args.isNull());

    // A figure (a whole quantity, a price) reads as a Figure: a text that names no finite
    // number is unknown, never 0, and one left out reads 0. A code (the status) is one of its
    // values 0 to 2 or unknown; left out it is the protocol's 0.
    const std::optional<double> unknown;
    // One text is read under three rules. For "10.9" the quantity is cut to 10, the code is
    // unknown because it is not one of the listed values, and the price stays 10.9. For "65537"
    // the low 16 bits alone would be 1, a valid status, so the code must come out unknown.
    struct Case {
        const char* name;
        const char* text;
        // An empty optional stands for unknown. It never equals an optional holding 0, so the
        // comparison tells the two apart.
        std::optional<double> quantity;
        std::optional<int> code;
        std::optional<double> price;
    } cases[] = {
        {"a status code", "1", 1, 1, 1.0},
        {"the third status code, blanks around", " 2 ", 2, 2, 2.0},
        {"whole number outside the codes", "12", 12, std::nullopt, 12.0},
        {"a fraction cut for a whole quantity", "10.9", 10, std::nullopt, 10.9},
        {"trailing letters", "3a", unknown, std::nullopt, unknown},
        {"a code is not read by its low 16 bits", "65537", 65537, std::nullopt, 65537.0},
        {"a quantity written with decimals", "5.00", 5, std::nullopt, 5.0},
        // A quantity reads as wide as the module's other quantities: 64 bits.
        {"a quantity past 32 bits", "99999999999", 99999999999.0, std::nullopt, 99999999999.0},
        {"a quantity past 64 bits is unknown", "99999999999999999999", unknown, std::nullopt, 1e20},
        {"a negative quantity cut toward zero", "-4.5", -4, std::nullopt, -4.5},
        {"a word", "abc", unknown, std::nullopt, unknown},
        {"a word that looks like a number", "十二点五", unknown, std::nullopt, unknown},
        {"NaN", "NaN", unknown, std::nullopt, unknown},
        {"an infinity", "-inf", unknown, std::nullopt, unknown},
        {"past double's range", "1e400", unknown, std::nullopt, unknown},
        {"left out", "", 0.0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSale_CommodityQueryInfo row;
        // The same text goes into all three fields, so any difference in the answers comes from
        // the accessors.
        row.spreadQuerty = row.status = row.prevClear = QString::fromUtf8(c.text);
        EXPECT_EQ(row.spreadQuertyValue().toOptional(), c.quantity);
        EXPECT_EQ(row.statusValue(), c.code);
        EXPECT_EQ(row.prevClearValue().toOptional(), c.price);
        // Shown: the whole quantity, or "--" for one that did not read.
        EXPECT_EQ(row.spreadQuertyValue().wholeText(),
                  c.quantity ? QString::number(qint64(*c.quantity)) : QStringLiteral("--"));
    }
    IssueSale_TradeInfo deal;
    // The side is compared as text: "01" equals 1 as a number but does not match.
    deal.buySell = QStringLiteral("01");
    EXPECT_FALSE(deal.isBuySell()) << "only exactly \"1\" is a buy";
    deal.buySell = QStringLiteral("1");
    EXPECT_TRUE(deal.isBuySell());
    IssueSale_HoldingInfo holding;
    holding.holdingQuerty = QStringLiteral("10.9");
    holding.holdPrice = QStringLiteral("5");
    holding.holdFund = QStringLiteral("-2");
    EXPECT_EQ(holding.holdingQuertyValue().value(), 10);
    // Quantity 10 and price 5 would multiply to 50, yet 0 is expected: this value is not worked
    // out from those two fields.
    EXPECT_DOUBLE_EQ(holding.mvValue().value(), 0.0);
}

// A twin's reply makes the twin's holder and rows, and its rows archive under their element
// names: what a buffer written under one name reads back under the same.
class IssueSaleRecordArchive : public QorvTest {};

TEST_F(IssueSaleRecordArchive, TwinRowsArchiveByElementName)
{
    OmegaSale_TradeQueryRequestVO request;
    auto reply = request.getResponseVO();
    EXPECT_EQ(reply->className(), QStringLiteral("OmegaSale_TradeQueryResponseVO"));
    // Fills the existing reply in place. The holder and rows checked below do not come from the
    // test, so their class names show what the reply itself creates.
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='trade_query'><RESULT>"
                                             "<RETCODE>0</RETCODE><REW>65537</REW></RESULT><RESULTLIST><REC><TN>12</TN>"
                                             "<TY>1</TY><TQ>12.5</TQ><TT></TT></REC></RESULTLIST></REP></DWIK_MOBILE>"),
                              &request);
    // The cast to the plain class must succeed although className() names the twin, so code
    // written for the plain class can handle twins.
    const auto typed = std::dynamic_pointer_cast<IssueSale_TradeQueryResponseVO>(reply);
    ASSERT_TRUE(typed && typed->resultList);
    EXPECT_EQ(typed->resultList->className(), QStringLiteral("OmegaSale_TradeInfoResultList"));
    ASSERT_EQ(typed->resultList->tradeArray.size(), 1);
    EXPECT_EQ(typed->resultList->tradeArray[0]->className(), QStringLiteral("OmegaSale_TradeInfo"));
    EXPECT_EQ(typed->result->queryFlagValue(), 65537) << "read whole, not cut to its low 16 bits";
    // A deal's quantity keeps its fraction, unlike spreadQuerty above, which is cut to a whole
    // number.
    EXPECT_DOUBLE_EQ(typed->resultList->tradeArray[0]->quantityValue().value(), 12.5);

    const QString path = tempPath() + QStringLiteral("/deals");
    // Write and read must be given the same keys, or the rows are not found again.
    const DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    ASSERT_TRUE(DayBuffer::write(path, keys, freezeRows(typed->resultList->tradeArray)));
    // The template argument sets the pointer type, while the field table passed in decides the
    // class made: the rows come back as OmegaSale_TradeInfo behind IssueSale_TradeInfo pointers.
    const auto back = DayBuffer::read<IssueSale_TradeInfo>(path, keys, OmegaSale_TradeInfo::staticFieldTable());
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0]->className(), QStringLiteral("OmegaSale_TradeInfo"));
    EXPECT_EQ(back[0]->tradeNO, QStringLiteral("12"));
    // The side arrived as TY, so this also shows that buySell was filled from that element and
    // survived the buffer.
    EXPECT_TRUE(back[0]->isBuySell());
    EXPECT_EQ(back[0]->type, QStringLiteral("")) << "an empty element stays empty";
    // isNull is needed here, because isEmpty would also be true for an element that was sent
    // empty.
    EXPECT_TRUE(back[0]->orderNO.isNull()) << "a missing one stays nil";
}
