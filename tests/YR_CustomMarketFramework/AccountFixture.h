#pragma once
// The platform account screens against a fake platform server: each protocol answered
// with a literal reply, every request's elements readable, the screen shown in a
// navigation controller of the key window.
#include "ShellFixture.h"
#include "support/ConsoleCapture.h"
#include "support/UiTestSupport.h"

#include "HttpTrade/QorvLog.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/TextCodec.h"
#include "platform/ui/NavigationController.h"

#include <QMap>
#include <QRegularExpression>

namespace qorv::test {

// A reply document of the platform server with the given RESULT content.
inline QByteArray platformReply(const QString& protocol, const QString& result)
{
    return encodeGB18030(QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='%1'>"
                                        "<RESULT>%2</RESULT></REP></DWIK_MOBILE>")
                             .arg(protocol, result));
}

inline QString elementOf(const QString& doc, const QString& name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype a = doc.indexOf(open);
    if (a < 0) return QString();
    const qsizetype b = doc.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), a);
    return doc.mid(a + open.size(), b - a - open.size());
}

class AccountTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        PlatformServerURL::set(server.url(QStringLiteral("/platform")));
        server.setHandler([this](const RecordedRequest& r) {
            FakeReply reply;
            const QString protocol = protocolOf(decodeGB18030(r.body));
            QMutexLocker lock(&answersMutex);
            reply.body = platformReply(protocol, answers.value(protocol, QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>未知</MESSAGE>")));
            return reply;
        });
    }

    // The RESULT content the fake server answers `protocol` with.
    void answer(const QString& protocol, const QString& result)
    {
        QMutexLocker lock(&answersMutex);
        answers.insert(protocol, result);
    }

    static QString protocolOf(const QString& doc)
    {
        const auto m = QRegularExpression(QStringLiteral("<REQ name='([^']*)'")).match(doc);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    QStringList protocolsSent() const
    {
        QStringList out;
        for (const RecordedRequest& r : server.requests()) out << protocolOf(decodeGB18030(r.body));
        return out;
    }
    // The last request document of a protocol (empty when none was sent).
    QString lastSent(const QString& protocol) const
    {
        QString found;
        for (const RecordedRequest& r : server.requests()) {
            const QString doc = decodeGB18030(r.body);
            if (protocolOf(doc) == protocol) found = doc;
        }
        return found;
    }

    template <typename Screen>
    Screen* show(Screen* screen)
    {
        window = new MainWindow;
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Focus moves (and editing ends) only in an active window.
        window->activateWindow();
        settle();
        return screen;
    }

    static void logOn(const QString& userID = QStringLiteral("u1"), const QString& phone = QStringLiteral("13800000001"))
    {
        auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
        user->userID = userID;
        user->pinsCode = QStringLiteral("UC-1");
        user->sessionID = QStringLiteral("4242");
        user->phone = phone;
        user->name = QStringLiteral("张三");
        CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    }

    // The message of the alert on top, or a null text when none is shown.
    static QString alertMessage()
    {
        AlertController* alert = AlertController::topAlert();
        return alert ? alert->message() : QString();
    }
    static void closeAlerts()
    {
        while (AlertController* alert = AlertController::topAlert()) {
            alert->pressAction(0);
            settle();
        }
    }
    // Waits for the posted reply of the send the last action made.
    static void replyHandled() { settle(); }

    QMutex answersMutex;
    QMap<QString, QString> answers;
    QPointer<NavigationController> nav;
};

} // namespace qorv::test
