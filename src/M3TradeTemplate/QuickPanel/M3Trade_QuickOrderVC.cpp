#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"

#include "HttpTrade/QorvLog.h"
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

#include <QResizeEvent>

namespace qorv {

namespace m3quick {

using AmountFormat::readNumber;

// The module's re-logon road for the panel: only a module with a live session has one to
// end (one call of trade management per session); without, the panel shows the message.
bool reLogonThroughModule(const M3TradeProfile& profile, const ResponseVO* reply, qint64 code, const QString& message)
{
    const auto memory = M3Trade_MemoryData::existingFor(profile);
    if (!memory || memory->isDisposed() || !memory->session() || !memory->session()->tradeManagerCommunicate)
        return false;
    M3Trade_Tools(profile).processErrorResponse(reply, code, message);
    return true;
}

// The price a start quotation offers a side: the opposite level 1 (a buyer meets the best
// ask, a seller the best bid), the last price when that side is empty; nothing without
// levels.
QString startPrice(const M3Trade_CommodityDataQueryRepRecVO& rec, qint64 buyOrSell)
{
    if (!rec.bsl || rec.bsl->BSs.isEmpty() || !rec.bsl->BSs.first() || (buyOrSell != 0 && buyOrSell != 1))
        return QString();
    const auto level = rec.bsl->BSs.first();
    const QString price = buyOrSell == 0 ? level->sellPrice : level->buyPrice;
    return readNumber(price) == 0 ? rec.last : price;
}

} // namespace m3quick

using m3quick::readNumber;

M3Trade_QuickOrderVC::M3Trade_QuickOrderVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_BaseVC(std::move(profile), parent), views_(this),
      base_(this, this->profile().module, this->profile().reLogonCodes,
            {[p = this->profile()](const ResponseVO* reply, qint64 code, const QString& message) {
                 return m3quick::reLogonThroughModule(p, reply, code, message);
             },
             [this](const QString& price) { changPrice(price); }})
{
    setObjectName(this->profile().quickPanel.identifier);
    // Busy exactly while the panel's own order is out.
    base_.orderLock().setOnChange([this](bool locked) {
        if (locked) showActivityIndicatorView();
        else hideActivityIndicatorView();
    });
}

M3Trade_QuickOrderVC::~M3Trade_QuickOrderVC()
{
    // The price field ends editing as the widget base deletes it, after this part of the
    // panel is gone: its signal must not reach it then.
    if (views_.priceTF) views_.priceTF->disconnect(this);
}

void M3Trade_QuickOrderVC::viewDidLoad()
{
    M3Trade_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    base_.open(url_);
    startRequests();

    views_.setUp(profile().module.bundle(), static_cast<qint64>(order_.buyOrSell), order_.marketName, order_.traderID);
    views_.connectActions(this, {[this] { searchBSQuanrity(); }, [this] { ++quantityQuery_; },
                                 [this] { submitBtnClicked(); }, [this] { closeView(); }, [this] { recoverViewFrame(); }});
    addToolbarToKeyboard();
}

void M3Trade_QuickOrderVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_BaseVC::resizeEvent(event);
    views_.layout(width(), profile().module.bundle());
}

