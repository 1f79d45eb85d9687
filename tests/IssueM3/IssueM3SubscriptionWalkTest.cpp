// The issue M3 module's subscription container against the built demo exchange serving an
// M3 market, walked as a trader walks it: demo001 subscribes to an issue and finds the
// application and its deal in the date-range lists, takes up a placement and finds it in
// the placement history.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueM3SubscriptionWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start();
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        IssueTrade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        IssueTrade().logout();
        RetiredThreads::reapAll();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    std::optional<TraderVO> logon()
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = transport.sendSync<LogonRepVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("千瓦演示交易中心");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        t.tradeModelID = QStringLiteral("1");
        t.modelID = QStringLiteral("1");
        return t;
    }
    static QString text(const char* key) { return issueM3Profile().module.bundle().localizedString(QLatin1String(key)); }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Waits for the alert, answers its first button; its message.
    static QString answer()
    {
        if (!pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000)) return QString();
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(0);
        settle();
        return message;
    }
    // Opens the menu's row and answers the list it pushes.
    template <typename Screen>
    Screen* openQuery(Issue_QueryEnquiryViewController* menu, IndexPath row)
    {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), row);
        settle();
        return qobject_cast<Screen*>(nav->topViewController());
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    IssueTrade entry;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace

TEST_F(IssueM3SubscriptionWalkTest, SubscribesTakesUpAPlacementAndFindsBothInTheLists)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    ViewController* screen = runOnWorker([&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 5, url, &host); });
    auto* container = qobject_cast<Issue_QueryMainViewController*>(screen);
    ASSERT_TRUE(container) << alerts().join(u' ').toStdString();
    nav = new NavigationController(screen);
    window->setRootViewController(nav);
    settle();

    // Subscribe: the list of issues, the form with the issue's terms, the checks, the
    // re-check and the confirmation.
    auto* issues = qobject_cast<Issue_IssueCommodityVC*>(container->pageController(0));
    ASSERT_TRUE(issues);
    ASSERT_TRUE(pumpUntil([&] { return issues->dataArray().size() == 2; }, 10000)) << alerts().join(u' ').toStdString();
    const QString issueID = issues->dataArray().first()->commodityID;
    issues->btnClickHandle(0);
    settle();
    auto* form = qobject_cast<Issue_IssueOrderVC*>(nav->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(pumpUntil([&] { return !form->maxAbleQuantityLabel->text().isEmpty(); }, 10000));
    EXPECT_EQ(form->commodityLabel->text(), issueID);
    form->issueQuantityTF->setText(QStringLiteral("25"));
    form->btnSubmitClick();
    EXPECT_EQ(answer(), text("txIssueOrderQuantityIszhengshubei"));
    form->issueQuantityTF->setText(QStringLiteral("30"));
    form->btnSubmitClick();
    EXPECT_EQ(answer(), text("issue_order_isOK"));
    EXPECT_EQ(answer(), text("issueOrderQuantitySuccess"));
    EXPECT_EQ(nav->topViewController(), container) << "the form went back";

    // The application and its deal in the date-range lists, today to today.
    container->getChildVC(2);
    settle();
    auto* menu = qobject_cast<Issue_QueryEnquiryViewController*>(container->pageController(2));
    ASSERT_TRUE(menu);
    auto* orders = openQuery<Issue_IssueOrderQueryVC>(menu, {0, 0});
    ASSERT_TRUE(orders);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 1; }, 10000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("commodityID")), issueID);
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("quantity")), QStringLiteral("30"));
    nav->popViewController(false);
    settle();
    auto* deals = openQuery<Issue_IssueTradeQueryVC>(menu, {0, 1});
    ASSERT_TRUE(deals);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(deals->cardList()->rows().first().text(QStringLiteral("quantity")), QStringLiteral("30"));
    nav->popViewController(false);
    settle();

    // Take up half the open placement; the list asks again behind the success alert.
    container->getChildVC(1);
    settle();
    auto* placements = qobject_cast<Issue_ReissueCommodityVC*>(container->pageController(1));
    ASSERT_TRUE(placements);
    ASSERT_TRUE(pumpUntil([&] { return placements->dataArray().size() == 3; }, 10000));
    placements->cardList()->buttonShowLongCellClick(0);
    placements->peishouButtonCilck(0);
    settle();
    auto* sure = qobject_cast<Issue_ReissueCommoditySureVC*>(nav->topViewController());
    ASSERT_TRUE(sure);
    sure->quantityTF->setText(QStringLiteral("150"));
    EXPECT_EQ(sure->labelPrice->text(), QStringLiteral("3000.00"));
    EXPECT_EQ(sure->labelFee->text(), QStringLiteral("15.00"));
    sure->btnSubReissueMakeSureClick();
    EXPECT_EQ(answer(), text("reissue_issue_isOK"));
    EXPECT_EQ(answer(), text("issuebudayuzuidaSuccess"));
    EXPECT_EQ(nav->topViewController(), container);
    ASSERT_TRUE(pumpUntil([&] {
        return placements->cardList()->rows().size() == 3 &&
               placements->cardList()->rows().first().text(QStringLiteral("reissueType")) == text("reissueType1");
    }, 10000));
    // Taken up: a second take-up of the row is refused before any screen opens.
    placements->peishouButtonCilck(0);
    EXPECT_EQ(answer(), text("commodityIsReissue"));
    EXPECT_EQ(nav->topViewController(), container);

    // The take-up in the placement history of today.
    container->getChildVC(2);
    settle();
    auto* history = openQuery<Issue_HReissueCommodityVC>(menu, {1, 0});
    ASSERT_TRUE(history);
    ASSERT_TRUE(pumpUntil([&] { return history->dataArray().size() == 1; }, 10000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(history->cardList()->rows().first().text(QStringLiteral("commodityID")), QStringLiteral("110001"));
    EXPECT_EQ(history->cardList()->rows().first().text(QStringLiteral("reissueQTY")), QStringLiteral("150"));
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
