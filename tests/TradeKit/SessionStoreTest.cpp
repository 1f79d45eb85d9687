/*
 * Checks a store that keeps one module's tables under typed keys, hands readers shared snapshots
 * and accepts or refuses writes by session. A writer takes epoch() first and passes it to
 * publish() or update(), which refuse it once beginSession() or dispose() has ended that session.
 * Accepted changes are announced through NotificationCenter. Some tests build a store directly,
 * others go through the registry behind forProfile(), which outlives a single test and so is
 * emptied by the fixture. The threaded tests use tables that can prove their own consistency to
 * catch torn reads, lost merges and writes after disposal.
 */
#include "TradeKit/SessionStore.h"
#include "TradeKit/SessionRestart.h"
#include "platform/NotificationCenter.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Builds a profile whose class prefix is the module name plus an underscore. The notification
// prefix is the same unless the second argument replaces it: "StoreA" and "StoreB" both given
// "Twin_" are two modules that post under one name.
ModuleProfile profileNamed(const char* module, const char* notifications = nullptr)
{
    const QString m = QString::fromLatin1(module);
    return {m + u'_', QStringLiteral("4"), notifications ? QString::fromLatin1(notifications) : m + u'_',
            m + QStringLiteral("Bundle"), m, m};
}

// A table whose every entry is its own generation: a reader that sees two values, or a
// length other than the value, saw a table while it was being changed.
using Stamped = QList<int>;
Stamped stamped(int generation)
{
    // Generation 3 gives four 3s, and 98 gives two 98s, so tables of different generations mostly
    // differ in length as well as in value. The parentheses matter: braces would make a list of
    // just these two numbers.
    return Stamped(generation % 97 + 1, generation);
}
bool consistent(const Stamped& t)
{
    // An empty table passes because that is what a reader gets before the first publish. The test
    // for empty must come first, as first() needs an element.
    return t.isEmpty() || (t.size() == t.first() % 97 + 1 && std::all_of(t.cbegin(), t.cend(), [&](int v) { return v == t.first(); }));
}

// The tests share these key objects because the object itself identifies the table: a second key
// with an equal name and type opens a different one.
const StoreKey<Stamped> kStamped("stamped");
const StoreKey<QStringList> kCodes("codes");
const StoreKey<qint64> kCodesStamp("codes");   // same name, another table

// What the store's notifications said, by name.
struct Heard {
    explicit Heard(const QString& name)
    {
        // The callback keeps this object's address, so the destructor has to remove the observer
        // before the two lists go away.
        id = NotificationCenter::defaultCenter().addObserver(name, nullptr, [this](const Notification& n) {
            const auto* from = n.objectAs<const SessionStore*>();
            // A notification without a sender is recorded as null, which keeps both lists the same
            // length, one entry per notification. The pointers are only compared, not followed.
            senders.push_back(from ? *from : nullptr);
            // A change that names no table leaves an empty string here, as a new session and a
            // disposal do.
            tables.append(n.userInfo.value(QStringLiteral("table")).toString());
        });
    }
    ~Heard() { NotificationCenter::defaultCenter().removeObserver(id); }
    NotificationCenter::ObserverId id;
    std::vector<const SessionStore*> senders;
    QStringList tables;
};

class SessionStoreTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        // Stores made through forProfile() stay registered after a test lets go of them. Without
        // this the next test would find the old store, and its check that none exists yet would
        // fail.
        for (const char* m : {"StoreA", "StoreB", "StoreC"}) SessionStore::disposeProfile(profileNamed(m));
        test::QorvTest::TearDown();
    }
};

} // namespace

TEST_F(SessionStoreTest, TablesReadEmptyUntilPublishedAndKeysOfOneNameStayApart)
{
    SessionStore store(profileNamed("StoreA"));
    // A table nobody has published still yields a non-null snapshot of a default value, an empty
    // list or 0, so readers may dereference it without a check.
    ASSERT_TRUE(store.snapshot(kCodes));
    EXPECT_TRUE(store.snapshot(kCodes)->isEmpty());
    EXPECT_EQ(*store.snapshot(kCodesStamp), 0);

    EXPECT_TRUE(store.publish(kCodes, QStringList{QStringLiteral("AU9999"), QStringLiteral("AG")}));
    EXPECT_TRUE(store.publish(kCodesStamp, qint64(20240517093000)));
    EXPECT_EQ(*store.snapshot(kCodes), (QStringList{QStringLiteral("AU9999"), QStringLiteral("AG")}));
    EXPECT_EQ(*store.snapshot(kCodesStamp), 20240517093000);

    // A key made later with the same name and type is still another table.
    const StoreKey<QStringList> otherCodes("codes");
    EXPECT_TRUE(store.snapshot(otherCodes)->isEmpty());
}

