#pragma once
// The application object of qorv-client: starts the reachability monitor, puts the
// welcome screen into the phone-sized window and hands over to it.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "platform/ui/MainWindow.h"

namespace qorv {

class NetworkMonitor;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // Launch: options, screens, window, welcome screen. Answers true; false only when the
    // command line cannot be read.
    bool didFinishLaunching(const QStringList& arguments, const QVariantMap& launchOptions = {});

    MainWindow* window() const { return window_; }
    NetworkMonitor* reachability() const { return reachability_; }

    // A local notification while the application runs: badge cleared, shown as a banner
    // by the notification manager.
    void didReceiveLocalNotification(const QVariantMap& userInfo, const QString& alertBody);
    void didReceiveRemoteNotification(const QVariantMap& payload);
    // No link is handled.
    bool applicationWithOpenURL(const QUrl& url) { Q_UNUSED(url); return false; }

    void applicationWillResignActive() {}
    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}
    void applicationDidBecomeActive() {}
    // The application is about to end (main() calls it once the event loop has returned):
    // the window is hidden first, then the services stop in order on the GUI thread,
    // quotation, trade management, then the modules, each joining its own threads, before
    // the process's statics go. Nothing is sent to any server. Safe to call twice.
    void applicationWillTerminate();

signals:
    // The main tab bar has run its start steps (the window shows the main page).
    void mainPageReady();

private:
    void hideWindow();
    void watchForMainPage();
    void mainPageStands();
    void saveScreenshot();

    QPointer<MainWindow> window_;
    NetworkMonitor* reachability_ = nullptr;
    QString screenshotPath_;
};

} // namespace qorv
