/*
 * Carries the trader through delivery against warehouse receipts: delisting with delivery, a
 * buyer's or seller's application for a holding, and the list where applications are paid or
 * withdrawn. A request that changes something is built from a copy of the session's texts and sent
 * through QuoteOrderSupport::sendLocked under the screen's lock_; accepted() then sorts the reply
 * into failure, refusal or success. The step handed over beside the reply handler empties the
 * form, marks the outcome unknown or has the list ask again, so that a second tap does not repeat
 * a request the server may already have. Reply handlers reach their screen through a QPointer,
 * since the trader may close it first. The receipt list serves both the delisting and the seller's
 * application, which read its ticks when they send.
 */
#include "ReactM6/ReactM6_DeliveryScreens.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "ReactM6/ReactM6_TradingRules.h"
#include "TradeKit/Figure.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include "platform/Format.h"

namespace qorv {

using namespace ReactM6Delivery;
using ReactM6SpotScreens::spotButton;
using ReactM6SpotScreens::spotLabel;

namespace {

const QColor kBorder(203, 204, 204);
const QColor kCaption(128, 128, 128);

// Reads the module's own bundle. The title and buttons of confirm() come from the application's
// main bundle instead, so a new key has to go into the table its caller reads.
QString bundleText(const QString& key)
{
    return reactM6Profile().module.bundle().localizedString(key);
}

// Null while no session is running, which is why the receipt queries test the transport before
// they call sendAsync on it.
std::shared_ptr<HttpTrade> deliveryTransport()
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    return memory->session() ? ReactM6_MemoryData::tradeHttpTrade(*memory) : nullptr;
}

// The session's trader and session texts, read on the GUI thread for a worker's request.
struct SessionTexts {
    QString trader, session;
    // False when there was no session at the time of reading; both texts are then empty, and the
    // senders return before they build a request.
    bool ok = false;
};
// Returns copies, so a request built from them keeps the trader and the session text of one and
// the same session, even when another session follows while the request is out.
SessionTexts sessionTexts()
{
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    return s ? SessionTexts{s->traderID, s->sessionText(), true} : SessionTexts{};
}

// What a lost answer asks again beside what the send's step did: a form's request has the
// holdings and orders ask again; a list's row action has its own list ask (its step).
enum class AfterLostAnswer { RequeryOrders, ListAsksItself };

// How an application, delisting, payment or withdrawal is answered: a failure logged for
// the sender and shown on the screen (its outcome unknown once it went out whole: the send's
// step has emptied what a second tap would send again, and a form's request then takes the
// kit's lost-answer rule, the holdings and orders asking again), a refusal to the module's
// error presenter on the screen (re-logon codes end the session). True with the server's
// message when accepted.
template <typename Reply>
bool accepted(const QString& sender, ViewController* screen, const TypedReply<Reply>& reply, QString* message,
              AfterLostAnswer after)
{
    // The alert callback further down borrows this object by reference, so it is valid for calls
    // made before accepted() returns.
    const ReactM6_ProcessErrorTool tool;
    if (!reply.ok()) {
        const QuoteTradeProfile& profile = reactM6Profile();
        // The screen may be null here: the application list passes nullptr, and the forms pass a
        // QPointer that is cleared once the page is gone.
        QPointer<ViewController> shown(screen);
        // The form is emptied already: the action road ran its send's step before this answer.
        const auto emptiedOnTheRoad = [] {};
        // A true from the lost-answer rule ends the matter here; otherwise the failure goes on to
        // the ordinary text below. A list's row action skips the rule, because its own step
        // already has the list ask again and a second requery would add nothing.
        if (after == AfterLostAnswer::RequeryOrders &&
            LostAnswer::handle(*reply.error, profile.module,
                               {sender, emptiedOnTheRoad,
                                [&tool, shown](const QString& text) { tool.processNSError(AlertCause::outcome(), text, shown.data()); },
                                LostAnswer::postRequery(profile.module, profile.orderStatusNotification, shown.data())}))
            return false;
        const QString text = QuoteOrderSupport::orderFailureText(reactM6Profile(), *reply.error);
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        tool.processNSError(AlertCause::outcome(), text, screen);
        return false;
    }
    // A reply without a result part reads as code 0 with an empty message. A refusal is a negative
    // code: -5 goes to the error presenter, while 0 and 3 both count as accepted.
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    const QString text = reply->result ? reply->result->retMessage : QString();
    if (code < 0) {
        tool.processErrorResponse(AlertCause::outcome(), code, text, screen);
        return false;
    }
    // Written on acceptance alone; on the returns above the caller's string stays as it was.
    // Callers with a fixed success text pass null.
    if (message) *message = text;
    return true;
}

// A two-button confirmation whose title and buttons come from the application's own table,
// made with the module's running session: it closes when that session ends, and a tap
// after it sends nothing on whatever session has followed.
void confirm(const QString& message, std::function<void()> confirmed)
{
    const Bundle main = Bundle::main();
    auto* alert = new SessionConfirmation(ConfirmationSession(reactM6Profile().module),
                                          main.localizedString(QStringLiteral("promptInfo")), message);
    // The callback runs at the tap, long after this function has returned, so what it captures has
    // to live on by itself: the callers hold their screen by QPointer and the application by
    // shared pointer.
    alert->addConfirm(main.localizedString(QStringLiteral("confirmButtonTitile")), std::move(confirmed));
    // The cancel keeps its place on the left.
    alert->addAction(main.localizedString(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert, true);
}

// The selected flag is the state that the delisting reads back when it checks and sends; the image
// is its picture. Both are set here together so that the box cannot show one thing and send
// another.
void setCheckBox(Button* box, bool ticked)
{
    box->setSelected(ticked);
    box->setImage(reactM6Profile().module.bundle().image(ticked ? QStringLiteral("checkbox_checked_bg")
                                                                : QStringLiteral("checkbox_disable_bg")));
}

// Appends to a list that the layout reads by index, so the order of the caption calls in
// viewDidLoad has to match the captions_.at(n) positions used when the fields are placed.
Label* caption(QWidget* parent, QList<Label*>& into, const QString& key)
{
    Label* l = spotLabel(parent, key, 13, kCaption);
    l->setText(bundleText(key));
    into.append(l);
    return l;
}

} // namespace

// ------------------------------------------------------------------------------ receipts

ReactM6_SellAppleBillCell::ReactM6_SellAppleBillCell(QWidget* parent)
    : TableViewCell(QStringLiteral("ReactM6_SellAppleBillCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    isAdd_ = spotLabel(this, QStringLiteral("isAdd"), 13, kCaption);
    isAdd_->setText(bundleText(QStringLiteral("deliveryReceiptTick")));
    billid_ = spotLabel(this, QStringLiteral("billid"), 13);
    billQuity_ = spotLabel(this, QStringLiteral("billQuity"), 13);
    addButton_ = ReactM6SpotScreens::spotCheckBox(this, QStringLiteral("addButton"));
}

void ReactM6_SellAppleBillCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width(), h = height();
    addButton_->setGeometry(8, (h - 28) / 2, 28, 28);
    // The label keeps its text but gets no room: the caption of the tick column is drawn once, by
    // the section header of the list.
    isAdd_->setGeometry(0, 0, 0, 0);
    // The ID takes the left half less the tick box, the quantity the right half less a margin: in
    // a row 400 wide, 44 to 200 and 200 to 392.
    billid_->setGeometry(44, 0, w / 2 - 44, h);
    billQuity_->setGeometry(w / 2, 0, w / 2 - 8, h);
}

ReactM6_ReceiptList::ReactM6_ReceiptList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tableView"));
    table_ = new TableView(this);
    table_->setDataSource(this);
    Layer::of(this)->setBorderWidth(1);
    Layer::of(this)->setBorderColor(kBorder);
    backLab_ = spotLabel(this, QStringLiteral("backLab"), 14, QColor(170, 170, 170));
    backLab_->setText(QStringLiteral("暂无仓单可供选择"));
    backLab_->setAlignment(Qt::AlignHCenter);
    // Hidden until an answer has come, so that a query still out does not read as a trader without
    // receipts.
    backLab_->hide();
}

