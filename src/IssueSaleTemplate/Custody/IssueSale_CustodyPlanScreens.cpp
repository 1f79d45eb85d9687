/*
 * Takes a trader from the list of custody plans to a filed application. A tap on a plan opens a
 * promise page; agreeing there pushes the form, which asks for the warehouses of the plan's
 * commodity, then for the bills in the chosen warehouse, and lets the trader mark some. Submitting
 * checks the choice and shows a page to verify it, and confirming that page files the application
 * under a lock that admits one at a time. The form keeps its rows, the chosen rows and the
 * warehouse they were listed for in step, because replies can arrive after the trader has moved
 * on.
 */
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include "platform/Format.h"

namespace qorv {

namespace {

// A white card in the middle of an overlay page, 300 points wide.
QWidget* custodyOverlayCard(QWidget* page)
{
    // The page owns the card through its parent pointer. The card gets no geometry here; each page
    // places it in its own resizeEvent.
    auto* card = new QWidget(page);
    card->setObjectName(QStringLiteral("backGroundVeiw"));
    View::setBackgroundColor(card, Qt::white);
    Layer::of(card)->setCornerRadius(8);
    return card;
}

// Gives the two buttons of an overlay page the same look; the caller connects the tap and sets the
// position.
Button* custodyOverlayButton(QWidget* parent, const QString& name, const QString& title, const QColor& colour)
{
    auto* button = new Button(parent);
    button->setObjectName(name);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(colour);
    return button;
}

// Centres a card, keeping 20 points free on each side when the page is narrow. A page 320 wide
// gives min(300, 280) = 280 at x = 20, and one 400 wide gives the full 300 at x = 50.
QRect custodyCardRect(const QSize& page, int height)
{
    const int width = std::min(300, page.width() - 40);
    return QRect((page.width() - width) / 2, (page.height() - height) / 2, width, height);
}

} // namespace

// ---------------------------------------------------------------- plans

IssueSale_TrustplanVC::IssueSale_TrustplanVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), hooks_(std::move(hooks))
{
}

// Works on its own copy and returns it, so the caller's list keeps its order. The sort is stable:
// plans that compare as equal stay in the order they were received. The comparison reads through
// both pointers, so no row may be null.
QList<IssueSale_TrustplanVC::Row> IssueSale_TrustplanVC::sortedPlans(QList<Row> rows, bool descending)
{
    std::stable_sort(rows.begin(), rows.end(), [descending](const Row& a, const Row& b) {
        return IssueSaleNumber::numberedBefore(a->trustplanID, b->trustplanID, descending);
    });
    return rows;
}

void IssueSale_TrustplanVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("trustPlanTitle")));
}

// A reply replaces the rows, while a failure leaves the earlier ones on screen. Both ways end in
// finishQuery with the number of rows now held, so a query is closed whichever way it goes.
void IssueSale_TrustplanVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustplanQueryRequestVO");
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_TrustplanQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_TrustplanQueryResponseVO>& reply) {
            // A reply without a list counts as an empty list, which clears the plans shown before.
            dataArray_ = sortedPlans(reply && reply->resultList ? reply->resultList->tradeArray : QList<Row>(),
                                     hooks_.plansDescending);
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

// One plan fills one section, so the section number is the index into dataArray_. A reused cell
// still shows its previous plan, which is why each label is set again on each call.
QWidget* IssueSale_TrustplanVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("IssueM6_TrustplanVCCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const char* key : {"trustplanID", "commodityID", "commodityName", "starData", "stopData", "listingFund",
                                "trustplanPrice", "issueScale"})
            fields.append({QLatin1String(key), QStringLiteral("trustCol_") + QLatin1String(key)});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields, {QStringLiteral("trustButton")});
        // Connected where the cell is made and not where it is filled: connecting on each reuse
        // would make one tap open several pages.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { trustButtonClick(tag); });
    }
    // The tap handler gets this tag back as the section, so it must be renewed whenever the cell
    // is reused for another plan.
    cell->setTag(indexPath.section);
    const IssueSale_TrustplanQueryInfo& row = *dataArray_.at(indexPath.section);
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    const auto set = [cell](const char* key, const QString& value) { cell->label(QLatin1String(key))->setText(value); };
    set("trustplanID", row.trustplanID);
    set("commodityID", row.commodityID);
    set("commodityName", row.commodityName);
    set("starData", row.starData);
    set("stopData", row.stopData);
    // A rate that is a word is unknown: "--" alone, never "--%".
    const auto percent = [&](const QString& rate) {
        // The rate is scaled before it is formatted: with a scale of 100, a rate of 0.05 becomes 5
        // and then gets its percent sign.
        const QString shown =
            format.getFormatResult(IssueSaleNumber::figure(rate) * Figure::of(hooks_.planPercentScale), hooks_.planPercentFormat);
        return shown == QLatin1String("--") ? shown : shown + QLatin1Char('%');
    };
    set("listingFund", percent(row.listingFund));
    set("issueScale", percent(row.issueScale));
    set("trustplanPrice", format.getFormatResult(IssueSaleNumber::figure(row.trustplanPrice), hooks_.planPriceFormat));
    cell->button(QStringLiteral("trustButton"))->setTitle(text(QStringLiteral("trustButtonTitle")));
    return cell;
}

