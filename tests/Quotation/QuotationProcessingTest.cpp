// What the server's messages do to quotation's tables, lists, saved display lists and
// notifications, and what they make the client ask next.
#include "QuotationTestSupport.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/NotificationCenter.h"

#include <QMutex>
#include <random>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using Tools = Quotation_NSUserDefaultsTools;

namespace {

// Each test feeds messages through decoding and processing, then looks at three outcomes: the
// shared memory(), the requests left in the send queue, and the notification names collected in
// posted. Reading the queue or the names also empties them, so a test reads and discards both
// before the step it wants to measure.
class QuotationProcessingTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // Display lists are stored per user, so the user stands before any list is saved or any
        // market list is processed.
        QuotationCommunicate::setUserID(QStringLiteral("U1"));
        // "-1" is the multi-market shell, which respects each user's own display choice. An ID
        // such as "3086" makes a single-market shell that shows every market.
        memory()->signalMarketID = QStringLiteral("-1");
        memory()->initializeData();   // threads made, not started: requests stay queued
        // An empty name subscribes to every notification, which is how one observer collects names
        // as different as Quotation_SocketConnect and Quotation_PageShouldReload. No owner object
        // is given, so the returned ID is what TearDown uses to end the subscription.
        observer = NotificationCenter::defaultCenter().addObserver(QString(), nullptr, [this](const Notification& n) {
            // The list is guarded here and in takePosted, so a post from another thread cannot
            // collide with the test's reading.
            QMutexLocker lock(&mutex);
            posted.append(n.name);
        });
    }
    void TearDown() override
    {
        // Comes before the base TearDown. The lambda writes into mutex and posted, which end with
        // the fixture, so no later post may reach it.
        NotificationCenter::defaultCenter().removeObserver(observer);
        QuotationFixture::TearDown();
    }

    // Decodes and applies one message: the first byte picks the response type, and the reader of
    // that type takes what it needs. Bytes after that are not looked at, so the argument should
    // hold a single message.
    static void process(const QByteArray& message)
    {
        NSDataInputStream source(message);
        DataInputStream in(source);
        const quint8 type = in.readByte();
        Quotation_ResponseProcessing::processResponseVO(*memory(), Quotation_ResponseVO::getResponseVOByProtocolType(type, in));
    }
    // Applies a response built in code, without decoding, so a test sets just the fields it cares
    // about.
    template <class R>
    static void process(const std::shared_ptr<R>& r)
    {
        Quotation_ResponseProcessing::processResponseVO(*memory(), r);
    }
    // Plays the shell's part. Each hqi string, pairs of trade type and market ID such as
    // "1|11;3|31", is parsed for its market codes; the set of all codes and the entries are
    // stored. The three lists per trade type are dropped here, because processing the market list
    // is what has to build them.
    static void host(const QList<Quotation_MarketInformation>& entries)
    {
        QSet<QString> all;
        QStringList lists[3];
        for (const auto& e : entries) Quotation_MemoryData::readMarketCodes(e.hqi, all, lists);
        memory()->setHqMarketIDSet(all);
        memory()->setHqMarketInfoArray(entries);
    }
    // What waits in the send queue, as bytes, and empties it.
    static QList<QByteArray> takeQueued()
    {
        QList<QByteArray> out;
        // The threads are not running, so nothing else takes requests away between two calls.
        for (const auto& r : memory()->sendThread()->takeQueuedRequests()) out << r->bytes();
        return out;
    }
    // Copies and clears under one lock, so a name posted in between cannot be lost.
    QStringList takePosted()
    {
        QMutexLocker lock(&mutex);
        QStringList out = posted;
        posted.clear();
        return out;
    }
    // Builds a reply with one section, 900 to 1130. That is enough to give the market a section
    // array, whose later removal a test can see; the trade date is what the cases vary.
    static std::shared_ptr<Quotation_TradeSectionResponseVO> sections(const char* market, qint32 tradeDate)
    {
        auto r = std::make_shared<Quotation_TradeSectionResponseVO>();
        r->marketID = QString::fromLatin1(market);
        Quotation_TradeSection s;
        s.orderID = 1;
        s.beginTime = 900;
        s.endTime = 1130;
        s.tradeDate = tradeDate;
        r->tradeSetionArray = {s};
        return r;
    }
    // The market and commodity ID set here are the key that cached() looks up.
    static std::shared_ptr<Quotation_QuoteResponseVO> quote(const char* market, const char* commodity, float price)
    {
        auto r = std::make_shared<Quotation_QuoteResponseVO>();
        r->quote.marketID = QString::fromLatin1(market);
        r->quote.commodityID = QString::fromLatin1(commodity);
        r->quote.curPrice = price;
        return r;
    }
    // A null result means that memory holds no data for the commodity.
    static bool cached(const char* market, const char* commodity)
    {
        return memory()->getCommodityDataWithCommodityInfo(
                   Quotation_CommodityInfo(QString::fromLatin1(market), QString::fromLatin1(commodity))) != nullptr;
    }

    NotificationCenter::ObserverId observer = 0;
    QMutex mutex;
    QStringList posted;
};

