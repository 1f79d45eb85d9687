/*
 * Runs the order entry cell for one side of an issue sale, from filling the fields to showing the
 * order's outcome. Picking a price from a limit button, a depth row or the module's quote area
 * fills the price field and then asks for the quantity on offer. An order tap passes checks, an
 * optional module step and a confirmation card before one locked request goes out. Quotes reach
 * the form through notifications and through a direct query when the commodity changes, and both
 * end in one method that accepts only the commodity in info_. Counters mark the latest query, so
 * answers to older ones are dropped.
 */
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/DepthLayout.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/OverlayHost.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "platform/MainQueue.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <algorithm>

namespace qorv {

using namespace IssueSaleColours;

namespace {

// The field is created under its parent widget, so the cell keeps a plain pointer and its
// destructor deletes none of these controls.
TextField* issueFormField(QWidget* parent, const QColor& border)
{
    auto* f = new TextField(parent);
    f->setAlignment(Qt::AlignCenter);
    Layer::of(f)->setBorderWidth(1);
    Layer::of(f)->setBorderColor(border);
    Layer::of(f)->setMasksToBounds(true);
    return f;
}

// Left alignment suits resizeEvent, which sizes the limit buttons from the width of a title plus a
// small margin.
Button* issueLimitButton(QWidget* parent)
{
    auto* b = new Button(parent);
    QFont f = b->titleFont();
    f.setPixelSize(11);
    b->setTitleFont(f);
    b->setContentAlignment(Qt::AlignLeft);
    return b;
}

} // namespace

// The base class is initialised before the members, so it reads profile.module while the argument
// is still intact; only then is the profile moved into profile_. Code in the body has to use
// profile_, since the parameter has been emptied by that time.
IssueSale_OrderFormCell::IssueSale_OrderFormCell(IssueSaleProfile profile, IssueSaleSide side, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("BuyOrderTableViewCell")), parent),
      profile_(std::move(profile)), side_(IssueSaleSideTable::of(side))
{
    setObjectName(profile_.module.className(side_.formRole));
    setSelectionStyle(SelectionStyle::None);
    const QColor border = side_.formBorder;
    commodityTF_ = issueFormField(this, border);
    commodityTF_->setPlaceholderText(text(QStringLiteral("commodityID")));
    nameTF_ = issueFormField(this, border);
    nameTF_->setReadOnly(true);
    nameTF_->setPlaceholderText(text(QStringLiteral("issueCommodityName")));
    priceTF_ = issueFormField(this, border);
    priceTF_->setKeyboardType(TextField::KeyboardType::DecimalPad);
    quantityTF_ = issueFormField(this, border);
    lowBtn_ = issueLimitButton(this);
    highBtn_ = issueLimitButton(this);
    minusBtn_ = new Button(QStringLiteral("-"), this);
    plusBtn_ = new Button(QStringLiteral("+"), this);
    for (Button* b : {minusBtn_, plusBtn_}) {
        b->setBackgroundColor(border);
        b->setTitleColor(Qt::white);
    }
    bsQuantityLabel_ = new Label(this);
    bsQuantityLabel_->setTextColor(kLevelGrey);
    submitBtn_ = new Button(this);
    submitBtn_->setTitleColor(Qt::white);
    // submitBtn_ has to be at index 0 before layOutOrderButtons runs, because that method reuses
    // it for the first button and appends only the further ones.
    orderButtons_.append(submitBtn_);
    clearBtn_ = new Button(text(QStringLiteral("clear")), this);
    Layer::of(clearBtn_)->setBorderWidth(1);
    Layer::of(clearBtn_)->setBorderColor(kBorderGrey);
    clearBtn_->setTitleColor(kLevelGrey);
    depthTable_ = new TableView(this);
    Layer::of(depthTable_)->setBorderWidth(1);
    Layer::of(depthTable_)->setBorderColor(kBorderGrey);
    // The table does not scroll, so resizeEvent gives it the full height of both sides: with 3
    // rows a side that is 6 times kRowHeight.
    depthTable_->setScrollEnabled(false);
    depthTable_->setDataSource(this);
    news_ = new IssueSale_BuyOrderNewsView(profile_, this);
    // A module may supply its own quote board. A price tapped there takes the same path as a depth
    // row: convert, fill the price field, then ask for the quantity.
    if (const auto& area = IssueSaleOrderHooks::of(profile_).quoteArea) {
        QPointer<IssueSale_OrderFormCell> self(this);
        quoteArea_ = area(this, [self](const QString& price) {
            if (!self) return;
            // The board shows its quotes as received; the field takes the number.
            const std::optional<QString> field =
                FieldFigure::price(price, IssueSaleOrderHooks::of(self->profile_).priceDecimals);
            if (!field) return;
            self->priceTF_->setText(*field);
            self->searchBSQuanrity();
        });
        // The module's quotes stand in for the depth and the summary.
        depthTable_->hide();
        // Hidden views are still alive and still fed by updataCommodityData, so the rest of the
        // class needs no null checks on news_ or depthTable_.
        news_->hide();
    }

    // The price takes at most two decimals behind one point; the quantity's keypad keeps
    // what is typed into its field to whole numbers.
    OrderInputFilter::attach(priceTF_, OrderInputFilter::Field::Price);
    // The keypad is kept as a member because showQuantity later hands it the quantity the server
    // reported.
    keypad_ = new IssueSale_PriceNumberKeyboardViewTool(quantityTF_, 0, {}, profile_.module.bundle());
    keypad_->setDeleteRepeatMs(IssueSaleOrderHooks::of(profile_).deleteRepeatMs);
    keypad_->releaseEditingRole();
    InputViews::setInputView(quantityTF_, keypad_);

    // This needs submitBtn_ to exist and to be listed in orderButtons_, and it must run once only:
    // a second call would append the buttons and their types again and connect the first button
    // twice.
    layOutOrderButtons();
    connect(clearBtn_, &Button::clicked, this, &IssueSale_OrderFormCell::clearClicked);
    connect(minusBtn_, &Button::clicked, this, &IssueSale_OrderFormCell::subtractsButtonClick);
    connect(plusBtn_, &Button::clicked, this, &IssueSale_OrderFormCell::addButtonClick);
    connect(lowBtn_, &Button::clicked, this, &IssueSale_OrderFormCell::downstopclick);
    connect(highBtn_, &Button::clicked, this, &IssueSale_OrderFormCell::upstopclick);
    FormKeys::setSubmit(this, submitBtn_);

    // Busy exactly while the form's own order is out.
    orderLock_.setOnChange([this](bool locked) {
        if (locked) showBusy();
        else hideBusy();
    });

    QPointer<IssueSale_OrderFormCell> self(this);
    // Notifications arrive on workers, which post through the untyped guard: reading the
    // typed pointer there casts to this class, undefined while its destructor runs here.
    const QPointer<QObject> guard(this);
    // The posted step uses self without a test of its own. It relies on the guard given to
    // MainQueue::post to drop the step when the cell has gone, so the guard must stay with it.
    observers_.append(ModuleNotifications::observe(
        profile_.module, profile_.commodityQuotationNotification(), this, [self, guard](const Notification& n) {
            const auto* reply = n.objectAs<std::shared_ptr<IssueSale_CommodityDataQueryResponseVO>>();
            if (!reply || !*reply) return;
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            // Copying the shared pointer keeps the reply alive until the main thread gets to it,
            // after the notification that carried it has ended.
            const std::shared_ptr<const IssueSale_CommodityDataQueryResponseVO> quote = *reply;
            MainQueue::post(guard, [self, quote] { self->updataCommodityData(quote); });
        }));
    observers_.append(ModuleNotifications::observe(profile_.module, profile_.tradeDayChangedNotification(), this,
                                                   [self, guard](const Notification& n) {
                                                       QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
                                                       MainQueue::post(guard, [self] { self->tradeDayChanged(); });
                                                   }));
    // Three rows a side from the start.
    rows_ = 3;
    // The row count has to be set before the reload, since captions and level lookup are both
    // computed from rows_.
    depthTable_->reloadData();
    VCviewWillAppear();
}

