#include "QuoteOrderScreensFixture.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::QuoteMarketOrder;

namespace {

QString orderRow(const QString& number, const QString& state, const QString& stopLoss = QStringLiteral("0"))
{
    return QStringLiteral("<REC><ON>%1</ON><OS>%2</OS><BS>1</BS><OC>1</OC><OTY>1</OTY><COI>C1</COI><OP>10.5</OP>"
                          "<FM>100</FM><FF>1.5</FF><OQ>2</OQ><SL>%3</SL><SP>0</SP></REC>")
        .arg(number, state, stopLoss);
}

QByteArray ordersQueryReply(qint64 code, const QString& stamp, const QString& rows)
{
    return quoteReply("my_order_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝</MESSAGE><UT>%2</UT>"
                                                       "</RESULT><RESULTLIST>%3</RESULTLIST>")
                                            .arg(code)
                                            .arg(stamp, rows));
}

class QuoteCancelTabTest : public QuoteOrderScreensTest {
protected:
    QuoteTrade_OrderCancelVC* open(const QList<QByteArray>& replies)
    {
        server.script(QStringLiteral("my_order_query"), replies);
        auto* screen = new QuoteTrade_OrderCancelVC(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        EXPECT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        return screen;
    }
    static QStringList numbers(const QuoteTrade_OrderCancelVC* screen)
    {
        QStringList out;
        for (const auto& o : screen->dataArray()) out << o->orderNO;
        return out;
    }
    void requery(QuoteTrade_OrderCancelVC* screen)
    {
        screen->queryOrderData();
        ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
    }
};

} // namespace

// Only orders in state 1 show, from the memory's cache; an empty reply still rebuilds from
// the cache; a refusal keeps the list; the stamp goes back to the server.
TEST_F(QuoteCancelTabTest, ListsStateOneFromTheCache)
{
    auto* screen = open({ordersQueryReply(0, "U1", orderRow("7", "1", "3.5") + orderRow("8", "2") + orderRow("9", "1"))});
    EXPECT_EQ(numbers(screen), (QStringList{"9", "7"}));
    auto* card = screen->cell(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->stopLoss()->text(), QStringLiteral("3.50"));
    EXPECT_EQ(card->stopProfit()->text(), QStringLiteral("--"));
    EXPECT_EQ(card->price()->text(), QStringLiteral("10.50"));
    EXPECT_EQ(card->frozenFee()->text(), QStringLiteral("1.50"));
    EXPECT_TRUE(screen->headerView()->isHidden());

    // The cache changes under the screen (another screen's merge); an empty reply rebuilds.
    QuoteTrade_MemoryData::OrderRows more;
    auto extra = std::make_shared<QuoteTrade_OrderInfo>();
    extra->orderNO = QStringLiteral("12");
    extra->orderState = QStringLiteral("1");
    more.append(extra);
    memory->cacheOrderArray(more);
    server.script(QStringLiteral("my_order_query"), {ordersQueryReply(0, "U2", {})});
    requery(screen);
    EXPECT_EQ(element(server.bodies(QStringLiteral("my_order_query")).last(), "UT"), QStringLiteral("U1"));
    EXPECT_EQ(numbers(screen), (QStringList{"12", "9", "7"}));
    EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("U1"));

    server.script(QStringLiteral("my_order_query"), {ordersQueryReply(0, "U3", orderRow("9", "3") + orderRow("12", "2") +
                                                                               orderRow("7", "2"))});
    requery(screen);
    EXPECT_TRUE(numbers(screen).isEmpty());
    EXPECT_FALSE(screen->headerView()->isHidden());
    EXPECT_EQ(screen->numberOfSectionsInTableView(nullptr), 0);

    server.script(QStringLiteral("my_order_query"), {ordersQueryReply(-5, "U4", orderRow("20", "1"))});
    requery(screen);
    EXPECT_TRUE(numbers(screen).isEmpty());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("拒绝")});
}

