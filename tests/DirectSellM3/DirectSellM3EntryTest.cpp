// The direct-sell M3 entry on a fake trade server: the three frames' pages by function key,
// listing mode and batch flag; the trade view by side and mode; the page a holding's
// hand-over shows; the market's mode for trade management; the funds summary; the re-logon
// codes; and the registration in place of the placeholder.
#include "DirectSellM3Fixture.h"
#include "DirectSellM3/DirectSellM3_Board.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class DirectSellM3EntryTest : public DirectSellM3Test {};

} // namespace

// One table for the three frames: the main frame by key, mode and batch flag (four pages
// in a one-sided market, five otherwise); the board at keys 4 and 5; the delivery frame at
// key 0 and keys 6 to 8.
TEST_F(DirectSellM3EntryTest, FramesOpenAtThePageTheKeyModeAndBatchName)
{
    DirectSellM3_TradeInterface::registerScreens();
    enum Frame { Main, Board, Delivery };
    const struct Case {
        const char* name;
        Frame frame;
        const char* mode;
        const char* batch;
        quint64 key;
        qint64 page;           // -1: nothing opens
        int pages;             // the main frame's page count
        const char* missing;   // a page the main frame leaves out
    } cases[] = {
        {"both sides, buy", Main, "0", "0", 0, 0, 5, nullptr},
        {"both sides, condition orders", Main, "0", "0", 3, 3, 5, nullptr},
        {"both sides, query", Main, "0", "0", 4, 4, 5, nullptr},
        {"both sides, past the pages", Main, "0", "0", 5, -1, 0, nullptr},
        {"buy only, key 0", Main, "1", "0", 0, 0, 4, "DirectSellM3_SellOrderVC"},
        {"buy only, key 1", Main, "1", "0", 1, 0, 4, "DirectSellM3_SellOrderVC"},
        {"buy only, query", Main, "1", "0", 4, 3, 4, "DirectSellM3_SellOrderVC"},
        {"sell only, key 1", Main, "2", "0", 1, 0, 4, "DirectSellM3_BuyOrderVC"},
        {"sell only, withdraw", Main, "2", "0", 2, 1, 4, "DirectSellM3_BuyOrderVC"},
        {"sell only with batches, sell", Main, "2", "1", 1, 1, 5, nullptr},
        {"batch flag as a word", Main, "2", "yes", 1, 1, 5, nullptr},
        // The batch flag counts by its first significant character: a 1 with decimals, a
        // word or a number after blanks, a sign and zeros keep the buy page; 0.5 does not.
        {"batch flag with decimals", Main, "2", "1.0", 0, 0, 5, nullptr},
        {"batch flag as Yup", Main, "2", "Yup", 0, 0, 5, nullptr},
        {"batch flag as tRUE", Main, "2", "tRUE", 0, 0, 5, nullptr},
        {"batch flag after blanks, sign and zeros", Main, "2", " +0012", 0, 0, 5, nullptr},
        {"batch flag below one", Main, "2", "0.5", 0, 0, 4, "DirectSellM3_BuyOrderVC"},
        {"unknown mode counts as both", Main, "7", "0", 1, 1, 5, nullptr},
        {"board, all commodities", Board, "1", "0", 4, 0, 0, nullptr},
        {"board, custom commodities", Board, "0", "0", 5, 1, 0, nullptr},
        {"board, key 3", Board, "0", "0", 3, -1, 0, nullptr},
        {"board, key 6", Board, "0", "0", 6, -1, 0, nullptr},
        {"delivery, key 0", Delivery, "2", "0", 0, 0, 0, nullptr},
        {"delivery, declaration", Delivery, "0", "0", 6, 0, 0, nullptr},
        {"delivery, withdraw", Delivery, "0", "0", 7, 1, 0, nullptr},
        {"delivery, query", Delivery, "0", "0", 8, 2, 0, nullptr},
        {"delivery, key 5", Delivery, "0", "0", 5, -1, 0, nullptr},
        {"delivery, key 9", Delivery, "0", "0", 9, -1, 0, nullptr},
    };
    DirectSellM3_TradeInterface entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a session of its own: the previous one (and its heartbeat) ended.
        entry.logout();
        scriptConfig(u(c.mode), u(c.batch));
        ViewController* screen = keep(runOnWorker([&]() -> ViewController* {
            switch (c.frame) {
            case Main: return entry.gotoMainViewByTraderVO(trader(), url(), c.key, &host);
            case Board: return entry.gotoPickBillViewByTraderVO(trader(), url(), c.key, &host);
            case Delivery: return entry.gotoSettlementViewByTraderVO(trader(), url(), c.key, &host);
            }
            return nullptr;
        }));
        if (c.page < 0) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        ASSERT_TRUE(screen);
        if (c.frame == Board) {
            auto* board = qobject_cast<DirectSellM3_AllOrCustomCommodityFrameVC*>(screen);
            ASSERT_TRUE(board);
            EXPECT_EQ(board->firstPageIndex(), c.page);
            continue;
        }
        auto* frame = dynamic_cast<M3Trade_MainVC*>(screen);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->firstPageIndex(), c.page);
        if (c.frame == Delivery) {
            EXPECT_TRUE(dynamic_cast<DirectSellM3_MainQueryVC*>(frame));
            EXPECT_EQ(frame->pageCount(), 3);
            continue;
        }
        EXPECT_TRUE(dynamic_cast<DirectSellM3_MainTradeVC*>(frame));
        EXPECT_EQ(frame->pageCount(), c.pages);
        if (c.missing) {
            EXPECT_EQ(frame->pageIndexOf(QLatin1String(c.missing)), -1);
        } else {
            EXPECT_EQ(frame->pageIndexOf(u("DirectSellM3_BuyOrderVC")), 0);
            EXPECT_EQ(frame->pageIndexOf(u("DirectSellM3_SellOrderVC")), 1);
        }
        EXPECT_EQ(frame->pageIndexOf(u("DirectSellM3_ConditionOrderVC")), c.pages - 2);
    }
}

