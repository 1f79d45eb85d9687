// The tick page: its layout, its paging by swipes, and the older ticks a page asks for.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_PageBill.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Ticks first..last, each 10 more in the day's volume than the one before.
QList<Quotation_BillData> ticks(qint64 first, qint64 last)
{
    QList<Quotation_BillData> out;
    // The running total is 10 * n, so tick 5 carries 50 and tick 4 carries 40, and the difference
    // of 10 is what tick 5 itself traded. If first is greater than last the list is empty.
    for (qint64 n = first; n <= last; ++n) out << tick(n, 10, 10 * n, 9.99f, 10.01f);
    return out;
}

class ChartTickPageTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Two column groups across (the three visible columns take 155 points).
        page = std::make_unique<Quotation_PageBill>(QRectF(0, 0, 320, 400), nullptr);
        // One tick is stored and painted first because the row and column counts are read from the
        // page after a paint. The tests then express their tick numbers in perPage rather than in
        // a fixed count, so they hold for other row heights.
        store(quote(10, 10, 10, 10), {}, ticks(1, 1));
        paint();
        perPage = qint64(page->pageRows()) * page->colNum();
        ASSERT_EQ(page->colNum(), 2);
        // More than 10 rows are needed by the test that holds ticks from perPage + 11 on: that
        // tick has to fall on page 2, so perPage + 11 may not exceed 2 * perPage.
        ASSERT_GT(perPage, 10);
    }
    // A new canvas for each paint, so counted texts come from that paint alone and not from the
    // ones before it.
    Quotation_RecordingCanvas paint()
    {
        Quotation_RecordingCanvas canvas;
        page->paint(canvas);
        return canvas;
    }
    QString pageText(qint64 current, qint64 total) const
    {
        return text("PagePrefix") + QStringLiteral(" %1/%2 ").arg(current).arg(total) + text("TotalPageSuffix");
    }
    // Drains the whole queue and keeps the tick requests; quote and other requests taken along the
    // way are dropped. A second call without a paint or swipe between finds nothing.
    QList<std::shared_ptr<const Quotation_BillDataRequestVO>> tickRequests()
    {
        QList<std::shared_ptr<const Quotation_BillDataRequestVO>> out;
        for (const auto& r : queued())
            if (auto b = std::dynamic_pointer_cast<const Quotation_BillDataRequestVO>(r)) out << b;
        return out;
    }
    std::unique_ptr<Quotation_PageBill> page;
    qint64 perPage = 0;
};

TEST_F(ChartTickPageTest, PagingBackThroughHeldTicks)
{
    // Two full pages and 30 more ticks, which makes three pages as long as a page has room for 30.
    // The first paint shows the last page, the newest ticks.
    const qint64 N = 2 * perPage + 30;
    store(quote(10, 10, 10, 10), {}, ticks(1, N));
    auto canvas = paint();
    EXPECT_EQ(page->curPageNo(), 3);
    EXPECT_EQ(page->totalPages(), 3);
    EXPECT_EQ(page->startNum(), 2 * perPage + 1);
    EXPECT_EQ(page->endNum(), N);
    EXPECT_TRUE(canvas.hasText(pageText(3, 3)));
    EXPECT_EQ(canvas.textOps(QStringLiteral("09:30:00")).size(), 30);

    // Swiping down goes to older ticks and up to newer ones. The answer is true when the page
    // moved to ticks it holds; at page 1 a further swipe down is refused, and a sideways swipe is
    // not taken. With 40 rows a page, the first step would show ticks 41 to 80.
    const struct {
        int swipe;
        bool answer;
        qint64 page, start, end;
    } steps[] = {
        {Quotation_PageMain::SwipeDown, true, 2, perPage + 1, 2 * perPage},
        {Quotation_PageMain::SwipeDown, true, 1, 1, perPage},
        {Quotation_PageMain::SwipeDown, false, 1, 1, perPage},
        {Quotation_PageMain::SwipeLeft, false, 1, 1, perPage},
        {Quotation_PageMain::SwipeUp, true, 2, perPage + 1, 2 * perPage},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        EXPECT_EQ(page->onSwipe(step.swipe), step.answer);
        canvas = paint();
        EXPECT_EQ(page->curPageNo(), step.page);
        EXPECT_EQ(page->startNum(), step.start);
        EXPECT_EQ(page->endNum(), step.end);
        EXPECT_EQ(canvas.textOps(QStringLiteral("09:30:00")).size(), perPage);
    }
    EXPECT_TRUE(tickRequests().isEmpty()) << "every page was held";
}

