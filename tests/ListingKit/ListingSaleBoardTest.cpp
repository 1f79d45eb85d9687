/*
 * Checks the sale board from its wire records up to the pollers that keep its quote table current.
 * The record tests write requests and read scripted replies, and the listing tests parse the JSON
 * text that a listings reply carries in its DA element. The poller tests run a real poller against
 * a scripted servlet, with a step clock that the test advances by hand, so the number of polls is
 * exact. What the poller reports arrives as strings in one event list guarded by a mutex, while
 * merged rows are read from a snapshot of the session store. The shared poller tests use the same
 * fixture to follow holders as they come and go.
 */
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "ListingKit/Listing_SharedBoardPoller.h"
#include "HttpTrade/NetworkProbe.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/StepClock.h"
#include "support/TestSupport.h"
#include "support/TradeRecordTestSupport.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// ------------------------------------------------------------------ records

struct SaleRequestCase {
    // Becomes the suffix of the generated test name, so it has to be unique within the suite and
    // made of letters, digits and underscores.
    const char* name;
    // Builds a new request for each run, so no case can see fields set by another. The lambdas
    // return pointers to their own request class, which convert to the base pointer here.
    std::function<std::shared_ptr<RequestVO>()> make;
    const char* protocol;
    // The expected elements in the order they must be written. An empty string means the request
    // has no elements of its own, as in the settings case.
    const char* body;
    // The class name of the reply record that belongs to the request.
    const char* replyClass;
};

class ListingSaleRequestTest : public ::testing::TestWithParam<SaleRequestCase> {};

TEST_P(ListingSaleRequestTest, WritesItsElementsInOrder)
{
    const SaleRequestCase& c = GetParam();
    const auto request = c.make();
    expectRequestDocument(*request, c.protocol, c.body, c.replyClass, true);
}

INSTANTIATE_TEST_SUITE_P(
    SaleBoard, ListingSaleRequestTest,
    ::testing::Values(
        SaleRequestCase{"board_whole",
                        [] {
                            auto r = std::make_shared<Listing_SellCommodityQueryRequestVO>();
                            r->count = QStringLiteral("0");
                            return r;
                        },
                        "sell_commodity_query", "<C>0</C>", "Listing_SellCommodityQueryResponseVO"},
        // Neither trader nor session; unset elements go out empty.
        SaleRequestCase{"listings",
                        [] {
                            auto r = std::make_shared<Listing_MyPendingOrderQueryRequestVO>();
                            r->commodityID = QStringLiteral("S1");
                            r->buySell = QStringLiteral("1");
                            r->startID = QStringLiteral("1");
                            r->endID = QStringLiteral("20");
                            return r;
                        },
                        "my_pending_order_query", "<COI>S1</COI><BS>1</BS><SN>1</SN><EN>20</EN><ST></ST>",
                        "Listing_MyPendingOrderQueryResponseVO"},
        // The long element names; the price goes out as typed, the session never in a log.
        SaleRequestCase{"book",
                        [] {
                            // CUSTOMER_ID is the one element left unset here. It must still
                            // appear, empty, between TRADER_ID and MARKET_ID, because the
                            // comparison covers the whole element sequence.
                            auto r = std::make_shared<Listing_OrderListQueryRequestVO>();
                            r->userID = QStringLiteral("u1");
                            r->traderID = QStringLiteral("t1");
                            r->marketID = QStringLiteral("10");
                            r->commodityID = QStringLiteral("S1");
                            r->price = QStringLiteral("12.50");
                            r->count = QStringLiteral("3");
                            r->buySell = QStringLiteral("2");
                            r->sessionID = QStringLiteral("7731");
                            return r;
                        },
                        "order_list_query",
                        "<USER_ID>u1</USER_ID><TRADER_ID>t1</TRADER_ID><CUSTOMER_ID></CUSTOMER_ID><MARKET_ID>10</MARKET_ID>"
                        "<CI>S1</CI><P>12.50</P><C>3</C><BS>2</BS><SESSION_ID>7731</SESSION_ID>",
                        "Listing_OrderListQueryResponseVO"},
        SaleRequestCase{"settings", [] { return std::make_shared<Listing_MyPendingStyleQueryRequestVO>(); },
                        "pendingstyle_query", "", "Listing_MyPendingStyleQueryResponseVO"}),
    [](const ::testing::TestParamInfo<SaleRequestCase>& info) { return std::string(info.param.name); });

