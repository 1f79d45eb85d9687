#pragma once
// React's delivery screens, all on the module's delivery server:
// - delisting with delivery: a spot delisting form over one listing, which follows the
//   spot poller's posts (the last record of its commodity wins); a seller ticks warehouse
//   receipts offered for the hands, asked again on every change of the hands (only the
//   latest answer counts, and it clears the ticks);
// - the buyer's and the seller's delivery application of a whole holding, the seller naming
//   receipts that cover its goods;
// - the application list, paying or withdrawing the application captured at the tap.
// A screen that sent an application, delisting, payment or withdrawal stays locked until
// that request's own reply or failure.
#include "ReactM6/ReactM6_DeliveryRules.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ListActionStep.h"

namespace qorv {

class Label;
class Button;
class TextField;

namespace ReactM6DeliveryScreens {
// The code of a list query that found no application: an empty list, no alert.
constexpr qint64 kNoApplications = -308310026001;
} // namespace ReactM6DeliveryScreens

// ------------------------------------------------------------------------------ receipts

class ReactM6_SellAppleBillCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ReactM6_SellAppleBillCell(QWidget* parent = nullptr);
    Label* isAdd() const { return isAdd_; }
    Label* billid() const { return billid_; }
    Label* billQuity() const { return billQuity_; }
    Button* addButton() const { return addButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label *isAdd_, *billid_, *billQuity_;
    Button* addButton_;
};

// The receipts offered and those ticked, in ticking order, with the text shown when none
// is offered; the delisting and the seller's application both list them.
class ReactM6_ReceiptList : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    using Receipt = ReactM6Delivery::Receipt;
    explicit ReactM6_ReceiptList(QWidget* parent = nullptr);

    // A new offer: the ticks go, the empty text shows exactly when nothing is offered.
    void setReceipts(QList<Receipt> receipts);
    const QList<Receipt>& receipts() const { return receipts_; }
    const QList<Receipt>& ticked() const { return ticked_; }
    // The tick button of a row.
    void addbuttonClick(int row);
    TableView* tableView() const { return table_; }
    Label* emptyLabel() const { return backLab_; }
    ReactM6_SellAppleBillCell* cell(int row) const;

    int numberOfRowsInSection(TableView*, int) override { return int(receipts_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 36; }
    qreal heightForHeaderInSection(TableView*, int) override { return 40; }
    QWidget* viewForHeaderInSection(TableView*, int) override;

signals:
    void tickedChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Receipt> receipts_, ticked_;
    TableView* table_;
    Label* backLab_;
};

// ------------------------------------------------------------------------------ delisting with delivery

class ReactM6_GDBJSViewController : public ReactM6_SpotDelistingVC {
    Q_OBJECT
public:
    explicit ReactM6_GDBJSViewController(QWidget* parent = nullptr);

    ReactM6_MemoryData::Listing info() const { return info_; }
    // The hands field's handler: the receipts for the hands (a seller's, one hand or more).
    void senderBillRequest();
    void btnBuyClick();
    void btnAllowMassage();
    void btnOneOderClick();
    void submitOrder();
    // The listing's figures (on opening and after each listing post).
    void changePriceView();

    Button* btnAllowMassageBox() const { return allow_; }
    Button* oneOrderButton() const { return oneOrder_; }
    TextField* txMaxDiffer() const { return differ_; }
    Label* labelDifferRange() const { return differRange_; }
    Label* qualityLab() const { return quality_; }
    Label* commodityUtil() const { return unit_; }
    Label* tradeFund() const { return fund_; }
    Label* tradeQuity() const { return goods_; }
    ReactM6_ReceiptList* receiptList() const { return receipts_; }
    int billViewHight() const { return isbuy_ ? 0 : 162; }
    double orderPrice() const { return orderPrice_; }
    int billQueriesSent() const { return billQuery_; }

protected:
    void viewDidLoad() override;
    int layoutForm(QWidget* form, int top, int width) override;
    void onQuotation() override {}
    bool partTradeOffered() const override { return false; }
    qint64 smallestHands() const override { return 1; }
    void handsStepped() override { senderBillRequest(); }
    bool showsCounterpart() const override { return false; }
    std::shared_ptr<HttpTrade> transport() const override;

private:
    void showAmounts();
    void oneOrderSelect();

    double orderPrice_ = 0;
    int billQuery_ = 0;
    Button *allow_ = nullptr, *oneOrder_ = nullptr;
    TextField* differ_ = nullptr;
    Label *differRange_ = nullptr, *allowLabel_ = nullptr, *oneOrderLabel_ = nullptr, *quality_ = nullptr,
          *unit_ = nullptr, *fund_ = nullptr, *goods_ = nullptr;
    QList<Label*> captions_;
    ReactM6_ReceiptList* receipts_ = nullptr;
};

// ------------------------------------------------------------------------------ applications

// What both applications take of a holding row.
struct ReactM6_DeliveryHolding {
    QString holdingID, commodityID;
    // Nothing when the holding has no hands to apply for: the screen then sends nothing.
    std::optional<qint64> hands;
    bool buy = true;
};

// One delivery application of a whole holding; the buyer's and the seller's screens add
// their labels and what they send.
class ReactM6_DeliveryApplyVC : public ReactM6_BaseVC {
    Q_OBJECT
public:
    void setInfo(const QuoteTrade_HoldingDetailsInfo& holding);
    const ReactM6_DeliveryHolding& info() const { return info_; }
    bool isApplicationInFlight() const { return lock_.isLocked(); }
    // An application went out and its answer was lost: it may stand, so the screen offers
    // no second one.
    bool isOutcomeUnknown() const { return outcomeUnknown_; }
    void cancelButton();
    virtual void sendApply() = 0;

