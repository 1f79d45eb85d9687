/*
 * Drives the module's entry object against a scripted servlet and checks what the session memory,
 * the opened screens and the host hold afterwards. The fixture scripts the start-up replies; a
 * test that needs another market calls market() first, then opens a screen through runOnWorker and
 * reads the results from DirectSellM6_MemoryData. That memory, the module registry and the
 * presented alerts are shared beyond a single test, so TearDown ends the session and clears them.
 * The tests cover start-up order, page selection by key and listing mode, re-logon hand-back,
 * commodity reloads and the board poller.
 */
#include "DirectSellM6ServletStart.h"
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/NetworkProbe.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QFileInfo>
#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The first test passes the delivery URL to the entry and expects the trade URL to be derived from
// it. The two paths differ in just the word after "directsell-frontend-".
const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kDeliveryPath = QStringLiteral("/directsell-frontend-delivery/mobileHttpServlet");
const QString kReload = QStringLiteral("DirectSell_requery_commodity_info");

// G2 is suspended; G1 and G2 settle by delivery (DW "2"), G0 does not.
const char* const kCommodities =
    "<REC><COI>G2</COI><CON>红茶</CON><CS>1</CS><DW>2</DW></REC>"
    "<REC><COI>G1</COI><CON>绿茶</CON><CS>0</CS><DW>2</DW></REC>"
    "<REC><COI>G0</COI><CON>白茶</CON><CS>0</CS><DW>1</DW></REC>";

// The rows go in as they stand. TC stays 3 whatever is passed, so the empty list used in the
// reload test still comes with a count of three.
QByteArray commodityReply(const QString& rows)
{
    return protocolReply(QStringLiteral("commodity_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>3</TC></RESULT><RESULTLIST>%1"
                                        "</RESULTLIST>").arg(rows));
}

// Keeps the rows' order, so a comparison against a list of IDs checks the sorting as well as the
// membership.
QStringList idsOf(const M6Trade_MemoryData::CommodityRows& rows)
{
    QStringList ids;
    for (const auto& row : rows) ids << row->commodityID;
    return ids;
}

// Holds one servlet, one host and one entry per test. Screens go through kept() so that they are
// destroyed even when an assertion ends the test early.
class DirectSellM6Test : public QorvTest {
protected:
    // Mode 0 without batch is the starting market. The session asks for its configuration while a
    // screen is being opened, so a different market() has to be scripted before the entry is
    // called.
    void SetUp() override
    {
        QorvTest::SetUp();
        startDirectSellServlet(servlet, QString::fromUtf8(kCommodities), QStringLiteral("<REC><COI>G1</COI></REC>"));
        market("0", "0");
    }
    // The order matters: the session is logged out while the servlet and host still exist, then
    // the screens go, and settle() runs what they left queued before the registry is reset and the
    // base class cleans up.
    void TearDown() override
    {
        DirectSellM6_TradeInterface().logout();
        // The list holds QPointers, so a screen that was already destroyed reads as null and the
        // delete does nothing.
        for (auto& s : screens) delete s.data();
        AlertController::dismissPresentedAlerts();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // The market's listing mode and batch support.
    void market(const char* ps, const char* bd)
    {
        // A later call replaces the reply of an earlier one, which lets one test move from market
        // to market. The reply is read when the session next sends clientconfig_query.
        servlet.script(QStringLiteral("clientconfig_query"),
                       {protocolResult(QStringLiteral("clientconfig_query"), 0, {},
                                       QStringLiteral("<PS>%1</PS><BD>%2</BD><BPD>0</BPD>").arg(QLatin1String(ps), QLatin1String(bd)))});
    }
    // The market and trader IDs turn up again in the name of the order buffer file, which the
    // first test checks.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m12");
        t.traderID = QStringLiteral("ds01");
        t.sessionID = QStringLiteral("6601");
        t.marketName = QStringLiteral("购销市场");
        return t;
    }
    QString url(const QString& path = kTradePath) const { return servlet.url(path); }
    // The screen is recorded before the cast. One of the wrong type therefore comes back as null
    // and fails the caller's assertion, but is still deleted in TearDown.
    template <typename T>
    T* kept(ViewController* screen)
    {
        screens.append(screen);
        return qobject_cast<T*>(screen);
    }
    // Each sent entry pairs the path with the protocol name; this keeps the names, in sending
    // order.
    QStringList protocolsSent() const
    {
        QStringList out;
        for (const auto& sent : servlet.sent()) out << sent.second;
        return out;
    }

