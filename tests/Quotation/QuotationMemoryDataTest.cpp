// Quotation's memory data: the server address it accepts, what choosing a market asks
// for, the bounded commodity cache, and the colour schemes it installs.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_RHColor.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Checks the shared memory object through its public calls, with the send queue and the test clock
// as the two places where effects show. Table-driven cases dispose of the singleton at the start
// of each row, so no address, market or request carries over from the row before. Requests are
// compared as bytes and in order, and reading them empties the queue, which lets a later check
// prove that nothing new was asked. The cache test depends on when records are stored relative to
// the clock. The colour test builds its schemes directly and needs no fixture.
class QuotationMemoryDataTest : public QuotationFixture {
protected:
    static QList<QByteArray> queued()
    {
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests()) out << r->bytes();
        return out;
    }
};

TEST_F(QuotationMemoryDataTest, AddressChecks)
{
    // The rows fix the limits from both sides: the socket port runs from 1 to 65535, while the
    // http port may also be 0. Both are passed as 64-bit values, so the range has to be checked
    // before any narrowing: 4294967297 is 2^32 + 1 and would become 1 in 32 bits, as would
    // -4294967295, and -4294967216 would become 80.
    const struct {
        const char* ip;
        qint64 port;
        qint64 httpPort;
        const char* refusal;   // null: accepted
    } rows[] = {
        {"quote.example", 65535, 0, nullptr},
        {"127.0.0.1", 1, 8080, nullptr},
        {"127.0.0.1", 0, 8080, "端口不合法"},   // no server listens on port 0
        {"127.0.0.1", 65536, 80, "端口不合法"},
        {"127.0.0.1", -1, 80, "端口不合法"},
        // Values that narrow to a valid port must not pass as one.
        {"127.0.0.1", -4294967295LL, 80, "端口不合法"},
        {"127.0.0.1", 4294967297LL, 80, "端口不合法"},
        {"127.0.0.1", 80, 65536, "http端口不合法"},
        {"127.0.0.1", 80, -5, "http端口不合法"},
        {"127.0.0.1", 80, -4294967216LL, "http端口不合法"},
        {nullptr, 80, 80, "ip地址为空"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ip ? row.ip : "no host");
        // A fresh instance makes the null address checked after a refusal meaningful; an address
        // accepted by an earlier row would otherwise still be there.
        Quotation_MemoryData::dispose();
        auto m = memory();
        // The row without a host passes a null string, not the text of an address.
        const QString ip = row.ip ? QString::fromLatin1(row.ip) : QString();
        if (row.refusal) {
            try {
                m->initDataWithIP(ip, row.port, row.httpPort);
                // Reached if no exception came. It records the failure without leaving the loop,
                // so the remaining rows still run.
                ADD_FAILURE() << "accepted";
            } catch (const QorvException& e) {
                EXPECT_EQ(e.name(), QStringLiteral("IllegalArgumentException"));
                EXPECT_EQ(e.reason(), QString::fromUtf8(row.refusal));
            }
            EXPECT_TRUE(m->socketIP().isNull());   // nothing stored
            continue;
        }
        m->initDataWithIP(ip, row.port, row.httpPort);
        EXPECT_EQ(m->socketIP(), ip);
        EXPECT_EQ(m->socketPort(), row.port);
        // No scheme given: https.
        EXPECT_EQ(m->httpURLPath(), QStringLiteral("https://%1:%2").arg(ip).arg(row.httpPort));
    }
}

