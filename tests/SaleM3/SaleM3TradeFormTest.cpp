// The sale M3 order form on a loopback M3 sale server: "order_submit" names the order mode
// by the button pressed and the listings chosen in the counterpart pop-up; a refusal with
// the listings-gone code drops the choice and the pop-up once its alert closes, any other
// refusal keeps both for a corrected order. The form's cases that the sale twins share run
// here with the M3 names and fixtures.
#include "SaleM3Twin.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "support/SaleOrderEntryCases.h"
#include "support/SaleQueryCases.h"

#include <QPointer>

// The sale twins' shared order entry and query cases with the module's names and fixtures.
namespace qorv::test::saleorders {
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderEntryRules, SaleM3Twin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderFormScreens, SaleM3Twin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleOrderPageScreens, SaleM3Twin);
} // namespace qorv::test::saleorders
namespace qorv::test::salequeries {
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, SaleQueryScreens, SaleM3Twin);
} // namespace qorv::test::salequeries

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class SaleM3TradeFormTest : public saleorders::SaleOrderFormScreens<SaleM3Twin> {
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

namespace {

class SaleM3SellPageTest : public saleorders::SaleOrderPageScreens<SaleM3Twin> {};

// A holding chosen on the sell page offers its sellable quantity as the most that may be
// sold at once, while the server's own answer is out, and keeps it when the server will not
// say: the label is what the plus button and the stock check go by.
TEST_F(SaleM3SellPageTest, AChosenHoldingShowsItsSellableQuantityAtOnce)
{
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC></RESULT><RESULTLIST>"
                                                 "<REC><CO_I>S1</CO_I><SE_H>10</SE_H><S_V_H>7</S_V_H><MV>110</MV></REC>"
                                                 "</RESULTLIST>"))});
    const QString quantity = QLatin1String(SaleM3Twin::kQuantity);
    servlet.script(quantity, {protocolReply(quantity, QStringLiteral("<RESULT><RETCODE>-1</RETCODE><MESSAGE>busy</MESSAGE></RESULT>"))});
    load(saleorders::rights("0", "1", true));
    auto* page = new SaleM3Twin::SellPage;
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(waitFor([&] { return page->holdingArray().size() == 1; }));
    settle();
    const int asked = servlet.count(quantity);

    page->holderCellButtonClick(0);
    ASSERT_TRUE(page->buyCell()->info());
    EXPECT_EQ(page->buyCell()->info()->commodityID, t("S1"));
    EXPECT_EQ(page->buyCell()->bsQuantityLabel()->text(), t("7"));
    ASSERT_TRUE(waitFor([&] { return servlet.count(quantity) > asked; }));
    settle();
    EXPECT_EQ(page->buyCell()->bsQuantityLabel()->text(), t("7")) << "a refused answer leaves the holding's figure";
}

} // namespace

namespace {

class SaleM3QuickOrderTest : public saleorders::SaleOrderFormScreens<SaleM3Twin> {};

// A price tapped in the quotation fills the quick order's price and asks at once how much
// may be traded at it: the figure shown was for the old price, and plus and the stock check
// go by it.
TEST_F(SaleM3QuickOrderTest, ATappedPriceAsksTheQuantityAtIt)
{
    load(saleorders::rights("0", "1", true));
    const QString quantity = QLatin1String(SaleM3Twin::kQuantity);
    const int before = servlet.count(quantity);
    auto* quick = new SaleM3_OneOrderViewController;
    OneOrderVO order;
    order.traderID = t("q1");
    order.sessionID = t("77");
    order.commodityID = t("S1");
    order.buyOrSell = 1;   // a sale asks its quantity at the start, price or not
    quick->setOneOrderVO(order);
    quick->setCommodityURL(url());
    ViewController* root = window->rootViewController();
    root->addChildViewController(quick);
    quick->setParent(root);
    quick->setGeometry(0, 300, 390, 240);
    quick->show();
    ASSERT_TRUE(waitFor([&] { return quick->info() != nullptr && servlet.count(quantity) == before + 1; }));
    settle();
    const int asked = before + 1;

    NotificationCenter::defaultCenter().post(QStringLiteral("quotationSenderPrice"), QStringLiteral("12.34"));
    drainMainQueue();
    EXPECT_EQ(quick->priceTF()->text(), t("12.34"));
    ASSERT_TRUE(waitFor([&] { return servlet.count(quantity) == asked + 1; }));
    EXPECT_EQ(servlet.element(quantity, QLatin1String(SaleM3Twin::kQuantityPrice)), t("12.34"));
    EXPECT_EQ(servlet.element(quantity, QStringLiteral("COMMODITY_ID")), t("S1"));
    quick->buttonCancelClick();
    settle();
}

} // namespace
