/*
 * Checks how the board's requests are written and how its replies are read, without a poller or a
 * server. The request half is a table of cases: each builds a request, and one parameterised test
 * compares its protocol name, its body and the class of reply it asks for. The reply half feeds
 * fixed XML to the records and looks at the resulting fields, above all at the difference between
 * an empty element and a missing one. Both halves also check that a module's own record classes
 * are used where it has them.
 */
#include "KioskBoard.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

struct RequestCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and use only
    // letters, digits and underscores.
    const char* name;
    // A builder rather than a finished request: it runs inside the test, so each case gets a fresh
    // record. The lambdas return pointers to their own types, which std::function converts to the
    // base pointer.
    std::function<std::shared_ptr<RequestVO>()> make;
    // Decides what happens to elements that were never set: written as empty elements when true,
    // left out when false.
    bool allowBlank;
    const char* protocol;
    // The expected elements in the order the record writes them; a change of order in a record's
    // field list fails the comparison even when the values are right.
    const char* body;
    const char* replyClass;
};

// Adds no state and derives straight from the gtest class, so these cases run without the common
// set-up of the fixture-based tests.
class ListingBoardRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ListingBoardRequestTest, WritesItsElementsInOrderWithoutTraderOrSession)
{
    const RequestCase& c = GetParam();
    const auto request = c.make();
    // The class name compared here is what ties a request to its reply, so a request that asked
    // for another record's reply would fail even with a correct body.
    expectRequestDocument(*request, c.protocol, c.body, c.replyClass, c.allowBlank);
}

