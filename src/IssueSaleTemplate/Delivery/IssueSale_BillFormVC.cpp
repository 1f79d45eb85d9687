/*
 * Runs the form on which a trader applies to deliver or transfer held goods; Hooks supplies the
 * roles, texts and checks that differ. The holdings' reply fills the pickers, and choosing a
 * commodity sets chosen_, asks for its unit and, for a delivery, its warehouses. Submitting passes
 * through validateForm, a quotation where one is configured, confirm and then
 * getBillLoadingRegister, which holds lock_ until the send settles. Replies arrive after the form
 * may have changed, so the unit and warehouse handlers compare the commodity they asked for with
 * chosen_ before writing.
 */
#include "IssueSaleTemplate/Delivery/IssueSale_BillFormVC.h"

#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"

#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QResizeEvent>

namespace qorv {

namespace {

// One format serves the server's day, the date picker's output and the date field when it is read
// back; the three must agree or the parsing in minimumDate and textFieldDidBeginEditing yields an
// invalid date.
const QString kBillDateFormat = QStringLiteral("yyyy-MM-dd");

// The unit of a commodity in the session's table; 0 for one it lacks.
qint64 billFormTableUnit(const IssueSaleProfile& profile, const QString& commodityID)
{
    const auto memory = IssueSale_MemoryData::existingFor(profile);
    if (!memory) return 0;
    const auto dic = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    const auto row = dic ? dic->value(commodityID) : nullptr;
    // A unit that does not read as a whole number ends as 0, the same as a missing row, so callers
    // see one value for "unit not known".
    return row ? IssueSaleNumber::quantity64(row->unit).whole().value_or(0) : 0;
}

// What a warehouse holds as a limit: unknown when its quantity did not read (shown "--",
// not checked here: the centre checks), never a quantity made up.
std::optional<qint64> warehouseLimit(const IssueSale_FirmHoldingWarehouseQueryInfo& warehouse)
{
    return warehouse.wareHouseQuantityValue().whole();
}

} // namespace

// Sets the hooks for a delivery, the kind with a warehouse, a delivery date and a quotation by
// TreadeFundRequestVO. Hooks left unset here, such as fillQuote or afterSuccess, make the form
// take its built-in path.
IssueSale_BillFormVC::Hooks IssueSale_BillFormVC::deliveryHooks()
{
    Hooks h;
    h.kind = Kind::Delivery;
    h.holdingsRole = QStringLiteral("FirmHoldingCommodityQueryRequestVO");
    h.warehouseRole = QStringLiteral("FirmHoldingWarehouseQueryRequestVO");
    h.quoteRole = QStringLiteral("TreadeFundRequestVO");
    h.applyRole = QStringLiteral("BillLoadingRegisterRequestVO");
    h.successNotification = QStringLiteral("broadcast_bill_status");
    h.resetNotification = QStringLiteral("broadcast_bill_cancel");
    h.successFallbackKey = QStringLiteral("subRegisterBill_ok");
    h.noHoldingsText = QStringLiteral("没有持仓量");
    h.placeholder = [](const IssueSale_BillFormVC& form, std::optional<qint64> maximum) {
        return QStringLiteral("%1:%2").arg(form.text(QStringLiteral("billRegister_hold_rete")), issueSaleBillBoundText(maximum));
    };
    h.overlayLines = [](const IssueSale_BillFormVC& form, const ResponseVO& quote) {
        // A reply of another type, or one without a result record, leaves the four amounts blank
        // while the page still shows the goods, which come from the form and not from the reply.
        const auto* reply = dynamic_cast<const IssueSale_TreadeFundResponseVO*>(&quote);
        const auto result = reply ? reply->result : nullptr;
        const auto amount = [&](QString IssueSale_TreadeFundResponseVOResult::*m) { return result ? (*result).*m : QString(); };
        return QList<IssueSale_BillAlertVC::Line>{
            {QStringLiteral("commodityID"), QStringLiteral("billCol_commodityID"),
             form.chosenHolding() ? form.chosenHolding()->commodityID : QString()},
            {QStringLiteral("WareHouseID"), QStringLiteral("billCol_warehouseID"),
             form.chosenWarehouse() ? form.chosenWarehouse()->wareHouseID : QString()},
            {QStringLiteral("qurety"), QStringLiteral("billCol_quantity"), form.tx_deliveryQty->text()},
            {QStringLiteral("freezeTreadeFund"), QStringLiteral("billCol_freezeTreadeFund"),
             amount(&IssueSale_TreadeFundResponseVOResult::freezeTreadeFund)},
            {QStringLiteral("freezeHostingFund"), QStringLiteral("billCol_freezeHostingFund"),
             amount(&IssueSale_TreadeFundResponseVOResult::freezeHostingFund)},
            {QStringLiteral("freezeInsuranceFund"), QStringLiteral("billCol_freezeInsuranceFund"),
             amount(&IssueSale_TreadeFundResponseVOResult::freezeInsuranceFund)},
            {QStringLiteral("freezeWareHouseFund"), QStringLiteral("billCol_freezeWareHouseFund"),
             amount(&IssueSale_TreadeFundResponseVOResult::freezeWareHouseFund)},
        };
    };
    h.checks = issueSaleDeliveryChecks();
    return h;
}

std::function<void(IssueSale_BillFormVC&, const QString&, std::function<void(qint64)>)>
IssueSale_BillFormVC::unitByCommodityQuery()
{
    // Meant for the unitOf hook. The callback runs only after a good answer with at least one row;
    // with no session, transport or request, on an error or for an empty list it is not called at
    // all. A caller must therefore set any starting value of unit_ itself and not wait for an
    // answer.
    return [](IssueSale_BillFormVC& form, const QString& commodityID, std::function<void(qint64)> done) {
        const auto memory = IssueSale_MemoryData::existingFor(form.issueProfile());
        if (!memory) return;
        const auto session = memory->session();
        // The worker holds its own shared pointer, so the transport outlives the blocking send
        // even if the session lets go of it meanwhile.
        const std::shared_ptr<HttpTrade> transport = session->tradeHttpTrade;
        auto request =
            form.issueProfile().makeRecord<IssueSale_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
        if (!transport || !request) return;
        request->userID = session->traderID;
        request->commodityID = commodityID;
        request->sessionID = session->sessionText();
        const QPointer<IssueSale_BillFormVC> self(&form);
        // Worked out here because the worker must not touch the form, which belongs to the GUI
        // thread and may be gone by the time an error is logged.
        const QString screenName = form.issueProfile().module.className(QStringLiteral("BillRegisterViewController"));
        // Off the GUI thread: the form stays usable while the trade servlet answers.
        DispatchQueue::global().async([transport, request, self, screenName, done = std::move(done)] {
            const auto reply = transport->sendSync<IssueSale_CommodityQueryResponseVO>(request.get());
            // The answer goes back to the main queue since the callback writes to widgets; the
            // form's pointer is tested there, on the thread that destroys it.
            MainQueue::post([reply, self, screenName, done] {
                if (!reply.ok()) {
                    QORV_LOG_ERROR("%@ occur error=%@", screenName, HttpTrade::errorTextForCode(reply.error->code));
                    return;
                }
                // Transport errors have been dealt with above; this is the servlet's own refusal.
                // A reply without a result record counts as code 0 and goes on to its rows.
                const qint64 code = reply->result ? reply->result->retCode() : 0;
                if (code != 0) {
                    QORV_LOG_ERROR("%@ occur error=%@ retCode=%lld", screenName,
                                   reply->result ? reply->result->retMessage : QString(), static_cast<long long>(code));
                    return;
                }
                const auto rows = reply->resultList ? reply->resultList->commodityQueryArray
                                                    : QList<std::shared_ptr<IssueSale_CommodityQueryInfo>>{};
                // An empty answer keeps the unit known before.
                if (rows.isEmpty() || !self || !done) return;
                // The query named one commodity, so the first row's unit is taken. A unit that
                // does not read is passed on as 0, which replaces the earlier one, unlike an empty
                // answer.
                done(IssueSaleNumber::quantity64(rows.first()->unit).whole().value_or(0));
            });
        });
    };
}

// Sets the hooks for a transfer. No warehouse role is given, because chooseCommodity asks for
// warehouses only for a delivery, and the limit comes from the holding itself.
IssueSale_BillFormVC::Hooks IssueSale_BillFormVC::transferHooks()
{
    Hooks h;
    h.kind = Kind::Transfer;
    h.holdingsRole = QStringLiteral("SubmitApplyRequestVO");
    h.quoteRole = QStringLiteral("SubmitFundRequestVO");
    h.applyRole = QStringLiteral("TransferApplyRequestVO");
    h.successNotification = QStringLiteral("broadcast_bill_changeOwner");
    h.resetNotification = QStringLiteral("broadcast_bill_changeOwner_cancel");
    h.successFallbackKey = QStringLiteral("issuebillCostQuerySuccess");
    h.noHoldingsText = QStringLiteral("没有可过户商品");
    h.placeholder = [](const IssueSale_BillFormVC&, std::optional<qint64> maximum) {
        return QStringLiteral("可过户数:%1").arg(issueSaleBillBoundText(maximum));
    };
    // The value labels carry the same names as on the delivery page, but the amounts come from the
    // reply's put... members; a reply of another type leaves them blank.
    h.overlayLines = [](const IssueSale_BillFormVC& form, const ResponseVO& quote) {
        const auto* reply = dynamic_cast<const IssueSale_SubmitFundResponseVO*>(&quote);
        const auto result = reply ? reply->result : nullptr;
        const auto amount = [&](QString IssueSale_SubmitFundResponseVOResult::*m) { return result ? (*result).*m : QString(); };
        // The trader confirms to whom the goods go as much as which goods and how many.
        return QList<IssueSale_BillAlertVC::Line>{
            {QStringLiteral("commodityID"), QStringLiteral("billCol_commodityID"),
             form.chosenHolding() ? form.chosenHolding()->commodityID : QString()},
            {QStringLiteral("otherID"), QStringLiteral("billCol_otherID"), form.tx_otherID ? form.tx_otherID->text() : QString()},
            {QStringLiteral("qurety"), QStringLiteral("billCol_quantity"), form.tx_deliveryQty->text()},
            {QStringLiteral("freezeTreadeFund"), QStringLiteral("billCol_freezeTreadeFund"),
             amount(&IssueSale_SubmitFundResponseVOResult::putTreadeFund)},
            {QStringLiteral("freezeHostingFund"), QStringLiteral("billCol_freezeHostingFund"),
             amount(&IssueSale_SubmitFundResponseVOResult::putHostingFund)},
            {QStringLiteral("freezeInsuranceFund"), QStringLiteral("billCol_freezeInsuranceFund"),
             amount(&IssueSale_SubmitFundResponseVOResult::putInsuranceFund)},
            {QStringLiteral("freezeWareHouseFund"), QStringLiteral("billCol_freezeWareHouseFund"),
             amount(&IssueSale_SubmitFundResponseVOResult::putWareHouseFund)},
        };
    };
    h.checks = issueSaleTransferChecks();
    return h;
}

// Creates the fields for the kind in hooks_: the warehouse and date exist only for a delivery, the
// counterparty only for a transfer. Code shared by both kinds therefore tests these pointers
// before it uses them. The order of the field calls is the order of the rows on screen.
IssueSale_BillFormVC::IssueSale_BillFormVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), hooks_(std::move(hooks))
{
    const bool delivery = hooks_.kind == Kind::Delivery;
    const auto field = [this](TextField*& out, const char* name, const char* captionKey) {
        out = new TextField(this);
        out->setObjectName(QLatin1String(name));
        auto* caption = new Label(this);
        caption->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
        // The key is kept on the label because the text is looked up later, in viewDidLoad.
        caption->setProperty("captionKey", QLatin1String(captionKey));
        rows_.append({caption, out});
    };
    field(tx_commdityID, "tx_commdityID", "billCol_commodityID");
    field(tx_commdityName, "tx_commdityName", "billCol_commodityName");
    if (delivery) field(tx_warehouse, "tx_warehouse", "billCol_warehouseName");
    else field(tx_otherID, "tx_otherID", "billCol_otherID");
    field(tx_deliveryRate, "tx_deliveryRate", delivery ? "billCol_deliveryRate" : "billCol_transferRate");
    field(tx_deliveryQty, "tx_deliveryQty", "billCol_quantity");
    if (delivery) field(tx_deliveryDate, "tx_deliveryDate", "billCol_deliveryDate");
    label_unit = new Label(this);
    label_unit->setObjectName(QStringLiteral("label_unit"));
    resetButton = new Button(this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    submitButton = new Button(this);
    submitButton->setObjectName(QStringLiteral("submitButton"));
    connect(resetButton, &QAbstractButton::clicked, this, [this] { resetAllTextField(); });
    connect(submitButton, &QAbstractButton::clicked, this, [this] { subRegisterBillClick(); });
    FormKeys::setSubmit(this, submitButton);
    // The submit button follows the lock: disabled from the moment an application takes a ticket
    // until its send settles and gives it back.
    lock_.setOnChange([this](bool locked) { submitButton->setEnabled(!locked); });
}

IssueSale_BillFormVC::~IssueSale_BillFormVC()
{
    // initUI creates these sheets without a parent, so the form deletes them itself. Those a
    // transfer never makes are null, and deleting null does nothing.
    for (QWidget* sheet : std::initializer_list<QWidget*>{pickView_commdityID.data(), pickView_commdityName.data(),
                                                         pickView_warehouse.data(), deliveryDate_dp.data()})
        delete sheet;
}

// Gives the trade day's date text, or an empty string while there is no session memory or no trade
// day; the local clock is never used instead.
QString IssueSale_BillFormVC::nowDateStr() const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto day = memory ? memory->tradeDay() : nullptr;
    return day ? day->nowDateStr : QString();
}