// Opens the promise page for a plan and leaves the form to the page's block, so the form is
// created only after the trader agrees.
void IssueSale_TrustplanVC::trustButtonClick(int section)
{
    // The section comes from a cell's tag, and a reload may have shortened the list since that tag
    // was set.
    if (section < 0 || section >= dataArray_.size()) return;
    info_ = dataArray_.at(section);
    auto* page = qobject_cast<OverlayPage*>(Storyboard::instantiate(hooks_.storyboard, hooks_.promiseIdentifier));
    if (!page) return;
    // Copied for the block, so that the form opens with the plan the page was opened for even if
    // info_ or the list changes meanwhile.
    const Row plan = info_;
    const IssueSaleCustodyHooks hooks = hooks_;
    page->setPromiseBlock([this, plan, hooks] {
        auto* form = qobject_cast<IssueSale_TrustplanOrderplanVC*>(
            Storyboard::instantiate(hooks.storyboard, hooks.formIdentifier));
        if (!form) return;
        // Has to come before the push: when the form loads, it asks for the warehouses of this
        // plan's commodity.
        form->setDataInfo(plan);
        // The form is made without a parent. Pushing hands it to the navigation; with no
        // navigation to take it, it is deleted here or it would leak.
        if (NavigationController* nav = navigationController()) nav->pushViewController(form, true);
        else delete form;
    });
    // The page goes with this list: its block pushes on this list's navigation.
    if (page->showOver(this)) promise_ = page;
}

// Builds the page with the box unticked and ends with showAgreeState, so that the agree button
// looks off from the start and not only after the first tap. The texts come from the module's
// bundle, and the tick is part of the title: the button has one title for each state.
IssueSale_TrustplanPromiseVC::IssueSale_TrustplanPromiseVC(IssueSaleProfile profile, QWidget* parent)
    : OverlayPage(parent)
{
    const Bundle bundle = profile.module.bundle();
    backGroundVeiw = custodyOverlayCard(this);
    promiseLabel = new Label(bundle.localizedString(QStringLiteral("trustPromiseText")), backGroundVeiw);
    promiseLabel->setObjectName(QStringLiteral("promiseLabel"));
    promiseLabel->setNumberOfLines(0);
    selectButton = new Button(backGroundVeiw);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setTitle(QStringLiteral("☐ ") + bundle.localizedString(QStringLiteral("trustPromiseAgreeText")));
    selectButton->setTitle(QStringLiteral("☑ ") + bundle.localizedString(QStringLiteral("trustPromiseAgreeText")),
                           Button::Selected);
    selectButton->setTitleColor(QColor(51, 51, 51));
    agreeButton = custodyOverlayButton(backGroundVeiw, QStringLiteral("agreeButton"),
                                       bundle.localizedString(QStringLiteral("confirmButtonTitile")), QColor(70, 145, 238));
    cancelButton = custodyOverlayButton(backGroundVeiw, QStringLiteral("cancelButton"),
                                        bundle.localizedString(QStringLiteral("cancelButtonTitile")), QColor(179, 179, 179));
    connect(selectButton, &QAbstractButton::clicked, this, [this] { selectButtonClick(); });
    connect(agreeButton, &QAbstractButton::clicked, this, [this] { agree(); });
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancelButtonClick(); });
    DialogKeys::install(this, agreeButton, cancelButton);
    showAgreeState();
}