// The last argument turns the case name into the test's suffix, so a failure reads as
// WritesItsElementsInOrderWithoutTraderOrSession/board_whole instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(
    Board, ListingBoardRequestTest,
    ::testing::Values(
        // The configuration request has no elements: the same empty REQ either way.
        RequestCase{"config_blanks_on", [] { return std::make_shared<Listing_ClientconfigQueryRequestVO>(); }, true,
                    "clientconfig_query", "", "Listing_ClientconfigQueryResponseVO"},
        RequestCase{"config_blanks_off", [] { return std::make_shared<Listing_ClientconfigQueryRequestVO>(); }, false,
                    "clientconfig_query", "", "Listing_ClientconfigQueryResponseVO"},
        RequestCase{"board_whole",
                    [] {
                        auto r = std::make_shared<Listing_CommodityQuoteQueryRequestVO>();
                        r->counter = QStringLiteral("0");
                        return r;
                    },
                    true, "commodity_bid_query", "<C>0</C>", "Listing_CommodityQuoteQueryResponseVO"},
        RequestCase{"history",
                    [] {
                        // The four fields map to COI, SD, BF and CNT in that order. They are all
                        // text, so the date and the count go out exactly as assigned.
                        auto r = std::make_shared<Listing_CommodityHistoryPriceQueryRequestVO>();
                        r->commodityID = QStringLiteral("G1");
                        r->startDate = QStringLiteral("2026-12-14");
                        r->queryDirection = QStringLiteral("1");
                        r->queryCountNum = QStringLiteral("365");
                        return r;
                    },
                    true, "commodity_hisprice_query", "<COI>G1</COI><SD>2026-12-14</SD><BF>1</BF><CNT>365</CNT>",
                    "Listing_CommodityHistoryPriceQueryResponseVO"},
        RequestCase{"listings_page",
                    [] {
                        // Asks for records 21 to 40 through SN and EN. The snapshot time is set to
                        // "0" explicitly and is therefore written as <ST>0</ST>, unlike the unset
                        // one in the cases below.
                        auto r = std::make_shared<Listing_PendingOrderQueryRequestVO>();
                        r->commodityID = QStringLiteral("G1");
                        r->buyFlag = QStringLiteral("2");
                        r->startNum = QStringLiteral("21");
                        r->endNum = QStringLiteral("40");
                        r->snapshootTime = QStringLiteral("0");
                        return r;
                    },
                    true, "pending_order_query", "<COI>G1</COI><BS>2</BS><SN>21</SN><EN>40</EN><ST>0</ST>",
                    "Listing_PendingOrderQueryResponseVO"},
        // Unset elements go out empty with blanks on and are left out with blanks off.
        RequestCase{"listings_unset_blanks_on",
                    [] {
                        // Only the commodity is set, which leaves BS, SN, EN and ST null. This
                        // case and the next build the same request, so the blank setting alone
                        // accounts for the difference in their bodies.
                        auto r = std::make_shared<Listing_PendingOrderQueryRequestVO>();
                        r->commodityID = QStringLiteral("G1");
                        return r;
                    },
                    true, "pending_order_query", "<COI>G1</COI><BS></BS><SN></SN><EN></EN><ST></ST>",
                    "Listing_PendingOrderQueryResponseVO"},
        RequestCase{"listings_unset_blanks_off",
                    [] {
                        auto r = std::make_shared<Listing_PendingOrderQueryRequestVO>();
                        r->commodityID = QStringLiteral("G1");
                        return r;
                    },
                    false, "pending_order_query", "<COI>G1</COI>", "Listing_PendingOrderQueryResponseVO"},
        // The invented module's class asks for the module's reply class.
        RequestCase{"module_twin",
                    [] {
                        // The name is given without a prefix, and the profile's "Kiosk_" selects
                        // the class. The result is typed as the kit's base class, so shared code
                        // can set its fields without knowing the module.
                        auto r = kioskBoardProfile().makeRecord<Listing_CommodityQuoteQueryRequestVO>(
                            QStringLiteral("CommodityQuoteQueryRequestVO"));
                        r->counter = QStringLiteral("17");
                        return r;
                    },
                    true, "commodity_bid_query", "<C>17</C>", "Kiosk_CommodityQuoteQueryResponseVO"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// A changes-only board reply: a reload mark, a whole row and a row that carries only what
// changed (an empty SLP, no other prices).
const char* const kChangesWithReload =
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>12</C><RP></RP></RESULT><RESULTLIST>"
    "<REC><COI>G1</COI><CON>绿茶</CON><MQ>1</MQ><SLP>10.50</SLP><SHP>11</SHP><SLPC>5</SLPC><SQ>40</SQ>"
    "<BLP>9</BLP><BHP>9.80</BHP><BHPC>3</BHPC><BQ>25</BQ></REC>"
    "<REC><COI>G2</COI><SLP></SLP><BQ>7</BQ></REC></RESULTLIST>";

// The two states matter because a changes-only reply leaves out what did not change, and the
// reload mark counts by its presence and not by its value.
TEST(ListingBoardReplyTest, BoardRowsKeepEmptyAndMissingApartAndTheReloadMarkIsSeenEvenEmpty)
{
    const auto reply = as<Listing_CommodityQuoteQueryResponseVO>(replyTo<Listing_CommodityQuoteQueryRequestVO>(kChangesWithReload));
    ASSERT_TRUE(reply && reply->result && reply->resultList);
    EXPECT_EQ(reply->result->retCode(), 0);
    EXPECT_EQ(reply->result->counter, QStringLiteral("12"));
    // A null QString means the element was missing, while an empty one means it was there without
    // text. Testing isEmpty would not tell <RP></RP> from no RP at all.
    EXPECT_FALSE(reply->result->reload.isNull()) << "RP present, though empty";
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    const auto& whole = *reply->resultList->recs.at(0);
    EXPECT_EQ(whole.commodityName, QStringLiteral("绿茶"));
    EXPECT_EQ(whole.sellLowestPrice, QStringLiteral("10.50"));
    EXPECT_EQ(whole.sellLowestPriceCount, QStringLiteral("5"));
    EXPECT_EQ(whole.buyHighestPrice, QStringLiteral("9.80"));
    EXPECT_EQ(whole.buyHighestPriceCount, QStringLiteral("3"));
    const auto& partial = *reply->resultList->recs.at(1);
    // G2 sends <SLP></SLP> but no SHP, so the first is empty and not null while the second is
    // null. Code that reads such a row has to expect both forms.
    EXPECT_TRUE(partial.sellLowestPrice.isEmpty() && !partial.sellLowestPrice.isNull());
    EXPECT_TRUE(partial.sellHighestPrice.isNull());
    EXPECT_EQ(partial.buyQuantity, QStringLiteral("7"));

    // The counterpart: without RP the mark stays null, and an empty RESULTLIST still gives a list
    // object, with no rows in it.
    const auto plain = as<Listing_CommodityQuoteQueryResponseVO>(replyTo<Listing_CommodityQuoteQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>13</C></RESULT><RESULTLIST></RESULTLIST>"));
    ASSERT_TRUE(plain && plain->result);
    EXPECT_TRUE(plain->result->reload.isNull());
    EXPECT_TRUE(plain->resultList->recs.isEmpty());
}

TEST(ListingBoardReplyTest, TheModulesReplyMakesItsRowsUnderTheModulesName)
{
    // The module's request is made directly here, without the profile, so the names checked below
    // come from the record classes themselves.
    Kiosk_CommodityQuoteQueryRequestVO request;
    auto reply = request.getResponseVO();
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                             "<REP name='commodity_bid_query'>") +
                                  QString::fromUtf8(kChangesWithReload) + QStringLiteral("</REP></DWIK_MOBILE>"),
                              &request);
    // The module's reply derives from the kit's, so the cast to the kit's type succeeds and
    // className still tells the actual class.
    const auto typed = std::dynamic_pointer_cast<Listing_CommodityQuoteQueryResponseVO>(reply);
    ASSERT_TRUE(typed && typed->resultList);
    // Checked at three levels, reply, result and row, because each nested record is created
    // separately and could fall back to the kit's class on its own.
    EXPECT_EQ(typed->className(), QStringLiteral("Kiosk_CommodityQuoteQueryResponseVO"));
    EXPECT_EQ(typed->result->className(), QStringLiteral("Kiosk_CommodityQuoteQueryResponseResultVO"));
    EXPECT_EQ(typed->resultList->recs.at(0)->className(), QStringLiteral("Kiosk_CommodityQuoteQueryResponseResultListRecVO"));
}

TEST(ListingBoardReplyTest, ConfigurationAndListingRepliesKeepTheServersText)
{
    // The values stay text: PS, BD and BPD arrive as "2", "1" and "0" and are not turned into
    // numbers or flags.
    const auto config = as<Listing_ClientconfigQueryResponseVO>(replyTo<Listing_ClientconfigQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><PS>2</PS><BD>1</BD><BPD>0</BPD></RESULT>"));
    ASSERT_TRUE(config && config->result);
    EXPECT_EQ(config->result->pengdingOrderMode, QStringLiteral("2"));
    EXPECT_EQ(config->result->supportBatch, QStringLiteral("1"));
    EXPECT_EQ(config->result->bestPricePick, QStringLiteral("0"));

    // DA stays the JSON text received; reading it is the detail screen's business.
    const auto listings = as<Listing_PendingOrderQueryResponseVO>(replyTo<Listing_PendingOrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><COI>G1</COI><CON>绿茶</CON><SN>1</SN><EN>20</EN><IC>1</IC>"
        "<T>2</T><ST>88301</ST><BS>2</BS><DA>[{\"ON\":501,\"OP\":\"10.5\",\"SQ\":3},{\"ON\":\"502\"}]</DA></RESULT>"));
    ASSERT_TRUE(listings && listings->result);
    // ON is a number in the first entry and a string in the second. Comparing the whole text shows
    // that neither form is rewritten on the way in.
    EXPECT_EQ(listings->result->orderInfo, QStringLiteral("[{\"ON\":501,\"OP\":\"10.5\",\"SQ\":3},{\"ON\":\"502\"}]"));
    EXPECT_EQ(listings->result->isDataChanged, QStringLiteral("1"));
    EXPECT_EQ(listings->result->totalRecordNum, QStringLiteral("2"));
    EXPECT_EQ(listings->result->snapshootTime, QStringLiteral("88301"));
    EXPECT_EQ(listings->result->buyFlag, QStringLiteral("2"));

    // The date keeps its time of day, and the row's D and Q are read from the list while the
    // commodity comes from the result part.
    const auto history = as<Listing_CommodityHistoryPriceQueryResponseVO>(replyTo<Listing_CommodityHistoryPriceQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><COI>G1</COI></RESULT><RESULTLIST>"
        "<REC><D>2026-12-01 15:00:00</D><P>10.2</P><Q>30</Q></REC></RESULTLIST>"));
    ASSERT_TRUE(history && history->resultList);
    EXPECT_EQ(history->result->commodityID, QStringLiteral("G1"));
    EXPECT_EQ(history->resultList->recs.at(0)->date, QStringLiteral("2026-12-01 15:00:00"));
    EXPECT_EQ(history->resultList->recs.at(0)->quantity, QStringLiteral("30"));
}

TEST(ListingBoardReplyTest, AModuleWithoutTwinsMakesTheKitsClasses)
{
    // The profile is returned by value, so changing the prefix here does not affect the profile
    // made afresh for the second check.
    Listing_BoardProfile bare = kioskBoardProfile();
    bare.module.classPrefix = QStringLiteral("Bare_");
    EXPECT_EQ(bare.makeRecord<Listing_ClientconfigQueryRequestVO>(QStringLiteral("ClientconfigQueryRequestVO"))->className(),
              QStringLiteral("Listing_ClientconfigQueryRequestVO"));
    // The same call with the "Kiosk_" prefix finds the twin, so the prefix alone decides which of
    // the two classes is made.
    EXPECT_EQ(kioskBoardProfile()
                  .makeRecord<Listing_ClientconfigQueryRequestVO>(QStringLiteral("ClientconfigQueryRequestVO"))
                  ->className(),
              QStringLiteral("Kiosk_ClientconfigQueryRequestVO"));
}

} // namespace
