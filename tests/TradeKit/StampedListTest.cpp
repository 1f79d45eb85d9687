// Lists asked again only for what changed: what each request asks and what each answer
// does, across sessions, refreshes and a centre that restarted.
#include "TradeKit/StampedList.h"
#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace qorv;

namespace {

using Take = StampedList::Take;

// One step of a story: a request asked (and what it must ask), its answer (and what it
// must do), a new session (a logon again, a new logon, a new trade day), or the trader's
// refresh. Answers go to the last request asked.
struct Step {
    enum Kind { Ask, Answer, NewSession, Refresh } kind;
    // Ask: whether it is whole, and the stamp it sends otherwise.
    bool whole = false;
    const char* held = "";
    // Answer: the replied stamp, whether it lists rows, and what it must do.
    const char* replied = "";
    bool rows = false;
    Take take = Take::Unchanged;
};

Step ask(bool whole, const char* held = "")
{
    return {Step::Ask, whole, held};
}
Step answer(const char* replied, bool rows, Take take)
{
    return {Step::Answer, false, "", replied, rows, take};
}
Step newSession()
{
    return {Step::NewSession};
}
Step refresh()
{
    return {Step::Refresh};
}

const char* takeName(Take t)
{
    switch (t) {
    case Take::Dropped: return "dropped";
    case Take::AskAgain: return "ask again";
    case Take::Replace: return "replace";
    case Take::Merge: return "merge";
    case Take::Unchanged: return "unchanged";
    }
    return "?";
}

class StampedListTest : public test::QorvTest {};

} // namespace

TEST_F(StampedListTest, AsksAndAnswersFollowTheSessionTheStampCameFrom)
{
    const struct {
        const char* name;
        StampedList::Kind kind;
        std::vector<Step> steps;
    } stories[] = {
        {"within one session a list asks since the stamp of its last answer with rows",
         StampedList::Kind::Stamped,
         {ask(true), answer("40", true, Take::Replace), ask(false, "40"), answer("41", true, Take::Merge),
          ask(false, "41"), answer("55", false, Take::Unchanged), ask(false, "41")}},
        // The restarted centre's counter has passed the held stamp: nothing in its answer
        // would tell, so the new session must not ask since it.
        {"a new session asks whole whatever stamp is held, and its answer replaces",
         StampedList::Kind::Stamped,
         {ask(true), answer("40", true, Take::Replace), newSession(), ask(true), answer("900", true, Take::Replace),
          ask(false, "900")}},
        {"the refresh asks whole once, then changes are asked again",
         StampedList::Kind::Stamped,
         {ask(true), answer("40", true, Take::Replace), refresh(), ask(true), answer("45", false, Take::Replace),
          ask(false, "45")}},
        {"an answer asked in an ended session changes nothing",
         StampedList::Kind::Stamped,
         {ask(true), answer("40", true, Take::Replace), ask(false, "40"), newSession(),
          answer("41", true, Take::Dropped), ask(true)}},
        {"a change whose stamp runs behind the held one asks whole again",
         StampedList::Kind::Stamped,
         {ask(true), answer("40", true, Take::Replace), ask(false, "40"), answer("3", true, Take::AskAgain), ask(true),
          answer("5", true, Take::Replace), ask(false, "5")}},
        {"a whole answer of an empty list (stamp 0) leaves the next ask whole",
         StampedList::Kind::Stamped,
         {ask(true), answer("0", false, Take::Replace), ask(true), answer("", false, Take::Replace), ask(true)}},
        {"a stamp of text is sent back as received",
         StampedList::Kind::Stamped,
         {ask(true), answer("s1", true, Take::Replace), ask(false, "s1"), answer("s2", true, Take::Merge),
          ask(false, "s2")}},
        // Deals carry no stamp: the list only says whether the cached numbers are the
        // running session's to page from.
        {"deals page from the cache within a session, and ask the newest page whole in a new one",
         StampedList::Kind::Paged,
         {ask(true), answer("", true, Take::Replace), ask(false), answer("", true, Take::Merge), ask(false),
          answer("", false, Take::Unchanged), newSession(), ask(true), answer("", true, Take::Replace), refresh(),
          ask(true), answer("", false, Take::Replace), ask(false)}},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.name);
        StampedList list(story.kind);
        StampedList::Epoch running = 7;
        StampedList::Ask last;
        int at = 0;
        for (const Step& step : story.steps) {
            SCOPED_TRACE(at++);
            switch (step.kind) {
            case Step::Ask:
                last = list.ask(running);
                EXPECT_EQ(last.whole, step.whole);
                EXPECT_EQ(last.held, QString::fromLatin1(step.held));
                EXPECT_EQ(last.stampText(), step.whole ? QStringLiteral("0") : QString::number(last.since));
                break;
            case Step::Answer: {
                const Take take = list.answer(last, running, QString::fromLatin1(step.replied), step.rows);
                EXPECT_STREQ(takeName(take), takeName(step.take));
                break;
            }
            case Step::NewSession: ++running; break;
            case Step::Refresh: list.askWhole(); break;
            }
        }
    }
}

