/*
 * Runs a small order panel for one commodity, from its first figures to the sent order.
 * startRequests puts four requests on workers; their answers return through didReceiveResponseVO
 * or, for the start price, through the main queue. An order passes from confirmOrder, which checks
 * the input against rec_, through a confirmation to submitOrder, and none can start before the
 * commodity's row has arrived. order_ supplies the trader, session and commodity for the requests.
 * Answers that arrive after the panel has closed are dropped.
 */
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/MainQueue.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace m6quick {

// The module's re-logon road for the panel: only a module with a live session has one
// to end (one call of trade management per session); without, the panel's base reports
// the lost session to trade management itself.
bool reLogonThroughModule(const M6TradeProfile& profile, const ResponseVO* reply, qint64 code, const QString& message)
{
    const auto memory = M6Trade_MemoryData::existingFor(profile);
    // False hands the matter back to the panel's base, so it is returned before anything is
    // reported; true means the module has taken it over.
    if (!memory || memory->isDisposed() || !memory->session()->tradeManagerCommunicate) return false;
    M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    return true;
}

QuickOrderPanelVC::Setup panelSetup(const M6TradeProfile& p)
{
    // The setup is filled by position, so the entries must keep the order of its fields. The
    // callbacks hold their own copy of the profile and do not depend on the caller's.
    return {p.quickPanel.identifier, p.reLogonCodes,
            [p](const ResponseVO* reply, qint64 code, const QString& message) {
                return reLogonThroughModule(p, reply, code, message);
            },
            [p](const QorvError& error, const QString& message) { M6Trade_SystemTools(p).processNSError(AlertCause::outcome(), &error, message); },
            p.quickOrder.sendsBlankElements,
            p.quickOrder.setUp,
            [p](const ResponseVO* reply, qint64 code, const QString& message) {
                M6Trade_SystemTools(p).processErrorResponse(AlertCause::outcome(), reply, code, message);
            }};
}

} // namespace m6quick

// Base classes are initialised before members, so the three uses of profile in the base's
// arguments are over when it is moved into profile_.
M6Trade_QuickOrderVC::M6Trade_QuickOrderVC(M6TradeProfile profile, QWidget* parent)
    : QuickOrderPanelVC(profile.module, M6Trade_BaseVC::sessionHooks(profile), m6quick::panelSetup(profile), parent),
      profile_(std::move(profile))
{
}

void M6Trade_QuickOrderVC::viewDidLoad()
{
    QuickOrderPanelVC::viewDidLoad();
    // The market's own pace for a held delete key, as on its order form.
    if (profile_.orderForm.deleteRepeatMs > 0) priceNumberView()->setDeleteRepeatMs(profile_.orderForm.deleteRepeatMs);
}

