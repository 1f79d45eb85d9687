// The trader on the quotation tab with a time-bargain quick order panel (or its account
// picker) of a session in which no module screen was opened, when the centre restarts and
// forgets the session: no module polls that would meet the loss, so trade management's
// session check is what finds it. One logon-again alert rises from the check, the panel
// and the picker go with it, and nothing more is sent on the ended session. An order that
// went out before the check came round is refused with a re-logon code and leads to the
// same one alert, not to a message with no way on.
#include "ShellFixture.h"

#include "FrameworkInterface/HandOffRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TextField.h"
#include "support/ProtocolServlet.h"
#include "support/StepClock.h"

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kMarket = QStringLiteral("3086");
const QString kServlet = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
const QString kLost = QStringLiteral("会话已失效，请重新登录");
constexpr qint64 kLostCode = -301100000101;   // the check's and the order's answer once forgotten

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class QuickPanelLostSessionTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Clock::setCurrent(clock);
        TradeManagerCommunicate::registerScreens();
        TimebargainM6_TradeInterface::registerScreens();
        servlet.script(t("check_user"), {protocolResult(t("check_user"), 0)});
        servlet.script(t("commodity_query"),
                       {protocolReply(t("commodity_query"),
                                      t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST>"
                                        "<REC><COI>Q1</COI><CON>黄金</CON><SPU>20.00</SPU><SPD>5.00</SPD><MPM>0.05</MPM>"
                                        "<TP>0</TP></REC></RESULTLIST>"))});
        servlet.script(t("commodity_data_query"),
                       {protocolReply(t("commodity_data_query"),
                                      t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
                                        "<COI>Q1</COI><LAST>12.32</LAST><BSL><BS><BQ>1</BQ><BP>12.30</BP><SQ>1</SQ>"
                                        "<SP>12.35</SP></BS></BSL></REC></RESULTLIST>"))});
        servlet.script(t("query_buyorsell_quantity"),
                       {protocolResult(t("query_buyorsell_quantity"), 0, QString(), t("<Q>10</Q>"))});
        servlet.script(t("directfirm_commodity_query"),
                       {protocolReply(t("directfirm_commodity_query"),
                                      t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                        "<REC><COI>Q9</COI></REC></RESULTLIST>"))});
        servlet.script(t("order"), {protocolResult(t("order"), kLostCode, kLost)});

        TradeManagerStartVO start;
        auto market = std::make_shared<MarketVO>();
        market->marketID = kMarket;
        market->marketName = t("千瓦演示交易中心");
        market->isM6 = QStringLiteral("Y");
        start.allMarketInfoArray = {market};
        start.userName = QStringLiteral("walker");
        start.tradeManagerIndex = 2;
        facade = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(start, nullptr);

        // The quotation tab's commodity screen, where the panel lies and the picker rises.
        window = new MainWindow;
        quotationScreen = new ViewController;
        window->setRootViewController(quotationScreen);
        window->resize(390, 844);
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override
    {
        TradeManager_MemoryData::getInstance()->stopThreads();
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        AlertController::dismissPresentedAlerts();
        settle();
        TimebargainM6_TradeInterface().logout();
        delete window.data();
        delete TradeManager_MemoryData::getInstance()->logonRootNav.data();
        facade.reset();
        TradeManager_MemoryData::dispose();
        settle();
        Clock::setCurrent(nullptr);
        ShellTest::TearDown();
    }

    // A trader logged on through the time-bargain entrance of the market, with its session.
    void loggedOn(const char* traderID, const char* session, bool current)
    {
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kMarket;
        trader.traderID = t(traderID);
        trader.memberID = QStringLiteral("M1");
        trader.sessionID = t(session);
        trader.entranceTradeModelID = QStringLiteral("4");
        trader.entranceModelID = QStringLiteral("4");
        trader.entranceTradeServerURL = servlet.url(kServlet);
        trader.tradeServerDic.insert(QStringLiteral("4"), servlet.url(kServlet));
        trader.retMessage = QStringLiteral("");
        auto store = TradeManager_MemoryData::getInstance();
        store->setLogonTrader(trader);
        if (current) store->setCurrentTraderInfo(trader);
    }
    // The detail's flash buy: trade management's quick dispatch, the panel handed to the
    // quotation screen as the detail embeds it.
    void flashBuy()
    {
        TradeVO trade;
        trade.marketID = kMarket;
        trade.tradeModeID = QStringLiteral("4");
        trade.commodityID = QStringLiteral("Q1");
        trade.buyOrSell = 0;
        QPointer<ViewController> host(quotationScreen);
        facade->getQuickTradeViewByTradeVO(trade, [this, host](ViewController* view) {
            if (!host) {
                delete view;
                return;
            }
            host->addChildViewController(view);
            view->setParent(host);
            view->setGeometry(0, 500, 390, M6Trade_QuickOrderVC::kHeight);
            view->show();
            panel = qobject_cast<M6Trade_QuickOrderVC*>(view);
        });
    }
    // The panel as the trader meets it: its start requests answered.
    bool panelReady()
    {
        return pumpUntil([&] {
            return panel && panel->rec() && panel->priceTF()->text() == t("12.35") && panel->canTradeLabel()->text() == t("10");
        }, 15000);
    }
    // The session check running on the test clock, its first pass (session good) done.
    bool sessionCheckWatching()
    {
        const int before = servlet.count(t("check_user"));
        TradeManager_MemoryData::getInstance()->initData();
        return pumpUntil([&] { return servlet.count(t("check_user")) > before && clock->sleepers() >= 1; }, 10000);
    }
    // The centre restarts: the session it issued is forgotten.
    void restartTheCentre()
    {
        servlet.script(t("check_user"), {protocolResult(t("check_user"), kLostCode, kLost)});
        sentBeforeRestart = servlet.sent().size();
    }
    QList<QPair<QString, QString>> sentSinceRestart() const { return servlet.sent().mid(sentBeforeRestart); }
    static QStringList protocols(const QList<QPair<QString, QString>>& sent)
    {
        QStringList out;
        for (const auto& s : sent) out << s.second;
        return out;
    }
    static bool isLogonAgainAlert(AlertController* alert)
    {
        const QString logonAgain = Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("logonAgain"));
        return alert && alert->displayedActionTitles().contains(logonAgain);
    }
    static QString shownAlerts()
    {
        QStringList out;
        for (AlertController* a : AlertController::presentedAlerts()) out << a->message();
        return out.join(QLatin1Char('|'));
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        ViewController* top = quotationScreen->topPresentedViewController();
        if (auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(top)) return card;
        return panel ? qobject_cast<UtilTradeOrderAlertViewController*>(panel->presentedViewController()) : nullptr;
    }

    ProtocolServlet servlet;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    std::shared_ptr<TradeManagerCommunicate> facade;
    QPointer<MainWindow> window;
    QPointer<ViewController> quotationScreen;
    QPointer<M6Trade_QuickOrderVC> panel;
    qsizetype sentBeforeRestart = 0;
};