// Replaces the rows and drops the ticks. The list comes by value, so a caller may pass receipts()
// straight back in: that is how the forms untick everything after a send while the rows stay on
// show.
void ReactM6_ReceiptList::setReceipts(QList<Receipt> receipts)
{
    receipts_ = std::move(receipts);
    // Cleared before the reload, because each cell paints its box from ticked_. Ticks go by the
    // identity of the row object, so they would not match the rows of a new answer anyway.
    ticked_.clear();
    backLab_->setVisible(receipts_.isEmpty());
    table_->reloadData();
    // Sent even when nothing had been ticked, so the listener's sum and count are always worked
    // out from the list as it now stands.
    emit tickedChanged();
}

void ReactM6_ReceiptList::addbuttonClick(int row)
{
    // QList::value gives a null receipt for a row outside the list, so a tag that no longer fits
    // the rows ends at the next test and does not read past the end.
    const Receipt receipt = receipts_.value(row);
    if (!receipt) return;
    toggle(ticked_, receipt);
    // The tick lives in ticked_, not in the cell. A row that has no cell at the moment is skipped
    // here and gets its tick painted when a cell is made for it.
    if (ReactM6_SellAppleBillCell* c = cell(row)) c->addButton()->setSelected(ticked_.contains(receipt));
    // Comes after the toggle, since the seller's screen adds up ticked() again in its slot.
    emit tickedChanged();
}

ReactM6_SellAppleBillCell* ReactM6_ReceiptList::cell(int row) const
{
    return qobject_cast<ReactM6_SellAppleBillCell*>(table_->cellForRowAtIndexPath({0, row}));
}

QWidget* ReactM6_ReceiptList::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* c = qobject_cast<ReactM6_SellAppleBillCell*>(table->dequeueReusableCell(QStringLiteral("ReactM6_SellAppleBillCell")));
    if (!c) {
        c = new ReactM6_SellAppleBillCell;
        // Connected once, when the cell is made, and not at each reuse, which would toggle a
        // receipt several times for one tap. The row is read from the tag at the click, because
        // the same cell serves other rows later.
        connect(c->addButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { addbuttonClick(c->addButton()->property("tag").toInt()); });
    }
    const Receipt r = receipts_.value(indexPath.row);
    c->billid()->setText(r ? r->orderID : QString());
    c->billQuity()->setText(r ? r->orderQuantity : QString());
    c->addButton()->setProperty("tag", indexPath.row);
    // Set in both directions: a reused cell still carries the tick of the row it showed before.
    c->addButton()->setSelected(r && ticked_.contains(r));
    return c;
}

QWidget* ReactM6_ReceiptList::viewForHeaderInSection(TableView*, int)
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("ReactM6_SellAppleBillsection"));
    View::setBackgroundColor(header, QColor(245, 245, 245));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(0);
    const struct {
        const char *name, *key;
        int stretch;
    } columns[] = {{"tick", "deliveryReceiptTick", 0}, {"id", "deliveryReceiptID", 1}, {"quantity", "deliveryReceiptQuantity", 1}};
    for (const auto& c : columns) {
        Label* l = spotLabel(header, QLatin1String(c.name), 13, kCaption);
        l->setText(bundleText(QLatin1String(c.key)));
        // The left margin of 4 and this width of 40 put the ID caption at 44, which is where the
        // ID starts in the cells.
        if (c.stretch == 0) l->setFixedWidth(40);
        row->addWidget(l, c.stretch);
    }
    return header;
}

void ReactM6_ReceiptList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    table_->setGeometry(rect());
    // Starts 40 below the top to leave the header free. For a list only 30 high the difference
    // would be -10, and qMax makes it 0.
    backLab_->setGeometry(0, 40, width(), qMax(0, height() - 40));
}

// ------------------------------------------------------------------------------ delisting with delivery

ReactM6_GDBJSViewController::ReactM6_GDBJSViewController(QWidget* parent) : ReactM6_SpotDelistingVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_GDBJSViewController"));
}

std::shared_ptr<HttpTrade> ReactM6_GDBJSViewController::transport() const
{
    return deliveryTransport();
}

void ReactM6_GDBJSViewController::viewDidLoad()
{
    // Runs first, as the fields added below are placed in form_ and the base's hands, price and
    // submit button are used right after.
    ReactM6_SpotDelistingVC::viewDidLoad();
    allow_ = spotButton(form_, QStringLiteral("btnAllowMassage"), QString());
    allowLabel_ = spotLabel(form_, QStringLiteral("allowLabel"), 13);
    allowLabel_->setText(bundleText(QStringLiteral("deliveryAllowDiffer")));
    differ_ = new TextField(form_);
    differ_->setObjectName(QStringLiteral("txMaxDiffer"));
    differ_->setKeyboardType(TextField::KeyboardType::NumberPad);
    differRange_ = spotLabel(form_, QStringLiteral("labelDifferRange"), 12, kCaption);
    oneOrder_ = spotButton(form_, QStringLiteral("btnDirect"), QString());
    oneOrderLabel_ = spotLabel(form_, QStringLiteral("oneOrderLabel"), 13);
    oneOrderLabel_->setText(bundleText(QStringLiteral("deliveryAtOnce")));
    caption(form_, captions_, QStringLiteral("deliveryQuality"));
    quality_ = spotLabel(form_, QStringLiteral("qualityLab"), 13);
    unit_ = spotLabel(form_, QStringLiteral("commodityUtil"), 13);
    caption(form_, captions_, QStringLiteral("deliveryAmount"));
    fund_ = spotLabel(form_, QStringLiteral("tradeFund"), 13);
    caption(form_, captions_, QStringLiteral("deliveryGoods"));
    goods_ = spotLabel(form_, QStringLiteral("tradeQuity"), 13);
    receipts_ = new ReactM6_ReceiptList(form_);
    // A buyer names no receipts: the list stays hidden, senderBillRequest asks for none and
    // submitOrder sends none.
    receipts_->setVisible(!isbuy_);
    connect(allow_, &QAbstractButton::clicked, this, [this] { btnAllowMassage(); });
    connect(oneOrder_, &QAbstractButton::clicked, this, [this] { btnOneOderClick(); });
    connect(submitButton(), &QAbstractButton::clicked, this, [this] { btnBuyClick(); });
    // textEdited follows typing and not text set from code, so each change by the trader asks for
    // fitting receipts, while a value the program writes does not.
    connect(hands(), &QLineEdit::textEdited, this, [this] { senderBillRequest(); });
    // Ticked, then toggled once: the box starts unticked with its field locked.
    setCheckBox(allow_, true);
    btnAllowMassage();
    setCheckBox(oneOrder_, false);
    const auto c = commodity();
    const auto* react = reactCommodity();
    if (c) {
        differ_->setText(fixedDecimals(QuoteTradeRead::asDouble(c->userQuoteDotDiffDefault), 0));
        unit_->setText(c->commodityUnit);
    }
    quality_->setText(react && !react->quantityStand.isEmpty() ? react->quantityStand : QStringLiteral("--"));
    otherID()->setText(info_ ? info_->listingMemberID : QString());
    // Fills in what depends on the listing once by hand; after this the listing follower below
    // calls it for each update.
    changePriceView();
    QPointer<ReactM6_GDBJSViewController> self(this);
    ReactM6SpotScreens::followListings(this, [self](const ReactM6_MemoryData::ListingList& listings) {
        if (!self || !self->info_) return;
        // The last record of the listing's commodity is the listing now.
        for (const auto& l : listings)
            if (l && l->commodityID == self->info_->commodityID) self->info_ = l;
        self->changePriceView();
    });
}

