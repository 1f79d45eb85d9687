// The react M6 spot market against the built demo exchange, walked as a trader walks it:
// the demo trader logs on at the react servlet, the card opens the main frame on the
// repurchasable board, a commodity is starred, the board switches to detail, a market
// delisting goes through and the open hands of its side fall, a limit delisting is
// accepted, the immediate listings follow the spot poller, and the listing detail opens in
// both modes.
#include "HttpTrade/ReplyFigure.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "ReactM6/ReactM6_TradingRules.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/TableView.h"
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
#include "support/WorkerDoor.h"

namespace qorv::test {

// The demo exchange's control request that moves a delivery application to waiting for
// payment.
class DemoDeliveryAdvanceRequestVO : public RequestVO {
    QORV_RECORD(DemoDeliveryAdvanceRequestVO, RequestVO)
    QORV_ACTION("demo_delivery_advance", ReactM6_PaymentResponseVO)
public:
    QString userID, number;
};
QORV_FIELDS(DemoDeliveryAdvanceRequestVO, QORV_S("U", userID), QORV_S("DN", number))

} // namespace qorv::test

using namespace qorv;
using namespace qorv::test;

namespace {

class ReactM6DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        ASSERT_TRUE(demo.start(50, demoArguments()));
        ReactM6Trade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/react-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    // The switches the demo exchange is started with.
    virtual QStringList demoArguments() const { return {}; }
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
        const auto reply = runOnWorker([&] { return transport.sendSync<LogonRepVO>(&request); });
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
    // The confirmation card on top, confirmed.
    void confirmCard()
    {
        auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(window->topViewController());
        ASSERT_NE(card, nullptr) << alerts().join(u' ').toStdString();
        card->okbuttonCilck();
    }
    // The one alert shown once a reply came, pressed away.
    void expectAlert(const QString& text)
    {
        ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
        EXPECT_EQ(alerts().join(u'|').toStdString(), text.toStdString());
        AlertController::topAlert()->pressAction(0);
        settle();
    }
    // Sends a market order and answers the alert that ends it; its text, or empty when none
    // came.
    QString sendAtMarket(const std::function<void()>& send)
    {
        send();
        if (!pumpUntil([&] { return !alerts().isEmpty(); }, 15000)) return QString();
        const QString shown = alerts().join(u'|');
        AlertController::topAlert()->pressAction(0);
        settle();
        return shown;
    }
    static QString text(const char* key)
    {
        return reactM6Profile().module.bundle().localizedString(QLatin1String(key));
    }
    static qint64 openHands(const QString& commodityID, bool buy)
    {
        const auto memory = ReactM6_MemoryData::GetInstance();
        return ReactM6Spot::openHands(memory->quotationOf(commodityID).get(), buy);
    }