TEST(ListingSaleRecordsTest, ThePriceOfTheBookGoesIntoLogsAndTheSessionDoesNot)
{
    Listing_OrderListQueryRequestVO request;
    request.price = QStringLiteral("12.50");
    request.sessionID = QStringLiteral("7731");
    // The masked text is what a log would receive. Both values are set on one request, so the test
    // shows that masking is decided per field and does not blank the whole document.
    const QString logged = request.getMaskedXmlString(true);
    EXPECT_TRUE(logged.contains(QStringLiteral("<P>12.50</P>"))) << qPrintable(logged);
    // Looks for the bare digits and not for the element, so the check holds whatever the masked
    // form looks like, and it also fails if the number leaks elsewhere in the text.
    EXPECT_FALSE(logged.contains(QStringLiteral("7731")));
}

TEST(ListingSaleRecordsTest, SaleBoardRowsReadTheSaleElementNamesIntoBoardRows)
{
    // Every value in the row is different, so two element names mapped to each other's fields
    // would show up as a failure. LP and HP fill the sell side with 10.5 and 12, while BLP and BHP
    // fill the buy side with 9 and 9.8.
    const auto reply = as<Listing_SellCommodityQueryResponseVO>(replyTo<Listing_SellCommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ARGS>a</ARGS><C>9</C><RP>1</RP></RESULT><RESULTLIST>"
        "<REC><COI>S1</COI><CON>普洱</CON><LP>10.5</LP><HP>12</HP><Q>40</Q><BLP>9</BLP><BHP>9.8</BHP><BQ>25</BQ>"
        "<MQ>2</MQ><BHPC>3</BHPC><SLPC>5</SLPC></REC></RESULTLIST>"));
    // Stops the test here if a part of the reply is missing, since the lines below dereference all
    // three pointers.
    ASSERT_TRUE(reply && reply->result && reply->resultList);
    EXPECT_EQ(reply->result->counter, QStringLiteral("9"));
    EXPECT_EQ(reply->result->args, QStringLiteral("a"));
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    // Binding the record to the quote table's row type is part of the check: sale rows must be
    // usable as board rows without conversion, which is what lets the poller merge them.
    const Listing_QuoteTable::Row& row = *reply->resultList->recs.at(0);
    EXPECT_EQ(row.commodityName, QStringLiteral("普洱"));
    EXPECT_EQ(row.sellLowestPrice, QStringLiteral("10.5"));
    EXPECT_EQ(row.sellHighestPrice, QStringLiteral("12"));
    EXPECT_EQ(row.sellQuantity, QStringLiteral("40"));
    EXPECT_EQ(row.buyLowestPrice, QStringLiteral("9"));
    EXPECT_EQ(row.buyHighestPrice, QStringLiteral("9.8"));
    EXPECT_EQ(row.buyQuantity, QStringLiteral("25"));
    EXPECT_EQ(row.minChangeQuantity, QStringLiteral("2"));
    EXPECT_EQ(row.buyHighestPriceCount, QStringLiteral("3"));
    EXPECT_EQ(row.sellLowestPriceCount, QStringLiteral("5"));
    // Asks the registry whether it found faults in the row's field table, which the value checks
    // above would not show for fields they do not read.
    EXPECT_TRUE(RecordRegistry::find(QStringLiteral("Listing_SellCommodityQueryInfo"))->problems().isEmpty());
}

