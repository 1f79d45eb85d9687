#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"

#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QFontMetrics>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

namespace qorv {

namespace {

const char* const kBillChanged = "broadcast_bill_status";

void styleButtons(Button* positive, Button* reset, const QString& positiveTitle, const QString& resetTitle)
{
    positive->setBackgroundColor(QColor(233, 48, 56));
    positive->setTitleColor(Qt::white);
    positive->setTitle(positiveTitle);
    reset->setBackgroundColor(QColor(166, 166, 166));
    reset->setTitleColor(Qt::white);
    reset->setTitle(resetTitle);
}

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A bill form's request goes out with the form locked and its busy mark up until the request's
// own outcome; on success the bill list hears of the change and the trader is told, even once
// the form has gone; the form, while it shows, empties and the alert's button takes it away.
// An answer lost after the request went out whole may hide a change the server made: the
// trader is told the outcome is unknown, the bill list asks again, and the form empties what
// a second tap would send again (Form::clearResend), so that tap sends nothing.
template <typename Form>
void sendBillForm(Form* form, InFlightLock& lock, InFlightLock::Ticket ticket, const QString& role,
                  decltype(IssueSale_FeatureSender::Call::request) request, const QString& successKey)
{
    const IssueSaleProfile& profile = form->issueProfile();
    IssueSale_FeatureSender::Call call;
    call.requestRole = role;
    call.request = std::move(request);
    call.screen = form;
    call.settled = [form, &lock, ticket] {
        lock.release(ticket);
        form->hideActivityIndicatorView();
    };
    call.successNotifications = {profile.notificationName(kBillChanged)};
    call.outcomeUnknown = [form] { form->clearResend(); };
    const QPointer<Form> self(form);
    call.told = [self, message = form->text(successKey)](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, [self] {
                                                       if (self && self->navigationController())
                                                           self->navigationController()->popViewController(true);
                                                   }};
    };
    form->showActivityIndicatorView();
    IssueSale_FeatureSender::send(profile, std::move(call),
                                  [form](const std::shared_ptr<ResponseVO>&) { form->resetAllTextField(); }, [] {});
}

} // namespace

// ---------------------------------------------------------------- password

IssueSaleM3_BillPasswordVC::IssueSaleM3_BillPasswordVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
    label_billID = named<Label>(this, "label_billID");
    tx_password = named<TextField>(this, "tx_password");
    tx_password_sure = named<TextField>(this, "tx_password_sure");
    resetButton = named<Button>(this, "resetButton");
    submitButton = named<Button>(this, "submitButton");
    connect(resetButton, &QAbstractButton::clicked, this, [this] { resetAllTextField(); });
    connect(submitButton, &QAbstractButton::clicked, this, [this] { subRegisterBillClick(); });
    FormKeys::setSubmit(this, submitButton);
    lock_.setOnChange([this](bool locked) { submitButton->setEnabled(!locked); });
}

void IssueSaleM3_BillPasswordVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("setBillPasswordTitle")));
    label_billID->setText(billID);
    for (TextField* f : {tx_password, tx_password_sure}) f->setEchoMode(QLineEdit::Password);
    tx_password->setPlaceholderText(text(QStringLiteral("setBillPassword_placeholder")));
    tx_password_sure->setPlaceholderText(text(QStringLiteral("setBillPassword_sure_placeholder")));
    styleButtons(submitButton, resetButton, text(QStringLiteral("billSubmit")), text(QStringLiteral("billReset")));
}

void IssueSaleM3_BillPasswordVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    int y = 16;
    for (QWidget* w : std::initializer_list<QWidget*>{label_billID, tx_password, tx_password_sure}) {
        w->setGeometry(16, y, width() - 32, 36);
        y += 46;
    }
    resetButton->setGeometry(16, y + 10, (width() - 48) / 2, 44);
    submitButton->setGeometry(32 + (width() - 48) / 2, y + 10, (width() - 48) / 2, 44);
}

