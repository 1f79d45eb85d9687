#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/OrderEntry/M6LastOrders.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"

#include <QFontMetricsF>
#include <QResizeEvent>

namespace qorv {

namespace {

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

} // namespace

M6Trade_OrderCell::M6Trade_OrderCell(M6TradeProfile profile, M6OrderSide side, QWidget* parent)
    : TableViewCell(M6OrderSideTable::of(side).role, parent), profile_(std::move(profile)),
      side_(M6OrderSideTable::of(side))
{
    setObjectName(profile_.module.className(side_.role));
    setSelectionStyle(SelectionStyle::None);
    buildViews();
    if (profile_.orderForm.makeQuoteArea) {
        if (const auto m = memory()) {
            QPointer<M6Trade_OrderCell> self(this);
            quoteArea_ = profile_.orderForm.makeQuoteArea(m, this, [self](const QString& price) {
                if (!self) return;
                // A row without a price copies nothing; every tap asks the quantity again.
                if (!price.isEmpty()) self->priceTF_->setText(price);
                self->searchBSQuanrity();
                self->hiddenKeyboard();
            });
            depthBox_->hide();
        }
    }
    applyButtons();
    // Busy exactly while the form's own order is out.
    orderLock_.setOnChange([this](bool locked) {
        if (locked) showBusy();
        else hideBusy();
    });
    // Set-up: the appearing steps take any waiting hand-over, then the data and the view.
    VCWillAppear();
    if (const auto m = memory()) directFirmBreedArray_ = *m->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray);
    if (delegateType_.isEmpty()) delegateType_ = QStringLiteral("1");
    assignType_ = 1;
    assignTypeTF_->setText(text(QStringLiteral("assignToday")));
    applyMode();
    reloadDepth();
    observe();
}

M6Trade_OrderCell::~M6Trade_OrderCell()
{
    for (auto id : observers_) NotificationCenter::defaultCenter().removeObserver(id);
    // The fields end editing as the widget base deletes them, after this part of the
    // form is gone: their signals must not reach it then.
    for (QObject* field : {static_cast<QObject*>(priceTF_), static_cast<QObject*>(commodityTF_)})
        if (field) field->disconnect(this);
    stopThread();
}

std::shared_ptr<M6Trade_MemoryData> M6Trade_OrderCell::memory() const
{
    return M6Trade_MemoryData::existingFor(profile_);
}

QList<M6Trade_OrderCell::Info> M6Trade_OrderCell::commodities() const
{
    const auto m = memory();
    if (!m) return {};
    const auto table = m->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    return QList<Info>(table->cbegin(), table->cend());
}

M6Trade_OrderCell::Info M6Trade_OrderCell::findCommodity(const QString& id) const
{
    for (const Info& c : commodities())
        if (c->commodityID == id) return c;
    return nullptr;
}

QString M6Trade_OrderCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

QString M6Trade_OrderCell::commodityFieldText() const
{
    return info_ ? QStringLiteral("%1(%2)").arg(info_->commodityID, info_->commodityName) : QString();
}