// From a quotation: a one-sided market opens its one order page whatever side was asked
// and hands over its own side; otherwise the side asked.
TEST_F(DirectSellM3EntryTest, TheTradeViewOpensByModeBeforeSide)
{
    const struct {
        const char* mode;
        const char* batch;
        qint64 buyOrSell;
        qint64 page;
        const char* handOff;   // null: none stored
    } cases[] = {
        {"0", "0", 0, 0, "Trade_Buy"}, {"0", "0", 1, 1, "Trade_Sell"}, {"0", "0", 2, 0, nullptr},
        {"1", "0", 1, 0, "Trade_Buy"}, {"2", "0", 0, 0, "Trade_Sell"}, {"2", "1", 0, 0, "Trade_Buy"},
        {"2", "1", 1, 1, "Trade_Sell"},
    };
    DirectSellM3_TradeInterface entry;
    const M3Trade_NSUserDefaultsTools settings(directSellM3Profile());
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(QLatin1String(c.mode), QLatin1String(c.batch)).arg(c.buyOrSell).toStdString());
        entry.logout();
        scriptConfig(u(c.mode), u(c.batch));
        settings.removeIsFromQuotation();
        OneOrderVO order;
        static_cast<TraderVO&>(order) = trader();
        order.commodityID = u("１２０００８");
        order.buyOrSell = c.buyOrSell;
        auto* frame = dynamic_cast<M3Trade_MainVC*>(keep(runOnWorker([&] { return entry.gotoTradeViewByTraderVO(order, url(), &host); })));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->firstPageIndex(), c.page);
        EXPECT_EQ(settings.isFromQuotation(), c.handOff ? u(c.handOff) : QString());
        EXPECT_EQ(M3Trade_MemoryData::existingFor(directSellM3Profile())->commodityID(), u("１２０００８"));
    }
}

