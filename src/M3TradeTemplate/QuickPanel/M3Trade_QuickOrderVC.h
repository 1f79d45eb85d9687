#pragma once
// The M3 quick order panel a quotation screen embeds under a commodity's quotation, over
// the shared QuickPanelBase: one order of the handed-over commodity and side, placed
// through a transport of its own on the handed-over URL, apart from the module's session.
// At loading it starts four requests on worker threads (the commodity's row, one
// quotation for the price, the maximum quantity, the firm's direct breeds); they hold the
// panel weakly, so a panel closed before their replies drops them. The start price is the
// opposite level 1 (the best ask for a buy, the best bid for a sell), else the last price;
// tapped quotation prices replace it. Prices are shown as received, padded to two
// decimals at most, and computed as doubles.
//
// Its checks are its own (no commodity check; a sell is bounded by the maximum quantity)
// on the shared price and permission rules; the trade mode is judged against the firm's
// breeds. The GUI thread never waits: quantity queries go out asynchronously (the latest
// answer is shown), and the order goes out under the panel's lock, released only by its
// own reply or failure. A close carries close mode "1". A refusal with one of the
// module's re-logon codes takes the module's re-logon road and closes the panel; any
// other shows its message and keeps it. An accepted order closes the panel once the
// trader confirms the success message.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/QuickOrderViews.h"
#include "TradeKit/QuickPanelBase.h"
#include "TradeKit/TradePermission.h"

#include <memory>

namespace qorv {

class Button;
class Label;
class M3Trade_OrderSubmitResponseVO;
class M3Trade_QueryBuyOrSellQuantityResponseVO;
class QuantityKeypad;
class TextField;

class M3Trade_QuickOrderVC : public M3Trade_BaseVC, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    static constexpr int kHeight = 230;

    explicit M3Trade_QuickOrderVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_QuickOrderVC() override;

    // Set by the entry before the view loads.
    void setOneOrderVO(const OneOrderVO& order) { order_ = order; }
    void setCommodityURL(const QString& url) { url_ = url; }
    const OneOrderVO& oneOrderVO() const { return order_; }

    OrderSide side() const { return order_.buyOrSell == 1 ? OrderSide::Sell : OrderSide::Buy; }
    QString delegateType() const { return views_.delegateType(); }
    double commodityPrice() const { return commodityPrice_; }
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> rec() const { return rec_; }
    QStringList directFirmBreedArray() const { return directFirm_; }
    bool isSubmitEnabled() const;
    bool isOrderInFlight() const { return base_.orderLock().isLocked(); }

    // What the trader does.
    void rbBtnClicked();
    void rotBtnClicked();
    void reduseBtnClicked();
    void addBtnClicked();
    void lowestBtnClicked();
    void highestBtnClicked();
    void submitBtnClicked();
    void submitOrder();
    void closeView();
    void searchBSQuanrity();
    // The quotation screen's price (changPrice:), as the text of the number tapped.
    void changPrice(const QString& price);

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
    void showCommodity();
    void refuse(const ResponseVO* reply, const ResponseResultVO* result);
    void showQuantity(const M3Trade_QueryBuyOrSellQuantityResponseVO& reply);
    void orderAnswered(const M3Trade_OrderSubmitResponseVO& reply);
    void orderFailed(const QorvError& error);

    OneOrderVO order_;
    QString url_;
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> rec_;
    QStringList directFirm_;
    double commodityPrice_ = 0;
    quint64 quantityQuery_ = 0;

    QuickOrderViews views_;
    // Last: made after the views, gone before them (it stops the tapped prices first).
    QuickPanelBase base_;
};

} // namespace qorv
