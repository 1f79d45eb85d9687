#include "TradeKit/OrderFormCell.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ResponseVO.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/DepthLayout.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/LastOrders.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/QuoteLook.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/TickPoller.h"
#include "TradeKit/TradeSettingsTools.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/Format.h"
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

namespace qorv {

namespace orderform {

using AmountFormat::readNumber;

QWidget* framedBox(QWidget* parent, const QColor& colour)
{
    auto* box = new QWidget(parent);
    Layer::of(box)->setBorderWidth(1);
    Layer::of(box)->setBorderColor(colour);
    return box;
}

Label* smallLabel(QWidget* parent, const QString& text = QString())
{
    auto* label = new Label(text, parent);
    QFont font = label->labelFont();
    font.setPixelSize(12);
    label->setLabelFont(font);
    return label;
}

} // namespace orderform

using orderform::framedBox;
using orderform::readNumber;
using orderform::smallLabel;

OrderFormCell::OrderFormCell(ModuleProfile module, QString randomKeyService, OrderSide side, Behaviour behaviour,
                             QWidget* parent)
    : TableViewCell(OrderSideTable::of(side).role, parent), module_(std::move(module)),
      randomKeyService_(std::move(randomKeyService)), side_(OrderSideTable::of(side)), behaviour_(behaviour)
{
    setObjectName(module_.className(side_.role));
    setSelectionStyle(SelectionStyle::None);
    buildViews();
    // Busy exactly while the form's own order is out.
    orderLock_.setOnChange([this](bool locked) {
        if (locked) showBusy();
        else hideBusy();
    });
}

void OrderFormCell::setUp()
{
    // The quote area and the buttons first: the appearing steps point the area at the
    // commodity and lay the buttons out.
    QPointer<OrderFormCell> self(this);
    quoteArea_ = makeQuoteArea([self](const QString& price) {
        if (!self) return;
        // A row without a price (or one that does not read) copies nothing; every tap asks
        // the quantity again.
        if (const std::optional<QString> field = FieldFigure::price(price)) self->priceTF_->setText(*field);
        self->searchBSQuanrity();
        self->hiddenKeyboard();
    });
    if (quoteArea_.view) depthBox_->hide();
    applyButtons();
    // Observers first: the poller the appearing steps start may post its first quotation
    // before they return, and a quotation missed there waits three ticks for the next.
    observe();
    // The appearing steps take any waiting hand-over, then the data and the view.
    VCWillAppear();
    directFirmBreedArray_ = formSession().directFirm;
    for (int i = 0; i < behaviour_.startLevels; ++i) {
        buyLevels_.append(nullptr);
        sellLevels_.append(nullptr);
    }
    if (delegateType_.isEmpty()) delegateType_ = QStringLiteral("1");
    assignType_ = 1;
    assignTypeTF_->setText(text(QStringLiteral("assignToday")));
    applyMode();
    reloadDepth();
}

OrderFormCell::~OrderFormCell()
{
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
    // The fields end editing as the widget base deletes them, after this part of the
    // form is gone: their signals must not reach it then.
    for (QObject* field : {static_cast<QObject*>(priceTF_), static_cast<QObject*>(commodityTF_)})
        if (field) field->disconnect(this);
    stopPoller();
}

OrderFormCell::QuoteArea OrderFormCell::makeQuoteArea(std::function<void(const QString&)>)
{
    return {};
}

void OrderFormCell::applyButtons()
{
    const std::optional<OrderFormButtons> offered = sendButtons();
    ordersCarryMode_ = offered.has_value();
    buttons_ = offered.value_or(OrderFormButtons{});
    submitBtn_->setVisible(buttons_.submit);
    pickBtn_->setVisible(buttons_.pick);
    if (!buttons_.submitTitleKey.isEmpty()) submitBtn_->setTitle(text(buttons_.submitTitleKey));
    layoutViews();
}

OrderFormCell::Row OrderFormCell::findCommodity(const QString& id) const
{
    for (const Row& c : commodityRows())
        if (rowID(c) == id) return c;
    return nullptr;
}

QString OrderFormCell::text(const QString& key) const
{
    return module_.bundle().localizedString(key);
}

QString OrderFormCell::commodityFieldText() const
{
    if (!info_) return QString();
    const Commodity c = commodityOf(*info_);
    return QStringLiteral("%1(%2)").arg(c.id, c.name);
}

void OrderFormCell::buildViews()
{
    const QColor colour = side_.colour;
    auto field = [this](QWidget* box, TextField::KeyboardType type) {
        auto* f = new TextField(box);
        f->setFrame(false);
        f->setKeyboardType(type);
        f->setAlignment(Qt::AlignCenter);
        return f;
    };
    commodityView_ = framedBox(this, colour);
    commodityTF_ = field(commodityView_, TextField::KeyboardType::Default);
    commodityTF_->setReadOnly(true);
    searchBtn_ = new Button(commodityView_);
    searchBtn_->setImage(module_.bundle().image(QStringLiteral("search.png")));   // the font has no glyph for it
    Layer::of(searchBtn_)->setCornerRadius(6);
    Layer::of(searchBtn_)->setMasksToBounds(true);
    priceView_ = framedBox(this, colour);
    priceTF_ = field(priceView_, TextField::KeyboardType::DecimalPad);
    quantityView_ = framedBox(this, colour);
    quantityTF_ = field(quantityView_, TextField::KeyboardType::NumberPad);
    minusBtn_ = new Button(QStringLiteral("-"), quantityView_);
    plusBtn_ = new Button(QStringLiteral("+"), quantityView_);
    assignPriceBox_ = framedBox(this, colour);
    assignPriceTF_ = field(assignPriceBox_, TextField::KeyboardType::DecimalPad);
    assignTypeBox_ = framedBox(this, colour);
    assignTypeTF_ = field(assignTypeBox_, TextField::KeyboardType::Default);
    assignTypeTF_->setReadOnly(true);
    assignTypeImage_ = new ImageView(module_.bundle().image(QStringLiteral("assign_down.png")), assignTypeBox_);

    openBtn_ = new Button(text(side_.openKey), this);
    closeBtn_ = new Button(text(side_.closeKey), this);
    turnBtn_ = new Button(text(side_.turnKey), this);
    turnBtn_->setVisible(behaviour_.turnOverKind);
    for (Button* b : {openBtn_, closeBtn_, turnBtn_}) b->setTitleColor(Qt::white);
    for (const char* key : {"nomalTransfer", "appointedTimeTransfer", "appointedPriceTransfer"}) {
        auto* b = new Button(text(QString::fromLatin1(key)), this);
        QFont f = b->titleFont();
        f.setPixelSize(11);
        b->setTitleFont(f);
        modeBtns_.append(b);
    }
    lowestBtn_ = new Button(this);
    highestBtn_ = new Button(this);
    for (Button* b : {lowestBtn_, highestBtn_}) {
        b->setContentAlignment(Qt::AlignLeft);
        b->setTitleLeftInset(1);
        QFont f(QStringLiteral("HelveticaNeue"));
        f.setPixelSize(10);
        b->setTitleFont(f);
    }
    lowestBtn_->setTitleColor(QColor(0, 153, 0));
    highestBtn_->setTitleColor(QColor(255, 0, 0));
    ableTradeLabel_ = smallLabel(this);
    ableLabel_ = smallLabel(this);
    submitBtn_ = new Button(text(side_.role == QLatin1String("BuyOrderCell") ? QStringLiteral("buyFlag")
                                                                             : QStringLiteral("sellFlag")),
                            this);
    submitBtn_->setBackgroundColor(colour);
    submitBtn_->setTitleColor(Qt::white);
    pickBtn_ = new Button(text(QStringLiteral("pickBill")), this);
    pickBtn_->setBackgroundColor(kPressed);
    pickBtn_->setTitleColor(Qt::white);
    pickBtn_->hide();

    depthBox_ = framedBox(this, kDepthGrey);
    for (const char* caption : {"lastPrice", "changePrice", "highPrice", "lowPrice"})
        quoteCaptions_.append(smallLabel(depthBox_, text(QString::fromLatin1(caption))));
    lastPriceLabel_ = smallLabel(depthBox_, QStringLiteral("--"));
    chaPriceLabel_ = smallLabel(depthBox_, QStringLiteral("--"));
    highPriceLabel_ = smallLabel(depthBox_, QStringLiteral("--"));
    lowPriceLabel_ = smallLabel(depthBox_, QStringLiteral("--"));
    for (Label* value : {lastPriceLabel_, chaPriceLabel_, highPriceLabel_, lowPriceLabel_}) value->setAdjustsFontSizeToFitWidth(true);
    changRatioLabel_ = smallLabel(depthBox_);
    depthTable_ = new TableView(depthBox_);
    depthTable_->setDataSource(this);
    depthTable_->setBackgroundColor(kDepthGrey);
    depthTable_->setSeparatorStyle(TableView::SeparatorStyle::None);
    depthTable_->setScrollEnabled(false);
    Layer::of(depthTable_)->setBorderWidth(1);
    Layer::of(depthTable_)->setBorderColor(kDepthGrey);

    // The quantity keypad: its completion would only log, and the form takes the field's
    // editing role at once, as every owner does.
    keypad_ = new QuantityKeypad(
        quantityTF_, 0, [](TextField* f) { qDebug("text   %s", qPrintable(f->text())); }, module_.bundle());
    keypad_->releaseEditingRole();
    if (behaviour_.deleteRepeatMs > 0) keypad_->setDeleteRepeatMs(behaviour_.deleteRepeatMs);
    InputViews::setInputView(quantityTF_, keypad_);

    assignPicker_ = new PickerView;
    View::setTag(assignPicker_, 2);
    assignPicker_->setDataSource(this);
    InputViews::setInputView(assignTypeTF_, assignPicker_);
    assignTypeTF_->clear();

    const auto filter = [](OrderInputFilter::Field kind) {
        return [kind](const QString& current, int location, int length, const QString& replacement) {
            return OrderInputFilter::accepts(kind, current, location, length, replacement);
        };
    };
    // The picker fields keep the price check of the form's other fields; the typed price,
    // appointed price and quantity take the typed-number rule.
    for (TextField* f : {commodityTF_, assignTypeTF_}) f->setShouldChangeCharacters(filter(OrderInputFilter::Field::Price));
    for (TextField* f : {priceTF_, assignPriceTF_}) OrderInputFilter::attach(f, OrderInputFilter::Field::Price);
    OrderInputFilter::attach(quantityTF_, OrderInputFilter::Field::Quantity);
    quantityTF_->setResignsOnReturn(true);

    connect(lowestBtn_, &Button::clicked, this, &OrderFormCell::lowestBtnClicked);
    connect(highestBtn_, &Button::clicked, this, &OrderFormCell::highestBtnClicked);
    connect(minusBtn_, &Button::clicked, this, &OrderFormCell::reduceQuantity);
    connect(plusBtn_, &Button::clicked, this, &OrderFormCell::addQuantity);
    connect(openBtn_, &Button::clicked, this, &OrderFormCell::openClicked);
    connect(closeBtn_, &Button::clicked, this, &OrderFormCell::closeClicked);
    connect(turnBtn_, &Button::clicked, this, &OrderFormCell::turnClicked);
    connect(modeBtns_[0], &Button::clicked, this, &OrderFormCell::noFiguer);
    connect(modeBtns_[1], &Button::clicked, this, &OrderFormCell::assignTime);
    connect(modeBtns_[2], &Button::clicked, this, &OrderFormCell::assignPrice);
    connect(submitBtn_, &Button::clicked, this, &OrderFormCell::submitOrderClicked);
    connect(pickBtn_, &Button::clicked, this, &OrderFormCell::buttonPickUpBillClicked);
    // The price asks the maximum quantity when the trader leaves it; leaving the commodity
    // field applies the picker's choice.
    connect(priceTF_, &TextField::didEndEditing, this, [this] { searchBSQuanrity(); });
    connect(commodityTF_, &TextField::didEndEditing, this, [this] { changeCommodity(); });
    connect(priceTF_, &TextField::shouldReturn, this, [this] { InputViews::resignFirstResponder(priceTF_); });
    FormKeys::setSubmit(this, submitBtn_);
    resize(390, 260);
}

void OrderFormCell::observe()
{
    QPointer<OrderFormCell> self(this);
    const auto unwrap = behaviour_.quotationReply;
    // Notifications arrive on workers, which post through the untyped guard: reading the
    // typed pointer there casts to this class, undefined while its destructor runs here.
    const QPointer<QObject> guard(this);
    observers_.append(ModuleNotifications::observe(module_, quotationNotification(), this, [self, guard, unwrap](const Notification& n) {
        QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
        std::shared_ptr<const ResponseVO> held = unwrap ? unwrap(n) : nullptr;
        if (!held) return;
        MainQueue::post(guard, [self, held] {
            if (!self) return;
            self->updataCommodityData(held);
            if (self->behaviour_.resizeOnEveryQuote) self->reSetHeight();
        });
    }));
    observers_.append(ModuleNotifications::observe(module_, module_.notificationName(QStringLiteral("broadcast_change_tradeday")), this, [self, guard](const Notification& n) {
        QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
        MainQueue::post(guard, [self] {
            if (!self) return;
            const QList<Row> table = self->commodityRows();
            if (table.isEmpty()) return;
            Row found = self->info_ ? self->findCommodity(self->rowID(self->info_)) : nullptr;
            self->info_ = found ? found : table.first();
            self->commodityTF_->setText(self->commodityFieldText());
            self->followCommodity();
            self->fitLimitButtons();
        });
    }));
    observers_.append(ModuleNotifications::observe(module_, module_.notificationName(QStringLiteral("broadcast_commodity_change")),
                                         this, [self, guard](const Notification& n) {
                                             const auto* map = n.objectAs<QVariantMap>();
                                             if (!map) return;
                                             const QString id = map->value(QStringLiteral("buy_commodityID")).toString();
                                             if (!MainQueue::isMainThread()) {
                                                 MainQueue::post(guard, [self, id] {
                                                     if (self) self->changeCommodity(&id);
                                                 });
                                             } else if (self) {
                                                 self->changeCommodity(&id);
                                             }
                                         }));
}

// ---------------------------------------------------------------- appearing and leaving

void OrderFormCell::VCWillAppear()
{
    changRatioLabel_->hide();
    // A thread still held from an earlier showing is replaced below, for this commodity.
    stopPoller();

    const TradeSettingsTools tools(module_, randomKeyService_);
    const QVariantMap holding = tools.isFromHoilding();
    const QString quotation = tools.isFromQuotation();
    const Session session = formSession();
    const QString last = LastOrders::lastCommodity(tools.lastOrderArr(), session.traderID);
    const QList<Row> table = commodityRows();
    const QString handedOver = session.handedOverCommodity;

    if (quotation == side_.quotationHandOver) {
        if (!table.isEmpty()) {
            info_ = table.first();
            if (!handedOver.isEmpty())
                if (Row found = findCommodity(handedOver)) info_ = found;
        }
        tools.removeIsFromQuotation();
        priceTF_->clear();
        changeCommodity();
    } else if (!holding.isEmpty()) {
        isClear_ = true;
        clear();
        if (behaviour_.turnOverKind) {
            // The holding's time picks the kind; a holding of no known time leaves it.
            const QString time = holding.value(QStringLiteral("historyOrToday")).toString();
            if (time == QLatin1String("1")) delegateType_ = QStringLiteral("2");
            else if (time == QLatin1String("2")) delegateType_ = QStringLiteral("3");
        } else {
            delegateType_ = QStringLiteral("2");
        }
        cmType_ = QStringLiteral("1");
        applyMode();
        if (Row found = findCommodity(holding.value(QStringLiteral("commodityIDFromHolding")).toString()))
            info_ = found;
        searchBSQuanrity();
        const QString quantityKey =
            behaviour_.holdingQuantityKey.isEmpty() ? side_.holdingQuantityKey : behaviour_.holdingQuantityKey;
        // A hand-over without a quantity that reads (a row shown "--") leaves the field empty.
        if (const std::optional<QString> quantity = FieldFigure::quantity(holding.value(quantityKey).toString()))
            quantityTF_->setText(*quantity);
        changeCommodity();
        tools.setFromHoilding(QVariantMap());
    } else if (!last.isEmpty()) {
        if (!table.isEmpty()) {
            info_ = table.first();
            if (Row found = findCommodity(last)) info_ = found;
        }
        openClicked();
        changeCommodity();
    } else if (!info_ && !table.isEmpty()) {
        info_ = table.first();
        if (!handedOver.isEmpty())
            if (Row found = findCommodity(handedOver)) info_ = found;
        commodityTF_->setText(commodityFieldText());
        fitLimitButtons();
    }

    if (info_) {
        if (!commodityPicker_) {
            commodityPicker_ = new PickerView;
            View::setTag(commodityPicker_, 1);
            commodityPicker_->setDataSource(this);
            InputViews::setInputView(commodityTF_, commodityPicker_);
        }
        commodityPicker_->reloadAllComponents();
        const int row = commodityRows().indexOf(info_);
        if (row >= 0) commodityPicker_->selectRow(row, 0, false);
        replacePoller();
    }
}

void OrderFormCell::VCWillDisappear()
{
    stopPoller();
    if (!info_) return;
    const TradeSettingsTools tools(module_, randomKeyService_);
    tools.setLastOrderArr(LastOrders::remember(tools.lastOrderArr(), formSession().traderID, rowID(info_)));
}

void OrderFormCell::pausePolling()
{
    stopPoller();
}

void OrderFormCell::resumePolling()
{
    if (!thread_) replacePoller();
}

void OrderFormCell::replacePoller()
{
    stopPoller();
    if (!formSession().httpTrade || !info_) return;
    thread_ = makePoller(rowID(info_));
    if (!thread_) return;
    followCommodity();
    thread_->start();
}

void OrderFormCell::followCommodity()
{
    if (!info_) return;
    if (thread_) thread_->setSubject(rowID(info_));
    if (quoteArea_.show) quoteArea_.show(rowID(info_));
}

void OrderFormCell::stopPoller()
{
    // The poller may sit in a quotation request: it is asked to stop, its transfer
    // cancelled, and joined off the GUI thread.
    RetiredThreads::retire(std::move(thread_));
    thread_.reset();
}

// ---------------------------------------------------------------- commodity and quotation

void OrderFormCell::changeCommodity(const QString* notifiedCommodityID)
{
    if (notifiedCommodityID) {
        isClear_ = true;
        clear();
        showQuoteHeader(nullptr);
        // The levels shown are the old commodity's: they read "--" until its first quotation.
        depthTable_->reloadData();
        if (Row found = findCommodity(*notifiedCommodityID)) info_ = found;
    }
    if (!info_) return;
    if (!opening()) searchBSQuanrity();
    commodityTF_->setText(commodityFieldText());
    followCommodity();
    fitLimitButtons();
}

void OrderFormCell::fitLimitButtons()
{
    if (!info_) return;
    const Commodity c = commodityOf(*info_);
    const QString low = fixedDecimals(readNumber(c.downLim), 2);
    const QString up = fixedDecimals(readNumber(c.upLim), 2);
    lowestBtn_->setTitle(low);
    highestBtn_->setTitle(up);
    layoutViews();
}

void OrderFormCell::updataCommodityData(const std::shared_ptr<const ResponseVO>& reply)
{
    if (!reply || !info_) return;
    const std::optional<Quote> quote = readQuote(*reply);
    if (!quote || quote->commodityID != rowID(info_)) return;
    showQuoteHeader(quote->row.get());
    buyLevels_.clear();
    sellLevels_.clear();
    // The best five a side: a sixth level has no caption.
    for (int i = 0; i < quote->levels.size() && i < DepthLayout::kMaxLevels; ++i) {
        buyLevels_.append(quote->levels[i]);
        sellLevels_.prepend(quote->levels[i]);
    }
    reloadDepth();
}

void OrderFormCell::reloadDepth()
{
    isClear_ = false;
    reSetHeight();
    depthTable_->reloadData();
}

// ---------------------------------------------------------------- heights and layout

void OrderFormCell::reSetHeight()
{
    const DepthLayout layout = DepthLayout::forLevels(int(buyLevels_.size()));
    depthRowHeight_ = layout.rowHeight;
    // The quote area in the depth's place keeps the panel's fixed height.
    depthBoxHeight_ = quoteArea_.view ? kQuoteAreaHeight : layout.boxHeight;
    layoutViews();
    setHeightForCell();
}

void OrderFormCell::setHeightForCell()
{
    const qreal depth = kFieldTop + depthBoxHeight_ + 10;
    const qreal fields = ableTradeLabel_->geometry().top() + ableTradeLabel_->height() + submitGap_ + kSubmitHeight + 10;
    cellHeight_ = std::max(depth, fields);
    if (cellHeight_ != tmpHeight_) {
        tmpHeight_ = cellHeight_;
        ModuleNotifications::post(module_, module_.notificationName(side_.refreshName));
    }
}

void OrderFormCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    layoutViews();
}