IssueSale_OrderFormCell::~IssueSale_OrderFormCell()
{
    // The observers go first, so that a notification arriving during the rest of the destruction
    // finds no registration for this cell.
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
    hideBusy();
    // The thread is shared by both forms; the page that shows next starts it again. A
    // module's quote area lets its own source go with its view.
    if (!quoteArea_.view)
        if (const auto m = memory()) m->stopQuotationThread();
}

// Builds the order buttons from the module's hook, or a single default one. orderButtons_ and
// buttonTypes_ run in parallel: with two buttons, index 1 is the added button and its type, and
// the same index is what its click passes to orderButtonTapped.
void IssueSale_OrderFormCell::layOutOrderButtons()
{
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    IssueSaleOrderButtons layout;
    if (hooks.formButtons) {
        const auto m = memory();
        // Without live memory the hook receives an empty TraderVO, so a formButtons hook has to
        // cope with a trader that has no data.
        layout = hooks.formButtons(side_.side, m ? m->session()->mainTrader : TraderVO());
    }
    if (layout.buttons.isEmpty()) {
        // One button of the module's first order type (or none).
        const QList<IssueSaleOrderType>& types = hooks.orderTypes;
        // The default button carries an empty type of its own, so tapping it leaves orderType_ at
        // the initial type set just below.
        layout.buttons = {{text(types.isEmpty() ? QStringLiteral("order") : types.first().titleKey), side_.confirmColour,
                           QString()}};
        layout.initialType = types.isEmpty() ? QString() : types.first().type;
    }
    orderType_ = layout.initialType;
    for (int i = 0; i < layout.buttons.size(); ++i) {
        const IssueSaleOrderButton& b = layout.buttons.at(i);
        Button* button = i == 0 ? submitBtn_ : new Button(this);
        if (i > 0) {
            button->setTitleColor(Qt::white);
            orderButtons_.append(button);
        }
        button->setTitle(b.title);
        button->setBackgroundColor(b.colour);
        buttonTypes_.append(b.setsType);
        connect(button, &Button::clicked, this, [this, i] { orderButtonTapped(i); });
    }
}

