/*
 * Shows an M3 module's condition orders on one page: the order form in the table's first section,
 * the orders the server still holds in the rows below it. A query carries the stamp of the last
 * answer, the reply goes into the module's shared memory, and the rows are then rebuilt from that
 * memory rather than from the reply. Loading, appearing, the module's condition_refresh notice and
 * a finished withdrawal lead back to the same query. The page creates the form once, keeps it
 * across table reloads and passes its own appearing and disappearing on to it, so that quotation
 * polling follows what is on screen.
 */
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Withdrawal.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QResizeEvent>

namespace qorv {

// ---------------------------------------------------------------- row

M3Trade_ConditionQueryCell::M3Trade_ConditionQueryCell(const M3TradeProfile& profile, QWidget* parent)
    : TableViewCell(QStringLiteral("ConditionQueryCell"), parent), bundle_(profile.module.bundle())
{
    setObjectName(profile.module.className(QStringLiteral("ConditionQueryCell")));
    setSelectionStyle(SelectionStyle::None);
    for (int i = 0; i < 8; ++i) {
        auto* l = new Label(this);
        QFont f = l->labelFont();
        f.setPixelSize(i == 1 ? 15 : 12);
        l->setLabelFont(f);
        labels_.append(l);
    }
    bsFlag()->setAlignment(Qt::AlignCenter);
    bsFlag()->setAdjustsFontSizeToFitWidth(true);
    bsFlag()->setTextColor(Qt::white);
    Layer::of(bsFlag())->setCornerRadius(3);
    Layer::of(bsFlag())->setMasksToBounds(true);
    QFont conditionFont(QStringLiteral("HelveticaNeue"));
    conditionFont.setPixelSize(13);
    conditionID()->setLabelFont(conditionFont);
    conditionPriceInfo()->setLabelFont(conditionFont);
    // The order of these keys matters: resizeEvent places the captions by index, 0 and 1 on the
    // price line, 2 on the condition line and 3 on the date line. A key moved here puts its
    // caption beside the wrong value.
    for (const char* key : {"commodityPrice", "commodityQuantity", "condition", "conDate"}) {
        auto* caption = new Label(bundle_.localizedString(QString::fromLatin1(key)), this);
        caption->setTextColor(QColor(128, 128, 128));
        QFont f = caption->labelFont();
        f.setPixelSize(12);
        caption->setLabelFont(f);
        captions_.append(caption);
    }
    cancel_ = new Button(bundle_.localizedString(QStringLiteral("withdrawOrder")), this);
    cancel_->setBackgroundColor(QColor(255, 128, 0));
    cancel_->setTitleColor(Qt::white);
}

void M3Trade_ConditionQueryCell::matchaData(const M3ConditionRow& r)
{
    // The tag is coloured and named only for a side and basis it knows; one it does not
    // know shows "--" on grey, never the side of the row the cell showed before. It goes by
    // the codes, whatever texts the table gives them.
    const bool buy = r.sideCode == QLatin1String("1"), sell = r.sideCode == QLatin1String("2");
    // The colour follows the side alone while the text below also needs a known basis, so a buy
    // with an unknown basis reads "--" on the buy colour; grey appears only for an unknown side.
    View::setBackgroundColor(bsFlag(), buy ? kBuyColour : sell ? kSellColour : kUnknownColour);
    if ((buy || sell) && r.basisCode == QLatin1String("1"))
        bsFlag()->setText(bundle_.localizedString(buy ? QStringLiteral("rbBuy") : QStringLiteral("rbSell")));
    else if ((buy || sell) && r.basisCode == QLatin1String("2"))
        bsFlag()->setText(bundle_.localizedString(buy ? QStringLiteral("rotBuy") : QStringLiteral("rotSell")));
    else
        bsFlag()->setText(QStringLiteral("--"));
    commodityName()->setText(r.commodityName);
    commodityName()->setAdjustsFontSizeToFitWidth(true);
    commodityID()->setText(r.commodityID);
    price()->setText(r.price);
    quantity()->setText(r.quantity);
    conditionID()->setText(r.conditionID);
    conditionPriceInfo()->setText(r.conditionPriceInfo);
    orderTime()->setText(r.emDate);
    // Must follow the two setText calls above, because the widths are measured from the texts the
    // labels hold. A reused cell would otherwise keep the widths of its former row.
    resetWidthForConditionIDLabel();
}

// Measures the condition ID and the condition text in their own font and shares the line between
// them, then lays the cell out again. The ID gets its text width plus 5, the condition the rest.
void M3Trade_ConditionQueryCell::resetWidthForConditionIDLabel()
{
    const QFontMetricsF metrics(conditionID()->labelFont());
    const qreal a = metrics.horizontalAdvance(conditionID()->text());
    const qreal c = metrics.horizontalAdvance(conditionPriceInfo()->text());
    // With an ID 60 wide and a condition 50 wide, 60 + 50 + 15 = 125 fits, so the ID gets 65 and
    // the condition 140 - 65 = 75. With 80 and 70 the sum is 165, so the ID gets 85 and the
    // condition 80, running past the 140. At exactly 140 both formulas give the same width.
    idWidth_ = a + 5;
    // The two share 140 points; a long condition takes what it needs.
    infoWidth_ = a + c + 15 > 140 ? c + 10 : 140 - (a + 5);
    // Null means that only the layout is wanted: resizeEvent skips the base class and places the
    // labels with the new widths, since setting texts does not itself resize the cell.
    resizeEvent(nullptr);
}

// Places everything by hand, from the cell's width and the two measured widths. Also called with a
// null event by resetWidthForConditionIDLabel, so the event must be tested before use.
void M3Trade_ConditionQueryCell::resizeEvent(QResizeEvent* event)
{
    if (event) TableViewCell::resizeEvent(event);
    const qreal w = width();
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) { View::setFrame(v, QRectF(x, y, width, height)); };
    place(bsFlag(), 8, 8, 62, 20);
    place(commodityName(), 76, 6, w * 0.4, 24);
    place(commodityID(), 76 + w * 0.4, 6, w * 0.25, 24);
    place(captions_[0], 8, 36, 60, 20);
    place(price(), 68, 36, w / 2 - 76, 20);
    place(captions_[1], w / 2, 36, 60, 20);
    // The quantity ends at w / 2 + 60 + w / 2 - 150 = w - 90, six points short of the cancel
    // button that starts at w - 84. Changing either number needs the other checked.
    place(quantity(), w / 2 + 60, 36, w / 2 - 150, 20);
    place(captions_[2], 8, 58, 60, 20);
    place(conditionID(), 68, 58, idWidth_, 20);
    place(conditionPriceInfo(), 68 + idWidth_, 58, infoWidth_, 20);
    place(captions_[3], 8, 78, 60, 20);
    place(orderTime(), 68, 78, w / 2, 20);
    place(cancel_, w - 84, 36, 76, 30);
}

