#pragma once
// The quick order screen of an issue/sale module, embedded by the quotation's commodity
// detail: one commodity, one side (the hand-over's buyOrSell 0 buys, 1 sells), its own
// transport on the handed-over URL (QuickPanelBase).
//
// On load one worker asks, in order and each waiting for the last, the commodity's
// parameters, its quote (the best opposite price, or the last price when that is 0, fills
// the price) and the maximum quantity (the profile's hooks may drop or reorder them); a
// screen closed before their replies drops them. Titles and order-type buttons follow the
// hooks too: a second order type turns the close button into its order button.
// Prices tapped on the quotation fill the price field as received. The order button is
// enabled only while price and quantity could pass; the order's checks are the form's
// (IssueSaleOrderRules). "order" goes out under the screen's lock without the GUI thread
// waiting; success closes the screen after its alert, a refusal with a re-logon code takes
// the module's re-logon road and closes it, another refusal keeps it open, and a transport
// failure closes it. The order lists hear of an accepted order. An answer that comes after
// the screen closed still reaches the trader (IssueSaleOrderRules::tellWithoutScreen).
#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "TradeKit/QuickPanelBase.h"

#include <memory>

namespace qorv {

class Button;
class Figure;
class IssueSale_CommodityQueryInfo;
class IssueSale_OrderSubmitResponseVO;
class Label;
class QuantityKeypad;
class TextField;

class IssueSale_QuickOrderVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    static inline const QColor kDisabledGrey{211, 211, 211};

    explicit IssueSale_QuickOrderVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    ~IssueSale_QuickOrderVC() override;

    // Set before the view loads.
    void setOneOrderVO(const OneOrderVO& order) { order_ = order; }
    void setCommodityURL(const QString& url) { url_ = url; }
    const OneOrderVO& oneOrderVO() const { return order_; }
    IssueSaleSide side() const { return order_.buyOrSell == 1 ? IssueSaleSide::Sell : IssueSaleSide::Buy; }

    // ---- actions
    void buttonBuyOrderClick();
    // The second button: the second order type's order when the profile gives one, else close.
    void secondButtonClick();
    void buttonCancelClick();
    void subtractsButtonClick();
    void addButtonClick();
    void lowButtonCilck();
    void hightButtonClick();
    void changPrice(const QString& price);
    void changeBuyOrSellButtonColor();
    void submitOrder();
    // The maximum-quantity query on a worker.
    void queryQuantity();

    // ---- state and outlets
    Info info() const { return info_; }
    double suggestedPrice() const { return price_; }
    bool isClosed() const { return base_.isClosed(); }
    bool isOrderInFlight() const { return base_.orderLock().isLocked(); }
    Label* commodityLabel() const { return commodityLabel_; }
    Label* UserCommondID() const { return userLabel_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    Label* bsQuantityLabel() const { return bsQuantityLabel_; }
    Label* cankaoKemai() const { return caption_; }
    Button* lowPriceLable() const { return lowBtn_; }
    Button* hightPriceLable() const { return highBtn_; }
    Button* buttonBuy() const { return buttonBuy_; }
    Button* buttonCancel() const { return buttonCancel_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    void showCommodity();
    void showQuantity(const Figure& quantity);
    static void askQuantity(HttpTrade& http, const IssueSaleProfile& p, const OneOrderVO& o, const QString& name,
                            const QPointer<IssueSale_QuickOrderVC>& self, const QString& typed);
    void orderAnswered(const IssueSale_OrderSubmitResponseVO& reply);
    // What the trader reads of an accepted order of the type the panel holds.
    QString successText() const;
    void orderFailed(const QorvError& error);
    // Checks and confirms an order of the type (empty: none named).
    void placeOrder(const QString& orderType);

    OneOrderVO order_;
    QString url_;
    Info info_;
    double price_ = 0;
    QList<IssueSaleOrderType> orderTypes_;
    QString orderType_;   // the confirmed order's type
    Label *commodityLabel_, *userLabel_, *bsQuantityLabel_, *caption_;
    TextField *priceTF_, *quantityTF_;
    Button *lowBtn_, *highBtn_, *buttonBuy_, *buttonCancel_, *subBtn_, *addBtn_;
    QWidget* background_;
    QuantityKeypad* keypad_ = nullptr;
    QuickPanelBase base_;
};

} // namespace qorv
