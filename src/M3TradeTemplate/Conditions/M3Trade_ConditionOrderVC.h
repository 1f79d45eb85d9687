#pragma once
// The condition-order page of the M3 main trade frame: one table whose first section is
// the condition order form and whose second lists the trader's pending condition orders
// (status "1"), each with a cancel button. The list is rebuilt from the module's
// condition-order cache after each incremental "conditionorder_query": on loading, on
// every appearance, on the module's condition refresh (after a confirmed condition
// order) and after a confirmed cancellation. An empty answer keeps the cache and its
// update stamp, so the orders already known stay listed.
//
// Cancelling asks for confirmation and sends "conditionorder_cancle" for the order of the
// row tapped, captured at the tap: a refresh that reorders the rows in between does not
// change which order goes. A transport failure of either request is logged, shown through
// the module's error tool, and hides the indicator.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/Conditions/M3ConditionRules.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "TradeKit/StampedList.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TableView.h"

#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class M3Trade_ConditionOrderCell;
class M3Trade_MemoryData;
class NoDataView;

// One pending order (the time-bargain module's Timebargain_ConditionQueryCell).
class M3Trade_ConditionQueryCell : public TableViewCell {
    Q_OBJECT
public:
    static inline const QColor kBuyColour{231, 47, 46};
    // A side that does not read.
    static inline const QColor kUnknownColour{153, 153, 153};
    static inline const QColor kSellColour{70, 145, 241};

    explicit M3Trade_ConditionQueryCell(const M3TradeProfile& profile, QWidget* parent = nullptr);
    void matchaData(const M3ConditionRow& row);

    Label* bsFlag() const { return labels_[0]; }
    Label* commodityName() const { return labels_[1]; }
    Label* commodityID() const { return labels_[2]; }
    Label* price() const { return labels_[3]; }
    Label* quantity() const { return labels_[4]; }
    Label* conditionID() const { return labels_[5]; }
    Label* conditionPriceInfo() const { return labels_[6]; }
    Label* orderTime() const { return labels_[7]; }
    Button* cancelBtn() const { return cancel_; }
    // The widths of the condition commodity and of the condition (the condition widens
    // past the shared 140 points when both do not fit).
    qreal conditionIDWidth() const { return idWidth_; }
    qreal conditionInfoWidth() const { return infoWidth_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetWidthForConditionIDLabel();

    const Bundle bundle_;
    QList<Label*> labels_, captions_;
    Button* cancel_;
    qreal idWidth_ = 0, infoWidth_ = 0;
};

class M3Trade_ConditionOrderVC : public M3Trade_BaseVC, public TableViewDataSource, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    explicit M3Trade_ConditionOrderVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_ConditionOrderVC() override;

    const QList<M3ConditionRow>& dataArray() const { return rows_; }
    // The row whose cancel button was tapped last.
    const M3ConditionRow& curSelectItem() const { return tapped_; }
    M3Trade_ConditionOrderCell* conditionOrderCell() const { return form_; }
    TableView* gridBackgroundView() const { return table_; }
    QWidget* noDataView() const;

    void queryOrderData();
    // A row's cancel button: the confirmation for that row's order.
    void cancelBtnClicked(int row);
    void submitOrderCancel();

    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView*, int section) override { return section == 0 ? 1 : int(rows_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;
    // A whole answer handed in without a server (the screen gallery's sample), taken as the
    // answer to a whole ask of the running session.
    void takeWholeAnswer(const std::shared_ptr<ResponseVO>& responseVO);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<M3Trade_MemoryData> memory() const;
    void rebuild();

    QList<M3ConditionRow> rows_;
    M3ConditionRow tapped_;
    TableView* table_;
    QPointer<M3Trade_ConditionOrderCell> form_;
    bool formFresh_ = false;
    QPointer<NoDataView> noData_;
    QList<NotificationCenter::ObserverId> observers_;
    // The ask the answer being taken was sent with.
    StampedList::Ask answered_;
};

} // namespace qorv
