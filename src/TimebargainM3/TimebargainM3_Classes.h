/*
 * Binds the shared M3 trade template to one module: the classes pass timebargainM3Profile() to a
 * template base and add no behaviour of their own, apart from the trade interface, which also
 * registers the screens. What differs between sibling classes is a constructor argument, such as
 * the order side or the list kind. The screens get their own Qt class names through Q_OBJECT,
 * while two aliases stand for template or kit types used unchanged. Behaviour shared with other
 * users of the template therefore belongs in the bases, and the module's own settings in the
 * profile.
 */
#pragma once
// The time-bargain M3 module's classes: the M3 trade template's roles under the module's
// names and profile.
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
#include "TimebargainM3/TimebargainM3_Profile.h"

namespace qorv {

// The main trade frame: "买入", "卖出", "撤单", "条件单", "查询".
class YR_TimeBargainMainTradeVC : public M3Trade_MainTradeVC {
    Q_OBJECT
public:
    // The parent defaults to nullptr because the storyboard factory makes the frame with no
    // arguments. Its pages come from the storyboard, so registerScreens() has to run before the
    // frame is built.
    explicit YR_TimeBargainMainTradeVC(QWidget* parent = nullptr) : M3Trade_MainTradeVC(timebargainM3Profile(), parent) {}
};

// The delivery-declaration frame: "交收申报", "撤销申报", "申报查询".
class YR_TimeBargainMainQueryVC : public M3Trade_MainQueryVC {
    Q_OBJECT
public:
    // Needs registerScreens() beforehand as well, since the declaration, withdrawal and query
    // pages are made from their storyboard names.
    explicit YR_TimeBargainMainQueryVC(QWidget* parent = nullptr) : M3Trade_MainQueryVC(timebargainM3Profile(), parent) {}
};

// The order forms at the top of the buy and sell pages.
class Timebargain_BuyOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    // The side is fixed here for the life of the form; a sell form is another class, not a setting
    // of this one.
    explicit Timebargain_BuyOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(timebargainM3Profile(), OrderSide::Buy, parent)
    {
    }
};

// Mirrors the buy form; the OrderSide argument is the whole difference between the two.
class Timebargain_SellOrderCell : public M3Trade_OrderCell {
    Q_OBJECT
public:
    explicit Timebargain_SellOrderCell(QWidget* parent = nullptr)
        : M3Trade_OrderCell(timebargainM3Profile(), OrderSide::Sell, parent)
    {
    }
};

// Registered at position 0 of the profile's main pages. The side passed below has to agree with
// that position, or the buy tab would show a selling page.
class YR_TimebargainBuyOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit YR_TimebargainBuyOrderVC(QWidget* parent = nullptr)
        : M3Trade_OrderPage(timebargainM3Profile(), OrderSide::Buy, parent)
    {
    }
};

// Registered at position 1 of the main pages, with the same base as the buy page.
class YR_TimebargainSellOrderVC : public M3Trade_OrderPage {
    Q_OBJECT
public:
    explicit YR_TimebargainSellOrderVC(QWidget* parent = nullptr)
        : M3Trade_OrderPage(timebargainM3Profile(), OrderSide::Sell, parent)
    {
    }
};

// The withdraw page, at position 2 of the main pages. It takes no side, unlike the two order pages
// before it.
class YR_TimebargainOrderCancelVC : public M3Trade_OrderCancelVC {
    Q_OBJECT
public:
    explicit YR_TimebargainOrderCancelVC(QWidget* parent = nullptr) : M3Trade_OrderCancelVC(timebargainM3Profile(), parent)
    {
    }
};

// Registered under the profile's searchScreen and not among the main pages, because the order
// pages present it and no tab leads to it.
class YR_TimebargainSearchVC : public M3Trade_SearchVC {
    Q_OBJECT
public:
    explicit YR_TimebargainSearchVC(QWidget* parent = nullptr) : M3Trade_SearchVC(timebargainM3Profile(), parent) {}
};

// The condition-order page ("条件单"): the condition form over the pending orders.
class Timebargain_ConditionOrderCell : public M3Trade_ConditionOrderCell {
    Q_OBJECT
public:
    // One form serves four kinds of condition order, chosen after construction with kindClicked():
    // 0 buy open, 1 sell open, 2 buy close, 3 sell close.
    explicit Timebargain_ConditionOrderCell(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderCell(timebargainM3Profile(), parent)
    {
    }
};

// The query counterpart of the form above, bound to the same profile but to a different template
// cell.
class Timebargain_ConditionQueryCell : public M3Trade_ConditionQueryCell {
    Q_OBJECT
public:
    explicit Timebargain_ConditionQueryCell(QWidget* parent = nullptr)
        : M3Trade_ConditionQueryCell(timebargainM3Profile(), parent)
    {
    }
};

class YR_TimebargainConditionOrderVC : public M3Trade_ConditionOrderVC {
    Q_OBJECT
public:
    // Position 3 of the main pages. The answer to its query is handed in through
    // takeWholeAnswer(), which is also how the gallery fills it without a server.
    explicit YR_TimebargainConditionOrderVC(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderVC(timebargainM3Profile(), parent)
    {
    }
};

// The quick order panel the commodity detail of quotation embeds.
class YR_TimebargainBuyAndSellInterfaceForQuotationVC : public M3Trade_QuickOrderVC {
    Q_OBJECT
public:
    // Unlike the order pages, the side is not given here. It arrives with the order in
    // setOneOrderVO(), where buyOrSell is 0 for buy and 1 for sell, so one class covers both.
    explicit YR_TimebargainBuyAndSellInterfaceForQuotationVC(QWidget* parent = nullptr)
        : M3Trade_QuickOrderVC(timebargainM3Profile(), parent)
    {
    }
};

// The query page and its screens.
class YR_TimebargainMainListsVC : public M3Trade_MainListsVC {
    Q_OBJECT
public:
    // Position 4 of the main pages; the screens opened from its menu are registered one by one
    // under their own names.
    explicit YR_TimebargainMainListsVC(QWidget* parent = nullptr) : M3Trade_MainListsVC(timebargainM3Profile(), parent) {}
};

// This class name is repeated as a string literal in registerScreens(), as are those of the query
// screens below. A renamed class still compiles with the old string, so names and callers have to
// be changed together.
class YR_TimebargainFirmInfoQueryVC : public M3Trade_FirmInfoQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainFirmInfoQueryVC(QWidget* parent = nullptr)
        : M3Trade_FirmInfoQueryVC(timebargainM3Profile(), parent)
    {
    }
};

class YR_TimebargainCommodityInfoQueryVC : public M3Trade_CommodityInfoQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainCommodityInfoQueryVC(QWidget* parent = nullptr)
        : M3Trade_CommodityInfoQueryVC(timebargainM3Profile(), parent)
    {
    }
};

