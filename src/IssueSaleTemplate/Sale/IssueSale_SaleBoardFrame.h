#pragma once
// The board container of a sale module, written once for both generations: the template's
// container of the board tabs (all and favourite commodities) with a search item in its
// navigation bar. The search's choice opens that commodity's listings on the sell side; a
// search closed without a choice leaves the board as it was.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "platform/ui/BarButtonItem.h"

#include <functional>

namespace qorv {

class CommoditySearchVC;

class IssueSale_SaleBoardMainVC : public IssueSale_MainViewController {
    Q_OBJECT
public:
    // board: the module's board profile (a static of the module); session: the board
    // session of the module's running session, asked when the search opens.
    IssueSale_SaleBoardMainVC(IssueSaleProfile profile, int container, const Listing_BoardProfile& board,
                              std::function<Listing_BoardSession()> session, QWidget* parent = nullptr);

    BarButtonItem* searchItem() const { return search_; }
    // Presents the module's commodity search over the container (null: no session to search).
    CommoditySearchVC* searchCommodity();

protected:
    void viewDidLoad() override;

private:
    const Listing_BoardProfile& board_;
    const std::function<Listing_BoardSession()> session_;
    BarButtonItem* search_ = nullptr;
};

} // namespace qorv
