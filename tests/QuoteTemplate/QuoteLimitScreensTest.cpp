// The limit-open tab, the stop-loss and take-profit panel and the designated-close tab on
// the fake trade server.
#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "platform/ui/Bundle.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include <future>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString orderRow(const char* number, const char* state, const char* basis)
{
    return QStringLiteral("<REC><ON>%1</ON><OS>%2</OS><BS>1</BS><OC>%3</OC><COI>C1</COI><OP>12</OP><OQ>1</OQ></REC>")
        .arg(QLatin1String(number), QLatin1String(state), QLatin1String(basis));
}

QByteArray ordersQueryReply(const QString& stamp, const QString& rows)
{
    return quoteReply("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT>"
                                                       "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                            .arg(stamp, rows));
}

QString detailRow(const char* number, const char* commodity, const char* side, const char* quantity,
                  const char* stopLoss = "0", const char* stopProfit = "0")
{
    return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><BS>%3</BS><OQ>%4</OQ><HQ>%4</HQ><OP>10</OP><HP>10.2</HP>"
                          "<SL>%5</SL><SP>%6</SP></REC>")
        .arg(QLatin1String(number), QLatin1String(commodity), QLatin1String(side), QLatin1String(quantity),
             QLatin1String(stopLoss), QLatin1String(stopProfit));
}

QByteArray detailsReply(qint64 code, const QString& stamp, const QString& rows)
{
    return quoteReply("holddetail_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝</MESSAGE><UT>%2</UT>"
                                                         "</RESULT><RESULTLIST>%3</RESULTLIST>")
                                              .arg(code)
                                              .arg(stamp, rows));
}

class QuoteLimitScreensTest : public QuoteOrderScreensTest {
protected:
    explicit QuoteLimitScreensTest(QuoteTradeProfile module = alphaQuoteProfile()) : QuoteOrderScreensTest(std::move(module)) {}
    void SetUp() override
    {
        QuoteOrderScreensTest::SetUp();
        limitCommodities();
    }
    void limitCommodities()
    {
        // C1 with a whole price step, a band of 2 and 3 steps, stops of 10 and 20 steps,
        // an offset of 2 and five days of validity; quoted 100 / 99.
        QuoteTrade_MemoryData::CommodityRows rows;
        for (const auto& c : *memory->commodityInfoArray()) {
            auto copy = std::make_shared<QuoteTrade_CommodityQueryInfo>(*c);
            copy->spread = QStringLiteral("1");
            copy->limitOpenBuyDotDiff = QStringLiteral("2");
            copy->limitOpenSellDotDiff = QStringLiteral("3");
            copy->stopLossPoint = QStringLiteral("10");
            copy->stopProfitPoint = QStringLiteral("20");
            copy->buyPriceDotDiff = QStringLiteral("2");
            copy->effectiveDays = QStringLiteral("5");
            rows.append(copy);
        }
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
        memory->setCommodityInfo(rows.first());
        quote(100, 99);
    }

