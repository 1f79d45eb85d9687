/*
 * Runs the quick order panel for one commodity: it loads the commodity row, a starting price and
 * the maximum quantity, judges what is typed, and places the order after a confirmation card. The
 * network queries run on a worker of base_ and carry copies of the order data; their results touch
 * the widgets only through MainQueue, after a check that the panel still exists and is open. The
 * typed texts in priceTF_ and quantityTF_ feed the button state, the form check and the request.
 * An order goes through placeOrder, the confirmation, submitOrder and then orderAnswered or
 * orderFailed, while the order lock in base_ keeps a second one out.
 */
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/Figure.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/OrderInputFilter.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/Format.h"
#include "platform/MainQueue.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QResizeEvent>

namespace qorv {

using namespace IssueSaleColours;

namespace {

// The module's re-logon road for the screen: only a module with a live session has one to
// end; without, the screen shows the message.
bool issueQuickReLogon(const IssueSaleProfile& profile, const ResponseVO* reply, qint64 code, const QString& message)
{
    // A false return tells base_ that nothing was handled here; true means the error tool has
    // taken over the message.
    const auto memory = IssueSale_MemoryData::existingFor(profile);
    if (!memory || memory->isDisposed() || !memory->session()->tradeManagerCommunicate) return false;
    IssueSale_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    return true;
}

// The start's three answers, read on the worker.
struct IssueQuickStart {
    // info stays null when the commodity query fails or returns no row. quoted records that a
    // quote reply was accepted, even one without rows, so a price of 0 still has to be tested
    // separately before it is used.
    std::shared_ptr<const IssueSale_CommodityQueryInfo> info;
    bool quoted = false;
    double price = 0;
    QString priceText;
};

} // namespace

// The re-logon handler captures its own copy of the profile, so it does not depend on the panel.
// The price handler captures this and hands prices arriving from outside to changPrice, which
// checks for a closed panel itself.
IssueSale_QuickOrderVC::IssueSale_QuickOrderVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), commodityLabel_(new Label(this)),
      userLabel_(new Label(this)), bsQuantityLabel_(new Label(this)), caption_(new Label(this)),
      priceTF_(new TextField(this)), quantityTF_(new TextField(this)), lowBtn_(new Button(this)),
      highBtn_(new Button(this)), buttonBuy_(new Button(this)), buttonCancel_(new Button(this)),
      subBtn_(new Button(QStringLiteral("-"), this)), addBtn_(new Button(QStringLiteral("+"), this)),
      background_(new QWidget(this)),
      base_(this, issueProfile().module, issueProfile().reLogonCodes,
            {[p = issueProfile()](const ResponseVO* reply, qint64 code, const QString& message) {
                 return issueQuickReLogon(p, reply, code, message);
             },
             [this](const QString& price) { changPrice(price); }})
{
    // This name is also the sender shown in the log lines; the workers take a copy of it because
    // they may not touch the panel.
    setObjectName(issueProfile().module.className(QStringLiteral("OneOrderViewController")));
    // Lowered so that the bordered frame stays behind the labels, fields and keys that share this
    // parent.
    background_->lower();
    // Busy exactly while the screen's own order is out.
    base_.orderLock().setOnChange([this](bool locked) {
        // The indicator follows the lock alone, so every path that releases the lock also ends the
        // busy display, and the quantity and quote queries never show it.
        if (locked) showActivityIndicatorView();
        else hideActivityIndicatorView();
    });
}

IssueSale_QuickOrderVC::~IssueSale_QuickOrderVC()
{
    // The fields end editing as the widget base deletes them, after this part is gone.
    for (TextField* f : {priceTF_, quantityTF_}) f->disconnect(this);
}

QString IssueSale_QuickOrderVC::text(const QString& key) const
{
    return issueProfile().module.bundle().localizedString(key);
}

