#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"

#include "TradeKit/OrderInputFilter.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

using namespace QuoteLimitOrder;

namespace {

const QString kZjjcFormIdentifier = QStringLiteral("ZJJC_OrderCell");
const QColor kZjjcBuyColour{233, 48, 56};
const QColor kZjjcSellColour{70, 145, 241};

} // namespace

// ------------------------------------------------------------------------------ the form

QuoteTrade_ZJJC_OrderCell::QuoteTrade_ZJJC_OrderCell(QuoteTradeProfile profile, QWidget* parent)
    : TableViewCell(profile.module.className(kZjjcFormIdentifier), parent), profile_(std::move(profile)),
      tfPrice_(new TextField(this)), tfQuantity_(new TextField(this)), tfStopLoss_(new TextField(this)),
      tfStopProfit_(new TextField(this)), theEffective_(new TextField(this)), labelBuyPrice_(new Label(this)),
      labelSellPrice_(new Label(this)), labelStopLoss_(new Label(this)), labelStopProfit_(new Label(this)),
      labelStopLossSign_(new Label(QStringLiteral("<"), this)), labelStopProfitSign_(new Label(QStringLiteral(">"), this)),
      btnBuy_(new Button(this)), btnSell_(new Button(this)), btnStopLoss_(new Button(this)),
      btnStopProfit_(new Button(this)), btnDirect_(new Button(this)), btnSubmit_(new Button(this)),
      btnClear_(new Button(this)), btnSub_(new Button(QStringLiteral("-"), this)),
      btnAdd_(new Button(QStringLiteral("+"), this)), btnMax_(new Button(this))
{
    setObjectName(profile_.module.className(kZjjcFormIdentifier));
    setSelectionStyle(SelectionStyle::None);
    for (const char* key : {"zjorder_price", "sjorder_hands", "commoditystoploss", "commoditystopprofit",
                            "zjorder_validity", "sjorder_direct"})
        titles_.append(new Label(text(QString::fromLatin1(key)), this));
    btnBuy_->setTitle(text(QStringLiteral("buyFlag")));
    btnSell_->setTitle(text(QStringLiteral("sellFlag")));
    btnSubmit_->setTitle(text(QStringLiteral("zjorder_submit")));
    btnClear_->setTitle(text(QStringLiteral("zjorder_clear")));
    btnMax_->setTitle(text(QStringLiteral("zjorder_max")));
    for (Button* b : {btnMax_, btnClear_}) {
        b->setBackgroundColor(QColor(245, 245, 245));
        b->setTitleColor(QColor(51, 51, 51));
    }
    for (Button* b : {btnSubmit_, btnSub_, btnAdd_}) b->setTitleColor(Qt::white);
    labelBuyPrice_->setTextColor(kZjjcBuyColour);
    labelSellPrice_->setTextColor(kZjjcSellColour);

    // The editing rule below (textFieldPriceShouldChange) takes back a last character that
    // breaks the price; the one rule of typed prices refuses it first, and takes full-width
    // digits as the plain ones instead of taking them back.
    for (TextField* f : {tfPrice_, tfStopLoss_, tfStopProfit_}) QuoteOrderSupport::filterPrice(f);
    theEffective_->setKeyboardType(TextField::KeyboardType::NumberPad);
    QuoteOrderSupport::filterQuantity(tfQuantity_);
    for (TextField* f : {tfPrice_, tfStopLoss_, tfStopProfit_, theEffective_}) {
        Layer::of(f)->setBorderWidth(1);
        Layer::of(f)->setBorderColor(Qt::gray);
        connect(f, &TextField::textEdited, this, [this, f] { textFieldPriceShouldChange(f); });
    }
    Layer::of(tfQuantity_)->setBorderWidth(1);
    connect(tfPrice_, &TextField::textEdited, this, [this] { priceValueChange(); });

    const QList<QPair<Button*, int>> tags = {{btnMax_, Maximum},        {btnBuy_, Buy},
                                             {btnSell_, Sell},          {btnStopLoss_, StopLossBox},
                                             {btnStopProfit_, StopProfitBox}, {btnSubmit_, Submit},
                                             {btnDirect_, Direct}};
    for (const auto& [button, tag] : tags) connect(button, &Button::clicked, this, [this, tag = tag] { btnClick(tag); });
    connect(btnAdd_, &Button::clicked, this, &QuoteTrade_ZJJC_OrderCell::btnAddClick);
    connect(btnSub_, &Button::clicked, this, &QuoteTrade_ZJJC_OrderCell::btnSubClick);
    connect(btnClear_, &Button::clicked, this, &QuoteTrade_ZJJC_OrderCell::clearClicked);
    // Busy exactly while the form's own order is out.
    lock_.setOnChange([this](bool locked) { btnSubmit_->setEnabled(!locked); });

    QuoteOrderSupport::followQuotations(profile_, this, [this] {
        if (commodity_) quote_ = QuoteTrade_MemoryData::forProfile(profile_)->quotationOf(commodity_->commodityID);
        changePriceView();
    });
    if (!profile_.limitFormResetNotification.isEmpty()) {
        // May come on any thread: the form resets on the GUI thread, without the poster waiting.
        QPointer<QuoteTrade_ZJJC_OrderCell> self(this);
        ModuleNotifications::observe(profile_.module, profile_.limitFormResetNotification, this,
                                     [self](const Notification&) {
                                         MainQueue::post([self] {
                                             if (self) self->initData();
                                         });
                                     });
    }
    // A module whose limit orders carry no validity shows no field for it.
    theEffective_->setVisible(profile_.limitValidity);
    titles_[4]->setVisible(profile_.limitValidity);
    // Drawn off from the start: a bare button would hide the choice until tapped.
    QuoteOrderSupport::setTicked(profile_, btnDirect_, nullptr, false);
    btnClick(Buy);
    initData();
}

