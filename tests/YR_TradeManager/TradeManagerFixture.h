#pragma once
// What the engine tests of trade management share: literal replies of the trade and
// platform servers, reading what a request carried, and a store set up for one market
// whose modes each run on one server of a fake trade server.
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "platform/ui/AlertController.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/UiTestSupport.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace qorv::test {

inline QByteArray xml(const char* protocol, const QByteArray& result, const QByteArray& list = QByteArray())
{
    return "<DWIK_MOBILE><REP name='" + QByteArray(protocol) + "'><RESULT>" + result + "</RESULT>" + list +
           "</REP></DWIK_MOBILE>";
}

inline QByteArray coded(const char* protocol, qint64 code, const char* message = "", const QByteArray& more = {})
{
    return xml(protocol, "<RETCODE>" + QByteArray::number(code) + "</RETCODE><MESSAGE>" + QByteArray(message) +
                             "</MESSAGE>" + more);
}

inline FakeReply reply(const QByteArray& body)
{
    // Servers write GB18030; the literals here are UTF-8.
    FakeReply r;
    r.body = encodeGB18030(QString::fromUtf8(body));
    return r;
}

// The protocol a request names.
inline QString protocolOf(const RecordedRequest& r)
{
    return QRegularExpression(QStringLiteral("<REQ name='([^']+)'")).match(QString::fromLatin1(r.body)).captured(1);
}

// An element's text in a request; null when absent.
inline QString element(const RecordedRequest& r, const char* name)
{
    const QString n = QString::fromLatin1(name);
    const auto m = QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(n)).match(decodeGB18030(r.body));
    return m.hasMatch() ? m.captured(1) : QString();
}

inline QList<RecordedRequest> requestsOf(const FakeHttpServer& server, const char* protocol)
{
    QList<RecordedRequest> out;
    for (const auto& r : server.requests())
        if (protocolOf(r) == QLatin1String(protocol)) out << r;
    return out;
}

// The main trade page as the engine reaches it: it records what it was asked.
class FakeMainPage : public ViewController, public TradeManager_MainPageHooks {
public:
    void initData() override { calls << QStringLiteral("initData"); }
    void fundAmount() override { calls << QStringLiteral("fundAmount"); }
    void moreTrader() override { calls << QStringLiteral("moreTrader"); }
    QStringList calls;
};

class TradeManagerEngineTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Polling threads only where a test installs them.
        TradeManager_MemoryData::setThreadFactories({}, {});
        // The first server of every list, so the paths asked are known.
        setTradeServerRandomIndex([](qsizetype) { return qsizetype(0); });
        clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(23, 30), QTimeZone::utc()));
        Clock::setCurrent(clock);
    }
    void TearDown() override
    {
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        auto store = TradeManager_MemoryData::getInstance();
        store->stopThreads();
        store->joinStoppedThreads();
        TradeManager_MemoryData::dispose();
        closeAlerts();
        setTradeServerRandomIndex({});
        TradeManager_MemoryData::setThreadFactories({}, {});
        QorvTest::TearDown();
    }

    static void closeAlerts()
    {
        qDeleteAll(AlertController::presentedAlerts());
        settle();
    }
    static QString alertMessage()
    {
        AlertController* a = AlertController::topAlert();
        return a ? a->message() : QString();
    }

    // Market 3087 (member 3086) whose platform runs the given modes, each on one server at
    // "/m<mode>" of the fake trade server.
    void market(bool isM6, const QStringList& modes)
    {
        auto store = TradeManager_MemoryData::getInstance();
        auto m = std::make_shared<MarketVO>();
        m->marketID = QStringLiteral("3087");
        m->isM6 = isM6 ? QStringLiteral("Y") : QStringLiteral("N");
        store->allMarketInfoArray = {m};
        store->MEMBERID = QStringLiteral("3086");
        store->pinsCode = QStringLiteral("PC1");
        store->sessionID = QStringLiteral("PS1");
        store->quilvr_tradewebURL = platform.url(QStringLiteral("/platform"));
        store->tradeModelArray.clear();
        store->tradeServerInfodic.clear();
        for (const QString& mode : modes) {
            auto model = std::make_shared<ZTradeModel>();
            model->trademodeID = mode;
            store->tradeModelArray << model;
            auto server = std::make_shared<ZTradeServerInfo>();
            server->tradeName = QStringLiteral("S") + mode;
            server->tradeUrl = trade.url(QStringLiteral("/m") + mode);
            store->tradeServerInfodic[mode] << server;
        }
    }

    // A logged-on trader of market 3087 stored as the logon would store it.
    TradeManager_CurrentTraderInfoVO loggedOn(const char* traderID, const char* session = "5501")
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QStringLiteral("3087");
        t.traderID = QString::fromLatin1(traderID);
        t.memberID = QStringLiteral("M9");
        t.sessionID = QString::fromLatin1(session);
        t.entranceTradeModelID = QStringLiteral("4");
        t.entranceModelID = QStringLiteral("16");
        t.entranceTradeServerURL = trade.url(QStringLiteral("/m4"));
        t.tradeServerDic.insert(QStringLiteral("4"), trade.url(QStringLiteral("/m4")));
        t.retMessage = QStringLiteral("");
        TradeManager_MemoryData::getInstance()->setLogonTrader(t);
        return t;
    }

    QString nowText(qint64 secondsAgo) const
    {
        return QString::asprintf("%f", static_cast<double>(clock->now().toMSecsSinceEpoch()) / 1000.0 - secondsAgo);
    }

    FakeHttpServer trade;
    FakeHttpServer platform;
    std::shared_ptr<ManualClock> clock;
};

} // namespace qorv::test
