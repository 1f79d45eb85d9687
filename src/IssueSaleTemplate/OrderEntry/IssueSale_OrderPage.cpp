/*
 * Runs the buy or the sell page as one table: an empty section, the order form as a single living
 * cell, and the trader's holdings. A hand-over or the remembered commodity waits in pendingInfo_
 * until the form's cell is drawn; picks from the list and taps on a holding go to the form
 * directly, through giveFormInfo. Holdings are asked on every showing and after trade notices, and
 * holdingsArrived redraws the rows. The commodity list, inputView_, is made only by the first such
 * answer, so the code before that must cope with its being null.
 */
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"

#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "IssueSaleTemplate/IssueSale_GuideOverlay.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ClockDelay.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <utility>

namespace qorv {

using namespace IssueSaleColours;

// The base is built first, so issueProfile() already answers with the profile moved into it when
// the form is made. The form is created once and its three fields are wired here for the page's
// whole life.
IssueSale_OrderPage::IssueSale_OrderPage(IssueSaleProfile profile, IssueSaleSide side, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), side_(IssueSaleSideTable::of(side)),
      form_(new IssueSale_OrderFormCell(issueProfile(), side, this)), table_(new TableView(this)),
      holdingQuery_(this, QStringLiteral("hold_query")), holdingQueryDelay_(new ClockDelay(this))
{
    setObjectName(issueProfile().module.className(side_.pageRole));
    table_->setDataSource(this);
    form_->setReloadHeight([this](qreal h) { VCreloadTableView(h); });
    TextField* code = form_->commodityIDTF();
    connect(code, &TextField::didBeginEditing, this, &IssueSale_OrderPage::codeFieldBegan);
    // textEdited comes from the user's typing and not from setText, so a code the page itself
    // writes into the field does not start a search in the list.
    connect(code, &QLineEdit::textEdited, this, [this, code] {
        if (inputView_) inputView_->TextChange(code);
    });
    // One handler serves the three fields; the field is captured because fieldEnded decides by
    // which one ended.
    for (TextField* f : {form_->commodityIDTF(), form_->priceTF(), form_->quantityTF()})
        connect(f, &TextField::didEndEditing, this, [this, f] { fieldEnded(f); });
    connect(form_->priceTF(), &TextField::didBeginEditing, this, [this] {
        if (inputView_) inputView_->hide();
    });
    connect(form_->quantityTF(), &TextField::didBeginEditing, this, [this] {
        if (inputView_) inputView_->hide();
    });
}

IssueSale_OrderPage::~IssueSale_OrderPage()
{
    // The form's fields end editing as the widgets go; their signals must not reach here.
    for (TextField* f : {form_->commodityIDTF(), form_->priceTF(), form_->quantityTF()}) f->disconnect(this);
}

// The key differs by trader, market and side, so each page remembers its own commodity. Trader T7
// in market 12 with the sign B gives IssueOrderVCCommodityIDT712___B. Reading and writing both
// build the key here; a changed pattern would no longer find what was stored before.
QString IssueSale_OrderPage::rememberedKey(const QString& traderID, const QString& marketID, const QString& side)
{
    return QStringLiteral("IssueOrderVCCommodityID%1%2___%3").arg(traderID, marketID, side);
}

// Null when no store exists or the one there is has been disposed. The store can go while the page
// still lives, so callers ask again each time and check the result instead of keeping it.
std::shared_ptr<IssueSale_MemoryData> IssueSale_OrderPage::memory() const
{
    const auto m = IssueSale_MemoryData::existingFor(issueProfile());
    return m && !m->isDisposed() ? m : nullptr;
}

// Null means either that there is no store or that the day's table lacks the id; callers treat
// both as a commodity that cannot be chosen.
IssueSale_OrderPage::Info IssueSale_OrderPage::storeCommodity(const QString& id) const
{
    const auto m = memory();
    return m ? m->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(id) : nullptr;
}

QString IssueSale_OrderPage::text(const QString& key) const
{
    return issueProfile().module.bundle().localizedString(key);
}

void IssueSale_OrderPage::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(QString());
    // Zero or less asks the holdings again at once; a positive value puts the query off by that
    // many milliseconds after the notice.
    const qint64 delay = IssueSaleOrderHooks::of(issueProfile()).holdingRequeryDelayMs;
    QPointer<IssueSale_OrderPage> self(this);
    const QPointer<QObject> guard(this);   // posts from workers without the typed cast
    const auto requery = [self, guard, delay](const Notification&) {
        // A notice may arrive on a worker thread, so the work is posted to the GUI thread. The
        // page can go between the post and the run, which is why self is tested again inside.
        MainQueue::post(guard, [self, delay] {
            if (!self) return;
            if (delay > 0) self->holdingQueryDelay_->schedule(delay, [self] { self->queryHoldingCommodityData(); });
            else self->queryHoldingCommodityData();
        });
    };
    // A module may name its own trade notice; an empty name falls back to the profile's.
    const QString tradeNotice = IssueSaleOrderHooks::of(issueProfile()).tradeNoticeNotification;
    ModuleNotifications::observe(issueProfile().module, tradeNotice.isEmpty() ? issueProfile().tradeNotification() : tradeNotice,
                                 this, requery);
    ModuleNotifications::observe(issueProfile().module, issueProfile().notificationName("broadcast_order_status"), this,
                                 requery);
    // A commodity change only redraws the table and asks no holdings: names and button visibility
    // are read from the store as each row is drawn.
    ModuleNotifications::observe(issueProfile().module, issueProfile().notificationName("Commodity_Change"), this,
                                 [self, guard](const Notification&) {
                                     MainQueue::post(guard, [self] { self->table_->reloadData(); });
                                 });
    table_->reloadData();
}

