/*
 * Exercises NotificationCenter: observers are registered under a name and a context object, and
 * post() runs the matching ones on the calling thread before it returns. The tests follow an
 * observer's life from there: how it is removed, how it ends with its context, and what happens
 * when either falls in the middle of a delivery or on another thread. Work meant for the GUI
 * thread goes on from an observer through MainQueue, which has to drop it if the context has died.
 * All but the last test use a center of their own.
 */
#include "platform/NotificationCenter.h"
#include "platform/MainQueue.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace qorv;

namespace {

// Payload for the delivery test. It is posted inside a shared_ptr, and objectAs has to be asked
// for that pointer type, not for QuoteReply.
struct QuoteReply {
    QString commodityID;
};

class NotificationCenterTest : public qorv::test::QorvTest {
protected:
    // GoogleTest builds a new fixture for each test, so no observer carries over. The center also
    // outlives the contexts declared in a test body, which therefore end while it still exists.
    NotificationCenter center;
};

TEST_F(NotificationCenterTest, DeliversSynchronouslyOnThePostingThreadWithObjectAndUserInfo)
{
    QObject form;
    std::vector<Notification> got;
    Qt::HANDLE deliveredOn = nullptr;
    // Records the thread it runs on, to be compared with the poster's own id after the join.
    center.addObserver(QStringLiteral("Timebargain_broadcast_commodity_hq"), &form, [&](const Notification& n) {
        got.push_back(n);
        deliveredOn = QThread::currentThreadId();
    });
    int other = 0;
    center.addObserver(QStringLiteral("Timebargain_broadcast_change_tradeday"), &form, [&](const Notification&) { ++other; });

    Qt::HANDLE poster = nullptr;
    std::thread t([&] {
        poster = QThread::currentThreadId();
        center.post(QStringLiteral("Timebargain_broadcast_commodity_hq"),
                    std::make_shared<QuoteReply>(QuoteReply{QStringLiteral("AG100")}), {{QStringLiteral("k"), 7}});
        // Synchronous: delivered before post() returned.
        EXPECT_EQ(got.size(), 1u);
    });
    // The join makes what the other thread wrote to got, poster and deliveredOn visible here, so
    // those variables need no lock.
    t.join();
    // Stops the test on a mismatch, because the lines below index got[0].
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(deliveredOn, poster);
    EXPECT_EQ(got[0].name, QStringLiteral("Timebargain_broadcast_commodity_hq"));
    const auto* reply = got[0].objectAs<std::shared_ptr<QuoteReply>>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ((*reply)->commodityID, QStringLiteral("AG100"));
    // Asking for a type other than the one posted gives null, not a conversion.
    EXPECT_EQ(got[0].objectAs<QString>(), nullptr);
    EXPECT_EQ(got[0].userInfo.value(QStringLiteral("k")).toInt(), 7);
    EXPECT_EQ(other, 0);
}

TEST_F(NotificationCenterTest, EmptyNameObservesEveryNotification)
{
    QObject ctx;
    QStringList names;
    // An empty name is the wildcard: this observer gets both posts, in the order they were made.
    center.addObserver(QString(), &ctx, [&](const Notification& n) { names << n.name; });
    center.post(QStringLiteral("a"));
    center.post(QStringLiteral("b"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(NotificationCenterTest, ObserverEndsWithItsContext)
{
    auto ctx = std::make_unique<QObject>();
    int calls = 0;
    center.addObserver(QStringLiteral("n"), ctx.get(), [&](const Notification&) { ++calls; });
    center.post(QStringLiteral("n"));
    ctx.reset();
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 1);
    // The entry itself is gone, not merely skipped during delivery.
    EXPECT_EQ(center.observerCount(), 0);
}

// Covers the three ways to remove: one name of a context, everything of a context, and a single
// observer by its id. After the first removal, a's "second" and b's "first" must still be called;
// after the other two only b is left, so bCalls alone goes from 1 to 2.
TEST_F(NotificationCenterTest, RemoveByContextByNameAndById)
{
    QObject a, b;
    int aFirst = 0, aSecond = 0, bCalls = 0, anonymous = 0;
    center.addObserver(QStringLiteral("first"), &a, [&](const Notification&) { ++aFirst; });
    center.addObserver(QStringLiteral("second"), &a, [&](const Notification&) { ++aSecond; });
    center.addObserver(QStringLiteral("first"), &b, [&](const Notification&) { ++bCalls; });
    // Without a context there is no object whose end could remove this observer, so the test keeps
    // the id to do it.
    const auto id = center.addObserver(QStringLiteral("first"), nullptr, [&](const Notification&) { ++anonymous; });

    center.removeObserver(&a, QStringLiteral("first"));
    center.post(QStringLiteral("first"));
    center.post(QStringLiteral("second"));
    EXPECT_EQ(aFirst, 0);
    EXPECT_EQ(aSecond, 1);
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(anonymous, 1);

    center.removeObserver(&a);
    center.removeObserver(id);
    center.post(QStringLiteral("first"));
    center.post(QStringLiteral("second"));
    EXPECT_EQ(aSecond, 1);
    EXPECT_EQ(bCalls, 2);
    EXPECT_EQ(anonymous, 1);
}

TEST_F(NotificationCenterTest, ChangesDuringDeliveryAreSafe)
{
    auto later = std::make_unique<QObject>();
    QObject self, adder;
    std::vector<QString> calls;
    int added = 0;
    // A raw pointer, because the first observer deletes this object in the middle of a delivery.
    auto* dying = new QObject;
    // The first observer (once) removes the third, destroys the context of the fourth and
    // adds a new one; the second posts again from inside every delivery.
    bool acted = false;
    center.addObserver(QStringLiteral("n"), &self, [&](const Notification& n) {
        // Acting once matters: a second run would delete the same object again. Nested posts are
        // ignored so that calls lists only the outer delivery for this observer.
        if (acted || n.userInfo.contains(QStringLiteral("nested"))) return;
        acted = true;
        calls.push_back(QStringLiteral("first"));
        // The observer removed here is registered for the delivery now under way and has not had
        // its turn; it must no longer get one.
        center.removeObserver(later.get());
        delete dying;
        center.addObserver(QStringLiteral("n"), &adder, [&](const Notification&) { ++added; });
    });
    center.addObserver(QStringLiteral("n"), &self, [&](const Notification& n) {
        // Ends the recursion: without this branch each nested delivery would post another one
        // without end.
        if (n.userInfo.contains(QStringLiteral("nested"))) {
            calls.push_back(QStringLiteral("nested"));
            return;
        }
        calls.push_back(QStringLiteral("second"));
        center.post(QStringLiteral("n"), {}, {{QStringLiteral("nested"), true}});
    });
    center.addObserver(QStringLiteral("n"), later.get(), [&](const Notification&) { calls.push_back(QStringLiteral("removed")); });
    center.addObserver(QStringLiteral("n"), dying, [&](const Notification&) { calls.push_back(QStringLiteral("destroyed")); });

    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("nested")}));
    EXPECT_EQ(added, 1);   // the one added during the delivery saw the nested post only
    calls.clear();
    center.post(QStringLiteral("n"));
    EXPECT_EQ(added, 3);   // then the nested post and the outer one
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("second"), QStringLiteral("nested")}));
}

