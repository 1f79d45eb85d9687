// The hooks by which a module of another generation runs on the same roles: a module
// invented here ("OmegaM3_") whose records carry other element names, other protocols and
// longer rows, whose clock is the trade server's heartbeat and whose bill door may open a
// web delivery page; besides, extra caches and the tabs a trader's rights leave.
#include "IssueSaleSessionFixture.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/Record.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "support/WorkerDoor.h"

#include <atomic>

#include <gtest/gtest.h>

namespace qorv::omega_m3 {

// The time of the session load, asked as "sys_time_query" with the generation's element
// names; its result is longer by the trader's trade total.
class OmegaM3_SysTimeQueryResponseResultVO : public IssueSale_SysTimeQueryResponseResultVO {
    QORV_RECORD(OmegaM3_SysTimeQueryResponseResultVO, IssueSale_SysTimeQueryResponseResultVO)
public:
    QString tradeTotal;
};
QORV_TWIN(OmegaM3_SysTimeQueryResponseVO, IssueSale_SysTimeQueryResponseVO);
class OmegaM3_SysTimeQueryRequestVO : public IssueSale_SysTimeQueryRequestVO {
    QORV_RECORD(OmegaM3_SysTimeQueryRequestVO, IssueSale_SysTimeQueryRequestVO)
    QORV_QUERY("sys_time_query", OmegaM3_SysTimeQueryResponseVO)
};

// Commodity rows longer by a market code at their head.
class OmegaM3_CommodityQueryInfo : public IssueSale_CommodityQueryInfo {
    QORV_RECORD(OmegaM3_CommodityQueryInfo, IssueSale_CommodityQueryInfo)
public:
    QString marketCode;
};
QORV_TWIN(OmegaM3_CommodityQueryInfoResultList, IssueSale_CommodityQueryInfoResultList);
QORV_TWIN(OmegaM3_CommodityQueryResponseResultVO, IssueSale_CommodityQueryResponseResultVO);
QORV_TWIN(OmegaM3_CommodityQueryResponseVO, IssueSale_CommodityQueryResponseVO);
QORV_TWIN(OmegaM3_CommodityQueryRequestVO, IssueSale_CommodityQueryRequestVO);

// The delivery type names the web delivery page.
class OmegaM3_DeliveryTypeResponseResultVO : public IssueSale_DeliveryTypeResponseResultVO {
    QORV_RECORD(OmegaM3_DeliveryTypeResponseResultVO, IssueSale_DeliveryTypeResponseResultVO)
public:
    QString url;
};
QORV_TWIN(OmegaM3_DeliveryTypeResponseVO, IssueSale_DeliveryTypeResponseVO);
class OmegaM3_DeliveryTypeRequestVO : public IssueSale_DeliveryTypeRequestVO {
    QORV_RECORD(OmegaM3_DeliveryTypeRequestVO, IssueSale_DeliveryTypeRequestVO)
    QORV_QUERY("get_delivery_type", OmegaM3_DeliveryTypeResponseVO)
};

QORV_TWIN_WHOLE_FIELDS(OmegaM3_SysTimeQueryResponseResultVO, QORV_S("RETCODE", retCodeText),
                       QORV_S("MESSAGE", retMessage), QORV_S("ARGS", args), QORV_S("CU_T", currentTime),
                       QORV_S("CU_D", currentDate), QORV_S("TD_TTL", tradeTotal), QORV_S("DAY", tradeDay),
                       QORV_S("RS", randomString))
QORV_TWIN_FIELDS(OmegaM3_SysTimeQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(OmegaM3_SysTimeQueryRequestVO, QORV_S("U", traderID), QORV_S("S_I", sessionID),
                       QORV_S("CU_LG", curLogon))
QORV_TWIN_WHOLE_FIELDS(OmegaM3_CommodityQueryInfo, QORV_S("MKC", marketCode), QORV_S("COI", commodityID),
                       QORV_S("CON", commodityName), QORV_S("LTD", deliveryDate), QORV_S("CS", status),
                       QORV_S("CTS", ctrtSize), QORV_S("MPM", spread), QORV_S("MQM", spreadQuerty),
                       QORV_S("SPU", spreadUp), QORV_S("SPD", spreadDown), QORV_S("PRC", prevClear),
                       QORV_S("OMOQ", maxCount), QORV_S("CQ", unit), QORV_S("IL", isBill), QORV_S("UT", updateTime))
QORV_TWIN_FIELDS(OmegaM3_CommodityQueryInfoResultList)
QORV_TWIN_FIELDS(OmegaM3_CommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(OmegaM3_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(OmegaM3_CommodityQueryRequestVO)
QORV_TWIN_WHOLE_FIELDS(OmegaM3_DeliveryTypeResponseResultVO, QORV_S("RETCODE", retCodeText),
                       QORV_S("MESSAGE", retMessage), QORV_S("ARGS", args), QORV_S("SS", style), QORV_S("URL", url))
QORV_TWIN_FIELDS(OmegaM3_DeliveryTypeResponseVO)
QORV_TWIN_WHOLE_FIELDS(OmegaM3_DeliveryTypeRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

} // namespace qorv::omega_m3

using namespace qorv;
using namespace qorv::test;
using namespace qorv::omega_m3;

namespace {

IssueSaleProfile omegaM3Profile()
{
    IssueSaleProfile p = omegaProfile();
    p.module = {QStringLiteral("OmegaM3_"), QStringLiteral("9"), QStringLiteral("OmegaM3_"),
                QStringLiteral("OmegaBundle"), QStringLiteral("OmegaThree"), QStringLiteral("OmegaThreeKeys"), {}};
    p.systemTimeRole = IssueSaleProfile::SystemTimeRole::Heartbeat;
    p.systemTimeTicks = 3;
    p.reLogonEnd = IssueSaleProfile::ReLogonEnd::KeepStore;
    p.addressProbe = IssueSaleProfile::AddressProbe::DeliveryAddress;
    p.webDeliveryScreen = {QStringLiteral("OmegaBills"), QStringLiteral("OmegaM3_DeliveryWebVC")};
    return p;
}

// "sys_time_query" as both the load and the heartbeat read it.
QByteArray m3Time(const QString& day, int tradeTotal, qint64 code = 0, const QString& message = {})
{
    return protocolResult(QStringLiteral("sys_time_query"), code, message,
                          QStringLiteral("<CU_T>09:30:00</CU_T><CU_D>2026-12-14</CU_D><L_ID>7</L_ID>"
                                         "<TD_TTL>%2</TD_TTL><DAY>%1</DAY>")
                              .arg(day)
                              .arg(tradeTotal));
}

QString m3CommodityRows(int n)
{
    QString rows;
    for (int i = 1; i <= n; ++i)
        rows += QStringLiteral("<REC><MKC>K%1</MKC><COI>C%1</COI><CON>商品%1</CON><CS>0</CS></REC>").arg(i);
    return rows;
}

class IssueSaleGenerationTest : public IssueSaleSessionTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(m3.module);
        IssueSaleSessionTest::TearDown();
    }
    // Loads trader t1 of the generation's module and waits for the heartbeat's first beat.
    std::shared_ptr<IssueSale_MemoryData> startM3(const IssueSaleProfile& use, const QString& day, int tradeTotal)
    {
        servlet.script(QStringLiteral("sys_time_query"), {m3Time(day, tradeTotal)});
        servlet.script(QStringLiteral("commodity_query"), {omegaCommodities(m3CommodityRows(4))});
        auto memory = IssueSale_MemoryData::forProfile(use);
        memory->refill(sessionOf(QStringLiteral("t1")));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { return memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first beat";
        return memory;
    }
    int beats() const { return servlet.count(QStringLiteral("sys_time_query")); }
    const IssueSaleProfile m3 = omegaM3Profile();
    QObject context;
};

} // namespace

// The generation's records go out under its own element names and protocols, and its
// longer rows keep their extra elements through the reply and the day's buffer.
TEST_F(IssueSaleGenerationTest, LongerTwinsRunThroughTheLoadAndTheBuffers)
{
    auto memory = startM3(m3, QStringLiteral("20261214"), 4);
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("S_I"), 0), QStringLiteral("5001"));
    EXPECT_TRUE(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("SI"), 0).isNull());
    EXPECT_EQ(servlet.count(QStringLiteral("systime_query")), 0);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    EXPECT_EQ(memory->tradeCount(), 4) << "the load's trade total";