TEST(ListingSaleRecordsTest, TheBookReadsItsListingNumberAndPlainPrices)
{
    // The commodity is spelled CO_I in the result, while CI inside a row is a different element
    // that holds m7. The test keeps the two apart.
    const auto reply = as<Listing_OrderListQueryResponseVO>(replyTo<Listing_OrderListQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CO_I>S1</CO_I><ARGS></ARGS></RESULT><RESULTLIST>"
        "<REC><CI>m7</CI><CN>甲会员</CN><NO>30012</NO><P>11.20</P><C>5</C></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->result && reply->resultList);
    EXPECT_EQ(reply->result->commodityID, QStringLiteral("S1"));
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    const auto& row = *reply->resultList->recs.at(0);
    EXPECT_EQ(row.orderID, QStringLiteral("30012"));
    // Prices stay text from the reply to the row. Passing through a number would turn 11.20 into
    // 11.2 and lose the digits the exchange sent.
    EXPECT_EQ(row.orderPrice, QStringLiteral("11.20"));
    EXPECT_EQ(row.userName, QStringLiteral("甲会员"));
    EXPECT_TRUE(row.description().contains(QStringLiteral("11.20"))) << qPrintable(row.description());
}

TEST(ListingSaleRecordsTest, TheListingSettingsAndTheChangeFlagAreRead)
{
    const auto settings = as<Listing_MyPendingStyleQueryResponseVO>(replyTo<Listing_MyPendingStyleQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><BPS>1</BPS><PZD>2</PZD><HCQ>1</HCQ>"
        "<SHC>http://h/store</SHC><TS>7</TS><DLVR>http://h/h5</DLVR></RESULT>"));
    ASSERT_TRUE(settings && settings->result);
    const auto& r = *settings->result;
    // Comparing the six values as one list prints them together on a failure, which makes swapped
    // fields easy to spot.
    EXPECT_EQ(QStringList({r.buyType, r.batchGet, r.quotation, r.supportStoreBill, r.tradeMarket, r.tradeHaveH5}),
              QStringList({"1", "2", "1", "http://h/store", "7", "http://h/h5"}));

    const auto listings = as<Listing_MyPendingOrderQueryResponseVO>(replyTo<Listing_MyPendingOrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><COI>S1</COI><IC>1</IC><T>2</T><DA>[{\"ON\":1}]</DA></RESULT>"));
    ASSERT_TRUE(listings && listings->result);
    EXPECT_EQ(listings->result->change, QStringLiteral("1"));
    // DA is kept as raw JSON text at this level. Turning it into rows is a separate step, done by
    // Listing_SaleListings::read.
    EXPECT_EQ(listings->result->changeData, QStringLiteral("[{\"ON\":1}]"));
    // Looks the field up by its element name, because describedValue takes the field's description
    // and not its value. A masked field would give something other than the plain 1.
    const Field* flag = listings->result->fieldTable().find(QStringLiteral("IC"));
    ASSERT_TRUE(flag);
    EXPECT_EQ(listings->result->describedValue(*flag), QStringLiteral("1")) << "the change flag is no secret";
}

// One DA text and what reading it must give. With isList false the reader returns no list at all,
// which differs from an empty list: "[]" gives a list with no rows, while "ON=1" gives none.
struct ListingsCase {
    const char* name;
    const char* da;
    bool isList;
    QStringList pickIDs;      // each row's ON
    QStringList pickTimes;    // each row's OT, "(nil)" when left unset
};

class ListingSaleListingsTest : public ::testing::TestWithParam<ListingsCase> {};

TEST_P(ListingSaleListingsTest, ReadsTheListingsOfDA)
{
    const ListingsCase& c = GetParam();
    // The commodity's ID and name are passed in because the JSON rows do not carry them. The
    // reader stamps both on each row, which the loop below confirms.
    const auto rows = Listing_SaleListings::read(QString::fromUtf8(c.da), QStringLiteral("S1"), QStringLiteral("普洱"));
    ASSERT_EQ(rows.has_value(), c.isList);
    // For text that is not a list the outcome was settled by the check above, and there are no
    // rows to dereference.
    if (!rows) return;
    QStringList ids, times;
    for (const auto& row : *rows) {
        ids << row->pickID;
        // Qt treats a null QString and an empty one as equal, so a plain comparison could not tell
        // a missing OT from an empty one. Writing null as "(nil)" keeps them apart: in
        // missing_key, row 7 gives "(nil)" and row 8 gives "".
        times << (row->pickTime.isNull() ? QStringLiteral("(nil)") : row->pickTime);
        EXPECT_EQ(row->commodityID, QStringLiteral("S1"));
        EXPECT_EQ(row->commodityName, QStringLiteral("普洱"));
    }
    EXPECT_EQ(ids, c.pickIDs);
    EXPECT_EQ(times, c.pickTimes);
}

INSTANTIATE_TEST_SUITE_P(
    DA, ListingSaleListingsTest,
    ::testing::Values(
        ListingsCase{"text_and_numbers",
                     R"([{"ON":"501","OP":12.5,"OQ":100,"SQ":40,"BI":"m1","OT":"09:30:00"},{"ON":502,"OT":"10:00:00"}])",
                     true, {"501", "502"}, {"09:30:00", "10:00:00"}},
        // A listing without OT leaves its time unset; a member that is not an object is skipped.
        ListingsCase{"missing_key", R"([{"ON":"7","OP":"3"}, 5, {"ON":"8","OT":""}])", true, {"7", "8"}, {"(nil)", ""}},
        ListingsCase{"empty_array", "[]", true, {}, {}},
        ListingsCase{"object_not_array", R"({"ON":"1"})", false, {}, {}},
        ListingsCase{"not_json", "ON=1", false, {}, {}},
        ListingsCase{"nothing", "", false, {}, {}}),
    [](const ::testing::TestParamInfo<ListingsCase>& info) { return std::string(info.param.name); });

TEST(ListingSaleRecordsTest, ListingValuesAreKeptAsTheirText)
{
    // Covers the JSON kinds that are not strings. The number 12.5 stays "12.5", true becomes "1",
    // an explicit null becomes the text "<null>", and the absent BI leaves pickUserID a null
    // string.
    const auto rows = Listing_SaleListings::read(
        QStringLiteral(R"([{"ON":123456789012,"OP":12.5,"OQ":true,"SQ":null}])"), QString(), QString());
    ASSERT_TRUE(rows && rows->size() == 1);
    const auto& row = *rows->at(0);
    EXPECT_EQ(row.pickID, QStringLiteral("123456789012"));
    EXPECT_EQ(row.pickPrice, QStringLiteral("12.5"));
    EXPECT_EQ(row.allPickQuity, QStringLiteral("1"));
    EXPECT_EQ(row.lastPickQuity, QStringLiteral("<null>"));
    EXPECT_TRUE(row.pickUserID.isNull());
}

TEST(ListingSaleRecordsTest, ListingNumbersAreWrittenByTheQuantityWriter)
{
    // The first number has 19 digits, more than a double can hold exactly, so it must not pass
    // through one. The price must come out as 0.00001 and not in exponent form. The last two both
    // exceed the largest signed 64-bit integer, 9223372036854775807, and are written as "--".
    const auto rows = Listing_SaleListings::read(
        QStringLiteral(R"([{"ON":1234567890123456789,"OP":0.00001,"OQ":1e20,"SQ":12345678901234567890}])"), QString(),
        QString());
    ASSERT_TRUE(rows && rows->size() == 1);
    const auto& row = *rows->at(0);
    EXPECT_EQ(row.pickID, QStringLiteral("1234567890123456789"));
    EXPECT_EQ(row.pickPrice, QStringLiteral("0.00001"));
    EXPECT_EQ(row.allPickQuity, QStringLiteral("--"));
    EXPECT_EQ(row.lastPickQuity, QStringLiteral("--"));
}

// ------------------------------------------------------------------ the sale board poller

const QString kSaleBoard = QStringLiteral("sell_commodity_query");

// Wraps extra result elements and ready-made rows in a successful reply. Both texts go to one arg
// call, which replaces the markers in a single pass, so a percent sign with a digit inside the
// result would not be taken for a marker.
QByteArray saleBoard(const QString& result, const QString& rows)
{
    return protocolReply(kSaleBoard, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>"
                                                    "<RESULTLIST>%2</RESULTLIST>")
                                         .arg(result, rows));
}

