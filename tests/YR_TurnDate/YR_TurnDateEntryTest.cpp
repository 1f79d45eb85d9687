// The turn-date entry on a fake trade server: every failed start gives the alert and no
// frame (re-logon codes too), the frames' pages by key, funds with the turn-date fields,
// the registration in place of the placeholder, and the module kept apart from
// time-bargain M3 (posts, settings and buffers).
#include "../M3TradeTemplate/M3SessionFixture.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TradeSettingsTools.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_LogonVC.h"
#include "platform/Settings.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Time-bargain M3 as its profile names it: the same market, trader and day must never
// share a buffer, setting or post with turn-date.
ModuleProfile timebargainM3Module()
{
    return {u("TimebargainM3_"), u("4"), u("Timebargain_"), u("YR_TimeBargainBundle"), u("TimebargainM3"),
            u("TimebargainM3"), {}};
}

class YR_TurnDateEntryTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
    }
    void TearDown() override
    {
        for (auto& s : screens) delete s.data();
        AlertController::dismissPresentedAlerts();
        SessionStore::disposeProfile(turnDateProfile().module);
        ModuleRegistry::reset();
        M3SessionTest::TearDown();
    }
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = u("m1");
        t.marketName = u("乙市场");
        t.traderID = u("t1");
        t.sessionID = u("5001");
        return t;
    }
    QString url() const { return servlet.url(QString::fromLatin1(kBetaServletPath)); }
    ViewController* keep(ViewController* screen)
    {
        if (screen) screens.append(screen);
        return screen;
    }

    QList<QPointer<ViewController>> screens;
};

} // namespace

// Every failure of the start, whatever its code, gives one alert and no frame; the host is
// not called until the trader confirms. (A refused breed list does not stop the start.)
TEST_F(YR_TurnDateEntryTest, EveryStartFailureGivesTheAlertAndNoFrame)
{
    struct Case {
        const char* name;
        const char* protocol;   // null: the trader record is refused
        qint64 code;
        const char* message;
    } cases[] = {
        {"session 0", nullptr, 0, "sessionID不能小于0"},
        {"commodities refused", "query_commodity", -5, "暂停交易"},
        {"commodities, re-logon -1008", "query_commodity", -1008, "请重新登录"},
        {"commodities, re-logon -103", "query_commodity", -103, "会话失效"},
        {"heartbeat, re-logon -101", "sys_time_query", -101, "已在别处登录"},
        {"heartbeat refused", "sys_time_query", -2, "系统繁忙"},
    };
    YR_TurnDate_TradeInterface entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionStore::disposeProfile(turnDateProfile().module);
        scriptStart();
        TraderVO t = trader();
        if (c.protocol)
            servlet.script(QLatin1String(c.protocol), {protocolResult(QLatin1String(c.protocol), c.code, u(c.message))});
        else
            t.sessionID = u("0");
        RecordingHost caseHost;
        EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(t, url(), 0, &caseHost); })), nullptr);
        settle();
        EXPECT_TRUE(caseHost.received().isEmpty());
        EXPECT_EQ(alertMessages(), QStringList{u(c.message)});
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(YR_TurnDateEntryTest, ConfirmingTheFailureEndsTheSessionThroughTheHost)
{
    servlet.script(u("query_commodity"), {protocolResult(u("query_commodity"), -1008, u("请重新登录"))});
    YR_TurnDate_TradeInterface entry;
    EXPECT_EQ(runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader(), url(), 0, &host); }), nullptr);
    settle();
    AlertController* alert = AlertController::topAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2);
    alert->buttonForAction(alert->actions().first())->click();
    settle();
    EXPECT_EQ(host.received(), QStringList{u("请重新登录")});
    const auto memory = M3Trade_MemoryData::existingFor(turnDateProfile());
    EXPECT_TRUE(!memory || memory->isDisposed());
}

