/*
 * Runs the one-step settlement form and the address book behind it. The form plugs into the
 * template's bill form through hooks that check the consignee, fill the quote and the application,
 * and list the fees; its consignee comes from typing, from the default address or from a choice in
 * the book. The book lists addresses and sends deletions and default changes, while the edit
 * screen adds or changes one. Queries are dropped when their screen goes, whereas changes report
 * their outcome regardless. ID card and phone numbers are plain text on screen and are enciphered
 * as a request is filled.
 */
#include "SaleM6/SaleM6_Settlement.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QResizeEvent>

namespace qorv {

namespace {

// Character limits for the settlement form's fields, applied through saleM6TakesChange(). The
// consignee's name and the postcode pass 0 instead, which installs no check.
constexpr int kIdCardLimit = 21;
constexpr int kPhoneLimit = 14;
constexpr int kAddressLimit = 64;

const SaleM6_OneStepSettlementVC* asOneStep(const IssueSale_BillFormVC& form)
{
    // The hooks are handed the base form, so this gives null when the form is of another class;
    // the hooks test for it before they use the consignee.
    return dynamic_cast<const SaleM6_OneStepSettlementVC*>(&form);
}

void saleM6SetText(Record& record, const char* property, const QString& value)
{
    // The member is found by its property name in the record's field table. A name the table does
    // not hold is skipped without a message, so a misspelt property shows up only as a value
    // missing from the request.
    if (const Field* f = record.fieldTable().findProperty(QLatin1String(property))) *f->string(record) = value;
}

// The book's query goes to the bill servlet off the GUI thread; done runs on the GUI thread
// with the outcome while screen lives.
template <typename Reply>
void saleM6AddressQuery(QObject* screen, std::shared_ptr<RequestVO> request,
                        std::function<void(const TypedReply<Reply>&)> done)
{
    // The transport is picked up before the work is queued, and the shared pointer keeps it alive
    // until the query ends, even if the session drops it meanwhile.
    const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
    std::shared_ptr<HttpTrade> transport = memory ? memory->session()->billHttpTrade : nullptr;
    const QPointer<QObject> self(screen);
    DispatchQueue::global().async([transport, request, self, done = std::move(done)] {
        TypedReply<Reply> outcome;
        if (transport && request) outcome = transport->sendSync<Reply>(request.get());
        else outcome.error = HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable);
        MainQueue::post([self, outcome = std::move(outcome), done] {
            // The pointer is tested here, on the GUI thread where widgets are destroyed, and not
            // in the worker. Callers may capture a bare this in done because of this test.
            if (self && done) done(outcome);
        });
    });
}

// A failed exchange of the book: once a change had gone out whole its outcome is unknown
// (the book may have changed), never a retry invitation; before that, the transport's text.
void saleM6AddressFailure(const QString& sender, const QorvError& error, bool change)
{
    const IssueSale_ProcessErrorTool tool = SaleM6_ProcessErrorTool();
    // The change flag alone does not decide. A change whose error leaves no doubt about its
    // outcome falls through and is told with the transport's text, as a query is.
    if (change && InFlightLock::outcomeUnknown(error)) {
        const QString text = InFlightLock::failureText(error, saleM6Profile().module.bundle());
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        tool.processMessage(AlertCause::outcome(), text);
        return;
    }
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", sender, text);
    tool.processNSError(AlertCause::outcome(), &error, text);
}

QString saleM6SenderOf(const QObject* screen)
{
    // Cuts the namespace off for the log: "qorv::SaleM6_AddressVC" becomes "SaleM6_AddressVC".
    return QString::fromLatin1(screen->metaObject()->className()).section(u':', -1);
}

// A change of the book (an action) goes on the action road: its outcome is told also once
// the screen has gone (a failure or an unknown outcome and a refusal through the error
// tool, a success in the module's alert); succeeded runs only while the screen lives, after
// the success alert's button. forget is what a second tap would send again.
template <typename Reply, typename Screen>
void saleM6AddressChange(Screen* screen, std::shared_ptr<RequestVO> request, std::function<void()> settled,
                         std::function<void(Screen*)> succeeded, Resendable forget)
{
    const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
    std::shared_ptr<HttpTrade> transport = memory ? memory->session()->billHttpTrade : nullptr;
    const QString sender = saleM6SenderOf(screen);
    // Nothing can be sent, so the call ends here while the screen is still there: settled runs
    // first to free the form, then the failure is told. forget is not run, since no change has
    // gone out that a second tap could repeat.
    if (!transport || !request) {
        if (settled) settled();
        saleM6AddressFailure(sender, HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable), true);
        return;
    }
    transport->sendAction<Reply>(
        std::shared_ptr<const RequestVO>(std::move(request)), screen,
        std::function<void(TypedReply<Reply>, Screen*)>(
            [sender, settled = std::move(settled), succeeded = std::move(succeeded)](TypedReply<Reply> outcome,
                                                                                    Screen* alive) {
                // settled works on the screen through a bare this, so it runs only while the
                // screen lives. It comes before the branches below, so failure, refusal and
                // success all release the screen first.
                if (alive && settled) settled();
                if (!outcome.ok()) return saleM6AddressFailure(sender, *outcome.error, true);
                const auto& result = outcome->result;
                // A reply without a result counts as code 0 and so as a success. Only negative
                // codes are refusals: -1 goes to the error tool, while 0 and 1 lead to the success
                // alert. The refusal branch can read result freely, because a negative code can
                // only have come from one.
                const qint64 code = result ? result->retCode() : 0;
                if (code < 0) {
                    SaleM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), outcome.reply.get(), code,
                                                                   result->retMessage);
                    return;
                }
                const Bundle bundle = saleM6Profile().module.bundle();
                // The alert stays open until the trader answers, and the screen may go in that
                // time. The bare pointer is therefore wrapped again and tested when the button is
                // pressed.
                const QPointer<Screen> self(alive);
                ModuleAlerts::showChoice(saleM6Profile().module.moduleKey(), AlertCause::outcome(),
                                         bundle.localizedString(QStringLiteral("promptInfo")),
                                         bundle.localizedString(QStringLiteral("submit_success")),
                                         bundle.localizedString(QStringLiteral("confirmButtonTitile")), QString(),
                                         [self, succeeded] {
                                             if (self && succeeded) succeeded(self.data());
                                         },
                                         {});
            }),
        std::move(forget));
}

