#pragma once
// Allotments: the four lists (ratio allotments, their deals, targeted allotments, their
// deals) as one role on the expandable card list, told apart by a member table row; and
// the take-up screen of a ratio allotment.
//
// A take-up is bounded by the quantity offered in the list (not by the maximum the server
// reports) and sent as typed. From a confirmed tap until that take-up's own outcome the
// screen is locked. An accepted take-up posts the module's "ReissueSuccess", on which the
// ratio list queries again.
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"

namespace qorv {

class TextField;

class IssueSale_AllotmentListVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    struct Member {
        QString requestRole;
        QString cellIdentifier;
        QStringList fields;          // properties shown, in the card's order
        // The fields that are figures (prices, quantities, funds): shown as sent, "--" for
        // one that does not read.
        QStringList figures;
        QString sortKey;             // property; larger numbers first
        qreal shortHeight = 150;
        std::function<qreal(const Record& row)> longHeight;
        bool allots = false;         // an allot button per row (ratio allotments)
        QStringList requeryNotifications;   // full names
        // Where the take-up screen is made from.
        QString takeUpStoryboard, takeUpIdentifier;
        // The card's name field; empty: the row's commodity name.
        QString nameKey;
        // How many fields the short card shows (the first ones).
        int shortFields = 6;
        // What a field shows in place of a value the row lacks (empty: nothing).
        QString emptyText;
        // Whether the allot button is on the open card alone.
        bool allotsOnOpenCardOnly = false;
        // A field's text on the card; unset: the record's text.
        std::function<QString(const IssueSale_AllotmentListVC&, const Record& row, const QString& field)> text;
        // Whether the row was taken up already: its card offers no second take-up; unset:
        // none was.
        std::function<bool(const Record& row)> takenUp;
        // Whether the row may be taken up (a refusal shows its own alert); unset: yes.
        std::function<bool(IssueSale_AllotmentListVC&, const Record& row)> canTakeUp;
        // Hands the row to the take-up screen; unset: the ratio allotment's fields.
        std::function<void(const Record& row, class IssueSale_ReissueCommoditySureVC& sure)> handOver;
    };
    // The four members: ratio allotments, ratio deals, targeted allotments, targeted deals.
    static Member ratioAllotments(const QString& takeUpStoryboard, const QString& takeUpIdentifier);
    static Member ratioDeals();
    static Member targetedAllotments();
    static Member targetedDeals();

    IssueSale_AllotmentListVC(IssueSaleProfile profile, Member member, QWidget* parent = nullptr);
    ~IssueSale_AllotmentListVC() override;

    const Member& member() const { return member_; }
    const QList<std::shared_ptr<Record>>& dataArray() const { return dataArray_; }
    ExpandableCardList* cardList() const { return list_.get(); }
    // Sorts in place by the member's key read as 64-bit numbers, larger first.
    static void dataArrayChangeOrder(QList<std::shared_ptr<Record>>& rows, const char* key);
    // The card's text of a field ("turnType" reads allotted or not).
    QString cardText(const Record& row, const QString& field) const;

    void query() override;
    // The allot button: the take-up screen for the section's allotment, pushed.
    void peishouButtonCilck(int section);

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

protected:
    void viewDidLoad() override;

private:
    const Member member_;
    QList<std::shared_ptr<Record>> dataArray_;
    std::unique_ptr<ExpandableCardList> list_;
};

class IssueSale_ReissueCommoditySureVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    struct Hooks {
        QString confirmKey = QStringLiteral("reIssueM6_IssueM6_isOK");
        // The amount a generation recomputes as the quantity changes (placement); unset: none.
        std::function<void(IssueSale_ReissueCommoditySureVC&, const QString& quantity)> quantityChanged;
        // The labels shown, each with its caption key, in order; the rest stay hidden.
        // Empty: the ratio allotment's.
        QList<QPair<QString, QString>> labels;
        // What loading does once the labels show; unset: the ratio allotment's maximum query.
        std::function<void(IssueSale_ReissueCommoditySureVC&)> load;
        // The take-up's checks: the first failing key, empty when the quantity passes;
        // unset: failedCheck against the offered quantity.
        std::function<QString(const IssueSale_ReissueCommoditySureVC&, const QString& quantity)> check;
        // The take-up request: its role and record; unset: the ratio allotment's.
        QString requestRole;
        std::function<std::shared_ptr<RequestVO>(const IssueSale_ReissueCommoditySureVC&)> makeRequest;
    };
    explicit IssueSale_ReissueCommoditySureVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    IssueSale_ReissueCommoditySureVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent = nullptr);

    // Inputs set before the screen shows; a placement adds its unit money and fee ("%f")
    // and its register date.
    QString billID, commodityID, commodityName, startTime, endTime, reissueQuantity;
    QString price, fee, registerDate;

    Label* billIDlab = nullptr;
    Label* commodityIDlab = nullptr;
    Label* commodityNamelab = nullptr;
    Label* startTimelab = nullptr;
    Label* endTimelab = nullptr;
    Label* reissueQuantitylab = nullptr;
    Label* maxreissueQuantitylab = nullptr;
    Label* labelPrice = nullptr;
    Label* labelFee = nullptr;
    TextField* quantityTF = nullptr;
    Button* submitBtn = nullptr;

    // The key of the first failing take-up check; empty when the quantity passes.
    static QString failedCheck(const QString& quantity, const QString& offered);
    void btnSubReissueMakeSureClick();
    void ReissueMakeSure_ok();
    bool isTakingUp() const { return lock_.isLocked(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QPair<Label*, QString>> shownLabels() const;

    const Hooks hooks_;
    InFlightLock lock_;
};

} // namespace qorv