// ---------------------------------------------------------------- page

M3Trade_ConditionOrderVC::M3Trade_ConditionOrderVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_BaseVC(std::move(profile), parent), table_(new TableView(this))
{
    setObjectName(this->profile().module.className(QStringLiteral("ConditionOrderVC")));
}

// Takes back every registration made in viewDidLoad, so the notification centre keeps no observer
// for a page that is gone.
M3Trade_ConditionOrderVC::~M3Trade_ConditionOrderVC()
{
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
}

std::shared_ptr<M3Trade_MemoryData> M3Trade_ConditionOrderVC::memory() const
{
    return M3Trade_MemoryData::existingFor(profile());
}

QWidget* M3Trade_ConditionOrderVC::noDataView() const
{
    return noData_;
}

void M3Trade_ConditionOrderVC::viewDidLoad()
{
    M3Trade_BaseVC::viewDidLoad();
    setLogoTitle(QString());
    table_->setTableFooterView(new QWidget);
    table_->setDataSource(this);
    const ModuleProfile& m = profile().module;
    // The notice is handled in a later turn of the main queue, and the page may be destroyed in
    // between; the QPointer is then null and the query is not made.
    const QPointer<M3Trade_ConditionOrderVC> self(this);
    const QPointer<QObject> guard(this);
    observers_.append(ModuleNotifications::observe(m, m.notificationName(QStringLiteral("condition_refresh")), this,
                                                   [self, guard](const Notification&) {
                                                       MainQueue::post(guard, [self] {
                                                           if (self) self->queryOrderData();
                                                       });
                                                   }));
    rows_.clear();
    table_->reloadData();
    // Posted rather than called, so the query starts only after the loading steps have finished.
    MainQueue::post(this, [this] { queryOrderData(); });
}