template <typename Request>
std::shared_ptr<Request> saleM6AddressRequest(const char* role)
{
    // The role name and the template argument must belong together. If the profile makes another
    // class for the role, the cast gives null and the caller gets no request.
    auto request = std::dynamic_pointer_cast<Request>(IssueSale_FeatureSender::makeRequest(saleM6Profile(), QLatin1String(role)));
    return request;
}

} // namespace

// ------------------------------------------------------------------------------ rules

SaleM6_AddressModel SaleM6_AddressModel::addressModelWith(const IssueSale_QueryAddressInfo& info)
{
    // Turns a reply row into what the screens show and edit. Both private numbers are deciphered
    // here, so code that fills fields from the model uses them as they are, and the requests
    // encipher them again.
    SaleM6_AddressModel m;
    m.addressID = info.addressID;
    m.name = info.name;
    m.address = info.address;
    m.postcode = info.postcode;
    m.isDefaultAddress = info.isDefaultAddress;
    // A value that does not decipher shows empty.
    m.idCardNum = SaleM6_ValidatorRulesTool::decryptPersonalData(info.idCardNum);
    m.phoneNum = SaleM6_ValidatorRulesTool::decryptPersonalData(info.phoneNum);
    // Replaces a null string by an empty one, so holders of the model need not tell the two apart.
    if (m.idCardNum.isNull()) m.idCardNum = QStringLiteral("");
    if (m.phoneNum.isNull()) m.phoneNum = QStringLiteral("");
    return m;
}

QString saleM6ConsigneeFailure(const SaleM6_ConsigneeInput& in)
{
    // The first failing check decides the message, so the order is the order in which the trader
    // is led through the form. A null string means that all checks passed. The texts are ready to
    // show, unlike the keys that the address form's check returns.
    if (!TradeValidatorRules::checkIfNotEmpty(in.name)) return QStringLiteral("提货人不能为空");
    if (!TradeValidatorRules::checkIfNotEmpty(in.idCard)) return QStringLiteral("提货人证件号不能为空");
    if (!TradeValidatorRules::validateIdentityCard(in.idCard)) return QStringLiteral("提货人证件号格式不正确");
    // Self pick-up needs just a name and a well-formed ID number. With those two filled and the
    // address blank the check passes here; for a delivery the same input fails on the address.
    if (in.selfPickUp) return QString();
    if (!TradeValidatorRules::checkIfNotEmpty(in.address)) return QStringLiteral("收货地址不能为空");
    if (!TradeValidatorRules::checkIfNotEmpty(in.postCode)) return QStringLiteral("邮编不能为空");
    if (!TradeValidatorRules::checkIfNotEmpty(in.phone)) return QStringLiteral("电话不能为空");
    return QString();
}

QString saleM6AddressFailure(const SaleM6_ConsigneeInput& in)
{
    // The results are text keys, which the edit screen looks up before showing them. An empty
    // result means the address can be sent. selfPickUp is not looked at, as an address in the book
    // needs all five values.
    if (!TradeValidatorRules::checkIfNotEmpty(in.name)) return QStringLiteral("tx_name_nil");
    if (!TradeValidatorRules::checkIfNotEmpty(in.idCard)) return QStringLiteral("tx_idNum_nil");
    if (!TradeValidatorRules::checkIfPositiveInteger(in.phone)) return QStringLiteral("tx_phoneNum_nil");
    if (!TradeValidatorRules::checkIfNotEmpty(in.address)) return QStringLiteral("tx_address_nil");
    if (!TradeValidatorRules::checkIfNotEmpty(in.postCode)) return QStringLiteral("tx_postCode_nil");
    return QString();
}

