/*
 * Binds the quote template's generic classes to one module by passing quoteM6Profile() to their
 * constructors, so the classes here add almost no behaviour. What is particular to the module
 * comes in through the profile, and a change in a template class reaches this module too. The
 * threads also take the session store from QuoteM6_MemoryData. Template types that need no profile
 * are plain aliases, while the widget and thread roles get classes of their own, so that Q_OBJECT
 * gives each its own class name at run time. QuoteM6Trade::registerScreens makes the screens
 * reachable.
 */
#pragma once
// The quote M6 module's classes: each is the quote template's role under the module's
// profile, named as the module names it.
#include "QuoteM6/QuoteM6_Profile.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/QuoteTrade_Fund.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/QuoteTrade_TradeInterface.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

// The module's session store (one per process, a fresh one after logout).
class QuoteM6_MemoryData {
public:
    // Ask again rather than hold on to the result: a shared_ptr kept across a logout still points
    // at the old store, while this call returns the fresh one.
    static std::shared_ptr<QuoteTrade_MemoryData> GetInstance()
    {
        return QuoteTrade_MemoryData::forProfile(quoteM6Profile());
    }
};

class QuoteM6_binaryQuotationThread : public QuoteTrade_QuotationThread {
    Q_OBJECT
public:
    // The store is looked up when the thread object is constructed, not when it runs, so an object
    // made before a logout was given the store of that session.
    QuoteM6_binaryQuotationThread() : QuoteTrade_QuotationThread(quoteM6Profile(), QuoteM6_MemoryData::GetInstance()) {}
};

class QuoteM6_binarySysTimeThread : public QuoteTrade_TradeTimeThread {
    Q_OBJECT
public:
    // Although the class name says SysTime, the base is the template's trade-time thread. It gets
    // the same store as the quotation thread as long as both are made within one session.
    QuoteM6_binarySysTimeThread() : QuoteTrade_TradeTimeThread(quoteM6Profile(), QuoteM6_MemoryData::GetInstance()) {}
};

class QuoteM6_FirmQueryThread : public QuoteTrade_FirmQueryThread {
    Q_OBJECT
public:
    // The delegate comes in by value and is moved on to the base, so a caller can pass a temporary
    // or keep its own copy.
    explicit QuoteM6_FirmQueryThread(ResponseDelegate firmInfoVC)
        : QuoteTrade_FirmQueryThread(quoteM6Profile(), QuoteM6_MemoryData::GetInstance(), std::move(firmInfoVC))
    {
    }
};

class QuoteM6_BinaryQuotationResquestVO : public QuoteTrade_BinaryQuotationRequestVO {
public:
    // The text given to className is this class's name without its QuoteM6_ prefix, letter for
    // letter, so a rename has to touch both. The quotation item class goes along with the codec,
    // which the trade-time request below does without.
    QuoteM6_BinaryQuotationResquestVO()
        : QuoteTrade_BinaryQuotationRequestVO(quoteM6Profile().module.className(QStringLiteral("BinaryQuotationResquestVO")),
                                              quoteM6Profile().codec, quoteM6Profile().quotationItemClass)
    {
    }
};
using QuoteM6_BinaryQuotationResponseVO = QuoteTrade_BinaryQuotationResponseVO;
using BinaryM6CommodtityQuotaion = QuoteTrade_QuotationItem;

class QuoteM6_BinaryTradeTimeRequestVO : public QuoteTrade_BinaryTradeTimeRequestVO {
public:
    QuoteM6_BinaryTradeTimeRequestVO()
        : QuoteTrade_BinaryTradeTimeRequestVO(quoteM6Profile().module.className(QStringLiteral("BinaryTradeTimeRequestVO")),
                                              quoteM6Profile().codec)
    {
    }
};
using QuoteM6_BinaryTradeTimeResponseVO = QuoteTrade_BinaryTradeTimeResponseVO;

class QuoteM6_ProcessErrorTool : public QuoteTrade_ProcessErrorTool {
public:
    QuoteM6_ProcessErrorTool() : QuoteTrade_ProcessErrorTool(quoteM6Profile()) {}
};

using QuoteM6_FormatColItemInfo_Tools = QuoteTrade_FormatColItemInfo_Tools;
using QuoteM6_CalHoldingFloatPAndLTool = QuoteTrade_CalHoldingFloatPAndLTool;

// Joins two sets of helpers under one name and adds nothing itself. With two bases, a member name
// found in both would make an unqualified call through this class ambiguous.
class QuoteM6_ValidatorRulesTool : public TradeValidatorRules, public QuoteTrade_TextFieldFilters {};

