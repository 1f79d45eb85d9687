/*
 * Decides the buttons, order types and texts of a sale order from the trader's market settings,
 * and hands these rules to the issue/sale forms as hooks. The order type links the steps: "1"
 * lists and "2" picks, the confirmation and success texts are chosen by it, and an empty one
 * becomes "1" only when the order record is written. On the form, the counterpart lookup may run
 * between the ticket and its confirmation and put the chosen listing numbers into a copy of the
 * ticket. The hooks look up the profile and the session store when they run, so they must cope
 * with a store that does not exist.
 */
#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"
#include "ListingKit/Board/Listing_CounterpartPopup.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "platform/ui/Bundle.h"

#include <QPointer>

namespace qorv {

namespace {

QString lit(const char* text)
{
    // The Chinese titles are narrow literals and must be decoded as UTF-8; QLatin1String would
    // turn each of their bytes into a character of its own.
    return QString::fromUtf8(text);
}

using ProceedWith = IssueSaleOrderHooks::ProceedWith;

// The counterpart lookup of the form: the listings of the other side at the order's price.
void lookUpCounterparts(const IssueSale_SaleOrderRules::Setup& setup, IssueSaleOrderScreen screen, IssueSaleSide side,
                        const IssueSaleOrderTicket& ticket, const QObject* owner, ProceedWith proceed)
{
    const IssueSaleProfile& profile = setup.profile();
    const auto memory = IssueSale_MemoryData::existingFor(profile);
    // The tests run left to right, so the store is known to exist and to be live before its
    // session is read. Where no lookup is due the ticket goes on untouched, including any pick
    // numbers it already carries, and with no pop-up page.
    if (screen != IssueSaleOrderScreen::Form || !memory || memory->isDisposed()
        || !IssueSale_SaleOrderRules::looksUpCounterparts(memory->session()->mainTrader)) {
        proceed(ticket, nullptr);
        return;
    }
    const auto s = memory->session();
    auto request = profile.makeRecord<Listing_OrderListQueryRequestVO>(QStringLiteral("OrderListQueryRequestVO"));
    request->userID = s->traderID;
    request->marketID = s->marketID;
    request->commodityID = ticket.commodityText;
    request->price = ticket.price;
    request->count = ticket.quantity;
    // This is the side of the order being placed, not the side of the listings wanted.
    request->buySell = IssueSaleSideTable::of(side).sign;
    request->sessionID = s->sessionText();
    const QString name = memory->getCommodityNameWith(ticket.commodityText);
    // The reply comes after this function has returned, when the form may have closed. A null
    // owner gives a null guard and the reply is dropped, so callers must pass a live object.
    const QPointer<const QObject> guard(owner);
    const auto makePopup = setup.makePopup;
    IssueSale_SaleListing::query<Listing_OrderListQueryResponseVO>(
        profile, QStringLiteral("OrderListQueryRequestVO"), std::move(request),
        [guard, side, ticket, name, proceed, makePopup](const std::shared_ptr<Listing_OrderListQueryResponseVO>& reply) {
            if (!guard) return;
            Listing_CounterpartChoice::Listings rows;
            // A null reply, a reply without a result list and null rows all end as an empty list,
            // which is handled as nothing to pick.
            if (reply && reply->resultList)
                for (const auto& row : reply->resultList->recs)
                    if (row) rows.append(row);
            // The captured ticket is const inside the lambda, so pick numbers are changed on a
            // copy.
            IssueSaleOrderTicket next = ticket;
            if (rows.isEmpty() || !makePopup) {
                // Nothing to pick: the order names no listing, whatever an earlier lookup chose.
                next.pickNumbers.clear();
                proceed(next, nullptr);
                return;
            }
            Listing_CounterpartPopupVC* popup = makePopup();
            popup->setInfo(name, ticket.commodityText);
            popup->setDataArray(Listing_CounterpartChoice::offered(rows, side == IssueSaleSide::Sell));
            const QPointer<Listing_CounterpartPopupVC> page(popup);
            // The pop-up stores this block, so the block refers back to it through a QPointer, and
            // proceed gets null if the pop-up has gone. The block is mutable because it owns the
            // ticket copy; a second confirm replaces the earlier pick numbers instead of adding to
            // them.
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

// Both settings must agree: market "0" with batch flag "1" is a listing market, while "0" with an
// empty batch flag is not, because only the market code has a default.
bool IssueSale_SaleOrderRules::isListingMarket(const TraderVO& trader)
{
    // The market code 0 (or none sent) is the listing market; a code outside the protocol's
    // 0 and 1 is neither, and no listing buttons are offered for it.
    return IssueSaleNumber::code(trader.tradeMarketID, 0, 1) == 0 && trader.batchGet == QLatin1String("1");
}

// Compares the exact text, so an empty market asks for no lookup. It excludes isListingMarket,
// which needs code 0.
bool IssueSale_SaleOrderRules::looksUpCounterparts(const TraderVO& trader)
{
    return trader.tradeMarketID == QLatin1String("1");
}

// With two buttons each one carries its own type and the form-wide type stays empty. A single
// button carries none, so the type stands beside the list: a seller without buy right gets one
// listing button and "1", a buyer one pick button and "2".
IssueSaleOrderButtons IssueSale_SaleOrderRules::formButtons(const Bundle& bundle, IssueSaleSide side, const TraderVO& trader)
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
    return {{{bundle.localizedString(QStringLiteral("order")), sideColour, QString()}}, {}};
}

// Reads the market settings from the order itself, where formButtons is given a trader. The side
// matters only without buy right or outside a listing market.
QList<IssueSaleOrderType> IssueSale_SaleOrderRules::quickOrderTypes(const OneOrderVO& order)
{
    // Only 0 is a buy; any other value counts as a sell.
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

// A pick looks the same on both sides, so it is tested first. An empty type falls through to the
// side's standard texts, although the order later goes out as "1"; passing the type through
// openType before this call would show the listing title instead.
IssueSaleConfirmLook IssueSale_SaleOrderRules::confirmLook(const Bundle& bundle, IssueSaleSide side, const QString& orderType)
{
    const IssueSaleSideTable& s = IssueSaleSideTable::of(side);
    const bool buy = side == IssueSaleSide::Buy;
    if (orderType == QLatin1String("2")) return {lit("摘单确认"), kPickOrange, lit("确定")};
    if (orderType == QLatin1String("1"))
        return {buy ? lit("挂单买入确认") : lit("挂单卖出确认"), s.confirmColour, bundle.localizedString(s.confirmButtonKey)};
    return {bundle.localizedString(s.confirmTitleKey), s.confirmColour, bundle.localizedString(s.confirmButtonKey)};
}

QString IssueSale_SaleOrderRules::successText(const Bundle& bundle, const QString& orderType)
{
    return orderType == QLatin1String("2") ? lit("摘单成功") : bundle.localizedString(QStringLiteral("orderSuccess"));
}

// Replaces only an empty type: "" becomes "1", "2" stays "2", and an unknown type passes
// unchanged.
QString IssueSale_SaleOrderRules::openType(const QString& orderType)
{
    return orderType.isEmpty() ? QStringLiteral("1") : orderType;
}

// The lambdas copy what they need out of setup, because they run after the caller's object may
// have gone.
std::shared_ptr<IssueSaleOrderHooks> IssueSale_SaleOrderRules::hooks(const Setup& setup)
{
    // Works on a copy, so the changes below do not reach the template's standard hooks.
    auto h = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
    const auto profile = setup.profile;
    const auto board = setup.board;
    const auto bundle = [profile] { return profile().module.bundle(); };
    h->postsOrderStatusFromWorker = true;
    h->limitsFloorAtZero = true;
    // A market without quotations ("2") offers no jump to one.
    h->showsQuotation = [profile](const IssueSale_CommodityQueryInfo&) {
        const auto m = IssueSale_MemoryData::existingFor(profile());
        // A missing or disposed store answers true: the jump is withheld only when a live session
        // says "2".
        return !(m && !m->isDisposed() && m->session()->mainTrader.quotation == QLatin1String("2"));
    };
    h->orderElements = [write = setup.writeOrder](IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderTicket& ticket) {
        // The type is filled in here, at the last step, so the texts chosen earlier still see
        // whether it was empty.
        if (write) write(request, openType(ticket.orderType), ticket.pickNumbers);
    };
    h->formButtons = [bundle](IssueSaleSide side, const TraderVO& trader) { return formButtons(bundle(), side, trader); };
    h->confirmLook = [bundle](IssueSaleSide side, const QString& type) { return confirmLook(bundle(), side, type); };
    h->successText = [bundle](const QString& type) { return successText(bundle(), type); };
    h->beforeConfirm = [setup](IssueSaleOrderScreen screen, IssueSaleSide side, const IssueSaleOrderTicket& ticket,
                               const QObject* owner, ProceedWith proceed) {
        lookUpCounterparts(setup, screen, side, ticket, owner, std::move(proceed));
    };
    h->quickOrderTypes = &quickOrderTypes;
    // A buy's maximum depends on the price: one tapped in the quotation asks it again.
    h->tappedPriceAsksQuantity = true;
    h->quoteArea = [profile, board, holdQuotes = setup.holdQuotes](QWidget* parent, std::function<void(const QString&)> tapped) {
        const auto memory = IssueSale_MemoryData::existingFor(profile());
        auto* view = new Listing_BestPriceView(board(), memory, parent);
        // Without buy right only the sell listings are shown.
        const bool buyRight = memory && memory->session()->mainTrader.isHaveBuy;
        // A missing store counts as no buy right and gives "2".
        view->setListingMode(buyRight ? QStringLiteral("0") : QStringLiteral("2"));
        view->setPriceTapped([tapped = std::move(tapped)](const QString& price) {
            if (!price.isEmpty()) tapped(price);
        });
        // The form holds the session's quotation poller while it lives, pointed at its
        // commodity; the last holder to go stops it.
        auto hold = std::make_shared<Listing_SharedBoardPoller::Hold>();
        const QPointer<Listing_BestPriceView> guarded(view);
        // A std::function can be copied, so the hold sits behind a shared pointer: the copies
        // share one hold, which is released with the last of them. It stays empty until the first
        // commodity is set.
        return IssueSaleQuoteArea{view, Listing_BestPriceView::kPanelHeight, [guarded, hold, holdQuotes](const QString& id) {
                                      // The new hold is made before the assignment drops the old
                                      // one, so changing the commodity leaves no gap without a
                                      // holder.
                                      if (holdQuotes) *hold = holdQuotes(id);
                                      if (guarded) guarded->setCommodityID(id);
                                  }};
    };
    return h;
}

} // namespace qorv
