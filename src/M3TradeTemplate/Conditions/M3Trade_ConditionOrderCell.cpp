/*
 * Runs the condition order form, from picking a commodity to telling how the order ended. info_,
 * kind_, conType_ and conOperator_ hold the choices made, the text fields the rest. A poller
 * fetches quotations for info_, which come back as notifications and pass through the main queue
 * to the price labels; a separate request asks for the maximum quantity, and quantityQuery_ marks
 * the newest one. Submitting goes from ticket through the checks and the confirmation card to
 * submitOrder, while orderLock_ keeps a second order out until the first has ended.
 */
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/LastOrders.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/Clock.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include "platform/Format.h"
#include "TradeKit/ModuleAlerts.h"

namespace qorv {

namespace m3condition {

using AmountFormat::readNumber;

// The side's colours, for the frames and the submit button; the prices use the red and green of
// priceColour instead.
const QColor kBuyColour{231, 47, 46};
const QColor kSellColour{70, 145, 241};

// Against a reference of 10, "10.5" is red, "9.8" green and "10" black. showPrice sorts out zero
// and unreadable texts before it asks for a colour.
QColor priceColour(const QString& price, double reference)
{
    const double p = readNumber(price);
    if (p > reference) return QColor(255, 0, 0);
    if (p < reference) return QColor(0, 200, 0);
    return Qt::black;
}

// A price label: the text received in its colour against the reference, "--" in black for 0
// and for a text naming no finite number.
void showPrice(Label* label, const QString& price, double reference)
{
    if (!AmountFormat::readsAsNonZero(price)) {
        label->setText(QStringLiteral("--"));
        label->setTextColor(Qt::black);
        return;
    }
    label->setText(price);
    label->setTextColor(priceColour(price, reference));
}

// Finds the result part by trying the two reply types this form deals with; another type gives
// null, which orderAnswered handles. The pointer belongs to the reply and is good only as long as
// the reply lives.
const ResponseResultVO* resultOf(const ResponseVO& reply)
{
    if (const auto* q = dynamic_cast<const M3Trade_QueryBuyOrSellQuantityResponseVO*>(&reply)) return q->result.get();
    if (const auto* o = dynamic_cast<const M3Trade_ConditionOrderResponseVO*>(&reply)) return o->result.get();
    return nullptr;
}

} // namespace m3condition

using m3condition::readNumber;

// Members are initialised in the order of their declaration, so profile_ has to be declared before
// kinds_, and kinds_ before kind_: each is read by the next.
M3Trade_ConditionOrderCell::M3Trade_ConditionOrderCell(M3TradeProfile profile, QWidget* parent)
    : TableViewCell(QStringLiteral("ConditionOrderCell"), parent), profile_(std::move(profile)),
      kinds_(M3ConditionRules::kindsOf(profile_)), kind_(kinds_.value(0))
{
    setObjectName(profile_.module.className(QStringLiteral("ConditionOrderCell")));
    setSelectionStyle(SelectionStyle::None);
    buildViews();
    // The lock alone drives the busy state: taking it disables the form and letting go enables it
    // again, so the sending code does neither itself.
    orderLock_.setOnChange([this](bool locked) {
        if (locked) showBusy();
        else hideBusy();
    });
    // Observers before the poller starts: its first quotation may come before this returns.
    observe();
    VCWillAppear();
    // Read once, here; submitBtnClicked checks its tickets against this copy.
    if (const auto m = memory()) directFirmBreedArray_ = *m->snapshot(M3Trade_MemoryData::kDirectFirmBreedArray);
    changeViewColor();
    resize(390, int(kHeight));
}

M3Trade_ConditionOrderCell::~M3Trade_ConditionOrderCell()
{
    // The child fields are deleted by the base class, after this body. A field that ends its
    // editing at that point would call a lambda using members already gone, so the two fields are
    // disconnected first.
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
    for (QObject* field : {static_cast<QObject*>(priceTF_), static_cast<QObject*>(commodityTF_)})
        if (field) field->disconnect(this);
    // The date sheet is made without a parent, so no widget deletes it, and it has this form as
    // its delegate. It must not outlive the form.
    if (datePicker_) delete datePicker_.data();
    stopPoller();
}

// Looked up at each call rather than kept. It can be null, so each caller tests it, and those that
// send or poll also test the session and its transport.
std::shared_ptr<M3Trade_MemoryData> M3Trade_ConditionOrderCell::memory() const
{
    return M3Trade_MemoryData::existingFor(profile_);
}

// Copies the table without its null rows. Picker rows are positions in this list and not in the
// raw table: with A, null, B in the table, B is row 1. Whatever turns a row into a commodity has
// to go through here.
QList<M3Trade_ConditionOrderCell::Info> M3Trade_ConditionOrderCell::commodityRows() const
{
    const auto m = memory();
    if (!m) return {};
    const auto table = m->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    QList<Info> out;
    for (const auto& row : *table)
        if (row) out.append(row);
    return out;
}

M3Trade_ConditionOrderCell::Info M3Trade_ConditionOrderCell::findCommodity(const QString& id) const
{
    for (const Info& c : commodityRows())
        if (c->commodityID == id) return c;
    return nullptr;
}

// A name found neither in the session's tables nor in the profile's gives an empty list. The
// pickers call this for each title, so they follow the session's tables once those are built.
SelectItems M3Trade_ConditionOrderCell::items(const char* table) const
{
    SelectItems out = M3Trade_SelectItemsUtil(profile_).items(QString::fromLatin1(table));
    if (!out.isEmpty()) return out;
    // Before the session's tables are built: the profile's own, with the bundle's texts.
    const Bundle bundle = profile_.module.bundle();
    for (const auto& t : profile_.itemTables)
        if (t.name == QLatin1String(table))
            for (const auto& item : t.items) out.append({item.key, bundle.localizedString(item.displayText)});
    return out;
}

QString M3Trade_ConditionOrderCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

// Uses the platform clock, as dateTapped and util_datePicker do, so the start value and the
// earliest day allowed come from the same source.
QString M3Trade_ConditionOrderCell::today() const
{
    return Clock::current()->now().date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Null while no poller runs. The form keeps the ownership, and the pointer is stale after the next
// stopPoller.
M3Trade_CommodityHQThread* M3Trade_ConditionOrderCell::quotationThread() const
{
    return thread_.get();
}

Button* M3Trade_ConditionOrderCell::kindButton(const M3ConditionKind& kind) const
{
    // kinds_ and kindBtns_ run in parallel, so the position in one finds the button in the other;
    // a kind the form does not offer gives null.
    const qsizetype i = kinds_.indexOf(kind);
    return i < 0 ? nullptr : kindBtns_.value(i);
}

// ---------------------------------------------------------------- views

void M3Trade_ConditionOrderCell::buildViews()
{
    const Bundle bundle = profile_.module.bundle();
    // Each call appends to frames_, so the order of the calls below fixes the indexes used later:
    // 0 commodity, 1 date, 2 price kind, 3 operator, 4 condition price, 5 price, 6 quantity. A
    // field added in between shifts those that follow, and layoutViews and the arrows have to be
    // changed with it.
    auto framed = [this]() {
        auto* box = new QWidget(this);
        Layer::of(box)->setBorderWidth(1);
        frames_.append(box);
        return box;
    };
    auto field = [](QWidget* box, TextField::KeyboardType type, bool readOnly) {
        auto* f = new TextField(box);
        f->setFrame(false);
        f->setKeyboardType(type);
        f->setAlignment(Qt::AlignCenter);
        f->setReadOnly(readOnly);
        return f;
    };
    commodityTF_ = field(framed(), TextField::KeyboardType::Default, true);
    dateTF_ = field(framed(), TextField::KeyboardType::Default, true);
    priceTypeTF_ = field(framed(), TextField::KeyboardType::Default, true);
    conditionTypeTF_ = field(framed(), TextField::KeyboardType::Default, true);
    conditionPriceTF_ = field(framed(), TextField::KeyboardType::DecimalPad, false);
    priceTF_ = field(framed(), TextField::KeyboardType::DecimalPad, false);
    quantityTF_ = field(framed(), TextField::KeyboardType::NumberPad, false);
    // Arrows go to the fields that open a picker: commodity, price kind and operator.
    for (QWidget* box : {frames_[0], frames_[2], frames_[3]}) arrows_.append(new ImageView(box));

    // Here too the position is used later: captions 0 to 6 belong to the entry rows and 7 to 9 to
    // the quotation line, where layoutViews fetches them as 7 + i.
    for (const char* caption : {"commodityTitle", "conditionTypeTitle", "conditionOperatorTitle", "conditionPriceTitle",
                                "conDate", "commodityPrice", "commodityQuantity", "lastPrice", "buy1", "sell1"}) {
        auto* l = new Label(text(QString::fromLatin1(caption)), this);
        QFont f = l->labelFont();
        f.setPixelSize(12);
        l->setLabelFont(f);
        captions_.append(l);
    }
    lastLabel_ = new Label(QStringLiteral("--"), this);
    buy1Label_ = new Label(QStringLiteral("--"), this);
    sell1Label_ = new Label(QStringLiteral("--"), this);
    for (Label* l : {lastLabel_, buy1Label_, sell1Label_}) l->setAdjustsFontSizeToFitWidth(true);
    ableTitleLabel_ = new Label(this);
    ableTradeLabel_ = new Label(QStringLiteral("--"), this);
    for (Label* l : {ableTitleLabel_, ableTradeLabel_}) {
        QFont f(QStringLiteral("HelveticaNeue"));
        f.setPixelSize(11);
        l->setLabelFont(f);
    }
    for (int i = 0; i < kinds_.size(); ++i) {
        const OrderSideTable& s = OrderSideTable::of(kinds_[i].side);
        auto* b = new Button(text(kinds_[i].opening ? s.openKey : s.closeKey), this);
        b->setTitleColor(Qt::white);
        // The index is captured by value; it stays right because kinds_ is not changed once the
        // buttons exist.
        connect(b, &Button::clicked, this, [this, i] { kindClicked(i); });
        kindBtns_.append(b);
    }
    submitBtn_ = new Button(text(QStringLiteral("conditionSubmit")), this);
    submitBtn_->setTitleColor(Qt::white);
    connect(submitBtn_, &Button::clicked, this, &M3Trade_ConditionOrderCell::submitBtnClicked);
    FormKeys::setSubmit(this, submitBtn_);

    keypad_ = new QuantityKeypad(
        quantityTF_, 0, [](TextField* f) { qDebug("text   %s", qPrintable(f->text())); }, bundle);
    keypad_->releaseEditingRole();
    InputViews::setInputView(quantityTF_, keypad_);
    OrderInputFilter::attach(quantityTF_, OrderInputFilter::Field::Quantity);
    // The prices as every order form's: what the field holds is what the trader typed.
    for (TextField* f : {conditionPriceTF_, priceTF_}) OrderInputFilter::attach(f, OrderInputFilter::Field::Price);

    // All pickers share this form as their data source, so the tag is what tells them apart in the
    // callbacks at the end.
    priceKindPicker_ = new PickerView;
    View::setTag(priceKindPicker_, kPriceKindPickerTag);
    operatorPicker_ = new PickerView;
    View::setTag(operatorPicker_, kOperatorPickerTag);
    for (PickerView* p : {priceKindPicker_, operatorPicker_}) p->setDataSource(this);
    InputViews::setInputView(priceTypeTF_, priceKindPicker_);
    InputViews::setInputView(conditionTypeTF_, operatorPicker_);
    // The fields start on each picker's first item, whose codes are the start values.
    const SelectItems kindsOfPrice = items("conditionPriceType");
    const SelectItems operators = items("conditionType");
    // With an empty table the field stays blank and the code keeps its initial value.
    if (!kindsOfPrice.isEmpty()) {
        conType_ = kindsOfPrice.first().key;
        priceTypeTF_->setText(kindsOfPrice.first().displayText);
    }
    if (!operators.isEmpty()) {
        conOperator_ = operators.first().key;
        conditionTypeTF_->setText(operators.first().displayText);
    }
    // The expiry day starts today and changes only through the date sheet.
    dateTF_->setText(today());

    // Leaving the price field asks for the maximum again, since the request carries the price.
    connect(priceTF_, &TextField::didEndEditing, this, [this] { searchBSQuanrity(); });
    // Runs whenever editing of the commodity ends, also when the same commodity is still chosen,
    // and changeCommodity then empties the typed prices and the quantity.
    connect(commodityTF_, &TextField::didEndEditing, this, [this] { changeCommodity(); });
    connect(dateTF_, &TextField::didBeginEditing, this, [this] {
        // The field gives up the focus at once, so the date sheet opens in place of an input view.
        InputViews::resignFirstResponder(dateTF_);
        dateTapped();
    });
}

void M3Trade_ConditionOrderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    layoutViews();
}

void M3Trade_ConditionOrderCell::layoutViews()
{
    // Everything is placed from the current width. At 390 the fields start at x 80 and are 300
    // wide, the six entry rows run from y 68 in steps of 34, the maximum stands at 272, the kind
    // buttons at 298 and the submit button at 336, ending at 370. It runs again after a change of
    // the maximum's text, because that label is as wide as its text.
    const qreal w = width(), left = 10, captionWidth = 70, fieldX = left + captionWidth;
    const qreal fieldWidth = w - fieldX - 10;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) { View::setFrame(v, QRectF(x, y, width, height)); };
    // Commodity, the quotation line, then the condition and the order, a row each.
    place(captions_[0], left, 8, captionWidth, 28);
    place(frames_[0], fieldX, 8, fieldWidth, 28);
    const qreal third = (w - 20) / 3;
    for (int i = 0; i < 3; ++i) {
        place(captions_[7 + i], left + i * third, 42, 40, 20);
        place(QList<Label*>{lastLabel_, buy1Label_, sell1Label_}[i], left + i * third + 40, 42, third - 42, 20);
    }
    // The date was created second but is shown fourth, so this list maps screen rows to frames.
    // captionOf does the same for the captions, and both need the same length: in row 3 stand
    // frame 1 and caption 4.
    const QList<int> rows{2, 3, 4, 1, 5, 6};   // frames in row order: kind, operator, condition, date, price, quantity
    const QList<int> captionOf{1, 2, 3, 4, 5, 6};
    qreal y = 68;
    for (int r = 0; r < rows.size(); ++r) {
        place(captions_[captionOf[r]], left, y, captionWidth, 28);
        place(frames_[rows[r]], fieldX, y, fieldWidth, 28);
        y += 34;
    }
    for (int i = 0; i < frames_.size(); ++i) {
        QWidget* box = frames_[i];
        // Each text field fills its box. The cast skips the arrow images, which are children of
        // some of the boxes and are placed next.
        for (QObject* child : box->children())
            if (auto* f = qobject_cast<TextField*>(child)) View::setFrame(f, QRectF(0, 0, box->width(), box->height()));
    }
    for (ImageView* arrow : arrows_) {
        auto* box = arrow->parentWidget();
        View::setFrame(arrow, QRectF(box->width() - 18, (box->height() - 8) / 2, 12, 8));
    }
    // One set of metrics serves both labels because buildViews gives them the same font. The value
    // starts where the measured title ends.
    const QFontMetricsF metrics(ableTitleLabel_->labelFont());
    const qreal titleWidth = metrics.horizontalAdvance(ableTitleLabel_->text()) + 5;
    place(ableTitleLabel_, fieldX, y, titleWidth, 20);
    place(ableTradeLabel_, fieldX + titleWidth, y, metrics.horizontalAdvance(ableTradeLabel_->text()) + 5, 20);
    y += 26;
    // The lower bound of 1 keeps the division valid when there are no buttons. Four buttons at a
    // width of 390 get 92.5 each, less a gap of 4.
    const qreal quarter = (w - 20) / std::max<qsizetype>(1, kindBtns_.size());
    for (int i = 0; i < kindBtns_.size(); ++i) place(kindBtns_[i], left + i * quarter + 2, y, quarter - 4, 30);
    y += 38;
    place(submitBtn_, left, y, w - 20, 34);
}

