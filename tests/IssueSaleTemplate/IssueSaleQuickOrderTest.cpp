// The issue/sale quick order screen embedded in a host, on its own transport: the three
// start queries in order, the price from the best opposite level (or the last price),
// prices tapped on the quotation, the order button's state, the checks, a re-logon code
// reaching the host once, and a screen closed before its replies.
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "TradeKit/QuantityKeypad.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Literals are read as UTF-8, so the Chinese texts and full-width digits below reach the replies,
// the typed keys and the expected strings unchanged.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// The one commodity row the tests lean on: limits 9.00 to 11.00 and a tick of 0.05. The border
// cases follow from these numbers: 8.95 and 11.05 lie one tick outside, and 10.03 sits between two
// ticks.
QByteArray issueQuickCommodity()
{
    return omegaCommodities(
        t("<REC><COI>Q1</COI><CON>快品</CON><CS>0</CS><MPM>0.05</MPM><SPU>11.00</SPU><SPD>9.00</SPD><PRC>10.00</PRC></REC>"));
}

// The quote of Q1 with one level (or none), and the last price.
QByteArray issueQuickQuote(const char* sell, const char* buy, const char* last, bool levels = true)
{
    // The arguments are swapped against the parameter list: the buy price fills BP, the sell price
    // SP. With levels off the whole BSL element is left out, which is not the same as a level
    // whose price is empty or zero. The two-argument arg() fills both places in one pass, so a
    // price text cannot be taken for a place marker.
    const QString bsl = levels ? QStringLiteral("<BSL><BS><BQ>5</BQ><BP>%1</BP><SQ>6</SQ><SP>%2</SP></BS></BSL>")
                                     .arg(t(buy), t(sell))
                               : QString();
    return omegaReply("commodity_data_query",
                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                     "<RESULTLIST><REC><COI>Q1</COI><LAST>%1</LAST>%2</REC></RESULTLIST>")
                          .arg(t(last), bsl));
}

// Holds the session and the host for each test, and default replies under which a panel starts
// fully. A test that needs another reply scripts it again before it embeds its panel.
class IssueSaleQuickOrderTest : public IssueSaleSessionTest {
protected:
    // The base set-up runs first because the session, the window and the servlet all come from it.
    // The default replies give a buy the price 10.15, a sell 9.95, a maximum of 30 and an accepted
    // order.
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        memory = startSession();
        host = window->rootViewController();
        servlet.script(QStringLiteral("commodity_query"), {issueQuickCommodity()});
        servlet.script(QStringLiteral("commodity_data_query"), {issueQuickQuote("10.15", "9.95", "10.05")});
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {omegaResult("query_buyorsell_quantity", 0, QString(), t("<Q>30</Q>"))});
        servlet.script(QStringLiteral("order"), {omegaResult("order", 0, QString(), t("<ON>8</ON>"))});
    }
    // Alerts go first, and the queue is settled while the session is still held, so that callbacks
    // left by a dismissed alert run before the memory is released. The base tears down last.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        settle();
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }
    // Puts a panel for Q1 into the host and returns it unowned: the host is its parent. Without a
    // shaped profile the fixture's own is used. The panel may be gone once it closes, so tests
    // that look at it afterwards watch it through a QPointer.
    IssueSale_QuickOrderVC* embed(quint64 buyOrSell, const IssueSaleProfile* shaped = nullptr,
                                  const QString& traderID = t("q1"), const QString& marketName = t("示范市场"))
    {
        auto* panel = new IssueSale_QuickOrderVC(shaped ? *shaped : profile);
        OneOrderVO order;
        order.traderID = traderID;
        order.sessionID = t("77");
        order.marketName = marketName;
        order.commodityID = t("Q1");
        order.buyOrSell = buyOrSell;
        // The order and the URL are set before the panel joins the host and is shown, so the start
        // queries already carry the trader, the session and the commodity and go to the scripted
        // servlet.
        panel->setOneOrderVO(order);
        panel->setCommodityURL(servlet.url());
        host->addChildViewController(panel);
        panel->setParent(host);
        panel->setGeometry(0, 500, 390, 240);
        // Changing a widget's parent hides it, so show() has to come after setParent().
        panel->show();
        return panel;
    }
    // The quantity query is the last of the standard start, so a maximum of 30 on the label means
    // that the price was there to ask with. It fits only panels that get the default maximum and a
    // commodity row; other tests wait on their own conditions.
    bool started(IssueSale_QuickOrderVC* panel)
    {
        return pumpUntil([&] { return panel->info() && panel->bsQuantityLabel()->text() == t("30"); }, 30000);
    }
    // Gives null both when nothing is presented and when the top controller is of another kind, so
    // the tests use it to show that the card rose and also that it did not.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(host->topPresentedViewController());
    }
    // Keeps the requests to the trade path, in the order sent. The list grows through the whole
    // test, so a caller notes its size first and compares the part after it.
    QStringList protocolsSent() const
    {
        QStringList out;
        for (const auto& [path, protocol] : servlet.sent())
            if (path == QLatin1String(kOmegaTradePath)) out.append(protocol);
        return out;
    }

    // Keeps the session's memory alive while panels run; TearDown lets it go before the base
    // fixture is torn down.
    std::shared_ptr<IssueSale_MemoryData> memory;
    // The window's root controller, not owned here. Panels become its children and the
    // confirmation card is presented on it, so an empty child list shows that a panel has left.
    ViewController* host = nullptr;
};

} // namespace

