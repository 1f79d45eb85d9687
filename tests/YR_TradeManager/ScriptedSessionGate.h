#pragma once
// A session gate that answers what the test scripted per trade mode and records every
// question, standing in for trade-server preparation and session re-checks; and the
// markets and fake module entries the screen and dispatch tests start from.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "support/FakeModuleEntry.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QWaitCondition>
#include <QDeadlineTimer>

namespace qorv::test {

class ScriptedSessionGate : public TradeManager_SessionGate {
public:
    // Unscripted modes answer "http://127.0.0.1:1/<mode>" and code 0.
    void setURL(const QString& mode, const QString& url) { QMutexLocker l(&m_); urls_[mode] = url; }
    void setCode(const QString& mode, qint64 code) { QMutexLocker l(&m_); codes_[mode] = code; }
    // The message the check's reply carries for a mode (none unless scripted).
    void setMessage(const QString& mode, const QString& message) { QMutexLocker l(&m_); messages_[mode] = message; }
    // "prepare <market> <mode> <member> <trader>", "check <url> <member> <market> <trader> <mode>", ...
    QStringList questions() const { QMutexLocker l(&m_); return asked_; }
    // A server that does not answer yet: questions of the kind ("prepare", "check", ...)
    // wait until release(). One still held after holdLimitMs goes on and is counted as
    // overdue, so that a caller holding the GUI thread ends and its test fails.
    void hold(const QString& kind) { QMutexLocker l(&m_); held_ = kind; }
    void release()
    {
        QMutexLocker l(&m_);
        held_.clear();
        wake_.wakeAll();
    }
    int waiting() const { QMutexLocker l(&m_); return waiting_; }
    int overdue() const { QMutexLocker l(&m_); return overdue_; }
    static constexpr unsigned long holdLimitMs = 5000;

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
    CheckAnswer quotationCheckUserWithMessage(const QString& url, const QString& member, const QString& market,
                                              const QString& trader, const QString& mode) override
    {
        CheckAnswer answer;
        answer.code = quotationCheckUser(url, member, market, trader, mode);
        QMutexLocker l(&m_);
        answer.message = messages_.value(mode);
        return answer;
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
    void note(const QStringList& q)
    {
        QMutexLocker l(&m_);
        asked_.append(q.join(QLatin1Char(' ')));
        if (held_.isEmpty() || q.value(0) != held_) return;
        ++waiting_;
        const QDeadlineTimer limit(holdLimitMs);
        while (held_ == q.value(0))
            if (!wake_.wait(&m_, limit)) {
                ++overdue_;
                break;
            }
        --waiting_;
    }
    QString urlFor(const QString& mode) const
    {
        QMutexLocker l(&m_);
        return urls_.contains(mode) ? urls_[mode] : QStringLiteral("http://127.0.0.1:1/") + mode;
    }
    qint64 codeFor(const QString& mode) const { QMutexLocker l(&m_); return codes_.value(mode, 0); }

    mutable QMutex m_;
    QMap<QString, QString> urls_;
    QMap<QString, qint64> codes_;
    QMap<QString, QString> messages_;
    QStringList asked_;
    QWaitCondition wake_;
    QString held_;
    int waiting_ = 0;
    int overdue_ = 0;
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

// What the card, jump and quick-trade tests start from: this gate, a fake entry for every
// entry class and a facade in the store; all of it gone with the object.
struct EntryWorld {
    std::shared_ptr<ScriptedSessionGate> gate = std::make_shared<ScriptedSessionGate>();
    QMap<QString, std::shared_ptr<FakeModuleEntry>> fakes;
    std::shared_ptr<TradeManagerCommunicate> facade = std::make_shared<TradeManagerCommunicate>();

    EntryWorld()
    {
        TradeManager_SessionGate::install(gate);
        fakes = registerFakeEntries();
        TradeManager_MemoryData::getInstance()->tradeManagerCommunicate = facade;
    }
    ~EntryWorld()
    {
        TradeManager_SessionGate::install(nullptr);
        ModuleRegistry::reset();
    }
    // A new gate in place of the old one.
    void renewGate()
    {
        gate = std::make_shared<ScriptedSessionGate>();
        TradeManager_SessionGate::install(gate);
    }
    // Fresh fakes with no calls recorded.
    void renewFakes()
    {
        for (auto& fake : fakes) fake = FakeModuleEntry::registered(fake->entryClassName());
    }
    // The screen operations ("goto...") a class received.
    QList<EntryCall> screenCalls(const QString& entryClass) const
    {
        QList<EntryCall> out;
        for (const auto& c : fakes.value(entryClass)->calls())
            if (c.operation.startsWith(QStringLiteral("goto"))) out << c;
        return out;
    }
};

// A request from a quotation screen for commodity C100.
inline TradeVO tradeRequest(const char* market, const char* mode, quint64 side = 0)
{
    TradeVO t;
    t.marketID = QString::fromLatin1(market);
    t.tradeModeID = QString::fromLatin1(mode);
    t.commodityID = QStringLiteral("C100");
    t.buyOrSell = side;
    return t;
}

// A logged-on trader record: member M01, session 5501, entered through mode "4".
inline TradeManager_CurrentTraderInfoVO sampleTrader(const char* market, const char* trader = "T0001")
{
    TradeManager_CurrentTraderInfoVO t;
    t.marketID = QString::fromLatin1(market);
    t.traderID = QString::fromLatin1(trader);
    t.memberID = QStringLiteral("M01");
    t.sessionID = QStringLiteral("5501");
    t.entranceTradeModelID = QStringLiteral("4");
    return t;
}

} // namespace qorv::test