class YR_TimebargainOrderQueryVC : public M3Trade_OrderQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainOrderQueryVC(QWidget* parent = nullptr) : M3Trade_OrderQueryVC(timebargainM3Profile(), parent) {}
};

class YR_TimebargainTradeQueryVC : public M3Trade_TradeQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainTradeQueryVC(QWidget* parent = nullptr) : M3Trade_TradeQueryVC(timebargainM3Profile(), parent) {}
};

class YR_TimebargainConditionOrderQueryVC : public M3Trade_ConditionOrderQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainConditionOrderQueryVC(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderQueryVC(timebargainM3Profile(), parent)
    {
    }
};

// Reachable under two storyboard names, its own and "Timebargain_HoldingCollectQuery". Both have
// to stay registered for callers that use either.
class YR_TimebargainHoldingCollectQueryVC : public M3Trade_HoldingCollectQueryVC {
    Q_OBJECT
public:
    explicit YR_TimebargainHoldingCollectQueryVC(QWidget* parent = nullptr)
        : M3Trade_HoldingCollectQueryVC(timebargainM3Profile(), parent)
    {
    }
};

class YR_TimebargainHoldingDetailVC : public M3Trade_HoldingDetailVC {
    Q_OBJECT
public:
    explicit YR_TimebargainHoldingDetailVC(QWidget* parent = nullptr)
        : M3Trade_HoldingDetailVC(timebargainM3Profile(), parent)
    {
    }
};

// The filter list of the order, trade and condition-order queries.
using Timebargain_LCSetView = M3Trade_LCSetView;

// The pages of the delivery-declaration frame and the delay-quotation poller.
class YR_TimebargainDelayVC : public M3Trade_DelayVC {
    Q_OBJECT
public:
    explicit YR_TimebargainDelayVC(QWidget* parent = nullptr) : M3Trade_DelayVC(timebargainM3Profile(), parent) {}
};

// Shares its base with the declaration query below. Kind::Withdraw selects the withdrawal list, so
// a change in the base reaches both pages.
class YR_TimebargainDelayCancelVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit YR_TimebargainDelayCancelVC(QWidget* parent = nullptr)
        : M3Trade_DelayListVC(timebargainM3Profile(), Kind::Withdraw, parent)
    {
    }
};

// The same list base with Kind::Query, registered at position 2 of the delivery pages, one after
// the withdrawal list.
class YR_TimebargainDelayQueryVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit YR_TimebargainDelayQueryVC(QWidget* parent = nullptr)
        : M3Trade_DelayListVC(timebargainM3Profile(), Kind::Query, parent)
    {
    }
};

class YR_TimebargainDelayHQThread : public M3Trade_DelayHQThread {
    Q_OBJECT
public:
    // The memory is held weakly, so the poller does not keep a session's data alive. The default
    // clock is looked up anew at each construction; a caller may pass another one to control the
    // time.
    explicit YR_TimebargainDelayHQThread(std::weak_ptr<M3Trade_MemoryData> memory,
                                         std::shared_ptr<Clock> clock = Clock::current())
        : M3Trade_DelayHQThread(timebargainM3Profile(), std::move(memory), std::move(clock))
    {
    }
};
// The order form's quantity keypad and its delete key, with the module's images.
class Timebargain_PriceNumberKeyboardView : public QuantityKeypad {
    Q_OBJECT
public:
    // The images come from the bundle of the profile's module. The completion is taken by value
    // and moved on, so the caller's own copy is untouched unless it was moved in.
    Timebargain_PriceNumberKeyboardView(TextField* field, qint64 storehouseNumber,
                                        std::function<void(TextField*)> completion)
        : QuantityKeypad(field, storehouseNumber, std::move(completion), timebargainM3Profile().module.bundle())
    {
    }
};
using Timebargian_LongButton = KeypadDeleteButton;

// Not a QObject, so it has no parent to own it; registerScreens() hands it to the registry in a
// shared_ptr.
class Timebargain_TradeInterface : public M3Trade_TradeInterface {
public:
    Timebargain_TradeInterface() : M3Trade_TradeInterface(timebargainM3Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
