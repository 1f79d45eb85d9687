/*
 * Checks that cards refreshed after a reply equal cards built from nothing, and that few rows are
 * built again to get there. The tests make a table of records, let a function from a table of
 * replies alter it, and pass the rows before and after through the same KeptCards. CountingBuild
 * turns rows into cards and counts the rows it is handed; a fresh one run over the whole table
 * gives the expected cards. Identity is by record object, so the reply functions pass untouched
 * rows on as shared pointers and make a new record for a change.
 */
#include "KitDealRecords.h"
#include "TradeKit/KeptRows.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qorv;
using qorv::test::KitTrade_DealRowVO;

namespace {

using Rows = KeptRows::Rows;

// The record is filled before it is returned as const, so a test changes a row by putting another
// record in its place.
std::shared_ptr<const Record> keptDeal(const QString& num, const QString& commodity = QStringLiteral("A"),
                                       const QString& quantity = QStringLiteral("1"))
{
    auto row = std::make_shared<KitTrade_DealRowVO>();
    row->dealNum = num;
    row->commodityID = commodity;
    row->quantity = quantity;
    return row;
}

// The cast is unchecked, so the row must be a deal record such as keptDeal makes.
const KitTrade_DealRowVO& asDeal(const Record& row) { return static_cast<const KitTrade_DealRowVO&>(row); }

// numbers count..1, greatest first; every third row of commodity "B", which the list filters out.
Rows keptDay(int count)
{
    Rows rows;
    // keptDay(6) gives 6, 5, 4, 3, 2, 1, with 6 and 3 of commodity B. Each call makes new records,
    // so two days share none even where their numbers agree.
    for (int n = count; n > 0; --n) rows.append(keptDeal(QString::number(n), n % 3 ? QStringLiteral("A") : QStringLiteral("B")));
    return rows;
}

// A list of the rows of commodity "A": number and quantity, counting the rows it is asked to build.
struct CountingBuild {
    qsizetype built = 0;
    QString shown = QStringLiteral("A");
    // The returned function holds a pointer to this object, which must outlive it and stay in
    // place. It reads shown when called, so a later change of shown reaches functions already
    // handed out.
    KeptCards::Build build()
    {
        return [this](const Rows& rows, QList<qsizetype>* sources) {
            // Counted before the filter, so a row that yields no card still costs one: keptDay(12)
            // adds 12 but gives 8 cards.
            built += rows.size();
            static const auto keys = CardRow::keysOf({"num", "qty"});
            QList<CardRow> cards;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const auto& deal = asDeal(*rows.at(i));
                if (deal.commodityID != shown) continue;
                CardRow card(keys);
                card.set(0, deal.dealNum);
                card.set(1, deal.quantity);
                cards.append(card);
                // One entry per card: its row's position within the rows of this call. For
                // keptDay(6) these are 1, 2, 4 and 5, as rows 0 and 3 are filtered out.
                if (sources) sources->append(i);
            }
            return cards;
        };
    }
};

QStringList texts(const QList<CardRow>& cards)
{
    QStringList out;
    // Each card becomes a text such as "5:1", so comparing two lists covers order and number of
    // cards as well as content.
    for (const auto& c : cards) out.append(c.text(QStringLiteral("num")) + QLatin1Char(':') + c.text(QStringLiteral("qty")));
    return out;
}

// A reply's effect on the cached table: a new table whose unchanged rows are the same records.
struct Reply {
    const char* name;
    std::function<Rows(const Rows&)> apply;
    // Checked only when 0 or more; -1 means the reply has no limit of its own.
    qsizetype rowsBuilt;   // rows an incremental rebuild may build at most
};

Rows replaced(Rows rows, qsizetype at, const QString& commodity, const QString& quantity)
{
    // The number stays but the record is new, and that marks the row as changed even if its texts
    // are equal. The list came by value, so the caller's table keeps the old record.
    rows[at] = keptDeal(asDeal(*rows.at(at)).dealNum, commodity, quantity);
    return rows;
}

