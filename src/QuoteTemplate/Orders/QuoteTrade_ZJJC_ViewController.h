#pragma once
// The limit-open tab: the limit-order form on top and, under it, the trader's opening
// orders still pending (state 1, opening), each on the cancel tab's card.
//
// The form opens a position in the commodity chosen on the main screen at a price of the
// trader's own outside the band around the live quote, optionally with a stop-loss, a
// take-profit and a validity in days. The band follows every quotation; the stop
// references follow the price typed. The form stays locked from the order's sending until
// that order's own reply or failure ("orderx" goes out on a worker, never making the GUI
// thread wait); an orders reply meanwhile does not unlock it. An accepted order clears the
// form, a refused one keeps it.
//
// The pending list is rebuilt from the module memory's order cache after each incremental
// orders reply (under the memory's update stamp); it asks again on the refresh
// notification and after each of the trader's own accepted actions, and drops an order
// whose cancel was accepted at once.
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/StampedList.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class TextField;
class QuoteTrade_OrderCancelCell;
class QuoteTrade_MemoryData;

class QuoteTrade_ZJJC_OrderCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 215;
    // The form's button tags.
    enum Tag { Maximum = 0, Buy = 1, Sell = 2, StopLossBox = 3, StopProfitBox = 4, Submit = 6, Direct = 7 };

    QuoteTrade_ZJJC_OrderCell(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_ZJJC_OrderCell() override;

    // The chosen commodity and its quote again, the form cleared (every reload of the tab).
    void initData();
    // The band edges from the latest quote.
    void changePriceView();
    // The stop boxes against the price, then the references.
    void changeStopLossStopProfitLabel();
    void changeStopLossStopProfitLabelChange(TextField* field);
    void clearClicked();

    // ---- actions
    void btnClick(int tag);
    void btnSubClick();
    void btnAddClick();
    void priceValueChange();
    void textFieldPriceShouldChange(TextField* field);
    // The form as it stands, its first failing check (the message's key) or empty.
    QuoteLimitOrder::Form form() const;
    QString validateFailure() const;
    void submitOrder();
    bool isOrderInFlight() const { return lock_.isLocked(); }

    int bsFlag() const { return bsFlag_; }
    const QuoteLimitOrder::Band& priceBand() const { return band_; }
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodityInfo() const { return commodity_; }

    TextField* tfPrice() const { return tfPrice_; }
    TextField* tfQuantity() const { return tfQuantity_; }
    TextField* tfStopLoss() const { return tfStopLoss_; }
    TextField* tfStopProfit() const { return tfStopProfit_; }
    TextField* theEffective() const { return theEffective_; }
    Label* labelBuyPrice() const { return labelBuyPrice_; }
    Label* labelSellPrice() const { return labelSellPrice_; }
    Label* labelStopLoss() const { return labelStopLoss_; }
    Label* labelStopProfit() const { return labelStopProfit_; }
    Label* labelStopLossSign() const { return labelStopLossSign_; }
    Label* labelStopProfitSign() const { return labelStopProfitSign_; }
    Button* btnStopLoss() const { return btnStopLoss_; }
    Button* btnStopProfit() const { return btnStopProfit_; }
    Button* btnYiSubmitOrder() const { return btnDirect_; }
    Button* btnSubmitOrder() const { return btnSubmit_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    void setBox(Button* box, TextField* field, bool ticked, bool showImage);
    void showValidity();
    void confirmAndSubmit();

    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodity_;
    std::shared_ptr<const QuoteTrade_QuotationItem> quote_;
    int bsFlag_ = 1;
    QuoteLimitOrder::Band band_;
    InFlightLock lock_;
    TextField *tfPrice_, *tfQuantity_, *tfStopLoss_, *tfStopProfit_, *theEffective_;
    Label *labelBuyPrice_, *labelSellPrice_, *labelStopLoss_, *labelStopProfit_, *labelStopLossSign_,
        *labelStopProfitSign_;
    Button *btnBuy_, *btnSell_, *btnStopLoss_, *btnStopProfit_, *btnDirect_, *btnSubmit_, *btnClear_, *btnSub_, *btnAdd_,
        *btnMax_;
    QList<Label*> titles_;
};

class QuoteTrade_ZJJC_ViewController : public QuoteTrade_BaseVC,
                                       public TableViewDataSource,
                                       public QuoteTrade_CommodityFollower {
    Q_OBJECT
public:
    using Order = std::shared_ptr<const QuoteTrade_OrderInfo>;

    explicit QuoteTrade_ZJJC_ViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_ZJJC_ViewController() override;

    void queryOrderData();
    // The answer to a query that asked ask; without one, the whole list as the running
    // session's centre gives it (what a gallery sample hands in).
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask);
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply);
    // The pending opening orders of the memory's cache, in its order, without those the
    // trader has withdrawn.
    static QList<Order> pendingOpenings(const QList<Order>& cache, const QuoteTrade_MemoryData& memory);
    const QList<Order>& cancelDataArray() const { return cancelDataArray_; }

    TableView* tableView() const { return table_; }
    QuoteTrade_ZJJC_OrderCell* orderCell() const { return form_; }
    QuoteTrade_OrderCancelCell* orderRow(int index) const;

    void commodityChosen() override;

    int numberOfSectionsInTableView(TableView*) override;
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 3; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath&) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void finishQuery();
    // The list again from the memory's order cache.
    void rebuild();

    QList<Order> cancelDataArray_;
    bool keepFormOnReload_ = false;
    TableView* table_ = nullptr;
    QPointer<QuoteTrade_ZJJC_OrderCell> form_;
};

} // namespace qorv
