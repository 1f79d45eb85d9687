/*
 * Runs the buy page and the sell page: it hosts the order form, draws the trader's holding rows
 * and keeps those rows current. A broadcast, a changed price of a held commodity or the page's
 * appearance leads to a holdings query. sendHoldingQuery takes an ask from holdings_ and keeps it
 * in holdingAsk_; the reply is judged against that ask before its rows enter lines_ and the table
 * reloads. Notifications may arrive on worker threads, so their work is moved to the main queue
 * before it touches the page. holdingQuery() is told of each holdings answer or failure, which
 * lets a change asked meanwhile go out.
 */
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderPage.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/OrderEntry/M6LastOrders.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/Figure.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OrderPageSupport.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QHash>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopeGuard>

namespace qorv {

namespace {

using AmountFormat::readNumber;

using OrderPageSupport::profitColour;

} // namespace

// ---------------------------------------------------------------- holding cell

namespace {
// Column i of five over the holding lines (the last pixels hold the quotation button).
QRectF orderPageHoldingColumn(int i, qreal width, qreal height)
{
    // Ten pixels stay free on the left and twenty on the right. At a width of 330 a column is (330
    // - 30) / 5 = 60 wide, so column 3 runs from 190 to 250 and the last one ends at 310.
    const qreal col = (width - 30) / 5;
    return QRectF(10 + i * col, 0, col, height);
}
} // namespace

// Sets what is the same for any line; the table reuses cells, so whatever depends on a line
// belongs in matchaDataWithVO. The labels and the button are children of the cell and are deleted
// with it.
M6Trade_PositionSummaryCell::M6Trade_PositionSummaryCell(const M6TradeProfile& profile, const QString& identifier,
                                                         QWidget* parent)
    : TableViewCell(identifier, parent), bundle_(profile.module.bundle()), sign_(new Label(this)), name_(new Label(this)),
      margin_(new Label(this)), profit_(new Label(this)), ratio_(new Label(this)), quantity_(new Label(this)),
      average_(new Label(this)), quote_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    sign_->setAlignment(Qt::AlignHCenter);
    sign_->setTextColor(Qt::white);
    Layer::of(sign_)->setCornerRadius(4);
    Layer::of(sign_)->setMasksToBounds(true);
    name_->setAdjustsFontSizeToFitWidth(true);
    quantity_->setAdjustsFontSizeToFitWidth(true);
    for (Label* l : {margin_, profit_, ratio_, quantity_, average_}) {
        QFont f = l->labelFont();
        f.setPixelSize(12);
        l->setLabelFont(f);
        l->setAlignment(Qt::AlignHCenter);
    }
    quote_->setImage(bundle_.image(QStringLiteral("goQuotation.png")));
    quote_->setTitle(QStringLiteral("›"));
}

// Writes all the line's texts and colours anew on each call, because a reused cell still shows the
// line it held before. A value left unset here would appear under another commodity.
void M6Trade_PositionSummaryCell::matchaDataWithVO(const M6Trade_BuySellPositionInfoVO& line)
{
    // A side that does not read shows no sign: it is neither a buy nor a sell.
    const std::optional<bool> side = M6PositionLines::buys(line.buySellSign);
    sign_->setVisible(side.has_value());
    const bool buy = side.value_or(false);
    sign_->setText(side ? bundle_.localizedString(buy ? QStringLiteral("buy") : QStringLiteral("sell")) : QString());
    View::setBackgroundColor(sign_, buy ? QColor(255, 11, 18) : QColor(70, 145, 241));
    name_->setText(line.commodityName);
    margin_->setText(AmountFormat::figureOrDash(line.deposit));
    const double pl = readNumber(line.positionPL);
    profit_->setText(fixedDecimals(pl, 2));
    profit_->setTextColor(profitColour(pl));
    ratio_->setText(line.positionPLRatio);
    // The ratio takes its colour from the profit amount, not from its own text, so the two figures
    // standing in one column cannot differ in colour.
    ratio_->setTextColor(profitColour(pl));
    // Held / available to close.
    quantity_->setText(QStringLiteral("%1/%2").arg(
        AmountFormat::figureOrDash(line.positionQuantity),
        // The difference of whole quantities keeps every digit, which doubles past 2^53 do not.
        (Figure::read(line.positionQuantity) - Figure::read(line.frozenQuantity)).fixedText(0)));
    average_->setText(fixedDecimals(readNumber(line.positionAveragePrice), 2));
}

