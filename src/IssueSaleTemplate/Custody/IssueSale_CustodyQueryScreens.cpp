/*
 * Runs the custody screens: a list of commodities that opens a purchase form, a menu leading to
 * three queries, and the lists of applications, purchase orders and deals behind it. A reply's
 * rows are kept in dataArray_ and drawn one per table section; where a row has a button, the
 * cell's or card's tag holds that section, and a tap brings it back as an index into dataArray_.
 * Two of the lists send their own query and fill cells field by field, while the card lists hand a
 * Spec to their base class and turn the reply into CardRows in takeReply. Applications and
 * purchase orders can also be withdrawn: the tap handler checks the row again, asks for
 * confirmation and sends the id, and a notification on success makes the lists query again.
 * Wording for states and number formats come from the hooks passed in by the caller.
 */
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "platform/Clock.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include "platform/Format.h"

namespace qorv {

// ---------------------------------------------------------------- custody issues

IssueSale_TrustplanIssueViewController::IssueSale_TrustplanIssueViewController(IssueSaleProfile profile,
                                                                               IssueSaleCustodyHooks hooks,
                                                                               QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), hooks_(std::move(hooks))
{
}

// Translates one commodity row into what the shared order form needs: the texts it shows, the
// limits it checks, and the names and callbacks of the two requests it sends. The form thus needs
// no knowledge of the custody message types, which appear only in the callbacks below.
IssueSale_IssueOrderVC::Terms IssueSale_TrustplanIssueViewController::custodyTerms(
    const IssueSale_TrustCommodityQueryInfo& row)
{
    IssueSale_IssueOrderVC::Terms t;
    t.commodityID = row.commodityID;
    t.commodityName = row.commodityName;
    // The price goes through the number reader and is asked for with two decimals, unlike the
    // limits below, which are handed over untouched.
    t.issuePrice = IssueSaleNumber::figure(row.issuePrice).fixedText(2);
    // The issued quantity is read as a number and cut to a whole one; the limits show as
    // received and the form checks their integer parts.
    // One that does not read (a word) is unknown, "--", never a whole number made up from it.
    t.issueQuantity = IssueSaleNumber::quantity64(row.issueQuantity).wholeText();
    t.minQuantity = row.minQuantity;
    t.maxQuantity = row.maxQuantity;
    t.minChangeQuantity = row.minChangeQuantity;
    t.startDate = row.issueStartDate;
    t.endDate = row.issueEndDate;
    t.maxQueryRole = QStringLiteral("TrustPurchaseMaxqtyQueryRequestVO");
    // The maximum is asked for by plan, not by commodity; the application further down carries
    // both ids.
    t.maxQueryArgument = row.trustplanID;
    // The form hands over a reply of the general type, so the cast picks out the expected one. A
    // reply of another type, or one without a result, gives an empty text and not a zero, leaving
    // "not known" distinct from "none allowed".
    t.maxAbleText = [](const ResponseVO& reply) {
        const auto* max = dynamic_cast<const IssueSale_TrustPurchaseMaxqtyQueryResponseVO*>(&reply);
        return max && max->result ? max->result->maxQuantity : QString();
    };
    t.applyRole = QStringLiteral("TrustPurchaseRequestVO");
    // Both ids are captured as copies because row is only a reference into the list, and the form
    // calls this later, when a new query may have replaced that list. A request of another type is
    // left unfilled.
    t.fillApplication = [planID = row.trustplanID, commodityID = row.commodityID](RequestVO& request,
                                                                                  const QString& quantity) {
        if (auto* purchase = dynamic_cast<IssueSale_TrustPurchaseRequestVO*>(&request)) {
            purchase->trustIssueID = planID;
            purchase->commodityID = commodityID;
            purchase->quantity = quantity;
        }
    };
    return t;
}

void IssueSale_TrustplanIssueViewController::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("trustIssueTitle")));
}