// An order whose state does not read (a state outside 1, 2 and 3, a word) is listed with
// its cancel: leaving it out would put it beyond the trader's reach, and the centre decides
// on the cancel. Orders dealt (2) and withdrawn (3) stay out.
TEST_F(QuoteCancelTabTest, ListsAnOrderWhoseStateDoesNotReadWithItsCancel)
{
    auto* screen = open({ordersQueryReply(0, "U1", orderRow("7", "1") + orderRow("8", "2") + orderRow("6", "9") +
                                                       orderRow("5", QStringLiteral("待定")) + orderRow("4", "3"))});
    QStringList listed = numbers(screen);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"5", "6", "7"}));
    for (int i = 0; i < screen->dataArray().size(); ++i) {
        auto* card = screen->cell(i);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->withdrawOrder()->isEnabled()) << card->orderInfo()->orderNO.toStdString();
    }
}

// A card reused for a row whose side, open/close mark or kind does not read shows none of
// them ("--", no circle), never the marks of the row it showed before.
TEST_F(QuoteCancelTabTest, AReusedCardDrawsItsOwnRow)
{
    const QColor buyColour(Qt::red), sellColour(Qt::blue);
    useBundlePictures({{QStringLiteral("redcircle.png"), buyColour}, {QStringLiteral("bluecircle.png"), sellColour}});
    QuoteTrade_OrderCancelCell card(profile);
    auto known = std::make_shared<QuoteTrade_OrderInfo>();
    known->orderNO = QStringLiteral("7");
    known->orderState = QStringLiteral("1");
    known->isBuySell = QStringLiteral("1");
    known->settleBasis = QStringLiteral("1");
    known->orderType = QStringLiteral("2");
    card.matchaData(known);
    ASSERT_EQ(colourOf(card.buySellImage()->image()), buyColour);
    EXPECT_EQ(card.settleBasis()->text(), QStringLiteral("settleBasis1"));
    EXPECT_EQ(card.orderType()->text(), QStringLiteral("orderType2"));

    const struct {
        const char* name;
        const char* side;
        const char* settleBasis;
        const char* orderType;
    } rows[] = {{"codes out of their tables", "3", "0", "7"}, {"words", "买", "开", "限价"}, {"blanks", "", "", ""},
                {"codes that are no integers", "1.0", "1.0", "2.0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        card.matchaData(known);
        auto unread = std::make_shared<QuoteTrade_OrderInfo>(*known);
        unread->isBuySell = QString::fromUtf8(r.side);
        unread->settleBasis = QString::fromUtf8(r.settleBasis);
        unread->orderType = QString::fromUtf8(r.orderType);
        card.matchaData(unread);
        EXPECT_TRUE(card.buySellImage()->image().isNull());
        EXPECT_EQ(card.settleBasis()->text(), QStringLiteral("--"));
        EXPECT_EQ(card.orderType()->text(), QStringLiteral("--"));
    }
    // The open/close mark and the kind are numbers: "01" is 1, "+2" is 2.
    auto padded = std::make_shared<QuoteTrade_OrderInfo>(*known);
    padded->settleBasis = QStringLiteral("01");
    padded->orderType = QStringLiteral("+2");
    card.matchaData(padded);
    EXPECT_EQ(card.settleBasis()->text(), QStringLiteral("settleBasis1"));
    EXPECT_EQ(card.orderType()->text(), QStringLiteral("orderType2"));
}

// The number is the one shown at the tap, even when a refresh reorders the rows before
// the confirmation; an accepted cancel posts the hold-status notification, which queries
// the list again.
TEST_F(QuoteCancelTabTest, CancelsTheOrderTapped)
{
    auto* screen = open({ordersQueryReply(0, "U1", orderRow("7", "1") + orderRow("9", "1"))});
    EXPECT_EQ(numbers(screen), (QStringList{"9", "7"}));
    screen->cell(1)->orderCancelClick();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("orderCancelSure"));
    // A newer order arrives first: row 1 now shows order 9.
    server.script(QStringLiteral("my_order_query"), {ordersQueryReply(0, "U2", orderRow("11", "1"))});
    auto* confirmation = AlertController::topAlert();
    screen->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return numbers(screen).size() == 3; }));
    EXPECT_EQ(screen->cell(1)->orderInfo()->orderNO, QStringLiteral("9"));
    server.script(QStringLiteral("order_wd"), {quoteResult("order_wd", 0, {})});
    const int queries = server.count(QStringLiteral("my_order_query"));
    ASSERT_TRUE(confirmation->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order_wd")) == 1; }));
    EXPECT_EQ(element(server.bodies(QStringLiteral("order_wd")).first(), "ON"), QStringLiteral("7"));
    ASSERT_TRUE(pumpUntil([&] { return holdStatusPosts == 1; }));
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("cancelOrderSuccess")); }));
    EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("my_order_query")) == queries + 1; }));
}