QuoteTrade_ZJJC_OrderCell::~QuoteTrade_ZJJC_OrderCell()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QString QuoteTrade_ZJJC_OrderCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_ZJJC_OrderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width(), col = (w - 20) / 3;
    // Side choice and band edges.
    btnBuy_->setGeometry(10, 6, col - 5, 26);
    btnSell_->setGeometry(10 + col, 6, col - 5, 26);
    labelBuyPrice_->setGeometry(10 + 2 * col, 4, col, 15);
    labelSellPrice_->setGeometry(10 + 2 * col, 19, col, 15);
    // Price, quantity.
    titles_[0]->setGeometry(10, 38, 60, 28);
    tfPrice_->setGeometry(70, 38, col, 28);
    titles_[1]->setGeometry(w / 2 + 5, 38, 40, 28);
    btnSub_->setGeometry(w / 2 + 45, 38, 24, 28);
    tfQuantity_->setGeometry(w / 2 + 69, 38, qMax(30, w / 2 - 150), 28);
    btnAdd_->setGeometry(w - 81, 38, 24, 28);
    btnMax_->setGeometry(w - 54, 38, 48, 28);
    // Stops with their references.
    btnStopLoss_->setGeometry(10, 76, 22, 22);
    titles_[2]->setGeometry(34, 72, 56, 28);
    tfStopLoss_->setGeometry(90, 72, col - 20, 28);
    labelStopLossSign_->setGeometry(90 + col - 16, 72, 14, 28);
    labelStopLoss_->setGeometry(90 + col, 72, w - 100 - col, 28);
    btnStopProfit_->setGeometry(10, 110, 22, 22);
    titles_[3]->setGeometry(34, 106, 56, 28);
    tfStopProfit_->setGeometry(90, 106, col - 20, 28);
    labelStopProfitSign_->setGeometry(90 + col - 16, 106, 14, 28);
    labelStopProfit_->setGeometry(90 + col, 106, w - 100 - col, 28);
    // Validity, direct box, buttons.
    titles_[4]->setGeometry(10, 140, 80, 28);
    theEffective_->setGeometry(90, 140, col, 28);
    btnDirect_->setGeometry(w / 2 + 5, 144, 22, 22);
    titles_[5]->setGeometry(w / 2 + 30, 140, w / 2 - 40, 28);
    btnClear_->setGeometry(10, 176, col, 32);
    btnSubmit_->setGeometry(20 + col, 176, w - 30 - col, 32);
}

