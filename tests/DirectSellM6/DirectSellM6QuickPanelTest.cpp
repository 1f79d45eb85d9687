// The direct-sell M6 quick order panel in a test host, with no module session: it asks the
// market's configuration first (off the GUI thread), arranges its buttons from the answer,
// only then loads the commodity, and sends documents without the elements it leaves unset.
#include "DirectSellM6ServletStart.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/OrderChecks.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kConfig = QStringLiteral("clientconfig_query");
const QString kOrder = QStringLiteral("order");
const QColor kBuyColour(231, 47, 46), kSellColour(70, 145, 241), kInactive(166, 166, 166);

QString text(const char* key)
{
    return Bundle(QStringLiteral("DirectSellM6Bundle")).localizedString(QLatin1String(key));
}

QByteArray config(const char* ps, const char* bd)
{
    return protocolResult(kConfig, 0, {}, QStringLiteral("<PS>%1</PS><BD>%2</BD>").arg(QLatin1String(ps), QLatin1String(bd)));
}

class DirectSellM6QuickPanelTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        startDirectSellServlet(servlet,
                               QStringLiteral("<REC><COI>G1</COI><CON>绿茶</CON><CS>0</CS><MPM>0.01</MPM><MQM>1</MQM>"
                                              "<SPU>11.00</SPU><SPD>9.00</SPD><TP>0</TP></REC>"),
                               QString());
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {protocolResult(QStringLiteral("query_buyorsell_quantity"), 0, {}, QStringLiteral("<Q>40</Q>"))});
        servlet.script(QStringLiteral("commodity_data_query"),
                       {protocolReply(QStringLiteral("commodity_data_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT>"
                                                     "<RESULTLIST><REC><COI>G1</COI><LAST>10.02</LAST><BSL><BS><BQ>1</BQ>"
                                                     "<BP>10.00</BP><SQ>1</SQ><SP>10.05</SP></BS></BSL></REC></RESULTLIST>"))});
        servlet.script(kOrder, {protocolResult(kOrder, 0, {}, QStringLiteral("<ON>7101</ON>"))});
        window = std::make_unique<MainWindow>();
        host = new ViewController;
        window->setRootViewController(host);
        window->show();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        DispatchQueue::global().waitForDone();
        settle();
        window.reset();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    DirectSellM6_BuySellInterfaceForQuotationVC* embed(quint64 buyOrSell)
    {
        OneOrderVO order;
        order.traderID = QStringLiteral("ds01");
        order.sessionID = QStringLiteral("6601");
        order.marketName = QStringLiteral("购销市场");
        order.commodityID = QStringLiteral("G1");
        order.buyOrSell = buyOrSell;
        auto* panel = qobject_cast<DirectSellM6_BuySellInterfaceForQuotationVC*>(
            DirectSellM6_TradeInterface().getQuickTradeViewByTraderVO(order, servlet.url(kTradePath)));
        if (!panel) return nullptr;
        host->addChildViewController(panel);
        panel->setParent(host);
        panel->setGeometry(0, 500, 390, M6Trade_QuickOrderVC::kHeight);
        panel->show();
        return panel;
    }
    // Arranged, with its commodity and default price in: a buyer meets the best ask 10.05,
    // a seller the best bid 10.00.
    static QString defaultPrice(const M6Trade_QuickOrderVC* panel)
    {
        return panel->oneOrderVO().buyOrSell == 0 ? QStringLiteral("10.05") : QStringLiteral("10.00");
    }
    static bool loaded(M6Trade_QuickOrderVC* panel)
    {
        return waitFor([&] {
            return panel->isArranged() && panel->rec() && panel->priceTF()->text() == defaultPrice(panel) &&
                   panel->canTradeLabel()->text() == QLatin1String("40");
        });
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        for (ViewController* child : host->childViewControllers())
            if (auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(child->presentedViewController())) return card;
        return qobject_cast<UtilTradeOrderAlertViewController*>(host->topPresentedViewController());
    }
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    void closeAndSettle(QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel)
    {
        AlertController::dismissPresentedAlerts();
        if (panel) panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }

    ProtocolServlet servlet;
    std::unique_ptr<MainWindow> window;
    ViewController* host = nullptr;
};

} // namespace

