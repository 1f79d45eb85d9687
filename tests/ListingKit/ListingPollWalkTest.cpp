// A poll merged over the reply's own range whose removal walks the list as it shortens:
// each position past the last delivered one is tested once against the list the earlier
// removals left, so a vanished row's successor moves up past the walk and stays until the
// next poll.
#include "ListingKit/Board/Listing_Listing.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

Listing_PendingOrderQueryResponseResultVO pollReply(int sn, int en, const QStringList& delivered)
{
    QStringList da;
    for (const QString& n : delivered) da.append(QStringLiteral("{\"ON\":\"%1\",\"SQ\":\"5\"}").arg(n));
    Listing_PendingOrderQueryResponseResultVO r;
    r.retCodeText = QStringLiteral("0");
    r.isDataChanged = QStringLiteral("1");
    // The total plays no part in this merge: a figure that would trim is sent to show it.
    r.totalRecordNum = QStringLiteral("1");
    r.startNum = QString::number(sn);
    r.endNum = QString::number(en);
    r.orderInfo = QLatin1Char('[') + da.join(QLatin1Char(',')) + QLatin1Char(']');
    return r;
}

Listing_ListingPage walkedPage(const QStringList& held)
{
    Listing_ListingPage page;
    page.commodityID = QStringLiteral("C1");
    page.commodityName = QStringLiteral("一号");
    page.deliveredRange = true;
    page.walkShortened = true;
    for (const QString& n : held) {
        Listing_Listing l;
        l.orderNum = n;
        page.listings.append(l);
    }
    return page;
}

QStringList numbers(const Listing_ListingPage& page)
{
    QStringList out;
    for (const auto& l : page.listings) out.append(l.orderNum);
    return out;
}

} // namespace

TEST(ListingPollWalkTest, TwoVanishedEndRowsGoOverTwoPolls)
{
    // Rows 1-4 in view: the poll asks 1 to 5; rows 3 and 4 are gone, 1 and 2 come back.
    Listing_ListingPage page = walkedPage({"1", "2", "3", "4"});
    ASSERT_TRUE(page.takePoll(pollReply(1, 5, {"1", "2"}), false));
    EXPECT_EQ(numbers(page), (QStringList{"1", "2", "4"})) << "the first poll removes the first of the two";
    page.takePoll(pollReply(1, 4, {"1", "2"}), false);
    EXPECT_EQ(numbers(page), (QStringList{"1", "2"})) << "the next poll the other";
    page.takePoll(pollReply(1, 3, {"1", "2"}), false);
    EXPECT_EQ(numbers(page), (QStringList{"1", "2"})) << "nothing more goes once the list matches";
}

TEST(ListingPollWalkTest, TheWalkTestsEachPositionOnceOverTheShortenedList)
{
    const struct {
        const char* name;
        QStringList held;
        Listing_PendingOrderQueryResponseResultVO reply;
        QStringList expected;
    } cases[] = {
        // Positions 3, 4 and 5: 3 removes "3" (4 moves to 3), 4 removes "5" (6 to 4), 5
        // removes "7"; rows 4 and 6 moved up past the walk and stay.
        {"every other row goes", {"1", "2", "3", "4", "5", "6", "7", "8"}, pollReply(1, 5, {"a", "b"}),
         {"a", "b", "4", "6", "8"}},
        // Nothing delivered: positions 2 and 3 over rows 1-4 remove "2" and then "4".
        {"nothing delivered", {"1", "2", "3", "4"}, pollReply(2, 3, {}), {"1", "3"}},
        // Positions past the list's end remove nothing.
        {"a range past the list", {"1", "2"}, pollReply(4, 6, {}), {"1", "2"}},
        // Everything asked delivered: only updates and appends.
        {"all delivered", {"1", "2"}, pollReply(2, 4, {"b", "c", "d"}), {"1", "b", "c", "d"}},
        // The last visible row gone where nothing follows it: the list ends there.
        {"the last row gone", {"1", "2", "3"}, pollReply(1, 4, {"1", "2"}), {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_ListingPage page = walkedPage(c.held);
        page.takePoll(c.reply, false);
        EXPECT_EQ(numbers(page), c.expected);
    }
}

TEST(ListingPollWalkTest, WithoutTheWalkTheRangeGoesAtOnce)
{
    // The other delivered-range markets keep removing every vanished row in one poll.
    Listing_ListingPage page = walkedPage({"1", "2", "3", "4"});
    page.walkShortened = false;
    page.takePoll(pollReply(1, 5, {"1", "2"}), false);
    EXPECT_EQ(numbers(page), (QStringList{"1", "2"}));
}
