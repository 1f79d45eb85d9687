// The direct-sell M3 session start and its memory on a fake trade server: the commodities
// it lists and their order, a market without commodities, failed commodity and
// configuration queries that the start survives, the commodity reload asked by the
// module's own board pollers only, and trade-back messages worded by the order's mode.
#include "DirectSellM3Fixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/LocalNotifier.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QString commodity(const char* id, const char* name, const char* status)
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><CO_N>%2</CO_N><STA>%3</STA></REC>").arg(u(id), u(name), u(status));
}

QStringList listedIDs(const M3Trade_MemoryData& memory)
{
    QStringList out;
    for (const auto& row : *memory.snapshot(M3Trade_MemoryData::kCommodityInfoArray)) out.append(row->commodityID);
    return out;
}

class DirectSellM3MemoryTest : public DirectSellM3Test {};

} // namespace

// Settled commodities (status "1") are left out, suspended ones stay; IDs sort as traders
// read them, a full-width digit counting as its half-width form.
TEST_F(DirectSellM3MemoryTest, ListsCommoditiesButSettledOnesInWidthBlindOrder)
{
    servlet.script(u("query_commodity"),
                   {betaRows("query_commodity", commodity("120005", "新疆棉花", "0") + commodity("１２０００２", "普洱熟茶", "0") +
                                                    commodity("120003", "东北大米", "1") +
                                                    commodity("120004", "五常香米", "2"))});
    DirectSellM3_TradeInterface entry;
    const auto memory = setUp(entry);
    ASSERT_TRUE(memory);
    EXPECT_EQ(listedIDs(*memory), QStringList({u("１２０００２"), u("120004"), u("120005")}));
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

// A market without commodities, and commodity or configuration queries that fail: each is
// told once through the module's alert and the start goes on to open the frame.
TEST_F(DirectSellM3MemoryTest, TheStartSurvivesWhatItReportsAboutCommoditiesAndConfiguration)
{
    const QString nil = directSellM3Profile().module.bundle().localizedString(u("commodityNilError"));
    const struct {
        const char* name;
        const char* protocol;
        QByteArray reply;
        QString alert;     // empty: the transport's text, not checked
        int commodities;   // listed after the start
        int pages;         // the main frame's, in a buy-only market
    } cases[] = {
        {"no commodity", "query_commodity", betaRows("query_commodity", QString()), nil, 0, 4},
        {"commodities refused", "query_commodity", protocolResult(u("query_commodity"), -5, u("暂停查询")), u("暂停查询"), 0, 4},
        {"commodities unreachable", "query_commodity", QByteArray(), QString(), 0, 4},
        {"configuration refused", "clientconfig_query", protocolResult(u("clientconfig_query"), -9, u("无配置")), u("无配置"),
         2, 5},
        {"configuration unreachable", "clientconfig_query", QByteArray(), QString(), 2, 5},
    };
    DirectSellM3_TradeInterface::registerScreens();
    DirectSellM3_TradeInterface entry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        entry.logout();
        scriptStart();
        scriptConfig(u("1"), u("0"));
        servlet.script(QLatin1String(c.protocol), {c.reply});
        auto* frame = dynamic_cast<M3Trade_MainVC*>(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); })));
        ASSERT_TRUE(frame) << "the start went on";
        settle();
        // A failed configuration is no mode: both sides. The configuration's answer may
        // reach the frame after the start has opened it (a loaded machine).
        EXPECT_TRUE(waitFor([&] { return frame->pageCount() == c.pages; })) << frame->pageCount();
        const auto memory = M3Trade_MemoryData::existingFor(directSellM3Profile());
        EXPECT_EQ(listedIDs(*memory).size(), c.commodities);
        EXPECT_TRUE(memory->heartbeat() && memory->heartbeat()->isRunning());
        ASSERT_TRUE(waitFor([] { return AlertController::presentedAlerts().size() == 1; }));
        if (!c.alert.isEmpty()) {
            EXPECT_EQ(AlertController::presentedAlerts().first()->message(), c.alert);
        }
        EXPECT_TRUE(host.received().isEmpty());
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A re-logon code on the commodities ends the session through trade management: nothing
// opens on it.
TEST_F(DirectSellM3MemoryTest, AReLogonCodeOnTheCommoditiesEndsTheStart)
{
    servlet.script(u("query_commodity"), {protocolResult(u("query_commodity"), -103, u("会话失效"))});
    DirectSellM3_TradeInterface entry;
    EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); })), nullptr);
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{u("会话失效")});
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

