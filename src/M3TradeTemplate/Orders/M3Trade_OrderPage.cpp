/*
 * Shows an order form for one side together with a summary of the trader's holdings, and keeps
 * that summary current. Appearing on screen or a module broadcast leads to a holding query; its
 * reply is condensed by M3HoldingSummary into entries_, and the table is reloaded from there. Each
 * query's outcome has to be reported to holdingQuery(), on success and failure alike, since
 * changes asked for meanwhile wait for it. Broadcasts can arrive on a worker thread, so their work
 * is posted to the GUI thread. The two cell classes draw the titles and rows in shared columns.
 */
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QHash>
#include <QResizeEvent>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace m3page {

// Column i of four over a summary row (the last pixels hold the quotation button).
QRectF column(int i, qreal width, qreal top, qreal height)
{
    // On a row 320 wide, w is (320 - 40) / 4 = 70: column 1 starts at 74 and is 66 wide, column 3
    // ends at 280, and the button begins at 286. The 4 taken off the width is the gap between
    // neighbours.
    const qreal w = (width - 40) / 4;
    return QRectF(4 + i * w, top, w - 4, height);
}

} // namespace m3page

// ---------------------------------------------------------------- summary row

M3Trade_CommodityInfoCell::M3Trade_CommodityInfoCell(const M3TradeProfile& profile, const QString& identifier,
                                                     QWidget* parent)
    : TableViewCell(identifier, parent), bundle_(profile.module.bundle()),
      timeCaptions_(profile.holdingTimeCaptions)
{
    setObjectName(profile.module.className(QStringLiteral("CommodityInfoCell")));
    setSelectionStyle(SelectionStyle::None);
    // The order of these eight labels is fixed: the accessors in the header and the layout code
    // pick them by index, 0 to 3 for the first line, 4 and 5 for quantities, 6 and 7 for average
    // prices.
    for (int i = 0; i < 8; ++i) {
        auto* l = new Label(this);
        QFont f = l->labelFont();
        f.setPixelSize(11);
        l->setLabelFont(f);
        l->setAdjustsFontSizeToFitWidth(true);
        labels_.append(l);
    }
    const Bundle bundle = profile.module.bundle();
    buyCaption_ = new Label(bundle.localizedString(QStringLiteral("CommodityBuy")), this);
    sellCaption_ = new Label(bundle.localizedString(QStringLiteral("CommoditySell")), this);
    for (Label* caption : {buyCaption_, sellCaption_}) {
        // The badge's line is 16 high: its text is set in the row's 11-pixel size.
        caption->setLabelFont(Fonts::system(11));
        caption->setAlignment(Qt::AlignHCenter);
        Layer::of(caption)->setCornerRadius(4);
        Layer::of(caption)->setMasksToBounds(true);
        caption->setTextColor(Qt::white);
    }
    View::setBackgroundColor(buyCaption_, OrderSideTable::of(OrderSide::Buy).colour);
    View::setBackgroundColor(sellCaption_, OrderSideTable::of(OrderSide::Sell).colour);
    quote_ = new Button(this);
    quote_->setImage(bundle.image(QStringLiteral("goQuotation.png")));
}

// Fills the row anew for any entry. Cells are reused, so whatever one entry changes, captions and
// colours included, has to be set again for the next.
void M3Trade_CommodityInfoCell::matchaData(const M3HoldingEntry& e)
{
    // Today's holdings are captioned as what closing them is ("rotBuy"/"rotSell").
    const bool today = timeCaptions_ && e.historyOrToday == QLatin1String("1");
    buyCaption_->setText(bundle_.localizedString(today ? QStringLiteral("rotBuy") : QStringLiteral("CommodityBuy")));
    sellCaption_->setText(bundle_.localizedString(today ? QStringLiteral("rotSell") : QStringLiteral("CommoditySell")));
    commodityName()->setText(e.commodityName);
    margin()->setText(e.margin);
    orderProfit()->setText(e.orderProfit);
    profitLossRatio()->setText(e.profitLossRatio);
    // Profit and ratio share one colour, taken from the profit, so the two cannot disagree about
    // the sign.
    const QColor colour = OrderPageSupport::profitColour(AmountFormat::readNumber(e.orderProfit));
    orderProfit()->setTextColor(colour);
    profitLossRatio()->setTextColor(colour);
    buy()->setText(QStringLiteral("%1/%2").arg(e.quantityText(e.buyHolding), e.quantityText(e.canBuyGoods)));
    sell()->setText(QStringLiteral("%1/%2").arg(e.quantityText(e.sellHolding), e.quantityText(e.canSellGoods)));
    buyEvenPrice()->setText(e.buyEvenPrice);
    sellEvenPrice()->setText(e.sellEvenPrice);
    // New captions can need wider badges, and changing a text does not resize the row, so
    // resizeEvent() cannot be relied on to place them.
    layoutSides();
}

