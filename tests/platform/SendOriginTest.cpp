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

// Whom something is made for, by name.
struct Named : SendOrigin::For {
    explicit Named(int n) : number(n) {}
    int number;
};

int numberOf(const SendOrigin::ForValue& madeFor)
{
    return madeFor ? static_cast<const Named*>(madeFor.get())->number : 0;
}

// What the taker saw: the state it stood at, what was leaving, whom it was made for, and
// (a renewal) whom the renewed work was made for.
struct Taken {
    int state = 0;
    SendOrigin::Leaving leaving = SendOrigin::Leaving::Other;
    int madeFor = 0;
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
        // As the trading layer's taker does: renewed work keeps whom it was made for.
        SendOrigin::setTaker([this](SendOrigin::Leaving leaving, const SendOrigin::ForValue& madeFor,
                                    const SendOrigin::Value& renewing) {
            int forWhom = numberOf(madeFor);
            if (!forWhom && renewing) forWhom = static_cast<const Taken*>(renewing.get())->madeFor;
            return std::make_shared<const Taken>(Taken{state.load(), leaving, forWhom});
        });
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

// Whom what leaves is made for: in force in a scope on its thread, taken along by work
// queued there and kept when that work's request leaves; a transport's For wins at its
// request; nothing leaks past the scope or into work queued outside it.
TEST_F(SendOriginTest, WhomARequestIsMadeForGoesWithTheWorkThatSendsIt)
{
    auto forOf = [](const SendOrigin::Value& origin) {
        return origin ? static_cast<const Taken*>(origin.get())->madeFor : -1;
    };
    std::atomic<int> queued{-1};
    std::atomic<int> renewed{-1};
    std::atomic<int> onTransport{-1};
    std::atomic<int> answered{-1};
    std::atomic<int> outside{-1};
    DispatchQueue queue(QStringLiteral("made for"));
    {
        const SendOrigin::ForScope scope(std::make_shared<const Named>(7));
        EXPECT_EQ(numberOf(SendOrigin::madeFor()), 7);
        EXPECT_EQ(forOf(SendOrigin::take()), 7);
        {
            const SendOrigin::ForScope none(nullptr);
            EXPECT_EQ(numberOf(SendOrigin::madeFor()), 7) << "a null For leaves the one in force";
        }
        queue.async([&] {
            queued = forOf(SendOrigin::current());
            // No For in force on the worker: the request keeps the work's.
            SendOrigin::renew(SendOrigin::Leaving::Action);
            renewed = forOf(SendOrigin::current());
            MainQueue::post([&] { answered = forOf(SendOrigin::current()); });
            // A transport made for another passes its own.
            SendOrigin::renew(SendOrigin::Leaving::Other, std::make_shared<const Named>(9));
            onTransport = forOf(SendOrigin::current());
        });
    }
    EXPECT_EQ(SendOrigin::madeFor(), nullptr) << "the scope ends where it closes";
    queue.async([&] { outside = forOf(SendOrigin::current()); });
    ASSERT_TRUE(pumpUntil([&] { return answered.load() >= 0 && outside.load() >= 0 && onTransport.load() >= 0; }, 10000));
    EXPECT_EQ(queued.load(), 7);
    EXPECT_EQ(renewed.load(), 7);
    EXPECT_EQ(answered.load(), 7) << "the answer goes with whom its request was made for";
    EXPECT_EQ(onTransport.load(), 9);
    EXPECT_EQ(outside.load(), 0) << "work queued outside the scope is made for nobody in particular";
    queue.waitForDone(10000);
}
