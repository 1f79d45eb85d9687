#pragma once
// The two declaration lists of the delivery-declaration frame, one role: the memory's
// declaration cache in its order (largest number first, numbers read as numbers), kept up
// to date by incremental "delayorder_query" requests.
// - The withdraw page lists the declarations still open (statuses "1" and "2"), each
//   with a withdraw button; the query page lists them all and offers no action.
// - Both query each time they are shown, on a pull, and once more on coming back after
//   21 seconds away or after the module's declaration or trade-day notice, which only
//   marks them (the refresh rule). An answer without rows rebuilds the list from the
//   cache.
// - Withdrawing asks for a confirmation and sends "delayorder_wd" for the number of the
//   row tapped, captured at the tap: a refresh that reorders the list in between does not
//   change which declaration goes. Success posts the module's "broadcast_delayOrder"
//   (heard by both lists and the order pages) and queries again after its alert.
#include "M3TradeTemplate/Delivery/M3DelayRows.h"
#include "M3TradeTemplate/M3Trade_ListPage.h"
#include "TradeKit/DirectionMark.h"
#include "TradeKit/RefreshRule.h"

namespace qorv {

class Button;
class ImageView;
class Label;
// One declaration card (Timebargain_DelayCancelCell with its withdraw button,
// Timebargain_DelayQueryCell without).
class M3Trade_DelayListCell : public TableViewCell {
    Q_OBJECT
public:
    M3Trade_DelayListCell(const M3TradeProfile& profile, bool withdraw, QWidget* parent = nullptr);
    void matchaData(const M3DelayOrderRow& row);

    // The side's picture, or the side written out where the bundle has none.
    ImageView* bsFlagView() const { return mark_.picture(); }
    Label* bsFlagText() const { return mark_.text(); }
    Label* commodityNameLabel() const { return labels_[0]; }
    Label* commodityIDLabel() const { return labels_[1]; }
    Label* quantityLabel() const { return labels_[2]; }
    Label* noQuantityLabel() const { return labels_[3]; }
    Label* orderStatusLabel() const { return labels_[4]; }
    Label* orderTypeLabel() const { return labels_[5]; }
    Label* orderTimeLabel() const { return labels_[6]; }
    Label* traderIDLabel() const { return labels_[7]; }
    Label* orderNumberLabel() const { return labels_[8]; }
    // Null on the query page's cards.
    Button* cancelBtn() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    DirectionMark mark_;
    QList<Label*> labels_, captions_;
    Button* cancel_ = nullptr;
};

class M3Trade_DelayListVC : public M3Trade_ListPage {
    Q_OBJECT
public:
    enum class Kind { Withdraw, Query };
    M3Trade_DelayListVC(M3TradeProfile profile, Kind kind, QWidget* parent = nullptr);
    ~M3Trade_DelayListVC() override;

    Kind kind() const { return kind_; }
    const QList<M3DelayOrderRow>& dataArray() const { return rows_; }
    TableView* gridView() const { return tableView(); }
    RefreshRule& refreshRule() { return refreshRule_; }

    void queryDelayOrderData();
    // A card's withdraw button (withdraw page): the confirmation for that card's declaration.
    void cancelBtnClicked(int section);
    void submitOrderCancel();

    int numberOfSectionsInTableView(TableView*) override { return int(rows_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 122; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void refresh() override { queryDelayOrderData(); }
    void logFailure(const QString& text) const override;

private:
    void rebuild();

    const Kind kind_;
    QList<M3DelayOrderRow> rows_;
    M3DelayOrderRow tapped_;
    RefreshRule refreshRule_;
};

} // namespace qorv