TEST_F(SessionStoreTest, AHeldSnapshotNeverChanges)
{
    SessionStore store(profileNamed("StoreA"));
    ASSERT_TRUE(store.publish(kCodes, QStringList{QStringLiteral("AU9999")}));
    const auto held = store.snapshot(kCodes);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"publish", [&] { store.publish(kCodes, QStringList{QStringLiteral("CU")}); }},
        {"update", [&] { store.update(kCodes, store.epoch(), [](QStringList l) { l.append(QStringLiteral("PT")); return l; }); }},
        {"new session", [&] { store.beginSession(); }},
        {"dispose", [&] { store.dispose(); }},
    };
    // The rows act on one store in turn, so disposal has to come last: a disposed store would
    // refuse the publish, update and new session of the other rows.
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(*held, QStringList{QStringLiteral("AU9999")}) << c.what;
    }
    EXPECT_TRUE(store.snapshot(kCodes)->isEmpty());
}

TEST_F(SessionStoreTest, WritesOfAnEndedSessionAreDropped)
{
    const struct {
        const char* name;
        std::function<void(SessionStore&)> between;   // what happens after the writer took its epoch
        bool accepted;
    } cases[] = {
        {"same session", [](SessionStore&) {}, true},
        {"another writer published meanwhile", [](SessionStore& s) { s.publish(kCodes, QStringList{QStringLiteral("X")}); }, true},
        {"trade day restarted the session", [](SessionStore& s) { s.beginSession(); }, false},
        {"session disposed", [](SessionStore& s) { s.dispose(); }, false},
    };
    for (const auto& c : cases) {
        SessionStore store(profileNamed("StoreA"));
        // The epoch is taken before the interruption, as by a writer that starts work in one
        // session and delivers its result later.
        const SessionStore::Epoch epoch = store.epoch();
        // Zero is what a disposed store reports, so a live session must have another number.
        ASSERT_NE(epoch, 0u) << c.name;
        c.between(store);
        const QStringList late{QStringLiteral("late")};
        EXPECT_EQ(store.publish(kCodes, late, epoch), c.accepted) << c.name;
        bool merged = false;
        EXPECT_EQ(store.update(kCodes, epoch, [&](QStringList l) { merged = true; return l + late; }), c.accepted) << c.name;
        // A refused update does not even call the merge function, so side effects inside such a
        // function happen only for a live session.
        EXPECT_EQ(merged, c.accepted) << c.name;
        // When accepted, the publish replaces whatever was there, including the other writer's
        // "X", and the update appends once more, giving "late" twice. When refused, the table is
        // empty because the restart or disposal had already cleared it.
        EXPECT_EQ(*store.snapshot(kCodes), c.accepted ? late + late : QStringList()) << c.name;
    }
}

