#pragma once
// Custody: placing goods held as warehouse bills into custody under a plan, buying a
// custody issue, and following applications, purchase orders and deals.
//
// Plans are listed by their IDs read as 64-bit numbers (IDs above 2^24 stay apart). A
// custody button opens the agreement page over the window; agreeing (with its box ticked)
// pushes the application form. The form picks a warehouse (a placeholder row first, which
// never queries bills), lists the trader's bills there and lets the trader choose some;
// its checks run in order (a real warehouse, then at least one bill), then a verification
// page shows the total and files the application. A bill counts by the integer part of its
// quantity and is shown rounded. From the filing until its own outcome the form is locked.
//
// What the choice does when the bills are listed again: choosing another warehouse empties
// it; a new list of the same warehouse keeps the bills it still lists, matched by bill
// number (the form's hook; a twin may empty it instead), so a filing never names a bill the
// table does not show.
//
// Revocation and deletion act on the row tapped, whatever the list holds by the time the
// trader confirms; a cancelled alert sends nothing.
#include "IssueSaleTemplate/Custody/IssueSaleCustodyRecords.h"
#include "IssueSaleTemplate/IssueSale_CardQueryList.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/OverlayHost.h"
#include "TradeKit/QueryMenuVC.h"
#include "platform/ui/PickerView.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>

namespace qorv {

class Button;
class Label;
class TextField;

// Where the twins' custody screens differ.
struct IssueSaleCustodyHooks {
    // The storyboard of every custody screen and the identifiers the screens make.
    QString storyboard;
    QString promiseIdentifier, formIdentifier, verifyIdentifier, purchaseFormIdentifier;
    QString applicationsIdentifier, ordersIdentifier, dealsIdentifier;

    // Sort directions of the lists ordered by ID.
    bool plansDescending = false;
    bool applicationsDescending = true;
    // What a bill list of the same warehouse does to the choice: keep the bills still
    // listed (matched by number), or empty it.
    bool billReplyKeepsChoice = true;
    // Whether ending the warehouse field's editing on the warehouse already listed queries
    // its bills again (a pull or a filing always does).
    bool sameWarehouseConfirmQueries = true;
    // Whether a verification total of 0 shows as an empty text.
    bool zeroTotalShowsEmpty = false;

    // Texts of the codes; a code not listed shows nothing.
    QHash<QString, QString> applicationStates, payStates, goodsStates, orderStates;
    // Order states that never offer deletion.
    QStringList noDeletionStates;
    // Column formats (the module's formatter types): percentages and prices of a plan, the
    // custody issue's price and quantities, a deal's price and quantity.
    int planPercentFormat = 8, planPriceFormat = 8;
    // What a plan's two rates are multiplied by before their "%": 1 where the server sends
    // percents, 100 where it sends fractions.
    double planPercentScale = 1;
    int issuePriceFormat = 8, issueQuantityFormat = 12;
    int dealPriceFormat = 7, dealQuantityFormat = 13;

    // Posted (full names) when the outcome of an application or a purchase is unknown.
    QString applyRequeryNotification, purchaseRequeryNotification;
};

// ---------------------------------------------------------------- plans

class IssueSale_TrustplanVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    using Row = std::shared_ptr<IssueSale_TrustplanQueryInfo>;
    IssueSale_TrustplanVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent = nullptr);

    // By the plan ID as a 64-bit number; rows of equal IDs keep their order.
    static QList<Row> sortedPlans(QList<Row> rows, bool descending);

    const QList<Row>& dataArray() const { return dataArray_; }
    void query() override;   // initData
    // The custody button of a section: the agreement page over the window.
    void trustButtonClick(int section);
    OverlayPage* promisePage() const { return promise_; }

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 170; }
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 7; }

protected:
    void viewDidLoad() override;

private:
    const IssueSaleCustodyHooks hooks_;
    QList<Row> dataArray_;
    Row info_;
    QPointer<OverlayPage> promise_;
};