void M6Trade_PositionSummaryCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const qreal w = width();
    // Just the column's width is used here, so the height passed in has no effect.
    const qreal col = orderPageHoldingColumn(0, w, 40).width();
    View::setFrame(sign_, QRectF(6, 12, 18, 16));
    // The name starts at 28 to clear the sign and is 18 narrower than a column, so it ends at 28 +
    // col - 18 = 10 + col, exactly where column 1 begins.
    View::setFrame(name_, QRectF(28, 0, col - 18, 40));
    View::setFrame(quantity_, orderPageHoldingColumn(1, w, 40));
    View::setFrame(average_, orderPageHoldingColumn(2, w, 40));
    View::setFrame(profit_, orderPageHoldingColumn(3, w, 20));
    // Profit and ratio share column 3: the profit fills the upper 20 pixels, and the ratio is the
    // same rectangle moved down by 20.
    View::setFrame(ratio_, orderPageHoldingColumn(3, w, 20).translated(0, 20));
    View::setFrame(margin_, orderPageHoldingColumn(4, w, 40));
    View::setFrame(quote_, QRectF(width() - 26, 8, 24, 24));
}

// ---------------------------------------------------------------- title row

M6Trade_PositionTitleCell::M6Trade_PositionTitleCell(const M6TradeProfile& profile, const QString& identifier,
                                                     QWidget* parent)
    : TableViewCell(identifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const Bundle bundle = profile.module.bundle();
    // The order of the keys is the order of the columns: key i stands over column i of
    // M6Trade_PositionSummaryCell (name, quantities, average price, profit, margin). Moving a key
    // here means moving the label in that cell's resizeEvent too.
    for (const char* key : {"commodity", "holdAvailable", "averagePrice", "positionPL", "deposit"}) {
        auto* l = new Label(bundle.localizedString(QString::fromLatin1(key)), this);
        QFont f = l->labelFont();
        f.setPixelSize(12);
        l->setLabelFont(f);
        l->setAlignment(Qt::AlignHCenter);
        l->setTextColor(QColor(128, 128, 128));
        l->setAdjustsFontSizeToFitWidth(true);
        titles_.append(l);
    }
}

void M6Trade_PositionTitleCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // Uses the function that places the lines' labels, with this row's own width, so titles and
    // figures stay aligned as long as both rows are equally wide.
    for (int i = 0; i < titles_.size(); ++i) View::setFrame(titles_[i], orderPageHoldingColumn(i, width(), 30));
}

// ---------------------------------------------------------------- page

M6Trade_OrderPage::M6Trade_OrderPage(M6TradeProfile profile, M6OrderSide side, QWidget* parent)
    : M6Trade_BaseVC(std::move(profile), parent),
      OrderPage(this, this->profile().module, this->profile().randomKeyService, side, {NoDataView::sectionShape(), 0.01}),
      lines_(M6PositionLines::rules())
{
}

M6Trade_OrderPage::~M6Trade_OrderPage()
{
    // The observers are registered with the notification centre, not owned by the page, so each id
    // gathered in viewDidLoad is given back here.
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
}

M6Trade_OrderPage* M6Trade_OrderPage::currentBuySellVC(const M6TradeProfile& profile)
{
    // The cast gives nullptr both when no page is current and when the current one is of another
    // class, so callers can simply compare the result with this.
    return dynamic_cast<M6Trade_OrderPage*>(currentOrderPage(profile.module));
}

M6Trade_OrderCell* M6Trade_OrderPage::orderCell() const
{
    // The static cast rests on makeForm, which creates an M6Trade_OrderCell; a form of another
    // class there would make this cast invalid.
    return static_cast<M6Trade_OrderCell*>(form());
}

std::shared_ptr<M6Trade_MemoryData> M6Trade_OrderPage::memory() const
{
    return M6Trade_MemoryData::existingFor(profile());
}

