#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6SessionFixture.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "ReactM6/ReactM6_TradingRules.h"
#include "ReactM6/ReactM6_TradingRules.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <thread>

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace qorv;
using namespace qorv::test;

// Each form's "orders" document carries the part-trade choice react's server expects: none
// from the open form and the one-tap close, "0" from a close panel and its reverse (even
// when the trader asked for part trades elsewhere), the trader's choice from the quick
// screen.
TEST(ReactM6Trading, OrdersCarryThePartTradeChoicePerSender)
{
    const QuoteTradeProfile& p = reactM6Profile();
    const struct {
        const char* name;
        QuoteOrderSender sender;
        bool open;
        bool partTrade;
        const char* sent;
    } cases[] = {
        {"open form", QuoteOrderSender::OpenForm, true, false, "<OS>1</OS><PT></PT><D>"},
        {"one-tap close", QuoteOrderSender::QuickClose, false, false, "<OS>2</OS><PT></PT><D>"},
        {"close panel", QuoteOrderSender::ClosePanel, false, true, "<OS>2</OS><PT>0</PT><D>"},
        {"reverse after a close", QuoteOrderSender::Reverse, true, false, "<OS>1</OS><PT>0</PT><D>"},
        {"quick screen, part trades asked", QuoteOrderSender::QuickScreen, true, true, "<OS>1</OS><PT>1</PT><D>"},
        {"quick screen, not asked", QuoteOrderSender::QuickScreen, true, false, "<OS>1</OS><PT>0</PT><D>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteMarketOrder::Order order;
        order.commodityID = QStringLiteral("AG10");
        order.price = QStringLiteral("4020");
        order.quantity = QStringLiteral("2");
        order.open = c.open;
        order.sender = c.sender;
        order.partTrade = c.partTrade;
        auto request = p.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
        ASSERT_TRUE(std::dynamic_pointer_cast<ReactM6_OrderSSubmitRequestVO>(request));
        QuoteMarketOrder::fill(*request, order, p, QStringLiteral("T1"), QStringLiteral("5001"));
        const QString xml = request->getXmlString(p.allowBlankLabel);
        EXPECT_TRUE(xml.contains(QLatin1String(c.sent))) << xml.toStdString();
    }
}

// The limit page's band is one distance (the buy band distance in price steps) on both
// sides; the stop references move against the trader by the buy offset in price steps.
// The funds screen's issue charge is the reply's own figure (IQT), grouped with two
// decimals; the initial funds and yesterday's margins beside it do not enter it.
TEST(ReactM6Trading, FundsIssueChargeIsTheRepliesOwnFigure)
{
    const struct {
        const char* iqt;   // nullptr: left out
        const char* shown;
    } cases[] = {{"1234.5", "1,234.50"}, {"0.125", "0.12"}, {"-1234.5", "-1,234.50"}, {"0", "0.00"}, {"", "0.00"},
                 {nullptr, "0.00"}, {"123456789.995", "123,456,790.00"}};
    for (const auto& c : cases) {
        QuoteTrade_FirmInfoResponseResultVO funds;
        funds.initFund = QStringLiteral("100000");
        funds.yesterdayBail = QStringLiteral("2000");
        funds.yesterdaySettlementMargin = QStringLiteral("0.75");
        funds.iqt = c.iqt ? QString::fromLatin1(c.iqt) : QString();
        const auto labels = QuoteQueryTexts::fundsLabels(funds, reactM6Profile().queries, QStringLiteral("t1"), QString());
        QString issue;
        for (const auto& [key, text] : labels)
            if (key == QLatin1String("issueCharge")) issue = text;
        EXPECT_EQ(issue, QString::fromLatin1(c.shown)) << (c.iqt ? c.iqt : "left out");
    }
}

TEST(ReactM6Trading, LimitBandAndStopReferences)
{
    const QuoteTradeProfile& p = reactM6Profile();
    ReactM6_CommodityQueryInfo commodity;
    commodity.spread = QStringLiteral("1");
    commodity.limitOpenBuyDotDiff = QStringLiteral("2");
    commodity.limitOpenSellDotDiff = QStringLiteral("5");   // not react's
    QuoteTrade_QuotationItem quote;
    quote.buyPrice = 100;
    quote.sellPrice = 99;
    const auto band = QuoteLimitOrder::band(p, commodity, &quote);
    EXPECT_DOUBLE_EQ(band.buyEdge, 102);
    EXPECT_DOUBLE_EQ(band.sellEdge, 97);
    EXPECT_EQ(band.buyText, QStringLiteral(">102"));
    EXPECT_EQ(band.sellText, QStringLiteral("<97"));
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 97));
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 102));
    EXPECT_FALSE(QuoteLimitOrder::outsideBand(band, 101));

    commodity.spread = QStringLiteral("0.5");
    commodity.stopLossPoint = QStringLiteral("4");
    commodity.stopProfitPoint = QStringLiteral("6");
    commodity.buyPriceDotDiff = QStringLiteral("2");
    const struct {
        bool buy;
        const char* stopLoss;
        const char* stopProfit;
    } sides[] = {
        {true, "97.00", "102.00"},    // 100 - 2 - 1, 100 + 3 - 1
        {false, "103.00", "98.00"},   // 100 + 2 + 1, 100 - 3 + 1
    };
    for (const auto& s : sides) {
        const auto r = QuoteLimitOrder::references(p, commodity, s.buy, 100);
        EXPECT_EQ(r.stopLossText, QLatin1String(s.stopLoss)) << s.buy;
        EXPECT_EQ(r.stopProfitText, QLatin1String(s.stopProfit)) << s.buy;
    }
}