// Places the fields from top downwards and returns the height they took. The fixed lines add up to
// 34 + 34 + 26 + 28 = 122; the receipt list's height comes on top, and for a seller another 6 of
// space.
int ReactM6_GDBJSViewController::layoutForm(QWidget*, int top, int width)
{
    // The layout can be asked for before viewDidLoad has made these fields. Nothing is placed then
    // and no height is claimed.
    if (!allow_) return 0;
    int y = top;
    allow_->setGeometry(15, y, 28, 28);
    allowLabel_->setGeometry(48, y, 90, 28);
    // The field gives way when the form is narrow and the range keeps its 85: at a width of 320
    // the field runs from 140 to 220 and the range from 225 to 310.
    differ_->setGeometry(140, y, width - 240, 28);
    differRange_->setGeometry(width - 95, y, 85, 28);
    y += 34;
    oneOrder_->setGeometry(15, y, 28, 28);
    oneOrderLabel_->setGeometry(48, y, width - 63, 28);
    y += 34;
    const int half = width / 2;
    captions_.at(0)->setGeometry(15, y, 70, 22);
    quality_->setGeometry(85, y, half - 85, 22);
    unit_->setGeometry(half + 10, y, half - 25, 22);
    y += 26;
    captions_.at(1)->setGeometry(15, y, 50, 22);
    fund_->setGeometry(65, y, half - 65, 22);
    captions_.at(2)->setGeometry(half + 10, y, 70, 22);
    goods_->setGeometry(half + 80, y, half - 95, 22);
    y += 28;
    receipts_->setGeometry(15, y, width - 30, billViewHight());
    y += billViewHight() + (isbuy_ ? 0 : 6);
    return y - top;
}

// Brings the form in line with info_: open quantity, bound on the hands, price with its colour,
// and amounts. It runs at load and after listing updates, and the listing or the commodity may be
// missing, so each part tests what it reads.
void ReactM6_GDBJSViewController::changePriceView()
{
    const auto c = commodity();
    lastCount()->setText(info_ ? AmountFormat::figureAsReceived(info_->reDeListingQuantity) : QString());
    // With 12 hands open of 10 listed this is 10; without a listing it is 0. The number is kept
    // because btnBuyClick later passes it to the check as the most hands allowed.
    maxCount_ = info_ ? delistableMost(info_->reDeListingQuantity, info_->listingQuantity) : 0;
    // Quantities that did not read bound nothing: no range is made up from them.
    const bool bounded = info_ && AmountFormat::readsAsFigure(info_->reDeListingQuantity) &&
                         AmountFormat::readsAsFigure(info_->listingQuantity);
    handsRange()->setText(bounded ? QStringLiteral("(1-%1)").arg(maxCount_) : QStringLiteral("(--)"));
    if (c)
        differRange_->setText(format(QStringLiteral("(%.0f-%.0f)"), QuoteTradeRead::asDouble(c->userQuoteDotDiffMIN),
                                                QuoteTradeRead::asDouble(c->userQuoteDotDiffMAX)));
    if (info_) {
        // The colour follows the move against the price shown until now.
        const double now = QuoteTradeRead::asDouble(info_->listingPrice);
        if (!price()->text().isEmpty()) {
            const double before = QuoteTradeRead::asDouble(price()->text());
            // A price of 3510 after 3500 takes the buy colour and 3490 the fall colour. An equal
            // price keeps the colour of the last move, and the first price shown has nothing to be
            // compared with.
            if (now > before) price()->setTextColor(ReactM6Spot::kBuyColour);
            else if (now < before) price()->setTextColor(ReactM6Spot::kFallColour);
        }
        // Written after the comparison, which still needs the former price in the field.
        price()->setText(ReactM6_FormatColItemInfo_Tools::getFormatResult(now, 8));
    }
    if (!isbuy_) submitButton()->setBackgroundColor(ReactM6Spot::kSellColour);
    // Comes last, because the amount is worked out from the text of the price field that has just
    // been set.
    showAmounts();
}

// Works out both amounts from the typed hands. For 3 hands, a contract size of 5 and a price of
// 120.5 the goods are 3 x 5 = 15.00 and the fund 3 x 120.5 x 5 = 1807.50. Without a commodity the
// size counts as 0, and so do both amounts.
void ReactM6_GDBJSViewController::showAmounts()
{
    const auto c = commodity();
    const double size = c ? c->tradingUnit() : 0;
    const double h = double(OrderInputFilter::typedQuantity(hands()->text()));
    fund_->setText(fixedDecimals(h * QuoteTradeRead::asDouble(price()->text()) * size, 2));
    goods_->setText(fixedDecimals(size * h, 2) + (c ? c->commodityUnit : QString()));
}

// Runs at each edit of the hands. The amounts are renewed for both sides; a seller with a listing
// and at least one hand then also asks the server which receipts can be offered for that quantity.
void ReactM6_GDBJSViewController::senderBillRequest()
{
    showAmounts();
    if (isbuy_ || !info_ || OrderInputFilter::typedQuantity(hands()->text()) < 1) return;
    auto request = std::make_shared<ReactM6_DeliveryBillQueryRequestVO>();
    if (!fillSession(*request)) return;
    request->deliveryQuantity = hands()->text();
    request->commodityID = info_->commodityID;
    // Only the answer to the latest query counts: an earlier one is for other hands.
    const int query = ++billQuery_;
    QPointer<ReactM6_GDBJSViewController> self(this);
    const auto transport = this->transport();
    if (!transport) return;
    transport->sendAsync<ReactM6_DeliveryBillQueryResponseVO>(
        std::shared_ptr<const ReactM6_DeliveryBillQueryRequestVO>(request), LifetimeGuard(this),
        [self, query](TypedReply<ReactM6_DeliveryBillQueryResponseVO> reply) {
            // Typing 1 and then 12 sends two queries. Whichever answer arrives first, the one for
            // 1 finds billQuery_ moved on and is dropped here, before its rows or its error can
            // reach the screen.
            if (!self || query != self->billQuery_) return;
            if (!reply.ok()) {
                const QString text = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), text);
                ReactM6_ProcessErrorTool().processNSError(AlertCause::outcome(), text, self);
                return;
            }
            const qint64 code = reply->result ? reply->result->retCode() : 0;
            if (code < 0) {
                // The result is read without a test because a negative code can come from nowhere
                // else: a missing result gave 0 above.
                ReactM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
                // After a refusal the rows of the last answer stay as they were, so the notice is
                // shown just when there are none.
                self->receipts_->emptyLabel()->setVisible(self->receipts_->receipts().isEmpty());
                return;
            }
            // A reply without a list leaves this empty, which clears the former rows and brings up
            // the empty notice. Null records are left out, so the rows handed on can be read
            // without a test.
            QList<Receipt> rows;
            if (reply->resultList)
                for (const auto& r : reply->resultList->recs)
                    if (r) rows.append(r);
            // The new rows arrive unticked: receipts chosen for the former hands do not carry over
            // to the new quantity.
            self->receipts_->setReceipts(rows);
        });
}