const std::vector<Reply>& replies()
{
    static const std::vector<Reply> table = {
        {"nothing changed", [](const Rows& r) { return r; }, 0},
        {"a new row on top", [](Rows r) { r.prepend(keptDeal(QStringLiteral("1000"))); return r; }, 1},
        {"a new row at the end", [](Rows r) { r.append(keptDeal(QStringLiteral("0"))); return r; }, 1},
        {"a row changed in the middle", [](const Rows& r) { return replaced(r, 40, QStringLiteral("A"), QStringLiteral("7")); }, 1},
        {"a changed row now filtered out", [](const Rows& r) { return replaced(r, 41, QStringLiteral("B"), QStringLiteral("7")); }, 1},
        {"a changed row now shown", [](const Rows& r) { return replaced(r, 42, QStringLiteral("A"), QStringLiteral("7")); }, 1},
        {"ten rows changed apart",
         [](Rows r) {
             // With 80 rows this hits 3, 11, 19 and so on to 75: ten rows with seven untouched
             // ones between neighbours.
             for (qsizetype at = 3; at < r.size(); at += 8) r = replaced(r, at, QStringLiteral("A"), QStringLiteral("9"));
             return r;
         },
         10},
        {"three adjacent rows changed and two new",
         [](Rows r) {
             // Done before the inserts, which then push these rows to 22 to 24. Three replaced and
             // two new records make the limit 5.
             for (qsizetype at = 20; at < 23; ++at) r = replaced(r, at, QStringLiteral("A"), QStringLiteral("5"));
             r.insert(10, keptDeal(QStringLiteral("n1")));
             r.insert(11, keptDeal(QStringLiteral("n2")));
             return r;
         },
         5},
        {"rows removed at both ends and in the middle",
         [](Rows r) {
             r.removeFirst();
             r.removeLast();
             // The first row has already gone, so of 80 rows this drops those that stood at 31 to
             // 33. The 75 left are all old records, hence a limit of 0.
             r.remove(30, 3);
             return r;
         },
         0},
        {"a long run removed", [](Rows r) { r.remove(10, 50); return r; }, -1},
        {"a long run added",
         [](Rows r) {
             // Each insert at 15 pushes the earlier ones down, so the run reads x49 to x0.
             for (int n = 0; n < 50; ++n) r.insert(15, keptDeal(QStringLiteral("x%1").arg(n)));
             return r;
         },
         -1},
        {"two rows swapped", [](Rows r) { r.swapItemsAt(5, 60); return r; }, -1},
        {"reversed", [](Rows r) { std::reverse(r.begin(), r.end()); return r; }, -1},
        {"the same record twice", [](Rows r) { r.insert(7, r.at(30)); return r; }, -1},
        {"a new day", [](const Rows&) { return keptDay(30); }, -1},
        {"emptied", [](const Rows&) { return Rows(); }, 0},
    };
    return table;
}

TEST(KeptRowsTest, RebuildAfterAReplyEqualsAWholeBuild)
{
    const Rows base = keptDay(80);
    for (const Reply& reply : replies()) {
        CountingBuild counter;
        KeptCards kept;
        const QList<CardRow> first = kept.rebuild(base, QStringLiteral("all"), counter.build());
        EXPECT_EQ(counter.built, base.size()) << reply.name << ": the first build reads every row";

        const Rows after = reply.apply(base);
        // Without this the 80 rows of the first build would count against the reply's limit.
        counter.built = 0;
        const QList<CardRow> cards = kept.rebuild(after, QStringLiteral("all"), counter.build());
        CountingBuild whole;
        EXPECT_EQ(texts(cards), texts(whole.build()(after, nullptr))) << reply.name;
        if (reply.rowsBuilt >= 0) {
            EXPECT_LE(counter.built, reply.rowsBuilt) << reply.name;
        }
        // Applies to replies without a limit too: they may fall back to a whole build, but not
        // build more rows than the table has.
        EXPECT_LE(counter.built, after.size()) << reply.name;
    }
}