// Before the page is shown this only keeps the two values, and viewWillAppear picks them up. The
// quantity is the text as a holding's row shows it, not a number.
void IssueSale_OrderPage::takeCommodity(const QString& commodityID, const QString& sellVHolding)
{
    commondityID_ = commodityID;
    sellVHolding_ = sellVHolding;
    // Shown already, or on its way: the container hands over after the page's appearance
    // has put the remembered commodity in, so the hand-over applies now and wins.
    if (isAppeared() || appearanceState() == AppearanceState::Appearing) {
        // An id the day does not list leaves pendingInfo_ null, and the form then keeps the
        // commodity it has.
        pendingInfo_ = storeCommodity(commondityID_);
        table_->reloadData();
        form_->changeCommodituTD();
    }
}

void IssueSale_OrderPage::viewWillAppear(bool animated)
{
    IssueSale_BaseViewController::viewWillAppear(animated);
    // Asked on every showing (the first, a tab change, a screen popped), once: an order
    // that rested fills later, and nothing else tells the page of its new holding. A page
    // its container made beside the one shown asks nothing until it is shown itself.
    askHoldings(false);
    const IssueSale_NSUserDefaultsTools settings(issueProfile());
    if (!settings.isGuidePageTappedTrade()) showGuide(1);
    form_->VCviewWillAppear();
    const auto m = memory();
    // The list may still offer entries from before the store's history was emptied, so it is
    // emptied as well.
    if (inputView_ && side_.side == IssueSaleSide::Buy && m
        && m->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)->isEmpty())
        inputView_->setTempHistoryArray({});
    // A null id, not merely an empty one, means nothing was handed over. A handed-over id wins
    // even when the store does not know it: the remembered commodity is not tried in its place.
    if (!commondityID_.isNull()) {
        pendingInfo_ = storeCommodity(commondityID_);
        table_->reloadData();
    } else if (m) {
        const auto s = m->session();
        const QString remembered =
            settings.lastTradeBUYCommodityIDwithIndefinite(*m, rememberedKey(s->traderID, s->marketID, side_.sign));
        if (!remembered.isEmpty()) {
            pendingInfo_ = storeCommodity(remembered);
            table_->reloadData();
        }
    }
    // This acts on the commodity the form holds now. A pending one reaches the form later, through
    // the post made when its cell is drawn.
    form_->changeCommodituTD();
}

