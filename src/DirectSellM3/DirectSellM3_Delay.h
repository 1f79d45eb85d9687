#pragma once
// The direct-sell M3 module's delivery-declaration frame pages: the declaration page over
// the delay quotations, the withdrawal list and the declaration query, each the M3
// template's delivery role under the module's profile (declarations without a price; the
// frame's first page by the card's key).
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"

namespace qorv {

class DirectSellM3_DelayVC : public M3Trade_DelayVC {
    Q_OBJECT
public:
    explicit DirectSellM3_DelayVC(QWidget* parent = nullptr) : M3Trade_DelayVC(directSellM3Profile(), parent) {}
};

class DirectSellM3_DelayCancelVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit DirectSellM3_DelayCancelVC(QWidget* parent = nullptr)
        : M3Trade_DelayListVC(directSellM3Profile(), Kind::Withdraw, parent)
    {
    }
};

class DirectSellM3_DelayQueryVC : public M3Trade_DelayListVC {
    Q_OBJECT
public:
    explicit DirectSellM3_DelayQueryVC(QWidget* parent = nullptr)
        : M3Trade_DelayListVC(directSellM3Profile(), Kind::Query, parent)
    {
    }
};

// The delay-quotation poller of the declaration page.
class DirectSellM3_DelayHQThread : public M3Trade_DelayHQThread {
    Q_OBJECT
public:
    explicit DirectSellM3_DelayHQThread(std::weak_ptr<M3Trade_MemoryData> memory,
                                        std::shared_ptr<Clock> clock = Clock::current())
        : M3Trade_DelayHQThread(directSellM3Profile(), std::move(memory), std::move(clock))
    {
    }
};

// Registers the frame's three pages under their identifiers.
void registerDirectSellM3DelayScreens();

} // namespace qorv
