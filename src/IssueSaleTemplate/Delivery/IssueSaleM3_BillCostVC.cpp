/*
 * Turns a date range into one cost request and shows each returned row as a card of nine labelled
 * texts. The date-range list holds the fields and the rows; it calls query() to send, and the
 * reply goes back to it through applyPage(). Rows are turned into display texts once, on arrival,
 * by costRow(), so the table callbacks only look up strings by the keys of costKeys(). The first
 * search follows the filling of the dates on load, and later ones start from the list or from the
 * refresh rule when the page appears.
 */
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"

#include "HttpTrade/ReplyCode.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "TradeKit/Figure.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QResizeEvent>

namespace qorv {

namespace {

// Used both to ask the table for a reusable cell and to build a new one; the two must match for
// reuse to work.
const QString kCellIdentifier = QStringLiteral("IssueSaleM3_BillCostCell");

// Tests for null, not for empty: a value that is present but empty stays blank instead of becoming
// "--".
QString shown(const QString& value)
{
    return value.isNull() ? QStringLiteral("--") : value;
}

// The cost states, each with its words' key.
constexpr ReplyCode::Entry<const char*> kCostStates[] = {
    {"0", "billCostStatus0"}, {"1", "billCostStatus1"}, {"2", "billCostStatus2"},
    {"3", "billCostStatus3"}, {"4", "billCostStatus4"}, {"5", "billCostStatus5"},
};

// A fee as money; one that does not read is shown as no fee at all.
QString fee(const QString& text)
{
    const Figure value = Figure::readSent(text);
    return (value.known() ? value : Figure::of(0)).amountText();
}

// Stricter than shown(): null, empty and blanks-only texts all count as absent.
bool present(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

IssueSaleM3_BillCostVC::IssueSaleM3_BillCostVC(IssueSaleProfile profile, QString unknownStateText, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), unknownStateText_(std::move(unknownStateText))
{
    // The callbacks must be set before the spec is moved into the list below; both capture this
    // page, and send passes on what query() returns.
    DateRangeList::Spec spec(issueProfile().module.bundle());
    spec.refuse = [this](const QString& message) { IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::outcome(), message); };
    spec.send = [this](const DateRangeList::Criteria& c) { return query(c); };
    // The server answers every cost of the range at once.
    spec.pages = false;
    list_ = new DateRangeList(std::move(spec), this);
    list_->startDateField()->setObjectName(QStringLiteral("tx_startDate"));
    list_->endDateField()->setObjectName(QStringLiteral("tx_endDate"));
    list_->tableView()->setDataSource(this);
}

// One key list drives the cell's fields, the label filling and the row height. A key added here
// also needs an entry in costRow(), or its label stays blank, and a caption under "billCostCol_"
// plus the key.
const QStringList& IssueSaleM3_BillCostVC::costKeys()
{
    static const QStringList keys = {QStringLiteral("billID"),        QStringLiteral("billLoadingFee"),
                                     QStringLiteral("insuranceFees"), QStringLiteral("custodianFees"),
                                     QStringLiteral("storageCharges"), QStringLiteral("dDate"),
                                     QStringLiteral("registerDate"),  QStringLiteral("changeFirmName"),
                                     QStringLiteral("billStatus")};
    return keys;
}

QVariantMap IssueSaleM3_BillCostVC::costRow(const IssueSaleM3_BillLoadingCostQueryInfo& r, const Bundle& bundle,
                                            const QString& unknownStateText)
{
    // Empty when the code is not in the table, which selects unknownStateText below; "3" gives the
    // words of "billCostStatus3".
    const std::optional<const char*> stateKey = ReplyCode::read(r.billStatus, kCostStates);
    // A firm code alone (or a name alone) names no firm the trader could recognise.
    const QString firm = present(r.changeFirmID) && present(r.changeFirmName)
                             ? QStringLiteral("%1(%2)").arg(r.changeFirmID, r.changeFirmName)
                             : QStringLiteral("--");
    return {
        {QStringLiteral("billID"), shown(r.billID)},
        {QStringLiteral("billLoadingFee"), fee(r.billLoadingFee)},
        {QStringLiteral("insuranceFees"), fee(r.insuranceFees)},
        {QStringLiteral("custodianFees"), fee(r.custodianFees)},
        {QStringLiteral("storageCharges"), fee(r.storageCharges)},
        {QStringLiteral("dDate"), shown(r.dDate)},
        {QStringLiteral("registerDate"), shown(r.registerDate)},
        {QStringLiteral("changeFirmName"), firm},
        {QStringLiteral("billStatus"), stateKey ? bundle.localizedString(QLatin1String(*stateKey)) : unknownStateText},
    };
}

// Keeps the first ten characters, so "2031-04-05 09:30:00" is read as "2031-04-05". A missing
// store, a missing trade day or a text that does not parse all end in the device's own date.
QDate IssueSaleM3_BillCostVC::serverDate() const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto day = memory ? memory->tradeDay() : nullptr;
    const QDate date = day ? QDate::fromString(day->nowDateStr.left(10), DateRangeList::kDateFormat) : QDate();
    return date.isValid() ? date : QDate::currentDate();
}

// The fields must be filled before search() is called, since the search runs on the dates they
// hold.
void IssueSaleM3_BillCostVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("billCostQueryTitle")));
    const QDate day = serverDate();
    list_->resetFields(day, day);
    // Both fields hold the same day: the first query goes out as it is.
    list_->search();
    // A post only marks the list stale; the search waits for the page to be seen again.
    refresh_.observe(issueProfile().module, this, {issueProfile().notificationName("broadcast_bill_status")});
}

