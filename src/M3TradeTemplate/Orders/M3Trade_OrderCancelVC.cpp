/*
 * Shows the withdrawable orders as cards and sends the withdrawal of the one tapped. Data goes one
 * way: a query's reply is taken in by the list page, rebuild turns the memory's order cache into
 * rows_, and the table asks for cells that read rows_ by section. The section number also ties a
 * button to its order, through a tag set each time a cell is handed out. A withdrawal leaves this
 * path at the tap, when the row is copied to tapped_.
 */
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Withdrawal.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderPageSupport.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

// ---------------------------------------------------------------- card

M3Trade_OrderCancelCell::M3Trade_OrderCancelCell(const M3TradeProfile& profile, QWidget* parent)
    : TableViewCell(QStringLiteral("commodityCell"), parent),
      bundle_(profile.module.bundle()),
      showsKind_(profile.withdrawCardShowsKind),
      mark_(this, QStringLiteral("bsFlagView"), QStringLiteral("bsFlagText"))
{
    setObjectName(profile.module.className(QStringLiteral("OrderCancelCell")));
    setSelectionStyle(SelectionStyle::None);
    // The order of creation is the meaning: the header's accessors pick labels by index, with 0
    // and 1 on the title line and 2 to 8 as the captioned values.
    for (int i = 0; i < 9; ++i) {
        auto* l = new Label(this);
        QFont f = l->labelFont();
        f.setPixelSize(i == 0 ? 15 : 12);
        l->setLabelFont(f);
        labels_.append(l);
    }
    commodityNameLabel()->setAdjustsFontSizeToFitWidth(true);
    // These seven keys stand in the order of labels 2 to 8, since the layout is given the two
    // lists side by side; a key moved here would caption the wrong value.
    for (const char* key : {"commodityPrice", "commodityQuantity", "orderTypeTitle", "noTradeQuantity", "orderStatusTitle",
                            "orderNumberTitle", "orderTimeTitle"}) {
        auto* caption = new Label(bundle_.localizedString(QString::fromLatin1(key)), this);
        caption->setTextColor(QColor(128, 128, 128));
        // The captions' four characters fit their column at the values' size.
        QFont f = caption->labelFont();
        f.setPixelSize(12);
        caption->setLabelFont(f);
        captions_.append(caption);
    }
    cancel_ = new Button(bundle_.localizedString(QStringLiteral("withdrawOrder")), this);
    cancel_->setBackgroundColor(QColor(255, 128, 0));
    cancel_->setTitleColor(Qt::white);
    quote_ = new Button(bundle_.localizedString(QStringLiteral("goQuotation")), this);
    quote_->setTitleColor(QColor(70, 145, 241));
}

// Cells are reused, so each call writes the mark and all nine texts; one left out would still show
// the previous order's value.
void M3Trade_OrderCancelCell::matchaData(const M3WithdrawRow& r)
{
    // The side's picture, or the side written out where the bundle has none, so that no
    // card leaves the trader to guess which side an order withdrawn is.
    if (!showsKind_) {
        mark_.show(bundle_, r.bsCode, QString(),
                   r.bsCode == QLatin1String("1") ? QStringLiteral("buy_query") : QStringLiteral("sell_query"));
    } else {
        // The side with the kind: an open and a close of one side are told apart. A kind
        // of no known code leaves the side alone, never the card without it.
        const bool known = r.kindCode == QLatin1String("1") || r.kindCode == QLatin1String("2");
        // Side and kind make the picture's name: side "1" with kind "2" gives "buy_transfer". The
        // name is used only when the kind is known.
        const QString picture = QStringLiteral("%1_%2").arg(r.bsCode == QLatin1String("1") ? QStringLiteral("buy")
                                                                                           : QStringLiteral("sell"),
                                                             r.kindCode == QLatin1String("1") ? QStringLiteral("contract")
                                                                                              : QStringLiteral("transfer"));
        mark_.show(bundle_, r.bsCode, known ? r.kindCode : QString(), known ? picture : QString());
    }
    commodityNameLabel()->setText(r.commodityName);
    commodityIDLabel()->setText(r.commodityID);
    priceLabel()->setText(r.price);
    quantityLabel()->setText(r.quantity);
    orderTypeLabel()->setText(r.orderType);
    noTradeLabel()->setText(r.balance);
    statusLabel()->setText(r.orderStatus);
    orderNumLabel()->setText(r.orderNumber);
    timeLabel()->setText(r.orderTime);
}