    // The board poller's own clock: the session's system-time thread ticks on another.
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    ProtocolServlet servlet;
    // Passed by address when a screen is opened. Its received() list holds the messages with which
    // a session was handed back for a new logon.
    RecordingHost host;
    DirectSellM6_TradeInterface entry;
    QList<QPointer<ViewController>> screens;
};

TEST_F(DirectSellM6Test, TheSessionLearnsTheMarketAfterItsCommoditiesAndListsOnlyTradableOnes)
{
    market("2", "0");
    auto* frame = kept<DirectSellM6_MainFrameVC>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(kDeliveryPath), 0, &host); }));
    ASSERT_TRUE(frame);
    // Compares the first four requests, since their order is the point: the configuration is asked
    // after the commodities. Requests that follow the start-up are left out.
    EXPECT_EQ(protocolsSent().mid(0, 4), QStringList({"systime_query", "commodity_query", "clientconfig_query",
                                                       "directfirm_commodity_query"}));
    EXPECT_EQ(servlet.sent().at(0).first, kTradePath) << "the trade URL derived from the delivery one";

    const auto memory = DirectSellM6_MemoryData::getInstance();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->httpTrade()->communicateURL(), url(kTradePath));
    EXPECT_EQ(memory->settlementHttpTrade()->communicateURL(), url(kDeliveryPath));
    EXPECT_EQ(memory->pendingOrderMode(), QStringLiteral("2"));
    EXPECT_FALSE(memory->supportBatch());
    // A suspended commodity is known by ID but not offered, for trade or for delivery.
    EXPECT_EQ(idsOf(*memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray)), QStringList({"G0", "G1"}));
    EXPECT_EQ(idsOf(*memory->snapshot(M6Trade_MemoryData::kCanSettlementcommodityArray)), QStringList({"G1"}));
    const auto lookup = memory->snapshot(M6Trade_MemoryData::kCommodityInfoDic);
    ASSERT_TRUE(lookup->contains(QStringLiteral("G2")));
    EXPECT_EQ(lookup->value(QStringLiteral("G2"))->commodityName, QStringLiteral("红茶"));
    // The records carry the module's own class name although they sit in the shared M6Trade
    // memory, so the module's record type was used to build them.
    EXPECT_EQ(lookup->value(QStringLiteral("G2"))->className(), QStringLiteral("DirectSellM6_CommodityInfoResponseRecVO"));
    EXPECT_EQ(*memory->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray), QStringList({"G1"}));
    EXPECT_TRUE(qobject_cast<DirectSellM6_SystemTimeThread*>(memory->systemTimeThread().get()));
    // Only the beginning of the name is compared, because what follows "orderBuffer." is not fixed
    // by this test.
    EXPECT_TRUE(QFileInfo(memory->orderBufferPath()).fileName().startsWith(QStringLiteral("DirectSellM6.m12.ds01.orderBuffer.")));
}

// One market and one requested key, with the page that should be in front. ps and bd are the texts
// passed to market(); titles lists the expected pages from left to right.
struct FrameCase {
    const char* name;
    const char* ps;
    const char* bd;
    quint64 key;
    int firstPage;   // -1: nothing opens
    QStringList titles;
};

