// Closing one holding bill at a chosen price: the price checks, the order that closes the
// bill by its number, and the popup in the custom alert sheet.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
namespace H = qorv::M6Trade_HoldingTransfer;

namespace {

M6Trade_CommodityInfoResponseRecVO commodity(const char* mode)
{
    M6Trade_CommodityInfoResponseRecVO c;
    c.commodityID = QStringLiteral("C1");
    c.todayLowLimitPrice = QStringLiteral("10.00");
    c.todayUpLimitPrice = QStringLiteral("20.00");
    c.minChangePrice = QStringLiteral("0.05");
    c.tradeMode = QLatin1String(mode);
    return c;
}

TEST(M6TradeHoldingTransferTest, PriceChecks)
{
    const auto none = QStringList();
    const auto direct = QStringList{QStringLiteral("C1")};
    const struct {
        const char* price;
        const char* mode;
        const char* billSign;
        QStringList directFirm;
        const char* problem;   // nullptr: may be sent
        const char* why;
    } cases[] = {
        {"12.35", "0", "1", none, nullptr, "within the limits, on the tick"},
        {"10.00", "0", "2", none, nullptr, "the low limit itself"},
        {"20", "0", "1", none, nullptr, "the up limit itself"},
        {"9.95", "0", "1", none, "tfPriceIsError", "below the low limit"},
        {"20.05", "0", "1", none, "tfPriceIsError", "above the up limit"},
        {"12.34", "0", "1", none, "tfPriceIsErrorWithSpread", "off the tick"},
        {"abc", "0", "1", none, "tfPriceIsError", "not a number"},
        {"", "0", "1", none, "tfPriceIsError", "empty"},
        {"12.35", "1", "2", none, nullptr, "mode 1: a sell bill is closed by buying"},
        {"12.35", "1", "1", none, "unAbleTrade", "mode 1: a buy bill may not be closed"},
        {"12.35", "1", "1", direct, nullptr, "mode 1: unless the firm trades it directly"},
        {"12.35", "2", "1", none, nullptr, "mode 2: the reverse"},
        {"12.35", "2", "2", none, "unAbleTrade", "mode 2: a sell bill may not be closed"},
        {"12.35", "3", "2", direct, "unAbleTrade", "mode 3: opening only"},
        {"12.35", "", "1", none, "unAbleTrade", "no mode: nothing may be closed"},
        {"12.35", "0", "3", none, "unAbleTrade", "a bill of no known side has nothing to close against"},
        {"12.35", "0", "买", none, "unAbleTrade", "a side that is a word, the same"},
    };
    for (const auto& c : cases) {
        const M6Trade_CommodityInfoResponseRecVO rec = commodity(c.mode);
        const QString problem = H::priceProblem(QLatin1String(c.price), &rec, QLatin1String(c.billSign), c.directFirm);
        if (c.problem) { EXPECT_EQ(problem, QLatin1String(c.problem)) << c.why; }
        else EXPECT_TRUE(problem.isNull()) << c.why << ": " << qPrintable(problem);
    }
    for (const char* price : {"12.35", "0", "0.00"})
        EXPECT_EQ(H::priceProblem(QLatin1String(price), nullptr, QStringLiteral("1"), none), QStringLiteral("tfPriceIsError"))
            << "a commodity the session does not list: " << price;
}

std::shared_ptr<M6Trade_PositionDetailResponseRecVO> bill(const char* sign, const char* opened, const char* held)
{
    auto b = std::make_shared<M6Trade_PositionDetailResponseRecVO>();
    b->positionBillNum = QStringLiteral("460000007");
    b->commodityID = QStringLiteral("C1");
    b->buySellSign = QLatin1String(sign);
    b->price = QStringLiteral("12.35");
    b->contractQuantity = QLatin1String(opened);
    b->positionQuantity = QLatin1String(held);
    return b;
}

TEST(M6TradeHoldingTransferTest, OrderClosesTheBillOnTheOtherSideForWhatIsHeld)
{
    const struct {
        const char* sign;
        const char* opened;
        const char* held;
        const char* side;
    } cases[] = {{"1", "5", "5", "2"}, {"2", "5", "5", "1"}, {"1", "5", "2", "2"}};
    for (const auto& c : cases) {
        M6Trade_OrderSubmitRequestVO order;
        ASSERT_TRUE(H::fillOrder(order, *bill(c.sign, c.opened, c.held), QStringLiteral("12.40")));
        EXPECT_EQ(order.buySellSign, QLatin1String(c.side)) << c.sign;
        EXPECT_EQ(order.contractTransferSign, QStringLiteral("2"));
        EXPECT_EQ(order.transferMode, QStringLiteral("4"));
        EXPECT_EQ(order.assignedTransferHoldingBillNum, QStringLiteral("460000007"));
        EXPECT_EQ(order.orderPrice, QStringLiteral("12.40"));
        EXPECT_EQ(order.orderQuantity, QLatin1String(c.held)) << "a partly closed bill asks for what it still holds";
        EXPECT_EQ(order.warehouseBillMode, QStringLiteral("0"));
        EXPECT_TRUE(order.assignedTransferPrice.isNull());
        EXPECT_TRUE(order.assignedTimeTransferSign.isNull());
    }
}

// A held quantity that did not read, is no whole number or holds nothing gives no order:
// whatever quantity went would be made up.
TEST(M6TradeHoldingTransferTest, NoOrderForAHeldQuantityThatDidNotRead)
{
    for (const char* held : {"NaN", "十二点五", "abc", "", " ", "inf", "1e400", "2.5", "0", "-3"}) {
        SCOPED_TRACE(held);
        M6Trade_OrderSubmitRequestVO order;
        EXPECT_FALSE(H::heldQuantity(*bill("1", "5", held)).has_value());
        EXPECT_FALSE(H::fillOrder(order, *bill("1", "5", held), QStringLiteral("12.40")));
        EXPECT_TRUE(order.orderQuantity.isNull());
        EXPECT_TRUE(order.assignedTransferHoldingBillNum.isNull()) << "the order is left untouched";
    }
    // A bill whose side does not read gives no order either: its close has no side.
    for (const char* sign : {"3", "买", "", "1x"}) {
        SCOPED_TRACE(sign);
        M6Trade_OrderSubmitRequestVO unsided;
        EXPECT_FALSE(H::fillOrder(unsided, *bill(sign, "5", "5"), QStringLiteral("12.40")));
        EXPECT_TRUE(unsided.buySellSign.isNull());
        EXPECT_TRUE(unsided.orderQuantity.isNull());
    }
    // A whole number written with decimals is the quantity held.
    M6Trade_OrderSubmitRequestVO order;
    ASSERT_TRUE(H::fillOrder(order, *bill("1", "5", "4.0"), QStringLiteral("12.40")));
    EXPECT_EQ(order.orderQuantity, QStringLiteral("4"));
}

class M6TradeHoldingTransferScreenTest : public M6SessionTest {
protected:
    // A session whose commodity C1 trades within 10 to 20 by 0.05, in mode mode.
    void startWith(const char* mode)
    {
        auto memory = startSession();
        auto c1 = std::make_shared<M6Trade_CommodityInfoResponseRecVO>(commodity(mode));
        memory->publish(M6Trade_MemoryData::kCommodityInfoArray, M6Trade_MemoryData::CommodityRows{c1}, memory->epoch());
        server.script(QStringLiteral("trade_query"), {resultOnly("trade_query", 0, QString())});
        host = new M6Trade_DealDetailVC(profile);
        window->setRootViewController(new NavigationController(host));
        settle();
    }
    QPointer<M6Trade_DealDetailVC> host;
};

TEST_F(M6TradeHoldingTransferScreenTest, ValidPriceSendsTheOrderAndClosesTheSheet)
{
    startWith("0");
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QStringLiteral("委托成功"))});
    QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("1", "5", "3"));
    settle();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitleLabel()->text(), QStringLiteral("sellTransferLong")) << "a buy bill is closed by selling";
    auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->priceTF()->text(), QStringLiteral("12.35"));
    EXPECT_EQ(popup->quantityTF()->text(), QStringLiteral("3"));
    EXPECT_TRUE(popup->quantityTF()->isReadOnly());
    EXPECT_EQ(popup->priceRangeLabel()->text(), QStringLiteral("价格范围为10.00~20.00"));

    // The price field takes two decimals at most.
    popup->priceTF()->setText(QStringLiteral("12.4"));
    popup->priceTF()->setCursorPosition(4);
    popup->priceTF()->insertText(QStringLiteral("0"));
    popup->priceTF()->insertText(QStringLiteral("1"));
    EXPECT_EQ(popup->priceTF()->text(), QStringLiteral("12.40"));

    sheet->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order")) == 1; }));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("BS")), QStringLiteral("2"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("OC")), QStringLiteral("2"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("CM")), QStringLiteral("4"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("SH")), QStringLiteral("460000007"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("OP")), QStringLiteral("12.40"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("OQ")), QStringLiteral("3"));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("U")), QStringLiteral("t1"));
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("委托成功")); }));
    settle();
    EXPECT_FALSE(sheet) << "a valid confirmation closes the sheet";
}

