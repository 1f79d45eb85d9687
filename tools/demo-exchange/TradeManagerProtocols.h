#pragma once
// The protocols trade management asks beside the trader sessions: the platform's
// challenge ("getnum") and check string ("hqjmc"), the trade servers of a mode
// ("tradeserverinfo"; the bank mode names a logon and a web-bank server, a mode the
// centre serves from no server none), and the
// message service ("message_query"), which tells a trader of each new deal once, the
// clients a trader recommended ("my_recommend_query" on the report servlet, page by
// page) and the web bank's pages, one of which is the server's "no session" page.
// The platform requests take whatever platform session the client carries: the start
// record hands trade management an empty one. Kept in a header of its own so the
// exchange picks it up without touching its build list.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <functional>

#include "ConfigDocument.h"
#include "DemoData.h"
#include "DemoExchange.h"
#include "TraderSessions.h"
#include "XmlProtocol.h"

namespace demo {

class TradeManagerProtocols {
public:
    TradeManagerProtocols(const DemoData& data, TraderSessions& sessions, std::function<Addresses()> where)
        : data_(data), sessions_(sessions), where_(std::move(where))
    {
    }

    void registerWith(ProtocolRegistry& registry)
    {
        registry.add(QStringLiteral("getnum"), [this](const XmlRequest& r) { return getNum(r); });
        registry.add(QStringLiteral("hqjmc"), [this](const XmlRequest& r) { return checkString(r); });
        registry.add(QStringLiteral("tradeserverinfo"), [this](const XmlRequest& r) { return tradeServers(r); });
        registry.add(QStringLiteral("message_query"), [this](const XmlRequest& r) { return messages(r); });
        registry.add(QLatin1String(kReportPath), QStringLiteral("my_recommend_query"),
                     [this](const XmlRequest& r) { return recommendedClients(r); });
    }

    static constexpr const char* kReportPath = "/report-frontend/mobileHttpServlet";
    // Every trader recommended this many clients; one of them gave no name.
    static constexpr int kRecommendedClients = 23;

    // The web bank the bank mode names: a page that offers a link to the server's page for
    // an expired session, so the client's trap for it can be tried by hand.
    static QString webBankPage()
    {
        return QStringLiteral("<html><head><meta charset='utf-8'><title>演示网上银行</title></head><body>"
                              "<h3>演示网上银行</h3><p>出入金、银行签约等业务请在交易时间内办理。</p>"
                              "<p><a id='expired' href='nosession.jsp?reason=timeout'>模拟会话过期</a></p>"
                              "</body></html>");
    }
    static QString sessionExpiredPage()
    {
        return QStringLiteral("<html><head><meta charset='utf-8'><title>会话已失效</title></head>"
                              "<body><p>您的会话已失效，请重新登录。</p></body></html>");
    }

    // The check string as the platform wraps it: "qorv", then the Base64 text with its
    // first eight characters reversed.
    static QString wrapCheckString(const QString& plain)
    {
        QString body = QString::fromLatin1(plain.toUtf8().toBase64());
        const int n = static_cast<int>(qMin<qsizetype>(8, body.size()));
        QString head = body.left(n);
        std::reverse(head.begin(), head.end());
        body.replace(0, n, head);
        return QStringLiteral("qorv") + body;
    }

    XmlReply getNum(const XmlRequest& req)
    {
        XmlReply reply = XmlReply::success(req.protocol);
        QMutexLocker lock(&mutex_);
        reply.result(QStringLiteral("NUM"), QString::number(100000 + QRandomGenerator::global()->bounded(900000)))
            .result(QStringLiteral("ID"), QStringLiteral("CH%1").arg(++challenges_));
        return reply;
    }

    XmlReply checkString(const XmlRequest& req)
    {
        if (req.value(QStringLiteral("SCBH")) != data_.market.id)
            return XmlReply::failure(req.protocol, -1, QStringLiteral("市场不存在"));
        const QString trader = req.value(QStringLiteral("JYYBH"));
        if (!data_.trader(trader)) return XmlReply::failure(req.protocol, -1, QStringLiteral("交易员代码不存在"));
        XmlReply reply = XmlReply::success(req.protocol);
        reply.result(QStringLiteral("JMC"),
                     wrapCheckString(trader + QLatin1Char('|') + QDate::currentDate().toString(Qt::ISODate)));
        return reply;
    }