void IssueSale_TrustplanPromiseVC::selectButtonClick()
{
    // The state is flipped first, because showAgreeState reads it back from the button.
    selectButton->setSelected(!selectButton->isSelected());
    showAgreeState();
}

void IssueSale_TrustplanPromiseVC::showAgreeState()
{
    // Agreeing does nothing until the box is ticked: the button says so by looking off,
    // rather than leaving a tap without an answer.
    const bool ticked = selectButton->isSelected();
    agreeButton->setEnabled(ticked);
    agreeButton->setBackgroundColor(ticked ? QColor(70, 145, 238) : QColor(70, 145, 238, 90));
}

// Tests the box again and does not count on the button being disabled, so a call that reaches it
// another way still confirms nothing.
void IssueSale_TrustplanPromiseVC::agree()
{
    if (!selectButton->isSelected()) return;
    confirm();
}

// Lays out a card 260 high. At a width of 300 each button is (300 - 48) / 2 = 126 wide, the first
// from 16 to 142 and the second from 158 to 284, which leaves 16 at both edges and between them. A
// button ends at 204 + 40 = 244, 16 above the card's lower edge.
void IssueSale_TrustplanPromiseVC::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    const QRect card = custodyCardRect(size(), 260);
    backGroundVeiw->setGeometry(card);
    promiseLabel->setGeometry(16, 16, card.width() - 32, 140);
    selectButton->setGeometry(16, 160, card.width() - 32, 32);
    agreeButton->setGeometry(16, 204, (card.width() - 48) / 2, 40);
    cancelButton->setGeometry(card.width() / 2 + 8, 204, (card.width() - 48) / 2, 40);
}

// Builds the page with empty values; the form writes the three labels before showing it. The page
// does no checking or sending of its own: confirming runs the block the form gave it.
IssueSale_TrustplanOrderVerifyVC::IssueSale_TrustplanOrderVerifyVC(IssueSaleProfile profile, QWidget* parent)
    : OverlayPage(parent)
{
    const Bundle bundle = profile.module.bundle();
    backGroundVeiw = custodyOverlayCard(this);
    // Takes the member pointer by reference so that it can create the label into it. The caption
    // is not kept in a member: its object name, the value's name plus "Caption", is how
    // resizeEvent finds it again.
    const auto row = [this, &bundle](Label*& value, const char* name, const char* captionKey) {
        auto* caption = new Label(bundle.localizedString(QLatin1String(captionKey)), backGroundVeiw);
        caption->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
        caption->setTextColor(QColor(120, 120, 120));
        value = new Label(backGroundVeiw);
        value->setObjectName(QLatin1String(name));
    };
    row(commodityName, "commodityName", "trustVerify_commodity");
    row(houseName, "houseName", "trustVerify_house");
    row(querty, "querty", "trustVerify_quantity");
    // A bill total of 19 digits is read whole before it is confirmed: its font shrinks to fit
    // rather than cut the digits that tell it apart.
    querty->setAdjustsFontSizeToFitWidth(true);
    sureButton = custodyOverlayButton(backGroundVeiw, QStringLiteral("sureButton"),
                                      bundle.localizedString(QStringLiteral("confirmButtonTitile")), QColor(70, 145, 238));
    cancelButton = custodyOverlayButton(backGroundVeiw, QStringLiteral("cancelButton"),
                                        bundle.localizedString(QStringLiteral("cancelButtonTitile")), QColor(179, 179, 179));
    connect(sureButton, &QAbstractButton::clicked, this, [this] { sureButtonCilck(); });
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancelButtonClick(); });
    DialogKeys::install(this, sureButton, cancelButton);
}