// Frames follow from the width at each resize. The buttons end 8 short of the right edge, and the
// lower one ends at 110, within the row height of 128.
void M3Trade_OrderCancelCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const qreal w = width();
    mark_.place(8, 8, 24);
    View::setFrame(labels_[0], QRectF(38, 6, w * 0.45, 28));
    View::setFrame(labels_[1], QRectF(38 + w * 0.45, 6, w * 0.25, 28));
    // Seven captioned values in two columns under the title line.
    M3Trade_ListPage::layoutCaptioned({captions_.begin(), captions_.end()}, {labels_.begin() + 2, labels_.end()}, 8, 38,
                                      w - 100, 21);
    View::setFrame(cancel_, QRectF(w - 84, 40, 76, 30));
    View::setFrame(quote_, QRectF(w - 84, 80, 76, 30));
}

// ---------------------------------------------------------------- page

M3Trade_OrderCancelVC::M3Trade_OrderCancelVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_ListPage(std::move(profile), parent)
{
    // The parameter has been moved from and hides the accessor of the same name, so the profile is
    // read through this.
    setObjectName(this->profile().module.className(QStringLiteral("OrderCancelVC")));
    // The same time stamp member is named in queryOrderData and didReceiveResponseVO; the three
    // must agree, as they concern one list.
    setPulledList(&M3Trade_MemoryData::orderLastUpdateTime);
}

// The observers were registered in viewDidLoad and stay through hiding and showing, so this is
// where they are taken off.
M3Trade_OrderCancelVC::~M3Trade_OrderCancelVC()
{
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
}

void M3Trade_OrderCancelVC::viewDidLoad()
{
    M3Trade_ListPage::viewDidLoad();
    const ModuleProfile& m = profile().module;
    // Both pointers become null when the page is destroyed, so a handler still waiting then holds
    // nothing dangling.
    const QPointer<M3Trade_OrderCancelVC> self(this);
    const QPointer<QObject> guard(this);   // posts from workers without the typed cast
    for (const QString& name : {m.notificationName(QStringLiteral("broadcast_order")),
                                m.notificationName(QStringLiteral("broadcast_trade"))}) {
        // The handler may run off the GUI thread, so it only logs and posts; the page itself is
        // touched in the posted step.
        observers_.append(ModuleNotifications::observe(m, name, this, [self, guard](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            // The trade broadcast comes from the heartbeat's thread: the query goes out from
            // the GUI thread.
            MainQueue::post(guard, [self] {
                // Checked here and not only when posting, because the page can go away while the
                // step waits in the queue.
                if (self) self->queryOrderData();
            });
        }));
    }
    // Shows what the cache already holds, before any reply has come.
    rebuild();
}

void M3Trade_OrderCancelVC::viewWillAppear(bool animated)
{
    M3Trade_ListPage::viewWillAppear(animated);
    queryOrderData();
}