class DirectSellM6FrameCases : public DirectSellM6Test, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DirectSellM6FrameCases, TheMainFrameShowsThePagesTheMarketsModeAllows)
{
    const FrameCase& c = GetParam();
    market(c.ps, c.bd);
    ViewController* screen = runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), c.key, &host); });
    // The screen is not handed to kept() on this path. The delete does nothing for the expected
    // null and frees a screen that was opened by mistake.
    if (c.firstPage < 0) {
        EXPECT_FALSE(screen) << "a key outside the page set opens nothing";
        delete screen;
        return;
    }
    auto* frame = kept<DirectSellM6_MainFrameVC>(screen);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->firstPageIndex(), c.firstPage);
    // The first page index can be read before the view is loaded, but the titles and page
    // controllers are checked after loading, when they have been made.
    frame->loadViewIfNeeded();
    ASSERT_EQ(frame->pageCount(), c.titles.size());
    for (int i = 0; i < c.titles.size(); ++i) {
        EXPECT_EQ(frame->titleLabel(i)->text(), c.titles.at(i)) << i;
        EXPECT_TRUE(frame->pageController(i)) << "every page is made when the frame loads: " << i;
    }
}

// Leaving out one side moves the later pages down by one: withdrawal is index 2 in the full list
// and index 1 in the other two.
const QStringList kFull{"买入", "卖出", "撤单", "存货", "查询"};
const QStringList kBuying{"买入", "撤单", "存货", "查询"};
const QStringList kSelling{"卖出", "撤单", "存货", "查询"};

// Keys count the pages of the full list, and the frame maps them to its own. Key 4 means the query
// page, which is index 3 when there are four pages; key 1 means selling, which a buying-only
// market lacks, so buying at index 0 opens. The case names become part of the test names, so they
// must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, DirectSellM6FrameCases,
    ::testing::Values(FrameCase{"both_sides_inventory", "0", "0", 3, 3, kFull},
                      FrameCase{"buying_key1_opens_buy", "1", "0", 1, 0, kBuying},
                      FrameCase{"buying_key2_opens_withdraw", "1", "0", 2, 1, kBuying},
                      FrameCase{"selling_key0", "2", "0", 0, 0, kSelling},
                      FrameCase{"selling_key4_opens_query", "2", "0", 4, 3, kSelling},
                      FrameCase{"selling_with_batch", "2", "1", 1, 1, kFull},
                      // The memory reads BD as a yes/no flag: "1.0" and "T" are set, "0.5" is not.
                      FrameCase{"selling_with_batch_written_with_decimals", "2", "1.0", 1, 1, kFull},
                      FrameCase{"selling_with_batch_as_a_letter", "2", "T", 1, 1, kFull},
                      FrameCase{"selling_with_a_batch_flag_below_one", "2", "0.5", 0, 0, kSelling},
                      FrameCase{"unknown_mode_counts_as_both", "6", "0", 1, 1, kFull},
                      FrameCase{"key_past_the_pages", "1", "0", 5, -1, {}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST_F(DirectSellM6Test, AFailedConfigurationQueryLeavesBothSidesNotAFrameWithoutPages)
{
    // An empty body stands for the failed query. The mode then stays null rather than becoming
    // "0", and the frame treats a null mode like both sides: five pages, with key 1 at index 1.
    servlet.script(QStringLiteral("clientconfig_query"), {QByteArray()});
    auto* frame = kept<DirectSellM6_MainFrameVC>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 1, &host); }));
    ASSERT_TRUE(frame);
    frame->loadViewIfNeeded();
    EXPECT_EQ(frame->pageCount(), 5);
    EXPECT_EQ(frame->firstPageIndex(), 1);
    EXPECT_TRUE(DirectSellM6_MemoryData::getInstance()->pendingOrderMode().isNull());
}

