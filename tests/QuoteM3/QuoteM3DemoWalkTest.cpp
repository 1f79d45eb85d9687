// The quote M3 module against the built demo exchange serving an M3 market, walked as a
// trader walks it: a demo trader logs on at the quote servlet, the card opens the main
// frame, the quote header moves, the trade day follows the exchange's next day, a market
// order's fill comes back as a local notification, and the funds summary answers.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM3/QuoteM3_QueryScreens.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QMutex>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// The exchange's control request that moves its trade day.
class QuoteM3NextDayRequestVO : public RequestVO {
    QORV_RECORD(QuoteM3NextDayRequestVO, RequestVO)
    QORV_ACTION("demo_next_trade_day", ResponseVO)
};
QORV_FIELDS(QuoteM3NextDayRequestVO)

class QuoteM3DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start(quoteTickMs());
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        QuoteTrade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/quote-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            QMutexLocker lock(&notesMutex);
            notes << n.alertBody;
        });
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
        QuoteTrade().logout();
        settle();
        LocalNotifier::instance().reset();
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
        t.marketID = QStringLiteral("31");
        t.marketName = QStringLiteral("报价交易");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        return t;
    }
    // The entry as the card calls it: off the GUI thread, the GUI thread pumping.
    ViewController* openMain(const TraderVO& trader)
    {
        ViewController* screen = nullptr;
        std::atomic<bool> done{false};
        std::thread worker([&] {
            screen = entry.gotoMainTradeViewByTradeVO(trader, 0, url, &host);
            done = true;
        });
        EXPECT_TRUE(pumpUntil([&] { return done.load(); }, 30000));
        worker.join();
        return screen;
    }
    QStringList notices()
    {
        QMutexLocker lock(&notesMutex);
        return notes;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    UtilTradeOrderAlertViewController* card() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->topViewController());
    }
    // The module's text for a key, as its alerts show it.
    static QString text(const char* key) { return quoteM3Profile().module.bundle().localizedString(QLatin1String(key)); }
    // Waits for the alert that says message, then closes every alert.
    bool alertSaid(const QString& message)
    {
        const bool said = pumpUntil([&] { return alerts().contains(message); }, 15000);
        if (!said) ADD_FAILURE() << "alerts: " << alerts().join(u'|').toStdString();
        AlertController::dismissPresentedAlerts();
        settle();
        return said;
    }
    // Confirms a market order until the exchange takes it: the demo's quote moves every
    // tick, and a trader whose price moved past the deviation tries again. False on any
    // other answer.
    bool acceptedWithin(const std::function<void()>& placeAndConfirm, const QString& accepted)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            placeAndConfirm();
            if (!pumpUntil([&] { return !alerts().isEmpty(); }, 15000)) return false;
            settle();
            const QStringList seen = alerts();
            AlertController::dismissPresentedAlerts();
            settle();
            if (seen.contains(accepted)) return true;
            if (!seen.join(u'|').contains(QStringLiteral("超出允许点差"))) {
                ADD_FAILURE() << "alerts: " << seen.join(u'|').toStdString();
                return false;
            }
        }
        return false;
    }
    static QString onStep(double price, double step)
    {
        return QString::number(step > 0 ? std::round(price / step) * step : price, 'f', 2);
    }

    // Prices step twice a second: the header sees them move, and an order priced off the
    // quote it was shown mostly lies within its allowed deviation when it arrives.
    virtual int quoteTickMs() const { return 500; }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    QuoteTrade entry;
    std::unique_ptr<MainWindow> window;
    QMutex notesMutex;
    QStringList notes;
};

} // namespace