// Both frames' function keys: the main frame's four pages, the delivery frame's three.
TEST_F(YR_TurnDateEntryTest, KeysOpenTheirFramesAtTheirPages)
{
    YR_TurnDate_TradeInterface::registerScreens();
    struct Case {
        quint64 key;
        bool delivery;
        qint64 page;   // -1: no frame
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2}, {3, false, 3}, {4, false, -1},
                 {5, true, 0},  {6, true, 1},  {7, true, 2},  {8, true, -1}};
    YR_TurnDate_TradeInterface entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ViewController* screen = keep(runOnWorker([&] {
            return c.delivery ? entry.gotoMainDelayTradeViewByTraderVO(trader(), url(), c.key)
                              : entry.gotoMainTradeViewByTraderVO(trader(), url(), c.key, &host);
        }));
        if (c.page < 0) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        auto* frame = dynamic_cast<M3Trade_MainVC*>(screen);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->firstPageIndex(), c.page);
        if (c.delivery) { EXPECT_TRUE(dynamic_cast<YR_TurnDateMainQueryVC*>(frame)); }
        else EXPECT_TRUE(dynamic_cast<YR_TurnDateMainTradeVC*>(frame));
        EXPECT_EQ(frame->pageCount(), c.delivery ? 3 : 4);
    }
}

// Funds read the firm's record with its turn-date fields and the holdings of both times.
TEST_F(YR_TurnDateEntryTest, Funds)
{
    servlet.script(u("firm_info"), {protocolResult(u("firm_info"), 0, {},
                                                   u("<UF>1200.5</UF><EQT>3000</EQT><HPF>-12.25</HPF>"
                                                     "<SWAPFEE>3.5</SWAPFEE><QZS>88.00</QZS><RF>1</RF>"))});
    servlet.script(u("holding_query"),
                   {betaRows("holding_query", u("<REC><CO_I>C1</CO_I><BU_H>10</BU_H><BU_A>2.5</BU_A><H_T>1</H_T></REC>"
                                                "<REC><CO_I>C1</CO_I><SE_H>4</SE_H><SE_A>3.0</SE_A><H_T>2</H_T></REC>"))});
    YR_TurnDate_TradeInterface entry;
    const auto fund = runOnWorker([&] { return entry.getFundByTraderVO(trader(), url()); });
    ASSERT_TRUE(fund);
    EXPECT_DOUBLE_EQ(fund->realfunds, 1200.5);
    EXPECT_DOUBLE_EQ(fund->capital, 3000);
    EXPECT_DOUBLE_EQ(fund->floatPL, -12.25);
    EXPECT_DOUBLE_EQ(fund->holdfunds, 37.0);
}

// The shell's registration replaces the placeholder, and the frames and pages come from
// the module's storyboard; the stand-alone logon is registered too.
TEST_F(YR_TurnDateEntryTest, RegistrationReplacesThePlaceholder)
{
    ModuleRegistry::reset();
    EXPECT_FALSE(ModuleRegistry::isRegistered(u("YR_TurnDate_TradeInterface")));
    YR_TurnDate_TradeInterface::registerScreens();
    ASSERT_TRUE(ModuleRegistry::isRegistered(u("YR_TurnDate_TradeInterface")));
    EXPECT_TRUE(std::dynamic_pointer_cast<YR_TurnDate_TradeInterface>(ModuleRegistry::m3Trade(u("YR_TurnDate_TradeInterface"))));
    const struct {
        const char* identifier;
        const char* className;
    } screensOf[] = {{"YR_TurnDateMainTradeVC", "qorv::YR_TurnDateMainTradeVC"},
                     {"YR_TurnDateMainQueryVC", "qorv::YR_TurnDateMainQueryVC"},
                     {"YR_TurnDateBuyOrderVC", "qorv::YR_TurnDateBuyOrderVC"},
                     {"YR_TurnDateSellOrderVC", "qorv::YR_TurnDateSellOrderVC"},
                     {"YR_TurnDateOrderCancelVC", "qorv::YR_TurnDateOrderCancelVC"},
                     {"YR_TurnDateLogonVC", "qorv::YR_TurnDateLogonVC"}};
    for (const auto& s : screensOf) {
        std::unique_ptr<ViewController> made(Storyboard::instantiate(u("YR_TurnDatemainVC"), QLatin1String(s.identifier)));
        ASSERT_TRUE(made) << s.identifier;
        EXPECT_STREQ(made->metaObject()->className(), s.className);
    }
}