    QuoteTrade_ZJJC_ViewController* openLimitTab(const QList<QByteArray>& orders = {ordersQueryReply("U1", {})})
    {
        server.script(QStringLiteral("my_order_query"), orders);
        auto* screen = new QuoteTrade_ZJJC_ViewController(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        EXPECT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        EXPECT_TRUE(screen->orderCell());
        return screen;
    }
    QStringList orderx() const { return server.bodies(QStringLiteral("orderx")); }
    // A buy at 100 with both stop boxes ticked, stop-loss 80 and take-profit 130.
    static void priceWithBothStops(QuoteTrade_ZJJC_OrderCell* form)
    {
        form->tfPrice()->setText(QStringLiteral("100"));
        form->priceValueChange();
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
        form->tfStopLoss()->setText(QStringLiteral("80"));
        form->tfStopProfit()->setText(QStringLiteral("130"));
    }

    // The tab after its first query, which leaves once the clock has moved past the pause.
    QuoteTrade_ZDPC_ViewController* openCloseTab(const QByteArray& reply)
    {
        server.script(QStringLiteral("holddetail_query"), {reply});
        auto* screen = new QuoteTrade_ZDPC_ViewController(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        answerDetailsQuery(screen);
        return screen;
    }
    void answerDetailsQuery(QuoteTrade_ZDPC_ViewController* screen)
    {
        const int sent = screen->queriesSent();
        clock->advance(600);
        EXPECT_TRUE(pumpUntil([&] { return screen->queriesSent() > sent && !screen->isActivityIndicatorShown(); }));
        settle();
    }
    static QStringList numbers(const QuoteTrade_ZDPC_ViewController* screen)
    {
        QStringList out;
        for (const auto& d : screen->holdingDataArray()) out << d->holdingID;
        return out;
    }
};

// A module whose commodity list answers no name for a commodity it does not list.
class QuoteNamelessLookupTest : public QuoteLimitScreensTest {
protected:
    QuoteNamelessLookupTest() : QuoteLimitScreensTest(namelessLookup()) {}
    static QuoteTradeProfile namelessLookup()
    {
        QuoteTradeProfile p = alphaQuoteProfile();
        p.unknownCommodityNameNil = true;
        return p;
    }
};

} // namespace

// ------------------------------------------------------------------------------ limit tab

// Stops on, several days of validity: the literal document; an accepted order clears the
// form and says so, a refused one keeps it, a re-logon code ends the session; one whose
// answer is lost after it went out may stand, so the form is cleared as well.
TEST_F(QuoteLimitScreensTest, LimitOrderOutcomes)
{
    struct Case {
        const char* name;
        QByteArray reply;
        QString alert;
        bool reLogon, cleared;
    } cases[] = {
        {"accepted", quoteResult("orderx", 0, {}), "orderSuccess", false, true},
        {"refused", quoteResult("orderx", -5, QStringLiteral("价格无效")), "价格无效", false, false},
        {"re-logon code", quoteResult("orderx", -7001, QStringLiteral("会话失效")), "", true, false},
        {"dropped after sending", QByteArray(),
         Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orderx"), {c.reply});
        auto* form = openLimitTab()->orderCell();
        EXPECT_EQ(form->labelBuyPrice()->text(), QStringLiteral(">102"));
        EXPECT_EQ(form->labelSellPrice()->text(), QStringLiteral("<96"));
        const qsizetype told = facade.reLogonMessages().size();
        const int sent = orderx().size();
        form->tfPrice()->setText(QStringLiteral("102"));
        form->priceValueChange();
        form->tfQuantity()->setText(QStringLiteral("3"));
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
        EXPECT_EQ(form->labelStopLoss()->text(), QStringLiteral("90.00"));
        EXPECT_EQ(form->labelStopProfit()->text(), QStringLiteral("120.00"));
        form->tfStopLoss()->setText(QStringLiteral("89"));
        form->tfStopProfit()->setText(QStringLiteral("121"));
        form->theEffective()->setText(QStringLiteral("3"));
        form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
        ASSERT_TRUE(card());
        EXPECT_EQ(cardValues(), (QStringList{"102.00", "3", "89.00", "121.00"}));
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return orderx().size() == sent + 1 && !form->isOrderInFlight(); }));
        EXPECT_EQ(elements(orderx().last()), QString::fromUtf8("<U>t1</U><BS>1</BS><COI>C1</COI><OP>102</OP><OQ>3</OQ>"
                                                                "<SL>89</SL><SP>121</SP><ED>3</ED><OI>M9</OI><SI>5001</SI>"
                                                                "<TI></TI>"));
        settle();
        if (c.alert.isEmpty()) { EXPECT_TRUE(alertMessages().isEmpty()); }
        else EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(c.alert); }));
        EXPECT_EQ(facade.reLogonMessages().mid(told), c.reLogon ? QStringList{QStringLiteral("会话失效")} : QStringList{});
        EXPECT_EQ(form->tfPrice()->text().isEmpty(), c.cleared);
        EXPECT_EQ(form->tfStopLoss()->text().isEmpty(), c.cleared);
        EXPECT_EQ(form->tfQuantity()->text().isEmpty(), c.cleared);
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        SessionStore::disposeProfile(profile.module);
        fillSession();
        limitCommodities();
    }
}

// An orders reply while the order is out leaves the form locked: a second tap sends
// nothing until the order's own reply.
TEST_F(QuoteLimitScreensTest, OrdersReplyDoesNotUnlockTheForm)
{
    server.script(QStringLiteral("orderx"), {quoteResult("orderx", 0, {})});
    auto* screen = openLimitTab();
    auto* form = screen->orderCell();
    server.hold(QStringLiteral("orderx"));
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Direct);
    form->tfPrice()->setText(QStringLiteral("95"));
    form->tfQuantity()->setText(QStringLiteral("1"));
    form->theEffective()->setText(QStringLiteral("1"));
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
    EXPECT_TRUE(form->isOrderInFlight());
    server.script(QStringLiteral("my_order_query"), {ordersQueryReply("U2", orderRow("7", "1", "1"))});
    screen->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return screen->cancelDataArray().size() == 1; }));
    EXPECT_TRUE(form->isOrderInFlight());
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
    server.release();
    ASSERT_TRUE(pumpUntil([&] { return !form->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("orderx")), 1);
}

// Under the form: orders still in state 1 that open a position, in the cache's order.
TEST_F(QuoteLimitScreensTest, PendingOpeningsOnly)
{
    auto* screen = openLimitTab({ordersQueryReply("U1", orderRow("5", "1", "1") + orderRow("6", "2", "1") +
                                                        orderRow("7", "1", "2") + orderRow("12", "1", "1"))});
    QStringList shown;
    for (const auto& o : screen->cancelDataArray()) shown << o->orderNO;
    EXPECT_EQ(shown, (QStringList{"12", "5"}));
    ASSERT_TRUE(screen->orderRow(0));
    EXPECT_EQ(screen->orderRow(0)->orderInfo()->orderNO, QStringLiteral("12"));
    EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("U1"));
}