void M3Trade_ConditionOrderCell::changeViewColor()
{
    // Brings all that depends on kind_ up to date, so it has to follow each change of it. The
    // layout comes last, because the title of the maximum differs between open and close and its
    // width moves the figure beside it.
    const bool buy = kind_.side == OrderSide::Buy;
    const QColor colour = buy ? m3condition::kBuyColour : m3condition::kSellColour;
    for (QWidget* box : frames_) Layer::of(box)->setBorderColor(colour);
    submitBtn_->setBackgroundColor(colour);
    const QPixmap arrow = profile_.module.bundle().image(buy ? QStringLiteral("spinner_arrow_red.png")
                                                             : QStringLiteral("spinner_arrow_blue.png"));
    for (ImageView* a : arrows_) a->setImage(arrow);
    for (int i = 0; i < kindBtns_.size(); ++i) kindBtns_[i]->setBackgroundColor(kinds_[i] == kind_ ? kPressed : kUnpressed);
    ableTitleLabel_->setText(text(kind_.opening ? QStringLiteral("ableSettleBasis1") : QStringLiteral("ableSettleBasis2")));
    layoutViews();
}

void M3Trade_ConditionOrderCell::showCommodityField()
{
    // Without a commodity the field is left as it is. The text written here also counts in the
    // checks, which refuse an empty commodity field.
    if (!info_) return;
    commodityTF_->setText(QStringLiteral("%1(%2)").arg(info_->commodityID, info_->commodityName));
    // The day's price range, read as numbers.
    priceTF_->setPlaceholderText(QStringLiteral("%1-%2").arg(fixedDecimals(readNumber(info_->downLim), 2),
                                                              fixedDecimals(readNumber(info_->upLim), 2)));
}

