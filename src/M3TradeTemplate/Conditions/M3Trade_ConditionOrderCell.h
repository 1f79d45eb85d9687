#pragma once
// The condition order form at the top of an M3 module's condition-order page: an order
// (commodity, side, open or close, price, quantity) that the server keeps and sends when
// the commodity's last price, best bid or best ask meets a condition price under one of
// five operators, until an expiry day.
//
// The form takes the trader's last commodity on this form (kept per trader, apart from
// the order form's), else the module's first; its own quotation poller shows the last
// price and level 1 of that commodity, and quotations of other commodities (other forms
// post under the same name) are ignored. The kind buttons come from the profile's table;
// the price-kind and operator pickers from the module's item tables; the expiry day from
// a date sheet whose earliest day is today by the injected clock, and the field starts
// on that day. The maximum quantity is asked without waiting; only the latest answer is
// shown.
//
// Submitting runs the checks in order, asks for confirmation and sends "conditionorder"
// without the GUI thread waiting: the form stays locked and busy until that request's own
// reply or failure; a second tap sends nothing. An accepted order posts the module's order
// notice and clears the three number fields; closing its message re-asks a close's maximum
// and posts the module's condition refresh. A refusal goes to the module's error tool (a
// re-logon code ends the session); a failure after the order went out says its outcome
// is unknown and has the list queried again. The outcome is told, and the module's lists
// hear of it, even once the trader has left the form.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/Conditions/M3ConditionRules.h"
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "SharedUI/Util_DatePicker.h"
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
class M3Trade_CommodityHQThread;
class M3Trade_MemoryData;
class ProgressHUD;
class QuantityKeypad;
class TextField;

class M3Trade_ConditionOrderCell : public TableViewCell,
                                   public ProtocolGetReponseVO,
                                   public PickerViewDataSource,
                                   public Util_DatePickerDelegate {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>;

    static constexpr int kCommodityPickerTag = 101;
    static constexpr int kPriceKindPickerTag = 102;
    static constexpr int kOperatorPickerTag = 103;
    static constexpr qreal kHeight = 370;
    static inline const QColor kPressed{255, 128, 0};
    static inline const QColor kUnpressed{166, 166, 166};
    static inline const QColor kRiseColour{255, 0, 0};
    static inline const QColor kFallColour{0, 200, 0};

    explicit M3Trade_ConditionOrderCell(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_ConditionOrderCell() override;

    const M3TradeProfile& profile() const { return profile_; }

    // ---- what the page calls
    void VCWillAppear();
    void VCWillDisappear();
    // A form made for a page that is not on screen (the frame makes its pages at load)
    // asks nothing until its page shows; resumePolling() starts its poller when none runs.
    void pausePolling();
    void resumePolling();

    // ---- state
    Info info() const { return info_; }
    M3ConditionKind kind() const { return kind_; }
    QString curBuySell() const { return sideSign(kind_.side); }
    QString delegateType() const { return kind_.opening ? QStringLiteral("1") : QStringLiteral("2"); }
    QString conType() const { return conType_; }
    QString conOperator() const { return conOperator_; }
    M3Trade_CommodityHQThread* quotationThread() const;
    bool isOrderInFlight() const { return orderLock_.isLocked(); }
    bool isBusy() const;
    // The ticket as typed now.
    M3ConditionTicket ticket() const;

    // ---- actions
    // The kind button at index (of the profile's kinds).
    void kindClicked(int index);
    void submitBtnClicked();
    void submitOrder();
    void searchBSQuanrity();
    void changeCommodity();
    void clear();
    void clearClicked();
    // Opens the date sheet on the field's day, today the earliest.
    void dateTapped();
    // A quotation of the form's poller, on the GUI thread.
    void updataCommodityData(const std::shared_ptr<const ResponseVO>& reply);
    void tapGestureRecognizer();

    // ---- outlets
    TextField* commodityInfoTF() const { return commodityTF_; }
    TextField* dateTF() const { return dateTF_; }
    TextField* priceTypeTF() const { return priceTypeTF_; }
    TextField* conditionTypeTF() const { return conditionTypeTF_; }
    TextField* conditionPriceTF() const { return conditionPriceTF_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    Label* buy1PriceLabel() const { return buy1Label_; }
    Label* sell1PriceLabel() const { return sell1Label_; }
    Label* lastPriceLabel() const { return lastLabel_; }
    Label* ableTradeLabel() const { return ableTradeLabel_; }
    Label* ableTitleLabel() const { return ableTitleLabel_; }
    const QList<Button*>& kindButtons() const { return kindBtns_; }
    // The button of a kind; null when the profile's form does not offer it.
    Button* kindButton(const M3ConditionKind& kind) const;
    Button* submitBtn() const { return submitBtn_; }
    QList<QWidget*> framedViews() const { return frames_; }
    QList<ImageView*> arrowImageViews() const { return arrows_; }
    PickerView* commodityPickerView() const { return commodityPicker_; }
    PickerView* priceTypePickerView() const { return priceKindPicker_; }
    PickerView* conditionTypePickerView() const { return operatorPicker_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }
    Util_DatePicker* datePicker() const { return datePicker_; }

    // ---- ProtocolGetReponseVO: quantity replies
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

    // ---- pickers
    int numberOfRowsInComponent(PickerView* picker, int component) override;
    QString titleForRow(PickerView* picker, int row, int component) override;
    void didSelectRow(PickerView* picker, int row, int component) override;

    // ---- the date sheet
    void util_datePicker(Util_DatePicker* picker, const QString& resultDate) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<M3Trade_MemoryData> memory() const;
    QList<Info> commodityRows() const;
    Info findCommodity(const QString& id) const;
    SelectItems items(const char* table) const;
    QString today() const;
    void buildViews();
    void observe();
    void layoutViews();
    void changeViewColor();
    void showCommodityField();
    void replacePoller();
    void stopPoller();
    void showQuantity(const ResponseVO& reply);
    // The outcome of an order; form is null once the trader has left it.
    static void orderAnswered(const M3TradeProfile& profile, M3Trade_ConditionOrderCell* form, const ResponseVO& reply);
    static void orderFailed(const M3TradeProfile& profile, const QString& sender, M3Trade_ConditionOrderCell* form,
                            const QorvError& error);
    void showAlert(const QString& message) const;
    void showBusy();
    void hideBusy();
    QString text(const QString& key) const;

    const M3TradeProfile profile_;
    const QList<M3ConditionKind> kinds_;
    Info info_;
    M3ConditionKind kind_;
    QString conType_ = QStringLiteral("1");
    QString conOperator_ = QStringLiteral("-1");
    QStringList directFirmBreedArray_;
    std::shared_ptr<M3Trade_CommodityHQThread> thread_;
    QList<NotificationCenter::ObserverId> observers_;
    InFlightLock orderLock_;
    quint64 quantityQuery_ = 0;
    QPointer<ProgressHUD> busy_;

    TextField *commodityTF_, *dateTF_, *priceTypeTF_, *conditionTypeTF_, *conditionPriceTF_, *priceTF_, *quantityTF_;
    QList<QWidget*> frames_;
    QList<ImageView*> arrows_;
    QList<Label*> captions_;
    Label *buy1Label_, *sell1Label_, *lastLabel_, *ableTradeLabel_, *ableTitleLabel_;
    QList<Button*> kindBtns_;
    Button* submitBtn_;
    PickerView* commodityPicker_ = nullptr;
    PickerView* priceKindPicker_;
    PickerView* operatorPicker_;
    QuantityKeypad* keypad_;
    QPointer<Util_DatePicker> datePicker_;
};

} // namespace qorv
