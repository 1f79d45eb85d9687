// The quick order panel embedded in a host screen, on its own transport: the four start
// requests, the price from the level-1 quotation (or the last price), the quotation
// screen's prices, its own checks, and how it leaves its host after a reply.
#include "M6TradeSessionFixture.h"
#include "FrameworkInterface/LostSessionReport.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/FormOutcomeCases.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray commodityReply()
{
    return replyDocument("commodity_query",
                         t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>2</TC></RESULT><RESULTLIST>"
                           "<REC><COI>Q0</COI><CON>别的</CON></REC>"
                           "<REC><COI>Q1</COI><CON>黄金</CON><SPU>20.00</SPU><SPD>5.00</SPD><MPM>0.05</MPM><TP>0</TP></REC>"
                           "</RESULTLIST>"));
}

QByteArray levelOne(const char* buy, const char* sell, const char* last)
{
    return replyDocument("commodity_data_query",
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
                                        "<COI>Q1</COI><LAST>%3</LAST><BSL><BS><BQ>1</BQ><BP>%1</BP><SQ>1</SQ><SP>%2</SP></BS>"
                                        "</BSL></REC></RESULTLIST>")
                             .arg(QLatin1String(buy), QLatin1String(sell), QLatin1String(last)));
}

class M6QuickOrderTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        host = new ViewController;
        window->setRootViewController(host);
        settle();
        scriptPanelStart();
        server.script(t("commodity_data_query"), {levelOne("12.30", "12.35", "12.32")});
        server.script(t("query_buyorsell_quantity"), {resultOnly("query_buyorsell_quantity", 0, QString(), t("<Q>10</Q>"))});
    }
    // The panel's commodity and direct-firm replies (a module session's start scripts its own).
    void scriptPanelStart()
    {
        server.script(t("commodity_query"), {commodityReply()});
        server.script(t("directfirm_commodity_query"),
                      {replyDocument("directfirm_commodity_query",
                                     t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><COI>Q9</COI></REC>"
                                       "</RESULTLIST>"))});
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        DispatchQueue::global().waitForDone();
        settle();
        M6SessionTest::TearDown();
    }
    M6Trade_QuickOrderVC* embed(quint64 buyOrSell, const QString& marketName = t("示范市场"), const QString& trader = t("q1"))
    {
        auto* panel = new M6Trade_QuickOrderVC(panelProfile);
        OneOrderVO order;
        order.traderID = trader;
        order.sessionID = t("77");
        order.marketID = t("3086");
        order.marketName = marketName;
        order.commodityID = t("Q1");
        order.buyOrSell = buyOrSell;
        panel->setOneOrderVO(order);
        panel->setCommodityURL(server.url(QString::fromLatin1(kAlphaTradePath)));
        host->addChildViewController(panel);
        panel->setParent(host);
        panel->setGeometry(0, 500, 390, M6Trade_QuickOrderVC::kHeight);
        panel->show();
        return panel;
    }
    // Waits until the start requests are answered and applied.
    bool started(M6Trade_QuickOrderVC* panel)
    {
        return waitFor([&] {
            return panel->rec() && !panel->directFirmBreedArray().isEmpty() && !panel->priceTF()->text().isEmpty() &&
                   panel->canTradeLabel()->text() == t("10");
        });
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(panelOrHostPresented());
    }
    ViewController* panelOrHostPresented() const
    {
        for (ViewController* child : host->childViewControllers())
            if (child->presentedViewController()) return child->presentedViewController();
        return host->topPresentedViewController() != host ? host->topPresentedViewController() : nullptr;
    }

    // The prices of the quantity queries from the n-th on, sorted.
    QStringList pricesAsked(int from) const
    {
        QStringList prices;
        for (int i = from; i < server.count(t("query_buyorsell_quantity")); ++i)
            prices << server.element(t("query_buyorsell_quantity"), t("P"), i);
        prices.sort();
        return prices;
    }

    ViewController* host = nullptr;
    M6TradeProfile panelProfile = profile;
};

} // namespace