void ReactM6_GDBJSViewController::btnAllowMassage()
{
    // The new state is the opposite of the box's flag. Box and field are handed over together,
    // since the field for the difference is locked while the box is not ticked.
    const bool ticked = !allow_->isSelected();
    QuoteOrderSupport::setTicked(profile(), allow_, differ_, ticked, 0.2);
}

void ReactM6_GDBJSViewController::btnOneOderClick()
{
    setCheckBox(oneOrder_, !oneOrder_->isSelected());
}

// Gathers what the form shows into a DelistingForm, has delistingFailure judge it, and tells the
// first failure by its text key. A form that passes goes on to submitOrder, either directly or by
// way of the confirmation card.
void ReactM6_GDBJSViewController::btnBuyClick()
{
    packUpKeyboard();
    if (lock_.isLocked()) return;   // one delisting at a time
    const auto c = commodity();
    DelistingForm form;
    form.hands = hands()->text();
    form.most = maxCount_;
    form.selling = !isbuy_;
    form.receiptsOffered = receipts_->receipts().size();
    form.tickedSum = receiptSum(receipts_->ticked());
    form.ctrtSize = c ? c->tradingUnit() : 0;
    form.differOn = allow_->isSelected();
    form.differ = differ_->text();
    form.differMin = c ? QuoteTradeRead::asDouble(c->userQuoteDotDiffMIN) : 0;
    form.differMax = c ? QuoteTradeRead::asDouble(c->userQuoteDotDiffMAX) : 0;
    // Without a commodity or a listing there is nothing to measure the hands against, so the form
    // is refused with the text for wrong hands and the checks are not asked.
    const QString failure = c && info_ ? delistingFailure(form) : QStringLiteral("sjorder_hands_error");
    if (!failure.isEmpty()) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure), this);
        return;
    }
    // The ticked box skips the card. submitOrder looks at the same box again to choose between the
    // price on show and the price kept for the card.
    if (oneOrder_->isSelected()) submitOrder();
    else oneOrderSelect();
}

void ReactM6_GDBJSViewController::oneOrderSelect()
{
    const auto c = commodity();
    if (!c || !info_) return;
    // Kept before the card opens. A listing update may replace info_ while the card is up, and the
    // trader's confirm has to send the price the card named, not the one that came later.
    orderPrice_ = QuoteTradeRead::asDouble(info_->listingPrice);
    UtilAlertDemoList rows;
    rows.append({text(QStringLiteral("tradeApplyPrice")), ReactM6_FormatColItemInfo_Tools::getFormatResult(orderPrice_, 8)});
    rows.append({text(QStringLiteral("tradeApplyQuity")), hands()->text()});
    QPointer<ReactM6_GDBJSViewController> self(this);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        c->commodityName, rows, text(QStringLiteral("cancelButtonTitile")), nullptr, text(QStringLiteral("getPadAndTrade")),
        isbuy_ ? ReactM6Spot::kConfirmBuyColour : ReactM6Spot::kSellColour, [self] {
            if (self) self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile(), card);
}

void ReactM6_GDBJSViewController::submitOrder()
{
    const auto c = commodity();
    const SessionTexts session = sessionTexts();
    // Tested again although btnBuyClick has checked the form: the card's confirm may come much
    // later, when the session has ended.
    if (!c || !info_ || !session.ok) return;
    auto request = std::make_shared<ReactM6_SpotDeliveryApplyRequestVO>();
    request->userID = session.trader;
    request->sessionID = session.session;
    request->commodityID = c->commodityID;
    // Each ID is followed by the separator, the last one too: receipts 101 and 102, ticked in that
    // order, go out as 101,102, with the closing comma.
    request->tradeID = isbuy_ ? QString(QLatin1String("")) : joinedIDs(receipts_->ticked(), QLatin1Char(','));
    request->buyOrSell = isbuy_ ? QStringLiteral("1") : QStringLiteral("2");
    request->deListingQuantity = hands()->text();
    // Sent at once, the price is the one shown; confirmed, the one the card was built on.
    request->deListingPrice = oneOrder_->isSelected() ? price()->text() : fixedDecimals(orderPrice_, 6);
    // An unticked box sends 0 even if a figure is still standing in the locked field; a ticked box
    // with an empty field sends 0 as well.
    request->maxInterval = allow_->isSelected() && !differ_->text().isEmpty() ? differ_->text() : QStringLiteral("0");
    request->listingMemberID = info_->listingMemberID;
    QPointer<ReactM6_GDBJSViewController> self(this);
    // Copied now, because the reply may be told after the page has gone and the log line still
    // needs the sender's name.
    const QString sender = objectName();
    const bool sent = QuoteOrderSupport::sendLocked<ReactM6_SpotDeliveryApplyResponseVO, ReactM6_SpotDeliveryApplyRequestVO>(
        lock_, this, transport(), [request] { return request; },
        [self, sender](TypedReply<ReactM6_SpotDeliveryApplyResponseVO> reply) {
            // Told also once the trader has left the page.
            if (self) self->hideActivityIndicatorView();
            // Failures and refusals have been shown inside accepted(), so acceptance is what is
            // left to tell here.
            if (accepted(sender, self, reply, nullptr, AfterLostAnswer::RequeryOrders))
                ReactM6_SpotDelistingVC::tellAccepted(self.data(), QStringLiteral("getPad_delivery_application_success"));
        },
        [self] {
            if (!self) return;
            // The hands and the ticked receipts go: a second tap sends nothing.
            self->hands()->clear();
            // Handing the list its own rows unticks them all and leaves them on show.
            self->receipts_->setReceipts(self->receipts_->receipts());
            // Called by hand, as clearing the field from code raises no textEdited; the amounts
            // would otherwise still be those of the hands just sent.
            self->showAmounts();
        });
    // Shown just for a send that went out, since it is the reply handler that hides the indicator
    // again.
    if (sent) showActivityIndicatorView();
}

// ------------------------------------------------------------------------------ applications

ReactM6_DeliveryApplyVC::ReactM6_DeliveryApplyVC(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setModalPresentationStyle(PresentationStyle::Custom);
}

std::shared_ptr<HttpTrade> ReactM6_DeliveryApplyVC::transport() const
{
    return deliveryTransport();
}

// Has to be called before viewDidLoad, which takes the button's colour, the texts and the enabled
// state from info_ once. The needed values are copied, so the screen keeps no tie to the holding
// object.
void ReactM6_DeliveryApplyVC::setInfo(const QuoteTrade_HoldingDetailsInfo& holding)
{
    info_.holdingID = holding.holdingID;
    info_.commodityID = holding.commodityID;
    // The hands as the gate that offered the application read them: a holding that changed
    // meanwhile and has none to apply for shows "--" and sends nothing.
    info_.hands = ReactM6Trading::deliveryHands(holding);
    info_.buy = holding.side() == QuoteTradeRead::Side::Buy;
}