TEST_F(ChartTickPageTest, OlderTicksAreAskedForAndDrawnOnArrival)
{
    // Page 2 is left partly held. With 40 rows a page, N is 90 and the held ticks are 51 to 90,
    // while page 2 wants 41 to 80: ticks 51 to 80 can be drawn, which is 2 * 40 - 51 + 1 = 30
    // rows.
    const qint64 N = 2 * perPage + 10;
    const qint64 firstHeld = perPage + 11;
    store(quote(10, 10, 10, 10), {}, ticks(firstHeld, N));
    paint();
    ASSERT_EQ(page->curPageNo(), 3);
    // Discards what the first paint queued, so that the single request counted below is the
    // swipe's own.
    queued();

    // The answer is false because ticks are missing, yet the page has moved: the paints that
    // follow draw page 2.
    EXPECT_FALSE(page->onSwipe(Quotation_PageMain::SwipeDown));
    auto asked = tickRequests();
    ASSERT_EQ(asked.size(), 1);
    // The range starts one tick before the page's first, perPage + 1, because that row's volume is
    // a difference from its predecessor. It ends at the first held tick, so the new ticks join the
    // held ones without a gap.
    EXPECT_EQ(asked[0]->startNum, perPage);
    EXPECT_EQ(asked[0]->endNum, firstHeld);
    auto canvas = paint();
    EXPECT_EQ(canvas.textOps(QStringLiteral("09:30:00")).size(), 2 * perPage - firstHeld + 1)
        << "the held part of the page shows meanwhile";
    EXPECT_EQ(tickRequests().size(), 1) << "and the missing range is asked again";

    store(quote(10, 10, 10, 10), {}, ticks(1, N));
    canvas = paint();
    EXPECT_EQ(page->curPageNo(), 2);
    EXPECT_EQ(canvas.textOps(QStringLiteral("09:30:00")).size(), perPage);
    EXPECT_EQ(canvas.textOps(QStringLiteral("10")).size(), perPage)
        << "the first row's volume counts from the tick before it, on the page before";
    EXPECT_TRUE(tickRequests().isEmpty());

    // Page 1 while the held ticks start later: the request starts at 1, not 0.
    store(quote(10, 10, 10, 10), {}, ticks(firstHeld, N));
    page->onSwipe(Quotation_PageMain::SwipeDown);
    asked = tickRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0]->startNum, 1);
}

// The first row of a page shows what its tick traded: its running total less that of the
// tick before it, fetched when not held, unless the page starts the day. Each tick here
// trades 7 lots, so a row showing more is showing the day's running volume.
TEST_F(ChartTickPageTest, APagesFirstRowCountsFromTheTickBeforeIt)
{
    const qint64 N = 2 * perPage + 30;
    // Like ticks(), but with a running total of 7 * n, so that a row's own volume, 7, cannot be
    // mistaken for the price of 10.
    const auto day = [](qint64 first, qint64 last) {
        QList<Quotation_BillData> out;
        for (qint64 n = first; n <= last; ++n) out << tick(n, 10, 7 * n, 9.99f, 10.01f);
        return out;
    };
    // What decides is whether the tick before the page's first row is held. In the first case tick
    // 2 * perPage is missing and is asked for; in the second it is the first held tick, so nothing
    // is asked; in the third the page starts at tick 1, which has no predecessor.
    const struct {
        const char* name;
        qint64 firstHeld, last;
        qint64 askedFrom;   // 0: nothing asked
    } cases[] = {
        {"the last page starts at the first held tick", 2 * perPage + 1, N, 2 * perPage},
        {"the last page starts after the first held tick", 2 * perPage, N, 0},
        {"the only page starts the day", 1, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(quote(10, 10, 10, 10), {}, day(c.firstHeld, c.last));
        // Emptied after storing and before painting, so that the requests counted further down
        // come from this paint.
        queued();
        auto canvas = paint();
        const qint64 rows = c.last - page->startNum() + 1;
        ASSERT_EQ(canvas.textOps(QStringLiteral("09:30:00")).size(), rows);
        const auto asked = tickRequests();
        if (c.askedFrom == 0) {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(canvas.textOps(QStringLiteral("7")).size(), rows);
            continue;
        }
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0]->startNum, c.askedFrom);
        EXPECT_EQ(asked[0]->endNum, c.firstHeld);
        // For 40 rows a page the first held tick is 81 and its running total 567. That figure must
        // not appear as if it were the tick's own volume; the row shows "--" until the predecessor
        // arrives.
        EXPECT_FALSE(canvas.hasText(QString::number(7 * c.firstHeld))) << "the day's running volume shows meanwhile";
        EXPECT_EQ(canvas.textOps(QStringLiteral("--")).size(), 1) << "the first row's volume is unknown until then";
        EXPECT_EQ(canvas.textOps(QStringLiteral("7")).size(), rows - 1);

        // Adds just the one tick that was asked for, which is enough to turn the "--" into 7.
        store(quote(10, 10, 10, 10), {}, day(c.askedFrom, c.last));
        canvas = paint();
        EXPECT_EQ(canvas.textOps(QStringLiteral("7")).size(), rows) << "every row shows what its tick traded";
        EXPECT_TRUE(tickRequests().isEmpty());
    }
}

