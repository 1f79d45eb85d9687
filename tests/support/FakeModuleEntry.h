#pragma once
// A module entry of any of the fourteen entry classes that records every call and
// answers what the test scripted: a labelled screen (the default), nothing, or an
// IllegalArgumentException; funds, sale rights and a pending-order mode; re-logon codes
// (the class's own unless replaced). Header-only: it needs the entry contracts, which the
// support library itself does not link.
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/ViewController.h"
#include "platform/Errors.h"

#include <QMutex>
#include <QWaitCondition>
#include <QMutexLocker>
#include <QThread>
#include <atomic>

namespace qorv::test {

struct EntryCall {
    QString operation;
    std::shared_ptr<TraderVO> record;   // a copy; an OneOrderVO when one was passed
    QString url;
    qint64 key = 0;
    ProtocolTradeManagerCommunicate* facade = nullptr;
    QThread* callingThread = nullptr;
    QThread* screenThread = nullptr;   // null when no screen was built
};

class FakeModuleEntry : public PlaceholderModuleEntry {
public:
    enum class Answer { Screen, Nothing, Raise };

    explicit FakeModuleEntry(const QString& className) : PlaceholderModuleEntry(*entryClassInfo(className))
    {
        logonAgainCodes_ = info().logonAgainCodes;
    }
    static std::shared_ptr<FakeModuleEntry> registered(const QString& className)
    {
        auto fake = std::make_shared<FakeModuleEntry>(className);
        ModuleRegistry::registerEntry(fake);
        return fake;
    }

    // Scripts.
    void answerScreens() { setAnswer(Answer::Screen, QString()); }
    void answerNothing() { setAnswer(Answer::Nothing, QString()); }
    void raise(const QString& reason) { setAnswer(Answer::Raise, reason); }
    void setFunds(std::optional<FundVO> funds) { QMutexLocker l(&mutex_); funds_ = funds; }
    void setSaleRights(std::shared_ptr<TraderVO> rights) { QMutexLocker l(&mutex_); rights_ = std::move(rights); }
    void setPendingOrderMode(PendingOrderMode mode) { QMutexLocker l(&mutex_); mode_ = mode; }
    void setLogonAgainCodes(QList<qint64> codes) { QMutexLocker l(&mutex_); logonAgainCodes_ = std::move(codes); }
    // Screen entries from now on wait, once recorded, until release(): a module start on a
    // silent centre.
    void hold() { QMutexLocker l(&mutex_); held_ = true; }
    void release()
    {
        QMutexLocker l(&mutex_);
        held_ = false;
        released_.wakeAll();
    }

    // What happened.
    QList<EntryCall> calls() const { QMutexLocker l(&mutex_); return calls_; }
    int logoutCount() const { return logouts_.load(); }

    void logout() override { ++logouts_; }
    bool isLogonAgainWithRetCode(qint64 code) const override { QMutexLocker l(&mutex_); return logonAgainCodes_.contains(code); }
    PendingOrderMode queryPendingOrderModeWithUrl(const QString& url) override
    {
        record("queryPendingOrderModeWithUrl", nullptr, url, 0, nullptr, nullptr);
        QMutexLocker l(&mutex_);
        return mode_;
    }
    std::optional<FundVO> getFundByTraderVO(const TraderVO& t, const QString& url) override
    {
        record("getFundByTraderVO", &t, url, 0, nullptr, nullptr);
        QMutexLocker l(&mutex_);
        return funds_;
    }
    std::optional<FundVO> getFundByTrader(const TraderVO& t, const QString& url) override
    {
        record("getFundByTrader", &t, url, 0, nullptr, nullptr);
        QMutexLocker l(&mutex_);
        return funds_;
    }
    std::shared_ptr<TraderVO> getBillManagementWebURL(const TraderVO& t, const QString& url) override
    {
        record("getBillManagementWebURL", &t, url, 0, nullptr, nullptr);
        QMutexLocker l(&mutex_);
        return rights_;
    }

protected:
    ViewController* open(const char* operation, const TraderVO& r, const QString& url, qint64 key,
                         ProtocolTradeManagerCommunicate* facade, bool setUp) override
    {
        Answer answer;
        QString reason;
        {
            QMutexLocker l(&mutex_);
            answer = answer_;
            reason = reason_;
        }
        const int index = record(operation, &r, url, key, facade, nullptr);
        {
            QMutexLocker l(&mutex_);
            while (held_) released_.wait(&mutex_);
        }
        if (answer == Answer::Raise) throw IllegalArgumentException(reason);
        if (answer == Answer::Nothing) return nullptr;
        ViewController* screen = PlaceholderModuleEntry::open(operation, r, url, key, facade, setUp);
        // A QObject belongs to the thread that made it.
        QMutexLocker l(&mutex_);
        calls_[index].screenThread = screen ? screen->thread() : nullptr;
        return screen;
    }

private:
    void setAnswer(Answer a, const QString& reason)
    {
        QMutexLocker l(&mutex_);
        answer_ = a;
        reason_ = reason;
    }
    int record(const char* operation, const TraderVO* r, const QString& url, qint64 key,
               ProtocolTradeManagerCommunicate* facade, QThread* screenThread)
    {
        EntryCall call;
        call.operation = QString::fromLatin1(operation);
        if (auto* order = dynamic_cast<const OneOrderVO*>(r)) call.record = std::make_shared<OneOrderVO>(*order);
        else if (r) call.record = std::make_shared<TraderVO>(*r);
        call.url = url;
        call.key = key;
        call.facade = facade;
        call.callingThread = QThread::currentThread();
        call.screenThread = screenThread;
        QMutexLocker l(&mutex_);
        calls_.append(call);
        return static_cast<int>(calls_.size() - 1);
    }

    mutable QMutex mutex_;
    QList<EntryCall> calls_;
    Answer answer_ = Answer::Screen;
    QString reason_;
    std::optional<FundVO> funds_;
    std::shared_ptr<TraderVO> rights_;
    PendingOrderMode mode_{QStringLiteral("0"), QString()};
    QList<qint64> logonAgainCodes_;
    std::atomic<int> logouts_{0};
    bool held_ = false;
    QWaitCondition released_;
};

} // namespace qorv::test