void IssueSale_OrderPage::viewDidAppear(bool animated)
{
    IssueSale_BaseViewController::viewDidAppear(animated);
    addToolbarToKeyboard();
    // The sell page asks for its maximum without waiting for a price; on the buy page the question
    // follows when the price field ends with a figure.
    if (side_.side == IssueSaleSide::Sell && form_->info()) form_->searchBSQuanrity();
}

// Saves the form's commodity for the next showing. A form without one writes nothing, so the
// commodity remembered earlier stays.
void IssueSale_OrderPage::viewWillDisappear(bool animated)
{
    IssueSale_BaseViewController::viewWillDisappear(animated);
    if (const auto m = memory(); m && form_->info()) {
        const auto s = m->session();
        IssueSale_NSUserDefaultsTools(issueProfile())
            .setLastTradeBUYCommodityID(form_->info()->commodityID, rememberedKey(s->traderID, s->marketID, side_.sign));
    }
    if (inputView_) inputView_->hide();
    // A hand-over is good for one showing; left in place, it would override the remembered
    // commodity the next time the page appears.
    sellVHolding_.clear();
    commondityID_ = QString();
}

// Shows step 1, then step 2 on its tap. The setting is written only after the second tap, so a
// guide left halfway starts again at step 1 on a later showing.
void IssueSale_OrderPage::showGuide(int step)
{
    QWidget* root = window();
    if (!root || guide_) return;
    QPointer<IssueSale_OrderPage> self(this);
    auto* overlay = new IssueSale_GuideOverlay(text(step == 1 ? QStringLiteral("guideSetPrice") : QStringLiteral("guideTrade")),
                                          [self, step] {
                                              if (!self || !self->guide_) return;
                                              self->guide_->hide();
                                              // The overlay is deleted later because this code
                                              // runs from its own tap callback. The pointer is
                                              // cleared before step 2 is asked, as showGuide
                                              // returns at once while guide_ is set.
                                              self->guide_->deleteLater();
                                              self->guide_.clear();
                                              if (step == 1) self->showGuide(2);
                                              else IssueSale_NSUserDefaultsTools(self->issueProfile()).setIsGuidePageTappedTrade(true);
                                          },
                                          root, this);
    guide_ = overlay;
}

// The notices come here: something has changed, so an answer already under way may be out of date
// and the question is put afresh.
void IssueSale_OrderPage::queryHoldingCommodityData()
{
    askHoldings(true);
}

void IssueSale_OrderPage::askHoldings(bool afresh)
{
    ++holdingQueries_;
    showActivityIndicatorView();
    QPointer<IssueSale_OrderPage> self(this);
    const IssueSaleProfile profile = issueProfile();
    // The query object may run this after the call has returned, so it holds a guarded pointer and
    // its own copy of the profile, and a late answer to a page that has gone is dropped.
    const auto send = [self, profile] {
        IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(
            profile,
            [self](const auto& rows) {
                if (self) self->holdingsArrived(rows);
            },
            [self](const QString& what) { return self && self->holdingQuery_.tellsFailure(what); });
    };
    const auto m = memory();
    const std::shared_ptr<const void> on = m ? m->session()->httpTrade : nullptr;
    if (afresh) holdingQuery_.askAfresh(on, send);
    else holdingQuery_.ask(on, send);
}

