#pragma once
// The withdraw page of the M3 main trade frame: one card per open order of the day (the
// memory's order cache, states "1" and "2"), kept up to date by incremental
// "my_order_query" requests: on appearing, on the module's order and trade broadcasts
// (also while hidden), on a pull of the refresh header and when a withdrawal's success is
// confirmed. Withdrawing asks for a confirmation and sends "order_cancel" for the order
// number of the card tapped, captured at the tap: a refresh that reorders the cards in
// between does not change which order goes. Every reply, and a transport failure too,
// ends the pull to refresh.
#include "M3TradeTemplate/M3Trade_ListPage.h"
#include "M3TradeTemplate/Orders/M3WithdrawRows.h"
#include "TradeKit/DirectionMark.h"
#include "platform/NotificationCenter.h"

namespace qorv {

class Button;
class ImageView;
class Label;

// One card (the time-bargain module's Timebargain_OrderCancelCell).
class M3Trade_OrderCancelCell : public TableViewCell {
    Q_OBJECT
public:
    M3Trade_OrderCancelCell(const M3TradeProfile& profile, QWidget* parent = nullptr);
    void matchaData(const M3WithdrawRow& row);

    ImageView* bsFlagView() const { return mark_.picture(); }
    // The side written out where the bundle has no picture for it.
    Label* bsFlagText() const { return mark_.text(); }
    Label* commodityNameLabel() const { return labels_[0]; }
    Label* commodityIDLabel() const { return labels_[1]; }
    Label* priceLabel() const { return labels_[2]; }
    Label* quantityLabel() const { return labels_[3]; }
    Label* orderTypeLabel() const { return labels_[4]; }
    Label* noTradeLabel() const { return labels_[5]; }
    Label* statusLabel() const { return labels_[6]; }
    Label* orderNumLabel() const { return labels_[7]; }
    Label* timeLabel() const { return labels_[8]; }
    Button* cancelBtn() const { return cancel_; }
    Button* goQuotationBtn() const { return quote_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    const Bundle bundle_;
    const bool showsKind_;
    DirectionMark mark_;
    QList<Label*> labels_, captions_;
    Button *cancel_, *quote_;
};

class M3Trade_OrderCancelVC : public M3Trade_ListPage {
    Q_OBJECT
public:
    explicit M3Trade_OrderCancelVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_OrderCancelVC() override;

    const QList<M3WithdrawRow>& dataArray() const { return rows_; }
    // The order number of the card whose withdraw button was tapped last.
    QString curOrderNumber() const { return tapped_.orderNumber; }
    TableView* mainTableView() const { return tableView(); }

    void queryOrderData();
    // A card's withdraw button: the confirmation for that card's order.
    void btnClickHandle(int section);
    void submitOrderCancel();
    void goQuotationBtnClicked(int section);

    int numberOfSectionsInTableView(TableView*) override { return int(rows_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 128; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refresh() override { queryOrderData(); }

private:
    void rebuild();

    QList<M3WithdrawRow> rows_;
    M3WithdrawRow tapped_;
    QList<NotificationCenter::ObserverId> observers_;
};

} // namespace qorv