void M6Trade_OrderCell::buildViews()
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
    searchBtn_->setImage(profile_.module.bundle().image(QStringLiteral("search.png")));   // the font has no glyph for it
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
    assignTypeImage_ = new ImageView(profile_.module.bundle().image(QStringLiteral("assign_down.png")), assignTypeBox_);

    openBtn_ = new Button(text(side_.openKey), this);
    closeBtn_ = new Button(text(side_.closeKey), this);
    for (Button* b : {openBtn_, closeBtn_}) b->setTitleColor(Qt::white);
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
        quantityTF_, 0, [](TextField* f) { qDebug("text   %s", qPrintable(f->text())); }, profile_.module.bundle());
    keypad_->releaseEditingRole();
    InputViews::setInputView(quantityTF_, keypad_);

    assignPicker_ = new PickerView;
    View::setTag(assignPicker_, 2);
    assignPicker_->setDataSource(this);
    InputViews::setInputView(assignTypeTF_, assignPicker_);
    assignTypeTF_->clear();

    const auto filter = [](OrderInputFilter::Field kind) {
        return [kind](const QString& current, int location, int, const QString& replacement) {
            return OrderInputFilter::accepts(kind, current, location, replacement);
        };
    };
    for (TextField* f : {commodityTF_, priceTF_, assignPriceTF_, assignTypeTF_})
        f->setShouldChangeCharacters(filter(OrderInputFilter::Field::Price));
    quantityTF_->setShouldChangeCharacters(filter(OrderInputFilter::Field::Quantity));
    quantityTF_->setResignsOnReturn(true);

    connect(lowestBtn_, &Button::clicked, this, &M6Trade_OrderCell::lowestBtnClicked);
    connect(highestBtn_, &Button::clicked, this, &M6Trade_OrderCell::highestBtnClicked);
    connect(minusBtn_, &Button::clicked, this, &M6Trade_OrderCell::reduceQuantity);
    connect(plusBtn_, &Button::clicked, this, &M6Trade_OrderCell::addQuantity);
    connect(openBtn_, &Button::clicked, this, &M6Trade_OrderCell::openClicked);
    connect(closeBtn_, &Button::clicked, this, &M6Trade_OrderCell::closeClicked);
    connect(modeBtns_[0], &Button::clicked, this, &M6Trade_OrderCell::noFiguer);
    connect(modeBtns_[1], &Button::clicked, this, &M6Trade_OrderCell::assignTime);
    connect(modeBtns_[2], &Button::clicked, this, &M6Trade_OrderCell::assignPrice);
    connect(submitBtn_, &Button::clicked, this, &M6Trade_OrderCell::submitOrderClicked);
    connect(pickBtn_, &Button::clicked, this, &M6Trade_OrderCell::buttonPickUpBillClicked);
    // The price asks the maximum quantity when the trader leaves it; leaving the commodity
    // field applies the picker's choice.
    connect(priceTF_, &TextField::didEndEditing, this, [this] { searchBSQuanrity(); });
    connect(commodityTF_, &TextField::didEndEditing, this, [this] { changeCommodity(); });
    connect(priceTF_, &TextField::shouldReturn, this, [this] { InputViews::resignFirstResponder(priceTF_); });
    resize(390, 260);
}

