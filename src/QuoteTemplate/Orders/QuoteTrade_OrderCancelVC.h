#pragma once
// The cancel tab: every order of the trader still in state 1, from the module memory's
// order cache (merged from incremental replies under its update mark), one card each with
// a withdraw button. The card captures the order's number when the trader taps, so a
// refresh that reorders the list before the confirmation cannot cancel another order. An
// accepted cancel is noted in the module memory and posts the hold-status notification:
// every list drops the order at once, never offers its cancel again, and asks the server
// anew. The limit-open tab lists its pending orders with the same card.
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/StampedList.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Button;
class ImageView;
class Label;

class QuoteTrade_OrderCancelCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 158;

    QuoteTrade_OrderCancelCell(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_OrderCancelCell() override;

    void matchaData(std::shared_ptr<const QuoteTrade_OrderInfo> order);
    std::shared_ptr<const QuoteTrade_OrderInfo> orderInfo() const { return order_; }
    // The withdraw button: the confirmation, for the order shown now.
    void orderCancelClick();
    // Cancels the order numbered orderNO.
    void submitOrderCancel(const QString& orderNO);
    bool isCancelInFlight() const { return lock_.isLocked(); }

    ImageView* buySellImage() const { return buySellImageVIew_; }
    Label* commodityName() const { return commodityName_; }
    Label* settleBasis() const { return settleBasis_; }
    Label* quantity() const { return quantity_; }
    Label* price() const { return price_; }
    Label* stopLoss() const { return stopLoss_; }
    Label* stopProfit() const { return stopProfit_; }
    Label* orderType() const { return orderType_; }
    Label* frozenFee() const { return frozenFee_; }
    Label* frozenMargin() const { return frozenMargin_; }
    Button* withdrawOrder() const { return withdraw_; }
    // The captions, in the order of the values: quantity, price, stops, type, frozen fee, margin.
    const QList<Label*>& titles() const { return titles_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    QString codeCaption(const QString& code, const char* key) const;
    // The withdraw button is live only while no cancel of the shown order is out or
    // accepted.
    void showWithdrawable();

    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_OrderInfo> order_;
    InFlightLock lock_;
    // The order whose cancel went out and lost its answer: not offered again until the list
    // shows the row anew.
    QString unknownCancel_;
    ImageView* buySellImageVIew_;
    Label *commodityName_, *settleBasis_, *quantity_, *price_, *stopLoss_, *stopProfit_, *orderType_, *frozenFee_,
        *frozenMargin_;
    QList<Label*> titles_;
    Button* withdraw_;
};

class QuoteTrade_OrderCancelVC : public QuoteTrade_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Order = std::shared_ptr<const QuoteTrade_OrderInfo>;

    explicit QuoteTrade_OrderCancelVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_OrderCancelVC() override;

    void queryOrderData();
    // The answer to a query that asked ask; without one, the whole list as the running
    // session's centre gives it (what a gallery sample hands in).
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask);
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply);
    // The module's orders query, asking what the memory's order list asks (the whole list
    // carries no stamp), sent by screen; answered gets the reply with that ask.
    using OrdersAnswered = std::function<void(const QuoteTrade_OrderQueryResponseVO&, const StampedList::Ask&)>;
    static void sendOrdersQuery(QuoteTrade_BaseVC* screen, OrdersAnswered answered, std::function<void()> failed);
    // What an orders answer did to the memory's orders.
    enum class OrdersTaken {
        Kept,       // refused (the module's error presenter has it), or asked in an ended session
        Shown,      // taken: the cache may be read for the list
        AskAgain,   // its stamp ran behind the held one: the screen asks again (whole)
    };
    // An orders answer to ask taken into the memory's cache by the order list's rule.
    static OrdersTaken takeOrdersReply(const QuoteTradeProfile& profile, const QuoteTrade_OrderQueryResponseVO& reply,
                                       const StampedList::Ask& ask);
    const QList<Order>& dataArray() const { return dataArray_; }
    TableView* orderQueryTableView() const { return table_; }
    QuoteTrade_OrderCancelCell* cell(int index) const;

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return QuoteTrade_OrderCancelCell::kHeight; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void finishQuery();

    QList<Order> dataArray_;
    TableView* table_ = nullptr;
};

} // namespace qorv