// Success and failure both end in finishQuery with the current row count. A failure leaves
// dataArray_ alone, so it reports the rows of the last good reply; a reply that arrives without a
// list empties the screen instead.
void IssueSale_TrustplanIssueViewController::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustCommodityQueryRequestVO");
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_TrustCommodityQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_TrustCommodityQueryResponseVO>& reply) {
            // The rows must be replaced before reloadData, because cells are filled straight from
            // dataArray_.
            dataArray_ = reply && reply->resultList ? reply->resultList->tradeArray : QList<Row>();
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

// Fills one cell from the row of its section. Labels are found by key, so a key used in a set call
// below has to be among those the cell was built with.
QWidget* IssueSale_TrustplanIssueViewController::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("IssueM6_TrustplanIssueCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    // Fields and the tap connection are set up only when no cell can be reused. Connecting on each
    // call would add a handler every time a cell came round again, and one tap would then open
    // several forms.
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const char* key : {"commodityName", "planID", "commodityID", "issuePrice", "issueQuantity",
                                "issueMaxQuantity", "issueMinQuantity", "issueMinChangeQuantity", "startDate", "endDate"})
            fields.append({QLatin1String(key), QStringLiteral("issueCol_") + QLatin1String(key)});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields, {QStringLiteral("issueButton")});
        // The handler receives the tag at the time of the tap, so a cell reused for another
        // section needs no new connection.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { btnClickHandle(tag); });
    }
    // Must be renewed on each use: a recycled cell still holds the section it served before, and a
    // tap would otherwise order the wrong commodity.
    cell->setTag(indexPath.section);
    const IssueSale_TrustCommodityQueryInfo& row = *dataArray_.at(indexPath.section);
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    const auto set = [cell](const char* key, const QString& value) { cell->label(QLatin1String(key))->setText(value); };
    // The four quantities share this path: read as a 64-bit number first, then formatted with the
    // one quantity format from the hooks.
    const auto quantity = [&](const QString& value) {
        // A quantity that is a word shows "--", never 0.
        return format.getFormatResult(IssueSaleNumber::quantity64(value), hooks_.issueQuantityFormat);
    };
    set("commodityName", row.commodityName);
    set("planID", row.trustplanID);
    set("commodityID", row.commodityID);
    set("issuePrice", format.getFormatResult(IssueSaleNumber::figure(row.issuePrice), hooks_.issuePriceFormat));
    set("issueQuantity", quantity(row.issueQuantity));
    set("issueMaxQuantity", quantity(row.maxQuantity));
    set("issueMinQuantity", quantity(row.minQuantity));
    set("issueMinChangeQuantity", quantity(row.minChangeQuantity));
    set("startDate", row.issueStartDate);
    set("endDate", row.issueEndDate);
    cell->button(QStringLiteral("issueButton"))->setTitle(text(QStringLiteral("issueButtonTitle")));
    return cell;
}

// Opens the purchase form for the tapped section. The range check covers a tap whose section no
// longer exists because a newer reply was shorter: with 3 rows, sections 0 to 2 pass and 3 is
// ignored.
void IssueSale_TrustplanIssueViewController::btnClickHandle(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    // The storyboard returns a general screen, and the hooks decide which one; if it is not an
    // order form there are no terms to set, and the tap does nothing.
    auto* form = qobject_cast<IssueSale_IssueOrderVC*>(
        Storyboard::instantiate(hooks_.storyboard, hooks_.purchaseFormIdentifier));
    if (!form) return;
    // The terms are set before the push, so the form already has them when it is shown.
    form->setTerms(custodyTerms(*dataArray_.at(section)));
    // Without a navigation controller nobody takes the form over, so it is deleted here.
    if (NavigationController* nav = navigationController()) nav->pushViewController(form, true);
    else delete form;
}

// ---------------------------------------------------------------- the query menu

namespace {

// Pairs each menu title with the screen it opens. The screens are named by identifiers from the
// hooks, so an application can put its own in place without touching this list. The applications
// and deals titles are the same keys those screens use for themselves.
QList<QueryMenuVC::Entry> custodyMenuEntries(const IssueSaleCustodyHooks& hooks)
{
    return {{QStringLiteral("trustPlanOrderQueryTitle"), hooks.storyboard, hooks.applicationsIdentifier},
            {QStringLiteral("trustPlanTradeQueryTitle"), hooks.storyboard, hooks.ordersIdentifier},
            {QStringLiteral("trustPlanReissueQueryTitle"), hooks.storyboard, hooks.dealsIdentifier}};
}

} // namespace

// The menu is complete once built: its entries are worked out from the hooks here, and the hooks
// themselves are not kept.
IssueSale_QueryEnquiryViewController::IssueSale_QueryEnquiryViewController(IssueSaleProfile profile,
                                                                           const IssueSaleCustodyHooks& hooks,
                                                                           QWidget* parent)
    : QueryMenuVC(profile.module, IssueSale_BaseViewController::sessionHooks(profile), custodyMenuEntries(hooks), {3},
                  parent)
{
}