void M6Trade_OrderCell::observe()
{
    QPointer<M6Trade_OrderCell> self(this);
    // Notifications arrive on workers, which post through the untyped guard: reading the
    // typed pointer there casts to this class, undefined while its destructor runs here.
    const QPointer<QObject> guard(this);
    observers_.append(ModuleNotifications::observe(profile_.module, profile_.commodityQuotationNotification(), this, [self, guard](const Notification& n) {
        QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
        const auto* reply = n.objectAs<std::shared_ptr<M6Trade_CommodityQuotationResponseVO>>();
        if (!reply || !*reply) return;
        std::shared_ptr<const ResponseVO> held = *reply;
        MainQueue::post(guard, [self, held] {
            if (self) self->updataCommodityData(held);
        });
    }));
    observers_.append(ModuleNotifications::observe(profile_.module, profile_.tradeDayChangedNotification(), this, [self, guard](const Notification& n) {
        QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
        MainQueue::post(guard, [self] {
            if (!self) return;
            const QList<Info> table = self->commodities();
            if (table.isEmpty()) return;
            Info found = self->info_ ? self->findCommodity(self->info_->commodityID) : nullptr;
            self->info_ = found ? found : table.first();
            self->commodityTF_->setText(self->commodityFieldText());
            self->followCommodity();
            self->fitLimitButtons();
        });
    }));
    observers_.append(ModuleNotifications::observe(profile_.module, profile_.module.notificationName(QStringLiteral("broadcast_commodity_change")),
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

void M6Trade_OrderCell::VCWillAppear()
{
    changRatioLabel_->hide();
    // A thread still held from an earlier showing is replaced below, for this commodity.
    stopThread();

    const M6Trade_NSUserDefaultsTools tools(profile_);
    const QVariantMap holding = tools.isFromHoilding();
    const QString quotation = tools.isFromQuotation();
    const auto m = memory();
    const QString trader = m ? m->traderID() : QString();
    const QString last = M6LastOrders::lastCommodity(tools.lastOrderArr(), trader);
    const QList<Info> table = commodities();
    const QString handedOver = m ? m->commodityID() : QString();

    if (quotation == side_.quotationHandOver) {
        if (!table.isEmpty()) {
            info_ = table.first();
            if (!handedOver.isEmpty())
                if (Info found = findCommodity(handedOver)) info_ = found;
        }
        tools.removeIsFromQuotation();
        priceTF_->clear();
        changeCommodity();
    } else if (!holding.isEmpty()) {
        isClear_ = true;
        clear();
        delegateType_ = QStringLiteral("2");
        cmType_ = QStringLiteral("1");
        applyMode();
        if (Info found = findCommodity(holding.value(QStringLiteral("commodityIDFromHolding")).toString()))
            info_ = found;
        searchBSQuanrity();
        const QString quantityKey = profile_.orderForm.holdingQuantityKey.isEmpty() ? side_.holdingQuantityKey
                                                                                   : profile_.orderForm.holdingQuantityKey;
        quantityTF_->setText(holding.value(quantityKey).toString());
        changeCommodity();
        tools.setFromHoilding(QVariantMap());
    } else if (!last.isEmpty()) {
        if (!table.isEmpty()) {
            info_ = table.first();
            if (Info found = findCommodity(last)) info_ = found;
        }
        openClicked();
        changeCommodity();
    } else if (!info_ && !table.isEmpty()) {
        info_ = table.first();
        if (!handedOver.isEmpty())
            if (Info found = findCommodity(handedOver)) info_ = found;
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
        const int row = commodities().indexOf(info_);
        if (row >= 0) commodityPicker_->selectRow(row, 0, false);
        replaceThread();
    }
}

void M6Trade_OrderCell::VCWillDisappear()
{
    stopThread();
    if (!info_) return;
    const M6Trade_NSUserDefaultsTools tools(profile_);
    const auto m = memory();
    tools.setLastOrderArr(
        M6LastOrders::remember(tools.lastOrderArr(), m ? m->traderID() : QString(), info_->commodityID));
}

void M6Trade_OrderCell::replaceThread()
{
    stopThread();
    const auto m = memory();
    if (!m || !info_) return;
    if (profile_.orderForm.makeQuotationThread) thread_ = profile_.orderForm.makeQuotationThread(m);
    else thread_ = std::make_shared<M6Trade_CommodityQuotationThread>(profile_, m);
    thread_->setObjectName(profile_.module.className(QStringLiteral("CommodityQuotationThread")));
    followCommodity();
    thread_->start();
}

M6Trade_CommodityQuotationThread* M6Trade_OrderCell::quotationThread() const
{
    return qobject_cast<M6Trade_CommodityQuotationThread*>(thread_.get());
}

void M6Trade_OrderCell::followCommodity()
{
    if (!info_) return;
    if (thread_) thread_->setSubject(info_->commodityID);
    if (quoteArea_.show) quoteArea_.show(info_->commodityID);
}

void M6Trade_OrderCell::applyButtons()
{
    const auto m = memory();
    buttons_ = profile_.orderForm.buttons && m ? profile_.orderForm.buttons(*m, side_.side) : M6OrderButtons{};
    submitBtn_->setVisible(buttons_.submit);
    pickBtn_->setVisible(buttons_.pick);
    if (!buttons_.submitTitleKey.isEmpty()) submitBtn_->setTitle(text(buttons_.submitTitleKey));
    layoutViews();
}

void M6Trade_OrderCell::stopThread()
{
    // The thread may sit in a quotation request: it is asked to stop, its transfer
    // cancelled, and joined off the GUI thread.
    RetiredThreads::retire(std::move(thread_));
    thread_.reset();
}

// ---------------------------------------------------------------- commodity and quotation

void M6Trade_OrderCell::changeCommodity(const QString* notifiedCommodityID)
{
    if (notifiedCommodityID) {
        isClear_ = true;
        clear();
        showQuotationLabels(nullptr);
        if (Info found = findCommodity(*notifiedCommodityID)) info_ = found;
    }
    if (!info_) return;
    if (delegateType_ == QLatin1String("2")) searchBSQuanrity();
    commodityTF_->setText(commodityFieldText());
    followCommodity();
    fitLimitButtons();
}

void M6Trade_OrderCell::fitLimitButtons()
{
    if (!info_) return;
    const QString low = fixedDecimals(readNumber(info_->todayLowLimitPrice), 2);
    const QString up = fixedDecimals(readNumber(info_->todayUpLimitPrice), 2);
    lowestBtn_->setTitle(low);
    highestBtn_->setTitle(up);
    layoutViews();
}

void M6Trade_OrderCell::showQuotationLabels(const std::shared_ptr<const M6Trade_CommodityQuotationResponseRecVO>& rec)
{
    const double settlement = info_ ? readNumber(info_->yesterdaySettlePrice) : 0;
    const auto show = [](Label* label, const QPair<QString, QColor>& look) {
        label->setText(look.first);
        label->setTextColor(look.second);
    };
    if (!rec) {
        for (Label* l : {highPriceLabel_, lowPriceLabel_, lastPriceLabel_, chaPriceLabel_}) show(l, {QStringLiteral("--"), Qt::black});
        return;
    }
    show(highPriceLabel_, M6QuoteLook::priceText(rec->maxPrice, settlement));
    show(lowPriceLabel_, M6QuoteLook::priceText(rec->minPrice, settlement));
    show(lastPriceLabel_, M6QuoteLook::priceText(rec->currentPrice, settlement));
    show(chaPriceLabel_, M6QuoteLook::changeText(rec->currentPrice, rec->yesterdaySettlePrice,
                                                 info_ ? info_->yesterdaySettlePrice : QString()));
}

void M6Trade_OrderCell::updataCommodityData(const std::shared_ptr<const ResponseVO>& reply)
{
    const auto quote = std::dynamic_pointer_cast<const M6Trade_CommodityQuotationResponseVO>(reply);
    if (!quote || !quote->resultList || quote->resultList->recs.isEmpty() || !info_) return;
    const auto rec = quote->resultList->recs.first();
    if (!rec || rec->commodityID != info_->commodityID) return;
    showQuotationLabels(rec);
    buyLevels_.clear();
    sellLevels_.clear();
    if (rec->buySellPriceInfoVO) {
        // The best five a side: a sixth level has no caption.
        const auto& levels = rec->buySellPriceInfoVO->buySellPriceInfoArray;
        for (int i = 0; i < levels.size() && i < M6DepthLayout::kMaxLevels; ++i) {
            buyLevels_.append(levels[i]);
            sellLevels_.prepend(levels[i]);
        }
    }
    reloadDepth();
}

void M6Trade_OrderCell::reloadDepth()
{
    isClear_ = false;
    reSetHeight();
    depthTable_->reloadData();
}

// ---------------------------------------------------------------- heights and layout

void M6Trade_OrderCell::reSetHeight()
{
    const M6DepthLayout layout = M6DepthLayout::forLevels(int(buyLevels_.size()));
    depthRowHeight_ = layout.rowHeight;
    // The quote area in its place keeps the panel's fixed height.
    depthBoxHeight_ = quoteArea_.view ? kQuoteAreaHeight : layout.boxHeight;
    layoutViews();
    setHeightForCell();
}

void M6Trade_OrderCell::setHeightForCell()
{
    const qreal depth = kFieldTop + depthBoxHeight_ + 10;
    const qreal fields = ableTradeLabel_->geometry().top() + ableTradeLabel_->height() + submitGap_ + kSubmitHeight + 10;
    cellHeight_ = std::max(depth, fields);
    if (cellHeight_ != tmpHeight_) {
        tmpHeight_ = cellHeight_;
        ModuleNotifications::post(profile_.module, profile_.module.notificationName(side_.refreshName));
    }
}

void M6Trade_OrderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    layoutViews();
}

void M6Trade_OrderCell::layoutViews()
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
    place(openBtn_, left, y, fieldsWidth / 2 - 2, 28);
    place(closeBtn_, left + fieldsWidth / 2 + 2, y, fieldsWidth / 2 - 2, 28);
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

void M6Trade_OrderCell::openClicked()
{
    clear();
    delegateType_ = QStringLiteral("1");
    if (TradeValidatorRules::isDoubleValue(priceTF_->text())) searchBSQuanrity();
    applyMode();
}

void M6Trade_OrderCell::closeClicked()
{
    clear();
    delegateType_ = QStringLiteral("2");
    cmType_ = QStringLiteral("1");
    searchBSQuanrity();
    applyMode();
}

void M6Trade_OrderCell::noFiguer()
{
    cmType_ = QStringLiteral("1");
    applyMode();
}

void M6Trade_OrderCell::assignTime()
{
    cmType_ = QStringLiteral("2");
    applyMode();
}

void M6Trade_OrderCell::assignPrice()
{
    cmType_ = QStringLiteral("3");
    applyMode();
}

void M6Trade_OrderCell::applyMode()
{
    const bool opening = delegateType_ != QLatin1String("2");
    openBtn_->setBackgroundColor(opening ? kPressed : kUnpressed);
    closeBtn_->setBackgroundColor(opening ? kUnpressed : kPressed);
    const int pressed = cmType_ == QLatin1String("2") ? 1 : cmType_ == QLatin1String("3") ? 2 : 0;
    const Bundle bundle = profile_.module.bundle();
    for (int i = 0; i < modeBtns_.size(); ++i) {
        modeBtns_[i]->setVisible(!opening);
        modeBtns_[i]->setSelected(i == pressed);
        modeBtns_[i]->setImage(bundle.image(i == pressed ? QStringLiteral("assign_press.png") : QStringLiteral("assign_normal.png")));
    }
    assignPriceBox_->setVisible(!opening && pressed == 2);
    assignTypeBox_->setVisible(!opening && pressed == 1);
    assignTypeImage_->setVisible(!opening && pressed == 1);
    submitGap_ = opening ? 4 : pressed == 0 ? 35 : 70;
    ableTradeLabel_->setText(text(opening ? QStringLiteral("ableSettleBasis1") : QStringLiteral("ableSettleBasis2")));
    layoutViews();
    setHeightForCell();
}

// ---------------------------------------------------------------- values

void M6Trade_OrderCell::clear()
{
    keypad_->setStorehouseNumber(0);
    priceTF_->clear();
    quantityTF_->clear();
    assignPriceTF_->clear();
    ableLabel_->setText(QString());
}

void M6Trade_OrderCell::lowestBtnClicked()
{
    if (lowestBtn_->title().isEmpty()) return;
    priceTF_->setText(lowestBtn_->title());
    searchBSQuanrity();
}

void M6Trade_OrderCell::highestBtnClicked()
{
    if (highestBtn_->title().isEmpty()) return;
    priceTF_->setText(highestBtn_->title());
    searchBSQuanrity();
}

void M6Trade_OrderCell::reduceQuantity()
{
    quantityTF_->setText(OrderInputFilter::quantityDown(quantityTF_->text()));
}

void M6Trade_OrderCell::addQuantity()
{
    quantityTF_->setText(OrderInputFilter::quantityUp(quantityTF_->text()));
}

void M6Trade_OrderCell::hiddenKeyboard()
{
    for (TextField* f : {priceTF_, commodityTF_, quantityTF_, assignPriceTF_}) InputViews::resignFirstResponder(f);
}

void M6Trade_OrderCell::depthRowTapped(const IndexPath& indexPath)
{
    const bool sell = indexPath.section == 0;
    const QList<Level>& levels = sell ? sellLevels_ : buyLevels_;
    if (indexPath.row < 0 || indexPath.row >= levels.size()) return;
    const QString price = sell ? levels[indexPath.row]->sellPrice : levels[indexPath.row]->buyPrice;
    if (price.isEmpty() || readNumber(price) == 0) return;
    priceTF_->setText(price);
    searchBSQuanrity();
    hiddenKeyboard();
}

// ---------------------------------------------------------------- requests

void M6Trade_OrderCell::searchBSQuanrity()
{
    const auto m = memory();
    if (!m || !info_ || !m->session()->httpTrade) return;
    // Where the server answers an open order's quantity by its price, there is nothing to
    // ask before a price is typed.
    if (profile_.orderForm.openQuantityNeedsPrice && delegateType_ != QLatin1String("2")
        && (priceTF_->text().isEmpty() || readNumber(priceTF_->text()) == 0))
        return;
    auto request =
        profile_.makeRecord<M6Trade_OrderReferenceQuantityRequestVO>(QStringLiteral("OrderReferenceQuantityRequestVO"));
    request->userID = m->traderID();
    request->commodityID = info_->commodityID;
    request->buySellDirection = side_.sign;
    request->contractTransferSign = delegateType_;
    request->price = priceTF_->text();
    request->sessionID = m->sessionID();
    // Sent without waiting; only the latest query's answer is shown, so an earlier one
    // that arrives late never overwrites it.
    const quint64 query = ++quantityQuery_;
    ++quantityQueriesOut_;
    QPointer<M6Trade_OrderCell> self(this);
    m->httpTrade()->sendAsync<M6Trade_OrderReferenceQuantityResponseVO>(
        std::shared_ptr<const M6Trade_OrderReferenceQuantityRequestVO>(std::move(request)), LifetimeGuard(this),
        [self, query](TypedReply<M6Trade_OrderReferenceQuantityResponseVO> reply) {
            if (!self) return;
            --self->quantityQueriesOut_;
            if (query != self->quantityQuery_) return;
            if (reply.ok()) self->showQuantity(*reply.reply);
            else self->didFailWithError(*reply.error);
        });
}

void M6Trade_OrderCell::showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& reply)
{
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    if (code < 0) {
        ableLabel_->setText(QString());
        hiddenKeyboard();
    } else {
        const QString quantity = reply.result ? reply.result->referenceQuantity : QString();
        ableLabel_->setText(quantity);
        keypad_->setStorehouseNumber(parseLenientInt64(quantity));
    }
}

M6OrderTicket M6Trade_OrderCell::ticket() const
{
    M6OrderTicket t;
    t.commodityText = commodityTF_->text();
    t.price = priceTF_->text();
    t.quantity = quantityTF_->text();
    t.assignedPrice = assignPriceTF_->text();
    t.opening = delegateType_ != QLatin1String("2");
    t.closeMode = cmType_;
    t.assignedTime = assignType_;
    return t;
}

void M6Trade_OrderCell::showAlert(const QString& message) const
{
    if (message.isEmpty()) return;
    auto* alert = new AlertController(text(QStringLiteral("promptInfo")), message);
    alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert, true);
}