// The confirmations of a cancel and of a stop's withdrawal go with the session they were
// asked in: when trade management raises its logon-again alert they close first, sending
// nothing; a tap that reaches one after the trader has logged on again sends nothing on
// the new session and says the old one has ended.
TEST_F(QuoteCancelTabTest, ConfirmationsGoWithTheirSession)
{
    auto* screen = open({ordersQueryReply(0, "U1", orderRow("7", "1"))});
    server.script(QStringLiteral("order_wd"), {quoteResult("order_wd", 0, {})});
    server.script(QStringLiteral("withdraw_loss_profit"), {quoteResult("withdraw_loss_profit", 0, {})});
    InFlightLock lock;
    QObject poster;
    auto holding = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
    holding->holdingID = QStringLiteral("9");
    holding->commodityID = QStringLiteral("C1");
    const struct {
        const char* name;
        const char* protocol;
        std::function<void()> ask;
    } kinds[] = {
        {"an order's cancel", "order_wd", [&] { screen->cell(0)->orderCancelClick(); }},
        {"a stop's withdrawal", "withdraw_loss_profit",
         [&] { QuoteTrade_StopWithdrawal::confirm(profile, lock, &poster, holding, QuoteTrade_StopWithdrawal::StopLoss); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const QString protocol = QLatin1String(k.protocol);
        k.ask();
        QPointer<AlertController> asked = AlertController::topAlert();
        ASSERT_TRUE(asked);
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        ASSERT_TRUE(pumpUntil([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
            << "the confirmation closed before the logon-again alert";
        settle();
        EXPECT_EQ(server.count(protocol), 0);

        k.ask();
        QPointer<AlertController> confirmation = AlertController::topAlert();
        ASSERT_TRUE(confirmation);
        ASSERT_NE(confirmation.data(), asked.data());
        const QString ended = ConfirmationSession::endedText(profile.module);
        memory->dispose();
        fillSession();   // logged on again
        ASSERT_TRUE(confirmation);
        ASSERT_TRUE(confirmation->pressAction(QStringLiteral("confirmButtonTitile")));
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
        settle();
        EXPECT_EQ(server.count(protocol), 0) << "nothing sent on the new session";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// Choosing cancel on the confirmation sends nothing; a refused cancel shows its message.
TEST_F(QuoteCancelTabTest, CancelledConfirmationAndRefusal)
{
    auto* screen = open({ordersQueryReply(0, "U1", orderRow("7", "1"))});
    screen->cell(0)->orderCancelClick();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("cancelButtonTitile")));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("order_wd")), 0);

    server.script(QStringLiteral("order_wd"), {quoteResult("order_wd", -8, QStringLiteral("已成交，不能撤单"))});
    screen->cell(0)->orderCancelClick();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("已成交，不能撤单")); }));
    EXPECT_EQ(holdStatusPosts, 0);
    EXPECT_FALSE(screen->cell(0)->isCancelInFlight());
}