TEST(KeptRowsTest, RepliesInTurnKeepEqualingAWholeBuild)
{
    // One list through every reply in turn, so each starts from what the last one left.
    CountingBuild counter;
    KeptCards kept;
    Rows table = keptDay(80);
    kept.rebuild(table, QStringLiteral("all"), counter.build());
    for (const Reply& reply : replies()) {
        // The order of the replies matters here. The table has 79 rows before the long run is
        // removed, 29 after it and 79 again once the next run is added, so swapping rows 5 and 60
        // stays in range.
        table = reply.apply(table.isEmpty() ? keptDay(45) : table);
        CountingBuild whole;
        EXPECT_EQ(texts(kept.rebuild(table, QStringLiteral("all"), counter.build())), texts(whole.build()(table, nullptr)))
            << reply.name;
    }
}

TEST(KeptRowsTest, ANewContextOrAResetBuildsEveryRow)
{
    const Rows base = keptDay(12);
    CountingBuild counter;
    KeptCards kept;
    kept.rebuild(base, QStringLiteral("session 1"), counter.build());
    counter.built = 0;
    kept.rebuild(base, QStringLiteral("session 1"), counter.build());
    EXPECT_EQ(counter.built, 0);
    // The count needs no clearing first, as the repeat above added 0.
    kept.rebuild(base, QStringLiteral("session 2"), counter.build());
    EXPECT_EQ(counter.built, 12) << "the lookups a card was built with may answer otherwise now";
    counter.built = 0;
    kept.reset();
    // 12, 9, 6 and 3 are commodity B, which leaves 8 cards. Rows and context are those of the call
    // before, so the 12 rows built come from the reset alone.
    EXPECT_EQ(texts(kept.rebuild(base, QStringLiteral("session 2"), counter.build())).size(), 8);
    EXPECT_EQ(counter.built, 12);
}

TEST(KeptRowsTest, AKeptCardIsAnIndependentCopy)
{
    // A screen may set a text of its card; the kept card must not show it in the next rebuild.
    const Rows base = keptDay(6);
    CountingBuild counter;
    KeptCards kept;
    QList<CardRow> shown = kept.rebuild(base, QString(), counter.build());
    // Row 6 is filtered out, so this is the card of number 5. The next call has the same rows and
    // context and may answer from kept cards.
    shown[0].set(1, QStringLiteral("edited"));
    EXPECT_EQ(kept.rebuild(base, QString(), counter.build()).first().text(QStringLiteral("qty")), QStringLiteral("1"));
}

QString keptNumber(const Record& row) { return asDeal(row).dealNum; }

Rows stableSortedByNumberText(const Rows& table)
{
    Rows out = table;
    // Compares text, greatest first, so "99" stands above "1597". Rows of one number keep their
    // table order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return keptNumber(*a) > keptNumber(*b); });
    return out;
}

TEST(KeptRowsTest, MatchesKeepTheirOrderAndOnlySameRecords)
{
    const Rows before = keptDay(100);
    for (const Reply& reply : replies()) {
        const Rows now = reply.apply(before);
        const QList<qsizetype> match = KeptRows::matchRecords(before, now);
        ASSERT_EQ(match.size(), now.size()) << reply.name;
        // Starting at -1 lets row 0 be the first match. Matches must then move strictly down the
        // old table, so a reversed table can keep at most one and a record present twice is
        // matched at most once.
        qsizetype last = -1;
        for (qsizetype j = 0; j < now.size(); ++j) {
            if (match.at(j) < 0) continue;
            // Compares pointers, so a different record with equal texts would fail.
            EXPECT_EQ(before.at(match.at(j)), now.at(j)) << reply.name << " row " << j;
            EXPECT_GT(match.at(j), last) << reply.name << " row " << j;
            last = match.at(j);
        }
    }
}