void M6Trade_OrderCell::submitOrderClicked()
{
    confirmAndSend(QStringLiteral("1"));
}

void M6Trade_OrderCell::buttonPickUpBillClicked()
{
    confirmAndSend(QStringLiteral("2"));
}

void M6Trade_OrderCell::confirmAndSend(const QString& orderMode)
{
    if (orderLock_.isLocked()) return;   // one order at a time
    InputViews::endEditing(this);
    hiddenKeyboard();
    const QStringList directFirm = directFirmBreedArray_;
    const QString failure = M6OrderRules::firstFailure(side_.side, ticket(), info_.get(), directFirm);
    if (!failure.isEmpty()) {
        showAlert(text(failure));
        return;
    }
    QPointer<M6Trade_OrderCell> self(this);
    const auto confirm = [self, orderMode] {
        if (self) self->submitOrder(orderMode);
    };
    const bool opening = delegateType_ != QLatin1String("2");
    auto* card = orderMode == QLatin1String("2")
                     ? M6OrderRules::pickConfirmation(profile_.module.bundle(), *info_, quantityTF_->text(),
                                                      priceTF_->text(), confirm)
                     : M6OrderRules::confirmation(profile_.module.bundle(), side_.side, opening, *info_,
                                                  quantityTF_->text(), priceTF_->text(), confirm);
    MainWindow* window = MainWindow::keyWindow();
    if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(card, false);
}

