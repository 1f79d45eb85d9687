#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "TradeKit/InFlightLock.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::QuoteMarketOrder;

namespace {

std::shared_ptr<QuoteTrade_HoldingInfo> quoteHolding(const QString& id, const QString& side, const QString& quantity,
                                                     const QString& average = QStringLiteral("9"))
{
    auto h = std::make_shared<QuoteTrade_HoldingInfo>();
    h->commodityID = id;
    h->isBuySell = side;
    h->quantity = quantity;
    h->averagePrice = average;
    h->openAveragePrice = average;
    return h;
}

class QuoteClosingTest : public QuoteOrderScreensTest {
protected:
    QuoteTrade_HoldingCell* row(std::shared_ptr<QuoteTrade_HoldingInfo> holding)
    {
        auto* cell = new QuoteTrade_HoldingCell(profile, QStringLiteral("row"), window.get());
        cell->resize(390, QuoteTrade_HoldingCell::kHeight);
        cell->matchData(std::move(holding));
        return cell;
    }
};

} // namespace

// The row's figures follow the quote, per side, in the side's colour.
TEST_F(QuoteClosingTest, RowFiguresPerSide)
{
    std::unique_ptr<QuoteTrade_HoldingCell> longRow(row(quoteHolding("C1", "1", "2")));
    std::unique_ptr<QuoteTrade_HoldingCell> shortRow(row(quoteHolding("C1", "2", "2", "11")));
    EXPECT_EQ(longRow->pingCangjia()->text(), QStringLiteral("10.00"));
    EXPECT_EQ(longRow->floatingLP()->text(), QStringLiteral("20.00   11.11%"));
    EXPECT_EQ(longRow->floatingLP()->textColor(), kProfitColour);
    EXPECT_EQ(shortRow->pingCangjia()->text(), QStringLiteral("10.50"));
    EXPECT_EQ(shortRow->floatingLP()->text(), QStringLiteral("10.00   4.55%"));
    // A new quotation reaches the rows through the module's notification.
    quote(12, 8);
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    settle();
    EXPECT_EQ(longRow->floatingLP()->text(), QStringLiteral("-20.00   -11.11%"));
    EXPECT_EQ(longRow->floatingLP()->textColor(), kLossColour);
    EXPECT_EQ(shortRow->floatingLP()->text(), QStringLiteral("-20.00   -9.09%"));
}

// A row reused for another holding before a queued recomputation runs never shows the
// first holding's figures.
TEST_F(QuoteClosingTest, ReusedRowShowsOnlyItsHolding)
{
    std::unique_ptr<QuoteTrade_HoldingCell> cell(row(quoteHolding("C1", "1", "2")));
    quote(12, 11);
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    cell->matchData(quoteHolding("C2", "2", "1", "20"));
    settle();
    // C2 has no quote: its figures are computed from 0.
    EXPECT_EQ(cell->pingCangjia()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(cell->floatingLP()->text(), QStringLiteral("0.00   0.00%"));
    EXPECT_EQ(cell->floatingLP()->textColor(), kEvenColour);
}

// The whole close: per side, the card and the document (opposite side, whole quantity,
// fixed deviation, the price confirmed).
TEST_F(QuoteClosingTest, QuickClosePerSide)
{
    struct Case {
        const char* name;
        QString side;
        QString confirmTitle;
        QColor colour;
        QStringList values;
        QString document;
    } cases[] = {
        {"long closes by a sell at the sell price", "1", "sellFlagPingCang", kSellColour, {"10.00", "3"},
         "<U>t1</U><BS>2</BS><COI>C1</COI><OP>10.000000</OP><OQ>3</OQ><OS>2</OS><D>1000</D><CM>1</CM><HN></HN>"
         "<OI>M9</OI><SI>5001</SI><TI></TI>"},
        {"short closes by a buy at the buy price", "2", "buyFlagPingCang", kBuyColour, {"10.50", "3"},
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>10.500000</OP><OQ>3</OQ><OS>2</OS><D>1000</D><CM>1</CM><HN></HN>"
         "<OI>M9</OI><SI>5001</SI><TI></TI>"},
    };
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QuoteTrade_HoldingCell> cell(row(quoteHolding("C1", c.side, "3")));
        cell->quickPingCang();
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->cardGeometry().layout, OrderCardGeometry::Layout::QuickClose);
        EXPECT_EQ(card()->confirmButton()->title(), c.confirmTitle);
        EXPECT_EQ(card()->confirmButton()->backgroundColor(), c.colour);
        EXPECT_EQ(cardValues(), c.values);
        // A quote moving under the card does not change the price confirmed.
        quote(13, 12);
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return orders().size() == sent + 1 && !cell->isOrderInFlight(); }));
        EXPECT_EQ(elements(orders().at(sent)), c.document);
        ++sent;
        EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("closeOrdersubmit_success")); }));
        AlertController::dismissPresentedAlerts();
        quote(10.5, 10.0);
    }
    EXPECT_EQ(orderStatusPosts, 2);
}

