/*
 * Adds a search item to the navigation bar of the template's container and opens the commodity
 * search from it. The item and outside callers share searchCommodity(), which asks for the board
 * session at each opening instead of keeping one.
 */
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoardFrame.h"

#include "ListingKit/Board/Listing_BoardScreens.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"

namespace qorv {

// board is kept by reference, so it must outlive this controller; profile and session are moved
// in.
IssueSale_SaleBoardMainVC::IssueSale_SaleBoardMainVC(IssueSaleProfile profile, int container,
                                                     const Listing_BoardProfile& board,
                                                     std::function<Listing_BoardSession()> session, QWidget* parent)
    : IssueSale_MainViewController(std::move(profile), container, parent), board_(board), session_(std::move(session))
{
}

void IssueSale_SaleBoardMainVC::viewDidLoad()
{
    IssueSale_MainViewController::viewDidLoad();
    search_ = new BarButtonItem(issueProfile().module.bundle().localizedString(QStringLiteral("search")),
                                BarButtonItem::Style::Plain, this);
    search_->setObjectName(QStringLiteral("searchItem"));
    search_->setTintColor(Qt::white);
    connect(search_, &BarButtonItem::triggered, this, [this] { searchCommodity(); });
    navigationItem()->setRightBarButtonItem(search_);
}

CommoditySearchVC* IssueSale_SaleBoardMainVC::searchCommodity()
{
    // With an empty session function nothing is presented and the result is null.
    return session_ ? Listing_Board::openSearch(this, board_, session_()) : nullptr;
}

} // namespace qorv