TEST_F(IssueSaleQuickOrderTest, StartQueriesInOrderAndThePriceTheyGive)
{
    const struct {
        const char* name;
        quint64 side;
        QByteArray quote;
        const char* price;   // the field after the start
    } cases[] = {
        {"buy meets the best ask", 0, issueQuickQuote("10.15", "9.95", "10.05"), "10.15"},
        {"sell meets the best bid", 1, issueQuickQuote("10.15", "9.95", "10.05"), "9.95"},
        {"an empty side falls back to the last price", 0, issueQuickQuote("0", "9.95", "10.05"), "10.05"},
    };
    for (const auto& c : cases) {
        // The new quote is scripted before the panel is embedded, since the panel asks for it
        // during its start.
        servlet.script(QStringLiteral("commodity_data_query"), {c.quote});
        const int before = int(protocolsSent().size());
        IssueSale_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(started(panel)) << c.name;
        EXPECT_EQ(protocolsSent().mid(before),
                  (QStringList{t("commodity_query"), t("commodity_data_query"), t("query_buyorsell_quantity")}))
            << c.name;
        EXPECT_EQ(panel->priceTF()->text(), t(c.price)) << c.name;
        // The quantity query carries the price the quote has just put in the field, which is why
        // it must come after the quote. Its side code is one higher than buyOrSell: 0 is sent as
        // 1, and 1 as 2.
        EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P")), t(c.price)) << c.name;
        EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("BS")),
                  c.side == 1 ? t("2") : t("1"))
            << c.name;
        EXPECT_EQ(servlet.element(QStringLiteral("commodity_query"), QStringLiteral("U")), t("q1")) << c.name;
        EXPECT_EQ(servlet.element(QStringLiteral("commodity_query"), QStringLiteral("SI")), t("77")) << c.name;
        EXPECT_EQ(panel->commodityLabel()->text(), t("快品  Q1")) << c.name;
        EXPECT_EQ(panel->lowPriceLable()->title(), t("9.00")) << c.name;
        EXPECT_EQ(panel->UserCommondID()->text(), t("示范市场  q1")) << c.name;
        // Each panel is closed before the next case, so the following row starts with an empty
        // host.
        panel->buttonCancelClick();
        settle();
    }
    // A quote without levels leaves the price empty, and a buy then asks no quantity.
    servlet.script(QStringLiteral("commodity_data_query"), {issueQuickQuote("", "", "10.05", false)});
    // Noted before the panel starts, because the three cases above have already asked for
    // quantities. The last price of 10.05 in this quote is not used: the fallback applies to a
    // level that is there with a zero price, not to a missing level.
    const int quantities = servlet.count(QStringLiteral("query_buyorsell_quantity"));
    IssueSale_QuickOrderVC* panel = embed(0);
    // The count runs over the whole test: three cases made three quote queries, so the fourth is
    // this panel's, and the next block waits for the fifth. settle() then gives an unwanted
    // quantity query time to show.
    ASSERT_TRUE(pumpUntil([&] { return panel->info() != nullptr && servlet.count(QStringLiteral("commodity_data_query")) == 4; }));
    settle();
    EXPECT_EQ(panel->priceTF()->text(), QString());
    EXPECT_EQ(servlet.count(QStringLiteral("query_buyorsell_quantity")), quantities);
    panel->buttonCancelClick();
    settle();

    // An ask and a last price that do not read give no price either (the field once read "nan").
    servlet.script(QStringLiteral("commodity_data_query"), {issueQuickQuote("十二点五", "9.95", "NaN")});
    IssueSale_QuickOrderVC* unread = embed(0);
    ASSERT_TRUE(pumpUntil([&] { return unread->info() != nullptr && servlet.count(QStringLiteral("commodity_data_query")) == 5; }));
    settle();
    EXPECT_EQ(unread->priceTF()->text(), QString());
    EXPECT_EQ(servlet.count(QStringLiteral("query_buyorsell_quantity")), quantities);
}