namespace {

class ReactScreensTest : public QuoteOrderScreensTest {
protected:
    ReactScreensTest() : QuoteOrderScreensTest(reactM6Profile()) {}
    void SetUp() override
    {
        QuoteOrderScreensTest::SetUp();
        ReactM6Trade::registerScreens();
    }
    void TearDown() override
    {
        RetiredThreads::reapAll();
        QuoteOrderScreensTest::TearDown();
        ModuleRegistry::reset();
    }
    void systemStatus(quint8 status) { memory->publish(ReactM6_MemoryData::kSystemSatus, status); }
    // A buy holding of C1 (quoted buy 10.5, sell 10; contract size 10): two lots held at 9.
    static std::shared_ptr<QuoteTrade_HoldingInfo> holding()
    {
        auto h = std::make_shared<QuoteTrade_HoldingInfo>();
        h->commodityID = QStringLiteral("C1");
        h->isBuySell = QStringLiteral("1");
        h->averagePrice = QStringLiteral("9");
        h->openAveragePrice = QStringLiteral("9");
        h->quantity = QStringLiteral("2");
        return h;
    }
    static std::shared_ptr<QuoteTrade_HoldingDetailsInfo> detail(const char* number, const char* side)
    {
        auto d = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
        d->holdingID = QLatin1String(number);
        d->commodityID = QStringLiteral("C1");
        d->isBuySell = QLatin1String(side);
        d->holdingPrice = QStringLiteral("9");
        d->price = QStringLiteral("8");
        d->holdingQuantity = QStringLiteral("2");
        d->openQuantity = QStringLiteral("2");
        return d;
    }
};

const QColor kEven{51, 51, 51};

} // namespace