TEST_F(ChartTickPageTest, NewTicksAreFollowedOnlyOnTheLastPage)
{
    const qint64 N = 2 * perPage + 30;
    store(quote(10, 10, 10, 10), {}, ticks(1, N));
    paint();
    ASSERT_TRUE(page->onSwipe(Quotation_PageMain::SwipeDown));
    // The day grows to 3 * perPage + 5 ticks while page 2 is shown. The page count rises from 3 to
    // 4, but the reader stays on page 2 and is not pulled to the newest ticks.
    store(quote(10, 10, 10, 10), {}, ticks(1, 3 * perPage + 5));
    paint();
    EXPECT_EQ(page->curPageNo(), 2);
    EXPECT_EQ(page->totalPages(), 4);

    ASSERT_TRUE(page->onSwipe(Quotation_PageMain::SwipeUp));
    ASSERT_TRUE(page->onSwipe(Quotation_PageMain::SwipeUp));
    ASSERT_EQ(page->curPageNo(), 4);
    // One tick more than four pages hold. As page 4 was the last page, the view follows on to page
    // 5.
    store(quote(10, 10, 10, 10), {}, ticks(1, 4 * perPage + 1));
    const auto canvas = paint();
    EXPECT_EQ(page->curPageNo(), 5);
    EXPECT_EQ(page->totalPages(), 5);
    EXPECT_TRUE(canvas.hasText(pageText(5, 5)));
}

TEST_F(ChartTickPageTest, TickNumbersBeyond32BitsPage)
{
    // 2^33 is 8589934592, which a 32-bit number cannot hold. Were a tick number cut to 32 bits on
    // its way, the page count, the last number or the request below would come out wrong.
    const qint64 base = (qint64(1) << 33);
    QList<Quotation_BillData> far;
    for (qint64 n = base; n < base + 5; ++n) far << tick(n, 10, n, 9.99f, 10.01f);
    store(quote(10, 10, 10, 10), {}, far);
    paint();
    const qint64 N = base + 4;
    // The page count follows from the highest tick number, not from the five ticks held, and is
    // rounded up when the last page is not full.
    EXPECT_EQ(page->totalPages(), N / perPage + (N % perPage ? 1 : 0));
    EXPECT_EQ(page->endNum(), N);
    queued();
    // The timer asks for what comes after the newest held tick, starting at N + 1, with -1 instead
    // of a last number because the end is not known yet.
    page->askForDataOnTimer();
    const auto asked = tickRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0]->startNum, N + 1);
    EXPECT_EQ(asked[0]->endNum, -1);
}

TEST_F(ChartTickPageTest, APageNarrowerThanTheColumnsDrawsNoRows)
{
    store(quote(10, 10, 10, 10), {}, ticks(1, 40));
    // The visible columns take 155 points and the page has 120, so no column group fits and a page
    // holds zero rows. Paint has to cope with that zero and still draw the commodity's name and
    // code.
    Quotation_PageBill narrow(QRectF(0, 0, 120, 400), nullptr);
    Quotation_RecordingCanvas canvas;
    narrow.paint(canvas);
    EXPECT_EQ(narrow.colNum(), 0);
    EXPECT_TRUE(canvas.textOps(QStringLiteral("09:30:00")).isEmpty());
    EXPECT_TRUE(canvas.hasText(QStringLiteral("黄金 AU")));
}

TEST_F(ChartTickPageTest, TheFirstAskWantsTheLastFiftyTicks)
{
    // With nothing held there is no tick number to continue from, so the first ask uses -1 as its
    // start and a count of 50 as its end. The quote is asked for before the ticks, and the test
    // relies on that order.
    memory()->removeCommodityDataOfMarket(kAU.marketID);
    queued();
    page->askForDataOnce();
    const auto requests = queued();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Quotation_QuoteRequestVO>(requests[0]));
    const auto ticksAsked = std::dynamic_pointer_cast<const Quotation_BillDataRequestVO>(requests[1]);
    ASSERT_TRUE(ticksAsked);
    EXPECT_FALSE(ticksAsked->isJoinCalculate);
    EXPECT_EQ(ticksAsked->startNum, -1);
    EXPECT_EQ(ticksAsked->endNum, 50);
}

} // namespace
