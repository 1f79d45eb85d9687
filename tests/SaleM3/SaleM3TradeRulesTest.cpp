// The sale M3 module's trading and listing-market differences read without a screen: the
// board's rows and totals as the sale twins share them, the pick's step and count, the
// favourites kept per trader and market, and the query menu's rows with the kind each
// order and deal list keeps.
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_Records.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "support/SaleBoardCases.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

// The board's rules the sale twins share, with this module's rows and cell.
namespace qorv::test::saleboard {
// Its members are types, constants and static functions, so the shared suite reaches the module
// through the template argument and needs no object of it. A name the suite uses and this struct
// lacks stops the build instead of failing a test.
struct SaleM3BoardTwin {
    static constexpr bool kM3 = true;
    using Cell = SaleM3_AllCommodityCell;
    // The arguments pass through unchanged, so the shared cases check SaleM3_Board's own rows,
    // with nothing decided here.
    static QList<Listing_BoardRows::Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                                bool allPage, const QStringList& favourites)
    {
        return SaleM3_Board::rows(board, commodities, allPage, favourites);
    }
};
// GoogleTest needs this in the namespace where the suite is registered; the SaleM3 prefix keeps
// the test names apart from another twin's.
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleBoardRules, SaleM3BoardTwin);
} // namespace qorv::test::saleboard

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A null step leaves minChangeQuantity untouched, a different case from the text "0"; the board
// below holds one of each.
std::shared_ptr<Listing_SellCommodityQueryInfo> quote(const char* id, const char* step)
{
    auto q = std::make_shared<Listing_SellCommodityQueryInfo>();
    q->commodityID = t(id);
    if (step) q->minChangeQuantity = t(step);
    return q;
}

// Each quote goes into the array and, under its ID, into the dictionary as the same shared record,
// so both ways of finding it give one step. S9 is in neither container.
Listing_QuoteBoard board()
{
    Listing_QuoteBoard b;
    for (const auto& q : {quote("S1", "5"), quote("S2", "0"), quote("S3", nullptr)}) {
        b.quotationArray.append(q);
        b.quotationDic.insert(q->commodityID, q);
    }
    return b;
}

} // namespace

// pickStep turns the commodity into a step and pickRefusal judges the count against it. With S1's
// step of 5, a count of 10 is two whole steps and may go out, while 7 leaves 2 over and is
// refused.
TEST(SaleM3TradeRules, ThePicksStepIsTheQuoteRowsMQ)
{
    const Listing_QuoteBoard b = board();
    // A count of 0 is a multiple of 5, so the step check alone would let it pass; the rows for S1
    // hold the empty and zero counts to their own refusal.
    const struct {
        const char* commodity;
        const char* count;
        const char* refusal;   // nullptr: the pick may go out
    } rows[] = {
        {"S1", "10", nullptr},
        {"S1", "7", "tfQuityIsErrorWithSpread"},
        {"S1", "", "tfQuantityIsNil"},
        {"S1", "0", "tfQuantityIsNil"},
        {"S1", "10abc", "tfQuantityIsNil"},        // read whole: no number, refused as an empty count
        {"S2", "5", "tfQuityIsErrorWithSpread"},   // a step of 0 admits no count
        {"S3", "5", "tfQuityIsErrorWithSpread"},   // no MQ reads 0
        {"S9", "5", "tfQuityIsErrorWithSpread"},   // no quote row: no step
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.commodity) + " " + r.count);
        const QString refusal = IssueSale_SaleBoard::pickRefusal(t(r.count), SaleM3_Board::pickStep(b, t(r.commodity)));
        // QString compares null and empty as equal, so a pick that may go out can answer with
        // either.
        EXPECT_EQ(refusal, r.refusal ? t(r.refusal) : QString());
    }
}

