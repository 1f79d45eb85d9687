/*
 * Puts the module's screens and entry where the shell can find them, and makes the subscription
 * order screen for one commodity. The storyboards get factories, not finished screens, so a
 * container is built only when asked for. The order screen comes from the same storyboards, so
 * registerScreens has to run first for the real one to appear.
 */
#include "IssueM3/IssueM3_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

template <typename Container>
void registerIssueM3Container(int index)
{
    // The index is a position in the profile's table, so enum and table must keep one order: Query
    // is 1 and picks Issue_QueryMainViewController.
    const IssueSaleProfile::Screen& screen = issueM3Profile().containers.at(index).screen;
    Storyboard::registerScreen(screen.storyboard, screen.identifier, [] { return new Container; });
}

const QString kSubscribeOrderBoard = QStringLiteral("Issue_BillRegister");
const QString kSubscribeOrderScreen = QStringLiteral("Issue_IssueOrderVC");

} // namespace

void IssueTrade::registerScreens()
{
    linkIssueM3Records();
    registerIssueM3Container<Issue_TradeMainViewController>(IssueM3Containers::Trade);
    registerIssueM3Container<Issue_QueryMainViewController>(IssueM3Containers::Query);
    registerIssueM3Container<Issue_BillMainViewController>(IssueM3Containers::Bill);
    registerIssueM3TradeScreens();
    registerIssueM3BillScreens();
    registerIssueM3SubscriptionScreens();
    ModuleRegistry::registerEntry(std::make_shared<IssueTrade>());
}

ViewController* IssueTrade::getQuickIssueViewByOneOrderVO(const OneOrderVO& order, const QString&) const
{
    ViewController* screen = nullptr;
    // Qt widgets must be made on the main thread, and the block has to finish before the return
    // because it fills the local screen by reference.
    MainQueue::sync([&] {
        if (Storyboard::contains(kSubscribeOrderBoard, kSubscribeOrderScreen))
            screen = Storyboard::instantiate(kSubscribeOrderBoard, kSubscribeOrderScreen);
        // The subscription order screen comes with its own issue; until then its place
        // names the commodity it was asked for.
        else screen = new PlaceholderViewController(kSubscribeOrderScreen, order.commodityID);
        if (screen) screen->setProperty("commodityID", order.commodityID);
    });
    return screen;
}

} // namespace qorv