// Varies just the ID, the lowest sell price and the quantity, the values the poller tests follow.
// The rest is fixed, so a changed field in the table can be traced to one of the three.
QString saleRow(const char* id, const char* lp, const char* q)
{
    return QStringLiteral("<REC><COI>%1</COI><CON>茶</CON><LP>%2</LP><HP>20</HP><Q>%3</Q><BLP>8</BLP><BHP>9</BHP>"
                          "<BQ>10</BQ><MQ>1</MQ><BHPC>1</BHPC><SLPC>2</SLPC></REC>")
        .arg(QLatin1String(id), QLatin1String(lp), QLatin1String(q));
}

// Sets the least a sale board poller needs here: the module's names, the notification to post and
// the quote family. SellCommodity is what makes the poller send sell_commodity_query; the other
// choices keep their defaults.
Listing_BoardProfile saleBoardProfile()
{
    Listing_BoardProfile p;
    p.module = {QStringLiteral("Stall_"), QStringLiteral("10"), QStringLiteral("StallN_"), QStringLiteral("StallBundle"),
                QStringLiteral("Stall"), QStringLiteral("Stall"), {}};
    p.quoteNotification = QStringLiteral("StallN_broadcast_commodity_hq");
    p.quoteFamily = Listing_BoardProfile::QuoteFamily::SellCommodity;
    return p;
}