bool saleM6TakesChange(const QString& current, const QString& replacement, int limit)
{
    // An empty replacement is a deletion and is accepted at any length, or a full field could not
    // be shortened. With a limit of 14, a character typed after 13 is taken and one typed after 14
    // is refused.
    return replacement.isEmpty() || current.size() < limit;
}

// ------------------------------------------------------------------------------ settlement

IssueSale_BillFormVC::Hooks SaleM6_OneStepSettlementVC::hooks()
{
    // Starts from the module's common delivery hooks and replaces the parts in which one-step
    // settlement differs; hooks not assigned here stay as delivery() set them.
    Hooks h = SaleM6_BillHooks::delivery();
    h.quoteRole = QStringLiteral("OneStepSettlementFundRequestVO");
    h.applyRole = QStringLiteral("OneStepSettlementRequestVO");
    h.successFallbackKey = QStringLiteral("submit_success");
    h.moreChecks = [](const IssueSale_BillFormVC& form) {
        const auto* self = asOneStep(form);
        return self ? saleM6ConsigneeFailure(self->consignee()) : QString();
    };
    h.fillQuote = [](const IssueSale_BillFormVC& form, RequestVO& quote) {
        const auto* self = asOneStep(form);
        // Without a holding and a warehouse the request is left as it came, because both are
        // dereferenced below.
        if (!self || !form.chosenHolding() || !form.chosenWarehouse()) return;
        saleM6SetText(quote, "commodityID", form.chosenHolding()->commodityID);
        saleM6SetText(quote, "wareHouseID", form.chosenWarehouse()->wareHouseID);
        saleM6SetText(quote, "deliveryRecords", form.tx_deliveryRate->text());
        saleM6SetText(quote, "deliveryDate", form.tx_deliveryDate->text());
        // outType is "0" for self pick-up and "1" for delivery. The application below uses the
        // same coding, so the quoted fees and the applied way of delivery match.
        saleM6SetText(quote, "outType", self->isSelfPickUp() ? QStringLiteral("0") : QStringLiteral("1"));
    };
    h.fillApply = [](const IssueSale_BillFormVC& form, RequestVO& apply, const ResponseVO* quote) {
        const auto* self = asOneStep(form);
        if (!self || !form.chosenHolding() || !form.chosenWarehouse()) return;
        // The consignee is read once, so the name, the ID number and the way of delivery all come
        // from the same state of the form.
        const SaleM6_ConsigneeInput c = self->consignee();
        saleM6SetText(apply, "settlementType", QStringLiteral("1"));
        saleM6SetText(apply, "commodityID", form.chosenHolding()->commodityID);
        saleM6SetText(apply, "wareHouseID", form.chosenWarehouse()->wareHouseID);
        saleM6SetText(apply, "deliveryRecords", form.tx_deliveryRate->text());
        saleM6SetText(apply, "deliveryDate", form.tx_deliveryDate->text());
        saleM6SetText(apply, "name", c.name);
        saleM6SetText(apply, "idCardNum", SaleM6_ValidatorRulesTool::encryptPersonalData(c.idCard));
        saleM6SetText(apply, "outType", c.selfPickUp ? QStringLiteral("0") : QStringLiteral("1"));
        // For self pick-up the address, postcode, phone and fee stay out of the request, even when
        // the hidden fields hold values from the address book.
        if (c.selfPickUp) return;
        // The fee is taken from the quote reply and not worked out here. If the reply is missing,
        // of another class or without a result, an empty fee is written.
        const auto* fees = dynamic_cast<const IssueSale_OneStepSettlementFundResponseVO*>(quote);
        saleM6SetText(apply, "address", c.address);
        saleM6SetText(apply, "postCode", c.postCode);
        saleM6SetText(apply, "phoneNum", SaleM6_ValidatorRulesTool::encryptPersonalData(c.phone));
        // The fee as the server quoted it.
        saleM6SetText(apply, "deliveryFee", fees && fees->result ? fees->result->deliveryFee : QString());
    };
    h.overlayLines = [](const IssueSale_BillFormVC& form, const ResponseVO& quote) {
        const auto* self = asOneStep(form);
        const auto* reply = dynamic_cast<const IssueSale_OneStepSettlementFundResponseVO*>(&quote);
        const auto result = reply ? reply->result : nullptr;
        // Reads one fee through a pointer to member. Without a result it gives an empty string, so
        // the fee lines stay in the list with blank values.
        const auto fee = [&](QString IssueSale_OneStepSettlementFundResultVO::*m) { return result ? (*result).*m : QString(); };
        QList<IssueSale_BillAlertVC::Line> lines{
            {QStringLiteral("commodityID"), QStringLiteral("billCol_commodityID"),
             form.chosenHolding() ? form.chosenHolding()->commodityID : QString()},
            {QStringLiteral("WareHouseID"), QStringLiteral("billCol_warehouseID"),
             form.chosenWarehouse() ? form.chosenWarehouse()->wareHouseID : QString()},
            {QStringLiteral("qurety"), QStringLiteral("billCol_quantity"), form.tx_deliveryQty->text()},
            {QStringLiteral("freezeTreadeFund"), QStringLiteral("billCol_freezeTreadeFund"),
             fee(&IssueSale_OneStepSettlementFundResultVO::settlementFee)},
            {QStringLiteral("freezeInsuranceFund"), QStringLiteral("billCol_freezeInsuranceFund"),
             fee(&IssueSale_OneStepSettlementFundResultVO::premiumFee)},
            {QStringLiteral("freezeWareHouseFund"), QStringLiteral("billCol_freezeWareHouseFund"),
             fee(&IssueSale_OneStepSettlementFundResultVO::storageFee)},
            {QStringLiteral("freezeHostingFund"), QStringLiteral("billCol_freezeHostingFund"),
             fee(&IssueSale_OneStepSettlementFundResultVO::collocationFee)},
        };
        // The delivery fee is listed only when goods are to be delivered, which agrees with the
        // application sending that fee for deliveries alone.
        if (self && !self->isSelfPickUp())
            lines.append({QStringLiteral("freezeDeliveryFund"), QStringLiteral("billCol_freezeDeliveryFund"),
                          fee(&IssueSale_OneStepSettlementFundResultVO::deliveryFee)});
        return lines;
    };
    // A reset returns to self pick-up and keeps the consignee.
    h.afterReset = [](IssueSale_BillFormVC& form) {
        if (auto* self = dynamic_cast<SaleM6_OneStepSettlementVC*>(&form)) self->outTypeBtnCick(self->takeSelfBtn);
    };
    return h;
}

