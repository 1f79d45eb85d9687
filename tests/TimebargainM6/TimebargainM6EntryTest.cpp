/*
 * Runs the time-bargain module's trade entry from registry lookup to log-off against a local HTTP
 * server with canned replies. The fixture puts in a manual clock, a network probe and the reply
 * handler before it registers the screens, because a logon needs them in place. A logon from a
 * second thread makes its frame on the GUI thread, so the tests keep that thread's events running
 * meanwhile. The logon fills a singleton session, log-off writes the session's rows to the day's
 * buffers, and the next logon reads them back. Other tests check the relogon codes, the stored
 * settings and the quotation notification.
 */
#include "FrameworkInterface/ModuleRegistry.h"
#include "support/FailExchange.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_QueryClasses.h"
#include "TimebargainM6/TimebargainM6_Records.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The entry is handed the first path alone. The session is still expected to reach the second one
// on the same host, so a change to either path has to keep the two in step.
const QString kTradePath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
const QString kDeliveryPath = QStringLiteral("/timebargain-frontend-delivery/mobileHttpServlet");

// The replies declare GBK in their XML head. GB18030 encodes GBK's characters with the same bytes,
// so the Chinese commodity name reads correctly under that declaration.
QByteArray gb(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// The time-bargain server's three start replies, by protocol name.
FakeReply answer(const RecordedRequest& request)
{
    // Latin-1 turns each byte into one character, so the conversion cannot fail on Chinese bytes
    // in a request, and the ASCII tags searched for below still match.
    const QString body = QString::fromLatin1(request.body);
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>");
    const QString tail = QStringLiteral("</REP></DWIK_MOBILE>");
    FakeReply reply;
    // The search text includes the opening quote of the name. Without it a
    // directfirm_commodity_query request would also match commodity_query, which is tested first,
    // and would get the wrong reply.
    if (body.contains(QStringLiteral("<REQ name='systime_query'>")))
        reply.body = gb(head.arg(QStringLiteral("systime_query")) +
                        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CUD>2026-01-05</CUD><TD>20260105</TD></RESULT>") + tail);
    else if (body.contains(QStringLiteral("<REQ name='commodity_query'>")))
        reply.body = gb(head.arg(QStringLiteral("commodity_query")) +
                        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                       "<REC><COI>AU9999</COI><CON>黄金</CON><DW>2</DW></REC></RESULTLIST>") + tail);
    else if (body.contains(QStringLiteral("<REQ name='directfirm_commodity_query'>")))
        reply.body = gb(head.arg(QStringLiteral("directfirm_commodity_query")) +
                        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>") + tail);
    // A request that matches none of the three names gets the default-made reply with its body
    // untouched.
    return reply;
}

// Keeps the clock, the server and the list of screens alive for a whole test, so a logon, a
// log-off and a second logon within one test all meet the same surroundings.
class TimebargainM6EntryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        server.setHandler(answer);
        TimebargainM6_TradeInterface::registerScreens();
    }
    // The order matters: log-off comes first, while the screens and the server still exist, then
    // the screens go, then pending events run, and the registry and the probe are cleared last.
    void TearDown() override
    {
        TimebargainM6_TradeInterface().logout();
        // A guarded pointer turns null once its screen has been deleted elsewhere, and deleting
        // null does nothing, so a screen that is already gone may stay in the list.
        for (auto& s : screens) delete s.data();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // The market and trader IDs end up in the order buffer's file name, which the first test
    // spells out, so changing them here means changing it there.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m6");
        t.traderID = QStringLiteral("trader01");
        t.sessionID = QStringLiteral("8001");
        t.marketName = QStringLiteral("示范市场");
        return t;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeHttpServer server;
    QList<QPointer<ViewController>> screens;
};

} // namespace