// Gives each test its own session store, servlet and step clock. The observer and the refusal
// callback append to events in the order they run, so one list shows how notifications and
// refusals follow each other.
class ListingSaleBoardPollerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Replaces the process-wide probe so that polling does not depend on the network state of
        // the machine running the tests. TearDown clears it again.
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        store = SessionStore::forProfile(profile.module);
        observer = ModuleNotifications::observe(profile.module, profile.quoteNotification, nullptr,
                                                [this](const Notification& n) {
                                                    QMutexLocker lock(&mutex);
                                                    // The notification carries a shared pointer, so two
                                                    // things can be missing: the object itself or the
                                                    // reply it points to. Either one is recorded as ":?"
                                                    // and not dereferenced.
                                                    const auto* reply =
                                                        n.objectAs<std::shared_ptr<Listing_SellCommodityQueryResponseVO>>();
                                                    events << n.name + (reply && *reply ? QStringLiteral(":") + (*reply)->className()
                                                                                        : QStringLiteral(":?"));
                                                });
    }
    void TearDown() override
    {
        // The observer goes first because its callback captures this fixture. The session is
        // disposed next, and then the retired threads are reaped, so polling has ended before the
        // members are destroyed.
        NotificationCenter::defaultCenter().removeObserver(observer);
        SessionStore::disposeProfile(profile.module);
        RetiredThreads::reapAll();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    Listing_Session session()
    {
        // Made once per session and captured by value, so each call of s.transport returns the
        // same connection object, and it lives as long as the callback does.
        auto transport = std::make_shared<HttpTrade>(servlet.url(QStringLiteral("/sale-frontend-trade/mobileHttpServlet")));
        Listing_Session s;
        s.store = store;
        s.transport = [transport] { return transport; };
        s.refusal = [this](const AlertCause& cause, const ResponseVO*, qint64 code, const QString& message) {
            QMutexLocker lock(&mutex);
            // Marks refusals whose cause is a final outcome. A poll that is refused can be refused
            // again at the next tick, so its event carries no "outcome " prefix.
            events << (cause.isOutcome() ? QStringLiteral("outcome ") : QString()) + QStringLiteral("refused %1 %2").arg(code).arg(message);
        };
        return s;
    }
    QStringList countersSent() const
    {
        // Reads the C element of each board request in the order received. This is the counter the
        // poller claims to be up to date with, so the list shows which reply each poll started
        // from.
        QStringList out;
        for (int i = 0; i < servlet.count(kSaleBoard); ++i) out << servlet.element(kSaleBoard, QStringLiteral("C"), i);
        return out;
    }
    QStringList takeEvents()
    {
        QMutexLocker lock(&mutex);
        // Takes the events and empties the list under one lock, so an event arriving at that
        // moment is neither lost nor reported twice.
        return std::exchange(events, {});
    }
    std::shared_ptr<const Listing_QuoteBoard> table() const { return Listing_QuoteTable::snapshot(*store); }

    const Listing_BoardProfile profile = saleBoardProfile();
    std::shared_ptr<SessionStore> store;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    QMutex mutex;
    QStringList events;
    NotificationCenter::ObserverId observer = 0;
    ProtocolServlet servlet;
};