// A cancel's outcome reaches the trader, and the lists hear of it, even when the row that
// sent it has left the table meanwhile (the order filled and a reply emptied the list).
TEST_F(QuoteCancelTabTest, CancelOutcomeOutlivesItsRow)
{
    const struct {
        const char* name;
        QByteArray reply;   // empty: the connection drops after the cancel went out
        QString alert;
        int statusPosts;
    } cases[] = {
        {"accepted", quoteResult("order_wd", 0, {}), QStringLiteral("cancelOrderSuccess"), 1},
        {"refused", quoteResult("order_wd", -8, QStringLiteral("已成交，不能撤单")), QStringLiteral("已成交，不能撤单"), 0},
        {"dropped", QByteArray(), Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey), 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString number = QString::number(70 + n++);
        // One reply while the screen opens (an extra query, say the previous case's own-action
        // re-query arriving late on a loaded machine, gets it again), the filled order after.
        auto* screen = open({ordersQueryReply(0, "U1", orderRow(number, "1"))});
        ASSERT_EQ(numbers(screen), QStringList{number});
        QPointer<QuoteTrade_OrderCancelCell> row = screen->cell(0);
        ASSERT_TRUE(row);
        server.script(QStringLiteral("order_wd"), {c.reply});
        server.hold(QStringLiteral("order_wd"));
        const int sent = server.count(QStringLiteral("order_wd"));
        const int postsBefore = holdStatusPosts;
        row->orderCancelClick();
        ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order_wd")) == sent + 1; }));
        server.script(QStringLiteral("my_order_query"), {ordersQueryReply(0, "U2", orderRow(number, "2"))});
        requery(screen);
        ASSERT_TRUE(numbers(screen).isEmpty());
        ASSERT_TRUE(pumpUntil([&] { return !row; })) << "the row that sent the cancel is retired";
        server.release();
        EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(c.alert); })) << alertMessages().join('|').toStdString();
        EXPECT_TRUE(pumpUntil([&] { return holdStatusPosts - postsBefore == c.statusPosts; }));
        AlertController::dismissPresentedAlerts();
    }
}

// ------------------------------------------------------------------------------ quick screen

namespace {

class QuoteQuickScreenTest : public QuoteOrderScreensTest {
protected:
    void TearDown() override
    {
        RetiredThreads::reapAll();
        QuoteOrderScreensTest::TearDown();
    }
    // A new screen for the order, talking to the server, laid over the window's root screen
    // where the board lays it, its view loaded.
    QuoteTrade_OneOrderViewController* lay(const OneOrderVO& order)
    {
        auto* screen = new QuoteTrade_OneOrderViewController(profile);
        screen->setOneOrder(order);
        screen->setCommunicateURL(server.url());
        window->rootViewController()->addChildViewController(screen);
        screen->setParent(window->rootViewController());
        screen->setGeometry(0, 500, 390, 230);
        screen->show();
        screen->loadViewIfNeeded();
        return screen;
    }
    // The screen for a buy (0) or sell (1) of C1, shown over the window's root screen.
    QuoteTrade_OneOrderViewController* open(quint64 side, bool withPrice = true)
    {
        server.script(QStringLiteral("commodity_query"),
                      {commodityReply(QStringLiteral("<REC><COI>C1</COI><CON>白银</CON><CTS>10</CTS><PMINH>2</PMINH>"
                                                     "<PMH>10</PMH><UODDMIN>1</UODDMIN><UODDMAX>8</UODDMAX>"
                                                     "<UODDDF>5</UODDDF></REC>"))});
        server.script(QStringLiteral("hold_query"),
                      {quoteReply("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                               "<RESULTLIST><REC><COI>C1</COI><BS>1</BS><HQ>3</HQ></REC>"
                                                               "<REC><COI>C1</COI><BS>2</BS><HQ>4</HQ></REC>"
                                                               "<REC><COI>C2</COI><BS>1</BS><HQ>9</HQ></REC></RESULTLIST>"))});
        if (withPrice)
            server.script(QStringLiteral("bin11"), {alphaQuotations({QuoteBytes().alphaItem(QStringLiteral("C1"), 10.5, 10.0)})});
        OneOrderVO order;
        order.traderID = QStringLiteral("t1");
        order.sessionID = QStringLiteral("5001");
        order.marketName = QStringLiteral("市场一");
        order.commodityID = QStringLiteral("C1");
        order.buyOrSell = side;
        // A screen opened after another waits for its own start requests, not the earlier
        // one's, and for its holdings to arrive.
        const int holdsBefore = server.count(QStringLiteral("hold_query"));
        const int firmsBefore = server.count(QStringLiteral("otherfirm_query"));
        auto* screen = lay(order);
        QPointer<QuoteTrade_OneOrderViewController> guard(screen);
        EXPECT_TRUE(pumpUntil([&] {
            return guard->info() && server.count(QStringLiteral("hold_query")) > holdsBefore &&
                   server.count(QStringLiteral("otherfirm_query")) > firmsBefore && guard->closable() > 0 &&
                   (!withPrice || guard->hasPrice());
        }));
        settle();
        return screen;
    }
};

} // namespace