// Stacks the rows 36 apart, at 16, 52 and 88, so the last one ends at 118 and the buttons at 144
// stay clear of it. Values start at 120, to the right of the captions, and end 16 before the
// card's edge.
void IssueSale_TrustplanOrderVerifyVC::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    const QRect card = custodyCardRect(size(), 200);
    backGroundVeiw->setGeometry(card);
    int y = 16;
    for (Label* value : {commodityName, houseName, querty}) {
        // The name must match the one given in the constructor; a caption that is not found is
        // skipped and keeps its old place.
        if (auto* caption = backGroundVeiw->findChild<Label*>(value->objectName() + QStringLiteral("Caption")))
            caption->setGeometry(16, y, 100, 30);
        value->setGeometry(120, y, card.width() - 136, 30);
        y += 36;
    }
    sureButton->setGeometry(16, 144, (card.width() - 48) / 2, 40);
    cancelButton->setGeometry(card.width() / 2 + 8, 144, (card.width() - 48) / 2, 40);
}

// ---------------------------------------------------------------- the application form

IssueSale_TrustplanOrderplanVC::IssueSale_TrustplanOrderplanVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks,
                                                               QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), hooks_(std::move(hooks))
{
    houseBar_ = new QWidget(this);
    houseTextField = new TextField(houseBar_);
    houseTextField->setObjectName(QStringLiteral("houseTextField"));
    // Made with the bar, as the field is: a child added once the bar is on screen would stay hidden.
    auto* houseCaption = new Label(QString(), houseBar_);
    houseCaption->setObjectName(QStringLiteral("houseCaption"));
    // Made without a parent; viewDidLoad hands it to the warehouse field as its input view.
    pickerView = new PickerView;
    pickerView->setObjectName(QStringLiteral("pickerView"));
    pickerView->setDataSource(this);
    submitButton = new Button(this);
    submitButton->setObjectName(QStringLiteral("submitButton"));
    connect(submitButton, &QAbstractButton::clicked, this, [this] { submitAction(); });
    // Leaving the warehouse field is what asks for the bills; turning the picker alone does not.
    connect(houseTextField, &TextField::didEndEditing, this, [this] { textFieldDidEndEditing(); });
    connect(houseTextField, &TextField::didBeginEditing, this, [this] { adaptKeyboardHeightByTextField(houseTextField); });
    // The button follows the lock, so it is off from the moment an application takes its ticket
    // until the ticket is released.
    lock_.setOnChange([this](bool locked) { submitButton->setEnabled(!locked); });
}

// For the bill list only: "12.7" is shown as 13 but adds 12 to the total, so a sum of the shown
// numbers can differ from the quantity on the verify page.
QString IssueSale_TrustplanOrderplanVC::shownQuantity(const QString& quantity)
{
    // Rounded as a whole number; the total counts the integer part instead.
    return IssueSaleNumber::figure(quantity).fixedText(0);
}

// Carries a choice over to a new bill list. Bills are matched by number, but the rows returned are
// those of the new list, because cells and taps look a bill up by pointer. With A and B chosen and
// a new list of B and C, the result is the new B alone. The order of choice is kept.
QList<IssueSale_TrustplanOrderplanVC::Bill> IssueSale_TrustplanOrderplanVC::keptChoice(const QList<Bill>& chosen,
                                                                                       const QList<Bill>& listed)
{
    QList<Bill> kept;
    for (const Bill& bill : chosen) {
        if (!bill || bill->billID.isEmpty()) continue;
        const auto again = std::find_if(listed.begin(), listed.end(),
                                        [&](const Bill& b) { return b && b->billID == bill->billID; });
        // Two chosen rows with the same number find the same new row; the second is dropped, or
        // the bill would count twice in the total.
        if (again != listed.end() && !kept.contains(*again)) kept.append(*again);
    }
    return kept;
}