// The system status on the holding rows: 10 shows the close price as zero; 3 also the
// floating figure and the ratio, in dark grey; the settled and total figures stay.
TEST_F(ReactScreensTest, SystemStatusOnHoldingRows)
{
    const struct {
        quint8 status;
        const char *price, *floating, *ratio, *total;
    } cases[] = {
        {0, "10.00", "20.00", "11.11%", "40.00"},
        {10, "0.00", "20.00", "11.11%", "40.00"},
        {3, "0.00", "0.00", "0.00%", "40.00"},
    };
    ReactM6_HoldingTableviewCell summary;
    ReactM6_ZDPC_HoldingCell card;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        systemStatus(c.status);
        summary.matchaData(holding());
        EXPECT_EQ(summary.label(QStringLiteral("price"))->text(), QLatin1String(c.price));
        EXPECT_EQ(summary.label(QStringLiteral("floatingLP"))->text(), QLatin1String(c.floating));
        EXPECT_EQ(summary.label(QStringLiteral("profitLossRatio"))->text(), QLatin1String(c.ratio));
        card.matchaData(detail("9", "1"));
        EXPECT_EQ(card.pingCangPrice()->text(), QLatin1String(c.price));
        EXPECT_EQ(card.floatProfit()->text(), QLatin1String(c.floating));
        EXPECT_EQ(card.allProfit()->text(), QLatin1String(c.total));
        if (c.status == 3) {
            EXPECT_EQ(summary.label(QStringLiteral("floatingLP"))->textColor(), kEven);
            EXPECT_EQ(summary.label(QStringLiteral("profitLossRatio"))->textColor(), kEven);
            EXPECT_EQ(card.floatProfit()->textColor(), kEven);
        } else {
            EXPECT_NE(card.floatProfit()->textColor(), kEven);
        }
    }
}

// "broadcast_change_systemfund" from react's own worker has the holdings query and the
// designated-close tab ask again (the tab after its pause on the clock); the same name
// posted by another module is not theirs.
TEST_F(ReactScreensTest, SystemFundRequeriesTheHoldingScreens)
{
    auto* holdings = new ReactM6_HoldingQueryVC;
    auto* designated = new ReactM6_ZDPC_ViewController;
    auto* navigation = new NavigationController(holdings);
    window->setRootViewController(navigation);
    designated->setParent(window.get());
    designated->loadViewIfNeeded();
    settle();
    clock->advance(600);
    ASSERT_TRUE(pumpUntil([&] { return designated->queriesSent() == 1 && server.count(QStringLiteral("hold_query")) > 0; }));
    settle();
    const int holdingQueries = server.count(QStringLiteral("hold_query"));
    const int tabQueries = designated->queriesSent();

    QuoteTradeProfile stranger = profile;
    stranger.module.classPrefix = QStringLiteral("QuoteM6_");
    std::thread([&] { ModuleNotifications::post(stranger.module, QStringLiteral("broadcast_change_systemfund")); }).join();
    pumpFor(100);
    clock->advance(600);
    pumpFor(100);
    EXPECT_EQ(server.count(QStringLiteral("hold_query")), holdingQueries);
    EXPECT_EQ(designated->queriesSent(), tabQueries);

    std::thread([&] { ModuleNotifications::post(profile.module, QStringLiteral("broadcast_change_systemfund")); }).join();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("hold_query")) == holdingQueries + 1; }));
    pumpFor(50);
    EXPECT_EQ(designated->queriesSent(), tabQueries) << "the tab waits for its pause";
    clock->advance(600);
    EXPECT_TRUE(pumpUntil([&] { return designated->queriesSent() == tabQueries + 1; }));
    delete designated;
}