QDateTime IssueSale_BillFormVC::minimumDate() const
{
    // With an empty day text the parse fails and the result is an invalid date and time, not
    // today's.
    return QDateTime(QDate::fromString(nowDateStr(), kBillDateFormat), QTime(0, 0));
}

QString IssueSale_BillFormVC::commodityNameOf(const QString& commodityID) const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto dic = memory ? memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic) : nullptr;
    const auto row = dic ? dic->value(commodityID) : nullptr;
    // The dashes stand for a commodity that the session's table lacks, or for a table not loaded
    // yet, so the name field and the picker row are not left blank.
    return row ? row->commodityName : QStringLiteral("--");
}

// Sets the texts, connects the editing handlers, asks for the holdings and creates the pickers.
// The captions can be filled only here, from the keys the constructor stored.
void IssueSale_BillFormVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("billRegisterTitle")));
    for (const auto& [caption, f] : rows_) caption->setText(text(caption->property("captionKey").toString()));
    submitButton->setBackgroundColor(QColor(233, 48, 56));
    submitButton->setTitleColor(Qt::white);
    submitButton->setTitle(text(QStringLiteral("billSubmit")));
    resetButton->setBackgroundColor(QColor(166, 166, 166));
    resetButton->setTitleColor(Qt::white);
    resetButton->setTitle(text(QStringLiteral("billReset")));
    // The quantity is worked out from the units and the commodity's unit, so the trader cannot
    // edit it.
    tx_deliveryQty->setEnabled(false);
    tx_deliveryRate->setKeyboardType(TextField::KeyboardType::NumberPad);
    // The pickers fill these fields; nothing is typed into them.
    for (TextField* f : {tx_commdityID, tx_commdityName, tx_warehouse, tx_deliveryDate})
        if (f) f->setReadOnly(true);
    for (const auto& [caption, f] : rows_) {
        // The cast holds because the constructor puts nothing but TextField objects into rows_.
        // Widgets of other types belong in extraRows_, which this loop does not visit.
        auto* tf = static_cast<TextField*>(f);
        connect(tf, &TextField::didBeginEditing, this, [this, tf] { textFieldDidBeginEditing(tf); });
        connect(tf, &TextField::didEndEditing, this, [this, tf] { textFieldDidEndEditing(tf); });
    }
    getFirmHoldingAllCommodity();
    initUI();
    // Delivery and transfer listen to different notifications. Receiving one clears whatever is
    // typed and asks for the holdings again.
    ModuleNotifications::observe(issueProfile().module, issueProfile().notificationName(hooks_.resetNotification.toUtf8()),
                                 this, [this](const Notification&) { resetAllTextField(); });
}

