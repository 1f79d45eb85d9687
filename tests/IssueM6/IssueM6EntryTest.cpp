/*
 * Takes the issue module in from the shell's side: registerScreens fills the registry, the
 * registry hands out an entry, and the entry builds a trading container or a quick order screen
 * from plain hand-over values. The first test runs the entry against a scripted servlet and then
 * reads the module's store to see what the start left there. The other tests build containers and
 * a keypad directly and check key-to-tab mapping, tab titles and key output. Registry, session
 * store and network probe are reached through static calls, so the fixture puts them back after
 * each test.
 */
#include "FrameworkInterface/ModuleRegistry.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_QueryScreens.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TextField.h"

#include <thread>

#include <QSet>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Holds the servlet and the host as members, so both outlive the screens a test body owns: those
// unique_ptrs are gone before TearDown runs.
class IssueM6EntryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The probe is replaced before a test can send a request, so the outcome does not depend
        // on the network of the machine running it.
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The trade day and two commodities, one suspended.
        servlet.script(QStringLiteral("systime_query"),
                       {protocolResult(QStringLiteral("systime_query"), 0, QString(),
                                       QStringLiteral("<CUD>2026-12-14</CUD><TD>20261214</TD>"))});
        // The two records differ in CS, 0 for 1001 and 1 for 1002. The first test relies on this:
        // one of the two must be left in the store after loading.
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>1001</COI>"
                                                     "<CON>白银</CON><CS>0</CS></REC><REC><COI>1002</COI><CON>黄金</CON>"
                                                     "<CS>1</CS></REC></RESULTLIST>"))});
    }
    void TearDown() override
    {
        // Registrations go first, then the module's session, then the threads it retired; settle
        // runs the events these leave behind while the probe is still in place. The base class is
        // torn down last, mirroring SetUp.
        ModuleRegistry::reset();
        SessionStore::disposeProfile(issueM6Profile().module);
        RetiredThreads::reapAll();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    ProtocolServlet servlet;
    RecordingHost host;
};

} // namespace

// The shell's registration puts the module's entry in place of its placeholder, so trade
// management's issue card reaches the trading container through the registry.
TEST_F(IssueM6EntryTest, TheIssueCardOpensTheTradingContainerThroughTheRegistry)
{
    IssueM6_Trade::registerScreens();
    const auto entry = ModuleRegistry::issueSale(QStringLiteral("IssueM6_Trade"));
    ASSERT_TRUE(std::dynamic_pointer_cast<IssueSale_Trade>(entry));
    TraderVO trader;
    trader.marketID = QStringLiteral("11");
    trader.traderID = QStringLiteral("demo001");
    trader.sessionID = QStringLiteral("88");
    trader.tradeURL = servlet.url(QStringLiteral("/issue-frontend-trade/mobileHttpServlet"));
    ViewController* screen = nullptr;
    // The entry is called off the main thread so that this thread stays free to run the event loop
    // in pumpUntil, for at most 30000 ms. The join then ensures the worker has finished with the
    // captured locals before the screen is used.
    std::thread worker([&] { screen = entry->gotoMainTradeViewByTraderVO(trader, 3, trader.tradeURL, &host); });
    ASSERT_TRUE(pumpUntil([&] { return screen != nullptr; }, 30000));
    worker.join();
    std::unique_ptr<ViewController> owned(screen);
    auto* container = qobject_cast<IssueM6_TradeMainViewController*>(screen);
    ASSERT_TRUE(container) << screen->metaObject()->className();
    EXPECT_EQ(container->selectVC(), 3);
    const auto store = IssueM6_MemoryData::GetInstance();
    // The expected day is the reply's TD, written without dashes, and the same eight digits end
    // the order buffer name below, after market 11 and trader demo001.
    EXPECT_EQ(store->curTradeDay(), QStringLiteral("20261214"));
    EXPECT_EQ(store->session()->tradeModelID, QStringLiteral("1"));
    EXPECT_EQ(store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->size(), 1) << "status 1 is not offered";
    EXPECT_TRUE(store->orderBufferPath().contains(QStringLiteral("IssueM6.11.demo001.orderBuffer.20261214")));
    EXPECT_EQ(store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->first()->className(),
              QStringLiteral("IssueM6_CommodityQueryInfo"));
}