// A holding's hand-over asks for the buy (0) or sell (1) page; a one-sided frame shows its
// single order page for either.
TEST_F(DirectSellM3EntryTest, AHandOverInAOneSidedFrameShowsItsOrderPage)
{
    DirectSellM3_TradeInterface::registerScreens();
    const struct {
        const char* mode;
        qint64 asked;
        qint64 shown;
    } cases[] = {{"0", 1, 1}, {"0", 0, 0}, {"1", 0, 0}, {"2", 1, 0}};
    DirectSellM3_TradeInterface entry;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 asks %2").arg(QLatin1String(c.mode)).arg(c.asked).toStdString());
        entry.logout();
        scriptConfig(u(c.mode), u("0"));
        auto* frame = qobject_cast<TitleTabFrameVC*>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 2, &host); }));
        ASSERT_TRUE(frame);
        window->setRootViewController(new NavigationController(frame));
        settle();
        const qint64 before = frame->currentPage();
        ASSERT_NE(before, c.shown);
        ModuleNotifications::post(directSellM3Profile().module, directSellM3Profile().changePageNotification,
                                  QVariantMap{{u("buyOrSellFromHolding"), c.asked}});
        EXPECT_TRUE(waitFor([&] { return frame->currentPage() == c.shown; }));
        window->setRootViewController(new ViewController);
        settle();
    }
}

// Trade management's question: the mode as the server gives it, "0" for a one-sided mode
// with batches; a refusal answers its message, a transport failure its text.
TEST_F(DirectSellM3EntryTest, ThePendingOrderModeForTradeManagement)
{
    DirectSellM3_TradeInterface entry;
    const struct {
        QByteArray reply;
        const char* mode;
        const char* failure;
    } cases[] = {
        {directSellM3Config(u("2"), u("1")), "0", nullptr},
        {directSellM3Config(u("2"), u("0")), "2", nullptr},
        // Both are read by their integer values: a batch flag "01" is 1, a mode "02" is 2.
        {directSellM3Config(u("2"), u("01")), "0", nullptr},
        {directSellM3Config(u("02"), u("1")), "0", nullptr},
        {directSellM3Config(u("2"), u("2")), "2", nullptr},
        {directSellM3Config(u("1"), u("")), "1", nullptr},
        {protocolResult(u("clientconfig_query"), -3, u("查询配置失败")), nullptr, "查询配置失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.constData());
        servlet.script(u("clientconfig_query"), {c.reply});
        const PendingOrderMode answer = runOnWorker([&] { return entry.queryPendingOrderModeWithUrl(url()); });
        if (c.failure) {
            EXPECT_EQ(answer.failure, u(c.failure));
        } else {
            EXPECT_TRUE(answer.ok());
            EXPECT_EQ(answer.mode, u(c.mode));
        }
    }
    servlet.script(u("clientconfig_query"), {QByteArray()});
    EXPECT_FALSE(runOnWorker([&] { return entry.queryPendingOrderModeWithUrl(url()); }).ok());
}

// The funds summary: the firm's funds and the holdings at their average prices; nothing
// when either query is refused or fails.
TEST_F(DirectSellM3EntryTest, TheFundsSummaryOrNothing)
{
    DirectSellM3_TradeInterface entry;
    const QByteArray firm =
        protocolResult(u("firm_info"), 0, {}, u("<UF>1200.5</UF><EQT>3000</EQT><HPF>-12.25</HPF>"));
    const QByteArray holdings = betaRows("holding_query", u("<REC><CO_I>C1</CO_I><BU_H>10</BU_H><BU_A>2.5</BU_A>"
                                                            "<SE_H>4</SE_H><SE_A>3.0</SE_A></REC>"));
    servlet.script(u("firm_info"), {firm});
    servlet.script(u("holding_query"), {holdings});
    const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), url()); });
    ASSERT_TRUE(fund);
    EXPECT_DOUBLE_EQ(fund->realfunds, 1200.5);
    EXPECT_DOUBLE_EQ(fund->capital, 3000);
    EXPECT_DOUBLE_EQ(fund->floatPL, -12.25);
    EXPECT_DOUBLE_EQ(fund->holdfunds, 37.0);
    EXPECT_EQ(servlet.element(u("holding_query"), u("U")), u("ds01"));

    const struct {
        const char* name;
        QByteArray firmReply, holdingReply;
    } failures[] = {
        {"firm refused", protocolResult(u("firm_info"), -5, u("无权")), holdings},
        {"firm unreachable", QByteArray(), holdings},
        {"holdings refused", firm, protocolResult(u("holding_query"), -1008, u("请重新登录"))},
        {"holdings unreachable", firm, QByteArray()},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        servlet.script(u("firm_info"), {f.firmReply});
        servlet.script(u("holding_query"), {f.holdingReply});
        EXPECT_FALSE(runOnWorker([&] { return entry.getFundByTrader(trader(), url()); }));
    }
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << "the summary shows nothing itself";
}