TEST(SaleM3TradeRules, TheMenusNineRowsAndTheKindEachListKeeps)
{
    QStringList screens;
    for (const auto& e : SaleM3_EnquiryViewController::entries()) screens << e.identifier;
    EXPECT_EQ(screens, (QStringList{t("SaleM3_QueryCommodityVC"), t("SaleM3_FirmInfoVC"), t("SaleM3_OrderQueryVC"),
                                    t("SaleM3_OrderSaleQueryVC"), t("SaleM3_TradeQueryVC"), t("SaleM3_TradeSumTradeVC"),
                                    t("SaleM3_PickTradeViewController"), t("SaleM3_GetOrderViewController"),
                                    t("SaleM3_HoldingDetailsQueryVC")}));
    // The sections must add up to the identifiers above: 2 + 7 = 9.
    EXPECT_EQ(SaleM3_EnquiryViewController::sections(), (QList<int>{2, 7}));

    // Only orderType is set here and in the deal below, so the filters have no other field to tell
    // the records apart by.
    const auto order = [](const char* kind) {
        SaleM3_OrderInfo o;
        o.orderType = t(kind);
        return o;
    };
    const auto deal = [](const char* kind) {
        SaleM3_TradeInfo d;
        d.orderType = t(kind);
        return d;
    };
    // Each filter is asked about both kinds, so one that kept everything or nothing would fail.
    EXPECT_TRUE(SaleM3_OrderQueryVC::member().orderFilter(order("1")));
    EXPECT_FALSE(SaleM3_OrderQueryVC::member().orderFilter(order("2")));
    EXPECT_TRUE(SaleM3_OrderSaleQueryVC::member().orderFilter(order("2")));
    EXPECT_FALSE(SaleM3_OrderSaleQueryVC::member().orderFilter(order("1")));
    EXPECT_TRUE(SaleM3_PickTradeViewController::member().dealFilter(deal("1")));
    EXPECT_FALSE(SaleM3_PickTradeViewController::member().dealFilter(deal("2")));
    EXPECT_TRUE(SaleM3_GetOrderViewController::member().dealFilter(deal("2")));
    EXPECT_FALSE(SaleM3_GetOrderViewController::member().dealFilter(deal("1")));
    // The M3 server pages deals by the last deal's number.
    EXPECT_EQ(SaleM3_GetOrderViewController::member().pageNumberElement, t("LAST_TRADE_ID"));
    EXPECT_TRUE(SaleM3_FirmInfoVC::spec().queriesAtOnce) << "funds asked again at once on a broadcast";
}

class SaleM3FavouritesTest : public QorvTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(saleM3Profile().module);
        QorvTest::TearDown();
    }
    // The favourites calls take a profile and no trader, so the shared session refilled here is
    // what decides whose list they reach. The session ID stays 1 throughout, leaving only trader
    // and market to separate the lists.
    static void sessionOf(const char* trader, const char* market)
    {
        IssueSaleSession s;
        s.traderID = t(trader);
        s.marketID = t(market);
        s.sessionID = 1;
        SaleM3_MemoryData::GetInstance()->refill(s);
    }
};

TEST_F(SaleM3FavouritesTest, EachTraderAndMarketKeepsItsOwnFavourites)
{
    sessionOf("demo001", "31");
    Listing_CustomCommodities::store(saleM3BoardProfile(), {t("S1")});
    sessionOf("demo002", "31");
    EXPECT_TRUE(Listing_CustomCommodities::read(saleM3BoardProfile()).isEmpty()) << "another trader's list";
    // S3 before S2 is not sorted order, so the last check also shows that the stored order is
    // kept.
    Listing_CustomCommodities::store(saleM3BoardProfile(), {t("S3"), t("S2")});
    sessionOf("demo001", "32");
    EXPECT_TRUE(Listing_CustomCommodities::read(saleM3BoardProfile()).isEmpty()) << "another market's list";
    // Going back to the first pair after the second store shows that neither list overwrote the
    // other.
    sessionOf("demo001", "31");
    EXPECT_EQ(Listing_CustomCommodities::read(saleM3BoardProfile()), QStringList{t("S1")});
    sessionOf("demo002", "31");
    EXPECT_EQ(Listing_CustomCommodities::read(saleM3BoardProfile()), (QStringList{t("S3"), t("S2")}));
}
