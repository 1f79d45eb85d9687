/*
 * Runs the M3 quick order panel, from its first requests to the order itself. startRequests asks
 * on workers for the commodity's row, a start price, the tradable quantity and the direct firm
 * list; replies sent to the delegate are sorted by type in didReceiveResponseVO, which fills rec_
 * and directFirm_. confirmOrder judges the form against those two and shows a card, and the card's
 * action calls submitOrder. A module with a turn-over kind also gets turnBtn_, and whether that
 * pointer is null decides between two and three kinds throughout the class.
 */
#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "TradeKit/QuickOrderViews.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

namespace qorv {

namespace m3quick {

using AmountFormat::readNumber;

// The module's re-logon road for the panel: only a module with a live session has one to
// end (one call of trade management per session); without, the panel shows the message.
bool reLogonThroughModule(const M3TradeProfile& profile, const ResponseVO* reply, qint64 code, const QString& message)
{
    // Each test makes the next dereference possible, so their order matters. False is returned
    // before the error tool is called, which leaves the message entirely to the caller.
    const auto memory = M3Trade_MemoryData::existingFor(profile);
    if (!memory || memory->isDisposed() || !memory->session() || !memory->session()->tradeManagerCommunicate)
        return false;
    M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    return true;
}

// The price a start quotation offers a side: the opposite level 1 (a buyer meets the best
// ask, a seller the best bid), the last price when that side is empty; nothing without
// levels.
QString startPrice(const M3Trade_CommodityDataQueryRepRecVO& rec, qint64 buyOrSell)
{
    // A side other than 0 (buy) or 1 (sell) gets no price, instead of being taken for a sell
    // below.
    if (!rec.bsl || rec.bsl->BSs.isEmpty() || !rec.bsl->BSs.first() || (buyOrSell != 0 && buyOrSell != 1))
        return QString();
    const auto level = rec.bsl->BSs.first();
    const QString price = buyOrSell == 0 ? level->sellPrice : level->buyPrice;
    // For a buy with a best ask of "102" the result is "102"; with an ask of "0" and a last price
    // of "101.5" it is "101.5".
    return AmountFormat::readsAsNonZero(price) ? price : rec.last;
}

QuickOrderPanelVC::Setup panelSetup(const M3TradeProfile& p)
{
    // The values are matched by position, so their order must follow the fields of Setup. The
    // functions capture the profile by value and so do not depend on the caller's object. The
    // first reports whether it dealt with the reply; the last has no such answer and goes straight
    // to the error tool.
    return {p.quickPanel.identifier, p.reLogonCodes,
            [p](const ResponseVO* reply, qint64 code, const QString& message) {
                return reLogonThroughModule(p, reply, code, message);
            },
            [p](const QorvError& error, const QString& message) { M3Trade_Tools(p).processNSError(AlertCause::outcome(), &error, message); },
            p.quickOrder.sendsBlankElements,
            p.quickOrder.setUp,
            [p](const ResponseVO* reply, qint64 code, const QString& message) {
                M3Trade_Tools(p).processErrorResponse(AlertCause::outcome(), reply, code, message);
            }};
}

} // namespace m3quick

// The base's arguments are built from the parameter first; only then is it moved into profile_.
// Code in the body would have to use profile().
M3Trade_QuickOrderVC::M3Trade_QuickOrderVC(M3TradeProfile profile, QWidget* parent)
    : QuickOrderPanelVC(profile.module, M3Trade_BaseVC::sessionHooks(profile), m3quick::panelSetup(profile), parent),
      profile_(std::move(profile))
{
}

void M3Trade_QuickOrderVC::viewDidLoad()
{
    QuickOrderPanelVC::viewDidLoad();
    // Without the third kind turnBtn_ stays null, and the two buttons keep the connections the
    // base gave them.
    if (!profile().orderForm.turnOverKind) return;
    const Bundle bundle = profile().module.bundle();
    turnBtn_ = new Button(this);
    turnBtn_->setObjectName(QStringLiteral("turnBtn"));
    turnBtn_->setTitle(bundle.localizedString(side() == OrderSide::Sell ? QStringLiteral("turnSell") : QStringLiteral("turnBuy")));
    // The kind buttons choose a kind before the form asks its quantity.
    for (Button* b : {views_.rbBtn, views_.rotBtn}) QObject::disconnect(b, &QAbstractButton::clicked, this, nullptr);
    // The numbers are the order kinds used below: 1 opens, 2 closes, 3 closes earlier holdings.
    connect(views_.rbBtn, &QAbstractButton::clicked, this, [this] { kindClicked(1); });
    connect(views_.rotBtn, &QAbstractButton::clicked, this, [this] { kindClicked(2); });
    connect(turnBtn_, &QAbstractButton::clicked, this, [this] { kindClicked(3); });
    paintKinds();
}

void M3Trade_QuickOrderVC::resizeEvent(QResizeEvent* event)
{
    QuickOrderPanelVC::resizeEvent(event);
    if (!turnBtn_) return;
    // Three kinds share the row the two would.
    const QRect row = views_.rbBtn->geometry().united(views_.rotBtn->geometry());
    // Two gaps of 10 are taken off first: a row 320 wide gives buttons of 100 at offsets 0, 110
    // and 220. The row is measured after the base's resizeEvent; measured from this method's own
    // result, the first two buttons would span just 210 and shrink with each resize.
    const int third = (row.width() - 20) / 3;
    views_.rbBtn->setGeometry(row.x(), row.y(), third, row.height());
    views_.rotBtn->setGeometry(row.x() + third + 10, row.y(), third, row.height());
    turnBtn_->setGeometry(row.x() + 2 * (third + 10), row.y(), third, row.height());
    // The caption of the third kind is the longest: the quantity moves right to fit it.
    const QFontMetricsF metrics(views_.canTradeName->labelFont());
    // The caption of kind 3 is measured whatever kind is chosen, so the layout does not jump when
    // the kind changes.
    const int wide = qCeil(metrics.horizontalAdvance(
                         profile().module.bundle().localizedString(QStringLiteral("ableSettleBasis3")))) + 5;
    const int grow = wide - views_.canTradeName->width();
    // The label only ever grows here, and the quantity moves by the same amount, which keeps the
    // gap. If 85 is needed and the label is 70 wide, both change by 15.
    if (grow > 0) {
        views_.canTradeName->resize(wide, views_.canTradeName->height());
        views_.canTrade->move(views_.canTrade->x() + grow, views_.canTrade->y());
    }
}

void M3Trade_QuickOrderVC::kindClicked(int kind)
{
    // Kind 3 is refused without its button, so kind_ cannot become 3 here in a module with two
    // kinds.
    if (kind < 1 || kind > 3 || (kind == 3 && !turnBtn_)) return;
    // kind_ remembers which close was chosen, and choosing to open leaves it alone. It is set
    // before closeClicked(), so that code run by that call already finds the new kind.
    if (kind != 1) kind_ = kind;
    if (kind == 1) views_.openClicked();
    else views_.closeClicked();
    paintKinds();
}

void M3Trade_QuickOrderVC::paintKinds()
{
    if (!turnBtn_) return;
    // Call this after a change of kind; it reads the state and changes none. Button i stands for
    // kind i + 1, so the list's order must match the kinds, and kind 3 takes the caption
    // "ableSettleBasis3".
    const int chosen = orderKind();
    const QColor colour = QuickOrderViews::sideColour(static_cast<qint64>(order_.buyOrSell));
    const QList<Button*> buttons{views_.rbBtn, views_.rotBtn, turnBtn_};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setBackgroundColor(i + 1 == chosen ? colour : QuickOrderViews::kNeutral);
        buttons[i]->setTitleColor(i + 1 == chosen ? QColor(Qt::white) : QuickOrderViews::kUnchosenTitle);
    }
    views_.canTradeName->setText(profile().module.bundle().localizedString(QStringLiteral("ableSettleBasis%1").arg(chosen)));
}