// Fills and wires the widgets first, then opens base_ and starts the queries. The order matters:
// the query results call showCommodity and showQuantity, which use keypad_ and the titles set up
// here.
void IssueSale_QuickOrderVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    const IssueSaleSideTable& s = IssueSaleSideTable::of(side());
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
    // A profile may swap a text key depending on the side; without that hook the side table's key
    // is used as it is.
    const auto title = [this, &hooks](const QString& key) {
        return text(hooks.quickTitleKey ? hooks.quickTitleKey(side(), key) : key);
    };
    // An empty list means one plain order whose type is an empty string. With one entry the first
    // button carries that type and the second still closes; with two, both buttons place orders.
    orderTypes_ = hooks.quickOrderTypes ? hooks.quickOrderTypes(order_) : QList<IssueSaleOrderType>();
    buttonBuy_->setTitle(orderTypes_.isEmpty() ? title(s.quickOrderKey) : text(orderTypes_.first().titleKey));
    buttonBuy_->setTitleColor(Qt::white);
    for (Button* b : {subBtn_, addBtn_}) {
        b->setBackgroundColor(s.stepperColour);
        b->setTitleColor(Qt::white);
    }
    priceTF_->setPlaceholderText(title(s.quickPriceKey));
    quantityTF_->setPlaceholderText(title(s.quickQuantityKey));
    caption_->setText(title(s.quickCaptionKey));
    for (TextField* f : {priceTF_, quantityTF_}) {
        f->setAlignment(Qt::AlignCenter);
        f->setKeyboardType(TextField::KeyboardType::DecimalPad);
        Layer::of(f)->setBorderWidth(1);
        Layer::of(f)->setBorderColor(s.quickColour);
        // Each change of either text judges the order again, including changes made by code
        // through setText, such as the starting price or a tapped limit.
        connect(f, &QLineEdit::textChanged, this, &IssueSale_QuickOrderVC::changeBuyOrSellButtonColor);
    }
    // Only the price field gets its filter here; the keypad's constructor attaches the
    // whole-number filter to the quantity field.
    OrderInputFilter::attach(priceTF_, OrderInputFilter::Field::Price);
    // The maximum quantity depends on the price, so it is asked again when the price edit ends and
    // not at each keystroke.
    connect(priceTF_, &TextField::didEndEditing, this, &IssueSale_QuickOrderVC::queryQuantity);
    // A second order type takes the close button's place.
    buttonCancel_->setTitle(text(orderTypes_.size() > 1 ? orderTypes_.at(1).titleKey
                                                        : QStringLiteral("cancelButtonTitile")));
    buttonCancel_->setTitleColor(kLevelGrey);
    Layer::of(buttonCancel_)->setBorderWidth(1);
    Layer::of(buttonCancel_)->setBorderColor(kBorderGrey);
    Layer::of(background_)->setBorderWidth(1);
    Layer::of(background_)->setBorderColor(QColor(Qt::lightGray));
    userLabel_->setText(QStringLiteral("%1  %2").arg(order_.marketName, order_.traderID));
    // The available quantity starts at 0 and stays so until showQuantity hands the keypad the
    // exchange's figure.
    keypad_ = new IssueSale_PriceNumberKeyboardViewTool(quantityTF_, 0, {}, issueProfile().module.bundle());
    // Must follow the construction, because the keypad's constructor sets its own repeat of 100
    // ms, which the profile's value replaces here.
    keypad_->setDeleteRepeatMs(IssueSaleOrderHooks::of(issueProfile()).deleteRepeatMs);
    keypad_->releaseEditingRole();
    connect(keypad_, &QuantityKeypad::numberDidChange, this, &IssueSale_QuickOrderVC::changeBuyOrSellButtonColor);
    InputViews::setInputView(quantityTF_, keypad_);
    addToolbarToKeyboard();

    connect(buttonBuy_, &Button::clicked, this, &IssueSale_QuickOrderVC::buttonBuyOrderClick);
    connect(buttonCancel_, &Button::clicked, this, &IssueSale_QuickOrderVC::secondButtonClick);
    connect(subBtn_, &Button::clicked, this, &IssueSale_QuickOrderVC::subtractsButtonClick);
    connect(addBtn_, &Button::clicked, this, &IssueSale_QuickOrderVC::addButtonClick);
    connect(lowBtn_, &Button::clicked, this, &IssueSale_QuickOrderVC::lowButtonCilck);
    connect(highBtn_, &Button::clicked, this, &IssueSale_QuickOrderVC::hightButtonClick);
    base_.setKeys(buttonBuy_, [this] { buttonCancelClick(); });
    // No row has arrived yet, so this call only lays the panel out, and the next one leaves the
    // order button disabled because the quantity is still empty.
    showCommodity();
    changeBuyOrSellButtonColor();

    base_.open(url_, order_);
    // Without a commodity there is nothing to ask for: the panel is open but no start query goes
    // out.
    if (order_.commodityID.isEmpty()) return;
    // The start queries in the profile's order on one worker, each waiting for the one before.
    const IssueSaleProfile p = issueProfile();
    // The worker gets copies of the profile, order and name, since the panel may be deleted while
    // a query waits. self is followed only inside blocks run on the GUI thread, where widgets are
    // deleted.
    const OneOrderVO o = order_;
    const QString name = objectName();
    const QList<IssueSaleQuickQuery> queries = IssueSaleOrderHooks::of(p).quickStartQueries;
    QPointer<IssueSale_QuickOrderVC> self(this);
    base_.startOnWorker([p, o, name, self, queries](HttpTrade& http) {
        IssueQuickStart start;
        // The order of the list has an effect: a quantity query placed after the quote uses the
        // price the quote has just put in the field, while one placed before it finds whatever the
        // field held then.
        for (const IssueSaleQuickQuery query : queries) {
            switch (query) {
            case IssueSaleQuickQuery::Commodity: {
                auto c = p.makeRecord<IssueSale_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
                c->userID = o.traderID;
                c->sessionID = o.sessionID;
                c->commodityID = o.commodityID;
                const auto commodity = http.sendSync<IssueSale_CommodityQueryResponseVO>(c.get());
                // A transport error, a missing result and a refusal are each logged only, and the
                // loop goes on to the next query. The panel then keeps its limit keys as they
                // were.
                if (!commodity.ok()) {
                    QORV_LOG_ERROR("%@ occur error=%@", name, HttpTrade::errorTextForCode(commodity.error->code));
                } else if (!commodity->result || commodity->result->retCode() != 0) {
                    QORV_LOG_ERROR("%@ occur error=%@", name, commodity->result ? commodity->result->retMessage : QString());
                } else if (commodity->resultList && !commodity->resultList->commodityQueryArray.isEmpty()) {
                    start.info = commodity->resultList->commodityQueryArray.first();
                    // Posted without waiting, because no later step of this worker needs the row.
                    // The pointer is copied into the block, as start may be gone when it runs.
                    MainQueue::post([self, info = start.info] {
                        if (!self || self->isClosed()) return;
                        self->info_ = info;
                        self->base_.setCommodityRowArrived();
                        self->showCommodity();
                    });
                }
                break;
            }
            case IssueSaleQuickQuery::Quote: {
                auto q = p.makeRecord<IssueSale_CommodityDataQueryRequestVO>(QStringLiteral("CommodityDataQueryRequestVO"));
                q->userID = o.traderID;
                q->sessionID = o.sessionID;
                q->commodityID = o.commodityID;
                const auto quote = http.sendSync<IssueSale_CommodityDataQueryResponseVO>(q.get());
                if (!quote.ok()) {
                    QORV_LOG_ERROR("%@ occur error=%@", name, HttpTrade::errorTextForCode(quote.error->code));
                } else if (!quote->result || quote->result->retCode() != 0) {
                    QORV_LOG_ERROR("%@ occur error=%@", name, quote->result ? quote->result->retMessage : QString());
                } else if (quote->resultList) {
                    start.quoted = true;
                    const auto rows = quote->resultList->commodityDataArray;
                    // Each level of the reply may be absent, so the pointers and lists are tested
                    // from the outside in. If one is missing, the price stays 0 and the field is
                    // left alone.
                    if (!rows.isEmpty() && rows.first() && rows.first()->bslInfoList
                        && !rows.first()->bslInfoList->bslInfoArray.isEmpty()) {
                        const auto level = rows.first()->bslInfoList->bslInfoArray.first();
                        // A buyer meets the best ask, a seller the best bid; an empty side (or
                        // one that does not read), the last price.
                        start.priceText = o.buyOrSell == 1 ? level->buyPrice : level->sellPrice;
                        if (!AmountFormat::readsAsNonZero(start.priceText)) start.priceText = rows.first()->last;
                        // A last price that does not read either gives no price to start from.
                        start.price = Figure::readSent(start.priceText).valueOr(0);
                    }
                }
                // Waits for the GUI thread, unlike the commodity's result: the block uses start by
                // reference, and a quantity query that follows must find the new price in the
                // field.
                MainQueue::sync([&] {
                    if (!self || self->isClosed()) return;
                    self->price_ = start.price;
                    // Written with two decimals: if the best level reads as zero and the last
                    // price is 12.3, the field gets 12.30. A price of 0 leaves the field
                    // untouched, so that nothing typed meanwhile is wiped by a missing quote.
                    if (start.quoted && start.price != 0) self->priceTF_->setText(fixedDecimals(start.price, 2));
                });
                break;
            }
            case IssueSaleQuickQuery::Quantity: {
                // Asked at the price in the field (the quote's, when the quote came first).
                QString typed;
                // Stays true unless the block finds the panel open. The return below then ends the
                // whole start, not just this query, as no later answer would have a place to go.
                bool gone = true;
                MainQueue::sync([&] {
                    if (!self || self->isClosed()) return;
                    gone = false;
                    typed = self->priceTF_->text();
                });
                if (gone) return;
                // An empty price is sent only when buyOrSell is 1; otherwise the query is left
                // out, the same rule queryQuantity applies through side().
                if (o.buyOrSell != 1 && typed.isEmpty()) break;
                askQuantity(http, p, o, name, self, typed);
                break;
            }
            }
        }
    });
}