// The first list meets an empty market table, so it builds the lists by trade type and prunes the
// saved ones. The second meets a filled table: it updates and adds records but leaves the display
// lists and the host's entries alone.
TEST_F(QuotationProcessingTest, FirstMarketListBuildsTheListsAReconnectOnlyRefreshesMarkets)
{
    host({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("1|11;3|31;4|41;1|77")}});
    Tools::setIssueDisplayMarket(QStringList{QStringLiteral("77"), QStringLiteral("11")});
    process(marketListFixture());

    EXPECT_TRUE(memory()->isConnectSuccessful);
    EXPECT_EQ(memory()->issueMarket(), QStringList{QStringLiteral("11")});
    EXPECT_EQ(memory()->quoteMarket(), QStringList{QStringLiteral("31")});
    EXPECT_EQ(memory()->timebargainMarket(), QStringList{QStringLiteral("41")});
    // One legal entry per served component; the market the server does not serve is dropped
    // from the saved display list.
    EXPECT_EQ(memory()->allLegalMarketArray().size(), 3);
    EXPECT_EQ(Tools::issueDisplayMarket(), QStringList{QStringLiteral("11")});
    // No quote list was saved, and the multi-market shell does not make one up, although 31 is a
    // quote market.
    EXPECT_EQ(Tools::quoteDisplayMarket(), QStringList());
    const auto m31 = memory()->marketData(QStringLiteral("31"));
    ASSERT_TRUE(m31);
    EXPECT_EQ(m31->marketName, QStringLiteral("乙"));
    EXPECT_EQ(m31->marketType, 3u);
    EXPECT_EQ(takePosted(), QStringList{QStringLiteral("Quotation_SocketConnect")});
    EXPECT_TRUE(takeQueued().isEmpty());   // no current market yet

    // Makes 41 current and gives it a date and sections, so the reconnect has one thing to keep
    // and another to drop. The queue is emptied afterwards, or requests from these steps would mix
    // with those of the reconnect.
    memory()->setCurMarketID(QStringLiteral("41"));
    process(sections("41", 20260105));
    takeQueued();
    // 77 serves as a marker: rebuilding the lists would drop it as before, so finding it at the
    // end shows that they were left alone.
    Tools::setIssueDisplayMarket(QStringList{QStringLiteral("77")});
    memory()->isConnectSuccessful = false;

    // The reconnect: "41" renamed, "51" new.
    process(hex("01 00000002 0002 3431 0001 58 00000001 00000005 0002 3531 0001 59 00000003 00000001 0000003C"));
    // In the bytes above, 01 is the type and 00000002 the number of markets. "41" follows as
    // length 0002 and 3431, the name "X" as 0001 58, then the integers 1 and 5, of which 5 is the
    // commodity count.
    const auto m41 = memory()->marketData(QStringLiteral("41"));
    EXPECT_EQ(m41->marketName, QStringLiteral("X"));
    EXPECT_EQ(m41->commodityNum, 5);
    EXPECT_EQ(m41->tradeDate, 20260105);   // kept
    EXPECT_FALSE(m41->tradeSectionArray.has_value());   // fetched again
    ASSERT_TRUE(memory()->marketData(QStringLiteral("51")));
    EXPECT_EQ(memory()->marketData(QStringLiteral("51"))->tradeDate, 0);
    EXPECT_EQ(Tools::issueDisplayMarket(), QStringList{QStringLiteral("77")});
    EXPECT_EQ(memory()->hqMarketInfoArray().value(0).hqi, QStringLiteral("1|11;3|31;4|41;1|77"));
    // 08 with a market ID asks for that market's trade sections. The new market 51 is not asked
    // for, because 41 is the current one.
    EXPECT_EQ(takeQueued(), QList<QByteArray>{hex("08 0002 3431")});
    EXPECT_TRUE(memory()->isConnectSuccessful);
    EXPECT_EQ(takePosted(), QStringList{QStringLiteral("Quotation_SocketConnect")});
}