OrderTicket M3Trade_QuickOrderVC::ticket() const
{
    OrderTicket t;
    t.price = views_.priceTF->text();
    t.quantity = views_.quantityTF->text();
    t.opening = views_.opening();
    // A close of the panel closes any holding; with three kinds, by holding time.
    t.closeMode = turnBtn_ ? QStringLiteral("2") : QStringLiteral("1");
    // Kind 3 gives close mode "2" with time 2, kind 2 beside it gives "2" with time 1, and a
    // module with two kinds gives "1" with time 1.
    t.assignedTime = orderKind() == 3 ? 2 : 1;
    return t;
}

void M3Trade_QuickOrderVC::startRequests()
{
    // Each request runs on a worker of its own; none keeps the panel alive.
    const M3TradeProfile p = profile();
    // The workers get copies of the profile and the order, so they read neither members nor
    // widgets from another thread.
    const OneOrderVO o = order_;
    const ResponseDelegate delegate(this);
    QPointer<M3Trade_QuickOrderVC> self(this);

    // The answer arrives in didReceiveResponseVO, where it sets rec_. Until then confirmOrder does
    // nothing.
    base_.startOnWorker([p, o, delegate](HttpTrade& http) {
        auto r = p.makeRecord<M3Trade_CommodityQueryRequsetVO>(QStringLiteral("CommodityQueryRequsetVO"));
        r->userID = o.traderID;
        r->commodityID = o.commodityID;
        r->sessionID = o.sessionID;
        http.sendAsynchronousRequestVO(r, delegate);
    });
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<M3Trade_CommodityDataQueryRequsetVO>(QStringLiteral("CommodityDataQueryRequsetVO"));
        r->userID = o.traderID;
        r->commodityID = o.commodityID;
        r->sessionID = o.sessionID;
        // This call blocks its worker until the answer is in, so the price can be worked out here
        // and only the finished text handed over.
        const auto reply = http.sendSync<M3Trade_CommodityDataQueryResponseVO>(r.get());
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", p.quickPanel.identifier, HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        // Code 0 also stands for a missing result, and here it is only logged. The decision is
        // left to isSuccess below.
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        QORV_LOG_ERROR("%lld", code);
        if (!p.isSuccess(reply->result.get())) {
            QORV_LOG_ERROR("IllegalArgumentException=%@", reply->result ? reply->result->retMessage : QString());
            return;
        }
        // A list whose first row is null still counts as having records and passes on an empty
        // price; an empty or missing list passes on nothing.
        const bool hasRecords = reply->resultList && !reply->resultList->recs.isEmpty();
        const auto first = hasRecords ? reply->resultList->recs.first() : nullptr;
        const QString price = first ? m3quick::startPrice(*first, static_cast<qint64>(o.buyOrSell)) : QString();
        // Widgets belong to the main thread, so the price is handed over there. The QPointer is
        // tested there too, just before it is used.
        MainQueue::post([self, hasRecords, price] {
            // A panel closed before the answer drops it.
            if (self && !self->base_.isClosed() && hasRecords) self->takeStartPrice(price);
        });
    });
    // The start's quantity carries the price field of this moment (empty).
    const QString typed = views_.priceTF->text();
    // The text was read on the calling thread and travels as a copy, because a worker must not
    // read the field.
    base_.startOnWorker([p, o, delegate, typed](HttpTrade& http) {
        auto r = p.makeRecord<M3Trade_QueryBuyOrSellQuantityRequsetVO>(QStringLiteral("QueryBuyOrSellQuantityRequsetVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        // The start asks for an opening quantity, whatever kind is chosen later; searchBSQuanrity
        // asks for the current one.
        M3OrderRules::fillQuantityRequest(*r, o.buyOrSell == 1 ? OrderSide::Sell : OrderSide::Buy, true, typed,
                                          o.commodityID);
        // The flag is the side plus one: 0 (buy) is sent as "1" and 1 (sell) as "2". It is set
        // after the request is filled, so this value is the one that stands.
        r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(o.buyOrSell + 1));
        http.sendSynchronousRequestVO(r.get(), delegate);
    });
    // The breed IDs of this reply end up in directFirm_, which confirmOrder needs to judge whether
    // the order is permitted.
    base_.startOnWorker([p, o, delegate](HttpTrade& http) {
        auto r = p.makeRecord<M3Trade_DirectFirmBreedQueryRequsetVO>(QStringLiteral("DirectFirmBreedQueryRequsetVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        http.sendAsynchronousRequestVO(r, delegate);
    });
}

void M3Trade_QuickOrderVC::searchBSQuanrity()
{
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http) return;
    auto r = profile().makeRecord<M3Trade_QueryBuyOrSellQuantityRequsetVO>(QStringLiteral("QueryBuyOrSellQuantityRequsetVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    // With three kinds the request needs the whole ticket, since opening or closing alone would
    // not tell kind 2 from kind 3.
    if (turnBtn_) M3OrderRules::fillQuantityRequest(*r, side(), ticket(), order_.commodityID, profile().orderForm);
    else M3OrderRules::fillQuantityRequest(*r, side(), views_.opening(), views_.priceTF->text(), order_.commodityID);
    r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    // Without waiting; only the latest query's answer is shown.
    const quint64 query = nextQuantityQuery();
    QPointer<M3Trade_QuickOrderVC> self(this);
    http->sendAsync<M3Trade_QueryBuyOrSellQuantityResponseVO>(
        std::shared_ptr<const M3Trade_QueryBuyOrSellQuantityRequsetVO>(std::move(r)), LifetimeGuard(this),
        [self, query](TypedReply<M3Trade_QueryBuyOrSellQuantityResponseVO> reply) {
            if (!self || self->base_.isClosed() || !self->isLatestQuantityQuery(query)) return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->didFailWithError(*reply.error);
        });
}

void M3Trade_QuickOrderVC::submitBtnClicked()
{
    confirmOrder(mainOrderMode_);
}

void M3Trade_QuickOrderVC::confirmOrder(const QString& orderMode)
{
    recoverViewFrame();
    if (!isArranged()) return;
    if (base_.orderLock().isLocked()) return;   // one order at a time
    // Checked against the commodity's row: without it nothing is judged.
    if (!base_.mayConfirm() || !rec_) return;
    const bool opening = views_.opening();
    OrderLimits limits;
    limits.downLim = rec_->downLim;
    limits.upLim = rec_->upLim;
    limits.tick = rec_->spreadPrice;
    // Where the module does not check the step, the field keeps its default and the row's
    // spreadQuantity is ignored.
    if (profile().quickOrder.checksQuantityStep) limits.quantityStep = rec_->spreadQuantity;
    limits.permitted = M3OrderRules::allows(side(), opening, *rec_, directFirm_);
    // A close of earlier holdings passes only where an open and a close both would.
    if (orderKind() == 3) limits.permitted = limits.permitted && M3OrderRules::allows(side(), true, *rec_, directFirm_);
    // The tradable quantity is taken from the text on display, so the check uses the figure the
    // user sees.
    const QString failure = OrderChecks::quickPanelFailure(side(), opening, views_.priceTF->text(),
                                                           views_.quantityTF->text(), views_.canTrade->text(), limits);
    if (!failure.isEmpty()) {
        showCheckFailure(failure);
        return;
    }
    QPointer<M3Trade_QuickOrderVC> self(this);
    // The card may call back after the panel has been destroyed, so the action holds a QPointer
    // and then does nothing.
    const auto confirm = [self, orderMode] {
        if (self) self->submitOrder(orderMode);
    };
    // On a listing market, a mode other than "1" gets the pick's card and ends here. Mode "1" and
    // ordinary markets go on to the card for the side.
    if (profile().quickOrder.setUp && orderMode != QLatin1String("1")) {
        presentConfirmation(OrderChecks::pickConfirmation(profile().module.bundle(), rec_->commodityName,
                                                          rec_->commodityID, views_.quantityTF->text(),
                                                          views_.priceTF->text(), confirm),
                            true);
        return;
    }
    const bool sell = side() == OrderSide::Sell;
    // Kind 3 names its own title and action, because the opening flag alone would word it as a
    // plain close.
    auto* card = orderKind() == 3
                     ? OrderChecks::confirmation(profile().module.bundle(), side(),
                                                 sell ? QStringLiteral("turnSellTitle") : QStringLiteral("turnBuyTitle"),
                                                 sell ? QStringLiteral("turnSellOKAction") : QStringLiteral("turnBuyOKAction"),
                                                 rec_->commodityName, rec_->commodityID, views_.quantityTF->text(),
                                                 views_.priceTF->text(), confirm)
                     : OrderChecks::confirmation(profile().module.bundle(), side(), opening, rec_->commodityName,
                                                 rec_->commodityID, views_.quantityTF->text(), views_.priceTF->text(),
                                                 confirm);
    presentConfirmation(card, false);
}

void M3Trade_QuickOrderVC::submitOrder(const QString& orderMode)
{
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    // Tested again because time passes between the card and this call, and the transport may be
    // gone by then.
    if (!http || !rec_) return;
    auto r = profile().makeRecord<M3Trade_OrderSubmitRequsetVO>(QStringLiteral("OrderSubmitRequsetVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    // The ticket is read from the form now, not carried over from the check in confirmOrder, so
    // the fields must not change while the card is up.
    OrderTicket t = ticket();
    // On a listing market the order names its mode: a listing or a pick.
    if (profile().quickOrder.setUp) t.orderMode = orderMode;
    // The kinds of a module with three; else an open, or a close of any holding.
    if (turnBtn_) M3OrderRules::fillOrderRequest(*r, side(), t, order_.commodityID, profile().orderForm);
    else M3OrderRules::fillOrderRequest(*r, side(), t, order_.commodityID);
    r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    // The pick's own success text needs both mode "2" and a key in the profile; otherwise
    // "orderSuccess" is used.
    const bool pick = orderMode == QLatin1String("2") && !profile().orderForm.pickSuccessKey.isEmpty();
    sendOrder<M3Trade_OrderSubmitResponseVO>(
        std::shared_ptr<const M3Trade_OrderSubmitRequsetVO>(std::move(r)), orderMode,
        pick ? profile().orderForm.pickSuccessKey : QStringLiteral("orderSuccess"),
        std::function<OrderAnswer(const M3Trade_OrderSubmitResponseVO&)>(
            [profile = profile()](const M3Trade_OrderSubmitResponseVO& o) {
                // A reply without a result yields code 0 and an empty message, so success must be
                // read from the first field and not from the code. The profile is captured by
                // value, which keeps the function independent of the panel.
                const ResponseResultVO* result = o.result.get();
                return OrderAnswer{profile.isSuccess(result), result ? result->retCode() : 0,
                                   result ? result->retMessage : QString()};
            }));
}

void M3Trade_QuickOrderVC::showQuantity(const M3Trade_QueryBuyOrSellQuantityResponseVO& q)
{
    // A refused answer is passed on as no value instead of 0, so the base can tell "unknown" from
    // "nothing tradable".
    if (profile().isSuccess(q.result.get())) QuickOrderPanelVC::showQuantity(q.result->quantity);
    else QuickOrderPanelVC::showQuantity(std::nullopt);
}

void M3Trade_QuickOrderVC::refuse(const ResponseVO* reply, const ResponseResultVO* result)
{
    // A missing result becomes code 0 with an empty message, so callers may pass null.
    base_.refuse(reply, result ? result->retCode() : 0, result ? result->retMessage : QString());
}

void M3Trade_QuickOrderVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // Workers can deliver after the panel has closed; nothing may be changed or shown then.
    if (base_.isClosed()) return;
    if (const auto c = std::dynamic_pointer_cast<M3Trade_CommodityQueryResponseVO>(responseVO)) {
        if (!profile().isSuccess(c->result.get())) {
            // Unlike the direct firm list below, a refused commodity query is reported, since no
            // order can be judged without its row.
            refuse(c.get(), c->result.get());
            return;
        }
        if (!c->resultList) return;
        // The reply may hold other commodities; the first row with the order's ID is taken.
        // Without a match rec_ stays as it was.
        for (const auto& row : c->resultList->recs)
            if (row && row->commodityID == order_.commodityID) {
                // The row is stored before its arrival is announced, so code that reacts to the
                // announcement finds rec_ set.
                rec_ = row;
                base_.setCommodityRowArrived();
                showCommodity(rec_->commodityName, rec_->commodityID, rec_->upLim, rec_->downLim);
                break;
            }
        return;
    }
    if (const auto d = std::dynamic_pointer_cast<M3Trade_DirectFirmBreedQueryResponseVO>(responseVO)) {
        // A refusal changes nothing and shows nothing.
        if (!profile().isSuccess(d->result.get())) return;
        // Cleared only after success, so a refusal keeps the earlier list. A success without rows
        // leaves it empty, and repeated replies do not pile up.
        directFirm_.clear();
        if (d->resultList)
            for (const auto& row : d->resultList->recs)
                if (row) directFirm_.append(row->breedID);
        return;
    }
    // The start's quantity query; the order comes back to a callback of its own.
    if (const auto q = std::dynamic_pointer_cast<M3Trade_QueryBuyOrSellQuantityResponseVO>(responseVO)) showQuantity(*q);
}

} // namespace qorv