TEST_F(DirectSellM6Test, BoardDeliveryAndTradeViewOpenByTheirKeysAndTheMode)
{
    auto* board = kept<DirectSellM6_AllOrCustomCommodityFrameVC>(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(trader(), url(), 6, &host); }));
    ASSERT_TRUE(board) << "key 6 opens the module's board frame";
    EXPECT_EQ(board->firstPageIndex(), 1) << "on the custom commodities";
    for (quint64 key : {quint64(4), quint64(7)}) EXPECT_FALSE(entry.gotoPickBillViewByTraderVO(trader(), url(), key, &host)) << key;

    // Delivery has its own key range: key 10 opens the page at index 3, while key 3, which is
    // valid for the main frame, opens nothing here.
    auto* delivery = kept<DirectSellM6_SettlementDeclarationFrameVC>(runOnWorker([&] { return entry.gotoSettlementViewByTraderVO(trader(), url(), 10, &host); }));
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->firstPageIndex(), 3);
    EXPECT_FALSE(entry.gotoSettlementViewByTraderVO(trader(), url(), 3, &host));

    // Buying only: a quotation's sell intent opens the buy page and hands the buy side over.
    market("1", "0");
    OneOrderVO order;
    // Copies just the logon part into the order through its base class; the commodity and side are
    // set separately below.
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("G1");
    order.buyOrSell = 1;
    auto* frame = kept<DirectSellM6_MainFrameVC>(runOnWorker([&] { return entry.gotoTradeViewByTraderVO(order, url(), &host); }));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->firstPageIndex(), 0);
    EXPECT_EQ(DirectSellM6_NSUserDefaultsTools().isFromQuotation(), QStringLiteral("Trade_Buy"));
    EXPECT_EQ(DirectSellM6_MemoryData::getInstance()->commodityID(), QStringLiteral("G1"));

    // The same order again in a market where both sides list. It now opens page 1 and hands over
    // the sell side, so the buy side above came from the mode and not from the order.
    market("0", "0");
    frame = kept<DirectSellM6_MainFrameVC>(runOnWorker([&] { return entry.gotoTradeViewByTraderVO(order, url(), &host); }));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->firstPageIndex(), 1);
    EXPECT_EQ(DirectSellM6_NSUserDefaultsTools().isFromQuotation(), QStringLiteral("Trade_Sell"));
}

TEST_F(DirectSellM6Test, TradeManagementAsksTheModeThroughTheRegisteredEntry)
{
    const auto registered = ModuleRegistry::frameTrade(QStringLiteral("DirectSellM6_TradeInterface"));
    ASSERT_TRUE(std::dynamic_pointer_cast<DirectSellM6_TradeInterface>(registered)) << "no placeholder any more";
    market("2", "1");
    // Mode 2 with batch support is reported as "0", because a buyer can then pick listings and
    // both sides have something to do. Without batch the same mode is reported as "2".
    EXPECT_EQ(runOnWorker([&] { return registered->queryPendingOrderModeWithUrl(url()); }).mode, QStringLiteral("0"));
    market("2", "0");
    const PendingOrderMode answer = runOnWorker([&] { return registered->queryPendingOrderModeWithUrl(url()); });
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.mode, QStringLiteral("2"));
}

TEST_F(DirectSellM6Test, NineReLogonCodesHandTheSessionBackOnce)
{
    const QList<qint64> codes{-102130040002, -102130040004, -102130040005, -301100010001, -301100000101,
                              -998100000001, -998310000001, -303100000002, -310300085000};
    for (qint64 code : codes) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    // This code lies between two of the listed ones, so the check has to match exact values and
    // not a range.
    EXPECT_FALSE(entry.isLogonAgainWithRetCode(-102130040003));
    QList<qint64> known = entryClassInfo(QStringLiteral("DirectSellM6_TradeInterface"))->logonAgainCodes;
    // Both lists are sorted first, so the comparison depends on the codes and not on the order in
    // which the class info names them.
    std::sort(known.begin(), known.end());
    QList<qint64> ours = codes;
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(known, ours);

    kept<ViewController>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); }));
    const DirectSellM6_SystemTools tools;
    // Two different re-logon codes arrive one after the other. settle() lets both be handled
    // before the host is read, so a second hand-back would show up as a second message.
    tools.processErrorResponse(AlertCause::outcome(), nullptr, -310300085000, QStringLiteral("会话超时"));
    tools.processErrorResponse(AlertCause::outcome(), nullptr, -102130040002, QStringLiteral("会话超时"));
    settle();
    EXPECT_EQ(host.received(), QStringList({"会话超时"}));
    // The memory may be gone or merely disposed; either counts as ended. The null test comes first
    // so that the second half is not evaluated on a missing memory.
    EXPECT_TRUE(DirectSellM6_MemoryData::existingFor(directSellM6Profile()) == nullptr ||
                DirectSellM6_MemoryData::existingFor(directSellM6Profile())->isDisposed());
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << "a re-logon shows no alert of its own";
}