SaleM6_OneStepSettlementVC::SaleM6_OneStepSettlementVC(QWidget* parent)
    : IssueSale_BillFormVC(saleM6Profile(), hooks(), parent)
{
    auto* pair = new QWidget(this);
    pair->setObjectName(QStringLiteral("outTypePair"));
    takeSelfBtn = new Button(pair);
    takeSelfBtn->setObjectName(QStringLiteral("takeSelfBtn"));
    deliveryBtn = new Button(pair);
    deliveryBtn->setObjectName(QStringLiteral("deliveryBtn"));
    takeSelfBtn->setGeometry(0, 0, 110, 36);
    deliveryBtn->setGeometry(120, 0, 110, 36);
    connect(takeSelfBtn, &QAbstractButton::clicked, this, [this] { outTypeBtnCick(takeSelfBtn); });
    connect(deliveryBtn, &QAbstractButton::clicked, this, [this] { outTypeBtnCick(deliveryBtn); });
    addExtraRow(nullptr, pair);
    // Makes one captioned field and adds it as a row. The caption carries its text key as a
    // property until viewDidLoad() puts in the text. A limit of 0 installs no length check, and
    // deliveryOnly notes both field and caption so that outTypeBtnCick() can show and hide them
    // together.
    const auto field = [this](TextField*& out, const char* name, const char* captionKey, int limit, bool deliveryOnly) {
        out = new TextField(this);
        out->setObjectName(QLatin1String(name));
        auto* caption = new Label(this);
        caption->setProperty("captionKey", QLatin1String(captionKey));
        caption->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
        if (limit > 0)
            out->setShouldChangeCharacters([limit](const QString& current, int, int, const QString& replacement) {
                return saleM6TakesChange(current, replacement, limit);
            });
        addExtraRow(caption, out);
        if (deliveryOnly) deliveryOnly_ << out << caption;
        return caption;
    };
    field(takePeopleTF, "takePeopleTF", "oneStep_takePeople", 0, false);
    field(takePeopleIDTF, "takePeopleIDTF", "oneStep_takePeopleID", kIdCardLimit, false);
    // Added between the ID number and the address because it belongs to both ways of delivery, and
    // so is not among the rows that self pick-up hides.
    choosePeopleBtn = new Button(this);
    choosePeopleBtn->setObjectName(QStringLiteral("choosePeopleBtn"));
    connect(choosePeopleBtn, &QAbstractButton::clicked, this, [this] { btnChoosePeopleClick(); });
    addExtraRow(nullptr, choosePeopleBtn);
    field(addressTV, "addressTV", "oneStep_address", kAddressLimit, true);
    field(zipCodeTF, "zipCodeTF", "oneStep_zipCode", 0, true);
    field(cellPhoneTF, "cellPhoneTF", "oneStep_cellPhone", kPhoneLimit, true);
}

void SaleM6_OneStepSettlementVC::viewDidLoad()
{
    IssueSale_BillFormVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("oneStepSettlement")));
    // Finds the captions by the captionKey property that the constructor set; labels without it
    // keep their text. A new captioned row needs no extra code here.
    for (auto* caption : findChildren<Label*>())
        if (caption->property("captionKey").isValid()) caption->setText(text(caption->property("captionKey").toString()));
    takeSelfBtn->setTitle(text(QStringLiteral("oneStep_takeSelf")));
    deliveryBtn->setTitle(text(QStringLiteral("oneStep_delivery")));
    choosePeopleBtn->setTitle(text(QStringLiteral("oneStep_choosePeople")));
    choosePeopleBtn->setTitleColor(QColor(233, 48, 56));
    cellPhoneTF->setKeyboardType(TextField::KeyboardType::PhonePad);
    // Self pick-up is set before the address is asked for, so the form already has a definite way
    // of delivery while the reply is on its way.
    outTypeBtnCick(takeSelfBtn);
    queryDefaultAddress();
}

