#include "platform/SharedInstance.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};

// Asks the same holder for the instance while being released, as a memory data whose
// dispatchers finish an exchange during its destruction would.
struct AsksWhileReleased {
    SharedInstance<AsksWhileReleased>* holder = nullptr;
    bool* sawNone = nullptr;
    ~AsksWhileReleased()
    {
        if (holder && sawNone) *sawNone = !holder->existing();
    }
};

} // namespace

TEST(SharedInstance, MadeOnceUntilDisposedThenMadeAfresh)
{
    Counted::made = 0;
    SharedInstance<Counted> shared;
    EXPECT_FALSE(shared.existing());
    EXPECT_EQ(Counted::made, 0);

    const auto first = shared.get();
    EXPECT_EQ(shared.get(), first);
    EXPECT_EQ(shared.existing(), first);
    EXPECT_EQ(Counted::made, 1);

    int customMade = 0;
    EXPECT_EQ(shared.get([&] { ++customMade; return std::make_shared<Counted>(); }), first);
    EXPECT_EQ(customMade, 0);   // there is one already

    shared.dispose();
    EXPECT_FALSE(shared.existing());
    const auto second = shared.get([&] { ++customMade; return std::make_shared<Counted>(); });
    EXPECT_NE(second, first);
    EXPECT_EQ(customMade, 1);
    EXPECT_EQ(Counted::made, 2);
}

TEST(SharedInstance, TheOldInstanceIsReleasedOutsideTheLock)
{
    SharedInstance<AsksWhileReleased> shared;
    bool sawNone = false;
    {
        auto instance = shared.get();
        instance->holder = &shared;
        instance->sawNone = &sawNone;
    }
    shared.dispose();   // would dead-lock if the destructor ran under the lock
    EXPECT_TRUE(sawNone);
}
