#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QSemaphore>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString holdingRow(const QString& id, const QString& side, const QString& quantity, const QString& average = "9")
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HQ>%3</HQ><OA>%4</OA><AH>%4</AH></REC>").arg(id, side, quantity,
                                                                                                    average);
}

QByteArray holdingsReply(qint64 code, const QString& stamp, const QString& rows)
{
    return quoteReply("hold_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE><UT>%2</UT></RESULT>"
                                                   "<RESULTLIST>%3</RESULTLIST>")
                                        .arg(code)
                                        .arg(stamp, rows));
}

class QuoteOpenTabTest : public QuoteOrderScreensTest {
protected:
    QuoteTrade_SJJC_ViewController* open(const QList<QByteArray>& holdings = {holdingsReply(0, "S1", {})})
    {
        server.script(QStringLiteral("hold_query"), holdings);
        // The guide is not what these tests look at.
        QuoteTrade_NSUserDefaultsTools(profile).setIsSJJCTappedInCommodityInfo(true);
        auto* screen = new QuoteTrade_SJJC_ViewController(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        EXPECT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        return screen;
    }
    QuoteTrade_SJJC_OrderCell* formOf(QuoteTrade_SJJC_ViewController* screen)
    {
        EXPECT_TRUE(screen->orderCell());
        return screen->orderCell();
    }
    QStringList alerts() const { return alertMessages(); }
};

} // namespace

// Buy and sell, with and without the deviation and the confirmation: the document sent.
TEST_F(QuoteOpenTabTest, OrdersPerSide)
{
    struct Case {
        const char* name;
        bool buy, deviation, direct;
        QString document;
    } cases[] = {
        {"buy at the buy price, deviation 5", true, true, false,
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>10.500000</OP><OQ>3</OQ><OS>1</OS><D>5</D><CM>1</CM><HN></HN>"
         "<OI>M9</OI><SI>5001</SI><TI></TI>"},
        {"sell at the sell price, no deviation", false, false, false,
         "<U>t1</U><BS>2</BS><COI>C1</COI><OP>10.000000</OP><OQ>3</OQ><OS>1</OS><D>0</D><CM>1</CM><HN></HN>"
         "<OI>M9</OI><SI>5001</SI><TI></TI>"},
        {"buy without confirmation", true, false, true,
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>10.500000</OP><OQ>3</OQ><OS>1</OS><D>0</D><CM>1</CM><HN></HN>"
         "<OI>M9</OI><SI>5001</SI><TI></TI>"},
    };
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    auto* screen = open();
    auto* form = formOf(screen);
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->resetFields();
        form->txHands()->setText(QStringLiteral("3"));
        if (form->btnAllowMassageBox()->isSelected() != c.deviation) form->btnAllowMassage();
        if (form->btnDirect()->isSelected() != c.direct) form->btnOneOderClick();
        c.buy ? form->btnBuyClick() : form->btnSellClick();
        if (!c.direct) {
            ASSERT_TRUE(card());
            EXPECT_EQ(cardValues(), (QStringList{c.buy ? "10.50" : "10.00", "3"}));
            card()->okbuttonCilck();
        }
        ASSERT_TRUE(pumpUntil([&] { return orders().size() == sent + 1 && !form->isOrderInFlight(); }));
        EXPECT_EQ(elements(orders().at(sent)), c.document);
        ++sent;
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert(); }));
        EXPECT_EQ(AlertController::topAlert()->message(), profile.orderSuccessKey);
        EXPECT_TRUE(form->txHands()->text().isEmpty());
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(orderStatusPosts, 3);
}