// Switching sides empties the stops, reverses the signs and recomputes the references; a
// stop box ticked without a price is turned off again with a message.
TEST_F(QuoteLimitScreensTest, SideSwitchAndStopBoxes)
{
    auto* form = openLimitTab()->orderCell();
    form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
    EXPECT_FALSE(form->btnStopLoss()->isSelected());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("orderZJPriceError")});
    AlertController::dismissPresentedAlerts();

    priceWithBothStops(form);
    EXPECT_EQ(form->labelStopLoss()->text(), QStringLiteral("88.00"));
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Sell);
    EXPECT_EQ(form->bsFlag(), 2);
    EXPECT_TRUE(form->tfStopLoss()->text().isEmpty());
    EXPECT_TRUE(form->tfStopProfit()->text().isEmpty());
    EXPECT_EQ(form->labelStopLossSign()->text(), QStringLiteral(">"));
    EXPECT_EQ(form->labelStopProfitSign()->text(), QStringLiteral("<"));
    EXPECT_EQ(form->labelStopLoss()->text(), QStringLiteral("112.00"));
    EXPECT_EQ(form->labelStopProfit()->text(), QStringLiteral("82.00"));
    // The maximum button, and the band following a quotation.
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Maximum);
    EXPECT_EQ(form->tfQuantity()->text(), QStringLiteral("10"));
    quote(200, 199);
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    EXPECT_TRUE(pumpUntil([&] { return form->labelBuyPrice()->text() == QStringLiteral(">202"); }));
    EXPECT_EQ(form->labelSellPrice()->text(), QStringLiteral("<196"));
}

// Each figure of a pending order stands clear of its caption: the longest captions
// ("冻结手续费", "冻结保证金") ran into their values.
TEST_F(QuoteLimitScreensTest, CancelCardValuesStandClearOfTheirCaptions)
{
    QuoteTrade_OrderCancelCell card(profile);
    // The twins' captions (this fixture's bundle names its keys instead).
    const QStringList captions = {QStringLiteral("数量"), QStringLiteral("价格"), QStringLiteral("止损价"),
                                  QStringLiteral("止盈价"), QStringLiteral("类型"), QStringLiteral("冻结手续费"),
                                  QStringLiteral("冻结保证金")};
    ASSERT_EQ(card.titles().size(), captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) card.titles().at(i)->setText(captions.at(i));
    card.resize(390, 150);
    card.show();
    const QList<Label*> values = {card.quantity(), card.price(),     card.stopLoss(),    card.stopProfit(),
                                  card.orderType(), card.frozenFee(), card.frozenMargin()};
    ASSERT_EQ(card.titles().size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Label* title = card.titles().at(i);
        SCOPED_TRACE(title->text().toStdString());
        EXPECT_GE(values[i]->x(), title->x() + Fonts::textWidth(title->text(), title->labelFont()) + 8);
        EXPECT_GT(values[i]->width(), 40) << "room left for the figure";
    }
}

// A price emptied turns both stop boxes off, and they look off: a box left showing its tick
// would promise a stop that the order, sent after a new price, leaves out.
TEST_F(QuoteLimitScreensTest, EmptiedPriceShowsTheStopBoxesOff)
{
    const QColor on(Qt::red), off(Qt::gray);
    useBundlePictures({{QStringLiteral("checkbox_checked_bg.png"), on}, {QStringLiteral("checkbox_disable_bg.png"), off}});
    auto* form = openLimitTab()->orderCell();
    priceWithBothStops(form);
    for (Button* box : {form->btnStopLoss(), form->btnStopProfit()}) {
        ASSERT_TRUE(box->isSelected());
        EXPECT_EQ(colourOf(box->image()), on);
    }

    form->tfPrice()->setText(QString());
    form->priceValueChange();
    for (Button* box : {form->btnStopLoss(), form->btnStopProfit()}) {
        EXPECT_FALSE(box->isSelected());
        EXPECT_EQ(colourOf(box->image()), off);
    }
    EXPECT_FALSE(form->tfStopLoss()->isEnabled());
    EXPECT_FALSE(form->tfStopProfit()->isEnabled());
}

// The "no confirmation" box is drawn from the start, off, and turns on when tapped: a box
// without its picture until the first tap hides a choice that skips the confirmation.
TEST_F(QuoteLimitScreensTest, NoConfirmationBoxDrawnOffBeforeAnyTap)
{
    const QColor on(Qt::red), off(Qt::gray);
    useBundlePictures({{QStringLiteral("checkbox_checked_bg.png"), on}, {QStringLiteral("checkbox_disable_bg.png"), off}});
    auto* form = openLimitTab()->orderCell();
    EXPECT_FALSE(form->btnYiSubmitOrder()->isSelected());
    EXPECT_EQ(colourOf(form->btnYiSubmitOrder()->image()), off);
    form->btnClick(QuoteTrade_ZJJC_OrderCell::Direct);
    EXPECT_TRUE(form->btnYiSubmitOrder()->isSelected());
    EXPECT_EQ(colourOf(form->btnYiSubmitOrder()->image()), on);
}