// A day of 200 rows numbered 1597 down to 1000 in steps of 3, so a new number can fall
// between two shown; every fourth of commodity "B", which the list filters out.
Rows orderedDay()
{
    Rows rows;
    // All numbers have four digits, so text order equals numeric order and sorting leaves this
    // table as it is.
    for (int n = 1597; n >= 1000; n -= 3) rows.append(keptDeal(QString::number(n), n % 4 ? QStringLiteral("A") : QStringLiteral("B")));
    return rows;
}

qsizetype indexOfNumber(const Rows& rows, const QString& num)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (asDeal(*rows.at(i)).dealNum == num) return i;
    return -1;
}

Rows withNumberChanged(Rows rows, const char* num, const QString& commodity, const QString& quantity)
{
    // The number must be in the table, since -1 is no valid position. 1300 divides by 4 and starts
    // as commodity B, so changing it to "A" adds a card, while 1597 already has one.
    const qsizetype at = indexOfNumber(rows, QLatin1String(num));
    rows[at] = keptDeal(QLatin1String(num), commodity, quantity);
    return rows;
}

const std::vector<Reply>& orderedReplies()
{
    static const std::vector<Reply> table = {
        {"a new row on top", [](Rows r) { r.prepend(keptDeal(QStringLiteral("1600"))); return r; }, 1},
        {"a new row in its place in the table",
         [](Rows r) { r.insert(indexOfNumber(r, QStringLiteral("1300")) + 1, keptDeal(QStringLiteral("1299"))); return r; }, 1},
        {"a new row at the table's end whose number falls amid the order",
         [](Rows r) { r.append(keptDeal(QStringLiteral("1301"))); return r; }, 1},
        {"two new rows of one number", [](Rows r) {
             // Both sort between 1303 and 1300, and "first" must come out above "second" because
             // it stands earlier in the table.
             r.insert(20, keptDeal(QStringLiteral("1302"), QStringLiteral("A"), QStringLiteral("first")));
             r.append(keptDeal(QStringLiteral("1302"), QStringLiteral("A"), QStringLiteral("second")));
             return r;
         }, 2},
        {"a changed row", [](const Rows& r) { return withNumberChanged(r, "1300", QStringLiteral("A"), QStringLiteral("7")); }, 1},
        {"a changed row now filtered out",
         [](const Rows& r) { return withNumberChanged(r, "1303", QStringLiteral("B"), QStringLiteral("7")); }, 1},
        {"changed rows at both ends and a new one on top",
         [](Rows r) {
             r = withNumberChanged(r, "1597", QStringLiteral("A"), QStringLiteral("8"));
             r = withNumberChanged(r, "1000", QStringLiteral("A"), QStringLiteral("8"));
             r.prepend(keptDeal(QStringLiteral("1700")));
             return r;
         }, 3},
        {"a row removed", [](Rows r) { r.remove(indexOfNumber(r, QStringLiteral("1297"))); return r; }, 0},
        {"a changed row and its neighbour removed",
         [](Rows r) {
             r = withNumberChanged(r, "1450", QStringLiteral("A"), QStringLiteral("4"));
             // 1453 stands directly above 1450, so the removal and the change touch. Only 1450 has
             // a new record, hence a limit of 1.
             r.remove(indexOfNumber(r, QStringLiteral("1453")));
             return r;
         }, 1},
        {"a new row whose number is shown, before it in the table",
         [](Rows r) { r.prepend(keptDeal(QStringLiteral("1300"), QStringLiteral("A"), QStringLiteral("again"))); return r; }, -1},
        {"a new row whose number is shown, after it in the table",
         [](Rows r) { r.append(keptDeal(QStringLiteral("1300"), QStringLiteral("A"), QStringLiteral("again"))); return r; }, -1},
        {"a shorter number, above the others as text", [](Rows r) { r.append(keptDeal(QStringLiteral("99"))); return r; }, 1},
        {"the table in two runs", [](const Rows& r) { return r.mid(120) + r.mid(0, 120); }, -1},
        {"many rows reordered", [](Rows r) { std::reverse(r.begin(), r.end()); return r; }, -1},
        {"a long run of new rows",
         [](Rows r) {
             // Though inserted at 30, numbers 2000 to 2059 sort above the day's own rows.
             for (int n = 0; n < 60; ++n) r.insert(30, keptDeal(QString::number(2000 + n)));
             return r;
         },
         -1},
        {"emptied", [](const Rows&) { return Rows(); }, 0},
    };
    return table;
}