void OrderFormCell::layoutViews()
{
    const qreal w = width();
    const qreal left = 10, fieldsWidth = w * 4 / 7 - 20;
    const qreal depthX = w * 4 / 7, depthWidth = w * 3 / 7 - 10;
    qreal y = kFieldTop;
    auto place = [](QWidget* v, qreal x, qreal y, qreal width, qreal height) { View::setFrame(v, QRectF(x, y, width, height)); };

    place(commodityView_, left, y, fieldsWidth, kRowHeight);
    place(commodityTF_, 0, 0, fieldsWidth - kRowHeight, kRowHeight);
    place(searchBtn_, fieldsWidth - kRowHeight + 2, 2, kRowHeight - 4, kRowHeight - 4);
    y += kRowHeight + kRowGap;
    if (behaviour_.turnOverKind) {
        const qreal kindWidth = fieldsWidth / 3;
        place(openBtn_, left, y, kindWidth - 2, 28);
        place(closeBtn_, left + kindWidth + 1, y, kindWidth - 2, 28);
        place(turnBtn_, left + 2 * kindWidth + 2, y, kindWidth - 2, 28);
    } else {
        place(openBtn_, left, y, fieldsWidth / 2 - 2, 28);
        place(closeBtn_, left + fieldsWidth / 2 + 2, y, fieldsWidth / 2 - 2, 28);
    }
    y += 28 + kRowGap;
    place(priceView_, left, y, fieldsWidth, kRowHeight);
    place(priceTF_, 0, 0, fieldsWidth, kRowHeight);
    y += kRowHeight + 2;
    const QFontMetricsF metrics(lowestBtn_->titleFont());
    place(lowestBtn_, left, y, metrics.horizontalAdvance(lowestBtn_->title()) + 10, 20);
    place(highestBtn_, left + fieldsWidth - (metrics.horizontalAdvance(highestBtn_->title()) + 10), y,
          metrics.horizontalAdvance(highestBtn_->title()) + 10, 20);
    y += 20 + 4;
    place(quantityView_, left, y, fieldsWidth, kRowHeight);
    place(minusBtn_, 0, 0, kRowHeight, kRowHeight);
    place(quantityTF_, kRowHeight, 0, fieldsWidth - 2 * kRowHeight, kRowHeight);
    place(plusBtn_, fieldsWidth - kRowHeight, 0, kRowHeight, kRowHeight);
    y += kRowHeight + kRowGap;
    place(ableTradeLabel_, left, y, fieldsWidth / 2, 20);
    place(ableLabel_, left + fieldsWidth / 2, y, fieldsWidth / 2, 20);
    y += 20;
    // The close controls live in the gap above the submit button.
    const qreal modeWidth = fieldsWidth / 3;
    for (int i = 0; i < modeBtns_.size(); ++i) place(modeBtns_[i], left + i * modeWidth, y + 4, modeWidth - 2, 25);
    place(assignPriceBox_, left, y + 37, fieldsWidth, kRowHeight);
    place(assignPriceTF_, 0, 0, fieldsWidth, kRowHeight);
    place(assignTypeBox_, left, y + 37, fieldsWidth, kRowHeight);
    place(assignTypeTF_, 0, 0, fieldsWidth - 20, kRowHeight);
    place(assignTypeImage_, fieldsWidth - 18, 9, 12, 12);
    if (buttons_.submit && buttons_.pick) {
        place(submitBtn_, left, y + submitGap_, fieldsWidth / 2 - 5, kSubmitHeight);
        place(pickBtn_, left + fieldsWidth / 2 + 5, y + submitGap_, fieldsWidth / 2 - 5, kSubmitHeight);
    } else {
        place(submitBtn_, left, y + submitGap_, fieldsWidth, kSubmitHeight);
        place(pickBtn_, left, y + submitGap_, fieldsWidth, kSubmitHeight);
    }
    if (quoteArea_.view) place(quoteArea_.view, depthX, kFieldTop, depthWidth, kQuoteAreaHeight);

    place(depthBox_, depthX, kFieldTop, depthWidth, depthBoxHeight_);
    for (int i = 0; i < quoteCaptions_.size(); ++i) place(quoteCaptions_[i], 4, 2 + i * 20.5, depthWidth / 2 - 4, 20);
    const QList<Label*> values{lastPriceLabel_, chaPriceLabel_, highPriceLabel_, lowPriceLabel_};
    for (int i = 0; i < values.size(); ++i) place(values[i], depthWidth / 2, 2 + i * 20.5, depthWidth / 2 - 4, 20);
    place(depthTable_, 0, 84, depthWidth, depthBoxHeight_ - 84);
}

