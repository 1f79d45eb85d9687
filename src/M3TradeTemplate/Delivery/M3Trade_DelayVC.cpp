/*
 * Shows delivery quotations as a grid of cards and turns a tap on one into a buy/sell or neutral
 * declaration. Showing the page queries the quotations; an accepted answer rebuilds the grid from
 * the memory's cache and starts a poller, whose announcements pass through the same cache. A
 * card's button stores its row and asks for the trade status, and that answer picks the form.
 * Submitting runs checks, then a confirmation card, then the request. These steps share the stored
 * row, the order type, the side and a lock that holds the form while a declaration is out.
 */
#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "TradeKit/ModuleAlerts.h"

#include <QResizeEvent>

namespace qorv {

namespace m3delay {

Label* caption(const Bundle& bundle, const char* key, QWidget* parent)
{
    auto* l = new Label(bundle.localizedString(QString::fromLatin1(key)), parent);
    l->setTextColor(QColor(128, 128, 128));
    QFont f = l->labelFont();
    f.setPixelSize(12);
    l->setLabelFont(f);
    return l;
}

void greyBorder(QWidget* view)
{
    Layer::of(view)->setBorderWidth(1);
    Layer::of(view)->setBorderColor(M3DelayRows::kIdleGrey);
}

// What the form offers to declare: its quantity, or nothing while a priced declaration
// still lacks its price.
QString offeredQuantity(const M3Trade_DelayForm& form)
{
    // Only emptiness counts here: quantity "5" with an empty price field offers nothing, so the
    // submit button takes the same state as with no quantity. Whether the price is a proper
    // decimal is left to confirm().
    if (form.priceField() && form.priceField()->text().isEmpty()) return QString();
    return form.quantityField()->text();
}

} // namespace m3delay

// ---------------------------------------------------------------- quotation card

M3Trade_DelayCell::M3Trade_DelayCell(const M3TradeProfile& profile, QWidget* parent)
    : TableViewCell(QStringLiteral("DelayCell"), parent)
{
    const Bundle bundle = profile.module.bundle();
    setObjectName(profile.module.className(QStringLiteral("DelayCell")));
    setSelectionStyle(SelectionStyle::None);
    // Labels 0 and 1 form the title line; labels 2 to 8 pair by position with the seven captions
    // added below, so caption i belongs to labels_[i + 2]. Inserting or reordering on one side
    // alone puts figures under the wrong caption.
    for (int i = 0; i < 9; ++i) {
        auto* l = new Label(this);
        QFont f = l->labelFont();
        f.setPixelSize(i == 0 ? 15 : 12);
        l->setLabelFont(f);
        labels_.append(l);
    }
    commodityNameLabel()->setAdjustsFontSizeToFitWidth(true);
    for (const char* key : {"delayBuyQuantity", "delaySellQuantity", "delayTodayQuantity", "delayTradeQuantity",
                            "delayTodayPrice", "delayNeutralFlag", "delayNeutralQuantity"})
        captions_.append(m3delay::caption(bundle, key, this));
    delay_ = new Button(this);
    delay_->setImage(bundle.image(QStringLiteral("delayBtn.png")));
    delay_->setTitle(bundle.localizedString(QStringLiteral("delayDeclare")));
    delay_->setTitleColor(QColor(255, 128, 0));
}

// Cards are reused for other rows, so each label is written on every call, empty values included;
// one left out would go on showing the previous row's figure.
void M3Trade_DelayCell::matchaData(const M3DelayQuoteRow& r)
{
    commodityNameLabel()->setText(r.commodityName);
    commodityIDLabel()->setText(r.commodityID);
    buyQuantityLabel()->setText(r.buyQuantity);
    sellQuantityLabel()->setText(r.sellQuantity);
    todayQuantityLabel()->setText(r.todayQuantity);
    tradeQuantityLabel()->setText(r.tradeQuantity);
    todayPriceLabel()->setText(r.todayPrice);
    neutralFlagLabel()->setText(r.neutralFlag);
    neutralQuantityLabel()->setText(r.neutralQuantity);
}

void M3Trade_DelayCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const qreal w = width();
    // At a width of 320 the name takes x 8 to 152, the commodity number 152 to 232, and the
    // declare button further down 236 to 312.
    View::setFrame(labels_[0], QRectF(8, 6, w * 0.45, 26));
    View::setFrame(labels_[1], QRectF(8 + w * 0.45, 6, w * 0.25, 26));
    // Seven captioned figures in two columns under the title line.
    M3Trade_ListPage::layoutCaptioned({captions_.begin(), captions_.end()}, {labels_.begin() + 2, labels_.end()}, 8, 34,
                                      w - 96, 20);
    View::setFrame(delay_, QRectF(w - 84, 40, 76, 34));
}