void M6Trade_OrderCell::submitOrder(const QString& orderMode)
{
    if (orderLock_.isLocked()) return;
    const auto m = memory();
    if (!m || !info_ || !m->session()->httpTrade) return;
    auto request = profile_.makeRecord<M6Trade_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    request->userID = m->traderID();
    request->sessionID = m->sessionID();
    M6OrderTicket t = ticket();
    // Only a market whose order carries a mode says which kind of order it is.
    if (profile_.orderForm.buttons) t.orderMode = orderMode;
    M6OrderRules::fillOrderRequest(*request, side_.side, t, info_->commodityID);
    submitTypeString_ = orderMode;
    // Out without waiting; the form stays locked (and busy) until this order's own
    // outcome, whatever else replies first. A tap while it is out sends nothing.
    QPointer<M6Trade_OrderCell> self(this);
    orderLock_.send<M6Trade_OrderSubmitResponseVO>(
        *m->httpTrade(), std::shared_ptr<const M6Trade_OrderSubmitRequestVO>(std::move(request)), LifetimeGuard(this),
        [self](TypedReply<M6Trade_OrderSubmitResponseVO> reply) {
            if (!self) return;
            if (reply.ok()) self->orderAnswered(*reply.reply);
            else self->orderFailed(*reply.error);
        });
}

