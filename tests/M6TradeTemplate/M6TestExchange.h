#pragma once
// What the M6 trade template's tests share: a fake trade server that answers each
// protocol with literal documents, a trade-management facade that records its calls, and
// a module invented here ("AlphaM6_") whose profile differs from the time-bargain one in
// every name, path, code and page.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/Record.h"
#include "M6TradeTemplate/M6TradeProfile.h"
#include "platform/Clock.h"
#include "support/FakeHttpServer.h"
#include "support/StepClock.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "PlatformRecords/MarketSetConfig.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <atomic>

namespace qorv::test {

// ---- the invented module's own deal and order rows (the memory makes rows of these)
class AlphaM6_DealDetailResponseResultListRecVO : public Record {
    QORV_RECORD(AlphaM6_DealDetailResponseResultListRecVO, Record)
public:
    QString dealNum, orderBillNum, commodityID;
};
class AlphaM6_OrderResponseResultListRecVO : public Record {
    QORV_RECORD(AlphaM6_OrderResponseResultListRecVO, Record)
public:
    QString orderBillNum, commodityID, status;
};

std::shared_ptr<AlphaM6_DealDetailResponseResultListRecVO> alphaDeal(const QString& num, const QString& commodity = {});
std::shared_ptr<AlphaM6_OrderResponseResultListRecVO> alphaOrder(const QString& num, const QString& status = {});

// The invented module. Its notification prefix is its own, so the time-bargain module's
// notifications never reach it.
M6TradeProfile alphaProfile();
inline const char* const kAlphaTradePath = "/alpha-trade/phoneServlet";
inline const char* const kAlphaDeliveryPath = "/alpha-delivery/phoneServlet";

// A reply document of protocol name around body (RESULT and what follows), GB18030.
QByteArray replyDocument(const char* protocol, const QString& body);
QByteArray resultOnly(const char* protocol, qint64 code, const QString& message, const QString& fields = {});

// The fake trade server: each protocol answers its scripted documents in turn (the last
// repeats; an empty one drops the connection); unscripted protocols get a -1 result. Requests are recorded by protocol name.
class FakeTradeServer {
public:
    FakeTradeServer();
    QString url(const QString& path) const { return server.url(path); }
    void script(const QString& protocol, const QList<QByteArray>& replies);
    // The session start's three replies: trade day, the commodities (rows of COI, CON, DW),
    // the direct-firm list.
    void scriptStart(const QString& tradeDay, const QString& commodityRows, const QString& directRows);
    QStringList protocols() const;
    int count(const QString& protocol) const;
    // The value of element in the n-th request of protocol (-1: the last one).
    QString element(const QString& protocol, const QString& element, int n = -1) const;
    // The request paths, in order.
    QStringList paths() const;

private:
    mutable QMutex mutex_;
    QMap<QString, QList<QByteArray>> scripts_;
    QMap<QString, int> served_;

public:
    // Declared last, so that it goes first: its thread may still be answering from the
    // scripts while the fixture ends.
    FakeHttpServer server;
};

// Trade management's facade as a module sees it: records the re-logon calls.
class RecordingFacade : public ProtocolTradeManagerCommunicate {
public:
    NavigationController* gotoTradeManagerVC() override { return nullptr; }
    void getQuickTradeViewByTradeVO(const TradeVO&, std::function<void(ViewController*)>) override {}
    ViewController* gotoMyFundView() override { return nullptr; }
    NavigationController* gotoTradeView(const TradeVO&) override { return nullptr; }
    NavigationController* gotoIssueView(const TradeVO&) override { return nullptr; }
    ViewController* gotoQuotation(const TradeVO&) override { return nullptr; }
    void exitTradeManagerwithTradeError(const QString& message) override
    {
        QMutexLocker lock(&mutex);
        messages.append(message);
        threads.append(QThread::currentThread());
    }
    void cleanTradeMemoryData() override {}
    void exitLogonTrader() override {}
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override { return {}; }

    QMutex mutex;
    QStringList messages;
    QList<QThread*> threads;
};

} // namespace qorv::test