// ---------------------------------------------------------------- appearing and leaving

void M3Trade_ConditionOrderCell::observe()
{
    // The handlers do no work on the form themselves but post it to the main queue, so the widgets
    // are touched only there. The form may go before a posted block runs, which is why each block
    // tests self.
    const QPointer<M3Trade_ConditionOrderCell> self(this);
    const QPointer<QObject> guard(this);
    const ModuleProfile& m = profile_.module;
    observers_.append(ModuleNotifications::observe(
        m, profile_.conditionQuotationNotification(), this, [self, guard](const Notification& n) {
            const auto* reply = n.objectAs<std::shared_ptr<M3Trade_CommodityDataQueryResponseVO>>();
            if (!reply || !*reply) return;
            // The block keeps its own share of the reply, so the reply is still there when the
            // block runs after the notification has ended.
            std::shared_ptr<const ResponseVO> held = *reply;
            MainQueue::post(guard, [self, held] {
                if (self) self->updataCommodityData(held);
            });
        }));
    observers_.append(ModuleNotifications::observe(m, profile_.tradeDayChangedNotification(), this,
                                                   [self, guard](const Notification&) {
                                                       MainQueue::post(guard, [self] {
                                                           if (!self) return;
                                                           // info_ still points to a row of the former table,
                                                           // so the same ID is looked up again to get the new
                                                           // limits and steps. A commodity no longer listed
                                                           // gives way to the first row, and an empty table
                                                           // changes nothing.
                                                           const QList<Info> table = self->commodityRows();
                                                           if (table.isEmpty()) return;
                                                           const Info found =
                                                               self->info_ ? self->findCommodity(self->info_->commodityID)
                                                                           : nullptr;
                                                           self->info_ = found ? found : table.first();
                                                           // The running poller is pointed at the commodity
                                                           // chosen, which may be another one now; otherwise
                                                           // its quotations would be dropped as not matching
                                                           // info_.
                                                           if (self->thread_)
                                                               self->thread_->setCommodityID(self->info_->commodityID);
                                                           self->showCommodityField();
                                                       });
                                                   }));
}

