#pragma once
// The platform account protocols of the user centre: logon (a user code only for a
// device activated for the account), activation, registration with security questions,
// password and user-ID recovery, password change and the security questions. SMS and
// activation codes are written to the console, as a phone would receive them. A
// session lives until "logout" ("logoutuser" leaves it). Kept in a header of its own so
// the exchange picks it up without touching its build list.
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "DemoData.h"
#include "DemoExchange.h"
#include "XmlProtocol.h"

namespace demo {

class PlatformAccounts {
public:
    explicit PlatformAccounts(const DemoData& data)
    {
        for (const PlatformAccount& a : data.platformAccounts) accounts_.insert(a.userId, a);
        nextSession_ = 200000000 + QRandomGenerator::global()->bounded(700000000);
    }

    void registerWith(ProtocolRegistry& registry)
    {
        auto add = [&](const char* name, XmlReply (PlatformAccounts::*handler)(const XmlRequest&)) {
            registry.add(QString::fromLatin1(name), [this, handler](const XmlRequest& r) {
                QMutexLocker lock(&mutex_);
                return (this->*handler)(r);
            });
        };
        add("logon", &PlatformAccounts::logon);
        add("logoutuser", &PlatformAccounts::logoutUser);
        add("logout", &PlatformAccounts::logout);
        add("islogon", &PlatformAccounts::isLogon);
        add("getactivecode", &PlatformAccounts::getActiveCode);
        add("active", &PlatformAccounts::active);
        add("register_q", &PlatformAccounts::registerWithQuestions);
        add("checkuser", &PlatformAccounts::checkUser);
        add("sm", &PlatformAccounts::sendMessage);
        add("backpwd", &PlatformAccounts::backPassword);
        add("backpwd_q", &PlatformAccounts::backPasswordByQuestions);
        add("getuseridbyphone", &PlatformAccounts::userIdByPhone);
        add("modifypassword", &PlatformAccounts::modifyPassword);
        add("cq", &PlatformAccounts::checkQuestions);
        add("mq", &PlatformAccounts::modifyQuestions);
        add("weixinlogon", &PlatformAccounts::socialLogon);
        add("qqlogon", &PlatformAccounts::socialLogon);
    }

