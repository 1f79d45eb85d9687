/*
 * Fills in the M3 side of the subscription and placement screens, mostly as hooks and specs that
 * shared base screens call back with the screen or row at hand. A subscription runs from the list,
 * which gives the form its commodity, session and address, to the form's load, which asks the
 * terms, and then to a second query before the order goes on. Placements lead from a list to a
 * take-up screen that works with unit amounts derived from the row. The order, deal and placement
 * histories share one date-range screen and differ by spec.
 */
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/ReplyCode.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QResizeEvent>
#include <cmath>

namespace qorv {

namespace {

// Keys for text(), not the words shown, so they have to match the module's texts letter for
// letter.
const QString kPromptInfo = QStringLiteral("promptInfo");
const QString kConfirm = QStringLiteral("confirmButtonTitile");

// The class a screen's error lines name: its own, without the namespace.
QString lineClassOf(const QObject& screen)
{
    // metaObject() is virtual, so a derived screen with a meta object of its own names itself.
    // "qorv::IssueSaleM3_IssueOrderVC" gives "IssueSaleM3_IssueOrderVC", and a name without "::"
    // comes back unchanged.
    return QString::fromUtf8(screen.metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Sets a field by its property name, so one helper fills request records of different types. A
// name the record's table does not know changes nothing and gives no sign, so the spelling has to
// match the table, and the field must be one that is stored as a string.
void setRecordText(Record& record, const char* property, const QString& value)
{
    if (const Field* f = record.fieldTable().findProperty(QLatin1String(property))) *f->string(record) = value;
}

} // namespace

// ---------------------------------------------------------------- senders

IssueSaleServiceClass issueSaleM3SubscriptionService(const QString& className, const QString& sourceFile,
                                                     const QString& firmStatus)
{
    using Kind = IssueSaleSender::Kind;
    const QString line = QStringLiteral("%@ occur error=%@");
    // Pass-through: the screen's record as filled; built from the session when none is given.
    const auto row = [&line](const char* role, QString requery = QString()) {
        return IssueSaleSender{QLatin1String(role), QLatin1String(role), {}, line, Kind::PassThrough, std::move(requery)};
    };
    // One sender for each role the screens below ask by. Two of them name a notification: the
    // order takes the caller's firmStatus, and the take-up "ReissueSuccess", which placements()
    // lists in requeryNotifications. Renaming one without the other would break that link between
    // a take-up and the placement list.
    return IssueSaleServiceClass{
        className,
        sourceFile,
        {row("IssueCommodityRequestVO"), row("IssueCommodityDetailRequestVO"), row("IssueOrderRequestVO", firmStatus),
         row("IssueOrderQueryRequestVO"), row("IssueTradeQueryRequestVO"), row("ReissueCommodityRequestVO"),
         row("ReissueCommoditySureRequestVO", QStringLiteral("ReissueSuccess")), row("HReissueCommodityRequestVO")}};
}

// Wraps another success rule. For the subscription and placement protocols listed here a code of 0
// alone is success, so a reply to issue_order with code 5 is a failure. Other protocols go to
// others, and if that is empty a code of 0 or more passes, so the same 5 would succeed there.
std::function<bool(const QString& protocol, qint64 code)>
issueSaleM3SubscriptionSuccess(std::function<bool(const QString& protocol, qint64 code)> others)
{
    static const QStringList protocols = {
        QStringLiteral("issue_commodity"),   QStringLiteral("issue_commodity_detail"), QStringLiteral("issue_order"),
        QStringLiteral("issue_order_query"), QStringLiteral("issue_trade_query"),      QStringLiteral("reissue_commodity"),
        QStringLiteral("reissue_commodity_sure"), QStringLiteral("h_reissue_commodity")};
    // others is moved into the returned function, which may outlive this call; protocols is static
    // and needs no capture.
    return [others = std::move(others)](const QString& protocol, qint64 code) {
        if (protocols.contains(protocol)) return code == 0;
        return others ? others(protocol, code) : code >= 0;
    };
}

// ---------------------------------------------------------------- the subscription form

QList<IssueSaleQuantityCheck> issueSaleM3SubscriptionChecks()
{
    using In = IssueSaleQuantityCheck::Input;
    // The order matters: the third and fourth checks read *in.q without testing it and rely on the
    // second having refused an empty quantity. With a maximum of 1000, a minimum of 10 and a step
    // of 10, 1500 meets the first check, 0 the second, 5 the third and 25 the fourth, while 30
    // meets none. An absent bound skips its check. A step of 0 refuses the quantity, and testing
    // for it first keeps the remainder from dividing by zero.
    return {
        {[](const In& in) { return in.q && in.max && *in.q > *in.max; }, QStringLiteral("txIssueOrderQuantitybudayuzuida")},
        // An empty field reads 0: one key for both.
        {[](const In& in) { return !in.q || *in.q == 0; }, QStringLiteral("txIssueOrderQuantityIsdayu0")},
        {[](const In& in) { return in.min && *in.q < *in.min; }, QStringLiteral("txIssueOrderQuantitybuxiaoyuzuixiao")},
        {[](const In& in) { return in.step && (*in.step == 0 || *in.q % *in.step != 0); },
         QStringLiteral("txIssueOrderQuantityIszhengshubei")},
    };
}

// The base is built before names_, so m3Hooks reads names while it is still whole; the move into
// the member comes after.
IssueSaleM3_IssueOrderVC::IssueSaleM3_IssueOrderVC(IssueSaleProfile profile, IssueSaleM3SubscriptionNames names,
                                                   QWidget* parent)
    : IssueSale_IssueOrderVC(std::move(profile), m3Hooks(names), parent), names_(std::move(names))
{
}

IssueSaleM3_IssueOrderVC::~IssueSaleM3_IssueOrderVC() = default;

// Called while the base is being built, when this class's own part of the object does not exist
// yet. The hooks therefore capture no form: each callback gets the form as an argument and casts
// it back, and does nothing when it is of another class.
IssueSale_IssueOrderVC::Hooks IssueSaleM3_IssueOrderVC::m3Hooks(const IssueSaleM3SubscriptionNames& names)
{
    Hooks h;
    h.checks = issueSaleM3SubscriptionChecks();
    h.successNotification = names.firmStatus;
    h.confirmKey = names.confirmKey;
    h.confirmNamesQuantityAndAmount = names.confirmNamesQuantityAndAmount;
    h.loadTerms = [](IssueSale_IssueOrderVC& form) {
        if (auto* m3 = qobject_cast<IssueSaleM3_IssueOrderVC*>(&form)) m3->queryIssueCommodityData();
    };
    // proceed is handed on, not run here; recheck calls it once the commodity is found still on
    // offer, and otherwise lets it go.
    h.beforeConfirm = [](IssueSale_IssueOrderVC& form, std::function<void()> proceed) {
        if (auto* m3 = qobject_cast<IssueSaleM3_IssueOrderVC*>(&form)) m3->recheck(std::move(proceed));
    };
    // Gives the application that the base has prepared the form's own transport, and shows the
    // loading indicator until the call settles.
    h.prepareCall = [](IssueSale_IssueOrderVC& form, IssueSale_FeatureSender::Call& call) {
        if (auto* m3 = qobject_cast<IssueSaleM3_IssueOrderVC*>(&form)) {
            call.dispatcher = m3->httpTrade_;
            call.logClass = lineClassOf(*m3);
            m3->showActivityIndicatorView();
            // Kept before call.settled is overwritten, or whatever the base wanted done at the end
            // would be lost. It runs even when the form has gone in the meantime, while the
            // indicator is touched only if the form is still there.
            const auto settled = call.settled;
            const QPointer<IssueSaleM3_IssueOrderVC> self(m3);
            call.settled = [self, settled] {
                if (self) self->hideActivityIndicatorView();
                if (settled) settled();
            };
        }
    };
    return h;
}

void IssueSaleM3_IssueOrderVC::viewDidLoad()
{
    // The screen's own transport on the market's communicate URL; the base's load asks the
    // terms through it.
    if (!commodityURL.isEmpty()) httpTrade_ = std::make_shared<HttpTrade>(commodityURL);
    // The transport has to exist by now, because queryIssueCommodityData copies httpTrade_ into
    // its call and one made later would not reach it. Whoever opens the form sets commodityURL
    // before it loads, as prepareForm in the list does.
    IssueSale_IssueOrderVC::viewDidLoad();
}

// The part common to the terms query and the recheck: who asks, in which session, about which
// commodity. It gives null when no request can be made for the role, and its callers then return
// before they show the indicator or raise a flag.
std::shared_ptr<RequestVO> IssueSaleM3_IssueOrderVC::traderRequest(const QString& role) const
{
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), role);
    if (!request) return nullptr;
    setRecordText(*request, "userID", trader.traderID);
    setRecordText(*request, "sessionID", trader.sessionID);
    setRecordText(*request, "commodityID", commodityID);
    return request;
}

// Fills in what the form's own queries share and leaves settled to the caller, since the recheck
// has a flag to lower as well.
IssueSale_FeatureSender::Call IssueSaleM3_IssueOrderVC::call(const QString& role, std::shared_ptr<RequestVO> request)
{
    IssueSale_FeatureSender::Call c;
    c.requestRole = role;
    c.request = std::move(request);
    c.dispatcher = httpTrade_;
    c.screen = this;
    c.logClass = lineClassOf(*this);
    return c;
}

// Asks the terms of the one commodity and turns the reply into the texts the base form works with.
// A reply without a result, or with a result of another type, leaves the form's terms as they
// were.
void IssueSaleM3_IssueOrderVC::queryIssueCommodityData()
{
    const QString role = QStringLiteral("IssueCommodityDetailRequestVO");
    auto request = traderRequest(role);
    if (!request) return;
    IssueSale_FeatureSender::Call c = call(role, request);
    // The form may be closed while the request is on its way; the guarded pointer is null then,
    // and the callback does nothing.
    const QPointer<IssueSaleM3_IssueOrderVC> self(this);
    c.settled = [self] {
        if (self) self->hideActivityIndicatorView();
    };
    // Shown only now that a request exists, since settled is what hides it again.
    showActivityIndicatorView();
    IssueSale_FeatureSender::send<IssueSaleM3_IssueCommodityDetailResponseVO>(
        issueProfile(), std::move(c), [this](const std::shared_ptr<IssueSaleM3_IssueCommodityDetailResponseVO>& reply) {
            if (!reply || !reply->result) return;
            const auto* r = dynamic_cast<const IssueSaleM3_IssueCommodityDetailResultVO*>(reply->result.get());
            if (!r) return;
            // Figures become texts here, the price with two decimals and the quantities as whole
            // numbers; the dates go over as the reply holds them.
            Terms t;
            t.commodityID = r->commodityID;
            t.commodityName = r->commodityName;
            t.issuePrice = r->issuePriceValue().fixedText(2);
            t.issueQuantity = r->issueQuantityValue().wholeText();
            t.minQuantity = r->minQuantityValue().wholeText();
            t.maxQuantity = r->maxQuantityValue().wholeText();
            t.minChangeQuantity = r->minChangeQuantityValue().wholeText();
            t.startDate = r->issueStartDate;
            t.endDate = r->issueEndDate;
            t.maxAbleQuantity = r->maxAbleQuantityValue().wholeText();
            t.applyRole = QStringLiteral("IssueOrderRequestVO");
            // trader and commodityID are copied when the terms arrive, so the application names
            // the session and commodity the form held at that moment and needs no pointer back to
            // it.
            t.fillApplication = [trader = trader, id = commodityID](RequestVO& request, const QString& quantity) {
                setRecordText(request, "userID", trader.traderID);
                setRecordText(request, "sessionID", trader.sessionID);
                setRecordText(request, "commodityID", id);
                // As typed: the server reads the number itself.
                setRecordText(request, "issueQTY", quantity);
            };
            setTerms(t);
        });
}

// Asks whether the commodity is still on offer, between the trader's confirm and the order itself.
// A list with rows lets proceed run. An empty or absent one counts as stopped: the change is
// posted, the trader sees a message, and the form closes from the message's button.
void IssueSaleM3_IssueOrderVC::recheck(std::function<void()> proceed)
{
    // A second tap while a check or an application is under way is dropped, so it does not start
    // another check beside the first.
    if (checking_ || isApplying()) return;
    const QString role = QStringLiteral("IssueCommodityRequestVO");
    auto request = traderRequest(role);
    if (!request) return;
    // Raised only after the request is known to exist. An early return with the flag up would have
    // no settled callback to lower it, and later confirms would be ignored.
    checking_ = true;
    IssueSale_FeatureSender::Call c = call(role, request);
    const QPointer<IssueSaleM3_IssueOrderVC> self(this);
    c.settled = [self] {
        if (!self) return;
        self->checking_ = false;
        self->hideActivityIndicatorView();
    };
    showActivityIndicatorView();
    IssueSale_FeatureSender::send<IssueSale_IssueCommodityResponseVO>(
        issueProfile(), std::move(c),
        [this, proceed = std::move(proceed)](const std::shared_ptr<IssueSale_IssueCommodityResponseVO>& reply) {
            // One row is enough; its commodity is not compared, since the request already names
            // the one asked about.
            if (reply && reply->resultList && !reply->resultList->issueCommodityArray.isEmpty()) {
                proceed();
                return;
            }
            // No longer offered: the list asks again when it shows, and the form goes.
            ModuleNotifications::post(issueProfile().module, names_.changeIssueOrder, static_cast<QObject*>(this));
            // The alert gets a guarded pointer of its own, as it may be answered long after the
            // reply was handled and when the form has been closed some other way.
            const QPointer<IssueSaleM3_IssueOrderVC> self(this);
            ModuleAlerts::showChoice(issueProfile().module.moduleKey(), AlertCause::outcome(), text(kPromptInfo),
                                     text(QStringLiteral("issueOrderIsStop")), text(kConfirm), QString(), [self] {
                                         if (self && self->navigationController())
                                             self->navigationController()->popViewController(true);
                                     }, {});
        });
}

// ---------------------------------------------------------------- the subscription list

IssueSale_IssueCommodityVC::Spec IssueSaleM3_IssueCommodityVC::m3Spec(const IssueSaleM3SubscriptionNames& names)
{
    Spec s;
    s.formStoryboard = names.formStoryboard;
    s.formIdentifier = names.formIdentifier;
    // The form posts under this same name when it finds the issue stopped, and the constructor's
    // refresh rule observes it. The names have to stay equal for the list to learn of the change.
    s.changeNotification = names.changeIssueOrder;
    s.priceFormat = names.priceFormat;
    s.quantityFormat = names.quantityFormat;
    s.textFormat = names.textFormat;
    s.fields = {QStringLiteral("commodityName"), QStringLiteral("commodityID"), QStringLiteral("issuePrice"),
                QStringLiteral("issueQuantity"), QStringLiteral("startDate"), QStringLiteral("endDate")};
    // Has to run before the form loads, since the form's viewDidLoad reads commodityURL to make
    // its transport.
    s.prepareForm = [](IssueSale_IssueCommodityVC& list, const IssueSale_IssueCommodityInfo& row,
                       IssueSale_IssueOrderVC& form) {
        auto* m3 = qobject_cast<IssueSaleM3_IssueOrderVC*>(&form);
        if (!m3) return;
        m3->commodityID = row.commodityID;
        // Without session data for this market the form gets the commodity alone. commodityURL is
        // left as it was, and an empty one means that no transport is made.
        if (const auto memory = IssueSale_MemoryData::existingFor(list.issueProfile())) {
            const auto session = memory->session();
            m3->trader.traderID = session->traderID;
            m3->trader.sessionID = session->sessionText();
            m3->trader.marketID = session->marketID;
            m3->commodityURL = session->communicateURL;
        }
    };
    return s;
}

// profile and names are passed on as copies because the body uses both again for the refresh rule.
IssueSaleM3_IssueCommodityVC::IssueSaleM3_IssueCommodityVC(IssueSaleProfile profile, IssueSaleM3SubscriptionNames names,
                                                           QWidget* parent)
    : IssueSale_IssueCommodityVC(profile, m3Spec(names), parent)
{
    // Back after 21 whole seconds, or after the form found the issue stopped.
    auto rule = std::make_unique<RefreshRule>();
    rule->observe(profile.module, this, {names.changeIssueOrder});
    setRefreshRule(std::move(rule));
}

// ---------------------------------------------------------------- placement

QString issueSaleM3PlacementUnit(const Figure& amount, const Figure& offered)
{
    // A null text, not a zero, so that issueSaleM3PlacementAmount can tell "no unit" from a unit
    // of nothing. The six decimals below matter for quotients that do not come out even: 10.00
    // over 3 gives 3.333333, and 3 of them round back to 10.00, where a unit of 3.33 would give
    // 9.99.
    if (offered.isZero()) return QString();
    // An amount or an offer that did not read gives no unit ("--").
    return (amount / offered).fixedText(6);
}

// Multiplies the typed quantity by a unit from issueSaleM3PlacementUnit and rounds to the cent:
// "120" at "10.500000" gives 1260.00. An empty field counts as 0 and shows 0.00 as long as the
// unit is a number.
QString issueSaleM3PlacementAmount(const QString& quantity, const QString& unit)
{
    if (unit.isNull()) return QStringLiteral("--");
    // The quantity is the field's text: one that is no number amounts to what an empty
    // field does (the take-up refuses it); a unit that is a word is unknown, "--".
    const double q = AmountFormat::typedNumber(quantity).value_or(0.0), u = Figure::read(unit).value();
    // std::round takes halves away from zero.
    return fixedDecimals(std::round(q * u * 100.0) / 100.0, 2);
}

// Returns the text key of the refusal, or a null text when the quantity may go. With 300 offered,
// an empty field is refused as no quantity and 301 as too much, while 300 itself passes because
// the comparison is strict. An offer of 0 refuses whatever number is typed.
QString issueSaleM3PlacementCheck(const QString& quantity, const QString& offered)
{
    // A typed word or "NaN" is no quantity: refused like an empty one, not compared as NaN.
    if (!AmountFormat::typedNonZero(quantity)) return QStringLiteral("txReissueQuantityIsNil");
    // An offer of nothing takes nothing; one that did not read bounds nothing here (the
    // centre holds the placement to it).
    const Figure offer = Figure::readSent(offered);
    if (offer.isZero() || Figure::read(quantity).isAbove(offer))
        return QStringLiteral("txReissueQuantityIsUpMax");
    return QString();
}

// Gives the text of one field of a placement, choosing by the field's name: the commodity's name
// and the type are looked up, counts and amounts are formatted, and what is left is read from the
// record by property name. canTakeUp uses it too, so a change in how the type is worded reaches
// that test as well.
QString IssueSaleM3_ReissueCommodityVC::placementText(const IssueSaleProfile& profile,
                                                      const IssueSaleM3SubscriptionNames& names,
                                                      const IssueSale_AllotmentListVC& list, const Record& row,
                                                      const QString& field)
{
    const auto* r = dynamic_cast<const IssueSaleM3_ReissueCommodityInfo*>(&row);
    if (!r) return QString();
    const IssueSale_FormatColItemInfoTool format(profile);
    if (field == QLatin1String("titleCommodityName")) return list.getCommodityNameWithCommodityID(r->commodityID);
    if (field == QLatin1String("reissueType"))
        return IssueSale_SelectItemsUtil::getSelectItemsValue(IssueSale_SelectItemsUtil(profile).getReissueTypeSelectItems(),
                                                              IssueSaleNumber::integerKey(r->reissueType));
    const QHash<QString, Figure> numbers = {
        {QStringLiteral("reissueQuantity"), r->reissueQuantityValue()},
        {QStringLiteral("reissueQTY"), r->reissueQTYValue()},
        {QStringLiteral("advanceReissueQuantity"), r->advanceReissueQuantityValue()},
    };
    // Fields are sorted by format, counts here and amounts below. The name is tested before it is
    // read, as value() on an unknown name would quietly give a default figure instead of passing
    // the field on.
    if (numbers.contains(field)) return format.getFormatResult(numbers.value(field), names.wholeFormat);
    const QHash<QString, Figure> money = {
        {QStringLiteral("reissuePrice"), r->reissuePriceValue()},
        {QStringLiteral("reissueMoney"), r->reissueMoneyValue()},
        {QStringLiteral("advanceReissueMoney"), r->advanceReissueMoneyValue()},
        {QStringLiteral("advanceReissueFees"), r->advanceReissueFeesValue()},
        {QStringLiteral("reissueFees"), r->reissueFeesValue()},
    };
    if (money.contains(field)) return format.getFormatResult(money.value(field), names.moneyFormat);
    // The bytes need a variable of their own, since constData() points into them and has to stay
    // valid through the call below. The commodity ID and the dates are what placements() sends
    // this way.
    const QByteArray property = field.toUtf8();
    return issueSaleFieldText(row, property.constData());
}

IssueSale_AllotmentListVC::Member IssueSaleM3_ReissueCommodityVC::placements(const IssueSaleProfile& profile,
                                                                           const IssueSaleM3SubscriptionNames& names)
{
    Member m;
    m.requestRole = QStringLiteral("ReissueCommodityRequestVO");
    m.cellIdentifier = profile.module.classPrefix + QStringLiteral("ReissueCommodityVC_shortTableViewCell");
    m.fields = {QStringLiteral("titleCommodityName"),  QStringLiteral("commodityID"),
                QStringLiteral("reissueQuantity"),     QStringLiteral("reissuePrice"),
                QStringLiteral("reissueQTY"),          QStringLiteral("advanceReissueQuantity"),
                QStringLiteral("reissueMoney"),        QStringLiteral("advanceReissueMoney"),
                QStringLiteral("reissueFees"),         QStringLiteral("advanceReissueFees"),
                QStringLiteral("registerDate"),        QStringLiteral("reissueDate"),
                QStringLiteral("listedDate"),          QStringLiteral("reissueType")};
    m.nameKey = QStringLiteral("titleCommodityName");
    m.shortFields = 5;
    // A date or type the row lacks reads "--", as the money and quantities do.
    m.emptyText = QStringLiteral("--");
    // 100 points closed, 220 open, as the placement lists lay their cards out.
    m.shortHeight = 100;
    m.longHeight = [](const Record&) { return 220; };
    m.allots = true;
    m.allotsOnOpenCardOnly = true;
    m.requeryNotifications = {QStringLiteral("ReissueSuccess")};
    m.takeUpStoryboard = names.takeUpStoryboard;
    m.takeUpIdentifier = names.takeUpIdentifier;
    // profile and names are references here, so the callbacks take copies; they are called after
    // the constructor's arguments have gone.
    m.text = [profile, names](const IssueSale_AllotmentListVC& list, const Record& row, const QString& field) {
        return placementText(profile, names, list, row, field);
    };
    // Compares the word shown for the type, not its code: a row that reads as reissueType1 is
    // refused with a message. The word list and that text key have to agree, or the refusal would
    // not come.
    m.canTakeUp = [profile, names](IssueSale_AllotmentListVC& list, const Record& row) {
        if (placementText(profile, names, list, row, QStringLiteral("reissueType")) != list.text(QStringLiteral("reissueType1")))
            return true;
        ModuleAlerts::showMessage(profile.module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")), list.text(kPromptInfo),
                                  list.text(QStringLiteral("commodityIsReissue")), list.text(kConfirm),
                                  AlertAction::Style::Cancel);
        return false;
    };
    // Reads the code itself, as the integer 1, without the detour over the word that canTakeUp
    // takes. A row of another record type counts as not taken up.
    m.takenUp = [](const Record& row) {
        const auto* r = dynamic_cast<const IssueSaleM3_ReissueCommodityInfo*>(&row);
        return r && ReplyCode::isInteger(r->reissueType, 1);
    };
    // Fills the take-up screen from the chosen row. The unit price is the money divided by the
    // quantity offered, not the row's own reissuePrice, so taking the full offer comes back to the
    // row's money: 3150.00 over 300 gives 10.500000, and 300 of those are 3150.00. The fee is
    // split in the same way.
    m.handOver = [](const Record& row, IssueSale_ReissueCommoditySureVC& sure) {
        const auto* r = dynamic_cast<const IssueSaleM3_ReissueCommodityInfo*>(&row);
        if (!r) return;
        const Figure offered = r->advanceReissueQuantityValue();
        sure.commodityID = r->commodityID;
        sure.reissueQuantity = offered.wholeText();
        sure.price = issueSaleM3PlacementUnit(r->advanceReissueMoneyValue(), offered);
        sure.fee = issueSaleM3PlacementUnit(r->advanceReissueFeesValue(), offered);
        sure.registerDate = r->registerDate;
    };
    return m;
}

// profile is copied, not moved, because the same initializer gives it to the base and to
// placements(), and the order in which the two arguments are evaluated is not fixed.
IssueSaleM3_ReissueCommodityVC::IssueSaleM3_ReissueCommodityVC(IssueSaleProfile profile,
                                                               IssueSaleM3SubscriptionNames names, QWidget* parent)
    : IssueSale_AllotmentListVC(profile, placements(profile, names), parent)
{
}

void IssueSaleM3_ReissueCommodityVC::viewDidLoad()
{
    IssueSale_AllotmentListVC::viewDidLoad();
    // The list names itself as its take-up screen does.
    setLogoTitle(text(QStringLiteral("reissueQueryTitle")));
}

// The hooks keep no state of their own. They read the offer and the unit amounts that handOver put
// into the screen, so the labels and the check work from the same figures.
IssueSale_ReissueCommoditySureVC::Hooks IssueSaleM3_ReissueCommoditySureVC::m3Hooks()
{
    Hooks h;
    h.confirmKey = QStringLiteral("reissue_issue_isOK");
    h.labels = {{QStringLiteral("commodityIDlab"), QStringLiteral("issueCol_commodityID")},
                {QStringLiteral("reissueQuantitylab"), QStringLiteral("issueCol_advanceReissueQuantity")},
                {QStringLiteral("labelPrice"), QStringLiteral("issueCol_reissueMoney")},
                {QStringLiteral("labelFee"), QStringLiteral("issueCol_reissueFees")}};
    // Both amounts are worked out afresh from the text passed in, so they do not drift from the
    // quantity through repeated rounding.
    h.quantityChanged = [](IssueSale_ReissueCommoditySureVC& sure, const QString& quantity) {
        sure.labelPrice->setText(issueSaleM3PlacementAmount(quantity, sure.price));
        sure.labelFee->setText(issueSaleM3PlacementAmount(quantity, sure.fee));
    };
    h.load = [](IssueSale_ReissueCommoditySureVC& sure) {
        sure.commodityIDlab->setText(sure.commodityID);
        sure.reissueQuantitylab->setText(sure.reissueQuantity);
        // The field takes the quantity offered when it reads; an offer past 64 bits or of no
        // number shows "--" beside it and leaves the field empty for the trader's own.
        if (IssueSaleNumber::whole(sure.reissueQuantity)) sure.quantityTF->setText(sure.reissueQuantity);
        // Set from the offer directly and not left to quantityChanged, since the quantity field
        // stays empty when the offer does not read.
        sure.labelPrice->setText(issueSaleM3PlacementAmount(sure.reissueQuantity, sure.price));
        sure.labelFee->setText(issueSaleM3PlacementAmount(sure.reissueQuantity, sure.fee));
    };
    h.check = [](const IssueSale_ReissueCommoditySureVC& sure, const QString& quantity) {
        return issueSaleM3PlacementCheck(quantity, sure.reissueQuantity);
    };
    h.requestRole = QStringLiteral("ReissueCommoditySureRequestVO");
    h.makeRequest = [](const IssueSale_ReissueCommoditySureVC& sure) -> std::shared_ptr<RequestVO> {
        auto request = IssueSale_FeatureSender::makeRequest(sure.issueProfile(), QStringLiteral("ReissueCommoditySureRequestVO"));
        if (!request) return nullptr;
        setRecordText(*request, "commodityID", sure.commodityID);
        // Byte for byte the row's register date; the quantity as typed.
        setRecordText(*request, "registerDate", sure.registerDate);
        setRecordText(*request, "quantity", sure.quantityTF->text());
        return request;
    };
    return h;
}

IssueSaleM3_ReissueCommoditySureVC::IssueSaleM3_ReissueCommoditySureVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_ReissueCommoditySureVC(std::move(profile), m3Hooks(), parent)
{
}

// ---------------------------------------------------------------- date-range lists

namespace {

// Tests for null, not for empty: a record with a blank name shows the blank, and only one with no
// name at all falls back to the ID.
QString absentAsID(const QString& name, const QString& id)
{
    return name.isNull() ? id : name;
}

} // namespace

// Describes the order history for the shared date-range screen. Apart from the commodity's name
// and ID, the keys that cardRow writes are the names in shortFields and longFields; a key spelled
// otherwise would not reach its field on the card. The callback holds copies of profile and names
// because the spec outlives this call.
IssueSaleM3_DateRangeQueryVC::Spec IssueSaleM3_DateRangeQueryVC::orderQuery(const IssueSaleProfile& profile,
                                                                         const IssueSaleM3SubscriptionNames& names)
{
    Spec s;
    s.requestRole = QStringLiteral("IssueOrderQueryRequestVO");
    s.titleKey = QStringLiteral("issueOrderQueryTitle");
    s.cellIdentifier = profile.module.classPrefix + QStringLiteral("IssueOrderQueryVCCell");
    s.longHeight = 240;
    s.shortFields = {QStringLiteral("quantity"), QStringLiteral("price"), QStringLiteral("orderState"),
                     QStringLiteral("ic"), QStringLiteral("backIC")};
    s.longFields = {QStringLiteral("icf"), QStringLiteral("backICF"), QStringLiteral("orderNO"),
                    QStringLiteral("balanceDate"), QStringLiteral("startNumber"), QStringLiteral("endNumber"),
                    QStringLiteral("orderTime")};
    s.cardRow = [profile, names](const IssueSaleM3_DateRangeQueryVC&, const Record& row) {
        QVariantMap m;
        const auto* r = dynamic_cast<const IssueSaleM3_IssueOrderQueryInfo*>(&row);
        if (!r) return m;
        const IssueSale_FormatColItemInfoTool f(profile);
        // A 16-bit code: looked up by its integer ("05" is 5).
        const QString state = IssueSale_SelectItemsUtil(profile).getOrderStateSelectItems().value(
            IssueSaleNumber::integerKey(r->orderState));
        m[QStringLiteral("commodityName")] = absentAsID(r->commodityName, r->commodityID);
        m[QStringLiteral("commodityID")] = f.getFormatResult(r->commodityID, 1);
        m[QStringLiteral("quantity")] = f.getFormatResult(r->quantityValue(), names.wholeFormat);
        m[QStringLiteral("price")] = f.getFormatResult(r->priceValue(), names.moneyFormat);
        // A code without a word in the table shows the module's own text for that case, not an
        // empty field.
        m[QStringLiteral("orderState")] = state.isEmpty() ? names.missingOrderState : state;
        m[QStringLiteral("ic")] = f.getFormatResult(r->icValue(), names.moneyFormat);
        m[QStringLiteral("backIC")] = f.getFormatResult(r->backICValue(), names.moneyFormat);
        m[QStringLiteral("icf")] = f.getFormatResult(r->icfValue(), names.moneyFormat);
        m[QStringLiteral("backICF")] = f.getFormatResult(r->backICFValue(), names.moneyFormat);
        m[QStringLiteral("orderNO")] = r->orderNO;
        m[QStringLiteral("balanceDate")] = f.getFormatResult(r->balanceDate, 1);
        m[QStringLiteral("startNumber")] = f.getFormatResult(r->startNumberValue(), names.wholeOrDashFormat);
        m[QStringLiteral("endNumber")] = f.getFormatResult(r->endNumberValue(), names.wholeOrDashFormat);
        m[QStringLiteral("orderTime")] = f.getFormatResult(r->orderTime, 1);
        return m;
    };
    // This is the sentence itself, as in tradeQuery, whereas placementHistory gives a text key.
    // The constructor passes either one on as dateOrderKey.
    s.dateOrderText = QStringLiteral("结束日期不应小于开始日期，请重新选择!");
    s.dateOrderButton = QStringLiteral("确定");
    s.dateOrderStyle = AlertAction::Style::Cancel;
    return s;
}

// Built like orderQuery, but for deal records. The figures go through the format tool, while
// numbers, times and dates are taken as the record holds them.
IssueSaleM3_DateRangeQueryVC::Spec IssueSaleM3_DateRangeQueryVC::tradeQuery(const IssueSaleProfile& profile,
                                                                         const IssueSaleM3SubscriptionNames& names)
{
    Spec s;
    s.requestRole = QStringLiteral("IssueTradeQueryRequestVO");
    s.titleKey = QStringLiteral("issueTradeQueryTitle");
    s.cellIdentifier = profile.module.classPrefix + QStringLiteral("IssueTradeQueryVC_shortCell");
    s.longHeight = 190;
    s.shortFields = {QStringLiteral("quantity"), QStringLiteral("price"), QStringLiteral("icf"), QStringLiteral("ic"),
                     QStringLiteral("seCategory")};
    s.longFields = {QStringLiteral("tradeNO"), QStringLiteral("orderNO"), QStringLiteral("tradeTime"),
                    QStringLiteral("balanceDate")};
    s.cardRow = [profile, names](const IssueSaleM3_DateRangeQueryVC& screen, const Record& row) {
        QVariantMap m;
        const auto* r = dynamic_cast<const IssueSaleM3_IssueTradeQueryInfo*>(&row);
        if (!r) return m;
        const IssueSale_FormatColItemInfoTool f(profile);
        // The name the day knows for the code, not the one the row carries.
        m[QStringLiteral("commodityName")] = screen.getCommodityNameWithCommodityID(r->commodityID);
        m[QStringLiteral("commodityID")] = r->commodityID;
        m[QStringLiteral("quantity")] = f.getFormatResult(r->quantityValue(), names.wholeFormat);
        m[QStringLiteral("price")] = f.getFormatResult(r->priceValue(), names.moneyFormat);
        // The category is matched as text once blanks are trimmed, so " 1" is looked up as "1" but
        // "01" stays "01". The order state in orderQuery goes by its integer instead.
        m[QStringLiteral("seCategory")] = IssueSale_SelectItemsUtil::getSelectItemsValue(
            IssueSale_SelectItemsUtil(profile).getSeCategorySelectItems(), r->seCategory.trimmed());
        m[QStringLiteral("ic")] = f.getFormatResult(r->icValue(), names.moneyFormat);
        m[QStringLiteral("icf")] = f.getFormatResult(r->icfValue(), names.moneyFormat);
        m[QStringLiteral("tradeNO")] = r->tradeNO;
        m[QStringLiteral("orderNO")] = r->orderNO;
        m[QStringLiteral("tradeTime")] = r->tradeTime;
        m[QStringLiteral("balanceDate")] = r->balanceDate;
        return m;
    };
    s.dateOrderText = QStringLiteral("结束日期不应小于开始日期！");
    s.dateOrderButton = kConfirm;
    return s;
}

// Reads the same record type as the placement list, so a change to that record touches both.
// longHeight is not set here, which leaves the default of Spec in force.
IssueSaleM3_DateRangeQueryVC::Spec IssueSaleM3_DateRangeQueryVC::placementHistory(const IssueSaleProfile& profile,
                                                                               const IssueSaleM3SubscriptionNames& names)
{
    Spec s;
    s.requestRole = QStringLiteral("HReissueCommodityRequestVO");
    s.titleKey = QStringLiteral("hReissueQueryTitle");
    s.cellIdentifier = profile.module.classPrefix + QStringLiteral("HReissueCommodityVC_shortTableViewCell");
    s.shortFields = {QStringLiteral("reissueQuantity"), QStringLiteral("reissuePrice"), QStringLiteral("reissueQTY"),
                     QStringLiteral("advanceReissueQuantity"), QStringLiteral("reissueMoney")};
    s.longFields = {QStringLiteral("advanceReissueMoney"), QStringLiteral("reissueFees"),
                    QStringLiteral("advanceReissueFees"), QStringLiteral("registerDate"), QStringLiteral("reissueDate"),
                    QStringLiteral("listedDate"), QStringLiteral("reissueType")};
    s.cardRow = [profile, names](const IssueSaleM3_DateRangeQueryVC& screen, const Record& row) {
        QVariantMap m;
        const auto* r = dynamic_cast<const IssueSaleM3_ReissueCommodityInfo*>(&row);
        if (!r) return m;
        const IssueSale_FormatColItemInfoTool f(profile);
        m[QStringLiteral("commodityName")] = screen.getCommodityNameWithCommodityID(r->commodityID);
        m[QStringLiteral("commodityID")] = r->commodityID;
        // The fields are grouped by format, counts in this loop and amounts in the next; moving
        // one to the other loop changes how it is written.
        for (const auto& [key, value] : {std::pair<const char*, Figure>{"reissueQuantity", r->reissueQuantityValue()},
                                         {"reissueQTY", r->reissueQTYValue()},
                                         {"advanceReissueQuantity", r->advanceReissueQuantityValue()}})
            m[QLatin1String(key)] = f.getFormatResult(value, names.wholeFormat);
        for (const auto& [key, value] : {std::pair<const char*, Figure>{"reissuePrice", r->reissuePriceValue()},
                                         {"reissueMoney", r->reissueMoneyValue()},
                                         {"advanceReissueMoney", r->advanceReissueMoneyValue()},
                                         {"reissueFees", r->reissueFeesValue()},
                                         {"advanceReissueFees", r->advanceReissueFeesValue()}})
            m[QLatin1String(key)] = f.getFormatResult(value, names.moneyFormat);
        m[QStringLiteral("registerDate")] = r->registerDate;
        m[QStringLiteral("reissueDate")] = r->reissueDate;
        m[QStringLiteral("listedDate")] = r->listedDate;
        m[QStringLiteral("reissueType")] = IssueSale_SelectItemsUtil::getSelectItemsValue(
            IssueSale_SelectItemsUtil(profile).getReissueTypeSelectItems(), IssueSaleNumber::integerKey(r->reissueType));
        return m;
    };
    s.dateOrderText = QStringLiteral("startDate_endDate_error");
    s.dateOrderButton = kConfirm;
    return s;
}

// profile is moved into the base, so the body asks issueProfile() for it. The callbacks set up
// here read spec_ when they run, so it stays a member for the life of the screen.
IssueSaleM3_DateRangeQueryVC::IssueSaleM3_DateRangeQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), spec_(std::move(spec))
{
    DateRangeList::Spec list(issueProfile().module.bundle());
    list.dateOrderKey = spec_.dateOrderText;
    // Called with the message when the list refuses the dates. The button goes through text()
    // whether the spec gives a key, as tradeQuery does, or the word itself, as orderQuery does.
    list.refuse = [this](const QString& message) {
        ModuleAlerts::showMessage(issueProfile().module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")), text(kPromptInfo), message,
                                  text(spec_.dateOrderButton), spec_.dateOrderStyle);
    };
    list.send = [this](const DateRangeList::Criteria& criteria) { return send(criteria); };
    // Answered whole: nothing to page.
    list.pages = false;
    list_ = new DateRangeList(std::move(list), this);

    ExpandableCardList::Spec cards;
    cards.shortIdentifier = spec_.cellIdentifier;
    // Closed and opened cards differ in their fields, so each has an identifier: the spec's own
    // and the same with "_long" added. makeCard below has to build exactly these two names.
    cards.longIdentifier = spec_.cellIdentifier + QStringLiteral("_long");
    cards.shortHeight = spec_.shortHeight;
    cards.longHeight = spec_.longHeight;
    const Bundle bundle = issueProfile().module.bundle();
    cards.makeCard = [this, bundle](bool longCard) -> ListCard* {
        ListCard::Layout layout;
        // The opened card repeats the short fields and adds the long ones after them, so nothing
        // moves out of sight when a card opens.
        QStringList fields = spec_.shortFields;
        if (longCard) fields += spec_.longFields;
        // A value the row lacks (a date not yet set) reads "--", as the generation's text type does.
        for (const QString& f : fields)
            layout.fields.append(ListCard::Field(f, QStringLiteral("issueCol_") + f, QStringLiteral("--")));
        return new ListCard(bundle, longCard ? spec_.cellIdentifier + QStringLiteral("_long") : spec_.cellIdentifier,
                            layout, longCard);
    };
    // cards_ works on the table view inside list_, so list_ has to be made first.
    cards_ = std::make_unique<ExpandableCardList>(list_->tableView(), std::move(cards));
}

