#pragma once
// The quick order panel a quotation screen embeds under a commodity's quotation: one
// order of the handed-over commodity and direction, placed through a transport of its
// own on the handed-over URL, apart from the module's session. At loading it starts four
// requests on worker threads (the commodity's parameters, one level-1 quotation for the
// price, the available quantity, the direct-firm list); they hold the panel weakly, so a
// panel closed before their replies drops them. The quotation screen's tapped prices
// ("quotationSenderPrice", a float or a double) replace the price.
//
// Its checks are its own (a sell is bounded by the available quantity, there is no step
// check) on the shared permission and tick rules. A refused order shows the server's
// message and closes the panel only for the codes after which the session is gone; an
// accepted one closes it once the trader confirms the success message. The panel leaves
// its parent by itself.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/HttpTrade.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "platform/NotificationCenter.h"

#include <memory>

namespace qorv {

class Button;
class Label;
class QuantityKeypad;
class TextField;

class M6Trade_QuickOrderVC : public M6Trade_BaseVC, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    static constexpr int kHeight = 230;
    static inline const QColor kNeutral{166, 166, 166};

    explicit M6Trade_QuickOrderVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_QuickOrderVC() override;

    // Set by the entry before the view loads.
    void setOneOrderVO(const OneOrderVO& order) { order_ = order; }
    void setCommodityURL(const QString& url) { url_ = url; }
    const OneOrderVO& oneOrderVO() const { return order_; }

    M6OrderSide side() const { return order_.buyOrSell == 1 ? M6OrderSide::Sell : M6OrderSide::Buy; }
    QString delegateType() const { return delegateType_; }
    float commodityPrice() const { return commodityPrice_; }
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec() const { return rec_; }
    QStringList directFirmBreedArray() const { return directFirm_; }
    bool isSubmitEnabled() const;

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
    // The quotation screen's price (changPrice:).
    void changPrice(double price);

    Label* commdityNameLabel() const { return nameLabel_; }
    Label* tradeIDLabel() const { return traderLabel_; }
    Label* canTradeNameLabel() const { return canTradeName_; }
    Label* canTradeLabel() const { return canTrade_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    Button* rbBtn() const { return rbBtn_; }
    Button* rotBtn() const { return rotBtn_; }
    Button* lowestBtn() const { return lowestBtn_; }
    Button* highestBtn() const { return highestBtn_; }
    Button* submitBtn() const { return submitBtn_; }
    Button* cancelBtn() const { return cancelBtn_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startRequests();
    void showCommodity();
    void changeBtnColor();
    void changeSubmitBtn();
    void setPrice(const QString& price);
    QString text(const QString& key) const { return M6Trade_BaseVC::text(key); }

    OneOrderVO order_;
    QString url_;
    QString delegateType_ = QStringLiteral("1");
    std::shared_ptr<HttpTrade> httpTrade_;
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec_;
    QStringList directFirm_;
    float commodityPrice_ = 0;
    bool closed_ = false;   // replies and prices after closing are dropped
    NotificationCenter::ObserverId priceObserver_ = 0;

    Label *nameLabel_, *traderLabel_, *canTradeName_, *canTrade_;
    QWidget *priceBox_, *quantityBox_;
    TextField *priceTF_, *quantityTF_;
    Button *rbBtn_, *rotBtn_, *reduceBtn_, *addBtn_, *lowestBtn_, *highestBtn_, *submitBtn_, *cancelBtn_;
    QuantityKeypad* keypad_ = nullptr;
};

} // namespace qorv
