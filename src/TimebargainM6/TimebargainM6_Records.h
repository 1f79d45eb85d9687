#pragma once
// The time-bargain module's names for the M6 trade template's record families. They are
// the template's classes under another name, so a cast or a notification object of
// either name matches.
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

namespace qorv {

// "systime_query"
using TimebargainM6_SystemTradeTimeRequestVO = M6Trade_SystemTradeTimeRequestVO;
using TimebargainM6_SystemTradeTimeResponseVO = M6Trade_SystemTradeTimeResponseVO;
using TimebargainM6_SystemTradeTimeResponseResultVO = M6Trade_SystemTradeTimeResponseResultVO;

// "commodity_query"
using TimebargainM6_CommodityInfoRequestVO = M6Trade_CommodityInfoRequestVO;
using TimebargainM6_CommodityInfoResponseVO = M6Trade_CommodityInfoResponseVO;
using TimebargainM6_CommodityInfoResponseResultVO = M6Trade_CommodityInfoResponseResultVO;
using TimebargainM6_CommodityInfoResponseResultListVO = RecordListVO<M6Trade_CommodityInfoResponseRecVO>;
using TimebargainM6_CommodityInfoResponseRecVO = M6Trade_CommodityInfoResponseRecVO;

// "commodity_data_query"
using TimebargainM6_CommodityQuotationRequestVO = M6Trade_CommodityQuotationRequestVO;
using TimebargainM6_CommodityQuotationResponseVO = M6Trade_CommodityQuotationResponseVO;
using TimebargainM6_CommodityQuotationResponseResultVO = M6Trade_CommodityQuotationResponseResultVO;
using TimebargainM6_CommodityQuotationResponseResultListVO = RecordListVO<M6Trade_CommodityQuotationResponseRecVO>;
using TimebargainM6_CommodityQuotationResponseRecVO = M6Trade_CommodityQuotationResponseRecVO;
using TimebargainM6_CommodityQuotationResponseBslVO = M6Trade_CommodityQuotationResponseBslVO;
using TimebargainM6_CommodityQuotationResponseBsVO = M6Trade_CommodityQuotationResponseBsVO;

// "directfirm_commodity_query"
using TimebargainM6_DirectTraderCommodityRequestVO = M6Trade_DirectTraderCommodityRequestVO;
using TimebargainM6_DirectTraderCommodityResponseVO = M6Trade_DirectTraderCommodityResponseVO;
using TimebargainM6_DirectTraderCommodityResponseResultVO = M6Trade_DirectTraderCommodityResponseResultVO;
using TimebargainM6_DirectTraderCommodityResponseResultListVO = RecordListVO<M6Trade_DirectTraderCommodityResponseRecVO>;
using TimebargainM6_DirectTraderCommodityResponseRecVO = M6Trade_DirectTraderCommodityResponseRecVO;

// "firm_info"
using TimebargainM6_FirmInfoRequestVO = M6Trade_FirmInfoRequestVO;
using TimebargainM6_FirmInfoResponseVO = M6Trade_FirmInfoResponseVO;
using TimebargainM6_FirmInfoResponseResultVO = M6Trade_FirmInfoResponseResultVO;

// The holding line of the holding screens.
using TimebargainM6_BuySellPositionInfoVO = M6Trade_BuySellPositionInfoVO;

} // namespace qorv