// Confirmed, the order carries the price shown when the card opened; sent at once, the
// quote of the moment of sending.
TEST_F(QuoteOpenTabTest, PriceTakenAtConfirmationOrAtSending)
{
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    auto* screen = open();
    auto* form = formOf(screen);
    form->txHands()->setText(QStringLiteral("2"));
    form->btnBuyClick();
    ASSERT_TRUE(card());
    quote(11.25, 11.0);
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == 1 && !form->isOrderInFlight(); }));
    EXPECT_EQ(element(orders().at(0), "OP"), QStringLiteral("10.500000"));
    AlertController::dismissPresentedAlerts();

    form->txHands()->setText(QStringLiteral("2"));
    form->btnOneOderClick();
    quote(12.75, 12.5);
    form->btnSellClick();
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == 2 && !form->isOrderInFlight(); }));
    EXPECT_EQ(element(orders().at(1), "OP"), QStringLiteral("12.500000"));
}

// What the trader sees for each outcome; the form is usable again after each.
TEST_F(QuoteOpenTabTest, Outcomes)
{
    struct Case {
        const char* name;
        QByteArray reply;   // empty: the connection drops after the order went out
        QString alert;      // empty: none
        bool reLogon;
        bool keepsQuantity;
        int statusPosts;    // the lists asked to query again
    } cases[] = {
        {"accepted", ordersReply(0), "tradeSuccess", false, false, 1},
        {"refused", ordersReply(-5, QStringLiteral("资金不足")), "资金不足", false, true, 0},
        {"re-logon code", ordersReply(-7001, QStringLiteral("会话失效")), "", true, true, 0},
        // The order went out whole: its outcome is unknown, never a plain failure, and the
        // quantity goes so that a second tap cannot send the order again.
        {"dropped", QByteArray(), Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey),
         false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), {c.reply});
        auto* screen = open();
        auto* form = formOf(screen);
        const qsizetype told = facade.reLogonMessages().size();
        const int sentBefore = server.count(QStringLiteral("orders"));
        const int postsBefore = orderStatusPosts;
        form->txHands()->setText(QStringLiteral("4"));
        form->btnOneOderClick();
        form->btnBuyClick();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == sentBefore + 1 && !form->isOrderInFlight(); }));
        settle();
        if (c.alert.isEmpty()) { EXPECT_TRUE(alerts().isEmpty()) << alerts().join('|').toStdString(); }
        else EXPECT_TRUE(pumpUntil([&] { return alerts().contains(c.alert); })) << alerts().join('|').toStdString();
        EXPECT_EQ(facade.reLogonMessages().mid(told), c.reLogon ? QStringList{QStringLiteral("会话失效")} : QStringList{});
        EXPECT_EQ(form->txHands()->text(), c.keepsQuantity ? QStringLiteral("4") : QString());
        EXPECT_EQ(orderStatusPosts - postsBefore, c.statusPosts);
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        SessionStore::disposeProfile(profile.module);
        fillSession();
    }
}