// The page is cancelled before the pointer is cleared. Afterwards counterpart_ is null, so the
// next page handed over by the module step is recognised as a new one.
void IssueSale_OrderFormCell::dropCounterpart()
{
    if (counterpart_) counterpart_->cancel();
    counterpart_.clear();
}

// Gives null both when no memory exists for the profile and when it has been disposed of. Callers
// ask again at each use instead of storing the result, because the memory can go while the form is
// still shown.
std::shared_ptr<IssueSale_MemoryData> IssueSale_OrderFormCell::memory() const
{
    const auto m = IssueSale_MemoryData::existingFor(profile_);
    return m && !m->isDisposed() ? m : nullptr;
}

QString IssueSale_OrderFormCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

// Null can mean two things here: there is no live memory, or the store holds no row under this id.
// Callers that need to tell them apart must check memory() themselves.
IssueSale_OrderFormCell::Info IssueSale_OrderFormCell::storeCommodity(const QString& id) const
{
    const auto m = memory();
    if (!m) return nullptr;
    const auto dic = m->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    return dic->value(id);
}

// Tells the quote source which commodity to follow; without a picked commodity the id is null. A
// module quote area with a show function takes the place of the shared thread, which is then not
// touched.
void IssueSale_OrderFormCell::pointThread() const
{
    const QString id = info_ ? info_->commodityID : QString();
    if (quoteArea_.show) quoteArea_.show(id);
    else if (const auto m = memory()) m->quotationThread(id);
}

void IssueSale_OrderFormCell::VCviewWillAppear()
{
    // The shared thread follows the form about to be shown.
    pointThread();
}

// Brings the whole form in line with info_, so info_ must be set before the call. The sell side
// first swaps a holding row for the store's row, because limits and the previous clearing price
// are read from info_ further down.
void IssueSale_OrderFormCell::changeCommodituTD()
{
    if (side_.side == IssueSaleSide::Sell && info_ && !info_->commodityID.isNull()) {
        // A holding row handed in becomes the commodity row; a commodity that has left the
        // market is no longer offered for sale, and the form empties.
        info_ = storeCommodity(info_->commodityID);
        // The lookup also comes back empty when the memory has gone, and the form empties in that
        // case too.
        if (!info_) {
            commodityTF_->setText(QString());
            clearClicked();
            bsQuantityLabel_->setText(QString());
        }
    }
    const QString id = info_ ? info_->commodityID : QString();
    // An empty id leaves the commodity field as it is, so text typed by the trader survives a call
    // made without a picked commodity.
    if (!id.isEmpty()) commodityTF_->setText(id);
    const auto m = memory();
    nameTF_->setText(m && !id.isEmpty() ? m->getCommodityNameWith(id) : QString());
    pointThread();
    // The summary knows its commodity only after a quote has been accepted. While that quote is
    // for the same commodity the depth stays on screen; otherwise old levels are removed at once,
    // so they cannot be read as prices of the new commodity.
    if (!news_->commodityInfo() || news_->commodityInfo()->commodityID != id) {
        sellLevels_.clear();
        buyLevels_.clear();
        depthTable_->reloadData();
        news_->setCommodityInfo(nullptr);
        news_->setNewsPriceArray({});
        news_->reloadData();
        if (!id.isEmpty() && !quoteArea_.show) askQuote(id);
    }
    // Titles come before colours, and showLimits also covers the case without a commodity by
    // emptying the titles. The colours need a row, so they stay unchanged then.
    showLimits();
    if (info_) {
        highBtn_->setTitleColor(IssueSaleOrderRules::upperLimitColour(info_->spreadUpValue().value(), info_->prevClearValue().value()));
        lowBtn_->setTitleColor(IssueSaleOrderRules::lowerLimitColour(info_->spreadDownValue().value(), info_->prevClearValue().value()));
    }
}