// Starts the form afresh: the old poller goes, the typed values are cleared, a commodity is
// chosen, and only then does a new poller start. With no commodity to choose, neither picker nor
// poller is set up.
void M3Trade_ConditionOrderCell::VCWillAppear()
{
    stopPoller();
    clear();
    const M3Trade_NSUserDefaultsTools tools(profile_);
    const auto m = memory();
    // Without a session the trader is empty, and the lookup of the last commodity is made with
    // that.
    const QString trader = m && m->session() ? m->traderID() : QString();
    const QString last = LastOrders::lastCommodity(tools.lastConditionOrderArr(), trader);
    const QList<Info> table = commodityRows();
    // A remembered commodity goes before the one the form had. With A1 and A2 in the table, a
    // remembered A2 is taken, while a remembered A3 falls back to A1. When nothing is remembered,
    // the current choice stays, and the first row is taken only if there is none.
    if (!last.isEmpty()) {
        if (!table.isEmpty()) {
            info_ = table.first();
            if (Info found = findCommodity(last)) info_ = found;
        }
    } else if (!info_ && !table.isEmpty()) {
        info_ = table.first();
    }
    if (info_) {
        // Made once and kept; later calls only reload it, as the table may have changed meanwhile.
        if (!commodityPicker_) {
            commodityPicker_ = new PickerView;
            View::setTag(commodityPicker_, kCommodityPickerTag);
            commodityPicker_->setDataSource(this);
            InputViews::setInputView(commodityTF_, commodityPicker_);
        }
        commodityPicker_->reloadAllComponents();
        // Stays -1 when info_ comes from an older table and its ID is no longer listed; the
        // picker's selection is then left alone.
        int row = -1;
        for (int i = 0; i < table.size(); ++i)
            if (table[i]->commodityID == info_->commodityID) row = i;
        if (row >= 0) commodityPicker_->selectRow(row, 0, false);
        showCommodityField();
        replacePoller();
    }
}