// ---------------------------------------------------------------- applications

namespace {

// Fixes the order of the values in an application row. takeReply fills rows by position, so a key
// added, removed or moved here needs the same change in its texts array, or values land under the
// wrong captions.
const CardRow::Keys& custodyApplicationKeys()
{
    // Built on the first call and shared by all application rows afterwards. The last key,
    // stateCode, is not in the card's layout: it carries the raw code that decides about the
    // revoke button, while style carries the wording shown.
    static const CardRow::Keys keys = CardRow::keysOf(
        {"trustID", "commodityID", "commodityName", "trustQuantity", "startDate", "stopDate", "listingFund", "style",
         "warehouseName", "creatTime", "auditTime", "trustPrice", "issueQuantity", "goodStyle", "paydate", "payStyle",
         "stateCode"});
    return keys;
}

// An application card: the fields, and a revoke button with its note, shown only for a
// row that may be revoked.
class CustodyApplicationCard : public ListCard {
public:
    CustodyApplicationCard(const Bundle& bundle, const QString& identifier, const Layout& layout, bool longCard)
        : ListCard(bundle, identifier, layout, longCard)
    {
        // The button and its note are created for short and long cards alike; matchDataWith
        // decides whether they show. The tap is connected where the card is made, since the card
        // itself knows nothing of the screen.
        cancelButton = new Button(this);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        cancelButton->setTitle(bundle.localizedString(QStringLiteral("trustRevokeButton")));
        cancelButton->setTitleColor(Qt::white);
        cancelButton->setBackgroundColor(QColor(231, 47, 46));
        cancellab = new Label(bundle.localizedString(QStringLiteral("trustRevokeNote")), this);
        cancellab->setObjectName(QStringLiteral("cancellab"));
        cancellab->setTextColor(QColor(120, 120, 120));
    }
    void matchDataWith(const CardRow& row) override
    {
        ListCard::matchDataWith(row);
        // Tests the raw code and not the translated state, so a change of wording cannot affect
        // it. takeReply has already trimmed the code, which is why a plain comparison is enough.
        const bool revocable = row.text(QStringLiteral("stateCode")) == QLatin1String("0");
        // Set both ways, not just switched on, because a card that showed a revocable row may next
        // be given one that is not.
        cancelButton->setVisible(revocable);
        cancellab->setVisible(revocable);
    }
    Button* cancelButton;
    Label* cancellab;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ListCard::resizeEvent(event);
        // Left of the card's own open/close button, which keeps the top-right corner.
        cancelButton->setGeometry(width() - 132, 8, 76, 30);
        // Positions count from the right edge. On a card 400 wide the button covers 268 to 344 and
        // the note 150 to 264, which leaves a gap of 4 between them and 56 free at the right.
        cancellab->setGeometry(width() - 250, 8, 114, 30);
    }
};

// Both forms start with the same six fields, and the long card appends eight more. Commodity id
// and name are in the row's data but not among these fields.
ListCard::Layout custodyApplicationLayout(bool longCard)
{
    using F = ListCard::Field;
    ListCard::Layout layout;
    const auto field = [](const char* key) {
        // The caption's text key is the prefix plus the field key, so "style" looks up
        // "trustApplyCol_style"; a new field needs such an entry in the bundle.
        return F{QLatin1String(key), QStringLiteral("trustApplyCol_") + QLatin1String(key)};
    };
    layout.fields = {field("trustID"), field("style"), field("trustQuantity"), field("warehouseName"),
                     field("creatTime"), field("listingFund")};
    if (longCard)
        layout.fields += QList<F>{field("startDate"), field("stopDate"),  field("auditTime"), field("trustPrice"),
                                  field("issueQuantity"), field("goodStyle"), field("paydate"), field("payStyle")};
    return layout;
}

// Stands in for dates that may not be there yet, such as the audit or payment date. Only a wholly
// empty text becomes "--"; blanks pass through unchanged.
QString custodyOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

