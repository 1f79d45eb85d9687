#pragma once
// The buy and the sell page of an issue/sale trading container: one class for both sides.
// A table of the order form and the trader's holdings under it; the commodity input view
// under the form's commodity field (search and history to buy, held commodities to sell).
//
// On appearing the page puts a commodity into the form: the one the container handed over,
// else the one remembered for this trader, market and side (when the day still lists it).
// On disappearing it remembers the form's commodity. An accepted order of any of the
// module's forms, and the module's trade notification, make the page query the holdings
// again (after the module's delay); so does every showing. One holdings query of the page
// is in flight at a time (PageQuery): a showing takes the answer on its way, a change asks
// once more after it; a failure is told only while the page is shown. Holding rows take
// their commodity into the form or open its quotation; a commodity with the hiding status
// shows no buttons.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "TradeKit/PageQuery.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <memory>

namespace qorv {

class ClockDelay;
class IssueSale_CommodityInputView;
class IssueSale_OrderFormCell;
class TextField;

class IssueSale_OrderPage : public IssueSale_BaseViewController,
                            public TableViewDataSource,
                            public IssueSale_CommodityTaker {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    static constexpr qreal kInitialFormHeight = 218;

    IssueSale_OrderPage(IssueSaleProfile profile, IssueSaleSide side, QWidget* parent = nullptr);
    ~IssueSale_OrderPage() override;

    const IssueSaleSideTable& sideTable() const { return side_; }
    QString buySellType() const { return side_.sign; }
    // The setting key of the remembered commodity for trader, market and side.
    static QString rememberedKey(const QString& traderID, const QString& marketID, const QString& side);

    // ---- the container's hand-over
    void takeCommodity(const QString& commodityID, const QString& sellVHolding) override;
    QString commondityID() const { return commondityID_; }
    QString sellVHolding() const { return sellVHolding_; }

    // ---- what the page does
    // The holdings asked again for a change (an accepted order, a trade): after the query
    // in flight, if one is.
    void queryHoldingCommodityData();
    void VCreloadTableView(qreal height);
    void didSelectRowWithInfo(const Info& info);
    void commodityTextFieldDidChange(TextField* field);
    void closeButtonClick();
    void holderCellButtonClick(int row);
    void goQuotation(int row);
    // The code field got or lost the focus, and the keyboard's done button.
    void codeFieldBegan();
    void fieldEnded(TextField* field);
    void toolbarDone();
    void toolbarButtonTap(BarButtonItem* item) override;

    // ---- outlets and state
    IssueSale_OrderFormCell* buyCell() const { return form_; }
    IssueSale_CommodityInputView* commodityInputView() const { return inputView_; }
    TableView* tableView() const { return table_; }
    const IssueSale_MemoryData::HoldingRows& holdingArray() const { return holdings_; }
    qreal formHeight() const { return formHeight_; }
    Info historyinfo() const { return historyInfo_; }
    // How often the page asked for its holdings (sent or joined).
    int holdingQueries() const { return holdingQueries_; }
    // Whether a holdings query of the page is on its way.
    bool isQueryingHoldings() const { return holdingQuery_.inFlight(); }
    QWidget* guideView() const { return guide_; }

    // ---- table
    int numberOfSectionsInTableView(TableView*) override { return 3; }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 2 ? 35 : 0.1; }
    QWidget* viewForHeaderInSection(TableView* table, int section) override;
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<IssueSale_MemoryData> memory() const;
    Info storeCommodity(const QString& id) const;
    void holdingsArrived(const IssueSale_MemoryData::HoldingRows& rows);
    // Asks the holdings, for a showing (joins the query in flight) or for a change.
    void askHoldings(bool afresh);
    void makeInputView();
    void giveFormInfo(const Info& info);
    void restoreHistory();
    void showGuide(int step);
    QString text(const QString& key) const;

    const IssueSaleSideTable& side_;
    IssueSale_OrderFormCell* form_;
    IssueSale_CommodityInputView* inputView_ = nullptr;
    TableView* table_;
    IssueSale_MemoryData::HoldingRows holdings_;
    qreal formHeight_ = kInitialFormHeight;
    Info pendingInfo_;
    Info historyInfo_;
    QString commondityID_;
    QString sellVHolding_;
    int holdingQueries_ = 0;
    PageQuery holdingQuery_;
    // Holdings queries waiting for their delay on the injected clock (the GUI thread does
    // not block), so a test moves the delay by advancing its clock.
    ClockDelay* holdingQueryDelay_;
    QPointer<QWidget> guide_;
};

} // namespace qorv