void M3Trade_ConditionOrderCell::VCWillDisappear()
{
    // Polling stops before the early returns below, so it also ends when there is no commodity or
    // no session to remember it for.
    stopPoller();
    if (!info_) return;
    const auto m = memory();
    if (!m || !m->session()) return;
    const M3Trade_NSUserDefaultsTools tools(profile_);
    // Stored under the trader's ID, the same key VCWillAppear reads with, so traders do not get
    // each other's last commodity.
    tools.setLastConditionOrderArr(LastOrders::remember(tools.lastConditionOrderArr(), m->traderID(), info_->commodityID));
}

void M3Trade_ConditionOrderCell::pausePolling()
{
    // Keeps the commodity and all that was typed, unlike a new VCWillAppear.
    stopPoller();
}

void M3Trade_ConditionOrderCell::resumePolling()
{
    // A poller already running is kept, so repeated calls do not restart it.
    if (!thread_) replacePoller();
}

void M3Trade_ConditionOrderCell::replacePoller()
{
    // Comes before the tests, so a call without session, transport or commodity leaves the form
    // with no poller rather than with the old one.
    stopPoller();
    const auto m = memory();
    if (!m || !m->session() || !m->session()->httpTrade || !info_) return;
    // A module whose order forms hear another poller under the order forms' name gives this
    // form a poller and a notification of its own.
    const bool own = !profile_.conditionQuotationEvent.isEmpty();
    thread_ = std::make_shared<M3Trade_CommodityHQThread>(profile_, m, Clock::current(),
                                                          own ? profile_.conditionQuotationNotification() : QString());
    thread_->setObjectName(
        profile_.module.className(own ? QStringLiteral("ConditionCommodityHQThread") : QStringLiteral("CommodityHQThread")));
    // Set before the start, so the first request already asks for the right commodity.
    thread_->setCommodityID(info_->commodityID);
    thread_->start();
}

void M3Trade_ConditionOrderCell::stopPoller()
{
    // The poller may sit in a request: it is stopped and joined off the GUI thread.
    RetiredThreads::retire(std::move(thread_));
    // Leaves thread_ null whatever the call above did with it; resumePolling and changeCommodity
    // tell by this whether a poller runs.
    thread_.reset();
}

// ---------------------------------------------------------------- commodity and quotation

void M3Trade_ConditionOrderCell::changeCommodity()
{
    // The old commodity's prices go at once. A quotation without levels does not touch the best
    // prices, so they could otherwise stand beside the new name.
    for (Label* l : {lastLabel_, buy1Label_, sell1Label_}) {
        l->setText(QStringLiteral("--"));
        l->setTextColor(Qt::black);
    }
    clearClicked();
    ableTradeLabel_->setText(QStringLiteral("--"));
    layoutViews();
    if (!info_) return;
    // A running poller is given the new ID instead of being replaced.
    if (thread_) thread_->setCommodityID(info_->commodityID);
    showCommodityField();
    // Only a close asks here: the price has just been cleared, and an open waits until there is
    // one.
    if (!kind_.opening) searchBSQuanrity();
}

void M3Trade_ConditionOrderCell::updataCommodityData(const std::shared_ptr<const ResponseVO>& reply)
{
    const auto* quote = dynamic_cast<const M3Trade_CommodityDataQueryResponseVO*>(reply.get());
    if (!quote || !info_ || !quote->resultList || quote->resultList->recs.isEmpty()) return;
    const auto rec = quote->resultList->recs.first();
    // After a change of commodity an answer for the former one may still arrive, and it is dropped
    // here by its ID.
    if (!rec || rec->commodityID != info_->commodityID) return;
    // The colours compare with the last price in the commodity table, not with the previous
    // quotation, so a price keeps its colour while it stays on the same side.
    const double reference = readNumber(info_->lastPrice);
    m3condition::showPrice(lastLabel_, rec->last, reference);
    // A quotation without levels leaves the best prices as they were.
    if (!rec->bsl || rec->bsl->BSs.isEmpty() || !rec->bsl->BSs.first()) return;
    // Only the first level is shown, as best bid and best ask. The last price was written before
    // the levels were tested, so it moves even when they are missing.
    const auto level = rec->bsl->BSs.first();
    m3condition::showPrice(buy1Label_, level->buyPrice, reference);
    m3condition::showPrice(sell1Label_, level->sellPrice, reference);
}