void IssueSale_BillFormVC::initUI()
{
    // This method runs again after a successful application, so the sheets of the previous run go
    // first; otherwise each run would leave a set behind, as they have no parent.
    for (QWidget* sheet : std::initializer_list<QWidget*>{pickView_commdityID.data(), pickView_commdityName.data(),
                                                         pickView_warehouse.data(), deliveryDate_dp.data()})
        delete sheet;
    pickView_commdityID = new Util_PickerView;
    pickView_commdityName = new Util_PickerView;
    pickView_warehouse = hooks_.kind == Kind::Delivery ? new Util_PickerView : nullptr;
    for (Util_PickerView* p : {pickView_commdityID.data(), pickView_commdityName.data(), pickView_warehouse.data()})
        if (p) p->setDelegate(this);
    if (hooks_.kind == Kind::Delivery) {
        deliveryDate_dp = new Util_DatePicker(minimumDate(), 1);
        deliveryDate_dp->formatterStr = kBillDateFormat;
        deliveryDate_dp->setDelegate(this);
        resetDeliveryDate();
    }
    addToolbarToKeyboard();
}

// Sets the picker back to the server's day, read again each time since it may not have been known
// when the picker was made. A transfer has no date picker and returns at once.
void IssueSale_BillFormVC::resetDeliveryDate()
{
    if (!deliveryDate_dp) return;
    // No date before the server's: the picker starts there and offers nothing earlier.
    deliveryDate_dp->minDate = minimumDate();
    deliveryDate_dp->date = minimumDate();
}