// The panel lies under the quotation with its order confirmation open when the check finds
// the session gone: one logon-again alert, the card and the panel close, nothing more goes
// out on the ended session.
TEST_F(QuickPanelLostSessionTest, TheSessionCheckClosesThePanelUnderOneLogonAgainAlert)
{
    loggedOn("demo001", "S1", true);
    flashBuy();
    ASSERT_TRUE(panelReady()) << shownAlerts().toStdString();
    ASSERT_TRUE(sessionCheckWatching());
    panel->quantityTF()->setText(QStringLiteral("2"));
    panel->submitBtnClicked();
    settle();
    QPointer<UtilTradeOrderAlertViewController> card = confirmation();
    ASSERT_TRUE(card) << "the order waits for the trader's confirmation";

    restartTheCentre();
    clock->advance(TradeManager_CheckTradeLogonThread::kPeriodMs);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000))
        << "the session check's period passed without an alert";
    settle();

    EXPECT_EQ(shownAlerts().toStdString(), kLost.toStdString()) << "one alert";
    EXPECT_TRUE(isLogonAgainAlert(AlertController::topAlert()));
    EXPECT_TRUE(panel.isNull()) << "the panel of the ended session is gone";
    EXPECT_TRUE(card.isNull() || !card->presentingViewController()) << "its confirmation went with it";
    EXPECT_EQ(protocols(sentSinceRestart()), QStringList{t("check_user")}) << "only the check that found the loss";
    EXPECT_EQ(servlet.count(t("order")), 0);
}

// Several traders fit the market: the picker is up when the check finds the current
// trader's session gone. It closes with the alert; no trader was picked, so nothing asks
// the server again and no second alert rises.
TEST_F(QuickPanelLostSessionTest, TheSessionCheckClosesTheAccountPickerUnderOneLogonAgainAlert)
{
    loggedOn("demo002", "S2", false);
    loggedOn("demo001", "S1", true);
    flashBuy();
    settle();
    QPointer<TradeManager_QuotationAndSubscribeTraderFilterVC> picker =
        qobject_cast<TradeManager_QuotationAndSubscribeTraderFilterVC*>(quotationScreen->presentedViewController());
    ASSERT_TRUE(picker) << "the account picker is offered";
    ASSERT_TRUE(sessionCheckWatching());

    restartTheCentre();
    clock->advance(TradeManager_CheckTradeLogonThread::kPeriodMs);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    settle();

    EXPECT_EQ(shownAlerts().toStdString(), kLost.toStdString()) << "one alert";
    EXPECT_TRUE(isLogonAgainAlert(AlertController::topAlert()));
    EXPECT_TRUE(picker.isNull() || !picker->presentingViewController()) << "the picker went with the alert";
    EXPECT_TRUE(panel.isNull()) << "no panel came of it";
    EXPECT_EQ(protocols(sentSinceRestart()), QStringList{t("check_user")});
}

// The trader confirmed the order in the moments between the restart and the check: the
// centre refuses it with a re-logon code. No module session exists to end, and trade
// management raises its logon-again alert (with a way on) instead of a bare message; the
// panel goes, and the check that follows finds the trader marked and asks nothing again.
TEST_F(QuickPanelLostSessionTest, AnOrderRefusedForTheLostSessionLeadsToTheSameOneAlert)
{
    loggedOn("demo001", "S1", true);
    flashBuy();
    ASSERT_TRUE(panelReady()) << shownAlerts().toStdString();
    ASSERT_TRUE(sessionCheckWatching());
    restartTheCentre();

    panel->quantityTF()->setText(QStringLiteral("2"));
    panel->submitBtnClicked();
    settle();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    settle();
    EXPECT_EQ(servlet.count(t("order")), 1);
    EXPECT_EQ(shownAlerts().toStdString(), kLost.toStdString());
    EXPECT_TRUE(isLogonAgainAlert(AlertController::topAlert())) << "a way on, not a bare message";
    EXPECT_TRUE(panel.isNull());

    const int checks = servlet.count(t("check_user"));
    ASSERT_TRUE(clock->step(TradeManager_CheckTradeLogonThread::kPeriodMs)) << "the check keeps its period";
    settle();
    EXPECT_EQ(servlet.count(t("check_user")), checks) << "the marked session is not asked about again";
    EXPECT_EQ(shownAlerts().toStdString(), kLost.toStdString()) << "still one alert";
    EXPECT_EQ(servlet.count(t("order")), 1);
}

} // namespace