// A screen that always shows the whole day asks whole however much the list holds.
TEST_F(StampedListTest, AWholeAskCanBeForcedWithoutTouchingTheHeldStamp)
{
    StampedList list;
    list.hold(40, 3);
    const StampedList::Ask forced = list.ask(3, true);
    EXPECT_TRUE(forced.whole);
    EXPECT_EQ(forced.stampText(), QStringLiteral("0"));
    EXPECT_EQ(list.stamp(), 40);
    EXPECT_EQ(list.ask(3).held, QStringLiteral("40"));
    list.forget();
    EXPECT_TRUE(list.ask(3).whole) << "a forgotten list asks whole";
    EXPECT_EQ(list.stamp(), 0);
}

namespace {

ModuleProfile storeProfile()
{
    ModuleProfile p;
    p.classPrefix = QStringLiteral("StampedKit_");
    p.tradeModeID = QStringLiteral("4");
    p.notificationPrefix = QStringLiteral("StampedKit_");
    p.bundleName = QStringLiteral("StampedKitBundle");
    p.filePrefix = p.settingPrefix = QStringLiteral("StampedKit");
    return p;
}

const StoreKey<QStringList> kOrders("orders");

// Merges by appending the rows it does not hold yet, in order.
QStringList mergeRows(const QStringList& cache, const QStringList& rows)
{
    QStringList out = cache;
    for (const QString& r : rows)
        if (!out.contains(r)) out.append(r);
    return out;
}

} // namespace

// The table of a list: a whole answer replaces what an earlier centre left (the restarted
// centre's new order listed, the old ones gone), a change merges, an answer of an ended
// session leaves the new session's table alone.
TEST_F(StampedListTest, TheAnswerReplacesMergesOrLeavesTheListsTable)
{
    SessionStore store(storeProfile());
    StampedList list;
    // Rows restored from the day's file, of the centre before its restart.
    store.publish(kOrders, QStringList{"old1", "old2", "old3"});

    StampedList::Ask first = list.ask(store.epoch());
    ASSERT_TRUE(first.whole);
    EXPECT_EQ(takeAnswer(store, kOrders, list, first, QStringLiteral("950"), QStringList{"new1"}, mergeRows),
              Take::Replace);
    EXPECT_EQ(*store.snapshot(kOrders), QStringList{"new1"});

    const StampedList::Ask change = list.ask(store.epoch());
    ASSERT_FALSE(change.whole);
    EXPECT_EQ(change.since, 950);
    EXPECT_EQ(takeAnswer(store, kOrders, list, change, QStringLiteral("951"), QStringList{"new2"}, mergeRows),
              Take::Merge);
    EXPECT_EQ(*store.snapshot(kOrders), (QStringList{"new1", "new2"}));

    const StampedList::Ask late = list.ask(store.epoch());
    store.beginSession();
    store.publish(kOrders, QStringList{"day2"});
    EXPECT_EQ(takeAnswer(store, kOrders, list, late, QStringLiteral("952"), QStringList{"stale"}, mergeRows),
              Take::Dropped);
    EXPECT_EQ(*store.snapshot(kOrders), QStringList{"day2"});

    const StampedList::Ask whole = list.ask(store.epoch());
    ASSERT_TRUE(whole.whole);
    EXPECT_EQ(takeAnswer(store, kOrders, list, whole, QStringLiteral("0"), QStringList(), mergeRows), Take::Replace);
    EXPECT_TRUE(store.snapshot(kOrders)->isEmpty()) << "a whole answer listing nothing empties the list";
}