// ---------------------------------------------------------------- open, close, modes

void OrderFormCell::openClicked()
{
    clear();
    delegateType_ = QStringLiteral("1");
    if (behaviour_.quantityQueryOnOpen && TradeValidatorRules::isDoubleValue(priceTF_->text())) searchBSQuanrity();
    applyMode();
}

void OrderFormCell::closeClicked()
{
    clear();
    delegateType_ = QStringLiteral("2");
    cmType_ = QStringLiteral("1");
    searchBSQuanrity();
    applyMode();
}

void OrderFormCell::turnClicked()
{
    if (!behaviour_.turnOverKind) return;
    clear();
    delegateType_ = QStringLiteral("3");
    searchBSQuanrity();
    applyMode();
}

void OrderFormCell::noFiguer()
{
    cmType_ = QStringLiteral("1");
    applyMode();
}

void OrderFormCell::assignTime()
{
    cmType_ = QStringLiteral("2");
    applyMode();
}

void OrderFormCell::assignPrice()
{
    cmType_ = QStringLiteral("3");
    applyMode();
}

void OrderFormCell::applyMode()
{
    if (behaviour_.turnOverKind) {
        // Three kinds, no close modes: the kind is all a close needs.
        const QList<Button*> kinds{openBtn_, closeBtn_, turnBtn_};
        const int chosen = delegateType_ == QLatin1String("3") ? 2 : delegateType_ == QLatin1String("2") ? 1 : 0;
        for (int i = 0; i < kinds.size(); ++i) kinds[i]->setBackgroundColor(i == chosen ? kPressed : kUnpressed);
        for (Button* b : modeBtns_) b->setVisible(false);
        assignPriceBox_->setVisible(false);
        assignTypeBox_->setVisible(false);
        assignTypeImage_->setVisible(false);
        submitGap_ = 4;
        ableTradeLabel_->setText(text(QStringLiteral("ableSettleBasis%1").arg(chosen + 1)));
        layoutViews();
        setHeightForCell();
        return;
    }
    const bool opens = opening();
    openBtn_->setBackgroundColor(opens ? kPressed : kUnpressed);
    closeBtn_->setBackgroundColor(opens ? kUnpressed : kPressed);
    const int pressed = cmType_ == QLatin1String("2") ? 1 : cmType_ == QLatin1String("3") ? 2 : 0;
    const Bundle bundle = module_.bundle();
    for (int i = 0; i < modeBtns_.size(); ++i) {
        modeBtns_[i]->setVisible(!opens);
        modeBtns_[i]->setSelected(i == pressed);
        modeBtns_[i]->setImage(bundle.image(i == pressed ? QStringLiteral("assign_press.png") : QStringLiteral("assign_normal.png")));
    }
    assignPriceBox_->setVisible(!opens && pressed == 2);
    assignTypeBox_->setVisible(!opens && pressed == 1);
    assignTypeImage_->setVisible(!opens && pressed == 1);
    submitGap_ = opens ? 4 : pressed == 0 ? behaviour_.closeGap : behaviour_.closeFieldGap;
    ableTradeLabel_->setText(text(opens ? QStringLiteral("ableSettleBasis1") : QStringLiteral("ableSettleBasis2")));
    layoutViews();
    setHeightForCell();
}

