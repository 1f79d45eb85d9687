/*
 * Fills two lists from the server: the trader's applications, with a delete button while deletion
 * is offered, and the deals, shown as expandable cards. A reply replaces the held array, and the
 * table then reads that array by section, so array and table must change together. Deleting runs
 * from the tapped cell's tag to a confirmation and then to a request carrying the application
 * number. Its success reaches the application list either through the module's notification or,
 * where none is named, through a direct new query. The deal list leaves querying and card handling
 * to its base class and supplies a spec and the conversion of a reply into rows.
 */
#include "IssueSaleTemplate/IssueSale_SubscribeQueries.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "platform/Clock.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace qorv {

// ---------------------------------------------------------------- applications

IssueSale_IssueOrderQueryVC::IssueSale_IssueOrderQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), spec_(std::move(spec))
{
}

bool IssueSale_IssueOrderQueryVC::offersDeletion(const IssueSale_IssueOrderQueryInfo& row, const QDateTime& now,
                                                 const QString& noDeletionState)
{
    // Only the row's state is trimmed, so noDeletionState has to be given without blanks around
    // it.
    if (row.orderState.trimmed() == noDeletionState) return false;
    const QDate day = QDate::fromString(row.endDate, QStringLiteral("yyyy-MM-dd"));
    // An unreadable date stands for the start of 1970: long past.
    const QDateTime start = day.isValid() ? QDateTime(day, QTime(0, 0), Qt::LocalTime)
                                          : QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
    // The limit itself still counts as inside: with end date 2024-05-10 the limit is 2024-05-11
    // 00:00 local time, so a row is offered at exactly that moment and refused just after it.
    return !(now > start.addSecs(86400));
}

QList<IssueSale_IssueOrderQueryVC::Row> IssueSale_IssueOrderQueryVC::matchCacheDataArray(QList<Row> rows)
{
    // Stable, so applications whose numbers compare as equal stay in the order of the reply. The
    // pointers are followed without a test, so the list must hold no null rows.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return IssueSaleNumber::numberedBefore(a->issueNO, b->issueNO);
    });
    return rows;
}

void IssueSale_IssueOrderQueryVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("issueOrderQueryTitle")));
    // Without a name nothing is observed, and cancelSenderReq then starts the new query itself.
    if (!spec_.requeryNotification.isEmpty()) requeryOn(spec_.requeryNotification);
}

void IssueSale_IssueOrderQueryVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueOrderQueryRequestVO");
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_IssueOrderQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_IssueOrderQueryResponseVO>& reply) {
            // A reply without a list empties the array. A failed query, handled by the last
            // callback, leaves the earlier rows standing and reports their count. The array has to
            // be in place before reloadData, because the table asks for its sections and cells
            // from it.
            dataArray_ = matchCacheDataArray(reply && reply->resultList ? reply->resultList->orderQueryArray : QList<Row>());
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

// Each application is a section of its own, so the section number is the index into dataArray_.
QWidget* IssueSale_IssueOrderQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("IssueM6_IssueOrderQueryVCCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        // The application time last, on a line of its own: half a line cut it to "2026-12-1…".
        for (const char* key : {"issueNO", "planID", "commodityID", "commodityName", "startDate", "endDate",
                                "orderState", "price", "quantity", "freezeFand", "freezeHandFand", "delectTime"})
            fields.append({QLatin1String(key), QStringLiteral("issueCol_") + QLatin1String(key)});
        fields.append({QStringLiteral("time"), QStringLiteral("issueCol_time"), true});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields,
                                       {QStringLiteral("cancelButton")});
        // Connected only when the cell is made. Doing it for a reused cell too would add a second
        // connection, and one tap would then ask twice.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { cancelClick(tag); });
    }
    // The tag is what buttonTapped hands to cancelClick, so it must be renewed each time a reused
    // cell moves to another section.
    cell->setTag(indexPath.section);
    const IssueSale_IssueOrderQueryInfo& row = *dataArray_.at(indexPath.section);
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    // Uses the label straight away, so each key passed has to be one of the thirteen fields the
    // cell was built with.
    const auto set = [cell](const char* key, const QString& value) { cell->label(QLatin1String(key))->setText(value); };
    set("commodityName", row.commodityName.isNull() ? row.commodityID : row.commodityName);
    set("issueNO", row.issueNO);
    set("planID", row.planID);
    set("startDate", row.startDate);
    set("endDate", row.endDate);
    set("time", row.time);
    set("commodityID", format.getFormatResult(row.commodityID.isNull() ? QString() : row.commodityID, 1));
    // The state is a text code, looked up whole with blanks around it ignored, as every
    // code given by its spellings.
    const QString state = row.orderState.trimmed();
    set("orderState", spec_.stateText ? spec_.stateText(state)
                                      : IssueSale_SelectItemsUtil(issueProfile()).getOrderStateSelectItems().value(state));
    set("price", format.getFormatResult(row.priceValue(), 8));
    set("freezeFand", format.getFormatResult(row.freezeFandValue(), 8));
    set("freezeHandFand", format.getFormatResult(row.freezeHandFandValue(), 8));
    set("quantity", format.getFormatResult(row.quantityValue(), 12));
    set("delectTime", QString());
    const bool deletable = offersDeletion(row, Clock::current()->now(), spec_.noDeletionState);
    // Set for every row, shown or hidden, since a reused cell still carries the state of the row
    // it showed before.
    cell->button(QStringLiteral("cancelButton"))->setVisible(deletable);
    return cell;
}