// Brings the form back to life and asks for the orders again. Which call the form gets depends on
// whether this is its first showing, so that a new form's appearing steps are not run twice.
void M3Trade_ConditionOrderVC::viewWillAppear(bool animated)
{
    M3Trade_BaseVC::viewWillAppear(animated);
    // The form made with the table has appeared already; later showings appear it again.
    if (form_ && !formFresh_) form_->VCWillAppear();
    // A form made while the page was unseen polls from its first showing.
    else if (form_) form_->resumePolling();
    // Cleared only after the test above; from here on each showing goes through the form's
    // VCWillAppear.
    formFresh_ = false;
    // The rows stay until the answer: they are the cache that answer merges into, so
    // emptying them first would only flash an empty list.
    MainQueue::post(this, [this] { queryOrderData(); });
}

void M3Trade_ConditionOrderVC::viewWillDisappear(bool animated)
{
    M3Trade_BaseVC::viewWillDisappear(animated);
    if (form_) form_->VCWillDisappear();
}

// The empty-list band is a child of the page and not of the table, so it does not move with the
// rows and has to be placed here and in rebuild with the same numbers: 370 for the form plus 50
// puts its top at 420.
void M3Trade_ConditionOrderVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_BaseVC::resizeEvent(event);
    table_->setGeometry(rect());
    if (noData_)
        noData_->setGeometry(0, int(M3Trade_ConditionOrderCell::kHeight + 50), width(),
                             int(NoDataView::compactSectionShape().height));
}

