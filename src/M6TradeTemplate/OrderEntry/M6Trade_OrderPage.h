#pragma once
// The buy page and the sell page of the main trade frame: one class for both, driven by
// M6OrderSideTable. One table of three sections: the side's order form, the holding
// list's column titles, and the trader's holding lines (merged by commodity and side;
// HoldingList). The page keeps the lines current on the module's broadcasts, but only
// while it is the buy or sell page shown last: the other one stays quiet.
//
// The buy page asks for changes since its update stamp; the sell page always asks for the
// full list, so each of its replies replaces the lines (closed holdings never linger). A
// trade-day change empties the stamp of every loaded page.
//
// The first visit to either page shows a two-step guide over the window; dismissing it
// once dismisses it for both.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/HoldingList.h"
#include "TradeKit/OrderPageSupport.h"
#include "M6TradeTemplate/M6PositionLines.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QPointer>

namespace qorv {

class Button;
class Label;
class M6Trade_MemoryData;
class M6Trade_OrderCell;
class M6Trade_SearchVC;

// One holding line's row.
class M6Trade_PositionSummaryCell : public TableViewCell {
    Q_OBJECT
public:
    M6Trade_PositionSummaryCell(const M6TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    void matchaDataWithVO(const M6Trade_BuySellPositionInfoVO& line);

    Label* buySellSignLabel() const { return sign_; }
    Label* commodityName() const { return name_; }
    Label* margin() const { return margin_; }
    Label* orderProfit() const { return profit_; }
    Label* profitLossRatio() const { return ratio_; }
    Label* contractTransferLabel() const { return quantity_; }
    Label* averagePriceLabel() const { return average_; }
    Button* goQuotation() const { return quote_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    const Bundle bundle_;
    Label *sign_, *name_, *margin_, *profit_, *ratio_, *quantity_, *average_;
    Button* quote_;
};

// The column titles over the holding lines, laid out in the same columns as the lines
// whenever the table gives the row its width (a row made before the table had its width
// would otherwise keep titles cut to nothing).
class M6Trade_PositionTitleCell : public TableViewCell {
    Q_OBJECT
public:
    M6Trade_PositionTitleCell(const M6TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    QList<Label*> titleLabels() const { return titles_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QList<Label*> titles_;
};

class M6Trade_OrderPage : public M6Trade_BaseVC, public TableViewDataSource, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    using Line = M6Trade_BuySellPositionInfoVO;

    M6Trade_OrderPage(M6TradeProfile profile, M6OrderSide side, QWidget* parent = nullptr);
    ~M6Trade_OrderPage() override;

    const M6OrderSideTable& sideTable() const { return side_; }
    // The buy or sell page shown last, of the module.
    static M6Trade_OrderPage* currentBuySellVC(const M6TradeProfile& profile);

    M6Trade_OrderCell* orderCell() const { return orderCell_; }
    TableView* gridBackgroundView() const { return table_; }
    const QList<Line>& positionInfoArray() const { return lines_.lines(); }
    QString maxUpdateTime() const { return maxUpdateTime_; }
    // The no-data header of the holding section while the list is empty.
    QWidget* noDataView() const { return noData_; }
    // The guide step on the window (nullptr when none) and a tap on it.
    QWidget* guideView() const { return guide_.view(); }
    // The picture of the guide step shown (empty when none or without a picture).
    QString guidePicture() const { return guide_.shownPicture(); }
    void tapGuide();

    // What the trader does.
    void searchCommodity();
    // The search screen's answer (none: nothing changes).
    void searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity);
    void holdingTapped(int row);
    void goQuotationClicked(int row);
    void queryHoldings();

    // Table.
    int numberOfSectionsInTableView(TableView*) override { return 3; }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView* table, int section) override;
    QWidget* viewForHeaderInSection(TableView* table, int section) override;
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<M6Trade_MemoryData> memory() const;
    void recvBcast(const QString& name);
    // A quotation of a commodity held: the lines' profit follows the market, so the shown
    // page asks for its holdings again (one question at a time).
    void quotationArrived(const QString& commodityID, const QString& lastPrice);
    // Reloads the table; a reload asked for while one runs (the form announcing its height
    // as the table builds it) comes after it instead.
    void reload();
    void showGuide();

    const M6OrderSideTable& side_;
    HoldingList<Line> lines_;
    QString maxUpdateTime_;
    TableView* table_;
    QPointer<M6Trade_OrderCell> orderCell_;
    // A form made since the page last appeared has just run its appearing steps in its
    // set-up (taking any hand-over); a second run would find the hand-over gone and fall
    // back on the last commodity, reopening a close as an open.
    bool orderCellFresh_ = false;
    QPointer<QWidget> noData_;
    OrderPageGuide guide_;
    bool reloading_ = false;
    bool holdingQueryOut_ = false;
    QHash<QString, QString> lastPrices_;   // commodity ID -> last price that asked
    QList<NotificationCenter::ObserverId> observers_;
};

} // namespace qorv