void M6Trade_OrderCell::orderAnswered(const M6Trade_OrderSubmitResponseVO& order)
{
    const qint64 code = order.result ? order.result->retCode() : 0;
    if (code < 0) {
        M6Trade_SystemTools(profile_).processErrorResponse(&order, code, order.result ? order.result->retMessage : QString());
        return;
    }
    ModuleNotifications::post(profile_.module, profile_.module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(this));
    // A quantity asked before the order was accepted no longer holds: its late answer is
    // dropped, and the quantity is asked again when the trader closes the alert.
    ++quantityQuery_;
    ableLabel_->setText(QString());
    const bool pick = submitTypeString_ == QLatin1String("2") && !profile_.orderForm.pickSuccessKey.isEmpty();
    const QString success = text(pick ? profile_.orderForm.pickSuccessKey : QStringLiteral("orderSuccess"));
    auto* alert = new AlertController(text(QStringLiteral("promptInfo")), success);
    QPointer<M6Trade_OrderCell> self(this);
    const QString refresh = profile_.module.notificationName(side_.refreshName);
    alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, refresh, module = profile_.module](AlertAction*) {
                         if (self) self->searchBSQuanrity();
                         ModuleNotifications::post(module, refresh);
                     });
    AlertController::presentOnKeyWindow(alert, true);
    clear();
}