// A time-bargain M3 post reaches no turn-date observer and the reverse; settings and
// buffers of the two modules for one market, trader and day stay apart.
TEST_F(YR_TurnDateEntryTest, TimeBargainM3AndTurnDateStayApart)
{
    const ModuleProfile turnDate = turnDateProfile().module;
    const ModuleProfile timeBargain = timebargainM3Module();
    int turnDateHeard = 0, timeBargainHeard = 0;
    QObject observers;   // removes the observers however the test ends
    const auto a = ModuleNotifications::observe(turnDate, turnDate.notificationName(u("broadcast_order")), &observers,
                                                [&](const Notification&) { ++turnDateHeard; });
    const auto b = ModuleNotifications::observe(timeBargain, timeBargain.notificationName(u("broadcast_order")),
                                                &observers, [&](const Notification&) { ++timeBargainHeard; });
    ModuleNotifications::post(timeBargain, timeBargain.notificationName(u("broadcast_order")));
    EXPECT_EQ(turnDateHeard, 0);
    EXPECT_EQ(timeBargainHeard, 1);
    ModuleNotifications::post(turnDate, turnDate.notificationName(u("broadcast_order")));
    EXPECT_EQ(turnDateHeard, 1);
    EXPECT_EQ(timeBargainHeard, 1);
    NotificationCenter::defaultCenter().removeObserver(a);
    NotificationCenter::defaultCenter().removeObserver(b);

    TradeSettingsTools(timeBargain, u("TimebargainM3")).setIsFromQuotation(u("Trade_Buy"));
    EXPECT_TRUE(TradeSettingsTools(turnDate, turnDateProfile().randomKeyService).isFromQuotation().isNull());
    EXPECT_NE(turnDateProfile().orderUpdateTimeKey(), timeBargain.settingKey(u("OrderLastUpdateTimeKey")));

    const QStringList parts{u("m1"), u("t1"), u("orderBuffer"), u("20260105")};
    EXPECT_NE(turnDate.bufferFileName(parts), timeBargain.bufferFileName(parts));
    EXPECT_TRUE(turnDate.bufferFileName(parts).startsWith(u("YR_TurnDate")));
}

// The stand-alone logon: each field check, and nothing sent while the settings name no
// server.
TEST_F(YR_TurnDateEntryTest, LogonFieldChecksAndNoBuiltInServer)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    const auto t = [&](const char* key) { return bundle.localizedString(QLatin1String(key)); };
    const struct {
        const char *user, *password;
        QStringList failures;
    } cases[] = {
        {"", "secret1", {t("txUserNameIsNil")}},
        {"u1", "", {t("txPasswordIsNil"), t("txPasswordLengthError")}},
        {"u1", "12345", {t("txPasswordLengthError")}},
        {"", "", {t("txUserNameIsNil"), t("txPasswordIsNil"), t("txPasswordLengthError")}},
        {"u1", "123456", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YR_TurnDateLogonVC::fieldFailures(u(c.user), u(c.password)), c.failures) << c.user << "/" << c.password;

    EXPECT_TRUE(Settings::string(YR_TurnDateLogonVC::addressKey()).isEmpty());
    EXPECT_TRUE(Settings::string(YR_TurnDateLogonVC::encryptKey()).isEmpty());
    YR_TurnDateLogonVC logon;
    logon.userNameField()->setText(u("u1"));
    logon.passwordField()->setText(u("12"));
    logon.logonClicked(YR_TurnDateLogonVC::Mode::Trade);
    settle();
    EXPECT_EQ(alertMessages(), QStringList{t("txPasswordLengthError")});
    // The check goes through the module's alerts: tapped again, it is not stacked.
    logon.logonClicked(YR_TurnDateLogonVC::Mode::Trade);
    settle();
    EXPECT_EQ(alertMessages(), QStringList{t("txPasswordLengthError")});
    AlertController::dismissPresentedAlerts();
    logon.passwordField()->setText(u("123456"));
    logon.logonClicked(YR_TurnDateLogonVC::Mode::Trade);
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_EQ(servlet.server.requests().size(), 0);
}

// With the server set, the logon's return code is the session: below 1 the server's
// message shows; the log never carries the session.
TEST_F(YR_TurnDateEntryTest, LogonRefusedShowsTheMessage)
{
    Settings::setValue(YR_TurnDateLogonVC::addressKey(), url());
    servlet.script(u("user_login"), {protocolResult(u("user_login"), -2, u("密码错误"))});
    YR_TurnDateLogonVC logon;
    logon.userNameField()->setText(u("u1"));
    logon.passwordField()->setText(u("123456"));
    logon.logonClicked(YR_TurnDateLogonVC::Mode::Trade);
    EXPECT_TRUE(waitFor([] { return alertMessages() == QStringList{u("密码错误")}; }));
    EXPECT_EQ(servlet.element(u("user_login"), u("U")), u("u1"));
    Settings::setValue(YR_TurnDateLogonVC::addressKey(), QVariant());
}