// ---------------------------------------------------------------- values

void OrderFormCell::clear()
{
    keypad_->setStorehouseNumber(0);
    priceTF_->clear();
    quantityTF_->clear();
    assignPriceTF_->clear();
    ableLabel_->setText(QString());
}

void OrderFormCell::lowestBtnClicked()
{
    // A limit that did not read is titled "--": no price to take.
    const std::optional<QString> price = FieldFigure::figure(lowestBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    searchBSQuanrity();
}

void OrderFormCell::highestBtnClicked()
{
    // A limit that did not read is titled "--": no price to take.
    const std::optional<QString> price = FieldFigure::figure(highestBtn_->title());
    if (!price) return;
    priceTF_->setText(*price);
    searchBSQuanrity();
}

void OrderFormCell::reduceQuantity()
{
    quantityTF_->setText(OrderInputFilter::quantityDown(quantityTF_->text()));
}

void OrderFormCell::addQuantity()
{
    quantityTF_->setText(OrderInputFilter::quantityUp(quantityTF_->text()));
}

void OrderFormCell::hiddenKeyboard()
{
    for (TextField* f : {priceTF_, commodityTF_, quantityTF_, assignPriceTF_}) InputViews::resignFirstResponder(f);
}

void OrderFormCell::depthRowTapped(const IndexPath& indexPath)
{
    const bool sell = indexPath.section == 0;
    const QList<Row>& levels = sell ? sellLevels_ : buyLevels_;
    if (indexPath.row < 0 || indexPath.row >= levels.size() || !levels[indexPath.row]) return;
    const Level level = levelOf(*levels[indexPath.row]);
    // The level shows its price as received; the field takes the number it reads as, and a
    // level without one (empty, 0, "--", a word) fills nothing and asks nothing.
    const std::optional<QString> price = FieldFigure::price(sell ? level.sellPrice : level.buyPrice);
    if (!price) return;
    priceTF_->setText(*price);
    searchBSQuanrity();
    hiddenKeyboard();
}

// ---------------------------------------------------------------- requests

void OrderFormCell::searchBSQuanrity()
{
    const Session session = formSession();
    if (!session.httpTrade || !info_) return;
    // Where the server answers an open order's quantity by its price, there is nothing to
    // ask before a price is typed.
    if (behaviour_.openQuantityNeedsPrice && opening()
        && (priceTF_->text().isEmpty() || readNumber(priceTF_->text()) == 0))
        return;
    // Sent without waiting; only the latest query's answer is shown, so an earlier one
    // that arrives late never overwrites it.
    const quint64 query = ++quantityQuery_;
    ++quantityQueriesOut_;
    QPointer<OrderFormCell> self(this);
    session.httpTrade->sendAsync<ResponseVO>(quantityRequest(session, *info_), LifetimeGuard(this),
                                             [self, query](TypedReply<ResponseVO> reply) {
                                                 if (!self) return;
                                                 --self->quantityQueriesOut_;
                                                 if (query != self->quantityQuery_) return;
                                                 if (reply.ok()) self->showQuantity(*reply.reply);
                                                 else self->didFailWithError(*reply.error);
                                             });
}

void OrderFormCell::showQuantity(const ResponseVO& reply)
{
    const std::optional<QString> quantity = quantityOf(reply);
    if (!quantity) {
        ableLabel_->setText(QString());
        hiddenKeyboard();
        if (behaviour_.quantityRefusalShown) orderRoad().refused(reply);
    } else {
        // A quantity that does not read (a reply's "NaN") is unknown, not a number to offer.
        ableLabel_->setText(AmountFormat::figureOrDash(*quantity));
        keypad_->setStorehouseFigure(Figure::readSent(*quantity));
    }
}

OrderTicket OrderFormCell::ticket() const
{
    OrderTicket t;
    t.commodityText = commodityTF_->text();
    t.price = priceTF_->text();
    t.quantity = quantityTF_->text();
    t.assignedPrice = assignPriceTF_->text();
    t.opening = opening();
    t.closeMode = cmType_;
    t.assignedTime = assignType_;
    if (behaviour_.turnOverKind) {
        // The kind says which holdings a close takes; the hidden close controls say nothing.
        t.closeMode = QStringLiteral("2");
        t.assignedTime = delegateType_ == QLatin1String("3") ? 2 : 1;
    }
    return t;
}

void OrderFormCell::showAlert(const QString& message) const
{
    if (message.isEmpty()) return;
    // The form's checks take the module's road: a refusal that comes meanwhile waits for
    // the trader to close the check, and the check tapped again is not stacked.
    ModuleAlerts::showMessage(module_.moduleKey(), AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("promptInfo")), message,
                              text(QStringLiteral("confirmButtonTitile")));
}