TEST_F(TimebargainM6EntryTest, TheRegistryServesTheModuleAndItsFrameComesFromTheGuiThread)
{
    const QString name = QStringLiteral("TimebargainM6_TradeInterface");
    ASSERT_TRUE(ModuleRegistry::isRegistered(name));
    const auto entry = ModuleRegistry::frameTrade(name);
    ASSERT_TRUE(std::dynamic_pointer_cast<TimebargainM6_TradeInterface>(entry));

    ViewController* screen = nullptr;
    // The call runs on a second thread while this one pumps events until the screen arrives.
    // Joining straight away would block the GUI thread, on which the frame has to be made.
    std::thread card([&] { screen = entry->gotoMainViewByTraderVO(trader(), server.url(kTradePath), 3, nullptr); });
    ASSERT_TRUE(pumpUntil([&] { return screen != nullptr; }, 20000));
    card.join();
    // Listed at once, so that TearDown deletes the screen if a later assertion ends the test
    // before a window has taken it.
    screens.append(screen);
    auto* frame = qobject_cast<TimebargainM6_MainFrameVC*>(screen);
    ASSERT_TRUE(frame) << "the module's own class, made from its storyboard name";
    EXPECT_EQ(frame->thread(), QThread::currentThread());
    EXPECT_EQ(frame->firstPageIndex(), 3);

    // The session is the module's singleton, on both servlets, with its own poller.
    const auto memory = TimebargainM6_MemoryData::getInstance();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->httpTrade()->communicateURL(), server.url(kTradePath));
    // Only the trade address was passed in, so the session has to work out the delivery address
    // itself.
    EXPECT_EQ(memory->settlementHttpTrade()->communicateURL(), server.url(kDeliveryPath));
    EXPECT_TRUE(qobject_cast<TimebargainM6_SystemTimeThread*>(memory->systemTimeThread().get()));
    // With trader() the name starts with the module, then m6, then trader01, which keeps each
    // trader's buffer apart in each market. What follows the prefix is left unchecked.
    EXPECT_TRUE(QFileInfo(memory->orderBufferPath()).fileName().startsWith(QStringLiteral("TimebargainM6.m6.trader01.orderBuffer.")));

    // Shown, the frame opens the holdings page under the module's titles.
    MainWindow window;
    window.setRootViewController(new NavigationController(frame));
    // The frame now hangs under the window's navigation controller, so the fixture lets go of it.
    screens.clear();
    window.show();
    settle();
    EXPECT_EQ(frame->currentPage(), 3);
    EXPECT_TRUE(qobject_cast<TimebargainM6_OrderVC*>(frame->pageController(3))) << "the holdings page, not a stand-in";
    // The list is in page order, which gives the indices used around it: 3 is the holdings page
    // the frame opened on, and 1 is the sell page the notification leads to.
    const QStringList titles{QStringLiteral("买入"), QStringLiteral("卖出"), QStringLiteral("撤单"), QStringLiteral("持仓"),
                             QStringLiteral("查询")};
    for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(frame->titleLabel(i)->text(), titles.at(i));
    // A holdings page asks for the sell page.
    NotificationCenter::defaultCenter().post(QStringLiteral("TimebargainTradeMainVC_changeChildVC"),
                                             QVariantMap{{QStringLiteral("buyOrSellFromHolding"), 1}});
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
}

TEST_F(TimebargainM6EntryTest, ReLogonCodesAreTheModulesEight)
{
    const TimebargainM6_TradeInterface entry;
    // Written out here instead of read from the module, so that adding or dropping a code on one
    // side alone makes the test fail.
    const QList<qint64> codes{-102130040002, -102130040004, -102130040005, -301100000101,
                              -301100010001, -303100000002, -998100000001, -998310000001};
    for (qint64 code : codes) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    // A neighbour between two listed codes, and codes that are not negative.
    for (qint64 code : {qint64(-102130040003), qint64(0), qint64(1), qint64(102130040002)})
        EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
    // The same set trade management was told about.
    QList<qint64> known = entryClassInfo(QStringLiteral("TimebargainM6_TradeInterface"))->logonAgainCodes;
    // Both lists are sorted because their order carries no meaning. Comparing whole lists also
    // catches a missing, extra or repeated code.
    std::sort(known.begin(), known.end());
    QList<qint64> ours = codes;
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(known, ours);
}

TEST_F(TimebargainM6EntryTest, RandomKeysAreSecretsAndSettingsSurviveNoCleanUp)
{
    const TimebargainM6_NSUserDefaultsTools settings;
    // A user without a key gives a null string, not merely an empty one, so callers can tell that
    // nothing was stored.
    EXPECT_TRUE(settings.getRandomKeyWithUserID(QStringLiteral("trader01")).isNull());
    settings.setRandomKey(QStringLiteral("k-93f1"), QStringLiteral("trader01"));
    EXPECT_EQ(settings.getRandomKeyWithUserID(QStringLiteral("trader01")), QStringLiteral("k-93f1"));
    // Two checks are needed: this one looks for the key's name among the settings, the next for
    // its value in the raw file, which would also reveal it under another name.
    for (const QString& key : UserDefaults::standard().keys()) EXPECT_FALSE(key.startsWith(QStringLiteral("randomKey_")));
    EXPECT_FALSE(readFile(UserDefaults::standard().filePath()).contains("k-93f1"));

    // Both settings are moved off their cleared values first, otherwise the checks after the
    // clean-up would pass even if it did nothing.
    settings.setIsFirstGotoHolding(true);
    settings.setIsFromQuotation(QStringLiteral("Trade_Sell"));
    settings.cleanUp();
    EXPECT_FALSE(settings.isFirstGotoHolding());
    EXPECT_TRUE(settings.isFromQuotation().isNull());
    EXPECT_EQ(settings.getRandomKeyWithUserID(QStringLiteral("trader01")), QStringLiteral("k-93f1")) << "clean-up keeps keys";
}

