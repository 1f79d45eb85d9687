#pragma once
// The quote M3 module's classes: each is the quote template's role under the module's
// profile, named as the module names it (the order screens in QuoteM3_TradeScreens.h, the
// query screens in QuoteM3_QueryScreens.h).
#include "QuoteM3/QuoteM3_BinaryRecords.h"
#include "QuoteM3/QuoteM3_MemoryData.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteM3/QuoteM3_Records.h"
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/QuoteTrade_Fund.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/QuoteTrade_TradeInterface.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class Quote_binaryQuotationThread : public QuoteTrade_QuotationThread {
    Q_OBJECT
public:
    Quote_binaryQuotationThread() : QuoteTrade_QuotationThread(quoteM3Profile(), Quote_MemoryData::GetInstance()) {}
};

class Quote_binarySysTimeThread : public QuoteTrade_TradeTimeThread {
    Q_OBJECT
public:
    Quote_binarySysTimeThread() : QuoteTrade_TradeTimeThread(quoteM3Profile(), Quote_MemoryData::GetInstance()) {}
};

class Quote_FirmQueryThread : public QuoteTrade_FirmQueryThread {
    Q_OBJECT
public:
    explicit Quote_FirmQueryThread(ResponseDelegate firmInfoVC)
        : QuoteTrade_FirmQueryThread(quoteM3Profile(), Quote_MemoryData::GetInstance(), std::move(firmInfoVC))
    {
    }
};

// Type 16: quotations changed since the time sent (0: all).
class Quote_BinaryQuotationResquestVO : public QuoteTrade_BinaryQuotationRequestVO {
public:
    Quote_BinaryQuotationResquestVO()
        : QuoteTrade_BinaryQuotationRequestVO(quoteM3Profile().module.className(QStringLiteral("BinaryQuotationResquestVO")),
                                              quoteM3Profile().codec, quoteM3Profile().quotationItemClass)
    {
    }
};
using Quote_BinaryQuotationResponseVO = QuoteTrade_BinaryQuotationResponseVO;
using BinaryCommodtityQuotaion = QuoteTrade_QuotationItem;

class Quote_ProcessErrorTool : public QuoteTrade_ProcessErrorTool {
public:
    Quote_ProcessErrorTool() : QuoteTrade_ProcessErrorTool(quoteM3Profile()) {}
};

using Quote_FormatColItemInfo_Tools = QuoteTrade_FormatColItemInfo_Tools;
using Quote_CalHoldingFloatPAndLTool = QuoteTrade_CalHoldingFloatPAndLTool;

class Quote_ValidatorRulesTool : public TradeValidatorRules, public QuoteTrade_TextFieldFilters {
public:
    // Six digits, a leading 0 allowed.
    static bool checkPostCode(const QString& text);
};

using Quote_SelectItemVO = SelectItem;

class Quote_SelectItemsTool : public QuoteTrade_SelectItemsTool {
public:
    Quote_SelectItemsTool() : QuoteTrade_SelectItemsTool(quoteM3Profile()) {}
};

class Quote_NSUserDefaultsTools : public QuoteTrade_NSUserDefaultsTools {
public:
    Quote_NSUserDefaultsTools() : QuoteTrade_NSUserDefaultsTools(quoteM3Profile()) {}
};

class QuoteFund : public QuoteTrade_Fund {
public:
    QuoteFund() : QuoteTrade_Fund(quoteM3Profile()) {}
};

class Quote_BaseVC : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    explicit Quote_BaseVC(QWidget* parent = nullptr) : QuoteTrade_BaseVC(quoteM3Profile(), parent) {}
};

class Quote_MainViewController : public QuoteTrade_MainViewController {
    Q_OBJECT
public:
    explicit Quote_MainViewController(QWidget* parent = nullptr)
        : QuoteTrade_MainViewController(quoteM3Profile(), parent)
    {
    }
};

class QuoteTrade : public QuoteTrade_TradeInterface {
public:
    QuoteTrade() : QuoteTrade_TradeInterface(quoteM3Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