    // The demo trader logs on and the card opens the main frame in a navigation stack.
    void openMain()
    {
        trader = logon();
        ASSERT_TRUE(trader) << "the demo trader logs on";
        main = qobject_cast<ReactM6_MainViewController*>(runOnWorker([&] { return entry.gotoMainTradeViewByTradeVO(*trader, 0, url, &host); }));
        ASSERT_NE(main, nullptr) << alerts().join(u' ').toStdString();
        nav = new NavigationController(main);
        window->setRootViewController(nav);
        settle();
    }
    // Hands of the board's first commodity bought by its market delisting.
    void buyAtMarket(ReactM6_RepurchaseVC* board, const char* hands)
    {
        board->shijiaZhaiPai(0);
        auto* market = qobject_cast<ReactM6_SJZPViewController*>(board->presentedViewController());
        ASSERT_NE(market, nullptr);
        settle();
        market->hands()->setText(QLatin1String(hands));
        market->btnAllowMassage();
        market->txMaxDiffer()->setText(QStringLiteral("10"));
        market->oneOrderButton()->click();
        ASSERT_EQ(sendAtMarket([&] { market->btnBuyClick(); }), text("tradeSJZDSuccess"));
    }
    // Two hands of the board's first commodity bought at the market; its ID.
    void buyTwoHandsAtMarket(QString* commodityID)
    {
        auto* board = qobject_cast<ReactM6_RepurchaseVC*>(main->tabs()->pageController(0));
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->dataArray().isEmpty());
        *commodityID = board->dataArray().first()->commodityID;
        ASSERT_TRUE(pumpUntil([&] { return openHands(*commodityID, true) > 2; }, 15000)) << alerts().join(u' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(buyAtMarket(board, "2"));
    }
    // The designated-close tab, shown, and the row of its first buy holding of the commodity
    // whose quantity is as given (null when none comes).
    QuoteTrade_ZDPC_HoldingCell* closeTabRow(const QString& commodityID, const std::function<bool(const QString&)>& quantity,
                                             ReactM6_ZDPC_ViewController** tab)
    {
        main->tabs()->buttonTitleClicked(2);
        settle();
        auto* close = qobject_cast<ReactM6_ZDPC_ViewController*>(main->tabs()->pageController(2));
        *tab = close;
        if (!close) return nullptr;
        QString holdingID;
        const bool found = pumpUntil(
            [&] {
                for (const auto& d : close->holdingDataArray())
                    if (d && d->commodityID == commodityID && d->side() == QuoteTradeRead::Side::Buy && quantity(d->holdingQuantity))
                        holdingID = d->holdingID;
                return !holdingID.isEmpty();
            },
            15000);
        if (!found) return nullptr;
        settle();
        for (int i = 0; i < close->holdingDataArray().size(); ++i) {
            QuoteTrade_ZDPC_HoldingCell* cell = close->holdingCell(i);
            if (cell && cell->holdingDetailsInfo() && cell->holdingDetailsInfo()->holdingID == holdingID) return cell;
        }
        return nullptr;
    }