    const auto rows = memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
    ASSERT_EQ(rows->size(), 4);
    const auto* first = dynamic_cast<const OmegaM3_CommodityQueryInfo*>(rows->first().get());
    ASSERT_TRUE(first) << "rows are the module's longer class";
    EXPECT_EQ(first->marketCode, QStringLiteral("K1"));

    // The buffer keeps the extra element: the next session of the day reads it back and
    // asks for no commodities.
    ASSERT_TRUE(memory->saveData());
    memory->dispose();
    const int commodityQueries = servlet.count(QStringLiteral("commodity_query"));
    auto again = startM3(m3, QStringLiteral("20261214"), 4);
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), commodityQueries);
    const auto restored = again->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
    ASSERT_EQ(restored->size(), 4);
    const auto* back = dynamic_cast<const OmegaM3_CommodityQueryInfo*>(restored->at(2).get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->marketCode, QStringLiteral("K3"));
}

// The heartbeat keeps the generation's clock: it sends on the door's transport at the
// profile's cadence with what the store knows, announces new trades and a new day (the
// store reloads), and a re-logon code reaches the host once and ends the beats.
TEST_F(IssueSaleGenerationTest, TheHeartbeatKeepsTheClockOfAGenerationThatHasOne)
{
    std::atomic<int> trades{0}, days{0};
    ModuleNotifications::observe(m3.module, m3.tradeNotification(), &context, [&](const Notification&) { ++trades; });
    ModuleNotifications::observe(m3.module, m3.tradeDayChangedNotification(), &context,
                                 [&](const Notification&) { ++days; });
    auto memory = startM3(m3, QStringLiteral("20261214"), 4);
    EXPECT_EQ(beats(), 2) << "the load's and the first beat";
    EXPECT_EQ(servlet.sent().last(),
              qMakePair(QString::fromLatin1(kOmegaSubscribePath), QStringLiteral("sys_time_query")))
        << "the heartbeat sends through the door's transport";
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("TD_CNT")), QStringLiteral("4"));
    EXPECT_EQ(trades.load(), 0) << "the same total announces nothing";
    EXPECT_EQ(days.load(), 0);
    EXPECT_EQ(memory->lastBroadcastID(), QStringLiteral("7"));

    // More trades and then a new day, at the profile's cadence.
    servlet.script(QStringLiteral("sys_time_query"), {m3Time(QStringLiteral("20261214"), 6)});
    for (int tick = 1; tick < m3.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(beats(), 2);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(beats(), 3);
    EXPECT_EQ(trades.load(), 1);
    EXPECT_EQ(memory->tradeCount(), 6);

    // The beat that finds the day and the reload it starts both hear the same total.
    servlet.script(QStringLiteral("sys_time_query"), {m3Time(QStringLiteral("20261215"), 6)});
    servlet.script(QStringLiteral("commodity_query"), {omegaCommodities(m3CommodityRows(2))});
    for (int tick = 0; tick < m3.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(days.load(), 1);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->size(), 2) << "the new day reloaded";
    EXPECT_EQ(trades.load(), 1);

    // A re-logon code: the host hears it once, the beats end, the store stays (KeepStore).
    servlet.script(QStringLiteral("sys_time_query"), {m3Time(QStringLiteral("20261215"), 0, -9001, QStringLiteral("请重新登录"))});
    for (int tick = 1; tick < m3.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    const int before = beats();
    ASSERT_TRUE(pumpUntil([&] { return clock->sleepers() >= 1; }));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return !facade.received().isEmpty(); }));
    ASSERT_TRUE(memory->systemTimeThread()->wait(10000)) << "the heartbeat stopped";
    EXPECT_EQ(beats(), before + 1);
    clock->advance(10000);
    settle();
    EXPECT_EQ(beats(), before + 1);
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_FALSE(memory->isDisposed()) << "this generation keeps its store";
}