TEST_F(DirectSellM6Test, CommoditiesReloadOnTheModulesOwnPostsOnlyAndNeverAfterTheSessionEnded)
{
    kept<ViewController>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); }));
    const auto memory = DirectSellM6_MemoryData::getInstance();
    const int before = servlet.count(QStringLiteral("commodity_query"));

    // The M3 twin's post and one naming no module are not this memory's business.
    ModuleProfile twin = directSellM6Profile().module;
    // The copy differs from this module's profile in the class prefix alone, so that prefix has to
    // be enough to keep the post away from this memory.
    twin.classPrefix = QStringLiteral("DirectSellM3_");
    ModuleNotifications::post(twin, kReload);
    NotificationCenter::defaultCenter().post(kReload);
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), before);

    // Its own poller's post reloads; an empty reply empties the list, and the lookup and the
    // delivery list keep what they held.
    servlet.script(QStringLiteral("commodity_query"), {commodityReply(QString())});
    // Posted as the board poller posts it, from its worker.
    runOnWorker([] { ModuleNotifications::post(directSellM6Profile().module, kReload); });
    // Read without waiting: the reload request has been sent by the time the post returns on the
    // worker. The alert further down is different and needs the event loop to be pumped.
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), before + 1);
    EXPECT_TRUE(memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->isEmpty());
    // Three entries because the lookup also keeps the suspended G2.
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kCommodityInfoDic)->size(), 3);
    EXPECT_EQ(idsOf(*memory->snapshot(M6Trade_MemoryData::kCanSettlementcommodityArray)), QStringList({"G1"}));
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }));
    EXPECT_EQ(AlertController::presentedAlerts().first()->message(), QStringLiteral("没有可挂牌的商品"));

    entry.logout();
    ModuleNotifications::post(directSellM6Profile().module, kReload);
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), before + 1) << "no reload after the session ended";
}

TEST_F(DirectSellM6Test, TheModulesBoardPollerMergesIntoItsSessionAndRefusalsReachTheErrorTool)
{
    kept<ViewController>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); }));
    const QString board = QStringLiteral("commodity_bid_query");
    servlet.script(board, {protocolReply(board, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>8</C>"
                                                               "</RESULT><RESULTLIST><REC><COI>G1</COI><CON>绿茶</CON>"
                                                               "<SLP>10</SLP><SQ>4</SQ></REC></RESULTLIST>")),
                           protocolResult(board, -998100000001, QStringLiteral("请重新登录"))});
    DirectSellM6_CommodityQuotationThread poller(clock);
    EXPECT_EQ(poller.objectName(), QStringLiteral("DirectSellM6_CommodityQuotationThread"));
    poller.start();
    // The poller sleeps after it has polled, so the first recorded sleep means that the first
    // reply has already been merged and can be read without waiting.
    ASSERT_TRUE(clock->waitForSleeps(1));   // the first tick polled
    const auto quotes = DirectSellM6_MemoryData::getInstance()->quotations();
    ASSERT_TRUE(quotes->quote(QStringLiteral("G1")));
    EXPECT_EQ(quotes->quote(QStringLiteral("G1"))->sellLowestPrice, QStringLiteral("10"));
    EXPECT_EQ(quotes->quote(QStringLiteral("G1"))->className(), QStringLiteral("DirectSellM6_CommodityQuoteQueryResponseResultListRecVO"));
    // The next poll is refused with a re-logon code: trade management hears it once.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(clock->step());
    // The poller is stopped before the host's messages are counted, so no further refusal can
    // arrive in between.
    poller.stopAndWait();
    ASSERT_TRUE(pumpUntil([&] { return !host.received().isEmpty(); }));
    settle();
    // The second request sends back the C value 8 that the first reply carried.
    EXPECT_EQ(servlet.element(board, QStringLiteral("C"), 1), QStringLiteral("8"));
    EXPECT_EQ(host.received(), QStringList({"请重新登录"}));
}

} // namespace
