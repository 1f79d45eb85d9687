/*
 * Gives the template's delivery roles this module's profile and type names, and leaves their
 * behaviour to the base classes. The types fall into two groups. The four pages are registered as
 * storyboard scenes and come from allocAndInitFromStoryboard(), while the views and the property
 * cell have no scene and are made through their constructors. No delivery type here is given a
 * session, only the profile.
 */
#pragma once
// The direct-sell module's delivery-declaration pages and views: the M6 trade template's
// delivery roles under the module's profile and names, on the module's delivery servlet.
#include "M6TradeTemplate/Delivery/M6Trade_DeclarationListVCs.h"
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementDeclarationVC.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementInfoVC.h"
#include "DirectSellM6/DirectSellM6_Profile.h"

namespace qorv {

// A new page of this kind needs three things kept in step: the class here, its
// allocAndInitFromStoryboard() and a line in registerDirectSellM6DeliveryScreens().
class DirectSellM6_SettlementInfoVC : public M6Trade_SettlementInfoVC {
    Q_OBJECT
public:
    explicit DirectSellM6_SettlementInfoVC(QWidget* parent = nullptr) : M6Trade_SettlementInfoVC(directSellM6Profile(), parent) {}
    static DirectSellM6_SettlementInfoVC* allocAndInitFromStoryboard();
};

// Not to be confused with DirectSellM6_SettlementDeclarationFrameVC, which is a separate class
// whose scene comes from the profile's settlementFrame and is registered by the trade interface.
class DirectSellM6_SettlementDeclarationVC : public M6Trade_SettlementDeclarationVC {
    Q_OBJECT
public:
    explicit DirectSellM6_SettlementDeclarationVC(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationVC(directSellM6Profile(), parent)
    {
    }
    static DirectSellM6_SettlementDeclarationVC* allocAndInitFromStoryboard();
};

class DirectSellM6_WithDrawDeclarationVC : public M6Trade_WithDrawDeclarationVC {
    Q_OBJECT
public:
    explicit DirectSellM6_WithDrawDeclarationVC(QWidget* parent = nullptr)
        : M6Trade_WithDrawDeclarationVC(directSellM6Profile(), parent)
    {
    }
    static DirectSellM6_WithDrawDeclarationVC* allocAndInitFromStoryboard();
};

// The static method returns a plain pointer made without a parent, so the caller has to place the
// page in a widget tree or delete it.
class DirectSellM6_DeclarationQueryVC : public M6Trade_DeclarationQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM6_DeclarationQueryVC(QWidget* parent = nullptr)
        : M6Trade_DeclarationQueryVC(directSellM6Profile(), parent)
    {
    }
    static DirectSellM6_DeclarationQueryVC* allocAndInitFromStoryboard();
};

// Has no storyboard scene, so it is made with new; a parent passed in then owns it by Qt's usual
// rule.
class DirectSellM6_DelistView : public M6Trade_DelistView {
    Q_OBJECT
public:
    explicit DirectSellM6_DelistView(QWidget* parent = nullptr) : M6Trade_DelistView(directSellM6Profile(), parent) {}
};

// Takes the same profile as the delist view, so both steps work under one module configuration.
class DirectSellM6_DelistAffirmView : public M6Trade_DelistAffirmView {
    Q_OBJECT
public:
    explicit DirectSellM6_DelistAffirmView(QWidget* parent = nullptr)
        : M6Trade_DelistAffirmView(directSellM6Profile(), parent)
    {
    }
};

// The view, as opposed to the page DirectSellM6_SettlementDeclarationVC: the names differ only in
// their ending, and just the page can be had from the storyboard.
class DirectSellM6_SettlementDeclarationView : public M6Trade_SettlementDeclarationView {
    Q_OBJECT
public:
    explicit DirectSellM6_SettlementDeclarationView(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationView(directSellM6Profile(), parent)
    {
    }
};

class DirectSellM6_CommodityPropertyView : public M6Trade_CommodityPropertyView {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityPropertyView(QWidget* parent = nullptr)
        : M6Trade_CommodityPropertyView(directSellM6Profile(), parent)
    {
    }
};

// Unlike the two cells aliased below, this one is a real subclass, because its base needs the
// profile in the constructor.
class DirectSellM6_CommodityPropertyCell : public M6Trade_CommodityPropertyCell {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityPropertyCell(QWidget* parent = nullptr)
        : M6Trade_CommodityPropertyCell(directSellM6Profile(), parent)
    {
    }
};

using DirectSellM6_ShownCommodityPropertyCell = M6Trade_ShownCommodityPropertyCell;
using DirectSellM6_SettlementInfoCell = M6Trade_SettlementInfoCell;

// Registers the four pages under "DirectSellM6_SettlementDeclarationPage" (the delist
// panel's bottom window is the module's, under "DirectSellM6_BottomWindowPage").
void registerDirectSellM6DeliveryScreens();

} // namespace qorv