// A restart that keeps some tables: they read as before under the new session, the others
// are dropped, and writers of the old session are refused all the same.
TEST_F(SessionStoreTest, ARestartKeepsTheTablesItNamesOnly)
{
    SessionStore store(profileNamed("StoreA"));
    const SessionStore::Epoch old = store.epoch();
    store.publish(kCodes, QStringList{QStringLiteral("kept")});
    store.publish(kCodesStamp, qint64(7));
    // Only kCodes is named, so the 7 under kCodesStamp falls back to 0 although both keys are
    // called "codes".
    const SessionStore::Epoch epoch = beginSessionKeeping(store, kCodes);
    ASSERT_NE(epoch, 0u);
    EXPECT_NE(epoch, old);
    EXPECT_EQ(*store.snapshot(kCodes), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(*store.snapshot(kCodesStamp), 0);
    EXPECT_FALSE(store.publish(kCodes, QStringList{QStringLiteral("late")}, old));
    EXPECT_EQ(*store.snapshot(kCodes), QStringList{QStringLiteral("kept")});
    store.dispose();
    // With the store ended there is no session to carry a table into: the call returns 0 and the
    // kept table does not come back.
    EXPECT_EQ(beginSessionKeeping(store, kCodes), 0u);
    EXPECT_TRUE(store.snapshot(kCodes)->isEmpty());
}

TEST_F(SessionStoreTest, ADisposedStoreStaysEndedAndANewSessionStartsEmpty)
{
    SessionStore store(profileNamed("StoreA"));
    const auto first = store.epoch();
    store.publish(kCodes, QStringList{QStringLiteral("AU9999")});
    const auto second = store.beginSession();
    EXPECT_NE(second, first);
    EXPECT_EQ(store.epoch(), second);
    EXPECT_TRUE(store.snapshot(kCodes)->isEmpty());
    EXPECT_TRUE(store.publish(kCodes, QStringList{QStringLiteral("AG")}, second));
    EXPECT_EQ(store.snapshot(kCodes)->size(), 1);

    store.dispose();
    EXPECT_TRUE(store.isDisposed());
    EXPECT_EQ(store.epoch(), 0u);
    EXPECT_EQ(store.beginSession(), 0u);
    EXPECT_FALSE(store.publish(kCodes, QStringList{QStringLiteral("CU")}));
    // Zero equals what epoch() now returns, yet it is refused too: a matching number does not
    // reopen an ended store.
    EXPECT_FALSE(store.publish(kCodes, QStringList{QStringLiteral("CU")}, 0));
    EXPECT_TRUE(store.snapshot(kCodes)->isEmpty());
}

TEST_F(SessionStoreTest, OneStorePerModuleAndDisposingOneLeavesTheOthers)
{
    const ModuleProfile a = profileNamed("StoreA");
    const ModuleProfile b = profileNamed("StoreB");
    // existing() only looks and does not create, so this must run before the first forProfile()
    // call for the module.
    EXPECT_FALSE(SessionStore::existing(a));
    const auto storeA = SessionStore::forProfile(a);
    const auto storeB = SessionStore::forProfile(b);
    ASSERT_TRUE(storeA && storeB);
    EXPECT_NE(storeA, storeB);
    EXPECT_EQ(SessionStore::forProfile(a), storeA);
    EXPECT_EQ(SessionStore::existing(a), storeA);
    // The class prefix names the module; other fields of a profile do not make another one.
    ModuleProfile aElsewhere = a;
    aElsewhere.bundleName = QStringLiteral("Other");
    EXPECT_EQ(SessionStore::forProfile(aElsewhere), storeA);

    storeA->publish(kCodes, QStringList{QStringLiteral("A")});
    storeB->publish(kCodes, QStringList{QStringLiteral("B")});
    SessionStore::disposeProfile(a);

    EXPECT_TRUE(storeA->isDisposed());
    EXPECT_FALSE(SessionStore::existing(a));
    EXPECT_EQ(SessionStore::existing(b), storeB);
    EXPECT_EQ(*storeB->snapshot(kCodes), QStringList{QStringLiteral("B")});

    // The next session of A is a fresh store; the old one's late writers reach nothing.
    const auto nextA = SessionStore::forProfile(a);
    EXPECT_NE(nextA, storeA);
    // The test's own pointer keeps the old store alive after it left the registry, as a late
    // writer's would. Its writes are refused there and do not pass to the new store.
    EXPECT_FALSE(storeA->publish(kCodes, QStringList{QStringLiteral("late A")}));
    EXPECT_TRUE(nextA->snapshot(kCodes)->isEmpty());

    // Disposing through the store itself lets the module's instance go as well.
    nextA->dispose();
    EXPECT_FALSE(SessionStore::existing(a));
    // Disposing an old store again does not take the module's current one with it.
    const auto thirdA = SessionStore::forProfile(a);
    storeA->dispose();
    EXPECT_EQ(SessionStore::existing(a), thirdA);
}

namespace {
// A module's memory data built on the store.
class StoreCMemory : public SessionStore {
public:
    using SessionStore::SessionStore;
    // An inline static member is one object for the whole program. That matters for a key, since a
    // separate copy in each source file would open a separate table.
    inline static const StoreKey<QStringList> kDirectFirm{"directFirmBreedArray"};
};
} // namespace

TEST_F(SessionStoreTest, AModuleMemoryIsMadeAsItsOwnClass)
{
    const ModuleProfile c = profileNamed("StoreC");
    // The first request decides the class of the module's store. Later requests, with or without
    // the class, return this same object.
    const auto memory = SessionStore::forProfile<StoreCMemory>(c);
    ASSERT_TRUE(memory);
    EXPECT_EQ(SessionStore::forProfile(c), memory);
    EXPECT_EQ(SessionStore::forProfile<StoreCMemory>(c), memory);
    memory->publish(StoreCMemory::kDirectFirm, QStringList{QStringLiteral("AU9999")});
    EXPECT_EQ(SessionStore::forProfile(c)->snapshot(StoreCMemory::kDirectFirm)->size(), 1);

    // Asked for as another class, a module's store is not handed out as one.
    const auto plain = SessionStore::forProfile(profileNamed("StoreA"));
    // The request comes back null and leaves the plain store registered, so a caller asking for a
    // specific class has to check the result.
    EXPECT_FALSE(SessionStore::forProfile<StoreCMemory>(profileNamed("StoreA")));
    EXPECT_EQ(SessionStore::existing(profileNamed("StoreA")), plain);
}

TEST_F(SessionStoreTest, EachAcceptedChangeIsAnnouncedUnderTheModulesName)
{
    const ModuleProfile m6 = profileNamed("StoreA", "Twin_");
    const ModuleProfile m3 = profileNamed("StoreB", "Twin_");
    SessionStore storeM6(m6), storeM3(m3);
    EXPECT_EQ(storeM6.changedNotificationName(), QStringLiteral("Twin_sessionStore_changed"));
    // One observer is enough for both stores, since their notification prefix is the same.
    Heard heard(storeM6.changedNotificationName());

    const auto epoch = storeM6.epoch();
    storeM6.publish(kCodes, QStringList{QStringLiteral("AU9999")}, epoch);
    storeM3.publish(kStamped, stamped(3));
    storeM6.update(kStamped, epoch, [](const Stamped&) { return stamped(4); });
    storeM6.beginSession();
    storeM6.publish(kCodes, QStringList{QStringLiteral("dropped")}, epoch);   // old session: silent
    storeM6.dispose();
    storeM6.publish(kCodes, QStringList{QStringLiteral("dropped")});          // ended: silent

    // Twins share the name; the sender tells them apart.
    const std::vector<const SessionStore*> senders{&storeM6, &storeM3, &storeM6, &storeM6, &storeM6};
    // Five of the seven calls above are announced, the two dropped writes are not. No event loop
    // has run by now, so each notification was delivered during the call that caused it. The last
    // two entries name no table: they are the new session and the disposal.
    EXPECT_EQ(heard.senders, senders);
    EXPECT_EQ(heard.tables, (QStringList{QStringLiteral("codes"), QStringLiteral("stamped"), QStringLiteral("stamped"),
                                         QString(), QString()}));
}

TEST_F(SessionStoreTest, AnObserverMayWriteTheStoreItHeardFrom)
{
    SessionStore store(profileNamed("StoreA"));
    // A module that derives one table from another when the first changes.
    QObject deriving;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(store.changedNotificationName(), &deriving,
        [&store](const Notification& n) {
            // The update below posts its own notification for "stamped" and so enters this
            // observer again. This test ends that second round; without it the observer would keep
            // calling itself.
            if (n.userInfo.value(QStringLiteral("table")).toString() != kCodes.name()) return;
            // The merge function reads another table of the same store, so update() must not hold
            // a lock that snapshot() needs while it runs the function. Two codes give stamped(2),
            // a list of three 2s.
            store.update(kStamped, store.epoch(), [&](const Stamped&) { return stamped(int(store.snapshot(kCodes)->size())); });
        });
    store.publish(kCodes, QStringList{QStringLiteral("AU9999"), QStringLiteral("AG")});
    EXPECT_EQ(*store.snapshot(kStamped), stamped(2));
}

TEST_F(SessionStoreTest, ReadersNeverSeeATableBeingReplaced)
{
    SessionStore store(profileNamed("StoreA"));
    constexpr int kWriters = 3, kPublishes = 400, kReaders = 3;
    std::atomic<int> writersDone{0};
    // The threads only record what they saw in these flags, and the expectations run on the test's
    // thread after the join.
    std::atomic<bool> torn{false}, heldChanged{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            const auto epoch = store.epoch();
            // Each writer has its own range of generations: writer 0 uses 0 to 399, writer 1 uses
            // 400 to 799, writer 2 uses 800 to 1199.
            for (int i = 0; i < kPublishes; ++i) store.publish(kStamped, stamped(w * kPublishes + i), epoch);
            ++writersDone;
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&] {
            std::vector<std::pair<std::shared_ptr<const Stamped>, Stamped>> held;
            // Reads at least once after every writer has finished.
            bool last = false;
            while (!last) {
                // The count is loaded before the snapshot is taken. The other way round, the final
                // pass could hold a snapshot older than the last publish.
                last = writersDone.load() == kWriters;
                const auto snap = store.snapshot(kStamped);
                if (!consistent(*snap)) torn = true;
                if (held.size() < 64) held.emplace_back(snap, *snap);   // a deep copy to compare later
            }
            for (const auto& [snap, copy] : held)
                if (*snap != copy) heldChanged = true;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_FALSE(torn);
    EXPECT_FALSE(heldChanged);
    const Stamped final = *store.snapshot(kStamped);
    ASSERT_FALSE(final.isEmpty());
    EXPECT_TRUE(consistent(final));
    // The writers end with 399, 799 and 1199, each leaving 399 modulo 400. The last publish of all
    // must be one of these, so any other remainder means that an older table overwrote a newer
    // one.
    EXPECT_EQ((final.first() % kPublishes), kPublishes - 1);   // some writer's last table
}

TEST_F(SessionStoreTest, ConcurrentMergesLoseNoRows)
{
    SessionStore store(profileNamed("StoreA"));
    constexpr int kWriters = 4, kRows = 250;
    const auto epoch = store.epoch();
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kRows; ++i) {
                // A merge and a whole replacement of another table, interleaved.
                store.update(kCodes, epoch, [&](QStringList rows) {
                    rows.append(QStringLiteral("%1-%2").arg(w).arg(i));
                    return rows;
                });
                // Changes to another table between the merges must not disturb them.
                store.publish(kStamped, stamped(i), epoch);
            }
        });
    }
    for (auto& t : threads) t.join();
    const QStringList rows = *store.snapshot(kCodes);
    EXPECT_EQ(rows.size(), kWriters * kRows);
    // The size alone would miss one row lost while another was added twice; the set shows that all
    // 1000 rows are distinct.
    EXPECT_EQ(QSet<QString>(rows.cbegin(), rows.cend()).size(), kWriters * kRows);
    // Each writer's rows are in its own order.
    for (int w = 0; w < kWriters; ++w) {
        int expected = 0;
        for (const QString& row : rows) {
            if (row.startsWith(QStringLiteral("%1-").arg(w))) {
                // The counter advances with each row found, so a writer's rows must read 0, 1, 2
                // and so on without a gap, whatever rows of other writers lie between them.
                EXPECT_EQ(row, QStringLiteral("%1-%2").arg(w).arg(expected++));
            }
        }
    }
}