void QuoteTrade_ZJJC_OrderCell::initData()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    if (const auto chosen = memory->commodityInfo())
        if (auto listed = memory->getCommodityInfoWith(chosen->commodityID)) commodity_ = listed;
    if (!commodity_) commodity_ = memory->commodityInfo();
    quote_ = commodity_ ? memory->quotationOf(commodity_->commodityID) : nullptr;
    const QString range = commodity_ ? QuoteMarketOrder::orderRange(commodity_->smallestOrder(), commodity_->largestOrder()) : QStringLiteral("0-0");
    tfQuantity_->setPlaceholderText(range);
    changePriceView();
    clearClicked();
}

void QuoteTrade_ZJJC_OrderCell::changePriceView()
{
    if (!commodity_) return;
    band_ = band(profile_, *commodity_, quote_.get());
    labelBuyPrice_->setText(band_.buyText);
    labelSellPrice_->setText(band_.sellText);
}

void QuoteTrade_ZJJC_OrderCell::showValidity()
{
    const qint64 days = commodity_ && profile_.limitValidity ? validityDays(*commodity_) : 0;
    if (days == 1) {
        theEffective_->setText(kValidForTheDay);
        QuoteOrderSupport::setAlpha(theEffective_, 1.0);
        theEffective_->setEnabled(false);
    } else if (days >= 2) {
        theEffective_->setPlaceholderText(QString(kValidityMessage).replace(QStringLiteral("%@"), commodity_->effectiveDays));
        theEffective_->setEnabled(true);
    } else {
        theEffective_->setEnabled(false);
    }
}

void QuoteTrade_ZJJC_OrderCell::clearClicked()
{
    for (TextField* f : {tfPrice_, tfQuantity_, tfStopLoss_, tfStopProfit_, theEffective_}) f->clear();
    labelStopLoss_->setText(QString());
    labelStopProfit_->setText(QString());
    setBox(btnStopLoss_, tfStopLoss_, false, true);
    setBox(btnStopProfit_, tfStopProfit_, false, true);
    QuoteOrderSupport::setAlpha(theEffective_, 0.5);
    showValidity();
}

void QuoteTrade_ZJJC_OrderCell::setBox(Button* box, TextField* field, bool ticked, bool showImage)
{
    QuoteOrderSupport::setTicked(profile_, box, field, ticked, 0.5, showImage);
}

void QuoteTrade_ZJJC_OrderCell::changeStopLossStopProfitLabel()
{
    const bool priced = !tfPrice_->text().isEmpty();
    for (const auto& [box, field] : {std::pair{btnStopLoss_, tfStopLoss_}, std::pair{btnStopProfit_, tfStopProfit_}}) {
        if (box->isSelected() && priced) {
            QuoteOrderSupport::setAlpha(field, 1.0);
        } else if (box->isSelected()) {
            // A stop needs the price it is measured from.
            setBox(box, field, false, false);
            QuoteOrderSupport::showAlert(profile_, AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("orderZJPriceError")));
        } else {
            QuoteOrderSupport::setAlpha(field, 0.5);
        }
    }
    if (priced) changeStopLossStopProfitLabelChange(tfPrice_);
}

void QuoteTrade_ZJJC_OrderCell::changeStopLossStopProfitLabelChange(TextField* field)
{
    if (!commodity_) return;
    if (field->text().isEmpty()) {
        labelStopLoss_->setText(QString());
        labelStopProfit_->setText(QString());
        return;
    }
    const References r =
        references(profile_, *commodity_, bsFlag_ == 1, QuoteTradeRead::asDouble(tfPrice_->text()));
    labelStopLoss_->setText(r.stopLossText);
    labelStopProfit_->setText(r.stopProfitText);
}