using QuoteM6_SelectItemVO = SelectItem;
using QuoteM6_SetViewTool = FilterPopup;

class QuoteM6_SelectItemsTool : public QuoteTrade_SelectItemsTool {
public:
    // A class rather than an alias, because the base has to be given the profile; callers can then
    // create the tool without naming it.
    QuoteM6_SelectItemsTool() : QuoteTrade_SelectItemsTool(quoteM6Profile()) {}
};

class QuoteM6_NSUserDefaultsTools : public QuoteTrade_NSUserDefaultsTools {
public:
    // The gallery sets flags through a temporary of this class, so what is written has to live
    // outside the object. A value kept in a member added here would be lost with the temporary.
    QuoteM6_NSUserDefaultsTools() : QuoteTrade_NSUserDefaultsTools(quoteM6Profile()) {}
};

class QuoteM6Fund : public QuoteTrade_Fund {
public:
    QuoteM6Fund() : QuoteTrade_Fund(quoteM6Profile()) {}
};

// The screens below derive from their own template roles and not from this class, so an override
// placed here would reach none of them.
class QuoteM6_BaseVC : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    explicit QuoteM6_BaseVC(QWidget* parent = nullptr) : QuoteTrade_BaseVC(quoteM6Profile(), parent) {}
};

class QuoteM6_MainViewController : public QuoteTrade_MainViewController {
    Q_OBJECT
public:
    // The parent defaults to null because the storyboard factories make screens without one. Once
    // a Qt parent is set, it deletes the screen along with itself.
    explicit QuoteM6_MainViewController(QWidget* parent = nullptr)
        : QuoteTrade_MainViewController(quoteM6Profile(), parent)
    {
    }
};