void SaleM6_OneStepSettlementVC::outTypeBtnCick(Button* tapped)
{
    const bool self = tapped == takeSelfBtn;
    // Without this test a pointer to neither button would count as delivery, since self is merely
    // "not takeSelfBtn".
    if (tapped != takeSelfBtn && tapped != deliveryBtn) return;
    // A second tap on the chosen button changes nothing. The buttons are compared as well as
    // selfPickUp_, so the first call from viewDidLoad() still does its work when the flag already
    // has the right value but the buttons do not show it yet.
    if (takeSelfBtn->isSelected() == self && deliveryBtn->isSelected() == !self && selfPickUp_ == self) return;
    selfPickUp_ = self;
    takeSelfBtn->setSelected(self);
    deliveryBtn->setSelected(!self);
    for (Button* b : {takeSelfBtn, deliveryBtn}) {
        b->setTitleColor(b->isSelected() ? Qt::white : QColor(80, 80, 80));
        b->setBackgroundColor(b->isSelected() ? QColor(233, 48, 56) : QColor(235, 235, 235));
    }
    for (QWidget* w : deliveryOnly_) w->setVisible(!self);
    // The rows below move up or down with the address block.
    QResizeEvent event(size(), size());
    // Qt sends a resize event only when the size changes, and here it does not. The handler is
    // called directly with the same old and new size, just to lay the rows out again.
    resizeEvent(&event);
}

SaleM6_ConsigneeInput SaleM6_OneStepSettlementVC::consignee() const
{
    // The values go in by position: name, ID number, address, postcode, phone, pick-up. The first
    // five are all strings, so two in the wrong order would still compile and be checked and sent
    // as each other.
    return {takePeopleTF->text(), takePeopleIDTF->text(), addressTV->text(), zipCodeTF->text(), cellPhoneTF->text(),
            selfPickUp_};
}

void SaleM6_OneStepSettlementVC::queryDefaultAddress()
{
    auto request = saleM6AddressRequest<IssueSale_QueryAddressRequestVO>("QueryAddressRequestVO");
    if (!request) return;
    // "1" asks for the default address, while the book asks with "2" for its list. Just the first
    // row of the reply is used.
    request->queryDefault = QStringLiteral("1");
    const QPointer<SaleM6_OneStepSettlementVC> self(this);
    SaleM6_BillHttpTrade::senderSaleM6_QueryDefaultAddressWithReq(
        request, this, [self](const std::shared_ptr<IssueSale_QueryAddressResponseVO>& reply) {
            // An empty book changes nothing.
            if (!self || !reply || !reply->resultList || reply->resultList->addressArray.isEmpty()) return;
            self->setCurrentAddress(SaleM6_AddressModel::addressModelWith(*reply->resultList->addressArray.first()));
        });
}

void SaleM6_OneStepSettlementVC::setCurrentAddress(const SaleM6_AddressModel& address)
{
    // Both the default address and a choice in the book arrive here; the later one replaces the
    // earlier.
    currentAddress_ = address;
    updateAddressView();
}

void SaleM6_OneStepSettlementVC::updateAddressView()
{
    if (!currentAddress_) return;
    // Overwrites all five fields, including the three that self pick-up hides, so a switch to
    // delivery finds them filled.
    takePeopleTF->setText(currentAddress_->name);
    takePeopleIDTF->setText(currentAddress_->idCardNum);
    addressTV->setText(currentAddress_->address);
    zipCodeTF->setText(currentAddress_->postcode);
    cellPhoneTF->setText(currentAddress_->phoneNum);
}

void SaleM6_OneStepSettlementVC::btnChoosePeopleClick()
{
    ViewController* screen = Storyboard::instantiate(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddressVC"));
    auto* book = qobject_cast<SaleM6_AddressVC*>(screen);
    NavigationController* nav = navigationController();
    // Without a navigation controller nobody would take over the new screen, so it is deleted
    // here. The same branch covers a screen of another class, and deleting a null pointer does
    // nothing.
    if (!book || !nav) {
        delete screen;
        return;
    }
    const QPointer<SaleM6_OneStepSettlementVC> self(this);
    // The book calls this when a row is tapped. The guarded pointer covers the case that the form
    // has gone before the choice is made.
    book->chooseAddressBlock = [self](const SaleM6_AddressModel& address) {
        if (self) self->setCurrentAddress(address);
    };
    nav->pushViewController(book, true);
}

// ------------------------------------------------------------------------------ address book

SaleM6_AddressVC::SaleM6_AddressVC(QWidget* parent)
    : IssueSale_FeatureListVC(saleM6Profile(), parent),
      rowActions_([this] { queryAddress(); }, [this](bool) { tableView()->reloadData(); })
{
}

void SaleM6_AddressVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("addressManager")));
    auto* add = new BarButtonItem(text(QStringLiteral("AddAddress")), BarButtonItem::Style::Plain, this);
    add->setAction([this](BarButtonItem*) { addAddressBtnClick(); });
    navigationItem()->setRightBarButtonItem(add);
}