// A commodity valid for the day shows it, locked, and sends its own days; one without
// days leaves the validity out and does not refuse the order for it.
TEST_F(QuoteLimitScreensTest, ValidityByCommodity)
{
    struct Case {
        const char* name;
        const char* days;
        const char* shown;
        bool editable;
        const char* sent;   // the module sends unset elements empty
    } cases[] = {
        {"valid for the day", "1", "当日有效", false, "1"},
        {"no validity days", "0", "", false, ""},
    };
    server.script(QStringLiteral("orderx"), {quoteResult("orderx", 0, {})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chosen = std::make_shared<QuoteTrade_CommodityQueryInfo>(*memory->commodityInfoArray()->first());
        chosen->effectiveDays = QLatin1String(c.days);
        QuoteTrade_MemoryData::CommodityRows rows{chosen};
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
        memory->setCommodityInfo(chosen);
        auto* form = openLimitTab()->orderCell();
        EXPECT_EQ(form->theEffective()->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(form->theEffective()->isEnabled(), c.editable);
        const int sent = orderx().size();
        form->btnClick(QuoteTrade_ZJJC_OrderCell::Direct);
        form->tfPrice()->setText(QStringLiteral("96"));
        form->tfQuantity()->setText(QStringLiteral("2"));
        form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
        ASSERT_TRUE(pumpUntil([&] { return orderx().size() == sent + 1 && !form->isOrderInFlight(); }));
        const QString body = orderx().last();
        EXPECT_EQ(element(body, "ED"), QLatin1String(c.sent));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// ------------------------------------------------------------------------------ stop panel

namespace {

std::shared_ptr<QuoteTrade_HoldingDetailsInfo> stopHolding(const char* side)
{
    auto d = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
    d->holdingID = QStringLiteral("31");
    d->commodityID = QStringLiteral("C1");
    d->isBuySell = QLatin1String(side);
    d->holdingQuantity = QStringLiteral("2");
    d->stopLoss = QStringLiteral("12.5");
    d->stopProfit = QStringLiteral("0");
    return d;
}

} // namespace

// Set up: the existing stop in its field, box off, bounds from the quote; an accepted
// stop posts its three notifications in order, the document naming the closing side.
TEST_F(QuoteLimitScreensTest, StopPanelSendsAndNotifiesInOrder)
{
    server.script(QStringLiteral("set_loss_profit"), {quoteResult("set_loss_profit", 0, {})});
    QStringList heard;
    for (const QString& name : profile.stopPanelNotifications)
        ModuleNotifications::observe(profile.module, name, &observer, [&heard, name](const Notification&) { heard << name; });
    auto* panel = new QuoteTrade_StopPanel(profile, window->rootViewController());
    panel->creatWithFrame(QRect(0, 0, 390, 130), stopHolding("1"));
    EXPECT_EQ(panel->tfStopLoss()->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(panel->btnStopLoss()->isSelected());
    // Buy holding, sell price 99: 99 - 10 and 99 + 20, whole step.
    EXPECT_EQ(panel->labelStopLoss()->text(), QStringLiteral("89"));
    EXPECT_EQ(panel->labelStopProfit()->text(), QStringLiteral("119"));
    quote(101, 100);
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    EXPECT_TRUE(pumpUntil([&] { return panel->labelStopLoss()->text() == QStringLiteral("90"); }));

    panel->button();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("zjorder_stopLossProfit_error")});
    AlertController::dismissPresentedAlerts();
    panel->btnStopProfitClick();
    panel->tfStopProfit()->setText(QStringLiteral("125"));
    panel->button();
    ASSERT_TRUE(card());
    EXPECT_EQ(cardValues(), (QStringList{"31", "2", "125"}));
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("set_loss_profit")) == 1 && !panel->isSending(); }));
    EXPECT_EQ(elements(server.bodies(QStringLiteral("set_loss_profit")).first()),
              QStringLiteral("<U>t1</U><HN>31</HN><COI>C1</COI><BS>2</BS><SL>0</SL><SP>125</SP><SI>5001</SI>"));
    EXPECT_EQ(heard, profile.stopPanelNotifications);
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("zjorder_stopLossProfit_success")); }));
}

TEST_F(QuoteLimitScreensTest, StopPanelRefusals)
{
    struct Case {
        const char* name;
        qint64 code;
        bool reLogon;
    } cases[] = {{"refused", -3, false}, {"re-logon code", -7001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("set_loss_profit"), {quoteResult("set_loss_profit", c.code, QStringLiteral("不可设置"))});
        const qsizetype told = facade.reLogonMessages().size();
        int posts = 0;
        QObject listener;
        ModuleNotifications::observe(profile.module, profile.holdStatusNotification, &listener,
                                     [&posts](const Notification&) { ++posts; });
        auto* panel = new QuoteTrade_StopPanel(profile, window->rootViewController());
        panel->creatWithFrame(QRect(0, 0, 390, 130), stopHolding("2"));
        panel->btnStopLossClick();
        panel->tfStopLoss()->setText(QStringLiteral("120"));
        panel->submitOrder();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isSending(); }));
        settle();
        EXPECT_EQ(posts, 0);
        if (c.reLogon) { EXPECT_TRUE(pumpUntil([&] { return facade.reLogonMessages().size() > told; })); }
        EXPECT_EQ(facade.reLogonMessages().size() - told, c.reLogon ? 1 : 0);
        if (!c.reLogon) { EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("不可设置")}); }
        EXPECT_EQ(panel->tfStopLoss()->text(), QStringLiteral("120"));
        AlertController::dismissPresentedAlerts();
        delete panel;
        SessionStore::disposeProfile(profile.module);
        fillSession();
        limitCommodities();
    }
}

// A stop whose answer is lost after it went out may have been set: the trader hears the
// outcome is unknown, never a plain failure, and the lists ask again.
TEST_F(QuoteLimitScreensTest, StopPanelWhoseAnswerIsLost)
{
    server.script(QStringLiteral("set_loss_profit"), {QByteArray()});
    QStringList heard;
    for (const QString& name : profile.stopPanelNotifications)
        ModuleNotifications::observe(profile.module, name, &observer, [&heard, name](const Notification&) { heard << name; });
    auto* panel = new QuoteTrade_StopPanel(profile, window->rootViewController());
    panel->creatWithFrame(QRect(0, 0, 390, 130), stopHolding("2"));
    panel->btnStopLossClick();
    panel->tfStopLoss()->setText(QStringLiteral("120"));
    panel->submitOrder();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("set_loss_profit")) == 1 && !panel->isSending(); }));
    settle();
    EXPECT_EQ(alertMessages(),
              QStringList{Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey)});
    EXPECT_EQ(heard, profile.stopPanelNotifications);
}