void OrderFormCell::submitOrderClicked()
{
    confirmAndSend(QStringLiteral("1"));
}

void OrderFormCell::buttonPickUpBillClicked()
{
    confirmAndSend(QStringLiteral("2"));
}

void OrderFormCell::confirmAndSend(const QString& orderMode)
{
    if (orderLock_.isLocked()) return;   // one order at a time
    InputViews::endEditing(this);
    hiddenKeyboard();
    const QString failure = firstFailure(ticket(), info_.get());
    if (!failure.isEmpty()) {
        showAlert(text(failure));
        return;
    }
    QPointer<OrderFormCell> self(this);
    const Commodity c = commodityOf(*info_);
    const auto confirm = [self, orderMode] {
        if (self) self->submitOrder(orderMode);
    };
    auto* card = orderMode == QLatin1String("2")
                     ? OrderChecks::pickConfirmation(module_.bundle(), c.name, c.id, quantityTF_->text(),
                                                     priceTF_->text(), confirm)
                 : delegateType_ == QLatin1String("3") && behaviour_.turnOverKind
                     ? OrderChecks::confirmation(module_.bundle(), side_.side, side_.turnTitleKey, side_.turnConfirmKey,
                                                 c.name, c.id, quantityTF_->text(), priceTF_->text(), confirm)
                     : OrderChecks::confirmation(module_.bundle(), side_.side, opening(), c.name, c.id,
                                                 quantityTF_->text(), priceTF_->text(), confirm);
    ConfirmationSession::bind(card, module_);
    MainWindow* window = MainWindow::keyWindow();
    if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
}