// A holdings reply while the order is out leaves the form locked: a second tap sends
// nothing until the order's own reply.
TEST_F(QuoteOpenTabTest, HoldingsReplyDoesNotUnlockTheForm)
{
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    auto* screen = open();
    auto* form = formOf(screen);
    server.hold(QStringLiteral("orders"));
    form->txHands()->setText(QStringLiteral("2"));
    form->btnOneOderClick();
    form->btnBuyClick();
    EXPECT_TRUE(form->isOrderInFlight());
    server.script(QStringLiteral("hold_query"), {holdingsReply(0, "S2", holdingRow("C1", "1", "2"))});
    screen->queryHoldingCommodityData();
    ASSERT_TRUE(pumpUntil([&] { return screen->holdings().size() == 1; }));
    settle();
    EXPECT_TRUE(form->isOrderInFlight());
    form->txHands()->setText(QStringLiteral("2"));
    form->btnBuyClick();
    server.release();
    ASSERT_TRUE(pumpUntil([&] { return !form->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("orders")), 1);
}

// No order without a positive quote of the commodity: the form refuses and sends nothing.
TEST_F(QuoteOpenTabTest, NoQuoteNoOrder)
{
    auto* screen = open();
    auto* form = formOf(screen);
    quote(0, 0);
    form->txHands()->setText(QStringLiteral("2"));
    form->btnOneOderClick();
    form->btnBuyClick();
    settle();
    EXPECT_EQ(alerts(), QStringList{QuoteMarketOrder::kCannotTrade});
    EXPECT_FALSE(form->isOrderInFlight());
    EXPECT_EQ(server.count(QStringLiteral("orders")), 0);
}

// The stepper: minus on empty gives 0, plus on empty the smallest order, plus stops at
// the largest; the form starts with its deviation box off and the default deviation.
TEST_F(QuoteOpenTabTest, StepperAndFirstState)
{
    auto* screen = open();
    auto* form = formOf(screen);
    EXPECT_FALSE(form->btnAllowMassageBox()->isSelected());
    EXPECT_FALSE(form->txMaxDiffer()->isEnabled());
    EXPECT_EQ(form->txMaxDiffer()->text(), QStringLiteral("5"));
    EXPECT_EQ(form->labelHandsRange()->text(), QStringLiteral("(1-10)"));
    EXPECT_EQ(form->labelDifferRange()->text(), QStringLiteral("(0-8)"));
    form->btnSubClick();
    EXPECT_EQ(form->txHands()->text(), QStringLiteral("0"));
    form->txHands()->setText(QString());
    form->btnAddClick();
    EXPECT_EQ(form->txHands()->text(), QStringLiteral("1"));
    form->txHands()->setText(QStringLiteral("10"));
    form->btnAddClick();
    EXPECT_EQ(form->txHands()->text(), QStringLiteral("10"));
}

// The holdings list across replies: the first query asks for the whole list, later ones
// send the last mark; a line replaces its commodity and side, HQ 0 removes it, -202 is a
// success, and an empty reply keeps both list and mark.
TEST_F(QuoteOpenTabTest, HoldingsMerge)
{
    auto* screen = open({holdingsReply(0, "S1", holdingRow("C2", "1", "4") + holdingRow("C1", "2", "3"))});
    const auto lines = [&] {
        QStringList out;
        for (const auto& h : screen->holdings()) out << h->commodityID + "/" + h->isBuySell + "/" + h->quantity;
        return out;
    };
    EXPECT_EQ(lines(), (QStringList{"C1/2/3", "C2/1/4"}));
    struct Step {
        const char* name;
        QByteArray reply;
        QString sentMark;
        QStringList after;
        QString markAfter;
    } steps[] = {
        {"a line replaces its commodity and side", holdingsReply(0, "S2", holdingRow("C1", "2", "5")), "S1",
         {"C1/2/5", "C2/1/4"}, "S2"},
        {"a new side is added in order", holdingsReply(0, "S3", holdingRow("C1", "1", "1")), "S2",
         {"C1/2/5", "C1/1/1", "C2/1/4"}, "S3"},
        {"HQ 0 removes the line", holdingsReply(0, "S4", holdingRow("C2", "1", "0")), "S3", {"C1/2/5", "C1/1/1"}, "S4"},
        {"-202 is a success", holdingsReply(-202, "S5", holdingRow("C1", "1", "0")), "S4", {"C1/2/5"}, "S5"},
        {"an empty reply keeps list and mark", holdingsReply(0, "S6", {}), "S5", {"C1/2/5"}, "S5"},
        {"a refusal keeps the list", holdingsReply(-9, "S7", holdingRow("C1", "2", "0")), "S5", {"C1/2/5"}, "S5"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        server.script(QStringLiteral("hold_query"), {s.reply});
        const int asked = server.count(QStringLiteral("hold_query"));
        screen->queryHoldingCommodityData();
        ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        EXPECT_EQ(element(server.bodies(QStringLiteral("hold_query")).at(asked), "UT"), s.sentMark);
        EXPECT_EQ(lines(), s.after);
        EXPECT_EQ(screen->heldStamp(), s.markAfter);
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_EQ(element(server.bodies(QStringLiteral("hold_query")).first(), "UT"), QString());
}

// A quick close whose row leaves the list while it is out (a reply removed the holding
// meanwhile): its outcome is still shown and the lists are still asked again.
TEST_F(QuoteOpenTabTest, QuickCloseOutcomeOutlivesItsRow)
{
    auto* screen = open({holdingsReply(0, "S1", holdingRow("C1", "1", "3"))});
    QPointer<QuoteTrade_HoldingCell> row = screen->holdingCell(0);
    ASSERT_TRUE(row);
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    server.hold(QStringLiteral("orders"));
    row->quickPingCang();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 1; }));

    server.script(QStringLiteral("hold_query"), {holdingsReply(0, "S2", holdingRow("C1", "1", "0"))});
    screen->queryHoldingCommodityData();
    ASSERT_TRUE(pumpUntil([&] { return screen->holdings().isEmpty() && !screen->isActivityIndicatorShown(); }));
    ASSERT_TRUE(pumpUntil([&] { return !row; })) << "the row that sent the close is retired";

    const int posts = orderStatusPosts;
    server.release();
    EXPECT_TRUE(pumpUntil([&] { return alerts().contains(QStringLiteral("closeOrdersubmit_success")); }));
    EXPECT_TRUE(pumpUntil([&] { return orderStatusPosts == posts + 1; })) << "the lists ask again";
}