void M6Trade_OrderPage::viewDidLoad()
{
    M6Trade_BaseVC::viewDidLoad();
    loadTable();
    const ModuleProfile& m = profile().module;
    // These five names all end in recvBcast, which tells them apart by name. The quotation
    // notification is observed separately below, because its payload is needed and not just its
    // name.
    for (const QString& name :
         {m.notificationName(sideTable().refreshName), m.notificationName(QStringLiteral("broadcast_trade")),
          m.notificationName(QStringLiteral("broadcast_delayOrder")), QStringLiteral("receiveTradeBackM6"),
          profile().tradeDayChangedNotification()}) {
        QPointer<M6Trade_OrderPage> self(this);
        const QPointer<QObject> guard(this);   // posts from workers without the typed cast
        observers_.append(ModuleNotifications::observe(m, name, this, [self, guard](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            const QString name = n.name;
            // The trade day changes on the system-time thread; screens change on this one.
            // Never wait for the GUI thread from there: it may be waiting to stop that thread.
            if (MainQueue::isMainThread()) {
                if (self) self->recvBcast(name);
            } else {
                MainQueue::post(guard, [self, name] {
                    if (self) self->recvBcast(name);
                });
            }
        }));
    }
    QPointer<M6Trade_OrderPage> self(this);
    const QPointer<QObject> guard(this);
    observers_.append(ModuleNotifications::observe(m, profile().commodityQuotationNotification(), this, [self, guard](const Notification& n) {
        const auto* reply = n.objectAs<std::shared_ptr<M6Trade_CommodityQuotationResponseVO>>();
        // Each step down to the first record may be empty, so the notification is dropped at the
        // first missing part. The first record alone is looked at.
        if (!reply || !*reply || !(*reply)->resultList || (*reply)->resultList->recs.isEmpty()) return;
        const auto rec = (*reply)->resultList->recs.first();
        if (!rec) return;
        // The two texts are taken out here, on the posting thread, so the queued call carries its
        // own values and not the reply.
        const QString id = rec->commodityID, last = rec->currentPrice;
        // Quotations come from the forms' polling threads.
        MainQueue::post(guard, [self, id, last] {
            if (self) self->quotationArrived(id, last);
        });
    }));
}

void M6Trade_OrderPage::quotationArrived(const QString& commodityID, const QString& lastPrice)
{
    // A page that is hidden, or is not the current one of the pair, ignores quotations. It asks
    // for its holdings again in viewWillAppear.
    if (!isAppeared() || currentBuySellVC(profile()) != this) return;
    bool held = false;
    for (const Line& line : lines_.lines()) held = held || line.commodityID == commodityID;
    // A price that already caused a query does not cause another: after 101.5 has asked, a second
    // 101.5 is ignored and 101.6 asks again. Prices are compared as text, so 101.5 and 101.50
    // count as different.
    if (!held || lastPrices_.value(commodityID) == lastPrice) return;
    // This test stands before the insert on purpose: a price skipped while a query is out is not
    // remembered, so the next quotation with that same price can still ask.
    if (holdingQuery().inFlight()) return;   // the answer on its way carries the newer profit too
    lastPrices_.insert(commodityID, lastPrice);
    queryHoldings();
}

void M6Trade_OrderPage::resizeEvent(QResizeEvent* event)
{
    M6Trade_BaseVC::resizeEvent(event);
    layoutTable();
}

void M6Trade_OrderPage::viewWillAppear(bool animated)
{
    M6Trade_BaseVC::viewWillAppear(animated);
    appearing();
    askHoldings(false);
    reload();
}

void M6Trade_OrderPage::viewDidAppear(bool animated)
{
    M6Trade_BaseVC::viewDidAppear(animated);
    MainQueue::after(500, this, [this] { addToolbarToKeyboard(); });
}

void M6Trade_OrderPage::viewWillDisappear(bool animated)
{
    M6Trade_BaseVC::viewWillDisappear(animated);
    disappearing();
}