// "DirectSell_requery_commodity_info" is one name for both direct-sell generations: the
// memory reads its commodities again on its own module's post alone.
TEST_F(DirectSellM3MemoryTest, ReloadsCommoditiesOnItsOwnModulesPostOnly)
{
    DirectSellM3_TradeInterface entry;
    const auto memory = setUp(entry);
    ASSERT_TRUE(memory);
    ASSERT_EQ(servlet.count(u("query_commodity")), 1);
    const ModuleProfile m6{u("DirectSellM6_"), u("12"), u("DirectSell_"), u("DirectSellM6Bundle"), u("DirectSellM6"),
                           u("DirectSellM6"), {}};
    const QString reload = u("DirectSell_requery_commodity_info");
    // Posted on a worker, as the board's poller does: the reload asks the server there.
    runOnWorker([&] { ModuleNotifications::post(m6, reload); });
    EXPECT_EQ(servlet.count(u("query_commodity")), 1);

    servlet.script(u("query_commodity"), {betaRows("query_commodity", commodity("C9", "新商品", "0"))});
    runOnWorker([&] { ModuleNotifications::post(directSellM3Profile().module, reload); });
    EXPECT_EQ(servlet.count(u("query_commodity")), 2) << "on the posting thread, before the post returns";
    EXPECT_EQ(listedIDs(*memory), QStringList{u("C9")});

    memory->dispose();
    runOnWorker([&] { ModuleNotifications::post(directSellM3Profile().module, reload); });
    EXPECT_EQ(servlet.count(u("query_commodity")), 2) << "an ended session asks nothing";
}

// Trade-back messages: a listing's fill and a pick's fill each in their own words; a
// message of a commodity the market does not list adds nothing.
TEST_F(DirectSellM3MemoryTest, TradeMessagesAreWordedByTheOrdersMode)
{
    QStringList notices;
    LocalNotifier::instance().reset();
    LocalNotifier::instance().setReceiver(
        [&notices](const LocalNotification& n) { notices.append(n.alertBody); });
    const QString messages =
        u("<TDRP><TDS><OR_N>9001</OR_N><CO_I>C1</CO_I><TDQTY>12</TDQTY><OPT>1</OPT></TDS>"
          "<TDS><OR_N>9002</OR_N><CO_I>C2</CO_I><TDQTY>3</TDQTY><OPT>2</OPT></TDS>"
          "<TDS><OR_N>9003</OR_N><CO_I>X</CO_I><TDQTY>1</TDQTY><OPT>2</OPT></TDS></TDRP>");
    servlet.script(u("sys_time_query"), {betaSysTime(u("20260105")), betaSysTime(u("20260105"), 2, messages)});
    DirectSellM3_TradeInterface entry;
    const auto memory = setUp(entry);
    ASSERT_TRUE(memory);
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("sys_time_query")) >= 2; }));
    ASSERT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    const Bundle bundle = directSellM3Profile().module.bundle();
    const QString listing = format(bundle.localizedString(u("trade_hang_back_message")), u("9001"), 12LL, u("C1"), u("白银"));
    const QString pick = format(bundle.localizedString(u("trade_pick_back_message")), u("9002"), 3LL, u("C2"), u("黄金"));
    EXPECT_NE(listing.left(4), pick.left(4)) << "the two formats differ";
    EXPECT_EQ(notices.last(), listing + u("\n\n") + pick + u("\n\n"));
    LocalNotifier::instance().reset();
}
