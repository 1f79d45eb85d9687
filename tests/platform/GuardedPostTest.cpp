// Work a worker hands back to the GUI thread for an object that may close meanwhile: the
// guard taken on the GUI thread before the work left decides, never the raw pointer.
#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

using namespace qorv;
using qorv::test::pumpUntil;

namespace {

// Stands for a screen: the handed-back work writes into it, so a reply reaching a freed
// one is a use after free that the address sanitizer reports.
class ReplyTarget : public QObject {
public:
    int replies = 0;
};

// Runs the GUI thread's queue up to everything posted so far: the queue keeps its order,
// so once a marker posted last has run, whatever came before it has had its turn.
void drainUpToNow()
{
    auto marker = std::make_shared<std::atomic<bool>>(false);
    MainQueue::post([marker] { marker->store(true); });
    ASSERT_TRUE(pumpUntil([&] { return marker->load(); }, 10000));
}

class GuardedPostTest : public qorv::test::QorvTest {};

TEST_F(GuardedPostTest, AnObjectClosedWhileItsWorkerRunsReceivesNothing)
{
    auto target = std::make_unique<ReplyTarget>();
    ReplyTarget* raw = target.get();
    const QPointer<ReplyTarget> guard(raw);   // taken here, before the work leaves
    std::promise<void> closed;
    std::atomic<bool> ran{false};
    std::thread worker([guard, raw, &ran, closedSeen = closed.get_future()] {
        closedSeen.wait();
        postGuarded(guard, [raw, &ran] {
            ++raw->replies;
            ran = true;
        });
    });
    target.reset();
    closed.set_value();
    worker.join();
    drainUpToNow();
    EXPECT_FALSE(ran);
}

TEST_F(GuardedPostTest, AReplyOnItsWayWhenTheObjectClosesIsDropped)
{
    auto target = std::make_unique<ReplyTarget>();
    ReplyTarget* raw = target.get();
    const QPointer<ReplyTarget> guard(raw);
    std::atomic<bool> ran{false};
    std::thread worker([guard, raw, &ran] {
        postGuarded(guard, [raw, &ran] {
            ++raw->replies;
            ran = true;
        });
    });
    worker.join();   // handed over while the object lived; it closes before its turn
    target.reset();
    drainUpToNow();
    EXPECT_FALSE(ran);
}

TEST_F(GuardedPostTest, ALivingObjectGetsItsReplyOnTheGuiThread)
{
    ReplyTarget target;
    const QPointer<ReplyTarget> guard(&target);
    std::atomic<bool> onGuiThread{false};
    std::thread worker([guard, &target, &onGuiThread] {
        postGuarded(guard, [&target, &onGuiThread] {
            onGuiThread = MainQueue::isMainThread();
            ++target.replies;
        });
    });
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return target.replies == 1; }, 10000));
    EXPECT_TRUE(onGuiThread);
    drainUpToNow();
    EXPECT_EQ(target.replies, 1);
}

#ifndef QT_NO_DEBUG
// A worker that hands over a raw context, outside a notification observer of it, is the
// race itself: a debug build stops there instead of letting it strike now and then.
TEST(GuardedPostDeathTest, ARawContextFromAWorkerStopsADebugBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            QObject target;
            std::thread worker([&target] { MainQueue::post(&target, [] {}); });
            worker.join();
        },
        "guard taken on the GUI thread");
}
#endif

} // namespace
