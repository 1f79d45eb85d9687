#pragma once
// The withdraw page of the main trade frame: a card for each of the day's orders that can
// still be withdrawn, drawn from the module memory's order cache, which every visit, pull,
// withdrawal and order or trade notification refreshes with a full order query. A card
// withdraws its order after a confirmation, or opens its commodity's quotation.
//
// The order a confirmation withdraws is the one whose card was tapped: its number is
// taken at the tap, since a reply arriving while the alert is up may reorder the cards.
#include "M6TradeTemplate/Lists/M6Trade_CardList.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "TradeKit/KeptRows.h"
#include "TradeKit/NoDataView.h"

#include <QPointer>

namespace qorv {

class Button;

// One open order: the labels of the card list, the two buttons in place of the toggle.
class M6Trade_WithdrawOrderCell : public M6Trade_ListCard {
    Q_OBJECT
public:
    M6Trade_WithdrawOrderCell(const Bundle& bundle, QWidget* parent = nullptr);
    static Layout cardLayout();
    Button* quotationButton() const { return quotation_; }
    Button* withdrawOrderButton() const { return withdraw_; }

signals:
    void quotationTapped(int tag);
    void withdrawTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Button* quotation_;
    Button* withdraw_;
};

class M6Trade_WithdrawOrderVC : public M6Trade_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M6Trade_WithdrawOrderVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_WithdrawOrderVC() override;

    TableView* orderTableView() const { return table_; }
    NoDataView* noDataView() const { return noData_; }
    // The cards shown, in cache order.
    const QList<M6Trade_CardRow>& dataArray() const { return cards_; }

    void query() override;
    void queryOrderInfoData() { query(); }
    // The cards again from the memory's order cache.
    void reloadCards();
    void requestWithdrawOrder(const QString& orderNum);
    void withdrawButtonClick(int tag);
    void quotationButtonClick(int tag);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(cards_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 130; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    qreal heightForFooterInSection(TableView*, int) override { return 5; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void endRefreshing();

    TableView* table_;
    QPointer<NoDataView> noData_;
    QList<M6Trade_CardRow> cards_;
    KeptCards kept_;
};

} // namespace qorv