    // The codes last sent, for tests (the console shows them to a person).
    QString lastActivationCode(const QString& userId) const
    {
        QMutexLocker lock(&mutex_);
        return activationCodes_.value(userId);
    }
    QString lastSmsCode(const QString& phone, const QString& type) const
    {
        QMutexLocker lock(&mutex_);
        return smsCodes_.value(phone + QLatin1Char('/') + type);
    }
    bool sessionAlive(const QString& sessionId) const
    {
        QMutexLocker lock(&mutex_);
        return sessions_.contains(sessionId);
    }
    PlatformAccount account(const QString& userId) const
    {
        QMutexLocker lock(&mutex_);
        return accounts_.value(userId);
    }

private:
    static XmlReply refuse(const XmlRequest& r, const char* message, qint64 code = -1)
    {
        return XmlReply::failure(r.protocol, code, QString::fromUtf8(message));
    }
    static QString sixDigits() { return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0')); }
    static void console(const QString& line)
    {
        std::printf("demo-exchange: %s\n", qPrintable(line));
        std::fflush(stdout);
    }
    PlatformAccount* byPhone(const QString& phone)
    {
        for (auto it = accounts_.begin(); it != accounts_.end(); ++it)
            if (!phone.isEmpty() && it->phone == phone) return &*it;
        return nullptr;
    }
    PlatformAccount* bySession(const XmlRequest& r)
    {
        const QString user = sessions_.value(r.value(QStringLiteral("SESSIONID")));
        return user.isEmpty() ? nullptr : &accounts_[user];
    }
    static bool validPhone(const QString& phone)
    {
        return phone.size() == 11 && phone.startsWith(QLatin1Char('1')) &&
               std::all_of(phone.begin(), phone.end(), [](QChar c) { return c.isDigit(); });
    }
    // An SMS code is good once.
    bool takeSmsCode(const QString& phone, const QString& type, const QString& code)
    {
        const QString key = phone + QLatin1Char('/') + type;
        if (code.isEmpty() || smsCodes_.value(key) != code) return false;
        smsCodes_.remove(key);
        return true;
    }

    XmlReply logon(const XmlRequest& r)
    {
        const QString id = r.value(QStringLiteral("USERID"));
        PlatformAccount* account = r.value(QStringLiteral("LOGONTYPE")) == QLatin1String("2")
                                       ? byPhone(id)
                                       : (accounts_.contains(id) ? &accounts_[id] : nullptr);
        if (!account || account->password != r.value(QStringLiteral("PASSWORD"))) return refuse(r, "用户名或密码错误");
        const qint64 session = nextSession_++;
        sessions_.insert(QString::number(session), account->userId);
        return XmlReply::success(r.protocol, session)
            .result(QStringLiteral("USERID"), account->userId)
            .result(QStringLiteral("NAME"), account->name)
            .result(QStringLiteral("PHONE"), account->phone)
            .result(QStringLiteral("MAIL"), account->mail)
            .result(QStringLiteral("PINSCODE"), userCodes_.value(account->userId + QLatin1Char('/') + r.value(QStringLiteral("DEVICEID"))));
    }
    XmlReply logoutUser(const XmlRequest& r) { return XmlReply::success(r.protocol); }
    XmlReply logout(const XmlRequest& r)
    {
        if (!sessions_.remove(r.value(QStringLiteral("SESSIONID")))) return refuse(r, "会话不存在", -101);
        return XmlReply::success(r.protocol);
    }
    XmlReply isLogon(const XmlRequest& r)
    {
        if (!bySession(r)) return refuse(r, "会话已失效", -101);
        return XmlReply::success(r.protocol).result(QStringLiteral("NUM"), QString::number(QRandomGenerator::global()->bounded(1000, 100000)));
    }
    XmlReply getActiveCode(const XmlRequest& r)
    {
        PlatformAccount* account = bySession(r);
        if (!account) return refuse(r, "会话已失效", -101);
        const QString phone = account->phone.isEmpty() ? r.value(QStringLiteral("PHONE")) : account->phone;
        if (!validPhone(phone)) return refuse(r, "请填写接收激活码的手机号");
        const QString code = sixDigits();
        activationCodes_.insert(account->userId, code);
        console(QStringLiteral("activation code for %1 sent to %2: %3").arg(account->userId, phone, code));
        return XmlReply::success(r.protocol);
    }
    XmlReply active(const XmlRequest& r)
    {
        PlatformAccount* account = bySession(r);
        if (!account) return refuse(r, "会话已失效", -101);
        const QString code = r.value(QStringLiteral("ACTIVECODE"));
        if (code.isEmpty() || activationCodes_.value(account->userId) != code) return refuse(r, "激活码错误");
        activationCodes_.remove(account->userId);
        if (account->phone.isEmpty() && validPhone(r.value(QStringLiteral("PHONE")))) account->phone = r.value(QStringLiteral("PHONE"));
        const QString userCode = QStringLiteral("UC") + QString::number(QRandomGenerator::global()->generate64(), 16).toUpper();
        userCodes_.insert(account->userId + QLatin1Char('/') + r.value(QStringLiteral("DEVICEID")), userCode);
        return XmlReply::success(r.protocol).result(QStringLiteral("PINSCODE"), userCode);
    }
    XmlReply registerWithQuestions(const XmlRequest& r)
    {
        const QString id = r.value(QStringLiteral("USERID"));
        if (id.isEmpty()) return refuse(r, "用户名不能为空");
        if (accounts_.contains(id)) return refuse(r, "用户名已存在");
        accounts_.insert(id, PlatformAccount{id, r.value(QStringLiteral("PASSWORD")), r.value(QStringLiteral("NAME")), QString(),
                                             r.value(QStringLiteral("MAIL")), r.value(QStringLiteral("Q1")), r.value(QStringLiteral("A1")),
                                             r.value(QStringLiteral("Q2")), r.value(QStringLiteral("A2"))});
        // A new account has no device yet: no user code until one is activated.
        return XmlReply::success(r.protocol).result(QStringLiteral("PINSCODE"), QString());
    }
    XmlReply checkUser(const XmlRequest& r)
    {
        auto it = accounts_.find(r.value(QStringLiteral("USERID")));
        if (it == accounts_.end()) return XmlReply::success(r.protocol).result(QStringLiteral("TYPE"), QStringLiteral("0"));
        if (it->question1.isEmpty()) return XmlReply::success(r.protocol).result(QStringLiteral("TYPE"), QStringLiteral("1"));
        return XmlReply::success(r.protocol)
            .result(QStringLiteral("TYPE"), QStringLiteral("2"))
            .result(QStringLiteral("Q1"), it->question1)
            .result(QStringLiteral("Q2"), it->question2);
    }
    XmlReply sendMessage(const XmlRequest& r)
    {
        const QString phone = r.value(QStringLiteral("PHONE"));
        const QString type = r.value(QStringLiteral("TYPE"));
        if (!validPhone(phone)) return refuse(r, "手机号格式错误");
        if (!byPhone(phone)) return refuse(r, "该手机号未绑定任何账户");
        const QString code = sixDigits();
        smsCodes_.insert(phone + QLatin1Char('/') + type, code);
        console(QStringLiteral("SMS code (type %1) sent to %2: %3").arg(type, phone, code));
        return XmlReply::success(r.protocol);
    }
    XmlReply backPassword(const XmlRequest& r)
    {
        const QString phone = r.value(QStringLiteral("PHONE"));
        PlatformAccount* account = byPhone(phone);
        if (!account || !takeSmsCode(phone, QStringLiteral("2"), r.value(QStringLiteral("VALIDATECODE")))) return refuse(r, "短信验证码错误");
        account->password = r.value(QStringLiteral("PASSWORD"));
        return XmlReply::success(r.protocol);
    }
    XmlReply backPasswordByQuestions(const XmlRequest& r)
    {
        auto it = accounts_.find(r.value(QStringLiteral("USERID")));
        if (it == accounts_.end() || it->question1.isEmpty() || it->answer1 != r.value(QStringLiteral("A1")) ||
            it->answer2 != r.value(QStringLiteral("A2")))
            return refuse(r, "密保答案错误");
        it->password = r.value(QStringLiteral("PWD"));
        return XmlReply::success(r.protocol);
    }
    XmlReply userIdByPhone(const XmlRequest& r)
    {
        const QString phone = r.value(QStringLiteral("PHONE"));
        PlatformAccount* account = byPhone(phone);
        if (!account || !takeSmsCode(phone, QStringLiteral("3"), r.value(QStringLiteral("VALIDATECODE")))) return refuse(r, "短信验证码错误");
        return XmlReply::success(r.protocol).result(QStringLiteral("USERID"), account->userId);
    }
    XmlReply modifyPassword(const XmlRequest& r)
    {
        PlatformAccount* account = bySession(r);
        if (!account) return refuse(r, "会话已失效", -101);
        if (account->password != r.value(QStringLiteral("OLDPASSWORD"))) return refuse(r, "原密码错误");
        account->password = r.value(QStringLiteral("NEWPASSWORD"));
        return XmlReply::success(r.protocol);
    }
    static bool answersMatch(const PlatformAccount& a, const XmlRequest& r)
    {
        return a.answer1 == r.value(QStringLiteral("OA1")) && a.answer2 == r.value(QStringLiteral("OA2"));
    }
    XmlReply checkQuestions(const XmlRequest& r)
    {
        PlatformAccount* account = bySession(r);
        if (!account) return refuse(r, "会话已失效", -101);
        if (account->question1.isEmpty() || !answersMatch(*account, r)) return refuse(r, "密保答案错误");
        return XmlReply::success(r.protocol);
    }
    XmlReply modifyQuestions(const XmlRequest& r)
    {
        PlatformAccount* account = bySession(r);
        if (!account) return refuse(r, "会话已失效", -101);
        if (!account->question1.isEmpty() && !answersMatch(*account, r)) return refuse(r, "密保答案错误");
        account->question1 = r.value(QStringLiteral("Q1"));
        account->answer1 = r.value(QStringLiteral("A1"));
        account->question2 = r.value(QStringLiteral("Q2"));
        account->answer2 = r.value(QStringLiteral("A2"));
        return XmlReply::success(r.protocol);
    }
    XmlReply socialLogon(const XmlRequest& r) { return refuse(r, "演示交易中心不支持第三方登录"); }

    mutable QMutex mutex_;
    QHash<QString, PlatformAccount> accounts_;
    QHash<QString, QString> sessions_;         // session ID -> user ID
    QHash<QString, QString> userCodes_;        // "user/device" -> user code
    QHash<QString, QString> activationCodes_;  // user ID -> code sent
    QHash<QString, QString> smsCodes_;         // "phone/type" -> code sent
    qint64 nextSession_;
};

} // namespace demo