bool IssueSaleM3_BillPasswordVC::validateForm()
{
    InputViews::endEditing(this);
    const QString failed = issueSaleM3BillPasswordCheck(tx_password->text(), tx_password_sure->text());
    if (failed.isEmpty()) return true;
    IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
    return false;
}

void IssueSaleM3_BillPasswordVC::subRegisterBillClick()
{
    if (lock_.isLocked() || !validateForm()) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("ChangeBillPasswordRequestVO"));
    auto* change = dynamic_cast<IssueSaleM3_ChangeBillPasswordRequestVO*>(request.get());
    if (!change) return;
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    change->billID = billID;
    change->password = tx_password->text();   // as typed: the server compares it so
    sendBillForm(this, lock_, *ticket, QStringLiteral("ChangeBillPasswordRequestVO"), request, QStringLiteral("setBillPassword_ok"));
}

void IssueSaleM3_BillPasswordVC::resetAllTextField()
{
    tx_password->clear();
    tx_password_sure->clear();
}

void IssueSaleM3_BillPasswordVC::clearResend()
{
    // Both copies of the password: the change may stand.
    resetAllTextField();
}

// ---------------------------------------------------------------- owner change

IssueSaleM3_BillOwnerVC::IssueSaleM3_BillOwnerVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
    tx_billID = named<TextField>(this, "tx_billID");
    tx_password = named<TextField>(this, "tx_password");
    bt_reset = named<Button>(this, "bt_reset");
    bt_select = named<Button>(this, "bt_select");
    subView = named<QWidget>(this, "subView");
    label_billID = named<Label>(subView, "label_billID");
    label_commodityID = named<Label>(subView, "label_commodityID");
    label_commodityName = named<Label>(subView, "label_commodityName");
    label_warehouseName = named<Label>(subView, "label_warehouseName");
    label_firmID = named<Label>(subView, "label_firmID");
    label_firmName = named<Label>(subView, "label_firmName");
    label_deliverQuantity = named<Label>(subView, "label_deliverQuantity");
    bt_changeBillOwner = named<Button>(subView, "bt_changeBillOwner");
    // A bare column of figures left the trader to guess which was the owner and which the
    // quantity: each detail has its caption.
    for (Label* value : labels()) {
        auto* caption = new Label(subView);
        caption->setObjectName(value->objectName() + QStringLiteral("Caption"));
        caption->setTextColor(QColor(120, 120, 120));
        captions_.insert(value, caption);
    }
    connect(bt_reset, &QAbstractButton::clicked, this, [this] { resetAllTextField(); });
    connect(bt_select, &QAbstractButton::clicked, this, [this] { selectBillDetailClick(); });
    FormKeys::setSubmit(this, bt_select);
    connect(bt_changeBillOwner, &QAbstractButton::clicked, this, [this] { changeBillOwner(); });
    lock_.setOnChange([this](bool locked) {
        bt_select->setEnabled(!locked);
        bt_changeBillOwner->setEnabled(!locked);
    });
}

QList<Label*> IssueSaleM3_BillOwnerVC::labels() const
{
    return {label_billID,  label_commodityID, label_commodityName,  label_warehouseName,
            label_firmID, label_firmName,    label_deliverQuantity};
}

QString IssueSaleM3_BillOwnerVC::quantityText(const QString& quantity, const QString& rate, const QString& unit)
{
    // A quantity that is a word shows "--", never 0.
    return IssueSaleNumber::quantity64(quantity).wholeText() + u'/' + rate + u'(' + unit + u')';
}