void OrderFormCell::submitOrder(const QString& orderMode)
{
    // A confirmation left open while another order went out sends nothing, and leaves the
    // mode of the order out alone.
    if (orderLock_.isLocked()) return;
    const Session session = formSession();
    if (!session.httpTrade || !info_) return;
    OrderTicket t = ticket();
    // Only a market whose order carries a mode says which kind of order it is.
    if (ordersCarryMode_) t.orderMode = orderMode;
    submitTypeString_ = orderMode;
    const bool pick = orderMode == QLatin1String("2") && !behaviour_.pickSuccessKey.isEmpty();
    SentOrder sent{module_,
                   orderRoad(),
                   objectName(),
                   pick ? behaviour_.pickSuccessKey : QStringLiteral("orderSuccess"),
                   module_.notificationName(side_.refreshName),
                   opening(),
                   behaviour_.requeryOnlyAfterClose};
    // Out without waiting; the form stays locked (and busy) until this order's own
    // outcome, whatever else replies first. A tap while it is out sends nothing. The
    // outcome is told also after the trader has left the form.
    orderLock_.sendOutliving<ResponseVO>(
        *session.httpTrade, orderRequest(session, *info_, t), this,
        std::function<void(TypedReply<ResponseVO>, OrderFormCell*)>(
            [sent = std::move(sent)](TypedReply<ResponseVO> reply, OrderFormCell* form) {
                if (reply.ok()) orderAnswered(sent, form, *reply.reply);
                else orderFailed(sent, form, *reply.error);
            }),
        // The quantity goes: without it no tap sends the order again.
        [this] { quantityTF_->clear(); });
}