// Describes the applications screen to its base class. It is called while that screen is still
// being constructed, so the screen pointer may only be stored here; it is first used when a revoke
// button is tapped.
IssueSale_CardQueryVC::Spec custodyApplicationSpec(const IssueSaleProfile& profile, const IssueSaleCustodyHooks& hooks,
                                                   IssueSale_TrustPlanQueryVC* screen)
{
    IssueSale_CardQueryVC::Spec spec;
    // Short and long cards have different fields, so they carry separate identifiers. These must
    // be set before makeCard below, whose lambda copies spec.cards as it stands at that moment.
    spec.cards.shortIdentifier = QStringLiteral("IssueM6_TrustPlanQueryCell");
    spec.cards.longIdentifier = QStringLiteral("IssueM6_TrustPlanQueryCell_long");
    spec.cards.shortHeight = 150;
    spec.cards.longHeight = 298;
    const Bundle bundle = profile.module.bundle();
    // Cards live in the screen's table, so they never outlast the screen they call.
    spec.cards.makeCard = [bundle, cards = spec.cards, screen](bool longCard) -> ListCard* {
        auto* card = new CustodyApplicationCard(bundle, longCard ? cards.longIdentifier : cards.shortIdentifier,
                                                custodyApplicationLayout(longCard), longCard);
        // The card is the context object, so the connection ends with it. Its tag is read at the
        // tap, not at creation, because the card may serve other sections in between.
        QObject::connect(card->cancelButton, &QAbstractButton::clicked, card,
                         [card, screen] { screen->cancelButtonClick(card->tag()); });
        return card;
    };
    spec.requestRole = QStringLiteral("TrustApplyQueryRequestVO");
    spec.titleKey = QStringLiteral("trustPlanOrderQueryTitle");
    // The same notification that a successful revocation sends out, which is how this list
    // refreshes itself afterwards.
    spec.requeryNotifications = {hooks.applyRequeryNotification};
    return spec;
}

} // namespace

// The base class is initialised first and reads hooks through the spec; only then is hooks moved
// into the member. The profile is copied, not moved, because two arguments of the same call use
// it.
IssueSale_TrustPlanQueryVC::IssueSale_TrustPlanQueryVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks,
                                                       QWidget* parent)
    : IssueSale_CardQueryVC(profile, custodyApplicationSpec(profile, hooks, this), parent), hooks_(std::move(hooks))
{
}

// Orders applications by number in the direction the hooks ask for. The sort is stable, so rows
// whose numbers compare equal stay in the order the reply had them. The list comes in by value,
// and the caller's own is not rearranged.
QList<IssueSale_TrustPlanQueryVC::Row> IssueSale_TrustPlanQueryVC::sortedApplications(QList<Row> rows, bool descending)
{
    std::stable_sort(rows.begin(), rows.end(), [descending](const Row& a, const Row& b) {
        return IssueSaleNumber::numberedBefore(a->trustID, b->trustID, descending);
    });
    return rows;
}

// Turns a reply into card rows and keeps the sorted applications in dataArray_. Both lists have
// the same order and length, so a card's section finds the matching application in
// cancelButtonClick; sorting or filtering only one of them would revoke the wrong application.
QList<CardRow> IssueSale_TrustPlanQueryVC::takeReply(const std::shared_ptr<ResponseVO>& response)
{
    // A missing reply, or one of another type, becomes a null pointer here and then an empty list.
    const auto reply = std::dynamic_pointer_cast<IssueSale_TrustApplyQueryResponseVO>(response);
    dataArray_ = sortedApplications(reply && reply->resultList ? reply->resultList->tradeArray : QList<Row>(),
                                    hooks_.applicationsDescending);
    // The commodity name is not taken from the application but looked up by id in the data already
    // held in memory. If there is no such store, no snapshot or no entry for the id, the name
    // shows as "--" and the rest of the row is still filled.
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto commodities = memory ? memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic) : nullptr;
    QList<CardRow> rows;
    for (const Row& app : dataArray_) {
        CardRow row(custodyApplicationKeys());
        const auto commodity = commodities ? commodities->value(app->commodityID) : nullptr;
        // One text per key, in the order of custodyApplicationKeys. The style code is used twice:
        // at index 7 as the wording from applicationStates, and at index 16 as the trimmed code
        // itself. A code absent from one of the state tables gives an empty text.
        const QString texts[] = {app->trustID, app->commodityID,
                                 commodity ? commodity->commodityName : QStringLiteral("--"),
                                 IssueSaleNumber::sentOrBlank(app->trustQuantity), app->startDate, app->stopDate,
                                 IssueSaleNumber::sentText(app->listingFund), hooks_.applicationStates.value(app->style.trimmed()),
                                 app->warehouseName, app->creatTime, custodyOrDash(app->auditTime),
                                 IssueSaleNumber::sentOrBlank(app->trustPrice), IssueSaleNumber::sentOrBlank(app->issueQuantity), hooks_.goodsStates.value(app->goodStyle.trimmed()),
                                 custodyOrDash(app->paydate), hooks_.payStates.value(app->payStyle.trimmed()), app->style.trimmed()};
        for (qsizetype i = 0; i < std::size(texts); ++i) row.set(i, texts[i]);
        rows.append(row);
    }
    return rows;
}

