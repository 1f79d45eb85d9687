/*
 * Builds a table whose first section is a form for opening a position and whose other sections
 * show the trader's holdings. A tap on buy or sell stores the side, checks the form, then submits
 * at once or through a confirmation card. Holdings come from a numbered query whose answer updates
 * the list, after which a reload posted to the main queue redraws the table. Form and tab both
 * read the session, the chosen commodity and its quote from the profile's QuoteTrade_MemoryData.
 * The open panel is remembered by section number, so it is dropped when the list changes.
 */
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"

#include "TradeKit/OrderInputFilter.h"
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QMouseEvent>

namespace qorv {

using namespace QuoteMarketOrder;

namespace {

// Both identifiers pass through the module's className() before use. A cell must be made and
// dequeued under the same resulting string, or the table never finds one to reuse.
const QString kQuoteFormIdentifier = QStringLiteral("SJJC_OrderCell");
const QString kQuoteHoldingIdentifier = QStringLiteral("SJJC_HoldingCell");

// The guide over the tab until the trader taps it once.
class QuoteGuideOverlay : public QWidget {
public:
    // The overlay does not remove itself: a release of the mouse only runs the callback, which has
    // to take the overlay down.
    QuoteGuideOverlay(QWidget* parent, std::function<void()> tapped) : QWidget(parent), tapped_(std::move(tapped))
    {
        firstuseguide::mark(this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (tapped_) tapped_();
    }

private:
    std::function<void()> tapped_;
};

} // namespace

// ------------------------------------------------------------------------------ the form

QuoteTrade_SJJC_OrderCell::QuoteTrade_SJJC_OrderCell(QuoteTradeProfile profile, QWidget* parent)
    : TableViewCell(profile.module.className(kQuoteFormIdentifier), parent), profile_(std::move(profile)),
      txHands_(new TextField(this)), txMaxDiffer_(new TextField(this)), btnAllow_(new Button(this)),
      btnDirect_(new Button(this)), btnBuy_(new Button(this)), btnSell_(new Button(this)),
      btnAdd_(new Button(QStringLiteral("+"), this)), btnSub_(new Button(QStringLiteral("-"), this)),
      labelHandsRange_(new Label(this)), labelDifferRange_(new Label(this)), handsTitle_(new Label(this)),
      differTitle_(new Label(this)), directTitle_(new Label(this))
{
    setObjectName(profile_.module.className(kQuoteFormIdentifier));
    setSelectionStyle(SelectionStyle::None);
    QuoteOrderSupport::filterQuantity(txHands_);
    QuoteOrderSupport::filterQuantity(txMaxDiffer_);
    for (TextField* f : {txHands_, txMaxDiffer_}) {
        Layer::of(f)->setBorderWidth(1);
        Layer::of(f)->setBorderColor(kFieldRed);
    }
    // The deviation box is passed with its field, so box and field change together. The direct box
    // below has no field and passes null.
    QuoteOrderSupport::setTicked(profile_, btnAllow_, txMaxDiffer_, profile_.deviationStartsOn);
    QuoteOrderSupport::setTicked(profile_, btnDirect_, nullptr, false);
    btnBuy_->setTitle(text(QStringLiteral("buyFlagJianCang")));
    btnSell_->setTitle(text(QStringLiteral("sellFlagJianCang")));
    btnBuy_->setBackgroundColor(kBuyColour);
    btnSell_->setBackgroundColor(kSellColour);
    for (Button* b : {btnBuy_, btnSell_, btnAdd_, btnSub_}) b->setTitleColor(Qt::white);
    btnAdd_->setBackgroundColor(kFieldRed);
    btnSub_->setBackgroundColor(kFieldRed);
    handsTitle_->setText(text(QStringLiteral("sjorder_hands")));
    differTitle_->setText(text(QStringLiteral("sjorder_differ")));
    directTitle_->setText(text(QStringLiteral("sjorder_direct")));

    connect(btnBuy_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnBuyClick);
    connect(btnSell_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnSellClick);
    connect(btnAdd_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnAddClick);
    connect(btnSub_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnSubClick);
    connect(btnAllow_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnAllowMassage);
    connect(btnDirect_, &Button::clicked, this, &QuoteTrade_SJJC_OrderCell::btnOneOderClick);
    // Busy exactly while the form's own order is out.
    lock_.setOnChange([this](bool locked) {
        // Only the two order buttons follow the lock; the step buttons and both boxes stay usable
        // while an order is out.
        for (Button* b : {btnBuy_, btnSell_}) b->setEnabled(!locked);
    });
    // Fills the range labels only. The fields get their starting values from resetFields(), which
    // the tab calls on a newly made form.
    changePriceView();
}

QuoteTrade_SJJC_OrderCell::~QuoteTrade_SJJC_OrderCell() = default;

QString QuoteTrade_SJJC_OrderCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

// The left half holds title, step buttons and field, the right half the range label. At width 360
// the quantity field is 180 - 130 = 50 wide, so the plus button covers 150 to 180 and ends at the
// middle, and the label starts at 190. Below width 340 the field stays at its minimum of 40.
void QuoteTrade_SJJC_OrderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    handsTitle_->setGeometry(10, 8, 60, 30);
    btnSub_->setGeometry(70, 8, 30, 30);
    txHands_->setGeometry(100, 8, qMax(40, w / 2 - 130), 30);
    btnAdd_->setGeometry(100 + txHands_->width(), 8, 30, 30);
    labelHandsRange_->setGeometry(w / 2 + 10, 8, w / 2 - 20, 30);
    differTitle_->setGeometry(10, 44, 60, 30);
    btnAllow_->setGeometry(70, 48, 22, 22);
    txMaxDiffer_->setGeometry(100, 44, qMax(40, w / 2 - 100), 30);
    labelDifferRange_->setGeometry(w / 2 + 10, 44, w / 2 - 20, 30);
    btnDirect_->setGeometry(10, 88, 22, 22);
    directTitle_->setGeometry(36, 84, w / 3, 30);
    btnBuy_->setGeometry(w / 3 + 20, 84, w / 3 - 25, 34);
    btnSell_->setGeometry(2 * w / 3, 84, w / 3 - 10, 34);
}

// Touches the two range labels and nothing the trader typed, which is why a reload that must keep
// the input calls this instead of resetFields(). Without a chosen commodity the labels show the
// values of a default Limits.
void QuoteTrade_SJJC_OrderCell::changePriceView()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    const Limits limits = chosen ? Limits::of(*chosen) : Limits();
    labelHandsRange_->setText(QStringLiteral("(%1)").arg(orderRange(limits.minOrder, limits.maxOrder)));
    labelDifferRange_->setText(QStringLiteral("(%1-%2)").arg(QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMin, 0),
                                                              QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMax, 0)));
}