TEST_F(M6QuickOrderTest, StartRequestsFillThePanel)
{
    M6Trade_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(started(panel));
    for (const char* protocol : {"commodity_query", "commodity_data_query", "directfirm_commodity_query", "query_buyorsell_quantity"}) {
        EXPECT_GE(server.count(t(protocol)), 1) << protocol;
        EXPECT_EQ(server.element(t(protocol), t("U")), t("q1")) << protocol;
        EXPECT_EQ(server.element(t(protocol), t("SI")), t("77")) << protocol;
    }
    EXPECT_EQ(server.element(t("commodity_query"), t("COI")), t("Q1"));
    EXPECT_EQ(panel->rec()->commodityName, t("黄金")) << "the handed-over commodity's row";
    EXPECT_EQ(panel->commdityNameLabel()->text(), t("黄金  Q1"));
    EXPECT_EQ(panel->tradeIDLabel()->text(), t("示范市场  q1"));
    EXPECT_EQ(panel->highestBtn()->title(), t("20.00"));
    EXPECT_EQ(panel->directFirmBreedArray(), QStringList{t("Q9")});
    // A buyer meets the best ask.
    EXPECT_EQ(panel->priceTF()->text(), t("12.35"));
    EXPECT_EQ(panel->priceNumberView()->storehouseNumber(), 10);
    EXPECT_EQ(server.element(t("query_buyorsell_quantity"), t("BS")), t("1"));
    // The caption and the quantity that arrived after the layout are shown whole.
    for (Label* label : {panel->canTradeNameLabel(), panel->canTradeLabel()})
        EXPECT_GE(label->width(), QFontMetricsF(label->labelFont()).horizontalAdvance(label->text())) << label->text().toStdString();
}

