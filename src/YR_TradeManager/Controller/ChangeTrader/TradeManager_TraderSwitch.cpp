/*
 * Moves the main trade page from one trader to another. moreTrader opens the chooser or, when
 * there is nothing to choose between, the market choice; the chooser hands its pick to the page's
 * switchTrader. There a null pick only refreshes the page, a bound record is logged on in the
 * background and a history record goes to the password screen. The page's oldKey carries the
 * former trader's key across the background logon, so that a failed one can put that trader back.
 * Results of the worker are applied on the main queue, and only while the page still exists.
 */
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_TraderSwitch.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QPointer>

namespace qorv::TradeManager_TraderSwitch {

namespace {

constexpr auto memory = &TradeManager_MemoryData::getInstance;

void pushSelectMarketLogon(TradeManager_TradeMainPageVC* page)
{
    ViewController* logon = Storyboard::instantiate(QStringLiteral("TradeManager_LogonStoryboard"),
                                                    QStringLiteral("TradeManager_SelectMarketLogonVC"));
    // Without a navigation controller nothing would show the screen, so it is deleted here;
    // deleting null, when the storyboard made none, does nothing.
    if (logon && page->navigationController()) page->navigationController()->pushViewController(logon, true);
    else delete logon;
}

void relayOut(TradeManager_TradeMainPageVC* page)
{
    page->initData();
    page->fundAmount();
    // The trader now shown may have lost its session while another was watched: a new
    // check asks at once instead of after the old one's wait, so the logon-again alert
    // comes with the switch, not half a minute or more later.
    memory()->restartSessionCheck();
}

} // namespace

void moreTrader(TradeManager_TradeMainPageVC* page)
{
    // Zero or one history record leaves no choice to make; two or more open the chooser.
    if (TradeManager_MemoryDataCacheTools::getHistoryTradesArray().size() < 2) {
        pushSelectMarketLogon(page);
        return;
    }
    auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(Storyboard::instantiate(
        QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_ChangeTraderVC")));
    MainWindow* window = MainWindow::keyWindow();
    ViewController* presenter = window ? window->rootViewController() : nullptr;
    // A chooser made without a window to present it is deleted, as nothing else holds it yet.
    if (!chooser || !presenter) {
        delete chooser;
        return;
    }
    // The chooser may answer after the page is gone; the QPointer then reads null and the choice
    // is dropped.
    QPointer<TradeManager_TradeMainPageVC> weakPage(page);
    chooser->returnTraderBlock = [weakPage](const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader) {
        if (weakPage) weakPage->switchTrader(trader);
    };
    chooser->addNewTraderblock = [weakPage] {
        if (weakPage) pushSelectMarketLogon(weakPage);
    };
    page->setDefinesPresentationContext(true);
    // Presented over the current context, the page stays visible behind the chooser, dimmed by
    // black at alpha 102 of 255, which is 40 percent.
    chooser->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
    chooser->setBackgroundColor(QColor(0, 0, 0, 102));
    presenter->presentViewController(chooser, true);
}

void gotoLogon(TradeManager_TradeMainPageVC* page, const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader,
               const QString& bindingPassword)
{
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(Storyboard::instantiate(
        QStringLiteral("TradeManager_BindingStoryboard"), QStringLiteral("TradeManager_BindingOrLogonTraderVC")));
    if (!screen || !page->navigationController()) {
        delete screen;
        return;
    }
    // Set before the push, because the screen reads trader and isLogon in viewDidLoad to fill its
    // labels and pick its mode.
    screen->trader = trader;
    screen->isLogon = true;
    screen->bindingPassword = bindingPassword;
    page->navigationController()->pushViewController(screen, true);
}

void switchTrader(TradeManager_TradeMainPageVC* page, const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader)
{
    // Blanked first, so that the former trader's figures do not stand there as the new one's while
    // the logon runs.
    for (Label* l : {page->currentCapital, page->allProfit, page->profitLossRatio}) l->setText(QStringLiteral("--"));
    auto store = memory();
    // Saved before a logon can change the current trader; the failure branch finds the former
    // trader by this key.
    page->oldKey = store->currentTraderInfo()->getKey();
    QORV_LOG_INFO("trader的类型===%@", trader ? trader->fieldTable().className() : QStringLiteral("(null)"));
    if (!trader) {
        QORV_LOG_INFO("刷新账号%@", store->currentTraderInfo()->traderID);
        relayOut(page);
        return;
    }
    if (auto bound = std::dynamic_pointer_cast<TradeManager_BindingTraderInfoVO>(trader)) {
        page->showActivityIndicatorView();
        // Read before the worker starts and captured by value, so the logon uses the protection
        // password held when the switch began.
        const QString protection = store->bindingPassword();
        QPointer<TradeManager_TradeMainPageVC> weakPage(page);
        DispatchQueue::global().async([weakPage, bound, protection] {
            // Without the protection password, or with a record it does not open, the
            // silent logon fails like a refused one.
            const QString password = protection.isEmpty() ? QString() : bound->tradePassword(protection);
            TraderLogonOutcome outcome;
            // Stands only if logOn is not called: a null password then ends on the password
            // screen. Otherwise logOn's own outcome replaces it.
            outcome.refused = true;
            if (!password.isNull()) outcome = TradeManager_TraderLogon::logOn(bound->marketID, bound->traderID, password, false);
            MainQueue::post([weakPage, outcome, bound, protection] {
                if (!weakPage) return;
                weakPage->hideActivityIndicatorView();
                if (!outcome.islogonSuccess) {
                    auto s = memory();
                    // If the former trader is no longer found under the old key, the current
                    // trader stays as it is.
                    if (auto before = s->logonTrader(weakPage->oldKey)) s->setCurrentTraderInfo(*before);
                    QORV_LOG_INFO("刷新账号%@", s->currentTraderInfo()->traderID);
                }
                // Runs after success and failure alike and before the push below, so the page is
                // already refreshed when the password screen covers it.
                relayOut(weakPage);
                // A stored password that does not log on (changed elsewhere since it was
                // bound) leaves the trader where a trader who is not bound goes: the
                // password screen, which stores the password that works.
                if (!outcome.islogonSuccess && outcome.refused) gotoLogon(weakPage, bound, protection);
            });
        });
        return;
    }
    if (std::dynamic_pointer_cast<TradeManager_HistoryTraderInfoVO>(trader)) gotoLogon(page, trader);
}

} // namespace qorv::TradeManager_TraderSwitch