TEST_F(QuoteM3DemoWalkTest, HeaderMovesFillIsNotifiedFundsAnswerDayFollows)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    auto* screen = qobject_cast<Quote_MainViewController*>(openMain(*trader));
    ASSERT_NE(screen, nullptr) << alerts().join(u' ').toStdString();
    window->setRootViewController(new NavigationController(screen));
    settle();
    const auto memory = Quote_MemoryData::GetInstance();
    ASSERT_TRUE(memory->commodityInfo());
    const QString chosen = memory->commodityInfo()->commodityID;

    // The header shows the chosen commodity's prices and follows their moves.
    ASSERT_TRUE(pumpUntil([&] { return !screen->labBuyPrice()->text().isEmpty(); }, 15000));
    const QString first = screen->labBuyPrice()->text() + screen->labSellPrice()->text();
    EXPECT_TRUE(pumpUntil([&] { return screen->labBuyPrice()->text() + screen->labSellPrice()->text() != first; }, 20000))
        << "the header moves";
    EXPECT_FALSE(screen->buyArrow().isEmpty());

    // A market buy fills at once; the system-time poll announces it.
    const auto quote = memory->quotationOf(chosen);
    ASSERT_TRUE(quote);
    Quote_OrderSSubmitRequestVO order;
    order.userID = trader->traderID;
    order.sessionID = trader->sessionID;
    order.buySell = QStringLiteral("1");
    order.commodityID = chosen;
    order.price = QString::asprintf("%f", quote->buyPrice);
    order.quantity = QStringLiteral("1");
    order.settleBasis = QStringLiteral("1");
    order.dotDiff = QStringLiteral("100");
    order.closeMode = QStringLiteral("1");
    const auto counterpart = runOnWorker([&] { return memory->getOtherFirmInfo(); });
    ASSERT_TRUE(counterpart);
    order.otherID = counterpart->eMemberID;
    const auto placed = runOnWorker([&] { return memory->session()->httpTrade->awaitAction<QuoteTrade_OrderSSubmitResponseVO>(std::make_shared<const Quote_OrderSSubmitRequestVO>(order)); });
    ASSERT_TRUE(placed.ok());
    ASSERT_TRUE(placed->result);
    ASSERT_EQ(placed->result->retCode(), 0) << placed->result->retMessage.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return !notices().isEmpty(); }, 15000)) << "a local notification of the fill";
    EXPECT_TRUE(notices().first().contains(QStringLiteral("号委托成交,商品代码[%1(").arg(chosen)))
        << notices().first().toStdString();
    EXPECT_TRUE(notices().first().contains(QStringLiteral("成交[1]手")));

    // The funds summary, as trade management's funds line asks it.
    const auto registered = ModuleRegistry::quote(QStringLiteral("QuoteTrade"));
    ASSERT_TRUE(registered);
    const std::optional<FundVO> fund = runOnWorker([&] { return registered->getFundByTrader(*trader, url); });
    ASSERT_TRUE(fund);
    EXPECT_GT(fund->capital, 0);
    EXPECT_GT(fund->holdfunds, 0) << "the bought lot is held";
    // The next trade day reaches the memory through the system-time poll.
    const QString today = memory->curTradeDay();
    HttpTrade control(url);
    QuoteM3NextDayRequestVO nextDay;
    ASSERT_TRUE(runOnWorker([&] { return control.awaitAction<ResponseVO>(std::make_shared<const QuoteM3NextDayRequestVO>(nextDay)).ok(); }));
    EXPECT_TRUE(pumpUntil([&] { return memory->curTradeDay() != today && !memory->curTradeDay().isEmpty(); }, 20000))
        << "the day follows the exchange";

    EXPECT_TRUE(host.received().isEmpty());
}

// The order tabs against the exchange: a market buy, a part close with a reverse opening,
// a whole close, a limit buy with both stops, a take-profit set and cancelled on a holding,
// and the limit order cancelled.
// A walk that sends an order after another without a look at the quote between them (a
// close and its reverse, both priced off the quote shown when the trader confirmed): a
// price that moves past the deviation between the two refuses the reverse, which the
// trader then reads as "反手委托失败" with nothing to try again. Its prices stand still.
class QuoteM3DemoStillWalkTest : public QuoteM3DemoWalkTest {
protected:
    int quoteTickMs() const override { return 10 * 60 * 1000; }
};