// Empties the quantity and puts the deviation back to the commodity's default, or to 0 when none
// is chosen. The two boxes keep their ticks.
void QuoteTrade_SJJC_OrderCell::resetFields()
{
    changePriceView();
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    txMaxDiffer_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(chosen ? Limits::of(*chosen).differDefault : 0, 0));
    txHands_->setText(QString(QLatin1String("")));
}

// Steps from whatever quantity the field currently reads as, so typing and stepping can be mixed.
// Without a chosen commodity the smallest order is passed as 0.
void QuoteTrade_SJJC_OrderCell::btnSubClick()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    const qint64 q = OrderInputFilter::typedQuantity(txHands_->text());
    txHands_->setText(QString::number(stepDown(q, chosen ? chosen->smallestOrder() : 0)));
}

void QuoteTrade_SJJC_OrderCell::btnAddClick()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    const qint64 q = OrderInputFilter::typedQuantity(txHands_->text());
    // Unlike the step down, this one also passes the largest order; with no commodity both limits
    // are 0.
    txHands_->setText(QString::number(chosen ? stepUp(q, chosen->smallestOrder(), chosen->largestOrder()) : stepUp(q, 0, 0)));
}

// The new state is the inverse of the box's own selected flag; the box is the only place where
// this choice is kept, and formFailure() and submitOrder() read it from there.
void QuoteTrade_SJJC_OrderCell::btnAllowMassage()
{
    QuoteOrderSupport::setTicked(profile_, btnAllow_, txMaxDiffer_, !btnAllow_->isSelected());
}