TEST_F(ListingSaleBoardPollerTest, AsksTheSaleBoardMergesItsRowsAndReadsNoReloadMark)
{
    // The four replies carry counters 5 to 8 and are served in turn. Each poll must send back the
    // counter of the reply before it, so the requests show 0, 5, 6 and 7. The refusal also carries
    // a counter, and the poll after it sends that 7.
    servlet.script(kSaleBoard, {
        saleBoard(QStringLiteral("<C>5</C>"), saleRow("S1", "10.50", "40") + saleRow("S2", "30", "8")),
        // Changes with RP: the sale board has no commodity reload. S1's lowest price empty
        // (kept), its quantity new.
        saleBoard(QStringLiteral("<C>6</C><RP>1</RP>"), QStringLiteral("<REC><COI>S1</COI><CON>改名</CON><LP></LP><Q>30</Q></REC>")),
        protocolResult(kSaleBoard, -1, QStringLiteral("行情暂停"), QStringLiteral("<C>7</C>")),
        saleBoard(QStringLiteral("<C>8</C>"), QString()),
    });
    Listing_BoardPoller poller(profile, session(), clock);
    poller.start();
    // The first poll happens at the start, before any tick. Waiting until the poller sleeps makes
    // sure that the first step finds it waiting on the clock.
    ASSERT_TRUE(clock->waitForSleeps(1));
    for (int tick = 1; tick <= 9; ++tick) ASSERT_TRUE(clock->step());   // polls at ticks 3, 6, 9
    // Stops the poller and waits for its thread, so the requests, events and table below no longer
    // change while they are checked.
    poller.stopAndWait();

    EXPECT_EQ(countersSent(), QStringList({"0", "5", "6", "7"}));
    // Three accepted replies give three notifications, including the last one, which has no rows.
    // The refusal takes the third place and posts no notification.
    EXPECT_EQ(takeEvents(), QStringList({"StallN_broadcast_commodity_hq:Listing_SellCommodityQueryResponseVO",
                                         "StallN_broadcast_commodity_hq:Listing_SellCommodityQueryResponseVO",
                                         "refused -1 行情暂停",
                                         "StallN_broadcast_commodity_hq:Listing_SellCommodityQueryResponseVO"}));
    const auto board = table();
    // S2 is absent from the second reply and the last reply is empty, yet both rows remain.
    // Replies are merged into the table and do not replace it.
    ASSERT_EQ(board->quotationArray.size(), 2);
    const auto s1 = board->quote(QStringLiteral("S1"));
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->sellLowestPrice, QStringLiteral("10.50")) << "an empty price keeps the held one";
    EXPECT_EQ(s1->sellQuantity, QStringLiteral("30"));
    EXPECT_EQ(s1->commodityName, QStringLiteral("茶")) << "the held name stays";
    EXPECT_EQ(s1->className(), QStringLiteral("Listing_SellCommodityQueryInfo")) << "a merged row keeps its class";
}

// ------------------------------------------------------------------ the shared poller

