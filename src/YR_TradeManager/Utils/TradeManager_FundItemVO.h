#pragma once
// One trader's funds over all of its trade modes, as the main page's funds line and the
// funds page show them. Archived by property name.
#include "platform/KeyedArchive.h"

#include <QString>

namespace qorv {

class TradeManager_FundItemVO {
public:
    QString tradeID, memberID, marketID;
    double currentCapital = 0.0;
    double allProfit = 0.0;
    // allProfit as a percentage of holdfunds (12.5 means 12.5 %).
    double profitLossRatio = 0.0;
    double holdfunds = 0.0;
    bool isJoinFund = false;
    bool isSuccess = false;
    qint32 sort = 0;

    void encodeWithCoder(KeyedArchive& coder) const;
    void initWithCoder(const KeyedArchive& coder);
};

} // namespace qorv