void QuoteTrade_SJJC_OrderCell::btnOneOderClick()
{
    QuoteOrderSupport::setTicked(profile_, btnDirect_, nullptr, !btnDirect_->isSelected());
}

void QuoteTrade_SJJC_OrderCell::btnBuyClick()
{
    // Side 1 is a buy. The rest of the form tests only for 1, so any other value is handled as a
    // sell.
    place(1);
}

void QuoteTrade_SJJC_OrderCell::btnSellClick()
{
    place(2);
}

// Returns a text key, not a text; place() looks it up for the alert. The price checked depends on
// buyOrSell_, so the side must be set before the call. The checks run from commodity to fields to
// quote, and the first failure is the one reported.
QString QuoteTrade_SJJC_OrderCell::formFailure() const
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto chosen = memory->commodityInfo();
    if (!chosen) return kCannotTrade;
    const QString failure = openFormFailure(Limits::of(*chosen), txHands_->text(), btnAllow_->isSelected(),
                                            txMaxDiffer_->text());
    if (!failure.isEmpty()) return failure;
    // No market order without a live quote of the commodity.
    if (openPrice(memory->quotationOf(chosen->commodityID).get(), buyOrSell_ == 1) <= 0) return kCannotTrade;
    return QString();
}

void QuoteTrade_SJJC_OrderCell::place(qint64 side)
{
    // Stored first because formFailure(), oneOrderSelect() and submitOrder() all take the side
    // from this member rather than from a parameter.
    buyOrSell_ = side;
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
    if (lock_.isLocked()) return;   // one order at a time
    const QString failure = formFailure();
    if (!failure.isEmpty()) {
        QuoteTrade_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    // With the direct box ticked the order goes out without a card. Otherwise submitOrder() runs
    // later, from the card's confirm callback.
    if (btnDirect_->isSelected()) submitOrder();
    else oneOrderSelect();
}

// Relies on place() having just passed formFailure(): the chosen commodity is dereferenced without
// a test of its own.
void QuoteTrade_SJJC_OrderCell::oneOrderSelect()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto chosen = memory->commodityInfo();
    const bool buy = buyOrSell_ == 1;
    // Kept in the member so that submitOrder() sends the price the card shows, even if the quote
    // moves while the card is up.
    orderPrice_ = openPrice(memory->quotationOf(chosen->commodityID).get(), buy);
    UtilAlertDemoList rows;
    rows.append({text(buy ? QStringLiteral("buypriceNumber") : QStringLiteral("sellpriceNumber")),
                 confirmationPrice(priceText(profile_.priceTexts.openForm, orderPrice_))});
    rows.append({text(buy ? QStringLiteral("buyNumber") : QStringLiteral("sellNumber")), txHands_->text()});
    // The card's callback can run after the table has dropped this cell, so it holds a guarded
    // pointer; confirming then does nothing.
    QPointer<QuoteTrade_SJJC_OrderCell> self(this);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        chosen->commodityName, rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(buy ? QStringLiteral("buyFlagJianCang") : QStringLiteral("sellFlagJianCang")), buy ? kBuyColour : kSellColour,
        [self] {
            if (self) self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile_, card);
}