// The agreement: agreeing does nothing until its box is ticked.
class IssueSale_TrustplanPromiseVC : public OverlayPage {
    Q_OBJECT
public:
    explicit IssueSale_TrustplanPromiseVC(IssueSaleProfile profile, QWidget* parent = nullptr);

    QWidget* backGroundVeiw = nullptr;
    Button* selectButton = nullptr;
    Button* agreeButton = nullptr;
    Button* cancelButton = nullptr;
    Label* promiseLabel = nullptr;

    void selectButtonClick();
    void agree();
    void cancelButtonClick() { cancel(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAgreeState();
};

// The verification of an application: commodity, warehouse and total.
class IssueSale_TrustplanOrderVerifyVC : public OverlayPage {
    Q_OBJECT
public:
    explicit IssueSale_TrustplanOrderVerifyVC(IssueSaleProfile profile, QWidget* parent = nullptr);

    QWidget* backGroundVeiw = nullptr;
    Label* commodityName = nullptr;
    Label* houseName = nullptr;
    Label* querty = nullptr;
    Button* sureButton = nullptr;
    Button* cancelButton = nullptr;

    void sureButtonCilck() { confirm(); }
    void cancelButtonClick() { cancel(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// ---------------------------------------------------------------- the application form

class IssueSale_TrustplanOrderplanVC : public IssueSale_FeatureListVC, private PickerViewDataSource {
    Q_OBJECT
public:
    using Bill = std::shared_ptr<IssueSale_TrustBillQueryInfo>;
    using House = std::shared_ptr<IssueSale_WarehouseQueryInfo>;
    IssueSale_TrustplanOrderplanVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent = nullptr);

    void setDataInfo(std::shared_ptr<const IssueSale_TrustplanQueryInfo> plan) { dataInfo_ = std::move(plan); }
    std::shared_ptr<const IssueSale_TrustplanQueryInfo> dataInfo() const { return dataInfo_; }

    TextField* houseTextField = nullptr;
    PickerView* pickerView = nullptr;
    Button* submitButton = nullptr;
    TableView* tableVeiw() const { return tableView(); }

    const QList<Bill>& dataArray() const { return dataArray_; }
    const QList<House>& houseArray() const { return houseArray_; }
    House houseinfo() const { return houseinfo_; }
    const QList<Bill>& selectArray() const { return selectArray_; }
    // The total of the bills chosen; nothing when a bill's quantity did not read.
    std::optional<qint64> allCount() const { return allCount_; }
    bool isApplying() const { return lock_.isLocked(); }
    OverlayPage* verifyPage() const { return verify_; }

    void queryBillOrderData();   // the warehouses of the plan's commodity
    void queryOrderData();       // the bills of the chosen warehouse
    void query() override { queryOrderData(); }
    void selecButtonClick(int section);
    void submitAction() { btnClickHandle(); }
    void btnClickHandle();
    void textFieldDidEndEditing();
    void toolbarButtonTap(BarButtonItem* item) override;
    // The picker's row, as the trader's move of the wheel picks it.
    void pickRow(int row);

    // Which chosen bills a new list keeps: those it lists again, by bill number, as its
    // own rows, in the order they were chosen.
    static QList<Bill> keptChoice(const QList<Bill>& chosen, const QList<Bill>& listed);
    // A bill's quantity as the list shows it: rounded to a whole number.
    static QString shownQuantity(const QString& quantity);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    // Two lines of fields, the creation time's own line, then the choice button.
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 118; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(houseArray_.size()); }
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override { pickRow(row); }
    void showVerification();
    void file(const House& house, const QList<Bill>& bills);
    QString houseName() const;
    // The bills listed and chosen belong to the warehouse they were asked for: they go the
    // moment another warehouse is chosen.
    void dropOtherWarehousesBills();

    const IssueSaleCustodyHooks hooks_;
    std::shared_ptr<const IssueSale_TrustplanQueryInfo> dataInfo_;
    QList<Bill> dataArray_;
    QList<House> houseArray_;
    House houseinfo_;
    QString listedHouseID_;   // the warehouse whose bills the table shows
    QList<Bill> selectArray_;
    std::optional<qint64> allCount_ = 0;
    InFlightLock lock_;
    QPointer<OverlayPage> verify_;
    QWidget* houseBar_ = nullptr;
};

// ---------------------------------------------------------------- custody issues

class IssueSale_TrustplanIssueViewController : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    using Row = std::shared_ptr<IssueSale_TrustCommodityQueryInfo>;
    IssueSale_TrustplanIssueViewController(IssueSaleProfile profile, IssueSaleCustodyHooks hooks,
                                           QWidget* parent = nullptr);

    // What the subscription form shows and sends for a custody issue: the maximum by
    // "trust_purchase_maxqty_query", the purchase by "trust_purchase".
    static IssueSale_IssueOrderVC::Terms custodyTerms(const IssueSale_TrustCommodityQueryInfo& row);

    const QList<Row>& dataArray() const { return dataArray_; }
    void query() override;
    // The subscribe button: the form for that custody issue, pushed.
    void btnClickHandle(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 190; }

protected:
    void viewDidLoad() override;

private:
    const IssueSaleCustodyHooks hooks_;
    QList<Row> dataArray_;
};

// The custody query menu: applications, purchase orders, deals.
class IssueSale_QueryEnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    IssueSale_QueryEnquiryViewController(IssueSaleProfile profile, const IssueSaleCustodyHooks& hooks,
                                         QWidget* parent = nullptr);
};

// ---------------------------------------------------------------- applications

class IssueSale_TrustPlanQueryVC : public IssueSale_CardQueryVC {
    Q_OBJECT
public:
    using Row = std::shared_ptr<IssueSale_TrustApplyQueryInfo>;
    IssueSale_TrustPlanQueryVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent = nullptr);