// The server's market type decides: 2|11 becomes 1|11 and 7|31 becomes 3|31, and both markets then
// land in the matching lists. Parts that cannot be matched to a served market pass through in
// place, so the order of the string is kept.
TEST_F(QuotationProcessingTest, OtherTradeTypesAreRewrittenByTheMarketsOwnType)
{
    // 11 is of type 2 (issue), 31 of type 3 (quote); "x" and the unserved 99 stay as given.
    const QString given = QStringLiteral("2|11;7|31;x;1|99");
    host({{QStringLiteral("3086"), QString(), QString(), given}});
    process(marketListFixture());
    const auto entry = memory()->hqMarketInfoArray().value(0);
    EXPECT_EQ(entry.hqi, QStringLiteral("1|11;3|31;x;1|99"));
    // The host's own string stays available beside the rewritten one.
    EXPECT_EQ(entry.backupsHqi, given);
    EXPECT_EQ(memory()->issueMarket(), QStringList{QStringLiteral("11")});
    EXPECT_EQ(memory()->quoteMarket(), QStringList{QStringLiteral("31")});
    ASSERT_EQ(memory()->allLegalMarketArray().size(), 2);
    // A legal entry carries the whole rewritten string, not just the pair of its own market.
    EXPECT_EQ(memory()->allLegalMarketArray().value(1).hqi, entry.hqi);
}

