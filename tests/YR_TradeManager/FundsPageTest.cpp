// The funds page: opening and refreshing with the bound traders, the countdown on an
// injected clock, the totals over the joined traders and what the fund file keeps.
#include "LogonScreensFixture.h"
#include "TradeManagerFixture.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/MyFund/TradeManager_MyFundVC.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "platform/Clock.h"
#include "platform/PollingThread.h"
#include "support/WorkerFirstRetire.h"

#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace qorv;

namespace {

class FundsPageTest : public test::LogonScreensFixture {
protected:
    void SetUp() override
    {
        test::LogonScreensFixture::SetUp();
        clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
        Clock::setCurrent(clock);
        for (const auto& m : store()->allMarketInfoArray) m->isM6 = QStringLiteral("Y");
        // Logons store a trader whose trade and report servers are the fake server.
        TradeManager_TraderLogon::install([this](const QString& m, const QString& t, const QString& p, bool, bool refresh) {
            {
                QMutexLocker l(&mutex);
                logons << QStringList{m, t, p}.join(QLatin1Char(' '));
            }
            TradeManager_CurrentTraderInfoVO r = trader(m, t);
            store()->setLogonTrader(r);
            if (refresh) store()->setCurrentTraderInfo(r);
            TraderLogonOutcome out;
            out.islogonSuccess = true;
            out.traderID = t;
            return out;
        });
        server.setHandler([this](const test::RecordedRequest& r) {
            const QString protocol = test::protocolOf(r);
            if (protocol == QLatin1String("check_user")) return test::reply(test::coded("check_user", 0));
            const QString user = test::element(r, "U");
            {
                std::unique_lock<std::mutex> gate(gateMutex);
                ++arrived;
                gateChanged.notify_all();
                gateChanged.wait(gate, [&] { return !holding; });
            }
            QMutexLocker l(&mutex);
            if (failing.contains(user)) return test::reply(test::coded("asset_data_query", -3, "no"));
            const auto amounts = funds.value(user);
            return test::reply(test::coded("asset_data_query", 0, "",
                                           "<TC>" + amounts[0] + "</TC><CUF>1</CUF><TPL>" + amounts[1] + "</TPL><TPM>" +
                                               amounts[2] + "</TPM>"));
        });
        funds.insert(QStringLiteral("T0001"), {"500", "0", "0"});
        funds.insert(QStringLiteral("T0002"), {"1000", "100", "500"});
        funds.insert(QStringLiteral("T0003"), {"2000", "-50", "1000"});
    }
    void TearDown() override
    {
        if (page) page->stopCountdown();
        test::LogonScreensFixture::TearDown();
    }
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }
    TradeManager_CurrentTraderInfoVO trader(const QString& market, const QString& id)
    {
        TradeManager_CurrentTraderInfoVO r;
        r.marketID = market;
        r.traderID = id;
        r.memberID = QStringLiteral("M9");
        r.sessionID = QStringLiteral("S-") + id;
        r.entranceTradeModelID = QStringLiteral("4");
        r.entranceModelID = QStringLiteral("16");
        r.entranceTradeServerURL = server.url(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"));
        return r;
    }
    // The page as the facade gives it, pushed over a root screen.
    TradeManager_MyFundVC* openPage()
    {
        if (!window) show(new ViewController);
        ViewController* screen = TradeManagerCommunicate().gotoMyFundView();
        page = qobject_cast<TradeManager_MyFundVC*>(screen);
        EXPECT_NE(page, nullptr);
        nav->pushViewController(screen, false);
        test::settle();
        return page;
    }
    void closePage()
    {
        page->stopCountdown();
        nav->popViewController(false);
        test::settle();
    }
    static bool fundFileExists()
    {
        return QFileInfo::exists(TradeManager_WriteToFile::fundFilePath(store()->userName));
    }
    static void waitForAlert()
    {
        ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    }
    QStringList rowsShown() const
    {
        QStringList rows;
        for (const auto& item : page->dataArray)
            rows << QStringLiteral("%1 %2 %3").arg(item->tradeID, QString::number(item->currentCapital),
                                                    item->isJoinFund ? QStringLiteral("joined") : QStringLiteral("left"));
        return rows;
    }
    QStringList totalsShown() const
    {
        return {page->totalCurrentCapital->text(), page->allProfit->text(), page->profitLossRatio->text()};
    }
    // A refresh through the button, ended by its one alert (pressed).
    QString refreshOnce()
    {
        page->refreshBtnClick();
        waitForAlert();
        const QString message = alertMessage();
        EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
        closeAlerts();
        return message;
    }
    void bindThird()
    {
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = QStringLiteral("3086");
        b->traderID = QStringLiteral("T0001");
        b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QStringLiteral("pw1"),
                                                                          QStringLiteral("123456"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
    }

    std::shared_ptr<ManualClock> clock;
    test::FakeHttpServer server;
    QMutex mutex;
    QStringList logons;
    QSet<QString> failing;
    QMap<QString, QList<QByteArray>> funds;   // TC, TPL, TPM by trader
    // While holding, fund queries wait at the server until released.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool holding = false;
    int arrived = 0;
    void releaseHeld()
    {
        std::lock_guard<std::mutex> gate(gateMutex);
        holding = false;
        gateChanged.notify_all();
    }
    QPointer<TradeManager_MyFundVC> page;
};

TEST_F(FundsPageTest, TotalsOverTheJoinedTraders)
{
    const auto item = [](double capital, double profit, double held, bool joined) {
        auto i = std::make_shared<TradeManager_FundItemVO>();
        i->currentCapital = capital;
        i->allProfit = profit;
        i->holdfunds = held;
        i->isJoinFund = joined;
        return i;
    };
    const struct {
        const char* what;
        FundItems items;
        QStringList texts;   // capital, profit, ratio
    } rows[] = {
        {"none joined", {{"a", item(1000, 100, 500, false)}}, {"--", "--", "--"}},
        {"the ratio of the totals, not of the ratios",
         {{"a", item(1000, 100, 500, true)}, {"b", item(2000, -50, 1000, true)}}, {"3000.00", "50.00", "3.33%"}},
        {"a left trader does not count",
         {{"a", item(1000, 100, 500, true)}, {"b", item(2000, -50, 1000, false)}}, {"1000.00", "100.00", "20.00%"}},
        {"nothing held gives a ratio of 0", {{"a", item(10, 35, 0, true)}}, {"10.00", "35.00", "0.00%"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const FundTotals t = fundTotals(row.items);
        EXPECT_EQ((QStringList{t.currentCapitalText, t.allProfitText, t.profitLossRatioText}), row.texts);
    }
}

TEST_F(FundsPageTest, FirstOpeningWithBindingRefreshesAndKeepsTheList)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    EXPECT_FALSE(fundFileExists());
    openPage();
    waitForAlert();
    EXPECT_EQ(alertMessage(), QStringLiteral("资金同步成功"));
    // Logged on with the stored passwords, without changing the current trader.
    EXPECT_EQ(logons, (QStringList{QStringLiteral("3087 T0002 pw2"), QStringLiteral("3088 T0003 pw,3")}));
    EXPECT_TRUE(store()->currentTraderInfo()->traderID.isEmpty());
    EXPECT_EQ(rowsShown(), (QStringList{QStringLiteral("T0002 1000 joined"), QStringLiteral("T0003 2000 joined")}));
    EXPECT_EQ(totalsShown(), (QStringList{QStringLiteral("3000.00"), QStringLiteral("50.00"), QStringLiteral("3.33%")}));
    EXPECT_TRUE(fundFileExists());
    closeAlerts();
    closePage();

    // The next opening shows the stored list at once and asks no server.
    const int asked = server.requestCount();
    openPage();
    EXPECT_EQ(rowsShown().size(), 2);
    EXPECT_EQ(server.requestCount(), asked);
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}

// The totals under the header read on their ground: the profit's red (or green) is not
// drawn on the header's red.
TEST_F(FundsPageTest, TotalsReadOnTheirGround)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    openPage();
    waitForAlert();
    closeAlerts();
    ASSERT_EQ(totalsShown(), (QStringList{QStringLiteral("3000.00"), QStringLiteral("50.00"), QStringLiteral("3.33%")}));
    for (Label* l : {page->totalCurrentCapital, page->allProfit, page->profitLossRatio})
        EXPECT_GE(test::contrastRatio(l->textColor(), test::groundOf(l)), 2.5) << l->text().toStdString();
    closePage();
}

TEST_F(FundsPageTest, WithoutTheProtectionPasswordTheKeyboardComesFirst)
{
    writeBound();
    openPage();
    auto* keyboard = qobject_cast<TradeManager_BindingPWKeyboardVC*>(window->rootViewController()->topPresentedViewController());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->bindingTraderVO->traderID, QStringLiteral("T0002"));
    EXPECT_TRUE(logons.isEmpty());
    for (QChar c : QStringLiteral("123456")) keyboard->bindingPWTF()->insertText(QString(c));
    waitForAlert();
    EXPECT_EQ(alertMessage(), QStringLiteral("资金同步成功"));
    EXPECT_EQ(rowsShown().size(), 2);
}

TEST_F(FundsPageTest, CountdownFollowsTheStoredRefreshTimeAcrossReopening)
{
    writeBound();
    TradeManager_WriteToFile::setFundItemsArray({});
    TraderManager_NSUserDefaultTools::setLastRefreshTime(clock->now().addSecs(-15));
    openPage();
    ASSERT_TRUE(clock->waitForSleepers(1));
    test::settle();
    EXPECT_EQ(page->refreshLabel->text(), QStringLiteral("剩余:45秒"));
    EXPECT_FALSE(page->refreshBtn->isEnabled());
    EXPECT_EQ(page->refreshBtnWidth, 80);
    clock->advance(1000);
    ASSERT_TRUE(test::pumpUntil([&] { return page->refreshLabel->text() == QStringLiteral("剩余:44秒"); }));
    closePage();

    // Reopened 40 seconds on: the minute is counted from the stored time.
    clock->advance(40000);
    openPage();
    ASSERT_TRUE(clock->waitForSleepers(1));
    ASSERT_TRUE(test::pumpUntil([&] { return page->refreshLabel->text() == QStringLiteral("剩余:04秒"); }));
    for (const char* next : {"剩余:03秒", "剩余:02秒", "剩余:01秒", "同步"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(1000);
        ASSERT_TRUE(test::pumpUntil([&] { return page->refreshLabel->text() == QString::fromUtf8(next); }));
    }
    EXPECT_TRUE(page->refreshBtn->isEnabled());
    EXPECT_EQ(page->refreshBtnWidth, 46);
}

TEST_F(FundsPageTest, JoiningAndLeavingChangeOnlyTheTotals)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    openPage();
    waitForAlert();
    closeAlerts();
    const int asked = server.requestCount();
    page->buttonJoinFundClick(1);
    EXPECT_EQ(totalsShown(), (QStringList{QStringLiteral("1000.00"), QStringLiteral("100.00"), QStringLiteral("20.00%")}));
    page->buttonJoinFundClick(0);
    EXPECT_EQ(totalsShown(), (QStringList{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));
    page->buttonJoinFundClick(1);
    EXPECT_EQ(totalsShown()[0], QStringLiteral("2000.00"));
    EXPECT_EQ(server.requestCount(), asked);
    // The choice is kept in the file when the page goes.
    closePage();
    const auto kept = TradeManager_WriteToFile::getFundItemsDic();
    EXPECT_FALSE(kept.value(QStringLiteral("3087+T0002"))->isJoinFund);
    EXPECT_TRUE(kept.value(QStringLiteral("3088+T0003"))->isJoinFund);
}

TEST_F(FundsPageTest, FailingTraderInTheMiddleKeepsThePreviousListAndFile)
{
    writeBound();
    bindThird();
    store()->setBindingPassword(QStringLiteral("123456"));
    openPage();
    waitForAlert();
    closeAlerts();
    const QStringList before = rowsShown();
    ASSERT_EQ(before.size(), 3);
    funds[QStringLiteral("T0002")] = {"9999", "1", "1"};
    failing.insert(QStringLiteral("T0003"));
    const int assetQueries = static_cast<int>(test::requestsOf(server, "asset_data_query").size());
    EXPECT_EQ(refreshOnce(), QStringLiteral("资金同步失败，请稍后再试"));
    // It stopped at the failing trader: the third was not asked.
    EXPECT_EQ(test::requestsOf(server, "asset_data_query").size(), assetQueries + 2);
    EXPECT_EQ(rowsShown(), before);
    EXPECT_EQ(TradeManager_WriteToFile::getFundItemsDic().value(QStringLiteral("3087+T0002"))->currentCapital, 1000);
}

TEST_F(FundsPageTest, JoinChoicesSurviveARefreshAndNewTradersAreJoined)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    openPage();
    waitForAlert();
    closeAlerts();
    page->buttonJoinFundClick(0);
    bindThird();
    EXPECT_EQ(refreshOnce(), QStringLiteral("资金同步成功"));
    EXPECT_EQ(rowsShown(), (QStringList{QStringLiteral("T0002 1000 left"), QStringLiteral("T0003 2000 joined"),
                                        QStringLiteral("T0001 500 joined")}));
    // The already logged-on traders were checked, not logged on again.
    EXPECT_EQ(logons.size(), 3);
    EXPECT_EQ(test::requestsOf(server, "check_user").size(), 2);
}

// Leaving the page while its refresh waits for a fund query costs the GUI thread nothing,
// even when the worker that is handed the refresh runs first; the refresh's late end then
// finds no page and shows nothing.
TEST_F(FundsPageTest, LeavingDuringARefreshDoesNotWaitForIt)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    holding = true;
    test::WorkerFirstRetire workerFirst;
    openPage();
    {
        std::unique_lock<std::mutex> gate(gateMutex);
        ASSERT_TRUE(gateChanged.wait_for(gate, std::chrono::seconds(10), [&] { return arrived > 0; }));
    }
    EXPECT_TRUE(workerFirst.returnsWhileHeld(
        [&] {
            closePage();
            ASSERT_TRUE(test::pumpUntil([&] { return !page; }));
        },
        [&] { releaseHeld(); }))
        << "the GUI thread waited for the refresh";
    EXPECT_EQ(workerFirst.handedOver(), 1);
    ASSERT_TRUE(workerFirst.waitForBlocks());
    test::settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}

TEST_F(FundsPageTest, LeavingAfterUnbindingAllDeletesTheFundFile)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    openPage();
    waitForAlert();
    closeAlerts();
    ASSERT_TRUE(fundFileExists());
    TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    closePage();
    EXPECT_FALSE(fundFileExists());

    // Without binding the page shows the way to binding and keeps no file.
    openPage();
    EXPECT_TRUE(page->backgroundView->isVisible());
    page->bindingTradeBtnClick();
    test::settle();
    EXPECT_EQ(topClass(), QStringLiteral("qorv::TradeManager_BindingIntroduceVC"));
}

} // namespace