void SaleM6_AddressVC::viewWillAppear(bool animated)
{
    // The first appearance queries through the list role; every later one (back from the
    // edit screen) queries again.
    if (appeared_) query();
    appeared_ = true;
    IssueSale_FeatureListVC::viewWillAppear(animated);
}

void SaleM6_AddressVC::query()
{
    auto request = saleM6AddressRequest<IssueSale_QueryAddressRequestVO>("QueryAddressRequestVO");
    if (!request) return;
    request->queryDefault = QStringLiteral("2");
    showActivityIndicatorView();
    saleM6AddressQuery<IssueSale_QueryAddressResponseVO>(
        this, request, [this](const TypedReply<IssueSale_QueryAddressResponseVO>& outcome) {
            // Comes before the outcome is looked at, so the indicator goes on each of the three
            // ways out below.
            hideActivityIndicatorView();
            // Whatever it says, the book now shows what the centre holds or why it cannot.
            rowActions_.listAnswered();
            // A failed query leaves the addresses as they were: finishQuery() gets the old count,
            // and rows already on screen stay usable. A refusal by the server below does the same.
            if (!outcome.ok()) {
                saleM6AddressFailure(saleM6SenderOf(this), *outcome.error, false);
                finishQuery(addressesArray_.size());
                return;
            }
            const auto& result = outcome->result;
            const qint64 code = result ? result->retCode() : 0;
            if (code < 0) {
                SaleM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), outcome.reply.get(), code, result->retMessage);
                finishQuery(addressesArray_.size());
                return;
            }
            QORV_LOG_INFO("%@", result ? result->retMessage : QString());
            QList<SaleM6_AddressModel> rows;
            // A successful reply without a list is an empty book, so it clears the table, unlike a
            // failure. The rows are built apart and swapped in as a whole.
            if (outcome->resultList)
                for (const auto& info : outcome->resultList->addressArray) rows.append(SaleM6_AddressModel::addressModelWith(*info));
            showAddresses(std::move(rows));
        });
}

void SaleM6_AddressVC::showAddresses(QList<SaleM6_AddressModel> rows)
{
    // The new rows must be in place before the reload, because cells read addressesArray_ by
    // section while the table draws.
    addressesArray_ = std::move(rows);
    tableView()->reloadData();
    finishQuery(addressesArray_.size());
}

QWidget* SaleM6_AddressVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("SaleM6_AddressCell");
    // Each address is a section of its own, so the section number is the index into
    // addressesArray_. Fields, buttons and the tap connection are set up only for a new cell; a
    // reused one gets just new values.
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const char* key : {"consigneeLabel", "phoneNumLabel", "idCardLabel", "postcodeLabel"})
            fields.append({QLatin1String(key), QStringLiteral("addressCol_") + QLatin1String(key)});
        // An address is read whole: a line of its own, wrapping over two; the default mark
        // sits beside the buttons, so the card keeps its height.
        fields.append({QStringLiteral("addressLabel"), QStringLiteral("addressCol_addressLabel"), true, 2});
        fields.append({QStringLiteral("defaultAddressLabel"), QStringLiteral("addressCol_defaultAddressLabel"), false, 1, true});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields,
                                       {QStringLiteral("setDefaultAddressBtn"), QStringLiteral("editBtn"),
                                        QStringLiteral("deleteBtn")});
        // An eighteen-character ID card number is wider than its column: it shrinks to show whole.
        cell->label(QStringLiteral("idCardLabel"))->setAdjustsFontSizeToFitWidth(true);
        // Connected once per cell. The handlers receive the tag as it is at the tap, so a reused
        // cell acts on the address it shows now. Any key other than the first two deletes, so a
        // further button needs its own branch ahead of the last one.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString& key, int tag) {
            if (key == QLatin1String("setDefaultAddressBtn")) setDefaultAddressBtnClick(tag);
            else if (key == QLatin1String("editBtn")) editBtnClick(tag);
            else deleteBtenClick(tag);
        });
    }
    cell->setTag(indexPath.section);
    const SaleM6_AddressModel& a = addressesArray_.at(indexPath.section);
    cell->label(QStringLiteral("consigneeLabel"))->setText(a.name);
    cell->label(QStringLiteral("idCardLabel"))->setText(a.idCardNum);
    cell->label(QStringLiteral("phoneNumLabel"))->setText(a.phoneNum);
    cell->label(QStringLiteral("postcodeLabel"))->setText(a.postcode);
    cell->label(QStringLiteral("addressLabel"))->setText(a.address);
    // The mark and its visibility are set for both cases, as a reused cell may come from the other
    // kind of row. The default address shows the mark and no button to make it the default; the
    // others show the reverse.
    cell->label(QStringLiteral("defaultAddressLabel"))->setText(a.isDefault() ? text(QStringLiteral("defaultAddress")) : QString());
    cell->label(QStringLiteral("defaultAddressLabel"))->setVisible(a.isDefault());
    cell->button(QStringLiteral("setDefaultAddressBtn"))->setVisible(!a.isDefault());
    // While an earlier change is unsettled the row buttons are off. The reload passed to
    // rowActions_ in the constructor draws them again when that state changes.
    for (const char* key : {"setDefaultAddressBtn", "editBtn", "deleteBtn"})
        cell->button(QLatin1String(key))->setEnabled(!rowActions_.rowsHeld());
    return cell;
}