// A limit that came as a word, NaN or nothing shows "--" (never the word padded with
// ".00"), and tapping it leaves the typed price alone: it is no price to order at.
TEST_F(M6QuickOrderTest, LimitsThatDidNotReadShowDashesAndGiveNoPrice)
{
    const struct {
        const char* up;
        const char* down;
    } cases[] = {{"十二点五", "NaN"}, {"", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        server.script(t("commodity_query"),
                      {replyDocument("commodity_query",
                                     t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST>"
                                       "<REC><COI>Q1</COI><CON>黄金</CON><SPU>%1</SPU><SPD>%2</SPD><MPM>0.05</MPM><TP>0</TP>"
                                       "</REC></RESULTLIST>")
                                         .arg(t(c.up), t(c.down)))});
        M6Trade_QuickOrderVC* panel = embed(0);
        ASSERT_TRUE(started(panel));
        EXPECT_EQ(panel->highestBtn()->title(), t("--"));
        EXPECT_EQ(panel->lowestBtn()->title(), t("--"));
        for (Button* limit : {panel->highestBtn(), panel->lowestBtn()}) {
            limit->click();
            EXPECT_EQ(panel->priceTF()->text(), t("12.35"));
        }
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
}

TEST_F(M6QuickOrderTest, TheTraderLineReadsWholeAndTheKeypadLeavesThePriceInSight)
{
    // The demo centre's market and trader: longer than half the line, where they were cut.
    M6Trade_QuickOrderVC* panel = embed(0, t("千瓦演示交易中心"), t("demo001"));
    ASSERT_TRUE(started(panel));
    Label* trader = panel->tradeIDLabel();
    EXPECT_EQ(trader->text(), t("千瓦演示交易中心  demo001"));
    const qreal needed = QFontMetricsF(trader->labelFont()).horizontalAdvance(trader->text());
    ASSERT_GT(needed, (panel->width() - 30) / 2.0) << "the fixture needs more than half the line";
    EXPECT_GE(trader->width(), needed) << "not cut";
    EXPECT_EQ(trader->effectiveFont(), trader->labelFont()) << "nor shrunk";
    EXPECT_LE(trader->geometry().right(), panel->width() - 10);
    EXPECT_FALSE(trader->geometry().intersects(panel->commdityNameLabel()->geometry()));
    EXPECT_GT(panel->commdityNameLabel()->width(), 0);

    // The panel lies along the bottom of its host: the keypad opens above it, leaving the
    // price being typed against in sight.
    ASSERT_TRUE(InputViews::becomeFirstResponder(panel->quantityTF()));
    settle();
    QWidget* keys = InputViews::activePanel();
    ASSERT_TRUE(keys);
    EXPECT_TRUE(panel->priceNumberView()->isVisibleTo(keys));
    for (QWidget* field : {static_cast<QWidget*>(panel->priceTF()), static_cast<QWidget*>(panel->quantityTF())})
        EXPECT_FALSE(keys->geometry().intersects(QRect(field->mapTo(window.get(), QPoint()), field->size())));
    InputViews::resignFirstResponder(panel->quantityTF());
    settle();
}

TEST_F(M6QuickOrderTest, PriceFromTheQuotation)
{
    const struct {
        const char* name;
        quint64 side;
        QByteArray reply;
        const char* price;
    } cases[] = {
        {"a seller meets the best bid", 1, levelOne("12.30", "12.35", "12.32"), "12.30"},
        {"an empty ask: the last price", 0, levelOne("12.30", "0", "12.32"), "12.32"},
    };
    for (const auto& c : cases) {
        server.script(t("commodity_data_query"), {c.reply});
        M6Trade_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(waitFor([&] { return panel->priceTF()->text() == t(c.price); })) << c.name;
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
}

// The level-1 price the panel starts from and its limits, in each spelling a centre may
// write: the field takes the number read with two decimals, the quantity is asked at it and
// the order passes the panel's price check with it; a price that does not read leaves the
// field empty, asks nothing at it, and the order stops at the check with nothing sent.
TEST_F(M6QuickOrderTest, TheStartPriceAndTheLimitsFillTheNumberReadOrNothing)
{
    const struct {
        const char* name;
        const char* quoted;  // the best ask, and the upper limit
        const char* field;   // nullptr: the field stays empty
    } cases[] = {
        {"grouped", "5,588", "5588.00"},
        {"signed", "+453.65", "453.65"},
        {"exponent", "4.5365E2", "453.65"},
        {"full-width", "４５３.６５", "453.65"},
        {"a unit after it", "453.65元", nullptr},
        {"the dash", "--", nullptr},
        {"NaN", "NaN", nullptr},
    };
    server.script(t("order"), {resultOnly("order", 0, QString(), t("<ON>1</ON>"))});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ask and the last price alike, so that no fallback hides the spelling.
        server.script(t("commodity_data_query"),
                      {replyDocument("commodity_data_query",
                                     t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
                                       "<COI>Q1</COI><LAST>%1</LAST><BSL><BS><BQ>1</BQ><BP>12.30</BP><SQ>1</SQ><SP>%1</SP>"
                                       "</BS></BSL></REC></RESULTLIST>")
                                         .arg(t(c.quoted)))});
        server.script(t("commodity_query"),
                      {replyDocument("commodity_query",
                                     t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST>"
                                       "<REC><COI>Q1</COI><CON>黄金</CON><SPU>%1</SPU><SPD>0.05</SPD><MPM>0.05</MPM>"
                                       "<TP>0</TP></REC></RESULTLIST>")
                                         .arg(t(c.quoted)))});
        const int quotes = server.count(t("commodity_data_query"));
        const int queries = server.count(t("query_buyorsell_quantity"));
        const int orders = server.count(t("order"));
        M6Trade_QuickOrderVC* panel = embed(0);
        ASSERT_TRUE(waitFor([&] {
            return panel->rec() && server.count(t("commodity_data_query")) > quotes &&
                   panel->canTradeLabel()->text() == t("10");
        }));
        if (c.field) {
            // The start's query (without a price) and the one at the quotation's price go out
            // side by side, in either order.
            ASSERT_TRUE(waitFor([&] { return pricesAsked(queries).contains(t(c.field)); }))
                << pricesAsked(queries).join(t(",")).toStdString();
            EXPECT_EQ(panel->priceTF()->text(), t(c.field));
            EXPECT_EQ(pricesAsked(queries), QStringList({QString(), t(c.field)}));
            // The limit's title shows it as received; the field takes the number.
            panel->priceTF()->clear();
            panel->highestBtn()->click();
            EXPECT_EQ(panel->priceTF()->text(), t(c.field));
            panel->quantityTF()->setText(t("1"));
            panel->submitBtnClicked();
            ASSERT_TRUE(confirmation()) << alertMessages().join(t(",")).toStdString();
            confirmation()->okbuttonCilck();
            ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("orderSuccess")); }));
            EXPECT_EQ(server.count(t("order")), orders + 1);
            EXPECT_EQ(server.element(t("order"), t("OP")), t(c.field));
            // Its confirmation closes the panel.
            AlertController::topAlert()->pressAction(t("confirmButtonTitile"));
            DispatchQueue::global().waitForDone();
            settle();
            continue;
        }
        pumpFor(50);
        EXPECT_EQ(panel->priceTF()->text(), QString());
        EXPECT_EQ(pricesAsked(queries), QStringList({QString()})) << "only the start's, without a price";
        EXPECT_EQ(panel->highestBtn()->title(), t("--"));
        panel->highestBtn()->click();
        EXPECT_EQ(panel->priceTF()->text(), QString());
        panel->quantityTF()->setText(t("1"));
        panel->submitBtnClicked();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages().first(), t("tfPriceIsError"));
        EXPECT_FALSE(confirmation());
        AlertController::dismissPresentedAlerts();
        EXPECT_EQ(server.count(t("order")), orders);
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
}