void IssueSaleM3_BillOwnerVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("changeBillOwnerTitle")));
    for (Label* l : labels()) l->setText(QStringLiteral(""));
    const std::pair<Label*, const char*> captionKeys[] = {
        {label_billID, "billCol_billLoadingID"},      {label_commodityID, "billCol_commodityID"},
        {label_commodityName, "billCol_commodityName"}, {label_warehouseName, "billCol_warehouseName"},
        {label_firmID, "changeBillOwner_firmID"},     {label_firmName, "changeBillOwner_firmName"},
        {label_deliverQuantity, "billCol_deliverQuantity"}};
    for (const auto& [value, key] : captionKeys) captions_.value(value)->setText(text(QLatin1String(key)));
    tx_billID->setKeyboardType(TextField::KeyboardType::NumberPad);
    tx_password->setEchoMode(QLineEdit::Password);
    tx_billID->setPlaceholderText(text(QStringLiteral("changeBillOwner_billID")));
    tx_password->setPlaceholderText(text(QStringLiteral("changeBillOwner_password")));
    styleButtons(bt_select, bt_reset, text(QStringLiteral("changeBillOwner_select")), text(QStringLiteral("billReset")));
    bt_changeBillOwner->setBackgroundColor(QColor(233, 48, 56));
    bt_changeBillOwner->setTitleColor(Qt::white);
    bt_changeBillOwner->setTitle(text(QStringLiteral("changeBillOwner_change")));
    subView->hide();
}

void IssueSaleM3_BillOwnerVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    tx_billID->setGeometry(16, 16, width() - 32, 36);
    tx_password->setGeometry(16, 62, width() - 32, 36);
    bt_reset->setGeometry(16, 110, (width() - 48) / 2, 44);
    bt_select->setGeometry(32 + (width() - 48) / 2, 110, (width() - 48) / 2, 44);
    subView->setGeometry(0, 170, width(), 7 * 32 + 60);
    int y = 0;
    constexpr int kCaptionWidth = 110;
    for (Label* l : labels()) {
        if (Label* c = captions_.value(l)) c->setGeometry(16, y, kCaptionWidth, 28);
        l->setGeometry(16 + kCaptionWidth, y, width() - 32 - kCaptionWidth, 28);
        y += 32;
    }
    bt_changeBillOwner->setGeometry(16, y + 8, width() - 32, 44);
}

bool IssueSaleM3_BillOwnerVC::validateForm()
{
    QString failed;
    if (tx_billID->text().isEmpty()) failed = QStringLiteral("changeBillOwner_billID_nil");
    else if (tx_password->text().isEmpty()) failed = QStringLiteral("changeBillOwner_password_nil");
    if (failed.isEmpty()) return true;
    IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
    return false;
}

void IssueSaleM3_BillOwnerVC::selectBillDetailClick()
{
    InputViews::endEditing(this);
    if (lock_.isLocked() || !validateForm()) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("ChangeBillLoadingDetailRequestVO"));
    auto* detail = dynamic_cast<IssueSaleM3_ChangeBillLoadingDetailRequestVO*>(request.get());
    if (!detail) return;
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    password_ = tx_password->text();
    detail->billID = tx_billID->text();
    detail->password = password_;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("ChangeBillLoadingDetailRequestVO");
    call.request = request;
    call.screen = this;
    call.settled = [this, t = *ticket] { lock_.release(t); };
    IssueSale_FeatureSender::send<IssueSaleM3_ChangeBillLoadingDetailResponseVO>(
        issueProfile(), std::move(call), [this](const std::shared_ptr<IssueSaleM3_ChangeBillLoadingDetailResponseVO>& reply) {
            if (!reply || !reply->result) return;
            const auto& r = *reply->result;
            subView->show();
            label_billID->setText(r.billID);
            label_commodityID->setText(r.commodityID);
            label_commodityName->setText(r.commodityName);
            label_warehouseName->setText(r.warehouseName);
            label_firmID->setText(r.firmID);
            label_firmName->setText(r.firmName);
            label_deliverQuantity->setText(quantityText(r.deliveryQuantity, r.deliveryRate, r.unit));
        }, [] {});
}

void IssueSaleM3_BillOwnerVC::changeBillOwner()
{
    // Without a bill shown and its password kept there is nothing to send: no confirmation
    // is offered that would then do nothing.
    if (lock_.isLocked() || subView->isHidden() || label_billID->text().isEmpty() || password_.isNull()) return;
    const QPointer<IssueSaleM3_BillOwnerVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("changeBillOwner_ok")), [self] {
        if (self) self->sendChange();
    });
}