void SaleM6_AddressVC::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // When no block was set, the book serves for managing addresses only and a tap on a row does
    // nothing.
    if (!chooseAddressBlock || indexPath.section < 0 || indexPath.section >= addressesArray_.size()) return;
    // The address and the block are copied first, since the block is outside code that could
    // change this screen or its list while it runs.
    const SaleM6_AddressModel chosen = addressesArray_.at(indexPath.section);
    const auto block = chooseAddressBlock;
    block(chosen);
    if (NavigationController* nav = navigationController()) nav->popViewController(true);
}

void SaleM6_AddressVC::setDefaultOrDeleteAddress(const QString& addressID, const QString& code)
{
    auto request = saleM6AddressRequest<IssueSale_DeleteOrSetDefaultAddressRequestVO>("DeleteOrSetDefaultAddressRequestVO");
    if (!request) return;
    // code "1" deletes the address and "2" makes it the default, as the two callers below pass
    // them.
    request->deleteOrSetDefault = code;
    request->addressID = addressID;
    showActivityIndicatorView();
    saleM6AddressChange<IssueSale_DeleteOrSetDefaultAddressResponseVO, SaleM6_AddressVC>(
        this, request, [this] { hideActivityIndicatorView(); },
        // The list follows once the trader has read the alert.
        [](SaleM6_AddressVC* self) { self->queryAddress(); },
        // The row may have changed already: the book asks again at once, its rows waiting.
        rowActions_.step());
}

void SaleM6_AddressVC::addAddressBtnClick()
{
    auto* edit = qobject_cast<SaleM6_AddOrSetAddressVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddOrSetAddressVC")));
    if (!edit) return;
    // Set before the push, because the edit screen chooses its title by it and the saved request
    // its kind.
    edit->isAdd = true;
    if (NavigationController* nav = navigationController()) nav->pushViewController(edit, true);
    else delete edit;
}

void SaleM6_AddressVC::setDefaultAddressBtnClick(int section)
{
    // The section comes from a cell's tag and may be older than the list, so it is tested before
    // use. The hold is tested again too, although the button is disabled in that state.
    if (rowActions_.rowsHeld() || section < 0 || section >= addressesArray_.size()) return;
    setDefaultOrDeleteAddress(addressesArray_.at(section).addressID, QStringLiteral("2"));
}

void SaleM6_AddressVC::editBtnClick(int section)
{
    if (rowActions_.rowsHeld() || section < 0 || section >= addressesArray_.size()) return;
    auto* edit = qobject_cast<SaleM6_AddOrSetAddressVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddOrSetAddressVC")));
    if (!edit) return;
    edit->isAdd = false;
    // The edit screen gets its own copy, so a reload of the book does not alter an address being
    // edited.
    edit->addressModel = addressesArray_.at(section);
    if (NavigationController* nav = navigationController()) nav->pushViewController(edit, true);
    else delete edit;
}

void SaleM6_AddressVC::deleteBtenClick(int section)
{
    if (rowActions_.rowsHeld() || section < 0 || section >= addressesArray_.size()) return;
    // The address is the one tapped, whatever a reload brings before the confirmation.
    const QString addressID = addressesArray_.at(section).addressID;
    const QPointer<SaleM6_AddressVC> self(this);
    // The change is sent only after confirmation, and only if the book is still there then.
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("confirmDeleteAddress")), [self, addressID] {
        if (self) self->setDefaultOrDeleteAddress(addressID, QStringLiteral("1"));
    });
}

// ------------------------------------------------------------------------------ add or edit

SaleM6_AddOrSetAddressVC::SaleM6_AddOrSetAddressVC(QWidget* parent) : SaleM6_BaseViewController(parent)
{
    // Captions and fields are kept as pairs in rows_, in the order of the calls below.
    // viewDidLoad() fills the captions from it and resizeEvent() places the rows by it.
    const auto field = [this](TextField*& out, const char* name, const char* captionKey) {
        out = new TextField(this);
        out->setObjectName(QLatin1String(name));
        auto* caption = new Label(this);
        caption->setProperty("captionKey", QLatin1String(captionKey));
        rows_.append({caption, out});
    };
    field(nameTF, "nameTF", "oneStep_takePeople");
    field(idNumTF, "idNumTF", "oneStep_takePeopleID");
    field(phoneNumTF, "phoneNumTF", "oneStep_cellPhone");
    field(addressTV, "addressTV", "oneStep_address");
    field(postcodeTF, "postcodeTF", "oneStep_zipCode");
}