// Runs on the main thread, directly or through the queue. It has two parts: forgetting the stamp,
// which concerns both pages, and refreshing, which concerns just the current one.
void M6Trade_OrderPage::recvBcast(const QString& name)
{
    const M6TradeProfile::OrderPages& rules = profile().orderPages;
    // Done before the test for the current page, so the quiet page loses its stamp as well.
    // Otherwise it would later ask for changes since a stamp of the previous trade day.
    if (name == profile().tradeDayChangedNotification()
        || (rules.tradeNewsForgetsStamp && name == QLatin1String("receiveTradeBackM6")))
        holdings_.forget();
    if (currentBuySellVC(profile()) != this) return;
    reload();
    // The page's own refresh can skip the delay below where the profile says so. The query is
    // still posted rather than called, so the notification being handled finishes first.
    if (rules.ownRefreshAtOnce && name == profile().module.notificationName(sideTable().refreshName)) {
        MainQueue::post(this, [this] { queryHoldings(); });
        return;
    }
    MainQueue::after(1000, this, [this] { queryHoldings(); });
}

bool M6Trade_OrderPage::keepsStamp() const
{
    // The buy page merges whatever the profile says; the sell page merges where the profile allows
    // it. Without a kept stamp each query asks for the whole list, and the reply replaces the
    // lines.
    return sideTable().side == M6OrderSide::Buy || profile().orderPages.sellPageMerges;
}

// Hands out the transport as an untyped pointer, so the caller can hold or compare it but not send
// through it; null means there is no session data or no connection.
std::shared_ptr<const void> M6Trade_OrderPage::holdingsTransport() const
{
    const auto m = memory();
    return m ? m->session()->httpTrade : nullptr;
}

void M6Trade_OrderPage::sendHoldingQuery()
{
    const auto m = memory();
    if (!m || !m->session()->httpTrade) return;
    auto request = profile().makeRecord<M6Trade_PositionSummaryRequestVO>(QStringLiteral("PositionSummaryRequestVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    // The ask comes before the stamp is filled in, because it decides what is sent: a whole ask is
    // forced when keepsStamp is false. It also records the session's epoch, by which
    // didReceiveResponseVO judges the reply.
    holdingAsk_ = holdings_.ask(m->epoch(), !keepsStamp());
    request->maxUpdateTime = holdingAsk_.held;
    m->httpTrade()->sendAsynchronousRequestVO(request, ResponseDelegate(this));
}

void M6Trade_OrderPage::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    const auto reply = std::dynamic_pointer_cast<M6Trade_PositionSummaryResponseVO>(responseVO);
    // Another kind of reply leaves before the guard below is set up, so it does not count as the
    // answer to the holdings query.
    if (!reply) return;
    // A change asked while this query was out leaves once its answer is taken.
    const auto taken = qScopeGuard([this] { holdingQuery().answered(); });
    // A reply without a result counts as code 0. A negative code therefore proves that the result
    // exists, and its message can be read below without another test.
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        // A re-logon code is reported in any case, since the first test then ends the condition.
        // For other failures tellsFailure decides whether this message is shown.
        if (!profile().isReLogonCode(code) && !holdingQuery().tellsFailure(reply->result->retMessage)) return;
        M6Trade_SystemTools(profile()).processErrorResponse(AlertCause::outcome(), reply.get(), code, reply->result->retMessage);
        return;
    }
    const QString stamp = reply->result ? reply->result->maxUpdateTime : QString();
    const auto m = memory();
    // One copy serves both the judgement of the reply and the choice between merging and
    // replacing, so both speak of the same question.
    const StampedList::Ask ask = holdingAsk_;
    // Without session data the epoch is given as 0. The lines are left untouched when the reply is
    // dropped or the question has to be asked again.
    const StampedList::Take take = holdings_.answer(ask, m ? m->epoch() : 0, stamp, true);
    if (take == StampedList::Take::Dropped) return;
    if (take == StampedList::Take::AskAgain) {
        queryHoldings();
        return;
    }
    M6PositionLines::Commodities table;
    QStringList direct;
    // Without session data both tables stay empty and the lines are built from the reply alone.
    if (m) {
        const auto rows = m->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
        table = M6PositionLines::Commodities(rows->cbegin(), rows->cend());
        direct = *m->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray);
    }
    // A request without a stamp asks for the whole list: its reply replaces the lines.
    lines_.apply(M6PositionLines::fromReply(*reply, table, direct, profile().holdingLinesFormatted), ask.whole);
    reload();
}

