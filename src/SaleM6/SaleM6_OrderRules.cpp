#include "SaleM6/SaleM6_OrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "SaleM6/SaleM6_Classes.h"
#include "platform/ui/Bundle.h"

#include <QPointer>

namespace qorv {

namespace {

QString saleText(const QString& key)
{
    return saleM6Profile().module.bundle().localizedString(key);
}

QString lit(const char* text)
{
    return QString::fromUtf8(text);
}

// The session's main trader record, or an empty one while no session runs.
TraderVO saleMainTrader()
{
    const auto m = IssueSale_MemoryData::existingFor(saleM6Profile());
    return m && !m->isDisposed() ? m->session()->mainTrader : TraderVO();
}

using ProceedWith = IssueSaleOrderHooks::ProceedWith;

// The counterpart lookup of the form: the listings of the other side at the order's price.
void lookUpCounterparts(IssueSaleOrderScreen screen, IssueSaleSide side, const IssueSaleOrderTicket& ticket,
                        const QObject* owner, ProceedWith proceed)
{
    const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
    if (screen != IssueSaleOrderScreen::Form || !memory || memory->isDisposed()
        || !SaleM6_OrderRules::looksUpCounterparts(memory->session()->mainTrader)) {
        proceed(ticket, nullptr);
        return;
    }
    const auto s = memory->session();
    auto request = saleM6Profile().makeRecord<Listing_OrderListQueryRequestVO>(QStringLiteral("OrderListQueryRequestVO"));
    request->userID = s->traderID;
    request->marketID = s->marketID;
    request->commodityID = ticket.commodityText;
    request->price = ticket.price;
    request->count = ticket.quantity;
    request->buySell = IssueSaleSideTable::of(side).sign;
    request->sessionID = s->sessionText();
    const QString name = memory->getCommodityNameWith(ticket.commodityText);
    const QPointer<const QObject> guard(owner);
    SaleM6_HoldingCommodityInfoTrade::getOrderListQueryRequestVO(
        std::move(request),
        [guard, side, ticket, name, proceed](const std::shared_ptr<Listing_OrderListQueryResponseVO>& reply) {
            if (!guard) return;
            Listing_CounterpartChoice::Listings rows;
            if (reply && reply->resultList)
                for (const auto& row : reply->resultList->recs)
                    if (row) rows.append(row);
            IssueSaleOrderTicket next = ticket;
            if (rows.isEmpty()) {
                // Nothing to pick: the order names no listing.
                next.pickNumbers.clear();
                proceed(next, nullptr);
                return;
            }
            auto* popup = new SaleM6_OrderListQuityVC;
            popup->setInfo(name, ticket.commodityText);
            popup->setDataArray(Listing_CounterpartChoice::offered(rows, side == IssueSaleSide::Sell));
            const QPointer<SaleM6_OrderListQuityVC> page(popup);
            popup->setQuciBlock([next, page, proceed](const Listing_CounterpartChoice::Listings& chosen) mutable {
                next.pickNumbers = Listing_CounterpartChoice::pickNumbers(chosen);
                proceed(next, page.data());
            });
            popup->showOver(const_cast<QObject*>(guard.data()));
        },
        // The service has shown the failure; nothing is confirmed.
        [] {}, owner);
}

} // namespace

bool SaleM6_OrderRules::isListingMarket(const TraderVO& trader)
{
    return parseLenientInt64(trader.tradeMarketID) == 0 && trader.batchGet == QLatin1String("1");
}

bool SaleM6_OrderRules::looksUpCounterparts(const TraderVO& trader)
{
    return trader.tradeMarketID == QLatin1String("1");
}

IssueSaleOrderButtons SaleM6_OrderRules::formButtons(IssueSaleSide side, const TraderVO& trader)
{
    const bool sell = side == IssueSaleSide::Sell;
    const QColor sideColour = IssueSaleSideTable::of(side).confirmColour;
    if (isListingMarket(trader)) {
        if (trader.isHaveBuy)
            return {{{lit("挂单"), sideColour, QStringLiteral("1")}, {lit("摘单"), kPickOrange, QStringLiteral("2")}}, {}};
        // Without buy right a seller lists and a buyer picks.
        if (sell) return {{{lit("挂单"), sideColour, QString()}}, QStringLiteral("1")};
        return {{{lit("摘单"), kPickOrange, QString()}}, QStringLiteral("2")};
    }
    return {{{saleText(QStringLiteral("order")), sideColour, QString()}}, {}};
}

QList<IssueSaleOrderType> SaleM6_OrderRules::quickOrderTypes(const OneOrderVO& order)
{
    const bool sell = order.buyOrSell != 0;
    const QColor orange = kPickOrange;
    if (isListingMarket(order)) {
        if (order.isHaveBuy) return {{QStringLiteral("1"), lit("挂单")}, {QStringLiteral("2"), lit("摘单"), orange}};
        if (sell) return {{QStringLiteral("1"), lit("挂单")}};
        return {{QStringLiteral("2"), lit("摘单"), orange}};
    }
    // An ordinary order goes out as a listing.
    return {{QStringLiteral("1"), sell ? QStringLiteral("sell") : QStringLiteral("buy")}};
}

IssueSaleConfirmLook SaleM6_OrderRules::confirmLook(IssueSaleSide side, const QString& orderType)
{
    const IssueSaleSideTable& s = IssueSaleSideTable::of(side);
    const bool buy = side == IssueSaleSide::Buy;
    if (orderType == QLatin1String("2")) return {lit("摘单确认"), kPickOrange, lit("确定")};
    if (orderType == QLatin1String("1"))
        return {buy ? lit("挂单买入确认") : lit("挂单卖出确认"), s.confirmColour, saleText(s.confirmButtonKey)};
    return {saleText(s.confirmTitleKey), s.confirmColour, saleText(s.confirmButtonKey)};
}

QString SaleM6_OrderRules::successText(const QString& orderType)
{
    return orderType == QLatin1String("2") ? lit("摘单成功") : saleText(QStringLiteral("orderSuccess"));
}

QString SaleM6_OrderRules::openType(const QString& orderType)
{
    return orderType.isEmpty() ? QStringLiteral("1") : orderType;
}

std::shared_ptr<const IssueSaleOrderHooks> SaleM6_OrderRules::hooks()
{
    static const auto made = [] {
        auto h = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
        // Only listed commodities trade: other statuses show no buttons and leave the sell list.
        h->hidesHoldingButtons = [](const QString& status) { return status != QLatin1String("0"); };
        h->sellListKeeps = [](const IssueSale_CommodityQueryInfo& c) { return c.statusValue() == 0; };
        h->holdingRequeryDelayMs = 1000;
        h->tradeNoticeNotification = QStringLiteral("receiveTradeBackM6");
        h->postsOrderStatusFromWorker = true;
        // A market without quotations ("2") offers no jump to one.
        h->showsQuotation = [](const IssueSale_CommodityQueryInfo&) {
            return saleMainTrader().quotation != QLatin1String("2");
        };
        h->orderElements = [](IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderTicket& ticket) {
            auto* sale = dynamic_cast<SaleM6_OrderSubmitRequestVO*>(&request);
            if (!sale) return;
            sale->openType = openType(ticket.orderType);
            if (!ticket.pickNumbers.isEmpty()) sale->planNumber = ticket.pickNumbers;
        };
        h->formButtons = &formButtons;
        h->confirmLook = &confirmLook;
        h->successText = &successText;
        h->beforeConfirm = &lookUpCounterparts;
        h->quickOrderTypes = &quickOrderTypes;
        h->quoteArea = [](QWidget* parent, std::function<void(const QString&)> tapped) {
            const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
            auto* view = new Listing_BestPriceView(saleM6BoardProfile(), memory, parent);
            // Without buy right only the sell listings are shown.
            const bool buyRight = memory && memory->session()->mainTrader.isHaveBuy;
            view->setListingMode(buyRight ? QStringLiteral("0") : QStringLiteral("2"));
            view->setPriceTapped([tapped = std::move(tapped)](const QString& price) {
                if (!price.isEmpty()) tapped(price);
            });
            // The form holds the session's quotation poller while it lives, pointed at its
            // commodity; the last holder to go stops it.
            auto hold = std::make_shared<Listing_SharedBoardPoller::Hold>();
            const QPointer<Listing_BestPriceView> guarded(view);
            return IssueSaleQuoteArea{view, Listing_BestPriceView::kPanelHeight, [guarded, hold](const QString& id) {
                                          *hold = SaleM6_MemoryData::holdIssueTrade(id);
                                          if (guarded) guarded->setCommodityID(id);
                                      }};
        };
        return std::shared_ptr<const IssueSaleOrderHooks>(h);
    }();
    return made;
}

} // namespace qorv