    DemoExchangeProcess demo;
    std::optional<TraderVO> trader;
    ReactM6Trade entry;
    ReactM6_MainViewController* main = nullptr;
    NavigationController* nav = nullptr;
    QString url;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(ReactM6DemoWalkTest, BoardFavouritesDelistingsListingsAndDetails)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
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
    ASSERT_EQ(sendAtMarket([&] { market->btnBuyClick(); }), success);
    EXPECT_EQ(board->presentedViewController(), nullptr);
    // The open hands of the side fall by what was taken, on the board's row too (the
    // exchange lists them again each minute).
    const QString fallen = QString::number(before - 2);
    ASSERT_TRUE(pumpUntil([&] { return board->cell(0)->lastCount()->text() == fallen || QTime::currentTime().minute() != minute; }))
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

// The trading tabs and the query menu against the demo exchange: a holding opened by a
// market delisting is closed in part with a reverse order on the designated-close tab, a
// take-profit is set on it and withdrawn, the day's resting order is cancelled, and each
// query of the menu answers.
TEST_F(ReactM6DemoWalkTest, CloseWithReverseTakeProfitCancelAndQueries)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
    auto* board = qobject_cast<ReactM6_RepurchaseVC*>(main->tabs()->pageController(0));
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->dataArray().isEmpty());
    const QString first = board->dataArray().first()->commodityID;
    ASSERT_TRUE(pumpUntil([&] { return openHands(first, true) > 3; }, 15000)) << alerts().join(u' ').toStdString();

    // The day's resting order, cancelled on the cancel tab first: the demo's quotes walk
    // quickly and would soon cross its price and fill it.
    main->tabs()->buttonTitleClicked(3);
    settle();
    auto* cancel = qobject_cast<ReactM6_OrderCancelVC*>(main->tabs()->pageController(3));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !cancel->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    const QString orderNO = cancel->dataArray().first()->orderNO;
    settle();
    QuoteTrade_OrderCancelCell* orderCell = cancel->cell(0);
    ASSERT_NE(orderCell, nullptr);
    orderCell->orderCancelClick();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    AlertController::topAlert()->pressAction(0);
    settle();
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("cancelOrderSuccess")));
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const auto& o : cancel->dataArray())
                if (o->orderNO == orderNO) return false;
            return true;
        },
        15000));

    // Three hands opened by a market delisting.
    ASSERT_NO_FATAL_FAILURE(buyAtMarket(board, "3"));

    // The designated-close tab lists the new holding.
    main->tabs()->buttonTitleClicked(2);
    settle();
    auto* close = qobject_cast<ReactM6_ZDPC_ViewController*>(main->tabs()->pageController(2));
    ASSERT_NE(close, nullptr);
    const auto holdingsOf = [close](const QString& commodityID) {
        QList<ReactM6_ZDPC_ViewController::Detail> out;
        for (const auto& d : close->holdingDataArray())
            if (d && d->commodityID == commodityID && ReplyFigure::whole(d->holdingQuantity) > 0) out << d;
        return out;
    };
    const auto detailOf = [close](const QString& holdingID) -> ReactM6_ZDPC_ViewController::Detail {
        for (const auto& d : close->holdingDataArray())
            if (d && d->holdingID == holdingID) return d;
        return nullptr;
    };
    // The list as the tab holds it, for failure messages.
    const auto listed = [close] {
        QStringList out;
        for (const auto& d : close->holdingDataArray())
            if (d) out << d->holdingID + u':' + d->commodityID + u':' + d->isBuySell + u':' + d->holdingQuantity;
        return out.join(u' ').toStdString();
    };
    const auto cellOf = [close](const QString& holdingID) -> QuoteTrade_ZDPC_HoldingCell* {
        for (int i = 0; i < close->holdingDataArray().size(); ++i) {
            QuoteTrade_ZDPC_HoldingCell* cell = close->holdingCell(i);
            if (cell && cell->holdingDetailsInfo() && cell->holdingDetailsInfo()->holdingID == holdingID) return cell;
        }
        return nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return holdingsOf(first).size() == 1; }, 15000)) << alerts().join(u' ').toStdString();
    const auto opened = holdingsOf(first).first();
    const QString holdingID = opened->holdingID;
    const auto longHolding = opened->side();
    ASSERT_EQ(ReplyFigure::whole(opened->holdingQuantity), 3);

    // One hand closed at market, one hand reversed.
    // Each reply of the tab closes its panels (a trader opens one again): a panel is
    // opened and used without the event loop running in between.
    const auto openPanel = [&](int kind) {
        if (close->selectDic().value(holdingID) != kind) close->togglePanel(holdingID, kind);
        return cellOf(holdingID);
    };
    QuoteTrade_ZDPC_HoldingCell* cell = nullptr;
    ASSERT_EQ(sendAtMarket([&] {
                  cell = openPanel(QuoteTrade_ZDPC_HoldingCell::ClosePanel);
                  ASSERT_NE(cell, nullptr);
                  QuoteTrade_ClosePanel* panel = cell->closePanel();
                  ASSERT_NE(panel, nullptr);
                  panel->txHands()->setText(QStringLiteral("1"));
                  if (!panel->btnAllowMassageBox()->isSelected()) panel->btnAllowMassage();
                  panel->txMaxDiffer()->setText(QStringLiteral("10"));
                  if (!panel->btnDirect()->isSelected()) panel->btnOneOderClick();
                  panel->txFanHand()->setText(QStringLiteral("1"));
                  ASSERT_EQ(panel->formFailure(), QString());
                  panel->orderClick();
                  confirmCard();
              }),
              text("sjCloseSuccess") + u'\n' + text("sj_handBackOrderSuccess"));
    // Two hands left on the holding, one hand held the other way.
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto d = detailOf(holdingID);
            const auto all = holdingsOf(first);
            return d && ReplyFigure::whole(d->holdingQuantity) == 2 && all.size() == 2;
        },
        15000))
        << listed() << " queries " << close->queriesSent();
    for (const auto& d : holdingsOf(first)) {
        if (d->holdingID == holdingID) continue;
        EXPECT_NE(d->side(), longHolding) << "the reverse opens the other side";
        EXPECT_EQ(ReplyFigure::whole(d->holdingQuantity), 1);
    }

    // A take-profit far from the quote, set on the holding and withdrawn.
    cell = openPanel(QuoteTrade_ZDPC_HoldingCell::StopPanel);
    ASSERT_NE(cell, nullptr);
    QuoteTrade_StopPanel* stops = cell->stopPanel();
    ASSERT_NE(stops, nullptr);
    if (stops->btnStopLoss()->isSelected()) stops->btnStopLossClick();
    if (!stops->btnStopProfit()->isSelected()) stops->btnStopProfitClick();
    const double bound = stops->labelStopProfit()->text().toDouble();
    const double step = ReactM6_MemoryData::GetInstance()->getCommodityInfoWith(first)->priceStep();
    ASSERT_GT(bound, 0);
    ASSERT_GT(step, 0);
    const double takeProfit = longHolding ? bound + 100 * step : bound - 100 * step;
    ASSERT_GT(takeProfit, 0);
    stops->tfStopProfit()->setText(QString::number(takeProfit, 'f', 2));
    ASSERT_EQ(stops->validateFailure(), QString());
    stops->button();
    ASSERT_NO_FATAL_FAILURE(confirmCard());
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("zjorder_stopLossProfit_success")));
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto d = detailOf(holdingID);
            return d && qAbs(QuoteTradeRead::asDouble(d->stopProfit) - takeProfit) < step / 2;
        },
        15000));
    settle();
    cell = cellOf(holdingID);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->chexiaozhiying()->isVisibleTo(cell)) << "a set take-profit can be withdrawn";
    cell->chexiaozhiyingBtnClick();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), text("closeStopProfitSure"));
    AlertController::topAlert()->pressAction(0);
    settle();
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("stopLossProfitSucceed")));
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto d = detailOf(holdingID);
            return d && QuoteTradeRead::asDouble(d->stopProfit) == 0;
        },
        15000));

    // The query menu: each entry pushes its screen, which fills from the exchange.
    main->tabs()->buttonTitleClicked(4);
    settle();
    auto* menu = qobject_cast<ReactM6_EnquiryViewController*>(main->tabs()->pageController(4));
    ASSERT_NE(menu, nullptr);
    const auto open = [&](int section, int row) -> ViewController* {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), {section, row});
        settle();
        return nav->topViewController();
    };
    const auto back = [&] {
        nav->popViewController(false);
        settle();
    };
    struct Query {
        const char* name;
        int section, row;
        std::function<bool(ViewController*)> filled;
    } queries[] = {
        {"commodity", 0, 0,
         [&](ViewController* s) {
             auto* q = qobject_cast<ReactM6_QueryCommodityVC*>(s);
             return q && q->commodityInfo() && !q->label(QStringLiteral("commodityID"))->text().isEmpty();
         }},
        {"funds", 0, 1,
         [](ViewController* s) {
             auto* q = qobject_cast<ReactM6_FirmInfoVC*>(s);
             return q && !q->label(QStringLiteral("currentFL"))->text().isEmpty();
         }},
        {"deals", 1, 0,
         [](ViewController* s) {
             auto* q = qobject_cast<ReactM6_TradeQueryVC*>(s);
             return q && !q->dataArray().isEmpty();
         }},
        {"orders", 1, 1,
         [](ViewController* s) {
             auto* q = qobject_cast<ReactM6_OrderQueryVC*>(s);
             return q && !q->dataArray().isEmpty();
         }},
        {"holdings", 2, 0,
         [&](ViewController* s) {
             auto* q = qobject_cast<ReactM6_HoldingQueryVC*>(s);
             if (!q) return false;
             for (const auto& h : q->dataArray())
                 if (h && h->commodityID == first) return true;
             return false;
         }},
        {"holding details", 2, 1,
         [&](ViewController* s) {
             auto* q = qobject_cast<ReactM6_HoldingDetailsQueryVC*>(s);
             if (!q) return false;
             for (const auto& d : q->dataArray())
                 if (d && d->holdingID == holdingID) return true;
             return false;
         }},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(q.name);
        ViewController* screen = open(q.section, q.row);
        ASSERT_NE(screen, menu);
        EXPECT_TRUE(pumpUntil([&] { return q.filled(screen); }, 15000)) << alerts().join(u' ').toStdString();
        EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
        AlertController::dismissPresentedAlerts();
        back();
    }

    // The quick order screen trade management hands to quotation's commodity detail: a
    // market buy of one hand, allowed to trade in part, adds a holding.
    const qint64 heldBefore = holdingsOf(first).size();
    OneOrderVO order;
    static_cast<TraderVO&>(order) = *trader;
    order.commodityID = first;
    order.buyOrSell = 0;
    auto* quick = qobject_cast<ReactM6_OneOrderViewController*>(entry.getQuickTradeViewByTradeVO(order, url));
    ASSERT_NE(quick, nullptr);
    auto* detail = new ViewController;
    nav->pushViewController(detail, false);
    detail->addChildViewController(quick);
    quick->setParent(detail);
    quick->setGeometry(0, 300, 390, 260);
    quick->show();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return quick->info() && quick->hasPrice(); }, 15000)) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(quick->partTradeOffered());
    if (!quick->btnDirect()->isSelected()) quick->btnOneOderClick();
    quick->txHands()->setText(QStringLiteral("1"));
    if (!quick->btnAllowMassageBox()->isSelected()) quick->btnAllowMassage();
    quick->txMaxDiffer()->setText(QStringLiteral("10"));
    ASSERT_EQ(quick->formFailure(), QString());
    ASSERT_EQ(sendAtMarket([&] {
                  quick->btnSJJCorSJPCClick();
                  confirmCard();
              }),
              reactM6Profile().module.bundle().localizedString(reactM6Profile().quickSuccessKey));
    nav->popViewController(false);
    settle();
    main->tabs()->buttonTitleClicked(2);
    EXPECT_TRUE(pumpUntil([&] { return holdingsOf(first).size() == heldBefore + 1; }, 15000))
        << "the quick buy's holding is listed";
}