// The function key's tab, and the six containers' tabs as traders read them.
TEST_F(IssueM6EntryTest, KeysAndTabsOfTheSixContainers)
{
    // Indexed by function key: keys 0 to 4 give tabs 0 to 4, keys 5 to 8 give tabs 0 to 3, and
    // keys 9 to 12 give tabs 0 to 3 again. Key 7, for example, must select tab 2.
    const qint64 tabs[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 0, 1, 2, 3};
    for (quint64 key = 0; key < 13; ++key) {
        IssueM6_TradeMainViewController container;
        // Starting from tab 4 exposes a key that is silently ignored: key 5 would then leave 4
        // where 0 is expected.
        container.setSelectWithE_IssueM6FunctionKey(4);
        container.setSelectWithE_IssueM6FunctionKey(key);
        EXPECT_EQ(container.selectVC(), tabs[key]) << "key " << key;
    }
    // Key 1 selects tab 1 first, so that the value to be kept is not the 0 a reset would also
    // give.
    IssueM6_IssueRadtoViewController ratio;
    ratio.setSelectWithE_IssueM6FunctionKey(1);
    ratio.setSelectWithE_IssueM6FunctionKey(13);
    EXPECT_EQ(ratio.selectVC(), 1) << "a key above 12 keeps the selection";

    struct Case {
        ViewController* container;
        QStringList titles;
    } cases[] = {
        {new IssueM6_TradeMainViewController, {"买入", "卖出", "撤单", "持仓", "查询"}},
        {new IssueM6_TrustPlanViewController, {"托管申请", "商品申购", "查询"}},
        {new IssueM6_QueryMainViewController, {"商品申购", "申购记录", "申购成交"}},
        {new IssueM6_IssueRadtoViewController, {"比例配售查询", "比例配售成交记录"}},
        {new IssueM6_IssueSpecassignMainViewController, {"定向配售查询", "定向配售成交记录"}},
        {new IssueM6_BillMainViewController, {"交收申请", "交收记录", "过户申请", "过户记录"}},
    };
    // Each container is created bare in the table and gets its owner here, at the start of its
    // turn. No window is needed: loading the view is enough to make the title labels that are read
    // below.
    for (const auto& c : cases) {
        std::unique_ptr<ViewController> owned(c.container);
        auto* frame = qobject_cast<IssueSale_MainViewController*>(c.container);
        ASSERT_TRUE(frame);
        frame->loadViewIfNeeded();
        QStringList titles;
        for (int i = 0; i < frame->pageCount(); ++i) titles.append(frame->titleLabel(i)->text());
        EXPECT_EQ(titles, c.titles) << frame->objectName().toStdString();
        // A trader tells every tab of a container apart by its title.
        EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), titles.size()) << frame->objectName().toStdString();
        // Every page is made at load: the trading container's pages are the order pages, the
        // cancel and holdings pages and the query menu; the other pages are those of their
        // own containers.
        ASSERT_TRUE(frame->pageController(0)) << "made at load";
        // Page indexes follow the title order above, so page 0 belongs to 买入 and page 4 to 查询.
        if (qobject_cast<IssueM6_TradeMainViewController*>(frame)) {
            EXPECT_TRUE(qobject_cast<IssueM6_BuyOrderVC*>(frame->pageController(0)));
            EXPECT_TRUE(qobject_cast<IssueM6_SellOrderVC*>(frame->pageController(1)));
            EXPECT_TRUE(qobject_cast<IssueM6_OrderCancelVC*>(frame->pageController(2)));
            EXPECT_TRUE(qobject_cast<IssueM6_HoldingQueryVC*>(frame->pageController(3)));
            EXPECT_TRUE(qobject_cast<IssueM6_EnquiryViewController*>(frame->pageController(4)));
        }
    }
}

// A quotation's flash buy or sell reaches the module's quick order screen with the
// hand-over and the market's URL; the module's quantity keypad repeats its delete key
// every 0.1 s.
TEST_F(IssueM6EntryTest, QuickOrderScreenAndKeypadOfTheModule)
{
    IssueM6_Trade::registerScreens();
    const auto entry = ModuleRegistry::issueSale(QStringLiteral("IssueM6_Trade"));
    ASSERT_TRUE(entry);
    OneOrderVO order;
    order.marketID = QStringLiteral("11");
    order.traderID = QStringLiteral("demo001");
    order.commodityID = QStringLiteral("110001");
    // In this hand-over 1 means sell, as the side check below shows. Order cards use the opposite
    // reading, where a buySign of "1" is a buy, so the two values must not be passed across
    // unchanged.
    order.buyOrSell = 1;
    std::unique_ptr<ViewController> screen(entry->getQuickTradeViewByTradeVO(order, servlet.url(QStringLiteral("/t"))));
    auto* quick = qobject_cast<IssueM6_OneOrderViewController*>(screen.get());
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->objectName(), QStringLiteral("IssueM6_OneOrderViewController"));
    EXPECT_EQ(quick->oneOrderVO().commodityID, QStringLiteral("110001"));
    EXPECT_EQ(quick->side(), IssueSaleSide::Sell);

    TextField field;
    IssueM6_PriceNumberKeyboardViewTool keypad(&field, 12, {}, Bundle(QStringLiteral("YR_IssueM6Bundle")));
    EXPECT_EQ(keypad.deleteButton()->repeatMs(), 100);
    // Key 210 fills the empty field with 000. Key 102 then has to leave 4 and not 0004, so the
    // zeros already there must not survive as leading digits.
    keypad.clickButton(210);
    EXPECT_EQ(field.text(), QStringLiteral("000")) << "the keypad itself writes what its keys say";
    keypad.clickButton(102);
    EXPECT_EQ(field.text(), QStringLiteral("4"));
}