void IssueSaleM3_BillOwnerVC::sendChange()
{
    if (subView->isHidden() || password_.isNull()) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("ChangeBillLoadingRequestVO"));
    auto* change = dynamic_cast<IssueSaleM3_ChangeBillLoadingRequestVO*>(request.get());
    if (!change) return;
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    change->billID = label_billID->text();
    change->password = password_;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("ChangeBillLoadingRequestVO");
    call.request = request;
    call.screen = this;
    call.settled = [this, t = *ticket] {
        lock_.release(t);
        hideActivityIndicatorView();
    };
    // A refusal keeps the bill shown and its password, so the trader can take it over once
    // the server allows it. An answer lost after the request went out may have moved the
    // bill: the page starts over rather than offer a second take-over of what may be gone.
    call.outcomeUnknown = [this] { resetAllTextField(); };
    showActivityIndicatorView();
    // The trader hears of the take-over even after leaving the page; the owner change has
    // no bill list of its own to tell.
    call.told = [message = text(QStringLiteral("issuebillCostQuerySuccess"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    IssueSale_FeatureSender::send(issueProfile(), std::move(call),
                                  [this](const std::shared_ptr<ResponseVO>&) { resetAllTextField(); }, [] {});
}

void IssueSaleM3_BillOwnerVC::resetAllTextField()
{
    InputViews::endEditing(this);
    tx_billID->clear();
    tx_password->clear();
    for (Label* l : labels()) l->setText(QStringLiteral(""));
    subView->hide();
    password_ = QString();
}

// ---------------------------------------------------------------- online distribution

IssueSaleM3_DistributionVC::IssueSaleM3_DistributionVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
    const struct {
        Label** label;
        const char* name;
        const char* captionKey;
    } bill[] = {
        {&label_billID, "label_billID", "billCol_billLoadingID"},
        {&label_commodityID, "label_commodityID", "billCol_commodityID"},
        {&label_commodityName, "label_commodityName", "billCol_commodityName"},
        {&label_warehouseName, "label_warehouseName", "billCol_warehouseName"},
        {&label_firmID, "label_firmID", "billCol_firmID"},
        {&label_deliverQuantity, "label_deliverQuantity", "billCol_quantity"},
        {&label_deliverRate, "label_deliverRate", "billCol_deliverRate"},
        {&label_deliverDate, "label_deliverDate", "billCol_deliverDate"},
    };
    for (const auto& b : bill) {
        *b.label = named<Label>(this, b.name);
        auto* c = new Label(text(QLatin1String(b.captionKey)), this);
        c->setObjectName(QLatin1String(b.name) + QStringLiteral("Caption"));
        c->setTextColor(QColor(120, 120, 120));
        captions_.insert(*b.label, c);
    }
    tx_deliveryName = named<TextField>(this, "tx_deliveryName");
    tx_sex = named<TextField>(this, "tx_sex");
    tx_idCard = named<TextField>(this, "tx_idCard");
    tx_phone = named<TextField>(this, "tx_phone");
    tx_postcode = named<TextField>(this, "tx_postcode");
    tx_shUnit = named<TextField>(this, "tx_shUnit");
    tx_address = named<TextField>(this, "tx_address");
    resetButton = named<Button>(this, "resetButton");
    submitButton = named<Button>(this, "submitButton");
    connect(resetButton, &QAbstractButton::clicked, this, [this] { resetAllTextField(); });
    connect(submitButton, &QAbstractButton::clicked, this, [this] { subDeliveryOnlineClick(); });
    FormKeys::setSubmit(this, submitButton);
    lock_.setOnChange([this](bool locked) { submitButton->setEnabled(!locked); });
}

QList<TextField*> IssueSaleM3_DistributionVC::fields() const
{
    return {tx_deliveryName, tx_sex, tx_idCard, tx_phone, tx_postcode, tx_shUnit, tx_address};
}

QList<Label*> IssueSaleM3_DistributionVC::billLabels() const
{
    return {label_billID,  label_commodityID,     label_commodityName, label_warehouseName,
            label_firmID, label_deliverQuantity, label_deliverRate,   label_deliverDate};
}

void IssueSaleM3_DistributionVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("deliveryOnlineTitle")));
    const char* placeholders[] = {"deliverOnline_name", "deliverOnline_sex", "deliverOnline_idcard", "deliverOnline_phone",
                                  "deliverOnline_postcode", "deliverOnline_unit", "deliverOnline_address"};
    const QList<TextField*> all = fields();
    for (qsizetype i = 0; i < all.size(); ++i) all.at(i)->setPlaceholderText(text(QLatin1String(placeholders[i])));
    tx_phone->setKeyboardType(TextField::KeyboardType::PhonePad);
    tx_postcode->setKeyboardType(TextField::KeyboardType::NumberPad);
    if (bill_) {
        label_billID->setText(bill_->billLoadingID);
        label_commodityID->setText(bill_->commodityID);
        label_commodityName->setText(bill_->commodityName);
        label_warehouseName->setText(bill_->warehouseName);
        label_deliverQuantity->setText(bill_->deliverQuantity);
        label_deliverRate->setText(bill_->deliverRate);
        label_deliverDate->setText(bill_->deliverDate);
    }
    // The firm that applies is the trader's own, whoever registered the bill.
    if (const auto memory = IssueSale_MemoryData::existingFor(issueProfile())) label_firmID->setText(memory->session()->traderID);
    styleButtons(submitButton, resetButton, text(QStringLiteral("billSubmit")), text(QStringLiteral("billReset")));
}

