// The sale M3 order form on a loopback M3 sale server: "order_submit" names the order mode
// by the button pressed and the listings chosen in the counterpart pop-up; a refusal with
// the listings-gone code drops the choice and the pop-up once its alert closes, any other
// refusal keeps both for a corrected order. The form's cases that the sale twins share run
// here with the M3 names and fixtures.
#include "SaleM3TestSession.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "support/SaleOrderEntryCases.h"

#include <QPointer>

// The sale order entry's rules and form tests with the module's names and fixtures.
namespace qorv::test::saleorders {
struct SaleM3OrderTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static constexpr bool kM3 = true;

    using Session = SaleM3SessionTest;
    using Memory = SaleM3_MemoryData;
    using BuyForm = SaleM3_BuyOrderTableViewCell;
    using SellForm = SaleM3_SellOrderTableviewCell;
    using Popup = SaleM3_OrderListQuityVC;
    static const Listing_BoardProfile& board() { return saleM3BoardProfile(); }
    static constexpr const char* kOrder = "order_submit";
    static constexpr const char* kBuySell = "BUY_SELL";
    static constexpr const char* kQuantity = "query_buy_or_sell_quantity";
    static constexpr const char* kQuantityPrice = "PRICE";
    static void scriptForm(ProtocolServlet& servlet)
    {
        // Limits 11.25 to 13.75 around 12.50 with tick 0.01; S2 suspended.
        servlet.script(QStringLiteral("query_commodity"),
                       {protocolReply(QStringLiteral("query_commodity"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><CO_I>S1</CO_I><CO_N>普洱</CO_N><STA>0</STA><SPREAD>0.01</SPREAD>"
                                                     "<SP_U>13.75</SP_U><SP_D>11.25</SP_D><PR_C>12.50</PR_C></REC>"
                                                     "<REC><CO_I>S2</CO_I><CO_N>黄茶</CO_N><STA>1</STA><SPREAD>0.01</SPREAD>"
                                                     "<SP_U>22.00</SP_U><SP_D>18.00</SP_D><PR_C>20.00</PR_C></REC>"
                                                     "</RESULTLIST>"))});
        servlet.script(QStringLiteral("query_buy_or_sell_quantity"),
                       {protocolResult(QStringLiteral("query_buy_or_sell_quantity"), 0, QString(),
                                       QStringLiteral("<QUANTITY>40</QUANTITY>"))});
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), 0, QString())});
    }

    using BuyPage = SaleM3_BuyOrderVC;
    using SellPage = SaleM3_SellOrderVC;
    using CancelPage = SaleM3_OrderCancelVC;
    static void scriptHoldings(ProtocolServlet& servlet)
    {
        servlet.script(QStringLiteral("holding_query"),
                       {protocolReply(QStringLiteral("holding_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                                                     "<REC><CO_I>S1</CO_I><SE_H>10</SE_H><S_V_H>0</S_V_H><MV>110</MV></REC>"
                                                     "<REC><CO_I>S2</CO_I><SE_H>10</SE_H><S_V_H>0</S_V_H><MV>110</MV></REC>"
                                                     "</RESULTLIST>"))});
    }
    static void scriptOpenOrder(ProtocolServlet& servlet)
    {
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC><UT>9</UT></RESULT><RESULTLIST>"
                                                     "<REC><OR_N>31</OR_N><TIME>2026-12-14 10:00:00</TIME><STA>1</STA>"
                                                     "<TYPE>1</TYPE><CO_I>S1</CO_I><PRI>12.60</PRI><QTY>6</QTY><BAL>6</BAL>"
                                                     "<OPT>1</OPT></REC></RESULTLIST>"))});
    }
    // The module's deal broadcast.
    static void postTradeNotice() { ModuleNotifications::post(saleM3Profile().module, saleM3Profile().tradeNotification()); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderEntryRules, SaleM3OrderTwin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderFormScreens, SaleM3OrderTwin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderPageScreens, SaleM3OrderTwin);
} // namespace qorv::test::saleorders

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class SaleM3TradeFormTest : public saleorders::SaleOrderFormScreens<saleorders::SaleM3OrderTwin> {
protected:
    // The session of a market that asks for counterparts ("1") or lists and picks ("0"),
    // and its buy form.
    void load(const char* tradeMarket)
    {
        startTrading(saleorders::rights(tradeMarket, "1", true));
        form = makeForm(IssueSaleSide::Buy);
    }
    // Confirms and waits for "order_submit" to go out and its alert to show.
    void confirmAndWaitForTheAlert()
    {
        confirmOrder();
        ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    }
    // Chooses the first two offered listings and confirms.
    void chooseTwoAndConfirm()
    {
        form->orderSubmitClicked();
        ASSERT_TRUE(waitFor([&] { return popup() != nullptr; }));
        popup()->addOrderID(1);
        popup()->quityButtonClick();
        confirmAndWaitForTheAlert();
    }
    QString sent(const char* element) const { return sentOrder(element); }

    IssueSale_OrderFormCell* form = nullptr;
};

} // namespace

TEST_F(SaleM3TradeFormTest, ButtonsNameTheOrderModeAndNoListing)
{
    load("0");
    servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), 3, QString())});
    ASSERT_EQ(form->orderButtons().size(), 2);
    const struct {
        int button;
        const char* mode;
    } rows[] = {{0, "1"}, {1, "2"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        form->priceTF()->setText(QStringLiteral("12.6"));
        form->quantityTF()->setText(QStringLiteral("6"));
        form->orderButtonTapped(r.button);
        confirmAndWaitForTheAlert();
        EXPECT_EQ(sent("OPT"), t(r.mode));
        EXPECT_EQ(sent("PN"), QString("")) << "a listing market looks nothing up";
        EXPECT_EQ(sent("PRICE"), t("12.6"));
        EXPECT_EQ(sent("QTY"), t("6"));
        EXPECT_NE(AlertController::topAlert()->message(), QString()) << "a positive code is a success";
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), 0);
}

TEST_F(SaleM3TradeFormTest, TheListingsGoneRefusalDropsTheChoiceAfterItsAlert)
{
    load("1");
    const struct {
        qint64 code;
        bool drops;
    } rows[] = {{-1, false}, {-1681, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), r.code, t("挂单已被摘走"))});
        chooseTwoAndConfirm();
        EXPECT_EQ(sent("PN"), t("9,4,")) << "the chosen run, from the last row to the first";
        EXPECT_EQ(sent("OPT"), t("1"));
        const QPointer<SaleM3_OrderListQuityVC> page = popup();
        ASSERT_TRUE(page) << "the pop-up stays while the refusal shows";
        EXPECT_EQ(form->pickNumbers(), t("9,4,"));
        AlertController::topAlert()->pressAction(saleM3Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile")));
        settle();
        EXPECT_EQ(form->pickNumbers().isEmpty(), r.drops);
        EXPECT_EQ(!page || !page->isLaid(), r.drops);
        AlertController::dismissPresentedAlerts();
        if (page && page->isLaid()) page->cancelButton();
        settle();
    }
}