// A maximum that does not read is unknown: "--" (it once showed as 0), and the position
// keys leave the quantity the trader typed.
TEST_F(IssueSaleQuickOrderTest, AMaximumThatDoesNotReadShowsUnknown)
{
    // Three ways of not being a number: words, a text that parses to not-a-number, and an empty
    // element.
    for (const char* unread : {"十二点五", "NaN", ""}) {
        SCOPED_TRACE(unread);
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {omegaResult("query_buyorsell_quantity", 0, QString(), t("<Q>%1</Q>").arg(t(unread)))});
        IssueSale_QuickOrderVC* panel = embed(1);
        // started() would wait in vain here, as it looks for 30.
        ASSERT_TRUE(pumpUntil([&] { return panel->bsQuantityLabel()->text() == t("--"); }, 30000));
        // The keypad holds an empty optional, not zero, so an unknown maximum stays distinct from
        // a real maximum of 0.
        EXPECT_FALSE(panel->priceNumberView()->storehouseNumber().has_value());
        // The typed 4 gives the key something to overwrite; a key that worked from an unknown
        // maximum would change it.
        panel->priceNumberView()->textField()->setText(t("4"));
        panel->priceNumberView()->clickButton(100);
        EXPECT_EQ(panel->priceNumberView()->textField()->text(), t("4"));
        panel->buttonCancelClick();
        settle();
    }
}

TEST_F(IssueSaleQuickOrderTest, TappedPricesFillThePriceAsReceived)
{
    IssueSale_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(started(panel));
    // The rows share one panel and run in order: the two ignored values must leave the 12.5 set by
    // the row before them. The price arrives as a string or as a double, and both are taken. 0.85
    // and 12.5 lie outside the limits of 9.00 and 11.00 and are still shown, so the limits do not
    // filter a tapped price.
    const struct {
        std::any price;
        const char* shown;
    } cases[] = {
        {QStringLiteral("10.35"), "10.35"},
        {QStringLiteral("0.85"), "0.85"},   // below 1, like any other
        {12.5, "12.5"},
        {QStringLiteral("0"), "12.5"},      // ignored
        {QStringLiteral("abc"), "12.5"},    // ignored
    };
    for (const auto& c : cases) {
        NotificationCenter::defaultCenter().post(QStringLiteral("quotationSenderPrice"), c.price);
        // Drained before the field is read, so that a price handed on through the main queue has
        // arrived.
        drainMainQueue();
        EXPECT_EQ(panel->priceTF()->text(), t(c.shown));
    }
}