// Takes the new rows, then makes the commodity list if this is the first answer. On the sell page
// it also refills that list and asks the maximum again, since both depend on what is held.
void IssueSale_OrderPage::holdingsArrived(const IssueSale_MemoryData::HoldingRows& rows)
{
    holdings_ = IssueSale_SelectItemsUtil::cachHoldingArray(rows);
    table_->reloadData();
    if (!inputView_) makeInputView();
    if (side_.side == IssueSaleSide::Sell) {
        const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
        IssueSale_CommodityInputView::Commodities sellable;
        // Sellable are the holdings the day lists and the module's hook keeps; without a hook all
        // listed ones stay. Of three holdings with one missing from the store, two are offered.
        for (const auto& h : holdings_)
            if (Info c = storeCommodity(h->commodityID); c && (!hooks.sellListKeeps || hooks.sellListKeeps(*c)))
                sellable.append(c);
        inputView_->initData();
        inputView_->setTempHistoryArray(sellable);
        form_->searchBSQuanrity();
    }
    // A change asked meanwhile leaves now, and the page keeps waiting for it.
    holdingQuery_.answered();
    // The indicator stays while answered() has sent a further query, so it goes with the last
    // answer and not the first.
    if (!holdingQuery_.inFlight()) hideActivityIndicatorView();
}

// The buy list starts with the stored history. The sell list starts empty, and holdingsArrived
// fills it right after this returns.
void IssueSale_OrderPage::makeInputView()
{
    IssueSale_CommodityInputView::Commodities history;
    if (side_.side == IssueSaleSide::Buy) {
        if (const auto m = memory()) {
            const auto stored = m->snapshot(IssueSale_MemoryData::kCommodityHistoryArray);
            history = IssueSale_CommodityInputView::Commodities(stored->cbegin(), stored->cend());
        }
    }
    QPointer<IssueSale_OrderPage> self(this);
    IssueSale_CommodityInputView::Delegate delegate;
    delegate.didSelectRowWithInfo = [self](const Info& info) {
        if (self) self->didSelectRowWithInfo(info);
    };
    delegate.commodityTextFieldDidChange = [self](TextField* field) {
        if (self) self->commodityTextFieldDidChange(field);
    };
    delegate.closeButtonClick = [self] {
        if (self) self->closeButtonClick();
    };
    inputView_ = new IssueSale_CommodityInputView(issueProfile(), side_.side, history, std::move(delegate), this);
    inputView_->initData();
    // The new view needs its frame now, not at the next window resize. The null event makes
    // resizeEvent lay out without calling the base.
    resizeEvent(nullptr);
}

void IssueSale_OrderPage::resizeEvent(QResizeEvent* event)
{
    if (event) IssueSale_BaseViewController::resizeEvent(event);
    // At a height of 600 the table starts at 37 and is 563 high, and the list starts at 100 and is
    // 500 high. A page lower than its offset gives zero, not a negative height.
    View::setFrame(table_, QRectF(0, 37, width(), std::max(0, height() - 37)));
    if (inputView_) View::setFrame(inputView_, QRectF(0, 100, width(), std::max(0, height() - 100)));
}

// Three depth rows a side are 120 high, which with the extra 98 makes 218; five rows make 298. An
// unchanged height must return early, as a reload lays the form out again and could otherwise lead
// to reload after reload.
void IssueSale_OrderPage::VCreloadTableView(qreal height)
{
    if (height + IssueSale_OrderFormCell::kFormExtra == formHeight_) return;
    formHeight_ = height + IssueSale_OrderFormCell::kFormExtra;
    table_->reloadData();
}

// setInfo only stores the pointer; changeCommodituTD makes the form act on it, so it must come
// second.
void IssueSale_OrderPage::giveFormInfo(const Info& info)
{
    form_->setInfo(info);
    form_->changeCommodituTD();
}