void M3Trade_CommodityInfoCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const qreal w = width();
    // Name, margin, profit, ratio on the first line; buy and sell with their averages under.
    for (int i = 0; i < 4; ++i) View::setFrame(labels_[i], m3page::column(i, w, 2, 18));
    layoutSides();
    // The averages take columns 1 and 3, to the right of their side's caption and quantities in
    // columns 0 and 2.
    View::setFrame(labels_[6], m3page::column(1, w, 21, 16));
    View::setFrame(labels_[7], m3page::column(3, w, 21, 16));
    View::setFrame(quote_, QRectF(w - 34, 6, 28, 28));
}

void M3Trade_CommodityInfoCell::layoutSides()
{
    const qreal w = width();
    // Each side's quantities start after its caption, never under it. A caption is one
    // character ("买") or, for today's turn-date holdings, three ("买转今"), which a
    // one-character badge cut to "…": the badge is as wide as its text.
    const auto place = [&](Label* caption, Label* quantities, const QRectF& column) {
        // The badge is at least 20 wide and at most half its column. A text 11 wide gives 17,
        // raised to 20; one 33 wide gives 39, which fits a row of 400 (column 86) but is held to
        // 33 on a row of 320 (column 66), leaving 31 for the quantities.
        const qreal badge = std::min(std::max<qreal>(20, std::ceil(Fonts::textWidth(caption->text(), caption->labelFont())) + 6),
                                     column.width() / 2);
        View::setFrame(caption, QRectF(column.topLeft(), QSizeF(badge, column.height())));
        View::setFrame(quantities, column.adjusted(badge + 2, 0, 0, 0));
    };
    place(buyCaption_, labels_[4], m3page::column(0, w, 21, 16));
    place(sellCaption_, labels_[5], m3page::column(2, w, 21, 16));
}

// ---------------------------------------------------------------- column titles

M3Trade_HoldingTitleCell::M3Trade_HoldingTitleCell(const M3TradeProfile& profile, const QString& identifier,
                                                   QWidget* parent)
    : TableViewCell(identifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const Bundle bundle = profile.module.bundle();
    // The titles follow the order of the summary row's first four labels; both are placed by
    // index, so a change here needs the same change there.
    for (const char* key : {"commodityName", "margin", "orderProfit", "profitLossRatio"}) {
        auto* l = new Label(bundle.localizedString(QString::fromLatin1(key)), this);
        l->setAdjustsFontSizeToFitWidth(true);
        titles_.append(l);
    }
}

void M3Trade_HoldingTitleCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    for (int i = 0; i < titles_.size(); ++i) View::setFrame(titles_[i], m3page::column(i, width(), 5, 20));
}

// ---------------------------------------------------------------- page

M3Trade_OrderPage::M3Trade_OrderPage(M3TradeProfile profile, OrderSide side, QWidget* parent)
    : M3Trade_BaseVC(std::move(profile), parent),
      OrderPage(this, this->profile().module, this->profile().randomKeyService, side,
                {NoDataView::compactSectionShape(), 0.1})
{
}

M3Trade_OrderPage::~M3Trade_OrderPage()
{
    // The callbacks are registered with the notification centre, which outlives a page, so each is
    // taken back by its ID.
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
}