TEST_F(M6QuickOrderTest, TappedPricesFromTheQuotationScreen)
{
    M6Trade_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(started(panel));
    auto& centre = NotificationCenter::defaultCenter();
    // The start's query and the one after the quotation's price.
    ASSERT_TRUE(waitFor([&] { return server.count(t("query_buyorsell_quantity")) == 2; }));
    const int before = 2;
    centre.post(t("quotationSenderPrice"), 13.25f);
    EXPECT_EQ(panel->priceTF()->text(), t("13.25"));
    centre.post(t("quotationSenderPrice"), 13.5);
    EXPECT_EQ(panel->priceTF()->text(), t("13.50")) << "a double is read too";
    centre.post(t("quotationSenderPrice"), 0.0f);
    centre.post(t("quotationSenderPrice"), -1.0f);
    EXPECT_EQ(panel->priceTF()->text(), t("13.50")) << "zero and below are ignored";
    // The queries go out without the GUI thread waiting.
    EXPECT_TRUE(waitFor([&] { return server.count(t("query_buyorsell_quantity")) == before + 2; }));
    pumpFor(50);
    EXPECT_EQ(server.count(t("query_buyorsell_quantity")), before + 2);
}

TEST_F(M6QuickOrderTest, LongTappedPricesFillThePanelAsReceived)
{
    // More than seven significant digits: through a float, 12345678.25 became 12345678.00.
    const struct {
        const char* name;
        std::any price;
        const char* shown;      // the price field, and so the order's OP
        const char* confirmed;  // the confirmation's price row
    } cases[] = {
        {"a long price", 12345678.25, "12345678.25", "12345678.25"},
        {"a long price, one decimal", 98765432.5, "98765432.50", "98765432.50"},
        {"a long price as text", t("87654321.1"), "87654321.10", "87654321.10"},
        {"a whole price", 30000000.0, "30000000.00", "30000000.00"},
        {"a price below one, as the float it is sent as", 0.05f, "0.05", "0.05"},
        {"zero is ignored", t("0"), "12.35", "12.35"},
        {"a negative price is ignored", -12345678.25, "12.35", "12.35"},
        {"an empty text is ignored", QString(), "12.35", "12.35"},
    };
    // Wide limits, so that every price passes the panel's checks up to the confirmation.
    server.script(t("commodity_query"),
                  {replyDocument("commodity_query",
                                 t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST>"
                                   "<REC><COI>Q1</COI><CON>黄金</CON><SPU>99999999.99</SPU><SPD>0.01</SPD><MPM>0.05</MPM>"
                                   "<TP>0</TP></REC></RESULTLIST>"))});
    for (const auto& c : cases) {
        M6Trade_QuickOrderVC* panel = embed(0);
        ASSERT_TRUE(started(panel)) << c.name;
        EXPECT_EQ(panel->highestBtn()->title(), t("99999999.99")) << "limits as received";
        NotificationCenter::defaultCenter().post(t("quotationSenderPrice"), c.price);
        EXPECT_EQ(panel->priceTF()->text(), t(c.shown)) << c.name;
        panel->quantityTF()->setText(t("1"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation()) << c.name << " " << alertMessages().join(t(",")).toStdString();
        QStringList values;
        for (Label* l : confirmation()->valueLabels()) values << l->text();
        EXPECT_EQ(values.value(3), t(c.confirmed)) << c.name;
        confirmation()->cancelbuttonCilck();
        AlertController::dismissPresentedAlerts();
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
}

TEST_F(M6QuickOrderTest, ItsOwnChecks)
{
    const struct {
        const char* name;
        quint64 side;
        bool closing;
        const char* price;
        const char* quantity;
        const char* message;
    } cases[] = {
        {"off the tick", 0, false, "12.37", "1", "tfPriceIsErrorWithSpread"},
        {"no quantity", 0, false, "12.35", "", "tfQuantityIsNil"},
        {"sell open beyond the available quantity", 1, false, "12.35", "11", "moneyNotEnough"},
        {"sell close beyond it", 1, true, "12.35", "11", "stockNotEnough"},
    };
    for (const auto& c : cases) {
        M6Trade_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(started(panel)) << c.name;
        if (c.closing) {
            panel->rotBtnClicked();
            ASSERT_TRUE(waitFor([&] { return panel->canTradeLabel()->text() == t("10"); }));
        }
        panel->priceTF()->setText(t(c.price));
        panel->quantityTF()->setText(t(c.quantity));
        panel->submitBtnClicked();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
        EXPECT_EQ(alertMessages().first(), t(c.message)) << c.name;
        EXPECT_FALSE(confirmation()) << c.name;
        AlertController::dismissPresentedAlerts();
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
}

// Confirmed before the commodity's row has come (the start's commodity answer lacks it), the
// panel judges nothing: it says the commodity's information is missing, never that the
// price typed is wrong, and no card rises and nothing is sent.
TEST_F(M6QuickOrderTest, AConfirmBeforeTheCommodityRowSaysWhatIsMissing)
{
    server.script(t("commodity_query"),
                  {replyDocument("commodity_query", t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT>"
                                                      "<RESULTLIST><REC><COI>Q0</COI><CON>别的</CON></REC></RESULTLIST>"))});
    M6Trade_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(waitFor([&] {
        return server.count(t("commodity_query")) == 1 && !panel->directFirmBreedArray().isEmpty() &&
               panel->priceTF()->text() == t("12.35");
    }));
    settle();
    ASSERT_FALSE(panel->rec());
    panel->quantityTF()->setText(t("1"));
    panel->submitBtnClicked();
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{Bundle(t("TradeKitBundle")).localizedString(t("quickPanelCommodityMissing"))});
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(server.count(t("order")), 0);
}