void M6Trade_OrderCell::orderFailed(const QorvError& error)
{
    if (!InFlightLock::outcomeUnknown(error)) {
        didFailWithError(error);
        return;
    }
    // The order went out and its answer was lost: it may stand. Never a retry invitation;
    // the lists that show orders query again, and so does this form's quantity.
    InFlightLock::reportUnknownOutcome(error, profile_.module, objectName(), QStringLiteral("broadcast_order"), this,
                                       [&](const QString& text) { M6Trade_SystemTools(profile_).processNSError(&error, text); });
    searchBSQuanrity();
}

void M6Trade_OrderCell::showBusy()
{
    if (!busy_) busy_ = ProgressHUD::showLoading(this);
    setEnabled(false);
}

void M6Trade_OrderCell::hideBusy()
{
    if (busy_) busy_->deleteLater();
    busy_.clear();
    setEnabled(true);
}

bool M6Trade_OrderCell::isBusy() const
{
    return !busy_.isNull();
}

void M6Trade_OrderCell::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    // The form's requests come back to callbacks of their own; a reply through the
    // delegate is a quantity at most, and never touches the order lock.
    if (const auto q = std::dynamic_pointer_cast<M6Trade_OrderReferenceQuantityResponseVO>(responseVO)) showQuantity(*q);
}