// The day's resting order withdrawn, then the client starts again (the module logged out,
// the trader logged on anew): the centre lists the order as withdrawn (state 5), and the
// cancel tab, which now knows of no withdrawal of its own, still leaves it out.
TEST_F(ReactM6DemoWalkTest, AWithdrawnOrderStaysOffTheCancelTabAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
    main->tabs()->buttonTitleClicked(3);
    settle();
    auto* cancel = qobject_cast<ReactM6_OrderCancelVC*>(main->tabs()->pageController(3));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !cancel->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    const QString orderNO = cancel->dataArray().first()->orderNO;
    settle();
    QuoteTrade_OrderCancelCell* orderCell = cancel->cell(0);
    ASSERT_NE(orderCell, nullptr);
    orderCell->orderCancelClick();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    AlertController::topAlert()->pressAction(0);
    settle();
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("cancelOrderSuccess")));

    // The restart.
    window->setRootViewController(new ViewController);
    settle();
    ReactM6Trade().logout();
    settle();
    ASSERT_NO_FATAL_FAILURE(openMain());
    main->tabs()->buttonTitleClicked(3);
    settle();
    cancel = qobject_cast<ReactM6_OrderCancelVC*>(main->tabs()->pageController(3));
    ASSERT_NE(cancel, nullptr);
    // The new session's answer has the order, withdrawn.
    const auto withdrawnState = [&]() -> QString {
        const auto memory = ReactM6_MemoryData::GetInstance();
        if (!memory) return QString();
        for (const auto& o : *memory->snapshot(QuoteTrade_MemoryData::kOrderArray))
            if (o && o->orderNO == orderNO) return o->orderState;
        return QString();
    };
    ASSERT_TRUE(pumpUntil([&] { return !withdrawnState().isEmpty() && !cancel->isActivityIndicatorShown(); }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(withdrawnState(), QStringLiteral("5"));
    settle();
    for (const auto& o : cancel->dataArray()) EXPECT_NE(o->orderNO, orderNO) << "no cancel for a withdrawn order";
}

// Against a centre printing its codes two digits wide ("02" for a sell), react reads each
// code by its integer value: the day's resting order still stands on the cancel tab with
// its side, its state waiting.
class ReactM6PaddedCodesWalkTest : public ReactM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--padded-codes")}; }
};