// A whole close whose answer is lost after it went out may have closed the holding: the
// trader hears the outcome is unknown, the lists ask again, and the row offers no second
// whole close of what may be gone already.
TEST_F(QuoteClosingTest, QuickCloseWhoseAnswerIsLost)
{
    server.script(QStringLiteral("orders"), {QByteArray()});
    std::unique_ptr<QuoteTrade_HoldingCell> cell(row(quoteHolding("C1", "1", "3")));
    cell->quickPingCang();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == 1 && !cell->isOrderInFlight(); }));
    EXPECT_TRUE(pumpUntil([&] {
        return alertMessages().contains(
            Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey));
    }));
    EXPECT_EQ(orderStatusPosts, 1);
    EXPECT_FALSE(cell->quickCloseButton()->isEnabled());
    AlertController::dismissPresentedAlerts();
    settle();
    cell->quickPingCang();
    EXPECT_EQ(card(), nullptr) << "no card offers the same close again";
}

// No whole close of a commodity the module does not know, nor of one without a quote.
TEST_F(QuoteClosingTest, QuickCloseRefusedWithoutCommodityOrQuote)
{
    for (const char* id : {"C9", "C2"}) {
        SCOPED_TRACE(id);
        std::unique_ptr<QuoteTrade_HoldingCell> cell(row(quoteHolding(QLatin1String(id), "1", "3")));
        cell->quickPingCang();
        settle();
        EXPECT_FALSE(card());
        EXPECT_EQ(alertMessages(), QStringList{kCannotTrade});
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_EQ(server.count(QStringLiteral("orders")), 0);
}

namespace {

// The two strategies of the close panel, made on their records.
struct QuoteStrategyCase {
    const char* name;
    bool detail;
    QString closeTail;   // CM and HN of the close document
};

} // namespace

// One table for both panels: what is refused and in which order, the close document of
// each strategy, and the reverse opening after an accepted close.
TEST_F(QuoteClosingTest, PanelsCloseAndReverse)
{
    const QuoteStrategyCase strategies[] = {
        {"holding detail", true, "<CM>2</CM><HN>H7</HN>"},
        {"holdings summary", false, "<CM>1</CM><HN></HN>"},
    };
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    for (const QuoteStrategyCase& s : strategies) {
        SCOPED_TRACE(s.name);
        QuoteTrade_HoldingDetailsInfo detail;
        detail.holdingID = QStringLiteral("H7");
        detail.commodityID = QStringLiteral("C1");
        detail.isBuySell = QStringLiteral("1");
        detail.holdingQuantity = QStringLiteral("5");
        const auto summary = quoteHolding("C1", "1", "5");
        auto strategy = s.detail ? QuoteTrade_ClosePanel::Strategy::detail(profile, detail)
                                 : QuoteTrade_ClosePanel::Strategy::summary(profile, *summary);
        QuoteTrade_ClosePanel panel(profile, strategy);
        EXPECT_EQ(panel.labelHandsRange()->text(), QStringLiteral("(1-5)"));
        EXPECT_EQ(panel.labelFanDifferRange()->text(), QStringLiteral("(1-10)"));
        EXPECT_EQ(panel.txFanHand()->text(), QStringLiteral("1"));

        // Refusals, first failing rule first.
        struct Form {
            const char* name;
            QString hands;
            bool deviation;
            QString differ;
            bool reverse;
            QString fan;
            QString failure;
        } forms[] = {
            {"nothing typed", "", false, "", false, "", kHandsError},
            {"more than held", "6", false, "", false, "", kHandsError},
            {"deviation emptied", "2", true, "", false, "", kDifferError},
            {"reverse above the largest order", "2", false, "", true, "11", kBackHandsError},
            {"valid", "2", true, "3", true, "4", QString()},
        };
        for (const Form& f : forms) {
            SCOPED_TRACE(f.name);
            panel.txHands()->setText(f.hands);
            if (panel.btnAllowMassageBox()->isSelected() != f.deviation) panel.btnAllowMassage();
            panel.txMaxDiffer()->setText(f.differ);
            if (panel.btnDirect()->isSelected() != f.reverse) panel.btnOneOderClick();
            panel.txFanHand()->setText(f.fan);
            EXPECT_EQ(panel.formFailure(), f.failure);
        }
        const int sent = static_cast<int>(orders().size());
        const int posts = orderStatusPosts;
        panel.orderClick();
        ASSERT_TRUE(card());
        // The text sent, padded to two decimals.
        EXPECT_EQ(cardValues(), (QStringList{"10.00", "2", "4"}));
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return !panel.isSending(); }));
        ASSERT_EQ(orders().size(), sent + 2);
        EXPECT_EQ(elements(orders().at(sent)), "<U>t1</U><BS>2</BS><COI>C1</COI><OP>10</OP><OQ>2</OQ><OS>2</OS><D>3</D>" +
                                                   s.closeTail + "<OI>M9</OI><SI>5001</SI><TI></TI>");
        EXPECT_EQ(elements(orders().at(sent + 1)),
                  "<U>t1</U><BS>2</BS><COI>C1</COI><OP>10</OP><OQ>4</OQ><OS>1</OS><D>3</D><CM>1</CM><HN></HN>"
                  "<OI>M9</OI><SI>5001</SI><TI></TI>");
        EXPECT_TRUE(pumpUntil([&] { return AlertController::topAlert(); }));
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("sjCloseSuccess\nsj_handBackOrderSuccess"));
        EXPECT_TRUE(pumpUntil([&] { return orderStatusPosts == posts + 2; }));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A held quantity that does not read is no range: both panels show "(--)", not "(1-0)",