// The sheet's price check takes the module's road: tapped again it is not stacked, and a
// refusal that comes while it stands waits for the trader to close it. The transfer price
// as the trader types it, key by key: a refused key stops the typing, so "1e400" leaves 1,
// never 1400; full-width digits and point are the plain ones, and the order goes at the
// price the field shows.
TEST_F(M6TradeHoldingTransferScreenTest, TheCheckTakesItsTurnAndThePriceTypedIsThePriceSent)
{
    startWith("0");
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QStringLiteral("委托成功"))});
    QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("1", "5", "3"));
    settle();
    ASSERT_TRUE(sheet);
    auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
    ASSERT_NE(popup, nullptr);
    popup->priceTF()->setText(QStringLiteral("20.05"));
    sheet->buttonConfirmClick();
    sheet->buttonConfirmClick();
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("tfPriceIsError")}) << "one check";
    M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), nullptr, -9, QStringLiteral("持仓已变"));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("tfPriceIsError")}) << "the refusal waits its turn";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{QStringLiteral("持仓已变")}; }));
    AlertController::dismissPresentedAlerts();
    settle();
    ASSERT_TRUE(sheet) << "the sheet stays for another price";
    readDialog();   // the sheet under the alerts takes keys again

    const struct {
        const char* keys;
        const char* holds;
    } cases[] = {{"1e400", "1"}, {"12.3.5", "12.3"}, {"１２．３５", "12.35"}};
    for (const auto& c : cases) {
        popup->priceTF()->clear();
        typeKeys(popup->priceTF(), QString::fromUtf8(c.keys));
        EXPECT_EQ(popup->priceTF()->text(), QString::fromUtf8(c.holds)) << c.keys;
    }
    sheet->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order")) == 1; }));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("OP")), QStringLiteral("12.35"));
}