TEST_F(NotificationCenterTest, PostsFromSeveralThreadsWhileObserversComeAndGo)
{
    QObject permanent;
    // Atomic, because the four posting threads may run the same observer at the same moment.
    std::atomic<int> seen{0};
    std::atomic<int> transient{0};
    center.addObserver(QStringLiteral("tick"), &permanent, [&](const Notification&) { ++seen; });

    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    // Holds the posters back until all of them exist, so that their posts overlap one another and
    // the loop below.
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int i = 0; i < kThreads; ++i) {
        posters.emplace_back([&] {
            while (!go) std::this_thread::yield();
            for (int n = 0; n < kPosts; ++n) center.post(QStringLiteral("tick"));
        });
    }
    go = true;
    for (int round = 0; round < 300; ++round) {
        auto ctx = std::make_unique<QObject>();
        center.addObserver(QStringLiteral("tick"), ctx.get(), [&](const Notification&) { ++transient; });
        // Odd rounds remove the observer while its context lives; even rounds leave that to the
        // context's destruction at the end of the round. Both paths thus run against the posts.
        if (round % 2) center.removeObserver(ctx.get());
    }
    for (auto& t : posters) t.join();
    // The permanent observer must see exactly 4 * 2000 = 8000 posts: none lost or doubled while
    // the list changes around it.
    EXPECT_EQ(seen.load(), kThreads * kPosts);
    EXPECT_EQ(center.observerCount(), 1);
    // How many posts the short-lived observers caught depends on timing, so only the absence of
    // further calls can be checked.
    const int before = transient.load();
    center.post(QStringLiteral("tick"));
    EXPECT_EQ(transient.load(), before);
}

// A polling thread's notification reaches a screen's observer just as the main thread
// closes the screen: the observer's hand-over to the main queue must neither touch the
// dead screen nor run for it.
TEST_F(NotificationCenterTest, AnObserverHandingOverForAContextThatDiedMeanwhileHandsOverNothing)
{
    auto context = std::make_unique<QObject>();
    const QObject* raw = context.get();
    std::promise<void> entered, closed;
    auto closedSeen = closed.get_future();
    std::atomic<bool> ran{false};
    // The two promises fix the order: the observer has started, the context is destroyed, and only
    // then does the observer hand over. entered can be set only once, so "tick" must be posted
    // just once.
    center.addObserver(QStringLiteral("tick"), raw, [&](const Notification&) {
        entered.set_value();
        closedSeen.wait();
        MainQueue::post(raw, [&] { ran = true; });
    });
    std::thread poster([&] { center.post(QStringLiteral("tick")); });
    entered.get_future().wait();
    // Has to return while the observer is still running. Waiting for it here would deadlock,
    // because the observer itself waits for closed, which is set on the next line.
    context.reset();
    closed.set_value();
    poster.join();
    // Gives a wrongly queued task time to run before its absence is checked.
    qorv::test::pumpFor(50);
    EXPECT_FALSE(ran);

    // A living context still gets its hand-over.
    QObject alive;
    center.addObserver(QStringLiteral("tock"), &alive, [&](const Notification&) { MainQueue::post(&alive, [&] { ran = true; }); });
    std::thread second([&] { center.post(QStringLiteral("tock")); });
    second.join();
    EXPECT_TRUE(qorv::test::pumpUntil([&] { return ran.load(); }));
}

TEST(NotificationCenterDefault, IsOneSharedCentre)
{
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
    QObject ctx;
    int calls = 0;
    // The shared center outlives this test, while the lambda refers to a local counter. The local
    // context ends the observer before that reference goes stale.
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("qorv.test.shared"), &ctx, [&](const Notification&) { ++calls; });
    NotificationCenter::defaultCenter().post(QStringLiteral("qorv.test.shared"));
    EXPECT_EQ(calls, 1);
}

} // namespace
