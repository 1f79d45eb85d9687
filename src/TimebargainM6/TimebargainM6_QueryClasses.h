/*
 * Binds the M6 template's screens to the time-bargain module through constructor arguments alone.
 * Apart from the list view, each class hands timebargainM6Profile() to its base and overrides
 * nothing, so a change in a base class reaches the module's screen as well. Q_OBJECT gives each
 * subclass a meta-object of its own, so Qt can tell a module screen from its template base by
 * class name and by qobject_cast. The constructors need no argument, which lets code that is
 * generic over the screen type, such as the query gallery's entry template, create a screen with a
 * plain new.
 */
#pragma once
// The time-bargain module's withdraw page, query menu and query screens: the M6 trade
// template's list and query roles under the module's profile and names.
#include "M6TradeTemplate/Lists/M6Trade_LCSetView.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_InfoQueryVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"
#include "TimebargainM6/TimebargainM6_Profile.h"

namespace qorv {

// Unlike the screens below, this view gets only the profile's bundle, not the profile itself, so a
// setting its base needs from the profile would have to be passed in as a further argument.
class TimebargainM6_LCSetView : public M6Trade_LCSetView {
    Q_OBJECT
public:
    // items is taken by value and moved into the base: a caller that passes a named list keeps its
    // own copy, one that passes a temporary pays for no copy.
    TimebargainM6_LCSetView(const QRect& frame, M6Trade_SelectItems items, QWidget* parent = nullptr)
        : M6Trade_LCSetView(frame, std::move(items), timebargainM6Profile().module.bundle(), parent)
    {
    }
};

// Each screen is the template's role under the module's profile, made from its storyboard.
class TimebargainM6_WithdrawOrderVC : public M6Trade_WithdrawOrderVC {
    Q_OBJECT
public:
    // With a null parent the caller owns the widget until Qt ownership passes to a parent.
    explicit TimebargainM6_WithdrawOrderVC(QWidget* parent = nullptr) : M6Trade_WithdrawOrderVC(timebargainM6Profile(), parent) {}
    // Static and typed to the module's class, so the caller needs no cast from the template base.
    static TimebargainM6_WithdrawOrderVC* allocAndInitFromStoryboard();
};

class TimebargainM6_QueryListVC : public M6Trade_QueryListVC {
    Q_OBJECT
public:
    explicit TimebargainM6_QueryListVC(QWidget* parent = nullptr) : M6Trade_QueryListVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_QueryListVC* allocAndInitFromStoryboard();
};

class TimebargainM6_CommodityInfoVC : public M6Trade_CommodityInfoVC {
    Q_OBJECT
public:
    explicit TimebargainM6_CommodityInfoVC(QWidget* parent = nullptr) : M6Trade_CommodityInfoVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_CommodityInfoVC* allocAndInitFromStoryboard();
};

class TimebargainM6_FundInfoVC : public M6Trade_FundInfoVC {
    Q_OBJECT
public:
    explicit TimebargainM6_FundInfoVC(QWidget* parent = nullptr) : M6Trade_FundInfoVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_FundInfoVC* allocAndInitFromStoryboard();
};

class TimebargainM6_DealSummaryVC : public M6Trade_DealSummaryVC {
    Q_OBJECT
public:
    explicit TimebargainM6_DealSummaryVC(QWidget* parent = nullptr) : M6Trade_DealSummaryVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_DealSummaryVC* allocAndInitFromStoryboard();
};

class TimebargainM6_DealDetailVC : public M6Trade_DealDetailVC {
    Q_OBJECT
public:
    explicit TimebargainM6_DealDetailVC(QWidget* parent = nullptr) : M6Trade_DealDetailVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_DealDetailVC* allocAndInitFromStoryboard();
};

class TimebargainM6_OrderInfoVC : public M6Trade_OrderInfoVC {
    Q_OBJECT
public:
    explicit TimebargainM6_OrderInfoVC(QWidget* parent = nullptr) : M6Trade_OrderInfoVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_OrderInfoVC* allocAndInitFromStoryboard();
};

class TimebargainM6_OrderVC : public M6Trade_OrderVC {
    Q_OBJECT
public:
    explicit TimebargainM6_OrderVC(QWidget* parent = nullptr) : M6Trade_OrderVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_OrderVC* allocAndInitFromStoryboard();
};

class TimebargainM6_OrderSummaryVC : public M6Trade_OrderSummaryVC {
    Q_OBJECT
public:
    explicit TimebargainM6_OrderSummaryVC(QWidget* parent = nullptr) : M6Trade_OrderSummaryVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_OrderSummaryVC* allocAndInitFromStoryboard();
};

class TimebargainM6_OrderDetailVC : public M6Trade_OrderDetailVC {
    Q_OBJECT
public:
    explicit TimebargainM6_OrderDetailVC(QWidget* parent = nullptr) : M6Trade_OrderDetailVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_OrderDetailVC* allocAndInitFromStoryboard();
};

// The holding-bill transfer popup (shown by presentHoldingTransfer under the module's profile).
using TimebargainM6_TransferPopupView = M6Trade_TransferPopupView;

// Registers the screens above under the module's storyboard names.
void registerTimebargainM6QueryScreens();

} // namespace qorv