void M6Trade_OrderCell::didFailWithError(const QorvError& error)
{
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    M6Trade_SystemTools(profile_).processNSError(&error, message);
}

// ---------------------------------------------------------------- pickers

int M6Trade_OrderCell::numberOfRowsInComponent(PickerView* picker, int)
{
    return View::tag(picker) == 1 ? int(commodities().size()) : 2;
}

QString M6Trade_OrderCell::titleForRow(PickerView* picker, int row, int)
{
    if (View::tag(picker) == 2) return text(row == 0 ? QStringLiteral("assignToday") : QStringLiteral("assignHistory"));
    const QList<Info> table = commodities();
    if (row < 0 || row >= table.size()) return QString();
    return QStringLiteral("%1(%2)").arg(table[row]->commodityID, table[row]->commodityName);
}

void M6Trade_OrderCell::didSelectRow(PickerView* picker, int row, int)
{
    if (View::tag(picker) == 2) {
        assignType_ = row == 0 ? 1 : 2;
        assignTypeTF_->setText(titleForRow(picker, row, 0));
        return;
    }
    const QList<Info> table = commodities();
    if (row < 0 || row >= table.size()) return;
    info_ = table[row];
    clear();
    changeCommodity();
}

// ---------------------------------------------------------------- depth table

int M6Trade_OrderCell::numberOfRowsInSection(TableView*, int section)
{
    return int(section == 0 ? sellLevels_.size() : buyLevels_.size());
}

QWidget* M6Trade_OrderCell::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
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
    const QList<Level>& levels = sell ? sellLevels_ : buyLevels_;
    const Level level = levels.value(indexPath.row);
    const qreal w = table->width();
    auto* caption = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* price = static_cast<Label*>(View::viewWithTag(cell, 2));
    auto* quantity = static_cast<Label*>(View::viewWithTag(cell, 3));
    caption->setText(text(M6DepthLayout::captionKey(sell, indexPath.row, int(levels.size()))));

    const double settlement = info_ ? readNumber(info_->yesterdaySettlePrice) : 0;
    const QString p = level ? (sell ? level->sellPrice : level->buyPrice) : QString();
    const QString q = level ? (sell ? level->sellQuantity : level->buyQuantity) : QString();
    const bool showPrice = !p.isEmpty() && readNumber(p) != 0 && !isClear_;
    price->setText(showPrice ? p : QStringLiteral("--"));
    price->setTextColor(showPrice ? M6QuoteLook::priceColour(readNumber(p), settlement) : QColor(Qt::black));
    const bool showQuantity = !q.isEmpty() && parseLenientInt64(q) != 0 && !isClear_;
    quantity->setText(showQuantity ? QString::number(parseLenientInt64(q)) : QStringLiteral("--"));
    quantity->setTextColor(showQuantity ? M6QuoteLook::priceColour(readNumber(p), settlement) : QColor(Qt::black));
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

void M6Trade_OrderCell::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    depthRowTapped(indexPath);
}

} // namespace qorv
