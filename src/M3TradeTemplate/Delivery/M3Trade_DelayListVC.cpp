/*
 * Shows delivery declarations as cards, either all of them or, for Kind::Withdraw, the open ones
 * with a withdraw button each. queryDelayOrderData sends the request, didReceiveResponseVO has the
 * answer taken, and rebuild turns the memory's snapshot into rows_, from which the cells are
 * filled. A tap copies its row into tapped_, and submitOrderCancel, run after the confirmation,
 * works from that copy alone. Both kinds share the card class, the query and the rebuild.
 */
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Withdrawal.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

// ---------------------------------------------------------------- card

M3Trade_DelayListCell::M3Trade_DelayListCell(const M3TradeProfile& profile, bool withdraw, QWidget* parent)
    : TableViewCell(withdraw ? QStringLiteral("DelayCancelCell") : QStringLiteral("DelayQueryCell"), parent),
      bundle_(profile.module.bundle()),
      mark_(this, QStringLiteral("bsFlagView"), QStringLiteral("bsFlagText"))
{
    setObjectName(profile.module.className(withdraw ? QStringLiteral("DelayCancelCell") : QStringLiteral("DelayQueryCell")));
    setSelectionStyle(SelectionStyle::None);
    // Nine values, of which the first two, name and ID, form the heading and have no caption.
    for (int i = 0; i < 9; ++i) {
        auto* l = new Label(this);
        QFont f = l->labelFont();
        f.setPixelSize(i == 0 ? 15 : 12);
        l->setLabelFont(f);
        labels_.append(l);
    }
    commodityNameLabel()->setAdjustsFontSizeToFitWidth(true);
    // The order of these keys matters: caption i belongs to labels_[i + 2], which is how
    // resizeEvent pairs them. A key moved or inserted here would put captions beside the wrong
    // values.
    for (const char* key : {"commodityQuantity", "delayNoQuantity", "orderStatusTitle", "delayOrderTypeTitle",
                            "orderTimeTitle", "delayTraderTitle", "orderNumberTitle"}) {
        auto* caption = new Label(bundle_.localizedString(QString::fromLatin1(key)), this);
        caption->setTextColor(QColor(128, 128, 128));
        QFont f = caption->labelFont();
        f.setPixelSize(12);
        caption->setLabelFont(f);
        captions_.append(caption);
    }
    if (withdraw) {
        cancel_ = new Button(bundle_.localizedString(QStringLiteral("delayWithdrawButton")), this);
        cancel_->setBackgroundColor(QColor(255, 128, 0));
        cancel_->setTitleColor(Qt::white);
    }
}

// Every label is written on each call, even with an empty text, because a reused card still holds
// the values of its previous declaration.
void M3Trade_DelayListCell::matchaData(const M3DelayOrderRow& r)
{
    // The mark follows the side's text as the bundle spells it; any other text shows no
    // mark, never the one the reused card showed before. Where the bundle has no picture
    // the side is written out, so no declaration leaves the trader to guess its side.
    if (r.bsFlag == QString::fromUtf8("买入")) mark_.show(bundle_, QStringLiteral("1"), QString(), QStringLiteral("buy_query"));
    else if (r.bsFlag == QString::fromUtf8("卖出"))
        mark_.show(bundle_, QStringLiteral("2"), QString(), QStringLiteral("sell_query"));
    else mark_.clear();
    commodityNameLabel()->setText(r.commodityName);
    commodityIDLabel()->setText(r.commodityID);
    quantityLabel()->setText(r.quantity);
    noQuantityLabel()->setText(r.noQuantity);
    orderStatusLabel()->setText(r.orderStatus);
    orderTypeLabel()->setText(r.orderType);
    orderTimeLabel()->setText(r.orderTime);
    traderIDLabel()->setText(r.traderID);
    orderNumberLabel()->setText(r.orderNumber);
}

