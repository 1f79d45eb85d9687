#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Errors.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QResizeEvent>

namespace qorv {

namespace {

using AmountFormat::readNumber;

// The module's re-logon road for the panel: only a module with a live session has one
// to end (one call of trade management per session); without, the panel shows the message.
bool reLogonThroughModule(const M6TradeProfile& profile, const ResponseVO* reply, qint64 code, const QString& message)
{
    const auto memory = M6Trade_MemoryData::existingFor(profile);
    if (!memory || memory->isDisposed() || !memory->session()->tradeManagerCommunicate) return false;
    M6Trade_SystemTools(profile).processErrorResponse(reply, code, message);
    return true;
}

} // namespace

M6Trade_QuickOrderVC::M6Trade_QuickOrderVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_BaseVC(std::move(profile), parent), nameLabel_(new Label(this)), traderLabel_(new Label(this)),
      canTradeName_(new Label(this)), canTrade_(new Label(this)), priceBox_(new QWidget(this)),
      quantityBox_(new QWidget(this)), priceTF_(new TextField(priceBox_)), quantityTF_(new TextField(quantityBox_)),
      rbBtn_(new Button(this)), rotBtn_(new Button(this)), reduceBtn_(new Button(QStringLiteral("-"), quantityBox_)),
      addBtn_(new Button(QStringLiteral("+"), quantityBox_)), lowestBtn_(new Button(this)), highestBtn_(new Button(this)),
      submitBtn_(new Button(this)), cancelBtn_(new Button(this)),
      base_(this, this->profile().module, this->profile().reLogonCodes,
            {[p = this->profile()](const ResponseVO* reply, qint64 code, const QString& message) {
                 return reLogonThroughModule(p, reply, code, message);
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

M6Trade_QuickOrderVC::~M6Trade_QuickOrderVC()
{
    // The price field ends editing as the widget base deletes it, after this part of the
    // panel is gone: its signal must not reach it then.
    if (priceTF_) priceTF_->disconnect(this);
}

void M6Trade_QuickOrderVC::viewDidLoad()
{
    M6Trade_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    base_.open(url_);
    if (!profile().quickOrder.sendsBlankElements && base_.httpTrade()) base_.httpTrade()->setAllowBlankLabel(false);
    delegateType_ = QStringLiteral("1");
    const bool asksMarketFirst = bool(profile().quickOrder.setUp);
    if (!asksMarketFirst) {
        arranged_ = true;
        startRequests();
    }

    for (Button* b : {lowestBtn_, highestBtn_}) {
        b->setContentAlignment(Qt::AlignLeft);
        b->setTitleLeftInset(3);
        QFont f(QStringLiteral("HelveticaNeue"));
        f.setPixelSize(11);
        b->setTitleFont(f);
    }
    keypad_ = new QuantityKeypad(
        quantityTF_, 0, [](TextField* f) { qDebug("text   %s", qPrintable(f->text())); }, profile().module.bundle());
    keypad_->releaseEditingRole();
    connect(keypad_, &QuantityKeypad::numberDidChange, this, [this] { changeSubmitBtn(); });
    InputViews::setInputView(quantityTF_, keypad_);

    traderLabel_->setText(QStringLiteral("%1  %2").arg(order_.marketName, order_.traderID));
    priceTF_->setAlignment(Qt::AlignCenter);
    quantityTF_->setAlignment(Qt::AlignCenter);
    priceTF_->setKeyboardType(TextField::KeyboardType::DecimalPad);
    const bool buy = order_.buyOrSell == 0, sell = order_.buyOrSell == 1;
    if (buy || sell) {
        const M6OrderSideTable& s = M6OrderSideTable::of(side());
        rbBtn_->setTitle(text(s.openKey));
        rotBtn_->setTitle(text(s.closeKey));
        priceTF_->setPlaceholderText(text(s.priceKey));
        quantityTF_->setPlaceholderText(text(s.quantityKey));
        for (QWidget* box : {priceBox_, quantityBox_}) {
            Layer::of(box)->setBorderWidth(1);
            Layer::of(box)->setBorderColor(s.colour);
        }
        reduceBtn_->setBackgroundColor(s.colour);
        addBtn_->setBackgroundColor(s.colour);
        // The steps stand on the direction colour: their signs are white on it.
        reduceBtn_->setTitleColor(Qt::white);
        addBtn_->setTitleColor(Qt::white);
    }
    canTradeName_->setText(text(QStringLiteral("ableSettleBasis1")));
    // The price field lets anything through; the quantity takes one digit at a time.
    quantityTF_->setShouldChangeCharacters([](const QString& current, int location, int, const QString& replacement) {
        return OrderInputFilter::accepts(OrderInputFilter::Field::Quantity, current, location, replacement);
    });
    for (TextField* f : {priceTF_, quantityTF_}) connect(f, &QLineEdit::textChanged, this, [this] { changeSubmitBtn(); });
    connect(priceTF_, &TextField::didEndEditing, this, [this] {
        recoverViewFrame();
        searchBSQuanrity();
    });
    submitBtn_->setTitle(text(QStringLiteral("confirmButtonTitile")));
    submitBtn_->setTitleColor(Qt::white);
    cancelBtn_->setTitle(text(QStringLiteral("cancelButtonTitile")));
    Layer::of(cancelBtn_)->setBorderWidth(1);
    Layer::of(cancelBtn_)->setBorderColor(kNeutral);
    changeSubmitBtn();
    changeBtnColor();
    addToolbarToKeyboard();

    connect(rbBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::rbBtnClicked);
    connect(rotBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::rotBtnClicked);
    connect(reduceBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::reduseBtnClicked);
    connect(addBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::addBtnClicked);
    connect(lowestBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::lowestBtnClicked);
    connect(highestBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::highestBtnClicked);
    connect(submitBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::submitBtnClicked);
    connect(cancelBtn_, &Button::clicked, this, &M6Trade_QuickOrderVC::cancelBtnClicked);

    if (!asksMarketFirst) return;
    // What the market allows decides the buttons, and the loads wait for it; the answer
    // is awaited on a worker, never on the GUI thread.
    const auto setUp = profile().quickOrder.setUp;
    const M6OrderSide orderSide = side();
    QPointer<M6Trade_QuickOrderVC> self(this);
    base_.startOnWorker([setUp, orderSide, self](HttpTrade& http) {
        const auto answer = std::make_shared<const M6TradeProfile::QuickOrder::SetUp>(setUp(http, orderSide));
        MainQueue::post([self, answer] {
            if (!self || self->base_.isClosed()) return;
            if (answer->refusal)
                M6Trade_SystemTools(self->profile()).processErrorResponse(answer->refusal.get(), answer->code, answer->message);
            self->arrangeButtons(answer->buttons);
            self->startRequests();
        });
    });
}

void M6Trade_QuickOrderVC::arrangeButtons(const M6OrderButtons& buttons)
{
    arranged_ = true;
    if (order_.buyOrSell <= 1) {
        // A form that may not list picks with its main button; one that may do both
        // offers the pick beside the listing, and otherwise its second button closes.
        mainOrderMode_ = buttons.submit ? QStringLiteral("1") : QStringLiteral("2");
        pickSecond_ = buttons.submit && buttons.pick;
        submitBtn_->setTitle(text(mainOrderMode_ == QLatin1String("2") ? QStringLiteral("pickBill") : QStringLiteral("hangOrder")));
        if (pickSecond_) {
            cancelBtn_->setTitle(text(QStringLiteral("pickBill")));
            View::setTag(cancelBtn_, 2);
            cancelBtn_->setTitleColor(Qt::white);
            Layer::of(cancelBtn_)->setBorderWidth(0);
        } else {
            View::setTag(cancelBtn_, 1);
            cancelBtn_->setBackgroundColor(Qt::white);
        }
    }
    changeSubmitBtn();
}

void M6Trade_QuickOrderVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_BaseVC::resizeEvent(event);
    const qreal w = width(), half = (w - 30) / 2;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) { View::setFrame(v, QRectF(x, y, width, height)); };
    place(nameLabel_, 10, 4, half, 24);
    place(traderLabel_, 20 + half, 4, half, 24);
    place(rbBtn_, 10, 32, half, 30);
    place(rotBtn_, 20 + half, 32, half, 30);
    place(priceBox_, 10, 70, w - 20, 32);
    place(priceTF_, 0, 0, w - 20, 32);
    const QFontMetricsF metrics(lowestBtn_->titleFont());
    place(lowestBtn_, 10, 104, metrics.horizontalAdvance(lowestBtn_->title()) + 10, 20);
    const qreal highWidth = metrics.horizontalAdvance(highestBtn_->title()) + 10;
    place(highestBtn_, w - 10 - highWidth, 104, highWidth, 20);
    place(quantityBox_, 10, 128, w - 20, 32);
    place(reduceBtn_, 0, 0, 32, 32);
    place(quantityTF_, 32, 0, w - 84, 32);
    place(addBtn_, w - 52, 0, 32, 32);
    // The caption switches between opening and closing and the quantity arrives later: both
    // get room for what they can hold in their own fonts, so neither is cut short.
    const QFontMetricsF captionMetrics(canTradeName_->labelFont());
    const qreal captionWidth =
        std::max(captionMetrics.horizontalAdvance(text(QStringLiteral("ableSettleBasis1"))),
                 captionMetrics.horizontalAdvance(text(QStringLiteral("ableSettleBasis2")))) + 5;
    place(canTradeName_, 10, 164, captionWidth, 20);
    place(canTrade_, 10 + captionWidth, 164, std::max<qreal>(0, w - 20 - captionWidth), 20);
    place(submitBtn_, 10, 190, half, 34);
    place(cancelBtn_, 20 + half, 190, half, 34);
}

void M6Trade_QuickOrderVC::startRequests()
{
    // Each request runs on a worker of its own; none keeps the panel alive.
    const M6TradeProfile p = profile();
    const OneOrderVO o = order_;
    const ResponseDelegate delegate(this);
    QPointer<M6Trade_QuickOrderVC> self(this);
    const QString side = QString::asprintf("%llu", static_cast<unsigned long long>(o.buyOrSell + 1));

    base_.startOnWorker([p, o, delegate](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_CommodityInfoRequestVO>(QStringLiteral("CommodityInfoRequestVO"));
        r->userID = o.traderID;
        r->commodityID = o.commodityID;
        r->sessionID = o.sessionID;
        http.sendAsynchronousRequestVO(r, delegate);
    });
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<M6Trade_CommodityQuotationRequestVO>(QStringLiteral("CommodityQuotationRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        r->commodityID = o.commodityID;
        const auto reply = http.sendSync<M6Trade_CommodityQuotationResponseVO>(r.get());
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
        QString price;
        if (hasRecords) {
            const auto rec = reply->resultList->recs.first();
            if (rec && rec->buySellPriceInfoVO && !rec->buySellPriceInfoVO->buySellPriceInfoArray.isEmpty()) {
                const auto level = rec->buySellPriceInfoVO->buySellPriceInfoArray.first();
                // A buyer meets the best ask, a seller the best bid; an empty side, the last price.
                price = o.buyOrSell == 0 ? level->sellPrice : level->buyPrice;
                if (readNumber(price) == 0) price = rec->currentPrice;
            }
        }
        MainQueue::post([self, hasRecords, price] {
            if (!self || self->base_.isClosed() || !hasRecords) return;
            self->commodityPrice_ = readNumber(price);
            if (self->commodityPrice_ != 0) {
                self->priceTF_->setText(M6OrderRules::confirmedPrice(price.trimmed()));
                self->searchBSQuanrity();
            } else {
                self->priceTF_->clear();
            }
        });
    });
    const QString typed = priceTF_->text();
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
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http) return;
    auto r = profile().makeRecord<M6Trade_OrderReferenceQuantityRequestVO>(QStringLiteral("OrderReferenceQuantityRequestVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    r->commodityID = order_.commodityID;
    r->buySellDirection = QString::asprintf("%llu", static_cast<unsigned long long>(order_.buyOrSell + 1));
    r->contractTransferSign = delegateType_;
    r->price = priceTF_->text();
    // Without waiting; only the latest query's answer is shown.
    const quint64 query = ++quantityQuery_;
    QPointer<M6Trade_QuickOrderVC> self(this);
    http->sendAsync<M6Trade_OrderReferenceQuantityResponseVO>(
        std::shared_ptr<const M6Trade_OrderReferenceQuantityRequestVO>(std::move(r)), LifetimeGuard(this),
        [self, query](TypedReply<M6Trade_OrderReferenceQuantityResponseVO> reply) {
            if (!self || self->base_.isClosed() || query != self->quantityQuery_) return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->didFailWithError(*reply.error);
        });
}

void M6Trade_QuickOrderVC::showCommodity()
{
    if (!rec_) return;
    // The limits as received, padded like the confirmation's price.
    highestBtn_->setTitle(M6OrderRules::confirmedPrice(rec_->todayUpLimitPrice.trimmed()));
    lowestBtn_->setTitle(M6OrderRules::confirmedPrice(rec_->todayLowLimitPrice.trimmed()));
    nameLabel_->setText(QStringLiteral("%1  %2").arg(rec_->commodityName, rec_->commodityID));
    nameLabel_->setAdjustsFontSizeToFitWidth(true);
    resizeEvent(nullptr);
}

void M6Trade_QuickOrderVC::changPrice(const QString& price)
{
    if (base_.isClosed() || !(readNumber(price) > 0)) return;
    priceTF_->setText(M6OrderRules::confirmedPrice(price.trimmed()));
    if (TradeValidatorRules::isDoubleValue(priceTF_->text())) searchBSQuanrity();
}

void M6Trade_QuickOrderVC::setPrice(const QString& price)
{
    priceTF_->setText(price);
    searchBSQuanrity();
    changeSubmitBtn();
}

void M6Trade_QuickOrderVC::lowestBtnClicked()
{
    if (!lowestBtn_->title().isEmpty()) setPrice(lowestBtn_->title());
}

void M6Trade_QuickOrderVC::highestBtnClicked()
{
    if (!highestBtn_->title().isEmpty()) setPrice(highestBtn_->title());
}

void M6Trade_QuickOrderVC::rbBtnClicked()
{
    delegateType_ = QStringLiteral("1");
    if (TradeValidatorRules::isDoubleValue(priceTF_->text())) searchBSQuanrity();
    else canTrade_->setText(QString());
    changeBtnColor();
}

void M6Trade_QuickOrderVC::rotBtnClicked()
{
    delegateType_ = QStringLiteral("2");
    searchBSQuanrity();
    changeBtnColor();
}

void M6Trade_QuickOrderVC::changeBtnColor()
{
    const bool known = order_.buyOrSell <= 1;
    const QColor colour = known ? M6OrderSideTable::of(side()).colour : kNeutral;
    const bool opening = delegateType_ == QLatin1String("1");
    (opening ? rbBtn_ : rotBtn_)->setBackgroundColor(colour);
    (opening ? rbBtn_ : rotBtn_)->setTitleColor(Qt::white);
    (opening ? rotBtn_ : rbBtn_)->setBackgroundColor(kNeutral);
    // The button not chosen stands on the neutral grey: a dark title reads on it.
    (opening ? rotBtn_ : rbBtn_)->setTitleColor(kUnchosenTitle);
    canTradeName_->setText(text(opening ? QStringLiteral("ableSettleBasis1") : QStringLiteral("ableSettleBasis2")));
}

void M6Trade_QuickOrderVC::reduseBtnClicked()
{
    quantityTF_->setText(OrderInputFilter::quantityDown(quantityTF_->text()));
    changeSubmitBtn();
}

void M6Trade_QuickOrderVC::addBtnClicked()
{
    quantityTF_->setText(OrderInputFilter::quantityUp(quantityTF_->text()));
    changeSubmitBtn();
}

bool M6Trade_QuickOrderVC::isSubmitEnabled() const
{
    return submitBtn_->isEnabled();
}

void M6Trade_QuickOrderVC::changeSubmitBtn()
{
    const bool ready = arranged_ && !quantityTF_->text().isEmpty() && !priceTF_->text().isEmpty();
    const QColor sideColour = order_.buyOrSell <= 1 ? M6OrderSideTable::of(side()).colour : kNeutral;
    const QColor colour = mainOrderMode_ == QLatin1String("2") ? OrderChecks::kPickColour : sideColour;
    submitBtn_->setBackgroundColor(ready ? colour : kNeutral);
    submitBtn_->setEnabled(ready);
    if (pickSecond_) {
        cancelBtn_->setBackgroundColor(ready ? OrderChecks::kPickColour : kNeutral);
        cancelBtn_->setEnabled(ready);
    }
}

void M6Trade_QuickOrderVC::submitBtnClicked()
{
    confirmOrder(mainOrderMode_);
}

void M6Trade_QuickOrderVC::cancelBtnClicked()
{
    if (pickSecond_) confirmOrder(QStringLiteral("2"));
    else closeView();
}

void M6Trade_QuickOrderVC::confirmOrder(const QString& orderMode)
{
    recoverViewFrame();
    if (!arranged_) return;
    if (base_.orderLock().isLocked()) return;   // one order at a time
    QString failure;
    if (!rec_) failure = QStringLiteral("tfPriceIsError");
    else
        failure = M6OrderRules::quickPanelFailure(side(), delegateType_ == QLatin1String("1"), priceTF_->text(),
                                                  quantityTF_->text(), canTrade_->text(), *rec_, directFirm_);
    if (!failure.isEmpty()) {
        // The panel's messages come from the application's main table.
        const Bundle main = Bundle::main();
        auto* alert = new AlertController(main.localizedString(QStringLiteral("promptInfo")), text(failure));
        alert->addAction(main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert, true);
        return;
    }
    QPointer<M6Trade_QuickOrderVC> self(this);
    const auto confirm = [self, orderMode] {
        if (self) self->submitOrder(orderMode);
    };
    if (orderMode == QLatin1String("2")) {
        // The pick's confirmation stands over the whole window, in the pick colour.
        auto* card = M6OrderRules::pickConfirmation(profile().module.bundle(), *rec_, quantityTF_->text(),
                                                    priceTF_->text(), confirm);
        MainWindow* window = MainWindow::keyWindow();
        ViewController* root = window ? window->rootViewController() : nullptr;
        (root ? root : static_cast<ViewController*>(this))->presentViewController(card, false);
        return;
    }
    auto* card = M6OrderRules::confirmation(profile().module.bundle(), side(), delegateType_ == QLatin1String("1"), *rec_,
                                            quantityTF_->text(), priceTF_->text(), confirm);
    presentViewController(card, false);
}

void M6Trade_QuickOrderVC::submitOrder(const QString& orderMode)
{
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http || !rec_) return;
    auto r = profile().makeRecord<M6Trade_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    r->userID = order_.traderID;
    r->sessionID = order_.sessionID;
    M6OrderTicket ticket;
    ticket.price = priceTF_->text();
    ticket.quantity = quantityTF_->text();
    ticket.opening = delegateType_ == QLatin1String("1");
    ticket.closeMode = QStringLiteral("1");
    // On a listing market the order names its mode: a listing or a pick.
    if (profile().quickOrder.setUp) ticket.orderMode = orderMode;
    submitTypeString_ = orderMode;
    M6OrderRules::fillOrderRequest(*r, side(), ticket, order_.commodityID);
    QPointer<M6Trade_QuickOrderVC> self(this);
    base_.orderLock().send<M6Trade_OrderSubmitResponseVO>(
        *http, std::shared_ptr<const M6Trade_OrderSubmitRequestVO>(std::move(r)), LifetimeGuard(this),
        [self](TypedReply<M6Trade_OrderSubmitResponseVO> reply) {
            if (!self || self->base_.isClosed()) return;
            if (reply.ok()) self->orderAnswered(*reply.reply);
            else self->orderFailed(*reply.error);
        });
}

void M6Trade_QuickOrderVC::closeView()
{
    base_.close();
}

void M6Trade_QuickOrderVC::showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& q)
{
    const qint64 code = q.result ? q.result->retCode() : 0;
    if (code < 0) {
        canTrade_->setText(QString());
    } else {
        canTrade_->setText(q.result ? q.result->referenceQuantity : QString());
        keypad_->setStorehouseNumber(parseLenientInt64(canTrade_->text()));
    }
    resizeEvent(nullptr);
}

void M6Trade_QuickOrderVC::orderAnswered(const M6Trade_OrderSubmitResponseVO& o)
{
    const qint64 code = o.result ? o.result->retCode() : 0;
    if (code < 0) {
        base_.refuse(&o, code, o.result->retMessage);
        return;
    }
    ModuleNotifications::post(profile().module, profile().module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(this));
    // A quantity asked before the order was accepted no longer holds: drop its late answer.
    ++quantityQuery_;
    canTrade_->setText(QString());
    QPointer<M6Trade_QuickOrderVC> self(this);
    const bool pick = submitTypeString_ == QLatin1String("2") && !profile().orderForm.pickSuccessKey.isEmpty();
    auto* alert = new AlertController(text(QStringLiteral("promptInfo")),
                                      text(pick ? profile().orderForm.pickSuccessKey : QStringLiteral("orderSuccess")));
    alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default, [self](AlertAction*) {
        if (self) self->closeView();
    });
    AlertController::presentOnKeyWindow(alert, true);
}