void M6Trade_QuickOrderVC::startRequests()
{
    // Each request runs on a worker of its own; none keeps the panel alive.
    const M6TradeProfile p = profile();
    // The workers read this copy and not the member, so nothing on their threads reaches into the
    // panel.
    const OneOrderVO o = order_;
    const ResponseDelegate delegate(this);
    QPointer<M6Trade_QuickOrderVC> self(this);
    // The request counts sides from 1 while order_ counts from 0: a buy, 0, is sent as "1" and a
    // sell, 1, as "2".
    const QString side = QString::asprintf("%llu", static_cast<unsigned long long>(o.buyOrSell + 1));

    base_.startOnWorker([p, o, delegate](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_CommodityInfoRequestVO>(QStringLiteral("CommodityInfoRequestVO"));
        r->userID = o.traderID;
        r->commodityID = o.commodityID;
        r->sessionID = o.sessionID;
        http.sendAsynchronousRequestVO(r, delegate);
    });
    // This worker waits for its reply and picks the price itself, so it needs no delegate. It
    // captures the panel weakly and uses it just in the call posted to the main queue.
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_CommodityQuotationRequestVO>(QStringLiteral("CommodityQuotationRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        r->commodityID = o.commodityID;
        const auto reply = http.sendSync<M6Trade_CommodityQuotationResponseVO>(r.get());
        // A failed start price is logged and not shown: the trader gets no alert and the price is
        // simply not filled in by this request.
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", p.quickPanel.identifier, HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        QORV_LOG_INFO("%lld", code);
        if (code < 0) {
            QORV_LOG_ERROR("IllegalArgumentException=%@", reply->result->retMessage);
            return;
        }
        const bool hasRecords = reply->resultList && !reply->resultList->recs.isEmpty();
        // Stays empty when the record carries no price levels; the last price is a fallback for an
        // empty side of a level, not for missing depth.
        QString price;
        if (hasRecords) {
            const auto rec = reply->resultList->recs.first();
            if (rec && rec->buySellPriceInfoVO && !rec->buySellPriceInfoVO->buySellPriceInfoArray.isEmpty()) {
                const auto level = rec->buySellPriceInfoVO->buySellPriceInfoArray.first();
                // A buyer meets the best ask, a seller the best bid; an empty side (or one
                // that does not read), the last price.
                price = o.buyOrSell == 0 ? level->sellPrice : level->buyPrice;
                // For example, a buyer with a best ask of 10.5 starts at 10.5; if the ask reads as
                // 0, the start price is the record's current price.
                if (!AmountFormat::readsAsNonZero(price)) price = rec->currentPrice;
            }
        }
        MainQueue::post([self, hasRecords, price] {
            // Closing is tested here, on the main thread, because the panel may close between the
            // worker's post and this call.
            if (self && !self->base_.isClosed() && hasRecords) self->takeStartPrice(price);
        });
    });
    // Read before the worker starts, since widgets may be used on the GUI thread alone.
    const QString typed = views_.priceTF->text();
    base_.startOnWorker([p, o, delegate, side, typed](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_OrderReferenceQuantityRequestVO>(QStringLiteral("OrderReferenceQuantityRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        r->commodityID = o.commodityID;
        r->buySellDirection = side;
        r->contractTransferSign = QStringLiteral("1");
        r->price = typed;
        http.sendSynchronousRequestVO(r.get(), delegate);
    });
    base_.startOnWorker([p, o, delegate](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_DirectTraderCommodityRequestVO>(QStringLiteral("DirectTraderCommodityRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        http.sendAsynchronousRequestVO(r, delegate);
    });
}

void M6Trade_QuickOrderVC::searchBSQuanrity()
{
    // The connection may already be gone, in which case no query is numbered and the shown
    // quantity stays as it is.
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http) return;
    auto r = profile().makeRecord<M6Trade_OrderReferenceQuantityRequestVO>(QStringLiteral("OrderReferenceQuantityRequestVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    r->commodityID = order_.commodityID;
    r->buySellDirection = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    r->contractTransferSign = views_.delegateType();
    r->price = views_.priceTF->text();
    // Without waiting; only the latest query's answer is shown.
    const quint64 query = nextQuantityQuery();
    QPointer<M6Trade_QuickOrderVC> self(this);
    http->sendAsync<M6Trade_OrderReferenceQuantityResponseVO>(
        std::shared_ptr<const M6Trade_OrderReferenceQuantityRequestVO>(std::move(r)), LifetimeGuard(this),
        [self, query](TypedReply<M6Trade_OrderReferenceQuantityResponseVO> reply) {
            // Answers can overtake each other: if queries 4 and 5 are out and the answer to 4
            // comes last, its number is no longer the latest and it is ignored. Failures pass the
            // same test, so an outdated query raises no alert either.
            if (!self || self->base_.isClosed() || !self->isLatestQuantityQuery(query)) return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->didFailWithError(*reply.error);
        });
}

void M6Trade_QuickOrderVC::submitBtnClicked()
{
    confirmOrder(mainOrderMode_);
}

// Decides whether an order may be confirmed, and sends nothing itself. Each early return leaves
// the input as typed; sending waits for the confirmation's callback.
void M6Trade_QuickOrderVC::confirmOrder(const QString& orderMode)
{
    recoverViewFrame();
    if (!isArranged()) return;
    if (base_.orderLock().isLocked()) return;   // one order at a time
    // Checked against the commodity's row: without it nothing is judged.
    if (!base_.mayConfirm() || !rec_) return;
    const QString failure = M6OrderRules::quickPanelFailure(side(), views_.opening(), views_.priceTF->text(),
                                                            views_.quantityTF->text(), views_.canTrade->text(), *rec_,
                                                            directFirm_);
    if (!failure.isEmpty()) {
        showCheckFailure(failure);
        return;
    }
    QPointer<M6Trade_QuickOrderVC> self(this);
    // The confirmation may be answered when the panel no longer exists, hence the weak pointer.
    // The mode is captured by value, because the argument is a reference that ends with this call.
    const auto confirm = [self, orderMode] {
        if (self) self->submitOrder(orderMode);
    };
    // Mode "2" is the pick; any other mode gets the ordinary confirmation, which also names the
    // side and whether the order opens.
    if (orderMode == QLatin1String("2")) {
        // The pick's confirmation stands over the whole window, in the pick colour.
        presentConfirmation(M6OrderRules::pickConfirmation(profile().module.bundle(), *rec_, views_.quantityTF->text(),
                                                           views_.priceTF->text(), confirm),
                            true);
        return;
    }
    presentConfirmation(M6OrderRules::confirmation(profile().module.bundle(), side(), views_.opening(), *rec_,
                                                   views_.quantityTF->text(), views_.priceTF->text(), confirm),
                        false);
}

void M6Trade_QuickOrderVC::submitOrder(const QString& orderMode)
{
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    // Tested again, since time has passed between the check and the trader's confirmation and the
    // connection may have ended.
    if (!http || !rec_) return;
    auto r = profile().makeRecord<M6Trade_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    M6OrderTicket ticket;
    ticket.price = views_.priceTF->text();
    ticket.quantity = views_.quantityTF->text();
    ticket.opening = views_.opening();
    ticket.closeMode = QStringLiteral("1");
    // On a listing market the order names its mode: a listing or a pick.
    if (profile().quickOrder.setUp) ticket.orderMode = orderMode;
    M6OrderRules::fillOrderRequest(*r, side(), ticket, order_.commodityID);
    // The pick's own success text needs both the pick mode and a key in the profile; a market
    // without such a key falls back to the ordinary text.
    const bool pick = orderMode == QLatin1String("2") && !profile().orderForm.pickSuccessKey.isEmpty();
    sendOrder<M6Trade_OrderSubmitResponseVO>(
        std::shared_ptr<const M6Trade_OrderSubmitRequestVO>(std::move(r)), orderMode,
        pick ? profile().orderForm.pickSuccessKey : QStringLiteral("orderSuccess"),
        std::function<OrderAnswer(const M6Trade_OrderSubmitResponseVO&)>([](const M6Trade_OrderSubmitResponseVO& o) {
            // A code of 0 or above means success, and a reply without a result counts as 0 with an
            // empty message.
            const qint64 code = o.result ? o.result->retCode() : 0;
            return OrderAnswer{code >= 0, code, o.result ? o.result->retMessage : QString()};
        }));
}

void M6Trade_QuickOrderVC::showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& q)
{
    // A refusal is passed on as no value at all, while an accepted reply without a result gives an
    // empty text, so the base can tell the two apart.
    const qint64 code = q.result ? q.result->retCode() : 0;
    if (code < 0) QuickOrderPanelVC::showQuantity(std::nullopt);
    else QuickOrderPanelVC::showQuantity(q.result ? q.result->referenceQuantity : QString());
}

// Sorts the delegate's replies by their type; a reply of another type is ignored. It serves the
// requests of startRequests, except for the start price.
void M6Trade_QuickOrderVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    if (base_.isClosed()) return;
    const M6Trade_SystemTools tools(profile());
    if (const auto c = std::dynamic_pointer_cast<M6Trade_CommodityInfoResponseVO>(responseVO)) {
        const qint64 code = c->result ? c->result->retCode() : 0;
        // A negative code can come just from an existing result, so the message is read without a
        // further test.
        if (code < 0) {
            tools.processErrorResponse(AlertCause::outcome(), c.get(), code, c->result->retMessage);
            return;
        }
        if (!c->resultList) return;
        for (const auto& row : c->resultList->recs)
            if (row && row->commodityID == order_.commodityID) {
                // The row is stored before its arrival is announced, because confirmOrder needs
                // both: mayConfirm() and a row to check against. Rows of other commodities are
                // passed over.
                rec_ = row;
                base_.setCommodityRowArrived();
                showCommodity(rec_->commodityName, rec_->commodityID, rec_->todayUpLimitPrice, rec_->todayLowLimitPrice);
                break;
            }
        return;
    }
    if (const auto d = std::dynamic_pointer_cast<M6Trade_DirectTraderCommodityResponseVO>(responseVO)) {
        const qint64 code = d->result ? d->result->retCode() : 0;
        if (code < 0) {
            tools.processErrorResponse(AlertCause::outcome(), d.get(), code, d->result->retMessage);
            return;
        }
        // Cleared even when the reply brings no list, so the check in confirmOrder never mixes an
        // earlier answer's commodities with the new ones.
        directFirm_.clear();
        if (d->resultList)
            for (const auto& row : d->resultList->recs)
                if (row) directFirm_.append(row->commodityID);
        return;
    }
    // The start's quantity query; the order comes back to a callback of its own.
    if (const auto q = std::dynamic_pointer_cast<M6Trade_OrderReferenceQuantityResponseVO>(responseVO)) showQuantity(*q);
}

} // namespace qorv