TEST_F(IssueSaleQuickOrderTest, OrderButtonStateAndChecks)
{
    IssueSale_QuickOrderVC* panel = embed(1);
    ASSERT_TRUE(started(panel));
    // Both limits count as inside: 9.00 and 11.00 enable the button, while one tick further, 8.95
    // or 11.05, disables it. An unreadable price and an empty or zero quantity disable it too.
    const struct {
        const char *price, *quantity;
        bool enabled;
    } states[] = {
        {"10.05", "5", true},  {"9.00", "1", true},  {"11.00", "1", true}, {"8.95", "1", false},
        {"11.05", "1", false}, {"abc", "1", false},  {"10.05", "", false}, {"10.05", "0", false},
    };
    for (const auto& s : states) {
        panel->priceTF()->setText(t(s.price));
        panel->quantityTF()->setText(t(s.quantity));
        // Read straight after setText() with no pumping, so the button has to follow the text
        // within the same call.
        EXPECT_EQ(panel->buttonBuy()->isEnabled(), s.enabled) << s.price << " x " << s.quantity;
    }
    // The button state does not check the tick or the maximum; the order's checks do.
    const struct {
        // Each row breaks one rule alone: 10.03 is within the limits but off the 0.05 tick, and 31
        // is one above the maximum of 30 at a good price.
        const char *price, *quantity, *alert;
    } checks[] = {{"10.03", "1", "tfPriceIsErrorWithSpread"}, {"10.05", "31", "stockNotEnough"}};
    for (const auto& c : checks) {
        panel->priceTF()->setText(t(c.price));
        panel->quantityTF()->setText(t(c.quantity));
        EXPECT_TRUE(panel->buttonBuy()->isEnabled());
        panel->buttonBuyOrderClick();
        ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{t(c.alert)});
        EXPECT_EQ(confirmation(), nullptr);
        // Cleared between rows, or the first row's message would still be listed when the second
        // is compared.
        AlertController::dismissPresentedAlerts();
        settle();
    }
    // Equal to the maximum passes; the steppers stop at the maximum and at 1.
    panel->priceTF()->setText(t("10.05"));
    // From 29 the first step gives 30 and the second changes nothing, which leaves exactly the
    // maximum for the order that follows.
    panel->quantityTF()->setText(t("29"));
    panel->addButtonClick();
    panel->addButtonClick();
    EXPECT_EQ(panel->quantityTF()->text(), t("30"));
    panel->buttonBuyOrderClick();
    ASSERT_TRUE(confirmation());
    // The order goes out from the card's confirmation, not from the order button, so the request
    // is counted after this call.
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order")) == 1; }));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("BS")), t("2"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OP")), t("10.05"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OQ")), t("30"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("U")), t("q1"));
    // Success: the alert, then the screen closes.
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("orderSuccess"));
    // Taken before the alert is pressed, because closing may delete the panel. The check below
    // accepts both outcomes: already deleted, or closed and hidden.
    QPointer<IssueSale_QuickOrderVC> watched(panel);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();
    EXPECT_TRUE(watched.isNull() || (watched->isClosed() && !watched->isVisible()));
    EXPECT_TRUE(host->childViewControllers().isEmpty()) << "the screen left its host";
}

// Confirmed before the commodity's row has come (the start's commodity answer has none), the
// panel judges nothing: it says the commodity's information is missing, never that the
// price typed is wrong, and no card rises and nothing is sent.
TEST_F(IssueSaleQuickOrderTest, AConfirmBeforeTheCommodityRowSaysWhatIsMissing)
{
    // An answer without a row does not stop the start: the quote and the quantity still follow, so
    // the maximum of 30 arrives while info() stays null. That is why started() cannot be used
    // here.
    servlet.script(QStringLiteral("commodity_query"), {omegaCommodities(QString())});
    IssueSale_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(pumpUntil([&] { return panel->bsQuantityLabel()->text() == t("30"); }, 30000));
    settle();
    ASSERT_FALSE(panel->info());
    // Price and quantity are both good values, so the missing row is the one thing left to
    // complain about.
    panel->priceTF()->setText(t("10.05"));
    panel->quantityTF()->setText(t("1"));
    panel->buttonBuyOrderClick();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    // This message is compared with the bundle's localized text, unlike the order checks above,
    // which are compared with plain keys.
    EXPECT_EQ(alertMessages(), QStringList{Bundle(t("TradeKitBundle")).localizedString(t("quickPanelCommodityMissing"))});
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0);
}

