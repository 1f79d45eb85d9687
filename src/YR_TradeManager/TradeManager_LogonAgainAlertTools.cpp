#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTraderLogonTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_TraderLogonOffTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QWaitCondition>

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(key);
}

struct Background {
    QMutex mutex;
    QWaitCondition done;
    int running = 0;
};
Background& background()
{
    static Background b;
    return b;
}

// Runs work on a global queue, counted so tests can wait for it.
void runInBackground(std::function<void()> work)
{
    Background& b = background();
    {
        QMutexLocker lock(&b.mutex);
        ++b.running;
    }
    DispatchQueue::global().async([work = std::move(work)] {
        work();
        Background& b = background();
        QMutexLocker lock(&b.mutex);
        --b.running;
        b.done.wakeAll();
    });
}

// A lost session is answered by every pending request and poller of every open module,
// by trade management's own session check and by the next card tap, each on its own. The
// trader is asked once: while the alert is on screen, or the trader is logging on again
// from it (the bound trader's logon running, the bind-or-logon screen it opened still in
// the tab), further reports are only logged. GUI thread only.
struct Asking {
    QPointer<AlertController> alert;
    QPointer<ViewController> logonScreen;
    QPointer<NavigationController> logonRoot;
    // The trader chose to switch and picks another trader: the same loss, reported again
    // by the session check meanwhile, would rise over the chooser and take the tap meant
    // for a row.
    QPointer<ViewController> chooser;
    bool loggingOn = false;

    bool busy() const
    {
        if (alert && AlertController::presentedAlerts().contains(alert.data())) return true;
        if (loggingOn) return true;
        if (chooser && chooser->presentingViewController()) return true;
        return logonScreen && logonRoot && logonRoot->viewControllers().contains(logonScreen.data());
    }
};
Asking& asking()
{
    static Asking a;
    return a;
}

void cleanTradeMemoryData()
{
    if (auto facade = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock())
        facade->cleanTradeMemoryData();
    else ModuleRegistry::logoutAll();
}

TradeManager_MainPageHooks* mainPage(NavigationController* root)
{
    return root ? dynamic_cast<TradeManager_MainPageHooks*>(root->viewControllers().value(0)) : nullptr;
}

// A screen of trade management's storyboards, or nullptr (logged) while none is registered.
ViewController* screen(const char* storyboard, const char* identifier)
{
    const QString board = QString::fromLatin1(storyboard);
    const QString id = QString::fromLatin1(identifier);
    if (!Storyboard::contains(board, id)) {
        QORV_LOG_INFO("界面%@不可用", id);
        return nullptr;
    }
    return Storyboard::instantiate(board, id);
}

// The bind-or-logon screen for the account, where the trader types the password. A bound
// trader's protection password goes with it, so that the password that logs on replaces
// the stored one.
void openLogonScreen(const TradeManager_BaseTraderInfoVO& record, const QString& protection,
                     QPointer<NavigationController> root)
{
    ViewController* vc = screen(TradeManagerScreens::kBindingStoryboard, TradeManagerScreens::kBindingOrLogon);
    auto* taker = dynamic_cast<TradeManager_BindingOrLogonTaker*>(vc);
    if (!taker || !root) {
        delete vc;
        return;
    }
    taker->setTrader(record, true);
    if (!protection.isEmpty()) taker->setBindingPassword(protection);
    asking().logonScreen = vc;
    asking().logonRoot = root.data();
    root->pushViewController(vc, true);
    // The alert may have risen over another tab: the password is typed in the trade tab.
    if (TabBarController* tabs = root->tabBarController())
        tabs->setSelectedIndex(TradeManager_MemoryData::getInstance()->tradeManagerIndex);
}

void logonAgain(const QString& capturedKey, const TradeManager_BaseTraderInfoVO& captured, QPointer<NavigationController> root)
{
    cleanTradeMemoryData();
    auto store = TradeManager_MemoryData::getInstance();
    std::shared_ptr<TradeManager_BindingTraderInfoVO> bound;
    for (const auto& b : TradeManager_MemoryDataCacheTools::getBindingTradesArray()) {
        if (b && b->getKey() == capturedKey) {
            bound = b;
            break;
        }
    }
    if (bound) {
        const QString protection = store->bindingPassword();
        asking().loggingOn = true;
        runInBackground([bound, protection, root] {
            const QString password = bound->tradePassword(protection);
            bool success = false;
            // No stored password to try (the protection password not known, a damaged
            // record), or one the server refused (changed elsewhere): the trader types it.
            bool typeIt = password.isNull();
            if (!password.isNull()) {
                TradeManager_CheckTraderLogonTools tools;
                tools.memberID = bound->memberID;
                tools.chectTraderLogonWithMarketID(bound->marketID, bound->traderID, password, true);
                success = tools.islogonSuccess;
                typeIt = tools.isRefused;
            }
            MainQueue::post([success, typeIt, bound, protection, root] {
                asking().loggingOn = false;
                if (!success) {
                    QORV_LOG_INFO("＃＃登录失败＃＃");
                    if (typeIt) openLogonScreen(*bound, protection, root);
                    return;
                }
                if (!root) return;
                root->popToRootViewController(false);
                if (auto* page = mainPage(root)) {
                    page->initData();
                    page->fundAmount();
                }
            });
        });
        return;
    }

    // Not bound: the user types the password for the history trader of that account, or
    // for the captured trader itself when the history has lost it.
    TradeManager_BaseTraderInfoVO record;
    record.traderID = captured.traderID;
    record.memberID = captured.memberID;
    record.marketID = captured.marketID;
    const auto history = TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (*it && (*it)->getKey() == capturedKey) {
            record.traderID = (*it)->traderID;
            record.memberID = (*it)->memberID;
            record.marketID = (*it)->marketID;
            break;
        }
    }
    openLogonScreen(record, QString(), root);
}