void M6Trade_OrderPage::takeWholeAnswer(const std::shared_ptr<ResponseVO>& responseVO)
{
    // didReceiveResponseVO judges a reply by holdingAsk_, so a fresh whole ask of the current
    // epoch is put there first. The rows then replace the lines instead of merging into them.
    if (const auto m = memory()) holdingAsk_ = holdings_.ask(m->epoch(), true);
    didReceiveResponseVO(responseVO);
}

void M6Trade_OrderPage::didFailWithError(const QorvError& error)
{
    // The guard reports the answer on both ways out, also when the failure is not shown. Otherwise
    // the query would still count as being on its way, and quotationArrived would keep returning
    // early.
    const auto taken = qScopeGuard([this] { holdingQuery().answered(); });
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ 发生错误 = %@", objectName(), message);
    if (!holdingQuery().tellsFailure(message)) return;
    M6Trade_SystemTools(profile()).processNSError(AlertCause::outcome(), &error, message);
}

// ---------------------------------------------------------------- table

OrderFormCell* M6Trade_OrderPage::makeForm()
{
    return new M6Trade_OrderCell(profile(), sideTable().side);
}

QWidget* M6Trade_OrderPage::holdingTitleCell(TableView* table)
{
    const QString identifier = sideTable().holdingTitleCellIdentifier;
    auto* cell = qobject_cast<M6Trade_PositionTitleCell*>(table->dequeueReusableCell(identifier));
    if (!cell) cell = new M6Trade_PositionTitleCell(profile(), identifier);
    return cell;
}

QWidget* M6Trade_OrderPage::holdingCell(TableView* table, int row)
{
    const QString identifier = sideTable().holdingCellIdentifier;
    auto* cell = qobject_cast<M6Trade_PositionSummaryCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new M6Trade_PositionSummaryCell(profile(), identifier);
        // Connected once, when the cell is made; connecting on each reuse would run the handler
        // several times for one click. The row is read from the button's tag at the click, because
        // the cell may show another row by then.
        connect(cell->goQuotation(), &Button::clicked, this, [this, cell] { goQuotationClicked(View::tag(cell->goQuotation())); });
    }
    View::setTag(cell->goQuotation(), row);
    // value() gives an empty line for a row past the end, where operator[] would be out of range.
    cell->matchaDataWithVO(lines_.lines().value(row));
    return cell;
}

// ---------------------------------------------------------------- choosing a commodity

void M6Trade_OrderPage::searchCommodity()
{
    // The search screen keeps the callback, so the page is held weakly and a choice made after the
    // page is gone does nothing.
    QPointer<M6Trade_OrderPage> self(this);
    M6Trade_SearchVC::presentOver(this, profile(), [self](const M6Trade_SearchVC::Commodity& c) {
        if (self) self->searchFinished(c);
    });
}

void M6Trade_OrderPage::searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity)
{
    if (!commodity) return;
    const auto m = memory();
    // Without session data the choice still goes through, with an empty trader ID.
    searchChosen(commodity->commodityID, m ? m->traderID() : QString());
}

std::optional<OrderPage::QuotationTarget> M6Trade_OrderPage::quotationTarget() const
{
    const auto m = memory();
    if (!m) return std::nullopt;
    return QuotationTarget{m->session()->tradeManagerCommunicate, m->session()->marketID};
}

bool M6Trade_OrderPage::holdingHandOverWaiting() const
{
    return !M6Trade_NSUserDefaultsTools(profile()).isFromHoilding().isEmpty();
}

std::optional<QString> M6Trade_OrderPage::guideFirstPicture() const
{
    // No picture is named in two cases: the profile has no hook for it, or there is no session
    // data to hand to the hook.
    if (!profile().orderGuidePicture) return std::nullopt;
    const auto m = memory();
    if (!m) return std::nullopt;
    return profile().orderGuidePicture(*m);
}

} // namespace qorv