// Reached from place() directly or from the confirmed card. Time may have passed since the form
// check, so commodity and price are tested again before anything is sent.
void QuoteTrade_SJJC_OrderCell::submitOrder()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto chosen = memory->commodityInfo();
    if (!chosen) return;
    const bool buy = buyOrSell_ == 1;
    // Sent at once, the price is the quote of this moment; confirmed, the price shown.
    if (btnDirect_->isSelected()) orderPrice_ = openPrice(memory->quotationOf(chosen->commodityID).get(), buy);
    // Covers the direct path in particular, where the price was read again one line earlier and
    // the quote may have gone since formFailure() saw it.
    if (orderPrice_ <= 0) {
        QuoteTrade_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(kCannotTrade));
        return;
    }
    Order order;
    order.buy = buy;
    order.commodityID = chosen->commodityID;
    // Uses the same openForm price pattern as the card's price row, so that both texts come from
    // one rule.
    order.price = priceText(profile_.priceTexts.openForm, orderPrice_);
    order.quantity = txHands_->text();
    order.open = true;
    order.dotDiff = dotDiff(btnAllow_->isSelected(), txMaxDiffer_->text());
    order.closeMode = QStringLiteral("1");
    // Copied so that the success callback can show its alert after the cell is gone. Only the
    // clearing of the field needs the cell itself, through self.
    const QuoteTradeProfile profile = profile_;
    QPointer<QuoteTrade_SJJC_OrderCell> self(this);
    QuoteOrderSupport::sendSessionOrder(
        profile_, lock_, this, objectName(), order,
        [self, profile] {
            if (self) self->txHands_->setText(QString(QLatin1String("")));
            QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), profile.module.bundle().localizedString(profile.orderSuccessKey));
        },
        // The quantity goes: a second tap would place the order again.
        [self] {
            if (self) self->txHands_->setText(QString(QLatin1String("")));
        });
}

// ------------------------------------------------------------------------------ the tab

QuoteTrade_SJJC_ViewController::QuoteTrade_SJJC_ViewController(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent),
      holdings_({[](const Holding& h) { return h->holdingKey(); },
                 // A quantity that does not read keeps its row, as the designated-close tab does.
                 [](const Holding& h) { return h->isClosed(); },
                 [inReplyOrder = this->profile().holdingsInReplyOrder](QList<Holding>& lines) {
                     // The setting is captured once when the tab is built. With it on, the lines
                     // are left in the order they already have.
                     if (inReplyOrder) return;
                     // The sort must be stable: lines of the same commodity, such as its buy and
                     // its sell side, keep their order to each other. Commodities 7, 3, 7 become
                     // 3, 7, 7 with the two 7s unswapped.
                     std::stable_sort(lines.begin(), lines.end(),
                                      [](const Holding& a, const Holding& b) { return a->commodityID < b->commodityID; });
                 }})
{
    setObjectName(this->profile().module.className(QStringLiteral("SJJC_ViewController")));
}

QuoteTrade_SJJC_ViewController::~QuoteTrade_SJJC_ViewController()
{
    // The observers registered by this tab must go with it, since their callbacks use its members.
    NotificationCenter::defaultCenter().removeObserver(this);
    // The guide is usually a child of the main window, not of this tab, so Qt would not delete it
    // along with the tab.
    if (guide_) guide_->deleteLater();
}

// The first reload at the end does not wait for the query: until an answer arrives the table shows
// the form and the line for an empty list.
void QuoteTrade_SJJC_ViewController::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    holdings_.clear();
    openSection_ = -1;
    queryHoldingCommodityData();
    // Also after the trader's own orders and closes: a holding just opened must show, and
    // one just closed must not offer its close again.
    requeryOnOwnActions({profile().holdingsRefreshNotification}, [this] {
        // The coming answer may add or remove lines and so shift the sections. The panel is
        // forgotten first, so that it cannot reopen under another holding.
        openSection_ = -1;
        queryHoldingCommodityData();
    });
    table_->reloadData();
}

void QuoteTrade_SJJC_ViewController::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    // A resize can come before viewDidLoad() has made the table.
    if (table_) table_->setGeometry(rect());
}

