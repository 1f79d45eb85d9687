#pragma once
// The order form at the top of the buy and of the sell page: one class for both sides,
// driven by M6OrderSideTable. The trader picks a commodity (a picker as the commodity
// field's input view), opens or closes (normally, by holding day or by holding price),
// types price and quantity (the quantity keypad is the quantity field's input view) and
// sees the commodity's limits, its quotation, a depth of up to five levels a side and
// the maximum quantity the server allows for the order as typed.
//
// Each shown form owns a quotation thread for its commodity: made when the form is about
// to appear (a thread still held from an earlier showing is stopped and replaced, so the
// quotation never freezes), stopped when it goes. Quotations of other commodities (other
// forms' threads share the notification) are ignored.
//
// Requests go through the module memory's transport without the GUI thread ever waiting
// for them; replies arrive on the main queue. An order keeps the form locked and busy
// until its own reply or failure (InFlightLock): a quantity reply never unlocks it, and a
// second tap sends nothing. Only the latest quantity query's answer is shown. A failure
// after the order went out says the outcome is unknown and has the order lists queried
// again, never inviting a second order.
// With an empty commodity table the form stays empty: no thread, no quantity query, and
// submission stops at its first check.
//
// On a listing market the profile's order-form hooks change the form: its quote area (the
// best listed prices) takes the place of the quotation and depth, its poller is the
// module's, the market decides between the submit and the pick button, an order carries
// its order mode, and an open order asks the reference quantity only once it has a price.
#include "HttpTrade/HttpTrade.h"
#include "M6TradeTemplate/M6TradeProfile.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/InFlightLock.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <memory>