// The bill's price offered as the transfer's, in each spelling a centre may write: the
// field holds the number read, and that is the price sent; one that does not read leaves the
// field empty, and confirming it sends nothing.
TEST_F(M6TradeHoldingTransferScreenTest, TheOfferedPriceIsTheNumberReadOrNothing)
{
    startWith("0");
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QStringLiteral("委托成功"))});
    const struct {
        const char* name;
        const char* price;
        const char* field;  // "": left empty
        bool sent;          // else the price check stops it
    } cases[] = {
        {"plain, one decimal", "12.4", "12.40", true},
        {"signed", "+12.35", "12.35", true},
        {"exponent", "1.235E1", "12.35", true},
        {"full-width", "１２.３５", "12.35", true},
        {"grouped, beyond the day's limits", "1,012.5", "1012.50", false},
        {"a unit after it", "12.35元", "", false},
        {"the dash", "--", "", false},
        {"NaN", "NaN", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = bill("1", "5", "3");
        b->price = QString::fromUtf8(c.price);
        const int orders = server.count(QStringLiteral("order"));
        QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, b);
        settle();
        ASSERT_TRUE(sheet);
        auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->priceTF()->text(), QString::fromUtf8(c.field));
        sheet->buttonConfirmClick();
        if (c.sent) {
            ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order")) == orders + 1; }));
            EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("OP")), QString::fromUtf8(c.field));
            ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("委托成功")); }));
        } else {
            settle();
            EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("tfPriceIsError")});
            EXPECT_EQ(server.count(QStringLiteral("order")), orders);
        }
        AlertController::dismissPresentedAlerts();
        if (sheet) sheet->buttonCancelClick();
        settle();
    }
}