// Stacks the rows from the top: 36 high with a gap of 10. The six rows of a delivery end at 16 + 6
// × 46 = 292 and the five of a transfer at 246; the extra rows, the unit label and the buttons
// follow from there.
void IssueSale_BillFormVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    int y = 16;
    for (const auto& [caption, f] : rows_) {
        caption->setGeometry(16, y, 110, 36);
        f->setGeometry(130, y, width() - 146, 36);
        y += 46;
    }
    for (const auto& [caption, f] : extraRows_) {
        // A deleted or hidden field takes no space, so the widgets below move up. The change shows
        // once this layout runs again.
        if (!f || f->isHidden()) continue;
        // Two heights are possible: a size hint of 80 gives 72, one of 50 gives 36.
        const int h = qMax(36, f->sizeHint().height() > 60 ? 72 : 36);
        if (caption) caption->setGeometry(16, y, 110, 36);
        f->setGeometry(caption ? 130 : 16, y, caption ? width() - 146 : width() - 32, h);
        y += h + 10;
    }
    label_unit->setGeometry(130, y, width() - 146, 24);
    resetButton->setGeometry(16, y + 40, (width() - 48) / 2, 44);
    submitButton->setGeometry(32 + (width() - 48) / 2, y + 40, (width() - 48) / 2, 44);
}

void IssueSale_BillFormVC::addExtraRow(QWidget* caption, QWidget* field)
{
    // Guarded pointers let the owner delete a row's widgets without telling the form. The caption
    // may be null, in which case the field takes the full width; the row gets its place at the
    // next layout.
    extraRows_.append(qMakePair(QPointer<QWidget>(caption), QPointer<QWidget>(field)));
}

// ---------------------------------------------------------------- holdings and warehouses

void IssueSale_BillFormVC::getFirmHoldingAllCommodity()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = hooks_.holdingsRole;
    call.screen = this;
    // The failure block is empty, so a failed query leaves the holdings and the pickers as they
    // were.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this](const std::shared_ptr<ResponseVO>& reply) {
        QList<Holding> rows;
        // The two replies name the held quantity differently; the field is read by this text, so
        // it must match the role chosen in the hooks.
        const char* goods = hooks_.kind == Kind::Delivery ? "querty" : "applyQuerty";
        for (const auto& row : issueSaleListRows(reply)) {
            if (hooks_.readHolding) rows.append(hooks_.readHolding(*row));
            else {
                Holding h;
                h.commodityID = issueSaleFieldText(*row, "commodityID");
                // A held quantity that does not read is unknown: shown "--" and left to the
                // centre to check, never a quantity made up.
                h.goods = IssueSaleNumber::quantity64(issueSaleFieldText(*row, goods)).whole();
                rows.append(h);
            }
        }
        setHoldings(std::move(rows));
    }, [] {});
}

// Replaces the list and the pickers' data but leaves chosen_ alone: that is a copy, so it stays
// valid when the rows change. An empty list writes the notice into both commodity fields and
// disables them; a later list with rows enables them again.
void IssueSale_BillFormVC::setHoldings(QList<Holding> rows)
{
    holdings_ = std::move(rows);
    if (holdings_.isEmpty()) {
        tx_commdityID->setText(hooks_.noHoldingsText);
        tx_commdityName->setText(hooks_.noHoldingsText);
        lockCommodityFields(true);
    } else {
        lockCommodityFields(false);
    }
    // Both pickers get the IDs in the order of holdings_, so a row number means the same holding
    // in either. The name picker turns its row into a name through util_pickerView_titleForRow.
    QVariantList items;
    for (const Holding& h : holdings_) items.append(h.commodityID);
    for (Util_PickerView* p : {pickView_commdityID.data(), pickView_commdityName.data()})
        if (p) p->setDataArray(items);
}

void IssueSale_BillFormVC::lockCommodityFields(bool locked)
{
    for (TextField* f : {tx_commdityID, tx_commdityName, tx_warehouse, tx_otherID})
        if (f) f->setEnabled(!locked);
}

