#pragma once
// The module's two H5 pages, the issue/sale template's web delivery page under the
// module's profile: the market's settlement page, which the bill door opens in place of
// the bill container when the trader record names one (`tradeHaveH5`, isTrade), and the
// mall pick-up page of key 14 (`supportStoreBill`). Each has its own title and failure
// text; an address that is empty or no web page shows that text instead of loading.
#include "IssueSaleTemplate/Delivery/IssueSale_DeliveryWebVC.h"
#include "SaleM3/SaleM3_Profile.h"

namespace qorv {

class SaleM3_DeliveryWebViewController : public IssueSale_DeliveryWebVC {
    Q_OBJECT
public:
    explicit SaleM3_DeliveryWebViewController(QWidget* parent = nullptr) : IssueSale_DeliveryWebVC(saleM3Profile(), parent)
    {
    }
};

// Registers the page with the storyboard the doors instantiate it from.
void registerSaleM3WebPages();
// Both pages in the screen gallery (part of registerSaleM3Gallery()).
void registerSaleM3WebPagesGallery();

} // namespace qorv
