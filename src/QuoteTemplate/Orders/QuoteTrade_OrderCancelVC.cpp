#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

QString quoteCancelAmount(const QString& value, bool dashForZero)
{
    const double v = QuoteTradeRead::asDouble(value);
    if (dashForZero && v == 0) return QStringLiteral("--");
    return QuoteTrade_FormatColItemInfo_Tools::fixed(v, 2);
}

} // namespace

// The caption of a two-valued code (1 or 2, by its integer value: "01" is 1) by its key,
// "settleBasis1"; "--" for any other text.
QString QuoteTrade_OrderCancelCell::codeCaption(const QString& code, const char* key) const
{
    static constexpr ReplyCode::Entry<const char*> kCodes[] = {{"1", "1"}, {"2", "2"}};
    const std::optional<const char*> read = ReplyCode::readInteger(code, kCodes);
    return read ? text(QString::fromLatin1(key) + QLatin1String(*read)) : QStringLiteral("--");
}

// ------------------------------------------------------------------------------ the card

QuoteTrade_OrderCancelCell::QuoteTrade_OrderCancelCell(QuoteTradeProfile profile, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("OrderCancelCell")), parent), profile_(std::move(profile)),
      buySellImageVIew_(new ImageView(this)), commodityName_(new Label(this)), settleBasis_(new Label(this)),
      quantity_(new Label(this)), price_(new Label(this)), stopLoss_(new Label(this)), stopProfit_(new Label(this)),
      orderType_(new Label(this)), frozenFee_(new Label(this)), frozenMargin_(new Label(this)), withdraw_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    for (const char* key : {"cancel_quantity", "cancel_price", "cancel_stopLoss", "cancel_stopProfit", "cancel_orderType",
                            "cancel_frozenFee", "cancel_frozenMargin"})
        titles_.append(new Label(text(QString::fromLatin1(key)), this));
    withdraw_->setTitle(text(QStringLiteral("withdrawOrder")));
    withdraw_->setBackgroundColor(QColor(231, 47, 46));
    withdraw_->setTitleColor(Qt::white);
    connect(withdraw_, &Button::clicked, this, &QuoteTrade_OrderCancelCell::orderCancelClick);
    lock_.setOnChange([this](bool) { showWithdrawable(); });
}

QuoteTrade_OrderCancelCell::~QuoteTrade_OrderCancelCell() = default;

QString QuoteTrade_OrderCancelCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_OrderCancelCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width(), half = (w - 20) / 2;
    buySellImageVIew_->setGeometry(10, 10, 16, 16);
    commodityName_->setGeometry(32, 6, half, 24);
    settleBasis_->setGeometry(32 + half, 6, half - 90, 24);
    withdraw_->setGeometry(w - 80, 6, 70, 28);
    const QList<Label*> values = {quantity_, price_, stopLoss_, stopProfit_, orderType_, frozenFee_, frozenMargin_};
    // The captions' column is as wide as the longest caption and a gap, so that no value
    // runs into its caption ("冻结手续费1.20").
    int captionWidth = 86;
    for (const Label* title : std::as_const(titles_))
        captionWidth = std::max(captionWidth, static_cast<int>(std::ceil(Fonts::textWidth(title->text(), title->labelFont()))) + 12);
    captionWidth = std::min(captionWidth, std::max(86, half - 60));
    for (int i = 0; i < values.size(); ++i) {
        const int x = 10 + (i % 2) * half, y = 38 + (i / 2) * 28;
        titles_[i]->setGeometry(x, y, captionWidth, 24);
        values[i]->setGeometry(x + captionWidth, y, half - captionWidth - 4, 24);
    }
}

void QuoteTrade_OrderCancelCell::matchaData(std::shared_ptr<const QuoteTrade_OrderInfo> order)
{
    order_ = std::move(order);
    // The list answered: whatever cancel was left unknown, it shows the order as it stands.
    unknownCancel_.clear();
    if (!order_) return;
    const Bundle bundle = profile_.module.bundle();
    // A reused card draws its own row: a side, an open/close mark or a kind that does not
    // read shows none, never the mark of the row the card showed before.
    const auto side = order_->side();
    if (!side) buySellImageVIew_->setImage({});
    else
        buySellImageVIew_->setImage(bundle.image(*side == QuoteTradeRead::Side::Buy ? QStringLiteral("redcircle.png")
                                                                                     : QStringLiteral("bluecircle.png")));
    commodityName_->setText(QuoteTrade_MemoryData::forProfile(profile_)->commodityTitleWith(order_->commodityID));
    settleBasis_->setText(codeCaption(order_->settleBasis, "settleBasis"));
    quantity_->setText(AmountFormat::quantity(order_->quantity));
    price_->setText(quoteCancelAmount(order_->price, false));
    frozenFee_->setText(quoteCancelAmount(order_->frozenFee, false));
    frozenMargin_->setText(quoteCancelAmount(order_->frozenMargin, false));
    stopLoss_->setText(quoteCancelAmount(order_->stopLoss, true));
    stopProfit_->setText(quoteCancelAmount(order_->stopProfit, true));
    orderType_->setText(codeCaption(order_->orderType, "orderType"));
    showWithdrawable();
}