void M3Trade_QuickOrderVC::startRequests()
{
    // Each request runs on a worker of its own; none keeps the panel alive.
    const M3TradeProfile p = profile();
    const OneOrderVO o = order_;
    const ResponseDelegate delegate(this);
    QPointer<M3Trade_QuickOrderVC> self(this);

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
        const auto reply = http.sendSync<M3Trade_CommodityDataQueryResponseVO>(r.get());
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", p.quickPanel.identifier, HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        QORV_LOG_ERROR("%lld", code);
        if (!p.isSuccess(reply->result.get())) {
            QORV_LOG_ERROR("IllegalArgumentException=%@", reply->result ? reply->result->retMessage : QString());
            return;
        }
        const bool hasRecords = reply->resultList && !reply->resultList->recs.isEmpty();
        const auto first = hasRecords ? reply->resultList->recs.first() : nullptr;
        const QString price = first ? m3quick::startPrice(*first, static_cast<qint64>(o.buyOrSell)) : QString();
        MainQueue::post([self, hasRecords, price] {
            // A panel closed before the answer drops it.
            if (!self || self->base_.isClosed() || !hasRecords) return;
            if (!price.isEmpty()) self->commodityPrice_ = readNumber(price);
            if (self->commodityPrice_ != 0 && !price.isEmpty()) {
                self->views_.priceTF->setText(AmountFormat::confirmedPrice(price.trimmed()));
                self->searchBSQuanrity();
            } else {
                self->views_.priceTF->clear();
            }
        });
    });
    // The start's quantity carries the price field of this moment (empty).
    const QString typed = views_.priceTF->text();
    base_.startOnWorker([p, o, delegate, typed](HttpTrade& http) {
        auto r = p.makeRecord<M3Trade_QueryBuyOrSellQuantityRequsetVO>(QStringLiteral("QueryBuyOrSellQuantityRequsetVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        M3OrderRules::fillQuantityRequest(*r, o.buyOrSell == 1 ? OrderSide::Sell : OrderSide::Buy, true, typed,
                                          o.commodityID);
        r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(o.buyOrSell + 1));
        http.sendSynchronousRequestVO(r.get(), delegate);
    });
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
    M3OrderRules::fillQuantityRequest(*r, side(), views_.opening(), views_.priceTF->text(),
                                      order_.commodityID);
    r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    // Without waiting; only the latest query's answer is shown.
    const quint64 query = ++quantityQuery_;
    QPointer<M3Trade_QuickOrderVC> self(this);
    http->sendAsync<M3Trade_QueryBuyOrSellQuantityResponseVO>(
        std::shared_ptr<const M3Trade_QueryBuyOrSellQuantityRequsetVO>(std::move(r)), LifetimeGuard(this),
        [self, query](TypedReply<M3Trade_QueryBuyOrSellQuantityResponseVO> reply) {
            if (!self || self->base_.isClosed() || query != self->quantityQuery_) return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->didFailWithError(*reply.error);
        });
}

void M3Trade_QuickOrderVC::showCommodity()
{
    if (!rec_) return;
    // The limits as received, padded like the confirmation's price.
    views_.highestBtn->setTitle(AmountFormat::confirmedPrice(rec_->upLim.trimmed()));
    views_.lowestBtn->setTitle(AmountFormat::confirmedPrice(rec_->downLim.trimmed()));
    views_.nameLabel->setText(QStringLiteral("%1  %2").arg(rec_->commodityName, rec_->commodityID));
    views_.nameLabel->setAdjustsFontSizeToFitWidth(true);
    views_.layout(width(), profile().module.bundle());
}

void M3Trade_QuickOrderVC::changPrice(const QString& price)
{
    if (!base_.isClosed()) views_.takeTappedPrice(price);
}

void M3Trade_QuickOrderVC::lowestBtnClicked()
{
    views_.takeLimit(views_.lowestBtn);
}

void M3Trade_QuickOrderVC::highestBtnClicked()
{
    views_.takeLimit(views_.highestBtn);
}

void M3Trade_QuickOrderVC::rbBtnClicked()
{
    views_.openClicked();
}

void M3Trade_QuickOrderVC::rotBtnClicked()
{
    views_.closeClicked();
}

void M3Trade_QuickOrderVC::reduseBtnClicked()
{
    views_.reduceQuantity();
    views_.changeSubmitBtn();
}

void M3Trade_QuickOrderVC::addBtnClicked()
{
    views_.addQuantity();
    views_.changeSubmitBtn();
}

bool M3Trade_QuickOrderVC::isSubmitEnabled() const
{
    return views_.submitBtn->isEnabled();
}

void M3Trade_QuickOrderVC::submitBtnClicked()
{
    recoverViewFrame();
    if (base_.orderLock().isLocked()) return;   // one order at a time
    const bool opening = views_.opening();
    OrderLimits limits;
    if (rec_) {
        limits.downLim = rec_->downLim;
        limits.upLim = rec_->upLim;
        limits.tick = rec_->spreadPrice;
        limits.permitted = M3OrderRules::allows(side(), opening, *rec_, directFirm_);
    }
    // Until the commodity's row has come, every price is outside its limits.
    const QString failure =
        rec_ ? OrderChecks::quickPanelFailure(side(), opening, views_.priceTF->text(), views_.quantityTF->text(),
                                              views_.canTrade->text(), limits)
             : QStringLiteral("tfPriceIsError");
    if (!failure.isEmpty()) {
        // The panel's check messages come from the application's main table.
        const Bundle main = Bundle::main();
        auto* alert = new AlertController(main.localizedString(QStringLiteral("promptInfo")), text(failure));
        alert->addAction(main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert, true);
        return;
    }
    QPointer<M3Trade_QuickOrderVC> self(this);
    auto* card = OrderChecks::confirmation(profile().module.bundle(), side(), opening, rec_->commodityName,
                                           rec_->commodityID, views_.quantityTF->text(), views_.priceTF->text(), [self] {
                                               if (self) self->submitOrder();
                                           });
    presentViewController(card, false);
}

