#pragma once
// The sale listing market's board as each sale module runs it, without a session: which
// quotes each page lists (the all page by the module's rule, favourites in their stored
// order) and the board cell's two totals. Each sale module instantiates the suite with its
// twin:
//   struct Twin {
//       static constexpr bool kM3 = ...;   // picks a case's expected rows where the twins differ
//       using Cell = its board cell;
//       static QList<Listing_BoardRows::Quote> rows(board, commodities, allPage, favourites);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleBoardRules, Twin);
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace qorv::test::saleboard {

inline std::shared_ptr<const Listing_QuoteBoard::Row> quote(const char* id, const char* q = "30", const char* bq = "40")
{
    auto r = std::make_shared<Listing_SellCommodityQueryInfo>();
    r->commodityID = QLatin1String(id);
    r->commodityName = QStringLiteral("名") + QLatin1String(id);
    r->sellLowestPrice = QStringLiteral("10.50");
    r->sellQuantity = QLatin1String(q);
    r->buyQuantity = QLatin1String(bq);
    return r;
}

inline Listing_QuoteBoard boardOf(const QStringList& ids)
{
    Listing_QuoteBoard b;
    for (const QString& id : ids) {
        const auto q = quote(id.toLatin1().constData());
        b.quotationArray.append(q);
        b.quotationDic.insert(id, q);
    }
    return b;
}

inline QStringList idsOf(const QList<Listing_BoardRows::Quote>& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->commodityID);
    return out;
}

inline Listing_Commodity commodity(const char* id, const char* status)
{
    return {QLatin1String(id), QString(), QLatin1String(status), QString(), QString()};
}

template <typename Twin>
class SaleBoardRules : public ::testing::Test {};

TYPED_TEST_SUITE_P(SaleBoardRules);

TYPED_TEST_P(SaleBoardRules, PagesListTheirRowsAsTheSaleMarketDoes)
{
    // The whole board in server order: C4 before C1, C9 unknown to the commodity table, C2
    // suspended.
    const Listing_QuoteBoard board = boardOf({"C4", "C2", "C9", "C1"});
    const QList<Listing_Commodity> commodities = {commodity("C1", "0"), commodity("C2", "1"), commodity("C4", " 0"),
                                                  commodity("C5", "0")};
    // The M6 all page keeps status 0 and unknown commodities; the M3 one is the last quote
    // list as the server gave it, every status.
    const QStringList allPage = TypeParam::kM3 ? QStringList{"C4", "C2", "C9", "C1"} : QStringList{"C4", "C9", "C1"};
    const struct {
        const char* name;
        bool allPage;
        QStringList favourites;
        QStringList expected;
    } cases[] = {
        {"all page: server order", true, {}, allPage},
        {"all page ignores favourites", true, {"C2"}, allPage},
        // A favourite of another status stays; one without a quote is hidden, not dropped.
        {"favourites in stored order, status not filtered", false, {"C2", "C7", "C1"}, {"C2", "C1"}},
        {"favourites after adding keep the order of adding", false, {"C1", "C4"}, {"C1", "C4"}},
        {"no favourites", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(TypeParam::rows(board, commodities, c.allPage, c.favourites)), c.expected);
    }
}

TYPED_TEST_P(SaleBoardRules, TheTwoTotalsGoCrosswise)
{
    Listing_QuoteBoard board = boardOf({});
    const auto q = quote("C1", "30", "40");
    board.quotationDic.insert(QStringLiteral("C1"), q);
    typename TypeParam::Cell cell;
    cell.resize(390, 170);
    cell.matchDataWith(q, board, QStringLiteral("0"));
    EXPECT_EQ(cell.figureLabel(1)->text(), "10.50") << "the sell half's own price";
    EXPECT_EQ(cell.figureLabel(3)->text(), "40") << "the sell half's total is the buy quantity";
    EXPECT_EQ(cell.figureLabel(7)->text(), "30") << "the buy half's total is the sell quantity";
}

REGISTER_TYPED_TEST_SUITE_P(SaleBoardRules, PagesListTheirRowsAsTheSaleMarketDoes, TheTwoTotalsGoCrosswise);

} // namespace qorv::test::saleboard
