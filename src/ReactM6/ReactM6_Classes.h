/*
 * Binds the quote template's general classes to react, mostly through constructors that pass
 * reactM6Profile() to the base and add nothing else. The three threads also receive
 * ReactM6_MemoryData::GetInstance(), so they are given their data store here and not by the
 * caller. Some names are plain aliases, which makes the react name and the template name one and
 * the same type. Behaviour is therefore changed in the template or the profile, and a change in
 * the template reaches its other users too.
 */
#pragma once
// The react M6 module's classes: each is the quote template's role under the module's
// profile, named as the module names it. What only react has lives beside them
// (ReactM6_MemoryData.h, ReactM6_MainViewController.h, ReactM6_LogoTableViewController.h).
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/QuoteTrade_Fund.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/QuoteTrade_TradeInterface.h"
#include "ReactM6/ReactM6_BinaryRecords.h"
#include "ReactM6/ReactM6_MainViewController.h"
#include "ReactM6/ReactM6_MemoryData.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_Records.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class ReactM6_binaryQuotationThread : public QuoteTrade_QuotationThread {
    Q_OBJECT
public:
    ReactM6_binaryQuotationThread() : QuoteTrade_QuotationThread(reactM6Profile(), ReactM6_MemoryData::GetInstance()) {}
};

class ReactM6_binarySysTimeThread : public QuoteTrade_TradeTimeThread {
    Q_OBJECT
public:
    ReactM6_binarySysTimeThread() : QuoteTrade_TradeTimeThread(reactM6Profile(), ReactM6_MemoryData::GetInstance()) {}
};

// The delegate is taken by value and moved into the base, so a caller passing a named one keeps
// its own. The explicit keyword stops a delegate from turning into a thread unasked.
class ReactM6_FirmQueryThread : public QuoteTrade_FirmQueryThread {
    Q_OBJECT
public:
    explicit ReactM6_FirmQueryThread(ResponseDelegate firmInfoVC)
        : QuoteTrade_FirmQueryThread(reactM6Profile(), ReactM6_MemoryData::GetInstance(), std::move(firmInfoVC))
    {
    }
};

// Name, codec and item class come from one profile, so a change there reaches the request without
// an edit here.
class ReactM6_BinaryQuotationRequestVO : public QuoteTrade_BinaryQuotationRequestVO {
public:
    ReactM6_BinaryQuotationRequestVO()
        : QuoteTrade_BinaryQuotationRequestVO(reactM6Profile().module.className(QStringLiteral("BinaryQuotationRequestVO")),
                                              reactM6Profile().codec, reactM6Profile().quotationItemClass)
    {
    }
};
using ReactM6_BinaryQuotationResponseVO = QuoteTrade_BinaryQuotationResponseVO;
using ReactM6_BinaryM6CommodtityQuotaion = QuoteTrade_QuotationItem;

// Unlike the quotation request it passes no item class, only the name and the codec.
class ReactM6_BinaryTradeTimeRequestVO : public QuoteTrade_BinaryTradeTimeRequestVO {
public:
    ReactM6_BinaryTradeTimeRequestVO()
        : QuoteTrade_BinaryTradeTimeRequestVO(reactM6Profile().module.className(QStringLiteral("BinaryTradeTimeRequestVO")),
                                              reactM6Profile().codec)
    {
    }
};
using ReactM6_BinaryTradeTimeResponseVO = QuoteTrade_BinaryTradeTimeResponseVO;

class ReactM6_ProcessErrorTool : public QuoteTrade_ProcessErrorTool {
public:
    ReactM6_ProcessErrorTool() : QuoteTrade_ProcessErrorTool(reactM6Profile()) {}
};
using ReactM6_FormatColItemInfo_Tools = QuoteTrade_FormatColItemInfo_Tools;
using ReactM6_CalHoldingFloatPAndLTool = QuoteTrade_CalHoldingFloatPAndLTool;
// Joins two sets of checks in one object and adds no member; a function name found in both bases
// would be ambiguous when called through it.
class ReactM6_ValidatorRulesTool : public TradeValidatorRules, public QuoteTrade_TextFieldFilters {};
using ReactM6_SetViewTool = FilterPopup;
class ReactM6_SelectItemsTool : public QuoteTrade_SelectItemsTool {
public:
    ReactM6_SelectItemsTool() : QuoteTrade_SelectItemsTool(reactM6Profile()) {}
};

class ReactM6Fund : public QuoteTrade_Fund {
public:
    ReactM6Fund() : QuoteTrade_Fund(reactM6Profile()) {}
};

// Q_OBJECT gives the class its own meta-object, so qobject_cast can tell it from the template's
// base.
class ReactM6_BaseVC : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    explicit ReactM6_BaseVC(QWidget* parent = nullptr) : QuoteTrade_BaseVC(reactM6Profile(), parent) {}
};

// The constructor needs no arguments, which lets registerScreens build the entry with a bare
// make_shared.
class ReactM6Trade : public QuoteTrade_TradeInterface {
public:
    ReactM6Trade() : QuoteTrade_TradeInterface(reactM6Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