// The template's own poller stays the clock of a module that does not choose the heartbeat.
TEST_F(IssueSaleGenerationTest, APollerProfileSendsNoHeartbeat)
{
    auto memory = startSession();
    EXPECT_TRUE(qobject_cast<IssueSale_SystemTimeThread*>(memory->systemTimeThread().get()));
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), 0);
    EXPECT_EQ(servlet.count(QStringLiteral("systime_query")), 2);
}

// Extra caches are one trader's: merged one row per key, dropped by a refill, and over a
// new trade day kept or dropped as the profile says.
TEST_F(IssueSaleGenerationTest, ExtraCachesBelongToOneTrader)
{
    IssueSaleProfile cached = profile;
    cached.extraCaches = {{QStringLiteral("quotes"), QStringLiteral("COI"), true},
                          {QStringLiteral("picks"), QStringLiteral("ON"), false}};
    servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
    auto memory = IssueSale_MemoryData::forProfile(cached);
    memory->refill(sessionOf(QStringLiteral("t1")));
    int sleeps = clock->sleepsBegun();
    runOnWorker([&] { return memory->initData(); });
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));

    const auto quote = [](const char* id, const char* name) {
        auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(id);
        row->commodityName = QString::fromUtf8(name);
        return std::shared_ptr<const Record>(row);
    };
    const auto names = [&](const char* cache) {
        QStringList out;
        for (const auto& row : *memory->extraCache(QString::fromLatin1(cache)))
            out.append(row->stringValue(QStringLiteral("COI")) + row->stringValue(QStringLiteral("CON")));
        return out;
    };
    EXPECT_TRUE(memory->mergeExtraCache(QStringLiteral("quotes"), {quote("C2", "乙"), quote("C1", "甲")}, memory->epoch()));
    EXPECT_TRUE(memory->mergeExtraCache(QStringLiteral("quotes"), {quote("C1", "丙"), quote("C3", "丁")}, memory->epoch()));
    EXPECT_EQ(names("quotes"), (QStringList{"C2乙", "C1丙", "C3丁"})) << "replaced in place, new keys added";
    EXPECT_TRUE(memory->mergeExtraCache(QStringLiteral("picks"),
                                        numberedRows<IssueSale_OrderInfo>({"5"}, &IssueSale_OrderInfo::orderNO),
                                        memory->epoch()));
    EXPECT_FALSE(memory->mergeExtraCache(QStringLiteral("unlisted"), {quote("C1", "甲")}, memory->epoch()));
    EXPECT_TRUE(memory->extraCache(QStringLiteral("unlisted"))->isEmpty());
    EXPECT_FALSE(memory->mergeExtraCache(QStringLiteral("quotes"), {quote("C9", "戊")}, memory->epoch() + 7))
        << "a writer of another session is refused";

    // A new trade day keeps the quotations and drops the picks.
    servlet.scriptLoad(QStringLiteral("20261215"), omegaCommodityRows(2));
    for (int tick = 0; tick < cached.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    ASSERT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    EXPECT_EQ(names("quotes").size(), 3);
    EXPECT_TRUE(memory->extraCache(QStringLiteral("picks"))->isEmpty());

    // Another trader starts with none.
    servlet.scriptLoad(QStringLiteral("20261215"), omegaCommodityRows(2));
    memory->refill(sessionOf(QStringLiteral("t2")));
    EXPECT_TRUE(memory->extraCache(QStringLiteral("quotes"))->isEmpty());
}