// Takes a holding and drops what belonged to the one before: units, quantity, placeholders and,
// for a delivery, the warehouses. Then it asks for the unit and the new warehouses, either of
// which may answer first.
void IssueSale_BillFormVC::chooseCommodity(int row)
{
    // The row comes from a picker or a default and may lie outside a list that has since been
    // replaced or emptied.
    if (row < 0 || row >= holdings_.size()) return;
    chosen_ = holdings_.at(row);
    idName_ = row;
    const QString id = chosen_->commodityID;
    tx_commdityID->setText(id);
    tx_commdityName->setText(chosen_->name.isEmpty() ? commodityNameOf(id) : chosen_->name);
    tx_deliveryRate->clear();
    tx_deliveryRate->setPlaceholderText(QString());
    tx_deliveryQty->setText(hooks_.quantityWithoutCount.value_or(QStringLiteral("0")));
    tx_deliveryQty->setPlaceholderText(QString());
    // A transfer's limit is the holding, known now. A delivery's also depends on the warehouse, so
    // its placeholder waits until one is chosen.
    if (hooks_.kind == Kind::Transfer && hooks_.quantityPlaceholder)
        tx_deliveryQty->setPlaceholderText(hooks_.quantityPlaceholder(*this, chosen_->goods));
    // A unit asked at every edit stays until an answer replaces it.
    if (!hooks_.unitOnEveryEdit) unit_ = 0;
    const QPointer<IssueSale_BillFormVC> self(this);
    // Numbers the questions so that only the latest answer counts. Choosing A, B and A again asks
    // 1, 2 and 3: a late answer to 1 matches the commodity but not the number, and is dropped.
    const quint64 asked = ++unitAsked_;
    const auto unitKnown = [self, id, asked](qint64 unit) {
        if (!self || !self->chosen_ || self->chosen_->commodityID != id || self->unitAsked_ != asked) return;
        self->unit_ = unit;
        if (self->hooks_.kind == Kind::Transfer && self->hooks_.placeholder)
            self->tx_deliveryRate->setPlaceholderText(
                self->hooks_.placeholder(*self, issueSaleBillMaximumUnits(self->chosen_->goods, unit)));
    };
    // The holding's own unit comes first, then the hook's query, then the session's table. The
    // first and last call unitKnown at once, so it must work before this method has finished.
    if (chosen_->unit) unitKnown(*chosen_->unit);
    else if (hooks_.unitOf) hooks_.unitOf(*this, id, unitKnown);
    else unitKnown(billFormTableUnit(issueProfile(), id));
    if (hooks_.kind == Kind::Delivery) {
        // The warehouse chosen belongs to the commodity before: it goes now, not when this
        // commodity's warehouses come, so a form sent meanwhile (or after that query failed)
        // never names it.
        forgetWarehouses();
        getFirmHoldingWarehouseByCommodityID(id);
    }
}

// warehouses_ and warehouseHeld_ are parallel lists and are cleared together. warehouse_ goes with
// them, so the default text in the field never stands beside a choice that still counts.
void IssueSale_BillFormVC::forgetWarehouses()
{
    tx_warehouse->setText(text(QStringLiteral("tx_warehouse_defaultText")));
    warehouses_.clear();
    warehouseHeld_.clear();
    warehouse_.reset();
    tx_deliveryQty->setPlaceholderText(QString());
    if (pickView_warehouse) pickView_warehouse->setDataArray({});
}

// Asks for the warehouses of one commodity and fills the picker from the reply. The commodity is
// carried along to recognise a late reply; a failed query leaves the empty state that
// chooseCommodity made.
void IssueSale_BillFormVC::getFirmHoldingWarehouseByCommodityID(const QString& commodityID)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = hooks_.warehouseRole;
    call.arguments = {commodityID};
    call.screen = this;
    IssueSale_FeatureSender::send(
        issueProfile(), std::move(call),
        [this, commodityID](const std::shared_ptr<ResponseVO>& reply) {
            // The list of a commodity no longer chosen lists nothing.
            if (!chosen_ || chosen_->commodityID != commodityID) return;
            // Needed again here: a warehouse picked from an earlier reply for the same commodity
            // would otherwise survive into the new list.
            forgetWarehouses();
            if (hooks_.readWarehouses) {
                for (const Warehouse& w : hooks_.readWarehouses(reply)) {
                    // An entry without a row is left out of both lists, which keeps their
                    // positions equal.
                    if (!w.row) continue;
                    warehouses_.append(w.row);
                    warehouseHeld_.append(w);
                }
            } else if (const auto* issue = dynamic_cast<const IssueSale_FirmHoldingWarehouseQueryResponseVO*>(reply.get());
                       issue && issue->resultList) {
                warehouses_ = issue->resultList->firmHoldingWarehouseQueryArray;
                // One default entry for each row keeps the lists the same length, since heldGoods
                // takes a position found in one and reads the other.
                warehouseHeld_ = QList<Warehouse>(warehouses_.size());
            }
            if (warehouses_.isEmpty()) {
                tx_warehouse->setText(QStringLiteral("没有查询到仓库"));
                tx_warehouse->setEnabled(false);
            } else {
                // Undoes the disabling left by an earlier commodity that had no warehouse.
                tx_warehouse->setEnabled(true);
            }
            QVariantList items;
            for (const auto& w : warehouses_) items.append(w->wareHouseName);
            if (pickView_warehouse) pickView_warehouse->setDataArray(items);
        },
        [] {});
}

// Stores the choice and shows its name only. The limit and the placeholders are worked out when
// editing of the warehouse field ends.
void IssueSale_BillFormVC::chooseWarehouse(int row)
{
    if (row < 0 || row >= warehouses_.size()) return;
    warehouse_ = warehouses_.at(row);
    tx_warehouse->setText(warehouse_->wareHouseName);
}

// ---------------------------------------------------------------- editing