void IssueSale_OrderPage::didSelectRowWithInfo(const Info& info)
{
    if (!info || !storeCommodity(info->commodityID)) return;   // a commodity the day does not list
    // The old entries are cleared before the new code and name are written, so the clearing cannot
    // touch them.
    form_->clearClicked();
    const auto m = memory();
    form_->commodityIDTF()->setText(info->commodityID);
    form_->labcommodityName()->setText(m ? m->getCommodityNameWith(info->commodityID) : QString());
    if (inputView_) inputView_->hide();
    giveFormInfo(info);
    // Ending the editing runs fieldEnded, which may drop the form's commodity when the name field
    // is empty. The name and the commodity are therefore set before this.
    InputViews::endEditing(this);
    table_->setContentOffset(QPoint(0, 0));
    form_->bsQuantityLabel()->setText(QString());
    if (side_.side == IssueSaleSide::Sell) form_->searchBSQuanrity();
    // The pick replaces the commodity kept for restoring. This comes last, because fieldEnded
    // still reads historyInfo_ while the editing ends.
    historyInfo_.reset();
}

// The name no longer belongs to the code being typed. An empty name is also what fieldEnded reads
// as no commodity chosen.
void IssueSale_OrderPage::commodityTextFieldDidChange(TextField*)
{
    form_->labcommodityName()->setText(QString());
}

// Puts back the commodity kept when the code field was entered. If there was none, or the day no
// longer lists it, the form, its limits and its maximum are emptied instead.
void IssueSale_OrderPage::restoreHistory()
{
    if (historyInfo_ && storeCommodity(historyInfo_->commodityID)) {
        form_->commodityIDTF()->setText(historyInfo_->commodityID);
        form_->labcommodityName()->setText(historyInfo_->commodityName);
        giveFormInfo(historyInfo_);
        return;
    }
    form_->clearClicked();
    form_->lowPriceLable()->setTitle(QString());
    form_->hightPriceLable()->setTitle(QString());
    form_->bsQuantityLabel()->setText(QString());
}

void IssueSale_OrderPage::closeButtonClick()
{
    if (!historyInfo_) return;
    restoreHistory();
    // restoreHistory could only clear the form here, so the code and name go too and their usual
    // placeholders replace the search hint.
    if (!storeCommodity(historyInfo_->commodityID)) {
        form_->commodityIDTF()->setText(QString());
        form_->labcommodityName()->setText(QString());
        form_->commodityIDTF()->setPlaceholderText(text(QStringLiteral("commodityID")));
        form_->labcommodityName()->setPlaceholderText(text(QStringLiteral("issueCommodityName")));
    }
}

void IssueSale_OrderPage::codeFieldBegan()
{
    // Kept before the field is emptied below, so that closing the list can bring it back. A form
    // without a commodity leaves an earlier kept one in place.
    if (form_->info()) historyInfo_ = form_->info();
    form_->commodityIDTF()->setPlaceholderText(text(QStringLiteral("searchGuide")));
    form_->labcommodityName()->setPlaceholderText(QString());
    if (inputView_) {
        inputView_->textBegin(form_->commodityIDTF());
        // The sell list has nothing to show without holdings.
        if (side_.side == IssueSaleSide::Sell && inputView_->history().isEmpty()) inputView_->hide();
    }
    form_->commodityIDTF()->setText(QString());
    form_->labcommodityName()->setText(QString());
}

// The three checks are independent, and one field's end may pass several of them: the price first,
// then whether a commodity is chosen at all, then the sell page's code.
void IssueSale_OrderPage::fieldEnded(TextField* field)
{
    if (field == form_->priceTF()) {
        const QString price = field->text();
        // A price such as 0.00 reads as zero and counts as none: the buy page then empties its
        // maximum, while the sell page leaves the one shown.
        if (!price.isEmpty() && AmountFormat::readNumber(price) != 0) form_->searchBSQuanrity();
        else if (side_.side == IssueSaleSide::Buy) form_->bsQuantityLabel()->setText(QString());
    }
    // The code field is spared while a kept commodity exists, because its name was emptied on
    // entry and restoreHistory may still bring it back.
    if (form_->labcommodityName()->text().isEmpty() && !(field == form_->commodityIDTF() && historyInfo_)) {
        form_->setInfo(nullptr);
        form_->clearClicked();
        form_->bsQuantityLabel()->setText(QString());
        form_->changeCommodituTD();
    }
    if (side_.side == IssueSaleSide::Sell && field == form_->commodityIDTF()) {
        if (!form_->commodityIDTF()->text().isEmpty()) form_->searchBSQuanrity();
        else form_->clearClicked();
    }
}

