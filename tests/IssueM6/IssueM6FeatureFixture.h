/*
 * Gives each test a filled session store and a shown window before its body starts. A test scripts
 * the servlet, puts a screen up with show, pumps events until the reply or an alert arrives, and
 * reads or presses that alert through the helpers. Teardown goes from the visible to the shared:
 * alerts, window, session, retired threads, then the replaced clock and probe.
 */
#pragma once
// What the issue module's feature screen tests share: a subscription servlet on loopback
// answering literal documents, the module's session on it, and a phone window with a
// navigation stack to push the screen under test on.
#include "IssueM6/IssueM6_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

namespace qorv::test {

inline const char* const kSubscribe = "/issue-frontend-subscribe/mobileHttpServlet";

// The rows go in as ready XML, without escaping, and an empty string gives a successful reply with
// an empty list.
inline QByteArray listReply(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

class IssueM6FeatureTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        IssueM6_Trade::registerScreens();
        IssueSaleSession s;
        s.marketID = QStringLiteral("11");
        s.marketName = QStringLiteral("示范市场");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 88;
        // The session keeps a bare pointer to the host, so the host must stay a fixture member and
        // not become a local of SetUp.
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSubscribe)));
        IssueM6_MemoryData::GetInstance()->refill(s);
        window = std::make_unique<MainWindow>();
        // The stack starts with an empty controller, so a screen under test is pushed above
        // something and can be popped. Nothing here deletes nav; use it only while the window
        // exists.
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->resize(390, 844);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        SessionStore::disposeProfile(issueM6Profile().module);
        RetiredThreads::reapAll();
        // SetUp installs no clock; this undoes one that a test may have set for itself.
        Clock::setCurrent(nullptr);
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // An empty result can mean no alert or an alert without a message, so wait with waitAlert
    // first.
    static QString alertText()
    {
        AlertController* top = AlertController::topAlert();
        return top ? top->message() : QString();
    }
    static bool waitAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000); }
    // A failed ASSERT leaves just this helper, and the calling test carries on.
    static void pressAlert(int index)
    {
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(index);
        settle();
    }
    QString text(const char* key) const { return issueM6Profile().module.bundle().localizedString(QLatin1String(key)); }

    ProtocolServlet servlet;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace qorv::test