TEST_F(M6QuickOrderTest, ReLogonRefusalsTakeTheModulesRoadAndClose)
{
    const struct {
        const char* name;
        qint64 code;
        bool moduleSession;
        bool tradeManagement;   // trade management's lost-session road laid
        int hostCalls;
        bool message;
        int reported;           // reports that reached trade management
        bool closes;
    } cases[] = {
        {"another refusal: its message, the panel stays", -5, false, true, 0, true, 0, false},
        {"a re-logon code without a module session or trade management: the message, and it closes", -7001, false,
         false, 0, true, 0, true},
        // No module screen opened since the logon: trade management asks for the logon.
        {"a re-logon code without a module session: trade management told, and it closes", -7001, false, true, 0,
         false, 1, true},
        // Last: the module's road ends its session.
        {"a re-logon code with a module session: the host once, and it closes", -7002, true, true, 1, false, 0, true},
    };
    const int owner = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList reported;
        if (c.tradeManagement) {
            LostSessionReport::setRoad(&owner, [&reported](const QString& m, const QString& market, const QString& trader) {
                reported << QStringList{m, market, trader}.join(u' ');
                return true;
            });
        }
        else LostSessionReport::clearRoad(&owner);
        std::shared_ptr<M6Trade_MemoryData> memory;
        if (c.moduleSession) {
            memory = startSession();
            scriptPanelStart();
        }
        server.script(t("order"), {resultOnly("order", c.code, t("拒绝"))});
        const int orders = server.count(t("order"));
        QPointer<M6Trade_QuickOrderVC> panel = embed(0);
        ASSERT_TRUE(started(panel));
        panel->quantityTF()->setText(t("2"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return server.count(t("order")) == orders + 1 && (panel.isNull() || !panel->isOrderInFlight()); }));
        settle();
        EXPECT_EQ(server.element(t("order"), t("OP")), t("12.35"));
        EXPECT_EQ(facade.messages.size(), c.hostCalls);
        EXPECT_EQ(reported.size(), c.reported);
        if (c.reported) {
            EXPECT_EQ(reported.first(), t("拒绝 3086 q1")) << "the hand-over's trader";
        }
        EXPECT_EQ(alertMessages().contains(t("拒绝")), c.message);
        EXPECT_EQ(panel.isNull(), c.closes);
        if (c.message) AlertController::topAlert()->pressAction(t("confirmButtonTitile"));
        settle();
        EXPECT_EQ(panel.isNull(), c.closes) << "the message's button changes nothing";
        if (panel) panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
        LostSessionReport::clearRoad(&owner);
    }
}

