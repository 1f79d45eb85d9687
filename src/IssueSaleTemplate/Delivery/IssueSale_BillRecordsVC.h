#pragma once
// The bill records of a trader as expandable cards, one open at a time: delivery records
// (newest application first, unreadable times last) and transfer records (largest number
// first, read as a number). The open card offers the actions its record's state allows,
// each asked on a confirmation page over the window; the reply's message (or the member's
// fallback) is shown and the list queries again. Actions work on the record kept at the
// tap, whatever the list holds by the time the trader confirms.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillAlertVC.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/Records/IssueSaleBillRecords.h"
#include "TradeKit/ExpandableCardList.h"

#include <QPointer>

namespace qorv {

class IssueSale_BillRecordsVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    enum class Action { Cancel, Confirm, ChooseNumbers, SeeNumbers };
    // One action a card may offer: its button, the page it asks on, its request and what
    // follows its success.
    struct ActionSpec {
        Action action;
        QString buttonName;        // the card's button ("logoutButton", "setButton", ...)
        QString buttonKey;         // its title
        QString okKey;             // the confirmation page's confirm title; empty: no page
        QString requestRole;       // sent with the record's key
        QString fallbackKey;       // shown when the reply's message is empty
        QString postNotification;  // unprefixed; posted after success (empty: none)
        // A quotation asked before the page shows, whose reply the page's lines read: its
        // request role and the record's properties sent as its arguments. Empty: the page
        // shows at once.
        QString quoteRole = QString();
        QStringList quoteFields = {};
    };
    struct Member {
        QString requestRole;
        QString cellIdentifier;
        QStringList fields;            // properties shown, in the card's order
        QString keyProperty;           // the record's key sent with an action
        qreal shortHeight = 150;
        std::function<qreal(const IssueSale_BillRecordsVC&, const Record&, const IssueSaleBillActions&)> longHeight;
        // The list's order, in place.
        std::function<void(QList<std::shared_ptr<Record>>&)> sort;
        // The card's text of a field (state tables, "--" for a missing time).
        std::function<QString(const IssueSale_BillRecordsVC&, const Record&, const QString& field)> cardText;
        // The actions of a record's open card.
        std::function<IssueSaleBillActions(const IssueSale_BillRecordsVC&, const Record&)> actionsOf;
        QList<ActionSpec> actions;
        // The confirmation page's lines of a record.
        std::function<QList<IssueSale_BillAlertVC::Line>(const Record&)> pageLines;
        // The page's lines by action, with the quotation's reply when the action asks one;
        // unset: pageLines.
        std::function<QList<IssueSale_BillAlertVC::Line>(const Record&, Action, const ResponseVO* quote)> actionPageLines;
        QString requeryNotification;   // unprefixed
        // Where number selection is made from.
        QString chooseStoryboard, chooseIdentifier;
    };
    static Member deliveryRecords(const QString& chooseStoryboard, const QString& chooseIdentifier);
    static Member transferRecords();

    IssueSale_BillRecordsVC(IssueSaleProfile profile, Member member, QWidget* parent = nullptr);
    ~IssueSale_BillRecordsVC() override;

    const Member& member() const { return member_; }
    const QList<std::shared_ptr<Record>>& dataArray() const { return dataArray_; }
    ExpandableCardList* cardList() const { return list_.get(); }
    IssueSaleBillActions actionsOf(const Record& row) const;
    // How a delivery is delivered (the commodity's isBill; 0 for one the day does not list).
    int isBillOf(const QString& commodityID) const;
    QString cardText(const Record& row, const QString& field) const;

    void query() override;
    // The card's action button of section s (its record kept at the tap).
    void actionTapped(Action action, int section);
    // The confirmation page of the last action asked, while it shows.
    IssueSale_BillAlertVC* overlayPage() const { return overlay_; }

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

protected:
    void viewDidLoad() override;

private:
    void send(const ActionSpec& spec, std::shared_ptr<const Record> row);
    void showPage(const ActionSpec& spec, std::shared_ptr<const Record> row, const ResponseVO* quote);
    void seeNumbers(const std::shared_ptr<const Record>& row);
    void chooseNumbers(const std::shared_ptr<const Record>& row);

    const Member member_;
    QList<std::shared_ptr<Record>> dataArray_;
    std::unique_ptr<ExpandableCardList> list_;
    QPointer<IssueSale_BillAlertVC> overlay_;
};

// Number selection opened from a delivery record: what it is given.
class IssueSale_BillNumberTaker {
public:
    virtual ~IssueSale_BillNumberTaker() = default;
    virtual void takeDelivery(const QString& billLoadingID, const QString& deliverQuantity, const QString& wareHouseID,
                              const QString& commodityID) = 0;
};

} // namespace qorv