void QuoteTrade_ZJJC_OrderCell::btnClick(int tag)
{
    switch (tag) {
    case Maximum:
        // A largest order that did not read is no quantity to propose.
        if (commodity_ && commodity_->largestOrder()) tfQuantity_->setText(QString::number(*commodity_->largestOrder()));
        return;
    case Buy:
    case Sell: {
        const bool buy = tag == Buy;
        bsFlag_ = buy ? 1 : 2;
        labelStopLossSign_->setText(buy ? QStringLiteral("<") : QStringLiteral(">"));
        labelStopProfitSign_->setText(buy ? QStringLiteral(">") : QStringLiteral("<"));
        if (!buy) changePriceView();
        // Stops typed for one side make no sense for the other.
        tfStopLoss_->clear();
        tfStopProfit_->clear();
        changeStopLossStopProfitLabel();
        const Bundle bundle = profile_.module.bundle();
        btnBuy_->setImage(bundle.image(buy ? QStringLiteral("checkbox_checked.png") : QStringLiteral("checkbox_disable.png")));
        btnSell_->setImage(
            bundle.image(buy ? QStringLiteral("checkbox_disable.png") : QStringLiteral("checkbox_checked_blue.png")));
        btnBuy_->setSelected(buy);
        btnSell_->setSelected(!buy);
        const QColor side = buy ? kZjjcBuyColour : kZjjcSellColour;
        for (Button* b : {btnSubmit_, btnAdd_, btnSub_}) b->setBackgroundColor(side);
        Layer::of(tfQuantity_)->setBorderColor(side);
        return;
    }
    case StopLossBox:
    case StopProfitBox: {
        Button* box = tag == StopLossBox ? btnStopLoss_ : btnStopProfit_;
        TextField* field = tag == StopLossBox ? tfStopLoss_ : tfStopProfit_;
        setBox(box, field, !box->isSelected(), !tfPrice_->text().isEmpty());
        changeStopLossStopProfitLabel();
        return;
    }
    case Submit:
        confirmAndSubmit();
        return;
    case Direct:
        QuoteOrderSupport::setTicked(profile_, btnDirect_, nullptr, !btnDirect_->isSelected());
        return;
    default:
        return;
    }
}

void QuoteTrade_ZJJC_OrderCell::btnSubClick()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    const qint64 q = OrderInputFilter::typedQuantity(tfQuantity_->text());
    tfQuantity_->setText(QString::number(QuoteMarketOrder::stepDown(q, chosen ? chosen->smallestOrder() : 0)));
}

void QuoteTrade_ZJJC_OrderCell::btnAddClick()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile_)->commodityInfo();
    const qint64 q = OrderInputFilter::typedQuantity(tfQuantity_->text());
    tfQuantity_->setText(QString::number(chosen ? QuoteMarketOrder::stepUp(q, chosen->smallestOrder(), chosen->largestOrder()) : QuoteMarketOrder::stepUp(q, 0, 0)));
}

void QuoteTrade_ZJJC_OrderCell::priceValueChange()
{
    if (tfPrice_->text().isEmpty()) {
        // The boxes are off now, and look it: a tick left in sight would promise stops that
        // an order sent after a new price no longer carries.
        setBox(btnStopLoss_, tfStopLoss_, false, true);
        setBox(btnStopProfit_, tfStopProfit_, false, true);
    }
    changeStopLossStopProfitLabel();
}

void QuoteTrade_ZJJC_OrderCell::textFieldPriceShouldChange(TextField* field)
{
    if (!theEffective_->text().contains(kValidForTheDay))
        QuoteOrderSupport::setAlpha(theEffective_, theEffective_->text().isEmpty() ? 0.5 : 1.0);
    if (field->text().isEmpty()) return;
    const QString kept = QuoteTrade_TextFieldFilters::textFieldPriceShouldChange(field->text());
    if (kept == field->text()) changeStopLossStopProfitLabelChange(field);
    else field->setText(kept);
}

Form QuoteTrade_ZJJC_OrderCell::form() const
{
    Form f;
    f.buy = bsFlag_ == 1;
    f.price = tfPrice_->text();
    f.quantity = tfQuantity_->text();
    f.stopLossOn = btnStopLoss_->isSelected();
    f.stopLoss = tfStopLoss_->text();
    f.stopProfitOn = btnStopProfit_->isSelected();
    f.stopProfit = tfStopProfit_->text();
    f.validity = theEffective_->text();
    f.stopLossReference = labelStopLoss_->text();
    f.stopProfitReference = labelStopProfit_->text();
    return f;
}

QString QuoteTrade_ZJJC_OrderCell::validateFailure() const
{
    if (!commodity_) return QuoteMarketOrder::kCannotTrade;
    return formFailure(profile_, *commodity_, band_, form());
}

