#include "ListingKit/Board/Listing_Listing.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qorv;

namespace {

Listing_PendingOrderQueryResponseResultVO reply(const char* ic, const char* total, int sn, int en, const QString& da,
                                                const char* stamp = "S2")
{
    Listing_PendingOrderQueryResponseResultVO r;
    r.retCodeText = QStringLiteral("0");
    r.isDataChanged = QLatin1String(ic);
    r.totalRecordNum = QLatin1String(total);
    r.startNum = QString::number(sn);
    r.endNum = QString::number(en);
    r.snapshootTime = QLatin1String(stamp);
    r.orderInfo = da;
    return r;
}

// DA rows whose order numbers are the given ones, each with price p<n> and quantity 5.
QString rows(const QStringList& numbers, const char* tag = "")
{
    QStringList out;
    for (const QString& n : numbers)
        out.append(QStringLiteral("{\"ON\":\"%1\",\"OP\":12.5,\"OQ\":10,\"SQ\":5,\"BI\":\"M%2\",\"OT\":\"09:30\"}")
                       .arg(n, QLatin1String(tag)));
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

QStringList numbers(const Listing_ListingPage& page)
{
    QStringList out;
    for (const auto& l : page.listings) out.append(l.orderNum);
    return out;
}

QStringList range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out.append(QString::number(i));
    return out;
}

Listing_ListingPage pageOf(int count)
{
    Listing_ListingPage page;
    page.commodityID = QStringLiteral("C1");
    page.commodityName = QStringLiteral("一号");
    page.takePage(reply("1", "0", 1, 20, rows(range(1, count))));
    return page;
}

} // namespace

TEST(ListingListingPageTest, ARowIsReadWithThePagesCommodity)
{
    Listing_ListingPage page;
    page.commodityID = QStringLiteral("C1");
    page.commodityName = QStringLiteral("一号");
    // The row's own COI is not the listing's commodity; numbers and texts both become text.
    page.takePage(reply("1", "1", 1, 20, QStringLiteral("[{\"COI\":\"X\",\"ON\":880001,\"OP\":\"12.345\",\"OQ\":10,\"SQ\":4}]")));
    ASSERT_EQ(page.listings.size(), 1);
    const auto& l = page.listings.first();
    EXPECT_EQ(l.commodityID, "C1");
    EXPECT_EQ(l.commodityName, "一号");
    EXPECT_EQ(l.orderNum, "880001");
    EXPECT_EQ(l.orderPrice, "12.345");
    EXPECT_EQ(l.orderCount, "10");
    EXPECT_EQ(l.surplusOrderCount, "4");
    EXPECT_TRUE(l.pengdingOrderCode.isNull());   // absent keys stay unset
}

TEST(ListingListingPageTest, ANumberIsWrittenByTheQuantityWriter)
{
    Listing_ListingPage page;
    page.takePage(reply("1", "1", 1, 20,
                        QStringLiteral("[{\"ON\":1234567890123456789,\"OP\":0.00001,\"OQ\":1e20,"
                                       "\"SQ\":12345678901234567890}]")));
    ASSERT_EQ(page.listings.size(), 1);
    const auto& l = page.listings.first();
    EXPECT_EQ(l.orderNum, "1234567890123456789");
    EXPECT_EQ(l.orderPrice, "0.00001");
    // Past 64 bits no digits are held: unknown, not "1e+20" or "12345678901234567000".
    EXPECT_EQ(l.orderCount, "--");
    EXPECT_EQ(l.surplusOrderCount, "--");
}

TEST(ListingListingPageTest, AShortPageMovesStartToOnePastTheList)
{
    Listing_ListingPage page = pageOf(7);
    EXPECT_EQ(page.start, 8);
    EXPECT_EQ(page.pageRange(), qMakePair(qint64(8), qint64(27)));
    // A full page moves a whole page on; the next appends.
    Listing_ListingPage full = pageOf(20);
    EXPECT_EQ(full.start, 21);
    full.takePage(reply("1", "25", 21, 40, rows(range(21, 25))));
    EXPECT_EQ(numbers(full), range(1, 25));
    EXPECT_EQ(full.start, 26);
    // An empty first page leaves no listings and start at 1.
    Listing_ListingPage empty = pageOf(0);
    EXPECT_TRUE(empty.listings.isEmpty());
    EXPECT_EQ(empty.start, 1);
}