void ReactM6_DeliveryApplyVC::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("mainView"));
    View::setBackgroundColor(form_, Qt::white);
    caption(form_, captions_, QStringLiteral("deliveryHoldingNumber"));
    caption(form_, captions_, QStringLiteral("deliveryHoldingHands"));
    commodityName_ = spotLabel(form_, QStringLiteral("commodityName"), 16);
    holdId_ = spotLabel(form_, QStringLiteral("holdId"), 14);
    holdQuity_ = spotLabel(form_, QStringLiteral("holdQuity"), 14);
    const QColor side = info_.buy ? ReactM6Spot::kConfirmBuyColour : ReactM6Spot::kSellColour;
    apply_ = spotButton(form_, QStringLiteral("applyButton"), text(QStringLiteral("deliveryApplyButton")), side);
    cancel_ = spotButton(form_, QStringLiteral("cancelButton"), text(QStringLiteral("cancelButtonTitile")));
    connect(apply_, &QAbstractButton::clicked, this, [this] { sendApply(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { cancelButton(); });
    WayBack::set(this, cancel_);   // the back keys, also from the hands being typed
    // An unlock alone does not give the button back. After an application whose outcome is unknown
    // the lock may open again, but a second one must not be offered, and without hands there is
    // nothing to apply for.
    lock_.setOnChange([this](bool locked) { apply_->setEnabled(!locked && !outcomeUnknown_ && info_.hands); });
    // The first state is set directly, because the callback above waits for a change of the lock.
    apply_->setEnabled(info_.hands.has_value());
    const auto memory = ReactM6_MemoryData::GetInstance();
    commodityName_->setText(memory->getCommodityNameWith(info_.commodityID));
    holdId_->setText(info_.holdingID);
    holdQuity_->setText(info_.hands ? QString::number(*info_.hands) : QStringLiteral("--"));
}

void ReactM6_DeliveryApplyVC::cancelButton()
{
    dismissViewController(false);
}

// Lays the form out from its top edge with y as the running height, then hangs the whole form at
// the bottom of the screen. The fixed parts take 12 + 34 + 28 + 30 + 52 = 156, so if layoutForm
// adds nothing, a screen 600 high has the form starting at 444.
void ReactM6_DeliveryApplyVC::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    // A resize may come before viewDidLoad has built the form.
    if (!form_) return;
    const int w = width();
    int y = 12;
    commodityName_->setGeometry(15, y, w - 30, 28);
    y += 34;
    captions_.at(0)->setGeometry(15, y, 90, 24);
    holdId_->setGeometry(105, y, w - 120, 24);
    y += 28;
    captions_.at(1)->setGeometry(15, y, 90, 24);
    holdQuity_->setGeometry(105, y, w - 120, 24);
    y += 30;
    // The subclass places its own fields between the holding's lines and the buttons; the height
    // it returns pushes the buttons down and makes the form taller.
    y += layoutForm(y, w);
    cancel_->setGeometry(15, y, w / 2 - 20, 40);
    apply_->setGeometry(w / 2 + 5, y, w / 2 - 20, 40);
    y += 52;
    // Comes last, since y is the full height of the form only after the buttons are placed.
    form_->setGeometry(0, height() - y, w, y);
}

void ReactM6_DeliveryApplyVC::paintEvent(QPaintEvent* event)
{
    // Presented over its opener, which shows through a dimmed backdrop.
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 102));
    ReactM6_BaseVC::paintEvent(event);
}

// The common road of both applications. Buyer and seller differ in the receipts they name and in
// successText, which turns the server's message into the text shown on acceptance.
void ReactM6_DeliveryApplyVC::sendApplication(const QString& deliveryQuantity, const QString& receipts,
                                              std::function<QString(const QString&)> successText)
{
    // Set by forgetApplication, and none of the methods here takes it back: once an application
    // may stand at the server, this screen sends no other.
    if (outcomeUnknown_) return;
    const SessionTexts session = sessionTexts();
    if (!session.ok) return;
    auto request = std::make_shared<ReactM6_DeliveryApplyRequestVO>();
    request->userID = session.trader;
    request->sessionID = session.session;
    request->holdNum = info_.holdingID;
    request->deliveryQuantity = deliveryQuantity;
    request->orderNum = receipts;
    QPointer<ReactM6_DeliveryApplyVC> self(this);
    const QString sender = objectName();
    // The trader may leave the screen while the application is out; its outcome is still
    // told.
    const bool sent = QuoteOrderSupport::sendLocked<ReactM6_DeliveryApplyResponseVO, ReactM6_DeliveryApplyRequestVO>(
        lock_, this, transport(), [request] { return request; },
        [self, sender, successText = std::move(successText)](TypedReply<ReactM6_DeliveryApplyResponseVO> reply) {
            if (self) self->hideActivityIndicatorView();
            QString message;
            if (accepted(sender, self, reply, &message, AfterLostAnswer::RequeryOrders)) {
                const QString text = successText(message);
                // With the screen still there, the trader's answer to the alert also closes it;
                // with the screen gone, the same text is shown by an alert that has nothing to
                // close.
                if (self) self->showSuccess(text);
                else QuoteOrderSupport::showAlert(reactM6Profile(), AlertCause::outcome(), text);
            }
        },
        // The application may stand: the screen offers no second one.
        [self] {
            if (self) self->forgetApplication();
        });
    if (sent) showActivityIndicatorView();
}

void ReactM6_DeliveryApplyVC::forgetApplication()
{
    // The flag and the button are both needed. The flag stops the lock's callback from enabling
    // the button at a later unlock, and the next line turns it off if the lock has already
    // changed.
    outcomeUnknown_ = true;
    apply_->setEnabled(false);
}

// The screen closes from the alert's callback, so the message is read before the form goes. The
// pointer covers a screen that was closed in some other way meanwhile.
void ReactM6_DeliveryApplyVC::showSuccess(const QString& message)
{
    QPointer<ReactM6_DeliveryApplyVC> self(this);
    QuoteOrderSupport::showAlert(profile(), AlertCause::outcome(), message, [self] {
        if (self) self->dismissViewController(false);
    });
}

ReactM6_BuyApplyViewController::ReactM6_BuyApplyViewController(QWidget* parent) : ReactM6_DeliveryApplyVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_BuyApplyViewController"));
}

void ReactM6_BuyApplyViewController::sendApply()
{
    // The buyer's tap sends without a confirmation. The quantity sent is the same info_.hands that
    // viewDidLoad wrote into the label, so what is shown is what goes out.
    if (isApplicationInFlight() || isOutcomeUnknown() || !info_.hands) return;
    // The buyer names no receipts; the server's own message tells the outcome.
    sendApplication(QString::number(*info_.hands), QString(QLatin1String("")), [](const QString& message) { return message; });
}

ReactM6_SellAppleViewController::ReactM6_SellAppleViewController(QWidget* parent) : ReactM6_DeliveryApplyVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_SellAppleViewController"));
}

// The goods the ticked receipts have to add up to: the contract size, read from its text as an
// exact figure, times the hands. A size of 5 and 12 hands need 60.
Figure ReactM6_SellAppleViewController::required() const
{
    const auto c = ReactM6_MemoryData::GetInstance()->getCommodityInfoWith(info_.commodityID);
    // Unknown and not 0: a need of 0 would be met by ticking no receipts at all.
    if (!c || !info_.hands) return Figure::unknown();
    return Figure::read(c->ctrtSize) * Figure::ofWhole(*info_.hands);
}