// Quotations keep coming from another thread while the panel goes and the session ends:
// the poster never waits for the GUI thread, so nothing hangs.
TEST_F(QuoteLimitScreensTest, LogOutRacingQuotationsToAnOpenPanel)
{
    auto* panel = new QuoteTrade_StopPanel(profile, window->rootViewController());
    panel->creatWithFrame(QRect(0, 0, 390, 130), stopHolding("1"));
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    auto quotations = std::async(std::launch::async, [&] {
        while (!stop) {
            ModuleNotifications::post(profile.module, profile.quotationNotification);
            ++posted;
        }
    });
    ASSERT_TRUE(pumpUntil([&] { return posted > 50; }));
    delete panel;
    SessionStore::disposeProfile(profile.module);
    const int atLogOut = posted;
    EXPECT_TRUE(pumpUntil([&] { return posted > atLogOut + 50; })) << "the quotation thread goes on posting";
    stop = true;
    EXPECT_EQ(quotations.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    settle();
}

// ------------------------------------------------------------------------------ designated close

// The query leaves after the pause on the injected clock; the first asks for everything,
// later ones from the last stamp. Replies merge by holding number, newest first, and each
// closes the open panel; an empty reply keeps list and stamp; a refusal keeps the list.
TEST_F(QuoteLimitScreensTest, DesignatedCloseMerges)
{
    server.script(QStringLiteral("holddetail_query"), {detailsReply(0, "D1", detailRow("9", "C1", "1", "2") +
                                                                              detailRow("10", "C2", "2", "1"))});
    auto* screen = new QuoteTrade_ZDPC_ViewController(profile);
    window->setRootViewController(new NavigationController(screen));
    settle();
    pumpFor(60);
    EXPECT_EQ(server.count(QStringLiteral("holddetail_query")), 0) << "nothing before the pause";
    answerDetailsQuery(screen);
    EXPECT_EQ(numbers(screen), (QStringList{"10", "9"}));
    EXPECT_EQ(element(server.bodies(QStringLiteral("holddetail_query")).first(), "UT"), QString());
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kCommodityHoldingArray)->size(), 2);

    struct Step {
        const char* name;
        QByteArray reply;
        QString sentStamp;
        QStringList after;
        QString stampAfter;
    } steps[] = {
        {"a line replaces its holding", detailsReply(0, "D2", detailRow("9", "C1", "1", "1")), "D1", {"10", "9"}, "D2"},
        {"HQ 0 removes the holding", detailsReply(0, "D3", detailRow("10", "C2", "2", "0")), "D2", {"9"}, "D3"},
        {"numbers compared as numbers", detailsReply(-202, "D4", detailRow("100", "C1", "1", "1")), "D3",
         {"100", "9"}, "D4"},
        {"an empty reply keeps list and stamp", detailsReply(0, "D5", {}), "D4", {"100", "9"}, "D4"},
        {"a refusal keeps the list", detailsReply(-9, "D6", detailRow("9", "C1", "1", "0")), "D4", {"100", "9"}, "D4"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (screen->selectDic().isEmpty()) screen->togglePanel(QStringLiteral("9"), QuoteTrade_ZDPC_HoldingCell::StopPanel);
        server.script(QStringLiteral("holddetail_query"), {s.reply});
        const int asked = server.count(QStringLiteral("holddetail_query"));
        screen->queryHoldingCommodityData();
        answerDetailsQuery(screen);
        EXPECT_EQ(element(server.bodies(QStringLiteral("holddetail_query")).at(asked), "UT"), s.sentStamp);
        EXPECT_EQ(numbers(screen), s.after);
        EXPECT_EQ(screen->heldStamp(), s.stampAfter);
        const bool refused = QString::fromLatin1(s.name).startsWith(QLatin1String("a refusal"));
        EXPECT_EQ(screen->selectDic().isEmpty(), !refused) << "a reply closes the panel, a refusal does not";
        AlertController::dismissPresentedAlerts();
    }
}