TEST_F(SessionStoreTest, DisposeWhileWritersRunLeavesNothingBehind)
{
    const ModuleProfile a = profileNamed("StoreA");
    const auto store = SessionStore::forProfile(a);
    constexpr int kWriters = 3, kPublishes = 2000;
    // Counts the rounds in which both writes were accepted. The test's thread watches it to
    // dispose in the middle of the work, after 50 of at most 6000 rounds.
    std::atomic<int> published{0};
    std::atomic<bool> disposed{false}, acceptedAfterDispose{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            // A thread that gets going only after the disposal reads 0 here, and its writes are
            // refused like the others.
            const auto epoch = store->epoch();
            for (int i = 0; i < kPublishes; ++i) {
                // Read before the writes on purpose: if it is already true, dispose() had returned
                // before this round began, so nothing may be accepted. A round that merely
                // overlaps the disposal may still succeed and is not counted as an error.
                const bool wasDisposed = disposed.load();
                const bool ok = store->publish(kStamped, stamped(w + i), epoch) &&
                                store->update(kCodes, epoch, [](QStringList l) { return l << QStringLiteral("x"); });
                if (ok) ++published;
                if (ok && wasDisposed) acceptedAfterDispose = true;
            }
        });
    }
    // Dispose once the writers are under way (bounded: they stop by themselves).
    while (published.load() < 50 && published.load() < kWriters * kPublishes) QThread::yieldCurrentThread();
    store->dispose();
    // Set only after dispose() has returned, since a writer seeing it earlier could report a write
    // that was still allowed.
    disposed = true;
    std::vector<std::shared_ptr<const Stamped>> afterDispose;
    // These snapshots are taken while writers may still be running, to catch a write that slips in
    // and shows for a moment. The checks after the join cover what remains at the end.
    for (int i = 0; i < 200; ++i) afterDispose.push_back(store->snapshot(kStamped));
    for (auto& t : threads) t.join();

    EXPECT_FALSE(acceptedAfterDispose);
    for (const auto& snap : afterDispose) EXPECT_TRUE(snap->isEmpty());
    EXPECT_TRUE(store->snapshot(kStamped)->isEmpty());
    EXPECT_TRUE(store->snapshot(kCodes)->isEmpty());
    // The old store is still held here, so its address cannot be reused and a different pointer
    // really means a new store.
    EXPECT_NE(SessionStore::forProfile(a), store);
}