void M3Trade_DelayListCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const qreal w = width();
    // The button starts at w - 84, so 92 keeps a gap of 8 before it. On a card 320 wide the
    // columns run from 8 to 228 and the button from 236 to 312; without a button they run to 312.
    const qreal right = cancel_ ? 92 : 8;
    mark_.place(8, 8, 24);
    View::setFrame(labels_[0], QRectF(38, 6, w * 0.45, 28));
    View::setFrame(labels_[1], QRectF(38 + w * 0.45, 6, w * 0.25, 28));
    // Beside the withdraw button (its two lines) the columns are narrow: the short values
    // go there. Under it the lines take the card's width: the trader and the order number,
    // then the time ("2026-12-16 10:23:45", the widest value) on a line of its own.
    const auto pair = [](Label* a, Label* b) { return QList<QWidget*>{a, b}; };
    // Valid only for labels_[2] and later: for the name or the ID the index would be negative,
    // which at() does not allow.
    const auto captionOf = [this](Label* value) -> QWidget* { return captions_.at(labels_.indexOf(value) - 2); };
    const QList<Label*> beside{quantityLabel(), noQuantityLabel(), orderStatusLabel(), orderTypeLabel()};
    QList<QWidget*> besideCaptions, besideValues;
    for (Label* l : beside) {
        besideCaptions << captionOf(l);
        besideValues << l;
    }
    // The tops follow from the line height of 20: two lines from 38 reach 78, the trader and order
    // number take 78 to 98, and the time starts at 98. Changing one of them means moving those
    // below.
    M3Trade_ListPage::layoutCaptioned(besideCaptions, besideValues, 8, 38, w - right - 8, 20);
    M3Trade_ListPage::layoutCaptioned({captionOf(traderIDLabel()), captionOf(orderNumberLabel())},
                                      pair(traderIDLabel(), orderNumberLabel()), 8, 78, w - 16, 20);
    View::setFrame(captionOf(orderTimeLabel()), QRectF(8, 98, 64, 19));
    View::setFrame(orderTimeLabel(), QRectF(8 + 64, 98, w - 16 - 64, 19));
    if (cancel_) View::setFrame(cancel_, QRectF(w - 84, 44, 76, 30));
}

// ---------------------------------------------------------------- page

M3Trade_DelayListVC::M3Trade_DelayListVC(M3TradeProfile profile, Kind kind, QWidget* parent)
    : M3Trade_ListPage(std::move(profile), parent), kind_(kind)
{
    // The parameter has already been moved into the base, so the profile is read back through the
    // accessor; using the bare name here would read the moved-from object.
    setObjectName(this->profile().module.className(kind == Kind::Withdraw ? QStringLiteral("DelayCancelVC")
                                                                          : QStringLiteral("DelayQueryVC")));
    setPulledList(&M3Trade_MemoryData::delayOrderLastUpdateTime);
}

M3Trade_DelayListVC::~M3Trade_DelayListVC() = default;

void M3Trade_DelayListVC::viewDidLoad()
{
    M3Trade_ListPage::viewDidLoad();
    // A notice only marks the page: it asks again when it is next shown.
    refreshRule_.observe(profile().module, this,
                         {profile().module.notificationName(QStringLiteral("broadcast_delayOrder")),
                          profile().tradeDayChangedNotification()});
    // Declarations already in the memory are listed at once, before the first answer arrives.
    rebuild();
}

void M3Trade_DelayListVC::viewWillAppear(bool animated)
{
    M3Trade_ListPage::viewWillAppear(animated);
    // Each appearance sends a query, whether or not a notice was heard.
    queryDelayOrderData();
}

void M3Trade_DelayListVC::viewDidAppear(bool animated)
{
    M3Trade_ListPage::viewDidAppear(animated);
    if (refreshRule_.viewDidAppear()) queryDelayOrderData();
}

void M3Trade_DelayListVC::viewDidDisappear(bool animated)
{
    M3Trade_ListPage::viewDidDisappear(animated);
    refreshRule_.viewDidDisappear();
}

