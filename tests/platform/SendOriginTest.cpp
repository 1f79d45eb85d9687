// What a request carries from where it left to where its answer is handled: taken on the
// sending thread, kept through the background queue and the main queue, and never handed
// to work that did not come from it.
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/SendOrigin.h"
#include "support/TestSupport.h"

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::pumpUntil;

namespace {

// The origin as a number: what the taker stood at when it was taken.
int numberOf(const SendOrigin::Value& origin)
{
    return origin ? *static_cast<const int*>(origin.get()) : 0;
}

class SendOriginTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        SendOrigin::setTaker([this] { return std::make_shared<const int>(state.load()); });
    }
    void TearDown() override
    {
        SendOrigin::setTaker(nullptr);
        QorvTest::TearDown();
    }
    std::atomic<int> state{1};
};

} // namespace

TEST_F(SendOriginTest, AWorkersAnswerIsHandledWithTheOriginOfWhenItWasQueued)
{
    std::atomic<int> onWorker{-1};
    std::atomic<int> onGui{-1};
    DispatchQueue queue(QStringLiteral("origin"));
    queue.async([&] {
        onWorker = numberOf(SendOrigin::current());
        // Taken inside work that has an origin: that origin, not a fresh one.
        state = 3;
        const SendOrigin::Value again = SendOrigin::take();
        MainQueue::post([&, again] { onGui = numberOf(SendOrigin::current()) * 10 + numberOf(again); });
    });
    state = 2;   // the state moves on while the work runs: the work keeps its own
    ASSERT_TRUE(pumpUntil([&] { return onGui.load() >= 0; }, 10000));
    EXPECT_EQ(onWorker.load(), 1);
    EXPECT_EQ(onGui.load(), 11) << "the answer handled on the GUI thread has the origin of the sending";
    queue.waitForDone(10000);
}

TEST_F(SendOriginTest, WorkFromNoOriginCarriesNoneAndAScopeEndsWhereItCloses)
{
    // A post from the GUI thread outside any answer carries nothing.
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
        const SendOrigin::Scope outer(std::make_shared<const int>(7));
        EXPECT_EQ(numberOf(SendOrigin::take()), 7);
        {
            const SendOrigin::Scope inner(nullptr);
            EXPECT_EQ(numberOf(SendOrigin::take()), 5) << "with none in force, a fresh one";
        }
        EXPECT_EQ(numberOf(SendOrigin::current()), 7);
    }
    EXPECT_EQ(SendOrigin::current(), nullptr);

    // Without a taker nothing is carried at all.
    SendOrigin::setTaker(nullptr);
    EXPECT_EQ(SendOrigin::take(), nullptr);
}