void M3Trade_OrderCancelVC::queryOrderData()
{
    const auto m = memory();
    const auto http = transport();
    // Without a transport nothing is sent and the cards stay as they are.
    if (!http) return;
    auto request = profile().makeRecord<M3Trade_OrderQueryRequsetVO>(QStringLiteral("OrderQueryRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    // The reply type named here is the one didReceiveResponseVO casts to; if they differed, the
    // answer would not reach rebuild.
    sendListQuery<M3Trade_OrderQueryResponseVO>(request, &M3Trade_MemoryData::orderLastUpdateTime);
}

// Builds all the rows anew from the cache and the current texts, so it can be called at any time.
// Without a memory the order list is empty.
void M3Trade_OrderCancelVC::rebuild()
{
    const auto m = memory();
    M3WithdrawRows::Texts texts;
    texts.names = commodityNames();
    const M3Trade_SelectItemsUtil items(profile());
    texts.bsFlags = items.items(QStringLiteral("bsFlag"));
    texts.orderTypes = items.items(QStringLiteral("orderType"));
    texts.orderStates = items.items(QStringLiteral("orderState"));
    QList<std::shared_ptr<const Record>> orders;
    if (m) {
        // The snapshot is held in a local so that both iterators below come from the same list.
        const auto cache = m->snapshot(M3Trade_MemoryData::kOrderArray);
        orders = QList<std::shared_ptr<const Record>>(cache->cbegin(), cache->cend());
    }
    // rows_ is replaced before showRows, because the section count and the cells are read from it.
    rows_ = M3WithdrawRows::build(orders, texts);
    showRows(rows_.size());
}

void M3Trade_OrderCancelVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // Done before the reply is looked at, so that a refused reply or one of another type ends the
    // pull as well.
    endRefreshing();
    if (const auto reply = std::dynamic_pointer_cast<M3Trade_OrderQueryResponseVO>(responseVO)) {
        // A refused reply leaves the cards last built on screen.
        if (!accepted(reply.get(), reply->result.get())) return;
        // rebuild reads the cache and not the reply, so the answer has to be taken in first. When
        // it is not taken, the list is asked for again and the cards wait for that reply.
        if (!takeListAnswer(*reply, &M3Trade_MemoryData::orderLastUpdateTime)) return queryOrderData();
        rebuild();
        return;
    }
}

QWidget* M3Trade_OrderCancelVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<M3Trade_OrderCancelCell*>(table->dequeueReusableCell(QStringLiteral("commodityCell")));
    if (!cell) {
        cell = new M3Trade_OrderCancelCell(profile());
        // Connected once, when the cell is made; the section is read from the tag at the click. A
        // cell made for section 0 and reused for section 5 therefore passes 5, where a captured
        // number would still say 0.
        connect(cell->cancelBtn(), &Button::clicked, this, [this, cell] { btnClickHandle(View::tag(cell->cancelBtn())); });
        connect(cell->goQuotationBtn(), &Button::clicked, this,
                [this, cell] { goQuotationBtnClicked(View::tag(cell->goQuotationBtn())); });
    }
    View::setTag(cell->cancelBtn(), indexPath.section);
    View::setTag(cell->goQuotationBtn(), indexPath.section);
    // value gives an empty row for a section out of range, so the card is blank then instead of
    // reading past the list.
    cell->matchaData(rows_.value(indexPath.section));
    return cell;
}

void M3Trade_OrderCancelVC::btnClickHandle(int section)
{
    // A tag can be older than the rows: with three rows left, a tap still tagged 3 is ignored.
    if (section < 0 || section >= rows_.size()) return;
    // The order is the one tapped now, whatever a refresh does to the cards before the
    // trader confirms.
    tapped_ = rows_[section];
    confirmWithdrawal(QStringLiteral("trade_is_cancle_order"), [this] { submitOrderCancel(); });
}

// Reads tapped_ and not rows_, so btnClickHandle must have run before; until a first tap the order
// number is empty.
void M3Trade_OrderCancelVC::submitOrderCancel()
{
    sendWithdrawal<M3Trade_OrderCancelResppnseVO, M3Trade_OrderCancelRequsetVO>(
        QStringLiteral("OrderCancelRequsetVO"), tapped_.orderNumber, QStringLiteral("broadcast_order"),
        profile().withdrawalTexts.orderWithdrawn);
}

// Opens at once with no confirmation between, so the row is read directly and tapped_ stays
// untouched. Without a session there is no market to open, and the tap does nothing.
void M3Trade_OrderCancelVC::goQuotationBtnClicked(int section)
{
    if (section < 0 || section >= rows_.size()) return;
    const auto m = memory();
    if (!m || !m->session()) return;
    OrderPageSupport::openQuotation(this, m->session()->tradeManagerCommunicate, profile().module.tradeModeID,
                                    m->session()->marketID, rows_[section].commodityID);
}

} // namespace qorv