// Dresses the controls, starts listening for applications and then asks for the warehouses. No
// bills are asked for yet, since none can be listed until a warehouse is chosen.
void IssueSale_TrustplanOrderplanVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(QStringLiteral("商品托管申请"));
    InputViews::setInputView(houseTextField, pickerView);
    houseTextField->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgb(200, 199, 204); border-radius: 4px; "
                                                 "padding-left: 8px; }"));
    houseTextField->setPlaceholderText(text(QStringLiteral("trustHousePlaceholder")));
    if (auto* caption = houseBar_->findChild<Label*>(QStringLiteral("houseCaption")))
        caption->setText(text(QStringLiteral("trustHouseCaption")));
    submitButton->setTitle(text(QStringLiteral("trustSubmit")));
    submitButton->setTitleColor(Qt::white);
    submitButton->setBackgroundColor(QColor(70, 145, 238));
    // An empty name switches the listening off. It is the same notification that a successful
    // application from this form sends out.
    if (!hooks_.applyRequeryNotification.isEmpty())
        ModuleNotifications::observe(issueProfile().module, hooks_.applyRequeryNotification, this,
                                     [this](const Notification&) { queryOrderData(); });
    queryBillOrderData();
}

void IssueSale_TrustplanOrderplanVC::viewDidAppear(bool animated)
{
    IssueSale_FeatureListVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

// Keeps 56 points for the bar above the table and 64 for the button below it. In a height of 600
// the table runs from 56 to 536 and the button from 544 to 588. In a very low window the table's
// height stops at 0 and does not go negative.
void IssueSale_TrustplanOrderplanVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_FeatureListVC::resizeEvent(event);
    houseBar_->setGeometry(0, 0, width(), 56);
    if (auto* caption = houseBar_->findChild<Label*>(QStringLiteral("houseCaption"))) caption->setGeometry(16, 10, 80, 36);
    houseTextField->setGeometry(100, 10, width() - 116, 36);
    submitButton->setGeometry(16, height() - 56, width() - 32, 44);
    tableView()->setGeometry(0, 56, width(), std::max(0, height() - 56 - 64));
}

// Empty until a row has been picked or the field has been left once.
QString IssueSale_TrustplanOrderplanVC::houseName() const
{
    return houseinfo_ ? houseinfo_->warehouseName : QString();
}

// Asks for the warehouses of the plan's commodity, not for bills. No failure handler is passed, so
// after a failure houseArray_ stays as it was; if it is still empty, leaving the field does
// nothing.
void IssueSale_TrustplanOrderplanVC::queryBillOrderData()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("WarehouseQueryRequestVO");
    call.arguments = {dataInfo_ ? dataInfo_->commodityID : QString()};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_WarehouseQueryResponseVO>(
        issueProfile(), std::move(call), [this](const std::shared_ptr<IssueSale_WarehouseQueryResponseVO>& reply) {
            // Row 0 of the picker is a prompt, not a warehouse. It is made through the profile so
            // that it has the module's own record type, with the shared type as fallback. Its
            // warehouseID is not set, and querying and submitting both treat an empty number as no
            // choice.
            auto placeholder = issueProfile().makeRecord<IssueSale_WarehouseQueryInfo>(
                QStringLiteral("WarehouseQueryInfo"));
            if (!placeholder) placeholder = std::make_shared<IssueSale_WarehouseQueryInfo>();
            placeholder->warehouseName = QStringLiteral("请选择");
            // Starts the list afresh, so a second reply does not add a second prompt or repeat
            // warehouses.
            houseArray_ = {placeholder};
            if (reply && reply->resultList) houseArray_ += reply->resultList->tradeArray;
            pickerView->reloadAllComponents();
        });
}

// The prompt shows its bare name; a warehouse shows its number as well, as in "North(12)", which
// tells apart two that share a name.
QString IssueSale_TrustplanOrderplanVC::titleForRow(PickerView*, int row, int)
{
    if (row < 0 || row >= houseArray_.size()) return QString();
    const House& house = houseArray_.at(row);
    if (row == 0) return house->warehouseName;
    return QStringLiteral("%1(%2)").arg(house->warehouseName, house->warehouseID);
}