void IssueSale_BillFormVC::textFieldDidBeginEditing(TextField* field)
{
    // The first touch of the field takes the first row, so the picker opens on a value that is
    // already chosen.
    if (field == tx_commdityID && !chosen_ && !holdings_.isEmpty()) chooseCommodity(0);
    if (field && field == tx_warehouse && !warehouse_ && !warehouses_.isEmpty()) chooseWarehouse(0);
    if (field && field == tx_deliveryDate && field->text().isEmpty()) field->setText(nowDateStr());
    const auto open = [this](Util_PickerView* picker, int row) {
        if (!picker || picker->dataArray().isEmpty()) return;
        picker->selectRow = row;
        picker->showInView(nullptr);
    };
    // idName_ is the row last chosen and may lie past the end of a shorter list that came later;
    // the picker then opens at row 0.
    if (field == tx_commdityID) open(pickView_commdityID, idName_ < holdings_.size() ? int(idName_) : 0);
    else if (field == tx_commdityName) open(pickView_commdityName, idName_ < holdings_.size() ? int(idName_) : 0);
    else if (field && field == tx_warehouse)
        open(pickView_warehouse, warehouse_ ? int(warehouses_.indexOf(std::const_pointer_cast<IssueSale_FirmHoldingWarehouseQueryInfo>(warehouse_))) : 0);
    else if (field && field == tx_deliveryDate && deliveryDate_dp) {
        const QDate typed = QDate::fromString(field->text(), kBillDateFormat);
        // Text that does not parse leaves the picker at its present date.
        if (typed.isValid()) deliveryDate_dp->date = QDateTime(typed, QTime(0, 0));
        deliveryDate_dp->show();
    }
    adaptKeyboardHeightByTextField(field);
}

void IssueSale_BillFormVC::textFieldDidEndEditing(TextField* field)
{
    // With this hook the unit is asked again after each field. The commodity and the question's
    // number are checked as in chooseCommodity, and the two share one counter, so a newer question
    // from either makes the older answer void.
    if (hooks_.unitOnEveryEdit && hooks_.unitOf && chosen_) {
        const QPointer<IssueSale_BillFormVC> self(this);
        const QString id = chosen_->commodityID;
        const quint64 asked = ++unitAsked_;
        hooks_.unitOf(*this, id, [self, id, asked](qint64 unit) {
            if (!self || !self->chosen_ || self->chosen_->commodityID != id || self->unitAsked_ != asked) return;
            self->unit_ = unit;
            self->unitChanged();
        });
    }
    // The null test on the field matters in a transfer, where tx_warehouse is null too. With a
    // warehouse chosen, the limit is taken from both the held goods and the warehouse's quantity,
    // then shown in units and, if hooked, in goods.
    if (field && field == tx_warehouse && warehouse_ && chosen_) {
        if (!hooks_.quantityWithoutCount) tx_deliveryQty->setText(QStringLiteral("0"));
        const std::optional<qint64> goods = issueSaleDeliveryGoods(heldGoods(), warehouseLimit(*warehouse_));
        if (hooks_.placeholder)
            tx_deliveryRate->setPlaceholderText(hooks_.placeholder(*this, issueSaleBillMaximumUnits(goods, unit_)));
        if (hooks_.quantityPlaceholder) tx_deliveryQty->setPlaceholderText(hooks_.quantityPlaceholder(*this, goods));
    }
    if (field == tx_deliveryRate) {
        const QString units = tx_deliveryRate->text();
        // Uses the unit known at this moment. If the unit arrives later through an edit's query,
        // unitChanged works the quantity out again.
        if (!units.isEmpty()) tx_deliveryQty->setText(issueSaleM3RegisterQuantity(units, unit_));
        else tx_deliveryQty->setText(quantityWithoutCount());
    }
}

// Tells the goods held: 0 with nothing chosen, no value when the quantity is unknown. The two must
// stay apart, as 0 is a limit and unknown is not. A warehouse that states its own held figure goes
// before the commodity's total.
std::optional<qint64> IssueSale_BillFormVC::heldGoods() const
{
    if (!chosen_) return 0;
    // The search compares pointers, so it finds the chosen row only while the list it came from is
    // in place; otherwise the position is -1 and the commodity's total is used.
    const qsizetype i = warehouse_ ? warehouses_.indexOf(std::const_pointer_cast<IssueSale_FirmHoldingWarehouseQueryInfo>(warehouse_)) : -1;
    if (i >= 0 && i < warehouseHeld_.size() && warehouseHeld_.at(i).tellsHeld) return warehouseHeld_.at(i).held;
    return chosen_->goods;
}

// What the quantity shows while no units are typed: the hook's text if set, else "0" for a
// delivery and nothing for a transfer.
QString IssueSale_BillFormVC::quantityWithoutCount() const
{
    return hooks_.quantityWithoutCount.value_or(hooks_.kind == Kind::Delivery ? QStringLiteral("0") : QString());
}

// Brings the maximum and the quantity in line with a new unit_, without touching the units typed.
// An empty units field leaves the quantity as it is.
void IssueSale_BillFormVC::unitChanged()
{
    if (!chosen_) return;
    if (hooks_.kind == Kind::Transfer) {
        if (hooks_.placeholder)
            tx_deliveryRate->setPlaceholderText(hooks_.placeholder(*this, issueSaleBillMaximumUnits(chosen_->goods, unit_)));
    } else if (warehouse_ && hooks_.placeholder && !tx_deliveryRate->placeholderText().isEmpty()) {
        // Only once the warehouse's maximum shows: the unit changes what it says.
        const std::optional<qint64> goods = issueSaleDeliveryGoods(heldGoods(), warehouseLimit(*warehouse_));
        tx_deliveryRate->setPlaceholderText(hooks_.placeholder(*this, issueSaleBillMaximumUnits(goods, unit_)));
    }
    const QString units = tx_deliveryRate->text();
    if (!units.isEmpty()) tx_deliveryQty->setText(issueSaleM3RegisterQuantity(units, unit_));
}