void M3Trade_QuickOrderVC::submitOrder()
{
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http || !rec_) return;
    auto r = profile().makeRecord<M3Trade_OrderSubmitRequsetVO>(QStringLiteral("OrderSubmitRequsetVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    OrderTicket ticket;
    ticket.price = views_.priceTF->text();
    ticket.quantity = views_.quantityTF->text();
    ticket.opening = views_.opening();
    // A close of the panel closes any holding; an open names no close mode.
    ticket.closeMode = QStringLiteral("1");
    M3OrderRules::fillOrderRequest(*r, side(), ticket, order_.commodityID);
    r->bsFlag = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    QPointer<M3Trade_QuickOrderVC> self(this);
    base_.orderLock().send<M3Trade_OrderSubmitResponseVO>(
        *http, std::shared_ptr<const M3Trade_OrderSubmitRequsetVO>(std::move(r)), LifetimeGuard(this),
        [self](TypedReply<M3Trade_OrderSubmitResponseVO> reply) {
            if (!self || self->base_.isClosed()) return;
            if (reply.ok()) self->orderAnswered(*reply.reply);
            else self->orderFailed(*reply.error);
        });
}

void M3Trade_QuickOrderVC::closeView()
{
    base_.close();
}

void M3Trade_QuickOrderVC::showQuantity(const M3Trade_QueryBuyOrSellQuantityResponseVO& q)
{
    if (!profile().isSuccess(q.result.get())) {
        views_.canTrade->setText(QString());
    } else {
        views_.canTrade->setText(q.result->quantity);
        views_.keypad->setStorehouseNumber(parseLenientInt64(q.result->quantity));
    }
    views_.layout(width(), profile().module.bundle());
}

void M3Trade_QuickOrderVC::refuse(const ResponseVO* reply, const ResponseResultVO* result)
{
    base_.refuse(reply, result ? result->retCode() : 0, result ? result->retMessage : QString());
}

void M3Trade_QuickOrderVC::orderAnswered(const M3Trade_OrderSubmitResponseVO& o)
{
    if (!profile().isSuccess(o.result.get())) {
        refuse(&o, o.result.get());
        return;
    }
    ModuleNotifications::post(profile().module, profile().module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(this));
    // A quantity asked before the order was accepted no longer holds: drop its late answer.
    ++quantityQuery_;
    views_.canTrade->setText(QString());
    QPointer<M3Trade_QuickOrderVC> self(this);
    auto* alert = new AlertController(text(QStringLiteral("promptInfo")), text(QStringLiteral("orderSuccess")));
    alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default, [self](AlertAction*) {
        if (self) self->closeView();
    });
    AlertController::presentOnKeyWindow(alert, true);
}

void M3Trade_QuickOrderVC::orderFailed(const QorvError& error)
{
    if (!InFlightLock::outcomeUnknown(error)) {
        didFailWithError(error);
        return;
    }
    // The order went out and its answer was lost: it may stand. The order lists query
    // again; the panel stays, so the trader sees the message instead of a retry.
    InFlightLock::reportUnknownOutcome(error, profile().module, objectName(), QStringLiteral("broadcast_order"), this,
                                       [&](const QString& message) { M3Trade_Tools(profile()).processNSError(&error, message); });
    views_.canTrade->setText(QString());
    searchBSQuanrity();
}

void M3Trade_QuickOrderVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    if (base_.isClosed()) return;
    if (const auto c = std::dynamic_pointer_cast<M3Trade_CommodityQueryResponseVO>(responseVO)) {
        if (!profile().isSuccess(c->result.get())) {
            refuse(c.get(), c->result.get());
            return;
        }
        if (!c->resultList) return;
        for (const auto& row : c->resultList->recs)
            if (row && row->commodityID == order_.commodityID) {
                rec_ = row;
                showCommodity();
                break;
            }
        return;
    }
    if (const auto d = std::dynamic_pointer_cast<M3Trade_DirectFirmBreedQueryResponseVO>(responseVO)) {
        // A refusal changes nothing and shows nothing.
        if (!profile().isSuccess(d->result.get())) return;
        directFirm_.clear();
        if (d->resultList)
            for (const auto& row : d->resultList->recs)
                if (row) directFirm_.append(row->breedID);
        return;
    }
    // The start's quantity query; the order comes back to a callback of its own.
    if (const auto q = std::dynamic_pointer_cast<M3Trade_QueryBuyOrSellQuantityResponseVO>(responseVO)) showQuantity(*q);
}

void M3Trade_QuickOrderVC::didFailWithError(const QorvError& error)
{
    if (base_.isClosed()) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    M3Trade_Tools(profile()).processNSError(&error, message);
}

} // namespace qorv