// ---------------------------------------------------------------- forms

M3Trade_DelayForm::M3Trade_DelayForm(const M3TradeProfile& profile, QWidget* parent) : QWidget(parent)
{
    // The captions are appended in the order commodity, quantity, price, and resizeEvent() pairs
    // them by index with a value list in that same order. A new field has to be added at the same
    // position in both.
    const Bundle bundle = profile.module.bundle();
    View::setBackgroundColor(this, Qt::white);
    captions_.append(m3delay::caption(bundle, "commodityID", this));
    commodity_ = new Label(this);
    captions_.append(m3delay::caption(bundle, "commodityQuantity", this));
    quantity_ = new TextField(this);
    quantity_->setKeyboardType(TextField::KeyboardType::NumberPad);
    // Digits only: a quantity is a whole number of lots.
    OrderInputFilter::attach(quantity_, OrderInputFilter::Field::WholeQuantity);
    m3delay::greyBorder(quantity_);
    // Only the quantity is forwarded through the form's own signal; the page connects to the price
    // field directly when it opens a form.
    connect(quantity_, &QLineEdit::textChanged, this, &M3Trade_DelayForm::quantityChanged);
    // Modules whose declarations carry no price have an empty element name. The field is then not
    // created, and priceField() being null is what the rest of the code tests to tell the two
    // cases apart.
    if (!profile.delayPriceElement.isEmpty()) {
        // The temporary byte array lives until the end of this full statement, and caption() turns
        // the key into a QString before that, so the raw pointer does not outlast its data.
        captions_.append(m3delay::caption(bundle, profile.delayPriceKey.toLatin1().constData(), this));
        price_ = new TextField(this);
        price_->setKeyboardType(TextField::KeyboardType::DecimalPad);
        OrderInputFilter::attach(price_, OrderInputFilter::Field::Price);
        m3delay::greyBorder(price_);
    }
    submit_ = new Button(this);
    submit_->setTitleColor(Qt::white);
    close_ = new Button(bundle.localizedString(QStringLiteral("cancelButtonTitile")), this);
    close_->setTitleColor(M3DelayRows::kIdleGrey);
    m3delay::greyBorder(close_);
}

void M3Trade_DelayForm::setLocked(bool locked)
{
    submit_->setEnabled(!locked && !quantity_->text().isEmpty());
    // Read-only stops typing but not clear() from code, so clearSubmitView() can still empty the
    // fields of a locked form.
    quantity_->setReadOnly(locked);
    if (price_) price_->setReadOnly(locked);
}

void M3Trade_DelayForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const qreal w = width();
    // Rows start below whatever height the form reserves for its side buttons and step by 38. With
    // a reserved height of h and two rows, the buttons at the bottom start at 10 + h + 76 + 4 = 90
    // + h; a price row moves them down to 128 + h.
    qreal y = 10 + sideRowHeight();
    QList<QWidget*> values{commodity_, quantity_};
    if (price_) values.append(price_);
    for (int i = 0; i < values.size(); ++i, y += 38) {
        View::setFrame(captions_[i], QRectF(12, y, 80, 30));
        View::setFrame(values[i], QRectF(96, y, w - 110, 30));
    }
    // Two equal buttons with margins and a gap of 12 each, which is the 36 taken off: at a width
    // of 320 both are 142 wide, at x 12 to 154 and 166 to 308.
    View::setFrame(submit_, QRectF(12, y + 4, (w - 36) / 2, 36));
    View::setFrame(close_, QRectF(24 + (w - 36) / 2, y + 4, (w - 36) / 2, 36));
}

M3Trade_DeliverySubmitView::M3Trade_DeliverySubmitView(const M3TradeProfile& profile, QWidget* parent)
    : M3Trade_DelayForm(profile, parent)
{
    setObjectName(QStringLiteral("Timebargain_DelaySubmitView"));
    const Bundle bundle = profile.module.bundle();
    buy_ = new Button(bundle.localizedString(QStringLiteral("buyFlag")), this);
    sell_ = new Button(bundle.localizedString(QStringLiteral("sellFlag")), this);
    // Only the title colour is fixed here. The backgrounds tell which side is chosen, so the page
    // sets them when it opens the form and again on each tap.
    for (Button* b : {buy_, sell_}) b->setTitleColor(Qt::white);
}