// 99992 goes to the front of the saved issue list once, and the flag records that. The flag is
// also set when the market already stood in the list. A single-market shell shows the market
// whatever the flag says.
TEST_F(QuotationProcessingTest, TheIndexMarketLeadsTheIssueListOncePerUser)
{
    // Two markets of type 2 without names: "11", and "99992" as 0005 3939393932.
    const QByteArray withIndex =
        hex("01 00000002 0002 3131 0000 00000002 00000001 0005 3939393932 0000 00000002 00000001 00000000");
    const struct {
        const char* name;
        const char* single;          // the shell's single-market ID
        bool flagBefore;
        QStringList saved;
        QStringList expected;
    } rows[] = {
        {"first time: put first", "-1", false, {QStringLiteral("11")}, {QStringLiteral("99992"), QStringLiteral("11")}},
        {"already shown: not twice", "-1", false, {QStringLiteral("11"), QStringLiteral("99992")},
         {QStringLiteral("11"), QStringLiteral("99992")}},
        {"the user removed it before: stays removed", "-1", true, {QStringLiteral("11")}, {QStringLiteral("11")}},
        {"a single-market shell shows every market", "3086", true, {}, {QStringLiteral("11"), QStringLiteral("99992")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes what the previous row saved. It has to come before the flag and the list are
        // set, or it would wipe them too.
        Tools::cleanUp();
        if (row.flagBefore) Tools::setIndexFlag(true);
        Tools::setIssueDisplayMarket(row.saved);
        memory()->signalMarketID = QString::fromLatin1(row.single);
        memory()->initializeData();   // an empty market table: a first market list
        host({{QStringLiteral("3086"), QString(), QString(), QStringLiteral("1|11;1|99992")}});
        process(withIndex);
        EXPECT_EQ(Tools::issueDisplayMarket(), row.expected);
        EXPECT_TRUE(Tools::getIndexFlag());
    }
}

TEST_F(QuotationProcessingTest, AUserTakenOnAfterTheMarketListGetsDisplayListsOfTheirOwn)
{
    // A single-market shell shows every market to whoever is using it; a multi-market one keeps
    // each user's own choice, and a user without one is left to choose.
    memory()->signalMarketID = QStringLiteral("3086");
    host({{QStringLiteral("3086"), QString(), QString(), QStringLiteral("1|11;3|31;4|41")}});
    process(marketListFixture());
    ASSERT_EQ(Tools::quoteDisplayMarket(), QStringList{QStringLiteral("31")});

    // No new market list arrives: changing the user is enough to fill the lists from the markets
    // already known.
    QuotationCommunicate::setUserID(QStringLiteral("U2"));
    EXPECT_EQ(Tools::issueDisplayMarket(), QStringList{QStringLiteral("11")});
    EXPECT_EQ(Tools::quoteDisplayMarket(), QStringList{QStringLiteral("31")});
    EXPECT_EQ(Tools::timebargainDisplayMarket(), QStringList{QStringLiteral("41")});

    memory()->signalMarketID = QStringLiteral("-1");
    QuotationCommunicate::setUserID(QStringLiteral("U3"));
    EXPECT_TRUE(Tools::quoteDisplayMarket().isEmpty());
    // U1's list was saved when the market list came, and it outlives both the change of user and
    // the change of shell.
    QuotationCommunicate::setUserID(QStringLiteral("U1"));
    EXPECT_EQ(Tools::quoteDisplayMarket(), QStringList{QStringLiteral("31")});
}

// A list counts as complete when it is as long as the market's commodity count. Two of three
// properties are stored and announced but leave the date at 0; three move it; an empty list
// neither moves it nor posts anything.
TEST_F(QuotationProcessingTest, OnlyACompletePropertyListAdvancesThePropertyDate)
{
    process(marketListFixture());   // "11" has 3 commodities
    auto list = [](int n, qint32 date) {
        auto r = std::make_shared<Quotation_CommodityPropertyResponseVO>();
        r->date = date;
        r->time = 100000;
        for (int i = 0; i < n; ++i) {
            Quotation_CommodityProperty p;
            p.marketID = QStringLiteral("11");
            p.commodityID = QStringLiteral("C%1").arg(i);
            p.commodityName = QStringLiteral("名%1").arg(i);
            r->commodityPropertyArray.append(p);
        }
        return r;
    };
    // Discards the connect notification of the market list, so the names compared at the end come
    // from the property lists.
    takePosted();
    process(list(2, 20260105));
    EXPECT_EQ(memory()->commodityProperty({QStringLiteral("11"), QStringLiteral("C1")})->commodityName, QStringLiteral("名1"));
    EXPECT_EQ(memory()->marketData(QStringLiteral("11"))->preGetCommodityPropertyDate, 0);
    process(list(3, 20260106));
    EXPECT_EQ(memory()->marketData(QStringLiteral("11"))->preGetCommodityPropertyDate, 20260106);
    EXPECT_EQ(memory()->marketData(QStringLiteral("11"))->preGetCommodityPropertyTime, 100000);
    process(list(0, 20260107));   // empty: nothing
    EXPECT_EQ(memory()->marketData(QStringLiteral("11"))->preGetCommodityPropertyDate, 20260106);
    // Each list also tells an open search that commodities arrived.
    EXPECT_EQ(takePosted(), (QStringList{QStringLiteral("Quotation_MyCommodityPageShouldReload"),
                                         QStringLiteral("Quotation_EditMyCommodityPageShouldReload"),
                                         QStringLiteral("Quotation_CommodityPropertiesArrived"),
                                         QStringLiteral("Quotation_MyCommodityPageShouldReload"),
                                         QStringLiteral("Quotation_EditMyCommodityPageShouldReload"),
                                         QStringLiteral("Quotation_CommodityPropertiesArrived")}));
}

// The trade date of 41 goes from 0 to the 5th, stays there, then moves to the 6th. Leaving 0 is
// not a change of day, so a quote that came before the first sections survives.
TEST_F(QuotationProcessingTest, ANewTradeDateDropsTheMarketsCommodities)
{
    process(marketListFixture());   // sections are kept for listed markets only
    process(quote("41", "T1", 100));
    process(quote("31", "Q1", 50));
    process(sections("41", 20260105));   // first sections
    EXPECT_TRUE(cached("41", "T1"));
    process(sections("41", 20260105));   // same date again
    EXPECT_TRUE(cached("41", "T1"));
    process(sections("41", 20260106));   // the next day
    EXPECT_FALSE(cached("41", "T1"));
    // Another market's commodities are untouched by the change in 41.
    EXPECT_TRUE(cached("31", "Q1"));
    EXPECT_EQ(memory()->marketData(QStringLiteral("41"))->tradeDate, 20260106);
}

TEST_F(QuotationProcessingTest, ClearEmptiesTheMarketAndAsksForItsSectionsAgain)
{
    process(marketListFixture());
    memory()->setCurMarketID(QStringLiteral("41"));
    process(sections("41", 20260105));
    // Gives the market its date before the clear, so that the requests compared below are two,
    // with none for the date.
    auto dateTime = std::make_shared<Quotation_DateTimeResponseVO>();
    dateTime->marketID = QStringLiteral("41");
    dateTime->date = 20260105;
    dateTime->time = 93000;
    process(dateTime);
    process(quote("41", "T1", 100));
    takeQueued();

    process(hex("0E 0002 3431"));
    EXPECT_FALSE(cached("41", "T1"));
    const auto m41 = memory()->marketData(QStringLiteral("41"));
    EXPECT_FALSE(m41->tradeSectionArray.has_value());
    // 0 is also what a newly listed market has, so the next sections are taken as first ones and
    // not as a change of day.
    EXPECT_EQ(m41->tradeDate, 0);
    // Sections again and the full properties; the date is known.
    EXPECT_EQ(takeQueued(), (QList<QByteArray>{hex("08 0002 3431"), hex("03 0002 3431 0000 00000000 00000000")}));
    // A market without a record gets none.
    process(hex("0E 0002 3939"));
    EXPECT_FALSE(memory()->marketData(QStringLiteral("99")));
}

TEST_F(QuotationProcessingTest, PagesAreReplacedOnlyByNonEmptyPagesOfTheirMarket)
{
    process(marketListFixture());
    memory()->setCurMarketID(QStringLiteral("41"));
    takePosted();
    auto sort = [](const char* market, int rows) {
        auto r = std::make_shared<Quotation_SortResponseVO>();
        r->marketID = QString::fromLatin1(market);
        for (int i = 0; i < rows; ++i) {
            Quotation_Sort s;
            s.marketID = QString::fromLatin1(market);
            s.commodityID = QStringLiteral("C%1").arg(i);
            r->sortArray.append(s);
        }
        return r;
    };
    // Kept for the check below, which compares shared pointers: it holds only if this very object
    // is still the page.
    const auto mine = sort("41", 2);
    process(mine);
    process(sort("31", 2));   // another market's page
    process(sort("41", 0));   // an empty page
    EXPECT_EQ(memory()->pageInfo().sortResponseVO, mine);

    auto marketSort = std::make_shared<Quotation_MarketSortResponseVO>();
    process(marketSort);   // empty
    // A new object, so the pointer comparison below tells the filled reply from the empty one.
    marketSort = std::make_shared<Quotation_MarketSortResponseVO>();
    marketSort->marketSortArray.append(Quotation_MarketSort{});
    process(marketSort);
    auto own = std::make_shared<Quotation_MyCommodityResponseVO>();
    process(own);   // empty
    own->myCommodityArray.append(Quotation_MyCommodityQuote{});
    process(own);
    // A breed reply without content is still announced, unlike the empty lists above.
    process(std::make_shared<Quotation_BreedInfoResponseVO>());
    auto name = std::make_shared<Quotation_ServerNameResponseVO>();
    name->serverName = QStringLiteral("演示");
    process(name);
    // 0C carries the minute-line interval, and 1E is 30. Neither this message nor the server name
    // adds a notification.
    process(hex("0C 0000001E"));

    EXPECT_EQ(takePosted(), (QStringList{QStringLiteral("Quotation_PageShouldReload"),
                                         QStringLiteral("Quotation_MarketSortShouldReload"),
                                         QStringLiteral("Quotation_MyCommodityPageShouldReload"),
                                         QStringLiteral("Quotation_BreedShouldReload")}));
    EXPECT_EQ(memory()->pageInfo().marketSortDataResponseVO, marketSort);
    EXPECT_EQ(memory()->pageInfo().myCommodityDataArray.size(), 1);
    EXPECT_EQ(memory()->serverName(), QStringLiteral("演示"));
    EXPECT_EQ(memory()->minlineInterval.load(), 30);
}

TEST_F(QuotationProcessingTest, ArbitraryBytesEndOnlyInACutShortBodyOrAStreamOutOfStep)
{
    // Seeded noise behind every type byte, read and processed as the receive thread does;
    // the sanitizers watch for anything worse than the reader's own refusal.
    process(marketListFixture());
    memory()->setCurMarketID(QStringLiteral("41"));
    // The C++ standard fixes the sequence of mt19937 for a given seed, so a failing round comes
    // back with the same bytes on every platform.
    std::mt19937 random(20260105);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        // The length runs from 1 to 160, so there is a type byte in every round.
        QByteArray bytes(1 + static_cast<int>(random() % 160), Qt::Uninitialized);
        for (char& b : bytes) b = static_cast<char>(random() & 0xff);
        // Holds the first type to 0 to 28. Types read later in the same round are whatever the
        // noise contains.
        bytes[0] = static_cast<char>(random() % 29);
        // Small counts, so lists are read rather than refused at once.
        for (int i = 1; i + 3 < bytes.size(); i += 7) bytes[i] = 0;
        NSDataInputStream source(bytes);
        DataInputStream in(source);
        try {
            // A message may end before the bytes do; the next byte is then read as the type of
            // another message.
            while (source.remaining() > 0) {
                const quint8 type = in.readByte();
                Quotation_ResponseProcessing::processResponseVO(*memory(),
                                                                Quotation_ResponseVO::getResponseVOByProtocolType(type, in));
            }
        } catch (const TruncatedDataException&) {
            // Just these two refusals are expected. An exception of another type leaves the loop
            // and fails the test.
            ++refused;
        } catch (const Quotation_StreamOutOfStepException&) {
            ++refused;
        }
    }
    // Both ends have to occur: some rounds refused, and at least one read through to its last
    // byte.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 3000);
}

} // namespace
