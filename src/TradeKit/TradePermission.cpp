#include "TradeKit/TradePermission.h"

#include "HttpTrade/ReplyCode.h"

namespace qorv {

bool TradePermission::allows(OrderSide side, bool opening, qint64 tradeMode, bool directFirm)
{
    const bool buy = side == OrderSide::Buy;
    switch (tradeMode) {
    case 0:
        return true;
    case 1:   // buyers may only close, sellers only open, unless the firm trades it directly
        return directFirm || (buy ? !opening : opening);
    case 2:   // the mirror of mode 1
        return directFirm || (buy ? opening : !opening);
    case 3:   // opening only: the firm buys, the others sell
        return opening && (buy ? directFirm : !directFirm);
    case 4:   // opening only: the others buy, the firm sells
        return opening && (buy ? !directFirm : directFirm);
    default:
        return false;
    }
}

bool TradePermission::allows(OrderSide side, bool opening, const QString& tradeMode, bool directFirm)
{
    static constexpr ReplyCode::Entry<qint64> kModes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    // The mode is read as an integer ("03" is 3); a text that is none permits nothing.
    const std::optional<qint64> mode = ReplyCode::readInteger(tradeMode, kModes);
    return mode && allows(side, opening, *mode, directFirm);
}

} // namespace qorv
