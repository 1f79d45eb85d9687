#pragma once
// What the issue/sale template's tests share: a trade servlet on loopback that answers each
// protocol from literal documents a test scripts, trade management's facade recording its
// calls, and a module invented here ("OmegaSale_") whose profile differs from the issue
// module's in every name, path, code and cadence.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>

namespace qorv::test {

IssueSaleProfile omegaProfile();
inline const char* const kOmegaTradePath = "/omega-trade/servlet";
inline const char* const kOmegaSubscribePath = "/omega-subscribe/servlet";
inline const char* const kOmegaBillPath = "/omega-bill/servlet";

// A reply document of the protocol, GB18030 as servers send it.
QByteArray omegaReply(const char* protocol, const QString& body);
QByteArray omegaResult(const char* protocol, qint64 code, const QString& message = {}, const QString& fields = {});
// "systime_query" answered with the trade day.
QByteArray omegaTime(const QString& tradeDay);
// "commodity_query" answered with these rows (REC elements).
QByteArray omegaCommodities(const QString& rows);
// n commodities "C1".."Cn" named "商品1".., the statuses given by index (default 0).
QString omegaCommodityRows(int n, const QMap<int, QString>& status = {});

// Answers each protocol with its scripted documents in turn (the last repeats; an empty
// one drops the connection); an unscripted protocol gets a -1 refusal.
class OmegaServlet {
public:
    OmegaServlet();
    QString url(const char* path = kOmegaTradePath) const { return server.url(QLatin1String(path)); }
    void script(const QString& protocol, const QList<QByteArray>& replies);
    // The session load's two replies.
    void scriptLoad(const QString& tradeDay, const QString& commodityRows);
    int count(const QString& protocol) const;
    // The element's text in the n-th request of the protocol (-1: the last); nil when absent.
    QString element(const QString& protocol, const QString& element, int n = -1) const;
    // (path, protocol) of every request in order.
    QList<QPair<QString, QString>> sent() const;

private:
    mutable QMutex mutex_;
    QMap<QString, QList<QByteArray>> scripts_;
    QMap<QString, int> served_;

public:
    FakeHttpServer server;   // last, so it stops first
};

class OmegaFacade : public ProtocolTradeManagerCommunicate {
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
    }
    void cleanTradeMemoryData() override {}
    void exitLogonTrader() override {}
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override { return {}; }
    QStringList received()
    {
        QMutexLocker lock(&mutex);
        return messages;
    }

    QMutex mutex;
    QStringList messages;
};

} // namespace qorv::test