// What a screen builds anew from the whole table: a stable sort, then every card.
QStringList wholeCards(const Rows& table, const QString& shown = QStringLiteral("A"))
{
    CountingBuild whole;
    whole.shown = shown;
    return texts(whole.build()(stableSortedByNumberText(table), nullptr));
}

TEST(KeptRowsTest, OrderedCardsAfterAReplyEqualAWholeBuild)
{
    // Once with the last cards still held by the screen (they must be left as they were)
    // and once with the screen letting go of them first (they may be edited in place).
    for (const bool screenHoldsCards : {true, false}) {
        for (const Reply& reply : orderedReplies()) {
            SCOPED_TRACE(std::string(reply.name) + (screenHoldsCards ? ", cards held" : ", cards let go"));
            const Rows base = orderedDay();
            CountingBuild counter;
            KeptCards kept;
            QList<CardRow> shown = kept.rebuild(stableSortedByNumberText(base), QString(), counter.build());
            // Texts copied out now, so an edit made in place to the held cards would show in the
            // last check.
            const QStringList before = texts(shown);
            ASSERT_EQ(before, wholeCards(base));
            if (!screenHoldsCards) shown.clear();

            const Rows after = reply.apply(base);
            counter.built = 0;
            // Sorted only after the reply has altered the table, so 1301 appended at the end still
            // lands between 1303 and 1300.
            const Rows ordered = stableSortedByNumberText(after);
            EXPECT_EQ(texts(kept.rebuild(ordered, QString(), counter.build())), wholeCards(after));
            if (reply.rowsBuilt >= 0) { EXPECT_LE(counter.built, reply.rowsBuilt); }
            if (screenHoldsCards) { EXPECT_EQ(texts(shown), before); }
        }
    }
}

TEST(KeptRowsTest, OrderedCardsThroughRepliesInTurnEqualAWholeBuild)
{
    // Each reply starts from what the last left, kept cards included.
    for (const bool screenHoldsCards : {true, false}) {
        SCOPED_TRACE(screenHoldsCards ? "cards held" : "cards let go");
        CountingBuild counter;
        KeptCards kept;
        Rows table = orderedDay();
        QList<CardRow> shown = kept.rebuild(stableSortedByNumberText(table), QString(), counter.build());
        for (const Reply& reply : orderedReplies()) {
            if (!screenHoldsCards) shown.clear();
            table = reply.apply(table.isEmpty() ? orderedDay() : table);
            // When the cards are held, shown still refers to the previous list during this call
            // and gives it up on assignment. The table itself stays unsorted for the next reply.
            shown = kept.rebuild(stableSortedByNumberText(table), QString(), counter.build());
            EXPECT_EQ(texts(shown), wholeCards(table)) << reply.name;
        }
    }
}

TEST(KeptRowsTest, AnotherFilterBuildsEveryCardOfAnOrderedTable)
{
    const Rows table = orderedDay();
    CountingBuild counter;
    KeptCards kept;
    kept.rebuild(stableSortedByNumberText(table), QStringLiteral("A"), counter.build());
    // Must change together with the context passed below: the records are the same as before, so
    // only the context tells the kept cards that another filter applies.
    counter.shown = QStringLiteral("B");
    counter.built = 0;
    EXPECT_EQ(texts(kept.rebuild(stableSortedByNumberText(table), QStringLiteral("B"), counter.build())), wholeCards(table, QStringLiteral("B")));
    // All 200 rows are read, though only 50 are of commodity B.
    EXPECT_EQ(counter.built, table.size());
}

} // namespace