void QuoteTrade_ZJJC_OrderCell::confirmAndSubmit()
{
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
    if (lock_.isLocked()) return;   // one order at a time
    const QString failure = validateFailure();
    if (!failure.isEmpty()) {
        QuoteTrade_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), 
            commodity_ ? failureMessage(profile_, *commodity_, failure) : text(failure));
        return;
    }
    if (btnDirect_->isSelected()) {
        submitOrder();
        return;
    }
    const bool buy = bsFlag_ == 1;
    const auto two = [](const QString& t) {
        return QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(t), 2);
    };
    UtilAlertDemoList rows;
    rows.append({text(buy ? QStringLiteral("buypriceNumber") : QStringLiteral("sellpriceNumber")), two(tfPrice_->text())});
    rows.append({text(buy ? QStringLiteral("buyNumber") : QStringLiteral("sellNumber")), tfQuantity_->text()});
    if (btnStopLoss_->isSelected()) rows.append({text(QStringLiteral("commoditystoploss")), two(tfStopLoss_->text())});
    if (btnStopProfit_->isSelected())
        rows.append({text(QStringLiteral("commoditystopprofit")), two(tfStopProfit_->text())});
    QPointer<QuoteTrade_ZJJC_OrderCell> self(this);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        commodity_->commodityName, rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(buy ? QStringLiteral("buyFlagJianCang") : QStringLiteral("sellFlagJianCang")),
        buy ? QuoteMarketOrder::kBuyColour : QuoteMarketOrder::kSellColour, [self] {
            if (self) self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile_, card);
}

void QuoteTrade_ZJJC_OrderCell::submitOrder()
{
    if (!commodity_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto session = memory->session();
    const QString trader = session->traderID, sessionText = session->sessionText();
    const QuoteTradeProfile profile = profile_;
    const auto commodity = commodity_;
    const Form typed = form();
    std::weak_ptr<QuoteTrade_MemoryData> weak = memory;
    QPointer<QuoteTrade_ZJJC_OrderCell> self(this);
    const QString sender = objectName();
    QuoteOrderSupport::sendLocked<QuoteTrade_OrderXSubmitResponseVO, QuoteTrade_OrderXSubmitRequestVO>(
        lock_, this, session->httpTrade,
        [profile, commodity, typed, trader, sessionText, weak] {
            const auto m = weak.lock();
            auto r = profile.makeRecord<QuoteTrade_OrderXSubmitRequestVO>(QStringLiteral("OrderXSubmitRequestVO"));
            fill(*r, profile, *commodity, typed, trader, sessionText, m ? QuoteOrderSupport::otherID(*m) : QString());
            return r;
        },
        [self, profile, sender](TypedReply<QuoteTrade_OrderXSubmitResponseVO> reply) {
            QuoteOrderSupport::answerOrder(
                profile, sender, self.data(), reply,
                [self, profile] {
                    if (self) self->clearClicked();
                    QuoteOrderSupport::showAlert(profile, AlertCause::outcome(),
                                                 profile.module.bundle().localizedString(QStringLiteral("orderSuccess")));
                });
        },
        // The price, quantity, stops and validity go: a second tap would place the order again.
        [self] {
            if (self) self->clearClicked();
        });
}

// ------------------------------------------------------------------------------ the tab

QuoteTrade_ZJJC_ViewController::QuoteTrade_ZJJC_ViewController(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent)
{
    setObjectName(this->profile().module.className(QStringLiteral("ZJJC_ViewController")));
}

QuoteTrade_ZJJC_ViewController::~QuoteTrade_ZJJC_ViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void QuoteTrade_ZJJC_ViewController::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    // The trader's refresh asks the whole list.
    table_->setRefreshHeader([this] {
        QuoteTrade_MemoryData::forProfile(profile())->orderList.askWhole();
        queryOrderData();
    });
    cancelDataArray_.clear();
    queryOrderData();
    // Also after the trader's own orders and cancels: an order just placed must show, one
    // just withdrawn leaves at once and the query confirms it.
    requeryOnOwnActions({profile().refreshNotification}, [this] {
        rebuild();
        queryOrderData();
    });
    table_->reloadData();
}

void QuoteTrade_ZJJC_ViewController::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

void QuoteTrade_ZJJC_ViewController::viewWillAppear(bool animated)
{
    QuoteTrade_BaseVC::viewWillAppear(animated);
    table_->reloadData();
}

void QuoteTrade_ZJJC_ViewController::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

void QuoteTrade_ZJJC_ViewController::commodityChosen()
{
    if (table_) table_->reloadData();
}