// Asks for the condition orders with the stamp held in the module's memory, without waiting for
// the reply. Without a memory, a session or its connection it returns silently and the rows stay
// as they are.
void M3Trade_ConditionOrderVC::queryOrderData()
{
    const auto m = memory();
    if (!m || !m->session() || !m->session()->httpTrade) return;
    auto request = profile().makeRecord<M3Trade_ConditionOrderQueryRequsetVO>(QStringLiteral("ConditionOrderQueryRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    // The ask is kept with the request by the callback's capture. The stamp in memory may have
    // moved on by the time the reply comes, and the reply must be judged by what was asked.
    const StampedList::Ask ask = m->conditionOrderLastUpdateTime.ask(m->epoch());
    request->updateTime = ask.stampText();
    m->httpTrade()->sendAsync<M3Trade_ConditionOrderQueryResponseVO>(
        std::shared_ptr<const M3Trade_ConditionOrderQueryRequsetVO>(std::move(request)), LifetimeGuard(this),
        [this, ask](TypedReply<M3Trade_ConditionOrderQueryResponseVO> r) {
            if (!r.ok()) return didFailWithError(*r.error);
            // Set when the reply arrives, not when the request leaves: several queries can be out
            // at once, for example from an appearance and a refresh notice, and
            // didReceiveResponseVO must pair each reply with its own ask.
            answered_ = ask;
            didReceiveResponseVO(r.reply);
        });
}

// Derives the shown rows from the module's memory and the item tables, and shows or removes the
// empty-list band. It sends nothing. Without a memory the cache is empty, so the band appears.
void M3Trade_ConditionOrderVC::rebuild()
{
    const auto m = memory();
    const M3Trade_SelectItemsUtil items(profile());
    M3ConditionRules::RowTexts texts;
    texts.bsFlags = items.items(QStringLiteral("bsFlag"));
    texts.orderTypes = items.items(QStringLiteral("orderType"));
    texts.priceKinds = items.items(QStringLiteral("conditionPriceType"));
    texts.operators = items.items(QStringLiteral("conditionType"));
    QList<std::shared_ptr<const Record>> cache;
    if (m) {
        // Commodities without a name are left out of the map, so an empty name is never passed on
        // as if it were a known one.
        for (const auto& c : *m->snapshot(M3Trade_MemoryData::kCommodityInfoArray))
            if (c && !c->commodityName.isEmpty()) texts.names.insert(c->commodityID, c->commodityName);
        const auto rows = m->snapshot(M3Trade_MemoryData::kConditionOrderArray);
        cache = QList<std::shared_ptr<const Record>>(rows->cbegin(), rows->cend());
    }
    rows_ = M3ConditionRules::pendingRows(cache, texts);
    if (!rows_.isEmpty()) {
        // deleteLater leaves the band alive until the event loop runs, so the pointer is cleared
        // at once; a rebuild before then that finds no rows makes a new band instead of counting
        // on the dying one.
        if (noData_) noData_->deleteLater();
        noData_.clear();
    } else if (!noData_) {
        auto* band = new NoDataView(profile().module.bundle(), NoDataView::compactSectionShape(), this);
        band->label()->setText(profile().noDataText());
        band->setGeometry(0, int(M3Trade_ConditionOrderCell::kHeight + 50), width(),
                          int(NoDataView::compactSectionShape().height));
        band->show();
        // The band shares its parent with the table, which fills the page, and has to lie above it
        // to be seen.
        band->raise();
        noData_ = band;
    }
    table_->reloadData();
}

// Takes an order list reply into memory and rebuilds the rows; answered_ must already hold the ask
// that the reply belongs to. Replies of another type, and null, are ignored. A refusal goes to the
// module's error tool and leaves cache and rows untouched.
void M3Trade_ConditionOrderVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    if (const auto reply = std::dynamic_pointer_cast<M3Trade_ConditionOrderQueryResponseVO>(responseVO)) {
        if (!profile().isSuccess(reply->result.get())) {
            M3Trade_Tools(profile()).processErrorResponse(AlertCause::outcome(), reply.get(), reply->result ? reply->result->retCode() : 0,
                                                          reply->result ? reply->result->retMessage : QString());
            return;
        }
        const auto m = memory();
        M3Trade_MemoryData::Rows rows;
        // A reply without a list counts as one with no rows. When takeAnswer wants another ask,
        // the method returns before rebuild, so the rows on screen stay until the new answer.
        if (reply->resultList) rows = M3Trade_MemoryData::Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
        // A whole answer replaces the cache; a change with rows is merged, one without rows
        // changes neither the cache nor its stamp.
        if (m && m->takeAnswer(&M3Trade_MemoryData::conditionOrderLastUpdateTime, answered_,
                               reply->result ? reply->result->updateTime : QString(), rows) == StampedList::Take::AskAgain)
            return queryOrderData();
        // Built from the cache, because the reply may hold only the orders changed since the
        // stamp.
        rebuild();
        return;
    }
}

// Enters a list that was not fetched by queryOrderData. It first makes a whole ask and records it
// as answered, so that didReceiveResponseVO treats the reply as the full list and not as changes
// to the cache.
void M3Trade_ConditionOrderVC::takeWholeAnswer(const std::shared_ptr<ResponseVO>& responseVO)
{
    if (const auto m = memory()) {
        m->conditionOrderLastUpdateTime.askWhole();
        answered_ = m->conditionOrderLastUpdateTime.ask(m->epoch());
    }
    didReceiveResponseVO(responseVO);
}

void M3Trade_ConditionOrderVC::didFailWithError(const QorvError& error)
{
    // The page stays usable: the indicator goes, the trader reads the transport's text.
    hideActivityIndicatorView();
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    M3Trade_Tools(profile()).processNSError(AlertCause::outcome(), &error, message);
}

// Section 0 holds the single form, the other rows are pooled order cells. The form is kept in
// form_ and handed out again on each reload, so what the trader has typed survives a refresh of
// the list.
QWidget* M3Trade_ConditionOrderVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        if (!form_) {
            if (auto* pooled = qobject_cast<M3Trade_ConditionOrderCell*>(table->dequeueReusableCell(QStringLiteral("ConditionOrderCell")))) {
                form_ = pooled;
            } else {
                form_ = new M3Trade_ConditionOrderCell(profile());
                formFresh_ = true;
                // Its appearing steps started a poller: a page that does not show yet (the
                // frame makes its pages at load) would poll beside the page that shows.
                if (appearanceState() != AppearanceState::Appearing && appearanceState() != AppearanceState::Appeared)
                    form_->pausePolling();
            }
        } else {
            table->dequeueReusableCell(QStringLiteral("ConditionOrderCell"));   // take it back out of the pool
        }
        form_->resize(table->width(), int(M3Trade_ConditionOrderCell::kHeight));
        return form_;
    }
    // The identifier must equal the one the row's constructor gives its base class, or no cell
    // would ever be reused.
    auto* cell = qobject_cast<M3Trade_ConditionQueryCell*>(table->dequeueReusableCell(QStringLiteral("ConditionQueryCell")));
    if (!cell) {
        cell = new M3Trade_ConditionQueryCell(profile());
        // Connected once, when the cell is made, and not on each reuse, which would fire several
        // times for one tap. The row is read from the button's tag at the moment of the tap, since
        // the cell may by then serve another row.
        connect(cell->cancelBtn(), &Button::clicked, this, [this, cell] { cancelBtnClicked(View::tag(cell->cancelBtn())); });
    }
    View::setTag(cell->cancelBtn(), indexPath.row);
    // value() gives a default row when the index is past the end, where operator[] would be out of
    // range.
    cell->matchaData(rows_.value(indexPath.row));
    return cell;
}