TEST_F(ReactM6PaddedCodesWalkTest, TheRestingOrderKeepsItsSideAndItsCancel)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
    main->tabs()->buttonTitleClicked(3);
    settle();
    auto* cancel = qobject_cast<ReactM6_OrderCancelVC*>(main->tabs()->pageController(3));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !cancel->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    const auto order = cancel->dataArray().first();
    EXPECT_TRUE(order->isBuySell.startsWith(u'0')) << "the demo pads the side: " << order->isBuySell.toStdString();
    EXPECT_TRUE(order->side().has_value()) << order->isBuySell.toStdString();
    EXPECT_EQ(order->orderState, QStringLiteral("01"));
}

// Delivery against the demo exchange: an immediate listing delisted with delivery as buyer
// and as seller (a receipt covering the hand), a delivery application of a holding from
// the designated-close tab, and the application list paying one application and
// withdrawing another.
TEST_F(ReactM6DemoWalkTest, DeliveryDelistingsApplicationsPaymentAndWithdrawal)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
    // A holding of two hands to apply for, bought at the market.
    QString first;
    ASSERT_NO_FATAL_FAILURE(buyTwoHandsAtMarket(&first));

    // One hand of a member's listing delisted with delivery on each side. Listings change
    // every twenty seconds: a listing is taken with a few seconds of its period left.
    auto* listings = qobject_cast<ReactM6_ExpireVC*>(main->tabs()->pageController(1));
    ASSERT_NE(listings, nullptr);
    const auto delist = [&](bool buy) {
        int row = -1;
        ASSERT_TRUE(pumpUntil(
            [&] {
                row = -1;
                if (QTime::currentTime().second() % 20 > 12 || !listings->dataArray()) return false;
                for (int i = 0; i < listings->dataArray()->size() && row < 0; ++i) {
                    const auto& l = listings->dataArray()->at(i);
                    if (l && l->side() == (buy ? QuoteTradeRead::Side::Buy : QuoteTradeRead::Side::Sell) && l->reDeListingQuantity.toLongLong() >= 1) row = i;
                }
                return row >= 0;
            },
            30000))
            << "a listing of the side";
        listings->zhaipaiJiaoshouClick(row);
        auto* screen = qobject_cast<ReactM6_GDBJSViewController*>(listings->presentedViewController());
        ASSERT_NE(screen, nullptr);
        settle();
        screen->hands()->setText(QStringLiteral("1"));
        screen->senderBillRequest();
        if (!buy) {
            // The demo's first receipt of a commodity holds one hand's goods.
            ASSERT_TRUE(pumpUntil([&] { return !screen->receiptList()->receipts().isEmpty(); }, 15000))
                << alerts().join(u' ').toStdString();
            screen->receiptList()->addbuttonClick(0);
        }
        screen->btnOneOderClick();
        screen->btnBuyClick();
        ASSERT_NO_FATAL_FAILURE(expectAlert(text("getPad_delivery_application_success")));
        EXPECT_EQ(listings->presentedViewController(), nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(delist(true));
    ASSERT_NO_FATAL_FAILURE(delist(false));

    // The holding's delivery application from its row on the designated-close tab.
    ReactM6_ZDPC_ViewController* close = nullptr;
    QuoteTrade_ZDPC_HoldingCell* row =
        closeTabRow(first, [](const QString& quantity) { return ReplyFigure::whole(quantity) == 2; }, &close);
    ASSERT_NE(row, nullptr);
    const QString holdingID = row->holdingDetailsInfo()->holdingID;
    row->extraAction()->click();
    auto* apply = qobject_cast<ReactM6_BuyApplyViewController*>(close->presentedViewController());
    ASSERT_NE(apply, nullptr);
    settle();
    apply->sendApply();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
    EXPECT_TRUE(alerts().join(u' ').contains(QStringLiteral("已受理"))) << alerts().join(u' ').toStdString();
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(close->presentedViewController(), nullptr);

    // The application list finds all three.
    main->tabs()->buttonTitleClicked(4);
    settle();
    auto* menu = qobject_cast<ReactM6_EnquiryViewController*>(main->tabs()->pageController(4));
    ASSERT_NE(menu, nullptr);
    menu->didSelectRowAtIndexPath(menu->mainListTableView(), {3, 0});
    settle();
    auto* list = qobject_cast<ReactM6_TradeApplyVC*>(nav->topViewController());
    ASSERT_NE(list, nullptr);
    const auto find = [list](const std::function<bool(const ReactM6Delivery::Application&)>& match) -> int {
        for (int i = 0; i < list->dataArray().size(); ++i)
            if (match(list->dataArray().at(i))) return i;
        return -1;
    };
    const auto ofHolding = [&](const ReactM6Delivery::Application& a) { return a->holdNum == holdingID; };
    const auto delisted = [](const ReactM6Delivery::Application& a) {
        return a->tradeType == QLatin1String("2") && a->deliveryStatus == QLatin1String("0");
    };
    ASSERT_TRUE(pumpUntil(
        [&] {
            int found = 0;
            for (const auto& a : list->dataArray()) found += delisted(a) ? 1 : 0;
            return found >= 2 && find(ofHolding) >= 0;
        },
        15000))
        << alerts().join(u' ').toStdString();

    // The holding's application withdrawn.
    const QString withdrawn = list->dataArray().at(find(ofHolding))->applyID;
    list->payCanCelClick(find(ofHolding));
    ASSERT_NE(AlertController::topAlert(), nullptr);
    AlertController::topAlert()->pressAction(0);
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("cancel_delivery_application_success")));
    ASSERT_TRUE(pumpUntil([&] {
        const int i = find([&](const ReactM6Delivery::Application& a) { return a->applyID == withdrawn; });
        return i >= 0 && list->dataArray().at(i)->deliveryStatus == QLatin1String("7");
    }, 15000));

    // A delisting's application, once the exchange asks for payment, paid.
    const QString paid = list->dataArray().at(find(delisted))->applyID;
    {
        HttpTrade delivery(reactM6DeliveryURL(url));
        DemoDeliveryAdvanceRequestVO advance;
        advance.userID = QStringLiteral("demo001");
        advance.number = paid;
        const auto reply = runOnWorker([&] { return delivery.awaitAction<ReactM6_PaymentResponseVO>(std::make_shared<const DemoDeliveryAdvanceRequestVO>(advance)); });
        ASSERT_TRUE(reply.ok() && reply->result && reply->result->retCode() >= 0);
    }
    const auto stateOf = [&](const QString& number) {
        const int i = find([&](const ReactM6Delivery::Application& a) { return a->applyID == number; });
        return i < 0 ? QString() : list->dataArray().at(i)->deliveryStatus;
    };
    list->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return stateOf(paid) == QLatin1String("2"); }, 15000));
    list->payCanCelClick(find([&](const ReactM6Delivery::Application& a) { return a->applyID == paid; }));
    ASSERT_NE(AlertController::topAlert(), nullptr);
    AlertController::topAlert()->pressAction(0);
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("payment_is_determined_success")));
    ASSERT_TRUE(pumpUntil([&] { return stateOf(paid) == QLatin1String("6"); }, 15000));
}