// ---------------------------------------------------------------- kinds, clearing, the date

void M3Trade_ConditionOrderCell::kindClicked(int index)
{
    if (index < 0 || index >= kinds_.size()) return;
    kind_ = kinds_[index];
    changeViewColor();
    // Done before the price is tested below, so a price cleared here no longer counts for the new
    // kind.
    if (profile_.conditionKindClearsFields) clearClicked();
    // A close asks what may be closed at once; an open only once there is a price.
    if (!kind_.opening || TradeValidatorRules::isDoubleValue(priceTF_->text())) {
        searchBSQuanrity();
    } else {
        ++quantityQuery_;   // an answer still out no longer fits the kind
        ableTradeLabel_->setText(QStringLiteral("--"));
        layoutViews();
    }
}

void M3Trade_ConditionOrderCell::clear()
{
    // Goes further than clearClicked: the keypad's maximum and the figure shown are reset too.
    // Both leave commodity, price kind, operator and expiry day as they are.
    keypad_->setStorehouseNumber(0);
    priceTF_->clear();
    quantityTF_->clear();
    conditionPriceTF_->clear();
    ableTradeLabel_->setText(QStringLiteral("--"));
}

void M3Trade_ConditionOrderCell::clearClicked()
{
    conditionPriceTF_->clear();
    priceTF_->clear();
    quantityTF_->clear();
}

void M3Trade_ConditionOrderCell::dateTapped()
{
    const QDateTime now = Clock::current()->now();
    // Midnight today, so that today itself can still be picked.
    const QDateTime earliest(now.date(), QTime(0, 0));
    QDate shown = QDate::fromString(dateTF_->text(), QStringLiteral("yyyy-MM-dd"));
    // A form left open overnight still holds yesterday; the sheet then opens on today, as it does
    // for a text that is no date.
    if (!shown.isValid() || shown < earliest.date()) shown = earliest.date();
    // An earlier sheet is removed first, so there is at most one.
    if (datePicker_) delete datePicker_.data();
    datePicker_ = new Util_DatePicker(QDateTime(shown, QTime(0, 0)), 1);
    datePicker_->formatterStr = QStringLiteral("yyyy-MM-dd");
    // No expiry before today: the sheet offers nothing earlier.
    datePicker_->minDate = earliest;
    datePicker_->setDelegate(this);
    datePicker_->show();
}

void M3Trade_ConditionOrderCell::util_datePicker(Util_DatePicker*, const QString& resultDate)
{
    const QDate picked = QDate::fromString(resultDate, QStringLiteral("yyyy-MM-dd"));
    // Tested again against the clock, because midnight may pass while the sheet is open. The
    // format read here has to match the formatterStr given to the sheet, or each pick would be
    // ignored.
    if (!picked.isValid() || picked < Clock::current()->now().date()) return;
    dateTF_->setText(resultDate);
}

void M3Trade_ConditionOrderCell::tapGestureRecognizer()
{
    // Takes the focus from all fields, which runs the didEndEditing handlers connected in
    // buildViews for the price and the commodity.
    for (TextField* f : {priceTF_, commodityTF_, quantityTF_, conditionPriceTF_, conditionTypeTF_, priceTypeTF_, dateTF_})
        InputViews::resignFirstResponder(f);
}

// ---------------------------------------------------------------- the maximum quantity