// Records the choice and clears bills that no longer fit it, without asking for new ones; that
// waits until the field is left, so turning the wheel past several warehouses sends nothing.
void IssueSale_TrustplanOrderplanVC::pickRow(int row)
{
    if (row < 0 || row >= houseArray_.size()) return;
    houseinfo_ = houseArray_.at(row);
    houseTextField->setText(houseinfo_->warehouseName);
    dropOtherWarehousesBills();
}

// Empties the bill list as soon as the chosen warehouse is not the one it was listed for.
void IssueSale_TrustplanOrderplanVC::dropOtherWarehousesBills()
{
    // Waiting for the new warehouse's list would leave the old bills chosen and tappable
    // while it is out, or for good when it fails: an application could then name one
    // warehouse with another's bills.
    const QString houseID = houseinfo_ ? houseinfo_->warehouseID : QString();
    // An empty number does not count as the same warehouse, so going back to the prompt clears the
    // bills too.
    if (houseID == listedHouseID_ && !houseID.isEmpty()) return;
    // Nothing is listed or chosen, so there is nothing to clear and the table is left alone.
    if (dataArray_.isEmpty() && selectArray_.isEmpty() && listedHouseID_.isEmpty()) return;
    dataArray_.clear();
    selectArray_.clear();
    // Forgetting the warehouse matters as well: after going from A to B and back to A, the form
    // asks for A's bills again, even where a repeated confirm would otherwise stay unsent.
    listedHouseID_.clear();
    tableView()->reloadData();
    finishQuery(0);
}

// Settles the choice when the field is left, then asks for the bills. The order counts: bills of
// another warehouse are dropped before the hook's test compares with listedHouseID_, so the test
// passes over a query only when that warehouse's list is still on screen.
void IssueSale_TrustplanOrderplanVC::textFieldDidEndEditing()
{
    if (houseArray_.isEmpty()) return;
    // Leaving the field without picking takes the first row, the prompt, which shows its text but
    // leads to no request.
    if (!houseinfo_) houseinfo_ = houseArray_.first();
    houseTextField->setText(houseinfo_->warehouseName);
    dropOtherWarehousesBills();
    // A twin that lists the same warehouse only once leaves a confirm of it unsent.
    if (!hooks_.sameWarehouseConfirmQueries && !houseinfo_->warehouseID.isEmpty()
        && houseinfo_->warehouseID == listedHouseID_)
        return;
    queryOrderData();
}

void IssueSale_TrustplanOrderplanVC::toolbarButtonTap(BarButtonItem* item)
{
    Q_UNUSED(item);
    // Only the warehouse field carries the toolbar here. Its end of editing queries the
    // bills; a confirm that changed the name queries at once as well.
    if (houseinfo_ && houseTextField->text() != houseinfo_->warehouseName) {
        houseTextField->setText(houseinfo_->warehouseName);
        queryOrderData();
    }
    InputViews::resignFirstResponder(houseTextField);
}