TEST_F(IssueSaleQuickOrderTest, RefusalsByCode)
{
    const struct {
        const char* name;
        qint64 code;
        bool closes;
        int hostCalls;
    } cases[] = {
        {"another code shows its message and stays", -5, false, 0},
        {"a re-logon code reaches the host once and closes", -9001, true, 1},
    };
    for (const auto& c : cases) {
        servlet.script(QStringLiteral("order"), {omegaResult("order", c.code, t("拒绝"))});
        // The facade's list is not reset between rows, so the calls to the host are counted from
        // here.
        const int before = int(facade.received().size());
        IssueSale_QuickOrderVC* panel = embed(0);
        QPointer<IssueSale_QuickOrderVC> watched(panel);
        ASSERT_TRUE(started(panel)) << c.name;
        panel->quantityTF()->setText(t("2"));
        panel->buttonBuyOrderClick();
        ASSERT_TRUE(confirmation()) << c.name;
        confirmation()->okbuttonCilck();
        // A re-logon code may delete the panel while its reply is handled, so the wait must test
        // the pointer before it asks the panel anything.
        ASSERT_TRUE(pumpUntil([&] { return watched.isNull() || !watched->isOrderInFlight(); })) << c.name;
        settle();
        EXPECT_EQ(watched.isNull() || watched->isClosed(), c.closes) << c.name;
        EXPECT_EQ(host->childViewControllers().isEmpty(), c.closes) << c.name;
        EXPECT_EQ(facade.received().size() - before, c.hostCalls) << c.name;
        // The raw pointer is used again only where the panel stays. The refused order keeps its
        // quantity of 2 for another try, and the panel is then closed by hand so that the next row
        // finds the host empty.
        if (!c.closes) {
            EXPECT_TRUE(alertMessages().contains(t("拒绝"))) << c.name;
            EXPECT_EQ(panel->quantityTF()->text(), t("2")) << c.name;
            panel->buttonCancelClick();
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(IssueSaleQuickOrderTest, AScreenClosedBeforeItsRepliesDropsThem)
{
    auto exchange = std::make_shared<FailExchange>();
    // The marker picks the commodity query by its body. Its reply stops after the headers, which
    // holds the start at its first query.
    exchange->setBodyMarker("name='commodity_query'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    // Put in place before the panel is embedded, because the first query leaves during the start.
    ScopedExchange scoped(exchange);
    IssueSale_QuickOrderVC* panel = embed(0);
    QPointer<IssueSale_QuickOrderVC> watched(panel);
    // Closing has to happen while the request is really under way; without this wait the panel
    // could be cancelled before anything was sent.
    ASSERT_TRUE(exchange->waitUntilFaulting());
    panel->buttonCancelClick();
    // Checked before the release: the panel leaves its host at once and does not wait for the
    // reply.
    EXPECT_TRUE(host->childViewControllers().isEmpty());
    exchange->release();
    // The worker goes on with the next queries, and nothing reaches a screen.
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("commodity_data_query")) >= 1; }));
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(host->childViewControllers().isEmpty());
}