// Against a centre counting in units 10^19 times smaller, two hands bought at the market are
// held as 20 digits: past the 64 bits a holding's hands are read in. Its row on the
// designated-close tab offers no delivery application, so none can go out for 0 hands.
class ReactM6TwentyDigitHoldingWalkTest : public ReactM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--quantity-zeros"), QStringLiteral("19")}; }
};

TEST_F(ReactM6TwentyDigitHoldingWalkTest, AHoldingOfTwentyDigitsOffersNoDeliveryApplication)
{
    ASSERT_NO_FATAL_FAILURE(openMain());
    QString first;
    ASSERT_NO_FATAL_FAILURE(buyTwoHandsAtMarket(&first));
    const QString twentyDigits = QStringLiteral("2") + QString(19, u'0');
    ReactM6_ZDPC_ViewController* close = nullptr;
    QuoteTrade_ZDPC_HoldingCell* row =
        closeTabRow(first, [&](const QString& quantity) { return quantity == twentyDigits; }, &close);
    ASSERT_NE(row, nullptr) << "the centre holds the two hands as 20 digits";
    EXPECT_TRUE(row->extraAction()->isHidden()) << "no application is offered for hands that do not read";
    EXPECT_FALSE(ReactM6Trading::deliveryApplicable(*row->holdingDetailsInfo()));
    EXPECT_EQ(close->presentedViewController(), nullptr);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