TEST_F(QuoteM3DemoStillWalkTest, TabsOpenCloseSetStopsAndCancel)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    auto* main = qobject_cast<Quote_MainViewController*>(openMain(*trader));
    ASSERT_NE(main, nullptr) << alerts().join(u' ').toStdString();
    Quote_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    window->setRootViewController(new NavigationController(main));
    settle();
    const auto memory = Quote_MemoryData::GetInstance();
    ASSERT_TRUE(memory->commodityInfo());
    const auto commodity = memory->commodityInfo();
    const QString chosen = commodity->commodityID;
    const double step = commodity->priceStep();
    ASSERT_TRUE(pumpUntil([&] { auto q = memory->quotationOf(chosen); return q && q->buyPrice > 0; }, 15000));
    const auto tab = [&](int index) {
        main->tabs()->goToTargetPageWithIndex(index);
        settle();
        return main->tabs()->pageController(index);
    };
    const QString lots = QString::number(std::max<qint64>(2, commodity->smallestOrder().value_or(2)));

    // A market buy within a deviation.
    auto* open = qobject_cast<Quote_SJJC_ViewController*>(tab(0));
    ASSERT_TRUE(open);
    ASSERT_TRUE(pumpUntil([&] { return open->orderCell() != nullptr; }));
    // The demo's quote moves every tick: orders allow the largest deviation.
    const QString deviation = QString::number(QuoteTradeRead::asDouble(commodity->userQuoteDotDiffMAX), 'f', 0);
    ASSERT_TRUE(acceptedWithin(
        [&] {
            open->orderCell()->txHands()->setText(lots);
            if (!open->orderCell()->btnAllowMassageBox()->isSelected()) open->orderCell()->btnAllowMassage();
            open->orderCell()->txMaxDiffer()->setText(deviation);
            open->orderCell()->btnBuyClick();
            ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
            card()->okbuttonCilck();
        },
        text("orderSuccess")));
    const auto buyRow = [&]() -> int {
        for (int i = 0; i < open->holdings().size(); ++i)
            if (open->holdings().at(i)->commodityID == chosen && open->holdings().at(i)->side() == QuoteTradeRead::Side::Buy) return i;
        return -1;
    };
    // The fill's trade count reaches the module, which lists the holdings again.
    ASSERT_TRUE(pumpUntil([&] { return buyRow() >= 0; }, 20000)) << "the bought lots are listed";
    settle();

    // One lot closed, a reverse sell of the smallest order opened after it.
    ASSERT_TRUE(acceptedWithin(
        [&] {
            if (open->openSection() != buyRow() + 1) open->togglePanel(buyRow() + 1);
            settle();
            auto* row = open->holdingCell(buyRow());
            ASSERT_TRUE(row && row->orderView());
            auto* panel = row->orderView();
            panel->txHands()->setText(QStringLiteral("1"));
            if (!panel->btnAllowMassageBox()->isSelected()) panel->btnAllowMassage();
            panel->txMaxDiffer()->setText(deviation);
            if (!panel->btnDirect()->isSelected()) panel->btnOneOderClick();
            panel->orderClick();
            ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
            card()->okbuttonCilck();
        },
        text("sjCloseSuccess") + QLatin1Char('\n') + text("sj_handBackOrderSuccess")));
    const auto listed = [&] {
        QStringList out;
        for (const auto& h : open->holdings()) out << h->commodityID + QLatin1Char('|') + h->isBuySell + QLatin1Char('|') + h->quantity;
        return out.join(u' ').toStdString();
    };
    ASSERT_TRUE(pumpUntil([&] {
        return buyRow() >= 0 && open->holdings().at(buyRow())->heldQuantity() == lots.toLongLong() - 1;
    }, 20000)) << "the part close is listed: " << listed();
    settle();

    // The rest of the buy holding closed whole. The row takes the tap once the part close
    // has let go of it (on a slow machine its list may still be settling): tapped again until
    // the confirmation shows, as a trader would.
    ASSERT_TRUE(pumpUntil([&] {
        if (!card() && buyRow() >= 0)
            if (auto* row = open->holdingCell(buyRow())) row->quickPingCang();
        return card() != nullptr;
    }, 20000)) << alerts().join(u' ').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(alertSaid(text("closeOrdersubmit_success")));
    ASSERT_TRUE(pumpUntil([&] { return buyRow() < 0; }, 20000)) << "the buy holding is gone";

    // A limit buy well under the band, with both stops beyond their references. The walk
    // moves a few steps a tick and a slow run lasts minutes: the order stays out of its
    // reach, so it still rests when the cancel tab looks for it.
    auto* limit = qobject_cast<Quote_ZJJC_ViewController*>(tab(1));
    ASSERT_TRUE(limit && limit->orderCell());
    auto* form = limit->orderCell();
    const auto quote = memory->quotationOf(chosen);
    const auto band = QuoteLimitOrder::band(quoteM3Profile(), *commodity, quote.get());
    const QString price = onStep(band.sellEdge - 200 * step, step);
    const auto refs = QuoteLimitOrder::references(quoteM3Profile(), *commodity, true, price.toDouble());
    form->tfPrice()->setText(price);
    form->priceValueChange();
    form->tfQuantity()->setText(QString::number(commodity->smallestOrder().value_or(1)));
    form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
    form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
    form->tfStopLoss()->setText(onStep(refs.stopLoss - 10 * step, step));
    form->tfStopProfit()->setText(onStep(refs.stopProfit + 10 * step, step));
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
    ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(alertSaid(text("orderSuccess")));
    // Listed under the form at once, without a refresh.
    EXPECT_TRUE(pumpUntil([&] {
        for (const auto& o : limit->cancelDataArray())
            if (QuoteTradeRead::asDouble(o->price) == price.toDouble()) return true;
        return false;
    }, 15000)) << "the new limit order is listed";

    // A take-profit on the reverse holding, then cancelled.
    auto* designated = qobject_cast<Quote_ZDPC_ViewController*>(tab(2));
    ASSERT_TRUE(designated);
    designated->queryHoldingCommodityData();
    ASSERT_TRUE(pumpUntil([&] {
        return !designated->holdingDataArray().isEmpty() && !designated->isActivityIndicatorShown();
    }, 15000));
    settle();
    ASSERT_TRUE(designated->holdingCell(0));
    const auto held = designated->holdingCell(0)->holdingDetailsInfo();
    ASSERT_TRUE(held);
    // The panel is read at the tap: a later reply of the tab closes it, and the stop
    // confirmed still goes out. The take-profit lies far beyond its bound, where the walk
    // does not reach it before it is cancelled (a stop reached closes the holding).
    designated->holdingCell(0)->stopLossbtn()->click();
    QPointer<QuoteTrade_StopPanel> stops = designated->holdingCell(0)->stopPanel();
    ASSERT_TRUE(stops);
    stops->btnStopProfitClick();
    const double bound = stops->labelStopProfit()->text().toDouble();
    stops->tfStopProfit()->setText(onStep(held->side() == QuoteTradeRead::Side::Buy ? bound + 200 * step : bound - 200 * step, step));
    stops->button();
    ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(alertSaid(text("zjorder_stopLossProfit_success")));
    ASSERT_TRUE(pumpUntil([&] {
        const auto& rows = designated->holdingDataArray();
        return !rows.isEmpty() && rows.first()->holdingID == held->holdingID &&
               QuoteTradeRead::asDouble(rows.first()->stopProfit) > 0;
    }, 15000)) << "the take-profit is listed";
    designated->holdingCell(0)->chexiaozhiyingBtnClick();
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")) ||
                AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(alertSaid(text("stopLossProfitSucceed")));

    // The resting limit order cancelled.
    auto* cancels = qobject_cast<Quote_OrderCancelVC*>(tab(3));
    ASSERT_TRUE(cancels);
    cancels->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return !cancels->dataArray().isEmpty() && !cancels->isActivityIndicatorShown(); }, 15000))
        << "the limit order rests";
    settle();
    ASSERT_TRUE(cancels->cell(0) && cancels->cell(0)->orderInfo());
    const QString cancelled = cancels->cell(0)->orderInfo()->orderNO;
    cancels->cell(0)->orderCancelClick();
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")) ||
                AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(alertSaid(text("cancelOrderSuccess")));
    EXPECT_TRUE(pumpUntil([&] {
        for (const auto& o : cancels->dataArray())
            if (o->orderNO == cancelled) return false;
        return true;
    }, 15000)) << "the cancelled order leaves the tab";
    EXPECT_TRUE(pumpUntil([&] {
        for (const auto& o : limit->cancelDataArray())
            if (o->orderNO == cancelled) return false;
        return true;
    }, 15000)) << "and the limit tab's list, without a refresh";
    EXPECT_TRUE(host.received().isEmpty());
}