void M3Trade_DelayListVC::queryDelayOrderData()
{
    const auto m = memory();
    const auto http = transport();
    // Leaving here also skips the indicator, which would otherwise wait for an answer to a request
    // that was never sent.
    if (!http) return;
    auto request = profile().makeRecord<M3Trade_DelayOrderQueryRequsetVO>(QStringLiteral("DelayOrderQueryRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    sendListQuery<M3Trade_DelayOrderQueryResponseVO>(request, &M3Trade_MemoryData::delayOrderLastUpdateTime);
    showActivityIndicatorView();
}

// Rebuilds the whole list from the snapshot and looks the names and item texts up again each time.
// Without a memory the declarations are empty, so the page shows no rows and does not keep old
// ones.
void M3Trade_DelayListVC::rebuild()
{
    const auto m = memory();
    M3DelayRows::Texts texts;
    texts.names = commodityNames();
    const M3Trade_SelectItemsUtil items(profile());
    texts.bsFlags = items.items(QStringLiteral("bsFlag"));
    texts.orderTypes = items.items(QStringLiteral("delayOrderType"));
    texts.orderStates = items.items(QStringLiteral("orderState"));
    M3DelayRows::Rows declarations;
    if (m) {
        const auto cache = m->snapshot(M3Trade_MemoryData::kDelayOrderArray);
        declarations = M3DelayRows::Rows(cache->cbegin(), cache->cend());
    }
    // rows_ is replaced before showRows gets the count, since cells are filled from rows_ by
    // section.
    rows_ = M3DelayRows::orderRows(declarations, texts, kind_ == Kind::Withdraw);
    showRows(rows_.size());
}

// Each declaration is a section of its own, so the section number is the index into rows_.
QWidget* M3Trade_DelayListVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const bool withdraw = kind_ == Kind::Withdraw;
    const QString identifier = withdraw ? QStringLiteral("DelayCancelCell") : QStringLiteral("DelayQueryCell");
    auto* cell = qobject_cast<M3Trade_DelayListCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new M3Trade_DelayListCell(profile(), withdraw);
        // Connected only when the card is created; connecting on reuse as well would make one tap
        // ask several times. The tag is read at the tap, so a card made for section 0 and reused
        // for section 5 reports 5.
        if (cell->cancelBtn())
            connect(cell->cancelBtn(), &Button::clicked, this,
                    [this, cell] { cancelBtnClicked(View::tag(cell->cancelBtn())); });
    }
    if (cell->cancelBtn()) View::setTag(cell->cancelBtn(), indexPath.section);
    // value() gives an empty row for a section past the end, where operator[] would be out of
    // range.
    cell->matchaData(rows_.value(indexPath.section));
    return cell;
}

void M3Trade_DelayListVC::cancelBtnClicked(int section)
{
    // The section comes from a button's tag and the list may have become shorter since it was set,
    // so it is checked before rows_ is indexed.
    if (kind_ != Kind::Withdraw || section < 0 || section >= rows_.size()) return;
    // The declaration is the one tapped now, whatever a refresh does to the list before
    // the trader confirms.
    tapped_ = rows_[section];
    confirmWithdrawal(QStringLiteral("orderCancelSure"), [this] { submitOrderCancel(); });
}

// Sends the order number kept in tapped_, never a row looked up again. The notice name passed
// along is the one viewDidLoad observes.
void M3Trade_DelayListVC::submitOrderCancel()
{
    sendWithdrawal<M3Trade_DelayOrderCancelResponseVO, M3Trade_DelayOrderCancelRequsetVO>(
        QStringLiteral("DelayOrderCancelRequsetVO"), tapped_.orderNumber, QStringLiteral("broadcast_delayOrder"),
        QStringLiteral("cancelOrderSuccess"));
}

void M3Trade_DelayListVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // Ends the refresh before any of the returns below, so a refused answer or one of another type
    // does not leave it running.
    endRefreshing();
    if (const auto reply = std::dynamic_pointer_cast<M3Trade_DelayOrderQueryResponseVO>(responseVO)) {
        if (!accepted(reply.get(), reply->result.get())) return;
        // An answer that is not taken leaves rows_ as it is and the query is sent again; rebuild
        // runs only for one that was taken.
        if (!takeListAnswer(*reply, &M3Trade_MemoryData::delayOrderLastUpdateTime)) return queryDelayOrderData();
        rebuild();
        return;
    }
}

void M3Trade_DelayListVC::logFailure(const QString& text) const
{
    // The object name differs between the two kinds, so the log tells which list failed.
    QORV_LOG_ERROR("%@ occur error = %@", objectName(), text);
}

} // namespace qorv