TEST(ListingListingPageTest, APageReplyThatSaysNothingChangedChangesNothing)
{
    for (const char* ic : {"0", "", "2"}) {
        Listing_ListingPage page = pageOf(7);
        EXPECT_FALSE(page.takePage(reply(ic, "3", 8, 27, rows(range(50, 52)))));
        EXPECT_EQ(numbers(page), range(1, 7)) << ic;
        EXPECT_EQ(page.start, 8);
    }
}

TEST(ListingListingPageTest, APageAtPositionOneReplacesTheList)
{
    Listing_ListingPage page = pageOf(7);
    page.start = 1;
    page.takePage(reply("1", "2", 1, 20, rows({"90", "91"})));
    EXPECT_EQ(numbers(page), (QStringList{"90", "91"}));
    EXPECT_EQ(page.start, 3);
}

TEST(ListingListingPageTest, APollTrimsToTheTotalThenRefillsAndAppends)
{
    const struct {
        const char* name;
        int held;
        Listing_PendingOrderQueryResponseResultVO reply;
        QStringList expected;
    } cases[] = {
        {"refill in place", 5, reply("1", "5", 2, 3, rows({"b", "c"})), {"1", "b", "c", "4", "5"}},
        {"total below the list trims from the end", 5, reply("1", "3", 1, 2, rows({"a", "b"})), {"a", "b", "3"}},
        {"positions past the end append", 3, reply("1", "5", 3, 5, rows({"c", "d", "e"})), {"1", "2", "c", "d", "e"}},
        {"fewer rows than positions", 3, reply("1", "5", 2, 4, rows({"b"})), {"1", "b", "3"}},
        // An empty list polls positions 1 to 2 and takes what comes.
        {"empty list appends", 0, reply("1", "2", 1, 2, rows({"a", "b"})), {"a", "b"}},
        {"nothing changed", 5, reply("0", "1", 1, 2, rows({"a"})), {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_ListingPage page = pageOf(c.held);
        page.takePoll(c.reply, false);
        EXPECT_EQ(numbers(page), c.expected);
        for (const auto& l : page.listings) EXPECT_EQ(l.commodityID, "C1");
    }
    EXPECT_EQ(Listing_ListingPage::pollRange(0, 0), qMakePair(qint64(1), qint64(2)));
    EXPECT_EQ(Listing_ListingPage::pollRange(4, 9), qMakePair(qint64(5), qint64(11)));
}

TEST(ListingListingPageTest, APollKeepsTheStampOnlyWhenTheListChanged)
{
    Listing_ListingPage page = pageOf(3);
    page.takePoll(reply("0", "3", 1, 2, QString(), "S9"), false);
    EXPECT_EQ(page.stamp, "0");
    page.takePoll(reply("1", "3", 1, 2, rows({"a", "b"}), "S9"), false);
    EXPECT_EQ(page.stamp, "S9");
}

TEST(ListingListingPageTest, APollWhileDraggingStoresTheStampAndLeavesTheRows)
{
    Listing_ListingPage page = pageOf(3);
    EXPECT_FALSE(page.takePoll(reply("1", "1", 1, 2, rows({"a", "b"}), "S5"), true));
    EXPECT_EQ(page.stamp, "S5");
    EXPECT_EQ(numbers(page), range(1, 3));
}

TEST(ListingListingPageTest, ARefreshAtRestNeverAddsOrRemoves)
{
    Listing_ListingPage page = pageOf(4);
    // Rows past the end are dropped, and T plays no part.
    page.takeRest(reply("1", "1", 3, 6, rows({"c", "d", "e", "f"}), "S3"), 2);
    EXPECT_EQ(numbers(page), (QStringList{"1", "2", "c", "d"}));
    EXPECT_EQ(page.stamp, "S3");
    // An empty list stays empty.
    Listing_ListingPage empty = pageOf(0);
    empty.takeRest(reply("1", "5", 1, 2, rows({"a", "b"})), 0);
    EXPECT_TRUE(empty.listings.isEmpty());
    // A refusal keeps the stamp.
    auto refused = reply("1", "5", 1, 2, rows({"z"}), "S8");
    refused.retCodeText = QStringLiteral("-5");
    page.takeRest(refused, 0);
    EXPECT_EQ(page.stamp, "S3");
    EXPECT_EQ(numbers(page).first(), "1");
}

// A market that merges a poll over the reply's own range: T is not read, the positions
// delivered refill or append, those past the last delivered one up to EN are gone.
TEST(ListingListingPageTest, ADeliveredRangePollMergesOverItsRangeAndDropsWhatWasNotDelivered)
{
    const struct {
        const char* name;
        int held;
        Listing_PendingOrderQueryResponseResultVO reply;
        QStringList expected;
    } cases[] = {
        // Rows 1-10 held, rows 3-7 in view: SN 3, EN 8; four rows come, rows 7 and 8 go and
        // the former rows 9 and 10 become rows 7 and 8.
        {"update in place, removal past the delivered rows", 10, reply("1", "99", 3, 8, rows({"c", "d", "e", "f"})),
         {"1", "2", "c", "d", "e", "f", "9", "10"}},
        {"append past the end", 3, reply("1", "0", 3, 5, rows({"c", "d", "e"})), {"1", "2", "c", "d", "e"}},
        {"nothing delivered removes the whole range held", 5, reply("1", "5", 2, 3, rows({})), {"1", "4", "5"}},
        {"a range past the list removes nothing", 2, reply("1", "0", 4, 6, rows({})), {"1", "2"}},
        // T below the list trims nothing here.
        {"total not read", 5, reply("1", "1", 1, 2, rows({"a", "b"})), {"a", "b", "3", "4", "5"}},
        {"nothing changed", 5, reply("0", "0", 1, 2, rows({})), {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_ListingPage page = pageOf(c.held);
        page.deliveredRange = true;
        page.takePoll(c.reply, false);
        EXPECT_EQ(numbers(page), c.expected);
        for (const auto& l : page.listings) EXPECT_EQ(l.commodityName, QStringLiteral("一号"));
    }
}

TEST(ListingListingPageTest, AUtf8PageReadsListingsThatCarryChineseNames)
{
    const QString da = QStringLiteral("[{\"ON\":\"7\",\"OP\":\"12.50\",\"BI\":\"华茗茶业\"},{\"ON\":\"8\",\"BI\":\"云岭\"}]");
    EXPECT_TRUE(Listing_ListingPage::rows(da).isEmpty()) << "an ASCII page refuses it";
    Listing_ListingPage page;
    page.commodityID = QStringLiteral("C1");
    page.utf8 = true;
    page.takePage(reply("1", "2", 1, 20, da));
    ASSERT_EQ(page.listings.size(), 2);
    EXPECT_EQ(page.listings.at(0).pengdingOrderCode, QStringLiteral("华茗茶业"));
    EXPECT_EQ(page.listings.at(1).orderNum, "8");
    EXPECT_EQ(page.start, 3);
}

// SN and EN come from the server: a range reaching a position no list has must cost no
// more than the rows delivered, and positions at the largest 64-bit number must not
// overflow. Each mode merges as it does for a near range.
TEST(ListingListingPageTest, APollRangeFarPastTheListCostsOnlyTheRowsDelivered)
{
    const QString far = QStringLiteral("1000000000000000");
    const QString largest = QString::number(std::numeric_limits<qint64>::max());
    const struct {
        const char* name;
        bool deliveredRange, walkShortened;
        QString sn, en;
        QStringList expected;
    } cases[] = {
        {"end far away refills from the start", false, false, QStringLiteral("2"), far, {"1", "a", "b", "4", "5"}},
        // A range of one position takes one row.
        {"start at the largest number appends", false, false, largest, largest, {"1", "2", "3", "4", "5", "a"}},
        {"delivered range to a far end drops the rest", true, false, QStringLiteral("2"), far, {"1", "a", "b"}},
        {"shortening walk to a far end", true, true, QStringLiteral("2"), far, {"1", "a", "b", "5"}},
        {"delivered range at the largest number appends", true, false, largest, largest, {"1", "2", "3", "4", "5", "a"}},
        {"shortening walk at the largest number appends", true, true, largest, largest, {"1", "2", "3", "4", "5", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_ListingPage page = pageOf(5);
        page.deliveredRange = c.deliveredRange;
        page.walkShortened = c.walkShortened;
        auto r = reply("1", "5", 0, 0, rows({"a", "b"}));
        r.startNum = c.sn;
        r.endNum = c.en;
        EXPECT_TRUE(page.takePoll(r, false));
        EXPECT_EQ(numbers(page), c.expected);
    }
}