bool SaleM6_AddOrSetAddressVC::isSaving() const
{
    // True from the moment a save takes the lock until its answer releases it.
    return lock_.isLocked();
}

void SaleM6_AddOrSetAddressVC::viewDidLoad()
{
    SaleM6_BaseViewController::viewDidLoad();
    setLogoTitle(text(isAdd ? QStringLiteral("AddAddress") : QStringLiteral("EditAddress")));
    for (const auto& [caption, f] : rows_) caption->setText(text(caption->property("captionKey").toString()));
    auto* save = new BarButtonItem(QStringLiteral("保存"), BarButtonItem::Style::Plain, this);
    save->setAction([this](BarButtonItem*) { commitBtnClick(); });
    navigationItem()->setRightBarButtonItem(save);
    // Save follows the lock, but spent_ overrules it: once the form may not be sent again,
    // releasing the lock does not turn the button back on.
    lock_.setOnChange([this, save](bool locked) { save->setEnabled(!locked && !spent_); });
    if (!isAdd && addressModel) {
        nameTF->setText(addressModel->name);
        idNumTF->setText(addressModel->idCardNum);
        phoneNumTF->setText(addressModel->phoneNum);
        addressTV->setText(addressModel->address);
        postcodeTF->setText(addressModel->postcode);
    }
}

void SaleM6_AddOrSetAddressVC::resizeEvent(QResizeEvent* event)
{
    SaleM6_BaseViewController::resizeEvent(event);
    // Rows start at 16 and follow every 46 pixels, so the five lie at 16, 62, 108, 154 and 200.
    // Fields leave 16 pixels free on the right: at a width of 400 a field is 264 wide and ends at
    // 384.
    int y = 16;
    for (const auto& [caption, f] : rows_) {
        caption->setGeometry(16, y, 100, 36);
        f->setGeometry(120, y, width() - 136, 36);
        y += 46;
    }
}

void SaleM6_AddOrSetAddressVC::commitBtnClick()
{
    // Editing ends before the fields are read, so the check and the request see the finished
    // input.
    InputViews::endEditing(this);
    // Stops a second save while one is under way, and also after one whose outcome stayed open.
    if (lock_.isLocked() || spent_) return;
    const QString failed = saleM6AddressFailure(
        {nameTF->text(), idNumTF->text(), addressTV->text(), postcodeTF->text(), phoneNumTF->text(), false});
    if (!failed.isEmpty()) {
        SaleM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
        return;
    }
    auto request = saleM6AddressRequest<IssueSale_AddOrSetAddressRequestVO>("AddOrSetAddressRequestVO");
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!request || !ticket) return;
    // "1" adds an address and "2" changes one. Only a change carries the address ID, taken from
    // the model the book handed over.
    request->addOrSet = isAdd ? QStringLiteral("1") : QStringLiteral("2");
    if (!isAdd && addressModel) request->addressID = addressModel->addressID;
    request->name = nameTF->text();
    request->idCardNum = SaleM6_ValidatorRulesTool::encryptPersonalData(idNumTF->text());
    request->phoneNum = SaleM6_ValidatorRulesTool::encryptPersonalData(phoneNumTF->text());
    request->address = addressTV->text();
    request->postcode = postcodeTF->text();
    showActivityIndicatorView();
    saleM6AddressChange<IssueSale_AddOrSetAddressResponseVO, SaleM6_AddOrSetAddressVC>(
        this, request,
        [this, t = *ticket] {
            // The ticket from acquire() is carried here by copy, so the lock is released with the
            // same ticket that took it.
            lock_.release(t);
            hideActivityIndicatorView();
        },
        [](SaleM6_AddOrSetAddressVC* self) {
            if (self->navigationController()) self->navigationController()->popViewController(true);
        },
        // The address may be in the book already: the form sends it no more, and goes back
        // to the book, which asks again as it shows.
        [this] {
            spent_ = true;
            if (navigationController()) navigationController()->popViewController(true);
        });
}

void registerSaleM6SettlementScreens()
{
    // The names must equal those passed to Storyboard::instantiate() above, and each factory must
    // make the class that the caller casts to; otherwise the tap that should open the screen ends
    // without one.
    Storyboard::registerScreen(QStringLiteral("SaleM6_BillMian"), QStringLiteral("SaleM6_OneStepSettlementVC"),
                               [] { return new SaleM6_OneStepSettlementVC; });
    Storyboard::registerScreen(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddressVC"),
                               [] { return new SaleM6_AddressVC; });
    Storyboard::registerScreen(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddOrSetAddressVC"),
                               [] { return new SaleM6_AddOrSetAddressVC; });
}

} // namespace qorv