// The rule is told of every appearance and answers whether a new search is due.
void IssueSaleM3_BillCostVC::viewDidAppear(bool animated)
{
    IssueSale_BaseViewController::viewDidAppear(animated);
    if (refresh_.viewDidAppear()) list_->search();
}

// Counterpart of the call in viewDidAppear(): the rule needs to know when the page left view to
// judge how long it was away.
void IssueSaleM3_BillCostVC::viewDidDisappear(bool animated)
{
    IssueSale_BaseViewController::viewDidDisappear(animated);
    refresh_.viewDidDisappear();
}

// The list gets its geometry here, filling the whole page at each resize.
void IssueSaleM3_BillCostVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    list_->setGeometry(rect());
}

// The criteria are captured by value and returned with the rows, so the list receives the range
// that was asked for even if the fields have changed since.
bool IssueSaleM3_BillCostVC::query(const DateRangeList::Criteria& criteria)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("BillLoadingCostQueryRequestVO");
    call.arguments = {criteria.startDate, criteria.endDate};
    call.screen = this;
    const Bundle bundle = issueProfile().module.bundle();
    return IssueSale_FeatureSender::send<IssueSaleM3_BillLoadingCostQueryResponseVO>(
        issueProfile(), std::move(call),
        [this, criteria, bundle](const std::shared_ptr<IssueSaleM3_BillLoadingCostQueryResponseVO>& reply) {
            // A reply without a result list still reaches applyPage(), with no rows; null entries
            // are skipped because costRow() takes a reference.
            QList<QVariantMap> page;
            if (reply && reply->resultList)
                for (const auto& row : reply->resultList->billLoadingCostQueryArray)
                    if (row) page.append(costRow(*row, bundle, unknownStateText_));
            list_->applyPage(criteria, page, QString());
        },
        [this] { list_->endRefreshing(); });
}

// Each cost is a section with a single row, so the section number is the index into the list's
// rows. Every label is rewritten, so a reused cell keeps nothing of its earlier cost; an index
// past the end gives an empty map and blank labels.
QWidget* IssueSaleM3_BillCostVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(kCellIdentifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const QString& key : costKeys()) fields.append({key, QStringLiteral("billCostCol_") + key});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), kCellIdentifier, fields, {});
    }
    const QVariantMap row = list_->rows().value(indexPath.section);
    for (const QString& key : costKeys()) cell->label(key)->setText(row.value(key).toString());
    return cell;
}

// Adding one before halving rounds an odd field count up: nine keys make (9 + 1) / 2 = 5 lines, so
// the height is 16 + 5 * 22 = 126.
qreal IssueSaleM3_BillCostVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    // Two fields a line, 22 points each, with a margin above and below.
    return 16 + ((costKeys().size() + 1) / 2) * 22;
}

} // namespace qorv
