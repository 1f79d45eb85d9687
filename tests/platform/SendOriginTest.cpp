// What a request carries from where it left to where its answer is handled: taken on the
// sending thread, kept through the background queue and the main queue, and never handed
// to work that did not come from it.
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/SendOrigin.h"
#include "support/TestSupport.h"

#include <QThread>
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::pumpUntil;

namespace {

// What the taker saw: the state it stood at and what was leaving.
struct Taken {
    int state = 0;
    SendOrigin::Leaving leaving = SendOrigin::Leaving::Other;
};

// The origin as a number: what the taker stood at when it was taken.
int numberOf(const SendOrigin::Value& origin)
{
    return origin ? static_cast<const Taken*>(origin.get())->state : 0;
}

bool isAction(const SendOrigin::Value& origin)
{
    return origin && static_cast<const Taken*>(origin.get())->leaving == SendOrigin::Leaving::Action;
}

class SendOriginTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        SendOrigin::setTaker(
            [this](SendOrigin::Leaving leaving) { return std::make_shared<const Taken>(Taken{state.load(), leaving}); });
    }
    void TearDown() override
    {
        SendOrigin::setTaker(nullptr);
        QorvTest::TearDown();
    }
    std::atomic<int> state{1};
};

} // namespace

TEST_F(SendOriginTest, AWorkersAnswerGoesWithTheMomentItsRequestLeft)
{
    std::atomic<int> queuedWith{-1};
    std::atomic<int> onGui{-1};
    DispatchQueue queue(QStringLiteral("origin"));
    std::atomic<bool> go{false};
    queue.async([&] {
        while (!go.load()) QThread::yieldCurrentThread();
        queuedWith = numberOf(SendOrigin::current());
        // The request leaves now, after the state moved on: its answer goes with this moment.
        SendOrigin::renew(SendOrigin::Leaving::Other);
        MainQueue::post([&] { onGui = numberOf(SendOrigin::current()); });
    });
    state = 2;
    go = true;
    ASSERT_TRUE(pumpUntil([&] { return onGui.load() >= 0; }, 10000));
    EXPECT_EQ(queuedWith.load(), 1) << "work goes with the moment it was queued";
    EXPECT_EQ(onGui.load(), 2) << "the answer handed to the GUI thread goes with its request's leaving";
    queue.waitForDone(10000);
}

TEST_F(SendOriginTest, WorkFromNoOriginCarriesNoneAndAScopeEndsWhereItCloses)
{
    // A post from the GUI thread outside any answer carries nothing, and a request leaving
    // outside any scope leaves nothing behind on its thread.
    SendOrigin::renew(SendOrigin::Leaving::Other);
    EXPECT_EQ(SendOrigin::current(), nullptr);
    std::atomic<bool> ran{false};
    std::atomic<bool> hadOrigin{true};
    MainQueue::post([&] {
        hadOrigin = SendOrigin::current() != nullptr;
        ran = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return ran.load(); }, 10000));
    EXPECT_FALSE(hadOrigin.load());

    state = 5;
    {
        const SendOrigin::Scope outer(std::make_shared<const Taken>(Taken{7}));
        EXPECT_EQ(numberOf(SendOrigin::current()), 7);
        {
            const SendOrigin::Scope inner(nullptr);
            SendOrigin::renew(SendOrigin::Leaving::Other);
            EXPECT_EQ(numberOf(SendOrigin::current()), 5);
        }
        EXPECT_EQ(numberOf(SendOrigin::current()), 7) << "the renewal ends with its scope";
    }
    EXPECT_EQ(SendOrigin::current(), nullptr);

    // Without a taker nothing is carried at all.
    SendOrigin::setTaker(nullptr);
    EXPECT_EQ(SendOrigin::take(), nullptr);
}

TEST_F(SendOriginTest, ARenewalSaysWhetherAnActionLeftAndTheQueuedWorkDoesNot)
{
    // Work is queued (not an action), then a read leaves, then an action: each answer
    // handed on carries what left last.
    std::atomic<bool> queuedAsAction{true};
    std::atomic<int> readAnswer{-1};
    std::atomic<int> actionAnswer{-1};
    DispatchQueue queue(QStringLiteral("origin kinds"));
    queue.async([&] {
        queuedAsAction = isAction(SendOrigin::current());
        SendOrigin::renew(SendOrigin::Leaving::Other);
        MainQueue::post([&] { readAnswer = isAction(SendOrigin::current()) ? 1 : 0; });
        SendOrigin::renew(SendOrigin::Leaving::Action);
        MainQueue::post([&] { actionAnswer = isAction(SendOrigin::current()) ? 1 : 0; });
    });
    ASSERT_TRUE(pumpUntil([&] { return readAnswer.load() >= 0 && actionAnswer.load() >= 0; }, 10000));
    EXPECT_FALSE(queuedAsAction.load());
    EXPECT_EQ(readAnswer.load(), 0);
    EXPECT_EQ(actionAnswer.load(), 1);
    queue.waitForDone(10000);
}