// The code field is settled first, while it still has the focus, so the base handles the button
// with the commodity restored or cleared.
void IssueSale_OrderPage::toolbarButtonTap(BarButtonItem* item)
{
    if (InputViews::isFirstResponder(form_->commodityIDTF())) toolbarDone();
    IssueSale_BaseViewController::toolbarButtonTap(item);
}

// Typing a code does not choose it: the kept commodity returns, or the form is cleared. When the
// typed text matches nothing in the list, the list is closed first.
void IssueSale_OrderPage::toolbarDone()
{
    if (inputView_ && !inputView_->textFeldisNull() && inputView_->shownCommodities().isEmpty()) {
        inputView_->hide();
        closeButtonClick();
    }
    restoreHistory();
    InputViews::endEditing(this);
}

void IssueSale_OrderPage::holderCellButtonClick(int row)
{
    // The row comes from a cell's tag, and the holdings may have been replaced since that cell was
    // drawn.
    if (row < 0 || row >= holdings_.size()) return;
    const Info c = storeCommodity(holdings_.at(row)->commodityID);
    if (!c) return;
    // Tapping a holding of the commodity already in the form keeps what the trader has entered;
    // another commodity starts from an empty form.
    if (!form_->info() || form_->info()->commodityID != c->commodityID) {
        form_->clearClicked();
        form_->bsQuantityLabel()->setText(QString());
    }
    giveFormInfo(c);
    table_->setContentOffset(QPoint(0, 0));
    if (side_.side != IssueSaleSide::Sell) return;
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
    // The module's own figure, if it gives one, shows at once; the query that follows asks for the
    // maximum in any case.
    if (hooks.holdingSellable) {
        const QString sellable = hooks.holdingSellable(*holdings_.at(row));
        if (!sellable.isEmpty()) form_->bsQuantityLabel()->setText(sellable);
    }
    form_->searchBSQuanrity();
}

void IssueSale_OrderPage::goQuotation(int row)
{
    if (row < 0 || row >= holdings_.size()) return;
    const auto m = memory();
    const Info commodity = m ? storeCommodity(holdings_.at(row)->commodityID) : nullptr;
    // A commodity was found only if there is a store, so m may be used below without another
    // check.
    if (!commodity || !IssueSaleOrderRules::showsQuotation(IssueSaleOrderHooks::of(issueProfile()), *commodity)) return;
    const auto s = m->session();
    if (!s->tradeManagerCommunicate) return;
    TradeVO trade;
    // The host opens the quotation of the module's own market kind: a sale commodity is
    // not found among the issue market's.
    trade.tradeModeID = issueProfile().module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = holdings_.at(row)->commodityID;
    // A host without a quotation screen answers none: nothing is pushed.
    ViewController* quotation = s->tradeManagerCommunicate->gotoQuotation(trade);
    if (!quotation) return;
    quotation->setHidesBottomBarWhenPushed(true);
    if (NavigationController* nav = navigationController()) nav->pushViewController(quotation, true);
}

int IssueSale_OrderPage::numberOfRowsInSection(TableView*, int section)
{
    if (section < 2) return 1;
    // An empty list still has one row, which carries the notice that nothing is held.
    return holdings_.isEmpty() ? 1 : int(holdings_.size());
}

qreal IssueSale_OrderPage::heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 0) return 0;
    if (indexPath.section == 1) return formHeight_;
    if (!holdings_.isEmpty()) return 55;
    // The notice fills what the form leaves: a table 563 high with a form of 218 gives 310. With
    // 420 and 298 only 87 would remain, so the minimum of 134 applies and the table scrolls.
    const qreal rest = table->height() - formHeight_ - 35;
    return std::max<qreal>(134, rest);
}