TEST_F(ListingSaleBoardPollerTest, TheSharedPollerRunsWhileAnyHolderHoldsIt)
{
    servlet.script(kSaleBoard, {
        saleBoard(QStringLiteral("<C>1</C>"), saleRow("S1", "10", "1")),
        saleBoard(QStringLiteral("<C>2</C>"), saleRow("S1", "11", "2")),
        saleBoard(QStringLiteral("<C>3</C>"), saleRow("S1", "12", "3")),
    });
    // Counts how often the factory runs, which tells a poller that was reused from one that was
    // made anew.
    int made = 0;
    const auto make = [&]() -> std::shared_ptr<Listing_BoardPoller> {
        ++made;
        return std::make_shared<Listing_BoardPoller>(profile, session(), clock);
    };
    EXPECT_FALSE(Listing_SharedBoardPoller::existingFor(*store)) << "looking makes none";
    const auto shared = Listing_SharedBoardPoller::forStore(*store, make);
    ASSERT_TRUE(shared);
    EXPECT_EQ(Listing_SharedBoardPoller::existingFor(*store), shared);
    EXPECT_EQ(Listing_SharedBoardPoller::forStore(*store, make), shared) << "one per session";
    // Creating the shared object does not call the factory. The poller is made when the first hold
    // is taken.
    EXPECT_FALSE(shared->poller()) << "nobody holds it yet";

    // The board list holds it first, then an order form for one commodity.
    auto board = shared->hold();
    // Lets the first poll finish and the poller go to sleep, so the three ticks further down bring
    // exactly one more poll.
    ASSERT_TRUE(clock->waitForSleeps(1));
    auto form = shared->hold(QStringLiteral("S1"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shared->holders(), 2);
    const auto running = shared->poller();
    ASSERT_TRUE(running);
    // The form's hold names a commodity, and the poller already running takes it over. That made
    // is still 1 shows it was not replaced for this.
    EXPECT_EQ(running->commodityID(), QStringLiteral("S1"));

    // The first holder leaves: the poller goes on and quotes are still merged.
    board.reset();
    EXPECT_EQ(shared->poller(), running);
    EXPECT_FALSE(running->isCancelled());
    // Polls come every third tick, so this brings the second one. It sends counter 1 and receives
    // the price 11, which proves that the poller still works after its first holder left.
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(table()->quote(QStringLiteral("S1"))->sellLowestPrice, QStringLiteral("11"));
    EXPECT_EQ(countersSent(), QStringList({"0", "1"}));

    // The last holder stops it.
    form.reset();
    // The test's own pointer keeps the stopped poller alive, so its state can still be read after
    // the shared object has let go of it.
    EXPECT_TRUE(running->isCancelled());
    EXPECT_FALSE(shared->poller());
    EXPECT_EQ(shared->holders(), 0);

    // A later holder starts a new one.
    auto again = shared->hold();
    ASSERT_TRUE(shared->poller());
    // Since running still owns the old poller, a new one cannot have the same address, and the
    // comparison is reliable.
    EXPECT_NE(shared->poller(), running);
    EXPECT_EQ(made, 2);
    again.reset();
}

TEST_F(ListingSaleBoardPollerTest, TheEndOfTheSessionStopsTheSharedPollerUnderItsHolders)
{
    servlet.script(kSaleBoard, {saleBoard(QStringLiteral("<C>1</C>"), saleRow("S1", "10", "1"))});
    // Declared outside the block below so that the hold and the poller outlast the local pointer
    // to the shared object. What stops the poller is then the end of the session and not a holder
    // leaving.
    Listing_SharedBoardPoller::Hold hold;
    std::shared_ptr<Listing_BoardPoller> running;
    {
        const auto shared = Listing_SharedBoardPoller::forStore(
            *store, [&] { return std::make_shared<Listing_BoardPoller>(profile, session(), clock); });
        ASSERT_TRUE(shared);
        hold = shared->hold();
        running = shared->poller();
    }
    ASSERT_TRUE(running);
    ASSERT_TRUE(clock->waitForSleeps(1));
    EXPECT_FALSE(running->isCancelled());
    // Disposing the store cancels the poller at once, although hold has not been released and
    // would otherwise keep it running.
    store->dispose();
    EXPECT_TRUE(running->isCancelled()) << "a holder still alive does not keep an ended session's poller";
    EXPECT_FALSE(Listing_SharedBoardPoller::forStore(*store, [] { return nullptr; })) << "no poller for an ended session";
    hold.reset();   // letting go afterwards is harmless
}

} // namespace