void QuoteTrade_SJJC_ViewController::viewWillAppear(bool animated)
{
    QuoteTrade_BaseVC::viewWillAppear(animated);
    // keepFormOnReload_ is false here, so each time the tab appears the form starts again with an
    // empty quantity and the default deviation.
    table_->reloadData();
    // No guide once the stored flag is set, and no second one while the first is still up.
    if (QuoteTrade_NSUserDefaultsTools(profile()).isSJJCTappedInCommodityInfo() || guide_) return;
    // Without its picture the guide would be an empty veil over the form: none is shown.
    const QPixmap guidePicture = profile().module.bundle().image(QStringLiteral("sjjc_guide"));
    if (guidePicture.isNull()) return;
    MainWindow* window = MainWindow::keyWindow();
    // Laid over the whole main window when there is one, so the guide also covers what surrounds
    // the tab; otherwise it covers only the tab.
    QWidget* host = window ? static_cast<QWidget*>(window) : static_cast<QWidget*>(this);
    QPointer<QuoteTrade_SJJC_ViewController> self(this);
    auto* guide = new QuoteGuideOverlay(host, [self] {
        if (self) self->cancelGuidePage();
    });
    guide->setObjectName(QStringLiteral("backgroundZhiYinImage"));
    View::setBackgroundColor(guide, QColor(0, 0, 0, 150));
    auto* picture = new ImageView(guidePicture, guide);
    picture->setGeometry(0, 0, host->width(), host->height());
    // The size is taken from the host once; nothing here makes the guide follow a later resize.
    guide->setGeometry(0, 0, host->width(), host->height());
    guide->show();
    guide->raise();
    guide_ = guide;
}

void QuoteTrade_SJJC_ViewController::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

// Stores the flag before removing the overlay, so the guide stays away on later appearances. It
// may be called with no overlay up; then only the flag is written.
void QuoteTrade_SJJC_ViewController::cancelGuidePage()
{
    QuoteTrade_NSUserDefaultsTools(profile()).setIsSJJCTappedInCommodityInfo(true);
    if (guide_) {
        guide_->hide();
        // This runs inside the overlay's own mouse handler, so the object must outlive the call.
        // It is hidden at once and deleted when control is back in the event loop.
        guide_->deleteLater();
        guide_ = nullptr;
    }
}

void QuoteTrade_SJJC_ViewController::commodityChosen()
{
    // An ordinary reload, so the form is reset: a quantity typed for the former commodity does not
    // carry over, and the deviation becomes the new one's default.
    if (table_) table_->reloadData();
}

// Returns without a request or an indicator when the session has no trade connection. Otherwise
// the ask made here travels with the query, because its answer can only be judged against the
// stamp and epoch it was asked under.
void QuoteTrade_SJJC_ViewController::queryHoldingCommodityData()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto session = memory->session();
    if (!session->httpTrade) return;
    auto request = profile().makeRecord<QuoteTrade_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
    request->userID = session->traderID;
    request->sessionID = session->sessionText();
    // A server without update marks always lists every holding.
    const StampedList::Ask ask = holdingList_.ask(memory->epoch(), profile().holdingsWithoutUpdateMark);
    // The held stamp as received; none asks for the whole list.
    if (!profile().holdingsWithoutUpdateMark) request->updateTime = ask.held;
    showActivityIndicatorView();
    QORV_LOG_INFO("wwwwww发送请求");
    // Only the latest query's answer counts.
    const quint64 query = ++query_;
    QPointer<QuoteTrade_SJJC_ViewController> self(this);
    session->httpTrade->sendAsync<QuoteTrade_HoldingQueryResponseVO>(
        std::shared_ptr<const QuoteTrade_HoldingQueryRequestVO>(std::move(request)), LifetimeGuard(this),
        [self, query, ask](TypedReply<QuoteTrade_HoldingQueryResponseVO> reply) {
            // If query 5 goes out while 4 is pending, the answer to 4 finds 4 != 5 and is dropped
            // whole, its error alert included. The indicator then stays up until 5 is answered.
            if (!self || query != self->query_) return;
            // A failed query leaves the holdings and any open panel as they were; only the alert
            // and the indicator change.
            if (!reply.ok()) {
                const QString message = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), message);
                QuoteTrade_ProcessErrorTool(self->profile()).processNSError(AlertCause::outcome(), message);
                self->hideActivityIndicatorView();
                return;
            }
            self->holdingsAnswered(*reply.reply, ask);
        });
}