TEST_F(M6QuickOrderTest, TheOrderKeepsThePanelLockedUntilItsOwnReply)
{
    // The order stalls on its way back; the panel's other requests answer at once.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='order'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    server.script(t("order"), {resultOnly("order", 0, QString(), t("<ON>7</ON>"))});
    QPointer<M6Trade_QuickOrderVC> panel = embed(0);
    ASSERT_TRUE(started(panel));
    panel->quantityTF()->setText(t("2"));
    panel->submitBtnClicked();
    ASSERT_TRUE(confirmation());
    GuiHeartbeat gui;
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(exchange->waitUntilFaulting());
    // The GUI thread goes on serving while the order is out.
    EXPECT_TRUE(gui.keepsBeating());
    EXPECT_TRUE(panel->isOrderInFlight());

    // Another request answers first: still locked.
    const int queries = server.count(t("query_buyorsell_quantity"));
    panel->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return server.count(t("query_buyorsell_quantity")) == queries + 1; }));
    settle();
    EXPECT_TRUE(panel->isOrderInFlight());
    // A second tap sends nothing.
    panel->submitBtnClicked();
    panel->submitOrder();
    settle();
    EXPECT_EQ(server.count(t("order")), 1);
    EXPECT_FALSE(alertMessages().contains(t("orderSuccess")));

    // Its own reply unlocks.
    exchange->release();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("orderSuccess")); }));
    EXPECT_FALSE(panel->isOrderInFlight());
    EXPECT_EQ(server.count(t("order")), 1);
}