void ReactM6_SellAppleViewController::viewDidLoad()
{
    ReactM6_DeliveryApplyVC::viewDidLoad();
    caption(form_, captions_, QStringLiteral("deliveryPerHand"));
    caption(form_, captions_, QStringLiteral("deliveryNeeded"));
    caption(form_, captions_, QStringLiteral("deliveryTickedQuantity"));
    caption(form_, captions_, QStringLiteral("deliveryTickedCount"));
    tradeUtil_ = spotLabel(form_, QStringLiteral("tradeUtil"), 14);
    tradeQuity_ = spotLabel(form_, QStringLiteral("tradeQuity"), 14);
    haveQutiy_ = spotLabel(form_, QStringLiteral("haveQutiy"), 14, ReactM6Spot::kSellColour);
    haveTradeID_ = spotLabel(form_, QStringLiteral("haveTradeID"), 14, ReactM6Spot::kSellColour);
    receipts_ = new ReactM6_ReceiptList(form_);
    connect(receipts_, &ReactM6_ReceiptList::tickedChanged, this, [this] {
        // Summed as exact figures, the same way sendApply does it, so the quantity on show and the
        // one that is compared come from one calculation.
        haveQutiy_->setText(receiptTotal(receipts_->ticked()).fixedText(0));
        haveTradeID_->setText(QString::number(receipts_->ticked().size()));
    });
    holdQuity()->setText(info_.hands ? ReactM6_FormatColItemInfo_Tools::getFormatResult(QVariant::fromValue(*info_.hands), 11)
                                     : QStringLiteral("--"));
    const auto c = ReactM6_MemoryData::GetInstance()->getCommodityInfoWith(info_.commodityID);
    tradeUtil_->setText(c ? ReactM6_FormatColItemInfo_Tools::getFormatResult(c->tradingUnit(), 8) : QStringLiteral("--"));
    tradeQuity_->setText(ReactM6_FormatColItemInfo_Tools::getFormatResult(required(), 11));
    // Written by hand, as no tickedChanged has come yet at this point.
    haveQutiy_->setText(QStringLiteral("0"));
    haveTradeID_->setText(QStringLiteral("0"));
    // Asked once the list exists, since the answer goes into it.
    queryReceipts();
}

int ReactM6_SellAppleViewController::layoutForm(int top, int width)
{
    // The base makes form_ before this class makes its own fields, so a resize in between can
    // arrive here. The list is made after the four labels, so once it exists they do too.
    if (!receipts_) return 0;
    int y = top;
    const int half = width / 2;
    const QList<Label*> values{tradeUtil_, tradeQuity_, haveQutiy_, haveTradeID_};
    for (int i = 0; i < 4; ++i) {
        // Two pairs to a line: 0 and 2 stand at the left, 1 and 3 from the middle, and y moves on
        // after the odd ones. With the list at 162 the block takes 56 + 162 + 8 = 226.
        const int x = i % 2 ? half : 15;
        captions_.at(i)->setGeometry(x, y, 80, 24);
        values.at(i)->setGeometry(x + 80, y, half - 95, 24);
        if (i % 2) y += 28;
    }
    receipts_->setGeometry(15, y, width - 30, tableViewHight_);
    return y - top + tableViewHight_ + 8;
}

// Asks at load and again after an application with unknown outcome. Unlike the delisting it
// numbers no queries: the hands are fixed for this screen, so every answer is to the same question
// and a later one may simply replace an earlier one.
void ReactM6_SellAppleViewController::queryReceipts()
{
    auto request = std::make_shared<ReactM6_DeliveryBillQueryRequestVO>();
    if (!fillSession(*request)) return;
    if (!info_.hands) return;
    request->deliveryQuantity = QString::number(*info_.hands);
    request->commodityID = info_.commodityID;
    const auto transport = this->transport();
    if (!transport) return;
    QPointer<ReactM6_SellAppleViewController> self(this);
    transport->sendAsync<ReactM6_DeliveryBillQueryResponseVO>(
        std::shared_ptr<const ReactM6_DeliveryBillQueryRequestVO>(request), LifetimeGuard(this),
        [self](TypedReply<ReactM6_DeliveryBillQueryResponseVO> reply) {
            if (!self) return;
            if (!reply.ok()) {
                const QString text = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ occur error=%@", self->objectName(), text);
                ReactM6_ProcessErrorTool().processNSError(AlertCause::outcome(), text, self);
                return;
            }
            const qint64 code = reply->result ? reply->result->retCode() : 0;
            if (code < 0) {
                ReactM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
                return;
            }
            QList<Receipt> rows;
            if (reply->resultList)
                for (const auto& r : reply->resultList->recs)
                    if (r) rows.append(r);
            self->receiptsArrived(rows);
        });
}

void ReactM6_SellAppleViewController::receiptsArrived(QList<Receipt> receipts)
{
    // Set for an empty answer too, which gives the notice about missing receipts room to be seen.
    tableViewHight_ = 162;
    receipts_->setReceipts(std::move(receipts));
    // The screen's own size has not changed, so Qt would send no resize event. The handler is
    // called directly to lay the form out again with the list at its new height.
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
}

void ReactM6_SellAppleViewController::forgetApplication()
{
    // First, so that the screen already counts the outcome as unknown when the ticks are cleared
    // and the list is asked for again.
    ReactM6_DeliveryApplyVC::forgetApplication();
    // The receipts ticked may be taken now; what the server still offers comes again.
    receipts_->setReceipts(receipts_->receipts());
    queryReceipts();
}

// The ticks are judged twice: here to choose the question, and again at the confirm, because
// receipts arriving meanwhile clear the ticks. With 60 needed, receipts of 25 and 35 ask for the
// application, while 25 and 30 come to 55 and bring the text about unequal quantities.
void ReactM6_SellAppleViewController::sendApply()
{
    if (isApplicationInFlight() || isOutcomeUnknown() || !info_.hands) return;
    const bool covered = receiptsCover(receiptTotal(receipts_->ticked()), required());
    QPointer<ReactM6_SellAppleViewController> self(this);
    confirm(text(covered ? QStringLiteral("quity_Trade_Apply") : QStringLiteral("quite_tradeQuity_equal_BillQuity")),
            [self] {
                // A mismatch is only reported; the confirm then sends nothing.
                if (self && receiptsCover(receiptTotal(self->receipts_->ticked()), self->required()))
                    self->sendApplyQuotation();
            });
}

void ReactM6_SellAppleViewController::sendApplyQuotation()
{
    if (!info_.hands) return;
    // The application separates receipts by semicolons where the delisting uses commas: 101 and
    // 102 go out as 101;102; here. The server's message is set aside for the module's own success
    // text.
    sendApplication(QString::number(*info_.hands), joinedIDs(receipts_->ticked(), QLatin1Char(';')),
                    [](const QString&) { return bundleText(QStringLiteral("delivery_application_success")); });
}

// ------------------------------------------------------------------------------ application list