// Asks once for a quote so the form need not wait for the next notification. Missing memory or a
// missing connection ends it silently.
void IssueSale_OrderFormCell::askQuote(const QString& commodityID)
{
    const auto m = memory();
    if (!m) return;
    const auto s = m->session();
    if (!s->httpTrade) return;
    std::shared_ptr<const IssueSale_CommodityDataQueryRequestVO> request =
        IssueSale_CommodityQuotationThread::quoteRequest(profile_, *s, commodityID);
    // The name is read now because the request is moved into sendAsync below, while the answer
    // still needs it to judge its return code.
    const QString protocol = request->getProtocolName();
    // Only the latest commodity's answer is shown; refusals are the thread's to report.
    const quint64 query = ++quoteQuery_;
    // Suppose commodity A is asked as query 1 and B as query 2. If A's answer comes last, 1 no
    // longer equals quoteQuery_ and the answer is dropped.
    QPointer<IssueSale_OrderFormCell> self(this);
    s->httpTrade->sendAsync<IssueSale_CommodityDataQueryResponseVO>(
        std::move(request), LifetimeGuard(this), [self, query, protocol](TypedReply<IssueSale_CommodityDataQueryResponseVO> reply) {
            if (!self || query != self->quoteQuery_ || !reply.ok()) return;
            const auto& result = reply->result;
            // The code's text is tested before the code is read, so a reply that carries no code
            // at all is not taken for a success.
            if (!result || result->retCodeText.isNull() || !self->profile_.isSuccess(protocol, result->retCode())) return;
            self->updataCommodityData(reply.reply);
        });
}

void IssueSale_OrderFormCell::showLimits()
{
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    const auto limit = [&](double value) {
        return IssueSaleOrderRules::limitText(value, hooks.priceDecimals, hooks.limitsFloorAtZero);
    };
    highBtn_->setTitle(info_ ? limit(info_->spreadUpValue().value()) : QString());
    lowBtn_->setTitle(info_ ? limit(info_->spreadDownValue().value()) : QString());
    // The limit buttons are as wide as their text, so a new title needs a new layout. The null
    // event tells resizeEvent that no real resize took place.
    resizeEvent(nullptr);
}

// Swaps info_ for the row in the current commodity list, since the old row still holds the earlier
// limits. If the picked commodity is not in the list, the first one takes its place; an empty list
// changes nothing.
void IssueSale_OrderFormCell::tradeDayChanged()
{
    const auto m = memory();
    if (!m) return;
    const auto list = m->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
    if (list->isEmpty()) return;
    Info picked = list->first();
    for (const auto& row : *list)
        if (info_ && row->commodityID == info_->commodityID) {
            picked = row;
            break;
        }
    info_ = picked;
    commodityTF_->setText(info_->commodityID);
    nameTF_->setText(info_->commodityName);
    pointThread();
    showLimits();
}

// Empties the price and the quantity but keeps the commodity, so the trader can go on with the
// same one. The clear button, a sent order and failed requests share this path.
void IssueSale_OrderFormCell::clearClicked()
{
    priceTF_->setText(QString());
    quantityTF_->setText(QString());
}

// The name field is left out because it is read-only.
void IssueSale_OrderFormCell::hideKeyBoard()
{
    for (TextField* f : {commodityTF_, priceTF_, quantityTF_}) InputViews::resignFirstResponder(f);
}

// Reads the fields afresh on each call. submitOrder builds its ticket here again after the
// confirmation, so pickNumbers_ and orderType_ must already hold the values meant for that order.
IssueSaleOrderTicket IssueSale_OrderFormCell::ticket() const
{
    return {commodityTF_->text(), priceTF_->text(), quantityTF_->text(), bsQuantityLabel_->text(), orderType_,
            pickNumbers_};
}

// Asks the server how much can be traded for what the form holds. It returns silently when the
// commodity is empty, or when this side's answer depends on a price and none is given, so callers
// may call it after any change.
void IssueSale_OrderFormCell::searchBSQuanrity()
{
    if (commodityTF_->text().isEmpty()) return;
    if (side_.quantityQueryNeedsPrice && priceTF_->text().isEmpty()) return;
    const auto m = memory();
    if (!m) return;
    const auto s = m->session();
    if (!s->httpTrade) return;
    auto r = profile_.makeRecord<IssueSale_QueryBSQuantityRequestVO>(QStringLiteral("QueryBSQuantityRequestVO"));
    r->userID = s->traderID;
    r->sessionID = s->sessionText();
    r->commodityID = commodityTF_->text();
    r->price = priceTF_->text();
    r->direction = side_.sign;
    // Only the latest query's answer is shown, and only while the form still holds what it
    // asked about: a maximum of the commodity (or, where it depends on it, the price) the
    // trader has left would offer another commodity's quantity.
    const quint64 query = ++quantityQuery_;
    const QString askedCommodity = r->commodityID, askedPrice = r->price;
    QPointer<IssueSale_OrderFormCell> self(this);
    s->httpTrade->sendAsync<IssueSale_QueryBSQuantityResponseVO>(
        std::shared_ptr<const IssueSale_QueryBSQuantityRequestVO>(std::move(r)), LifetimeGuard(this),
        [self, query, askedCommodity, askedPrice](TypedReply<IssueSale_QueryBSQuantityResponseVO> reply) {
            // Only a successful answer is compared with the fields. A failure of the latest query
            // is reported even if the trader has changed the fields since, and requestFailed then
            // empties price and quantity.
            if (!self || query != self->quantityQuery_) return;
            if (reply.ok() && (self->commodityTF_->text() != askedCommodity
                               || (self->side_.quantityQueryNeedsPrice && self->priceTF_->text() != askedPrice)))
                return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->requestFailed(*reply.error, false);
        });
}

