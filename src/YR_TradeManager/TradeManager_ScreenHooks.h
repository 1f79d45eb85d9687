#pragma once
// What the engine asks of trade management's screens. The screens register with the
// storyboards under their identifiers and implement the matching interface; the engine
// finds them by identifier and reaches them through these interfaces alone. While a
// screen is not registered the engine pushes nothing (and logs it).
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <functional>
#include <memory>

namespace qorv {

namespace TradeManagerScreens {
inline constexpr const char* kLogonStoryboard = "TradeManager_LogonStoryboard";
inline constexpr const char* kBindingStoryboard = "TradeManager_BindingStoryboard";
inline constexpr const char* kChangePassword = "TradeManager_LogonChangePasswordVC";
inline constexpr const char* kLogonList = "TradeManager_LogonListVC";
inline constexpr const char* kSelectMarketLogon = "TradeManager_SelectMarketLogonVC";
inline constexpr const char* kBindingOrLogon = "TradeManager_BindingOrLogonTraderVC";
} // namespace TradeManagerScreens

// The change-password screen a logon opens when the server demands new passwords. It
// calls returnChangePasswordBlock once the changes are made, with the new trade password
// (null when the trade password was not changed); the block finishes the logon on the
// GUI thread.
class TradeManager_LogonChangePasswordTaker {
public:
    using Completion = std::function<void(const QString& newTradePassword)>;
    virtual ~TradeManager_LogonChangePasswordTaker() = default;
    virtual void takeLogon(std::shared_ptr<LogonRepVO> logonRepVO, const TradeManager_CurrentTraderInfoVO& trader,
                           Completion returnChangePasswordBlock) = 0;
};

// The main trade page, first screen of the trade tab's root navigation once a trader is
// logged on.
class TradeManager_MainPageHooks {
public:
    virtual ~TradeManager_MainPageHooks() = default;
    virtual void initData() = 0;
    virtual void fundAmount() = 0;
    // Asks the user for another trader.
    virtual void moreTrader() = 0;
};

// The bind-or-logon screen, where the user types a trader's password.
class TradeManager_BindingOrLogonTaker {
public:
    virtual ~TradeManager_BindingOrLogonTaker() = default;
    virtual void setTrader(const TradeManager_BaseTraderInfoVO& trader, bool isLogon) = 0;
    // The protection password, for a bound trader whose stored password was refused: the
    // stored record is enciphered again with the password that logs on.
    virtual void setBindingPassword(const QString& protection) = 0;
};

} // namespace qorv