void IssueSaleM3_DistributionVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    // One bill line to a row, each caption before its value: two to a row cut a warehouse
    // name, a pick-up date or a twelve-digit firm ID at the default width.
    const QList<Label*> bill = billLabels();
    const int line = width() - 32;
    // Every caption is read whole (交易商代码 is the longest): the captions take the width
    // of the longest, the values the rest of the line.
    int captionWidth = 0;
    for (Label* value : bill)
        if (const Label* caption = captions_.value(value))
            captionWidth = std::max(captionWidth, QFontMetrics(caption->labelFont()).horizontalAdvance(caption->text()));
    captionWidth = std::min(captionWidth + 2, line / 2);
    int y = 8;
    for (Label* value : bill) {
        captions_.value(value)->setGeometry(16, y, captionWidth, 24);
        value->setGeometry(16 + captionWidth + 4, y, line - captionWidth - 4, 24);
        y += 26;
    }
    y += 8;
    for (TextField* f : fields()) {
        f->setGeometry(16, y, width() - 32, 36);
        y += 44;
    }
    resetButton->setGeometry(16, y + 8, (width() - 48) / 2, 44);
    submitButton->setGeometry(32 + (width() - 48) / 2, y + 8, (width() - 48) / 2, 44);
}

bool IssueSaleM3_DistributionVC::validateForm()
{
    InputViews::endEditing(this);
    IssueSaleM3DistributionInput in;
    in.name = tx_deliveryName->text();
    in.sex = tx_sex->text();
    in.idCard = tx_idCard->text();
    in.phone = tx_phone->text();
    in.postCode = tx_postcode->text();
    in.unit = tx_shUnit->text();
    in.address = tx_address->text();
    const QString failed = issueSaleM3DistributionCheck(in);
    if (failed.isEmpty()) return true;
    IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
    return false;
}

void IssueSaleM3_DistributionVC::subDeliveryOnlineClick()
{
    if (lock_.isLocked() || !bill_ || !validateForm()) return;
    const QPointer<IssueSaleM3_DistributionVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("issueDeliverOnline_ok")), [self] {
        if (self) self->send();
    });
}