void QuoteTrade_OrderCancelCell::showWithdrawable()
{
    const bool withdrawn = order_ && QuoteTrade_MemoryData::forProfile(profile_)->isOrderWithdrawn(order_->orderNO);
    const bool unknown = order_ && !unknownCancel_.isNull() && order_->orderNO == unknownCancel_;
    withdraw_->setEnabled(!lock_.isLocked() && !withdrawn && !unknown);
}

void QuoteTrade_OrderCancelCell::orderCancelClick()
{
    if (!order_ || !withdraw_->isEnabled()) return;
    // The order is the one shown at the tap, whatever the list does before the confirmation.
    const QString orderNO = order_->orderNO;
    QPointer<QuoteTrade_OrderCancelCell> self(this);
    // Made with the session the order was listed in: it closes when that session ends and
    // never cancels on another.
    auto* alert = new SessionConfirmation(ConfirmationSession(profile_.module), text(QStringLiteral("promptInfo")),
                                          text(QStringLiteral("orderCancelSure")));
    alert->addConfirm(text(QStringLiteral("confirmButtonTitile")), [self, orderNO] {
        if (self) self->submitOrderCancel(orderNO);
    });
    alert->addCancel(text(QStringLiteral("cancelButtonTitile")));
    AlertController::presentOnKeyWindow(alert, true);
}

void QuoteTrade_OrderCancelCell::submitOrderCancel(const QString& orderNO)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto session = memory->session();
    if (!session->httpTrade) return;
    auto request = profile_.makeRecord<QuoteTrade_OrderCancelRequestVO>(QStringLiteral("OrderCancelRequestVO"));
    request->userID = session->traderID;
    request->orderNO = orderNO;
    request->sessionID = session->sessionText();
    const QuoteTradeProfile profile = profile_;
    // The cell's lock keeps a second tap out. The answer is not tied to the cell: a list
    // reply meanwhile (the order filled) may retire the row, and the trader must still
    // hear the outcome and the lists still ask again.
    lock_.sendOutliving<QuoteTrade_OrderCancelResponseVO>(
        *session->httpTrade, std::shared_ptr<const QuoteTrade_OrderCancelRequestVO>(std::move(request)), this,
        std::function<void(TypedReply<QuoteTrade_OrderCancelResponseVO>, QuoteTrade_OrderCancelCell*)>(
            [profile, orderNO](TypedReply<QuoteTrade_OrderCancelResponseVO> reply, QuoteTrade_OrderCancelCell* cell) {
                QObject* poster = cell;
                const QuoteTrade_ProcessErrorTool tool(profile);
                if (!reply.ok()) {
                    const QString message = QuoteOrderSupport::orderFailureText(profile, *reply.error);
                    QORV_LOG_ERROR("%@ occur error=%@", profile.module.className(QStringLiteral("OrderCancelCell")), message);
                    tool.processNSError(AlertCause::outcome(), message);
                    if (HttpTrade::requestWasSent(*reply.error))
                        ModuleNotifications::post(profile.module, profile.holdStatusNotification, poster);
                    return;
                }
                const qint64 code = reply->result ? reply->result->retCode() : 0;
                if (!profile.isSuccess(code)) {
                    tool.processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
                    return;
                }
                // Accepted: the order is gone whatever the next query brings, and its row never
                // offers the cancel again.
                if (const auto memory = QuoteTrade_MemoryData::existingFor(profile)) memory->noteOrderWithdrawn(orderNO);
                if (cell) cell->showWithdrawable();
                ModuleNotifications::post(profile.module, profile.holdStatusNotification, poster);
                QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), tool.text(QStringLiteral("cancelOrderSuccess")));
            }),
        // The order may be withdrawn already: the row offers no cancel until the list
        // shows it again.
        [this, orderNO] {
            unknownCancel_ = orderNO;
            showWithdrawable();
        });
}

// ------------------------------------------------------------------------------ the tab

QuoteTrade_OrderCancelVC::QuoteTrade_OrderCancelVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent)
{
    setObjectName(this->profile().module.className(QStringLiteral("OrderCancelVC")));
}