// A holding of a commodity the market no longer lists (the exchange's Q999, a buy of 2):
// its row shows the quoted close price, a panel closes one lot and the row's whole close
// the other; the centre takes both and the row goes.
TEST_F(QuoteM3DemoStillWalkTest, HoldingOffTheListClosesAtItsQuote)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    auto* main = qobject_cast<Quote_MainViewController*>(openMain(*trader));
    ASSERT_NE(main, nullptr) << alerts().join(u' ').toStdString();
    Quote_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    window->setRootViewController(new NavigationController(main));
    settle();
    const auto memory = Quote_MemoryData::GetInstance();
    const QString delisted = QStringLiteral("Q999");
    ASSERT_FALSE(memory->getCommodityInfoWith(delisted));
    main->tabs()->goToTargetPageWithIndex(0);
    settle();
    auto* open = qobject_cast<Quote_SJJC_ViewController*>(main->tabs()->pageController(0));
    ASSERT_TRUE(open);
    const auto row = [&]() -> int {
        for (int i = 0; i < open->holdings().size(); ++i)
            if (open->holdings().at(i)->commodityID == delisted) return i;
        return -1;
    };
    ASSERT_TRUE(pumpUntil([&] { return row() >= 0; }, 20000)) << "the delisted holding is listed";
    // Its quotations are kept once the trader is known to hold it, from the next request.
    ASSERT_TRUE(pumpUntil([&] { auto q = memory->quotationOf(delisted); return q && q->sellPrice > 0; }, 30000));
    ASSERT_TRUE(pumpUntil([&] {
        auto* cell = open->holdingCell(row());
        return cell && cell->pingCangjia()->text() != QStringLiteral("0.00");
    }, 15000)) << "the row shows the quoted close price";

    ASSERT_TRUE(pumpUntil([&] {
        if (row() >= 0 && open->openSection() != row() + 1) open->togglePanel(row() + 1);
        settle();
        return row() >= 0 && open->holdingCell(row()) && open->holdingCell(row())->orderView();
    }, 15000));
    auto* panel = open->holdingCell(row())->orderView();
    EXPECT_EQ(panel->labelHandsRange()->text(), QStringLiteral("(1-2)"));
    panel->txHands()->setText(QStringLiteral("1"));
    panel->orderClick();
    ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(alertSaid(text("sjCloseSuccess")));
    ASSERT_TRUE(pumpUntil([&] { return row() >= 0 && open->holdings().at(row())->heldQuantity() == 1; }, 20000));
    settle();

    ASSERT_TRUE(pumpUntil([&] { return open->holdingCell(row()) != nullptr; }, 15000));
    open->holdingCell(row())->quickPingCang();
    ASSERT_TRUE(card()) << alerts().join(u' ').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(alertSaid(text("closeOrdersubmit_success")));
    EXPECT_TRUE(pumpUntil([&] { return row() < 0; }, 20000)) << "the holding is gone";
}