// One panel at a time by holding number: the same button twice closes it, the other kind
// replaces it, another card's panel closes the first.
TEST_F(QuoteLimitScreensTest, DesignatedClosePanels)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2") + detailRow("10", "C2", "2", "1")));
    const auto shown = [&] {
        QStringList out;
        for (int i = 0; i < 2; ++i) {
            auto* cell = screen->holdingCell(i);
            out << (!cell ? "-" : cell->stopPanel() ? "stop" : cell->closePanel() ? "close" : "none");
        }
        return out;
    };
    ASSERT_TRUE(screen->holdingCell(1));
    screen->holdingCell(1)->stopLossbtn()->click();
    EXPECT_EQ(shown(), (QStringList{"none", "stop"}));
    EXPECT_EQ(screen->heightForRowAtIndexPath(nullptr, {1, 0}), QuoteTrade_ZDPC_HoldingCell::kOpenHeight);
    EXPECT_EQ(screen->holdingCell(1)->stopPanel()->holdingDetailsInfo()->holdingID, QStringLiteral("9"));
    screen->holdingCell(1)->marketPosition()->click();
    EXPECT_EQ(shown(), (QStringList{"none", "close"}));
    EXPECT_EQ(screen->holdingCell(1)->closePanel()->strategy().holdingID, QStringLiteral("9"));
    screen->holdingCell(0)->stopLossbtn()->click();
    EXPECT_EQ(shown(), (QStringList{"stop", "none"}));
    screen->holdingCell(0)->stopLossbtn()->click();
    EXPECT_EQ(shown(), (QStringList{"none", "none"}));
    EXPECT_EQ(screen->heightForRowAtIndexPath(nullptr, {0, 0}), QuoteTrade_ZDPC_HoldingCell::kHeight);
}

// A holding whose side does not read offers neither a close nor stops (the panel would have
// closed a word as a sell holding, by a buy); its neighbour still offers both.
TEST_F(QuoteLimitScreensTest, ASideThatDoesNotReadOffersNoCloseAndNoStops)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "NaN", "2") + detailRow("10", "C2", "2", "1")));
    ASSERT_TRUE(screen->holdingCell(1));
    bool unreadSeen = false;
    for (int i = 0; i < 2; ++i) {
        auto* cell = screen->holdingCell(i);
        const bool unread = cell->holdingDetailsInfo()->holdingID == QStringLiteral("9");
        unreadSeen = unreadSeen || unread;
        EXPECT_EQ(cell->marketPosition()->isEnabled(), !unread) << i;
        EXPECT_EQ(cell->stopLossbtn()->isEnabled(), !unread) << i;
    }
    EXPECT_TRUE(unreadSeen);
}

// A reply of the tab closes the open panel even while its confirmation is up: confirming
// then still sends the stop the trader saw, and its outcome is shown.
TEST_F(QuoteLimitScreensTest, DesignatedCloseStopConfirmedAfterAReplyClosedItsPanel)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2") + detailRow("10", "C2", "2", "1")));
    ASSERT_TRUE(screen->holdingCell(1));
    screen->holdingCell(1)->stopLossbtn()->click();
    QPointer<QuoteTrade_StopPanel> panel = screen->holdingCell(1)->stopPanel();
    ASSERT_TRUE(panel);
    panel->btnStopProfitClick();
    panel->tfStopProfit()->setText(QStringLiteral("125"));
    panel->button();
    ASSERT_TRUE(card());
    EXPECT_EQ(cardValues(), (QStringList{"9", "2", "125"}));

    server.script(QStringLiteral("holddetail_query"), {detailsReply(0, "D2", detailRow("10", "C2", "2", "1"))});
    screen->queryHoldingCommodityData();
    answerDetailsQuery(screen);
    ASSERT_TRUE(pumpUntil([&] { return !panel; })) << "the reply closes the panel under the card";
    ASSERT_TRUE(card());

    server.script(QStringLiteral("set_loss_profit"), {quoteResult("set_loss_profit", 0, {})});
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("set_loss_profit")) == 1; }));
    EXPECT_EQ(elements(server.bodies(QStringLiteral("set_loss_profit")).first()),
              QStringLiteral("<U>t1</U><HN>9</HN><COI>C1</COI><BS>2</BS><SL>0</SL><SP>125</SP><SI>5001</SI>"));
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("zjorder_stopLossProfit_success")); }));
}

// A stop setting that is out when a reply of the tab closes its panel: its outcome is still
// shown and the lists are still asked again.
TEST_F(QuoteLimitScreensTest, DesignatedCloseStopOutcomeShownAfterItsPanelClosed)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2") + detailRow("10", "C2", "2", "1")));
    ASSERT_TRUE(screen->holdingCell(1));
    screen->holdingCell(1)->stopLossbtn()->click();
    QPointer<QuoteTrade_StopPanel> panel = screen->holdingCell(1)->stopPanel();
    ASSERT_TRUE(panel);
    panel->btnStopProfitClick();
    panel->tfStopProfit()->setText(QStringLiteral("125"));
    panel->button();
    ASSERT_TRUE(card());
    server.script(QStringLiteral("set_loss_profit"), {quoteResult("set_loss_profit", 0, {})});
    server.hold(QStringLiteral("set_loss_profit"));
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return panel && panel->isSending(); }));

    server.script(QStringLiteral("holddetail_query"), {detailsReply(0, "D2", detailRow("10", "C2", "2", "1"))});
    screen->queryHoldingCommodityData();
    answerDetailsQuery(screen);
    ASSERT_TRUE(pumpUntil([&] { return !panel; })) << "the reply closes the panel while the setting is out";

    const int holdPosts = holdStatusPosts;
    server.release();
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("zjorder_stopLossProfit_success")); }));
    EXPECT_EQ(holdStatusPosts, holdPosts + 1) << "the lists ask again";
    EXPECT_EQ(server.count(QStringLiteral("set_loss_profit")), 1);
}