void M3Trade_ConditionOrderCell::searchBSQuanrity()
{
    const auto m = memory();
    // Without a session, a transport or a commodity nothing is asked and nothing is reported; the
    // figure shown stays.
    if (!m || !m->session() || !m->session()->httpTrade || !info_) return;
    auto request =
        profile_.makeRecord<M3Trade_QueryBuyOrSellQuantityRequsetVO>(QStringLiteral("QueryBuyOrSellQuantityRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    M3OrderRules::fillQuantityRequest(*request, kind_.side, kind_.opening, priceTF_->text(), info_->commodityID);
    // Without waiting; only the latest query's answer is shown.
    const quint64 query = ++quantityQuery_;
    const QPointer<M3Trade_ConditionOrderCell> self(this);
    m->httpTrade()->sendAsync<ResponseVO>(std::shared_ptr<const M3Trade_QueryBuyOrSellQuantityRequsetVO>(std::move(request)),
                                          LifetimeGuard(this),
                                          [self, query](TypedReply<ResponseVO> reply) {
                                              if (!self || query != self->quantityQuery_) return;
                                              if (reply.ok()) self->showQuantity(*reply.reply);
                                              else self->didFailWithError(*reply.error);
                                          });
}

void M3Trade_ConditionOrderCell::showQuantity(const ResponseVO& reply)
{
    // Serves the query's callback and the delegate alike; a reply of another type is ignored.
    const auto* q = dynamic_cast<const M3Trade_QueryBuyOrSellQuantityResponseVO*>(&reply);
    if (!q) return;
    if (!profile_.isSuccess(q->result.get())) {
        // No message; the keypad keeps the maximum it had.
        ableTradeLabel_->setText(QStringLiteral("--"));
    } else {
        // A quantity that does not read ("NaN", "1e400") is unknown, and nothing to offer.
        const QString& quantity = q->result->quantity;
        ableTradeLabel_->setText(AmountFormat::figureOrDash(quantity));
        // Label and keypad are fed from the same text, so the keypad offers what the label shows.
        keypad_->setStorehouseFigure(Figure::readSent(quantity));
    }
    // The label has to be measured again for its new text, or a longer figure would be cut off.
    layoutViews();
}

// ---------------------------------------------------------------- submitting

M3ConditionTicket M3Trade_ConditionOrderCell::ticket() const
{
    // The condition travels as the codes behind the pickers, while the prices, the quantity and
    // the day are the field texts unchanged. Any trimming or reading as numbers is left to the
    // checks.
    M3ConditionTicket t;
    t.commodityText = commodityTF_->text();
    t.kind = kind_;
    t.conType = conType_;
    t.conOperator = conOperator_;
    t.conPrice = conditionPriceTF_->text();
    t.price = priceTF_->text();
    t.quantity = quantityTF_->text();
    t.expiry = dateTF_->text();
    return t;
}

void M3Trade_ConditionOrderCell::showAlert(const QString& message) const
{
    // Check failures speak in the application's own words, and take the module's road: a
    // refusal that comes meanwhile waits for the trader to close the check, and the check
    // tapped again is not stacked.
    const Bundle main = Bundle::main();
    ModuleAlerts::showMessage(profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
                              main.localizedString(QStringLiteral("promptInfo")), message,
                              main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
}

void M3Trade_ConditionOrderCell::submitBtnClicked()
{
    if (orderLock_.isLocked()) return;   // one order at a time
    // Editing ends before the ticket is read, because the handlers this sets off may still change
    // the fields; the ticket then holds what the form really shows.
    tapGestureRecognizer();
    const M3ConditionTicket t = ticket();
    const QString failure = M3ConditionRules::firstFailure(t, info_.get(), directFirmBreedArray_);
    if (!failure.isEmpty()) {
        showAlert(text(failure));
        return;
    }
    // The card can still be open when the form is gone, so its callback tests the form first.
    const QPointer<M3Trade_ConditionOrderCell> self(this);
    // The condition as the fields show it, with the condition price as typed.
    const QString condition =
        priceTypeTF_->text() + conditionTypeTF_->text() + AmountFormat::confirmedPrice(t.conPrice.trimmed());
    // info_ is not null here: firstFailure refuses a ticket without a commodity.
    auto* card = M3ConditionRules::confirmation(profile_.module.bundle(), t, info_->commodityName, info_->commodityID,
                                                condition, [self] {
                                                    if (self) self->submitOrder();
                                                });
    ConfirmationSession::bind(card, profile_.module);
    MainWindow* window = MainWindow::keyWindow();
    // Once presented, the card is the window's affair. With no window to show it, nothing else
    // would own it, so it is deleted here.
    if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
    else delete card;
}

void M3Trade_ConditionOrderCell::submitOrder()
{
    // Tested again, since time passes between the card's opening and its confirmation and another
    // order may have gone out.
    if (orderLock_.isLocked()) return;
    const auto m = memory();
    // The session may have ended while the card was open; nothing is sent then.
    if (!m || !m->session() || !m->session()->httpTrade || !info_) return;
    auto request = profile_.makeRecord<M3Trade_ConditionOrderRequsetVO>(QStringLiteral("ConditionOrderRequsetVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    M3ConditionRules::fillRequest(*request, ticket(), info_->commodityID);
    // The outcome is told also once the trader has left the form.
    orderLock_.sendOutliving<ResponseVO>(
        *m->httpTrade(), std::shared_ptr<const RequestVO>(std::move(request)), this,
        std::function<void(TypedReply<ResponseVO>, M3Trade_ConditionOrderCell*)>(
            [profile = profile_, sender = objectName()](TypedReply<ResponseVO> reply, M3Trade_ConditionOrderCell* form) {
                // form is null when the trader has left. The callback therefore carries its own
                // copies of the profile and the form's name, and both handlers are static.
                if (reply.ok()) orderAnswered(profile, form, *reply.reply);
                else orderFailed(profile, sender, form, *reply.error);
            }),
        // The quantity goes: the condition order may stand.
        [this] { quantityTF_->clear(); });
}

// Handles the answer with or without a form: the notifications, the alerts and the refusal need
// only the profile, and what touches fields stands behind a test of form.
void M3Trade_ConditionOrderCell::orderAnswered(const M3TradeProfile& profile, M3Trade_ConditionOrderCell* form,
                                               const ResponseVO& reply)
{
    const ResponseResultVO* result = m3condition::resultOf(reply);
    if (!profile.isSuccess(result)) {
        // A reply that carries no result is reported with code 0 and an empty message. The typed
        // values stay, so the trader can correct them.
        M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), &reply, result ? result->retCode() : 0,
                                                    result ? result->retMessage : QString());
        return;
    }
    const ModuleProfile& module = profile.module;
    // Posted before the success alert, so listeners hear of the order without waiting for the
    // trader to close it.
    ModuleNotifications::post(module, module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(form));
    if (form) {
        form->clearClicked();
        // A quantity asked before the order was accepted no longer holds.
        ++form->quantityQuery_;
        form->ableTradeLabel_->setText(QStringLiteral("--"));
        form->layoutViews();
        form->tapGestureRecognizer();
    }
    const Bundle bundle = module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                      bundle.localizedString(QStringLiteral("conditionOrderSuccess")));
    // The alert may be closed long after the form has gone, and form may be null from the start;
    // the pointer covers both.
    const QPointer<M3Trade_ConditionOrderCell> self(form);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, module](AlertAction*) {
                         // Only a close asks for its new maximum: the price was cleared above, and
                         // an open would have none to ask with. The list's refresh is posted in
                         // either case.
                         if (self && !self->kind_.opening) self->searchBSQuanrity();
                         ModuleNotifications::post(module, module.notificationName(QStringLiteral("condition_refresh")));
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
}

void M3Trade_ConditionOrderCell::orderFailed(const M3TradeProfile& profile, const QString& sender,
                                             M3Trade_ConditionOrderCell* form, const QorvError& error)
{
    // The order went out and its answer was lost: it may stand. The form (while it is
    // there) forgets its quantity, so a second tap sends nothing, and the page's list
    // queries again instead of inviting a second order.
    QPointer<M3Trade_ConditionOrderCell> self(form);
    // True means the lost answer has been dealt with here, its message included, so the function
    // stops. Any other failure goes on to the ordinary error text below.
    const bool lost = LostAnswer::handle(
        error, profile.module,
        {sender,
         [self] {
             if (self) self->quantityTF_->clear();
         },
         [&](const QString& message) { M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, message); },
         LostAnswer::postRequery(profile.module, profile.module.notificationName(QStringLiteral("condition_refresh")),
                                 form)});
    if (lost) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", sender, message);
    M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, message);
}