namespace {
using IssueSaleDoorTest = IssueSaleGenerationTest;
} // namespace

// The bill door's address probe: only a web address the generation's delivery type names
// opens the web delivery page; anything else, and a module that only asks the status,
// opens the bill container.
TEST_F(IssueSaleDoorTest, TheAddressProbeOpensAWebDeliveryPageOnlyForAWebAddress)
{
    const QString bill = servlet.url(kOmegaBillPath);
    struct Case {
        const char* name;
        bool generationProbe;   // the DeliveryAddress probe, else the status probe
        qint64 code;
        const char* url;        // nullptr: the connection drops
        const char* page;       // the web page's address, nullptr: the bill container
    } cases[] = {
        {"an https address", true, 0, "https://127.0.0.1/h5/bill", "https://127.0.0.1/h5/bill"},
        {"an http address", true, 0, "http://127.0.0.1/bill", "http://127.0.0.1/bill"},
        {"a mail address", true, 0, "mailto:desk@127.0.0.1", nullptr},
        {"a file address", true, 0, "ftp://127.0.0.1/bill", nullptr},
        {"no link at all", true, 0, "bill", nullptr},
        {"a refusal naming an address", true, -1, "https://127.0.0.1/h5", nullptr},
        {"no reply", true, 0, nullptr, nullptr},
        {"a module that asks the status only", false, 0, "https://127.0.0.1/h5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSaleProfile use = m3;
        use.systemTimeRole = IssueSaleProfile::SystemTimeRole::Poller;   // no heartbeat traffic here
        if (!c.generationProbe) {
            use.addressProbe = IssueSaleProfile::AddressProbe::StatusOnly;
            use.module.classPrefix = QStringLiteral("OmegaSale_");
        }
        IssueSale_Trade door(use);
        const QString protocol = QLatin1String(c.generationProbe ? "get_delivery_type" : "sysstatus_query");
        servlet.script(protocol, {c.url ? protocolResult(protocol, c.code, QString(),
                                                         QStringLiteral("<SS>1</SS><URL>%1</URL>").arg(QLatin1String(c.url)))
                                        : QByteArray()});
        servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
        servlet.script(QStringLiteral("sys_time_query"), {m3Time(QStringLiteral("20261214"), 0)});
        const int probes = servlet.count(protocol);
        TraderVO trader = traderOf(QStringLiteral("t1"));
        trader.tradeModelID = QStringLiteral("8");
        ViewController* screen = open([&] { return door.gotoBillManagementViewByByTraderVO(trader, 10, bill, &facade); });
        ASSERT_TRUE(screen);
        EXPECT_EQ(servlet.count(protocol), probes + 1);
        const auto session = IssueSale_MemoryData::existingFor(use)->session();
        if (c.page) {
            auto* page = qobject_cast<PlaceholderViewController*>(screen);
            ASSERT_TRUE(page) << "the web delivery page";
            EXPECT_EQ(page->explanation(), QLatin1String(c.page));
            EXPECT_EQ(session->deliveryURL, QLatin1String(c.page));
            EXPECT_EQ(session->moduleID, QStringLiteral("8")) << "the record's trade mode goes to the page";
        } else {
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container) << "the bill container";
            EXPECT_EQ(container->objectName(), QStringLiteral("OmegaSale_BillVC"));
            EXPECT_TRUE(session->deliveryURL.isNull());
        }
        SessionStore::disposeProfile(use.module);
    }
    EXPECT_EQ(servlet.element(QStringLiteral("get_delivery_type"), QStringLiteral("S_I")), QStringLiteral("5001"));
}