// Toggles one card: a tap on the open card closes it, and a tap on another asks the list to open
// that one.
void IssueSale_TrustPlanQueryVC::updown(int section)
{
    if (cardList()->selectedCellIndex() == section) cardList()->buttonHideLongCellClick(section);
    else cardList()->buttonShowLongCellClick(section);
}

// Asks before revoking an application. Section and state are checked again, although the button
// shows only for code "0", because dataArray_ may have changed since the card was drawn.
void IssueSale_TrustPlanQueryVC::cancelButtonClick(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    if (dataArray_.at(section)->style.trimmed() != QLatin1String("0")) return;
    // The application tapped, whatever the list holds by the time the trader confirms.
    const QString trustID = dataArray_.at(section)->trustID;
    // The question may be answered after the screen is gone. The guarded pointer is null by then,
    // and the answer is dropped without a request being sent.
    const QPointer<IssueSale_TrustPlanQueryVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("cancel_trustPlan_isOK")), [self, trustID] {
        if (self) self->cancelSenderReq(trustID);
    });
}

// Sends the revocation by application number, not by section, so a list reloaded during the
// question cannot redirect it.
void IssueSale_TrustPlanQueryVC::cancelSenderReq(const QString& trustID)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustApplyRevokeRequestVO");
    call.arguments = {trustID};
    call.screen = this;
    // The trader hears of the withdrawal and the lists (this one among them) ask again even
    // after leaving the list.
    if (!hooks_.applyRequeryNotification.isEmpty()) call.successNotifications = {hooks_.applyRequeryNotification};
    // The message is looked up now and captured as text, so reporting the success does not depend
    // on the screen still being there.
    call.told = [message = text(QStringLiteral("cancel_trustPlan_success"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    // Both handlers are empty on purpose of design: the message comes from told, and the refresh
    // comes through the notification.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [](const std::shared_ptr<ResponseVO>&) {}, [] {});
}

// ---------------------------------------------------------------- purchase orders

IssueSale_TrudePlanOrderVC::IssueSale_TrudePlanOrderVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks,
                                                       QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), hooks_(std::move(hooks))
{
}

// Decides whether an order may still be deleted. Its result depends only on the arguments, so
// drawing the cell and handling the tap apply one and the same rule, each with its own current
// time.
bool IssueSale_TrudePlanOrderVC::offersDeletion(const IssueSale_PurchaseOrderQueryInfo& row, const QDateTime& now,
                                                const QStringList& noDeletionStates)
{
    // These states rule deletion out whatever the date. The row's code is trimmed before the
    // comparison, but the entries in the list are not, so they must be given without blanks.
    if (noDeletionStates.contains(row.stay.trimmed())) return false;
    // The whole text has to match this pattern; a date with a time attached does not parse and is
    // treated as unreadable.
    const QDate day = QDate::fromString(row.issueEndDate, QStringLiteral("yyyy-MM-dd"));
    // An unreadable date stands for the start of 1970: long past.
    const QDateTime start = day.isValid() ? QDateTime(day, QTime(0, 0), Qt::LocalTime)
                                          : QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
    // The end date itself still counts. For an order ending on the 10th, start is the 10th at
    // 00:00 and the limit the 11th at 00:00; that exact moment still allows deletion, and anything
    // later does not.
    return !(now > start.addSecs(86400));
}

void IssueSale_TrudePlanOrderVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("trustPlanTradeQueryTitle")));
    // With no notification name configured there is nothing to listen for, and the list is not
    // refreshed by a deletion.
    if (!hooks_.purchaseRequeryNotification.isEmpty()) requeryOn(hooks_.purchaseRequeryNotification);
}

