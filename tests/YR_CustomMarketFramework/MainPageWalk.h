#pragma once
// The trade main page as a walk of the whole client finds it in the trade tab's navigation:
// the page once its appearance is over (it logs every module out and asks the funds, as a
// trader who sees the page finds it done), and a card's button tapped there.
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace qorv::test::mainpagewalk {

inline TradeManager_TradeMainPageVC* mainPage(const NavigationController* tradeNav)
{
    return tradeNav ? qobject_cast<TradeManager_TradeMainPageVC*>(tradeNav->topViewController()) : nullptr;
}

// The page has appeared only once the navigation's posted end of the transition ran: a tap
// before it would start a module whose memory the page's appearance then logs out.
inline TradeManager_TradeMainPageVC* appearedMainPage(const NavigationController* tradeNav)
{
    EXPECT_TRUE(pumpUntil([tradeNav] {
        TradeManager_TradeMainPageVC* shown = mainPage(tradeNav);
        return shown && shown->isAppeared();
    }, 60000)) << "the main page never appeared";
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    return mainPage(tradeNav);
}

// On the market-select logon screen: the first market chosen, the trader's ID and password
// typed and 登录 tapped. False when there is no screen or no market to choose.
inline bool submitLogon(TradeManager_SelectMarketLogonVC* logon, const QString& traderID, const QString& password)
{
    const auto markets = TradeManager_MemoryData::getInstance()->allMarketInfoArray;
    if (!logon || markets.isEmpty()) return false;
    logon->loadViewIfNeeded();
    logon->chooseMarketFromList(markets.first());
    logon->traderIDTF->setText(traderID);
    logon->traderPWTF->setText(password);
    logon->logonBtnClick();
    return true;
}

// Taps the card's button with the tag on the appeared main page; the screen it pushes, or
// null (an alert instead, or nothing within a minute).
inline ViewController* openCard(NavigationController* tradeNav, TradeMainCard which, int tag)
{
    TradeManager_TradeMainPageVC* page = appearedMainPage(tradeNav);
    TradeManager_TradeMainCardView* card = page ? page->card(which) : nullptr;
    Button* button = card ? card->buttonWithTag(tag) : nullptr;
    EXPECT_TRUE(button) << "the page carries the card";
    if (!button) return nullptr;
    button->click();
    if (!pumpUntil([&] { return tradeNav->viewControllers().size() == 2 || AlertController::topAlert(); }, 60000))
        return nullptr;
    return tradeNav->viewControllers().size() == 2 ? tradeNav->topViewController() : nullptr;
}

} // namespace qorv::test::mainpagewalk