// Asks for the bills of the chosen warehouse. It runs when the field is left, when a confirm
// changes the name, on the application notification and after a successful application, so it has
// to cope with having no warehouse yet: it then closes the query with the rows already there and
// sends nothing.
void IssueSale_TrustplanOrderplanVC::queryOrderData()
{
    if (!houseinfo_ || houseinfo_->warehouseID.isEmpty()) {
        finishQuery(dataArray_.size());
        return;
    }
    // Held by value for the reply, since houseinfo_ may point to another warehouse by the time it
    // arrives.
    const QString houseID = houseinfo_->warehouseID;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustBillQueryRequestVO");
    call.arguments = {dataInfo_ ? dataInfo_->commodityID : QString(), houseID};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_TrustBillQueryResponseVO>(
        issueProfile(), std::move(call),
        [this, houseID](const std::shared_ptr<IssueSale_TrustBillQueryResponseVO>& reply) {
            // A list of a warehouse that is no longer the chosen one lists nothing.
            if (!houseinfo_ || houseinfo_->warehouseID != houseID) {
                finishQuery(dataArray_.size());
                return;
            }
            // The new rows go in first, because keptChoice below has to match the old choice
            // against them.
            dataArray_ = reply && reply->resultList ? reply->resultList->tradeArray : QList<Bill>();
            // Bills of another warehouse never stay chosen; the same warehouse keeps what it
            // still lists (or nothing, by the hook).
            if (houseID != listedHouseID_ || !hooks_.billReplyKeepsChoice) selectArray_.clear();
            else selectArray_ = keptChoice(selectArray_, dataArray_);
            // Set only after the comparison above has used the old value, and only for a reply
            // that was accepted, so it names the warehouse the rows in dataArray_ belong to. A
            // failure changes neither the rows nor this.
            listedHouseID_ = houseID;
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

// One bill fills one section. The cell's labels and both titles of its button are set on each
// call, and the connection is made once, when the cell is created.
QWidget* IssueSale_TrustplanOrderplanVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    static const QString identifier = QStringLiteral("IssueM6_TrustplanOrderplanCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        for (const char* key : {"planID", "querty", "util"})
            fields.append({QLatin1String(key), QStringLiteral("trustBillCol_") + QLatin1String(key)});
        // A date and time does not fit half a line: the creation time has one of its own.
        fields.append({QStringLiteral("creatTime"), QStringLiteral("trustBillCol_creatTime"), true});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields, {QStringLiteral("selectBUtton")});
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { selecButtonClick(tag); });
    }
    cell->setTag(indexPath.section);
    const Bill& bill = dataArray_.at(indexPath.section);
    cell->label(QStringLiteral("planID"))->setText(bill->billID);
    cell->label(QStringLiteral("querty"))->setText(shownQuantity(bill->commodityQuantury));
    cell->label(QStringLiteral("util"))->setText(bill->ution);
    cell->label(QStringLiteral("creatTime"))->setText(bill->creatTime);
    Button* choose = cell->button(QStringLiteral("selectBUtton"));
    choose->setTitle(text(QStringLiteral("trustBillChoose")));
    choose->setTitle(text(QStringLiteral("trustBillChosen")), Button::Selected);
    // Compares pointers, so a bill shows as chosen only if selectArray_ holds this very row
    // object; a row with equal texts from an earlier reply would not match.
    choose->setSelected(selectArray_.contains(bill));
    return cell;
}

// Marks or unmarks one bill. A newly marked bill goes to the end, and that order is the order of
// the bill list sent.
void IssueSale_TrustplanOrderplanVC::selecButtonClick(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    const Bill& bill = dataArray_.at(section);
    if (selectArray_.contains(bill)) selectArray_.removeAll(bill);
    else selectArray_.append(bill);
    // The cell takes its chosen state from selectArray_ when it is filled, so the change shows
    // only after a reload.
    tableView()->reloadData();
}

// Checks in the order the trader fills in the form: warehouse, bills, then a total that can be
// counted. The first check that fails gives its message and ends the attempt; nothing is sent from
// here, as the verify page comes next.
void IssueSale_TrustplanOrderplanVC::btnClickHandle()
{
    // While an application is out, a further submit is dropped without a message.
    if (lock_.isLocked()) return;
    const IssueSale_ProcessErrorTool tool(issueProfile());
    if (!houseinfo_ || houseinfo_->warehouseID.isEmpty()) {
        tool.processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("mustHaveHouseNum")));
        return;
    }
    if (selectArray_.isEmpty()) {
        tool.processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("trustNumMustThanZero")));
        return;
    }
    // Kept in a member for the verify page to show. A total of 0, from bills without a quantity,
    // is a known total and passes the check below.
    allCount_ = IssueSaleCustody::applyQuantity(selectArray_);
    // Bills whose quantity does not read, or whose total passes what a quantity holds, make
    // no application: the trader is told so here, rather than asked to confirm a "--" that
    // would then send nothing.
    if (!allCount_) {
        tool.processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("trustNumUnreadable")));
        return;
    }
    showVerification();
}