TEST_F(DirectSellM6QuickPanelTest, ButtonsFollowTheMarketsAnswerAndReactOnlyWithPriceAndQuantity)
{
    const QColor pick = OrderChecks::kPickColour;
    const struct {
        const char* name;
        QByteArray answer;
        quint64 side;
        const char* mainTitle;
        const char* mainMode;
        bool secondPicks;
        QColor mainColour;
    } cases[] = {
        {"batch, both list, buy: listing and pick", config("0", "1"), 0, "hangOrder", "1", true, kBuyColour},
        {"batch, both list, sell: listing and pick", config("0", "1"), 1, "hangOrder", "1", true, kSellColour},
        {"batch, buyers list, buy lists", config("1", "1"), 0, "hangOrder", "1", false, kBuyColour},
        {"batch, buyers list, sell picks", config("1", "1"), 1, "pickBill", "2", false, pick},
        {"batch, sellers list, buy picks", config("2", "1"), 0, "pickBill", "2", false, pick},
        {"batch, sellers list, sell lists", config("2", "1"), 1, "hangOrder", "1", false, kSellColour},
        {"no batch, sellers list, sell lists", config("2", "0"), 1, "hangOrder", "1", false, kSellColour},
        {"no batch, both list, buy lists", config("0", "0"), 0, "hangOrder", "1", false, kBuyColour},
        {"the configuration fails: mode 0 without batch", QByteArray(), 1, "hangOrder", "1", false, kSellColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(kConfig, {c.answer});
        QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel = embed(c.side);
        ASSERT_TRUE(panel) << "the module's panel is registered";
        ASSERT_TRUE(loaded(panel));
        EXPECT_EQ(panel->submitBtn()->title(), text(c.mainTitle));
        EXPECT_EQ(panel->leftButtonSubmitType(), QLatin1String(c.mainMode));
        EXPECT_EQ(panel->secondButtonPicks(), c.secondPicks);
        EXPECT_EQ(View::tag(panel->cancelBtn()), c.secondPicks ? 2 : 1);
        EXPECT_EQ(panel->cancelBtn()->title(), text(c.secondPicks ? "pickBill" : "cancelButtonTitile"));

        // The price is in, the quantity not: nothing reacts.
        EXPECT_FALSE(panel->submitBtn()->isEnabled());
        EXPECT_EQ(panel->submitBtn()->backgroundColor(), kInactive);
        EXPECT_EQ(panel->cancelBtn()->isEnabled(), !c.secondPicks) << "a close button always closes, a pick waits";
        panel->quantityTF()->setText(QStringLiteral("3"));
        EXPECT_TRUE(panel->submitBtn()->isEnabled());
        EXPECT_EQ(panel->submitBtn()->backgroundColor(), c.mainColour);
        if (c.secondPicks) {
            EXPECT_TRUE(panel->cancelBtn()->isEnabled());
            EXPECT_EQ(panel->cancelBtn()->backgroundColor(), pick);
        }
        panel->priceTF()->clear();
        EXPECT_FALSE(panel->submitBtn()->isEnabled());
        closeAndSettle(panel);
    }
}

TEST_F(DirectSellM6QuickPanelTest, TheConfigurationIsAwaitedOffTheGuiThreadBeforeAnyLoad)
{
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='clientconfig_query'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    servlet.script(kConfig, {config("2", "1")});
    QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel = embed(0);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(exchange->waitUntilFaulting());
    GuiHeartbeat gui;
    EXPECT_TRUE(gui.keepsBeating());
    settle();
    EXPECT_FALSE(panel->isArranged());
    EXPECT_FALSE(panel->submitBtn()->isEnabled());
    for (const char* protocol : {"commodity_query", "commodity_data_query", "query_buyorsell_quantity", "directfirm_commodity_query"})
        EXPECT_EQ(servlet.count(QLatin1String(protocol)), 0) << protocol << " waits for the configuration";

    exchange->release();
    ASSERT_TRUE(loaded(panel));
    EXPECT_EQ(panel->leftButtonSubmitType(), QStringLiteral("2")) << "sellers list: the buyer picks";
    const auto sent = servlet.sent();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first().second, kConfig);
    closeAndSettle(panel);
}