void M3Trade_DeliverySubmitView::resizeEvent(QResizeEvent* event)
{
    M3Trade_DelayForm::resizeEvent(event);
    const qreal w = width();
    View::setFrame(buy_, QRectF(12, 8, (w - 36) / 2, 32));
    View::setFrame(sell_, QRectF(24 + (w - 36) / 2, 8, (w - 36) / 2, 32));
}

M3Trade_NeutralSubmitView::M3Trade_NeutralSubmitView(const M3TradeProfile& profile, QWidget* parent)
    : M3Trade_DelayForm(profile, parent)
{
    // The same object name as the delivery form's: a lookup by name does not tell the two apart.
    setObjectName(QStringLiteral("Timebargain_DelaySubmitView"));
    submit_->setTitle(profile.module.bundle().localizedString(QStringLiteral("delayNeutralSubmit")));
    m3delay::greyBorder(submit_);
}

// ---------------------------------------------------------------- page

M3Trade_DelayVC::M3Trade_DelayVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_ListPage(std::move(profile), parent), submitView_(new QWidget(this))
{
    // The constructor parameter has been moved into the base class by now and shadows the
    // accessor, hence the explicit this->profile().
    setObjectName(this->profile().module.className(QStringLiteral("DelayVC")));
    submitView_->hide();
    View::setBackgroundColor(submitView_, Qt::white);
    // The lock can change while no form is open, for instance after the form was closed with a
    // request still out, so a null current form is simply passed over.
    lock_.setOnChange([this](bool locked) {
        if (M3Trade_DelayForm* form = currentForm()) form->setLocked(locked);
    });
}

M3Trade_DelayVC::~M3Trade_DelayVC()
{
    if (observer_) NotificationCenter::defaultCenter().removeObserver(observer_);
    stopPolling();
}

bool M3Trade_DelayVC::isPolling() const
{
    return thread_ != nullptr;
}

void M3Trade_DelayVC::viewDidLoad()
{
    M3Trade_ListPage::viewDidLoad();
    setPulledList(&M3Trade_MemoryData::delayHQList);
    // Two weak pointers to the same page: one is the guard handed to the main queue, the other is
    // tested inside the block before the page is used. The page may be gone by the time a block
    // posted from the poller's thread runs.
    const QPointer<M3Trade_DelayVC> self(this);
    const QPointer<QObject> guard(this);
    // Announcements come on the poller's thread: the merge and the grid wait for the GUI
    // thread. Another module's announcement under the shared name is not ours.
    observer_ = ModuleNotifications::observe(
        profile().module, M3Trade_DelayHQThread::quotationNotification(profile()), this,
        [self, guard](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            const auto* announced = n.objectAs<M3Trade_DelayHQThread::Announcement>();
            if (!announced || !announced->reply) return;
            // Copied by value because the block runs later on another thread, when the
            // notification and the object it points to may no longer exist.
            const M3Trade_DelayHQThread::Announcement quotations = *announced;
            MainQueue::post(guard, [self, quotations] {
                if (self) self->updataCommodityData(quotations);
            });
        });
    // Fills the grid from what the memory already holds, so rows from an earlier query show before
    // the first answer arrives.
    rebuild();
}

void M3Trade_DelayVC::viewWillAppear(bool animated)
{
    M3Trade_ListPage::viewWillAppear(animated);
    // Set before the query, since startPolling() refuses to run while the page is not shown and it
    // is the query's answer that calls it.
    shown_ = true;
    queryOrderData();
}

void M3Trade_DelayVC::viewDidDisappear(bool animated)
{
    M3Trade_ListPage::viewDidDisappear(animated);
    // Cleared so that an answer still on its way, arriving after the page has gone, cannot start a
    // new poller that nothing on this page would stop until it is shown again or destroyed.
    shown_ = false;
    stopPolling();
}

