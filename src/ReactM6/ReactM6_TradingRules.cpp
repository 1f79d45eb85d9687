#include "ReactM6/ReactM6_TradingRules.h"
#include "HttpTrade/ReplyFigure.h"

#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "ReactM6/ReactM6_MemoryData.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_Records.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"

namespace qorv {

namespace ReactM6Trading {

void completeOrder(QuoteTrade_OrderSSubmitRequestVO& request, QuoteOrderSender sender, bool partTrade)
{
    auto* order = dynamic_cast<ReactM6_OrderSSubmitRequestVO*>(&request);
    if (!order) return;
    switch (sender) {
    case QuoteOrderSender::OpenForm:
    case QuoteOrderSender::QuickClose:
        // No choice is offered there: the element goes out unset.
        order->partTrans = QString();
        break;
    case QuoteOrderSender::ClosePanel:
    case QuoteOrderSender::Reverse:
        order->partTrans = QStringLiteral("0");
        break;
    case QuoteOrderSender::QuickScreen:
        order->partTrans = partTrade ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
}

bool quickPartTradeOffered(const QuoteTrade_CommodityQueryInfo& commodity)
{
    const auto* react = dynamic_cast<const ReactM6_CommodityQueryInfo*>(&commodity);
    return react && react->marketDelistingPartTrade();
}

QuoteTradeProfile::LimitBand limitBand(const QuoteTrade_CommodityQueryInfo& commodity, double buyPrice, double sellPrice)
{
    const double distance = QuoteTradeRead::asDouble(commodity.limitOpenBuyDotDiff) * commodity.priceStep();
    return {buyPrice + distance, sellPrice - distance};
}

QuoteTradeProfile::StopReferences limitReferences(const QuoteTrade_CommodityQueryInfo& commodity, bool buy, double price)
{
    const double step = commodity.priceStep();
    const double loss = QuoteTradeRead::asDouble(commodity.stopLossPoint) * step;
    const double profit = QuoteTradeRead::asDouble(commodity.stopProfitPoint) * step;
    const double offset = QuoteTradeRead::asDouble(commodity.buyPriceDotDiff) * step;
    QuoteTradeProfile::StopReferences r;
    r.stopLoss = buy ? price - loss - offset : price + loss + offset;
    r.stopProfit = buy ? price + profit - offset : price - profit + offset;
    return r;
}

QuoteTradeProfile::HoldingRowState rowStateFor(quint8 systemStatus)
{
    QuoteTradeProfile::HoldingRowState state;
    state.closePriceZero = systemStatus == 10 || systemStatus == 3;
    state.floatingZero = systemStatus == 3;
    return state;
}

QuoteTradeProfile::HoldingRowState rowStateNow()
{
    const auto memory = QuoteTrade_MemoryData::existingFor(reactM6Profile());
    return memory ? rowStateFor(ReactM6_MemoryData::systemSatus(*memory)) : QuoteTradeProfile::HoldingRowState{};
}

std::optional<qint64> deliveryHands(const QuoteTrade_HoldingDetailsInfo& holding)
{
    if (!holding.side()) return std::nullopt;
    const std::optional<qint64> hands = ReplyFigure::wholeQuantity(holding.holdingQuantity);
    if (!hands || *hands <= 0) return std::nullopt;
    return hands;
}

bool deliveryApplicable(const QuoteTrade_HoldingDetailsInfo& holding)
{
    return deliveryHands(holding).has_value();
}

void openDeliveryApplication(const QuoteTrade_HoldingDetailsInfo& holding, ViewController* host)
{
    if (!host || !holding.side()) return;
    const bool buy = holding.side() == QuoteTradeRead::Side::Buy;
    ViewController* screen = Storyboard::instantiate(QLatin1String(kDeliveryStoryboard),
                                                     QLatin1String(buy ? kBuyApplyScreen : kSellApplyScreen));
    auto* application = qobject_cast<ReactM6_DeliveryApplyVC*>(screen);
    if (!application) {
        delete screen;
        return;
    }
    application->setInfo(holding);
    host->presentViewController(application, false);
}

} // namespace ReactM6Trading

} // namespace qorv