// A trader without buying rights sees the trading container without its first tab: door
// keys index the list shown, a change-child request finds its page wherever the list has
// it (or changes nothing), and a key past the table selects the profile's tab.
TEST_F(IssueSaleDoorTest, TabsFollowTheTradersRightsAndRequestsChooseTheirPage)
{
    Storyboard::registerScreen(QStringLiteral("OmegaPages"), QStringLiteral("OmegaSale_BVC"), [] { return new OmegaTakingPage; });
    IssueSaleProfile rights = profile;
    auto& trading = rights.containers[0];
    trading.byRights = {{[](const TraderVO& t) { return !t.isHaveBuy && t.batchGet == QLatin1String("2"); },
                         trading.pages.mid(1)}};
    rights.keyPastTableTab = 0;
    rights.changeChildSelectsPage = true;
    const QString trade = servlet.url(kOmegaTradePath);
    const QVariantMap sellAsk{{QStringLiteral("CommodityID"), QStringLiteral("C2")},
                              {QStringLiteral("sellVHolding"), QStringLiteral("7")},
                              {QStringLiteral("sell"), 1}};
    const QVariantMap firstAsk{{QStringLiteral("CommodityID"), QStringLiteral("C1")},
                               {QStringLiteral("sellVHolding"), QStringLiteral("3")},
                               {QStringLiteral("sell"), 2}};

    struct Case {
        const char* name;
        bool isHaveBuy;
        const char* batchGet;
        bool selectsPage;
        quint64 key;
        QStringList pages;          // identifiers of the tabs shown
        qint64 keyTab;              // the tab the door's key selects
        QVariantMap ask;            // the change-child request posted once shown
        const char* shownAfterAsk;  // the page shown after it
        QStringList taken;          // what the B page took
    } cases[] = {
        {"buying rights: the whole list", true, "2", true, 1, {"OmegaSale_AVC", "OmegaSale_BVC", "OmegaSale_CVC"}, 1,
         sellAsk, "OmegaSale_BVC", {"C2/7"}},
        {"batch 1 without buying rights: the whole list", false, "1", true, 40,
         {"OmegaSale_AVC", "OmegaSale_BVC", "OmegaSale_CVC"}, 0, sellAsk, "OmegaSale_BVC", {"C2/7"}},
        {"reduced: the door's key indexes the list shown", false, "2", true, 1, {"OmegaSale_BVC", "OmegaSale_CVC"}, 1,
         sellAsk, "OmegaSale_BVC", {"C2/7"}},
        {"reduced: a request for a page the list lacks changes nothing", false, "2", true, 1,
         {"OmegaSale_BVC", "OmegaSale_CVC"}, 1, firstAsk, "OmegaSale_CVC", {}},
        {"reduced, requests by index: the tab of that index", false, "2", false, 1, {"OmegaSale_BVC", "OmegaSale_CVC"}, 1,
         sellAsk, "OmegaSale_CVC", {}},
        {"reduced: a key past the table selects the profile's tab", false, "2", true, 40,
         {"OmegaSale_BVC", "OmegaSale_CVC"}, 0, QVariantMap(), "OmegaSale_BVC", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSaleProfile use = rights;
        use.changeChildSelectsPage = c.selectsPage;
        IssueSale_Trade caseDoor(use);
        TraderVO trader = traderOf(QStringLiteral("t1"));
        trader.isHaveBuy = c.isHaveBuy;
        trader.batchGet = QString::fromLatin1(c.batchGet);
        servlet.scriptLoad(QStringLiteral("20261214"), omegaCommodityRows(2));
        auto* container =
            qobject_cast<IssueSale_MainViewController*>(open([&] { return caseDoor.gotoMainTradeViewByTraderVO(trader, c.key, trade, &facade); }));
        ASSERT_TRUE(container);
        owned.back().release();
        EXPECT_EQ(container->selectVC(), c.keyTab);
        window->setRootViewController(new NavigationController(container));
        settle();
        for (int i = 0; i < container->pageCount(); ++i)
            EXPECT_EQ(container->pageIndexOf(c.pages.value(i)), i) << c.pages.value(i).toStdString();
        EXPECT_EQ(container->pageCount(), c.pages.size());
        EXPECT_EQ(container->currentPage(), c.keyTab);
        if (!c.ask.isEmpty()) {
            ModuleNotifications::post(use.module, use.changeChildNotification, {}, c.ask);
            settle();
        }
        EXPECT_EQ(container->currentPage(), container->pageIndexOf(QLatin1String(c.shownAfterAsk)));
        auto* taker = dynamic_cast<OmegaTakingPage*>(container->pageController(container->pageIndexOf(QStringLiteral("OmegaSale_BVC"))));
        ASSERT_TRUE(taker);
        EXPECT_EQ(taker->taken, c.taken);
        window->setRootViewController(new ViewController);
        settle();
        SessionStore::disposeProfile(use.module);
    }
}