// ---- order entry
class QuoteM6_SJJC_ViewController : public QuoteTrade_SJJC_ViewController {
    Q_OBJECT
public:
    explicit QuoteM6_SJJC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_SJJC_ViewController(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_SJJC_OrderCell : public QuoteTrade_SJJC_OrderCell {
    Q_OBJECT
public:
    explicit QuoteM6_SJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_SJJC_OrderCell(quoteM6Profile(), parent) {}
};

class QuoteM6_SJJC_HoldingCell : public QuoteTrade_HoldingCell {
    Q_OBJECT
public:
    // The base is told the class name as text, so the string has to follow if the class is
    // renamed.
    explicit QuoteM6_SJJC_HoldingCell(QWidget* parent = nullptr)
        : QuoteTrade_HoldingCell(quoteM6Profile(), QStringLiteral("QuoteM6_SJJC_HoldingCell"), parent)
    {
    }
};

// The close panel of a holding detail (by its holding number).
class QuoteM6_SJPC_OrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    // The strategy is built before the panel's base is constructed, so it can use the detail and
    // the profile but nothing of the panel. As the parent has a default, explicit is what keeps a
    // holding detail from converting to a panel by itself.
    explicit QuoteM6_SJPC_OrderView(const QuoteTrade_HoldingDetailsInfo& detail, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(quoteM6Profile(), Strategy::detail(quoteM6Profile(), detail), parent)
    {
    }
};

// The close panel of a holdings-summary row (by commodity and side).
class QuoteM6_SJPC_HoldingOrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    // Same panel base as above with Strategy::summary in place of Strategy::detail: the two ways
    // of closing differ in the strategy, not in the widget class.
    explicit QuoteM6_SJPC_HoldingOrderView(const QuoteTrade_HoldingInfo& row, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(quoteM6Profile(), Strategy::summary(quoteM6Profile(), row), parent)
    {
    }
};

class QuoteM6_ZJJC_ViewController : public QuoteTrade_ZJJC_ViewController {
    Q_OBJECT
public:
    explicit QuoteM6_ZJJC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_ZJJC_ViewController(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_ZJJC_OrderCell : public QuoteTrade_ZJJC_OrderCell {
    Q_OBJECT
public:
    explicit QuoteM6_ZJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_ZJJC_OrderCell(quoteM6Profile(), parent) {}
};

// The stop-loss and take-profit panel of a holding detail.
class QuoteM6_ZDPC_OrderView : public QuoteTrade_StopPanel {
    Q_OBJECT
public:
    // Unlike the close panels, this constructor takes no holding, so which one the panel works on
    // is not settled by creating it.
    explicit QuoteM6_ZDPC_OrderView(QWidget* parent = nullptr) : QuoteTrade_StopPanel(quoteM6Profile(), parent) {}
};

class QuoteM6_ZDPC_ViewController : public QuoteTrade_ZDPC_ViewController {
    Q_OBJECT
public:
    explicit QuoteM6_ZDPC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_ZDPC_ViewController(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_ZDPC_HoldingCell : public QuoteTrade_ZDPC_HoldingCell {
    Q_OBJECT
public:
    explicit QuoteM6_ZDPC_HoldingCell(QWidget* parent = nullptr) : QuoteTrade_ZDPC_HoldingCell(quoteM6Profile(), parent) {}
};

class QuoteM6_OrderCancelVC : public QuoteTrade_OrderCancelVC {
    Q_OBJECT
public:
    explicit QuoteM6_OrderCancelVC(QWidget* parent = nullptr) : QuoteTrade_OrderCancelVC(quoteM6Profile(), parent) {}
};

class QuoteM6_OrderCancelCell : public QuoteTrade_OrderCancelCell {
    Q_OBJECT
public:
    explicit QuoteM6_OrderCancelCell(QWidget* parent = nullptr) : QuoteTrade_OrderCancelCell(quoteM6Profile(), parent) {}
};

class QuoteM6_OneOrderViewController : public QuoteTrade_OneOrderViewController {
    Q_OBJECT
public:
    // Reached through the profile's quickOrder pair and not through a main tab.
    explicit QuoteM6_OneOrderViewController(QWidget* parent = nullptr)
        : QuoteTrade_OneOrderViewController(quoteM6Profile(), parent)
    {
    }
};

// ---- queries
class QueryM6_EnquiryViewController : public QuoteTrade_EnquiryViewController {
    Q_OBJECT
public:
    // The prefix is QueryM6_ and not QuoteM6_, so a search for the module's usual prefix misses
    // this class. It is registered as the fifth main tab.
    explicit QueryM6_EnquiryViewController(QWidget* parent = nullptr)
        : QuoteTrade_EnquiryViewController(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_FirmInfoVC : public QuoteTrade_FirmInfoVC {
    Q_OBJECT
public:
    explicit QuoteM6_FirmInfoVC(QWidget* parent = nullptr) : QuoteTrade_FirmInfoVC(quoteM6Profile(), parent) {}
};

class QuoteM6_HoldingQueryVC : public QuoteTrade_HoldingQueryVC {
    Q_OBJECT
public:
    explicit QuoteM6_HoldingQueryVC(QWidget* parent = nullptr) : QuoteTrade_HoldingQueryVC(quoteM6Profile(), parent) {}
};

class QuoteM6_HoldingTableviewCell : public QuoteTrade_HoldingTableviewCell {
    Q_OBJECT
public:
    explicit QuoteM6_HoldingTableviewCell(QWidget* parent = nullptr)
        : QuoteTrade_HoldingTableviewCell(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_OrderQueryVC : public QuoteTrade_OrderQueryVC {
    Q_OBJECT
public:
    explicit QuoteM6_OrderQueryVC(QWidget* parent = nullptr) : QuoteTrade_OrderQueryVC(quoteM6Profile(), parent) {}
};

class QuoteM6_TradeQueryVC : public QuoteTrade_TradeQueryVC {
    Q_OBJECT
public:
    explicit QuoteM6_TradeQueryVC(QWidget* parent = nullptr) : QuoteTrade_TradeQueryVC(quoteM6Profile(), parent) {}
};

class QuoteM6_QueryCommodityVC : public QuoteTrade_QueryCommodityVC {
    Q_OBJECT
public:
    explicit QuoteM6_QueryCommodityVC(QWidget* parent = nullptr)
        : QuoteTrade_QueryCommodityVC(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_HoldingDetailsQueryVC : public QuoteTrade_HoldingDetailsQueryVC {
    Q_OBJECT
public:
    // In the gallery this screen is fed the same parsed reply as the designated-close tab, and
    // both open a panel by holding number and not by row.
    explicit QuoteM6_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : QuoteTrade_HoldingDetailsQueryVC(quoteM6Profile(), parent)
    {
    }
};

class QuoteM6_SearchViewController : public QuoteTrade_SearchViewController {
    Q_OBJECT
public:
    explicit QuoteM6_SearchViewController(QWidget* parent = nullptr)
        : QuoteTrade_SearchViewController(quoteM6Profile(), parent)
    {
    }
};

// The module's entry for the registry. registerScreens is static because it makes the instance
// itself and hands it over in a shared_ptr, so the shell needs no object to begin with.
class QuoteM6Trade : public QuoteTrade_TradeInterface {
public:
    QuoteM6Trade() : QuoteTrade_TradeInterface(quoteM6Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
