/*
 * Gives the M6 template's delivery roles this module's types, with timebargainM6Profile() passed
 * to the base constructors except in the bottom window. The four pages and the bottom window can
 * be fetched through allocAndInitFromStoryboard once registerTimebargainM6DeliveryScreens has run.
 * The remaining views have no such function and are constructed directly.
 */
#pragma once
// The time-bargain module's delivery-declaration pages, bottom window and views: the M6
// trade template's delivery roles under the module's profile and names.
#include "M6TradeTemplate/Delivery/M6Trade_DeclarationListVCs.h"
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementDeclarationVC.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementInfoVC.h"
#include "TimebargainM6/TimebargainM6_DeliveryRecords.h"
#include "TimebargainM6/TimebargainM6_Profile.h"

namespace qorv {

// The constructor stays usable without arguments, which lets the page be registered by type alone.
// The same goes for the other three pages.
class TimebargainM6_SettlementInfoVC : public M6Trade_SettlementInfoVC {
    Q_OBJECT
public:
    explicit TimebargainM6_SettlementInfoVC(QWidget* parent = nullptr) : M6Trade_SettlementInfoVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_SettlementInfoVC* allocAndInitFromStoryboard();
};

// Differs from TimebargainM6_SettlementDeclarationView below: this is the page fetched by
// identifier, that one a view constructed directly.
class TimebargainM6_SettlementDeclarationVC : public M6Trade_SettlementDeclarationVC {
    Q_OBJECT
public:
    explicit TimebargainM6_SettlementDeclarationVC(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationVC(timebargainM6Profile(), parent)
    {
    }
    static TimebargainM6_SettlementDeclarationVC* allocAndInitFromStoryboard();
};

class TimebargainM6_WithDrawDeclarationVC : public M6Trade_WithDrawDeclarationVC {
    Q_OBJECT
public:
    explicit TimebargainM6_WithDrawDeclarationVC(QWidget* parent = nullptr)
        : M6Trade_WithDrawDeclarationVC(timebargainM6Profile(), parent)
    {
    }
    // The identifier behind this call is the class name itself, so renaming the class means
    // changing the string in both the lookup and the registration.
    static TimebargainM6_WithDrawDeclarationVC* allocAndInitFromStoryboard();
};

class TimebargainM6_DeclarationQueryVC : public M6Trade_DeclarationQueryVC {
    Q_OBJECT
public:
    explicit TimebargainM6_DeclarationQueryVC(QWidget* parent = nullptr)
        : M6Trade_DeclarationQueryVC(timebargainM6Profile(), parent)
    {
    }
    static TimebargainM6_DeclarationQueryVC* allocAndInitFromStoryboard();
};

// Inherits the template's constructors unchanged and so passes no profile of its own accord; code
// that needs the module's profile here cannot count on the constructor to supply it. The
// registered factory uses the form without arguments.
class TimebargainM6_BottomWindowVC : public M6Trade_BottomWindowVC {
    Q_OBJECT
public:
    using M6Trade_BottomWindowVC::M6Trade_BottomWindowVC;
    // Storyboard "TimebargainM6_BottomWindowStoryboard", identifier "TimebargainM6_BottomWindowVC".
    static TimebargainM6_BottomWindowVC* allocAndInitFromStoryboard();
};

// Not registered with a storyboard: code that needs it constructs it, normally with a parent
// widget, which then deletes it.
class TimebargainM6_DelistView : public M6Trade_DelistView {
    Q_OBJECT
public:
    explicit TimebargainM6_DelistView(QWidget* parent = nullptr) : M6Trade_DelistView(timebargainM6Profile(), parent) {}
};

class TimebargainM6_DelistAffirmView : public M6Trade_DelistAffirmView {
    Q_OBJECT
public:
    explicit TimebargainM6_DelistAffirmView(QWidget* parent = nullptr)
        : M6Trade_DelistAffirmView(timebargainM6Profile(), parent)
    {
    }
};

// The profile is fixed by the constructor, so a caller chooses only the parent and cannot build
// this view for another module by mistake.
class TimebargainM6_SettlementDeclarationView : public M6Trade_SettlementDeclarationView {
    Q_OBJECT
public:
    explicit TimebargainM6_SettlementDeclarationView(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationView(timebargainM6Profile(), parent)
    {
    }
};

class TimebargainM6_CommodityPropertyView : public M6Trade_CommodityPropertyView {
    Q_OBJECT
public:
    explicit TimebargainM6_CommodityPropertyView(QWidget* parent = nullptr)
        : M6Trade_CommodityPropertyView(timebargainM6Profile(), parent)
    {
    }
};

// A class of its own, so qobject_cast can tell it from the template's cell. The two names declared
// with using below are mere aliases: they are the template's types, carry no profile from this
// module and cannot be told apart from them at run time.
class TimebargainM6_CommodityPropertyCell : public M6Trade_CommodityPropertyCell {
    Q_OBJECT
public:
    explicit TimebargainM6_CommodityPropertyCell(QWidget* parent = nullptr)
        : M6Trade_CommodityPropertyCell(timebargainM6Profile(), parent)
    {
    }
};

using TimebargainM6_ShownCommodityPropertyCell = M6Trade_ShownCommodityPropertyCell;
using TimebargainM6_SettlementInfoCell = M6Trade_SettlementInfoCell;

// Registers the four pages under "TimebargainM6_SettlementDeclarationPage" and the bottom
// window under "TimebargainM6_BottomWindowStoryboard".
void registerTimebargainM6DeliveryScreens();

} // namespace qorv