void IssueSale_QuickOrderVC::viewWillAppear(bool animated)
{
    IssueSale_BaseViewController::viewWillAppear(animated);
    setBackgroundColor(Qt::white);
}

// Safe to call before the row is there: it then leaves the titles alone and only places the
// widgets.
void IssueSale_QuickOrderVC::showCommodity()
{
    if (info_) {
        commodityLabel_->setText(QStringLiteral("%1  %2").arg(info_->commodityName, info_->commodityID));
        // The quick order floors only the lower limit, and only where the form floors both.
        const bool floor = IssueSaleOrderHooks::of(issueProfile()).limitsFloorAtZero;
        lowBtn_->setTitle(IssueSaleOrderRules::limitText(info_->spreadDownValue().value(), 2, floor));
        highBtn_->setTitle(IssueSaleOrderRules::limitText(info_->spreadUpValue().value(), 2, false));
        const double prev = info_->prevClearValue().value();
        // A limit is coloured by its own position against the previous clearing price: with 10.00
        // before, a limit of 9.00 is green and one of 11.00 red. A limit equal to the previous
        // price counts as red.
        lowBtn_->setTitleColor(info_->spreadDownValue().value() < prev ? kLossGreen : kUpRed);
        highBtn_->setTitleColor(info_->spreadUpValue().value() < prev ? kLossGreen : kUpRed);
    }
    // The widths of the limit keys depend on their titles, so they have to be placed again after a
    // title change. The null event tells resizeEvent to skip the base class, since no real resize
    // took place.
    resizeEvent(nullptr);
}

