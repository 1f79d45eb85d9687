// The react M6 spot market against the built demo exchange, walked as a trader walks it:
// the demo trader logs on at the react servlet, the card opens the main frame on the
// repurchasable board, a commodity is starred, the board switches to detail, a market
// delisting goes through and the open hands of its side fall, a limit delisting is
// accepted, the immediate listings follow the spot poller, and the listing detail opens in
// both modes.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class ReactM6DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        ASSERT_TRUE(demo.start());
        ReactM6Trade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/react-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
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
        ReactM6Trade().logout();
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
        t.marketID = QStringLiteral("61");
        t.marketName = QStringLiteral("现货交易");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        return t;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    static qint64 openHands(const QString& commodityID, bool buy)
    {
        const auto memory = ReactM6_MemoryData::GetInstance();
        return ReactM6Spot::openHands(memory->quotationOf(commodityID).get(), buy);
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(ReactM6DemoWalkTest, BoardFavouritesDelistingsListingsAndDetails)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ReactM6Trade entry;
    auto* main = qobject_cast<ReactM6_MainViewController*>(entry.gotoMainTradeViewByTradeVO(*trader, 0, url, &host));
    ASSERT_NE(main, nullptr) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(main);
    window->setRootViewController(nav);
    settle();
    auto* board = qobject_cast<ReactM6_RepurchaseVC*>(main->tabs()->pageController(0));
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->dataArray().isEmpty());
    const QString first = board->dataArray().first()->commodityID;

    // Starred, stored for this trader and market.
    board->jiazixuanButtonCilck(board->cell(0)->addBundle());
    EXPECT_EQ(ReactM6_NSUserDefaultsTools::favourites(QStringLiteral("demo001"), QStringLiteral("61")), QStringList{first});
    // The frame's toggle turns the board to detail.
    const bool wasDetail = board->isdetil();
    main->moreDetilOrlist();
    EXPECT_NE(board->isdetil(), wasDetail);
    if (!board->isdetil()) main->moreDetilOrlist();
    ASSERT_TRUE(board->isdetil());

    // The quotation brings the open hands.
    ASSERT_TRUE(pumpUntil([&] { return openHands(first, true) > 2; }, 15000)) << alerts().join(u' ').toStdString();

    // Market delisting of two hands on the buy side, sent at once.
    board->shijiaZhaiPai(0);
    auto* market = qobject_cast<ReactM6_SJZPViewController*>(board->presentedViewController());
    ASSERT_NE(market, nullptr);
    settle();
    market->hands()->setText(QStringLiteral("2"));
    // The demo's quotes move quickly: the widest price difference the commodity allows.
    market->btnAllowMassage();
    market->txMaxDiffer()->setText(QStringLiteral("10"));
    market->oneOrderButton()->click();
    const qint64 before = openHands(first, true);
    const int minute = QTime::currentTime().minute();
    const QString success = reactM6Profile().module.bundle().localizedString(QStringLiteral("tradeSJZDSuccess"));
    // The demo's quotes can outrun even that difference: such a refusal is tried again.
    const QString moved = QStringLiteral("行情已变化，超出允许点差");
    for (int attempt = 0; attempt < 8; ++attempt) {
        market->btnBuyClick();
        ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
        if (alerts() != QStringList{moved}) break;
        AlertController::topAlert()->pressAction(0);
        settle();
        pumpFor(800);
    }
    ASSERT_EQ(alerts(), QStringList{success});
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(board->presentedViewController(), nullptr);
    // The open hands of the side fall by what was taken, on the board's row too (the
    // exchange lists them again each minute).
    const QString fallen = QString::number(before - 2);
    ASSERT_TRUE(pumpUntil([&] { return board->cell(0)->lastCount()->text() == fallen || QTime::currentTime().minute() != minute; }, 5000))
        << board->cell(0)->lastCount()->text().toStdString();

    // Limit delisting: a sell at the lower band edge, two hands.
    board->zhijiaZhaiPai(1);
    auto* limit = qobject_cast<ReactM6_ZJZPViewController*>(board->presentedViewController());
    ASSERT_NE(limit, nullptr);
    settle();
    const QString edge = limit->label_sellPrice()->text().mid(1);
    ASSERT_FALSE(edge.isEmpty());
    limit->tf_price()->setText(edge);
    limit->priceValueChange();
    limit->hands()->setText(QStringLiteral("1"));
    if (!limit->theEffective()->isReadOnly()) limit->theEffective()->setText(QStringLiteral("1"));
    limit->btnClick(ReactM6_ZJZPViewController::kAtOnce);
    limit->btnClick(ReactM6_ZJZPViewController::kSubmit);
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
    ASSERT_EQ(alerts(), QStringList{reactM6Profile().module.bundle().localizedString(QStringLiteral("orderSuccess"))});
    AlertController::topAlert()->pressAction(0);
    settle();

    // The repurchasable detail of the buy row.
    board->guapaiXiangQing(0);
    settle();
    auto* repurchase = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_NE(repurchase, nullptr);
    EXPECT_TRUE(repurchase->isRepurchase());
    EXPECT_EQ(repurchase->label(QStringLiteral("commodityID"))->text(), first);
    nav->popViewController(false);
    settle();

    // The immediate listings follow the spot poller; a listing opens its detail.
    auto* listings = qobject_cast<ReactM6_ExpireVC*>(main->tabs()->pageController(1));
    ASSERT_NE(listings, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return listings->dataArray() && !listings->dataArray()->isEmpty(); }, 25000))
        << alerts().join(u' ').toStdString();
    const auto listing = listings->dataArray()->first();
    listings->guapaiXiangqingClick(0);
    settle();
    auto* immediate = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_NE(immediate, nullptr);
    EXPECT_FALSE(immediate->isRepurchase());
    EXPECT_EQ(immediate->label(QStringLiteral("commodityID"))->text(), listing->commodityID);
    EXPECT_EQ(immediate->label(QStringLiteral("tradeTime"))->text(), QStringLiteral("-"));
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
