#pragma once
// The M6 quick order panel a quotation screen embeds under a commodity's quotation, over
// the shared QuickPanelBase: one order of the handed-over commodity and direction,
// placed through a transport of its own on the handed-over URL, apart from the module's
// session. At loading it starts four requests on worker threads (the commodity's
// parameters, one level-1 quotation for the price, the available quantity, the
// direct-firm list); they hold the panel weakly, so a panel closed before their replies
// drops them. The quotation screen's tapped prices replace the price as received (padded
// to two decimals at most, like the confirmation); prices are computed as doubles.
//
// Its checks are its own (a sell is bounded by the available quantity, there is no step
// check) on the shared permission and tick rules. The GUI thread never waits: quantity
// queries go out asynchronously (the latest one's answer is shown), and the order goes
// out under the panel's lock, which only its own reply or failure releases. A refusal
// with one of the module's re-logon codes takes the module's re-logon road and closes
// the panel; any other refusal shows its message and keeps it. An accepted order closes
// the panel once the trader confirms the success message; a failure after the order went
// out says its outcome is unknown and has the order lists queried again.
//
// On a listing market the panel first asks what the market allows (on a worker: the GUI
// thread never waits), and only then arranges its two buttons and starts its loads: the
// main button lists or picks, the second picks beside a listing or closes the panel.
// Neither button reacts until price and quantity hold text.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/HttpTrade.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/QuickOrderViews.h"
#include "TradeKit/QuickPanelBase.h"

#include <memory>

namespace qorv {

class Button;
class Label;
class M6Trade_OrderReferenceQuantityResponseVO;
class M6Trade_OrderSubmitResponseVO;
class QuantityKeypad;
class TextField;

class M6Trade_QuickOrderVC : public M6Trade_BaseVC, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    static constexpr int kHeight = 230;
    static inline const QColor kNeutral{166, 166, 166};
    static inline const QColor kUnchosenTitle{51, 51, 51};

    explicit M6Trade_QuickOrderVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_QuickOrderVC() override;

    // Set by the entry before the view loads.
    void setOneOrderVO(const OneOrderVO& order) { order_ = order; }
    void setCommodityURL(const QString& url) { url_ = url; }
    const OneOrderVO& oneOrderVO() const { return order_; }

    M6OrderSide side() const { return order_.buyOrSell == 1 ? M6OrderSide::Sell : M6OrderSide::Buy; }
    QString delegateType() const { return views_.delegateType(); }
    double commodityPrice() const { return commodityPrice_; }
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec() const { return rec_; }
    QStringList directFirmBreedArray() const { return directFirm_; }
    bool isSubmitEnabled() const;
    // The order mode the main button places ("1" listing, "2" pick), whether the second
    // button picks (else it closes), and the mode of the last order sent.
    QString leftButtonSubmitType() const { return mainOrderMode_; }
    bool secondButtonPicks() const { return pickSecond_; }
    QString submitTypeString() const { return submitTypeString_; }
    // Whether the buttons are arranged (on a listing market, once the market answered).
    bool isArranged() const { return arranged_; }

    // What the trader does.
    void rbBtnClicked();
    void rotBtnClicked();
    void reduseBtnClicked();
    void addBtnClicked();
    void lowestBtnClicked();
    void highestBtnClicked();
    void submitBtnClicked();
    void cancelBtnClicked();
    void submitOrder(const QString& orderMode = QStringLiteral("1"));
    void closeView();
    void searchBSQuanrity();
    // The quotation screen's price (changPrice:), as the text of the number tapped.
    void changPrice(const QString& price);
    // Whether the panel's order is out, waiting for its own outcome.
    bool isOrderInFlight() const { return base_.orderLock().isLocked(); }

    Label* commdityNameLabel() const { return views_.nameLabel; }
    Label* tradeIDLabel() const { return views_.traderLabel; }
    Label* canTradeNameLabel() const { return views_.canTradeName; }
    Label* canTradeLabel() const { return views_.canTrade; }
    TextField* priceTF() const { return views_.priceTF; }
    TextField* quantityTF() const { return views_.quantityTF; }
    Button* rbBtn() const { return views_.rbBtn; }
    Button* rotBtn() const { return views_.rotBtn; }
    Button* lowestBtn() const { return views_.lowestBtn; }
    Button* highestBtn() const { return views_.highestBtn; }
    Button* submitBtn() const { return views_.submitBtn; }
    Button* cancelBtn() const { return views_.cancelBtn; }
    QuantityKeypad* priceNumberView() const { return views_.keypad; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startRequests();
    void arrangeButtons(const M6OrderButtons& buttons);
    void confirmOrder(const QString& orderMode);
    void showCommodity();
    void showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& reply);
    void orderAnswered(const M6Trade_OrderSubmitResponseVO& reply);
    void orderFailed(const QorvError& error);
    QString text(const QString& key) const { return M6Trade_BaseVC::text(key); }

    OneOrderVO order_;
    QString url_;
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec_;
    QStringList directFirm_;
    double commodityPrice_ = 0;
    quint64 quantityQuery_ = 0;
    QString mainOrderMode_ = QStringLiteral("1");
    QString submitTypeString_;
    bool pickSecond_ = false;
    bool arranged_ = false;

    QuickOrderViews views_;
    // Last: made after the views, gone before them (it stops the tapped prices first).
    QuickPanelBase base_;
};

} // namespace qorv