void IssueSale_IssueOrderQueryVC::cancelClick(int section)
{
    // A tag can point past the end when a newer reply has shortened the list.
    if (section < 0 || section >= dataArray_.size()) return;
    // The application tapped, whatever the list holds by the time the trader confirms.
    const QString issueNO = dataArray_.at(section)->issueNO;
    // The question can outlast the list; once the list is gone, confirming sends nothing.
    const QPointer<IssueSale_IssueOrderQueryVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("cancel_purchase_isOK")), [self, issueNO] {
        if (self) self->cancelSenderReq(issueNO);
    });
}

void IssueSale_IssueOrderQueryVC::cancelSenderReq(const QString& issueNO)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("DeletePurchaseRequestVO");
    call.arguments = {issueNO};
    call.screen = this;
    // The trader hears of the withdrawal even after leaving the list, and the application
    // lists ask again; a list that hears nothing of it asks again itself while it shows.
    if (!spec_.requeryNotification.isEmpty()) call.successNotifications = {spec_.requeryNotification};
    call.told = [message = text(QStringLiteral("cancel_purchase_success"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    // Keeps the list from asking twice: with a notification named, viewDidLoad has already
    // arranged a new query on it, so the success callback must not start another.
    const bool hearsOfIt = !spec_.requeryNotification.isEmpty();
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this, hearsOfIt](const std::shared_ptr<ResponseVO>&) {
        if (!hearsOfIt) query();
    }, [] {});
}

// ---------------------------------------------------------------- deals

namespace {

// The order here is the column order of a deal row. takeReply fills the row by position, so a key
// added, removed or moved here needs the same change in its array of texts.
const CardRow::Keys& issueSaleDealKeys()
{
    static const CardRow::Keys keys = CardRow::keysOf({"tradeNO", "orderNO", "planID", "commodityID", "commodityName",
                                                       "startDate", "endDate", "price", "quantity", "ic", "icf",
                                                       "tradeTime"});
    return keys;
}

// The short card shows six fields; the long one adds four, ten in all. The commodity's code and
// name are among the row's keys but not among these fields.
ListCard::Layout issueSaleDealLayout(bool longCard)
{
    using F = ListCard::Field;
    ListCard::Layout layout;
    const auto field = [](const char* key) { return F{QLatin1String(key), QStringLiteral("issueCol_") + QLatin1String(key)}; };
    layout.fields = {field("tradeNO"), field("orderNO"), field("price"), field("quantity"), field("ic"), field("icf")};
    if (longCard)
        layout.fields += QList<F>{field("planID"), field("startDate"), field("endDate"), field("tradeTime")};
    return layout;
}

} // namespace

namespace {

IssueSale_CardQueryVC::Spec issueSaleDealSpec(const IssueSaleProfile& profile, QString requeryNotification)
{
    IssueSale_CardQueryVC::Spec spec;
    spec.cards.shortIdentifier = QStringLiteral("IssueM6_IssueTradeQueryVC_shortCell");
    spec.cards.longIdentifier = QStringLiteral("IssueM6_IssueTradeQueryVC_longCell");
    spec.cards.shortHeight = 150;
    spec.cards.longHeight = 200;
    const Bundle bundle = profile.module.bundle();
    // The lambda takes its own copy of the cards at this point, so both identifiers must be set
    // above it or the cards would be made with empty ones. The bundle is copied too, because the
    // profile is only a reference for the length of this call.
    spec.cards.makeCard = [bundle, cards = spec.cards](bool longCard) {
        return new ListCard(bundle, longCard ? cards.longIdentifier : cards.shortIdentifier,
                            issueSaleDealLayout(longCard), longCard);
    };
    spec.requestRole = QStringLiteral("IssueTradeQueryRequestVO");
    spec.requeryNotifications = {std::move(requeryNotification)};
    return spec;
}

} // namespace

// The profile is not moved into the base: the same call also reads it to build the spec, and the
// order in which arguments are evaluated is not fixed.
IssueSale_IssueTradeQueryVC::IssueSale_IssueTradeQueryVC(IssueSaleProfile profile, QString requeryNotification,
                                                         QWidget* parent)
    : IssueSale_CardQueryVC(profile, issueSaleDealSpec(profile, std::move(requeryNotification)), parent)
{
}

QList<CardRow> IssueSale_IssueTradeQueryVC::takeReply(const std::shared_ptr<ResponseVO>& response)
{
    const auto reply = std::dynamic_pointer_cast<IssueSale_IssueTradeQueryResponseVO>(response);
    // A missing reply, one of another type or one without a list gives an empty array, so heldRows
    // falls to zero along with the rows returned.
    dataArray_ = reply && reply->resultList ? reply->resultList->tradeQueryArray
                                            : QList<std::shared_ptr<IssueSale_IssueTradeQueryInfo>>();
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    QList<CardRow> rows;
    for (const auto& deal : dataArray_) {
        CardRow row(issueSaleDealKeys());
        // Twelve texts in exactly the order of issueSaleDealKeys, for instance price at index 7
        // and quantity at index 8. A swap here would put a value under the wrong caption without
        // any error.
        const QString texts[] = {deal->tradeNO,      deal->orderNO,   deal->planID,
                                 deal->commodityID,  deal->commodityName, deal->startDate,
                                 deal->endDate,      format.getFormatResult(deal->priceValue(), 7),
                                 format.getFormatResult(deal->quantityValue(), 13),
                                 format.getFormatResult(deal->icValue(), 7),
                                 format.getFormatResult(deal->icfValue(), 7), deal->tradeTime};
        for (qsizetype i = 0; i < std::size(texts); ++i) row.set(i, texts[i]);
        rows.append(row);
    }
    return rows;
}

} // namespace qorv
