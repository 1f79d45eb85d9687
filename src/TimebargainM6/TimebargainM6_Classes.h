/*
 * Ties the M6 template's classes to this module by handing timebargainM6Profile() to the base
 * constructors; all but TimebargainM6_ValidatorRules do so. Behaviour stays in the bases, while
 * the subclasses add a type of their own and, for some, a static function to obtain or register
 * instances. Those distinct types matter, because the lookups cast to them and give null for a
 * plain template object.
 */
#pragma once
// The time-bargain module's classes: each is the M6 trade template's role under the
// module's profile, named as the module names it.
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "M6TradeTemplate/M6Trade_TradeInterface.h"
#include "TimebargainM6/TimebargainM6_Profile.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

// Code that wants the current session should go through getInstance; constructing one directly
// gives a separate memory that the lookup by profile does not know from this constructor call
// alone.
class TimebargainM6_MemoryData : public M6Trade_MemoryData {
public:
    TimebargainM6_MemoryData() : M6Trade_MemoryData(timebargainM6Profile()) {}
    // The module's session singleton (a fresh one after the session ended).
    static std::shared_ptr<TimebargainM6_MemoryData> getInstance();
};

class TimebargainM6_SystemTimeThread : public M6Trade_SystemTimeThread {
    Q_OBJECT
public:
    // Takes the session as a weak pointer, so passing it in does not by itself keep an ended
    // session alive.
    explicit TimebargainM6_SystemTimeThread(std::weak_ptr<M6Trade_MemoryData> memory)
        : M6Trade_SystemTimeThread(timebargainM6Profile(), std::move(memory))
    {
    }
};

// Unlike the system time thread, it takes no memory from its creator: it looks up the module's
// session while being constructed, so the session current at that moment is the one passed on.
class TimebargainM6_CommodityQuotationThread : public M6Trade_CommodityQuotationThread {
    Q_OBJECT
public:
    TimebargainM6_CommodityQuotationThread()
        : M6Trade_CommodityQuotationThread(timebargainM6Profile(), TimebargainM6_MemoryData::getInstance())
    {
    }
};

class TimebargainM6_SystemTools : public M6Trade_SystemTools {
public:
    TimebargainM6_SystemTools() : M6Trade_SystemTools(timebargainM6Profile()) {}
};

class TimebargainM6_NSUserDefaultsTools : public M6Trade_NSUserDefaultsTools {
public:
    TimebargainM6_NSUserDefaultsTools() : M6Trade_NSUserDefaultsTools(timebargainM6Profile()) {}
};

using TimebargainM6_SelectItemVO = M6Trade_SelectItemVO;

class TimebargainM6_SelectItemsUtil : public M6Trade_SelectItemsUtil {
public:
    TimebargainM6_SelectItemsUtil() : M6Trade_SelectItemsUtil(timebargainM6Profile()) {}
};

// Adds nothing to the shared rules and needs no profile; it exists so that the module has a type
// of its own name.
class TimebargainM6_ValidatorRules : public TradeValidatorRules {};

class TimebargainM6_BaseVC : public M6Trade_BaseVC {
    Q_OBJECT
public:
    explicit TimebargainM6_BaseVC(QWidget* parent = nullptr) : M6Trade_BaseVC(timebargainM6Profile(), parent) {}
};

// Q_OBJECT gives the class its own meta-object, which the qobject_cast in
// allocAndInitFromStoryboard needs to tell it from its template base.
class TimebargainM6_CustomAlertVC : public M6Trade_CustomAlertVC {
    Q_OBJECT
public:
    explicit TimebargainM6_CustomAlertVC(QWidget* parent = nullptr) : M6Trade_CustomAlertVC(timebargainM6Profile(), parent) {}
    // Storyboard "TimebargainM6_CustomAlert", identifier "TimebargainM6_CustomAlertVC".
    static TimebargainM6_CustomAlertVC* allocAndInitFromStoryboard();
};

// A frame created with a parent is deleted by that parent, as usual in Qt; the registered factory
// passes none, so whoever receives the frame has to place or delete it.
class TimebargainM6_MainFrameVC : public M6Trade_MainFrameVC {
    Q_OBJECT
public:
    explicit TimebargainM6_MainFrameVC(QWidget* parent = nullptr) : M6Trade_MainFrameVC(timebargainM6Profile(), parent) {}
    static TimebargainM6_MainFrameVC* allocAndInitFromStoryboard();
};

class TimebargainM6_SettlementDeclarationFrameVC : public M6Trade_SettlementDeclarationFrameVC {
    Q_OBJECT
public:
    explicit TimebargainM6_SettlementDeclarationFrameVC(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationFrameVC(timebargainM6Profile(), parent)
    {
    }
    static TimebargainM6_SettlementDeclarationFrameVC* allocAndInitFromStoryboard();
};

// Needs no arguments, so registerScreens can create the instance it hands to the module registry,
// which shares ownership of it.
class TimebargainM6_TradeInterface : public M6Trade_TradeInterface {
public:
    TimebargainM6_TradeInterface() : M6Trade_TradeInterface(timebargainM6Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