void IssueSale_OrderFormCell::showQuantity(const IssueSale_QueryBSQuantityResponseVO& reply)
{
    // Any code but 0 changes nothing: the label keeps its last text.
    if (!reply.result || reply.result->retCodeText.isNull() || reply.result->retCode() != 0) return;
    // A quantity that does not read (a reply's "NaN") is unknown: "--", and nothing to offer.
    const Figure quantity = Figure::readSent(reply.result->quantity);
    // This label is more than display: ticket() and the plus button read its text back. A change
    // to its format therefore affects the order checks and the quantity steps as well.
    bsQuantityLabel_->setText(quantity.known() ? quantity.wholeText() : AmountFormat::figureOrDash(reply.result->quantity));
    keypad_->setStorehouseFigure(quantity);
}

void IssueSale_OrderFormCell::subtractsButtonClick()
{
    quantityTF_->setText(OrderInputFilter::quantityDown(quantityTF_->text()));
}

// The label's text goes along with the field's, so the step up can take the reported quantity into
// account; the step down works from the field alone.
void IssueSale_OrderFormCell::addButtonClick()
{
    quantityTF_->setText(IssueSaleOrderRules::plusQuantity(quantityTF_->text(), bsQuantityLabel_->text()));
}

// The price is taken from the button's title, so the field gets the limit as shown, with the
// module's number of decimals. An empty title, as left when no commodity is picked, gives no price
// either.
void IssueSale_OrderFormCell::downstopclick()
{
    // A limit that did not read is titled "--": no price to take, none to ask at.
    const std::optional<QString> price = FieldFigure::figure(lowBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    // The query reads the price field, so it has to follow the assignment.
    searchBSQuanrity();
}

void IssueSale_OrderFormCell::upstopclick()
{
    // A limit that did not read is titled "--": no price to take, none to ask at.
    const std::optional<QString> price = FieldFigure::figure(highBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    searchBSQuanrity();
}

// Section 0 holds the sell side and section 1 the buy side. levelAt returns null for a row without
// a level, and such a tap changes nothing.
void IssueSale_OrderFormCell::depthRowTapped(const IndexPath& indexPath)
{
    const Level level = levelAt(indexPath);
    // A level without a price above 0 that reads (shown "--") fills nothing.
    const std::optional<QString> price =
        level ? FieldFigure::price(indexPath.section == 0 ? level->sellPrice : level->buyPrice,
                                   IssueSaleOrderHooks::of(profile_).priceDecimals)
              : std::nullopt;
    if (!price) return;
    priceTF_->setText(*price);
    searchBSQuanrity();
}

// Submitting without naming a button counts as a tap on the first one.
void IssueSale_OrderFormCell::orderSubmitClicked()
{
    orderButtonTapped(0);
}

// Takes an order from the tap to the confirmation card; nothing is sent until the card is
// confirmed. The lock is tested first because it is held from sending until the answer, and a
// second tap in that time must not start another order.
void IssueSale_OrderFormCell::orderButtonTapped(int index)
{
    if (orderLock_.isLocked()) return;   // one order at a time
    hideKeyBoard();
    const QString failure =
        IssueSaleOrderRules::firstFailure(IssueSaleOrderRules::Screen::Form, side_.side, ticket(), info_.get());
    // A failed check names a text key. The tap ends here, before the order type or the held
    // listings change.
    if (!failure.isEmpty()) {
        IssueSale_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    // A button with a type of its own sets it for this order and the ones after.
    if (!buttonTypes_.value(index).isEmpty()) orderType_ = buttonTypes_.at(index);
    QPointer<IssueSale_OrderFormCell> self(this);
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    // A module step may call this later, so it checks that the cell still exists. It works from
    // the ticket passed in, which can carry listing choices the form does not have yet.
    const auto confirm = [self](const IssueSaleOrderTicket& t, OverlayPage* kept) {
        if (!self) return;
        // Each pass through the step replaces the held choice, so an order names only the
        // listings chosen for it.
        self->pickNumbers_ = t.pickNumbers;
        // The step may hand back the page already held; cancelling that one would close a page
        // still in use. A different page, or null, means the earlier one is finished and has to be
        // cancelled.
        if (kept != self->counterpart_) {
            self->dropCounterpart();
            self->counterpart_ = kept;
        }
        const IssueSaleOrderHooks& h = IssueSaleOrderHooks::of(self->profile_);
        auto* card = IssueSaleOrderRules::confirmation(
            self->profile_.module.bundle(), h, self->side_.side, self->info_ ? self->info_->commodityName : QString(),
            self->info_ ? self->info_->commodityID : t.commodityText, t, [self] {
                if (self) self->submitOrder();
            });
        ConfirmationSession::bind(card, self->profile_.module);
        MainWindow* window = MainWindow::keyWindow();
        // Presenting hands the card to the controller. With no window or no root controller nobody
        // would take it over, so it is deleted here.
        if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
        else delete card;
    };
    // Without a module step the ticket goes straight to the confirmation, with null for the page,
    // so a page held from before is dropped.
    if (hooks.beforeConfirm) hooks.beforeConfirm(IssueSaleOrderScreen::Form, side_.side, ticket(), this, confirm);
    else confirm(ticket(), nullptr);
}

// Runs once the card is confirmed. Memory and connection are looked up again because the session
// may have ended while the card was open; in that case no request goes out.
void IssueSale_OrderFormCell::submitOrder()
{
    const auto m = memory();
    if (!m) return;
    const auto s = m->session();
    if (!s->httpTrade) return;
    auto r = profile_.makeRecord<IssueSale_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    IssueSaleOrderRules::fillOrderRequest(*r, IssueSaleOrderHooks::of(profile_), side_.side, s->traderID, s->sessionText(), commodityTF_->text(), ticket());
    // The order's answer reaches the trader even once the page has gone.
    orderLock_.sendOutliving<IssueSale_OrderSubmitResponseVO>(
        *s->httpTrade, std::shared_ptr<const IssueSale_OrderSubmitRequestVO>(std::move(r)), this,
        std::function<void(TypedReply<IssueSale_OrderSubmitResponseVO>, IssueSale_OrderFormCell*)>(
            [profile = profile_, sender = objectName(),
             success = successText()](TypedReply<IssueSale_OrderSubmitResponseVO> reply, IssueSale_OrderFormCell* cell) {
                // The cell pointer is null when the form has been destroyed in the meantime. For
                // that case the profile, the sender's name and the success text were copied when
                // the order was sent, since members can no longer be read.
                if (cell) {
                    if (reply.ok()) cell->orderAnswered(*reply.reply);
                    else cell->requestFailed(*reply.error, true);
                    return;
                }
                IssueSaleOrderRules::tellOrderWithoutScreen(profile, sender, reply.ok() ? nullptr : &*reply.error,
                                                            reply.reply.get(), success);
            }),
        // The form empties: the order may stand.
        [this] { clearClicked(); });
}

// A module's own text has priority and depends on the order type. Otherwise the key "orderSuccess"
// is looked up, after passing through the module's key mapping if there is one.
QString IssueSale_OrderFormCell::successText() const
{
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    if (hooks.successText) return hooks.successText(orderType_);
    return text(hooks.textKey ? hooks.textKey(QStringLiteral("orderSuccess")) : QStringLiteral("orderSuccess"));
}

void IssueSale_OrderFormCell::orderAnswered(const IssueSale_OrderSubmitResponseVO& reply)
{
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    if (!profile_.tradeReplyAccepted(code)) {
        // The fields stay for a corrected order.
        if (IssueSaleOrderHooks::of(profile_).choiceDroppingCodes.contains(code)) {
            // Some codes mean the chosen listings can no longer be used. The choice is dropped in
            // the callback given to the alert, which tests self because the form may be gone by
            // then. Other refusals keep the choice for another try.
            QPointer<IssueSale_OrderFormCell> self(this);
            IssueSale_ProcessErrorTool(profile_).processErrorResponse(AlertCause::outcome(), &reply, code, reply.result->retMessage, [self] {
                if (!self) return;
                self->pickNumbers_.clear();
                self->dropCounterpart();
            });
            return;
        }
        IssueSale_ProcessErrorTool(profile_).processErrorResponse(AlertCause::outcome(), &reply, code, reply.result->retMessage);
        return;
    }
    IssueSaleOrderRules::announceOrderChange(profile_, this);
    hideKeyBoard();
    // A quantity asked before the order no longer holds: its late answer is dropped.
    ++quantityQuery_;
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    const auto key = [&](const char* k) { return text(hooks.textKey ? hooks.textKey(QLatin1String(k)) : QLatin1String(k)); };
    // The text is built now, while orderType_ is still the type of this order; the alert may have
    // to wait behind another one.
    const QString message = successText();
    // The listings were taken: the choice and its page go.
    pickNumbers_.clear();
    dropCounterpart();
    // The success waits its turn behind an alert already up (a check, a refusal) like every
    // outcome of the module.
    QPointer<IssueSale_OrderFormCell> self(this);
    ModuleAlerts::showChoice(profile_.module.moduleKey(), AlertCause::outcome(), key("promptInfo"), message,
                             key("confirmButtonTitile"), QString(), [self] {
                                 if (!self) return;
                                 self->clearClicked();
                                 self->bsQuantityLabel_->setText(QStringLiteral(""));
                                 // By now clearClicked has emptied the price, so the query goes
                                 // out only on a side that can ask without one.
                                 if (self->side_.requeryAfterOrder) self->searchBSQuanrity();
                             }, {});
}

// Serves both the quantity query and the order. The order flag matters because only an order can
// have taken effect although its answer was lost; a failed query is simply reported.
void IssueSale_OrderFormCell::requestFailed(const QorvError& error, bool order)
{
    const QString transport = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), transport);
    const IssueSale_ProcessErrorTool tool(profile_);
    // An order that went out and lost its answer may stand: never a retry invitation; the
    // form forgets it and the pages query the holdings again.
    QPointer<IssueSale_OrderFormCell> self(this);
    const bool lost = order && LostAnswer::handle(error, profile_.module,
                                                  {objectName(),
                                                   [self] {
                                                       if (self) self->clearClicked();
                                                   },
                                                   [&](const QString& message) { tool.processNSError(AlertCause::outcome(), &error, message); },
                                                   LostAnswer::postRequery(profile_.module,
                                                                           profile_.notificationName("broadcast_order_status"),
                                                                           this)});
    // LostAnswer has then done the telling and the clearing itself, so a second alert here would
    // contradict the first.
    if (lost) return;
    tool.processNSError(AlertCause::outcome(), &error, transport);
    clearClicked();
}

bool IssueSale_OrderFormCell::isBusy() const
{
    return !busy_.isNull();
}

// Calling this twice shows one indicator. Disabling the cell blocks all its controls, not just the
// order buttons.
void IssueSale_OrderFormCell::showBusy()
{
    if (!busy_) busy_ = ProgressHUD::showLoading(this);
    setEnabled(false);
}

void IssueSale_OrderFormCell::hideBusy()
{
    // The indicator is deleted later by the event loop, but the pointer is cleared at once, so
    // isBusy answers false straight away. Without an indicator the call just enables the cell,
    // which lets the destructor use it too.
    if (busy_) busy_->deleteLater();
    busy_.clear();
    setEnabled(true);
}

// Both the notifications and the direct query deliver here, on the main thread. Only the first row
// of the reply is used, and a reply without rows leaves the display as it was.
void IssueSale_OrderFormCell::updataCommodityData(const std::shared_ptr<const IssueSale_CommodityDataQueryResponseVO>& reply)
{
    if (!reply || !reply->resultList || reply->resultList->commodityDataArray.isEmpty()) return;
    const std::shared_ptr<const IssueSale_CommodityDataInfo> row = reply->resultList->commodityDataArray.first();
    if (!row) return;
    QList<Level> levels;
    // Null entries are skipped, so the remaining levels move up and their position in the list
    // gives their depth.
    if (row->bslInfoList)
        for (const auto& l : row->bslInfoList->bslInfoArray)
            if (l) levels.append(l);
    // The best five are shown.
    if (levels.size() > DepthLayout::kMaxLevels) levels = levels.mid(0, DepthLayout::kMaxLevels);
    if (!info_ || row->commodityID != info_->commodityID) return;   // another commodity's quote
    // One level carries both its sell and its buy figures, so levelAt serves both sections from
    // this list, with the best level at index 0.
    buyLevels_ = levels;
    sellLevels_ = levels;
    std::reverse(sellLevels_.begin(), sellLevels_.end());
    const auto m = memory();
    // The store's row is preferred for the previous clearing price behind the change figure; info_
    // stands in when the store has no such row.
    const Info stored = storeCommodity(row->commodityID);
    const double prevClear = stored ? stored->prevClearValue().value() : info_->prevClearValue().value();
    const double change = IssueSaleOrderHooks::of(profile_).change(*row, prevClear);
    news_->setCommodityprevClear(info_->prevClearValue().value());
    news_->setCommodityInfo(row);
    news_->setNewsPriceArray({{row->lastValue().value(), change}, {row->highValue().value(), row->lowValue().value()}});
    news_->reloadData();
    // The row count grows but does not shrink. A reply with 5 levels raises it from 3 to 5, and a
    // later one with 2 keeps 5, so the table does not jump with each quote. Only growth reports a
    // new height, for 5 levels 10 times kRowHeight.
    const int wanted = std::max<int>(3, int(levels.size()));
    if (rows_ < wanted) {
        rows_ = wanted;
        if (reloadHeight_) reloadHeight_(qreal(levels.size()) * 2 * kRowHeight);
        resizeEvent(nullptr);
    }
    depthTable_->reloadData();
}

// Sell rows run from the deepest level down to the best, so the best sell price lies next to the
// best buy price. With 3 rows and 2 levels, sell row 0 asks for index 2 and stays empty, row 1
// shows index 1 and row 2 index 0.
IssueSale_OrderFormCell::Level IssueSale_OrderFormCell::levelAt(const IndexPath& indexPath) const
{
    // value() returns null for a row beyond the list, which the callers treat as an empty level.
    if (indexPath.section == 1) return buyLevels_.value(indexPath.row);
    // Row r carries the caption of level (rows - r): the level of that depth, when the
    // reply has it, so fewer levels than rows leave the deepest rows empty.
    const int level = rows_ - 1 - indexPath.row;
    return level >= 0 && level < buyLevels_.size() ? buyLevels_.at(level) : nullptr;
}

QWidget* IssueSale_OrderFormCell::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("buycell")));
    // Labels are created only for a new cell and found again by their tags. A reused cell still
    // shows its former row, so texts, colours and frames below must be set on every call.
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("buycell"));
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        for (int tag = 1; tag <= 3; ++tag) {
            auto* l = new Label(cell);
            QFont f = l->labelFont();
            f.setPixelSize(11);
            l->setLabelFont(f);
            l->setAdjustsFontSizeToFitWidth(true);
            View::setTag(l, tag);
        }
    }
    const bool sell = indexPath.section == 0;
    const Level level = levelAt(indexPath);
    auto* caption = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* price = static_cast<Label*>(View::viewWithTag(cell, 2));
    auto* quantity = static_cast<Label*>(View::viewWithTag(cell, 3));
    caption->setText(text(DepthLayout::captionKey(sell, indexPath.row, rows_)));
    caption->setTextColor(kLevelGrey);
    const QString p = level ? (sell ? level->sellPrice : level->buyPrice) : QString();
    const QString q = level ? (sell ? level->sellQuantity : level->buyQuantity) : QString();
    price->setText(IssueSaleOrderRules::levelPrice(p));
    quantity->setText(IssueSaleOrderRules::levelQuantity(q));
    // Price and quantity share a colour, chosen by comparing the price with the previous clearing
    // price; without a commodity the comparison uses 0.
    const QColor colour = IssueSaleOrderRules::priceColour(AmountFormat::readNumber(p), info_ ? info_->prevClearValue().value() : 0);
    price->setTextColor(colour);
    quantity->setTextColor(colour);
    const qreal w = table->width();
    // At a table width of 200 the caption covers 2 to 52, the price 52 to 136 and the quantity 140
    // to 198.
    View::setFrame(caption, QRectF(2, 0, w * 0.25, kRowHeight));
    View::setFrame(price, QRectF(2 + w * 0.25, 0, w * 0.42, kRowHeight));
    View::setFrame(quantity, QRectF(w * 0.7, 0, w * 0.3 - 2, kRowHeight));
    return cell;
}