    Label* commodityName() const { return commodityName_; }
    Label* holdId() const { return holdId_; }
    Label* holdQuity() const { return holdQuity_; }
    Button* applyButton() const { return apply_; }

protected:
    explicit ReactM6_DeliveryApplyVC(QWidget* parent = nullptr);
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    std::shared_ptr<HttpTrade> transport() const override;
    // The form's own rows under the shared ones; returns the height used.
    virtual int layoutForm(int top, int width) = 0;
    // "delivery_apply" for the holding with the receipts (empty for a buyer). The outcome
    // is told also when the trader has left the screen meanwhile: successText makes the
    // result from the server's message (it must not need the screen), a refusal goes to
    // the module's error presenter (a re-logon code takes the module's re-logon road), and
    // a lost answer after the request went out tells that the outcome is unknown and has
    // the holdings asked again.
    void sendApplication(const QString& deliveryQuantity, const QString& receipts,
                         std::function<QString(const QString& message)> successText);
    // The result alert whose button closes the screen.
    void showSuccess(const QString& message);
    // What the screen holds that a second tap would send again, forgotten after a lost answer.
    virtual void forgetApplication();

    ReactM6_DeliveryHolding info_;
    QWidget* form_ = nullptr;
    InFlightLock lock_;
    bool outcomeUnknown_ = false;

private:
    Label *commodityName_ = nullptr, *holdId_ = nullptr, *holdQuity_ = nullptr;
    QList<Label*> captions_;
    Button *apply_ = nullptr, *cancel_ = nullptr;
};

class ReactM6_BuyApplyViewController : public ReactM6_DeliveryApplyVC {
    Q_OBJECT
public:
    explicit ReactM6_BuyApplyViewController(QWidget* parent = nullptr);
    void sendApply() override;

protected:
    int layoutForm(int, int) override { return 0; }
};

class ReactM6_SellAppleViewController : public ReactM6_DeliveryApplyVC {
    Q_OBJECT
public:
    explicit ReactM6_SellAppleViewController(QWidget* parent = nullptr);
    // Opens the confirmation; its confirm sends only receipts that cover the goods.
    void sendApply() override;
    void sendApplyQuotation();
    void addbuttonClick(int row) { receipts_->addbuttonClick(row); }
    // The receipts the server offers (the answer to the screen's one query).
    void receiptsArrived(QList<ReactM6Delivery::Receipt> receipts);

    Label* tradeUtil() const { return tradeUtil_; }
    Label* tradeQuity() const { return tradeQuity_; }
    Label* haveQutiy() const { return haveQutiy_; }
    Label* haveTradeID() const { return haveTradeID_; }
    ReactM6_ReceiptList* receiptList() const { return receipts_; }
    int tableViewHight() const { return tableViewHight_; }

protected:
    void viewDidLoad() override;
    int layoutForm(int top, int width) override;
    void forgetApplication() override;

private:
    void queryReceipts();
    Figure required() const;

    Label *tradeUtil_ = nullptr, *tradeQuity_ = nullptr, *haveQutiy_ = nullptr, *haveTradeID_ = nullptr;
    QList<Label*> captions_;
    ReactM6_ReceiptList* receipts_ = nullptr;
    int tableViewHight_ = 0;
};

// ------------------------------------------------------------------------------ application list

class ReactM6_TradeApplyCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 150, kExpandedHeight = 250;
    explicit ReactM6_TradeApplyCell(QWidget* parent = nullptr);
    void matchData(const ReactM6Delivery::Application& record);
    ReactM6Delivery::Application record() const { return record_; }

    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    Button* upDownButton() const { return upDown_; }
    Button* payCancleButton() const { return payCancel_; }
    QString buySellImageName() const { return imageName_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ReactM6Delivery::Application record_;
    QHash<QString, Label*> labels_;
    QList<QPair<Label*, Label*>> rows_;   // caption, value below the title line
    Label* sideMark_;
    QString imageName_;
    Button *upDown_, *payCancel_;
};

class ReactM6_TradeApplyVC : public ReactM6_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Application = ReactM6Delivery::Application;
    explicit ReactM6_TradeApplyVC(QWidget* parent = nullptr);

    void queryOrderData();
    // The row buttons (tag: the row's section).
    void upDownButtonClick(int tag);
    void payCanCelClick(int tag);
    void sendPayReq(const Application& application);
    void sendPayCancleReq(const Application& application);
    // A list the server answered: sorted, shown, the no-data view exactly when empty.
    void applicationsArrived(QList<Application> applications);

    const QList<Application>& dataArray() const { return dataArray_; }
    int index() const { return index_; }
    TableView* tableView() const { return table_; }
    ReactM6_TradeApplyCell* cell(int section) const;
    bool isRequestInFlight() const { return lock_.isLocked(); }
    // A row's action lost its answer: the rows take no tap until the list answers again.
    bool areRowsHeld() const { return rowActions_.rowsHeld(); }

    int numberOfSectionsInTableView(TableView*) override { return int(dataArray_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 6; }
    qreal heightForFooterInSection(TableView*, int) override { return 0.00001; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    std::shared_ptr<HttpTrade> transport() const override;

private:
    template <typename Request, typename Reply>
    void sendAction(const Application& application, const QString& successKey);
    void showList();

    QList<Application> dataArray_;
    int index_ = -1;
    TableView* table_ = nullptr;
    InFlightLock lock_;
    ListActionStep rowActions_;
};

} // namespace qorv