void M3Trade_DelayVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_ListPage::resizeEvent(event);
    // The difference of 38 is exactly one row step of the form's layout, the room a price field
    // needs.
    const int formHeight = profile().delayPriceElement.isEmpty() ? 190 : 228;
    submitView_->setGeometry(0, height() - formHeight, width(), formHeight);
    for (QWidget* form : {static_cast<QWidget*>(pForm_.data()), static_cast<QWidget*>(zForm_.data())})
        if (form) form->setGeometry(submitView_->rect());
}

void M3Trade_DelayVC::raiseOverBand()
{
    submitView_->raise();
}

void M3Trade_DelayVC::queryOrderData()
{
    const auto m = memory();
    const auto http = transport();
    if (!http) return;
    auto request = profile().makeRecord<M3Trade_DelayHqQueryRequsetVO>(QStringLiteral("DelayHqQueryRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    // The list's ask: whole in the session's first ask and after the pull.
    sendListQuery<M3Trade_DelayHqQueryResponseVO>(request, &M3Trade_MemoryData::delayHQList);
}

// Runs on the GUI thread for the poller's announcements. The memory judges the answer against the
// ask it belongs to and merges it or replaces the list; the grid is then rebuilt from the cache,
// not from the rows in the reply.
void M3Trade_DelayVC::updataCommodityData(const M3Trade_DelayHQThread::Announcement& announced)
{
    const auto m = memory();
    if (!m) return;
    const M3Trade_DelayHqQueryResponseVO& reply = *announced.reply;
    M3Trade_MemoryData::Rows rows;
    // An answer without a result list becomes an empty set of rows and still goes to the memory,
    // which needs the update time and decides what an empty answer means.
    if (reply.resultList) rows = M3Trade_MemoryData::Rows(reply.resultList->recs.cbegin(), reply.resultList->recs.cend());
    switch (m->takeAnswer(&M3Trade_MemoryData::delayHQList, announced.ask, reply.result ? reply.result->updateTime : QString(),
                          rows)) {
    // The memory could not use this answer, so the page sends its own query; the rebuild then
    // happens in didReceiveResponseVO().
    case StampedList::Take::AskAgain: queryOrderData(); return;
    case StampedList::Take::Dropped:
    case StampedList::Take::Unchanged: return;
    case StampedList::Take::Replace:
    case StampedList::Take::Merge: break;
    }
    // Every announcement that changed the quotations rebuilds the grid, listed commodities
    // included.
    rebuild();
}

void M3Trade_DelayVC::rebuild()
{
    const auto m = memory();
    M3DelayRows::Texts texts;
    texts.names = commodityNames();
    texts.neutralFlags = M3Trade_SelectItemsUtil(profile()).items(QStringLiteral("delayNeutralFlag"));
    M3DelayRows::Rows quotations;
    if (m) {
        // The snapshot is kept in a local so that both iterators come from the same list and it
        // stays alive while the rows are copied.
        const auto cache = m->snapshot(M3Trade_MemoryData::kDelayHQArray);
        quotations = M3DelayRows::Rows(cache->cbegin(), cache->cend());
    }
    // rows_ has to be replaced before showRows(), because the cells drawn afterwards read their
    // content from it by section.
    rows_ = M3DelayRows::quoteRows(quotations, texts);
    showRows(rows_.size());
}

// Called after each accepted quotation answer, so it must tolerate repeats: a running poller is
// kept, and a hidden page gets none.
void M3Trade_DelayVC::startPolling()
{
    if (thread_ || !shown_) return;
    thread_ = std::make_shared<M3Trade_DelayHQThread>(profile(), memory());
    thread_->start();
}

void M3Trade_DelayVC::stopPolling()
{
    if (!thread_) return;
    // Joined away from the GUI thread: the poller may sit in a transfer.
    RetiredThreads::retire(std::move(thread_));
    // Leaves the pointer empty whatever the hand-over did with it, since isPolling() and
    // startPolling() go by this pointer alone.
    thread_.reset();
}

QWidget* M3Trade_DelayVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<M3Trade_DelayCell*>(table->dequeueReusableCell(QStringLiteral("DelayCell")));
    if (!cell) {
        cell = new M3Trade_DelayCell(profile());
        // Connected once, when the card is made, and the tag is read at the moment of the tap. A
        // reused card therefore reports the section it shows now; capturing indexPath.section here
        // would keep the first one for good.
        connect(cell->delayBtn(), &Button::clicked, this, [this, cell] { delayBtnClicked(View::tag(cell->delayBtn())); });
    }
    View::setTag(cell->delayBtn(), indexPath.section);
    // value() gives an empty row when the section is past the end, where operator[] would be out
    // of range.
    cell->matchaData(rows_.value(indexPath.section));
    return cell;
}

void M3Trade_DelayVC::delayBtnClicked(int section)
{
    // The tag was set when the card was last filled, and the list may have become shorter since.
    if (section < 0 || section >= rows_.size()) return;
    // A copy, not an index: the poller may rebuild rows_ while the status request or the form is
    // open, and the declaration must stay with the commodity that was tapped. The form itself
    // opens only when the status answer arrives.
    curSelectItem_ = rows_[section];
    const auto m = memory();
    const auto http = transport();
    if (!http) return;
    auto request =
        profile().makeRecord<M3Trade_DelayTradeStatusQueryRequsetVO>(QStringLiteral("DelayTradeStatusQueryRequsetVO"));
    request->userID = m->traderID();
    request->commodityID = curSelectItem_.commodityID;
    request->sessionID = m->sessionID();
    http->sendAsynchronousRequestVO(request, ResponseDelegate(this));
}

// Order type "1" goes with the delivery form and "2" with the neutral one. Null means no form
// matches, which callers have to expect after a close.
M3Trade_DelayForm* M3Trade_DelayVC::currentForm() const
{
    if (orderType_ == QLatin1String("1") && pForm_) return pForm_;
    if (orderType_ == QLatin1String("2") && zForm_) return zForm_;
    return nullptr;
}

void M3Trade_DelayVC::openForm()
{
    // A form is made anew each time, as from its nib; the other one goes.
    if (pForm_) pForm_->deleteLater();
    if (zForm_) zForm_->deleteLater();
    // deleteLater() leaves the old forms alive until the event loop runs, so the pointers are
    // cleared by hand; otherwise changeSubmitBtn() would still find and update a form on its way
    // out.
    pForm_.clear();
    zForm_.clear();
    M3Trade_DelayForm* form = nullptr;
    if (orderType_ == QLatin1String("1")) {
        auto* p = new M3Trade_DeliverySubmitView(profile(), submitView_);
        connect(p->buyBtn(), &Button::clicked, this, &M3Trade_DelayVC::buyClicked);
        connect(p->sellBtn(), &Button::clicked, this, &M3Trade_DelayVC::sellClicked);
        connect(p->submitBtn(), &Button::clicked, this, &M3Trade_DelayVC::submitOrderClicked);
        pForm_ = p;
        form = p;
    } else {
        auto* z = new M3Trade_NeutralSubmitView(profile(), submitView_);
        connect(z->submitBtn(), &Button::clicked, this, &M3Trade_DelayVC::zSubmitBtnClicked);
        zForm_ = z;
        form = z;
    }
    connect(form->closeBtn(), &Button::clicked, this, &M3Trade_DelayVC::closeSubmitViewClicked);
    connect(form, &M3Trade_DelayForm::quantityChanged, this, &M3Trade_DelayVC::changeSubmitBtn);
    if (TextField* price = form->priceField())
        connect(price, &QLineEdit::textChanged, this, &M3Trade_DelayVC::changeSubmitBtn);
    // The price field is null in modules without a price, hence the test inside the loop.
    for (TextField* field : {form->quantityField(), form->priceField()}) {
        if (!field) continue;
        connect(field, &TextField::didBeginEditing, this, [this, field] { adaptKeyboardHeightByTextField(field); });
    }
    form->commodityIDLabel()->setText(curSelectItem_.commodityID);
    form->setGeometry(submitView_->rect());
    form->show();
    if (pForm_) {
        pForm_->buyBtn()->setBackgroundColor(buySellType_ == QLatin1String("2") ? M3DelayRows::kIdleGrey
                                                                               : M3DelayRows::kChosenOrange);
        pForm_->sellBtn()->setBackgroundColor(buySellType_ == QLatin1String("2") ? M3DelayRows::kChosenOrange
                                                                                : M3DelayRows::kIdleGrey);
    }
    // Nothing has been typed yet, so no signal has set the submit button; this call gives it its
    // first title, colour and enabled state.
    changeSubmitBtn(form->quantityField()->text());
    submitView_->show();
    submitView_->raise();
    // The panel lies over the list: while it shows it holds the keys, Enter declares and
    // Escape closes the panel alone, not the delivery frame behind it.
    DialogKeys::install(submitView_, form->submitBtn(), form->closeBtn())->takeFocus();
}

void M3Trade_DelayVC::buyClicked()
{
    // Set even without a delivery form, because clearSubmitView() calls this to put the side back
    // to buy after a neutral form as well.
    buySellType_ = QStringLiteral("1");
    if (pForm_) {
        pForm_->buyBtn()->setBackgroundColor(M3DelayRows::kChosenOrange);
        pForm_->sellBtn()->setBackgroundColor(M3DelayRows::kIdleGrey);
        changeSubmitBtn(pForm_->quantityField()->text());
    }
}

void M3Trade_DelayVC::sellClicked()
{
    buySellType_ = QStringLiteral("2");
    if (pForm_) {
        pForm_->buyBtn()->setBackgroundColor(M3DelayRows::kIdleGrey);
        pForm_->sellBtn()->setBackgroundColor(M3DelayRows::kChosenOrange);
        changeSubmitBtn(pForm_->quantityField()->text());
    }
}

// The argument is ignored because both the quantity and the price field are connected here, so it
// may be either text. The fields are read afresh instead. A held lock keeps the button disabled
// however complete the form is.
void M3Trade_DelayVC::changeSubmitBtn(const QString&)
{
    if (pForm_) {
        const auto state = M3DelayRows::deliverySubmit(buySellType_, m3delay::offeredQuantity(*pForm_));
        pForm_->submitBtn()->setTitle(text(buySellType_ == QLatin1String("2") ? QStringLiteral("sellFlag")
                                                                              : QStringLiteral("buyFlag")));
        pForm_->submitBtn()->setBackgroundColor(state.colour);
        pForm_->submitBtn()->setEnabled(state.enabled && !lock_.isLocked());
    }
    if (zForm_) {
        const auto state = M3DelayRows::neutralSubmit(m3delay::offeredQuantity(*zForm_));
        zForm_->submitBtn()->setBackgroundColor(state.colour);
        zForm_->submitBtn()->setEnabled(state.enabled && !lock_.isLocked());
    }
}

void M3Trade_DelayVC::submitOrderClicked()
{
    if (pForm_) confirm(pForm_);
}

void M3Trade_DelayVC::zSubmitBtnClicked()
{
    if (zForm_) confirm(zForm_);
}

// Checks the form and shows the confirmation card; nothing is sent from here. The card's rows are
// for display, and submitDelayOrder() reads the form and the page's state again once the trader
// agrees.
void M3Trade_DelayVC::confirm(M3Trade_DelayForm* form)
{
    // Covered, the panel is not the trader's to answer: a tap that began on its submit
    // before an alert rose over it ends there.
    if (InputGuard::isCoveredNow(submitView_)) return;
    recoverViewFrame();
    if (lock_.isLocked()) return;
    const QString quantity = form->quantityField()->text();
    // The form's checks take the module's road: a refusal that comes meanwhile waits for the
    // trader to close the check, and the check tapped again is not stacked.
    const auto refuse = [this](const char* key) {
        M3Trade_Tools(profile()).showMessage(AlertCause::repeating(QStringLiteral("form check")), text(QLatin1String(key)));
    };
    const bool delivery = form == pForm_;
    // A priced declaration goes out only with a positive decimal: the dialog shows the price
    // that is sent, so a malformed one never reaches it. The delivery form asks for its price
    // before its quantity, the neutral form after.
    const auto priceRefused = [form] {
        return form->priceField() && !TradeValidatorRules::isDoubleValue(form->priceField()->text());
    };
    if (delivery && priceRefused()) {
        refuse("tfPriceIsError");
        return;
    }
    if (!M3DelayRows::quantityAccepted(quantity)) {
        refuse("tfQuantityIsNil");
        return;
    }
    // A delivery form has already passed this test above, so it can only refuse a neutral one.
    // With both fields wrong, the delivery form reports the price and the neutral form the
    // quantity.
    if (priceRefused()) {
        refuse("tfPriceIsError");
        return;
    }
    const bool sell = buySellType_ == QLatin1String("2");
    // The card lays its rows out two to a line: a delivery declaration pairs the commodity with
    // its price (a blank where the module's declarations carry none) and the quantity with the
    // side; a neutral declaration shows commodity and quantity alone.
    UtilAlertDemoList rows{{text(QStringLiteral("commodityID")), form->commodityIDLabel()->text()}};
    if (delivery) {
        if (form->priceField())
            rows.append({text(profile().delayPriceKey), AmountFormat::confirmedPrice(form->priceField()->text())});
        else
            rows.append({QString(), QString()});
    }
    // A delivery card ends up with four entries, two full lines, with or without a price; a
    // neutral card has two entries, one line. Leaving out the blank entry would pair the commodity
    // with the quantity.
    rows.append({text(QStringLiteral("commodityQuantity")), quantity});
    if (delivery)
        rows.append({text(QStringLiteral("buyOrSell")), text(sell ? QStringLiteral("sellFlag") : QStringLiteral("buyFlag"))});
    // The card is presented by the window's root controller, not by this page, so it may still be
    // answered after the page has been destroyed.
    const QPointer<M3Trade_DelayVC> self(this);
    const auto send = [self] {
        if (!self) return;
        self->recoverViewFrame();
        self->submitDelayOrder();
    };
    UtilTradeOrderAlertViewController* card = nullptr;
    if (delivery) {
        card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
            text(sell ? QStringLiteral("delaySellTitle") : QStringLiteral("delayBuyTitle")), rows,
            text(QStringLiteral("cancelButtonTitile")), nullptr,
            text(sell ? QStringLiteral("delaySellOKAction") : QStringLiteral("delayBuyOKAction")),
            sell ? M3DelayRows::kSellBlue : M3DelayRows::kBuyRed, send);
    } else {
        card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
            text(QStringLiteral("deleyOrderconfirm")), rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
            text(QStringLiteral("confirmButtonTitile")), M3DelayRows::kBuyRed, send);
    }
    ConfirmationSession::bind(card, profile().module);
    MainWindow* window = MainWindow::keyWindow();
    if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
    else card->deleteLater();
}

