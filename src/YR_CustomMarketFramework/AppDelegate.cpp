#include "YR_CustomMarketFramework/AppDelegate.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/View/CustomMarket_NotificationManager.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "Quotation/Quotation_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/SharedInstance.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NetworkMonitor.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"

#include <QCommandLineParser>
#include <QPixmap>
#include <cstdio>

namespace qorv {

AppDelegate::AppDelegate(QObject* parent) : QObject(parent) {}

AppDelegate::~AppDelegate()
{
    LocalNotifier::instance().setReceiver({});
    hideWindow();
    delete window_.data();
}

void AppDelegate::hideWindow()
{
    // As a window-manager close does: the screens see the window go while it is still
    // whole (a field that has the focus ends its editing, and may lay out its page), never
    // while it is being destroyed or after their module has gone.
    if (window_ && window_->isVisible()) window_->hide();
}

void AppDelegate::applicationWillTerminate()
{
    hideWindow();
    // Left to the process's exit, a service's last reference could go on one of its own
    // threads (a step holding it while the statics are torn down), and a thread cannot
    // join itself.
    Quotation_MemoryData::dispose();
    auto tradeManager = TradeManager_MemoryData::getInstance();
    tradeManager->stopThreads();
    tradeManager->joinStoppedThreads();
    tradeManager.reset();
    TradeManager_MemoryData::dispose();
    ModuleRegistry::logoutAll();
    // What is left holds no thread of its own; it goes here, still on the GUI thread.
    SharedInstances::disposeAll();
}

bool AppDelegate::didFinishLaunching(const QStringList& arguments, const QVariantMap& launchOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The trading client."));
    parser.addHelpOption();
    QCommandLineOption configUrl(QStringLiteral("config-url"), QStringLiteral("Address of the market-set configuration document."),
                                 QStringLiteral("URL"));
    QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(), QStringLiteral("FILE"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({configUrl, screenshot});
    if (!arguments.isEmpty() && !parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    // Every end the client takes by itself says why in the log.
    AppLifecycle::setQuitLogger([](int code, const QString& reason) {
        QORV_LOG_INFO("程序退出(%@): %@", QString::number(code), reason);
        QorvLog::flush();
    });
    if (parser.isSet(configUrl)) Settings::setValue(QLatin1String(SettingKeys::kConfigUrl), parser.value(configUrl));
    screenshotPath_ = parser.value(screenshot);

    // The reachability monitor lives as long as the application.
    reachability_ = &NetworkMonitor::instance();
    if (launchOptions.contains(QStringLiteral("UIApplicationLaunchOptionsRemoteNotificationKey")))
        didReceiveRemoteNotification(launchOptions.value(QStringLiteral("UIApplicationLaunchOptionsRemoteNotificationKey")).toMap());

    // Local notifications posted while the application runs come here.
    QPointer<AppDelegate> self(this);
    LocalNotifier::instance().setReceiver([self](const LocalNotification& n) {
        if (self) self->didReceiveLocalNotification(n.userInfo, n.alertBody);
    });
    registerCustomMarketScreens();
    window_ = new MainWindow;
    window_->setWindowTitle(QStringLiteral("qorv-client"));
    window_->setRootViewController(Storyboard::instantiateInitial(QStringLiteral("CustomMarket_WelcomeStoryboard")));
    window_->makeKeyAndVisible();
    watchForMainPage();
    return true;
}

void AppDelegate::watchForMainPage()
{
    // The main page stands when the tab bar that became the window's root has run its
    // start steps (it emits started() then); the welcome flow and the introduction
    // pages both end by making it the root.
    connect(window_, &MainWindow::rootViewControllerChanged, this, [this](ViewController* root) {
        auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(root);
        if (!tabBar) return;
        auto memory = CustomMarket_MemoryData::existingInstance();
        if (memory && memory->mainTabBarController == tabBar) {
            mainPageStands();
            return;
        }
        connect(tabBar, &CustomMarket_MainTabBarVC::started, this, &AppDelegate::mainPageStands, Qt::UniqueConnection);
    });
}

void AppDelegate::mainPageStands()
{
    emit mainPageReady();
    // Once what the start steps queued (the first tab's layout) has run: grab() paints
    // the window itself, so no wait for a frame is needed.
    if (!screenshotPath_.isEmpty()) MainQueue::post(this, [this] { saveScreenshot(); });
}

void AppDelegate::saveScreenshot()
{
    if (!window_) return;
    const bool saved = window_->grab().save(screenshotPath_);
    std::fprintf(saved ? stdout : stderr, "qorv-client: screenshot %s %s\n", saved ? "saved to" : "could not be saved to",
                 qPrintable(screenshotPath_));
    AppLifecycle::quit(saved ? 0 : 1, saved ? QStringLiteral("the screenshot was taken")
                                            : QStringLiteral("the screenshot could not be saved"));
}

void AppDelegate::didReceiveLocalNotification(const QVariantMap& userInfo, const QString& alertBody)
{
    AppLifecycle::setApplicationIconBadgeNumber(0);
    const QVariant title = userInfo.value(QStringLiteral("title"));
    CustomMarket_NotificationManager::notificationWithTitle(title.isValid() ? title.toString() : QString(), alertBody);
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap& payload)
{
    Q_UNUSED(payload);   // remote notifications are shown by the notification manager once it exists
}

} // namespace qorv