TEST_F(DirectSellM3EntryTest, ReLogonCodes)
{
    DirectSellM3_TradeInterface entry;
    for (const qint64 code : {-1008, -103, -101}) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    for (const qint64 code : {-102, -100, 0, -1}) EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

// A re-logon code in the start goes straight to trade management, no alert, no frame.
TEST_F(DirectSellM3EntryTest, AReLogonCodeInTheStartGoesToTheHost)
{
    servlet.script(u("sys_time_query"), {protocolResult(u("sys_time_query"), -1008, u("请重新登录"))});
    DirectSellM3_TradeInterface entry;
    EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); })), nullptr);
    settle();
    EXPECT_EQ(host.received(), QStringList{u("请重新登录")});
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

// The shell's registration replaces the placeholder with the frame-trade entry, and the
// frames, sheets and stand-alone logon come from the module's storyboards.
TEST_F(DirectSellM3EntryTest, RegistrationReplacesThePlaceholder)
{
    ModuleRegistry::reset();
    EXPECT_FALSE(ModuleRegistry::isRegistered(u("DirectSellM3_TradeInterface")));
    DirectSellM3_TradeInterface::registerScreens();
    ASSERT_TRUE(ModuleRegistry::isRegistered(u("DirectSellM3_TradeInterface")));
    EXPECT_TRUE(std::dynamic_pointer_cast<DirectSellM3_TradeInterface>(
        ModuleRegistry::frameTrade(u("DirectSellM3_TradeInterface"))));
    const struct {
        const char* storyboard;
        const char* identifier;
        const char* className;
    } screensOf[] = {{"DirectSellM3_mainVC", "DirectSellM3_MainTradeVC", "qorv::DirectSellM3_MainTradeVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_MainQueryVC", "qorv::DirectSellM3_MainQueryVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_LogonVC", "qorv::DirectSellM3_LogonVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_AllOrCustomCommodityFrameVC",
                      "qorv::DirectSellM3_AllOrCustomCommodityFrameVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_AllOrCustomCommodityVC", "qorv::DirectSellM3_AllOrCustomCommodityVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_BuyOrSellCommodityDetailFrameVC",
                      "qorv::DirectSellM3_BuyOrSellCommodityDetailFrameVC"},
                     {"DirectSellM3_mainVC", "DirectSellM3_CommodityDetailVC", "qorv::DirectSellM3_CommodityDetailVC"},
                     {"DirectSellM3_BottomWindowPage", "DirectSellM3_BottomWindowVC", "qorv::DirectSellM3_BottomWindowVC"},
                     {"DirectSellM3_CustomAlertPage", "DirectSellM3_CustomAlertVC", "qorv::DirectSellM3_CustomAlertVC"}};
    for (const auto& s : screensOf) {
        std::unique_ptr<ViewController> made(Storyboard::instantiate(QLatin1String(s.storyboard), QLatin1String(s.identifier)));
        ASSERT_TRUE(made) << s.identifier;
        EXPECT_STREQ(made->metaObject()->className(), s.className);
    }
}