// Sends the confirmed declaration. The lock runs the request so that its reply handler works with
// or without the page: page is null once the page is gone, and the handler tests it before each
// use.
void M3Trade_DelayVC::submitDelayOrder()
{
    M3Trade_DelayForm* form = currentForm();
    const auto m = memory();
    const auto http = transport();
    // The form may have been closed while the card was up; there is then nothing to read, and
    // nothing is sent.
    if (!form || !http) return;
    auto request = profile().makeRecord<M3Trade_DelayOrderRequsetVO>(QStringLiteral("DelayOrderRequsetVO"));
    request->userID = m->traderID();
    // A neutral declaration carries the side the page last held, as the server expects.
    request->bsFlag = buySellType_;
    request->commodityID = curSelectItem_.commodityID;
    request->quantity = form->quantityField()->text();
    request->orderType = orderType_;
    request->sessionID = m->sessionID();
    // The price element's name differs between modules, so it is set by name from the profile
    // rather than through a fixed member.
    if (form->priceField()) request->setStringValue(profile().delayPriceElement, form->priceField()->text());
    // The handler captures copies of the profile and the object name, because it may run after
    // this page, and with it its own profile, has been destroyed.
    const M3TradeProfile profile = this->profile();
    const QString sender = objectName();
    // The trader may leave the page while the declaration is out: its outcome is still told.
    lock_.sendOutliving<M3Trade_DelayOrderResponseVO>(
        *http, std::shared_ptr<const M3Trade_DelayOrderRequsetVO>(request), this,
        std::function<void(TypedReply<M3Trade_DelayOrderResponseVO>, M3Trade_DelayVC*)>(
            [profile, sender](TypedReply<M3Trade_DelayOrderResponseVO> reply, M3Trade_DelayVC* page) {
                if (page) page->endRefreshing();
                const M3Trade_Tools tools(profile);
                if (!reply.ok()) {
                    // The server may have taken the declaration: the form goes (no retry from
                    // it), and the declaration lists look again.
                    const QPointer<M3Trade_DelayVC> self(page);
                    const bool lost = LostAnswer::handle(
                        *reply.error, profile.module,
                        {sender, [self] { if (self) self->closeSubmitViewClicked(); },
                         [tools](const QString& text) { tools.showMessage(AlertCause::outcome(), text); },
                         LostAnswer::postRequery(profile.module,
                                                 profile.module.notificationName(QStringLiteral("broadcast_delayOrder")),
                                                 page)});
                    if (lost) return;
                    const QString message = HttpTrade::errorTextForCode(reply.error->code);
                    QORV_LOG_ERROR("%@ occur error=%@", sender, message);
                    // Unlike a lost answer or a refusal by the server, this failure leaves the
                    // form open with its text, so the trader can submit again.
                    tools.processNSError(AlertCause::outcome(), &*reply.error, message);
                    return;
                }
                // The result may be missing from a reply that did arrive; the refusal below then
                // reports code 0 and an empty message.
                const ResponseResultVO* result = reply->result.get();
                if (!profile.isSuccess(result)) {
                    tools.processErrorResponse(AlertCause::outcome(), reply.reply.get(), result ? result->retCode() : 0,
                                               result ? result->retMessage : QString());
                    if (page) page->closeSubmitViewClicked();
                    return;
                }
                // Posted before the success alert is queued, so listeners learn of the new
                // declaration even if the alert has to wait or the page has gone.
                ModuleNotifications::post(profile.module,
                                          profile.module.notificationName(QStringLiteral("broadcast_delayOrder")),
                                          static_cast<QObject*>(page));
                // The panel is hidden at once, but the form is cleared and dropped only when the
                // trader closes the alert, in closeSubmitViewClicked().
                if (page) page->submitView_->hide();
                const QPointer<M3Trade_DelayVC> self(page);
                const Bundle bundle = profile.module.bundle();
                auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                                  bundle.localizedString(QStringLiteral("delaySuccess")));
                alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")),
                                 AlertAction::Style::Default, [self](AlertAction*) {
                                     if (!self) return;
                                     self->queryOrderData();
                                     self->closeSubmitViewClicked();
                                 });
                // A success waits its turn behind a check or a refusal on screen, never over it.
                ModuleAlerts::present(profile.module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
            }),
        // The declaration form goes: the declaration may stand.
        [this] { closeSubmitViewClicked(); });
}