void QuoteTrade_SJJC_ViewController::holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply)
{
    // The second argument asks for the whole list, so the reply is taken as complete and not as a
    // change to what is held.
    holdingsAnswered(reply, holdingList_.ask(QuoteTrade_MemoryData::forProfile(profile())->epoch(), true));
}

void QuoteTrade_SJJC_ViewController::holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply,
                                                      const StampedList::Ask& ask)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    // Even in this case the reload below still runs, which also takes the activity indicator down.
    if (ask.epoch != memory->epoch()) {
        // Asked in a session that has ended: its answer, refusal or not, is no news.
    } else if (!profile().isSuccess(code) && code != -202) {
        QuoteTrade_ProcessErrorTool(profile()).processErrorResponse(AlertCause::outcome(), code, reply.result->retMessage);
    } else {
        // Empty entries in the reply are skipped, so every holding in the list can be dereferenced
        // by the key, closed and sort functions.
        QList<Holding> rows;
        if (reply.resultList)
            for (const auto& r : reply.resultList->recs)
                if (r) rows.append(r);
        // A server without update marks sends none: nothing is held from its answers.
        const QString replied = profile().holdingsWithoutUpdateMark || !reply.result ? QString() : reply.result->updateTime;
        // -202 is an empty list: a whole answer with it empties the tab.
        const StampedList::Take take = holdingList_.answer(ask, memory->epoch(), replied, !rows.isEmpty());
        // Leaves before the reload is posted: the new query keeps the indicator up and its own
        // answer will redraw the table.
        if (take == StampedList::Take::AskAgain) return queryHoldingCommodityData();
        // Done for each answer that gets this far, also when the list itself is neither replaced
        // nor merged.
        memory->noteHeldCommoditiesOf(rows);
        if (take == StampedList::Take::Replace || take == StampedList::Take::Merge) {
            QORV_LOG_INFO("wwwwww有结果了===%@   ====", QString::number(rows.size()));
            holdings_.apply(rows, take == StampedList::Take::Replace);
            // Sections are positions in the list. If the line in section 1 goes, the holding of
            // section 2 moves up to 1, and a remembered 2 would open the panel on a different
            // holding.
            openSection_ = -1;
        }
    }
    MainQueue::post(this, [this] {
        // The list changed under the form: what the trader is typing stays.
        keepFormOnReload_ = true;
        // The flag is raised just around this call, so it works only because the form cell is
        // asked for before reloadData() returns. Other reloads find it false and reset the form.
        table_->reloadData();
        keepFormOnReload_ = false;
        hideActivityIndicatorView();
    });
}

// Null until the table has asked for its first section, and again if that cell is destroyed.
QuoteTrade_SJJC_OrderCell* QuoteTrade_SJJC_ViewController::orderCell() const
{
    return form_;
}

QuoteTrade_HoldingCell* QuoteTrade_SJJC_ViewController::holdingCell(int index) const
{
    // Holding 0 sits in section 1, below the form. With an empty list section 1 holds the plain
    // text cell, so the cast gives null.
    return qobject_cast<QuoteTrade_HoldingCell*>(table_->cellForRowAtIndexPath({index + 1, 0}));
}