TEST_F(IssueSaleQuickOrderTest, AProfileShapesTheStartTitlesAndOrderTypeButtons)
{
    // An invented twin: the quote before the commodity and no quantity query, its own title
    // keys, and on the buy side a listing button and a pick button in place of close.
    auto hooks = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
    hooks->quickStartQueries = {IssueSaleQuickQuery::Quote, IssueSaleQuickQuery::Commodity};
    hooks->quickTitleKey = [](IssueSaleSide side, const QString& key) {
        return (side == IssueSaleSide::Buy ? QStringLiteral("b.") : QStringLiteral("s.")) + key;
    };
    // The first type takes the order button and the second takes the place of close. An empty list
    // keeps the usual pair, as the sell side shows further down.
    hooks->quickOrderTypes = [](const OneOrderVO& order) {
        return order.buyOrSell == 0 ? QList<IssueSaleOrderType>{{t("1"), t("listOrder")}, {t("2"), t("pickOrder")}}
                                    : QList<IssueSaleOrderType>{};
    };
    // Shared with the hook by value, so the list lives as long as the hook does, even if a panel
    // still holds the profile.
    auto typesSent = std::make_shared<QStringList>();
    hooks->orderElements = [typesSent](IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderTicket& ticket) {
        typesSent->append(ticket.orderType);
        // The type is also written into a field that is sent as TI, so the test can see on the
        // wire that the hook's change reached the request: type 2 arrives as "typed-2".
        request.randomString = QStringLiteral("typed-") + ticket.orderType;
    };
    IssueSaleProfile shaped = profile;
    shaped.orderHooks = hooks;

    const int before = int(protocolsSent().size());
    IssueSale_QuickOrderVC* buy = embed(0, &shaped);
    // With no quantity query the label never reaches 30, so the wait is on the row and the price.
    // Both are needed, as this profile asks for the quote first.
    ASSERT_TRUE(pumpUntil([&] { return buy->info() && buy->priceTF()->text() == t("10.15"); }, 30000));
    settle();
    EXPECT_EQ(protocolsSent().mid(before), (QStringList{t("commodity_data_query"), t("commodity_query")}));
    EXPECT_EQ(buy->bsQuantityLabel()->text(), QString()) << "no maximum was asked";
    EXPECT_EQ(buy->buttonBuy()->title(), t("listOrder"));
    EXPECT_EQ(buy->buttonCancel()->title(), t("pickOrder"));
    EXPECT_EQ(buy->priceTF()->placeholderText(), t("b.buyPrice"));
    EXPECT_EQ(buy->quantityTF()->placeholderText(), t("b.buyQuerty"));
    EXPECT_EQ(buy->cankaoKemai()->text(), t("b.buyQuantity"));

    // The second button places the pick order instead of closing.
    buy->quantityTF()->setText(t("2"));
    buy->secondButtonClick();
    ASSERT_TRUE(confirmation());
    EXPECT_FALSE(buy->isClosed());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order")) == 1; }));
    EXPECT_EQ(*typesSent, QStringList{t("2")});
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("TI")), t("typed-2"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OQ")), t("2"));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();

    // The sell side has no typed buttons: its titles follow the key hook, its order names no
    // type, and the second button closes.
    IssueSale_QuickOrderVC* sell = embed(1, &shaped);
    ASSERT_TRUE(pumpUntil([&] { return sell->info() && sell->priceTF()->text() == t("9.95"); }, 30000));
    EXPECT_EQ(sell->buttonBuy()->title(), t("s.sell"));
    EXPECT_EQ(sell->buttonCancel()->title(), t("cancelButtonTitile"));
    sell->quantityTF()->setText(t("1"));
    // This profile asks for no maximum, so the label is empty after the start; the test writes 5
    // there itself, above the ordered 1.
    sell->bsQuantityLabel()->setText(t("5"));
    sell->buttonBuyOrderClick();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order")) == 2; }));
    // The hook runs for untyped orders as well and records an empty type, so the list has one
    // entry per order.
    EXPECT_EQ(*typesSent, (QStringList{t("2"), QString()}));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();
    IssueSale_QuickOrderVC* again = embed(1, &shaped);
    ASSERT_TRUE(pumpUntil([&] { return again->info() != nullptr; }, 30000));
    QPointer<IssueSale_QuickOrderVC> watched(again);
    again->secondButtonClick();
    settle();
    EXPECT_TRUE(watched.isNull() || watched->isClosed());
    EXPECT_TRUE(host->childViewControllers().isEmpty()) << "closed, it left its host";
    // Still the two orders from before: on the sell side the second button closed the panel
    // without sending one.
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 2);
}

