#pragma once
// A trader's funds over all of its trade modes. On an M6 market the report server
// answers the totals; on an M3 market every mode's module answers its own funds (found
// through the trader's asset rows) and the tool adds them up. Synchronous: it asks
// servers one after another, so callers run it off the GUI thread.
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"

#include <memory>

namespace qorv {

class TraderVO;
class TradeManager_CurrentTraderInfoVO;

class TradeManager_FundAmountTools {
public:
    // The trader's funds, or nullptr when they could not be had (logged).
    std::shared_ptr<TradeManager_FundItemVO> getFundItem(const TraderVO& trader,
                                                         const TradeManager_CurrentTraderInfoVO& record);
    std::shared_ptr<TradeManager_FundItemVO> M6FundCalculate(const TradeManager_CurrentTraderInfoVO& record);

private:
    std::shared_ptr<TradeManager_FundItemVO> M3FundCalculate(const TraderVO& trader,
                                                             const TradeManager_CurrentTraderInfoVO& record);
};

} // namespace qorv