// Works like the commodity query: new rows are stored before the table reloads, and a failure
// keeps the old ones and reports their count.
void IssueSale_TrudePlanOrderVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("PurchaseOrderQueryRequestVO");
    call.arguments = {QString()};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_PurchaseOrderQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_PurchaseOrderQueryResponseVO>& reply) {
            dataArray_ = reply && reply->resultList ? reply->resultList->tradeArray : QList<Row>();
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

QWidget* IssueSale_TrudePlanOrderVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("IssueM6_TrustPlanOrderCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    // As with the commodity cells, the tap is connected once per cell and finds its row through
    // the tag. The key "cancellab" is an ordinary field here, so the delete note also has a
    // caption to be hidden later.
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const char* key : {"issueID", "commodityID", "commodityName", "issueStartDate", "issueEndDate", "stay",
                                "orderPrice", "orerQuantity", "warehouseID", "warehouseName", "freezeHandFund",
                                "receivedFund", "receivedHandFund", "orderTime", "canceltime", "cancellab"})
            fields.append({QLatin1String(key), QStringLiteral("trustOrderCol_") + QLatin1String(key)});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields,
                                       {QStringLiteral("cancelButton")});
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { cancelClick(tag); });
    }
    cell->setTag(indexPath.section);
    const IssueSale_PurchaseOrderQueryInfo& row = *dataArray_.at(indexPath.section);
    const auto set = [cell](const char* key, const QString& value) { cell->label(QLatin1String(key))->setText(value); };
    set("issueID", row.issueID);
    set("commodityID", row.commodityID);
    set("commodityName", row.commodityName);
    set("issueStartDate", row.issueStartDate);
    set("issueEndDate", row.issueEndDate);
    set("stay", hooks_.orderStates.value(row.stay.trimmed()));
    set("orderPrice", IssueSaleNumber::sentOrBlank(row.orderPrice));
    set("orerQuantity", IssueSaleNumber::sentOrBlank(row.orerQuantity));
    set("warehouseID", row.warehouseID);
    set("warehouseName", row.warehouseName);
    set("freezeHandFund", IssueSaleNumber::sentOrBlank(row.freezeHandFund));
    set("receivedFund", IssueSaleNumber::sentOrBlank(row.receivedFund));
    set("receivedHandFund", IssueSaleNumber::sentOrBlank(row.receivedHandFund));
    set("orderTime", row.orderTime);
    set("canceltime", row.canceltime);
    set("cancellab", text(QStringLiteral("trustDeleteNote")));
    // Worked out each time the cell is filled, against the current clock. A cell left on display
    // past the limit keeps its button, which is why cancelClick asks again.
    const bool deletable = offersDeletion(row, Clock::current()->now(), hooks_.noDeletionStates);
    Button* button = cell->button(QStringLiteral("cancelButton"));
    button->setTitle(text(QStringLiteral("trustDeleteButton")));
    button->setVisible(deletable);
    // Note, caption and button follow one flag in both directions, so a reused cell does not keep
    // the look of its previous order. The caption is checked for null before use.
    cell->label(QStringLiteral("cancellab"))->setVisible(deletable);
    if (Label* caption = cell->caption(QStringLiteral("cancellab"))) caption->setVisible(deletable);
    return cell;
}

// Repeats the deletion check with a fresh time, since the limit may have passed or the list
// changed after the cell was drawn. The id is then copied out, because row refers into a list that
// may be replaced while the question is open.
void IssueSale_TrudePlanOrderVC::cancelClick(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    const IssueSale_PurchaseOrderQueryInfo& row = *dataArray_.at(section);
    if (!offersDeletion(row, Clock::current()->now(), hooks_.noDeletionStates)) return;
    // The order tapped, whatever the list holds by the time the trader confirms.
    const QString issueID = row.issueID;
    const QPointer<IssueSale_TrudePlanOrderVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QStringLiteral("cancel_purchase_isOK")), [self, issueID] {
        if (self) self->cancelSenderReq(issueID);
    });
}