// Fills the page before showing it and gives it the block that files the application.
void IssueSale_TrustplanOrderplanVC::showVerification()
{
    auto* page = qobject_cast<IssueSale_TrustplanOrderVerifyVC*>(
        Storyboard::instantiate(hooks_.storyboard, hooks_.verifyIdentifier));
    if (!page) return;
    page->commodityName->setText(dataInfo_ ? dataInfo_->commodityID : QString());
    page->houseName->setText(houseName());
    // Three cases: an unknown total reads "--", a total of 0 is left blank if the hook asks for
    // that, and otherwise the number is written out, so 0 reads "0" when the hook is off.
    page->querty->setText(!allCount_ ? QStringLiteral("--")
                          : *allCount_ == 0 && hooks_.zeroTotalShowsEmpty ? QString()
                                                                          : QString::number(*allCount_));
    // What the page showed is what is filed: the warehouse and bills as they stood, even
    // if a bill list comes back while the page is up.
    page->setPromiseBlock([this, house = houseinfo_, bills = selectArray_] { file(house, bills); });
    // Remembered only if the page was really shown.
    if (page->showOver(this)) verify_ = page;
}

// Files the warehouse and bills it is given and does not look at the form's current choice. It
// counts the total again from those bills, because allCount_ belongs to the form and could change
// while the page is up.
void IssueSale_TrustplanOrderplanVC::file(const House& house, const QList<Bill>& bills)
{
    // A bill quantity that did not read leaves the total unknown (shown "--"): nothing is
    // applied for, rather than a total the bills do not hold.
    const std::optional<qint64> total = IssueSaleCustody::applyQuantity(bills);
    if (!house || house->warehouseID.isEmpty() || bills.isEmpty() || !total) return;
    // Taken after the checks, so that a refused application does not hold the lock, and before the
    // request is built. If another application is still out there is no ticket, and this one ends
    // here.
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    // The profile decides which class is made; the cast gives null if that is not an application
    // request.
    auto request = std::dynamic_pointer_cast<IssueSale_TrustApplyRequestVO>(
        IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("TrustApplyRequestVO")));
    if (!request) {
        // The call that would release the lock is not set up yet, so it is released by hand;
        // otherwise the submit button would stay off.
        lock_.release(*ticket);
        return;
    }
    request->trustID = dataInfo_ ? dataInfo_->trustplanID : QString();
    request->warehouseID = house->warehouseID;
    // The total and the bill list are both made from the same bills, so they describe one choice.
    request->applyQuantary = QString::number(*total);
    request->billIDQ = IssueSaleCustody::billList(bills);
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("TrustApplyRequestVO");
    // The request is passed ready made, where the queries above pass a role and arguments.
    call.request = request;
    call.screen = this;
    // The ticket is copied into the block, as the local one is gone by the time the call settles.
    call.settled = [this, t = *ticket] { lock_.release(t); };
    // An application that may stand leaves no bills chosen to be filed a second time, even
    // if the bills asked again do not come back.
    call.outcomeUnknown = [this] {
        selectArray_.clear();
        tableView()->reloadData();
    };
    // The trader hears of the application and the custody lists ask again even after leaving the page.
    if (!hooks_.applyRequeryNotification.isEmpty()) call.successNotifications = {hooks_.applyRequeryNotification};
    // The message is looked up now and carried by value, so telling the trader later does not need
    // this form.
    call.told = [message = text(QStringLiteral("managed_successfully_managed_to_apply for_success"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this](const std::shared_ptr<ResponseVO>&) {
        // Cleared before the bills are asked for again: the reply would otherwise carry over any
        // filed bill that is still listed. The reload takes the marks off at once, without waiting
        // for that reply. The empty failure handler that follows leaves the choice alone, so the
        // trader can submit the same bills again.
        selectArray_.clear();
        tableView()->reloadData();
        queryOrderData();
    }, [] {});
}

} // namespace qorv