// A stop's cancel whose card leaves the list while it is out (the holding closed
// meanwhile): its outcome is still shown and the lists are still asked again.
TEST_F(QuoteLimitScreensTest, StopWithdrawalOutcomeOutlivesItsCard)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2", "9.5", "13")));
    QPointer<QuoteTrade_ZDPC_HoldingCell> row = screen->holdingCell(0);
    ASSERT_TRUE(row);
    server.script(QStringLiteral("withdraw_loss_profit"), {quoteResult("withdraw_loss_profit", 0, {})});
    server.hold(QStringLiteral("withdraw_loss_profit"));
    row->chexiaozhisunBtnClick();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("withdraw_loss_profit")) == 1; }));

    server.script(QStringLiteral("holddetail_query"), {detailsReply(0, "D2", detailRow("9", "C1", "1", "0"))});
    screen->queryHoldingCommodityData();
    answerDetailsQuery(screen);
    ASSERT_TRUE(numbers(screen).isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return !row; })) << "the card that sent the cancel is retired";

    const int posts = holdStatusPosts;
    server.release();
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("stopLossProfitSucceed")); }));
    EXPECT_TRUE(pumpUntil([&] { return holdStatusPosts == posts + 1; })) << "the lists ask again";
}

// A designated close whose answer is lost during an outage, and whose holdings re-query
// fails as well: the card must not keep showing the old quantity until the trader pulls.
// Once the connection answers (a poller's reply reaches the module's memory) or, at the
// latest, at the next poll, the holdings are asked again and show what the close did.
TEST_F(QuoteLimitScreensTest, AFailedReQueryAfterALostCloseIsAskedAgainOnceTheConnectionAnswers)
{
    enum class Back { NextPoll, PollerReply };
    const struct {
        const char* name;
        Back back;
    } cases[] = {
        {"the next poll", Back::NextPoll},
        {"a poller's reply comes first", Back::PollerReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "3")));
        ASSERT_EQ(screen->holdingDataArray().size(), 1);
        ASSERT_EQ(screen->holdingDataArray().at(0)->holdingQuantity, QStringLiteral("3"));
        ASSERT_TRUE(screen->holdingCell(0));
        screen->holdingCell(0)->marketPosition()->click();
        QuoteTrade_ClosePanel* panel = screen->holdingCell(0)->closePanel();
        ASSERT_TRUE(panel);
        // The outage: the close goes out and its answer is lost, and so is the re-query's.
        server.script(QStringLiteral("orders"), {QByteArray()});
        server.script(QStringLiteral("holddetail_query"),
                      {QByteArray(), detailsReply(0, "D2", detailRow("9", "C1", "1", "2"))});
        const int queries = server.count(QStringLiteral("holddetail_query"));
        panel->txHands()->setText(QStringLiteral("1"));
        panel->oneOrderSelect();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) >= 1 && !panel->isSending(); }));
        settle();
        answerDetailsQuery(screen);
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) == queries + 1; }));
        settle();
        EXPECT_EQ(screen->holdingDataArray().at(0)->holdingQuantity, QStringLiteral("3")) << "the re-query failed";
        AlertController::dismissPresentedAlerts();

        // Nothing is asked while the connection is silent.
        pumpFor(100);
        EXPECT_EQ(server.count(QStringLiteral("holddetail_query")), queries + 1);
        if (c.back == Back::NextPoll) clock->advance(OwedRequery::kPollMs);
        else quote(12, 11);   // the quotation poller's reply stored in the module's memory
        // The list's own pause before its query passes on the clock too.
        for (int step = 0; step < 20 && server.count(QStringLiteral("holddetail_query")) < queries + 2; ++step) {
            pumpFor(40);
            clock->advance(100);
        }
        ASSERT_TRUE(pumpUntil([&] {
            return !screen->holdingDataArray().isEmpty() &&
                   screen->holdingDataArray().at(0)->holdingQuantity == QStringLiteral("2");
        })) << "asked again without the trader's pull";
        EXPECT_EQ(server.count(QStringLiteral("holddetail_query")), queries + 2);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// Live and total profit with and without a quote; the cancel buttons by the stops set.