QuoteTrade_OrderCancelVC::~QuoteTrade_OrderCancelVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void QuoteTrade_OrderCancelVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("orderCancelTitle")));
    table_ = new TableView(this);
    table_->setDataSource(this);
    // The trader's refresh asks the whole list.
    table_->setRefreshHeader([this] {
        QuoteTrade_MemoryData::forProfile(profile())->orderList.askWhole();
        queryOrderData();
    });
    dataArray_.clear();
    queryOrderData();
    // An order just withdrawn leaves at once (before any pause); the query confirms it.
    ModuleNotifications::observe(profile().module, profile().holdStatusNotification, this,
                                 [this](const Notification&) { MainQueue::post(this, [this] { rebuild(); }); });
    requeryOnOwnActions(profile().alsoObserved.cancelTab, [this] { queryOrderData(); }, profile().cancelTabPauseMs);
}

void QuoteTrade_OrderCancelVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

void QuoteTrade_OrderCancelVC::sendOrdersQuery(QuoteTrade_BaseVC* screen, OrdersAnswered answered,
                                               std::function<void()> failed)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(screen->profile());
    const auto session = memory->session();
    if (!session->httpTrade) return;
    auto request = screen->profile().makeRecord<QuoteTrade_OrderQueryRequestVO>(QStringLiteral("OrderQueryRequestVO"));
    request->userID = session->traderID;
    request->sessionID = session->sessionText();
    // The held stamp as received; none asks for the whole list.
    const StampedList::Ask ask = memory->orderList.ask(memory->epoch());
    request->updateTime = ask.held;
    screen->sendListQuery<QuoteTrade_OrderQueryResponseVO>(
        std::move(request),
        [answered = std::move(answered), ask](const QuoteTrade_OrderQueryResponseVO& reply) { answered(reply, ask); },
        std::move(failed));
}

QuoteTrade_OrderCancelVC::OrdersTaken QuoteTrade_OrderCancelVC::takeOrdersReply(
    const QuoteTradeProfile& profile, const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask)
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile);
    if (!memory) return OrdersTaken::Kept;
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    // A refusal by the module's rule (for some servers any code but 0) leaves the cache as
    // it was, whatever rows the refusing reply carries.
    if (!profile.isSuccess(code)) {
        // Told only while its session runs: an ended session's refusal is no news.
        if (ask.epoch == memory->epoch())
            QuoteTrade_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), code, reply.result->retMessage);
        return OrdersTaken::Kept;
    }
    switch (memory->takeOrders(ask, reply)) {
    case StampedList::Take::Dropped: return OrdersTaken::Kept;
    case StampedList::Take::AskAgain: return OrdersTaken::AskAgain;
    case StampedList::Take::Replace:
    case StampedList::Take::Merge:
    case StampedList::Take::Unchanged: break;
    }
    return OrdersTaken::Shown;
}

void QuoteTrade_OrderCancelVC::queryOrderData()
{
    sendOrdersQuery(
        this, [this](const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask) { ordersAnswered(reply, ask); },
        [this] { finishQuery(); });
}

void QuoteTrade_OrderCancelVC::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    ordersAnswered(reply, memory->orderList.ask(memory->epoch(), true));
}

void QuoteTrade_OrderCancelVC::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask)
{
    switch (takeOrdersReply(profile(), reply, ask)) {
    case OrdersTaken::Shown:
        // Rebuilt from the cache even when the reply brought nothing.
        rebuild();
        break;
    case OrdersTaken::AskAgain:
        // Asked again once this answer has ended (its busy indicator goes first).
        MainQueue::post(this, [this] { queryOrderData(); });
        break;
    case OrdersTaken::Kept: break;
    }
    finishQuery();
}

void QuoteTrade_OrderCancelVC::rebuild()
{
    dataArray_.clear();
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto orders = memory->snapshot(QuoteTrade_MemoryData::kOrderArray);
    for (const auto& o : *orders)
        if (o && o->offersCancel(profile().orderStates) && !memory->isOrderWithdrawn(o->orderNO)) dataArray_.append(o);
    qDebug("dataArray.count == %ld", static_cast<long>(dataArray_.size()));
    table_->reloadData();
}

void QuoteTrade_OrderCancelVC::finishQuery()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (headerView()) headerView()->setVisible(dataArray_.isEmpty());
}

QuoteTrade_OrderCancelCell* QuoteTrade_OrderCancelVC::cell(int index) const
{
    return qobject_cast<QuoteTrade_OrderCancelCell*>(table_->cellForRowAtIndexPath({index, 0}));
}

QWidget* QuoteTrade_OrderCancelVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<QuoteTrade_OrderCancelCell*>(
        table->dequeueReusableCell(profile().module.className(QStringLiteral("OrderCancelCell"))));
    if (!cell) cell = new QuoteTrade_OrderCancelCell(profile());
    cell->matchaData(dataArray_.at(indexPath.section));
    return cell;
}

} // namespace qorv
