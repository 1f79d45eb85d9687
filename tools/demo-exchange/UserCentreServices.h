#pragma once
// The user centre's protocols: settings kept per user code and key ("scgxhxx" stores,
// "hqgxhxx" reads), "feedback" (written to the console), the market notices of
// "marketgn" (numbered with gaps, of several types) and "supportnoticemarket"; and the
// pages: one per notice on the news-detail path, and the account-opening page. Kept in a
// header of its own, like the platform accounts.
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cstdio>

#include "DemoData.h"
#include "DemoExchange.h"
#include "XmlProtocol.h"

namespace demo {

class UserCentreServices {
public:
    struct Notice {
        int number;
        int type;
        QString title;
        QString time;
    };

    explicit UserCentreServices(const DemoData& data) : marketId_(data.market.id), marketName_(data.market.name)
    {
        // Numbers 1 to 40 with a few the exchange withdrew, so the client meets gaps.
        static const char* const titles[] = {"关于调整部分商品保证金比例的公告", "关于节假日休市安排的通知",
                                             "关于新商品挂牌上市的公告", "关于系统升级维护的通知", "关于交易时间调整的公告"};
        for (int n = 40; n >= 1; --n) {
            if (n % 7 == 0 || n == 23 || n == 24) continue;
            notices_ << Notice{n, 1 + n % 3, QStringLiteral("%1（第%2号）").arg(QString::fromUtf8(titles[n % 5])).arg(n),
                               QStringLiteral("2026-%1-%2 09:00").arg(1 + n % 12, 2, 10, QLatin1Char('0')).arg(1 + n % 28, 2, 10, QLatin1Char('0'))};
        }
    }

    void registerWith(ProtocolRegistry& registry)
    {
        auto add = [&](const char* name, XmlReply (UserCentreServices::*handler)(const XmlRequest&)) {
            registry.add(QString::fromLatin1(name), [this, handler](const XmlRequest& r) {
                QMutexLocker lock(&mutex_);
                return (this->*handler)(r);
            });
        };
        add("scgxhxx", &UserCentreServices::storeSetting);
        add("hqgxhxx", &UserCentreServices::readSetting);
        add("feedback", &UserCentreServices::feedback);
        add("marketgn", &UserCentreServices::notices);
        add("supportnoticemarket", &UserCentreServices::noticeMarkets);
    }

    QList<Notice> allNotices() const { return notices_; }
    QString setting(const QString& userCode, const QString& key) const
    {
        QMutexLocker lock(&mutex_);
        return settings_.value(userCode + QLatin1Char('/') + key);
    }

    // The page of one notice, by its number; empty when there is none.
    QString noticePage(int number) const
    {
        for (const Notice& n : notices_) {
            if (n.number != number) continue;
            return QStringLiteral("<html><head><meta charset='utf-8'><title>%1</title></head><body><h3>%1</h3><p>%2</p>"
                                  "<p>演示交易中心的第%3号公告。</p></body></html>")
                .arg(xmlEscape(n.title), n.time)
                .arg(n.number);
        }
        return QString();
    }
    static QString accountOpeningPage()
    {
        return QStringLiteral("<html><head><meta charset='utf-8'><title>在线开户</title></head><body><h3>在线开户</h3>"
                              "<p>演示交易中心不办理真实开户。</p></body></html>");
    }

private:
    static XmlReply refuse(const XmlRequest& r, const char* message) { return XmlReply::failure(r.protocol, -1, QString::fromUtf8(message)); }

    // Settings belong to a user code; a request without one is refused, so users never
    // share them.
    XmlReply storeSetting(const XmlRequest& r)
    {
        const QString code = r.value(QStringLiteral("SFSBM"));
        const QString key = r.value(QStringLiteral("KEY"));
        if (code.isEmpty() || key.isEmpty()) return refuse(r, "用户信息不完整");
        settings_.insert(code + QLatin1Char('/') + key, r.value(QStringLiteral("VALUE")));
        return XmlReply::success(r.protocol);
    }
    XmlReply readSetting(const XmlRequest& r)
    {
        const QString code = r.value(QStringLiteral("SFSBM"));
        const QString key = r.value(QStringLiteral("KEY"));
        if (code.isEmpty() || key.isEmpty()) return refuse(r, "用户信息不完整");
        return XmlReply::success(r.protocol).result(QStringLiteral("VALUE"), settings_.value(code + QLatin1Char('/') + key));
    }
    XmlReply feedback(const XmlRequest& r)
    {
        const QString message = r.value(QStringLiteral("IDEAMESSAGE"));
        if (message.isEmpty()) return refuse(r, "反馈内容为空");
        std::printf("demo-exchange: feedback %s: %s (%s)\n", qPrintable(r.value(QStringLiteral("IDEASTYLE"))), qPrintable(message),
                    qPrintable(r.value(QStringLiteral("CONTACT"))));
        std::fflush(stdout);
        return XmlReply::success(r.protocol);
    }
    // ID 0 with COUNT 0: the newest page; COUNT 0 otherwise: what is newer than ID;
    // COUNT -c: up to c notices older than ID.
    XmlReply notices(const XmlRequest& r)
    {
        const int id = r.value(QStringLiteral("ID")).toInt();
        const int count = r.value(QStringLiteral("COUNT")).toInt();
        XmlReply reply = XmlReply::success(r.protocol);
        int taken = 0;
        for (const Notice& n : notices_) {   // highest number first
            const bool wanted = count < 0 ? n.number < id : (id == 0 || n.number > id);
            if (!wanted) continue;
            if ((count < 0 && taken == -count) || (count >= 0 && taken == 10)) break;
            reply.row({{QStringLiteral("ID"), QString::number(1000 + n.number)},
                       {QStringLiteral("TITLE"), n.title},
                       {QStringLiteral("TIME"), n.time},
                       {QStringLiteral("URL"), QStringLiteral("/%1.html").arg(n.number)},
                       {QStringLiteral("TYPE"), QString::number(n.type)},
                       {QStringLiteral("MTID"), marketId_},
                       {QStringLiteral("MTN"), marketName_},
                       {QStringLiteral("NUMBER"), QString::number(n.number)}});
            ++taken;
        }
        return reply;
    }
    XmlReply noticeMarkets(const XmlRequest& r) { return XmlReply::success(r.protocol).result(QStringLiteral("MLIST"), marketId_); }

    mutable QMutex mutex_;
    QString marketId_, marketName_;
    QList<Notice> notices_;
    QHash<QString, QString> settings_;
};

} // namespace demo