void M3Trade_DelayVC::clearSubmitView()
{
    // Clearing a field that holds text fires its change signal, which runs changeSubmitBtn() and
    // brings the submit button back in line with the empty form.
    for (M3Trade_DelayForm* form : {static_cast<M3Trade_DelayForm*>(pForm_.data()),
                                    static_cast<M3Trade_DelayForm*>(zForm_.data())}) {
        if (!form) continue;
        form->quantityField()->clear();
        if (form->priceField()) form->priceField()->clear();
    }
    buyClicked();
}

// Shared by the close button, a refusal, a lost answer and the success alert, so it may run with
// no form open; it then only resets the side, hides the panel and restores the frame.
void M3Trade_DelayVC::closeSubmitViewClicked()
{
    if (DialogKeys* keys = DialogKeys::of(submitView_)) keys->giveBackFocus();
    // Has to come before the pointers are cleared, since it reaches the fields through them.
    clearSubmitView();
    submitView_->hide();
    recoverViewFrame();
    // Deferred deletion is needed here: the close button's own click may have led to this call,
    // and deleting the form directly would destroy the sender inside its signal.
    if (pForm_) pForm_->deleteLater();
    if (zForm_) zForm_->deleteLater();
    pForm_.clear();
    zForm_.clear();
}

void M3Trade_DelayVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // Ends the pull indicator for any reply, before its type or outcome is known, so a refused
    // answer does not leave it turning.
    endRefreshing();
    if (const auto reply = std::dynamic_pointer_cast<M3Trade_DelayHqQueryResponseVO>(responseVO)) {
        if (!accepted(reply.get(), reply->result.get())) return;
        // The memory could not take this answer into its list, so the query is sent again and
        // neither the grid nor the poller is touched.
        if (!takeListAnswer(*reply, &M3Trade_MemoryData::delayHQList)) return queryOrderData();
        rebuild();
        startPolling();
        return;
    }
    const auto status = std::dynamic_pointer_cast<M3Trade_DelayTradeStatusQueryResponseVO>(responseVO);
    if (!status || !accepted(status.get(), status->result.get())) return;
    // Status "0" opens the delivery form with buy chosen. Any other value, such as "1", opens the
    // neutral form as order type "2" and leaves the side as it was, which is the side that
    // declaration then carries.
    if (status->result->status == QLatin1String("0")) {
        orderType_ = QStringLiteral("1");
        buySellType_ = QStringLiteral("1");
    } else {
        orderType_ = QStringLiteral("2");
    }
    openForm();
}

} // namespace qorv