ReactM6_TradeApplyCell::ReactM6_TradeApplyCell(QWidget* parent) : TableViewCell(QStringLiteral("ReactM6_TradeApplyCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    // Clipped: a collapsed row shows its upper part only.
    for (const char* name : {"commodityName", "commodityID", "tradetype", "deliveryStatus"})
        labels_.insert(QLatin1String(name), spotLabel(this, QLatin1String(name), 14));
    labels_.value(QStringLiteral("commodityName"))->setLabelFont(Fonts::system(16));
    labels_.value(QStringLiteral("deliveryStatus"))->setTextColor(QColor(255, 128, 0));
    const struct {
        const char* outlet;
        const char* key;
    } rows[] = {
        // The time of the application takes a line of its own: a date and time is read
        // whole, and half a line cuts it ("2026-12-18 09:…").
        {"applyID", "applyListApplyID"},        {"deliveryQuantity", "applyListHands"},
        {"tradeDeliQuity", "applyListGoods"},   {"deliveryPrice", "applyListPrice"},
        {"applyTime", "applyListTime"},
        {"holdNum", "applyListHoldNum"},        {"deliveryMoney", "applyListMoney"},
        {"deliveryMargin", "applyListMargin"},  {"deliveryFee", "applyListFee"},
        {"deliveryTax", "applyListTax"},        {"penalty", "applyListPenalty"},
    };
    // Each entry becomes a caption and a value. rows_ keeps them in this order for resizeEvent,
    // and labels_ lets matchData find a value by its outlet name, so a new entry needs a line in
    // matchData as well.
    for (const auto& r : rows) {
        Label* c = spotLabel(this, QLatin1String(r.key), 13, kCaption);
        c->setText(bundleText(QLatin1String(r.key)));
        Label* v = spotLabel(this, QLatin1String(r.outlet), 13);
        labels_.insert(QLatin1String(r.outlet), v);
        rows_.append(qMakePair(c, v));
    }
    labels_.insert(QStringLiteral("traderID"), spotLabel(this, QStringLiteral("traderID"), 13));
    sideMark_ = spotLabel(this, QStringLiteral("buySellImage"), 14, Qt::white);
    sideMark_->setAlignment(Qt::AlignHCenter);
    upDown_ = spotButton(this, QStringLiteral("upDownButton"), QString());
    upDown_->setImage(reactM6Profile().module.bundle().image(QStringLiteral("down.png")));
    // Selected stands for an expanded card; cellForRowAtIndexPath sets it for the section held in
    // index_.
    upDown_->setImage(reactM6Profile().module.bundle().image(QStringLiteral("up.png")), Button::Selected);
    payCancel_ = spotButton(this, QStringLiteral("payCancleButton"), QString(), QColor(255, 128, 0));
}

// Fills the card from one application. Cards are reused, so each figure, the state and the side
// are written anew, and a value of 0 is overwritten with a dash and not left as the former
// record's figure.
void ReactM6_TradeApplyCell::matchData(const Application& r)
{
    record_ = r;
    if (!r) return;
    const auto memory = ReactM6_MemoryData::GetInstance();
    label(QStringLiteral("commodityName"))->setText(memory->getCommodityNameWith(r->commodityID));
    label(QStringLiteral("commodityID"))->setText(r->commodityID);
    label(QStringLiteral("applyID"))->setText(r->applyID);
    label(QStringLiteral("deliveryQuantity"))->setText(dashed(r->deliveryQuantity));
    const auto c = memory->getCommodityInfoWith(r->commodityID);
    // Contract size times hands: 5 and 3 give 15.00. A commodity that is not found counts with
    // size 0.
    label(QStringLiteral("tradeDeliQuity"))->setText(goodsText(c ? c->tradingUnit() : 0, r->deliveryQuantity));
    label(QStringLiteral("deliveryPrice"))->setText(dashed(r->deliveryPrice));
    label(QStringLiteral("holdNum"))->setText(r->holdNum);
    label(QStringLiteral("deliveryMoney"))->setText(dashed(r->deliveryMoney));
    label(QStringLiteral("deliveryMargin"))->setText(dashed(r->deliveryMargin));
    label(QStringLiteral("deliveryFee"))->setText(dashed(r->deliveryFee));
    label(QStringLiteral("deliveryTax"))->setText(dashed(r->deliveryTax));
    label(QStringLiteral("penalty"))->setText(dashed(r->penalty));
    label(QStringLiteral("applyTime"))->setText(r->applyTime);
    label(QStringLiteral("tradetype"))->setText(tradeTypeText(r->tradeType));
    const State state = stateOf(r->deliveryStatus);
    label(QStringLiteral("deliveryStatus"))->setText(state.text);
    // A state without an action hides the button, so the title it may still have from a former
    // application is not seen.
    payCancel_->setVisible(state.action != Action::None);
    if (state.action == Action::Withdraw) payCancel_->setTitle(QStringLiteral("撤销"));
    if (state.action == Action::Pay) payCancel_->setTitle(QStringLiteral("付款"));
    // A side that does not read is marked as neither, also on a reused card.
    const auto side = r->side();
    const bool buy = side == QuoteTradeRead::Side::Buy;
    imageName_ = !side ? QString() : buy ? QStringLiteral("redcircle.png") : QStringLiteral("bluecircle.png");
    sideMark_->setText(!side ? QStringLiteral("--") : buy ? QStringLiteral("买") : QStringLiteral("卖"));
    View::setBackgroundColor(sideMark_, !side ? QColor(Qt::gray) : buy ? ReactM6Spot::kBuyColour : ReactM6Spot::kSellColour);
}

// Fills two columns from rows_, top to bottom, 24 to a line. The number and hands of the
// application stand at 58, goods and price at 82, the time alone at 106, then three more pairs at
// 130, 154 and 178.
void ReactM6_TradeApplyCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    sideMark_->setGeometry(12, 10, 24, 24);
    label(QStringLiteral("commodityName"))->setGeometry(42, 8, w / 2 - 42, 28);
    label(QStringLiteral("commodityID"))->setGeometry(w / 2, 8, w / 4, 28);
    label(QStringLiteral("deliveryStatus"))->setGeometry(w * 3 / 4 - 10, 8, w / 4, 28);
    label(QStringLiteral("tradetype"))->setGeometry(42, 34, w / 2 - 42, 20);
    int y = 58;
    int column = 0;
    for (const auto& [caption, value] : rows_) {
        const bool wholeLine = value == label(QStringLiteral("applyTime"));
        // A value with a line of its own first ends a half-filled line. With the present order
        // four values come before the time, so the column is 0 here; the test matters when rows
        // are added or moved.
        if (wholeLine && column == 1) {
            y += 24;
            column = 0;
        }
        const int x = column == 1 ? w / 2 : 12;
        caption->setGeometry(x, y, 80, 22);
        // At a width of 360 a left value runs from 92 to 180, where the right caption starts, a
        // right value from 260 to 348, and the time from 92 to 348.
        value->setGeometry(x + 80, y, (wholeLine ? w - 12 : x + w / 2 - 12) - (x + 80), 22);
        if (wholeLine || ++column == 2) {
            y += 24;
            column = 0;
        }
    }
    // Beside the trade type, clear of the figures a collapsed row still shows.
    upDown_->setGeometry(w - 44, 32, 32, 24);
    payCancel_->setGeometry(w - 120, 32, 68, 24);
    label(QStringLiteral("traderID"))->setGeometry(0, 0, 0, 0);
}

ReactM6_TradeApplyVC::ReactM6_TradeApplyVC(QWidget* parent)
    : ReactM6_BaseVC(parent), rowActions_([this] { queryOrderData(); }, [this](bool) {
          // A row's pay or withdraw button takes its enabled state from rowsHeld() when its cell
          // is filled, so a reload is what brings a change to the screen. The table does not exist
          // before viewDidLoad.
          if (table_) table_->reloadData();
      })
{
    setObjectName(QStringLiteral("ReactM6_TradeApplyVC"));
}

std::shared_ptr<HttpTrade> ReactM6_TradeApplyVC::transport() const
{
    return deliveryTransport();
}

void ReactM6_TradeApplyVC::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    // No section has this number, so the list opens with all cards collapsed.
    index_ = -1;
    setLogoTitle(text(QStringLiteral("tradeApply")));
    setBackgroundColor(QColor(240, 240, 240));
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setRefreshHeader([this] {
        QORV_LOG_INFO("调用下拉刷新");
        queryOrderData();
    });
    queryOrderData();
}

