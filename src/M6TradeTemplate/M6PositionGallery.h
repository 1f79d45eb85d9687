#pragma once
// Gallery samples of the M6 trade modules' holdings: what a "hold_query" reply brings a
// trader holding the session's first commodities, for the order pages' lists under the form.
#include <memory>

class QWidget;

namespace qorv {

class M6Trade_MemoryData;
class M6Trade_PositionSummaryResponseVO;

namespace m6gallery {

// A buy line of the first commodity, a sell line of the second and a buy line of the
// third, averaged near each one's settlement price and valued at it.
std::shared_ptr<M6Trade_PositionSummaryResponseVO> positionSummary(const M6Trade_MemoryData& memory);
// Root, if an order page, and every order page under it get the reply its holdings query would bring.
void answerPositions(QWidget* root, const M6Trade_MemoryData& memory);

} // namespace m6gallery

} // namespace qorv