TEST_F(M6QuickOrderTest, ALostAnswerLeavesNothingToSendAgain)
{
    // The module's own text for a lost answer, else the trade kit's.
    const QString own = panelProfile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    const QString unknown = own != InFlightLock::kUnknownOutcomeKey
                                ? own
                                : Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    for (const OrderAnswerFault& c : orderAnswerFaults()) {
        SCOPED_TRACE(c.name);
        // Never reached the server: the trader may send the same order again. Reached it
        // and the answer was cut: it may stand.
        const QString quantityLeft = c.lost ? QString() : t("2");
        ScopedExchange scoped(faultyOrders(c, "name='order'"));
        server.script(t("order"), {resultOnly("order", 0, QString(), t("<ON>7</ON>"))});
        int broadcasts = 0;
        QObject context;
        NotificationCenter::defaultCenter().addObserver(t("Alpha_broadcast_order"), &context,
                                                        [&](const Notification&) { ++broadcasts; });
        QPointer<M6Trade_QuickOrderVC> panel = embed(0);
        ASSERT_TRUE(started(panel));
        panel->quantityTF()->setText(t("2"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        settle();
        ASSERT_TRUE(panel) << "the panel stays to show what happened";
        EXPECT_FALSE(panel->isOrderInFlight());
        EXPECT_EQ(panel->quantityTF()->text(), quantityLeft);
        EXPECT_EQ(broadcasts, c.lost ? 1 : 0) << "the order lists ask again after a lost answer";
        if (c.lost) {
            EXPECT_EQ(alertMessages(), QStringList{unknown});
        }
        AlertController::dismissPresentedAlerts();
        settle();
        // The second tap: nothing offered again after a lost answer.
        panel->submitBtnClicked();
        settle();
        EXPECT_EQ(confirmation() != nullptr, !quantityLeft.isEmpty());
        if (confirmation()) confirmation()->cancelbuttonCilck();
        AlertController::dismissPresentedAlerts();
        settle();
        delete panel.data();
        settle();
    }
}

TEST_F(M6QuickOrderTest, AcceptedOrderClosesAfterTheConfirmation)
{
    server.script(t("order"), {resultOnly("order", 0, QString(), t("<ON>5</ON>"))});
    QPointer<M6Trade_QuickOrderVC> panel = embed(1);
    ASSERT_TRUE(started(panel));
    panel->rotBtnClicked();
    ASSERT_TRUE(waitFor([&] { return panel->canTradeLabel()->text() == t("10"); }));
    panel->quantityTF()->setText(t("3"));
    int broadcasts = 0;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(t("Alpha_broadcast_order"), &context, [&](const Notification&) { ++broadcasts; });
    panel->submitBtnClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("orderSuccess")); }));
    EXPECT_EQ(server.element(t("order"), t("BS")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("OC")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("CM")), t("1")) << "a transfer is always a plain one";
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(panel) << "still there while the message shows";
    AlertController::topAlert()->pressAction(t("confirmButtonTitile"));
    settle();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(host->childViewControllers().isEmpty());
}

TEST_F(M6QuickOrderTest, APanelClosedBeforeItsRepliesDropsThem)
{
    // Replies that would each show something if they reached the panel.
    server.script(t("commodity_query"), {resultOnly("commodity_query", -3, t("迟到的回复"))});
    server.script(t("directfirm_commodity_query"), {resultOnly("directfirm_commodity_query", -3, t("迟到的回复"))});
    QPointer<M6Trade_QuickOrderVC> panel = embed(0);
    panel->closeView();
    EXPECT_TRUE(host->childViewControllers().isEmpty());
    DispatchQueue::global().waitForDone();
    ASSERT_TRUE(waitFor([&] {
        return server.count(t("commodity_query")) == 1 && server.count(t("directfirm_commodity_query")) == 1 &&
               server.count(t("commodity_data_query")) == 1 && server.count(t("query_buyorsell_quantity")) == 1;
    }));
    settle();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(alertMessages().isEmpty());
}