void ReactM6_TradeApplyVC::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

// Asks for the whole list: at load, on a pull, after an accepted payment or withdrawal, and when
// rowActions_ wants it. Each way out also ends the pull's refresh header, which would otherwise
// keep turning.
void ReactM6_TradeApplyVC::queryOrderData()
{
    auto request = std::make_shared<ReactM6_DeliveryQueryRequestVO>();
    const auto stop = [this] {
        if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    };
    if (!fillSession(*request)) {
        stop();
        return;
    }
    QPointer<ReactM6_TradeApplyVC> self(this);
    sendListQuery<ReactM6_DeliveryQueryResponseVO>(
        request,
        [self](const ReactM6_DeliveryQueryResponseVO& reply) {
            if (!self) return;
            self->hideActivityIndicatorView();
            // Told before the rows are shown, because the reload in showList reads rowsHeld() for
            // each button.
            self->rowActions_.listAnswered();
            const qint64 code = reply.result ? reply.result->retCode() : 0;
            // kNoApplications is let through like a success: its reply goes on as a list, and with
            // no rows in it the trader sees the no-data view and not an error.
            if (code >= 0 || code == ReactM6DeliveryScreens::kNoApplications) {
                QList<Application> rows;
                if (reply.resultList)
                    for (const auto& r : reply.resultList->recs)
                        if (r) rows.append(r);
                self->applicationsArrived(rows);
                return;
            }
            ReactM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), code, reply.result->retMessage);
            // The rows of the last good answer stay on show; this repaints them and ends the pull.
            self->showList();
        },
        [self] {
            if (!self) return;
            self->hideActivityIndicatorView();
            // Told after a failure as well, so that rows waiting for this answer do not go on
            // waiting for a list that will not come.
            self->rowActions_.listAnswered();
            if (self->table_->refreshHeader()) self->table_->refreshHeader()->endRefreshing();
        });
}

void ReactM6_TradeApplyVC::applicationsArrived(QList<Application> applications)
{
    // Sorted before it is stored: a section is an index into dataArray_, and the buttons' tags are
    // such indexes.
    sortApplications(applications);
    dataArray_ = std::move(applications);
    showList();
}

void ReactM6_TradeApplyVC::showList()
{
    if (NoDataView* header = headerView()) {
        header->setVisible(dataArray_.isEmpty());
        // Raised above the table, which would otherwise cover it.
        if (header->isVisible()) header->raise();
    }
    table_->reloadData();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
}

ReactM6_TradeApplyCell* ReactM6_TradeApplyVC::cell(int section) const
{
    return table_ ? qobject_cast<ReactM6_TradeApplyCell*>(table_->cellForRowAtIndexPath({section, 0})) : nullptr;
}

QWidget* ReactM6_TradeApplyVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* c = qobject_cast<ReactM6_TradeApplyCell*>(table->dequeueReusableCell(QStringLiteral("ReactM6_TradeApplyCell")));
    if (!c) {
        c = new ReactM6_TradeApplyCell;
        // Both buttons are connected once per card and read their tag at the click, since a reused
        // card stands for another section by then.
        connect(c->upDownButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { upDownButtonClick(c->upDownButton()->property("tag").toInt()); });
        connect(c->payCancleButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { payCanCelClick(c->payCancleButton()->property("tag").toInt()); });
    }
    c->matchData(dataArray_.value(indexPath.section));
    c->upDownButton()->setSelected(indexPath.section == index_);
    c->upDownButton()->setProperty("tag", indexPath.section);
    c->payCancleButton()->setProperty("tag", indexPath.section);
    c->payCancleButton()->setEnabled(!rowActions_.rowsHeld());
    return c;
}

qreal ReactM6_TradeApplyVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // One section per application, with a single row. The labels of a collapsed card are all still
    // there; the smaller height cuts off the lower ones.
    return indexPath.section == index_ ? ReactM6_TradeApplyCell::kExpandedHeight : ReactM6_TradeApplyCell::kHeight;
}

void ReactM6_TradeApplyVC::upDownButtonClick(int tag)
{
    // At most one card is open. With section 2 open, a tap on 2 gives -1 and closes it, while a
    // tap on 5 closes 2 and opens 5.
    index_ = tag == index_ ? -1 : tag;
    table_->reloadData();
}

void ReactM6_TradeApplyVC::payCanCelClick(int tag)
{
    // The application shown at the tap is the one confirmed, whatever a refresh does meanwhile.
    // While a lost answer's list is out, the row may no longer stand as shown.
    const Application application = dataArray_.value(tag);
    if (!application || rowActions_.rowsHeld()) return;
    QPointer<ReactM6_TradeApplyVC> self(this);
    // Decided by the same stateOf that gave the button its title in matchData, so the confirmation
    // asks about the action the trader saw.
    switch (stateOf(application->deliveryStatus).action) {
    case Action::Withdraw:
        confirm(text(QStringLiteral("Whether_determine_to_cancel_delivery_application")), [self, application] {
            if (self) self->sendPayCancleReq(application);
        });
        break;
    case Action::Pay:
        confirm(text(QStringLiteral("If_payment_is_determined")), [self, application] {
            if (self) self->sendPayReq(application);
        });
        break;
    case Action::None:
        break;
    }
}

// Payment and withdrawal share this body; they differ in the request and reply types and in the
// success text. Both name the application by its applyID.
template <typename Request, typename Reply>
void ReactM6_TradeApplyVC::sendAction(const Application& application, const QString& successKey)
{
    const SessionTexts session = sessionTexts();
    // Tested again after the confirmation: while it was open the session may have ended, or a lost
    // answer may have put the rows on hold.
    if (!application || !session.ok || rowActions_.rowsHeld()) return;
    auto request = std::make_shared<Request>();
    request->userID = session.trader;
    request->sessionID = session.session;
    request->delivertyID = application->applyID;
    QPointer<ReactM6_TradeApplyVC> self(this);
    const QString sender = objectName();
    const bool sent = QuoteOrderSupport::sendLocked<Reply, Request>(
        lock_, this, transport(), [request] { return request; },
        [self, sender, successKey](TypedReply<Reply> reply) {
            // Told also once the trader has left the page.
            if (self) self->hideActivityIndicatorView();
            // No screen is passed even when the page is open, so a failure is told the same way
            // wherever the trader is by then. The list's own step asks again after a lost answer,
            // hence ListAsksItself.
            if (!accepted(sender, nullptr, reply, nullptr, AfterLostAnswer::ListAsksItself)) return;
            ReactM6_ProcessErrorTool().processMessage(AlertCause::outcome(), bundleText(successKey));
            // The payment or withdrawal changes the application's state, and the card shows it
            // once the list has been asked for again.
            if (self) self->queryOrderData();
        },
        // Gone out whole, it may have been done: the list asks again at once, and the rows'
        // payment and withdrawal wait for its answer.
        rowActions_.step());
    if (sent) showActivityIndicatorView();
}

void ReactM6_TradeApplyVC::sendPayReq(const Application& application)
{
    sendAction<ReactM6_PaymentRequestVO, ReactM6_PaymentResponseVO>(application, QStringLiteral("payment_is_determined_success"));
}

void ReactM6_TradeApplyVC::sendPayCancleReq(const Application& application)
{
    sendAction<ReactM6_DeliveryWithdrawRequestVO, ReactM6_DeliveryWithdrawResponseVO>(
        application, QStringLiteral("cancel_delivery_application_success"));
}

} // namespace qorv
