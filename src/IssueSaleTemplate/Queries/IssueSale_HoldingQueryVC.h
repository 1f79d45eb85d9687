#pragma once
// The holdings page of the trading container: a summary row with the totals of the
// trader's holdings (market value, profit and loss and its ratio to the cost) over one
// card per holding. A card opens its commodity's quotation, or asks the container for its
// sell page with the commodity and its sellable quantity (the module's change-child
// notification). With no holdings the list has no rows at all and the no-data view shows.
// Until the trader has tapped it away once, a guide lies over the window on every
// appearance.
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"

#include <QPointer>

namespace qorv {

class Label;

class IssueSale_HoldingQueryVC : public IssueSale_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    struct Spec {
        // Whether a card shows no buttons for the commodity's record (none: the day does
        // not list it).
        std::function<bool(const IssueSale_CommodityQueryInfo* record)> hidesButtons = [](const IssueSale_CommodityQueryInfo* r) {
            // A status that does not read offers no more than a suspended one.
            return r && r->statusValue() != 0 && r->statusValue() != 2;
        };
        // Whether the quotation button also hides for the session's trader (none: never).
        std::function<bool(const IssueSale_MemoryData& memory)> hidesQuotation;
        // The key the change-child request carries for the sell page.
        qint64 sellKey = 1;
        QStringList notifications{QStringLiteral("broadcast_trade"), QStringLiteral("broadcast_order_status")};
        // Trade management's notices that ask again too, named as they are.
        QStringList hostNotifications;
        QString guideName = QStringLiteral("FirstLoadView");
        // The card's ratio when its holding amount is 0 but its profit or loss is not (no
        // divisor); null: the row view's text.
        QString ratioWithoutAmount;
    };
    // The card's ratio text over the row view's (viewText), for a profit over an amount.
    static QString cardRatio(const Spec& spec, const Figure& profit, const Figure& amount, const QString& viewText);

    IssueSale_HoldingQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);

    const IssueSale_MemoryData::HoldingRows& dataArray() const { return dataArray_; }
    void query() override;
    void queryHoldingCommodityData() { query(); }
    // The sell button of card row (0 the first holding).
    void btnClickHandle(int row);
    void goQuotation(int row);
    // Announces a trade-day change, as the system-time poller would.
    void qiehuanjiaoyiri();
    void cancelGuidePage();
    // The summary as last computed.
    Label* allNumberValue() const { return allNumberValue_; }
    Label* allNumberLab() const { return allNumberLab_; }
    Label* allNumberPricel() const { return allNumberPricel_; }
    QWidget* guideView() const { return guide_; }
    void counterAllnumber();

    int numberOfSectionsInTableView(TableView*) override;
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void holdingsArrived(const IssueSale_MemoryData::HoldingRows& rows);

    const Spec spec_;
    IssueSale_MemoryData::HoldingRows dataArray_;
    // Outlets of the summary (not shown themselves: the summary row copies them).
    Label* allNumberValue_;
    Label* allNumberLab_;
    Label* allNumberPricel_;
    QPointer<QWidget> guide_;
};

} // namespace qorv