// and close nothing, since no quantity is made up to close; the stepper stays put.
TEST_F(QuoteClosingTest, AHeldQuantityThatDoesNotReadClosesNothing)
{
    for (const char* word : {"十二点五", "NaN", "inf", "1e400"}) {
        SCOPED_TRACE(word);
        QuoteTrade_HoldingDetailsInfo detail;
        detail.holdingID = QStringLiteral("H7");
        detail.commodityID = QStringLiteral("C1");
        detail.isBuySell = QStringLiteral("1");
        detail.holdingQuantity = QString::fromUtf8(word);
        const auto summary = quoteHolding("C1", "1", word);
        for (const auto& strategy : {QuoteTrade_ClosePanel::Strategy::detail(profile, detail),
                                     QuoteTrade_ClosePanel::Strategy::summary(profile, *summary)}) {
            QuoteTrade_ClosePanel panel(profile, strategy);
            EXPECT_EQ(panel.labelHandsRange()->text(), QStringLiteral("(--)"));
            panel.txHands()->setText(QStringLiteral("1"));
            EXPECT_EQ(panel.formFailure(), kHandsError);
            panel.btnAddClick();
            EXPECT_EQ(panel.txHands()->text(), QStringLiteral("1"));
        }
    }
}

// A side that does not read leaves unknown which way would close the holding: both panels
// refuse to close (a word once read as a sell holding, closed by a buy), whatever quantity.
TEST_F(QuoteClosingTest, ASideThatDoesNotReadClosesNothing)
{
    for (const char* word : {"十二点五", "NaN", ""}) {
        SCOPED_TRACE(word);
        QuoteTrade_HoldingDetailsInfo detail;
        detail.holdingID = QStringLiteral("H7");
        detail.commodityID = QStringLiteral("C1");
        detail.isBuySell = QString::fromUtf8(word);
        detail.holdingQuantity = QStringLiteral("5");
        const auto summary = quoteHolding("C1", word, "5");
        const int sent = static_cast<int>(orders().size());
        for (const auto& strategy : {QuoteTrade_ClosePanel::Strategy::detail(profile, detail),
                                     QuoteTrade_ClosePanel::Strategy::summary(profile, *summary)}) {
            QuoteTrade_ClosePanel panel(profile, strategy);
            panel.txHands()->setText(QStringLiteral("1"));
            EXPECT_EQ(panel.formFailure(), kCannotTrade);
            panel.orderClick();
            EXPECT_FALSE(card());
            AlertController::dismissPresentedAlerts();
            settle();
        }
        EXPECT_EQ(orders().size(), sent);
    }
}

