#include "screenshots/WholeGallery.h"

#include "BankM3/YR_BankGallery.h"
#include "BankM6/BankM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "Quotation/Quotation_Gallery.h"
#include "SharedUI/SharedUIGallery.h"
#include "QuoteM6/QuoteM6_Gallery.h"
#include "ReactM6/ReactM6_Gallery.h"
#include "QuoteM3/QuoteM3_Gallery.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "TimebargainM3/TimebargainM3_ConditionGallery.h"
#include "TimebargainM3/TimebargainM3_Gallery.h"
#include "TimebargainM3/TimebargainM3_OrderEntryGallery.h"
#include "TimebargainM3/TimebargainM3_QueryGallery.h"
#include "YR_TurnDate/YR_TurnDate_Gallery.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM3/IssueM3_Classes.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM3/SaleM3_Classes.h"
#include "TradeKit/TradeKitGallery.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Gallery.h"
#include "YR_TradeManager/TradeManagerGallery.h"

namespace qorv {

void registerWholeGallery()
{
    registerSharedUIGallery();
    registerTradeKitGallery();
    registerTimebargainM6Gallery();
    registerTimebargainM3QueryGallery();
    registerDirectSellM6Gallery();
    registerIssueM6Gallery();
    registerIssueM3Gallery();
    registerQuoteM6Gallery();
    registerBankM6Gallery();
    registerBankM3Gallery();
    registerCustomMarketGallery();
    registerQuotationGallery();
    registerTradeManagerGallery();
    registerTimebargainM3Gallery();
    registerTimebargainM3ConditionGallery();
    registerTimebargainM3OrderEntryGallery();
    registerTurnDateGallery();
    registerDirectSellM3Gallery();
    registerReactM6Gallery();
    registerSaleM6Gallery();
    registerSaleM3Gallery();
    registerQuoteM3Gallery();
}

} // namespace qorv