void switchAccount(QPointer<NavigationController> root)
{
    cleanTradeMemoryData();
    if (!root) return;
    root->popToRootViewController(false);
    if (auto* page = mainPage(root)) page->moreTrader();
    MainWindow* window = MainWindow::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    asking().chooser = qobject_cast<TradeManager_ChangeTraderVC*>(top);
}

// The logon screen the tab falls back to: the list while the user has history traders.
void showLogonScreen(TraderManager_LogonRootNAV* root, const QString& userName)
{
    const bool history = QFileInfo::exists(TradeManager_WriteToFile::historyFilePath(userName)) &&
                         !TradeManager_WriteToFile::getHistoryTradersInformation().isEmpty();
    ViewController* vc = screen(TradeManagerScreens::kLogonStoryboard,
                                history ? TradeManagerScreens::kLogonList : TradeManagerScreens::kSelectMarketLogon);
    if (vc) root->setViewControllers({vc}, false);
    else root->clean();
}

void closeLogout(QPointer<TraderManager_LogonRootNAV> root)
{
    cleanTradeMemoryData();
    auto store = TradeManager_MemoryData::getInstance();
    const auto snapshot = store->logonTradersWithServerDic();
    // The log-offs block for as long as the servers take (up to the transport's time-out
    // each): they run off the GUI thread while an indicator holds the screen.
    QPointer<ProgressHUD> hud = ProgressHUD::showLoading(root ? static_cast<QWidget*>(root.data()) : nullptr);
    runInBackground([store, snapshot, root, hud] {
        for (const auto& trader : snapshot) TradeManager_TraderLogonOffTools::logonOffWithTrader(*trader);
        MainQueue::post([store, root, hud] {
            if (hud) hud->dismiss();
            store->removeAllLogonTraders();
            store->updateCurrentTraderInfo([](TradeManager_CurrentTraderInfoVO& c) { c.retMessage = QStringLiteral(""); });
            store->setBindingPassword(QString());
            store->stopThreads();
            if (root) showLogonScreen(root, store->userName);
        });
    });
}
} // namespace

void TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(const QString& message, const QString& traderID)
{
    Q_UNUSED(traderID);
    MainQueue::post([message] {
        // Confirmations still open on the lost session close first: the alert, and the
        // logon screens it leads to, are never covered by a card whose tap would send
        // on a session that is gone.
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        if (asking().busy()) {
            QORV_LOG_INFO("重新登录提示已在处理中：%@", message);
            return;
        }
        auto store = TradeManager_MemoryData::getInstance();
        const auto current = store->currentTraderInfo();
        const QString capturedKey = current->getKey();
        TradeManager_BaseTraderInfoVO captured;
        captured.traderID = current->traderID;
        captured.memberID = current->memberID;
        captured.marketID = current->marketID;
        QPointer<TraderManager_LogonRootNAV> root = TraderManager_LogonRootNAV::initRootNav();

        auto* alert = new AlertController(QStringLiteral("信息提示"), message);
        alert->setProperty(kLogonAgainAlertProperty, true);
        alert->addAction(text(QStringLiteral("logonAgain")), AlertAction::Style::Default,
                         [capturedKey, captured, root](AlertAction*) { logonAgain(capturedKey, captured, root.data()); });
        if (TradeManager_MemoryDataCacheTools::getHistoryTradesArray().size() >= 2 || !store->bindingPassword().isEmpty())
            alert->addAction(text(QStringLiteral("SwitchAccount")), AlertAction::Style::Default,
                             [root](AlertAction*) { switchAccount(root.data()); });
        alert->addAction(text(QStringLiteral("closeLogout")), AlertAction::Style::Cancel,
                         [root](AlertAction*) { closeLogout(root); });
        asking().alert = alert;
        AlertController::presentOnKeyWindow(alert, true);
    });
}

bool TradeManager_LogonAgainAlertTools::isAsking()
{
    return asking().busy();
}

void TradeManager_LogonAgainAlertTools::askingWith(AlertController* alert)
{
    asking().alert = alert;
}

void TradeManager_LogonAgainAlertTools::waitForBackgroundWork()
{
    Background& b = background();
    QMutexLocker lock(&b.mutex);
    while (b.running > 0) b.done.wait(&b.mutex);
}

} // namespace qorv
