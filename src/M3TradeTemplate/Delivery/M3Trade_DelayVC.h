#pragma once
// The declaration page of the delivery-declaration frame: the delay quotations of the
// market's commodities, one card each, and the two forms a trader declares with.
//
// - The grid is the memory's delay-quotation cache ordered by commodity ID. The page asks
//   "delay_hq" itself each time it is shown, on a pull and after a declaration; once its
//   own first good reply is in (and while it is shown) it runs the delay poller, whose
//   announcements merge into the cache and rebuild the grid as well, whichever
//   commodities they touch: a grid that waited for the page's next own reply would show
//   stale quantities.
// - A card's declaration button asks the commodity's delay trade status: "0" opens the
//   delivery form with buy chosen, any other status the neutral form. A refused status
//   goes to the module's error tool and nowhere else (a re-logon code has ended the
//   session, and a second alert would speak for a session that is gone).
// - A declaration needs a quantity of digits that is not 0; it is confirmed on the order
//   card, then sent as "delayorder" while the form stays locked until that request's own
//   reply or failure. A neutral declaration sends the side the page last held (empty
//   when it held none). Success posts the module's "broadcast_delayOrder" and, after the
//   alert, asks the quotations again and closes the form; a refusal closes the form; a
//   failure after the request went out says the outcome is unknown, closes the form and
//   has the declaration lists query again.
// - A module whose declarations are priced (profile's delayPriceElement) gets a price
//   field in both forms, a price row on both confirmations and the price in its request.
#include "M3TradeTemplate/Delivery/M3DelayRows.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"
#include "M3TradeTemplate/M3Trade_ListPage.h"
#include "TradeKit/InFlightLock.h"
#include "platform/NotificationCenter.h"

namespace qorv {

class Button;
class Label;
class M3Trade_DelayHqQueryResponseVO;
class TextField;

// One quotation card (the time-bargain module's Timebargain_DelayCell).
class M3Trade_DelayCell : public TableViewCell {
    Q_OBJECT
public:
    explicit M3Trade_DelayCell(const M3TradeProfile& profile, QWidget* parent = nullptr);
    void matchaData(const M3DelayQuoteRow& row);

    Label* commodityNameLabel() const { return labels_[0]; }
    Label* commodityIDLabel() const { return labels_[1]; }
    Label* buyQuantityLabel() const { return labels_[2]; }
    Label* sellQuantityLabel() const { return labels_[3]; }
    Label* todayQuantityLabel() const { return labels_[4]; }
    Label* tradeQuantityLabel() const { return labels_[5]; }
    Label* todayPriceLabel() const { return labels_[6]; }
    Label* neutralFlagLabel() const { return labels_[7]; }
    Label* neutralQuantityLabel() const { return labels_[8]; }
    Button* delayBtn() const { return delay_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Label*> labels_, captions_;
    Button* delay_;
};

// What both forms have: the commodity, the quantity (digits only), the price when the
// module's declarations are priced, a submit and a close button.
class M3Trade_DelayForm : public QWidget {
    Q_OBJECT
public:
    M3Trade_DelayForm(const M3TradeProfile& profile, QWidget* parent = nullptr);

    Label* commodityIDLabel() const { return commodity_; }
    TextField* quantityField() const { return quantity_; }
    // Null for an unpriced module.
    TextField* priceField() const { return price_; }
    Button* submitBtn() const { return submit_; }
    Button* closeBtn() const { return close_; }
    // Shows the form busy while its declaration is out.
    void setLocked(bool locked);

signals:
    void quantityChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The form's own rows above the quantity (the side buttons); their height.
    virtual qreal sideRowHeight() const { return 0; }

    Label* commodity_;
    TextField* quantity_;
    TextField* price_ = nullptr;
    Button* submit_;
    Button* close_;
    QList<Label*> captions_;
};

// The delivery declaration form: buy and sell buttons over the quantity.
class M3Trade_DeliverySubmitView : public M3Trade_DelayForm {
    Q_OBJECT
public:
    M3Trade_DeliverySubmitView(const M3TradeProfile& profile, QWidget* parent = nullptr);
    Button* buyBtn() const { return buy_; }
    Button* sellBtn() const { return sell_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    qreal sideRowHeight() const override { return 40; }

private:
    Button* buy_;
    Button* sell_;
};

// The neutral declaration form.
class M3Trade_NeutralSubmitView : public M3Trade_DelayForm {
    Q_OBJECT
public:
    M3Trade_NeutralSubmitView(const M3TradeProfile& profile, QWidget* parent = nullptr);
};

class M3Trade_DelayVC : public M3Trade_ListPage {
    Q_OBJECT
public:
    explicit M3Trade_DelayVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_DelayVC() override;

    const QList<M3DelayQuoteRow>& dataArray() const { return rows_; }
    TableView* gridView() const { return tableView(); }
    QWidget* submitView() const { return submitView_; }
    // The open forms (null while closed).
    M3Trade_DeliverySubmitView* pSubmitView() const { return pForm_; }
    M3Trade_NeutralSubmitView* zSubmitView() const { return zForm_; }
    QString orderType() const { return orderType_; }
    QString buySellType() const { return buySellType_; }
    // Whether the delay poller runs.
    bool isPolling() const;

    void queryOrderData();
    // A card's declaration button.
    void delayBtnClicked(int section);
    void buyClicked();
    void sellClicked();
    void submitOrderClicked();
    void zSubmitBtnClicked();
    void closeSubmitViewClicked();

    int numberOfSectionsInTableView(TableView*) override { return int(rows_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 118; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void refresh() override { queryOrderData(); }
    void raiseOverBand() override;

private:
    // A poller's announcement taken as the answer to its ask.
    void updataCommodityData(const M3Trade_DelayHQThread::Announcement& announced);
    void rebuild();
    void startPolling();
    void stopPolling();
    void openForm();
    void changeSubmitBtn(const QString& quantity);
    void confirm(M3Trade_DelayForm* form);
    void submitDelayOrder();
    void clearSubmitView();
    M3Trade_DelayForm* currentForm() const;

    QList<M3DelayQuoteRow> rows_;
    M3DelayQuoteRow curSelectItem_;
    QString orderType_, buySellType_;
    QWidget* submitView_;
    QPointer<M3Trade_DeliverySubmitView> pForm_;
    QPointer<M3Trade_NeutralSubmitView> zForm_;
    std::shared_ptr<M3Trade_DelayHQThread> thread_;
    InFlightLock lock_;
    bool shown_ = false;
    NotificationCenter::ObserverId observer_ = 0;
};

} // namespace qorv
