#include "KitDealRecords.h"
#include "TradeKit/CacheMerge.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::KitTrade_DealRowVO;

namespace {

// An order row of a made-up template: the merge only reads the order number.
struct OrderRow {
    QString orderNum;
    QString status;
};

RowTable<KitTrade_DealRowVO> deals(const QStringList& numbers, const QString& tag = QString())
{
    RowTable<KitTrade_DealRowVO> rows;
    for (const QString& n : numbers) {
        auto row = std::make_shared<KitTrade_DealRowVO>();
        row->dealNum = n;
        row->quantity = tag;
        rows.append(row);
    }
    return rows;
}

RowTable<OrderRow> orders(const QStringList& numbers, const QString& status)
{
    RowTable<OrderRow> rows;
    for (const QString& n : numbers) rows.append(std::make_shared<const OrderRow>(OrderRow{n, status}));
    return rows;
}

// "number:tag" of each row, in order.
QStringList shown(const RowTable<KitTrade_DealRowVO>& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->dealNum + u':' + r->quantity);
    return out;
}
QStringList shown(const RowTable<OrderRow>& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->orderNum + u':' + r->status);
    return out;
}

QStringList split(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(CacheMergeTest, DealPagesJoinTheCacheAtTheSeamWithoutRepeats)
{
    const struct {
        const char* name;
        const char* cache;
        const char* page;
        int flag;
        const char* expected;   // "number:c" cached rows, "number:p" page rows
        const char* repeats;
    } cases[] = {
        {"older page appended", "30 29 28", "27 26", 0, "30:c 29:c 28:c 27:p 26:p", ""},
        {"older page whose first repeats the cache's last", "30 29 28", "28 27", 0, "30:c 29:c 28:p 27:p", "28"},
        {"older page overlapping two cached deals", "30 29 28", "29 28 27", -1, "30:c 29:p 28:p 27:p", "28 29"},
        {"newer page put in front", "30 29", "32 31", 1, "32:p 31:p 30:c 29:c", ""},
        {"newer page whose last repeats the cache's first", "30 29", "31 30", 1, "31:p 30:p 29:c", "30"},
        {"newer page reaching past the whole cache", "30 29", "31 30 29 28", 2, "31:p 30:p 29:p 28:p", "30 29"},
        {"empty cache takes the page", "", "5 4", 0, "5:p 4:p", ""},
        {"empty page changes nothing", "5 4", "", 1, "5:c 4:c", ""},
        // As text "9" sorts after "10": the newer cached deal 10 would be dropped as a
        // repeat of the older page.
        {"older page of shorter numbers", "11 10", "9 8", 0, "11:c 10:c 9:p 8:p", ""},
        {"newer page of longer numbers", "99 98", "101 100", 1, "101:p 100:p 99:c 98:c", ""},
        {"numbers past 32 bits", "9000000000002 9000000000001", "9000000000001 9000000000000", 0,
         "9000000000002:c 9000000000001:p 9000000000000:p", "9000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList repeats;
        const auto cache = deals(split(c.cache), QStringLiteral("c"));
        const auto merged = CacheMerge::mergeDealPage(cache, deals(split(c.page), QStringLiteral("p")), c.flag,
                                                      &KitTrade_DealRowVO::dealNum, &repeats);
        EXPECT_EQ(shown(merged), split(c.expected));
        EXPECT_EQ(repeats, split(c.repeats));
        EXPECT_EQ(cache.size(), split(c.cache).size()) << "the cache the screens read is left alone";
    }
}

TEST(CacheMergeTest, OrdersReplaceTheirNumberAndStayLargestFirst)
{
    const struct {
        const char* name;
        const char* cache;
        const char* reply;
        const char* expected;   // "number:c" cached, "number:r" from the reply
    } cases[] = {
        {"new orders sorted in", "90 50 10", "60 95 5", "95:r 90:c 60:r 50:c 10:c 5:r"},
        {"a cached number is replaced in place", "90 50 10", "50", "90:c 50:r 10:c"},
        // As text "99" sorts above "100".
        {"numbers of unequal lengths", "99 98", "100", "100:r 99:c 98:c"},
        {"empty cache", "", "3 7 5", "7:r 5:r 3:r"},
        {"an unsorted cache is sorted whole", "10 90 50", "70", "90:c 70:r 50:c 10:c"},
        {"an unsorted cache's number is replaced", "10 90 50", "90 20", "90:r 50:c 20:r 10:c"},
        {"the first of a number an unsorted cache holds twice is replaced", "10 50 10", "10", "50:c 10:r 10:c"},
        {"a number twice in one reply is kept once", "40", "20 20", "40:c 20:r"},
        {"equal numbers of other text keep list order", "7 07", "007", "7:c 07:c 007:r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = CacheMerge::mergeOrders(orders(split(c.cache), QStringLiteral("c")),
                                                    orders(split(c.reply), QStringLiteral("r")), &OrderRow::orderNum);
        EXPECT_EQ(shown(merged), split(c.expected));
    }
}

// A large reply into an unsorted cache finds its numbers through an index rather than a
// scan per order; which row it replaces must not change with that.
TEST(CacheMergeTest, ALargeReplyReplacesAsASmallOneDoes)
{
    QStringList reply{QStringLiteral("10")};
    QStringList expected{QStringLiteral("50:c")};
    for (int n = 100; n < 120; ++n) reply.append(QString::number(n));
    for (int n = 100; n < 120; ++n) expected.prepend(QString::number(n) + QStringLiteral(":r"));
    expected << QStringLiteral("10:r") << QStringLiteral("10:c");
    const auto merged = CacheMerge::mergeOrders(orders(split("10 50 10"), QStringLiteral("c")), orders(reply, QStringLiteral("r")),
                                                &OrderRow::orderNum);
    EXPECT_EQ(shown(merged), expected);
}

TEST(CacheMergeTest, ARepeatedOrderKeepsTheLatestRowObject)
{
    auto cache = orders(split("3 2 1"), QStringLiteral("c"));
    auto reply = orders(split("2"), QStringLiteral("withdrawn"));
    const auto merged = CacheMerge::mergeOrders(cache, reply, &OrderRow::orderNum);
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged.at(1).get(), reply.first().get());
    EXPECT_EQ(cache.at(1)->status, QStringLiteral("c"));
}

TEST(CacheMergeTest, RowsOfAModulesTwinClassesAreKeyedByElementName)
{
    // The cache holds the rows as plain records of whichever module's classes made them.
    auto own = std::make_shared<test::AlphaM6_DealRowVO>();
    own->dealNum = QStringLiteral("12");
    auto plain = std::make_shared<KitTrade_DealRowVO>();
    plain->dealNum = QStringLiteral("11");
    const RowTable<Record> cache{own, plain};
    auto newer = std::make_shared<test::AlphaM6_DealRowVO>();
    newer->dealNum = QStringLiteral("13");
    const RowTable<Record> page{newer, own};
    QStringList repeats;
    const auto merged = CacheMerge::mergeDealPage(cache, page, 1, CacheMerge::ElementKey(QStringLiteral("TN")), &repeats);
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged.at(0).get(), newer.get());
    EXPECT_EQ(merged.at(2).get(), plain.get());
    EXPECT_EQ(repeats, QStringList{QStringLiteral("12")});
    // An element the rows do not have reads as no number.
    EXPECT_EQ(CacheMerge::ElementKey(QStringLiteral("XX"))(*own), QString());
}