// The counterpart of the revocation for purchase orders. The deals screen listens to the same
// notification, so a deletion makes that list query again as well.
void IssueSale_TrudePlanOrderVC::cancelSenderReq(const QString& issueID)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustDeletepurchaseRequestVO");
    call.arguments = {issueID};
    call.screen = this;
    // The trader hears of the withdrawal and the lists (this one among them) ask again even
    // after leaving the list.
    if (!hooks_.purchaseRequeryNotification.isEmpty()) call.successNotifications = {hooks_.purchaseRequeryNotification};
    call.told = [message = text(QStringLiteral("cancel_purchase_success"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [](const std::shared_ptr<ResponseVO>&) {}, [] {});
}

// ---------------------------------------------------------------- deals

namespace {

// Sets the order in which takeReply must supply the eleven values of a deal, matched by position
// only.
const CardRow::Keys& custodyDealKeys()
{
    static const CardRow::Keys keys =
        CardRow::keysOf({"tradeID", "issueID", "commodityID", "commodityName", "tradeStartDate", "tradeEndDate",
                         "tradePrice", "tradeQuantity", "tradeTime", "tradeFand", "handFand"});
    return keys;
}

// The short card shows six fields; the long one adds the two dates and the time of the deal.
ListCard::Layout custodyDealLayout(bool longCard)
{
    using F = ListCard::Field;
    ListCard::Layout layout;
    const auto field = [](const char* key) {
        return F{QLatin1String(key), QStringLiteral("trustDealCol_") + QLatin1String(key)};
    };
    layout.fields = {field("tradeID"), field("issueID"), field("tradePrice"), field("tradeQuantity"),
                     field("tradeFand"), field("handFand")};
    if (longCard) layout.fields += QList<F>{field("tradeStartDate"), field("tradeEndDate"), field("tradeTime")};
    return layout;
}

// Deals offer no action of their own, so plain ListCards are enough and no screen pointer is
// needed. As for applications, the identifiers must be set before makeCard copies them.
IssueSale_CardQueryVC::Spec custodyDealSpec(const IssueSaleProfile& profile, const IssueSaleCustodyHooks& hooks)
{
    IssueSale_CardQueryVC::Spec spec;
    spec.cards.shortIdentifier = QStringLiteral("IssueM6_TrustPlanTradeCell");
    spec.cards.longIdentifier = QStringLiteral("IssueM6_TrustPlanTradeCell_long");
    spec.cards.shortHeight = 150;
    spec.cards.longHeight = 185;
    const Bundle bundle = profile.module.bundle();
    spec.cards.makeCard = [bundle, cards = spec.cards](bool longCard) {
        return new ListCard(bundle, longCard ? cards.longIdentifier : cards.shortIdentifier, custodyDealLayout(longCard),
                            longCard);
    };
    spec.requestRole = QStringLiteral("TrusttradeQueryRequestVO");
    spec.titleKey = QStringLiteral("trustPlanReissueQueryTitle");
    spec.requeryNotifications = {hooks.purchaseRequeryNotification};
    return spec;
}

} // namespace

// The spec is built from hooks before hooks is moved into the member, which takeReply needs later
// for its formats.
IssueSale_TrustPlanTradeVC::IssueSale_TrustPlanTradeVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks,
                                                       QWidget* parent)
    : IssueSale_CardQueryVC(profile, custodyDealSpec(profile, hooks), parent), hooks_(std::move(hooks))
{
}

// Keeps the deals in the order received, with no sorting. A missing reply, one of another type or
// one without a list gives no rows.
QList<CardRow> IssueSale_TrustPlanTradeVC::takeReply(const std::shared_ptr<ResponseVO>& response)
{
    const auto reply = std::dynamic_pointer_cast<IssueSale_TrusttradeQueryResponseVO>(response);
    dataArray_ = reply && reply->resultList ? reply->resultList->tradeArray
                                            : QList<std::shared_ptr<IssueSale_TrusttradeQueryInfo>>();
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    QList<CardRow> rows;
    for (const auto& deal : dataArray_) {
        CardRow row(custodyDealKeys());
        // The order follows custodyDealKeys. Price and quantity are read as numbers and shown in
        // the formats from the hooks, while the two amounts at the end go through sentOrBlank
        // without a configured format.
        const QString texts[] = {
            deal->tradeID, deal->issueID, deal->commodityID, deal->commodityName, deal->tradeStartDate,
            deal->tradeEndDate,
            format.getFormatResult(IssueSaleNumber::figure(deal->tradePrice), hooks_.dealPriceFormat),
            format.getFormatResult(IssueSaleNumber::figure(deal->tradeQuantity), hooks_.dealQuantityFormat),
            deal->tradeTime, IssueSaleNumber::sentOrBlank(deal->tradeFand), IssueSaleNumber::sentOrBlank(deal->handFand)};
        for (qsizetype i = 0; i < std::size(texts); ++i) row.set(i, texts[i]);
        rows.append(row);
    }
    return rows;
}

} // namespace qorv