void M3Trade_ConditionOrderCell::showBusy()
{
    // An indicator already there is kept, so showing twice does not stack a second one.
    if (!busy_) busy_ = ProgressHUD::showLoading(this);
    setEnabled(false);
}

void M3Trade_ConditionOrderCell::hideBusy()
{
    if (busy_) busy_->deleteLater();
    // deleteLater removes the indicator only when control is back in the event loop; clearing the
    // pointer makes isBusy false at once and lets the next showBusy make a new one.
    busy_.clear();
    setEnabled(true);
}

bool M3Trade_ConditionOrderCell::isBusy() const
{
    return !busy_.isNull();
}

void M3Trade_ConditionOrderCell::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // Requests come back to callbacks of their own; a reply through the delegate is a
    // quantity at most, and never touches the order lock.
    if (responseVO) showQuantity(*responseVO);
}

void M3Trade_ConditionOrderCell::didFailWithError(const QorvError& error)
{
    // Reports a failed quantity query; the order's failures go through orderFailed. The figure
    // shown and the keypad's maximum are left as they were.
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    M3Trade_Tools(profile_).processNSError(AlertCause::outcome(), &error, message);
}

// ---------------------------------------------------------------- pickers

int M3Trade_ConditionOrderCell::numberOfRowsInComponent(PickerView* picker, int)
{
    // The counts come from the same lists that titleForRow and didSelectRow index, so the three
    // have to change together.
    switch (View::tag(picker)) {
    case kCommodityPickerTag: return int(commodityRows().size());
    case kPriceKindPickerTag: return int(items("conditionPriceType").size());
    case kOperatorPickerTag: return int(items("conditionType").size());
    default: return 0;
    }
}

QString M3Trade_ConditionOrderCell::titleForRow(PickerView* picker, int row, int)
{
    switch (View::tag(picker)) {
    case kCommodityPickerTag: {
        // The table can shrink between the count and this call; a row past its end gives null and
        // an empty title.
        const Info c = commodityRows().value(row);
        return c ? QStringLiteral("%1(%2)").arg(c->commodityID, c->commodityName) : QString();
    }
    case kPriceKindPickerTag: return items("conditionPriceType").value(row).displayText;
    case kOperatorPickerTag: return items("conditionType").value(row).displayText;
    default: return QString();
    }
}

void M3Trade_ConditionOrderCell::didSelectRow(PickerView* picker, int row, int)
{
    const int tag = View::tag(picker);
    if (tag == kCommodityPickerTag) {
        // The row is looked up in the table as it is now, and one that no longer exists leaves the
        // current commodity in place.
        const Info c = commodityRows().value(row);
        if (!c) return;
        info_ = c;
        changeCommodity();
        return;
    }
    // With the commodity dealt with above, a tag other than the price kind's is taken as the
    // operator's.
    const bool kindOfPrice = tag == kPriceKindPickerTag;
    const SelectItems list = items(kindOfPrice ? "conditionPriceType" : "conditionType");
    if (row < 0 || row >= list.size()) return;
    // The item's code goes out in decimal, the same text as the start values.
    const QString code = QString::number(list[row].key.trimmed().toLongLong()); // not a reply figure: item code
    if (kindOfPrice) {
        conType_ = code;
        priceTypeTF_->setText(list[row].displayText);
    } else {
        conOperator_ = code;
        conditionTypeTF_->setText(list[row].displayText);
    }
}

} // namespace qorv