// An accepted order's success waits its turn behind an alert of the module already up: it
// shows once that alert has closed, and its button still closes the panel.
TEST_F(IssueSaleQuickOrderTest, ASuccessWaitsBehindTheAlertStandingBeforeIt)
{
    IssueSale_QuickOrderVC* panel = embed(1);
    ASSERT_TRUE(started(panel));
    panel->priceTF()->setText(t("10.05"));
    panel->quantityTF()->setText(t("3"));
    panel->buttonBuyOrderClick();
    ASSERT_TRUE(confirmation());
    // Installed after the start, and matched to the order alone, so that the reply to the order is
    // what stalls.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='order'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(exchange->waitUntilFaulting());
    // The order of steps matters: the other alert has to be up while the order's reply is held
    // back. Releasing first could let the success be shown before there was anything to wait
    // behind.
    IssueSale_ProcessErrorTool(profile).processMessage(AlertCause::repeating(QStringLiteral("form check")), t("请先检查"));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    exchange->release();
    // returned() shows that the held reply has gone back, and settle() lets the panel handle it.
    // Without both, the single message below would prove nothing about waiting.
    ASSERT_TRUE(pumpUntil([&] { return exchange->returned() >= 1; }));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{t("请先检查")}) << "the standing alert keeps the screen";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() && AlertController::topAlert()->message() == t("orderSuccess"); }));
    QPointer<IssueSale_QuickOrderVC> watched(panel);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();
    EXPECT_TRUE(watched.isNull() || watched->isClosed());
}

// Typed key by key, the panel's price and quantity hold what the trader typed or refuse:
// after a refused key nothing joins the digits before it (1e400 never becomes 1400).
TEST_F(IssueSaleQuickOrderTest, TypedKeysNeverMakeAnotherNumber)
{
    IssueSale_QuickOrderVC* panel = embed(1);
    ASSERT_TRUE(started(panel));
    // Empties the field and sends one key press per character. The key code is unknown, so the
    // character travels as the event's text. sendEvent() delivers at once, and the field's text is
    // final on return.
    const auto type = [](TextField* field, const QString& keys) {
        field->clear();
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
        return field->text();
    };
    // The 1 is taken and the e refused, and the 4, 0 and 0 after it are dropped as well, so the
    // field stays at 1. The quantity field follows the same rule.
    EXPECT_EQ(type(panel->priceTF(), t("1e400")), t("1"));
    EXPECT_EQ(type(panel->quantityTF(), t("1e400")), t("1"));
    // Full-width digits are accepted and stored as plain ones, so the price reads 10.05.
    EXPECT_EQ(type(panel->priceTF(), t("１０.０５")), t("10.05"));
}

// The panel's header at the widths of the phones, with two traders of one market logged
// on: each panel names its own trader whole (what tells the two panels apart), inside the
// panel and beside the commodity, never over it.
TEST_F(IssueSaleQuickOrderTest, TheHeaderShowsTheWholeTraderAtEveryPhoneWidth)
{
    // A long market name and two twelve-digit traders that differ in the last digit: a line cut at
    // its end would make the two panels look alike.
    const QString market = t("千瓦演示交易中心");
    const QString traders[] = {t("880000000012"), t("880000000013")};
    // Both panels stand in the host at the same time, each with its own trader, so a name shared
    // between them would show up as well.
    IssueSale_QuickOrderVC* panels[] = {embed(0, nullptr, traders[0], market), embed(0, nullptr, traders[1], market)};
    for (IssueSale_QuickOrderVC* panel : panels) ASSERT_TRUE(started(panel));
    for (int width : {320, 375, 390, 430}) {
        for (int i = 0; i < 2; ++i) {
            IssueSale_QuickOrderVC* panel = panels[i];
            const Label* user = panel->UserCommondID();
            SCOPED_TRACE(std::to_string(width) + " " + traders[i].toStdString());
            // Only the width changes. The same two panels are laid out again each time, so a line
            // that fitted at one width must be fitted anew at the next.
            panel->setGeometry(0, 500, width, 240);
            settle();
            ASSERT_TRUE(user->isVisible());
            EXPECT_TRUE(user->text().contains(traders[i])) << user->text().toStdString();
            // Measured with the font the label really draws in, so a font made smaller to fit
            // counts as whole while a shortened line does not.
            EXPECT_LE(QFontMetricsF(user->effectiveFont()).horizontalAdvance(user->text()), user->width())
                << "the trader's line is cut";
            EXPECT_TRUE(panel->rect().contains(user->geometry())) << "the trader's line leaves the panel";
            EXPECT_FALSE(user->geometry().intersects(panel->commodityLabel()->geometry()))
                << "the trader's line covers the commodity";
        }
    }
}