QWidget* IssueSale_OrderPage::viewForHeaderInSection(TableView*, int section)
{
    if (section != 2) return nullptr;
    return new IssueSale_HoldingStripHeader(issueProfile().module.bundle(), text(QStringLiteral("holdingTitle")));
}

QWidget* IssueSale_OrderPage::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 0) return new TableViewCell;
    // The same form widget is returned on every reload, so its fields and quotes outlive the
    // redraw.
    if (indexPath.section == 1) {
        table->dequeueReusableCell(form_->reuseIdentifier());   // take it back out of the pool
        form_->resize(table->width(), int(formHeight_));
        if (pendingInfo_) {
            // The hand-over or the remembered commodity, once.
            const Info info = std::exchange(pendingInfo_, nullptr);
            QPointer<IssueSale_OrderPage> self(this);
            // Copied now, because the page may disappear and clear sellVHolding_ before the posted
            // step runs.
            const QString quantity = sellVHolding_;
            // Outside the table's reload: the form's changes may ask for another one.
            MainQueue::post(this, [self, info, quantity] {
                if (!self) return;
                self->giveFormInfo(info);
                self->form_->searchBSQuanrity();
                // The holding's sellable quantity as its row shows it ("1,200"): the
                // field takes the whole number, or stays as it was.
                if (const std::optional<QString> field = FieldFigure::quantity(quantity))
                    self->form_->quantityTF()->setText(*field);
            });
            // The hand-over is used up; a later showing goes by the remembered commodity unless a
            // new id is handed over.
            commondityID_ = QString();
        }
        return form_;
    }
    if (holdings_.isEmpty()) {
        auto* none = new TableViewCell(QStringLiteral("nodataCell"));
        none->textLabel()->setText(text(QStringLiteral("noholdResult")));
        return none;
    }
    const QString identifier = issueProfile().module.className(QStringLiteral("BuyMainHoldenCell"));
    auto* cell = qobject_cast<IssueSale_BuyMainHoldenCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new IssueSale_BuyMainHoldenCell(identifier);
        // Connected once, when the cell is made. A reused cell serves other rows later, so the row
        // is read from the button's tag at the click; a row captured here would go stale.
        connect(cell->holerButtonCommodity, &Button::clicked, this,
                [this, cell] { holderCellButtonClick(View::tag(cell->holerButtonCommodity)); });
        connect(cell->btnGoQuotation, &Button::clicked, this, [this, cell] { goQuotation(View::tag(cell->btnGoQuotation)); });
    }
    const auto& holding = holdings_.at(indexPath.row);
    const auto m = memory();
    cell->titleCommodityNameLab->setText(m ? m->getCommodityNameWith(holding->commodityID) : holding->commodityName);
    cell->matchData(IssueSaleRowViews::of(issueProfile()).holdingRow(IssueSale_FormatColItemInfoTool(issueProfile()), *holding));
    View::setTag(cell->holerButtonCommodity, indexPath.row);
    View::setTag(cell->btnGoQuotation, indexPath.row);
    const Info commodity = storeCommodity(holding->commodityID);
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(issueProfile());
    // A holding the day does not list, or a module without this hook, hides nothing. The quotation
    // button has to pass showsQuotation as well when the commodity is known.
    const bool hide = commodity && hooks.hidesHoldingButtons && hooks.hidesHoldingButtons(commodity->status);
    cell->holerButtonCommodity->setVisible(!hide);
    cell->btnGoQuotation->setVisible(!hide && (!commodity || IssueSaleOrderRules::showsQuotation(hooks, *commodity)));
    cell->resize(table->width(), 55);
    return cell;
}

// A tap on a row closes the keyboard and the list. Ending the editing runs fieldEnded, so the form
// may ask its maximum or clear itself here.
void IssueSale_OrderPage::didSelectRowAtIndexPath(TableView*, const IndexPath&)
{
    InputViews::endEditing(this);
    if (inputView_) inputView_->hide();
}

} // namespace qorv