// cards_ goes with the members, before Qt deletes the child list_ and its table view. Dropping the
// data source first keeps the view from calling on one that has already been destroyed.
IssueSaleM3_DateRangeQueryVC::~IssueSaleM3_DateRangeQueryVC()
{
    list_->tableView()->setDataSource(nullptr);
}

void IssueSaleM3_DateRangeQueryVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(spec_.titleKey));
    setBackgroundColor(QColor(248, 247, 247));
    // Today to today, and no date after the moment of loading.
    loadedAt_ = QDateTime::currentDateTime();
    // Taken from loadedAt_ and not asked anew, so the day and the moment of loading agree even
    // around midnight.
    const QDate today = loadedAt_.date();
    list_->resetFields(today, today);
    addToolbarToKeyboard();
    // Comes last, so that the first search runs on the dates just set and on a screen that is
    // fully set up.
    list_->search();
}

void IssueSaleM3_DateRangeQueryVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    // The list is placed by hand to fill the screen, so it has to follow each change of size.
    list_->setGeometry(rect());
}

// Sends one query for the dates in criteria. It returns false when no request could be made,
// before the indicator is shown, and otherwise passes on what the sender returns.
bool IssueSaleM3_DateRangeQueryVC::send(const DateRangeList::Criteria& criteria)
{
    // Names and values are paired by position, so start comes before end in both lists.
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), spec_.requestRole,
                                                        {QStringLiteral("startDate"), QStringLiteral("endDate")},
                                                        {criteria.startDate, criteria.endDate});
    if (!request) return false;
    IssueSale_FeatureSender::Call call;
    call.requestRole = spec_.requestRole;
    call.request = request;
    call.screen = this;
    call.logClass = lineClassOf(*this);
    const QPointer<IssueSaleM3_DateRangeQueryVC> self(this);
    call.settled = [self] {
        if (self) self->hideActivityIndicatorView();
    };
    showActivityIndicatorView();
    return IssueSale_FeatureSender::send(
        issueProfile(), std::move(call),
        [this, criteria](const std::shared_ptr<ResponseVO>& reply) {
            QList<std::shared_ptr<Record>> rows = issueSaleListRows(reply);
            QList<QVariantMap> cards;
            // A spec without cardRow, like a row of another type, gives an empty map and not a
            // missing one, so cards and rows keep the same count and order.
            for (const auto& row : rows) cards.append(spec_.cardRow ? spec_.cardRow(*this, *row) : QVariantMap());
            // applyPage gets the criteria this reply was asked with and may decline it. The
            // records and the cards then both stay as they were, so the two still belong together.
            if (!list_->applyPage(criteria, cards, QString())) return;
            // Moved only after the cards have been made, since the move leaves rows without its
            // records.
            dataArray_ = std::move(rows);
            cards_->setRows(cards);
        },
        [this] { list_->endRefreshing(); });
}

} // namespace qorv
