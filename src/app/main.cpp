#include "platform/MainQueue.h"
#include "platform/SanitizerDefaults.h"
#include "platform/keyring/SecureStoreKeyring.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WebPage.h"

#include <QApplication>

#ifdef QORV_HAVE_SHELL
#include "YR_CustomMarketFramework/AppDelegate.h"
#else
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#endif

int main(int argc, char* argv[])
{
    qorv::WebPage::prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorv-client"));
    QApplication::setOrganizationName(QStringLiteral("quilvarhan"));
    // With the domain the log files carry the bundle identifier ("com.quilvarhan.qorv-client").
    QApplication::setOrganizationDomain(QStringLiteral("quilvarhan.com"));
    // The keyring answers over D-Bus and may be slow (an unlock prompt): it is asked once
    // here, before the first window, so that the GUI thread never waits on it later; the
    // store then works from the key in memory. A store left closed is told to the trader
    // in a banner once the window stands.
    qorv::SecureStoreKeyring::setNotice([](const QString& title, const QString& message) {
        qorv::MainQueue::post([title, message] { qorv::NotificationBanner::post(qorv::MainWindow::keyWindow(), title, message); });
    });
    qorv::SecureStoreKeyring::open();
#ifdef QORV_HAVE_SHELL
    qorv::AppDelegate delegate;
    if (!delegate.didFinishLaunching(QApplication::arguments())) return 1;
    const int code = app.exec();
    delegate.applicationWillTerminate();
    return code;
#else
    qorv::Fonts::installApplicationFont();
    qorv::MainWindow window;
    auto* home = new qorv::ViewController;
    home->setTitle(QApplication::applicationName());
    home->setBackgroundColor(qorv::Colors::white());
    window.setRootViewController(new qorv::NavigationController(home));
    window.makeKeyAndVisible();
    return app.exec();
#endif
}