// After trading, the query tab: funds, commodity parameters, holdings, holding details of
// one commodity, the day's orders and the trades paged both ways, each from the menu.
TEST_F(QuoteM3DemoWalkTest, QueryTabAfterTrading)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    auto* main = qobject_cast<Quote_MainViewController*>(openMain(*trader));
    ASSERT_NE(main, nullptr) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(main);
    window->setRootViewController(nav);
    settle();
    const auto memory = Quote_MemoryData::GetInstance();
    ASSERT_TRUE(memory->commodityInfo());
    const QString chosen = memory->commodityInfo()->commodityID;
    ASSERT_TRUE(pumpUntil([&] { auto q = memory->quotationOf(chosen); return q && q->buyPrice > 0; }, 15000));
    const auto counterpart = runOnWorker([&] { return memory->getOtherFirmInfo(); });
    ASSERT_TRUE(counterpart);
    // Three market buys, whatever the quote has moved to.
    for (int i = 0; i < 3; ++i) {
        Quote_OrderSSubmitRequestVO order;
        order.userID = trader->traderID;
        order.sessionID = trader->sessionID;
        order.buySell = QStringLiteral("1");
        order.commodityID = chosen;
        order.price = QString::asprintf("%f", memory->quotationOf(chosen)->buyPrice);
        order.quantity = QStringLiteral("1");
        order.settleBasis = QStringLiteral("1");
        order.dotDiff = QStringLiteral("1000");
        order.closeMode = QStringLiteral("1");
        order.otherID = counterpart->eMemberID;
        const auto placed = runOnWorker([&] { return memory->session()->httpTrade->awaitAction<QuoteTrade_OrderSSubmitResponseVO>(std::make_shared<const Quote_OrderSSubmitRequestVO>(order)); });
        ASSERT_TRUE(placed.ok() && placed->result);
        ASSERT_EQ(placed->result->retCode(), 0) << placed->result->retMessage.toStdString();
    }

    main->tabs()->goToTargetPageWithIndex(4);
    settle();
    auto* menu = qobject_cast<Query_EnquiryViewController*>(main->tabs()->pageController(4));
    ASSERT_TRUE(menu);
    const auto open = [&](int entry) {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), IndexPath{entry / 2, entry % 2});
        settle();
        return nav->topViewController();
    };
    const auto back = [&] {
        nav->popViewController(false);
        settle();
    };

    auto* funds = qobject_cast<Quote_FirmInfoVC*>(open(1));
    ASSERT_TRUE(funds);
    ASSERT_TRUE(pumpUntil([&] { return !funds->label(QStringLiteral("firmID"))->text().isEmpty(); }, 15000));
    EXPECT_TRUE(funds->label(QStringLiteral("firmID"))->text().startsWith(trader->traderID));
    EXPECT_FALSE(funds->label(QStringLiteral("usingFund"))->text().isEmpty());
    back();

    auto* parameters = qobject_cast<Quote_QueryCommodityVC*>(open(0));
    ASSERT_TRUE(parameters);
    ASSERT_TRUE(pumpUntil([&] { return !parameters->label(QStringLiteral("commodityID"))->text().isEmpty(); }, 15000));
    back();

    auto* holdings = qobject_cast<Quote_HoldingQueryVC*>(open(4));
    ASSERT_TRUE(holdings);
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& h : holdings->dataArray())
            if (h->commodityID == chosen && h->side() == QuoteTradeRead::Side::Buy && h->heldQuantity() >= 3) return true;
        return false;
    }, 15000)) << "the bought lots are held";
    back();

    auto* details = qobject_cast<Quote_HoldingDetailsQueryVC*>(open(5));
    ASSERT_TRUE(details);
    ASSERT_TRUE(pumpUntil([&] { return details->dataArray().size() >= 3; }, 15000));
    details->searchFinished(memory->getCommodityInfoWith(chosen));
    ASSERT_TRUE(pumpUntil([&] {
        if (details->dataArray().isEmpty() || details->isActivityIndicatorShown()) return false;
        for (const auto& d : details->dataArray())
            if (d->commodityID != chosen) return false;
        return true;
    }, 15000)) << "the details of one commodity";
    back();

    auto* orders = qobject_cast<Quote_OrderQueryVC*>(open(3));
    ASSERT_TRUE(orders);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() >= 3; }, 15000));
    back();

    auto* trades = qobject_cast<Quote_TradeQueryVC*>(open(2));
    ASSERT_TRUE(trades);
    ASSERT_TRUE(pumpUntil([&] { return trades->dataArray().size() >= 3 && !trades->isActivityIndicatorShown(); }, 15000));
    const qint64 newest = trades->getFirstTradeID().toLongLong(), oldest = trades->getLastTradeID().toLongLong();
    const qsizetype shown = trades->dataArray().size();
    // Pulled up: older trades join at the end; pulled down: newer ones in front.
    trades->moreTradeData();
    ASSERT_TRUE(pumpUntil([&] { return !trades->isActivityIndicatorShown(); }, 15000));
    settle();
    EXPECT_LE(trades->getLastTradeID().toLongLong(), oldest);
    trades->queryTradeData();
    ASSERT_TRUE(pumpUntil([&] { return !trades->isActivityIndicatorShown(); }, 15000));
    settle();
    EXPECT_GE(trades->getFirstTradeID().toLongLong(), newest);
    EXPECT_GE(trades->dataArray().size(), shown);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(host.received().isEmpty());
}