M3Trade_OrderPage* M3Trade_OrderPage::currentVC(const M3TradeProfile& profile)
{
    // Null when the module has no current order page or when that page is of another class.
    return dynamic_cast<M3Trade_OrderPage*>(currentOrderPage(profile.module));
}

M3Trade_OrderCell* M3Trade_OrderPage::orderCell() const
{
    // The unchecked cast holds because makeForm() creates nothing but M3Trade_OrderCell.
    return static_cast<M3Trade_OrderCell*>(form());
}

std::shared_ptr<M3Trade_MemoryData> M3Trade_OrderPage::memory() const
{
    return M3Trade_MemoryData::existingFor(profile());
}

void M3Trade_OrderPage::viewDidLoad()
{
    M3Trade_BaseVC::viewDidLoad();
    loadTable();
    const ModuleProfile& m = profile().module;
    // The callbacks below can run after the page is gone, so they hold it weakly and test it
    // before use.
    QPointer<M3Trade_OrderPage> self(this);
    const QPointer<QObject> guard(this);   // posts from workers without the typed cast
    for (const QString& name : {m.notificationName(sideTable().refreshName), m.notificationName(QStringLiteral("broadcast_trade")),
                                m.notificationName(QStringLiteral("broadcast_delayOrder"))}) {
        observers_.append(ModuleNotifications::observe(m, name, this, [self, guard](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            // The trade broadcast comes from the heartbeat's thread; the query always goes
            // out from the GUI thread, after the poster returns.
            MainQueue::post(guard, [self] {
                // Tested when the posted call runs, not when the broadcast arrives: in between the
                // page may have been destroyed or the other side's page become current.
                if (self && self->isCurrentOrderPage()) self->queryHoldings();
            });
        }));
    }
}

void M3Trade_OrderPage::resizeEvent(QResizeEvent* event)
{
    M3Trade_BaseVC::resizeEvent(event);
    layoutTable();
}

void M3Trade_OrderPage::viewWillAppear(bool animated)
{
    M3Trade_BaseVC::viewWillAppear(animated);
    appearing();
    // The query is posted, so it leaves after this method has returned. The reload below does not
    // wait for it and shows the entries kept from the last answer.
    MainQueue::post(this, [this] { askHoldings(false); });
    reload();
}