TEST_F(TimebargainM6EntryTest, AQuotationReplyIsHeardUnderEitherName)
{
    // The pointer is declared with the template's class name and read below with the module's, so
    // the observer gets it only if the notification treats both names as one type.
    std::shared_ptr<M6Trade_CommodityQuotationResponseVO> posted = std::make_shared<M6Trade_CommodityQuotationResponseVO>();
    bool heard = false;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        timebargainM6Profile().commodityQuotationNotification(), &listening, [&](const Notification& n) {
            heard = n.objectAs<std::shared_ptr<TimebargainM6_CommodityQuotationResponseVO>>() != nullptr;
        });
    // Posted under the literal name but observed through the profile's, so the two must agree. The
    // flag is checked right after without running events, which means observers have to be called
    // within post.
    NotificationCenter::defaultCenter().post(QStringLiteral("Timebargain_broadcast_commodity_hq"), posted);
    EXPECT_TRUE(heard);
}

TEST_F(TimebargainM6EntryTest, TheDaysDealsAndOrdersComeBackAsTheModulesRows)
{
    TimebargainM6_TradeInterface entry;
    QPointer<ViewController> first = runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), server.url(kTradePath), 0, nullptr); });
    ASSERT_TRUE(first);
    screens.append(first);
    auto memory = TimebargainM6_MemoryData::getInstance();
    // The logon's own restore ends first: a log-off before it keeps the stored buffers
    // rather than writing a day it has not read back yet.
    ASSERT_TRUE(memory->waitForRestore());
    M6Trade_MemoryData::Rows deals, orders;
    for (int i = 0; i < 6; ++i) {
        auto deal = std::make_shared<TimebargainM6_DealDetailResponseResultListRecVO>();
        // The number is above nine thousand million and does not fit 32 bits, hence the LL suffix.
        // It is kept as text from here on.
        deal->dealNum = QString::number(9000000000LL + i);
        deal->orderBillNum = QString::number(700 + i);
        // Deals go in newest first, 9000000005 down to 9000000000, whereas the orders below go in
        // oldest first, 700 up to 705.
        deals.prepend(deal);
        auto order = std::make_shared<TimebargainM6_OrderResponseResultListRecVO>();
        order->orderBillNum = QString::number(700 + i);
        order->orderStatus = QStringLiteral("3");
        orders.append(order);
    }
    memory->cacheDealDetailsArray(deals, 0);
    memory->cacheOrderArray(orders);
    entry.logout();   // writes the day's buffers

    screens.append(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), server.url(kTradePath), 0, nullptr); }));
    // Fetched again, so that the checks read the session of the second logon and not the pointer
    // held since before the log-off.
    memory = TimebargainM6_MemoryData::getInstance();
    // The day's buffers are read on a worker and published whole.
    ASSERT_TRUE(memory->waitForRestore());
    // The lists are copied out of the snapshot, which keeps the rows alive for the raw pointers
    // taken from them below.
    const auto restoredDeals = *memory->snapshot(M6Trade_MemoryData::kDealDetailsArray);
    const auto restoredOrders = *memory->snapshot(M6Trade_MemoryData::kOrderArray);
    ASSERT_EQ(restoredDeals.size(), 6);
    ASSERT_EQ(restoredOrders.size(), 6);
    const auto* newest = dynamic_cast<const TimebargainM6_DealDetailResponseResultListRecVO*>(restoredDeals.first().get());
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->dealNum, QStringLiteral("9000000005"));
    const auto* order = dynamic_cast<const TimebargainM6_OrderResponseResultListRecVO*>(restoredOrders.first().get());
    ASSERT_TRUE(order);
    // The orders were cached with 700 in front, yet 705 is expected first: the restored list is
    // newest first, like the deals.
    EXPECT_EQ(order->orderBillNum, QStringLiteral("705"));
    EXPECT_EQ(order->orderStatus, QStringLiteral("3"));
}