int QuoteTrade_SJJC_ViewController::numberOfSectionsInTableView(TableView*)
{
    // Three holdings make four sections with the form. An empty list still makes two, the second
    // for the line saying so.
    return holdings_.lines().isEmpty() ? 2 : static_cast<int>(holdings_.lines().size()) + 1;
}

QWidget* QuoteTrade_SJJC_ViewController::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        const QString id = profile().module.className(kQuoteFormIdentifier);
        auto* form = qobject_cast<QuoteTrade_SJJC_OrderCell*>(table->dequeueReusableCell(id));
        const bool fresh = !form;
        if (fresh) form = new QuoteTrade_SJJC_OrderCell(profile());
        // A cell that was just made has no input to keep and needs its starting values, so it is
        // reset even when the flag is up.
        if (keepFormOnReload_ && !fresh) form->changePriceView();
        else form->resetFields();
        form_ = form;
        return form;
    }
    if (holdings_.lines().isEmpty()) {
        auto* empty = table->dequeueReusableCell(QStringLiteral("nodataCell"));
        if (!empty) {
            auto* cell = new TableViewCell(QStringLiteral("nodataCell"));
            cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
            cell->textLabel()->setText(text(QStringLiteral("noHoldingData")));
            empty = cell;
        }
        return empty;
    }
    const QString id = profile().module.className(kQuoteHoldingIdentifier);
    auto* cell = qobject_cast<QuoteTrade_HoldingCell*>(table->dequeueReusableCell(id));
    if (!cell) {
        cell = new QuoteTrade_HoldingCell(profile(), id);
        // Connected only when the cell is made. Connecting on each reuse would deliver one tap
        // several times, and two deliveries would open the panel and close it again.
        connect(cell, &QuoteTrade_HoldingCell::panelToggled, this, &QuoteTrade_SJJC_ViewController::shiJiaPingCangBtnClick);
        connect(cell, &QuoteTrade_HoldingCell::quotationAsked, this, [this](const QString& id) { goQuotation(id); });
    }
    cell->setHost(this);
    // A reused cell may still carry the panel of the row it showed before, so it is removed before
    // the new holding goes in.
    cell->removePanel();
    cell->matchData(holdings_.lines().at(indexPath.section - 1));
    // The panel is built anew on every reload, and its new fields then need the keyboard toolbar
    // again.
    if (openSection_ == indexPath.section) {
        cell->initShiJiaPingCangView();
        addToolbarToKeyboard();
    }
    return cell;
}

qreal QuoteTrade_SJJC_ViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 0) return QuoteTrade_SJJC_OrderCell::kHeight;
    if (holdings_.lines().isEmpty()) {
        // The row for an empty list takes the height left after 342 is subtracted, but at least
        // 126: a tab 800 high gives 458, one 400 high gives 58 and so 126.
        const qreal rest = height() - 44 - 20 - 49 - 126 - 39 - 64;
        return rest > 126 ? rest : 126;
    }
    // Must use the same openSection_ test as cellForRowAtIndexPath(), or a panel would be cut off
    // or an empty gap left.
    return openSection_ == indexPath.section ? QuoteTrade_HoldingCell::kOpenHeight : QuoteTrade_HoldingCell::kHeight;
}

void QuoteTrade_SJJC_ViewController::didSelectRowAtIndexPath(TableView*, const IndexPath&)
{
    // A tap on a row only ends editing, which puts the keyboard away.
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
}

void QuoteTrade_SJJC_ViewController::shiJiaPingCangBtnClick(QuoteTrade_HoldingCell* cell)
{
    bool found = false;
    // The section is looked up at the time of the tap, because a reused cell can stand for another
    // row than the one it was made for. A cell no longer in the table is ignored.
    const IndexPath at = table_->indexPathForCell(cell, &found);
    if (found) togglePanel(at.section);
}

void QuoteTrade_SJJC_ViewController::togglePanel(int section)
{
    // Only one panel is ever open.
    openSection_ = openSection_ == section ? -1 : section;
    table_->reloadData();
}

} // namespace qorv