void QuoteTrade_ZJJC_ViewController::queryOrderData()
{
    QORV_LOG_INFO("wwww执行2");
    QuoteTrade_OrderCancelVC::sendOrdersQuery(
        this, [this](const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask) { ordersAnswered(reply, ask); },
        [this] { finishQuery(); });
}

QList<QuoteTrade_ZJJC_ViewController::Order> QuoteTrade_ZJJC_ViewController::pendingOpenings(const QList<Order>& cache,
                                                                                          const QuoteTrade_MemoryData& memory)
{
    QList<Order> out;
    for (const auto& o : cache)
        // An opening order (settle basis 1) whose state is waiting or does not read: the
        // centre decides on its cancel.
        if (o && o->offersCancel(memory.quoteProfile().orderStates) && ReplyCode::isInteger(o->settleBasis, 1) &&
            !memory.isOrderWithdrawn(o->orderNO))
            out.append(o);
    return out;
}

void QuoteTrade_ZJJC_ViewController::rebuild()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    cancelDataArray_ = pendingOpenings(*memory->snapshot(QuoteTrade_MemoryData::kOrderArray), *memory);
    // The list changed under the form: what the trader is typing stays.
    keepFormOnReload_ = true;
    table_->reloadData();
    keepFormOnReload_ = false;
}

void QuoteTrade_ZJJC_ViewController::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    ordersAnswered(reply, memory->orderList.ask(memory->epoch(), true));
}

void QuoteTrade_ZJJC_ViewController::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask)
{
    switch (QuoteTrade_OrderCancelVC::takeOrdersReply(profile(), reply, ask)) {
    case QuoteTrade_OrderCancelVC::OrdersTaken::Shown:
        rebuild();
        QORV_LOG_INFO("wwww执行3");
        break;
    case QuoteTrade_OrderCancelVC::OrdersTaken::AskAgain:
        // Asked again once this answer has ended (its busy indicator goes first).
        MainQueue::post(this, [this] { queryOrderData(); });
        break;
    case QuoteTrade_OrderCancelVC::OrdersTaken::Kept: break;
    }
    finishQuery();
}

void QuoteTrade_ZJJC_ViewController::finishQuery()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
}

QuoteTrade_OrderCancelCell* QuoteTrade_ZJJC_ViewController::orderRow(int index) const
{
    return qobject_cast<QuoteTrade_OrderCancelCell*>(table_->cellForRowAtIndexPath({index + 1, 0}));
}

int QuoteTrade_ZJJC_ViewController::numberOfSectionsInTableView(TableView*)
{
    return cancelDataArray_.isEmpty() ? 2 : static_cast<int>(cancelDataArray_.size()) + 1;
}

QWidget* QuoteTrade_ZJJC_ViewController::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        auto* form = qobject_cast<QuoteTrade_ZJJC_OrderCell*>(
            table->dequeueReusableCell(profile().module.className(kZjjcFormIdentifier)));
        if (!form) form = new QuoteTrade_ZJJC_OrderCell(profile());
        if (!keepFormOnReload_) form->initData();
        form_ = form;
        return form;
    }
    if (cancelDataArray_.isEmpty()) {
        auto* empty = table->dequeueReusableCell(QStringLiteral("nodataCell"));
        if (!empty) {
            auto* cell = new TableViewCell(QStringLiteral("nodataCell"));
            cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
            cell->textLabel()->setText(text(QStringLiteral("noOrderData")));
            empty = cell;
        }
        return empty;
    }
    auto* cell = qobject_cast<QuoteTrade_OrderCancelCell*>(
        table->dequeueReusableCell(profile().module.className(QStringLiteral("OrderCancelCell"))));
    if (!cell) cell = new QuoteTrade_OrderCancelCell(profile());
    cell->matchaData(cancelDataArray_.at(indexPath.section - 1));
    return cell;
}

qreal QuoteTrade_ZJJC_ViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 0) return QuoteTrade_ZJJC_OrderCell::kHeight;
    if (cancelDataArray_.isEmpty()) {
        const qreal rest = height() - 44 - 20 - 49 - 215 - 39 - 64;
        return rest > 180 ? rest : 180;
    }
    return QuoteTrade_OrderCancelCell::kHeight;
}

void QuoteTrade_ZJJC_ViewController::didSelectRowAtIndexPath(TableView*, const IndexPath&)
{
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
}

} // namespace qorv