// The delivery action of a holding row, on the designated-close tab and on the holding
// details query's long card, opens the buy application for a long holding and the sell one
// for a short, for the holding the row shows; the query menu's last section opens the
// applications list.
TEST_F(ReactScreensTest, DeliveryApplicationsBySide)
{
    auto* host = new ViewController;
    window->setRootViewController(host);
    settle();
    const struct {
        const char* number;
        const char* side;
        const char* screen;
    } rows[] = {{"9", "1", "ReactM6_BuyApplyViewController"}, {"10", "2", "ReactM6_SellAppleViewController"}};
    QMap<QString, QuoteTrade_HoldingDetailCard::Detail> details;
    for (const auto& r : rows) details.insert(QLatin1String(r.number), detail(r.number, r.side));

    ReactM6_ZDPC_HoldingCell* tabRow = new ReactM6_ZDPC_HoldingCell(host);
    QuoteTrade_HoldingDetailCard::Host cardHost;
    cardHost.detail = [&details](const QString& number) { return details.value(number); };
    auto* queryCard = new QuoteTrade_HoldingDetailCard(profile, true, cardHost, host);
    auto* shortCard = new QuoteTrade_HoldingDetailCard(profile, false, cardHost, host);
    EXPECT_FALSE(shortCard->extraActionBtn()) << "the short card has no actions";
    const struct {
        const char* name;
        Button* action;
        std::function<void(const char* number)> show;
    } screens[] = {
        {"designated close", tabRow->extraAction(), [&](const char* number) { tabRow->matchaData(details.value(QLatin1String(number))); }},
        {"holding details query", queryCard->extraActionBtn(),
         [&](const char* number) { queryCard->matchDataWith(CardRow::fromMap({{QStringLiteral("holdingID"), QLatin1String(number)}})); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(screen.action);
        ASSERT_FALSE(screen.action->isHidden());
        EXPECT_EQ(screen.action->title(), profile.module.bundle().localizedString(QStringLiteral("tradeApply")));
        for (const auto& r : rows) {
            SCOPED_TRACE(r.screen);
            screen.show(r.number);
            screen.action->click();
            ViewController* shown = host->presentedViewController();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->objectName(), QLatin1String(r.screen));
            auto* application = qobject_cast<ReactM6_DeliveryApplyVC*>(shown);
            ASSERT_TRUE(application);
            EXPECT_EQ(application->info().holdingID, QLatin1String(r.number));
            host->dismissViewController(false);
            settle();
        }
    }

    const auto& menu = profile.queryMenu;
    ASSERT_EQ(profile.queryMenuSections, (QList<int>{2, 2, 2, 1}));
    ASSERT_EQ(menu.size(), 7);
    EXPECT_EQ(menu.at(6).titleKey, QStringLiteral("tradeApply"));
    std::unique_ptr<ViewController> apply(Storyboard::instantiate(menu.at(6).screen.storyboard, menu.at(6).screen.identifier));
    ASSERT_TRUE(qobject_cast<ReactM6_TradeApplyVC*>(apply.get()));
}

// The long card's buttons share its width by those shown, and each title is whole at
// every card width a phone gives: a cut title ("止…盈") leaves the trader guessing.
TEST_F(ReactScreensTest, TheLongCardsButtonTitlesAreWhole)
{
    auto* host = new ViewController;
    window->setRootViewController(host);
    settle();
    std::shared_ptr<QuoteTrade_HoldingDetailsInfo> shown = detail("9", "1");
    QuoteTrade_HoldingDetailCard::Host cardHost;
    cardHost.detail = [&shown](const QString&) { return shown; };
    auto* card = new QuoteTrade_HoldingDetailCard(profile, true, cardHost, host);
    const struct {
        const char* name;
        const char* stopLoss;
        const char* stopProfit;
        int shown;
    } cases[] = {{"both stops set: six buttons", "7.5", "10.5", 6}, {"no stop: four buttons", "0", "", 4}};
    for (int width : {320, 375, 390, 430}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " " + c.name);
            shown->stopLoss = QLatin1String(c.stopLoss);
            shown->stopProfit = QLatin1String(c.stopProfit);
            card->resize(width, 440);
            card->matchDataWith(CardRow::fromMap({{QStringLiteral("holdingID"), QStringLiteral("9")}}));
            int visible = 0, right = 0;
            for (Button* b : {card->hangQingBtn(), card->zhiSunZhiYingBtn(), card->shiJiaPingCangBtn(),
                              card->cheXiaoZhiSunBtn(), card->cheXiaoZhiYingBtn(), card->extraActionBtn()}) {
                ASSERT_TRUE(b);
                if (b->isHidden()) continue;
                ++visible;
                EXPECT_GE(b->x(), right) << b->title().toStdString() << " overlaps the button before it";
                right = b->x() + b->width();
                EXPECT_LE(QFontMetricsF(b->titleFont()).horizontalAdvance(b->title()), b->width())
                    << b->title().toStdString() << " is cut";
            }
            EXPECT_EQ(visible, c.shown);
            EXPECT_LE(right, width);
        }
    }
}