TEST_F(QuotationMemoryDataTest, ChoosingAMarketAsksForWhatItLacks)
{
    // Type byte 08, then the market ID as a two-byte count and its text: 0002 is the length and
    // 3431 is "41".
    const QByteArray section = hex("08 0002 3431");
    // The empty commodity code (count 0000) asks for the whole market, and the zero date and time
    // stand for no earlier download.
    const QByteArray properties = hex("03 0002 3431 0000 00000000 00000000");
    const QByteArray dateTime = hex("09 0002 3431");
    // Whatever the record already holds is left out of the expected list. The order of the rest
    // matters too, since whole lists are compared: sections, properties, then date and time.
    const struct {
        const char* name;
        std::function<void(Quotation_MarketData&)> known;   // null: no record
        QList<QByteArray> expected;
    } rows[] = {
        {"a market seen the first time", nullptr, {section, properties, dateTime}},
        {"sections known, nothing else",
         [](Quotation_MarketData& d) { d.tradeSectionArray = QList<Quotation_TradeSection>{Quotation_TradeSection{}}; },
         {properties, dateTime}},
        {"empty sections count as none", [](Quotation_MarketData& d) { d.tradeSectionArray = QList<Quotation_TradeSection>{}; },
         {section, properties, dateTime}},
        {"properties and date known",
         [](Quotation_MarketData& d) {
             d.preGetCommodityPropertyDate = 20260105;
             d.date = 20260105;
         },
         {section}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Quotation_MemoryData::dispose();
        memory()->initializeData();
        // The record must be filled before the market is chosen, because choosing is what compares
        // it with what is needed.
        if (row.known) memory()->updateMarketData(QStringLiteral("41"), row.known);
        memory()->setCurMarketID(QStringLiteral("41"));
        // Taking the requests here also clears them, so the empty queue checked below speaks for
        // the two repeated calls alone.
        EXPECT_EQ(queued(), row.expected);
        EXPECT_EQ(memory()->curMarketID(), QStringLiteral("41"));
        // The same market again, or none, asks for nothing.
        memory()->setCurMarketID(QStringLiteral("41"));
        memory()->setCurMarketID(QString());
        EXPECT_TRUE(queued().isEmpty());
    }
}

TEST_F(QuotationMemoryDataTest, TheCacheEvictsTheRecordStoredLongestAgoBeyondFifty)
{
    memory()->initializeData();
    // Stores a record that carries nothing but its key, market "41" and code "C" plus the number;
    // the cache tests need no quote content.
    auto store = [](int i) {
        Quotation_CommodityData d;
        d.commodityInfo = Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("C%1").arg(i));
        memory()->storeCommodityData(d);
    };
    for (int i = 0; i < 50; ++i) {
        store(i);
        // One second between stores gives the records distinct ages and leaves even the newest one
        // older than the current time.
        clock->advance(1000);
    }
    const Quotation_CommodityInfo first(QStringLiteral("41"), QStringLiteral("C0"));
    // This lookup must not renew the age of C0. If it did, C1 would be the oldest at the next
    // lookup and C0 would survive it.
    const auto held = memory()->getCommodityDataWithCommodityInfo(first);
    ASSERT_TRUE(held);
    EXPECT_EQ(memory()->commodityDataCount(), 50);   // fifty: nothing goes
    store(50);
    // Fifty-one: the lookup first drops the oldest, C0, and so finds nothing.
    EXPECT_FALSE(memory()->getCommodityDataWithCommodityInfo(first));
    EXPECT_EQ(memory()->commodityDataCount(), 50);
    // A screen that held the evicted record still reads it.
    EXPECT_EQ(held->commodityInfo, first);
    // A lookup of a commodity never cached adds nothing.
    EXPECT_FALSE(memory()->getCommodityDataWithCommodityInfo({QStringLiteral("41"), QStringLiteral("none")}));
    EXPECT_EQ(memory()->commodityDataCount(), 50);
    // Only records stored before now are evicted: fifty-one stored this instant all stay.
    memory()->initializeData();
    // The clock stands still during this loop, so all 51 records carry the current time and none
    // counts as older than now.
    for (int i = 0; i < 51; ++i) store(i);
    // The result is ignored; the call is made because a lookup is what triggers eviction.
    memory()->getCommodityDataWithCommodityInfo(first);
    EXPECT_EQ(memory()->commodityDataCount(), 51);
}

TEST(QuotationColourTest, EachStyleHasItsSchemeAndUnknownStylesTheDarkOne)
{
    // The style asked for is kept apart from the one reported back: 6 and -1 both end up as style
    // 1 with its colours.
    const struct {
        qint64 style;
        qint64 built;
        QColor background;
        QColor grid;
        QColor kLineDown;
        QColor indicator5;
    } rows[] = {
        {0, 0, QColor(255, 255, 255), QColor(100, 100, 101), QColor(0, 99, 0), QColor(0, 91, 91)},
        {1, 1, QColor(8, 8, 8), QColor(192, 0, 0), QColor(0, 255, 255), QColor(128, 128, 16)},
        {3, 3, QColor(0, 0, 128), QColor(128, 128, 128), QColor(128, 255, 255), QColor(128, 128, 16)},
        {5, 5, QColor(245, 252, 253), QColor(128, 128, 128), QColor(0, 255, 0), QColor(128, 128, 16)},
        {6, 1, QColor(8, 8, 8), QColor(192, 0, 0), QColor(0, 255, 255), QColor(128, 128, 16)},
        {-1, 1, QColor(8, 8, 8), QColor(192, 0, 0), QColor(0, 255, 255), QColor(128, 128, 16)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        const Quotation_RHColor c(row.style);
        EXPECT_EQ(c.curStyle(), row.built);
        EXPECT_EQ(c.color(Quotation_RHColor::clBackGround), row.background);
        EXPECT_EQ(c.color(Quotation_RHColor::clGrid), row.grid);
        EXPECT_EQ(c.color(Quotation_RHColor::clKLineDown), row.kLineDown);
        EXPECT_EQ(c.clIndicator(5), row.indicator5);
        // The same in every style.
        EXPECT_EQ(c.color(Quotation_RHColor::clKLineUp), QColor(255, 0, 0));
        EXPECT_EQ(c.color(Quotation_RHColor::clMultiQuote_TitleBack), QColor(234, 234, 234));
        EXPECT_EQ(c.color(Quotation_RHColor::clPolyLine), QColor(0, 255, 255));
        // This holds for style 0 as well, where both colours are the invalid QColor, as the check
        // after the loop shows for the highlight.
        EXPECT_EQ(c.color(Quotation_RHColor::clHighlight), c.color(Quotation_RHColor::clPriceChange));
    }
    EXPECT_FALSE(Quotation_RHColor(0).color(Quotation_RHColor::clHighlight).isValid());
    // Style 2 is not in the table; its own highlight shows that it does not fall back to style 1
    // unnoticed.
    EXPECT_EQ(Quotation_RHColor(2).color(Quotation_RHColor::clHighlight), QColor(112, 219, 255));
}

} // namespace