void M3Trade_OrderPage::viewDidAppear(bool animated)
{
    M3Trade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

void M3Trade_OrderPage::viewWillDisappear(bool animated)
{
    M3Trade_BaseVC::viewWillDisappear(animated);
    // The counterpart of appearing() in viewWillAppear(); the two must stay paired.
    disappearing();
}

std::shared_ptr<const void> M3Trade_OrderPage::holdingsTransport() const
{
    const auto m = memory();
    // The session's connection as an untyped handle, null when memory, session or connection is
    // absent.
    return m && m->session() ? m->session()->httpTrade : nullptr;
}

void M3Trade_OrderPage::sendHoldingQuery()
{
    const auto m = memory();
    // With nothing to send through, the method returns quietly: no request goes out and no alert
    // is shown.
    if (!m || !m->session() || !m->session()->httpTrade) return;
    auto request = profile().makeRecord<M3Trade_HoldingQueryRequsetVO>(QStringLiteral("HoldingQueryRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    // The page is its own delegate: the answer comes back through didReceiveResponseVO() or
    // didFailWithError().
    m->httpTrade()->sendAsynchronousRequestVO(request, ResponseDelegate(this));
}

void M3Trade_OrderPage::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    const auto reply = std::dynamic_pointer_cast<M3Trade_HoldingQueryResponseVO>(responseVO);
    // Another class of reply leaves before the guard below is set up, so it does not mark the
    // holding query as answered.
    if (!reply) return;
    // A change asked while this query was out leaves once its answer is taken.
    const auto taken = qScopeGuard([this] { holdingQuery().answered(); });
    if (!profile().isSuccess(reply->result.get())) {
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        // A re-logon code goes straight to the error tool. Other failures are first put to
        // tellsFailure() with their message and end here if it declines. In either case entries_
        // keeps the last good summary.
        if (!profile().isReLogonCode(code)
            && !holdingQuery().tellsFailure(reply->result ? reply->result->retMessage : QString()))
            return;
        M3Trade_Tools(profile()).processErrorResponse(AlertCause::outcome(), reply.get(), reply->result ? reply->result->retCode() : 0,
                                                      reply->result ? reply->result->retMessage : QString());
        return;
    }
    M3HoldingSummary::Holdings rows;
    // A successful reply without a list is treated as one with no rows.
    if (reply->resultList)
        for (const auto& r : reply->resultList->recs) rows.append(r);
    M3HoldingSummary::Commodities commodities;
    // Without memory the commodity table is empty, and the rows are still summarised.
    if (const auto m = memory()) {
        const auto table = m->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
        commodities = M3HoldingSummary::Commodities(table->cbegin(), table->cend());
    }
    // The list is replaced as a whole, before the reload: the table takes its row count and its
    // cells from entries_.
    entries_ = M3HoldingSummary::fromRows(rows, commodities);
    reload();
}

void M3Trade_OrderPage::didFailWithError(const QorvError& error)
{
    // Set before the early return below, so a failure that is not shown still counts as the
    // query's answer.
    const auto taken = qScopeGuard([this] { holdingQuery().answered(); });
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ 发生错误 = %@", objectName(), message);
    // The error has been logged by now; this decides only about the alert.
    if (!holdingQuery().tellsFailure(message)) return;
    M3Trade_Tools(profile()).processNSError(AlertCause::outcome(), &error, message);
}

// ---------------------------------------------------------------- table

OrderFormCell* M3Trade_OrderPage::makeForm()
{
    return new M3Trade_OrderCell(profile(), sideTable().side);
}

QWidget* M3Trade_OrderPage::holdingTitleCell(TableView* table)
{
    const QString identifier = sideTable().holdingTitleCellIdentifier;
    auto* cell = qobject_cast<M3Trade_HoldingTitleCell*>(table->dequeueReusableCell(identifier));
    if (!cell) cell = new M3Trade_HoldingTitleCell(profile(), identifier);
    return cell;
}

QWidget* M3Trade_OrderPage::holdingCell(TableView* table, int row)
{
    const QString identifier = sideTable().holdingCellIdentifier;
    auto* cell = qobject_cast<M3Trade_CommodityInfoCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new M3Trade_CommodityInfoCell(profile(), identifier);
        // Connected once, when the cell is made, since connecting on each reuse would open the
        // quotation several times per click. The row is read from the button's tag at the click: a
        // cell made for row 0 and reused for row 3 opens row 3.
        connect(cell->goQuotation(), &Button::clicked, this, [this, cell] { goQuotationClicked(View::tag(cell->goQuotation())); });
    }
    View::setTag(cell->goQuotation(), row);
    // value() gives a default entry for a row outside the list, where indexing would not be
    // allowed.
    cell->matchaData(entries_.value(row));
    return cell;
}

// ---------------------------------------------------------------- choosing a commodity

void M3Trade_OrderPage::searchCommodity()
{
    // The search screen may answer after this page has been destroyed; the answer is then dropped.
    QPointer<M3Trade_OrderPage> self(this);
    M3Trade_SearchVC::presentOver(this, profile(), [self](const M3Trade_SearchVC::Commodity& c) {
        if (self) self->searchFinished(c);
    });
}

void M3Trade_OrderPage::searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity)
{
    if (!commodity) return;
    const auto m = memory();
    // The trader ID goes along with the choice and is empty when there is no memory.
    searchChosen(commodity->commodityID, m ? m->traderID() : QString());
}

std::optional<OrderPage::QuotationTarget> M3Trade_OrderPage::quotationTarget() const
{
    const auto m = memory();
    // No session means no target, as both the communicator and the market ID are read from it.
    if (!m || !m->session()) return std::nullopt;
    return QuotationTarget{m->session()->tradeManagerCommunicate, m->session()->marketID};
}

} // namespace qorv