std::optional<QString> IssueSale_BillFormVC::util_pickerView_titleForRow(Util_PickerView* picker, int row)
{
    // Only the name picker needs a title of its own, because its data are IDs. The row is checked
    // against the current list.
    if (picker == pickView_commdityName.data() && row >= 0 && row < holdings_.size()) {
        const Holding& h = holdings_.at(row);
        return h.name.isEmpty() ? commodityNameOf(h.commodityID) : h.name;
    }
    return std::nullopt;
}

void IssueSale_BillFormVC::util_pickerView(Util_PickerView* picker, int selectRow, const QString&)
{
    if (picker == pickView_commdityID.data() || picker == pickView_commdityName.data()) {
        chooseCommodity(selectRow);
        InputViews::resignFirstResponder(picker == pickView_commdityID.data() ? tx_commdityID : tx_commdityName);
    } else if (picker == pickView_warehouse.data()) {
        chooseWarehouse(selectRow);
        // Called directly because chooseWarehouse does not work out the limits; without it the
        // placeholders would still speak of the previous warehouse.
        textFieldDidEndEditing(tx_warehouse);
        InputViews::resignFirstResponder(tx_warehouse);
    }
}

void IssueSale_BillFormVC::util_datePicker(Util_DatePicker*, const QString& resultDate)
{
    if (tx_deliveryDate) tx_deliveryDate->setText(resultDate);
    InputViews::resignFirstResponder(tx_deliveryDate);
}

// ---------------------------------------------------------------- submission

bool IssueSale_BillFormVC::validateForm()
{
    // Ends editing before anything is read, so that the field still being typed in has passed
    // through textFieldDidEndEditing and the quantity follows it.
    InputViews::endEditing(this);
    recoverViewFrame();
    IssueSaleBillFormInput in;
    in.commodityID = tx_commdityID->text();
    in.commodityName = tx_commdityName->text();
    if (tx_warehouse) in.warehouse = tx_warehouse->text();
    // The field's text cannot tell this, as it also holds the default prompt or the notice that no
    // warehouse was found. rowChosen does the same for the commodity fields, which may hold the
    // no-holdings notice.
    in.warehouseChosen = warehouse_ != nullptr;
    if (tx_otherID) in.counterparty = tx_otherID->text();
    in.rowChosen = chosen_.has_value();
    in.units = tx_deliveryRate->text();
    if (tx_deliveryDate) in.date = tx_deliveryDate->text();
    // The limit is the held goods if the hook says so, else the warehouse's quantity for a
    // delivery and the holding's for a transfer. With nothing chosen it is 0; an unreadable
    // quantity gives no value.
    if (hooks_.limitByHolding) in.limit = heldGoods();
    else in.limit = hooks_.kind == Kind::Delivery ? (warehouse_ ? warehouseLimit(*warehouse_) : 0)
                                                  : (chosen_ ? chosen_->goods : std::optional<qint64>(0));
    in.today = nowDateStr();
    if (chosen_) in.earliestDate = chosen_->earliestDate;
    // The result is the bundle key of the message, empty when the checks pass. The hook's further
    // checks run only then, so the trader sees one message at a time.
    QString failed = issueSaleBillFailedCheck(hooks_.checks, in);
    if (failed.isEmpty() && hooks_.moreChecks) failed = hooks_.moreChecks(*this);
    if (failed.isEmpty()) return true;
    IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
    return false;
}

void IssueSale_BillFormVC::subRegisterBillClick()
{
    // The disabled button stops clicks; this also stops a direct call while an application is
    // under way.
    if (lock_.isLocked()) return;
    if (!validateForm()) return;
    if (hooks_.quoteRole.isEmpty()) {
        // Drops an earlier quotation, so the apply hook receives null and not amounts that belong
        // to another form.
        quote_.reset();
        confirm(hooks_.confirmLines ? hooks_.confirmLines(*this) : QList<IssueSale_BillAlertVC::Line>{});
        return;
    }
    std::shared_ptr<RequestVO> quote;
    IssueSale_FeatureSender::Call call;
    call.requestRole = hooks_.quoteRole;
    call.screen = this;
    if (hooks_.fillQuote) {
        auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), hooks_.quoteRole);
        if (request) hooks_.fillQuote(*this, *request);
        call.request = request;
    } else if (hooks_.kind == Kind::Delivery) {
        auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), hooks_.quoteRole);
        if (auto* fund = dynamic_cast<IssueSale_TreadeFundRequestVO*>(request.get())) {
            // chosen_ and warehouse_ are used without a test, so the delivery checks have to
            // refuse a form that lacks either.
            fund->commodityID = chosen_->commodityID;
            fund->wareHouseID = warehouse_->wareHouseID;
            // The request gets the units typed by the trader, not the quantity worked out from
            // them; the application sends the same field.
            fund->waerQuerty = tx_deliveryRate->text();
            fund->getDate = tx_deliveryDate->text();
        }
        call.request = request;
    } else {
        call.arguments = {chosen_->commodityID, tx_deliveryRate->text()};
    }
    // The delivery's quotation has no failure block: the error tool shows the failure.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call),
                                  [this](const std::shared_ptr<ResponseVO>& reply) { showQuote(reply); });
}

void IssueSale_BillFormVC::showQuote(const std::shared_ptr<ResponseVO>& reply)
{
    if (!reply) return;
    // Kept until the trader confirms, when getBillLoadingRegister hands it to the apply hook.
    quote_ = reply;
    confirm(hooks_.overlayLines ? hooks_.overlayLines(*this, *reply) : QList<IssueSale_BillAlertVC::Line>{});
}