    static QList<Row> sortedApplications(QList<Row> rows, bool descending);

    const QList<Row>& dataArray() const { return dataArray_; }
    void updown(int section);
    // The revoke button of a section: asks, then revokes that application.
    void cancelButtonClick(int section);

protected:
    QList<CardRow> takeReply(const std::shared_ptr<ResponseVO>& reply) override;
    qsizetype heldRows() const override { return dataArray_.size(); }

private:
    void cancelSenderReq(const QString& trustID);

    const IssueSaleCustodyHooks hooks_;
    QList<Row> dataArray_;
};

// ---------------------------------------------------------------- purchase orders

class IssueSale_TrudePlanOrderVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    using Row = std::shared_ptr<IssueSale_PurchaseOrderQueryInfo>;
    IssueSale_TrudePlanOrderVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent = nullptr);

    // Whether the order may be deleted at now: its state allows it and now is not past
    // the end of the issue's last day in local time (an unreadable date stands for 1970).
    static bool offersDeletion(const IssueSale_PurchaseOrderQueryInfo& row, const QDateTime& now,
                               const QStringList& noDeletionStates);

    const QList<Row>& dataArray() const { return dataArray_; }
    void query() override;
    // The delete button of a section: asks, then deletes that order.
    void cancelClick(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 290; }

protected:
    void viewDidLoad() override;

private:
    void cancelSenderReq(const QString& issueID);

    const IssueSaleCustodyHooks hooks_;
    QList<Row> dataArray_;
};

// ---------------------------------------------------------------- deals

class IssueSale_TrustPlanTradeVC : public IssueSale_CardQueryVC {
    Q_OBJECT
public:
    IssueSale_TrustPlanTradeVC(IssueSaleProfile profile, IssueSaleCustodyHooks hooks, QWidget* parent = nullptr);

    const QList<std::shared_ptr<IssueSale_TrusttradeQueryInfo>>& dataArray() const { return dataArray_; }

protected:
    QList<CardRow> takeReply(const std::shared_ptr<ResponseVO>& reply) override;
    qsizetype heldRows() const override { return dataArray_.size(); }

private:
    const IssueSaleCustodyHooks hooks_;
    QList<std::shared_ptr<IssueSale_TrusttradeQueryInfo>> dataArray_;
};

} // namespace qorv
