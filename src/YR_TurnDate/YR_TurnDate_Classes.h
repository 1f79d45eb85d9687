#pragma once
// The turn-date module's classes: the M3 trade template's roles under the module's names
// and profile. The delivery-declaration pages, the query menu and the quick order panel
// are not in the client yet: their frames show placeholders naming them.
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "TradeKit/QuantityKeypad.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"

namespace qorv {

// The main trade frame: "买入", "卖出", "撤单", "查询".
class YR_TurnDateMainTradeVC : public M3Trade_MainTradeVC {
    Q_OBJECT
public:
    explicit YR_TurnDateMainTradeVC(QWidget* parent = nullptr) : M3Trade_MainTradeVC(turnDateProfile(), parent) {}
};

// The delivery-declaration frame: "交收申报", "撤销申报", "申报查询".
class YR_TurnDateMainQueryVC : public M3Trade_MainQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateMainQueryVC(QWidget* parent = nullptr) : M3Trade_MainQueryVC(turnDateProfile(), parent) {}
};

// The order forms at the top of the buy and sell pages: open, close today's holdings,
// close earlier holdings.
class YR_TurnDate_BuyOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    explicit YR_TurnDate_BuyOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(turnDateProfile(), OrderSide::Buy, parent)
    {
    }
};

class YR_TurnDate_SellOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    explicit YR_TurnDate_SellOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(turnDateProfile(), OrderSide::Sell, parent)
    {
    }
};

class YR_TurnDateBuyOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit YR_TurnDateBuyOrderVC(QWidget* parent = nullptr) : M3Trade_OrderPage(turnDateProfile(), OrderSide::Buy, parent)
    {
    }
};

class YR_TurnDateSellOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit YR_TurnDateSellOrderVC(QWidget* parent = nullptr)
        : M3Trade_OrderPage(turnDateProfile(), OrderSide::Sell, parent)
    {
    }
};

// One holding summary row of the order pages.
class YR_TurnDate_CommodityInfoCell : public M3Trade_CommodityInfoCell {
    Q_OBJECT
public:
    explicit YR_TurnDate_CommodityInfoCell(const QString& identifier, QWidget* parent = nullptr)
        : M3Trade_CommodityInfoCell(turnDateProfile(), identifier, parent)
    {
    }
};

class YR_TurnDateOrderCancelVC : public M3Trade_OrderCancelVC {
    Q_OBJECT
public:
    explicit YR_TurnDateOrderCancelVC(QWidget* parent = nullptr) : M3Trade_OrderCancelVC(turnDateProfile(), parent) {}
};

class YR_TurnDateSearchVC : public M3Trade_SearchVC {
    Q_OBJECT
public:
    explicit YR_TurnDateSearchVC(QWidget* parent = nullptr) : M3Trade_SearchVC(turnDateProfile(), parent) {}
};

// The order form's quantity keypad and its delete key, with the module's images.
class YR_TurnDate_PriceNumberKeyboardView : public QuantityKeypad {
    Q_OBJECT
public:
    YR_TurnDate_PriceNumberKeyboardView(TextField* field, qint64 storehouseNumber,
                                        std::function<void(TextField*)> completion)
        : QuantityKeypad(field, storehouseNumber, std::move(completion), turnDateProfile().module.bundle())
    {
    }
};
using YR_TurnDate_LongButton = KeypadDeleteButton;

class YR_TurnDate_TradeInterface : public M3Trade_TradeInterface {
public:
    YR_TurnDate_TradeInterface() : M3Trade_TradeInterface(turnDateProfile()) {}
    // The quick order panel is not in the client yet: the quick path still answers the
    // placeholder that names it.
    ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) override;
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