// A bill's quantity and the commodity's limits that came as words show "--", never the
// word a trader would read as 12.5.
TEST_F(M6TradeHoldingTransferScreenTest, FiguresThatAreWordsShowDashes)
{
    startSession();
    auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>(commodity("0"));
    c->todayLowLimitPrice = QStringLiteral("十二点五");
    M6Trade_TransferPopupView popup(profile, *bill("1", "5", "NaN"), c, {});
    EXPECT_EQ(popup.quantityTF()->text(), QStringLiteral("--"));
    EXPECT_EQ(popup.priceRangeLabel()->text(), QStringLiteral("价格范围为--~20.00"));
}

// The popup shows "--" for the quantity that came as a word, and confirming it sends
// nothing: the trader is told why and the sheet stays open.
TEST_F(M6TradeHoldingTransferScreenTest, AQuantityThatIsAWordIsRefusedNotSent)
{
    startWith("0");
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QStringLiteral("委托成功"))});
    QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("1", "5", "十二点五"));
    settle();
    ASSERT_TRUE(sheet);
    auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->quantityTF()->text(), QStringLiteral("--"));
    sheet->buttonConfirmClick();
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("持仓数量有误，不能转让")});
    EXPECT_TRUE(sheet);
    EXPECT_EQ(server.count(QStringLiteral("order")), 0);
}

TEST_F(M6TradeHoldingTransferScreenTest, InvalidPriceOrTradeModeKeepsTheSheetOpen)
{
    startWith("1");
    QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("1", "5", "5"));
    settle();
    auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
    ASSERT_NE(popup, nullptr);
    popup->priceTF()->setText(QStringLiteral("20.05"));
    sheet->buttonConfirmClick();
    settle();
    EXPECT_TRUE(alertMessages().contains(QStringLiteral("tfPriceIsError")));
    AlertController::dismissPresentedAlerts();
    popup->priceTF()->setText(QStringLiteral("12.35"));
    sheet->buttonConfirmClick();
    settle();
    EXPECT_TRUE(alertMessages().contains(QStringLiteral("unAbleTrade"))) << "mode 1 closes no buy bill";
    EXPECT_TRUE(sheet);
    EXPECT_EQ(server.count(QStringLiteral("order")), 0);
}

TEST_F(M6TradeHoldingTransferScreenTest, AnAcceptanceWithoutAMessageStillSaysTheOrderWentIn)
{
    // The test bundle has no texts, so the module's success text shows as its key.
    const struct {
        const char* name;
        QString body;
    } cases[] = {
        {"empty MESSAGE", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><ON>101</ON></RESULT>")},
        {"no MESSAGE", QStringLiteral("<RESULT><RETCODE>0</RETCODE><ON>101</ON></RESULT>")},
    };
    startWith("0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlertController::dismissPresentedAlerts();
        settle();
        server.script(QStringLiteral("order"), {replyDocument("order", c.body)});
        const int sent = server.count(QStringLiteral("order"));
        QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("1", "5", "3"));
        settle();
        ASSERT_TRUE(sheet);
        sheet->buttonConfirmClick();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order")) == sent + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("orderSuccess")});
    }
}

TEST_F(M6TradeHoldingTransferScreenTest, RefusedOrderShowsTheServersMessage)
{
    startWith("0");
    server.script(QStringLiteral("order"), {resultOnly("order", -12, QStringLiteral("持仓不足"))});
    QPointer<M6Trade_CustomAlertVC> sheet = presentHoldingTransfer(host, bill("2", "5", "5"));
    settle();
    EXPECT_EQ(sheet->alertTitleLabel()->text(), QStringLiteral("buyTransferLong"));
    sheet->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("持仓不足")); }));
    EXPECT_EQ(server.element(QStringLiteral("order"), QStringLiteral("BS")), QStringLiteral("1"));
}

} // namespace