// The four start requests, the commodity line and the price of the screen's side.
TEST_F(QuoteQuickScreenTest, StartsFourTasksAndShowsItsSidesPrice)
{
    for (quint64 side : {quint64(0), quint64(1)}) {
        SCOPED_TRACE(side);
        const int before = static_cast<int>(server.protocols().size());
        QPointer<QuoteTrade_OneOrderViewController> screen = open(side);
        QStringList asked = server.protocols().mid(before);
        asked.sort();
        asked.removeDuplicates();
        EXPECT_EQ(asked, (QStringList{"bin11", "commodity_query", "hold_query", "otherfirm_query"}));
        EXPECT_TRUE(server.bodies(QStringLiteral("commodity_query")).last().contains(
            QStringLiteral("<U>t1</U><COI>C1</COI><SI>5001</SI>")));
        EXPECT_EQ(screen->labCommodityinfo()->text(), QStringLiteral("白银   C1"));
        EXPECT_EQ(screen->labPrice()->text(), side == 0 ? QStringLiteral("10.50") : QStringLiteral("10.00"));
        EXPECT_EQ(screen->UserCommondID()->text(), QStringLiteral("市场一  t1"));
        // The deviation box starts on with the default deviation.
        EXPECT_TRUE(screen->btnAllowMassageBox()->isSelected());
        EXPECT_EQ(screen->txMaxDiffer()->text(), QStringLiteral("5"));
        screen->btnCancelButtonCilck();
        settle();
        EXPECT_FALSE(screen);
    }
}

