#pragma once
// The direct-sell M3 module's order entry: the buy and sell pages with their forms, the
// commodity search, the withdraw page, the condition-order page with its form and the
// quick order panel, each the M3 template's role under the module's profile (whose
// order-form hooks give the forms the best listed prices, the market's submit and pick
// buttons, the order mode and the quantity step; whose condition form hears a poller of
// its own; and whose panel asks the market before it offers its buttons).
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"
#include "TradeKit/QuantityKeypad.h"

namespace qorv {

// The order forms at the top of the buy and sell pages.
class DirectSellM3_BuyOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    explicit DirectSellM3_BuyOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(directSellM3Profile(), OrderSide::Buy, parent)
    {
    }
};

class DirectSellM3_SellOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    explicit DirectSellM3_SellOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(directSellM3Profile(), OrderSide::Sell, parent)
    {
    }
};

class DirectSellM3_BuyOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit DirectSellM3_BuyOrderVC(QWidget* parent = nullptr)
        : M3Trade_OrderPage(directSellM3Profile(), OrderSide::Buy, parent)
    {
    }
};

class DirectSellM3_SellOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit DirectSellM3_SellOrderVC(QWidget* parent = nullptr)
        : M3Trade_OrderPage(directSellM3Profile(), OrderSide::Sell, parent)
    {
    }
};

class DirectSellM3_OrderCancelVC : public M3Trade_OrderCancelVC {
    Q_OBJECT
public:
    explicit DirectSellM3_OrderCancelVC(QWidget* parent = nullptr) : M3Trade_OrderCancelVC(directSellM3Profile(), parent) {}
};

class DirectSellM3_SearchVC : public M3Trade_SearchVC {
    Q_OBJECT
public:
    explicit DirectSellM3_SearchVC(QWidget* parent = nullptr) : M3Trade_SearchVC(directSellM3Profile(), parent) {}
};

// The condition-order page ("条件单"): the condition form over the pending orders.
class DirectSellM3_ConditionOrderCell : public M3Trade_ConditionOrderCell {
    Q_OBJECT
public:
    explicit DirectSellM3_ConditionOrderCell(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderCell(directSellM3Profile(), parent)
    {
    }
};

class DirectSellM3_ConditionOrderVC : public M3Trade_ConditionOrderVC {
    Q_OBJECT
public:
    explicit DirectSellM3_ConditionOrderVC(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderVC(directSellM3Profile(), parent)
    {
    }
};

// The condition form's own quotation poller: "commodity_data_query" on its first tick and
// every third, a good reply posted as "DirectSellM3_broadcast_condition_commodity_hq".
class DirectSellM3_ConditionCommodityHQThread : public M3Trade_CommodityHQThread {
    Q_OBJECT
public:
    explicit DirectSellM3_ConditionCommodityHQThread(std::weak_ptr<M3Trade_MemoryData> memory,
                                                     std::shared_ptr<Clock> clock = Clock::current())
        : M3Trade_CommodityHQThread(directSellM3Profile(), std::move(memory), std::move(clock),
                                    directSellM3Profile().conditionQuotationNotification())
    {
        setObjectName(QStringLiteral("DirectSellM3_ConditionCommodityHQThread"));
    }
};

// The quick order panel the commodity detail of quotation embeds.
class DirectSellM3_BuyAndSellInterfaceForQuotationVC : public M3Trade_QuickOrderVC {
    Q_OBJECT
public:
    explicit DirectSellM3_BuyAndSellInterfaceForQuotationVC(QWidget* parent = nullptr)
        : M3Trade_QuickOrderVC(directSellM3Profile(), parent)
    {
    }
    // Under another profile of the module (the gallery's, which asks no market).
    explicit DirectSellM3_BuyAndSellInterfaceForQuotationVC(M3TradeProfile profile, QWidget* parent = nullptr)
        : M3Trade_QuickOrderVC(std::move(profile), parent)
    {
    }
};

// The order form's quantity keypad and its delete key, with the module's images.
class DirectSellM3_PriceNumberKeyboardView : public QuantityKeypad {
    Q_OBJECT
public:
    DirectSellM3_PriceNumberKeyboardView(TextField* field, qint64 storehouseNumber,
                                         std::function<void(TextField*)> completion)
        : QuantityKeypad(field, storehouseNumber, std::move(completion), directSellM3Profile().module.bundle())
    {
    }
};
using DirectSellM3_LongButton = KeypadDeleteButton;

// Registers the screens above under the module's storyboards.
void registerDirectSellM3OrderEntryScreens();

} // namespace qorv