// The label is more than display: addButtonClick and placeOrder read the maximum back from its
// text, so a change of its format reaches them too.
void IssueSale_QuickOrderVC::showQuantity(const Figure& quantity)
{
    // A quantity that does not read is unknown: "--", and nothing for the position keys.
    bsQuantityLabel_->setText(quantity.wholeText());
    keypad_->setStorehouseFigure(quantity);
}

// Runs when a price edit ends, after a limit key and, where the profile wants it, after a tapped
// price. A buy without a price is not asked; the other side may ask with an empty one.
void IssueSale_QuickOrderVC::queryQuantity()
{
    if (isClosed()) return;
    // Read here, on the GUI thread, because the worker may not touch the field.
    const QString typed = priceTF_->text();
    if (side() == IssueSaleSide::Buy && typed.isEmpty()) return;
    const IssueSaleProfile p = issueProfile();
    const OneOrderVO o = order_;
    const QString name = objectName();
    QPointer<IssueSale_QuickOrderVC> self(this);
    base_.startOnWorker([p, o, name, self, typed](HttpTrade& http) { askQuantity(http, p, o, name, self, typed); });
}

// On the panel's worker: the maximum quantity at the typed price, shown if the panel is
// still open; a refusal or transport failure is logged only.
void IssueSale_QuickOrderVC::askQuantity(HttpTrade& http, const IssueSaleProfile& p, const OneOrderVO& o,
                                         const QString& name, const QPointer<IssueSale_QuickOrderVC>& self,
                                         const QString& typed)
{
    auto b = p.makeRecord<IssueSale_QueryBSQuantityRequestVO>(QStringLiteral("QueryBSQuantityRequestVO"));
    b->userID = o.traderID;
    b->sessionID = o.sessionID;
    b->commodityID = o.commodityID;
    // The text goes out as typed, without rounding or reformatting.
    b->price = typed;
    // The request codes the direction the other way round from the order record: a buyOrSell of 1
    // is sent as 2, and other values as 1.
    b->direction = o.buyOrSell == 1 ? QStringLiteral("2") : QStringLiteral("1");
    const auto available = http.sendSync<IssueSale_QueryBSQuantityResponseVO>(b.get());
    // The three failures are tested in this order so that each pointer is known before it is used.
    // On return the label keeps the last maximum shown, which may belong to an earlier price.
    if (!available.ok() || !available->result || available->result->retCode() != 0) {
        QORV_LOG_ERROR("%@ occur error=%@", name,
                       available.ok() ? (available->result ? available->result->retMessage : QString())
                                      : HttpTrade::errorTextForCode(available.error->code));
        return;
    }
    const Figure quantity = Figure::readSent(available->result->quantity);
    MainQueue::post([self, quantity] {
        if (self && !self->isClosed()) self->showQuantity(quantity);
    });
}