void IssueSaleM3_DistributionVC::send()
{
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("SubmitOnlineDistributionRequestVO"));
    auto* apply = dynamic_cast<IssueSaleM3_SubmitOnlineDistributionRequestVO*>(request.get());
    if (!apply || !bill_) return;
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    apply->billID = bill_->billLoadingID;
    apply->deliveryName = tx_deliveryName->text();
    apply->sex = tx_sex->text();
    apply->idCard = tx_idCard->text();
    apply->phone = tx_phone->text();
    apply->postCard = tx_postcode->text();
    apply->shUnit = tx_shUnit->text();
    apply->address = tx_address->text();
    sendBillForm(this, lock_, *ticket, QStringLiteral("SubmitOnlineDistributionRequestVO"), request, QStringLiteral("issueQueryOnlineSuccess"));
}

void IssueSaleM3_DistributionVC::resetAllTextField()
{
    for (TextField* f : fields()) f->clear();
}

void IssueSaleM3_DistributionVC::clearResend()
{
    // Every consignee field: the distribution of this bill may stand, and an unchanged
    // form would apply for it again.
    resetAllTextField();
}

IssueSaleM3_DistributionDetailVC::IssueSaleM3_DistributionDetailVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
    for (const char* p : {"shName", "sex", "idCard", "phoneNum", "orderDate", "postCode", "consignee", "address",
                          "freight", "sStatus"}) {
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(p) + QStringLiteral("Label"));
        labels_.append({QLatin1String(p), l});
        // Ten values read alike without their names: each line says what it holds.
        auto* c = new Label(text(QStringLiteral("onlineDetailCol_") + QLatin1String(p)), this);
        c->setObjectName(QLatin1String(p) + QStringLiteral("Caption"));
        c->setTextColor(QColor(120, 120, 120));
        captions_.insert(QLatin1String(p), c);
    }
}

QString IssueSaleM3_DistributionDetailVC::shown(const QString& property) const
{
    const Label* l = value(property);
    return l ? l->text() : QString();
}

Label* IssueSaleM3_DistributionDetailVC::caption(const QString& property) const
{
    return captions_.value(property);
}

Label* IssueSaleM3_DistributionDetailVC::value(const QString& property) const
{
    for (const auto& [p, l] : labels_)
        if (p == property) return l;
    return nullptr;
}

void IssueSaleM3_DistributionDetailVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("onlineDetail_Info")));
    for (const auto& [p, l] : labels_) l->setText(QStringLiteral(""));
    if (!bill_) return;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("DeliveryOnlineDetailRequestVO");
    call.arguments = {bill_->billLoadingID};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSaleM3_DeliveryOnlineDetailResponseVO>(
        issueProfile(), std::move(call), [this](const std::shared_ptr<IssueSaleM3_DeliveryOnlineDetailResponseVO>& reply) {
            if (!reply || !reply->result) return;
            const auto& r = *reply->result;
            const QHash<QString, QString> values = {
                {QStringLiteral("shName"), r.shName},       {QStringLiteral("sex"), r.sex},
                {QStringLiteral("idCard"), r.idCard},       {QStringLiteral("phoneNum"), r.phoneNum},
                {QStringLiteral("orderDate"), r.orderDate}, {QStringLiteral("postCode"), r.postCode},
                {QStringLiteral("consignee"), r.consignee}, {QStringLiteral("address"), r.address},
                {QStringLiteral("freight"), r.freight}};
            for (const auto& [p, l] : labels_) {
                if (p == QLatin1String("sStatus")) {
                    // A state the table lacks reads "--", never its string key.
                    const QString state = IssueSale_SelectItemsUtil::getSelectItemsValue(
                        IssueSale_SelectItemsUtil(issueProfile()).getBillDeliveryOnlineStatusSelectItems(), r.sStatus);
                    l->setText(issueSaleM3DetailText(state));
                } else {
                    l->setText(issueSaleM3DetailText(values.value(p)));
                }
            }
        },
        [] {});
}