void M6Trade_QuickOrderVC::orderFailed(const QorvError& error)
{
    if (!InFlightLock::outcomeUnknown(error)) {
        didFailWithError(error);
        return;
    }
    // The order went out and its answer was lost: it may stand. The order lists query
    // again; the panel stays, so the trader sees the message instead of a retry.
    InFlightLock::reportUnknownOutcome(error, profile().module, objectName(), QStringLiteral("broadcast_order"), this,
                                       [&](const QString& text) { M6Trade_SystemTools(profile()).processNSError(&error, text); });
    canTrade_->setText(QString());
    searchBSQuanrity();
}

void M6Trade_QuickOrderVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    if (base_.isClosed()) return;
    const M6Trade_SystemTools tools(profile());
    if (const auto c = std::dynamic_pointer_cast<M6Trade_CommodityInfoResponseVO>(responseVO)) {
        const qint64 code = c->result ? c->result->retCode() : 0;
        if (code < 0) {
            tools.processErrorResponse(c.get(), code, c->result->retMessage);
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
    if (const auto d = std::dynamic_pointer_cast<M6Trade_DirectTraderCommodityResponseVO>(responseVO)) {
        const qint64 code = d->result ? d->result->retCode() : 0;
        if (code < 0) {
            tools.processErrorResponse(d.get(), code, d->result->retMessage);
            return;
        }
        directFirm_.clear();
        if (d->resultList)
            for (const auto& row : d->resultList->recs)
                if (row) directFirm_.append(row->commodityID);
        return;
    }
    // The start's quantity query; the order comes back to a callback of its own.
    if (const auto q = std::dynamic_pointer_cast<M6Trade_OrderReferenceQuantityResponseVO>(responseVO)) showQuantity(*q);
}

void M6Trade_QuickOrderVC::didFailWithError(const QorvError& error)
{
    if (base_.isClosed()) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    M6Trade_SystemTools(profile()).processNSError(&error, message);
}

} // namespace qorv