void IssueSale_QuickOrderVC::changPrice(const QString& price)
{
    // Every positive price fills the field as received, one below 1 as well.
    if (isClosed() || !(AmountFormat::readNumber(price) > 0)) return;
    priceTF_->setText(price.trimmed());
    // Setting the text already judges the order button through textChanged; whether the maximum is
    // asked again for the tapped price is up to the profile.
    if (IssueSaleOrderHooks::of(issueProfile()).tappedPriceAsksQuantity) queryQuantity();
}

void IssueSale_QuickOrderVC::lowButtonCilck()
{
    // A limit that did not read is titled "--": no price to take, none to ask at.
    const std::optional<QString> price = FieldFigure::figure(lowBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    // textChanged is not emitted when the field already holds the same text; this call judges the
    // order in that case too.
    changeBuyOrSellButtonColor();
    queryQuantity();
}

void IssueSale_QuickOrderVC::hightButtonClick()
{
    // A limit that did not read is titled "--": no price to take, none to ask at.
    const std::optional<QString> price = FieldFigure::figure(highBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    changeBuyOrSellButtonColor();
    queryQuantity();
}

void IssueSale_QuickOrderVC::subtractsButtonClick()
{
    quantityTF_->setText(OrderInputFilter::quantityDown(quantityTF_->text()));
    changeBuyOrSellButtonColor();
}

void IssueSale_QuickOrderVC::addButtonClick()
{
    // The shown maximum goes in as text and may be empty or "--" when no quantity has been read.
    quantityTF_->setText(IssueSaleOrderRules::plusQuantity(quantityTF_->text(), bsQuantityLabel_->text()));
    changeBuyOrSellButtonColor();
}

// Enables ordering only when the price reads as a number within the limits, both ends included,
// and the quantity is above zero. With limits of 9.50 and 10.50, a price of 10.50 and a quantity
// of 5 enable the button, while 10.51 disables it. This is a quick hint; placeOrder runs the full
// form check.
void IssueSale_QuickOrderVC::changeBuyOrSellButtonColor()
{
    const QString price = priceTF_->text();
    const double value = AmountFormat::readNumber(price);
    // Without a row both limits are 0, so any positive price lies above the upper limit and the
    // button stays grey until the commodity is known.
    const double down = info_ ? info_->spreadDownValue().value() : 0.0, up = info_ ? info_->spreadUpValue().value() : 0.0;
    const bool problem = !TradeValidatorRules::isDoubleValue(price) || value < down || value > up
                         || AmountFormat::typedNumber(quantityTF_->text()).value_or(0) <= 0;
    buttonBuy_->setEnabled(!problem);
    const QColor sideColour = IssueSaleSideTable::of(side()).quickColour;
    // An order type without a valid colour of its own falls back to the side's colour, for the
    // first button and the second alike.
    const QColor first = orderTypes_.isEmpty() || !orderTypes_.first().colour.isValid() ? sideColour
                                                                                        : orderTypes_.first().colour;
    buttonBuy_->setBackgroundColor(problem ? kDisabledGrey : first);
    // A second order type's button follows the same rule; the close button always works.
    if (orderTypes_.size() > 1) {
        const QColor second = orderTypes_.at(1).colour.isValid() ? orderTypes_.at(1).colour : sideColour;
        buttonCancel_->setEnabled(!problem);
        buttonCancel_->setBackgroundColor(problem ? kDisabledGrey : second);
        buttonCancel_->setTitleColor(Qt::white);
        Layer::of(buttonCancel_)->setBorderWidth(0);
    }
}

void IssueSale_QuickOrderVC::buttonBuyOrderClick()
{
    placeOrder(orderTypes_.isEmpty() ? QString() : orderTypes_.first().type);
}

void IssueSale_QuickOrderVC::secondButtonClick()
{
    if (orderTypes_.size() > 1) placeOrder(orderTypes_.at(1).type);
    else buttonCancelClick();
}

// Takes the order as far as the confirmation card; nothing is sent from here. Each check may stop
// it, and the cheap ones come before the rules that need the commodity row.
void IssueSale_QuickOrderVC::placeOrder(const QString& orderType)
{
    if (base_.orderLock().isLocked()) return;   // one order at a time
    // Comes before the texts are read, so the ticket is made from fields whose editing has ended.
    InputViews::endEditing(this);
    // Checked against the commodity's row: without it nothing is judged.
    if (!base_.mayConfirm()) return;
    const IssueSaleOrderTicket ticket{order_.commodityID, priceTF_->text(), quantityTF_->text(), bsQuantityLabel_->text(),
                                      orderType, QString()};
    // The result is the text key of the first rule broken, and an empty one means the ticket
    // passed. That is why text() is applied to it before it is shown.
    const QString failure =
        IssueSaleOrderRules::firstFailure(IssueSaleOrderRules::Screen::QuickOrder, side(), ticket, info_.get());
    if (!failure.isEmpty()) {
        IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    QPointer<IssueSale_QuickOrderVC> self(this);
    // Holds the panel weakly, because a profile's hook may call it later, when the trader has
    // already closed the panel.
    const auto confirm = [self](const IssueSaleOrderTicket& ticket, OverlayPage*) {
        if (!self || self->isClosed()) return;
        // Kept in the panel since submitOrder and successText take no ticket and read the type
        // from here.
        self->orderType_ = ticket.orderType;
        auto* card = IssueSaleOrderRules::confirmation(
            self->issueProfile().module.bundle(), IssueSaleOrderHooks::of(self->issueProfile()), self->side(),
            self->info_ ? self->info_->commodityName : QString(), self->order_.commodityID, ticket, [self] {
                if (self) self->submitOrder();
            });
        ConfirmationSession::bind(card, self->issueProfile().module);
        MainWindow* window = MainWindow::keyWindow();
        // The card has no owner until it is presented, so it is deleted by hand when there is no
        // window or no root controller to show it.
        if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
        else delete card;
    };
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
    // With a hook, the card appears only once the hook calls confirm, and it may pass on a ticket
    // with another order type. If it never calls, no order follows.
    if (hooks.beforeConfirm) hooks.beforeConfirm(IssueSaleOrderScreen::QuickOrder, side(), ticket, this, confirm);
    else confirm(ticket, nullptr);
}

// Called from the confirmation card. The answer goes to a handler that holds copies of the
// profile, sender name and success text, taken before sending, so that it can report the outcome
// even when the panel no longer exists.
void IssueSale_QuickOrderVC::submitOrder()
{
    // The card may outlast the panel's session, so both the transport and the open state are
    // checked again before the request is built.
    const std::shared_ptr<HttpTrade> http = base_.httpTrade();
    if (!http || isClosed()) return;
    auto r = issueProfile().makeRecord<IssueSale_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    IssueSaleOrderRules::fillOrderRequest(
        *r, IssueSaleOrderHooks::of(issueProfile()), side(), order_.traderID, order_.sessionID, order_.commodityID,
        {order_.commodityID, priceTF_->text(), quantityTF_->text(), QString(), orderType_, QString()});
    // The GUI thread never waits for the exchange: the screen stays locked until the
    // order's own outcome instead.
    // The trader may close the panel while the order is out: its answer still reaches him.
    // The transport is the panel's own and would go with it: the order holds it until the
    // answer is in.
    base_.orderLock().sendOutliving<IssueSale_OrderSubmitResponseVO>(
        http, std::shared_ptr<const IssueSale_OrderSubmitRequestVO>(std::move(r)), this,
        std::function<void(TypedReply<IssueSale_OrderSubmitResponseVO>, IssueSale_QuickOrderVC*)>(
            [profile = issueProfile(), sender = objectName(),
             success = successText()](TypedReply<IssueSale_OrderSubmitResponseVO> reply, IssueSale_QuickOrderVC* panel) {
                // The panel pointer is null once the panel is deleted, and a closed panel may
                // still exist for a while; in both cases the outcome is told without it below.
                if (panel && !panel->isClosed()) {
                    if (reply.ok()) panel->orderAnswered(*reply.reply);
                    else panel->orderFailed(*reply.error);
                    return;
                }
                IssueSaleOrderRules::tellOrderWithoutScreen(profile, sender, reply.ok() ? nullptr : &*reply.error,
                                                            reply.reply.get(), success);
            }),
        // The quantity goes: the order may stand, and a second tap must not place it again.
        [this] { quantityTF_->clear(); });
}

QString IssueSale_QuickOrderVC::successText() const
{
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
    // Uses the type of the order last confirmed, so it has to be read after the confirmation has
    // stored orderType_.
    return hooks.successText ? hooks.successText(orderType_) : text(QStringLiteral("orderSuccess"));
}

// Handles an answer that did arrive. Whether its code means success is the profile's decision, so
// zero need not be the only accepted value.
void IssueSale_QuickOrderVC::orderAnswered(const IssueSale_OrderSubmitResponseVO& reply)
{
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    if (!issueProfile().tradeReplyAccepted(code)) {
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), reply.result->retMessage);
        // A refusal leaves this method here: no change is announced, and the reply goes to base_
        // with its code and message.
        base_.refuse(&reply, code, reply.result->retMessage);
        return;
    }
    // The order lists hear of it as they do of the order form's orders.
    IssueSaleOrderRules::announceOrderChange(issueProfile(), this);
    // The success waits its turn behind an alert already up (a check, a refusal) like every
    // outcome of the module.
    QPointer<IssueSale_QuickOrderVC> self(this);
    ModuleAlerts::showChoice(issueProfile().module.moduleKey(), AlertCause::outcome(), text(QStringLiteral("promptInfo")),
                             successText(), text(QStringLiteral("confirmButtonTitile")), QString(), [self] {
                                 // The alert may wait behind others and be answered much later, so
                                 // the panel is checked again before its fields are touched.
                                 if (!self || self->isClosed()) return;
                                 self->queryQuantity();
                                 self->priceTF_->setText(QString());
                                 self->quantityTF_->setText(QString());
                                 self->bsQuantityLabel_->setText(QString());
                                 self->buttonBuy_->setBackgroundColor(kDisabledGrey);
                                 self->base_.close();
                             }, {});
}

// Handles a send that brought no answer. LostAnswer decides first whether the order may have
// reached the exchange; only errors it does not claim are reported as plain transport failures.
void IssueSale_QuickOrderVC::orderFailed(const QorvError& error)
{
    const IssueSale_ProcessErrorTool tool(issueProfile());
    // After the order went out whole its outcome is unknown: said so, never a retry; the
    // panel goes with what it held, and the pages ask again.
    QPointer<IssueSale_QuickOrderVC> self(this);
    const bool lost = LostAnswer::handle(
        error, issueProfile().module,
        {objectName(),
         [self] {
             if (self) self->base_.close();
         },
         [&](const QString& text) { tool.processNSError(AlertCause::outcome(), &error, text); },
         LostAnswer::postRequery(issueProfile().module, issueProfile().notificationName("broadcast_order_status"), this)});
    // The lost case has been dealt with completely, so a second message and a second close are
    // avoided.
    if (lost) return;
    const QString transport = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), transport);
    tool.processNSError(AlertCause::outcome(), &error, transport);
    base_.close();
}