// A panel closed while its confirmation is up (each reply of the designated-close tab
// closes it): confirming still sends the close and the reverse shown, and tells the result.
TEST_F(QuoteClosingTest, ConfirmedCloseSentAfterItsPanelWentAway)
{
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    QuoteTrade_HoldingDetailsInfo detail;
    detail.holdingID = QStringLiteral("H7");
    detail.commodityID = QStringLiteral("C1");
    detail.isBuySell = QStringLiteral("1");
    detail.holdingQuantity = QStringLiteral("5");
    QPointer<QuoteTrade_ClosePanel> panel =
        new QuoteTrade_ClosePanel(profile, QuoteTrade_ClosePanel::Strategy::detail(profile, detail));
    panel->txHands()->setText(QStringLiteral("2"));
    if (!panel->btnAllowMassageBox()->isSelected()) panel->btnAllowMassage();
    panel->txMaxDiffer()->setText(QStringLiteral("3"));
    if (!panel->btnDirect()->isSelected()) panel->btnOneOderClick();
    panel->txFanHand()->setText(QStringLiteral("4"));
    ASSERT_EQ(panel->formFailure(), QString());
    const int sent = static_cast<int>(orders().size());
    panel->orderClick();
    ASSERT_TRUE(card());
    delete panel.data();
    ASSERT_FALSE(panel);

    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == sent + 2 && AlertController::topAlert(); }));
    EXPECT_EQ(elements(orders().at(sent)), QStringLiteral("<U>t1</U><BS>2</BS><COI>C1</COI><OP>10</OP><OQ>2</OQ><OS>2</OS>"
                                                          "<D>3</D><CM>2</CM><HN>H7</HN><OI>M9</OI><SI>5001</SI><TI></TI>"));
    EXPECT_EQ(element(orders().at(sent + 1), "OQ"), QStringLiteral("4"));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("sjCloseSuccess\nsj_handBackOrderSuccess"));
}