// The allowed quantity and the limit per mode: open mode the order limits, close mode the
// closable quantity of the screen's side, of its commodity alone.
TEST_F(QuoteQuickScreenTest, LimitsPerMode)
{
    struct Case {
        const char* name;
        quint64 side;
        bool closing;
        QString range;
        QString top;   // the stepper's stop
    } cases[] = {
        {"buy open", 0, false, "(2-10)", "10"},
        {"buy close: the sell holding", 0, true, "(1-4)", "4"},
        {"sell close: the buy holding", 1, true, "(1-3)", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = open(c.side);
        if (c.closing) screen->ZJJCButtonClick();
        EXPECT_EQ(screen->labelHandsRange()->text(), c.range);
        screen->txHands()->setText(QString());
        for (int i = 0; i < 12; ++i) screen->addButtonClick();
        EXPECT_EQ(screen->txHands()->text(), c.top);
        screen->txHands()->setText(QString::number(c.top.toInt() + 1));
        EXPECT_EQ(screen->formFailure(), kHandsError);
        screen->txHands()->setText(QStringLiteral("1"));
        EXPECT_EQ(screen->formFailure(), QString());
        screen->btnCancelButtonCilck();
        settle();
    }
}

// The price loop: a request, then two seconds of the clock; stopped once the screen is
// hidden.
TEST_F(QuoteQuickScreenTest, PriceLoopCadence)
{
    auto* screen = open(0);
    ASSERT_TRUE(clock->waitForSleeps(1));
    const int first = server.count(QStringLiteral("bin11"));
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(clock->step(1000, 1));
    EXPECT_EQ(server.count(QStringLiteral("bin11")), 1);
    ASSERT_TRUE(clock->step(1000, 1));
    EXPECT_EQ(server.count(QStringLiteral("bin11")), 2);
    server.script(QStringLiteral("bin11"), {alphaQuotations({QuoteBytes().alphaItem(QStringLiteral("C1"), 11.25, 11.0)})});
    ASSERT_TRUE(clock->step(1000, 1));
    ASSERT_TRUE(clock->step(1000, 1));
    EXPECT_TRUE(pumpUntil([&] { return screen->labPrice()->text() == QStringLiteral("11.25"); }));
    screen->hide();
    RetiredThreads::reapAll();
    const int stopped = server.count(QStringLiteral("bin11"));
    clock->advance(10000);
    settle();
    EXPECT_EQ(server.count(QStringLiteral("bin11")), stopped);
}

// Nothing goes out before the first price; the confirmation shows and the order carries
// the price label's text.
TEST_F(QuoteQuickScreenTest, NothingBeforeThePriceAndTheDocument)
{
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    auto* screen = open(1, false);
    screen->txHands()->setText(QStringLiteral("2"));
    screen->btnSJJCorSJPCClick();
    settle();
    EXPECT_FALSE(card());
    EXPECT_EQ(alertMessages(), QStringList{kCannotTrade});
    AlertController::dismissPresentedAlerts();

    screen->priceArrived(10.5, 10.0);
    screen->ZJJCButtonClick();
    screen->btnSJJCorSJPCClick();
    ASSERT_TRUE(card());
    EXPECT_EQ(cardValues(), (QStringList{"白银", "C1", "2", "10.00"}));
    EXPECT_EQ(card()->confirmButton()->title(), QStringLiteral("sellFlagPingCang"));
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == 1 && !screen->isOrderInFlight(); }));
    EXPECT_EQ(elements(orders().first()),
              QStringLiteral("<U>t1</U><BS>2</BS><COI>C1</COI><OP>10.00</OP><OQ>2</OQ><OS>2</OS><D>5</D><CM>1</CM>"
                             "<HN></HN><OI>M9</OI><SI>5001</SI><TI></TI>"));
}

