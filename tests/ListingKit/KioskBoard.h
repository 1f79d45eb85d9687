#pragma once
// A listing module invented for the kit's tests ("Kiosk_"): its own names for the board
// records, notifications and custom-list key, so the kit is seen to read every
// module-specific name from the board profile and to make the module's record classes.
#include "HttpTrade/RecordCore.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_BoardRecords.h"

namespace qorv::test {

QORV_TWIN(Kiosk_ClientconfigQueryRequestVO, Listing_ClientconfigQueryRequestVO);
QORV_TWIN(Kiosk_ClientconfigQueryResponseVO, Listing_ClientconfigQueryResponseVO);
QORV_TWIN(Kiosk_ClientconfigQueryResponseResultVO, Listing_ClientconfigQueryResponseResultVO);
QORV_TWIN(Kiosk_CommodityQuoteQueryRequestVO, Listing_CommodityQuoteQueryRequestVO);
QORV_TWIN(Kiosk_CommodityQuoteQueryResponseVO, Listing_CommodityQuoteQueryResponseVO);
QORV_TWIN(Kiosk_CommodityQuoteQueryResponseResultVO, Listing_CommodityQuoteQueryResponseResultVO);
QORV_TWIN(Kiosk_CommodityQuoteQueryResponseResultListRecVO, Listing_CommodityQuoteQueryResponseResultListRecVO);

Listing_BoardProfile kioskBoardProfile();

} // namespace qorv::test