void IssueSaleM3_DistributionDetailVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    int y = 16;
    for (const auto& [p, l] : labels_) {
        if (Label* c = captions_.value(p)) c->setGeometry(16, y, 100, 28);
        l->setGeometry(124, y, qMax(0, width() - 140), 28);
        y += 34;
    }
}

// ---------------------------------------------------------------- registration

IssueSale_BillFormVC::Hooks IssueSaleM3_BillRegisterVC::registerHooks(const QString& noHoldingsText)
{
    Hooks h;
    h.kind = Kind::Delivery;
    h.holdingsRole = QStringLiteral("FirmHoldingCommodityQueryRequestVO");
    h.warehouseRole = QStringLiteral("FirmHoldingWarehouseQueryRequestVO");
    h.applyRole = QStringLiteral("BillLoadingRegisterRequestVO");
    h.successNotification = QString::fromLatin1(kBillChanged);
    h.resetNotification = QStringLiteral("broadcast_bill_cancel");
    h.successFallbackKey = QStringLiteral("subRegisterBill_ok");
    h.successShowsReplyMessage = false;
    h.noHoldingsText = noHoldingsText;
    h.readHolding = [](const Record& row) {
        Holding out;
        out.commodityID = issueSaleFieldText(row, "commodityID");
        out.name = issueSaleFieldText(row, "commodityName");
        out.unit = IssueSaleNumber::quantity64(issueSaleFieldText(row, "minDeliveryUnit")).whole();
        out.earliestDate = issueSaleFieldText(row, "startEarlyDate");
        return out;
    };
    h.readWarehouses = [](const std::shared_ptr<ResponseVO>& reply) {
        QList<Warehouse> out;
        for (const auto& row : issueSaleListRows(reply)) {
            auto w = std::make_shared<IssueSale_FirmHoldingWarehouseQueryInfo>();
            w->wareHouseID = issueSaleFieldText(*row, "wareHouseID");
            w->wareHouseName = issueSaleFieldText(*row, "wareHouseName");
            w->wareHouseQuantity = issueSaleFieldText(*row, "wareHouseQuantity");
            // What a warehouse holds, as a limit: one whose holding did not read is unknown
            // (shown "--", left to the centre to check), never 0 nor the commodity's whole holding.
            out.append({w, true, IssueSaleNumber::quantity64(issueSaleFieldText(*row, "holding")).whole()});
        }
        return out;
    };
    h.placeholder = [](const IssueSale_BillFormVC& form, std::optional<qint64> maximum) {
        return QStringLiteral("%1:%2").arg(form.text(QStringLiteral("billRegister_hold_rete")), issueSaleBillBoundText(maximum));
    };
    h.quantityPlaceholder = [](const IssueSale_BillFormVC& form, std::optional<qint64> goods) {
        return QStringLiteral("%1:%2").arg(form.text(QStringLiteral("billRegister_hold_qty")), issueSaleBillBoundText(goods));
    };
    h.limitByHolding = true;
    h.checks = issueSaleM3RegisterChecks();
    // The registration asks under its own title with the lots and the quantity alone.
    h.confirmsByAlert = true;
    h.confirmTitleKey = QStringLiteral("billRegisterTitle");
    h.confirmLines = [](const IssueSale_BillFormVC& form) {
        return QList<IssueSale_BillAlertVC::Line>{
            {QStringLiteral("deliveryRecords"), QStringLiteral("billRegister_rate"), form.tx_deliveryRate->text()},
            {QStringLiteral("qurety"), QStringLiteral("billRegister_qty"),
             issueSaleM3RegisterQuantity(form.tx_deliveryRate->text(), form.chosenUnit())},
        };
    };
    h.fillApply = [](const IssueSale_BillFormVC& form, RequestVO& request, const ResponseVO*) {
        auto* apply = dynamic_cast<IssueSaleM3_BillLoadingRegisterRequestVO*>(&request);
        if (!apply) return;
        const auto holding = form.chosenHolding();
        const auto warehouse = form.chosenWarehouse();
        apply->commodityID = holding ? holding->commodityID : QString();
        apply->wareHouseID = warehouse ? warehouse->wareHouseID : QString();
        apply->deliveryRecords = form.tx_deliveryRate->text();
        apply->deliveryQuantity = issueSaleM3RegisterQuantity(form.tx_deliveryRate->text(), form.chosenUnit());
        apply->deliveryDate = form.tx_deliveryDate->text();
    };
    return h;
}