TEST_F(DirectSellM6QuickPanelTest, ARefusedConfigurationShowsItsMessageAndLeavesAListingPanel)
{
    servlet.script(kConfig, {protocolResult(kConfig, -31, QStringLiteral("配置不可用"))});
    QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel = embed(0);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(loaded(panel));
    EXPECT_TRUE(alertMessages().contains(QStringLiteral("配置不可用")));
    EXPECT_EQ(panel->leftButtonSubmitType(), QStringLiteral("1"));
    EXPECT_FALSE(panel->secondButtonPicks());
    closeAndSettle(panel);
}

TEST_F(DirectSellM6QuickPanelTest, EachButtonSendsItsModeWithoutTheElementsLeftUnset)
{
    const struct {
        const char* name;
        quint64 side;
        bool transfer;
        bool second;   // the pick beside the listing
        const char* title;
        const char* opt;
        const char* success;
    } cases[] = {
        {"buy listing, open", 0, false, false, "rbBuyTitle", "1", "orderSuccess"},
        {"sell listing, transfer", 1, true, false, "robSellTitle", "1", "orderSuccess"},
        {"buy pick, open", 0, false, true, "confirmPickBill", "2", "pickBillSuccess"},
    };
    servlet.script(kConfig, {config("0", "1")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel = embed(c.side);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(loaded(panel));
        if (c.transfer) panel->rotBtnClicked();
        panel->quantityTF()->setText(QStringLiteral("4"));
        const int sent = servlet.count(kOrder);
        c.second ? panel->cancelBtnClicked() : panel->submitBtnClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->headingLabel()->text(), text(c.title));
        card->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text(c.success)); }));
        ASSERT_EQ(servlet.count(kOrder), sent + 1);
        EXPECT_EQ(panel->submitTypeString(), QLatin1String(c.opt));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OPT")), QLatin1String(c.opt));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("BS")), c.side == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OC")), c.transfer ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OP")), defaultPrice(panel));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OQ")), QStringLiteral("4"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("BT")), QStringLiteral("0"));
        if (c.transfer) {
            EXPECT_EQ(servlet.element(kOrder, QStringLiteral("CM")), QStringLiteral("1"));
        } else {
            EXPECT_TRUE(servlet.element(kOrder, QStringLiteral("CM")).isNull()) << "an open order has no transfer mode";
        }
        for (const char* unset : {"ST", "SP", "SH", "PN", "TI"})
            EXPECT_TRUE(servlet.element(kOrder, QLatin1String(unset)).isNull()) << unset << " is left out, not sent empty";
        EXPECT_TRUE(servlet.element(QStringLiteral("commodity_query"), QStringLiteral("UT")).isNull());
        // The success message's button closes the panel.
        ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")));
        settle();
        EXPECT_TRUE(panel.isNull());
        closeAndSettle(panel);
    }
}

TEST_F(DirectSellM6QuickPanelTest, ARefusalWithAReLogonCodeClosesThePanelAnyOtherKeepsItsInput)
{
    const struct {
        const char* name;
        qint64 code;
        bool closes;
    } cases[] = {
        {"another code: the message, the input stays", -20, false},
        {"a re-logon code of the module: the message, and it closes", -102130040004, true},
    };
    servlet.script(kConfig, {config("0", "0")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(kOrder, {protocolResult(kOrder, c.code, QStringLiteral("委托被拒"))});
        QPointer<DirectSellM6_BuySellInterfaceForQuotationVC> panel = embed(0);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(loaded(panel));
        panel->quantityTF()->setText(QStringLiteral("2"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("委托被拒")); }));
        settle();
        EXPECT_FALSE(alertMessages().contains(text("orderSuccess")));
        EXPECT_EQ(panel.isNull(), c.closes);
        if (panel) {
            EXPECT_FALSE(panel->isOrderInFlight());
            EXPECT_EQ(panel->quantityTF()->text(), QStringLiteral("2"));
            EXPECT_EQ(panel->priceTF()->text(), QStringLiteral("10.05"));
        }
        closeAndSettle(panel);
    }
}