// A refused close sends no reverse; the result says so on its second line. A refused
// reverse shows its own line.
TEST_F(QuoteClosingTest, ReverseOnlyAfterAnAcceptedClose)
{
    struct Case {
        const char* name;
        QList<QByteArray> replies;
        int sent;
        QString message;
    } cases[] = {
        {"close refused", {ordersReply(-3, QStringLiteral("持仓不足"))}, 1, QStringLiteral("持仓不足\nsjclose_back_notSent")},
        {"reverse refused", {ordersReply(0), ordersReply(-4, QStringLiteral("资金不足"))}, 2,
         QStringLiteral("sjCloseSuccess\nsjclose_back_error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), c.replies);
        const int before = static_cast<int>(orders().size());
        QuoteTrade_ClosePanel panel(profile, QuoteTrade_ClosePanel::Strategy::summary(profile, *quoteHolding("C1", "2", "5")));
        panel.txHands()->setText(QStringLiteral("1"));
        panel.btnOneOderClick();
        panel.oneOrderSelect();
        ASSERT_TRUE(pumpUntil([&] { return !panel.isSending(); }));
        EXPECT_EQ(orders().size(), before + c.sent);
        EXPECT_TRUE(pumpUntil([&] { return AlertController::topAlert(); }));
        EXPECT_EQ(AlertController::topAlert()->message(), c.message);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A close refused with a re-logon code goes to the presenter: trade management is told
// once, no result alert shows, no reverse goes out.
TEST_F(QuoteClosingTest, PanelReLogonReachesThePresenterOnce)
{
    server.script(QStringLiteral("orders"), {ordersReply(-7001, QStringLiteral("会话失效"))});
    QuoteTrade_ClosePanel first(profile, QuoteTrade_ClosePanel::Strategy::summary(profile, *quoteHolding("C1", "1", "5")));
    QuoteTrade_ClosePanel second(profile, QuoteTrade_ClosePanel::Strategy::summary(profile, *quoteHolding("C1", "1", "5")));
    for (QuoteTrade_ClosePanel* p : {&first, &second}) {
        p->txHands()->setText(QStringLiteral("1"));
        p->btnOneOderClick();
        p->oneOrderSelect();
    }
    ASSERT_TRUE(pumpUntil([&] { return !first.isSending() && !second.isSending(); }));
    settle();
    EXPECT_EQ(orders().size(), 2);
    EXPECT_EQ(facade.reLogonMessages(), QStringList{QStringLiteral("会话失效")});
    EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join('|').toStdString();
}

// No close from a panel without a quote or for a commodity the module does not know.
TEST_F(QuoteClosingTest, PanelRefusesWithoutQuoteOrCommodity)
{
    for (const char* id : {"C2", "C9"}) {
        SCOPED_TRACE(id);
        QuoteTrade_ClosePanel panel(profile, QuoteTrade_ClosePanel::Strategy::summary(profile, *quoteHolding(QLatin1String(id), "1", "5")));
        panel.txHands()->setText(QStringLiteral("1"));
        EXPECT_EQ(panel.formFailure(), kCannotTrade);
        panel.orderClick();
        settle();
        EXPECT_FALSE(card());
        EXPECT_EQ(alertMessages(), QStringList{kCannotTrade});
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_TRUE(orders().isEmpty());
}

// A close (or its reverse) whose answer is lost after it went out may stand: the panel
// tells the outcome is unknown, the lists ask again, and the quantity typed is gone so a
// second tap sends nothing. A refusal is an answer: the quantity stays for a correction.
TEST_F(QuoteClosingTest, PanelForgetsTheQuantityOfAnUnknownOutcome)
{
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    struct Case {
        const char* name;
        QList<QByteArray> replies;
        bool reverse;
        QString quantityAfter;
        int statusPosts;
    } cases[] = {
        {"close lost", {QByteArray()}, false, "", 1},
        {"reverse lost after an accepted close", {ordersReply(0), QByteArray()}, true, "", 2},
        {"close refused", {ordersReply(-3, QStringLiteral("持仓不足"))}, false, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("orders"), c.replies);
        const int before = static_cast<int>(orders().size());
        const int posts = orderStatusPosts;
        QuoteTrade_ClosePanel panel(profile, QuoteTrade_ClosePanel::Strategy::summary(profile, *quoteHolding("C1", "1", "5")));
        panel.txHands()->setText(QStringLiteral("1"));
        if (c.reverse) panel.btnOneOderClick();
        panel.oneOrderSelect();
        ASSERT_TRUE(pumpUntil([&] { return !panel.isSending(); }));
        settle();
        EXPECT_EQ(orders().size(), before + (c.reverse ? 2 : 1));
        EXPECT_EQ(panel.txHands()->text(), c.quantityAfter);
        EXPECT_EQ(orderStatusPosts, posts + c.statusPosts);
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert(); }));
        EXPECT_EQ(AlertController::topAlert()->message().contains(unknown), c.quantityAfter.isEmpty())
            << AlertController::topAlert()->message().toStdString();
        AlertController::dismissPresentedAlerts();
        settle();
        if (c.quantityAfter.isEmpty()) {
            const qsizetype sent = orders().size();
            panel.orderClick();
            settle();
            EXPECT_FALSE(card()) << "nothing left to send again";
            EXPECT_EQ(alertMessages(), QStringList{kHandsError});
            EXPECT_EQ(orders().size(), sent);
            AlertController::dismissPresentedAlerts();
        }
    }
}