// Every title of the panel reads on its own ground: the chosen side's button, the one not
// chosen on the neutral grey, and the quantity steps on the direction colour.
TEST_F(M6QuickOrderTest, TitlesReadOnTheirGrounds)
{
    for (quint64 side : {quint64(0), quint64(1)}) {
        SCOPED_TRACE(side == 0 ? "buy" : "sell");
        M6Trade_QuickOrderVC* panel = embed(side);
        ASSERT_TRUE(started(panel));
        settle();
        QList<Button*> buttons{panel->rbBtn(), panel->rotBtn()};
        for (Button* b : panel->findChildren<Button*>())
            if (b->title() == t("-") || b->title() == t("+")) buttons.append(b);
        ASSERT_EQ(buttons.size(), 4);
        for (int closing = 0; closing < 2; ++closing) {
            (closing ? panel->rotBtn() : panel->rbBtn())->click();
            settle();
            for (Button* b : buttons)
                EXPECT_GE(test::contrastRatio(b->titleColor(), test::groundOf(b)), 2.5)
                    << b->title().toStdString() << (closing ? " while closing" : " while opening");
        }
        delete panel;
    }
}

// The trader closes the panel while its order is out: the order's outcome is still told
// (its success, a refusal, the unknown outcome of a lost answer, the module's re-logon
// road), the order lists hear of it, and nothing of the gone panel is touched.
TEST_F(M6QuickOrderTest, AnOrderIsToldAfterItsPanelHasClosed)
{
    const QString own = panelProfile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    const QString unknown = own != InFlightLock::kUnknownOutcomeKey
                                ? own
                                : Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QByteArray reply;   // empty: the connection drops after the server had the order
        QStringList alerts;
        int hostCalls;      // trade management asked to log on again
        int broadcasts;
    } cases[] = {
        {"success", resultOnly("order", 0, QString(), t("<ON>7</ON>")), {t("orderSuccess")}, 0, 1},
        {"refusal", resultOnly("order", -5, t("拒绝")), {t("拒绝")}, 0, 0},
        {"answer lost", QByteArray(), {unknown}, 0, 1},
        // Last: the module's road ends its session.
        {"re-logon code", resultOnly("order", -7002, t("请重新登录")), {}, 1, 0},
    };
    const auto memory = startSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scriptPanelStart();
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        server.script(t("order"), {c.reply});
        int broadcasts = 0;
        QObject context;
        NotificationCenter::defaultCenter().addObserver(t("Alpha_broadcast_order"), &context,
                                                        [&](const Notification&) { ++broadcasts; });
        const int orders = server.count(t("order"));
        facade.messages.clear();
        QPointer<M6Trade_QuickOrderVC> panel = embed(0);
        ASSERT_TRUE(started(panel));
        panel->quantityTF()->setText(t("2"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // The trader closes the panel while the order is out.
        panel->closeView();
        settle();
        ASSERT_TRUE(panel.isNull());
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty() || !facade.messages.isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(facade.messages.size(), c.hostCalls);
        EXPECT_EQ(broadcasts, c.broadcasts);
        // The success alert's button would close a panel that is no more.
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(t("confirmButtonTitile"));
        settle();
        EXPECT_EQ(server.count(t("order")), orders + 1) << "told once, never sent again";
        EXPECT_TRUE(host->childViewControllers().isEmpty());
        AlertController::dismissPresentedAlerts();
        DispatchQueue::global().waitForDone();
        settle();
    }
}
