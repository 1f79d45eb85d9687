/*
 * Fills the storyboard registry with a factory for each screen of the module, then adds the
 * module's trade entry. Storyboard and identifier names come from the turn-date profile or, for
 * the screens of the query menu, from the class name itself. The factories capture nothing and
 * make a new, parentless screen at each call, so no screen exists until one is asked for. The
 * gallery's frame entries call the registration as well, so it can run more than once in a
 * process.
 */
#include "YR_TurnDate/YR_TurnDate_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TurnDate/YR_TurnDate_LogonVC.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void YR_TurnDate_TradeInterface::registerScreens()
{
    const M3TradeProfile& p = turnDateProfile();
    // The name pair is the key a page is looked up by, so it must come from the same profile the
    // frame is built with.
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new YR_TurnDateMainTradeVC; });
    Storyboard::registerScreen(p.deliveryFrame.storyboard, p.deliveryFrame.identifier,
                               [] { return new YR_TurnDateMainQueryVC; });
    // The order pages and the withdraw page of the main frame, and the search they present.
    Storyboard::registerScreen(p.mainPages[0].screen.storyboard, p.mainPages[0].screen.identifier,
                               [] { return new YR_TurnDateBuyOrderVC; });
    // The position in mainPages decides the class: 0 buy, 1 sell, 2 withdraw, 3 the query page.
    // Reordering the profile's list without these lines would open the wrong page under a tab.
    Storyboard::registerScreen(p.mainPages[1].screen.storyboard, p.mainPages[1].screen.identifier,
                               [] { return new YR_TurnDateSellOrderVC; });
    Storyboard::registerScreen(p.mainPages[2].screen.storyboard, p.mainPages[2].screen.identifier,
                               [] { return new YR_TurnDateOrderCancelVC; });
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new YR_TurnDateSearchVC; });
    // The condition-order page (for a host) and the quick order panel.
    Storyboard::registerScreen(p.storyboard, QStringLiteral("YR_TurnDateConditionOrderVC"),
                               [] { return new YR_TurnDateConditionOrderVC; });
    Storyboard::registerScreen(p.quickPanel.storyboard, p.quickPanel.identifier,
                               [] { return new YR_TurnDateBuyAndSellInterfaceForQuotationVC; });
    // The query page and the screens its menu opens, each under its own storyboard; the
    // holding summary also under the name its screen goes by.
    Storyboard::registerScreen(p.mainPages[3].screen.storyboard, p.mainPages[3].screen.identifier,
                               [] { return new YR_TurnDateMainListsVC; });
    // Uses one name as both storyboard and identifier. The text is read as Latin-1, so names must
    // stay plain ASCII.
    const auto screen = [](const char* name, Storyboard::Factory make) {
        Storyboard::registerScreen(QLatin1String(name), QLatin1String(name), std::move(make));
    };
    screen("YR_TurnDateCommodityInfoQueryVC", [] { return new YR_TurnDateCommodityInfoQueryVC; });
    screen("YR_TurnDateFirmInfoQueryVC", [] { return new YR_TurnDateFirmInfoQueryVC; });
    screen("YR_TurnDateTradeQueryVC", [] { return new YR_TurnDateTradeQueryVC; });
    screen("YR_TurnDateOrderQueryVC", [] { return new YR_TurnDateOrderQueryVC; });
    screen("YR_TurnDateHoldingCollectQueryVC", [] { return new YR_TurnDateHoldingCollectQueryVC; });
    // Same class as the line above; both names have to stay registered for lookups by either to
    // work.
    screen("YR_TurnDateHoldingCollectQuery", [] { return new YR_TurnDateHoldingCollectQueryVC; });
    screen("YR_TurnDateHoldingDetailVC", [] { return new YR_TurnDateHoldingDetailVC; });
    screen("YR_TurnDateConditionOrderQueryVC", [] { return new YR_TurnDateConditionOrderQueryVC; });
    // The pages of the delivery-declaration frame.
    Storyboard::registerScreen(p.deliveryPages[0].screen.storyboard, p.deliveryPages[0].screen.identifier,
                               [] { return new YR_TurnDateDelayVC; });
    // deliveryPages is bound by position too: 0 declares, 1 withdraws, 2 queries.
    Storyboard::registerScreen(p.deliveryPages[1].screen.storyboard, p.deliveryPages[1].screen.identifier,
                               [] { return new YR_TurnDateDelayCancelVC; });
    Storyboard::registerScreen(p.deliveryPages[2].screen.storyboard, p.deliveryPages[2].screen.identifier,
                               [] { return new YR_TurnDateDelayQueryVC; });
    // The stand-alone logon: registered, reached by no menu.
    Storyboard::registerScreen(p.storyboard, QStringLiteral("YR_TurnDateLogonVC"), [] { return new YR_TurnDateLogonVC; });
    // The registry receives a shared pointer, so the entry outlives this call.
    ModuleRegistry::registerEntry(std::make_shared<YR_TurnDate_TradeInterface>());
}

} // namespace qorv