// A delivery application names the holding's side and applies for the whole of it: a
// holding whose side or quantity did not read (a word, "NaN", left out, no 64-bit whole
// number of hands, or nothing held)
// offers no application on either holding screen, so none opens as a sale of 0 hands.
TEST_F(ReactScreensTest, NoDeliveryApplicationOnAHoldingThatDidNotRead)
{
    auto* host = new ViewController;
    window->setRootViewController(host);
    settle();
    const struct {
        const char* side;
        const char* quantity;
        bool offered;
    } cases[] = {{"1", "2", true},          {"2", "2", true},   {"十二点五", "2", false}, {"NaN", "2", false},
                 {"1", "十二点五", false}, {"2", "NaN", false}, {"1", "", false},         {"1", "0", false},
                 // Hands are a 64-bit whole number: 20 digits and 2.5 hands are none to apply for.
                 {"1", "12345678901234567890", false}, {"2", "2.5", false}, {"1", "5.00", true},
                 {"2", "1234567890123456789", true}};
    ReactM6_ZDPC_HoldingCell* tabRow = new ReactM6_ZDPC_HoldingCell(host);
    std::shared_ptr<QuoteTrade_HoldingDetailsInfo> shown;
    QuoteTrade_HoldingDetailCard::Host cardHost;
    cardHost.detail = [&shown](const QString&) { return shown; };
    auto* queryCard = new QuoteTrade_HoldingDetailCard(profile, true, cardHost, host);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " / " + c.quantity);
        shown = detail("9", c.side);
        shown->holdingQuantity = QString::fromUtf8(c.quantity);
        shown->isBuySell = QString::fromUtf8(c.side);
        tabRow->matchaData(shown);
        queryCard->matchDataWith(CardRow::fromMap({{QStringLiteral("holdingID"), QStringLiteral("9")}}));
        EXPECT_EQ(!tabRow->extraAction()->isHidden(), c.offered);
        EXPECT_EQ(!queryCard->extraActionBtn()->isHidden(), c.offered);
        EXPECT_EQ(ReactM6Trading::deliveryApplicable(*shown), c.offered);
    }
}

// Each of react's trading and query screens is registered under its own name, the
// market-open and limit-open pages included though no tab shows them.
// React's orders withdrawn after part or no deal (states 4 and 5) are done, as dealt (2)
// and withdrawn (3) orders are: neither the cancel tab nor the limit-open tab offers their
// cancel. A state read by its integer value ("01") waits like 1; one react does not name
// (9, a word) is listed and the centre decides.
TEST_F(ReactScreensTest, WithdrawnOrdersStayOffBothCancelLists)
{
    QString rows;
    for (const char* state : {"1", "2", "3", "4", "5", "01", "05", "9", "撤单"})
        rows += QStringLiteral("<REC><ON>%1</ON><OS>%2</OS><BS>1</BS><OC>1</OC><OTY>1</OTY><COI>C1</COI>"
                               "<OP>10.5</OP><OQ>2</OQ></REC>")
                    .arg(QString::number(rows.count(QStringLiteral("<REC>")) + 1), QString::fromUtf8(state));
    server.script(QStringLiteral("my_order_query"),
                  {quoteReply("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>U1</UT>"
                                                               "</RESULT><RESULTLIST>%1</RESULTLIST>")
                                                    .arg(rows))});
    auto* screen = new QuoteTrade_OrderCancelVC(profile);
    window->setRootViewController(new NavigationController(screen));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown() && !screen->dataArray().isEmpty(); }));
    QStringList listed;
    for (const auto& o : screen->dataArray()) listed << o->orderState;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"01", "1", "9", "撤单"}));

    // The limit-open tab's list of pending openings, from the same cache.
    QStringList openings;
    for (const auto& o : QuoteTrade_ZJJC_ViewController::pendingOpenings(*memory->snapshot(QuoteTrade_MemoryData::kOrderArray),
                                                                        *memory))
        openings << o->orderState;
    openings.sort();
    EXPECT_EQ(openings, listed);
}