// One close panel at a time: opening another closes the first, tapping the open one
// closes it.
TEST_F(QuoteOpenTabTest, OnePanelAtATime)
{
    auto* screen = open({holdingsReply(0, "S1", holdingRow("C1", "1", "3") + holdingRow("C2", "2", "4"))});
    const auto panels = [&] {
        QList<bool> out;
        for (int i = 0; i < 2; ++i) out << (screen->holdingCell(i) && screen->holdingCell(i)->orderView());
        return out;
    };
    EXPECT_EQ(panels(), (QList<bool>{false, false}));
    screen->shiJiaPingCangBtnClick(screen->holdingCell(0));
    EXPECT_EQ(panels(), (QList<bool>{true, false}));
    EXPECT_EQ(screen->heightForRowAtIndexPath(nullptr, {1, 0}), QuoteTrade_HoldingCell::kOpenHeight);
    screen->shiJiaPingCangBtnClick(screen->holdingCell(1));
    EXPECT_EQ(panels(), (QList<bool>{false, true}));
    screen->shiJiaPingCangBtnClick(screen->holdingCell(1));
    EXPECT_EQ(panels(), (QList<bool>{false, false}));
    EXPECT_EQ(screen->openSection(), -1);
}

// The first-use guide lies over the tab with its picture until tapped once; a bundle
// without the picture shows no guide at all (an empty veil would only hide the form) and
// keeps it for a later showing.
TEST_F(QuoteOpenTabTest, GuideOnlyWithItsPicture)
{
    struct Case {
        const char* name;
        QList<QPair<QString, QColor>> pictures;
        bool shown;
    } cases[] = {
        // Missing first: the pictures of a case stay for the next.
        {"picture missing", {{QStringLiteral("noDataImage.png"), Qt::red}}, false},
        {"picture in the bundle", {{QStringLiteral("sjjc_guide.png"), Qt::green}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useBundlePictures(c.pictures);
        QuoteTrade_NSUserDefaultsTools settings(profile);
        settings.setIsSJJCTappedInCommodityInfo(false);
        server.script(QStringLiteral("hold_query"), {holdingsReply(0, "S1", {})});
        auto* screen = new QuoteTrade_SJJC_ViewController(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        ASSERT_EQ(screen->guideOverlay() != nullptr, c.shown);
        if (!c.shown) {
            EXPECT_FALSE(settings.isSJJCTappedInCommodityInfo());
            continue;
        }
        EXPECT_TRUE(screen->guideOverlay()->isVisible());
        auto* picture = screen->guideOverlay()->findChild<ImageView*>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(colourOf(picture->image()), QColor(Qt::green));
        screen->cancelGuidePage();
        settle();
        EXPECT_FALSE(screen->guideOverlay());
        EXPECT_TRUE(settings.isSJJCTappedInCommodityInfo());
        // Tapped once, never again.
        auto* again = new QuoteTrade_SJJC_ViewController(profile);
        window->setRootViewController(new NavigationController(again));
        settle();
        EXPECT_FALSE(again->guideOverlay());
    }
}