namespace {

// A reply whose rows say where they stood in it ("r0", "r1"...), so the row a merge keeps
// for a repeated number shows.
RowTable<OrderRow> reply(const QStringList& numbers)
{
    RowTable<OrderRow> rows;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        rows.append(std::make_shared<const OrderRow>(OrderRow{numbers.at(i), QStringLiteral("r%1").arg(i)}));
    return rows;
}

// The order number, counting the rows it reads.
struct CountingNumber {
    int* reads;
    QString operator()(const OrderRow& row) const
    {
        ++*reads;
        return row.orderNum;
    }
    bool operator==(const CountingNumber&) const = default;
};

} // namespace

// A merge into a table a merge read in order or made (the store's next reply) knows the
// table's numbers: it must answer what the whole merge answers, which a table of the same
// rows that no merge saw still takes.
TEST(CacheMergeTest, AMergeIntoAKnownTableEqualsAWholeMerge)
{
    const struct {
        const char* name;
        const char* cache;
        const char* reply;
        const char* expected;   // "number:c" cached, "number:rI" the reply's row I
    } cases[] = {
        {"new numbers above the cache", "90 50 10", "95 91", "95:r0 91:r1 90:c 50:c 10:c"},
        {"a cached number replaced", "90 50 10", "50", "90:c 50:r0 10:c"},
        {"new and replaced, out of order", "90 50 10", "5 90 60", "90:r1 60:r2 50:c 10:c 5:r0"},
        {"numbers the reply repeats keep their last row", "90 50 10", "50 70 50 70", "90:c 70:r3 50:r2 10:c"},
        {"the first of a number the cache holds twice is replaced", "50 10 10", "10", "50:c 10:r0 10:c"},
        {"equal numbers of other text keep list order", "7 07", "007 07", "7:c 07:r1 007:r0"},
        // As text "99" sorts above "100" and "9" above "98".
        {"numbers of unequal lengths", "99 98", "9 100", "100:r1 99:c 98:c 9:r0"},
        {"an empty reply", "90 50", "", "90:c 50:c"},
        {"a number below all and one between equal ones", "30 20 20 10", "20 25 1", "30:c 25:r1 20:r0 20:c 10:c 1:r2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cache = orders(split(c.cache), QStringLiteral("c"));
        // An empty reply leaves the table in order as it was, and the merge now knows it.
        ASSERT_EQ(shown(CacheMerge::mergeOrders(cache, {}, &OrderRow::orderNum)), shown(cache));
        const auto page = reply(split(c.reply));
        const auto known = CacheMerge::mergeOrders(cache, page, &OrderRow::orderNum);
        const auto whole = CacheMerge::mergeOrders(RowTable<OrderRow>(cache.cbegin(), cache.cend()), page, &OrderRow::orderNum);
        EXPECT_EQ(shown(known), split(c.expected));
        EXPECT_EQ(shown(whole), split(c.expected));
        ASSERT_EQ(known.size(), whole.size());
        for (qsizetype i = 0; i < known.size(); ++i) EXPECT_EQ(known.at(i).get(), whole.at(i).get()) << i;
        // And the table it made is known in turn.
        const auto next = CacheMerge::mergeOrders(known, reply(split("50 1000")), &OrderRow::orderNum);
        const auto nextWhole =
            CacheMerge::mergeOrders(RowTable<OrderRow>(known.cbegin(), known.cend()), reply(split("50 1000")), &OrderRow::orderNum);
        EXPECT_EQ(shown(next), shown(nextWhole));
    }
}

TEST(CacheMergeTest, AReplyIntoTheTableTheLastMergeMadeReadsOnlyTheRowsOfItsNumbers)
{
    QStringList day;
    for (int n = 400; n > 0; n -= 2) day.append(QString::number(n));
    int reads = 0;
    const CountingNumber number{&reads};
    const auto cache = CacheMerge::mergeOrders(RowTable<OrderRow>{}, orders(day, QStringLiteral("c")), number);
    ASSERT_EQ(cache.size(), 200);

    reads = 0;
    const auto merged = CacheMerge::mergeOrders(cache, reply(split("401 200 7")), number);
    EXPECT_EQ(shown(merged).mid(0, 2), split("401:r0 400:c"));
    EXPECT_EQ(shown(merged).indexOf(QStringLiteral("200:r1")), 101);
    EXPECT_EQ(shown(merged).indexOf(QStringLiteral("7:r2")), 198);
    // The reply's three numbers and the one cached row of an equal number.
    EXPECT_LE(reads, 4);

    // A copy its holder changed is another table: merged whole, every row read.
    auto changed = merged;
    changed.swapItemsAt(0, 1);
    reads = 0;
    const auto sortedAgain = CacheMerge::mergeOrders(changed, {}, number);
    EXPECT_GE(reads, changed.size());
    EXPECT_EQ(shown(sortedAgain), shown(merged)) << "sorted whole, as any table out of order";
}

// Delay quotations are kept one per commodity: a reply's row takes its commodity's place
// or joins at the end; the cache the merge started from stays as it was.
TEST(CacheMergeTest, ReplaceOrAppendKeepsOneRowPerKeyInFirstSeenOrder)
{
    struct Case {
        const char* name;
        QStringList cache;   // "key:tag"
        QStringList reply;
        QStringList expected;
    } cases[] = {
        {"nothing cached: the reply as it came", {}, {"CU:1", "AL:1"}, {"CU:1", "AL:1"}},
        {"a known key keeps its place", {"CU:0", "AL:0", "ZN:0"}, {"AL:1"}, {"CU:0", "AL:1", "ZN:0"}},
        {"a new key joins at the end", {"CU:0"}, {"NI:1", "CU:1"}, {"CU:1", "NI:1"}},
        {"a key repeated in the reply keeps its last row", {"CU:0"}, {"AU:1", "AU:2", "CU:3"}, {"CU:3", "AU:2"}},
        {"keys are text: 01 is not 1", {"1:0"}, {"01:1"}, {"1:0", "01:1"}},
        {"an empty reply changes nothing", {"CU:0", "AL:0"}, {}, {"CU:0", "AL:0"}},
    };
    const auto rowsOf = [](const QStringList& items) {
        RowTable<OrderRow> rows;
        for (const QString& item : items)
            rows.append(std::make_shared<const OrderRow>(OrderRow{item.section(u':', 0, 0), item.section(u':', 1)}));
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowTable<OrderRow> cache = rowsOf(c.cache);
        const RowTable<OrderRow> merged = CacheMerge::replaceOrAppend(cache, rowsOf(c.reply), &OrderRow::orderNum);
        QStringList got;
        for (const auto& row : merged) got << row->orderNum + u':' + row->status;
        EXPECT_EQ(got, c.expected);
        QStringList before;
        for (const auto& row : cache) before << row->orderNum + u':' + row->status;
        EXPECT_EQ(before, c.cache);
    }
}

// A centre that restarted counts its stamps from the beginning again: its reply's stamp
// lies below the held one, and only then is the cached list dropped and asked for whole.
TEST(CacheMergeTest, AStampBelowTheHeldOneMeansTheCentreStartedAgain)
{
    const struct {
        const char* held;
        const char* replied;
        bool behind;
        const char* why;
    } cases[] = {
        {"40", "3", true, "the restarted centre has counted to 3"},
        {"40", "0", false, "0 names no stamp: sent with a reply that lists nothing"},
        {"40", " 39", true, "read as the servers read numbers"},
        {"40", "40", false, "nothing changed since"},
        {"40", "41", false, "the centre moved on"},
        {"40", "", false, "the reply names no stamp"},
        {"", "3", false, "nothing held: the request asked for the whole list"},
        {"0", "3", false, "a stamp of 0 asks for the whole list"},
        {"9", "10", false, "compared as numbers, not as text"},
        {"10", "9", true, "compared as numbers, not as text"},
        {"40", "3abc", false, "a stamp with text after it names no stamp, not 3"},
        {"40", "1e400", false, "no whole number"},
        {"40abc", "3", false, "a held stamp that does not read is none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CacheMerge::stampRunsBehind(QLatin1String(c.held), QLatin1String(c.replied)), c.behind) << c.why;
        EXPECT_EQ(CacheMerge::stampRunsBehind(CacheMerge::identifyingNumber(QLatin1String(c.held)), QLatin1String(c.replied)),
                  c.behind)
            << c.why;
    }
}
