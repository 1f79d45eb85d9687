#pragma once
// The turn-date module's classes: the M3 trade template's roles under the module's names
// and profile.
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "M3TradeTemplate/Queries/M3Trade_InfoQueryVCs.h"
#include "TradeKit/QuantityKeypad.h"
#include "YR_TurnDate/YR_TurnDate_HoldingDetail.h"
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

// The condition-order page and its form: built for a host, as no frame of the module
// shows them.
class YR_TurnDate_ConditionOrderCell : public M3Trade_ConditionOrderCell {
    Q_OBJECT
public:
    explicit YR_TurnDate_ConditionOrderCell(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderCell(turnDateProfile(), parent)
    {
    }
};

class YR_TurnDate_ConditionQueryCell : public M3Trade_ConditionQueryCell {
    Q_OBJECT
public:
    explicit YR_TurnDate_ConditionQueryCell(QWidget* parent = nullptr)
        : M3Trade_ConditionQueryCell(turnDateProfile(), parent)
    {
    }
};

class YR_TurnDateConditionOrderVC : public M3Trade_ConditionOrderVC {
    Q_OBJECT
public:
    explicit YR_TurnDateConditionOrderVC(QWidget* parent = nullptr) : M3Trade_ConditionOrderVC(turnDateProfile(), parent)
    {
    }
};

// The quick order panel the commodity detail of quotation embeds.
class YR_TurnDateBuyAndSellInterfaceForQuotationVC : public M3Trade_QuickOrderVC {
    Q_OBJECT
public:
    explicit YR_TurnDateBuyAndSellInterfaceForQuotationVC(QWidget* parent = nullptr)
        : M3Trade_QuickOrderVC(turnDateProfile(), parent)
    {
    }
};

// The query page ("查询", key 3) and its screens.
class YR_TurnDateMainListsVC : public M3Trade_MainListsVC {
    Q_OBJECT
public:
    explicit YR_TurnDateMainListsVC(QWidget* parent = nullptr) : M3Trade_MainListsVC(turnDateProfile(), parent) {}
};

class YR_TurnDateFirmInfoQueryVC : public M3Trade_FirmInfoQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateFirmInfoQueryVC(QWidget* parent = nullptr) : M3Trade_FirmInfoQueryVC(turnDateProfile(), parent) {}
};

class YR_TurnDateCommodityInfoQueryVC : public M3Trade_CommodityInfoQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateCommodityInfoQueryVC(QWidget* parent = nullptr)
        : M3Trade_CommodityInfoQueryVC(turnDateProfile(), parent)
    {
    }
};

class YR_TurnDateOrderQueryVC : public M3Trade_OrderQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateOrderQueryVC(QWidget* parent = nullptr) : M3Trade_OrderQueryVC(turnDateProfile(), parent) {}
};

class YR_TurnDateTradeQueryVC : public M3Trade_TradeQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateTradeQueryVC(QWidget* parent = nullptr) : M3Trade_TradeQueryVC(turnDateProfile(), parent) {}
};

class YR_TurnDateConditionOrderQueryVC : public M3Trade_ConditionOrderQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateConditionOrderQueryVC(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderQueryVC(turnDateProfile(), parent)
    {
    }
};

class YR_TurnDateHoldingCollectQueryVC : public M3Trade_HoldingCollectQueryVC {
    Q_OBJECT
public:
    explicit YR_TurnDateHoldingCollectQueryVC(QWidget* parent = nullptr)
        : M3Trade_HoldingCollectQueryVC(turnDateProfile(), parent)
    {
    }
};

// The holding detail closes one holding: YR_TurnDate_HoldingDetail.h.

// The filter list of the order, trade, condition-order and holding queries.
using YR_TurnDate_LCSetView = M3Trade_LCSetView;

// The pages of the delivery-declaration frame and the delay-quotation poller.
class YR_TurnDateDelayVC : public M3Trade_DelayVC {
    Q_OBJECT
public:
    explicit YR_TurnDateDelayVC(QWidget* parent = nullptr) : M3Trade_DelayVC(turnDateProfile(), parent) {}
};

class YR_TurnDateDelayCancelVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit YR_TurnDateDelayCancelVC(QWidget* parent = nullptr)
        : M3Trade_DelayListVC(turnDateProfile(), Kind::Withdraw, parent)
    {
    }
};

class YR_TurnDateDelayQueryVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit YR_TurnDateDelayQueryVC(QWidget* parent = nullptr) : M3Trade_DelayListVC(turnDateProfile(), Kind::Query, parent)
    {
    }
};

class YR_TurnDateDelayHQThread : public M3Trade_DelayHQThread {
    Q_OBJECT
public:
    explicit YR_TurnDateDelayHQThread(std::weak_ptr<M3Trade_MemoryData> memory,
                                      std::shared_ptr<Clock> clock = Clock::current())
        : M3Trade_DelayHQThread(turnDateProfile(), std::move(memory), std::move(clock))
    {
    }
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
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