TEST_F(QuoteLimitScreensTest, DesignatedCloseCardFigures)
{
    // Buy 2 of C1 opened at 10, held at 10.2, contract size 10: settled (10.2 - 10) x 10 x 2.
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2", "9.5", "0") +
                                                      detailRow("8", "C2", "2", "1", "0", "8")));
    quote(12, 11);
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    auto* withQuote = screen->holdingCell(0);
    ASSERT_TRUE(withQuote);
    // floating (11 - 10.2) x 10 x 2 = 16, total 20.
    EXPECT_TRUE(pumpUntil([&] { return withQuote->floatProfit()->text() == QStringLiteral("16.00"); }));
    EXPECT_EQ(withQuote->allProfit()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(withQuote->pingCangPrice()->text(), QStringLiteral("11.00"));
    EXPECT_EQ(withQuote->stopLoss()->text(), QStringLiteral("9.50"));
    EXPECT_EQ(withQuote->stopup()->text(), QStringLiteral("--"));
    EXPECT_FALSE(withQuote->chexiaozhisun()->isHidden());
    EXPECT_TRUE(withQuote->chexiaozhiying()->isHidden());
    // C2 is never quoted: its floating part is 0 and the total the settled part,
    // (10 - 10.2) x 10 x 1.
    auto* noQuote = screen->holdingCell(1);
    EXPECT_EQ(noQuote->floatProfit()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(noQuote->allProfit()->text(), QStringLiteral("-2.00"));
    EXPECT_TRUE(noQuote->chexiaozhisun()->isHidden());
    EXPECT_FALSE(noQuote->chexiaozhiying()->isHidden());
}

// A stop price that does not read is not taken for one that is set: its card offers no
// withdrawal of it and shows "--", whatever the holding's side.
TEST_F(QuoteLimitScreensTest, DesignatedCloseCardOffersNoWithdrawalOfAStopThatDoesNotRead)
{
    const struct {
        const char* number;
        const char* side;
        const char* stop;
        bool offered;
    } cases[] = {
        {"19", "1", "9.5", true}, {"18", "2", "0", false},    {"17", "1", "", false},     {"16", "2", "abc", false},
        {"15", "1", "NaN", false}, {"14", "2", "1e400", false}, {"13", "1", "-inf", false}, {"12", "abc", "9.5", true},
    };
    QString rows;
    for (const auto& c : cases) rows += detailRow(c.number, "C1", c.side, "2", c.stop, c.stop);
    auto* screen = openCloseTab(detailsReply(0, "D1", rows));
    ASSERT_EQ(screen->holdingDataArray().size(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString number = screen->holdingDataArray().at(i)->holdingID;
        const auto c = std::find_if(std::begin(cases), std::end(cases),
                                    [&](const auto& k) { return number == QLatin1String(k.number); });
        ASSERT_NE(c, std::end(cases)) << number.toStdString();
        SCOPED_TRACE(c->stop);
        auto* cell = screen->holdingCell(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(!cell->chexiaozhisun()->isHidden(), c->offered);
        EXPECT_EQ(!cell->chexiaozhiying()->isHidden(), c->offered);
        if (!c->offered) {
            EXPECT_EQ(cell->stopLoss()->text(), QStringLiteral("--"));
            EXPECT_EQ(cell->stopup()->text(), QStringLiteral("--"));
        }
    }
}

// The cancel of a stop: the holding captured at the tap even when a reply reorders the
// list before the confirmation; success, refusal and a re-logon code.
TEST_F(QuoteLimitScreensTest, StopWithdrawal)
{
    struct Case {
        const char* name;
        QByteArray reply;
        QString message;
        bool reLogon;
        int holdStatus;
    } cases[] = {
        {"accepted", quoteResult("withdraw_loss_profit", 0, {}), "stopLossProfitSucceed", false, 1},
        {"refused", quoteResult("withdraw_loss_profit", -4, QStringLiteral("无止损")), "无止损", false, 0},
        {"re-logon code", quoteResult("withdraw_loss_profit", -7001, QStringLiteral("会话失效")), "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("withdraw_loss_profit"), {c.reply});
        auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2", "9.5", "13") +
                                                          detailRow("8", "C2", "2", "1", "0", "8")));
        const int sent = server.count(QStringLiteral("withdraw_loss_profit"));
        const int posts = holdStatusPosts;
        const qsizetype told = facade.reLogonMessages().size();
        screen->holdingCell(0)->chexiaozhiyingBtnClick();
        ASSERT_TRUE(AlertController::topAlert());
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("closeStopProfitSure"));
        // A newer holding arrives first: card 0 now shows another holding.
        server.script(QStringLiteral("holddetail_query"), {detailsReply(0, "D2", detailRow("11", "C2", "1", "1"))});
        screen->queryHoldingCommodityData();
        answerDetailsQuery(screen);
        ASSERT_EQ(numbers(screen), (QStringList{"11", "9", "8"}));
        ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("withdraw_loss_profit")) == sent + 1; }));
        EXPECT_EQ(elements(server.bodies(QStringLiteral("withdraw_loss_profit")).last()),
                  QStringLiteral("<U>t1</U><HN>9</HN><COI>C1</COI><WT>2</WT><SI>5001</SI>"));
        settle();
        if (!c.message.isEmpty()) { EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(c.message); })); }
        if (c.reLogon) { EXPECT_TRUE(pumpUntil([&] { return facade.reLogonMessages().size() > told; })); }
        EXPECT_EQ(facade.reLogonMessages().size() - told, c.reLogon ? 1 : 0);
        if (c.holdStatus > 0) { EXPECT_TRUE(pumpUntil([&] { return holdStatusPosts - posts >= c.holdStatus; })); }
        EXPECT_EQ(holdStatusPosts - posts, c.holdStatus);
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        SessionStore::disposeProfile(profile.module);
        fillSession();
        limitCommodities();
    }
}

// A holding of a commodity the list no longer holds (C9) is named by its code on its
// designated-close card, as the holding rows name it; a listed one keeps its name.
TEST_F(QuoteNamelessLookupTest, DesignatedCloseCardOfAnUnlistedHoldingShowsItsCode)
{
    auto* screen = openCloseTab(detailsReply(0, "D1", detailRow("9", "C1", "1", "2") + detailRow("8", "C9", "2", "1")));
    ASSERT_EQ(numbers(screen), (QStringList{"9", "8"}));
    ASSERT_TRUE(screen->holdingCell(0) && screen->holdingCell(1));
    EXPECT_EQ(screen->holdingCell(0)->commodityName()->text(), QStringLiteral("白银"));
    EXPECT_EQ(screen->holdingCell(1)->commodityName()->text(), QStringLiteral("C9"));
    EXPECT_EQ(screen->holdingCell(1)->commodityID()->text(), QStringLiteral("C9"));
}