// A row's lowest labels end at 78 + 20 = 98, which the height of 100 just holds.
qreal M3Trade_ConditionOrderVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == 0 ? M3Trade_ConditionOrderCell::kHeight : 100;
}

// Remembers the tapped order and asks the trader to confirm; nothing is sent before that. The
// range is checked because the index comes from a button's tag and rows_ may have shrunk since it
// was set.
void M3Trade_ConditionOrderVC::cancelBtnClicked(int row)
{
    if (row < 0 || row >= rows_.size()) return;
    // The order is the one tapped now, whatever a refresh does to the rows before the
    // trader confirms.
    tapped_ = rows_[row];
    M3Trade_Withdrawal::confirm(this, profile().withdrawalTexts.conditionSure, [this] { submitOrderCancel(); });
}

// Sends the withdrawal for the order in tapped_, by its order number and not by its row, so
// cancelBtnClicked must have run first. The callback handed over queries the list again, which is
// how the withdrawn order's new state reaches the rows.
void M3Trade_ConditionOrderVC::submitOrderCancel()
{
    M3Trade_Withdrawal::send<M3Trade_ConditionOrderCancelResponseVO, M3Trade_ConditionOrderCancelRequsetVO>(
        this, memory(), QStringLiteral("ConditionOrderCancelRequsetVO"), tapped_.orderNumber,
        {QStringLiteral("broadcast_order"), profile().withdrawalTexts.conditionWithdrawn, [this] { queryOrderData(); }});
}

} // namespace qorv
