#pragma once
// What the bank M3 screen and entry tests share: a bank server on loopback answering by
// protocol with literal bodies, the demo trader's record, and a fixture with a shown main
// window that runs page operations on a worker as the bank card does.
#include "BankM3/YR_BankFundInterface.h"
#include "BankM3/YR_BankMemoryData.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/MainQueue.h"
#include "platform/TextCodec.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <thread>

#include <gtest/gtest.h>

namespace qorv::test {

inline QByteArray bankM3Reply(const QString& protocol, const QString& inner)
{
    return encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP>"
                                        "</DWIK_MOBILE>")
                             .arg(protocol, inner));
}

inline QString bankM3Result(const char* code, const QString& message = QString(), const QString& more = QString())
{
    return QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>")
        .arg(QString::fromLatin1(code), message, more);
}

// Answers each protocol with its body; a protocol without one gets a 404.
class BankM3Server {
public:
    BankM3Server()
    {
        answers[QStringLiteral("init_money_pwd")] = bankM3Result("0", QString(), QStringLiteral("<HAS_P>0</HAS_P>"));
        answers[QStringLiteral("change_funds_password")] = bankM3Result("0", QStringLiteral("修改成功"));
        server.setHandler([this](const RecordedRequest& r) {
            const QString body = decodeGB18030(r.body);
            QMutexLocker lock(&mutex);
            // The set is read before waiting: release() empties it meanwhile.
            QString heldProtocol;
            for (const QString& protocol : std::as_const(held))
                if (body.contains(QStringLiteral("name='%1'").arg(protocol))) heldProtocol = protocol;
            if (!heldProtocol.isNull()) {
                ++heldCount;
                while (held.contains(heldProtocol)) released.wait(&mutex);
            }
            FakeReply reply;
            reply.status = 404;
            for (auto it = answers.cbegin(); it != answers.cend(); ++it)
                if (body.contains(QStringLiteral("name='%1'").arg(it.key()))) {
                    reply.status = 200;
                    reply.body = bankM3Reply(it.key(), it.value());
                    reply.delayMs = delays.value(it.key());
                    reply.dropConnection = dropped.contains(it.key());
                    break;
                }
            return reply;
        });
    }
    ~BankM3Server() { release(); }
    // Requests of the protocol wait until release() (an answer still under way).
    void hold(const QString& protocol)
    {
        QMutexLocker lock(&mutex);
        held.insert(protocol);
    }
    void release()
    {
        QMutexLocker lock(&mutex);
        held.clear();
        released.wakeAll();
    }
    int heldSoFar()
    {
        QMutexLocker lock(&mutex);
        return heldCount;
    }
    void answer(const QString& protocol, const QString& body)
    {
        QMutexLocker lock(&mutex);
        answers[protocol] = body;
    }
    // Answers the protocol only after ms (a transfer still under way).
    void delay(const QString& protocol, int ms)
    {
        QMutexLocker lock(&mutex);
        delays[protocol] = ms;
    }
    QString url() const { return server.url(QStringLiteral("/bank-frontend/mobileHttpServlet")); }
    QStringList bodies() const
    {
        QStringList out;
        for (const auto& r : server.requests()) out << decodeGB18030(r.body);
        return out;
    }
    QString lastBody() const { return decodeGB18030(server.lastRequest().body); }

    QMutex mutex;
    QMap<QString, QString> answers;
    QMap<QString, int> delays;
    QSet<QString> dropped;   // protocols whose connection closes without an answer
    QSet<QString> held;
    QWaitCondition released;
    int heldCount = 0;
    FakeHttpServer server;
};

inline TraderVO bankM3Trader(const QString& id = QStringLiteral("T0101"))
{
    TraderVO t;
    t.marketID = QStringLiteral("3086");
    t.marketName = QStringLiteral("演示市场");
    t.traderID = id;
    t.sessionID = QStringLiteral("7731");
    t.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    return t;
}

class BankM3Test : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        YR_BankFundInterface::registerScreens();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        entry.logout();
        window.reset();
        settle();
        ModuleRegistry::reset();
        QorvTest::TearDown();
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Runs a page operation on a worker, as the bank card does, pumping the GUI thread.
    template <typename Op>
    ViewController* onWorker(Op op)
    {
        ViewController* screen = runOnWorker(op, 15000);
        settle();
        return screen;
    }
    // A session set up for the demo trader, the gate passed.
    void openSession()
    {
        ASSERT_TRUE(onWorker([&]() -> ViewController* {
            return entry.setMemoryDataByTraderVO(bankM3Trader(), bank.url(), &host) ? nav : nullptr;
        }));
    }
    // Shows a screen on the navigation stack.
    void push(ViewController* screen)
    {
        nav->pushViewController(screen, false);
        settle();
    }

    YR_BankFundInterface entry;
    RecordingHost host;
    BankM3Server bank;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace qorv::test