    XmlReply tradeServers(const XmlRequest& req)
    {
        if (req.value(QStringLiteral("MARKETID")) != data_.market.id)
            return XmlReply::failure(req.protocol, -1, QStringLiteral("市场不存在"));
        const QString modeId = req.value(QStringLiteral("TRADEMODELID"));
        const TradeMode* mode = data_.mode(modeId);
        if (!mode) return XmlReply::failure(req.protocol, -1, QStringLiteral("该市场没有此交易模式"));
        const QString base = where_().tradeBase();
        XmlReply reply = XmlReply::success(req.protocol);
        if (data_.modesWithoutServers.contains(modeId)) return reply;
        if (modeId == QLatin1String("6") && data_.market.isM6) {
            reply.row({{QStringLiteral("TRADENAME"), QStringLiteral("银行资金登录服务器")},
                       {QStringLiteral("TRADEURL"), base + mode->servletPath},
                       {QStringLiteral("TRADETYPE"), QStringLiteral("1")}});
            if (!data_.webBank) return reply;
            reply.row({{QStringLiteral("TRADENAME"), QStringLiteral("网银服务器")},
                       {QStringLiteral("TRADEURL"), base + QStringLiteral("/webbank/index.html")},
                       {QStringLiteral("TRADETYPE"), QStringLiteral("2")}});
            return reply;
        }
        for (int i = 1; i <= data_.serversPerMode; ++i)
            reply.row({{QStringLiteral("TRADENAME"), QStringLiteral("%1服务器%2").arg(mode->name).arg(i)},
                       {QStringLiteral("TRADEURL"), base + mode->servletPath},
                       {QStringLiteral("TRADETYPE"), QStringLiteral("0")}});
        return reply;
    }

    // A deal of one of the trader's orders: told by the next message poll of the trader,
    // and by that one only, so a notice on the client stands for one new deal.
    void noteDeal(const QString& trader, const QString& title, const QString& text)
    {
        QMutexLocker lock(&mutex_);
        QList<Notice>& waiting = notices_[trader];
        // A trader who never polls (no M6 client logged on) keeps only the newest.
        if (waiting.size() >= kWaitingNotices) waiting.removeFirst();
        waiting.append({title, text, QDateTime::currentDateTime()});
    }
    static constexpr int kWaitingNotices = 50;

    XmlReply messages(const XmlRequest& req)
    {
        const QString session = req.value(QStringLiteral("SI"));
        const QString trader = req.value(QStringLiteral("U"));
        if (trader.isEmpty() || sessions_.traderOfSession(session) != trader)
            return XmlReply::failure(req.protocol, -201, QStringLiteral("会话已失效，请重新登录"));
        XmlReply reply = XmlReply::success(req.protocol);
        QMutexLocker lock(&mutex_);
        for (const Notice& n : notices_.take(trader)) {
            reply.row({{QStringLiteral("BTY"), QStringLiteral("1")},
                       {QStringLiteral("BT"), n.title},
                       {QStringLiteral("BPT"), n.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("BC"), n.text}});
        }
        return reply;
    }

    XmlReply recommendedClients(const XmlRequest& req)
    {
        const QString session = req.value(QStringLiteral("SI"));
        const QString trader = req.value(QStringLiteral("U"));
        if (trader.isEmpty() || sessions_.traderOfSession(session) != trader)
            return XmlReply::failure(req.protocol, -201, QStringLiteral("会话已失效，请重新登录"));
        bool ok = false;
        const int page = req.value(QStringLiteral("PN")).toInt(&ok);
        const int size = req.value(QStringLiteral("PS")).toInt();
        if (!ok || page < 1 || size < 1 || size > 100) return XmlReply::failure(req.protocol, -1, QStringLiteral("页码错误"));
        static const char* const surnames[] = {"张", "王", "李", "赵", "陈", "刘", "杨", "黄"};
        static const char* const givenNames[] = {"伟", "芳", "娜", "敏", "静", "强", "磊", "洋", "艳", "军"};
        XmlReply reply = XmlReply::success(req.protocol);
        const qint64 first = qint64(page - 1) * size;
        const qint64 last = qMin<qint64>(first + size, kRecommendedClients);
        reply.result(QStringLiteral("TC"), QString::number(kRecommendedClients))
            .result(QStringLiteral("RC"), QString::number(qMax<qint64>(0, last - first)));
        for (qint64 i = first; i < last; ++i) {
            const int n = static_cast<int>(i);
            // The seventh client never gave a name: the list shows "--" for it.
            const QString name = n == 6 ? QString()
                                        : QString::fromUtf8(surnames[n % 8]) + QString::fromUtf8(givenNames[(n * 3) % 10]);
            reply.row({{QStringLiteral("UID"), QStringLiteral("%1%2").arg(data_.market.id).arg(n + 1, 5, 10, QLatin1Char('0'))},
                       {QStringLiteral("UN"), name},
                       {QStringLiteral("RN"), QString::number(n + 1)}});
        }
        return reply;
    }

private:
    const DemoData& data_;
    TraderSessions& sessions_;
    std::function<Addresses()> where_;
    QMutex mutex_;
    struct Notice {
        QString title, text;
        QDateTime time;
    };
    QHash<QString, QList<Notice>> notices_;   // per trader, oldest first
    qint64 challenges_ = 0;
};

} // namespace demo