void IssueSale_QuickOrderVC::buttonCancelClick()
{
    base_.close();
}

// Places everything by hand from the current width. With a width of 300, half is 135: the order
// button covers 10 to 145 and the second one 155 to 290, with a gap of 10 between them.
void IssueSale_QuickOrderVC::resizeEvent(QResizeEvent* event)
{
    if (event) IssueSale_BaseViewController::resizeEvent(event);
    const qreal w = width(), half = (w - 30) / 2;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) {
        // A very narrow panel would give negative widths, which are cut to 0 here for all widgets.
        View::setFrame(v, QRectF(x, y, std::max<qreal>(0, width), height));
    };
    place(background_, 5, 0, w - 10, 236);
    // The header: the commodity on the left, whose panel it is on the right. The trader's
    // line takes the room its text wants first (with two traders logged on it is what tells
    // their panels apart), leaving the commodity a third at least; a line that still does
    // not fit is set smaller, never cut.
    const qreal inner = w - 30;
    const qreal userNeed = QFontMetricsF(userLabel_->labelFont()).horizontalAdvance(userLabel_->text()) + 2;
    // At a width of 300, inner is 270 and the trader's line gets between 135 and 180: a need of
    // 160 leaves the commodity 110, and a need of 250 is held at 180, leaving 90. The inner min
    // matters below a width of 30, where half exceeds two thirds of the negative inner and
    // std::clamp would get its bounds in the wrong order.
    const qreal userWidth = std::clamp(userNeed, std::min(half, inner * 2 / 3), inner * 2 / 3);
    userLabel_->setAdjustsFontSizeToFitWidth(true);
    place(commodityLabel_, 10, 4, inner - userWidth, 24);
    place(userLabel_, 20 + inner - userWidth, 4, userWidth, 24);
    place(priceTF_, 10, 34, w - 20, 32);
    const QFontMetricsF metrics(lowBtn_->titleFont());
    // Each limit key is as wide as its title plus 10, up to this room: 110 at a width of 300. The
    // upper limit's key is set from the right edge, so its left edge moves with its title.
    const qreal room = (w - 20) * 0.5 - 30;
    place(lowBtn_, 10, 70, std::min(room, metrics.horizontalAdvance(lowBtn_->title()) + 10), 20);
    const qreal highWidth = std::min(room, metrics.horizontalAdvance(highBtn_->title()) + 10);
    place(highBtn_, w - 10 - highWidth, 70, highWidth, 20);
    place(subBtn_, 10, 96, 32, 32);
    // The quantity field fills the space between the two 32 wide stepper keys and leaves 2 on
    // either side: at a width of 300 it runs from 44 to 256, with the plus key starting at 258.
    place(quantityTF_, 44, 96, w - 88, 32);
    place(addBtn_, w - 42, 96, 32, 32);
    place(caption_, 10, 134, 90, 20);
    place(bsQuantityLabel_, 100, 134, w - 110, 20);
    place(buttonBuy_, 10, 164, half, 34);
    place(buttonCancel_, 20 + half, 164, half, 34);
}

} // namespace qorv
