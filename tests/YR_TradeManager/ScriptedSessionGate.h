#pragma once
// A session gate that answers what the test scripted per trade mode and records every
// question, standing in for trade-server preparation and session re-checks; and the
// markets and fake module entries the screen and dispatch tests start from.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "support/FakeModuleEntry.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace qorv::test {

class ScriptedSessionGate : public TradeManager_SessionGate {
public:
    // Unscripted modes answer "http://127.0.0.1:1/<mode>" and code 0.
    void setURL(const QString& mode, const QString& url) { QMutexLocker l(&m_); urls_[mode] = url; }
    void setCode(const QString& mode, qint64 code) { QMutexLocker l(&m_); codes_[mode] = code; }
    // "prepare <market> <mode> <member> <trader>", "check <url> <member> <market> <trader> <mode>", ...
    QStringList questions() const { QMutexLocker l(&m_); return asked_; }

    QString prepareTradeServer(const QString& market, const QString& mode, const QString& member,
                               const QString& trader) override
    {
        note(QStringList{QStringLiteral("prepare"), market, mode, member, trader});
        return urlFor(mode);
    }
    bool checkUser(const QString& url, const QString& member, const QString& market, const QString& trader,
                   const QString& mode) override
    {
        note(QStringList{QStringLiteral("check"), url, member, market, trader, mode});
        return codeFor(mode) >= 0;
    }
    qint64 quotationCheckUser(const QString& url, const QString& member, const QString& market,
                              const QString& trader, const QString& mode) override
    {
        note(QStringList{QStringLiteral("quotationCheck"), url, member, market, trader, mode});
        return codeFor(mode);
    }
    QString fundPrepareTradeServer(const QString& market, const QString& mode, const QString& trader) override
    {
        note(QStringList{QStringLiteral("fundPrepare"), market, mode, trader});
        return urlFor(mode);
    }
    qint64 fundCheckUser(const QString& url, const QString& market, const QString& trader, const QString& mode) override
    {
        note(QStringList{QStringLiteral("fundCheck"), url, market, trader, mode});
        return codeFor(mode);
    }

private:
    void note(const QStringList& q) { QMutexLocker l(&m_); asked_.append(q.join(QLatin1Char(' '))); }
    QString urlFor(const QString& mode) const
    {
        QMutexLocker l(&m_);
        return urls_.contains(mode) ? urls_[mode] : QStringLiteral("http://127.0.0.1:1/") + mode;
    }
    qint64 codeFor(const QString& mode) const { QMutexLocker l(&m_); return codes_.value(mode, 0); }

    mutable QMutex m_;
    QMap<QString, QString> urls_;
    QMap<QString, qint64> codes_;
    QStringList asked_;
};

// A market record; m6 "Y" for the newer generation.
inline std::shared_ptr<MarketVO> sampleMarket(const char* id, const char* name, const char* m6)
{
    auto m = std::make_shared<MarketVO>();
    m->marketID = QString::fromLatin1(id);
    m->marketName = QString::fromUtf8(name);
    m->isM6 = QString::fromLatin1(m6);
    return m;
}

// A fake entry for every entry class, by class name.
inline QMap<QString, std::shared_ptr<FakeModuleEntry>> registerFakeEntries()
{
    QMap<QString, std::shared_ptr<FakeModuleEntry>> fakes;
    for (const EntryClassInfo& info : entryClasses())
        fakes[QString::fromLatin1(info.className)] = FakeModuleEntry::registered(QString::fromLatin1(info.className));
    return fakes;
}

} // namespace qorv::test
