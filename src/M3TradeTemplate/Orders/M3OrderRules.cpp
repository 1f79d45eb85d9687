/*
 * Works out which order kind a ticket stands for, and from it both the verdict on the order and
 * the codes the requests carry. M3OrderKindTable::of is the common step: it searches the form's
 * kind table, and the check and the two requests read the row it returns. The functions keep no
 * state beyond the two constant tables, so the same ticket and form have to go to the check and to
 * the request for both to rest on the same row.
 */
#include "M3TradeTemplate/Orders/M3OrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

namespace qorv {

// A close by holding time has to say which: with close mode "2" and a holding-time choice of 0
// neither "2" row matches, and the lookup ends in nullptr.
const M3OrderKinds& M3OrderKindTable::timeBargain()
{
    // Built on the first call and kept until the program ends, so references to the table and
    // pointers to its rows stay valid.
    static const M3OrderKinds kinds{
        {true, {}, 0, QStringLiteral("1"), {}, {}, false},
        {false, QStringLiteral("1"), 0, QStringLiteral("2"), QStringLiteral("1"), {}, false},
        {false, QStringLiteral("2"), 1, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), false},
        {false, QStringLiteral("2"), 2, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), false},
        {false, QStringLiteral("3"), 0, QStringLiteral("2"), QStringLiteral("3"), {}, true},
    };
    return kinds;
}

const M3OrderKinds& M3OrderKindTable::turnDate()
{
    // Only the last row sets needsOpenAndClose; the rows that stop short of it keep the default
    // false.
    static const M3OrderKinds kinds{
        {true, {}, 0, QStringLiteral("1"), {}, {}, false},
        {false, QStringLiteral("2"), 1, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), false},
        {false, QStringLiteral("2"), 2, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2"), false, true},
    };
    return kinds;
}

// The first matching row wins, and an open is matched without regard to its close mode. With
// turnDate, a close of mode "2" and time 2 passes over the open row and the time 1 row and gets
// the row of basis "3". The pointer leads into the list passed in, which must outlive it.
const M3OrderKind* M3OrderKindTable::of(const M3OrderKinds& kinds, const OrderTicket& t)
{
    for (const M3OrderKind& k : kinds) {
        if (k.opening != t.opening) continue;
        if (!k.opening && k.closeMode != t.closeMode) continue;
        if (k.assignedTime != 0 && k.assignedTime != t.assignedTime) continue;
        return &k;
    }
    return nullptr;
}

bool M3OrderRules::allows(OrderSide side, bool opening, const M3Trade_CommodityQueryRepRecVO& commodity,
                          const QStringList& directFirmBreeds, const Form& form)
{
    // Commodity IDs are looked up only where the form says the list names them; elsewhere an ID
    // that happens to equal a listed breed would count as direct-firm.
    const bool listed = directFirmBreeds.contains(commodity.breedID) ||
                        (form.directListNamesCommodities && directFirmBreeds.contains(commodity.commodityID));
    return TradePermission::allows(side, opening, commodity.tradeMode, listed);
}

QString M3OrderRules::firstFailure(OrderSide side, const OrderTicket& ticket,
                                   const M3Trade_CommodityQueryRepRecVO* info, const QStringList& directFirmBreeds,
                                   const Form& form)
{
    if (!info) return OrderChecks::firstFailure(ticket, nullptr);
    OrderLimits limits;
    limits.downLim = info->downLim;
    limits.upLim = info->upLim;
    limits.tick = info->spreadPrice;
    if (form.checksQuantityStep) limits.quantityStep = info->spreadQuantity;
    const M3OrderKind* kind = M3OrderKindTable::of(form.kindTable(), ticket);
    // The null test comes first because the later terms read the row. For a close of earlier
    // holdings ticket.opening is false, so the second call asks about the open, and both answers
    // must be yes.
    limits.permitted = kind && allows(side, ticket.opening, *info, directFirmBreeds, form) &&
                       (!kind->needsOpenAndClose || allows(side, !ticket.opening, *info, directFirmBreeds, form));
    return OrderChecks::firstFailure(ticket, &limits);
}

void M3OrderRules::fillOrderRequest(M3Trade_OrderSubmitRequsetVO& r, OrderSide side, const OrderTicket& t,
                                    const QString& commodityID, const Form& form)
{
    r.bsFlag = sideSign(side);
    r.commodityID = commodityID;
    r.orderPrice = t.price;
    r.orderQuantitiy = t.quantity;
    // The checks refuse a choice without a kind before anything is sent; should one come
    // here all the same, it carries no basis rather than another kind's.
    if (const M3OrderKind* kind = M3OrderKindTable::of(form.kindTable(), t)) {
        r.orderType = kind->orderType;
        // Empty fields are skipped, not cleared: an open touches none of the three below, so a
        // record filled before for a close would keep its old values.
        if (!kind->transferMethod.isEmpty()) r.transferMethod = kind->transferMethod;
        if (!kind->timeFlag.isEmpty()) r.timeFlag = kind->timeFlag;
        if (kind->holdingPrice) r.transferPrice = t.assignedPrice;
    }
    r.specialOrder = QStringLiteral("0");
    // Only a module whose record carries the order mode sends it; PN stays unset.
    if (!t.orderMode.isEmpty()) r.setStringValue(QStringLiteral("OPT"), t.orderMode);
}

void M3OrderRules::fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& r, OrderSide side,
                                       const OrderTicket& t, const QString& commodityID, const Form& form)
{
    r.commodityID = commodityID;
    r.bsFlag = sideSign(side);
    const M3OrderKind* kind = M3OrderKindTable::of(form.kindTable(), t);
    // A quantity can be asked for before the choice is complete: a close that matches no row still
    // asks with "2".
    r.orderType = kind ? kind->orderType : (t.opening ? QStringLiteral("1") : QStringLiteral("2"));
    r.price = t.price;
}

void M3OrderRules::fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& r, OrderSide side, bool opening,
                                       const QString& price, const QString& commodityID)
{
    OrderTicket t;
    t.opening = opening;
    t.price = price;
    fillQuantityRequest(r, side, t, commodityID);
}

} // namespace qorv