void OrderFormCell::orderAnswered(const SentOrder& order, OrderFormCell* form, const ResponseVO& reply)
{
    if (!order.road.accepted(reply)) {
        order.road.refused(reply);
        return;
    }
    ModuleNotifications::post(order.module, order.module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(form));
    if (form) {
        // A quantity asked before the order was accepted no longer holds: its late answer
        // is dropped, and the quantity is asked again when the trader closes the alert of a
        // close.
        ++form->quantityQuery_;
        form->ableLabel_->setText(QString());
    }
    const Bundle bundle = order.module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                      bundle.localizedString(order.successKey));
    QPointer<OrderFormCell> self(form);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, order](AlertAction*) {
                         // The kind that was sent decides, not what the form shows now.
                         if (order.requeryOnlyAfterClose && order.opening) return;
                         if (self) self->searchBSQuanrity();
                         ModuleNotifications::post(order.module, order.refreshName);
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(order.module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
    if (form) form->clear();
}

void OrderFormCell::orderFailed(const SentOrder& order, OrderFormCell* form, const QorvError& error)
{
    // The order went out and its answer was lost: it may stand. Never a retry invitation;
    // the form (while it is there) forgets the order, and the lists that show orders query
    // again, and so does this form's quantity.
    QPointer<OrderFormCell> self(form);
    const bool lost = LostAnswer::handle(
        error, order.module,
        // The quantity goes: without it no tap sends the order again. The price stays, so
        // the quantity the trader may still order can be asked at it.
        {order.sender, [self] { if (self) self->quantityTF_->clear(); },
         [&](const QString& text) { order.road.failed(error, text); },
         [self, post = LostAnswer::postRequery(order.module,
                                               order.module.notificationName(QStringLiteral("broadcast_order")), form)] {
             post();
             if (self) self->searchBSQuanrity();
         }});
    if (lost) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", order.sender, message);
    order.road.failed(error, message);
}

void OrderFormCell::showBusy()
{
    if (!busy_) busy_ = ProgressHUD::showLoading(this);
    setEnabled(false);
}

void OrderFormCell::hideBusy()
{
    if (busy_) busy_->deleteLater();
    busy_.clear();
    setEnabled(true);
}

bool OrderFormCell::isBusy() const
{
    return !busy_.isNull();
}

void OrderFormCell::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // The form's requests come back to callbacks of their own; a reply through the
    // delegate is a quantity at most, and never touches the order lock.
    if (responseVO && quantityOf(*responseVO)) showQuantity(*responseVO);
}

