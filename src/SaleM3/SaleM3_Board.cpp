/*
 * Decides what the listing board shows and on whose behalf: the rows of a page, the quantity step
 * of a pick, the owner of the favourites and the session behind the screens. The board profile
 * holds rows and favouritesOwner as hooks and calls pickStep from its pick check. The pages take
 * saleM3BoardSession as they are constructed, while the container is given a function that fetches
 * it.
 */
#include "SaleM3/SaleM3_Board.h"

#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "SaleM3/SaleM3_Classes.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// The commodity list goes unused because neither page filters by status; the parameter keeps the
// signature the profile's boardRows hook expects.
QList<Listing_BoardRows::Quote> SaleM3_Board::rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>&,
                                                   bool allPage, const QStringList& favourites)
{
    if (!allPage) return Listing_BoardRows::customRowsAtOnce(board, favourites);
    // The whole board as the server last gave it: a suspended or delisted commodity's
    // listings still show.
    QList<Listing_BoardRows::Quote> out;
    for (const auto& q : board.quotationArray)
        if (q) out.append(q);
    return out;
}

std::optional<QString> SaleM3_Board::pickStep(const Listing_QuoteBoard& board, const QString& commodityID)
{
    // The cast gives null both for a missing quote and for one of another record type, so either
    // yields no step.
    const auto row = std::dynamic_pointer_cast<const Listing_SellCommodityQueryInfo>(board.quote(commodityID));
    if (!row) return std::nullopt;
    return row->minChangeQuantity;
}

QString SaleM3_Board::favouritesOwner()
{
    // A missing or disposed store means no owner, so this must not go through GetInstance, which
    // makes a fresh store after logout.
    const auto memory = IssueSale_MemoryData::existingFor(saleM3Profile());
    if (!memory || memory->isDisposed()) return QString();
    const auto s = memory->session();
    // Trader 880000000030 on market 31 gives "880000000030_31", which keeps one trader's lists on
    // two markets apart.
    return s->traderID + QLatin1Char('_') + s->marketID;
}

Listing_BoardSession saleM3BoardSession(const std::shared_ptr<IssueSale_MemoryData>& given)
{
    const std::shared_ptr<IssueSale_MemoryData> memory = given ? given : SaleM3_MemoryData::GetInstance();
    // The board and the order forms share the session's one quotation poller.
    return IssueSale_SaleBoard::session(saleM3Profile(), memory, [] { return SaleM3_MemoryData::holdIssueTrade(); });
}

SaleM3_AllCommodityMainViewController::SaleM3_AllCommodityMainViewController(QWidget* parent)
    : IssueSale_SaleBoardMainVC(saleM3Profile(), SaleM3Containers::Board, saleM3BoardProfile(),
                                [] { return saleM3BoardSession(); }, parent)
{
}

void registerSaleM3BoardScreens()
{
    const QString board = QStringLiteral("SaleM3_Commodity");
    const auto add = [&board](const char* identifier, std::function<ViewController*()> make) {
        Storyboard::registerScreen(board, QLatin1String(identifier), std::move(make));
    };
    // The identifiers must equal those in the profiles; the all and favourites tabs both name this
    // one.
    add("SaleM3_AllCommodityVC", [] { return new SaleM3_AllCommodityVC; });
    add("SaleM3_DetilMainCommodityViewController", [] { return new SaleM3_DetilMainCommodityViewController; });
    add("SaleM3_DetilCommodityVC", [] { return new SaleM3_DetilCommodityVC; });
}

} // namespace qorv