TEST_F(ReactScreensTest, ScreensRegisteredUnderReactsNames)
{
    const QString trade = QStringLiteral("ReactM6_MainTrade");
    const struct {
        QString storyboard, identifier;
        const char* className;
    } screens[] = {
        {trade, QStringLiteral("ReactM6_ZDPC_ViewController"), "ReactM6_ZDPC_ViewController"},
        {trade, QStringLiteral("ReactM6_OrderCancelVC"), "ReactM6_OrderCancelVC"},
        {trade, QStringLiteral("ReactM6_EnquiryViewController"), "ReactM6_EnquiryViewController"},
        {trade, QStringLiteral("ReactM6_SJJC_ViewController"), "ReactM6_SJJC_ViewController"},
        {trade, QStringLiteral("ReactM6_ZJJC_ViewController"), "ReactM6_ZJJC_ViewController"},
        {QStringLiteral("ReactM6_OneOrderViewController"), QStringLiteral("ReactM6_OneOrderViewController"),
         "ReactM6_OneOrderViewController"},
        {QStringLiteral("ReactM6_SearchViewController"), QStringLiteral("ReactM6_SearchViewController"),
         "ReactM6_SearchViewController"},
        {QStringLiteral("ReactM6_QueryCommodityStoryboard"), QStringLiteral("ReactM6_QueryCommodityVC"), "ReactM6_QueryCommodityVC"},
        {QStringLiteral("ReactM6_FirmInfoStoryboard"), QStringLiteral("ReactM6_FirmInfoVC"), "ReactM6_FirmInfoVC"},
        {QStringLiteral("ReactM6_TradeQueryStoryboard"), QStringLiteral("ReactM6_TradeQueryVC"), "ReactM6_TradeQueryVC"},
        {QStringLiteral("ReactM6_OrderQueryStoryboard"), QStringLiteral("ReactM6_OrderQueryVC"), "ReactM6_OrderQueryVC"},
        {QStringLiteral("ReactM6_HoldingQuery"), QStringLiteral("ReactM6_HoldingQueryVC"), "ReactM6_HoldingQueryVC"},
        {QStringLiteral("ReactM6_HoldingDetailsQueryStoryboard"), QStringLiteral("ReactM6_HoldingDetailsQueryVC"),
         "ReactM6_HoldingDetailsQueryVC"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.identifier.toStdString());
        ASSERT_TRUE(Storyboard::contains(s.storyboard, s.identifier));
        std::unique_ptr<ViewController> made(Storyboard::instantiate(s.storyboard, s.identifier));
        ASSERT_TRUE(made);
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), QStringLiteral("qorv::") + QLatin1String(s.className));
    }
}

