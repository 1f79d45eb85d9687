/*
 * Puts a sale screen on a logged-on session without going through a logon: SetUp fills the
 * module's memory data straight from a session whose HttpTrade points at the servlet's
 * subscription path, then shows a window with a navigation stack. A test scripts its replies on
 * the servlet, pushes the screen with show, and reads back the request's elements, the alert and
 * the log. The network probe, clock, console sink and session store are set through static calls
 * and so outlast one test, which is why TearDown resets them.
 */
#pragma once
// What the sale module's subscription, allocation and custody screen tests share: a
// subscription servlet on loopback answering literal documents, the module's session on it,
// a phone window with a navigation stack to push the screen under test on, and the log.
#include "HttpTrade/QorvLog.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qorv::test {

inline const char* const kSaleSubscribe = "/sale-frontend-subscribe/mobileHttpServlet";

// The rows go in as they are, ready-made REC elements, under RETCODE 0; an empty string makes a
// successful reply with an empty list.
inline QByteArray saleListReply(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

class SaleM6FeatureTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The sink takes logMutex because lines need not arrive on the test's thread. It captures
        // this, so it has to be unset before the fixture goes.
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        SaleM6_Trade::registerScreens();
        IssueSaleSession s;
        s.marketID = QStringLiteral("21");
        s.marketName = QStringLiteral("挂牌市场");
        s.traderID = QStringLiteral("demo001");
        // Beyond 32 bits: SI carries all of it.
        s.sessionID = 5000000001LL;
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSaleSubscribe)));
        SaleM6_MemoryData::GetInstance()->refill(s);
        window = std::make_unique<MainWindow>();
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
        // Flushed while the sink is still set, so that lines waiting in the log don't reach a
        // later test's sink.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        SessionStore::disposeProfile(saleM6Profile().module);
        RetiredThreads::reapAll();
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
    // Flushes before locking: the sink locks the same non-recursive mutex, so a flush made with it
    // held would deadlock.
    QString logged()
    {
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }
    // The element names of the last request of the protocol, in wire order.
    QStringList sentElements(const QString& protocol) const
    {
        const QList<RecordedRequest> requests = servlet.server.requests();
        for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
            const QString body = QStringDecoder("GB18030").decode(it->body);
            const QString open = QStringLiteral("<REQ name='%1'>").arg(protocol);
            const qsizetype from = body.indexOf(open);
            if (from < 0) continue;
            const qsizetype to = body.indexOf(QStringLiteral("</REQ>"), from);
            const QString inner = body.mid(from + open.size(), to - from - open.size());
            QStringList names;
            // Closing tags begin with "</" and don't match, so "<U>a</U><C/>" gives U, C. A name
            // with a digit or a tag with attributes is left out.
            static const QRegularExpression tag(QStringLiteral("<([A-Za-z_]+)\\s*/?>"));
            for (auto m = tag.globalMatch(inner); m.hasNext();) names.append(m.next().captured(1));
            return names;
        }
        return {};
    }
    static QString alertText()
    {
        AlertController* top = AlertController::topAlert();
        return top ? top->message() : QString();
    }
    static bool waitAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000); }
    static void pressAlert(int index)
    {
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(index);
        settle();
    }
    QString text(const char* key) const { return saleM6Profile().module.bundle().localizedString(QLatin1String(key)); }

    ProtocolServlet servlet;
    // The session holds this object's address, so TearDown disposes the session while the host
    // still exists.
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
    QMutex logMutex;
    QString log;
};

} // namespace qorv::test