// Places all controls in two columns. showLimits and updataCommodityData call it with null to lay
// out again at the same size, so only a real event may be passed to the base class.
void IssueSale_OrderFormCell::resizeEvent(QResizeEvent* event)
{
    if (event) TableViewCell::resizeEvent(event);
    // At a width of 350, left is 185 and right 150. The left column covers 10 to 195 and the right
    // one begins at 350 - 150 - 5 = 195, so the two meet without overlapping.
    const qreal w = width(), left = w * 4 / 7 - 15, right = w * 3 / 7;
    const qreal depth = qreal(rows_) * 2 * kRowHeight;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) {
        // A cell without a width yet gives a left of -15, so widths are held at 0 or more.
        View::setFrame(v, QRectF(x, y, std::max<qreal>(0, width), height));
    };
    place(commodityTF_, 10, 6, left * 0.45, 28);
    place(nameTF_, 14 + left * 0.45, 6, left * 0.55 - 4, 28);
    place(priceTF_, 10, 40, left, 28);
    const QFontMetricsF metrics(highBtn_->titleFont());
    // Both limit buttons take the width of the upper limit's title, but at most half the column,
    // so they cannot overlap.
    const qreal limitWidth = std::min(metrics.horizontalAdvance(highBtn_->title()) + 8, left * 0.5);
    place(lowBtn_, 10, 70, limitWidth, 18);
    place(highBtn_, 10 + left - limitWidth, 70, limitWidth, 18);
    place(minusBtn_, 10, 92, 28, 28);
    place(quantityTF_, 40, 92, left - 60, 28);
    place(plusBtn_, 10 + left - 28, 92, 28, 28);
    place(bsQuantityLabel_, 10, 124, left, 18);
    // The buttons follow the bottom edge, but not above 150, because the quantity label ends at
    // 124 + 18 = 142.
    const qreal buttons = std::max<qreal>(150, height() - 40);
    // The order buttons share the row with the clear button.
    const int count = int(orderButtons_.size()) + 1;
    // With one order button the count is 2, and a left of 185 gives (185 - 4) / 2 = 90.5 for each.
    // The clear button comes last, from 104.5 to 195, the end of the column.
    const qreal each = (left - 4 * (count - 1)) / count;
    for (int i = 0; i < count; ++i)
        place(i < count - 1 ? static_cast<QWidget*>(orderButtons_.at(i)) : clearBtn_, 10 + i * (each + 4), buttons, each, 32);
    if (quoteArea_.view) place(quoteArea_.view, w - right - 5, 6, right, quoteArea_.height);
    place(depthTable_, w - right - 5, 6, right, depth);
    // The summary takes the height left under the depth table, but at least 44, so more depth rows
    // push it down and shrink it only to that limit.
    place(news_, w - right - 5, 10 + depth, right, std::max<qreal>(44, height() - depth - 16));
}

} // namespace qorv
