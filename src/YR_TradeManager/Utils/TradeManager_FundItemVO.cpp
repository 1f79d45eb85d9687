#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"

namespace qorv {

void TradeManager_FundItemVO::encodeWithCoder(KeyedArchive& c) const
{
    c.encodeString(QStringLiteral("tradeID"), tradeID);
    c.encodeString(QStringLiteral("memberID"), memberID);
    c.encodeString(QStringLiteral("marketID"), marketID);
    c.encodeValue(QStringLiteral("currentCapital"), currentCapital);
    c.encodeValue(QStringLiteral("allProfit"), allProfit);
    c.encodeValue(QStringLiteral("profitLossRatio"), profitLossRatio);
    c.encodeValue(QStringLiteral("holdfunds"), holdfunds);
    c.encodeValue(QStringLiteral("isJoinFund"), isJoinFund);
    c.encodeValue(QStringLiteral("isSuccess"), isSuccess);
    c.encodeValue(QStringLiteral("sort"), sort);
}

void TradeManager_FundItemVO::initWithCoder(const KeyedArchive& c)
{
    tradeID = c.decodeString(QStringLiteral("tradeID"));
    memberID = c.decodeString(QStringLiteral("memberID"));
    marketID = c.decodeString(QStringLiteral("marketID"));
    // not a reply figure: the client's own archive
    currentCapital = c.decodeValue(QStringLiteral("currentCapital")).toDouble();
    allProfit = c.decodeValue(QStringLiteral("allProfit")).toDouble(); // not a reply figure: the client's own archive
    // not a reply figure: the client's own archive
    profitLossRatio = c.decodeValue(QStringLiteral("profitLossRatio")).toDouble();
    holdfunds = c.decodeValue(QStringLiteral("holdfunds")).toDouble(); // not a reply figure: the client's own archive
    isJoinFund = c.decodeValue(QStringLiteral("isJoinFund")).toBool();
    isSuccess = c.decodeValue(QStringLiteral("isSuccess")).toBool();
    sort = c.decodeValue(QStringLiteral("sort")).toInt(); // not a reply figure: the client's own archive
}

} // namespace qorv