IssueSaleM3_BillRegisterVC::IssueSaleM3_BillRegisterVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BillFormVC(std::move(profile), registerHooks(), parent)
{
}

IssueSaleM3_BillRegisterVC::IssueSaleM3_BillRegisterVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent)
    : IssueSale_BillFormVC(std::move(profile), std::move(hooks), parent)
{
}

// ---------------------------------------------------------------- numbers

IssueSale_ChooseLabelVC::Hooks IssueSaleM3_ChooseLabelVC::labelHooks(QString sourceFile, QString logClassName)
{
    Hooks h;
    h.sourceFile = std::move(sourceFile);
    h.logClassName = std::move(logClassName);
    h.successNotification = QString::fromLatin1(kBillChanged);
    // The generation's own words, whatever the server's message says.
    h.successKey = QStringLiteral("issueSelfSelectLabel_submitSuccess");
    h.separator = kIssueSaleM3IntervalSeparator;
    h.readIntervals = [](const ResponseVO& reply) {
        Hooks::Intervals out;
        const auto* r = dynamic_cast<const IssueSaleM3_GetIntervalNumberResponseVO*>(&reply);
        // A reply without its figures offers nothing.
        if (!r || !r->result) return out;
        const auto low = r->result->minNumberValue(), high = r->result->maxNumberValue(), cut = r->result->cutNumberValue();
        if (!low || !high || !cut) return out;
        const IssueSaleM3Intervals read = issueSaleM3BillIntervals(*low, *high, *cut);
        out.intervals = read.intervals;
        out.choosable = read.choosable;
        return out;
    };
    h.readFree = [](const ResponseVO& reply) {
        const auto* r = dynamic_cast<const IssueSaleM3_GetLabelledResponseVO*>(&reply);
        return r && r->result ? r->result->labelled : QString();
    };
    h.fillIntervalRequest = [](const IssueSale_ChooseLabelVC& page, RequestVO& request) {
        if (auto* r = dynamic_cast<IssueSaleM3_GetIntervalNumberRequestVO*>(&request)) {
            r->billID = page.billLoadingID;
            r->commodityID = page.commodityID;
        }
    };
    h.fillFreeRequest = [](const IssueSale_ChooseLabelVC& page, RequestVO& request, const QString& start,
                           const QString& end) {
        if (auto* r = dynamic_cast<IssueSaleM3_GetLabelledRequestVO*>(&request)) {
            r->billID = page.billLoadingID;
            r->commodityID = page.commodityID;
            r->startNumber = start;
            r->endNumber = end;
        }
    };
    h.fillSubmitRequest = [](const IssueSale_ChooseLabelVC& page, RequestVO& request, const QString& numbers) {
        if (auto* r = dynamic_cast<IssueSaleM3_SubmitLabelledRequestVO*>(&request)) {
            r->billID = page.billLoadingID;
            r->inputNumber = numbers;
        }
    };
    return h;
}

IssueSaleM3_ChooseLabelVC::IssueSaleM3_ChooseLabelVC(IssueSaleProfile profile, QString sourceFile, QString logClassName,
                                                     QWidget* parent)
    : IssueSale_ChooseLabelVC(std::move(profile), labelHooks(std::move(sourceFile), std::move(logClassName)), parent)
{
}

void IssueSaleM3_ChooseLabelVC::takeBill(std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill)
{
    if (!bill) return;
    // One number per lot: the lots are what the numbers count.
    takeDelivery(bill->billLoadingID, bill->deliverRate, QString(), bill->commodityID);
}

} // namespace qorv