namespace qorv {

class Button;
class ImageView;
class Label;
class M6Trade_CommodityQuotationThread;
class TickPoller;
class M6Trade_MemoryData;
class M6Trade_OrderReferenceQuantityResponseVO;
class M6Trade_OrderSubmitResponseVO;
class ProgressHUD;
class QuantityKeypad;
class TextField;

class M6Trade_OrderCell : public TableViewCell,
                          public ProtocolGetReponseVO,
                          public PickerViewDataSource,
                          public TableViewDataSource {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>;
    using Level = std::shared_ptr<M6Trade_CommodityQuotationResponseBsVO>;

    // Depth box geometry: the box takes 3/7 of the width, to the right of the fields.
    static constexpr qreal kFieldTop = 10;
    static constexpr qreal kRowHeight = 30;
    static constexpr qreal kRowGap = 8;
    static constexpr qreal kSubmitHeight = 34;
    static constexpr qreal kQuoteAreaHeight = 200;
    static inline const QColor kPressed{255, 128, 0};
    static inline const QColor kUnpressed{166, 166, 166};
    static inline const QColor kDepthGrey{215, 214, 214};

    M6Trade_OrderCell(M6TradeProfile profile, M6OrderSide side, QWidget* parent = nullptr);
    ~M6Trade_OrderCell() override;

    const M6TradeProfile& profile() const { return profile_; }
    const M6OrderSideTable& sideTable() const { return side_; }

    // ---- what the page calls
    void VCWillAppear();
    void VCWillDisappear();
    qreal cellHeight() const { return cellHeight_; }

    // ---- state
    Info info() const { return info_; }
    QString delegateType() const { return delegateType_; }
    QString cmType() const { return cmType_; }
    int assignType() const { return assignType_; }
    bool isClear() const { return isClear_; }
    const QList<Level>& buyInfoArray() const { return buyLevels_; }
    const QList<Level>& sellInfoArray() const { return sellLevels_; }
    M6Trade_CommodityQuotationThread* quotationThread() const;
    // The poller the shown form keeps running (the profile's kind on a listing market).
    TickPoller* commodityPoller() const { return thread_.get(); }
    // The profile's quote area, or nullptr when the form shows its own depth.
    QWidget* quoteAreaView() const { return quoteArea_.view; }
    // The order mode of the last order sent ("1" submit, "2" pick).
    QString submitTypeString() const { return submitTypeString_; }

    // ---- actions
    void lowestBtnClicked();
    void highestBtnClicked();
    void reduceQuantity();
    void addQuantity();
    void openClicked();           // rbBuy: / rbSell:
    void closeClicked();          // rotBuy: / rotSell:
    void noFiguer();
    void assignTime();
    void assignPrice();
    void submitOrderClicked();
    void buttonPickUpBillClicked();
    // Builds and sends the order (the confirmation's action) in its order mode.
    void submitOrder(const QString& orderMode = QStringLiteral("1"));
    void searchBSQuanrity();
    void clear();
    void hiddenKeyboard();
    // A depth row tapped (section 0 sell levels, 1 buy levels).
    void depthRowTapped(const IndexPath& indexPath);
    // Applies info_ (fields, thread, limit buttons); a commodity ID from the pages'
    // notification first switches to that commodity with the form cleared.
    void changeCommodity(const QString* notifiedCommodityID = nullptr);
    // The quotation of a quotation thread, on the main thread.
    void updataCommodityData(const std::shared_ptr<const ResponseVO>& reply);

    // ---- outlets
    TextField* commodityTF() const { return commodityTF_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    TextField* assignPriceTF() const { return assignPriceTF_; }
    TextField* assignTypeTF() const { return assignTypeTF_; }
    Label* ableLabel() const { return ableLabel_; }
    Label* ableTradeLabel() const { return ableTradeLabel_; }
    Label* lastPriceLabel() const { return lastPriceLabel_; }
    Label* highPriceLabel() const { return highPriceLabel_; }
    Label* lowPriceLabel() const { return lowPriceLabel_; }
    Label* chaPriceLabel() const { return chaPriceLabel_; }
    Label* changRatioLabel() const { return changRatioLabel_; }
    Button* openButton() const { return openBtn_; }
    Button* closeButton() const { return closeBtn_; }
    Button* noFiguerBtn() const { return modeBtns_[0]; }
    Button* assignTimeBtn() const { return modeBtns_[1]; }
    Button* assignPriceBtn() const { return modeBtns_[2]; }
    Button* lowestPrice() const { return lowestBtn_; }
    Button* highestPrice() const { return highestBtn_; }
    Button* searchBtn() const { return searchBtn_; }
    Button* submitBtn() const { return submitBtn_; }
    Button* pickUpBillButton() const { return pickBtn_; }
    TableView* priceInfoTableView() const { return depthTable_; }
    PickerView* commodityPickerView() const { return commodityPicker_; }
    PickerView* assignPickerView() const { return assignPicker_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }
    QWidget* assignPriceBackgroundView() const { return assignPriceBox_; }
    QWidget* assignTypeBackgroundView() const { return assignTypeBox_; }
    QWidget* priceInfoView() const { return depthBox_; }
    bool isBusy() const;
    // Whether an order of the form is out, waiting for its own outcome.
    bool isOrderInFlight() const { return orderLock_.isLocked(); }
    // Whether a maximum-quantity query of the form is still out.
    bool isQuantityQueryOut() const { return quantityQueriesOut_ > 0; }

    // ---- ProtocolGetReponseVO
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

    // ---- pickers (tag 1 commodities, tag 2 appointed time)
    int numberOfRowsInComponent(PickerView* picker, int component) override;
    QString titleForRow(PickerView* picker, int row, int component) override;
    void didSelectRow(PickerView* picker, int row, int component) override;

    // ---- depth table
    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return depthRowHeight_; }
    qreal heightForFooterInSection(TableView*, int section) override { return section == 0 ? 1 : 0; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<M6Trade_MemoryData> memory() const;
    QList<Info> commodities() const;
    Info findCommodity(const QString& id) const;
    QString text(const QString& key) const;
    void buildViews();
    void observe();
    void applyMode();              // changeTrade
    void reSetHeight();
    void setHeightForCell();
    void layoutViews();
    void fitLimitButtons();
    void showQuotationLabels(const std::shared_ptr<const M6Trade_CommodityQuotationResponseRecVO>& rec);
    void reloadDepth();
    void replaceThread();
    void stopThread();
    void showBusy();
    void hideBusy();
    void showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& reply);
    void orderAnswered(const M6Trade_OrderSubmitResponseVO& reply);
    void orderFailed(const QorvError& error);
    void showAlert(const QString& message) const;
    M6OrderTicket ticket() const;
    void confirmAndSend(const QString& orderMode);
    void applyButtons();
    void followCommodity();
    QString commodityFieldText() const;

    const M6TradeProfile profile_;
    const M6OrderSideTable& side_;
    Info info_;
    QString delegateType_;
    QString cmType_ = QStringLiteral("1");
    int assignType_ = 1;
    bool isClear_ = false;
    QStringList directFirmBreedArray_;
    QList<Level> buyLevels_, sellLevels_;
    qreal depthRowHeight_ = 20;
    qreal depthBoxHeight_ = 205;
    qreal cellHeight_ = 0;
    qreal tmpHeight_ = 0;
    qreal submitGap_ = 4;
    std::shared_ptr<TickPoller> thread_;
    M6TradeProfile::OrderForm::QuoteArea quoteArea_;
    M6OrderButtons buttons_;
    QString submitTypeString_;
    QList<NotificationCenter::ObserverId> observers_;

    TextField *commodityTF_ = nullptr, *priceTF_ = nullptr, *quantityTF_ = nullptr, *assignPriceTF_ = nullptr,
              *assignTypeTF_ = nullptr;
    QWidget *commodityView_, *priceView_, *quantityView_, *assignPriceBox_, *assignTypeBox_;
    ImageView* assignTypeImage_;
    Label *ableLabel_, *ableTradeLabel_, *lastPriceLabel_, *highPriceLabel_, *lowPriceLabel_, *chaPriceLabel_,
        *changRatioLabel_;
    QList<Label*> quoteCaptions_;
    Button *openBtn_, *closeBtn_, *lowestBtn_, *highestBtn_, *searchBtn_, *submitBtn_, *pickBtn_, *minusBtn_, *plusBtn_;
    QList<Button*> modeBtns_;
    QWidget* depthBox_;
    TableView* depthTable_;
    PickerView* commodityPicker_ = nullptr;
    PickerView* assignPicker_;
    QuantityKeypad* keypad_;
    QPointer<ProgressHUD> busy_;
    InFlightLock orderLock_;
    quint64 quantityQuery_ = 0;
    int quantityQueriesOut_ = 0;
};

} // namespace qorv
