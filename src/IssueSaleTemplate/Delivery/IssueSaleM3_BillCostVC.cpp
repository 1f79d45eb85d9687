#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"

#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QResizeEvent>

namespace qorv {

namespace {

const QString kCellIdentifier = QStringLiteral("IssueSaleM3_BillCostCell");

QString shown(const QString& value)
{
    return value.isNull() ? QStringLiteral("--") : value;
}

} // namespace

IssueSaleM3_BillCostVC::IssueSaleM3_BillCostVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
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

const QStringList& IssueSaleM3_BillCostVC::costKeys()
{
    static const QStringList keys = {QStringLiteral("billID"),         QStringLiteral("billStatus"),
                                     QStringLiteral("registerDate"),   QStringLiteral("dDate"),
                                     QStringLiteral("changeFirmID"),   QStringLiteral("changeFirmName"),
                                     QStringLiteral("insuranceFees"),  QStringLiteral("custodianFees"),
                                     QStringLiteral("storageCharges"), QStringLiteral("billLoadingFee")};
    return keys;
}

QVariantMap IssueSaleM3_BillCostVC::costRow(const IssueSaleM3_BillLoadingCostQueryInfo& r, const Bundle& bundle)
{
    QString state = shown(r.billStatus);
    if (!r.billStatus.isNull()) {
        const QString key = QStringLiteral("billCostStatus") + r.billStatus.trimmed();
        const QString words = bundle.localizedString(key);
        // A code without words shows as sent rather than as the bare key.
        if (!words.isEmpty() && words != key) state = words;
    }
    return {
        {QStringLiteral("billID"), shown(r.billID)},
        {QStringLiteral("billStatus"), state},
        {QStringLiteral("registerDate"), shown(r.registerDate)},
        {QStringLiteral("dDate"), shown(r.dDate)},
        {QStringLiteral("changeFirmID"), shown(r.changeFirmID)},
        {QStringLiteral("changeFirmName"), shown(r.changeFirmName)},
        {QStringLiteral("insuranceFees"), IssueSaleNumber::sentText(r.insuranceFees)},
        {QStringLiteral("custodianFees"), IssueSaleNumber::sentText(r.custodianFees)},
        {QStringLiteral("storageCharges"), IssueSaleNumber::sentText(r.storageCharges)},
        {QStringLiteral("billLoadingFee"), IssueSaleNumber::sentText(r.billLoadingFee)},
    };
}

QDate IssueSaleM3_BillCostVC::serverDate() const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto day = memory ? memory->tradeDay() : nullptr;
    const QDate date = day ? QDate::fromString(day->nowDateStr.left(10), DateRangeList::kDateFormat) : QDate();
    return date.isValid() ? date : QDate::currentDate();
}

void IssueSaleM3_BillCostVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("billCostTitle")));
    const QDate day = serverDate();
    list_->resetFields(day, day);
    // Both fields hold the same day: the first query goes out as it is.
    list_->search();
    // A post only marks the list stale; the search waits for the page to be seen again.
    refresh_.observe(issueProfile().module, this, {issueProfile().notificationName("broadcast_bill_status")});
}

void IssueSaleM3_BillCostVC::viewDidAppear(bool animated)
{
    IssueSale_BaseViewController::viewDidAppear(animated);
    if (refresh_.viewDidAppear()) list_->search();
}

void IssueSaleM3_BillCostVC::viewDidDisappear(bool animated)
{
    IssueSale_BaseViewController::viewDidDisappear(animated);
    refresh_.viewDidDisappear();
}

void IssueSaleM3_BillCostVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    list_->setGeometry(rect());
}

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
            QList<QVariantMap> page;
            if (reply && reply->resultList)
                for (const auto& row : reply->resultList->billLoadingCostQueryArray)
                    if (row) page.append(costRow(*row, bundle));
            list_->applyPage(criteria, page, QString());
        },
        [this] { list_->endRefreshing(); });
}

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

qreal IssueSaleM3_BillCostVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    // Two fields a line, 22 points each, with a margin above and below.
    return 16 + ((costKeys().size() + 1) / 2) * 22;
}

} // namespace qorv
