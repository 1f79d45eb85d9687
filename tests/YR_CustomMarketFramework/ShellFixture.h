#pragma once
// A fresh shell for every test: no memory data, no facades, a network that is not
// restricted, application exit and links observed instead of carried out, and short
// timings so nothing waits for seconds.
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/UiTestSupport.h"

#include "Quotation/Quotation_MemoryData.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NetworkMonitor.h"

#include <QPointer>
#include <QUrl>

namespace qorv::test {

class ShellTest : public QorvTest {
protected:
    // Runs what the main queue holds, after what the account screens sent has been
    // answered (an answer may send again): their queries from their worker, their actions
    // from the platform dispatcher's own.
    static void settle()
    {
        for (;;) {
            while (!platformIdle(5)) pumpFor(5);
            test::settle();
            if (platformIdle(0)) return;
        }
    }
    static bool platformIdle(int ms)
    {
        if (!platformRequestQueue().waitForDone(ms)) return false;
        const std::shared_ptr<HttpTrade> dispatcher = CustomMarket_MemoryData::GetInstance()->quilvr_httpTrade;
        return !dispatcher
               || (dispatcher->communicateAsyncQueue().waitForDone(ms) && dispatcher->communicateActionQueue().waitForDone(ms));
    }

    void SetUp() override
    {
        QorvTest::SetUp();
        resetShell();
        AppLifecycle::reset();
        AppLifecycle::setQuitHandler([](int) {});
        AppLifecycle::setOpenURLHandler([this](const QUrl& url) {
            openedUrls.append(url);
            return true;
        });
        NetworkMonitor::instance().reset();
        registerCustomMarketScreens();
        auto& t = CustomMarket_WelcomeViewController::timing();
        t.fetchTimeoutMs = 5000;
        t.noNetworkTipDelayMs = 10;
        t.promptDelayMs = 10;
        t.adSecondMs = 10;
        CustomMarket_SystemTools::setExitAnimationMs(0);
    }

    void TearDown() override
    {
        for (AlertController* alert : AlertController::presentedAlerts()) alert->dismissViewController(false);
        delete window.data();
        pumpFor(20);
        resetShell();
        AppLifecycle::reset();
        NetworkMonitor::instance().reset();
        CustomMarket_WelcomeViewController::timing() = CustomMarket_WelcomeViewController::Timing{};
        CustomMarket_SystemTools::setExitAnimationMs(1000);
        QorvTest::TearDown();
    }

    static void resetShell()
    {
        CustomMarket_MemoryData::cleanInstance();
        PlatformServerURL::set(QString());
        TradeManager_MemoryData::dispose();
        Quotation_MemoryData::dispose();
        CustomMarket_BundleInfo::overrideBuildNumber(QString());
    }

    // Serves a hand-written configuration document (UTF-8 text, sent as GB18030).
    void serveDocument(const QString& json, int delayMs = 0)
    {
        FakeReply reply;
        reply.body = encodeGB18030(json);
        reply.contentType = QStringLiteral("text/html");
        reply.delayMs = delayMs;
        server.setReply(QStringLiteral("/web/com.html"), reply);
        Settings::setValue(QLatin1String(SettingKeys::kConfigUrl), server.url(QStringLiteral("/web/com.html")));
    }

    // The welcome screen as the window's root, as at launch.
    CustomMarket_WelcomeViewController* startWelcome()
    {
        window = new MainWindow;
        auto* welcome = new CustomMarket_WelcomeViewController;
        window->setRootViewController(welcome);
        window->makeKeyAndVisible();
        return welcome;
    }

    bool reachMainPage(int timeoutMs = 5000)
    {
        return pumpUntil([] {
            auto memory = CustomMarket_MemoryData::existingInstance();
            return memory && memory->mainTabBarController;
        }, timeoutMs);
    }

    static QString configRequests(const FakeHttpServer& s)
    {
        return QString::number(s.requestCount());
    }

    FakeHttpServer server;
    QPointer<MainWindow> window;
    QList<QUrl> openedUrls;
};

// A document with one M6 market, trade modes "1" and "4", two servers, a quotation
// server and the update record; `extra` is spliced into the top-level object.
inline QString standardDocument(const QString& upload = QStringLiteral(
                                    R"("iOSUPLOAD":{"NAME":"1.0","UPID":"100","UPURL":"http://127.0.0.1:1/dl","IDFORCE":"N"},)"),
                                const QString& retCode = QStringLiteral("0"))
{
    return QStringLiteral(R"({"RESULTS":{"RETCODE":"%1","MESSAGE":"配置读取失败","TRADEURL":"http://127.0.0.1:1/platform",
"ID":"3086","NAME":"测试市场","ST":"1","SORT":"1","LOGO":"logo.png","ISSHOW":"Y","AURL":"http://127.0.0.1:1/open",
"HQI":"4|41","HQI_M6":"4|61","M6":"Y","FILESERVER":"http://127.0.0.1:1/file/","DS":"http://127.0.0.1:1/ds",
"IS":"http://127.0.0.1:1/news","WEBSITE":"w","COPYRIGHT":"c","CUSTPHONE":"p","MAIL":"m","PUBLISHDATE":"d"},
"MRESULTLIST":[{"TRADEMODELID":"1","NAME":"发行","ICOURL":"i1","MODULEID":"1"},{"TRADEMODELID":"4","NAME":"订单","ICOURL":"i4","MODULEID":"4"}],
"SRESULTLIST":[{"TRADEMODELID":"4","TRADENAME":"订单一","TRADEURL":"http://127.0.0.1:1/t4a"},{"TRADEMODELID":"1","TRADENAME":"发行一","TRADEURL":"http://127.0.0.1:1/t1"}],
"QRESULTLIST":{"IP":"127.0.0.1","NAME":"行情","SOCKETPORT":"1","HTTPPORT":"1","SCHEME":"http"},
%2"OPENBANKLIST":[{"BANKNAME":"测试银行"}]})")
        .arg(retCode, upload);
}

} // namespace qorv::test