// Shows the lines as a plain alert or as an overlay page; both lead to getBillLoadingRegister. The
// guarded pointer covers a form destroyed while the question is still open.
void IssueSale_BillFormVC::confirm(const QList<IssueSale_BillAlertVC::Line>& lines)
{
    const QPointer<IssueSale_BillFormVC> self(this);
    if (hooks_.confirmsByAlert) {
        QString message;
        for (const auto& line : lines) message += text(line.captionKey) + line.value + QLatin1Char('\n');
        IssueSale_ProcessErrorTool(issueProfile()).confirmAction(message, [self] {
            if (self) self->getBillLoadingRegister();
        }, text(hooks_.confirmTitleKey));
        return;
    }
    auto* page = new IssueSale_BillAlertVC(issueProfile().module.bundle(), lines);
    page->setObjectName(hooks_.kind == Kind::Delivery ? QStringLiteral("billRegisterAlert")
                                                      : QStringLiteral("changeBillOwnerAlert"));
    page->setPromiseBlock([self] {
        if (self) self->getBillLoadingRegister();
    });
    overlay_ = page;
    page->showOver(this);
}

void IssueSale_BillFormVC::getBillLoadingRegister()
{
    // The form may have been reset while the confirmation was open, for instance by the reset
    // notification; then there is nothing to apply for.
    if (!chosen_) return;
    // Taken before the request is made, so a second confirmation finds the lock held and returns.
    // From here each way out must release the ticket: directly if no request was made, else when
    // the send settles.
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), hooks_.applyRole);
    // The request's actual type decides which fields are filled, not the kind of form. A request
    // of a third type passes both casts empty and relies on the fillApply hook.
    if (auto* apply = dynamic_cast<IssueSale_BillLoadingRegisterRequestVO*>(request.get())) {
        apply->commodityID = chosen_->commodityID;
        apply->wareHouseID = warehouse_ ? warehouse_->wareHouseID : QString();
        apply->deliveryRecords = tx_deliveryRate->text();
        apply->deliveryDate = tx_deliveryDate ? tx_deliveryDate->text() : QString();
    } else if (auto* transfer = dynamic_cast<IssueSale_TransferApplyRequestVO*>(request.get())) {
        transfer->commodityID = chosen_->commodityID;
        transfer->quantity = tx_deliveryRate->text();
        transfer->activityPeopleID = tx_otherID ? tx_otherID->text() : QString();
        transfer->activityPeopleType = QStringLiteral("");
    }
    // Runs last, so a hook can overwrite the values set above. The quotation is null when the form
    // has no quote role.
    if (request && hooks_.fillApply) hooks_.fillApply(*this, *request, quote_.get());
    if (!request) {
        lock_.release(*ticket);
        return;
    }
    IssueSale_FeatureSender::Call call;
    call.requestRole = hooks_.applyRole;
    call.request = request;
    call.screen = this;
    call.settled = [this, t = *ticket] { lock_.release(t); };
    // An application that may stand leaves nothing behind to be sent a second time.
    call.outcomeUnknown = [this] { resetAllTextField(); };
    // The trader hears of the application and the bill lists ask again even after leaving the form.
    if (!hooks_.successNotification.isEmpty())
        call.successNotifications = {issueProfile().notificationName(hooks_.successNotification.toUtf8())};
    // Captures copies and not the form, because the message may be wanted after the form has gone.
    call.told = [fromReply = hooks_.successShowsReplyMessage,
                 fallback = text(hooks_.successFallbackKey)](const ResponseVO& reply) {
        const Field* f = reply.fieldTable().find(QStringLiteral("RESULT"));
        const auto* result =
            f ? dynamic_cast<const ResponseResultVO*>(f->record(const_cast<ResponseVO&>(reply), false)) : nullptr;
        // The centre's own message is shown only if the hook asks for it and the reply carries a
        // text; otherwise the fallback read from the bundle is used.
        const bool replied = fromReply && result && !result->retMessage.isEmpty();
        return IssueSale_FeatureSender::Call::Told{replied ? result->retMessage : fallback, {}};
    };
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this](const std::shared_ptr<ResponseVO>&) {
        // This hook replaces the refresh below entirely; a screen that sets it must clear the form
        // itself if it wants that.
        if (hooks_.afterSuccess) {
            hooks_.afterSuccess(*this);
            return;
        }
        getFirmHoldingAllCommodity();
        initUI();
        resetAllTextField();
    }, [] {});
}

// Returns the form to its state before any choice and asks for the holdings anew. lock_ is left
// alone, so an application still under way keeps its ticket until its send settles.
void IssueSale_BillFormVC::resetAllTextField()
{
    // Comes first because ending an edit can write a quantity or a placeholder, which would
    // otherwise land in the cleared form.
    InputViews::endEditing(this);
    recoverViewFrame();
    getFirmHoldingAllCommodity();
    for (TextField* f : {tx_commdityID, tx_commdityName, tx_otherID, tx_deliveryRate, tx_warehouse, tx_deliveryDate})
        if (f) f->clear();
    tx_deliveryRate->setPlaceholderText(QString());
    tx_deliveryQty->setPlaceholderText(QString());
    tx_deliveryQty->setText(quantityWithoutCount());
    label_unit->setText(QString());
    // With no commodity chosen, unit answers and warehouse lists still on their way fail their
    // checks and are dropped.
    chosen_.reset();
    warehouse_.reset();
    warehouses_.clear();
    warehouseHeld_.clear();
    unit_ = 0;
    if (pickView_warehouse) pickView_warehouse->setDataArray({});
    resetDeliveryDate();
    // Runs last, so the hook finds the form already cleared and its own texts are not wiped.
    if (hooks_.afterReset) hooks_.afterReset(*this);
}

} // namespace qorv
