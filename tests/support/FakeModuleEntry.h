#pragma once
// A module entry of any of the fourteen entry classes that records every call and
// answers what the test scripted: a labelled screen (the default), nothing, or an
// IllegalArgumentException, or a failure told in an alert as a module's start tells it;
// funds, sale rights and a pending-order mode; re-logon codes (the class's own unless
// replaced). Header-only: it needs the entry contracts, which the support library itself
// does not link.
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/CancelToken.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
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
    enum class Answer { Screen, Nothing, Raise, FailWithAlert };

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
    // The start fails and says so in an alert it hands to the GUI thread, answering no
    // screen: a module whose server stopped answering mid-start.
    void failWithAlert(const QString& message) { setAnswer(Answer::FailWithAlert, message); }
    void setFunds(std::optional<FundVO> funds) { QMutexLocker l(&mutex_); funds_ = funds; }
    void setSaleRights(std::shared_ptr<TraderVO> rights) { QMutexLocker l(&mutex_); rights_ = std::move(rights); }
    void setPendingOrderMode(PendingOrderMode mode) { QMutexLocker l(&mutex_); mode_ = mode; }
    void setLogonAgainCodes(QList<qint64> codes) { QMutexLocker l(&mutex_); logonAgainCodes_ = std::move(codes); }
    // Screen entries from now on wait, once recorded, until release(): a module start on a
    // silent centre.
    void hold() { QMutexLocker l(&mutex_); held_ = true; }
    // As hold(), but a start also stops waiting once it is given up (CancelToken), as a
    // transfer under way does.
    void holdLikeATransfer()
    {
        QMutexLocker l(&mutex_);
        held_ = true;
        heldLikeATransfer_ = true;
    }
    void release()
    {
        QMutexLocker l(&mutex_);
        held_ = false;
        heldLikeATransfer_ = false;
        released_.wakeAll();
    }

    // What happened.
    QList<EntryCall> calls() const { QMutexLocker l(&mutex_); return calls_; }
    int logoutCount() const { return logouts_.load(); }
    // Starts and log-outs in the order they happened: "start <operation>" when a start
    // began, "end <operation>" when it answered (" given up" added when its start was by
    // then), "logout".
    QStringList events() const { QMutexLocker l(&mutex_); return events_; }

    void logout() override
    {
        ++logouts_;
        QMutexLocker l(&mutex_);
        events_ << QStringLiteral("logout");
    }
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
        const QString name = QString::fromLatin1(operation);
        {
            QMutexLocker l(&mutex_);
            events_ << QStringLiteral("start ") + name;
            while (held_ && !(heldLikeATransfer_ && CancelToken::currentIsCancelled())) released_.wait(&mutex_, 10);
            events_ << QStringLiteral("end ") + name +
                           (CancelToken::currentIsCancelled() ? QStringLiteral(" given up") : QString());
        }
        if (answer == Answer::Raise) throw IllegalArgumentException(reason);
        if (answer == Answer::Nothing) return nullptr;
        if (answer == Answer::FailWithAlert) {
            MainQueue::post([reason] {
                auto* alert = new AlertController(QStringLiteral("提示"), reason);
                alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
                AlertController::presentOnKeyWindow(alert);
            });
            return nullptr;
        }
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
    bool heldLikeATransfer_ = false;
    QStringList events_;
    QWaitCondition released_;
};

} // namespace qorv::test