// Accepted: the screen closes when the alert's button is pressed. A re-logon code closes
// it (trade management told once); any other refusal keeps it for another try.
TEST_F(QuoteQuickScreenTest, OutcomesCloseOrKeepTheScreen)
{
    struct Case {
        const char* name;
        QByteArray reply;
        QString alert;
        bool closesAtOnce;
        bool closesOnButton;
        int reLogons;
    } cases[] = {
        {"refused", ordersReply(-5, QStringLiteral("资金不足")), QStringLiteral("资金不足"), false, false, 0},
        {"accepted", ordersReply(0), QStringLiteral("tradeSuccess"), false, true, 0},
        {"re-logon code", ordersReply(-7001, QStringLiteral("会话失效")), QString(), true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), {c.reply});
        QPointer<QuoteTrade_OneOrderViewController> screen = open(0);
        const int posts = orderStatusPosts;
        screen->txHands()->setText(QStringLiteral("3"));
        screen->btnSJJCorSJPCClick();
        ASSERT_TRUE(card());
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return !screen || !screen->isOrderInFlight(); }));
        settle();
        EXPECT_EQ(!screen, c.closesAtOnce);
        EXPECT_EQ(facade.reLogonMessages().size(), c.reLogons);
        if (!c.alert.isEmpty()) {
            ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(c.alert); }));
            AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile"));
            settle();
            EXPECT_EQ(!screen, c.closesOnButton);
        }
        EXPECT_EQ(orderStatusPosts - posts, c.closesOnButton ? 1 : 0);
        if (screen) screen->btnCancelButtonCilck();
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A task's reply arriving after the screen has gone is dropped.
TEST_F(QuoteQuickScreenTest, RepliesAfterClosingAreDropped)
{
    server.hold(QStringLiteral("commodity_query"));
    server.script(QStringLiteral("commodity_query"),
                  {commodityReply(QStringLiteral("<REC><COI>C1</COI><CON>白银</CON><PMH>10</PMH></REC>"))});
    OneOrderVO order;
    order.traderID = QStringLiteral("t1");
    order.sessionID = QStringLiteral("5001");
    order.commodityID = QStringLiteral("C1");
    QPointer<QuoteTrade_OneOrderViewController> screen = new QuoteTrade_OneOrderViewController(profile);
    screen->setOneOrder(order);
    screen->setCommunicateURL(server.url());
    screen->loadViewIfNeeded();
    // Before the record, the code handed over names the commodity.
    EXPECT_EQ(screen->labCommodityinfo()->text(), QStringLiteral("C1"));
    screen->btnCancelButtonCilck();
    settle();
    EXPECT_FALSE(screen);
    server.release();
    EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("commodity_query")) == 1; }));
    settle();
    pumpFor(100);
}

// A commodity the market no longer lists has no record: the commodity line names it by the
// code it was opened for, never by "--".
TEST_F(QuoteQuickScreenTest, AnUnlistedCommodityIsNamedByItsCode)
{
    server.script(QStringLiteral("commodity_query"), {commodityReply(QString())});
    OneOrderVO order;
    order.traderID = QStringLiteral("t1");
    order.sessionID = QStringLiteral("5001");
    order.commodityID = QStringLiteral("C9");
    QPointer<QuoteTrade_OneOrderViewController> screen = new QuoteTrade_OneOrderViewController(profile);
    screen->setOneOrder(order);
    screen->setCommunicateURL(server.url());
    screen->loadViewIfNeeded();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("commodity_query")) == 1; }));
    settle();
    pumpFor(50);
    EXPECT_FALSE(screen->info());
    EXPECT_EQ(screen->labCommodityinfo()->text(), QStringLiteral("C9"));
    screen->btnCancelButtonCilck();
    settle();
}

// Confirmed before the commodity's row has come (the start's commodity answer lacks it), an
// opening order is judged on nothing: the screen says the commodity's information is
// missing, never that the hands typed are wrong, and no card rises and nothing is sent.
TEST_F(QuoteQuickScreenTest, AConfirmBeforeTheCommodityRowSaysWhatIsMissing)
{
    server.script(QStringLiteral("commodity_query"), {commodityReply(QString())});
    OneOrderVO order;
    order.traderID = QStringLiteral("t1");
    order.sessionID = QStringLiteral("5001");
    order.commodityID = QStringLiteral("C1");
    auto* screen = lay(order);
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("commodity_query")) == 1; }));
    settle();
    ASSERT_FALSE(screen->info());
    screen->priceArrived(10.5, 10.0);
    screen->txHands()->setText(QStringLiteral("2"));
    screen->btnSJJCorSJPCClick();
    settle();
    EXPECT_FALSE(card());
    EXPECT_EQ(alertMessages(), QStringList{Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("quickPanelCommodityMissing"))});
    EXPECT_TRUE(orders().isEmpty());
    AlertController::dismissPresentedAlerts();
    screen->btnCancelButtonCilck();
    settle();
}