void OrderFormCell::didFailWithError(const QorvError& error)
{
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    orderRoad().failed(error, message);
}

// ---------------------------------------------------------------- pickers

int OrderFormCell::numberOfRowsInComponent(PickerView* picker, int)
{
    return View::tag(picker) == 1 ? int(commodityRows().size()) : 2;
}

QString OrderFormCell::titleForRow(PickerView* picker, int row, int)
{
    if (View::tag(picker) == 2) return text(row == 0 ? QStringLiteral("assignToday") : QStringLiteral("assignHistory"));
    const QList<Row> table = commodityRows();
    if (row < 0 || row >= table.size()) return QString();
    const Commodity c = commodityOf(*table[row]);
    return QStringLiteral("%1(%2)").arg(c.id, c.name);
}

void OrderFormCell::didSelectRow(PickerView* picker, int row, int)
{
    if (View::tag(picker) == 2) {
        assignType_ = row == 0 ? 1 : 2;
        assignTypeTF_->setText(titleForRow(picker, row, 0));
        return;
    }
    const QList<Row> table = commodityRows();
    if (row < 0 || row >= table.size()) return;
    info_ = table[row];
    clear();
    changeCommodity();
}

// ---------------------------------------------------------------- depth table

int OrderFormCell::numberOfRowsInSection(TableView*, int section)
{
    return int(section == 0 ? sellLevels_.size() : buyLevels_.size());
}

QWidget* OrderFormCell::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(side_.depthCellIdentifier));
    if (!cell) {
        cell = new TableViewCell(side_.depthCellIdentifier);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        for (int tag = 1; tag <= 3; ++tag) {
            Label* l = smallLabel(cell);
            View::setTag(l, tag);
            // A price longer than its room shrinks on both forms rather than running
            // into the quantity beside it.
            if (tag == 2) l->setAdjustsFontSizeToFitWidth(true);
        }
    }
    const bool sell = indexPath.section == 0;
    const QList<Row>& levels = sell ? sellLevels_ : buyLevels_;
    const Row row = levels.value(indexPath.row);
    const Level level = row ? levelOf(*row) : Level{};
    const qreal w = table->width();
    auto* caption = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* price = static_cast<Label*>(View::viewWithTag(cell, 2));
    auto* quantity = static_cast<Label*>(View::viewWithTag(cell, 3));
    caption->setText(text(DepthLayout::captionKey(sell, indexPath.row, int(levels.size()))));

    const double settlement = info_ ? commodityOf(*info_).referencePrice : 0;
    const QString p = sell ? level.sellPrice : level.buyPrice;
    const QString q = sell ? level.sellQuantity : level.buyQuantity;
    const bool showPrice = AmountFormat::readsAsNonZero(p) && !isClear_;
    price->setText(showPrice ? p : QStringLiteral("--"));
    price->setTextColor(showPrice ? QuoteLook::priceColour(readNumber(p), settlement) : QColor(Qt::black));
    // A quantity that does not read as a finite number is unknown: "1e400" would read as 1.
    const std::optional<qint64> levelQuantity = Figure::readSent(q).whole();
    const bool showQuantity = levelQuantity && *levelQuantity != 0 && !isClear_;
    quantity->setText(showQuantity ? QString::number(*levelQuantity) : QStringLiteral("--"));
    quantity->setTextColor(showQuantity ? QuoteLook::priceColour(readNumber(p), settlement) : QColor(Qt::black));
    // Caption and quantity take what their texts need; the price, the widest value (a
    // seven-digit price has ten characters), takes the rest.
    const QFontMetricsF metrics(caption->labelFont());
    const qreal captionWidth = std::min(w * 0.3, metrics.horizontalAdvance(caption->text()) + 4);
    const qreal quantityWidth = std::min(w * 0.3, std::max(w * 0.2, metrics.horizontalAdvance(quantity->text()) + 2));
    View::setFrame(caption, QRectF(2, 0, captionWidth, depthRowHeight_));
    View::setFrame(price, QRectF(2 + captionWidth, 0, w - 6 - captionWidth - quantityWidth, depthRowHeight_));
    View::setFrame(quantity, QRectF(w - 2 - quantityWidth, 0, quantityWidth, depthRowHeight_));
    return cell;
}

void OrderFormCell::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    depthRowTapped(indexPath);
}

} // namespace qorv