namespace {

class ReactQuickScreenTest : public ReactScreensTest {
protected:
    // The quick screen for a buy of C1 whose market orders may (AMPT 1) or may not trade in
    // part.
    ReactM6_OneOrderViewController* open(const char* partTrade)
    {
        server.script(QStringLiteral("commodity_query"),
                      {commodityReply(QStringLiteral("<REC><COI>C1</COI><CON>白银</CON><CTS>10</CTS><PMINH>1</PMINH>"
                                                     "<PMH>10</PMH><UODDMIN>1</UODDMIN><UODDMAX>8</UODDMAX>"
                                                     "<UODDDF>5</UODDDF><AMPT>%1</AMPT></REC>")
                                          .arg(QLatin1String(partTrade)))});
        server.script(QStringLiteral("bin1"), {reactQuotations({reactItem(QStringLiteral("C1"), 10.5, 10.0)})});
        OneOrderVO order;
        order.traderID = QStringLiteral("t1");
        order.sessionID = QStringLiteral("5001");
        order.commodityID = QStringLiteral("C1");
        order.buyOrSell = 0;
        auto* screen = new ReactM6_OneOrderViewController;
        screen->setOneOrder(order);
        screen->setCommunicateURL(server.url());
        window->rootViewController()->addChildViewController(screen);
        screen->setParent(window->rootViewController());
        screen->setGeometry(0, 500, 390, 260);
        screen->show();
        screen->loadViewIfNeeded();
        QPointer<ReactM6_OneOrderViewController> guard(screen);
        EXPECT_TRUE(pumpUntil([&] { return guard->info() && guard->hasPrice(); }));
        settle();
        return screen;
    }
};

} // namespace

// The part-trade line shows only for a commodity whose market orders may trade in part;
// the order then carries the box's state, elsewhere "0".
TEST_F(ReactQuickScreenTest, PartTradeLineAndItsChoice)
{
    const struct {
        const char* name;
        const char* ampt;
        bool tick;
        bool shown;
        const char* sent;
    } cases[] = {
        {"offered and ticked", "1", true, true, "1"},
        {"offered, left unticked", "1", false, true, "0"},
        {"not offered", "0", true, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), {ordersReply(0)});
        QPointer<ReactM6_OneOrderViewController> screen = open(c.ampt);
        EXPECT_EQ(!screen->btnDirect()->isHidden(), c.shown);
        EXPECT_EQ(!screen->labDirect()->isHidden(), c.shown);
        if (c.tick) screen->btnOneOderClick();
        const int sent = static_cast<int>(orders().size());
        screen->txHands()->setText(QStringLiteral("2"));
        screen->btnSJJCorSJPCClick();
        ASSERT_TRUE(card());
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return orders().size() == sent + 1 && !screen->isOrderInFlight(); }));
        EXPECT_EQ(element(orders().last(), QStringLiteral("PT")), QLatin1String(c.sent));
        settle();
        AlertController::dismissPresentedAlerts();
        if (screen) screen->btnCancelButtonCilck();
        settle();
    }
}

// The quick screen's refusals: react's own re-logon codes go to trade management once and
// close the screen; a code that is another module's re-logon code is only shown.
TEST_F(ReactQuickScreenTest, ReLogonByReactsOwnCodes)
{
    const struct {
        const char* name;
        qint64 code;
        int reLogons;
    } cases[] = {
        {"session lost", -301100000101, 1},
        {"logged on elsewhere", -102130040005, 1},
        {"a code react does not know for re-logon", -7001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), {ordersReply(c.code, QStringLiteral("拒绝"))});
        QPointer<ReactM6_OneOrderViewController> screen = open("0");
        const int before = static_cast<int>(facade.reLogonMessages().size());
        screen->txHands()->setText(QStringLiteral("2"));
        screen->btnSJJCorSJPCClick();
        ASSERT_TRUE(card());
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return !screen || !screen->isOrderInFlight(); }));
        settle();
        EXPECT_EQ(static_cast<int>(facade.reLogonMessages().size()) - before, c.reLogons);
        EXPECT_EQ(!screen, c.reLogons == 1);
        AlertController::dismissPresentedAlerts();
        if (screen) screen->btnCancelButtonCilck();
        settle();
        // A re-logon ends the session: the next case starts a fresh one.
        if (c.reLogons) {
            fillSession();
            ReactM6Trade::registerScreens();
        }
    }
}
